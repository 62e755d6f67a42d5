/*
 * Converts between ROC digit text and QDate; unusable input yields an invalid date or empty text.
 */
#include "platform/formats/民國日期.h"

QDate 民國日期轉日期(const QString& 民國日期) {
    const int 年位數 = 民國日期.size() == 6 ? 2 : 民國日期.size() == 7 ? 3 : -1;
    if (年位數 < 0) return {};
    for (QChar c : 民國日期)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return {};
    // QDate rejects an impossible month or day: 1150230 comes back invalid.
    return QDate(民國日期.left(年位數).toInt() + 1911, 民國日期.mid(年位數, 2).toInt(),
                 民國日期.mid(年位數 + 2, 2).toInt());
}

QString 日期轉民國日期(const QDate& 日期) {
    if (!日期.isValid()) return {};
    // 2010-01-02 gives 99 * 10000 + 102 = 990102, padded to 0990102.
    const qint64 n = qint64(日期.year() - 1911) * 10000 + 日期.month() * 100 + 日期.day();
    return n < 0 ? QString::number(n) : QString::number(n).rightJustified(7, QLatin1Char('0'));
}

QString 民國斜線日期(const QDate& 日期) {
    if (!日期.isValid()) return {};
    return QStringLiteral("%1/%2/%3").arg(日期.year() - 1911).arg(日期.month()).arg(日期.day());
}
