// The start-up corrections on a small fixture with mismatched totals.

#include <gtest/gtest.h>

#include "core/工作階段.h"
#include "data/資料模型.h"
#include "menu/啟動資料校正.h"
#include "platform/forms/訊息.h"
#include "support/暫存資料庫.h"
#include "support/查詢計畫.h"
#include "測試輔助.h"

using namespace 主選單;

namespace {

class 啟動校正 : public ::testing::Test {
  protected:
    暫存資料庫 db;
    資料庫連線 cn{db.連線字串()};

    void 銷貨(const QString& 單號, const QVariant& 已收, const QString& 單別 = "銷貨") {
        cn.執行("INSERT INTO 銷貨資料 (銷貨單號, 單別, 已收金額) VALUES (?, ?, ?)",
                {單號, 單別, 已收});
    }
    // A receipt line under its receipt, of the customer of the slips here
    // (none).
    void 收款(const QString& 銷帳單號, int 序, const QString& 銷貨單號, const QVariant& 沖帳,
              const QVariant& 折讓) {
        cn.執行("INSERT OR IGNORE INTO 收款銷帳資料 (銷帳單號) VALUES (?)", {銷帳單號});
        cn.執行(
            "INSERT INTO 收款銷帳明細 (銷帳單號, 序, 銷貨單號, 本次沖帳, 折讓金額) "
            "VALUES (?, ?, ?, ?, ?)",
            {銷帳單號, 序, 銷貨單號, 沖帳, 折讓});
    }
    void 進貨(const QString& 單號, const QVariant& 已付, const QString& 確認 = "1130105") {
        cn.執行("INSERT INTO 進貨資料 (進貨單號, 已付金額, 帳款確認) VALUES (?, ?, ?)",
                {單號, 已付, 確認});
    }
    void 付款(const QString& 付款單號, int 序, const QString& 進貨單號, const QVariant& 沖帳,
              const QVariant& 折讓) {
        cn.執行("INSERT OR IGNORE INTO 付款銷帳資料 (付款單號) VALUES (?)", {付款單號});
        cn.執行(
            "INSERT INTO 付款銷帳明細 (付款單號, 序, 進貨單號, 本次沖帳, 折讓金額) "
            "VALUES (?, ?, ?, ?, ?)",
            {付款單號, 序, 進貨單號, 沖帳, 折讓});
    }
    void 產品(const QString& 代號, const QVariant& 庫存) {
        cn.執行("INSERT INTO 產品資料 (產品代號, 庫存數量) VALUES (?, ?)", {代號, 庫存});
    }
    void 公司(const QString& 名稱) {
        cn.執行("INSERT INTO 公司基本資料 (公司名稱) VALUES (?)", {名稱});
    }
    QString 已收(const QString& 單號) {
        return cn.單值("SELECT 已收金額 FROM 銷貨資料 WHERE 銷貨單號 = ?", {單號}).toString();
    }
    QString 已付(const QString& 單號) {
        return cn.單值("SELECT 已付金額 FROM 進貨資料 WHERE 進貨單號 = ?", {單號}).toString();
    }
    int 筆數(const QString& sql) { return cn.單值(sql).toInt(); }
    QString 庫存(const QString& 代號) {
        return cn.單值("SELECT 庫存數量 FROM 產品資料 WHERE 產品代號 = ?", {代號}).toString();
    }

    // Movements of product P1: sale 3, return 1, confirmed purchase 5,
    // unconfirmed purchase 100, stock-in 2, stock-out 1.5 -> 3.5.
    void 產品異動() {
        產品("P1", "10");
        產品("P2", "7");  // no movement at all
        產品("P3", "-1");
        cn.執行(
            "INSERT INTO 銷貨明細 (銷貨單號, 序, 產品代號, 數量, BOM扣庫存) VALUES "
            "('A1', 1, 'P1', '3', '1'), ('A2', 1, 'P1', '1', '1'), ('A1', 2, 'P3', '1', '1')");
        cn.執行(
            "INSERT INTO 銷貨資料 (銷貨單號, 單別, 已收金額) VALUES ('A1', '銷貨', '0'), "
            "('A2', '退貨', '0')");
        cn.執行(
            "INSERT INTO 進貨資料 (進貨單號, 帳款確認, 已付金額) VALUES ('B1', '1130101', '0'), "
            "('B2', '', '0')");
        cn.執行(
            "INSERT INTO 進貨明細 (進貨單號, 序, 產品代號, 數量) VALUES ('B1', 1, 'P1', '5'), "
            "('B2', 1, 'P1', '100')");
        cn.執行("INSERT INTO 入庫明細 (單號, 序, 產品代號, 數量) VALUES ('C1', 1, 'P1', '2')");
        cn.執行("INSERT INTO 出庫明細 (單號, 序, 產品代號, 數量) VALUES ('D1', 1, 'P1 ', '1.5')");
    }
};

}  // namespace

