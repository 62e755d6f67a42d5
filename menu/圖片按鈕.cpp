/*
 * Draws the main menu's picture buttons and the icons they carry. An icon comes from the desktop
 * theme or is painted here as a glyph; the button keeps it with its label and colour and paints
 * everything itself in paintEvent. The mouse handlers only run the callbacks the owner has set,
 * and the owner answers by setting the border style, which triggers a repaint.
 */
#include "menu/圖片按鈕.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "platform/reporting/字型對應.h"

namespace 主選單 {

QIcon 繪製圖示(const QString& 字, const QColor& 底色, int 邊長) {
    QPixmap pm(邊長, 邊長);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 邊長);
    g.setColorAt(0, 底色.lighter(140));
    g.setColorAt(1, 底色.darker(120));
    // The inset leaves room for the outline: at 64 pixels the pen is 64 / 32 + 1 = 3 wide, so 1.5
    // falls outside the rectangle, within the 2 left free. Above 96 pixels the outline would be
    // cut at the edge.
    QRectF r(2, 2, 邊長 - 4, 邊長 - 4);
    p.setPen(QPen(底色.darker(160), 邊長 / 32.0 + 1));
    p.setBrush(g);
    p.drawRoundedRect(r, 邊長 / 6.0, 邊長 / 6.0);
    p.setPen(Qt::white);
    p.setFont(對應字型(QStringLiteral("新細明體"), 邊長 * 0.38, true));
    p.drawText(r, Qt::AlignCenter, 字);
    return QIcon(pm);
}

QIcon 取得圖示(const QString& 主題名稱, const QString& 字, const QColor& 底色) {
    if (!主題名稱.isEmpty() && QIcon::hasThemeIcon(主題名稱)) return QIcon::fromTheme(主題名稱);
    return 繪製圖示(字, 底色);
}

圖片按鈕::圖片按鈕(const QString& 名稱, const QString& 標籤, const QIcon& 圖示, const QColor& 底色,
                   QWidget* parent)
    : QLabel(parent), 標籤_(標籤), 圖示_(圖示), 底色_(底色) {
    setObjectName(名稱);
    setFixedSize(220, 40);
    // Without tracking, move events arrive only while a mouse button is held down.
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setToolTip(標籤);
    setAccessibleName(標籤);
}

void 圖片按鈕::設定框線樣式(int 樣式) {
    // Mouse moves can ask for the same style many times over; only a real change repaints.
    if (框線_ == 樣式) return;
    框線_ = 樣式;
    update();
}

void 圖片按鈕::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, 底色_.lighter(170));
    g.setColorAt(0.5, 底色_.lighter(120));
    g.setColorAt(1, 底色_);
    p.setPen(QPen(底色_.darker(150), 1));
    p.setBrush(g);
    p.drawRoundedRect(r, 8, 8);
    // With the fixed height of 40 the icon is 28 square, the text starts at 42 and is 170 wide,
    // which leaves 8 pixels free on the right.
    const int 圖 = height() - 12;
    圖示_.paint(&p, QRect(8, 6, 圖, 圖));
    p.setPen(QColor(20, 20, 40));
    p.setFont(對應字型(QStringLiteral("新細明體"), 12, true));
    p.drawText(QRectF(8 + 圖 + 6, 0, width() - 圖 - 22, height()), Qt::AlignVCenter | Qt::AlignLeft,
               標籤_);
    // Drawn last, so that the mark lies over the face and its thin outline.
    if (框線_ == 1) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 220, 60), 2.5));
        p.drawRoundedRect(r, 8, 8);
    }
}

void 圖片按鈕::mouseMoveEvent(QMouseEvent* e) {
    if (滑鼠經過) 滑鼠經過();
    QLabel::mouseMoveEvent(e);
}

void 圖片按鈕::enterEvent(QEnterEvent* e) {
    if (滑鼠經過) 滑鼠經過();
    QLabel::enterEvent(e);
}

void 圖片按鈕::mouseReleaseEvent(QMouseEvent* e) {
    // A press that is dragged off the button and released outside it does not count as a click.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && 按下) 按下();
    QLabel::mouseReleaseEvent(e);
}

}  // namespace 主選單
