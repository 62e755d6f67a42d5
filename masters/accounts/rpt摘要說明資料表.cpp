#include "masters/accounts/rpt摘要說明資料表.h"

#include <memory>

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "masters/accounts/摘要資料.h"
#include "platform/reporting/報表查詢來源.h"

rpt摘要說明資料表::rpt摘要說明資料表() {
    文件標題 = QStringLiteral("摘要說明資料表");
    預設字型.名稱 = QStringLiteral("新細明體");
    預設字型.大小 = 12;
    PageHeader->高度 = 0;
    PageFooter->高度 = 0;

    GroupHeader1 = 新增群組();
    GroupHeader1->重複 = 重複方式::每頁;
    GroupHeader1->高度 = 2280;
    txt公司名稱 = GroupHeader1->新增欄位(QStringLiteral("txt公司名稱"), 180, 0, 10350, 540);
    txt公司名稱->字型 = {QStringLiteral("標楷體"), 20};
    txt公司名稱->對齊 = 水平對齊::置中;
    auto* 標題 = GroupHeader1->新增標籤(QStringLiteral("Label1"), QStringLiteral("摘要說明資料表"),
                                        3870, 540, 3060, 540);
    標題->字型 = {QStringLiteral("標楷體"), 18};
    標題->對齊 = 水平對齊::置中;
    GroupHeader1
        ->新增標籤(QStringLiteral("Label6"), QStringLiteral("印表日期："), 180, 1425, 1260, 360)
        ->對齊 = 水平對齊::置中;
    txt印表日期 = GroupHeader1->新增欄位(QStringLiteral("txt印表日期"), 1440, 1425, 1170, 360);
    GroupHeader1
        ->新增標籤(QStringLiteral("Label10"), QStringLiteral("頁　　次："), 8460, 1425, 1260, 360)
        ->對齊 = 水平對齊::置中;
    txt頁次 = GroupHeader1->新增欄位(QStringLiteral("txt頁次"), 9720, 1425, 810, 360);
    GroupHeader1->新增線條(QStringLiteral("Line1"), 180, 1815, 10530, 1815);
    const struct {
        const char* 名稱;
        const char* 標題;
        int 左, 寬;
    } 欄頭[] = {{"Label2", "代　號", 180, 1260},
                {"Label3", "摘　　　要　　　說　　　明", 1530, 5040},
                {"Label4", "備　　　　　　　　註", 6660, 3870}};
    int 線 = 2;
    for (const auto& h : 欄頭) {
        GroupHeader1
            ->新增標籤(QString::fromUtf8(h.名稱), QString::fromUtf8(h.標題), h.左, 1905, h.寬, 360)
            ->對齊 = 水平對齊::置中;
        GroupHeader1->新增線條(QStringLiteral("Line%1").arg(線++), h.左, 2265, h.左 + h.寬, 2265);
    }

    Detail->高度 = 420;
    txt代號 =
        Detail->新增欄位(QStringLiteral("txt代號"), 180, 75, 1260, 315, QStringLiteral("代號"));
    txt摘要說明 = Detail->新增欄位(QStringLiteral("txt摘要說明"), 1530, 75, 5040, 315,
                                   QStringLiteral("摘要說明"));
    txt備註 =
        Detail->新增欄位(QStringLiteral("txt備註"), 6660, 75, 3870, 315, QStringLiteral("備註"));
    Detail->新增線條(QStringLiteral("Line5"), 180, 405, 10530, 405);

    GroupFooter1 = 群組尾(1);
    GroupFooter1->高度 = 510;
    GroupFooter1->新增標籤(QStringLiteral("Label7"), QStringLiteral("合　　計："), 180, 90, 1260,
                           360);
    txt筆數 = GroupFooter1->新增欄位(QStringLiteral("txt筆數"), 1440, 90, 630, 360);
    txt筆數->對齊 = 水平對齊::置中;
    GroupFooter1->新增標籤(QStringLiteral("Label8"), QStringLiteral("件"), 2070, 90, 360, 360);
    GroupFooter1->新增線條(QStringLiteral("Line6"), 180, 450, 10530, 450);
}

void rpt摘要說明資料表::ActiveReport_Initialize() {
    const auto s = 摘要資料::列印語法(g().g列印參數1, g().g列印參數2);
    設定資料來源(std::make_unique<查詢資料來源>(g().g連線字串, s.sql, s.參數));
}

void rpt摘要說明資料表::ActiveReport_ReportStart() {
    頁面().方向 = 紙張方向::直式;
    頁面().設定邊界(400, 1000, 400, 200);
    頁次計數_ = 0;
    筆數計數_ = 0;
}

void rpt摘要說明資料表::GroupHeader1_Format() {
    ++頁次計數_;
    txt公司名稱->設定文字(g().g公司名稱);
    txt印表日期->設定文字(今日日期斜線());
    txt頁次->設定文字(QString::number(頁次計數_));
}

void rpt摘要說明資料表::Detail_Format() { ++筆數計數_; }

void rpt摘要說明資料表::GroupFooter1_Format() {
    txt筆數->設定文字(QString::number(qRound64(筆數計數_)));
}
