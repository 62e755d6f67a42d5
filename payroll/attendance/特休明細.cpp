/*
 * Builds the annual-leave query as SQL text with its bound values, without running it, and checks
 * the year box that feeds it.
 */
#include "payroll/attendance/特休明細.h"

#include "core/通用工具.h"

namespace 特休明細 {

語法 查詢(const QString& 年度, const QString& 起, const QString& 末, const QString& 模式) {
    QString sql = QStringLiteral(
        "SELECT e.員工代號 AS 員工代號, e.員工姓名 AS 員工姓名, e.到職日期 AS 到職日期, t.年度 AS 年度, "
        "t.特休天數 AS 特休天數, t.已休天數 AS 已休天數, t.剩餘天數 AS 剩餘天數 "
        "FROM 員工資料 e INNER JOIN 員工特休 t ON t.員工代號 = e.員工代號 "
        "WHERE t.年度 = ? AND e.員工代號 >= ? AND e.員工代號 <= ? "
        "AND (e.離職日期 IS NULL OR trim(e.離職日期) = '') AND val(t.特休天數) <> 0");
    // Each mode only narrows the base condition; the bound values stay the same three.
    if (模式 == QStringLiteral("1")) sql += QStringLiteral(" AND val(t.已休天數) > 0");
    if (模式 == QStringLiteral("2")) sql += QStringLiteral(" AND val(t.剩餘天數) > 0");
    sql += QStringLiteral(" ORDER BY e.員工代號");
    // Codes compare as text, so an empty end would shut out all codes, while an empty start admits
    // them.
    const QString 末端 = 末.trimmed().isEmpty() ? QStringLiteral("zzzzzzzzzz") : 末.trimmed();
    return {sql, {年度.trimmed(), 起.trimmed(), 末端}};
}

std::optional<QString> 年度(const QString& 文字) {
    QString t = 文字.trimmed();
    if (t.size() == 2) t = QStringLiteral("0") + t;
    // January 1 is appended so that the date check judges the year alone: "99" becomes "099",
    // checked as "0990101".
    if (t.size() != 3 || 檢查日期(t + QStringLiteral("0101")) != 0) return std::nullopt;
    return t;
}

}  // namespace 特休明細
