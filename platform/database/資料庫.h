#pragma once
// The database layer: encrypted SQLCipher files opened by connection string,
// pooled connections, statements with bound parameters, static result sets,
// transactions and the error kinds the forms tell apart.
//
//   資料庫連線 cn(g().g連線字串);                 // from the pool
//   auto rs = cn.查詢("SELECT 使用者 FROM 使用者資料 WHERE 管理者 = ?", {"Y"});
//   while (!rs.eof()) { QString u = rs.文字("使用者"); rs.MoveNext(); }
//   交易 t(cn); cn.執行("DELETE FROM 備忘錄 WHERE 編號 = ?", {id}); t.認可();
//
// SQL functions registered on every connection, for the saved queries:
//   val(x), cdbl(x)       the text-number reading below (NULL and text "" read 0)
//   iif(c, a, b)          a when c is true (non-zero; text read through val), else b
//   nz(x [, y])           x, or y ("" when absent) when x is NULL
//   "left"(s, n), "right"(s, n), mid(s, start [, n]), len(s)
//                         characters as the old runtime counted them (UTF-16 units);
//                         LEFT and RIGHT are join keywords in SQLite, so write those
//                         two names in double quotes (or use substr)
//   instr(start, s, t)    the three-argument form (SQLite has instr(s, t))
//   cstr(x)               text; a real number as the old runtime wrote it (0.3, 1E+20)
//   int(x)                the largest whole number not above x (int(-2.5) = -3)
//   cint(x), clng(x)      rounded to a whole number, a half to the even one; an
//                         error outside the 16-bit or 32-bit range
//   ucase(s), lcase(s)    upper and lower case of all letters, not only ASCII
//   space(n)              n blanks
// All of them give NULL for a NULL text argument where the old runtime did.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <memory>
#include <stdexcept>
#include <utility>

struct sqlite3;
namespace 資料庫內部 {
class 陳述快取;
}

// Error kinds: a duplicate key; the general error (not a database, damaged,
// cannot be opened, wrong password); busy (another workstation kept the file
// locked past the time-out); anything else.
enum class 錯誤種類 { 重複鍵, 一般錯誤, 忙碌, 其他 };

class 資料庫錯誤 : public std::runtime_error {
  public:
    資料庫錯誤(錯誤種類 種類, int 原生碼, const QString& 訊息);
    錯誤種類 種類() const { return 種類_; }
    int 原生碼() const { return 原生碼_; }
    // The text to show the user.
    QString 訊息() const { return 訊息_; }

  private:
    錯誤種類 種類_;
    int 原生碼_;
    QString 訊息_;
};

// The parts of a connection string: "Data Source=<file>;...Password=<key>".
// The start-up builds it; keys are case-insensitive; "Jet OLEDB:Database
// Password" and "Password" both name the key.
struct 連線設定 {
    QString 檔案;
    QString 密碼;
    // "Mode=Read": the file is only read. It is opened read-only, and, when
    // no journal lies beside it, as immutable: nothing of it is written,
    // locked or changed (not its journal mode either), so a file of another
    // program's making stays exactly as it was.
    bool 唯讀 = false;
    static 連線設定 解析(const QString& 連線字串);
    // A value holding ";", '"' or blanks at either end is written in double
    // quotes ("" for a quote inside); 解析 reads both forms.
    static QString 組成(const QString& 檔案, const QString& 密碼);
    // The same with "Mode=Read".
    static QString 組成唯讀(const QString& 檔案, const QString& 密碼);
};

// A static, read-only result set held in memory, with the cursor moves of a
// recordset. A null column reads as "" through 文字().
class 資料集 {
  public:
    資料集() = default;
    資料集(QStringList 欄位, QVector<QVector<QVariant>> 列);

    int 欄位數() const { return 欄位_.size(); }
    int RecordCount() const { return 列_.size(); }
    bool 空的() const { return 列_.isEmpty(); }

    bool bof() const { return 位置_ < 0 || 列_.isEmpty(); }
    bool eof() const { return 位置_ >= 列_.size() || 列_.isEmpty(); }
    void MoveFirst() { 位置_ = 0; }
    void MoveLast() { 位置_ = 列_.size() - 1; }
    void MoveNext() {
        if (位置_ < 列_.size()) ++位置_;
    }
    void MovePrevious() {
        if (位置_ >= 0) --位置_;
    }
    int AbsolutePosition() const { return 位置_; }  // 0-based
    void 移到(int 列) { 位置_ = 列; }
    // Moves to the first row from the current one whose column equals the
    // value (as text); false and EOF when none.
    bool Find(const QString& 欄位, const QVariant& 值);

