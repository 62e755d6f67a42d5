// The payroll report statements on a fixture database: the salary status
// bounds (a month as the upper bound, open codes), the yearly sums, the
// transfer list's account modes, the withholding detail and totals (the
// non-zero tests, cancelling sums, prefix and picked employee) and the
// statements kept on the pay date index.

#include <gtest/gtest.h>

#include "payroll/reports/薪資報表陳述.h"
#include "support/查詢計畫.h"
#include "薪資報表夾具.h"

using namespace 薪資報表;
using namespace 薪資夾具;

namespace {

QStringList 鍵(資料庫連線& cn, const 語法& q, const QString& 欄1 = QStringLiteral("薪資月份"),
               const QString& 欄2 = QStringLiteral("員工代號")) {
    QStringList r;
    for (auto rs = cn.查詢(q.sql, q.參數); !rs.eof(); rs.MoveNext())
        r << (欄1.isEmpty() ? QString() : rs.文字(欄1) + QLatin1Char('/')) + rs.文字(欄2);
    return r;
}

class 薪資報表陳述 : public ::testing::Test {
  protected:
    void SetUp() override {
        員工(cs, "A01", "王小明", "12345678901");
        員工(cs, "A02", "李大華", QVariant());
        員工(cs, "B01", "Amy", "");
        薪資單(cs, "1121005", "A01", {{"本薪", "30000"}, {"實發金額", "29000"}, {"勞保費", "500"}});
        薪資單(cs, "1121020", "A01", {{"本薪", "1000"}, {"實發金額", "1000"}});
        薪資單(cs, "1121005", "A02", {{"本薪", "20000"}, {"健保費", "300"}, {"所得稅", ""}});
        薪資單(cs, "1121105", "A01", {{"本薪", "30000"}, {"勞保費", "-500"}});
        薪資單(cs, "1121105", "B01", {{"所得稅", "0"}});
        薪資單(cs, "1121105", "Z99", {{"所得稅", "100"}});  // no employee record
    }
    暫存資料庫 db;
    QString cs = db.連線字串();
};

TEST_F(薪資報表陳述, 狀況報表範圍) {
    struct 例 {
        const char* 名;
        狀況條件 c;
        QStringList 月報;
    } 表[] = {
        {"same pay date twice", {"1121005", "1121005", "", ""}, {"1121005/A01", "1121005/A02"}},
        {"month as upper bound takes its pay dates",
         {"11210", "11210", "", ""},
         {"1121005/A01", "1121005/A02", "1121020/A01"}},
        {"upper code empty reaches the last",
         {"1121105", "1121105", "A02", ""},
         {"1121105/B01", "1121105/Z99"}},
        {"code range",
         {"1121001", "1121130", "A01", "A01"},
         {"1121005/A01", "1121020/A01", "1121105/A01"}},
        {"nothing", {"1121201", "1121231", "", ""}, {}},
    };
    資料庫連線 cn(cs);
    for (const auto& e : 表) {
        SCOPED_TRACE(e.名);
        EXPECT_EQ(鍵(cn, 月報陳述(e.c).查詢語法()), e.月報);
        EXPECT_EQ(有狀況資料(cn, 狀況種類::月報, e.c), !e.月報.isEmpty());
        EXPECT_EQ(有狀況資料(cn, 狀況種類::年報, e.c), !e.月報.isEmpty());
        EXPECT_EQ(有狀況資料(cn, 狀況種類::個人年報, e.c), !e.月報.isEmpty());
    }
    // The personal report orders by employee first.
    EXPECT_EQ(鍵(cn, 個人年報陳述({"11210", "11211", "A01", "A02"}).查詢語法()),
              (QStringList{"1121005/A01", "1121020/A01", "1121105/A01", "1121005/A02"}));
}

TEST_F(薪資報表陳述, 年報加總) {
    資料庫連線 cn(cs);
    const 語法 q = 年報陳述({"1121001", "11211", "", ""}).查詢語法();
    auto rs = cn.查詢(q.sql, q.參數);
    ASSERT_EQ(rs.RecordCount(), 4);
    EXPECT_EQ(rs.欄位數(), 3 + 36);
    EXPECT_EQ(rs.文字("員工代號"), "A01");
    EXPECT_EQ(rs.文字("身份證號"), "A123456789");
    EXPECT_DOUBLE_EQ(rs.數值("本薪"), 61000);  // two pay dates of a month and the next
    EXPECT_DOUBLE_EQ(rs.數值("實發金額"), 30000);
    EXPECT_DOUBLE_EQ(rs.數值("勞保費"), 0);  // cancelling
    rs.MoveLast();
    EXPECT_EQ(rs.文字("員工代號"), "Z99");  // a slip without an employee still counts
    EXPECT_EQ(rs.文字("員工姓名"), "");
    EXPECT_DOUBLE_EQ(rs.數值("所得稅"), 100);
}

TEST_F(薪資報表陳述, 轉帳帳號模式) {
    資料庫連線 cn(cs);
    struct 例 {
        const char* 模式;
        QString 日期;
        QStringList 代號;
    } 表[] = {
        {"1", "1121005", {"A01"}},
        {"1", "1121105", {"A01", "Z99"}},  // no employee: in every mode
        {"2", "1121005", {"A02"}},         // null account
        {"2", "1121105", {"B01", "Z99"}},  // empty account, no employee
        {"0", "1121105", {"A01", "B01", "Z99"}},
        {"1", "11210", {}},  // the transfer list keeps equality
    };
    for (const auto& e : 表) {
        SCOPED_TRACE(std::string(e.模式) + " " + e.日期.toStdString());
        const 報表陳述 s = 轉帳陳述(e.日期, e.模式);
        EXPECT_EQ(鍵(cn, s.查詢語法(), {}), e.代號);
        EXPECT_EQ(s.有資料(cn), !e.代號.isEmpty());
        // The bank file's statement: the same slips, only what a record holds.
        const 語法 媒 = 媒體檔陳述(e.日期, e.模式).查詢語法();
        EXPECT_EQ(鍵(cn, 媒, {}), e.代號);
        EXPECT_EQ(cn.查詢(媒.sql, 媒.參數).欄位名稱(),
                  QStringList({"薪資單號", "員工代號", "員工姓名", "轉帳帳號", "身份證號",
                               "實發金額", "無員工", "相近代號"}));
    }
}

TEST_F(薪資報表陳述, 勞健保明細與總表) {
    資料庫連線 cn(cs);
    struct 例 {
        const char* 名;
        勞健保條件 c;
        QStringList 明細, 總表;
    } 表[] = {
        {"all open",
         {"", "", "", ""},
         {"1121005/A01", "1121005/A02", "1121105/A01", "1121105/Z99"},
         {"A02", "Z99"}},  // A01's 500 and -500 cancel; B01 all zero
        {"prefix of a code",
         {"", "", "a0", ""},
         {"1121005/A01", "1121005/A02", "1121105/A01"},
         {"A02"}},
        {"prefix of a name", {"1121001", "1121031", "王", ""}, {"1121005/A01"}, {"A01"}},
        {"a % is no wildcard", {"", "", "%", ""}, {}, {}},
        {"picked employee only", {"", "", "王小明", "A02"}, {"1121005/A02"}, {"A02"}},
        {"first after last", {"1121201", "1121101", "", ""}, {}, {}},
    };
    for (const auto& e : 表) {
        SCOPED_TRACE(e.名);
        EXPECT_EQ(鍵(cn, 勞健保明細陳述(e.c).查詢語法()), e.明細);
        EXPECT_EQ(鍵(cn, 勞健保總表陳述(e.c).查詢語法(), {}), e.總表);
        EXPECT_EQ(勞健保明細陳述(e.c).有資料(cn), !e.明細.isEmpty());
        EXPECT_EQ(勞健保總表陳述(e.c).有資料(cn), !e.總表.isEmpty());
    }
}

TEST_F(薪資報表陳述, 依發薪日期索引) {
    資料庫連線 cn(cs);
    const 語法 月 = 月報陳述({"1121001", "1121031", "", ""}).查詢語法();
    EXPECT_TRUE(依索引搜尋(查詢計畫(cn, 月.sql, 月.參數), "發薪資料"))
        << 查詢計畫(cn, 月.sql, 月.參數).join("\n").toStdString();
    const 語法 轉 = 轉帳陳述("1121005", "1").查詢語法();
    EXPECT_TRUE(依索引搜尋(查詢計畫(cn, 轉.sql, 轉.參數), "發薪資料"))
        << 查詢計畫(cn, 轉.sql, 轉.參數).join("\n").toStdString();
}

}  // namespace
