#pragma once
// The split dialog: a sales slip of more than four lines issued as several
// invoices of four lines in one transaction. In: 交接區().g傳回單號; out:
// gPickConfirmed and g主檔代號 (the last invoice issued).

#include "core/核心對話框.h"

class QLabel;
class QLineEdit;
class QPushButton;

class frm多張發票號碼 : public 核心對話框 {
  public:
    explicit frm多張發票號碼(QWidget* 父 = nullptr);

    QLabel* lbl代號[4];
    QPushButton* scmd確定;
    QPushButton* scmd取消;
    QLineEdit* txt發票號碼;  // the first invoice of the last run

  private:
    void 開立();
};
