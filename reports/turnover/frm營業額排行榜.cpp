/*
 * Lets the user choose dates, customers, order and one of three rankings, then prints, previews or
 * exports the result. The choices travel through the session: 列印排行榜 hands them over, reads them
 * back as one criteria object and builds both the statement and the layout from it. The table
 * number in g列印選項 also tells the Excel window which workbook to write.
 */
#include "reports/turnover/frm營業額排行榜.h"

#include <QRadioButton>

#include "core/工作階段.h"
#include "menu/註冊表單開啟.h"
#include "platform/forms/功能表單登錄.h"
#include "reports/common/報表挑選.h"
#include "reports/turnover/rpt營業額排行榜.h"
#include "reports/turnover/rpt營業額排行榜_業務.h"

註冊功能表單類別(frm營業額排行榜);

frm營業額排行榜::frm營業額排行榜(QWidget* 父) : 列印按鈕對話框(父) {
    宣告對話框(QStringLiteral("frm營業額排行榜"), QStringLiteral("營業額排行榜"));
    日期範圍宣告 期間 = 異動日期範圍(QStringLiteral("銷貨"));
    // The session parameters that take the dates; the customer range below uses 1 and 2, so the
    // two ranges do not overwrite each other.
    期間.起參數 = 5;
    期間.末參數 = 6;
    期間.開放末端 = 開放末日;
    const auto 日 = 加入日期範圍(期間);
    txt異動日期_起 = 日.起;
    txt異動日期_末 = 日.末;
    客戶 = 加入代號範圍(
        對象代號範圍(QStringLiteral("客戶"), QStringLiteral("客　　戶:"), 客戶挑選(this), 1, 2));
    const auto 選 =
        加入排行選擇({.排序 = {QStringLiteral("營業額"), QStringLiteral("客戶代號")},
                      .報表 = {QStringLiteral("營業額排行榜"), QStringLiteral("客戶產品排行榜"),
                               QStringLiteral("客戶業務排行榜")},
                      .第二排序 = {QStringLiteral("客戶代號"), QStringLiteral("產品代號"),
                                   QStringLiteral("業務代號")}});
    sopt排序 = 選.排序;
    sopt選擇報表 = 選.報表;
    加入列印按鈕([this](bool 預覽, bool 轉Excel) { 列印排行榜(預覽, 轉Excel); });
    完成宣告();
}

營業額排行表 frm營業額排行榜::選擇表() const {
    // The customer ranking is also the fallback when no report button is selected.
    switch (選擇索引(sopt選擇報表)) {
        case 1: return 營業額排行表::客戶產品;
        case 2: return 營業額排行表::客戶業務;
        default: return 營業額排行表::客戶;
    }
}

void frm營業額排行榜::列印排行榜(bool 預覽, bool 轉Excel) {
    if (!檢查條件()) return;
    // Dates and customers as the kit hands them over (open ends filled).
    交付條件();
    const 營業額排行表 表 = 選擇表();
    // The second button stores 2; the first, or none selected, stores 1.
    g().g排序方式 = 選擇索引(sopt排序) == 1 ? 2 : 1;
    // Read back from the session, so it must follow 交付條件 and the sort order above.
    const 營業額排行條件 c = 讀取營業額排行(g());
    // The run hands the dates and customers over again (with no option of
    // its own): the table number goes in after it.
    auto 選項 = [表] { g().g列印選項 = static_cast<qint16>(表); };
    選項();
    const 彙總陳述 s = 營業額排行陳述(表, c);
    執行繫結報表(
        s, 預覽, 轉Excel,
        [&] {
            // Set again right before the window opens, because its constructor looks up the
            // workbook by this number.
            選項();
            顯示註冊表單(QStringLiteral("frm營業額排行榜轉Excel"), QStringLiteral("營業額排行榜轉Excel"), this);
        },
        [&]() -> std::unique_ptr<報表頁首版面> {
            選項();
            switch (表) {
                case 營業額排行表::客戶產品:
                    return std::make_unique<rpt營業額排行榜_產品>(c, g().g公司名稱, g().g連線字串);
                case 營業額排行表::客戶業務:
                    return std::make_unique<rpt營業額排行榜_業務>(c, g().g公司名稱, g().g連線字串);
                default:
                    return std::make_unique<rpt營業額排行榜>(c, g().g公司名稱, g().g連線字串);
            }
        });
}
