// The vendor purchase ranking layouts through the page model: dense ranks
// (1, 2, 2, 3), no rank in code order, a vendor's short name on its first
// line only, quantities bought and returned, long names split, totals.
#include <gtest/gtest.h>

#include <QDateTime>

#include "platform/database/資料庫.h"
#include "platform/reporting/報表文件.h"
#include "platform/system/系統.h"
#include "reports/purchase/rpt營業額排行榜_進貨.h"
#include "reports/版面測試工具.h"
#include "support/暫存資料庫.h"

namespace {

// Fills a temporary purchase book, runs a ranking layout over it and compares the printed texts,
// which 名為 collects by control name, one entry per printed line. Rows go in through cn while a
// layout gets the connection string of the same database, so the rows must be stored before 執行 is
// called. The clock is set for the whole program, hence TearDown releases it again.
class 營業額排行榜版面測試 : public ::testing::Test {
  protected:
    // Declared before cn, which is built from its connection string; destruction runs the other
    // way round, so the connection closes before the database goes.
    暫存資料庫 db;
    資料庫連線 cn{db.連線字串()};

    void SetUp() override {
        // A long name grows its line: measuring text needs the fonts of a
        // GUI application.
        確保圖形程式();
        系統時鐘::固定(QDateTime(QDate(2025, 3, 31), QTime(9, 0)));
        cn.執行("INSERT INTO 廠商資料 (廠商代號, 廠商簡稱, 廠商全銜) VALUES ('V1', '大同', "
                "'大同公司'), ('V2', '東元', '東元公司'), ('V3', '聲寶', '聲寶公司'), "
                "('V4', '歌林', '歌林公司')");
    }
    void TearDown() override { 系統時鐘::解除固定(); }

    void 加行(const QString& 單號, const QString& 廠商, const QString& 產品, const QString& 名稱,
              const QString& 數量, const QString& 小計) {
        // A slip number used again keeps its first header, date and vendor included, and just
        // gains a line. The line number is the count so far plus one, so the second 加行 for B01
        // stores 序 2.
        cn.執行("INSERT OR IGNORE INTO 進貨資料 (進貨單號, 異動日期, 廠商代號) VALUES (?, '1140310', ?)",
                {單號, 廠商});
        const int 序 = cn.單值("SELECT count(*) FROM 進貨明細 WHERE 進貨單號 = ?", {單號}).toInt() + 1;
        cn.執行("INSERT INTO 進貨明細 (進貨單號, 序, 產品代號, 產品名稱, 數量, 小計) VALUES (?, ?, ?, ?, ?, ?)",
                {單號, 序, 產品, 名稱, 數量, 小計});
    }
};

TEST(分行品名測試, 超過位元組才分行) {
    const QString 十八字 = QStringLiteral("一二三四五六七八九十一二三四五六七八");
    // A Chinese character counts as two bytes here: 18 of them make 36, which fits a limit of 36
    // but not 34, where the break falls after the 17th. Adding X makes 37 and breaks after the
    // 18th.
    EXPECT_EQ(分行品名(十八字, 36, 18), 十八字);
    EXPECT_EQ(分行品名(十八字, 34, 17), 十八字.left(17) + " " + 十八字.mid(17));
    EXPECT_EQ(分行品名(十八字 + "X", 36, 18), 十八字 + " X");
    EXPECT_EQ(分行品名(" abc ", 34, 17), "abc");
}

TEST_F(營業額排行榜版面測試, 名次相同金額同名次代號排序不印名次) {
    加行("B01", "V1", "P1", "螺絲", "5", "500");
    加行("B02", "V2", "P1", "螺絲", "3", "300");
    加行("B03", "V3", "P2", "鐵釘", "3", "300");
    加行("B04", "V4", "P2", "鐵釘", "1", "100");
    進貨報表輸入 in;
    rpt營業額排行榜_進貨 版面(建立廠商排行條件(in), "測試公司", db.連線字串());
    const 報表文件& d = 版面.執行();
    EXPECT_EQ(名為(d, "txt廠商代號"), (QStringList{"V1", "V2", "V3", "V4"}));
    EXPECT_EQ(名為(d, "txt名次"), (QStringList{"1", "2", "2", "3"}));
    EXPECT_EQ(名為(d, "txt金額"), (QStringList{"500", "300", "300", "100"}));
    EXPECT_EQ(名為(d, "txt筆數"), QStringList{"4"});
    EXPECT_EQ(名為(d, "Field1"), QStringList{"1,200"});

    // In code order the rank control is still printed on each line, but with an empty text.
    in.排序 = 1;
    rpt營業額排行榜_進貨 依代號(建立廠商排行條件(in), "測試公司", db.連線字串());
    const 報表文件& e = 依代號.執行();
    EXPECT_EQ(名為(e, "txt名次"), (QStringList{"", "", "", ""}));
}

TEST_F(營業額排行榜版面測試, 廠商產品的數量與首行簡稱) {
    加行("B01", "V1", "P1", "螺絲", "5", "500");
    加行("B01", "V1", "P2", "一二三四五六七八九十一二三四五六七八", "2", "200");
    加行("B02", "V1", "P1", "螺絲", "-1", "-100");
    加行("B03", "V2", "P1", "螺絲", "3", "300");
    進貨報表輸入 in;
    in.明細排行 = true;
    rpt營業額排行榜_進貨產品 版面(建立廠商排行條件(in), "測試公司", db.連線字串());
    const 報表文件& d = 版面.執行();
    EXPECT_EQ(名為(d, "txt廠商簡稱"), (QStringList{"大同", "", "東元"}));
    EXPECT_EQ(名為(d, "txt產品代號"), (QStringList{"P1", "P2", "P1"}));
    // Bought and returned quantities are summed apart and the return keeps its minus sign: P1 of
    // V1 has 5 and -1, which nets to 4. The amounts add up to 500 + 200 - 100 + 300 = 900.
    EXPECT_EQ(名為(d, "txt進貨數量"), (QStringList{"5", "2", "3"}));
    EXPECT_EQ(名為(d, "txt退貨數量"), (QStringList{"-1", "0", "0"}));
    EXPECT_EQ(名為(d, "txt數量"), (QStringList{"4", "2", "3"}));
    EXPECT_EQ(名為(d, "txt產品名稱").value(1), "一二三四五六七八九十一二三四五六七 八");
    EXPECT_EQ(名為(d, "txt進貨數量1"), QStringList{"10"});
    EXPECT_EQ(名為(d, "txt退貨數量1"), QStringList{"-1"});
    EXPECT_EQ(名為(d, "Field1"), QStringList{"900"});
}

}  // namespace
