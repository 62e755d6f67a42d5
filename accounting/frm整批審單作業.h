#pragma once
// The batch approval: every transfer and cash voucher dated in a range of
// months marked approved in one transaction. Modeless; it stays open after a
// run.

#include "core/核心對話框.h"

class QLineEdit;

class frm整批審單作業 : public 核心對話框 {
  public:
    explicit frm整批審單作業(QWidget* 父 = nullptr);

    QLineEdit* txt年月_起;
    QLineEdit* txt年月_末;
    QPushButton* scmd確定;
    QPushButton* scmd取消;

    void 整批審單();

  protected:
    void 首次啟動() override;
};
