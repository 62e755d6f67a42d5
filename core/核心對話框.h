#pragma once
// The small modal dialogs of the application core (copy record, deactivation
// date, quick find, change-log viewer, unit-price help, company seal). They
// share their keyboard: the dialog sees every key before its controls; Enter
// in a field moves the focus to the next control, as Tab does (Enter on a
// push button presses it); Esc does nothing, so a dialog is left only by its own
// buttons or the window's close box. The work a form does on its first
// activation runs once, when the dialog is first shown.
// (No Q_OBJECT in these classes: moc takes no class names outside ASCII.)

#include <QDialog>
#include <initializer_list>

class QKeyEvent;
class QLineEdit;
class QPushButton;

// How a dialog was left: by its confirm button, by its cancel button, or by
// the window's close box (neither; the caller's values stay as they were).
enum class 對話結果 { 關閉, 確定, 取消 };

class 核心對話框 : public QDialog {
  public:
    explicit 核心對話框(QWidget* 父視窗 = nullptr);

    對話結果 結果() const { return 結果_; }

  protected:
    // The first activation: runs once, before the dialog first paints.
    virtual void 首次啟動() {}
    // Sees every key pressed in the dialog before the control that has the
    // focus; true when the key was handled and the control must not see it.
    // The default moves on for Enter in a field.
    virtual bool 預覽按鍵(QWidget* 控制項, QKeyEvent* k);
    // Hangs the key preview on every control the dialog holds; the
    // constructors call it once their controls exist.
    void 安裝按鍵預覽();

    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* 物件, QEvent* e) override;

    static bool 是Enter(const QKeyEvent* k);
    // Puts a value handed in by the caller into a box whole: the box's
    // maximum length limits typing, never what the caller hands in (a longer
    // value widens the box's limit to its own length instead of being cut).
    static void 放入傳入值(QLineEdit* 欄位, const QString& 值);

    // Leaves the dialog confirmed (accepted) or cancelled (rejected); the
    // close box rejects with the result 關閉.
    void 確認結束();
    void 取消結束();

    // A ROC date box: 7 characters, digits only, its text selected on focus,
    // a 6-digit date padded with a leading "0" when the box is left.
    static void 設為日期欄位(QLineEdit* 欄位);
    // Pads the box's date and checks it (empty passes); a bad date shows 錯誤文字
    // (exclamation, "錯誤"), selects the box's text and gives false.
    bool 檢查日期欄位(QLineEdit* 欄位, const QString& 錯誤文字);

    // A push button of the dialog under its control name.
    QPushButton* 建立按鈕(const QString& 名稱, const QString& 標題);
    // The dialog's layout: its frame above, its buttons in a row at the
    // bottom right.
    void 框與按鈕版面(QWidget* 框, std::initializer_list<QPushButton*> 按鈕);

  private:
    bool 未啟動_ = true;
    對話結果 結果_ = 對話結果::關閉;
};
