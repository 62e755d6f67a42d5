// A party box of a print panel with its name and pick button, looked up and
// picked through the party look-up (設定對象查找).

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "platform/forms/單據對象.h"
#include "platform/forms/單據表單.h"

列印對象框 加入列印對象(QWidget* 表單, QWidget* 面板, const 列印對象宣告& d) {
    auto* c = new QLineEdit(面板);
    c->setObjectName(d.代號名);
    c->setMaxLength(d.長度);
    auto* n = new QLabel(面板);
    n->setObjectName(d.名稱名);
    auto* b = new QPushButton(d.鈕標題, 面板);
    b->setObjectName(d.鈕名);
    // The look-up hands back the code; the name found with it waits here for
    // the fill.
    auto 名稱 = std::make_shared<QString>();
    const auto 取 = [名稱](const 列印對象宣告::對象& p) {
        *名稱 = p ? p->second : QString();
        return p ? p->first : QString();
    };
    設定對象查找(表單, {.代號 = c, .挑選鈕 = b,
                        .查詢 = [q = d.查詢, 取](const QString& 鍵) { return 取(q(鍵)); },
                        .挑選 = [p = d.挑選, 取](const QString& 鍵) { return 取(p(鍵)); },
                        .名稱 = n,
                        .填入 = [c, n, 名稱](const QString& 代號) {
                            c->setText(代號);
                            n->setText(*名稱);
                        },
                        .下一欄 = b, .按鈕下一欄 = c});
    return {c, n, b};
}
