/*
 * Lays out one radio button per layout in a grid and keeps the tick and the text colours in step
 * with the chosen index.
 */
#include "platform/forms/報表選擇框.h"

#include <QGridLayout>
#include <QRadioButton>

#include "platform/forms/欄位事件.h"
#include "platform/forms/面板色彩.h"

報表選擇框::報表選擇框(const QStringList& 報表, int 每列, QWidget* 父)
    : QGroupBox(QStringLiteral("選擇報表"), 父) {
    auto* 版 = new QGridLayout(this);
    // A row length below 1 would divide by zero below. With 3 to a row, option 4 lands in row 1,
    // column 1.
    每列 = qMax(1, 每列);
    for (int i = 0; i < 報表.size(); ++i) {
        auto* o = new QRadioButton(報表[i], this);
        o->setObjectName(QStringLiteral("sopt選擇報表(%1)").arg(i));
        選項 << o;
        版->addWidget(o, i / 每列, i % 每列);
        選項點選時(o, [this, i] {
            選擇報表(i);
            if (選擇時) 選擇時(i);
        });
    }
}

int 報表選擇框::選擇() const {
    for (int i = 0; i < 選項.size(); ++i)
        if (選項[i]->isChecked()) return i;
    return -1;
}

void 報表選擇框::選擇報表(int 索引) {
    for (int i = 0; i < 選項.size(); ++i) {
        // An index outside the list, such as -1, changes no tick and only turns the options grey.
        if (i == 索引) 選項[i]->setChecked(true);
        面板色彩::設定文字色(選項[i], i == 索引 ? 面板色彩::藍 : 面板色彩::灰);
    }
}
