// What the slip form asks of its logic: the save and delete as results on a
// fixture database (the number from the pay date and employee, a taken pay
// date, a slip changed or deleted elsewhere, the move of a changed pay
// date), the save's and the print's checks of the pay date, the moves by
// name, a new slip's defaults and a pay date entered.

#include <gtest/gtest.h>

#include "core/工作階段.h"
#include "payroll/payslip/發薪資料庫.h"
#include "platform/database/資料庫.h"
#include "support/暫存資料庫.h"

using namespace 發薪資料庫;

namespace {

// A slip whose base pay is its net amount (the totals those of the items).
列值 畫面(const QString& 日期, const QString& 代號, const QString& 實發 = "100") {
    return {{"薪資月份", 日期}, {"員工代號", 代號}, {"日月薪", "月薪"},
            {"本薪", 實發},     {"加項合計", 實發},  {"實發金額", 實發}};
}

// The database's connection string, with employee A1 in the file.
QString 有員工的庫(const 暫存資料庫& db) {
    資料庫連線 cn(db.連線字串());
    cn.執行("INSERT INTO 員工資料 (員工代號, 員工姓名) VALUES ('A1', '甲')");
    return db.連線字串();
}

TEST(薪資單存檔, 新增依日期與員工編號並存入儲存形式) {
    暫存資料庫 db;
    const QString cs = 有員工的庫(db);
    發薪計算::加減項名稱 名稱;
    名稱.加項[0] = "交通費";
    auto v = 畫面(" 1130305", "A1 ", "100");
    v.insert("工作時數", "100.50");
    const auto r = 儲存薪資單(cs, true, {}, {}, v, 名稱, "儲存錯誤");
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(r.單號, "1130305A1");
    EXPECT_EQ(r.值.value("薪資月份"), "1130305");
    EXPECT_EQ(r.值.value("加項1"), "交通費");
    const auto 存 = 讀取(cs, "1130305A1");
    ASSERT_TRUE(存);
    EXPECT_EQ(*存, r.值);
    EXPECT_EQ(存->value("工作時數"), "100.5");
}

TEST(薪資單存檔, 重複與他處異動說明且不寫入) {
    暫存資料庫 db;
    const QString cs = 有員工的庫(db);
    ASSERT_TRUE(儲存薪資單(cs, true, {}, {}, 畫面("1130305", "A1"), {}, "儲存錯誤").成功);
    // The same employee and pay date again.
    auto r = 儲存薪資單(cs, true, {}, {}, 畫面("1130305", "A1", "5"), {}, "儲存錯誤");
    EXPECT_FALSE(r.成功);
    EXPECT_TRUE(r.重複鍵);
    EXPECT_EQ(r.訊息, "薪資月份、員工重複!");
    EXPECT_EQ(r.標題, "儲存錯誤");
    EXPECT_TRUE(r.單號.isEmpty());
    EXPECT_TRUE(r.值.isEmpty());
    // Shown, then saved by another workstation first.
    const 列值 顯示時 = *讀取(cs, "1130305A1");
    ASSERT_TRUE(儲存薪資單(cs, false, "1130305A1", 顯示時, 畫面("1130305", "A1", "300"), {}, "更新錯誤").成功);
    r = 儲存薪資單(cs, false, "1130305A1", 顯示時, 畫面("1130305", "A1", "400"), {}, "更新錯誤");
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.訊息, 已被異動訊息());
    EXPECT_EQ(r.標題, "更新錯誤");
    EXPECT_EQ(讀取(cs, "1130305A1")->value("實發金額"), "300");
}

TEST(薪資單存檔, 修改日期搬到新單號) {
    暫存資料庫 db;
    const QString cs = 有員工的庫(db);
    const auto 新 = 儲存薪資單(cs, true, {}, {}, 畫面("1130305", "A1"), {}, "儲存錯誤");
    ASSERT_TRUE(新.成功);
    const auto r = 儲存薪資單(cs, false, 新.單號, 新.值, 畫面("1130405", "A1", "200"), {}, "更新錯誤");
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(r.單號, "1130405A1");
    EXPECT_FALSE(讀取(cs, "1130305A1"));
    EXPECT_EQ(讀取(cs, "1130405A1")->value("實發金額"), "200");
}

