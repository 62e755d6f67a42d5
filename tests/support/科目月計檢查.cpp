/*
 * Recomputes the monthly account totals from the ledger postings and reports each stored total
 * that disagrees, one line of text per difference. The check runs twice over one connection, first
 * by account and month, then by account, name and month, and both runs append to the same list.
 * SQL does the aggregation and comparison, and the C++ only words the differing rows. An empty
 * list means both tables agree with the postings.
 */
#include "support/科目月計檢查.h"

#include "platform/database/資料庫.h"

namespace 科目月計檢查 {

namespace {

// What the postings give, per account and month (and the name each line
// gives the account, for 科目名稱月計).
QString 分錄合計(bool 依名稱) {
    const QString 名 = 依名稱 ? QStringLiteral("trim(科目名稱) AS 科目名稱, ") : QString();
    // Each amount is rounded to whole ten-thousandths before summing, so totals are exact integers
    // and can be compared with <>: 12.5 counts as 125000. The month is the date's first five
    // characters, so 1140101 falls in 11401.
    return QStringLiteral(
               "SELECT 會計科目, %1substr(日期, 1, 5) AS 年月, "
               "sum(CAST(round(借方金額 * 10000) AS INTEGER)) AS 借方, "
               "sum(CAST(round(貸方金額 * 10000) AS INTEGER)) AS 貸方, count(*) AS 筆數 "
               "FROM 科目餘額表 WHERE 日期 IS NOT NULL GROUP BY 會計科目, %2substr(日期, 1, 5)")
        .arg(名, 依名稱 ? QStringLiteral("trim(科目名稱), ") : QString());
}

QString 金額(qint64 萬分) { return QString::number(萬分 / 10000.0, 'f', 4); }

// Both ways round: a row that differs from the postings or has none, and
// postings without their row.
void 比對(資料庫連線& cn, bool 依名稱, QStringList& 違反) {
    const QString 表 = 依名稱 ? QStringLiteral("科目名稱月計") : QStringLiteral("科目月計");
    // The empty string stands in for the name, keeping nine columns in both modes so the indexes
    // read below stay fixed.
    const QString 鍵 = 依名稱 ? QStringLiteral("m.會計科目, m.科目名稱, m.年月")
                              : QStringLiteral("m.會計科目, '', m.年月");
    const QString p鍵 = 依名稱 ? QStringLiteral("p.會計科目, p.科目名稱, p.年月")
                               : QStringLiteral("p.會計科目, '', p.年月");
    const QString 同 = QStringLiteral("p.會計科目 = m.會計科目 AND p.年月 = m.年月") +
                       (依名稱 ? QStringLiteral(" AND p.科目名稱 = m.科目名稱") : QString());
    // Sorted by account, month, then name.
    const 資料集 rs = cn.查詢(
        QStringLiteral("SELECT %3, m.借方, m.貸方, m.筆數, p.借方, p.貸方, p.筆數 "
                       "FROM %2 m LEFT JOIN (%1) p ON %5 "
                       "WHERE p.會計科目 IS NULL OR p.借方 <> m.借方 OR p.貸方 <> m.貸方 OR p.筆數 <> m.筆數 "
                       "UNION ALL "
                       "SELECT %4, NULL, NULL, NULL, p.借方, p.貸方, p.筆數 "
                       "FROM (%1) p WHERE NOT EXISTS (SELECT 1 FROM %2 m WHERE %5) "
                       "ORDER BY 1, 3, 2")
            .arg(分錄合計(依名稱), 表, 鍵, p鍵, 同));
    for (const auto& r : rs.全部列()) {
        const QString 科目 = r[0].toString(), 名稱 = r[1].toString(), 年月 = r[2].toString();
        // NULL here means the join found no postings for the stored row.
        const QString 分錄說明 = r[6].isNull()
                                     ? QStringLiteral("分錄無")
                                     : QStringLiteral("分錄 借方 %1 貸方 %2 %3 筆")
                                           .arg(金額(r[6].toLongLong()), 金額(r[7].toLongLong()))
                                           .arg(r[8].toLongLong());
        // NULL here comes from the second half of the union, postings with no stored row.
        const QString 月計說明 = r[3].isNull()
                                     ? QStringLiteral("月計無")
                                     : QStringLiteral("月計 借方 %1 貸方 %2 %3 筆")
                                           .arg(金額(r[3].toLongLong()), 金額(r[4].toLongLong()))
                                           .arg(r[5].toLongLong());
        違反 << (依名稱 ? QStringLiteral("科目 %1「%2」%3 月: %4, %5").arg(科目, 名稱, 年月, 月計說明, 分錄說明)
                        : QStringLiteral("科目 %1 %2 月: %3, %4").arg(科目, 年月, 月計說明, 分錄說明));
    }
}

}  // namespace

QStringList 檢查(const QString& 連線字串) {
    QStringList 違反;
    資料庫連線 cn(連線字串);
    比對(cn, false, 違反);
    比對(cn, true, 違反);
    return 違反;
}

}  // namespace 科目月計檢查
