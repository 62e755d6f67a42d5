#pragma once
// The sales cost dialog, declared on the report-criteria dialog: sales
// dates, the product, customer and salesperson fragments (the pick-lists
// put a name in) and "依業務印表". The own-salesperson restriction starts
// the salesperson box with the user's name, offers only the user's own
// record in its pick-list and keeps every run to the user's own lines. A
// run checks that the statement finds a line, then prints or previews the
// layout of the chosen order, or shows the Excel window modally.

#include "reports/common/活頁簿匯出視窗.h"
#include "reports/common/列印按鈕對話框.h"
#include "reports/costmargin/成本毛利條件.h"

class QCheckBox;

class frm銷貨成本表 : public 列印按鈕對話框 {
  public:
    explicit frm銷貨成本表(QWidget* 父 = nullptr);

    QLineEdit* txt日期_起 = nullptr;
    QLineEdit* txt日期_末 = nullptr;
    QLineEdit* txt產品名稱 = nullptr;
    QLineEdit* txt客戶代號 = nullptr;
    QLineEdit* txt業務員代號 = nullptr;
    QCheckBox* chk業務 = nullptr;

    // The criteria of the boxes as they stand, with the user's restriction.
    銷貨成本條件 條件() const;
    void 列印銷貨成本表(bool 預覽, bool 轉Excel);

  protected:
    void 條件已載入() override;
};

// The Excel window: the workbook of the criteria given by value.
class frm銷貨成本表轉Excel : public 活頁簿匯出視窗 {
  public:
    frm銷貨成本表轉Excel(const 銷貨成本條件& 條件, const QString& 公司名稱, QWidget* 父 = nullptr);
};
