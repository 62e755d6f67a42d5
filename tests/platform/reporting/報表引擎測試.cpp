#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include "platform/reporting/報表版面.h"
#include "platform/reporting/報表繪製.h"
#include "測試版面.h"

namespace {

QStringList 文字們(const 報表頁& 頁, const QString& 名稱) {
    QStringList 結果;
    for (const 繪製項* 項 : 頁.尋找(名稱)) 結果 << 項->內容;
    return 結果;
}

QVector<std::tuple<QString, QString, int>> 兩組(int A筆數, int B筆數) {
    QVector<std::tuple<QString, QString, int>> 列;
    for (int i = 1; i <= A筆數; ++i)
        列.push_back({QStringLiteral("A"), QStringLiteral("a%1").arg(i), i});
    for (int i = 1; i <= B筆數; ++i)
        列.push_back({QStringLiteral("B"), QStringLiteral("b%1").arg(i), 100 * i});
    return 列;
}

TEST(報表引擎, 事件依區段順序觸發) {
    分組測試報表 報表;
    報表.取得欲列印陣列資料(分組資料(兩組(2, 1)));
    報表.執行();
    const QStringList 預期{
        QStringLiteral("ReportStart"), QStringLiteral("PH"),   QStringLiteral("GH1:A"),
        QStringLiteral("D:a1"),        QStringLiteral("D:a2"), QStringLiteral("GF1:a2"),
        QStringLiteral("GH1:B"),       QStringLiteral("D:b1"), QStringLiteral("GF1:b1"),
        QStringLiteral("RF"),          QStringLiteral("PF"),   QStringLiteral("ReportEnd")};
    EXPECT_EQ(報表.事件, 預期);
}

TEST(報表引擎, 控制項與區段以名稱尋得) {
    分組測試報表 報表;
    auto* 金額 = dynamic_cast<報表欄位*>(報表.findChild<QObject*>(QStringLiteral("txt金額")));
    ASSERT_NE(金額, nullptr);
    EXPECT_EQ(金額->資料欄位, QStringLiteral("金額"));
    EXPECT_EQ(金額->所屬區段(), 報表.Detail);
    EXPECT_EQ(報表.findChild<QObject*>(QStringLiteral("GroupFooter1")), 報表.群組尾(1));
    EXPECT_EQ(報表.Detail->控制項(QStringLiteral("txt代號")), 報表.txt代號);
    // Renamed after it was made, it prints under its new name.
    報表.txt代號->setObjectName(QStringLiteral("txt新代號"));
    報表.取得欲列印陣列資料(分組資料(兩組(2, 1)));
    const 報表頁 頁 = 報表.執行().頁(0);
    EXPECT_EQ(頁.尋找(QStringLiteral("txt新代號")).size(), 3);
    EXPECT_TRUE(頁.尋找(QStringLiteral("txt代號")).isEmpty());
}

TEST(報表引擎, 群組合計頁合計與總計) {
    分組測試報表 報表;
    報表.取得欲列印陣列資料(分組資料(兩組(30, 2)));
    報表文件& 文件 = 報表.執行();
    ASSERT_EQ(文件.頁數(), 2);
    const 報表頁 第1頁 = 文件.頁(0), 第2頁 = 文件.頁(1);
    // 20 lines fit the first half sheet; the group sums sit on page 2.
    EXPECT_EQ(文字們(第1頁, QStringLiteral("txt代號")).size(), 20);
    EXPECT_EQ(文字們(第2頁, QStringLiteral("txt小計")),
              (QStringList{QStringLiteral("465"), QStringLiteral("300")}));
    EXPECT_EQ(文字們(第2頁, QStringLiteral("txt筆數")),
              (QStringList{QStringLiteral("30"), QStringLiteral("2")}));
    EXPECT_EQ(第2頁.文字(QStringLiteral("txt總計")), QStringLiteral("765"));
    EXPECT_EQ(第1頁.文字(QStringLiteral("txt頁小計")), QStringLiteral("210"));
    EXPECT_EQ(第2頁.文字(QStringLiteral("txt頁小計")), QStringLiteral("555"));
    EXPECT_EQ(文字們(第1頁, QStringLiteral("txt金額")).last(), QStringLiteral("20"));
}

TEST(報表引擎, 累計與各種彙總) {
    分組測試報表 報表;
    // A running sum over the whole report and one that restarts with each group,
    // on the detail; average, smallest and largest per group in the footer.
    auto 加彙總 = [](報表區段* 區段, const QString& 名稱, int 左, 彙總類型 類型, 彙總範圍 範圍,
                     累計方式 累計) {
        auto* f = 區段->新增欄位(名稱, 左, 0, 900, 300, QStringLiteral("金額"));
        f->彙總 = 類型;
        f->範圍 = 範圍;
        f->累計 = 累計;
    };
    加彙總(報表.Detail, QStringLiteral("txt累計"), 5000, 彙總類型::合計, 彙總範圍::報表,
           累計方式::全部);
    加彙總(報表.Detail, QStringLiteral("txt組累計"), 6000, 彙總類型::合計, 彙總範圍::報表,
           累計方式::群組);
    加彙總(報表.GroupFooter1, QStringLiteral("txt平均"), 5000, 彙總類型::平均, 彙總範圍::群組,
           累計方式::無);
    加彙總(報表.GroupFooter1, QStringLiteral("txt最小"), 6000, 彙總類型::最小, 彙總範圍::群組,
           累計方式::無);
    加彙總(報表.GroupFooter1, QStringLiteral("txt最大"), 7000, 彙總類型::最大, 彙總範圍::群組,
           累計方式::無);
    報表.取得欲列印陣列資料(分組資料(兩組(3, 2)));  // A: 1, 2, 3; B: 100, 200
    const 報表頁 頁 = 報表.執行().頁(0);
    EXPECT_EQ(文字們(頁, QStringLiteral("txt累計")), (QStringList{"1", "3", "6", "106", "306"}));
    EXPECT_EQ(文字們(頁, QStringLiteral("txt組累計")), (QStringList{"1", "3", "6", "100", "300"}));
    EXPECT_EQ(文字們(頁, QStringLiteral("txt平均")), (QStringList{"2", "150"}));
    EXPECT_EQ(文字們(頁, QStringLiteral("txt最小")), (QStringList{"1", "100"}));
    EXPECT_EQ(文字們(頁, QStringLiteral("txt最大")), (QStringList{"3", "200"}));
}

TEST(報表引擎, 群組首在新頁重複並再觸發事件) {
    分組測試報表 報表;
    報表.取得欲列印陣列資料(分組資料(兩組(30, 2)));
    報表文件& 文件 = 報表.執行();
    ASSERT_EQ(文件.頁數(), 2);
    const 報表頁 第2頁 = 文件.頁(1);
    EXPECT_EQ(文字們(第2頁, QStringLiteral("txt類別")),
              (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    // The repeated heading comes right under the page header, before the lines.
    const 繪製項* 首 = 第2頁.尋找(QStringLiteral("txt類別")).first();
    const 繪製項* 第一行 = 第2頁.尋找(QStringLiteral("txt代號")).first();
    EXPECT_EQ(第一行->內容, QStringLiteral("a21"));
    EXPECT_EQ(首->區域.top(), 300 + 600);
    EXPECT_EQ(第一行->區域.top(), 300 + 600 + 400);
    EXPECT_EQ(報表.群組首次數, 3);  // A, A again on page 2, B
}

TEST(報表引擎, 隱藏的明細仍觸發事件且仍累計) {
    分組測試報表 報表;
    報表.隱藏代號 = {QStringLiteral("a2")};
    報表.取得欲列印陣列資料(分組資料(兩組(3, 1)));
    報表文件& 文件 = 報表.執行();
    ASSERT_EQ(文件.頁數(), 1);
    const 報表頁 頁 = 文件.頁(0);
    EXPECT_EQ(報表.明細次數, 4);
    EXPECT_EQ(文字們(頁, QStringLiteral("txt代號")),
              (QStringList{QStringLiteral("a1"), QStringLiteral("a3"), QStringLiteral("b1")}));
    EXPECT_EQ(文字們(頁, QStringLiteral("txt小計")),
              (QStringList{QStringLiteral("6"), QStringLiteral("100")}));
    EXPECT_EQ(文字們(頁, QStringLiteral("txt筆數")),
              (QStringList{QStringLiteral("3"), QStringLiteral("1")}));
    EXPECT_EQ(頁.文字(QStringLiteral("txt頁小計")), QStringLiteral("106"));
    // The hidden line leaves no gap: a3 sits right under a1.
    const auto 行 = 頁.尋找(QStringLiteral("txt代號"));
    EXPECT_EQ(行[1]->區域.top() - 行[0]->區域.top(), 300);
}

TEST(報表引擎, 隱藏的群組首仍觸發事件) {
    分組測試報表 報表;
    報表.GroupHeader1->可見 = false;
    報表.取得欲列印陣列資料(分組資料(兩組(2, 2)));
    報表文件& 文件 = 報表.執行();
    EXPECT_EQ(報表.群組首次數, 2);
    EXPECT_FALSE(文件.頁(0).含有(QStringLiteral("txt類別")));
}

TEST(報表引擎, 頁碼與總頁數) {
    分組測試報表 報表;
    報表.取得欲列印陣列資料(分組資料(兩組(50, 0)));
    報表文件& 文件 = 報表.執行();
    ASSERT_EQ(文件.頁數(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(文件.文字(i, QStringLiteral("fld頁碼")), QString::number(i + 1));
        EXPECT_EQ(文件.文字(i, QStringLiteral("fld總頁數")), QStringLiteral("3"));
        EXPECT_EQ(文件.文字(i, QStringLiteral("txt標題")), QStringLiteral("分組清單"));
    }
}

TEST(報表引擎, 沒有資料仍印出一頁表頭) {
    分組測試報表 報表;
    報表文件& 文件 = 報表.執行();
    ASSERT_EQ(文件.頁數(), 1);
    EXPECT_EQ(文件.文字(0, QStringLiteral("txt標題")), QStringLiteral("分組清單"));
    EXPECT_EQ(文件.文字(0, QStringLiteral("txt總計")), QStringLiteral("0"));
    EXPECT_EQ(報表.明細次數, 0);
}

// A print-array layout: one band per array row, a page break after three rows.
class 陣列清單報表 : public 報表版面 {
  public:
    陣列清單報表() {
        頁面().設定邊界(400, 400, 400, 200);
        PageHeader->高度 = 400;
        Detail->高度 = 300;
        Detail->每頁筆數 = 3;
        fld代號 = Detail->新增欄位(QStringLiteral("fld代號"), 0, 0, 2000, 300, QStringLiteral("0"));
        fld名稱 =
            Detail->新增欄位(QStringLiteral("fld名稱"), 2000, 0, 4000, 300, QStringLiteral("1"));
        ReportFooter->高度 = 0;
    }
    報表欄位 *fld代號, *fld名稱;
};

列印陣列 清單列(int 筆數) {
    列印陣列 陣列(2, 筆數);
    for (int r = 0; r < 筆數; ++r) {
        陣列.設定值(0, r, QStringLiteral("C%1").arg(r + 1, 3, 10, QLatin1Char('0')));
        陣列.設定值(1, r, QStringLiteral("名稱%1").arg(r + 1));
    }
    return 陣列;
}

TEST(報表引擎, 陣列版面每N筆換頁) {
    陣列清單報表 報表;
    報表.取得欲列印陣列資料(清單列(8));
    報表文件& 文件 = 報表.執行();
    ASSERT_EQ(文件.頁數(), 3);
    EXPECT_EQ(
        文字們(文件.頁(0), QStringLiteral("fld代號")),
        (QStringList{QStringLiteral("C001"), QStringLiteral("C002"), QStringLiteral("C003")}));
    EXPECT_EQ(文字們(文件.頁(2), QStringLiteral("fld名稱")),
              (QStringList{QStringLiteral("名稱7"), QStringLiteral("名稱8")}));
}

TEST(報表引擎, 整頁剛好用完不多出空白頁) {
    陣列清單報表 報表;
    報表.ReportFooter->高度 = 300;  // an empty footer: nothing to print, no page of its own
    報表.取得欲列印陣列資料(清單列(6));
    EXPECT_EQ(報表.執行().頁數(), 2);
}

// The delivery-note frame: the layout walks the print rows itself, sets the band
// height in the format event and the page break one band ahead in before-print,
// and fills the page heading from the rows.
class 送貨單式報表 : public 報表版面 {
  public:
    static constexpr int N = 4;
    送貨單式報表() {
        頁面().設定自訂紙張(半張紙寬, 半張紙高);
        頁面().設定邊界(450, 0, 400, 200);
        PageHeader->高度 = 900;
        fld單號 = PageHeader->新增欄位(QStringLiteral("fld單號"), 0, 0, 2000, 300);
        fld頁次 = PageHeader->新增欄位(QStringLiteral("fld頁次"), 9000, 0, 900, 300);
        Detail->高度 = 270;
        fld品名 = Detail->新增欄位(QStringLiteral("fld品名"), 0, 0, 4000, 270);
        lbl合計 = Detail->新增標籤(QStringLiteral("lbl合計"), QString(), 6000, 300, 1500, 270);
    }
    報表欄位 *fld單號, *fld頁次, *fld品名;
    報表標籤* lbl合計;

  protected:
    void ActiveReport_ReportStart() override {
        列索引 = 0;
        頁尾 = false;
        頁次 = 1;
    }
    void Detail_Format() override {
        const int r = 列索引;
        Detail->高度 = (r + 1) % N == 0 ? 900 : 270;
        if (r > 列印資料.列上限()) return;
        fld單號->設定文字(列印資料.文字(0, r));
        fld品名->設定文字(列印資料.文字(1, r));
        fld頁次->設定文字(QString::number(頁次));
        const bool 單據結束 =
            r == 列印資料.列上限() || 列印資料.文字(0, r + 1) != 列印資料.文字(0, r);
        if (單據結束) {
            lbl合計->設定標題(QStringLiteral("合計"));
            頁次 = 1;
        } else if (頁尾) {
            lbl合計->設定標題(QStringLiteral("續"));
            ++頁次;
        } else {
            lbl合計->設定標題(QString());
        }
        ++列索引;
    }
    void Detail_BeforePrint() override {
        const int s = 列索引;
        if (s <= 列印資料.列上限()) {
            頁尾 = (s + 1) % N == 0;
            Detail->換頁 = 頁尾 ? 換頁方式::之後 : 換頁方式::無;
        }
    }

  private:
    int 列索引 = 0;
    bool 頁尾 = false;
    int 頁次 = 1;
};

TEST(報表引擎, 送貨單框架由事件決定高度與換頁) {
    列印陣列 陣列(2, 12);
    for (int r = 0; r < 12; ++r) {
        陣列.設定值(0, r, r < 4 ? QStringLiteral("S1") : QStringLiteral("S2"));
        陣列.設定值(1, r, QStringLiteral("品%1").arg(r));
    }
    送貨單式報表 報表;
    報表.取得欲列印陣列資料(陣列);
    報表文件& 文件 = 報表.執行();
    ASSERT_EQ(文件.頁數(), 3);
    const QStringList 單號{QStringLiteral("S1"), QStringLiteral("S2"), QStringLiteral("S2")};
    const QStringList 頁次{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2")};
    const QStringList 合計{QStringLiteral("合計"), QStringLiteral("續"), QStringLiteral("合計")};
    for (int i = 0; i < 3; ++i) {
        const 報表頁 頁 = 文件.頁(i);
        EXPECT_EQ(文字們(頁, QStringLiteral("fld品名")).size(), 4) << i;
        // The page heading shows the slip whose rows the page holds.
        EXPECT_EQ(頁.文字(QStringLiteral("fld單號")), 單號[i]) << i;
        EXPECT_EQ(頁.文字(QStringLiteral("fld頁次")), 頁次[i]) << i;
        // Only the tall last band of a page shows the block below the line row.
        ASSERT_EQ(頁.尋找(QStringLiteral("lbl合計")).size(), 1) << i;
        EXPECT_EQ(頁.文字(QStringLiteral("lbl合計")), 合計[i]) << i;
    }
}

// Handlers move, resize and hide controls and grow a text box.
class 控制項變動報表 : public 報表版面 {
  public:
    控制項變動報表() {
        Detail->高度 = 300;
        txt代號 =
            Detail->新增欄位(QStringLiteral("txt代號"), 0, 0, 1500, 300, QStringLiteral("代號"));
        txt摘要 =
            Detail->新增欄位(QStringLiteral("txt摘要"), 2000, 0, 2000, 300, QStringLiteral("摘要"));
        txt摘要->可伸長 = true;
        txt旗標 = Detail->新增欄位(QStringLiteral("txt旗標"), 5000, 0, 500, 300);
    }
    報表欄位 *txt代號, *txt摘要, *txt旗標;

  protected:
    void Detail_Format() override {
        const bool 特別 = 欄位文字(QStringLiteral("代號")) == QStringLiteral("X");
        txt旗標->可見 = 特別;
        txt旗標->設定文字(QStringLiteral("*"));
        txt代號->左 = 特別 ? 100 : 0;
        txt代號->寬 = 特別 ? 1200 : 1500;
    }
};

TEST(報表引擎, 事件可移動縮放隱藏控制項且文字方塊可伸長) {
    控制項變動報表 報表;
    const QString 長文 = QString(60, QChar(0x5B57));  // sixty 字: several lines at 2000 twips
    報表.設定資料來源(std::make_unique<陣列資料來源>(列印陣列::由列建立(
        {{QStringLiteral("A"), 長文}, {QStringLiteral("X"), QStringLiteral("短")}},
        {QStringLiteral("代號"), QStringLiteral("摘要")})));
    報表文件& 文件 = 報表.執行();
    const 報表頁 頁 = 文件.頁(0);
    const auto 代號 = 頁.尋找(QStringLiteral("txt代號"));
    const auto 摘要 = 頁.尋找(QStringLiteral("txt摘要"));
    ASSERT_EQ(代號.size(), 2);
    EXPECT_GT(摘要[0]->區域.height(), 600);
    // The band grew with the box: the second row starts below the whole text.
    EXPECT_EQ(代號[1]->區域.top() - 代號[0]->區域.top(), 摘要[0]->區域.height());
    EXPECT_EQ(代號[0]->區域.left() - 代號[1]->區域.left(), -100);
    EXPECT_EQ(代號[1]->區域.width(), 1200);
    ASSERT_EQ(頁.尋找(QStringLiteral("txt旗標")).size(), 1);
    EXPECT_EQ(頁.尋找(QStringLiteral("txt旗標"))[0]->區域.top(), 代號[1]->區域.top());
}

TEST(報表引擎, 高過一頁的區段止於頁尾之上) {
    控制項變動報表 報表;
    報表.頁面().設定邊界(400, 400, 400, 200);
    報表.PageFooter->高度 = 300;
    報表.PageFooter->新增標籤(QStringLiteral("lbl頁尾"), QStringLiteral("頁尾"), 0, 0, 2000, 300);
    const QString 長文 = QString(3000, QChar(0x5B57));  // far more lines than a page holds
    報表.設定資料來源(std::make_unique<陣列資料來源>(
        列印陣列::由列建立({{QStringLiteral("A"), QStringLiteral("短")},
                            {QStringLiteral("B"), 長文},
                            {QStringLiteral("C"), QStringLiteral("短")}},
                           {QStringLiteral("代號"), QStringLiteral("摘要")})));
    報表文件& 文件 = 報表.執行();
    ASSERT_EQ(文件.頁數(), 3);
    const 報表頁 第2頁 = 文件.頁(1);
    const int 頁高 = 第2頁.設定.頁面大小().height();
    const auto 摘要 = 第2頁.尋找(QStringLiteral("txt摘要"));
    ASSERT_EQ(摘要.size(), 1);
    EXPECT_EQ(摘要[0]->內容, 長文);
    // The long box starts a page of its own and is cut at the page footer.
    EXPECT_EQ(摘要[0]->區域.top(), 400);
    EXPECT_EQ(摘要[0]->區域.bottom() + 1, 頁高 - 400 - 300);
    EXPECT_EQ(第2頁.尋找(QStringLiteral("lbl頁尾"))[0]->區域.top(), 頁高 - 400 - 300);
    EXPECT_EQ(文件.頁(2).文字(QStringLiteral("txt代號")), QStringLiteral("C"));
}

TEST(報表引擎, 標籤兩欄先橫後直) {
    陣列清單報表 報表;
    報表.Detail->每頁筆數 = 0;
    報表.Detail->欄數 = 2;
    報表.列印寬度 = 11355;
    報表.取得欲列印陣列資料(清單列(5));
    const 報表頁 頁 = 報表.執行().頁(0);
    const auto 項 = 頁.尋找(QStringLiteral("fld代號"));
    ASSERT_EQ(項.size(), 5);
    const int 左 = 400, 欄寬 = 11355 / 2;
    EXPECT_EQ(項[0]->區域.left(), 左);
    EXPECT_EQ(項[1]->區域.left(), 左 + 欄寬);
    EXPECT_EQ(項[2]->區域.left(), 左);
    EXPECT_EQ(項[1]->區域.top(), 項[0]->區域.top());
    EXPECT_EQ(項[2]->區域.top(), 項[0]->區域.top() + 300);
    EXPECT_EQ(項[4]->區域.top(), 項[0]->區域.top() + 600);
}

TEST(報表引擎, 群組首之前換頁不留空白首頁) {
    分組測試報表 報表;
    報表.GroupHeader1->換頁 = 換頁方式::之前;
    報表.取得欲列印陣列資料(分組資料(兩組(2, 2)));
    報表文件& 文件 = 報表.執行();
    ASSERT_EQ(文件.頁數(), 2);
    EXPECT_EQ(文件.頁(0).文字(QStringLiteral("txt類別")), QStringLiteral("A"));
    EXPECT_EQ(文件.頁(1).文字(QStringLiteral("txt類別")), QStringLiteral("B"));
}

TEST(報表引擎, 群組尾之後換頁最後不多一頁) {
    分組測試報表 報表;
    報表.GroupFooter1->換頁 = 換頁方式::之後;
    報表.ReportFooter->可見 = false;
    報表.取得欲列印陣列資料(分組資料(兩組(2, 2)));
    EXPECT_EQ(報表.執行().頁數(), 2);
}

TEST(報表引擎, 頁碼依群組重新起算) {
    分組測試報表 報表;
    報表.GroupHeader1->重新編頁 = true;
    報表.fld頁碼->頁碼群組 = 1;
    報表.fld總頁數->頁碼群組 = 1;
    auto* fld全部 = 報表.PageHeader->新增欄位(QStringLiteral("fld全部頁數"), 10000, 0, 800, 300);
    fld全部->特殊 = 特殊欄位::總頁數;
    報表.取得欲列印陣列資料(分組資料(兩組(45, 3)));
    報表文件& 文件 = 報表.執行();
    ASSERT_EQ(文件.頁數(), 4);
    const QStringList 頁碼{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                           QStringLiteral("1")};
    const QStringList 總數{QStringLiteral("3"), QStringLiteral("3"), QStringLiteral("3"),
                           QStringLiteral("1")};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(文件.文字(i, QStringLiteral("fld頁碼")), 頁碼[i]) << i;
        EXPECT_EQ(文件.文字(i, QStringLiteral("fld總頁數")), 總數[i]) << i;
        EXPECT_EQ(文件.文字(i, QStringLiteral("fld全部頁數")), QStringLiteral("4")) << i;
    }
    EXPECT_EQ(文件.頁(3).文字(QStringLiteral("txt類別")), QStringLiteral("B"));
}

// A page number in the group header itself (the heading repeated per group):
// after a footer that breaks the page, the next group's header lands on the
// new page and shows that page's number, not the one before the break.
TEST(報表引擎, 群組首內頁碼在換頁後的新頁計算) {
    分組測試報表 報表;
    報表.GroupHeader1->重新編頁 = true;
    報表.GroupFooter1->換頁 = 換頁方式::之後;
    報表.ReportFooter->可見 = false;
    auto* fld首頁碼 = 報表.GroupHeader1->新增欄位(QStringLiteral("fld首頁碼"), 9000, 0, 800, 300);
    fld首頁碼->特殊 = 特殊欄位::頁碼;
    fld首頁碼->頁碼群組 = 1;
    auto* fld首全部 = 報表.GroupHeader1->新增欄位(QStringLiteral("fld首全部"), 10000, 0, 800, 300);
    fld首全部->特殊 = 特殊欄位::頁碼;
    報表.取得欲列印陣列資料(分組資料(兩組(2, 2)));
    報表文件& 文件 = 報表.執行();
    ASSERT_EQ(文件.頁數(), 2);
    EXPECT_EQ(文件.文字(0, QStringLiteral("fld首頁碼")), QStringLiteral("1"));
    EXPECT_EQ(文件.文字(1, QStringLiteral("fld首頁碼")), QStringLiteral("1"));
    EXPECT_EQ(文件.文字(1, QStringLiteral("fld首全部")), QStringLiteral("2"));
}

// An unbound layout that supplies its rows in ActiveReport_FetchData.
class 自供資料報表 : public 報表版面 {
  public:
    自供資料報表() {
        Detail->高度 = 300;
        txt號 = Detail->新增欄位(QStringLiteral("txt號"), 0, 0, 1000, 300, QStringLiteral("號"));
    }
    報表欄位* txt號;

  protected:
    void ActiveReport_FetchData(bool& 結束) override {
        結束 = 已供 >= 5;
        if (!結束) 設定欄位值(QStringLiteral("號"), ++已供);
    }

  private:
    int 已供 = 0;
};

TEST(報表引擎, 自行供應資料列) {
    自供資料報表 報表;
    const 報表頁 頁 = 報表.執行().頁(0);
    EXPECT_EQ(文字們(頁, QStringLiteral("txt號")),
              (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                           QStringLiteral("4"), QStringLiteral("5")}));
}

// Rows whose columns grow as they come (遲 from the third row on), a field
// whose Format event binds it to another column after the third row, and a
// total of the late column: each field reads the column its name says at
// each row, even when the columns or its name change during the run.
class 欄位漸增報表 : public 報表版面 {
  public:
    欄位漸增報表() {
        Detail->高度 = 300;
        Detail->新增欄位(QStringLiteral("txt號"), 0, 0, 1000, 300, QStringLiteral("號"));
        Detail->新增欄位(QStringLiteral("txt遲"), 1000, 0, 1000, 300, QStringLiteral("遲"));
        txt換 = Detail->新增欄位(QStringLiteral("txt換"), 2000, 0, 1000, 300, QStringLiteral("號"));
        ReportFooter->高度 = 300;
        auto* 合 =
            ReportFooter->新增欄位(QStringLiteral("txt合"), 0, 0, 1000, 300, QStringLiteral("遲"));
        合->彙總 = 彙總類型::合計;
        合->範圍 = 彙總範圍::報表;
    }
    報表欄位* txt換;

  protected:
    void ActiveReport_FetchData(bool& 結束) override {
        結束 = 已供 >= 5;
        if (結束) return;
        設定欄位值(QStringLiteral("號"), ++已供);
        if (已供 >= 3) 設定欄位值(QStringLiteral("遲"), 已供 * 10);
    }
    void Detail_Format() override {
        if (txt換->文字() == QStringLiteral("3")) txt換->資料欄位 = QStringLiteral("遲");
    }

  private:
    int 已供 = 0;
};

TEST(報表引擎, 欄位隨欄名與資料欄變動) {
    欄位漸增報表 報表;
    const 報表頁 頁 = 報表.執行().頁(0);
    EXPECT_EQ(
        文字們(頁, QStringLiteral("txt遲")),
        (QStringList{{}, {}, QStringLiteral("30"), QStringLiteral("40"), QStringLiteral("50")}));
    EXPECT_EQ(文字們(頁, QStringLiteral("txt換")),
              (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                           QStringLiteral("40"), QStringLiteral("50")}));
    EXPECT_EQ(文字們(頁, QStringLiteral("txt合")), QStringList{QStringLiteral("120")});
}

// A layout that opens its own row source in its initialisation and looks at the
// first row there, as the bound layouts do.
class 自有查詢報表 : public 報表版面 {
  public:
    自有查詢報表() {
        Detail->高度 = 300;
        Detail->新增欄位(QStringLiteral("txt代號"), 0, 0, 1000, 300, QStringLiteral("代號"));
    }
    QString 第一筆代號;

  protected:
    void ActiveReport_Initialize() override {
        設定資料來源(std::make_unique<陣列資料來源>(列印陣列::由列建立(
            {{QStringLiteral("K1")}, {QStringLiteral("K2")}}, {QStringLiteral("代號")})));
        if (移至第一筆()) 第一筆代號 = 欄位文字(QStringLiteral("代號"));
    }
};

TEST(報表引擎, 初始化可讀第一筆且不遺漏) {
    自有查詢報表 報表;
    報表.載入();
    EXPECT_EQ(報表.第一筆代號, QStringLiteral("K1"));
    const 報表頁 頁 = 報表.執行().頁(0);
    EXPECT_EQ(文字們(頁, QStringLiteral("txt代號")),
              (QStringList{QStringLiteral("K1"), QStringLiteral("K2")}));
}

TEST(報表引擎, 長報表逐頁串流不全留在記憶體) {
    陣列清單報表 報表;
    報表.Detail->每頁筆數 = 20;
    int 已產生 = 0;
    const int 總筆數 = 20 * 1500;
    報表.設定資料來源(std::make_unique<函式資料來源>(
        QStringList{QStringLiteral("0"), QStringLiteral("1")}, [&](QVector<QVariant>* 列) {
            if (已產生 >= 總筆數) return false;
            ++已產生;
            *列 = {QStringLiteral("C%1").arg(已產生), QStringLiteral("名稱")};
            return true;
        }));
    報表.開始執行();
    int 最多頁 = 0;
    while (報表.繼續執行(報表.文件()->頁數() + 100)) {
        最多頁 = qMax(最多頁, 報表.文件()->記憶體內頁數());
        // Rows are read as pages are made, not all at once.
        EXPECT_LE(已產生, (報表.文件()->頁數() + 1) * 20 + 1);
    }
    報表文件& 文件 = *報表.文件();
    EXPECT_EQ(文件.頁數(), 1500);
    EXPECT_LE(最多頁, 報表文件::快取上限);
    EXPECT_EQ(文件.頁(999).文字(QStringLiteral("fld代號")), QStringLiteral("C19981"));
    EXPECT_EQ(文件.頁(0).文字(QStringLiteral("fld代號")), QStringLiteral("C1"));
}

}  // namespace

namespace {

// A band that is short on most rows and tall on the last one, with rules that
// reach into the tall part: in a short band they stop at its bottom.
class 線條截斷報表 : public 報表版面 {
  public:
    線條截斷報表() {
        頁面().設定邊界(0, 0, 0, 0);
        Detail->高度 = 300;
        Detail->新增欄位(QStringLiteral("txt代號"), 0, 0, 1000, 300, QStringLiteral("0"));
        Detail->新增線條(QStringLiteral("直線"), 2000, 0, 2000, 1200);
        Detail->新增線條(QStringLiteral("倒線"), 3000, 1200, 3000, 0);
        Detail->新增線條(QStringLiteral("斜線"), 4000, 0, 5000, 1200);
        Detail->新增線條(QStringLiteral("下方線"), 0, 600, 5000, 600);
        Detail->新增方框(QStringLiteral("外框"), 5500, 0, 1000, 1200);
    }
    bool 全短 = false;

