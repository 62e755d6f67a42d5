// A workstation killed inside a write transaction leaves its rollback
// journal beside the file; the next open puts every page back, so the
// half-done save is gone whole and the file checks clean. A stress run with
// a check and no kill finds nothing to report on a fresh file.

#include <gtest/gtest.h>
#include <signal.h>

#include <QFile>
#include <QProcess>

#include "slips/子行程.h"
#include "support/帳冊不變量.h"
#include "support/暫存資料庫.h"

namespace {

TEST(日誌回復, 寫入中被殺的交易在下次開啟時還原) {
    暫存資料庫 db;
    {
        資料庫連線 cn(db.連線字串());
        cn.執行("INSERT INTO 產品資料 (產品代號, 庫存數量) VALUES ('P1', '10')");
    }
    int 管[2];
    ASSERT_EQ(::pipe(管), 0);
    const auto 子 = 啟動子行程(1, [&] {
        ::close(管[0]);
        資料庫連線 cn(db.連線字串());
        // A small page cache spills the changed pages into the file before
        // the commit: the journal is then the only way back.
        cn.查詢("PRAGMA cache_size = 8");
        交易 t(cn);
        cn.執行("UPDATE 產品資料 SET 庫存數量 = '7' WHERE 產品代號 = 'P1'");
        cn.執行("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
                "INSERT INTO 產品資料 (產品代號, 產品名稱) SELECT 'X' || i, hex(randomblob(40)) "
                "FROM n");
        const char 好 = 'y';
        if (::write(管[1], &好, 1) != 1) return 2;
        for (;;) ::pause();
    });
    ::close(管[1]);
    char c = 0;
    ASSERT_EQ(::read(管[0], &c, 1), 1);
    ::close(管[0]);
    ::kill(子[0], SIGKILL);
    EXPECT_EQ(等候子行程(子[0]), -1);

    const QString 日誌 = db.檔案() + "-journal";
    ASSERT_TRUE(QFile::exists(日誌));
    EXPECT_GT(QFile(日誌).size(), 0);

    資料庫::清空連線池();
    資料庫連線 cn(db.連線字串());
    EXPECT_EQ(cn.單值("SELECT 庫存數量 FROM 產品資料 WHERE 產品代號 = 'P1'").toString(), "10");
    EXPECT_EQ(cn.單值("SELECT count(*) FROM 產品資料").toInt(), 1);
    EXPECT_EQ(cn.單值("PRAGMA integrity_check").toString(), "ok");
    EXPECT_FALSE(QFile::exists(日誌) && QFile(日誌).size() > 0);
}

// The invariant check reads what each kind of drift looks like: a table of
// damaged files, each reported with the row it concerns.
TEST(帳冊不變量, 每種偏差都被指出) {
    const struct {
        const char* 說明;
        const char* 破壞;
        const char* 指出;
    } 例表[] = {
        {"stock off its moves", "UPDATE 產品資料 SET 庫存數量 = '9' WHERE 產品代號 = 'P1'",
         "產品 P1"},
        {"a sales line lost", "DELETE FROM 銷貨明細 WHERE 序 = 2", "產品 P1"},
        {"received amount off its receipt lines", "UPDATE 銷貨資料 SET 已收金額 = '0'",
         "銷貨資料 S1: 已收金額"},
        {"settled flag wrong", "UPDATE 銷貨資料 SET 請款 = 'Y'", "請款 為 'Y'"},
        {"voucher out of balance", "UPDATE 轉帳傳票作業明細 SET 借方金額 = '1'", "借方"},
        {"voucher missing", "DELETE FROM 轉帳傳票作業 WHERE 單號 = '銷貨S1'", "傳票 0 張"},
        {"voucher orphaned", "INSERT INTO 轉帳傳票作業 (ID, 單號) VALUES ('T9', '銷貨S9')",
         "沒有它的單據"},
        {"line without header", "INSERT INTO 銷貨明細 (銷貨單號, 序) VALUES ('S9', 1)",
         "沒有表頭"},
        {"number twice with a space", "INSERT INTO 銷貨資料 (銷貨單號) VALUES ('S1 ')",
         "編號 S1 重複"},
        {"paid amount off its payment lines", "UPDATE 進貨資料 SET 已付金額 = '0'",
         "進貨資料 Q1: 已付金額"},
        {"payment voucher deleted", "DELETE FROM 轉帳傳票作業 WHERE 單號 = '付F1'",
         "付款銷帳資料 F1: 傳票 0 張"},
        {"payment voucher twice",
         "INSERT INTO 轉帳傳票作業 (ID, 單號) VALUES ('T8', '付F1');"
         "INSERT INTO 轉帳傳票作業明細 (ID, NO, 借方金額, 貸方金額) VALUES ('T8', 1, '200', '200')",
         "付款銷帳資料 F1: 傳票 2 張"},
        {"payment voucher orphaned", "INSERT INTO 轉帳傳票作業 (ID, 單號) VALUES ('T9', '付F9')",
         "傳票參考 付F9: 沒有它的單據"},
    };
    for (const auto& e : 例表) {
        暫存資料庫 db;
        資料庫連線 cn(db.連線字串());
        // A sale of 3 P1 (2 + 1) at 100 with tax 15, half received.
        cn.執行腳本(
            "INSERT INTO 產品資料 (產品代號, 庫存數量) VALUES ('P1', '7');"
            "INSERT INTO 銷貨資料 (銷貨單號, 單別, 合計, 稅額, 總計, 應收總計, 已收金額, 請款) "
            "VALUES ('S1', '銷貨', '300', '15', '315', '315', '100', 'N');"
            "INSERT INTO 銷貨明細 (銷貨單號, 序, 產品代號, 數量, BOM扣庫存) VALUES "
            "('S1', 1, 'P1', '2', '1'), ('S1', 2, 'P1', '1', '1');"
            "INSERT INTO 轉帳傳票作業 (ID, 單號) VALUES ('T1', '銷貨S1');"
            "INSERT INTO 轉帳傳票作業明細 (ID, NO, 借方金額, 貸方金額) VALUES ('T1', 1, '315', "
            "'300'), ('T1', 2, NULL, '15');"
            "INSERT INTO 收款銷帳資料 (銷帳單號, 客戶代號, 合計) VALUES ('R1', 'C1', '100');"
            "INSERT INTO 收款銷帳明細 (銷帳單號, 序, 銷貨單號, 本次沖帳, 折讓金額) VALUES "
            "('R1', 1, 'S1', '90', '10');"
            "INSERT INTO 轉帳傳票作業 (ID, 單號) VALUES ('T2', '收R1');"
            "INSERT INTO 轉帳傳票作業明細 (ID, NO, 借方金額, 貸方金額) VALUES ('T2', 1, '100', "
            "'100');"
            // A received purchase slip of 210 without lines, 200 of it paid.
            "INSERT INTO 進貨資料 (進貨單號, 廠商代號, 總計, 已付金額, 帳款確認) VALUES "
            "('Q1', 'V1', '210', '200', '1140520');"
            "INSERT INTO 轉帳傳票作業 (ID, 單號) VALUES ('T3', '進Q1');"
            "INSERT INTO 轉帳傳票作業明細 (ID, NO, 借方金額, 貸方金額) VALUES ('T3', 1, '210', "
            "'210');"
            "INSERT INTO 付款銷帳資料 (付款單號, 廠商代號, 合計) VALUES ('F1', 'V1', '200');"
            "INSERT INTO 付款銷帳明細 (付款單號, 序, 進貨單號, 本次沖帳, 折讓金額) VALUES "
            "('F1', 1, 'Q1', '200', '0');"
            "INSERT INTO 轉帳傳票作業 (ID, 單號) VALUES ('T4', '付F1');"
            "INSERT INTO 轉帳傳票作業明細 (ID, NO, 借方金額, 貸方金額) VALUES ('T4', 1, '200', "
            "'200');");
        const QHash<QString, double> 期初{{"P1", 10}};
        ASSERT_EQ(帳冊不變量::檢查(db.連線字串(), 期初), QStringList()) << e.說明;
        cn.執行腳本(QString::fromUtf8(e.破壞));
        const QStringList v = 帳冊不變量::檢查(db.連線字串(), 期初);
        ASSERT_FALSE(v.isEmpty()) << e.說明;
        EXPECT_TRUE(v.join('\n').contains(QString::fromUtf8(e.指出)))
            << e.說明 << ": " << v.join('\n').toStdString();
    }
}

// A short stress run in CI: two workstations, a few kills, the books checked
// after every few. TALLYFORGE_STRESS_KILLS makes it longer.
TEST(壓力測試, 短程殺行程後帳冊相符) {
    const QString 程式 = QStringLiteral(TF_STRESS_PROGRAM);
    const int 殺 = qEnvironmentVariableIsSet("TALLYFORGE_STRESS_KILLS")
                       ? qEnvironmentVariableIntValue("TALLYFORGE_STRESS_KILLS")
                       : 30;
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(程式, {"--procs", "2", "--kills", QString::number(殺), "--every", "10",
                   "--max-delay-ms", "400"});
    ASSERT_TRUE(p.waitForFinished(-1));
    const QString 輸出 = QString::fromUtf8(p.readAll());
    EXPECT_EQ(p.exitCode(), 0) << 輸出.toStdString();
    EXPECT_FALSE(輸出.contains("VIOLATION")) << 輸出.toStdString();
    EXPECT_TRUE(輸出.contains(QStringLiteral("%1 kills").arg(殺))) << 輸出.toStdString();
}

}  // namespace
