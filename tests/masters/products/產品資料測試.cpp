/*
 * Checks the product record through its life: display, insert, change, rename, copy, delete,
 * search, printing and picking. Most save tests read the product, turn that reading into a
 * request, perhaps alter rows as another station would, then save and look at the tables directly.
 * The reading matters because a change is compared with it before anything is written. Renames and
 * deletes reach far beyond the product's own row, so those tests fill the dependent tables first
 * and count rows in them afterwards.
 */
#include <gtest/gtest.h>

#include "masters/products/產品資料.h"
#include "platform/database/資料庫.h"
#include "platform/records/查詢定義.h"
#include "platform/records/查詢條件.h"
#include "platform/records/記錄影像.h"
#include "產品測試環境.h"

using namespace 產品資料;

namespace {

// These five tables and the eight below, together with 產品明細, make up the fourteen. A table added
// to the cascade belongs in one of the lists, or the loops over them won't check it.
const QStringList 單據表 = {"銷貨明細", "報價明細", "進貨明細", "入庫明細", "出庫明細"};
const QStringList 附屬表 = {"產品牌價",       "產品調價記錄", "產品成本結轉", "產品組合明細",
                            "客戶產品成本價", "客戶產品資料", "廠商產品資料", "廠商詢價記錄"};

// The product P1 once in each of the fourteen tables of the cascade (the
// slip lines only when 使用中), a component of P9, and its own BOM line.
void 放入各表(產品測試庫& 庫, bool 使用中) {
    庫.加入產品("P1", "舊名", "5");
    庫.加入產品("P9", "組合品");
    庫.加入產品("P2", "別的");
    // P1 appears in both roles, as component of P9 and as owner of a line for P2, so a rename has
    // to reach both code columns.
    庫.執行(
        "INSERT INTO 產品明細 (產品代號, 序, 子產品代號, 子產品名稱, 使用量) VALUES "
        "('P9', 1, 'P1', '舊名', 2), ('P1', 1, 'P2', '別的', 1)");
    庫.執行(
        "INSERT INTO 產品牌價 (數量1, 數量2, 售價, 產品代號, 序) VALUES ('1', '9', '10', 'P1', 1)");
    庫.執行("INSERT INTO 產品調價記錄 (廠商代號, 產品代號) VALUES ('V1', 'P1')");
    庫.執行("INSERT INTO 產品成本結轉 (產品代號, 序, 單價) VALUES ('P1', 1, '3')");
    庫.執行("INSERT INTO 產品組合明細 (產品代號, 序, 數量) VALUES ('P1', 1, '3')");
    庫.執行("INSERT INTO 客戶產品成本價 (客戶代號, 產品代號, 成本價格) VALUES ('C1', 'P1', 3)");
    庫.執行("INSERT INTO 客戶產品資料 (客戶代號, 序, 產品代號) VALUES ('C1', '1', 'P1')");
    庫.執行("INSERT INTO 廠商產品資料 (廠商代號, 產品代號) VALUES ('V1', 'P1')");
    庫.執行("INSERT INTO 廠商詢價記錄 (廠商代號, 產品代號) VALUES ('V1', 'P1')");
    if (使用中)
        for (const QString& t : 單據表) 庫.加入單據明細(t, "P1", "舊名");
}

// Builds a change request from what the database holds at this moment. Call it before the
// statement that plays the other station: 顯示 keeps this reading, and the save detects a conflict
// by comparing with it.
儲存要求 修改要求(產品測試庫& 庫, const QString& 新代號, const QString& 名稱, bool 釋放) {
    const auto r = 讀取(庫.連線字串(), "P1");
    EXPECT_TRUE(r.has_value());
    儲存要求 q;
    q.種類 = 儲存種類::修改;
    q.畫面 = r->資料;
    q.畫面["產品代號"] = 新代號;
    q.畫面["產品名稱"] = 名稱;
    q.原代號 = "P1";
    q.代號已釋放 = 釋放;
    q.顯示名稱 = "舊名";
    // A product counts as in use here when the reading lists at least one holder.
    q.使用中 = !r->持有清單.isEmpty();
    q.圖片 = r->圖片;
    q.顯示 = r;
    return q;
}

// Quotation lines hold the product's code and name in 代號 and 內容; these two helpers let one loop
// cover all five slip tables.
QString 單據代號欄(const QString& t) { return t == "報價明細" ? "代號" : "產品代號"; }
QString 單據名稱欄(const QString& t) { return t == "報價明細" ? "內容" : "產品名稱"; }

}  // namespace

