/*
 * Draws a ruled A4 statement of invoice numbers with a summary block under each sheet's last row.
 * The constructor places the controls once; the block shares the detail band with the row fields
 * and is listed in 頁末控制項_, so 套用設定 can show or hide it as a whole. 填入明細 prints one row and adds it
 * to the sheet's running figures in 本表_, which 填入單據值 prints beside the range totals given to the
 * constructor. The running figures hold only if rows are filled once each, in ascending order,
 * before the summary.
 */
#include "invoices/rpt統一發票明細.h"

#include <tuple>

#include "platform/database/資料庫.h"
#include "platform/formats/輸出格式.h"
#include "platform/reporting/報表控制項.h"

namespace {
// A plain band just holds the row fields (90 + 270 = 360). A full sheet takes 3240 for the header,
// 24 x 360 and 3240, 15120 twips in all, which leaves room for the margins on A4's 16838.
constexpr int 一般高度 = 360, 頁末高度 = 3240;
const QString 金額格式 = QStringLiteral("###,###,###,##0");
QString 金額(double v) { return 格式化輸出(v, 金額格式); }
}  // namespace

// The ROC year is the Gregorian one less 1911: 2024 gives 113. Month and day are not padded. d
// must be valid, since an invalid QDate reports 0 for its parts and would print a negative year.
QString rpt統一發票明細::民國長日期(const QDate& d) {
    return QStringLiteral("%1年%2月%3日").arg(d.year() - 1911).arg(d.month()).arg(d.day());
}

