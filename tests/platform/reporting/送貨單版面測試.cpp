// A delivery note on the engine: a layout with no row source that walks the
// print rows handed to 取得欲列印陣列資料 itself, one band per row, prints a fixed
// number of rows a page (8 on the half sheet, 38 on A4), makes the last band of
// each page tall with the page-foot block, and breaks the page from its
// before-print event. The preprinted-form member takes its margins from the
// session.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "PDF文字檢查.h"
#include "core/公司資料.h"
#include "core/工作階段.h"
#include "core/通用工具.h"
#include "platform/reporting/報表版面.h"
#include "platform/reporting/輸出格式.h"
#include "support/暫存資料庫.h"

namespace {

// The layout looks columns up by these names, but 加入單據 fills them by position, so its 18 values
// must keep this order.
const QStringList 送貨欄名{
    QStringLiteral("銷貨單號"), QStringLiteral("異動日期"), QStringLiteral("單別"),
    QStringLiteral("客戶代號"), QStringLiteral("客戶全銜"), QStringLiteral("產品代號"),
    QStringLiteral("產品名稱"), QStringLiteral("數量"),     QStringLiteral("單位"),
    QStringLiteral("單價"),     QStringLiteral("小計"),     QStringLiteral("合計"),
    QStringLiteral("稅額"),     QStringLiteral("總計"),     QStringLiteral("備註"),
    QStringLiteral("收款方式"), QStringLiteral("司機"),     QStringLiteral("下單號碼")};

// Rows a page, set by the print run (8 on the half sheet, 38 on A4); the
// session state has no member for it yet.
int g送貨單列數 = 8;

// Text that does not parse, empty cells included, counts as 0, so padding rows can be compared and
// summed like the others.
double 數值(const QString& 文字) {
    double d = 0;
    return 解析數字文字(文字, &d) ? d : 0;
}

// Row r of the print array belongs to the r-th detail band. Detail_Format fills both its band and
// the page header from that row and then advances 列_, so the before-print event sees the index of
// the next row to be formatted. Page ends are found from that index alone, which requires each
// slip to be padded to whole pages of g送貨單列數 rows.
class rpt送貨明細表測試 : public 報表版面 {
  public:
    explicit rpt送貨明細表測試(bool 預印表單 = false) : 預印_(預印表單) {
        PageHeader->高度 = 3015;
        Image1 = PageHeader->新增圖片(QStringLiteral("Image1"), 90, 45, 1365, 870);
        fld公司名稱 = PageHeader->新增欄位(QStringLiteral("fld公司名稱"), 1500, 45, 8000, 450);
        fld公司名稱->字型 = {QStringLiteral("標楷體"), 18};
        fld公司名稱->對齊 = 水平對齊::置中;
        lbl單別 = PageHeader->新增標籤(QStringLiteral("lbl單別"), {}, 4000, 600, 3000, 400);
        fld頁次 = PageHeader->新增欄位(QStringLiteral("fld頁次"), 9500, 900, 900, 270);
        fld送貨日期 = PageHeader->新增欄位(QStringLiteral("fld送貨日期"), 9500, 1200, 1500, 300);
        // The format applies to the value given by 設定值, so "1140305" prints as 114/03/05.
        fld送貨日期->輸出格式 = QStringLiteral("###/##/##");
        fld送貨單號 = PageHeader->新增欄位(QStringLiteral("fld送貨單號"), 9500, 1500, 1500, 300);
        fld客戶名稱 = PageHeader->新增欄位(QStringLiteral("fld客戶名稱"), 1200, 1200, 5000, 300);

        Detail->高度 = 270;
        // lbl_D and lbl_PF are never shown; Detail_Format uses their heights, 270 and 1995, as the
        // two possible heights of the band.
        lbl_D = Detail->新增標籤(QStringLiteral("lbl_D"), {}, 0, 0, 100, 270);
        lbl_D->可見 = false;
        lbl_PF = Detail->新增標籤(QStringLiteral("lbl_PF"), {}, 100, 0, 100, 1995);
        lbl_PF->可見 = false;
        fld產品代號 = Detail->新增欄位(QStringLiteral("fld產品代號"), 0, 0, 1800, 270);
        fld產品名稱 = Detail->新增欄位(QStringLiteral("fld產品名稱"), 1800, 0, 4000, 270);
        fld數量 = Detail->新增欄位(QStringLiteral("fld數量"), 5800, 0, 1000, 270);
        fld數量->對齊 = 水平對齊::靠右;
        fld單價 = Detail->新增欄位(QStringLiteral("fld單價"), 7300, 0, 1200, 270);
        fld單價->對齊 = 水平對齊::靠右;
        fld金額 = Detail->新增欄位(QStringLiteral("fld金額"), 8500, 0, 1500, 270);
        fld金額->對齊 = 水平對齊::靠右;
        // From here on the controls start at 330 or lower, beneath the edge of a 270 high band.
        // They are filled for each row but appear only when the band is 1995 high.
        fld備註 = Detail->新增欄位(QStringLiteral("fld備註"), 300, 330, 5000, 630);
        lbl合計 = Detail->新增標籤(QStringLiteral("lbl合計"), {}, 8500, 330, 1500, 270);
        lbl營業稅 = Detail->新增標籤(QStringLiteral("lbl營業稅"), {}, 8500, 600, 1500, 270);
        lbl總計 = Detail->新增標籤(QStringLiteral("lbl總計"), {}, 8500, 870, 1500, 270);
        lbl數量合計 = Detail->新增標籤(QStringLiteral("lbl數量合計"), {}, 5800, 330, 1000, 270);
        fld產品項次 = Detail->新增欄位(QStringLiteral("fld產品項次"), 5800, 600, 1000, 270);
        fld收款方式 = Detail->新增欄位(QStringLiteral("fld收款方式"), 5800, 870, 1500, 270);
        lbl附註1 = Detail->新增標籤(QStringLiteral("lbl附註1"), {}, 0, 1440, 10000, 270);
    }

