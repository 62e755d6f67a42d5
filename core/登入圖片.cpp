#include "core/登入圖片.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace 登入圖片 {

namespace {

QRect 縮放(const 版面& v, int x, int y, int w, int h) {
    auto s = [&](int n) { return static_cast<int>(n * v.比例 + 0.5); };
    return QRect(s(x), s(y), s(w), s(h));
}

QFont 字型(int 像素, bool 粗體 = false) {
    QFont f(QStringLiteral("Noto Sans CJK TC"));
    f.setPixelSize(像素);
    f.setBold(粗體);
    return f;
}

// A rounded button face: a gradient of two colours, a fine rim, a glyph drawn
// by the caller and a caption.
QPixmap 按鈕(QSize 大小, QColor 上, QColor 下, QColor 邊, const QString& 字,
             void (*符號)(QPainter&, const QRectF&)) {
    QPixmap pm(大小);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QRectF r = QRectF(pm.rect()).adjusted(1, 1, -1, -1);
    const qreal 圓角 = r.height() / 2.0;
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, 上);
    g.setColorAt(1, 下);
    p.setPen(QPen(邊, 1.5));
    p.setBrush(g);
    p.drawRoundedRect(r, 圓角, 圓角);
    // A soft highlight on the upper half.
    QRectF 亮 = r.adjusted(3, 2, -3, -r.height() / 2);
    QLinearGradient h(亮.topLeft(), 亮.bottomLeft());
    h.setColorAt(0, QColor(255, 255, 255, 90));
    h.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(h);
    p.drawRoundedRect(亮, 圓角 - 2, 圓角 - 2);
    const qreal 邊長 = r.height() * 0.46;
    QRectF 圖示(r.left() + r.height() * 0.45, r.center().y() - 邊長 / 2, 邊長, 邊長);
    p.setPen(
        QPen(Qt::white, qMax(2.0, r.height() / 14.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    符號(p, 圖示);
    p.setFont(字型(static_cast<int>(r.height() * 0.42), true));
    p.setPen(Qt::white);
    QRectF 文字區(圖示.right() + r.height() * 0.2, r.top(),
                  r.right() - 圖示.right() - r.height() * 0.5, r.height());
    p.drawText(文字區, Qt::AlignCenter, 字);
    return pm;
}

void 打勾(QPainter& p, const QRectF& r) {
    QPainterPath path;
    path.moveTo(r.left(), r.top() + r.height() * 0.55);
    path.lineTo(r.left() + r.width() * 0.38, r.bottom() - r.height() * 0.05);
    path.lineTo(r.right(), r.top() + r.height() * 0.1);
    p.drawPath(path);
}

void 出口(QPainter& p, const QRectF& r) {
    // A door frame with an arrow leaving it.
    const qreal w = r.width();
    p.drawLine(QPointF(r.left() + w * 0.55, r.top()), QPointF(r.left(), r.top()));
    p.drawLine(QPointF(r.left(), r.top()), QPointF(r.left(), r.bottom()));
    p.drawLine(QPointF(r.left(), r.bottom()), QPointF(r.left() + w * 0.55, r.bottom()));
    const qreal y = r.center().y();
    p.drawLine(QPointF(r.left() + w * 0.35, y), QPointF(r.right(), y));
    p.drawLine(QPointF(r.right() - w * 0.25, y - w * 0.25), QPointF(r.right(), y));
    p.drawLine(QPointF(r.right() - w * 0.25, y + w * 0.25), QPointF(r.right(), y));
}

}  // namespace

QRect 版面::卡片() const { return 縮放(*this, 500, 150, 460, 420); }
QRect 版面::名稱標籤() const { return 縮放(*this, 540, 300, 130, 32); }
QRect 版面::名稱欄() const { return 縮放(*this, 670, 300, 250, 32); }
QRect 版面::密碼標籤() const { return 縮放(*this, 540, 356, 130, 32); }
QRect 版面::密碼欄() const { return 縮放(*this, 670, 356, 250, 32); }
QRect 版面::確認鈕() const { return 縮放(*this, 560, 440, 160, 48); }
QRect 版面::離開鈕() const { return 縮放(*this, 750, 440, 160, 48); }
QRect 版面::版本() const { return 縮放(*this, 700, 650, 300, 24); }
QRect 版面::橫幅() const { return 縮放(*this, 500, 590, 460, 30); }
int 版面::字級(int 寬版字級) const { return qMax(9, static_cast<int>(寬版字級 * 比例 + 0.5)); }

QPixmap 背景(const 版面& v) {
    QPixmap pm(v.大小);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF 全 = pm.rect();

    // The right side: a light sheet of ledger paper.
    QLinearGradient 底(全.topLeft(), 全.bottomRight());
    底.setColorAt(0, QColor(0xF5, 0xF8, 0xFC));
    底.setColorAt(1, QColor(0xDD, 0xE7, 0xF3));
    p.fillRect(全, 底);
    p.setPen(QPen(QColor(0xC9, 0xD6, 0xE6), 1));
    const int 行距 = qMax(12, static_cast<int>(26 * v.比例));
    for (int y = 行距; y < pm.height(); y += 行距) p.drawLine(0, y, pm.width(), y);

    // The left side: a deep blue band with the name and a small chart.
    const qreal 帶寬 = 430 * v.比例;
    QRectF 帶(0, 0, 帶寬, 全.height());
    QLinearGradient 藍(帶.topLeft(), 帶.bottomLeft());
    藍.setColorAt(0, QColor(0x12, 0x35, 0x5B));
    藍.setColorAt(1, QColor(0x0B, 0x22, 0x3D));
    p.fillRect(帶, 藍);

    p.setPen(Qt::white);
    p.setFont(字型(v.字級(54), true));
    p.drawText(QRectF(40 * v.比例, 90 * v.比例, 帶寬 - 60 * v.比例, 80 * v.比例),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Tallyforge"));
    p.setPen(QColor(0xA9, 0xC8, 0xEC));
    p.setFont(字型(v.字級(24)));
    p.drawText(QRectF(44 * v.比例, 170 * v.比例, 帶寬 - 60 * v.比例, 40 * v.比例),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("商務管理系統"));

    // Bars and a rising line: sales, stock and books in one picture.
    const qreal 基線 = 560 * v.比例, 左 = 60 * v.比例, 柱寬 = 34 * v.比例, 間距 = 58 * v.比例;
    const qreal 高度[] = {70, 110, 95, 150, 185, 240};
    QVector<QPointF> 點;
    for (int i = 0; i < 6; ++i) {
        const qreal h = 高度[i] * v.比例;
        QRectF 柱(左 + i * 間距, 基線 - h, 柱寬, h);
        QLinearGradient cg(柱.topLeft(), 柱.bottomLeft());
        cg.setColorAt(0, QColor(0x4F, 0x9D, 0xEA, 230));
        cg.setColorAt(1, QColor(0x2A, 0x6C, 0xB5, 160));
        p.setPen(Qt::NoPen);
        p.setBrush(cg);
        p.drawRoundedRect(柱, 3, 3);
        點 << QPointF(柱.center().x(), 柱.top() - 22 * v.比例);
    }
    p.setPen(QPen(QColor(0xF2, 0xB1, 0x34), qMax(2.0, 3 * v.比例), Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(點.constData(), 點.size());
    p.setBrush(QColor(0xF2, 0xB1, 0x34));
    for (const QPointF& q : 點) p.drawEllipse(q, 4 * v.比例, 4 * v.比例);
    p.setPen(QPen(QColor(255, 255, 255, 120), 1));
    p.drawLine(QPointF(左 - 10 * v.比例, 基線), QPointF(帶寬 - 30 * v.比例, 基線));

    // The card for the fields, with a soft shadow.
    const QRectF 卡 = v.卡片();
    for (int i = 6; i > 0; --i) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x0B, 0x22, 0x3D, 10));
        p.drawRoundedRect(卡.translated(0, i).adjusted(-i, -i / 2.0, i, i / 2.0), 14, 14);
    }
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(0xC9, 0xD6, 0xE6), 1));
    p.drawRoundedRect(卡, 12, 12);
    p.setPen(QColor(0x12, 0x35, 0x5B));
    p.setFont(字型(v.字級(26), true));
    p.drawText(QRectF(卡.left(), 卡.top() + 40 * v.比例, 卡.width(), 50 * v.比例), Qt::AlignCenter,
               QStringLiteral("使用者登入"));
    p.setPen(QPen(QColor(0xF2, 0xB1, 0x34), 3));
    const qreal 中 = 卡.center().x();
    p.drawLine(QPointF(中 - 30 * v.比例, 卡.top() + 96 * v.比例),
               QPointF(中 + 30 * v.比例, 卡.top() + 96 * v.比例));

