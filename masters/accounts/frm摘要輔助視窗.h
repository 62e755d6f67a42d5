#pragma once
// The summary-text pick-list (caption "摘要輔助視窗"): the texts whose
// 摘要說明 begins with the key, by 摘要說明, code and text shown. Its choice
// in gPickRow: 0 代號, 1 摘要說明, 2 備註.

#include "masters/accounts/frm輔助視窗基底.h"

class frm摘要輔助視窗 : public 輔助視窗基底 {
  public:
    explicit frm摘要輔助視窗(QWidget* 父視窗 = nullptr);
};

// Shows the summary-text pick-list modally on the typed key and answers
// gPickRow, whose element 0 is empty when nothing was chosen.
QVector<QVariant> 開啟摘要輔助視窗(const QString& 鍵, QWidget* 父視窗 = nullptr);
