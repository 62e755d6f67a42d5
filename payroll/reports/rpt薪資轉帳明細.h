#pragma once
// The salary transfer list (title "薪資轉帳明細表"): the slips of the pay date
// g傳遞參數 and account mode g視窗模式 by code, one line each (code, name,
// account, net pay), "總　　計：" n "件" and the sum of the net pay at the end.
// Portrait; the pay date in the heading as "112 年 1 月 5 日".

#include "masters/staff/rpt名冊版面.h"

class rpt薪資轉帳明細 : public 名冊版面 {
  public:
    rpt薪資轉帳明細();

    報表標籤* lbl薪資月份;
    報表欄位* txt薪資月份;
    報表欄位* Field1;  // the sum of the net pay

    // "112 年 1 月 5 日" of 1120105, "112 年 1 月" when the day is 0.
    static QString 發薪日期文字(const QString& 日期);

  protected:
    語法 選取語法() const override;
    void ActiveReport_ReportStart() override;
    void GroupHeader1_Format() override;
};
