#pragma once
// The invoice print settings: top and left margins in twips (digits, at most
// eight) and the layout family, kept in 發票設定's one row. A read that failed
// leaves nothing to store: 確定 is then refused, the dialog closing, so the
// boxes' defaults never replace the stored row. Esc leaves as 取消 does.

#include "core/核心對話框.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

class frm發票列印作業_邊界設定 : public 核心對話框 {
  public:
    explicit frm發票列印作業_邊界設定(QWidget* 父 = nullptr);
    QLineEdit* txt上;
    QLineEdit* txt左;
    QRadioButton* opt作業系統[2];
    QPushButton* scmd確定;
    QPushButton* scmd取消;

    // Loads the stored row into the dialog ("取得資料錯誤" on a failure).
    bool 取得資料();
    // Replaces the stored row with the dialog's values ("儲存資料錯誤" on a
    // failure); refused after a failed read.
    bool 儲存資料();

  protected:
    void 首次啟動() override;
    bool 預覽按鍵(QWidget* 控制項, QKeyEvent* k) override;

  private:
    void 確定();

    bool 已讀取_ = false;
};
