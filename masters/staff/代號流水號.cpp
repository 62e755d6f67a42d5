#include "masters/staff/代號流水號.h"

namespace 代號流水號 {

namespace {

struct 拆解 {
    QString 前置;
    QString 尾;       // from the first digit to the end
    QString 數字;     // the leading digits of the tail, leading zeros dropped
    bool 有數字 = false;
};

拆解 拆開(const QString& 代號) {
    拆解 r;
    int i = 0;
    while (i < 代號.size() && !代號.at(i).isDigit()) ++i;
    r.前置 = 代號.left(i);
    if (i == 代號.size()) return r;
    r.有數字 = true;
    r.尾 = 代號.mid(i);
    int j = i;
    while (j < 代號.size() && 代號.at(j).isDigit()) ++j;
    r.數字 = 代號.mid(i, j - i);
    while (r.數字.size() > 1 && r.數字.startsWith(QLatin1Char('0'))) r.數字.remove(0, 1);
    return r;
}

// Compares two digit strings without leading zeros as numbers.
int 比較數字(const QString& a, const QString& b) {
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return QString::compare(a, b);
}

// A digit string plus one, as digits (of any length).
QString 加一(QString 數字) {
    int i = 數字.size() - 1;
    while (i >= 0) {
        if (數字[i] == QLatin1Char('9')) {
            數字[i] = QLatin1Char('0');
            --i;
        } else {
            數字[i] = QChar(數字[i].unicode() + 1);
            return 數字;
        }
    }
    return QLatin1Char('1') + 數字;
}

QString 補零(const QString& 數字, int 寬度) {
    return 數字.size() >= 寬度 ? 數字 : QString(寬度 - 數字.size(), QLatin1Char('0')) + 數字;
}

}  // namespace

QString 後一代號(const QString& 代號) {
    const 拆解 p = 拆開(代號);
    if (!p.有數字) return 代號;
    return p.前置 + 補零(加一(p.數字), p.尾.size());
}

QString 下一代號(const QStringList& 代號們, const QString& 空表代號) {
    QString 最高;
    拆解 最高拆解;
    bool 有 = false;
    for (const QString& 原 : 代號們) {
        const QString c = 原.trimmed();
        if (c.isEmpty()) continue;
        const 拆解 p = 拆開(c);
        bool 較高 = !有;
        if (有) {
            if (p.有數字 != 最高拆解.有數字)
                較高 = p.有數字;
            else {
                const int n = p.有數字 ? 比較數字(p.數字, 最高拆解.數字) : 0;
                較高 = n > 0 || (n == 0 && QString::compare(c, 最高) > 0);
            }
        }
        if (較高) {
            最高 = c;
            最高拆解 = p;
            有 = true;
        }
    }
    return 有 ? 後一代號(最高) : 空表代號;
}

QString 下一片語代號(const QString& 類別, const QStringList& 類別代號們) {
    QString 最大 = QStringLiteral("0");
    for (const QString& 原 : 類別代號們) {
        const QString 序 = 原.trimmed().mid(2);
        int j = 0;
        while (j < 序.size() && 序.at(j).isDigit()) ++j;
        QString 數字 = 序.left(j);
        while (數字.size() > 1 && 數字.startsWith(QLatin1Char('0'))) 數字.remove(0, 1);
        if (!數字.isEmpty() && 比較數字(數字, 最大) > 0) 最大 = 數字;
    }
    return 類別.trimmed().left(2) + 補零(加一(最大), 3);
}

}  // namespace 代號流水號
