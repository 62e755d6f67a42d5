#pragma once
// The collection slip's 整批 dialog: one check box "整  批"; 確定 with it
// ticked confirms, 確定 without it, 取消 and Esc leave every line as it was.

#include "core/核心對話框.h"

class QCheckBox;

class frm整批代收 : public 核心對話框 {
  public:
    explicit frm整批代收(QWidget* 父 = nullptr);

    QCheckBox* chk整批 = nullptr;
    QPushButton* scmd確定 = nullptr;
    QPushButton* scmd取消 = nullptr;

    bool 已確認() const { return 已確認_; }

  protected:
    bool 預覽按鍵(QWidget* 控制項, QKeyEvent* k) override;

  private:
    bool 已確認_ = false;
};
