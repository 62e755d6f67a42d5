#include "transfer/maintenance/發薪設定檢查.h"

namespace 維護 {

namespace {

// The pay day when the rule names none: the one a new installation starts with.
const QString 預設發薪日 = QStringLiteral("05");

bool 全是數字(const QString& t) {
    if (t.isEmpty()) return false;
    for (QChar c : t)
        if (c < u'0' || c > u'9') return false;
    return true;
}

}  // namespace

發薪設定值 檢查發薪設定(const 發薪設定值& 值, QVector<設定更正>* 更正) {
    發薪設定值 r{值.發薪方式.trimmed(), 值.發薪日期.trimmed(), 值.員工薪資表預設.trimmed()};
    auto 記 = [&](const QString& 欄, const QString& 原, const QString& 新, const QString& 因) {
        if (更正) 更正->append({欄, 原, 新, 因});
    };
    const QString 方式欄 = QStringLiteral("發薪方式"), 日期欄 = QStringLiteral("發薪日期");
    if (r.發薪方式 != QStringLiteral("1") && r.發薪方式 != QStringLiteral("2")) {
        // Readers take anything but "1" for month end; the form saves it as "2".
        記(方式欄, r.發薪方式, QStringLiteral("2"),
           QStringLiteral("發薪方式不是 1 或 2，以每月月底（2）發薪"));
        r.發薪方式 = QStringLiteral("2");
    }
    if (r.發薪方式 == QStringLiteral("1")) {
        const QString 原 = r.發薪日期;
        const int 日 = 全是數字(原) && 原.size() <= 2 ? 原.toInt() : -1;
        if (日 > 28) {
            // Past the 28th means the month's end in February: the rule that
            // always holds is month end.
            記(方式欄, r.發薪方式, QStringLiteral("2"),
               QStringLiteral("發薪日期「%1」大於 28 日，改為每月月底發薪").arg(原));
            r.發薪方式 = QStringLiteral("2");
        } else if (日 < 1) {
            記(日期欄, 原, 預設發薪日,
               QStringLiteral("發薪日期「%1」不是 01 到 28 日，改為 %2 日").arg(原, 預設發薪日));
            r.發薪日期 = 預設發薪日;
        } else {
            const QString 補 = QStringLiteral("%1").arg(日, 2, 10, QLatin1Char('0'));
            if (補 != 原) {
                記(日期欄, 原, 補, QStringLiteral("發薪日期補為兩位數「%1」").arg(補));
                r.發薪日期 = 補;
            }
        }
    }
    static const QStringList 版面 = {QString(), QStringLiteral("-1"), QStringLiteral("0"),
                                     QStringLiteral("1"), QStringLiteral("2")};
    if (!版面.contains(r.員工薪資表預設)) {
        記(QStringLiteral("員工薪資表預設"), r.員工薪資表預設, QStringLiteral("0"),
           QStringLiteral("員工薪資表預設不是清單中的版面，改為中一刀（0）"));
        r.員工薪資表預設 = QStringLiteral("0");
    }
    return r;
}

}  // namespace 維護
