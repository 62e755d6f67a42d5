// What the sales slip form's entry shows and refuses, read from a real
// database: the header a customer fills with its addresses, the warnings of
// a line's price and quantity, the current line's stock, and the refusal of
// another salesperson's slip.

#include <functional>
#include <vector>

#include "sales/銷貨輸入.h"
#include "銷貨測試資料.h"

namespace {

class 銷貨輸入測試 : public 銷貨測試 {
  public:
    銷貨客戶 客戶(const QString& 代號) {
        銷貨客戶 c;
        EXPECT_TRUE(銷貨查詢::客戶(cn, 代號, true, {}, &c));
        return c;
    }
    void 成本價(const QString& 產品, const QVariant& 價) {
        cn.執行("UPDATE 產品資料 SET 成本價格 = ? WHERE 產品代號 = ?", {價, 產品});
    }
};

TEST_F(銷貨輸入測試, 客戶填入表頭與地址) {
    cn.執行(
        "UPDATE 客戶資料 SET 電話1 = '02-1', 傳真號碼 = '02-2', 聯絡人 = '王', 稅率別 = '內稅', "
        "業務員代號 = 'S1', 業務員名稱 = '業務甲', 郵遞區號 = '100', 送貨地址3 = '三重三路', "
        "銷貨備註 = '先付款', 月結發票 = '1', 不開發票 = '0', 客戶產品 = 'V' WHERE 客戶代號 = "
        "'C1'");
    const 銷貨客戶填入 f = 銷貨輸入::客戶填入(客戶("C1"));
    EXPECT_EQ(f.客戶代號, "C1");
    EXPECT_EQ(f.客戶簡稱, "甲公司");
    EXPECT_EQ(f.聯絡電話, "02-1");
    EXPECT_EQ(f.傳真號碼, "02-2");
    EXPECT_EQ(f.聯絡人, "王");
    EXPECT_EQ(f.稅率別, "內稅");
    EXPECT_EQ(f.業務員代號, "S1");
    EXPECT_EQ(f.業務員名稱, "業務甲");
    // The mailing address after its postcode first, then the three delivery
    // addresses, the empty one kept in its place.
    EXPECT_EQ(f.送貨地址, (QStringList{"100 台北市一路", "板橋二路", "", "三重三路"}));
    EXPECT_EQ(f.備註, "先付款");
    EXPECT_EQ(f.月結發票, "1");
    EXPECT_EQ(f.不開發票, "0");
    EXPECT_EQ(f.客戶產品, "V");
}

TEST_F(銷貨輸入測試, 無郵遞區號與空客戶) {
    // No postcode: the mailing address alone, not after a space.
    const 銷貨客戶填入 f = 銷貨輸入::客戶填入(客戶("C2"));
    EXPECT_EQ(f.送貨地址.value(0), "新竹三路");
    EXPECT_EQ(f.送貨地址.size(), 4);
    EXPECT_EQ(f.月結發票, "0");
    EXPECT_TRUE(f.稅率別.isEmpty());  // the form's tax kind stays
    // The empty customer empties the header and leaves four empty addresses.
    const 銷貨客戶填入 空 = 銷貨輸入::客戶填入({});
    EXPECT_TRUE(空.客戶代號.isEmpty() && 空.客戶簡稱.isEmpty() && 空.聯絡電話.isEmpty());
    EXPECT_EQ(空.送貨地址, (QStringList{"", "", "", ""}));
    EXPECT_EQ(空.月結發票, "0");
    EXPECT_EQ(空.不開發票, "0");
}

TEST(銷貨輸入挑選, 挑選列成為產品) {
    // The pick-list's columns: 0 a mark, 1 code, 2 name, 3 cost, 4 suggested
    // price, 7 unit.
    const QVector<QVariant> 列{"", " P1 ", " 螺絲 ", "12.5", "20", "x", "y", " 盒 "};
    const 銷貨產品 p = 銷貨輸入::挑選產品(列);
    EXPECT_EQ(p.產品代號, "P1");
    EXPECT_EQ(p.產品名稱, "螺絲");
    EXPECT_EQ(p.單位, "盒");
    EXPECT_EQ(p.成本價格, 12.5);
    EXPECT_EQ(p.建議售價, 20);
    // A short row: what it lacks is empty or 0.
    const 銷貨產品 q = 銷貨輸入::挑選產品({"", "P2"});
    EXPECT_EQ(q.產品代號, "P2");
    EXPECT_TRUE(q.單位.isEmpty());
    EXPECT_EQ(q.建議售價, 0);
}

TEST(銷貨輸入挑選, 產品填入的明細列) {
    銷貨產品 p;
    p.產品代號 = "P1";
    p.產品名稱 = "螺絲";
    p.單位 = "盒";
    p.建議售價 = 20;
    p.成本價格 = 12.3456;
    p.庫存數量 = 7;
    // The price chosen for the customer, not the suggested one; the line's
    // own entries (number, quantity, amounts, remark) stay empty.
    const 銷貨明細列 r = 銷貨輸入::產品明細列(p, 18.5);
    EXPECT_EQ(r.產品代號, "P1");
    EXPECT_EQ(r.產品名稱, "螺絲");
    EXPECT_EQ(r.單位, "盒");
    EXPECT_EQ(r.單價, "18.5");
    EXPECT_EQ(r.成本價格, "12.3456");
    for (const QString& 空 : {r.序, r.數量, r.小計, r.成本, r.備註, r.BOM扣庫存})
        EXPECT_TRUE(空.isEmpty());
    // A price of 0 (a product without one) is written as a number.
    p.成本價格 = 0;
    EXPECT_EQ(銷貨輸入::產品明細列(p, 0).單價, "0");
    EXPECT_EQ(銷貨輸入::產品明細列(p, 0).成本價格, "0");
}

TEST_F(銷貨輸入測試, 單價低於成本價才警告) {
    struct 案例 {
        const char* 名;
        QVariant 成本;
        double 單價;
        QString 警告;
    };
    const 案例 表[] = {
        {"below the cost", "12.5", 12, "單價 < 成本價：12.5"},
        {"equal to the cost", "12.5", 12.5, ""},
        {"above the cost", "12.5", 20, ""},
        {"no cost price (0)", "0", 1, ""},
        {"no cost price (null)", QVariant(), 1, ""},
    };
    for (const 案例& c : 表) {
        成本價("Q", c.成本);
        EXPECT_EQ(銷貨輸入::成本警告(cn, "Q", c.單價), c.警告) << c.名;
    }
    // A deactivated product still warns; an unknown code does not.
    成本價("Q", "30");
    cn.執行("UPDATE 產品資料 SET 停用日期 = '1140101' WHERE 產品代號 = 'Q'");
    EXPECT_EQ(銷貨輸入::成本警告(cn, "Q", 10), "單價 < 成本價：30");
    EXPECT_EQ(銷貨輸入::成本警告(cn, "NOPE", 10), "");
}

TEST_F(銷貨輸入測試, 數量庫存警告只在新增銷貨單) {
    // Q holds 100: a line of 150 takes it below zero.
    const QStringList 低於零{"本次出貨後庫存數已低於 0 !"};
    EXPECT_EQ(銷貨輸入::數量庫存警告(cn, "Q", 150, "銷貨", true, false), 低於零);
    EXPECT_EQ(銷貨輸入::數量庫存警告(cn, "Q", 150, " 銷貨 ", true, false), 低於零);
    EXPECT_TRUE(銷貨輸入::數量庫存警告(cn, "Q", 50, "銷貨", true, false).isEmpty());
    struct 案例 {
        const char* 名;
        QString 代號, 單別;
        bool 新增, 不警告;
    };
    const 案例 表[] = {
        {"a return slip brings stock back", "Q", "退貨", true, false},
        {"a changed slip", "Q", "銷貨", false, false},
        {"warnings turned off (設定7)", "Q", "銷貨", true, true},
        {"no product code", "", "銷貨", true, false},
        {"a code that names no product", "NOPE", "銷貨", true, false},
    };
    for (const 案例& c : 表)
        EXPECT_TRUE(銷貨輸入::數量庫存警告(cn, c.代號, 150, c.單別, c.新增, c.不警告).isEmpty())
            << c.名;
}

TEST_F(銷貨輸入測試, 目前列產品的庫存與BOM) {
    cn.執行("UPDATE 產品資料 SET BOM = 'Y' WHERE 產品代號 = 'P'");
    cn.執行("UPDATE 產品資料 SET 停用日期 = '1140101' WHERE 產品代號 = 'Q'");
    const auto p = 銷貨輸入::列產品(cn, "P");
    EXPECT_EQ(p.庫存數量, 5);
    EXPECT_TRUE(p.有BOM);
    const auto q = 銷貨輸入::列產品(cn, "Q");  // deactivated: still read
    EXPECT_EQ(q.庫存數量, 100);
    EXPECT_FALSE(q.有BOM);
    const auto 無 = 銷貨輸入::列產品(cn, "NOPE");
    EXPECT_EQ(無.庫存數量, 0);
    EXPECT_FALSE(無.有BOM);
}

TEST_F(銷貨輸入測試, 讀取顯示帶客戶業務與傳票) {
    cn.執行("INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES ('S1', '業務甲')");
    cn.執行(
        "UPDATE 客戶資料 SET 發票稅率 = 5, 結帳日 = '25', 經驗傳承 = '週一送貨', "
        "停用日期 = '1140101' WHERE 客戶代號 = 'C1'");
    銷貨表頭 h = 表頭();
    h.業務員代號 = "S1";
    const auto r = 存新單(h, {列("1", "Q", 1, 100)});
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    銷貨顯示資料 d;
    ASSERT_TRUE(銷貨輸入::讀取顯示(cn, r.單號, &d));
    EXPECT_EQ(d.單.表頭.銷貨單號, r.單號);
    EXPECT_EQ(d.單.明細.size(), 1);
    // A deactivated customer is still shown, with its memo.
    EXPECT_TRUE(d.有客戶);
    EXPECT_EQ(d.客戶.客戶簡稱, "甲公司");
    EXPECT_EQ(d.客戶.發票稅率, 5);
    EXPECT_EQ(d.客戶.結帳日, "25");
    EXPECT_EQ(d.客戶.經驗傳承, "週一送貨");
    EXPECT_EQ(d.業務名稱, "業務甲");
    EXPECT_EQ(d.傳票ID, r.傳票ID);
    EXPECT_FALSE(d.傳票ID.isEmpty());
    // A slip whose customer is gone: no customer, no memo read.
    cn.執行("DELETE FROM 客戶資料 WHERE 客戶代號 = 'C1'");
    銷貨顯示資料 e;
    ASSERT_TRUE(銷貨輸入::讀取顯示(cn, r.單號, &e));
    EXPECT_FALSE(e.有客戶);
    EXPECT_TRUE(e.客戶.經驗傳承.isEmpty());
    // No such slip.
    銷貨顯示資料 無;
    EXPECT_FALSE(銷貨輸入::讀取顯示(cn, "X99999999", &無));
}

TEST_F(銷貨輸入測試, 客戶發票稅率) {
    cn.執行("UPDATE 客戶資料 SET 發票稅率 = 5, 停用日期 = '1140101' WHERE 客戶代號 = 'C1'");
    EXPECT_EQ(銷貨輸入::客戶發票稅率(cn, "C1"), 5);  // deactivated too
    EXPECT_EQ(銷貨輸入::客戶發票稅率(cn, "甲公司"), std::nullopt);  // the code the slip is saved under
    EXPECT_EQ(銷貨輸入::客戶發票稅率(cn, "C2"), 0);  // no rate stored
    EXPECT_EQ(銷貨輸入::客戶發票稅率(cn, "NOPE"), std::nullopt);
}

// A stored slip shows the customer of its code, never one whose short name
// is that code (and that customer's rate and closing day); what a clerk types
// finds the customer of that code before a short name's.
TEST_F(銷貨輸入測試, 單據的客戶依代號而非他人簡稱) {
    cn.執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 發票稅率, 結帳日) VALUES ('A0', 'C2', 10, '5')");
    cn.執行("UPDATE 客戶資料 SET 發票稅率 = 5, 結帳日 = '25' WHERE 客戶代號 = 'C2'");
    銷貨表頭 h = 表頭();
    h.客戶代號 = "C2";
    const auto r = 存新單(h, {列("1", "Q", 1, 100)});
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    銷貨顯示資料 d;
    ASSERT_TRUE(銷貨輸入::讀取顯示(cn, r.單號, &d));
    ASSERT_TRUE(d.有客戶);
    EXPECT_EQ(d.客戶.客戶代號, "C2");
    EXPECT_EQ(d.客戶.發票稅率, 5);
    EXPECT_EQ(d.客戶.結帳日, "25");
    EXPECT_EQ(銷貨輸入::客戶發票稅率(cn, "C2"), 5);
    EXPECT_EQ(銷貨資料::請款年月(cn, "C2", "1140526"), "11406");
    銷貨客戶 c;
    ASSERT_TRUE(銷貨查詢::客戶(cn, "C2", true, {}, &c));
    EXPECT_EQ(c.客戶代號, "C2");
    EXPECT_EQ(銷貨輸入::客戶主檔代號(cn, "C2", {}), "C2");
    cn.執行("DELETE FROM 客戶資料 WHERE 客戶代號 = 'C2'");
    銷貨顯示資料 e;
    ASSERT_TRUE(銷貨輸入::讀取顯示(cn, r.單號, &e));
    EXPECT_FALSE(e.有客戶);  // not A0
    EXPECT_EQ(銷貨輸入::客戶發票稅率(cn, "C2"), std::nullopt);
}

