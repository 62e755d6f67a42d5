#pragma once
// The invoice print settings: top and left margins in twips (digits, at most
// eight) and the layout family, kept in 發票設定's one row.

#include "core/核心對話框.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

class frm發票列印作業_邊界設定 : public 核心對話框 {
  public:
    explicit frm發票列印作業_邊界設定(QWidget* 父 = nullptr);
    QLineEdit* txt上邊界;
    QLineEdit* txt左邊界;
    QRadioButton* opt作業系統[2];
    QPushButton* scmd確定;
    QPushButton* scmd取消;

  protected:
    void 首次啟動() override;

  private:
    void 儲存();
};
