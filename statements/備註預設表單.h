#pragma once
// The window of a statement's default remark (請款備註預設,
// 廠商應付明細備註預設): one multi-line box, 確定 and 取消. Modeless, one
// instance through the menu; the remark is read when the window is
// activated while the box holds no unsaved typing, and stored (without the
// blanks at its ends) in one transaction that replaces every row by the one.
// 確定 closes the window after a save; a failed one keeps the old row and
// leaves the window open with the typed remark. Esc, 取消 and the close box
// close it without saving. Every other key (F8 too) goes to the box: only
// 確定 saves. Errors under "錯誤".

#include "platform/forms/設定表單.h"

class QPlainTextEdit;
class QPushButton;

class 備註預設表單 : public 設定表單 {
  public:
    備註預設表單(const QString& 物件名稱, const QString& 標題, const QString& 表, QWidget* 父);

    QPlainTextEdit* txt備註;
    QPushButton* scmd確定;
    QPushButton* scmd取消;

  protected:
    std::optional<記錄> 讀取資料(const QString& 連線字串) override;
    void 已載入(const std::optional<記錄>&) override;
    void 組成記錄(記錄& r) override;
    void 已儲存(const 記錄&) override;
    bool event(QEvent* e) override;
    bool 預覽按鍵(QWidget* 控制項, QKeyEvent* k) override;

  private:
    bool 已啟動_ = false;
};
