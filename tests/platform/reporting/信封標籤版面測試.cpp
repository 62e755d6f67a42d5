// Envelopes and labels on the engine: a vertical-writing envelope on the Chou #3
// envelope in landscape, one envelope per addressee and page, its page break
// asked for in the group header's before-print event; address labels two
// across on A4 and four to a dot-matrix sheet. Both read the mailing list from
// the database in the order the session chooses.
#include <gtest/gtest.h>

#include "PDF文字檢查.h"
#include "core/工作階段.h"
#include "platform/database/資料庫.h"
#include "platform/reporting/報表查詢來源.h"
#include "platform/reporting/報表版面.h"
#include "support/暫存資料庫.h"

namespace {

// Reads a margin setting through float precision. Blanks around the number are ignored, and text
// that is not a number gives 0. The callers then cast to int, which drops the fraction: "250.5"
// becomes a margin of 250.
double 單精度(const QString& 文字) { return static_cast<float>(文字.trimmed().toDouble()); }

// Choice 1 keeps the list's own order. Any other value sorts by address, with the customer code
// next so that rows of one customer at one address stay adjacent, and 序 last to settle ties.
QString 郵件查詢() {
    return g().g報表選擇 == 1
               ? QStringLiteral("SELECT * FROM 大宗郵件 ORDER BY 序")
               : QStringLiteral("SELECT * FROM 大宗郵件 ORDER BY 通訊地址, 客戶代號, 序");
}

// Everything printed sits in the header of the group on 客戶代號, so neighbouring rows with the same
// code share one envelope. Grouping only joins adjacent rows, so the query's order decides how
// many envelopes come out.
class rpt信封_直式測試 : public 報表版面 {
  public:
    rpt信封_直式測試() {
        列印寬度 = 11475;
        GroupHeader1 = 新增群組(QStringLiteral("客戶代號"));
        GroupHeader1->高度 = 4485;
        // The "@" prefix is what turns a field into vertical writing; the tests expect 直書 to be
        // set with it and clear without it.
        const QString 直書字型 = QStringLiteral("@新細明體");
        txt通訊地址 = GroupHeader1->新增欄位(QStringLiteral("txt通訊地址"), 2340, 630, 8820, 810,
                                             QStringLiteral("通訊地址"));
        txt通訊地址->字型 = {直書字型, 18};
        txt客戶全銜 = GroupHeader1->新增欄位(QStringLiteral("txt客戶全銜"), 2790, 2250, 8370, 540,
                                             QStringLiteral("客戶全銜"));
        txt客戶全銜->字型 = {直書字型, 22};
        txt聯絡人 = GroupHeader1->新增欄位(QStringLiteral("txt聯絡人"), 4950, 2970, 6210, 540,
                                           QStringLiteral("聯絡人"));
        txt聯絡人->字型 = {直書字型, 18};
    }
    報表區段* GroupHeader1;
    報表欄位 *txt通訊地址, *txt客戶全銜, *txt聯絡人;

  protected:
    // The session's connection string and sort choice are read here, not in the constructor, so
    // both must be set before the report runs.
    void ActiveReport_Initialize() override {
        設定資料來源(std::make_unique<查詢資料來源>(g().g連線字串, 郵件查詢()));
    }
    void ActiveReport_ReportStart() override {
        頁面().方向 = 紙張方向::橫式;
        頁面().紙張 = 紙張代碼::信封長3號;
        // The first argument is the top margin and the third the left one, as the drawn positions
        // in the tests show. Only these two come from the session.
        頁面().設定邊界(static_cast<int>(單精度(g().g上邊界)), 500,
                        static_cast<int>(單精度(g().g左邊界)), 200);
    }
    void GroupHeader1_Format() override {
        const QString 聯絡人 = 欄位文字(QStringLiteral("聯絡人"));
        // The suffix is added only when a name is left. A contact of blanks gets none here, unlike
        // on the labels, because the text from 欄位文字 arrives trimmed.
        if (!聯絡人.isEmpty()) txt聯絡人->設定文字(聯絡人 + QStringLiteral("  先生／小姐　啟"));
    }
    void GroupHeader1_BeforePrint() override {
        // Set afresh for each header, since the value stays on the section. Breaking after the
        // last envelope as well would add an empty page.
        GroupHeader1->換頁 = 資料結束() ? 換頁方式::無 : 換頁方式::之後;
    }
};

enum class 標籤紙 { 點陣單張, 點陣四張, A4 };

class rpt標籤測試 : public 報表版面 {
  public:
    // The sheet kind fixes all measures, while 直印 picks the font and, on the four-label sheet, a
    // width larger by 15. The kind is also kept in 紙_, because the event handlers need it after
    // construction.
    rpt標籤測試(標籤紙 紙, bool 直印) : 紙_(紙) {
        const bool A4 = 紙 == 標籤紙::A4;
        const bool 四張 = 紙 == 標籤紙::點陣四張;
        列印寬度 = A4 ? 11355 : 四張 ? (直印 ? 6450 : 6435) : 6375;
        Detail->高度 = A4 ? 1620 : 四張 ? 2150 : 1425;
        if (A4) Detail->欄數 = 2;
        const int 左 = A4 ? 270 : 四張 ? 255 : 450;
        const int 寬 = A4 ? 5220 : 四張 ? 6135 : 5850;
        // Tops of address, company and contact. The address box is 540 high, so with a top of 90
        // it ends at 630, exactly where the company box begins; the four-label sheet has the same
        // fit at 360 and 900.
        const int 上[3] = {四張 ? 360 : 90, 四張 ? 900 : 630, 四張 ? 1305 : 990};
        const 報表字型 字型{直印 ? QStringLiteral("@新細明體") : QStringLiteral("新細明體"), 12};
        txt通訊地址 = Detail->新增欄位(QStringLiteral("txt通訊地址"), 左, 上[0], 寬, 540,
                                       QStringLiteral("通訊地址"));
        txt客戶全銜 = Detail->新增欄位(QStringLiteral("txt客戶全銜"), 左, 上[1], 寬, 360,
                                       QStringLiteral("客戶全銜"));
        txt聯絡人 = Detail->新增欄位(QStringLiteral("txt聯絡人"), 左, 上[2], 寬, 360,
                                     QStringLiteral("聯絡人"));
        for (報表欄位* f : {txt通訊地址, txt客戶全銜, txt聯絡人}) f->字型 = 字型;
    }
    報表欄位 *txt通訊地址, *txt客戶全銜, *txt聯絡人;
    int 列印進度次數 = 0;

