/*
 * Does the date, time and day arithmetic of attendance on the text the forms hold, with no
 * database access. Times become minutes since midnight, leave becomes days of 8 hours, and dates
 * are year-month-day text whose three-digit year is the Western year less 1911. Results are
 * rounded in decimal and turned back into text for storing or printing.
 */
#include "payroll/attendance/出勤計算.h"

#include <QDate>
#include <cmath>

#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/formats/十進位.h"

namespace 出勤計算 {

namespace {

bool 全數字(const QString& s) {
    if (s.isEmpty()) return false;
    for (QChar c : s)
        if (!c.isDigit()) return false;
    return true;
}

// A time box as a number, -1 when it is not one or two digits.
int 時值(const QString& s) {
    // Blanks around the digits are allowed; signs, letters and empty text give -1, which callers
    // test as an error.
    const QString t = s.trimmed();
    if (t.size() > 2 || !全數字(t)) return -1;
    return t.toInt();
}

}  // namespace

QString 計算發薪月份(const QString& 記錄日期, const QString& 發薪方式, const QString& 發薪日期) {
    const QString d = 記錄日期.trimmed();
    if (發薪方式 != QStringLiteral("1")) return 月底日期(d);
    const int 年 = d.left(3).toInt() + 1911;
    const int 月 = d.mid(3, 2).toInt();
    // Counting from the 5th lands in the next month whatever the month's length, so the record's
    // own day does not matter. "1130503" with pay day "05": 5 May plus 30 days is 4 June, giving
    // "1130605".
    const QDate 次月 = QDate(年, 月, 5).addDays(30);
    return QStringLiteral("%1%2").arg(次月.year() - 1911, 3, 10, QChar('0')).arg(次月.month(), 2, 10, QChar('0')) +
           發薪日期;
}

QString 本期發薪日(const QString& 發薪方式, const QString& 發薪日期) {
    return 計算發薪月份(今日民國日期(), 發薪方式, 發薪日期);
}

QString 發薪所屬月份(const QString& 發薪日期, const QString& 發薪方式) {
    const QString d = 發薪日期.trimmed();
    if (發薪方式 != QStringLiteral("1")) return d.left(5);
    // The way back: "1130605" less 30 days is 6 May, so the month is "11305".
    return 日期轉民國日期(民國日期轉日期(d).addDays(-30)).left(5);
}

std::optional<QString> 發薪月份存值(const QString& 文字) {
    QString t = 文字.trimmed();
    補零日期字串(t);
    if (t.isEmpty() || !全數字(t)) return std::nullopt;
    if (t.size() == 7) return 檢查日期(t) == 0 ? std::optional<QString>(t) : std::nullopt;
    if (t.size() != 5 && t.size() != 4) return std::nullopt;
    // A bare month is tested as its first day: "11305" as "1130501".
    if (檢查日期(t + QStringLiteral("01")) != 0) return std::nullopt;
    return t.size() == 4 ? QStringLiteral("0") + t : t;
}

QString 兩位(const QString& 文字) {
    const QString t = 文字.trimmed();
    return t.size() == 1 && 全數字(t) ? QStringLiteral("0") + t : t;
}

QString 分鐘補零(const QString& 分, const QString& 時) {
    if (分.trimmed().isEmpty() && !時.trimmed().isEmpty()) return QStringLiteral("00");
    return 兩位(分);
}

QString 數字文字(double 值, int 小數) {
    const 十進位數 n = 十進位四捨五入(值, 小數);
    // Trailing zeros go, and the point with them when nothing is left: 2.50 becomes "2.5", 3.00
    // becomes "3".
    QString 尾 = n.小數;
    while (尾.endsWith(QChar('0'))) 尾.chop(1);
    QString s = (n.負 ? QStringLiteral("-") : QString()) + n.整數;
    if (!尾.isEmpty()) s += QChar('.') + 尾;
    return s;
}

QString 工時文字(int 分鐘) { return 數字文字(分鐘 / 60.0, 2); }

時段 加班時段(const QString& 開始時, const QString& 開始分, const QString& 結束時,
              const QString& 結束分) {
    時段 r;
    for (const QString* s : {&開始時, &開始分, &結束時, &結束分})
        if (s->trimmed().isEmpty()) return r;
    r.空白 = false;
    const int h1 = 時值(開始時), m1 = 時值(開始分), h2 = 時值(結束時), m2 = 時值(結束分);
    if (h1 < 0 || h2 < 0 || m1 < 0 || m2 < 0 || h1 > 23 || h2 > 23 || m1 > 59 || m2 > 59) {
        r.錯誤 = true;
        return r;
    }
    r.開始 = h1 * 60 + m1;
    // An end before the start lies on the next day: 22:00 to 01:30 is 90 - 1320 + 1440 = 210
    // minutes. Equal times give 0, not a full day.
    r.分鐘 = ((h2 * 60 + m2) - r.開始 + 1440) % 1440;
    return r;
}

bool 重疊(const 時段& a, const 時段& b) {
    if (a.空白 || b.空白 || a.錯誤 || b.錯誤 || a.分鐘 == 0 || b.分鐘 == 0) return false;
    // On a line of two days: b as it is, a day later and a day earlier.
    for (int 移 : {0, 1440, -1440}) {
        const int bs = b.開始 + 移;
        // Strict comparison lets parts touch. With 22:00 to 01:30 (1320 to 1530), a part from
        // 01:00 moved a day later starts at 1500 and overlaps; one from 01:30 starts at 1530 and
        // does not.
        if (a.開始 < bs + b.分鐘 && bs < a.開始 + a.分鐘) return true;
    }
    return false;
}

std::optional<天時文字> 計算請假工時(const QString& 開始時, const QString& 開始分,
                                      const QString& 結束時, const QString& 結束分) {
    for (const QString* s : {&開始時, &開始分, &結束時, &結束分})
        if (s->trimmed().isEmpty()) return std::nullopt;
    const int 分鐘 = static_cast<int>(資料庫::val(結束時) * 60 + 資料庫::val(結束分) -
                                      資料庫::val(開始時) * 60 - 資料庫::val(開始分));
    const auto 三位 = [](double v) {
        const 十進位數 n = 十進位四捨五入(v, 3);
        return (n.負 ? QStringLiteral("-") : QString()) + n.整數 + QChar('.') + n.小數;
    };
    // Exactly 480 minutes stay "0" days and "8.000" hours; 540 become "1" and "1.000".
    if (分鐘 > 480) {
        const int 天 = 分鐘 / 480;
        return 天時文字{QString::number(天), 三位((分鐘 - 天 * 480) / 60.0)};
    }
    return 天時文字{QStringLiteral("0"), 三位(分鐘 / 60.0)};
}

double 請假天數(const QString& 工時1, const QString& 工時2) {
    return 四捨五入(資料庫::val(工時1) + 資料庫::val(工時2) / 8.0, 3);
}

double 請假時數(const QString& 工時1, const QString& 工時2) {
    return 四捨五入(資料庫::val(工時1) * 8.0 + 資料庫::val(工時2), 4);
}

bool 特休類別(const QString& 類別) {
    const QString t = 類別.trimmed();
    return t == QStringLiteral("特休假") || t == QStringLiteral("特休");
}

QString 儲存類別(const QString& 類別) {
    const QString t = 類別.trimmed();
    return t == QStringLiteral("特休") ? QStringLiteral("特休假") : t;
}

天時文字 進位天時(double 天, double 時) {
    const double 總時 = 四捨五入(天 * 8.0 + 時, 4);
    // The magnitude is floored, so days and hours keep the same sign: 1 day and 10 hours become 2
    // and 2, their negatives -2 and -2.
    const double 整天 = 總時 >= 0 ? std::floor(總時 / 8.0) : -std::floor(-總時 / 8.0);
    return {數字文字(整天, 0), 數字文字(總時 - 整天 * 8.0, 3)};
}

QString 發薪月份顯示(const QString& 發薪月份) {
    const QString t = 發薪月份.trimmed();
    if (t.size() == 5) return t.left(3) + QChar('/') + t.mid(3, 2);
    if (t.size() == 7) return t.left(3) + QChar('/') + t.mid(3, 2) + QChar('/') + t.mid(5, 2);
    return t;
}

QString 請假單日期(const QString& 民國日期) {
    const QString t = 民國日期.trimmed();
    // Text that is no date is returned as it is; an invalid QDate has weekday 0 and would index
    // before the array below.
    if (檢查日期(t) != 0 || t.isEmpty()) return t;
    const QDate d = 民國日期轉日期(t);
    static const QString 週[] = {QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"),
                                 QStringLiteral("四"), QStringLiteral("五"), QStringLiteral("六"),
                                 QStringLiteral("日")};
    return QStringLiteral("%1 年 %2 月 %3 日   ( %4 )")
        .arg(t.left(3).toInt())
        .arg(t.mid(3, 2).toInt())
        .arg(t.mid(5, 2).toInt())
        .arg(週[d.dayOfWeek() - 1]);
}

QString 時間顯示(const QString& 時, const QString& 分) {
    if (時.trimmed().isEmpty()) return {};
    return 時.trimmed() + QStringLiteral("：") + 分.trimmed();
}

}  // namespace 出勤計算
