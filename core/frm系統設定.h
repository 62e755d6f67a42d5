#pragma once
// The system settings dialog: the eleven switches of table 設定. Saving
// replaces the row and, once it is stored, sets g設定1-g設定11 of the running
// session.

#include <QDialog>

#include "platform/forms/卡片欄位.h"

class QCheckBox;
class QKeyEvent;
class QLabel;
class QPushButton;
class QRadioButton;

class frm系統設定 : public QDialog {
  public:
    explicit frm系統設定(QWidget* 父視窗 = nullptr);

    QLabel* Label1;              // "銷貨、採購單號流水號變更:"
    QRadioButton* sopt設定1[2];  // 0 依日期, 1 依年月
    QCheckBox* chk設定2;
    QCheckBox* chk設定3;
    QCheckBox* chk設定4;
    QCheckBox* chk設定5;
    QCheckBox* chk設定6;
    QCheckBox* chk設定7;
    QCheckBox* chk設定8;
    QCheckBox* chk設定9;
    QCheckBox* chk設定10;
    QCheckBox* chk設定11;
    QLabel* Label2;  // "銷貨作業系統:"
    QPushButton* scmd確定;
    QPushButton* cmd離開;

    // The box of switch 2-11.
    QCheckBox* 核取方塊(int 編號) const;

  protected:
    // Esc leaves the dialog open: only 回前畫面 leaves without saving.
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void 取得系統設定();
    void 儲存();

    卡片 卡片_;
};
