#pragma once
// The annual-leave list dialog (caption "特休明細表"): the ROC year, the
// employee code range and taken / left / all, printed or previewed as
// rpt特休明細表.

#include "platform/forms/報表條件對話框.h"

class QLineEdit;
class QRadioButton;

class frm特休明細表 : public 報表條件對話框 {
  public:
    explicit frm特休明細表(QWidget* 父 = nullptr);

    QLineEdit* txt年度 = nullptr;
    QVector<QRadioButton*> sopt特休狀況;

    void 列印特休明細表(bool 預覽);

  protected:
    void 條件已載入() override;

  private:
    代號範圍 員工_;
};
