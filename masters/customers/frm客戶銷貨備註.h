#pragma once
// The sales-remark dialog (caption "客戶銷貨備註"): edits the customer
// screen's hidden remark box. It starts from the screen's text and on 確定
// writes its own back, trimmed (the screen's save stores it); 取消 and the
// close box leave the screen as it was. The remark holds at most 80 Big5
// bytes, typed or pasted. Esc does nothing.

#include "core/核心對話框.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class frm客戶銷貨備註 : public 核心對話框 {
  public:
    // 銷貨備註: the customer screen's box.
    explicit frm客戶銷貨備註(QLineEdit* 銷貨備註, QWidget* 父視窗 = nullptr);

    QFrame* Frame1;
    QLabel* lbl單號;
    QLineEdit* txt銷貨備註;
    QPushButton* scmd確定;
    QPushButton* scmd取消;

  private:
    QLineEdit* 畫面欄位_;
};
