#include "support/科目月計檢查.h"

#include "platform/database/資料庫.h"

namespace 科目月計檢查 {

namespace {

// What the postings give, per account and month.
const char* const 分錄合計 =
    "SELECT 會計科目, substr(日期, 1, 5) AS 年月, "
    "sum(CAST(round(借方金額 * 10000) AS INTEGER)) AS 借方, "
    "sum(CAST(round(貸方金額 * 10000) AS INTEGER)) AS 貸方, count(*) AS 筆數 "
    "FROM 科目餘額表 WHERE 日期 IS NOT NULL GROUP BY 會計科目, substr(日期, 1, 5)";

QString 金額(qint64 萬分) { return QString::number(萬分 / 10000.0, 'f', 4); }

}  // namespace

QStringList 檢查(const QString& 連線字串) {
    QStringList 違反;
    資料庫連線 cn(連線字串);
    const QString 分錄 = QString::fromUtf8(分錄合計);
    // Both ways round: a row that differs from the postings or has none, and
    // postings without their row.
    const 資料集 rs = cn.查詢(
        QStringLiteral(
            "SELECT m.會計科目, m.年月, m.借方, m.貸方, m.筆數, p.借方, p.貸方, p.筆數 "
            "FROM 科目月計 m LEFT JOIN (%1) p ON p.會計科目 = m.會計科目 AND p.年月 = m.年月 "
            "WHERE p.會計科目 IS NULL OR p.借方 <> m.借方 OR p.貸方 <> m.貸方 OR p.筆數 <> m.筆數 "
            "UNION ALL "
            "SELECT p.會計科目, p.年月, NULL, NULL, NULL, p.借方, p.貸方, p.筆數 "
            "FROM (%1) p WHERE NOT EXISTS (SELECT 1 FROM 科目月計 m "
            "WHERE m.會計科目 = p.會計科目 AND m.年月 = p.年月) "
            "ORDER BY 1, 2")
            .arg(分錄));
    for (const auto& r : rs.全部列()) {
        const QString 科目 = r[0].toString(), 年月 = r[1].toString();
        const QString 分錄說明 = r[5].isNull()
                                     ? QStringLiteral("分錄無")
                                     : QStringLiteral("分錄 借方 %1 貸方 %2 %3 筆")
                                           .arg(金額(r[5].toLongLong()), 金額(r[6].toLongLong()))
                                           .arg(r[7].toLongLong());
        const QString 月計說明 = r[2].isNull()
                                     ? QStringLiteral("月計無")
                                     : QStringLiteral("月計 借方 %1 貸方 %2 %3 筆")
                                           .arg(金額(r[2].toLongLong()), 金額(r[3].toLongLong()))
                                           .arg(r[4].toLongLong());
        違反 << QStringLiteral("科目 %1 %2 月: %3, %4").arg(科目, 年月, 月計說明, 分錄說明);
    }
    return 違反;
}

}  // namespace 科目月計檢查
