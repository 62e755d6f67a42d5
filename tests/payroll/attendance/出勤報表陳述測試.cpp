// The print statements on a fixture database: the overtime rows skip empty
// parts and filter the category, the employee text begins (overtime) or is
// contained (leave, lateness), an empty end is open, the summary keeps
// employees with hours; the annual-leave list's active employees, range
// and taken / left choice; the year box.

#include <gtest/gtest.h>

#include "payroll/attendance/出勤報表陳述.h"
#include "payroll/attendance/特休明細.h"
#include "platform/database/資料庫.h"
#include "support/暫存資料庫.h"

namespace {

class 出勤報表陳述測試 : public ::testing::Test {
  protected:
    void SetUp() override {
        執行("INSERT INTO 加班資料 (加班單號, 員工代號, 員工姓名, 加班日期, 發薪月份, 類別, 加班工時, 類別2, 加班工時2) "
             "VALUES ('1130503001', 'A01', '王大明', '1130503', '1130605', '加班費1', '1.5', '加班費2', ''), "
             "('1130504001', 'B02', '李王', '1130504', '1130605', '加班費1', '', '加班費2', '2'), "
             "('1130601001', 'C03', '陳一', '1130601', '1130705', '加班費1', '0', '加班費2', '0')");
        執行("INSERT INTO 遲到資料 (遲到單號, 員工代號, 員工姓名, 遲到日期, 發薪月份, 遲到時間) VALUES "
             "('1130503001', 'A01', '王大明', '1130503', '1130605', '5'), "
             "('1130504001', 'B02', '李王', '1130504', '1130605', '7')");
    }
    void 執行(const QString& sql) {
        資料庫連線 cn(庫.連線字串());
        cn.執行(sql);
    }
    QStringList 列(const 語法& q, const QString& 欄) {
        資料庫連線 cn(庫.連線字串());
        QStringList r;
        for (auto rs = cn.查詢(q.sql, q.參數); !rs.eof(); rs.MoveNext()) r << rs.文字(欄);
        return r;
    }
    暫存資料庫 庫;
};

TEST_F(出勤報表陳述測試, 加班明細與總表) {
    出勤列印條件 c{.版面 = 0, .日起 = "1130501", .日末 = ""};
    EXPECT_EQ(列(出勤報表陳述::查詢(出勤種類::加班, c), "類別"), QStringList({"加班費1", "加班費2", "加班費1", "加班費2"}));  // the empty parts left out
    c.類別 = "加班費2";
    EXPECT_EQ(列(出勤報表陳述::查詢(出勤種類::加班, c), "員工代號"), QStringList({"B02", "C03"}));
    c.類別.clear();
    c.員工 = "王";  // begins with, on overtime
    EXPECT_EQ(列(出勤報表陳述::查詢(出勤種類::加班, c), "員工代號"), QStringList({"A01"}));
    c = {.版面 = 2, .日起 = "1130501", .日末 = "1131231"};
    EXPECT_EQ(列(出勤報表陳述::查詢(出勤種類::加班, c), "員工代號"), QStringList({"A01", "B02"}));
    c = {.版面 = 1, .日起 = "1130501", .日末 = "1130531"};
    EXPECT_EQ(列(出勤報表陳述::查詢(出勤種類::加班, c), "加班單號"), QStringList({"1130503001", "1130504001"}));
}

TEST_F(出勤報表陳述測試, 遲到員工包含與開放末端) {
    出勤列印條件 c{.版面 = 0, .日起 = "1130501", .日末 = "", .員工 = "王"};
    EXPECT_EQ(列(出勤報表陳述::查詢(出勤種類::遲到, c), "員工代號"), QStringList({"A01", "B02"}));
    c.員工 = "%";  // literal
    EXPECT_TRUE(列(出勤報表陳述::查詢(出勤種類::遲到, c), "員工代號").isEmpty());
    EXPECT_EQ(出勤報表陳述::版面名稱(出勤種類::請假),
              QStringList({"請假單", "請假明細表", "請假確認單"}));
}

// A leave type matches as a part of the stored one, so a slip stored with a
// note after its type is still found; no type finds every slip.
TEST_F(出勤報表陳述測試, 請假類別包含) {
    執行(
        "INSERT INTO 請假資料 (請假單號, 請假日期, 發薪月份, 員工代號, 員工姓名, 請假類別) VALUES "
        "('1130503001', '1130503', '1130605', 'A01', '王大明', '病假(半日)'), "
        "('1130504001', '1130504', '1130605', 'B02', '李王', '事假'), "
        "('1130505001', '1130505', '1130605', 'C03', '陳一', '特休假')");
    出勤列印條件 c{.版面 = 1, .日起 = "1130501", .日末 = "1130531"};
    const QVector<QPair<QString, QStringList>> 例們{
        {"", {"A01", "B02", "C03"}}, {"病假", {"A01"}}, {"事假", {"B02"}}, {"%", {}},  // literal
    };
    for (const auto& [類別, 預期] : 例們) {
        c.類別 = 類別;
        EXPECT_EQ(列(出勤報表陳述::查詢(出勤種類::請假, c), "員工代號"), 預期)
            << 類別.toStdString();
    }
}

TEST_F(出勤報表陳述測試, 特休明細的員工與狀況) {
    執行(
        "INSERT INTO 員工資料 (員工代號, 員工姓名, 離職日期) VALUES ('A01', '甲', ''), ('A02', "
        "'乙', NULL), "
        "('A03', '丙', '1120101'), ('A04', '丁', ''), ('B01', '戊', '')");
    執行(
        "INSERT INTO 員工特休 (員工代號, 年度, 特休天數, 已休天數, 剩餘天數) VALUES "
        "('A01', '113', '10', '0', '10'), ('A02', '113', '7', '7', '0'), ('A03', '113', '5', '1', "
        "'4'), "
        "('A04', '113', '0', '0', '0'), ('B01', '113', '3', '1', '2'), ('A01', '112', '9', '1', "
        "'8')");
    struct 案例 {
        QString 起, 末, 模式;
        QStringList 預期;
    };
    const QVector<案例> 案例們{
        {"", "", "0", {"A01", "A02", "B01"}},  // departed and zero-day employees left out
        {"A01", "A02", "0", {"A01", "A02"}},
        {"", "", "1", {"A02", "B01"}},
        {"", "", "2", {"A01", "B01"}},
    };
    for (const auto& c : 案例們)
        EXPECT_EQ(列(特休明細::查詢("113", c.起, c.末, c.模式), "員工代號"), c.預期) << c.模式.toStdString();
    EXPECT_EQ(特休明細::年度("99"), QString("099"));
    EXPECT_EQ(特休明細::年度("113"), QString("113"));
    EXPECT_FALSE(特休明細::年度("9").has_value());
    EXPECT_FALSE(特休明細::年度("").has_value());
}

}  // namespace
