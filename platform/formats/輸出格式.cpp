#include "platform/formats/輸出格式.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <QTime>
#include <cmath>

#include "platform/formats/十進位.h"

namespace {

// One piece of a numeric format section.
struct 格式記號 {
    enum 種類 { 數字位, 小數點, 千分位, 百分比, 文字 } 類;
    QChar 符號;    // '0' or '#' for 數字位
    QString 內容;  // for 文字
};

// Splits a format into its sections at ";" outside quotes and escapes.
QStringList 分段(const QString& 格式) {
    QStringList 段落;
    QString 目前;
    bool 引號內 = false;
    for (int i = 0; i < 格式.size(); ++i) {
        const QChar c = 格式[i];
        if (c == QLatin1Char('"')) {
            引號內 = !引號內;
            目前 += c;
        } else if (c == QLatin1Char('\\') && !引號內 && i + 1 < 格式.size()) {
            目前 += c;
            目前 += 格式[++i];
        } else if (c == QLatin1Char(';') && !引號內) {
            段落 << 目前;
            目前.clear();
        } else {
            目前 += c;
        }
    }
    段落 << 目前;
    return 段落;
}

QList<格式記號> 拆解(const QString& 段) {
    QList<格式記號> 記號;
    auto 加文字 = [&](const QString& s) {
        if (!記號.isEmpty() && 記號.back().類 == 格式記號::文字)
            記號.back().內容 += s;
        else
            記號.push_back({格式記號::文字, QChar(), s});
    };
    for (int i = 0; i < 段.size(); ++i) {
        const QChar c = 段[i];
        if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            記號.push_back({格式記號::數字位, c, {}});
        } else if (c == QLatin1Char('.')) {
            記號.push_back({格式記號::小數點, c, {}});
        } else if (c == QLatin1Char(',')) {
            記號.push_back({格式記號::千分位, c, {}});
        } else if (c == QLatin1Char('%')) {
            記號.push_back({格式記號::百分比, c, {}});
            加文字(QStringLiteral("%"));
        } else if (c == QLatin1Char('\\') && i + 1 < 段.size()) {
            加文字(QString(段[++i]));
        } else if (c == QLatin1Char('"')) {
            const int 結束 = 段.indexOf(QLatin1Char('"'), i + 1);
            const int 止 = 結束 < 0 ? 段.size() : 結束;
            加文字(段.mid(i + 1, 止 - i - 1));
            i = 止;
        } else {
            加文字(QString(c));
        }
    }
    return 記號;
}

// A format taken apart: its sections and each one's pieces.
struct 已拆格式 {
    QString 格式;
    QStringList 段落;
    QList<QList<格式記號>> 記號;
};

// A report formats thousands of values with the same few formats: the last
// ones taken apart are kept (per thread), newest first.
const 已拆格式& 拆開格式(const QString& 格式) {
    constexpr int 保留數 = 8;
    thread_local QList<已拆格式> 快取;
    for (qsizetype i = 0; i < 快取.size(); ++i) {
        if (快取[i].格式 != 格式) continue;
        if (i > 0) 快取.move(i, 0);
        return 快取.first();
    }
    已拆格式 新{格式, 分段(格式), {}};
    for (const QString& 段 : 新.段落) 新.記號.append(拆解(段));
    if (快取.size() >= 保留數) 快取.removeLast();
    快取.prepend(std::move(新));
    return 快取.first();
}

// |數值| rounded half away from zero to 位數 decimals, as integer digits (no leading
// zeros; empty for zero) and exactly 位數 fraction digits.
void 十進位捨入(double 數值, int 位數, QString* 整數, QString* 小數) {
    // A whole number below 10^15 is its own 15 digits: its rounding is itself.
    if (std::fabs(數值) < 1e15 && std::trunc(數值) == 數值) {
        const qint64 整 = static_cast<qint64>(std::fabs(數值));
        *整數 = 整 == 0 ? QString() : QString::number(整);
        *小數 = QString(qMax(0, 位數), QLatin1Char('0'));
        return;
    }
    const 十進位數 d = 十進位四捨五入(std::fabs(數值), 位數);
    *整數 = d.整數 == QLatin1String("0") ? QString() : d.整數;
    *小數 = d.小數;
}

