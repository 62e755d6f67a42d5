#pragma once
// The deactivation-date dialog (caption "停用"): edits the deactivation date
// of the customer, vendor or product a master form shows. The caller hands
// the date in g停用日期 and puts g停用日期 back into its box afterwards:
// 確定 returns the trimmed date (a 7-digit ROC date, or empty = active
// again); 離開 and the close box leave g停用日期 as the caller set it. The
// date button fills in today. The dialog reads and writes no table.

#include "core/核心對話框.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class frm停用 : public 核心對話框 {
  public:
    explicit frm停用(QWidget* 父視窗 = nullptr);

    // The confirm of scmd確定: false (and the dialog stays) for a bad date.
    bool 確定();

    QFrame* Frame1;
    QLabel* lbl日期;
    QLineEdit* txt停用日期;
    QToolButton* cmd日期;
    QPushButton* scmd確定;
    QPushButton* scmd取消;

  protected:
    void 首次啟動() override;
};

// The dialog on a master's deactivation box: the box's date handed over in
// g停用日期, the dialog run, and g停用日期 put back into the box.
void 編輯停用日期(QLineEdit* 停用日期, QWidget* 父);
