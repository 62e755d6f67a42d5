// The slip form's grid beside its declared columns: a form's keys may leave
// the back buttons' mode alone.

#include <QEvent>
#include <QKeyEvent>

#include "platform/forms/單據表單.h"

bool 單據表單::eventFilter(QObject* 物件, QEvent* e) {
    // (Esc in an edited cell or an open list is the grid's: the record form
    // leaves it alone.)
    const auto 過濾 = [&] { return 記錄表單::eventFilter(物件, e); };
    if (!按鍵保留前一模式 || e->type() != QEvent::KeyPress) return 過濾();
    const QString 模式 = 前一模式_;
    const QPointer<QWidget> 焦點 = 前一焦點;
    const bool r = 過濾();
    前一模式_ = 模式;
    前一焦點 = 焦點;
    return r;
}
