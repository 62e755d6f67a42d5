// The pick-list queries on a fixture database: prefix against contains,
// fallback lists, deactivated records, restriction modes, keys with an
// apostrophe, "%" or "_", and each list's column contract.
#include <gtest/gtest.h>

#include "picklists/挑選清單查詢.h"
#include "support/暫存資料庫.h"
#include "測試資料.h"

using namespace 挑選清單;

namespace {

class 清單測試 : public ::testing::Test {
  protected:
    暫存資料庫 db;
    // The connection must stay below the database it opens: members are built in declaration
    // order, so db exists when its connection string is read, and cn is destroyed before db.
    資料庫連線 cn{db.連線字串()};
};

// ---- Vendors: the frame's query ----------------------------------------------------------

class 廠商清單測試 : public 清單測試 {
  protected:
    // Several rows are near misses. A1Z fits the key A1 but carries a 停用日期, V9 fits it only by its
    // short name, XA1 holds it in the middle, and 5X0 and AXB would be caught if % or _ worked as
    // a wildcard.
    void SetUp() override {
        struct {
            const char *代號, *簡稱;
            QVariant 停用;
        } 列[] = {{"A100", "甲商行", QVariant()}, {"A1B", nullptr, u("")},
                  {"XA1", "乙", QVariant()},      {"A1Z", "丙", u("1130101")},
                  {"V9", "A1商行", QVariant()},   {"O'NE", "歐尼", QVariant()},
                  {"5%OFF", "折扣", QVariant()},  {"5X0", "五", QVariant()},
                  {"A_B", "底線", QVariant()},    {"AXB", "叉", QVariant()}};
        for (const auto& r : 列)
            加(cn, "廠商資料",
               {{"廠商代號", u(r.代號)},
                {"廠商簡稱", r.簡稱 ? QVariant(u(r.簡稱)) : QVariant()},
                {"停用日期", r.停用},
                {"電話1", u("02-1")},
                {"郵遞區號", u("100")}});
    }
};

struct 鍵案例 {
    const char* 鍵;
    QStringList 預期;
};

// Sorted by code in character order, which puts % before X and X before the underscore: 5%OFF
// comes before 5X0, and AXB before A_B. A1Z is left out because it is deactivated.
const QStringList 全部有效廠商{"5%OFF", "5X0", "A100", "A1B", "AXB", "A_B", "O'NE", "V9", "XA1"};

// Two steps are checked: rows whose code or short name begins with the key and, if there are none,
// the whole active list. Trimming the key "A1 " would turn a miss into a match and give three rows
// instead of nine.
TEST_F(廠商清單測試, 依鍵開頭_找不到時列出全部有效廠商) {
    const 鍵案例 案例[] = {
        {"", 全部有效廠商},
        {"A1", {"A100", "A1B", "V9"}},  // code or short name begins with it; not XA1, not A1Z
        {"ZZ", 全部有效廠商},           // nothing matches: every active vendor
        {"O'", {"O'NE"}},               // an apostrophe is an ordinary character
        {"5%", {"5%OFF"}},              // "%" and "_" match themselves
        {"A_", {"A_B"}},
        {"A1 ", 全部有效廠商},  // used untrimmed
    };
    for (const auto& c : 案例) EXPECT_EQ(欄(廠商清單(cn, u(c.鍵))), c.預期) << c.鍵;
}

TEST_F(廠商清單測試, 十二欄依序_隱藏欄一併傳回) {
    資料集 rs = 廠商清單(cn, u("A100"));
    // 文字 reads by position, so the order of the columns matters as much as their names. 聯絡電話 at
    // index 2 is filled from 電話1, and index 11 is the last of twelve.
    EXPECT_EQ(rs.欄位名稱(),
              QStringList({"廠商代號", "廠商簡稱", "聯絡電話", "發票稅率", "傳真號碼", "稅率別",
                           "結帳日", "聯絡人", "廠商產品", "廠商全銜", "通訊地址", "郵遞區號"}));
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.文字(2), u("02-1"));
    EXPECT_EQ(rs.文字(11), u("100"));
}

// ---- Customers -----------------------------------------------------------------------------

