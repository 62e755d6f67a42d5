#pragma once
// The right half of the account-form balance sheet (rpt負債及股東明細1, and
// rpt負債及股東明細1_小 in lower rows): the liabilities list in a frame, a
// rule, "負債總額：" with its total, the equity list in a second frame, a
// rule and "股東權益總額：" with its total. The frames grow with their lists
// and push what lies below them down. It prints figures computed before it
// runs.

#include "accounting/books/帳冊數字.h"
#include "platform/reporting/報表版面.h"

class rpt負債及股東明細1 : public 報表版面 {
  public:
    rpt負債及股東明細1(const 帳冊數字::資產負債表資料& 資料, bool 縮小);

    報表子報表 *srpt負債明細 = nullptr, *srpt股東權益明細 = nullptr;
    報表標籤 *Label73 = nullptr, *Label74 = nullptr;
    報表欄位 *txt負債總額 = nullptr, *txt股東權益總額 = nullptr;

  protected:
    void ActiveReport_ReportStart() override;
    void Detail_Format() override;

  private:
    帳冊數字::資產負債表資料 資料_;
    bool 縮小_;
    bool 已建清單_ = false;  // of the current run
};
