#pragma once
// The default remark form (caption "備註預設值"): edits the one text that a
// new quotation starts with, the 備註 of the one row of 備註預設值. F8 or the
// toolbar's 儲存 stores it; Esc or 離開 closes the form at once, without a
// question and without saving. The main menu opens it modeless.

#include "platform/forms/設定表單.h"

class QLabel;
class QPlainTextEdit;

class frm備註預設值 : public 設定表單 {
  public:
    explicit frm備註預設值(QWidget* 父視窗 = nullptr);

    // Shows the stored text.
    void 取得備註預設值() { 載入(); }
    // Stores the text; true when it was stored.
    bool 儲存備註預設值() { return 儲存(); }

    QLabel* Label1;
    QPlainTextEdit* txt備註;

  protected:
    void 組成記錄(記錄& r) override;
};