    int 欄位索引(const QString& 名稱) const;  // -1 when absent
    QVariant 值(int 欄) const;
    QVariant 值(const QString& 欄位) const;
    QString 文字(int 欄) const;
    QString 文字(const QString& 欄位) const;
    double 數值(const QString& 欄位) const;  // read through val
    QByteArray 位元組(const QString& 欄位) const;

    // The rows of a result kept in a variable, by reference; those of a
    // temporary (cn.查詢(...).全部列()) come out by value, so a range-for
    // over them never outlives the result it reads.
    const QVector<QVector<QVariant>>& 全部列() const& { return 列_; }
    QVector<QVector<QVariant>> 全部列() && { return std::move(列_); }
    const QVector<QVariant>& 列(int i) const& { return 列_[i]; }
    QVector<QVariant> 列(int i) && { return std::move(列_[i]); }
    const QStringList& 欄位名稱() const& { return 欄位_; }
    QStringList 欄位名稱() && { return std::move(欄位_); }

  private:
    QStringList 欄位_;
    QVector<QVector<QVariant>> 列_;
    int 位置_ = 0;
};

// A connection taken from the pool of its connection string; given back when
// the object goes out of scope (an open transaction is rolled back first).
// A connection is used by one thread at a time; the pool itself may be used
// from any thread. A handle comes back to the pool only when it is sound: no
// transaction left open, no damage or I/O error seen, the pool not cleared
// for its connection string meanwhile, and its file not replaced on disk
// (a compacted copy renamed over it). A handle keeps what was set on it
// (temporary tables, pragmas) and the next checkout may or may not get the
// same handle: leave nothing of the kind behind.
class 資料庫連線 {
  public:
    explicit 資料庫連線(const QString& 連線字串);
    ~資料庫連線();
    資料庫連線(const 資料庫連線&) = delete;
    資料庫連線& operator=(const 資料庫連線&) = delete;

    // Runs one statement with "?" parameters; returns the number of rows
    // changed. The number of values must match the placeholders, and text after
    // the first statement is refused rather than silently dropped.
    // After the engine itself rolled back a transaction of this connection
    // (an I/O error, a full disk), statements are refused until 復原().
    int 執行(const QString& sql, const QVariantList& 參數 = {});
    // Runs several statements separated by ";" (no parameters): schema scripts.
    void 執行腳本(const QString& sql);
    資料集 查詢(const QString& sql, const QVariantList& 參數 = {});
    // The first column of the first row, or an invalid QVariant when no row.
    QVariant 單值(const QString& sql, const QVariantList& 參數 = {});
    qint64 最後插入列號() const;

    // The same three with the prepared statement kept on the handle for the
    // next run of the same text, for statements run again and again (a save
    // run for every slip): the statement is found by its text, and reset with
    // its values cleared between uses. A text in use twice at once (a cursor
    // still open on it) gets a second statement. The statements travel with
    // the handle through the pool; they are finalized when this handle
    // changes the schema (CREATE, DROP, ALTER, any 執行腳本), by
    // 清空陳述快取() and when the handle closes. A schema changed by another
    // handle is picked up by the engine, which prepares a kept statement
    // again on its next run. A statement that failed is not kept.
    int 快取執行(const QString& sql, const QVariantList& 參數 = {});
    資料集 快取查詢(const QString& sql, const QVariantList& 參數 = {});
    QVariant 快取單值(const QString& sql, const QVariantList& 參數 = {});
    void 清空陳述快取();
    // The statements kept and not in use at the moment.
    int 快取陳述數() const;

    // Transactions: BEGIN IMMEDIATE so the write lock is taken up front.
    void 開始交易();
    void 認可();
    void 復原();
    bool 交易中() const;

    bool 資料表存在(const QString& 名稱);
    sqlite3* 原生() const { return db_; }
    const QString& 連線字串() const { return 字串_; }

    // False once an error (damage, I/O, a lost file) left the handle unfit
    // for reuse: it is then closed instead of going back to the pool.
    bool 有效() const { return 有效_; }

  private:
    friend class 逐筆查詢;
    void 檢查交易狀態(const QString& sql);
    void 記錄結果(int rc, bool 之前交易中);
    int 執行陳述(const QString& sql, const QVariantList& 參數, 資料集* 結果, bool 快取);
    資料庫內部::陳述快取& 快取();

