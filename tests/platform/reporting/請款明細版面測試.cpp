// A billing statement on the engine: one statement per customer and billing
// month (two nested groups), a heading repeated on every page of a statement
// that counts its own pages, and a footer whose format event moves, hides,
// shows and widens its controls and sets its own height, and asks for a new page
// before the next statement's heading.
#include <gtest/gtest.h>

#include <QHash>

#include "PDF文字檢查.h"
#include "core/工作階段.h"
#include "core/表單交接.h"
#include "platform/reporting/報表版面.h"

namespace {

// 請款資料 pushes its values in this order, and Detail_Format reads columns 3 (請款年月) and 4 (客戶代號) by
// number, so a reordered name has to be followed in both places.
const QStringList 請款欄名{QStringLiteral("銷貨單號"), QStringLiteral("異動日期"),
                           QStringLiteral("序"),       QStringLiteral("請款年月"),
                           QStringLiteral("客戶代號"), QStringLiteral("客戶全銜"),
                           QStringLiteral("統一編號"), QStringLiteral("小計")};

// Works from two copies of the same rows. The engine walks the bound source made from 列, which
// drives the groups and field values, while 列_ walks the print array in step with it so that
// Detail_Format can look one row ahead. Both copies must hold the same rows in the same order, or
// the end of a statement is detected on the wrong line.
class rpt請款明細表測試 : public 報表版面 {
  public:
    // The statement dialog's choices the layout reads.
    bool chk統編 = false;
    // These act as switches only when they equal "1"; an empty string or other text counts as off.
    QString 列印前期未收, 列印本期已收, 不印系統設定;
    QString 備註預設值;
    // The key is the two trimmed texts joined without a separator, for example "C0111401" for
    // customer C01 and month 11401.
    QHash<QString, QString> 發票明細;  // 客戶代號 + 請款年月 -> the invoice list
    列印陣列 列;                       // the rows the layout binds itself to

