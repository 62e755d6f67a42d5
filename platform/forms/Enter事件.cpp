/*
 * Runs a caller's step on a plain Return or Enter key press in a field, through an event filter
 * that never consumes the key.
 */
#include "platform/forms/Enter事件.h"

#include <QEvent>
#include <QKeyEvent>

namespace {

class Enter步驟 : public QObject {
  public:
    Enter步驟(QWidget* 欄位, std::function<void()> 動作) : QObject(欄位), 動作_(std::move(動作)) {
        // Found by the form's Enter that moves on, which keeps it in front.
        setObjectName(QStringLiteral("_Enter步驟"));
        欄位->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            const auto* k = static_cast<QKeyEvent*>(e);
            // KeypadModifier is not in the mask, so Enter on the numeric keypad counts too.
            if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
                !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier)))
                動作_();
        }
        return false;
    }

  private:
    std::function<void()> 動作_;
};

}  // namespace

void 按Enter時(QWidget* 欄位, std::function<void()> 動作) {
    // The field becomes the QObject parent, so the step is deleted with it; a null field installs
    // nothing.
    if (欄位) new Enter步驟(欄位, std::move(動作));
}
