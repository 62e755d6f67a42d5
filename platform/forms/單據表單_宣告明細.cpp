// The slip form's grid beside its declared columns: Esc while a cell is
// being edited belongs to the cell.

#include <QEvent>
#include <QKeyEvent>

#include "platform/forms/單據表單.h"

bool 單據表單::eventFilter(QObject* 物件, QEvent* e) {
    // The grid's editor takes Esc (the edit ends); the leave question waits
    // for an Esc outside an edit.
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape &&
        表格_ && 表格_->編輯中())
        return false;
    return 記錄表單::eventFilter(物件, e);
}
