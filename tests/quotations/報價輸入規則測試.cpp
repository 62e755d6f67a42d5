// The quotation form's rules without widgets and its query list: the
// display's read, the customer's fill, a product for a line, the amounts,
// the stock, the salesperson a look-up keeps to, the deal and conversion
// buttons' steps, the print function's name, the masters' codes, and the
// list by each condition kind with the deal filters.

#include <gtest/gtest.h>

#include "platform/system/系統.h"
#include "quotations/報價清單.h"
#include "quotations/報價輸入規則.h"
#include "報價測試資料.h"

namespace {

using namespace 報價輸入規則;

class 報價輸入規則測試 : public 報價測試 {
  protected:
    void SetUp() override {
        報價測試::SetUp();
        cn.執行("UPDATE 客戶資料 SET 發票稅率 = '5', 行動電話 = ' 0912 ' WHERE 客戶代號 = 'C2'");
        cn.執行("UPDATE 產品資料 SET 建議售價 = '12.5', 成本價格 = '7', 單位 = ' 個 ' WHERE 產品代號 = 'A'");
        cn.執行("UPDATE 產品資料 SET 停用日期 = '1130101' WHERE 產品代號 = 'B'");
    }
    // A quotation straight into the tables, with lines of the codes given.
    void 報價(const QString& 單號, const QString& 客戶, const QString& 日期, const QString& 成交,
              const QStringList& 代號 = {}) {
        cn.執行("INSERT INTO 報價作業 (報價單號, 報價日期, 客戶代號, 成交, 業務員代號, 業務員名稱) "
                "VALUES (?, ?, ?, ?, 'S1', '林業務')",
                {單號, 日期, 客戶, 成交.isNull() ? QVariant() : QVariant(成交)});
        for (int i = 0; i < 代號.size(); ++i)
            cn.執行("INSERT INTO 報價明細 (報價單號, 序, 代號, 內容, 數量, 單價, 金額) "
                    "VALUES (?, ?, ?, ?, '1', '2', '2')",
                    {單號, i + 1, 代號[i], 代號[i] + "名"});
    }
    QStringList 單號(const 報價清單::條件& c) {
        QStringList r;
        for (資料集 rs = 報價清單::查詢(cn, c); !rs.eof(); rs.MoveNext())
            r << rs.文字(0) + ":" + rs.文字(3) + ":" + rs.文字(8);
        return r;
    }
};

}  // namespace

TEST_F(報價輸入規則測試, 顯示讀取報價單與客戶) {
    報價("Q1", "C1", "1140301", "Y", {"A"});
    報價顯示 d;
    ASSERT_TRUE(讀取顯示(cn, "Q1", &d));
    EXPECT_EQ(d.單.表頭.報價單號, "Q1");
    ASSERT_TRUE(d.客戶);  // a deactivated customer too
    EXPECT_EQ(d.客戶->結帳日, "25");
    EXPECT_EQ(d.影像, 報價資料::影像(cn, "Q1"));
    報價("Q2", "C9", "1140301", "N");
    EXPECT_FALSE(讀取顯示(cn, "Q2", &d));  // no customer joined: no quotation shown
    EXPECT_FALSE(讀取顯示(cn, "Q9", &d));
}

TEST_F(報價輸入規則測試, 客戶填入只取有效客戶與行動電話) {
    const auto c = 客戶(cn, "乙公司");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->客戶.客戶代號, "C2");
    EXPECT_DOUBLE_EQ(c->客戶.發票稅率, 5);
    EXPECT_EQ(c->行動電話, "0912");
    EXPECT_FALSE(客戶(cn, "C1"));  // deactivated
    EXPECT_FALSE(客戶(cn, ""));
    EXPECT_FALSE(客戶(cn, "C9"));
    EXPECT_EQ(客戶代號(cn, "C2"), "C2");
    EXPECT_EQ(客戶代號(cn, "C1"), "");
    EXPECT_EQ(客戶代號(cn, ""), "");
}

