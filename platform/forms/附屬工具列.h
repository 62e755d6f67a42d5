#pragma once
// The satellite toolbars of a master's record page (Toolbar2, Toolbar3, ...):
// side by side in one row, each button a key with its caption and tool tip,
// and under a button that has one a red marker line, hidden until the form
// shows it while the record has data there (special notes, price list,
// deactivation). A click disables its toolbar while the form acts on it.
//
//   auto* t = new 附屬工具列組({
//       {"Toolbar2", {{"特別注意", "特別注意", "特別注意", "lne特別注意"},
//                     {"歷史交易", "歷史交易", "查採購歷史資料"}}},
//       {"Toolbar3", {{"停用", "停用", "停用", "lne停用"}}}}, pic基本資料);
//   t->按下 = [this](const QString& 鍵) { ... };
// A toolbar and a marker line may bind a form's member as they are made
// ({"Toolbar3", {...}, 綁定(Toolbar3)}; {"停用", "停用", "停用", "lne停用", 綁定(lne停用)}).
//   t->標記("lne停用")->setVisible(...);

#include <QString>
#include <QVector>
#include <QWidget>
#include <functional>

class QAction;
class QFrame;
class QToolBar;

struct 附屬按鈕定義 {
    QString 鍵;
    QString 標題;
    QString 提示;
    // The marker line's name under the button ("" for none).
    QString 標記 = {};
    // Binds a form's member to the marker line (綁定 of 卡片欄位.h).
    std::function<void(QWidget*)> 標記成員 = {};
};

struct 附屬工具列定義 {
    QString 名稱;
    QVector<附屬按鈕定義> 按鈕;
    // Binds a form's member to the toolbar.
    std::function<void(QWidget*)> 成員 = {};
};

class 附屬工具列組 : public QWidget {
  public:
    附屬工具列組(const QVector<附屬工具列定義>& 定義, QWidget* 父 = nullptr);

    QToolBar* 工具列(const QString& 名稱) const;
    // The button of a key on any of the toolbars, or nullptr.
    QAction* 按鈕(const QString& 鍵) const;
    // A marker line by its name, or nullptr.
    QFrame* 標記(const QString& 名稱) const;

    // What a click does; its toolbar is disabled until it returns.
    std::function<void(const QString& 鍵)> 按下;

  private:
    QVector<QToolBar*> 工具列_;
    QVector<QFrame*> 標記_;
};