  protected:
    void ActiveReport_Initialize() override {
        設定資料來源(std::make_unique<查詢資料來源>(g().g連線字串, 郵件查詢()));
    }
    void ActiveReport_ReportStart() override {
        頁面().方向 = 紙張方向::直式;
        if (紙_ == 標籤紙::A4) {
            頁面().紙張 = 紙張代碼::A4;
            // A4 uses fixed margins and returns early, so the session's margins affect only the
            // dot-matrix sheets.
            頁面().設定邊界(400, 0, 300, 200);
            return;
        }
        設定點陣紙張();
        頁面().設定邊界(static_cast<int>(單精度(g().g上邊界)), 0,
                        static_cast<int>(單精度(g().g左邊界)), 0);
        // Replaces the 2150 set in the constructor. With a top margin of 100, four labels of 2140
        // end at 8660, the exact sheet height; at 2150 they would need 8700 and the fourth would
        // move to the next sheet.
        if (紙_ == 標籤紙::點陣四張) Detail->高度 = 2140;
    }
    void ActiveReport_PrintProgress() override {
        ++列印進度次數;
        // Applies the same custom size again, so a dot-matrix report keeps its sheet while
        // printing; A4 is left alone.
        if (紙_ != 標籤紙::A4) 設定點陣紙張();
    }
    void Detail_Format() override {
        // Not trimmed: a contact of blanks also gets the suffix.
        const QVariant v = 欄位值(QStringLiteral("聯絡人"));
        // A null contact becomes an empty string and so, like an empty one, gets no suffix.
        const QString 聯絡人 = v.isNull() ? QString() : v.toString();
        if (!聯絡人.isEmpty()) txt聯絡人->設定文字(聯絡人 + QStringLiteral("　收"));
    }

