// The list statement of a declared query panel: the conditions of each kind
// for empty, typed and wildcard criteria, run on a small table.

#include <gtest/gtest.h>

#include "platform/records/查詢定義.h"
#include "support/暫存資料庫.h"

namespace {

// The panel the tests below share: five kinds, picked by index 0 to 4, over one table. Boxes 0 and
// 1 serve the chosen kind, boxes 2 and 3 the date range, so a test's texts are read by position
// and the list may stop early.
查詢定義 定義() {
    查詢定義 q;
    q.來源 = "廠商";
    q.欄 = {{"代號", "代號", 1300}, {"簡稱", "", 1400}, {"代號", "H代號", 0}};
    q.選項 = {{"代號", "代號:", 10, {{"代號", 比對::開頭為}, {"簡稱", 比對::包含}}},
              {"結帳日", "結帳日:", 2, {{"結帳日", 比對::包含}}},
              {"代號區間", "起始代號:", 10, {{"代號", 比對::介於}}, "結束代號:", "zzzzzzzzzz"},
              {"額度", "額度:", 10, {{"額度", 比對::數值介於}}, "至:"},
              {"統編", "統編:", 8, {{"統編", 比對::等於}}}};
    q.區間 = {{.欄 = "建檔日期", .起方塊 = 2, .迄方塊 = 3}};
    q.排序 = "代號";
    q.方塊數 = 4;
    return q;
}

class 查詢定義測試 : public ::testing::Test {
  protected:
    void SetUp() override {
        資料庫連線 cn(db.連線字串());
        cn.執行腳本(QStringLiteral(
            "CREATE TABLE 廠商 (代號 TEXT, 簡稱 TEXT, 結帳日 TEXT, 額度 TEXT, 統編 TEXT, 建檔日期 "
            "TEXT);"
            "INSERT INTO 廠商 VALUES ('A01', '大%公司', '5', '100', '111', '1130101');"
            "INSERT INTO 廠商 VALUES ('A_2', '小公司', '15', '2000', '222', '1130201');"
            "INSERT INTO 廠商 VALUES ('B01', '甲A0行', '25', '30', '333', '1130301');"
            "INSERT INTO 廠商 VALUES ('C01', '乙', '31', '', '444', '1130401');"));
    }
    // Reads the code by its alias H代號, because 代號 is selected twice. The order is the statement's
    // own.
    QStringList 代號(int 選項, const QStringList& 文字) {
        const 語法 s = 組合查詢(定義(), 選項, 文字);
        資料庫連線 cn(db.連線字串());
        auto rs = cn.查詢(s.sql, s.參數);
        QStringList r;
        for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) r.append(rs.文字("H代號"));
        return r;
    }
    暫存資料庫 db{false};
};

TEST_F(查詢定義測試, EmptyCriteriaAddNoCondition) {
    const 語法 s = 組合查詢(定義(), 0, {"", "", "", ""});
    EXPECT_EQ(s.sql, "SELECT 代號, 簡稱, 代號 AS H代號 FROM 廠商 ORDER BY 代號");
    EXPECT_TRUE(s.參數.isEmpty());
    for (int 選項 : {0, 1, 2, 3, 4}) EXPECT_EQ(代號(選項, {}).size(), 4) << 選項;
}

TEST_F(查詢定義測試, TypedValuesAreBoundParameters) {
    const 語法 s = 組合查詢(定義(), 0, {"A0' OR 1=1 --"});
    EXPECT_FALSE(s.sql.contains("OR 1=1"));
    // One typed text is bound twice, for the code and for the name.
    EXPECT_EQ(s.參數.size(), 2);
    EXPECT_TRUE(代號(0, {"A0' OR 1=1 --"}).isEmpty());
}

TEST_F(查詢定義測試, KindsMatchAsDeclared) {
    EXPECT_EQ(代號(0, {"A0"}), (QStringList{"A01", "B01"}));  // code begins or name contains
    EXPECT_EQ(代號(1, {"5"}), (QStringList{"A01", "A_2", "B01"}));
    EXPECT_EQ(代號(2, {"A", "B01"}), (QStringList{"A01", "A_2", "B01"}));
    // An empty end box leaves the range open upward, so C01 comes in after B01.
    EXPECT_EQ(代號(2, {"B", ""}), (QStringList{"B01", "C01"}));
    // 100 lies between 50 and 1000. As texts "50" sorts after "1000" and the range would hold
    // nothing.
    EXPECT_EQ(代號(3, {"50", "1000"}), (QStringList{"A01"}));  // as numbers, not texts
    EXPECT_EQ(代號(4, {"22"}), QStringList{});
    EXPECT_EQ(代號(4, {"222"}), QStringList{"A_2"});
}

TEST_F(查詢定義測試, TypedWildcardsMatchThemselves) {
    // As a wildcard the "_" would also take A01 by its code and B01 by its name 甲A0行.
    EXPECT_EQ(代號(0, {"A_"}), QStringList{"A_2"});
    EXPECT_EQ(代號(0, {"%"}), QStringList{"A01"});
    EXPECT_EQ(代號(0, {"_"}), QStringList{});  // no code begins with it, no name holds it
}

TEST_F(查詢定義測試, RangesOfTheirOwnBoxesHoldForEveryKind) {
    EXPECT_EQ(代號(0, {"", "", "1130201", "1130331"}), (QStringList{"A_2", "B01"}));
    // B01 is here through its name, which contains A. A01 is dated before the start, and the empty
    // end box sets no upper limit.
    EXPECT_EQ(代號(0, {"A", "", "1130201", ""}), (QStringList{"A_2", "B01"}));
    EXPECT_EQ(代號(0, {"A", "", "", "1130131"}), (QStringList{"A01"}));
}

TEST_F(查詢定義測試, WidthsInDeclaredOrder) {
    EXPECT_EQ(定義().欄寬(), (QVector<int>{1300, 1400, 0}));
}

}  // namespace
