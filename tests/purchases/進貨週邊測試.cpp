// The purchase slip periphery without widgets: the query list, the quick
// find, the padded print lines per session, and the history lists.
#include <QVariantList>
#include <thread>

#include "purchases/進貨列印.h"
#include "purchases/進貨歷史.h"
#include "purchases/進貨清單.h"
#include "support/查詢計畫.h"
#include "進貨週邊資料.h"

namespace {

using 進貨清單::條件;

// ---- The query list --------------------------------------------------------

class 進貨清單測試 : public 進貨週邊測試 {
  protected:
    // The slips differ in date, vendor, receipt date and lines, so a filter that lets too much
    // through changes the expected list. In descending order P_05 leads, because the underscore
    // sorts above the digits.
    void SetUp() override {
        進貨週邊測試::SetUp();
        單("P001", "V1", "1140301", "1140305", "02-1111");
        行("P001", 1, "A", "2", "12");  // above A's cost 10
        行("P001", 2, "B", "1", "3");
        單("P002", "V2", "1140310", {}, "03-2222");
        行("P002", 1, "C", "1", "99");  // no cost price
        單("P003", "V1", "1140310");    // no lines
        單("P004", "V3", "1140201");    // before the range
        行("P004", 1, "D", "1", "50");  // blank cost price
        單("P_05", "V2", "1140315", "1140320");
        行("P_05", 1, "A", "1", "8");
    }
    // The range covers March 1140301 to 1140331, so P004 of 1140201 stays out unless a test moves
    // 起 back. The two texts are the first and second search boxes, whose meaning depends on the
    // option.
    條件 預設(int 選項, const QString& t0 = {}, const QString& t1 = {}) {
        條件 c;
        c.選項 = 選項;
        c.文字0 = t0;
        c.文字1 = t1;
        c.起 = "1140301";
        c.迄 = "1140331";
        return c;
    }
};

// A slip appears once per matching line, which is why P001 with its two lines is listed twice.
// P003 has no lines and still appears once when the condition concerns the slip or its vendor.
TEST_F(進貨清單測試, 各查詢條件選項列出符合的明細) {
    struct 例 {
        int 選項;
        QString t0, t1;
        QStringList 單號;  // column H進貨單號 in list order
    };
    // Numbers run downwards and the lines of a slip upwards. The second text narrows by product:
    // V1 with B名 leaves one of P001's two lines. The receipt option drops P002 and P003, which
    // carry no receipt date.
    const QList<例> 例們{
        {進貨清單::採購單號, "", "", {"P_05", "P003", "P002", "P001", "P001"}},
        {進貨清單::採購單號, "P00", "", {"P003", "P002", "P001", "P001"}},
        {進貨清單::採購單號, "_", "", {"P_05"}},  // "_" matches itself only
        {進貨清單::廠商名稱, "甲", "", {"P003", "P001", "P001"}},
        {進貨清單::廠商名稱, "V2", "", {"P_05", "P002"}},
        {進貨清單::廠商名稱, "V1", "B名", {"P001"}},
        {進貨清單::聯絡電話, "2222", "", {"P002"}},
        {進貨清單::產品代號, "A", "", {"P_05", "P001"}},
        {進貨清單::產品名稱, "C名", "", {"P002"}},
        {進貨清單::入庫確認, "", "", {"P_05", "P001", "P001"}},
        {進貨清單::入庫確認, "甲", "A", {"P001"}},
    };
    for (const 例& e : 例們) {
        const 資料集 rs = 進貨清單::查詢(cn, 預設(e.選項, e.t0, e.t1));
        EXPECT_EQ(欄(rs, 10), e.單號) << e.選項 << " " << e.t0.toStdString();
    }
}

// A slip without lines must come back as one row with a blank product code; if it were missing, a
// clerk could not open it from the list.
TEST_F(進貨清單測試, 欄位次序與無明細的單據) {
    const 資料集 rs = 進貨清單::查詢(cn, 預設(進貨清單::採購單號, "P003"));
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.欄位名稱(),
              (QStringList{"採購單號", "日期", "廠商", "產品代號", "產品名稱", "數量", "單價",
                           "小計", "入庫確認", "備註", "H進貨單號"}));
    EXPECT_EQ(rs.文字(3), "");
    EXPECT_EQ(rs.文字(2), "甲廠");
    EXPECT_EQ(進貨清單::欄寬().size(), 11);
    // The last column holds the slip number for the program's use, and width 0 keeps it out of
    // sight. It repeats the number of column 0.
    EXPECT_EQ(進貨清單::欄寬().last(), 0);
}