class 客戶清單測試 : public 清單測試 {
  protected:
    void SetUp() override {
        struct {
            const char *代號, *簡稱;
            QVariant 業務, 停用;
        } 列[] = {{"C001", "甲", u("S1"), QVariant()},
                  {"C002", "乙", u("S2"), QVariant()},
                  {"C003", "丙", u("S1"), u("1130101")},
                  {"C004", "丁", u(""), QVariant()},
                  {"C005", "戊", QVariant(), QVariant()}};
        for (const auto& r : 列)
            加(cn, "客戶資料",
               {{"客戶代號", u(r.代號)},
                {"客戶簡稱", u(r.簡稱)},
                {"業務員代號", r.業務},
                {"停用日期", r.停用},
                {"統一編號", u("1234") + u(r.代號)},
                {"發票稅率", 5}});
    }
};

struct 客戶案例 {
    const char* 鍵;
    bool 限本人;
    const char* 業務員;
    QStringList 預期;
};

// The restriction must hold in the fallback as well. Key C002 with S1 finds nothing in the first
// step, because C002 belongs to S2; the second step then lists S1's active customers, which is
// C001 alone.
TEST_F(客戶清單測試, 限本人客戶兩步都只列自己的) {
    const 客戶案例 案例[] = {
        {"C00", false, "", {"C001", "C002", "C004", "C005"}},
        {"ZZ", false, "", {"C001", "C002", "C004", "C005"}},
        {"C00", true, "S1", {"C001"}},   // never C003 (deactivated) nor other salespersons'
        {"C002", true, "S1", {"C001"}},  // no own match: all own, not C002
        {"", true, "", {"C004"}},        // empty code matches an empty text, not null
        {"", true, "S9", {}},
    };
    for (const auto& c : 案例)
        EXPECT_EQ(欄(客戶清單(cn, u(c.鍵), c.限本人, u(c.業務員))), c.預期) << c.鍵 << c.業務員;
}

TEST_F(客戶清單測試, 二十二欄_第二十一為統一編號_稅率為數字) {
    資料集 rs = 客戶清單(cn, u("C001"), false, {});
    ASSERT_EQ(rs.欄位數(), 22);
    EXPECT_EQ(rs.欄位名稱().mid(0, 6),
              QStringList({"客戶代號", "客戶簡稱", "聯絡電話", "傳真號碼", "聯絡人", "發票稅率"}));
    EXPECT_EQ(rs.欄位名稱()[11], u("稅率別"));
    EXPECT_EQ(rs.欄位名稱()[21], u("統一編號"));
    EXPECT_EQ(rs.文字(21), u("1234C001"));
    EXPECT_EQ(rs.文字(5), u("5"));
}

// ---- Open items ------------------------------------------------------------------------------

TEST_F(清單測試, 帳款清單_未收不為零者各列一次_停用者也列) {
    for (const char* c : {"C001", "C002", "C003", "C004"})
        加(cn, "客戶資料",
           {{"客戶代號", u(c)},
            {"客戶簡稱", u(c)},
            {"停用日期", QString::fromUtf8(c) == u("C003") ? u("1130101") : u("")}});
    // C001 two open slips, C002 overpaid, C003 deactivated but open, C004 settled.
    加銷貨(cn, "S1", "1130101", "C001", {{"應收總計", u("100")}, {"已收金額", u("0")}});
    // A null 已收金額 counts as nothing received, so the open amount is 200; the blank text on S4 is
    // treated the same way and leaves 50.
    加銷貨(cn, "S2", "1130102", "C001", {{"應收總計", u("200")}, {"已收金額", QVariant()}});
    // 100 less 150 leaves -50. The list asks for a balance other than zero, not for one above
    // zero, so an overpaid customer stays in.
    加銷貨(cn, "S3", "1130103", "C002", {{"應收總計", u("100")}, {"已收金額", u("150")}});
    加銷貨(cn, "S4", "1130104", "C003", {{"應收總計", u("50")}, {"已收金額", u("")}});
    加銷貨(cn, "S5", "1130105", "C004", {{"應收總計", u("100.1")}, {"已收金額", u("100.1")}});
    EXPECT_EQ(欄(客戶帳款清單(cn, u("C00"))), QStringList({"C001", "C002", "C003"}));
    // C004 exists, but its balance is 100.1 less 100.1, or zero, so the key matches no row and the
    // fallback lists the customers with open slips, not all customers.
    EXPECT_EQ(欄(客戶帳款清單(cn, u("C004"))), QStringList({"C001", "C002", "C003"}));
    EXPECT_EQ(客戶帳款清單(cn, u("C002")).欄位名稱(),
              QStringList({"客戶代號", "客戶簡稱", "聯絡電話"}));

    資料集 v = cn.查詢(u("SELECT 未收金額 FROM 銷貨未銷明細 ORDER BY 銷貨單號"));
    EXPECT_EQ(欄(v), QStringList({"100", "200", "-50", "50", "0"}));
}