TEST_F(啟動校正, 已收與已付金額依銷帳明細更正) {
    銷貨("S1", "100");
    收款("R1", 1, "S1", "60", "20");  // 80 written off
    銷貨("S2", "30");
    收款("R1", 2, "S2", "30", "");  // matches: untouched
    銷貨("S3", "50");               // no write-off line: not touched
    銷貨("S4", "0");
    收款("R2", 1, "S4 ", "12.5", "7.5");  // a number with blanks still finds its slip
    收款("R2", 2, "S9", "10", "0");       // its slip no longer exists
    進貨("B1", "0");
    付款("Y1", 1, "B1", "0.1", "0.2");
    進貨("B2", "5");
    付款("Y2", 1, "B2", "", "");  // an empty total sets the amount to 0

    QString 名稱 = "舊名";
    校正結果 r = 執行啟動校正(db.連線字串(), 名稱);
    EXPECT_EQ(r.銷貨筆數, 2);
    EXPECT_EQ(r.進貨筆數, 2);
    EXPECT_EQ(已收("S1"), "80");
    EXPECT_EQ(已收("S2"), "30");
    EXPECT_EQ(已收("S3"), "50");
    EXPECT_EQ(已收("S4"), "20");
    EXPECT_EQ(已付("B1"), "0.3");
    EXPECT_EQ(已付("B2"), "0");
    EXPECT_EQ(名稱, "舊名");  // no company row: the name stays
    EXPECT_FALSE(r.校正庫存);

    // A second run finds nothing left to correct.
    r = 執行啟動校正(db.連線字串(), 名稱);
    EXPECT_EQ(r.銷貨筆數, 0);
    EXPECT_EQ(r.進貨筆數, 0);
}

TEST_F(啟動校正, 載入公司名稱) {
    公司("  Ostrel 貿易  ");
    QString 名稱;
    執行啟動校正(db.連線字串(), 名稱);
    EXPECT_EQ(名稱, "Ostrel 貿易");
}

TEST_F(啟動校正, 三家公司的庫存依異動更正) {
    公司("Veqamar 企業社");
    產品異動();
    QString 名稱;
    校正結果 r = 執行啟動校正(db.連線字串(), 名稱);
    EXPECT_TRUE(r.校正庫存);
    EXPECT_EQ(r.產品筆數, 2);
    EXPECT_EQ(庫存("P1"), "3.5");
    EXPECT_EQ(庫存("P2"), "0");
    EXPECT_EQ(庫存("P3"), "-1");  // already right: -1 from its sale
}

TEST_F(啟動校正, 庫存更正的條件) {
    產品異動();
    struct 例 {
        const char* 公司名稱;
        const char* 系統資料欄;  // a maintenance mark, or nullptr
        bool 有元件;
        bool 更正;
    } 例表[] = {
        {"Kelmora", nullptr, false, true},
        {"其他公司", nullptr, false, false},
        {"Veqa", nullptr, false, false},          // shorter than the prefix
        {"veqamar 公司", nullptr, false, false},  // exact, character for character
        {"Ostrel", "刪除時間", false, false},
        {"Ostrel", "產品歸零時間", false, false},
        {"Ostrel", "產品歸零含異動時間", false, false},
        {"Ostrel", nullptr, true, false},
    };
    for (const 例& c : 例表) {
        交易 t(cn);
        cn.執行("DELETE FROM 公司基本資料");
        cn.執行("DELETE FROM 系統資料");
        cn.執行("DELETE FROM 產品明細");
        cn.執行("UPDATE 產品資料 SET 庫存數量 = '10' WHERE 產品代號 = 'P1'");
        公司(QString::fromUtf8(c.公司名稱));
        if (c.系統資料欄)
            cn.執行(QStringLiteral("INSERT INTO 系統資料 (%1) VALUES ('[PC] 2024/01/01')")
                        .arg(QString::fromUtf8(c.系統資料欄)));
        else
            cn.執行("INSERT INTO 系統資料 (刪除時間, 產品歸零時間) VALUES ('  ', NULL)");
        if (c.有元件)
            cn.執行(
                "INSERT INTO 產品明細 (產品代號, 序, 子產品代號, 使用量) VALUES ('X', 1, 'P2', 1)");
        t.認可();
        QString 名稱;
        校正結果 r = 執行啟動校正(db.連線字串(), 名稱);
        EXPECT_EQ(r.校正庫存, c.更正) << c.公司名稱;
        EXPECT_EQ(庫存("P1"), c.更正 ? "3.5" : "10") << c.公司名稱;
    }
}

