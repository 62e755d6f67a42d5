#pragma once
// The special-notes dialog (caption "特別注意"): edits the notes of the
// vendor on the vendor screen. It starts from the text of the screen's
// hidden box and, on 確定, writes its text back there (the screen's save
// stores it); 取消 and the close box leave the screen's notes as they were.
// Enter breaks the line in the notes.

#include "core/核心對話框.h"

class QPlainTextEdit;
class QPushButton;

class frm廠商特別注意 : public 核心對話框 {
  public:
    // 廠商特別注意: the vendor screen's hidden notes box.
    explicit frm廠商特別注意(QPlainTextEdit* 廠商特別注意, QWidget* 父視窗 = nullptr);

    QPlainTextEdit* txt特別注意;
    QPushButton* scmd確定;
    QPushButton* scmd取消;

  protected:
    bool 預覽按鍵(QWidget* 控制項, QKeyEvent* k) override;

  private:
    QPlainTextEdit* 畫面欄位_;
};
