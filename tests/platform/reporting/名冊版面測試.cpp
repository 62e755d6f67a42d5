// The roster layouts the masters share, fed rows of their own: the card
// (名冊卡片) with its labels, the spelled-out creation date, the postcode
// joined to the address, the "%" after the tax rate and the optional hidden
// postcode; and the list (名冊簡表) in its two shared looks.
#include <gtest/gtest.h>

#include "platform/reporting/名冊卡片.h"
#include "platform/reporting/名冊簡表.h"
#include "platform/reporting/報表版面.h"

namespace {

// The first row fills every column and has blanks around its address; the second leaves date,
// postcode and tax rate empty, to show what the card and list do with missing values.
列印陣列 兩筆() {
    return 列印陣列::由列建立(
        {{"A1", "1130507", "100", " 台北市 ", "5"}, {"B2", "", "", "高雄市", ""}},
        {"代號", "建檔日期", "郵遞區號", "通訊地址", "發票稅率"});
}

// Gathers the named field's texts over all pages in page order, so a check does not depend on
// where the pages break.
QStringList 文字們(報表文件& 文件, const QString& 名稱) {
    QStringList r;
    for (int i = 0; i < 文件.頁數(); ++i)
        for (const auto* x : 文件.頁(i).尋找(名稱)) r << x->內容;
    return r;
}

// Each entry gives caption, data column, row, left offset and value width. Creation date and
// address name no column, because the card composes their text itself.
名冊卡片 卡片(const 名冊卡片::樣式& 樣式) {
    return 名冊卡片("rpt測試卡片", "測試名冊", 樣式,
                    {{"代　　號：", "代號", 0, 0, 2000},
                     {"建檔日期：", "", 0, 5000, 2400},
                     {"通訊地址：", "", 1, 0, 9000},
                     {"發票稅率：", "發票稅率", 2, 0, 600}});
}

}  // namespace

TEST(名冊版面, 卡片的標題日期地址與稅率) {
    名冊卡片 r = 卡片({});
    // The company name and date are supplied as functions, and they and the rows must be in place
    // before 執行.
    r.公司名稱 = [] { return QStringLiteral("好公司"); };
    r.列印日期 = [] { return QStringLiteral("2024/05/07"); };
    r.取得欲列印陣列資料(兩筆());
    報表文件& 文件 = r.執行();
    EXPECT_EQ(文件.文字(0, "txt公司名稱"), "好公司");
    EXPECT_EQ(文件.文字(0, "Label1"), "測試名冊");
    EXPECT_EQ(文件.文字(0, "txt列表日期"), "2024/05/07");
    EXPECT_EQ(文字們(文件, "txt代號"), (QStringList{"A1", "B2"}));
    // The date is a Republic of China year, month and day run together: 1130507 reads as 113, 05,
    // 07 and loses its leading zeros. An empty date stays empty.
    EXPECT_EQ(文字們(文件, "txt建檔日期"), (QStringList{"113 年 5 月 7 日", ""}));
    // The address is trimmed before the postcode and one space go in front; without a postcode no
    // space is added.
    EXPECT_EQ(文字們(文件, "txt通訊地址"), (QStringList{"100 台北市", "高雄市"}));
    // The labels; "%" after the tax rate, right of its value.
    EXPECT_EQ(文字們(文件, "Label100"), (QStringList{"代　　號：", "代　　號："}));
    const auto 百分 = 文件.頁(0).尋找("Label203");
    // Both cards carry the sign, even the second, whose tax rate is empty.
    ASSERT_EQ(百分.size(), 2);
    EXPECT_EQ(百分[0]->內容, "%");
    const auto 稅率 = 文件.頁(0).尋找("txt發票稅率");
    ASSERT_EQ(稅率.size(), 2);
    EXPECT_EQ(稅率[0]->內容, "5");
    // The sign starts where the value's box ends, so the distance equals the width of 600 given in
    // the entry.
    EXPECT_EQ(百分[0]->區域.left() - 稅率[0]->區域.left(), 600);
    EXPECT_TRUE(r.findChild<QObject*>("txt郵遞區號") == nullptr);
}

TEST(名冊版面, 卡片的樣式與日期文字) {
    名冊卡片 r = 卡片({.卡片高 = 3180, .上距 = 60, .列高 = 280, .標籤寬 = 1300, .郵遞欄 = true});
    // Replaces the spelled-out date. The function is given the raw column text, so it has to
    // handle an empty date too.
    r.日期文字 = [](const QString& d) { return d.isEmpty() ? QString() : "日:" + d; };
    EXPECT_EQ(r.Detail->高度, 3180);
    auto* 地址 = dynamic_cast<報表欄位*>(r.findChild<QObject*>("txt通訊地址"));
    ASSERT_NE(地址, nullptr);
    EXPECT_EQ(地址->左, 1300);
    // The address is in row 1, so its top is the upper gap plus one row height: 60 + 280 = 340.
    // Its left is the caption width, 1300, plus an offset of 0.
    EXPECT_EQ(地址->上, 60 + 280);
    auto* 郵遞 = dynamic_cast<報表欄位*>(r.findChild<QObject*>("txt郵遞區號"));
    ASSERT_NE(郵遞, nullptr);
    EXPECT_FALSE(郵遞->可見);
    r.取得欲列印陣列資料(兩筆());
    報表文件& 文件 = r.執行();
    EXPECT_EQ(文字們(文件, "txt建檔日期"), (QStringList{"日:1130507", ""}));
    // The hidden field exists on the card but draws nothing, so no page has an item of that name.
    EXPECT_EQ(文字們(文件, "txt郵遞區號"), QStringList{});
}

