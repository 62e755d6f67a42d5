#include <gtest/gtest.h>
#include <sqlcipher/sqlite3.h>

#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include "Jet測試檔.h"
#include "masters/convert/客戶轉檔.h"
#include "masters/convert/產品轉檔.h"
#include "masters/convert/舊資料庫.h"
#include "platform/database/執行限制.h"
#include "platform/database/資料庫.h"
#include "support/暫存資料庫.h"
#include "support/測試庫.h"

namespace {

// The source is an older database of this system: a second database file
// under the same key.
class 舊資料庫轉檔測試 : public ::testing::Test {
  protected:
    測試庫 目標, 舊;
    QTemporaryDir 目錄;

    static 連線設定 設定之(const 測試庫& 庫) { return 連線設定::解析(庫.連線字串()); }
    轉檔::轉檔結果 客戶(const QString& 來源) {
        const 連線設定 c = 設定之(目標);
        return 客戶轉檔::匯入客戶MDB資料({來源, c.檔案, c.密碼});
    }
    轉檔::轉檔結果 產品(const QString& 來源) {
        const 連線設定 c = 設定之(目標);
        return 產品轉檔::匯入產品MDB資料({來源, c.檔案, c.密碼});
    }
    QString 值(const QString& 表, const QString& 鍵欄, const QString& 鍵, const QString& 欄) {
        const QVariant v = 目標.單值("SELECT \"" + 欄 + "\" FROM " + 表 + " WHERE " + 鍵欄 + " = ?", {鍵});
        return v.isNull() ? QStringLiteral("<null>") : v.toString();
    }
    // The target's product 代號 holds these values, column by column.
    void 核對產品(const QString& 代號, const QVector<QPair<const char*, QString>>& 期望) {
        for (const auto& [欄, 值之] : 期望) EXPECT_EQ(值("產品資料", "產品代號", 代號, 欄), 值之) << 欄;
    }
    QString 寫檔(const QString& 名, const QByteArray& 內容) {
        const QString p = 目錄.filePath(名);
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.write(內容);
        return p;
    }
};

TEST_F(舊資料庫轉檔測試, 客戶欄位與拒絕原因) {
    舊.執行("INSERT INTO 客戶資料 (客戶代號, 客戶全銜, 通訊地址, 郵遞區號, 發票稅率, 月結發票, 建檔日期, 經驗傳承) VALUES "
            "('M1', '甲', '10048台北市', NULL, 0.125, '1.5', '0920507', ' 記得\n換行 '), "
            "('M2', '乙', '10048台北市', '220', NULL, NULL, NULL, NULL), "
            "('M3', '丙', NULL, NULL, NULL, '3', NULL, NULL), "
            "('M4', '丁', NULL, NULL, NULL, NULL, NULL, NULL)");
    舊.執行("UPDATE 客戶資料 SET 業務員名稱 = ? WHERE 客戶代號 = 'M4'", {QString(51, u'王')});
    舊.執行("INSERT INTO 客戶資料 (客戶代號, 客戶全銜) VALUES (' ', '戊')");
    目標.執行("INSERT INTO 客戶資料 (客戶代號, 客戶全銜) VALUES ('M2', '已有')");
    const 轉檔::轉檔結果 r = 客戶(設定之(舊).檔案);
    ASSERT_TRUE(r.完成) << r.錯誤.toStdString();
    EXPECT_EQ(r.總筆數, 5);
    EXPECT_EQ(r.已匯入, 1);
    EXPECT_EQ(r.清單, QStringList({"戊「代號空白」", "乙", "丙「月結發票值錯誤」", "丁「業務員名稱過長」"}));
    struct 例 {
        const char* 欄;
        QString 值;
    } 例表[] = {
        {"郵遞區號", "10048"}, {"通訊地址", "台北市"}, {"發票稅率", "0.125"}, {"月結發票", "2"},
        {"不開發票", "0"},     {"稅率別", "外稅"},     {"建檔日期", "0920507"}, {"經驗傳承", " 記得\n換行 "},
    };
    for (const 例& e : 例表) EXPECT_EQ(值("客戶資料", "客戶代號", "M1", e.欄), e.值) << e.欄;
    EXPECT_EQ(值("客戶資料", "客戶代號", "M2", "客戶全銜"), "已有");  // never overwritten
}

// Reading the whole source before writing makes a run onto itself harmless.
TEST_F(舊資料庫轉檔測試, 來源即目標) {
    目標.執行("INSERT INTO 客戶資料 (客戶代號, 客戶全銜) VALUES ('A', '甲'), ('B', '乙')");
    const 轉檔::轉檔結果 r = 客戶(設定之(目標).檔案);
    ASSERT_TRUE(r.完成);
    EXPECT_EQ(r.已匯入, 0);
    EXPECT_EQ(r.清單, QStringList({"甲", "乙"}));
    EXPECT_EQ(目標.筆數("客戶資料"), 2);
}

TEST_F(舊資料庫轉檔測試, 來源失敗) {
    暫存資料庫 空庫(false);  // no tables at all
    const 連線設定 空 = 連線設定::解析(空庫.連線字串());
    {
        資料庫連線 cn(空庫.連線字串());
        cn.執行("CREATE TABLE 客戶資料 (客戶代號 TEXT, 客戶全銜 TEXT)");
        cn.執行("CREATE TABLE 產品資料 (名稱 TEXT)");
    }
    暫存資料庫 他鑰(true, "another-key");
    QByteArray jet(4096, '\0');
    jet.replace(4, 15, "Standard Jet DB");
    struct 例 {
        const char* 名;
        QString 來源;
        QString 錯誤;
        bool 驚嘆;
    } 例表[] = {
        {"missing", 目錄.filePath("無.mdb"), "資料庫路徑錯誤!", true},
        {"garbage", 寫檔("壞.mdb", QByteArray(8192, 'x')), 舊檔::舊資料庫損毀, false},
        {"jet", 寫檔("舊.mdb", jet), 舊檔::舊資料庫損毀, false},
        {"other key", 連線設定::解析(他鑰.連線字串()).檔案, 舊檔::舊資料庫損毀, false},
    };
    for (const 例& e : 例表) {
        const 轉檔::轉檔結果 r = 客戶(e.來源);
        EXPECT_FALSE(r.完成) << e.名;
        EXPECT_EQ(r.錯誤, e.錯誤) << e.名;
        EXPECT_EQ(r.驚嘆圖示, e.驚嘆) << e.名;
    }
    EXPECT_FALSE(QFile::exists(目錄.filePath("無.mdb")));
    // No table, and a table without its code column.
    暫存資料庫 無表(false);
    EXPECT_EQ(產品(連線設定::解析(無表.連線字串()).檔案).錯誤, "產品檔路徑錯誤!");
    EXPECT_EQ(產品(空.檔案).錯誤, "產品檔格式錯誤!\n缺少欄位：產品代號");
    EXPECT_EQ(目標.筆數("客戶資料"), 0);
}

TEST_F(舊資料庫轉檔測試, 產品欄位) {
    舊.執行("INSERT INTO 產品資料 (產品代號, 產品名稱, 建檔日期, 成本價格, 建議售價, 庫存數量, 安全存量, 單位, "
            "備註, 儲位, 產品說明, BOM) VALUES "
            "('P1', '螺絲', '1130101', '12345678901.5', '2.50', '99', 'x', '個', 'r', ' B1 ', ' 說明\n', 'Y'), "
            "('P2', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)");
    目標.執行("INSERT INTO 產品資料 (產品代號) VALUES ('P2')");
    const 轉檔::轉檔結果 r = 產品(設定之(舊).檔案);
    ASSERT_TRUE(r.完成) << r.錯誤.toStdString();
    EXPECT_EQ(r.已匯入, 1);
    EXPECT_EQ(r.清單, QStringList({"P2"}));
    核對產品("P1", {{"產品名稱", "螺絲"}, {"建檔日期", "1130101"}, {"成本價格", "12345678901.5"},
                    {"建議售價", "2.5"},   {"庫存數量", "0"},         {"安全存量", "0"},
                    {"儲位", "B1"},        {"產品說明", " 說明\n"},   {"BOM", "N"}});
}

// The source's padded twin ('P1 ' beside 'P1') comes over under a code of
// its own, said in the outcome and kept to be told at the next start; a
// padded code whose trimmed code the target already held is a repeat, as
// the code itself would be.
TEST_F(舊資料庫轉檔測試, 來源的雙胞另給代號) {
    舊.執行(
        "INSERT INTO 產品資料 (產品代號, 產品名稱) VALUES ('P1', '新品'), ('P1 ', '舊品'), "
        "('P2 ', '已有')");
    目標.執行("INSERT INTO 產品資料 (產品代號, 產品名稱) VALUES ('P2', '目標的')");
    const 轉檔::轉檔結果 r = 產品(設定之(舊).檔案);
    ASSERT_TRUE(r.完成) << r.錯誤.toStdString();
    EXPECT_EQ(r.已匯入, 2);
    EXPECT_EQ(r.清單, QStringList({"P2"}));
    EXPECT_TRUE(r.附註.contains(QStringLiteral("產品代號「P1 」與「P1」只差空白, 已改為「P1A」")))
        << r.附註.join('\n').toStdString();
    EXPECT_EQ(值("產品資料", "產品代號", "P1", "產品名稱"), "新品");
    EXPECT_EQ(值("產品資料", "產品代號", "P1A", "產品名稱"), "舊品");
    EXPECT_EQ(值("產品資料", "產品代號", "P2", "產品名稱"), "目標的");
    EXPECT_EQ(目標.單值("SELECT count(*) FROM 代號改號記錄 WHERE 已告知 = 0").toInt(), 1);
}

// An Access file of the older system: the same rules over libmdb's values
// (numbers of any Jet kind, memos, a null code).
TEST_F(舊資料庫轉檔測試, Jet來源的產品) {
    using namespace Jet測試檔;
    表 t{QStringLiteral("產品資料"),
         {{QStringLiteral("產品代號"), MDB_TEXT},
          {QStringLiteral("產品名稱"), MDB_TEXT},
          {QStringLiteral("建檔日期"), MDB_TEXT},
          {QStringLiteral("成本價格"), MDB_DOUBLE},
          {QStringLiteral("建議售價"), MDB_MONEY},
          {QStringLiteral("安全存量"), MDB_LONGINT},
          {QStringLiteral("單位"), MDB_TEXT},
          {QStringLiteral("備註"), MDB_MEMO},
          {QStringLiteral("產品說明"), MDB_MEMO}},
         {{QStringLiteral("P2"), QStringLiteral("已有"), {}, {}, {}, {}, {}, {}, {}},
          {QStringLiteral("P1"), QStringLiteral("螺絲"), QStringLiteral("1130101"), 12345678901.5, 2.5, 7,
           QStringLiteral("個"), QStringLiteral("r"), QStringLiteral(" 說明\n")},
          {{}, QStringLiteral("無代號"), {}, 0.125, {}, {}, {}, {}, {}}}};
    const QString 來源 = 寫檔(QStringLiteral("舊.mdb"), 寫Jet4({t}));
    目標.執行("INSERT INTO 產品資料 (產品代號) VALUES ('P2')");
    const 轉檔::轉檔結果 r = 產品(來源);
    ASSERT_TRUE(r.完成) << r.錯誤.toStdString();
    EXPECT_EQ(r.總筆數, 3);
    EXPECT_EQ(r.已匯入, 1);
    EXPECT_EQ(r.清單, QStringList({"「代號空白」", "P2"}));  // the null code sorts first
    核對產品("P1", {{"產品名稱", "螺絲"}, {"建檔日期", "1130101"}, {"成本價格", "12345678901.5"},
                    {"建議售價", "2.5"},   {"安全存量", "7"},         {"單位", "個"},
                    {"備註", "r"},         {"產品說明", " 說明\n"},   {"BOM", "N"}});

    // Version 3: a row whose text is no Big5 is refused with its reason.
    t.列們 = {{QStringLiteral("P9"), QByteArray::fromHex("ff41"), {}, {}, {}, {}, {}, {}, {}},
              {QStringLiteral("P8"), QStringLiteral("墊片"), {}, {}, {}, {}, {}, {}, {}}};
    const 轉檔::轉檔結果 r3 = 產品(寫檔(QStringLiteral("97.mdb"), 寫Jet3({t})));
    ASSERT_TRUE(r3.完成) << r3.錯誤.toStdString();
    EXPECT_EQ(r3.已匯入, 1);
    EXPECT_EQ(r3.清單, QStringList({"P9「產品名稱（FF 41）文字無法以 Big5 解讀」"}));
    EXPECT_EQ(值("產品資料", "產品代號", "P8", "產品名稱"), "墊片");

    // Access date columns become the program's ROC dates; the zero date
    // (1899/12/30) is no date.
    t.欄們[2].型 = MDB_DATETIME;
    t.列們 = {{QStringLiteral("P5"), QStringLiteral("華司"), QDateTime(QDate(2024, 1, 31), QTime(9, 30)), {}, {}, {}, {}, {}, {}},
              {QStringLiteral("P6"), QStringLiteral("彈簧"), QDate(1899, 12, 30), {}, {}, {}, {}, {}, {}}};
    ASSERT_TRUE(產品(寫檔(QStringLiteral("日期.mdb"), 寫Jet4({t}))).完成);
    核對產品("P5", {{"建檔日期", "1130131"}});
    核對產品("P6", {{"建檔日期", ""}});

    // A Jet file without the table, or without a needed column: with no
    // row to read nothing is missed, with rows the first one ends the run.
    表 缺欄{QStringLiteral("產品資料"), {{QStringLiteral("產品代號"), MDB_TEXT}}, {}};
    表 他表{QStringLiteral("其他"), {{QStringLiteral("產品代號"), MDB_TEXT}}, {}};
    const 轉檔::轉檔結果 無表 = 產品(寫檔(QStringLiteral("他.mdb"), 寫Jet4({他表})));
    EXPECT_EQ(無表.錯誤, "產品檔路徑錯誤!");
    EXPECT_TRUE(無表.驚嘆圖示);
    const 轉檔::轉檔結果 空 = 產品(寫檔(QStringLiteral("缺.mdb"), 寫Jet4({缺欄})));
    EXPECT_TRUE(空.完成) << 空.錯誤.toStdString();
    EXPECT_EQ(空.總筆數, 0);
    const int 已有 = 目標.筆數("產品資料");
    缺欄.列們 = {{QStringLiteral("Q1")}, {QStringLiteral("Q2")}};
    const 轉檔::轉檔結果 缺 = 產品(寫檔(QStringLiteral("缺列.mdb"), 寫Jet4({缺欄})));
    EXPECT_FALSE(缺.完成);
    EXPECT_EQ(缺.錯誤, "來源資料表缺少欄位：產品名稱、建檔日期、成本價格、建議售價、安全存量、單位、備註\n"
                       "（停在第 1 筆）");
    EXPECT_FALSE(缺.驚嘆圖示);
    EXPECT_EQ(缺.已匯入, 0);
    EXPECT_EQ(目標.筆數("產品資料"), 已有);
}

// An older database whose customers or products lack a column other than
// the code: the run ends at the first record with what is missing, nothing
// written; the optional ones missing convert; without rows nothing is
// missed. Customers and products end the same way.
TEST_F(舊資料庫轉檔測試, 缺少必要欄位停在第一筆) {
    const QString 客戶欄 =
        "客戶代號, 客戶簡稱, 客戶全銜, 建檔日期, 收款方式, 負責人, 聯絡人, 發票稅率, 電話1, 電話2, 結帳日, "
        "行動電話, 傳真號碼, 統一編號, 通訊地址, 送貨地址1, 送貨地址2, 送貨地址3, EMAIL, 備註";
    struct 例 {
        const char* 名;
        bool 客戶;
        QString 欄;  // the older table's columns
        bool 有列;
        QString 錯誤;  // empty: the run completes
    } 例表[] = {
        {"no name", false, "產品代號, 建檔日期, 成本價格, 建議售價, 安全存量, 單位, 備註", true,
         "來源資料表缺少欄位：產品名稱\n（停在第 1 筆）"},
        {"no unit or remark", false, "產品代號, 產品名稱, 建檔日期, 成本價格, 建議售價, 安全存量", true,
         "來源資料表缺少欄位：單位、備註\n（停在第 1 筆）"},
        {"no name, no rows", false, "產品代號, 建檔日期", false, {}},
        {"only tolerated ones missing", false,
         "產品代號, 產品名稱, 建檔日期, 成本價格, 建議售價, 安全存量, 單位, 備註", true, {}},
        {"customer without 電話2", true, QString(客戶欄).replace(", 電話2", ""), true,
         "來源資料表缺少欄位：電話2\n（停在第 1 筆）"},
        {"customer with two columns only", true, "客戶代號, 客戶全銜", true,
         "來源資料表缺少欄位：客戶簡稱、建檔日期、收款方式、負責人、聯絡人、發票稅率、電話1、電話2、結帳日、"
         "行動電話、傳真號碼、統一編號、通訊地址、送貨地址1、送貨地址2、送貨地址3、EMAIL、備註\n（停在第 1 筆）"},
        {"customer with two columns, no rows", true, "客戶代號, 客戶全銜", false, {}},
        {"customer, only optional ones missing", true, 客戶欄, true, {}},
    };
    for (const 例& e : 例表) {
        const QString 表 = e.客戶 ? "客戶資料" : "產品資料", 鍵 = e.客戶 ? "客戶代號" : "產品代號";
        暫存資料庫 來源(false);
        {
            資料庫連線 cn(來源.連線字串());
            cn.執行(QStringLiteral("CREATE TABLE %1 (%2)").arg(表, e.欄));
            if (e.有列) cn.執行(QStringLiteral("INSERT INTO %1 (%2) VALUES ('A1'), ('A2')").arg(表, 鍵));
        }
        const int 前 = 目標.筆數(表);
        const QString 檔 = 連線設定::解析(來源.連線字串()).檔案;
        const 轉檔::轉檔結果 r = e.客戶 ? 客戶(檔) : 產品(檔);
        EXPECT_EQ(r.完成, e.錯誤.isEmpty()) << e.名;
        EXPECT_EQ(r.錯誤, e.錯誤) << e.名;
        EXPECT_FALSE(r.驚嘆圖示) << e.名;
        EXPECT_EQ(目標.筆數(表) - 前, e.錯誤.isEmpty() && e.有列 ? 2 : 0) << e.名;
        目標.執行(QStringLiteral("DELETE FROM %1 WHERE %2 IN ('A1', 'A2')").arg(表, 鍵));
    }
}

// A view under a table's name is no table: its query may never end (a
// recursive one counts for ever), so it is refused as a missing table
// before anything of it runs.
TEST_F(舊資料庫轉檔測試, 檢視不是資料表) {
    const char* 無盡 =
        " AS WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) "
        "SELECT x AS %1 FROM c";
    舊.執行("DROP TABLE 客戶資料");
    舊.執行(QString("CREATE VIEW 客戶資料" + QString(無盡).arg("客戶代號")));
    舊.執行("DROP TABLE 產品資料");
    舊.執行(QString("CREATE VIEW 產品資料" + QString(無盡).arg("產品代號")));
    const 轉檔::轉檔結果 c = 客戶(設定之(舊).檔案);
    EXPECT_FALSE(c.完成);
    EXPECT_EQ(c.錯誤, "客戶檔路徑錯誤!");
    EXPECT_EQ(產品(設定之(舊).檔案).錯誤, "產品檔路徑錯誤!");
    const 舊檔::讀取結果 r = 舊檔::逐列讀取舊資料表(
        設定之(舊).檔案, 設定之(舊).密碼, "客戶資料", [](const 舊檔::讀取結果&) { return true; },
        [](舊檔::讀取列&) { return true; });
    EXPECT_EQ(r.種類, 舊檔::失敗::無此資料表);
}

// A view the catalogue calls a table (written under writable_schema) is
// still no table: its statement tells, and nothing of it is run.
TEST_F(舊資料庫轉檔測試, 目錄謊稱資料表的檢視) {
    舊.執行("DROP TABLE 客戶資料");
    舊.執行("CREATE VIEW 客戶資料 AS WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) "
            "SELECT x AS 客戶代號 FROM c");
    {
        資料庫連線 cn(舊.連線字串());
        for (const char* sql : {"PRAGMA writable_schema = ON",
                                "UPDATE sqlite_master SET type = 'table' WHERE name = '客戶資料'",
                                "PRAGMA writable_schema = OFF"})
            ASSERT_EQ(sqlite3_exec(cn.原生(), sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }
    資料庫::清空連線池();
    const 舊檔::讀取結果 r = 舊檔::逐列讀取舊資料表(
        設定之(舊).檔案, 設定之(舊).密碼, "客戶資料", [](const 舊檔::讀取結果&) { return true; },
        [](舊檔::讀取列&) { return true; }, {.限時毫秒 = 3000});
    EXPECT_EQ(r.種類, 舊檔::失敗::無此資料表) << r.說明.toStdString();
    EXPECT_EQ(客戶(設定之(舊).檔案).錯誤, "客戶檔路徑錯誤!");
}

// A value beyond 4 MiB is never read into the program: its row is refused
// by name and the others convert.
TEST_F(舊資料庫轉檔測試, 超過上限的值拒絕該列) {
    舊.執行("INSERT INTO 客戶資料 (客戶代號, 客戶全銜, 經驗傳承) VALUES ('M1', '甲', 'a'), "
            "('M2', '乙', ?), ('M3', '丙', ?)",
            {QString((4 << 20) + 1, u'x'), QString(4 << 20, u'y')});
    const 轉檔::轉檔結果 r = 客戶(設定之(舊).檔案);
    ASSERT_TRUE(r.完成) << r.錯誤.toStdString();
    EXPECT_EQ(r.已匯入, 2);
    EXPECT_EQ(r.清單, QStringList({"乙「資料超過 4 MiB」"}));
    EXPECT_EQ(值("客戶資料", "客戶代號", "M3", "經驗傳承").size(), 4 << 20);
    EXPECT_EQ(值("客戶資料", "客戶代號", "M2", "客戶全銜"), "<null>");
}

// The older file is only read: one kept in WAL mode comes out byte for byte
// as it was (a read-write open would have set its journal mode and so
// rewritten its header).
TEST_F(舊資料庫轉檔測試, 舊檔不被改寫) {
    舊.執行("INSERT INTO 客戶資料 (客戶代號, 客戶全銜) VALUES ('W1', '甲')");
    const QString 檔 = 設定之(舊).檔案;
    {
        資料庫連線 cn(舊.連線字串());
        ASSERT_EQ(sqlite3_exec(cn.原生(), "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr),
                  SQLITE_OK);
    }
    資料庫::清空連線池();
    auto 內容 = [&] {
        QFile f(檔);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    };
    const QByteArray 之前 = 內容();
    const 轉檔::轉檔結果 r = 客戶(檔);
    ASSERT_TRUE(r.完成) << r.錯誤.toStdString();
    EXPECT_EQ(r.已匯入, 1);
    資料庫::清空連線池();
    EXPECT_EQ(內容(), 之前);
    EXPECT_FALSE(QFile::exists(檔 + "-wal"));
}

// A reading stops when the window says so (繼續 false), inside a query as
// well as between rows, and a conversion stopped so writes nothing.
TEST_F(舊資料庫轉檔測試, 讀取可取消) {
    {
        資料庫連線 cn(舊.連線字串());
        交易 t(cn);
        for (int i = 0; i < 3000; ++i)
            cn.執行("INSERT INTO 客戶資料 (客戶代號, 客戶全銜) VALUES (?, ?)",
                    {QString("K%1").arg(i, 5, 10, QChar('0')), QString("名%1").arg(i)});
        t.認可();
    }
    int 問 = 0, 列數 = 0;
    舊檔::讀取限制 限制;
    限制.繼續 = [&] { return ++問 < 2; };
    const 舊檔::讀取結果 r = 舊檔::逐列讀取舊資料表(
        設定之(舊).檔案, 設定之(舊).密碼, "客戶資料", [](const 舊檔::讀取結果&) { return true; },
        [&](舊檔::讀取列&) {
            ++列數;
            QThread::msleep(1);  // the window's work between rows
            return true;
        },
        限制);
    EXPECT_EQ(r.種類, 舊檔::失敗::已取消);
    EXPECT_EQ(r.說明, 舊檔::讀取已取消);
    EXPECT_EQ(問, 2);
    EXPECT_GT(列數, 0);
    EXPECT_LT(列數, 3000);

    // The customer conversion, stopped while it reads: the customers
    // committed before stay, the run ends with the reason.
    const 連線設定 c = 設定之(目標);
    const 轉檔::轉檔結果 停 =
        客戶轉檔::匯入客戶MDB資料({設定之(舊).檔案, c.檔案, c.密碼, {}, [] { return false; }});
    EXPECT_FALSE(停.完成);
    EXPECT_TRUE(停.錯誤.startsWith(舊檔::讀取已取消)) << 停.錯誤.toStdString();
    EXPECT_EQ(目標.筆數("客戶資料"), 停.已匯入);
    EXPECT_LT(停.已匯入, 3000);
}

// A query that gives no row within the time is given up: the bound itself,
// on a query that never ends.
TEST(執行限制測試, 逾時與取消) {
    暫存資料庫 庫(false);
    const QString 無盡 =
        "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) "
        "SELECT count(*) FROM c";
    資料庫連線 cn(庫.連線字串());
    {
        執行限制 限(cn, 200);
        EXPECT_THROW(cn.單值(無盡), 資料庫錯誤);
        EXPECT_TRUE(限.已逾時());
        EXPECT_FALSE(限.已取消());
    }
    {
        int 問 = 0;
        執行限制 限(cn, -1, [&] { return ++問 < 3; });
        EXPECT_THROW(cn.單值(無盡), 資料庫錯誤);
        EXPECT_TRUE(限.已取消());
        EXPECT_EQ(問, 3);
    }
    // Gone with the object: the connection runs as before.
    EXPECT_EQ(cn.單值("SELECT 41 + 1").toInt(), 42);
}

}  // namespace
