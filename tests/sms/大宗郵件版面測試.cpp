// The registered-mail list through the report engine's page model: the
// heading on every page, running and registered numbers over a page break,
// the count once, this session's rows only, addresses hidden on request.

#include <gtest/gtest.h>

#include "platform/reporting/報表文件.h"
#include "platform/system/系統.h"
#include "sms/rpt信封_直式.h"
#include "sms/rpt信封_橫式.h"
#include "sms/rpt大宗郵件明細.h"
#include "sms/rpt標籤_橫印A4.h"
#include "sms/rpt標籤_橫印xp.h"
#include "sms/rpt標籤_橫印xp1.h"
#include "sms/rpt標籤_直印A4.h"
#include "sms/rpt標籤_直印xp.h"
#include "sms/rpt標籤_直印xp1.h"
#include "sms/建立大宗郵件版面.h"
#include "support/暫存資料庫.h"
#include "reports/版面測試工具.h"

using namespace 大宗郵件資料;

namespace {

// Each test gets its own fixture object and so its own database. The clock is set through static
// calls, so TearDown has to release it, or the fixed time would outlast the test. With 2026-03-10
// fixed, the printed date is predictable: 2026 - 1911 = 115, hence "115/3/10".
struct 郵件明細夾具 : ::testing::Test {
    暫存資料庫 db;
    void SetUp() override { 系統時鐘::固定(QDateTime(QDate(2026, 3, 10), QTime(9, 0))); }
    void TearDown() override { 系統時鐘::解除固定(); }

    // The session set here has to match the one the tests save their rows under, or the layout
    // would find none of them. 報表選擇 1 prints in row order and 2 by address, as the sorting test
    // shows.
    列印值 值(int 報表選擇, const QString& 起始, bool 不印地址) {
        列印值 v;
        v.連線字串 = db.連線字串();
        v.工作階段 = QStringLiteral("PC1\\amy");
        v.報表選擇 = 報表選擇;
        v.公司名稱 = QStringLiteral("大同貿易有限公司");
        v.公司地址 = QStringLiteral("台北市中山路1號");
        v.公司電話 = QStringLiteral("02-2345");
        v.起始掛號號碼 = 起始;
        v.不印地址 = 不印地址;
        return v;
    }
    // Gathers the texts page by page, so the list follows print order across page breaks. An item
    // printed with empty text still counts, while one left off the page does not; the size checks
    // rely on that difference. The report must have been run first.
    QStringList 全部(報表文件& d, const QString& 名稱) {
        QStringList s;
        for (int p = 0; p < d.頁數(); ++p)
            for (const 繪製項* i : d.頁(p).尋找(名稱)) s << i->內容;
        return s;
    }
};

}  // namespace

