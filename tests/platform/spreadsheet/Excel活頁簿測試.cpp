/*
 * Builds workbooks through Excel活頁簿, saves them to a temporary directory and checks them twice
 * over: by reading them back with 讀取Excel檔 and by looking for exact markup in the raw zip parts.
 * The reader is also fed packages and .xls record streams assembled by hand, which lets a test
 * hold cells, styles and damage in a known place. For .xls input the tests walk the whole route:
 * the record check, the converter, the comparison of its cells with the stored ones, and FreeXL.
 * That route depends on a shared converter setting, so a test that changes it must put the former
 * value back before the next one runs. The last groups damage sound input with seeded random
 * numbers and ask only for an answer, with a reason when it is a refusal.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <limits>
#include <tuple>

#include "platform/spreadsheet/Excel活頁簿.h"
#include "platform/spreadsheet/Excel讀取.h"
#include "platform/spreadsheet/xls紀錄.h"
#include "support/檔案大小上限.h"
#include "測試檔案.h"

namespace {

// GoogleTest makes a new fixture object for each test, so every test gets its own directory,
// deleted with its contents when the object goes. Tests may therefore reuse a file name such as
// 格式.xlsx, and may count the files in the directory without meeting those of another test.
class Excel寫入 : public ::testing::Test {
  protected:
    QTemporaryDir 目錄;
    QString 路徑(const QString& 名) const { return 目錄.filePath(名); }
};

// A sheet keeps each distinct format once: cells that end with equal
// formats share one, however many rows there are, and a change that
// depends on the cell's place (the range's outer edge) still gives each
// cell its own. Written and read back, each cell shows its format.
TEST_F(Excel寫入, 相同格式只存一份且各格格式不混) {
    Excel活頁簿 簿;
    Excel工作表& 表 = 簿.工作表();
    // Large enough that one stored format per cell would give thousands of entries, far from the
    // limit checked below.
    const int 列數 = 5000;
    for (int 列 = 1; 列 <= 列數; ++列) {
        表.寫入文字(列, 1, QStringLiteral("甲%1").arg(列));
        表.寫入數字(列, 2, 列);
        表.寫入數字(列, 3, 列 * 1.5);
    }
    表.範圍(1, 2, 列數, 3).數字格式(QStringLiteral("#,##0.00"));
    // The bottom rule belongs to the outer edge of the range, so of the 5000 rows only the last
    // gets it. Row 1 must stay without one, and the rule must be added to the number format
    // already on columns 2 and 3, not replace it.
    表.範圍(1, 1, 列數, 3).邊框(Excel邊::下, Excel框線::粗);
    // One cell changed after it shared its format with thousands of others: only A2 may turn bold,
    // so the shared format must not be altered in place. The neighbours A3 and B2 are checked for
    // this below.
    表.範圍(2, 1, 2, 1).粗體();
    // none, the number format, the bottom rule on either, the bold one
    EXPECT_LE(表.格式數(), 6);
    EXPECT_EQ(表.格式(1, 2).數字格式, QStringLiteral("#,##0.00"));
    EXPECT_FALSE(表.格式(1, 1).數字格式.has_value());
    EXPECT_FALSE(表.格式(1, 2).下框.has_value());
    EXPECT_EQ(表.格式(列數, 1).下框, Excel框線::粗);
    EXPECT_EQ(表.格式(列數, 3).下框, Excel框線::粗);
    EXPECT_EQ(表.格式(列數, 3).數字格式, QStringLiteral("#,##0.00"));
    EXPECT_TRUE(表.格式(2, 1).粗體.value_or(false));
    EXPECT_FALSE(表.格式(3, 1).粗體.value_or(false));
    EXPECT_FALSE(表.格式(2, 2).粗體.value_or(false));

    ASSERT_TRUE(簿.儲存(路徑(QStringLiteral("格式.xlsx"))));
    const Excel讀取結果 讀 = 讀取Excel檔(路徑(QStringLiteral("格式.xlsx")));
    ASSERT_TRUE(讀.成功) << 讀.錯誤.toStdString();
    const Excel讀取工作表& r = 讀.工作表[0];
    EXPECT_EQ(r.文字(列數, 1), QStringLiteral("甲%1").arg(列數));
    // Row 3 holds 3 * 1.5 = 4.5, shown under the two-decimal format as "4.50"; the last row's 5000
    // also gains its thousands separator.
    EXPECT_EQ(r.文字(3, 3), QStringLiteral("4.50"));
    EXPECT_EQ(r.文字(列數, 2), QStringLiteral("5,000.00"));
}

TEST_F(Excel寫入, 文字與數字各自寫入並讀回) {
    Excel活頁簿 簿;
    Excel工作表& 表 = 簿.工作表();
    表.寫入文字(1, 1, QStringLiteral("0012"));
    // A text that begins with "=" has to stay a text. Were it stored as a formula, the cell would
    // read back as 2 and the sheet part would hold an <f> element, which the end of the test rules
    // out.
    表.寫入文字(QStringLiteral("B1"), QStringLiteral("=1+1"));
    表.寫入文字(1, 3, QStringLiteral("'0012"));
    表.寫入數字(2, 1, 12.5);
    表.寫入數字(2, 2, 1234);
    表.範圍(QStringLiteral("B2")).數字格式(QStringLiteral("#,##0"));
    表.寫入數字(2, 3, 3);
    表.範圍(QStringLiteral("C2")).數字格式(QStringLiteral("0.00"));
    表.寫入數字(2, 4, 45296);  // 2024-01-05
    表.範圍(QStringLiteral("D2")).數字格式(QStringLiteral("yyyy/mm/dd"));
    表.寫入值(3, 1, QStringLiteral("客戶名稱"));
    表.寫入值(3, 2, 7);
    表.寫入值(3, 3, QVariant());
    // Neither NaN nor an infinity can be written as a cell's number, so both are expected to leave
    // the cell without a value, just as the empty QVariant does.
    表.寫入數字(3, 4, qQNaN());  // a quotient by zero
    表.寫入數字(3, 5, qInf());
    ASSERT_TRUE(簿.儲存(路徑(QStringLiteral("往返.xlsx"))));

    const Excel讀取結果 讀 = 讀取Excel檔(路徑(QStringLiteral("往返.xlsx")));
    ASSERT_TRUE(讀.成功) << 讀.錯誤.toStdString();
    ASSERT_EQ(讀.工作表.size(), 1);
    const Excel讀取工作表& r = 讀.工作表[0];
    EXPECT_EQ(r.名稱, QStringLiteral("Sheet1"));
    // The type is checked besides the text: "0012" turned into a number would lose its leading
    // zeros, which matters for codes.
    EXPECT_EQ(r.值(1, 1).typeId(), QMetaType::QString);
    EXPECT_EQ(r.文字(1, 1), QStringLiteral("0012"));
    EXPECT_EQ(r.文字(1, 2), QStringLiteral("=1+1"));  // a text, never a formula
    EXPECT_EQ(r.文字(1, 3), QStringLiteral("'0012"));
    EXPECT_EQ(r.值(2, 1).typeId(), QMetaType::Double);
    EXPECT_EQ(r.文字(2, 1), QStringLiteral("12.5"));
    EXPECT_EQ(r.文字(2, 2), QStringLiteral("1,234"));
    EXPECT_DOUBLE_EQ(r.值(2, 2).toDouble(), 1234);
    EXPECT_EQ(r.文字(2, 3), QStringLiteral("3.00"));
    EXPECT_EQ(r.文字(2, 4), QStringLiteral("2024/01/05"));
    EXPECT_EQ(r.值(2, 4).toDateTime().date(), QDate(2024, 1, 5));
    EXPECT_EQ(r.文字(3, 1), QStringLiteral("客戶名稱"));
    EXPECT_EQ(r.文字(3, 2), QStringLiteral("7"));
    EXPECT_FALSE(r.有值(3, 3));
    EXPECT_FALSE(r.有值(3, 4));
    EXPECT_FALSE(r.有值(3, 5));
    const QString xml = QString::fromUtf8(
        讀取部件(路徑(QStringLiteral("往返.xlsx")), QStringLiteral("xl/worksheets/sheet1.xml")));
    EXPECT_FALSE(xml.contains(QStringLiteral("<f>")));
}

TEST_F(Excel寫入, 合併置中框線字型與版面) {
    Excel活頁簿 簿;
    Excel工作表& 表 = 簿.工作表();
    表.設定欄寬(QStringLiteral("A"), 10);
    表.設定欄寬(2, 15);
    表.設定預設列高(20);
    // Set on the sheet's default format before any cell is touched; C1 must still show it after
    // the merge has added its own horizontal alignment.
    表.預設格式().垂直 = Excel垂直::置中;
    表.選取(QStringLiteral("A1:G1"));
    // Works on the current selection, so the call to 選取 just before decides what is merged. The
    // same holds for 置中 on A5:J5 further down.
    合併置中(表);
    表.設定列高(1, 23);
    表.範圍(QStringLiteral("A1")).字型(QStringLiteral("標楷體"), 20, true);
    表.寫入文字(QStringLiteral("A1"), QStringLiteral("公司名稱"));
    表.選取(QStringLiteral("A5:J5"));
    // Centres each cell of A5:J5 without merging them, which is why J5 must be centred while
    // "A5:J5" must not appear among the merged ranges.
    置中(表);
    表.範圍(QStringLiteral("A4:G4")).邊框(Excel邊::下, Excel框線::中);
    表.範圍(QStringLiteral("A5:G5")).邊框(Excel邊::下, Excel框線::細);
    合併靠左(表.範圍(QStringLiteral("A6:C6")));
    表.版面().紙張 = 9;
    // Margins are given in centimetres but stored in inches: 1 / 2.54 = 0.3937, the figure looked
    // for in the sheet part.
    表.版面().設定邊界公分(1, 1, 1, 1);
    表.版面().頁首邊界 = 0;
    表.版面().頁尾邊界 = 0;

    // C1 lies inside the merge A1:G1 but is not its first cell: the merge has to format every cell
    // it covers, or borders and alignment would differ along the range.
    const 儲存格格式 f = 表.格式(1, 3);
    EXPECT_EQ(f.水平, Excel水平::置中);
    EXPECT_EQ(f.垂直, Excel垂直::置中);
    EXPECT_EQ(f.自動換行, false);
    EXPECT_EQ(表.格式(5, 10).水平, Excel水平::置中);
    // J5 was centred with A5:J5, but the rule was drawn on A5:G5 only; H4 is likewise one column
    // past the rule on A4:G4. Both show that a border stops at its own range.
    EXPECT_FALSE(表.格式(5, 10).下框.has_value());
    EXPECT_EQ(表.格式(4, 7).下框, Excel框線::中);
    EXPECT_FALSE(表.格式(4, 8).下框.has_value());

    const QString 檔 = 路徑(QStringLiteral("格式.xlsx"));
    ASSERT_TRUE(簿.儲存(檔));
    const QString 表xml =
        QString::fromUtf8(讀取部件(檔, QStringLiteral("xl/worksheets/sheet1.xml")));
    EXPECT_TRUE(表xml.contains(QStringLiteral("<mergeCell ref=\"A1:G1\"/>")));
    EXPECT_TRUE(表xml.contains(QStringLiteral("<mergeCell ref=\"A6:C6\"/>")));
    EXPECT_FALSE(表xml.contains(QStringLiteral("A5:J5")));
    EXPECT_TRUE(表xml.contains(QStringLiteral("paperSize=\"9\"")));
    EXPECT_TRUE(表xml.contains(QStringLiteral("left=\"0.3937")));
    EXPECT_TRUE(表xml.contains(QStringLiteral("defaultRowHeight=\"20\"")));
    EXPECT_TRUE(表xml.contains(QStringLiteral("ht=\"23\"")));
    const QString 樣式 = QString::fromUtf8(讀取部件(檔, QStringLiteral("xl/styles.xml")));
    EXPECT_TRUE(樣式.contains(QStringLiteral("標楷體")));
    EXPECT_TRUE(樣式.contains(QStringLiteral("style=\"medium\"")));
    const Excel讀取結果 讀 = 讀取Excel檔(檔);
    ASSERT_TRUE(讀.成功);
    EXPECT_EQ(讀.工作表[0].文字(1, 1), QStringLiteral("公司名稱"));
}

TEST_F(Excel寫入, 分頁列與列印縮放) {
    // One layout and what the sheet part must and must not contain for it. Breaks are given as the
    // row that starts the new page, while the file stores the row above: 42 becomes id 41 and 83
    // becomes id 82. A scale of 100 writes no attribute, and 5 is raised to 10.
    struct 例 {
        QVector<int> 分頁列;
        int 縮放;
        QStringList 應有, 不應有;
    } 例表[] = {
        // Breaks given out of order and twice come out once each, in order;
        // a break above row 1 is dropped.
        {{83, 42, 1, 42},
         95,
         {QStringLiteral("scale=\"95\""),
          QStringLiteral("<rowBreaks count=\"2\" manualBreakCount=\"2\">"),
          QStringLiteral("<brk id=\"41\" max=\"16383\" man=\"1\"/><brk id=\"82\"")},
         {QStringLiteral("id=\"0\"")}},
        {{}, 100, {}, {QStringLiteral("rowBreaks"), QStringLiteral("scale=")}},
        {{},
         5,
         {QStringLiteral("scale=\"10\"")},
         {QStringLiteral("rowBreaks")}},  // held to Excel's range
    };
    int n = 0;
    for (const 例& e : 例表) {
        Excel活頁簿 簿;
        Excel工作表& 表 = 簿.工作表();
        // A text in row 100 makes the sheet reach past both breaks.
        表.寫入文字(100, 1, QStringLiteral("末列"));
        表.版面().分頁列 = e.分頁列;
        表.版面().縮放 = e.縮放;
        const QString 檔 = 路徑(QStringLiteral("分頁%1.xlsx").arg(++n));
        ASSERT_TRUE(簿.儲存(檔));
        const QString xml =
            QString::fromUtf8(讀取部件(檔, QStringLiteral("xl/worksheets/sheet1.xml")));
        for (const QString& t : e.應有) EXPECT_TRUE(xml.contains(t)) << n << " " << t.toStdString();
        for (const QString& t : e.不應有)
            EXPECT_FALSE(xml.contains(t)) << n << " " << t.toStdString();
    }
}

TEST_F(Excel寫入, 選取合併範圍的一格即選取整個合併範圍) {
    Excel活頁簿 簿;
    Excel工作表& 表 = 簿.工作表();
    合併置中(表.範圍(QStringLiteral("A1:K1")));
    表.選取(QStringLiteral("A1"));
    // Selecting one cell of a merge stands for all of it. The border call after this depends on
    // that: with A1 alone selected, the right edge would be drawn at column 1 instead of at K1,
    // column 11.
    EXPECT_EQ(表.選取範圍().區域(), 解析位址(QStringLiteral("A1:K1")));
    // A frame drawn on the selection reaches the merged cell's right edge.
    表.選取範圍().邊框(Excel邊::右, Excel框線::中);
    EXPECT_EQ(表.格式(1, 11).右框, Excel框線::中);
    表.選取(QStringLiteral("C1"));
    EXPECT_EQ(表.選取範圍().區域(), 解析位址(QStringLiteral("A1:K1")));
    表.選取(QStringLiteral("B2"));
    EXPECT_EQ(表.選取範圍().區域(), 解析位址(QStringLiteral("B2")));
    // A selection of several cells is taken as given. A1:B2 touches the merge A1:K1 but is not
    // widened to it; only a single-cell selection is.
    表.選取(QStringLiteral("A1:B2"));
    EXPECT_EQ(表.選取範圍().區域(), 解析位址(QStringLiteral("A1:B2")));

    合併靠右(表.範圍(QStringLiteral("J3:K3")));
    EXPECT_EQ(表.格式(3, 10).水平, Excel水平::靠右);
    EXPECT_EQ(表.格式(3, 11).垂直, Excel垂直::置中);
    EXPECT_EQ(表.格式(3, 10).自動換行, false);
    const QString 檔 = 路徑(QStringLiteral("合併.xlsx"));
    ASSERT_TRUE(簿.儲存(檔));
    const QString 表xml =
        QString::fromUtf8(讀取部件(檔, QStringLiteral("xl/worksheets/sheet1.xml")));
    EXPECT_TRUE(表xml.contains(QStringLiteral("<mergeCell ref=\"J3:K3\"/>")));
}

TEST(Excel合併, 新合併取代與它重疊的合併並保留其餘的次序) {
    // Merges are applied in the order of 依序合併, and 剩下 lists what must remain, also in order,
    // because the comparison is between whole vectors.
    struct 情形 {
        const char* 名;
        QStringList 依序合併;
        QStringList 剩下;
    };
    // A new merge removes each earlier one it overlaps and goes to the end. In the fourth case
    // B5:D5 removes A5:C5, then A5:B5 removes B5:D5, and F5:G5 touches nothing, which leaves A5:B5
    // and F5:G5. A single cell such as B1 removes A1:C1 but is no merge itself, so the list ends
    // empty. The last case overlaps a nine-row merge only in its fourth row, which a look at first
    // rows alone would miss.
    const QVector<情形> 情形們{
        {"不重疊", {"A1:B1", "C1:D1", "A2:D2"}, {"A1:B1", "C1:D1", "A2:D2"}},
        {"同列重疊", {"A1:B1", "C1:D1", "B1:C1"}, {"B1:C1"}},
        {"跨列者取代各列的", {"A1:B1", "A3:B3", "D2:E2", "A1:A3"}, {"D2:E2", "A1:A3"}},
        {"被取代後原處再合併", {"A5:C5", "B5:D5", "A5:B5", "F5:G5"}, {"A5:B5", "F5:G5"}},
        {"單格只取代不留下", {"A1:C1", "B1"}, {}},
        {"高合併只碰到中間一列", {"A1:A9", "B4:C4", "A4:B4"}, {"A4:B4"}},
    };
    for (const 情形& c : 情形們) {
        Excel活頁簿 簿;
        Excel工作表& 表 = 簿.工作表();
        for (const QString& 位址 : c.依序合併) 表.範圍(位址).合併();
        QVector<QRect> 期望;
        for (const QString& 位址 : c.剩下) 期望.push_back(解析位址(位址));
        EXPECT_EQ(表.合併範圍(), 期望) << c.名;
        // Selecting a cell finds the merge that covers it now, not a replaced one.
        for (const QRect& r : 期望) {
            // The rectangle holds columns as x and rows as y, so this is the merge's bottom left
            // cell: A3 for A1:A3. Taking the last row shows that the lookup works for rows below
            // the one where the merge begins.
            表.選取(欄名(r.left()) + QString::number(r.bottom()));
            EXPECT_EQ(表.選取範圍().區域(), r) << c.名;
        }
    }
}

TEST_F(Excel寫入, 失敗時保留原檔且不留暫存檔) {
    // A name the file system takes, whose temporary companion (".~name-xxxxxxxx.xlsx")
    // it does not: the library fails while writing. (A sheet name Excel would
    // refuse no longer fails: it is made valid.)
    const QString 檔 = 路徑(QString(245, QLatin1Char('a')) + QStringLiteral(".xlsx"));
    寫檔(檔, "old workbook");
    Excel活頁簿 簿;
    簿.工作表().寫入文字(1, 1, QStringLiteral("新"));
    QString 錯誤;
    EXPECT_FALSE(簿.儲存(檔, &錯誤));
    EXPECT_FALSE(錯誤.isEmpty());
    EXPECT_EQ(讀檔(檔), QByteArray("old workbook"));
    // Hidden files are listed too, because the temporary name starts with a dot and would
    // otherwise go unnoticed.
    EXPECT_EQ(QDir(目錄.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);

    EXPECT_FALSE(簿.儲存(路徑(QStringLiteral("沒有的資料夾/x.xlsx")), &錯誤));
    EXPECT_TRUE(錯誤.contains(QStringLiteral("資料夾不存在")));

    const QString 舊檔 = 路徑(QStringLiteral("舊.xlsx"));
    寫檔(舊檔, "old workbook");
    Excel活頁簿 好;
    好.工作表().寫入文字(1, 1, QStringLiteral("新"));
    ASSERT_TRUE(好.儲存(舊檔));
    // "PK" opens every zip file, so the old content really was replaced. The directory now holds
    // two files: this one and the long-named one from above.
    EXPECT_TRUE(讀檔(舊檔).startsWith("PK"));
    EXPECT_EQ(QDir(目錄.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);

    // The disk refusing the new workbook part way, with a long text that is
    // put in after the library wrote (a file-size limit stops root too).
    const QByteArray 原有 = 讀檔(舊檔);
    QString 長;
    // Random characters hardly compress. Each is one of 20,480, about 14.3 bits, so 15,000 of them
    // need some 26,000 bytes however well they are packed, and the workbook cannot shrink under
    // the limits used below. The fixed seed gives the same text on each run.
    QRandomGenerator 亂數(7);
    for (int i = 0; i < 15000; ++i) 長 += QChar(0x4E00 + 亂數.bounded(0x5000));
    // Adds 2500 * 7 = 17,500 characters for a total of 32,500, just under the 32,767 a cell takes.
    // The text is therefore not cut and must come back whole at the end, although escaping makes
    // its stored form longer than the limit.
    長 += QStringLiteral("_x0041_").repeated(2500);
    好.工作表().寫入文字(2, 1, 長);
    // Two sizes make the write fail at different points. Either way the save must report failure,
    // leave the existing workbook byte for byte and remove its temporary file.
    for (const int 上限 : {300, 15000}) {
        // The limit is tied to this object and ends with the loop body, so the reads that follow
        // and the last save run without it.
        const 檔案大小上限 限(上限);
        EXPECT_FALSE(好.儲存(舊檔, &錯誤)) << 上限;
    }
    EXPECT_EQ(讀檔(舊檔), 原有);
    EXPECT_EQ(QDir(目錄.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    ASSERT_TRUE(好.儲存(舊檔));
    EXPECT_TRUE(讀取Excel檔(舊檔).工作表[0].文字(2, 1) == 長);
}

TEST(Excel位址, 解析與欄名) {
    // Addresses come back as a QRect with the column as x and the row as y, both counted from 1;
    // B3 is column 2, row 3, one cell wide and high.
    EXPECT_EQ(解析位址(QStringLiteral("B3")), QRect(2, 3, 1, 1));
    EXPECT_EQ(解析位址(QStringLiteral("A1:G1")), QRect(QPoint(1, 1), QPoint(7, 1)));
    // Corners given in the wrong order are sorted, so that left <= right and top <= bottom hold
    // for every valid result.
    EXPECT_EQ(解析位址(QStringLiteral("$C$2:$A$5")), QRect(QPoint(1, 2), QPoint(3, 5)));
    EXPECT_EQ(解析位址(QStringLiteral("C:D")).left(), 3);
    EXPECT_EQ(解析位址(QStringLiteral("3:5")).top(), 3);
    // Each of these must give an invalid rectangle rather than a nearby cell. XFE1 is one column
    // past the last, XFD, and A1048577 one row past the last; "Ａ1" has a full-width letter, and
    // "A1:B" and "A:1" mix a cell or column with something of another kind.
    for (const char* 壞 : {"", "A0", "1A", "A1:B", "XFE1", "A1:B2:C3", "甲1", "$", "AAAA1",
                           "A12345678", "A1048577", "A:1", "A1$", "Ａ1", "A 1", "A1:"})
        EXPECT_FALSE(解析位址(QString::fromUtf8(壞)).isValid()) << 壞;
    // Lower case, blanks round either end and "$" before either part ("A$"
    // is column A).
    EXPECT_EQ(解析位址(QStringLiteral("A$")), QRect(QPoint(1, 1), QPoint(1, 1048576)));
    EXPECT_EQ(解析位址(QStringLiteral(" b3 : d$4 ")), QRect(QPoint(2, 3), QPoint(4, 4)));
    EXPECT_EQ(解析位址(QStringLiteral("XFD1048576")), QRect(16384, 1048576, 1, 1));
    // A row without a column covers all 16,384 columns, as a column without a row covers all
    // 1,048,576 rows.
    EXPECT_EQ(解析位址(QStringLiteral("$7")), QRect(QPoint(1, 7), QPoint(16384, 7)));
    EXPECT_EQ(欄名(1), QStringLiteral("A"));
    EXPECT_EQ(欄名(26), QStringLiteral("Z"));
    // Column names have no zero digit: Z is 26 and AA is 26 + 1 = 27. In the same way XFD is 24 *
    // 676 + 6 * 26 + 4 = 16384, the last column.
    EXPECT_EQ(欄名(27), QStringLiteral("AA"));
    EXPECT_EQ(欄名(16384), QStringLiteral("XFD"));
    EXPECT_EQ(欄號(QStringLiteral("aa")), 27);
    // Zero is no column and so marks a name that is not letters alone.
    EXPECT_EQ(欄號(QStringLiteral("A1")), 0);
}

TEST(Excel檔名, 建議xlsx) {
    EXPECT_EQ(建議Excel檔名(QStringLiteral("C:/每月請款總表-1140305.xls")),
              QStringLiteral("C:/每月請款總表-1140305.xlsx"));
    // Only an "x" is added and the existing letters keep their case, hence the mixed "XLSx". A
    // name already ending in .xlsx is left alone, and an empty one stays empty instead of becoming
    // a bare extension.
    EXPECT_EQ(建議Excel檔名(QStringLiteral("報表.XLS")), QStringLiteral("報表.XLSx"));
    EXPECT_EQ(建議Excel檔名(QStringLiteral("報表.xlsx")), QStringLiteral("報表.xlsx"));
    EXPECT_EQ(建議Excel檔名(QStringLiteral("報表")), QStringLiteral("報表.xlsx"));
    EXPECT_EQ(建議Excel檔名(QString()), QString());
}

TEST(Excel匯出後開啟, 可停用或接手) {
    QTemporaryDir 目錄;
    QString 開啟的;
    // The handler holds a reference to the local 開啟的, so it must not be called once this test is
    // over; 停用匯出後開啟 below takes it out of use.
    設定匯出後開啟([&](const QString& p) { 開啟的 = p; });
    Excel活頁簿 簿;
    // The folder 無 does not exist, so the save inside 匯出 fails and the handler must not be called.
    EXPECT_FALSE(簿.匯出(目錄.filePath(QStringLiteral("無/a.xlsx"))));
    EXPECT_TRUE(開啟的.isEmpty());  // nothing is opened after a failed export
    ASSERT_TRUE(簿.匯出(目錄.filePath(QStringLiteral("a.xlsx"))));
    EXPECT_EQ(開啟的, 目錄.filePath(QStringLiteral("a.xlsx")));
    停用匯出後開啟();
    開啟的.clear();
    // Called directly, without an export, to show that disabling also covers this way in: the
    // handler set above must no longer receive a path.
    開啟匯出檔案(QStringLiteral("/tmp/b.xlsx"));
    EXPECT_TRUE(開啟的.isEmpty());
}

// ---- Reader ----

QByteArray 內容類型() {
    // Declares no type for any part. The workbooks made here are read all the same, so the reader
    // finds their sheets through the relationships and not through this list.
    return R"(<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"/>)";
}

// Gives the parts of a minimal workbook by path, with one sheet named 客戶. Callers may replace or
// add parts in the returned map before zipping it, which is how tests vary a single part and keep
// the rest sound. With 日期1904 set, serial numbers count from 1904.
QMap<QString, QByteArray> 手寫活頁簿(const QByteArray& 表xml, bool 日期1904 = false) {
    QMap<QString, QByteArray> 部件;
    部件[QStringLiteral("[Content_Types].xml")] = 內容類型();
    部件[QStringLiteral("xl/workbook.xml")] =
        QByteArray(
            R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)") +
        (日期1904 ? "<workbookPr date1904=\"1\"/>" : "") +
        R"(<sheets><sheet name="客戶" sheetId="1" r:id="rId1"/></sheets></workbook>)";
    // The target is relative to xl/, the folder of the workbook part, and so leads to
    // xl/worksheets/sheet1.xml.
    部件[QStringLiteral("xl/_rels/workbook.xml.rels")] =
        R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="x" Target="worksheets/sheet1.xml"/></Relationships>)";
    // Index 0 is C001. Index 1 is made of two runs and a phonetic guide (rPh) whose own <t> must
    // not be added to the text.
    部件[QStringLiteral("xl/sharedStrings.xml")] =
        R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><si><t>C001</t></si><si><r><t>台北</t></r><r><t>市</t></r><rPh><t>たいぺい</t></rPh></si></sst>)";
    // A cell's s attribute counts the entries of cellXfs from 0: 1 is the two-section number
    // format, 2 the built-in date 14, 3 the ROC date and 4 the built-in percent 10. The xf inside
    // cellStyleXfs is there to be passed over; counted by mistake it would shift each index by
    // one, and s="1" would find the plain format.
    部件[QStringLiteral("xl/styles.xml")] =
        R"x(<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><numFmts count="2"><numFmt numFmtId="164" formatCode="#,##0.00;[Red]\(#,##0.00\)"/><numFmt numFmtId="165" formatCode="[$-404]e/mm/dd"/></numFmts><cellStyleXfs count="1"><xf numFmtId="14"/></cellStyleXfs><cellXfs count="5"><xf numFmtId="0"/><xf numFmtId="164"/><xf numFmtId="14"/><xf numFmtId="165"/><xf numFmtId="10"/></cellXfs></styleSheet>)x";
    部件[QStringLiteral("xl/worksheets/sheet1.xml")] = 表xml;
    return 部件;
}

TEST(Excel讀取, 共用字串內嵌字串數字日期與布林) {
    QTemporaryDir 目錄;
    const QString 檔 = 目錄.filePath(QStringLiteral("手寫.xlsx"));
    // The fourth cell of row 1 and the whole third row carry no address and take the place after
    // the one before. Row 3 also holds the less common cell types: a boolean, an error, a
    // formula's text, an ISO date and an empty cell.
    const QByteArray 表 =
        R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>
<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c><c r="C1" t="inlineStr"><is><t>0012</t></is></c><c t="inlineStr"><is><r><t>內</t></r><r><t>嵌</t></r></is></c></row>
<row r="2"><c r="A2" s="1"><v>-1234.5</v></c><c r="B2" s="2"><v>45296</v></c><c r="C2" s="3"><v>45296</v></c><c r="D2" s="4"><v>0.256</v></c><c r="E2"><v>0.1</v></c><c r="F2"><v>123456789012</v></c></row>
<row><c r="A3" t="b"><v>1</v></c><c r="B3" t="e"><v>#DIV/0!</v></c><c r="C3" t="str"><f>A1</f><v>C001</v></c><c r="D3" t="d"><v>2024-01-05T00:00:00</v></c><c r="E3"/></row>
</sheetData></worksheet>)";
    ASSERT_TRUE(寫入壓縮檔(檔, 手寫活頁簿(表)));
    const Excel讀取結果 讀 = 讀取Excel檔(檔);
    ASSERT_TRUE(讀.成功) << 讀.錯誤.toStdString();
    const Excel讀取工作表& r = 讀.工作表[0];
    EXPECT_EQ(r.名稱, QStringLiteral("客戶"));
    EXPECT_EQ(r.文字(1, 1), QStringLiteral("C001"));
    EXPECT_EQ(r.文字(1, 2), QStringLiteral("台北市"));  // runs joined, phonetic guide left out
    EXPECT_EQ(r.文字(1, 3), QStringLiteral("0012"));
    EXPECT_EQ(r.文字(1, 4), QStringLiteral("內嵌"));  // no address: the next column
    // The second section of the format is for negative numbers and writes its own parentheses, so
    // no minus sign is added.
    EXPECT_EQ(r.文字(2, 1), QStringLiteral("(1,234.50)"));
    EXPECT_EQ(r.文字(2, 2), QStringLiteral("2024/1/5"));
    // The same serial number as in B2 under the ROC format: 2024 - 1911 = 113.
    EXPECT_EQ(r.文字(2, 3), QStringLiteral("113/01/05"));  // ROC year
    EXPECT_EQ(r.文字(2, 4), QStringLiteral("25.60%"));
    EXPECT_EQ(r.文字(2, 5), QStringLiteral("0.1"));
    // General form in a cell keeps six significant digits once a number has twelve digits before
    // the point, so the text is shorter than the value.
    EXPECT_EQ(r.文字(2, 6), QStringLiteral("1.23457E+11"));
    EXPECT_EQ(r.文字(3, 1), QStringLiteral("TRUE"));
    EXPECT_EQ(r.值(3, 1).toBool(), true);
    EXPECT_EQ(r.文字(3, 2), QStringLiteral("#DIV/0!"));
    EXPECT_EQ(r.文字(3, 3), QStringLiteral("C001"));
    EXPECT_EQ(r.文字(3, 4), QStringLiteral("2024/1/5"));
    EXPECT_FALSE(r.有值(3, 5));
    EXPECT_EQ(r.列數(), 3);
    // The widest row counts: F2 is column 6, while row 3 ends with an empty E3.
    EXPECT_EQ(r.欄數(), 6);
}

TEST(Excel讀取, 跳脫的字元還原) {
    QTemporaryDir 目錄;
    const QString 檔 = 目錄.filePath(QStringLiteral("跳脫.xlsx"));
    // Each escape is decoded once and its result is not looked at again. In C1, _x0041_ gives "A",
    // then _x005F_ gives "_" and the remaining "x0042_" stays as it is: "A_x0042_". Decoding in
    // repeated passes would wrongly end in "AB".
    QMap<QString, QByteArray> 部件 = 手寫活頁簿(
        R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData><row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c><c r="C1" t="inlineStr"><is><t>_x0041__x005F_x0042_</t></is></c><c r="D1" t="inlineStr"><is><t>_xZZZZ_ _x12_ _x0041</t></is></c></row></sheetData></worksheet>)");
    部件[QStringLiteral("xl/sharedStrings.xml")] =
        R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><si><t>第一行_x000D_
第二行</t></si><si><t>a_x005F_x0009_b</t></si></sst>)";
    ASSERT_TRUE(寫入壓縮檔(檔, 部件));
    const Excel讀取結果 讀 = 讀取Excel檔(檔);
    ASSERT_TRUE(讀.成功) << 讀.錯誤.toStdString();
    const Excel讀取工作表& r = 讀.工作表[0];
    // An XML parser turns a raw CR LF into LF, so the CR has to travel as _x000D_; decoding must
    // put it back in front of the line feed.
    EXPECT_EQ(r.文字(1, 1), QStringLiteral("第一行\r\n第二行"));
    EXPECT_EQ(r.文字(1, 2), QStringLiteral("a_x0009_b"));
    EXPECT_EQ(r.文字(1, 3), QStringLiteral("A_x0042_"));
    // Not hexadecimal, too few digits, no closing underscore: none of the three is an escape, and
    // each stays as written.
    EXPECT_EQ(r.文字(1, 4), QStringLiteral("_xZZZZ_ _x12_ _x0041"));

    // What the writer stores comes back as it was written.
    Excel活頁簿 簿;
    // A control character XML cannot carry, a plain line break, and a text that already looks like
    // an escape. The last would come back as "A" if the writer did not escape its underscore.
    const QStringList 文字們{QStringLiteral("甲\x01乙"), QStringLiteral("第一行\n第二行"),
                             QStringLiteral("_x0041_")};
    for (int i = 0; i < 文字們.size(); ++i) 簿.工作表().寫入文字(i + 1, 1, 文字們[i]);
    const QString 往返 = 目錄.filePath(QStringLiteral("往返.xlsx"));
    ASSERT_TRUE(簿.儲存(往返));
    const Excel讀取結果 回 = 讀取Excel檔(往返);
    ASSERT_TRUE(回.成功) << 回.錯誤.toStdString();
    for (int i = 0; i < 文字們.size(); ++i) EXPECT_EQ(回.工作表[0].文字(i + 1, 1), 文字們[i]) << i;
}

TEST(Excel讀取, 1904日期制) {
    QTemporaryDir 目錄;
    const QString 檔 = 目錄.filePath(QStringLiteral("1904.xlsx"));
    const QByteArray 表 =
        R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData><row r="1"><c r="A1" s="2"><v>0</v></c></row></sheetData></worksheet>)";
    ASSERT_TRUE(寫入壓縮檔(檔, 手寫活頁簿(表, true)));
    const Excel讀取結果 讀 = 讀取Excel檔(檔);
    ASSERT_TRUE(讀.成功) << 讀.錯誤.toStdString();
    // Serial 0 is a real day in the 1904 system; in the 1900 system the same number is Excel's day
    // 0, shown as 1900/1/0.
    EXPECT_EQ(讀.工作表[0].文字(1, 1), QStringLiteral("1904/1/1"));
}

// A number under a date format past 31 December 9999 (or before day 0) is
// no date: Excel shows "########" and the cell gives the number, never a date
// made of a serial number out of range.
TEST(Excel讀取, 日期格式超出範圍的數字不是日期) {
    // The two date systems lie 1462 days apart, so the last valid serial is 2958465 in one and
    // 2958465 - 1462 = 2957003 in the other. Each is tested with the number right after it. 1e300
    // would overflow any integer day count, so the range has to be checked before converting.
    const struct {
        const char* 值;
        bool 日期1904;
        QDate 日期;  // invalid: the number
    } 案例[] = {
        {"45296", false, QDate(2024, 1, 5)},
        {"2958465", false, QDate(9999, 12, 31)},
        {"2958466", false, {}},
        {"1e300", false, {}},
        {"-1", false, {}},
        {"2957003", true, QDate(9999, 12, 31)},
        {"2957004", true, {}},
    };
    QTemporaryDir 目錄;
    for (const auto& c : 案例) {
        SCOPED_TRACE(std::string(c.值) + (c.日期1904 ? " 1904" : ""));
        const QString 檔 = 目錄.filePath(QStringLiteral("日期.xlsx"));
        const QByteArray 表 =
            QByteArray(
                R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData><row r="1"><c r="A1" s="2"><v>)") +
            c.值 + "</v></c></row></sheetData></worksheet>";
        ASSERT_TRUE(寫入壓縮檔(檔, 手寫活頁簿(表, c.日期1904)));
        const Excel讀取結果 讀 = 讀取Excel檔(檔);
        ASSERT_TRUE(讀.成功) << 讀.錯誤.toStdString();
        const QVariant v = 讀.工作表[0].值(1, 1);
        if (c.日期.isValid()) {
            // An ASSERT here, because toDateTime on a value of another type would yield an invalid
            // date and a less telling message.
            ASSERT_EQ(v.typeId(), QMetaType::QDateTime);
            EXPECT_EQ(v.toDateTime().date(), c.日期);
        } else {
            EXPECT_EQ(v.typeId(), QMetaType::Double);
            EXPECT_EQ(v.toDouble(), QByteArray(c.值).toDouble());
            // The text is compared for the numbers from 0 up; for -1 only the value is checked in
            // this test.
            if (QByteArray(c.值).toDouble() >= 0) {
                EXPECT_EQ(讀.工作表[0].文字(1, 1), QStringLiteral("########"));
            }
        }
    }
}

struct 顯示案例 {
    double 值;
    QString 格式;
    QString 預期;
};

TEST(Excel讀取, 數字格式顯示) {
    const 顯示案例 案例[] = {
        {0, QStringLiteral("General"), QStringLiteral("0")},
        {1234567, QString(), QStringLiteral("1234567")},
        {1.0 / 3, QStringLiteral("General"), QStringLiteral("0.333333333")},
        {-2.5, QStringLiteral("General"), QStringLiteral("-2.5")},
        {1234.5, QStringLiteral("#,##0"), QStringLiteral("1,235")},
        {-1234, QStringLiteral("#,##0_);(#,##0)"), QStringLiteral("(1,234)")},
        {1234, QStringLiteral("#,##0_);(#,##0)"), QStringLiteral("1,234 ")},
        {0.5, QStringLiteral("0%"), QStringLiteral("50%")},
        {12, QStringLiteral("\"NT$\"#,##0"), QStringLiteral("NT$12")},
        {12, QStringLiteral("[$NT$-404]#,##0"), QStringLiteral("NT$12")},
        {1500, QStringLiteral("0.00E+00"), QStringLiteral("1.50E+03")},
        {45296.75, QStringLiteral("yyyy/m/d h:mm"), QStringLiteral("2024/1/5 18:00")},
        {0.75, QStringLiteral("h:mm AM/PM"), QStringLiteral("6:00 PM")},
        {1.5, QStringLiteral("[h]:mm:ss"), QStringLiteral("36:00:00")},
        {45296, QStringLiteral("d-mmm-yy"), QStringLiteral("5-Jan-24")},
        {59, QStringLiteral("yyyy/m/d"), QStringLiteral("1900/2/28")},
        {61, QStringLiteral("yyyy/m/d"), QStringLiteral("1900/3/1")},
        {45296, QStringLiteral("[$-404]e\"年\"m\"月\"d\"日\""), QStringLiteral("113年1月5日")},
        {5, QStringLiteral("@"), QStringLiteral("5")},
        // Fractions.
        {1.5, QStringLiteral("# ?/?"), QStringLiteral("1 1/2")},
        {0.75, QStringLiteral("# ?\?/?\?"), QStringLiteral("3/4")},
        {2, QStringLiteral("# ?/?"), QStringLiteral("2")},
        {-1.25, QStringLiteral("# ?/4"), QStringLiteral("-1 1/4")},
        {0.333, QStringLiteral("?/?"), QStringLiteral("1/3")},
        {1.5, QStringLiteral("?/?"), QStringLiteral("3/2")},
        {0.99, QStringLiteral("# ?/?"), QStringLiteral("1")},
        // Excel's last day, and numbers beyond it or before its first day.
        {2958465, QStringLiteral("yyyy/m/d"), QStringLiteral("9999/12/31")},
        {2958466, QStringLiteral("yyyy/m/d"), QStringLiteral("########")},
        {1e20, QStringLiteral("mmmm dddd"), QStringLiteral("########")},
        {-1, QStringLiteral("yyyy/m/d"), QStringLiteral("########")},
    };
    for (const 顯示案例& c : 案例)
        EXPECT_EQ(Excel顯示文字(c.值, c.格式).toStdString(), c.預期.toStdString())
            << c.格式.toStdString();
    EXPECT_TRUE(Excel是日期格式(Excel內建格式(14)));
    EXPECT_FALSE(Excel是日期格式(QStringLiteral("#,##0")));
    EXPECT_FALSE(Excel是日期格式(QStringLiteral("General")));
    // The E of scientific notation must not be taken for the year letter e, nor the d, y and s
    // inside a quoted text for date parts. A wrong answer here would turn plain numbers into dates
    // on import.
    EXPECT_FALSE(Excel是日期格式(QStringLiteral("0.00E+00")));
    EXPECT_FALSE(Excel是日期格式(QStringLiteral("\"days\"0")));
}

TEST(Excel讀取, xls文字數字與日期) {
    QTemporaryDir 目錄;
    const QString 檔 = 目錄.filePath(QStringLiteral("舊格式.xls"));
    // The rows differ in length on purpose: only the third has a cell in column C, a date. The
    // code 0012 is written as a text and must keep its zeros.
    ASSERT_TRUE(測試xls::寫入(檔, QStringLiteral("產品"),
                              {{QStringLiteral("產品代號"), QStringLiteral("單價")},
                               {QStringLiteral("0012"), 12.5},
                               {QStringLiteral("P-2"), 1200.0, QDate(2024, 1, 5)}}));
    const Excel讀取結果 讀 = 讀取Excel檔(檔);
    ASSERT_TRUE(讀.成功) << 讀.錯誤.toStdString();
    ASSERT_EQ(讀.工作表.size(), 1);
    const Excel讀取工作表& r = 讀.工作表[0];
    EXPECT_EQ(r.名稱, QStringLiteral("產品"));
    EXPECT_EQ(r.文字(1, 1), QStringLiteral("產品代號"));
    EXPECT_EQ(r.文字(2, 1), QStringLiteral("0012"));
    EXPECT_EQ(r.文字(2, 2), QStringLiteral("12.5"));
    EXPECT_EQ(r.文字(3, 2), QStringLiteral("1200"));
    EXPECT_EQ(r.文字(3, 3), QStringLiteral("2024/1/5"));
    EXPECT_EQ(r.值(3, 3).toDateTime().date(), QDate(2024, 1, 5));
}

// FreeXL gives a cell under an elapsed-time format as a time of day; the
// whole hours are kept (10 days and 15:10:10 under [h]:mm:ss or a format
// of the workbook's own "[hh]:mm:ss").
TEST(Excel讀取, xls經過時間保留整數小時) {
    QTemporaryDir 目錄;
    const QString 原程式 = xls轉換程式();
    設定xls轉換程式(QString());  // FreeXL alone
    // Ten days and 15:10:10 as a fraction of a day. Shown as elapsed time this is 10 * 24 + 15 =
    // 255 hours; a plain time of day would drop the ten days and show 15:10:10.
    const double 數 = 10 + (15 * 3600 + 10 * 60 + 10) / 86400.0;
    const QString 檔 = 目錄.filePath(QStringLiteral("工時.xls"));
    ASSERT_TRUE(測試xls::寫入(檔, QStringLiteral("工時"),
                              {{QStringLiteral("內建"), QVariant::fromValue(測試xls::經過時間{數})},
                               {QStringLiteral("自訂"),
                                QVariant::fromValue(測試xls::經過時間{數, true})},
                               {QStringLiteral("短"),
                                QVariant::fromValue(測試xls::經過時間{0.5, true})}}));
    const Excel讀取結果 讀 = 讀取Excel檔(檔);
    // Put back right after the read, ahead of the assertions that follow, since a failed ASSERT
    // returns from the test at once.
    設定xls轉換程式(原程式);
    ASSERT_TRUE(讀.成功) << 讀.錯誤.toStdString();
    ASSERT_EQ(讀.工作表.size(), 1);
    const Excel讀取工作表& r = 讀.工作表[0];
    EXPECT_EQ(r.文字(1, 2), QStringLiteral("255:10:10"));
    EXPECT_EQ(r.文字(2, 2), QStringLiteral("255:10:10"));
    // Less than a day under the same kind of format: nothing may be added to the hours when there
    // are no whole days.
    EXPECT_EQ(r.文字(3, 2), QStringLiteral("12:00:00"));
    EXPECT_TRUE(是經過時間格式(QStringLiteral("[hh]:mm:ss")));
    EXPECT_TRUE(是經過時間格式(QStringLiteral("[m]:ss")));
    // Brackets alone do not make an elapsed time: they may hold a colour or a locale, and a
    // bracket inside quotes is plain text. Only h, m or s in real brackets counts.
    EXPECT_FALSE(是經過時間格式(QStringLiteral("[Red]hh:mm")));
    EXPECT_FALSE(是經過時間格式(QStringLiteral("[$-404]e/m/d")));
    EXPECT_FALSE(是經過時間格式(QStringLiteral("\"[h]\"0")));
}

TEST(Excel讀取, 非Excel檔與缺檔給出錯誤) {
    QTemporaryDir 目錄;
    const Excel讀取結果 缺 = 讀取Excel檔(目錄.filePath(QStringLiteral("沒有.xlsx")));
    EXPECT_FALSE(缺.成功);
    EXPECT_TRUE(缺.錯誤.contains(QStringLiteral("找不到")));
    // The extension promises a workbook and the content is comma-separated text: the reader must
    // go by the content.
    const QString 文字檔 = 目錄.filePath(QStringLiteral("假的.xlsx"));
    寫檔(文字檔, "客戶代號,客戶名稱\n");
    EXPECT_FALSE(讀取Excel檔(文字檔).成功);
    const QString 空檔 = 目錄.filePath(QStringLiteral("空.xls"));
    寫檔(空檔, "");
    EXPECT_FALSE(讀取Excel檔(空檔).成功);
    // A zip that is no workbook.
    const QString 壓縮 = 目錄.filePath(QStringLiteral("zip.xlsx"));
    ASSERT_TRUE(寫入壓縮檔(壓縮, {{QStringLiteral("readme.txt"), "hello"}}));
    const Excel讀取結果 z = 讀取Excel檔(壓縮);
    EXPECT_FALSE(z.成功);
    // The message has to name the part that is absent, which tells a foreign zip from a damaged
    // workbook.
    EXPECT_TRUE(z.錯誤.contains(QStringLiteral("workbook.xml")));
    // A shared string index past the table.
    const QString 壞索引 = 目錄.filePath(QStringLiteral("索引.xlsx"));
    // The shared table made by 手寫活頁簿 has two entries, so index 99 points at nothing. The whole
    // file is refused, since a cell left out in silence would lose a text.
    ASSERT_TRUE(寫入壓縮檔(
        壞索引,
        手寫活頁簿(
            R"(<worksheet><sheetData><row r="1"><c r="A1" t="s"><v>99</v></c></row></sheetData></worksheet>)")));
    EXPECT_FALSE(讀取Excel檔(壞索引).成功);
    // A cell address beyond the sheet.
    const QString 壞位址 = 目錄.filePath(QStringLiteral("位址.xlsx"));
    ASSERT_TRUE(寫入壓縮檔(
        壞位址,
        手寫活頁簿(
            R"(<worksheet><sheetData><row r="1"><c r="ZZZZ99999999"><v>1</v></c></row></sheetData></worksheet>)")));
    // The column letters and the row number both lie far outside the sheet. Computing a position
    // from them without a range check could overflow, so the address has to be rejected first.
    EXPECT_FALSE(讀取Excel檔(壞位址).成功);
}

// A stand-in for the converter, as LibreOffice behaves: asked for an Excel
// filter, it loads nothing it cannot read as Excel (here: nothing at all, or
// the workbook 轉換結果 whatever the file holds); without one, it imports any
// file as text, into a sheet of raw bytes. It leaves a mark that it ran.
class 假轉換程式 {
  public:
    // Prepares the workbooks the script may hand out, writes the script as "soffice" in the given
    // folder and makes it the converter in use. The folder must stay in place as long as the
    // object lives, and objects must be destroyed in reverse order of creation, because each
    // restores the setting it found.
    explicit 假轉換程式(const QString& 資料夾, const QMap<QString, QByteArray>& 轉換結果 = {})
        : 資料夾_(資料夾), 原程式_(xls轉換程式()) {
        文字匯入_ = 資料夾 + QStringLiteral("/文字匯入.xlsx");
        寫入壓縮檔(
            文字匯入_,
            手寫活頁簿(
                R"(<worksheet><sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>D0CF11E0</t></is></c></row></sheetData></worksheet>)"));
        const QString Excel匯入 = 資料夾 + QStringLiteral("/Excel匯入.xlsx");
        if (!轉換結果.isEmpty()) 寫入壓縮檔(Excel匯入, 轉換結果);
        程式_ = 資料夾 + QStringLiteral("/soffice");
        // The loop keeps the previous argument in prev, so the word after --outdir becomes the
        // output folder. An Excel import filter makes the script fail or switch src to the Excel
        // result. The copy is named workbook.xlsx, where the reader picks it up. The
        // three-argument form of arg fills the places in one pass, so a "%" in the folder's path
        // is not filled again.
        寫檔(程式_, QStringLiteral("#!/bin/sh\n"
                                   "touch '%1/ran'\n"
                                   "out=; prev=; src='%2'\n"
                                   "for a in \"$@\"; do\n"
                                   "  case \"$a\" in --infilter=MS\\ Excel*) %3;; esac\n"
                                   "  [ \"$prev\" = --outdir ] && out=\"$a\"\n"
                                   "  prev=\"$a\"\n"
                                   "done\n"
                                   "cp \"$src\" \"$out/workbook.xlsx\"\n")
                        .arg(資料夾, 文字匯入_,
                             轉換結果.isEmpty() ? QStringLiteral("exit 1")
                                                : QStringLiteral("src='%1'").arg(Excel匯入))
                        .toUtf8());
        // A shell script can be started only with its execute permission set, and a newly written
        // file does not have it.
        QFile(程式_).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        設定xls轉換程式(程式_);
    }
    // Restores the former converter even when a failed ASSERT leaves the test early, so that later
    // tests do not call a script whose folder is gone.
    ~假轉換程式() { 設定xls轉換程式(原程式_); }
    bool 執行過() const { return QFileInfo::exists(資料夾_ + QStringLiteral("/ran")); }
    // The mark stays until it is removed, so a test that checks several files has to clear it
    // before each one; otherwise a run for an earlier file would count for the next.
    void 清除記號() const { QFile::remove(資料夾_ + QStringLiteral("/ran")); }

  private:
    QString 資料夾_, 原程式_, 文字匯入_, 程式_;
};

// The first line of a refusal: our sentence, naming the file.
QString 首行(const Excel讀取結果& r) { return r.錯誤.section(QLatin1Char('\n'), 0, 0); }

TEST(Excel讀取, 拒絕的檔案一一說明) {
    QTemporaryDir 目錄;
    // Without a workbook to hand out, the script fails when asked for an Excel filter. A sound
    // .xls then has to fall back to FreeXL, as the end of this test expects.
    const 假轉換程式 轉換(目錄.path());
    const QByteArray 好xls = 測試xls::複合檔(測試xls::工作簿串流(
        QStringLiteral("價目"), {{QStringLiteral("代號"), 1.0}, {QStringLiteral("P1"), 2.5}}));
    // A formula record cut to one byte (FreeXL reads its fields past the end).
    QByteArray 短公式 =
        測試xls::工作簿串流(QStringLiteral("價目"),
                            {{QStringLiteral("代號"), QVariant::fromValue(測試xls::公式{2.0})}});
    // A record starts with its type and its length, two bytes each, low byte first. Offset 2 from
    // the match is the low byte of the length, so 0x19 = 25 becomes 1, and the 24 bytes left over
    // are then met where the next record should begin.
    短公式[短公式.indexOf(QByteArray::fromHex("0600190000000100")) + 2] = 1;
    短公式 = 測試xls::複合檔(短公式);
    QByteArray biff4;  // an Excel 4.0 worksheet: BOF, a number, EOF; no compound file
    測試xls::紀錄(biff4, 0x0409, QByteArray::fromHex("000010000000"));
    測試xls::紀錄(biff4, 0x0203, QByteArray::fromHex("0000000000000000000000f03f"));
    測試xls::紀錄(biff4, 0x000A, {});
    // The cell B2 is never closed, which makes the XML malformed although the zip around it is
    // sound. Rows before the fault must not be handed out as a partial result.
    const QByteArray 表xml =
        R"(<worksheet><sheetData><row r="1"><c r="A1"><v>1</v></c></row><row r="2"><c r="B2"><v>2</v></sheetData></worksheet>)";
    QByteArray XML錯;
    {
        const QString 暫 = 目錄.filePath(QStringLiteral("暫2.xlsx"));
        寫入壓縮檔(暫, 手寫活頁簿(表xml));
        XML錯 = 讀檔(暫);
    }
    // The first line is for the user and has to give a reason without naming libraries, parts or
    // codes; 不應出現 holds a word that would betray such a leak. Technical wording belongs in 詳細,
    // which is filled just for the last two cases. The header-only file keeps 700 bytes, the 512
    // of a compound file's header and little more.
    const struct {
        const char* 名稱;
        QByteArray 內容;
        const char* 原因;      // in the first line
        const char* 不應出現;  // neither in the first line
        bool 有詳細;
    } 案例[] = {
        {"截斷一半.xls", 好xls.left(好xls.size() / 2), "損壞", "workbook", false},
        {"截斷尾端.xls", 好xls.left(好xls.size() - 600), "損壞", "FreeXL", false},
        {"只有檔頭.xls", 好xls.left(700), "損壞", "代碼", false},
        {"短紀錄.xls", 短公式, "損壞", "FreeXL", false},
        {"Excel4.xls", biff4, "不是 Excel 檔", "LibreOffice", false},
        {"文字.xls", "代號,名稱\nP1,茶\n", "不是 Excel 檔", "LibreOffice", false},
        {"不是壓縮檔.xlsx", QByteArray("PK\x03\x04") + QByteArray(200, 'x'), "損壞", "Not a zip",
         true},
        {"XML錯.xlsx", XML錯, "工作表「客戶」", "xl/worksheets", true},
    };
    for (const auto& c : 案例) {
        SCOPED_TRACE(c.名稱);
        const QString 路徑 = 目錄.filePath(QString::fromUtf8(c.名稱));
        ASSERT_TRUE(寫檔(路徑, c.內容));
        轉換.清除記號();
        // Each file is read through the common entry, which chooses by content, and through the
        // reader for its extension. Both must refuse it with the same kind of sentence.
        for (const Excel讀取結果& r :
             {讀取Excel檔(路徑),
              QFileInfo(路徑).suffix() == QLatin1String("xls") ? 讀取xls(路徑) : 讀取xlsx(路徑)}) {
            EXPECT_FALSE(r.成功);
            EXPECT_TRUE(r.工作表.isEmpty());
            const QString 首 = 首行(r);
            EXPECT_TRUE(首.startsWith(
                QStringLiteral("無法讀取 Excel 檔「%1」：").arg(QString::fromUtf8(c.名稱))))
                << 首.toStdString();
            EXPECT_TRUE(首.contains(QString::fromUtf8(c.原因))) << 首.toStdString();
            EXPECT_FALSE(首.contains(QString::fromUtf8(c.不應出現), Qt::CaseInsensitive))
                << 首.toStdString();
            EXPECT_EQ(!r.詳細.isEmpty(), c.有詳細) << r.詳細.toStdString();
            if (c.有詳細) {
                // Everything after the first line is the detail under its label, so callers can
                // show the sentence alone by cutting at the first line break.
                EXPECT_EQ(r.錯誤.section(QLatin1Char('\n'), 1), QStringLiteral("詳細：") + r.詳細);
            }
        }
        // What is no Excel file never reaches the converter.
        if (QString::fromUtf8(c.原因) == QStringLiteral("不是 Excel 檔")) {
            // Matters because the converter, asked without a filter, would import such a file as
            // text and return a sheet that looks valid but holds raw bytes.
            EXPECT_FALSE(轉換.執行過());
        }
    }
    // A sound copy still goes through the converter, then FreeXL.
    const QString 好 = 目錄.filePath(QStringLiteral("好.xls"));
    ASSERT_TRUE(寫檔(好, 好xls));
    const Excel讀取結果 r = 讀取Excel檔(好);
    ASSERT_TRUE(r.成功) << r.錯誤.toStdString();
    EXPECT_TRUE(轉換.執行過());
    EXPECT_EQ(r.工作表[0].名稱, QStringLiteral("價目"));
    EXPECT_EQ(r.工作表[0].文字(2, 2), QStringLiteral("2.5"));
}

// The offset of the 第幾-th (from 0) record of type 型 in a workbook stream.
qsizetype 紀錄位置(const QByteArray& 串流, quint16 型, int 第幾 = 0) {
    // Each record has a four-byte header, type then length, followed by that many bytes of data,
    // so the next header is at i + 4 + length. The loop condition keeps both reads of the header
    // inside the stream.
    for (qsizetype i = 0; i + 4 <= 串流.size();) {
        // The counter is lowered only when the type matches, because && skips its right side
        // otherwise. With 第幾 = 1 the first match compares 1 with 0 and goes on, and the second
        // compares 0 with 0 and returns.
        if (qFromLittleEndian<quint16>(串流.constData() + i) == 型 && 第幾-- == 0) return i;
        i += 4 + qFromLittleEndian<quint16>(串流.constData() + i + 2);
    }
    // Says that there is no such record. Callers must not use it as an offset: writing there would
    // touch memory before the data.
    return -1;
}

// Small damaged .xls files, each a sound workbook with one record changed:
// every one is refused as damaged before any library or the converter sees
// it, and none takes the program down.
TEST(Excel讀取, 損壞的xls一一拒絕且不交給其他讀取者) {
    using 測試xls::公式;
    const auto 式 = [](const QVariant& 結果) { return QVariant::fromValue(公式{結果}); };
    const QByteArray 好 = 測試xls::工作簿串流(QStringLiteral("價目"),
                                              {{QStringLiteral("代號"), QStringLiteral("單價")},
                                               {QStringLiteral("P1"), 式(2.5)},
                                               {QStringLiteral("P2"), 式(QStringLiteral("甲乙"))}});
    // Takes the stream by value, so each case changes its own copy and 好 stays sound for the next.
    const auto 改16 = [](QByteArray b, qsizetype 位, quint16 值) {
        qToLittleEndian<quint16>(值, b.data() + 位);
        return b;
    };
    const auto 改32 = [](QByteArray b, qsizetype 位, quint32 值) {
        qToLittleEndian<quint32>(值, b.data() + 位);
        return b;
    };
    // A record put in before the sheet's end (the sheet is the last part).
    const auto 表尾加 = [&](quint16 型, const QByteArray& 資料) {
        QByteArray 紀錄;
        測試xls::紀錄(紀錄, 型, 資料);
        QByteArray b = 好;
        // The stream ends with the sheet's closing record, which is a header of four bytes without
        // data. Inserting before it puts the new record inside the sheet; after it, the record
        // would belong to no sheet.
        b.insert(b.size() - 4, 紀錄);
        return b;
    };
    // Every part of the stream opens with a record of type 0x0809. Number 0 opens the workbook's
    // own part and number 1 the only sheet.
    const qsizetype 表頭 = 紀錄位置(好, 0x0809, 1);
    const qsizetype 公式1 = 紀錄位置(好, 0x0006, 0);
    const qsizetype 公式2 = 紀錄位置(好, 0x0006, 1);
    const qsizetype 字串格 = 紀錄位置(好, 0x00FD, 0);
    // These positions are used to write into the stream below, so a record that was not found, at
    // -1, has to end the test here.
    ASSERT_GT(表頭, 0);
    ASSERT_GT(公式2, 公式1);
    ASSERT_GT(字串格, 表頭);
    // Offsets into a cell count from its record: 4 bytes of header, then row, column and format of
    // 2 bytes each, then the value. So + 4 + 2 is the column, where 300 lies past the 256 an .xls
    // sheet has, + 4 + 4 the format, and + 4 + 6 the shared string index. The closing record of
    // the workbook part ends where the sheet begins, hence 表頭 - 4.
    const struct {
        const char* 名稱;
        // The bare workbook stream; the compound file is wrapped around it when it is written, so
        // the container is sound in every case and the refusal must come from the records.
        QByteArray 串流;
    } 案例[] = {
        // Two bytes: a formula's type made DIMENSIONS (a second one, after cells).
        {"公式成範圍", 改16(好, 公式1, 0x0200)},
        // A text formula made a number: its STRING result stands alone.
        {"孤立的公式結果", 改16(好, 公式2, 0x0203)},
        {"共用字串索引超出", 改32(好, 字串格 + 4 + 6, 99)},
        {"格式索引超出", 改16(好, 字串格 + 4 + 4, 7)},
        {"欄超出工作表", 改16(好, 字串格 + 4 + 2, 300)},
        {"共用字串超出紀錄", 改16(好, 紀錄位置(好, 0x00FC) + 4 + 8, 500)},
        {"工作表位置錯", 改32(好, 紀錄位置(好, 0x0085) + 4, quint32(表頭 + 2))},
        {"工作表沒有結尾", 改16(好, 好.size() - 4, 0x0868)},
        {"活頁簿沒有結尾", 改16(好, 表頭 - 4, 0x0868)},
        {"連續格末欄不符",
         表尾加(0x00BD, QByteArray::fromHex("0300000000000000f03f00000000f03f0500"))},
        {"文字超出紀錄", 表尾加(0x0204, QByteArray::fromHex("040000000000320001410042"))},
        {"公式結果沒有字串", 改16(好, 紀錄位置(好, 0x0207), 0x0868)},
    };
    QTemporaryDir 目錄;
    const 假轉換程式 轉換(目錄.path());
    const QString 好檔 = 目錄.filePath(QStringLiteral("好.xls"));
    ASSERT_TRUE(寫檔(好檔, 測試xls::複合檔(好)));
    // Run with a converter set and with none: the outcome for damaged input must not depend on
    // what is installed.
    for (const bool 有轉換程式 : {true, false}) {
        SCOPED_TRACE(有轉換程式 ? "converter" : "FreeXL");
        const QString 原程式 = xls轉換程式();
        if (!有轉換程式) 設定xls轉換程式(QString());
        const auto 還原 = qScopeGuard([&] { 設定xls轉換程式(原程式); });
        // The unchanged file is read first. If it failed too, the refusals below would prove
        // nothing about the single record changed in each case.
        const Excel讀取結果 r = 讀取Excel檔(好檔);
        ASSERT_TRUE(r.成功) << r.錯誤.toStdString();  // the stand-in fails: FreeXL reads it
        EXPECT_EQ(r.工作表[0].文字(3, 2), QStringLiteral("甲乙"));
        for (const auto& c : 案例) {
            SCOPED_TRACE(c.名稱);
            const QString 路徑 = 目錄.filePath(QString::fromUtf8(c.名稱) + QStringLiteral(".xls"));
            ASSERT_TRUE(寫檔(路徑, 測試xls::複合檔(c.串流)));
            轉換.清除記號();
            const Excel讀取結果 壞 = 讀取Excel檔(路徑);
            EXPECT_FALSE(壞.成功);
            EXPECT_TRUE(壞.工作表.isEmpty());
            // The whole sentence is compared, so every kind of damage gives the user the same
            // reason and only the file's name differs.
            EXPECT_EQ(首行(壞),
                      QStringLiteral("無法讀取 Excel 檔「%1.xls」：檔案已損壞或不完整，無法讀取")
                          .arg(QString::fromUtf8(c.名稱)));
            EXPECT_FALSE(轉換.執行過());
        }
    }
}

// The .xls read through the converter stand-in handing out 轉換 (經轉換), or
// by FreeXL alone.
Excel讀取結果 讀取xls經(bool 經轉換, const QString& 資料夾, const QMap<QString, QByteArray>& 轉換,
                        const QString& 檔, bool* 轉換過) {
    if (經轉換) {
        const 假轉換程式 程式(資料夾, 轉換);
        // The read must finish while 程式 exists, since its destructor sets the former converter
        // again. The mark is likewise looked up before returning.
        Excel讀取結果 r = 讀取Excel檔(檔);
        *轉換過 = 程式.執行過();
        return r;
    }
    // On this path 轉換過 is not written, so the caller's starting value stands; callers begin with
    // false.
    const QString 原程式 = xls轉換程式();
    設定xls轉換程式(QString());
    const auto 還原 = qScopeGuard([&] { 設定xls轉換程式(原程式); });
    return 讀取Excel檔(檔);
}

// An .xls with formulas whose stored results differ from what the converter
// recalculates, TRUE/FALSE cells, a chart sheet and a hidden sheet: what the
// file stored wins, under the converter's number formats, and the chart sheet
// stays one; with FreeXL alone the same values, in General form.
TEST(Excel讀取, xls儲存的公式結果與圖表工作表) {
    using 測試xls::公式;
    using 測試xls::錯誤碼;
    // The text has 180 + 2 = 182 characters and is stored in pieces, cut at 150, so that 台灣 falls
    // in the second piece while the first is plain ASCII. 窄尾 is 40 ASCII characters cut at 10, so
    // both of its pieces are narrow. Each piece may have its own character width, and the reader
    // has to join them rightly.
    const QString 長 = QStringLiteral("ABC").repeated(60) + QStringLiteral("台灣");
    const QString 窄尾 = QStringLiteral("x").repeated(20) + QStringLiteral("y").repeated(20);
    const auto 式 = [](const QVariant& 結果, int 分段 = 0) {
        return QVariant::fromValue(公式{結果, 分段});
    };
    // After its name and rows, a sheet has its kind, where 2 is a chart sheet, and its visibility,
    // where 1 is hidden. The second row of 價目 has one cell for each kind of stored result,
    // including an error and an empty text.
    const QVector<測試xls::表> 表們 = {
        {QStringLiteral("價目"),
         {{QStringLiteral("代號")},
          {式(true), 式(1234.5), 式(QVariant::fromValue(錯誤碼{0x17})), 式(QStringLiteral("甲乙")),
           式(QString()), false, 式(45000.0), 7.0, 式(2.5), 式(長, 150), 式(窄尾, 10)}}},
        {QStringLiteral("隱藏表"), {{式(9.0)}}, 0, 1},
        {QStringLiteral("圖表1"), {}, 2, 0},
    };
    QTemporaryDir 目錄;
    const QString 檔 = 目錄.filePath(QStringLiteral("公式.xls"));
    ASSERT_TRUE(寫檔(檔, 測試xls::複合檔(測試xls::工作簿串流(表們))));

    // What LibreOffice makes of it: TRUE/FALSE as 1/0 under its boolean
    // format, other results recalculated, the chart sheet a worksheet.
    QMap<QString, QByteArray> 轉換;
    轉換[QStringLiteral("[Content_Types].xml")] = 內容類型();
    // The hidden sheet comes second but points to rId3, and so to sheet3.xml, while the chart
    // sheet's cells are in sheet2.xml. Sheets have to be matched through the relationships: by
    // number the hidden sheet would receive the chart's 3.
    轉換[QStringLiteral("xl/workbook.xml")] =
        R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="價目" sheetId="1" r:id="rId1"/><sheet name="隱藏表" sheetId="3" state="hidden" r:id="rId3"/><sheet name="圖表1" sheetId="2" r:id="rId2"/></sheets></workbook>)";
    轉換[QStringLiteral("xl/_rels/workbook.xml.rels")] =
        R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="x/worksheet" Target="worksheets/sheet1.xml"/><Relationship Id="rId2" Type="x/worksheet" Target="worksheets/sheet2.xml"/><Relationship Id="rId3" Type="x/worksheet" Target="worksheets/sheet3.xml"/></Relationships>)";
    // Style 1 is the built-in 4 with two decimals, 2 the date 14, 3 pads to three digits and 4
    // shows a boolean word. The converted 7 therefore appears as "007", and this format is kept
    // although the value comes from the .xls.
    轉換[QStringLiteral("xl/styles.xml")] =
        R"(<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><numFmts count="2"><numFmt numFmtId="164" formatCode="000"/><numFmt numFmtId="165" formatCode="&quot;TRUE&quot;;&quot;TRUE&quot;;&quot;FALSE&quot;"/></numFmts><cellXfs count="5"><xf numFmtId="0"/><xf numFmtId="4"/><xf numFmtId="14"/><xf numFmtId="164"/><xf numFmtId="165"/></cellXfs></styleSheet>)";
    // Nearly every result disagrees with the stored one: G2 says 45001 against 45000, E2 a 0
    // against an empty text, J2 a short text against the long one. I2 is absent altogether; its
    // stored 2.5 must still appear, and without a warning that cells were lost.
    轉換[QStringLiteral("xl/worksheets/sheet1.xml")] =
        R"(<worksheet><sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>代號</t></is></c></row><row r="2"><c r="A2" s="4"><f>B1&gt;1</f><v>1</v></c><c r="B2" s="1"><f>ISBLANK(Z1)</f><v>0</v></c><c r="C2" t="e"><f>Z1</f><v>#VALUE!</v></c><c r="D2" t="str"><f>單價</f><v>x</v></c><c r="E2"><v>0</v></c><c r="F2" s="4"><v>0</v></c><c r="G2" s="2"><f>A1+1</f><v>45001</v></c><c r="H2" s="3"><v>7</v></c><c r="J2" t="str"><f>A1</f><v>短</v></c><c r="K2" t="str"><f>A1</f><v>短</v></c></row></sheetData></worksheet>)";
    轉換[QStringLiteral("xl/worksheets/sheet2.xml")] =
        R"(<worksheet><sheetData><row r="1"><c r="A1"><v>3</v></c></row></sheetData></worksheet>)";
    轉換[QStringLiteral("xl/worksheets/sheet3.xml")] =
        R"(<worksheet><sheetData><row r="1"><c r="A1"><f>1</f><v>8</v></c></row></sheetData></worksheet>)";

    // Two sets of expectations, because FreeXL alone knows no number formats here: 45000 stays a
    // number instead of becoming 15 March 2023, and 1234.5 is shown without a separator. An empty
    // expected text stands for the value's own text, used for the long strings.
    const struct {
        int 欄;
        QVariant 值;       // through the converter
        const char* 文字;  // through the converter
        QVariant 一般值;   // FreeXL alone
        const char* 一般文字;
    } 案例[] = {
        {1, true, "TRUE", true, "TRUE"},
        {2, 1234.5, "1,234.50", 1234.5, "1234.5"},
        {3, QStringLiteral("#REF!"), "#REF!", QStringLiteral("#REF!"), "#REF!"},
        {4, QStringLiteral("甲乙"), "甲乙", QStringLiteral("甲乙"), "甲乙"},
        {5, QStringLiteral(""), "", QStringLiteral(""), ""},  // a formula giving ""
        {6, false, "FALSE", false, "FALSE"},
        {7, QDateTime(QDate(2023, 3, 15), QTime(0, 0)), "2023/3/15", 45000.0, "45000"},
        {8, 7.0, "007", 7.0, "7"},
        {9, 2.5, "2.5", 2.5, "2.5"},
        {10, 長, "", 長, ""},
        {11, 窄尾, "", 窄尾, ""},
    };
    for (const bool 經轉換 : {true, false}) {
        SCOPED_TRACE(經轉換 ? "converter" : "FreeXL");
        bool 轉換過 = false;
        const Excel讀取結果 r = 讀取xls經(經轉換, 目錄.path(), 轉換, 檔, &轉換過);
        ASSERT_TRUE(r.成功) << r.錯誤.toStdString();
        if (經轉換) {
            EXPECT_TRUE(轉換過);
            EXPECT_TRUE(r.提醒.isEmpty()) << r.提醒.toStdString();
        }
        ASSERT_EQ(r.工作表.size(), 3);
        const Excel讀取工作表& 價目 = r.工作表[0];
        EXPECT_EQ(價目.名稱, QStringLiteral("價目"));
        EXPECT_EQ(價目.文字(1, 1), QStringLiteral("代號"));
        for (const auto& c : 案例) {
            SCOPED_TRACE(c.欄);
            const QVariant 預期 = 經轉換 ? c.值 : c.一般值;
            const QVariant 值 = 價目.值(2, c.欄);
            // The types are compared before the values, since QVariant's == can hold a boolean and
            // a number to be equal, and TRUE read as 1 would go unnoticed.
            EXPECT_EQ(值.metaType(), 預期.metaType()) << 值.toString().toStdString();
            EXPECT_EQ(值, 預期) << 值.toString().toStdString();
            const char* 文字 = 經轉換 ? c.文字 : c.一般文字;
            const QString 預期文字 = *文字 ? QString::fromUtf8(文字) : 預期.toString();
            EXPECT_EQ(價目.文字(2, c.欄), 預期文字);
            EXPECT_EQ(價目.有值(2, c.欄), 預期.isValid());
        }
        EXPECT_EQ(r.工作表[2].名稱, QStringLiteral("圖表1"));
        EXPECT_EQ(r.工作表[2].種類, Excel工作表種類::圖表);
        // The converter gave this sheet a cell with 3. The stored record says it is a chart, so
        // that cell must be gone.
        EXPECT_TRUE(r.工作表[2].已填儲存格().empty());
        EXPECT_FALSE(r.工作表[2].隱藏);
        EXPECT_EQ(r.工作表[1].種類, Excel工作表種類::工作表);
        EXPECT_TRUE(r.工作表[1].隱藏);
        EXPECT_EQ(r.工作表[1].文字(1, 1), QStringLiteral("9"));
        EXPECT_EQ(r.第一個工作表(), &r.工作表[0]);
    }
}

// A chart sheet first: the first worksheet to import is the one after it,
// also where the converter made the chart sheet a worksheet. FreeXL alone
// loses the cells of the sheets after a chart sheet: refused, not read empty.
TEST(Excel讀取, xls圖表工作表在前時匯入其後的工作表) {
    const QVector<測試xls::表> 表們 = {
        {QStringLiteral("圖"), {}, 2, 0},
        {QStringLiteral("資料"), {{QStringLiteral("代號")}, {QStringLiteral("P1")}}},
    };
    QTemporaryDir 目錄;
    const QString 檔 = 目錄.filePath(QStringLiteral("圖在前.xls"));
    ASSERT_TRUE(寫檔(檔, 測試xls::複合檔(測試xls::工作簿串流(表們))));
    // Starts from the one-sheet package and replaces the workbook and its relationships to list
    // two sheets. The 0 in the first one is what the converter made of the chart and must not be
    // imported.
    QMap<QString, QByteArray> 轉換 = 手寫活頁簿(
        R"(<worksheet><sheetData><row r="1"><c r="A1"><v>0</v></c></row></sheetData></worksheet>)");
    轉換[QStringLiteral("xl/workbook.xml")] =
        R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="圖" sheetId="1" r:id="rId1"/><sheet name="資料" sheetId="2" r:id="rId2"/></sheets></workbook>)";
    轉換[QStringLiteral("xl/_rels/workbook.xml.rels")] =
        R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="x/worksheet" Target="worksheets/sheet1.xml"/><Relationship Id="rId2" Type="x/worksheet" Target="worksheets/sheet2.xml"/></Relationships>)";
    轉換[QStringLiteral("xl/worksheets/sheet2.xml")] =
        R"(<worksheet><sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>代號</t></is></c></row><row r="2"><c r="A2" t="inlineStr"><is><t>P1</t></is></c></row></sheetData></worksheet>)";
    for (const bool 經轉換 : {true, false}) {
        SCOPED_TRACE(經轉換 ? "converter" : "FreeXL");
        bool 轉換過 = false;
        const Excel讀取結果 r = 讀取xls經(經轉換, 目錄.path(), 轉換, 檔, &轉換過);
        // Without the converter the sheet after the chart cannot be read, so the file is refused
        // with a message that mentions LibreOffice as a way out. An empty sheet reported as a
        // success would look like a file without data.
        if (!經轉換) {
            EXPECT_FALSE(r.成功);
            EXPECT_TRUE(r.工作表.isEmpty());
            EXPECT_TRUE(
                r.錯誤.startsWith(QStringLiteral("無法讀取 Excel 檔「圖在前.xls」：圖表工作表")))
                << r.錯誤.toStdString();
            EXPECT_TRUE(r.錯誤.contains(QStringLiteral("LibreOffice")));
            continue;
        }
        ASSERT_TRUE(r.成功) << r.錯誤.toStdString();
        ASSERT_EQ(r.工作表.size(), 2);
        EXPECT_EQ(r.工作表[0].種類, Excel工作表種類::圖表);
        // There may be no worksheet at all, in which case the pointer is null; the test must stop
        // here instead of following it.
        ASSERT_NE(r.第一個工作表(), nullptr);
        EXPECT_EQ(r.第一個工作表()->名稱, QStringLiteral("資料"));
        EXPECT_EQ(r.第一個工作表()->文字(2, 1), QStringLiteral("P1"));
    }
}

// What the converter hands back is compared with the cells the record
// reader walked: a sheet it emptied or cells it lost are read by FreeXL
// instead (and the result says so), or, where FreeXL cannot read the file,
// refused naming the first cell lost. Never a short sheet taken for a read.
TEST(Excel讀取, 轉換少了儲存格時改讀儲存值或拒絕) {
    const QVector<測試xls::表> 一表 = {
        {QStringLiteral("價目"),
         {{QStringLiteral("代號"), QStringLiteral("單價")},
          {QStringLiteral("P1"), 12.5},
          {QStringLiteral("P2"), 7.0}}}};
    const QVector<測試xls::表> 圖在前 = {
        {QStringLiteral("圖"), {}, 2, 0},
        {QStringLiteral("資料"), {{QStringLiteral("代號")}, {QStringLiteral("P1")}}},
    };
    // The converter's workbook: the sheets named, empty but the last, which
    // holds 末表xml.
    const auto 轉換 = [](const QStringList& 表名, const QByteArray& 末表xml) {
        // The base package supplies the styles, strings and content types. The loop adds a sheet
        // entry, a relationship and a part for each name, all under the same number i, and the
        // workbook and relationship parts are then replaced with the collected lists.
        QMap<QString, QByteArray> m = 手寫活頁簿({});
        QString 表們, 關係;
        for (int i = 1; i <= 表名.size(); ++i) {
            表們 += QStringLiteral(R"(<sheet name="%1" sheetId="%2" r:id="rId%2"/>)")
                        .arg(表名[i - 1])
                        .arg(i);
            關係 += QStringLiteral(
                        R"(<Relationship Id="rId%1" Type="x/worksheet" Target="worksheets/sheet%1.xml"/>)")
                        .arg(i);
            m[QStringLiteral("xl/worksheets/sheet%1.xml").arg(i)] =
                i == 表名.size() ? 末表xml : QByteArray(R"(<worksheet><sheetData/></worksheet>)");
        }
        m[QStringLiteral("xl/workbook.xml")] =
            (QStringLiteral(
                 R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets>)") +
             表們 + QStringLiteral("</sheets></workbook>"))
                .toUtf8();
        m[QStringLiteral("xl/_rels/workbook.xml.rels")] =
            (QStringLiteral(
                 R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)") +
             關係 + QStringLiteral("</Relationships>"))
                .toUtf8();
        return m;
    };
    const QByteArray 全 =
        R"(<worksheet><sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>代號</t></is></c><c r="B1" t="inlineStr"><is><t>單價</t></is></c></row><row r="2"><c r="A2" t="inlineStr"><is><t>P1</t></is></c><c r="B2"><v>12.5</v></c></row><row r="3"><c r="A3" t="inlineStr"><is><t>P2</t></is></c><c r="B3"><v>7</v></c></row></sheetData></worksheet>)";
    // Differs from 全 only in row 2, where B2 with the price 12.5 is absent. The file still looks
    // complete, so only a comparison with the stored cells can find the loss.
    const QByteArray 少一格 =
        R"(<worksheet><sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>代號</t></is></c><c r="B1" t="inlineStr"><is><t>單價</t></is></c></row><row r="2"><c r="A2" t="inlineStr"><is><t>P1</t></is></c></row><row r="3"><c r="A3" t="inlineStr"><is><t>P2</t></is></c><c r="B3"><v>7</v></c></row></sheetData></worksheet>)";
    const QByteArray 空表 = R"(<worksheet><sheetData/></worksheet>)";
    QTemporaryDir 目錄;
    const QString 檔 = 目錄.filePath(QStringLiteral("價目.xls"));
    ASSERT_TRUE(寫檔(檔, 測試xls::複合檔(測試xls::工作簿串流(一表))));
    // All three cases must end with the same six cells; 改讀 tells whether they had to come from
    // FreeXL, which the result has to admit in 提醒.
    const struct {
        const char* 名稱;
        QByteArray 轉換表;
        bool 改讀;  // read by FreeXL instead of the converter
    } 案例[] = {
        {"whole", 全, false},
        {"a cell lost", 少一格, true},
        {"the sheet emptied", 空表, true},
    };
    for (const auto& c : 案例) {
        SCOPED_TRACE(c.名稱);
        bool 轉換過 = false;
        const Excel讀取結果 r =
            讀取xls經(true, 目錄.path(), 轉換({QStringLiteral("價目")}, c.轉換表), 檔, &轉換過);
        ASSERT_TRUE(r.成功) << r.錯誤.toStdString();
        EXPECT_TRUE(轉換過);
        ASSERT_EQ(r.工作表.size(), 1);
        const Excel讀取工作表& t = r.工作表[0];
        // Three rows of two cells. Reading again must replace the converter's sheet, not add to
        // it.
        EXPECT_EQ(t.已填儲存格().size(), 6u);
        EXPECT_EQ(t.文字(2, 2), QStringLiteral("12.5"));
        EXPECT_EQ(t.文字(3, 1), QStringLiteral("P2"));
        EXPECT_EQ(r.提醒.startsWith(QStringLiteral("LibreOffice 轉換此 .xls 檔時漏掉了儲存格")),
                  c.改讀)
            << r.提醒.toStdString();
    }

    // FreeXL cannot read sheets after a chart sheet: the loss is refused,
    // naming the first cell lost.
    const QString 圖檔 = 目錄.filePath(QStringLiteral("圖在前.xls"));
    ASSERT_TRUE(寫檔(圖檔, 測試xls::複合檔(測試xls::工作簿串流(圖在前))));
    // Holds A1 but not A2. The sheet follows a chart sheet, so FreeXL cannot step in and the only
    // answer left is a refusal.
    const QByteArray 資料少 =
        R"(<worksheet><sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>代號</t></is></c></row></sheetData></worksheet>)";
    bool 轉換過 = false;
    const Excel讀取結果 r = 讀取xls經(
        true, 目錄.path(), 轉換({QStringLiteral("圖"), QStringLiteral("資料")}, 資料少), 圖檔, &轉換過);
    EXPECT_FALSE(r.成功);
    EXPECT_TRUE(r.工作表.isEmpty());
    // One cell is missing and it is named with its sheet and address, so the user can look it up;
    // the advice to save as .xlsx avoids this route altogether.
    EXPECT_EQ(首行(r), QStringLiteral("無法讀取 Excel 檔「圖在前.xls」：檔案中有 1 格讀不出來"
                                      "（第一格：工作表「資料」儲存格 A2），檔案可能已損壞；"
                                      "請在 Excel 中開啟並另存為 .xlsx 後再匯入"));
}

// The comparison itself: every cell with a value the record reader walked
// must be in what another reader gave, or named by it as unreadable; empty
// texts and blank cells need not be.
TEST(Excel讀取, 比對xls儲存格找出遺漏的格) {
    // Five cells besides none in C1: A1, an empty text in B1, then A2, B2 and C2. The empty text
    // does not count, so a reader that returns nothing has lost four.
    const QByteArray 串流 = 測試xls::工作簿串流(
        QStringLiteral("價目"),
        {{QStringLiteral("代號"), QString()}, {QStringLiteral("P1"), 12.5, true}});
    const xls活頁簿紀錄 紀錄 = 解析xls串流(串流);
    ASSERT_TRUE(紀錄.成功);
    // Makes a reader's result with a value at each given place. What the value is makes no
    // difference, as the comparison looks only at whether a cell is there.
    const auto 讀到 = [](std::initializer_list<std::pair<int, int>> 格, QVector<Excel讀取問題> 問題 = {}) {
        Excel讀取結果 r;
        r.成功 = true;
        Excel讀取工作表 t;
        t.名稱 = QStringLiteral("價目");
        for (const auto& [列, 欄] : 格) t.設定(列, 欄, {QStringLiteral("x"), QStringLiteral("x")});
        r.工作表 << t;
        r.問題 = std::move(問題);
        return r;
    };
    // The first missing cell is searched row by row, so with nothing read it is A1. A cell listed
    // in 問題 is already reported to the user and is not counted a second time. A result without the
    // sheet counts like one whose sheet is empty.
    const struct {
        const char* 名稱;
        Excel讀取結果 結果;
        qint64 數;
        const char* 首格;
    } 案例[] = {
        {"all there", 讀到({{1, 1}, {2, 1}, {2, 2}, {2, 3}}), 0, ""},
        {"the number lost", 讀到({{1, 1}, {2, 1}, {2, 3}}), 1, "工作表「價目」儲存格 B2"},
        {"the number named unreadable",
         讀到({{1, 1}, {2, 1}, {2, 3}}, {{QStringLiteral("價目"), 2, 2, QStringLiteral("x")}}), 0, ""},
        {"nothing", 讀到({}), 4, "工作表「價目」儲存格 A1"},
        {"no sheet", Excel讀取結果{}, 4, "工作表「價目」儲存格 A1"},
    };
    for (const auto& c : 案例) {
        SCOPED_TRACE(c.名稱);
        const xls遺漏儲存格 遺漏 = 比對xls儲存格(紀錄, c.結果);
        EXPECT_EQ(遺漏.數, c.數);
        EXPECT_EQ(遺漏.首格, QString::fromUtf8(c.首格));
    }
}

// With LibreOffice installed: a sheet whose BOF gives an older version, which
// the converter reads as no cells, still comes back whole.
TEST(Excel讀取, 轉換程式讀空的工作表仍讀出全部儲存格) {
    // Needs the real program, because the behaviour under test is how it reads such a file, and is
    // skipped where it is not found on the path.
    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    const QString 原程式 = xls轉換程式();
    設定xls轉換程式(QStringLiteral("*"));
    const auto 還原 = qScopeGuard([&] { 設定xls轉換程式(原程式); });
    QVector<QVector<QVariant>> 列們 = {{QStringLiteral("代號"), QStringLiteral("單價")}};
    for (int i = 1; i <= 40; ++i) 列們 << QVector<QVariant>{QStringLiteral("P%1").arg(i), i * 1.5};
    QByteArray 串流 = 測試xls::工作簿串流(QStringLiteral("價目"), 列們);
    const qsizetype 表頭 = 紀錄位置(串流, 0x0809, 1);
    ASSERT_GT(表頭, 0);
    // The first field after the opening record's header is the version. Changing it on the sheet
    // alone leaves the workbook part as it was, so the file passes as a current .xls up to that
    // sheet.
    qToLittleEndian<quint16>(0x0400, 串流.data() + 表頭 + 4);
    QTemporaryDir 目錄;
    const QString 檔 = 目錄.filePath(QStringLiteral("舊版本.xls"));
    ASSERT_TRUE(寫檔(檔, 測試xls::複合檔(串流)));
    const Excel讀取結果 r = 讀取Excel檔(檔);
    ASSERT_TRUE(r.成功) << r.錯誤.toStdString();
    ASSERT_FALSE(r.工作表.isEmpty());
    // One heading row and 40 data rows of two cells each: 41 * 2 = 82. The last of them is P40 in
    // row 41.
    EXPECT_EQ(r.工作表[0].已填儲存格().size(), 82u);
    EXPECT_EQ(r.工作表[0].文字(41, 1), QStringLiteral("P40"));
}

TEST(Excel讀取, 讀不出的數字只略過那一格並說出位置) {
    QTemporaryDir 目錄;
    // B3 holds words where a number belongs, and AB4 a number too large for a double. Both are
    // left out while the other cells of their rows are kept. The second also checks that a column
    // name of two letters is put together rightly in the message.
    const QString 檔 = 目錄.filePath(QStringLiteral("價目.xlsx"));
    ASSERT_TRUE(寫入壓縮檔(
        檔,
        手寫活頁簿(
            R"(<worksheet><sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>代號</t></is></c><c r="B1" t="inlineStr"><is><t>單價</t></is></c></row><row r="2"><c r="A2" t="inlineStr"><is><t>P1</t></is></c><c r="B2"><v>12.5</v></c></row><row r="3"><c r="A3" t="inlineStr"><is><t>P2</t></is></c><c r="B3"><v>十二</v></c></row><row r="4"><c r="A4" t="inlineStr"><is><t>P3</t></is></c><c r="AB4"><v>1e999</v></c></row></sheetData></worksheet>)")));
    const Excel讀取結果 r = 讀取Excel檔(檔);
    ASSERT_TRUE(r.成功) << r.錯誤.toStdString();
    const Excel讀取工作表& 表 = r.工作表[0];
    EXPECT_EQ(表.文字(2, 2), QStringLiteral("12.5"));
    EXPECT_EQ(表.文字(3, 1), QStringLiteral("P2"));
    EXPECT_FALSE(表.有值(3, 2));
    EXPECT_EQ(表.文字(4, 1), QStringLiteral("P3"));
    ASSERT_EQ(r.問題.size(), 2);
    EXPECT_EQ(r.問題[0].位置(), QStringLiteral("工作表「客戶」儲存格 B3"));
    EXPECT_EQ(r.問題[1].位置(), QStringLiteral("工作表「客戶」儲存格 AB4"));
    // Problems are looked up by sheet name and row, so an importer can skip exactly the rows
    // concerned. Row 3 of another sheet must not be affected by row 3 of this one.
    EXPECT_FALSE(r.列有問題(QStringLiteral("客戶"), 2));
    EXPECT_TRUE(r.列有問題(QStringLiteral("客戶"), 3));
    EXPECT_TRUE(r.列有問題(QStringLiteral("客戶"), 4));
    EXPECT_FALSE(r.列有問題(QStringLiteral("別表"), 3));
    EXPECT_TRUE(r.提醒.contains(QStringLiteral("工作表「客戶」儲存格 B3"))) << r.提醒.toStdString();
    // The warning quotes what the cell held, not just where it is.
    EXPECT_TRUE(r.提醒.contains(QStringLiteral("十二")));
}

// A compound file whose header counts more allocation-table sectors than the
// file holds, the chain of extension sectors running in a circle on its last
// sector: refused as damaged, never a table grown to the count it claims.
TEST(Excel讀取, xls配置表的扇區數超過檔案時拒絕) {
    QByteArray 檔 =
        測試xls::複合檔(測試xls::工作簿串流(QStringLiteral("價目"), {{QStringLiteral("代號")}}));
    // The header takes the first 512 bytes, so sector n starts at (n + 1) * 512 and the last one
    // is the block count minus 2. A file of 4096 bytes has 8 blocks: the header and sectors 0 to
    // 6.
    const quint32 末扇區 = static_cast<quint32>(檔.size() / 512 - 2);
    // The header's count of allocation-table sectors, set to the largest 32-bit number. Reserving
    // memory for it, or looping up to it, would exhaust the machine, so it has to be checked
    // against the file's size.
    qToLittleEndian<quint32>(0xFFFFFFFFu, 檔.data() + 0x2C);
    // Fills the 109 table entries kept in the header, all with sector 0, so that none is free and
    // the reader has to go on to the extension sectors.
    for (int k = 0; k < 109; ++k) qToLittleEndian<quint32>(0, 檔.data() + 0x4C + 4 * k);
    qToLittleEndian<quint32>(末扇區, 檔.data() + 0x44);
    // The last four bytes of an extension sector name the next one. Pointing to itself, the chain
    // never ends, and a reader must stop it by counting or by remembering where it has been.
    qToLittleEndian<quint32>(末扇區, 檔.data() + (末扇區 + 1) * 512 + 508);
    QTemporaryDir 目錄;
    const QString 路徑 = 目錄.filePath(QStringLiteral("繞圈.xls"));
    ASSERT_TRUE(寫檔(路徑, 檔));
    EXPECT_FALSE(讀取xls紀錄(路徑).成功);
    const Excel讀取結果 r = 讀取Excel檔(路徑);
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(首行(r),
              QStringLiteral("無法讀取 Excel 檔「繞圈.xls」：檔案已損壞或不完整，無法讀取"));
}

// An .xls number cell or formula result whose eight bytes are no number
// (NaN, an infinity) is left out and said with its place, as an .xlsx's
// unreadable number is: never read as "nan" or as 0. Read by FreeXL, and
// from the records where FreeXL cannot open the file (an empty text in it).
TEST(Excel讀取, xls不是數的數字只略過那一格並說出位置) {
    const double 非數 = std::numeric_limits<double>::quiet_NaN();
    const double 無限 = std::numeric_limits<double>::infinity();
    const QString 原程式 = xls轉換程式();
    設定xls轉換程式(QString());  // FreeXL, or the records
    const auto 還原 = qScopeGuard([&] { 設定xls轉換程式(原程式); });
    // The same file with one text changed to an empty one, which FreeXL cannot open; that moves
    // the reading to the records. Both ways must leave out the same cells and report the same
    // places.
    for (const bool 有空字串 : {false, true}) {
        SCOPED_TRACE(有空字串 ? "records" : "FreeXL");
        QTemporaryDir 目錄;
        const QString 檔 = 目錄.filePath(QStringLiteral("價目.xls"));
        ASSERT_TRUE(
            測試xls::寫入(檔, QStringLiteral("價目"),
                          {{QStringLiteral("代號"), QStringLiteral("單價")},
                           {QStringLiteral("P1"), 12.5},
                           {QStringLiteral("P2"), 非數},
                           {QStringLiteral("P3"), QVariant::fromValue(測試xls::公式{-無限})},
                           {有空字串 ? QStringLiteral("") : QStringLiteral("P4"), 3.0}}));
        const Excel讀取結果 r = 讀取Excel檔(檔);
        ASSERT_TRUE(r.成功) << r.錯誤.toStdString();
        const Excel讀取工作表& 表 = r.工作表[0];
        EXPECT_EQ(表.文字(2, 2), QStringLiteral("12.5"));
        EXPECT_EQ(表.文字(5, 2), QStringLiteral("3"));
        // NaN was written as a number cell in B3 and minus infinity as a formula's result in B4.
        // Neither may appear as a value, while the rows before and after them stay free of
        // problems.
        EXPECT_FALSE(表.有值(3, 2));
        EXPECT_FALSE(表.有值(4, 2));
        EXPECT_FALSE(r.列有問題(QStringLiteral("價目"), 2));
        EXPECT_TRUE(r.列有問題(QStringLiteral("價目"), 3));
        EXPECT_TRUE(r.列有問題(QStringLiteral("價目"), 4));
        EXPECT_FALSE(r.列有問題(QStringLiteral("價目"), 5));
        EXPECT_TRUE(r.提醒.contains(QStringLiteral("工作表「價目」儲存格 B3")))
            << r.提醒.toStdString();
        EXPECT_TRUE(r.提醒.contains(QStringLiteral("工作表「價目」儲存格 B4")))
            << r.提醒.toStdString();
    }
}

TEST(Excel讀取, 未標明保留的文字去掉前後空白) {
    QTemporaryDir 目錄;
    const QString 檔 = 目錄.filePath(QStringLiteral("空白.xlsx"));
    QMap<QString, QByteArray> 部件 = 手寫活頁簿(
        R"(<worksheet><sheetData><row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c><c r="C1" t="inlineStr"><is><t>  Qty	</t></is></c><c r="D1" t="inlineStr"><is><t xml:space="preserve"> 備註 </t></is></c><c r="E1" t="s"><v>2</v></c></row></sheetData></worksheet>)");
    // Blanks are judged for each <t> on its own. In the third string the first run is preserved
    // and keeps its trailing blank, the second is not and shrinks from " 市 " to "市", which joins
    // to "台北 市". Trimming the joined text instead would give a different result.
    部件[QStringLiteral("xl/sharedStrings.xml")] =
        R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><si><t>City </t></si><si><t xml:space="preserve">City </t></si><si><r><t xml:space="preserve">台北 </t></r><r><t> 市 </t></r></si></sst>)";
    ASSERT_TRUE(寫入壓縮檔(檔, 部件));
    const Excel讀取結果 r = 讀取Excel檔(檔);
    ASSERT_TRUE(r.成功) << r.錯誤.toStdString();
    const struct {
        int 欄;
        const char* 預期;
    } 案例[] = {{1, "City"}, {2, "City "}, {3, "Qty"}, {4, " 備註 "}, {5, "台北 市"}};
    for (const auto& c : 案例)
        EXPECT_EQ(r.工作表[0].文字(1, c.欄).toStdString(), std::string(c.預期)) << c.欄;
}

// Only XML's own white space is taken off an unpreserved text; other blanks
// are the text's own. A formula whose result is "" gives an empty text.
TEST(Excel讀取, 只去掉XML空白且空字串公式結果是文字) {
    QTemporaryDir 目錄;
    const QString 檔 = 目錄.filePath(QStringLiteral("全形.xlsx"));
    // D1 has an empty <v> and a text type, so its result is an empty text. E1 has no <v>, so
    // nothing was stored. F1 has an empty <v> but is a number, and an empty number is no value.
    QMap<QString, QByteArray> 部件 = 手寫活頁簿(
        R"(<worksheet><sheetData><row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c><c r="C1" t="s"><v>2</v></c><c r="D1" t="str"><f>IF(1,"","x")</f><v></v></c><c r="E1" t="str"><f>A1</f></c><c r="F1"><f>1</f><v></v></c></row></sheetData></worksheet>)");
    // The bytes are spelled out to make the blanks visible: an ideographic space, no-break spaces
    // and em spaces in UTF-8. A general trimming function such as QString::trimmed would take
    // these off too, although they belong to the text.
    部件[QStringLiteral("xl/sharedStrings.xml")] =
        "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        "<si><t>"
        "\xe3\x80\x80\xe5\x85\xa8\xe5\xbd\xa2\xe7\xa9\xba\xe7\x99\xbd\xe9\x96\x8b\xe9\xa0\xad</t></"
        "si>"
        "<si><t>\t\xc2\xa0x\xc2\xa0\r\n</t></si>"
        "<si><t> \xe2\x80\x83y\xe2\x80\x83 </t></si></sst>";
    ASSERT_TRUE(寫入壓縮檔(檔, 部件));
    const Excel讀取結果 r = 讀取Excel檔(檔);
    ASSERT_TRUE(r.成功) << r.錯誤.toStdString();
    const Excel讀取工作表& 表 = r.工作表[0];
    EXPECT_EQ(表.文字(1, 1), QStringLiteral("\u3000全形空白開頭"));
    EXPECT_EQ(表.文字(1, 2), QStringLiteral("\u00A0x\u00A0"));
    EXPECT_EQ(表.文字(1, 3), QStringLiteral("\u2003y\u2003"));
    EXPECT_TRUE(表.有值(1, 4));
    EXPECT_EQ(表.值(1, 4).typeId(), QMetaType::QString);
    EXPECT_EQ(表.文字(1, 4), QString());
    EXPECT_FALSE(表.有值(1, 5));  // no result stored
    EXPECT_FALSE(表.有值(1, 6));  // a number formula without its result
    // The helper by itself: tab, CR, LF and space go from both ends, and trimming stops at the
    // first other character, so U+3000 and U+00A0 remain.
    EXPECT_EQ(去除XML空白(QStringLiteral(" \t\r\n\u3000甲\u00A0 \n")),
              QStringLiteral("\u3000甲\u00A0"));
}

// A refusal names its reason, whatever the package lacks, and a detail line
// carries the library's words only where it had any.
TEST(Excel讀取, 拒絕一定有原因) {
    QTemporaryDir 目錄;
    QMap<QString, QByteArray> 部件 = 手寫活頁簿(
        R"(<worksheet><sheetData><row r="1"><c r="A1"><v>1</v></c></row></sheetData></worksheet>)");
    // The package's main relationship names no target, a fault the zip library knows nothing of
    // and so has no words for.
    部件[QStringLiteral("_rels/.rels")] =
        R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target=""/></Relationships>)";
    const QString 檔 = 目錄.filePath(QStringLiteral("空目標.xlsx"));
    ASSERT_TRUE(寫入壓縮檔(檔, 部件));
    const Excel讀取結果 r = 讀取Excel檔(檔);
    EXPECT_FALSE(r.成功);
    const QString 首 = r.錯誤.section(QLatin1Char('\n'), 0, 0);
    const QString 開頭 = QStringLiteral("無法讀取 Excel 檔「空目標.xlsx」：");
    EXPECT_TRUE(首.startsWith(開頭)) << 首.toStdString();
    // Something must follow the opening with the file's name; a sentence that ends at the colon
    // would leave the user without a reason.
    EXPECT_GT(首.size(), 開頭.size() + 4) << 首.toStdString();
    EXPECT_FALSE(r.錯誤.contains(QStringLiteral("No error"))) << r.錯誤.toStdString();

    // A part whose content ends before the size its headers state: the
    // library sees no fault of its own, and the detail says what is short.
    const QString 短 = 目錄.filePath(QStringLiteral("短.xlsx"));
    ASSERT_TRUE(寫入壓縮檔(
        短,
        手寫活頁簿(
            R"(<worksheet><sheetData><row r="1"><c r="A1"><v>1</v></c></row></sheetData></worksheet>)")));
    QByteArray 資料 = 讀檔(短);
    const QByteArray 名 = "xl/worksheets/sheet1.xml";
    int 改 = 0;
    // A part's size is stated twice in a zip: in the header before its data and in the directory
    // at the end. The numbers are the offsets of the name and of the uncompressed size, 30 and 22
    // in the first, 46 and 24 in the second.
    for (const auto& [標記, 名位, 大小位] : {std::tuple{QByteArray("PK\x03\x04"), 30, 22},
                                             std::tuple{QByteArray("PK\x01\x02"), 46, 24}})
        for (qsizetype i = 資料.indexOf(標記); i >= 0; i = 資料.indexOf(標記, i + 4))
            if (資料.mid(i + 名位, 名.size()) == 名) {
                // Both sizes grow by the same 10 bytes, so they still agree with each other and
                // only the data itself turns out short.
                qToLittleEndian<quint32>(
                    qFromLittleEndian<quint32>(資料.constData() + i + 大小位) + 10,
                    資料.data() + i + 大小位);
                ++改;
            }
    // One match in each header. Any other count would mean that the file was not changed as meant,
    // and the checks below would say nothing.
    ASSERT_EQ(改, 2);
    ASSERT_TRUE(寫檔(短, 資料));
    const Excel讀取結果 短讀 = 讀取Excel檔(短);
    EXPECT_FALSE(短讀.成功);
    EXPECT_TRUE(短讀.錯誤.contains(QStringLiteral("損壞"))) << 短讀.錯誤.toStdString();
    EXPECT_FALSE(短讀.錯誤.contains(QStringLiteral("No error"))) << 短讀.錯誤.toStdString();
    EXPECT_TRUE(短讀.詳細.contains(QStringLiteral("sheet1.xml"))) << 短讀.詳細.toStdString();
}

// Feeds truncated and corrupted copies of good workbooks to the reader: each
// must come back with a result (most with an error), never a crash or a hang.
void 破壞測試(const QString& 原檔, const QString& 目錄, int 變形數) {
    const QByteArray 原 = 讀檔(原檔);
    // An ASSERT in a helper leaves only the helper, not the calling test, and needs a function
    // that returns void.
    ASSERT_GT(原.size(), 100);
    // A fixed seed, so a failure comes back with the same bytes on the next run.
    QRandomGenerator 亂數(20240105);
    const QString 檔 =
        目錄 + QStringLiteral("/壞") + QFileInfo(原檔).suffix().prepend(QLatin1Char('.'));
    int 失敗數 = 0;
    for (int i = 0; i < 變形數; ++i) {
        QByteArray 壞 = 原;
        // Every third copy is cut at a random length, down to nothing; the others have 1 to 8
        // bytes overwritten at random places.
        if (i % 3 == 0) {
            壞.truncate(亂數.bounded(原.size()));
        } else {
            const int 次數 = 1 + 亂數.bounded(8);
            for (int k = 0; k < 次數; ++k)
                壞[亂數.bounded(壞.size())] = static_cast<char>(亂數.bounded(256));
        }
        寫檔(檔, 壞);
        const Excel讀取結果 讀 = 讀取Excel檔(檔);
        // A success is accepted, since a changed byte may fall where it does no harm or receive
        // the value it had. What counts is that a refusal carries a message.
        if (!讀.成功) {
            ++失敗數;
            EXPECT_FALSE(讀.錯誤.isEmpty());
        }
    }
    // With no failure at all, the damage would not have reached the reader and the whole run would
    // have shown nothing.
    EXPECT_GT(失敗數, 0);
}

TEST(Excel讀取, 截斷與損壞的xlsx不會崩潰) {
    QTemporaryDir 目錄;
    Excel活頁簿 簿;
    for (int r = 1; r <= 50; ++r) {
        簿.工作表().寫入文字(r, 1, QStringLiteral("C%1").arg(r));
        簿.工作表().寫入數字(r, 2, r * 1.5);
    }
    const QString 檔 = 目錄.filePath(QStringLiteral("好.xlsx"));
    ASSERT_TRUE(簿.儲存(檔));
    破壞測試(檔, 目錄.path(), 300);
}

TEST(Excel讀取, 截斷與損壞的xls不會崩潰) {
    // FreeXL's own reading: the converter is tried on damaged copies in the
    // corpus test, a few at a time, as each conversion takes seconds.
    const QString 轉換程式 = xls轉換程式();
    設定xls轉換程式(QString());
    // A guard and not a plain call at the end, because an ASSERT below may leave the test early.
    const auto 還原 = qScopeGuard([&] { 設定xls轉換程式(轉換程式); });
    QTemporaryDir 目錄;
    QVector<QVector<QVariant>> 列們;
    for (int r = 0; r < 40; ++r) 列們.push_back({QStringLiteral("品%1").arg(r), r * 2.5});
    const QString 檔 = 目錄.filePath(QStringLiteral("好.xls"));
    ASSERT_TRUE(測試xls::寫入(檔, QStringLiteral("表"), 列們));
    // Makes sure that the undamaged file can be read; otherwise each damaged copy would fail for
    // the wrong reason.
    ASSERT_TRUE(讀取Excel檔(檔).成功);
    破壞測試(檔, 目錄.path(), 300);

    // Formulas with their stored results (text ones going on in a CONTINUE
    // record), TRUE/FALSE and error cells, and a chart sheet: the records read
    // from the file itself must hold against damage too.
    const auto 式 = [](const QVariant& 結果, int 分段 = 0) {
        return QVariant::fromValue(測試xls::公式{結果, 分段});
    };
    QVector<QVector<QVariant>> 公式列;
    for (int r = 0; r < 30; ++r)
        公式列.push_back({式(r * 1.5), 式(QStringLiteral("品%1").arg(r).repeated(8), 5),
                          式(r % 2 == 0), QVariant::fromValue(測試xls::錯誤碼{0x07}), true});
    const QString 公式檔 = 目錄.filePath(QStringLiteral("公式.xls"));
    // The chart sheet comes last, because FreeXL alone refuses a workbook with sheets after one,
    // and the sound file has to be readable before it is damaged.
    ASSERT_TRUE(寫檔(公式檔, 測試xls::複合檔(測試xls::工作簿串流(
                                 QVector<測試xls::表>{{QStringLiteral("表"), 公式列},
                                                      {QStringLiteral("藏"), 公式列, 0, 2},
                                                      {QStringLiteral("圖"), {}, 2, 0}}))));
    ASSERT_TRUE(讀取Excel檔(公式檔).成功);
    破壞測試(公式檔, 目錄.path(), 300);
}

// Damaged XML inside a sound zip container: parts cut short, characters
// replaced, huge numbers put in. Every read comes back, most with an error.
TEST(Excel讀取, 部件內容損壞不會崩潰) {
    QTemporaryDir 目錄;
    // Has a cell of each type the reader tells apart (shared, inline, number, boolean, error,
    // formula text, ISO date) and all the styles, so that random damage can reach each of these
    // ways of decoding.
    const QByteArray 表 =
        R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>
<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c><c r="C1" t="inlineStr"><is><t>0012</t></is></c></row>
<row r="2"><c r="A2" s="1"><v>-1234.5</v></c><c r="B2" s="2"><v>45296</v></c><c r="C2" s="3"><v>45296</v></c><c r="D2" s="4"><v>0.256</v></c></row>
<row r="3"><c r="A3" t="b"><v>1</v></c><c r="B3" t="e"><v>#N/A</v></c><c r="C3" t="str"><f>A1</f><v>C001</v></c><c r="D3" t="d"><v>2024-01-05T00:00:00</v></c></row>
</sheetData></worksheet>)";
    const QMap<QString, QByteArray> 原 = 手寫活頁簿(表);
    const QStringList 名稱 = 原.keys();
    // Characters that markup and numbers are made of. Putting one in place of another often leaves
    // XML that still parses but says something else, which reaches further into the reader than
    // random bytes would.
    const QByteArray 字元 = "<>/=\"' 0123456789-.Ee&;#xrstv:";
    QRandomGenerator 亂數(19120101);
    const QString 檔 = 目錄.filePath(QStringLiteral("壞部件.xlsx"));
    int 失敗數 = 0;
    for (int i = 0; i < 600; ++i) {
        QMap<QString, QByteArray> 部件 = 原;
        // Refers to the entry in this round's copy of the map, so one part is damaged at a time
        // and 原 stays whole for the next round.
        QByteArray& 內容 = 部件[名稱[亂數.bounded(名稱.size())]];
        switch (i % 3) {
            case 0:
                // The bound is one more than the size, so a cut may leave the part empty or leave
                // it whole.
                內容.truncate(亂數.bounded(內容.size() + 1));
                break;
            case 1:
                // The check for an empty part guards the pick of a position, which needs at least
                // one byte to choose from.
                for (int k = 1 + 亂數.bounded(6); k > 0 && !內容.isEmpty(); --k)
                    內容[亂數.bounded(內容.size())] = 字元[亂數.bounded(字元.size())];
                break;
            default:
                // Twenty digits, more than an unsigned 64-bit integer holds. Put next to an index,
                // a row number or a style, it makes a value that overflows unless the conversion
                // is checked.
                內容.insert(亂數.bounded(內容.size() + 1), "99999999999999999999");
                break;
        }
        // The zip is written anew around the damaged part and is sound, so that failures come from
        // reading the content and not from the container.
        ASSERT_TRUE(寫入壓縮檔(檔, 部件));
        const Excel讀取結果 讀 = 讀取Excel檔(檔);
        if (!讀.成功) {
            ++失敗數;
            EXPECT_FALSE(讀.錯誤.isEmpty());
        }
    }
    EXPECT_GT(失敗數, 0);
}

// Format codes of any shape, as a damaged or foreign styles part may hold, with
// numbers from tiny to huge: the text comes back, nothing breaks.
TEST(Excel讀取, 任意數字格式不會崩潰) {
    // Mostly characters with a meaning in format codes, so that random picks give unclosed quotes
    // and brackets, lone escapes and repeated sections.
    const QString 字元 = QStringLiteral("0#?.,;%E+-\"\\[]$@*_/: ymdhsAMPeg年General");
    const double 值們[] = {0, -1, 0.5, 1e-12, 45296.75, 2958465.99, 1e20, -1e20, 1e300};
    QRandomGenerator 亂數(20240105);
    for (int i = 0; i < 3000; ++i) {
        QString 格式;
        // Between 1 and 16 characters for each format.
        for (int k = 1 + 亂數.bounded(16); k > 0; --k) 格式 += 字元[亂數.bounded(字元.size())];
        for (double v : 值們) {
            const QString 文字 = Excel顯示文字(v, 格式, i % 2 == 0);
            // A bound on runaway output. Written out in full, 1e300 alone takes 301 digits, and
            // separators, percent signs and repeated parts add to that, so the limit is generous
            // but still finite.
            EXPECT_LT(文字.size(), 4000) << 格式.toStdString();
        }
    }
}

}  // namespace

// A cell holding an empty text is a cell: an empty inline text in .xlsx as
// an empty shared string is, and in an old .xls.
TEST(Excel讀取, 空白文字的儲存格) {
    QTemporaryDir 目錄;
    const QString x = 目錄.filePath(QStringLiteral("空.xlsx"));
    // A1 takes shared string 2, the empty one. B1 and C1 write the same empty inline text in two
    // ways, with a pair of tags and with one closed tag; an XML reader that waits for characters
    // sees none in either. D1 has no content and is no cell with a value.
    auto 部件 = 手寫活頁簿(
        R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData><row r="1"><c r="A1" t="s"><v>2</v></c><c r="B1" t="inlineStr"><is><t></t></is></c><c r="C1" t="inlineStr"><is><t/></is></c><c r="D1"/><c r="E1" t="s"><v>0</v></c></row></sheetData></worksheet>)");
    部件[QStringLiteral("xl/sharedStrings.xml")] =
        R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><si><t>C001</t></si><si><t>x</t></si><si><t/></si></sst>)";
    ASSERT_TRUE(寫入壓縮檔(x, 部件));
    const Excel讀取結果 r = 讀取Excel檔(x);
    ASSERT_TRUE(r.成功) << r.錯誤.toStdString();
    const Excel讀取工作表& 表 = r.工作表[0];
    for (int 欄 : {1, 2, 3}) {
        EXPECT_TRUE(表.有值(1, 欄)) << 欄;
        // The type tells an empty text from a missing value, since the text of both is empty.
        EXPECT_EQ(表.值(1, 欄).typeId(), QMetaType::QString) << 欄;
        EXPECT_EQ(表.文字(1, 欄), QString()) << 欄;
    }
    EXPECT_FALSE(表.有值(1, 4));
    EXPECT_EQ(表.文字(1, 5), QStringLiteral("C001"));

    // An .xls holding one, which FreeXL cannot open, is read from its records.
    const QString 原程式 = xls轉換程式();
    設定xls轉換程式(QString());  // no converter
    const QString 檔 = 目錄.filePath(QStringLiteral("空字串.xls"));
    // The empty text in B1 is what sends the file to the record reader. The second row then shows
    // that numbers, dates, formula texts and booleans are also read rightly that way.
    ASSERT_TRUE(測試xls::寫入(
        檔, QStringLiteral("表"),
        {{QStringLiteral("A"), QStringLiteral(""), QStringLiteral("C")},
         {12.5, QDate(2024, 1, 5), QVariant::fromValue(測試xls::公式{QStringLiteral("結果")}), true}}));
    const Excel讀取結果 讀 = 讀取Excel檔(檔);
    // Restored before the assertions, so that a failure among them cannot leave later tests
    // without a converter.
    設定xls轉換程式(原程式);
    ASSERT_TRUE(讀.成功) << 讀.錯誤.toStdString();
    ASSERT_EQ(讀.工作表.size(), 1);
    const Excel讀取工作表& 舊表 = 讀.工作表[0];
    EXPECT_TRUE(舊表.有值(1, 2));
    EXPECT_EQ(舊表.值(1, 2).typeId(), QMetaType::QString);
    EXPECT_EQ(舊表.文字(1, 1), QStringLiteral("A"));
    EXPECT_EQ(舊表.文字(1, 3), QStringLiteral("C"));
    EXPECT_EQ(舊表.文字(2, 1), QStringLiteral("12.5"));
    EXPECT_EQ(舊表.文字(2, 2), QStringLiteral("2024/1/5"));
    EXPECT_EQ(舊表.值(2, 2).toDateTime().date(), QDate(2024, 1, 5));
    EXPECT_EQ(舊表.文字(2, 3), QStringLiteral("結果"));
    EXPECT_EQ(舊表.文字(2, 4), QStringLiteral("TRUE"));
}
