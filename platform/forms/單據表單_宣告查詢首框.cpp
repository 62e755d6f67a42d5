// The query panel's first box for the kind chosen: caption, length, text and
// the focus.

#include <QLabel>
#include <QLineEdit>

#include "platform/forms/單據表單.h"
#include "platform/forms/查詢面板.h"

bool 設定查詢首框(查詢面板* 面板, int k, const QVector<查詢首框種類>& 種類, bool 聚焦) {
    if (k < 0 || k >= 種類.size()) return false;
    QLabel* 標 = 面板->lbl查詢名稱.value(0);
    QLineEdit* 框 = 面板->txt查詢內容.value(0);
    if (!標 || !框) return false;
    const 查詢首框種類& d = 種類[k];
    標->setText(d.標籤);
    框->setMaxLength(d.長度);
    框->clear();
    if (!d.預設.isEmpty()) 框->setText(d.預設);
    if (聚焦) 框->setFocus();
    return true;
}
