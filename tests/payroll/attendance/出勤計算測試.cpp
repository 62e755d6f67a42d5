// The attendance arithmetic as tables of cases: pay dates by both methods,
// stored pay dates, overtime lengths (midnight, ranges, overlap), leave
// lengths and booked days, the reports' rollover and date lines.

#include <gtest/gtest.h>

#include <QDateTime>

#include "payroll/attendance/出勤計算.h"
#include "platform/system/系統.h"

using namespace 出勤計算;

// The one-character method picks the rule. "1" gives the set day of the month after the work, so
// 1130229 with day 05 becomes 1130305. "2" gives the last day of the work's own month and ignores
// the day passed in. The blank method in the last case also lands on the month end, 1120228.
TEST(出勤計算, 發薪月份依發薪方式) {
    struct 案例 {
        QString 方式, 日, 記錄, 預期;
    };
    const QVector<案例> 案例們{
        {"1", "05", "1130101", "1130205"}, {"1", "05", "1130131", "1130205"},
        {"1", "05", "1131215", "1140105"},  // December: January of the next year
        {"1", "05", "1130229", "1130305"}, {"1", "28", "1130115", "1130228"},
        {"2", "05", "1130210", "1130229"},  // leap February
        {"2", "05", "1130415", "1130430"}, {"2", "05", "1131231", "1131231"},
        {"", "05", "1120201", "1120228"},
    };
    for (const auto& c : 案例們)
        EXPECT_EQ(計算發薪月份(c.記錄, c.方式, c.日), c.預期) << c.方式.toStdString() << c.記錄.toStdString();
}

// The one pay date a new attendance slip, a new pay slip and the payroll
// reports propose: the run that pays today's work, never a run already past.
TEST(出勤計算, 今日的發薪日期與其所屬月份) {
    struct 案例 {
        QDate 今日;
        QString 方式, 日, 預期, 所屬月份;
    };
    // Dates carry a three-digit year that is the Gregorian year less 1911, so 2026 is 115 and its
    // December run under method "1" falls in 116. The month the pay belongs to is still 11512, the
    // month worked.
    const QVector<案例> 案例們{
        {QDate(2026, 12, 18), "1", "05", "1160105", "11512"},  // December: January's run
        {QDate(2026, 12, 3), "1", "05", "1160105", "11512"},
        {QDate(2024, 7, 20), "1", "05", "1130805", "11307"},
        {QDate(2024, 2, 29), "1", "10", "1130310", "11302"},
        {QDate(2024, 1, 31), "1", "28", "1130228", "11301"},
        {QDate(2026, 12, 18), "2", "05", "1151231", "11512"},  // month end: this month
        {QDate(2024, 2, 10), "2", "05", "1130229", "11302"},
    };
    for (const auto& c : 案例們) {
        SCOPED_TRACE(c.今日.toString(Qt::ISODate).toStdString() + " " + c.方式.toStdString());
        // 本期發薪日 takes no date and reads the system clock, so the clock must be fixed before the
        // call.
        系統時鐘::固定(QDateTime(c.今日, QTime(9, 0)));
        EXPECT_EQ(本期發薪日(c.方式, c.日), c.預期);
        // The expected date goes in, not the one just computed, so a wrong pay date does not also
        // fail this check.
        EXPECT_EQ(發薪所屬月份(c.預期, c.方式), c.所屬月份);
        // Entering today's date on a slip derives the same pay date.
        const QString 今日 = QStringLiteral("%1").arg(c.今日.year() - 1911, 3, 10, QChar('0')) +
                             c.今日.toString("MMdd");
        EXPECT_EQ(計算發薪月份(今日, c.方式, c.日), c.預期);
    }
    // The fixed clock is shared by the whole process and would leak into later tests. The loop
    // uses EXPECT, which does not return on failure, so this line is still reached.
    系統時鐘::解除固定();
}

TEST(出勤計算, 發薪月份存值) {
    struct 案例 {
        QString 輸入;
        std::optional<QString> 預期;
    };
    // Seven digits are a full date and must exist in the calendar, five are a year and month. Four
    // or six digits gain one leading zero for a two-digit year.
    const QVector<案例> 案例們{
        {"1130205", "1130205"}, {"1130230", std::nullopt}, {"11305", "11305"}, {"11313", std::nullopt},
        {"9905", "09905"},  // yyMM: stored with its leading zero as payroll matches
        {"990205", "0990205"}, {"113", std::nullopt}, {"", std::nullopt}, {"11a05", std::nullopt},
    };
    for (const auto& c : 案例們) EXPECT_EQ(發薪月份存值(c.輸入), c.預期) << c.輸入.toStdString();
}