TEST_F(進貨清單測試, 篩選未到貨與成本異常) {
    struct 例 {
        bool 未到貨, 成本異常;
        QStringList 單號;
    };
    // P001 and P_05 have receipt dates, so the first filter drops them. For the cost filter,
    // P001's A at 12 exceeds cost 10, while its B at 3 equals cost 3 and P_05's A at 8 is below
    // cost. P001 is already received, so both filters together leave nothing.
    for (const 例& e : QList<例>{{true, false, {"P004", "P003", "P002"}},
                                 {false, true, {"P001"}},  // C has no cost, D a blank one
                                 {true, true, {}}}) {
        條件 c = 預設(進貨清單::採購單號);
        c.未到貨 = e.未到貨;
        c.成本異常 = e.成本異常;
        // Moving the start to January brings P004 into the range, so its blank cost price is
        // really put to the cost filter.
        c.起 = "1140101";
        EXPECT_EQ(欄(進貨清單::查詢(cn, c), 10), e.單號) << e.未到貨 << e.成本異常;
    }
}

TEST_F(進貨清單測試, 三種排序) {
    struct 例 {
        int 排序;
        QStringList 單號, 序;
    };
    // Number and date give the same order here: P003 and P002 share 1140310, and the higher number
    // comes first. By vendor, V1's slips precede V2's and run downwards within each vendor. The
    // second list holds the product codes and proves that lines stay in ascending order.
    for (const 例& e : QList<例>{
             {進貨清單::依單號, {"P_05", "P003", "P002", "P001", "P001"}, {"A", "", "C", "A", "B"}},
             {進貨清單::依日期, {"P_05", "P003", "P002", "P001", "P001"}, {"A", "", "C", "A", "B"}},
             {進貨清單::依廠商, {"P003", "P001", "P001", "P_05", "P002"}, {"", "A", "B", "A", "C"}},
         }) {
        條件 c = 預設(進貨清單::採購單號);
        c.排序 = e.排序;
        const 資料集 rs = 進貨清單::查詢(cn, c);
        EXPECT_EQ(欄(rs, 10), e.單號) << e.排序;
        EXPECT_EQ(欄(rs, 3), e.序) << e.排序;
    }
}

// Hiding prices blanks unit price and subtotal but keeps the quantity. The right is read from a
// string: twelve characters ending in 1 hide the prices, while eleven zeros or an empty string do
// not.
TEST_F(進貨清單測試, 隱藏價格時單價小計為空) {
    條件 c = 預設(進貨清單::採購單號, "P001");
    c.隱藏價格 = true;
    const 資料集 rs = 進貨清單::查詢(cn, c);
    EXPECT_EQ(欄(rs, 6), (QStringList{"", ""}));
    EXPECT_EQ(欄(rs, 7), (QStringList{"", ""}));
    EXPECT_EQ(欄(rs, 5), (QStringList{"2", "1"}));
    EXPECT_TRUE(進貨清單::隱藏價格("000000000001"));
    EXPECT_FALSE(進貨清單::隱藏價格("00000000000"));
    EXPECT_FALSE(進貨清單::隱藏價格(""));
}

// Search text is matched literally. The percent sign finds P004's vendor by that very character,
// and the quoted condition is looked for as a slip number and finds none.
TEST_F(進貨清單測試, 引號與萬用字元只是文字) {
    const 資料集 rs = 進貨清單::查詢(cn, 預設(進貨清單::廠商名稱, "丙%"));
    條件 c = 預設(進貨清單::廠商名稱, "丙%");
    c.起 = "1140101";
    EXPECT_EQ(欄(進貨清單::查詢(cn, c), 10), QStringList{"P004"});
    EXPECT_TRUE(進貨清單::查詢(cn, 預設(進貨清單::採購單號, "' OR 1=1 --")).空的());
    EXPECT_TRUE(rs.空的());  // P004 lies before the range
}

