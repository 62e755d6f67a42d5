#include "slips/單據移動.h"

#include "platform/database/資料庫.h"

namespace 單據移動 {

namespace {

// Each statement answers the slip's value and its number (to merge a step).
查詢句 句(const 順序& o, const QString& 條件, QVariantList 參數, const QString& 排序) {
    QString where = 條件;
    if (!o.條件.isEmpty())
        where = where.isEmpty() ? o.條件 : where + QStringLiteral(" AND ") + o.條件;
    QString sql = QStringLiteral("SELECT %1, %2 FROM %3")
                      .arg(o.選取.isEmpty() ? o.單號欄 : o.選取, o.單號欄, o.表);
    if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where;
    sql += QStringLiteral(" ORDER BY ") + 排序 + QStringLiteral(" LIMIT 1");
    參數 += o.條件參數;
    return {sql, 參數};
}

步驟 一句(const 查詢句& q) { return {{q}, false}; }

}  // namespace

QVector<步驟> 步驟們(const 順序& o, 方向 d, const QString& 日期, const QString& 單號) {
    const QString& n = o.單號欄;
    const QString 升 = n, 降 = n + QStringLiteral(" DESC");
    if (o.日期欄.isEmpty()) {
        switch (d) {
            case 方向::第一筆:
                return {一句(句(o, {}, {}, 升))};
            case 方向::最末筆:
                return {一句(句(o, {}, {}, 降))};
            case 方向::上一筆:
                return {一句(句(o, n + QStringLiteral(" < ?"), {單號}, 降))};
            case 方向::下一筆:
                return {一句(句(o, n + QStringLiteral(" > ?"), {單號}, 升))};
        }
    }
    const QString& t = o.日期欄;
    const QString 雙升 = QStringLiteral("%1, %2").arg(t, n);
    const QString 雙降 = QStringLiteral("%1 DESC, %2 DESC").arg(t, n);
    const QString 有日期 = t + QStringLiteral(" > ''");
    const QString 是空 = t + QStringLiteral(" IS NULL");
    const QString 空白 = t + QStringLiteral(" = ''");
    // The undated slips of the purchase order, null and '' merged by number:
    // one search of the index for each.
    auto 無日期 = [&](bool 取高) {
        const QString 排 = 取高 ? 降 : 升;
        return 步驟{{句(o, 是空, {}, 排), 句(o, 空白, {}, 排)}, 取高};
    };
    if (d == 方向::第一筆 || d == 方向::最末筆) {
        if (!o.無日期同空白)  // the index order itself: null, '', dated
            return {一句(句(o, {}, {}, d == 方向::第一筆 ? 雙升 : 雙降))};
        if (d == 方向::第一筆) return {無日期(false), 一句(句(o, 有日期, {}, 雙升))};
        return {一句(句(o, 有日期, {}, 雙降)), 無日期(true)};
    }
    const bool 上 = d == 方向::上一筆;
    if (日期.isEmpty()) {
        // From an undated slip (rare): the comparison as written, a walk of
        // the table.
        const QString c = QStringLiteral("coalesce(%1, '')").arg(t);
        const QString 比 = 上 ? QStringLiteral("<") : QStringLiteral(">");
        const QString 條件 = QStringLiteral("(%1 %2 ? OR (%1 = ? AND %3 %2 ?))").arg(c, 比, n);
        const QString 向 = 上 ? QStringLiteral(" DESC") : QString();
        const QString 排 = o.無日期同空白 ? QStringLiteral("%1%2, %3%2").arg(c, 向, n)
                                          : (上 ? 雙降 : 雙升);
        return {一句(句(o, 條件, {日期, 日期, 單號}, 排))};
    }
    // From a dated slip every later slip is dated: one search.
    if (!上) return {一句(句(o, QStringLiteral("(%1, %2) > (?, ?)").arg(t, n), {日期, 單號}, 雙升))};
    // Back: the dated slips before it, then the undated ones in their order.
    const QString 小於 = QStringLiteral("(%1, %2) < (?, ?)").arg(t, n);
    if (o.無日期同空白)
        return {一句(句(o, 小於 + QStringLiteral(" AND ") + 有日期, {日期, 單號}, 雙降)),
                無日期(true)};
    return {一句(句(o, 小於, {日期, 單號}, 雙降)), 一句(句(o, 是空, {}, 降))};
}

QVariant 移動(資料庫連線& cn, const 順序& o, 方向 d, const QString& 日期, const QString& 單號) {
    for (const 步驟& s : 步驟們(o, d, 日期, 單號)) {
        QVariant 值;
        QString 號;
        bool 有 = false;
        for (const 查詢句& q : s.句們) {
            資料集 rs = cn.查詢(q.sql, q.參數);
            if (rs.空的()) continue;
            const QString 此號 = rs.文字(1);
            if (!有 || (s.取高 ? 此號 > 號 : 此號 < 號)) {
                值 = rs.值(0);
                號 = 此號;
                有 = true;
            }
        }
        if (有) return 值;
    }
    return {};
}

}  // namespace 單據移動
