#pragma once
// The where clause of the queries of this folder, built from typed text:
// every value a bound parameter, a typed "%", "_" or "\" matched as itself.
// (The logic here links no widgets, so it keeps this small builder of its
// own rather than the form kit's.)

#include <QString>
#include <QStringList>
#include <QVariantList>

// A statement with its bound values.
struct 查詢語句 {
    QString sql;
    QVariantList 參數;
};

class 查詢子句 {
  public:
    // Any of the columns begins with the text.
    void 開頭為(const QStringList& 欄位, const QString& 文字);
    // The column contains the text anywhere.
    void 包含(const QString& 欄位, const QString& 文字);

    bool 空的() const { return 條件_.isEmpty(); }
    // " WHERE a AND b ..." or an empty text.
    QString 子句() const;
    const QVariantList& 參數() const { return 參數_; }

  private:
    void 加入樣式(const QStringList& 欄位, const QString& 樣式);
    QStringList 條件_;
    QVariantList 參數_;
};
