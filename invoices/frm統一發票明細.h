#pragma once
// The invoice number usage list: a period (and optionally one range's start
// number, emptied when the period changes), the period pick-list, and the
// usage statement printed or previewed from a fresh walk of the ranges.

#include "core/核心對話框.h"

class QLineEdit;
class QPushButton;
class QToolButton;

class frm統一發票明細 : public 核心對話框 {
  public:
    explicit frm統一發票明細(QWidget* 父 = nullptr);
    QLineEdit* txt發票月份;
    QLineEdit* txt發票號碼;
    QToolButton* scmd發票號碼;
    QPushButton* ssc列印;
    QPushButton* ssc預覽列印;
    QPushButton* ssc回前畫面_列印;

    // Builds the list and prints or previews it: 0 printed, 1 no range, 9 failed.
    int 輸出(bool 預覽);

  protected:
    void 首次啟動() override;
    bool 預覽按鍵(QWidget* 控制項, QKeyEvent* k) override;

  private:
    void 挑選期別();
};
