#pragma once
// The chart of accounts list: one line per account in code order, under a
// heading repeated on every page (company, title, print date, page number and
// the column headings), the side marked "借" in the left or "貸" in the right
// half of its column, and the number of accounts at the end. It runs its own
// query from the four criteria it is given.

#include "masters/accounts/會計科目資料.h"
#include "platform/reporting/報表版面.h"

class QWidget;

class rpt會計科目資料表 : public 報表版面 {
  public:
    explicit rpt會計科目資料表(const 會計科目資料::列印條件& 條件);

    報表區段* GroupHeader1;
    報表區段* GroupFooter1;
    報表欄位* txt公司名稱;
    報表標籤* Label1;
    報表標籤* Label6;
    報表欄位* txt印表日期;
    報表標籤* Label10;
    報表欄位* txt頁次;
    報表欄位* txt會計科目;
    報表欄位* txt科目名稱;
    報表欄位* txt分類代號;
    報表欄位* txt科目分類;
    報表欄位* fld借貸;
    報表欄位* txt借貸;
    報表標籤* Label7;
    報表欄位* txt筆數;
    報表標籤* Label8;

  protected:
    void ActiveReport_Initialize() override;
    void ActiveReport_ReportStart() override;
    void GroupHeader1_Format() override;
    void Detail_Format() override;
    void GroupFooter1_Format() override;

  private:
    會計科目資料::列印條件 條件_;
    int 頁次計數_ = 0;
    double 筆數計數_ = 0;
};
