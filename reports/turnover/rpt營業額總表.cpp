/*
 * Lays out a landscape table of years by twelve months, each year taking a turnover line and a
 * gross profit line. The constructor binds the work table query to the session key, then builds
 * the detail section and the total footer with one helper, so their columns line up. Detail_Format
 * prints a row and adds it to the sums that GroupFooter1_Format prints at the end.
 * ActiveReport_ReportStart sizes and clears those sums, so it must come before the first row.
 */
#include "reports/turnover/rpt營業額總表.h"

#include "platform/database/資料庫.h"
#include "platform/reporting/報表繪製.h"

namespace {

const auto 右 = 水平對齊::靠右;
const auto 中 = 水平對齊::置中;
constexpr int 首欄寬 = 810;
constexpr int 月寬 = 990;
constexpr int 總計左 = 13365, 總計寬 = 1305;
// Left edge of month m, counted from 1: a box of 990 and a gap of 45 make steps of 1035. Month 1
// starts at 945; month 12 starts at 12330 and ends at 13320, leaving the same gap before the total
// column at 13365.
int 月左(int m) { return 945 + 1035 * (m - 1); }
// Two digits with a leading zero, to match the query's column names: 3 gives "03", hence P03 and
// Q03.
QString 月(int m) { return QStringLiteral("%1").arg(m, 2, 10, QChar(u'0')); }

constexpr double 字級 = 11;

// A month of 0 prints nothing.
QString 月額(double v) { return v == 0 ? QString() : 金額文字(v); }

// An amount printed whole: from ten million up a month's is wider than its
// box at the layout's type and prints in a smaller one.
void 印金額(報表欄位* f, const QString& 文字) {
    // The text goes in before the fitting, which depends on it. The normal size is passed each
    // time because the box is reused from row to row.
    f->設定文字(文字);
    容納文字(f, 字級);
}

const QStringList 月名 = {"一　月", "二　月", "三　月", "四　月", "五　月", "六　月",
                          "七　月", "八　月", "九　月", "十　月", "十一月", "十二月"};

}  // namespace

// The heading: the company line across 14580, the title under it, the
// page number and today (as 今日民國日期 through the mask) on the right, the
// years and the customer in 12 pt at 1350, the column titles at 1800
// between rules at 1710 and 2160.
const 表頭配置 總表表頭{.高度 = 2175,
                        .內容寬 = 14580,
                        .字級 = 10,
                        .標題左 = 6120,
                        .標題寬 = 2520,
                        .頁次上 = 945,
                        .頁次左 = 12690,
                        .頁次值左 = 13770,
                        .日期上 = 1350,
                        .日期標籤寬 = 1260,
                        .起日左 = 1350,
                        .至左 = 1800,
                        .末日左 = 2160,
                        .日期寬 = 450,
                        .日期字級 = 12,
                        .印表上 = 1395,
                        .印表左 = 12690,
                        .印表值左 = 13770,
                        .印表民國 = true,
                        .日期遮罩 = false,
                        .橫線 = {1710, 2160},
                        .欄標題上 = 1800,
                        .欄底線 = 0};

