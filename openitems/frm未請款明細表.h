#pragma once
// The unbilled sales slip lines dialog: a date range and a customer range.
// Nothing in the menu opens it.

#include "openitems/未結報表.h"
#include "platform/forms/報表條件對話框.h"

class frm未請款明細表 : public 報表條件對話框 {
  public:
    explicit frm未請款明細表(QWidget* 父 = nullptr);

    QLineEdit* txt異動日期_起;
    QLineEdit* txt異動日期_末;
    代號範圍 客戶;
    QPushButton* ssc預覽列印;
    QPushButton* ssc列印;
    QPushButton* ssc回前畫面_列印;

    未結報表::未請款條件 條件() const;
    void 列印(bool 預覽);
};
