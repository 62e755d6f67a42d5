// Output that draws pages while the layout runs: the same PDF as drawing a
// finished run, pages drawn before the rows are all read, the layout's events in
// their old order; the spool that keeps the pages for later reading; the painter
// state kept between the items of a page.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDataStream>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/reporting/報表版面.h"
#include "platform/reporting/報表繪製.h"
#include "platform/reporting/報表輸出.h"

namespace {

// Where a layout shows the report's page count.
enum class 總頁數位置 { 無, 每頁頁尾, 報表尾, 群組頁尾 };

// A grouped list of 每頁筆數 rows a page; the rows are made as they are read and
// counted. Records whether the print-progress events came after the run.
class 逐頁清單報表 : public 報表版面 {
  public:
    逐頁清單報表(int 筆數, 總頁數位置 位置, int 每頁筆數 = 10) : 筆數_(筆數) {
        頁面().設定邊界(400, 400, 400, 400);
        PageHeader->高度 = 500;
        PageHeader->新增標籤(QStringLiteral("lbl標題"), QStringLiteral("逐頁清單"), 0, 0, 6000,
                             400);
        auto* 頁碼 = PageHeader->新增欄位(QStringLiteral("fld頁碼"), 8000, 0, 800, 400);
        頁碼->特殊 = 特殊欄位::頁碼;
        auto* 群組 = 新增群組(QStringLiteral("類別"));
        群組->高度 = 400;
        群組->重新編頁 = true;
        群組->新增欄位(QStringLiteral("txt類別"), 0, 0, 3000, 300, QStringLiteral("類別"));
        Detail->高度 = 300;
        Detail->每頁筆數 = 每頁筆數;
        Detail->新增欄位(QStringLiteral("txt代號"), 0, 0, 2000, 300, QStringLiteral("代號"));
        auto* 金額 =
            Detail->新增欄位(QStringLiteral("txt金額"), 3000, 0, 2000, 300, QStringLiteral("金額"));
        金額->輸出格式 = QStringLiteral("#,##0");
        金額->對齊 = 水平對齊::靠右;
        金額->前景色 = Qt::darkBlue;
        PageFooter->高度 = 400;
        ReportFooter->高度 = 400;
        if (位置 != 總頁數位置::無) {
            報表區段* 區段 = 位置 == 總頁數位置::報表尾 ? ReportFooter : PageFooter;
            auto* 總數 = 區段->新增欄位(QStringLiteral("fld總頁數"), 8000, 0, 1500, 300);
            總數->特殊 = 特殊欄位::總頁數;
            總數->輸出格式 = QStringLiteral("共0頁");
            if (位置 == 總頁數位置::群組頁尾) 總數->頁碼群組 = 1;
        }
        設定資料來源(std::make_unique<函式資料來源>(
            QStringList{QStringLiteral("類別"), QStringLiteral("代號"), QStringLiteral("金額")},
            [this](QVector<QVariant>* 列) {
                if (已讀 >= 筆數_) return false;
                ++已讀;
                if (每筆讀取時) 每筆讀取時();
                *列 = {QStringLiteral("類%1").arg(已讀 / 45), QStringLiteral("C%1").arg(已讀),
                       QString::number(已讀 * 1234)};
                return true;
            }));
    }

    int 已讀 = 0;
    std::function<void()> 每筆讀取時;
    int 進度次數 = 0;
    bool 進度在執行中 = false;

  protected:
    void ActiveReport_PrintProgress() override {
        ++進度次數;
        if (!已執行完畢()) 進度在執行中 = true;
    }

