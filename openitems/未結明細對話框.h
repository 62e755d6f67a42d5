#pragma once
// The open receivables and open payables dialogs: a month or a date range
// chosen by an option, a slip number range, a party range with its list, and
// whether settled slips (and, for receivables, the slips' lines) print.

#include "openitems/未結報表.h"
#include "platform/forms/報表條件對話框.h"

class QCheckBox;
class QRadioButton;

class 未結明細對話框 : public 報表條件對話框 {
  public:
    explicit 未結明細對話框(未結報表::帳別 帳, QWidget* 父 = nullptr);

    QRadioButton* sopt日期0;  // "sopt日期(0)": by billing (payment) month
    QRadioButton* sopt日期1;  // "sopt日期(1)": by slip date
    QLineEdit* txt年月_起;
    QLineEdit* txt年月_末;
    QLineEdit* txt日期_起;
    QLineEdit* txt日期_末;
    QLineEdit* txt單號_起;  // txt銷貨單號_起 / txt進貨單號_起
    QLineEdit* txt單號_末;
    代號範圍 對象;          // txt客戶代號(i) / txt廠商代號(i) with their labels
    QCheckBox* chk列印明細 = nullptr;  // receivables only
    QCheckBox* chk列印;
    QPushButton* ssc列印;
    QPushButton* ssc預覽列印;
    QPushButton* ssc回前畫面_列印;

    // The criteria as the boxes give them now.
    未結報表::明細條件 條件() const;
    // Validates, then prints or previews the list.
    void 列印(bool 預覽);

  private:
    未結報表::帳別 帳_;
};
