// A slip print panel's layout choice as a 報表選擇框 and its range boxes each
// by its own rule.

#include <QLineEdit>

#include "platform/forms/列印面板.h"
#include "platform/forms/單據表單.h"
#include "platform/forms/報表選擇框.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/欄位工具.h"

報表選擇框* 加入報表選擇框(列印面板* 面板, const QStringList& 報表, int 每列,
                           std::function<void(int 索引)> 選擇時, int 預設) {
    auto* 框 = new 報表選擇框(報表, 每列, 面板);
    面板->額外區()->addWidget(框);
    框->選擇時 = std::move(選擇時);
    if (預設 >= 0) 框->選擇報表(預設);
    return 框;
}

void 設定列印範圍框(列印面板* 面板, const QVector<列印範圍框>& 範圍) {
    for (int i = 0; i < 範圍.size() && i < 面板->txt列印範圍.size(); ++i) {
        QLineEdit* t = 面板->txt列印範圍[i];
        t->setMaxLength(範圍[i].長度 > 0 ? 範圍[i].長度 : 32767);
        安裝選取全文(t);
        if (範圍[i].日期) 安裝按鍵過濾(t, 1);
        if (範圍[i].大寫) 安裝轉大寫(t);
    }
}
