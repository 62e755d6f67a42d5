#pragma once
// The voucher summary texts (caption "摘要說明管理"), declared on the
// record-form kit: the card with code (proposed as the highest plus one),
// text and remark, saved as a delete of the shown row and an insert; the
// query panel by code or text (contains); the print panel printing the shown
// text, every text or a range of codes in the summary-text list.

#include "masters/accounts/frm科目主檔表單.h"

class QLineEdit;

class frm摘要基本資料 : public 科目主檔表單 {
  public:
    explicit frm摘要基本資料(QWidget* 父 = nullptr);

    QLineEdit* txt代號;
    QLineEdit* txt摘要說明;
    QLineEdit* txt備註;

  protected:
    QString 取得下一代號() override;
    void 準備列印面板() override;
};
