#pragma once
// The where clause of a query panel, built from what the user typed: every
// typed value becomes a bound parameter, and a typed "%", "_" or "\" in a
// "contains" or "begins with" condition matches itself, not any text.
//
//   查詢條件 w;
//   w.開頭為("備忘錄.代號", 代號);                 // 代號 LIKE ? ESCAPE '\'
//   w.介於("備忘錄.日期", 起始日期, 結束日期);
//   auto rs = cn.查詢("SELECT ... FROM 備忘錄" + w.子句() + " ORDER BY ...", w.參數());

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

// The text with the LIKE wildcards "%" and "_" and the escape "\" escaped by
// "\", for a pattern used with ESCAPE '\'.
QString 轉義LIKE(const QString& 文字);

class 查詢條件 {
  public:
    // A condition of the caller's own with its "?" parameters, joined with And.
    void 加入(const QString& 條件, const QVariantList& 參數 = {});
    // 欄位 contains the text (an empty text matches every non-null value).
    void 包含(const QString& 欄位, const QString& 文字);
    // Any of the columns contains the text: (a LIKE ? Or b LIKE ?).
    void 任一包含(const QStringList& 欄位, const QString& 文字);
    // 欄位 begins with the text.
    void 開頭為(const QString& 欄位, const QString& 文字);
    // 起 <= 欄位 <= 迄, compared as the column compares (text for ROC dates).
    void 介於(const QString& 欄位, const QVariant& 起, const QVariant& 迄);
    // 欄位 = 值.
    void 等於(const QString& 欄位, const QVariant& 值);

    bool 空的() const { return 條件_.isEmpty(); }
    // " WHERE a And b ..." or an empty text when there is no condition.
    QString 子句() const;
    // The conditions joined with And, without WHERE.
    QString 條件() const;
    const QVariantList& 參數() const { return 參數_; }

  private:
    QStringList 條件_;
    QVariantList 參數_;
};
