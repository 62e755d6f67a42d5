// Showing numbers as Excel does: General, built-in and custom formats, dates.
#include "platform/spreadsheet/Excel數字格式.h"

#include <QDate>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <QStringList>
#include <cmath>

#include "platform/spreadsheet/Excel讀取.h"

namespace {

enum class 記 : quint8 {
    字面,
    數位,    // 0 # ?
    小數點,  // the first "." of a number
    逗號,    // resolved after parsing: grouping, scaling or literal
    指數,    // E+ E-
    一般,
    文字,  // @
    年,
    月,
    日,
    時,
    分,
    秒,
    經過時,
    經過分,
    經過秒,
    上下午,
    秒小數,
    紀年,    // e: the year of the era
    紀元,    // g: the name of the era
    中文週,  // aaa, aaaa
};

struct 記號 {
    記 種 = 記::字面;
    QString 文;  // literal text; the sign of an exponent; AM/PM's text
    int 數 = 0;  // how many letters (yyyy: 4)
    QChar 字;    // 0 # ? for a digit
};

bool 是日期記號(記 種) { return 種 >= 記::年; }

}  // namespace

struct Excel數字格式::段 {
    enum 類別 { 數字, 日期, 分數, 一般, 字面 };
    類別 類 = 字面;
    bool 空 = false;
    bool 有條件 = false;
    QString 運算;
    double 界 = 0;
    QVector<記號> 記號們;
    int 百分比 = 0, 縮放 = 0;
    bool 千分位 = false;
    int 點 = -1, 指 = -1;  // where the decimal point and the exponent stand
    int 小數位數 = 0;
    bool 民國 = false, 中文 = false, 十二時制 = false;
    int 秒小數 = 0;
    QString 分數碼;
    bool 有文字 = false;

    bool 條件成立(double v) const {
        if (運算 == QLatin1String("<")) return v < 界;
        if (運算 == QLatin1String("<=")) return v <= 界;
        if (運算 == QLatin1String(">")) return v > 界;
        if (運算 == QLatin1String(">=")) return v >= 界;
        if (運算 == QLatin1String("<>")) return v != 界;
        return v == 界;
    }
    // A section for the negatives ([<0]) shows them without their sign.
    bool 負數段() const {
        return 有條件 && 界 == 0 && (運算 == QLatin1String("<") || 運算 == QLatin1String("<="));
    }
};

