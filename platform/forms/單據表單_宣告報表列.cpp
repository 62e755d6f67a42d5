// A slip print panel's layouts as a row of options under the form's own
// names (a caption, then the options) instead of a framed group.

#include <QRadioButton>

#include "platform/forms/單據表單.h"
#include "platform/forms/欄位事件.h"

QVector<QRadioButton*> 單據表單::加入報表列(const 單據列印宣告& d) {
    const QVector<QRadioButton*> 組 =
        加入列印選項列(nullptr, d.報表列名稱, QStringLiteral("sopt選擇報表"),
                       QStringLiteral("選擇報表:"), d.報表, 0, true)
            .second;
    if (d.選擇時)
        for (int i = 0; i < 組.size(); ++i) 選項點選時(組[i], [f = d.選擇時, i] { f(i); });
    return 組;
}