    rpt請款明細表測試() {
        // The customer group is created first and so encloses the month group; one customer with
        // two months gives two statements.
        GroupHeader1 = 新增群組(QStringLiteral("客戶代號"));
        GroupHeader2 = 新增群組(QStringLiteral("請款年月"));
        GroupHeader2->高度 = 2985;
        GroupHeader2->重複 = 重複方式::每頁;
        // The hidden fields carry the group's values into the heading and footer events, which
        // read them as text instead of querying the source.
        txt客戶代號 = 隱藏欄位(QStringLiteral("txt客戶代號"), QStringLiteral("客戶代號"));
        txt客戶全銜 = 隱藏欄位(QStringLiteral("txt客戶全銜"), QStringLiteral("客戶全銜"));
        txt請款年月 = 隱藏欄位(QStringLiteral("txt請款年月"), QStringLiteral("請款年月"));
        txt公司名稱 = GroupHeader2->新增欄位(QStringLiteral("txt公司名稱"), 90, 0, 10710, 450);
        txt請款月 = GroupHeader2->新增欄位(QStringLiteral("txt請款月"), 4500, 500, 2000, 300);
        txt頁次 = GroupHeader2->新增欄位(QStringLiteral("txt頁次"), 9500, 500, 1000, 300);
        txt客戶 = GroupHeader2->新增欄位(QStringLiteral("txt客戶"), 1080, 900, 6000, 300);
        txt客戶地址 = GroupHeader2->新增欄位(QStringLiteral("txt客戶地址"), 1080, 1260, 4950, 300);
        // The tax number pair fills 6030 to 8730, directly right of the address (1080 + 4950 =
        // 6030). When the pair is hidden the address can grow to 7650, since 1080 + 7650 = 8730 is
        // the same right edge.
        lbl統一編號 = GroupHeader2->新增標籤(QStringLiteral("lbl統一編號"),
                                             QStringLiteral("統一編號:"), 6030, 1260, 1000, 300);
        txt統一編號 = GroupHeader2->新增欄位(QStringLiteral("txt統一編號"), 7030, 1260, 1700, 300,
                                             QStringLiteral("統一編號"));

        Detail->高度 = 270;
        Detail->新增欄位(QStringLiteral("txt銷貨單號"), 90, 0, 1500, 270,
                         QStringLiteral("銷貨單號"));
        auto* 小計 =
            Detail->新增欄位(QStringLiteral("txt小計"), 8000, 0, 1500, 270, QStringLiteral("小計"));
        小計->輸出格式 = QStringLiteral("#,##0");

        GroupFooter2 = 群組尾(2);
        GroupFooter2->高度 = 1440;
        txt合計 = GroupFooter2->新增欄位(QStringLiteral("txt合計"), 8000, 0, 1500, 270);
        txt合計->輸出格式 = QStringLiteral("#,##0");
        lbl前期未收 = GroupFooter2->新增標籤(QStringLiteral("lbl前期未收"),
                                             QStringLiteral("前期未收:"), 3600, 450, 1080, 270);
        txt前期未收 = GroupFooter2->新增欄位(QStringLiteral("txt前期未收"), 4680, 450, 1200, 270);
        lbl本期已收 = GroupFooter2->新增標籤(QStringLiteral("lbl本期已收"),
                                             QStringLiteral("本期已收:"), 6000, 450, 1080, 270);
        txt本期已收 = GroupFooter2->新增欄位(QStringLiteral("txt本期已收"), 7080, 450, 1200, 270);
        lbl本期總計 = GroupFooter2->新增標籤(QStringLiteral("lbl本期總計"),
                                             QStringLiteral("本期總計:"), 8400, 450, 1080, 270);
        txt本期總計 = GroupFooter2->新增欄位(QStringLiteral("txt本期總計"), 9480, 450, 1300, 270);
        // The balance controls start hidden and only the branch of GroupFooter2_Format for both
        // balance switches shows them. Until then their first positions coincide with the footer's
        // tax number line at 3600, 450.
        for (報表控制項* c : QList<報表控制項*>{lbl前期未收, txt前期未收, lbl本期已收, txt本期已收,
                                                lbl本期總計, txt本期總計})
            c->可見 = false;
        lbl收款方式 = GroupFooter2->新增標籤(QStringLiteral("lbl收款方式"),
                                             QStringLiteral("收款方式:"), 90, 450, 1080, 270);
        lbl統編 = GroupFooter2->新增標籤(QStringLiteral("lbl統編"), QStringLiteral("統一編號:"),
                                         3600, 450, 1080, 270);
        txt統編 = GroupFooter2->新增欄位(QStringLiteral("txt統編"), 4680, 450, 1500, 270,
                                         QStringLiteral("統一編號"));
        // Default stacking of the footer: invoice list at 900, remark at 1170, and 1170 + 270
        // gives the footer height of 1440.
        txt發票明細 = GroupFooter2->新增欄位(QStringLiteral("txt發票明細"), 90, 900, 8000, 270);
        txt請款備註 = GroupFooter2->新增欄位(QStringLiteral("txt請款備註"), 90, 1170, 8000, 270);
        // It starts at 8100, just right of the two texts that end at 8090, and ends at 10800.
        // Those texts may therefore widen to 10710 (90 + 10710 = 10800) only once this label is
        // hidden.
        lbl系統設定 = GroupFooter2->新增標籤(QStringLiteral("lbl系統設定"),
                                             QStringLiteral("系統設定"), 8100, 900, 2700, 270);

        // A marker after the last statement shows where the last footer ended.
        ReportFooter->高度 = 270;
        ReportFooter->新增標籤(QStringLiteral("lbl結束"), QStringLiteral("完"), 90, 0, 1000, 270);
    }

    void 取得欲列印陣列資料(const 列印陣列& 陣列) override {
        報表版面::取得欲列印陣列資料(陣列);
        // 列上限() is the index of the last row, not a row count, which is why Detail_Format compares
        // with == 最後列_ and accepts <=.
        最後列_ = 陣列.列上限();
    }

