#pragma once
// The record logic of a master form, declared once as a table: its key column
// and the columns the card shows, how a change is written, the tables a
// changed code is carried into, the tables whose rows keep a record from being
// deleted and the rows deleted with it. The procedures below serve every such
// table; each opens its own connection, runs a write in one transaction and
// throws 資料庫錯誤 when the database fails (the transaction is rolled back).
// No widgets: a subsystem's logic target links this.
//
//   資料表定義 d;
//   d.表 = "廠商資料"; d.鍵欄 = "廠商代號";
//   d.欄位 = {"廠商代號", "廠商簡稱", ...};
//   d.改名連動 = {{"進貨資料", "廠商代號"},
//                 {"廠商發票登錄", "廠商代號", {{"廠商簡稱", "廠商簡稱"}}, false}};
//   d.使用中 = {{"進貨資料", "廠商代號", "進貨作業"}};
//   d.連帶刪除 = {{"廠商產品資料", "廠商代號"}};

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QVector>
#include <functional>
#include <memory>
#include <optional>

class 資料庫連線;

// A record: column name -> value (texts for the text columns).
using 記錄 = QVariantMap;

// A table that holds the code of the record: on a rename the rows whose 欄
// holds the old code get the new one; 同步 columns are set from the record
// too ({column of that table, column of the record}), e.g. a short name.
// With 僅改名時 false the update runs on every save of a change, rename or
// not (so a changed short name reaches the table).
struct 連動更新 {
    QString 表 = {};
    QString 欄 = {};
    QVector<QPair<QString, QString>> 同步 = {};
    bool 僅改名時 = true;
};

// A table whose rows keep a record from being deleted: 功能名稱 names the
// function shown in the message ("進貨作業中包含此筆相關資料, 故無法刪除資料!").
// 條件 is an optional extra condition of that table's own (SQL text, no values).
struct 使用中檢查 {
    QString 表 = {};
    QString 欄 = {};
    QString 功能名稱 = {};
    QString 條件 = {};
};

// Rows of another table deleted together with the record (in the same transaction).
struct 連帶刪除 {
    QString 表 = {};
    QString 欄 = {};
};

struct 資料表定義 {
    QString 表 = {};
    QString 鍵欄 = {};
    // Columns read and written, the key column among them.
    QStringList 欄位 = {};
    // Columns whose text is stored and shown as it is; every other text is
    // trimmed when written and when read.
    QStringList 不修剪 = {};
    // A change deletes the stored row and inserts the new one (else: UPDATE).
    bool 修改時刪除再新增 = false;
    // A change of a record no longer stored under its key (deleted at another
    // workstation meanwhile) fails with 原列不存在訊息 instead of writing nothing.
    bool 更新須有原列 = false;
    // The rename cascade, the in-use checks and the dependent deletes find
    // the rows of another table by its code as the postings read it
    // (代號相符): a slip of an older file on 'C1 ' is the customer C1's.
    QVector<連動更新> 改名連動 = {};
    QVector<使用中檢查> 使用中 = {};
    QVector<連帶刪除> 連帶刪除表 = {};
    // The checks of a record before it is stored (a new one or a change),
    // run by the procedures below inside their transaction whoever calls
    // them: the message of the first that fails (thrown as 資料庫錯誤,
    // 一般錯誤, nothing written), empty when it may be stored.
    std::function<QString(const 記錄& 資料)> 儲存檢查 = {};
};

// A statement that reads the same rows in the same order as another, cheaper
// when its probe holds (分批查詢::設定替代).
struct 替代語法 {
    QString 探測 = {};  // one value: true to read sql in place of the statement
    QVariantList 探測參數 = {};
    QString sql = {};
    QVariantList 參數 = {};
};

// A statement with its bound values, and a narrower one of the same rows.
struct 語法 {
    QString sql = {};
    QVariantList 參數;
    std::optional<替代語法> 替代 = {};
};

