// The SQL functions the saved queries use (val, iif, nz, left, mid, ...),
// registered on every handle, and val and the number text for C++ callers.
#include "platform/database/資料庫內部.h"

#include <cmath>
#include <cstdio>

using namespace 資料庫內部;

namespace {

bool 是空值(sqlite3_value* v) { return sqlite3_value_type(v) == SQLITE_NULL; }

// A value as text, the way the old runtime turned it into a string.
QString 參數文字(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
        case SQLITE_NULL:
            return {};
        case SQLITE_FLOAT:
            return 資料庫::數字文字(sqlite3_value_double(v));
        default:
            break;
    }
    const unsigned char* t = sqlite3_value_text(v);
    return QString::fromUtf8(reinterpret_cast<const char*>(t), sqlite3_value_bytes(v));
}

// The common texts of amounts and quantities ("200", "-12.50元", " 3"),
// read straight from their characters (bytes of UTF-8 or UTF-16 units):
// blanks, an optional "-", at most 15 digits with an optional "." and at
// least one digit after it, then anything but an exponent. Such a number is
// m / 10^k with m and 10^k exact doubles, so the division gives the nearest
// double, as the full reading (資料庫內部::完整讀數) does; every other text
// (a "+", an exponent, more digits) takes that reading. A report sums
// millions of them, a pay slip reads each of its figures a few times.
template <typename 字元>
bool 讀簡單數字(const 字元* t, qsizetype n, double& 值) {
    qsizetype i = 0;
    while (i < n && (t[i] == ' ' || t[i] == '\t' || t[i] == '\n' || t[i] == '\r')) ++i;
    const bool 負 = i < n && t[i] == '-';
    if (負) ++i;
    qint64 m = 0;
    int 位數 = 0, 小數 = 0;
    for (; i < n && t[i] >= '0' && t[i] <= '9'; ++i, ++位數) {
        if (位數 == 15) return false;
        m = m * 10 + (t[i] - '0');
    }
    if (i < n && t[i] == '.') {
        ++i;
        for (; i < n && t[i] >= '0' && t[i] <= '9'; ++i, ++位數, ++小數) {
            if (位數 == 15) return false;
            m = m * 10 + (t[i] - '0');
        }
        if (小數 == 0) return false;
    }
    if (位數 == 0 || (i < n && (t[i] == 'e' || t[i] == 'E'))) return false;
    static constexpr double 十冪[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                                      1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    值 = static_cast<double>(m) / 十冪[小數];
    if (負) 值 = -值;
    return true;
}

// A value as a number: numbers as they are, text read through val, NULL as 0.
double 參數數值(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
        case SQLITE_NULL:
            return 0;
        case SQLITE_INTEGER:
            return static_cast<double>(sqlite3_value_int64(v));
        case SQLITE_FLOAT:
            return sqlite3_value_double(v);
        default:
            break;
    }
    const unsigned char* t = sqlite3_value_text(v);
    double 值 = 0;
    if (t && 讀簡單數字(t, sqlite3_value_bytes(v), 值)) return 值;
    return 完整讀數(參數文字(v));
}

// A whole number as an integer result, a number out of the integer range as
// a real.
void 結果數字(sqlite3_context* ctx, double d) {
    if (d == std::floor(d) && std::fabs(d) < 9.0e15)
        sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(d));
    else
        sqlite3_result_double(ctx, d);
}

void 函式_val(sqlite3_context* ctx, int, sqlite3_value** argv) {
    switch (sqlite3_value_type(argv[0])) {
        case SQLITE_INTEGER:
            sqlite3_result_int64(ctx, sqlite3_value_int64(argv[0]));
            return;
        case SQLITE_FLOAT:
            sqlite3_result_double(ctx, sqlite3_value_double(argv[0]));
            return;
        default:
            結果數字(ctx, 參數數值(argv[0]));
    }
}

bool 為真(sqlite3_value* v) { return 參數數值(v) != 0.0; }

void 函式_iif(sqlite3_context* ctx, int, sqlite3_value** argv) {
    sqlite3_result_value(ctx, 為真(argv[0]) ? argv[1] : argv[2]);
}