    報表區段 *GroupHeader1, *GroupHeader2, *GroupFooter2;
    報表欄位 *txt客戶代號, *txt客戶全銜, *txt請款年月, *txt公司名稱, *txt請款月, *txt頁次, *txt客戶,
        *txt客戶地址, *txt統一編號, *txt合計, *txt前期未收, *txt本期已收, *txt本期總計, *txt統編,
        *txt發票明細, *txt請款備註;
    報表標籤 *lbl統一編號, *lbl前期未收, *lbl本期已收, *lbl本期總計, *lbl收款方式, *lbl統編,
        *lbl系統設定;
    // Counts heading format events, repeats on continuation pages included, so a test can check
    // that each page formats its heading once.
    int 表頭次數 = 0;

  protected:
    void ActiveReport_Initialize() override {
        設定資料來源(std::make_unique<陣列資料來源>(列));
        移至第一筆();
        // The remembered keys are primed from the first row, so the first heading sees no change
        // and simply raises 頁數_ from 0 to 1. The move to the first row has to come before these
        // reads.
        上次客戶_ = 欄位文字(QStringLiteral("客戶代號"));
        上次年月_ = 欄位文字(QStringLiteral("請款年月"));
        頁數_ = 0;
        結束_ = false;
    }
    void ActiveReport_ReportStart() override {
        頁面().方向 = 紙張方向::直式;
        // Values other than "A4" select the half sheet. The first margin argument is the top and
        // the third the left one, both 400 on either paper.
        if (交接區().g視窗模式 == QStringLiteral("A4")) {
            頁面().設定邊界(400, 1000, 400, 200);
        } else {
            頁面().設定自訂紙張(半張紙寬, 半張紙高);
            頁面().設定邊界(400, 500, 400, 200);
        }
        列_ = 0;
    }

    void GroupHeader2_Format() override {
        ++表頭次數;
        const QString 年月 = txt請款年月->文字().trimmed();
        // The first three characters are the year and the next two the month; toInt drops leading
        // zeros, so "09407" becomes 94 and 7, and "10012" becomes 100 and 12.
        txt請款月->設定文字(
            QStringLiteral("%1年%2月").arg(年月.left(3).toInt()).arg(年月.mid(3, 2).toInt()));
        txt公司名稱->設定文字(g().g公司名稱);
        txt客戶->設定文字(txt客戶代號->文字() + QStringLiteral("　") + txt客戶全銜->文字());
        // The tax number moves to the footer only if neither balance switch is on, because the
        // balance line needs the same height there. GroupFooter2_Format tests the same condition,
        // and the two must agree or the number would print twice or not at all.
        const bool 統編下移 =
            列印本期已收 != QStringLiteral("1") && 列印前期未收 != QStringLiteral("1") && chk統編;
        lbl統一編號->可見 = txt統一編號->可見 = !統編下移;
        txt客戶地址->寬 = 統編下移 ? 7650 : 4950;
        const QString 客戶 = txt客戶代號->文字().trimmed();
        bool 新表 = false;
        // The comma makes both assignments part of the if. The two checks are separate rather than
        // else-if so that a change of customer and month together refreshes both keys; a stale
        // month would restart the count again on the next continuation page.
        if (客戶 != 上次客戶_) 上次客戶_ = 客戶, 新表 = true;
        if (年月 != 上次年月_) 上次年月_ = 年月, 新表 = true;
        if (新表) 頁數_ = 0;
        // A repeated heading finds both keys unchanged and goes from 1 to 2, while a new statement
        // was just set to 0 and prints 1.
        ++頁數_;
        txt頁次->設定文字(QString::number(頁數_));
    }

    void Detail_Format() override {
        // The test for the last row comes first in the condition, so row 列_ + 1 is read only while
        // it exists. With 20 lines of 09407 and 2 of 10012, row 19 is a last line because row 20
        // has another month, and row 21 because it ends the array.
        if (列_ <= 最後列_) {
            // The last line of a statement: the next row is another customer or month.
            const bool 最後 = 列_ == 最後列_ ||
                              列印資料.文字(3, 列_ + 1) != 列印資料.文字(3, 列_) ||
                              列印資料.文字(4, 列_ + 1) != 列印資料.文字(4, 列_);
            // Stays true once set; only ActiveReport_Initialize clears it. The footer turns it
            // into a page break request.
            if (最後) 結束_ = true;
        }
        // The sum runs on across page breaks, since only the footer clears it; a statement of 20
        // lines on two pages still totals 21,000.
        金額和_ += 欄位值(QStringLiteral("小計")).toDouble();
        ++列_;
    }

