#pragma once
// The vendor table 廠商資料 and its record procedures: the codes in text
// order, one vendor with its last purchase date and enquiry marker, the
// proposed next code, the moves, the duplicate warning before a new vendor
// is stored, the save (a new vendor, or a change with the code and short
// name carried into the tables that hold them) and the delete with its
// in-use checks. No widgets; each procedure opens its own connection, runs
// a write in one transaction and throws 資料庫錯誤 when the database fails
// (the transaction is then rolled back).

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

namespace 廠商資料 {

// A vendor: column name -> text.
using 記錄 = QVariantMap;

// The 25 columns of 廠商資料 in table (and screen) order.
const QStringList& 欄位();

// Every code, ascending in text order (deactivated vendors included).
QStringList 所有代號(const QString& 連線字串);
// The code that sorts last as text; empty when there is no vendor.
QString 最高代號(const QString& 連線字串);

// The code proposed for a new vendor, from the codes in use: the prefix of
// the highest code (text order) is kept; among the codes with that prefix
// the one with the highest numeric tail (read as val reads it, compared as
// numbers) gives the number, plus one, zero-padded to the width of its tail:
// V0099 -> V0100, A99 -> A100, A12B -> A013, A9 and A10 -> A11. A highest
// code without a digit is proposed again as it is; no codes give "".
QString 下一代號(const QStringList& 代號);
QString 取得廠商代號流水號(const QString& 連線字串);

struct 顯示內容 {
    記錄 資料;          // every column, trimmed (特別注意 as stored), null as ""
    QString 最後交易;   // 異動日期 of the newest purchase slip, "" when none
    bool 有詢價記錄 = false;
};
// The vendor of a code (trimmed); none when it is not stored.
std::optional<顯示內容> 讀取(const QString& 連線字串, const QString& 代號);

enum class 移動 { 第一筆, 上一筆, 下一筆, 最末筆 };
struct 移動結果 {
    int 狀態 = 0;    // 0 moved (or nothing to move), 1 already at that end
    QString 代號;    // the code reached (status 0 and a code list not empty)
};
// A move over the codes (ascending). A current code that is no longer in the
// list (deleted at another workstation) moves to its neighbour in text order.
移動結果 移動代號(const QStringList& 代號, const QString& 目前代號, 移動 方向);

// The values a save writes, from what the screen holds: single-line texts
// trimmed, 特別注意 as it stands, 付款方式 cut to 20 Big5 bytes, 發票稅率 the
// number at the start of its text in its shortest form ("5", "0").
記錄 整理寫入值(const 記錄& 畫面);

// The first of 廠商簡稱, 電話1, 電話2, 傳真號碼, 統一編號 (the last four only
// when filled) that another stored vendor has in the same column; "" when
// none. Asked before a new vendor is stored.
QString 重複欄位(const QString& 連線字串, const 記錄& 資料);

// Stores a new vendor (廠商產品 empty). Throws 重複鍵 when the code is taken.
void 新增(const QString& 連線字串, const 記錄& 資料);
// Rewrites the vendor stored under 原代號. With 代號釋放 the code may change:
// 進貨資料, 付款銷帳資料, 廠商產品資料 and 廠商詢價記錄 take the new code;
// on every update 廠商發票登錄, 應付票據兌現明細, 產品調價記錄 and 財產目錄資料
// take the code and the short name. One transaction: a code another vendor
// has fails (重複鍵) and leaves every table as it was; a vendor no longer
// stored fails too. 廠商產品 stays as stored.
void 更新(const QString& 連線字串, const QString& 原代號, bool 代號釋放, const 記錄& 資料);

// May the user delete vendors: an administrator always; any other user
// unless position 10 of the basic-data detail rights is "1".
bool 可刪除(bool 管理者, const QString& 基本資料細部);
// The in-use refusal of a function: "『採購作業系統』中包含此筆相關資料, 故無法刪除資料!".
QString 使用中訊息(const QString& 功能名稱);
// Deletes a vendor with its price records, products and enquiries, unless
// 進貨資料, 付款銷帳資料, 廠商發票登錄 or 財產目錄資料 (checked in this order)
// hold it: then nothing is deleted and the function's name (in 『』) is
// returned. 應付票據兌現明細 is neither checked nor touched.
QString 刪除(const QString& 連線字串, const QString& 代號);

}  // namespace 廠商資料