TEST(薪資單刪除, 已不存在則說明) {
    暫存資料庫 db;
    const QString cs = 有員工的庫(db);
    ASSERT_TRUE(儲存薪資單(cs, true, {}, {}, 畫面("1130305", "A1"), {}, "儲存錯誤").成功);
    EXPECT_TRUE(刪除薪資單(cs, "1130305A1", *讀取(cs, "1130305A1")).成功);
    EXPECT_FALSE(讀取(cs, "1130305A1"));
    // Deleted meanwhile by another workstation.
    const auto r = 刪除薪資單(cs, "1130305A1", {});
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.訊息, 已不存在訊息());
    EXPECT_EQ(r.標題, "刪除錯誤");
}

TEST(薪資單移動, 方向依名稱) {
    EXPECT_EQ(移動方向("第一筆"), 方向::第一筆);
    EXPECT_EQ(移動方向("上一筆"), 方向::上一筆);
    EXPECT_EQ(移動方向("下一筆"), 方向::下一筆);
    EXPECT_EQ(移動方向("最末筆"), 方向::最末筆);
    EXPECT_EQ(移動方向("其他"), 方向::第一筆);
}

TEST(薪資單檢查, 儲存前的空白與日期) {
    struct 例 {
        const char *日期, *代號, *姓名;
        bool 空白, 日期錯;
    };
    for (const 例& c : {例{"1130305", "A1", "王一", false, false}, 例{"11303", "A1", "王一", false, false},
                        例{" ", "A1", "王一", true, true}, 例{"1130305", "", "王一", true, false},
                        例{"1130305", "A1", " ", true, false}, 例{"1130231", "A1", "王一", false, true},
                        例{"113030", "A1", "王一", false, true},
                        // Any other length is a date once "01" follows it.
                        例{"1303", "A1", "王一", false, false}, 例{"1313", "A1", "王一", false, true},
                        例{"11313", "A1", "王一", false, true}}) {
        const auto k = 發薪計算::儲存檢查(c.日期, c.代號, c.姓名);
        ASSERT_EQ(k.size(), 2);
        EXPECT_EQ(k[0].失敗, c.空白) << c.日期 << c.代號 << c.姓名;
        EXPECT_EQ(k[0].訊息, "「薪資月份」、「員工」欄位不可為空白!");
        EXPECT_TRUE(k[0].嚴重);
        EXPECT_EQ(k[1].失敗, c.日期錯) << c.日期;
        EXPECT_EQ(k[1].訊息, "「薪資月份」日期輸入錯誤!");
        EXPECT_FALSE(k[1].嚴重);
        EXPECT_EQ(k[1].焦點, "txt薪資月份");
    }
}

TEST(薪資單檢查, 列印的發薪日期或月份) {
    for (const auto& [日期, 訊息] : std::initializer_list<std::pair<const char*, const char*>>{
             {"1130305", ""},
             {"11303", ""},
             {"1130231", "「發薪月份」日期輸入錯誤!"},
             {"11313", "「薪資月份」日期輸入錯誤!"},
             {"", "「薪資月份」日期輸入錯誤!"}})
        EXPECT_EQ(發薪計算::列印日期錯誤(日期), 訊息) << 日期;
}

TEST(薪資單輸入, 新單的預設) {
    for (const auto& [方式, 應到] : {std::pair{"1", "29"}, std::pair{"2", "31"}}) {
        發薪計算::薪資單 s;
        s.新單("1130305", 方式, "05");
        EXPECT_EQ(s.值("日月薪"), "月薪");
        EXPECT_EQ(s.值("特休單位"), "時");
        EXPECT_EQ(s.值("薪資月份"), "1130305");
        EXPECT_EQ(s.值("應到天數"), 應到) << 方式;
        EXPECT_EQ(s.值("實到天數"), 應到) << 方式;
    }
}

