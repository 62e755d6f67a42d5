#pragma once
// The approval dialog (caption "審單") of a stored sales slip: shows whether
// slip g單據號碼 is approved and, on 確定, stores the flag with a change-log
// row in one transaction (銷貨審單). After a successful store the opener's
// approval box (handed in) becomes "V" or empty and the dialog closes; a
// failure shows "儲存錯誤" and the dialog stays open. 取消 and the close box
// store nothing.

#include <QPointer>

#include "core/核心對話框.h"

class QCheckBox;
class QFrame;
class QLineEdit;
class QPushButton;

class frm審單 : public 核心對話框 {
  public:
    explicit frm審單(QLineEdit* 審單欄, QWidget* 父視窗 = nullptr);

    // The stored flag into chk審單 ("顯示資料錯誤" on failure).
    void 顯示資料();
    // 0 stored, 9 failed (after the message).
    int 儲存審單();

    QFrame* Frame1;
    QCheckBox* chk審單;
    QPushButton* scmd確定;
    QPushButton* scmd取消;

  protected:
    void 首次啟動() override;

  private:
    QPointer<QLineEdit> 審單欄_;
};
