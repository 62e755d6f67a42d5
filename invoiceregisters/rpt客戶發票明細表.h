#pragma once
// The printed invoice registers: rpt客戶發票明細表 over the customers'
// register and rpt廠商發票明細表 over the vendors'. One invoice per line
// under a heading block repeated on every page (company, title, the date
// range, page and print date, the underlined column headings); an allowance
// note is marked "Ｖ" and its amounts come negated in its rows, so the sums
// at the end subtract it; the count counts every row.
//
// The rows are handed in as a print array with the columns 發票號碼, 折讓
// ("Ｖ" or empty), 發票日期, 簡稱, 金額, 發票稅額, 發票總額, 說明.

#include "platform/reporting/報表版面.h"

class rpt客戶發票明細表 : public 報表版面 {
  public:
    rpt客戶發票明細表() : rpt客戶發票明細表(true) {}

    報表欄位* txt公司名稱;
    報表欄位* txt頁次;
    報表欄位* txt日期1;
    報表欄位* txt日期2;
    報表欄位* txt印表日期;
    報表欄位* txt金額1;
    報表欄位* txt發票稅額1;
    報表欄位* txt發票總額1;
    報表欄位* txt筆數;

    // The columns of the print array, in order.
    static const QStringList& 欄名();

  protected:
    explicit rpt客戶發票明細表(bool 客戶);
    void ActiveReport_ReportStart() override;
    void GroupHeader1_Format() override;
    void Detail_Format() override;
    void GroupFooter1_Format() override;

  private:
    int m頁次 = 0;
    int m筆數 = 0;
};

class rpt廠商發票明細表 : public rpt客戶發票明細表 {
  public:
    rpt廠商發票明細表() : rpt客戶發票明細表(false) {}
};
