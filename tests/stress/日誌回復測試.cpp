// A workstation killed inside a write transaction leaves its rollback
// journal beside the file; the next open puts every page back, so the
// half-done save is gone whole and the file checks clean. A stress run with
// a check and no kill finds nothing to report on a fresh file.

#include <gtest/gtest.h>
#include <signal.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include "slips/子行程.h"
#include "support/帳冊不變量.h"
#include "support/暫存資料庫.h"
#include "寫鎖階段.h"
#include "拒絕理由.h"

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
        cn.執行(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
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

// The stress run tells where a kill landed from the locks the stopped child
// holds on the file: what each kind of transaction holds is read as its phase.
TEST(寫鎖階段, 由子行程持有的鎖讀出階段) {
    const struct {
        const char* 開始;
        寫鎖::階段 應為;
    } 例表[] = {
        {"BEGIN", 寫鎖::階段::閒置},  // a read only: the shared lock
        {"BEGIN IMMEDIATE", 寫鎖::階段::交易中},
        {"BEGIN EXCLUSIVE", 寫鎖::階段::認可中},  // the lock a commit writes the file under
    };
    暫存資料庫 db;
    for (const auto& e : 例表) {
        int 管[2];
        ASSERT_EQ(::pipe(管), 0);
        const auto 子 = 啟動子行程(1, [&] {
            ::close(管[0]);
            資料庫連線 cn(db.連線字串());
            cn.執行(QString::fromUtf8(e.開始));
            cn.單值("SELECT count(*) FROM 產品資料");
            const char 好 = 'y';
            if (::write(管[1], &好, 1) != 1) return 2;
            for (;;) ::pause();
        });
        ::close(管[1]);
        char c = 0;
        ASSERT_EQ(::read(管[0], &c, 1), 1) << e.開始;
        ::close(管[0]);
        const int fd = ::open(QFile::encodeName(db.檔案()).constData(), O_RDWR);
        ASSERT_GE(fd, 0);
        EXPECT_EQ(寫鎖::階段於(fd, 子[0]), e.應為) << e.開始;
        EXPECT_EQ(寫鎖::階段於(fd, 子[0] + 100000), 寫鎖::階段::閒置) << e.開始;
        ::kill(子[0], SIGKILL);
        等候子行程(子[0]);
        EXPECT_EQ(寫鎖::階段於(fd, 子[0]), 寫鎖::階段::閒置) << e.開始;
        ::close(fd);
        資料庫::清空連線池();
    }
}

// A refusal under contention is counted by its reason, whatever it names; a
// used-up number series and the engine's own text fail the run instead.
TEST(拒絕理由, 依理由計數或使執行失敗) {
    const struct {
        const char* 訊息;
        const char* 理由;  // "" when it fails the run
        bool 用完, 原文;
    } 例表[] = {
        {"銷貨單 115030021 已開立發票 AB00000251, 不可重複開立!", "銷貨單 # 已開立發票 #, 不可重複開立!",
         false, false},
        {"銷貨單 R1234567 已開立發票 AB00000001, 不可重複開立!", "銷貨單 # 已開立發票 #, 不可重複開立!",
         false, false},
        {"此筆資料已兌現，故無法「修改」或「刪除」!", "此筆資料已兌現，故無法「修改」或「刪除」!", false,
         false},
        {"採購單號 Q7654321 的沖帳與折讓超過未付金額!", "採購單號 # 的沖帳與折讓超過未付金額!", false, false},
        {"資料庫正由其他工作站使用中, 請稍後再試!", "資料庫正由其他工作站使用中, 請稍後再試!", false, false},
        {"銷帳單號已用完, 無法新增!", "", true, false},
        {"本月單號已用完(9999號), 請自行輸入單號!", "", true, false},
        {"本期發票號碼已用完, 請先輸入「發票月份資料」!", "", true, false},
        {"UNIQUE constraint failed: 銷貨資料.銷貨單號", "", false, true},
        {"no such column: 登記單號", "", false, true},
        {"SQL logic error", "", false, true},
    };
    for (const auto& e : 例表) {
        const QString m = QString::fromUtf8(e.訊息);
        EXPECT_EQ(拒絕理由::號碼用完(m), e.用完) << e.訊息;
        EXPECT_EQ(拒絕理由::引擎原文(m), e.原文) << e.訊息;
        if (!e.用完 && !e.原文) {
            EXPECT_EQ(拒絕理由::理由(m), QString::fromUtf8(e.理由)) << e.訊息;
        }
    }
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
        {"line without header", "INSERT INTO 銷貨明細 (銷貨單號, 序) VALUES ('S9', 1)", "沒有表頭"},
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
        {"slip total off its lines", "UPDATE 銷貨明細 SET 小計 = '150' WHERE 序 = 2",
         "銷貨資料 S1: 合計 300.00, 應為 350.00"},
        {"receivable total with the wrong sign", "UPDATE 銷貨資料 SET 應收總計 = '-315'",
         "應收總計 -315.00, 應為 315.00"},
        {"receipt cash off its total", "UPDATE 收款銷帳資料 SET 現金 = '90'",
         "收款銷帳資料 R1: 合計 100.00, 現金 + 支票金額 90.00"},
        {"receipt unapplied amount off its lines", "UPDATE 收款銷帳資料 SET 收款未銷 = '0'",
         "收款銷帳資料 R1: 收款未銷"},
        {"voucher grown on both sides",
         "UPDATE 轉帳傳票作業明細 SET 借方金額 = '415', 貸方金額 = '400' WHERE ID = 'T1' AND NO = "
         "1",
         "傳票 銷貨S1 的 借 1201 為 415.00, 單據應為 315.00"},
        {"voucher account changed",
         "UPDATE 轉帳傳票作業明細 SET 貸方代號 = '1101' WHERE ID = 'T2' AND NO = 1",
         "傳票 收R1 的 貸 1101"},
        {"voucher line naming another slip",
         "UPDATE 轉帳傳票作業明細 SET 借方單號 = '銷貨S2' WHERE ID = 'T1' AND NO = 1",
         "傳票 銷貨S1 的一行指向 銷貨S2"},
        {"purchase voucher off its slip", "UPDATE 進貨資料 SET 稅額 = '20', 總計 = '220'",
         "傳票 進Q1 的 借 1301"},
        {"received beyond the total",
         "UPDATE 銷貨資料 SET 已收金額 = '400'; UPDATE 收款銷帳明細 SET 本次沖帳 = '390'",
         "已收金額 400.00 超過 應收總計 315.00"},
        {"paid beyond the total",
         "UPDATE 進貨資料 SET 已付金額 = '300'; UPDATE 付款銷帳明細 SET 本次沖帳 = '300'",
         "已付金額 300.00 超過 總計 210.00"},
    };
    for (const auto& e : 例表) {
        暫存資料庫 db;
        資料庫連線 cn(db.連線字串());
        // A sale of 3 P1 (2 + 1) at 100 with tax 15, 100 of it received (90
        // written off, 10 allowed) in cash.
        cn.執行腳本(
            "INSERT INTO 產品資料 (產品代號, 庫存數量) VALUES ('P1', '7');"
            "INSERT INTO 銷貨資料 (銷貨單號, 單別, 稅率別, 合計, 稅額, 總計, 應收合計, 應收稅額, "
            "應收總計, 已收金額, 請款) VALUES ('S1', '銷貨', '外稅', '300', '15', '315', '300', "
            "'15', '315', '100', 'N');"
            "INSERT INTO 銷貨明細 (銷貨單號, 序, 產品代號, 數量, 小計, 應收小計, BOM扣庫存) VALUES "
            "('S1', 1, 'P1', '2', '200', '200', '1'), ('S1', 2, 'P1', '1', '100', '100', '1');"
            "INSERT INTO 轉帳傳票作業 (ID, 單號) VALUES ('T1', '銷貨S1');"
            "INSERT INTO 轉帳傳票作業明細 (ID, NO, 借方代號, 借方金額, 借方單號, 貸方代號, "
            "貸方金額, "
            "貸方單號) VALUES ('T1', 1, '1201', '315', '銷貨S1', '4101', '300', '銷貨S1'), "
            "('T1', 2, NULL, NULL, NULL, '2301', '15', '銷貨S1');"
            "INSERT INTO 收款銷帳資料 (銷帳單號, 客戶代號, 現金, 支票金額, 合計, 收款未銷) VALUES "
            "('R1', 'C1', '100', '0', '100', '10');"
            "INSERT INTO 收款銷帳明細 (銷帳單號, 序, 銷貨單號, 本次沖帳, 折讓金額) VALUES "
            "('R1', 1, 'S1', '90', '10');"
            "INSERT INTO 轉帳傳票作業 (ID, 單號) VALUES ('T2', '收R1');"
            "INSERT INTO 轉帳傳票作業明細 (ID, NO, 借方代號, 借方金額, 借方單號, 貸方代號, "
            "貸方金額, "
            "貸方單號) VALUES ('T2', 1, '1101', '100', '收R1', '1201', '110', '收R1'), "
            "('T2', 2, '4102', '10', '收R1', NULL, '0', NULL);"
            // The receipt's cheque cashed: its voucher is no receipt's.
            "INSERT INTO 轉帳傳票作業 (ID, 單號) VALUES ('T5', '收票兌R1');"
            "INSERT INTO 轉帳傳票作業明細 (ID, NO, 借方代號, 借方金額, 貸方代號, 貸方金額) VALUES "
            "('T5', 1, '1102', '50', '1202', '50');"
            // A received purchase slip of 210 without lines, 200 of it paid.
            "INSERT INTO 進貨資料 (進貨單號, 廠商代號, 合計, 稅額, 總計, 已付金額, 帳款確認) "
            "VALUES "
            "('Q1', 'V1', '200', '10', '210', '200', '1140520');"
            "INSERT INTO 轉帳傳票作業 (ID, 單號) VALUES ('T3', '進Q1');"
            "INSERT INTO 轉帳傳票作業明細 (ID, NO, 借方代號, 借方金額, 借方單號, 貸方代號, "
            "貸方金額, "
            "貸方單號) VALUES ('T3', 1, '5201', '200', '進Q1', '2201', '210', '進Q1'), "
            "('T3', 2, '1301', '10', '進Q1', NULL, NULL, NULL);"
            "INSERT INTO 付款銷帳資料 (付款單號, 廠商代號, 現金, 支票金額, 合計, 付款未銷) VALUES "
            "('F1', 'V1', '200', '0', '200', '0');"
            "INSERT INTO 付款銷帳明細 (付款單號, 序, 進貨單號, 本次沖帳, 折讓金額) VALUES "
            "('F1', 1, 'Q1', '200', '0');"
            "INSERT INTO 轉帳傳票作業 (ID, 單號) VALUES ('T4', '付F1');"
            "INSERT INTO 轉帳傳票作業明細 (ID, NO, 借方代號, 借方金額, 借方單號, 貸方代號, "
            "貸方金額, "
            "貸方單號) VALUES ('T4', 1, '2201', '200', '付F1', '1101', '200', '付F1');");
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
                   "--max-delay-ms", "250"});
    ASSERT_TRUE(p.waitForFinished(-1));
    const QString 輸出 = QString::fromUtf8(p.readAll());
    EXPECT_EQ(p.exitCode(), 0) << 輸出.toStdString();
    EXPECT_FALSE(輸出.contains("VIOLATION")) << 輸出.toStdString();
    EXPECT_TRUE(輸出.contains(QStringLiteral("%1 kills").arg(殺))) << 輸出.toStdString();
    EXPECT_TRUE(輸出.contains(QStringLiteral("saves per kind: ")) && 輸出.contains("新銷貨"))
        << 輸出.toStdString();
    EXPECT_TRUE(輸出.contains(QStringLiteral("refusals per reason: "))) << 輸出.toStdString();
    // Most kills wait for a write transaction: at least half land inside one.
    const auto m = QRegularExpression(QStringLiteral("kills per phase: (\\d+) outside a write "
                                                     "transaction, (\\d+) holding the write lock"))
                       .match(輸出);
    ASSERT_TRUE(m.hasMatch()) << 輸出.toStdString();
    EXPECT_EQ(m.captured(1).toInt() + m.captured(2).toInt(), 殺) << 輸出.toStdString();
    EXPECT_GE(2 * m.captured(2).toInt(), 殺) << 輸出.toStdString();
}

// A workstation that ends by itself (a crash, a refused number) fails the run
// and its output is shown: the run would otherwise go on without it.
TEST(壓力測試, 子行程自行結束則失敗並顯示輸出) {
    QProcess p;
    auto 環境 = QProcessEnvironment::systemEnvironment();
    環境.insert("TALLYFORGE_STRESS_CHILD_FAULT", "1");
    p.setProcessEnvironment(環境);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral(TF_STRESS_PROGRAM), {"--procs", "2", "--kills", "3", "--every", "10"});
    ASSERT_TRUE(p.waitForFinished(-1));
    const QString 輸出 = QString::fromUtf8(p.readAll());
    EXPECT_EQ(p.exitCode(), 1) << 輸出.toStdString();
    EXPECT_TRUE(輸出.contains("ended by itself: exit status 5")) << 輸出.toStdString();
    EXPECT_TRUE(輸出.contains("failing on purpose")) << 輸出.toStdString();
}

}  // namespace
