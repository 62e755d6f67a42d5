#pragma once
// Readers of an older system's files for the conversions: dBase III tables
// and comma-separated text files, handed out one row at a time (逐列來源),
// so that what a reader holds is bounded by a row (and, for a sorted dBase
// table, by its keys), not by the file; or read whole for small files. A
// file beyond 檔案上限 or holding more than 筆數上限 rows is refused by
// name, before any row is handed out. A reader
// never crashes on a damaged, truncated or wrongly encoded file: it answers
// with a failure kind and a text that says what is wrong, and a row whose
// bytes do not decode is refused on its own (nothing is turned into "?").

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>

#include "platform/legacy/文字編碼.h"
#include "platform/system/系統.h"  // Big5::嚴格解碼, which the readers use

namespace 舊檔 {

enum class 失敗 { 無, 無法開啟, 無此資料表, 無此欄位, 損毀, 過大, 已取消, 逾時 };
inline constexpr 失敗 最後失敗 = 失敗::逾時;

inline constexpr qint64 檔案上限 = 512LL * 1024 * 1024;
// A text record's bytes (commas and quotes included) and its values.
inline constexpr int 行上限 = 1024 * 1024;
inline constexpr int 欄數上限 = 4096;
// The rows one conversion takes: far beyond a firm's customers or products.
inline constexpr qint64 筆數上限 = 1000000;
// The rows of one table the whole-database conversion takes: far beyond a
// firm's slips or their lines over decades.
inline constexpr qint64 整庫筆數上限 = 5000000;
// One value of an older database (a memo, a picture): its bytes at most.
inline constexpr qint64 值上限 = qint64(4) << 20;
inline const QString 值過大 = QStringLiteral("資料超過 4 MiB");

// "「cust.dbf」有 3000000 筆資料，超過轉檔上限 1000000 筆": the refusal of a
// file with too many rows, naming it; 筆數 -1 when the reading stopped at
// the first row too many ("「客戶.txt」的資料超過轉檔上限 1000000 筆").
QString 筆數過多說明(const QString& 路徑, qint64 筆數);

inline const QString 無法解讀 = QStringLiteral("文字無法以 Big5 解讀");
inline const QString 無法以UTF8解讀 = QStringLiteral("文字無法以 UTF-8 解讀");
// A record that reads both as UTF-8 and as Big5, differently, while the
// reading is not chosen (讀取結果::編碼).
inline const QString 編碼未定 = QStringLiteral("文字以 UTF-8 或 Big5 都能解讀，未選定讀法");
// The reason of a record refused for a value that cannot be read, naming
// its field and (the first 16 of) its bytes: "CUST（A4 FF）文字無法以 Big5 解讀".
QString 無法解讀的值(const QString& 欄, const QByteArray& 位元組, const QString& 說明);
// A dBase record whose deletion mark is neither a blank (live) nor "*".
inline const QString 刪除記號錯誤 = QStringLiteral("刪除記號錯誤");

// A refusal of the file, naming it: "「cust.dbf」不是 DBF 檔".
QString 檔案說明(const QString& 路徑, const QString& 說明);

struct 讀取結果;
// What a dBase file's values cut at their field's width say, once the
// encoding of their records is settled (the file's records judged, a
// doubtful one answered): "「goods.dbf」有 1 個欄位值的最後一個字被欄寬截斷，
// 只讀到前一個字：" and the values by record (its code, "P1", as the refusal
// lists name it, when the file is read by a key; else "第 1 筆"), field and
// the bytes left out.
// Empty when none is cut in the encoding its record is read in.
QString 截斷附註(const 讀取結果& 檔, const QString& 路徑);

struct 讀取列 {
    int 序號 = 0;              // 1-based: the record in the file, or the text file's line
    QVector<QVariant> 值;      // by column: text; a DBF date field a QDate (invalid when
                               // the file's text is no date), null when empty or when
                               // its bytes do not decode (never a text of wrong letters)
    QVector<QByteArray> 原始;  // the raw bytes by column (a DBF's trimmed), for sorting
                               // and for naming a record whose text cannot be read
    QString 拒絕原因;          // non-empty: the row could not be read
};

// A dBase character value filling its field whose last character its
// writer cut at the field's width (UTF-8 counted in characters, not bytes):
// the value is read to its last whole character, and said (截斷附註).
struct 截斷值 {
    int 序號 = 0;  // the record, 1-based
    int 欄 = 0;    // the field
    QByteArray 位元組;
    文字編碼::判讀 判讀 = 文字編碼::判讀::ASCII;  // the record's
    QByteArray 代號;  // the record's key as its bytes, when the file is read by a key
};

struct 讀取結果 {
    失敗 種類 = 失敗::無;
    QString 說明;
    QStringList 欄位;  // DBF: upper case as stored; text: the headings
    QVector<char> 型別;  // DBF field types ('C', 'N', 'D', ...)
    QVector<讀取列> 列;
    qint64 總列數 = 0;  // a table read row by row: the rows it holds, known before the first
    // What the reader decided where the file left it open, for the user to
    // read with the outcome: a record count not the header's, the encoding
    // taken for a text that reads both ways. Each names the file.
    QStringList 附註;
    // DBF and text files: what their records say of Big5 or UTF-8, judged
    // over all of them before the first row is handed out. The rows follow
    // it: a record read in the encoding it alone reads in, or in the file's,
    // and a doubtful one (判定::疑問) as its answer (設答) says, refused
    // (編碼未定) until then. Shared by the copies of one source.
    std::shared_ptr<文字編碼::判定> 編碼;
    // DBF: values that may hold a character cut at their field's width, by
    // the encodings that would find it cut (a few of each kind, in file
    // order) and how many of each kind there are. Which are cut follows
    // from the encoding each record is read in: 截斷附註.
    struct 截斷類 {
        qint64 筆數 = 0;
        QVector<截斷值> 樣本們;
    };
    std::shared_ptr<QHash<int, 截斷類>> 截斷;
    QString 記錄單位 = QStringLiteral("筆");  // a text file's records are named by line: "行"
    bool 成功() const { return 種類 == 失敗::無; }
    // -1 when absent; DBF names compare without case.
    int 欄位索引(const QString& 名稱) const;
};

// A table read row by row (an older database's): 表頭 is called once,
// before any row, with the columns (and their kinds and 總列數; 列 empty),
// then 每列 with each row. Either returns false to stop the reading early;
// what either throws stops the reading and passes on.
using 表頭回呼 = std::function<bool(const 讀取結果& 表頭)>;
using 列回呼 = std::function<bool(讀取列& 列)>;

// A failure found after the first row was handed out (a file changed or
// damaged under the reader, a reading cancelled or timed out).
struct 讀取錯誤 {
    失敗 種類 = 失敗::損毀;
    QString 說明;
};

// A source handed out row by row. 表頭: the columns, their kinds and
// 總列數 (the rows 下一列 will hand out), or the failure that kept it from
// opening. 下一列 fills the next row and answers false after the last;
// it throws 讀取錯誤.
struct 逐列來源 {
    讀取結果 表頭;
    std::function<bool(讀取列&)> 下一列 = [](讀取列&) { return false; };
    bool 成功() const { return 表頭.成功(); }
};
逐列來源 失敗來源(失敗 種類, const QString& 說明);

// Every row of a source gathered (small files and tests); a 讀取錯誤
// becomes the answer's failure.
讀取結果 全部讀取(const 逐列來源& 來源);

// How long an older database's reading may go without a row (-1: no
// limit), and whether to go on (false: 已取消). 繼續 is asked every few
// dozen milliseconds, also inside a query that returns no row yet.
struct 讀取限制 {
    int 限時毫秒 = 120000;
    std::function<bool()> 繼續 = {};
};

// A dBase III table: fields, then the records in file order, deleted ones
// skipped. The header's lengths are checked against the file's size first.
// The records read are those before the end mark (0x1A where a record would
// begin; what a writer pads the file with after it is no record, and
// anything else after it is said in 附註; a 0x1A that begins a whole record
// the header counts is that record's deletion mark, refused on its own,
// unless only padding follows it in a file longer than the header's count
// of records and an end mark), or without a mark the whole
// records the file holds, less trailing ones past the header's count that
// are only padding, and a last record cut short is said. A header that
// counts fewer (a program stopped between appending a record and updating
// the header), or none, is noted in 附註; one that counts more is refused. A
// record whose deletion mark is neither a blank nor "*" is refused on its
// own (刪除記號錯誤). Texts are Big5 or UTF-8, told record by record
// (讀取結果::編碼); a character value that fills its field and ends in a
// character cut short is read to its last whole character and said in
// 附註 (截斷附註; when the file leaves some record's encoding to be
// chosen, the chooser adds it).
讀取結果 讀取DBF(const QString& 路徑);
// The same row by row; with 排序欄 in the order of that field's raw bytes
// (records of equal keys in file order), the keys alone held (無此欄位 when
// the file has no such field).
逐列來源 開啟DBF(const QString& 路徑, const QString& 排序欄 = {});

// A text file: commas, the first line the headings (its count is the
// number of columns), lines ending in CR LF, LF or CR, empty lines skipped, values in double
// quotes may hold commas, line breaks and doubled quotes; missing values
// are empty. The encoding is told record by record over the whole file
// (讀取結果::編碼; a UTF-8 BOM is the file's word for UTF-8). A record
// longer than 行上限 bytes or of more than 欄數上限 values is refused (過大).
讀取結果 讀取文字檔(const QString& 路徑);
// The same row by row: the file is read through once to check it, count its
// records and tell its encoding, and then again as the rows are taken.
逐列來源 開啟文字檔(const QString& 路徑);

}  // namespace 舊檔
