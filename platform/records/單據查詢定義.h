#pragma once
// The query list of a slip form, declared: one list row per slip line, found
// by a condition kind (the options sopt查詢條件) on box 0, an optional product
// text on box 1, and a date range on boxes 2 and 3 that every kind has. The
// form adds its own filters (tick boxes) and its order when it runs the list.
// No widgets.
//
//   單據查詢定義 q;
//   q.來源 = "廠商資料 INNER JOIN 進貨資料 ON ... LEFT JOIN 進貨明細 ON ...";
//   q.欄 = {{"進貨資料.進貨單號", "採購單號", 1100}, ..., {"進貨資料.進貨單號", "H進貨單號", 0}};
//   q.區間欄 = "進貨資料.異動日期";
//   q.選項 = {
//       {"採購單號", "採購單號:", 9, {{"進貨資料.進貨單號", 比對::包含}}},
//       {"廠商名稱", "廠商名稱:", 20, {{"進貨資料.廠商代號", 比對::包含}, {"廠商資料.廠商簡稱", 比對::包含}},
//        "產品名稱:", 50, {{"進貨明細.產品代號", 比對::包含}, {"進貨明細.產品名稱", 比對::包含}}},
//   };
//
// Unlike a master's list, a slip's conditions stand even for an empty box:
// "contains an empty text" matches every value that is not null (a slip
// without lines drops out of a product condition), and the date range is
// always compared, both ends included, as text.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

#include "platform/records/查詢定義.h"

class 查詢條件;

struct 單據查詢選項 {
    QString 標題 = {};
    QString 標籤 = {};  // box 0's label
    int 長度 = 20;      // box 0's length
    // Box 0: any of these matches the text.
    QVector<查詢比對> 比對 = {};
    // Row 1 (label 1, box 1) shows with this label when it is not empty.
    QString 標籤1 = {};
    int 長度1 = 50;
    // Box 1: any of these matches the text; only when the text is not empty,
    // unless 比對1總是.
    QVector<查詢比對> 比對1 = {};
    bool 比對1總是 = false;
    // The column the range of boxes 2 and 3 compares (empty: the definition's).
    QString 區間欄 = {};
    QString 起標籤 = QStringLiteral("起始日期:");
    QString 迄標籤 = QStringLiteral("結束日期:");
    // The range boxes' length; 7 is a ROC date (digits only, a six-digit
    // date padded with a leading zero when the box is left).
    int 區間長度 = 7;
    // The range boxes' texts whenever the kind is chosen (empty: the
    // definition's).
    std::function<QString()> 起預設 = {};
    std::function<QString()> 迄預設 = {};
    // Whether the pick button beside box 0 shows.
    bool 挑選 = false;
    // The kind has no range: boxes 2 and 3 are hidden and compare nothing.
    bool 無區間 = false;
    // Box 0's one match is a "contains" on the product code of the lines
    // (銷貨明細, 進貨明細 or 報價明細, joined to the slips by their number:
    // 單號欄, else 鍵欄), every value of which 明細產品代號 keeps: the
    // statement gets a 替代 that reads the slips of the matching codes' lines
    // through the lines' product index, taken when those lines are few (a
    // rare code over years of slips would walk every slip to fill the first
    // batch).
    bool 依明細代號 = false;
    // The same for a "contains" on a line column with an index of its own
    // (the slip number a write-off's lines name): the values the text
    // matches are found by a walk of that narrow index in place of
    // 明細產品代號, the lines then through it.
    bool 依明細索引 = false;
};

struct 單據查詢定義 {
    QString 來源 = {};
    QVector<查詢欄> 欄 = {};
    // List columns shown right-aligned (quantities and amounts) and centred.
    QVector<int> 靠右欄 = {};
    QVector<int> 置中欄 = {};
    QVector<單據查詢選項> 選項 = {};
    QString 區間欄 = {};
    std::function<QString()> 起預設 = {};
    std::function<QString()> 迄預設 = {};
    // Typed letters in box 0 become capitals.
    bool 轉大寫 = false;
    // The range boxes take every key and are left as typed (no padding when
    // the focus leaves them), whatever their length: the sales list's (by
    // default a ROC date box takes digits only and a six-digit date is
    // padded).
    bool 區間任意鍵 = false;
    // One list row per distinct row of the columns (a slip listed once
    // however many of its lines match).
    bool 不重複 = false;
    // The header's slip number. A list ordered by it first walks the numbers
    // from the newest and compares a date range (a ROC date range on 7-digit
    // boxes) row by row when the range reaches back at least as far as its
    // end lies behind today: the walk meets the range after the few slips
    // dated past it, where a search of the date index would sort the whole
    // range before the first row shows. A narrow range far back keeps the
    // date index.
    QString 單號欄 = {};
    // The header's key, when 單號欄 is empty (a list not walked by its
    // number): what a 依明細代號 kind's replacement reads the slips by.
    QString 鍵欄 = {};

    QVector<int> 欄寬() const;
    // The range defaults of kind i (the kind's own, else the definition's).
    QString 起始(int 選項) const;
    QString 結束(int 選項) const;
};

// The conditions of kind 選項 for the box texts (trimmed) into w.
void 加入單據查詢條件(const 單據查詢定義& 定義, int 選項, const QStringList& 文字, 查詢條件& w);
// Whether a list ordered by slip number walks the numbers for the range 起 to
// 迄 (ROC dates; an empty or unreadable start reaches back to the first
// slip, an end past 今天 counts as 今天), rather than search the date index:
// the days from the range's end to 今天 are no more than the days the range
// spans.
bool 依單號走訪(const QString& 起, const QString& 迄, const QDate& 今天);
// The list statement: the kind's conditions, then the form's (額外: filters,
// own-salesperson rules), then ORDER BY 排序 when it is not empty. For a
// kind 依明細代號 with a text in box 0, also its 替代: the same rows in the
// same order from the slips whose lines hold a code the text matches (the
// codes found in 明細產品代號), read when no more than 明細代號稀少列數
// lines hold those codes.
語法 組合單據查詢(const 單據查詢定義& 定義, int 選項, const QStringList& 文字,
                  const std::function<void(查詢條件&)>& 額外, const QString& 排序);
inline constexpr int 明細代號稀少列數 = 2000;
