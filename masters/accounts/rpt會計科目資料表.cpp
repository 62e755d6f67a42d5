#include "masters/accounts/rpt會計科目資料表.h"

#include <memory>

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "platform/reporting/報表查詢來源.h"

rpt會計科目資料表::rpt會計科目資料表(const 會計科目資料::列印條件& 條件) : 條件_(條件) {
    文件標題 = QStringLiteral("會計科目資料表");
    預設字型.名稱 = QStringLiteral("新細明體");
    預設字型.大小 = 12;
    PageHeader->高度 = 0;
    PageFooter->高度 = 0;

    GroupHeader1 = 新增群組();
    GroupHeader1->重複 = 重複方式::每頁;
    GroupHeader1->高度 = 2280;
    txt公司名稱 = GroupHeader1->新增欄位(QStringLiteral("txt公司名稱"), 630, 0, 10080, 540);
    txt公司名稱->字型 = {QStringLiteral("標楷體"), 20};
    txt公司名稱->對齊 = 水平對齊::置中;
    Label1 = GroupHeader1->新增標籤(QStringLiteral("Label1"), QStringLiteral("會計科目資料表"),
                                    4140, 540, 3060, 540);
    Label1->字型 = {QStringLiteral("標楷體"), 18};
    Label1->對齊 = 水平對齊::置中;
    Label6 = GroupHeader1->新增標籤(QStringLiteral("Label6"), QStringLiteral("印表日期："), 630,
                                    1425, 1260, 360);
    Label6->對齊 = 水平對齊::置中;
    txt印表日期 = GroupHeader1->新增欄位(QStringLiteral("txt印表日期"), 1890, 1425, 1170, 360);
    Label10 = GroupHeader1->新增標籤(QStringLiteral("Label10"), QStringLiteral("頁　　次："), 8640,
                                     1425, 1260, 360);
    Label10->對齊 = 水平對齊::置中;
    txt頁次 = GroupHeader1->新增欄位(QStringLiteral("txt頁次"), 9900, 1425, 810, 360);
    GroupHeader1->新增線條(QStringLiteral("Line1"), 630, 1815, 10710, 1815);
    const struct {
        const char* 名稱;
        const char* 標題;
        int 左, 寬;
    } 欄頭[] = {{"Label2", "會 計 科 目", 630, 1530},
                {"Label3", "科　　目　　名　　稱", 2430, 3870},
                {"Label4", "科　目　分　類", 6570, 2790},
                {"Label5", "借／貸", 9630, 1080}};
    int 線 = 2;
    for (const auto& h : 欄頭) {
        auto* l = GroupHeader1->新增標籤(QString::fromUtf8(h.名稱), QString::fromUtf8(h.標題), h.左,
                                         1905, h.寬, 360);
        l->對齊 = 水平對齊::置中;
        GroupHeader1->新增線條(QStringLiteral("Line%1").arg(線++), h.左, 2265, h.左 + h.寬, 2265);
    }

    Detail->高度 = 420;
    txt會計科目 = Detail->新增欄位(QStringLiteral("txt會計科目"), 630, 75, 1530, 315,
                                   QStringLiteral("會計科目"));
    txt科目名稱 = Detail->新增欄位(QStringLiteral("txt科目名稱"), 2430, 75, 3870, 315,
                                   QStringLiteral("科目名稱"));
    txt分類代號 = Detail->新增欄位(QStringLiteral("txt分類代號"), 6660, 75, 540, 315,
                                   QStringLiteral("分類代號"));
    txt科目分類 = Detail->新增欄位(QStringLiteral("txt科目分類"), 7200, 75, 2160, 315,
                                   QStringLiteral("科目分類"));
    fld借貸 = Detail->新增欄位(QStringLiteral("fld借貸"), 9630, 75, 540, 315);
    txt借貸 =
        Detail->新增欄位(QStringLiteral("txt借貸"), 9630, 75, 540, 315, QStringLiteral("借貸"));
    txt借貸->可見 = false;
    Detail->新增線條(QStringLiteral("Line6"), 630, 405, 10710, 405);

    GroupFooter1 = 群組尾(1);
    GroupFooter1->高度 = 525;
    Label7 = GroupFooter1->新增標籤(QStringLiteral("Label7"), QStringLiteral("合　　計："), 630, 90,
                                    1260, 360);
    txt筆數 = GroupFooter1->新增欄位(QStringLiteral("txt筆數"), 1890, 90, 630, 360);
    txt筆數->對齊 = 水平對齊::置中;
    Label8 =
        GroupFooter1->新增標籤(QStringLiteral("Label8"), QStringLiteral("件"), 2520, 90, 360, 360);
    GroupFooter1->新增線條(QStringLiteral("Line7"), 630, 450, 10710, 450);
}

void rpt會計科目資料表::ActiveReport_Initialize() {
    const auto s = 會計科目資料::列印語法(條件_);
    設定資料來源(std::make_unique<查詢資料來源>(g().g連線字串, s.sql, s.參數));
}

void rpt會計科目資料表::ActiveReport_ReportStart() {
    頁面().方向 = 紙張方向::直式;
    頁面().設定邊界(400, 1000, 300, 200);
    頁次計數_ = 0;
    筆數計數_ = 0;
}

void rpt會計科目資料表::GroupHeader1_Format() {
    ++頁次計數_;
    txt公司名稱->設定文字(g().g公司名稱);
    txt印表日期->設定文字(今日日期斜線());
    txt頁次->設定文字(QString::number(頁次計數_));
}

void rpt會計科目資料表::Detail_Format() {
    if (欄位文字(QStringLiteral("借貸")) == QStringLiteral("借方")) {
        fld借貸->設定文字(QStringLiteral("借"));
        fld借貸->左 = 9630;
    } else {
        fld借貸->設定文字(QStringLiteral("貸"));
        fld借貸->左 = 10170;
    }
    ++筆數計數_;
}

void rpt會計科目資料表::GroupFooter1_Format() {
    txt筆數->設定文字(QString::number(qRound64(筆數計數_)));
}
