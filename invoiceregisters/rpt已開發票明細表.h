#pragma once
// The lists of sales slips with invoice (rpt已開發票明細表, the invoice
// number first) and without (rpt未開發票明細表, wider customer and amount
// columns): one line per slip under the invoice lists' heading, the
// slip count and the signed sums at the end.

#include "invoiceregisters/rpt清單欄位.h"

class rpt已開發票明細表 : public 發票清單版面 {
  public:
    rpt已開發票明細表() : rpt已開發票明細表(true) {}

    報表欄位* txt日期_起;
    報表欄位* txt日期_末;

  protected:
    explicit rpt已開發票明細表(bool 已開);
};

class rpt未開發票明細表 : public rpt已開發票明細表 {
  public:
    rpt未開發票明細表() : rpt已開發票明細表(false) {}
};
