#pragma once
// The sender heading of the horizontal envelope (table 信封抬頭資料, one
// row): four lines of at most 100 characters, filled by hand or from the
// company record ("匯入公司資料", not saved until confirmed). 確定 replaces
// the row in one transaction and closes; a failed save keeps the dialog open.

#include <QVector>

#include "core/核心對話框.h"
#include "platform/forms/卡片欄位.h"

class QLineEdit;
class QPushButton;

class frm大宗郵件明細_信封抬頭 : public 核心對話框 {
  public:
    explicit frm大宗郵件明細_信封抬頭(QWidget* 父 = nullptr);

    QVector<QLineEdit*> txt備註;  // txt備註1 … txt備註4
    QPushButton *scmd匯入公司資料, *scmd確定, *scmd取消;

    bool 取得資料();
    bool 儲存資料();
    void 取得公司基本資料();

  protected:
    void 首次啟動() override;

  private:
    卡片 卡片_;
};
