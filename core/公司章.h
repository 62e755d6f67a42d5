#pragma once
// The company seal: at most one row of 公司章 whose IMAGE holds the bytes of
// the seal's picture file; the quotation printouts stamp it. Null, or a value
// of no bytes, means no seal.

#include <QByteArray>
#include <QString>
#include <optional>

namespace 公司章 {

// A seal file may hold at most 500 × 1024 bytes.
constexpr qint64 檔案上限 = 500 * 1024;

// True when a file of that length may be chosen: its length in KB (bytes /
// 1024) is not above 500.
bool 大小可接受(qint64 位元組數);

// The message, under the title "警告", for a file over the limit.
QString 過大訊息();

struct 讀取結果 {
    bool 有列 = false;             // the table holds a row
    std::optional<QByteArray> 圖;  // its IMAGE; nullopt for Null
};

// The first row of the table. Throws 資料庫錯誤.
讀取結果 讀取(const QString& 連線字串);

// Replaces the table's rows by one row whose IMAGE holds the bytes (Null for
// nullopt or no bytes). The delete and the add run in one transaction: when
// the add fails, the old row stays. Throws 資料庫錯誤.
void 儲存(const QString& 連線字串, const std::optional<QByteArray>& 圖);

// What a save stores: the bytes of the work file when the seal flag is set
// and the file holds at least one byte; nullopt (Null) in every other case.
// Throws 資料庫錯誤 (其他) when the file is there but cannot be read whole.
std::optional<QByteArray> 儲存用圖檔(bool 有章, const QString& 工作檔);

// The seal form's own work file in the program folder (the temporary folder
// when none is set); no other form uses this name.
QString 工作檔路徑(const QString& 程式資料夾);

}  // namespace 公司章
