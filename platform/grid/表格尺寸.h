#pragma once
// Twips (1440 to the logical inch) to pixels of a widget's screen: 15 twips a
// pixel at 96 DPI.

#include <QWidget>
#include <QtMath>

inline int twips轉像素(int twips, const QWidget* 視窗, Qt::Orientation 方向 = Qt::Horizontal) {
    int dpi = 方向 == Qt::Horizontal ? 視窗->logicalDpiX() : 視窗->logicalDpiY();
    if (dpi <= 0) dpi = 96;
    return qRound(twips * dpi / 1440.0);
}

inline int 像素轉twips(int 像素, const QWidget* 視窗, Qt::Orientation 方向 = Qt::Horizontal) {
    int dpi = 方向 == Qt::Horizontal ? 視窗->logicalDpiX() : 視窗->logicalDpiY();
    if (dpi <= 0) dpi = 96;
    return qRound(像素 * 1440.0 / dpi);
}
