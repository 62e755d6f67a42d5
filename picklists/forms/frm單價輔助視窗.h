#pragma once
// The price history window (caption "單價輔助視窗"): the earlier sales lines
// of the product g產品代號 / g產品名稱 to the customer g客戶廠商代號, newest
// first. Read only: nothing is chosen and nothing returned (gPickRow is
// emptied when it opens).

#include "picklists/forms/挑選視窗.h"

class QLabel;
class QPushButton;

class frm單價輔助視窗 : public 挑選視窗 {
  public:
    explicit frm單價輔助視窗(QWidget* 父視窗 = nullptr);

    QLabel* Label2;
    QLabel* lbl產品;
    QPushButton* scmd離開;

  protected:
    void 首次啟動() override;
    void 按Enter() override {}
    void 按右鍵() override {}
};