// The customer, product and salesperson boxes: a code typed is that row's,
// though another row's name is the same text.
TEST_F(銷貨輸入測試, 代號框先找代號而非他人的名稱) {
    cn.執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱) VALUES ('A001', 'B001'), ('B001', '乙客')");
    cn.執行("INSERT INTO 產品資料 (產品代號, 產品名稱) VALUES ('PA', 'PB'), ('PB', '乙品')");
    cn.執行("INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES ('S8', 'S9'), ('S9', '李')");
    銷貨客戶 c;
    ASSERT_TRUE(銷貨查詢::客戶(cn, "B001", true, {}, &c));
    EXPECT_EQ(c.客戶簡稱, "乙客");
    銷貨產品 p;
    ASSERT_TRUE(銷貨查詢::產品(cn, "PB", true, &p));
    EXPECT_EQ(p.產品名稱, "乙品");
    QString 代號, 名稱;
    ASSERT_TRUE(銷貨查詢::業務(cn, "S9", {}, &代號, &名稱));
    EXPECT_EQ(名稱, "李");
    ASSERT_TRUE(銷貨查詢::業務(cn, "S9", "S8", &代號, &名稱));  // the one allowed
    EXPECT_EQ(代號, "S8");
}

TEST_F(銷貨輸入測試, 主檔代號依代號或名稱) {
    cn.執行("UPDATE 客戶資料 SET 業務員代號 = 'S1', 停用日期 = '1140101' WHERE 客戶代號 = 'C1'");
    // By code or short name, deactivated too; restricted to a salesperson's.
    EXPECT_EQ(銷貨輸入::客戶主檔代號(cn, "C1", {}), "C1");
    EXPECT_EQ(銷貨輸入::客戶主檔代號(cn, "乙公司", {}), "C2");
    EXPECT_EQ(銷貨輸入::客戶主檔代號(cn, "C1", "S1"), "C1");
    EXPECT_EQ(銷貨輸入::客戶主檔代號(cn, "C2", "S1"), "");
    EXPECT_EQ(銷貨輸入::客戶主檔代號(cn, "", {}), "");
    cn.執行("UPDATE 產品資料 SET 停用日期 = '1140101' WHERE 產品代號 = 'Q'");
    EXPECT_EQ(銷貨輸入::產品主檔代號(cn, "Q"), "Q");
    EXPECT_EQ(銷貨輸入::產品主檔代號(cn, "P名"), "P");
    EXPECT_EQ(銷貨輸入::產品主檔代號(cn, "NOPE"), "");
}

