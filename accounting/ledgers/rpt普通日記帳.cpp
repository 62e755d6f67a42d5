/*
 * Prints the general journal from rows that already hold each posting, with little computed here.
 * An outer group without a key field spans the report and acts as page heading and grand total,
 * and an inner group on key值 only draws the rule under a voucher. The detail handler compares each
 * row's key值 with the previous one to hide repeated voucher data, so a voucher's rows must be
 * adjacent.
 */
#include "accounting/ledgers/rpt普通日記帳.h"

#include "core/工作階段.h"
#include "core/通用工具.h"

rpt普通日記帳::rpt普通日記帳() {
    setObjectName(QStringLiteral("rpt普通日記帳"));
    文件標題 = QStringLiteral("普通日記帳");
    預設字型 = {QStringLiteral("新細明體"), 10};
    列印寬度 = 10845;
    PageHeader->高度 = 0;
    PageFooter->高度 = 0;
    // Group 1 has no field to break on; repeating its header on every page makes it the page
    // heading, which is why PageHeader has no height.
    報表區段* 首 = 新增群組();
    首->重複 = 重複方式::每頁;
    首->高度 = 2175;
    抬頭 = 加入帳冊抬頭(首, QStringLiteral("普通日記帳"),
                        {.題左 = 4230, .題寬 = 2430, .日期上 = 1425});
    首->新增標籤(QStringLiteral("Label19"), QStringLiteral("頁　　次："), 8370, 1080, 1260, 300);
    txt頁次 = 首->新增欄位(QStringLiteral("txt頁次"), 9630, 1080, 1170, 300);
    首->新增標籤(QStringLiteral("Label9"), QStringLiteral("印表日期："), 8370, 1425, 1260, 300);
    txt印表日期 = 首->新增欄位(QStringLiteral("txt印表日期"), 9630, 1425, 1170, 300);

    Detail->高度 = 300;
    const QVector<報表欄位*> 格 =
        加入帳冊欄(首, Detail,
                   {{"日　期", "txt傳票日期", "日期", 90, 810},
                    {"傳票號碼", "txt傳票號碼", "傳票單號", 945, 1080},
                    {"類別", "txt類別", "類別1", 2070, 450},
                    {"會計科目", "txt會計科目", "會計科目", 2565, 990},
                    {"科　目　名　稱", "txt科目名稱", "科目名稱", 3600, 2250},
                    {"說　　　　明", "txt摘要", "說明", 5895, 2790},
                    {"借方金額", "txt借方金額", "借方金額", 8730, 990},
                    {"貸方金額", "txt貸方金額", "貸方金額", 9810, 990}},
                   {.題上 = 1800, .線上 = 2130});
    txt傳票日期 = 格[0];
    txt傳票日期->輸出格式 = QStringLiteral("###/##/##");
    txt傳票號碼 = 格[1];
    txt類別 = 格[2];
    txt借方金額 = 格[6];
    txt貸方金額 = 格[7];

    // A voucher a group; a rule under it.
    新增群組(QStringLiteral("key值"))->高度 = 0;
    // Groups are numbered in the order they are added: 2 is the voucher, 1 the whole report.
    // Adding another group before these would shift both numbers.
    報表區段* 張尾 = 群組尾(2);
    張尾->高度 = 15;
    張尾->新增線條(QStringLiteral("Line2"), 90, 0, 10800, 0);

    報表區段* 尾 = 群組尾(1);
    尾->高度 = 450;
    尾->新增線條(QStringLiteral("Line3"), 90, 30, 10800, 30);
    尾->新增標籤(QStringLiteral("Label20"), QStringLiteral("合　　計："), 5895, 90, 1350, 300);
    txt借方金額合計 = 尾->新增欄位(QStringLiteral("txt借方金額合計"), 8730, 90, 990, 300,
                                   QStringLiteral("借方金額"));
    txt貸方金額合計 = 尾->新增欄位(QStringLiteral("txt貸方金額合計"), 9810, 90, 990, 300,
                                   QStringLiteral("貸方金額"));
    for (報表欄位* f : {txt借方金額, txt貸方金額, txt借方金額合計, txt貸方金額合計}) {
        f->輸出格式 = QStringLiteral("#,##0");
        f->對齊 = 水平對齊::靠右;
    }
    // Summed over the report, not a group, so voucher breaks do not restart the totals.
    for (報表欄位* f : {txt借方金額合計, txt貸方金額合計}) {
        f->彙總 = 彙總類型::合計;
        f->範圍 = 彙總範圍::報表;
    }
}

void rpt普通日記帳::ActiveReport_ReportStart() {
    頁面().方向 = 紙張方向::直式;
    頁面().設定邊界(400, 1000, 400, 200);
    頁_ = 0;
    // Without this, a second run could take its first row for a continuation and hide that
    // voucher's date and number.
    上一張_.clear();
}

void rpt普通日記帳::GroupHeader1_Format() {
    txt頁次->設定文字(QString::number(++頁_));
    填入帳冊抬頭(抬頭);
    txt印表日期->設定文字(今日日期斜線());
}

void rpt普通日記帳::Detail_Format() {
    // The date, number and kind on a voucher's first line only, a page it
    // runs onto included.
    const QString 張 = 欄位文字(QStringLiteral("key值"));
    const bool 首行 = 張 != 上一張_;
    上一張_ = 張;
    // Visibility is set on every row since the fields are reused: keys A, A, B give shown, hidden,
    // shown.
    for (報表欄位* f : {txt傳票日期, txt傳票號碼, txt類別}) f->可見 = 首行;
    for (報表欄位* f : {txt借方金額, txt貸方金額})
        if (f->數值() == 0) f->設定文字(QString());
}