// A line that moved its components counts what its save kept of them,
// whatever the product's list says now (here it is gone): the component
// bought 10 and sold 9 through the kit stays at 1. A line saved before the
// movements were kept cannot be counted: the stock is left as it is.
TEST_F(啟動校正, 元件扣庫存的明細依記下的異動計算) {
    公司("Kelmora");
    產品("K", "0");
    產品("C", "1");
    cn.執行("INSERT INTO 進貨資料 (進貨單號, 帳款確認, 已付金額) VALUES ('B1', '1130101', '0')");
    cn.執行("INSERT INTO 進貨明細 (進貨單號, 序, 產品代號, 數量) VALUES ('B1', 1, 'C', '10')");
    cn.執行("INSERT INTO 銷貨資料 (銷貨單號, 單別, 已收金額) VALUES ('A1', '銷貨', '0')");
    cn.執行("INSERT INTO 銷貨明細 (銷貨單號, 序, 產品代號, 數量, BOM扣庫存) VALUES "
            "('A1', 1, 'K', '3', '2')");
    cn.執行("INSERT INTO 銷貨明細元件 (銷貨單號, 序, 元件序, 產品代號, 子產品代號, 異動數量) "
            "VALUES ('A1', 1, 1, 'K', 'C', '-9')");
    QString 名稱;
    校正結果 r = 執行啟動校正(db.連線字串(), 名稱);
    EXPECT_TRUE(r.校正庫存);
    EXPECT_EQ(r.產品筆數, 0);
    EXPECT_EQ(庫存("C"), "1");
    EXPECT_EQ(庫存("K"), "0");
    // Wrong stock is still put right by those movements.
    cn.執行("UPDATE 產品資料 SET 庫存數量 = '4' WHERE 產品代號 = 'C'");
    r = 執行啟動校正(db.連線字串(), 名稱);
    EXPECT_EQ(r.產品筆數, 1);
    EXPECT_EQ(庫存("C"), "1");
    // A "2" line with nothing kept: no correction at all.
    cn.執行("UPDATE 產品資料 SET 庫存數量 = '4' WHERE 產品代號 = 'C'");
    cn.執行("INSERT INTO 銷貨明細 (銷貨單號, 序, 產品代號, 數量, BOM扣庫存) VALUES "
            "('A1', 2, 'K', '1', '2')");
    r = 執行啟動校正(db.連線字串(), 名稱);
    EXPECT_FALSE(r.校正庫存);
    EXPECT_EQ(庫存("C"), "4");
}

// The postings keep two decimals (9.875 stored 9.88): the correction
// compares, and writes, at the same rounding, so such stock is left alone;
// a real difference is written at two decimals.
TEST_F(啟動校正, 庫存與異動同樣四捨五入到兩位) {
    公司("Ostrel");
    const struct {
        const char *入庫, *庫存, *結果;
    } 例[] = {
        {"9.875", "9.88", "9.88"},    // no mismatch
        {"2.675", "2.68", "2.68"},    // SQLite's round gives 2.67 here
        {"-0.125", "-0.13", "-0.13"}, // halves away from zero
        {"9.875", "9.87", "9.88"},    // a mismatch: written as the postings would
        {"1.004", "1", "1"},
    };
    for (const auto& e : 例) {
        cn.執行("DELETE FROM 產品資料");
        cn.執行("DELETE FROM 入庫明細");
        產品("P", QString::fromUtf8(e.庫存));
        cn.執行("INSERT INTO 入庫明細 (單號, 序, 產品代號, 數量) VALUES ('C1', 1, 'P', ?)",
                {QString::fromUtf8(e.入庫)});
        QString 名稱;
        const 校正結果 r = 執行啟動校正(db.連線字串(), 名稱);
        EXPECT_EQ(庫存("P"), QString::fromUtf8(e.結果)) << e.入庫 << " " << e.庫存;
        EXPECT_EQ(r.產品筆數, QString::fromUtf8(e.庫存) == QString::fromUtf8(e.結果) ? 0 : 1)
            << e.入庫 << " " << e.庫存;
    }
}