TEST(產品顯示, 數字以純數字文字顯示) {
    // Reading stops at the first character that doesn't fit a plain number, so "1,000" shows as 1.
    // Trailing zeros are dropped and empty text shows as 0.
    const std::pair<const char*, const char*> 例[] = {{"12.50", "12.5"}, {"", "0"},
                                                      {"1,000", "1"},    {"0.000", "0"},
                                                      {"-3.10", "-3.1"}, {"7", "7"}};
    for (auto [入, 出] : 例) EXPECT_EQ(數字顯示(入), QString::fromUtf8(出)) << 入;
}

TEST(產品顯示, 持有清單依表的次序並帶標記) {
    產品測試庫 庫;
    庫.加入產品("P1", "甲");
    庫.加入產品("P2", "乙");
    庫.加入單據明細("進貨明細", "P1", "甲");
    庫.加入單據明細("銷貨明細", "P1", "甲");
    庫.加入單據明細("報價明細", "P2", "乙");
    庫.執行("INSERT INTO 產品牌價 (產品代號, 序) VALUES ('P1', 1)");
    庫.執行("INSERT INTO 產品調價記錄 (廠商代號, 產品代號) VALUES ('V', 'P2')");
    const auto a = 讀取(庫.連線字串(), " P1 ");
    ASSERT_TRUE(a);
    // The purchase line went in first but sales are named first: the order is that of the tables,
    // not of the rows. The code was also asked for with blanks around it.
    EXPECT_EQ(a->持有清單, QString("『銷貨作業系統』、『進貨作業系統』、"));
    EXPECT_TRUE(a->有牌價);
    EXPECT_FALSE(a->有調價記錄);
    EXPECT_EQ(a->資料["成本價格"].toString(), QString("12.5"));
    const auto b = 讀取(庫.連線字串(), "P2");
    EXPECT_EQ(b->持有清單, QString("『報價作業系統』、"));
    EXPECT_TRUE(b->有調價記錄);
    EXPECT_FALSE(讀取(庫.連線字串(), "P3"));
}

TEST(產品儲存, 新增寫入庫存零與隱藏成本且圖片位元組不變) {
    產品測試庫 庫;
    QByteArray 圖(15000, '\0');
    // Multiplying by 7 runs through all 256 byte values, zero included, so any text conversion on
    // the way to the column or back would show.
    for (int i = 0; i < 圖.size(); ++i) 圖[i] = char(i * 7);
    儲存要求 q;
    // Each field tests one rule: code and name are trimmed, the asterisks give way to 隱藏成本,
    // "12.50元" becomes 12.5, the typed stock of 99 is ignored for 0, and "abc" becomes 0. The
    // description keeps its blanks and line break.
    q.畫面 = {{"產品代號", " N1 "},       {"產品名稱", " 新品 "}, {"成本價格", "********"},
              {"建議售價", "12.50元"},    {"庫存數量", "99"},     {"安全存量", "abc"},
              {"產品說明", "  第一行\n"}, {"BOM", "N"},           {"建檔日期", "1130507"}};
    q.隱藏成本 = "0";
    q.圖片 = 圖;
    EXPECT_EQ(儲存(庫.連線字串(), q), QString("N1"));
    資料庫連線 cn(庫.連線字串());
    資料集 rs = cn.查詢("SELECT * FROM 產品資料 WHERE 產品代號 = 'N1'");
    ASSERT_FALSE(rs.空的());
    EXPECT_EQ(rs.文字("產品名稱"), QString("新品"));
    EXPECT_EQ(rs.文字("成本價格"), QString("0"));
    EXPECT_EQ(rs.文字("建議售價"), QString("12.5"));
    EXPECT_EQ(rs.文字("庫存數量"), QString("0"));
    EXPECT_EQ(rs.文字("安全存量"), QString("0"));
    EXPECT_EQ(rs.文字("產品說明"), QString("  第一行\n"));
    EXPECT_EQ(rs.位元組("IMAGE"), 圖);
    // A taken code.
    try {
        // The same request again meets the N1 it has just stored.
        儲存(庫.連線字串(), q);
        FAIL();
    } catch (const 資料庫錯誤& e) {
        EXPECT_EQ(e.種類(), 錯誤種類::重複鍵);
    }
}