void 函式_nz(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (!是空值(argv[0]))
        sqlite3_result_value(ctx, argv[0]);
    else if (argc > 1)
        sqlite3_result_value(ctx, argv[1]);
    else
        sqlite3_result_text(ctx, "", 0, SQLITE_STATIC);
}

void 結果文字(sqlite3_context* ctx, const QString& s) {
    QByteArray u = s.toUtf8();
    sqlite3_result_text(ctx, u.constData(), u.size(), SQLITE_TRANSIENT);
}

// A count argument: whole, not negative, at most the longest text SQLite keeps.
int 參數個數(sqlite3_value* v) {
    sqlite3_int64 n = sqlite3_value_int64(v);
    if (n < 0) return 0;
    return static_cast<int>(std::min<sqlite3_int64>(n, 1000000000));
}

void 函式_left(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (是空值(argv[0])) return sqlite3_result_null(ctx);
    結果文字(ctx, 參數文字(argv[0]).left(參數個數(argv[1])));
}

void 函式_right(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (是空值(argv[0])) return sqlite3_result_null(ctx);
    結果文字(ctx, 參數文字(argv[0]).right(參數個數(argv[1])));
}

void 函式_mid(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (是空值(argv[0])) return sqlite3_result_null(ctx);
    int start = std::max(1, 參數個數(argv[1]));
    int n = argc > 2 ? 參數個數(argv[2]) : -1;
    結果文字(ctx, 參數文字(argv[0]).mid(start - 1, n));
}

void 函式_len(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (是空值(argv[0])) return sqlite3_result_null(ctx);
    sqlite3_result_int64(ctx, 參數文字(argv[0]).size());
}

// instr(start, s, t): the 1-based position of t in s from start on, 0 when
// absent or when start lies beyond the text; an empty t gives start.
void 函式_instr(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (是空值(argv[1]) || 是空值(argv[2])) return sqlite3_result_null(ctx);
    const sqlite3_int64 start = sqlite3_value_int64(argv[0]);
    if (start < 1) {
        sqlite3_result_error(ctx, "instr: start must be 1 or more", -1);
        return;
    }
    const QString s = 參數文字(argv[1]);
    const QString t = 參數文字(argv[2]);
    if (start > s.size()) return sqlite3_result_int(ctx, 0);
    sqlite3_result_int64(ctx, s.indexOf(t, static_cast<int>(start - 1)) + 1);
}

void 函式_cstr(sqlite3_context* ctx, int, sqlite3_value** argv) {
    結果文字(ctx, 參數文字(argv[0]));
}

void 函式_int(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (是空值(argv[0])) return sqlite3_result_null(ctx);
    if (sqlite3_value_type(argv[0]) == SQLITE_INTEGER)
        return sqlite3_result_int64(ctx, sqlite3_value_int64(argv[0]));
    結果數字(ctx, std::floor(參數數值(argv[0])));
}

// Rounds to the nearest whole number, a half to the even one, and checks the
// range of the target type.
template <sqlite3_int64 最小, sqlite3_int64 最大>
void 函式_轉整數(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (是空值(argv[0])) return sqlite3_result_null(ctx);
    double d = std::nearbyint(參數數值(argv[0]));  // the default rounding mode: half to even
    if (!(d >= static_cast<double>(最小) && d <= static_cast<double>(最大))) {
        sqlite3_result_error(ctx, "overflow", -1);
        return;
    }
    sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(d));
}

void 函式_ucase(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (是空值(argv[0])) return sqlite3_result_null(ctx);
    結果文字(ctx, 參數文字(argv[0]).toUpper());
}

void 函式_lcase(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (是空值(argv[0])) return sqlite3_result_null(ctx);
    結果文字(ctx, 參數文字(argv[0]).toLower());
}

