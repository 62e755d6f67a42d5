// The text export's bytes on a real database file: separators, nulls,
// quoting, trimming, numbers, the photo, Big5 and its "?", an empty table,
// and failures that must leave the earlier file as it was.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/database/資料庫.h"
#include "platform/system/系統.h"
#include "support/暫存資料庫.h"
#include "transfer/maintenance/匯出資料.h"

using namespace 維護;

namespace {

QByteArray 讀檔(const QString& 路徑) {
    QFile f(路徑);
    if (!f.open(QIODevice::ReadOnly)) return "<missing>";
    return f.readAll();
}

void 寫檔(const QString& 路徑, const QByteArray& 內容) {
    QFile f(路徑);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(內容);
}

class 匯出 : public ::testing::Test {
  protected:
    暫存資料庫 db{false};
    QString 檔名 = db.資料夾() + QStringLiteral("/匯出.TXT");

    void 建表(const QString& sql) {
        資料庫連線 cn(db.連線字串());
        cn.執行(sql);
    }
    void 加列(const QString& sql, const QVariantList& 值) {
        資料庫連線 cn(db.連線字串());
        cn.執行(sql, 值);
    }
};

}  // namespace

// One row per case, one text column each; the file's bytes are compared.
TEST_F(匯出, 每列的位元組) {
    struct 例 {
        const char* 說明;
        QVariantList 值;
        QString 期望;
    };
    const QVariant 空;
    const QList<例> 例們 = {
        {"null in the middle", {"C001", "ABC", 空, "台北"}, "C001,ABC,;台北\r\n"},
        {"null last", {"C001", 空, 空, 空}, "C001,;;;\r\n"},
        {"null first", {空, "A", "B", "C"}, ";A,B,C\r\n"},
        {"blanks trimmed, tabs kept", {"  C1 ", "\tx\t", " ", "y"}, "C1,\tx\t,,y\r\n"},
        {"comma quoted", {"C1", "a,b", "c", "d"}, "C1,\"a,b\",c,d\r\n"},
        {"semicolon quoted", {"C1", ";", "c", "d"}, "C1,\";\",c,d\r\n"},
        {"quote doubled", {"C1", "5\" disk", "c", "d"}, "C1,\"5\"\" disk\",c,d\r\n"},
        {"line break quoted", {"C1", "L1\r\nL2", "c", "L\n"}, "C1,\"L1\r\nL2\",c,\"L\n\"\r\n"},
    };
    for (const auto& e : 例們) {
        SCOPED_TRACE(e.說明);
        資料庫連線 cn(db.連線字串());
        cn.執行("DROP TABLE IF EXISTS 客戶資料");
        cn.執行("CREATE TABLE 客戶資料 (a TEXT, b TEXT, c TEXT, d TEXT)");
        cn.執行("INSERT INTO 客戶資料 VALUES (?, ?, ?, ?)", e.值);
        const auto r = 匯出資料(db.連線字串(), "客戶資料", 檔名);
        ASSERT_TRUE(r.成功) << r.錯誤.toStdString();
        EXPECT_EQ(讀檔(檔名), Big5::編碼(e.期望));
        EXPECT_EQ(r.列數, 1);
        EXPECT_EQ(r.完畢訊息(), "資料匯出至檔案完畢!");
    }
}

TEST_F(匯出, 數字與照片及列的順序) {
    建表("CREATE TABLE 產品資料 (產品代號 TEXT, 單價 REAL, 數量 INTEGER, 照片 BLOB, 名稱 TEXT)");
    加列("INSERT INTO 產品資料 VALUES (?, ?, ?, ?, ?)",
         {"P2", 0.1 + 0.2, 12, QByteArray("\x89PNG\r\n,;", 8), "螺絲"});
    加列("INSERT INTO 產品資料 VALUES (?, ?, ?, ?, ?)", {"P1", 1e20, -3, QVariant(), "x"});
    const auto r = 匯出資料(db.連線字串(), "產品資料", 檔名);
    ASSERT_TRUE(r.成功) << r.錯誤.toStdString();
    // Storage order, not sorted; the photo empty, a null photo ";".
    EXPECT_EQ(讀檔(檔名), Big5::編碼("P2,0.3,12,,螺絲\r\nP1,1E+20,-3,;x\r\n"));
    EXPECT_EQ(QString::fromLatin1(讀檔(檔名).left(3)), "P2,");  // no byte-order mark
}