TEST(薪資單輸入, 發薪日期) {
    const auto 單 = [] {
        發薪計算::薪資單 s;
        s.設定發薪日期("1130305", 31);
        s.設定("實到天數", "20");
        return s;
    };
    // A date or a month: the slip's, with the days due of its rule.
    auto s = 單();
    EXPECT_TRUE(s.輸入發薪日期("1130405", "1"));
    EXPECT_EQ(s.值("薪資月份"), "1130405");
    EXPECT_EQ(s.值("應到天數"), "31");
    EXPECT_EQ(s.值("實到天數"), "31");
    s = 單();
    EXPECT_TRUE(s.輸入發薪日期("11302", "2"));
    EXPECT_EQ(s.值("應到天數"), "29");
    // Neither 7 nor 5 digits: the days worked become the days due.
    s = 單();
    EXPECT_FALSE(s.輸入發薪日期("113", "1"));
    EXPECT_EQ(s.值("薪資月份"), "1130305");
    EXPECT_EQ(s.值("實到天數"), "31");
    // No date: nothing changes.
    s = 單();
    EXPECT_FALSE(s.輸入發薪日期("1130230", "1"));
    EXPECT_EQ(s.值("薪資月份"), "1130305");
    EXPECT_EQ(s.值("實到天數"), "20");
}

TEST(薪資單輸入, 有員工) {
    發薪計算::薪資單 s;
    EXPECT_FALSE(s.有員工());
    s.設定("員工代號", "A1");
    EXPECT_FALSE(s.有員工());
    s.員工姓名 = "王小明";
    EXPECT_TRUE(s.有員工());
    s.設定("員工代號", " ");
    EXPECT_FALSE(s.有員工());
}

// A picker's row: nothing chosen (no row, a blank code) is none; a short row
// gives its 35 columns trimmed, the missing ones "".
TEST(薪資單員工, 挑選結果與代號姓名) {
    EXPECT_FALSE(發薪計算::挑選員工({}));
    EXPECT_FALSE(發薪計算::挑選員工({QVariant(" "), QVariant("王小明")}));
    const auto e = 發薪計算::挑選員工({QVariant(" A1 "), QVariant("王小明 "), QVariant(2)});
    ASSERT_TRUE(e);
    EXPECT_EQ(e->size(), 35);
    EXPECT_EQ(e->value(0), "A1");
    EXPECT_EQ(e->value(2), "2");
    EXPECT_EQ(e->value(34), "");
    EXPECT_EQ(發薪計算::代號姓名(e), (std::pair<QString, QString>{"A1", "王小明"}));
    EXPECT_FALSE(發薪計算::代號姓名(std::nullopt));
}

// The paper of the setting and the layout of each paper.
TEST(薪資單列印, 預設紙張與版面) {
    const std::tuple<QString, int, QString> 例[] = {{"0", 0, "rpt員工薪資表_xp"},
                                                    {"1", 1, "rpt員工薪資表_半張"},
                                                    {"2", 2, "rpt員工薪資表"},
                                                    {"", 0, "rpt員工薪資表_xp"},
                                                    {"3", 0, "rpt員工薪資表_xp"}};
    for (const auto& [設定, 紙, 版面] : 例) {
        EXPECT_EQ(發薪計算::預設紙張(設定), 紙) << 設定.toStdString();
        EXPECT_EQ(發薪計算::薪資表版面(紙), 版面);
    }
    // No paper chosen: the first one's layout.
    EXPECT_EQ(發薪計算::薪資表版面(-1), "rpt員工薪資表_xp");
}

// The print's bounds in the layouts' headings: dates 5 and 6, codes 1 and 2,
// an open end filled in.
TEST(薪資單列印, 交付列印範圍) {
    交付列印範圍({" 11307", "11307", "A1 ", ""});
    EXPECT_EQ(g().g列印參數5, "11307");
    EXPECT_EQ(g().g列印參數6, "1130799");
    EXPECT_EQ(g().g列印參數1, "A1");
    EXPECT_EQ(g().g列印參數2, "zzzzzzzzzz");
    交付列印範圍({"1130701", "", "A1", "B2"});
    EXPECT_EQ(g().g列印參數6, "9999999");
    EXPECT_EQ(g().g列印參數2, "B2");
}

