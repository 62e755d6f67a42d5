#include "reports/costmargin/成本毛利條件.h"

#include "core/工作階段.h"
#include "platform/database/資料庫.h"
#include "reports/costmargin/毛利率.h"

namespace {

// The ends a lone bound gets; the boxes take 7 characters, so a typed bound
// is never one of them.
const QString 下限預設 = QStringLiteral("-9999999999");
const QString 上限預設 = QStringLiteral("9999999999");

QString 選項文字(int 索引) { return QString::number(索引 >= 0 && 索引 <= 2 ? 索引 + 1 : 1); }

}  // namespace

本人業務限制 銷貨本人限制(const 工作階段& s) { return 本人業務限制::讀取(s, s.g銷貨作業細部, 8); }

銷貨成本條件 建立銷貨成本條件(const 銷貨成本輸入& in) {
    銷貨成本條件 c;
    c.起日 = in.起日.trimmed();
    c.末日 = 或開放(in.末日, 開放末日);
    c.產品 = in.產品.trimmed();
    c.客戶 = in.客戶.trimmed();
    c.業務 = in.業務.trimmed();
    c.排序方式 = in.依業務 ? 2 : 1;
    return c;
}

void 寫入銷貨成本(const 銷貨成本條件& c, 工作階段& s) {
    寫入列印參數(s, {{5, c.起日}, {6, c.末日}, {1, c.產品}, {2, c.客戶}, {3, c.業務}});
    s.g排序方式 = c.排序方式;
}

namespace {

// The run's lines; with 一業務 the part of one salesperson, with 一單號
// the part of one slip.
報表陳述 成本陳述(const 銷貨成本條件& c, const QVariant* 一業務, const QVariant* 一單號 = nullptr) {
    報表陳述 s(QStringLiteral("銷貨明細表"));
    if (一單號) {
        s.等於(QStringLiteral("銷貨單號"), *一單號);
        s.範圍(QStringLiteral("異動日期"), c.起日, c.末日);
    } else if (一業務) {
        s.範圍(QStringLiteral("異動日期"), c.起日, c.末日);
        s.加入(QStringLiteral("業務員代號 IS ?"), {*一業務});
    } else {
        s.界定範圍(期間範圍(c.起日, c.末日), {}, 銷貨單據);
    }
    s.包含({QStringLiteral("產品代號"), QStringLiteral("產品名稱")}, c.產品.trimmed());
    s.包含({QStringLiteral("客戶代號"), QStringLiteral("客戶簡稱")}, c.客戶.trimmed());
    s.包含({QStringLiteral("業務員代號"), QStringLiteral("業務員名稱")}, c.業務.trimmed());
    c.本人.套用(s);
    s.排序 = c.排序方式 == 2 ? QStringLiteral("業務員代號, 銷貨單號, 序")
                             : QStringLiteral("銷貨單號, 序");
    return s;
}

}  // namespace

報表陳述 銷貨成本陳述(const 銷貨成本條件& c) { return 成本陳述(c, nullptr); }

報表陳述 銷貨成本陳述(const 銷貨成本條件& c, const QVariant& 業務員代號) {
    return 成本陳述(c, &業務員代號);
}

報表陳述 銷貨成本單據陳述(const 銷貨成本條件& c, const QVariant& 銷貨單號) {
    return 成本陳述(c, nullptr, &銷貨單號);
}

int 毛利分析條件::名次數() const { return static_cast<int>(資料庫::val(名次.trimmed())); }

毛利分析條件 建立毛利分析條件(毛利分析依 依, const 毛利分析輸入& in) {
    毛利分析條件 c;
    c.依 = 依;
    c.起日 = in.起日.trimmed();
    c.末日 = 或開放(in.末日, 開放末日);
    c.文字 = in.文字.trimmed();
    c.下限 = in.下限.trimmed();
    c.上限 = in.上限.trimmed();
    if (c.下限.isEmpty() && !c.上限.isEmpty()) c.下限 = 下限預設;
    if (c.上限.isEmpty() && !c.下限.isEmpty()) c.上限 = 上限預設;
    c.名次 = in.名次.trimmed();
    c.排序 = 選項文字(in.排序);
    c.符號 = 選項文字(in.選項);
    return c;
}

void 寫入毛利分析(const 毛利分析條件& c, 工作階段& s) {
    依序寫入列印參數(s, {c.文字, c.名次, c.下限, c.上限, c.起日, c.末日});
}

毛利分析條件 讀取毛利分析(毛利分析依 依, const 工作階段& s, const QString& 排序,
                          const QString& 符號) {
    毛利分析條件 c;
    c.依 = 依;
    c.起日 = s.g列印參數5;
    c.末日 = s.g列印參數6;
    c.文字 = s.g列印參數1;
    c.下限 = s.g列印參數3;
    c.上限 = s.g列印參數4;
    c.名次 = s.g列印參數2;
    c.排序 = 排序;
    c.符號 = 符號;
    c.本人 = 銷貨本人限制(s);
    return c;
}