QString 數字格式(double 數值, const QString& 格式) {
    // The amounts' format of nearly every report: the whole number grouped by
    // thousands, a minus unless it rounds to 0. What the general reading
    // below gives, without taking the format apart for every value.
    if (std::isfinite(數值) && std::fabs(數值) < 1e15 && 格式 == u"#,##0") {
        const double 整 = 四捨五入(std::fabs(數值), 0);
        if (整 == 0) return QStringLiteral("0");
        const QString 位 = 加千分位(QString::number(static_cast<qint64>(整)));
        return 數值 < 0 ? QLatin1Char('-') + 位 : 位;
    }
    // The same with decimals ("#,##0.00": the rates and the two-place
    // figures): every one of them shown, the whole number grouped.
    if (std::isfinite(數值) && 格式.startsWith(u"#,##0.") && 格式.size() > 6) {
        bool 全零位 = true;
        for (int i = 6; i < 格式.size(); ++i) 全零位 = 全零位 && 格式[i] == u'0';
        if (全零位) {
            const 十進位數 d = 十進位四捨五入(std::fabs(數值), static_cast<int>(格式.size()) - 6);
            const QString 位 = 加千分位(d.整數) + QLatin1Char('.') + d.小數;
            const bool 為零 = d.整數 == u"0" && d.小數.count(QLatin1Char('0')) == d.小數.size();
            return 數值 < 0 && !為零 ? QLatin1Char('-') + 位 : 位;
        }
    }
    const 已拆格式& 拆 = 拆開格式(格式);
    int 段號 = 0;
    bool 加負號 = false;
    if (數值 < 0) {
        if (拆.段落.size() >= 2 && !拆.段落[1].isEmpty()) {
            段號 = 1;
        } else {
            加負號 = true;
        }
        數值 = -數值;
    } else if (數值 == 0 && 拆.段落.size() >= 3 && !拆.段落[2].isEmpty()) {
        段號 = 2;
    }
    const QList<格式記號>& 記號 = 拆.記號[段號];

    int 小數點位置 = -1;
    for (int i = 0; i < 記號.size(); ++i) {
        if (記號[i].類 == 格式記號::小數點) {
            小數點位置 = i;
            break;
        }
    }
    const int 整數段尾 = 小數點位置 < 0 ? 記號.size() : 小數點位置;
    int 小數位數 = 0;
    bool 有百分比 = false;
    for (int i = 0; i < 記號.size(); ++i) {
        if (記號[i].類 == 格式記號::百分比) 有百分比 = true;
        if (i > 小數點位置 && 小數點位置 >= 0 && 記號[i].類 == 格式記號::數字位) ++小數位數;
    }
    // Thousands: a comma with a digit placeholder on its right (within the integer
    // part) groups; commas after the last integer placeholder scale by 1000.
    int 最後整數位 = -1;
    int 第一整數位 = -1;
    for (int i = 0; i < 整數段尾; ++i) {
        if (記號[i].類 == 格式記號::數字位) {
            if (第一整數位 < 0) 第一整數位 = i;
            最後整數位 = i;
        }
    }
    bool 分組 = false;
    int 縮放 = 0;
    for (int i = 0; i < 整數段尾; ++i) {
        if (記號[i].類 != 格式記號::千分位) continue;
        if (i < 最後整數位 && i > 第一整數位)
            分組 = true;
        else if (i > 最後整數位 && 最後整數位 >= 0)
            ++縮放;
    }
    const double 原值 = 數值;
    if (有百分比) 數值 *= 100.0;
    for (int i = 0; i < 縮放; ++i) 數值 /= 1000.0;
    // A percent of a value near the largest double overflows: scale first,
    // or (without scaling) put the two zeros after the value's digits, which
    // are all whole there.
    bool 補百分比零 = false;
    if (!std::isfinite(數值)) {
        數值 = 原值;
        for (int i = 0; i < 縮放; ++i) 數值 /= 1000.0;
        if (縮放 > 0)
            數值 *= 100.0;
        else
            補百分比零 = true;
    }

    QString 整數位, 小數位;
    十進位捨入(數值, 小數位數, &整數位, &小數位);
    if (補百分比零) 整數位 += QStringLiteral("00");
    const bool 為零 = 整數位.isEmpty() && 小數位.count(QLatin1Char('0')) == 小數位.size();

    // Integer part.
    QString 整數文字;
    if (第一整數位 < 0) {
        for (int i = 0; i < 整數段尾; ++i)
            if (記號[i].類 == 格式記號::文字) 整數文字 += 記號[i].內容;
        整數文字 += 整數位;
    } else if (分組) {
        int 最少位數 = 0;
        bool 見零 = false;
        for (int i = 第一整數位; i <= 最後整數位; ++i) {
            if (記號[i].類 != 格式記號::數字位) continue;
            if (記號[i].符號 == QLatin1Char('0')) 見零 = true;
            if (見零) ++最少位數;
        }
        QString 位 = 整數位.rightJustified(最少位數, QLatin1Char('0'));
        for (int i = 0; i < 第一整數位; ++i)
            if (記號[i].類 == 格式記號::文字) 整數文字 += 記號[i].內容;
        整數文字 += 加千分位(位);
        for (int i = 最後整數位 + 1; i < 整數段尾; ++i)
            if (記號[i].類 == 格式記號::文字) 整數文字 += 記號[i].內容;
    } else {
        int 剩餘 = 整數位.size();
        for (int i = 整數段尾 - 1; i >= 0; --i) {
            const 格式記號& k = 記號[i];
            if (k.類 == 格式記號::文字) {
                整數文字.prepend(k.內容);
            } else if (k.類 == 格式記號::數字位) {
                if (i == 第一整數位) {
                    if (剩餘 > 0) {
                        整數文字.prepend(整數位.left(剩餘));
                        剩餘 = 0;
                    } else if (k.符號 == QLatin1Char('0')) {
                        整數文字.prepend(QLatin1Char('0'));
                    }
                } else if (剩餘 > 0) {
                    整數文字.prepend(整數位[--剩餘]);
                } else if (k.符號 == QLatin1Char('0')) {
                    整數文字.prepend(QLatin1Char('0'));
                }
            }
        }
    }

    // Fraction part: optional ("#") trailing zeros are dropped.
    QString 小數文字;
    if (小數點位置 >= 0) {
        QList<QChar> 位符號;
        for (int i = 小數點位置 + 1; i < 記號.size(); ++i)
            if (記號[i].類 == 格式記號::數字位) 位符號 << 記號[i].符號;
        int 保留 = 小數位.size();
        while (保留 > 0 && 位符號[保留 - 1] == QLatin1Char('#') &&
               小數位[保留 - 1] == QLatin1Char('0'))
            --保留;
        小數文字 += QLatin1Char('.');
        int 第幾位 = 0;
        for (int i = 小數點位置 + 1; i < 記號.size(); ++i) {
            const 格式記號& k = 記號[i];
            if (k.類 == 格式記號::數字位) {
                if (第幾位 < 保留) 小數文字 += 小數位[第幾位];
                ++第幾位;
            } else if (k.類 == 格式記號::文字) {
                小數文字 += k.內容;
            }
        }
    }
    QString 結果 = 整數文字 + 小數文字;
    if (加負號 && !為零) 結果.prepend(QLatin1Char('-'));
    return 結果;
}