TEST_F(清單測試, 廠商帳款清單與進貨未付明細) {
    for (const char* v : {"V1", "V2", "V3"})
        加(cn, "廠商資料", {{"廠商代號", u(v)}, {"廠商簡稱", u(v)}});
    加(cn, "進貨資料",
       {{"進貨單號", u("P1")},
        {"廠商代號", u("V1")},
        {"總計", u("300")},
        {"已付金額", u("100")},
        {"帳款確認", u("1130105")},
        {"請款年月", u("11301")}});
    // Only received slips are payable.
    加(cn, "進貨資料",
       {{"進貨單號", u("P2")},
        {"廠商代號", u("V2")},
        {"總計", u("300")},
        {"已付金額", u("300")},
        {"帳款確認", u("1130105")}});
    資料集 o = cn.查詢(
        u("SELECT 付款年月, 應付金額, 已付金額, 未付金額 FROM 進貨未付明細 ORDER BY 進貨單號"));
    ASSERT_EQ(o.RecordCount(), 2);
    EXPECT_EQ(o.文字(0), u("11301"));
    EXPECT_EQ(o.數值(u("未付金額")), 200);
    EXPECT_EQ(欄(廠商帳款清單(cn, u(""))), QStringList({"V1"}));
    EXPECT_EQ(欄(廠商帳款清單(cn, u("V3"))), QStringList({"V1"}));  // fallback: all with open items
    EXPECT_EQ(廠商帳款清單(cn, u("")).欄位數(), 4);
}

// ---- Staff ----------------------------------------------------------------------------------

struct 業務案例 {
    const char* 鍵;
    bool 限司機, 限本人;
    const char* 本人;
    QStringList 預期;
    // The heading of the second column tells which step gave the rows: 業務姓名 for a match and for
    // the own-record mode, even when that is empty, 員工姓名 for the fallback.
    const char* 第二標題;
};

// D4 begins with S only in its name, S2 is not a driver, and S3 has a 離職日期, so each rule has a row
// that shows it.
TEST_F(清單測試, 業務清單三種模式與備用標題) {
    struct {
        const char *代號, *名稱, *司機;
        QVariant 離職;
    } 列[] = {{"S1", "甲", "1", QVariant()},
              {"S2", "乙", "0", u("")},
              {"S3", "丙", "1", u("1120101")},
              {"D4", "S丁", "1", QVariant()}};
    for (const auto& r : 列)
        加(cn, "業務資料",
           {{"業務員代號", u(r.代號)},
            {"業務員名稱", u(r.名稱)},
            {"司機", u(r.司機)},
            {"離職日期", r.離職}});
    // In the last case both flags are true. S2 is no driver, so the driver search finds nothing
    // and falls back to the drivers D4 and S1; had the own-record mode won, the result would be
    // S2.
    const 業務案例 案例[] = {
        {"S", false, false, "", {"D4", "S1", "S2"}, "業務姓名"},   // code or name prefix
        {"ZZ", false, false, "", {"D4", "S1", "S2"}, "員工姓名"},  // fallback, never S3
        {"S", true, false, "", {"D4", "S1"}, "業務姓名"},
        {"S2", true, false, "", {"D4", "S1"}, "員工姓名"},  // drivers only, also in the fallback
        {"ZZ", false, true, "S2", {"S2"}, "業務姓名"},      // own record, key unused
        {"", false, true, "S3", {}, "業務姓名"},            // own record left: heading only
        {"", false, true, "", {}, "業務姓名"},
        {"S2", true, true, "S2", {"D4", "S1"}, "員工姓名"},  // the driver mode wins
    };
    for (const auto& c : 案例) {
        資料集 rs = 業務清單(cn, u(c.鍵), c.限司機, c.限本人, u(c.本人));
        EXPECT_EQ(欄(rs), c.預期) << c.鍵;
        EXPECT_EQ(rs.欄位名稱(), QStringList({"員工代號", u(c.第二標題)})) << c.鍵;
    }
}

