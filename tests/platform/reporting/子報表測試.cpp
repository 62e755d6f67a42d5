#include <gtest/gtest.h>

#include <QImage>

#include "platform/reporting/報表版面.h"

namespace {

列印陣列 代號列(int 筆數, const QString& 前綴) {
    QVector<QVector<QVariant>> 列;
    for (int i = 1; i <= 筆數; ++i) 列.push_back({QStringLiteral("%1%2").arg(前綴).arg(i)});
    return 列印陣列::由列建立(列, {QStringLiteral("代號")});
}

// The inner layout: an optional heading and closing line (the closing line shows
// the page number), one 300-twip line per row, 100 twips of group space.
class 代號子報表 : public 報表版面 {
  public:
    代號子報表(int 筆數, const QString& 前綴, bool 首尾) : 筆數_(筆數), 前綴_(前綴) {
        ReportHeader->高度 = 首尾 ? 300 : 0;
        if (首尾)
            ReportHeader->新增標籤(QStringLiteral("sub首"), 前綴 + QStringLiteral("首"), 0, 0, 2000,
                                   300);
        Detail->高度 = 300;
        Detail->新增欄位(QStringLiteral("sub代號"), 0, 0, 2000, 300, QStringLiteral("代號"));
        ReportFooter->高度 = 首尾 ? 300 : 0;
        if (首尾) {
            auto* 頁 = ReportFooter->新增欄位(QStringLiteral("sub頁碼"), 0, 0, 2000, 300);
            頁->特殊 = 特殊欄位::頁碼;
        }
        // A hidden section takes no room.
        PageHeader->高度 = 500;
        PageHeader->新增標籤(QStringLiteral("sub頁首"), QStringLiteral("不印"), 0, 0, 2000, 300);
    }
    void ActiveReport_Initialize() override {
        ++初始化次數;
        取得欲列印陣列資料(代號列(筆數_, 前綴_));
    }
    static inline int 初始化次數 = 0;

  private:
    int 筆數_;
    QString 前綴_;
};

// What a band holds: frames at (left, top, height 300) given that many rows.
struct 框設定 {
    int 左, 上, 筆數;
    bool 首尾;
};

// A half sheet (body from 300 to 7320 twips, a page-number footer) whose detail
// has a label above, the frames, and a label below the lowest frame.
class 外框報表 : public 報表版面 {
  public:
    explicit 外框報表(QVector<框設定> 框們, int 列數 = 1) : 框們_(std::move(框們)) {
        頁面().設定自訂紙張(半張紙寬, 半張紙高);
        頁面().設定邊界(300, 300, 400, 200);
        int 底 = 300;
        Detail->新增標籤(QStringLiteral("lbl上方"), QStringLiteral("上方"), 0, 0, 2000, 300);
        for (int i = 0; i < 框們_.size(); ++i) {
            const 框設定& f = 框們_[i];
            子們 << Detail->新增子報表(QStringLiteral("sub%1").arg(i), f.左, f.上, 3000, 300);
            底 = qMax(底, f.上 + 300);
        }
        Detail->新增標籤(QStringLiteral("lbl下方"), QStringLiteral("下方"), 0, 底, 2000, 300);
        Detail->高度 = 底 + 300;
        PageFooter->高度 = 300;
        auto* 頁 = PageFooter->新增欄位(QStringLiteral("fld頁碼"), 0, 0, 1000, 300);
        頁->特殊 = 特殊欄位::頁碼;
        QVector<QVector<QVariant>> 列;
        for (int r = 1; r <= 列數; ++r) 列.push_back({r});
        取得欲列印陣列資料(列印陣列::由列建立(列, {QStringLiteral("列")}));
    }
    void Detail_Format() override {
        const QString 列 = 欄位文字(QStringLiteral("列"));
        for (int i = 0; i < 框們_.size(); ++i)
            子們[i]->設定報表(std::make_unique<代號子報表>(
                框們_[i].筆數, QStringLiteral("%1%2-").arg(QChar(u'A' + i)).arg(列),
                框們_[i].首尾));
    }
    QVector<報表子報表*> 子們;

