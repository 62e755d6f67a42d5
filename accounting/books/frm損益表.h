#pragma once
// The profit and loss dialog "損益表": a month range (this month when it
// opens); "選項" shows "縮小間距" and "退回及折讓要負數顯示", which count
// even while hidden. The figures are computed first; the statement prints
// them on rpt損益表 or its reduced-spacing twin rpt損益表1.

#include "platform/forms/報表條件對話框.h"

class frm損益表 : public 報表條件對話框 {
  public:
    explicit frm損益表(QWidget* 父 = nullptr);

    QLineEdit *txt年月 = nullptr, *txt年月1 = nullptr;
    QCheckBox *chk選 = nullptr, *chk間距 = nullptr, *chk折讓 = nullptr;
    QPushButton *ssc列印 = nullptr, *ssc預覽列印 = nullptr, *ssc回前畫面_列印 = nullptr;

    void 列印損益表(bool 預覽);
};
