// Header fields laid out in a row panel of the header: captions and boxes
// one after the other, bound to the header's card.

#include <QLabel>
#include <QLayout>
#include <QLineEdit>

#include "platform/forms/單據表單.h"

QWidget* 單據表單::加入表頭面板欄位(const QString& 名稱, int 列, int 行, int 跨行,
                                    QVector<卡片欄位> 欄位) {
    QWidget* p = 加入表頭面板(名稱, 列, 行, 跨行);
    for (卡片欄位& f : 欄位) {
        if (!f.標籤.isEmpty()) p->layout()->addWidget(new QLabel(f.標籤, p));
        if (!f.控制項) f.控制項 = new QLineEdit(p);
        p->layout()->addWidget(f.控制項);
    }
    表頭_.加入(欄位);
    return p;
}