TEST_F(郵件明細夾具, 兩頁的表頭頁次號碼與合計) {
    QVector<郵件列> 列們;
    for (int i = 1; i <= 40; ++i)
        列們 << 郵件列{i, QStringLiteral("C%1").arg(i, 2, 10, QLatin1Char('0')),
                      QStringLiteral("客%1").arg(i), {}, {}, {}, QStringLiteral("地址%1").arg(i)};
    儲存大宗郵件(db.連線字串(), QStringLiteral("PC1\\amy"), 列們);
    // A row of another session in the same table: it must neither replace the forty rows nor show
    // up in their list.
    儲存大宗郵件(db.連線字串(), QStringLiteral("PC2\\bob"), {{1, "V1", "別人", {}, {}, {}, "x"}});

    // Starting at 99 makes the number grow from two to three digits at the second row; the
    // fortieth is 99 + 39 = 138.
    rpt大宗郵件明細 r(值(1, QStringLiteral("99"), false));
    r.載入();
    報表文件& d = r.執行();
    // A fatal check, because the lines below index pages 0 and 1 directly.
    ASSERT_EQ(d.頁數(), 2);
    for (int p = 0; p < 2; ++p) {
        EXPECT_EQ(d.文字(p, "txt公司名稱"), "大同貿易有限公司");
        EXPECT_EQ(d.文字(p, "txt頁次"), QString::number(p + 1));
        EXPECT_EQ(d.文字(p, "txt列印日期"), "115/3/10");
        EXPECT_TRUE(d.頁(p).含有("lbl掛號號碼"));
    }
    const QStringList 序號 = 全部(d, "txt序號");
    const QStringList 號碼 = 全部(d, "txt掛號號碼");
    ASSERT_EQ(序號.size(), 40);
    EXPECT_EQ(序號.first(), "1");
    EXPECT_EQ(序號.last(), "40");
    EXPECT_EQ(號碼.mid(0, 3), (QStringList{"99", "100", "101"}));
    EXPECT_EQ(號碼.last(), "138");
    // Page 2 goes on with the running numbers.
    EXPECT_EQ(d.頁(1).尋找("txt序號").first()->內容,
              QString::number(d.頁(0).尋找("txt序號").size() + 1));
    // The total is one item in the whole document, and since page 1 lacks it, it stands on the
    // last page.
    EXPECT_EQ(全部(d, "txt合計"), QStringList{"40"});
    EXPECT_FALSE(d.頁(0).含有("txt合計"));
    EXPECT_FALSE(全部(d, "txt客戶簡稱").contains("別人"));
    EXPECT_EQ(全部(d, "txt通訊地址").size(), 40);
}

TEST_F(郵件明細夾具, 依地址排序不印地址與無起始號碼) {
    // Row order, code order and address order all differ here. Rows 2 and 3 share an address, and
    // sorted by address they come out as C0 before C1, the reverse of their row order.
    儲存大宗郵件(db.連線字串(), QStringLiteral("PC1\\amy"),
                 {{1, "C2", "乙", {}, {}, {}, "高雄"}, {2, "C1", "甲", {}, {}, {}, "台北"},
                  {3, "C0", "丙", {}, {}, {}, "台北"}});
    struct 例 {
        int 報表選擇;
        QString 起始;
        bool 不印地址;
        QStringList 姓名, 號碼;
    };
    // Registered numbers follow the printed order, not the saved one, and keep their leading
    // zeros: "007" goes on to "008". Without a starting number each row still prints its number
    // item, but empty.
    const 例 例們[] = {
        {1, "007", false, {"乙", "甲", "丙"}, {"007", "008", "009"}},
        {2, "007", false, {"丙", "甲", "乙"}, {"007", "008", "009"}},
        {1, "", true, {"乙", "甲", "丙"}, {"", "", ""}},
    };
    for (const 例& e : 例們) {
        rpt大宗郵件明細 r(值(e.報表選擇, e.起始, e.不印地址));
        r.載入();
        報表文件& d = r.執行();
        ASSERT_EQ(d.頁數(), 1);
        EXPECT_EQ(全部(d, "txt客戶簡稱"), e.姓名);
        EXPECT_EQ(全部(d, "txt掛號號碼"), e.號碼);
        // Hidden addresses are missing from the page altogether, not printed as empty text, so the
        // count is 0.
        EXPECT_EQ(全部(d, "txt通訊地址").size(), e.不印地址 ? 0 : 3);
        EXPECT_EQ(d.文字(0, "txt合計"), "3");
    }
}

