// The narrow layout of a slip whose sides lack some of the header's
// controls: the places of the names the header lacks are left out.

#include "platform/forms/單據表單.h"

void 單據表單::窄版面排列(const QVector<表頭位置>& 位置, QWidget* 緊湊, 窄版面選項 選項) {
    if (!選項.略過缺少) return 窄版面排列(位置, 緊湊);
    QVector<表頭位置> 有的;
    for (const 表頭位置& p : 位置)
        if (pic表頭->findChild<QWidget*>(QString::fromUtf8(p.名稱))) 有的 << p;
    窄版面排列(有的, 緊湊);
}
