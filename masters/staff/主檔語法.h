#pragma once
// What the staff, bank and phrase records share: a statement with its bound
// values, the codes of a master table in order, and the selection of a
// roster from the report criteria.

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace 主檔語法 {

struct 語法 {
    QString sql;
    QVariantList 參數;
};

// The where clause of a list or roster query, every value a bound parameter;
// a "%", "_" or "\" typed into a "contains" or "begins with" text matches
// itself. (The logic of this folder links no widget library, so it does not
// use the form kit's criteria builder.)
class 條件 {
  public:
    void 加入(const QString& 條件式, const QVariantList& 參數 = {});
    void 包含(const QString& 欄位, const QString& 文字);
    void 開頭為(const QString& 欄位, const QString& 文字);
    void 等於(const QString& 欄位, const QVariant& 值);
    void 介於(const QString& 欄位, const QVariant& 起, const QVariant& 迄);
    // " WHERE a And b ..." or empty.
    QString 子句() const;
    const QVariantList& 參數() const { return 參數_; }

  private:
    QStringList 條件_;
    QVariantList 參數_;
};

// The trimmed codes of a table's key column, in ascending text order.
QStringList 代號清單(const QString& 連線字串, const QString& 資料表, const QString& 代號欄);

// Adds the criteria of a roster to a where clause: 參數1 "-8" the code
// 參數2, "-9" every code (with 非空代號 only codes that are not empty),
// otherwise the codes from 參數1 to 參數2, both included, in text order.
void 加入列印範圍(條件& w, const QString& 代號欄, const QString& 參數1, const QString& 參數2,
                  bool 非空代號 = false);

// Every column of the table for the rows of a where clause, in code order.
語法 全欄依代號(const QString& 資料表, const QString& 代號欄, const 條件& w);

}  // namespace 主檔語法