// ---- Banks, classes, phrases ----------------------------------------------------------------

TEST_F(清單測試, 銀行代號開頭或名稱包含_分類去空白_片語無備用) {
    加(cn, "銀行資料",
       {{"銀行代號", u("0001")},
        {"銀行名稱", u("台灣銀行")},
        {"帳號", u("111")},
        {"會計科目代號", u("1102")}});
    加(cn, "銀行資料", {{"銀行代號", u("0002")}, {"銀行名稱", u("華南銀行")}});
    加(cn, "銀行資料", {{"銀行代號", u("1000")}, {"銀行名稱", u("中華郵政")}});
    // 華 stands first in 華南銀行 and second in 中華郵政, so the name is searched anywhere. The code is
    // matched from its start only: 00 sits inside 1000, yet the next check leaves that bank out.
    EXPECT_EQ(欄(銀行清單(cn, u("華"))), QStringList({"0002", "1000"}));
    EXPECT_EQ(欄(銀行清單(cn, u("00"))), QStringList({"0001", "0002"}));
    EXPECT_EQ(欄(銀行清單(cn, u("zz"))), QStringList({"0001", "0002", "1000"}));
    資料集 b = 銀行清單(cn, u("0001"));
    EXPECT_EQ(b.欄位名稱(), QStringList({"銀行代號", "銀行名稱", "帳號", "會計科目代號"}));
    EXPECT_EQ(b.文字(3), u("1102"));

    // The table is emptied first so that rows already in it cannot enter the exact lists expected
    // below; the phrase table gets the same treatment.
    cn.執行(u("DELETE FROM 科目分類資料"));
    for (const char* c : {"1", "11", "2"})
        加(cn, "科目分類資料", {{"分類代號", u(c)}, {"分類說明", u(c)}});
    // The key is trimmed here, unlike the vendor key above: the blanks go and 1 matches both 1 and
    // 11.
    EXPECT_EQ(欄(分類清單(cn, u(" 1 "))), QStringList({"1", "11"}));
    EXPECT_EQ(欄(分類清單(cn, u("9"))), QStringList({"1", "11", "2"}));
    EXPECT_EQ(分類清單(cn, u("1")).欄位名稱(), QStringList({"分類", "分類說明"}));

    cn.執行(u("DELETE FROM 片語資料"));
    加(cn, "片語資料", {{"代號", u("A-002")}, {"類別", u("A-單位")}, {"內容", u("箱")}});
    加(cn, "片語資料", {{"代號", u("A-001")}, {"類別", u("A-單位")}, {"內容", u("個")}});
    加(cn, "片語資料", {{"代號", u("D-001")}, {"類別", u("D-發票品名")}, {"內容", u("貨品")}});
    EXPECT_EQ(欄(片語清單(cn, u("A-單位")), 1), QStringList({"個", "箱"}));
    EXPECT_EQ(欄(片語清單(cn, u(""))), QStringList({"A-001", "A-002", "D-001"}));
    // A category without phrases gives no rows, where the bank and class lists would fall back to
    // everything; the columns are still present.
    EXPECT_TRUE(片語清單(cn, u("Z-無")).空的());
    EXPECT_EQ(片語清單(cn, u("Z-無")).欄位名稱(), QStringList({"代號", "內容", "備註"}));
}

