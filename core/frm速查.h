#pragma once
// The quick find dialog (caption "速查"): asks for a voucher number so that
// a voucher form can jump to it. The caller sets g速查 ("傳票") and shows it
// modally; afterwards g傳回單號 holds the typed number, trimmed and in upper
// case, or is empty (取消, the close box, or nothing typed). Enter in the
// number box confirms at once. The dialog reads no table.

#include "core/核心對話框.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class frm速查 : public 核心對話框 {
  public:
    explicit frm速查(QWidget* 父視窗 = nullptr);

    void 確定();
    void 取消();

    QFrame* Frame1;
    QLabel* lbl代號;
    QLineEdit* txt單號;
    QPushButton* scmd確定;
    QPushButton* scmd取消;

  protected:
    void 首次啟動() override;
    bool 預覽按鍵(QWidget* 控制項, QKeyEvent* k) override;
};
