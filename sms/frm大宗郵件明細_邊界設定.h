#pragma once
// The envelope and label margins and the label printer kind (table 邊界設定,
// one row): six digit boxes of at most 8 characters, an empty one shown with
// its default (labels "0", envelope tops "400", envelope lefts "300"), and
// the kind as three options ("1" one label a sheet, "2" four a sheet, "3" A4).
// 確定 replaces the row in one transaction and closes; a failed save keeps
// the dialog open.

#include <QVector>

#include "core/核心對話框.h"
#include "platform/forms/卡片欄位.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

class frm大宗郵件明細_邊界設定 : public 核心對話框 {
  public:
    explicit frm大宗郵件明細_邊界設定(QWidget* 父 = nullptr);

    QVector<QRadioButton*> opt印表機;
    QLineEdit *txt標籤上邊界, *txt標籤左邊界, *txt直式信封上邊界, *txt直式信封左邊界,
        *txt橫式信封上邊界, *txt橫式信封左邊界;
    QPushButton *scmd確定, *scmd取消;

    bool 取得資料();
    bool 儲存資料();

  protected:
    void 首次啟動() override;

  private:
    卡片 卡片_;
};