TEST_F(匯出, 空資料表寫出零位元組並取代舊檔) {
    寫檔(檔名, "old contents\r\n");
    建表("CREATE TABLE 業務資料 (業務員代號 TEXT, 姓名 TEXT)");
    const auto r = 匯出資料(db.連線字串(), "業務資料", 檔名);
    ASSERT_TRUE(r.成功);
    EXPECT_EQ(r.列數, 0);
    EXPECT_EQ(QFile(檔名).size(), 0);
}

TEST_F(匯出, Big5沒有的字寫成問號並列出其列) {
    建表("CREATE TABLE 廠商資料 (廠商代號 TEXT, 廠商簡稱 TEXT)");
    加列("INSERT INTO 廠商資料 VALUES (?, ?)", {"V1", "何?"});         // a real "?"
    加列("INSERT INTO 廠商資料 VALUES (?, ?)", {"V2", "𠀋記"});        // outside Big5
    加列("INSERT INTO 廠商資料 VALUES (?, ?)", {"V3", "正常"});
    const auto r = 匯出資料(db.連線字串(), "廠商資料", 檔名);
    ASSERT_TRUE(r.成功);
    EXPECT_EQ(讀檔(檔名), Big5::編碼("V1,何?\r\nV2,?記\r\nV3,正常\r\n"));
    ASSERT_EQ(r.含替換字元.size(), 1);
    EXPECT_EQ(r.含替換字元[0].行號, 2);
    EXPECT_EQ(r.含替換字元[0].鍵值, "V2");
    EXPECT_TRUE(r.完畢訊息().startsWith("資料匯出至檔案完畢!"));
    EXPECT_TRUE(r.完畢訊息().contains("V2"));
}

TEST_F(匯出, 失敗時舊檔不變) {
    // The second row of the view fails while the file is being written.
    建表("CREATE TABLE 來源 (n REAL)");
    加列("INSERT INTO 來源 VALUES (?)", {1.0});
    加列("INSERT INTO 來源 VALUES (?)", {1e20});
    建表("CREATE VIEW 客戶資料 AS SELECT cint(n) AS n FROM 來源");
    寫檔(檔名, "old contents\r\n");
    const auto r = 匯出資料(db.連線字串(), "客戶資料", 檔名);
    EXPECT_FALSE(r.成功);
    EXPECT_FALSE(r.錯誤.isEmpty());
    EXPECT_EQ(讀檔(檔名), "old contents\r\n");
    EXPECT_EQ(QDir(db.資料夾()).entryList(QDir::Files).size(), 2);  // no temporary left
}

TEST_F(匯出, 錯誤訊息) {
    建表("CREATE TABLE 客戶資料 (a TEXT)");
    // A folder that is a file: the file cannot be made, whoever runs the test.
    寫檔(db.資料夾() + "/檔案", "x");
    const QString 壞路徑 = db.資料夾() + "/檔案/客戶.TXT";
    auto r = 匯出資料(db.連線字串(), "客戶資料", 壞路徑);
    EXPECT_FALSE(r.成功);
    EXPECT_TRUE(r.錯誤.contains(壞路徑)) << r.錯誤.toStdString();

    r = 匯出資料(db.連線字串(), "沒有這個表", 檔名);
    EXPECT_EQ(r.錯誤, "業務檔路徑錯誤!");
    EXPECT_FALSE(QFile::exists(檔名));

    const QString 非資料庫 = db.資料夾() + "/壞.mdb";
    寫檔(非資料庫, QByteArray(4096, 'z'));
    r = 匯出資料(連線設定::組成(非資料庫, "k"), "客戶資料", 檔名);
    EXPECT_EQ(r.錯誤, "資料庫路徑錯誤!");
    EXPECT_FALSE(QFile::exists(檔名));
}

TEST(匯出項目, 四個選項的資料表與檔名) {
    const auto& l = 匯出項目清單();
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(l[2].資料表, "業務資料");
    EXPECT_EQ(l[2].對話框標題, "匯出「業務員資料」至");
    EXPECT_EQ(l[3].建議檔名, "產品.TXT");
}
