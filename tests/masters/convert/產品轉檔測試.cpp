#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include "DBF測試檔.h"
#include "masters/convert/產品轉檔.h"
#include "platform/database/資料庫.h"
#include "platform/system/系統.h"
#include "support/測試庫.h"

namespace {

const QVector<DBF測試欄> 產品欄 = {{"CODE"}, {"DESC", 80}, {"DATE", 8, 'D'}, {"PRIC1"},
                                   {"PRIC2"}, {"SQTY"},    {"UNIT"},         {"REM"}};

class 產品轉檔測試 : public ::testing::Test {
  protected:
    產品轉檔測試() { 系統時鐘::固定(QDateTime(QDate(2024, 3, 5), QTime(9, 0))); }
    ~產品轉檔測試() override { 系統時鐘::解除固定(); }

    測試庫 庫;
    QTemporaryDir 目錄;

    轉檔::轉檔結果 轉(const QVector<QVector<QByteArray>>& 列, const QVector<DBF測試欄>& 欄 = 產品欄) {
        const QString p = 目錄.filePath("cr100.dbf");
        QFile::remove(p);
        EXPECT_TRUE(寫DBF檔(p, 欄, 列));
        const 連線設定 c = 連線設定::解析(庫.連線字串());
        return 產品轉檔::匯入產品DBF資料({p, c.檔案, c.密碼});
    }
    QString 值(const QString& 代號, const QString& 欄) {
        const QVariant v = 庫.單值("SELECT \"" + 欄 + "\" FROM 產品資料 WHERE 產品代號 = ?", {代號});
        return v.isNull() ? QStringLiteral("<null>") : v.toString();
    }
};

TEST_F(產品轉檔測試, 欄位值與排序) {
    庫.執行("INSERT INTO 產品資料 (產品代號, 產品名稱) VALUES ('P0', '舊')");
    const QByteArray 名 = Big5::編碼(QString(30, QChar(0x87BA)));  // 30 × 螺
    const 轉檔::轉檔結果 r = 轉({
        {"P2", 名, "", "12345678901.5", "0.125", "7abc", Big5::編碼("公斤重"), "r"},
        {"P0", "dup"},
        {"P1", "b", "20030507", "", "x", "-2.50"},
        {"P3", "c", "19000101"},
        {"P1", "again"},
    });
    ASSERT_TRUE(r.完成) << r.錯誤.toStdString();
    EXPECT_EQ(r.總筆數, 5);
    EXPECT_EQ(r.已匯入, 2);
    // Sorted by the raw bytes of CODE: P0, P1, P1, P2, P3.
    EXPECT_EQ(r.清單, QStringList({"P0", "P1", "P3「日期錯誤」"}));
    struct 例 {
        const char* 代號;
        const char* 欄;
        QString 值;
    } 例表[] = {
        {"P2", "產品名稱", QString(25, QChar(0x87BA))},  // 50 bytes
        {"P2", "建檔日期", "1130305"},
        {"P2", "成本價格", "12345678901.5"},  // never cut
        {"P2", "建議售價", "0.125"},
        {"P2", "安全存量", "7"},
        {"P2", "庫存數量", "0"},
        {"P2", "單位", "公斤"},
        {"P2", "BOM", "N"},
        {"P2", "儲位", ""},
        {"P2", "停用日期", "<null>"},
        {"P1", "產品名稱", "b"},
        {"P1", "建檔日期", "0920507"},
        {"P1", "成本價格", "0"},
        {"P1", "安全存量", "-2.5"},
        {"P0", "產品名稱", "舊"},
    };
    for (const 例& e : 例表) EXPECT_EQ(值(e.代號, e.欄), e.值) << e.代號 << " " << e.欄;
}

// A file whose header counts fewer records than it holds (a program stopped
// between appending and updating the header) converts every record and
// says so; a record with a damaged deletion mark is listed, not taken as live.
TEST_F(產品轉檔測試, 表頭筆數落後於檔案) {
    const QString p = 目錄.filePath("cr100.dbf");
    ASSERT_TRUE(寫DBF檔(p, 產品欄, {{"P1", "a"}, {"P2", "b"}, {"P3", "c"}, {"P4", "d"}}));
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray b = f.readAll();
    b[4] = 2;  // the header's count: 2 of the 4
    const int 表頭長 = quint8(b[8]) | (quint8(b[9]) << 8);
    const int 記錄長 = quint8(b[10]) | (quint8(b[11]) << 8);
    b[表頭長 + 3 * 記錄長] = 'x';  // P4's mark
    ASSERT_TRUE(f.seek(0));
    ASSERT_EQ(f.write(b), b.size());
    f.close();
    const 連線設定 c = 連線設定::解析(庫.連線字串());
    const 轉檔::轉檔結果 r = 產品轉檔::匯入產品DBF資料({p, c.檔案, c.密碼});
    ASSERT_TRUE(r.完成) << r.錯誤.toStdString();
    EXPECT_EQ(r.總筆數, 4);
    EXPECT_EQ(r.已匯入, 3);
    EXPECT_EQ(r.清單, QStringList({"P4「刪除記號錯誤」"}));
    EXPECT_EQ(值("P3", "產品名稱"), "c");
    EXPECT_EQ(r.附註, QStringList({"「cr100.dbf」的表頭記載 2 筆，檔案中有 4 筆完整的記錄，已依檔案讀取 4 筆"}));
}

// A UTF-8 file whose 20-byte DESC holds a name its writer cut at byte 20,
// inside its last character: the name is read to the character before and
// the cut is said with the outcome, by the record's code (as the refusals
// name it, not where it stands in the file), field and bytes, also when it
// is said only once the file's reading is chosen.
TEST_F(產品轉檔測試, 欄寬截斷的字) {
    QVector<DBF測試欄> 欄 = 產品欄;
    欄[1].寬 = 20;
    const QByteArray 名 = QString("台北市中山區大").toUtf8();  // 21 bytes
    const QString 說明 =
        "「cr100.dbf」有 1 個欄位值的最後一個字被欄寬截斷，只讀到前一個字：\n"
        "P7 DESC 截去 E5 A4，讀作「台北市中山區」";
    轉檔::轉檔結果 r = 轉({{"P1", "中文"}, {"P7", 名}}, 欄);
    ASSERT_TRUE(r.完成) << r.錯誤.toStdString();
    EXPECT_EQ(r.已匯入, 2);
    EXPECT_EQ(值("P7", "產品名稱"), "台北市中山區");
    EXPECT_EQ(r.附註, QStringList({說明}));

    // With a record asked about, the cut is said after the answer.
    庫.執行("DELETE FROM 產品資料");
    const QString p = 目錄.filePath("cr100.dbf");
    QFile::remove(p);
    ASSERT_TRUE(寫DBF檔(p, 欄, {{"P1", "中文"}, {"P7", 名}, {"P3", "Сабина"}}));
    const 連線設定 c = 連線設定::解析(庫.連線字串());
    客戶轉檔::轉檔設定 設定{p, c.檔案, c.密碼};
    設定.問編碼 = [](const QString&, 文字編碼::編碼 建議) { return 建議; };
    r = 產品轉檔::匯入產品DBF資料(設定);
    ASSERT_TRUE(r.完成) << r.錯誤.toStdString();
    EXPECT_EQ(值("P3", "產品名稱"), "Сабина");
    EXPECT_EQ(值("P7", "產品名稱"), "台北市中山區");
    EXPECT_EQ(r.附註, QStringList({說明}));
}

// Only CODE is needed of a file without records; with records every field.
TEST_F(產品轉檔測試, 欄位缺少) {
    const QVector<DBF測試欄> 只有代號 = {{"CODE"}};
    轉檔::轉檔結果 r = 轉({}, 只有代號);
    EXPECT_TRUE(r.完成);
    EXPECT_EQ(r.總筆數, 0);
    r = 轉({{"P1"}}, 只有代號);
    EXPECT_FALSE(r.完成);
    EXPECT_EQ(r.錯誤, "產品檔格式錯誤!\n缺少欄位：DESC、DATE、PRIC1、PRIC2、SQTY、UNIT、REM");
    r = 轉({}, {{"DESC"}});
    EXPECT_EQ(r.錯誤, "產品檔格式錯誤!\n缺少欄位：CODE");
    EXPECT_EQ(庫.筆數("產品資料"), 0);
}

}  // namespace
