#pragma once
// The login form. Two layouts exist, frm登入畫面1 for screens at least 1024
// pixels wide and frm登入畫面 for narrower ones; this class holds their shared
// controls and logic, the layouts only give the size.

#include <QLabel>
#include <QWidget>
#include <functional>

#include "core/登入圖片.h"

class QComboBox;
class QLineEdit;

// A transparent label that reports the mouse moving over it.
class 登入熱區 : public QLabel {
  public:
    using QLabel::QLabel;
    std::function<void()> 滑鼠移過;

  protected:
    void enterEvent(QEnterEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
};

// A picture that runs an action when clicked.
class 登入圖片鈕 : public QLabel {
  public:
    using QLabel::QLabel;
    std::function<void()> 按下;

  protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

  private:
    bool 按下中_ = false;
};

class 登入畫面 : public QWidget {
  public:
    ~登入畫面() override;

    QLabel* pic登入畫面;
    QLabel* Label4;
    QComboBox* cbo名稱;
    QLabel* Label3;
    QLineEdit* txt密碼;
    登入熱區* Label1;
    登入圖片鈕* Picture1;
    登入熱區* Label2;
    登入圖片鈕* Picture2;
    QLabel* lblVER;
    QLabel* lbl系統人數;

    // The repair that the login runs on the database's general error.
    int 修復資料庫();

    // Confirm presses since the form was loaded.
    int 嘗試次數() const { return 嘗試次數_; }

    // What opens the main menu after a successful login: it creates the main
    // menu of the screen's layout, shows it and returns it. Set once by the
    // start-up.
    using 主選單開啟器 = std::function<QWidget*()>;
    static void 設定主選單開啟器(主選單開啟器 f);

    // What ends the program: the exit picture, the third refusal, or the form
    // closed from outside. Quits the event loop unless replaced.
    std::function<void()> 結束程式;

  protected:
    登入畫面(const QString& 名稱, double 比例, QSize 大小);
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void 確認();
    int 檢查();
    void 依答覆處理(int 答覆);
    void 取得登入名單();
    void 結束();

    登入圖片::版面 版面_;
    int 嘗試次數_ = 0;
    bool 已啟動_ = false;
    bool 已結束_ = false;
};
