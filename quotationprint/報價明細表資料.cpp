/*
 * Turns the typed criteria of the report into a parameterised query and finds a customer from a
 * typed text; 建立條件 must come before 查詢語法, which uses the bounds as they stand.
 */
#include "quotationprint/報價明細表資料.h"

#include "platform/database/資料庫.h"

namespace 報價明細表資料 {

條件 建立條件(const QString& 起日, const QString& 迄日, const QString& 起客戶,
              const QString& 迄客戶, const QString& 種類) {
    條件 c;
    c.起日 = 起日.trimmed();
    c.迄日 = 迄日.trimmed().isEmpty() ? QStringLiteral("9999999") : 迄日.trimmed();
    c.起客戶 = 起客戶.trimmed();
    c.迄客戶 = 迄客戶.trimmed().isEmpty() ? QString(10, QLatin1Char('z')) : 迄客戶.trimmed();
    // Any other 種類 selects the lines not dealt.
    c.已成交 = 種類 == 已成交;
    return c;
}

語法 查詢語法(const 條件& c) {
    // NULL equals nothing in SQL, so it needs its own test; the parentheses keep the ORs from
    // escaping the ANDs around them.
    const QString 成交 = c.已成交 ? QStringLiteral("成交 = 'Y'")
                                  : QStringLiteral("(成交 = 'N' OR 成交 = '' OR 成交 IS NULL)");
    return {QStringLiteral("SELECT * FROM 報價明細表 WHERE 報價日期 >= ? AND 報價日期 <= ? "
                           "AND 客戶代號 >= ? AND 客戶代號 <= ? AND ") +
                成交 + QStringLiteral(" ORDER BY 報價單號, 序"),
            {c.起日, c.迄日, c.起客戶, c.迄客戶}};
}

std::optional<客戶> 找客戶(資料庫連線& cn, const QString& 文字) {
    const QString t = 文字.trimmed();
    if (t.isEmpty()) return std::nullopt;
    // One text is bound twice, so a code and another customer's short name may both match; the
    // lowest code wins.
    const 資料集 rs = cn.查詢(
        QStringLiteral("SELECT 客戶代號, 客戶簡稱 FROM 客戶資料 WHERE TRIM(客戶代號) = ? "
                       "OR TRIM(客戶簡稱) = ? ORDER BY 客戶代號"),
        {t, t});
    if (rs.空的()) return std::nullopt;
    return 客戶{rs.文字(0).trimmed(), rs.文字(1).trimmed()};
}

}  // namespace 報價明細表資料
