// What the writer makes of texts too long for a cell, sheet names Excel would
// refuse, and booleans and dates: read back through the reader.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "platform/spreadsheet/Excel活頁簿.h"
#include "platform/spreadsheet/Excel讀取.h"
#include "測試檔案.h"

namespace {

TEST(Excel匯出, 過長文字截斷後繼續並告知) {
    QTemporaryDir 目錄;
    Excel活頁簿 簿;
    Excel工作表& 表 = 簿.新增工作表(QStringLiteral("備註"));
    const QString 長 = QString(40000, QChar(u'字'));
    // A character outside the basic plane straddling the limit is not split.
    const QString 跨界 =
        QString(32766, QLatin1Char('a')) + QStringLiteral("😀") + QStringLiteral("bc");
    表.寫入文字(2, 3, 長);
    表.寫入文字(3, 1, 跨界);
    表.寫入文字(4, 1, QString(32767, QLatin1Char('x')));  // exactly the limit: kept whole
    表.寫入數字(5, 1, 7);
    const QString 檔 = 目錄.filePath(QStringLiteral("長.xlsx"));
    QString 錯誤;
    ASSERT_TRUE(簿.儲存(檔, &錯誤)) << 錯誤.toStdString();
    EXPECT_EQ(簿.截斷儲存格(), QStringList({QStringLiteral("備註!C2"), QStringLiteral("備註!A3")}));
    EXPECT_TRUE(簿.截斷提醒().contains(QStringLiteral("備註!C2")));
    EXPECT_TRUE(簿.截斷提醒().contains(QStringLiteral("32,767")));
    const Excel讀取結果 讀 = 讀取Excel檔(檔);
    ASSERT_TRUE(讀.成功) << 讀.錯誤.toStdString();
    const Excel讀取工作表& r = 讀.工作表[1];
    EXPECT_EQ(r.文字(2, 3), 長.left(32767));
    EXPECT_EQ(r.文字(3, 1), QString(32766, QLatin1Char('a')));
    EXPECT_EQ(r.文字(4, 1).size(), 32767);
    EXPECT_EQ(r.文字(5, 1), QStringLiteral("7"));
    // 匯出 tells whoever the program named, then opens the workbook.
    QStringList 經過;
    設定匯出提醒([&](const QString& 訊息) { 經過 << 訊息; });
    設定匯出後開啟([&](const QString&) { 經過 << QStringLiteral("開啟"); });
    const auto 還原 = qScopeGuard([] {
        設定匯出提醒({});
        停用匯出後開啟();
    });
    ASSERT_TRUE(簿.匯出(檔));
    ASSERT_EQ(經過.size(), 2);
    EXPECT_EQ(經過[0], 簿.截斷提醒());
    EXPECT_EQ(經過[1], QStringLiteral("開啟"));
    // A save without long texts leaves no message behind.
    表.寫入文字(2, 3, QStringLiteral("短"));
    表.寫入文字(3, 1, QStringLiteral("短"));
    ASSERT_TRUE(簿.儲存(檔));
    EXPECT_TRUE(簿.截斷儲存格().isEmpty());
    EXPECT_TRUE(簿.截斷提醒().isEmpty());
    經過.clear();
    ASSERT_TRUE(簿.匯出(檔));
    EXPECT_EQ(經過, QStringList({QStringLiteral("開啟")}));
}

TEST(Excel匯出, 上限以看得到的字數計算而非跳脫後的長度) {
    // A literal "_x0041_" is stored as "_x005F_x0041_": the limit is on what
    // Excel shows, 32,767 characters, not on the stored form.
    const struct {
        QString 段;
        int 段數;
        bool 截斷;
    } 案例[] = {
        {QStringLiteral("_x0041_"), 4681, false},
        {QStringLiteral("_x0041_"), 4682, true},
        {QStringLiteral("_x0041_"), 3000, false},
        // with what XML must escape, and a character it cannot carry
        {QStringLiteral("_x0041_&<\x01> "), 2730, false},
        {QStringLiteral(" \x02_x00e9_ "), 3276, false},
    };
    for (const auto& c : 案例) {
        SCOPED_TRACE(c.段數);
        QTemporaryDir 目錄;
        Excel活頁簿 簿;
        const QString 全文 = c.段.repeated(c.段數);
        簿.工作表().寫入文字(1, 1, 全文);
        const QString 檔 = 目錄.filePath(QStringLiteral("跳脫.xlsx"));
        QString 錯誤;
        ASSERT_TRUE(簿.儲存(檔, &錯誤)) << 錯誤.toStdString();
        EXPECT_EQ(簿.截斷儲存格().size(), c.截斷 ? 1 : 0);
        const Excel讀取結果 讀 = 讀取Excel檔(檔);
        ASSERT_TRUE(讀.成功) << 讀.錯誤.toStdString();
        EXPECT_TRUE(讀.工作表[0].文字(1, 1) == 全文.left(Excel儲存格字數上限))
            << 讀.工作表[0].文字(1, 1).size();
    }
}

// The first part of the workbook that is no well-formed XML, with the
// reader's words ("" when every part is).
QString 不合式部件(const QString& 檔) {
    int 錯誤碼 = 0;
    zip_t* z = zip_open(QFile::encodeName(檔).constData(), ZIP_RDONLY, &錯誤碼);
    if (!z) return QStringLiteral("不是 zip");
    const zip_int64_t 數 = zip_get_num_entries(z, 0);
    QStringList 名稱們;
    for (zip_int64_t i = 0; i < 數; ++i) 名稱們 << QString::fromUtf8(zip_get_name(z, i, 0));
    zip_discard(z);
    for (const QString& 名 : 名稱們) {
        if (!名.endsWith(QLatin1String(".xml")) && !名.endsWith(QLatin1String(".rels"))) continue;
        QXmlStreamReader x(讀取部件(檔, 名));
        while (!x.atEnd()) x.readNext();
        if (x.hasError()) return 名 + QStringLiteral(": ") + x.errorString();
    }
    return {};
}

TEST(Excel匯出, XML帶不了的字元跳脫後讀回原文) {
    // U+FFFE and U+FFFF are no XML characters, U+0000 would end the writer's
    // text: each is stored as "_xHHHH_", in a text of any length, in the
    // shared strings and in rows written out, and the text reads back whole.
    // The limit is on the text, not on its escaped form.
    const QString 長 = QString(32000, QChar(u'長')) + QStringLiteral("\uFFFE").repeated(767);
    const QString 長底線 = QString(32760, QLatin1Char('a')) + QStringLiteral("_x000D_");
    const QString 過長 = QStringLiteral("\uFFFF") + QString(40000, QChar(u'字'));
    const QStringList 文字們{QStringLiteral("名\uFFFE稱"),
                             QStringLiteral("\uFFFF"),
                             QStringLiteral("前") + QChar(u'\0') + QStringLiteral("後"),
                             QStringLiteral("_x0041_\uFFFE&<\x01>"),
                             長,
                             長底線,
                             過長};
    ASSERT_EQ(長.size(), Excel儲存格字數上限);
    ASSERT_EQ(長底線.size(), Excel儲存格字數上限);
    for (const bool 逐列 : {false, true}) {
        SCOPED_TRACE(逐列 ? "rows written out" : "whole sheet");
        QTemporaryDir 目錄;
        const QString 檔 = 目錄.filePath(QStringLiteral("字元.xlsx"));
        Excel活頁簿 簿;
        簿.設定保留列數(逐列 ? 2 : 0);
        簿.預定儲存路徑(檔);
        Excel工作表& 表 = 簿.工作表();
        for (int i = 0; i < 文字們.size(); ++i) 表.寫入文字(i + 1, 1, 文字們[i]);
        for (int 列 = 文字們.size() + 1; 列 <= 40; ++列) 表.寫入數字(列, 1, 列);
        EXPECT_EQ(簿.逐列寫出中(), 逐列);
        QString 錯誤;
        ASSERT_TRUE(簿.儲存(檔, &錯誤)) << 錯誤.toStdString();
        EXPECT_EQ(簿.截斷儲存格(), QStringList{QStringLiteral("Sheet1!A7")});
        EXPECT_EQ(不合式部件(檔).toStdString(), "");
        const Excel讀取結果 讀 = 讀取Excel檔(檔);
        ASSERT_TRUE(讀.成功) << 讀.錯誤.toStdString();
        for (int i = 0; i < 文字們.size(); ++i) {
            const QString 讀回 = 讀.工作表[0].文字(i + 1, 1);
            EXPECT_TRUE(讀回 == 文字們[i].left(Excel儲存格字數上限))
                << "row " << i + 1 << ": " << 讀回.size() << " " << 讀回.left(20).toStdString();
        }
        EXPECT_EQ(讀.工作表[0].文字(40, 1), QStringLiteral("40"));

        // What the reader made of "_xFFFE_" goes out again as it came.
        Excel活頁簿 再;
        再.工作表().寫入文字(1, 1, 讀.工作表[0].文字(1, 1));
        const QString 再檔 = 目錄.filePath(QStringLiteral("再.xlsx"));
        ASSERT_TRUE(再.儲存(再檔));
        EXPECT_EQ(不合式部件(再檔).toStdString(), "");
        EXPECT_EQ(讀取Excel檔(再檔).工作表.value(0).文字(1, 1), 文字們[0]);
    }
    // A sheet named from such a text leaves those characters out.
    EXPECT_EQ(有效工作表名稱(QStringLiteral("客\uFFFE戶\uFFFF"), {}), QStringLiteral("客戶"));
}

TEST(Excel匯出, 工作表名稱改為Excel接受的名稱) {
    const struct {
        const char* 名稱;
        QStringList 已用;
        const char* 預期;
    } 案例[] = {
        {"客戶/廠商", {}, "客戶_廠商"},
        {"a\\b?c*d:e[f]g", {}, "a_b_c_d_e_f_g"},
        {"'報表'", {}, "報表"},
        {"一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二",
         {},
         "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一"},
        {"銷貨", {QStringLiteral("銷貨")}, "銷貨 (2)"},
        {"SALES", {QStringLiteral("sales"), QStringLiteral("Sales (2)")}, "SALES (3)"},
        {"一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一",
         {QStringLiteral("一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一")},
         "一二三四五六七八九十一二三四五六七八九十一二三四五六七 (2)"},
        {"History", {}, "History (2)"},
        {"///", {}, "___"},
        {"''", {QStringLiteral("Sheet1")}, "Sheet2"},
    };
    for (const auto& c : 案例)
        EXPECT_EQ(有效工作表名稱(QString::fromUtf8(c.名稱), c.已用).toStdString(),
                  std::string(c.預期))
            << c.名稱;

    // The workbook saves, with the names Excel shows.
    QTemporaryDir 目錄;
    Excel活頁簿 簿;
    簿.新增工作表(QStringLiteral("1/2月"));
    簿.新增工作表(QStringLiteral("1/2月"));
    簿.新增工作表(QStringLiteral("sheet1"));
    const QString 檔 = 目錄.filePath(QStringLiteral("名.xlsx"));
    QString 錯誤;
    ASSERT_TRUE(簿.儲存(檔, &錯誤)) << 錯誤.toStdString();
    const Excel讀取結果 讀 = 讀取Excel檔(檔);
    ASSERT_TRUE(讀.成功);
    QStringList 名稱;
    for (const auto& 表 : 讀.工作表) 名稱 << 表.名稱;
    EXPECT_EQ(名稱, QStringList({QStringLiteral("Sheet1"), QStringLiteral("1_2月"),
                                 QStringLiteral("1_2月 (2)"), QStringLiteral("sheet1 (2)")}));
}

TEST(Excel匯出, 布林與日期寫成Excel的值) {
    QTemporaryDir 目錄;
    Excel活頁簿 簿;
    Excel工作表& 表 = 簿.工作表();
    表.寫入值(1, 1, true);
    表.寫入值(1, 2, false);
    表.寫入值(2, 1, QDate(2024, 1, 5));
    表.寫入值(2, 2, QDateTime(QDate(2024, 1, 5), QTime(13, 5)));
    表.寫入值(2, 3, QDateTime(QDate(2024, 1, 5), QTime(13, 5, 9)));
    表.寫入值(2, 4, QDate(2024, 1, 5));
    表.範圍(QStringLiteral("D2")).數字格式(QStringLiteral("[$-404]e/mm/dd"));
    表.寫入值(3, 1, QDate(1899, 12, 1));  // before Excel's first day
    表.寫入值(3, 2, QDate());             // no date: a blank cell
    表.寫入值(4, 1, QTime(8, 30));
    表.寫入值(4, 2, QTime(17, 45, 30));
    表.寫入值(4, 3, QTime(6, 0));
    表.範圍(QStringLiteral("C4")).數字格式(QStringLiteral("hh:mm:ss"));
    表.寫入值(4, 4, QTime());  // no time: a blank cell
    const QString 檔 = 目錄.filePath(QStringLiteral("值.xlsx"));
    ASSERT_TRUE(簿.儲存(檔));
    // Stored as Excel's own values, not texts.
    const QByteArray 表xml = 讀取部件(檔, QStringLiteral("xl/worksheets/sheet1.xml"));
    EXPECT_TRUE(表xml.contains(R"(<c r="A1" t="b"><v>1</v></c>)")) << 表xml.constData();
    EXPECT_TRUE(表xml.contains(R"(<v>45296</v>)"));
    EXPECT_FALSE(表xml.contains("true"));
    EXPECT_FALSE(表xml.contains("T13"));
    const Excel讀取結果 讀 = 讀取Excel檔(檔);
    ASSERT_TRUE(讀.成功);
    const Excel讀取工作表& r = 讀.工作表[0];
    EXPECT_EQ(r.值(1, 1), QVariant(true));
    EXPECT_EQ(r.文字(1, 1), QStringLiteral("TRUE"));
    EXPECT_EQ(r.文字(1, 2), QStringLiteral("FALSE"));
    EXPECT_EQ(r.文字(2, 1), QStringLiteral("2024/1/5"));
    EXPECT_EQ(r.值(2, 1).toDateTime().date(), QDate(2024, 1, 5));
    EXPECT_EQ(r.文字(2, 2), QStringLiteral("2024/1/5 13:05"));
    EXPECT_EQ(r.文字(2, 3), QStringLiteral("2024/1/5 13:05:09"));
    EXPECT_EQ(r.文字(2, 4), QStringLiteral("113/01/05"));
    EXPECT_EQ(r.文字(3, 1), QStringLiteral("1899/12/1"));
    EXPECT_FALSE(r.有值(3, 2));
    // A time of day is a fraction of a day under a time format, not a text.
    EXPECT_TRUE(表xml.contains(R"(<c r="A4" s=)")) << 表xml.constData();
    EXPECT_FALSE(表xml.contains(R"(<c r="A4" s="0" t="s">)"));
    EXPECT_FALSE(讀取部件(檔, QStringLiteral("xl/sharedStrings.xml")).contains("08:30"));
    EXPECT_NE(r.值(4, 1).typeId(), QMetaType::QString);
    EXPECT_EQ(r.文字(4, 1).toStdString(), "8:30");
    EXPECT_EQ(r.文字(4, 2).toStdString(), "17:45:30");
    EXPECT_EQ(r.文字(4, 3).toStdString(), "06:00:00");
    EXPECT_FALSE(r.有值(4, 4));
}

}  // namespace
