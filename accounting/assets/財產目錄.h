#pragma once
// The fixed-asset records of the register: the table as the register
// writes it (its renumber carries the schedule, its delete takes it), the
// next asset number, and the save that keeps the depreciation totals the
// depreciation windows' alone.
//
//   財產目錄::儲存(cn, "", 資料);                 // a new asset: nothing depreciated
//   const QString 影像 = 財產目錄::影像(cn, "A0001");  // when the asset is shown
//   財產目錄::儲存(cn, "A0001", 資料, 影像);      // a change, perhaps a new number

#include <QString>
#include <optional>

#include "platform/records/查詢定義.h"
#include "platform/records/記錄定義.h"

class 資料庫連線;

namespace 財產目錄 {

// 財產目錄資料 with the columns the user edits (the key among them); a
// renumber carries 財產目錄明細, a delete takes its rows; a change of an
// asset deleted elsewhere fails.
const 資料表定義& 定義();

// The next asset number: prefix and width kept, the numeric tail plus one,
// compared by number (after 99 and 100 comes 101); empty for an empty register.
QString 下一財產編號(const QString& 連線字串);

// Every column of one asset as the register shows it: the amounts as plain
// digits ("0" for an empty column), the texts trimmed; none when not stored.
std::optional<記錄> 讀取(const QString& 連線字串, const QString& 財產編號);
std::optional<記錄> 讀取(資料庫連線& cn, const QString& 財產編號);
// What a change or a delete hands back of the asset shown: the image of what
// 讀取 gave over the columns the register writes (記錄影像 over 定義().欄位),
// so that a depreciation run since, which writes none of them, does not make
// the screen stale. Empty when the asset is not stored.
QString 影像(const 記錄& 資料);
QString 影像(資料庫連線& cn, const QString& 財產編號);
// "此筆財產已被其他使用者異動, 請先還原再修改!"
inline const QString 異動訊息 = QStringLiteral("此筆財產已被其他使用者異動, 請先還原再修改!");

struct 儲存結果 {
    enum 種類 { 完成, 重複, 已提列, 已刪除, 對象不存在, 已異動, 欄位錯誤 };
    種類 結果 = 完成;
    QString 訊息;  // the message of a refusal
};
// Stores the record, one transaction. A record without its number, name
// or date is refused (欄位錯誤, "「財產編號」、「財產名稱」、「取得日期」欄位不可為空白!"),
// and so is a date that, padded as its box pads it, is no real day
// (欄位錯誤, "「取得日期」日期輸入錯誤!"); nothing written. The five amounts are stored as the
// plain digits of their numeric value. New (原編號 empty): 已折期數 and
// 累積折舊 0, 殘值 the cost, no 提列日期. A change writes the edited
// columns and 殘值 = cost − the stored 累積折舊, and refuses a changed date,
// months or cost once the asset has a 提列日期. A vendor or custodian code
// that neither its table holds nor the asset already names is refused
// (對象不存在, "「購買廠商」代號「V9」不存在!"), nothing written. A change
// carries 顯示影像, the asset's 影像 when it was shown: an asset deleted
// since is refused (已刪除, 原列不存在訊息), one changed since, or a change
// without an image, is refused (已異動, 異動訊息), nothing written.
儲存結果 儲存(資料庫連線& cn, const QString& 原編號, 記錄 資料, const QString& 顯示影像 = {});

// The register's list: the six conditions (number, name, acquisition dates,
// custodian code or name, vendor code or short name, residual treatment),
// the 14 columns (剩餘期數 computed, the key hidden last), by number.
namespace 查詢選項 {
enum { 財產編號, 財產名稱, 取得日期, 管理人, 購買廠商, 殘值處理 };
}
查詢定義 查詢();
// The list's filter "剩餘期數>0".
QString 剩餘期數條件();

// A party found by its exact code or name: code and name trimmed, both
// empty when none.
struct 對象 {
    QString 代號, 名稱;
};
// An active vendor whose code or short name is the text.
對象 查廠商(資料庫連線& cn, const QString& 文字);
// A staff member (resigned ones too) whose code or name is the text.
對象 查管理人(資料庫連線& cn, const QString& 文字);

// Deletes the asset and its schedule, one transaction, when it is stored as
// it was shown (顯示影像, its 影像 then); an asset gone or changed since, or
// no image, is refused with 異動訊息 and nothing is deleted.
struct 刪除結果 {
    int 筆數 = 0;
    QString 訊息;  // the refusal; empty when the delete went ahead
};
刪除結果 刪除(資料庫連線& cn, const QString& 財產編號, const QString& 顯示影像);

}  // namespace 財產目錄
