// Steps that follow what the user changes on a slip (the quotation's totals
// after the tax kind or the lines, its deal's total price after the deal's
// unit price), and the header's remark box.

#include <QComboBox>
#include <QLineEdit>

#include "platform/forms/單據表單.h"

void 單據表單::變更時(std::function<void()> 動作, const QList<QWidget*>& 欄位, bool 明細) {
    const auto 跟隨 = [this, 動作] {
        if (!載入中()) 動作();
    };
    for (QWidget* w : 欄位) {
        if (auto* c = qobject_cast<QComboBox*>(w))
            QObject::connect(c, &QComboBox::currentTextChanged, this, 跟隨);
        else if (auto* t = qobject_cast<QLineEdit*>(w))
            QObject::connect(t, &QLineEdit::textChanged, this, 跟隨);
    }
    if (明細) 表格_->內容變更.連接(this, 跟隨);
}

卡片欄位 備註表頭欄(const char* 名稱, const char* 標籤, int 列, int 行, int 跨行,
                    std::function<void(QWidget*)> 成員) {
    卡片欄位 f = 表頭欄(名稱, 欄位種類::多行文字, 標籤, 列, 行, std::move(成員));
    f.Enter = Enter動作::無;
    f.跨行 = 跨行;
    return f;
}
