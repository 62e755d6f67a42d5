#pragma once
// The stock movement report dialog: a period and a range of products, then
// the movement layout previewed or printed.

#include "platform/forms/報表條件對話框.h"

class QLineEdit;
class QPushButton;

class frm產品異動表 : public 報表條件對話框 {
  public:
    explicit frm產品異動表(QWidget* 父 = nullptr);

    QLineEdit* txt日期_起;
    QLineEdit* txt日期_末;
    QLineEdit* txt代號_起;
    QLineEdit* txt代號_末;
    QLineEdit* txt名稱;
    QPushButton* ssc列印;
    QPushButton* ssc預覽列印;
    QPushButton* ssc回前畫面_列印;

    // Checks the dates, then prints (or previews) the movements selected.
    void 列印(bool 預覽);

  private:
    void 列印產品異動表(bool 預覽);
};