  private:
    int 筆數_;
};

// The PDF without what differs between two writings of it (dates, document ID).
QByteArray 去除時間(QByteArray pdf) {
    static const QRegularExpression 日期(QStringLiteral(R"(\(D:[0-9+\-Z':]*\))"));
    static const QRegularExpression 編號(QStringLiteral(R"(/ID\s*\[[^\]]*\])"));
    static const QRegularExpression 後設(
        QStringLiteral(R"(<x:xmpmeta.*</x:xmpmeta>)"),
        QRegularExpression::DotMatchesEverythingOption);
    QString 文 = QString::fromLatin1(pdf);
    文.remove(日期).remove(編號).remove(後設);
    return 文.toLatin1();
}

int PDF頁數(const QByteArray& pdf) {
    static const QRegularExpression 頁(QStringLiteral(R"(/Type\s*/Page[^s])"));
    return static_cast<int>(QString::fromLatin1(pdf).count(頁));
}

TEST(逐頁輸出, 邊排邊畫與排完再畫的PDF相同) {
    struct 情況 {
        const char* 名;
        總頁數位置 位置;
        int 筆數;
    };
    const 情況 表[] = {
        {"no page count", 總頁數位置::無, 95},
        {"page count on every page", 總頁數位置::每頁頁尾, 95},
        {"page count on the last page only", 總頁數位置::報表尾, 95},
        {"group page count", 總頁數位置::群組頁尾, 130},
        {"one row", 總頁數位置::報表尾, 1},
    };
    for (const 情況& c : 表) {
        SCOPED_TRACE(c.名);
        逐頁清單報表 邊排(c.筆數, c.位置);
        QBuffer 甲;
        甲.open(QIODevice::WriteOnly);
        QString 錯誤;
        ASSERT_TRUE(報表輸出::寫入PDF(邊排, &甲, &錯誤)) << 錯誤.toStdString();

        逐頁清單報表 排完(c.筆數, c.位置);
        排完.執行();
        QBuffer 乙;
        乙.open(QIODevice::WriteOnly);
        ASSERT_TRUE(報表輸出::寫入PDF(排完, &乙));

        const int 頁數 = 排完.文件()->頁數();
        EXPECT_EQ(邊排.文件()->頁數(), 頁數);
        EXPECT_EQ(PDF頁數(甲.data()), 頁數);
        EXPECT_EQ(去除時間(甲.data()), 去除時間(乙.data()));
        // One progress event a page, after the run as before.
        EXPECT_EQ(邊排.進度次數, 頁數);
        EXPECT_FALSE(邊排.進度在執行中);
        // The pages stay readable after the output, with their counts resolved.
        EXPECT_EQ(邊排.文件()->頁(0).文字(QStringLiteral("txt代號")), QStringLiteral("C1"));
        if (c.位置 == 總頁數位置::每頁頁尾)
            EXPECT_EQ(邊排.文件()->文字(0, QStringLiteral("fld總頁數")),
                      QStringLiteral("共%1頁").arg(頁數));
    }
}

TEST(逐頁輸出, 頁面在讀完資料前已畫出且記憶體只留幾頁) {
    逐頁清單報表 報表(3000, 總頁數位置::無);
    QBuffer 緩衝;
    緩衝.open(QIODevice::WriteOnly);
    qint64 讀最後一筆時 = -1;
    int 最多頁 = 0;
    報表.每筆讀取時 = [&] {
        if (報表.文件()) 最多頁 = qMax(最多頁, 報表.文件()->記憶體內頁數());
        if (報表.已讀 == 3000) 讀最後一筆時 = 緩衝.size();
    };
    ASSERT_TRUE(報表輸出::寫入PDF(報表, &緩衝));
    // Each group starts its own page, ten rows a page: 44 rows, 65 groups of 45 and
    // 31 rows make 5 + 65 x 5 + 4 pages.
    const int 頁數 = 報表.文件()->頁數();
    ASSERT_EQ(頁數, 334);
    EXPECT_EQ(PDF頁數(緩衝.data()), 頁數);
    // Most of the PDF was written while rows were still being read.
    EXPECT_GT(讀最後一筆時, 緩衝.size() / 2) << 緩衝.size();
    EXPECT_LE(最多頁, 報表文件::快取上限);
    EXPECT_EQ(報表.文件()->頁(頁數 - 1).文字(QStringLiteral("txt代號")), QStringLiteral("C3000"));
}

TEST(逐頁輸出, 印表機只印所選頁並在頁數待定的頁後等到排完) {
    QTemporaryDir 目錄;
    struct 情況 {
        const char* 名;
        總頁數位置 位置;
        int 從頁, 到頁;
        int 應印;
    };
    // 35 rows, ten a page: four pages.
    const 情況 表[] = {
        {"all pages", 總頁數位置::無, 0, 0, 4},
        {"pages 2 to 3", 總頁數位置::無, 2, 3, 2},
        {"from page 3", 總頁數位置::報表尾, 3, 0, 2},
        {"pages 2 to 9 with counts", 總頁數位置::每頁頁尾, 2, 9, 3},
        {"range past the end", 總頁數位置::無, 5, 6, 0},
    };
    for (const 情況& c : 表) {
        SCOPED_TRACE(c.名);
        逐頁清單報表 報表(35, c.位置);
        QPrinter 印表機(QPrinter::HighResolution);
        印表機.setOutputFormat(QPrinter::PdfFormat);
        const QString 路徑 = 目錄.filePath(QString::fromLatin1(c.名) + QStringLiteral(".pdf"));
        印表機.setOutputFileName(路徑);
        EXPECT_EQ(報表輸出::繪製至印表機(報表, 印表機, c.從頁, c.到頁), c.應印 > 0);
        EXPECT_EQ(報表.文件()->頁數(), 4);
        EXPECT_EQ(報表.進度次數, c.應印);
        EXPECT_FALSE(報表.進度在執行中);
        if (c.應印 == 0) continue;
        QFile f(路徑);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(PDF頁數(f.readAll()), c.應印);
    }
}

// Every field of the page model, away from its default.
報表頁 滿頁(int 頁碼) {
    報表頁 頁;
    頁.頁碼 = 頁碼;
    頁.設定.設定自訂紙張(半張紙寬, 半張紙高, 300);
    頁.設定.方向 = 紙張方向::橫式;
    頁.設定.設定邊界(11, 22, 33, 44);
    頁.設定.位移X = -55;
    頁.設定.位移Y = 66;
    繪製項 字;
    字.名稱 = QStringLiteral("txt名稱%1").arg(頁碼);
    字.區域 = QRect(-10, 20, 3000, 400);
    字.內容 = QStringLiteral("第%1頁\n𠀀字").arg(頁碼);
    字.字型 = {QStringLiteral("標楷體"), 13.5, true, false, true, true};
    字.前景色 = 0xff123456;
    字.背景色 = 0x80fedcba;
    字.對齊 = 水平對齊::靠右;
    字.垂直 = 垂直對齊::靠下;
    字.換行 = false;
    字.直書 = true;
    字.佔位種類 = 繪製項::佔位::群組總頁數;
    字.佔位鍵 = 7;
    字.佔位格式 = QStringLiteral("#,##0");
    字.框線邊 = 5;
    字.線寬 = 30;
    字.線色 = 0xff00ff00;
    繪製項 線;
    線.類 = 繪製項::種類::線;
    線.名稱 = QStringLiteral("Line1");
    線.線段 = QLine(1, 2, 3000, -4);
    線.線樣式 = 線型::點虛線;
    繪製項 框;
    框.類 = 繪製項::種類::方框;
    框.形狀 = 方框形狀::圓角矩形;
    框.圓角 = 120;
    框.填滿色 = 0xffeeeeee;
    框.裁切 = QRect(5, 6, 7, 8);
    框.內容 = QString();  // null stays null
    框.佔位格式 = QStringLiteral("");
    繪製項 圖;
    圖.類 = 繪製項::種類::圖片;
    圖.圖片鍵 = QByteArray("0123456789abcdef");
    圖.尺寸 = 圖片尺寸::延展;
    // An item like the one before it, then items back at defaults after it
    // (a page is kept as each item's fields that differ from the last's).
    頁.項目 = {字, 字, 線, 框, 圖};
    return 頁;
}

QByteArray 序列(const 報表頁& 頁) {
    QByteArray 位元組;
    QDataStream s(&位元組, QIODevice::WriteOnly);
    s << 頁;  // null and empty texts differ here
    return 位元組;
}

TEST(報表文件, 頁面存入暫存檔後讀回每個欄位都不變) {
    報表文件 文件;
    const int 頁數 = 報表文件::快取上限 + 5;
    for (int i = 1; i <= 頁數; ++i) 文件.加入頁(滿頁(i));
    // Read in an order that moves the file position between the appends' end and
    // the pages: every page comes back whole.
    for (int i : {0, 頁數 - 1, 3, 1, 2, 頁數 - 2}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(序列(文件.頁(i)), 序列(滿頁(i + 1)));
    }
    文件.加入頁(滿頁(頁數 + 1));
    EXPECT_EQ(序列(文件.頁(頁數)), 序列(滿頁(頁數 + 1)));
    EXPECT_EQ(序列(文件.頁(4)), 序列(滿頁(5)));
}

TEST(報表文件, 接收者依序拿到每一頁) {
    報表文件 文件;
    QList<int> 頁碼;
    文件.設定接收([&](int 索引, const 報表頁& 頁) {
        EXPECT_EQ(文件.頁數(), 索引 + 1);  // the page is kept before it is handed on
        頁碼 << 頁.頁碼;
    });
    for (int i = 1; i <= 3; ++i) 文件.加入頁(滿頁(i));
    文件.設定接收({});
    文件.加入頁(滿頁(4));
    EXPECT_EQ(頁碼, (QList<int>{1, 2, 3}));
}

// The items of a page drawn in one go match the items drawn each on its own:
// the font and pen the painter keeps between items never leak into the next.
TEST(報表繪製, 一次畫整頁與逐項分別畫相同) {
    auto 文字 = [](int x, int y, const QString& 內容, 報表字型 字型, quint32 色) {
        繪製項 項;
        項.名稱 = 內容;
        項.區域 = QRect(x, y, 4000, 700);
        項.內容 = 內容;
        項.字型 = 字型;
        項.前景色 = 色;
        return 項;
    };
    const 報表字型 大粗{QStringLiteral("新細明體"), 24, true};
    const 報表字型 小{QStringLiteral("新細明體"), 10};
    報表頁 頁;
    頁.項目 << 文字(100, 100, QStringLiteral("紅大"), 大粗, 0xffff0000);
    繪製項 框字 = 文字(100, 900, QStringLiteral("框字"), 大粗, 0xffff0000);
    框字.框線邊 = 15;
    框字.線色 = 0xff00ff00;
    框字.線寬 = 40;
    頁.項目 << 框字;
    頁.項目 << 文字(100, 1700, QStringLiteral("紅大"), 大粗, 0xffff0000);
    繪製項 裁切字 = 文字(100, 2500, QStringLiteral("裁切藍小"), 小, 0xff0000ff);
    裁切字.裁切 = QRect(100, 2500, 4000, 700);
    頁.項目 << 裁切字;
    頁.項目 << 文字(100, 3300, QStringLiteral("藍小"), 小, 0xff0000ff);
    繪製項 線;
    線.類 = 繪製項::種類::線;
    線.線段 = QLine(100, 4100, 4000, 4100);
    線.線色 = 0xff00ff00;
    線.線寬 = 60;
    頁.項目 << 線;
    頁.項目 << 文字(100, 4300, QStringLiteral("紅大"), 大粗, 0xffff0000);
    繪製項 框;
    框.類 = 繪製項::種類::方框;
    框.區域 = QRect(100, 5100, 3000, 500);
    框.線色 = 0xff00ffff;
    框.線寬 = 50;
    頁.項目 << 框 << 文字(100, 5800, QStringLiteral("紅大"), 大粗, 0xffff0000);
    頁.項目 << 文字(100, 6600, QStringLiteral("黑小"), 小, 0xff000000);

    報表文件 文件;
    QImage 整頁(500, 800, QImage::Format_ARGB32);
    整頁.fill(Qt::white);
    {
        QPainter p(&整頁);
        繪製報表頁(p, 頁, 文件, 0.07);
    }
    QImage 逐項(整頁.size(), QImage::Format_ARGB32);
    逐項.fill(Qt::white);
    {
        QPainter p(&逐項);
        for (const 繪製項& 項 : 頁.項目) {
            報表頁 一項;
            一項.項目 << 項;
            繪製報表頁(p, 一項, 文件, 0.07);
        }
    }
    EXPECT_TRUE(整頁 == 逐項);
}

}  // namespace
