/*
 * Turns a print selection into an SQL condition and fills a work table with the chosen slips'
 * lines, padded to whole pages. 條件 appends its values to the caller's list in the order of its
 * placeholders, and both go unchanged to 填入列印明細. That function reads the headers, copies each
 * slip's lines, then asks 補足列數 how many blank rows must follow.
 */
#include "platform/records/列印明細.h"

#include "platform/database/資料庫.h"

namespace 列印明細 {

QString 條件(const 選擇& s, const QString& 欄, QVariantList* 參數) {
    switch (s.種類) {
        case 範圍::單筆:
            *參數 << s.單號;
            return 欄 + QStringLiteral(" = ?");
        case 範圍::全部:
            return {};
        case 範圍::範圍:
            *參數 << s.起.trimmed() << s.迄.trimmed();
            // The ends are not swapped: a 起 that sorts after 迄 selects no slip.
            return 欄 + QStringLiteral(" BETWEEN ? AND ?");
    }
    return {};
}

QStringList 標準明細欄() {
    return {QStringLiteral("產品代號"), QStringLiteral("產品名稱"), QStringLiteral("數量"),
            QStringLiteral("單位"),     QStringLiteral("單價"),     QStringLiteral("小計"),
            QStringLiteral("備註")};
}

int 補足列數(int 列數, int n) {
    if (n < 1) n = 1;
    if (列數 == 0) return n;
    // With n = 8, 10 lines give (1 + 1) * 8 - 10 = 6 blank rows; 16 lines give 0.
    return 列數 % n == 0 ? 0 : (列數 / n + 1) * n - 列數;
}

int 填入列印明細(資料庫連線& cn, const 定義& d, const QString& 工作階段, const QString& 條件,
                 const QVariantList& 參數, int n) {
    交易 t(cn);
    cn.執行(QStringLiteral("DELETE FROM %1 WHERE 工作階段 = ?").arg(d.暫存表), {工作階段});
    const 資料集 表頭 =
        cn.查詢(QStringLiteral("SELECT %1 FROM %2").arg(d.單號欄, d.表頭表) +
                    (條件.isEmpty() ? QString() : QStringLiteral(" WHERE ") + 條件) +
                    QStringLiteral(" ORDER BY %1").arg(d.單號欄),
                參數);
    QStringList 問號;
    // The three extra placeholders are the slip number, 序 and 工作階段 around the line columns, the
    // order in which 值 is filled below.
    for (int k = 0; k < d.明細欄.size() + 3; ++k) 問號 << QStringLiteral("?");
    const QString 寫入 = QStringLiteral("INSERT INTO %1 (%2, 序, %3, 工作階段) VALUES (%4)")
                             .arg(d.暫存表, d.單號欄, d.明細欄.join(QStringLiteral(", ")),
                                  問號.join(QStringLiteral(", ")));
    const QString 讀明細 = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY 序")
                               .arg(d.明細欄.join(QStringLiteral(", ")), d.明細表, d.單號欄);
    const QString 補白 = QStringLiteral("INSERT INTO %1 (%2, 序, 工作階段) VALUES (?, ?, ?)")
                             .arg(d.暫存表, d.單號欄);
    int 總列數 = 0;
    for (const auto& h : 表頭.全部列()) {
        const QString 單號 = h.value(0).toString();
        const 資料集 明細 = cn.查詢(讀明細, {單號});
        int i = 0;
        for (const auto& 列 : 明細.全部列()) {
            QVariantList 值{單號, ++i};
            for (int k = 0; k < d.明細欄.size(); ++k)
                值 << (列.value(k).isNull() ? QString() : 列.value(k).toString());
            值 << 工作階段;
            cn.執行(寫入, 值);
        }
        const int 補足 = 補足列數(i, n);
        // i runs on from the last line, so 序 has no gap and i ends as the slip's full row count.
        for (int k = 0; k < 補足; ++k) cn.執行(補白, {單號, ++i, 工作階段});
        總列數 += i;
    }
    t.認可();
    return 總列數;
}

}  // namespace 列印明細
