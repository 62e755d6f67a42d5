#pragma once
// The window shown over the program while a long run goes on (an upgrade of
// the file, a history deletion): its text, a bar and "n / N" of the run's
// one rising figure, a busy bar until the first total is told; nothing to
// press, and neither Esc nor the close box ends it. The run reports from its
// own thread through the event loop of this one (see 啟動程序.cpp).

#include <QDialog>

class QLabel;
class QProgressBar;

class 進度視窗 : public QDialog {
  public:
    // 物件名 the window's objectName; its bar is "bar進度", its figure "lbl進度"
    // and its text "lbl訊息".
    進度視窗(const QString& 物件名, const QString& 標題, const QString& 文字, QWidget* 父 = nullptr);
    // 已完成 of 總數 (nothing shown while 總數 is 0); a figure below the one
    // shown changes nothing.
    void 顯示進度(qint64 已完成, qint64 總數);

  protected:
    void reject() override {}
    void closeEvent(QCloseEvent* e) override;

  private:
    QProgressBar* 進度_ = nullptr;
    QLabel* 筆數_ = nullptr;
    qint64 已顯示_ = -1;
};
