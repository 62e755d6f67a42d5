// The keys that act on a stored slip (單據功能可用) following the mode: on
// in 修改, off in 新增 (the screen's lock turns them off too).

#include "platform/forms/單據表單.h"

void 單據表單::依模式單據功能(const QString& 模式) {
    if (!修改時單據功能) return;
    if (模式 == 模式::新增) 單據功能可用(false);
    if (模式 == 模式::修改) 單據功能可用(true);
}
