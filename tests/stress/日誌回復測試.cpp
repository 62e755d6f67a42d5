// A workstation killed inside a write transaction leaves its rollback
// journal beside the file; the next open puts every page back, so the
// half-done save is gone whole and the file checks clean. A stress run with
// a check and no kill finds nothing to report on a fresh file.

#include <gtest/gtest.h>
#include <signal.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <initializer_list>
#include <utility>

#include "slips/子行程.h"
#include "support/帳冊不變量.h"
#include "support/暫存資料庫.h"
#include "媒體檔檢查.h"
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

// A refusal is explained by the lock its text names, when the work refused
// can meet that lock; the write lock's busy time-out explains any. A refusal
// naming no lock, or one the work cannot meet, is explained by none.
TEST(拒絕理由, 由鎖解釋的拒絕) {
    const struct {
        const char* 訊息;
        const char* 鎖;
        const char* 可遇;
        bool 解釋;
    } 例表[] = {
        {"此筆資料已有相關收款資料, 故無法「刪除」!", "收款", "收款,異動", true},
        {"此筆資料已有相關付款資料, 「帳款確認」不可清除!", "付款", "付款,異動", true},
        {"此筆資料已兌現，故無法「修改」或「刪除」!", "兌現", "兌現,代收,異動", true},
        {"銷帳單號 1150119002 的支票已於 1150126 兌現, 代收單不可刪除!", "兌現", "兌現,異動", true},
        {"銷帳單號 1150306002 的支票已由代收單 1150119001 代收!", "代收", "兌現,代收,異動", true},
        {"此筆資料已代收，故無法「修改」或「刪除」!", "代收", "兌現,異動", false},
        {"銷貨單 115030021 已開立發票 AB00000251, 不可重複開立!", "發票", "發票,異動", true},
        {"此單由採購系統自動產生, 故無法「修改」或「刪除」!", "連結", "連結,異動", true},
        {"薪資月份、員工重複!", "重複", "重複", true},
        {"此筆銷貨單已被其他使用者異動, 請先還原再修改!", "異動", "收款,異動", true},
        {"銷貨單號 115010003 的沖帳與折讓超過未收金額!", "異動", "", false},
        {"採購單號 114110001 不是此廠商的單據!", "異動", "異動", true},
        {"資料庫正由其他工作站使用中, 請稍後再試!", "忙碌", "", true},
        {"「代收日期」、「銀行名稱」欄位不可為空白!", "", "兌現,代收,異動", false},
        {"下列資料無法寫入媒體檔，未產生檔案:", "", "", false},
    };
    for (const auto& e : 例表) {
        const QString 鎖 = 拒絕理由::鎖(QString::fromUtf8(e.訊息));
        EXPECT_EQ(鎖, QString::fromUtf8(e.鎖)) << e.訊息;
        EXPECT_EQ(拒絕理由::可解釋(鎖, QString::fromUtf8(e.可遇)), e.解釋) << e.訊息;
    }
}

// The bank file is whole when it is records of 75 bytes each closed by CR
// LF; one cut short, or a record without its line end, is reported; no file
// is nothing to report.
TEST(媒體檔檢查, 不完整的媒體檔被指出) {
    const QByteArray 一筆 = QByteArray(75, 'x') + "\r\n";
    const struct {
        const char* 說明;
        QByteArray 內容;
        bool 整;
    } 例表[] = {
        {"two records", 一筆 + 一筆, true},
        {"cut in the second record", 一筆 + 一筆.left(40), false},
        {"a record without its CR LF", QByteArray(77, 'x'), false},
        {"empty", QByteArray(), false},
    };
    QTemporaryDir 夾;
    const QString 路徑 = 夾.path() + "/MEDIA8.DAT";
    EXPECT_EQ(媒體檔檢查::檢查(路徑), QStringList());
    for (const auto& e : 例表) {
        QFile f(路徑);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(e.內容);
        f.close();
        EXPECT_EQ(媒體檔檢查::檢查(路徑).isEmpty(), e.整) << e.說明;
    }
}

// Runs the stress program with 參數 and the variables 加環境 beside the
// environment; its exit code (-1 when it did not exit), its output into
// *輸出.
int 執行壓力(std::initializer_list<std::pair<const char*, const char*>> 加環境,
             const QStringList& 參數, QString* 輸出) {
    QProcess p;
    auto 環境 = QProcessEnvironment::systemEnvironment();
    for (const auto& [名, 值] : 加環境) 環境.insert(QString::fromUtf8(名), QString::fromUtf8(值));
    p.setProcessEnvironment(環境);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral(TF_STRESS_PROGRAM), 參數);
    const bool 完 = p.waitForFinished(-1);
    *輸出 = QString::fromUtf8(p.readAll());
    return 完 && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// A short stress run in CI: two workstations, a few kills, the books checked
