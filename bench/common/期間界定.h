#pragma once
// The shortest read of a period's report rows, the baseline a report
// benchmark compares the report with: the report's statement bounded first
// by the period's slip numbers, read through the slips' date index by name.

#include <QString>
#include <stdexcept>

#include "platform/records/記錄定義.h"

// The period of a report's rows: its slips' number column, table and date
// index, and the period's ends.
struct 期間界定 {
    QString 單號欄, 單據表, 日期索引, 起, 末;
};
inline 期間界定 銷貨期間(const QString& 起, const QString& 末) {
    return {QStringLiteral("銷貨單號"), QStringLiteral("銷貨資料"), QStringLiteral("銷貨資料_日期單號"), 起, 末};
}
inline 期間界定 進貨期間(const QString& 起, const QString& 末) {
    return {QStringLiteral("進貨單號"), QStringLiteral("進貨資料"), QStringLiteral("進貨資料_日期單號"), 起, 末};
}

// The statement q over 來源 with its rows bounded first by the period's slip
// numbers, read through the date index named (INDEXED BY): the same rows by
// the plan a period's report should have. q's text holds "FROM 來源 WHERE ".
inline 語法 期間界定語法(const 語法& q, const QString& 來源, const 期間界定& b) {
    const QString 前 = QStringLiteral("FROM ") + 來源 + QStringLiteral(" WHERE ");
    const int i = q.sql.indexOf(前);
    if (i < 0) throw std::runtime_error("the statement has no condition on its source");
    const int 位 = i + 前.size();
    語法 r = q;
    r.sql.insert(位, QStringLiteral("%1 IN (SELECT %1 FROM %2 INDEXED BY %3 WHERE 異動日期 >= ? AND "
                                   "異動日期 <= ?) AND ")
                        .arg(b.單號欄, b.單據表, b.日期索引));
    const int k = q.sql.left(位).count(QLatin1Char('?'));
    r.參數.insert(k, b.末);
    r.參數.insert(k, b.起);
    return r;
}

// The same over a report statement (報表陳述, or 彙總陳述 over its 明細).
template <typename 陳述>
語法 期間界定語法(const 陳述& s, const 期間界定& b) {
    if constexpr (requires { s.明細.來源; })
        return 期間界定語法(s.查詢語法(), s.明細.來源, b);
    else
        return 期間界定語法(s.查詢語法(), s.來源, b);
}

