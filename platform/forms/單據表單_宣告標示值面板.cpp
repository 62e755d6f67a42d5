// A row of captioned values in a slip's header (the totals under it).

#include <QBoxLayout>
#include <QLabel>

#include "platform/forms/單據表單.h"

QWidget* 單據表單::加入標示值面板(const QString& 面板名, int 列, int 行, int 跨行,
                                  const QVector<標示值項>& 值) {
    QWidget* 面板 = 加入表頭面板(面板名, 列, 行, 跨行);
    for (const 標示值項& v : 值) {
        QLabel* l = 加入標示值(面板, v.標題, v.名稱);
        if (v.成員) *v.成員 = l;
    }
    static_cast<QBoxLayout*>(面板->layout())->addStretch(1);
    return 面板;
}