TEST(報價客戶表頭, 客戶的欄位修剪後填入表頭) {
    客戶填入 r;
    r.客戶 = {.客戶代號 = " C2 ", .客戶簡稱 = "乙公司 ", .聯絡電話 = " 02-1", .傳真號碼 = "02-2 ",
              .聯絡人 = " 王 ", .發票稅率 = 5, .結帳日 = "25 "};
    r.客戶.稅率別 = " 內稅";
    r.客戶.業務員代號 = "S1 ";
    r.客戶.業務員名稱 = " 林業務";
    r.行動電話 = "0912";
    const 客戶表頭 h = 表頭(r);
    EXPECT_EQ(QStringList({h.客戶代號, h.客戶簡稱, h.聯絡電話, h.傳真電話, h.行動電話, h.聯絡人, h.業務員代號,
                           h.業務員名稱, h.稅率別, h.結帳日}),
              QStringList({"C2", "乙公司", "02-1", "02-2", "0912", "王", "S1", "林業務", "內稅", "25"}));
    EXPECT_DOUBLE_EQ(h.發票稅率, 5);
    // No customer: every box emptied, no rate, the tax kind left alone.
    const 客戶表頭 無{};
    EXPECT_TRUE(無.客戶代號.isEmpty() && 無.業務員名稱.isEmpty() && 無.稅率別.isEmpty() && 無.結帳日.isEmpty());
    EXPECT_DOUBLE_EQ(無.發票稅率, 0);
}

TEST(報價產品明細, 產品成為報價明細列的五欄) {
    const 報價明細列 l = 明細列({"A", "甲產品", "個", "12.5", "7"});
    EXPECT_EQ(QStringList({l.代號, l.內容, l.單位, l.單價, l.成本價格}),
              QStringList({"A", "甲產品", "個", "12.5", "7"}));
    // The line's own columns stay empty: the grid keeps what it holds there.
    EXPECT_TRUE(l.序.isEmpty() && l.規格.isEmpty() && l.數量.isEmpty() && l.金額.isEmpty() && l.成本.isEmpty() &&
                l.備註.isEmpty() && l.BOM扣庫存.isEmpty());
}

TEST_F(報價輸入規則測試, 產品列與挑選列與庫存) {
    const auto a = 產品(cn, "A名");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->代號, "A");
    EXPECT_EQ(a->名稱, "A名");
    EXPECT_EQ(a->單位, "個");
    EXPECT_EQ(a->單價, "12.5");
    EXPECT_EQ(a->成本價格, "7");
    EXPECT_FALSE(產品(cn, "B"));  // deactivated
    EXPECT_FALSE(產品(cn, "Z"));
    const 產品列 p = 挑選產品({"x", " Q ", " Q名 ", "3.50", "abc", {}, {}, " 箱 "});
    EXPECT_EQ(p.代號, "Q");
    EXPECT_EQ(p.名稱, "Q名");
    EXPECT_EQ(p.單位, "箱");
    EXPECT_EQ(p.成本價格, "3.5");
    EXPECT_EQ(p.單價, "0");
    EXPECT_DOUBLE_EQ(庫存數量(cn, "Q"), 100);
    EXPECT_DOUBLE_EQ(庫存數量(cn, "B"), 1);  // deactivated ones too
    EXPECT_DOUBLE_EQ(庫存數量(cn, "Z"), 0);
    EXPECT_DOUBLE_EQ(庫存數量(cn, ""), 0);
}

TEST(報價金額, 數量乘單價取整數) {
    struct 例 {
        const char *數量, *單價, *金額;
    };
    for (const 例& e : {例{"3", "2.5", "8"}, 例{"1", "2.49", "2"}, 例{"-1", "2.5", "-3"}, 例{"", "9", "0"},
                        例{"2", "abc", "0"}, 例{"1,000", "1", "1"}}) {
        SCOPED_TRACE(std::string(e.數量) + " × " + e.單價);
        EXPECT_EQ(金額(e.數量, e.單價), e.金額);
    }
}

TEST(報價業務員, 第八位為一時只查本人) {
    EXPECT_EQ(本人業務員("00000001", "S1"), "S1");
    EXPECT_EQ(本人業務員("0000000100", "S1"), "S1");
    EXPECT_EQ(本人業務員("00000000", "S1"), "");
    EXPECT_EQ(本人業務員("0000001", "S1"), "");
    EXPECT_EQ(本人業務員("", "S1"), "");
}

TEST(報價成本, 第十二位為一時只有管理者看得到成本) {
    EXPECT_TRUE(隱藏成本("000000000001", false));
    EXPECT_TRUE(隱藏成本("0000000000012", false));
    EXPECT_FALSE(隱藏成本("000000000001", true));
    EXPECT_FALSE(隱藏成本("000000000000", false));
    EXPECT_FALSE(隱藏成本("00000000001", false));  // too short to hold position 12
    EXPECT_FALSE(隱藏成本("", false));
}

