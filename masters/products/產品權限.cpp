/*
 * Tests the signed-in user's rights first; an unrestricted user sees no message.
 */
#include "masters/products/產品權限.h"

#include "core/使用者權限.h"
#include "core/工作階段.h"
#include "platform/forms/訊息.h"

bool 產品僅可查詢(QWidget* 父) {
    if (!受限制(g(), g().g產品管理細部, 9)) return false;
    警告訊息(QStringLiteral("您的權限僅可以查詢！"), QStringLiteral("警告"), 父);
    return true;
}
