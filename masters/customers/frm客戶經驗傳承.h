#pragma once
// The experience-notes dialog (caption "經驗傳承"): the customer screen's
// notes with its three invoice flags. "不開發票" clears the two others;
// "月結發票" or "隨貨附發票" clears "不開發票". 確定 writes the notes (as
// typed) and the flags back into the screen, and with "不開發票" also sets
// the screen's tax kind to "零稅" and rate to "0"; the screen's save stores
// them. 取消 and the close box change nothing. Enter breaks the line in the
// notes; Esc does nothing.

#include "core/核心對話框.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The customer screen's controls the dialog reads and writes.
struct 經驗傳承欄位 {
    QPlainTextEdit* 經驗傳承;
    QCheckBox* 不開發票;
    QCheckBox* 月結發票;
    QCheckBox* 隨貨附發票;
    QComboBox* 稅率別;
    QLineEdit* 發票稅率;
};

class frm客戶經驗傳承 : public 核心對話框 {
  public:
    explicit frm客戶經驗傳承(const 經驗傳承欄位& 畫面, QWidget* 父視窗 = nullptr);

    QPlainTextEdit* txt經驗傳承;
    QCheckBox* chk不開發票;
    QCheckBox* chk月結發票;
    QCheckBox* chk隨貨附發票;
    QPushButton* scmd確定;
    QPushButton* scmd取消;

  protected:
    bool 預覽按鍵(QWidget* 控制項, QKeyEvent* k) override;

  private:
    經驗傳承欄位 畫面_;
};

// The invoice flags' rule on three check boxes: ticking 不開發票 clears the two
// others (then 不開發票勾選 runs), ticking either of them clears 不開發票.
void 連結發票旗標(QCheckBox* 不開發票, QCheckBox* 月結發票, QCheckBox* 隨貨附發票,
                  const std::function<void()>& 不開發票勾選 = {});
