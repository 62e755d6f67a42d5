/*
 * Builds a framed row of radio buttons and reads back the chosen one by its position in the
 * returned list, the same number as its id in the group and in its object name.
 */
#include "platform/forms/選項列.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>

QVector<QRadioButton*> 選項群(QBoxLayout* 位置, const QString& 標題, const QString& 名稱,
                              const QStringList& 標籤, QWidget* 父) {
    auto* 框 = new QGroupBox(標題, 父);
    auto* 版 = new QHBoxLayout(框);
    auto* 群 = new QButtonGroup(框);
    QVector<QRadioButton*> r;
    for (int i = 0; i < 標籤.size(); ++i) {
        auto* b = new QRadioButton(標籤[i], 框);
        b->setObjectName(QStringLiteral("%1(%2)").arg(名稱).arg(i));
        群->addButton(b, i);
        版->addWidget(b);
        r.append(b);
    }
    // Needs at least one entry in 標籤, as first() must have an element.
    r.first()->setChecked(true);
    位置->addWidget(框);
    return r;
}

int 選擇(const QVector<QRadioButton*>& 群) {
    for (int i = 0; i < 群.size(); ++i)
        if (群[i]->isChecked()) return i;
    return 0;
}
