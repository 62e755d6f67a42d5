#pragma once
// The maintenance data corrections, on the caller's connection (inside its
// transaction they nest and are kept or undone with it). Each correction runs
// only where its table and columns exist:
//   - 公司基本資料: an empty 公司簡稱 becomes the first four characters of
//     公司名稱;
//   - the received and paid amounts of the slips brought in line with their
//     write-off lines (the start-up corrections, which also read the company
//     name into 公司名稱);
//   - 產品明細 rows whose product no longer exists are deleted;
//   - 發票列印作業: a null 統一編號 becomes empty, an empty one is taken from
//     the invoice's customer;
//   - 報價作業: an empty 稅率別 becomes "外稅", a null 行動電話 empty and an
//     empty one is taken from the quotation's customer;
//   - 員工資料: empty leave units (事假單位, 病假單位, 曠職單位) become "天",
//     and an employee with annual-leave days of the older single figure and no
//     員工特休 row gets one for the current ROC year.
// Throws 資料庫錯誤; the caller shows it under "檢核銷貨資料錯誤".

#include <QString>

class 資料庫連線;

namespace 維護 {

void 檢核銷貨資料(資料庫連線& cn, QString& 公司名稱);

// The orphan purge of the bill of materials, for plan checks.
QString 產品明細孤兒刪除語句();

}  // namespace 維護
