#pragma once
// The batch depreciation window (caption "整批提列"): the month (this month
// at the first activation; digits, a 4-digit month padded to 5 when left),
// "確定整批提列折舊?", then one transaction over every asset with months to
// go (財產折舊::整批提列) and "整批提列折舊完畢, 共 n 筆資料已折舊!". A
// committed run sets gPickConfirmed and closes the window; an invalid month,
// a No or a failed run (rolled back) keep it open.

#include "core/核心對話框.h"

class QFrame;
class QLabel;

class frm提列折舊_整批 : public 核心對話框 {
  public:
    explicit frm提列折舊_整批(QWidget* 父視窗 = nullptr);

    QFrame* Frame1;
    QLabel* Label1;
    QLineEdit* txt年月;
    QPushButton* scmd確定;
    QPushButton* scmd取消;

    // The run: 0 committed, 1 not started (a bad month, answered No), 9
    // failed and rolled back.
    int 提列折舊();

  protected:
    void 首次啟動() override;
};
