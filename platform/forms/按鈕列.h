#pragma once
// The foot of a small dialog: its buttons in a row pushed to the right, and
// the status bar StatusBar1 below them.

#include <QString>
#include <QVector>
#include <initializer_list>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QStatusBar;
class QWidget;

// A row holding the buttons, in order, after a stretch.
QHBoxLayout* 靠右按鈕列(std::initializer_list<QPushButton*> 按鈕);
// The dialog's status bar: named StatusBar1, without a size grip.
QStatusBar* 對話狀態列(QWidget* 父);
// The five panels of a list's status bar, named 狀態1 to 狀態5: the count's
// caption ("總筆數", "查詢筆數"), the count ("0"), a wide empty panel,
// "系統日期" and today's date (ROC, 115/1/2).
QVector<QLabel*> 筆數日期面板(QStatusBar* 列, const QString& 筆數標題);
