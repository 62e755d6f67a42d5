#pragma once
// The monthly billing and payment totals dialogs: a month range and a party
// range, printed, previewed or exported to a workbook. The billing side
// chooses between two layouts; only "表 1 " has the workbook.

#include "openitems/未結報表.h"
#include "platform/forms/報表條件對話框.h"

class 報表選擇框;

class 每月總表對話框 : public 報表條件對話框 {
  public:
    explicit 每月總表對話框(未結報表::帳別 帳, QWidget* 父 = nullptr);

    QLineEdit* txt年月_起;  // txt請款年月_起 / txt付款年月_起
    QLineEdit* txt年月_末;
    代號範圍 對象;
    報表選擇框* 選擇 = nullptr;  // billing only: "表 1 ", "表 2 "
    QPushButton* ssc列印;
    QPushButton* ssc預覽列印;
    QPushButton* ssc轉Excel檔;
    QPushButton* ssc回前畫面_列印;

    未結報表::每月條件 條件() const;
    // 匯出: the workbook window instead of a layout.
    void 列印(bool 預覽, bool 匯出);

  private:
    未結報表::帳別 帳_;
};
