#pragma once
// The default remark form (caption "備註預設值"): edits the one text that a
// new quotation starts with, the 備註 of the one row of 備註預設值. F8 or the
// toolbar's 儲存 stores it; Esc or 離開 closes the form at once, without a
// question and without saving. The main menu opens it modeless.

#include <QMainWindow>

class QAction;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QStatusBar;
class QToolBar;

class frm備註預設值 : public QMainWindow {
  public:
    explicit frm備註預設值(QWidget* 父視窗 = nullptr);

    // Shows the stored text.
    void 取得備註預設值();
    // Stores the text; true when it was stored.
    bool 儲存備註預設值();

    QToolBar* Toolbar1;
    QAction* 離開鈕;  // key "exit"
    QAction* 儲存鈕;  // key "save"
    QFrame* pic基本資料;
    QLabel* Label1;
    QPlainTextEdit* txt備註;
    QStatusBar* StatusBar1;

  protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* 物件, QEvent* e) override;

  private:
    bool 首次啟動_ = true;
};
