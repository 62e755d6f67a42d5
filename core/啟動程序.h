#pragma once
// The start-up: fills the session values that exist before anybody logs in,
// refuses a second copy on this computer, makes sure the database file exists
// (a new one is created with its start rows) and shows the login form of the
// screen's layout.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class QLockFile;
class 登入畫面;

class 啟動程序 {
  public:
    struct 選項 {
        // Where the running-copy lock lives; empty = 預設執行鎖路徑().
        QString 執行鎖資料夾;
        // The screen width in pixels; empty = the primary screen's.
        std::function<int()> 螢幕寬度;
    };

    enum class 結果 {
        已顯示登入畫面,  // the program goes on in the event loop
        已有執行中程式,  // another copy runs here: end at once, silently
        無法啟動,        // the reason has been shown
    };

    explicit 啟動程序(選項 設定 = {});
    ~啟動程序();
    啟動程序(const 啟動程序&) = delete;
    啟動程序& operator=(const 啟動程序&) = delete;

    // Runs the start-up on the program folder (the folder of the executable).
    結果 Main(const QString& 程式資料夾);

    // The login form shown by Main (nullptr before, or once it has closed).
    登入畫面* 登入表單() const;

    // The login layout for a screen width: true for frm登入畫面1 (>= 1024).
    static bool 使用寬版面(int 螢幕寬度);
    // The running-copy lock of this account on this computer: in the home
    // folder the system records for the account (a private folder under
    // /tmp when there is none), whatever the environment holds, so that
    // every start of the account meets the same lock.
    static QString 預設執行鎖路徑();
    // The grid colour of red, green and blue as the session keeps it.
    static QString 顏色文字(int 紅, int 綠, int 藍);

  private:
    選項 選項_;
    std::unique_ptr<QLockFile> 執行鎖_;
    QPointer<QWidget> 登入_;
};
