#pragma once
// The rules of the purchase slip form that are not about widgets, as what
// the form shows: the slip shown with its vendor, voucher and stamp; a paid
// slip's lock and its paid label; the delete's refusal; the tax rate read
// from the vendor at the save; the save's checks naming
// their boxes; a product proposed for a line with its price, the price
// warning, a line's amounts and the product's description. The form names
// its boxes by objectName.
//
//   const auto 列 = 進貨輸入規則::產品提案(cn, 廠商, 代號, false);  // none: not an active product

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

#include "platform/records/命名檢查.h"
#include "platform/records/單據查詢定義.h"
#include "purchases/進貨查詢.h"
#include "purchases/進貨資料.h"

class 資料庫連線;

namespace 進貨輸入規則 {

// What the display reads: the slip, its vendor (deactivated ones too), the
// voucher posted for it and its stamp; the slip's vendor code is the vendor's
// own as the vendor has it. False when the slip or its vendor is not there.
struct 進貨顯示 {
    進貨單 單;
    進貨廠商 廠商;
    QString 傳票ID, 戳記;
};
bool 讀取顯示(資料庫連線& cn, const QString& 單號, 進貨顯示* d);

// A slip with a paid amount other than 0 is locked: its number, vendor (box
// and button), receipt date and tax kind (the boxes named in 付款鎖定欄).
// The label reads "已付金額: " and the amount rounded to a whole one with
// thousands separators ("" after it when none is stored).
struct 付款狀態 {
    bool 鎖定 = false;
    QString 標籤;
};
付款狀態 付款顯示(const QString& 已付金額);
inline const QStringList 付款鎖定欄{"txt廠商代號", "txt帳款確認", "cbo稅率別", "scmd廠商代號", "txt進貨單號"};
// Why the slip on screen may not be deleted ("" it may): the user's rights
// first, then a paid slip (checked again by the service's delete).
QString 刪除拒絕(bool 管理者, const QString& 進貨作業細部, bool 付款鎖定);

// The invoice tax rate of the vendor of the code (the save stores the slip
// under it), none when the vendor is not found.
std::optional<double> 發票稅率(資料庫連線& cn, const QString& 廠商代號);

// The purchase slip on the screen as the save's checks read it: the texts
// as typed, the vendor's and the staff's names as looked up.
struct 畫面內容 {
    bool 修改 = false;
    QString 進貨單號, 廠商簡稱, 異動日期, 帳款確認;
    QString 申購人員代號, 申購人員, 採購人員代號, 採購人員;
};
// In order: an unknown staff code of each box (exclamation), a blank number
// when changing, the vendor or the date blank (critical icon), a date that
// is no real date, a receipt date that is no real date (exclamation).
QVector<命名檢查> 儲存檢查(const 畫面內容& v);

// A product put on a line: found by code or name (active ones only without
// 含停用), then by its code with deactivated ones, its price the one
// proposed for the vendor (進貨資料::建議單價).
struct 產品列 {
    QString 代號, 名稱, 單位;
    double 單價 = 0, 成本價格 = 0;
};
std::optional<產品列> 產品提案(資料庫連線& cn, const QString& 廠商代號, const QString& 代號或名稱,
                               bool 含停用);
// The warning when a typed price is above the product's cost price (a cost
// of 0 or a product not found says nothing): "單價 > 成本價：" and the cost.
QString 單價警告(資料庫連線& cn, const QString& 產品代號, double 單價);
// A line's amount: 數量 × 單價 (or × the cost price for its cost) rounded to a
// whole amount, half away from zero.
inline double 金額(double 數量, double 單價) { return 進貨資料::整數金額(數量 * 單價); }
// The product's description, trimmed ("" none); none when the product is
// not stored.
std::optional<QString> 產品說明(資料庫連線& cn, const QString& 產品代號);
// The number a copy proposes: the next of today's month (yyyMM) or, with
// daily numbering, today's date.
QString 複製提案(資料庫連線& cn, bool 依日編號, const QDate& 今天);
// The query list (進貨清單::定義) with the range of dates it opens on: from
// the first of the month sixty days before today to the end of this month.
單據查詢定義 清單定義(bool 隱藏價格);
// The code of the active vendor whose code or short name is 鍵 (trimmed;
// "" none), the vendor box's exact look-up.
QString 廠商代號(資料庫連線& cn, const QString& 鍵);
// The product pick-list's range for the vendor's products flag: "V" (as
// typed, spaces aside) lists that vendor's products ("-8"), else every
// product ("").
QString 產品視窗範圍(const QString& 廠商產品);
// The code of a master window's record: the product's (產品) or the vendor's
// found for 代號 ("" none or 代號 blank).
QString 主檔代號(資料庫連線& cn, bool 產品, const QString& 代號);

}  // namespace 進貨輸入規則
