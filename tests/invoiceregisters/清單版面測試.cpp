// The list and register layouts through the page model: the slip lists'
// signed sums, the invoice detail lists' void invoices (printed, counted, not
// summed) and item lines, and the printed registers' allowance notes
// subtracted with the heading repeated on every page.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/工作階段.h"
#include "core/表單交接.h"
#include "invoiceregisters/rpt依單號排發票明細.h"
#include "invoiceregisters/rpt客戶發票明細表.h"
#include "invoiceregisters/rpt已開發票明細表.h"
#include "platform/reporting/報表頁.h"
#include "platform/system/系統.h"
#include "support/版面檢查.h"
#include "版面文字.h"

namespace {

// Starts each test from a reset session and hand-over area, because the tests pass the company
// name and print parameters to the layouts through these globals and a leftover value would reach
// the next layout. The clock is pinned so that the printed date can be compared, and TearDown
// releases it so that the pinned time ends with the test.
class 版面測試 : public ::testing::Test {
  protected:
    void SetUp() override {
        g().重設();
        交接區().重設();
        g().g公司名稱 = "測試公司";
        // 2025 less 1911 is ROC year 114, which is why the register test expects 114/5/20 as its
        // print date.
        系統時鐘::固定(QDateTime(QDate(2025, 5, 20), QTime(9, 0)));
    }
    void TearDown() override { 系統時鐘::解除固定(); }
};

// ---- Slips with and without invoice ----------------------------------------------

struct 銷貨版面例 {
    const char* 名稱;
    std::function<std::unique_ptr<報表版面>()> 建立;
    bool 有發票欄;
};

// Feeds the same two slips to both layouts. The second is negative, so the sums must keep the
// sign: 100 - 40 = 60 and 105 - 42 = 63, while the count is still 2.
TEST_F(版面測試, 銷貨清單帶正負合計與件數) {
    const QStringList 欄名{"銷貨單號", "客戶代號", "客戶簡稱", "異動日期", "應收合計",
                           "應收稅額", "應收總計", "發票號碼", "請款年月", "下單號碼"};
    const 列印陣列 列 = 列印陣列::由列建立(
        {{"S1", "A01", "甲", "1140502", "100", "5", "105", "AB1", "11405", "P1"},
         {"S2", "A01", "甲", "1140503", "-40", "-2", "-42", "AB2", "11405", "P1"}},
        欄名);
    // The range is given as seven plain digits and expected with slashes, 1140501 becoming
    // 114/05/01.
    g().g列印參數5 = "1140501";
    g().g列印參數6 = "1140531";
    const 銷貨版面例 例[] = {
        {"rpt已開發票明細表", [] { return std::make_unique<rpt已開發票明細表>(); }, true},
        {"rpt未開發票明細表", [] { return std::make_unique<rpt未開發票明細表>(); }, false},
    };
    for (const auto& c : 例) {
        SCOPED_TRACE(c.名稱);
        auto v = c.建立();
        EXPECT_EQ(v->objectName(), c.名稱);
        // Load, hand over the rows, then run: every test here keeps this order and reads the pages
        // only afterwards.
        v->載入();
        v->取得欲列印陣列資料(列);
        auto& d = v->執行();
        // An ASSERT leaves the whole test, so page 0 is not read when the page count is wrong, and
        // the layouts after this one in the table are not tried.
        ASSERT_EQ(d.頁數(), 1);
        EXPECT_EQ(文字們(d, "txt銷貨單號"), (QStringList{"S1", "S2"}));
        EXPECT_EQ(文字們(d, "txt應收總計"), (QStringList{"105", "-42"}));
        EXPECT_EQ(d.文字(0, "txt應收總計1"), "63");
        EXPECT_EQ(d.文字(0, "txt應收合計1"), "60");
        EXPECT_EQ(d.文字(0, "txt筆數"), "2");
        EXPECT_EQ(d.文字(0, "txt日期_起"), "114/05/01");
        EXPECT_EQ(文字們(d, "txt異動日期").value(0), "114/05/02");
        EXPECT_EQ(d.文字(0, "txt公司名稱"), "測試公司");
        // Both layouts receive AB1 and AB2, so the one without an invoice column has to leave the
        // numbers out although the data holds them.
        EXPECT_EQ(文字們(d, "txt發票號碼").isEmpty(), !c.有發票欄);
    }
}

// ---- Daily and monthly invoice lists ------------------------------------------------

struct 明細版面例 {
    const char* 名稱;
    std::function<std::unique_ptr<報表版面>()> 建立;
    bool 品名;
    QStringList 號碼;  // as printed, a further item line blank
};

// The void X2 is large on purpose: adding its 9450 to 105 + 53 would turn the expected 158 into
// 9608.
TEST_F(版面測試, 發票明細作廢印出計件不加總品名只印首行) {
    QStringList 欄名{"發票號碼", "建檔日期", "發票月份", "客戶簡稱", "統一編號", "合計",
                     "稅額",     "總計",     "課稅別",   "作廢",     "備註1"};
    const QVector<QVector<QVariant>> 發票 = {
        {"X1", "114-05-01", "1140506", "甲", "111", 100.0, 5.0, 105.0, "1", "N", "備一"},
        {"X2", "114-05-02", "1140506", "乙", "222", 9000.0, 450.0, 9450.0, "1", "Y", ""},
        {"X3", "114-05-03", "1140506", "乙", "222", 50.0, 3.0, 53.0, "1", "N", ""},
    };
    // The item layouts get a line per item: X1 has two, the others one each.
    QVector<QVector<QVariant>> 品列;
    // Each invoice row is copied before the item name is appended, so the source rows keep their
    // 11 values. X1 goes in twice with the same amounts and only the name changed, giving four
    // rows for three invoices.
    for (const auto& f : 發票) {
        auto r = f;
        r << "品" + f[0].toString();
        品列 << r;
        if (f[0] == "X1") {
            r.last() = "次品";
            品列 << r;
        }
    }
    QStringList 品欄 = 欄名;
    品欄 << "發票品名";
    g().g列印參數5 = "114-05-01";
    g().g列印參數6 = "999-99-99";
    // With this value handed over, the test expects the heading label to read 建檔日期：.
    交接區().g傳遞參數 = "發票日報明細";
    const 明細版面例 例[] = {
        {"rpt依單號排發票明細",
         [] { return std::make_unique<rpt依單號排發票明細>(); },
         false,
         {"X1", "X2", "X3"}},
        {"rpt依單號排發票明細1",
         [] { return std::make_unique<rpt依單號排發票明細1>(); },
         false,
         {"X1", "X2", "X3"}},
        {"rpt依單號排發票明細2",
         [] { return std::make_unique<rpt依單號排發票明細2>(); },
         true,
         {"X1", "", "X2", "X3"}},
        {"rpt依單號排發票明細3",
         [] { return std::make_unique<rpt依單號排發票明細3>(); },
         true,
         {"X1", "", "X2", "X3"}},
    };
    for (const auto& c : 例) {
        SCOPED_TRACE(c.名稱);
        auto v = c.建立();
        EXPECT_EQ(v->objectName(), c.名稱);
        v->載入();
        // The rows must match their heading list: 12 columns with the item name for the item
        // layouts, 11 without it for the others.
        v->取得欲列印陣列資料(c.品名 ? 列印陣列::由列建立(品列, 品欄)
                                     : 列印陣列::由列建立(發票, 欄名));
        auto& d = v->執行();
        ASSERT_GE(d.頁數(), 1);
        // The second line of X1 must still print its number box, but blank, so the list has four
        // entries in the item layouts.
        EXPECT_EQ(文字們(d, "txt發票號碼"), c.號碼);
        // The void invoice keeps its "Y"; the valid ones print no mark.
        const QStringList 作廢 = 文字們(d, "txt作廢");
        EXPECT_EQ(作廢.count("Y"), 1);
        // In the item layouts this also proves that an invoice is summed once and not once per
        // line; counting X1 twice would give 105 + 105 + 53 = 263.
        EXPECT_EQ(d.文字(0, "txt總計1"), "158");
        EXPECT_EQ(d.文字(0, "txt合計1"), "150");
        // Three invoices, the void one included; the four item rows must not make it 4.
        EXPECT_EQ(d.文字(0, "txt筆數"), "3");
        EXPECT_EQ(文字們(d, "lbl發票月份"), QStringList{"建檔日期："});
        if (c.品名) {
            EXPECT_EQ(文字們(d, "txt發票品名").mid(0, 2), (QStringList{"品X1", "次品"}));
        }
    }
}

// The total row is grouped by thousands as the lines are, in every layout.
TEST_F(版面測試, 發票明細合計列有千分位) {
    const QStringList 欄名{"發票號碼", "建檔日期", "發票月份", "客戶簡稱", "統一編號", "合計",
                           "稅額",     "總計",     "課稅別",   "作廢",     "備註1",   "發票品名"};
    // A single invoice makes each total equal to its line, so both can be compared with the same
    // text. The tax of 862 stays below a thousand and must show no separator.
    const QVector<QVector<QVariant>> 發票 = {
        {"X1", "114-05-01", "1140506", "甲", "111", 17239.0, 862.0, 18101.0, "1", "N", "", "品"}};
    交接區().g傳遞參數 = "發票日報明細";
    const std::function<std::unique_ptr<報表版面>()> 建立[] = {
        [] { return std::make_unique<rpt依單號排發票明細>(); },
        [] { return std::make_unique<rpt依單號排發票明細1>(); },
        [] { return std::make_unique<rpt依單號排發票明細2>(); },
        [] { return std::make_unique<rpt依單號排發票明細3>(); }};
    for (const auto& 建 : 建立) {
        auto v = 建();
        v->載入();
        v->取得欲列印陣列資料(列印陣列::由列建立(發票, 欄名));
        auto& d = v->執行();
        // The name comes from the layout itself, so the trace covers only the checks below and not
        // the calls above.
        SCOPED_TRACE(v->objectName().toStdString());
        EXPECT_EQ(文字們(d, "txt合計").value(0), "17,239");
        EXPECT_EQ(d.文字(0, "txt合計1"), "17,239");
        EXPECT_EQ(d.文字(0, "txt稅額1"), "862");
        EXPECT_EQ(d.文字(0, "txt總計1"), "18,101");
    }
}

// ---- The printed registers ------------------------------------------------------------

struct 登錄版面例 {
    const char* 名稱;
    std::function<std::unique_ptr<報表版面>()> 建立;
    const char* 標題;
    const char* 對象欄標題;
};

// The allowance note arrives with negative amounts, so plain addition subtracts it: 350 - 100 =
// 250, 18 - 5 = 13 and 368 - 105 = 263. It still counts as a row.
TEST_F(版面測試, 登錄明細表折讓減項且表頭每頁重複) {
    QVector<QVector<QVariant>> 列;
    列 << QVector<QVariant>{"AB00000001", "", "1140520", "甲", 350.0, 18.0, 368.0, "一般"};
    列 << QVector<QVariant>{"AB00000001.", "Ｖ", "1140521", "甲", -100.0, -5.0, -105.0, "折讓"};
    g().g列印參數5 = "1140301";
    g().g列印參數6 = "9999999";
    const 登錄版面例 例[] = {
        {"rpt客戶發票明細表", [] { return std::make_unique<rpt客戶發票明細表>(); },
         "客戶發票明細表", "客　　戶"},
        {"rpt廠商發票明細表", [] { return std::make_unique<rpt廠商發票明細表>(); },
         "廠商發票明細表", "廠　　商"},
    };
    for (const auto& c : 例) {
        SCOPED_TRACE(c.名稱);
        auto v = c.建立();
        EXPECT_EQ(v->objectName(), c.名稱);
        v->載入();
        // Both registers take the column list of rpt客戶發票明細表, so a change to its order must be
        // matched in these rows and suits both layouts or neither.
        v->取得欲列印陣列資料(列印陣列::由列建立(列, rpt客戶發票明細表::欄名()));
        auto& d = v->執行();
        ASSERT_EQ(d.頁數(), 1);
        EXPECT_EQ(d.文字(0, "Label1"), c.標題);
        EXPECT_EQ(d.文字(0, "Label簡稱"), c.對象欄標題);
        EXPECT_EQ(文字們(d, "txt折讓"), (QStringList{"", "Ｖ"}));
        EXPECT_EQ(文字們(d, "txt金額"), (QStringList{"350", "-100"}));
        EXPECT_EQ(文字們(d, "txt發票日期"), (QStringList{"114/05/20", "114/05/21"}));
        EXPECT_EQ(d.文字(0, "txt金額1"), "250");
        EXPECT_EQ(d.文字(0, "txt發票稅額1"), "13");
        EXPECT_EQ(d.文字(0, "txt發票總額1"), "263");
        EXPECT_EQ(d.文字(0, "txt筆數"), "2");
        EXPECT_EQ(d.文字(0, "txt日期1"), "114/03/01");
        // The open upper bound is no real date, yet it must be split by position like any other
        // and not rejected or blanked.
        EXPECT_EQ(d.文字(0, "txt日期2"), "999/99/99");
        // The print date carries no leading zero in the month, unlike the padded range and invoice
        // dates.
        EXPECT_EQ(d.文字(0, "txt印表日期"), "114/5/20");
        EXPECT_EQ(d.文字(0, "txt公司名稱"), "測試公司");
    }
}

// A whole ROC date and the party's name beside it keep a gutter, and
// nothing on the line is cut by its box, on both registers.
TEST_F(版面測試, 登錄明細表日期與對象不相貼) {
    // Seven-digit amounts, a six-character name and full-length dates fill the boxes, since short
    // values would hide a clipped or touching column.
    QVector<QVector<QVariant>> 列;
    列 << QVector<QVariant>{"AB00000001", "", "1150105", "字母", 8876543.0, 443827.0, 9320370.0, "一般"};
    列 << QVector<QVariant>{"AB00000002.", "Ｖ", "1151231", "宏達精密機械", -100.0, -5.0, -105.0, ""};
    for (bool 客戶 : {true, false}) {
        SCOPED_TRACE(客戶);
        // The two make_unique results have unrelated types, so one branch is converted to the base
        // pointer first to give the conditional a common type.
        std::unique_ptr<報表版面> v = 客戶 ? std::unique_ptr<報表版面>(std::make_unique<rpt客戶發票明細表>())
                                           : std::make_unique<rpt廠商發票明細表>();
        v->載入();
        v->取得欲列印陣列資料(列印陣列::由列建立(列, rpt客戶發票明細表::欄名()));
        auto& d = v->執行();
        ASSERT_EQ(d.頁數(), 1);
        EXPECT_EQ(文字們(d, "txt發票日期"), (QStringList{"115/01/05", "115/12/31"}));
        // The findings of all the page checks are gathered in one list, so a failure prints every
        // problem at once.
        QStringList 問題 = 頁面問題(d.頁(0), &d) + 頁面版面缺失(d.頁(0), &d);
        問題 << 版面檢查::頁面間距問題(d.頁(0), &d, 45);
        EXPECT_TRUE(問題.isEmpty()) << 問題.join('\n').toStdString();
    }
}

// Ninety rows of 11 give 990. Company name and page number must appear once per page, while the
// count and the total must appear once in the whole document.
TEST_F(版面測試, 登錄明細表多頁頁次遞增合計只印一次) {
    QVector<QVector<QVariant>> 列;
    for (int i = 0; i < 90; ++i)
        列 << QVector<QVariant>{
            QString("N%1").arg(i, 8, 10, QChar('0')), "", "1140520", "甲", 10.0, 1.0, 11.0, ""};
    rpt客戶發票明細表 v;
    v.載入();
    v.取得欲列印陣列資料(列印陣列::由列建立(列, rpt客戶發票明細表::欄名()));
    auto& d = v.執行();
    // On a single page the checks below would pass without showing any repetition, so the test
    // stops here if the rows ever fit on one.
    ASSERT_GT(d.頁數(), 1);
    EXPECT_EQ(文字們(d, "txt頁次").size(), d.頁數());
    EXPECT_EQ(文字們(d, "txt頁次").last(), QString::number(d.頁數()));
    EXPECT_EQ(文字們(d, "txt公司名稱").size(), d.頁數());
    EXPECT_EQ(文字們(d, "txt筆數"), QStringList{"90"});
    EXPECT_EQ(文字們(d, "txt發票總額1"), QStringList{"990"});
}

}  // namespace