TEST_F(進貨清單測試, 速查取最新的單號) {
    單("P006", "V1", "1140310");  // same date as P003, higher number
    struct 例 {
        QString N, C, 結果;
    };
    // The newest date wins, then the higher number: 甲廠 has P003 and P006 on 1140310, so P006 is
    // taken. Number and vendor must both fit, so P001 with 乙廠 gives nothing, and two empty inputs
    // give an empty result instead of the newest slip of all.
    for (const 例& e : QList<例>{{"P002", "", "P002"},
                                 {"", "甲廠", "P006"},
                                 {"", "V2", "P_05"},
                                 {"P001", "V1", "P001"},
                                 {"P001", "乙廠", ""},
                                 {"P999", "", ""},
                                 {"", "", ""},
                                 {"", "甲", ""}})  // exact names only
        EXPECT_EQ(進貨清單::速查(cn, e.N, e.C), e.結果) << e.N.toStdString() << e.C.toStdString();
}

// ---- The print lines -------------------------------------------------------

class 進貨列印測試 : public 進貨週邊測試 {
  protected:
    // Stores one slip of V1 with a line of product A for each given sequence number. An empty list
    // makes a slip without lines, and gaps in the numbers are kept as given.
    void 加單(const QString& 單號, const QList<int>& 序們) {
        單(單號, "V1", "1140310");
        for (int s : 序們) 行(單號, s, "A");
    }
    // Reads back one session's rows for one slip as sequence plus product code. A padding row has
    // a NULL code and shows as a dash, so "3A" is a real line and "4-" a filler.
    QStringList 列(const QString& 階段, const QString& 單號) {
        QStringList r;
        const 資料集 rs = cn.查詢(
            "SELECT 序, coalesce(產品代號, '-') FROM 進貨明細暫存表 WHERE 工作階段 = ? AND "
            "進貨單號 = ? ORDER BY 序",
            {階段, 單號});
        for (const auto& x : rs.全部列()) r << x[0].toString() + x[1].toString();
        return r;
    }
    static QList<int> 一到(int n) {
        QList<int> r;
        for (int i = 1; i <= n; ++i) r << i;
        return r;
    }
};

// The second argument selects the short page. In the print panel, 5 and 8 lines go with
// sopt印表機(0), and 28 lines with sopt印表機(1).
TEST_F(進貨列印測試, 每頁列數) {
    using 進貨列印::報表;
    EXPECT_EQ(進貨列印::每頁列數(報表::採購單, true), 5);
    EXPECT_EQ(進貨列印::每頁列數(報表::採購單, false), 25);
    EXPECT_EQ(進貨列印::每頁列數(報表::詢價單1, true), 8);
    EXPECT_EQ(進貨列印::每頁列數(報表::詢價單1, false), 28);
    EXPECT_EQ(進貨列印::每頁列數(報表::詢價單2, true), 7);
    EXPECT_EQ(進貨列印::每頁列數(報表::詢價單2, false), 28);
}

// The line count is rounded up to whole pages: 7 lines at 5 a page become 10 rows, while exactly 5
// stay 5 with no empty page added. A slip without lines still gets one full page of fillers.
TEST_F(進貨列印測試, 補足到整頁) {
    struct 例 {
        int 明細數, n, 列數;
    };
    for (const 例& e : QList<例>{{3, 5, 5},
                                 {7, 5, 10},
                                 {5, 5, 5},
                                 {30, 28, 56},
                                 {0, 5, 5},
                                 {0, 28, 28},
                                 {1, 7, 7},
                                 {8, 8, 8},
                                 {9, 8, 16}}) {
        // P1 is stored anew for each case, so the previous one has to go first. The print rows are
        // not cleared here: the exact count below also proves that a new fill replaces the
        // session's earlier rows.
        cn.執行("DELETE FROM 進貨明細");
        cn.執行("DELETE FROM 進貨資料");
        加單("P1", 一到(e.明細數));
        const int 寫入 = 進貨列印::填入列印明細(cn, "甲", 進貨列印::選擇::單筆("P1"), e.n);
        EXPECT_EQ(寫入, e.列數) << e.明細數 << "/" << e.n;
        const QStringList r = 列("甲", "P1");
        ASSERT_EQ(r.size(), e.列數);
        for (int i = 0; i < r.size(); ++i)
            EXPECT_EQ(r[i], QString::number(i + 1) + (i < e.明細數 ? "A" : "-"));
    }
}

