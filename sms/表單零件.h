#pragma once
// Small pieces the SMS and bulk-mail windows build themselves from: a named
// push button Enter does not press, a hidden named box, and a toolbar whose
// actions carry their keys as object names and report them when triggered.

#include <QString>
#include <functional>
#include <initializer_list>
#include <utility>

class QLineEdit;
class QPushButton;
class QToolBar;
class QWidget;

QPushButton* 具名按鈕(QWidget* 父, const char* 名稱, const QString& 標題);
QLineEdit* 隱藏文字框(QWidget* 父, const char* 名稱);
// Toolbar1 with one action per {key, caption}.
QToolBar* 建立鍵工具列(QWidget* 父, std::initializer_list<std::pair<const char*, const char*>> 鈕,
                       std::function<void(const QString& 鍵)> 按下);
