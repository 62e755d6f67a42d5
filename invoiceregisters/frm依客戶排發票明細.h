#pragma once
// The invoice detail lists: frm依客戶排發票明細 is the daily list (caption
// "發票日報明細", creation dates yyy-MM-dd, this month when it opens) and
// frm依單號排發票明細 the monthly one ("發票月報明細", invoice periods, both
// the current period). Both: an invoice-number range (the end ten "z"), a
// customer range, the order (發票號碼 or 客戶), 作廢要列印, 列印備註 and
// 列印品名, which choose among the four layouts.

#include "invoiceregisters/frm發票清單對話框.h"

class frm依客戶排發票明細 : public 發票清單對話框 {
  public:
    explicit frm依客戶排發票明細(QWidget* 父 = nullptr) : frm依客戶排發票明細(false, 父) {}

    QLineEdit *txt日期_起, *txt日期_末;
    QLineEdit *txt發票號碼_起, *txt發票號碼_末;
    代號範圍 txt客戶代號;
    QVector<QRadioButton*> sopt排序;
    QCheckBox *chk作廢要列印, *chk印備註, *chk印品名;
    QPushButton *ssc列印, *ssc預覽列印, *ssc回前畫面_列印;

    void 列印明細(bool 預覽);

  protected:
    frm依客戶排發票明細(bool 月報, QWidget* 父);
    void 條件已載入() override;

  private:
    bool 月報_;
};

class frm依單號排發票明細 : public frm依客戶排發票明細 {
  public:
    explicit frm依單號排發票明細(QWidget* 父 = nullptr) : frm依客戶排發票明細(true, 父) {}
};