TEST(出勤計算, 加班時段的長度) {
    struct 案例 {
        QString 開時, 開分, 結時, 結分;
        bool 空白, 錯誤;
        QString 分鐘, 工時;
    };
    // Hours are minutes over 60, rounded to two places with trailing zeros dropped: 100 minutes is
    // 1.67, 120 is 2. An end before the start counts into the next day: 120 - 1320 + 1440 = 240.
    // Equal times mean 0, not 24 hours. Blank and wrong input set separate flags, but both leave
    // the two texts empty.
    const QVector<案例> 案例們{
        {"08", "00", "09", "30", false, false, "90", "1.5"},
        {"08", "00", "09", "40", false, false, "100", "1.67"},
        {"08", "00", "10", "00", false, false, "120", "2"},
        {"08", "00", "08", "20", false, false, "20", "0.33"},
        {"08", "00", "09", "15", false, false, "75", "1.25"},
        {"22", "00", "02", "00", false, false, "240", "4"},  // past midnight, never negative
        {"23", "30", "00", "15", false, false, "45", "0.75"},
        {"08", "00", "08", "00", false, false, "0", "0"},
        {"22", "00", "26", "00", false, true, "", ""},  // an hour above 23
        {"08", "60", "09", "00", false, true, "", ""},  // a minute above 59
        {"08", "00", "", "00", true, false, "", ""},
    };
    for (const auto& c : 案例們) {
        const 時段 t = 加班時段(c.開時, c.開分, c.結時, c.結分);
        EXPECT_EQ(t.空白, c.空白) << c.開時.toStdString() << c.結時.toStdString();
        EXPECT_EQ(t.錯誤, c.錯誤) << c.開時.toStdString() << c.結時.toStdString();
        EXPECT_EQ(t.分鐘文字(), c.分鐘) << c.開時.toStdString() << c.結時.toStdString();
        EXPECT_EQ(t.工時(), c.工時) << c.開時.toStdString() << c.結時.toStdString();
    }
}

TEST(出勤計算, 兩段時間重疊) {
    struct 案例 {
        QStringList a, b;
        bool 重疊;
    };
    // Touching ends do not count as overlap. Across midnight one period has to be moved by a day
    // before comparing: 22:00 to 02:00 is minutes 1320 to 1560, and 01:00 to 03:00 becomes 1500 to
    // 1620, which share an hour.
    const QVector<案例> 案例們{
        {{"18", "00", "20", "00"}, {"20", "00", "22", "00"}, false},  // touching
        {{"18", "00", "20", "00"}, {"19", "30", "22", "00"}, true},
        {{"22", "00", "02", "00"}, {"01", "00", "03", "00"}, true},  // across midnight
        {{"22", "00", "02", "00"}, {"02", "00", "04", "00"}, false},
        {{"08", "00", "12", "00"}, {"09", "00", "10", "00"}, true},   // inside
        {{"08", "00", "12", "00"}, {"", "", "", ""}, false},          // part 2 empty
    };
    for (const auto& c : 案例們) {
        const 時段 a = 加班時段(c.a[0], c.a[1], c.a[2], c.a[3]);
        const 時段 b = 加班時段(c.b[0], c.b[1], c.b[2], c.b[3]);
        EXPECT_EQ(重疊(a, b), c.重疊) << c.a.join(":").toStdString() << " " << c.b.join(":").toStdString();
        // The answer must not depend on the order of arguments, which matters when just one period
        // crosses midnight.
        EXPECT_EQ(重疊(b, a), c.重疊);
    }
}

TEST(出勤計算, 時間格補零) {
    EXPECT_EQ(兩位("8"), "08");
    EXPECT_EQ(兩位("08"), "08");
    // A blank stays blank, so an untouched time box is not turned into midnight.
    EXPECT_EQ(兩位(""), "");
    EXPECT_EQ(分鐘補零("", "08"), "00");  // a blank minute under a typed hour
    EXPECT_EQ(分鐘補零("", ""), "");
    EXPECT_EQ(分鐘補零("5", "08"), "05");
}

