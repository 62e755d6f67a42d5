// Real workbooks written by other programs (openpyxl, LibreOffice, and copies
// changed the way other programs write them; see 活頁簿/產生活頁簿.py), read
// cell by cell against the text Excel shows; and mutated copies of them, none
// of which may crash the reader or be read as good data.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtEndian>

#include "platform/spreadsheet/Excel讀取.h"
#include "測試檔案.h"

namespace {

QString 集(const QString& 名) { return QStringLiteral(TF_WORKBOOK_DIR "/") + 名; }

const Excel讀取工作表* 找表(const Excel讀取結果& r, const QString& 名稱) {
    for (const Excel讀取工作表& 表 : r.工作表)
        if (表.名稱 == 名稱) return &表;
    return nullptr;
}

bool 有轉換程式() { return !xls轉換程式().isEmpty(); }

// Sheet "格式": column A under its format shows what column B says.
void 比對格式表(const QString& 檔名, const QMap<int, QString>& 另有顯示 = {}) {
    SCOPED_TRACE(檔名.toStdString());
    const Excel讀取結果 r = 讀取Excel檔(集(檔名));
    ASSERT_TRUE(r.成功) << r.錯誤.toStdString();
    const Excel讀取工作表* 表 = 找表(r, QStringLiteral("格式"));
    ASSERT_NE(表, nullptr);
    ASSERT_GE(表->列數(), 30);
    for (int 列 = 2; 列 <= 表->列數(); ++列) {
        const QString 預期 = 另有顯示.value(列, 表->文字(列, 2));
        EXPECT_EQ(表->文字(列, 1).toStdString(), 預期.toStdString())
            << "row " << 列 << ", value " << 表->值(列, 1).toString().toStdString();
    }
}

TEST(Excel活頁簿集, 各程式寫的格式表逐格如Excel顯示) {
    for (const char* 名 :
         {"openpyxl.xlsx", "嚴格.xlsx", "空值.xlsx", "時間不一致.xlsx", "未壓縮.xlsx"})
        比對格式表(QString::fromUtf8(名));
    // LibreOffice writes Excel's locale formats (built-in 14 and 22) as its own
    // US codes, which Excel then shows as such.
    const QMap<int, QString> LibreOffice的 = {{11, QStringLiteral("1/5/2024")},
                                              {12, QStringLiteral("1/5/2024 13:05")}};
    比對格式表(QStringLiteral("LibreOffice.xlsx"), LibreOffice的);
    if (有轉換程式()) 比對格式表(QStringLiteral("LibreOffice.xls"), LibreOffice的);
}

struct 格預期 {
    const char* 表;
    int 列, 欄;
    const char* 文字;  // nullptr: an empty cell; "": an empty text
};

void 比對儲存格(const QString& 檔名, std::initializer_list<格預期> 預期們) {
    SCOPED_TRACE(檔名.toStdString());
    const Excel讀取結果 r = 讀取Excel檔(集(檔名));
    ASSERT_TRUE(r.成功) << r.錯誤.toStdString();
    for (const 格預期& c : 預期們) {
        const Excel讀取工作表* 表 = 找表(r, QString::fromUtf8(c.表));
        ASSERT_NE(表, nullptr) << c.表;
        if (c.文字) {
            EXPECT_EQ(表->文字(c.列, c.欄).toStdString(), std::string(c.文字))
                << c.表 << " " << c.列 << "," << c.欄;
            EXPECT_TRUE(表->有值(c.列, c.欄)) << c.表 << " " << c.列 << "," << c.欄;
        } else
            EXPECT_FALSE(表->有值(c.列, c.欄)) << c.表 << " " << c.列 << "," << c.欄;
    }
}

TEST(Excel活頁簿集, 文字合併格與公式結果) {
    // openpyxl stores formulas without results (<v></v>): those cells are empty.
    比對儲存格(QStringLiteral("openpyxl.xlsx"), {{"文字", 2, 1, "C0001"},
                                                 {"文字", 2, 2, "台北市大安區"},
                                                 {"文字", 2, 3, "1000"},
                                                 {"文字", 3, 1, "0012"},
                                                 {"文字", 2, 4, "甲乙"},
                                                 {"文字", 3, 5, nullptr},
                                                 {"公式", 1, 1, "21"},
                                                 {"公式", 2, 1, nullptr},
                                                 {"公式", 3, 1, nullptr},
                                                 {"公式", 4, 1, nullptr},
                                                 {"公式", 5, 1, nullptr},
                                                 {"公式", 6, 1, nullptr}});
    // <v/>, <v />, a text formula with <v></v> (a text result "", as Excel
    // writes one), rich-text runs and a phonetic guide.
    比對儲存格(QStringLiteral("空值.xlsx"), {{"文字", 2, 2, "台北市大安區"},
                                             {"公式", 2, 1, nullptr},
                                             {"公式", 3, 1, ""},
                                             {"公式", 4, 1, nullptr},
                                             {"公式", 1, 1, "21"}});
    // LibreOffice stores each formula's result, and shared strings.
    比對儲存格(QStringLiteral("LibreOffice.xlsx"), {{"文字", 2, 2, "台北市大安區"},
                                                    {"文字", 3, 1, "0012"},
                                                    {"文字", 2, 4, "甲乙"},
                                                    {"公式", 2, 1, "42"},
                                                    {"公式", 3, 1, "甲乙"},
                                                    {"公式", 4, 1, "#DIV/0!"},
                                                    {"公式", 5, 1, "TRUE"},
                                                    {"公式", 6, 1, ""}});  // =""
    // Through LibreOffice's conversion (a boolean formula result comes out of
    // it as the number 1, so that cell is left out).
    if (有轉換程式())
        比對儲存格(QStringLiteral("LibreOffice.xls"), {{"文字", 2, 2, "台北市大安區"},
                                                       {"文字", 3, 1, "0012"},
                                                       {"文字", 2, 4, "甲乙"},
                                                       {"公式", 2, 1, "42"},
                                                       {"公式", 3, 1, "甲乙"},
                                                       {"公式", 4, 1, "#DIV/0!"},
                                                       {"公式", 6, 1, ""}});
}

TEST(Excel活頁簿集, 圖表與隱藏工作表分得出且只走已填的格) {
    const Excel讀取結果 r = 讀取Excel檔(集(QStringLiteral("openpyxl.xlsx")));
    ASSERT_TRUE(r.成功) << r.錯誤.toStdString();
    QStringList 名稱;
    for (const auto& 表 : r.工作表) 名稱 << 表.名稱;
    EXPECT_EQ(名稱, QStringList({QStringLiteral("圖表"), QStringLiteral("格式"),
                                 QStringLiteral("文字"), QStringLiteral("公式"),
                                 QStringLiteral("隱藏"), QStringLiteral("遠處")}));
    EXPECT_EQ(r.工作表[0].種類, Excel工作表種類::圖表);
    EXPECT_EQ(r.工作表[1].種類, Excel工作表種類::工作表);
    EXPECT_TRUE(找表(r, QStringLiteral("隱藏"))->隱藏);
    EXPECT_FALSE(找表(r, QStringLiteral("格式"))->隱藏);
    ASSERT_NE(r.第一個工作表(), nullptr);
    EXPECT_EQ(r.第一個工作表()->名稱, QStringLiteral("格式"));

    const Excel讀取工作表* 遠 = 找表(r, QStringLiteral("遠處"));
    EXPECT_EQ(遠->列數(), 1048576);
    EXPECT_EQ(遠->欄數(), 16384);
    const auto& 已填 = 遠->已填儲存格();
    ASSERT_EQ(已填.size(), 2u);
    EXPECT_EQ(已填[0].格.文字, QStringLiteral("起點"));
    EXPECT_EQ(已填[1].列, 1048576);
    EXPECT_EQ(已填[1].欄, 16384);
    EXPECT_EQ(已填[1].格.文字, QStringLiteral("終點"));
    // Row by row, left to right.
    const auto& 格式 = 找表(r, QStringLiteral("格式"))->已填儲存格();
    for (size_t i = 1; i < 格式.size(); ++i)
        EXPECT_TRUE(格式[i - 1].列 < 格式[i].列 ||
                    (格式[i - 1].列 == 格式[i].列 && 格式[i - 1].欄 < 格式[i].欄));
}

TEST(Excel活頁簿集, 內容改了一個位元組的檔不當作好檔讀) {
    QTemporaryDir 目錄;
    // A stored (uncompressed) part: 1000 becomes 9000, the checksum stays.
    QByteArray 資料 = 讀檔(集(QStringLiteral("未壓縮.xlsx")));
    const int 位置 = 資料.indexOf("<v>1000</v>");
    ASSERT_GT(位置, 0);
    ASSERT_TRUE(讀取Excel檔(集(QStringLiteral("未壓縮.xlsx"))).成功);
    資料[位置 + 3] = '9';
    const QString 壞 = 目錄.filePath(QStringLiteral("壞.xlsx"));
    ASSERT_TRUE(寫檔(壞, 資料));
    const Excel讀取結果 r = 讀取Excel檔(壞);
    EXPECT_FALSE(r.成功);
    EXPECT_TRUE(r.錯誤.contains(QStringLiteral("損壞"))) << r.錯誤.toStdString();
    // Timestamps that differ between the local and central headers are harmless.
    const Excel讀取結果 時間 = 讀取Excel檔(集(QStringLiteral("時間不一致.xlsx")));
    EXPECT_TRUE(時間.成功) << 時間.錯誤.toStdString();
}

TEST(Excel活頁簿集, 有密碼的活頁簿說明原因) {
    // An encrypted .xlsx is a compound file with an EncryptedPackage stream.
    QByteArray 檔 = 測試xls::複合檔(QByteArray(5000, 'x'));
    const QString 名 = QStringLiteral("Workbook");
    const QString 新名 = QStringLiteral("EncryptedPackage");
    const QByteArray 舊 = QByteArray(reinterpret_cast<const char*>(名.utf16()), 名.size() * 2);
    const int 位置 = 檔.indexOf(舊);
    ASSERT_GT(位置, 0);
    檔.replace(位置, 新名.size() * 2,
               QByteArray(reinterpret_cast<const char*>(新名.utf16()), 新名.size() * 2));
    檔[位置 + 64] = static_cast<char>((新名.size() + 1) * 2);
    QTemporaryDir 目錄;
    const QString 路徑 = 目錄.filePath(QStringLiteral("密碼.xlsx"));
    ASSERT_TRUE(寫檔(路徑, 檔));
    const Excel讀取結果 r = 讀取Excel檔(路徑);
    EXPECT_FALSE(r.成功);
    EXPECT_TRUE(r.錯誤.contains(QStringLiteral("密碼"))) << r.錯誤.toStdString();
}

TEST(Excel活頁簿集, 沒有轉換程式時舊xls明說讀不到格式與公式) {
    const QString 轉換程式 = xls轉換程式();
    設定xls轉換程式(QString());
    const auto 還原 = qScopeGuard([&] { 設定xls轉換程式(轉換程式); });
    const Excel讀取結果 r = 讀取Excel檔(集(QStringLiteral("LibreOffice.xls")));
    ASSERT_TRUE(r.成功) << r.錯誤.toStdString();
    EXPECT_TRUE(r.提醒.contains(QStringLiteral("LibreOffice"))) << r.提醒.toStdString();
    EXPECT_TRUE(r.提醒.contains(QStringLiteral("公式")));
    const Excel讀取工作表* 文字 = 找表(r, QStringLiteral("文字"));
    ASSERT_NE(文字, nullptr);
    EXPECT_EQ(文字->文字(2, 1), QStringLiteral("C0001"));
    EXPECT_EQ(文字->文字(3, 1), QStringLiteral("0012"));
    // A converter that is named but cannot run: the same values, the same caveat.
    設定xls轉換程式(QStringLiteral("/nonexistent/soffice"));
    const Excel讀取結果 壞 = 讀取Excel檔(集(QStringLiteral("LibreOffice.xls")));
    ASSERT_TRUE(壞.成功);
    EXPECT_FALSE(壞.提醒.isEmpty());
    // An .xlsx never carries a caveat.
    EXPECT_TRUE(讀取Excel檔(集(QStringLiteral("openpyxl.xlsx"))).提醒.isEmpty());
}

// FreeXL gives nothing for formula cells: the results LibreOffice stored in
// its .xls are read from the file, errors and TRUE/FALSE as Excel shows them.
TEST(Excel活頁簿集, 沒有轉換程式時舊xls讀出儲存的公式結果) {
    const QString 轉換程式 = xls轉換程式();
    設定xls轉換程式(QString());
    const auto 還原 = qScopeGuard([&] { 設定xls轉換程式(轉換程式); });
    const Excel讀取結果 r = 讀取Excel檔(集(QStringLiteral("LibreOffice.xls")));
    ASSERT_TRUE(r.成功) << r.錯誤.toStdString();
    const Excel讀取工作表* 公式 = 找表(r, QStringLiteral("公式"));
    ASSERT_NE(公式, nullptr);
    const struct {
        int 列;
        QVariant 值;
    } 案例[] = {{1, 21.0},
                {2, 42.0},
                {3, QStringLiteral("甲乙")},
                {4, QStringLiteral("#DIV/0!")},
                {5, true},
                {6, QStringLiteral("")}};  // ="": an empty text
    for (const auto& c : 案例) {
        EXPECT_EQ(公式->值(c.列, 1), c.值) << c.列;
        EXPECT_EQ(公式->值(c.列, 1).metaType(), c.值.metaType()) << c.列;
    }
    EXPECT_EQ(公式->文字(5, 1), QStringLiteral("TRUE"));
    EXPECT_TRUE(找表(r, QStringLiteral("隱藏"))->隱藏);
}

TEST(Excel活頁簿集, xls經轉換讀到格式與公式結果) {
    if (!有轉換程式()) GTEST_SKIP() << "LibreOffice is not installed";
    const Excel讀取結果 r = 讀取Excel檔(集(QStringLiteral("LibreOffice.xls")));
    ASSERT_TRUE(r.成功) << r.錯誤.toStdString();
    EXPECT_TRUE(r.提醒.isEmpty());
    const Excel讀取工作表* 格式 = 找表(r, QStringLiteral("格式"));
    ASSERT_NE(格式, nullptr);
    EXPECT_EQ(格式->文字(6, 1), QStringLiteral("000123"));
    EXPECT_EQ(格式->文字(7, 1), QStringLiteral("2.50%"));
    EXPECT_EQ(格式->文字(8, 1), QStringLiteral("1,234,567"));
    EXPECT_EQ(格式->文字(13, 1), QStringLiteral("113/1/5"));
    EXPECT_TRUE(找表(r, QStringLiteral("隱藏"))->隱藏);
}

// The workbook stream with a record put in after the globals' BOF, the sheet's
// offset in BOUNDSHEET moved along.
QByteArray 插入紀錄(QByteArray 串流, quint16 型, const QByteArray& 資料) {
    QByteArray 紀錄;
    測試xls::紀錄(紀錄, 型, 資料);
    const int bof長 = 4 + qFromLittleEndian<quint16>(串流.constData() + 2);
    for (int i = 0; i + 4 <= 串流.size();) {
        const quint16 t = qFromLittleEndian<quint16>(串流.constData() + i);
        const quint16 n = qFromLittleEndian<quint16>(串流.constData() + i + 2);
        if (t == 0x0085) {
            const quint32 位 = qFromLittleEndian<quint32>(串流.constData() + i + 4);
            qToLittleEndian<quint32>(位 + 紀錄.size(), 串流.data() + i + 4);
            break;
        }
        i += 4 + n;
    }
    串流.insert(bof長, 紀錄);
    return 串流;
}

TEST(Excel活頁簿集, 舊xls的特別情形) {
    QTemporaryDir 目錄;
    const QVector<QVector<QVariant>> 列們 = {{QStringLiteral("代號"), QString()},
                                             {QStringLiteral("0012"), 5.0}};
    const QByteArray 串流 = 測試xls::工作簿串流(QStringLiteral("表"), 列們);

    // A workbook obfuscated with a password: said so, with or without the converter.
    const QString 密碼 = 目錄.filePath(QStringLiteral("密碼.xls"));
    QByteArray 密碼資料;
    測試xls::u16(密碼資料, 0);  // XOR obfuscation: type, key, verifier
    測試xls::u16(密碼資料, 0x1234);
    測試xls::u16(密碼資料, 0x5678);
    const QByteArray 單純 =
        測試xls::工作簿串流(QStringLiteral("表"), {{QStringLiteral("代號"), 1.0}});
    ASSERT_TRUE(寫檔(密碼, 測試xls::複合檔(插入紀錄(單純, 0x002F, 密碼資料))));
    const Excel讀取結果 有密碼 = 讀取Excel檔(密碼);
    EXPECT_FALSE(有密碼.成功);
    EXPECT_TRUE(有密碼.錯誤.contains(QStringLiteral("密碼"))) << 有密碼.錯誤.toStdString();

    // A text cell with an empty text, which FreeXL cannot open, is read from
    // the file's records: the empty text is a cell.
    const QString 空字串 = 目錄.filePath(QStringLiteral("空字串.xls"));
    ASSERT_TRUE(寫檔(空字串, 測試xls::複合檔(串流)));
    {
        const QString 轉換程式 = xls轉換程式();
        設定xls轉換程式(QString());
        const auto 還原 = qScopeGuard([&] { 設定xls轉換程式(轉換程式); });
        const Excel讀取結果 無 = 讀取Excel檔(空字串);
        ASSERT_TRUE(無.成功) << 無.錯誤.toStdString();
        EXPECT_TRUE(無.工作表[0].有值(1, 2));
        EXPECT_EQ(無.工作表[0].文字(1, 2), QString());
        EXPECT_EQ(無.工作表[0].文字(2, 1), QStringLiteral("0012"));
        EXPECT_EQ(無.工作表[0].文字(2, 2), QStringLiteral("5"));
    }

    if (!有轉換程式()) GTEST_SKIP() << "LibreOffice is not installed";
    // The workbook stream's name in capitals, and a text cell with an empty
    // text: read as any other (an empty text is an empty cell).
    QByteArray 大寫 = 測試xls::複合檔(串流);
    const QString 名 = QStringLiteral("Workbook"), 大寫名 = 名.toUpper();
    const int 位置 =
        大寫.indexOf(QByteArray(reinterpret_cast<const char*>(名.utf16()), 名.size() * 2));
    ASSERT_GT(位置, 0);
    大寫.replace(位置, 名.size() * 2,
                 QByteArray(reinterpret_cast<const char*>(大寫名.utf16()), 大寫名.size() * 2));
    const QString 大寫檔 = 目錄.filePath(QStringLiteral("大寫.xls"));
    ASSERT_TRUE(寫檔(大寫檔, 大寫));
    const Excel讀取結果 r = 讀取Excel檔(大寫檔);
    ASSERT_TRUE(r.成功) << r.錯誤.toStdString();
    EXPECT_TRUE(r.提醒.isEmpty());
    ASSERT_FALSE(r.工作表.isEmpty());
    EXPECT_EQ(r.工作表[0].文字(1, 1), QStringLiteral("代號"));
    EXPECT_FALSE(r.工作表[0].有值(1, 2));
    EXPECT_EQ(r.工作表[0].文字(2, 1), QStringLiteral("0012"));
    EXPECT_EQ(r.工作表[0].文字(2, 2), QStringLiteral("5"));
}

// Every read of a mutated copy returns; one that succeeds reads exactly what
// the sound file holds (a change that matters is caught by a checksum or the
// parser, never passed on as data).
QString 全部內容(const Excel讀取結果& r) {
    QString s;
    for (const auto& 表 : r.工作表) {
        s += 表.名稱 + QLatin1Char('|') + QString::number(static_cast<int>(表.種類)) +
             QString::number(表.隱藏) + QLatin1Char('\n');
        for (const auto& 格 : 表.已填儲存格())
            s += QStringLiteral("%1,%2=%3|%4\n")
                     .arg(格.列)
                     .arg(格.欄)
                     .arg(格.格.文字, 格.格.值.toString());
    }
    return s;
}

void 變形讀取(const QString& 檔名, int 份數, bool 須與原檔相同, bool 須有拒絕 = true) {
    SCOPED_TRACE(檔名.toStdString());
    const QByteArray 原 = 讀檔(集(檔名));
    ASSERT_GT(原.size(), 1000);
    const Excel讀取結果 好 = 讀取Excel檔(集(檔名));
    ASSERT_TRUE(好.成功);
    const QString 好內容 = 全部內容(好);
    QTemporaryDir 目錄;
    const QString 路徑 = 目錄.filePath(QStringLiteral("變形.") + QFileInfo(檔名).suffix());
    QRandomGenerator 亂數(static_cast<quint32>(qHash(檔名)));
    int 拒絕 = 0;
    for (int i = 0; i < 份數; ++i) {
        QByteArray 壞 = 原;
        switch (i % 4) {
            case 0:  // cut short
                壞.truncate(亂數.bounded(原.size()));
                break;
            case 1:  // a run of bytes overwritten
            {
                const int 起 = 亂數.bounded(原.size());
                for (int k = 起; k < qMin(起 + 1 + 亂數.bounded(16), 原.size()); ++k)
                    壞[k] = static_cast<char>(亂數.bounded(256));
                break;
            }
            case 2:  // one bit flipped
                壞[亂數.bounded(原.size())] ^= static_cast<char>(1 << 亂數.bounded(8));
                break;
            default:  // a stretch removed
            {
                const int 起 = 亂數.bounded(原.size());
                壞.remove(起, 1 + 亂數.bounded(64));
                break;
            }
        }
        ASSERT_TRUE(寫檔(路徑, 壞));
        const Excel讀取結果 r = 讀取Excel檔(路徑);
        if (!r.成功) {
            ++拒絕;
            EXPECT_FALSE(r.錯誤.isEmpty());
        } else if (須與原檔相同) {
            EXPECT_EQ(全部內容(r), 好內容) << "copy " << i << " read as good but differs";
        }
    }
    if (須有拒絕) {
        EXPECT_GT(拒絕, 0);
    }
}

TEST(Excel活頁簿集, 變形的複本不崩潰也不當作好檔) {
    for (const char* 名 : {"openpyxl.xlsx", "LibreOffice.xlsx", "嚴格.xlsx", "未壓縮.xlsx"})
        變形讀取(QString::fromUtf8(名), 400, true);
    // An .xls has no checksum: its copies only must not crash FreeXL.
    const QString 轉換程式 = xls轉換程式();
    設定xls轉換程式(QString());
    const auto 還原 = qScopeGuard([&] { 設定xls轉換程式(轉換程式); });
    變形讀取(QStringLiteral("LibreOffice.xls"), 400, false);
    // A few through the converter too (each takes seconds): they come back.
    if (!轉換程式.isEmpty()) {
        設定xls轉換程式(轉換程式);
        變形讀取(QStringLiteral("LibreOffice.xls"), 3, false, false);
    }
}

}  // namespace
