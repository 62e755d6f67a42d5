#include "core/日期欄位.h"

#include <QLineEdit>

#include "core/通用工具.h"

void 補零日期欄位(QLineEdit* 欄位, int 寬度) {
    if (!欄位) return;
    QString s = 欄位->text();
    補零日期字串(s, 寬度);
    if (s != 欄位->text()) 欄位->setText(s);
}
