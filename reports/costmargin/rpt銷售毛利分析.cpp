/*
 * Prints the margin statement's groups as lines up to the rank count, then one totals line. The
 * constructor binds the statement and places the fields; at run time the start event clears the
 * counters, each detail event formats one row and adds it to the sums, and the footer event prints
 * those sums. Detail and footer share the running totals, so what the detail event skips is
 * missing from the totals too. The two classes at the end only fix whether the run is by customer
 * or by salesperson.
 */
#include "reports/costmargin/rpt銷售毛利分析.h"

#include <QColor>
#include <algorithm>
#include <cmath>

#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/formats/十進位.h"

namespace {

const auto 右 = 水平對齊::靠右;
const QColor 深藍(0, 0, 192), 洋紅(192, 0, 192), 深紅(192, 0, 0);

QString 數字文字(double 值) { return 數字格式化(資料庫::數字文字(值)); }

bool 依客戶(const 毛利分析條件& c) { return c.依 == 毛利分析依::客戶; }

// The heading: 12 points, the captions at 1905 under a rule at 1815, the
// content 90 to 10710.
const 表頭配置 毛利表頭{.高度 = 2280,
                        .內容寬 = 10620,
                        .字級 = 12,
                        .標題左 = 3690,
                        .標題寬 = 3420,
                        .頁次上 = 1080,
                        .頁次左 = 8370,
                        .頁次值左 = 9630,
                        .日期上 = 1425,
                        .日期標籤寬 = 1260,
                        .起日左 = 1350,
                        .至左 = 2340,
                        .末日左 = 2700,
                        .日期寬 = 990,
                        .印表上 = 1425,
                        .印表左 = 8370,
                        .印表值左 = 9630,
                        .橫線 = {1815},
                        .欄標題上 = 1905,
                        .欄底線 = 2265};

}  // namespace

// The zero test comes before the division, which would otherwise give infinity or NaN; it also
// covers a totals line with no rows. Signs cancel: a margin of -50 on an amount of -200 is a rate
// of 25, not -25.
QString 毛利率文字(double 毛利, double 金額) {
    if (金額 == 0) return QStringLiteral("0 ％");
    // Two decimals, halves away from zero on the decimal value.
    return 數字格式化(QString::number(四捨五入(毛利 / 金額 * 100, 2), 'f', 2)) + QStringLiteral(" ％");
}

// The base is initialised before 條件_, so the title and dates are read from the parameter while it
// is still whole. After the move only 條件_ may be used, as the body does.
銷售毛利分析版面::銷售毛利分析版面(毛利分析條件 條件, QString 公司名稱, QString 連線字串)
    : 報表頁首版面({.標題 = 依客戶(條件) ? QStringLiteral("客戶銷售毛利分析")
                                         : QStringLiteral("業務銷售毛利分析"),
                    .起日 = 條件.起日,
                    .末日 = 條件.末日,
                    .公司名稱 = std::move(公司名稱),
                    .配置 = 毛利表頭}),
      條件_(std::move(條件)) {
    繫結陳述(std::move(連線字串), 毛利分析陳述(條件_));
    const bool 客戶 = 依客戶(條件_);
    setObjectName(客戶 ? QStringLiteral("rpt客戶銷售毛利分析") : QStringLiteral("rpt業務銷售毛利分析"));
    加入欄標題({{QStringLiteral("lbl代號"), 客戶 ? QStringLiteral("客戶代號") : QStringLiteral("業務代號"), 90, 1170},
                {QStringLiteral("lbl名稱"), 客戶 ? QStringLiteral("客　　　戶") : QStringLiteral("業務姓名"), 1530, 2340},
                {QStringLiteral("lbl總金額"), QStringLiteral("總   金   額"), 4140, 1440},
                {QStringLiteral("lbl總成本"), QStringLiteral("總   成   本"), 5850, 1440},
                {QStringLiteral("lbl毛利"), QStringLiteral("總   毛   利"), 7560, 1440},
                {QStringLiteral("lbl毛利率"), QStringLiteral("毛   利   率"), 9270, 1440}});
    Detail->高度 = 420;
    const QString 代號欄 = 客戶 ? QStringLiteral("客戶代號") : QStringLiteral("業務員代號");
    const QString 名稱欄 = 客戶 ? QStringLiteral("客戶簡稱") : QStringLiteral("業務員名稱");
    // Code and name are bound to their columns and fill themselves; the four figures below have no
    // column and stay empty unless Detail_Format sets them.
    txt代號 = 欄位(Detail, QStringLiteral("txt") + 代號欄, 90, 1170, 代號欄, 水平對齊::靠左, {}, 75);
    txt名稱 = 欄位(Detail, QStringLiteral("txt") + 名稱欄, 1530, 2340, 名稱欄, 水平對齊::靠左, {}, 75);
    txt名稱->前景色 = 深藍;
    txt總金額 = 欄位(Detail, QStringLiteral("txt總金額"), 4140, 1440, {}, 右, {}, 75);
    txt總金額->前景色 = 洋紅;
    txt總成本 = 欄位(Detail, QStringLiteral("txt總成本"), 5850, 1440, {}, 右, {}, 75);
    txt毛利 = 欄位(Detail, QStringLiteral("txt毛利"), 7560, 1440, {}, 右, {}, 75);
    txt毛利率 = 欄位(Detail, QStringLiteral("txt毛利率"), 9270, 1440, {}, 右, {}, 75);
    txt毛利率->前景色 = 深紅;
    for (報表欄位* f : {txt代號, txt名稱, txt總金額, txt總成本, txt毛利, txt毛利率}) f->字型.大小 = 12;
    橫線(Detail, QStringLiteral("lin明細"), 405);

    // The totals line: the report's end (the heading's group footer).
    報表區段* 尾 = 報表版面::群組尾(1);
    尾->高度 = 480;
    標籤(尾, QStringLiteral("lbl合計"), QStringLiteral("合　　計："), 90, 1260, 90);
    txt筆數 = 欄位(尾, QStringLiteral("txt筆數"), 1350, 630, {}, 右, {}, 90);
    標籤(尾, QStringLiteral("lbl件"), QStringLiteral("件"), 1980, 360, 90);
    txt總金額合計 = 欄位(尾, QStringLiteral("txt總金額合計"), 4140, 1440, {}, 右, {}, 90);
    txt總金額合計->前景色 = 洋紅;
    txt總成本合計 = 欄位(尾, QStringLiteral("txt總成本合計"), 5850, 1440, {}, 右, {}, 90);
    txt毛利合計 = 欄位(尾, QStringLiteral("txt毛利合計"), 7560, 1440, {}, 右, {}, 90);
    txt毛利率合計 = 欄位(尾, QStringLiteral("txt毛利率合計"), 9270, 1440, {}, 右, {}, 90);
    txt毛利率合計->前景色 = 深紅;
    for (報表欄位* f : {txt總金額合計, txt總成本合計, txt毛利合計, txt毛利率合計}) {
        f->字型.大小 = 12;
        f->字型.粗體 = true;
    }
    txt筆數->字型.大小 = 12;
    橫線(尾, QStringLiteral("lin合計"), 450);
}