// Stored numbers 1, 2 and 5 print as 1, 2 and 3, and the fillers continue from there with 4 and 5.
TEST_F(進貨列印測試, 序重新編號與明細欄位為文字) {
    加單("P1", {1, 2, 5});
    cn.執行("UPDATE 進貨明細 SET 備註 = NULL WHERE 序 = 2");
    進貨列印::填入列印明細(cn, "甲", 進貨列印::選擇::單筆("P1"), 5);
    EXPECT_EQ(列("甲", "P1"), (QStringList{"1A", "2A", "3A", "4-", "5-"}));
    EXPECT_EQ(cn.單值("SELECT 備註 FROM 進貨明細暫存表 WHERE 序 = 2").toString(), "");
    // A NULL remark is stored as empty text. Reading a NULL as a string also gives "", so the
    // check above could not tell the two apart. Filler rows do keep NULL, as their quantity shows.
    EXPECT_FALSE(cn.單值("SELECT 備註 FROM 進貨明細暫存表 WHERE 序 = 2").isNull());
    EXPECT_TRUE(cn.單值("SELECT 數量 FROM 進貨明細暫存表 WHERE 序 = 4").isNull());
}

TEST_F(進貨列印測試, 選擇單筆全部與範圍) {
    加單("P1", {1});
    加單("P2", {1, 2});
    加單("P3", {});
    struct 例 {
        進貨列印::選擇 s;
        QStringList 單號;
    };
    using S = 進貨列印::選擇;
    // The range's low end is trimmed, and an empty one starts from the first slip. The nine z's
    // sort above the numbers used here and so mean no upper end. A reversed range selects nothing
    // and is not swapped.
    for (const 例& e : QList<例>{
             {S::單筆("P2"), {"P2"}},
             {S::單筆(""), {}},  // an unsaved slip
             {S::全部(), {"P1", "P2", "P3"}},
             {S::範圍內(" P2 ", "zzzzzzzzz"), {"P2", "P3"}},
             {S::範圍內("", "zzzzzzzzz"), {"P1", "P2", "P3"}},
             {S::範圍內("P3", "P1"), {}},  // low above high
         }) {
        進貨列印::填入列印明細(cn, "甲", e.s, 5);
        const 資料集 rs = 進貨列印::讀取列印資料(cn, "甲", e.s);
        QStringList 單號;
        for (const QString& x : 欄(rs, 0))
            if (單號.isEmpty() || 單號.last() != x) 單號 << x;
        EXPECT_EQ(單號, e.單號);
        // With at most two lines per slip and five rows a page, every chosen slip takes exactly
        // five rows, P3 without lines included.
        EXPECT_EQ(rs.RecordCount(), e.單號.size() * 5);
    }
}

TEST_F(進貨列印測試, 檢視的二十三欄次序) {
    單("P1", "V1", "1140310", "1140312", "02-1");
    cn.執行("UPDATE 進貨資料 SET 傳真號碼 = '02-9', 發票號碼 = 'AB1' WHERE 進貨單號 = 'P1'");
    行("P1", 3, "A", "2", "12");
    單("P2", "V2", "1140311");
    進貨列印::填入列印明細(cn, "甲", 進貨列印::選擇::全部(), 5);
    const 資料集 rs = 進貨列印::讀取列印資料(cn, "甲", 進貨列印::選擇::全部());
    ASSERT_EQ(rs.RecordCount(), 10);
    ASSERT_GE(rs.欄位數(), 23);
    QStringList 首列;
    for (int k = 0; k < 23; ++k) 首列 << rs.列(0).value(k).toString();
    EXPECT_EQ(首列, (QStringList{"P1",     "1140310", "V1",    "甲廠股份有限公司",
                                 "02-1",   "02-9",    "AB1",   "1140312",
                                 "1",      "A",       "A名",   "2",
                                 "個",     "12",      "24",    "備3",
                                 "單備註", "申甲",    "採乙",  "1000",
                                 "50",     "1050",    "陳先生"}));
    // A vendor without a full name is printed by its short name.
    EXPECT_EQ(rs.列(5).value(3).toString(), "乙廠");
    EXPECT_EQ(rs.列(5).value(22).toString(), "林小姐");
    // Row 1 is a filler of P1: it belongs to the slip but has no product code.
    EXPECT_EQ(rs.列(1).value(9).toString(), "");
}

