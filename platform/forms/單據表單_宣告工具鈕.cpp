// Toolbar1 buttons of a slip form's own, declared with their actions.

#include "platform/forms/單據表單.h"

QAction* 單據表單::宣告工具鈕(const 工具鈕宣告& d) {
    工具鈕動作_.append({d.鍵, d.動作});
    return 加入工具鈕(d.鍵, d.標題, d.提示, d.之後);
}

void 單據表單::其他工具鈕(const QString& 鍵) {
    for (const auto& [k, 動作] : 工具鈕動作_)
        if (k == 鍵 && 動作) return 動作();
}
