#pragma once
// The monthly totals workbook: one sheet of 41-row page blocks per month
// (five heading rows, at most 35 lines, the month's total on its last block).
// g視窗模式 tells the side: "每月付款總表" the payments, anything else the
// billing; its text is the window's caption and the sheet's title.

#include "platform/forms/Excel匯出視窗.h"
#include "platform/reporting/報表資料來源.h"

class Excel工作表;

class frm每月請款總表轉Excel : public Excel匯出視窗 {
  public:
    explicit frm每月請款總表轉Excel(QWidget* 父 = nullptr);

    QLabel* lbl名稱;  // "將…轉成Excel檔格式"

  protected:
    void 產生Excel報表(const QString& 路徑) override;

  private:
    bool 付款_;
    QString 標題_;
};

// Fills the sheet with the rows of 每月請款 (每月付款), in their order:
// blocks of 41 rows, 標題 on each heading's second row.
void 填寫每月總表(Excel工作表& 表, const 列印陣列& 列, bool 付款, const QString& 公司名稱,
                  const QString& 標題);

// Shows the window modally over the dialog.
void 開啟每月總表轉Excel(QWidget* 父);
