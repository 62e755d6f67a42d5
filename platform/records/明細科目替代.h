#pragma once
// A list of headers left-joined to their lines ("h LEFT JOIN 明細 d ON d.鍵 =
// h.鍵"), filtered by an account text on the lines' code and name columns:
// the condition that narrows the headers to those whose lines hold an
// account pair matching the text, the pairs found in 傳票明細科目 (kept by
// the lines' triggers), the lines through their code indexes. Added to the
// list's own conditions it keeps its rows and order: a listed row's line
// matches, so it holds a pair that matches, whose code its side carries
// (a pair without a code: the lines of that side without a code).
//
//   查詢條件 c; c.任一包含({"代.代號", "代.科目"}, 文字);   // the pairs the text matches
//   const auto f = 明細科目篩選({"轉帳傳票作業明細", "ID", {"借方代號", "貸方代號"}}, "h.ID", c);
//   w.加入(f.條件, f.參數);                                  // the list, narrowed
//   if (cn.單值(f.探測, f.探測參數).toBool()) ...              // those lines are few

#include <QString>
#include <QStringList>
#include <QVariantList>

class 查詢條件;

struct 明細科目來源 {
    QString 明細表;      // the lines' table, as 傳票明細科目.表 names it
    QString 明細鍵;      // its column of the header's key
    QStringList 代號欄;  // its account code columns, each with an index
};

struct 明細科目條件 {
    QString 條件;  // 表頭鍵 IN (the lines holding a matching pair)
    QVariantList 參數;
    QString 探測;  // one value: no more than 明細科目稀少列數 such lines
    QVariantList 探測參數;
};

// 比對: the condition on a pair (代.代號, 代.科目) the text matches, a
// superset of what the list's own condition takes of one side of a line.
明細科目條件 明細科目篩選(const 明細科目來源& 來源, const QString& 表頭鍵, const 查詢條件& 比對);
inline constexpr int 明細科目稀少列數 = 2000;
