#pragma once
// The chart of accounts list: one line per account in code order, under a
// heading repeated on every page (company, title, print date, page number and
// the column headings), the side marked "借" in the left or "貸" in the right
// half of its column, and the number of accounts at the end. It runs its own
// query from the four criteria it is given.

#include "masters/accounts/rpt清單報表基底.h"
#include "masters/accounts/會計科目資料.h"

class rpt會計科目資料表 : public rpt清單報表基底 {
  public:
    explicit rpt會計科目資料表(const 會計科目資料::列印條件& 條件);

    報表欄位* txt會計科目;
    報表欄位* txt科目名稱;
    報表欄位* txt分類代號;
    報表欄位* txt科目分類;
    報表欄位* fld借貸;
    報表欄位* txt借貸;

  protected:
    void ActiveReport_Initialize() override;
    void Detail_Format() override;

  private:
    會計科目資料::列印條件 條件_;
};
