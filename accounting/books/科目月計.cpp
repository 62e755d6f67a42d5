#include "accounting/books/科目月計.h"

#include <algorithm>

#include "platform/database/資料庫.h"

namespace 科目月計 {

namespace {

// A posting's amount in ten-thousandths, as the triggers count it.
const QString 萬分借 = QStringLiteral("CAST(round(借方金額 * 10000) AS INTEGER)");
const QString 萬分貸 = QStringLiteral("CAST(round(貸方金額 * 10000) AS INTEGER)");

// The first text after every text that begins with 月 (five characters):
// its last character one higher; empty when there is none to give.
QString 次月界(const QString& 月) {
    if (月.size() != 5) return {};
    for (const QChar c : 月)
        if (c.unicode() >= 0x7f) return {};
    QString r = 月;
    r[4] = QChar(r[4].unicode() + 1);
    return r;
}

}  // namespace

QString 月份(const QString& 日期) { return 日期.left(5); }

來源 期前分錄(const QStringList& 界, const QString& 比較, const QString& 上限) {
    // Every text with a month before 分界 lies before every date of 界, and
    // the texts before 分界 are exactly those whose month lies before it.
    QString 分界;
    for (int i = 0; i < 界.size(); ++i) {
        const QString m = 月份(界[i]);
        if (i == 0 || m < 分界) 分界 = m;
    }
    const QString 比 = 比較 == QStringLiteral("<") ? QStringLiteral("<") : QStringLiteral("<=");
    return {
        QStringLiteral("(SELECT 年月 AS 日期, 會計科目, 借方 AS 借方金額, 貸方 AS 貸方金額, 筆數 "
                       "FROM 科目月計 WHERE 年月 < ? "
                       "UNION ALL SELECT 日期, 會計科目, %1, %2, 1 FROM 科目餘額表 "
                       "WHERE 日期 >= ? AND 日期 %3 ?)")
            .arg(萬分借, 萬分貸, 比),
        {分界, 分界, 上限}};
}

來源 區間分錄(const QString& 起日, const QString& 迄日) {
    if (起日 > 迄日)
        return {QStringLiteral("(SELECT 會計科目, 借方 AS 借方金額, 貸方 AS 貸方金額, 筆數 "
                               "FROM 科目月計 WHERE 0)"),
                {}};
    const QString 首 = 月份(起日), 末 = 月份(迄日);
    來源 r{
        QStringLiteral("(SELECT 會計科目, 借方 AS 借方金額, 貸方 AS 貸方金額, 筆數 FROM 科目月計 "
                       "WHERE 年月 >= ? AND 年月 <= ? "
                       // the first month's lines before 起日
                       "UNION ALL SELECT 會計科目, -%1, -%2, -1 FROM 科目餘額表 "
                       "WHERE 日期 >= ? AND 日期 < ?")
            .arg(萬分借, 萬分貸),
        {首, 末, 首, 起日}};
    // The last month's lines after 迄日 (none when 迄日 is shorter than a
    // month: its month is then 迄日 itself).
    if (末.size() == 5) {
        const QString 次 = 次月界(末);
        r.sql += QStringLiteral(
                     " UNION ALL SELECT 會計科目, -%1, -%2, -1 FROM 科目餘額表 "
                     "WHERE 日期 > ? AND substr(日期, 1, 5) = ?")
                     .arg(萬分借, 萬分貸);
        r.參數 << 迄日 << 末;
        if (!次.isEmpty()) {
            r.sql += QStringLiteral(" AND 日期 < ?");
            r.參數 << 次;
        }
    }
    r.sql += QLatin1Char(')');
    return r;
}

QString 代號相符(const QString& 欄, const QString& 科目) {
    return QStringLiteral("(%1 = %2 OR (%1 >= ' ' AND %1 < '!') OR (%1 > %2 AND %1 < %2 || '!')) "
                          "AND trim(coalesce(%1, '')) = %2")
        .arg(欄, 科目);
}

void 重建(資料庫連線& cn) {
    交易 t(cn);
    cn.執行(QStringLiteral("DELETE FROM 科目月計"));
    cn.執行(
        QStringLiteral("INSERT INTO 科目月計 (會計科目, 年月, 借方, 貸方, 筆數) "
                       "SELECT 會計科目, 年月, 借方, 貸方, 筆數 FROM 科目月計_重算"));
    cn.執行(QStringLiteral("DELETE FROM 科目名稱月計"));
    cn.執行(QStringLiteral(
        "INSERT INTO 科目名稱月計 (會計科目, 科目名稱, 年月, 借方, 貸方, 筆數) "
        "SELECT 會計科目, 科目名稱, 年月, 借方, 貸方, 筆數 FROM 科目名稱月計_重算"));
    t.認可();
}

}  // namespace 科目月計

void 重建科目月計(資料庫連線& cn) { 科目月計::重建(cn); }