TEST(產品儲存, 修改保留庫存與隱藏的成本並可清除圖片) {
    產品測試庫 庫;
    庫.加入產品("P1", "甲", "7", "0", "", "", "33.3");
    庫.執行("UPDATE 產品資料 SET IMAGE = ? WHERE 產品代號 = 'P1'", {QByteArray("abc")});
    auto q = 修改要求(庫, "P1", "甲", false);
    // Asterisks mean the user could not see the cost, so the save must keep 33.3 rather than store
    // the mask. The stock typed on the next line is ignored too, since a change leaves stock
    // alone.
    q.畫面["成本價格"] = "********";
    q.畫面["庫存數量"] = "1000";
    q.隱藏成本 = "33.3";
    q.圖片 = {};  // the picture cleared on the screen
    儲存(庫.連線字串(), q);
    EXPECT_EQ(庫.單值("SELECT 庫存數量 FROM 產品資料").toString(), QString("7"));
    EXPECT_EQ(庫.單值("SELECT 成本價格 FROM 產品資料").toString(), QString("33.3"));
    // An empty picture is stored as NULL, not as a value of zero length.
    EXPECT_EQ(庫.筆數("產品資料", "IMAGE IS NULL"), 1);
    // A product deleted meanwhile fails the change.
    庫.執行("DELETE FROM 產品資料");
    EXPECT_THROW(儲存(庫.連線字串(), q), 資料庫錯誤);
}

TEST(產品儲存, 改名連動十四個表) {
    // The last two flags say whether slip lines should show the new code and the new name. They
    // are separate because a rename may touch just one: with "code only, held" the slips take Q1
    // but still read 舊名.
    struct 例 {
        const char* 說明;
        bool 使用中;
        bool 釋放;
        const char* 新代號;
        const char* 名稱;
        bool 單據改代號;
        bool 單據改名稱;
    } 例表[] = {
        {"code only, held", true, true, "Q1", "舊名", true, false},
        {"name only, held", true, false, "P1", "新名", false, true},
        {"name only, unheld", false, false, "P1", "新名", false, false},
        {"both, held", true, true, "Q1", "新名", true, true},
    };
    for (const auto& e : 例表) {
        SCOPED_TRACE(e.說明);
        產品測試庫 庫;
        放入各表(庫, e.使用中);
        儲存(庫.連線字串(), 修改要求(庫, e.新代號, e.名稱, e.釋放));
        const QString 新 = e.新代號;
        EXPECT_EQ(庫.筆數("產品資料", "產品代號 = ? AND 產品名稱 = ?", {新, e.名稱}), 1);
        // The line in P9's list names P1 as component, so it takes both the code and the name;
        // P1's own line below only changes its owner code.
        EXPECT_EQ(庫.筆數("產品明細", "產品代號 = 'P9' AND 子產品代號 = ? AND 子產品名稱 = ?",
                          {新, e.名稱}),
                  1);
        EXPECT_EQ(庫.筆數("產品明細", "產品代號 = ? AND 子產品代號 = 'P2'", {新}), 1);
        for (const QString& t : 附屬表)
            EXPECT_EQ(庫.筆數(t, "產品代號 = ?", {新}), 1) << t.toStdString();
        // Without slip lines there is nothing to count in those tables.
        if (!e.使用中) continue;
        for (const QString& t : 單據表) {
            EXPECT_EQ(庫.筆數(t, 單據代號欄(t) + " = ?", {e.單據改代號 ? 新 : QString("P1")}), 1)
                << t.toStdString();
            EXPECT_EQ(庫.筆數(t, 單據名稱欄(t) + " = ?",
                              {e.單據改名稱 ? QString(e.名稱) : QString("舊名")}),
                      1)
                << t.toStdString();
        }
    }
}

