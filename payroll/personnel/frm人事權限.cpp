#include "core/使用者權限.h"
#include "core/工作階段.h"
#include "payroll/personnel/人事權限.h"
#include "platform/forms/訊息.h"

bool 人事權限(int 位置) { return 功能允許(g().g薪資細部, 位置); }

bool 人事權限允許(QWidget* 父視窗, int 位置) {
    if (人事權限(位置)) return true;
    警告訊息(QStringLiteral("你的權限無法使用該項功能!"), QStringLiteral("訊息"), 父視窗);
    return false;
}