// after every few; 加 goes to the run, its output to *輸出出. The run ends
// well and names every kill by the phase it landed in. How many land inside
// a write transaction is the machine's speed, not the program's doing: it is
// reported, never required.
void 短程(const QStringList& 加, int 殺, QString* 輸出出) {
    const int 結束 = 執行壓力({},
                              QStringList{"--procs", "2", "--kills", QString::number(殺),
                                          "--every", "10", "--max-delay-ms", "250"} +
                                  加,
                              輸出出);
    const QString 輸出 = *輸出出;
    EXPECT_EQ(結束, 0) << 輸出.toStdString();
    EXPECT_FALSE(輸出.contains("VIOLATION")) << 輸出.toStdString();
    EXPECT_TRUE(輸出.contains(QStringLiteral("%1 kills").arg(殺))) << 輸出.toStdString();
    EXPECT_TRUE(輸出.contains(QStringLiteral("saves per kind: ")) && 輸出.contains("新銷貨"))
        << 輸出.toStdString();
    EXPECT_TRUE(輸出.contains(QStringLiteral("refusals per reason: "))) << 輸出.toStdString();
    const auto m = QRegularExpression(QStringLiteral("kills per phase: (\\d+) outside a write "
                                                     "transaction, (\\d+) holding the write lock"))
                       .match(輸出);
    ASSERT_TRUE(m.hasMatch()) << 輸出.toStdString();
    EXPECT_EQ(m.captured(1).toInt() + m.captured(2).toInt(), 殺) << 輸出.toStdString();
}

// TALLYFORGE_STRESS_KILLS makes it longer.
TEST(壓力測試, 短程殺行程後帳冊相符) {
    QString 輸出;
    短程({},
         qEnvironmentVariableIsSet("TALLYFORGE_STRESS_KILLS")
             ? qEnvironmentVariableIntValue("TALLYFORGE_STRESS_KILLS")
             : 30,
         &輸出);
    EXPECT_FALSE(輸出.contains(QStringLiteral("under 設定4"))) << 輸出.toStdString();
}

// The firm under 設定4: the sales save counts every amount from the lines
// whatever the caller hands, under every tax kind, and the books stand.
TEST(壓力測試, 設定4下短程殺行程後帳冊相符) {
    QString 輸出;
    短程({"--setting4"}, 20, &輸出);
    EXPECT_TRUE(輸出.contains(QStringLiteral("under 設定4"))) << 輸出.toStdString();
}

// A workstation that ends by itself (a crash, a refused number) fails the run
// and its output is shown: the run would otherwise go on without it.
TEST(壓力測試, 子行程自行結束則失敗並顯示輸出) {
    QString 輸出;
    EXPECT_EQ(執行壓力({{"TALLYFORGE_STRESS_CHILD_FAULT", "1"}},
                       {"--procs", "2", "--kills", "3", "--every", "10"}, &輸出),
              1)
        << 輸出.toStdString();
    EXPECT_TRUE(輸出.contains("ended by itself: exit status 5")) << 輸出.toStdString();
    EXPECT_TRUE(輸出.contains("failing on purpose")) << 輸出.toStdString();
}

// A workstation starting while another holds the file past the busy
// time-out tries its start again and joins the run: it does not end on the
// busy error.
TEST(壓力測試, 子行程啟動遇忙碌時重試) {
    QString 輸出;
    EXPECT_EQ(執行壓力({{"TALLYFORGE_STRESS_BUSY_MS", "100"},
                        {"TALLYFORGE_STRESS_HOLD_AT_START_MS", "1500"}},
                       {"--procs", "2", "--kills", "3", "--every", "3"}, &輸出),
              0)
        << 輸出.toStdString();
    EXPECT_FALSE(輸出.contains("ended by itself")) << 輸出.toStdString();
    const auto m =
        QRegularExpression(QStringLiteral("starts tried again on a busy file: (\\d+)")).match(輸出);
    ASSERT_TRUE(m.hasMatch()) << 輸出.toStdString();
    EXPECT_GT(m.captured(1).toInt(), 0) << 輸出.toStdString();
}

// A refusal that no lock of its work explains fails the run with its text:
// here a cash voucher line handed without its account, the first work of
// every child (the draw alone may not reach it before the kills end a
// short run on a loaded machine).
TEST(壓力測試, 無鎖可解釋的拒絕算作違反) {
    QString 輸出;
    EXPECT_EQ(執行壓力({{"TALLYFORGE_STRESS_REFUSAL_FAULT", "1"},
                        {"TALLYFORGE_STRESS_FIRST", "新現金傳票,新銷貨"},
                        {"TALLYFORGE_STRESS_ONLY", "新現金傳票,新銷貨"}},
                       {"--procs", "2", "--kills", "3", "--every", "3"}, &輸出),
              1)
        << 輸出.toStdString();
    EXPECT_TRUE(輸出.contains(QStringLiteral("VIOLATION 新現金傳票 refused")) &&
                輸出.contains(QStringLiteral("no lock explains it: ")))
        << 輸出.toStdString();
    EXPECT_FALSE(輸出.contains(QStringLiteral("VIOLATION 新銷貨"))) << 輸出.toStdString();
}

}  // namespace
