// The usage walk of a period's ranges: every number of each range with its
// invoice or blank, the summary of each range by tax kind, and the report's
// work table.
#include <QHash>
#include <algorithm>

#include "invoices/發票資料.h"
#include "invoices/發票資料內部.h"
#include "platform/database/資料庫.h"

namespace 發票資料 {

using namespace 內部;

// Fills the session's work table and the returned rows in the same pass, exactly 每本張數 rows a
// range, which lets the report find a row's range by division.
用量結果 建立用量(const 發票環境& 環境, const QString& 期別值, const QString& 起始號碼) {
    用量結果 r;
    const QString 期 = 期別值.trimmed();
    資料庫連線 cn(環境.連線字串);
    交易 t(cn);
    // Only this session's rows are replaced, so the rows of other sessions stay.
    cn.執行(QStringLiteral("DELETE FROM 發票明細表 WHERE 工作階段 = ?"), {環境.工作階段});
    cn.執行(QStringLiteral("INSERT INTO 發票明細表 (工作階段, 年, 月份) VALUES (?, ?, ?)"),
            {環境.工作階段, 期.left(3), 期.mid(3, 2) + QLatin1Char('-') + 期.mid(5, 2)});
    cn.執行(QStringLiteral("DELETE FROM 發票列印作業報表 WHERE 工作階段 = ?"), {環境.工作階段});
    QString sql = QStringLiteral("SELECT 發票號碼 FROM 發票月份資料 WHERE 發票月份 = ?");
    QVariantList p{期};
    if (!起始號碼.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND 發票號碼 = ?");
        p << 起始號碼.trimmed();
    }
    sql += QStringLiteral(" ORDER BY 發票號碼");
    auto 範圍 = cn.查詢(sql, p);
    if (範圍.空的()) {
        r.狀態 = 1;
        // Committed although no range was found: the session's old rows stay deleted and the new
        // period row is kept.
        t.認可();
        return r;
    }
    int 列序 = 0;
    for (; !範圍.eof(); 範圍.MoveNext()) {
        本別計數 c;
        c.起始號碼 = 範圍.文字(0).trimmed();
        QStringList 號碼;
        // An empty successor ends the numbers early; the padding below still brings the list to
        // its full length, so the ranges after it keep their place.
        for (QString n = c.起始號碼; 號碼.size() < 每本張數; n = 下一號碼(n)) {
            號碼 << n;
            if (n.isEmpty()) break;
        }
        while (號碼.size() < 每本張數) 號碼 << QString();
        // The range's invoices in one read.
        QHash<QString, QVector<QVariant>> 發票;
        // The upper bound is the greatest string, not the last one: the list may end in empty
        // padding, and that as a bound would match nothing.
        auto rs = cn.查詢(QStringLiteral("SELECT h.發票號碼, h.建檔日期, h.建檔時間, h.發票月份, "
                                         "h.客戶代號, h.作廢, h.課稅別, val(h.合計), val(h.稅額), "
                                         "val(h.總計), c.統一編號 FROM 發票列印作業 h LEFT JOIN "
                                         "客戶資料 c ON c.客戶代號 = h.客戶代號 WHERE h.發票號碼 >= ? "
                                         "AND h.發票號碼 <= ?"),
                          {號碼.first(), *std::max_element(號碼.begin(), 號碼.end())});
        for (; !rs.eof(); rs.MoveNext()) 發票.insert(rs.文字(0), rs.列(rs.AbsolutePosition()));
        for (const QString& n : 號碼) {
            用量列 u;
            u.發票月份 = 期;
            const auto it = 發票.constFind(n);
            QVariantList 值;
            if (it != 發票.constEnd()) {
                const auto& v = *it;
                u.發票號碼 = 文字(v[0]);
                u.建檔日期 = 文字(v[1]);
                u.統一編號 = 文字(v[10]);
                u.作廢 = 文字(v[5]);
                u.課稅別 = 文字(v[6]);
                u.合計 = v[7].toDouble();
                u.稅額 = v[8].toDouble();
                u.總計 = v[9].toDouble();
                // 列序 runs on across the ranges, so the table keeps the order of the whole walk.
                值 = {環境.工作階段, ++列序, u.發票號碼, u.建檔日期, 文字(v[2]), 文字(v[3]),
                      文字(v[4]), u.作廢, u.課稅別, u.合計, u.稅額, u.總計};
                // Tested before the tax kind, so a void invoice counts once as void and its
                // amounts stay out of the sums.
                if (u.作廢 == QStringLiteral("N")) {
                    if (u.課稅別 == QStringLiteral("應稅")) {
                        ++c.應稅張數;
                        // Each amount is rounded before it is added: 100.4 twice gives 200, not
                        // 201.
                        c.應稅發票總金額 += 整數(u.總計.toDouble());
                        c.應稅銷售額 += 整數(u.合計.toDouble());
                        c.應稅稅額 += 整數(u.稅額.toDouble());
                    } else if (u.課稅別 == QStringLiteral("零稅率")) {
                        ++c.零稅率張數;
                        c.零稅率銷售額 += 整數(u.合計.toDouble());
                    } else if (u.課稅別 == QStringLiteral("免稅")) {
                        ++c.免稅張數;
                        c.免稅銷售額 += 整數(u.合計.toDouble());
                    }
                } else if (u.作廢 == QStringLiteral("Y"))
                    ++c.作廢張數;
            } else {
                u.發票號碼 = n;
                // No invoice was found for the number. By this date the report knows the row and
                // prints it as 空白; the amounts stay unset.
                u.建檔日期 = QStringLiteral("9999999");
                ++c.空白張數;
                值 = {環境.工作階段, ++列序, n, u.建檔日期, QVariant(), 期, QVariant(), QVariant(),
                      QVariant(), QVariant(), QVariant(), QVariant()};
            }
            cn.執行(QStringLiteral("INSERT INTO 發票列印作業報表 (工作階段, 列序, 發票號碼, 建檔日期, "
                                   "建檔時間, 發票月份, 客戶代號, 作廢, 課稅別, 合計, 稅額, 總計) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    值);
            r.列.push_back(u);
        }
        r.本別.push_back(c);
    }
    // One commit covers all the ranges, so a walk that breaks off has committed no part of its
    // rows.
    t.認可();
    return r;
}

}  // namespace 發票資料
