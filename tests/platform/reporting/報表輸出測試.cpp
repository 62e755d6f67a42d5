/*
 * Follows reports from layout to output: a run lays the rows of a data source out as items on the
 * pages of a document, and those items are drawn on an image or written to a PDF. The tests
 * compare positions and texts in the document, then the pixels or PDF bytes that come out. The PDF
 * helpers read the written file themselves, going from page object to contents and fonts. Layout
 * positions are in twentieths of a point, so 1440 make an inch and drawing at scale 0.1 turns ten
 * of them into one pixel.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <stdexcept>

#include "PDF文字檢查.h"
#include "platform/reporting/PDF文字對照.h"
#include "platform/reporting/報表版面.h"
#include "platform/reporting/報表繪製.h"
#include "platform/reporting/報表輸出.h"

namespace {

// A plain list layout in the shape of the memo list: company heading, title,
// print date and page number on every page; one block of labelled fields per
// row with a date through "###/##/##" and a text box of several lines.
class 範例清單報表 : public 報表版面 {
  public:
    範例清單報表() {
        預設字型 = {QStringLiteral("新細明體"), 12};
        PageHeader->高度 = 1890;
        txt公司名稱 = PageHeader->新增欄位(QStringLiteral("txt公司名稱"), 720, 0, 10080, 540);
        txt公司名稱->字型 = {QStringLiteral("標楷體"), 20};
        txt公司名稱->對齊 = 水平對齊::置中;
        auto* 標題 = PageHeader->新增標籤(QStringLiteral("Label1"), QStringLiteral("備忘錄資料表"),
                                          4320, 540, 2880, 540);
        標題->字型 = {QStringLiteral("標楷體"), 18};
        標題->對齊 = 水平對齊::置中;
        PageHeader->新增標籤(QStringLiteral("Label21"), QStringLiteral("印表日期："), 900, 1440,
                             1260, 360);
        txt列表日期 = PageHeader->新增欄位(QStringLiteral("txt列表日期"), 2160, 1440, 1350, 360);
        PageHeader->新增標籤(QStringLiteral("Label28"), QStringLiteral("頁　　次："), 8550, 1440,
                             1260, 360);
        auto* 頁次 = PageHeader->新增欄位(QStringLiteral("Field2"), 9810, 1440, 720, 360);
        // No text is set for this field; the engine fills in the number of the page being laid
        // out.
        頁次->特殊 = 特殊欄位::頁碼;

        // An upright A4 page is about 16838 high. The heading of 1890 and two blocks of 5580 take
        // 13050, while a third block would need 18630, so a page holds two rows.
        Detail->高度 = 5580;
        Detail->新增線條(QStringLiteral("Line3"), 720, 0, 10800, 0);
        Detail->新增標籤(QStringLiteral("Label2"), QStringLiteral("代　　號："), 900, 270, 1260,
                         360);
        Detail->新增欄位(QStringLiteral("txt代號"), 2160, 270, 3690, 360, QStringLiteral("代號"));
        Detail->新增標籤(QStringLiteral("Label3"), QStringLiteral("日　　期："), 900, 990, 1260,
                         360);
        auto* 日期 = Detail->新增欄位(QStringLiteral("txt日期"), 2160, 990, 3690, 360,
                                      QStringLiteral("日期"));
        日期->輸出格式 = QStringLiteral("###/##/##");
        Detail->新增標籤(QStringLiteral("Label20"), QStringLiteral("摘　　要："), 900, 2430, 1260,
                         360);
        Detail->新增欄位(QStringLiteral("txt摘要"), 2160, 2430, 8280, 2970, QStringLiteral("摘要"));
        Detail->新增線條(QStringLiteral("Line2"), 720, 5490, 10800, 5490);
    }

  protected:
    void ActiveReport_ReportStart() override {
        頁面().方向 = 紙張方向::直式;
        // The first value is the top margin and the third the left one, as the positions checked
        // in the tests show. The paper is left alone here, so a size chosen before the run
        // survives.
        頁面().設定邊界(300, 200, 400, 300);
    }
    void PageHeader_Format() override {
        txt公司名稱->設定文字(QStringLiteral("測試有限公司"));
        txt列表日期->設定文字(QStringLiteral("114/3/5"));
    }

  private:
    報表欄位* txt公司名稱;
    報表欄位* txt列表日期;
};

// Builds the given number of rows with codes M001, M002 and so on. The date has seven digits with
// a leading zero, which gives the date mask a year below 100 to handle.
列印陣列 備忘(int 筆數) {
    QVector<QVector<QVariant>> 列;
    for (int i = 1; i <= 筆數; ++i)
        列.push_back({QStringLiteral("M%1").arg(i, 3, 10, QLatin1Char('0')),
                      QStringLiteral("0940715"),
                      QStringLiteral("第%1則：跨行的摘要文字。").arg(i)});
    return 列印陣列::由列建立(
        列, {QStringLiteral("代號"), QStringLiteral("日期"), QStringLiteral("摘要")});
}

TEST(範例清單, 每頁兩則備忘與頁首) {
    範例清單報表 報表;
    報表.設定資料來源(std::make_unique<陣列資料來源>(備忘(5)));
    報表文件& 文件 = 報表.執行();
    // Five rows at two a page fill two pages and half of a third. Index 1 is therefore page number
    // 2 and starts with M003.
    ASSERT_EQ(文件.頁數(), 3);
    const 報表頁 頁 = 文件.頁(1);
    EXPECT_EQ(頁.文字(QStringLiteral("txt公司名稱")), QStringLiteral("測試有限公司"));
    EXPECT_EQ(頁.文字(QStringLiteral("Field2")), QStringLiteral("2"));
    ASSERT_EQ(頁.尋找(QStringLiteral("txt代號")).size(), 2);
    EXPECT_EQ(頁.尋找(QStringLiteral("txt代號"))[0]->內容, QStringLiteral("M003"));
    // The mask drops the leading zero of the year: 0940715 becomes 94/07/15.
    EXPECT_EQ(頁.文字(QStringLiteral("txt日期")), QStringLiteral("94/07/15"));
    EXPECT_EQ(頁.尋找(QStringLiteral("Line2")).size(), 2);
    // Page set-up made at report start is on the pages.
    EXPECT_EQ(頁.設定.左邊界, 400);
    // Items carry page positions, not section positions: the margins are already added to the
    // place given in the layout.
    EXPECT_EQ(頁.尋找(QStringLiteral("txt公司名稱"))[0]->區域.topLeft(), QPoint(400 + 720, 300));
}

// A file that cannot be opened gives an empty array, so the callers' checks on page count or
// content fail instead of this helper.
QByteArray 讀檔(const QString& 路徑) {
    QFile f(路徑);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The MediaBox sizes (in points) of the pages of a PDF.
QList<QSizeF> 頁面尺寸(const QByteArray& pdf) {
    QList<QSizeF> 結果;
    // Reading the bytes as Latin-1 keeps one character for each byte, so compressed streams
    // between the page objects do not upset the search.
    static const QRegularExpression 樣式(
        QStringLiteral(R"(/MediaBox\s*\[\s*0\s+0\s+([0-9.]+)\s+([0-9.]+)\s*\])"));
    auto it = 樣式.globalMatch(QString::fromLatin1(pdf));
    while (it.hasNext()) {
        const auto m = it.next();
        結果 << QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
    }
    return 結果;
}

// The text a PDF viewer finds on each page: every glyph a page draws through
// a font of the document, read back through that font's ToUnicode map ('?'
// for a glyph the map lacks).
QStringList PDF頁面文字(const QByteArray& pdf) {
    // Maps object number to object body. A body ends at the nearest endobj and spans several
    // lines, hence the option that lets the dot match line breaks.
    QMap<int, QByteArray> 物件;
    static const QRegularExpression 物件樣式(QStringLiteral(R"((\d+) 0 obj(.*?)endobj)"),
                                             QRegularExpression::DotMatchesEverythingOption);
    for (auto it = 物件樣式.globalMatch(QString::fromLatin1(pdf)); it.hasNext();) {
        const auto m = it.next();
        物件.insert(m.captured(1).toInt(), m.captured(2).toLatin1());
    }
    auto 串流 = [](const QByteArray& o) {
        // The 7 is the length of the marker with its line break. When the marker is absent indexOf
        // gives -1, the start becomes 6, and the next line returns an empty array.
        const qsizetype 起 = o.indexOf("stream\n") + 7, 迄 = o.lastIndexOf("endstream");
        if (起 < 7 || 迄 < 起) return QByteArray();
        QByteArray 資料 = o.mid(起, 迄 - 起);
        if (!o.contains("/FlateDecode")) return 資料;
        // PDF holds bare zlib data, but qUncompress wants four bytes in front of it with the
        // expected length, high byte first. The unpacked length is not known here, so 50 times the
        // packed size serves as an estimate.
        const quint32 n = quint32(資料.size()) * 50;
        // Starting from a QByteArray makes each plus append a byte; plain chars would be added up
        // as integers.
        資料.prepend(QByteArray(1, char(n >> 24)) + char(n >> 16) + char(n >> 8) + char(n));
        return qUncompress(資料);
    };
    // Finds the object number that a key refers to, such as 12 in "/ToUnicode 12 0 R". A missing
    // key gives 0, for which the object map yields an empty body and so an empty stream.
    auto 參照 = [](const QByteArray& o, const char* 鍵) {
        const QRegularExpression r(QString::fromLatin1(鍵) + QStringLiteral(R"(\s+(\d+) 0 R)"));
        return r.match(QString::fromLatin1(o)).captured(1).toInt();
    };
    // Each font's codes and the characters they stand for.
    QMap<int, QMap<int, QChar>> 字對照;
    // Matches a range entry of a ToUnicode map: first code, last code, then either a list of
    // values in brackets or one starting value.
    static const QRegularExpression 區段(QStringLiteral(R"(<([0-9A-F]+)>\s*<([0-9A-F]+)>\s*(\[[^\]]*\]|<[0-9A-F]+>))"));
    static const QRegularExpression 十六(QStringLiteral("<([0-9A-F]+)>"));
    for (auto i = 物件.cbegin(); i != 物件.cend(); ++i) {
        // Composite fonts are the ones whose codes are read below as four hex digits, so other
        // objects are passed over.
        if (!i.value().contains("/Subtype /Type0")) continue;
        const QString 對照 = QString::fromLatin1(串流(物件.value(參照(i.value(), "/ToUnicode"))));
        for (auto it = 區段.globalMatch(對照); it.hasNext();) {
            const auto m = it.next();
            const int 首 = m.captured(1).toInt(nullptr, 16), 末 = m.captured(2).toInt(nullptr, 16);
            if (m.captured(3).startsWith(u'[')) {
                // With a list, the values go to consecutive codes from the first one on.
                int k = 首;
                for (auto v = 十六.globalMatch(m.captured(3)); v.hasNext(); ++k)
                    字對照[i.key()][k] = QChar(v.next().captured(1).toInt(nullptr, 16));
            } else {
                const int u = m.captured(3).mid(1, m.captured(3).size() - 2).toInt(nullptr, 16);
                // With a single value, the characters run on along with the codes. For <0010>
                // <0019> <0030>, code 0012 becomes 0030 + 2 = 0032, the digit 2.
                for (int k = 首; k <= 末; ++k) 字對照[i.key()][k] = QChar(u + k - 首);
            }
        }
    }
    QStringList 頁面;
    static const QRegularExpression 字型(QStringLiteral(R"(/(F\d+)\s+(\d+) 0 R)"));
    // Either a font selection or a shown hex string. Both must come from one pass in stream order,
    // because a string is decoded with the font selected last before it.
    static const QRegularExpression 記號(QStringLiteral(R"(/(F\d+) [\d.]+ Tf|<([0-9A-Fa-f]+)>\s*Tj)"));
    // The map is sorted by object number, so the texts come out in that order; the test below
    // relies on it matching the page order.
    for (auto i = 物件.cbegin(); i != 物件.cend(); ++i) {
        // The first text also occurs in "/Type /Pages"; requiring /Contents leaves out the page
        // tree node, which draws nothing.
        if (!i.value().contains("/Type /Page") || !i.value().contains("/Contents")) continue;
        // Font names such as F7 are looked up through the resources of this page and lead to the
        // object number under which the character map was stored.
        QMap<QString, int> 資源字型;
        for (auto it = 字型.globalMatch(QString::fromLatin1(物件.value(參照(i.value(), "/Resources"))));
             it.hasNext();) {
            const auto m = it.next();
            資源字型.insert(m.captured(1), m.captured(2).toInt());
        }
        QString 文字;
        int 目前 = 0;
        for (auto it = 記號.globalMatch(QString::fromLatin1(串流(物件.value(參照(i.value(), "/Contents")))));
             it.hasNext();) {
            const auto m = it.next();
            if (!m.captured(1).isEmpty()) {
                目前 = 資源字型.value(m.captured(1));
                continue;
            }
            const QString h = m.captured(2);
            // One glyph code is four hex digits, so 00120013 gives codes 0012 and 0013. An unknown
            // font or code turns into a question mark.
            for (int k = 0; k + 4 <= h.size(); k += 4)
                文字 += 字對照.value(目前).value(h.mid(k, 4).toInt(nullptr, 16), QLatin1Char('?'));
        }
        頁面 << 文字;
    }
    return 頁面;
}

// Every page's text can be found and copied: ASCII digits among Chinese
// characters ("第3則", "TEL：111") come back as the digits they are.
TEST(報表PDF, 每頁文字皆可擷取) {
    QTemporaryDir 目錄;
    範例清單報表 報表;
    報表.設定資料來源(std::make_unique<陣列資料來源>(備忘(5)));
    const QString 路徑 = 目錄.filePath(QStringLiteral("文字.pdf"));
    QString 錯誤;
    ASSERT_TRUE(報表.匯出PDF(路徑, &錯誤)) << 錯誤.toStdString();
    const QStringList 頁面 = PDF頁面文字(讀檔(路徑));
    ASSERT_EQ(頁面.size(), 3);
    for (int i = 0; i < 頁面.size(); ++i) {
        // The report's own texts hold no ASCII question mark, so finding one means a drawn glyph
        // had no entry in its font's map.
        EXPECT_FALSE(頁面[i].contains(u'?')) << i << " " << 頁面[i].toStdString();
        EXPECT_TRUE(頁面[i].contains(QStringLiteral("測試有限公司"))) << 頁面[i].toStdString();
    }
    EXPECT_TRUE(頁面[1].contains(QStringLiteral("第3則"))) << 頁面[1].toStdString();
    EXPECT_TRUE(頁面[1].contains(QStringLiteral("M003"))) << 頁面[1].toStdString();
}

// A line in each face the layouts ask for, holding the characters the Ming
// face (Noto CJK) draws with the glyph of a radical or a symbol below them.
class 共用字形報表 : public 報表版面 {
  public:
    static inline const QString 常用字 =
        QStringLiteral("一二人八十大小山戶方日月止片行金頁 日期 金 額 台北市中山區 ～／兀");
    共用字形報表() {
        // Each entry becomes one line of the same text, and the test expects that text 8 times, so
        // a change in the number of entries needs a change there.
        const 報表字型 字型們[] = {
            {QStringLiteral("新細明體"), 12},
            {QStringLiteral("新細明體"), 12, true},
            {QStringLiteral("細明體"), 10},
            {QStringLiteral("PMingLiU"), 9},
            {QStringLiteral("標楷體"), 14},
            {QStringLiteral("Noto Sans CJK TC"), 12},
            {QStringLiteral("Noto Sans CJK TC"), 11, true},
            {QStringLiteral("不存在的字型"), 12},
        };
        // Lines are 600 apart and 500 high; eight of them make one block of 4800, printed once for
        // each row of data.
        Detail->高度 = 600 * int(std::size(字型們));
        int 上 = 0;
        for (const 報表字型& 字 : 字型們) {
            auto* 標 =
                Detail->新增標籤(QStringLiteral("lbl%1").arg(上), 常用字, 300, 上, 10000, 500);
            標->字型 = 字;
            上 += 600;
        }
    }
};

// A PDF reader finds each character as drawn, never the radical that shares
// its glyph: a saved statement is searched for 日期, 金額 and 中山.
TEST(報表PDF, 與部首共用字形的字擷取為畫出的字) {
    需要PDFTOTEXT();
    共用字形報表 報表;
    // A single row prints the block of lines once. Its column is bound to no label and merely
    // makes the detail section run.
    列印陣列 一列 = 列印陣列::由列建立({{QStringLiteral("x")}}, {QStringLiteral("x")});
    報表.設定資料來源(std::make_unique<陣列資料來源>(一列));
    const QString 讀到 = 檢查報表PDF文字(報表);
    // Line breaks and gaps in the extracted text depend on the extraction, so blanks are removed
    // on both sides of the comparison. This also lets 金 額, drawn with a gap, be found as 金額.
    const QString 無空白 = QString(讀到).remove(QRegularExpression(QStringLiteral("\\s")));
    EXPECT_EQ(無空白.count(QString(共用字形報表::常用字).remove(QLatin1Char(' '))), 8)
        << 讀到.toStdString();
    for (const QString& 詞 :
         {QStringLiteral("日期"), QStringLiteral("金額"), QStringLiteral("中山")})
        EXPECT_TRUE(無空白.contains(詞)) << 詞.toStdString();
}

// Only the values of the text maps change, never a code, a run of consecutive
// values or a byte outside the maps, and a marker cut between two writes is
// found all the same.
TEST(報表PDF, 文字對照只改對照的值) {
    // The code 2F47 stands in places that must stay: before beginbfrange, and as first and last
    // code of a range. As the third part or inside brackets it is a value and changes. The range
    // 0010 to 0019 keeps 2F00 although the table has an entry for it, since changing the start
    // would shift all ten values.
    const QByteArray 原 =
        "stream\n<2F47> beginbfrange\n<2F47> <2F47> <2F47>\n<0001> <0003> [<2F47> <0041> "
        "<2FA6>]\n<0010> <0019> <2F00>\nendbfrange\n<2F47> 2 beginbfrange\n<0004> <0004> "
        "<2F2D>\nendbfrange\nend";
    const QByteArray 預期 =
        "stream\n<2F47> beginbfrange\n<2F47> <2F47> <65E5>\n<0001> <0003> [<65E5> <0041> "
        "<91D1>]\n<0010> <0019> <2F00>\nendbfrange\n<2F47> 2 beginbfrange\n<0004> <0004> "
        "<5C71>\nendbfrange\nend";
    // A length of 1 splits every marker between writes, 3 and 7 cut at shifting places, and 1000
    // exceeds the input, so everything arrives in one write.
    for (const int 段長 : {1, 3, 7, 1000}) {
        QBuffer 目標;
        目標.open(QIODevice::WriteOnly);
        int 問 = 0;
        文字對照修正 修正(&目標, [&] {
            ++問;
            return QHash<char16_t, char16_t>{
                {0x2F47, 0x65E5}, {0x2FA6, 0x91D1}, {0x2F2D, 0x5C71}, {0x2F00, 0x4E00}};
        });
        修正.open(QIODevice::WriteOnly);
        for (qsizetype i = 0; i < 原.size(); i += 段長) 修正.write(原.mid(i, 段長));
        ASSERT_TRUE(修正.完成());
        EXPECT_EQ(目標.data(), 預期) << 段長;
        // The input has two maps, yet the table of replacements is asked for once and used for
        // both.
        EXPECT_EQ(問, 1);
    }
}

TEST(報表PDF, 半張紙的頁面大小) {
    QTemporaryDir 目錄;
    範例清單報表 報表;
    報表.頁面().設定自訂紙張(半張紙寬, 半張紙高);
    // The half sheet is 396 x 20 = 7920 high. The usual block of 5580 with the heading of 1890 and
    // the top margin of 300 would take 7770, leaving just 150 for the bottom margin.
    報表.Detail->高度 = 3000;
    報表.設定資料來源(std::make_unique<陣列資料來源>(備忘(3)));
    const QString 路徑 = 目錄.filePath(QStringLiteral("半張.pdf"));
    QString 錯誤;
    // Report start sets margins only; the half sheet set before the run stays.
    ASSERT_TRUE(報表.匯出PDF(路徑, &錯誤)) << 錯誤.toStdString();
    const QList<QSizeF> 尺寸 = 頁面尺寸(讀檔(路徑));
    ASSERT_EQ(尺寸.size(), 報表.文件()->頁數());
    for (const QSizeF& s : 尺寸) {
        EXPECT_NEAR(s.width(), 612, 0.5);   // 8.5 in
        EXPECT_NEAR(s.height(), 396, 0.5);  // 5.5 in
    }
}

// An envelope: Chou #3 turned to landscape, the address in vertical writing.
class 信封測試報表 : public 報表版面 {
  public:
    信封測試報表() {
        GroupHeader1 = 新增群組(QStringLiteral("客戶代號"));
        GroupHeader1->高度 = 4485;
        auto* 地址 = GroupHeader1->新增欄位(QStringLiteral("txt通訊地址"), 2340, 630, 8820, 810,
                                            QStringLiteral("通訊地址"));
        // The @ in front of the face name asks for vertical writing; the item on the page then has
        // 直書 set.
        地址->字型 = {QStringLiteral("@新細明體"), 18};
    }
    報表區段* GroupHeader1;

  protected:
    void ActiveReport_ReportStart() override {
        頁面().方向 = 紙張方向::橫式;
        頁面().紙張 = 紙張代碼::信封長3號;
        頁面().設定邊界(400, 500, 300, 200);
    }
    void GroupHeader1_BeforePrint() override {
        // 資料結束 already holds while the header of the last row is printed, so the last envelope
        // asks for no break. A fixed break after the section would lead to an empty page at the
        // end.
        GroupHeader1->換頁 = 資料結束() ? 換頁方式::無 : 換頁方式::之後;
    }
};

TEST(報表PDF, 橫式信封一封一頁) {
    QTemporaryDir 目錄;
    信封測試報表 報表;
    報表.設定資料來源(std::make_unique<陣列資料來源>(
        列印陣列::由列建立({{QStringLiteral("C1"), QStringLiteral("台北市信義路一段1號")},
                            {QStringLiteral("C2"), QStringLiteral("台中市中港路二段2號")}},
                           {QStringLiteral("客戶代號"), QStringLiteral("通訊地址")})));
    const QString 路徑 = 目錄.filePath(QStringLiteral("信封.pdf"));
    ASSERT_TRUE(報表.匯出PDF(路徑));
    ASSERT_EQ(報表.文件()->頁數(), 2);
    const 繪製項* 地址 = 報表.文件()->頁(1).尋找(QStringLiteral("txt通訊地址")).value(0);
    ASSERT_NE(地址, nullptr);
    EXPECT_TRUE(地址->直書);
    EXPECT_EQ(地址->內容, QStringLiteral("台中市中港路二段2號"));
    const QList<QSizeF> 尺寸 = 頁面尺寸(讀檔(路徑));
    ASSERT_EQ(尺寸.size(), 2);
    // Turned to landscape, the long side is the width: 235 mm is about 666.1 points and 120 mm
    // about 340.2.
    EXPECT_NEAR(尺寸[0].width(), 235 / 25.4 * 72, 1.0);
    EXPECT_NEAR(尺寸[0].height(), 120 / 25.4 * 72, 1.0);
}

TEST(頁面設定, 具名紙張以其名交給印表機並依方向轉向) {
    struct 情況 {
        int 紙張;
        紙張方向 方向;
        QPageSize::PageSizeId 名;
        QPageLayout::Orientation 印表方向;
    };
    // Landscape keeps the paper's name and changes the orientation alone. B5 stands for the JIS
    // size, which is larger than ISO B5.
    const 情況 表[] = {
        {紙張代碼::A4, 紙張方向::直式, QPageSize::A4, QPageLayout::Portrait},
        {紙張代碼::A4, 紙張方向::橫式, QPageSize::A4, QPageLayout::Landscape},
        {紙張代碼::Letter, 紙張方向::橫式, QPageSize::Letter, QPageLayout::Landscape},
        {紙張代碼::B5, 紙張方向::直式, QPageSize::JisB5, QPageLayout::Portrait},
        {紙張代碼::信封DL, 紙張方向::直式, QPageSize::EnvelopeDL, QPageLayout::Portrait},
        {紙張代碼::信封長3號, 紙張方向::橫式, QPageSize::EnvelopeChou3, QPageLayout::Landscape},
    };
    for (const 情況& c : 表) {
        SCOPED_TRACE(c.紙張);
        頁面設定 設定;
        設定.紙張 = c.紙張;
        設定.方向 = c.方向;
        const QPageLayout 版 = 設定.轉為版面();
        EXPECT_EQ(版.pageSize().id(), c.名);
        EXPECT_EQ(版.orientation(), c.印表方向);
        // The page the painter works on is the page the layout lays out.
        const QSizeF 點 = 版.fullRectPoints().size();
        // 頁面大小 already has its sides swapped for landscape. The tolerance of one point covers the
        // whole-number points of fullRectPoints.
        EXPECT_NEAR(點.width(), 設定.頁面大小().width() / 20.0, 1.0);
        EXPECT_NEAR(點.height(), 設定.頁面大小().height() / 20.0, 1.0);
    }
    // The half sheet is no paper of a name: its size goes as it is printed.
    頁面設定 半張;
    半張.設定自訂紙張(半張紙寬, 半張紙高);
    const QPageLayout 版 = 半張.轉為版面();
    // The sheet is wider than it is high, yet it counts as portrait: a custom size is given as
    // printed and must not be turned again.
    EXPECT_EQ(版.orientation(), QPageLayout::Portrait);
    EXPECT_NEAR(版.fullRectPoints().width(), 612, 0.5);
    EXPECT_NEAR(版.fullRectPoints().height(), 396, 0.5);
}

class 橫式清單報表 : public 範例清單報表 {
  protected:
    void ActiveReport_ReportStart() override {
        // The base handler has to run first: it sets the margins but also the upright direction,
        // which would otherwise undo the line after it.
        範例清單報表::ActiveReport_ReportStart();
        頁面().方向 = 紙張方向::橫式;
    }
};

TEST(報表PDF, 橫式A4的頁面大小) {
    QTemporaryDir 目錄;
    橫式清單報表 報表;
    報表.設定資料來源(std::make_unique<陣列資料來源>(備忘(3)));
    const QString 路徑 = 目錄.filePath(QStringLiteral("橫式.pdf"));
    ASSERT_TRUE(報表.匯出PDF(路徑));
    const QList<QSizeF> 尺寸 = 頁面尺寸(讀檔(路徑));
    ASSERT_FALSE(尺寸.isEmpty());
    for (const QSizeF& s : 尺寸) {
        EXPECT_NEAR(s.width(), 842, 1.0);
        EXPECT_NEAR(s.height(), 595, 1.0);
    }
}

class 列印時失敗報表 : public 範例清單報表 {
  protected:
    // Fails in the middle of an export, when the progress event of a page is raised.
    void ActiveReport_PrintProgress() override { throw std::runtime_error("印表機離線"); }
};

TEST(報表PDF, 匯出失敗時保留原檔) {
    QTemporaryDir 目錄;
    const QString 路徑 = 目錄.filePath(QStringLiteral("舊檔.pdf"));
    {
        QFile f(路徑);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old content");
    }
    列印時失敗報表 報表;
    報表.設定資料來源(std::make_unique<陣列資料來源>(備忘(2)));
    // The exception passes through the export to the caller, and the file that was at the path
    // keeps its bytes.
    EXPECT_THROW(報表.匯出PDF(路徑), std::runtime_error);
    EXPECT_EQ(讀檔(路徑), QByteArray("old content"));
    EXPECT_EQ(QDir(目錄.path()).entryList(QDir::Files).size(), 1);  // no temporary left behind

    範例清單報表 好報表;
    好報表.設定資料來源(std::make_unique<陣列資料來源>(備忘(2)));
    // A successful export to the same path does replace the old file.
    ASSERT_TRUE(好報表.匯出PDF(路徑));
    EXPECT_TRUE(讀檔(路徑).startsWith("%PDF"));
    // A folder that does not exist is reported by the return value, not by an exception.
    EXPECT_FALSE(好報表.匯出PDF(目錄.filePath(QStringLiteral("沒有的資料夾/x.pdf"))));
}

// The ink of a drawn page: the bounding box of the dark pixels.
QRect 墨跡(const 報表頁& 頁, const 報表文件& 文件) {
    QImage 圖(600, 600, QImage::Format_ARGB32);
    圖.fill(Qt::white);
    {
        // The painter lives in its own block so that drawing has ended before the pixels are read.
        QPainter p(&圖);
        繪製報表頁(p, 頁, 文件, 0.1);
    }
    // Starts as a null rectangle, which takes on the first dark pixel when united with it. A page
    // without ink returns it unchanged, and isValid is then false.
    QRect 框;
    for (int y = 0; y < 圖.height(); ++y)
        for (int x = 0; x < 圖.width(); ++x)
            if (qGray(圖.pixel(x, y)) < 128) 框 |= QRect(x, y, 1, 1);
    return 框;
}

TEST(報表繪製, 直書文字轉向) {
    報表文件 文件;
    報表頁 頁;
    繪製項 項;
    項.類 = 繪製項::種類::文字;
    項.內容 = QStringLiteral("一一一");  // three horizontal strokes
    項.字型 = {QStringLiteral("新細明體"), 36};
    項.區域 = QRect(500, 500, 4000, 1000);
    頁.項目 << 項;
    const QRect 橫 = 墨跡(頁, 文件);
    // The flag is the sole difference between the two drawings, so a change in the ink comes from
    // turning the text.
    頁.項目[0].直書 = true;
    const QRect 直 = 墨跡(頁, 文件);
    ASSERT_TRUE(橫.isValid());
    ASSERT_TRUE(直.isValid());
    // Horizontally the strokes form one long line; turned, each stroke stands upright.
    EXPECT_GT(橫.width(), 5 * 橫.height());
    EXPECT_GT(直.height(), 3 * 橫.height());
    EXPECT_GT(直.height(), 40);  // most of the 72-pixel em
}

TEST(報表繪製, 放不下的文字在方塊邊緣截斷) {
    報表文件 文件;
    報表頁 頁;
    繪製項 項;
    項.類 = 繪製項::種類::文字;
    項.內容 = QString(200, QChar(0x5B57));  // far more lines than the box holds
    項.字型 = {QStringLiteral("新細明體"), 12};
    // At a tenth, a 12-point character is 24 pixels wide. The box takes about 8 in a line, so 200
    // characters need some 25 lines where 60 pixels have room for about two.
    項.區域 = QRect(500, 500, 2000, 600);
    頁.項目 << 項;
    const QRect 墨 = 墨跡(頁, 文件);  // drawn at a tenth: the box is 50, 50, 200 x 60
    ASSERT_TRUE(墨.isValid());
    EXPECT_TRUE(QRect(50, 50, 200, 60).adjusted(-1, -1, 1, 1).contains(墨))
        << 墨.y() << " " << 墨.height();
    EXPECT_GT(墨.height(), 40);  // the lines that fit are there
}

TEST(報表繪製, 文字的字色底色粗體與對齊) {
    報表版面 版面;
    // Without margins the positions in the header section are also the positions on the page,
    // which the pixel checks below use directly.
    版面.頁面().設定邊界(0, 0, 0, 0);
    版面.PageHeader->高度 = 1200;
    auto* 標 = 版面.PageHeader->新增標籤(QStringLiteral("lbl標"), QStringLiteral("一一"), 500, 500,
                                         4000, 600);
    標->字型 = {QStringLiteral("新細明體"), 20, true};
    標->前景色 = Qt::red;
    標->背景色 = Qt::yellow;
    標->對齊 = 水平對齊::靠右;
    報表文件& 文件 = 版面.執行();
    const 報表頁 頁 = 文件.頁(0);
    const 繪製項* 項 = 頁.尋找(QStringLiteral("lbl標")).value(0);
    ASSERT_NE(項, nullptr);
    EXPECT_TRUE(項->字型.粗體);
    EXPECT_EQ(QColor::fromRgba(項->前景色), QColor(Qt::red));
    EXPECT_EQ(QColor::fromRgba(項->背景色), QColor(Qt::yellow));

    // Drawn at a tenth: the box is 50, 50, 400 x 60 pixels.
    QImage 圖(600, 200, QImage::Format_RGB32);
    圖.fill(Qt::white);
    {
        QPainter p(&圖);
        繪製報表頁(p, 頁, 文件, 0.1);
    }
    EXPECT_EQ(QColor(圖.pixel(60, 60)), QColor(Qt::yellow));  // the box's background
    QRect 紅字;
    for (int y = 0; y < 圖.height(); ++y)
        for (int x = 0; x < 圖.width(); ++x) {
            const QColor c(圖.pixel(x, y));
            // The low limit for green keeps out the yellow background, whose red is just as high.
            if (c.red() > 200 && c.green() < 80 && c.blue() < 80) 紅字 |= QRect(x, y, 1, 1);
        }
    ASSERT_TRUE(紅字.isValid());
    // Right-aligned in the box.
    EXPECT_GT(紅字.left(), 250);
    EXPECT_LE(紅字.right(), 450);
}

TEST(報表輸出, 預覽與列印可由測試接手) {
    int 預覽次數 = 0;
    報表輸出::設定預覽處理([&](報表版面& 版面) {
        ++預覽次數;
        EXPECT_GT(版面.執行().頁數(), 0);
    });
    // Returning the dialog flag shows in one value that the flag reaches the handler and that its
    // result comes back from 列印.
    報表輸出::設定列印處理([&](報表版面&, bool 對話框) { return 對話框; });
    範例清單報表 報表;
    報表.設定資料來源(std::make_unique<陣列資料來源>(備忘(1)));
    報表.預覽();
    EXPECT_EQ(預覽次數, 1);
    EXPECT_TRUE(報表.列印(true));
    EXPECT_FALSE(報表.列印(false));
    // The handlers outlive the test unless cleared, and the preview one holds a reference to the
    // local counter.
    報表輸出::設定預覽處理({});
    報表輸出::設定列印處理({});
}

TEST(報表輸出, 沒有預設印表機時直接列印失敗並留下原因) {
    // With a default printer present, the direct print below would send a page to it.
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a default printer exists";
    範例清單報表 報表;
    報表.設定資料來源(std::make_unique<陣列資料來源>(備忘(1)));
    EXPECT_FALSE(報表.列印(false));
    EXPECT_EQ(報表.文件()->錯誤(), QStringLiteral("找不到預設印表機"));
}

}  // namespace

namespace {

// A logo from the bytes of a picture file and printer offsets on a preprinted form.
class 圖片報表 : public 報表版面 {
  public:
    圖片報表() {
        頁面().設定邊界(200, 200, 300, 200);
        頁面().位移X = 100;
        頁面().位移Y = -50;
        PageHeader->高度 = 1000;
        Image1 = PageHeader->新增圖片(QStringLiteral("Image1"), 90, 45, 1365, 870);
        // Stretching fills the whole box whatever the picture's proportions, here 20 x 10 in a box
        // of 1365 x 870.
        Image1->尺寸 = 圖片尺寸::延展;
        Detail->高度 = 300;
    }
    報表圖片* Image1;
};

TEST(報表繪製, 圖片與印表位移) {
    QImage 紅(20, 10, QImage::Format_RGB32);
    紅.fill(Qt::red);
    QByteArray 位元組;
    QBuffer 緩衝(&位元組);
    緩衝.open(QIODevice::WriteOnly);
    ASSERT_TRUE(紅.save(&緩衝, "PNG"));

    圖片報表 報表;
    ASSERT_TRUE(報表.Image1->設定圖片資料(位元組));
    EXPECT_FALSE(報表.Image1->設定圖片資料(QByteArray("not a picture")));
    // Bytes that cannot be read as a picture also clear the one set before, so the picture must be
    // set again before the run.
    EXPECT_FALSE(報表.Image1->有圖片());
    ASSERT_TRUE(報表.Image1->設定圖片資料(位元組));
    報表文件& 文件 = 報表.執行();
    const 報表頁 頁 = 文件.頁(0);
    const 繪製項* 圖 = 頁.尋找(QStringLiteral("Image1")).value(0);
    ASSERT_NE(圖, nullptr);
    // Margin, printer offset and place in the section add up: 490 from the left and 195 from the
    // top.
    EXPECT_EQ(圖->區域, QRect(300 + 100 + 90, 200 - 50 + 45, 1365, 870));
    // The item carries a key and the document holds the picture in its own size; scaling happens
    // when the page is drawn.
    EXPECT_EQ(文件.圖片(圖->圖片鍵).size(), QSize(20, 10));

    QImage 畫(1300, 1300, QImage::Format_ARGB32);
    畫.fill(Qt::white);
    {
        QPainter p(&畫);
        繪製報表頁(p, 頁, 文件, 0.1);
    }
    EXPECT_EQ(QColor(畫.pixel(100, 40)), QColor(Qt::red));  // inside the logo's box
    EXPECT_EQ(QColor(畫.pixel(10, 10)), QColor(Qt::white));
}

}  // namespace

namespace {

TEST(報表引擎, 資料結束在最後一筆時成立) {
    信封測試報表 報表;
    報表.設定資料來源(std::make_unique<陣列資料來源>(
        列印陣列::由列建立({{QStringLiteral("C1"), QStringLiteral("甲")},
                            {QStringLiteral("C2"), QStringLiteral("乙")},
                            {QStringLiteral("C3"), QStringLiteral("丙")}},
                           {QStringLiteral("客戶代號"), QStringLiteral("通訊地址")})));
    報表文件& 文件 = 報表.執行();
    // One envelope a page, and no blank page after the last one.
    ASSERT_EQ(文件.頁數(), 3);
    EXPECT_EQ(文件.頁(2).文字(QStringLiteral("txt通訊地址")), QStringLiteral("丙"));
    // The setting is left over from the last BeforePrint call, so it tells what 資料結束 returned
    // there.
    EXPECT_EQ(報表.GroupHeader1->換頁, 換頁方式::無);
}

}  // namespace
