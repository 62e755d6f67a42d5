#pragma once
// The pay-day rule and the default payslip paper (table 發薪日期設定, one
// row): pay on a day of every month (01-28) or at month end, and the paper
// the print panel starts from. F8 saves and stays; 確定 saves and closes
// when saved; 取消 closes at once; Esc and the close box ask
// "確定發薪日期設定嗎？", and Yes saves as 確定 does. The session's three
// values change only after the commit.

#include <QVector>

#include "core/核心對話框.h"
#include "platform/forms/卡片欄位.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frm發薪日期設定 : public 核心對話框 {
  public:
    explicit frm發薪日期設定(QWidget* 父 = nullptr);

    QVector<QRadioButton*> sopt發薪方式;
    QLineEdit* txt發薪日期;
    QComboBox* cbo員工薪資表預設;
    QPushButton *scmd確定, *scmd取消;

    // 0 saved, 9 refused or failed (already said).
    int 儲存發薪日期設定();

  protected:
    void 首次啟動() override;
    bool 預覽按鍵(QWidget* 控制項, QKeyEvent* k) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    void 補零();
    void 儲存並關閉();
    卡片 卡片_;
    bool 關閉中_ = false;
};