namespace {

// The margins' statement; with 一組 the part of that one customer or
// salesperson (its code as stored, null for the slips without one): its
// slips of the period through its code's index.
彙總陳述 建立毛利分析陳述(const 毛利分析條件& c, const QVariant* 一組) {
    const bool 客戶 = c.依 == 毛利分析依::客戶;
    const QString 代號 = 客戶 ? QStringLiteral("客戶代號") : QStringLiteral("業務員代號");
    const QString 名稱 = 客戶 ? QStringLiteral("客戶簡稱") : QStringLiteral("業務員名稱");
    const QString 率 = 毛利率運算式(QStringLiteral("sum(毛利)"), QStringLiteral("sum(金額)"));

    彙總陳述 s(QStringLiteral("銷售毛利分析"));
    if (一組) {
        s.明細.範圍(QStringLiteral("異動日期"), c.起日, c.末日);
        s.明細.加入(代號 + QStringLiteral(" IS ?"), {*一組});
    } else if (範圍開放(期間範圍(c.起日, c.末日))) {
        // Every date: the lines are read as they lie, each one's slip by its
        // number (the period filters), not through the slips' date index.
        s.明細.範圍(QStringLiteral("+異動日期"), c.起日, c.末日);
    } else {
        s.明細.界定範圍(期間範圍(c.起日, c.末日), {}, 銷貨單據);
    }
    s.明細.包含({代號, 名稱}, c.文字.trimmed());
    c.本人.套用(s.明細);
    // Grouped by the code alone, its name looked up once per group (a name
    // is its code's, as the lines' view joins it): over every date the
    // groups' sort holds each line with its code, not its name as well.
    const QString 名稱查詢 = 客戶 ? 客戶欄查詢(名稱, QStringLiteral("銷售毛利分析"))
                                  : 業務員名稱查詢(QStringLiteral("銷售毛利分析"));
    s.欄位 = QStringLiteral(
                 "%1, %2 AS %3, sum(金額) AS 總金額, sum(成本) AS 總成本, "
                 "sum(毛利) AS 毛利, %4 AS 毛利率")
                 .arg(代號, 名稱查詢, 名稱, 率);
    s.群組 = 代號;
    // Each line's figures are worked out from its slip's and its own texts:
    // read apart, the groups' sort of a run holds a line's code and its three
    // figures alone (a part's lines come in its code's order, unsorted).
    if (!一組) s.列欄位 = 代號 + QStringLiteral(", 金額, 成本, 毛利");
    s.保留(QStringLiteral("sum(金額) <> 0 Or sum(成本) <> 0 Or sum(毛利) <> 0"));
    const QString 符號 = c.符號.trimmed();
    if (符號 == QStringLiteral("2")) s.保留(率 + QStringLiteral(" < 0"));
    if (符號 == QStringLiteral("3")) s.保留(率 + QStringLiteral(" >= 0"));
    if (c.有範圍()) {
        const double L = 資料庫::val(c.下限.trimmed()), U = 資料庫::val(c.上限.trimmed());
        // Two typed negative bounds trade places, except under "zero and
        // above". A lone upper bound keeps what lies at or below it, down to
        // the lower end it was given, whatever its sign.
        const bool 單獨上限 = c.下限.trimmed() == 下限預設;
        const bool 對調 = 符號 != QStringLiteral("3") && L < 0 && U < 0 && !單獨上限;
        s.保留(率 + QStringLiteral(" BETWEEN ? AND ?"), {對調 ? U : L, 對調 ? L : U});
    }
    const QString 排序 = c.排序.trimmed();
    if (排序 == QStringLiteral("2"))
        s.排序 = QStringLiteral("總金額 DESC, ") + 代號;
    else if (排序 == QStringLiteral("3"))
        s.排序 = 代號;
    else
        s.排序 = QStringLiteral("毛利率 DESC, ") + 代號;
    return s;
}

}  // namespace

彙總陳述 毛利分析陳述(const 毛利分析條件& c) {
    彙總陳述 s = 建立毛利分析陳述(c, nullptr);
    // By customer over every date or years the groups' sort would hold
    // every line of the run at once: the run is read a customer at a time,
    // the codes the slips of the period name in code order, each one's
    // lines summed alone into its group, and the groups then put in the
    // run's order. Within a year the period's lines are sorted as before.
    // (A salesperson's slips lie all over the file: read a salesperson at
    // a time, each of the few parts reads nearly every page again, twice
    // the time of the one sort, which holds less than a customer's.)
    if (c.依 == 毛利分析依::客戶 && (範圍開放(期間範圍(c.起日, c.末日)) ||
                                     c.起日.trimmed().left(3) != c.末日.trimmed().left(3))) {
        const QString 代號 = QStringLiteral("客戶代號");
        報表陳述 鍵(QStringLiteral("銷貨資料"));
        鍵.欄位 = 代號;
        鍵.範圍(QStringLiteral("異動日期"), c.起日, c.末日);
        s.分段 =
            彙總陳述::分段讀取{{QStringLiteral("SELECT %1 FROM 銷貨資料%2 GROUP BY %1 ORDER BY %1")
                                    .arg(代號, 鍵.條件().子句()),
                                鍵.條件().參數()},
                               [c](const QVector<QVariant>& 鍵列) {
                                   const QVariant k = 鍵列.value(0);
                                   return 建立毛利分析陳述(c, &k).查詢語法();
                               },
                               true};
    }
    return s;
}
