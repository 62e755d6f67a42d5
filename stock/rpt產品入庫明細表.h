#pragma once
// The stock-in list: the stock-out list's layout over the stock-in slips.

#include "stock/rpt產品出庫明細表.h"

class rpt產品入庫明細表 : public 調整明細表版面 {
  public:
    rpt產品入庫明細表(QString 連線字串, 庫存報表::語法 語法, 庫存報表::列印參數 參數,
                      QString 公司名稱)
        : 調整明細表版面(庫存調整::種類::入庫, std::move(連線字串), std::move(語法),
                         std::move(參數), std::move(公司名稱)) {}
};