bool 有日期記號(const QString& 格式) {
    bool 引號內 = false;
    for (const QChar c : 格式) {
        if (c == QLatin1Char('"')) 引號內 = !引號內;
        if (引號內) continue;
        const QChar 小 = c.toLower();
        if (小 == QLatin1Char('y') || 小 == QLatin1Char('m') || 小 == QLatin1Char('d') ||
            小 == QLatin1Char('h') || 小 == QLatin1Char('n') || 小 == QLatin1Char('s'))
            return true;
    }
    return false;
}

QString 日期格式(const QDate& 日, const QTime& 時, const QString& 格式) {
    QString 結果;
    bool 前為時 = false;
    for (int i = 0; i < 格式.size();) {
        const QChar c = 格式[i];
        if (c == QLatin1Char('"')) {
            const int 結束 = 格式.indexOf(QLatin1Char('"'), i + 1);
            const int 止 = 結束 < 0 ? 格式.size() : 結束;
            結果 += 格式.mid(i + 1, 止 - i - 1);
            i = 止 + 1;
            continue;
        }
        if (c == QLatin1Char('\\') && i + 1 < 格式.size()) {
            結果 += 格式[i + 1];
            i += 2;
            continue;
        }
        const QChar 小 = c.toLower();
        int n = 1;
        while (i + n < 格式.size() && 格式[i + n].toLower() == 小) ++n;
        auto 兩位 = [](int v) { return QString::number(v).rightJustified(2, QLatin1Char('0')); };
        if (小 == QLatin1Char('y')) {
            結果 += n <= 2 ? 兩位(日.year() % 100) : QString::number(日.year());
        } else if (小 == QLatin1Char('m')) {
            // After an hour, or before seconds, "m" stands for minutes.
            int j = i + n;
            while (j < 格式.size() && !格式[j].isLetter()) ++j;
            const bool 後為秒 = j < 格式.size() && 格式[j].toLower() == QLatin1Char('s');
            if (前為時 || 後為秒)
                結果 += n >= 2 ? 兩位(時.minute()) : QString::number(時.minute());
            else
                結果 += n >= 2 ? 兩位(日.month()) : QString::number(日.month());
        } else if (小 == QLatin1Char('n')) {
            結果 += n >= 2 ? 兩位(時.minute()) : QString::number(時.minute());
        } else if (小 == QLatin1Char('d')) {
            結果 += n >= 2 ? 兩位(日.day()) : QString::number(日.day());
        } else if (小 == QLatin1Char('h')) {
            結果 += n >= 2 ? 兩位(時.hour()) : QString::number(時.hour());
        } else if (小 == QLatin1Char('s')) {
            結果 += n >= 2 ? 兩位(時.second()) : QString::number(時.second());
        } else {
            結果 += 格式.mid(i, n);
        }
        if (c.isLetter()) 前為時 = 小 == QLatin1Char('h');
        i += n;
    }
    return 結果;
}

}  // namespace

