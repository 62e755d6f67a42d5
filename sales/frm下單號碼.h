#pragma once
// The order number dialog (caption "下單號碼"): edits the customer's order
// number and the billing flag of the slip on the form that opened it. The
// opener hands in its own two controls; the dialog copies their texts in at
// its first activation and, on 確定, writes what stands in its boxes back
// into them as typed (no trim, no check). 取消 and the close box leave the
// opener as it was. Nothing is written to the database here: the slip's save
// stores both fields.

#include <QPointer>

#include "core/核心對話框.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class frm下單號碼 : public 核心對話框 {
  public:
    frm下單號碼(QLineEdit* 下單號碼, QComboBox* 請款, QWidget* 父視窗 = nullptr);

    void 確定();

    QFrame* Frame1;
    QLabel* lbl下單號碼;
    QLineEdit* txt下單號碼;
    QLabel* lbl請款;
    QComboBox* cbo請款;
    QPushButton* scmd複製;
    QPushButton* scmd取消;

  protected:
    void 首次啟動() override;

  private:
    QPointer<QLineEdit> 來源下單號碼_;
    QPointer<QComboBox> 來源請款_;
};
