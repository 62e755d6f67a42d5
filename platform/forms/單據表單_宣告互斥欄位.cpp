// Boxes of a slip that are alternatives to each other.

#include <QLineEdit>

#include "platform/forms/單據表單.h"

void 互斥欄位(const QList<QLineEdit*>& 欄位) {
    for (QLineEdit* e : 欄位)
        QObject::connect(e, &QLineEdit::textChanged, e, [e, 欄位](const QString& t) {
            if (t.trimmed().isEmpty()) return;
            for (QLineEdit* 另 : 欄位)
                if (另 != e) 另->clear();
        });
}
