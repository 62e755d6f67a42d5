// The sales cost workbook read back: per line the amount, the signed cost
// (a return's negative), the margin and the rate ("0" for an amount of 0),
// a group's slips, sums and the rate of its sums; by salesperson each
// salesperson from a new page named in its heading, page numbers running on.
#include "platform/spreadsheet/Excel活頁簿.h"
#include "reports/costmargin/銷貨成本活頁簿.h"
#include "reports/銷貨明細測試資料.h"
#include "reports/陳述記憶體.h"

#include <QDateTime>

#include "platform/database/逐筆查詢.h"
#include "platform/system/系統.h"
#include "reports/common/彙總陳述.h"

namespace {

class 銷貨成本活頁簿測試 : public 銷貨明細資料 {
  protected:
    void SetUp() override {
        銷貨明細資料::SetUp();
        系統時鐘::固定(QDateTime(QDate(2025, 3, 31), QTime(9, 0)));
    }
    void TearDown() override { 系統時鐘::解除固定(); }
    Excel活頁簿 簿;
    QVariant 值(int 列, const char* 欄) { return 簿.工作表().值(列, 欄號(QString::fromUtf8(欄))); }
    QString 格(int 列, const char* 欄) { return 值(列, 欄).toString(); }
    QString 格式(int 列, const char* 欄) {
        const auto 格 = 簿.工作表().儲存格於(列, 欄號(QString::fromUtf8(欄)));
        return 簿.工作表().本身格式(格).數字格式.value_or(QString());
    }
    static 銷貨成本條件 條件(bool 依業務 = false) {
        銷貨成本輸入 in;
        in.依業務 = 依業務;
        return 建立銷貨成本條件(in);
    }
};

TEST_F(銷貨成本活頁簿測試, 依單號的數字毛利率與合計) {
    加單("S01", "1140315", "C1", "E1", {{.小計 = "1000", .成本 = 900}, {.產品代號 = "P2", .小計 = "100", .成本 = 50}});
    加單("S02", "1140316", "C2", "E2", {{.小計 = "500", .成本 = 300}}, "退貨");
    加單("S03", "1140317", "C2", "E2", {{.小計 = "0", .成本 = 10}}, "銷貨", "N", "樣品");
    const 銷貨成本活頁簿結果 r = 填入銷貨成本活頁簿(cn, 條件(), "測試公司", 簿);
    EXPECT_TRUE(r.有資料);
    EXPECT_EQ(r.群組數, 1);
    EXPECT_EQ(格(3, "H"), "頁　　次:1");
    EXPECT_EQ(格(4, "A"), "銷貨日期： ～ 999/99/99");
    EXPECT_EQ(格(4, "H"), "印表日期: 114/3/31");
    EXPECT_EQ(格(5, "B"), "業務員");
    EXPECT_EQ(QStringList({格(6, "A"), 格(6, "B"), 格(6, "C")}), QStringList({"S01", "王", "甲"}));
    EXPECT_EQ(格(7, "A"), "");
    struct 例 {
        int 列;
        double 金額, 成本, 毛利, 率;
        const char* 率格式;
    };
    for (const 例& e : {例{6, 1000, 900, 100, 10, "0.00"}, 例{7, 100, 50, 50, 50, "0.00"},
                        例{8, -500, -300, -200, 40, "0.00"}, 例{9, 0, 10, -10, 0, "0"},
                        // The slips' sums: 600, 660, -60: the rate of the sums.
                        例{10, 600, 660, -60, -10, "0.00"}}) {
        EXPECT_DOUBLE_EQ(值(e.列, "F").toDouble(), e.金額) << e.列;
        EXPECT_DOUBLE_EQ(值(e.列, "G").toDouble(), e.成本) << e.列;
        EXPECT_DOUBLE_EQ(值(e.列, "H").toDouble(), e.毛利) << e.列;
        EXPECT_DOUBLE_EQ(值(e.列, "I").toDouble(), e.率) << e.列;
        EXPECT_EQ(格式(e.列, "F"), "#,##0") << e.列;
        EXPECT_EQ(格式(e.列, "I"), e.率格式) << e.列;
    }
    EXPECT_EQ(格(10, "A"), "合　　計：  3  件");
}

TEST_F(銷貨成本活頁簿測試, 依業務每人新頁且三十五行剛滿) {
    加單("S01", "1140315", "C1", "E1", QVector<測試行>(35));
    加單("S02", "1140316", "C2", "E2", {{}});
    const 銷貨成本活頁簿結果 r = 填入銷貨成本活頁簿(cn, 條件(true), "測試公司", 簿);
    EXPECT_EQ(r.群組數, 2);
    EXPECT_EQ(格(4, "A"), "業  務  員：王");
    EXPECT_EQ(格(5, "B"), "日期");
    EXPECT_EQ(格(6, "B"), "3/15");
    EXPECT_EQ(格(40, "D"), "P1");
    // The salesperson's totals right under its 35th line.
    EXPECT_EQ(格(41, "A"), "合　　計：  1  件");
    EXPECT_DOUBLE_EQ(值(41, "F").toDouble(), 3500);
    // The next one on a page of its own, the page numbers running on.
    EXPECT_EQ(格(44, "H"), "頁　　次:2");
    EXPECT_EQ(格(45, "A"), "業  務  員：李");
    EXPECT_EQ(QStringList({格(47, "A"), 格(47, "B"), 格(47, "C")}), QStringList({"S02", "3/16", "乙"}));
    EXPECT_EQ(格(48, "A"), "合　　計：  1  件");
    EXPECT_DOUBLE_EQ(值(48, "F").toDouble(), 100);
}

TEST_F(銷貨成本活頁簿測試, 本人業務限制只寫自己的行) {
    加單("S01", "1140315", "C1", "E1", {{}});
    加單("S02", "1140316", "C2", "E2", {{}});
    銷貨成本條件 c = 條件();
    c.本人 = {true, QStringLiteral("E2")};
    EXPECT_EQ(填入銷貨成本活頁簿(cn, c, "測試公司", 簿).群組數, 1);
    EXPECT_EQ(格(6, "A"), "S02");
    EXPECT_EQ(格(7, "A"), "合　　計：  1  件");
}

// Over years the workbook's lines are sorted by slip with every column the
// statement selects: the workbook selects only the columns it writes, and
// by salesperson reads one salesperson at a time, so SQLite's sort holds far
// less than the report's whole rows at once; the lines and their order stay
// the report's.
TEST_F(銷貨成本活頁簿測試, 排序只帶活頁簿寫的欄且依業務分段) {
    加入多組明細([this](auto&&... a) { 加單(a...); }, cn, 20, 10, 20);
    // A slip without a salesperson comes first by salesperson.
    加單("N1", "1140301", "C1", {}, {{.產品代號 = "P9"}});
    cn.執行("UPDATE 銷貨資料 SET 業務員代號 = NULL WHERE 銷貨單號 = 'N1'");
    for (const bool 依業務 : {false, true}) {
        const 銷貨成本條件 c = 條件(依業務);
        Excel活頁簿 暖;
        填入銷貨成本活頁簿(cn, c, "測試公司", 暖);  // the page cache warmed
        QStringList 全列;
        const sqlite3_int64 全欄 = SQLite記憶體增長([&] {
            const 語法 q = 銷貨成本陳述(c).查詢語法();
            逐筆查詢 rs(cn, q.sql, q.參數);
            while (rs.下一筆()) 全列 << rs.文字("銷貨單號") + "|" + rs.文字("產品代號");
        });
        ASSERT_EQ(全列.size(), 4001);
        EXPECT_EQ(全列.first().startsWith("N1|"), 依業務);
        QStringList 活頁簿列;
        彙總游標 q(cn, 銷貨成本活頁簿陳述(c));
        while (q.下一筆()) 活頁簿列 << q.文字("銷貨單號") + "|" + q.文字("產品代號");
        EXPECT_EQ(活頁簿列, 全列) << 依業務;
        const sqlite3_int64 寫 = SQLite記憶體增長([&] {
            Excel活頁簿 簿;
            填入銷貨成本活頁簿(cn, c, "測試公司", 簿);
        });
        if (依業務)
            EXPECT_LT(寫 * 4, 全欄) << 寫 << " / " << 全欄;
        else
            EXPECT_LT(寫 * 3, 全欄 * 2) << 寫 << " / " << 全欄;
    }
}

}  // namespace
