#pragma once
// A push button of a dialog, named (objectName) and captioned, that Enter in
// the dialog does not press (no auto default: Enter moves on instead).

class QPushButton;
class QString;
class QWidget;

QPushButton* 對話按鈕(const QString& 名稱, const QString& 標題, QWidget* 父);
