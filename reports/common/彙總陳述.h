#pragma once
// A report statement that sums its rows into groups: the conditions of the
// rows (a 報表陳述 over the saved query), the group columns, the conditions
// a group must meet and the order of the groups. The dialog's existence
// check, the layout and the workbook run the same statement.
//
//   彙總陳述 s(QStringLiteral("廠商應付明細"));
//   s.明細.範圍("異動日期", 起日, 末日);
//   s.欄位 = "廠商代號, sum(val(小計)) AS 金額";
//   s.群組 = "廠商代號";
//   s.保留("sum(val(小計)) <> 0");
//   s.排序 = "金額 DESC, 廠商代號";

#include <QString>
#include <QVariantList>
#include <QVector>
#include <functional>
#include <memory>
#include <optional>

#include "reports/common/報表陳述.h"

// The next key of a statement read a key at a time, from the key before
// (empty before the first), on cn; false after the last. Throws 資料庫錯誤.
using 下一鍵函式 = std::function<bool(資料庫連線& cn, QVector<QVariant>& 鍵列)>;

class 彙總陳述 {
  public:
    explicit 彙總陳述(QString 來源 = {}) : 明細(std::move(來源)) {}

    報表陳述 明細;  // the rows summed: source and conditions
    QString 欄位;   // the group's columns and sums
    QString 群組;   // without "GROUP BY"
    QString 排序;   // without "ORDER BY"; empty: none
    // The columns each row of 明細 gives the groups (its code and figures,
    // "應收未稅 AS 金額"), when those are worked out from wider columns of
    // the source (a view over the slips and their lines): the rows are then
    // read apart, in a derived table under the source's name that SQLite
    // streams and never merges into the grouping, so a sort of the groups
    // holds each row's code and figures, not every column of the slip and
    // the line they come from. The groups are those of the source grouped
    // as it is. Empty: it is grouped as it is. 明細.來源 is then a saved
    // query or table by its name.
    QString 列欄位;

    // A report whose groups come in the order of a key (the product rankings
    // by customer or salesperson: the products first) may be read a key at a
    // time: 鍵 gives the keys in that order, 分段(key row) the statement of
    // one key's rows. The rows and their order are those of 查詢語法(), but
    // the first page waits for the first keys' rows only, not for every row
    // summed and sorted (分段資料來源).
    //
    // A report whose order is not its keys' (the margins by their rate) may
    // be read a key at a time too, each part giving that key's groups: with
    // 依排序合併 the parts' rows are gathered and given in 排序's order (a
    // list of columns of the part, each with DESC or not; values ordered as
    // SQLite orders them), so the run holds its groups, not every line of
    // it in SQLite's sorter.
    //
    // The keys may instead be made one after another (下一鍵): from the key
    // before (empty before the first) the next, false after the last; a
    // report then reads runs of keys (a range of product codes a part) in
    // place of one key's rows a part, as it finds them on the run's lines.
    //
    // A reader that waits for every row, not the first (a workbook), reads
    // the one statement when 整句 holds on its connection: a short period's
    // rows summed and sorted at once cost less than the runs, each of which
    // reads its keys' rows of every date. Empty: always a key at a time.
    struct 分段讀取 {
        語法 鍵;
        std::function<語法(const QVector<QVariant>& 鍵列)> 分段;
        bool 依排序合併 = false;
        下一鍵函式 下一鍵 = {};
        std::function<bool(資料庫連線& cn)> 整句 = {};
    };
    std::optional<分段讀取> 分段;

    // A condition on the group (AND-ed), with its "?" parameters.
    void 保留(const QString& 條件, const QVariantList& 參數 = {});

    // SELECT 欄位 FROM 來源 WHERE ... GROUP BY ... HAVING ... ORDER BY ...
    語法 查詢語法() const;
    // 1 when at least one group is kept.
    語法 存在語法() const;
    // Whether a group is kept: through 存在語法, or, read a key at a time,
    // by its first row (彙總游標).
    bool 有資料(資料庫連線& cn) const;

  private:
    QStringList 保留_;
    QVariantList 保留參數_;
    語法 分組語法(const QString& 欄) const;
};

class 逐筆查詢;

// The keys of a statement read a key at a time, on cn: the keys'
// statement's rows stepped forward, or those 下一鍵 makes one after
// another when it is given. Throws 資料庫錯誤.
class 分段鍵們 {
  public:
    分段鍵們(資料庫連線& cn, const 語法& 鍵, 下一鍵函式 下一鍵 = {});
    ~分段鍵們();
    分段鍵們(const 分段鍵們&) = delete;
    分段鍵們& operator=(const 分段鍵們&) = delete;

