/*
 * Builds a criteria dialog and turns its boxes into one criteria value per run. That value is
 * written to the session, makes the statement and goes into the chosen layout. The Excel window is
 * opened by its registered name and gets no criteria as an argument, so the session must be filled
 * first.
 */
#include "reports/purchase/frm營業額排行榜_進貨.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/工作階段.h"
#include "menu/註冊表單開啟.h"
#include "platform/forms/功能表單登錄.h"
#include "reports/common/報表挑選.h"
#include "reports/purchase/rpt營業額排行榜_進貨.h"

註冊功能表單類別(frm營業額排行榜_進貨);

frm營業額排行榜_進貨::frm營業額排行榜_進貨(QWidget* 父) : 列印按鈕對話框(父) {
    宣告對話框(QStringLiteral("frm營業額排行榜_進貨"), QStringLiteral("營業額排行榜"));
    const auto 日 = 加入日期範圍(異動日期範圍(QStringLiteral("採購")));
    txt異動日期_起 = 日.起;
    txt異動日期_末 = 日.末;
    廠商 = 加入代號範圍(
        對象代號範圍(QStringLiteral("廠商"), QStringLiteral("廠　　商:"), 廠商挑選(this)));
    const auto 選 =
        加入排行選擇({.排序 = {QStringLiteral("營業額"), QStringLiteral("廠商代號")},
                      .報表 = {QStringLiteral("營業額排行榜"), QStringLiteral("廠商產品排行榜")},
                      .第二排序 = {QStringLiteral("廠商代號"), QStringLiteral("產品代號")}});
    sopt排序 = 選.排序;
    sopt選擇報表 = 選.報表;
    加入列印按鈕([this](bool 預覽, bool 轉Excel) { 列印營業額排行榜(預覽, 轉Excel); });
    完成宣告();
}

進貨報表條件 frm營業額排行榜_進貨::條件() const {
    進貨報表輸入 in;
    in.起日 = txt異動日期_起->text();
    in.末日 = txt異動日期_末->text();
    in.起廠商 = 廠商.起->text();
    in.末廠商 = 廠商.末->text();
    in.排序 = 選擇索引(sopt排序);
    // The index counts from 0, so 1 is the second radio button, 廠商產品排行榜.
    in.明細排行 = 選擇索引(sopt選擇報表) == 1;
    return 建立廠商排行條件(in);
}

void frm營業額排行榜_進貨::列印營業額排行榜(bool 預覽, bool 轉Excel) {
    if (!檢查條件()) return;
    const 進貨報表條件 c = 條件();
    寫入廠商排行(c, g());
    const 彙總陳述 s = 廠商排行陳述(c);
    // Both callbacks capture the local c or this by reference, so they may be used only while this
    // call lasts.
    執行繫結報表(
        s, 預覽, 轉Excel,
        [&] { 顯示註冊表單(QStringLiteral("frm營業額排行榜轉Excel"), QStringLiteral("營業額排行榜轉Excel"), this); },
        [&]() -> std::unique_ptr<報表頁首版面> {
            if (c.第二報表()) return std::make_unique<rpt營業額排行榜_進貨產品>(c, g().g公司名稱, g().g連線字串);
            return std::make_unique<rpt營業額排行榜_進貨>(c, g().g公司名稱, g().g連線字串);
        });
}
