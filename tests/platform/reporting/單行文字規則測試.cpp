// The engine's rules for one-line texts, each on a band made to show it: a
// wrapping caption one line high prints whole on its line; figures side by
// side keep a gap between them; a figure set smaller stands on its row's
// baseline as the painter draws it; a rule through a text's ink, in its band
// or the next, moves the row off it, or moves itself where the row has no
// room. Every page is also read by the page checks.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <functional>

#include "platform/reporting/報表版面.h"
#include "platform/reporting/報表繪製.h"
#include "support/頁面檢查.h"

namespace {

// A report whose content comes from the case: the base sets a plain page and one band, and the
// callback adds fields, labels and rules during construction.
class 規則報表 : public 報表版面 {
  public:
    // The callback runs last, so a case can replace the default band height of 300.
    explicit 規則報表(const std::function<void(規則報表&)>& 建) {
        // With no margins, a position in the Detail band is also the position on the page, so the
        // checks compare layout numbers directly, as in y 360 for a rule set at 360.
        頁面().設定邊界(0, 0, 0, 0);
        Detail->高度 = 300;
        建(*this);
    }
    // Adds a field with a fixed text instead of a data column, right-aligned unless told
    // otherwise, since most callers place figures.
    報表欄位* 欄(報表區段* 帶, const char* 名, int 左, int 上, int 寬, int 高, double 級,
                 const QString& 文字, 水平對齊 對齊 = 水平對齊::靠右) {
        報表欄位* f = 帶->新增欄位(QString::fromUtf8(名), 左, 上, 寬, 高);
        f->字型.大小 = 級;
        f->對齊 = 對齊;
        f->設定文字(文字);
        return f;
    }
};

// The one item of that name on the page.
const 繪製項& 項(const 報表頁& 頁, const char* 名) {
    // The list holds pointers, so the reference returned is to the item itself and must not be
    // kept longer than the page.
    const auto r = 頁.尋找(QString::fromUtf8(名));
    EXPECT_FALSE(r.isEmpty()) << 名;
    // Static, so that a missing name is reported and the caller still gets a valid, default item
    // to read.
    static const 繪製項 無;
    return r.isEmpty() ? 無 : *r[0];
}

// How far the glyphs of a text reach down, in twips from the page's top: the
// lowest row of dark pixels the painter leaves inside its box (across).
int 墨底(const 報表頁& 頁, const 報表文件& 文件, const 繪製項& x) {
    // One pixel is 4 twips, so every result is a multiple of 4.
    constexpr double 比 = 0.25;  // pixels a twip
    // Only the top 2000 twips are drawn (500 rows); a case that measures ink must keep its texts
    // above that.
    QImage 圖(qCeil(頁.設定.頁面大小().width() * 比), qCeil(2000 * 比), QImage::Format_RGB32);
    圖.fill(Qt::white);
    {
        // The painter ends with this block, before the pixels are read.
        QPainter p(&圖);
        繪製報表頁(p, 頁, 文件, 比);
    }
    int 底 = -1;
    // Rows run downwards, so the last dark one found is the lowest. Only the columns are limited
    // to the item's box: ink that reaches below the box still counts, as does anything else drawn
    // in those columns.
    for (int y = 0; y < 圖.height(); ++y)
        for (int px = qCeil(x.區域.left() * 比); px < (x.區域.left() + x.區域.width()) * 比; ++px)
            if (qGray(圖.pixel(px, y)) < 128) 底 = y;
    // Row 75 gives 300 twips; with no ink at all the result is -4.
    return qRound(底 / 比);
}

// A case: its name for failure messages, the builder of its band, and the check of its page, which
// also gets the document because the painter needs it.
struct 例 {
    const char* 名稱;
    std::function<void(規則報表&)> 建;
    std::function<void(const 報表頁&, const 報表文件&)> 查;
};

TEST(單行文字規則, 每條規則在其帶上成立) {
    const QVector<例> 例們{
        {"換行的標題一行高時整行印出",
         [](規則報表& r) {
             auto* l = r.Detail->新增標籤("lbl印表日期", "印表日期：", 0, 0, 900, 270);
             l->字型.大小 = 12;  // five characters of 240 twips in 900: it wraps
         },
         [](const 報表頁& 頁, const 報表文件&) {
             const 繪製項& x = 項(頁, "lbl印表日期");
             EXPECT_FALSE(x.換行);
             // Measured in the font the painter draws with, so the width is that of the printed
             // text.
             EXPECT_LE(QFontMetricsF(報表繪製字型(x.字型)).horizontalAdvance("印表日期："),
                       x.區域.width());
             EXPECT_GE(x.區域.height(), 字行高(x.字型));
         }},
        {"相鄰靠右金額留出間隔且欄右緣不動",
         [](規則報表& r) {
             r.欄(r.Detail, "稅前", 0, 0, 1000, 300, 10, "240,011,610");
             r.欄(r.Detail, "稅額", 1000, 0, 1000, 300, 10, "12,000,581");
             r.欄(r.Detail, "應收", 2000, 0, 1000, 300, 10, "252,012,191");
         },
         [](const 報表頁& 頁, const 報表文件&) {
             // QRect::right() is left + width - 1, so 999 means the box 0 to 1000 kept its right
             // edge; the gap may not come from moving it.
             EXPECT_EQ(項(頁, "稅前").區域.right(), 999);
             EXPECT_EQ(項(頁, "稅額").區域.right(), 1999);
             EXPECT_EQ(項(頁, "應收").區域.right(), 2999);
         }},
        {"靠右數字與靠左名稱相接時各退一半",
         [](規則報表& r) {
             r.欄(r.Detail, "金額", 0, 0, 1000, 300, 10, "1,000,000");
             r.欄(r.Detail, "銀行", 1000, 0, 1500, 300, 10, "大同", 水平對齊::靠左);
         },
         [](const 報表頁& 頁, const 報表文件&) {
             // Here the texts meet at x 1000, one ending and one starting there, so both edges
             // must give way; moving one alone fails.
             EXPECT_LT(項(頁, "金額").區域.right(), 999);
             EXPECT_GT(項(頁, "銀行").區域.left(), 1000);
         }},
        {"縮小的數字站在同列的基線上",
         [](規則報表& r) {
             r.欄(r.Detail, "金額", 0, 0, 700, 300, 12, "240000000");
             r.欄(r.Detail, "數量", 700, 0, 700, 300, 12, "100");
         },
         [](const 報表頁& 頁, const 報表文件& 文件) {
             // Leaves only this check when it fails; the page checks after it still run.
             ASSERT_LT(項(頁, "金額").字型.大小, 12);  // the case: set smaller to fit
             // The tolerance of 8 twips is two pixel rows of the drawing.
             EXPECT_NEAR(墨底(頁, 文件, 項(頁, "金額")), 墨底(頁, 文件, 項(頁, "數量")), 8);
         }},
        {"帶底的線穿過放大的字時整列上移",
         [](規則報表& r) {
             r.Detail->高度 = 360;
             r.欄(r.Detail, "代號", 0, 30, 1000, 300, 14, "E1", 水平對齊::靠左);
             r.欄(r.Detail, "姓名", 1000, 30, 1500, 300, 14, "王小明", 水平對齊::靠左);
             r.欄(r.Detail, "金額", 2500, 30, 2000, 300, 14, "240,000,000");
             r.Detail->新增線條("線", 0, 360, 4500, 360);
         },
         [](const 報表頁& 頁, const 報表文件&) {
             EXPECT_EQ(項(頁, "線").線段.y1(), 360);
             // The boxes start at 30, which leaves the row room to rise while the rule stays at
             // 360.
             EXPECT_LT(項(頁, "姓名").區域.top(), 30);
             // The row moves together: one top for all three.
             EXPECT_EQ(項(頁, "代號").區域.top(), 項(頁, "姓名").區域.top());
             EXPECT_EQ(項(頁, "金額").區域.top(), 項(頁, "姓名").區域.top());
         }},
        {"列無處可移時線移到字下",
         [](規則報表& r) {
             r.Detail->高度 = 400;
             r.欄(r.Detail, "姓名", 0, 0, 3000, 400, 18, "王小明", 水平對齊::靠左);
             r.Detail->新增線條("上線", 0, 60, 3000, 60);
             r.Detail->新增線條("下線", 0, 400, 3000, 400);
         },
         [](const 報表頁& 頁, const 報表文件&) {
             // The row already starts at the band's top and cannot rise, so the lower rule gives
             // way. The upper one, at 60, also runs through the box but must stay.
             EXPECT_EQ(項(頁, "姓名").區域.top(), 0);
             EXPECT_EQ(項(頁, "上線").線段.y1(), 60);
             EXPECT_GT(項(頁, "下線").線段.y1(), 400);
         }},
        {"下一帶的線不穿過上一帶放大的字",
         [](規則報表& r) {
             r.Detail->高度 = 360;
             r.欄(r.Detail, "小計", 0, 30, 2000, 300, 14, "240,000,000");
             報表區段* 尾 = r.ReportFooter;
             尾->高度 = 30;
             尾->新增線條("線", 0, 15, 3000, 15);
         },
         [](const 報表頁& 頁, const 報表文件&) {
             // The footer starts where the 360-twip band ends, so its rule prints at 375; the text
             // above moves, not the rule.
             EXPECT_EQ(項(頁, "線").線段.y1(), 360 + 15);
             EXPECT_LT(項(頁, "小計").區域.top(), 30);
         }},
        {"長名稱在兩行高的框內以版面字級分兩行",
         [](規則報表& r) {
             r.Detail->高度 = 700;
             // Twelve characters of 220 twips: six take 1320 of the 1400, so two lines hold the
             // name at 11 points.
             r.欄(r.Detail, "客戶", 0, 0, 1400, 620, 11, "大同世界科技股份有限公司", 水平對齊::靠左);
         },
         [](const 報表頁& 頁, const 報表文件&) {
             const 繪製項& x = 項(頁, "客戶");
             EXPECT_TRUE(x.換行);
             EXPECT_EQ(x.字型.大小, 11);
             EXPECT_EQ(x.內容, "大同世界科技股份有限公司");
         }},
        {"兩行放不下時縮到兩行可讀的字級",
         [](規則報表& r) {
             r.Detail->高度 = 500;
             // At 11 points only four characters fit a line, which makes three lines; six a line
             // need about 8 points.
             r.欄(r.Detail, "客戶", 0, 0, 1000, 450, 11, "大同世界科技股份有限公司", 水平對齊::靠左);
         },
         [](const 報表頁& 頁, const 報表文件&) {
             const 繪製項& x = 項(頁, "客戶");
             EXPECT_TRUE(x.換行);
             EXPECT_GE(x.字型.大小, 7);
             EXPECT_LT(x.字型.大小, 11);
             EXPECT_EQ(x.內容, "大同世界科技股份有限公司");
         }},
        {"一行高的長名稱不小於七點且在字間截斷",
         [](規則報表& r) {
             r.欄(r.Detail, "管理人", 0, 0, 900, 270, 11, "大同世界科技股份有限公司", 水平對齊::置中);
         },
         [](const 報表頁& 頁, const 報表文件&) {
             const 繪製項& x = 項(頁, "管理人");
             EXPECT_FALSE(x.換行);
             // Two lines of 7 points need at least 280 twips and the box has 270, while one line
             // of twelve characters needs 1680 of 900. Neither fits, so the size stops at 7 and
             // the text is cut.
             EXPECT_EQ(x.字型.大小, 7);
             EXPECT_TRUE(QString("大同世界科技股份有限公司").startsWith(x.內容)) << x.內容.toStdString();
             // About six characters of 140 twips fit in 900; the lower bound also keeps an empty
             // text from passing as a prefix.
             EXPECT_GE(x.內容.size(), 5);
             EXPECT_LE(QFontMetricsF(報表繪製字型(x.字型)).horizontalAdvance(x.內容), x.區域.width());
         }},
        {"略寬的名稱縮小一些仍是一行",
         [](規則報表& r) { r.欄(r.Detail, "客戶", 0, 0, 1300, 270, 11, "大同世界科技公司", 水平對齊::靠左); },
         [](const 報表頁& 頁, const 報表文件&) {
             const 繪製項& x = 項(頁, "客戶");
             EXPECT_FALSE(x.換行);
             // Eight characters need 1760 twips at 11 points but 1280 at 8, so the name fits 1300
             // without reaching the floor of 7.
             EXPECT_GE(x.字型.大小, 7);
             EXPECT_EQ(x.內容, "大同世界科技公司");
         }},
        {"金額不截斷也不分行而縮到能整個印出",
         [](規則報表& r) {
             r.Detail->高度 = 700;
             r.欄(r.Detail, "金額", 0, 0, 600, 620, 11, "240,000,000");
         },
         [](const 報表頁& 頁, const 報表文件&) {
             const 繪製項& x = 項(頁, "金額");
             EXPECT_FALSE(x.換行);
             // The 7-point floor of the names does not hold for amounts: a figure with digits cut
             // off would read as another amount. The box is tall enough for two lines, yet it must
             // stay on one.
             EXPECT_LT(x.字型.大小, 7);
             EXPECT_EQ(x.內容, "240,000,000");
         }},
        {"括號與Q的尾巴不被框切掉",
         [](規則報表& r) {
             r.Detail->高度 = 600;
             r.Detail->新增標籤("lbl電話一", "電話 (一)：", 0, 0, 1500, 240);
             r.Detail->新增標籤("lbl時間", "加班時間(分)", 1600, 0, 1500, 240)->字型.大小 = 9;
             r.欄(r.Detail, "報價", 3200, 0, 900, 240, 10, "Q1", 水平對齊::靠左);
         },
         [](const 報表頁& 頁, const 報表文件&) {
             for (const char* n : {"lbl電話一", "lbl時間", "報價"}) {
                 const 繪製項& x = 項(頁, n);
                 const QFontMetricsF fm(報表繪製字型(x.字型));
                 // The tight rectangle is relative to the baseline, so its bottom is how far the
                 // ink hangs below it; the 1 makes up for QRect::bottom() being top + height - 1.
                 EXPECT_GE(x.區域.bottom() + 1, 單行基線(x) + fm.tightBoundingRect(x.內容).bottom()) << n;
             }
         }},
    };
    for (const 例& e : 例們) {
        SCOPED_TRACE(e.名稱);
        規則報表 r(e.建);
        // The texts are fixed; the single row is there to make the Detail band print once.
        r.取得欲列印陣列資料(列印陣列::由列建立({{QStringLiteral("1")}}));
        const 報表文件& d = r.執行();
        // A failure here ends the whole test, later cases included, since there may be no page to
        // check.
        ASSERT_EQ(d.頁數(), 1);
        // References given out by 項 are used only within this call, while the page exists.
        e.查(d.頁(0), d);
        const QStringList 缺失 = 文件版面缺失(d);
        EXPECT_TRUE(缺失.isEmpty()) << 缺失.join('\n').toStdString();
    }
}

}  // namespace