TEST_F(郵件明細夾具, 信封一列一封最後不留白頁) {
    // A customer and a vendor sharing a code each get an envelope.
    儲存大宗郵件(db.連線字串(), QStringLiteral("PC1\\amy"),
                 {{1, "C1", "甲", "甲公司", {}, " 王大明 ", "100 台北"},
                  {2, "C1", "甲", "甲廠商", {}, {}, "100 台北"},
                  {3, "C2", "乙", "乙公司", {}, "   ", "800 高雄"}});
    列印值 v = 值(1, {}, false);
    // The margins are handed over as text and must arrive in the page settings as the numbers 450
    // and 320.
    v.上邊界 = QStringLiteral("450");
    v.左邊界 = QStringLiteral("320");
    v.抬頭 = {QStringLiteral("大同貿易"), QString(), QStringLiteral("TEL：02"), QString()};
    rpt信封_直式 直(v);
    直.載入();
    報表文件& d = 直.執行();
    ASSERT_EQ(d.頁數(), 3);
    EXPECT_EQ(全部(d, "txt客戶全銜"), (QStringList{"甲公司", "甲廠商", "乙公司"}));
    // The envelope trims the contact before adding the suffix, so a contact of blanks only prints
    // nothing. The labels treat blanks differently.
    EXPECT_EQ(全部(d, "txt聯絡人"), (QStringList{"王大明  先生／小姐　啟", "", ""}));
    const 報表頁 一 = d.頁(0);
    EXPECT_EQ(一.設定.紙張, 紙張代碼::信封長3號);
    EXPECT_EQ(一.設定.方向, 紙張方向::橫式);
    EXPECT_EQ(一.設定.上邊界, 450);
    EXPECT_EQ(一.設定.左邊界, 320);
    // On Windows a leading "@" selects the font's vertical variant, with the glyphs turned for
    // vertical text; the other envelope uses the plain font name.
    EXPECT_EQ(一.尋找("txt客戶全銜").first()->字型.名稱, "@新細明體");

    rpt信封_橫式 橫(v);
    橫.載入();
    報表文件& h = 橫.執行();
    ASSERT_EQ(h.頁數(), 3);
    EXPECT_EQ(h.頁(0).設定.紙張, 紙張代碼::信封DL);
    EXPECT_EQ(h.文字(2, "txt備註1"), "大同貿易");
    EXPECT_EQ(h.文字(2, "txt備註2"), "");
    EXPECT_EQ(h.文字(2, "txt備註3"), "TEL：02");
    // The third line keeps its place below the empty second one.
    const auto* 第一 = h.頁(0).尋找("txt備註1").first();
    const auto* 第三 = h.頁(0).尋找("txt備註3").first();
    EXPECT_EQ(第三->區域.top() - 第一->區域.top(), 720);
    EXPECT_EQ(h.頁(0).尋找("txt通訊地址").first()->字型.名稱, "新細明體");
}

