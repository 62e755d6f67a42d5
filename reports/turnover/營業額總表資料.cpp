/*
 * Prepares the data of the yearly turnover report. The conditions travel through the session's
 * print parameters; 營業額總表建立語法 turns them into one INSERT … SELECT, and 建立營業額總表資料 runs it after
 * clearing the session's old rows. The build has to come before 營業額總表有資料 and the query, which look
 * at the stored rows alone.
 */
#include "reports/turnover/營業額總表資料.h"

#include <QDate>

#include "core/工作階段.h"
#include "platform/database/資料庫.h"
#include "platform/records/代號名稱查找.h"
#include "reports/common/報表陳述.h"

// Years are compared as text later, so the width matters: "99" would sort after "100", "099" sorts
// before it.
QString 年度文字(const QString& 輸入) {
    const QString t = 輸入.trimmed();
    if (t.isEmpty() || t.size() >= 3) return t;
    return QString(3 - t.size(), u'0') + t;
}

QString 預設起年度(const QDate& 今天) {
    // Counted in days, so a leap day shows: 2024-06-30 leads to 2020-07-01 and "109", 2024-12-31
    // to 2021-01-01 and "110".
    const QDate d = 今天.addDays(-1460);
    return 年度文字(QString::number(d.year() - 1911));
}

void 寫入營業額總表(const 營業額總表條件& c, 工作階段& s) {
    s.g列印選項 = c.依請款年月 ? 1 : 2;
    寫入列印參數(s, {{5, c.起年度.trimmed()},
                     {6, c.末年度.trimmed()},
                     {1, c.客戶代號.trimmed()},
                     {2, c.客戶簡稱.trimmed()}});
}

營業額總表條件 讀取營業額總表(const 工作階段& s) {
    營業額總表條件 c;
    c.依請款年月 = s.g列印選項 == 1;
    c.起年度 = s.g列印參數5;
    c.末年度 = s.g列印參數6;
    c.客戶代號 = s.g列印參數1;
    c.客戶簡稱 = s.g列印參數2;
    return c;
}

語法 營業額總表建立語法(const 營業額總表條件& c, const QString& 階段) {
    // The month key: 請款年月 (yyyMM) or the first five characters of
    // 異動日期. The key column itself is bounded too, so the slips are
    // reached through its index.
    const QString 鍵 = c.依請款年月 ? QStringLiteral("請款年月") : QStringLiteral("異動日期");
    const QString 起 = c.起年度.trimmed(), 末 = c.末年度.trimmed();
    QString 月和;
    for (int m = 1; m <= 12; ++m) {
        const QString 月 = QStringLiteral("%1").arg(m, 2, 10, QChar(u'0'));
        // Positions 4 and 5 of the key are the month: "0990512" adds to the fifth sum and 0 to the
        // others.
        月和 += QStringLiteral(", sum(CASE WHEN substr(%1, 4, 2) = '%2' THEN 合計 ELSE 0 END)")
                    .arg(鍵, 月);
    }
    for (int m = 1; m <= 12; ++m) {
        const QString 月 = QStringLiteral("%1").arg(m, 2, 10, QChar(u'0'));
        月和 += QStringLiteral(", sum(CASE WHEN substr(%1, 4, 2) = '%2' THEN 利潤 ELSE 0 END)")
                    .arg(鍵, 月);
    }
    // The INSERT matches by position: the P columns stand first, as the 合計 sums do.
    QString 欄 = QStringLiteral("工作階段, 年度");
    for (const QChar k : {u'P', u'Q'})
        for (int m = 1; m <= 12; ++m) 欄 += QStringLiteral(", %1%2").arg(k).arg(m, 2, 10, QChar(u'0'));
    QString sql = QStringLiteral("INSERT INTO 營業額總表_暫存 (%1) SELECT ?, substr(%2, 1, 3)%3 "
                                 "FROM 請款明細1 WHERE %2 >= ? AND %2 <= ? "
                                 "AND substr(%2, 1, 3) BETWEEN ? AND ?")
                      .arg(欄, 鍵, 月和);
    // "~" sorts after the digits, so "09912" stays under "099~"; a bare "099" would cut off the
    // last year. The values follow the order of the question marks.
    QVariantList 參數{階段, 起, 末 + QStringLiteral("~"), 起, 末};
    if (!c.客戶代號.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND 客戶代號 = ?");
        參數 << c.客戶代號.trimmed();
    }
    // With the grouping, a range without slips inserts no row; bare sums would give one of nulls.
    sql += QStringLiteral(" GROUP BY substr(%1, 1, 3)").arg(鍵);
    return {sql, 參數};
}

void 建立營業額總表資料(資料庫連線& cn, const 營業額總表條件& c, const QString& 階段) {
    const 語法 q = 營業額總表建立語法(c, 階段);
    交易 t(cn);
    cn.執行(QStringLiteral("DELETE FROM 營業額總表_暫存 WHERE 工作階段 = ?"), {階段});
    cn.執行(q.sql, q.參數);
    t.認可();
}

QString 營業額總表查詢() {
    QString 欄 = QStringLiteral("年度");
    for (const QChar k : {u'P', u'Q'})
        for (int m = 1; m <= 12; ++m) 欄 += QStringLiteral(", %1%2").arg(k).arg(m, 2, 10, QChar(u'0'));
    return QStringLiteral("SELECT %1 FROM 營業額總表_暫存 WHERE 工作階段 = ? ORDER BY 年度").arg(欄);
}

QStringList 依客戶代號取得客戶資料(資料庫連線& cn, const QString& 鍵) {
    資料集 rs = 代號名稱查找{QStringLiteral("客戶代號"), QStringLiteral("客戶簡稱")}.查一筆(
        cn, QStringLiteral("SELECT 客戶代號, 客戶簡稱 FROM 客戶資料"), 鍵);
    if (rs.eof()) return {};
    return {rs.文字(QStringLiteral("客戶代號")).trimmed(), rs.文字(QStringLiteral("客戶簡稱")).trimmed()};
}

bool 營業額總表有資料(資料庫連線& cn, const QString& 階段) {
    return cn.單值(QStringLiteral("SELECT EXISTS(SELECT 1 FROM 營業額總表_暫存 WHERE 工作階段 = ?)"),
                   {階段})
        .toBool();
}