// An error keeps none of the corrections and shows its message. The company
// name is read after the received and paid amounts and before the stock: a
// failure in the payments leaves it as it was, one in the stock step loaded.
TEST_F(啟動校正, 錯誤時更正不保存並顯示訊息) {
    struct 例 {
        const char* 缺少的查詢;
        const char* 公司名稱;
    } 例表[] = {
        {"進貨付款金額不符合", "原名"},
        {"產品庫存數量不符合", "Ostrel 貿易"},
    };
    for (const 例& c : 例表) {
        暫存資料庫 壞庫;
        資料庫連線 壞(壞庫.連線字串());
        壞.執行("INSERT INTO 公司基本資料 (公司名稱) VALUES ('Ostrel 貿易')");
        壞.執行("INSERT INTO 銷貨資料 (銷貨單號, 已收金額) VALUES ('S1', '100')");
        壞.執行(
            "INSERT INTO 收款銷帳明細 (銷帳單號, 序, 銷貨單號, 本次沖帳, 折讓金額) "
            "VALUES ('R1', 1, 'S1', '80', '0')");
        壞.執行(QStringLiteral("DROP VIEW ") + QString::fromUtf8(c.缺少的查詢));
        訊息記錄器 記錄;
        g().g連線字串 = 壞庫.連線字串();
        g().g公司名稱 = "原名";
        EXPECT_FALSE(檢核銷貨資料()) << c.缺少的查詢;
        ASSERT_EQ(記錄.紀錄().size(), 1) << c.缺少的查詢;
        EXPECT_EQ(記錄.最後標題(), "檢核銷貨資料錯誤");
        EXPECT_EQ(記錄.紀錄().first().圖示, 訊息圖示::錯誤);
        EXPECT_EQ(g().g公司名稱, QString::fromUtf8(c.公司名稱)) << c.缺少的查詢;
        EXPECT_EQ(壞.單值("SELECT 已收金額 FROM 銷貨資料").toString(), "100") << c.缺少的查詢;
        g().重設();
    }
}

TEST_F(啟動校正, 成功時載入工作階段的公司名稱) {
    公司("Kelmora 五金");
    銷貨("S1", "1");
    收款("R1", 1, "S1", "2", "0");
    訊息記錄器 記錄;
    g().g連線字串 = db.連線字串();
    EXPECT_TRUE(檢核銷貨資料());
    EXPECT_TRUE(記錄.紀錄().isEmpty());
    EXPECT_EQ(g().g公司名稱, "Kelmora 五金");
    EXPECT_EQ(已收("S1"), "2");
    g().重設();
}

// A current file given a padded twin by hand (an older program's station,
// a copy put back): the start gives it a code of its own with its slips,
// tells the firm once, and the next start says nothing.
TEST_F(啟動校正, 雙胞代號改號並告知一次) {
    公司("Kelmora 五金");
    cn.執行(
        "INSERT INTO 客戶資料 (客戶代號, 客戶簡稱) VALUES ('C09', '新C09'), ('C09 ', '舊檔客戶')");
    cn.執行(
        "INSERT INTO 銷貨資料 (銷貨單號, 客戶代號, 總計) VALUES ('S1', 'C09 ', '2100'), "
        "('S2', 'C09', '500')");
    cn.執行("INSERT INTO 客戶明細 (客戶代號, 序, 聯絡人) VALUES ('C09 ', 1, '老王')");
    訊息記錄器 記錄;
    g().g連線字串 = db.連線字串();
    EXPECT_TRUE(檢核銷貨資料());
    ASSERT_EQ(記錄.紀錄().size(), 1);
    EXPECT_EQ(記錄.最後標題(), 改號告知標題);
    EXPECT_EQ(記錄.紀錄().first().圖示, 訊息圖示::資訊);
    EXPECT_TRUE(記錄.紀錄().first().內容.contains(
        QStringLiteral("客戶代號「C09 」與「C09」只差空白, 已改為「C09A」")));
    EXPECT_EQ(cn.單值("SELECT 客戶代號 FROM 銷貨資料 WHERE 銷貨單號 = 'S1'").toString(), "C09A");
    EXPECT_EQ(cn.單值("SELECT 客戶代號 FROM 銷貨資料 WHERE 銷貨單號 = 'S2'").toString(), "C09");
    EXPECT_EQ(cn.單值("SELECT 客戶簡稱 FROM 客戶資料 WHERE 客戶代號 = 'C09A'").toString(),
              "舊檔客戶");
    EXPECT_EQ(筆數("SELECT count(*) FROM 客戶明細 WHERE 客戶代號 = 'C09A'"), 1);
    EXPECT_TRUE(檢核銷貨資料());
    EXPECT_EQ(記錄.紀錄().size(), 1);                         // told once
    EXPECT_EQ(筆數("SELECT count(*) FROM 代號改號記錄"), 1);  // and kept
    g().重設();
}

