// Showing numbers as Excel does: General, built-in and custom formats, dates.
#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>
#include <cmath>

#include "platform/reporting/輸出格式.h"
#include "platform/spreadsheet/Excel讀取.h"

namespace {

QStringList 分段(const QString& 格式) {
    QStringList 段落;
    QString 目前;
    bool 引號內 = false, 括號內 = false;
    for (int i = 0; i < 格式.size(); ++i) {
        const QChar c = 格式[i];
        if (c == QLatin1Char('"') && !括號內) 引號內 = !引號內;
        if (!引號內 && c == QLatin1Char('[')) 括號內 = true;
        if (!引號內 && c == QLatin1Char(']')) 括號內 = false;
        if (c == QLatin1Char('\\') && !引號內 && i + 1 < 格式.size()) {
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

// Excel's General: up to eleven characters, then fewer decimals, then scientific.
QString 一般格式(double v) {
    if (v == 0) return QStringLiteral("0");
    const double 絕對 = std::fabs(v);
    if (絕對 >= 1e11 || 絕對 < 1e-9) {
        QString s = QString::number(v, 'E', 5);  // 1.23457E+011
        static const QRegularExpression 尾零(QStringLiteral("\\.?0+E"));
        s.replace(尾零, QStringLiteral("E"));
        static const QRegularExpression 指數(QStringLiteral("E([+-])0*(\\d\\d)"));
        s.replace(指數, QStringLiteral("E\\1\\2"));
        return s;
    }
    const int 整數位 = 絕對 >= 1 ? static_cast<int>(std::floor(std::log10(絕對))) + 1 : 1;
    const int 小數位 = qMax(0, 10 - 整數位 - (v < 0 ? 1 : 0));
    return 純數字文字(QString::number(v, 'f', 小數位).toDouble());
}

// Removes what only Excel understands: colours, conditions, padding and fill
// characters; a currency tag [$NT$-404] keeps its symbol; "?" acts as "#".
QString 清理數字段(QString 段, bool* 民國年) {
    QString 結果;
    for (int i = 0; i < 段.size(); ++i) {
        const QChar c = 段[i];
        if (c == QLatin1Char('"')) {
            const int 止 = 段.indexOf(QLatin1Char('"'), i + 1);
            const int 尾 = 止 < 0 ? 段.size() - 1 : 止;
            結果 += 段.mid(i, 尾 - i + 1);
            i = 尾;
        } else if (c == QLatin1Char('\\') && i + 1 < 段.size()) {
            結果 += 段.mid(i, 2);
            ++i;
        } else if (c == QLatin1Char('[')) {
            const int 止 = 段.indexOf(QLatin1Char(']'), i + 1);
            const QString 內容 = 段.mid(i + 1, (止 < 0 ? 段.size() : 止) - i - 1);
            if (內容.startsWith(QLatin1Char('$'))) {
                const QString 符號 = 內容.mid(1).section(QLatin1Char('-'), 0, 0);
                if (!符號.isEmpty()) 結果 += QLatin1Char('"') + 符號 + QLatin1Char('"');
                if (內容.contains(QStringLiteral("-404")) && 民國年) *民國年 = true;
            } else if (內容.compare(QStringLiteral("h"), Qt::CaseInsensitive) == 0 ||
                       內容.compare(QStringLiteral("hh"), Qt::CaseInsensitive) == 0 ||
                       內容.compare(QStringLiteral("m"), Qt::CaseInsensitive) == 0 ||
                       內容.compare(QStringLiteral("mm"), Qt::CaseInsensitive) == 0 ||
                       內容.compare(QStringLiteral("s"), Qt::CaseInsensitive) == 0 ||
                       內容.compare(QStringLiteral("ss"), Qt::CaseInsensitive) == 0) {
                結果 += 段.mid(i, (止 < 0 ? 段.size() : 止) - i + 1);  // elapsed time, kept
            }
            i = 止 < 0 ? 段.size() : 止;
        } else if (c == QLatin1Char('_')) {
            結果 += QLatin1Char(' ');
            ++i;
        } else if (c == QLatin1Char('*')) {
            ++i;
        } else if (c == QLatin1Char('?')) {
            結果 += QLatin1Char('#');
        } else {
            結果 += c;
        }
    }
    return 結果;
}

bool 段有日期記號(const QString& 段) {
    bool 引號內 = false;
    for (int i = 0; i < 段.size(); ++i) {
        const QChar c = 段[i];
        if (c == QLatin1Char('"')) 引號內 = !引號內;
        if (引號內) continue;
        if (c == QLatin1Char('\\')) {
            ++i;
            continue;
        }
        if (段.mid(i, 7).compare(QStringLiteral("General"), Qt::CaseInsensitive) == 0) {
            i += 6;
            continue;
        }
        const QChar 小 = c.toLower();
        // "E+" and "E-" are the exponent of a scientific format, not the era year.
        if (小 == QLatin1Char('e') && i + 1 < 段.size() &&
            (段[i + 1] == QLatin1Char('+') || 段[i + 1] == QLatin1Char('-')))
            continue;
        if (小 == QLatin1Char('y') || 小 == QLatin1Char('d') || 小 == QLatin1Char('h') ||
            小 == QLatin1Char('s') || 小 == QLatin1Char('m') || 小 == QLatin1Char('e') ||
            小 == QLatin1Char('g'))
            return true;
    }
    return false;
}

QDateTime 序號轉時間(double 序號, bool 日期1904) {
    qint64 毫秒 = static_cast<qint64>(std::llround(序號 * 86400000.0));
    QDateTime 基準;
    if (日期1904) {
        基準 = QDateTime(QDate(1904, 1, 1), QTime(0, 0));
    } else {
        // Excel counts a 29 February 1900 that never was: day 60.
        基準 = QDateTime(QDate(1899, 12, 31), QTime(0, 0));
        if (序號 >= 61) 毫秒 -= 86400000;
    }
    return 基準.addMSecs(毫秒);
}

QString 日期時間格式(double 序號, const QString& 段, bool 日期1904, bool 民國年) {
    const QDateTime 時刻 = 序號轉時間(序號, 日期1904);
    const QDate 日 = 時刻.date();
    const QTime 時 = 時刻.time();
    static const char* 月名[] = {"January",   "February", "March",    "April",
                                 "May",       "June",     "July",     "August",
                                 "September", "October",  "November", "December"};
    static const char* 週名[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                 "Friday", "Saturday", "Sunday"};
    const bool 十二時制 = 段.contains(QStringLiteral("AM/PM"), Qt::CaseInsensitive) ||
                          段.contains(QStringLiteral("上午/下午"));
    QString 結果;
    bool 前為時 = false;
    for (int i = 0; i < 段.size();) {
        const QChar c = 段[i];
        if (c == QLatin1Char('"')) {
            const int 止 = 段.indexOf(QLatin1Char('"'), i + 1);
            const int 尾 = 止 < 0 ? 段.size() : 止;
            結果 += 段.mid(i + 1, 尾 - i - 1);
            i = 尾 + 1;
            continue;
        }
        if (c == QLatin1Char('\\') && i + 1 < 段.size()) {
            結果 += 段[i + 1];
            i += 2;
            continue;
        }
        if (段.mid(i, 5).compare(QStringLiteral("AM/PM"), Qt::CaseInsensitive) == 0) {
            結果 += 時.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
            i += 5;
            continue;
        }
        if (段.mid(i, 5) == QStringLiteral("上午/下午")) {
            結果 += 時.hour() < 12 ? QStringLiteral("上午") : QStringLiteral("下午");
            i += 5;
            continue;
        }
        if (c == QLatin1Char('[')) {  // elapsed hours, minutes or seconds
            const int 止 = 段.indexOf(QLatin1Char(']'), i);
            const QString 內容 = 段.mid(i + 1, 止 - i - 1).toLower();
            const double 總秒 = std::floor(序號 * 86400.0 + 0.5);
            if (內容.startsWith(QLatin1Char('h')))
                結果 += QString::number(static_cast<qint64>(總秒 / 3600));
            if (內容.startsWith(QLatin1Char('m')))
                結果 += QString::number(static_cast<qint64>(總秒 / 60));
            if (內容.startsWith(QLatin1Char('s')))
                結果 += QString::number(static_cast<qint64>(總秒));
            前為時 = 內容.startsWith(QLatin1Char('h'));
            i = 止 < 0 ? 段.size() : 止 + 1;
            continue;
        }
        const QChar 小 = c.toLower();
        int n = 1;
        while (i + n < 段.size() && 段[i + n].toLower() == 小) ++n;
        auto 補 = [](int v, int 位) {
            return QString::number(v).rightJustified(位, QLatin1Char('0'));
        };
        if (小 == QLatin1Char('y')) {
            結果 += n <= 2 ? 補(日.year() % 100, 2) : QString::number(日.year());
        } else if (小 == QLatin1Char('e')) {
            結果 += QString::number(民國年 ? 日.year() - 1911 : 日.year());
        } else if (小 == QLatin1Char('g')) {
            if (民國年) 結果 += QStringLiteral("民國");
        } else if (小 == QLatin1Char('m')) {
            int j = i + n;
            while (j < 段.size() && !段[j].isLetter()) ++j;
            const bool 後為秒 = j < 段.size() && 段[j].toLower() == QLatin1Char('s');
            if ((前為時 || 後為秒) && n <= 2)
                結果 += n == 2 ? 補(時.minute(), 2) : QString::number(時.minute());
            else if (n >= 4)
                結果 += QString::fromLatin1(月名[日.month() - 1]);
            else if (n == 3)
                結果 += QString::fromLatin1(月名[日.month() - 1]).left(3);
            else
                結果 += n == 2 ? 補(日.month(), 2) : QString::number(日.month());
        } else if (小 == QLatin1Char('d')) {
            if (n >= 4)
                結果 += QString::fromLatin1(週名[日.dayOfWeek() - 1]);
            else if (n == 3)
                結果 += QString::fromLatin1(週名[日.dayOfWeek() - 1]).left(3);
            else
                結果 += n == 2 ? 補(日.day(), 2) : QString::number(日.day());
        } else if (小 == QLatin1Char('h')) {
            int 小時 = 時.hour();
            if (十二時制) 小時 = 小時 % 12 == 0 ? 12 : 小時 % 12;
            結果 += n >= 2 ? 補(小時, 2) : QString::number(小時);
        } else if (小 == QLatin1Char('s')) {
            結果 += n >= 2 ? 補(時.second(), 2) : QString::number(時.second());
        } else if (c == QLatin1Char('0') && !結果.isEmpty() && 結果.endsWith(QLatin1Char('.'))) {
            // Fractions of a second.
            結果 += 補(時.msec() / static_cast<int>(std::pow(10, 3 - qMin(n, 3))), qMin(n, 3));
        } else {
            結果 += 段.mid(i, n);
        }
        if (c.isLetter()) 前為時 = 小 == QLatin1Char('h');
        i += n;
    }
    return 結果;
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
    const bool 有整數 = m.capturedLength(2) > 0;
    qint64 整數 = 有整數 ? static_cast<qint64>(std::floor(絕對)) : 0;
    const double 餘 = 絕對 - 整數;
    const QString 母 = m.captured(4);
    qint64 分子 = 0, 分母 = 1;
    if (母[0] != QLatin1Char('#') && 母[0] != QLatin1Char('0')) {
        分母 = 母.toLongLong();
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

bool Excel是日期格式(const QString& 格式碼) {
    const QStringList 段落 = 分段(格式碼);
    bool 民國 = false;
    return 段有日期記號(清理數字段(段落.value(0), &民國));
}

QString Excel顯示文字(double 數值, const QString& 格式碼, bool 日期1904) {
    const QString 碼 = 格式碼.trimmed();
    if (碼.isEmpty() || 碼.compare(QStringLiteral("General"), Qt::CaseInsensitive) == 0 ||
        碼 == QStringLiteral("@"))
        return 一般格式(數值);
    const QStringList 段落 = 分段(碼);
    QString 段 = 段落[0];
    bool 去負號 = false;
    if (數值 < 0 && 段落.size() >= 2 && !段落[1].isEmpty()) {
        段 = 段落[1];
        去負號 = true;
    } else if (數值 == 0 && 段落.size() >= 3 && !段落[2].isEmpty()) {
        段 = 段落[2];
    }
    bool 民國 = false;
    const QString 清 = 清理數字段(段, &民國);
    if (段有日期記號(清)) {
        // Excel's dates end with 31 December 9999; beyond it, and before its
        // first day, it shows the cell filled with "#".
        constexpr double 最後序號 = 2958466;
        if (!(數值 >= 0 && 數值 < (日期1904 ? 最後序號 - 1462 : 最後序號)))
            return QStringLiteral("########");
        return 日期時間格式(數值, 清, 日期1904, 民國);
    }
    if (QString 分數; 分數格式(去負號 ? -數值 : 數值, 清, &分數)) return 分數;
    if (清.contains(QLatin1Char('E'))) {  // scientific
        QString s = QString::number(去負號 ? -數值 : 數值, 'E', 2);
        static const QRegularExpression 指數(QStringLiteral("E([+-])0*(\\d\\d)"));
        return s.replace(指數, QStringLiteral("E\\1\\2"));
    }
    if (!清.contains(QLatin1Char('0')) && !清.contains(QLatin1Char('#'))) {
        // Only literals (and perhaps "General" inside): the text of the section.
        QString 文字 = 清;
        文字.remove(QLatin1Char('"'));
        if (文字.contains(QStringLiteral("General"), Qt::CaseInsensitive))
            文字.replace(QStringLiteral("General"), 一般格式(去負號 ? -數值 : 數值),
                         Qt::CaseInsensitive);
        return 文字;
    }
    return 格式化輸出(去負號 ? -數值 : 數值, 清);
}
