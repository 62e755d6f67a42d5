#include "core/日期欄位.h"

#include <QLineEdit>

#include "core/通用工具.h"
#include "platform/forms/欄位事件.h"

void 補零日期欄位(QLineEdit* 欄位, int 寬度) {
    if (!欄位) return;
    QString s = 欄位->text();
    補零日期字串(s, 寬度);
    if (s != 欄位->text()) 欄位->setText(s);
}

void 離開時補零(QLineEdit* 欄位, int 寬度) {
    if (!欄位) return;
    離開欄位時(欄位, [欄位, 寬度] { 補零日期欄位(欄位, 寬度); });
}
