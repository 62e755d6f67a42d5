// The header's line boxes selecting their text as the focus comes in.

#include <QLineEdit>

#include "platform/forms/單據表單.h"
#include "platform/forms/欄位工具.h"

void 單據表單::表頭選取全文(const QStringList& 除外) {
    for (const auto& f : 表頭_.欄位())
        if (qobject_cast<QLineEdit*>(f.控制項) && !除外.contains(f.名稱)) 安裝選取全文(f.控制項);
}