    void GroupFooter2_Format() override {
        txt合計->設定值(金額和_);
        lbl系統設定->設定標題(QStringLiteral("系統設定"));
        txt請款備註->設定文字(備註預設值);
        // The text is set further down only if there is an invoice list, so it is emptied first to
        // keep the previous statement's list from showing.
        txt發票明細->設定文字({});
        // A missing key yields an empty string, which is treated as no invoices.
        const QString 發票 =
            發票明細.value(txt客戶代號->文字().trimmed() + txt請款年月->文字().trimmed());
        if (!發票.isEmpty()) txt發票明細->設定文字(QStringLiteral("發票明細:  ") + 發票);
        const bool 有發票 = !txt發票明細->文字().trimmed().isEmpty();
        const bool 有備註 = !txt請款備註->文字().trimmed().isEmpty();
        // A remark without invoices takes the invoice line's place at 900, and the footer shrinks
        // to 900 + 270 = 1170. The other branch restores the defaults, because the controls may
        // still hold the previous statement's placement.
        if (!有發票 && 有備註) {
            txt請款備註->上 = 900;
            GroupFooter2->高度 = 1170;
        } else {
            txt請款備註->上 = 1170;
            GroupFooter2->高度 = 1440;
        }
        lbl統編->可見 = txt統編->可見 = false;
        const bool P = 列印前期未收 == QStringLiteral("1"), R = 列印本期已收 == QStringLiteral("1");
        // Needs both switches. With just one of them on, neither this branch nor the tax number
        // branch runs, and the footer shows neither line. The placements below overrule those set
        // above, so this block has to come after them.
        if (P && R) {
            lbl前期未收->可見 = txt前期未收->可見 = true;
            // The first pair moves to the left edge, where lbl收款方式 stood; that label drops to 900
            // and pushes the invoice list and remark one line down.
            lbl前期未收->左 = 90;
            txt前期未收->左 = 1170;
            lbl本期已收->可見 = txt本期已收->可見 = lbl本期總計->可見 = txt本期總計->可見 = true;
            txt前期未收->設定值(1000);
            txt本期已收->設定值(300);
            // Reads back txt合計, so the total must already be set. Two lines of 100 and 200 give
            // 300 + 1000 - 300 = 1000.
            txt本期總計->設定值(txt合計->數值() + 1000 - 300);
            lbl收款方式->上 = 900;
            if (有發票 && 有備註) {
                txt發票明細->上 = 1170;
                txt請款備註->上 = 1440;
                GroupFooter2->高度 = 1710;
            } else if (有發票) {
                txt發票明細->上 = 1170;
                GroupFooter2->高度 = 1440;
            } else if (有備註) {
                txt請款備註->上 = 1170;
                GroupFooter2->高度 = 1440;
            } else {
                // The payment label at 900 is the last line here, so the height is 900 + 270. The
                // remark keeps its top of 1170, exactly at the new edge, and is not drawn.
                GroupFooter2->高度 = 1170;
            }
        } else if (!P && !R && chk統編) {
            lbl統編->可見 = txt統編->可見 = true;
        }
        if (不印系統設定 == QStringLiteral("1")) {
            lbl系統設定->可見 = false;
            txt發票明細->寬 = txt請款備註->寬 = 10710;
        }
        // The break is requested on the heading, from the footer. The first heading is placed
        // before any footer has run and so does not break, and after the last footer no heading
        // follows that could open an empty page.
        GroupHeader2->換頁 = 結束_ ? 換頁方式::之前 : 換頁方式::無;
        // Cleared only after the total was printed and used for the balance, so the next statement
        // starts from zero.
        金額和_ = 0;
    }

