#pragma once
// The monthly totals workbook: one sheet of 41-row page blocks per month
// (five heading rows, at most 35 lines, the month's total on its last block).
// g視窗模式 tells the side: "每月付款總表" the payments, anything else the
// billing.

#include "platform/forms/Excel匯出視窗.h"
#include "platform/reporting/報表資料來源.h"

class Excel工作表;

class frm每月請款總表轉Excel : public Excel匯出視窗 {
  public:
    explicit frm每月請款總表轉Excel(QWidget* 父 = nullptr);

  protected:
    void 產生Excel報表(const QString& 路徑) override;

  private:
    bool 付款_;
};

// Fills the sheet with the rows of 每月請款 (每月付款): blocks of 41 rows.
void 填寫每月總表(Excel工作表& 表, const 列印陣列& 列, bool 付款, const QString& 公司名稱,
                  const QString& 月起, const QString& 月末, const QString& 印表日期);

// Shows the window modally over the dialog.
void 開啟每月總表轉Excel(QWidget* 父);
