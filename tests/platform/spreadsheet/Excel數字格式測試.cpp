// The number-format engine against what Excel shows for each case.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/spreadsheet/Excel數字格式.h"
#include "platform/spreadsheet/Excel讀取.h"

namespace {

struct 案例 {
    double 值;
    const char* 格式;
    std::string 預期;
};

// ",000" for every three of 位數 zeros.
std::string 千分位零(int 位數) {
    std::string s;
    for (int i = 0; i < 位數 / 3; ++i) s += ",000";
    return s;
}

void 逐一比對(std::initializer_list<案例> 案例們) {
    for (const 案例& c : 案例們)
        EXPECT_EQ(Excel顯示文字(c.值, QString::fromUtf8(c.格式)).toStdString(), c.預期)
            << c.格式 << " / " << c.值;
}

TEST(Excel數字格式, 空段與條件段) {
    逐一比對({
        {5, "0.00;;", "5.00"},
        {-5, "0.00;;", ""},
        {0, "0.00;;", ""},
        {-5, "0.00;", ""},
        {0, "0;-0;", ""},
        {-5, "0;0", "5"},
        {-5, "0;(0)", "(5)"},
        {0, "0;-0;\"零\"", "零"},
        {999, "[<1000]0;#,##0", "999"},
        {12345, "[<1000]0;#,##0", "12,345"},
        {-5, "[<1000]0;#,##0", "-5"},
        {-3, "[Red][<0]0.0;0", "3.0"},
        {4, "[Red][<0]0.0;0", "4"},
        {-7, "[<0]\"負\"0;0", "負7"},
        {1500, "[>=1000]#,##0,\"K\";0", "2K"},
        {1500000, "[>=1000000]0.0,,\"M\";[>=1000]0.0,\"K\";0", "1.5M"},
        {2500, "[>=1000000]0.0,,\"M\";[>=1000]0.0,\"K\";0", "2.5K"},
        {12, "[>=1000000]0.0,,\"M\";[>=1000]0.0,\"K\";0", "12"},
    });
}

TEST(Excel數字格式, 空白跳脫與千分位) {
    逐一比對({
        {1234.5, "#,##0.00_ ;[Red]\\-#,##0.00\\ ", "1,234.50 "},
        {-1234.5, "#,##0.00_ ;[Red]\\-#,##0.00\\ ", "-1,234.50 "},
        {1234, "#,##0_);(#,##0)", "1,234 "},
        {1234567, "#,##0,", "1,235"},
        {1234567, "0.0,,\"M\"", "1.2M"},
        {123456789, "#,##0", "123,456,789"},
        {-12, "$#,##0", "-$12"},
        {5, "0 \"元\"", "5 元"},
        {1234.5678, "#,##0.0#", "1,234.57"},
        {1234.5, "#,##0.0#", "1,234.5"},
        {0.5, "0.0?", "0.5 "},
        {12.5, ".00", "12.50"},
        {0.5, "#.00", ".50"},
        {0, "#", ""},
        {0, "#,##0", "0"},
        {123, "000000", "000123"},
        {12345, "000-000", "012-345"},
        {0.025, "0.00%", "2.50%"},
        {2.675, "0.00", "2.68"},
        {1.005, "0.00", "1.01"},
        {0.5, "* #,##0", "1"},  // a fill to the column width adds nothing
        {1234, "_-* #,##0_-;\\-* #,##0_-", " 1,234 "},
        {-1234, "_-* #,##0_-;\\-* #,##0_-", "-1,234 "},
        {12, "[Blue][$NT$-404]#,##0", "NT$12"},
        {3, "[DBNum1]0", "3"},
    });
}

TEST(Excel數字格式, 科學記號) {
    逐一比對({
        {12345, "##0.0E+0", "12.3E+3"},
        {0.001234, "##0.0E+0", "1.2E-3"},
        {1234567, "##0.0E+0", "1.2E+6"},
        {1500, "0.00E+00", "1.50E+03"},
        {0.00015, "0.00E+00", "1.50E-04"},
        {0.00015, "0.0E-0", "1.5E-4"},
        {1500, "0.0E-0", "1.5E3"},
        {9.999, "0.00E+00", "1.00E+01"},
        {0, "0.00E+00", "0.00E+00"},
        {1234.5, "00.0E+0", "12.3E+2"},
    });
}

TEST(Excel數字格式, 極大值與非數字不溢位) {
    const double 無限 = std::numeric_limits<double>::infinity();
    const double 非數 = std::numeric_limits<double>::quiet_NaN();
    逐一比對({
        // A percent that takes the value past the largest double is still
        // shown as Excel shows it, in decimal.
        {1e308, "0.00E+00%", "1.00E+310%"},
        {-1e308, "0.00E+00%", "-1.00E+310%"},
        {1.5e308, "##0.0E+0%", "15.0E+309%"},
        {1e308, "0%", "1" + std::string(310, '0') + "%"},
        {1e308, "0.00E+00", "1.00E+308"},
        {-1e308, "#,##0.00%;(#,##0.00%)", "(10" + 千分位零(309) + ".00%)"},
        // Excel keeps fifteen digits: what lies beyond them shows as zeros.
        {1234567890123456789.0, "0", "1234567890123460000"},
        // Infinities and "not a number" are no value a cell holds: they show
        // as Excel's engine shows an overflowed result, under any format.
        {無限, "0.00E+00%", "#NUM!"},
        {-無限, "0.00E+00%", "#NUM!"},
        {非數, "0.00E+00%", "#NUM!"},
        {無限, "General", "#NUM!"},
        {非數, "General", "#NUM!"},
        {無限, "#,##0.00", "#NUM!"},
        {非數, "yyyy/m/d", "#NUM!"},
        {無限, "# ?/?", "#NUM!"},
        {無限, "0;-0;\"零\"", "#NUM!"},
    });
    // A fraction of a number past the digits a double holds whole, or over a
    // denominator no integer holds, is none: the number in General form.
    for (const double x : {1.3336e241, -1e20, 1e15})
        EXPECT_EQ(Excel顯示文字(x, QStringLiteral("# ?/?")),
                  Excel顯示文字(x, QStringLiteral("General")))
            << x;
    EXPECT_EQ(Excel顯示文字(2.5, QStringLiteral("# ?/99999999999999999999")),
              QStringLiteral("2.5"));
    EXPECT_EQ(Excel顯示文字(999999999999.5, QStringLiteral("# ?/2")),
              QStringLiteral("999999999999 1/2"));
}

TEST(Excel數字格式, 日期與時間) {
    逐一比對({
        // Seconds rounded, not cut, and the rounding carries on.
        {0.5 + 59.6 / 86400, "h:mm:ss", "12:01:00"},
        {0.5 + 59.4 / 86400, "h:mm:ss", "12:00:59"},
        {1 + 0.6 / 86400, "[h]:mm:ss", "24:00:01"},
        {45296.999999, "yyyy/m/d hh:mm:ss", "2024/1/6 00:00:00"},
        {0.5 + 29.6 / 86400, "h:mm", "12:00"},
        {0.00001, "mm:ss.0", "00:00.9"},
        {2.5, "[h]:mm", "60:00"},
        {0.75, "[mm]:ss", "1080:00"},
        // Before 1 March 1900, and Excel's day 0 and 29 February 1900.
        {0, "yyyy/m/d", "1900/1/0"},
        {1, "yyyy/m/d", "1900/1/1"},
        {32, "yyyy/m/d", "1900/2/1"},
        {59, "yyyy/m/d", "1900/2/28"},
        {60, "yyyy/m/d", "1900/2/29"},
        {61, "yyyy/m/d", "1900/3/1"},
        {1, "ddd", "Sun"},
        {45296, "dddd", "Friday"},
        {45296, "mmmm d, yyyy", "January 5, 2024"},
        {45296, "mmmmm", "J"},
        {0.25, "h:mm A/P", "6:00 A"},
        {0.8, "上午/下午hh\"時\"mm\"分\"", "下午07時12分"},
        // The ROC calendar.
        {45296, "[$-404]e/m/d", "113/1/5"},
        {45296, "[$-404]e/mm/dd", "113/01/05"},
        {45296, "[$-404]gge\"年\"m\"月\"d\"日\"", "民國113年1月5日"},
        {45296, "[$-zh-TW]e/m/d", "113/1/5"},
        {45296, "[$-404]e/m/d aaaa", "113/1/5 星期五"},
        {45296, "[$-404]dddd", "星期五"},
        {45296, "e/m/d", "2024/1/5"},
    });
}

TEST(Excel數字格式, 文字段) {
    const auto f = Excel數字格式::取得(QStringLiteral("0;-0;0;\"品名：\"@"));
    EXPECT_EQ(f->顯示文字(QStringLiteral("茶")), QStringLiteral("品名：茶"));
    EXPECT_EQ(f->顯示(-3), QStringLiteral("-3"));
    EXPECT_EQ(Excel數字格式::取得(QStringLiteral("0.00"))->顯示文字(QStringLiteral("茶")),
              QStringLiteral("茶"));
    EXPECT_EQ(Excel數字格式::取得(QStringLiteral("@"))->顯示(0.5), QStringLiteral("0.5"));
    EXPECT_FALSE(Excel數字格式::取得(QStringLiteral("@"))->是日期());
}

TEST(Excel數字格式, 同一格式只解析一次) {
    const QString 碼 = QStringLiteral("yyyy/m/d");
    EXPECT_EQ(Excel數字格式::取得(碼).get(), Excel數字格式::取得(QString(碼)).get());
}

}  // namespace
