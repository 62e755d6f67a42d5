/*
 * Turns the print conditions into one SELECT with bound values, and wraps that same SELECT for the
 * footer, so the printed rows and their totals cover the same assets.
 */
#include "accounting/assets/財產目錄列印.h"

#include "platform/database/資料庫.h"

namespace 財產目錄列印 {

// "z" sorts after the digits and other ASCII letters, so an upper bound of "A1" also takes in
// "A10" and "A1B". A text of 15 characters or more is returned unchanged.
QString 迄編號界限(const QString& 迄編號) {
    QString r = 迄編號;
    while (r.size() < 15) r += QLatin1Char('z');
    return r;
}

語法 查詢(const 條件& c) {
    QStringList w;
    QVariantList p;
    // Each condition added to w must append its values to p in the same order, as the placeholders
    // are matched by position.
    switch (c.選擇) {
        case 單筆:
            w << QStringLiteral("財產編號 = ?");
            p << c.目前編號.trimmed();
            break;
        case 範圍:
            w << QStringLiteral("財產編號 >= ? AND 財產編號 <= ?");
            p << c.起編號.trimmed() << 迄編號界限(c.迄編號);
            break;
        case 全部:
            break;
    }
    // instr looks for the text literally, so "%" and "_" are ordinary characters here.
    if (!c.名稱.trimmed().isEmpty()) {
        w << QStringLiteral("instr(coalesce(財產名稱, ''), ?) > 0");
        p << c.名稱.trimmed();
    }
    if (!c.說明.trimmed().isEmpty()) {
        w << QStringLiteral("instr(coalesce(說明, ''), ?) > 0");
        p << c.說明.trimmed();
    }
    if (!c.期數.trimmed().isEmpty()) {
        w << QStringLiteral("val(應折期數) = val(?)");
        p << c.期數.trimmed();
    }
    return {QStringLiteral("SELECT 財產編號, 日期, 業務員代號, 業務員名稱, 財產名稱, 廠商代號, "
                           "廠商簡稱, 應折期數, "
                           "已折期數, 取得成本, 累積折舊, 殘值, 說明, 提列日期, "
                           "val(應折期數) - val(已折期數) AS 剩餘期數 FROM 財產目錄資料") +
                (w.isEmpty() ? QString()
                             : QStringLiteral(" WHERE ") + w.join(QStringLiteral(" AND "))) +
                QStringLiteral(" ORDER BY 財產編號"),
            p};
}

合計 計算合計(資料庫連線& cn, const 條件& c) {
    const 語法 q = 查詢(c);
    // sum over no rows is NULL; coalesce turns it into 0 for an empty selection.
    const 資料集 rs =
        cn.查詢(QStringLiteral("SELECT count(*), coalesce(sum(val(取得成本)), 0), "
                               "coalesce(sum(val(累積折舊)), 0), coalesce(sum(val(殘值)), 0) "
                               "FROM (%1)")
                    .arg(q.sql),
                q.參數);
    return {rs.值(0).toInt(), rs.值(1).toDouble(), rs.值(2).toDouble(), rs.值(3).toDouble()};
}

}  // namespace 財產目錄列印
