#pragma once
// The roster of the standard quotation items: code, text, unit price (as
// stored, right-aligned), unit and remark, one ruled line each, under a
// heading repeated on every page (company, "報價名冊資料表", print date, page),
// and "合　　計：" n "件" at the end. It runs its own query from
// g列印參數1 and g列印參數2: "-8" the item of code g列印參數2, "-9" every
// item, otherwise the codes from g列印參數1 to g列印參數2.

#include "platform/reporting/名冊簡表.h"

class rpt報價名冊資料表 : public 名冊簡表 {
  public:
    rpt報價名冊資料表();
};
