#include "platform/grid/數值格式.h"

#include <QRegularExpression>
#include <cmath>

namespace {
// A number as decimal digits split at the point: {whole, fraction}.
struct 十進位 {
    QString 整數;
    QString 小數;
    bool 負 = false;
};

// The magnitude as the decimal of its first 15 significant digits, as the
// spreadsheet component and the forms' runtime show a double: a product such
// as 15 x 4.1 (61.49999999999999 in binary) reads 61.5, the amount the user
// means. The fraction has no trailing zeros.
十進位 十五位十進位(double 值) {
    十進位 結果;
    結果.負 = std::signbit(值);
    // "d.dddddddddddddde+XX": the 15 digits and the power of ten of the first.
    const QString 科學 = QString::number(std::fabs(值), 'e', 14);
    const int e位置 = 科學.indexOf(QLatin1Char('e'));
    const QString 數字 = 科學.left(1) + 科學.mid(2, e位置 - 2);
    const int 點位 = 科學.mid(e位置 + 1).toInt() + 1;  // digits before the point
    if (點位 <= 0) {
        結果.整數 = QStringLiteral("0");
        結果.小數 = QString(-點位, QLatin1Char('0')) + 數字;
    } else if (點位 >= 數字.size()) {
        結果.整數 = 數字 + QString(點位 - 數字.size(), QLatin1Char('0'));
    } else {
        結果.整數 = 數字.left(點位);
        結果.小數 = 數字.mid(點位);
    }
    while (結果.小數.endsWith(QLatin1Char('0'))) 結果.小數.chop(1);
    while (結果.整數.size() > 1 && 結果.整數.startsWith(QLatin1Char('0'))) 結果.整數.remove(0, 1);
    return 結果;
}

十進位 十進位四捨五入(double 值, int 小數位數) {
    十進位 結果 = 十五位十進位(值);
    QString 整數 = 結果.整數;
    QString 小數 = 結果.小數;
    bool 進位 = 小數.size() > 小數位數 && 小數.at(小數位數) >= QLatin1Char('5');
    小數 = 小數.left(小數位數).leftJustified(小數位數, QLatin1Char('0'));
    if (進位) {
        QString 數字 = 整數 + 小數;
        int i = 數字.size() - 1;
        for (; i >= 0; --i) {
            if (數字[i] == QLatin1Char('9')) {
                數字[i] = QLatin1Char('0');
            } else {
                數字[i] = QChar(數字[i].unicode() + 1);
                break;
            }
        }
        if (i < 0) 數字.prepend(QLatin1Char('1'));
        整數 = 數字.left(數字.size() - 小數位數);
        小數 = 數字.right(小數位數);
    }
    if (整數.isEmpty()) 整數 = QStringLiteral("0");
    // No sign on a value that rounds to zero.
    bool 全零 = true;
    for (QChar c : 整數 + 小數)
        if (c != QLatin1Char('0')) 全零 = false;
    if (全零) 結果.負 = false;
    結果.整數 = 整數;
    結果.小數 = 小數;
    return 結果;
}

QString 加千分位(const QString& 整數) {
    QString 結果;
    int n = 整數.size();
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) 結果 += QLatin1Char(',');
        結果 += 整數[i];
    }
    return 結果;
}
}  // namespace

數值格式 數值格式::解析(const QString& 格式) {
    數值格式 f;
    QString t = 格式.trimmed();
    static const QRegularExpression 樣式(QStringLiteral("^[#0,]*0(\\.0+)?$"));
    if (t.isEmpty() || !樣式.match(t).hasMatch()) return f;
    f.是文字 = false;
    int 點 = t.indexOf(QLatin1Char('.'));
    f.小數位數 = 點 < 0 ? 0 : t.size() - 點 - 1;
    f.千分位 = t.left(點 < 0 ? t.size() : 點).contains(QLatin1Char(','));
    return f;
}

double 四捨五入(double 值, int 小數位數) {
    if (!std::isfinite(值)) return 值;
    十進位 d = 十進位四捨五入(值, qMax(0, 小數位數));
    QString t = d.整數;
    if (!d.小數.isEmpty()) t += QLatin1Char('.') + d.小數;
    double v = t.toDouble();
    return d.負 ? -v : v;
}

QString 數值文字(double 值) {
    if (!std::isfinite(值)) return QString();
    const 十進位 d = 十五位十進位(值);
    if (d.整數 == QLatin1String("0") && d.小數.isEmpty()) return QStringLiteral("0");
    QString t = d.整數;
    if (!d.小數.isEmpty()) t += QLatin1Char('.') + d.小數;
    return d.負 ? QLatin1Char('-') + t : t;
}

QString 格式化數值(double 值, const 數值格式& 格式) {
    if (!std::isfinite(值)) return QString();
    if (格式.是文字) return 數值文字(值);
    十進位 d = 十進位四捨五入(值, 格式.小數位數);
    QString t = 格式.千分位 ? 加千分位(d.整數) : d.整數;
    if (格式.小數位數 > 0) t += QLatin1Char('.') + d.小數;
    return d.負 ? QLatin1Char('-') + t : t;
}

QString 格式化數值(double 值, const QString& 格式) { return 格式化數值(值, 數值格式::解析(格式)); }

std::optional<double> 解析數值(const QString& 文字) {
    static const QRegularExpression 樣式(
        QStringLiteral("^[+-]?(\\d{1,3}(,\\d{3})+|\\d+)?(\\.\\d*)?$"));
    QString t = 文字.trimmed();
    if (t.isEmpty() || !樣式.match(t).hasMatch()) return std::nullopt;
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
