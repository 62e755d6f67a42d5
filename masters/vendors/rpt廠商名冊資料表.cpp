/*
 * Describes the vendor rosters as one table of names, card positions and phone-list columns, from
 * which the shared roster code builds the requested layout. 輸出 creates the layout through 建立 and
 * prints or previews it. The layout gets its rows through 設定名冊來源, which reads the print parameters
 * from the session, so these must be set before a roster is run.
 */
#include "masters/vendors/rpt廠商名冊資料表.h"

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "masters/vendors/廠商查詢.h"
#include "platform/database/資料庫.h"
#include "platform/forms/報表條件對話框.h"
#include "platform/reporting/報表查詢來源.h"

namespace 廠商名冊 {

// Splits a seven-digit date by position, 3 + 2 + 2, and drops leading zeros through the number:
// 0990105 becomes "99 年 1 月 5 日". A shorter date would be cut at the wrong places; a blank one
// gives an empty text.
QString 卡片日期(const QString& 民國日期) {
    const QString d = 民國日期.trimmed();
    if (d.isEmpty()) return {};
    auto 數 = [&](int 起, int 長) { return 資料庫::數字文字(資料庫::val(d.mid(起, 長))); };
    return 數(0, 3) + QStringLiteral(" 年 ") + 數(3, 2) + QStringLiteral(" 月 ") + 數(5, 2) +
           QStringLiteral(" 日");
}

}  // namespace 廠商名冊

namespace {

void 設定名冊來源(報表版面& 版面) {
    const 語法 s = 廠商查詢::名冊語法(g().g列印參數5, g().g列印參數6, g().g列印選項 == 1);
    版面.設定資料來源(std::make_unique<查詢資料來源>(g().g連線字串, s.sql, s.參數));
}

}  // namespace

// Card items hold label, column, row, left position and width. With 上距 60 and 列高 280, the last
// row, 10, ends at 60 + 11 × 280 = 3140, just inside 卡片高 3180; another row needs a higher card.
const 對象名冊表& 廠商名冊表() {
    static const 對象名冊表 t{
        .標題 = QStringLiteral("廠商名冊資料表"),
        .對象 = QStringLiteral("廠商"),
        .名稱 = {QStringLiteral("rpt廠商名冊資料表"), QStringLiteral("rpt廠商名冊資料表_簡表1"),
                 QStringLiteral("rpt廠商名冊資料表_簡表4"),
                 QStringLiteral("rpt廠商名冊資料表_簡表5"),
                 QStringLiteral("rpt廠商名冊資料表_簡表2"),
                 QStringLiteral("rpt廠商名冊資料表_簡表3")},
        .卡片樣式 = {.標題高 = 1635,
                     .標題線 = 1600,
                     .卡片高 = 3180,
                     .上距 = 60,
                     .列高 = 280,
                     .標籤寬 = 1300},
        .卡片項 =
            {
                {"廠商代號：", "廠商代號", 0, 0, 2000},
                {"廠商簡稱：", "廠商簡稱", 0, 3700, 2300},
                {"建檔日期：", "", 0, 7700, 2400},
                {"廠商全銜：", "廠商全銜", 1, 0, 6000},
                {"付款方式：", "付款方式", 1, 7700, 2400},
                {"負  責  人：", "負責人", 2, 0, 2000},
                {"聯  絡  人：", "聯絡人", 2, 3700, 2300},
                {"發票稅率：", "發票稅率", 2, 7700, 600},
                {"電話 (一)：", "電話1", 3, 0, 2000},
                {"電話 (二)：", "電話2", 3, 3700, 2300},
                {"結  帳  日：", "結帳日", 3, 7700, 2400},
                {"行動電話：", "行動電話", 4, 0, 2000},
                {"傳真號碼：", "傳真號碼", 4, 3700, 2300},
                {"統一編號：", "統一編號", 4, 7700, 2400},
                {"通訊地址：", "", 5, 0, 9800},
                {"送貨地址：", "送貨地址1", 6, 0, 9800},
                {"", "送貨地址2", 7, 0, 9800},
                {"", "送貨地址3", 8, 0, 9800},
                {" E - MAIL：", "EMAIL", 9, 0, 9800},
                {"備　　註：", "備註", 10, 0, 9800},
            },
        .卡片日期 = 廠商名冊::卡片日期,
        .電話欄 = {{"代    號", "廠商代號", 1260},
                   {"廠  商   簡   稱", "廠商簡稱", 2430},
                   {"聯   絡   電   話", "電話1", 2880},
                   {"傳   真   號   碼", "傳真號碼", 2790},
                   {"統一編號", "統一編號", 1170}},
        .聯絡 = {QStringLiteral("廠商代號"), QStringLiteral("廠  商  簡  稱"),
                 QStringLiteral("廠商簡稱")},
        .來源 = 設定名冊來源,
        .公司名稱 = [] { return g().g公司名稱; },
        .列印日期 = [] { return 今日日期斜線(); },
        .換行 = [](const QString& t) { return 字串換行(t, 11); },
    };
    return t;
}

namespace 廠商名冊 {

std::unique_ptr<報表版面> 建立(const QString& 報表, const QString& 名稱) {
    return 建立對象名冊<廠商名冊表>(報表, 名稱);
}

void 輸出(const QString& 報表, const QString& 名稱, bool 預覽, QWidget* 父) {
    // The layout lives in a temporary that is destroyed when this statement ends, so 輸出版面 must be
    // finished with it on return.
    輸出版面(*建立(報表, 名稱), 預覽, 父);
}

}  // namespace 廠商名冊
