/*
 * Recomputes the sales ranking sums from the sales lines and compares them with the stored tables,
 * in both directions. For each table listed, one loop pass builds the select list, the join
 * condition and the group text from the same column list, so the three stay in step. The database
 * does the comparison in a single query, and only differing, surplus or absent groups come back to
 * be turned into text.
 */
#include "support/排行月計檢查.h"

#include "data/銷貨單別.h"
#include "platform/database/資料庫.h"

namespace 排行月計檢查 {

namespace {

struct 表 {
    const char* 名;
    // The select list, the join and the group text all leave the period out when this is null.
    const char* 期欄;  // none for the history's sums
    // Number of leading characters of h.異動日期 that form the period.
    int 期長;
    QStringList 欄;  // the group's columns, each with its table's alias
};

}  // namespace

QStringList 檢查(const QString& 連線字串) {
    QStringList 違反;
    資料庫連線 cn(連線字串);
    const 表 表們[] = {
        {"銷貨排行月計_產品", "年月", 5, {"d.產品代號", "d.產品名稱"}},
        {"銷貨排行年計_產品", "年", 3, {"d.產品代號", "d.產品名稱"}},
        {"銷貨排行月計_客戶業務", "年月", 5, {"h.客戶代號", "h.業務員代號"}},
        {"銷貨排行總計_產品", nullptr, 0, {"d.產品代號", "d.產品名稱"}},
    };
    for (const 表& t : 表們) {
        const QString 名 = QString::fromUtf8(t.名), 期 = QString::fromUtf8(t.期欄);
        QStringList 欄名, 選, 相等;
        for (const QString& e : t.欄) {
            // Drops the alias and its dot, so "d.產品代號" becomes "產品代號"; this needs aliases of
            // exactly one letter.
            const QString n = e.mid(2);
            欄名 << n;
            選 << e + QStringLiteral(" AS ") + n;
            // IS matches NULL with NULL; with = a group holding a NULL column would be reported as
            // absent on both sides.
            相等 << QStringLiteral("m.%1 IS p.%1").arg(n);
        }
        if (t.期欄) {
            選 << QStringLiteral("substr(h.異動日期, 1, %1) AS %2").arg(t.期長).arg(期);
            相等 << QStringLiteral("m.%1 = p.%1").arg(期);
        }
        相等 << QStringLiteral("m.單別 IS p.單別") << QStringLiteral("m.樣品 = p.樣品");
        // What the lines give, per group: the dimension's columns, then the
        // period, kind and sample mark (grouped by their positions).
        QStringList 位;
        // The 2 counts 單別 and 樣品, which the query adds after 選: a month table has 3 + 2, giving
        // "1, 2, 3, 4, 5".
        for (int i = 1; i <= 選.size() + 2; ++i) 位 << QString::number(i);
        // Each line becomes an integer before summing (1.5 gives 15000), so the sums can be
        // compared exactly with <>.
        const QString 分錄 =
            QStringLiteral(
                "SELECT %1, CASE WHEN trim(coalesce(h.單別, '')) IN ('銷貨', '退貨') THEN h.單別 "
                "WHEN %3 = -1 THEN '退貨' ELSE '銷貨' END AS 單別, "
                "CASE WHEN coalesce(h.備註, '') = '樣品' THEN 1 ELSE 0 END AS 樣品, "
                "sum(CAST(round(val(d.應收數量) * 10000) AS INTEGER)) AS 數量, "
                "sum(CAST(round(val(d.應收小計) * 10000) AS INTEGER)) AS 金額, count(*) AS 筆數 "
                "FROM 銷貨明細 d JOIN 銷貨資料 h ON h.銷貨單號 = d.銷貨單號 "
                "WHERE h.異動日期 IS NOT NULL GROUP BY %2")
                .arg(選.join(QStringLiteral(", ")), 位.join(QStringLiteral(", ")),
                     銷貨單別::號語法(QStringLiteral("h")));
        // The group as text: each column, NULL shown as <null>.
        QStringList 描述m, 描述p;
        QStringList 群 = 欄名;
        if (t.期欄) 群 << 期;
        for (const QString& n : 群 + QStringList{QStringLiteral("單別"), QStringLiteral("樣品")}) {
            描述m << QStringLiteral("coalesce(m.%1, '<null>')").arg(n);
            描述p << QStringLiteral("coalesce(p.%1, '<null>')").arg(n);
        }
        const QString 條件 = 相等.join(QStringLiteral(" AND "));
        // The first half finds stored rows that have no lines or differ from them, the second
        // finds groups of lines without a stored row.
        const 資料集 rs = cn.查詢(
            QStringLiteral(
                "SELECT %1, m.數量, m.金額, m.筆數, p.數量, p.金額, p.筆數 "
                "FROM %2 m LEFT JOIN (%3) p ON %4 "
                "WHERE p.筆數 IS NULL OR p.數量 <> m.數量 OR p.金額 <> m.金額 OR p.筆數 <> m.筆數 "
                "UNION ALL "
                "SELECT %5, NULL, NULL, NULL, p.數量, p.金額, p.筆數 FROM (%3) p "
                "WHERE NOT EXISTS (SELECT 1 FROM %2 m WHERE %4)")
                .arg(描述m.join(QStringLiteral(" || '/' || ")), 名, 分錄, 條件,
                     描述p.join(QStringLiteral(" || '/' || "))));
        for (const auto& r : rs.全部列()) {
            // Columns 1 to 3 are the stored side and 4 to 6 the recomputed one; a NULL count,
            // third of each, prints that side as 無.
            auto 說明 = [&](int i, const char* 誰) {
                return r[i + 2].isNull() ? QStringLiteral("%1無").arg(QString::fromUtf8(誰))
                                         : QStringLiteral("%1 數量 %2 金額 %3 %4 筆")
                                               .arg(QString::fromUtf8(誰))
                                               .arg(r[i].toLongLong())
                                               .arg(r[i + 1].toLongLong())
                                               .arg(r[i + 2].toLongLong());
            };
            違反 << QStringLiteral("%1 %2: %3, %4")
                        .arg(名, r[0].toString(), 說明(1, "月計"), 說明(4, "明細"));
        }
    }
    return 違反;
}

}  // namespace 排行月計檢查
