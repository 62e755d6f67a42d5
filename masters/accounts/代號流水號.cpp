#include "masters/accounts/代號流水號.h"

namespace 代號流水號 {

namespace {
struct 拆解 {
    QString 前置;
    QString 尾;    // from the first digit to the end
    QString 數字;  // the digits the tail begins with
};

拆解 拆開(const QString& 代號) {
    拆解 r;
    int i = 0;
    while (i < 代號.size() && !代號.at(i).isDigit()) ++i;
    r.前置 = 代號.left(i);
    r.尾 = 代號.mid(i);
    int j = i;
    while (j < 代號.size() && 代號.at(j).isDigit()) ++j;
    r.數字 = 代號.mid(i, j - i);
    return r;
}

// Compares two digit runs by number (leading zeros aside), without limits.
int 比較數字(QString a, QString b) {
    while (a.size() > 1 && a.startsWith(QLatin1Char('0'))) a.remove(0, 1);
    while (b.size() > 1 && b.startsWith(QLatin1Char('0'))) b.remove(0, 1);
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

// The digit run plus one, as text.
QString 加一(const QString& 數字) {
    QString r = 數字;
    int i = r.size() - 1;
    while (i >= 0) {
        if (r.at(i) == QLatin1Char('9')) {
            r[i] = QLatin1Char('0');
            --i;
        } else {
            r[i] = QChar(r.at(i).unicode() + 1);
            return r;
        }
    }
    return QLatin1Char('1') + r;
}
}  // namespace

QString 下一代號(const QStringList& 代號們, const QString& 空表代號) {
    QString 最高文字;
    QString 最佳;
    拆解 最佳拆解;
    bool 有數字 = false;
    for (const QString& 原 : 代號們) {
        const QString 代號 = 原.trimmed();
        if (代號.isEmpty()) continue;
        if (代號 > 最高文字) 最高文字 = 代號;
        const 拆解 d = 拆開(代號);
        if (d.數字.isEmpty()) continue;
        // Ties by number go to the higher text, as a text order would.
        const int c = 有數字 ? 比較數字(d.數字, 最佳拆解.數字) : 1;
        if (c > 0 || (c == 0 && 代號 > 最佳)) {
            最佳 = 代號;
            最佳拆解 = d;
            有數字 = true;
        }
    }
    if (最高文字.isEmpty()) return 空表代號;
    if (!有數字) return 最高文字;
    QString 新數字 = 加一(最佳拆解.數字);
    const int 寬 = static_cast<int>(最佳拆解.尾.size());
    if (新數字.size() < 寬) 新數字 = QString(寬 - 新數字.size(), QLatin1Char('0')) + 新數字;
    return 最佳拆解.前置 + 新數字;
}

}  // namespace 代號流水號