// With nothing queued no write lock is taken: another workstation in the
// middle of a save does not hold up the start, and is not held up by it.
// With a slip queued the write waits for that save, then corrects.
TEST_F(啟動校正, 無須檢查時不取寫入鎖) {
    公司("Kelmora 五金");
    產品("P1", "0");
    銷貨("S1", "80");
    收款("R1", 1, "S1", "80", "0");
    QString 名稱;
    校正結果 r = 執行啟動校正(db.連線字串(), 名稱);  // checks S1 and clears the queue
    EXPECT_EQ(r.銷貨筆數, 0);
    EXPECT_EQ(筆數("SELECT count(*) FROM 收付款待校正"), 0);
    資料庫::設定忙碌逾時(50);
    資料庫連線 他站(db.連線字串());
    他站.開始交易();
    他站.執行("UPDATE 產品資料 SET 備註 = 'x'");
    EXPECT_NO_THROW(r = 執行啟動校正(db.連線字串(), 名稱));
    EXPECT_EQ(r.銷貨筆數, 0);
    EXPECT_EQ(名稱, "Kelmora 五金");
    // A mismatch queues its slip: the write has to wait for the other save.
    他站.執行("UPDATE 銷貨資料 SET 已收金額 = '1'");
    他站.認可();
    他站.開始交易();
    他站.執行("UPDATE 產品資料 SET 備註 = 'y'");
    EXPECT_THROW(執行啟動校正(db.連線字串(), 名稱), 資料庫錯誤);
    他站.認可();
    資料庫::設定忙碌逾時(10000);
    r = 執行啟動校正(db.連線字串(), 名稱);
    EXPECT_EQ(r.銷貨筆數, 1);
    EXPECT_EQ(已收("S1"), "80");
}

// After a start has checked everything, each kind of change that can leave a
// slip's amount out of line with its write-off lines queues the slip, and the
// next start corrects it; the slips left alone are not even read.
TEST_F(啟動校正, 每種變動都排入待校正) {
    銷貨("S1", "100");
    收款("R1", 1, "S1", "60", "40");
    銷貨("S2", "30");
    收款("R1", 2, "S2", "30", "0");
    進貨("B1", "50");
    付款("Y1", 1, "B1", "50", "0");
    cn.執行("INSERT INTO 收款銷帳資料 (銷帳單號) VALUES ('R2')");  // its line comes below
    QString 名稱;
    執行啟動校正(db.連線字串(), 名稱);
    struct 例 {
        const char* 變動;
        const char* 單號;
        const char* 更正後;  // the amount the next start leaves
    } 例表[] = {
        {"UPDATE 銷貨資料 SET 已收金額 = '7' WHERE 銷貨單號 = 'S1'", "S1", "100"},
        {"UPDATE 收款銷帳明細 SET 折讓金額 = '0' WHERE 銷貨單號 = 'S1'", "S1", "60"},
        {"DELETE FROM 收款銷帳明細 WHERE 銷貨單號 = 'S2'", "S2", "30"},  // no line: not listed
        {"INSERT INTO 收款銷帳明細 (銷帳單號, 序, 銷貨單號, 本次沖帳, 折讓金額) "
         "VALUES ('R2', 1, ' S2', '5', '0')",
         "S2", "5"},
        {"UPDATE 收款銷帳明細 SET 銷貨單號 = 'S1' WHERE 銷帳單號 = 'R2'", "S2", "5"},
        {"DELETE FROM 銷貨資料 WHERE 銷貨單號 = 'S2'", "S1", "65"},  // R2 moved to S1 above
        {"INSERT INTO 銷貨資料 (銷貨單號, 已收金額) VALUES ('S2', '9')", "S2", "9"},  // no line
    };
    for (const 例& c : 例表) {
        cn.執行(QString::fromUtf8(c.變動));
        執行啟動校正(db.連線字串(), 名稱);
        EXPECT_EQ(已收(QString::fromUtf8(c.單號)), QString::fromUtf8(c.更正後)) << c.變動;
        EXPECT_EQ(筆數("SELECT count(*) FROM 收付款待校正"), 0) << c.變動;
    }
    cn.執行("UPDATE 進貨資料 SET 已付金額 = '1'");
    cn.執行("UPDATE 付款銷帳明細 SET 本次沖帳 = '40'");
    const 校正結果 r = 執行啟動校正(db.連線字串(), 名稱);
    EXPECT_EQ(r.進貨筆數, 1);
    EXPECT_EQ(已付("B1"), "40");
}

