#pragma once
// What the staff, bank and phrase records share: a statement with its bound
// values, the codes of a master table in order, and the selection of a
// roster from the report criteria.

#include <QString>
#include <QStringList>
#include <QVariantList>

class 查詢條件;

namespace 主檔語法 {

struct 語法 {
    QString sql;
    QVariantList 參數;
};

// The trimmed codes of a table's key column, in ascending text order.
QStringList 代號清單(const QString& 連線字串, const QString& 資料表, const QString& 代號欄);

// Adds the criteria of a roster to a where clause: 參數1 "-8" the code
// 參數2, "-9" every code (with 非空代號 only codes that are not empty),
// otherwise the codes from 參數1 to 參數2, both included, in text order.
void 加入列印範圍(查詢條件& w, const QString& 代號欄, const QString& 參數1, const QString& 參數2,
                  bool 非空代號 = false);

// Every column of the table for the rows of a where clause, in code order.
語法 全欄依代號(const QString& 資料表, const QString& 代號欄, const 查詢條件& w);

}  // namespace 主檔語法