TEST_F(銷貨輸入測試, 只可開啟本人業務員的銷貨單) {
    銷貨表頭 h = 表頭();
    h.業務員代號 = "S1";
    const auto r = 存新單(h, {列("1", "Q", 1, 100)});
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(銷貨輸入::開啟拒絕(cn, r.單號, "S1"), "");
    EXPECT_EQ(銷貨輸入::開啟拒絕(cn, " " + r.單號 + " ", "S1"), "");  // the number trimmed
    EXPECT_EQ(銷貨輸入::開啟拒絕(cn, r.單號, "S2"), 銷貨輸入::本人業務員訊息);
    EXPECT_EQ(銷貨輸入::本人業務員訊息, "您的權限只可以查看自己業務員的銷貨單!");
    // No such slip: nothing to refuse (the display says it is not found).
    EXPECT_EQ(銷貨輸入::開啟拒絕(cn, "X99999999", "S2"), "");
}

// The save's checks: the first failing one is what the user is told, so
// each case names the check that must fail first (-1: none fails).
TEST(銷貨儲存檢查, 依序檢查表頭) {
    const 銷貨儲存欄位 好{.修改 = true,
                          .銷貨單號 = "A11312001",
                          .客戶簡稱 = "甲公司",
                          .異動日期 = "1131201",
                          .回簽日期 = "",
                          .請款年月 = "11312",
                          .合計 = "1000",
                          .稅額 = "50",
                          .總計 = "1050"};
    struct 案例 {
        const char* 名稱;
        std::function<void(銷貨儲存欄位&)> 改;
        int 首個失敗;
    };
    const std::vector<案例> 案例們{
        {"全部正確", [](銷貨儲存欄位&) {}, -1},
        {"修改時單號空白", [](銷貨儲存欄位& v) { v.銷貨單號 = "  "; }, 0},
        {"新增時單號空白可", [](銷貨儲存欄位& v) { v.修改 = false, v.銷貨單號 = ""; }, -1},
        {"無客戶", [](銷貨儲存欄位& v) { v.客戶簡稱 = " "; }, 1},
        {"無日期", [](銷貨儲存欄位& v) { v.異動日期 = ""; }, 1},
        {"日期錯誤", [](銷貨儲存欄位& v) { v.異動日期 = "1131301"; }, 2},
        {"回簽日期錯誤", [](銷貨儲存欄位& v) { v.回簽日期 = "1130230"; }, 3},
        {"請款年月錯誤", [](銷貨儲存欄位& v) { v.請款年月 = "11313"; }, 4},
        {"請款年月空白可", [](銷貨儲存欄位& v) { v.請款年月 = " "; }, -1},
        {"總計打成別的數", [](銷貨儲存欄位& v) { v.總計 = "1100"; }, 5},
        {"稅額改了總計沒跟", [](銷貨儲存欄位& v) { v.稅額 = "0"; }, 5},
        {"全部空白為零相符", [](銷貨儲存欄位& v) { v.合計 = v.稅額 = v.總計 = ""; }, -1},
        {"小數相符", [](銷貨儲存欄位& v) { v.合計 = "0.1", v.稅額 = "0.2", v.總計 = "0.3"; }, -1},
        {"客戶錯先於總計", [](銷貨儲存欄位& v) { v.客戶簡稱 = "", v.總計 = "1"; }, 1},
        {"客戶代號查無", [](銷貨儲存欄位& v) { v.客戶代號 = "X9", v.客戶簡稱 = ""; }, 1},
    };
    for (const auto& c : 案例們) {
        銷貨儲存欄位 v = 好;
        c.改(v);
        const QVector<命名檢查> r = 銷貨輸入::儲存檢查(v);
        ASSERT_EQ(r.size(), 6) << c.名稱;
        int 首個 = -1;
        for (int i = 0; i < r.size() && 首個 < 0; ++i)
            if (r[i].失敗) 首個 = i;
        EXPECT_EQ(首個, c.首個失敗) << c.名稱;
    }
    // A box holding a code that names no customer is refused as it stands,
    // never called empty; an empty box is.
    for (const auto& [代號, 訊息] : {std::pair{"X9", "「客戶」輸入錯誤!"},
                                     std::pair{" ", "「客戶」、「銷貨日期」欄位不可為空白!"}}) {
        銷貨儲存欄位 v = 好;
        v.客戶代號 = 代號;
        v.客戶簡稱 = "";
        const 命名檢查 c = 銷貨輸入::儲存檢查(v)[1];
        EXPECT_TRUE(c.失敗);
        EXPECT_EQ(c.訊息, QString::fromUtf8(訊息));
        EXPECT_EQ(c.焦點, "txt客戶代號");
    }
    // The date's check of its own (the Enter step's) is the save's third.
    for (const char* 日 : {"1131201", "1131301", ""}) {
        銷貨儲存欄位 v = 好;
        v.異動日期 = QString::fromUtf8(日);
        const 命名檢查 c = 銷貨輸入::銷貨日期檢查(v.異動日期);
        const 命名檢查 存 = 銷貨輸入::儲存檢查(v)[2];
        EXPECT_EQ(c.失敗, 存.失敗) << 日;
        EXPECT_EQ(c.訊息, 存.訊息) << 日;
        EXPECT_EQ(c.焦點, 存.焦點) << 日;
        EXPECT_FALSE(c.嚴重) << 日;
    }
    EXPECT_TRUE(銷貨輸入::銷貨日期檢查("1131301").失敗);
    EXPECT_FALSE(銷貨輸入::銷貨日期檢查("1131231").失敗);

    // What each check says and where it points.
    const QVector<命名檢查> r = 銷貨輸入::儲存檢查(好);
    const QStringList 焦點{"txt銷貨單號", "txt客戶代號", "txt異動日期",
                           "txt回簽日期", "txt請款年月", "txt總計"};
    for (int i = 0; i < r.size(); ++i) {
        EXPECT_EQ(r[i].焦點, 焦點[i]);
        EXPECT_EQ(r[i].嚴重, i < 2 || i == 5) << i;
    }
    EXPECT_EQ(r[0].訊息, "「銷貨單號」欄位不可為空白!");
    EXPECT_EQ(r[1].訊息, "「客戶」、「銷貨日期」欄位不可為空白!");
    EXPECT_EQ(r[2].訊息, "「銷貨日期」日期輸入錯誤!");
    EXPECT_EQ(r[3].訊息, "「回簽日期」日期輸入錯誤!");
    EXPECT_EQ(r[4].訊息, "「請款年月」日期輸入錯誤!");
    EXPECT_EQ(r[5].訊息, "「總計」必須等於「合計」加「稅額」!");
}