// What a sale moved of a component (or of a kit) keeps naming the product
// under its new code, so that the sale's undo gives it back there; while it
// names a product, the product is in use.
TEST(產品儲存, 改名與刪除顧及銷貨記下的元件異動) {
    產品測試庫 庫;
    放入各表(庫, false);
    庫.執行("INSERT INTO 銷貨明細元件 (銷貨單號, 序, 元件序, 產品代號, 子產品代號, 異動數量) "
            "VALUES ('S1', 1, 1, 'P9', 'P1', '-2'), ('S2', 1, 1, 'P1', 'P2', '-1')");
    // S1 names P1 as the component and S2 names it as the kit, so both columns have to follow to
    // Q1.
    儲存(庫.連線字串(), 修改要求(庫, "Q1", "舊名", true));
    EXPECT_EQ(庫.筆數("銷貨明細元件", "子產品代號 = 'Q1' AND 銷貨單號 = 'S1'"), 1);
    EXPECT_EQ(庫.筆數("銷貨明細元件", "產品代號 = 'Q1' AND 銷貨單號 = 'S2'"), 1);
    EXPECT_EQ(庫.筆數("銷貨明細元件", "'P1' IN (產品代號, 子產品代號)"), 0);
    // With the component lists gone, only the sale's own record still names P2, so the refusal can
    // come from nothing else.
    庫.執行("DELETE FROM 產品明細");
    EXPECT_EQ(記錄程序::刪除(庫.連線字串(), 資料表(), "P2").使用中功能, QString("『銷貨作業系統』"));
    EXPECT_EQ(庫.筆數("產品資料", "產品代號 = 'P2'"), 1);
}

TEST(產品儲存, 釋放代號時其他工作站新增的單據明細也改代號) {
    產品測試庫 庫;
    放入各表(庫, false);
    auto q = 修改要求(庫, "Q1", "舊名", true);  // shown while nothing held it
    for (const QString& t : 單據表) 庫.加入單據明細(t, "P1", "舊名");
    // The request still says the product is not in use, yet the five lines added since must
    // follow. Skipping the slip tables on the strength of that flag would leave them pointing at a
    // code that no longer exists.
    儲存(庫.連線字串(), q);
    for (const QString& t : 單據表)
        EXPECT_EQ(庫.筆數(t, 單據代號欄(t) + " = 'Q1'"), 1) << t.toStdString();
}

TEST(產品儲存, 改為已有的代號全部復原) {
    產品測試庫 庫;
    放入各表(庫, true);
    try {
        儲存(庫.連線字串(), 修改要求(庫, "P2", "新名", true));
        FAIL();
    } catch (const 資料庫錯誤& e) {
        EXPECT_EQ(e.種類(), 錯誤種類::重複鍵);
    }
    // P2 is taken, so the rename fails as a whole. All the tables are looked at because a partial
    // rollback would leave some rows under P2, mixed with that product's own.
    EXPECT_EQ(庫.筆數("產品資料", "產品代號 = 'P1' AND 產品名稱 = '舊名'"), 1);
    EXPECT_EQ(庫.筆數("產品明細", "子產品代號 = 'P1' AND 子產品名稱 = '舊名'"), 1);
    for (const QString& t : 附屬表) EXPECT_EQ(庫.筆數(t, "產品代號 = 'P1'"), 1) << t.toStdString();
    for (const QString& t : 單據表) EXPECT_EQ(庫.筆數(t, 單據名稱欄(t) + " = '舊名'"), 1);
}