// The queued slips are looked up by key: each by the slip's own index and its
// total by the index on the lines' trimmed number.
TEST_F(啟動校正, 不符合查詢依索引) {
    struct 例 {
        const char *查詢, *鍵, *明細表, *單據表;
    } 例表[] = {{"銷貨收款金額不符合", "銷貨單號", "收款銷帳明細", "銷貨資料"},
                {"進貨付款金額不符合", "進貨單號", "付款銷帳明細", "進貨資料"}};
    for (const 例& c : 例表) {
        const QStringList 計畫 =
            查詢計畫(cn, 待校正語句(QString::fromUtf8(c.查詢), QString::fromUtf8(c.鍵)),
                     {QString("銷貨"), 10});
        const QString 全 = 計畫.join('\n');
        EXPECT_TRUE(依索引搜尋(計畫, QString::fromUtf8(c.單據表))) << 全.toStdString();
        EXPECT_TRUE(依索引搜尋(計畫, QString::fromUtf8(c.明細表))) << 全.toStdString();
        EXPECT_FALSE(全.contains("TEMP B-TREE")) << 全.toStdString();
    }
}

// The check for kit lines saved before their movements were kept reads the
// lines once and finds each line's movements by their key, never a walk of
// the movements per line.
TEST_F(啟動校正, 未記元件行依鍵查找) {
    const QStringList 計畫 = 查詢計畫(cn, 未記元件行語句());
    const QString 全 = 計畫.join('\n');
    EXPECT_TRUE(依索引搜尋(計畫, "銷貨明細元件")) << 全.toStdString();
    EXPECT_TRUE(全.contains("銷貨明細元件 AS k USING") && 全.contains("(銷貨單號=? AND 序=?)"))
        << 全.toStdString();
}

// A long queue is worked through a part at a time: each part written in a
// short transaction of its own (between two parts another workstation can
// write at once and sees the part's corrections), its progress told, and the
// same corrections in the end as one part gives.
TEST_F(啟動校正, 長佇列分段校正_段與段之間不持有寫入鎖) {
    公司("Kelmora 五金");
    for (int i = 1; i <= 25; ++i) {
        const QString 號 = QString("S%1").arg(i, 2, 10, QChar('0'));
        銷貨(號, i % 5 ? "0" : QString::number(i));  // every fifth one in line
        收款("R" + 號, 1, 號, QString::number(i), "0");
    }
    for (int i = 1; i <= 6; ++i) {
        const QString 號 = QString("B%1").arg(i);
        進貨(號, "0");
        付款("Y" + 號, 1, 號, "1.5", "0");
    }
    const int 佇列 = 筆數("SELECT count(*) FROM 收付款待校正");
    ASSERT_EQ(佇列, 62);
    QVector<std::pair<qint64, qint64>> 進度;
    QStringList 他站所見;
    資料庫::設定忙碌逾時(50);
    校正選項 選項{.進度 =
                      [&](qint64 已完成, qint64 總數) {
                          進度.append({已完成, 總數});
                          資料庫連線 他站(db.連線字串());
                          他站.執行("BEGIN IMMEDIATE");
                          他站.執行("UPDATE 公司基本資料 SET 公司名稱 = 公司名稱");
                          他站.認可();
                          他站所見 << 他站.單值("SELECT 已收金額 FROM 銷貨資料 WHERE 銷貨單號 = 'S01'")
                                          .toString();
                      },
                  .批量 = 8};
    QString 名稱;
    const 校正結果 r = 執行啟動校正(db.連線字串(), 名稱, 選項);
    資料庫::設定忙碌逾時(10000);
    EXPECT_EQ(r.銷貨筆數, 20);
    EXPECT_EQ(r.進貨筆數, 6);
    EXPECT_EQ(名稱, "Kelmora 五金");
    for (int i = 1; i <= 25; ++i)
        EXPECT_EQ(已收(QString("S%1").arg(i, 2, 10, QChar('0'))), QString::number(i)) << i;
    EXPECT_EQ(已付("B6"), "1.5");
    EXPECT_EQ(筆數("SELECT count(*) FROM 收付款待校正"), 0);
    // Seven full parts of 8 before the last, told before each and once after.
    ASSERT_EQ(進度.size(), 8);
    for (int i = 0; i < 進度.size(); ++i) EXPECT_EQ(進度[i], (std::pair<qint64, qint64>{8 * i, 62}));
    // S01 is in the first part: corrected and seen from the second part on.
    EXPECT_EQ(他站所見.first(), "0");
    EXPECT_EQ(他站所見.last(), "1");
    // A queue of one part tells nothing.
    進度.clear();
    銷貨("T1", "5");
    執行啟動校正(db.連線字串(), 名稱, 選項);
    EXPECT_TRUE(進度.isEmpty());
}

