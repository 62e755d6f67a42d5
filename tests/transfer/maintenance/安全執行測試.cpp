// The safety frame on a real database file: the other sessions, the dated
// backup (never over a file, opening with the key), a failed backup that
// stops the run and a failed run that changes nothing.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <chrono>
#include <thread>

#include "platform/database/資料庫.h"
#include "platform/system/系統.h"
#include "support/暫存資料庫.h"
#include "transfer/maintenance/安全執行.h"

using namespace 維護;

namespace {

const QDateTime 時刻(QDate(2026, 3, 7), QTime(9, 5, 4));

class 安全框架 : public ::testing::Test {
  protected:
    void SetUp() override { 系統時鐘::固定(時刻); }
    void TearDown() override { 系統時鐘::解除固定(); }

    int 備忘筆數(const QString& 連線字串) {
        資料庫連線 cn(連線字串);
        return cn.單值("SELECT count(*) FROM 系統資料").toInt();
    }

    暫存資料庫 db;
    QTemporaryDir 程式資料夾;
};

}  // namespace

TEST(備份檔名, 民國日期與時間) {
    struct 例 {
        QDateTime 時刻;
        const char* 種類;
        const char* 期望;
    };
    const 例 例們[] = {
        {時刻, "刪除", "Tallyforge-刪除前-1150307-090504.mdb"},
        {QDateTime(QDate(2010, 12, 31), QTime(23, 59, 59)), "轉檔",
         "Tallyforge-轉檔前-0991231-235959.mdb"},
    };
    for (const auto& e : 例們) EXPECT_EQ(備份檔名(e.種類, e.時刻), e.期望);
}

TEST_F(安全框架, 列出其他電腦但不含本身) {
    {
        資料庫連線 cn(db.連線字串());
        for (const char* id : {"PC2\\bob", "PC1\\amy", "PC3\\cy"})
            cn.執行("INSERT INTO SYSUSER (ID) VALUES (?)", {QString::fromUtf8(id)});
    }
    const auto 清單 = 其他工作階段(db.連線字串(), "PC1\\amy");
    EXPECT_EQ(清單, QStringList({"PC2\\bob", "PC3\\cy"}));
    EXPECT_EQ(其他工作階段問題(清單), "下列電腦尚未退出軟體：\nPC2\\bob\nPC3\\cy\n\n確定要繼續嗎？");
}

TEST_F(安全框架, 先備份再於一個交易內執行且不覆蓋舊檔) {
    const QString 同名 = QDir(程式資料夾.path()).filePath("Tallyforge-刪除前-1150307-090504.mdb");
    {
        QFile f(同名);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("an earlier copy");
    }
    bool 在交易中 = false;
    const auto r = 安全執行(db.連線字串(), 程式資料夾.path(), "刪除", [&](資料庫連線& cn) {
        在交易中 = cn.交易中();
        cn.執行("INSERT INTO 系統資料 (刪除時間) VALUES (?)", {"x"});
    });
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_TRUE(在交易中);
    EXPECT_EQ(r.備份檔, QDir(程式資料夾.path()).filePath("Tallyforge-刪除前-1150307-090504-2.mdb"));
    QFile 舊(同名);
    ASSERT_TRUE(舊.open(QIODevice::ReadOnly));
    EXPECT_EQ(舊.readAll(), "an earlier copy");
    // The copy opens with the database's key and holds the state before the run.
    ASSERT_TRUE(資料庫::可開啟(r.備份檔, db.密碼()));
    EXPECT_EQ(備忘筆數(連線設定::組成(r.備份檔, db.密碼())), 0);
    資料庫::清空檔案連線(r.備份檔);
    EXPECT_EQ(備忘筆數(db.連線字串()), 1);
}

TEST_F(安全框架, 備份失敗時不執行) {
    const QString 是檔案 = QDir(程式資料夾.path()).filePath("not-a-folder");
    {
        QFile f(是檔案);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    bool 執行了 = false;
    const auto r = 安全執行(db.連線字串(), 是檔案, "清除", [&](資料庫連線&) { 執行了 = true; });
    EXPECT_FALSE(r.成功);
    EXPECT_FALSE(執行了);
    EXPECT_TRUE(r.備份檔.isEmpty());
    EXPECT_TRUE(r.訊息.contains("not-a-folder")) << r.訊息.toStdString();
    EXPECT_TRUE(r.訊息.endsWith("\n資料庫未變更。"));
}

TEST_F(安全框架, 作業失敗時全部復原) {
    struct 例 {
        const char* 說明;
        std::function<void(資料庫連線&)> 失敗;
        const char* 訊息開頭;
    };
    const 例 例們[] = {
        {"a failing statement",
         [](資料庫連線& cn) { cn.執行("INSERT INTO 沒有這個表 VALUES (1)"); }, ""},
        {"a thrown error", [](資料庫連線&) { throw std::runtime_error("stopped"); }, "stopped\n"},
    };
    for (const auto& e : 例們) {
        SCOPED_TRACE(e.說明);
        const auto r = 安全執行(db.連線字串(), 程式資料夾.path(), "科目", [&](資料庫連線& cn) {
            cn.執行("INSERT INTO 系統資料 (刪除時間) VALUES (?)", {"x"});
            e.失敗(cn);
        });
        EXPECT_FALSE(r.成功);
        EXPECT_TRUE(r.訊息.startsWith(e.訊息開頭)) << r.訊息.toStdString();
        EXPECT_TRUE(r.訊息.endsWith("\n資料庫未變更。"));
        EXPECT_GT(r.訊息.size(), QString("\n資料庫未變更。").size());
        EXPECT_EQ(備忘筆數(db.連線字串()), 0);
    }
}

// Two stations starting a run in the same second, both waiting for a third
// station's write: each names its copy once it holds the lock, so the second
// takes the next free name instead of failing on the first one's copy.
TEST_F(安全框架, 同一秒兩站各自取得備份檔名) {
    資料庫連線 他站(db.連線字串());
    他站.執行("BEGIN IMMEDIATE");
    安全執行結果 r[2];
    std::thread 站[2];
    for (int i = 0; i < 2; ++i)
        站[i] = std::thread([&, i] {
            r[i] = 安全執行(db.連線字串(), 程式資料夾.path(), "刪除", [&](資料庫連線& cn) {
                cn.執行("INSERT INTO 系統資料 (刪除時間) VALUES (?)", {QString::number(i)});
            });
        });
    // Both are waiting on the lock by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    他站.執行("COMMIT");
    for (auto& t : 站) t.join();
    ASSERT_TRUE(r[0].成功) << r[0].訊息.toStdString();
    ASSERT_TRUE(r[1].成功) << r[1].訊息.toStdString();
    const QDir d(程式資料夾.path());
    EXPECT_EQ(QSet<QString>({r[0].備份檔, r[1].備份檔}),
              QSet<QString>({d.filePath("Tallyforge-刪除前-1150307-090504.mdb"),
                             d.filePath("Tallyforge-刪除前-1150307-090504-2.mdb")}));
    EXPECT_EQ(備忘筆數(db.連線字串()), 2);
    for (const auto& x : r) 資料庫::清空檔案連線(x.備份檔);
}
