#pragma once
// The contact and fax dialog (caption "傳真號碼") of the sales slip: the
// caller hands the fax number in g列印參數5 and the contact person in
// g列印參數6; confirming (scmd確定, or Enter in txt聯絡人) returns both
// trimmed and sets gPickConfirmed; scmd取消 and the close box return nothing.
// Enter in the fax box moves on. Each box takes 20 Big5 bytes, the width of
// the contact columns the slip copies them into.

#include "core/核心對話框.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class frm傳真號碼 : public 核心對話框 {
  public:
    explicit frm傳真號碼(QWidget* 父視窗 = nullptr);

    void 確定();

    QFrame* Frame1;
    QLabel* Label1;  // "傳真號碼:"
    QLabel* Label2;  // "聯  絡  人:"
    QLineEdit* txt傳真號碼;
    QLineEdit* txt聯絡人;
    QPushButton* scmd確定;
    QPushButton* scmd取消;

  protected:
    bool 預覽按鍵(QWidget* 控制項, QKeyEvent* k) override;
};