TEST(出勤計算, 請假工時由時間計算) {
    struct 案例 {
        QString 開時, 開分, 結時, 結分, 天, 時;
    };
    // A day is split off only above eight hours: exactly 8 stays 0 days 8.000, while 8:01 is 1 day
    // and 1/60 hour, 0.017. Unlike overtime, an end before the start is not carried past midnight
    // and gives -9.000.
    const QVector<案例> 案例們{
        {"09", "00", "18", "00", "1", "1.000"}, {"08", "00", "16", "00", "0", "8.000"},
        {"08", "00", "16", "01", "1", "0.017"}, {"08", "00", "12", "30", "0", "4.500"},
        {"07", "30", "23", "15", "1", "7.750"}, {"18", "00", "09", "00", "0", "-9.000"},
    };
    for (const auto& c : 案例們) {
        const auto r = 計算請假工時(c.開時, c.開分, c.結時, c.結分);
        // ASSERT ends the test here, since reading an empty optional below would be undefined.
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->天, c.天) << c.開時.toStdString() << "-" << c.結時.toStdString();
        EXPECT_EQ(r->時, c.時) << c.開時.toStdString() << "-" << c.結時.toStdString();
    }
    EXPECT_FALSE(計算請假工時("08", "", "12", "00").has_value());
}

TEST(出勤計算, 請假天數三位四捨五入) {
    // Eight hours make a day: 1 + 4.5 / 8 = 1.5625, an exact tie that must round up to 1.563.
    // Rounding half to even would give 1.562.
    EXPECT_DOUBLE_EQ(請假天數("1", "4.5"), 1.563);
    EXPECT_DOUBLE_EQ(請假天數("0", "0.5"), 0.063);
    EXPECT_DOUBLE_EQ(請假天數("1", "4"), 1.5);
    // A blank day count is taken as 0, and negative hours keep their sign.
    EXPECT_DOUBLE_EQ(請假天數("", "-1"), -0.125);
    EXPECT_EQ(數字文字(3.5, 3), "3.5");
    EXPECT_EQ(數字文字(2.0625, 3), "2.063");
    EXPECT_EQ(數字文字(-1.5, 3), "-1.5");
    EXPECT_EQ(數字文字(0, 3), "0");
}

TEST(出勤計算, 特休類別與儲存) {
    EXPECT_TRUE(特休類別("特休假"));
    EXPECT_TRUE(特休類別(" 特休 "));
    EXPECT_FALSE(特休類別("事假"));
    // The short name is stored under the full one, while a category the user made up is kept as
    // typed.
    EXPECT_EQ(儲存類別("特休"), "特休假");
    EXPECT_EQ(儲存類別("自訂假"), "自訂假");
}

TEST(出勤計算, 天時八小時進位) {
    struct 案例 {
        double 天, 時;
        QString 預期天, 預期時;
    };
    // Here a full eight hours does carry, unlike the split from clock times: 16 hours become 2
    // days and 0 hours, and 2 days 9.5 hours become 3 days 1.5.
    const QVector<案例> 案例們{
        {2, 9.5, "3", "1.5"}, {0, 16, "2", "0"}, {1, 7.75, "1", "7.75"}, {0, 0, "0", "0"}, {0, 0.5, "0", "0.5"},
    };
    for (const auto& c : 案例們) {
        const auto r = 進位天時(c.天, c.時);
        EXPECT_EQ(r.天, c.預期天) << c.天 << "/" << c.時;
        EXPECT_EQ(r.時, c.預期時) << c.天 << "/" << c.時;
    }
}

TEST(出勤計算, 報表的日期與時間) {
    EXPECT_EQ(發薪月份顯示("11305"), "113/05");
    EXPECT_EQ(發薪月份顯示("1130505"), "113/05/05");
    // The weekday comes from the Gregorian date, 103 + 1911 = 2014, and 8 November 2014 is a
    // Saturday. Month and day lose their leading zeros.
    EXPECT_EQ(請假單日期("1031108"), "103 年 11 月 8 日   ( 六 )");
    EXPECT_EQ(請假單日期("1130101"), "113 年 1 月 1 日   ( 一 )");
    EXPECT_EQ(時間顯示("18", "30"), "18：30");
    // Blank times give an empty text, not a lone colon.
    EXPECT_EQ(時間顯示("", ""), "");
}
