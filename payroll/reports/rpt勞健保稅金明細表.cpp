/*
 * Lays out the insurance and tax withholdings on the roster base, as a line per slip or a line per
 * employee, with one flag choosing columns, captions, unit and query. The constructor fixes the
 * positions and sets up three sums for the engine to accumulate. The criteria are read from the
 * session only when the query is built. The format handlers then fill what no column supplies: the
 * date range, the line's total and the grand total.
 */
#include "payroll/reports/rpt勞健保稅金明細表.h"

#include "core/工作階段.h"
#include "payroll/reports/薪資報表陳述.h"
#include "platform/reporting/報表區段.h"

namespace {

constexpr int 寬度 = 10800;

// Without the pay date column the totals layout starts at 180; the detail layout shifts its
// columns right to 1620 to make room for it.
QVector<名冊版面::欄> 欄們(bool 總表) {
    QVector<名冊版面::欄> r;
    if (!總表) r.append({QStringLiteral("發薪日期"), QStringLiteral("薪資月份"), 180, 1350});
    const QVector<int> 左 = 總表 ? QVector<int>{180, 1980, 3960, 5760, 7560}
                                 : QVector<int>{1620, 3150, 4770, 6300, 7830};
    r.append({QStringLiteral("員工代號"), QStringLiteral("員工代號"), 左[0], 1440});
    r.append({QStringLiteral("員工姓名"), QStringLiteral("員工姓名"), 左[1], 1530});
    r.append({QStringLiteral("勞保費"), QStringLiteral("勞保費"), 左[2], 1350});
    r.append({QStringLiteral("健保費"), QStringLiteral("健保費"), 左[3], 1350});
    r.append({QStringLiteral("所得稅"), QStringLiteral("所得稅"), 左[4], 1350});
    return r;
}

// At 1530 a sum is wider than its 1350 detail column but ends at the same right edge: in the
// detail layout 4590 + 1530 and 4770 + 1350 both give 6120.
報表欄位* 金額欄(報表區段* 區段, const QString& 名稱, int 左, const QString& 資料欄 = {}) {
    auto* f = 區段->新增欄位(名稱, 左, 90, 1530, 330, 資料欄);
    f->輸出格式 = QStringLiteral("#,##0");
    f->對齊 = 水平對齊::靠右;
    return f;
}

}  // namespace

rpt勞健保稅金版面::rpt勞健保稅金版面(bool 總表)
    : 名冊版面(總表 ? QStringLiteral("勞健保稅金總表") : QStringLiteral("勞健保稅金明細表"),
               QStringLiteral("印表日期："), 欄們(總表), 寬度),
      總表_(總表) {
    報表區段* 首 = 群組首(1);
    首->新增標籤(QStringLiteral("lbl發薪日期"), QStringLiteral("發薪日期："), 3300, 1110, 1260,
                 330);
    txt日期1 = 首->新增欄位(QStringLiteral("txt日期1"), 4560, 1110, 1260, 330);
    首->新增標籤(QStringLiteral("lbl至"), QStringLiteral("～"), 5820, 1110, 330, 330);
    txt日期2 = 首->新增欄位(QStringLiteral("txt日期2"), 6150, 1110, 1260, 330);
    for (報表欄位* f : {txt日期1, txt日期2}) f->輸出格式 = QStringLiteral("###/##/##");
    if (!總表) {
        auto* d = static_cast<報表欄位*>(Detail->控制項(QStringLiteral("txt薪資月份")));
        d->輸出格式 = QStringLiteral("###/##/##");
        d->對齊 = 水平對齊::置中;
    }
    // The base names its detail fields "txt" plus the data column. The cast is unchecked, so a
    // column renamed in 欄們 must be renamed here and in Detail_Format too.
    for (const char* 名 : {"txt勞保費", "txt健保費", "txt所得稅"}) {
        auto* f = static_cast<報表欄位*>(Detail->控制項(QString::fromUtf8(名)));
        f->輸出格式 = QStringLiteral("#,##0");
        f->對齊 = 水平對齊::靠右;
    }
    首->新增標籤(QStringLiteral("lbl合計"), QStringLiteral("合      計"), 9360, 1560, 1350, 330)
        ->字型.底線 = true;
    txt合計 = Detail->新增欄位(QStringLiteral("txt合計"), 9360, 135, 1350, 330);
    txt合計->輸出格式 = QStringLiteral("#,##0");
    txt合計->對齊 = 水平對齊::靠右;

    lbl件->設定標題(總表 ? QStringLiteral("人") : QStringLiteral("件"));
    報表區段* 尾 = 群組尾(1);
    const QVector<int> 左 =
        總表 ? QVector<int>{3780, 5580, 7380, 9180} : QVector<int>{4590, 6120, 7650, 9180};
    txt勞保費加總 = 金額欄(尾, QStringLiteral("txt勞保費加總"), 左[0], QStringLiteral("勞保費"));
    txt健保費加總 = 金額欄(尾, QStringLiteral("txt健保費加總"), 左[1], QStringLiteral("健保費"));
    txt所得稅加總 = 金額欄(尾, QStringLiteral("txt所得稅加總"), 左[2], QStringLiteral("所得稅"));
    for (報表欄位* f : {txt勞保費加總, txt健保費加總, txt所得稅加總}) {
        f->彙總 = 彙總類型::合計;
        f->範圍 = 彙總範圍::報表;
        f->字型.大小 = 14;
    }
    // Bound to no column and given no aggregate; GroupFooter1_Format supplies the value.
    txt合計加總 = 金額欄(尾, QStringLiteral("txt合計加總"), 左[3]);
    txt合計加總->字型.大小 = 14;
}

語法 rpt勞健保稅金版面::選取語法() const {
    const 薪資報表::勞健保條件 c{g().g列印參數5, g().g列印參數6, g().g列印參數1, g().g列印參數2};
    return 總表_ ? 薪資報表::勞健保總表陳述(c).查詢語法() : 薪資報表::勞健保明細陳述(c).查詢語法();
}

void rpt勞健保稅金版面::ActiveReport_ReportStart() {
    頁面().方向 = 紙張方向::直式;
    頁面().設定邊界(400, 1000, 400, 200);
}

void rpt勞健保稅金版面::GroupHeader1_Format() {
    名冊版面::GroupHeader1_Format();
    txt日期1->設定值(g().g列印參數5);
    txt日期2->設定值(g().g列印參數6);
}

void rpt勞健保稅金版面::Detail_Format() {
    double 和 = 0;
    for (const char* 名 : {"txt勞保費", "txt健保費", "txt所得稅"})
        和 += static_cast<報表欄位*>(Detail->控制項(QString::fromUtf8(名)))->數值();
    txt合計->設定值(和);
}

// Built from the engine's three finished sums, so no running total has to be kept or reset.
void rpt勞健保稅金版面::GroupFooter1_Format() {
    txt合計加總->設定值(txt勞保費加總->數值() + txt健保費加總->數值() + txt所得稅加總->數值());
}