// A code column of another table compared with a code as the postings read
// it, trimmed: the code itself, or the code padded with blanks (an older
// file's 'C1 '), found through the column's index. 代號相符參數 gives the
// values its five "?" take, the code trimmed.
QString 代號相符(const QString& 欄);
QVariantList 代號相符參數(const QString& 代號);

// Which rows of 表 name the record stored under 存放鍵 (its key as stored)
// in 欄: the code itself and its padded forms, except a padded form that is
// another record's own key ('V02 ' beside 'V02' keeps the rows that name it
// exactly); a record stored padded has those exact rows, and the other forms
// of its code only while no record holds the code itself and none other
// trims to it. The condition (with its values) for a WHERE of 表.
語法 屬於記錄(const 資料表定義& 定義, const QString& 表, const QString& 欄, const QString& 存放鍵);
// The key as stored of the record a code names in 表's 鍵欄: the code as
// given, else the code trimmed, else the one key that trims to it (none
// when none does, or more than one).
std::optional<QString> 存放代號(資料庫連線& cn, const QString& 表, const QString& 鍵欄,
                                const QString& 代號);

class 分批查詢;
// The statement read in batches, its 替代 handed on.
std::shared_ptr<分批查詢> 分批讀取(const QString& 連線字串, const 語法& s);

namespace 記錄程序 {

// Every key in key order, as stored: a converted file's 'V02 ' beside 'V02'
// is a record of its own, moved to and shown by its own key.
QStringList 所有鍵(const QString& 連線字串, const 資料表定義& 定義);
// The key as stored of the record a code names (存放代號 on the declared table).
std::optional<QString> 存放鍵(const QString& 連線字串, const 資料表定義& 定義, const QString& 鍵);
std::optional<QString> 存放鍵(資料庫連線& cn, const 資料表定義& 定義, const QString& 鍵);
// The record a key names (存放鍵), null values read as empty texts, texts
// trimmed as 不修剪 says (the key too); none when missing.
std::optional<記錄> 讀取(const QString& 連線字串, const 資料表定義& 定義, const QString& 鍵);
// Stores a new record. Throws (重複鍵) when its key, trimmed, is taken by a
// record stored under it or under a padded form of it.
void 新增(const QString& 連線字串, const 資料表定義& 定義, const 記錄& 資料);
// Writes a change of the record 原鍵 names (存放鍵), which may carry a new
// key: the declared rename cascade and the row in one transaction. While the
// code is not changed the record keeps its key as stored (padded or not); a
// new key whose trimmed form another record has fails (重複鍵) and leaves
// every table as it was. The cascade, the in-use checks and the dependent
// deletes find the rows of the record by 屬於記錄.
void 更新(const QString& 連線字串, const 資料表定義& 定義, const QString& 原鍵, const 記錄& 資料);

struct 刪除結果 {
    int 筆數 = 0;
    // The function of the first in-use check that found a row; nothing was deleted.
    QString 使用中功能 = {};
};
// Runs the in-use checks, then deletes the record and its dependent rows, all
// in one transaction.
刪除結果 刪除(const QString& 連線字串, const 資料表定義& 定義, const QString& 鍵);
// The failure of a change whose record is no longer stored (更新須有原列).
QString 原列不存在訊息();
// The failure of a delete whose record is no longer stored:
// "此筆資料已不存在(可能已被其他使用者刪除), 無法刪除!".
QString 刪除時原列不存在訊息();
// The in-use message of a function: "<功能>中包含此筆相關資料, 故無法刪除資料!".
QString 使用中訊息(const QString& 功能名稱);

// The statement of the column values in the declared order (for tests and
// for the forms' own writes on a connection they hold).
語法 插入語法(const 資料表定義& 定義, const 記錄& 資料);

// The same steps on a connection whose transaction the caller holds (a form
// that asks or checks more inside the save's transaction).
void 新增(資料庫連線& cn, const 資料表定義& 定義, const 記錄& 資料);
void 更新(資料庫連線& cn, const 資料表定義& 定義, const QString& 原鍵, const 記錄& 資料);
刪除結果 刪除(資料庫連線& cn, const 資料表定義& 定義, const QString& 鍵);

// A change and a delete taken only with the record as its screen showed it
// (顯示影像: 記錄影像 over 定義.欄位 when it was read). Inside the write
// transaction, before anything is written, the stored row of 鍵 is compared
// with it: a record no longer stored fails with 原列不存在訊息 (a delete with
// 刪除時原列不存在訊息), one changed since it was shown, or an empty image,
// with 已被異動訊息; both throw 資料庫錯誤 and leave every table as it was.
void 核對影像(資料庫連線& cn, const 資料表定義& 定義, const QString& 鍵, const QString& 顯示影像,
              bool 刪除 = false);
// 新影像 (when given) gets the image of the record as it is stored after the
// change, read inside the same transaction.
void 更新(const QString& 連線字串, const 資料表定義& 定義, const QString& 原鍵, const 記錄& 資料,
          const QString& 顯示影像, QString* 新影像 = nullptr);
void 更新(資料庫連線& cn, const 資料表定義& 定義, const QString& 原鍵, const 記錄& 資料,
          const QString& 顯示影像, QString* 新影像 = nullptr);
// The key a change of the record stored under 原鍵 leaves it under, and the
// image of the record stored there now (read on cn; empty when none): what a
// screen shows after the change, taken inside the save's transaction.
QString 存放鍵後(const 資料表定義& 定義, const QString& 原鍵, const 記錄& 資料);
QString 存後影像(資料庫連線& cn, const 資料表定義& 定義, const QString& 原鍵, const 記錄& 資料);
// The in-use checks run after the comparison; a record in use is reported
// in 使用中功能 as without an image.
刪除結果 刪除(const QString& 連線字串, const 資料表定義& 定義, const QString& 鍵,
              const QString& 顯示影像);
刪除結果 刪除(資料庫連線& cn, const 資料表定義& 定義, const QString& 鍵, const QString& 顯示影像);

}  // namespace 記錄程序

