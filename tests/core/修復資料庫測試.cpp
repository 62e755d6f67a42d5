#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "core/修復資料庫.h"
#include "core/登入檢查.h"
#include "core/資料庫使用鎖.h"
#include "platform/forms/訊息.h"
#include "登入測試環境.h"

namespace {
QStringList 資料夾檔案(const 登入測試環境& env) {
    return QDir(env.db.資料夾()).entryList({"*.mdb"}, QDir::Files, QDir::Name);
}
}  // namespace

TEST(修復資料庫, 損壞的索引修復後再檢查即可登入) {
    登入測試環境 env;
    env.新增使用者("amy", 密碼雜湊::雜湊("pw"));
    env.新增使用者("bob", "plain");
    env.執行("INSERT INTO 設定 (設定1) VALUES ('1')");
    env.執行("INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES ('S01', 'amy')");
    // The index the login's salesperson lookup reads; the compaction copies
    // the rows and builds the index anew.
    env.執行("CREATE INDEX 業務資料_名稱 ON 業務資料 (業務員名稱)");
    env.損壞索引("業務資料_名稱");
    訊息記錄器 記錄;
    ASSERT_EQ(檢查使用者密碼("amy", "pw"), 8);
    ASSERT_EQ(修復資料庫(), 0) << 記錄.最後內容().toStdString();
    EXPECT_EQ(檢查使用者密碼("amy", "pw"), 0);
    EXPECT_EQ(g().g業務員代號, "S01");
    EXPECT_EQ(檢查使用者密碼("bob", "plain"), 0);
    EXPECT_EQ(env.單值("SELECT COUNT(*) FROM 使用者資料").toInt(), 2);
    EXPECT_EQ(env.單值("SELECT 設定1 FROM 設定").toString(), "1");
    EXPECT_EQ(env.單值("PRAGMA user_version").toInt(), 資料模型::目前版本());
    EXPECT_EQ(env.單值("PRAGMA integrity_check").toString(), "ok");
    EXPECT_TRUE(記錄.紀錄().isEmpty());
    // The damaged original is kept beside the repaired file under a dated name.
    EXPECT_EQ(資料夾檔案(env),
              QStringList({"Tallyforge-修復前-20240507-140509.mdb", "Tallyforge.mdb"}));
}

TEST(修復資料庫, 金鑰錯誤時失敗且原檔不動) {
    登入測試環境 env;
    env.新增使用者("amy", "pw");
    const QByteArray 原內容 = env.檔案內容();
    g().g資料庫密碼 = "wrong";
    g().g連線字串 = 連線設定::組成(env.db.檔案(), "wrong");
    訊息記錄器 記錄;
    EXPECT_EQ(檢查使用者密碼("amy", "pw"), 8);
    EXPECT_EQ(修復資料庫(), 9);
    EXPECT_EQ(記錄.最後標題(), "修復資料庫錯誤");
    EXPECT_EQ(記錄.紀錄().last().圖示, 訊息圖示::錯誤);
    EXPECT_EQ(env.檔案內容(), 原內容);
    EXPECT_EQ(資料夾檔案(env), QStringList({"Tallyforge.mdb"}));
    // The right key still opens it.
    EXPECT_TRUE(資料庫::可開啟(env.db.檔案(), env.db.密碼()));
}

TEST(修復資料庫, 舊的暫存檔移到一旁而不刪除) {
    登入測試環境 env;
    QFile 舊(env.db.資料夾() + "/Tmp.mdb");
    舊.open(QIODevice::WriteOnly);
    舊.write("maybe the only copy");
    舊.close();
    訊息記錄器 記錄;
    EXPECT_EQ(修復資料庫(), 0);
    const QStringList 檔案 = 資料夾檔案(env);
    ASSERT_EQ(檔案.size(), 3) << 檔案.join(",").toStdString();
    EXPECT_EQ(檔案.filter("Tallyforge-修復前-").size(), 1);
    EXPECT_TRUE(檔案.contains("Tallyforge.mdb"));
    QFile 移開(env.db.資料夾() + "/" + 檔案.filter("Tmp-").value(0));
    ASSERT_TRUE(移開.open(QIODevice::ReadOnly));
    EXPECT_EQ(移開.readAll(), QByteArray("maybe the only copy"));
}

TEST(修復資料庫, 沒有資料庫檔案時失敗) {
    登入測試環境 env;
    資料庫::清空連線池();
    QFile::remove(env.db.檔案());
    訊息記錄器 記錄;
    EXPECT_EQ(修復資料庫(), 9);
    EXPECT_EQ(記錄.最後標題(), "修復資料庫錯誤");
    EXPECT_TRUE(資料夾檔案(env).isEmpty());
}

TEST(修復資料庫, 其他工作站使用中時不取代檔案) {
    登入測試環境 env;
    const QByteArray 原內容 = env.檔案內容();
    // Another program that has the database open holds a shared lock.
    int fd = ::open(QFile::encodeName(資料庫使用鎖::鎖檔路徑(env.db.檔案())).constData(),
                    O_RDONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_SH), 0);
    訊息記錄器 記錄;
    EXPECT_EQ(修復資料庫(), 9);
    EXPECT_EQ(記錄.最後標題(), "修復資料庫錯誤");
    EXPECT_EQ(env.檔案內容(), 原內容);
    ::close(fd);
    EXPECT_EQ(修復資料庫(), 0);
}

TEST(修復資料庫, 修復後的檔案保留原檔的存取權限) {
    登入測試環境 env;
    env.新增使用者("amy", "pw");
    // Shared by the accounts of one group on a shared program folder.
    const QByteArray 路徑 = QFile::encodeName(env.db.檔案());
    ASSERT_EQ(::chmod(路徑.constData(), 0660), 0);
    struct stat 前 {};
    ASSERT_EQ(::stat(路徑.constData(), &前), 0);
    訊息記錄器 記錄;
    ASSERT_EQ(修復資料庫(), 0) << 記錄.最後內容().toStdString();
    struct stat 後 {};
    ASSERT_EQ(::stat(路徑.constData(), &後), 0);
    EXPECT_NE(後.st_ino, 前.st_ino);  // the compacted copy took the file's place
    EXPECT_EQ(後.st_mode & 07777, 0660u);
    EXPECT_EQ(後.st_gid, 前.st_gid);
    EXPECT_EQ(檢查使用者密碼("amy", "pw"), 0);
}

TEST(修復資料庫, 修復後的檔案與保留的原檔他人不可讀) {
    // A file made readable by everyone (by an older version): the repaired
    // file and the original kept aside are this account's alone; a file the
    // group could write keeps the group's rights.
    struct 例 {
        unsigned 原權限;
        unsigned 期望;
    };
    for (const 例 e : {例{0644, 0600}, 例{0604, 0600}, 例{0664, 0660}}) {
        SCOPED_TRACE(testing::Message() << std::oct << e.原權限);
        登入測試環境 env;
        const QByteArray 路徑 = QFile::encodeName(env.db.檔案());
        ASSERT_EQ(::chmod(路徑.constData(), e.原權限), 0);
        訊息記錄器 記錄;
        ASSERT_EQ(修復資料庫(), 0) << 記錄.最後內容().toStdString();
        const QStringList 保留 = 資料夾檔案(env).filter("Tallyforge-修復前-");
        ASSERT_EQ(保留.size(), 1);
        for (const QString& 檔 : {env.db.檔案(), env.db.資料夾() + "/" + 保留[0]}) {
            struct stat st {};
            ASSERT_EQ(::stat(QFile::encodeName(檔).constData(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, e.期望) << 檔.toStdString();
        }
    }
}
