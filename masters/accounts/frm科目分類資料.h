#pragma once
// The account classes (caption "科目分類資料"), declared on the record-form
// kit: the card with the typed class code (digits, no proposal) and the
// description, saved as a delete of the shown row and an insert; the query
// panel by code or description; a print panel with the criteria of the
// accounts' list but no printout (no class layout exists), so its print
// buttons stay disabled.

#include "masters/accounts/frm科目主檔表單.h"

class QLineEdit;

class frm科目分類資料 : public 科目主檔表單 {
  public:
    explicit frm科目分類資料(QWidget* 父 = nullptr);

    QLineEdit* txt分類代號;
    QLineEdit* txt分類說明;

  protected:
    QString 取得下一代號() override { return {}; }
};