void 函式_space(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (是空值(argv[0])) return sqlite3_result_null(ctx);
    const int n = 參數個數(argv[0]);
    if (n > sqlite3_limit(sqlite3_context_db_handle(ctx), SQLITE_LIMIT_LENGTH, -1)) {
        sqlite3_result_error_toobig(ctx);
        return;
    }
    QByteArray b(n, ' ');
    sqlite3_result_text(ctx, b.constData(), b.size(), SQLITE_TRANSIENT);
}

}  // namespace

namespace 資料庫內部 {

void 函式_距今天數(sqlite3_context* ctx, int, sqlite3_value** argv);
void 函式_四捨五入(sqlite3_context* ctx, int, sqlite3_value** argv);

void 註冊函式(sqlite3* db) {
    using 函式 = void (*)(sqlite3_context*, int, sqlite3_value**);
    struct 定義 {
        const char* 名稱;
        int 參數;
        函式 f;
    };
    static const 定義 全部[] = {
        {"val", 1, 函式_val},
        {"cdbl", 1, 函式_val},
        {"iif", 3, 函式_iif},
        {"nz", 1, 函式_nz},
        {"nz", 2, 函式_nz},
        {"left", 2, 函式_left},
        {"right", 2, 函式_right},
        {"mid", 2, 函式_mid},
        {"mid", 3, 函式_mid},
        {"len", 1, 函式_len},
        {"instr", 3, 函式_instr},
        {"cstr", 1, 函式_cstr},
        {"int", 1, 函式_int},
        {"cint", 1, 函式_轉整數<-32768, 32767>},
        {"clng", 1, 函式_轉整數<-2147483648LL, 2147483647LL>},
        {"ucase", 1, 函式_ucase},
        {"lcase", 1, 函式_lcase},
        {"space", 1, 函式_space},
        {"距今天數", 1, 函式_距今天數},
        {"四捨五入", 2, 函式_四捨五入},
    };
    const int f = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    for (const 定義& d : 全部) {
        int rc = sqlite3_create_function(db, d.名稱, d.參數, f, nullptr, d.f, nullptr, nullptr);
        if (rc != SQLITE_OK) 關閉並拋出(db, rc);
    }
}

}  // namespace 資料庫內部

namespace 資料庫 {

QString 數字文字(double 值) {
    if (!std::isfinite(值)) return QString::number(值);
    if (值 == 0) return QStringLiteral("0");
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15G", 值);
    return QString::fromLatin1(buf);
}

double val(const QString& 文字) {
    double 值 = 0;
    if (讀簡單數字(文字.utf16(), 文字.size(), 值)) return 值;
    return 資料庫內部::完整讀數(文字);
}

}  // namespace 資料庫

namespace 資料庫內部 {

double 完整讀數(const QString& 文字) {
    int i = 0;
    const int n = 文字.size();
    auto 空白 = [&](QChar c) {
        return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') ||
               c == QLatin1Char('\r');
    };
    while (i < n && 空白(文字[i])) ++i;
    QString num;
    if (i < n && (文字[i] == QLatin1Char('-') || 文字[i] == QLatin1Char('+'))) num += 文字[i++];
    bool digits = false;
    while (i < n && 文字[i].isDigit() && 文字[i].unicode() < 128) {
        num += 文字[i++];
        digits = true;
    }
    if (i < n && 文字[i] == QLatin1Char('.')) {
        num += 文字[i++];
        while (i < n && 文字[i].isDigit() && 文字[i].unicode() < 128) {
            num += 文字[i++];
            digits = true;
        }
    }
    if (!digits) return 0;
    if (i < n && (文字[i] == QLatin1Char('e') || 文字[i] == QLatin1Char('E'))) {
        int j = i + 1;
        QString exp = QStringLiteral("e");
        if (j < n && (文字[j] == QLatin1Char('-') || 文字[j] == QLatin1Char('+'))) exp += 文字[j++];
        bool ed = false;
        while (j < n && 文字[j].isDigit() && 文字[j].unicode() < 128) {
            exp += 文字[j++];
            ed = true;
        }
        if (ed) num += exp;
    }
    bool ok = false;
    double d = num.toDouble(&ok);
    return ok ? d : 0;
}

}  // namespace 資料庫內部