    void 取得欲列印陣列資料(const 列印陣列& 陣列) override {
        報表版面::取得欲列印陣列資料(陣列);
        最後欄_ = 陣列.欄上限();
        // Index of the last row, padding rows included.
        最後列_ = 陣列.列上限();
    }

    報表圖片* Image1;
    報表欄位 *fld公司名稱, *fld頁次, *fld送貨日期, *fld送貨單號, *fld客戶名稱, *fld產品代號,
        *fld產品名稱, *fld數量, *fld單價, *fld金額, *fld備註, *fld產品項次, *fld收款方式;
    報表標籤 *lbl單別, *lbl_D, *lbl_PF, *lbl合計, *lbl營業稅, *lbl總計, *lbl數量合計, *lbl附註1;
    int 列印進度次數 = 0;

  protected:
    void ActiveReport_ReportStart() override {
        列_ = 0;
        頁面().方向 = 紙張方向::直式;
        if (預印_) {
            頁面().設定自訂紙張(半張紙寬, 半張紙高);
            // The session keeps the margins as text. The first argument is the top and the third
            // the left one; unreadable text gives 0.
            頁面().設定邊界(static_cast<int>(數值(g().g上邊界)), 0,
                            static_cast<int>(數值(g().g左邊界)), 0);
        } else {
            // Without the dot-matrix setting the paper is left as it was, which the A4 test relies
            // on. The margins below apply in both cases.
            if (g().g點陣印表機) 頁面().設定自訂紙張(半張紙寬, 半張紙高);
            頁面().設定邊界(450, 0, 400, 200);
        }
        // The row position in 列_ and these counters are reset per run, so a layout that runs again
        // starts at the first row with page 1.
        頁末_ = false;
        項次_ = 0;
        頁數_ = 1;
        數量合計_ = 0;
    }
    void ActiveReport_PrintProgress() override {
        ++列印進度次數;
        // Sets the half sheet again as each page is reported, under the same condition as at
        // report start.
        if (預印_ || g().g點陣印表機) 頁面().設定自訂紙張(半張紙寬, 半張紙高);
    }
    void ActiveReport_ReportEnd() override {
        // Replaces only the paper code, after the pages are made, and only if a code is recorded.
        // The page size stays that of the half sheet.
        if ((預印_ || g().g點陣印表機) && !g().g半張紙.isEmpty()) 頁面().紙張 = g().g半張紙.toInt();
    }

