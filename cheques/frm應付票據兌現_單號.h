#pragma once
// The number and date of the slip on a cashing form, changed in a small
// dialog and written back into the form on 確定 (a bad date keeps the dialog
// open). In 修改 the number box is read-only until "確定修改單號?" is
// answered, which also allows the form's own renumbering. One design, named
// after its form (frm應付票據兌現_單號, frm應收票據兌現_單號).

#include "core/核心對話框.h"

class QLineEdit;
class 票據兌現表單;

class 兌現單號對話框 : public 核心對話框 {
  public:
    兌現單號對話框(const QString& 名稱, 票據兌現表單& 表單, QWidget* 父 = nullptr);

    QLineEdit* txt兌現單號;
    QLineEdit* txt日期;
    QPushButton* scmd確定;
    QPushButton* scmd取消;

    void 確定();

  private:
    票據兌現表單& 表單_;
};
