// A header drop-down of a fixed list, with the choice a new slip starts from.

#include "platform/forms/單據表單.h"

卡片欄位 清單表頭欄(const char* 名稱, const char* 標籤, int 列, int 行, std::function<void(QWidget*)> 成員,
                    const QStringList& 項目, const QString& 預設) {
    卡片欄位 f = 表頭欄(名稱, 欄位種類::下拉, 標籤, 列, 行, std::move(成員));
    f.項目 = 項目;
    f.可輸入 = false;
    if (!預設.isEmpty()) f.預設 = 預設值(預設);
    return f;
}
