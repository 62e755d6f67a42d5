// A refusal named by its box, said outside the save's checks.

#include "platform/forms/單據表單.h"

void 單據表單::說明檢查(命名檢查 c) {
    c.失敗 = true;
    通過檢查(命名檢查表({c}), this);
}
