// The entry form's rules as what it shows: the creation date's period or
// message, the save's checks and questions, the billing fill's criteria and
// line, the query panel's first box, and the print run's read on a real
// database (the invoices chosen, their rows, the heading and the layout).

#include "core/通用工具.h"
#include "invoices/發票輸入規則.h"
#include "發票測試資料.h"

namespace {

using namespace 發票資料;

// The two refusals come from different rules. "114-5-20" has eight characters, so the length rule
// stops it; "114-02-30" has the nine characters asked for but names a day February does not have,
// so it gets the other message. Only the second selects the box's whole text.
TEST(發票輸入規則, 建檔日期帶出期別或說明錯誤) {
    const auto ok = 建檔日期輸入("114-05-20");
    EXPECT_FALSE(ok.錯誤);
    EXPECT_EQ(ok.期別, 發票期別("114-05-20"));
    const auto 短 = 建檔日期輸入("114-5-20");
    ASSERT_TRUE(短.錯誤);
    EXPECT_EQ(短.錯誤->訊息, "建檔日期不是9碼,請修改! 格式參考( 999-99-99 )");
    EXPECT_FALSE(短.錯誤->全選);
    const auto 錯 = 建檔日期輸入("114-02-30");
    ASSERT_TRUE(錯.錯誤);
    EXPECT_EQ(錯.錯誤->訊息, "「建檔日期」輸入錯誤!");
    EXPECT_EQ(錯.錯誤->焦點, "txt建檔日期");
    EXPECT_TRUE(錯.錯誤->全選);
    EXPECT_EQ(錯.錯誤->標題, "錯誤");
}

// 檢查 turns a screen message into a named check and has to carry message, focus, selection and
// title over unchanged. 嚴重 is not part of the message: it stays false unless the caller passes it
// in, as the last case does.
TEST(發票輸入規則, 畫面訊息作為檢查) {
    const auto 錯 = 建檔日期輸入("114-02-30").錯誤;
    ASSERT_TRUE(錯);
    const 命名檢查 c = 錯->檢查();
    EXPECT_TRUE(c.失敗);
    EXPECT_FALSE(c.嚴重);
    EXPECT_EQ(c.訊息, "「建檔日期」輸入錯誤!");
    EXPECT_EQ(c.焦點, "txt建檔日期");
    EXPECT_TRUE(c.全選);
    EXPECT_EQ(c.標題, "錯誤");
    const auto 空 = 檢查請款條件("", "");
    ASSERT_TRUE(空.錯誤);
    EXPECT_TRUE(空.錯誤->檢查(空.嚴重).嚴重);  // both blank: the critical icon
}

TEST(發票輸入規則, 儲存檢查依序) {
    // A complete entry that fails nothing. Each case below copies it and spoils one thing, so the
    // focus names returned belong to that change alone.
    畫面內容 v{"AB00000001", "114-05-20", "1140506", true, {"品"}, {"1"}, {"25"}};
    const auto 失敗 = [](const 畫面內容& x) {
        QStringList r;
        for (const auto& c : 儲存檢查(x))
            if (c.失敗) r << c.焦點;
        return r;
    };
    EXPECT_TRUE(失敗(v).isEmpty());
    auto 無客戶 = v;
    無客戶.有客戶 = false;
    EXPECT_EQ(失敗(無客戶), QStringList{"txt發票號碼"});
    auto 無明細 = v;
    // The three lists hold one entry per line and are emptied together, so this is an entry with
    // no lines, not one with a blank cell.
    無明細.品名 = 無明細.數量 = 無明細.單價 = {};
    EXPECT_EQ(失敗(無明細), QStringList{"txt發票號碼"});
    auto 短日期 = v;
    短日期.建檔日期 = "114-5-20";
    // The checks do not stop at the first failure: an eight-character date fails both the length
    // check and the date check, and both point at the date box.
    EXPECT_EQ(失敗(短日期), (QStringList{"txt建檔日期", "txt建檔日期"}));
    auto 空格 = v;
    空格.單價 = {""};
    const auto c = 儲存檢查(空格);
    // Passed checks stay in the list with 失敗 false, so the positions are fixed: 1 is the date's
    // length, 2 the date itself and 3 the blank cells. That is why the message of check 1 can be
    // read here although the date is good.
    ASSERT_EQ(c.size(), 4);
    EXPECT_TRUE(c[3].失敗);
    EXPECT_EQ(c[3].焦點, "fml明細");
    EXPECT_EQ(c[3].標題, "訊息");
    EXPECT_TRUE(c[1].訊息.endsWith(") "));  // the save's message keeps its trailing blank
    for (const auto& x : c) EXPECT_FALSE(x.嚴重);
    EXPECT_TRUE(c[2].全選);
}

TEST(發票輸入規則, 儲存詢問期別不符與統編非八碼) {
    // The period is derived from the date itself, so the two agree whatever day is used. A blank
    // 統一編號 raises no question; only one filled in with another length than eight does.
    const QString 期 = 發票期別("114-05-20");
    EXPECT_TRUE(儲存詢問("114-05-20", 期, "12345678").isEmpty());
    EXPECT_TRUE(儲存詢問("114-05-20", 期, " ").isEmpty());
    const auto 兩問 = 儲存詢問("114-05-20", "1140102", "1234");
    ASSERT_EQ(兩問.size(), 2);
    EXPECT_EQ(兩問[0].訊息, "建檔日期與發票月份不符,是否繼續?");
    EXPECT_EQ(兩問[0].焦點, "txt發票月份");
    EXPECT_EQ(兩問[1].訊息, "統一編號不是8碼,是否繼續?");
    EXPECT_EQ(兩問[1].焦點, "txt統一編號");
    EXPECT_EQ(兩問[1].標題, "詢問");
}

TEST(發票輸入規則, 請款條件與帶入明細) {
    struct 例 {
        const char *月, *單, *結果;
        bool 錯誤, 嚴重;
    };
    // A four-digit period is padded to five, so "1405" becomes "01405". The padded value comes
    // back even when it is refused, as "1413" shows: month 13 is an error although a slip number
    // is given too. Only the case with both boxes blank is 嚴重.
    for (const 例& e :
         {例{"1405", "", "01405", false, false}, 例{"11405", "", "11405", false, false},
          例{"", "S001", "", false, false}, 例{" ", " ", "", true, true},
          例{"11413", "", "11413", true, false}, 例{"1413", "S001", "01413", true, false}}) {
        const auto c = 檢查請款條件(e.月, e.單);
        EXPECT_EQ(c.請款年月, e.結果) << e.月;
        EXPECT_EQ(c.錯誤.has_value(), e.錯誤) << e.月;
        EXPECT_EQ(c.嚴重, e.嚴重) << e.月;
        if (c.錯誤) {
            EXPECT_EQ(c.錯誤->焦點, "txt請款年月");
        }
    }
    // The filled line always has quantity 1. With 內稅 the price is the last figure, 105; with 外稅
    // the amount is the one before it, 100.
    const auto 內 = 請款明細({true, "內稅", 100, 105});
    EXPECT_DOUBLE_EQ(內.數量, 1);
    EXPECT_DOUBLE_EQ(內.單價, 105);
    EXPECT_DOUBLE_EQ(內.金額, 105);
    EXPECT_DOUBLE_EQ(請款明細({true, "外稅", 100, 105}).金額, 100);
}

TEST(發票輸入規則, 挑選列與稅率別) {
    // The picked row is read by position: 0 code, 1 short name, 5 tax rate and 21 統一編號. A row of
    // null values has a blank code and so counts as nothing picked.
    QVector<QVariant> 客戶(51);
    EXPECT_FALSE(客戶挑選(客戶));
    客戶[0] = " C1 ";
    客戶[1] = " 甲 ";
    客戶[5] = "5.5";
    客戶[21] = " 12345678 ";
    const auto c = 客戶挑選(客戶);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->客戶代號, "C1");
    EXPECT_EQ(c->客戶簡稱, "甲");
    EXPECT_EQ(c->統一編號, "12345678");
    EXPECT_DOUBLE_EQ(c->發票稅率, 5.5);
    // A blank code refuses the pick even though a name is present.
    EXPECT_FALSE(產品挑選({" ", "品"}));
    const auto p = 產品挑選({"P1 ", " 品一", "12.5"});
    ASSERT_TRUE(p);
    EXPECT_EQ(p->產品代號, "P1");
    EXPECT_EQ(p->產品名稱, "品一");
    EXPECT_DOUBLE_EQ(p->建議售價, 12.5);
    // 內稅 only sets the flag and leaves 課稅別 empty, 零稅 is translated to "零稅率", and 外稅 changes
    // neither.
    EXPECT_TRUE(套用稅率別("內稅").內稅);
    EXPECT_EQ(套用稅率別("內稅").課稅別, "");
    EXPECT_EQ(套用稅率別("零稅").課稅別, "零稅率");
    EXPECT_FALSE(套用稅率別("外稅").內稅);
    EXPECT_EQ(套用稅率別("外稅").課稅別, "");
}