QString 純數字文字(double 數值) {
    if (數值 == 0) return QStringLiteral("0");
    // A whole number below 10^15 (most amounts) is its integer's digits.
    if (std::fabs(數值) < 1e15 && std::trunc(數值) == 數值)
        return QString::number(static_cast<qint64>(數值));
    QString 文字 = QString::number(數值, 'f', 10);
    if (文字.contains(QLatin1Char('.'))) {
        while (文字.endsWith(QLatin1Char('0'))) 文字.chop(1);
        if (文字.endsWith(QLatin1Char('.'))) 文字.chop(1);
    }
    if (文字 == QLatin1String("-0")) 文字 = QStringLiteral("0");
    return 文字;
}

namespace {

// A plain amount as the tables store it (a sign, at most 15 digits, a point
// between digits): the digits as a whole number over its power of ten. Both
// are exact in a double, so the one division is the correctly rounded value
// the general reading gives. False for any other text.
bool 讀平常數字(const QString& 文字, double* 數值) {
    const QChar* p = 文字.constData();
    const qsizetype n = 文字.size();
    qsizetype i = 0;
    const bool 負 = n > 0 && p[0] == u'-';
    if (n > 0 && (p[0] == u'-' || p[0] == u'+')) ++i;
    qint64 整 = 0;
    int 位數 = 0, 小數位 = -1;
    for (; i < n; ++i) {
        const char16_t c = p[i].unicode();
        if (c >= u'0' && c <= u'9') {
            if (++位數 > 15) return false;
            整 = 整 * 10 + (c - u'0');
            if (小數位 >= 0) ++小數位;
        } else if (c == u'.' && 小數位 < 0 && 位數 > 0) {
            小數位 = 0;
        } else {
            return false;
        }
    }
    if (位數 == 0 || 小數位 == 0) return false;
    static constexpr double 十的次方[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                          1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const double v =
        小數位 > 0 ? static_cast<double>(整) / 十的次方[小數位] : static_cast<double>(整);
    if (數值) *數值 = 負 ? -v : v;
    return true;
}

}  // namespace

bool 解析數字文字(const QString& 文字, double* 數值) {
    if (讀平常數字(文字, 數值)) return true;
    QString t = 文字.trimmed();
    if (t.isEmpty()) return false;
    int i = 0;
    QString 正規;
    if (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')) 正規 += t[i++];
    bool 有數字 = false;
    bool 見點 = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c.isDigit() && c.unicode() < 128) {
            正規 += c;
            有數字 = true;
        } else if (c == QLatin1Char(',') && !見點 && 有數字) {
            continue;
        } else if (c == QLatin1Char('.') && !見點) {
            見點 = true;
            正規 += c;
        } else {
            break;
        }
    }
    if (!有數字) return false;
    if (i < t.size() && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        QString 指數 = QStringLiteral("e");
        int j = i + 1;
        if (j < t.size() && (t[j] == QLatin1Char('+') || t[j] == QLatin1Char('-'))) 指數 += t[j++];
        const int 起 = j;
        while (j < t.size() && t[j].isDigit() && t[j].unicode() < 128) 指數 += t[j++];
        if (j == 起) return false;
        正規 += 指數;
        i = j;
    }
    if (i != t.size()) return false;
    bool ok = false;
    const double v = 正規.toDouble(&ok);
    if (!ok) return false;
    if (數值) *數值 = v;
    return true;
}

