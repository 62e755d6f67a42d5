#pragma once
// The vendor table 廠商資料, declared for the record kit (its columns, the
// code and short-name cascade of a change, the in-use checks and the rows
// deleted with a vendor), and the vendor's own record procedures: one vendor
// with its last purchase date and enquiry marker, the moves, the values a
// save writes, the duplicate warning before a new vendor is stored and the
// delete right. The save and delete themselves are the kit's (記錄程序):
// one transaction each, a code another vendor has failing as 重複鍵 with
// every table left as it was. No widgets.

#include <QString>
#include <QStringList>
#include <optional>

#include "platform/records/記錄定義.h"

namespace 廠商資料 {

// The 25 columns of 廠商資料 in table (and screen) order.
const QStringList& 欄位();

// The table as the kit writes it: every column but 廠商產品 (empty in a new
// vendor, kept by a change; the vendor products window keeps it), 特別注意
// stored as typed. A change carries a new code into 進貨資料, 付款銷帳資料,
// 廠商產品資料 and 廠商詢價記錄, and the code and short name, on every change,
// into 廠商發票登錄, 應付票據兌現明細, 產品調價記錄 and 財產目錄資料; a vendor
// deleted meanwhile fails the change. The delete is refused while
// 進貨資料, 付款銷帳資料, 廠商發票登錄 or 財產目錄資料 (in this order) hold
// the code, and takes 產品調價記錄, 廠商產品資料 and 廠商詢價記錄 with it;
// 應付票據兌現明細 is neither checked nor touched.
const 資料表定義& 資料表();

struct 顯示內容 {
    記錄 資料;         // every column, trimmed (特別注意 as stored), null as ""
    QString 最後交易;  // 異動日期 of the newest purchase slip, "" when none
    bool 有詢價記錄 = false;
};
// The vendor of a code (trimmed); none when it is not stored.
std::optional<顯示內容> 讀取(const QString& 連線字串, const QString& 代號);

enum class 移動 { 第一筆, 上一筆, 下一筆, 最末筆 };
struct 移動結果 {
    int 狀態 = 0;  // 0 moved (or nothing to move), 1 already at that end
    QString 代號;  // the code reached (status 0 and a code list not empty)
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

// May the user delete vendors: an administrator always; any other user
// unless position 10 of the basic-data detail rights is "1".
bool 可刪除(bool 管理者, const QString& 基本資料細部);

}  // namespace 廠商資料
