#pragma once
// Readers of an older system's files for the conversions: dBase III tables
// and comma-separated text files, read whole into rows of texts. A reader
// never crashes on a damaged, truncated or wrongly encoded file: it answers
// with a failure kind and a text that says what is wrong, and a row whose
// bytes do not decode is refused on its own (nothing is turned into "?").

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>

#include "platform/system/系統.h"  // Big5::嚴格解碼, which the readers use

namespace 舊檔 {

enum class 失敗 { 無, 無法開啟, 無此資料表, 無此欄位, 損毀, 過大 };

inline constexpr qint64 檔案上限 = 512LL * 1024 * 1024;
inline constexpr int 行上限 = 1024 * 1024;

inline const QString 無法解讀 = QStringLiteral("文字無法以 Big5 解讀");

struct 讀取列 {
    int 序號 = 0;              // 1-based: the record in the file, or the text file's line
    QVector<QVariant> 值;      // by column: text; a DBF date field a QDate (invalid when
                               // the file's text is no date), null when empty
    QVector<QByteArray> 原始;  // the raw bytes by column (DBF), for sorting
    QString 拒絕原因;          // non-empty: the row could not be read
};

struct 讀取結果 {
    失敗 種類 = 失敗::無;
    QString 說明;
    QStringList 欄位;  // DBF: upper case as stored; text: the headings
    QVector<char> 型別;  // DBF field types ('C', 'N', 'D', ...)
    QVector<讀取列> 列;
    qint64 總列數 = 0;  // a table read row by row: the rows it holds, known before the first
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

// A dBase III table: fields, then the records in file order, deleted ones
// skipped. The header's lengths are checked against the file's size first.
讀取結果 讀取DBF(const QString& 路徑);

// A text file: commas, the first line the headings (its count is the
// number of columns), CR LF or LF, empty lines skipped, values in double
// quotes may hold commas, line breaks and doubled quotes; missing values
// are empty. UTF-8 with a BOM, or valid UTF-8 with non-ASCII bytes, is read
// as UTF-8, anything else as strict Big5.
讀取結果 讀取文字檔(const QString& 路徑);

}  // namespace 舊檔