    QString 字串_;
    sqlite3* db_ = nullptr;
    bool 有效_ = true;       // false once an error left the handle unfit for reuse
    bool 交易開始_ = false;  // this object began a transaction still expected open
    quint64 世代_ = 0;       // the pool generation the handle belongs to
    std::shared_ptr<資料庫內部::陳述快取> 快取_;  // travels with the handle
};

// Scope guard of a transaction: begins on construction, rolls back on
// destruction unless 認可() was called. Inside a transaction already open on
// the connection it nests (a savepoint): 認可() keeps its work for the outer
// transaction to commit, and leaving without 認可() undoes only its own work.
class 交易 {
  public:
    explicit 交易(資料庫連線& cn);
    ~交易();
    void 認可();
    交易(const 交易&) = delete;
    交易& operator=(const 交易&) = delete;

  private:
    資料庫連線& cn_;
    bool 完成_ = false;
    bool 巢狀_ = false;
};

namespace 資料庫 {
// How long a statement waits for another workstation's lock (milliseconds).
void 設定忙碌逾時(int 毫秒);
int 忙碌逾時();
// Closes every idle pooled connection (all, or those of one connection string).
// Call before replacing, renaming or deleting a database file.
void 清空連線池(const QString& 連線字串 = {});
int 閒置連線數(const QString& 連線字串);
// The page cache of each handle, in KiB of decrypted pages (SQLite's default is
// 2 MB). It fills only as pages are read, so a handle costs this much at most;
// the pool hands out the handle released last, so one handle stays warm.
constexpr int 頁快取KB = 64 * 1024;
// Opens a fresh, unpooled handle (throws 資料庫錯誤); the caller closes it with
// sqlite3_close. Used by the pool and by compaction.
sqlite3* 開啟新連線(const QString& 檔案, const QString& 密碼);
// The same, only for reading (連線設定::唯讀).
sqlite3* 開啟唯讀連線(const QString& 檔案, const QString& 密碼);
// Closes the idle pooled connections of every connection string naming the
// file (whatever the key), and keeps those in use from going back.
void 清空檔案連線(const QString& 檔案);
// Checks that the file opens with the key and passes SQLite's quick check
// (which reads the whole file: for the repair, not for every start).
bool 可開啟(const QString& 檔案, const QString& 密碼, QString* 錯誤文字 = nullptr);
// The same, telling why not: 一般錯誤 for a damaged file, a file that is not
// a database or a wrong key; 忙碌 when another workstation held it too long.
bool 可開啟(const QString& 檔案, const QString& 密碼, QString* 錯誤文字, 錯誤種類* 種類);
// The access of the database file and of every copy the program makes of it
// (a new database, a backup, a compaction, a repair and the original it keeps
// aside): this account only (0600); in a folder marked shared for a group (its
// set-group-ID bit, which also gives new files the folder's group) the group
// too (0660). Never anybody else, whatever the process's mask.
bool 群組共用資料夾(const QString& 資料夾);
unsigned 檔案權限(const QString& 資料夾);
// Creates the file empty with the access of its folder; a file that exists is
// refused ("目標檔案已存在: "), as is one that cannot be made (the reason and
// the file in the message). Throws 資料庫錯誤 (其他).
void 建立資料庫檔(const QString& 檔案);
// Gives a file this account owns the access of its folder, plus the group's
// rights among 保留群組權限 (those a file it replaces had); false when the
// file is not this account's or its mode cannot be changed.
bool 設定檔案權限(const QString& 檔案, unsigned 保留群組權限 = 0);
// Copies the whole database into a new encrypted file (compacting it) under
// the given key; the target must not exist. The copy is taken as one snapshot
// (other workstations wait while it is made) and keeps the user version; on
// failure the target is removed and the source is untouched.
void 壓縮複製(const QString& 來源檔案, const QString& 來源密碼, const QString& 目標檔案,
              const QString& 目標密碼);
// Changes the key of a database file (an empty new key is refused: the file
// would no longer be encrypted). Idle pooled connections of the file close.
void 變更密碼(const QString& 檔案, const QString& 舊密碼, const QString& 新密碼);
// The text-number reading of the queries' val(): leading blanks skipped,
// reading stops at the first character that cannot continue a number,
// an empty or non-numeric text is 0.
double val(const QString& 文字);
// A real number as the old runtime wrote it: up to 15 significant digits,
// no trailing zeros, an exponent from 1E+15 up and below 1E-4 (0.1 + 0.2 → "0.3").
QString 數字文字(double 值);
// The message of 錯誤種類::忙碌.
QString 忙碌訊息();
}  // namespace 資料庫
