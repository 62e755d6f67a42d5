#pragma once
// Delivery notes as a printable workbook: one sheet, columns A to I, pages
// of 41 rows, each with an eight-row heading, at most eight lines and a
// four-row footer (remark box, signature box, totals, item count, payment
// terms and the footnote). Every slip starts a page with its own heading;
// a page its slip goes on from shows "續", "下", "頁" in place of the totals.
// Codes, names and remarks are text cells; quantities, prices, amounts and
// totals number cells shown as the program shows them (an empty one stays
// empty). A4 with 1 cm margins. The workbook is written to a temporary file
// beside the target and renamed over it only when complete.

#include <QString>

class 資料集;

struct 送貨單活頁簿設定 {
    QString 公司名稱, 公司地址, 公司電話, 公司傳真;
    bool 不印金額 = false;  // g列印金額: prices, amounts and totals left empty
    bool 不印項次 = false;  // setting 設定2 "1": no item count and payment terms
    QString 附註;           // the footnote of the first copy
};

// 列: the rows of 送貨明細表 (by name), by slip number and row. False with
// the reason when the workbook could not be written.
bool 寫入送貨單活頁簿(const 資料集& 列, const 送貨單活頁簿設定& 設定, const QString& 路徑,
                      QString* 錯誤 = nullptr);