TEST_F(清單測試, 客戶明細與銀行帳號只列該代號_各依其順序) {
    加(cn, "客戶明細",
       {{"客戶代號", u("C001")}, {"序", 2}, {"聯絡人", u("乙")}, {"行動電話", u("0912")}});
    加(cn, "客戶明細",
       {{"客戶代號", u("C001")}, {"序", 1}, {"聯絡人", u("甲")}, {"地址", u("台北")}});
    加(cn, "客戶明細", {{"客戶代號", u("C0011")}, {"序", 1}, {"聯絡人", u("丙")}});
    EXPECT_EQ(欄(客戶明細清單(cn, u("C001"))), QStringList({"甲", "乙"}));
    EXPECT_EQ(欄(客戶明細清單(cn, u("C001")), 4), QStringList({"", "0912"}));
    EXPECT_TRUE(客戶明細清單(cn, u("")).空的());
    EXPECT_EQ(客戶明細清單(cn, u("C001")).欄位名稱(),
              QStringList({"聯絡人", "地址", "電話", "傳真", "行動電話"}));

    加(cn, "客戶銀行",
       {{"客戶代號", u("C001")}, {"序", 1}, {"銀行名稱", u("華南")}, {"帳號", u("2")}});
    加(cn, "客戶銀行",
       {{"客戶代號", u("C001")}, {"序", 2}, {"銀行名稱", u("台銀")}, {"帳號", u("9")}});
    加(cn, "客戶銀行",
       {{"客戶代號", u("C001")}, {"序", 3}, {"銀行名稱", u("華南")}, {"帳號", u("1")}});
    資料集 b = 客戶銀行清單(cn, u("C001"));
    // The order is bank name, then account, and not 序: 台銀 sorts before 華南, and within 華南 account 1
    // precedes 2. Sorting by 序 would give 2, 9, 1.
    EXPECT_EQ(欄(b, 1), QStringList({"9", "1", "2"}));
    EXPECT_EQ(b.欄位名稱(), QStringList({"銀行名稱", "帳號"}));
}

// ---- Products ---------------------------------------------------------------------------------

class 產品清單測試 : public 清單測試 {
  protected:
    // A1 appears in different places: inside the names of P001, P002 and P003, and at the start of
    // the code A100. P003 is deactivated and must stay out of the results, even where a vendor
    // supplies it.
    void SetUp() override {
        struct {
            const char *代號, *名稱, *成本, *售價, *BOM;
            QVariant 停用;
        } 列[] = {{"P001", "螺絲A1", "10", "15", "Y", QVariant()},
                  {"P002", "A1墊片", "3", "5", "N", u("")},
                  {"A100", "木板", "50", "80", "", QVariant()},
                  {"P003", "A1停用", "1", "2", "", u("1130101")}};
        for (const auto& r : 列)
            加(cn, "產品資料",
               {{"產品代號", u(r.代號)},
                {"產品名稱", u(r.名稱)},
                {"成本價格", u(r.成本)},
                {"建議售價", u(r.售價)},
                {"BOM", u(r.BOM)},
                {"停用日期", r.停用},
                {"單位", u("個")}});
        加(cn, "廠商產品資料",
           {{"廠商代號", u("V1")}, {"產品代號", u("P001")}, {"成本價", u("8")}});
        加(cn, "廠商產品資料",
           {{"廠商代號", u("V1")}, {"產品代號", u("P003")}, {"成本價", u("5")}});
        加(cn, "廠商產品資料",
           {{"廠商代號", u("V2")}, {"產品代號", u("P002")}, {"成本價", u("2")}});
        // The row with 數量1 of 11 is added before the one with 1, and A100 has the highest 序. The
        // expected prices 20, 14, 13 therefore need sorting by product code first and by band
        // second.
        加(cn, "客戶產品資料",
           {{"客戶代號", u("C001")},
            {"序", u("2")},
            {"產品代號", u("P001")},
            {"數量1", u("11")},
            {"售價", u("13")}});
        加(cn, "客戶產品資料",
           {{"客戶代號", u("C001")},
            {"序", u("1")},
            {"產品代號", u("P001")},
            {"數量1", u("1")},
            {"售價", u("14")}});
        加(cn, "客戶產品資料",
           {{"客戶代號", u("C001")},
            {"序", u("3")},
            {"產品代號", u("A100")},
            {"數量1", u("1")},
            {"售價", u("20")}});
    }
};

struct 產品案例 {
    const char* 鍵;
    產品搜尋 搜尋;
    產品範圍 範圍;
    const char* 代號;
    QStringList 預期;
    int 欄號;
};