    // Moves to the next key; false (and no current key) after the last.
    bool 下一筆();
    const QVector<QVariant>& 列() const { return 列_; }
    // The columns of a key (before the first: as many as the keys'
    // statement has, or none for keys made one after another).
    int 欄數() const;

  private:
    資料庫連線& cn_;
    下一鍵函式 下一鍵_;
    std::unique_ptr<逐筆查詢> q_;
    QVector<QVariant> 列_;
    bool 完_ = false;
};

// The rows of a statement read a key at a time with 依排序合併: every part
// read on cn, its rows in 排序's order (stable: rows of equal order keep
// the keys' order). Throws 資料庫錯誤.
struct 合併排序結果 {
    QStringList 欄名;
    QVector<QVector<QVariant>> 列;
};
合併排序結果 讀取合併排序(資料庫連線& cn, const 彙總陳述& s);

// A workbook writer's rows of a grouped statement, read forward on the
// writer's connection with 逐筆查詢's reading: a key at a time when the
// statement says so (彙總陳述::分段: the keys' statement stepped beside each
// key's part in turn) and its 整句 does not hold, else the one statement
// streamed. A statement read a
// key at a time sums and sorts one key's rows at once, so an export over ten
// years holds one customer's or product's rows, not every line of the run
// in SQLite's sorter. While it reads, the connection's page cache is held
// to 匯出頁快取KB (an export reads years of pages once; the pool's warm
// 資料庫::頁快取KB comes back when the cursor ends). Errors preparing or
// stepping throw 資料庫錯誤, as 逐筆查詢's do.
inline constexpr int 匯出頁快取KB = 8 * 1024;
// Holds a connection's page cache to 匯出頁快取KB while it lives; the
// pool's 資料庫::頁快取KB comes back after.
class 讀取快取限制 {
  public:
    explicit 讀取快取限制(資料庫連線& cn);
    ~讀取快取限制();
    讀取快取限制(const 讀取快取限制&) = delete;
    讀取快取限制& operator=(const 讀取快取限制&) = delete;

  private:
    資料庫連線& cn_;
};
class 彙總游標 {
  public:
    彙總游標(資料庫連線& cn, const 彙總陳述& s);
    ~彙總游標();
    彙總游標(const 彙總游標&) = delete;
    彙總游標& operator=(const 彙總游標&) = delete;

    // Moves to the next row; false (and no current row) at the end.
    bool 下一筆();
    // The current row and its values by column (the part's columns).
    const QVector<QVariant>& 列() const;
    QVariant 值(int 欄) const;
    QVariant 值(const QString& 欄位) const;
    QString 文字(const QString& 欄位) const { return 值(欄位).toString(); }

  private:
    bool 開下一段();
    資料庫連線& cn_;
    讀取快取限制 快取_;
    std::function<語法(const QVector<QVariant>&)> 分段_;
    std::unique_ptr<分段鍵們> 鍵們_;
    std::unique_ptr<逐筆查詢> q_;
    // 依排序合併: the gathered rows and the current one (-1 before the first).
    std::optional<合併排序結果> 合併_;
    int 位置_ = -1;
};

// A sales ranking's quantity and amount of a row in whole ten-thousandths:
// a line's (its amount rounded to four decimals, as the kept monthly sums
// count it) or a row of the sums (排行月計.h), whose columns already are.
// Summed as integers, the lines and the sums give the same figures to the
// last bit, whatever the order the rows come in.
struct 排行金額 {
    QString 量, 額;
};
inline const 排行金額 排行明細金額{QStringLiteral("CAST(round(應收數量 * 10000) AS INTEGER)"),
                                   QStringLiteral("CAST(round(應收小計 * 10000) AS INTEGER)")};
inline const 排行金額 排行月計金額{QStringLiteral("應收數量"), QStringLiteral("應收小計")};

// The sums a sales ranking groups the rows by: 數量, 金額 and the
// quantities 銷貨數量 and 退貨數量 by the slip kind (a return by 退貨條件,
// any other kind a sale); 保留有量或額 keeps a
// group with a quantity or an amount; 排行金額和 is the amount's sum alone.
QString 排行數量和欄(const 排行金額& e = 排行明細金額);
void 保留有量或額(彙總陳述& s, const 排行金額& e = 排行明細金額);
QString 排行金額和(const 排行金額& e);
