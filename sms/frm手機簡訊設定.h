#pragma once
// The SMS gateway account (table 手機簡訊設定, one row): the account and the
// password, each at most 8 characters, the password masked. 確定 replaces the
// row in one transaction and closes; a failed save keeps the dialog open with
// what was typed. The password is never shown, copied or logged.

#include "core/核心對話框.h"
#include "platform/forms/卡片欄位.h"

class QLineEdit;
class QPushButton;

class frm手機簡訊設定 : public 核心對話框 {
  public:
    explicit frm手機簡訊設定(QWidget* 父 = nullptr);

    QLineEdit *txt帳號, *txt密碼;
    QPushButton *scmd確定, *scmd取消;

    bool 取得資料();
    // Writes the row and closes; false (the dialog open) when the save failed.
    bool 儲存資料();

  protected:
    void 首次啟動() override;

  private:
    卡片 卡片_;
};
