#pragma once
// The unit-price help window (caption "說明"): the fixed rule by which the
// sales slip looks up a line's unit price. Shown modally; nothing is handed
// in or out.

#include "core/核心對話框.h"

class QFrame;
class QLabel;
class QPushButton;

class frm說明 : public 核心對話框 {
  public:
    explicit frm說明(QWidget* 父視窗 = nullptr);

    QFrame* Frame1;
    QLabel* lbl代號[5];  // top to bottom
    QPushButton* scmd取消;
};
