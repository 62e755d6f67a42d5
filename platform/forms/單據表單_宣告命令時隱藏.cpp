// A panel of a slip (a memo popped up over the header) hidden whenever
// Toolbar1 starts a command: the toolbar disables itself for the command's
// duration, before the command runs.

#include <QEvent>
#include <QPointer>
#include <QToolBar>

#include "platform/forms/單據表單.h"

namespace {

class 命令監看 : public QObject {
  public:
    命令監看(QWidget* 工具列, QWidget* 面板) : QObject(工具列), 面板_(面板) {
        工具列->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::EnabledChange && !static_cast<QWidget*>(o)->isEnabled() && 面板_)
            面板_->hide();
        return false;
    }

  private:
    QPointer<QWidget> 面板_;
};

}  // namespace

void 單據表單::命令時隱藏(QWidget* 面板) { new 命令監看(Toolbar1, 面板); }
