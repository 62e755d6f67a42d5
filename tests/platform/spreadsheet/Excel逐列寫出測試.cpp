// A long sheet written out row by row as it grows: the file must be the one
// the whole sheet held in memory gives (cells, formats, merges, heights,
// widths, page set-up), memory must stay within the band kept, and a change
// to a row already written out must fail the save, never vanish.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include "platform/spreadsheet/Excel活頁簿.h"
#include "platform/spreadsheet/Excel讀取.h"
#include "platform/spreadsheet/Excel頁區塊.h"
#include "platform/spreadsheet/xlsx部件壓縮.h"
#include "測試檔案.h"

namespace {

QStringList 全部符合(const QString& 文字, const QString& 樣式, int 組 = 0) {
    QStringList 結果;
    auto it =
        QRegularExpression(樣式, QRegularExpression::DotMatchesEverythingOption).globalMatch(文字);
    while (it.hasNext()) 結果 << it.next().captured(組);
    return 結果;
}

QString 第一個(const QString& 文字, const QString& 樣式, int 組 = 1) {
    return QRegularExpression(樣式, QRegularExpression::DotMatchesEverythingOption)
        .match(文字)
        .captured(組);
}

// A sheet as Excel would show it, independent of how the writer numbered its
// styles and stored its texts: each cell's value and full format, each row's
// height, the merges, and the rest of the sheet's XML as it stands.
struct 工作表內容 {
    QMap<QString, QString> 格;  // "B3" -> format | value
    QMap<QString, QString> 列;  // "3" -> row attributes other than its number and spans
    QSet<QString> 合併;
    QString 表頭, 表尾;
    bool operator==(const 工作表內容&) const = default;
};

工作表內容 讀出內容(const QString& 檔, int 第幾表) {
    const QString 樣式 = QString::fromUtf8(讀取部件(檔, QStringLiteral("xl/styles.xml")));
    QMap<QString, QString> 數字格式;
    for (const QString& m : 全部符合(樣式, QStringLiteral("<numFmt [^>]*/>")))
        數字格式.insert(第一個(m, QStringLiteral("numFmtId=\"(\\d+)\"")),
                        第一個(m, QStringLiteral("formatCode=\"([^\"]*)\"")));
    const QStringList 字型 = 全部符合(第一個(樣式, QStringLiteral("<fonts[^>]*>(.*)</fonts>")),
                                      QStringLiteral("<font\\b.*?</font>|<font/>"));
    const QStringList 填色 = 全部符合(第一個(樣式, QStringLiteral("<fills[^>]*>(.*)</fills>")),
                                      QStringLiteral("<fill\\b.*?</fill>|<fill/>"));
    const QStringList 框線 = 全部符合(第一個(樣式, QStringLiteral("<borders[^>]*>(.*)</borders>")),
                                      QStringLiteral("<border\\b.*?</border>|<border/>"));
    QStringList 格式;
    for (const QString& xf : 全部符合(第一個(樣式, QStringLiteral("<cellXfs[^>]*>(.*)</cellXfs>")),
                                      QStringLiteral("<xf [^>]*/>|<xf [^>]*>.*?</xf>"))) {
        auto 號 = [&](const char* 名) {
            return 第一個(xf, QStringLiteral("%1=\"(\\d+)\"").arg(QLatin1String(名))).toInt();
        };
        const QString 數 = 第一個(xf, QStringLiteral("numFmtId=\"(\\d+)\""));
        QString 其餘 = QString(xf).remove(
            QRegularExpression(QStringLiteral(" (numFmtId|fontId|fillId|borderId|xfId)=\"\\d+\"")));
        格式 << 數字格式.value(數, 數) + u'|' + 字型.value(號("fontId")) + u'|' +
                    填色.value(號("fillId")) + u'|' + 框線.value(號("borderId")) + u'|' + 其餘;
    }
    QStringList 共用;
    for (const QString& si :
         全部符合(QString::fromUtf8(讀取部件(檔, QStringLiteral("xl/sharedStrings.xml"))),
                  QStringLiteral("<si>(.*?)</si>"), 1))
        共用 << 第一個(si, QStringLiteral("<t[^>]*>(.*)</t>"));

    const QString 表 =
        QString::fromUtf8(讀取部件(檔, QStringLiteral("xl/worksheets/sheet%1.xml").arg(第幾表)));
    工作表內容 結果;
    結果.表頭 = 第一個(表, QStringLiteral("^(.*)<sheetData"));
    結果.表尾 = 第一個(表, QStringLiteral("</sheetData>(.*)$"))
                    .remove(QRegularExpression(QStringLiteral("<mergeCell [^>]*/>")));
    for (const QString& m : 全部符合(表, QStringLiteral("<mergeCell ref=\"([^\"]+)\"/>"), 1))
        結果.合併 << m;
    // A row at the sheet's default height is the same whether it says so or not.
    const QString 預設高 = 第一個(結果.表頭, QStringLiteral("defaultRowHeight=\"([^\"]+)\""));
    for (const QString& r : 全部符合(表, QStringLiteral("<row [^>]*>"))) {
        const QString 號 = 第一個(r, QStringLiteral(" r=\"(\\d+)\""));
        QString 屬性 =
            QString(r).remove(QRegularExpression(QStringLiteral(" (r|spans)=\"[^\"]*\"")));
        屬性.remove(QStringLiteral(" ht=\"%1\" customHeight=\"1\"").arg(預設高));
        結果.列.insert(號, 屬性);
    }
    const QRegularExpression 格樣式(QStringLiteral("<c r=\"([A-Z]+\\d+)\"([^>]*?)(/>|>(.*?)</c>)"));
    auto it = 格樣式.globalMatch(表);
    while (it.hasNext()) {
        const auto m = it.next();
        const QString 屬性 = m.captured(2);
        const QString s = 第一個(屬性, QStringLiteral(" s=\"(\\d+)\""));
        const QString t = 第一個(屬性, QStringLiteral(" t=\"(\\w+)\""));
        const QString 內 = m.captured(4);
        QString 值;
        if (t == QLatin1String("s"))
            值 = QStringLiteral("文字:") +
                 共用.value(第一個(內, QStringLiteral("<v>(\\d+)</v>")).toInt());
        else if (t == QLatin1String("inlineStr"))
            值 = QStringLiteral("文字:") + 第一個(內, QStringLiteral("<t[^>]*>(.*)</t>"));
        else
            值 = t + u':' + 第一個(內, QStringLiteral("<v>(.*)</v>"));
        結果.格.insert(m.captured(1), 格式.value(s.isEmpty() ? 0 : s.toInt()) + u'|' + 值);
    }
    return 結果;
}

// A report sheet of pages as the exports lay them out: a heading merged over
// the columns on a taller row, captions ruled above and below, lines with a
// merged pair of columns and a bottom rule, a three-row merge holding only
// its top-left text, every kind of value, a second sheet filled alongside,
// and a text over a cell's limit.
void 填入報表(Excel活頁簿& 簿, int 頁數) {
    Excel工作表& 表 = 簿.工作表();
    Excel工作表& 摘要 = 簿.新增工作表(QStringLiteral("摘要"));
    表.設定預設列高(20);
    表.預設格式().垂直 = Excel垂直::置中;
    表.設定欄寬(QStringLiteral("A"), 12);
    表.設定欄寬(QStringLiteral("F"), 30);
    設定頁區塊版面(表);
    int 摘要列 = 0;
    for (int 頁 = 1; 頁 <= 頁數; ++頁) {
        const int 首 = 頁區塊首列(頁);
        合併置中(表.範圍(首, 1, 首, 7));
        表.設定列高(首, 23);
        表.範圍(首, 1, 首, 1).字型(QStringLiteral("標楷體"), 20, true);
        表.寫入文字(首, 1, QStringLiteral("公司 %1").arg(頁));
        表.寫入文字(首 + 1, 7, QStringLiteral("頁　　次：%1").arg(頁));
        表.範圍(首 + 2, 1, 首 + 2, 7)
            .邊框(Excel邊::上, Excel框線::中)
            .邊框(Excel邊::下, Excel框線::細);
        for (int c = 1; c <= 7; ++c) 表.寫入文字(首 + 2, c, QStringLiteral("欄%1").arg(c));
        合併置中(表.範圍(首 + 3, 8, 首 + 5, 8));
        表.寫入文字(首 + 3, 8, QStringLiteral("三列"));
        表.範圍(首 + 3, 8, 首 + 5, 8).邊框(Excel邊::右, Excel框線::粗);
        for (int i = 0; i < 30; ++i) {
            const int r = 首 + 3 + i;
            表.寫入文字(r, 1, QStringLiteral("%1").arg(r, 6, 10, QLatin1Char('0')));
            表.寫入數字(r, 2, r * 1.25);
            寫入顯示數字(表, r, 3, QStringLiteral("1,234.50"), QStringLiteral("NT$ "));
            表.寫入值(r, 4, QDate(2024, 1 + i % 12, 1 + i));
            表.寫入值(r, 5, i % 2 == 0);
            表.寫入文字(r, 6, QStringLiteral("名稱 _x0041_ \x01 & <%1>").arg(i));
            合併靠左(表.範圍(r, 6, r, 7));
            表.範圍(r, 1, r, 7).邊框(Excel邊::下, Excel框線::細);
            if (i == 7)
                表.範圍(r, 2, r, 2).背景色(QColor(255, 255, 0)).數字格式(QStringLiteral("0.000"));
            // A merge whose other cells hold nothing take the top-left's format.
            if (i % 5 == 0) {
                表.範圍(r, 9, r, 9).粗體().背景色(QColor(0, 128, 255));
                表.寫入數字(r, 9, i);
                表.範圍(r, 9, r + 1, 10).合併();
            }
            if (i % 10 == 0) 摘要.寫入文字(++摘要列, 1, QStringLiteral("頁%1行%2").arg(頁).arg(i));
        }
        const int 合計 = 首 + 33;
        合併置中(表.範圍(合計, 1, 合計, 2));
        表.寫入文字(合計, 1, QStringLiteral("合　　計："));
        表.寫入數字(合計, 3, 頁 * 100.0);
        表.範圍(合計, 1, 合計, 7).邊框(Excel邊::下, Excel框線::中);
        表.設定列高(合計, 30);
        if (頁 == 2) 表.寫入文字(合計 + 1, 1, QString(Excel儲存格字數上限 + 10, QChar(u'長')));
        表.版面().分頁列 << 首 + Excel頁區塊列數;
    }
    摘要.設定欄寬(1, 20);
    摘要.寫入數字(摘要列 + 1, 2, 42);
}

// The file a workbook gives through the row writer, written out as the sheet
// grows or composed at the save from the rows held (a short sheet), must be
// the one the writer's own cells give from the whole sheet held in memory.
TEST(Excel逐列寫出, 逐列寫出的檔與整張留在記憶體的檔逐格相同) {
    QTemporaryDir 夾;
    const QString 全部 = 夾.filePath(QStringLiteral("全部.xlsx"));
    Excel活頁簿 甲;
    甲.設定保留列數(0);
    甲.設定整份經寫入器儲存(true);
    填入報表(甲, 12);
    EXPECT_FALSE(甲.逐列寫出中());
    QString 錯誤;
    ASSERT_TRUE(甲.儲存(全部, &錯誤)) << 錯誤.toStdString();
    EXPECT_FALSE(讀取部件(全部, QStringLiteral("xl/sharedStrings.xml")).isEmpty());

    const struct {
        const char* 名;
        int 保留列數;  // -1: the default
        bool 逐列寫出中;
    } 例[] = {
        {"written out as it grows", 5, true},
        {"every row kept", 0, false},
        {"a short sheet", -1, false},
    };
    for (const auto& c : 例) {
        SCOPED_TRACE(c.名);
        const QString 逐列 = 夾.filePath(QStringLiteral("%1.xlsx").arg(QLatin1String(c.名)));
        Excel活頁簿 乙;
        if (c.保留列數 >= 0) 乙.設定保留列數(c.保留列數);
        乙.預定儲存路徑(逐列);
        填入報表(乙, 12);
        EXPECT_EQ(乙.逐列寫出中(), c.逐列寫出中);
        if (c.逐列寫出中) {
            EXPECT_GT(乙.工作表().首個保留列(), 400);
        }
        ASSERT_TRUE(乙.儲存(逐列, &錯誤)) << 錯誤.toStdString();
        // The rows went out inline, not through a shared table.
        EXPECT_TRUE(讀取部件(逐列, QStringLiteral("xl/sharedStrings.xml")).isEmpty());

        for (int 表 = 1; 表 <= 2; ++表) {
            const 工作表內容 a = 讀出內容(全部, 表), b = 讀出內容(逐列, 表);
            EXPECT_GT(a.格.size(), 表 == 1 ? 2500 : 30);
            EXPECT_EQ(a.表頭, b.表頭);
            EXPECT_EQ(a.表尾, b.表尾);
            EXPECT_TRUE(a.合併 == b.合併) << a.合併.size() << " " << b.合併.size();
            EXPECT_EQ(a.列.size(), b.列.size());
            for (auto it = a.列.cbegin(); it != a.列.cend(); ++it)
                EXPECT_EQ(it.value(), b.列.value(it.key()))
                    << 表 << " row " << it.key().toStdString();
            EXPECT_EQ(a.格.size(), b.格.size());
            for (auto it = a.格.cbegin(); it != a.格.cend(); ++it)
                EXPECT_EQ(it.value(), b.格.value(it.key())) << 表 << " " << it.key().toStdString();
        }
        EXPECT_EQ(甲.截斷儲存格(), 乙.截斷儲存格());
        EXPECT_EQ(乙.截斷儲存格(), QStringList{QStringLiteral("Sheet1!A76")});
        // The project's reader reads both files' cells alike, the inline
        // texts as Excel shows them.
        const Excel讀取結果 讀 = 讀取xlsx(逐列), 讀全部 = 讀取xlsx(全部);
        ASSERT_TRUE(讀.成功) << 讀.錯誤.toStdString();
        ASSERT_TRUE(讀全部.成功) << 讀全部.錯誤.toStdString();
        ASSERT_EQ(讀.工作表.size(), 讀全部.工作表.size());
        for (int i = 0; i < 讀.工作表.size(); ++i) {
            const auto& 甲格 = 讀全部.工作表[i].已填儲存格();
            const auto& 乙格 = 讀.工作表[i].已填儲存格();
            ASSERT_EQ(甲格.size(), 乙格.size()) << i;
            for (size_t k = 0; k < 甲格.size(); ++k) {
                EXPECT_EQ(甲格[k].列, 乙格[k].列);
                EXPECT_EQ(甲格[k].欄, 乙格[k].欄);
                EXPECT_EQ(甲格[k].格.值, 乙格[k].格.值) << 甲格[k].列 << "," << 甲格[k].欄;
                EXPECT_EQ(甲格[k].格.文字, 乙格[k].格.文字) << 甲格[k].列 << "," << 甲格[k].欄;
            }
        }
        EXPECT_EQ(讀.工作表[0].文字(1, 1), QStringLiteral("公司 1"));
        EXPECT_EQ(讀.工作表[0].文字(頁區塊首列(12) + 3 + 4, 6),
                  QStringLiteral("名稱 _x0041_ \x01 & <4>"));
        EXPECT_EQ(讀.工作表[1].文字(1, 1), QStringLiteral("頁1行0"));
    }
}

// A workbook saved through the row writer from the rows it holds keeps them:
// its cells still read, a change after the save goes into the next save, and
// a save that failed leaves it to be saved again.
TEST(Excel逐列寫出, 整份儲存後列仍在且可再存) {
    QTemporaryDir 夾;
    Excel活頁簿 簿;
    填入報表(簿, 2);
    Excel工作表& 表 = 簿.工作表();
    const qsizetype 格數 = 表.儲存格數();
    QString 錯誤;
    // A write into the zip fails: nothing is left at the target.
    const QString 失敗 = 夾.filePath(QStringLiteral("失敗.xlsx"));
    xlsx部件壓縮::設定寫入失敗(1);
    EXPECT_FALSE(簿.儲存(失敗, &錯誤));
    xlsx部件壓縮::設定寫入失敗(0);
    EXPECT_FALSE(QFile::exists(失敗));
    EXPECT_EQ(QDir(夾.path()).entryList(QDir::Files | QDir::Hidden).size(), 0);
    const QString 一 = 夾.filePath(QStringLiteral("一.xlsx"));
    ASSERT_TRUE(簿.儲存(一, &錯誤)) << 錯誤.toStdString();
    EXPECT_FALSE(簿.逐列寫出中());
    EXPECT_TRUE(簿.寫入錯誤().isEmpty());
    EXPECT_EQ(表.儲存格數(), 格數);
    EXPECT_EQ(表.值(1, 1).toString(), QStringLiteral("公司 1"));
    EXPECT_FALSE(表.合併範圍().isEmpty());
    // Saved again unchanged: the same cells; changed: the change is in it.
    const QString 二 = 夾.filePath(QStringLiteral("二.xlsx"));
    ASSERT_TRUE(簿.儲存(二, &錯誤)) << 錯誤.toStdString();
    for (int 第 = 1; 第 <= 2; ++第) EXPECT_TRUE(讀出內容(一, 第) == 讀出內容(二, 第)) << 第;
    EXPECT_EQ(簿.截斷儲存格(), QStringList{QStringLiteral("Sheet1!A76")});
    表.寫入文字(2, 2, QStringLiteral("後來"));
    表.範圍(2, 2, 2, 3).合併();
    const QString 三 = 夾.filePath(QStringLiteral("三.xlsx"));
    ASSERT_TRUE(簿.儲存(三, &錯誤)) << 錯誤.toStdString();
    const 工作表內容 後 = 讀出內容(三, 1);
    EXPECT_TRUE(後.格.value(QStringLiteral("B2")).endsWith(QStringLiteral("|文字:後來")));
    EXPECT_TRUE(後.合併.contains(QStringLiteral("B2:C2")));
    // B2's text and the blank C2 under the new merge.
    EXPECT_EQ(後.格.size(), 讀出內容(二, 1).格.size() + 2);
}

// Each part's entry in the zip's central directory: its name, its method
// (8: deflate) and the flag bits that tell the deflate level (6: fastest).
struct 部件壓縮 {
    QString 名稱;
    int 方法, 等級旗標;
};
QVector<部件壓縮> 讀取壓縮方式(const QString& 路徑) {
    QFile f(路徑);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray z = f.readAll();
    auto 數 = [&](qsizetype i, int n) {
        quint32 v = 0;
        for (int k = n - 1; k >= 0; --k) v = v << 8 | quint8(z.at(i + k));
        return v;
    };
    const qsizetype 尾 = z.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (尾 < 0) return {};
    QVector<部件壓縮> 結果;
    qsizetype i = 數(尾 + 16, 4);
    for (quint32 n = 數(尾 + 10, 2); n > 0 && z.mid(i, 4) == QByteArray("PK\x01\x02", 4); --n) {
        const quint32 名長 = 數(i + 28, 2);
        結果.append(
            {QString::fromUtf8(z.mid(i + 46, 名長)), int(數(i + 10, 2)), int(數(i + 8, 2) & 6)});
        i += 46 + 名長 + 數(i + 30, 2) + 數(i + 32, 2);
    }
    return 結果;
}

// Deflate at its fastest level takes a third of the default's time for a
// file about a third larger: every part of both kinds of save is deflated
// so (and the other tests read the files back).
TEST(Excel逐列寫出, 每個部件以最快的等級壓縮) {
    QTemporaryDir 夾;
    for (const int 保留 : {0, 5}) {
        const QString 路徑 = 夾.filePath(QStringLiteral("簿%1.xlsx").arg(保留));
        Excel活頁簿 簿;
        簿.設定保留列數(保留);
        簿.預定儲存路徑(路徑);
        填入報表(簿, 3);
        QString 錯誤;
        ASSERT_TRUE(簿.儲存(路徑, &錯誤)) << 錯誤.toStdString();
        const QVector<部件壓縮> 部件們 = 讀取壓縮方式(路徑);
        ASSERT_GE(部件們.size(), 8) << 保留;
        for (const 部件壓縮& p : 部件們) {
            EXPECT_EQ(p.方法, 8) << p.名稱.toStdString();
            EXPECT_EQ(p.等級旗標, 6) << p.名稱.toStdString();
        }
    }
}

TEST(Excel逐列寫出, 改已寫出的列是錯誤而非悄悄丟掉) {
    struct 情形 {
        const char* 名稱;
        std::function<void(Excel工作表&)> 改;
        QString 位址;
    };
    const QVector<情形> 情形們{
        {"寫入", [](Excel工作表& t) { t.寫入文字(3, 2, QStringLiteral("遲到")); },
         QStringLiteral("B3")},
        {"格式", [](Excel工作表& t) { t.範圍(QStringLiteral("A10:C10")).粗體(); },
         QStringLiteral("A10")},
        {"合併", [](Excel工作表& t) { t.範圍(20, 4, 60, 5).合併(); }, QStringLiteral("D20")},
        {"整欄",
         [](Excel工作表& t) { t.範圍(QStringLiteral("C:C")).數字格式(QStringLiteral("0")); },
         QStringLiteral("C1")},
        {"列高", [](Excel工作表& t) { t.設定列高(7, 40); }, QStringLiteral("A7")},
        {"清除", [](Excel工作表& t) { t.清除(5, 1); }, QStringLiteral("A5")},
    };
    for (const 情形& c : 情形們) {
        SCOPED_TRACE(c.名稱);
        QTemporaryDir 夾;
        const QString 路徑 = 夾.filePath(QStringLiteral("報表.xlsx"));
        ASSERT_TRUE(寫檔(路徑, "舊檔"));
        Excel活頁簿 簿;
        簿.設定保留列數(10);
        Excel工作表& 表 = 簿.工作表();
        for (int r = 1; r <= 100; ++r) 表.寫入數字(r, 1, r);
        // Rows still held take changes.
        表.寫入文字(95, 2, QStringLiteral("可改"));
        EXPECT_TRUE(簿.寫入錯誤().isEmpty());
        c.改(表);
        EXPECT_TRUE(簿.寫入錯誤().contains(c.位址)) << 簿.寫入錯誤().toStdString();
        QString 錯誤;
        EXPECT_FALSE(簿.儲存(路徑, &錯誤));
        EXPECT_TRUE(錯誤.contains(c.位址)) << 錯誤.toStdString();
        // The old file stays as it was, and no temporary file is left.
        EXPECT_EQ(讀檔(路徑), QByteArray("舊檔"));
        EXPECT_EQ(QDir(夾.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }
}

// A column's format set before the rows reaches every row of the column,
// those written out early as the last, under each cell's own format: the
// cells are those a sheet formatted cell by cell gives, streamed or kept
// whole. Set once rows have gone out, it is refused where it is set and the
// save fails naming the column, leaving the old file.
TEST(Excel逐列寫出, 欄格式在列寫出前設定則每列都有而晚設被拒) {
    QTemporaryDir 夾;
    儲存格格式 日期;
    日期.數字格式 = QStringLiteral("yyyy/m/d");
    儲存格格式 金額;
    金額.數字格式 = QStringLiteral("#,##0.00");
    金額.字型名稱 = QStringLiteral("新細明體");
    auto 寫列 = [](Excel工作表& 表, int 列數) {
        for (int r = 1; r <= 列數; ++r) {
            表.寫入文字(r, 1, QStringLiteral("列%1").arg(r));
            表.寫入數字(r, 2, 45000 + r);
            表.寫入數字(r, 3, r * 1.5);
            // its own over the column's
            if (r == 50) 表.範圍(50, 3, 50, 3).數字格式(QStringLiteral("0.0"));
            if (r == 60) 表.範圍(60, 2, 60, 2).粗體();
        }
    };
    constexpr int 列數 = 300;
    // Formatted cell by cell after the rows, the whole sheet kept.
    const QString 逐格 = 夾.filePath(QStringLiteral("逐格.xlsx"));
    {
        Excel活頁簿 簿;
        簿.設定保留列數(0);
        Excel工作表& 表 = 簿.工作表();
        寫列(表, 列數);
        表.範圍(1, 2, 列數, 2).格式(日期);
        表.範圍(1, 3, 列數, 3).格式(金額);
        表.範圍(50, 3, 50, 3).數字格式(QStringLiteral("0.0"));
        表.範圍(60, 2, 60, 2).粗體();
        ASSERT_TRUE(簿.儲存(逐格));
    }
    for (const int 保留 : {0, 10}) {
        SCOPED_TRACE(保留);
        const QString 路徑 = 夾.filePath(QStringLiteral("欄%1.xlsx").arg(保留));
        Excel活頁簿 簿;
        簿.設定保留列數(保留);
        Excel工作表& 表 = 簿.工作表();
        EXPECT_TRUE(表.設定欄格式(QStringLiteral("B"), 日期));
        EXPECT_TRUE(表.設定欄格式(3, 金額));
        寫列(表, 列數);
        EXPECT_EQ(簿.逐列寫出中(), 保留 > 0);
        QString 錯誤;
        ASSERT_TRUE(簿.儲存(路徑, &錯誤)) << 錯誤.toStdString();
        EXPECT_EQ(讀出內容(路徑, 1).格, 讀出內容(逐格, 1).格);
        const Excel讀取結果 讀 = 讀取xlsx(路徑);
        ASSERT_TRUE(讀.成功) << 讀.錯誤.toStdString();
        EXPECT_EQ(讀.工作表[0].文字(1, 2), QStringLiteral("2023/3/16"));
        EXPECT_EQ(讀.工作表[0].文字(列數, 3), QStringLiteral("450.00"));
        EXPECT_EQ(讀.工作表[0].文字(50, 3), QStringLiteral("75.0"));
        // The column carries the format for cells typed in later.
        const QString 表檔 =
            QString::fromUtf8(讀取部件(路徑, QStringLiteral("xl/worksheets/sheet1.xml")));
        EXPECT_EQ(全部符合(表檔, QStringLiteral("<col [^>]*style=\"[1-9]")).size(), 2)
            << 表檔.left(600).toStdString();
    }
    // Late: the rows above the band have gone out.
    const QString 晚 = 夾.filePath(QStringLiteral("晚.xlsx"));
    ASSERT_TRUE(寫檔(晚, "舊檔"));
    Excel活頁簿 簿;
    簿.設定保留列數(10);
    Excel工作表& 表 = 簿.工作表();
    寫列(表, 列數);
    EXPECT_FALSE(表.設定欄格式(QStringLiteral("B"), 日期));
    EXPECT_TRUE(簿.寫入錯誤().contains(QStringLiteral("B 欄"))) << 簿.寫入錯誤().toStdString();
    QString 錯誤;
    EXPECT_FALSE(簿.儲存(晚, &錯誤));
    EXPECT_TRUE(錯誤.contains(QStringLiteral("B 欄"))) << 錯誤.toStdString();
    EXPECT_EQ(讀檔(晚), QByteArray("舊檔"));
}

TEST(Excel逐列寫出, 記憶體只留一段列且進度隨寫出增加) {
    QTemporaryDir 夾;
    const QString 路徑 = 夾.filePath(QStringLiteral("大表.xlsx"));
    Excel活頁簿 簿;
    簿.設定保留列數(100);
    qint64 上次 = 0;
    int 次數 = 0;
    簿.設定進度([&](qint64 n) {
        EXPECT_GT(n, 上次);
        上次 = n;
        ++次數;
    });
    Excel工作表& 表 = 簿.工作表();
    constexpr int 列數 = 20000;
    qsizetype 最多格 = 0, 最多合併 = 0;
    for (int r = 1; r <= 列數; ++r) {
        表.寫入文字(r, 1, QStringLiteral("客戶%1").arg(r));
        合併靠左(表.範圍(r, 1, r, 2));
        表.寫入數字(r, 3, r);
        表.寫入值(r, 4, QDate(2020, 1, 1).addDays(r));
        表.範圍(r, 1, r, 4).邊框(Excel邊::下);
        最多格 = qMax(最多格, 表.儲存格數());
        最多合併 = qMax(最多合併, 表.合併範圍().size());
    }
    EXPECT_LE(最多格, (100 + 100 / 8 + 2) * 4);
    EXPECT_LE(最多合併, 100 + 100 / 8 + 2 + 1024);
    EXPECT_GT(次數, 10);
    QString 錯誤;
    ASSERT_TRUE(簿.儲存(路徑, &錯誤)) << 錯誤.toStdString();
    EXPECT_EQ(上次, 列數);
    const Excel讀取結果 讀 = 讀取xlsx(路徑);
    ASSERT_TRUE(讀.成功) << 讀.錯誤.toStdString();
    const Excel讀取工作表& 讀表 = 讀.工作表[0];
    EXPECT_EQ(讀表.列數(), 列數);
    for (const int r : {1, 101, 9999, 列數}) {
        EXPECT_EQ(讀表.文字(r, 1), QStringLiteral("客戶%1").arg(r));
        EXPECT_EQ(讀表.值(r, 3).toDouble(), r);
    }
    const QString 表xml =
        QString::fromUtf8(讀取部件(路徑, QStringLiteral("xl/worksheets/sheet1.xml")));
    EXPECT_EQ(表xml.count(QStringLiteral("<mergeCell ")), 列數);
    EXPECT_TRUE(表xml.contains(QStringLiteral("<mergeCell ref=\"A20000:B20000\"/>")));
    // Saved once: a second save has nothing left to write.
    EXPECT_FALSE(簿.儲存(夾.filePath(QStringLiteral("再存.xlsx")), &錯誤));
    EXPECT_FALSE(QFile::exists(夾.filePath(QStringLiteral("再存.xlsx"))));
}

// A tall merge replaced by a short one leaves the rows below: they must not
// still name it once the merges written out have left the list.
TEST(Excel逐列寫出, 被取代的高合併不留在它的各列) {
    QTemporaryDir 夾;
    const QString 路徑 = 夾.filePath(QStringLiteral("取代.xlsx"));
    Excel活頁簿 簿;
    簿.設定保留列數(10);
    Excel工作表& 表 = 簿.工作表();
    表.範圍(1, 1, 3000, 1).合併();
    表.範圍(1, 1, 1, 2).合併();
    for (int r = 2; r <= 3000; ++r) {
        表.寫入數字(r, 1, r);
        表.範圍(r, 3, r, 4).合併();
    }
    QString 錯誤;
    ASSERT_TRUE(簿.儲存(路徑, &錯誤)) << 錯誤.toStdString();
    const QString 表xml =
        QString::fromUtf8(讀取部件(路徑, QStringLiteral("xl/worksheets/sheet1.xml")));
    EXPECT_EQ(表xml.count(QStringLiteral("<mergeCell ")), 3000);
    EXPECT_TRUE(表xml.contains(QStringLiteral("<mergeCell ref=\"A1:B1\"/>")));
    EXPECT_FALSE(表xml.contains(QStringLiteral("<mergeCell ref=\"A1:A3000\"/>")));
    EXPECT_TRUE(表xml.contains(QStringLiteral("<mergeCell ref=\"C3000:D3000\"/>")));
}

TEST(Excel逐列寫出, 沒有預定路徑時經暫存資料夾存到目標且失敗不留檔) {
    QTemporaryDir 夾;
    Excel活頁簿 簿;
    簿.設定保留列數(3);
    for (int r = 1; r <= 50; ++r) 簿.工作表().寫入數字(r, 1, r);
    ASSERT_TRUE(簿.逐列寫出中());
    QString 錯誤;
    // A folder that does not exist: refused, and the workbook can still be saved.
    EXPECT_FALSE(簿.儲存(夾.filePath(QStringLiteral("無/a.xlsx")), &錯誤));
    EXPECT_TRUE(錯誤.contains(QStringLiteral("資料夾不存在")));
    const QString 路徑 = 夾.filePath(QStringLiteral("a.xlsx"));
    ASSERT_TRUE(簿.儲存(路徑, &錯誤)) << 錯誤.toStdString();
    const Excel讀取結果 讀 = 讀取xlsx(路徑);
    ASSERT_TRUE(讀.成功);
    EXPECT_EQ(讀.工作表[0].列數(), 50);
    EXPECT_EQ(QDir(夾.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

}  // namespace

// Merges of every shape on a sheet, written out as it grows or held whole to
// the save: a row's two merges, a tall merge across the band written out,
// merges replaced by later ones that overlap them, cells of no format of
// their own in merges. The sheet's XML and the styles are pinned to the bytes
// this kit has always written for them (their digest): a change in how
// merges or formats are kept must not move a byte.
TEST(Excel逐列寫出, 合併的工作表逐位元組不變) {
    // Every row kept, the sheet is composed by the same row writer at the
    // save, to the same bytes; handed whole to the writer's cells, as before.
    const struct {
        int 保留列數;
        bool 整份經寫入器;
        const char* 摘要;
    } 例[] = {
        {50, false, "edde490734d7837da274413e426199b0a96eb9a56556b311ae4fbfe5a06c83fe"},
        {0, false, "edde490734d7837da274413e426199b0a96eb9a56556b311ae4fbfe5a06c83fe"},
        {0, true, "e05a3f31b9601e35b5077d92ffd9072e75d43b2bc300278b72c49e0c406f9d40"},
    };
    for (const auto& c : 例) {
        QTemporaryDir 夾;
        Excel活頁簿 簿;
        簿.設定保留列數(c.保留列數);
        簿.設定整份經寫入器儲存(c.整份經寫入器);
        Excel工作表& 表 = 簿.工作表();
        constexpr int 列數 = 3000;
        for (int r = 1; r <= 列數; ++r) {
            表.寫入文字(r, 1, QStringLiteral("名稱%1").arg(r));
            合併靠左(表.範圍(r, 1, r, 2));
            表.寫入數字(r, 4, r);
            表.範圍(r, 4, r, 6).合併();
            if (r % 97 == 0) 合併置中(表.範圍(r, 8, r + 30, 9));
            if (r % 101 == 0) 表.範圍(r, 5, r, 7).合併();           // replaces D:F
            if (r % 103 == 0) 表.範圍(r - 5, 9, r - 5, 10).合併();  // may replace H:I
            if (r % 211 == 0) 表.範圍(r, 11, r + 2, 12).合併().邊框(Excel邊::下);
            if (r % 307 == 0) 表.範圍(r, 13, r, 14).粗體(false).合併();
        }
        const QString 路徑 = 夾.filePath(QStringLiteral("合併.xlsx"));
        QString 錯誤;
        ASSERT_TRUE(簿.儲存(路徑, &錯誤)) << 錯誤.toStdString();
        const QByteArray 內容 = 讀取部件(路徑, QStringLiteral("xl/worksheets/sheet1.xml")) +
                                讀取部件(路徑, QStringLiteral("xl/styles.xml"));
        EXPECT_EQ(QCryptographicHash::hash(內容, QCryptographicHash::Sha256).toHex().toStdString(),
                  c.摘要)
            << c.保留列數 << " " << c.整份經寫入器;
    }
}

// Rows that hold nothing but the blank cells of merges (bare merges, cells
// formatted and left empty, an empty text, the rows a tall merge covers),
// mixed with rows that hold values, a row height, a column format, columns
// past Z and a second sheet filled alongside. Pinned to the bytes this kit
// has always written: however a merge's blank cells go to the file, not a
// byte may move. With a default row height every row says its height.
TEST(Excel逐列寫出, 只有合併空白格的列逐位元組不變) {
    const auto 填 = [](Excel工作表& 表, int 從, int 到, int 偏) {
        for (int r = 從; r <= 到; ++r) {
            表.範圍(r, 2, r, 3).合併();
            表.範圍(r, 5, r, 7).合併();
            if (r % 3 == 0) 表.寫入文字(r, 1, QStringLiteral("名稱%1").arg(r + 偏));
            if (r % 11 == 0) 表.範圍(r, 5, r, 5).粗體();
            if (r % 13 == 0) 合併置中(表.範圍(r, 10, r, 11));
            if (r % 17 == 0) 表.寫入文字(r, 2, QString());
            if (r % 50 == 0) 表.範圍(r, 8, r + 9, 9).合併();
            if (r % 70 == 0) 表.範圍(r, 26, r, 28).合併().邊框(Excel邊::下);
            if (r % 90 == 0) 表.設定列高(r, 21.5);
            if (r % 120 == 0) 表.範圍(r, 12, r + 100, 12).合併();
        }
    };
    const struct {
        int 保留列數;
        bool 預設列高;
        bool 整份經寫入器;
        const char* 摘要;
    } 例[] = {
        {40, false, false, "9737ab8b72f677ac0aa4956c54d11c7413f1cb8240e7b3aeb767abca059696b1"},
        {40, true, false, "9c6d7448e9a110baf4f62b432ebd270a18a643940c446359c8927d23aae5f411"},
        {0, false, false, "9737ab8b72f677ac0aa4956c54d11c7413f1cb8240e7b3aeb767abca059696b1"},
        {0, true, false, "9c6d7448e9a110baf4f62b432ebd270a18a643940c446359c8927d23aae5f411"},
        {0, false, true, "71047157e8f6a20c3a6cb7dc063cd9875a0cf2e982e73c305c8d46593986dcaa"},
    };
    for (const auto& c : 例) {
        QTemporaryDir 夾;
        Excel活頁簿 簿;
        簿.設定保留列數(c.保留列數);
        簿.設定整份經寫入器儲存(c.整份經寫入器);
        Excel工作表& 表 = 簿.工作表();
        儲存格格式 數;
        數.數字格式 = QStringLiteral("0.00");
        表.設定欄格式(10, 數);
        if (c.預設列高) 表.設定預設列高(18);
        Excel工作表& 二 = 簿.新增工作表(QStringLiteral("二"));
        for (int 段 = 0; 段 < 4; ++段) {
            填(表, 800 * 段 + 1, 800 * (段 + 1), 0);
            填(二, 300 * 段 + 1, 300 * (段 + 1), 段);
        }
        const QString 路徑 = 夾.filePath(QStringLiteral("空白.xlsx"));
        QString 錯誤;
        ASSERT_TRUE(簿.儲存(路徑, &錯誤)) << 錯誤.toStdString();
        const QByteArray 內容 = 讀取部件(路徑, QStringLiteral("xl/worksheets/sheet1.xml")) +
                                讀取部件(路徑, QStringLiteral("xl/worksheets/sheet2.xml")) +
                                讀取部件(路徑, QStringLiteral("xl/styles.xml"));
        EXPECT_EQ(QCryptographicHash::hash(內容, QCryptographicHash::Sha256).toHex().toStdString(),
                  c.摘要)
            << c.保留列數 << " " << c.預設列高 << " " << c.整份經寫入器;
        const Excel讀取結果 讀 = 讀取xlsx(路徑);
        ASSERT_TRUE(讀.成功) << 讀.錯誤.toStdString();
        EXPECT_EQ(讀.工作表[0].文字(3198, 1), QStringLiteral("名稱3198"));
    }
}