TEST(產品儲存, 複製帶新代號與日期且不帶附屬資料) {
    產品測試庫 庫;
    放入各表(庫, false);
    庫.執行(
        "UPDATE 產品資料 SET 停用日期 = '1130101', BOM = 'Y', 備註 = '備' WHERE 產品代號 = 'P1'");
    const auto r = 讀取(庫.連線字串(), "P1");
    儲存要求 q;
    q.種類 = 儲存種類::複製;
    // The copy starts from the source's fields, including its stock of 5, deactivation date and
    // BOM flag Y. The checks below expect these three reset, while the remark carries over.
    q.畫面 = r->資料;
    q.新代號 = "P3";
    q.新日期 = "1130507";
    q.圖片 = "XYZ";
    EXPECT_EQ(儲存(庫.連線字串(), q), QString("P3"));
    資料庫連線 cn(庫.連線字串());
    資料集 rs = cn.查詢("SELECT * FROM 產品資料 WHERE 產品代號 = 'P3'");
    ASSERT_FALSE(rs.空的());
    EXPECT_EQ(rs.文字("建檔日期"), QString("1130507"));
    EXPECT_EQ(rs.文字("庫存數量"), QString("0"));
    EXPECT_EQ(rs.文字("停用日期"), QString(""));
    // The flag falls back to N because the component lines are not copied; Y would promise a list
    // that P3 lacks.
    EXPECT_EQ(rs.文字("BOM"), QString("N"));
    EXPECT_EQ(rs.文字("備註"), QString("備"));
    EXPECT_EQ(rs.位元組("IMAGE"), QByteArray("XYZ"));
    for (const QString& t : 附屬表) EXPECT_EQ(庫.筆數(t, "產品代號 = 'P3'"), 0);
    EXPECT_EQ(庫.筆數("產品明細", "產品代號 = 'P3'"), 0);
    EXPECT_EQ(庫.單值("SELECT 停用日期 FROM 產品資料 WHERE 產品代號 = 'P1'").toString(),
              QString("1130101"));
}

// Station A shows P1 at cost 10; a purchase makes it 12 and the BOM editor
// sets the flag: A's change of a remark keeps both. A cost A changed over one
// that moved since, or any column A owns changed since, refuses the save.
TEST(產品儲存, 修改只寫畫面擁有的欄位) {
    產品測試庫 庫;
    庫.加入產品("P1", "甲", "5", "0", "", "", "10");
    auto q = 修改要求(庫, "P1", "甲", false);
    庫.執行("UPDATE 產品資料 SET 成本價格 = '12', BOM = 'Y', 庫存數量 = '8' WHERE 產品代號 = 'P1'");
    q.畫面["備註"] = "新備註";
    儲存(庫.連線字串(), q);
    // Joining the columns checks them in one go: 12, Y and 8 are the other station's values, and
    // only the remark comes from the screen.
    EXPECT_EQ(庫.單值("SELECT 成本價格 || '/' || BOM || '/' || 庫存數量 || '/' || 備註 FROM 產品資料")
                  .toString(),
              QString("12/Y/8/新備註"));

    // The cases share one database and build on each other: every reading starts from what the
    // previous statement left behind. The deletion has to stay last, as the reading for a further
    // case would find no product.
    const struct {
        const char* 名;
        const char* 另一站;
        const char* 欄;
        const char* 值;
        QString 訊息;
    } 案例[] = {
        {"cost typed over a moved cost", "UPDATE 產品資料 SET 成本價格 = '13'", "成本價格", "11",
         記錄程序::已被異動訊息()},
        {"own column changed", "UPDATE 產品資料 SET 建議售價 = '99'", "備註", "又改",
         記錄程序::已被異動訊息()},
        {"picture changed", "UPDATE 產品資料 SET IMAGE = x'0102'", "備註", "又改",
         記錄程序::已被異動訊息()},
        {"deleted", "DELETE FROM 產品資料", "備註", "又改", 記錄程序::原列不存在訊息()},
    };
    for (const auto& c : 案例) {
        SCOPED_TRACE(c.名);
        // Read first, then let the other station write; the other way round the reading would
        // already include the change and no conflict would arise.
        auto 改 = 修改要求(庫, "P1", "甲", false);
        改.畫面[c.欄] = c.值;
        庫.執行(c.另一站);
        try {
            儲存(庫.連線字串(), 改);
            ADD_FAILURE() << "stored";
        } catch (const 資料庫錯誤& e) {
            EXPECT_EQ(e.訊息(), c.訊息);
        }
        // Neither the typed remark nor the typed cost may reach the table in any case.
        EXPECT_EQ(庫.筆數("產品資料", "備註 = '又改' OR 成本價格 = '11'"), 0);
    }
    // Nothing shown: refused as changed.
    庫.加入產品("P1", "甲");
    auto 無 = 修改要求(庫, "P1", "甲", false);
    無.顯示.reset();
    EXPECT_THROW(儲存(庫.連線字串(), 無), 資料庫錯誤);
}

