#pragma once
// The batch cashing of due cheques: one due date, one run over both
// registers; the dialog is disabled while the run holds the file and closes
// after a finished run with its counts.

#include "core/核心對話框.h"

class QLineEdit;

class frm票據兌現作業 : public 核心對話框 {
  public:
    explicit frm票據兌現作業(QWidget* 父 = nullptr);

    QLineEdit* txt到期日;
    QPushButton* scmd確定;
    QPushButton* scmd取消;

    void 確定();

  protected:
    void 首次啟動() override;
};
