// A grid column's look-up run once the entry is stored (the empty entry
// too), the old text back when nothing was found nor chosen.

#include "platform/forms/單據表單.h"

bool 單據表單::輸入後查找(int 列, int 欄, const QString& 原文字) {
    if (欄 < 1 || 欄 > 明細欄_.size()) return true;
    const 明細欄位& c = 明細欄_[欄 - 1];
    if (!c.輸入後查找 || (!c.查找 && !c.可失敗查找)) return true;
    const QString 值 = 表格_->文字(列, 欄).trimmed();
    const std::optional<bool> 有 = c.可失敗查找 ? c.可失敗查找(列, 值) : std::optional(c.查找(列, 值));
    if (有.value_or(false)) return true;
    const auto 還原 = [&] { 載入([&] { 表格_->設定文字(列, 欄, 原文字); }); };
    if (c.先還原) 還原();
    if (有 && c.找不到 && c.找不到(值)) return true;
    if (!c.先還原) 還原();
    if (c.未取) c.未取(列);
    return false;
}
