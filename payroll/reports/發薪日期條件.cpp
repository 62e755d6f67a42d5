#include "payroll/reports/發薪日期條件.h"

#include "core/通用工具.h"

namespace 發薪日期條件 {

QString 本期發薪日(const QString& 方式, const QString& 日) {
    if (方式 == QLatin1String("1")) return 今日民國日期().left(5) + 日;
    return 本月最後一天();
}

bool 日期或月份有效(const QString& 文字) {
    const QString t = 文字.trimmed();
    if (t.size() == 7) return 檢查日期(t) == 0;
    return 檢查日期(t + QStringLiteral("01")) == 0;
}

}  // namespace 發薪日期條件
