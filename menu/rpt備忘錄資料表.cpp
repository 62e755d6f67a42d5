/*
 * Lays out the memo report in fixed coordinates and fills it from the query that 備忘錄資料 builds for
 * the criteria in the session. 輸出 drives a whole run: it creates the report, loads it, previews or
 * prints it and then reports an error left in the document. During the run the hooks supply the
 * data source, the page setup, the heading texts and the height of each memo block.
 */
#include "menu/rpt備忘錄資料表.h"

#include <memory>

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "menu/備忘錄資料.h"
#include "platform/forms/訊息.h"
#include "platform/reporting/報表查詢來源.h"
#include "platform/reporting/報表繪製.h"

rpt備忘錄資料表::rpt備忘錄資料表() {
    文件標題 = QStringLiteral("備忘錄資料表");
    預設字型.名稱 = QStringLiteral("新細明體");
    預設字型.大小 = 12;

    PageHeader->高度 = 1800;
    txt公司名稱 = PageHeader->新增欄位(QStringLiteral("txt公司名稱"), 720, 0, 10080, 540);
    txt公司名稱->字型 = {QStringLiteral("標楷體"), 20};
    txt公司名稱->對齊 = 水平對齊::置中;
    Label1 = PageHeader->新增標籤(QStringLiteral("Label1"), QStringLiteral("備忘錄資料表"), 4320,
                                  540, 2880, 540);
    Label1->字型 = {QStringLiteral("標楷體"), 18};
    Label1->對齊 = 水平對齊::置中;
    Label21 = PageHeader->新增標籤(QStringLiteral("Label21"), QStringLiteral("印表日期："), 900,
                                   1440, 1260, 360);
    txt列表日期 = PageHeader->新增欄位(QStringLiteral("txt列表日期"), 2160, 1440, 1350, 360);
    Label28 = PageHeader->新增標籤(QStringLiteral("Label28"), QStringLiteral("頁　　次："), 8550,
                                   1440, 1260, 360);
    Field2 = PageHeader->新增欄位(QStringLiteral("Field2"), 9810, 1440, 720, 360);
    Field2->特殊 = 特殊欄位::頁碼;

    Detail->高度 = 5520;
    Line3 = Detail->新增線條(QStringLiteral("Line3"), 720, 0, 10800, 0);
    Label2 = Detail->新增標籤(QStringLiteral("Label2"), QStringLiteral("代　　號："), 900, 270,
                              1260, 360);
    // The last argument names the query column the field shows; the heading fields have none and
    // are filled in PageHeader_Format.
    txt代號 =
        Detail->新增欄位(QStringLiteral("txt代號"), 2160, 270, 3690, 360, QStringLiteral("代號"));
    Label3 = Detail->新增標籤(QStringLiteral("Label3"), QStringLiteral("日　　期："), 900, 990,
                              1260, 360);
    txt日期 =
        Detail->新增欄位(QStringLiteral("txt日期"), 2160, 990, 3690, 360, QStringLiteral("日期"));
    txt日期->輸出格式 = QStringLiteral("###/##/##");
    Label4 = Detail->新增標籤(QStringLiteral("Label4"), QStringLiteral("對　　象："), 900, 1710,
                              1260, 360);
    txt對象 =
        Detail->新增欄位(QStringLiteral("txt對象"), 2160, 1710, 8280, 360, QStringLiteral("對象"));
    Label20 = Detail->新增標籤(QStringLiteral("Label20"), QStringLiteral("摘　　要："), 900, 2430,
                               1260, 360);
    txt摘要 =
        Detail->新增欄位(QStringLiteral("txt摘要"), 2160, 2430, 8280, 2970, QStringLiteral("摘要"));
    // A long memo grows its block rather than losing lines.
    txt摘要->可伸長 = true;
    // The positions 5490 and 5520 here and 2430 and 2970 of the memo text recur in 線距_ and 區塊尾_ in
    // the header. Change them together, or Detail_Format puts the rule elsewhere than laid out.
    Line2 = Detail->新增線條(QStringLiteral("Line2"), 720, 5490, 10800, 5490);
    PageFooter->高度 = 0;
}

void rpt備忘錄資料表::ActiveReport_Initialize() {
    // The criteria are read from the session when this hook runs, so they must be set before 輸出 is
    // called.
    const auto s = 備忘錄資料::列印語法(g().g列印參數1, g().g列印參數2);
    設定資料來源(std::make_unique<查詢資料來源>(g().g連線字串, s.sql, s.參數));
}

void rpt備忘錄資料表::ActiveReport_ReportStart() {
    頁面().方向 = 紙張方向::直式;
    頁面().設定邊界(300, 200, 400, 300);
}

void rpt備忘錄資料表::PageHeader_Format() {
    txt公司名稱->設定文字(g().g公司名稱);
    txt列表日期->設定文字(今日日期斜線());
}

void rpt備忘錄資料表::Detail_Format() {
    // A memo longer than its box grows the box; the closing rule and the end of
    // the block move down with it, so the rule stays below the text.
    const int 需要 =
        量測文字高度(txt摘要->文字(), txt摘要->字型, txt摘要->寬, txt摘要->自動換行, txt摘要->直書);
    // The rule never rises above its laid-out place. A text needing 2000 gives 2430 + 2970 + 90 =
    // 5490 and a block of 5520; one needing 4000 gives 6520 and 6550. Both are worked out afresh
    // for each memo, so a short memo after a long one gets the normal block back.
    const int 線 = txt摘要->上 + qMax(txt摘要->高, 需要) + 線距_;
    Line2->設定端點(Line2->X1, 線, Line2->X2, 線);
    Detail->高度 = 線 + 區塊尾_;
}

void rpt備忘錄資料表::輸出(bool 預覽, QWidget* 父) {
    // The report lives on the stack, so preview and printing must be finished with it when they
    // return.
    rpt備忘錄資料表 報表;
    報表.載入();
    if (預覽)
        報表.預覽(父);
    else
        報表.列印(true, 父);
    // Checked after preview and print alike; the document may be null.
    if (報表.文件() && !報表.文件()->錯誤().isEmpty())
        錯誤訊息(報表.文件()->錯誤(), QStringLiteral("印表錯誤"), 父);
}
