#pragma once
// The conversion run the converters share: the target database opened
// (never created), then one transaction per staged record: checked against
// the target's column widths and rules, inserted, committed. A refused
// record is counted and listed with its reason (none when its key was
// taken) and the run goes on; a failure ends the run, keeps what was
// committed and names the record it stopped at.

#include <QHash>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>

#include "masters/convert/舊檔讀取.h"

class 資料庫連線;

namespace 轉檔 {

// The outcome shown by a conversion window.
struct 轉檔結果 {
    int 總筆數 = 0;
    int 已匯入 = 0;
    int 重複 = 0;
    QStringList 清單;  // one entry per refused record, in the order met
    bool 完成 = false;
    QString 錯誤;          // when not 完成: the message under "轉檔錯誤"
    bool 驚嘆圖示 = false;  // else the critical icon
    bool 已取消 = false;    // not 完成 because the clerk chose not to go on: no error
    QStringList 附註;       // what the source's reader decided (舊檔::讀取結果::附註)
};

// One source record made ready for the target table.
struct 暫存記錄 {
    QVector<QPair<QString, QVariant>> 欄;  // column and value, in writing order
    QString 清單項;                        // the entry listed when it is refused
    QString 原因;                          // non-empty: refused before writing
    // The key as the source holds it, blanks and all (an older database's):
    // a record whose trimmed key another record of the same run took (the
    // source's padded twin, 'P1 ' beside 'P1') is written under a code of
    // its own (資料模型::另給代號), noted in the outcome and kept to be
    // told; one whose key the target held before the run is a repeat.
    QString 原鍵;
    void 設(const QString& 欄位, const QVariant& 值) { 欄.append({欄位, 值}); }
};

// A failure that ends a run with its message.
struct 轉檔失敗 {
    QString 訊息;
    bool 驚嘆圖示 = false;
};

// The target's declared text widths by column (VARCHAR(n)).
QHash<QString, int> 欄寬(資料庫連線& cn, const QString& 表);

// The shared checks before writing: the key column empty ("代號空白"), a
// text longer than its column ("<欄>過長"). An empty text when it passes.
QString 檢查寬度(const 暫存記錄& 記錄, const QHash<QString, int>& 寬, const QString& 鍵欄);

struct 執行設定 {
    QString 目標路徑;
    QString 密碼;
    QString 表;
    QString 鍵欄;
    QString 無此表訊息;  // the target has no such table
    int 筆數 = 0;
    QStringList 附註;  // the source's, handed on to the outcome
    // Stages record i on the target's connection (the code serial reads it).
    std::function<暫存記錄(資料庫連線& 目標, int i)> 準備;
    // After each record (the window's counters).
    std::function<void(const 轉檔結果&)> 進度 = {};
};

// The settings of a run appending to 表 (key 鍵欄; a missing table named
// by 無此表訊息).
執行設定 執行設定之(const QString& 目標路徑, const QString& 密碼, const QString& 表,
                    const QString& 鍵欄, const QString& 無此表訊息, int 筆數,
                    std::function<void(const 轉檔結果&)> 進度);

// The run over records 0..筆數-1. Opening the target: "資料庫路徑錯誤!"
// when the file does not exist or the key does not open it.
轉檔結果 執行(const 執行設定& 設定);

// The source file opened (rows handed out one at a time by 檔.下一列);
// false (and the message in r) when its folder ("資料庫路徑錯誤!") or the
// file (路徑錯誤) is missing, or the reader failed (its own text, which
// names a file too large).
bool 讀取來源(const QString& 路徑, const std::function<舊檔::逐列來源(const QString&)>& 開啟,
              const QString& 路徑錯誤, 舊檔::逐列來源& 檔, 轉檔結果& r);

// A dBase file opened in the order of its field 鍵欄; without the field,
// opened in file order, so that the check of the fields names it missing.
舊檔::逐列來源 依鍵開啟DBF(const QString& 路徑, const QString& 鍵欄);

// An older database's table opened by its code column; false (and the
// message in r) when the file is missing ("資料庫路徑錯誤!"), has no such
// table (路徑錯誤) or column (格式錯誤, named), these three with the
// exclamation icon, or is damaged, under another key, too large, too slow
// or its reading cancelled (its own text). A source that is the target
// itself is read whole before the run writes to it.
bool 讀取舊資料庫來源(const QString& 路徑, const QString& 密碼, const QString& 表,
                      const QString& 鍵欄, const QString& 路徑錯誤, const QString& 格式錯誤,
                      const QString& 目標路徑, const 舊檔::讀取限制& 限制, 舊檔::逐列來源& 檔,
                      轉檔結果& r);

// Both paths name one existing file.
bool 同一檔案(const QString& 甲, const QString& 乙);

// The next row of a source whose 總列數 the run counts on; a source that
// ends early (changed under the run) fails the run.
舊檔::讀取列 下一筆來源(舊檔::逐列來源& 檔);

// False (and 格式錯誤 naming the missing ones in r) when a field is missing.
bool 檢查欄位(const 舊檔::讀取結果& 檔, const QStringList& 欄位, const QString& 格式錯誤,
              轉檔結果& r);

// A record read from a source without one of these fields: the run ends
// there (轉檔失敗, critical icon) naming the missing ones, before the record
// is written; a source without records converts nothing and ends normally.
void 讀取必要欄位(const 舊檔::讀取結果& 檔, const QStringList& 欄位);

// The text of an older database's column 名稱 in a row ("" when the table
// lacks it). An Access date column gives the program's ROC date (yyyMMdd),
// its zero date and anything before 1912 nothing; other values as read.
// The older tables of this program hold their dates as 7-digit text, which
// passes as it is; only a column of date type is turned, since its text
// ("2024/01/31 09:30:00") cut to a date field's seven characters is no date,
// and the masters refuse to save a record whose date is none.
QString 舊資料庫值(const 舊檔::讀取結果& 檔, const 舊檔::讀取列& 列, const QString& 名稱);

// A DBF date in ROC form: today when empty; a date field as it is, a
// character field in the text forms the program reads (yyyyMMdd,
// yyyy/M/d or yyyy-M-d, a ROC date of 7 digits or 6 padded); refused
// ("日期錯誤") when it is no date or before 1912.
QString DBF日期(const QVariant& 值, QString* 原因);

// A check box's value read as a number and rounded half to even: "0", "1"
// or "2"; anything else refused ("<欄>值錯誤", the first reason kept).
QString 旗標值(const QString& 文字, const QString& 欄, QString* 原因);

// The text the list shows for a refused record.
QString 清單文字(const QString& 項, const QString& 原因);

// The question asked before a conversion writes anything when records of
// its source read both as UTF-8 and as Big5, differently: 內容 shows them
// both ways; the answer is the encoding to read them in (建議, the default,
// the one the file's other records prove, else the one they lean to), 未定
// to convert nothing.
using 編碼詢問 = std::function<文字編碼::編碼(const QString& 內容, 文字編碼::編碼 建議)>;

// Before anything is written (a DBF or text source): false, and the
// message in r, when the records disagree on their encoding (those of the
// rarer one named, or those under a UTF-8 BOM that only Big5 reads), or
// read both ways and 問 chooses none (no 問: the records named and the
// conversion refused). Records are named by 代號欄 and shown by 名稱欄
// (or their first value beyond ASCII).
bool 決定編碼(舊檔::逐列來源& 檔, const QString& 路徑, int 代號欄, int 名稱欄,
              const 編碼詢問& 問, 轉檔結果& r);
inline const QString 編碼未選 = QStringLiteral("已取消轉檔：未選定文字的讀法，未寫入任何資料");

// The entry of a refused record whose name could not be read: its code
// (the reason names the field and bytes that failed), or, when the code
// cannot be read either, the code's and the name's bytes in hex (never
// letters the bytes do not stand for); else 名稱 as it is.
QString 清單名稱(const 舊檔::讀取列& 列, int 代號欄, int 名稱欄, const QString& 名稱);

}  // namespace 轉檔
