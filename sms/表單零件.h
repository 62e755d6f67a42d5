#pragma once
// Small pieces the SMS and bulk-mail windows build themselves from: a named
// push button Enter does not press, a hidden named box, and a toolbar whose
// actions carry their keys as object names and report them when triggered;
// and the code boxes of the bulk-mail windows.

#include <QString>
#include <functional>
#include <initializer_list>
#include <utility>

#include "sms/大宗郵件資料.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolBar;
class QWidget;

QPushButton* 具名按鈕(QWidget* 父, const char* 名稱, const QString& 標題);
QLineEdit* 隱藏文字框(QWidget* 父, const char* 名稱);
// Toolbar1 with one action per {key, caption}.
QToolBar* 建立鍵工具列(QWidget* 父, std::initializer_list<std::pair<const char*, const char*>> 鈕,
                       std::function<void(const QString& 鍵)> 按下);

// Typed letters become upper case (the cursor stays where it was).
void 輸入大寫(QLineEdit* 框);
// A customer or vendor code box: at most 10 characters, upper case, the text
// selected on focus; any change empties its short-name label.
QLineEdit* 建立代號框(QWidget* 父, const QString& 名稱, QLabel* 標);
// Enter in a code box: the trimmed text looked up by code or short name in
// the list; found, the box gets the code and the label the short name. Not
// found, gPickKey gets the text and the customer (or vendor) pick-list opens;
// a chosen row sets box and label; nothing chosen empties both when the label
// was empty, else both stay.
void 查找代號(QLineEdit* 框, QLabel* 標, const QVector<大宗郵件資料::郵件列>& 名單, bool 客戶,
              QWidget* 父);