// Enter on the pay date: a date or month of its length that is no date fails
// on its box, any other length passes untouched.
TEST(薪資單檢查, 發薪日期輸入) {
    struct 例 {
        const char* 日期;
        bool 失敗;
    };
    for (const 例& c : {例{"1130305", false}, 例{"11303", false}, 例{"1130231", true}, 例{"11313", true},
                        例{"0000000", true}, 例{"113030", false}, 例{"113", false}, 例{"", false}}) {
        const 命名檢查 k = 發薪計算::發薪日期輸入檢查(c.日期);
        EXPECT_EQ(k.失敗, c.失敗) << c.日期;
        EXPECT_EQ(k.訊息, "「薪資日期」日期輸入錯誤!");
        EXPECT_FALSE(k.嚴重);
        EXPECT_EQ(k.焦點, "txt薪資月份");
        EXPECT_TRUE(k.全選);
        EXPECT_TRUE(k.標題.isEmpty());
    }
}

// The print panel's two pay date boxes checked in their order, each naming
// its own box: a good date passes, a bad one of either kind fails there.
TEST(薪資單列印, 列印檢查依方塊) {
    const auto c = 發薪計算::列印檢查({"1130230", "11307"});
    ASSERT_EQ(c.size(), 2);
    EXPECT_TRUE(c[0].失敗);
    EXPECT_EQ(c[0].訊息, "「發薪月份」日期輸入錯誤!");
    EXPECT_FALSE(c[0].嚴重);
    EXPECT_EQ(c[0].焦點, "txt薪資月份列印(0)");
    EXPECT_FALSE(c[1].失敗);
    EXPECT_EQ(c[1].焦點, "txt薪資月份列印(1)");
    const auto d = 發薪計算::列印檢查({"1130701", ""});
    EXPECT_FALSE(d[0].失敗);
    EXPECT_TRUE(d[1].失敗);
    EXPECT_EQ(d[1].訊息, "「薪資月份」日期輸入錯誤!");
}

// A box's text onto the slip: another code drops the name looked up, the
// pay date carries the number with it and keeps the days due, any other
// column follows as set.
TEST(薪資單輸入, 方塊文字) {
    發薪計算::薪資單 s;
    s.新單({}, "2", "05");
    s.設定("員工代號", "A1");
    s.員工姓名 = "王小明";
    const QString 應到 = s.值("應到天數");
    s.輸入("薪資月份", "1130405");
    EXPECT_EQ(s.值("薪資月份"), "1130405");
    EXPECT_EQ(s.值("薪資單號"), "1130405A1");
    EXPECT_EQ(s.值("應到天數"), 應到);
    EXPECT_EQ(s.員工姓名, "王小明");
    s.輸入("本薪", "30000");
    EXPECT_EQ(s.值("實發金額"), "30000");
    s.輸入("員工代號", "A2");
    EXPECT_EQ(s.值("員工代號"), "A2");
    EXPECT_TRUE(s.員工姓名.isEmpty());
    EXPECT_FALSE(s.有員工());
}

// The query's employee list: each entry names its code again, a long code
// and a typed text too.
TEST(薪資單查詢, 員工清單項目與代號) {
    EXPECT_EQ(發薪計算::員工清單項目("A1", "王小明"), "A1          王小明");
    for (const auto& [代號, 姓名] : {std::pair<QString, QString>{"A1", "王小明"}, {"ABCDEFGHIJ", "陳"}, {"", ""}})
        EXPECT_EQ(發薪計算::員工清單代號(發薪計算::員工清單項目(代號, 姓名)), 代號);
    EXPECT_EQ(發薪計算::員工清單代號(" A1 "), "A1");
}

}  // namespace
