#include "platform/formats/十進位.h"

#include <cmath>

十進位數 十五位十進位(double 值) {
    十進位數 結果;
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

十進位數 十進位四捨五入(十進位數 數, int 小數位數) {
    小數位數 = qMax(0, 小數位數);
    QString 整數 = 數.整數;
    QString 小數 = 數.小數;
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
    while (整數.size() > 1 && 整數.startsWith(QLatin1Char('0'))) 整數.remove(0, 1);
    if (整數.isEmpty()) 整數 = QStringLiteral("0");
    // No sign on a value that rounds to zero.
    bool 全零 = true;
    for (QChar c : 整數 + 小數)
        if (c != QLatin1Char('0')) 全零 = false;
    if (全零) 數.負 = false;
    數.整數 = 整數;
    數.小數 = 小數;
    return 數;
}

十進位數 十進位四捨五入(double 值, int 小數位數) { return 十進位四捨五入(十五位十進位(值), 小數位數); }

double 四捨五入(double 值, int 小數位數) {
    if (!std::isfinite(值)) return 值;
    // Zero (either sign) and a whole number below 10^15 are their own
    // rounding at any width: their 15 digits are all there is.
    if (值 == 0) return 0.0;
    if (std::fabs(值) < 1e15 && std::trunc(值) == 值) return 值;
    const 十進位數 d = 十進位四捨五入(值, 小數位數);
    QString t = d.整數;
    if (!d.小數.isEmpty()) t += QLatin1Char('.') + d.小數;
    const double v = t.toDouble();
    return d.負 ? -v : v;
}

QString 加千分位(const QString& 整數) {
    QString 結果;
    const int n = 整數.size();
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) 結果 += QLatin1Char(',');
        結果 += 整數[i];
    }
    return 結果;
}
