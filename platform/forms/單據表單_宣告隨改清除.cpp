// Boxes and labels that hold what was looked up for another box's text,
// emptied whenever that text changes.

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>

#include "platform/forms/單據表單.h"

void 隨改清除(QLineEdit* 來源, const QList<QWidget*>& 目標) {
    QList<QPointer<QWidget>> 清除;
    for (QWidget* w : 目標) 清除 << w;
    QObject::connect(來源, &QLineEdit::textChanged, 來源, [清除] {
        for (QWidget* w : 清除) {
            if (auto* l = qobject_cast<QLabel*>(w))
                l->clear();
            else if (auto* t = qobject_cast<QLineEdit*>(w))
                t->clear();
            else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
                p->clear();
        }
    });
}