  private:
    // The field is 270 high at 2700 and so ends at 2970, inside the 2985 high heading; it is never
    // drawn.
    報表欄位* 隱藏欄位(const QString& 名稱, const QString& 欄) {
        auto* f = GroupHeader2->新增欄位(名稱, 0, 2700, 1000, 270, 欄);
        f->可見 = false;
        return f;
    }
    int 最後列_ = 0, 列_ = 0, 頁數_ = 0;
    QString 上次客戶_, 上次年月_;
    bool 結束_ = false;
    double 金額和_ = 0;
};

// Line i of a statement costs 100 * i, so n lines add up to 50 * n * (n + 1): 20 lines make 21,000
// and 2 lines make 300. The entries of 表 must already be in group order, since nothing here sorts
// them.
列印陣列 請款資料(const QVector<std::tuple<QString, QString, int>>& 表) {
    QVector<QVector<QVariant>> 列;
    for (const auto& [客戶, 年月, 行數] : 表)
        for (int i = 1; i <= 行數; ++i)
            列.push_back({QStringLiteral("S%1%2").arg(年月).arg(i, 3, 10, QLatin1Char('0')),
                          年月 + QStringLiteral("05"), i, 年月, 客戶, QStringLiteral("客戶") + 客戶,
                          QStringLiteral("12345678"), 100 * i});
    return 列印陣列::由列建立(列, 請款欄名);
}

class 請款明細表 : public ::testing::Test {
  protected:
    void SetUp() override {
        g().g公司名稱 = QStringLiteral("測試有限公司");
        交接區().g視窗模式 = QStringLiteral("A4");
    }
    // Hands the same rows to the layout's own source and to its print array.
    static void 餵入(rpt請款明細表測試& 報表, const 列印陣列& 資料) {
        // ActiveReport_Initialize builds its source from 列 and reads the first row, so the rows
        // are assigned before anything is loaded or run.
        報表.列 = 資料;
        報表.載入();
        報表.取得欲列印陣列資料(資料);
    }
    static QPoint 位置(const 報表頁& 頁, const QString& 名稱, int 第 = 0) {
        const auto 項 = 頁.尋找(名稱);
        // An item that is not on the page gives (-1, -1), so a comparison fails with a readable
        // value instead of indexing past the list.
        return 項.size() > 第 ? 項[第]->區域.topLeft() : QPoint(-1, -1);
    }
};

TEST_F(請款明細表, 長帳單在每頁重印表頭並各自計頁) {
    交接區().g視窗模式 = QStringLiteral("中一刀");
    rpt請款明細表測試 報表;
    餵入(報表, 請款資料({{QStringLiteral("C01"), QStringLiteral("09407"), 20},
                         {QStringLiteral("C01"), QStringLiteral("10012"), 2}}));
    報表文件& 文件 = 報表.執行();
    // The first statement needs two half sheets (14 + 6 lines) and the second, short as it is,
    // starts a third.
    ASSERT_EQ(文件.頁數(), 3);
    EXPECT_EQ(文件.頁(0).設定.頁面大小(), QSize(半張紙寬, 半張紙高));
    // 14 lines under the heading fill the first half sheet.
    EXPECT_EQ(文件.頁(0).尋找(QStringLiteral("txt銷貨單號")).size(), 14);
    EXPECT_EQ(文件.頁(1).尋找(QStringLiteral("txt銷貨單號")).size(), 6);
    const QStringList 頁次{文件.頁(0).文字(QStringLiteral("txt頁次")),
                           文件.頁(1).文字(QStringLiteral("txt頁次")),
                           文件.頁(2).文字(QStringLiteral("txt頁次"))};
    // The third page restarts at 1 although the customer is still C01; the change of month alone
    // begins a new statement.
    EXPECT_EQ(頁次, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("1")}));
    EXPECT_EQ(文件.頁(1).文字(QStringLiteral("txt請款月")), QStringLiteral("94年7月"));
    EXPECT_EQ(文件.頁(2).文字(QStringLiteral("txt請款月")), QStringLiteral("100年12月"));
    // The footer follows the sixth line on page 2, and its sum includes the 14 lines of page 1.
    EXPECT_EQ(文件.頁(1).文字(QStringLiteral("txt合計")), QStringLiteral("21,000"));
    EXPECT_EQ(文件.頁(2).文字(QStringLiteral("txt合計")), QStringLiteral("300"));
    EXPECT_EQ(文件.頁(0).文字(QStringLiteral("txt客戶")), QStringLiteral("C01　客戶C01"));
    // The repeated heading sits at the top margin of its page.
    EXPECT_EQ(位置(文件.頁(1), QStringLiteral("txt公司名稱")), QPoint(400 + 90, 400));
    EXPECT_EQ(報表.表頭次數, 3);
}