// A rename that also changes the name: rows found by the old code, exact or
// padded, take the new code and name; a quotation line already typed with
// the new code keeps its own text.
TEST(產品儲存, 改名連同名稱依舊代號含補空白) {
    產品測試庫 庫;
    庫.加入產品("P1", "舊名");
    庫.加入單據明細("報價明細", "P1 ", "舊名");
    庫.加入單據明細("銷貨明細", "P1  ", "舊名");
    庫.加入單據明細("報價明細", "Q1", "別的報價");
    庫.執行("INSERT INTO 產品牌價 (數量1, 數量2, 售價, 產品代號, 序) VALUES ('1', '9', '10', 'P1 ', 1)");
    auto q = 修改要求(庫, "Q1", "新名", true);
    // Set outright, so that the test doesn't depend on whether the reading counts padded slip
    // lines as holding P1.
    q.使用中 = true;
    儲存(庫.連線字串(), q);
    // Both quotation lines now carry Q1 and only the text tells them apart. Changing names by the
    // new code after the codes had moved would overwrite 別的報價 as well.
    EXPECT_EQ(庫.筆數("報價明細", "代號 = 'Q1' AND 內容 = '新名'"), 1);
    EXPECT_EQ(庫.筆數("報價明細", "代號 = 'Q1' AND 內容 = '別的報價'"), 1);
    EXPECT_EQ(庫.筆數("銷貨明細", "產品代號 = 'Q1' AND 產品名稱 = '新名'"), 1);
    EXPECT_EQ(庫.筆數("產品牌價", "產品代號 = 'Q1'"), 1);
}

// The delete takes the product as shown, and the rows that name it padded.
TEST(產品刪除, 依顯示時的產品並連帶補空白的列) {
    產品測試庫 庫;
    庫.加入產品("P1", "甲");
    庫.執行("INSERT INTO 產品牌價 (數量1, 數量2, 售價, 產品代號, 序) VALUES ('1', '9', '5', 'P1 ', 1)");
    庫.執行("INSERT INTO 產品明細 (產品代號, 序, 子產品代號, 子產品名稱, 使用量) VALUES "
            "('P1  ', 1, 'X', 'X', 1)");
    // This reading predates the other station's remark, so the first delete is refused; a fresh
    // one lets the second through.
    const auto 顯示 = 讀取(庫.連線字串(), "P1");
    庫.執行("UPDATE 產品資料 SET 備註 = '別站'");
    try {
        刪除(庫.連線字串(), "P1", 顯示);
        ADD_FAILURE() << "deleted";
    } catch (const 資料庫錯誤& e) {
        EXPECT_EQ(e.訊息(), 記錄程序::已被異動訊息());
    }
    EXPECT_EQ(庫.筆數("產品資料"), 1);
    EXPECT_EQ(刪除(庫.連線字串(), "P1", 讀取(庫.連線字串(), "P1")).筆數, 1);
    EXPECT_EQ(庫.筆數("產品牌價"), 0);
    EXPECT_EQ(庫.筆數("產品明細"), 0);
    try {
        // The outdated reading again, but now the row itself is missing, which has a message of
        // its own, distinct from that for a changed product.
        刪除(庫.連線字串(), "P1", 顯示);
        ADD_FAILURE() << "deleted twice";
    } catch (const 資料庫錯誤& e) {
        EXPECT_EQ(e.訊息(), 記錄程序::刪除時原列不存在訊息());
    }
}

