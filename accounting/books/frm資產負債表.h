#pragma once
// The balance-sheet dialog "資產負債表": a month range (January of this year
// to this month when it opens), the form (報告式 one section under the other, 帳戶式 assets left
// and liabilities with equity right), "選項" showing "縮小間距" (which counts
// while hidden). The figures are computed first; one of the four layouts
// prints them.

#include "platform/forms/報表條件對話框.h"

class frm資產負債表 : public 報表條件對話框 {
  public:
    explicit frm資產負債表(QWidget* 父 = nullptr);

    QLineEdit *txt年月 = nullptr, *txt年月1 = nullptr;
    QVector<QRadioButton*> sopt報表格式;
    QVector<QRadioButton*> sopt選擇報表;  // "資產負債表", "單月": recoloured only
    QCheckBox *chk選 = nullptr, *chk間距 = nullptr;
    QPushButton *ssc列印 = nullptr, *ssc預覽列印 = nullptr, *ssc回前畫面_列印 = nullptr;

    void 列印資產負債表(bool 預覽);

  protected:
    void 條件已載入() override;
};
