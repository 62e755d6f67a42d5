#pragma once
// The due-date range of the cashing slips' 整批 button: from 30 days back to
// today at first; 確定 hands the two trimmed texts back unchecked (an empty
// or reversed range stays as typed), 取消 and Esc hand back nothing.

#include "core/核心對話框.h"

class QLineEdit;

class frm整批兌現 : public 核心對話框 {
  public:
    explicit frm整批兌現(QWidget* 父 = nullptr);

    QLineEdit* txt日期[2] = {};
    QPushButton* scmd確定;
    QPushButton* scmd取消;

    // Confirmed with 確定; the range is in 起 and 迄 (and g列印參數5, 6).
    bool 已確認() const { return 已確認_; }
    QString 起, 迄;

  protected:
    bool 預覽按鍵(QWidget* 控制項, QKeyEvent* k) override;

  private:
    bool 已確認_ = false;
};