rpt統一發票明細::rpt統一發票明細(const 用量抬頭& 抬頭, const QVector<發票資料::本別計數>& 本別)
    : 補頁明細版面(1), 抬頭_(抬頭), 本別_(本別) {
    setObjectName(QStringLiteral("rpt統一發票明細"));
    文件標題 = QStringLiteral("統一發票明細");
    預設字型.大小 = 10;
    PageHeader->高度 = 3240;
    PageFooter->高度 = 0;
    auto* 標題 = PageHeader->新增標籤(QStringLiteral("lbl標題"),
                                      QStringLiteral("營業人使用收銀機專用統一發票明細表"), 90, 90,
                                      10710, 450);
    標題->字型 = {QStringLiteral("標楷體"), 16};
    標題->對齊 = 水平對齊::置中;
    auto 頭標 = [this](const QString& s, int l, int t, int w) {
        return PageHeader->新增標籤(QString(), s, l, t, w, 270);
    };
    auto 頭欄 = [this](const char* n, int l, int t, int w) {
        return PageHeader->新增欄位(QString::fromUtf8(n), l, t, w, 270);
    };
    頭標(QStringLiteral("中  華  民  國"), 3600, 630, 1500);
    fld年 = 頭欄("fld年", 5100, 630, 600);
    頭標(QStringLiteral("年"), 5700, 630, 300);
    fld月份 = 頭欄("fld月份", 6000, 630, 800);
    頭標(QStringLiteral("月份"), 6800, 630, 600);
    頭標(QStringLiteral("統 一 編 號"), 90, 1080, 1400);
    fld統一編號 = 頭欄("fld統一編號", 1530, 1080, 3000);
    頭標(QStringLiteral("營業人名稱"), 90, 1380, 1400);
    fld營業人名稱 = 頭欄("fld營業人名稱", 1530, 1380, 4000);
    頭標(QStringLiteral("稅 籍 編 號"), 90, 1680, 1400);
    fld稅籍編號 = 頭欄("fld稅籍編號", 1530, 1680, 3000);
    頭標(QStringLiteral("印表日期:"), 7800, 1680, 1100);
    fld印表日期 = 頭欄("fld印表日期", 8900, 1680, 1900);
    // The ruled box of the seller's numbers.
    PageHeader->新增方框(QStringLiteral("shp營業人"), 90, 1020, 5600, 930);
    // The ruled column heading: 課稅別 over its three one-character-a-line
    // sub-columns, the buyer's caption on three lines.
    const int 欄左[] = {90, 1800, 3600, 5580, 6120, 6660, 7200, 8910, 10800};
    // The nine positions above are the edges of eight columns. Headings and row fields are placed
    // between them by hand, so moving an edge means moving both.
    const int 頭上 = 2250, 頭下 = 3230;
    PageHeader->新增線條(QStringLiteral("Line頭上"), 90, 頭上, 10800, 頭上);
    PageHeader->新增線條(QStringLiteral("Line頭下"), 90, 頭下, 10800, 頭下);
    // The two rules between 課稅別's sub-columns start under its caption.
    for (int x : 欄左)
        PageHeader->新增線條(QStringLiteral("Line頭直"), x,
                             x == 6120 || x == 6660 ? 頭上 + 330 : 頭上, x, 頭下);
    PageHeader->新增線條(QStringLiteral("Line課稅別"), 5580, 頭上 + 330, 7200, 頭上 + 330);
    auto 欄頭 = [this](const QString& s, int l, int t, int w, int h) {
        auto* x = PageHeader->新增標籤(QString(), s, l, t, w, h);
        x->對齊 = 水平對齊::置中;
        return x;
    };
    欄頭(QStringLiteral("發票號碼"), 150, 2600, 1590, 270);
    欄頭(QStringLiteral("買       受       人\n統   一   編   號\n(二聯式免填)"), 1860, 2290, 1680, 900);
    欄頭(QStringLiteral("銷        售        額"), 3660, 2600, 1860, 270);
    欄頭(QStringLiteral("課       稅       別"), 5640, 2290, 1500, 270);
    // The tax kinds' sub-columns, one character a line: three lines of
    // 零稅率 take the room between the rule under 課稅別 and the heading's
    // bottom rule only in 7.5 points; the three headings share that type.
    for (auto* x : {欄頭(QStringLiteral("應\n稅"), 5610, 2600, 480, 620),
                    欄頭(QStringLiteral("零\n稅\n率"), 6150, 2600, 480, 620),
                    欄頭(QStringLiteral("免\n稅"), 6690, 2600, 480, 620)})
        x->字型.大小 = 7.5;
    欄頭(QStringLiteral("稅                 額"), 7260, 2600, 1590, 270);
    欄頭(QStringLiteral("備                註"), 8970, 2600, 1770, 270);

    建立高度標記(一般高度, 頁末高度);
    auto 欄 = [this](const char* n, int l, int w) {
        return Detail->新增欄位(QString::fromUtf8(n), l, 90, w, 270);
    };
    fld發票號碼 = 欄("fld發票號碼", 270, 1350);
    fld買受人 = 欄("fld買受人", 1890, 1620);
    fld銷售額 = 欄("fld銷售額", 3780, 1620);
    fld應稅 = 欄("fld應稅", 5670, 360);
    fld零稅率 = 欄("fld零稅率", 6210, 360);
    fld免稅 = 欄("fld免稅", 6750, 360);
    fld稅額 = 欄("fld稅額", 7380, 1350);
    fld備註 = 欄("fld備註", 9270, 1350);
    for (auto* f : {fld銷售額, fld稅額}) f->對齊 = 水平對齊::靠右;
    // Belongs to every row, so it stays out of 頁末控制項_.
    Detail->新增線條(QStringLiteral("Line1"), 90, 0, 10800, 0);
    // The summary block: the sheet row and the range row of ten figures.
    auto 摘 = [this](const QString& s, int l, int t, int w, int h = 270) {
        auto* x = Detail->新增標籤(QString(), s, l, t, w, h);
        // Whatever is added to the block must enter this list, or it would show on the plain rows
        // as well.
        頁末控制項_ << x;
        return x;
    };
    auto 線 = [this](int x1, int y1, int x2, int y2) {
        頁末控制項_ << Detail->新增線條(QStringLiteral("Line摘要"), x1, y1, x2, y2);
    };
    // The ruled table: the filer's seal at the left, the two rows' headings,
    // the usage counts and the amounts.
    線(90, 360, 10800, 360);
    線(1400, 1650, 10800, 1650);
    線(1400, 2050, 10800, 2050);
    線(90, 2450, 10800, 2450);
    for (int x : {90, 1400, 2450, 5000, 8400, 9600, 10800}) 線(x, 360, x, 2450);
    線(2450, 660, 5000, 660);
    線(5000, 660, 10800, 660);
    線(5000, 960, 8400, 960);
    int 列 = 0;
    for (const char* 字 : {"申", "報", "單", "位"}) 摘(QString::fromUtf8(字), 600, 420 + 240 * 列++, 300);
    摘(QStringLiteral("(請蓋統一發票專用章)"), 120, 1400, 1260);
    摘(QStringLiteral("申報日期:   年   月   日"), 120, 2100, 1260);
    摘(QStringLiteral("區\n分"), 1500, 700, 400, 600);
    摘(QStringLiteral("項\n目"), 1950, 700, 400, 600);
    // The two rows' headings of two lines each fill their 400-twip rows in
    // 7 points.
    摘(QStringLiteral("本表\n合計"), 1500, 1655, 900, 390)->字型.大小 = 7;
    摘(QStringLiteral("本月\n總計"), 1500, 2055, 900, 390)->字型.大小 = 7;
    摘(QStringLiteral("發  票  使  用  情  形"), 2450, 420, 2550);
    摘(QStringLiteral("使 用 分 數"), 2500, 700, 1450);
    摘(QStringLiteral("銷  售  額  及  稅  額  計  算"), 5000, 420, 5800);
    摘(QStringLiteral("應                    稅"), 5000, 700, 3400);
    摘(QStringLiteral("零稅率"), 8400, 700, 1200);
    摘(QStringLiteral("免    稅"), 9600, 700, 1200);
    // 名 makes the field names and 頭 the captions; three captions read 銷售額 and could not give
    // distinct names. The index order is shared with 左, 寬, 本表_ and the 本月 array in 填入單據值, so a
    // figure moves in all of them or in none.
    const char* 名[] = {"應稅", "零稅率", "免稅", "作廢", "空白", "發票總金額", "銷售額", "稅額",
                        "零稅率銷售額", "免稅銷售額"};
    const char* 頭[] = {"應\n稅", "零\n稅\n率", "免\n稅", "作\n廢", "空\n白", "發票總金額", "銷售額",
                        "稅額", "銷售額", "銷售額"};
    const int 左[] = {2500, 3000, 3500, 4000, 4500, 5000, 6200, 7400, 8400, 9600};
    const int 寬[] = {500, 500, 500, 500, 500, 1200, 1200, 1000, 1200, 1200};
    for (int i = 0; i < 10; ++i) {
        // The counts' headings, one character a line, in the heading's
        // type for its sub-columns.
        if (i < 5)
            摘(QString::fromUtf8(頭[i]), 左[i], 990, 寬[i], 620)->字型.大小 = 7.5;
        else
            摘(QString::fromUtf8(頭[i]), 左[i], 1000, 寬[i]);
        fld本表[i] = Detail->新增欄位(QStringLiteral("fld%1_本表").arg(QString::fromUtf8(名[i])), 左[i],
                                     1750, 寬[i], 270);
        fld本月[i] = Detail->新增欄位(QStringLiteral("fld%1_本月").arg(QString::fromUtf8(名[i])), 左[i],
                                     2150, 寬[i], 270);
        fld本表[i]->對齊 = fld本月[i]->對齊 = 水平對齊::靠右;
        頁末控制項_ << fld本表[i] << fld本月[i];
    }
    // The formula captions under the amounts' headings.
    for (auto [字, x, w] : {std::tuple{"(1)", 5000, 1200}, std::tuple{"(2)=(1)100/105", 6200, 1200},
                            std::tuple{"(3)=(2)5%", 7400, 1000}}) {
        // The formulas are print only; the amounts are summed from the rows. For a taxable total
        // of 105 they read as 100 and 5.
        auto* l = Detail->新增標籤(QString(), QString::fromUtf8(字), x, 1300, w, 270);
        l->字型.大小 = 9;
        頁末控制項_ << l;
    }
    摘(QStringLiteral("籍徵機關編號頁次:"), 90, 2800, 1700);
    for (int x : {1800, 2250}) 頁末控制項_ << Detail->新增方框(QStringLiteral("shp頁次"), x, 2760, 400, 330);
    摘(QStringLiteral("本表為本期(月)"), 2750, 2800, 1500);
    摘(QStringLiteral("3"), 4250, 2800, 200);
    摘(QStringLiteral("聯式發票明細表共"), 4450, 2800, 1700);
    // Fixed text, right while a range has 250 rows and a sheet 25: 250 / 25 = 10.
    摘(QStringLiteral("10"), 6150, 2800, 300);
    摘(QStringLiteral("張之第"), 6450, 2800, 700);
    fld頁數 = Detail->新增欄位(QStringLiteral("fld頁數"), 7150, 2800, 400, 270);
    摘(QStringLiteral("張"), 7550, 2800, 300);
    頁末控制項_ << fld頁數;
}