TEST(報價成交按鈕, 已轉單只提示否則詢問相反的成交) {
    struct 例 {
        const char *銷貨, *進貨, *成交;
        QString 提示;
        const char* 詢問;
        bool 是;
    };
    for (const 例& e : {例{"S1", "", "Y", 報價資料::已轉單訊息, "", false},
                        例{"", "P1", "N", 報價資料::已轉單訊息, "", false},
                        例{" ", " ", "N", {}, "確定此筆報價單已成交?", true},
                        例{"", "", "", {}, "確定此筆報價單已成交?", true},
                        例{"", "", "Y", {}, "確定此筆報價單取消成交?", false}}) {
        SCOPED_TRACE(std::string(e.銷貨) + "/" + e.進貨 + "/" + e.成交);
        const auto r = 成交按鈕(e.銷貨, e.進貨, e.成交);
        EXPECT_EQ(r.提示, e.提示);
        EXPECT_EQ(r.詢問, QString::fromUtf8(e.詢問));
        EXPECT_EQ(r.成交, e.是);
    }
}

TEST(報價轉單按鈕, 權限先於再次轉單的詢問) {
    const QString 再次 = QStringLiteral("此筆報價單已執行過轉單!確定再次執行轉單?");
    for (bool 銷貨 : {true, false}) {
        SCOPED_TRACE(銷貨 ? "銷貨" : "進貨");
        EXPECT_EQ(轉單按鈕(true, "", 銷貨, "X1").拒絕, 報價資料::權限不足);  // no form right: none asked
        EXPECT_EQ(轉單按鈕(true, "0", 銷貨, "").拒絕, 報價資料::權限不足);
        EXPECT_EQ(轉單按鈕(false, "1000000000", 銷貨, "").拒絕, "");
        EXPECT_EQ(轉單按鈕(true, "1", 銷貨, "").詢問, "");
        EXPECT_EQ(轉單按鈕(true, "1", 銷貨, " ").詢問, "");
        EXPECT_EQ(轉單按鈕(true, "1", 銷貨, "X1").詢問, 再次);
        EXPECT_EQ(轉單按鈕(true, "10000000001", 銷貨, "X1").詢問, 再次);
    }
    // Queries only (position 11) bars a non-administrator's sale, not a purchase.
    EXPECT_EQ(轉單按鈕(false, "10000000001", true, "").拒絕, 報價資料::權限不足);
    EXPECT_EQ(轉單按鈕(false, "10000000001", false, "X1").詢問, 再次);
}

TEST(報價列印, 未提供的功能名稱) {
    EXPECT_EQ(列印功能(true, "Q1", ""), "預覽");
    EXPECT_EQ(列印功能(false, "Q1", "轉Excel"), "預覽");
    EXPECT_EQ(列印功能(true, "", "轉Excel"), "轉Excel檔");
    EXPECT_EQ(列印功能(true, "", ""), "預覽列印");
    EXPECT_EQ(列印功能(false, "", ""), "列印");
}

TEST_F(報價輸入規則測試, 主檔代號含停用) {
    EXPECT_EQ(主檔代號(cn, true, "甲公司"), "C1");
    EXPECT_EQ(主檔代號(cn, true, "C9"), "");
    EXPECT_EQ(主檔代號(cn, false, "B"), "B");
    EXPECT_EQ(主檔代號(cn, false, "Z"), "");
}

