// The standard quotation items on a real database: the next code (tails as
// numbers), the unit price as stored, a change to a free and a used code,
// the list query's kinds with typed wildcards and the roster's rows.
#include <gtest/gtest.h>

#include "platform/database/資料庫.h"
#include "platform/records/查詢條件.h"
#include "quotationprint/報價基本資料.h"
#include "support/暫存資料庫.h"

namespace {

// GoogleTest builds a new fixture object for each test, so every TEST_F starts on its own database
// and codes may repeat between tests.
class 報價基本資料測試 : public ::testing::Test {
  protected:
    // Must stay above cn: members initialise in declaration order and cn takes its connection
    // string from db. Destruction runs in reverse, so cn goes first.
    暫存資料庫 db;
    資料庫連線 cn{db.連線字串()};

    void 加(const QString& 代號, const QString& 內容 = "品項", const QString& 單價 = "10") {
        記錄程序::新增(db.連線字串(), 報價基本資料::資料表(),
                       {{"代號", 代號}, {"報價內容", 內容}, {"單價", 單價}, {"單位", "個"}, {"備註", "註"}});
    }
    // Gathers column 0 in the order the query returns it, so the list comparisons below check
    // sorting as well as selection.
    QStringList 代號(const 語法& s) {
        QStringList r;
        const 資料集 rs = cn.查詢(s.sql, s.參數);
        for (const auto& 列 : rs.全部列()) r << 列.value(0).toString();
        return r;
    }
};

TEST_F(報價基本資料測試, 下一代號) {
    const struct {
        QStringList 已有;
        QString 下一個;
    } 表[] = {
        {{}, "0001"},
        {{"A001", "A002", "A003", "A004", "A005", "A006", "A007", "A008", "A009", "A010", "A011",
          "A012"},
         "A013"},
        {{"999", "1000"}, "1001"},  // tails compared as numbers
        {{"ABCD"}, "ABCD"},         // no digit: proposed again
        {{"Q099"}, "Q100"},
    };
    // The cases share one database, so the table is emptied first; otherwise A012 from the second
    // case would still be there when 999 and 1000 are tried.
    for (const auto& e : 表) {
        cn.執行("DELETE FROM 報價資料");
        for (const QString& c : e.已有) 加(c);
        EXPECT_EQ(報價基本資料::下一代號(db.連線字串()), e.下一個) << e.已有.join(",").toStdString();
    }
}

TEST(報價單價, 存成純數字) {
    const struct {
        QString 輸入, 存入;
    } 表[] = {{"12.50", "12.5"}, {"1,200", "1200"}, {"", "0"},     {" 8 ", "8"},
             {"-3.0", "-3"},     {"abc", "0"},      {"1,234.50", "1234.5"}};
    for (const auto& e : 表) EXPECT_EQ(報價基本資料::單價文字(e.輸入), e.存入) << e.輸入.toStdString();
    // Spaces are refused as typed characters, yet " 8 " converts to "8" above: the key filter and
    // the conversion are separate rules.
    for (QChar c : QStringLiteral("0123456789-.,")) EXPECT_TRUE(報價基本資料::單價字元(c));
    for (QChar c : QStringLiteral("a+ $元")) EXPECT_FALSE(報價基本資料::單價字元(c));
}

TEST_F(報價基本資料測試, 改代號到空的代號或已用的代號) {
    加("0001", "鋼板", "100");
    加("0002", "鋁板", "50");
    記錄 r{{"代號", "0009"}, {"報價內容", "鋼板"}, {"單價", "100"}, {"單位", "片"}, {"備註", ""}};
    // The old key is passed apart from the record, whose 代號 already holds the new one; that is how
    // a rename is told from a plain update.
    記錄程序::更新(db.連線字串(), 報價基本資料::資料表(), "0001", r);
    EXPECT_EQ(記錄程序::所有鍵(db.連線字串(), 報價基本資料::資料表()), (QStringList{"0002", "0009"}));
    EXPECT_EQ(cn.單值("SELECT 單位 FROM 報價資料 WHERE 代號 = '0009'").toString(), "片");
    r["代號"] = "0002";
    try {
        記錄程序::更新(db.連線字串(), 報價基本資料::資料表(), "0009", r);
        FAIL() << "a used code was taken";
    } catch (const 資料庫錯誤& e) {
        EXPECT_EQ(e.種類(), 錯誤種類::重複鍵);
    }
    // Both rows stay as they were.
    EXPECT_EQ(cn.單值("SELECT 報價內容 FROM 報價資料 WHERE 代號 = '0002'").toString(), "鋁板");
    EXPECT_EQ(cn.單值("SELECT 報價內容 FROM 報價資料 WHERE 代號 = '0009'").toString(), "鋼板");
}

TEST_F(報價基本資料測試, 查詢代號開頭與內容包含萬用字元照字面) {
    for (const char* c : {"A1", "A10", "A123", "BA1", "A%1", "A_X"}) 加(c, QString("內容%1").arg(c));
    加("C1", "不鏽鋼管");
    加("C2", "打折50%");
    const 查詢定義 q = 報價基本資料::查詢();
    auto 列出 = [&](int 選項, const QString& 文字) { return 代號(組合查詢(q, 選項, {文字})); };
    EXPECT_EQ(列出(0, "A1"), (QStringList{"A1", "A10", "A123"}));
    // Taken as a wildcard, "A%" would match all five codes that begin with A, not just A%1. BA1 is
    // there to show that option 0 matches the start only.
    EXPECT_EQ(列出(0, "A%"), QStringList{"A%1"});
    EXPECT_EQ(列出(0, "A_"), QStringList{"A_X"});
    EXPECT_EQ(列出(1, "鋼"), QStringList{"C1"});
    // Unescaped, "0%" would also find 內容A10, which contains a 0.
    EXPECT_EQ(列出(1, "0%"), QStringList{"C2"});
    EXPECT_EQ(列出(0, "").size(), 8);
    EXPECT_EQ(q.欄寬(), (QVector<int>{1300, 3800, 1400, 800, 2500, 0}));
}

TEST_F(報價基本資料測試, 名冊的列) {
    // Added out of order, so the sorted lists below must come from the query.
    for (const char* c : {"0003", "0001", "0002"}) 加(c);
    // "-8" selects the single code in the second argument and "-9" selects everything; other
    // values form an inclusive range, empty when reversed.
    EXPECT_EQ(代號(報價基本資料::列印語法("-8", "0002")), QStringList{"0002"});
    EXPECT_EQ(代號(報價基本資料::列印語法("-9", "")), (QStringList{"0001", "0002", "0003"}));
    EXPECT_EQ(代號(報價基本資料::列印語法("0002", "0003")), (QStringList{"0002", "0003"}));
    EXPECT_EQ(代號(報價基本資料::列印語法("0003", "0001")), QStringList{});
    const 資料集 全 = 報價基本資料::所有報價資料(cn);
    EXPECT_EQ(全.欄位名稱(), (QStringList{"代號", "報價內容", "單價", "單位", "備註"}));
    EXPECT_EQ(全.全部列()[0].value(0).toString(), "0001");
}

}  // namespace