TEST(名冊版面, 簡表的共用樣式) {
    const auto 一行 = 名冊簡表::一行式();
    EXPECT_TRUE(一行.橫式 && 一行.名稱含標題 && 一行.郵遞區號);
    const auto 直 = 名冊簡表::直式(14, 2280, 510, 600);
    EXPECT_FALSE(直.橫式 || 直.名稱含標題 || 直.郵遞區號);
    EXPECT_EQ(直.字級, 14);
    EXPECT_EQ(直.標題高, 2280);
    EXPECT_EQ(直.明細高, 510);
    EXPECT_EQ(直.合計高, 600);
    // Not among the arguments: the upright style brings this lower margin itself.
    EXPECT_EQ(直.下邊界, 1000);
    名冊簡表 r("rpt測試簡表", "測試名冊", 一行, {{"代號", "代號", 1000}, {"地址", "通訊地址", 3000}});
    r.公司名稱 = [] { return QStringLiteral("好公司"); };
    r.取得欲列印陣列資料(兩筆());
    報表文件& 文件 = r.執行();
    // With 名稱含標題 set, company name and title share one field, joined by a space.
    EXPECT_EQ(文件.文字(0, "txt公司名稱"), "好公司 測試名冊");
    EXPECT_EQ(文字們(文件, "txt通訊地址"), (QStringList{"100 台北市", "高雄市"}));
    // The total is the number of rows.
    EXPECT_EQ(文件.文字(0, "txt合計"), "2");
}

// The one-line lists of both parties, as their printed headings and widths
// must read (the headings spell the party's characters with its spacing).
TEST(名冊版面, 一行式欄的三種名稱) {
    // Flattens the columns to "heading|data column|width" joined by semicolons, so one comparison
    // covers order, spacing and widths.
    const auto 欄文 = [](const QVector<名冊簡表::欄>& 欄) {
        QStringList r;
        for (const auto& c : 欄) r << c.標題 + "|" + c.資料欄 + "|" + QString::number(c.寬);
        return r.join(";");
    };
    // The widths add up to 14445 for 全銜 and 簡稱 and to 14400 for 全部, so widening one column means
    // taking the space from another to keep the line's length.
    const struct {
        const char* 對象;
        const char* 名稱;
        const char* 期望;
    } 案例[] = {
        {"客戶", "全銜",
         "客戶代號|客戶代號|990;客　　戶　　名　　稱|客戶全銜|3780;聯  絡  電  話|電話1|1440;"
         "傳  真  號  碼|傳真號碼|1440;統一編號|統一編號|900;聯 絡 人|聯絡人|1035;"
         "通　　　　訊　　　　地　　　　址|通訊地址|4860"},
        {"廠商", "簡稱",
         "廠商代號|廠商代號|990;廠  商  簡  稱|廠商簡稱|1890;聯  絡  電  話|電話1|1890;"
         "傳  真  號  碼|傳真號碼|1890;統一編號|統一編號|945;聯   絡   人|聯絡人|1530;"
         "通　　　　訊　　　　地　　　　址|通訊地址|5310"},
        {"客戶", "全部",
         "客戶代號|客戶代號|990;客戶簡稱|客戶簡稱|1350;客　戶　全　銜|客戶全銜|2925;"
         "聯  絡  電  話|電話1|1440;傳  真  號  碼|傳真號碼|1440;統一編號|統一編號|900;"
         "聯 絡 人|聯絡人|1035;通　　　　訊　　　　地　　　　址|通訊地址|4320"},
        {"廠商", "全銜",
         "廠商代號|廠商代號|990;廠　　商　　名　　稱|廠商全銜|3780;聯  絡  電  話|電話1|1440;"
         "傳  真  號  碼|傳真號碼|1440;統一編號|統一編號|900;聯 絡 人|聯絡人|1035;"
         "通　　　　訊　　　　地　　　　址|通訊地址|4860"},
    };
    for (const auto& c : 案例)
        EXPECT_EQ(欄文(名冊簡表::一行式欄(QString::fromUtf8(c.對象), QString::fromUtf8(c.名稱))),
                  QString::fromUtf8(c.期望))
            << c.對象 << c.名稱;
}
