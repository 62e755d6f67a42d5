/*
 * Lays out the invoice turnover summary and fills its heading and footer while printing. The whole
 * report is one group, or with 依期別 one group per 發票月份, each followed by a page break. Sums and
 * line count belong to the group, while the page number runs through the report. The rows must
 * arrive sorted by period for the second form, as 發票登錄::營業額語法 does when asked for periods.
 */
#include "invoiceregisters/rpt發票營業額總表.h"

#include "core/工作階段.h"
#include "core/通用工具.h"

namespace {
const QString 楷體 = QStringLiteral("標楷體");
}  // namespace

rpt發票營業額總表::rpt發票營業額總表(QString 起, QString 末, bool 依期別)
    : 起_(std::move(起)), 末_(std::move(末)) {
    setObjectName(依期別 ? QStringLiteral("rpt發票營業額總表1") : QStringLiteral("rpt發票營業額總表"));
    文件標題 = QStringLiteral("發票營業額總表");
    預設字型 = {QStringLiteral("新細明體"), 12};
    列印寬度 = 10890;
    PageHeader->高度 = 0;
    PageFooter->高度 = 0;

    // An empty group field makes no breaks, so the plain summary has a single heading and footer
    // group.
    報表區段* 首 = 新增群組(依期別 ? QStringLiteral("發票月份") : QString());
    首->重複 = 重複方式::每頁;
    首->高度 = 2265;
    txt公司名稱 = 首->新增欄位(QStringLiteral("txt公司名稱"), 90, 0, 10800, 540);
    txt公司名稱->字型 = {楷體, 20};
    txt公司名稱->對齊 = 水平對齊::置中;
    auto* 標題 = 首->新增標籤(QStringLiteral("Label1"), QStringLiteral("發票營業額總表"), 3960, 540,
                              3060, 480);
    標題->字型 = {楷體, 18};
    標題->對齊 = 水平對齊::置中;
    // Only this form creates txt發票月份; in the plain summary the pointer stays null.
    if (依期別) {
        首->新增標籤(QStringLiteral("Label發票月份"), QStringLiteral("發票月份："), 90, 1080, 1260, 360);
        txt發票月份 = 首->新增欄位(QStringLiteral("txt發票月份"), 1350, 1080, 1080, 360,
                                   QStringLiteral("發票月份"));
    }
    首->新增標籤(QStringLiteral("Label頁次"), QStringLiteral("頁　　次："), 8550, 1080, 1260, 360);
    txt頁次 = 首->新增欄位(QStringLiteral("txt頁次"), 9810, 1080, 1080, 360);
    首->新增標籤(QStringLiteral("Label日期"), QStringLiteral("建檔日期："), 90, 1440, 1260, 360);
    txt日期1 = 首->新增欄位(QStringLiteral("txt日期1"), 1350, 1440, 1080, 360);
    首->新增標籤(QStringLiteral("Label至"), QStringLiteral("～"), 2430, 1440, 360, 360)->對齊 =
        水平對齊::置中;
    txt日期2 = 首->新增欄位(QStringLiteral("txt日期2"), 2790, 1440, 1080, 360);
    首->新增標籤(QStringLiteral("Label印表"), QStringLiteral("印表日期："), 8550, 1440, 1260, 360);
    txt印表日期 = 首->新增欄位(QStringLiteral("txt印表日期"), 9810, 1440, 1080, 360);
    首->新增線條(QStringLiteral("Line1"), 90, 1800, 10890, 1800);

    struct 欄 {
        const char* 標題;
        const char* 欄名;
        int 左, 寬;
        bool 金額;
    };
    const 欄 欄們[] = {
        {"客戶代號", "客戶代號", 90, 1080, false},    {"客 戶 簡 稱", "客戶簡稱", 1215, 1620, false},
        {"統一編號", "客戶統編", 2880, 1260, false},  {"聯 絡 電 話", "電話1", 4185, 2160, false},
        {"合     計", "合計", 6390, 1440, true},     {"稅     額", "稅額", 7875, 1350, true},
        {"總　　　計", "總計", 9270, 1620, true},
    };
    Detail->高度 = 420;
    報表區段* 尾 = 群組尾(1);
    尾->高度 = 495;
    // The break comes after the footer, so a period's sums stay with its lines.
    if (依期別) 尾->換頁 = 換頁方式::之後;
    for (const 欄& c : 欄們) {
        const QString 名 = QString::fromUtf8(c.欄名);
        首->新增標籤(QStringLiteral("Label") + 名, QString::fromUtf8(c.標題), c.左, 1890, c.寬, 360)
            ->對齊 = 水平對齊::置中;
        首->新增線條(QStringLiteral("Line") + 名, c.左, 2250, c.左 + c.寬, 2250);
        auto* f = Detail->新增欄位(QStringLiteral("txt") + 名, c.左, 45, c.寬, 330, 名);
        f->自動換行 = false;
        // Text columns end here; the money columns go on to get a format and a sum in the footer.
        if (!c.金額) continue;
        f->對齊 = 水平對齊::靠右;
        f->輸出格式 = QStringLiteral("#,##0");
        auto* s = 尾->新增欄位(QStringLiteral("txt") + 名 + QStringLiteral("1"), c.左, 45, c.寬, 360, 名);
        s->彙總 = 彙總類型::合計;
        // The group scope serves both forms: a total per period here, and the grand total where
        // the group is the whole report.
        s->範圍 = 彙總範圍::群組;
        s->對齊 = 水平對齊::靠右;
        s->輸出格式 = QStringLiteral("#,##0");
    }
    Detail->新增線條(QStringLiteral("Line2"), 90, 405, 10890, 405);
    尾->新增標籤(QStringLiteral("Label合計"), QStringLiteral("合　　計："), 90, 45, 1260, 360);
    txt筆數 = 尾->新增欄位(QStringLiteral("txt筆數"), 1350, 45, 630, 360);
    txt筆數->對齊 = 水平對齊::置中;
    尾->新增標籤(QStringLiteral("Label件"), QStringLiteral("件"), 1980, 45, 360, 360);
    尾->新增線條(QStringLiteral("Line3"), 90, 480, 10890, 480);
}

void rpt發票營業額總表::ActiveReport_ReportStart() {
    頁面().方向 = 紙張方向::直式;
    頁面().設定邊界(400, 500, 400, 200);
    // Both counters restart so that a second run of the same object begins at page 1.
    m頁次 = 0;
    m筆數 = 0;
}

void rpt發票營業額總表::GroupHeader1_Format() {
    ++m頁次;
    txt公司名稱->設定文字(g().g公司名稱);
    txt印表日期->設定文字(今日日期斜線());
    txt頁次->設定文字(QString::number(m頁次));
    // The range is printed as the text passed in; no output format is set on these two fields.
    txt日期1->設定文字(起_);
    txt日期2->設定文字(末_);
}

void rpt發票營業額總表::Detail_Format() { ++m筆數; }

void rpt發票營業額總表::GroupFooter1_Format() {
    txt筆數->設定文字(QString::number(m筆數));
    // The next period counts from zero: periods of 12 and 8 lines print 12 and 8, not 12 and 20.
    // m頁次 is left alone, so pages run on.
    m筆數 = 0;
}

rpt發票營業額總表1::rpt發票營業額總表1(QString 起, QString 末)
    : rpt發票營業額總表(std::move(起), std::move(末), true) {}
