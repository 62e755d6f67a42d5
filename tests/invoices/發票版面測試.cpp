// The invoice form layouts and the usage statement through the report
// engine's page model: four rows a form with the totals on the fourth, blank
// rows without captions; 25 usage rows a sheet with the sheet's and the
// range's figures under the 25th.

#include <gtest/gtest.h>

#include <QApplication>

#include "invoices/rpt發票列印作業.h"
#include "invoices/rpt統一發票明細.h"
#include "invoices/發票輸入規則.h"
#include "platform/reporting/報表頁.h"
#include "platform/reporting/報表繪製.h"
#include "support/頁面檢查.h"

namespace {

QVector<QVariant> 發票列(const QString& 號碼, const QString& 品名, const QString& 金額) {
    QVector<QVariant> r(17);
    r[0] = 號碼;
    r[1] = "114-03-05";
    r[2] = "09:00";
    r[4] = "甲公司";
    r[5] = "12345678";
    r[6] = "應稅";
    if (!品名.isEmpty()) {
        r[7] = 品名;
        r[8] = "1";
        r[9] = 金額;
        r[10] = 金額;
    }
    r[11] = "備註一";
    r[14] = 1000;
    r[15] = 50;
    r[16] = 1050;
    return r;
}

int 名稱數(const 報表頁& p, const QString& 名稱) { return p.尋找(名稱).size(); }

TEST(發票版面, 八列兩張不多出第三張且空白列不印標題) {
    QVector<QVector<QVariant>> 列;
    for (int i = 1; i <= 5; ++i) 列 << 發票列("AB00000001", QString("品%1").arg(i), "200");
    for (int i = 6; i <= 8; ++i) 列 << 發票列("AB00000001", {}, {});
    發票抬頭 a;
    a.公司名稱 = "公司";
    rpt發票列印作業_xp v(a);
    v.載入();
    v.取得欲列印陣列資料(列印陣列::由列建立(列));
    auto& d = v.執行();
    ASSERT_EQ(d.頁數(), 2);
    EXPECT_EQ(d.文字(0, "fld合計"), "$ 1,000");
    EXPECT_EQ(d.文字(1, "fld總計"), "$ 1,050");
    EXPECT_EQ(d.文字(0, "fld公司名稱"), "公司");
    EXPECT_EQ(名稱數(d.頁(0), "lbl數量"), 4);
    EXPECT_EQ(名稱數(d.頁(1), "lbl數量"), 1);  // three blank rows, no captions
    EXPECT_EQ(名稱數(d.頁(1), "lblTXTZ"), 1);
    EXPECT_EQ(d.頁(0).文字("fld金額"), "$ 200");
    EXPECT_EQ(v.頁面().上邊界, 400);
}

TEST(發票版面, 兩行公司名稱版面與一般版面) {
    QVector<QVector<QVariant>> 列;
    for (int i = 0; i < 4; ++i) 列 << 發票列("AB00000002", "品", "1");
    發票抬頭 a;
    a.上邊界 = 500;
    rpt發票列印作業1 v(a);
    v.載入();
    v.取得欲列印陣列資料(列印陣列::由列建立(列));
    auto& d = v.執行();
    ASSERT_EQ(d.頁數(), 1);
    EXPECT_EQ(名稱數(d.頁(0), "lblTXTZ"), 0);  // the "1" family prints no 元 after the price
    EXPECT_EQ(v.頁面().上邊界, 500);
}

// The paper forms carry no title: their preview and print job go by the
// form's caption, never by a caption printed on the form such as "統編:".
TEST(發票版面, 預覽標題為表單名稱) {
    const 發票抬頭 a;
    EXPECT_EQ(rpt發票列印作業(a).報表標題(), "發票列印作業");
    EXPECT_EQ(rpt發票列印作業1(a).報表標題(), "發票列印作業");
    EXPECT_EQ(rpt發票列印作業_xp(a).報表標題(), "發票列印作業");
}

// A print run's layout by the name it read, with its heading and margins; a
// name no layout has prints on the first.
TEST(發票版面, 依列印內容的版面名稱建立版面) {
    const struct {
        const char *版面, *物件;
    } 例[] = {{"rpt發票列印作業", "rpt發票列印作業"},       {"rpt發票列印作業1", "rpt發票列印作業1"},
              {"rpt發票列印作業_xp", "rpt發票列印作業_xp"}, {"rpt發票列印作業1_xp", "rpt發票列印作業1_xp"},
              {"", "rpt發票列印作業"},                      {"rpt其他", "rpt發票列印作業"}};
    for (const auto& c : 例) {
        發票資料::列印內容 內容;
        內容.版面 = c.版面;
        內容.公司名稱 = "乙公司";
        內容.公司統一編號 = "87654321";
        內容.上邊界 = 520;
        內容.左邊界 = 130;
        for (int i = 0; i < 4; ++i) 內容.列 << 發票列("AB00000003", "品", "10");
        const auto v = 建立發票版面(內容);
        ASSERT_TRUE(v) << c.版面;
        EXPECT_EQ(v->objectName(), c.物件) << c.版面;
        v->載入();
        v->取得欲列印陣列資料(列印陣列::由列建立(內容.列));
        auto& d = v->執行();
        ASSERT_EQ(d.頁數(), 1) << c.版面;
        EXPECT_EQ(d.文字(0, "fld公司名稱"), "乙公司") << c.版面;
        EXPECT_EQ(d.文字(0, "fld統一編號"), "87654321") << c.版面;
        EXPECT_EQ(v->頁面().上邊界, 520) << c.版面;
        EXPECT_EQ(v->頁面().左邊界, 130) << c.版面;
    }
}

// A row is blank when its item name is: no captions, no "元", no "$ "
// amount, even with figures in it. In the Win 2000 layouts the "元" after
// the amount and the totals is centred; the firm's number never reaches
// "TEL:" in any layout.
TEST(發票版面, 無品名列不印標題二千版元置中統編不碰電話) {
    const struct {
        const char* 版面;
        bool xp;
        const char* 電話標籤;
    } 例[] = {{"rpt發票列印作業", false, "Label11"},
              {"rpt發票列印作業1", false, "Label11"},
              {"rpt發票列印作業_xp", true, "Label2"},
              {"rpt發票列印作業1_xp", true, "Label2"}};
    for (const auto& c : 例) {
        SCOPED_TRACE(c.版面);
        發票資料::列印內容 內容;
        內容.版面 = c.版面;
        內容.公司名稱 = "乙公司";
        內容.公司統一編號 = "12345675";
        內容.公司電話 = "04-2345-6789";
        內容.列 << 發票列("AB00000003", "品", "10");
        auto 無品名 = 發票列("AB00000003", "品", "10");
        無品名[7] = " ";
        內容.列 << 無品名 << 發票列("AB00000003", {}, {}) << 發票列("AB00000003", {}, {});
        const auto v = 建立發票版面(內容);
        v->載入();
        v->取得欲列印陣列資料(列印陣列::由列建立(內容.列));
        auto& d = v->執行();
        ASSERT_EQ(d.頁數(), 1);
        const 報表頁& p = d.頁(0);
        EXPECT_EQ(名稱數(p, "lbl數量"), 1);
        EXPECT_EQ(名稱數(p, "lbl元"), 1);
        EXPECT_EQ(名稱數(p, "fld金額"), 1);
        const auto 置中 = c.xp ? 水平對齊::靠左 : 水平對齊::置中;
        EXPECT_EQ(p.尋找("lbl元").first()->對齊, 置中);
        for (const char* 元 : {"Label5", "Label6", "Label7"}) {
            if (c.xp) break;
            const auto 項 = p.尋找(元);
            ASSERT_EQ(項.size(), 1) << 元;
            EXPECT_EQ(項.first()->對齊, 置中) << 元;
        }
        const 繪製項* 統 = p.尋找("fld統一編號").first();
        const 繪製項* 電 = p.尋找(c.電話標籤).first();
        ASSERT_TRUE(統 && 電);
        EXPECT_EQ(統->內容, "12345675");
        EXPECT_LT(統->區域.right(), 電->區域.left());
        // The number fits its box at the type it prints in.
        EXPECT_GE(容納字級(統->內容, 統->字型, 統->區域.width(), 1), 統->字型.大小);
    }
}

QVector<QVariant> 用量列(const QString& 號碼, const QString& 作廢, const QString& 課稅別,
                         double 稅額, double 合計, double 總計, const QString& 日期) {
    return {號碼, "1140304", "12345678", 作廢, 課稅別, 稅額, 合計, 總計, 日期};
}

QVector<QVector<QVariant>> 用量(int n) {
    QVector<QVector<QVariant>> r;
    for (int i = 0; i < n; ++i) {
        const QString 號 = QString("AB%1").arg(i + 1, 8, 10, QChar('0'));
        if (i % 25 < 20)
            r << 用量列(號, "N", "應稅", 50, 1000, 1050, "114-03-05");
        else if (i % 25 == 20)
            r << 用量列(號, "Y", "應稅", 50, 1000, 1050, "114-03-05");
        else
            r << 用量列(號, {}, {}, 0, 0, 0, "9999999");
    }
    return r;
}

TEST(統一發票明細版面, 每張二十五列並印本表與本月合計) {
    用量抬頭 a;
    a.公司名稱 = "公司";
    a.印表日期 = QDate(2024, 5, 1);
    QVector<發票資料::本別計數> 本別(2);
    本別[0].應稅張數 = 200;
    本別[1].應稅張數 = 7;
    rpt統一發票明細 v(a, 本別);
    v.載入();
    v.取得欲列印陣列資料(列印陣列::由列建立(用量(500)));
    auto& d = v.執行();
    ASSERT_EQ(d.頁數(), 20);
    EXPECT_EQ(d.文字(0, "fld印表日期"), "113年5月1日");
    EXPECT_EQ(d.文字(0, "fld年"), "114");
    EXPECT_EQ(d.文字(0, "fld月份"), "03-04");
    const char* 名[] = {"fld應稅_本表", "fld零稅率_本表", "fld免稅_本表", "fld作廢_本表",
                        "fld空白_本表", "fld發票總金額_本表", "fld銷售額_本表", "fld稅額_本表",
                        "fld零稅率銷售額_本表", "fld免稅銷售額_本表"};
    const char* 期[] = {"20", "0", "0", "1", "4", "21,000", "20,000", "1,000", "0", "0"};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(d.文字(3, 名[i]), 期[i]) << 名[i];
    for (int p = 0; p < 20; ++p) EXPECT_EQ(d.文字(p, "fld頁數"), QString::number(p % 10 + 1));
    EXPECT_EQ(d.文字(9, "fld應稅_本月"), "200");
    EXPECT_EQ(d.文字(10, "fld應稅_本月"), "7");
    EXPECT_EQ(名稱數(d.頁(0), "fld應稅_本表"), 1);
}

// A sheet of invoices of 240,000,000 of every tax kind, and counters of a
// thousand: the ruled heading's sub-columns, one character a line ("零",
// "稅", "率" whole), the summary block and every figure print whole, apart
// and off the rules.
TEST(統一發票明細版面, 大額的一張每個文字印得完整) {
    用量抬頭 a;
    a.公司名稱 = "大同世界科技股份有限公司";
    a.印表日期 = QDate(2024, 5, 1);
    QVector<發票資料::本別計數> 本別(1);
    本別[0].應稅張數 = 1000;
    QVector<QVector<QVariant>> 列;
    const char* 別[] = {"應稅", "零稅率", "免稅"};
    for (int i = 0; i < 25; ++i)
        列 << 用量列(QString("AB%1").arg(i + 1, 8, 10, QChar('0')), "N", 別[i % 3], 12000000,
                     240000000, 252000000, "114-03-05");
    rpt統一發票明細 v(a, 本別);
    v.載入();
    v.取得欲列印陣列資料(列印陣列::由列建立(列));
    const 報表文件& d = v.執行();
    ASSERT_GE(d.頁數(), 1);
    const QStringList 缺失 = 文件版面缺失(d);
    EXPECT_TRUE(缺失.isEmpty()) << 缺失.join('\n').toStdString();
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
