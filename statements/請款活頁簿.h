#pragma once
// The customer statement workbook: the statements of a run written one below
// the other into one sheet of 41-row bands (heading rows 1-7, up to 33 lines,
// the four footer rows), each from a new band at page 1 and continued on the
// next band with the heading repeated. The footer's amounts, balances and
// invoice line come from the statement-totals service.

#include <QString>

class Excel活頁簿;
class Excel工作表;
class 資料庫連線;
struct 請款明細交付;

namespace 請款活頁簿 {

// The three rows of a statement heading that name the party (customer or
// vendor): name and page, address, tax number and print date, contact,
// phone, fax and month, with the medium rule under them. Shared by the
// customer and the vendor workbook.
struct 對象表頭 {
    QString 名稱標籤;  // "客戶名稱: " or "廠商名稱: "
    QString 代號, 全銜, 通訊地址, 統一編號, 聯絡人, 電話, 傳真號碼;
    QString 年月標籤;  // "請款年月: " or "付款年月: "
    QString 年月文字;
};
void 寫入對象列(Excel工作表& 表, int 首列, const 對象表頭& v, int 頁次, const QString& 印表日期);
// 10308 -> "103年8月", 09403 -> "94年3月".
QString 年月文字(const QString& 年月);
// The digits of an amount rounded to a whole number, with thousands commas.
QString 整數文字(double 值);

// Builds the sheet from the handed rows; today's date for the heading is
// given (今日日期斜線). Throws 資料庫錯誤 when a balance or invoice look-up
// fails.
void 產生(Excel活頁簿& 簿, const 請款明細交付& x, 資料庫連線& cn, const QString& 印表日期);

}  // namespace 請款活頁簿