TEST(發票輸入規則, 查詢首框) {
    EXPECT_EQ(查詢首框設定(0).長度, 10);
    EXPECT_EQ(查詢首框設定(1).標籤, "客  戶  名  稱:");
    EXPECT_EQ(查詢首框設定(2).預設, 目前發票期別());
    EXPECT_TRUE(查詢首框設定(0).預設.isEmpty());
    EXPECT_EQ(查詢首框設定(3).長度, 0);
}

TEST_F(發票測試, 列印讀取所選發票列與抬頭版面) {
    ASSERT_TRUE(存新(表頭("AB00000001"), 5).成功);
    ASSERT_TRUE(存新(表頭("AB00000002"), 2).成功);
    cn.執行("UPDATE 發票列印作業 SET 作廢 = 'Y' WHERE 發票號碼 = 'AB00000002'");
    // The heading must come from the row inserted next, so whatever the table held is removed
    // first. Its values are padded with blanks to show that the read trims them.
    cn.執行("DELETE FROM 公司基本資料");
    cn.執行(
        "INSERT INTO 公司基本資料 (公司名稱, 公司地址, 電話, 統一編號) VALUES "
        "('一二三四五六七八九十一二三四五六七八九十', ' 台北市 ', ' 02-1234 ', ' 11223344 ')");
    發票資料::儲存設定(環境, {"300", "20", "2"});
    列印選擇 全部;
    全部.種類 = 列印選擇::全部;
    const auto r = 讀取列印(環境, 全部);
    EXPECT_EQ(r.號碼, QStringList{"AB00000001"});  // void ones are not printed
    EXPECT_EQ(r.列.size(), 8);
    EXPECT_EQ(r.公司名稱, 兩行公司名稱("一二三四五六七八九十一二三四五六七八九十"));
    EXPECT_EQ(r.公司地址, "台北市");
    EXPECT_EQ(r.公司電話, "02-1234");
    EXPECT_EQ(r.公司統一編號, "11223344");
    EXPECT_EQ(r.上邊界, 300);
    EXPECT_EQ(r.左邊界, 20);
    EXPECT_EQ(r.版面, "rpt發票列印作業1_xp");

    列印選擇 無;
    // This names the voided invoice directly: asking for it by number does not get round the rule
    // that void ones are left out.
    無.號碼 = "AB00000002";
    const auto n = 讀取列印(環境, 無);
    EXPECT_TRUE(n.號碼.isEmpty());
    EXPECT_TRUE(n.列.isEmpty());
    // A read that chooses no invoice leaves the session's report rows from the previous read as
    // they were, so the eight are still there.
    EXPECT_EQ(值("SELECT count(*) FROM 發票明細報表 WHERE 工作階段 = ?", {環境.工作階段}), "8");
}

