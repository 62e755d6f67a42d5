#pragma once
// One row of a table, read by its key, edited field by field and written back
// with bound parameters: an UPDATE of the changed fields when the row exists,
// else an INSERT of the key and the fields set.
//
//   可更新列 r(cn, "設定", {"編號"}, {1});
//   r.設定("設定1", "Y");
//   r.更新();   // UPDATE "設定" SET "設定1" = ? WHERE "編號" = ?
//
// Table and column names come from the program, never from what a user typed;
// they are checked against the table and written in double quotes.

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "platform/database/資料庫.h"

class 可更新列 {
  public:
    // Reads the row whose key columns equal the values (one value per column).
    // Throws 資料庫錯誤 (其他) for a table or column that does not exist.
    可更新列(資料庫連線& cn, const QString& 資料表, const QStringList& 鍵欄位,
             const QVariantList& 鍵值);

    // True when no row had the key: 更新() inserts.
    bool 是新列() const { return 新列_; }
    const QString& 資料表() const { return 表_; }
    // The columns of the table, in their order.
    const QStringList& 欄位名稱() const { return 欄位_; }

    // The current value (as read, or as set since); NULL for a new row's
    // unset fields.
    QVariant 值(const QString& 欄位) const;
    // The same as text: NULL reads as "".
    QString 文字(const QString& 欄位) const;
    // Sets a field; setting a key column moves the row to the new key.
    void 設定(const QString& 欄位, const QVariant& 值);
    bool 已變更() const { return !變更_.isEmpty(); }

    // Writes the changed fields and returns the number of rows written (0
    // when nothing changed). Throws 資料庫錯誤: 重複鍵 when the key is taken;
    // 其他 when the row read was deleted meanwhile.
    int 更新();
    // Reads the row again by its current key, dropping unsaved changes.
    void 重新讀取();

    // A name in double quotes, a quote inside doubled.
    static QString 引用名稱(const QString& 名稱);

  private:
    int 欄(const QString& 欄位) const;  // throws for an unknown column
    void 讀取(const QVariantList& 鍵值);

    資料庫連線& cn_;
    QString 表_;
    QStringList 欄位_;
    QList<int> 鍵欄_;
    QVariantList 原鍵_;  // the key the row was read with
    QVector<QVariant> 值_;
    QSet<int> 變更_;
    bool 新列_ = true;
};
