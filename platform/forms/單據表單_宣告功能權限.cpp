// A side step the user's rights refuse, said as every slip form says it.

#include "platform/forms/單據表單.h"
#include "platform/forms/訊息.h"

bool 功能權限(bool 允許, QWidget* 父視窗) {
    if (!允許)
        警告訊息(QStringLiteral("你的權限無法使用該項功能!"), QStringLiteral("訊息"), 父視窗);
    return 允許;
}
