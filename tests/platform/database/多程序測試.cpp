// Several workstations on one file: other processes write while this one
// writes or waits.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <memory>
#include <vector>

#include "support/暫存資料庫.h"
#include "測試工具.h"

namespace {

struct 逾時設定 {
    explicit 逾時設定(int 毫秒) : 舊(資料庫::忙碌逾時()) { 資料庫::設定忙碌逾時(毫秒); }
    ~逾時設定() { 資料庫::設定忙碌逾時(舊); }
    int 舊;
};

void 建立寫入紀錄表(const 暫存資料庫& db) {
    資料庫連線 cn(db.連線字串());
    cn.執行(
        "CREATE TABLE 寫入紀錄 (來源 TEXT NOT NULL, 序號 INTEGER NOT NULL, PRIMARY KEY (來源, "
        "序號))");
}

std::unique_ptr<QProcess> 啟動(const QStringList& 參數) {
    auto p = std::make_unique<QProcess>();
    p->setProgram(QStringLiteral(TF_DB_TEST_PROGRAM));
    p->setArguments(參數);
    p->setProcessChannelMode(QProcess::SeparateChannels);
    p->start();
    EXPECT_TRUE(p->waitForStarted(10000)) << qPrintable(p->errorString());
    return p;
}

// Waits for the program to print the line.
void 等待訊號(QProcess& p, const QByteArray& 訊號) {
    while (!p.canReadLine()) {
        if (!p.waitForReadyRead(10000)) {
            ADD_FAILURE() << "the second program did not say " << 訊號.toStdString() << ": "
                          << p.readAllStandardError().toStdString();
            return;
        }
    }
    EXPECT_EQ(p.readLine().trimmed(), 訊號);
}

// Starts a program that takes the write lock and holds it; returns once it
// holds it.
std::unique_ptr<QProcess> 佔用寫入鎖(const 暫存資料庫& db, int 毫秒) {
    auto p = 啟動({"hold", db.檔案(), db.密碼(), QString::number(毫秒)});
    等待訊號(*p, "locked");
    return p;
}

void 等待結束(QProcess& p) {
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}

}  // namespace

// Another workstation holds the write lock longer than we wait: every kind of
// write gives up after the time-out with the busy error and its message, and
// reading still works meanwhile.
TEST(多程序, 其他工作站寫入中逾時後為忙碌) {
    暫存資料庫 db(false);
    建立寫入紀錄表(db);
    逾時設定 逾時(300);
    資料庫連線 cn(db.連線字串());  // pooled before the time-out changed: it must follow
    auto 其他 = 佔用寫入鎖(db, 5000);

    EXPECT_EQ(cn.單值("SELECT count(*) FROM 寫入紀錄").toInt(), 0);
    QElapsedTimer 計時;
    計時.start();
    資料庫錯誤 e = 捕捉錯誤([&] { 交易 t(cn); });
    EXPECT_GE(計時.elapsed(), 250);
    EXPECT_EQ(e.種類(), 錯誤種類::忙碌);
    EXPECT_EQ(e.訊息(), 資料庫::忙碌訊息());
    EXPECT_FALSE(cn.交易中());
    EXPECT_EQ(捕捉錯誤([&] { cn.執行("INSERT INTO 寫入紀錄 VALUES ('我', 1)"); }).種類(),
              錯誤種類::忙碌);
    其他->kill();
    其他->waitForFinished();
}

// When the other workstation commits within the time-out, we wait for it and
// then write.
TEST(多程序, 忙碌逾時內等待對方完成) {
    暫存資料庫 db(false);
    建立寫入紀錄表(db);
    逾時設定 逾時(20000);
    資料庫連線 cn(db.連線字串());
    auto 其他 = 佔用寫入鎖(db, 400);
    QElapsedTimer 計時;
    計時.start();
    {
        交易 t(cn);
        cn.執行("INSERT INTO 寫入紀錄 VALUES ('我', 1)");
        t.認可();
    }
    EXPECT_GE(計時.elapsed(), 200);
    等待結束(*其他);
    EXPECT_EQ(cn.單值("SELECT group_concat(來源) FROM (SELECT 來源 FROM 寫入紀錄 ORDER BY 來源)")
                  .toString(),
              "hold,我");
}

// Two other programs and this one insert rows in small transactions into
// the same file at once: every row arrives, and the file keeps the rollback
// journal.
TEST(多程序, 同時寫入不遺失資料) {
    暫存資料庫 db(false);
    建立寫入紀錄表(db);
    constexpr int 列數 = 500;
    std::vector<std::unique_ptr<QProcess>> ps;
    for (const char* tag : {"甲", "乙"})
        ps.push_back(啟動(
            {"write", db.檔案(), db.密碼(), QString::fromUtf8(tag), QString::number(列數), "5"}));
    for (auto& p : ps) 等待訊號(*p, "ready");
    for (auto& p : ps) p->write("go\n");
    for (auto& p : ps) p->waitForBytesWritten();
    {
        逾時設定 逾時(60000);
        for (int i = 0; i < 列數 / 5; ++i) {
            資料庫連線 cn(db.連線字串());
            交易 t(cn);
            for (int j = 0; j < 5; ++j)
                cn.執行("INSERT INTO 寫入紀錄 VALUES ('丙', ?)", {i * 5 + j});
            t.認可();
            QThread::msleep(10);  // as the other writers do, so that all three take turns
        }
    }
    for (auto& p : ps) 等待結束(*p);

    資料庫連線 cn(db.連線字串());
    資料集 rs = cn.查詢(
        "SELECT 來源, count(*) AS n, min(序號) AS lo, max(序號) AS hi FROM 寫入紀錄 "
        "GROUP BY 來源 ORDER BY 來源");
    ASSERT_EQ(rs.RecordCount(), 3);
    for (; !rs.eof(); rs.MoveNext()) {
        EXPECT_EQ(rs.值("n").toInt(), 列數) << rs.文字("來源").toStdString();
        EXPECT_EQ(rs.值("lo").toInt(), 0);
        EXPECT_EQ(rs.值("hi").toInt(), 列數 - 1);
    }
    // The writers really took turns: the sources alternate in the order of
    // insertion.
    資料集 order = cn.查詢("SELECT 來源 FROM 寫入紀錄 ORDER BY rowid");
    int 交替 = 0;
    for (int i = 1; i < order.RecordCount(); ++i)
        if (order.列(i)[0] != order.列(i - 1)[0]) ++交替;
    EXPECT_GT(交替, 2);
    EXPECT_EQ(cn.單值("PRAGMA journal_mode").toString(), "delete");
    EXPECT_EQ(cn.單值("PRAGMA integrity_check").toString(), "ok");
    EXPECT_FALSE(QFile::exists(db.檔案() + "-wal"));
    EXPECT_FALSE(QFile::exists(db.檔案() + "-journal"));
}
