// The detail report's selection on a real database: the dealt flag of each
// kind, open ends, text order of dates and codes, a customer left joined,
// and a typed code or short name looked up among all stored customers.
#include "platform/database/資料庫.h"
#include "quotationprint/報價明細表資料.h"
#include "報價單測試資料.h"

namespace {

using namespace 報價明細表資料;

class 報價明細表資料測試 : public 報價單資料 {
  protected:
    QStringList 單號(const 條件& c) {
        const 語法 q = 查詢語法(c);
        QStringList r;
        const 資料集 rs = cn.查詢(q.sql, q.參數);
        for (const auto& 列 : rs.全部列()) {
            const QString 號 = 列.value(0).toString();
            if (!r.contains(號)) r << 號;
        }
        return r;
    }
};

TEST(報價明細表條件, 空的迄日與迄客戶開放) {
    const 條件 c = 建立條件(" ", "", "", " ", 未成交);
    EXPECT_EQ(c.起日, "");
    EXPECT_EQ(c.迄日, "9999999");
    EXPECT_EQ(c.起客戶, "");
    EXPECT_EQ(c.迄客戶, "zzzzzzzzzz");
    EXPECT_FALSE(c.已成交);
    EXPECT_TRUE(建立條件("1140101", "1141231", "C1", "C9", 已成交).已成交);
}

TEST_F(報價明細表資料測試, 成交的各種值) {
    加單("Q1", 2, "C1", "Y");
    加單("Q2", 1, "C1", "N");
    加單("Q3", 1, "C1", "");
    加單("Q4", 1, "C1", QString());  // null
    加單("Q5", 1, "C1", "X");        // in neither report
    EXPECT_EQ(單號(建立條件("", "", "", "", 已成交)), QStringList{"Q1"});
    EXPECT_EQ(單號(建立條件("", "", "", "", 未成交)), (QStringList{"Q2", "Q3", "Q4"}));
}

TEST_F(報價明細表資料測試, 日期與客戶範圍及沒有客戶資料的報價單) {
    cn.執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱) VALUES ('C2', '乙')");
    加單("Q1", 1, "C1", "N", "1140101");
    加單("Q2", 1, "C2", "N", "1140215");
    加單("Q3", 1, "C9", "N", "1140301");  // no such customer: still listed
    EXPECT_EQ(單號(建立條件("1140201", "", "", "", 未成交)), (QStringList{"Q2", "Q3"}));
    EXPECT_EQ(單號(建立條件("", "1140215", "", "", 未成交)), (QStringList{"Q1", "Q2"}));
    EXPECT_EQ(單號(建立條件("", "", "C2", "C2", 未成交)), QStringList{"Q2"});
    EXPECT_EQ(單號(建立條件("", "", "C9", "", 未成交)), QStringList{"Q3"});
    EXPECT_EQ(單號(建立條件("1140301", "1140101", "", "", 未成交)), QStringList{});
    // The view's columns by name, 13 of them.
    const 資料集 rs = cn.查詢("SELECT * FROM 報價明細表 WHERE 報價單號 = 'Q2'");
    EXPECT_EQ(rs.欄位名稱(), (QStringList{"報價單號", "序", "報價日期", "客戶代號", "客戶簡稱", "成交",
                                          "聯絡電話", "代號", "內容", "數量", "單位", "單價", "金額"}));
    EXPECT_EQ(rs.文字("客戶簡稱"), "乙");
}

TEST_F(報價明細表資料測試, 依代號或簡稱找客戶) {
    cn.執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 停用日期) VALUES ('C2', '乙', '1130101')");
    cn.執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱) VALUES ('C3', 'C2')");
    const struct {
        QString 文字;
        std::optional<QString> 代號;
    } 表[] = {{"C1", "C1"}, {" 甲 ", "C1"}, {"乙", "C2"},  // deactivated too
              {"C2", "C2"},  // the first by code: C2's own code before C3's short name
              {"", std::nullopt}, {"C%", std::nullopt}, {"ZZ", std::nullopt}};
    for (const auto& e : 表) {
        const auto c = 找客戶(cn, e.文字);
        EXPECT_EQ(c.has_value(), e.代號.has_value()) << e.文字.toStdString();
        if (c && e.代號) {
            EXPECT_EQ(c->代號, *e.代號);
        }
    }
}

}  // namespace
