/*
 * Draws the frame of a list report from the positions in 版面值 and keeps its two counters.
 * ReportStart zeroes them, each heading format adds a page, each detail format adds a row, and the
 * group footer prints the row count. A derived class that overrides one of these methods must call
 * the base version to keep the numbers right.
 */
#include "masters/accounts/rpt清單報表基底.h"

#include "core/工作階段.h"
#include "core/通用工具.h"

rpt清單報表基底::rpt清單報表基底(const 版面值& v) : 左邊界_(v.左邊界) {
    文件標題 = v.標題;
    預設字型.名稱 = QStringLiteral("新細明體");
    預設字型.大小 = 12;
    // The page bands take no height, as the repeated group header carries the heading.
    PageHeader->高度 = 0;
    PageFooter->高度 = 0;

    GroupHeader1 = 新增群組();
    GroupHeader1->重複 = 重複方式::每頁;
    GroupHeader1->高度 = 2280;
    txt公司名稱 = GroupHeader1->新增欄位(QStringLiteral("txt公司名稱"), v.公司左, 0, v.公司寬, 540);
    txt公司名稱->字型 = {QStringLiteral("標楷體"), 20};
    txt公司名稱->對齊 = 水平對齊::置中;
    auto* 標題 = GroupHeader1->新增標籤(QStringLiteral("Label1"), v.標題, v.標題左, 540, 3060, 540);
    標題->字型 = {QStringLiteral("標楷體"), 18};
    標題->對齊 = 水平對齊::置中;
    GroupHeader1
        ->新增標籤(QStringLiteral("Label6"), QStringLiteral("印表日期："), v.左緣, 1425, 1260, 360)
        ->對齊 = 水平對齊::置中;
    txt印表日期 =
        GroupHeader1->新增欄位(QStringLiteral("txt印表日期"), v.左緣 + 1260, 1425, 1170, 360);
    GroupHeader1
        ->新增標籤(QStringLiteral("Label10"), QStringLiteral("頁　　次："), v.頁次左, 1425, 1260,
                   360)
        ->對齊 = 水平對齊::置中;
    txt頁次 = GroupHeader1->新增欄位(QStringLiteral("txt頁次"), v.頁次左 + 1260, 1425, 810, 360);
    GroupHeader1->新增線條(QStringLiteral("Line1"), v.左緣, 1815, v.右緣, 1815);
    // Line1 is taken above, so numbering goes on from 2: three columns use Line2 to Line4, the
    // detail rule is Line5 and the footer rule Line6.
    int 線 = 2;
    for (const 欄頭& h : v.欄) {
        GroupHeader1->新增標籤(h.名稱, h.標題, h.左, 1905, h.寬, 360)->對齊 = 水平對齊::置中;
        GroupHeader1->新增線條(QStringLiteral("Line%1").arg(線++), h.左, 2265, h.左 + h.寬, 2265);
    }

    Detail->高度 = 420;
    Detail->新增線條(QStringLiteral("Line%1").arg(線++), v.左緣, 405, v.右緣, 405);

    GroupFooter1 = 群組尾(1);
    GroupFooter1->高度 = v.合計高;
    GroupFooter1->新增標籤(QStringLiteral("Label7"), QStringLiteral("合　　計："), v.左緣, 90, 1260,
                           360);
    txt筆數 = GroupFooter1->新增欄位(QStringLiteral("txt筆數"), v.左緣 + 1260, 90, 630, 360);
    txt筆數->對齊 = 水平對齊::置中;
    // Follows the count box: 1260 for the label plus 630 for the number gives 1890.
    GroupFooter1->新增標籤(QStringLiteral("Label8"), QStringLiteral("件"), v.左緣 + 1890, 90, 360,
                           360);
    GroupFooter1->新增線條(QStringLiteral("Line%1").arg(線), v.左緣, 450, v.右緣, 450);
}

void rpt清單報表基底::ActiveReport_ReportStart() {
    頁面().方向 = 紙張方向::直式;
    頁面().設定邊界(400, 1000, 左邊界_, 200);
    // Reset at each start, so a second run of the same report does not go on from the old numbers.
    頁次計數_ = 0;
    筆數計數_ = 0;
}

void rpt清單報表基底::GroupHeader1_Format() {
    ++頁次計數_;
    txt公司名稱->設定文字(g().g公司名稱);
    txt印表日期->設定文字(今日日期斜線());
    txt頁次->設定文字(QString::number(頁次計數_));
}

void rpt清單報表基底::Detail_Format() { ++筆數計數_; }

void rpt清單報表基底::GroupFooter1_Format() {
    // The counter is a double; rounding to a whole number prints it without decimals.
    txt筆數->設定文字(QString::number(qRound64(筆數計數_)));
}