  private:
    // Width, height and paper code. The height holds four labels or one, and the code 100 is what
    // the page settings report afterwards.
    void 設定點陣紙張() { 頁面().設定自訂紙張(7800, 紙_ == 標籤紙::點陣四張 ? 8660 : 2150, 100); }
    標籤紙 紙_;
};

// The reports take their input from the session object g(), which outlives a test. SetUp therefore
// sets every value the reports read, so a test may change the sort or margins without affecting
// the next one here.
class 信封標籤 : public ::testing::Test {
  protected:
    void SetUp() override {
        資料庫連線 cn(資料庫檔.連線字串());
        cn.執行(
            QStringLiteral("CREATE TABLE 大宗郵件 (序 INTEGER, 客戶代號 TEXT, 客戶全銜 TEXT, "
                           "聯絡人 TEXT, 通訊地址 TEXT)"));
        g().g連線字串 = 資料庫檔.連線字串();
        g().g報表選擇 = 1;
        g().g上邊界 = QStringLiteral("400");
        g().g左邊界 = QStringLiteral("300");
    }
    void TearDown() override { g().g連線字串.clear(); }
    // The company name is made from the code, so C02 prints as "C02股份有限公司".
    void 加入(int 序, const QString& 代號, const QString& 聯絡人, const QString& 地址) {
        資料庫連線 cn(資料庫檔.連線字串());
        cn.執行(QStringLiteral("INSERT INTO 大宗郵件 VALUES (?, ?, ?, ?, ?)"),
                {序, 代號, 代號 + QStringLiteral("股份有限公司"), 聯絡人, 地址});
    }
    // Number and address both follow the counter: row 2 is C002 at "100 台北市2號", which lets a test
    // tell from the text which row a label came from.
    void 加入多筆(int 筆數) {
        for (int i = 1; i <= 筆數; ++i)
            加入(i, QStringLiteral("C%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("王小明"),
                 QStringLiteral("100 台北市%1號").arg(i));
    }
    static QStringList 文字們(const 報表頁& 頁, const QString& 名稱) {
        QStringList 結果;
        for (const 繪製項* 項 : 頁.尋找(名稱)) 結果 << 項->內容;
        return 結果;
    }
    暫存資料庫 資料庫檔{false};
};

TEST_F(信封標籤, 直式信封一封一頁以直書字型印在長三號信封) {
    加入(1, QStringLiteral("C01"), QStringLiteral(" 陳大文 "),
         QStringLiteral("100 台北市中正路1號"));
    加入(2, QStringLiteral("C02"), QStringLiteral("   "), QStringLiteral("300 新竹市光復路2號"));
    加入(3, QStringLiteral("C02"), QStringLiteral("林"), QStringLiteral("300 新竹市光復路2號"));
    加入(4, QStringLiteral("C03"), QString(), QStringLiteral("200 基隆市3號"));
    // A fractional margin, to show that it is cut to 250 and not rounded up: the company field is
    // expected at 250 + 2250.
    g().g上邊界 = QStringLiteral("250.5");
    rpt信封_直式測試 報表;
    報表文件& 文件 = 報表.執行();
    // Two rows of one code make one envelope; no blank page after the last.
    ASSERT_EQ(文件.頁數(), 3);
    const 報表頁 頁 = 文件.頁(0);
    EXPECT_EQ(頁.設定.紙張, 紙張代碼::信封長3號);
    EXPECT_EQ(頁.設定.頁面大小(), QSize(公釐轉緹(235), 公釐轉緹(120)));
    EXPECT_EQ(頁.尋找(QStringLiteral("txt客戶全銜"))[0]->區域,
              QRect(300 + 2790, 250 + 2250, 8370, 540));
    for (const QString& 名稱 : {QStringLiteral("txt通訊地址"), QStringLiteral("txt客戶全銜"),
                                QStringLiteral("txt聯絡人")}) {
        const 繪製項* 項 = 頁.尋找(名稱)[0];
        EXPECT_TRUE(項->直書) << 名稱.toStdString();
        EXPECT_EQ(項->字型.名稱, QStringLiteral("@新細明體"));
    }
    EXPECT_EQ(頁.尋找(QStringLiteral("txt客戶全銜"))[0]->字型.大小, 22);
    EXPECT_EQ(頁.文字(QStringLiteral("txt聯絡人")), QStringLiteral("陳大文  先生／小姐　啟"));
    // Blanks only, and nothing: no suffix.
    EXPECT_EQ(文件.頁(1).文字(QStringLiteral("txt聯絡人")).trimmed(), QString());
    EXPECT_EQ(文件.頁(1).文字(QStringLiteral("txt客戶全銜")), QStringLiteral("C02股份有限公司"));
    EXPECT_EQ(文件.頁(2).文字(QStringLiteral("txt聯絡人")), QString());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(文件.頁(i).尋找(QStringLiteral("txt通訊地址")).size(), 1);
}

TEST_F(信封標籤, 信封依地址排序) {
    // Entered so that row order (300, 100, 200) differs from address order; sorting by 序 would
    // fail the checks below.
    加入(1, QStringLiteral("C01"), {}, QStringLiteral("300 新竹"));
    加入(2, QStringLiteral("C02"), {}, QStringLiteral("100 台北"));
    加入(3, QStringLiteral("C03"), {}, QStringLiteral("200 基隆"));
    g().g報表選擇 = 2;
    rpt信封_直式測試 報表;
    報表文件& 文件 = 報表.執行();
    ASSERT_EQ(文件.頁數(), 3);
    EXPECT_EQ(文件.頁(0).文字(QStringLiteral("txt通訊地址")), QStringLiteral("100 台北"));
    EXPECT_EQ(文件.頁(2).文字(QStringLiteral("txt通訊地址")), QStringLiteral("300 新竹"));
}

TEST_F(信封標籤, A4標籤兩張並排先橫後直第二十一張換頁) {
    加入多筆(21);
    rpt標籤測試 報表(標籤紙::A4, true);
    報表文件& 文件 = 報表.執行();
    ASSERT_EQ(文件.頁數(), 2);
    const auto 地址 = 文件.頁(0).尋找(QStringLiteral("txt通訊地址"));
    ASSERT_EQ(地址.size(), 20);
    // Integer division gives 5677, so the second column's fields start at 300 + 5677 + 270 = 6247.
    const int 欄寬 = 11355 / 2;
    EXPECT_EQ(地址[0]->區域.topLeft(), QPoint(300 + 270, 400 + 90));
    EXPECT_EQ(地址[1]->區域.topLeft(), QPoint(300 + 欄寬 + 270, 400 + 90));
    EXPECT_EQ(地址[2]->區域.topLeft(), QPoint(300 + 270, 400 + 1620 + 90));
    // The twentieth label is in the tenth row, right column. Ten rows end at 400 + 16200 = 16600,
    // within A4's height of about 16838 twips, and an eleventh would not fit.
    EXPECT_EQ(地址[19]->區域.topLeft(), QPoint(300 + 欄寬 + 270, 400 + 9 * 1620 + 90));
    EXPECT_EQ(地址[1]->內容, QStringLiteral("100 台北市2號"));
    EXPECT_TRUE(地址[0]->直書);
    const auto 第2頁 = 文件.頁(1).尋找(QStringLiteral("txt聯絡人"));
    ASSERT_EQ(第2頁.size(), 1);
    EXPECT_EQ(第2頁[0]->區域.topLeft(), QPoint(300 + 270, 400 + 990));
    EXPECT_EQ(第2頁[0]->內容, QStringLiteral("王小明　收"));
    EXPECT_TRUE(第2頁[0]->直書);
    // The horizontal member differs only in its font.
    rpt標籤測試 橫印(標籤紙::A4, false);
    EXPECT_FALSE(橫印.執行().頁(0).尋找(QStringLiteral("txt通訊地址"))[0]->直書);
}

TEST_F(信封標籤, 標籤聯絡人不修剪空白且空白者無後綴) {
    加入(1, QStringLiteral("C01"), QStringLiteral("  "), QStringLiteral("地址1"));
    加入(2, QStringLiteral("C02"), QString(), QStringLiteral("地址2"));
    rpt標籤測試 報表(標籤紙::A4, false);
    EXPECT_EQ(文字們(報表.執行().頁(0), QStringLiteral("txt聯絡人")),
              (QStringList{QStringLiteral("  　收"), QString()}));
}

// The top margin decides how many labels fit. On the 8660 sheet, 100 + 4 × 2140 just fits, while
// 200 leaves room for three. On the single sheet, 725 + 1425 fills the 2150 exactly.
TEST_F(信封標籤, 點陣標籤紙每張四枚或一枚) {
    struct 情況 {
        標籤紙 紙;
        QString 上邊界;
        int 每頁;
        QSize 紙張;
    };
    for (const 情況& c :
         QVector<情況>{{標籤紙::點陣四張, QStringLiteral("100"), 4, {7800, 8660}},
                       {標籤紙::點陣四張, QStringLiteral("200"), 3, {7800, 8660}},
                       {標籤紙::點陣單張, QStringLiteral("725"), 1, {7800, 2150}}}) {
        SCOPED_TRACE(c.上邊界.toStdString());
        // The database lasts for the whole test, so the rows of the previous case must go first.
        資料庫連線(資料庫檔.連線字串()).執行(QStringLiteral("DELETE FROM 大宗郵件"));
        加入多筆(5);
        g().g上邊界 = c.上邊界;
        g().g左邊界 = QStringLiteral("0");
        rpt標籤測試 報表(c.紙, true);
        報表文件& 文件 = 報表.執行();
        // Rounds up: five labels take two sheets at four or three each, and five sheets at one
        // each.
        ASSERT_EQ(文件.頁數(), (5 + c.每頁 - 1) / c.每頁);
        const 報表頁 頁 = 文件.頁(0);
        EXPECT_EQ(頁.設定.紙張, 100);
        EXPECT_EQ(頁.設定.頁面大小(), c.紙張);
        const auto 地址 = 頁.尋找(QStringLiteral("txt通訊地址"));
        ASSERT_EQ(地址.size(), c.每頁);
        if (c.每頁 > 1) {
            EXPECT_EQ(地址[1]->區域.top() - 地址[0]->區域.top(), 2140);
        }
    }
}

// The envelopes' PDF, written top to bottom, is found and copied as drawn.
TEST_F(信封標籤, PDF的文字可搜尋與複製) {
    // Must stand in the test body itself, since the skip works by returning from the function it
    // is written in.
    需要PDFTOTEXT();
    加入(1, QStringLiteral("C01"), QStringLiteral("陳大文"),
         QStringLiteral("104 台北市中山區中山北路1號"));
    rpt信封_直式測試 報表;
    檢查報表PDF文字(報表);
}

}  // namespace
