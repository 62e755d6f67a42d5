#pragma once
// A query read forward one row at a time, for reports over a year's rows:
// only the current row is held, where 資料庫連線::查詢 holds them all.
//
//   逐筆查詢 q(cn, "SELECT * FROM 銷貨明細表 WHERE 異動日期 >= ? ORDER BY 序", {起});
//   while (q.下一筆()) { QString 號 = q.文字("銷貨單號"); ... }
//
// The connection must outlive the cursor. Values are read as 資料集 reads
// them; an error while preparing or stepping throws 資料庫錯誤. With
// 陳述重用::快取 the statement comes from the connection's kept statements
// (as 資料庫連線::快取查詢 takes it) and goes back when the cursor ends;
// such a text holds one statement only.
//
// With 逐筆預讀::是 (an export reading a whole statement start to end) a
// thread of the cursor's own steps the statement from the second row on
// and copies each row's columns into batches of plain bytes, a few batches
// ahead of the reader, while the caller fills its sheet; the values, their
// order and an error at the row it happens at are as without it. The
// caller may run other statements on the connection meanwhile (the
// engine's serialized mode holds the handle's mutex around each call), but
// no progress handler may be set on the connection while the cursor reads
// (it would run on that thread), and the tables read must not be changed
// on the connection before the statement ends. Without the engine's
// serialized mode the rows are read on the caller's thread.

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVector>
#include <array>
#include <memory>
#include <string>
#include <vector>

struct sqlite3_stmt;
class 資料庫連線;
namespace 資料庫內部 {
class 借用陳述;
}

enum class 陳述重用 { 否, 快取 };
enum class 逐筆預讀 { 否, 是 };

namespace 資料庫 {
// A column's value as val reads its text (NULL as 0): val(值.toString()),
// a number taken as it is rather than written out and read back, as a
// report reads its figures row after row.
double 數值(const QVariant& 值);
}  // namespace 資料庫

class 逐筆查詢 {
  public:
    逐筆查詢(資料庫連線& cn, const QString& sql, const QVariantList& 參數 = {},
             陳述重用 重用 = 陳述重用::否, 逐筆預讀 預讀 = 逐筆預讀::否);
    ~逐筆查詢();
    逐筆查詢(const 逐筆查詢&) = delete;
    逐筆查詢& operator=(const 逐筆查詢&) = delete;

    const QStringList& 欄位名稱() const { return 欄位_; }
    int 欄位索引(const QString& 名稱) const;  // -1 when absent

    // Moves to the next row; false (and no current row) at the end.
    bool 下一筆();
    // The current row. A column's value is read from the statement the
    // first time it is asked for (a report asks for a few of a view's many
    // columns); 列 reads every column.
    const QVector<QVariant>& 列() const;
    QVariant 值(int 欄) const;
    QVariant 值(const QString& 欄位) const { return 值(欄位索引(欄位)); }
    QString 文字(const QString& 欄位) const { return 值(欄位).toString(); }

  private:
    class 預讀器;
    void 讀欄名();
    QVariant 讀(int 欄) const;
    bool 預讀下一筆();
    void 開始新列();
    資料庫連線& cn_;
    sqlite3_stmt* st_ = nullptr;
    std::unique_ptr<資料庫內部::借用陳述> 借用_;  // the kept statement, with 快取
    QStringList 欄位_;
    QHash<QString, int> 索引_;
    // The names the columns were last asked by: a report asks the same few
    // names (mostly literals, whose text stays where it is) for every row.
    // A name is found again by where its text is, then by the text itself.
    struct 近名 {
        const QChar* 址 = nullptr;
        QString 名;  // the text, held so that it cannot change
        int 號 = -1;
    };
    mutable std::array<近名, 8> 近名_{};
    mutable int 近名下個_ = 0;
    // The current row's values, each valid once 已讀_ says so.
    mutable QVector<QVariant> 列_;
    mutable QVector<bool> 已讀_;
    mutable bool 全讀_ = false;
    bool 有列_ = false;
    bool 結束_ = false;
    bool 已讀首筆_ = false;
    bool 要預讀_ = false;
    // With 逐筆預讀::是, from the second row on: the thread and the current
    // row's columns in its batch (where each begins).
    std::unique_ptr<預讀器> 預讀_;
    QVector<const char*> 欄址_;
    // Read ahead, each column's last text as copied and the value made of
    // it: a text that comes again in the next row (a slip's own columns on
    // each of its lines) shares that value instead of being made anew.
    mutable std::vector<std::string> 前文字_;
    mutable QVector<QVariant> 前文字值_;
};
