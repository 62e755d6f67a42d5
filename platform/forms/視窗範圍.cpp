#include "platform/forms/視窗範圍.h"

#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace {

std::function<QRect()>& 替代範圍() {
    static std::function<QRect()> f;
    return f;
}

// The frame around the client area: the real one once the window is shown
// (or when it has none), else room for a title bar and thin borders.
QMargins 框架(const QWidget* 視窗) {
    const QRect 外 = 視窗->frameGeometry();
    const QRect 內 = 視窗->geometry();
    if (外 != 內 || 視窗->isVisible() || (視窗->windowFlags() & Qt::FramelessWindowHint))
        return QMargins(內.left() - 外.left(), 內.top() - 外.top(), 外.right() - 內.right(),
                        外.bottom() - 內.bottom());
    const int 邊 = 4;
    const int 標題 = 視窗->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, 視窗);
    return QMargins(邊, 標題 + 邊, 邊, 邊);
}

}  // namespace

QRect 可用螢幕範圍(const QWidget* 視窗) {
    if (替代範圍()) return 替代範圍()();
    QScreen* 螢幕 = 視窗 && 視窗->screen() ? 視窗->screen() : QGuiApplication::primaryScreen();
    return 螢幕 ? 螢幕->availableGeometry() : QRect();
}

void 設定可用螢幕範圍(std::function<QRect()> 範圍) { 替代範圍() = std::move(範圍); }

QSize 最大視窗大小(const QWidget* 視窗) {
    const QRect 範圍 = 可用螢幕範圍(視窗);
    if (!範圍.isValid()) return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const QMargins m = 框架(視窗);
    return QSize(qMax(1, 範圍.width() - m.left() - m.right()),
                 qMax(1, 範圍.height() - m.top() - m.bottom()));
}

void 調整視窗大小(QWidget* 視窗, QSize 想要) {
    if (!視窗) return;
    視窗->resize(想要.boundedTo(最大視窗大小(視窗)));
}

void 移入可用範圍(QWidget* 視窗) {
    if (!視窗) return;
    const QRect 範圍 = 可用螢幕範圍(視窗);
    if (!範圍.isValid()) return;
    // Before the window shows, its position is already that of its frame.
    const bool 已顯示 = 視窗->isVisible();
    const QRect 外 = 已顯示 ? 視窗->frameGeometry()
                            : QRect(視窗->pos(), 視窗->size().grownBy(框架(視窗)));
    int 左 = qMin(外.left(), 範圍.right() + 1 - 外.width());
    int 上 = qMin(外.top(), 範圍.bottom() + 1 - 外.height());
    左 = qMax(左, 範圍.left());
    上 = qMax(上, 範圍.top());
    // move() places the frame's top-left corner.
    視窗->move(左, 上);
}