    // The two buttons at rest: outlines over which the hover pictures appear.
    auto 靜態鈕 = [&](const QRect& r, const QString& 字, QColor 色) {
        QRectF b = QRectF(r).adjusted(1, 1, -1, -1);
        p.setPen(QPen(色, 1.5));
        p.setBrush(QColor(255, 255, 255));
        p.drawRoundedRect(b, b.height() / 2, b.height() / 2);
        p.setFont(字型(static_cast<int>(b.height() * 0.42), true));
        p.drawText(b, Qt::AlignCenter, 字);
    };
    靜態鈕(v.確認鈕(), QStringLiteral("確定"), QColor(0x1F, 0x8A, 0x4C));
    靜態鈕(v.離開鈕(), QStringLiteral("離開"), QColor(0xB0, 0x3A, 0x2E));
    return pm;
}

QPixmap 確認按鈕(QSize 大小) {
    return 按鈕(大小, QColor(0x3C, 0xB3, 0x6E), QColor(0x1F, 0x8A, 0x4C), QColor(0x17, 0x6B, 0x3A),
                QStringLiteral("確定"), 打勾);
}

QPixmap 離開按鈕(QSize 大小) {
    return 按鈕(大小, QColor(0xE0, 0x5A, 0x4A), QColor(0xB0, 0x3A, 0x2E), QColor(0x8A, 0x2A, 0x20),
                QStringLiteral("離開"), 出口);
}

}  // namespace 登入圖片
