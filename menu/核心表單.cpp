// The function forms of the application core that the main menu opens. The
// core cannot depend on the menu, so its forms are registered here.

#include "core/frm備註預設值.h"
#include "core/frm公司基本資料.h"
#include "core/frm登入人數.h"
#include "core/frm關於系統.h"
#include "menu/功能表單登錄.h"

namespace 主選單 {

void 註冊核心表單() {
    註冊功能表單(QStringLiteral("frm公司基本資料"), [] { return new frm公司基本資料; });
    註冊功能表單(QStringLiteral("frm登入人數"), [] { return new frm登入人數; });
    註冊功能表單(QStringLiteral("frm備註預設值"), [] { return new frm備註預設值; });
    註冊功能表單(QStringLiteral("frm關於系統"), [] { return new frm關於系統; });
}

}  // namespace 主選單