QString 格式化輸出(const QVariant& 值, const QString& 格式) {
    if (!值.isValid() || 值.isNull()) return QString();
    const int 型別 = 值.typeId();
    if (型別 == QMetaType::QDate || 型別 == QMetaType::QDateTime || 型別 == QMetaType::QTime) {
        const QDateTime 時刻 = 型別 == QMetaType::QDate ? QDateTime(值.toDate(), QTime(0, 0))
                               : 型別 == QMetaType::QTime
                                   ? QDateTime(QDate(1899, 12, 30), 值.toTime())
                                   : 值.toDateTime();
        if (格式.trimmed().isEmpty())
            return 型別 == QMetaType::QTime ? 時刻.time().toString(QStringLiteral("HH:mm:ss"))
                                            : 時刻.date().toString(QStringLiteral("yyyy/M/d"));
        return 日期格式(時刻.date(), 時刻.time(), 格式);
    }
    double 數值 = 0;
    bool 是數字 = false;
    QString 文字;
    switch (型別) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Long:
        case QMetaType::ULong:
            數值 = 值.toDouble();
            是數字 = true;
            break;
        case QMetaType::Bool:
            數值 = 值.toBool() ? -1 : 0;
            是數字 = true;
            break;
        default:
            文字 = 值.toString();
            if (文字.trimmed().isEmpty()) return QString();
            if (格式.isEmpty()) return 文字;
            是數字 = 解析數字文字(文字, &數值);
            break;
    }
    if (!是數字) return 文字;
    // A quotient by zero (a share of an empty total) is no number to print.
    if (!std::isfinite(數值)) return QString();
    if (格式.trimmed().isEmpty()) return 純數字文字(數值);
    if (有日期記號(格式) && !格式.contains(QLatin1Char('0')) && !格式.contains(QLatin1Char('#'))) {
        // A serial day number under a date format (day 0 = 1899-12-30).
        const QDateTime 基準(QDate(1899, 12, 30), QTime(0, 0));
        const QDateTime 時刻 = 基準.addMSecs(static_cast<qint64>(std::llround(數值 * 86400000.0)));
        return 日期格式(時刻.date(), 時刻.time(), 格式);
    }
    return 數字格式(數值, 格式);
}