// Session 甲 filled P1 alone, so reading everything still gives it 5 rows. Session 乙 has two slips
// of 25 rows, 50 in all, and clearing them must leave 甲's rows in place.
TEST_F(進貨列印測試, 兩個工作階段互不清除) {
    加單("P1", {1, 2});
    加單("P2", {1});
    進貨列印::填入列印明細(cn, "甲", 進貨列印::選擇::單筆("P1"), 5);
    進貨列印::填入列印明細(cn, "乙", 進貨列印::選擇::全部(), 25);
    EXPECT_EQ(進貨列印::讀取列印資料(cn, "甲", 進貨列印::選擇::全部()).RecordCount(), 5);
    EXPECT_EQ(進貨列印::讀取列印資料(cn, "乙", 進貨列印::選擇::全部()).RecordCount(), 50);
    進貨列印::清除(cn, "乙");
    EXPECT_EQ(進貨列印::讀取列印資料(cn, "甲", 進貨列印::選擇::全部()).RecordCount(), 5);

    // Two workstations printing at the same moment, on their own connections.
    auto 印 = [&](const QString& 階段, int n, int* 列數) {
        資料庫連線 c(db.連線字串());
        for (int i = 0; i < 20; ++i) {
            進貨列印::填入列印明細(c, 階段, 進貨列印::選擇::全部(), n);
            const int m = 進貨列印::讀取列印資料(c, 階段, 進貨列印::選擇::全部()).RecordCount();
            // Two slips at n rows each should give 2 × n, 10 for one thread and 14 for the other.
            // A mismatch is noted in the thread's own integer, and the main thread checks both
            // after the joins.
            if (m != 2 * n) *列數 = m;
        }
    };
    int 甲錯 = 0, 乙錯 = 0;
    std::thread a(印, QString("甲"), 5, &甲錯), b(印, QString("乙"), 7, &乙錯);
    a.join();
    b.join();
    EXPECT_EQ(甲錯, 0);
    EXPECT_EQ(乙錯, 0);
}

// The trigger aborts the fill at its third row, after the old rows were due for replacement. The
// five old rows must survive, and the connection must not be left inside a transaction, or its
// next use would join the failed one.
TEST_F(進貨列印測試, 失敗時不留半套資料) {
    加單("P1", {1});
    進貨列印::填入列印明細(cn, "甲", 進貨列印::選擇::單筆("P1"), 5);
    cn.執行(
        "CREATE TRIGGER 擋 BEFORE INSERT ON 進貨明細暫存表 WHEN NEW.序 = 3 "
        "BEGIN SELECT RAISE(ABORT, '寫入失敗'); END");
    EXPECT_THROW(進貨列印::填入列印明細(cn, "甲", 進貨列印::選擇::全部(), 5), 資料庫錯誤);
    EXPECT_EQ(列("甲", "P1").size(), 5);  // the earlier rows stay
    EXPECT_FALSE(cn.交易中());
}

// Either the tick or the user's right is enough to leave the amounts out. A short right string
// such as "0001" grants no hiding, although it ends in 1.
TEST_F(進貨列印測試, 不印金額的規則) {
    EXPECT_TRUE(進貨列印::不印金額("", true));
    EXPECT_TRUE(進貨列印::不印金額("000000000001", false));
    EXPECT_FALSE(進貨列印::不印金額("000000000000", false));
    EXPECT_FALSE(進貨列印::不印金額("0001", false));
}

// ---- The history lists -----------------------------------------------------

class 進貨歷史測試 : public 進貨週邊測試 {};

// Slips of one date run from the higher number down, so P2 precedes P1, while P1's lines stay
// ascending. X has no master record and keeps its row with a blank cost price.
TEST_F(進貨歷史測試, 全部依日期單號序並保留已刪產品) {
    單("P1", "V1", "1140301");
    行("P1", 1, "A");
    行("P1", 2, "X");  // no such product
    單("P2", "V1", "1140301");
    行("P2", 1, "B");
    單("P3", "V2", "1140401");
    行("P3", 1, "A");
    const 資料集 rs = 進貨歷史::全部(cn, "V1");
    EXPECT_EQ(rs.欄位名稱(), (QStringList{"選", "採購日期", "產品代號", "產品名稱", "數量", "單位",
                                          "單價", "小計", "成本價格"}));
    EXPECT_EQ(欄(rs, 2), (QStringList{"B", "A", "X"}));
    EXPECT_EQ(欄(rs, 8), (QStringList{"3", "10", ""}));
    EXPECT_TRUE(進貨歷史::全部(cn, "V9").空的());
}