void rpt統一發票明細::ActiveReport_ReportStart() {
    重設走訪();
    頁面().紙張 = 紙張代碼::A4;
    頁面().方向 = 紙張方向::直式;
    頁面().設定邊界(400, 400, 500, 500);
    // With side margins of at most 2 x 500 this makes 11890, just inside A4's 11906 twips.
    列印寬度 = 10890;
}

void rpt統一發票明細::套用設定(bool 頁末) {
    for (報表控制項* c : 頁末控制項_) c->可見 = 頁末;
}

void rpt統一發票明細::填入明細(int r) {
    // Rows 0, 25, 50 and so on open a sheet; row 0 also clears what an earlier run of the same
    // report left. The 25 must equal 每頁列數().
    if (r % 25 == 0)
        for (double& v : 本表_) v = 0;
    // The period is a year and two months: 1130506 gives 113 and 05-06. Passing the year through a
    // number drops a leading zero, 099 to 99.
    const QString 期 = 值(1, r);
    fld年->設定文字(QString::number(static_cast<int>(資料庫::val(期.left(3)))));
    fld月份->設定文字(期.mid(3, 2) + QLatin1Char('-') + 期.right(2));
    fld統一編號->設定文字(抬頭_.統一編號.trimmed());
    fld營業人名稱->設定文字(抬頭_.公司名稱.trimmed());
    fld稅籍編號->設定文字(抬頭_.稅籍編號.trimmed());
    fld印表日期->設定文字(民國長日期(抬頭_.印表日期));
    fld發票號碼->設定文字(值(0, r));
    fld買受人->設定文字(值(2, r));
    fld銷售額->設定文字(值(6, r).isEmpty() ? QString() : 金額(資料庫::val(值(6, r))));
    fld稅額->設定文字(值(5, r).isEmpty() ? QString() : 金額(資料庫::val(值(5, r))));
    // The fields are reused from row to row, so the old marks are emptied before a branch below
    // sets its own.
    for (auto* f : {fld應稅, fld零稅率, fld免稅, fld備註}) f->設定文字({});
    const QString 課稅別 = 值(4, r);
    const auto 清 = [&] {
        for (auto* f : {fld買受人, fld銷售額, fld稅額}) f->設定文字({});
    };
    // 建立用量 gives a number without an invoice this creation date. The order of the tests matters: a
    // void invoice can still carry a tax kind and amounts, so it must be caught before the tax
    // kinds or it would enter the sums.
    if (值(8, r) == QStringLiteral("9999999")) {
        fld備註->設定文字(QStringLiteral("空白"));
        清();
        ++本表_[4];
    } else if (值(3, r) == QStringLiteral("Y")) {
        fld備註->設定文字(QStringLiteral("作廢"));
        清();
        ++本表_[3];
    } else if (課稅別 == QStringLiteral("應稅")) {
        fld應稅->設定文字(QStringLiteral("V"));
        ++本表_[0];
        // Taxable invoices add total, net and tax, such as 1050, 1000 and 50; the two kinds below
        // add their net amount only.
        本表_[5] += 資料庫::val(值(7, r));
        本表_[6] += 資料庫::val(值(6, r));
        本表_[7] += 資料庫::val(值(5, r));
    } else if (課稅別 == QStringLiteral("零稅率")) {
        fld零稅率->設定文字(QStringLiteral("V"));
        ++本表_[1];
        本表_[8] += 資料庫::val(值(6, r));
    } else if (課稅別 == QStringLiteral("免稅")) {
        fld免稅->設定文字(QStringLiteral("V"));
        ++本表_[2];
        本表_[9] += 資料庫::val(值(6, r));
    }
}

