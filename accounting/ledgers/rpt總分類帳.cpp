/*
 * Prints one line per account and adds up the report totals by hand. The start handler zeroes the
 * counters, each detail line formats its row and adds to them, and the footer of the single outer
 * group prints the results. Amounts are turned into text in the handlers, so their columns have no
 * data name and the layout engine does no summing.
 */
#include "accounting/ledgers/rpt總分類帳.h"

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "platform/database/資料庫.h"

namespace {
QString 金額(double v) { return 數字格式化(資料庫::數字文字(v)); }
}  // namespace

rpt總分類帳::rpt總分類帳() {
    setObjectName(QStringLiteral("rpt總分類帳"));
    文件標題 = QStringLiteral("總分類帳");
    預設字型 = {QStringLiteral("新細明體"), 12};
    列印寬度 = 10800;
    PageHeader->高度 = 0;
    PageFooter->高度 = 0;
    // A group without a field covers the whole report, so its header serves every page and its
    // footer closes the last account.
    報表區段* 首 = 新增群組();
    首->重複 = 重複方式::每頁;
    首->高度 = 2280;
    抬頭 = 加入帳冊抬頭(首, QStringLiteral("總分類帳"), {.題左 = 4230, .題寬 = 2415, .日期上 = 1425});
    首->新增標籤(QStringLiteral("lbl頁次"), QStringLiteral("頁       次："), 8370, 1080, 1260, 300);
    fld頁次 = 首->新增欄位(QStringLiteral("fld頁次"), 9630, 1080, 1170, 300);
    首->新增標籤(QStringLiteral("lbl印表日期"), QStringLiteral("印表日期："), 8370, 1425, 1260,
                 300);
    txt列表日期 = 首->新增欄位(QStringLiteral("txt列表日期"), 9630, 1425, 1170, 300);
    首->新增線條(QStringLiteral("Line1"), 90, 1815, 10800, 1815);
    Detail->高度 = 420;
    // Only the code and name are bound to row values; the four amount columns stay empty unless
    // Detail_Format sets them.
    const QVector<報表欄位*> 格 =
        加入帳冊欄(首, Detail,
                   {{"代　號", "txt會計科目", "會計科目", 90, 1350},
                    {"科　　　　目", "txt科目名稱", "科目名稱", 1485, 3330},
                    {"期初餘額", "txt期初餘額", "", 4860, 1440},
                    {"借方金額", "txt借方金額", "", 6345, 1440},
                    {"貸方金額", "txt貸方金額", "", 7830, 1440},
                    {"期末餘額", "txt餘額", "", 9315, 1485}},
                   {.題上 = 1905, .線上 = 2265, .欄上 = 75, .欄高 = 315});
    Detail->新增線條(QStringLiteral("Line2"), 90, 405, 10800, 405);
    txt期初餘額 = 格[2];
    txt借方金額 = 格[3];
    txt貸方金額 = 格[4];
    txt餘額 = 格[5];

    報表區段* 尾 = 群組尾(1);
    尾->高度 = 495;
    尾->新增線條(QStringLiteral("Line3"), 90, 0, 10800, 0);
    尾->新增線條(QStringLiteral("Line4"), 90, 450, 10800, 450);
    尾->新增標籤(QStringLiteral("lbl合計"), QStringLiteral("合　　計："), 90, 90, 1260, 300);
    txt筆數 = 尾->新增欄位(QStringLiteral("txt筆數"), 1350, 90, 900, 300);
    txt筆數->對齊 = 水平對齊::置中;
    尾->新增標籤(QStringLiteral("lbl件"), QStringLiteral("件"), 2250, 90, 360, 300);
    txt期初餘額合計 = 尾->新增欄位(QStringLiteral("txt期初餘額合計"), 4860, 90, 1440, 300);
    txt借方金額合計 = 尾->新增欄位(QStringLiteral("txt借方金額合計"), 6345, 90, 1440, 300);
    txt貸方金額合計 = 尾->新增欄位(QStringLiteral("txt貸方金額合計"), 7830, 90, 1440, 300);
    txt餘額合計 = 尾->新增欄位(QStringLiteral("txt餘額合計"), 9315, 90, 1485, 300);
    for (報表欄位* f : {txt期初餘額, txt借方金額, txt貸方金額, txt餘額, txt期初餘額合計,
                        txt借方金額合計, txt貸方金額合計, txt餘額合計})
        f->對齊 = 水平對齊::靠右;
}

void rpt總分類帳::ActiveReport_ReportStart() {
    頁面().方向 = 紙張方向::直式;
    頁面().設定邊界(400, 1000, 400, 200);
    // The totals are members, so a layout run twice would add the second run to the first without
    // this.
    頁_ = 筆_ = 0;
    期初_ = 借_ = 貸_ = 0;
}

void rpt總分類帳::GroupHeader1_Format() {
    fld頁次->設定文字(QString::number(++頁_));
    填入帳冊抬頭(抬頭);
    txt列表日期->設定文字(今日日期斜線());
}

void rpt總分類帳::Detail_Format() {
    const double 借 = 欄位值(QStringLiteral("借方金額")).toDouble();
    const double 貸 = 欄位值(QStringLiteral("貸方金額")).toDouble();
    ++筆_;
    // The line prints 期初餘額 but the total adds 期初餘額1. The footer works as debits less credits, so
    // it needs openings signed that way, not each on its account's own side.
    期初_ += 欄位值(QStringLiteral("期初餘額1")).toDouble();
    借_ += 借;
    貸_ += 貸;
    txt期初餘額->設定文字(金額(欄位值(QStringLiteral("期初餘額")).toDouble()));
    txt借方金額->設定文字(金額(借));
    txt貸方金額->設定文字(金額(貸));
    txt餘額->設定文字(金額(欄位值(QStringLiteral("餘額")).toDouble()));
}

void rpt總分類帳::GroupFooter1_Format() {
    txt筆數->設定文字(QString::number(筆_));
    txt期初餘額合計->設定文字(金額(期初_));
    txt借方金額合計->設定文字(金額(借_));
    txt貸方金額合計->設定文字(金額(貸_));
    // Derived from the three sums rather than by adding the printed closing balances, which are on
    // differing sides. Openings of 500 and -300 with debits of 200 and credits of 100 give 200 +
    // 200 - 100 = 300.
    txt餘額合計->設定文字(金額(期初_ + 借_ - 貸_));
}
