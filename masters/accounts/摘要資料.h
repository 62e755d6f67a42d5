#pragma once
// The voucher summary texts 摘要資料: the table as the record-form kit
// declares it (a change deletes the shown row and adds the new one in one
// transaction), one text by code, the next proposed code ("00001" on an empty
// table), the checks, the list query and the print query. No widgets; each
// procedure throws 資料庫錯誤.

#include <QString>
#include <QStringList>
#include <optional>

#include "platform/records/查詢定義.h"
#include "platform/records/記錄定義.h"

namespace 摘要資料 {

struct 摘要 {
    QString 代號;
    QString 摘要說明;
    QString 備註;
};

const 資料表定義& 資料表();

QStringList 所有代號(const QString& 連線字串);
std::optional<摘要> 讀取(const QString& 連線字串, const QString& 代號);
// Never wider than 寬度 (the code box's length; 0: none): a wider one throws
// 資料庫錯誤 with 代號過長訊息.
QString 下一代號(const QString& 連線字串, int 寬度 = 0);

// "「代號」、「摘要說明」欄位不可為空白!" when the trimmed code or text is empty.
QString 儲存檢查(const 摘要& 資料);
// Stores a new text; the change below likewise. Both run 儲存檢查 inside
// their transaction whoever calls them (a failure throws 資料庫錯誤 with its
// message, nothing written).
void 新增(const QString& 連線字串, const 摘要& 資料);
// Deletes the row of 原代號 and adds the text given, in one transaction,
// taken only with the text as it was shown (顯示影像, 記錄程序::影像 of the stored row
// then): one deleted since fails with 記錄程序::原列不存在訊息, one changed
// since with 記錄程序::已被異動訊息; a code already used throws (重複鍵) and
// keeps the old row.
void 更新(const QString& 連線字串, const QString& 原代號, const 摘要& 資料,
          const QString& 顯示影像);
// Deletes the text as it was shown (refused as the change is); the rows
// deleted.
int 刪除(const QString& 連線字串, const QString& 代號, const QString& 顯示影像);

// The list panel: 代號, 摘要說明, 備註 and 代號 again as H代號, by code;
// option 0 the code, 1 the text contains the typed text anywhere.
查詢定義 查詢();

// The rows a print takes (all columns, by code): 參數1 "-8" the text of code
// 參數2, "-9" every text, otherwise the codes from 參數1 to 參數2.
語法 列印語法(const QString& 參數1, const QString& 參數2);

}  // namespace 摘要資料