    void Detail_BeforePrint() override {
        const int s = 列_;
        if (s < 最後列_) {
            // The flag describes the row that Detail_Format fills next: with 8 rows a page it
            // becomes true for 列_ = 7, and that row then prints the continuation mark. The last
            // row is left out by the condition above, so no break is requested behind it and no
            // empty page follows.
            頁末_ = (s + 1) % g送貨單列數 == 0;
            Detail->換頁 = 頁末_ ? 換頁方式::之後 : 換頁方式::無;
        }
    }

    void Detail_Format() override {
        const int r = 列_;
        const int N = g送貨單列數;
        // Every N-th row gets the tall band: with N = 8 these are rows 7, 15, 23. This has to use
        // the same row count as the before-print event, or the page-foot block and the break would
        // fall on different rows.
        Detail->高度 = (r + 1) % N == 0 ? lbl_PF->高 : lbl_D->高;
        // The last column index stays 0 until a print array is handed over, and then there is
        // nothing to fill.
        if (最後欄_ == 0) return;
        // The flag decides, not the file name: g商標檔案 may still name an earlier logo, so the
        // picture is cleared whenever the flag is off.
        if (g().g列印商標)
            Image1->載入圖片(g().g商標檔案);
        else
            Image1->清除圖片();
        // True hides the amounts here, contrary to how the name reads; SetUp sets it to false to
        // have them printed.
        if (g().g列印金額)
            for (報表控制項* c : QList<報表控制項*>{fld單價, fld金額, lbl合計, lbl營業稅, lbl總計})
                c->可見 = false;
        lbl附註1->設定標題(g().g送貨附註說明);
        if (r <= 最後列_) {
            // The heading is filled from the current detail row, so each page shows the slip whose
            // rows it holds.
            fld公司名稱->設定文字(g().g公司名稱);
            // A type other than 銷貨 is titled as a return.
            lbl單別->設定標題(值(QStringLiteral("單別"), r) == QStringLiteral("銷貨")
                                  ? QStringLiteral("送貨明細表")
                                  : QStringLiteral("退貨明細表"));
            fld送貨單號->設定文字(值(QStringLiteral("銷貨單號"), r));
            fld送貨日期->設定值(列印資料.值(欄(QStringLiteral("異動日期")), r));
            fld客戶名稱->設定文字(值(QStringLiteral("客戶全銜"), r));
            fld產品代號->設定文字(值(QStringLiteral("產品代號"), r));
            fld產品名稱->設定文字(值(QStringLiteral("產品名稱"), r));
            fld數量->設定文字(數字格式化(值(QStringLiteral("數量"), r)));
            fld單價->設定文字(數字格式化(值(QStringLiteral("單價"), r)));
            fld金額->設定文字(數字格式化(值(QStringLiteral("小計"), r)));
            // Padding rows carry a unit, a remark and the slip's totals, but no product or
            // quantity, so they are not counted: a slip of 13 lines on 16 rows counts 13 items.
            // One filled cell among these four is enough to count a row.
            if (!值(QStringLiteral("產品代號"), r).isEmpty() ||
                !值(QStringLiteral("產品名稱"), r).isEmpty() ||
                數值(值(QStringLiteral("數量"), r)) != 0 ||
                數值(值(QStringLiteral("小計"), r)) != 0) {
                ++項次_;
                數量合計_ += 數值(值(QStringLiteral("數量"), r));
            }
            fld備註->設定文字(值(QStringLiteral("備註"), r));
            fld收款方式->設定文字(值(QStringLiteral("收款方式"), r));
            // A formatted "0" is blanked so that rows without figures do not print zeros.
            for (報表文字* t : {static_cast<報表文字*>(fld數量), static_cast<報表文字*>(fld單價),
                                static_cast<報表文字*>(fld金額)})
                if (t->文字() == QStringLiteral("0")) t->設定文字({});
            const QString 單號 = 值(QStringLiteral("銷貨單號"), r);
            // Written before the count goes up below, so the last row of page 1 still says 1 and
            // the following row says 2.
            fld頁次->設定文字(QString::number(頁數_));
            // The last row is tested first because the next branch reads row r + 1. The change of
            // slip is tested before the page end because a padded slip ends exactly at one: both
            // hold there, and the totals must win over the continuation mark.
            if (r == 最後列_) {
                單據結尾(r);
            } else if (值(QStringLiteral("銷貨單號"), r + 1) != 單號) {
                單據結尾(r);
                // Reset after 單據結尾 has printed the counts, so the next slip starts from zero and
                // from page 1.
                項次_ = 0;
                數量合計_ = 0;
                頁數_ = 1;
            } else if (頁末_) {
                ++頁數_;
                // Counts and payment terms belong to the slip's last page, so they are blanked on
                // a page that continues.
                fld產品項次->設定文字({});
                lbl數量合計->設定標題({});
                fld收款方式->設定文字({});
                // The three total labels stand one below the other and together spell the
                // continuation mark, one character each.
                for (auto [lbl, 字] : {std::pair{lbl合計, QStringLiteral("續")},
                                       std::pair{lbl營業稅, QStringLiteral("下")},
                                       std::pair{lbl總計, QStringLiteral("頁")}}) {
                    lbl->對齊 = 水平對齊::置中;
                    lbl->設定標題(字);
                }
            } else {
                // Rows in the middle of a page write the totals too, but their short band does not
                // reach down to these labels.
                單據結尾(r);
            }
        }
        // Advances for each band that gets this far, whether or not it had a row to show.
        ++列_;
    }

