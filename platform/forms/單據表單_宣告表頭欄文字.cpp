// A header field whose name and caption are made by the form (the side's
// words), not written out.

#include "platform/forms/單據表單.h"

卡片欄位 定長表頭欄(const QString& 名稱, 欄位種類 種類, const QString& 標籤, int 列, int 行,
                    std::function<void(QWidget*)> 成員, int 長度, bool 唯讀) {
    卡片欄位 f = 定長表頭欄("", 種類, "", 列, 行, std::move(成員), 長度, 唯讀);
    f.名稱 = 名稱;
    f.標籤 = 標籤;
    return f;
}
