#pragma once
// Quotations as a printable workbook laid out like the printed quotation:
// one sheet, columns A to I, pages of 38 rows, each with an eight-row head
// (company, address line, title, number with the promotion text, date,
// customer, contact, phone, fax, salesperson, e-mail, column headings), at
// most 13 lines, and a foot right below the last line (the remark block, the
// totals or "接　下　頁", the two signature labels). Every quotation starts a
// page with its own head; its last page's foot shows its own totals. With
// 印備註 (g列印選項 1) column F holds the quantity followed by the unit and
// I the line remark; otherwise F the quantity, G the unit, H the price and I
// the amount. Codes and texts are text cells; quantities, prices, amounts and
// totals number cells shown as the program shows them (an empty one stays
// empty). The workbook is written to a temporary file beside the target and
// renamed over it only when complete.

#include <QString>

class 資料集;

struct 報價單活頁簿設定 {
    QString 公司名稱, 公司地址, 公司電話, 公司傳真;
    QString 促銷資訊;
    bool 印備註 = false;
};

inline constexpr int 報價單頁區塊列數 = 38;
inline constexpr int 報價單每頁明細 = 13;

// 列: the rows of 報價單查詢 (by name), by quotation number and row. False
// with the reason when the workbook could not be written.
bool 寫入報價單活頁簿(const 資料集& 列, const 報價單活頁簿設定& 設定, const QString& 路徑,
                      QString* 錯誤 = nullptr);