TEST_F(報價輸入規則測試, 清單的條件種類與成交篩選) {
    報價("1140300001", "C1", "1140301", "Y", {"A", "B"});
    報價("1140300002", "C2", "1140302", "N", {"AB"});
    報價("1140300003", "C2", "1140303", QString(), {});
    報價("1140200001", "C2", "1140201", "", {"A"});
    struct 例 {
        const char* 名;
        報價清單::條件 c;
        QStringList 列;
    };
    const QString 起 = "1140301", 迄 = "1140331";
    const 例 例表[] = {
        {"全部依單號新到舊",
         {.起 = 起, .迄 = 迄},
         {"1140300003::", "1140300002:AB:", "1140300001:A:Y", "1140300001:B:Y"}},
        {"區間含兩端", {.起 = "1140201", .迄 = "1140301"}, {"1140300001:A:Y", "1140300001:B:Y", "1140200001:A:"}},
        {"單號開頭", {.選項 = 報價清單::報價單號, .文字0 = "11403000", .起 = 起, .迄 = 迄},
         {"1140300003::", "1140300002:AB:", "1140300001:A:Y", "1140300001:B:Y"}},
        {"客戶簡稱與產品", {.選項 = 報價清單::客戶名稱, .文字0 = "乙", .文字1 = "AB", .起 = 起, .迄 = 迄},
         {"1140300002:AB:"}},
        // With the product row: a quotation without lines is not listed.
        {"業務員", {.選項 = 報價清單::業務員, .文字0 = "林", .起 = 起, .迄 = 迄},
         {"1140300002:AB:", "1140300001:A:Y", "1140300001:B:Y"}},
        {"產品代號包含", {.選項 = 報價清單::產品代號, .文字0 = "B", .起 = 起, .迄 = 迄},
         {"1140300002:AB:", "1140300001:B:Y"}},
        {"產品名稱", {.選項 = 報價清單::產品名稱, .文字0 = "B名", .起 = 起, .迄 = 迄},
         {"1140300002:AB:", "1140300001:B:Y"}},
        {"已成交", {.起 = 起, .迄 = 迄, .已成交 = true}, {"1140300001:A:Y", "1140300001:B:Y"}},
        {"未成交含空白與無值", {.起 = "1140201", .迄 = 迄, .未成交 = true},
         {"1140300003::", "1140300002:AB:", "1140200001:A:"}},
        {"萬用字元只是文字", {.選項 = 報價清單::產品名稱, .文字0 = "%", .起 = 起, .迄 = 迄}, {}},
    };
    for (const 例& e : 例表) {
        SCOPED_TRACE(e.名);
        EXPECT_EQ(單號(e.c), e.列);
    }
}

TEST_F(報價輸入規則測試, 預設備註與業務員名稱) {
    EXPECT_EQ(預設備註(cn), "");
    cn.執行("INSERT INTO 備註預設值 (備註) VALUES ('報價有效期限三十天')");
    EXPECT_EQ(預設備註(cn), "報價有效期限三十天");
    cn.執行("INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES ('S2', '陳業務')");
    struct 例 {
        const char *代號, *限制;
        std::optional<QString> 名稱;
    };
    for (const 例& e : {例{"S1", "", "林業務"}, 例{" S2 ", "", "陳業務"}, 例{"S2", "S2", "陳業務"},
                        例{"S2", "S1", std::nullopt}, 例{"林業務", "", std::nullopt},  // found by name: another code
                        例{"S9", "", std::nullopt}}) {
        SCOPED_TRACE(std::string(e.代號) + "/" + e.限制);
        EXPECT_EQ(業務員名稱(cn, e.代號, e.限制), e.名稱);
    }
}

// The salesperson a look-up finds by code or name: its code and name, a
// blank code when none is found (within the limit).
TEST_F(報價輸入規則測試, 業務員依代號或名稱) {
    cn.執行("INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES ('S2', '陳業務')");
    struct 例 {
        const char *鍵, *限制, *代號, *名稱;
    };
    for (const 例& e : {例{"S1", "", "S1", "林業務"}, 例{"陳業務", "", "S2", "陳業務"},
                        例{"陳業務", "S2", "S2", "陳業務"}, 例{"陳業務", "S1", "", ""},
                        例{"S9", "", "", ""}}) {
        SCOPED_TRACE(std::string(e.鍵) + "/" + e.限制);
        EXPECT_EQ(業務員(cn, e.鍵, e.限制), std::pair(QString(e.代號), QString(e.名稱)));
    }
}

namespace {

// The form's list runs from the first of the month sixty days back to the
// end of this month, by the program's clock (over a year's end too).
TEST(報價清單定義, 區間預設依程式時鐘) {
    struct 例 {
        QDate 今天;
        const char *起, *迄;
    };
    for (const 例& e : {例{QDate(2025, 3, 15), "1140101", "1140331"},
                        例{QDate(2025, 1, 10), "1131101", "1140131"}}) {
        系統時鐘::固定(QDateTime(e.今天, QTime(9, 0)));
        const 單據查詢定義 q = 報價輸入規則::清單定義();
        EXPECT_EQ(q.起預設(), e.起);
        EXPECT_EQ(q.迄預設(), e.迄);
        EXPECT_EQ(q.來源, 報價清單::定義().來源);
    }
    系統時鐘::解除固定();
}

}  // namespace
