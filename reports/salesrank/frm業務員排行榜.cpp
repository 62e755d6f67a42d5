/*
 * Gathers the ranking dialog's boxes into one criteria object and runs the report from it. A run
 * stops if the check fails; otherwise it stores the criteria in the session, builds the statement
 * from the same object and passes both to the shared runner with one callback for the Excel window
 * and one for the layout.
 */
#include "reports/salesrank/frm業務員排行榜.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/使用者權限.h"
#include "core/工作階段.h"
#include "core/表單交接.h"
#include "menu/註冊表單開啟.h"
#include "platform/forms/功能表單登錄.h"
#include "reports/common/報表挑選.h"
#include "reports/salesrank/rpt業務員排行榜.h"

註冊功能表單類別(frm業務員排行榜);

frm業務員排行榜::frm業務員排行榜(QWidget* 父) : 列印按鈕對話框(父) {
    宣告對話框(QStringLiteral("frm業務員排行榜"), QStringLiteral("業務員排行榜"));
    const auto 日 = 加入日期範圍(異動日期範圍(QStringLiteral("銷貨")));
    txt異動日期_起 = 日.起;
    txt異動日期_末 = 日.末;
    const bool 限本人 = 限本人業務();
    業務 = 加入代號範圍(業務代號範圍(業務挑選(this, 限本人), 限本人, g().g業務員代號));
    chk客戶 = 加入勾選(QStringLiteral("chk客戶"), QStringLiteral("列印客戶"));
    chk產品 = 加入勾選(QStringLiteral("chk產品"), QStringLiteral("列印產品"));
    // Clearing the other box fires its toggled signal with false, which its handler ignores, so
    // the pair cannot loop. Both boxes may be off together.
    QObject::connect(chk客戶, &QCheckBox::toggled, this, [this](bool on) {
        if (on) chk產品->setChecked(false);
    });
    QObject::connect(chk產品, &QCheckBox::toggled, this, [this](bool on) {
        if (on) chk客戶->setChecked(false);
    });
    sopt選擇報表 = 加入選項(QStringLiteral("選擇報表"), QStringLiteral("sopt選擇報表"),
                            {QStringLiteral("表 1 "), QStringLiteral("表 2 ")}, 0);
    加入列印按鈕([this](bool 預覽, bool 轉Excel) { 列印業務員排行榜(預覽, 轉Excel); });
    完成宣告();
}

void frm業務員排行榜::條件已載入() {
    // A user is linked to his salesperson by name: the labels show the
    // user's name, not the salesperson record's.
    if (限本人業務()) {
        業務.起簡稱->setText(g().g使用者);
        業務.末簡稱->setText(g().g使用者);
    }
    報表條件對話框::條件已載入();
}

業務排行條件 frm業務員排行榜::條件() const {
    // value(1) gives null when the list has fewer than two buttons, so the index after it is
    // reached only when a second one exists.
    const 業務排行 排行 = 選擇業務排行(sopt選擇報表.value(1) && sopt選擇報表[1]->isChecked(),
                                       chk客戶->isChecked(), chk產品->isChecked());
    return 建立業務排行條件(txt異動日期_起->text(), txt異動日期_末->text(), 業務.起->text(),
                            業務.末->text(), 排行, 本人業務限制::讀取(g(), g().g銷貨作業細部, 8));
}

void frm業務員排行榜::列印業務員排行榜(bool 預覽, bool 轉Excel) {
    if (!檢查條件()) return;
    const 業務排行條件 c = 條件();
    // Must come before the Excel callback can run: that window is opened by name alone and reads
    // its criteria back from the session.
    寫入業務排行(c, g());
    const 彙總陳述 s = 業務排行陳述(c);
    執行繫結報表(
        s, 預覽, 轉Excel,
        [&] {
            顯示註冊表單(QStringLiteral("frm業務員排行榜轉Excel"),
                         QStringLiteral("業務員排行榜轉Excel"), this);
        },
        [&]() -> std::unique_ptr<報表頁首版面> {
            return 建立業務排行版面(c, g().g公司名稱, g().g連線字串);
        });
}