// A part that cannot be written leaves the parts before it written and out
// of the queue, and itself and the rest queued: the next start goes on.
TEST_F(啟動校正, 長佇列中途失敗時前段已寫而其餘留待下次) {
    for (int i = 1; i <= 12; ++i) {
        const QString 號 = QString("S%1").arg(i, 2, 10, QChar('0'));
        銷貨(號, "0");
        收款("R" + 號, 1, 號, "7", "0");
    }
    資料庫::設定忙碌逾時(50);
    資料庫連線 他站(db.連線字串());
    int 次 = 0;
    校正選項 選項{.進度 =
                      [&](qint64, qint64) {
                          // Before the third part, a save of another workstation holds the file.
                          if (++次 == 3) {
                              他站.開始交易();
                              他站.執行("UPDATE 產品資料 SET 備註 = 'x'");
                          }
                      },
                  .批量 = 6};
    QString 名稱;
    EXPECT_THROW(執行啟動校正(db.連線字串(), 名稱, 選項), 資料庫錯誤);
    他站.認可();
    資料庫::設定忙碌逾時(10000);
    // Slips S01 to S06 (the first two parts) corrected, their rows cleared.
    EXPECT_EQ(已收("S01"), "7");
    EXPECT_EQ(已收("S06"), "7");
    EXPECT_EQ(已收("S07"), "0");
    EXPECT_EQ(筆數("SELECT count(*) FROM 收付款待校正"), 12);
    const 校正結果 r = 執行啟動校正(db.連線字串(), 名稱);
    EXPECT_EQ(r.銷貨筆數, 6);
    EXPECT_EQ(已收("S12"), "7");
    EXPECT_EQ(筆數("SELECT count(*) FROM 收付款待校正"), 0);
}

// A part of the queue is read by the queue's row numbers.
TEST_F(啟動校正, 分段讀取依佇列列號範圍) {
    const QString sql = 待校正語句("銷貨收款金額不符合", "銷貨單號", true);
    const QStringList 計畫 = 查詢計畫(cn, sql, {QString("銷貨"), 10, 20});
    const QString 全 = 計畫.join('\n');
    EXPECT_TRUE(全.contains("SEARCH TABLE 收付款待校正 USING INTEGER PRIMARY KEY (rowid>? AND rowid<?)"))
        << 全.toStdString();
    EXPECT_TRUE(依索引搜尋(計畫, "銷貨資料")) << 全.toStdString();
    EXPECT_TRUE(依索引搜尋(計畫, "收款銷帳明細")) << 全.toStdString();
}

