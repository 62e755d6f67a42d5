/*
 * Turns doubles into grid text and typed text back into doubles. A format string is parsed into a
 * 數值格式 first; one that does not parse falls back to plain text. NaN and infinity show as empty
 * text.
 */
#include "platform/grid/數值格式.h"

#include <QRegularExpression>
#include <cmath>

#include "platform/formats/十進位.h"
#include "platform/formats/半形數字.h"


數值格式 數值格式::解析(const QString& 格式) {
    數值格式 f;
    QString t = 格式.trimmed();
    // The whole part must end in "0", so "#,##0" is a number format but "#,###" is text.
    static const QRegularExpression 樣式(QStringLiteral("^[#0,]*0(\\.0+)?$"));
    if (t.isEmpty() || !樣式.match(t).hasMatch()) return f;
    f.是文字 = false;
    int 點 = t.indexOf(QLatin1Char('.'));
    // For "#,##0.00" the point is at 5 of 8 characters, giving 8 - 5 - 1 = 2 places.
    f.小數位數 = 點 < 0 ? 0 : t.size() - 點 - 1;
    f.千分位 = t.left(點 < 0 ? t.size() : 點).contains(QLatin1Char(','));
    return f;
}

QString 數值文字(double 值) {
    if (!std::isfinite(值)) return QString();
    const 十進位數 d = 十五位十進位(值);
    // Returns early so that a negative zero shows no sign.
    if (d.整數 == QLatin1String("0") && d.小數.isEmpty()) return QStringLiteral("0");
    QString t = d.整數;
    if (!d.小數.isEmpty()) t += QLatin1Char('.') + d.小數;
    return d.負 ? QLatin1Char('-') + t : t;
}

QString 格式化數值(double 值, const 數值格式& 格式) {
    if (!std::isfinite(值)) return QString();
    if (格式.是文字) return 數值文字(值);
    十進位數 d = 十進位四捨五入(值, 格式.小數位數);
    QString t = 格式.千分位 ? 加千分位(d.整數) : d.整數;
    if (格式.小數位數 > 0) t += QLatin1Char('.') + d.小數;
    return d.負 ? QLatin1Char('-') + t : t;
}

QString 格式化數值(double 值, const QString& 格式) { return 格式化數值(值, 數值格式::解析(格式)); }

std::optional<double> 解析數值(const QString& 文字) {
    // Groups after a comma need exactly three digits: "1,234" passes, "12,34" does not.
    static const QRegularExpression 樣式(
        QStringLiteral("^[+-]?(\\d{1,3}(,\\d{3})+|\\d+)?(\\.\\d*)?$"));
    QString t = 半形數字(文字).trimmed();
    if (t.isEmpty() || !樣式.match(t).hasMatch()) return std::nullopt;
    // The pattern lets a lone sign or point through, so a digit is required here.
    bool 有數字 = false;
    for (QChar c : t)
        if (c.isDigit()) 有數字 = true;
    if (!有數字) return std::nullopt;
    t.remove(QLatin1Char(','));
    bool ok = false;
    double v = t.toDouble(&ok);
    if (!ok) return std::nullopt;
    return v;
}
