#pragma once
// The printed invoice registers: rpt客戶發票明細表 over the customers'
// register and rpt廠商發票明細表 over the vendors'. One invoice per line
// under the invoice lists' heading (發票清單版面: company, title, the date
// range, page and print date, the underlined column headings); an allowance
// note is marked "Ｖ" and its amounts come negated in its rows, so the sums
// at the end subtract it; the count counts every row.
//
// The heading states the dates of what was printed: the range g列印參數5 to
// g列印參數6, one date alone when g列印參數6 is empty (a single invoice), and
// no dates at all when both are empty (the whole register).
//
// The rows are handed in as a print array with the columns 發票號碼, 折讓
// ("Ｖ" or empty), 發票日期, 簡稱, 金額, 發票稅額, 發票總額, 說明.

#include "invoiceregisters/rpt清單欄位.h"

class rpt客戶發票明細表 : public 發票清單版面 {
  public:
    rpt客戶發票明細表() : rpt客戶發票明細表(true) {}

    報表欄位* txt日期1;
    報表欄位* txt日期2;
    報表欄位* txt金額1;
    報表欄位* txt發票稅額1;
    報表欄位* txt發票總額1;

    // The columns of the print array, in order.
    static const QStringList& 欄名();

  protected:
    explicit rpt客戶發票明細表(bool 客戶);
    void GroupHeader1_Format() override;
};

class rpt廠商發票明細表 : public rpt客戶發票明細表 {
  public:
    rpt廠商發票明細表() : rpt客戶發票明細表(false) {}
};