namespace {

using 段 = Excel數字格式::段;

QStringList 分段(const QString& 格式) {
    QStringList 段落;
    QString 目前;
    bool 引號內 = false, 括號內 = false;
    for (int i = 0; i < 格式.size(); ++i) {
        const QChar c = 格式[i];
        if (c == QLatin1Char('"') && !括號內) 引號內 = !引號內;
        if (!引號內 && c == QLatin1Char('[')) 括號內 = true;
        if (!引號內 && c == QLatin1Char(']')) 括號內 = false;
        if ((c == QLatin1Char('\\') || c == QLatin1Char('_') || c == QLatin1Char('*')) && !引號內 &&
            i + 1 < 格式.size()) {
            目前 += c;
            目前 += 格式[++i];
            continue;
        }
        if (c == QLatin1Char(';') && !引號內 && !括號內) {
            段落 << 目前;
            目前.clear();
        } else {
            目前 += c;
        }
    }
    段落 << 目前;
    return 段落;
}

void 加字面(QVector<記號>& 記號們, const QString& 文) {
    if (!記號們.isEmpty() && 記號們.back().種 == 記::字面)
        記號們.back().文 += 文;
    else
        記號們.push_back({記::字面, 文, 0, QChar()});
}

bool 開頭是(const QString& s, int i, QLatin1String 字) {
    return QStringView(s).mid(i, 字.size()).compare(字, Qt::CaseInsensitive) == 0;
}

// A locale tag [$NT$-404]: the currency symbol before "-", the locale after it.
void 讀地區(const QString& 內容, 段* s) {
    const QString 符號 = 內容.mid(1).section(QLatin1Char('-'), 0, 0);
    if (!符號.isEmpty()) 加字面(s->記號們, 符號);
    const int 橫 = 內容.indexOf(QLatin1Char('-'));
    if (橫 < 0) return;
    const QString 地區 = 內容.mid(橫 + 1);
    bool ok = false;
    const uint 碼 = 地區.toUInt(&ok, 16);
    if ((ok && (碼 & 0xFFFF) == 0x0404) ||
        地區.compare(QLatin1String("zh-TW"), Qt::CaseInsensitive) == 0)
        s->民國 = s->中文 = true;
}

段 解析段(const QString& 文) {
    段 s;
    s.空 = 文.isEmpty();
    auto& t = s.記號們;
    for (int i = 0; i < 文.size(); ++i) {
        const QChar c = 文[i];
        const QChar 小 = c.toLower();
        if (c == QLatin1Char('"')) {
            int 止 = 文.indexOf(QLatin1Char('"'), i + 1);
            if (止 < 0) 止 = 文.size();
            加字面(t, 文.mid(i + 1, 止 - i - 1));
            i = 止;
        } else if (c == QLatin1Char('\\')) {
            if (i + 1 < 文.size()) 加字面(t, 文.mid(++i, 1));
        } else if (c == QLatin1Char('_')) {
            加字面(t, QStringLiteral(" "));  // the width of the next character
            ++i;
        } else if (c == QLatin1Char('*')) {
            ++i;  // a fill to the cell's width: nothing in a text
        } else if (c == QLatin1Char('[')) {
            int 止 = 文.indexOf(QLatin1Char(']'), i + 1);
            if (止 < 0) 止 = 文.size();
            const QString 內容 = 文.mid(i + 1, 止 - i - 1);
            static const QRegularExpression 條件(QStringLiteral(
                R"(^\s*(<=|>=|<>|<|>|=)\s*([-+]?[0-9]*\.?[0-9]+(?:[eE][-+]?[0-9]+)?)\s*$)"));
            const auto m = 條件.match(內容);
            const QString 低 = 內容.toLower();
            if (m.hasMatch()) {
                s.有條件 = true;
                s.運算 = m.captured(1);
                s.界 = m.captured(2).toDouble();
            } else if (內容.startsWith(QLatin1Char('$'))) {
                讀地區(內容, &s);
            } else if (!低.isEmpty() && (低 == QString(低.size(), 低[0])) &&
                       (低[0] == QLatin1Char('h') || 低[0] == QLatin1Char('m') ||
                        低[0] == QLatin1Char('s'))) {
                const 記 種 = 低[0] == QLatin1Char('h')   ? 記::經過時
                              : 低[0] == QLatin1Char('m') ? 記::經過分
                                                          : 記::經過秒;
                t.push_back({種, QString(), static_cast<int>(低.size()), QChar()});
            }
            // Colours, [DBNum1] and the like change nothing in the text.
            i = 止;
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#') || c == QLatin1Char('?')) {
            t.push_back({記::數位, QString(), 1, c});
        } else if (c == QLatin1Char('.') && s.點 < 0 && s.指 < 0) {
            s.點 = t.size();
            t.push_back({記::小數點, QStringLiteral("."), 1, QChar()});
        } else if (c == QLatin1Char(',')) {
            t.push_back({記::逗號, QStringLiteral(","), 1, QChar()});
        } else if (c == QLatin1Char('%')) {
            ++s.百分比;
            加字面(t, QStringLiteral("%"));
        } else if (小 == QLatin1Char('e') && i + 1 < 文.size() &&
                   (文[i + 1] == QLatin1Char('+') || 文[i + 1] == QLatin1Char('-')) && s.指 < 0) {
            s.指 = t.size();
            t.push_back({記::指數, 文.mid(i + 1, 1), 1, c});
            ++i;
        } else if (開頭是(文, i, QLatin1String("General"))) {
            t.push_back({記::一般, QString(), 1, QChar()});
            i += 6;
        } else if (c == QLatin1Char('@')) {
            t.push_back({記::文字, QString(), 1, QChar()});
            s.有文字 = true;
        } else if (開頭是(文, i, QLatin1String("AM/PM"))) {
            t.push_back({記::上下午, 文.mid(i, 5), 5, QChar()});
            i += 4;
        } else if (開頭是(文, i, QLatin1String("A/P"))) {
            t.push_back({記::上下午, 文.mid(i, 3), 3, QChar()});
            i += 2;
        } else if (文.mid(i, 5) == QStringLiteral("上午/下午")) {
            t.push_back({記::上下午, 文.mid(i, 5), 2, QChar()});
            i += 4;
        } else if (小 == QLatin1Char('y') || 小 == QLatin1Char('m') || 小 == QLatin1Char('d') ||
                   小 == QLatin1Char('h') || 小 == QLatin1Char('s') || 小 == QLatin1Char('e') ||
                   小 == QLatin1Char('g') || 小 == QLatin1Char('a')) {
            int n = 1;
            while (i + n < 文.size() && 文[i + n].toLower() == 小) ++n;
            if (小 == QLatin1Char('a') && n < 3) {
                加字面(t, 文.mid(i, n));
            } else {
                const 記 種 = 小 == QLatin1Char('y')   ? 記::年
                              : 小 == QLatin1Char('m') ? 記::月
                              : 小 == QLatin1Char('d') ? 記::日
                              : 小 == QLatin1Char('h') ? 記::時
                              : 小 == QLatin1Char('s') ? 記::秒
                              : 小 == QLatin1Char('e') ? 記::紀年
                              : 小 == QLatin1Char('g') ? 記::紀元
                                                       : 記::中文週;
                t.push_back({種, QString(), n, QChar()});
            }
            i += n - 1;
        } else {
            加字面(t, QString(c));
        }
    }

    bool 日期 = false, 有數位 = false, 有一般 = false;
    for (const 記號& k : t) {
        日期 |= 是日期記號(k.種);
        有數位 |= k.種 == 記::數位;
        有一般 |= k.種 == 記::一般;
    }
    if (日期) {
        s.類 = 段::日期;
        // "." and zeros after the seconds are their fraction; any other digit
        // or point is a literal. "m" next to hours or seconds is minutes.
        QVector<記號> 新;
        for (int i = 0; i < t.size(); ++i) {
            記號 k = t[i];
            if (k.種 == 記::小數點 || (k.種 == 記::字面 && k.文 == QLatin1String("."))) {
                int n = 0;
                while (i + 1 + n < t.size() && t[i + 1 + n].種 == 記::數位 &&
                       t[i + 1 + n].字 == QLatin1Char('0'))
                    ++n;
                if (n > 0) {
                    新.push_back({記::秒小數, QString(), qMin(n, 3), QChar()});
                    s.秒小數 = qMax(s.秒小數, qMin(n, 3));
                    i += n;
                    continue;
                }
            }
            if (k.種 == 記::數位 || k.種 == 記::小數點 || k.種 == 記::逗號 || k.種 == 記::指數) {
                加字面(新, k.種 == 記::數位   ? QString(k.字)
                           : k.種 == 記::指數 ? QString(k.字) + k.文
                                              : k.文);
                continue;
            }
            if (k.種 == 記::上下午) s.十二時制 = true;
            新.push_back(k);
        }
        for (int i = 0; i < 新.size(); ++i) {
            if (新[i].種 != 記::月 || 新[i].數 > 2) continue;
            記 前 = 記::字面, 後 = 記::字面;
            for (int j = i - 1; j >= 0 && 前 == 記::字面; --j)
                if (是日期記號(新[j].種)) 前 = 新[j].種;
            for (int j = i + 1; j < 新.size() && 後 == 記::字面; ++j)
                if (是日期記號(新[j].種) && 新[j].種 != 記::秒小數) 後 = 新[j].種;
            if (前 == 記::時 || 前 == 記::經過時 || 後 == 記::秒 || 後 == 記::經過秒)
                新[i].種 = 記::分;
        }
        t = 新;
        s.點 = s.指 = -1;
        return s;
    }

    // Commas: between digits they group thousands; after the last digit each
    // divides by a thousand; elsewhere they are literal.
    QVector<記號> 新;
    for (int i = 0; i < t.size(); ++i) {
        if (t[i].種 != 記::逗號) {
            新.push_back(t[i]);
            continue;
        }
        int j = i + 1;
        while (j < t.size() && t[j].種 == 記::逗號) ++j;
        const bool 前數位 = !新.isEmpty() && 新.back().種 == 記::數位;
        const bool 後數位 = j < t.size() && t[j].種 == 記::數位;
        if (前數位 && 後數位) {
            if (s.點 < 0 || i < s.點) s.千分位 = true;
        } else if (前數位) {
            s.縮放 += j - i;
        } else {
            for (int k = i; k < j; ++k) 加字面(新, QStringLiteral(","));
        }
        i = j - 1;
    }
    t = 新;
    s.點 = s.指 = -1;
    for (int i = 0; i < t.size(); ++i) {
        if (t[i].種 == 記::小數點) s.點 = i;
        if (t[i].種 == 記::指數) s.指 = i;
        if (t[i].種 == 記::數位 && s.點 >= 0 && s.指 < 0) ++s.小數位數;
    }
    // A fraction: digits, "/", digits or a fixed denominator.
    for (int i = 1; i < t.size() && 有數位 && s.點 < 0 && s.指 < 0; ++i) {
        if (t[i].種 != 記::字面 || !t[i].文.startsWith(QLatin1Char('/')) || t[i - 1].種 != 記::數位)
            continue;
        const bool 後 =
            (i + 1 < t.size() && t[i + 1].種 == 記::數位) ||
            (t[i].文.size() > 1 && t[i].文[1].isDigit() && t[i].文[1] != QLatin1Char('0'));
        if (!後) continue;
        s.類 = 段::分數;
        for (const 記號& k : t)
            s.分數碼 += k.種 == 記::數位
                            ? (k.字 == QLatin1Char('?') ? QStringLiteral("#") : QString(k.字))
                            : k.文;
        return s;
    }
    s.類 = 有數位 ? 段::數字 : 有一般 ? 段::一般 : 段::字面;
    return s;
}

// An infinity or "not a number" is no value an Excel cell holds: shown as
// Excel's engine shows a result that overflowed.
const QString 溢位文字 = QStringLiteral("#NUM!");

// Excel's General: up to eleven characters, then fewer decimals, then scientific.
QString 一般格式(double v) {
    if (!std::isfinite(v)) return 溢位文字;
    if (v == 0) return QStringLiteral("0");
    const double 絕對 = std::fabs(v);
    if (絕對 < 1e11 && v == std::trunc(v)) return QString::number(static_cast<qint64>(v));
    if (絕對 >= 1e11 || 絕對 < 1e-9) {
        QString s = QString::number(v, 'E', 5);  // 1.23457E+011
        const int e = s.indexOf(QLatin1Char('E'));
        QString 尾數 = s.left(e);
        if (尾數.contains(QLatin1Char('.'))) {
            while (尾數.endsWith(QLatin1Char('0'))) 尾數.chop(1);
            if (尾數.endsWith(QLatin1Char('.'))) 尾數.chop(1);
        }
        QString 指數 = s.mid(e + 2);
        while (指數.size() > 2 && 指數.startsWith(QLatin1Char('0'))) 指數.remove(0, 1);
        return 尾數 + QLatin1Char('E') + s[e + 1] + 指數;
    }
    const int 整數位 = 絕對 >= 1 ? static_cast<int>(std::floor(std::log10(絕對))) + 1 : 1;
    const int 小數位 = qMax(0, 10 - 整數位 - (v < 0 ? 1 : 0));
    QString 文字 = QString::number(v, 'f', 小數位);
    if (文字.contains(QLatin1Char('.'))) {
        while (文字.endsWith(QLatin1Char('0'))) 文字.chop(1);
        if (文字.endsWith(QLatin1Char('.'))) 文字.chop(1);
    }
    if (文字 == QLatin1String("-0")) 文字 = QStringLiteral("0");
    return 文字;
}

// The decimal digits of x (finite, not negative) times ten to the power 位移,
// rounded half up to 位 decimals, as Excel rounds the fifteen digits it keeps:
// the integer part without leading zeros ("" for none) and exactly 位 fraction
// digits. The power is applied to the digits, so a percent of a value near the
// largest double does not overflow.
void 十進位(double x, int 位, QString* 整, QString* 小, int 位移 = 0) {
    const QString e = QString::number(x, 'e', 14);  // d.dddddddddddddde+XX
    const int 指 = e.indexOf(QLatin1Char('e'));
    QByteArray 數字 = (e.left(1) + e.mid(2, 指 - 2)).toLatin1();
    int 點 = x == 0 ? 1 : e.mid(指 + 1).toInt() + 1 + 位移;  // digits before the point
    const int 留 = 點 + 位;
    if (留 < 0) {
        數字.clear();
    } else if (留 < 數字.size()) {
        const bool 進 = 數字[留] >= '5';
        數字.truncate(留);
        if (進) {
            int k = 留 - 1;
            while (k >= 0 && 數字[k] == '9') 數字[k--] = '0';
            if (k >= 0)
                ++數字[k];
            else {
                數字.prepend('1');
                ++點;
            }
        }
    }
    // Place the digits around the point.
    QString 全;
    if (點 <= 0) {
        全 = QString(-點, QLatin1Char('0')) + QString::fromLatin1(數字);
        點 = 0;
    } else {
        全 = QString::fromLatin1(數字);
    }
    if (全.size() < 點 + 位) 全 += QString(點 + 位 - 全.size(), QLatin1Char('0'));
    *整 = 全.left(點);
    int 首 = 0;
    while (首 < 整->size() && (*整)[首] == QLatin1Char('0')) ++首;
    整->remove(0, 首);
    *小 = 全.mid(點, 位);
}

// Digits into the placeholders of one part (integer or exponent), right to
// left; the leftmost placeholder takes every digit left over.
QString 填整數(const QVector<記號>& t, int 起, int 止, const QString& 位數, bool 千分位) {
    int 首位 = -1;
    for (int i = 起; i < 止; ++i)
        if (t[i].種 == 記::數位) {
            首位 = i;
            break;
        }
    QString 出;
    int 剩 = 位數.size(), 已出 = 0;
    auto 放 = [&](QChar d) {
        if (千分位 && 已出 > 0 && 已出 % 3 == 0) 出.prepend(QLatin1Char(','));
        出.prepend(d);
        ++已出;
    };
    for (int i = 止 - 1; i >= 起; --i) {
        const 記號& k = t[i];
        if (k.種 != 記::數位) {
            if (k.種 == 記::字面) 出.prepend(k.文);
            continue;
        }
        if (剩 > 0) {
            放(位數[--剩]);
            if (i == 首位)
                while (剩 > 0) 放(位數[--剩]);
        } else if (k.字 == QLatin1Char('0')) {
            放(QLatin1Char('0'));
        } else if (k.字 == QLatin1Char('?')) {
            出.prepend(QLatin1Char(' '));
        }
    }
    if (首位 < 0 && !位數.isEmpty()) 出 += 位數;  // no placeholder before the point
    return 出;
}

QString 填小數(const QVector<記號>& t, int 起, int 止, const QString& 位數) {
    // Trailing zeros under "#" go, under "?" become spaces.
    QVector<QChar> 字(位數.size());
    int j = 0;
    QVector<int> 位置;
    for (int i = 起; i < 止; ++i)
        if (t[i].種 == 記::數位) 位置 << i;
    for (int k = 0; k < 位置.size(); ++k) 字[k] = 位數[k];
    for (int k = 位置.size() - 1; k >= 0; --k) {
        if (字[k] != QLatin1Char('0')) break;
        const QChar p = t[位置[k]].字;
        if (p == QLatin1Char('0')) break;
        字[k] = p == QLatin1Char('?') ? QLatin1Char(' ') : QChar();
    }
    QString 出;
    for (int i = 起; i < 止; ++i) {
        if (t[i].種 == 記::數位) {
            if (!字[j].isNull()) 出 += 字[j];
            ++j;
        } else if (t[i].種 == 記::字面) {
            出 += t[i].文;
        }
    }
    return 出;
}

QString 數字段文字(const 段& s, double x) {
    const auto& t = s.記號們;
    // A percent and a scaling comma move the decimal point of the digits.
    const int 位移 = 2 * s.百分比 - 3 * s.縮放;
    const int 整止 = s.點 >= 0 ? s.點 : s.指 >= 0 ? s.指 : t.size();
    const int 小起 = s.點 >= 0 ? s.點 + 1 : 整止;
    const int 小止 = s.指 >= 0 ? s.指 : t.size();
    QString 整, 小;
    int 指數 = 0;
    if (s.指 >= 0) {
        int 整位 = 0;
        bool 有井 = false;
        for (int i = 0; i < 整止; ++i)
            if (t[i].種 == 記::數位) {
                ++整位;
                有井 |= t[i].字 != QLatin1Char('0');
            }
        const int 步 = 有井 && 整位 > 1 ? 整位 : 1;
        const int 整位上限 = 有井 && 整位 > 1 ? 整位 : qMax(整位, 1);
        if (x != 0) {
            const int e = static_cast<int>(std::floor(std::log10(x))) + 位移;
            指數 = 步 > 1 ? static_cast<int>(std::floor(static_cast<double>(e) / 步)) * 步
                          : e - 整位上限 + 1;
        }
        for (int 次 = 0; 次 < 2; ++次) {
            十進位(x, s.小數位數, &整, &小, 位移 - 指數);
            if (整.size() <= 整位上限) break;
            指數 += 步;
        }
    } else {
        十進位(x, s.小數位數, &整, &小, 位移);
    }
    QString 出 = 填整數(t, 0, 整止, 整, s.千分位);
    if (s.點 >= 0) 出 += QLatin1Char('.') + 填小數(t, 小起, 小止, 小);
    if (s.指 >= 0) {
        const 記號& e = t[s.指];
        出 += e.字;
        if (指數 < 0)
            出 += QLatin1Char('-');
        else if (e.文 == QLatin1String("+"))
            出 += QLatin1Char('+');
        出 += 填整數(t, s.指 + 1, t.size(), QString::number(std::abs(指數)), false);
    }
    return 出;
}

QString 補零(qint64 v, int 位) { return QString::number(v).rightJustified(位, QLatin1Char('0')); }

QString 日期段文字(const 段& s, double 序號, bool 日期1904) {
    static const char* const 月名[] = {"January",   "February", "March",    "April",
                                       "May",       "June",     "July",     "August",
                                       "September", "October",  "November", "December"};
    static const char* const 週名[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                       "Thursday", "Friday", "Saturday"};
    static const char16_t 中文數[] = u"日一二三四五六";
    // Rounded to what the format shows (a second, or its tenths...), which can
    // carry into the next day.
    const qint64 每秒 = s.秒小數 == 0 ? 1 : s.秒小數 == 1 ? 10 : s.秒小數 == 2 ? 100 : 1000;
    const qint64 每日 = 86400 * 每秒;
    const qint64 單位 = std::llround(序號 * static_cast<double>(每日));
    const qint64 日數 = 單位 / 每日;
    const qint64 秒數 = (單位 % 每日) / 每秒;
    const qint64 分秒 = 單位 % 每秒;
    const int 時 = static_cast<int>(秒數 / 3600), 分 = static_cast<int>(秒數 / 60 % 60),
              秒 = static_cast<int>(秒數 % 60);
    int 年, 月, 日, 週;
    if (日期1904) {
        const QDate d = QDate(1904, 1, 1).addDays(日數);
        年 = d.year(), 月 = d.month(), 日 = d.day(), 週 = d.dayOfWeek() % 7;
    } else {
        // Excel counts a 29 February 1900 that never was (day 60), and a day 0.
        if (日數 == 0) {
            年 = 1900, 月 = 1, 日 = 0;
        } else if (日數 == 60) {
            年 = 1900, 月 = 2, 日 = 29;
        } else {
            const QDate d = QDate(1899, 12, 日數 < 60 ? 31 : 30).addDays(日數);
            年 = d.year(), 月 = d.month(), 日 = d.day();
        }
        週 = static_cast<int>((日數 + 6) % 7);
    }
    QString 出;
    for (const 記號& k : s.記號們) {
        switch (k.種) {
            case 記::年:
                出 += k.數 <= 2 ? 補零(年 % 100, 2) : QString::number(年);
                break;
            case 記::紀年: {
                const int 紀 = s.民國 ? 年 - 1911 : 年;
                出 += k.數 >= 2 ? 補零(紀, 2) : QString::number(紀);
                break;
            }
            case 記::紀元:
                if (s.民國) 出 += QStringLiteral("民國");
                break;
            case 記::月:
                if (k.數 >= 5)
                    出 += QLatin1Char(月名[月 - 1][0]);
                else if (k.數 == 4)
                    出 += QString::fromLatin1(月名[月 - 1]);
                else if (k.數 == 3)
                    出 += QString::fromLatin1(月名[月 - 1]).left(3);
                else
                    出 += k.數 == 2 ? 補零(月, 2) : QString::number(月);
                break;
            case 記::日:
                if (k.數 >= 4)
                    出 += s.中文 ? QStringLiteral("星期") + QChar(中文數[週])
                                 : QString::fromLatin1(週名[週]);
                else if (k.數 == 3)
                    出 += s.中文 ? QStringLiteral("週") + QChar(中文數[週])
                                 : QString::fromLatin1(週名[週]).left(3);
                else
                    出 += k.數 == 2 ? 補零(日, 2) : QString::number(日);
                break;
            case 記::中文週:
                出 += (k.數 >= 4 ? QStringLiteral("星期") : QString()) + QChar(中文數[週]);
                break;
            case 記::時: {
                int h = 時;
                if (s.十二時制) h = h % 12 == 0 ? 12 : h % 12;
                出 += k.數 >= 2 ? 補零(h, 2) : QString::number(h);
                break;
            }
            case 記::分:
                出 += k.數 >= 2 ? 補零(分, 2) : QString::number(分);
                break;
            case 記::秒:
                出 += k.數 >= 2 ? 補零(秒, 2) : QString::number(秒);
                break;
            case 記::經過時:
                出 += 補零(單位 / 每秒 / 3600, k.數);
                break;
            case 記::經過分:
                出 += 補零(單位 / 每秒 / 60, k.數);
                break;
            case 記::經過秒:
                出 += 補零(單位 / 每秒, k.數);
                break;
            case 記::秒小數:
                出 += QLatin1Char('.') + 補零(分秒 * 1000 / 每秒, 3).left(k.數);
                break;
            case 記::上下午: {
                const bool 上 = 時 < 12;
                if (k.數 == 2)
                    出 += 上 ? QStringLiteral("上午") : QStringLiteral("下午");
                else if (k.數 == 3)
                    出 += 上 ? k.文[0] : k.文[2];
                else
                    出 += 上 ? QStringLiteral("AM") : QStringLiteral("PM");
                break;
            }
            case 記::字面:
                出 += k.文;
                break;
            default:
                break;
        }
    }
    return 出;
}

// A fraction format ("# ?/?", "# ??/??", "?/4"; the "?" already read as "#"):
// the whole part when the format has one, then the fraction, with the
// denominator fixed or the closest one of as many digits as the format gives.
bool 分數格式(double 數值, const QString& 段, QString* 結果) {
    static const QRegularExpression 樣式(
        QStringLiteral(R"(^([^#0/"]*?)(?:([#0,]+) +)?([#0]+)/([#0]+|[1-9][0-9]*)([^#0/"]*)$)"));
    const auto m = 樣式.match(段);
    if (!m.hasMatch()) return false;
    const double 絕對 = std::fabs(數值);
    // Past the digits a double holds whole, a fraction is no part of what
    // Excel shows: the number in General form.
    if (!(絕對 < 1e15)) return false;
    const bool 有整數 = m.capturedLength(2) > 0;
    qint64 整數 = 有整數 ? static_cast<qint64>(std::floor(絕對)) : 0;
    const double 餘 = 絕對 - 整數;
    const QString 母 = m.captured(4);
    qint64 分子 = 0, 分母 = 1;
    if (母[0] != QLatin1Char('#') && 母[0] != QLatin1Char('0')) {
        分母 = 母.toLongLong();
        if (分母 <= 0 || 分母 > 1'000'000'000) return false;  // past Excel's own limit
        分子 = std::llround(餘 * 分母);
    } else {
        const int 上限 = static_cast<int>(std::pow(10, qMin<qsizetype>(母.size(), 4))) - 1;
        double 最小誤差 = 2;
        for (int d = 1; d <= 上限; ++d) {
            const qint64 n = std::llround(餘 * d);
            const double 誤差 = std::fabs(餘 - static_cast<double>(n) / d);
            if (誤差 < 最小誤差 - 1e-12) {
                最小誤差 = 誤差;
                分子 = n;
                分母 = d;
            }
        }
    }
    if (有整數 && 分子 == 分母) {
        ++整數;
        分子 = 0;
    }
    QString 文 = m.captured(1);
    if (數值 < 0 && (整數 != 0 || 分子 != 0)) 文 += QLatin1Char('-');
    if (有整數 && (整數 != 0 || 分子 == 0)) 文 += QString::number(整數);
    if (!有整數 && 分子 == 0) 文 += QLatin1Char('0');
    if (分子 != 0) {
        if (有整數 && 整數 != 0) 文 += QLatin1Char(' ');
        文 += QStringLiteral("%1/%2").arg(分子).arg(分母);
    }
    *結果 = 文 + m.captured(5);
    return true;
}

}  // namespace

Excel數字格式::Excel數字格式(const QString& 格式碼) {
    if (格式碼.trimmed().isEmpty() ||
        格式碼.trimmed().compare(QLatin1String("General"), Qt::CaseInsensitive) == 0) {
        一般_ = true;
        return;
    }
    const QStringList 段落 = 分段(格式碼);
    for (int i = 0; i < 段落.size() && i < 4; ++i) 段們_.push_back(解析段(段落[i]));
    數字段數_ = static_cast<int>(段們_.size());
    if (數字段數_ == 4) {
        文字段_ = 3;
        數字段數_ = 3;
    } else if (段們_.back().有文字) {
        文字段_ = 數字段數_ - 1;
        --數字段數_;
    }
    if (數字段數_ == 0) 一般_ = true;  // "@": numbers show as General
    for (int i = 0; i < qMin(數字段數_, 2); ++i) 有條件_ |= 段們_[i].有條件;
}

Excel數字格式::~Excel數字格式() = default;

std::shared_ptr<const Excel數字格式> Excel數字格式::取得(const QString& 格式碼) {
    static QMutex 鎖;
    static QHash<QString, std::shared_ptr<const Excel數字格式>> 快取;
    QMutexLocker 上鎖(&鎖);
    auto it = 快取.constFind(格式碼);
    if (it != 快取.constEnd()) return *it;
    if (快取.size() >= 4096) 快取.clear();  // bounded, whatever files are read
    auto 格式 = std::make_shared<const Excel數字格式>(格式碼);
    快取.insert(格式碼, 格式);
    return 格式;
}

const Excel數字格式::段* Excel數字格式::選段(double v, bool* 取絕對值) const {
    *取絕對值 = false;
    const auto& s = 段們_;
    if (有條件_) {
        const 段* 選 = nullptr;
        if (!s[0].有條件 || s[0].條件成立(v))
            選 = &s[0];
        else if (數字段數_ >= 2 && s[1].有條件 && s[1].條件成立(v))
            選 = &s[1];
        else if (數字段數_ >= 3 && s[0].有條件 && s[1].有條件)
            選 = &s[2];
        else
            選 = 數字段數_ >= 2 ? &s[1] : &s[0];
        *取絕對值 = 選->負數段();
        return 選;
    }
    if (數字段數_ == 1) return &s[0];
    if (v < 0) {
        *取絕對值 = true;
        return &s[1];
    }
    if (v == 0 && 數字段數_ >= 3) return &s[2];
    return &s[0];
}

QString Excel數字格式::顯示(double 數值, bool 日期1904) const {
    if (一般_ || !std::isfinite(數值)) return 一般格式(數值);
    bool 絕對 = false;
    const 段* s = 選段(數值, &絕對);
    if (s->空) return QString();
    const bool 負號 = 數值 < 0 && !絕對;
    const double x = std::fabs(數值);
    switch (s->類) {
        case 段::日期: {
            // Excel's dates end with 31 December 9999; beyond it, and before its
            // first day, it shows the cell filled with "#".
            constexpr double 最後序號 = 2958466;
            const double d = 絕對 ? x : 數值;
            if (!(d >= 0 && d < (日期1904 ? 最後序號 - 1462 : 最後序號)))
                return QStringLiteral("########");
            return 日期段文字(*s, d, 日期1904);
        }
        case 段::分數: {
            QString 文;
            if (分數格式(負號 ? -x : x, s->分數碼, &文)) return 文;
            return 一般格式(數值);
        }
        case 段::一般:
        case 段::字面: {
            QString 文;
            bool 有一般 = false;
            for (const 記號& k : s->記號們) {
                if (k.種 == 記::字面) 文 += k.文;
                if (k.種 == 記::一般) {
                    文 += 一般格式(x);
                    有一般 = true;
                }
            }
            return 負號 && (有一般 || 數字段數_ == 1) ? QLatin1Char('-') + 文 : 文;
        }
        case 段::數字:
            break;
    }
    const QString 文 = 數字段文字(*s, x);
    return 負號 ? QLatin1Char('-') + 文 : 文;
}

QString Excel數字格式::顯示文字(const QString& 文字) const {
    const 段* s = 文字段_ >= 0 ? &段們_[文字段_] : nullptr;
    if (!s) return 文字;
    QString 出;
    for (const 記號& k : s->記號們) {
        if (k.種 == 記::字面) 出 += k.文;
        if (k.種 == 記::文字) 出 += 文字;
    }
    return 出;
}

bool Excel數字格式::是日期() const { return !一般_ && !段們_.isEmpty() && 段們_[0].類 == 段::日期; }

QString Excel內建格式(int 編號) {
    switch (編號) {
        case 0:
            return QStringLiteral("General");
        case 1:
            return QStringLiteral("0");
        case 2:
            return QStringLiteral("0.00");
        case 3:
            return QStringLiteral("#,##0");
        case 4:
            return QStringLiteral("#,##0.00");
        case 5:
            return QStringLiteral("\"$\"#,##0_);(\"$\"#,##0)");
        case 6:
            return QStringLiteral("\"$\"#,##0_);[Red](\"$\"#,##0)");
        case 7:
            return QStringLiteral("\"$\"#,##0.00_);(\"$\"#,##0.00)");
        case 8:
            return QStringLiteral("\"$\"#,##0.00_);[Red](\"$\"#,##0.00)");
        case 9:
            return QStringLiteral("0%");
        case 10:
            return QStringLiteral("0.00%");
        case 11:
            return QStringLiteral("0.00E+00");
        case 12:
            return QStringLiteral("# ?/?");
        case 13:
            return QStringLiteral(
                "# ?"
                "?/?"
                "?");
        case 14:
            return QStringLiteral("yyyy/m/d");  // the short date of a Taiwanese Excel
        case 15:
            return QStringLiteral("d-mmm-yy");
        case 16:
            return QStringLiteral("d-mmm");
        case 17:
            return QStringLiteral("mmm-yy");
        case 18:
            return QStringLiteral("h:mm AM/PM");
        case 19:
            return QStringLiteral("h:mm:ss AM/PM");
        case 20:
            return QStringLiteral("h:mm");
        case 21:
            return QStringLiteral("h:mm:ss");
        case 22:
            return QStringLiteral("yyyy/m/d h:mm");
        // Taiwanese built-ins.
        case 27:
        case 36:
        case 50:
        case 57:
            return QStringLiteral("[$-404]e/m/d");
        case 28:
        case 29:
        case 51:
        case 54:
        case 58:
            return QStringLiteral("[$-404]e\"年\"m\"月\"d\"日\"");
        case 30:
            return QStringLiteral("m/d/yy");
        case 31:
            return QStringLiteral("yyyy\"年\"m\"月\"d\"日\"");
        case 32:
            return QStringLiteral("hh\"時\"mm\"分\"");
        case 33:
            return QStringLiteral("hh\"時\"mm\"分\"ss\"秒\"");
        case 34:
        case 52:
        case 55:
            return QStringLiteral("上午/下午hh\"時\"mm\"分\"");
        case 35:
        case 53:
        case 56:
            return QStringLiteral("上午/下午hh\"時\"mm\"分\"ss\"秒\"");
        case 37:
            return QStringLiteral("#,##0_);(#,##0)");
        case 38:
            return QStringLiteral("#,##0_);[Red](#,##0)");
        case 39:
            return QStringLiteral("#,##0.00_);(#,##0.00)");
        case 40:
            return QStringLiteral("#,##0.00_);[Red](#,##0.00)");
        case 45:
            return QStringLiteral("mm:ss");
        case 46:
            return QStringLiteral("[h]:mm:ss");
        case 47:
            return QStringLiteral("mm:ss.0");
        case 48:
            return QStringLiteral("##0.0E+0");
        case 49:
            return QStringLiteral("@");
        default:
            return QStringLiteral("General");
    }
}

bool Excel是日期格式(const QString& 格式碼) { return Excel數字格式::取得(格式碼)->是日期(); }

QString Excel顯示文字(double 數值, const QString& 格式碼, bool 日期1904) {
    return Excel數字格式::取得(格式碼)->顯示(數值, 日期1904);
}
