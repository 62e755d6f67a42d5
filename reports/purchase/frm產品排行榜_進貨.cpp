/*
 * Collects the boxes of a criteria dialog into one value, which feeds the session, the statement
 * and the layout of each run. The vendor boxes sit in a panel of their own, tied to the second
 * report choice. The product name travels apart from the other criteria, through the handover
 * area.
 */
#include "reports/purchase/frm產品排行榜_進貨.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/工作階段.h"
#include "core/表單交接.h"
#include "menu/註冊表單開啟.h"
#include "platform/forms/功能表單登錄.h"
#include "reports/common/報表挑選.h"
#include "reports/purchase/rpt產品排行榜_進貨.h"

註冊功能表單類別(frm產品排行榜_進貨);

frm產品排行榜_進貨::frm產品排行榜_進貨(QWidget* 父) : 產品排行對話框(父) {
    宣告對話框(QStringLiteral("frm產品排行榜_進貨"), QStringLiteral("產品排行榜"));
    加入日期與產品範圍(QStringLiteral("採購"));
    // The vendor pair looks its codes up as every vendor pair does, but
    // starts empty and goes into the criteria as typed.
    pic廠商 = 開始面板(QStringLiteral("pic廠商"));
    // The declaration is adjusted before 加入代號範圍 receives it, so both settings are in place when
    // the pair is added.
    代號範圍宣告 廠商範圍 = 對象代號範圍(QStringLiteral("廠商"), QStringLiteral("廠　　商:"), 廠商挑選(this));
    廠商範圍.預設首末 = false;
    廠商範圍.執行時核對 = false;
    廠商 = 加入代號範圍(廠商範圍);
    結束面板();
    // Hidden from the start; the 面板 list below pairs with 報表 by position, so the first report has
    // no panel and the second has this one.
    pic廠商->setVisible(false);
    const auto 選 =
        加入排行選擇({.排序 = {QStringLiteral("營業額"), QStringLiteral("產品代號")},
                      .報表 = {QStringLiteral("產品排行榜"), QStringLiteral("產品廠商排行榜")},
                      .第二排序 = {QStringLiteral("產品代號"), QStringLiteral("廠商代號")},
                      .面板 = {nullptr, pic廠商}});
    sopt排序 = 選.排序;
    sopt選擇報表 = 選.報表;
    加入列印按鈕([this](bool 預覽, bool 轉Excel) { 列印產品排行榜_進貨(預覽, 轉Excel); });
    完成宣告();
}

進貨報表條件 frm產品排行榜_進貨::條件() const {
    進貨報表輸入 in;
    in.起日 = txt異動日期_起->text();
    in.末日 = txt異動日期_末->text();
    in.起產品 = txt產品代號_起->text();
    in.末產品 = txt產品代號_末->text();
    in.產品名稱 = txt產品名稱->text();
    // Read even while the panel is hidden, so text left in the boxes still reaches 建立產品排行條件
    // together with the report choice.
    in.起廠商 = 廠商.起->text();
    in.末廠商 = 廠商.末->text();
    in.排序 = 選擇索引(sopt排序);
    in.明細排行 = 選擇索引(sopt選擇報表) == 1;
    return 建立產品排行條件(in);
}

void frm產品排行榜_進貨::列印產品排行榜_進貨(bool 預覽, bool 轉Excel) {
    if (!檢查條件()) return;
    const 進貨報表條件 c = 條件();
    寫入產品排行(c, g());
    // Must be set before 執行繫結報表, whose Excel callback opens a window by name without passing c.
    交接區().g產品名稱 = c.產品名稱;
    const 彙總陳述 s = 產品排行陳述(c);
    執行繫結報表(
        s, 預覽, 轉Excel,
        [&] { 顯示註冊表單(QStringLiteral("frm產品排行榜轉Excel"), QStringLiteral("產品排行榜轉Excel"), this); },
        [&]() -> std::unique_ptr<報表頁首版面> {
            if (c.第二報表()) return std::make_unique<rpt產品排行榜_進貨廠商>(c, g().g公司名稱, g().g連線字串);
            return std::make_unique<rpt產品排行榜_進貨>(c, g().g公司名稱, g().g連線字串);
        });
}
