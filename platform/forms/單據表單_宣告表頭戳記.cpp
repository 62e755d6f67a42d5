// A header stamp: a label that shows while a header box holds a flag value
// (the sales slip's 已請款, 已回簽 and 已審單), over room the header keeps for it.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSizePolicy>

#include "platform/forms/單據步驟.h"
#include "platform/forms/單據表單.h"

QLabel* 單據表單::加入表頭戳記(const 表頭戳記& d) {
    QLabel* l = 加入表頭標籤(QString::fromUtf8(d.名稱), d.列, d.行);
    l->setText(QString::fromUtf8(d.文字));
    // Its room is kept while it is hidden: a stamp that appears moves and
    // narrows none of the header's boxes.
    QSizePolicy 尺寸 = l->sizePolicy();
    尺寸.setRetainSizeWhenHidden(true);
    l->setSizePolicy(尺寸);
    l->hide();
    QWidget* w = d.依據;
    const auto 跟隨 = [l, w, 值 = QString::fromUtf8(d.值)] {
        l->setVisible(控制項文字(w).trimmed() == 值);
    };
    if (auto* t = qobject_cast<QLineEdit*>(w))
        QObject::connect(t, &QLineEdit::textChanged, l, 跟隨);
    else if (auto* c = qobject_cast<QComboBox*>(w))
        QObject::connect(c, &QComboBox::currentTextChanged, l, 跟隨);
    else if (auto* b = qobject_cast<QCheckBox*>(w))
        QObject::connect(b, &QCheckBox::toggled, l, 跟隨);
    return l;
}