// The vendor's slips are walked from the newest through the index on vendor,
// date and number, each slip's lines by its key; the only sort left is of
// one slip's lines.
TEST_F(進貨歷史測試, 全部依廠商單據索引搜尋) {
    const QStringList 計畫 = 查詢計畫(cn, 進貨歷史::全部語句(), {"V1"});
    const QString 全 = 計畫.join('\n');
    EXPECT_TRUE(計畫.value(0).startsWith(
        "SEARCH TABLE 進貨資料 USING COVERING INDEX 進貨資料_廠商日期單號"))
        << 全.toStdString();
    EXPECT_TRUE(全.contains("SEARCH TABLE 進貨明細 USING INDEX sqlite_autoindex")) << 全.toStdString();
    // SQLite words a full sort this way; when an index already supplies the leading terms, it
    // names only the remaining part of the ORDER BY. The check therefore rejects sorting the whole
    // result but allows sorting the lines within a slip.
    EXPECT_FALSE(全.contains("TEMP B-TREE FOR ORDER BY")) << 全.toStdString();
}

// The undated enquiry sorts first. X has no master record and is left out here, unlike in the
// purchase history. The units come from the product master, as the inserted enquiries have none.
TEST_F(進貨歷史測試, 詢價小計取整數且略過已刪產品) {
    cn.執行(
        "INSERT INTO 廠商詢價記錄 (廠商代號, 產品代號, 調價日期, 數量, 單價) VALUES "
        "('V1', 'B', '1140105', '3', '2.5'), ('V1', 'A', '', '2', '1.25'), "
        "('V1', 'X', '1140101', '1', '1'), ('V2', 'A', '1140101', '1', '1')");
    const 資料集 rs = 進貨歷史::詢價(cn, "V1");
    EXPECT_EQ(rs.欄位名稱()[1], "調價日期");
    EXPECT_EQ(欄(rs, 2), (QStringList{"A", "B"}));
    EXPECT_EQ(欄(rs, 7), (QStringList{"3", "8"}));  // 2.5 and 7.5 away from zero
    EXPECT_EQ(欄(rs, 1), (QStringList{"", "1140105"}));
    EXPECT_EQ(欄(rs, 5), (QStringList{"個", "箱"}));
}

// P1 and P2 share a date, so A takes P2's price 12. B takes 5 from March over 4 from February, and
// C is found only on the older slip. The result is ordered by product code.
TEST_F(進貨歷史測試, 尾筆每產品取最新且同日取較大單號) {
    單("P1", "V1", "1140301");
    行("P1", 1, "A", "1", "11");
    單("P2", "V1", "1140301");
    行("P2", 1, "A", "1", "12");
    行("P2", 2, "B", "1", "5");
    單("P0", "V1", "1140201");
    行("P0", 1, "B", "1", "4");
    行("P0", 2, "C", "1", "7");
    const 資料集 rs = 進貨歷史::尾筆(cn, "甲", "V1");
    EXPECT_EQ(欄(rs, 2), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(欄(rs, 6), (QStringList{"12", "5", "7"}));
    EXPECT_EQ(欄(rs, 1), (QStringList{"1140301", "1140301", "1140201"}));
    // Another session's fill leaves these rows alone.
    進貨歷史::尾筆(cn, "乙", "V2");
    EXPECT_EQ(cn.單值("SELECT count(*) FROM 歷史資料_暫存 WHERE 工作階段 = '甲'").toInt(), 3);
}

TEST_F(進貨歷史測試, 尾筆超過兩百項才顯示百分比) {
    // The two counts sit on either side of the threshold. The callback runs once per product in
    // both cases, but its text stays empty for 200 products and reaches 100 % for 201.
    for (int 件數 : {200, 201}) {
        cn.執行("DELETE FROM 進貨明細");
        cn.執行("DELETE FROM 進貨資料");
        單("P1", "V1", "1140301");
        for (int i = 1; i <= 件數; ++i) 行("P1", i, QString("Q%1").arg(i, 3, 10, QChar('0')));
        QStringList 文字;
        進貨歷史::尾筆(cn, "甲", "V1", [&](int 已完成, int 總數) {
            文字 << 歷史資料暫存::進度文字("篩選資料中，請稍候!", 已完成, 總數);
        });
        ASSERT_EQ(文字.size(), 件數);
        EXPECT_EQ(文字.last().isEmpty(), 件數 == 200);
        if (件數 == 201) {
            EXPECT_EQ(文字.last(), "篩選資料中，請稍候!     100 %");
        }
    }
}

}  // namespace
