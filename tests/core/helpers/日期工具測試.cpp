// ROC dates, month ends, invoice periods and billing months, with today fixed.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "core/通用工具.h"
#include "platform/system/系統.h"
#include "core/日期欄位.h"

namespace {

// Fixes today for one test and lets go afterwards.
class 固定今天 : public testing::Test {
  protected:
    void 設今天(int 年, int 月, int 日) {
        系統時鐘::固定(QDateTime(QDate(年, 月, 日), QTime(9, 30)));
    }
    void TearDown() override { 系統時鐘::解除固定(); }
};

struct 今日案例 {
    QDate 今天;
    const char* 民國;
    const char* 斜線;
    const char* 三十天後;
    const char* 三十天前;
    const char* 六十天前;
    const char* 一百八十天前;
};

class 今日日期 : public 固定今天, public testing::WithParamInterface<今日案例> {};

TEST_P(今日日期, 今天與前後天數) {
    const auto& c = GetParam();
    系統時鐘::固定(QDateTime(c.今天, QTime(23, 59, 59)));
    EXPECT_EQ(今日民國日期(), QString::fromUtf8(c.民國));
    EXPECT_EQ(今日日期斜線(), QString::fromUtf8(c.斜線));
    EXPECT_EQ(三十天後日期(), QString::fromUtf8(c.三十天後));
    EXPECT_EQ(三十天前日期(), QString::fromUtf8(c.三十天前));
    EXPECT_EQ(六十天前日期(), QString::fromUtf8(c.六十天前));
    EXPECT_EQ(一百八十天前日期(), QString::fromUtf8(c.一百八十天前));
}

INSTANTIATE_TEST_SUITE_P(案例, 今日日期,
                         testing::Values(
                             // Leading zeros of month and day; slashes without them.
                             今日案例{QDate(2024, 5, 7), "1130507", "113/5/7", "1130606", "1130407",
                                      "1130308", "1121109"},
                             // Across a year end and through a leap February.
                             今日案例{QDate(2024, 1, 15), "1130115", "113/1/15", "1130214",
                                      "1121216", "1121116", "1120719"},
                             今日案例{QDate(2024, 3, 1), "1130301", "113/3/1", "1130331", "1130131",
                                      "1130101", "1120903"},
                             // An ROC year below 100 keeps its leading zero; the slashes drop it.
                             今日案例{QDate(2010, 1, 1), "0990101", "99/1/1", "0990131", "0981202",
                                      "0981102", "0980705"},
                             今日案例{QDate(2023, 12, 31), "1121231", "112/12/31", "1130130",
                                      "1121201", "1121101", "1120704"}));

TEST_F(固定今天, 六十天前月初) {
    struct {
        QDate 今天;
        const char* 月初;
    } 案例[] = {
        {QDate(2024, 5, 7), "1130301"},   // sixty days back is 8 March
        {QDate(2024, 3, 1), "1130101"},   // back through a leap February onto 1 January
        {QDate(2024, 1, 15), "1121101"},  // across the year end
        {QDate(2010, 1, 1), "0981101"},   // an ROC year below 100 keeps its leading zero
    };
    for (const auto& c : 案例) {
        設今天(c.今天.year(), c.今天.month(), c.今天.day());
        EXPECT_EQ(六十天前月初(), QString::fromUtf8(c.月初)) << c.今天.toString(Qt::ISODate).toStdString();
    }
}

TEST(檢查日期, 有效與無效) {
    struct {
        const char* 日期;
        int 結果;
    } 案例[] = {
        {"", 0},                                 // empty counts as valid; callers decide
        {"1130229", 0},                          // leap year
        {"1120229", 9},                          // not a leap year
        {"1130230", 9},  {"1130431", 9},         // April has 30 days
        {"1131231", 0},  {"1131301", 9},         // month 13
        {"1130001", 9},                          // month 0
        {"1130100", 9},                          // day 0
        {"990101", 0},                           // 6 digits: ROC year 99
        {"890229", 0},                           // 6 digits, leap year 2000
        {"990229", 9},                           // 2010 is no leap year
        {"0990101", 0},                          // the padded form
        {"99101", 9},                            // 5 digits
        {"11305071", 9},                         // 8 digits
        {"113/5/7", 9},                          // slashes
        {"11a0507", 9},                          // a letter in the year
        {"113 507", 9},                          // a blank in the month
        {" 130507", 9},                          // not trimmed
        {"113-5-7", 9},  {"１１３０５０７", 9},  // full-width digits
    };
    for (const auto& c : 案例) EXPECT_EQ(檢查日期(QString::fromUtf8(c.日期)), c.結果) << c.日期;
}

TEST(補零日期, 字串與欄位) {
    struct {
        const char* 原文;
        int 寬度;
        const char* 結果;
    } 案例[] = {
        {"990101", 0, "0990101"},   // width 0 means 7
        {"990101", -3, "0990101"},  // so does a negative width
        {"990101", 7, "0990101"},
        {"99101", 0, "99101"},      // two short: unchanged
        {"1130507", 0, "1130507"},  // already full
        {"99a101", 0, "99a101"},    // not a number: unchanged
        {"", 0, ""},
        {"9901", 5, "09901"},  // a month field of width 5
        {"11305", 5, "11305"},
        {"1", 2, "01"},
    };
    for (const auto& c : 案例) {
        QString s = QString::fromUtf8(c.原文);
        補零日期字串(s, c.寬度);
        EXPECT_EQ(s, QString::fromUtf8(c.結果)) << c.原文 << " / " << c.寬度;
        QLineEdit 欄位(QString::fromUtf8(c.原文));
        補零日期欄位(&欄位, c.寬度);
        EXPECT_EQ(欄位.text(), QString::fromUtf8(c.結果)) << c.原文 << " / " << c.寬度;
    }
    補零日期欄位(nullptr);  // no box, no crash
}

// What a service stores as a date: padded as the box pads, then a real day
// (month) of full width; a blank, a short month, another width or text is none.
TEST(整理日期, 服務存的日期與年月) {
    struct {
        const char* 原文;
        bool 年月;
        bool 是;
        const char* 結果;
    } 案例[] = {
        {"1150301", false, true, "1150301"},
        {" 1150301 ", false, true, "1150301"},
        {"990101", false, true, "0990101"},  // six digits padded
        {"1151301", false, false, "1151301"},
        {"1150230", false, false, "1150230"},
        {"1160229", false, false, "1160229"},
        {"1130229", false, true, "1130229"},  // a leap day
        {"11503", false, false, "11503"},     // a month where a day is needed
        {"Y", false, false, "Y"},
        {"", false, false, ""},
        {"11503", true, true, "11503"},
        {"9905", true, true, "09905"},
        {"11513", true, false, "11513"},
        {"1150301", true, false, "1150301"},
        {"Y", true, false, "Y"},
        {"", true, false, ""},
    };
    for (const auto& c : 案例) {
        QString s = QString::fromUtf8(c.原文);
        EXPECT_EQ(c.年月 ? 整理年月(s) : 整理日期(s), c.是) << c.原文;
        EXPECT_EQ(s, QString::fromUtf8(c.結果)) << c.原文;
    }
}

TEST(民國日期轉換, 來回) {
    EXPECT_EQ(民國日期轉日期(QStringLiteral("1130507")), QDate(2024, 5, 7));
    EXPECT_EQ(民國日期轉日期(QStringLiteral("990101")), QDate(2010, 1, 1));
    EXPECT_FALSE(民國日期轉日期(QStringLiteral("1130230")).isValid());
    EXPECT_FALSE(民國日期轉日期(QString()).isValid());
    EXPECT_EQ(日期轉民國日期(QDate(2010, 1, 1)), QStringLiteral("0990101"));
    EXPECT_EQ(日期轉民國日期(QDate()), QString());
}

TEST_F(固定今天, 本月最後一天) {
    struct {
        QDate 今天;
        const char* 結果;
    } 案例[] = {
        {QDate(2024, 2, 1), "1130229"},  {QDate(2024, 2, 15), "1130229"},
        {QDate(2024, 2, 29), "1130229"}, {QDate(2023, 2, 10), "1120228"},
        {QDate(2024, 4, 15), "1130430"}, {QDate(2024, 12, 31), "1131231"},
        {QDate(2000, 2, 3), "0890229"},  {QDate(2000, 1, 31), "0890131"},
    };
    for (const auto& c : 案例) {
        設今天(c.今天.year(), c.今天.month(), c.今天.day());
        EXPECT_EQ(本月最後一天(), QString::fromUtf8(c.結果)) << c.今天.toString().toStdString();
    }
}

TEST(月底日期, 各月) {
    struct {
        const char* 日期;
        const char* 結果;
    } 案例[] = {
        {"1121231", "1121231"},
        {"1130215", "1130229"},
        {"1120215", "1120228"},
        {"1130415", "1130430"},
        {"1130101", "1130131"},
        {"0890205", "0890229"},
        {"990601", "0990630"},   // a short date gives the full form
        {"1130299", "1130229"},  // only the year and month are read
        {"1131301", ""},         // no such month
        {"abc", ""},
        {"", ""},
    };
    for (const auto& c : 案例)
        EXPECT_EQ(月底日期(QString::fromUtf8(c.日期)), QString::fromUtf8(c.結果)) << c.日期;
}

TEST_F(固定今天, 目前發票期別) {
    struct {
        int 月, 日;
        const char* 結果;
    } 案例[] = {
        {1, 1, "1130102"},  {2, 29, "1130102"}, {3, 1, "1130304"},  {5, 31, "1130506"},
        {6, 30, "1130506"}, {7, 1, "1130708"},  {11, 1, "1131112"}, {12, 31, "1131112"},
    };
    for (const auto& c : 案例) {
        設今天(2024, c.月, c.日);
        EXPECT_EQ(目前發票期別(), QString::fromUtf8(c.結果)) << c.月 << "/" << c.日;
    }
    設今天(2010, 10, 10);
    EXPECT_EQ(目前發票期別(), QStringLiteral("0990910"));
}

TEST(發票期別, 建檔日期) {
    struct {
        const char* 日期;
        const char* 結果;
    } 案例[] = {
        {"113-12-05", "1131112"},
        {"113-11-30", "1131112"},
        {"113-01-01", "1130102"},
        {"113-02-29", "1130102"},
        {"113-09-15", "1130910"},
        {"113-10-15", "1130910"},
        {"099-04-30", "0990304"},
        {"113-02-30", ""},  // not a real date
        {"1131205", ""},    // not the hyphen form
        {"", ""},
    };
    for (const auto& c : 案例)
        EXPECT_EQ(發票期別(QString::fromUtf8(c.日期)), QString::fromUtf8(c.結果)) << c.日期;
}

TEST(取得請款年月, 結帳日與日期) {
    struct {
        const char* 結帳日;
        const char* 日期;
        const char* 結果;
    } 案例[] = {
        {"25", "1130525", "11305"},  // on the closing day: this month
        {"25", "1130526", "11306"},  // after it: the next month
        {"25", "1131226", "11401"},  // into the next year
        {"25", "0991226", "10001"},    {"25", "0981226", "09901"},  // the year keeps three digits
        {"25", "1130101", "11301"},    {"0", "1130531", "11305"},   // no closing day
        {"", "1130531", "11305"},      {"abc", "1130531", "11305"},
        {"31", "1130430", "11304"},  // a closing day past the month's end
        {"31", "1130531", "11305"},    {"30", "1130531", "11306"},
        {" 25日", "1130526", "11306"},  // the leading number counts
        {"5", "1130906", "11310"},     {"5", "1131106", "11312"},
        {"5", "1130805", "11308"},
    };
    for (const auto& c : 案例)
        EXPECT_EQ(取得請款年月(QString::fromUtf8(c.結帳日), QString::fromUtf8(c.日期)),
                  QString::fromUtf8(c.結果))
            << c.結帳日 << " / " << c.日期;
}

TEST_F(固定今天, 取得請款年月以今天為準) {
    設今天(2024, 12, 26);
    EXPECT_EQ(取得請款年月(QStringLiteral("25"), QString()), QStringLiteral("11401"));
    EXPECT_EQ(取得請款年月(QStringLiteral("26"), QString()), QStringLiteral("11312"));
    EXPECT_EQ(取得請款年月(QString(), QString()), QStringLiteral("11312"));
    設今天(2010, 3, 20);
    EXPECT_EQ(取得請款年月(QStringLiteral("10"), QString()), QStringLiteral("09904"));
}

}  // namespace
