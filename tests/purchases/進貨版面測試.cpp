// The three purchase slip printouts on the page model: rows a page, the
// stretched last band with its footer, the continued-page marks, the page
// header of each page's slip, zero and price suppression, the date mask.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "core/工作階段.h"
#include "purchases/rpt進貨明細表1_xp.h"
#include "purchases/rpt進貨明細表2_xp.h"
#include "purchases/rpt進貨明細表_xp.h"
#include "support/頁面檢查.h"

namespace {

// The print rows of one slip of 行數 lines padded to whole pages of n rows,
// in the column order of 進貨明細表.
void 加入單據(QVector<QVector<QVariant>>& 列, const QString& 單號, int 行數, int n,
              const QString& 日期 = QStringLiteral("1140305")) {
    // Rounds up to whole pages: 6 lines at 5 a page give (6 + 4) / 5 = 2 pages, so 10 rows. A slip
    // without lines still gets one page.
    const int 列數 = qMax(1, (行數 + n - 1) / n) * n;
    for (int i = 0; i < 列數; ++i) {
        // Padding rows keep the slip's header, totals and even a running number; only the product
        // fields are blank. The layout has to tell from those that the row is no line.
        const bool 有 = i < 行數;
        auto 若 = [有](const QString& s) { return 有 ? s : QString(); };
        // The order counts, since the tests below overwrite values by position: 1 and 7 are the
        // dates, 11, 13 and 14 quantity, price and amount, 19 to 21 the totals.
        列.push_back({單號,
                      日期,
                      QStringLiteral("V1"),
                      QStringLiteral("甲廠股份有限公司"),
                      QStringLiteral("02-1111"),
                      QStringLiteral("02-9999"),
                      QStringLiteral("AB123"),
                      QStringLiteral("1140306"),
                      i + 1,
                      若(QStringLiteral("P%1").arg(i + 1)),
                      若(QStringLiteral("產品%1").arg(i + 1)),
                      若(QStringLiteral("1200")),
                      若(QStringLiteral("個")),
                      若(QStringLiteral("12.5")),
                      若(QStringLiteral("15000")),
                      若(QStringLiteral("備")),
                      QStringLiteral("單據備註"),
                      QStringLiteral("申甲"),
                      QStringLiteral("採乙"),
                      QStringLiteral("1234567"),
                      QStringLiteral("61728"),
                      QStringLiteral("1296295"),
                      QStringLiteral("陳先生")});
    }
}

// Blank fields are kept as empty strings, so the size of the list also tells how many bands were
// printed.
QStringList 文字們(const 報表頁& 頁, const QString& 名稱) {
    QStringList r;
    for (const 繪製項* 項 : 頁.尋找(名稱)) r << 項->內容;
    return r;
}

class 進貨版面 : public ::testing::Test {
  protected:
    // These settings are shared by the whole process and some tests change them, so each test
    // starts by setting them all again.
    void SetUp() override {
        g().g公司名稱 = QStringLiteral("測試有限公司");
        // The blanks around the address are there to show that it is trimmed in the page header.
        g().g公司地址 = QStringLiteral(" 台北市 ");
        g().g公司電話 = QString();
        g().g公司傳真 = QStringLiteral("02-5555");
        // Read this one the other way round: false prints prices and amounts, true leaves them
        // out.
        g().g列印金額 = false;
        g().g點陣印表機 = true;
        g().g列印商標 = false;
        g().g半張紙.clear();
    }
    // The layout is loaded, given its rows and then run, in that order. Callers keep the returned
    // pointer for as long as they use the document they get from it.
    template <class 版面>
    std::unique_ptr<版面> 執行(const QVector<QVector<QVariant>>& 列) {
        auto r = std::make_unique<版面>();
        r->載入();
        r->取得欲列印陣列資料(列印陣列::由列建立(列));
        r->執行();
        return r;
    }
};

// One line padded to five rows fills exactly one half sheet. The four padding bands are printed
// blank, although their rows carry the numbers 2 to 5.
TEST_F(進貨版面, 採購單一行印一頁五列末列帶頁尾) {
    QVector<QVector<QVariant>> 列;
    加入單據(列, "P1", 1, 5);
    auto r = 執行<rpt進貨明細表_xp>(列);
    報表文件& 文件 = *r->文件();
    ASSERT_EQ(文件.頁數(), 1);
    const 報表頁 頁 = 文件.頁(0);
    EXPECT_EQ(頁.設定.頁面大小(), QSize(半張紙寬, 半張紙高));
    EXPECT_EQ(頁.設定.左邊界, 400);
    EXPECT_EQ(頁.設定.上邊界, 400);
    EXPECT_EQ(頁.設定.右邊界, 200);
    EXPECT_EQ(頁.設定.下邊界, 0);
    EXPECT_EQ(文字們(頁, "fld序號"), (QStringList{"1", "", "", "", ""}));
    EXPECT_EQ(文字們(頁, "fld數量"), (QStringList{"1,200", "", "", "", ""}));
    EXPECT_EQ(文字們(頁, "fld單價")[0], "12.5");
    EXPECT_EQ(文字們(頁, "fld金額")[0], "15,000");
    EXPECT_EQ(頁.文字("lbl單別"), "採 購 單");
    EXPECT_EQ(頁.文字("fld公司名稱"), "測試有限公司");
    EXPECT_EQ(頁.文字("fld公司地址"), "台北市  TEL：  FAX：02-5555");
    EXPECT_EQ(頁.文字("fld廠商名稱"), "甲廠股份有限公司");
    EXPECT_EQ(頁.文字("fld聯絡人"), "陳先生");
    EXPECT_EQ(頁.文字("fld異動日期"), "114/03/05");
    EXPECT_EQ(頁.文字("fld帳款確認"), "114/03/06");
    // The footer once, in the stretched fifth band.
    EXPECT_EQ(文字們(頁, "fld合計"), QStringList{"1,234,567"});
    EXPECT_EQ(頁.文字("fld稅額"), "61,728");
    EXPECT_EQ(頁.文字("fld總計"), "1,296,295");
    EXPECT_EQ(文字們(頁, "fld備註"), QStringList{"單據備註"});
    EXPECT_EQ(頁.文字("fld申購人員"), "申甲");
    EXPECT_EQ(頁.文字("fld採購人員"), "採乙");
    EXPECT_EQ(頁.尋找("lne底線").size(), 1);
    const auto 序 = 頁.尋找("fld序號");
    // Top margin 400, header 3255, four bands of 360 and an offset of 45 inside the band put the
    // fifth number at 5140.
    EXPECT_EQ(序[4]->區域.top(), 400 + 3255 + 4 * 360 + 45);
    // The totals stand in their cells: stepped up off the cell's rule, no
    // more than a third of their type (their commas' tails clear of it).
    const 繪製項* 合計 = 頁.尋找("fld合計")[0];
    EXPECT_LE(合計->區域.top(), 400 + 3255 + 4 * 360 + 495);
    // The cell starts at 5590. With type of size 12 the total may stand up to 12 * 20 / 3 = 80
    // higher, so from 5510 to 5590.
    EXPECT_GE(合計->區域.top(), 400 + 3255 + 4 * 360 + 495 - 合計->字型.大小 * 20 / 3);
    EXPECT_EQ(頁面問題(頁, &文件), QStringList{});
    // The logo item may exist, but with logo printing off it must hold no picture.
    EXPECT_FALSE(頁.含有("Image1") && !頁.尋找("Image1")[0]->圖片鍵.isEmpty());
}

TEST_F(進貨版面, 採購單六行兩頁先接下頁再合計) {
    QVector<QVector<QVariant>> 列;
    加入單據(列, "P1", 6, 5);
    auto r = 執行<rpt進貨明細表_xp>(列);
    報表文件& 文件 = *r->文件();
    ASSERT_EQ(文件.頁數(), 2);
    EXPECT_EQ(文件.頁(0).文字("fld合計"), "********");
    EXPECT_EQ(文件.頁(0).文字("fld稅額"), "********");
    EXPECT_EQ(文件.頁(0).文字("fld總計"), "接 下 頁");
    EXPECT_EQ(文件.頁(1).文字("fld總計"), "1,296,295");
    EXPECT_EQ(文字們(文件.頁(1), "fld序號"), (QStringList{"6", "", "", "", ""}));
    EXPECT_EQ(文件.頁(1).文字("fld進貨單號"), "P1");
}

// P1 pads to 5 rows and P2 to 10, so three pages. A page whose header or totals came from the
// wrong slip would show here.
TEST_F(進貨版面, 兩張單據各自起頁且頁首為該頁單據) {
    QVector<QVector<QVariant>> 列;
    加入單據(列, "P1", 2, 5);
    加入單據(列, "P2", 7, 5, "0991231");
    auto r = 執行<rpt進貨明細表_xp>(列);
    報表文件& 文件 = *r->文件();
    ASSERT_EQ(文件.頁數(), 3);
    EXPECT_EQ(文件.頁(0).文字("fld進貨單號"), "P1");
    EXPECT_EQ(文件.頁(1).文字("fld進貨單號"), "P2");
    EXPECT_EQ(文件.頁(2).文字("fld進貨單號"), "P2");
    // The first slip ends on its page: its totals, not the marks.
    EXPECT_EQ(文件.頁(0).文字("fld總計"), "1,296,295");
    EXPECT_EQ(文件.頁(1).文字("fld總計"), "接 下 頁");
    EXPECT_EQ(文件.頁(2).文字("fld總計"), "1,296,295");
    // The year 099 loses its leading zero under the date mask.
    EXPECT_EQ(文件.頁(1).文字("fld異動日期"), "99/12/31");
}

// A zero in a line prints as blank, while an empty total prints as 0. Empty dates stay blank and
// do not show the mask's slashes.
TEST_F(進貨版面, 零值空白合計零印零) {
    QVector<QVector<QVariant>> 列;
    加入單據(列, "P1", 1, 5);
    for (int k : {11, 13, 14}) 列[0][k] = QStringLiteral("0");
    // The totals are repeated on every row of the slip, so they are emptied on all of them, not
    // just on the first.
    for (int k : {19, 20, 21})
        for (auto& x : 列) x[k] = QString();
    for (auto& x : 列) x[1] = x[7] = QString();
    auto r = 執行<rpt進貨明細表_xp>(列);
    const 報表頁 頁 = r->文件()->頁(0);
    EXPECT_EQ(文字們(頁, "fld數量")[0], "");
    EXPECT_EQ(文字們(頁, "fld單價")[0], "");
    EXPECT_EQ(文字們(頁, "fld金額")[0], "");
    EXPECT_EQ(文字們(頁, "fld序號")[0], "1");  // still a line: it has a product
    EXPECT_EQ(頁.文字("fld合計"), "0");
    EXPECT_EQ(頁.文字("fld總計"), "0");
    EXPECT_EQ(頁.文字("fld異動日期"), "");
    EXPECT_EQ(頁.文字("fld帳款確認"), "");
}

// The fields must be absent from the page, not merely blank, and that includes the continued marks
// on the first of the two pages.
TEST_F(進貨版面, 不印金額時三種版面都不印單價金額) {
    g().g列印金額 = true;
    QVector<QVector<QVariant>> 列;
    加入單據(列, "P1", 6, 5);
    auto r = 執行<rpt進貨明細表_xp>(列);
    for (int i = 0; i < 2; ++i) {
        const 報表頁 頁 = r->文件()->頁(i);
        for (const char* 名 : {"fld單價", "fld金額", "fld合計", "fld稅額", "fld總計"})
            EXPECT_FALSE(頁.含有(QString::fromUtf8(名))) << 名;
        EXPECT_EQ(頁.尋找("fld數量").size(), 5);
    }
    QVector<QVector<QVariant>> 列1, 列2;
    // 8 and 7 are the rows a page of the two enquiry forms on the dot-matrix printer, which SetUp
    // selects.
    加入單據(列1, "P1", 2, 8);
    加入單據(列2, "P1", 2, 7);
    auto r1 = 執行<rpt進貨明細表1_xp>(列1);
    auto r2 = 執行<rpt進貨明細表2_xp>(列2);
    for (報表版面* x : {static_cast<報表版面*>(r1.get()), static_cast<報表版面*>(r2.get())}) {
        const 報表頁 頁 = x->文件()->頁(0);
        EXPECT_FALSE(頁.含有("fld單價"));
        EXPECT_FALSE(頁.含有("fld金額"));
        EXPECT_TRUE(頁.含有("fld產品名稱"));
    }
}

TEST_F(進貨版面, 詢價單的列數頁尾與印表機) {
    struct 例 {
        int 版;  // 1 or 2
        bool 點陣;
        int n, 頁尾高;
    };
    // The dot-matrix half sheet holds 8 or 7 rows depending on the form; the other printer takes
    // 28 for both. The last figure is the height of the form's foot.
    for (const 例& e : QList<例>{
             {1, true, 8, 1080}, {1, false, 28, 1080}, {2, true, 7, 1620}, {2, false, 28, 1620}}) {
        // Set before the layout is made and run, because the rows per page and the paper depend on
        // it.
        g().g點陣印表機 = e.點陣;
        QVector<QVector<QVariant>> 列;
        // One line more than fits on a page forces a second one, which proves that n is the real
        // limit.
        加入單據(列, "P1", e.n + 1, e.n);
        std::unique_ptr<rpt進貨明細表基底> r;
        if (e.版 == 1)
            r = 執行<rpt進貨明細表1_xp>(列);
        else
            r = 執行<rpt進貨明細表2_xp>(列);
        報表文件& 文件 = *r->文件();
        ASSERT_EQ(文件.頁數(), 2) << e.版 << e.點陣;
        const 報表頁 頁 = 文件.頁(0);
        EXPECT_EQ(頁.文字("lbl單別"), "詢 價 單");
        EXPECT_EQ(頁.尋找("fld序號").size(), e.n);
        EXPECT_EQ(頁.設定.頁面大小() == QSize(半張紙寬, 半張紙高), e.點陣);
        EXPECT_FALSE(頁.含有("fld合計"));
        // 詢價單1 signs, 詢價單2 has the remarks box.
        EXPECT_EQ(頁.含有("fld申購人員"), e.版 == 1);
        EXPECT_EQ(頁.含有("fld備註"), e.版 == 2);
        // Top of the last band: for the first form with 8 rows it is 400 + 3255 + 7 * 360 = 6175.
        const int 末列頂 = 400 + 3255 + (e.n - 1) * 360;
        if (e.版 == 1) {
            // On its signature line, stepped up off the rule under it.
            const 繪製項* 申購 = 頁.尋找("fld申購人員")[0];
            EXPECT_LE(申購->區域.top(), 末列頂 + 675);
            // The name may stand above its line by at most 5 units for each point of its type, so
            // 60 at size 12.
            EXPECT_GE(申購->區域.top(), 末列頂 + 675 - 申購->字型.大小 * 5);
            EXPECT_EQ(頁面問題(頁, &文件), QStringList{});
        } else
            EXPECT_EQ(頁.尋找("fld備註")[0]->區域.top(), 末列頂 + 540);
        // The foot must end on the half sheet: 6175 + 1080 = 7255 for the first form, 5815 + 1620
        // = 7435 for the second.
        if (e.點陣) {
            EXPECT_LE(末列頂 + e.頁尾高, 半張紙高);
        }
    }
}

// The configured paper number reaches the printer settings, while the page itself keeps the half
// sheet's size.
TEST_F(進貨版面, 點陣在結束時改用設定的半張紙) {
    g().g半張紙 = QStringLiteral("130");
    QVector<QVector<QVariant>> 列;
    加入單據(列, "P1", 1, 5);
    auto r = 執行<rpt進貨明細表_xp>(列);
    EXPECT_EQ(r->頁面().紙張, 130);
    EXPECT_EQ(r->文件()->頁(0).設定.頁面大小(), QSize(半張紙寬, 半張紙高));
}

// The print panel's choice prints its own form: the purchase order with
// its totals, remarks and signatures, the enquiries with their own foot.
TEST_F(進貨版面, 列印選擇各印其單) {
    using R = 進貨列印::報表;
    struct 例 {
        R 報表;
        const char* 標題;
        bool 合計, 簽名, 備註;
    };
    for (const 例& e : QList<例>{{R::採購單, "採 購 單", true, true, true},
                                 {R::詢價單1, "詢 價 單", false, true, false},
                                 {R::詢價單2, "詢 價 單", false, false, true}}) {
        QVector<QVector<QVariant>> 列;
        // Only the first page is looked at, and only for which fields it has, so 8 rows serve all
        // three forms although their pages hold different numbers of rows.
        加入單據(列, "P1", 1, 8);
        // The form is chosen at run time and comes back as the common base, so the three steps of
        // the fixture's template are repeated here by hand.
        std::unique_ptr<rpt進貨明細表基底> r = 進貨列印版面(e.報表);
        r->載入();
        r->取得欲列印陣列資料(列印陣列::由列建立(列));
        r->執行();
        const 報表頁 頁 = r->文件()->頁(0);
        EXPECT_EQ(頁.文字("lbl單別"), e.標題) << int(e.報表);
        EXPECT_EQ(頁.含有("fld合計"), e.合計) << int(e.報表);
        EXPECT_EQ(頁.含有("fld申購人員"), e.簽名) << int(e.報表);
        EXPECT_EQ(頁.含有("fld備註"), e.備註) << int(e.報表);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Must be set before the application object is made, which is when Qt picks its platform; the
    // tests then run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The layouts work with Qt's fonts, which need an application object, so it is created before
    // any test runs.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
