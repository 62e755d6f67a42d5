// A row of controls a slip lays out in its header beside the declared fields
// (a date range with the button that lists it), and the ROC-date boxes such a
// row takes.

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "platform/forms/單據表單.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/欄位工具.h"

QWidget* 單據表單::加入表頭列(const QString& 名稱, int 列, int 行, int 跨行, const QString& 標題,
                              const QList<QWidget*>& 控制項, bool 伸展) {
    QWidget* 面板 = 加入表頭面板(名稱, 列, 行, 跨行);
    auto* 版 = static_cast<QHBoxLayout*>(面板->layout());
    if (!標題.isEmpty()) 版->addWidget(new QLabel(標題, 面板));
    for (QWidget* w : 控制項) 版->addWidget(w);
    if (伸展) 版->addStretch(1);
    return 面板;
}

QLineEdit* 民國日期框(const QString& 名稱) {
    auto* t = new QLineEdit;
    t->setObjectName(名稱);
    t->setMaxLength(7);
    安裝按鍵過濾(t, 1);
    安裝選取全文(t);
    離開欄位時(t, [t] {
        const QString s = 補零民國日期(t->text());
        if (s != t->text()) t->setText(s);
    });
    return t;
}
