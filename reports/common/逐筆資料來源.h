#pragma once
// A layout's rows read forward from its statement, one at a time, on a
// connection of its own: a report over a year's lines keeps one row in
// memory, not all of them. An error opening the statement is the
// document's error, as with 查詢資料來源; one while stepping (a damaged
// file) ends the rows and is kept in 錯誤(), since the engine asks a source
// for rows only.

#include <memory>

#include "platform/records/記錄定義.h"
#include "platform/reporting/報表資料來源.h"

class 資料庫連線;
class 逐筆查詢;

class 逐筆資料來源 : public 報表資料來源 {
  public:
    逐筆資料來源(QString 連線字串, 語法 查詢);
    ~逐筆資料來源() override;
    bool 開啟(QString* 錯誤) override;
    QStringList 欄名() const override { return 欄名_; }
    bool 讀取下一筆(QVector<QVariant>* 列) override;
    QString 錯誤() const { return 錯誤_; }

  private:
    QString 連線字串_;
    語法 查詢_;
    QStringList 欄名_;
    QString 錯誤_;
    std::unique_ptr<資料庫連線> cn_;
    std::unique_ptr<逐筆查詢> q_;
};

class 彙總陳述;

// The rows of a grouped statement: a key at a time when it says so
// (彙總陳述::分段, 分段資料來源), else streamed (逐筆資料來源).
std::unique_ptr<報表資料來源> 彙總資料來源(const QString& 連線字串, const 彙總陳述& s);

// A source that hands on the rows of another it holds (the source 預讀首筆
// kept, a layout's look-ahead): its columns, rows and errors are the inner
// source's unless it says otherwise.
class 轉手資料來源 : public 報表資料來源 {
  public:
    explicit 轉手資料來源(std::unique_ptr<報表資料來源> 內) : 內_(std::move(內)) {}
    bool 開啟(QString* 錯誤) override { return 內_->開啟(錯誤); }
    QStringList 欄名() const override { return 內_->欄名(); }
    bool 讀取下一筆(QVector<QVariant>* 列) override { return 內_->讀取下一筆(列); }
    const 報表資料來源* 內() const { return 內_.get(); }

  protected:
    std::unique_ptr<報表資料來源> 內_;
};

// A layout's rows read forward from another source, each row carrying one
// more column, "下筆" + the key column: the key of the row after it, or "*"
// after the last row. A layout that prints a group's subtotal on the
// group's last line reads it there, from its own rows.
class 前瞻資料來源 : public 轉手資料來源 {
  public:
    前瞻資料來源(std::unique_ptr<報表資料來源> 內, QString 鍵欄);
    bool 開啟(QString* 錯誤) override;
    QStringList 欄名() const override { return 欄名_; }
    bool 讀取下一筆(QVector<QVariant>* 列) override;

  private:
    QString 鍵欄_;
    QStringList 欄名_;
    int 鍵_ = -1;
    bool 有下筆_ = false;
    QVector<QVariant> 下筆_;
};

// The rows of a layout bound to a grouped statement: the source the dialog's
// check kept for that statement (預讀首筆, its first row next), else
// 彙總資料來源's; with 前瞻鍵 read ahead on that column (前瞻資料來源). The
// statement then runs once for the check and the layout, a key at a time
// when it says so.
std::unique_ptr<報表資料來源> 繫結資料來源(const QString& 連線字串, const 彙總陳述& s,
                                          const QString& 前瞻鍵 = {});

// Why a streamed source (逐筆資料來源, 分段資料來源, or one handed on by a
// 轉手資料來源) ended its rows early; empty when it did not, or is none of
// those.
QString 串流來源錯誤(const 報表資料來源* 來源);

// A dialog's existence check of a statement its layout runs again: 執行
// opens the layout's source and reads its first row; the source stays
// kept, and the layout bound to the same statement (the connection string,
// the text and every value: 鍵) takes it with that row next in place of
// running the statement again. A grouped statement sums every row before
// its first group, so the check and the first page then wait for one run,
// not two. One source is kept at a time; a new check or 放棄 drops it (the
// dialog drops it when its layout is done, so no read stays open).
namespace 預讀首筆 {
QString 鍵(const QString& 連線字串, const 語法& 查詢);
// True when the source has a row (throws 資料庫錯誤 when it cannot be
// opened or read).
bool 執行(const QString& 鍵, std::unique_ptr<報表資料來源> 來源);
// The source kept under 鍵, its first row next; none when none is.
std::unique_ptr<報表資料來源> 取出(const QString& 鍵);
void 放棄();
// Drops the kept source at the end of a scope.
struct 範圍 {
    範圍() = default;
    範圍(const 範圍&) = delete;
    範圍& operator=(const 範圍&) = delete;
    ~範圍() { 放棄(); }
};
}  // namespace 預讀首筆