TEST_F(產品清單測試, 包含與代號開頭_廠商與客戶範圍_停用不列) {
    const auto 含 = 產品搜尋::包含;
    const auto 頭 = 產品搜尋::代號開頭;
    // The BOM column holds V where the product has Y; N and a blank both give no mark, so in the
    // code order A100, P001, P002 only the middle one is marked.
    const 產品案例 案例[] = {
        {"A1", 含, 產品範圍::全部, "", {"A100", "P001", "P002"}, 1},
        {"A1", 頭, 產品範圍::全部, "", {"A100"}, 1},
        {"", 含, 產品範圍::全部, "", {"A100", "P001", "P002"}, 1},
        {"", 含, 產品範圍::廠商, "V1", {"8"}, 3},  // the vendor's cost, P003 left out
        {"", 含, 產品範圍::客戶, "C001", {"A100", "P001", "P001"}, 1},
        {"", 含, 產品範圍::客戶, "C001", {"20", "14", "13"}, 4},  // the customer's prices, by band
        {"", 含, 產品範圍::全部, "", {"", "V", ""}, 8},           // BOM mark
        {"zz", 含, 產品範圍::全部, "", {}, 1},                    // no fallback
    };
    for (const auto& c : 案例)
        EXPECT_EQ(欄(產品清單(cn, u(c.鍵), c.搜尋, c.範圍, u(c.代號)), c.欄號), c.預期)
            << c.鍵 << c.欄號;
    EXPECT_EQ(產品清單(cn, {}, 含, 產品範圍::全部, {}).欄位名稱(),
              QStringList(
                  {"選", "產品代號", "產品名稱", "成本", "售價", "庫存", "安全量", "單位", "BOM"}));
}

// Either right alone hides the cost: a 1 at position 8 of the product rights or at position 12 of
// the sales rights. In 11111110 the ones before position 8 have no effect, and a string too short
// to reach its position hides nothing.
TEST(產品權限, 成本欄由權限隱藏) {
    struct {
        const char *產品, *銷貨;
        bool 預期;
    } 案例[] = {
        {"", "", false},
        {"00000001", "", true},
        {"0000000", "", false},  // shorter than position 8: nothing hidden
        {"11111110", "", false},
        {"", "000000000001", true},
        {"", "00000000000", false},
        {"00000000", "000000000000", false},
    };
    for (const auto& c : 案例)
        EXPECT_EQ(隱藏成本(u(c.產品), u(c.銷貨)), c.預期) << c.產品 << "/" << c.銷貨;
    EXPECT_EQ(產品範圍自文字(u("-8")), 產品範圍::廠商);
    EXPECT_EQ(產品範圍自文字(u("-9")), 產品範圍::客戶);
    EXPECT_EQ(產品範圍自文字(u("")), 產品範圍::全部);
}

// ---- Lists with a filter box ---------------------------------------------------------------