TEST(發票輸入規則, 顯示列依表格欄序與資料庫數字) {
    const auto r = 顯示列({{"P1", "品一", 2, 100.4, 201}, {"", "品二", 0.5, 0, 1234567}});
    ASSERT_EQ(r.size(), 2);
    QStringList 欄文字;
    // 顯示欄 gives pointers to members in the grid's column order. Walking them tests that order
    // together with the text of each cell, which naming the fields here would not.
    for (QString 發票顯示列::*m : 顯示欄()) 欄文字 << r[0].*m;
    EXPECT_EQ(欄文字, (QStringList{"P1", "品一", "2", "100.4", "201"}));
    欄文字.clear();
    for (QString 發票顯示列::*m : 顯示欄()) 欄文字 << r[1].*m;
    // Whole amounts without a fraction or an exponent; zero written as 0.
    EXPECT_EQ(欄文字, (QStringList{"", "品二", "0.5", "0", "1234567"}));
    EXPECT_TRUE(顯示列({}).isEmpty());
}

TEST(發票輸入規則, 儲存檢查讀表格列) {
    // The header's own lists are filled and would pass, so the empty grid below can fail only if
    // those lists are ignored.
    const 畫面內容 頭{"AB00000001", "114-05-20", "1140506", true, {"舊"}, {"9"}, {"9"}};
    const auto 失敗 = [&](const QVector<發票顯示列>& 列) {
        QStringList r;
        for (const auto& c : 儲存檢查(頭, 列))
            if (c.失敗) r << c.焦點;
        return r;
    };
    // The grid's lines stand for the header's: none is no line at all.
    EXPECT_EQ(失敗({}), QStringList{"txt發票號碼"});
    EXPECT_TRUE(失敗({{"P1", "品", "1", "25", "25"}}).isEmpty());
    // The code and the amount may be blank; the name, quantity and price not.
    EXPECT_TRUE(失敗({{"", "品", "1", "25", ""}}).isEmpty());
    // Each faulty line follows a good one, so looking at the first line alone would not find it.
    for (const 發票顯示列& 缺 : {發票顯示列{"P1", " ", "1", "25", "25"}, 發票顯示列{"P1", "品", "", "25", "25"},
                                 發票顯示列{"P1", "品", "1", "", "25"}})
        EXPECT_EQ(失敗({{"P1", "品", "1", "25", "25"}, 缺}), QStringList{"fml明細"});
}