TEST(產品刪除, 依次檢查使用中並連帶刪除) {
    // The texts differ from those of 持有清單: a purchase line is 『進貨作業系統』 there and 『採購作業系統』 here.
    // Quotations are absent because they don't block a delete.
    struct 例 {
        const char* 表;
        const char* 功能;
    } 例表[] = {{"銷貨明細", "『銷貨作業系統』"},
                {"進貨明細", "『採購作業系統』"},
                {"入庫明細", "『入庫調整管理』"},
                {"出庫明細", "『出庫調整管理』"}};
    for (const auto& e : 例表) {
        // A new database for each case, so that just one table holds the product and the answer
        // can name no other.
        產品測試庫 庫;
        庫.加入產品("P1", "甲");
        庫.加入單據明細(e.表, "P1", "甲");
        EXPECT_EQ(記錄程序::刪除(庫.連線字串(), 資料表(), "P1").使用中功能, QString(e.功能));
        EXPECT_EQ(庫.筆數("產品資料"), 1);
    }
    {
        產品測試庫 庫;
        放入各表(庫, false);
        // A component of P9: refused.
        EXPECT_EQ(記錄程序::刪除(庫.連線字串(), 資料表(), "P1").使用中功能, QString("『產品BOM』"));
        // A product only quotations hold, with component lines of its own: deleted.
        庫.加入單據明細("報價明細", "P9", "組合品");
        庫.執行("INSERT INTO 產品牌價 (產品代號, 序) VALUES ('P9', 1)");
        EXPECT_TRUE(記錄程序::刪除(庫.連線字串(), 資料表(), "P9").使用中功能.isEmpty());
        EXPECT_EQ(庫.筆數("產品資料", "產品代號 = 'P9'"), 0);
        EXPECT_EQ(庫.筆數("產品明細", "產品代號 = 'P9'"), 0);
        EXPECT_EQ(庫.筆數("產品牌價", "產品代號 = 'P9'"), 0);
        // The quotation line outlives its product and keeps the old code.
        EXPECT_EQ(庫.筆數("報價明細", "代號 = 'P9'"), 1);
        // Now P1 is no component any more: it goes with all its rows.
        EXPECT_TRUE(記錄程序::刪除(庫.連線字串(), 資料表(), "P1").使用中功能.isEmpty());
        for (const QString& t : 附屬表) EXPECT_EQ(庫.筆數(t), 0) << t.toStdString();
        EXPECT_EQ(庫.筆數("產品明細"), 0);
    }
}

namespace {
// Collects the first column in the order the query returns it, so comparing the joined text checks
// sorting as well as selection.
QStringList 列出(產品測試庫& 庫, const 語法& s) {
    資料庫連線 cn(庫.連線字串());
    QStringList l;
    for (資料集 rs = cn.查詢(s.sql, s.參數); !rs.eof(); rs.MoveNext()) l << rs.文字(0);
    return l;
}
}  // namespace

TEST(產品查詢, 條件與篩選) {
    產品測試庫 庫;
    庫.加入產品("A1", "螺絲", "5", "10", "", "甲區");
    庫.加入產品("A10", "螺帽", "-2", "0");
    庫.加入產品("B1", "墊片%", "0", "3", "1130101", "乙區");
    // The four flags pick, in turn, stock above zero, stock below zero, stock under the safety
    // level, and active products only. An empty filter isn't four times false: it leaves out the
    // deactivated B1. A10, at -2 with a safety level of 0, is not listed as short.
    struct 例 {
        int 種類;
        const char* 文字;
        查詢篩選 篩選;
        const char* 結果;
    } 例表[] = {
        {產品代號, "", {}, "A1,A10"},
        {產品代號, "", {false, false, false, false}, "A1,A10,B1"},
        {產品代號, "1", {true, false, false, false}, "A1"},
        {產品代號, "", {false, true, false, false}, "A10"},
        {產品代號, "", {false, false, true, false}, "A1,B1"},
        {產品名稱, "螺", {}, "A1,A10"},
        {產品名稱, "%", {false, false, false, false}, "B1"},  // typed % matches itself
        {儲位, "區", {false, false, false, false}, "A1,B1"},
    };
    for (const auto& e : 例表) {
        const 語法 s = 組合查詢(查詢(false), e.種類, {QString::fromUtf8(e.文字)},
                                [&](查詢條件& w) { 加入篩選(e.篩選, w); });
        EXPECT_EQ(列出(庫, s).join(','), QString(e.結果)) << e.種類 << e.文字;
    }
    // Hidden costs: the column is there, empty.
    const 語法 s = 組合查詢(查詢(true), 產品代號, {"A1"});
    資料庫連線 cn(庫.連線字串());
    資料集 rs = cn.查詢(s.sql, s.參數);
    EXPECT_EQ(rs.欄位名稱().value(2), QString("成本價格"));
    EXPECT_EQ(rs.文字(2), QString(""));
    EXPECT_EQ(rs.欄位名稱().last(), QString("H產品代號"));
    // Code and name must fit the same product: A1 exists and so does 螺帽, but they are different
    // products, so the last lookup finds nothing.
    EXPECT_EQ(速查(庫.連線字串(), "A1", ""), QString("A1"));
    EXPECT_EQ(速查(庫.連線字串(), "", "螺帽"), QString("A10"));
    EXPECT_EQ(速查(庫.連線字串(), "A1", "螺帽"), QString(""));
}

