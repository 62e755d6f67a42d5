#pragma once
// The customer table 客戶資料, declared for the record kit (its 32 columns,
// the rename cascade of a change, the in-use checks and the rows deleted with
// a customer), and the customer's own record procedures: one customer with
// its last delivery, open receivables, uncashed cheques and satellite
// markers, the code list (only the user's own customers when his rights say
// so), the values a save writes, the duplicate warning of a new customer, the
// copy, the delete right and the salesperson look-up. The save and delete
// themselves are the kit's (記錄程序): one transaction each, a code another
// customer has failing as 重複鍵 with every table left as it was. No widgets.

#include <QString>
#include <QStringList>
#include <optional>

#include "platform/records/記錄定義.h"

namespace 客戶資料 {

// The 32 columns of 客戶資料 in table (and save) order.
const QStringList& 欄位();

// The table as the kit writes it: every column but 客戶產品 (null in a new
// customer, kept by a change and a copy; the price window keeps it),
// 經驗傳承 stored as typed. A rename carries the code into 銷貨資料,
// 報價作業, 客戶產品成本價, 發票列印作業, 收款銷帳資料, 客戶明細, 客戶銀行,
// 客戶發票明細 and 客戶產品資料; every change carries the code and short name
// into 客戶發票登錄, 票據代收明細 and 應收票據兌現明細; a customer deleted
// meanwhile fails the change. The delete is refused while 報價作業, 銷貨資料,
// 收款銷帳資料, 發票列印作業 or 客戶發票登錄 (in this order) hold the code,
// and takes 客戶明細, 客戶銀行, 客戶發票明細, 客戶產品資料 and 客戶產品成本價
// with it.
const 資料表定義& 資料表();

struct 顯示內容 {
    記錄 資料;         // every column, trimmed (經驗傳承 as stored), null as ""
    QString 最後交貨;  // 異動日期 of the newest sales slip, "" when none
    QString 未收金額;  // plain decimal text, "0" when none
    QString 未兌金額;  // the same
    bool 有明細 = false, 有銀行 = false, 有發票明細 = false;
};
// The customer of a code (trimmed), whatever the restriction; none when it is
// not stored.
std::optional<顯示內容> 讀取(const QString& 連線字串, const QString& 代號);

// True when position 12 of the basic-data detail rights is "1": the user sees
// only the customers of his own salesperson.
bool 限本人(const QString& 基本資料細部);
// The codes in ascending text order: all, or (限本人) those whose 業務員代號
// is the user's salesperson code.
QStringList 所有代號(const QString& 連線字串, bool 限本人, const QString& 業務員代號);

// The values a save writes, from what the screen holds: single-line texts
// trimmed, 經驗傳承 as it stands, 收款方式 and 等級 cut to 20 Big5 bytes,
// 發票稅率 the number at the start of its text (0 when none), a salesperson
// code without a name dropped.
記錄 整理寫入值(const 記錄& 畫面);

// The first of 客戶簡稱, 電話1, 電話2, 傳真號碼, 統一編號 (the last four only
// when filled) that a stored customer has in the same column; "" when none.
QString 重複欄位(const QString& 連線字串, const 記錄& 資料);

// Stores a copy: 資料 as the screen holds it, under the new code and date,
// active (停用日期 null) and without 客戶產品. The code is trimmed and upper-
// cased; an empty or over-long code is refused before anything is written
// (std::invalid_argument). Throws 資料庫錯誤 (重複鍵 for a code in use).
QString 複製(const QString& 連線字串, const 記錄& 資料, const QString& 新代號,
             const QString& 新日期);
// The code a copy is stored under ("" when it cannot be: empty or longer
// than 10 characters).
QString 複製代號(const QString& 輸入);

// May the user delete customers: an administrator always; any other user
// unless the rights string is longer than 8 characters with "1" at position 9.
bool 可刪除(bool 管理者, const QString& 基本資料細部);

struct 業務員 {
    QString 代號;
    QString 名稱;
};
// The salesperson whose code or name equals the text exactly (any, also one
// who has left; only the user's own under the restriction); none when no row.
std::optional<業務員> 依業務代號取得業務資料(const QString& 連線字串, const QString& 文字,
                                             bool 限本人, const QString& 本人代號);
// The name of a salesperson code in 業務資料, "" when there is no row.
QString 業務員名稱(const QString& 連線字串, const QString& 代號);

}  // namespace 客戶資料
