#pragma once
// The birthday list's dialog (caption "壽星明細表"): a month-day range MMDD,
// this month's first and last day when it opens; 列印 and 預覽列印 check both
// boxes ("「出生月日」日期輸入錯誤!", the focus on the box) and print the
// employees in service born within it (rpt壽星明細表), "查無任何資料!" when
// there are none. The dialog stays open for further lists.

#include "platform/forms/報表條件對話框.h"

class frm壽星明細表 : public 報表條件對話框 {
  public:
    explicit frm壽星明細表(QWidget* 父 = nullptr);

    QLineEdit *txt出生月日_起, *txt出生月日_末;
    QPushButton *ssc列印, *ssc預覽列印, *ssc回前畫面_列印;

    void 印表(bool 預覽);

  protected:
    void 條件已載入() override;
};
