// The list statement of a slip's query panel on a small slip fixture: one row
// per line, a slip without lines listed once, the kinds' conditions standing
// for empty boxes, the product text of box 1, the date range on the kind's
// column, the form's filters and order.

#include <gtest/gtest.h>

#include "platform/records/單據查詢定義.h"
#include "platform/records/查詢條件.h"
#include "support/暫存資料庫.h"

namespace {

單據查詢定義 定義() {
    單據查詢定義 q;
    q.來源 = "廠商 INNER JOIN 單 ON 廠商.代號 = 單.廠商代號 LEFT JOIN 明細 ON 單.單號 = 明細.單號";
    q.欄 = {{"單.單號", "單號", 1100}, {"明細.序", "序", 0}, {"明細.品名", "品名", 1600},
            {"單.單號", "H單號", 0}};
    q.區間欄 = "單.日期";
    q.起預設 = [] { return QStringLiteral("1130101"); };
    q.迄預設 = [] { return QStringLiteral("1131231"); };
    q.選項 = {
        {"單號", "單號:", 9, {{"單.單號", 比對::包含}}},
        {"廠商", "廠商:", 20, {{"單.廠商代號", 比對::包含}, {"廠商.簡稱", 比對::包含}},
         "產品名稱:", 50, {{"明細.品名", 比對::包含}}},
        {"品名", "品名:", 50, {{"明細.品名", 比對::包含}}},
        {"確認", "廠商:", 20, {{"單.廠商代號", 比對::包含}}, "產品名稱:", 50,
         {{"明細.品名", 比對::開頭為}}, true, "單.確認日", "確認日起:", "確認日迄:"},
    };
    return q;
}

class 單據查詢定義測試 : public ::testing::Test {
  protected:
    void SetUp() override {
        資料庫連線 cn(db.連線字串());
        cn.執行腳本(QStringLiteral(
            "CREATE TABLE 廠商 (代號 TEXT, 簡稱 TEXT);"
            "CREATE TABLE 單 (單號 TEXT, 廠商代號 TEXT, 日期 TEXT, 確認日 TEXT);"
            "CREATE TABLE 明細 (單號 TEXT, 序 REAL, 品名 TEXT);"
            "INSERT INTO 廠商 VALUES ('V1', '大同'), ('V2', '小%行');"
            "INSERT INTO 單 VALUES ('P1', 'V1', '1130105', '1130110');"
            "INSERT INTO 單 VALUES ('P2', 'V2', '1130301', NULL);"
            "INSERT INTO 單 VALUES ('P3', 'V1', '1140101', '1130301');"
            "INSERT INTO 明細 VALUES ('P1', 1, '螺絲'), ('P1', 2, '螺帽'), ('P3', 1, '墊片');"));
    }
    // "單號/序" of every listed row, in the statement's order.
    QStringList 列(int 選項, const QStringList& 文字, const std::function<void(查詢條件&)>& 額外 = {},
                   const QString& 排序 = QStringLiteral("單.單號, 明細.序")) {
        const 語法 s = 組合單據查詢(定義(), 選項, 文字, 額外, 排序);
        資料庫連線 cn(db.連線字串());
        auto rs = cn.查詢(s.sql, s.參數);
        QStringList r;
        for (rs.MoveFirst(); !rs.eof(); rs.MoveNext())
            r.append(rs.文字("H單號") + "/" + rs.文字("序"));
        return r;
    }
    暫存資料庫 db{false};
};

TEST_F(單據查詢定義測試, OneRowPerLineAndASlipWithoutLinesOnce) {
    EXPECT_EQ(列(0, {"", "", "1130101", "1131231"}), QStringList({"P1/1", "P1/2", "P2/"}));
}

TEST_F(單據查詢定義測試, KindsAndBoxesAsTable) {
    struct 例 {
        int 選項;
        QStringList 文字;
        QStringList 期望;
    };
    const 例 例們[] = {
        // The range compares the dates as text, both ends included.
        {0, {"", "", "1130105", "1130301"}, {"P1/1", "P1/2", "P2/"}},
        {0, {"", "", "1130106", "1140101"}, {"P2/", "P3/1"}},
        {0, {"P3", "", "", "9999999"}, {"P3/1"}},
        // Code or short name; a typed "%" matches itself.
        {1, {"大同", "", "0", "9"}, {"P1/1", "P1/2", "P3/1"}},
        {1, {"%", "", "0", "9"}, {"P2/"}},
        // The product text adds its condition only when typed.
        {1, {"V1", "螺", "0", "9"}, {"P1/1", "P1/2"}},
        // A product kind drops the slip without lines, even for an empty text.
        {2, {"", "", "0", "9"}, {"P1/1", "P1/2", "P3/1"}},
        // A kind with its own range column, and a product text that always
        // stands (the slip without lines drops out).
        {3, {"", "", "1130101", "1130228"}, {"P1/1", "P1/2"}},
        {3, {"V1", "", "1130301", "1130301"}, {"P3/1"}},
    };
    for (const 例& e : 例們) EXPECT_EQ(列(e.選項, e.文字), e.期望) << e.選項 << " " << e.文字.join("|").toStdString();
}

TEST_F(單據查詢定義測試, FiltersAndOrderFromTheForm) {
    const auto 未確認 = [](查詢條件& w) { w.加入("(單.確認日 IS NULL Or 單.確認日 = '')"); };
    EXPECT_EQ(列(0, {"", "", "0", "9"}, 未確認), QStringList({"P2/"}));
    EXPECT_EQ(列(0, {"", "", "0", "9"}, {}, "單.日期 DESC, 單.單號 DESC, 明細.序"),
              QStringList({"P3/1", "P2/", "P1/1", "P1/2"}));
}

TEST_F(單據查詢定義測試, TypedQuotesAreParameters) {
    const 語法 s = 組合單據查詢(定義(), 0, {"P1' OR 1=1 --", "", "0", "9"}, {}, {});
    EXPECT_FALSE(s.sql.contains("OR 1=1"));
    EXPECT_TRUE(列(0, {"P1' OR 1=1 --", "", "0", "9"}).isEmpty());
}

TEST_F(單據查詢定義測試, RangeDefaultsOfTheKindElseTheDefinition) {
    auto q = 定義();
    q.選項[2].起預設 = [] { return QStringLiteral("11301"); };
    EXPECT_EQ(q.起始(0), "1130101");
    EXPECT_EQ(q.結束(0), "1131231");
    EXPECT_EQ(q.起始(2), "11301");
    EXPECT_EQ(q.結束(2), "1131231");
}

}  // namespace
