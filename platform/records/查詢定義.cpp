/*
 * Turns a declared query and the typed texts into one SELECT with bound parameters. 組合查詢 has
 * 加入查詢條件 fill an empty 查詢條件 from the chosen option and then the ranges, calls the form's own
 * function last, and sets the columns, source and order around the result. Values are bound by
 * position, so each condition goes in together with its values.
 */
#include "platform/records/查詢定義.h"

#include "platform/database/資料庫.h"
#include "platform/records/查詢條件.h"

bool 查詢選項::範圍() const {
    for (const auto& m : 比對)
        if (m.種類 == 比對::介於 || m.種類 == 比對::數值介於) return true;
    return false;
}

QVector<int> 查詢定義::欄寬() const {
    QVector<int> r;
    for (const auto& c : 欄) r.append(c.寬度);
    return r;
}

namespace {
// A box past the end of the list reads as empty and so adds no condition; i must not be negative.
QString 方塊(const QStringList& 文字, int i) {
    return i < 文字.size() ? 文字.at(i).trimmed() : QString();
}
}  // namespace

void 加入查詢條件(const 查詢定義& d, int 選項, const QStringList& 文字, 查詢條件& w) {
    // An index outside the options, such as -1, skips only this part: the ranges below still
    // apply.
    if (選項 >= 0 && 選項 < d.選項.size()) {
        const 查詢選項& o = d.選項.at(選項);
        const QString t0 = 方塊(文字, 0);
        const QString t1 = 方塊(文字, 1);
        QStringList 或;
        QVariantList 參數;
        for (const 查詢比對& m : o.比對) {
            switch (m.種類) {
                case 比對::開頭為:
                    if (t0.isEmpty()) break;
                    或.append(m.欄 + QStringLiteral(" LIKE ? ESCAPE '\\'"));
                    參數.append(轉義LIKE(t0) + QStringLiteral("%"));
                    break;
                case 比對::包含:
                    if (t0.isEmpty()) break;
                    或.append(m.欄 + QStringLiteral(" LIKE ? ESCAPE '\\'"));
                    參數.append(QStringLiteral("%") + 轉義LIKE(t0) + QStringLiteral("%"));
                    break;
                case 比對::等於:
                    if (t0.isEmpty()) break;
                    或.append(m.欄 + QStringLiteral(" = ?"));
                    參數.append(t0);
                    break;
                // Ranges go straight to w and are joined with And, not collected in 或. Each end
                // stands alone: A01 with an empty box 1 gives only the lower bound.
                case 比對::介於:
                    if (!t0.isEmpty()) w.加入(m.欄 + QStringLiteral(" >= ?"), {t0});
                    if (!t1.isEmpty()) w.加入(m.欄 + QStringLiteral(" <= ?"), {t1});
                    break;
                case 比對::數值介於:
                    // Both sides pass through val because texts compare by character: "9" sorts
                    // after "10", while 9 is less than 10.
                    if (!t0.isEmpty())
                        w.加入(QStringLiteral("val(") + m.欄 + QStringLiteral(") >= ?"),
                               {資料庫::val(t0)});
                    if (!t1.isEmpty())
                        w.加入(QStringLiteral("val(") + m.欄 + QStringLiteral(") <= ?"),
                               {資料庫::val(t1)});
                    break;
            }
        }
        // Any one of the kind's matches (all of them skipped for an empty text).
        if (或.size() == 1)
            w.加入(或.first(), 參數);
        else if (!或.isEmpty())
            w.加入(QStringLiteral("(") + 或.join(QStringLiteral(" Or ")) + QStringLiteral(")"),
                   參數);
    }
    // By default a range starts at box 1, which a range option reads as its upper end; a
    // definition with both needs other box numbers.
    for (const 查詢區間& r : d.區間) {
        const QString 起 = 方塊(文字, r.起方塊);
        const QString 迄 = 方塊(文字, r.迄方塊);
        if (!起.isEmpty()) w.加入(r.欄 + QStringLiteral(" >= ?"), {起});
        if (!迄.isEmpty()) w.加入(r.欄 + QStringLiteral(" <= ?"), {迄});
    }
}

QString 選取清單(const QVector<查詢欄>& 欄) {
    QStringList r;
    // The alias is left out when it would add nothing; 廠商代號 headed H廠商代號 becomes "廠商代號 AS H廠商代號".
    for (const 查詢欄& c : 欄)
        r.append(c.標題.isEmpty() || c.標題 == c.運算式 ? c.運算式
                                                       : c.運算式 + QStringLiteral(" AS ") + c.標題);
    return r.join(QStringLiteral(", "));
}

語法 組合查詢(const 查詢定義& d, int 選項, const QStringList& 文字,
              const std::function<void(查詢條件&)>& 額外) {
    查詢條件 w;
    加入查詢條件(d, 選項, 文字, w);
    if (額外) 額外(w);
    QString sql = QStringLiteral("SELECT ") + 選取清單(d.欄) + QStringLiteral(" FROM ") + d.來源 +
                  w.子句();
    if (!d.排序.isEmpty()) sql += QStringLiteral(" ORDER BY ") + d.排序;
    return {sql, w.參數()};
}
