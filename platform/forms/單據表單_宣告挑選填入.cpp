// A pick button whose chosen row fills boxes of the form (a bank's name and
// ledger account, a print range's bank).

#include <QAbstractButton>
#include <QLineEdit>

#include "platform/forms/單據表單.h"

void 設定挑選填入(QAbstractButton* 鈕, 挑選填入宣告 d) {
    QObject::connect(鈕, &QAbstractButton::clicked, 鈕, [d] {
        const QVector<QVariant> r = d.開啟();
        if (r.value(0).toString().trimmed().isEmpty()) return;
        for (const auto& [框, 欄] : d.填入) 框->setText(r.value(欄).toString().trimmed());
        if (d.焦點) d.焦點->setFocus();
    });
}
