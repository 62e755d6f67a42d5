#pragma once
// The colours the record forms' panels paint their option captions with:
// the chosen query option red, the chosen print option blue, the others grey;
// the single-record label red on the button face or grey on silver.

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace 面板色彩 {

inline const QColor 紅{255, 0, 0};      // &HFF
inline const QColor 藍{0, 0, 255};      // &HFF0000
inline const QColor 灰{128, 128, 128};  // &H808080
inline const QColor 銀{192, 192, 192};  // &HC0C0C0

inline void 設定文字色(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::ButtonText, c);
    p.setColor(QPalette::Text, c);
    w->setPalette(p);
}

inline void 設定底色(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
}

inline QColor 文字色(const QWidget* w) { return w->palette().color(QPalette::WindowText); }

}  // namespace 面板色彩