TEST(發票輸入規則, 列印面板選擇) {
    // Option -1 falls back to 單筆, and 3 gives a range just as 2 does. The number and both bounds
    // are trimmed and filled in for each kind, used or not.
    const struct {
        int 選項;
        列印選擇::選擇種類 種類;
    } 例[] = {{-1, 列印選擇::單筆}, {0, 列印選擇::單筆}, {1, 列印選擇::全部},
              {2, 列印選擇::範圍}, {3, 列印選擇::範圍}};
    for (const auto& c : 例) {
        const auto r = 面板選擇(c.選項, " AB00000001 ", " AB00000001", "zzzzzzzzzz ");
        EXPECT_EQ(r.種類, c.種類) << c.選項;
        EXPECT_EQ(r.號碼, "AB00000001");
        EXPECT_EQ(r.起, "AB00000001");
        EXPECT_EQ(r.迄, "zzzzzzzzzz");
    }
}

TEST(發票輸入規則, 列印無資料訊息) {
    列印內容 c;
    EXPECT_EQ(無資料訊息(c), "查無任何資料!");
    // The chosen invoices are looked at before the rows: without a number the first message stands
    // even when rows exist, and the second message needs a number and no rows.
    c.列 = {{QVariant("x")}};
    EXPECT_EQ(無資料訊息(c), "查無任何資料!");  // rows without an invoice chosen
    c.號碼 = {"AB00000001"};
    EXPECT_EQ(無資料訊息(c), "");
    c.列.clear();
    EXPECT_EQ(無資料訊息(c), "資料庫中沒有符合條件的資料!");
}

TEST(發票輸入規則, 課稅別依序) {
    EXPECT_EQ(課稅別(), (QStringList{"應稅", "零稅率", "免稅"}));
    // The totals know these kinds: only 應稅 carries tax.
    for (const QString& k : 課稅別())
        EXPECT_EQ(計算金額({{"", "品", 1, 100, 100}}, k, false).稅額, k == "應稅" ? 5 : 0)
            << k.toStdString();
}

}  // namespace
