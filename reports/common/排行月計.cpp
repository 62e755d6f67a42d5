#include "reports/common/排行月計.h"

#include "platform/database/資料庫.h"
#include "reports/common/報表陳述.h"

namespace 排行月計 {

namespace {

struct 表定義 {
    QString 表, 年表;  // the months' table and, for a product's sums, the years'
    QString 欄;        // the dimension's columns
};

表定義 定義(維度 d) {
    if (d == 維度::客戶業務)
        return {QStringLiteral("銷貨排行月計_客戶業務"), {}, QStringLiteral("客戶代號, 業務員代號")};
    return {QStringLiteral("銷貨排行月計_產品"), QStringLiteral("銷貨排行年計_產品"),
            QStringLiteral("產品代號, 產品名稱")};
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
void 套用(報表陳述& s, 維度 d, const QString& 起日, const QString& 末日) {
    const 表定義 t = 定義(d);
    const QString 起 = 起日.trimmed(), 末 = 末日.trimmed();
    const QString 和 = QStringLiteral("%1, 數量 AS 應收數量, 金額 AS 應收小計").arg(t.欄);
    auto 和自 = [&](const QString& 表, const QString& 條件, const QVariantList& 參數) {
        return 段{QStringLiteral("SELECT 單別, %1 FROM %2 WHERE 樣品 = 0 AND %3").arg(和, 表, 條件),
                  參數};
    };
    auto 明細段 = [&](const QString& 條件, const QVariantList& 參數) {
        return 段{
            QStringLiteral("SELECT 單別, %1, CAST(round(應收數量 * 10000) AS INTEGER) AS 應收數量, "
                           "CAST(round(應收小計 * 10000) AS INTEGER) AS 應收小計 FROM 銷貨排行明細 "
                           "WHERE 備註 <> '樣品' AND %2")
                .arg(t.欄, 條件),
            參數};
    };
    QList<段> 段們;
    if (起 > 末) {
        段們 << 和自(t.表, QStringLiteral("0"), {});
    } else {
        const QString 首年 = 起.left(3), 末年 = 末.left(3), 首月 = 起.left(5), 末月 = 末.left(5);
        // Over more than a year's months a ranking reads most of the month
        // rows: through the table, not its month index.
        const QString 月欄 = 首年 == 末年 ? QStringLiteral("年月") : QStringLiteral("+年月");
        if (t.年表.isEmpty() || 首年 == 末年) {
            段們 << 和自(t.表, QStringLiteral("%1 > ? AND %1 < ?").arg(月欄), {首月, 末月});
        } else {
            段們 << 和自(t.年表, QStringLiteral("+年 > ? AND +年 < ?"), {首年, 末年});
            // The first year's months after the first month (none when the
            // first year is shorter than three characters: it is then 起日
            // itself, a month of its own), the last year's before the last
            // month.
            const QString 次年 = 次界(首年, 3);
            if (!次年.isEmpty())
                段們 << 和自(t.表, QStringLiteral("年月 > ? AND 年月 < ?"), {首月, 次年});
            else if (首年.size() == 3)
                段們 << 和自(t.表, QStringLiteral("年月 > ? AND substr(年月, 1, 3) = ?"),
                              {首月, 首年});
            段們 << 和自(t.表, QStringLiteral("年月 >= ? AND 年月 < ?"), {末年, 末月});
        }
        // The first month's lines from 起日 (up to 末日 when it is also the
        // last month); a month shorter than five characters is a date
        // itself, 起日.
        const QString 次月 = 次界(首月, 5);
        if (首月.size() < 5)
            段們 << 明細段(QStringLiteral("異動日期 = ?"), {起});
        else if (次月.isEmpty())
            段們 << 明細段(
                QStringLiteral("異動日期 >= ? AND 異動日期 <= ? AND substr(異動日期, 1, 5) = ?"),
                {起, 末, 首月});
        else
            段們 << 明細段(QStringLiteral("異動日期 >= ? AND 異動日期 <= ? AND 異動日期 < ?"),
                           {起, 末, 次月});
        // The last month's lines up to 末日: every date from its month (or
        // 起日) to 末日 lies in it.
        if (末月 != 首月)
            段們 << 明細段(QStringLiteral("異動日期 >= ? AND 異動日期 <= ?"), {qMax(起, 末月), 末});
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
            QStringLiteral("銷貨排行月計_客戶業務")};
}

void 重建(資料庫連線& cn) {
    交易 t(cn);
    for (const QString& 表 : 表們()) {
        cn.執行(QStringLiteral("DELETE FROM ") + 表);
        cn.執行(QStringLiteral("INSERT INTO %1 SELECT * FROM %1_重算").arg(表));
    }
    t.認可();
}

}  // namespace 排行月計