rpt營業額總表::rpt營業額總表(營業額總表條件 條件, QString 公司名稱, QString 連線字串, QString 階段)
    : 報表頁首版面({.標題 = QStringLiteral("營業額總表"),
                    .橫向 = true,
                    .日期標籤 = 條件.依請款年月 ? QStringLiteral("請款年度：")
                                                : QStringLiteral("銷貨年度："),
                    .起日 = 條件.起年度,
                    .末日 = 條件.末年度,
                    .公司名稱 = std::move(公司名稱),
                    .配置 = 總表表頭}),
      條件_(std::move(條件)) {
    繫結陳述(std::move(連線字串), 語法{營業額總表查詢(), {std::move(階段)}});
    setObjectName(QStringLiteral("rpt營業額總表"));
    預設字型.大小 = 字級;
    const QString 客戶 = 條件_.客戶代號.trimmed();
    lbl客戶 = 標籤(表頭, QStringLiteral("lbl客戶"), QStringLiteral("客戶名稱："), 2880, 1260, 1350);
    txt客戶 = 欄位(表頭, QStringLiteral("txt客戶"), 4140, 5000, {}, 水平對齊::靠左, {}, 1350);
    // The outer trim drops the joining space when the code or the short name is blank.
    txt客戶->設定文字((客戶 + u' ' + 條件_.客戶簡稱.trimmed()).trimmed());
    for (報表文字* t : std::initializer_list<報表文字*>{lbl客戶, txt客戶}) {
        t->字型.大小 = 12;
        t->可見 = !客戶.isEmpty();
    }

    QVector<版面欄標題> 標題{{QStringLiteral("lbl年度"), QStringLiteral("年度"), 90, 首欄寬, 中}};
    for (int m = 1; m <= 12; ++m)
        標題 << 版面欄標題{QStringLiteral("lbl") + 月(m), 月名[m - 1], 月左(m), 月寬, 中};
    標題 << 版面欄標題{QStringLiteral("lbl總計"), QStringLiteral("總   計"), 總計左, 總計寬, 中};
    加入欄標題(標題);

    // Builds both lines of a section, turnover at 90 and gross profit at 540. Boxes are appended
    // in month order, so index 0 is January. The suffix 尾 keeps names apart, txtP01 in the detail
    // and txtP01_S in the footer. The first box is returned for a caller that rewrites it.
    auto 兩行 = [&](報表區段* 區, const QString& 首名, const QString& 首字, const QString& 次名,
                    const QString& 次字, QVector<報表欄位*>& P, QVector<報表欄位*>& Q,
                    const QString& 尾, 報表欄位*& 總, 報表欄位*& 毛利總) -> 報表欄位* {
        區->高度 = 915;
        報表欄位* 首 = 欄位(區, 首名, 90, 首欄寬, {}, 水平對齊::靠左, {}, 90);
        if (!首字.isEmpty()) 首->設定文字(首字);
        欄位(區, 次名, 90, 首欄寬, {}, 水平對齊::靠左, {}, 540)->設定文字(次字);
        for (int m = 1; m <= 12; ++m) {
            P << 欄位(區, QStringLiteral("txtP") + 月(m) + 尾, 月左(m), 月寬, {}, 右, {}, 90);
            Q << 欄位(區, QStringLiteral("txtQ") + 月(m) + 尾, 月左(m), 月寬, {}, 右, {}, 540);
        }
        總 = 欄位(區, QStringLiteral("txt總計") + 尾, 總計左, 總計寬, {}, 右, {}, 90);
        毛利總 = 欄位(區, QStringLiteral("txt毛利總計") + 尾, 總計左, 總計寬, {}, 右, {}, 540);
        區->新增線條(QStringLiteral("lin中") + 尾, 945, 450, 14670, 450);
        區->新增線條(QStringLiteral("lin下") + 尾, 90, 900, 14670, 900);
        return 首;
    };
    // Kept because the year changes with each row; the footer's first box has a fixed text, so its
    // pointer is not stored.
    txt年度 = 兩行(Detail, QStringLiteral("txt年度"), {}, QStringLiteral("Field1"),
                   QStringLiteral("(毛利)"), txtP_, txtQ_, {}, txt總計, txt毛利總計);
    兩行(報表版面::群組尾(1), QStringLiteral("Label19"), QStringLiteral("總計"),
         QStringLiteral("Field2"), QStringLiteral("(毛利)"), txtP_S_, txtQ_S_, QStringLiteral("_S"),
         txt總計_S, txt毛利總計_S);
}

void rpt營業額總表::ActiveReport_ReportStart() {
    // Twelve slots must exist before Detail_Format indexes them, and zeroing them keeps a repeated
    // run from adding to the previous one.
    P和_ = QVector<double>(12, 0);
    Q和_ = QVector<double>(12, 0);
    總計_ = 毛利總計_ = 0;
}

void rpt營業額總表::Detail_Format() {
    txt年度->設定文字(QString::number(qlonglong(資料庫::val(欄位文字(QStringLiteral("年度"))))) +
                      QStringLiteral(" 年"));
    double 列P = 0, 列Q = 0;
    for (int m = 1; m <= 12; ++m) {
        const double p = 資料庫::val(欄位文字(QStringLiteral("P") + 月(m)));
        const double q = 資料庫::val(欄位文字(QStringLiteral("Q") + 月(m)));
        印金額(txtP_[m - 1], 月額(p));
        印金額(txtQ_[m - 1], 月額(q));
        // Sums use the numbers, not the printed text, so a month left blank still counts as 0.
        // With P01 = 100 and P02 = 50 the row total becomes 150.
        P和_[m - 1] += p;
        Q和_[m - 1] += q;
        列P += p;
        列Q += q;
    }
    // Row totals bypass 月額, so a year that adds up to 0 is not blanked the way a month is.
    印金額(txt總計, 金額文字(列P));
    印金額(txt毛利總計, 金額文字(列Q));
    總計_ += 列P;
    毛利總計_ += 列Q;
}

void rpt營業額總表::GroupFooter1_Format() {
    // Counts from 0 because only the vectors are indexed here; the detail loop counts from 1 to
    // build column names.
    for (int m = 0; m < 12; ++m) {
        印金額(txtP_S_[m], 月額(P和_[m]));
        印金額(txtQ_S_[m], 月額(Q和_[m]));
    }
    印金額(txt總計_S, 金額文字(總計_));
    印金額(txt毛利總計_S, 金額文字(毛利總計_));
}
