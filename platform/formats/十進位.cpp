#include "platform/formats/十進位.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

namespace {

// The first 15 significant digits of a finite a > 0, as the decimal of a
// read to 15 digits with halves up (the decimal rounding of the old forms'
// runtime): 位 the digits, 點位 how many of them stand before the point (0
// or less: that many zeros after the point first).
struct 十五位數字 {
    char 位[15];
    int 點位;
};

十五位數字 取十五位(double a) {
    十五位數字 r{};
    // 17 significant digits, correctly rounded ("d.dddddddddddddddde+XX"):
    // past the 15th they tell which way the 15th rounds, except "50", where
    // the value lies within a unit of the 17th digit of a half and only its
    // exact digits (Qt's conversion, halves up) tell its side.
    char b[40];
    const auto e = std::to_chars(b, b + sizeof b, a, std::chars_format::scientific, 16);
    char d[17];
    d[0] = b[0];
    std::memcpy(d + 1, b + 2, 16);
    const char* 指數 = b + 19;
    if (*指數 == '+') ++指數;
    int 冪 = 0;
    std::from_chars(指數, e.ptr, 冪);
    if (d[15] == '5' && d[16] == '0') {
        const QByteArray q = QString::number(a, 'e', 14).toLatin1();
        r.位[0] = q[0];
        std::memcpy(r.位 + 1, q.constData() + 2, 14);
        r.點位 = q.mid(17).toInt() + 1;
        return r;
    }
    std::memcpy(r.位, d, 15);
    if (d[15] >= '5') {
        int i = 14;
        for (; i >= 0 && r.位[i] == '9'; --i) r.位[i] = '0';
        if (i >= 0) {
            ++r.位[i];
        } else {
            r.位[0] = '1';
            ++冪;
        }
    }
    r.點位 = 冪 + 1;
    return r;
}

// The whole and fractional digits of |值| to 15 significant digits: the
// whole part without leading zeros ("" for none), the fraction without
// trailing zeros.
void 十五位分段(double 值, std::string* 整數, std::string* 小數) {
    整數->clear();
    小數->clear();
    if (值 == 0 || !std::isfinite(值)) return;
    const 十五位數字 r = 取十五位(std::fabs(值));
    if (r.點位 <= 0) {
        小數->assign(static_cast<size_t>(-r.點位), '0');
        小數->append(r.位, 15);
    } else if (r.點位 >= 15) {
        整數->assign(r.位, 15);
        整數->append(static_cast<size_t>(r.點位 - 15), '0');
    } else {
        整數->assign(r.位, static_cast<size_t>(r.點位));
        小數->assign(r.位 + r.點位, static_cast<size_t>(15 - r.點位));
    }
    while (!小數->empty() && 小數->back() == '0') 小數->pop_back();
}

// |值| to 15 significant digits rounded to 位數 decimals, halves away from
// zero: the whole digits ("" for none) and exactly 位數 fraction digits.
void 十五位捨入(double 值, size_t 位數, std::string* 整數, std::string* 小數) {
    十五位分段(值, 整數, 小數);
    const bool 進位 = 小數->size() > 位數 && (*小數)[位數] >= '5';
    小數->resize(位數, '0');
    if (!進位) return;
    std::string 數字 = *整數 + *小數;
    int i = static_cast<int>(數字.size()) - 1;
    for (; i >= 0 && 數字[i] == '9'; --i) 數字[i] = '0';
    if (i >= 0)
        ++數字[i];
    else
        數字.insert(數字.begin(), '1');
    *整數 = 數字.substr(0, 數字.size() - 位數);
    *小數 = 數字.substr(數字.size() - 位數);
}

bool 全為零(const std::string& 整數, const std::string& 小數) {
    return 整數.find_first_not_of('0') == std::string::npos &&
           小數.find_first_not_of('0') == std::string::npos;
}

}  // namespace

十進位數 十五位十進位(double 值) {
    十進位數 結果;
    結果.負 = std::signbit(值);
    std::string 整數, 小數;
    十五位分段(值, &整數, &小數);
    結果.整數 = 整數.empty() ? QStringLiteral("0") : QString::fromLatin1(整數.data(), 整數.size());
    結果.小數 = QString::fromLatin1(小數.data(), 小數.size());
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

十進位數 十進位四捨五入(double 值, int 小數位數) {
    std::string 整數, 小數;
    十五位捨入(值, static_cast<size_t>(qMax(0, 小數位數)), &整數, &小數);
    十進位數 結果;
    // No sign on a value that rounds to zero.
    結果.負 = std::signbit(值) && !全為零(整數, 小數);
    結果.整數 = 整數.empty() ? QStringLiteral("0") : QString::fromLatin1(整數.data(), 整數.size());
    結果.小數 = QString::fromLatin1(小數.data(), 小數.size());
    return 結果;
}

double 四捨五入(double 值, int 小數位數) {
    if (!std::isfinite(值)) return 值;
    // Zero (either sign) and a whole number below 10^15 are their own
    // rounding at any width: their 15 digits are all there is.
    if (值 == 0) return 0.0;
    if (std::fabs(值) < 1e15 && std::trunc(值) == 值) return 值;
    // 十進位四捨五入's digits without a string of Qt's: every amount a
    // report prints comes this way.
    std::string 整數, 小數;
    十五位捨入(值, static_cast<size_t>(qMax(0, 小數位數)), &整數, &小數);
    std::string t = 整數.empty() ? std::string("0") : 整數;
    if (!小數.empty()) t += '.' + 小數;
    double v = 0;
    // Past the largest double (its 15 digits rounded up) the value is infinite.
    if (std::from_chars(t.data(), t.data() + t.size(), v).ec == std::errc::result_out_of_range)
        v = HUGE_VAL;
    // No sign on a value that rounds to zero.
    return v != 0 && std::signbit(值) ? -v : v;
}

QString 加千分位(const QString& 整數) {
    const int n = 整數.size();
    if (n <= 3) return 整數;
    QString 結果;
    結果.reserve(n + (n - 1) / 3);
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) 結果 += QLatin1Char(',');
        結果 += 整數[i];
    }
    return 結果;
}
