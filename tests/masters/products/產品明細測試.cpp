/*
 * Checks a product's component list and the kits made from it, against a fresh database in each
 * test and each table case. Rows enter through plain SQL helpers or 儲存, the calls under test get
 * only the connection string, and the outcome is read back both through the module's readers and
 * by raw queries. The list comes first, since the number of kits that can be made, and the stock
 * moved by 組成, follow from its usages.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "masters/products/產品明細.h"
#include "產品測試環境.h"

using namespace 產品明細;

namespace {
// The component's code also serves as its name, as the tests using this helper check quantities
// only.
void 明細(產品測試庫& 庫, const QString& 產品, int 序, const QString& 子, double 使用量) {
    庫.執行(
        "INSERT INTO 產品明細 (產品代號, 序, 子產品代號, 子產品名稱, 使用量) VALUES (?, ?, ?, ?, "
        "?)",
        {產品, 序, 子, 子, 使用量});
}
// Returns the stock as stored text, so the expectations also fix its form: "14" rather than
// "14.0".
QString 庫存(產品測試庫& 庫, const QString& 代號) {
    return 庫.單值("SELECT 庫存數量 FROM 產品資料 WHERE 產品代號 = ?", {代號}).toString();
}
}  // namespace

TEST(產品明細, 儲存略過空白列拒絕自身並設定旗標) {
    產品測試庫 庫;
    庫.加入產品("P", "組合");
    庫.加入產品("A", "甲", "10", "0", "", "", "2.5");
    // The middle row has a usage but neither code nor name and is dropped. X is no known product,
    // yet its row is kept, so the sequence runs 1, 2 without a gap.
    QVector<明細列> 列 = {{"A", "甲", "2", " 備 "}, {"", "", "3", ""}, {"X", "不存在", "", ""}};
    EXPECT_EQ(儲存(庫.連線字串(), "P", 列), QString("Y"));
    EXPECT_EQ(庫.筆數("產品明細"), 2);
    EXPECT_EQ(庫.單值("SELECT max(序) FROM 產品明細").toInt(), 2);
    EXPECT_EQ(庫.單值("SELECT BOM FROM 產品資料 WHERE 產品代號 = 'P'").toString(), QString("Y"));
    const auto r = 讀取(庫.連線字串(), "P");
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0].庫存數量, QString("10"));
    EXPECT_EQ(r[0].備註, QString("備"));
    EXPECT_EQ(r[1].成本價格, QString(""));
    // The line cost is usage × cost, not stock × cost.
    EXPECT_DOUBLE_EQ(行成本(r[0]), 5);
    // A gives 2 × 2.5 = 5, and X, with an empty cost, adds nothing.
    EXPECT_DOUBLE_EQ(單位成本(r), 5);
    // One row naming the product itself refuses the whole list; the two rows stored before stay.
    列.append({"P", "組合", "1", ""});
    EXPECT_THROW(儲存(庫.連線字串(), "P", 列), std::invalid_argument);
    EXPECT_EQ(庫.筆數("產品明細"), 2);
    EXPECT_EQ(儲存(庫.連線字串(), "P", {}), QString("N"));
    EXPECT_EQ(庫.單值("SELECT BOM FROM 產品資料 WHERE 產品代號 = 'P'").toString(), QString("N"));
    // A product deleted meanwhile takes no list.
    try {
        儲存(庫.連線字串(), "GONE", {{"A", "甲", "2", ""}});
        ADD_FAILURE() << "stored";
    } catch (const 資料庫錯誤& e) {
        EXPECT_EQ(e.訊息(), "「GONE」已不存在(可能已被其他使用者刪除), 無法儲存!");
    }
    EXPECT_EQ(庫.筆數("產品明細", "產品代號 = 'GONE'"), 0);
    EXPECT_EQ(查詢產品(庫.連線字串(), "甲")->value(0), QString("A"));
    EXPECT_FALSE(查詢產品(庫.連線字串(), "乙"));
}

TEST(產品組合, 可組成數量與庫存異動) {
    // The scarcest component decides: 10/2 = 5 and 7/3 = 2 give 2. Lines on one component add up
    // first, 10/(2+3) = 2. Fractions round down, so -0.4 gives -1, not 0.
    struct 例 {
        const char* 說明;
        QVector<std::pair<QString, double>> 線;  // component, usage
        qint64 可;
    } 例表[] = {
        {"10/2 and 7/3", {{"A", 2}, {"B", 3}}, 2},
        {"a component on two lines", {{"A", 2}, {"A", 3}}, 2},
        {"a usage of 0 is skipped", {{"A", 0}, {"B", 3}}, 2},
        {"no lines", {}, 99999999},
        {"missing component", {{"X", 1}}, 99999999},
        {"2.6 in stock, usage 1", {{"C", 1}}, 2},
        {"negative stock", {{"D", 1}}, -1},
    };
    for (const auto& e : 例表) {
        SCOPED_TRACE(e.說明);
        產品測試庫 庫;
        庫.加入產品("P", "組合", "12");
        庫.加入產品("A", "甲", "10");
        庫.加入產品("B", "乙", "7");
        庫.加入產品("C", "丙", "2.6");
        庫.加入產品("D", "丁", "-0.4");
        int 序 = 0;
        for (const auto& [子, 用量] : e.線) 明細(庫, "P", ++序, 子, 用量);
        EXPECT_EQ(可組成數量(庫.連線字串(), "P"), e.可);
    }
    產品測試庫 庫;
    庫.加入產品("P", "組合", "12");
    庫.加入產品("A", "甲", "4.5");
    庫.加入產品("B", "乙", "10");
    明細(庫, "P", 1, "A", 1.25);
    明細(庫, "P", 2, "B", 1);
    明細(庫, "P", 3, "B", 2);
    // For two kits A falls by 2 × 1.25 to 2, B by 2 × (1 + 2) to 4, and P rises from 12 to 14.
    組成(庫.連線字串(), "P", 2, "王", "1130507-09:00:00");
    EXPECT_EQ(庫存(庫, "P"), QString("14"));
    EXPECT_EQ(庫存(庫, "A"), QString("2"));
    EXPECT_EQ(庫存(庫, "B"), QString("4"));
    組成(庫.連線字串(), "P", 1, "李", "1130507-10:00:00");
    const auto 記錄 = 讀取組合記錄(庫.連線字串(), "P");
    ASSERT_EQ(記錄.size(), 2);
    EXPECT_EQ(記錄[0].人員, QString("李"));
    EXPECT_EQ(庫.單值("SELECT max(序) FROM 產品組合明細").toInt(), 2);
    EXPECT_THROW(組成(庫.連線字串(), "P", 0, "王", "t"), std::invalid_argument);
}

TEST(產品組成, 交易內重算可組成數量不足時不寫入) {
    // The window counted 5 (A 10 / 2); another workstation's sale then took
    // 7 of A: only 1 can still be made.
    產品測試庫 庫;
    庫.加入產品("P", "組合", "0");
    庫.加入產品("A", "甲", "10");
    明細(庫, "P", 1, "A", 2);
    ASSERT_EQ(可組成數量(庫.連線字串(), "P"), 5);
    庫.執行("UPDATE 產品資料 SET 庫存數量 = '3' WHERE 產品代號 = 'A'");
    // The result is the count worked out anew: 3/2 gives 1, below the 5 asked, so neither stock
    // nor log changes. A caller must compare it with what it asked for.
    EXPECT_EQ(組成(庫.連線字串(), "P", 5, "王", "1130507-09:00:00"), 1);
    EXPECT_EQ(庫存(庫, "A"), QString("3"));
    EXPECT_EQ(庫存(庫, "P"), QString("0"));
    EXPECT_EQ(庫.筆數("產品組合明細"), 0);
    // What is still possible goes through.
    EXPECT_EQ(組成(庫.連線字串(), "P", 1, "王", "1130507-09:00:01"), 1);
    EXPECT_EQ(庫存(庫, "A"), QString("1"));
    EXPECT_EQ(庫存(庫, "P"), QString("1"));
    EXPECT_EQ(庫.筆數("產品組合明細"), 1);
}
