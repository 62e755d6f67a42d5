/*
 * Checks dates through 整理日期 and 整理年月, which rewrite their argument: the header check edits the
 * caller's own strings, while 存入日期 works on a copy.
 */
#include "slips/單據日期.h"

#include "core/通用工具.h"
#include "slips/單據作業.h"

void 檢查單據日期(const QVector<單據日期>& 表, QString* 焦點) {
    // Entries ahead of a failing one are already rewritten when it throws.
    for (const 單據日期& d : 表) {
        QString& 值 = *d.值;
        值 = 值.trimmed();
        if (值.isEmpty()) {
            if (d.空白訊息.isEmpty()) continue;
            *焦點 = d.空白焦點.isEmpty() ? d.焦點 : d.空白焦點;
            throw 單據失敗(d.空白訊息, QStringLiteral("錯誤"));
        }
        if (d.年月 ? 整理年月(值) : 整理日期(值)) continue;
        *焦點 = d.焦點;
        throw 單據失敗(d.錯誤訊息, QStringLiteral("錯誤"));
    }
}

QString 存入日期(const QString& 日期) {
    QString d = 日期;
    return 整理日期(d) ? d : QString();
}
