/*
 * Builds the exit and save buttons and ties them, with F8, to the caller's two callbacks. Both
 * must be set, as they are called unchecked. The toolbar is only created as a child of the dialog;
 * placing it is left to the caller.
 */
#include "platform/forms/離開儲存工具列.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QToolBar>

namespace {

// F8 that reaches the dialog (no control took it) saves.
class F8儲存 : public QObject {
  public:
    F8儲存(QObject* 對話, std::function<void()> 儲存) : QObject(對話), 儲存_(std::move(儲存)) {
        // The filter sits on the dialog alone, so it sees F8 only when the focused control has
        // passed the key up.
        對話->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* 物件, QEvent* e) override {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F8) {
            儲存_();
            return true;
        }
        return QObject::eventFilter(物件, e);
    }

  private:
    std::function<void()> 儲存_;
};

}  // namespace

QToolBar* 建立離開儲存工具列(QWidget* 對話, std::function<void()> 離開, std::function<void()> 儲存) {
    auto* t = new QToolBar(對話);
    t->setObjectName(QStringLiteral("Toolbar1"));
    QAction* 離開鈕 = t->addAction(QStringLiteral("離開"));
    離開鈕->setObjectName(QStringLiteral("exit"));
    離開鈕->setToolTip(QStringLiteral("離開(ESC)"));
    QAction* 儲存鈕 = t->addAction(QStringLiteral("儲存"));
    儲存鈕->setObjectName(QStringLiteral("save"));
    儲存鈕->setToolTip(QStringLiteral("儲存(F8)"));
    QObject::connect(離開鈕, &QAction::triggered, 對話, [離開] { 離開(); });
    QObject::connect(儲存鈕, &QAction::triggered, 對話, [儲存] { 儲存(); });
    // Owned by the dialog, which deletes it, and holds its own copy of the callback.
    new F8儲存(對話, 儲存);
    return t;
}