TEST(產品列印, 代號範圍名稱與選項) {
    產品測試庫 庫;
    庫.加入產品("A1", "螺絲", "5", "10");
    庫.加入產品("A10", "螺帽", "0.00", "0");
    庫.加入產品("A1B", "墊片", "", "0", "1130101");
    庫.加入產品("B1", "螺栓", "3", "0");
    庫.執行(
        "INSERT INTO 產品明細 (產品代號, 序, 子產品代號, 子產品名稱, 使用量) VALUES "
        "('A1', 2, 'B1', '螺栓', 1), ('A1', 1, 'A10', '螺帽', 2)");
    // The end code is filled with z up to 15 characters, so a range ending at A1 also takes in A10
    // and A1B; an empty end becomes all z and leaves the range open.
    EXPECT_EQ(結束代號補足("A1"), QString("A1") + QString(13, 'z'));
    EXPECT_EQ(結束代號補足(""), QString(15, 'z'));
    // The flags after the three texts select non-zero stock, stock under the safety level, and
    // active products. Stock is compared as a number: "0.00" and empty text both count as zero, so
    // A10 and A1B drop out of the first.
    struct 例 {
        列印條件 c;
        const char* 結果;
    } 例表[] = {
        {{"", "A1", ""}, "A1,A10,A1B"},    {{"", "", ""}, "A1,A10,A1B,B1"},
        {{"", "", "螺"}, "A1,A10,B1"},     {{"", "", "", true}, "A1,B1"},
        {{"", "", "", false, true}, "A1"}, {{"", "", "", false, false, true}, "A1,A10,B1"},
    };
    for (const auto& e : 例表) EXPECT_EQ(列出(庫, 產品選擇(e.c)).join(','), QString(e.結果));
    資料庫連線 cn(庫.連線字串());
    // The lines went in with 序 2 before 1, and the printout has to follow 序. The range also covers
    // A10 and A1B, which have no lines and add nothing.
    const 語法 s = BOM選擇({"A1", "A1", ""});
    QStringList 子;
    for (資料集 rs = cn.查詢(s.sql, s.參數); !rs.eof(); rs.MoveNext()) 子 << rs.文字(2);
    EXPECT_EQ(子.join(','), QString("A10,B1"));
}

TEST(產品牌價挑選, 排除已選並在查無時列出全部) {
    產品測試庫 庫;
    庫.加入產品("A1", "螺絲");
    庫.加入產品("A2", "螺帽");
    庫.加入產品("B1", "墊片");
    庫.加入產品("C1", "停用", "0", "0", "1130101");
    資料庫連線 cn(庫.連線字串());
    // The code is in the second column of the picking list, hence index 1.
    const auto 代號 = [](const 資料集& rs) {
        QStringList l;
        for (const auto& r : rs.全部列()) l << r.value(1).toString();
        return l.join(',');
    };
    EXPECT_EQ(代號(牌價挑選清單(cn, "", {})), QString("A1,A2,B1"));
    EXPECT_EQ(代號(牌價挑選清單(cn, "", {"A1", " A2 "})), QString("A1,B1"));  // element 0 unused
    EXPECT_EQ(代號(牌價挑選清單(cn, "螺", {"", "A1"})), QString("A2"));
    // No product matches "zz", so the whole list is offered instead, still without the chosen B1
    // and the deactivated C1.
    EXPECT_EQ(代號(牌價挑選清單(cn, "zz", {"", "B1"})), QString("A1,A2"));
    QStringList 多;
    // A chosen list of 40,001 entries must work like a short one right to its end: A2 comes last
    // and is still left out.
    for (int i = 0; i < 40000; ++i) 多 << QStringLiteral("X%1").arg(i);
    多 << "A2";
    EXPECT_EQ(代號(牌價挑選清單(cn, "", 多)), QString("A1,B1"));
    EXPECT_EQ(牌價挑選清單(cn, "", {}).欄位數(), 9);
}
