// The pay slip's live values: days due by the pay-day rule, the new slip's
// pay date, the value forms, overtime and leave in their units, deductions
// and the full-attendance bonus, base pay by pay kind, the totals, and an
// employee's defaults onto the slip.

#include <gtest/gtest.h>

#include <QDateTime>

#include "payroll/attendance/出勤計算.h"
#include "payroll/payslip/發薪計算.h"
#include "platform/database/資料庫.h"
#include "platform/formats/十進位.h"
#include "platform/formats/輸出格式.h"
#include "platform/system/系統.h"

using namespace 發薪計算;

namespace {

TEST(發薪日期, 應到天數依發薪方式) {
    const struct {
        const char* 方式;
        const char* 日期;
        int 天數;
    } 例[] = {
        {"1", "1130305", 29}, {"1", "1130301", 31}, {"1", "1120303", 28}, {"1", "11303", 29},
        {"1", "1130331", 31}, {"1", "1130115", 31}, {"2", "1130331", 31}, {"2", "11302", 29},
        {"2", "1130210", 29}, {"1", "1130230", 0},  {"1", "11313", 0},    {"1", "", 0},
        {"1", "113030", 0},
    };
    for (const auto& e : 例)
        EXPECT_EQ(應到天數(QString::fromUtf8(e.方式), QString::fromUtf8(e.日期)), e.天數)
            << e.方式 << " " << e.日期;
}

TEST(發薪日期, 新單的發薪日期) {
    // Nothing remembered: the run that pays this month's work, as the
    // attendance slips and the payroll reports propose on the same day.
    系統時鐘::固定(QDateTime(QDate(2024, 7, 20), QTime(9, 0)));
    EXPECT_EQ(新單發薪日期("", "1", "05"), "1130805");
    EXPECT_EQ(新單發薪日期("", "2", "05"), "1130731");
    系統時鐘::固定(QDateTime(QDate(2026, 12, 18), QTime(9, 0)));
    EXPECT_EQ(新單發薪日期("", "1", "05"), "1160105");
    EXPECT_EQ(新單發薪日期("", "2", "05"), "1151231");
    EXPECT_EQ(新單發薪日期("  ", "1", "10"), "1160110");
    系統時鐘::固定(QDateTime(QDate(2024, 2, 3), QTime(9, 0)));
    EXPECT_EQ(新單發薪日期("", "2", "05"), "1130229");
    EXPECT_EQ(新單發薪日期("", "1", "05"), "1130305");
    EXPECT_EQ(新單發薪日期(" 1130305 ", "1", "05"), "1130305");
    EXPECT_EQ(新單發薪日期("11303", "2", "05"), "11303");
    系統時鐘::解除固定();
}

TEST(值的形式, 數字與日月薪) {
    EXPECT_EQ(數字(""), "0");
    EXPECT_EQ(數字("12.50"), "12.5");
    EXPECT_EQ(數字("1.2.3"), "1.2");
    EXPECT_EQ(數字("abc"), "0");
    EXPECT_EQ(整數(300.5), "301");
    EXPECT_EQ(整數(752.5), "753");
    EXPECT_EQ(日月薪("2"), "日薪");
    EXPECT_EQ(日月薪(" 時薪 "), "時薪");
    EXPECT_EQ(日月薪(""), "月薪");
    EXPECT_EQ(日月薪("1"), "月薪");
    EXPECT_EQ(欄位().size(), 66);
    EXPECT_TRUE(文字欄位("加項3"));
    EXPECT_FALSE(文字欄位("加項3元"));
    EXPECT_FALSE(文字欄位("事假1"));
}

// The slip's whole amounts, the leave days and the totals round as
// 四捨五入 does, whole numbers and zeros included, which skip its text.
TEST(值的形式, 整數與請假天數如四捨五入) {
    for (const double v : {0.0, -0.0, 1.0, -1.0, 2.5, -2.5, 0.49999999999999994, 1234.5, -752.5,
                           999999999999999.0, 1e15, 1e15 + 2, 123456789012345.5, 4.35 * 100, 1e300})
        EXPECT_EQ(整數(v), 純數字文字(四捨五入(v, 0))) << v;
    for (const auto& [日, 時] : {std::pair{0.0, 0.0},
                                 {1.0, 0.0},
                                 {0.0, 1.5},
                                 {2.0, 12.0},
                                 {0.0, 1.0},
                                 {-0.0, 0.0},
                                 {1.0005, 0.0},
                                 {3.0, -4.0}})
        EXPECT_EQ(請假天數(日, 時), 四捨五入(日, 3) + 四捨五入(時 / 8.0, 3)) << 日 << " " << 時;
    EXPECT_FALSE(std::signbit(請假天數(-0.0, -0.0)));
}

// A slip with an employee's units and rates, without attendance.
薪資單 單(const QString& 加班單位, const QString& 遲到單位, const QString& 假單位) {
    薪資單 s;
    s.設定("應到天數", "30");
    s.設定("日月薪", "月薪");
    s.設定("加班費1單", 加班單位);
    s.設定("遲到扣款3", 遲到單位);
    s.設定("事假單位", 假單位);
    s.設定("病假單位", 假單位);
    s.設定("曠職單位", 假單位);
    s.設定("特休單位", "天");
    return s;
}

TEST(出勤, 加班與遲到依單位) {
    const struct {
        double 分;
        const char* 單位;
        const char* 顯示;
    } 加班[] = {{90, "時", "1.5"},
                {100, "時", "1.67"},
                {90, "分", "90"},
                {100, "分", "100"},
                {-30, "時", "-0.5"}};
    for (const auto& e : 加班) {
        薪資單 s = 單(QString::fromUtf8(e.單位), "分", "天");
        出勤合計 a;
        a.加班1分 = e.分;
        s.套用加班遲到(a);
        EXPECT_EQ(s.值("加班費1時"), QString::fromUtf8(e.顯示)) << e.分 << e.單位;
    }
    出勤合計 a;
    a.遲到筆數 = 3;
    a.遲到分 = 15;
    薪資單 次 = 單("時", "次", "天");
    次.套用加班遲到(a);
    EXPECT_EQ(次.值("遲到扣款1"), "3");
    薪資單 分 = 單("時", "分", "天");
    分.套用加班遲到(a);
    EXPECT_EQ(分.值("遲到扣款1"), "15");
}

TEST(出勤, 請假依單位與實到天數) {
    const struct {
        int 假;  // 0 事假 1 病假 2 曠職 3 特休假
        double 日, 時;
        const char* 單位;
        const char* 顯示;
        const char* 實到;
    } 例[] = {
        {0, 1, 4, "天", "1.5", "28.5"},       {0, 1, 4, "時", "12", "28.5"},
        {1, 0, 1.5, "天", "0.188", "29.812"}, {1, 0, 1.5, "時", "2", "29.812"},
        {2, 0, 12, "天", "1.5", "28.5"},      {0, 1, 0, "週", "0", "29"},
        {3, 2, 0, "天", "2", "28"},
    };
    for (const auto& e : 例) {
        薪資單 s = 單("時", "分", QString::fromUtf8(e.單位));
        s.設定("特休單位", QString::fromUtf8(e.單位));
        出勤合計 a;
        a.請假日[e.假] = e.日;
        a.請假時[e.假] = e.時;
        s.套用請假(a);
        const char* 欄[] = {"事假1", "病假1", "曠職1", "特休"};
        EXPECT_EQ(s.值(欄[e.假]), QString::fromUtf8(e.顯示)) << e.假 << e.單位;
        EXPECT_EQ(s.值("實到天數"), QString::fromUtf8(e.實到)) << e.假 << e.單位;
    }
    // An empty unit becomes 天.
    薪資單 s = 單("時", "分", "");
    s.設定("特休單位", "");
    出勤合計 a;
    a.請假日[0] = 1;
    s.套用請假(a);
    EXPECT_EQ(s.值("事假單位"), "天");
    EXPECT_EQ(s.值("特休單位"), "天");
    EXPECT_EQ(s.值("事假1"), "1");
}

TEST(出勤, 扣款與全勤獎金) {
    // Personal leave of a day and four hours costs 600 at 400 a day or 50 an hour.
    for (const auto& [單位, 率] : {std::pair{"天", 400.0}, std::pair{"時", 50.0}}) {
        薪資單 s = 單("時", "分", QString::fromUtf8(單位));
        s.率.事假 = 率;
        s.率.全勤獎金 = 2000;
        s.設定("全勤獎金", "2000");
        出勤合計 a;
        a.請假日[0] = 1;
        a.請假時[0] = 4;
        s.套用請假(a);
        EXPECT_EQ(s.值("事假2"), "600") << 單位;
        EXPECT_EQ(s.值("全勤獎金"), "0") << 單位;
        EXPECT_EQ(s.值("減項合計"), "600") << 單位;
    }
    薪資單 s = 單("時", "分", "天");
    s.率.全勤獎金 = 2000;
    s.率.遲到扣款 = 10;
    s.設定("遲到扣款1", "5");
    EXPECT_EQ(s.值("遲到扣款2"), "50");
    EXPECT_EQ(s.值("全勤獎金"), "0");
    s.設定("病假1", "1");
    s.設定("遲到扣款1", "0");
    EXPECT_EQ(s.值("全勤獎金"), "0") << "sick leave still keeps the bonus off";
    s.設定("病假1", "0");
    EXPECT_EQ(s.值("全勤獎金"), "2000");
    // Annual leave alone keeps the bonus and costs nothing.
    出勤合計 a;
    a.請假日[3] = 1;
    s.套用請假(a);
    EXPECT_EQ(s.值("全勤獎金"), "2000");
    EXPECT_EQ(s.值("減項合計"), "0");
    EXPECT_EQ(s.值("實到天數"), "29");
}

TEST(合計, 加減項四捨五入與實發) {
    const struct {
        QStringList 加;
        QStringList 減;
        const char* 加項合計;
        const char* 減項合計;
        const char* 實發;
    } 例[] = {
        {{"300.5"}, {}, "301", "0", "301"},
        {{"300.4"}, {}, "300", "0", "300"},
        {{"300"}, {"500"}, "300", "500", "-200"},
        {{"100", "200.25", "0.25"}, {"10.5", "0.1"}, "301", "11", "290"},
    };
    for (const auto& e : 例) {
        薪資單 s;
        for (int i = 0; i < e.加.size(); ++i) s.設定(加項欄位()[i], e.加[i]);
        for (int i = 0; i < e.減.size(); ++i) s.設定(減項欄位()[i], e.減[i]);
        s.計算合計();
        EXPECT_EQ(s.值("加項合計"), QString::fromUtf8(e.加項合計));
        EXPECT_EQ(s.值("減項合計"), QString::fromUtf8(e.減項合計));
        EXPECT_EQ(s.值("實發金額"), QString::fromUtf8(e.實發));
    }
    // Every one of the 14 additions and 13 deductions counts, hidden custom
    // items and the other amounts included; quantities and days do not.
    薪資單 s;
    s.設定("事假1", "5");
    for (const QString& c : 加項欄位()) s.設定(c, "1");
    for (const QString& c : 減項欄位()) s.設定(c, "2");
    s.設定("應到天數", "30");
    s.設定("特休", "3");
    EXPECT_EQ(加項欄位().size(), 14);
    EXPECT_EQ(減項欄位().size(), 13);
    EXPECT_EQ(s.值("加項合計"), "14");
    EXPECT_EQ(s.值("減項合計"), "26");
    EXPECT_EQ(s.值("實發金額"), "-12");
}

TEST(本薪, 依日月薪) {
    薪資單 s;
    s.率 = {30000, 301, 150, 0, 101, 0, 0, 0, 0, 0};
    s.設定("日月薪", "日薪");
    s.設定("實到天數", "2.5");
    EXPECT_EQ(s.值("本薪"), "753");
    s.設定("應到天數", "31");
    EXPECT_EQ(s.值("本薪"), "753") << "days due do not count";
    s.設定("日月薪", "時薪");
    EXPECT_EQ(s.值("本薪"), "0") << "no hours yet";
    s.設定("工作時數", "7.5");
    EXPECT_EQ(s.值("本薪"), "1125");
    s.設定("日月薪", "月薪");
    EXPECT_EQ(s.值("本薪"), "30000");
    EXPECT_EQ(s.值("工作時數"), "");
    s.設定("實到天數", "3");
    EXPECT_EQ(s.值("本薪"), "30000");
    s.設定("加班費1時", "1.5");
    EXPECT_EQ(s.值("加班費1元"), "152");
    EXPECT_EQ(s.值("加項合計"), "30152");
}

TEST(本薪, 載入中不重算) {
    薪資單 s;
    QHash<QString, QString> 列{
        {"日月薪", "2"}, {"實到天數", "3"}, {"本薪", "999"}, {"加項合計", "5"}, {"工作時數", "8"}};
    s.載入(列, {30000, 100, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(s.值("日月薪"), "日薪");
    EXPECT_EQ(s.值("本薪"), "999");
    EXPECT_EQ(s.值("加項合計"), "5");
    EXPECT_EQ(s.值("工作時數"), "8");
    s.設定("實到天數", "2");
    EXPECT_EQ(s.值("本薪"), "200");
}

TEST(員工預設, 帶入薪資單) {
    員工預設 e(35);
    e[0] = "A01";
    e[1] = "王小明";
    e[2] = "";
    e[3] = "30000";
    e[6] = "1000";
    e[7] = "500.50";
    e[8] = "200";
    e[9] = "時";
    e[11] = "分";
    e[12] = "100";
    e[13] = "50";
    e[16] = "700";
    e[17] = "400";
    e[18] = "300";
    e[19] = "400";
    e[20] = "天";
    e[24] = "次";
    e[27] = "80";
    e[31] = "55";
    加減項名稱 名稱;
    名稱.加項[0] = "交通費";
    名稱.加項[4] = "伙食費";
    名稱.減項[0] = "團保";
    薪資單 s;
    s.設定("薪資月份", "1130305");
    s.設定("備註", "留下");
    s.設定("借支", "1000");
    s.設定("加項2元", "7");
    s.套用員工(e, 名稱);
    EXPECT_EQ(s.值("薪資單號"), "1130305A01");
    EXPECT_EQ(s.員工姓名, "王小明");
    EXPECT_EQ(s.值("日月薪"), "月薪");
    EXPECT_EQ(s.值("本薪"), "30000");
    EXPECT_EQ(s.值("全勤獎金"), "1000");
    EXPECT_EQ(s.值("職務加給"), "500.5");
    EXPECT_EQ(s.值("加項1元"), "100");
    EXPECT_EQ(s.值("加項2元"), "7") << "an uncaptioned item keeps its value";
    EXPECT_EQ(s.值("加項5元"), "55");
    EXPECT_EQ(s.值("減項1元"), "80");
    EXPECT_EQ(s.值("加班費1單"), "時");
    EXPECT_EQ(s.值("加班費2單"), "分");
    EXPECT_EQ(s.值("遲到扣款3"), "次");
    EXPECT_EQ(s.值("備註"), "留下");
    EXPECT_EQ(s.值("借支"), "1000");
    // 30000 + 1000 + 500.5 + 100 + 7 + 55 = 31662.5 -> 31663; 1000 + 700 + 400 + 300 + 80:
    // the totals stand when the defaults are in, before any call of 計算合計.
    EXPECT_EQ(s.值("加項合計"), "31663");
    EXPECT_EQ(s.值("減項合計"), "2480");
    EXPECT_EQ(s.值("實發金額"), "29183");
    s.計算合計();
    EXPECT_EQ(s.值("加項合計"), "31663");
    EXPECT_EQ(s.值("減項合計"), "2480");
    EXPECT_EQ(s.值("實發金額"), "29183");
}

// Each step (a new pay date, the employee, overtime and lateness, leave)
// leaves the totals of what it set, and a step that sets no amount leaves a
// loaded slip's stored totals as they were.
TEST(合計, 每一步之後合計已是其值) {
    薪資單 s;
    s.載入({{"日月薪", "1"},
            {"本薪", "30000"},
            {"加項合計", "5"},
            {"減項合計", "1"},
            {"實發金額", "4"},
            {"加班費1單", "時"},
            {"遲到扣款3", "分"},
            {"事假單位", "天"},
            {"病假單位", "天"},
            {"曠職單位", "天"},
            {"特休單位", "天"}},
           {30000, 0, 0, 0, 120, 0, 400, 0, 10, 0});
    s.設定發薪日期("1130405", 30);
    EXPECT_EQ(s.值("加項合計"), "5");
    EXPECT_EQ(s.值("實發金額"), "4");
    出勤合計 a;
    a.加班1分 = 150;  // 2.5 hours at 120
    a.遲到分 = 7;     // 7 minutes at 10
    s.套用加班遲到(a);
    EXPECT_EQ(s.值("加項合計"), "30300");
    EXPECT_EQ(s.值("減項合計"), "70");
    a.請假日[0] = 1;  // a day of personal leave at 400
    s.套用請假(a);
    EXPECT_EQ(s.值("減項合計"), "470");
    EXPECT_EQ(s.值("實發金額"), "29830");
    EXPECT_EQ(s.值("實到天數"), "29");
}

// The totals asked for again follow the values as they are then: a total
// typed over, a slip loaded or emptied since, an item changed back and forth.
TEST(合計, 再算時依當下的值) {
    薪資單 s;
    auto 再算 = [&](const char* 加項合計, const char* 實發金額) {
        s.計算合計();
        EXPECT_EQ(s.值("加項合計"), QString::fromUtf8(加項合計));
        EXPECT_EQ(s.值("實發金額"), QString::fromUtf8(實發金額));
    };
    s.設定("本薪", "1000");
    s.設定("勞保費", "100");
    再算("1000", "900");
    s.設定("加項合計", "999");
    s.設定("實發金額", "1");
    再算("1000", "900");
    s.載入({{"本薪", "2000"}, {"加項合計", "5"}, {"減項合計", "1"}, {"實發金額", "4"}}, {});
    EXPECT_EQ(s.值("實發金額"), "4");
    再算("2000", "2000");
    s.清除();
    再算("0", "0");
    s.設定("本薪", "300");
    s.設定("本薪", "0");
    再算("0", "0");
}

// A total typed while the totals of an item just changed are still to be
// worked out stands over them, as it would had they been worked out at the
// change; the whole row read at once holds the totals of its items.
TEST(合計, 改項之後鍵入的合計保留) {
    薪資單 s;
    s.設定("本薪", "1000");
    EXPECT_EQ(s.全部().value("加項合計"), "1000");
    s.設定("勞保費", "100");
    s.設定("實發金額", "7");
    EXPECT_EQ(s.值("實發金額"), "7");
    EXPECT_EQ(s.全部().value("實發金額"), "7");
    EXPECT_EQ(s.值("減項合計"), "100");
    s.設定("健保費", "50");
    EXPECT_EQ(s.全部().value("實發金額"), "850");
}

// A stored number's plain form: a plain whole number is itself, any other
// text as read and written again (leading zeros, signs, blanks, decimals,
// more than 15 digits).
TEST(值的形式, 數字如讀出再寫) {
    for (const char* t :
         {"0", "7", "36000", "-5", "-0", "00", "007", "-007", "+5", " 5", "5 ", "12.50", "1e3",
          "999999999999999", "1234567890123456", "-", "", "１２", "1,000"}) {
        const QString v = QString::fromUtf8(t);
        EXPECT_EQ(數字(v), 純數字文字(資料庫::val(v))) << t;
    }
}

TEST(發薪日期, 改日期重設天數與單號) {
    薪資單 s;
    s.設定("員工代號", "A01");
    s.設定發薪日期("11303", 應到天數("1", "11303"));
    EXPECT_EQ(s.值("薪資單號"), "11303A01");
    EXPECT_EQ(s.值("應到天數"), "29");
    EXPECT_EQ(s.值("實到天數"), "29");
}

}  // namespace