void rpt統一發票明細::填入單據值(int r) {
    // Works because 建立用量 gives each range exactly 每本張數 rows: with 250, row 249 falls to range 0
    // and row 250 to range 1. Past the end of the list, value() gives a default entry.
    const int 本 = r / 發票資料::每本張數;
    const auto c = 本別_.value(本);
    const double 本月[10] = {double(c.應稅張數), double(c.零稅率張數), double(c.免稅張數),
                             double(c.作廢張數), double(c.空白張數), c.應稅發票總金額,
                             c.應稅銷售額,       c.應稅稅額,         c.零稅率銷售額,
                             c.免稅銷售額};
    for (int i = 0; i < 10; ++i) {
        // QString::number keeps six significant digits, enough for the counts; an amount such as
        // 1234567 would become 1.23457e+06, hence the format.
        fld本表[i]->設定文字(i < 5 ? QString::number(本表_[i]) : 金額(本表_[i]));
        fld本月[i]->設定文字(i < 5 ? QString::number(本月[i]) : 金額(本月[i]));
    }
    // The sheet's number within its range: row 24 gives 1 and row 249 gives 10; row 274 is 24
    // within the next range and gives 1 again.
    fld頁數->設定文字(QString::number(r % 發票資料::每本張數 / 25 + 1));
}
