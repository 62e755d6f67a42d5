#include "reports/common/排行月計.h"

#include "data/排行月計填入.h"
#include "platform/database/資料庫.h"
#include "reports/common/報表陳述.h"

namespace 排行月計 {

namespace {

struct 表定義 {
    QString 表, 年表,
        總表;    // the months' table and, for a product's sums, the years' and the history's
    QString 欄;  // the dimension's columns
};

表定義 定義(維度 d) {
    if (d == 維度::客戶業務)
        return {QStringLiteral("銷貨排行月計_客戶業務"),
                {},
                {},
                QStringLiteral("客戶代號, 業務員代號")};
    return {QStringLiteral("銷貨排行月計_產品"), QStringLiteral("銷貨排行年計_產品"),
            QStringLiteral("銷貨排行總計_產品"), QStringLiteral("產品代號, 產品名稱")};
}

// The first text after every text that begins with 前 (of n characters):
// its last character one higher; empty when 前 is shorter or there is none
// to give.
QString 次界(const QString& 前, int n) {
    if (前.size() != n) return {};
    for (const QChar c : 前)
        if (c.unicode() >= 0x7f) return {};
    QString r = 前;
    r[n - 1] = QChar(r[n - 1].unicode() + 1);
    return r;
}

// One part of the source, with its parameters.
struct 段 {
    QString sql;
    QVariantList 參數;
};

}  // namespace

// A date d lies in 起日..末日 exactly when one of these holds, each d once:
// its year (first three characters) lies strictly between the years of the
// ends; or its month (first five) strictly between the ends' months within
// the first or the last year; or its month is the first or the last month
// and d itself lies in the range. For any texts, a prefix of d above the
// same prefix of 起日 puts d above 起日, and below puts it below, so the
// whole years and months need no look at their dates.
//
// The first (last) month or year is whole when no slip of it is dated
// before 起日 (after 末日): from the 1st to the 31st, or from a month's
// first slip on. Those are read from the sums too, and their lines not at
// all. Whether they are is asked of the slips' date index inside the
// statement (a look-up of each end, evaluated once): each part of the
// source is bounded by it, so a part that does not apply reads an empty
// range of its index.
void 套用(報表陳述& s, 維度 d, const QString& 起日, const QString& 末日, 讀法 法) {
    const 表定義 t = 定義(d);
    const QString 起 = 起日.trimmed(), 末 = 末日.trimmed();
    const QString 和 = QStringLiteral("%1, 數量 AS 應收數量, 金額 AS 應收小計").arg(t.欄);
    QList<段> 段們;
    // A part of the source: the sums of 表 (the lines when empty) under 條件,
    // whose "%1", "%2" ... are the values' texts, their parameters bound
    // after 參數.
    // 減: the rows taken away (a year's sums less the months outside the
    // range, the history less what lies outside it).
    // 守: a part of the sums read only when 守 holds: a row of one column
    // or none, joined first, so that the table is not read at all when it
    // does not (a condition of the table's own would be tested on each of
    // its rows).
    auto 加 = [&](const QString& 表, QString 條件, QVariantList 參數, const QList<段>& 值們 = {},
                  bool 減 = false, const 段& 守 = {}) {
        for (const 段& v : 值們) {
            條件 = 條件.arg(v.sql);
            參數 << v.參數;
        }
        if (表.isEmpty()) {
            const QString 量 = 減 ? QStringLiteral("-") : QString();
            段們 << 段{
                QStringLiteral("SELECT 單別, %1, %2CAST(round(應收數量 * 10000) AS INTEGER) AS "
                               "應收數量, %2CAST(round(應收小計 * 10000) AS INTEGER) AS 應收小計 "
                               "FROM 銷貨排行明細 WHERE 備註 <> '樣品' AND %3")
                    .arg(t.欄, 量, 條件),
                參數};
        } else {
            const QString 來 = 守.sql.isEmpty()
                                   ? 表
                                   : QStringLiteral("(SELECT 1 AS 守 WHERE %1) AS 守 CROSS JOIN %2")
                                         .arg(守.sql, 表);
            段們 << 段{
                QStringLiteral("SELECT 單別, %1 FROM %2 WHERE 樣品 = 0 AND %3")
                    .arg(減 ? QStringLiteral("%1, -數量 AS 應收數量, -金額 AS 應收小計").arg(t.欄)
                            : 和,
                         來, 條件),
                守.參數 + 參數};
        }
    };
    // No slip dated from 自 up to before 至 (比 ">="), or after 自 and before
    // 至 (">"): an end's month or year is whole. An empty condition: not
    // known to be whole.
    auto 無單 = [](const char* 比, const QString& 自, const QString& 至) {
        return 段{QStringLiteral("NOT EXISTS (SELECT 1 FROM 銷貨資料 WHERE 異動日期 %1 ? AND "
                                 "異動日期 < ?)")
                      .arg(QLatin1String(比)),
                  {自, 至}};
    };
    auto 且 = [](const 段& a, const 段& b) {
        if (a.sql.isEmpty() || b.sql.isEmpty()) return 段{};
        return 段{QStringLiteral("(%1 AND %2)").arg(a.sql, b.sql), a.參數 + b.參數};
    };
    // 值 when 整 holds and 外 does not, else NULL (which equals nothing).
    auto 僅當 = [](const 段& 整, const QString& 值, const 段& 外 = {}) {
        if (外.sql.isEmpty())
            return 段{QStringLiteral("(CASE WHEN %1 THEN ? END)").arg(整.sql),
                      整.參數 + QVariantList{值}};
        return 段{QStringLiteral("(CASE WHEN %1 THEN NULL WHEN %2 THEN ? END)").arg(外.sql, 整.sql),
                  外.參數 + 整.參數 + QVariantList{值}};
    };
    // '' (below every date: an empty range) when 整 holds, else 值.
    auto 除非 = [](const 段& 整, const QString& 值) {
        if (整.sql.isEmpty()) return 段{QStringLiteral("?"), {值}};
        return 段{QStringLiteral("(CASE WHEN %1 THEN '' ELSE ? END)").arg(整.sql),
                  整.參數 + QVariantList{值}};
    };
    // NULL (which equals nothing) when 守 holds, else 值.
    auto 除外 = [](const 段& 守, const QString& 值) {
        if (守.sql.isEmpty()) return 段{QStringLiteral("?"), {值}};
        return 段{QStringLiteral("(CASE WHEN %1 THEN NULL ELSE ? END)").arg(守.sql),
                  守.參數 + QVariantList{值}};
    };
    // Either condition (an empty one: not known to hold).
    auto 或 = [](const 段& a, const 段& b) {
        if (a.sql.isEmpty()) return b;
        if (b.sql.isEmpty()) return a;
        return 段{QStringLiteral("(%1 OR %2)").arg(a.sql, b.sql), a.參數 + b.參數};
    };
    auto 非 = [](const 段& a) {
        return a.sql.isEmpty() ? 段{} : 段{QStringLiteral("NOT %1").arg(a.sql), a.參數};
    };
    if (起 > 末) {
        加(t.表, QStringLiteral("0"), {});
    } else {
        const QString 首年 = 起.left(3), 末年 = 末.left(3), 首月 = 起.left(5), 末月 = 末.left(5);
        const QString 次月 = 次界(首月, 5), 次年 = 次界(首年, 3);
        const QString 末次月 = 次界(末月, 5), 末次年 = 次界(末年, 3);
        const bool 有年表 = !t.年表.isEmpty();
        const 段 首月整 = 次月.isEmpty() ? 段{} : 無單(">=", 首月, 起);
        const 段 末月整 = 末次月.isEmpty() ? 段{} : 無單(">", 末, 末次月);
        // A year is asked only with its month: a whole year then has a
        // whole month, whose lines are left out.
        const 段 首年整 = !有年表 || 首月整.sql.isEmpty() ? 段{} : 無單(">=", 首年, 起);
        const 段 末年整 = !有年表 || 末月整.sql.isEmpty() ? 段{} : 無單(">", 末, 末次年);
        // An end's month from the sums when whole (and not in a year read
        // whole: 外).
        // 否: the history less what lies outside the period is read in
        // place of the parts below (over more than a year only): every part
        // of the sums under 非(否), the lines' bounds empty under 否.
        段 否;
        auto 整月 = [&](const 段& 整, const QString& 月, const 段& 外) {
            if (!整.sql.isEmpty())
                加(t.表, QStringLiteral("年月 = %1"), {}, {僅當(整, 月, 外)}, false, 非(否));
        };
        // The first month's lines from 起日 (up to 末日 when it is also the
        // last month) unless it is whole; a month shorter than five
        // characters is a date itself, 起日.
        auto 首月明細 = [&](const 段& 整) {
            if (首月.size() < 5)
                加({}, QStringLiteral("異動日期 = %1"), {}, {除外(否, 起)});
            else if (次月.isEmpty())
                加({},
                   QStringLiteral(
                       "異動日期 >= ? AND substr(異動日期, 1, 5) = ? AND 異動日期 <= %1"),
                   {起, 首月}, {除非(否, 末)});
            else
                加({}, QStringLiteral("異動日期 >= ? AND 異動日期 <= ? AND 異動日期 < %1"),
                   {起, 末}, {除非(或(整, 否), 次月)});
        };
        // The last month's lines up to 末日 (every date from its month, or
        // 起日, to 末日 lies in it) unless it is whole.
        auto 末月明細 = [&] {
            加({}, QStringLiteral("異動日期 >= ? AND 異動日期 <= %1"), {qMax(起, 末月)},
               {除非(或(末月整, 否), 末)});
        };
        if (首月 == 末月) {
            const 段 整 = 且(首月整, 末月整);
            整月(整, 首月, {});
            首月明細(整);
        } else if (首年 == 末年) {
            // The whole year from the years' sums; else its months between
            // the ends, and each end's month or lines.
            const 段 年整 = 且(首年整, 末年整);
            if (!年整.sql.isEmpty()) 加(t.年表, QStringLiteral("年 = %1"), {}, {僅當(年整, 首年)});
            加(t.表, QStringLiteral("年月 > ? AND 年月 < %1"), {首月}, {除非(年整, 末月)});
            整月(首月整, 首月, 年整);
            首月明細(首月整);
            整月(末月整, 末月, 年整);
            末月明細();
        } else {
            // Over more than a year's months a ranking reads most of the
            // month rows: through the table, not its month index.
            if (!有年表) {
                加(t.表, QStringLiteral("+年月 > ? AND +年月 < ?"), {首月, 末月});
            } else {
                // Over most of the history the history's sums less the
                // years, months and lines outside the period are fewer rows
                // than its years (a row per product in place of a row per
                // product and year): read so when more years inside the
                // period hold sums than outside it and two more (the
                // history's rows, one for every product and name ever sold,
                // counted as two years'). The years are found by a seek of
                // the years' index each (年們), not by counting their rows:
                // the test stands in every part it bounds, each evaluated on
                // its own, and a count would read most of the years' index
                // a dozen times over.
                // A date below 起日 has, as texts, its year below 起日's year,
                // or that year and its month below 起日's month, or that
                // month and itself below 起日 (and the same above 末日); a
                // year or month is compared whole only where 起日 (末日) is
                // as long.
                const bool 可補 = 法 != 讀法::期內 && (末.size() < 3 || !末次年.isEmpty()) &&
                                  (末.size() < 5 || !末次月.isEmpty());
                if (可補 && 法 == 讀法::期外)
                    否 = 段{QStringLiteral("1"), {}};
                else if (可補)
                    否 = 段{QStringLiteral(
                                "(WITH RECURSIVE 年們(年) AS (SELECT min(年) FROM %1 UNION ALL "
                                "SELECT (SELECT 年 FROM %1 WHERE 年 > 年們.年 ORDER BY 年 LIMIT 1) "
                                "FROM 年們 WHERE 年們.年 IS NOT NULL) "
                                "SELECT total(年 > ? AND 年 < ?) > total(年 < ? OR 年 > ?) + 2 "
                                "FROM 年們 WHERE 年 IS NOT NULL)")
                                .arg(t.年表),
                            {首年, 末年, 首年, 末年}};
                const 段 內 = 非(否);
                if (!否.sql.isEmpty()) {
                    加(t.總表, QStringLiteral("1"), {}, {}, false, 否);
                    if (!首年.isEmpty()) 加(t.年表, QStringLiteral("年 < ?"), {首年}, {}, true, 否);
                    // The first year's months before the first month; from
                    // the second half of the year on, the year less its
                    // months from the first month on (a year's rows are
                    // those of its months, every 年月 of the year lying
                    // between the year and the next as texts), the fewer
                    // rows. The last year's months after the last month
                    // the same way: in the first half of the year, the
                    // year less its months up to the last month.
                    const bool 首年外減 =
                        首月.size() == 5 && !次年.isEmpty() && 首月.mid(3) >= QStringLiteral("07");
                    const bool 末年外減 = 末月.size() == 5 && !末次年.isEmpty() &&
                                          末月.mid(3) <= QStringLiteral("06");
                    if (首年外減) {
                        加(t.年表, QStringLiteral("年 = ?"), {首年}, {}, true, 否);
                        加(t.表, QStringLiteral("年月 >= ? AND 年月 < ?"), {首月, 次年}, {}, false,
                           否);
                    } else if (首年.size() == 3 && 首月.size() > 3) {
                        加(t.表, QStringLiteral("年月 >= ? AND 年月 < ?"), {首年, 首月}, {}, true,
                           否);
                    }
                    if (起.size() > 5)
                        加({}, QStringLiteral("異動日期 >= ? AND 異動日期 < %1"), {首月},
                           {除非(內, 起)}, true);
                    加(t.年表, QStringLiteral("年 > ?"), {末年}, {}, true, 否);
                    if (末年外減) {
                        加(t.年表, QStringLiteral("年 = ?"), {末年}, {}, true, 否);
                        加(t.表, QStringLiteral("年月 >= ? AND 年月 <= ?"), {末年, 末月}, {}, false,
                           否);
                    } else if (末.size() >= 3) {
                        加(t.表, QStringLiteral("年月 > ? AND 年月 < ?"), {末月, 末次年}, {}, true,
                           否);
                    }
                    if (末.size() >= 5)
                        加({}, QStringLiteral("異動日期 > ? AND 異動日期 < %1"), {末},
                           {除非(內, 末次月)}, true);
                }
                加(t.年表, QStringLiteral("年 > ? AND 年 < ?"), {首年, 末年}, {}, false, 內);
                // The first year's months after the first month (none when
                // the first year is shorter than three characters: it is
                // then 起日 itself, a month of its own), the last year's
                // before the last month; none of a year read whole. An end
                // in the first half of its year (the second, for the last
                // end) reads the year's sums less its months outside the
                // range, the fewer rows: sums of whole ten-thousandths,
                // exact whichever way they are added.
                const bool 首減 =
                    !次年.isEmpty() && 首月.size() == 5 && 首月.mid(3) <= QStringLiteral("06");
                const bool 末減 = !末次月.isEmpty() && 末月.mid(3) >= QStringLiteral("07");
                if (首減) {
                    加(t.年表, QStringLiteral("年 = ?"), {首年}, {}, false, 內);
                    加(t.表, QStringLiteral("年月 >= ? AND 年月 <= %1"), {首年},
                       {除非(首年整, 首月)}, true, 內);
                } else {
                    if (!首年整.sql.isEmpty())
                        加(t.年表, QStringLiteral("年 = %1"), {}, {僅當(首年整, 首年)}, false, 內);
                    if (!次年.isEmpty())
                        加(t.表, QStringLiteral("年月 > ? AND 年月 < %1"), {首月},
                           {除非(首年整, 次年)}, false, 內);
                    else if (首年.size() == 3)
                        加(t.表, QStringLiteral("年月 > ? AND substr(年月, 1, 3) = ?"),
                           {首月, 首年}, {}, false, 內);
                }
                if (末減) {
                    加(t.年表, QStringLiteral("年 = ?"), {末年}, {}, false, 內);
                    加(t.表, QStringLiteral("年月 >= ? AND 年月 < %1"), {末月},
                       {除非(末年整, 末次年)}, true, 內);
                } else {
                    if (!末年整.sql.isEmpty())
                        加(t.年表, QStringLiteral("年 = %1"), {}, {僅當(末年整, 末年)}, false, 內);
                    加(t.表, QStringLiteral("年月 >= ? AND 年月 < %1"), {末年},
                       {除非(末年整, 末月)}, false, 內);
                }
            }
            整月(首月整, 首月, 首年整);
            首月明細(首月整);
            整月(末月整, 末月, 末年整);
            末月明細();
        }
    }
    QStringList sql;
    QVariantList 參數;
    for (const 段& p : 段們) {
        sql << p.sql;
        參數 << p.參數;
    }
    s.來源 = QStringLiteral("(%1) AS %2").arg(sql.join(QStringLiteral(" UNION ALL ")), 別名);
    s.來源參數 = 參數;
}

void 代號範圍(報表陳述& s, const QString& 欄, const QString& 起, const QString& 末) {
    const QString a = 起.trimmed(), b = 末.trimmed();
    if (!a.isEmpty() && a == b)
        s.等於(欄, a);
    else
        s.範圍(QStringLiteral("+") + 欄, a, b);
}

QStringList 表們() {
    return {QStringLiteral("銷貨排行月計_產品"), QStringLiteral("銷貨排行年計_產品"),
            QStringLiteral("銷貨排行月計_客戶業務"), QStringLiteral("銷貨排行總計_產品")};
}

namespace {

// The handle's secure deletion at FAST while the sums are emptied, then as it
// was: the pages the old rows leave are taken again at once by the fill of
// the same tables, in the same transaction, so zeroing each of them first
// (the default, a write per freed page) only doubles the writes.
struct 快速清除 {
    資料庫連線& cn;
    const QVariant 原;
    explicit 快速清除(資料庫連線& c) : cn(c), 原(c.單值(QStringLiteral("PRAGMA secure_delete"))) {
        cn.執行(QStringLiteral("PRAGMA secure_delete = FAST"));
    }
    ~快速清除() {
        try {
            cn.執行(QStringLiteral("PRAGMA secure_delete = %1").arg(原.toInt()));
        } catch (const 資料庫錯誤&) {
        }
    }
};

}  // namespace

void 重建(資料庫連線& cn) {
    交易 t(cn);
    {
        const 快速清除 清除(cn);
        for (const QString& 表 : 表們()) cn.執行(QStringLiteral("DELETE FROM ") + 表);
    }
    // The upgrade's own fill: one read of the lines for all the tables in
    // place of a grouping per table through SQLite's sorter.
    const QString 錯誤 = 資料模型::填入排行月計(cn.原生(), {true, true, true, true}, {});
    if (!錯誤.isEmpty()) throw 資料庫錯誤(錯誤種類::其他, 0, 錯誤);  // 交易 rolls back
    t.認可();
}

}  // namespace 排行月計