void 銷售毛利分析版面::ActiveReport_ReportStart() {
    // The first line always prints, whatever the rank count.
    名次上限_ = std::max(1, 條件_.名次數());
    // The footer prints the sums without clearing them, so a second run of the same layout relies
    // on this reset.
    筆數_ = 0;
    總金額_ = 總成本_ = 毛利_ = 0;
}

void 銷售毛利分析版面::Detail_Format() {
    // Rows past the limit still arrive and are hidden here, before anything is added. With a limit
    // of 30 and 45 groups, 15 rows leave at this point, and the count and sums cover the 30
    // printed. Which 30 depends on the statement's order, so the rows must arrive already sorted.
    if (筆數_ >= 名次上限_) {
        Detail->可見 = false;
        Detail->高度 = 0;
        return;
    }
    // The section is the same object for every row, so visibility and height are set again in case
    // an earlier run ended with hidden rows.
    Detail->可見 = true;
    Detail->高度 = 420;
    const double 金額 = 資料庫::val(欄位文字(QStringLiteral("總金額")));
    const double 成本 = 資料庫::val(欄位文字(QStringLiteral("總成本")));
    const double 毛利 = 資料庫::val(欄位文字(QStringLiteral("毛利")));
    總金額_ += 金額;
    總成本_ += 成本;
    毛利_ += 毛利;
    txt總金額->設定文字(數字文字(金額));
    txt總成本->設定文字(數字文字(成本));
    txt毛利->設定文字(數字文字(毛利));
    // Worked out again from the two figures; the statement's own 毛利率 column serves its sorting and
    // filtering and is not printed.
    txt毛利率->設定文字(毛利率文字(毛利, 金額));
    ++筆數_;
}

// Lines of 50 on 100 and 30 on 300 give 80 / 400, a total rate of 20, where the mean of the two
// rates would be 30.
void 銷售毛利分析版面::GroupFooter1_Format() {
    txt總金額合計->設定文字(數字文字(總金額_));
    txt總成本合計->設定文字(數字文字(總成本_));
    txt毛利合計->設定文字(數字文字(毛利_));
    // The rate of the sums themselves, not of their printed texts.
    txt毛利率合計->設定文字(毛利率文字(毛利_, 總金額_));
    txt筆數->設定文字(QString::number(筆數_));
}

namespace {
// The criteria of a run by the layout's own order.
毛利分析條件 條件依(毛利分析條件 c, 毛利分析依 依) {
    // The parameter is a copy, so the caller's criteria keep their value. Setting it here makes
    // title, columns and statement agree with the class even if the criteria were built for the
    // other analysis.
    c.依 = 依;
    return c;
}
}  // namespace

rpt客戶銷售毛利分析::rpt客戶銷售毛利分析(const 毛利分析條件& c, const QString& 公司, const QString& 連線)
    : 銷售毛利分析版面(條件依(c, 毛利分析依::客戶), 公司, 連線) {}

rpt業務銷售毛利分析::rpt業務銷售毛利分析(const 毛利分析條件& c, const QString& 公司, const QString& 連線)
    : 銷售毛利分析版面(條件依(c, 毛利分析依::業務), 公司, 連線) {}