// The next code of a master or a slip, from the codes in use. The prefix of the
// highest code (text order) is kept; among the codes with that prefix the one
// with the highest numeric tail (compared as numbers, the tail read as val
// reads it) gives the number, plus one, written with at least the width of its
// tail, zero-padded: "V0099" -> "V0100", "A99" -> "A100", "A12B" -> "A013",
// "C9" and "C10" -> "C11". A code without a digit is proposed again as it is;
// no codes give an empty text.
QString 下一代號(const QStringList& 代號);
// The same over the codes of a column, never wider than the column holds:
// its declared length (VARCHAR(10)) and 寬度 (the key box's length; 0: none),
// the smaller of them. A wider code throws 資料庫錯誤 (其他) with 代號過長訊息.
QString 下一代號(const QString& 連線字串, const QString& 表, const QString& 欄, int 寬度 = 0);
// The declared length of a text column (VARCHAR(10) -> 10); 0 when it
// declares none.
int 欄位寬度(資料庫連線& cn, const QString& 表, const QString& 欄);
// The smaller of two widths of which 0 means none.
int 較窄寬度(int a, int b);
// "無法產生新的「客戶代號」: 下一號 C1000000000 超過 10 個字元!"
QString 代號過長訊息(const QString& 欄, const QString& 代號, int 寬度);
// Throws 資料庫錯誤 (其他) with 代號過長訊息 when 代號 is wider than 寬度
// (0: no bound); else gives it back.
QString 限寬代號(const QString& 欄, const QString& 代號, int 寬度);
// The next code of a fixed prefix and tail width (a day's serial such as
// "11305" + "07"): the codes that are exactly the prefix and 寬度 digits count;
// empty when the highest already has the largest number of that width.
QString 下一流水號(const QStringList& 代號, const QString& 前置, int 寬度);
