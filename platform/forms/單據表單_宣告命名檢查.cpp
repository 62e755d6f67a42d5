// A slip logic's checks, naming their boxes, as the save's checks of the
// form.

#include "platform/forms/單據表單.h"

QVector<欄位檢查> 單據表單::命名檢查表(const QVector<命名檢查>& 檢查) const {
    QVector<欄位檢查> r;
    for (const auto& c : 檢查)
        r.push_back({c.失敗, c.訊息, c.嚴重,
                     c.焦點.isEmpty() ? nullptr : findChild<QWidget*>(c.焦點), c.全選, c.標題});
    return r;
}
