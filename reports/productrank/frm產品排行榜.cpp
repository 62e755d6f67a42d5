#include "reports/productrank/frm產品排行榜.h"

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
#include "reports/productrank/rpt產品排行榜.h"

註冊功能表單類別(frm產品排行榜);

frm產品排行榜::frm產品排行榜(QWidget* 父) : 產品排行對話框(父) {
    宣告對話框(QStringLiteral("frm產品排行榜"), QStringLiteral("產品排行榜"));
    離開鈕->setToolTip(QStringLiteral("離開(ESC)"));  // this dialog names the Esc key
    加入日期與產品範圍(QStringLiteral("銷貨"));
    // Both pairs start empty and go into the criteria as typed; Enter looks
    // a code or a name up in the list read at the first activation and opens
    // the pick-list when it finds none. No customer stops the activation;
    // the salesperson list (the own one only under the restriction) never
    // does.
    pic客戶 = 開始面板(QStringLiteral("pic客戶"));
    代號範圍宣告 客 =
        對象代號範圍(QStringLiteral("客戶"), QStringLiteral("客　　戶:"), 客戶挑選(this));
    客.起按鈕名稱 = QStringLiteral("scmd客戶代號(0)");
    客.末按鈕名稱 = QStringLiteral("scmd客戶代號(1)");
    客.預設首末 = 客.執行時核對 = false;
    客戶 = 加入代號範圍(客);
    結束面板();
    pic業務 = 開始面板(QStringLiteral("pic業務"), pic客戶);  // in the customer panel's place
    代號範圍宣告 業 = 業務代號範圍(業務挑選(this), 限本人業務(), g().g業務員代號);
    業.起按鈕名稱 = QStringLiteral("scmd業務代號(0)");
    業.末按鈕名稱 = QStringLiteral("scmd業務代號(1)");
    業.預設首末 = 業.執行時核對 = 業.清單必要 = false;
    業務 = 加入代號範圍(業);
    結束面板();
    pic客戶->setVisible(false);
    pic業務->setVisible(false);
    // A box shows its whole code (its digits and a letter's room to spare),
    // the pick buttons only their "..."; a name put beside a box takes the
    // room its row has (a long one is cut there) and never widens the
    // dialog.
    for (const 代號範圍* r : {&客戶, &業務}) {
        for (QLineEdit* t : {r->起, r->末})
            if (t) {
                const QFontMetrics fm = t->fontMetrics();
                t->setMinimumWidth(fm.horizontalAdvance(QString(t->maxLength(), QLatin1Char('0'))) +
                                   fm.horizontalAdvance(QLatin1Char('W')) + 12);
            }
        for (QPushButton* b : {r->起按鈕, r->末按鈕})
            if (b) b->setFixedWidth(b->fontMetrics().horizontalAdvance(b->text()) + 16);
        for (QLabel* l : {r->起簡稱, r->末簡稱})
            if (l) {
                l->setSizePolicy(QSizePolicy::Ignored, l->sizePolicy().verticalPolicy());
                l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QString(4, QChar(0x7532))));
            }
    }
    const auto 選 =
        加入排行選擇({.排序 = {QStringLiteral("營業額"), QStringLiteral("產品代號")},
                      .報表 = {QStringLiteral("產品排行榜"), QStringLiteral("產品客戶排行榜"),
                               QStringLiteral("產品業務排行榜")},
                      .第二排序 = {QStringLiteral("產品代號"), QStringLiteral("客戶代號"),
                                   QStringLiteral("業務代號")},
                      .面板 = {nullptr, pic客戶, pic業務}});
    sopt排序 = 選.排序;
    sopt選擇報表 = 選.報表;
    加入列印按鈕([this](bool 預覽, bool 轉Excel) { 列印排行榜(預覽, 轉Excel); });
    完成宣告();
}

void frm產品排行榜::條件已載入() {
    if (限本人業務()) {
        業務.起->setText(g().g業務員代號);
        業務.末->setText(g().g業務員代號);
        業務.起簡稱->setText(g().g使用者);
        業務.末簡稱->setText(g().g使用者);
    }
    列印按鈕對話框::條件已載入();
}

產品排行表 frm產品排行榜::選擇表() const {
    switch (選擇索引(sopt選擇報表)) {
        case 1: return 產品排行表::產品客戶;
        case 2: return 產品排行表::產品業務;
        default: return 產品排行表::產品;
    }
}

產品排行條件 frm產品排行榜::條件() const {
    產品排行輸入 in;
    in.起日 = txt異動日期_起->text();
    in.末日 = txt異動日期_末->text();
    in.起產品 = txt產品代號_起->text();
    in.末產品 = txt產品代號_末->text();
    in.產品名稱 = txt產品名稱->text();
    in.起客戶 = 客戶.起->text();
    in.末客戶 = 客戶.末->text();
    in.起業務 = 業務.起->text();
    in.末業務 = 業務.末->text();
    in.依代號 = 選擇索引(sopt排序) == 1;
    產品排行條件 c = 建立產品排行條件(in, 選擇表());
    c.本人 = 本人業務限制::讀取(g(), g().g銷貨作業細部, 8);
    return c;
}

void frm產品排行榜::列印排行榜(bool 預覽, bool 轉Excel) {
    if (!檢查條件()) return;
    const 產品排行表 表 = 選擇表();
    const 產品排行條件 c = 條件();
    寫入產品排行條件(c, 表, g());
    交接區().g產品名稱 = c.產品名稱;
    const 彙總陳述 s = 產品排行陳述(表, c);
    執行繫結報表(
        s, 預覽, 轉Excel,
        [&] { 顯示註冊表單(QStringLiteral("frm產品排行榜轉Excel"), QStringLiteral("產品排行榜轉Excel"), this); },
        [&]() -> std::unique_ptr<報表頁首版面> {
            switch (表) {
                case 產品排行表::產品客戶:
                    return std::make_unique<rpt產品排行榜_客戶>(c, g().g公司名稱, g().g連線字串);
                case 產品排行表::產品業務:
                    return std::make_unique<rpt產品排行榜_業務>(c, g().g公司名稱, g().g連線字串);
                default:
                    return std::make_unique<rpt產品排行榜>(c, g().g公司名稱, g().g連線字串);
            }
        });
}
