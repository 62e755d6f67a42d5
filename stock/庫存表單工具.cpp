/*
 * Creates the named boxes, buttons and range rows of the stock dialogs, and gives date boxes their
 * key filter, padding and check.
 */
#include "stock/庫存表單工具.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/通用工具.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "core/日期欄位.h"

namespace 庫存表單 {

QLineEdit* 文字框(QWidget* 父, const QString& 名稱, int 最大長度) {
    auto* t = new QLineEdit(父);
    t->setObjectName(名稱);
    t->setMaxLength(最大長度);
    return t;
}

QPushButton* 按鈕(QWidget* 父, const QString& 名稱, const QString& 標題) {
    auto* b = new QPushButton(標題, 父);
    b->setObjectName(名稱);
    // In a dialog Qt makes push buttons auto-default, so Enter in a text box could press one.
    b->setAutoDefault(false);
    return b;
}

void 範圍列(QGridLayout* 版面, int 列, const QString& 標籤, QLineEdit* 起, QLineEdit* 末) {
    auto* l = new QLabel(標籤, 起->parentWidget());
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    版面->addWidget(l, 列, 0);
    // A lone box spans columns 1 to 3 and so lines up with rows of two.
    版面->addWidget(起, 列, 1, 1, 末 ? 1 : 3);
    if (末) {
        版面->addWidget(new QLabel(QStringLiteral("～"), 起->parentWidget()), 列, 2);
        版面->addWidget(末, 列, 3);
    }
}

void 日期欄(QLineEdit* 欄位) {
    安裝按鍵過濾(欄位, 1);
    離開欄位時(欄位, [欄位] { 補零日期欄位(欄位, 0); });
}

bool 檢查日期欄(QLineEdit* 欄位, QWidget* 父) {
    // Padding is repeated because the check can run while the box still has the focus, before its
    // leave handler.
    補零日期欄位(欄位, 0);
    if (檢查日期(欄位->text()) != 9) return true;
    顯示訊息(QStringLiteral("「日期」輸入錯誤!"), 訊息按鈕::確定, 訊息圖示::驚嘆,
             QStringLiteral("錯誤"), 父);
    欄位->setFocus();
    全選文字(欄位);
    return false;
}

}  // namespace 庫存表單
