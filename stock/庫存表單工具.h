#pragma once
// Small widget helpers the stock dialogs share: named boxes and buttons, a
// range row, the date boxes' keys and padding, the date check with its
// message, and the hand-over of a layout to the preview or the printer.

#include <QString>

#include "platform/forms/報表條件對話框.h"

class QGridLayout;
class QLineEdit;
class QPushButton;
class QWidget;
class 報表版面;

namespace 庫存表單 {

QLineEdit* 文字框(QWidget* 父, const QString& 名稱, int 最大長度);
QPushButton* 按鈕(QWidget* 父, const QString& 名稱, const QString& 標題);
// A label, the first box and, when given, "～" and the second box on one row.
void 範圍列(QGridLayout* 版面, int 列, const QString& 標籤, QLineEdit* 起, QLineEdit* 末);
// Typed letters become capitals (the form kit's, see 報表條件對話框.h).
using ::鍵入轉大寫;
// Digits only; a six-digit date gets a leading "0" when the box is left.
void 日期欄(QLineEdit* 欄位);
// Pads the date and checks it: false after "「日期」輸入錯誤!" (the box then
// has the focus with its text selected).
bool 檢查日期欄(QLineEdit* 欄位, QWidget* 父);
// Loads the layout and previews it (modal) or prints it (the form kit's).
using ::輸出版面;

}  // namespace 庫存表單