  protected:
    void Detail_Format() override { Detail->高度 = 資料結束() && !全短 ? 1200 : 300; }
};

TEST(報表引擎, 線條在區段印出高度處截斷) {
    線條截斷報表 報表;
    報表.取得欲列印陣列資料(列印陣列::由列建立({{QStringLiteral("A")}, {QStringLiteral("B")}}));
    const 報表頁 頁 = 報表.執行().頁(0);
    const auto 直線 = 頁.尋找(QStringLiteral("直線"));
    ASSERT_EQ(直線.size(), 2);
    EXPECT_EQ(直線[0]->線段, QLine(2000, 0, 2000, 300));
    EXPECT_EQ(直線[1]->線段, QLine(2000, 300, 2000, 1500));  // the tall band: whole
    EXPECT_EQ(頁.尋找(QStringLiteral("倒線"))[0]->線段, QLine(3000, 300, 3000, 0));
    EXPECT_EQ(頁.尋找(QStringLiteral("斜線"))[0]->線段, QLine(4000, 0, 4250, 300));
    // Below the short band altogether: only in the tall one.
    ASSERT_EQ(頁.尋找(QStringLiteral("下方線")).size(), 1);
    EXPECT_EQ(頁.尋找(QStringLiteral("下方線"))[0]->線段.y1(), 300 + 600);
    // A frame keeps its size and is cut at the short band's bottom.
    const auto 外框 = 頁.尋找(QStringLiteral("外框"));
    ASSERT_EQ(外框.size(), 2);
    EXPECT_EQ(外框[0]->區域, QRect(5500, 0, 1000, 1200));
    EXPECT_EQ(外框[0]->裁切, QRect(5500, 0, 1000, 300));
    EXPECT_TRUE(外框[1]->裁切.isNull());
}

TEST(報表引擎, 截斷的方框不畫出底邊) {
    線條截斷報表 報表;
    報表.全短 = true;
    報表.取得欲列印陣列資料(列印陣列::由列建立({{QStringLiteral("A")}}));
    報表文件& 文件 = 報表.執行();
    // Through the spool and back.
    const 報表頁 頁 = 文件.頁(0);
    ASSERT_EQ(頁.尋找(QStringLiteral("外框")).size(), 1);
    EXPECT_EQ(頁.尋找(QStringLiteral("外框"))[0]->裁切, QRect(5500, 0, 1000, 300));
    QImage 圖(800, 200, QImage::Format_ARGB32);
    圖.fill(Qt::white);
    {
        QPainter p(&圖);
        繪製報表頁(p, 頁, 文件, 0.1);
    }
    int 上邊 = 0, 底邊 = 0, 之下 = 0;
    for (int x = 570; x < 630; ++x) {
        for (int y = 0; y <= 2; ++y) 上邊 += qGray(圖.pixel(x, y)) < 128;
        for (int y = 28; y <= 32; ++y) 底邊 += qGray(圖.pixel(x, y)) < 128;
    }
    for (int y = 33; y < 200; ++y)
        for (int x = 540; x < 660; ++x) 之下 += qGray(圖.pixel(x, y)) < 128;
    EXPECT_GT(上邊, 0);
    EXPECT_EQ(底邊, 0);
    EXPECT_EQ(之下, 0);
}

// One band of one-line texts: a 14-point figure in a box of 300 twips, the
// same in a box that holds it, one centred in a box of 200, amounts in boxes
// of 900 twips (one that fits, one of eight digits), and a wrapping remark.
class 容納測試報表 : public 報表版面 {
  public:
    容納測試報表() {
        Detail->高度 = 600;
        auto 欄 = [&](const char* 名, int 左, int 寬, int 高, double 級,
                      垂直對齊 垂直 = 垂直對齊::靠上) {
            報表欄位* f =
                Detail->新增欄位(QString::fromUtf8(名), 左, 60, 寬, 高, QString::fromUtf8(名));
            f->字型.大小 = 級;
            f->垂直 = 垂直;
            f->自動換行 = false;
            return f;
        };
        欄("矮", 0, 1500, 300, 14);
        欄("足", 1600, 1500, 450, 14);
        欄("中", 3200, 1500, 200, 14, 垂直對齊::置中);
        欄("金額", 4800, 900, 300, 10);
        欄("大額", 5800, 900, 300, 10);
        報表欄位* 備註 =
            Detail->新增欄位(QStringLiteral("備註"), 6800, 60, 900, 300, QStringLiteral("備註"));
        備註->自動換行 = true;
        備註->字型.大小 = 10;
    }
};

TEST(報表引擎, 單行文字不被框裁切) {
    容納測試報表 報表;
    報表.取得欲列印陣列資料(列印陣列::由列建立(
        {{QStringLiteral("240,000"), QStringLiteral("240,000"), QStringLiteral("240,000"),
          QStringLiteral("12,000"), QStringLiteral("12,000,000"),
          QStringLiteral("一二三四五六七八九十")}},
        {QStringLiteral("矮"), QStringLiteral("足"), QStringLiteral("中"), QStringLiteral("金額"),
         QStringLiteral("大額"), QStringLiteral("備註")}));
    const 報表頁 頁 = 報表.執行().頁(0);
    auto 項 = [&](const char* 名) { return *頁.尋找(QString::fromUtf8(名)).value(0); };
    const double 行 = 字行高({QStringLiteral("新細明體"), 14});
    ASSERT_GT(行, 300);  // the case the rule is for: 14 points need more than 300 twips
    // Too short: grown to the line from its top; about its middle when centred.
    const int 頂 = 頁.設定.上邊界 + 60, 左 = 頁.設定.左邊界;
    EXPECT_EQ(項("矮").區域.top(), 頂);
    EXPECT_GE(項("矮").區域.height(), 行);
    EXPECT_EQ(項("矮").字型.大小, 14);
    EXPECT_EQ(項("足").區域, QRect(左 + 1600, 頂, 1500, 450));
    EXPECT_GE(項("中").區域.height(), 行);
    EXPECT_NEAR(項("中").區域.center().y(), 頂 + 100, 1);
    // A value that fits keeps the layout's type; a wider one shrinks until whole.
    EXPECT_EQ(項("金額").字型.大小, 10);
    EXPECT_LT(項("大額").字型.大小, 10);
    EXPECT_GE(項("大額").字型.大小, 5);
    EXPECT_LE(QFontMetricsF(報表繪製字型(項("大額").字型))
                  .horizontalAdvance(QStringLiteral("12,000,000")),
              900);
    // A wrapping note in a box one line high prints as one line, never below
    // 7 points: ten characters do not fit two lines at 7 points in the box,
    // nor one, so it keeps 7 points and ends after its last whole character
    // that fits (at 10 points it broke into three lines and printed the
    // first alone).
    const 繪製項 註 = 項("備註");
    EXPECT_FALSE(註.換行);
    EXPECT_EQ(註.字型.大小, 7);
    EXPECT_EQ(註.內容, QStringLiteral("一二三四五六"));
    EXPECT_LE(QFontMetricsF(報表繪製字型(註.字型)).horizontalAdvance(註.內容), 註.區域.width());
}

}  // namespace