  private:
    int 欄(const QString& 名稱) const { return 列印資料.欄名().indexOf(名稱); }
    QString 值(const QString& 名稱, int r) const { return 列印資料.文字(欄(名稱), r); }
    void 單據結尾(int r) {
        // Items and quantity were summed row by row across the slip's pages, whereas the three
        // amounts are read from row r, which repeats the slip's totals. A quantity of 26.0 prints
        // as "26", an amount of 39000 as "39,000".
        fld產品項次->設定文字(QString::number(項次_));
        lbl數量合計->設定標題(QString::number(數量合計_));
        for (auto [lbl, 名稱] : {std::pair{lbl合計, QStringLiteral("合計")},
                                 std::pair{lbl營業稅, QStringLiteral("稅額")},
                                 std::pair{lbl總計, QStringLiteral("總計")}}) {
            // The continuation branch centres these same labels, so the alignment is set back
            // before an amount goes in.
            lbl->對齊 = 水平對齊::靠右;
            lbl->設定標題(格式化輸出(數值(值(名稱, r)), QStringLiteral("###,###,##0")));
        }
    }

    bool 預印_;
    int 最後欄_ = 0, 最後列_ = 0, 列_ = 0, 項次_ = 0, 頁數_ = 1;
    bool 頁末_ = false;
    double 數量合計_ = 0;
};

// One slip of 行數 lines, padded with empty rows to whole pages of N rows, as the
// print run hands it over.
void 加入單據(QVector<QVector<QVariant>>& 列, const QString& 單號, int 行數, int N) {
    // Integer division rounds up to whole pages: 13 lines with N = 8 give 20 / 8 = 2 pages, so 16
    // rows, and 0 lines still give one page. N must equal g送貨單列數, or the following slip would no
    // longer start at a page boundary.
    const int 列數 = qMax(1, (行數 + N - 1) / N) * N;
    for (int i = 0; i < 列數; ++i) {
        const bool 有品 = i < 行數;
        列.push_back(
            {單號, QStringLiteral("1140305"), QStringLiteral("銷貨"), QStringLiteral("C01"),
             QStringLiteral("客戶甲股份有限公司"),
             有品 ? QStringLiteral("P%1").arg(i + 1) : QString(),
             有品 ? QStringLiteral("產品%1").arg(i + 1) : QString(),
             有品 ? QStringLiteral("2") : QString(), QStringLiteral("個"),
             有品 ? QStringLiteral("1500") : QString(), 有品 ? QStringLiteral("3000") : QString(),
             QStringLiteral("39000"), QStringLiteral("1950"), QStringLiteral("40950"),
             QStringLiteral("請於週五前送達"), QStringLiteral("月結30天"), QString(), QString()});
    }
}

class 送貨單 : public ::testing::Test {
  protected:
    // Several tests change these session values and the row count, so they are set afresh before
    // each one.
    void SetUp() override {
        g().g公司名稱 = QStringLiteral("測試有限公司");
        g().g送貨附註說明 = QStringLiteral("貨品請當面點清");
        g().g列印金額 = false;
        g().g點陣印表機 = true;
        g送貨單列數 = 8;
        g().g半張紙 = QString();
        g().g上邊界 = QStringLiteral("200");
        g().g左邊界 = QStringLiteral("200");
    }
    QStringList 文字們(const 報表頁& 頁, const QString& 名稱) {
        QStringList 結果;
        for (const 繪製項* 項 : 頁.尋找(名稱)) 結果 << 項->內容;
        return 結果;
    }
};

TEST_F(送貨單, 半張紙十三行分兩頁每頁八列末列印頁尾) {
    QVector<QVector<QVariant>> 列;
    加入單據(列, QStringLiteral("S001"), 13, 8);
    rpt送貨明細表測試 報表;
    報表.載入();
    報表.取得欲列印陣列資料(列印陣列::由列建立(列, 送貨欄名));
    報表文件& 文件 = 報表.執行();
    ASSERT_EQ(文件.頁數(), 2);
    const 報表頁 第1頁 = 文件.頁(0), 第2頁 = 文件.頁(1);
    EXPECT_EQ(第1頁.設定.頁面大小(), QSize(半張紙寬, 半張紙高));
    EXPECT_EQ(第1頁.設定.紙張, 紙張代碼::自訂);
    for (const 報表頁* 頁 : {&第1頁, &第2頁}) {
        // Page 2 has five product lines and three padding rows; fields with empty text still count
        // as items, which gives 8 on both pages.
        EXPECT_EQ(頁->尋找(QStringLiteral("fld產品代號")).size(), 8);
        // The page-foot block lies in the tall band only: once a page.
        EXPECT_EQ(頁->尋找(QStringLiteral("lbl附註1")).size(), 1);
        EXPECT_EQ(頁->文字(QStringLiteral("fld送貨單號")), QStringLiteral("S001"));
        EXPECT_EQ(頁->文字(QStringLiteral("fld送貨日期")), QStringLiteral("114/03/05"));
    }
    EXPECT_EQ(文字們(第1頁, QStringLiteral("fld產品代號")).first(), QStringLiteral("P1"));
    EXPECT_EQ(文字們(第2頁, QStringLiteral("fld產品代號")).first(), QStringLiteral("P9"));
    EXPECT_EQ(文字們(第2頁, QStringLiteral("fld數量")).mid(5),
              (QStringList{QString(), QString(), QString()}));
    // Continued on the next page, then the slip's totals.
    EXPECT_EQ(第1頁.文字(QStringLiteral("fld頁次")), QStringLiteral("1"));
    EXPECT_EQ(第1頁.文字(QStringLiteral("lbl合計")) + 第1頁.文字(QStringLiteral("lbl營業稅")) +
                  第1頁.文字(QStringLiteral("lbl總計")),
              QStringLiteral("續下頁"));
    EXPECT_EQ(第1頁.尋找(QStringLiteral("lbl合計"))[0]->對齊, 水平對齊::置中);
    EXPECT_EQ(第1頁.文字(QStringLiteral("fld產品項次")), QString());
    EXPECT_EQ(第2頁.文字(QStringLiteral("fld頁次")), QStringLiteral("2"));
    // All 13 lines are counted, the 8 of page 1 included, and at 2 pieces each they make 26.
    EXPECT_EQ(第2頁.文字(QStringLiteral("fld產品項次")), QStringLiteral("13"));
    EXPECT_EQ(第2頁.文字(QStringLiteral("lbl數量合計")), QStringLiteral("26"));
    EXPECT_EQ(第2頁.文字(QStringLiteral("lbl總計")), QStringLiteral("40,950"));
    EXPECT_EQ(第2頁.尋找(QStringLiteral("lbl總計"))[0]->對齊, 水平對齊::靠右);
    // Margins: top 450, left 400; the eighth band starts under seven short ones.
    EXPECT_EQ(第1頁.尋找(QStringLiteral("fld公司名稱"))[0]->區域.topLeft(),
              QPoint(400 + 1500, 450 + 45));
    const auto 代號 = 第1頁.尋找(QStringLiteral("fld產品代號"));
    // 450 + 3015 + 1890 = 5355 is the top of the tall band; the note lies 1440 lower, at 6795.
    EXPECT_EQ(代號[7]->區域.top(), 450 + 3015 + 7 * 270);
    EXPECT_EQ(第1頁.尋找(QStringLiteral("lbl附註1"))[0]->區域.top(), 450 + 3015 + 7 * 270 + 1440);
}

TEST_F(送貨單, A4一頁三十八列) {
    g().g點陣印表機 = false;
    g送貨單列數 = 38;
    QVector<QVector<QVariant>> 列;
    // The slip is padded to 38 rows here, so row 37 is the last one of both the page and the
    // array, and the totals appear on the single page.
    加入單據(列, QStringLiteral("S001"), 13, 38);
    rpt送貨明細表測試 報表;
    報表.取得欲列印陣列資料(列印陣列::由列建立(列, 送貨欄名));
    報表文件& 文件 = 報表.執行();
    ASSERT_EQ(文件.頁數(), 1);
    const 報表頁 頁 = 文件.頁(0);
    EXPECT_EQ(頁.設定.紙張, 紙張代碼::A4);
    EXPECT_EQ(頁.尋找(QStringLiteral("fld產品代號")).size(), 38);
    EXPECT_EQ(頁.文字(QStringLiteral("fld產品項次")), QStringLiteral("13"));
    EXPECT_EQ(頁.文字(QStringLiteral("lbl合計")), QStringLiteral("39,000"));
}

TEST_F(送貨單, 兩張單據各自換頁並從第一頁起算) {
    QVector<QVector<QVariant>> 列;
    // Padded, the slips take 8 and 16 rows, so S002 begins at row 8, the top of page 2.
    加入單據(列, QStringLiteral("S001"), 3, 8);
    加入單據(列, QStringLiteral("S002"), 10, 8);
    rpt送貨明細表測試 報表;
    報表.取得欲列印陣列資料(列印陣列::由列建立(列, 送貨欄名));
    報表文件& 文件 = 報表.執行();
    ASSERT_EQ(文件.頁數(), 3);
    // Each page's heading shows the slip whose rows it holds.
    EXPECT_EQ(文件.頁(0).文字(QStringLiteral("fld送貨單號")), QStringLiteral("S001"));
    EXPECT_EQ(文件.頁(1).文字(QStringLiteral("fld送貨單號")), QStringLiteral("S002"));
    EXPECT_EQ(文件.頁(2).文字(QStringLiteral("fld送貨單號")), QStringLiteral("S002"));
    EXPECT_EQ(文件.頁(0).文字(QStringLiteral("fld頁次")), QStringLiteral("1"));
    EXPECT_EQ(文件.頁(1).文字(QStringLiteral("fld頁次")), QStringLiteral("1"));
    EXPECT_EQ(文件.頁(2).文字(QStringLiteral("fld頁次")), QStringLiteral("2"));
    EXPECT_EQ(文件.頁(0).文字(QStringLiteral("fld產品項次")), QStringLiteral("3"));
    // Row 15 ends a page while the next row still belongs to S002, so it is marked as continued;
    // row 7 ended S001 and printed totals.
    EXPECT_EQ(文件.頁(1).文字(QStringLiteral("lbl合計")), QStringLiteral("續"));
    // It would read 13 if the counts were not reset after the three lines of S001.
    EXPECT_EQ(文件.頁(2).文字(QStringLiteral("fld產品項次")), QStringLiteral("10"));
    EXPECT_EQ(文件.頁(2).文字(QStringLiteral("lbl數量合計")), QStringLiteral("20"));
}

TEST_F(送貨單, 不印金額時隱藏單價金額與合計) {
    g().g列印金額 = true;
    QVector<QVector<QVariant>> 列;
    加入單據(列, QStringLiteral("S001"), 10, 8);
    rpt送貨明細表測試 報表;
    報表.取得欲列印陣列資料(列印陣列::由列建立(列, 送貨欄名));
    報表文件& 文件 = 報表.執行();
    ASSERT_EQ(文件.頁數(), 2);
    for (int i = 0; i < 2; ++i) {
        const 報表頁 頁 = 文件.頁(i);
        for (const QString& 名稱 : {QStringLiteral("fld單價"), QStringLiteral("fld金額"),
                                    QStringLiteral("lbl合計"), QStringLiteral("lbl總計")})
            EXPECT_FALSE(頁.含有(名稱)) << 名稱.toStdString();
        EXPECT_EQ(頁.尋找(QStringLiteral("fld數量")).size(), 8);
    }
    // The quantity total is not an amount and stays visible: 10 lines of 2 pieces.
    EXPECT_EQ(文件.頁(1).文字(QStringLiteral("lbl數量合計")), QStringLiteral("20"));
}

TEST_F(送貨單, 預印表單以設定的邊界與印表位移定位) {
    g().g點陣印表機 = false;  // the preprinted form is always on the half sheet
    g().g上邊界 = QStringLiteral("300");
    g().g左邊界 = QStringLiteral("150");
    g().g半張紙 = QStringLiteral("130");
    QVector<QVector<QVariant>> 列;
    加入單據(列, QStringLiteral("S001"), 5, 8);
    rpt送貨明細表測試 報表(true);
    報表.取得欲列印陣列資料(列印陣列::由列建立(列, 送貨欄名));
    報表文件& 文件 = 報表.執行();
    ASSERT_EQ(文件.頁數(), 1);
    const 報表頁 頁 = 文件.頁(0);
    EXPECT_EQ(頁.設定.頁面大小(), QSize(半張紙寬, 半張紙高));
    EXPECT_EQ(頁.尋找(QStringLiteral("fld公司名稱"))[0]->區域.topLeft(),
              QPoint(150 + 1500, 300 + 45));
    // At report end the page asks for the half-sheet paper the settings recorded,
    // still the same size.
    EXPECT_EQ(報表.頁面().紙張, 130);
    EXPECT_EQ(報表.頁面().頁面大小(), QSize(半張紙寬, 半張紙高));

    // A printer offset moves every item of the page by the same amount.
    rpt送貨明細表測試 位移報表(true);
    // The offsets are set before the run and outlast ActiveReport_ReportStart, which sets only
    // paper, direction and margins.
    位移報表.頁面().位移X = 60;
    位移報表.頁面().位移Y = -90;
    位移報表.取得欲列印陣列資料(列印陣列::由列建立(列, 送貨欄名));
    const 報表頁 位移頁 = 位移報表.執行().頁(0);
    // The loop indexes both pages together, so the run stops here if their item counts differ.
    ASSERT_EQ(位移頁.項目.size(), 頁.項目.size());
    for (int i = 0; i < 頁.項目.size(); ++i)
        EXPECT_EQ(位移頁.項目[i].區域.topLeft(), 頁.項目[i].區域.topLeft() + QPoint(60, -90))
            << 頁.項目[i].名稱.toStdString();
}

TEST_F(送貨單, PDF匯出時逐頁回報列印進度且維持半張紙) {
    QVector<QVector<QVariant>> 列;
    加入單據(列, QStringLiteral("S001"), 13, 8);
    rpt送貨明細表測試 報表;
    報表.取得欲列印陣列資料(列印陣列::由列建立(列, 送貨欄名));
    QTemporaryDir 資料夾;
    QString 錯誤;
    ASSERT_TRUE(報表.匯出PDF(資料夾.filePath(QStringLiteral("送貨單.pdf")), &錯誤))
        << 錯誤.toStdString();
    EXPECT_EQ(報表.列印進度次數, 2);
    EXPECT_EQ(報表.文件()->頁(1).設定.頁面大小(), QSize(半張紙寬, 半張紙高));
}

TEST_F(送貨單, 商標由本次列印的暫存檔載入且印後刪除) {
    暫存資料庫 資料庫檔;
    g().g連線字串 = 資料庫檔.連線字串();
    g().g程式資料夾 = 資料庫檔.資料夾();
    QImage 商標(40, 20, QImage::Format_RGB32);
    商標.fill(Qt::red);
    QByteArray png;
    // The PNG is written through the buffer into png, which then serves both as the stored image
    // and as the leftover file further down.
    QBuffer 緩衝(&png);
    緩衝.open(QIODevice::WriteOnly);
    ASSERT_TRUE(商標.save(&緩衝, "PNG"));
    // The name is stored with blanks around it; the printed heading is expected without them.
    資料庫連線(g().g連線字串)
        .執行(QStringLiteral("INSERT INTO 公司基本資料 (公司名稱, IMAGE) VALUES (?, ?)"),
              {QStringLiteral(" 抬頭有限公司 "), png});
    QVector<QVector<QVariant>> 列;
    加入單據(列, QStringLiteral("S001"), 3, 8);
    // 抬頭 lives for one whole print run and is destroyed when the lambda returns. The logo's path
    // is copied out so that the caller can check afterwards that the file is gone.
    auto 印一次 = [&](QString* 商標檔) {
        公司資料::列印公司抬頭 抬頭(true);
        *商標檔 = g().g商標檔案;
        rpt送貨明細表測試 報表;
        報表.載入();
        報表.取得欲列印陣列資料(列印陣列::由列建立(列, 送貨欄名));
        報表文件& 文件 = 報表.執行();
        const 報表頁 頁 = 文件.頁(0);
        EXPECT_EQ(頁.文字(QStringLiteral("fld公司名稱")), QStringLiteral("抬頭有限公司"));
        const auto 圖 = 頁.尋找(QStringLiteral("Image1"));
        // QSize() stands for no picture on the page; it is invalid and so cannot equal the size of
        // a real image.
        return 圖.isEmpty() ? QSize() : 文件.圖片(圖[0]->圖片鍵).size();
    };
    QString 商標檔;
    EXPECT_EQ(印一次(&商標檔), QSize(40, 20));
    EXPECT_EQ(QFileInfo(商標檔).absolutePath(), QFileInfo(資料庫檔.資料夾()).absoluteFilePath());
    EXPECT_FALSE(QFile::exists(商標檔));
    // The flag is off again after the run, so a later layout does not try to load the deleted
    // file.
    EXPECT_FALSE(g().g列印商標);

    // No logo stored: nothing printed, though a logo file of an earlier run is
    // still where the session names it.
    QFile 舊檔(資料庫檔.資料夾() + QStringLiteral("/舊商標.tmp"));
    ASSERT_TRUE(舊檔.open(QIODevice::WriteOnly));
    舊檔.write(png);
    舊檔.close();
    g().g商標檔案 = 舊檔.fileName();
    資料庫連線(g().g連線字串).執行(QStringLiteral("UPDATE 公司基本資料 SET IMAGE = NULL"));
    // The old file exists and is named in the session, so an empty result shows that the stored
    // image decides and not the path.
    EXPECT_EQ(印一次(&商標檔), QSize());
    // SetUp does not touch these three values, so the test clears them itself; they would
    // otherwise point into the temporary database's folder.
    g().g連線字串.clear();
    g().g程式資料夾.clear();
    g().g商標檔案.clear();
}

// The delivery note's PDF is found and copied as the pages drew it.
TEST_F(送貨單, PDF的文字可搜尋與複製) {
    需要PDFTOTEXT();
    QVector<QVector<QVariant>> 列;
    加入單據(列, QStringLiteral("S001"), 13, 8);
    rpt送貨明細表測試 報表;
    報表.載入();
    報表.取得欲列印陣列資料(列印陣列::由列建立(列, 送貨欄名));
    const QString 讀到 = 檢查報表PDF文字(報表);
    // The mark comes from three separate labels, so the extracted text may have blanks or line
    // breaks between its characters; they are removed before the search.
    EXPECT_TRUE(QString(讀到)
                    .remove(QRegularExpression(QStringLiteral("\\s")))
                    .contains(QStringLiteral("續下頁")))
        << 讀到.toStdString();
}

}  // namespace