// The receipt panel's text: the amount as a whole number with thousands
// separators; the boxes a slip with receipts keeps.
TEST(銷貨收款標籤, 整數並加千分位) {
    EXPECT_EQ(銷貨輸入::已收標籤(0), "已收: 0");
    EXPECT_EQ(銷貨輸入::已收標籤(1200), "已收: 1,200");
    EXPECT_EQ(銷貨輸入::已收標籤(12345.6), "已收: 12,346");
    EXPECT_EQ(銷貨輸入::已收標籤(-500), "已收: -500");
    EXPECT_EQ(銷貨輸入::收款鎖定欄,
              (QStringList{"cbo單別", "txt客戶代號", "txt請款年月", "cbo稅率別", "scmd客戶代號"}));
}

}  // namespace

namespace {

// The rate of typed totals: none under 零稅 and an older slip's 免稅, the
// customer's under the others (an unknown kind too).
TEST(銷貨合計稅率, 依稅率別) {
    EXPECT_EQ(銷貨輸入::合計稅率("零稅", 5), 0);
    EXPECT_EQ(銷貨輸入::合計稅率(" 免稅 ", 5), 0);
    EXPECT_EQ(銷貨輸入::合計稅率("外稅", 5), 5);
    EXPECT_EQ(銷貨輸入::合計稅率("內稅", 7.5), 7.5);
    EXPECT_EQ(銷貨輸入::合計稅率("", 5), 5);
}

}  // namespace
