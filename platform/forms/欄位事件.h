#pragma once
// Small field events the record forms hang on their controls: a step when a
// field loses the focus (a date padded), a step when the mouse is pressed on
// it (a question before a key may change), and typed letters raised to upper
// case (codes). Each lives as long as the field.

#include <QObject>
#include <functional>

class QAbstractButton;
class QLineEdit;
class QWidget;

// Runs 動作 every time the field loses the focus.
void 離開欄位時(QWidget* 欄位, std::function<void()> 動作);
// Runs 動作 when a mouse button is pressed on the field, before the field
// sees the press.
void 按下滑鼠時(QWidget* 欄位, std::function<void()> 動作);
// Letters typed or pasted into the box become upper case.
void 安裝轉大寫(QLineEdit* 欄位);
// Puts a text into a box as it is, past the box's upper-casing (an offered
// open end such as "zzzzz").
void 放入原文(QLineEdit* 欄位, const QString& 文字);
// Runs 動作 once, on the window's first activation (or right after it is
// first shown, where the window system activates no window): the first data
// load of a form.
void 首次啟動時(QWidget* 視窗, std::function<void()> 動作);
// Runs 動作 when the option is chosen, by the mouse or by the arrow keys. An
// arrow key chooses the option first and focuses it afterwards; a focus that
// 動作 gives to another control stays there in both cases.
void 選項點選時(QAbstractButton* 選項, std::function<void()> 動作);

class 欄位事件監看 : public QObject {
  public:
    欄位事件監看(QObject* 欄位, int 事件種類, std::function<void()> 動作);

  protected:
    bool eventFilter(QObject* 物件, QEvent* e) override;

  private:
    int 種類_;
    std::function<void()> 動作_;
};
