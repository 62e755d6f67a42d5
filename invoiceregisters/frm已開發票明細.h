#pragma once
// The dialogs of the sales slips with invoice (frm已開發票明細, caption
// "已開發票明細") and without (frm未開發票明細, "未開發票明細", sample slips
// left out): a sales-date range (this month when they open) and a customer
// range (the lowest and highest code); a typed code must be a stored
// customer. 列印 and 預覽列印 print rpt已開發票明細表 / rpt未開發票明細表.

#include "invoiceregisters/frm發票清單對話框.h"

class frm已開發票明細 : public 發票清單對話框 {
  public:
    explicit frm已開發票明細(QWidget* 父 = nullptr) : frm已開發票明細(true, 父) {}

    QLineEdit *txt異動日期_起, *txt異動日期_末;
    代號範圍 txt客戶代號;
    QPushButton *ssc列印, *ssc預覽列印, *ssc回前畫面_列印;

    void 列印明細表(bool 預覽);

  protected:
    frm已開發票明細(bool 已開, QWidget* 父);

  private:
    bool 已開_;
};

class frm未開發票明細 : public frm已開發票明細 {
  public:
    explicit frm未開發票明細(QWidget* 父 = nullptr) : frm已開發票明細(false, 父) {}
};