TEST_F(郵件明細夾具, 標籤依紙種排版) {
    // Twenty-one rows are one more than an A4 sheet of twenty. The first three contacts cover the
    // cases blanks only, a name, and empty.
    QVector<郵件列> 列們;
    for (int i = 1; i <= 21; ++i)
        列們 << 郵件列{i, QStringLiteral("C%1").arg(i), {}, QStringLiteral("全銜%1").arg(i), {},
                      i == 1 ? QStringLiteral("  ") : i == 2 ? QStringLiteral("林") : QString(),
                      QStringLiteral("地址%1").arg(i)};
    儲存大宗郵件(db.連線字串(), QStringLiteral("PC1\\amy"), 列們);
    列印值 v = 值(1, {}, false);
    // These values differ from the A4 layout's own 400 and 300, so the checks can tell which
    // margins a layout took.
    v.上邊界 = QStringLiteral("100");
    v.左邊界 = QStringLiteral("200");

    // A4 two across: the 21st label starts page 2; fixed margins.
    rpt標籤_橫印A4 a4(v);
    a4.載入();
    報表文件& d = a4.執行();
    ASSERT_EQ(d.頁數(), 2);
    EXPECT_EQ(d.頁(0).尋找("txt客戶全銜").size(), 20);
    EXPECT_EQ(全部(d, "txt客戶全銜").last(), "全銜21");
    EXPECT_EQ(d.頁(0).設定.上邊界, 400);
    EXPECT_EQ(d.頁(0).設定.左邊界, 300);
    const auto 名 = d.頁(0).尋找("txt客戶全銜");
    // Labels fill across before down: the first two share a top edge and the third starts the next
    // line.
    EXPECT_EQ(名[0]->區域.top(), 名[1]->區域.top());
    EXPECT_LT(名[0]->區域.left(), 名[1]->區域.left());
    EXPECT_GT(名[2]->區域.top(), 名[0]->區域.top());
    // The contact untrimmed: blanks get the suffix, an empty one nothing.
    EXPECT_EQ(全部(d, "txt聯絡人").mid(0, 3), (QStringList{"  　收", "林　收", ""}));

    // Four labels a sheet on the custom paper with the stored margins.
    rpt標籤_直印xp1 xp1(v);
    xp1.載入();
    報表文件& q = xp1.執行();
    // Five full sheets of four hold 20 labels, and the 21st needs a sixth.
    ASSERT_EQ(q.頁數(), 6);
    EXPECT_EQ(q.頁(0).尋找("txt客戶全銜").size(), 4);
    EXPECT_EQ(q.頁(0).設定.紙高, 8660);
    EXPECT_EQ(q.頁(0).設定.紙寬, 7800);
    EXPECT_EQ(q.頁(0).設定.上邊界, 100);
    EXPECT_EQ(q.頁(0).設定.左邊界, 200);
    EXPECT_EQ(q.頁(0).尋找("txt通訊地址").first()->字型.名稱, "@新細明體");

    // One label a sheet.
    auto 單 = 建立大宗郵件版面(v, 直式標籤);
    單->載入();
    EXPECT_EQ(單->執行().頁數(), 21);
    EXPECT_EQ(單->執行().頁(0).設定.紙高, 2150);
}

// Every label layout, across and down, on A4, the single sheet and the
// four-label sheet, with customers and contacts of twelve-character names
// and a long address: each text prints whole, apart and clear of the rules.
TEST_F(郵件明細夾具, 各標籤版面長名長址印得清楚) {
    // Comes before any layout is built, since Qt's font classes need a GUI application object.
    確保圖形程式();
    const QString 長名 = QStringLiteral("大同世界科技股份有限公司");
    QVector<郵件列> 列們;
    // Five labels give neighbours both across and down on A4, and one more than the four-label
    // sheet holds.
    for (int i = 1; i <= 5; ++i)
        列們 << 郵件列{i, QStringLiteral("C%1").arg(i), 長名, 長名, QStringLiteral("02-27001234"),
                      QStringLiteral("歐陽大同世界科技股份有限"),
                      QStringLiteral("100 台北市中山區日月路一段123巷45弄67號8樓")};
    儲存大宗郵件(db.連線字串(), QStringLiteral("PC1\\amy"), 列們);
    const 列印值 v = 值(1, {}, false);
    std::vector<std::unique_ptr<報表版面>> 版面們;
    版面們.push_back(std::make_unique<rpt標籤_橫印A4>(v));
    版面們.push_back(std::make_unique<rpt標籤_直印A4>(v));
    版面們.push_back(std::make_unique<rpt標籤_橫印xp>(v));
    版面們.push_back(std::make_unique<rpt標籤_直印xp>(v));
    版面們.push_back(std::make_unique<rpt標籤_橫印xp1>(v));
    版面們.push_back(std::make_unique<rpt標籤_直印xp1>(v));
    for (const auto& r : 版面們) {
        r->載入();
        const 報表文件& d = r->執行();
        // Names the layout in the failure messages, since all six run through the same checks.
        const std::string 名 = r->metaObject()->className() + std::string(" ") +
                               r->objectName().toStdString();
        // A document without pages would have nothing to find fault with, so the check below could
        // pass on empty output.
        EXPECT_GE(d.頁數(), 1) << 名;
        const QStringList 缺失 = 文件版面缺失(d);
        EXPECT_TRUE(缺失.isEmpty()) << 名 << ":\n"
                                    << 缺失.join('\n').toStdString();
    }
}
