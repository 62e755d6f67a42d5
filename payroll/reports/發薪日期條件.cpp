/*
 * Checks typed pay dates or months and proposes this month's run, working on ROC dates as digit
 * text.
 */
#include "payroll/reports/發薪日期條件.h"

#include "core/通用工具.h"

namespace 發薪日期條件 {

bool 日期或月份有效(const QString& 文字) {
    const QString t = 文字.trimmed();
    if (t.size() == 7) return 檢查日期(t) == 0;
    return 檢查日期(t + QStringLiteral("01")) == 0;
}

QString 本月發薪日(const QString& 發薪方式, const QString& 發薪日期) {
    return 發薪方式 == QStringLiteral("1") ? 今日民國日期().left(5) + 發薪日期 : 本月最後一天();
}

QString 本月發薪所屬月份(const QString& 發薪方式) {
    // Both sources are full dates, so five characters leave the month.
    return (發薪方式 == QStringLiteral("1") ? 三十天前日期() : 本月最後一天()).left(5);
}

}  // namespace 發薪日期條件
