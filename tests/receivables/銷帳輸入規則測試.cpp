// The write-off form's rules as what the form shows: the save's checks and
// the boxes they name, a stored header column as its box's text, the locked
// write-off's refusal, the totals and the batch write-off's amounts.

#include <gtest/gtest.h>

#include "platform/system/系統.h"
#include "receivables/銷帳輸入規則.h"

namespace {

using 銷帳::種類;

// A grid row with the open amount, the amount written off and the allowance.
QStringList 列(const QString& 未, const QString& 沖 = {}, const QString& 折 = {}) {
    // The open, written-off and allowance amounts sit at indexes 4, 5 and 6. The row has fourteen
    // cells, as many as the receipt has detail members and one more than the payment.
    return {"11405", "S1", "0", "0", 未, 沖, 折, "", "", "", "", "", "", ""};
}

// A change that passes all the save's checks, so a case that spoils one field shows the effect of
// that field alone. The due date is blank on purpose: it may be left out.
銷帳::畫面內容 齊全() {
    return {.修改 = true, .單號 = "1140501001", .日期 = "1140510", .到期日 = "", .有對象 = true,
            .明細 = {列("100", "100")}};
}

// The index of the first failing check, -1 when all pass.
int 首敗(const QVector<命名檢查>& v) {
    // The order of the checks is part of the result: with number and date both wrong, the number
    // at index 0 is reported.
    for (int i = 0; i < v.size(); ++i)
        if (v[i].失敗) return i;
    return -1;
}

struct 檢查案例 {
    const char* 說明;
    // A plain function pointer, so the lambdas in the table must capture nothing.
    void (*改)(銷帳::畫面內容&);
    int 首敗;
};

TEST(銷帳輸入規則, 儲存檢查依序擋下第一個錯誤) {
    // Blanks count as empty. A blank date fails check 1, which covers partner and date together; a
    // filled but impossible one fails check 2. 1141341 has month 13 and day 41, and 1140230 is 30
    // February. A line counts once it has a write-off or an allowance, so "0" in both is no line.
    const 檢查案例 案例[] = {
        {"all filled", [](銷帳::畫面內容&) {}, -1},
        {"change without a number", [](銷帳::畫面內容& v) { v.單號 = "  "; }, 0},
        {"new without a number", [](銷帳::畫面內容& v) { v.修改 = false, v.單號 = ""; }, -1},
        {"partner not found", [](銷帳::畫面內容& v) { v.有對象 = false; }, 1},
        {"date blank", [](銷帳::畫面內容& v) { v.日期 = " "; }, 1},
        {"date no real date", [](銷帳::畫面內容& v) { v.日期 = "1141341"; }, 2},
        {"due date no real date", [](銷帳::畫面內容& v) { v.到期日 = "1140230"; }, 3},
        {"due date a real date", [](銷帳::畫面內容& v) { v.到期日 = "1140228"; }, -1},
        {"no line", [](銷帳::畫面內容& v) { v.明細.clear(); }, 4},
        {"lines without amounts", [](銷帳::畫面內容& v) { v.明細 = {列("100", "0", "0"), 列("50")}; }, 4},
        {"an allowance only", [](銷帳::畫面內容& v) { v.明細 = {列("100", "", "5")}; }, -1},
        {"number and date both wrong", [](銷帳::畫面內容& v) { v.單號 = "", v.日期 = "1141341"; }, 0},
    };
    for (const auto& c : 案例) {
        // Built anew for each case, so no change carries over to the next.
        auto v = 齊全();
        c.改(v);
        EXPECT_EQ(首敗(銷帳::儲存檢查(銷帳::設定(種類::收款), v)), c.首敗) << c.說明;
    }
}

TEST(銷帳輸入規則, 儲存檢查的訊息與焦點依收付款而定) {
    銷帳::畫面內容 空{.修改 = true};
    const auto 收 = 銷帳::儲存檢查(銷帳::設定(種類::收款), 空);
    const auto 付 = 銷帳::儲存檢查(銷帳::設定(種類::付款), 空);
    // Stops the test before the indexing below could run past the end of a shorter list.
    ASSERT_EQ(收.size(), 5);
    ASSERT_EQ(付.size(), 5);
    EXPECT_EQ(收[0].訊息, "「銷帳單號」欄位不可為空白!");
    EXPECT_EQ(收[0].焦點, "txt銷帳單號");
    EXPECT_EQ(付[0].訊息, "「付款單號」欄位不可為空白!");
    EXPECT_EQ(付[0].焦點, "txt付款單號");
    EXPECT_EQ(收[1].訊息, "「客戶」、「日期」欄位不可為空白!");
    EXPECT_EQ(收[1].焦點, "txt客戶代號");
    EXPECT_EQ(付[1].訊息, "「廠商」、「日期」欄位不可為空白!");
    EXPECT_EQ(付[1].焦點, "txt廠商代號");
    EXPECT_TRUE(收[0].嚴重 && 收[1].嚴重);
    EXPECT_FALSE(收[2].嚴重 || 收[3].嚴重 || 收[4].嚴重);
    EXPECT_EQ(收[2].焦點, "txt日期");
    EXPECT_EQ(收[3].焦點, "txt到期日");
    EXPECT_EQ(收[4].訊息, "至少要有一筆銷帳資料才可儲存!");
    // No single box stands for the grid, so this check names none.
    EXPECT_TRUE(收[4].焦點.isEmpty());
    EXPECT_EQ(收[4].標題, "警告");
}

TEST(銷帳輸入規則, 框中代號查無對象時說輸入錯誤而非空白) {
    const struct {
        種類 k;
        const char* 代號;
        bool 有對象;
        const char* 日期;
        const char* 訊息;
    } 表[] = {
        {種類::收款, "無此", false, "1140305", "「客戶」輸入錯誤!"},
        {種類::收款, "無此", false, "", "「客戶」輸入錯誤!"},
        {種類::收款, "  ", false, "1140305", "「客戶」、「日期」欄位不可為空白!"},
        {種類::收款, "C1", true, "", "「客戶」、「日期」欄位不可為空白!"},
        {種類::付款, "無此", false, "1140305", "「廠商」輸入錯誤!"},
        {種類::付款, "", false, "1140305", "「廠商」、「日期」欄位不可為空白!"},
    };
    for (const auto& c : 表) {
        // 修改 is left unset and there are no lines; the test therefore reads check 1 directly
        // instead of looking for the first failure. A code that is filled but not found gives the
        // input error even when the date is blank too.
        const 銷帳::畫面內容 v{.日期 = c.日期, .有對象 = c.有對象, .對象代號 = c.代號};
        const auto r = 銷帳::儲存檢查(銷帳::設定(c.k), v);
        EXPECT_TRUE(r[1].失敗) << c.代號 << c.日期;
        EXPECT_EQ(r[1].訊息, c.訊息) << c.代號 << c.日期;
    }
}

TEST(銷帳輸入規則, 表頭顯示數字欄與核取方塊) {
    const auto& s = 銷帳::設定(種類::收款);
    銷帳::銷帳單 d;
    // The same kind of stored number reads differently by the last argument: as text 1500.0
    // becomes "1500", as a check box only 1 is ticked, so 2.0 gives "0", as does a missing column.
    d.表頭 = {{"支票金額", 1500.0}, {"現金", 0.0}, {"外埠", 1.0}, {"匯款", 2.0}, {"備註", " 月結 "},
              {"到期日", ""}};
    EXPECT_EQ(銷帳::表頭顯示(s, d, "支票金額", false), "1500");
    EXPECT_EQ(銷帳::表頭顯示(s, d, "現金", false), "0");
    EXPECT_EQ(銷帳::表頭顯示(s, d, "備註", false), "月結");
    EXPECT_EQ(銷帳::表頭顯示(s, d, "到期日", false), "");
    EXPECT_EQ(銷帳::表頭顯示(s, d, "外埠", true), "1");
    EXPECT_EQ(銷帳::表頭顯示(s, d, "匯款", true), "0");
    EXPECT_EQ(銷帳::表頭顯示(s, d, "沒有的欄", true), "0");
}

TEST(銷帳輸入規則, 已代收或已兌現的銷帳被拒) {
    const auto& 收 = 銷帳::設定(種類::收款);
    const auto& 付 = 銷帳::設定(種類::付款);
    const QString 已代收 = "此筆資料已代收，故無法「修改」或「刪除」!";
    const QString 已兌現 = "此筆資料已兌現，故無法「修改」或「刪除」!";
    // A date of blanks only does not lock.
    EXPECT_EQ(銷帳::鎖定拒絕(收, {{"代收日期", " "}, {"兌現日期", ""}}), "");
    EXPECT_EQ(銷帳::鎖定拒絕(收, {{"代收日期", "1140510"}}), 已代收);
    EXPECT_EQ(銷帳::鎖定拒絕(收, {{"兌現日期", "1140520"}}), 已兌現);
    // With both dates set, the collection's message comes first.
    EXPECT_EQ(銷帳::鎖定拒絕(收, {{"代收日期", "1140510"}, {"兌現日期", "1140520"}}), 已代收);
    // The payment has no collection: only its cashing locks it.
    EXPECT_EQ(銷帳::鎖定拒絕(付, {{"代收日期", "1140510"}}), "");
    EXPECT_EQ(銷帳::鎖定拒絕(付, {{"兌現日期", "1140520"}}), 已兌現);
}

TEST(銷帳輸入規則, 合計顯示) {
    const auto m = 銷帳::合計顯示(銷帳::設定(種類::收款), "300", "1000",
                                  {列("800", "700", "50"), 列("600", "", ""), 列("200", "200", "")});
    // Received 300 + 1000 = 1300, written off 700 + 200 = 900, open 800 + 600 + 200 = 1600. That
    // leaves 1300 - 900 = 400 unapplied and 1600 - 900 - 50 = 650 still owed after the allowance.
    EXPECT_EQ(m.合計, "1300");
    EXPECT_EQ(m.沖帳, "900");
    EXPECT_EQ(m.折讓, "50");
    EXPECT_EQ(m.未收, "1600");
    EXPECT_EQ(m.未銷, "400");
    EXPECT_EQ(m.總未, "650");
    // Empty boxes and an empty grid count as zero and show "0", not blank.
    const auto 空 = 銷帳::合計顯示(銷帳::設定(種類::付款), "", "", {});
    EXPECT_EQ(空.合計, "0");
    EXPECT_EQ(空.總未, "0");
}

TEST(銷帳輸入規則, 整批沖帳依序分配合計) {
    const auto& s = 銷帳::設定(種類::收款);
    const QVector<QStringList> 明細{列("100", "30"), 列("200"), 列("50")};
    using R = QVector<std::optional<QString>>;
    // The 30 already typed on the first row is ignored: it takes its full 100, the second the
    // remaining 150 of its 200, and the third gets no value.
    EXPECT_EQ(銷帳::整批沖帳(s, "250", 明細), (R{"100", "150", std::nullopt}));
    EXPECT_EQ(銷帳::整批沖帳(s, "350", 明細), (R{"100", "200", "50"}));
    // The rows take 350 at most; the other 550 is placed nowhere.
    EXPECT_EQ(銷帳::整批沖帳(s, "900", 明細), (R{"100", "200", "50"}));
    // Once the sum is used up, later rows get nullopt, not "0".
    EXPECT_EQ(銷帳::整批沖帳(s, "100", 明細), (R{"100", std::nullopt, std::nullopt}));
    EXPECT_EQ(銷帳::整批沖帳(s, "0", 明細), (R{std::nullopt, std::nullopt, std::nullopt}));
    EXPECT_TRUE(銷帳::整批沖帳(s, "100", {}).isEmpty());
}

TEST(銷帳輸入規則, 點選空的本次沖帳帶入未收) {
    const auto& s = 銷帳::設定(種類::付款);
    EXPECT_EQ(銷帳::點選沖帳(s, 列("120")), std::optional<QString>("120"));
    EXPECT_EQ(銷帳::點選沖帳(s, 列("120", "0")), std::optional<QString>("120"));
    // An amount already typed is kept: nullopt means nothing to fill in.
    EXPECT_EQ(銷帳::點選沖帳(s, 列("120", "20")), std::nullopt);
}

TEST(銷帳輸入規則, 明細成員依收付款) {
    EXPECT_EQ(銷帳::明細成員(種類::收款).size(), 14);
    EXPECT_EQ(銷帳::明細成員(種類::付款).size(), 13);
    EXPECT_FALSE(銷帳::明細成員(種類::付款).contains(&銷帳明細列::發票號碼));
    // Without the invoice number, the remark moves up to index 7.
    EXPECT_EQ(銷帳::明細成員(種類::付款)[7], &銷帳明細列::備註);
}

// A range as dates, numbers and 號 (by number) or 日 (by date).
QStringList 範圍(const 銷帳::列印範圍& r) { return {r.日起, r.日迄, r.號起, r.號迄, r.依單號 ? "號" : "日"}; }

TEST(銷帳輸入規則, 列印範圍依報表是否單筆) {
    系統時鐘::固定(QDateTime(QDate(2025, 5, 20), QTime(9, 0)));  // 1140520: sixty days back is 1140321
    // For a single slip both ends are the date and number on show, the date trimmed.
    EXPECT_EQ(範圍(銷帳::報表列印範圍(true, " 1140510 ", "1140510002")),
              QStringList({"1140510", "1140510", "1140510002", "1140510002", "號"}));
    // Otherwise the date on show is ignored: the range runs from the first of the month sixty days
    // back to the end of the current month, with the numbers wide open.
    EXPECT_EQ(範圍(銷帳::報表列印範圍(false, "1140510", "1140510002")),
              QStringList({"1140301", "1140531", "", "zzzzzzzzzz", "日"}));
    // The panel opens on the sixty days and the number on show either way.
    EXPECT_EQ(範圍(銷帳::開啟列印範圍(true, "1140510002")),
              QStringList({"1140301", "1140531", "1140510002", "1140510002", "號"}));
    // Here the flag changes only the choice between number and date.
    EXPECT_EQ(範圍(銷帳::開啟列印範圍(false, "1140510002")),
              QStringList({"1140301", "1140531", "1140510002", "1140510002", "日"}));
    // The checks above are EXPECTs, which go on after a failure, so the fixed clock is released
    // for later tests either way.
    系統時鐘::解除固定();
}

}  // namespace
