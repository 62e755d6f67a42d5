#pragma once
// The receivables and payables ageing dialogs: a month range, a party text
// (and, for receivables, a salesperson text) matched inside code or name, the
// order, and which months print; the order (and the split by salesperson)
// chooses the layout.

#include "openitems/未結報表.h"
#include "platform/forms/報表條件對話框.h"

class QCheckBox;
class QRadioButton;

class 帳齡對話框 : public 報表條件對話框 {
  public:
    explicit 帳齡對話框(未結報表::帳別 帳, QWidget* 父 = nullptr);

    QLineEdit* txt年月_起;
    QLineEdit* txt年月_末;
    QLineEdit* txt對象;  // txt客戶代號 / txt廠商代號
    QPushButton* scmd對象;
    QLineEdit* txt業務員 = nullptr;
    QPushButton* scmd業務員 = nullptr;
    QRadioButton* sopt排序0;
    QRadioButton* sopt排序1;
    QCheckBox* chk折讓;
    QCheckBox* chk含已結;  // chk含已收 / chk含已付
    QCheckBox* chk分業務印表 = nullptr;
    QPushButton* ssc列印;
    QPushButton* ssc預覽列印;
    QPushButton* ssc回前畫面_列印;

    未結報表::帳齡條件 條件() const;
    void 列印(bool 預覽);

  private:
    未結報表::帳別 帳_;
};
