#pragma once
// The leave copy's date dialog (caption "複製請假"): today offered, Enter in
// the box copies; a confirmed date comes back in g傳回日期 with g複製確定.

#include "core/核心對話框.h"

class QLabel;
class QLineEdit;
class QPushButton;

class frm複製請假 : public 核心對話框 {
  public:
    explicit frm複製請假(QWidget* 父視窗 = nullptr);

    // scmd複製: false (the dialog stays) for an empty or bad date.
    bool 複製();

    QLabel* lbl日期;
    QLineEdit* txt日期;
    QPushButton* scmd複製;
    QPushButton* scmd取消;

  protected:
    void 首次啟動() override;
    bool 預覽按鍵(QWidget* 控制項, QKeyEvent* k) override;
};