TEST_F(清單測試, 篩選清單_客戶名稱包含_廠商名稱開頭_停用也列) {
    加(cn, "客戶資料",
       {{"客戶代號", u("AB1")},
        {"客戶簡稱", u("x")},
        {"停用日期", u("1130101")},
        {"客戶全銜", u("全銜")},
        {"行動電話", u("0911")}});
    加(cn, "客戶資料", {{"客戶代號", u("ZZ")}, {"客戶簡稱", u("xABy")}, {"行動電話", u("")}});
    加(cn, "客戶資料", {{"客戶代號", u("XAB")}, {"客戶簡稱", u("q")}});
    // AB1 matches by code and ZZ by xABy, which holds the key inside the name. XAB has the key
    // inside its code only, which is not enough. AB1 is listed despite its 停用日期.
    EXPECT_EQ(欄(客戶篩選清單(cn, u("AB"))), QStringList({"AB1", "ZZ"}));
    EXPECT_EQ(欄(客戶篩選清單(cn, u("none"))), QStringList({"AB1", "XAB", "ZZ"}));
    EXPECT_EQ(欄(客戶篩選清單(cn, u("AB "))),
              QStringList({"AB1", "XAB", "ZZ"}));  // the blank counts
    資料集 c = 客戶篩選清單(cn, u("AB1"));
    ASSERT_EQ(c.欄位數(), 13);
    EXPECT_EQ(c.文字(12), u("全銜"));
    EXPECT_EQ(c.欄位名稱()[2], u("聯絡電話"));

    加(cn, "廠商資料",
       {{"廠商代號", u("V1")},
        {"廠商簡稱", u("xAB")},
        {"停用日期", u("1130101")},
        {"行動電話", u("0922")}});
    加(cn, "廠商資料", {{"廠商代號", u("AB2")}, {"廠商簡稱", u("y")}});
    加(cn, "廠商資料", {{"廠商代號", u("V3")}, {"廠商簡稱", u("ABz")}});
    // A vendor name must begin with the key: ABz matches and xAB does not, whereas the customer
    // list above accepts xABy.
    EXPECT_EQ(欄(廠商篩選清單(cn, u("AB"))), QStringList({"AB2", "V3"}));
    EXPECT_EQ(廠商篩選清單(cn, u("AB")).欄位數(), 10);

    加(cn, "業務資料",
       {{"業務員代號", u("S1")}, {"業務員名稱", u("甲AB")}, {"行動電話", u("0933")}});
    加(cn, "業務資料",
       {{"業務員代號", u("S2")},
        {"業務員名稱", u("AB乙")},
        {"行動電話", u("0944")},
        {"離職日期", u("1120101")}});
    加(cn, "業務資料", {{"業務員代號", u("S3")}, {"業務員名稱", u("丙")}});
    // Recipients need a mobile number, so only AB1 of the three customers is left.
    EXPECT_EQ(欄(收件人篩選清單(cn, u(""), 收件來源::客戶)), QStringList({"AB1"}));
    EXPECT_EQ(欄(收件人篩選清單(cn, u("AB"), 收件來源::廠商)),
              QStringList({"V1"}));  // name contains
    // S2 has a number but has left, and S3 has none. Deactivated customers and vendors, such as
    // AB1 and V1, are still offered.
    EXPECT_EQ(欄(收件人篩選清單(cn, u(""), 收件來源::員工)), QStringList({"S1"}));
    EXPECT_EQ(欄(收件人篩選清單(cn, u("甲"), 收件來源::員工)), QStringList({"S1"}));
    資料集 s = 收件人篩選清單(cn, u(""), 收件來源::員工);
    EXPECT_EQ(s.欄位名稱(), QStringList({"員工代號", "員工姓名", "行動電話", "EMAIL"}));
}

// ---- Price history ------------------------------------------------------------------------------

TEST_F(清單測試, 單價歷史_新到舊_同日高單號先_同名才列_客戶須存在) {
    加(cn, "客戶資料", {{"客戶代號", u("C001")}, {"客戶簡稱", u("甲")}});
    加銷貨(cn, "S1", "1130201", "C001", {{"備註", u("一")}});
    加銷貨(cn, "S2", "1130201", "C001");
    加銷貨(cn, "S3", "1130301", "C001");
    加銷貨(cn, "S4", "1130401", "C001");
    加銷貨(cn, "S9", "1130501", "C999");
    加銷貨明細(cn, "S1", 1, "P001", "螺絲", "1", "10", "10");
    加銷貨明細(cn, "S2", 1, "P001", "螺絲", "2", "11", "22");
    加銷貨明細(cn, "S3", 2, "P001", "螺絲", "3", "12", "36");
    加銷貨明細(cn, "S3", 1, "P001", "螺絲", "-1", "12", "-12");
    // The newest slip carries the product under another name, so it must not lead the list for 螺絲.
    加銷貨明細(cn, "S4", 1, "P001", "螺絲舊", "9", "9", "81");
    加銷貨明細(cn, "S9", 1, "P001", "螺絲", "9", "9", "81");
    資料集 rs = 單價歷史清單(cn, u("C001"), u("P001"), u("螺絲"));
    EXPECT_EQ(rs.欄位名稱(), QStringList({"銷貨日期", "銷貨單號", "數量", "單價", "小計", "備註"}));
    EXPECT_EQ(欄(rs, 1), QStringList({"S3", "S3", "S2", "S1"}));
    EXPECT_EQ(欄(rs, 2), QStringList({"-1", "3", "2", "1"}));
    EXPECT_EQ(rs.列(3).value(5).toString(), u("一"));
    EXPECT_TRUE(單價歷史清單(cn, u("C999"), u("P001"), u("螺絲")).空的());
    EXPECT_TRUE(單價歷史清單(cn, u(""), u(""), u("")).空的());
}

}  // namespace