  private:
    QVector<框設定> 框們_;
};

int 頂(const 報表頁& 頁, const QString& 名稱) {
    const auto 項 = 頁.尋找(名稱);
    return 項.isEmpty() ? -1 : 項.first()->區域.top();
}

TEST(子報表, 框隨內容伸長並推下其下的控制項) {
    struct 案例 {
        const char* 名稱;
        QVector<框設定> 框們;
        int 下方頂;  // on the page, below the top margin of 300
        QStringList 子文字;
    };
    const QVector<案例> 案例們{
        // No rows and nothing else: the frame keeps its own height.
        {"空的子報表", {{0, 300, 0, false}}, 300 + 600, {}},
        // Heading, 3 lines and the closing line: 1200 twips in a 300 frame.
        {"一個框",
         {{0, 300, 3, true}},
         300 + 600 + 1200,
         {QStringLiteral("A1-首"), QStringLiteral("A1-1"), QStringLiteral("A1-2"),
          QStringLiteral("A1-3"), QStringLiteral("1")}},
        // Side by side: the label below moves by the larger growth (6 lines).
        {"並排兩框", {{0, 300, 2, false}, {4000, 300, 6, false}}, 300 + 600 + 1500, {}},
        // Stacked: the lower frame moves by the upper one's growth, and so on.
        {"上下兩框", {{0, 300, 4, false}, {0, 600, 2, false}}, 300 + 900 + 900 + 300, {}},
    };
    for (const 案例& c : 案例們) {
        SCOPED_TRACE(c.名稱);
        外框報表 報表(c.框們);
        報表文件& 文件 = 報表.執行();
        ASSERT_EQ(文件.頁數(), 1);
        const 報表頁 頁 = 文件.頁(0);
        EXPECT_EQ(頂(頁, QStringLiteral("lbl上方")), 300);
        EXPECT_EQ(頂(頁, QStringLiteral("lbl下方")), c.下方頂);
        EXPECT_FALSE(頁.含有(QStringLiteral("sub頁首")));
        if (!c.子文字.isEmpty()) {
            QStringList 文字;
            for (const 繪製項& 項 : 頁.項目)
                if (項.名稱.startsWith(QStringLiteral("sub"))) 文字 << 項.內容;
            EXPECT_EQ(文字, c.子文字);
        }
    }
}

TEST(子報表, 框的位置加上框在帶內與頁上的位置) {
    外框報表 報表({{0, 300, 2, false}, {4000, 300, 1, false}});
    const 報表頁 頁 = 報表.執行().頁(0);
    QVector<QPoint> 位置;
    for (const 繪製項* 項 : 頁.尋找(QStringLiteral("sub代號"))) 位置 << 項->區域.topLeft();
    // Left margin 400; the first frame's two lines, then the second frame's one.
    EXPECT_EQ(位置, (QVector<QPoint>{{400, 600}, {400, 900}, {4400, 600}}));
}

TEST(子報表, 每次給的新版面在給時初始化) {
    代號子報表::初始化次數 = 0;
    外框報表 報表({{0, 300, 1, false}}, 3);
    報表.執行();
    EXPECT_EQ(代號子報表::初始化次數, 3);
    ASSERT_NE(報表.子們[0]->報表(), nullptr);
    EXPECT_EQ(報表.執行().頁(0).尋找(QStringLiteral("sub代號")).size(), 3);
}

TEST(子報表, 超過頁尾的帶在子報表的列之間分頁) {
    // 60 lines and the heading and closing line: 18,600 twips over pages of 7,020.
    外框報表 報表({{0, 300, 60, true}});
    報表文件& 文件 = 報表.執行();
    ASSERT_EQ(文件.頁數(), 3);
    QStringList 全部代號;
    for (int i = 0; i < 文件.頁數(); ++i) {
        SCOPED_TRACE(i);
        const 報表頁 頁 = 文件.頁(i);
        int 上一底 = -1;
        for (const 繪製項* 項 : 頁.尋找(QStringLiteral("sub代號"))) {
            全部代號 << 項->內容;
            // Whole lines only, one under the other, above the page footer.
            EXPECT_EQ(項->區域.height(), 300);
            EXPECT_LE(項->區域.bottom() + 1, 半張紙高 - 300 - 300);
            if (上一底 >= 0) {
                EXPECT_EQ(項->區域.top(), 上一底);
            } else if (i > 0) {
                EXPECT_EQ(項->區域.top(), 300);  // the continuation starts at the top
            }
            上一底 = 項->區域.top() + 300;
        }
        EXPECT_EQ(頁.文字(QStringLiteral("fld頁碼")), QString::number(i + 1));
    }
    QStringList 預期;
    for (int i = 1; i <= 60; ++i) 預期 << QStringLiteral("A1-%1").arg(i);
    EXPECT_EQ(全部代號, 預期);
    // Above the frame on the first page; below it and the closing line on the last,
    // which shows the page it lands on.
    EXPECT_TRUE(文件.頁(0).含有(QStringLiteral("lbl上方")));
    EXPECT_FALSE(文件.頁(2).含有(QStringLiteral("lbl上方")));
    EXPECT_TRUE(文件.頁(2).含有(QStringLiteral("lbl下方")));
    EXPECT_EQ(文件.頁(2).文字(QStringLiteral("sub頁碼")), QStringLiteral("3"));
}

TEST(子報表, 下一帶接在分頁後的續印之下) {
    // Two rows of 20 lines each: the second band starts below the first's end.
    外框報表 報表({{0, 300, 20, false}}, 2);
    報表文件& 文件 = 報表.執行();
    ASSERT_GE(文件.頁數(), 2);
    QStringList 第二頁;
    for (const 繪製項* 項 : 文件.頁(1).尋找(QStringLiteral("sub代號"))) 第二頁 << 項->內容;
    ASSERT_FALSE(第二頁.isEmpty());
    // The first band (6,600 twips) fits; the second begins on page 1 with its
    // label, the only piece the 420 twips left there hold, and goes on overleaf.
    EXPECT_EQ(文件.頁(0).尋找(QStringLiteral("lbl上方")).size(), 2);
    EXPECT_TRUE(第二頁.contains(QStringLiteral("A2-20")));
    EXPECT_FALSE(第二頁.contains(QStringLiteral("A1-20")));
    int 總數 = 0;
    for (int i = 0; i < 文件.頁數(); ++i) 總數 += 文件.頁(i).尋找(QStringLiteral("sub代號")).size();
    EXPECT_EQ(總數, 40);
}

}  // namespace