TEST_F(請款明細表, 後一張帳單由頁尾要求換頁) {
    rpt請款明細表測試 報表;
    // All three statements share one month, so here only the change of customer can trigger the
    // break and the restart of the count.
    餵入(報表, 請款資料({{QStringLiteral("C01"), QStringLiteral("11401"), 3},
                         {QStringLiteral("C02"), QStringLiteral("11401"), 2},
                         {QStringLiteral("C03"), QStringLiteral("11401"), 1}}));
    報表文件& 文件 = 報表.執行();
    // Three short statements would share an A4 page; each starts a page of its own.
    ASSERT_EQ(文件.頁數(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(文件.頁(i).文字(QStringLiteral("txt頁次")), QStringLiteral("1"));
        EXPECT_EQ(位置(文件.頁(i), QStringLiteral("txt公司名稱")).y(), 400);
    }
    EXPECT_EQ(文件.頁(1).文字(QStringLiteral("txt客戶")), QStringLiteral("C02　客戶C02"));
}

// Footer placements: where the remark, the invoice list and the balance lines go
// and how high the footer is (read from the report footer placed right under it).
TEST_F(請款明細表, 頁尾依內容移動控制項並改變高度) {
    struct 情況 {
        const char* 名稱;
        QString P, R, 備註, 發票;
        // Expected tops and height measured from the footer's own top edge, not from the page.
        int 備註上, 發票上, 頁尾高;
    };
    const QVector<情況> 表{
        {"只有備註上移", {}, {}, QStringLiteral("謝謝惠顧"), {}, 900, 900, 1170},
        {"備註與發票",
         {},
         {},
         QStringLiteral("謝謝惠顧"),
         QStringLiteral("AB123"),
         1170,
         900,
         1440},
        {"餘額列與兩者", QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("謝謝惠顧"),
         QStringLiteral("AB123"), 1440, 1170, 1710},
        {"餘額列只有發票",
         QStringLiteral("1"),
         QStringLiteral("1"),
         {},
         QStringLiteral("AB123"),
         1170,
         1170,
         1440},
        {"餘額列皆無", QStringLiteral("1"), QStringLiteral("1"), {}, {}, 1170, 900, 1170},
    };
    for (const 情況& c : 表) {
        SCOPED_TRACE(c.名稱);
        rpt請款明細表測試 報表;
        報表.列印前期未收 = c.P;
        報表.列印本期已收 = c.R;
        報表.備註預設值 = c.備註;
        // No entry is inserted for an empty list, so the lookup by customer and month misses, as
        // it does for a customer without invoices.
        if (!c.發票.isEmpty()) 報表.發票明細.insert(QStringLiteral("C0111401"), c.發票);
        餵入(報表, 請款資料({{QStringLiteral("C01"), QStringLiteral("11401"), 2}}));
        const 報表頁 頁 = 報表.執行().頁(0);
        // Top margin, heading and two detail lines: 400 + 2985 + 540 = 3925.
        const int 頁尾y = 400 + 2985 + 2 * 270;
        EXPECT_EQ(位置(頁, QStringLiteral("txt合計")).y(), 頁尾y);
        EXPECT_EQ(位置(頁, QStringLiteral("lbl結束")).y(), 頁尾y + c.頁尾高);
        EXPECT_EQ(位置(頁, QStringLiteral("txt發票明細")).y(), 頁尾y + c.發票上);
        // The comparison is strict: in the last case the remark's top of 1170 equals the footer
        // height of 1170, and it must be absent.
        if (c.備註上 < c.頁尾高) {
            EXPECT_EQ(位置(頁, QStringLiteral("txt請款備註")).y(), 頁尾y + c.備註上);
        } else {
            // Moved below the footer's new height: cut off.
            EXPECT_FALSE(頁.含有(QStringLiteral("txt請款備註")));
        }
        // The cases set P and R alike, so P alone tells whether the balance line is expected.
        const bool 餘額 = c.P == QStringLiteral("1");
        EXPECT_EQ(頁.含有(QStringLiteral("lbl前期未收")), 餘額);
        if (餘額) {
            EXPECT_EQ(位置(頁, QStringLiteral("lbl前期未收")), QPoint(400 + 90, 頁尾y + 450));
            EXPECT_EQ(位置(頁, QStringLiteral("txt前期未收")), QPoint(400 + 1170, 頁尾y + 450));
            EXPECT_EQ(位置(頁, QStringLiteral("lbl收款方式")).y(), 頁尾y + 900);
            // No thousands separator, because txt本期總計 has no output format, unlike txt合計.
            EXPECT_EQ(頁.文字(QStringLiteral("txt本期總計")), QStringLiteral("1000"));
        } else {
            EXPECT_EQ(位置(頁, QStringLiteral("lbl收款方式")).y(), 頁尾y + 450);
        }
    }
}

TEST_F(請款明細表, 統編下移時表頭隱藏統編並加寬地址) {
    rpt請款明細表測試 報表;
    // The balance switches stay empty, which together with this choice meets the condition for
    // moving the number to the footer.
    報表.chk統編 = true;
    報表.不印系統設定 = QStringLiteral("1");
    餵入(報表, 請款資料({{QStringLiteral("C01"), QStringLiteral("11401"), 1}}));
    const 報表頁 頁 = 報表.執行().頁(0);
    EXPECT_FALSE(頁.含有(QStringLiteral("lbl統一編號")));
    EXPECT_FALSE(頁.含有(QStringLiteral("txt統一編號")));
    EXPECT_EQ(頁.尋找(QStringLiteral("txt客戶地址"))[0]->區域.width(), 7650);
    EXPECT_EQ(頁.文字(QStringLiteral("txt統編")), QStringLiteral("12345678"));
    EXPECT_FALSE(頁.含有(QStringLiteral("lbl系統設定")));
    EXPECT_EQ(頁.尋找(QStringLiteral("txt發票明細"))[0]->區域.width(), 10710);

    // The counterpart with every choice at its default: the number stays in the heading, the
    // address keeps its narrow width and the footer shows no tax number.
    rpt請款明細表測試 不下移;
    餵入(不下移, 請款資料({{QStringLiteral("C01"), QStringLiteral("11401"), 1}}));
    const 報表頁 頁2 = 不下移.執行().頁(0);
    EXPECT_EQ(頁2.文字(QStringLiteral("txt統一編號")), QStringLiteral("12345678"));
    EXPECT_EQ(頁2.尋找(QStringLiteral("txt客戶地址"))[0]->區域.width(), 4950);
    EXPECT_FALSE(頁2.含有(QStringLiteral("txt統編")));
    EXPECT_TRUE(頁2.含有(QStringLiteral("lbl系統設定")));
}

// The statement's PDF is found and copied as the pages drew it.
TEST_F(請款明細表, PDF的文字可搜尋與複製) {
    需要PDFTOTEXT();
    rpt請款明細表測試 報表;
    餵入(報表, 請款資料({{QStringLiteral("C01"), QStringLiteral("09407"), 20},
                         {QStringLiteral("C02"), QStringLiteral("10012"), 2}}));
    const QString 讀到 = 檢查報表PDF文字(報表);
    EXPECT_TRUE(讀到.contains(QStringLiteral("測試有限公司"))) << 讀到.toStdString();
}

}  // namespace
