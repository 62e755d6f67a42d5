#pragma once
// The purchase-sales analysis as a printable workbook: page blocks of 41
// rows (five heading rows, 35 lines, one row kept for the totals), the
// totals line after the last line, A4 with 1 cm margins. Texts are written
// as texts, quantities, prices and amounts as numbers (an empty one as 0).
// The file is written to a temporary file beside the target and renamed over
// it only when complete, so a failed export leaves an old workbook as it was.

#include <QString>

class 資料集;

struct 進銷分析抬頭 {
    QString 公司名稱;
    QString 日期起;  // the period as handed to the analysis ("9999999" for an open end)
    QString 日期末;
    QString 產品代號;
    QString 產品名稱;
};

// 列 holds the analysis rows: 單別, 日期, 單號, 客戶廠商, 進貨數量, 銷貨數量,
// 單位, 單價, 金額 (by name). False with the reason when the workbook could
// not be written.
bool 寫入進銷分析活頁簿(const 資料集& 列, const 進銷分析抬頭& 抬頭, const QString& 路徑,
                        QString* 錯誤 = nullptr);
