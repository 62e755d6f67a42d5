/*
 * Runs the generated customer queries against a small test database and compares the codes that
 * come back, in order. The fixture covers the query page's search kinds, with the deactivation and
 * own-customer limits added through a callback, and the quick lookup. The roster's criteria are
 * tested apart, on customers of their own with null fields.
 */
#include <gtest/gtest.h>

#include "masters/customers/客戶查詢.h"
#include "platform/records/查詢條件.h"
#include "客戶測試環境.h"

using namespace 客戶查詢;

namespace {

QStringList 代號們(資料集 rs, int 欄 = 0) {
    QStringList r;
    for (; !rs.eof(); rs.MoveNext()) r << rs.文字(欄).trimmed();
    return r;
}

class 客戶查詢測試 : public ::testing::Test {
  protected:
    客戶測試庫 庫;
    void SetUp() override {
        // A1 has an empty deactivation date and A2 a null one, and both count as active; B1 is
        // deactivated and has no address. The "%" in A2's name is there to be searched for
        // literally.
        庫.執行(
            "INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 電話1, 電話2, 行動電話, 傳真號碼, "
            "統一編號, 郵遞區號, 通訊地址, 結帳日, 收款方式, 業務員代號, 業務員名稱, 停用日期) "
            "VALUES "
            "('A1', '大同', '02-1', '', '0912', '', '1234', '100', '台北市', '25', '月結', "
            "'S1', '王一', ''),"
            "('A2', '小明%', '', '03-9', '', '04-7', '5678', '300', '新竹市100號', '31', "
            "'現金', 'S2', '李二', NULL),"
            "('B1', '同心', '', '', '', '', '', NULL, NULL, '5', '', 'S1', '王一', '1130101')");
    }
    QStringList 查(int 種類, QString t0, QString t1 = {}, bool 停用不列 = false,
                   const QString& 本人 = {}) {
        const auto s = 組合查詢(查詢(), 種類, {t0, t1}, [&](查詢條件& w) {
            if (停用不列) 加入停用條件(w);
            if (!本人.isEmpty()) 加入本人條件(w, 本人);
        });
        資料庫連線 cn(庫.連線字串());
        // Column 8 carries the code; its width is 0 in 欄寬, so the list does not show it.
        return 代號們(cn.查詢(s.sql, s.參數), 8);
    }
};

// The search kinds match differently. For an address, "100" finds A1 by its postcode and A2 by its
// street, but "00" finds only A2, because a postcode must begin with the text. An empty text also
// lists B1, whose address is null.
TEST_F(客戶查詢測試, 九種條件) {
    struct 例 {
        int 種類;
        const char* t0;
        const char* t1;
        QStringList 結果;
    } 例表[] = {
        {客戶代號, "A", "", {"A1", "A2"}},
        {客戶代號, "同", "", {"A1", "B1"}},  // the short name contains it
        {客戶簡稱, "B", "", {"B1"}},         // the code begins with it
        {電話傳真, "04-", "", {"A2"}},
        {電話傳真, "09", "", {"A1"}},
        {統一編號, "67", "", {"A2"}},
        {通訊地址, "100", "", {"A1", "A2"}},  // postcode begins, address contains
        {通訊地址, "00", "", {"A2"}},
        {結帳日, "3", "", {"A2"}},
        {收款方式, "月", "", {"A1"}},
        {代號區間, "A2", "zzzzzzzzzz", {"A2", "B1"}},
        {業務人員, "李", "", {"A2"}},
        {業務人員, "S1", "", {"A1", "B1"}},
        {客戶簡稱, "%", "", {"A2"}},  // "%" matches itself
        {客戶代號, "", "", {"A1", "A2", "B1"}},
    };
    for (const auto& e : 例表) EXPECT_EQ(查(e.種類, e.t0, e.t1), e.結果) << e.種類 << " " << e.t0;
}

TEST_F(客戶查詢測試, 停用不列與本人限制) {
    EXPECT_EQ(查(客戶代號, "", {}, true), QStringList({"A1", "A2"}));
    EXPECT_EQ(查(客戶代號, "", {}, false, "S1"), QStringList({"A1", "B1"}));
    EXPECT_EQ(查(電話傳真, "0", {}, true, "S1"), QStringList({"A1"}));
}

TEST_F(客戶查詢測試, 清單的地址欄接上郵遞區號) {
    const auto s = 組合查詢(查詢(), 代號區間, {"A1", "A2"});
    資料庫連線 cn(庫.連線字串());
    資料集 rs = cn.查詢(s.sql, s.參數);
    EXPECT_EQ(rs.文字(7), "100台北市");
    EXPECT_EQ(查詢().欄寬(), QVector<int>({1000, 1000, 1200, 1500, 1500, 1500, 1000, 4000, 0}));
}

// Unlike the query page, this needs whole values in the exact case: "b1" does not find B1. Name
// and phone must fit the same customer, so A1 with A2's number gives nothing, and so do two
// blanks.
TEST_F(客戶查詢測試, 速查完全相同且受本人限制) {
    const QString cs = 庫.連線字串();
    EXPECT_EQ(速查(cs, "大同", {}, false, {}), "A1");
    EXPECT_EQ(速查(cs, "b1", {}, false, {}), "");
    EXPECT_EQ(速查(cs, "B1", {}, false, {}), "B1");  // deactivated customers count
    EXPECT_EQ(速查(cs, {}, "04-7", false, {}), "A2");
    EXPECT_EQ(速查(cs, "A1", "03-9", false, {}), "");
    EXPECT_EQ(速查(cs, {}, "04-7", true, "S1"), "");
    EXPECT_EQ(速查(cs, {}, "0912", true, "S1"), "A1");
    EXPECT_EQ(速查(cs, {}, {}, false, {}), "");
}

TEST(客戶名冊, 空白條件不排除空值欄位) {
    客戶測試庫 庫;
    庫.執行(
        "INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 等級, 業務員代號, 業務員名稱, 郵遞區號, "
        "通訊地址, 停用日期) VALUES "
        "('C1', '甲', NULL, NULL, NULL, NULL, NULL, NULL),"
        "('C2', '乙', 'A級', 'S1', '王一', '100', '台北市', ''),"
        "('C3', '丙', 'B級', 'S2', '李二', '300', '新竹100', '1130101')");
    // Fields left out of an entry keep their defaults and must not filter: C1, nearly all null,
    // stays in the unfiltered list. "_" finds nobody because it is taken literally, not as a
    // wildcard.
    struct 例 {
        名冊條件 c;
        QStringList 結果;
    } 例表[] = {
        {{}, {"C1", "C2", "C3"}},
        {{.客戶 = "乙"}, {"C2"}},
        {{.業務 = "王"}, {"C2"}},
        {{.業務 = "S2"}, {"C3"}},
        {{.等級 = "級"}, {"C2", "C3"}},
        {{.地址 = "10"}, {"C2", "C3"}},  // postcode begins or address contains
        {{.地址 = "0"}, {"C3"}},
        {{.地址 = "00"}, {"C3"}},
        {{.停用不印 = true}, {"C1", "C2"}},
        {{.限本人 = true, .業務員代號 = "S1"}, {"C2"}},
        {{.業務 = "李", .限本人 = true, .業務員代號 = "S1"}, {}},
        {{.客戶 = "_"}, {}},
    };
    資料庫連線 cn(庫.連線字串());
    for (const auto& e : 例表) {
        const 語法 s = 名冊語法(e.c);
        EXPECT_EQ(代號們(cn.查詢(s.sql, s.參數)), e.結果) << e.c.客戶.toStdString();
    }
    // The second argument selects the short form of the roster query, with four columns.
    const 語法 四 = 名冊語法({}, true);
    資料集 rs = cn.查詢(四.sql, 四.參數);
    EXPECT_EQ(rs.欄位數(), 4);
}

}  // namespace