// An older file upgraded: each slip has a write-off line of the partner 線方
// (as its receipt's or payment's header holds the code). Another partner's
// slip holds the amount an older start-up gave it, and that start emptied
// its queue; the others wait in the queue with nothing received. The first start
// after the upgrade sets the amount from the slip's own partner's lines
// alone, codes compared trimmed: another partner's line (an older history
// deletion kept it when it deleted the slip that first had the number)
// leaves the slip unpaid.
TEST(啟動校正升級, 只計單據自己客戶或廠商的沖帳) {
    const struct 例 {
        const char *名, *單方, *線方, *之前, *之後;
    } 例表[] = {
        {"他方的沖帳", "B", "A", "500", "0"},         {"自己的沖帳", "A", "A", "0", "500"},
        {"沖帳方代號補空白", "A", "A  ", "0", "500"}, {"單據方代號補空白", " A", "A", "0", "500"},
        {"補空白的他方", "B ", "A ", "500", "0"},
    };
    暫存資料庫 db(false);
    暫存資料庫::準備舊版(db, 858);
    {
        資料庫連線 cn(db.連線字串());
        int i = 0;
        for (const 例& c : 例表) {
            const QString 號 = QString("S%1").arg(++i);
            cn.執行(
                "INSERT INTO 銷貨資料 (銷貨單號, 客戶代號, 單別, 應收總計, 已收金額) VALUES "
                "(?, ?, '銷貨', '1000', ?)",
                {號, c.單方, c.之前});
            cn.執行("INSERT INTO 收款銷帳資料 (銷帳單號, 客戶代號) VALUES (?, ?)",
                    {"R" + 號, c.線方});
            cn.執行(
                "INSERT INTO 收款銷帳明細 (銷帳單號, 序, 銷貨單號, 本次沖帳, 折讓金額) "
                "VALUES (?, 1, ?, '450', '50')",
                {"R" + 號, 號});
            cn.執行(
                "INSERT INTO 進貨資料 (進貨單號, 廠商代號, 總計, 已付金額, 帳款確認) VALUES "
                "(?, ?, '1000', ?, '1130105')",
                {"P" + 號, c.單方, c.之前});
            cn.執行("INSERT INTO 付款銷帳資料 (付款單號, 廠商代號) VALUES (?, ?)",
                    {"F" + 號, c.線方});
            cn.執行(
                "INSERT INTO 付款銷帳明細 (付款單號, 序, 進貨單號, 本次沖帳, 折讓金額) "
                "VALUES (?, 1, ?, '500', '0')",
                {"F" + 號, "P" + 號});
        }
        i = 0;
        for (const 例& c : 例表) {
            const QString 號 = QString("S%1").arg(++i);
            if (QString(c.之前) != "0")
                cn.執行("DELETE FROM 收付款待校正 WHERE 單號 IN (?, ?)", {號, "P" + 號});
        }
    }
    資料庫::清空連線池(db.連線字串());
    ASSERT_EQ(資料模型::準備資料庫(db.檔案(), db.密碼()), 資料模型::準備結果::已升級);
    QString 名稱;
    執行啟動校正(db.連線字串(), 名稱);
    資料庫連線 cn(db.連線字串());
    int i = 0;
    for (const 例& c : 例表) {
        SCOPED_TRACE(c.名);
        const QString 號 = QString("S%1").arg(++i);
        EXPECT_EQ(cn.單值("SELECT 已收金額 FROM 銷貨資料 WHERE 銷貨單號 = ?", {號}).toString(),
                  c.之後);
        EXPECT_EQ(
            cn.單值("SELECT 已付金額 FROM 進貨資料 WHERE 進貨單號 = ?", {"P" + 號}).toString(),
            c.之後);
        // The open-item lists show the slip's own allowance alone.
        EXPECT_EQ(cn.單值("SELECT 折讓 FROM 未收款明細表 WHERE 銷貨單號 = ?", {號}).toDouble(),
                  QString(c.之後) == "0" ? 0 : 50);
    }
    EXPECT_EQ(cn.單值("SELECT count(*) FROM 銷貨收款金額不符合").toInt(), 0);
    EXPECT_EQ(cn.單值("SELECT count(*) FROM 進貨付款金額不符合").toInt(), 0);
}

TEST(庫存校正適用, 前綴逐字比較) {
    EXPECT_TRUE(適用庫存校正("Veqamar"));
    EXPECT_TRUE(適用庫存校正("Ostrel 股份有限公司"));
    EXPECT_TRUE(適用庫存校正("KelmoraX"));
    EXPECT_FALSE(適用庫存校正(" Kelmora"));
    EXPECT_FALSE(適用庫存校正("Kelmor"));
    EXPECT_FALSE(適用庫存校正(""));
}
