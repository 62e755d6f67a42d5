#pragma once
// The cheque-list dialogs on the report-dialog kit. Receivable: the kind
// (到期日 first, 收款日, 票號), the dates of the current month, the deposit
// bank and the customer (looked for anywhere in the text), the cheque
// number on its own panel, the order, the cashed state and 分銀行印表,
// which hides the orders; 票號 hides and clears it and the cashed state.
// Payable: the kind (付款日, 到期日 first, 票號), dates, paying bank,
// vendor, cheque number and the cashed state. The dates are checked before
// every run, 票號 too.

#include "cheques/collection/票據清單.h"
#include "platform/forms/報表條件對話框.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frm應收票據明細 : public 報表條件對話框 {
  public:
    explicit frm應收票據明細(QWidget* 父 = nullptr);

    QVector<QRadioButton*> sopt條件設定, opt排序, opt兌現;
    QLineEdit *txt日期_起 = nullptr, *txt日期_末 = nullptr, *txt入帳銀行 = nullptr,
              *txt客戶代號 = nullptr, *txt支票號碼 = nullptr;
    QCheckBox* chk分銀行印表 = nullptr;
    QWidget *pic條件 = nullptr, *pic票號 = nullptr, *pic排序 = nullptr, *pic兌現 = nullptr;
    QPushButton *ssc列印 = nullptr, *ssc預覽列印 = nullptr;

    票據清單::應收條件 條件() const;
    void 印表(bool 預覽);

  private:
    void 選擇種類(int i);
};

class frm應付票據明細 : public 報表條件對話框 {
  public:
    explicit frm應付票據明細(QWidget* 父 = nullptr);

    QVector<QRadioButton*> sopt條件設定, opt兌現;
    QLineEdit *txt日期_起 = nullptr, *txt日期_末 = nullptr, *txt付款銀行 = nullptr,
              *txt廠商代號 = nullptr, *txt支票號碼 = nullptr;
    QWidget *pic條件 = nullptr, *pic票號 = nullptr, *pic兌現 = nullptr;
    QPushButton *ssc列印 = nullptr, *ssc預覽列印 = nullptr;

    票據清單::應付條件 條件() const;
    void 印表(bool 預覽);

  private:
    void 選擇種類(int i);
};
