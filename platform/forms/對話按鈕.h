#pragma once
// A push button of a dialog, named (objectName) and captioned, that Enter in
// the dialog does not press (no auto default: Enter moves on instead).
//
// 圖示按鈕: a button whose form gives it no caption text (the pick button of
// a small dialog, a help or close key): the caption emptied and the style's
// standard icon shown in its place, so that it is never a blank key.

#include <QStyle>

class QAbstractButton;
class QPushButton;
class QString;
class QWidget;

QPushButton* 對話按鈕(const QString& 名稱, const QString& 標題, QWidget* 父);
void 圖示按鈕(QAbstractButton* 鈕, QStyle::StandardPixmap 圖示);
