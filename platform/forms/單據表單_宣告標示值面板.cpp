// A row of captioned values in a slip's header (the totals under it).

#include "platform/forms/單據表單.h"

QWidget* 單據表單::加入標示值面板(const QString& 面板名, int 列, int 行, int 跨行, const QVector<標示值>& 值) {
    QWidget* 面板 = 加入表頭面板(面板名, 列, 行, 跨行);
    加入標示值列(面板, 值);
    return 面板;
}
