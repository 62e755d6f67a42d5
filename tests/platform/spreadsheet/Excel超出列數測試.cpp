// A sheet that runs past the last row Excel holds (1,048,576): the rows that
// fit are saved, nothing past them is written, the save succeeds and the
// workbook says which sheets ran over, beside any cut texts.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>

#include "platform/spreadsheet/Excel活頁簿.h"
#include "platform/spreadsheet/Excel讀取.h"
#include "測試檔案.h"

namespace {

constexpr int 末列 = 1048576;

QString 超出訊息(const QString& 表名) {
    return QStringLiteral(
               "工作表「%1」超過 Excel 可容納的 1,048,576 列，第 1,048,577 列以後未寫入。")
        .arg(表名);
}

QString 表XML(const QString& 檔, int 第幾表) {
    return QString::fromUtf8(讀取部件(檔, QStringLiteral("xl/worksheets/sheet%1.xml").arg(第幾表)));
}

// The largest row number the sheet's XML names anywhere (cells, rows,
// merges, page breaks, the dimension).
int 最大列號(const QString& xml) {
    int 最大 = 0;
    auto it =
        QRegularExpression(QStringLiteral("[A-Z](\\d+)[\":]|<row r=\"(\\d+)\"|<brk id=\"(\\d+)\""))
            .globalMatch(xml);
    while (it.hasNext()) {
        const auto m = it.next();
        for (int g = 1; g <= 3; ++g)
            if (m.hasCaptured(g)) 最大 = qMax(最大, m.captured(g).toInt());
    }
    return 最大;
}

// Each way a sheet is given something past its last row, on a sheet that
// also holds cells in its last rows: held whole to the save, or written out
// as it grows. Only the sheet that ran over is named.
TEST(Excel超出列數, 末列之後的寫入格式合併列高都不寫且儲存成功) {
    const struct {
        const char* 名稱;
        std::function<void(Excel工作表&)> 超出;
    } 情形們[] = {
        {"寫入數字", [](Excel工作表& t) { t.寫入數字(末列 + 1, 1, 1); }},
        {"寫入文字", [](Excel工作表& t) { t.寫入文字(末列 + 5, 2, QStringLiteral("過")); }},
        {"寫入值", [](Excel工作表& t) { t.寫入值(末列 + 1, 3, QVariant(true)); }},
        {"位址寫入",
         [](Excel工作表& t) { t.寫入文字(QStringLiteral("A1048577"), QStringLiteral("x")); }},
        {"格式", [](Excel工作表& t) { t.範圍(末列 + 1, 1, 末列 + 1, 3).粗體(); }},
        {"位址格式", [](Excel工作表& t) { t.範圍(QStringLiteral("A1048577:C1048577")).粗體(); }},
        {"合併", [](Excel工作表& t) { t.範圍(末列 + 1, 1, 末列 + 1, 2).合併(); }},
        {"跨末列合併", [](Excel工作表& t) { 合併置中(t.範圍(末列 - 1, 4, 末列 + 2, 4)); }},
        {"選取", [](Excel工作表& t) { 合併置中(t.選取(QStringLiteral("E1048576:F1048580"))); }},
        {"列高", [](Excel工作表& t) { t.設定列高(末列 + 1, 30); }},
        {"列格式", [](Excel工作表& t) { t.套用列格式(末列 + 1, t.列格式號(末列)); }},
    };
    for (const int 保留 : {0, 10}) {
        for (const auto& c : 情形們) {
            SCOPED_TRACE(testing::Message() << c.名稱 << " 保留 " << 保留);
            QTemporaryDir 夾;
            const QString 檔 = 夾.filePath(QStringLiteral("長.xlsx"));
            Excel活頁簿 簿;
            簿.設定保留列數(保留);
            簿.預定儲存路徑(檔);
            Excel工作表& 表 = 簿.工作表();
            Excel工作表& 二 = 簿.新增工作表(QStringLiteral("二"));
            表.寫入數字(1, 1, 1);
            表.寫入文字(末列, 1, QStringLiteral("末"));
            表.範圍(末列, 1, 末列, 3).邊框(Excel邊::下);
            二.寫入數字(末列, 1, 2);
            表.版面().分頁列 << 末列 << 末列 + 1 << 末列 + 41;
            EXPECT_FALSE(表.超出最大列());
            c.超出(表);
            EXPECT_TRUE(表.超出最大列());
            EXPECT_FALSE(二.超出最大列());
            QString 錯誤;
            ASSERT_TRUE(簿.儲存(檔, &錯誤)) << 錯誤.toStdString();
            EXPECT_TRUE(簿.截斷儲存格().isEmpty());
            EXPECT_EQ(簿.截斷提醒(), 超出訊息(QStringLiteral("Sheet1")));
            const QString xml = 表XML(檔, 1);
            EXPECT_EQ(最大列號(xml), 末列) << xml.right(400).toStdString();
            EXPECT_TRUE(xml.contains(QStringLiteral("<c r=\"A1048576\""))) << c.名稱;
            EXPECT_TRUE(xml.contains(QStringLiteral("<brk id=\"1048575\""))) << c.名稱;
            EXPECT_EQ(最大列號(表XML(檔, 2)), 末列);
            const Excel讀取結果 讀 = 讀取xlsx(檔);
            ASSERT_TRUE(讀.成功) << 讀.錯誤.toStdString();
            EXPECT_EQ(讀.工作表[0].文字(末列, 1), QStringLiteral("末"));
        }
    }
}

// A sheet filled row after row past the last row, as a long ranking writes
// it, with a second sheet that ran over too and a text cut on the first:
// both messages, one after the other, and 匯出 tells them.
TEST(Excel超出列數, 逐列寫過末列只留可容納的列並與截斷一併告知) {
    QTemporaryDir 夾;
    const QString 檔 = 夾.filePath(QStringLiteral("排行.xlsx"));
    Excel活頁簿 簿;
    簿.預定儲存路徑(檔);
    Excel工作表& 表 = 簿.工作表();
    Excel工作表& 二 = 簿.新增工作表(QStringLiteral("排行二"));
    表.寫入文字(1, 2, QString(Excel儲存格字數上限 + 1, QLatin1Char('x')));
    for (int r = 1; r <= 末列 + 100; ++r) 表.寫入數字(r, 1, r);
    二.寫入數字(末列 + 1, 1, 1);
    EXPECT_TRUE(表.超出最大列());
    EXPECT_TRUE(二.超出最大列());
    QStringList 提醒;
    設定匯出提醒([&](const QString& 訊息) { 提醒 << 訊息; });
    停用匯出後開啟();
    const auto 還原 = qScopeGuard([] { 設定匯出提醒({}); });
    QString 錯誤;
    ASSERT_TRUE(簿.匯出(檔, &錯誤)) << 錯誤.toStdString();
    EXPECT_EQ(簿.截斷儲存格(), QStringList{QStringLiteral("Sheet1!B1")});
    const QString 期望 =
        QStringLiteral(
            "下列儲存格的文字超過 Excel 一格可容納的 32,767 個字元，已截斷：Sheet1!B1\n") +
        超出訊息(QStringLiteral("Sheet1")) + u'\n' + 超出訊息(QStringLiteral("排行二"));
    EXPECT_EQ(簿.截斷提醒(), 期望);
    EXPECT_EQ(提醒, QStringList{期望});
    const QString xml = 表XML(檔, 1);
    EXPECT_EQ(最大列號(xml), 末列);
    EXPECT_TRUE(
        xml.contains(QStringLiteral("<c r=\"A1048576\"><v>1048576</v></c></row></sheetData>")))
        << xml.right(300).toStdString();
    EXPECT_EQ(xml.count(QStringLiteral("<row ")), 末列);
}

}  // namespace
