#include "payroll/reports/發薪日期條件.h"

#include "core/通用工具.h"

namespace 發薪日期條件 {

bool 日期或月份有效(const QString& 文字) {
    const QString t = 文字.trimmed();
    if (t.size() == 7) return 檢查日期(t) == 0;
    return 檢查日期(t + QStringLiteral("01")) == 0;
}

}  // namespace 發薪日期條件
