/*
 * Chooses the main menu's layout by screen width, keeps one window for repeated calls and ends the
 * program, with the width source and the ending action held in function-local statics that callers
 * may replace.
 */
#include "menu/主選單.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

#include "core/工作階段.h"
#include "menu/frm主畫面.h"
#include "menu/frm主畫面1.h"
#include "menu/功能表.h"
#include "core/表單交接.h"

namespace 主選單 {

namespace {
std::function<int()>& 寬度來源() {
    static std::function<int()> f;
    return f;
}
std::function<void()>& 結束動作() {
    static std::function<void()> f;
    return f;
}
}  // namespace

int 螢幕寬度() {
    if (寬度來源()) return 寬度來源()();
    QScreen* s = QGuiApplication::primaryScreen();
    // With no primary screen the threshold itself is answered, which 使用寬版面 counts as wide.
    return s ? s->size().width() : 寬版最小寬度;
}

void 設定螢幕寬度來源(std::function<int()> 來源) { 寬度來源() = std::move(來源); }

QWidget* 建立主選單(int 寬度) {
    if (使用寬版面(寬度)) return new frm主畫面1;
    return new frm主畫面;
}

QWidget* 顯示主選單() {
    // A QPointer becomes null when its window is deleted, so a later call builds a new menu.
    static QPointer<QWidget> 主畫面;
    if (!主畫面) 主畫面 = 建立主選單(螢幕寬度());
    交接區().g目前表單 = 主畫面;
    主畫面->show();
    主畫面->raise();
    主畫面->activateWindow();
    return 主畫面;
}

void 設定結束程式動作(std::function<void()> 動作) { 結束動作() = std::move(動作); }

void 結束程式() {
    if (結束動作()) {
        結束動作()();
        return;
    }
    QCoreApplication::exit(0);
}

}  // namespace 主選單
