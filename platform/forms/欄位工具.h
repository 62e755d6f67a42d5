#pragma once
// The field helpers every form uses: clearing, locking and unlocking a whole
// form, centring it, the read-only and editable field looks, key filters
// (typing and paste), Enter moves to the next field, select-all on focus, and
// the busy pointer.
//
// Fields are Qt widgets: "text boxes" are QLineEdit, QTextEdit and
// QPlainTextEdit; "combo boxes" QComboBox. The line edit inside a combo box or
// spin box and the editors of item views belong to their owner and are not
// fields of their own; the fields of a dialog or window parented to a form
// belong to that dialog, not to the form. A widget whose dynamic property "tag" is "-1" is left
// alone by 清除畫面 and 解除鎖定畫面.

#include <QColor>
#include <QString>

#include "platform/forms/忙碌游標.h"

class QObject;
class QLineEdit;
class QWidget;

// ---- The tag ------------------------------------------------------------------
inline constexpr const char* 標記屬性 = "tag";
QString 取得標記(const QObject* 控制項);
void 設定標記(QObject* 控制項, const QString& 標記);

// ---- Whole forms ------------------------------------------------------------------
// Empties the text boxes and combo boxes (items and text) not tagged "-1".
// A free-standing toolbar moves up 60 twips once when the OS name is
// "Windows Vista" (its first position is kept in its tag).
void 清除畫面(QWidget* 表單);
// Locks every text box and combo box, tagged or not.
void 鎖定畫面(QWidget* 表單);
// Unlocks every text box and combo box not tagged "-1".
void 解除鎖定畫面(QWidget* 表單);
// Moves the window to the middle of its screen, 420 twips higher than exact
// centring would (so the space below is larger); the top may be negative.
void 畫面置中(QWidget* 表單);

// ---- Locked and tab stop ------------------------------------------------------------
// Locked: the user can read and select but not change the value. Works on text
// boxes, spin boxes and combo boxes; other widgets are left as they are.
void 設定鎖定(QWidget* 欄位, bool 鎖定);
bool 已鎖定(const QWidget* 欄位);
// Tab stop: whether Tab (and Enter) reach the widget; a click still does.
void 設定跳位(QWidget* 欄位, bool 跳位);
bool 可跳位(const QWidget* 欄位);

// ---- Field looks ---------------------------------------------------------------------
// Read-only background &HC0FFFF in BGR: RGB(255, 255, 192).
QColor 唯讀背景色();
// The system's window (text field) background colour.
QColor 可編輯背景色();
void 設定背景色(QWidget* 欄位, const QColor& 顏色);
QColor 取得背景色(const QWidget* 欄位);

void 欄位唯讀(QWidget* 欄位);    // locked, no tab stop; colour unchanged
void 欄位可編輯(QWidget* 欄位);  // enabled, unlocked, tab stop; colour unchanged
void 欄位反白(QWidget* 欄位);    // the read-only background only
void 唯讀欄位(QWidget* 欄位);    // locked, no tab stop, read-only background
void 可編輯欄位(QWidget* 欄位);  // unlocked, tab stop, editable background

// Selects the whole text of a text box or editable combo box.
void 全選文字(QWidget* 欄位);

// ---- Keys ----------------------------------------------------------------------------
// The key code to keep, or 0 to discard the key. Kinds 1-9 let through
// Backspace (8), Enter (13) and:
//   1 digits            4 digits . *       7 digits -
//   2 A-Z (a-z raised)  5 digits . +       8 Y N . *
//   3 digits .          6 digits . - +     9 V . *
//  10 digits . - , (a typed amount with grouping commas)
// Under kinds 1-10 a full-width digit, sign, separator or point (an input
// method's "１", "－", "．") is taken as its ASCII form (半形數字字元).
// Any other kind lets every key through unchanged.
int 按鍵過濾(int 按鍵碼, int 種類);
// The code of the upper-case form of the character.
int 轉大寫(int 按鍵碼);
// The characters of a text that 按鍵過濾 keeps (raised where it raises them);
// control characters such as line breaks are dropped.
QString 過濾文字(const QString& 文字, int 種類);

// Guards a field's typing and pasting (keyboard, context menu, drag and drop,
// input method) with 按鍵過濾 of the kind; refused characters are discarded.
// Installing again changes the kind; kind 0 (or above 10) removes the guard.
void 安裝按鍵過濾(QWidget* 欄位, int 種類);

// Enter (without Ctrl, Alt or Shift) moves the focus to the next field, as Tab does.
void 安裝Enter換欄(QWidget* 欄位);
// The same for every line edit, combo box, spin box, check box and option
// button of a form (not for multi-line text boxes and buttons).
void 安裝畫面Enter換欄(QWidget* 表單);
// The field keeps its Enter key: neither of the two above installs on it.
void 停用Enter換欄(QWidget* 欄位);

// The field selects its whole text when it gets the focus.
void 安裝選取全文(QWidget* 欄位);
// A box of a 7-digit ROC date in a panel's criteria: at most 7 characters,
// with 只收數字 digits only (full-width ones as ASCII), and a 6-digit date
// padded with a leading "0" when the box is left (while it takes 7).
void 安裝日期方塊(QLineEdit* 欄位, bool 只收數字 = true);
// The same for every line edit and editable combo box of a form.
void 安裝畫面選取全文(QWidget* 表單);
// The field keeps its caret where the click put it: neither of the two above
// installs on it.
void 停用選取全文(QWidget* 欄位);

// The busy pointer (忙碌游標) is in platform/forms/忙碌游標.h, included here.
