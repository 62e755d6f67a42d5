// The core's function forms that the main menu opens. They register as
// defaults: a later subsystem's fuller form of the same name replaces them,
// whichever registers first.

#include "core/核心表單登錄.h"

#include "core/frm備註預設值.h"
#include "core/frm公司基本資料.h"
#include "core/frm登入人數.h"
#include "core/frm關於系統.h"
#include "platform/forms/功能表單登錄.h"

namespace {

template <class 表單>
void 登錄(const char* 名稱) {
    主選單::註冊預設功能表單(QString::fromUtf8(名稱),
                             [] { return static_cast<QWidget*>(new 表單); });
}

// Also when nothing calls 註冊核心表單 (a program linking the core whole).
[[maybe_unused]] const bool 已登錄 = [] {
    註冊核心表單();
    return true;
}();

}  // namespace

void 註冊核心表單() {
    登錄<frm公司基本資料>("frm公司基本資料");
    登錄<frm登入人數>("frm登入人數");
    登錄<frm備註預設值>("frm備註預設值");
    登錄<frm關於系統>("frm關於系統");
}
