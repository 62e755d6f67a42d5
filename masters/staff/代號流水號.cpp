#include "masters/staff/代號流水號.h"

namespace 代號流水號 {

namespace {

// A digit string without leading zeros ("0" for none).
QString 數字部分(const QString& 文字) {
    int j = 0;
    while (j < 文字.size() && 文字.at(j).isDigit() && 文字.at(j).unicode() < 128) ++j;
    QString r = 文字.left(j);
    while (r.size() > 1 && r.startsWith(QLatin1Char('0'))) r.remove(0, 1);
    return r.isEmpty() ? QStringLiteral("0") : r;
}

// Compares two digit strings without leading zeros as numbers (of any length).
bool 較大(const QString& a, const QString& b) {
    return a.size() != b.size() ? a.size() > b.size() : QString::compare(a, b) > 0;
}

QString 加一(QString 數字) {
    for (int i = 數字.size() - 1; i >= 0; --i) {
        if (數字[i] != QLatin1Char('9')) {
            數字[i] = QChar(數字[i].unicode() + 1);
            return 數字;
        }
        數字[i] = QLatin1Char('0');
    }
    return QLatin1Char('1') + 數字;
}

}  // namespace

QString 下一片語代號(const QString& 類別, const QStringList& 類別代號們) {
    QString 最大 = QStringLiteral("0");
    for (const QString& c : 類別代號們) {
        const QString n = 數字部分(c.trimmed().mid(2));
        if (較大(n, 最大)) 最大 = n;
    }
    const QString 序 = 加一(最大);
    return 類別.trimmed().left(2) + QString(qMax(0, 3 - 序.size()), QLatin1Char('0')) + 序;
}

}  // namespace 代號流水號
