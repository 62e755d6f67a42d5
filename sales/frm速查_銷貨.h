#pragma once
// The slip quick find dialog (caption "速查") of the sales, quotation and
// purchase forms: asks for a slip number and a customer (or vendor) short
// name or code. The caller sets g速查 ("銷貨", "報價" or "進貨"; anything else
// counts as "銷貨") and shows it modally, by its registered name
// "frm速查_銷貨"; afterwards g傳回單號 holds the typed number and g主檔代號 the
// typed name or code, both trimmed and in upper case, both empty when the
// dialog was cancelled or closed. The caller searches when at least one of
// them is not empty; the dialog reads no table itself.

#include "core/核心對話框.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class frm速查_銷貨 : public 核心對話框 {
  public:
    explicit frm速查_銷貨(QWidget* 父視窗 = nullptr);

    void 確定();
    void 取消();
    // The customer pick-list, or the vendor one for a purchase slip.
    void 挑選代號();

    QFrame* Frame1;
    QLabel* lbl單號;
    QLineEdit* txt銷貨單號;
    QLabel* lbl代號;
    QLineEdit* txt代號;
    QPushButton* scmd代號;
    QPushButton* scmd確定;
    QPushButton* scmd取消;

  protected:
    void 首次啟動() override;
    bool 預覽按鍵(QWidget* 控制項, QKeyEvent* k) override;

  private:
    bool 進貨_ = false;
};
