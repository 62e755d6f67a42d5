// A program folder shared by a group, the settings file's errors, the work
// files of two accounts on one computer and the running-copy lock's place.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/共用模式.h"
#include "core/啟動程序.h"
#include "core/安裝設定.h"
#include "core/工作檔.h"
#include "登入測試環境.h"

namespace {
int 權限(const QString& 路徑) {
    struct stat st {};
    ::stat(QFile::encodeName(路徑).constData(), &st);
    return st.st_mode & 07777;
}

// A temporary folder marked as shared the way the set-up marks it.
struct 共用資料夾 {
    QTemporaryDir d;
    共用資料夾() { ::chmod(QFile::encodeName(d.path()).constData(), 02770); }
    QString path() const { return d.path(); }
};
}  // namespace

TEST(共用安裝, 群組共用的資料夾中設定檔為0640) {
    共用資料夾 共用;
    QTemporaryDir 私人;
    EXPECT_TRUE(共用模式::是共用資料夾(共用.path()));
    EXPECT_FALSE(共用模式::是共用資料夾(私人.path()));
    安裝設定::讀取或建立(共用.path());
    安裝設定::讀取或建立(私人.path());
    EXPECT_EQ(權限(安裝設定::檔案路徑(共用.path())), 0640);
    EXPECT_EQ(權限(安裝設定::檔案路徑(私人.path())), 0600);

    // A file made before the folder was shared: the group may read it now,
    // others still may not.
    const QString 路徑 = 安裝設定::檔案路徑(共用.path());
    ::chmod(QFile::encodeName(路徑).constData(), 0604);
    安裝設定::讀取或建立(共用.path());
    EXPECT_EQ(權限(路徑), 0640);
}

TEST(共用安裝, 群組共用時資料庫與工作檔群組可讀寫且他人不可讀) {
    共用資料夾 共用;
    const mode_t 原遮罩 = ::umask(022);
    ASSERT_TRUE(共用模式::套用(共用.path()));
    const QString 資料庫 = 共用.path() + "/Tallyforge.mdb";
    資料模型::準備資料庫(資料庫, "k");
    共用模式::開放群組讀寫(共用.path(), 資料庫);
    QFile 工作檔(工作站工作檔路徑(共用.path(), "公司章_電子章"));
    ASSERT_TRUE(工作檔.open(QIODevice::WriteOnly));
    工作檔.close();
    // A chosen picture that anyone may read becomes a work file of the group.
    QTemporaryDir 別處;
    const QString 圖 = 別處.path() + "/logo.png";
    QFile(圖).open(QIODevice::WriteOnly);
    ::chmod(QFile::encodeName(圖).constData(), 0644);
    const QString 商標 = 工作站工作檔路徑(共用.path(), "公司基本資料_商標");
    ASSERT_TRUE(複製為工作檔(圖, 商標));
    ::umask(原遮罩);
    EXPECT_EQ(權限(商標), 0660);
    資料庫::清空連線池();
    EXPECT_EQ(權限(資料庫), 0660);
    EXPECT_EQ(權限(工作檔.fileName()) & 0667, 0660);
    struct stat 資料夾 {
    }, 檔{};
    ::stat(QFile::encodeName(共用.path()).constData(), &資料夾);
    ::stat(QFile::encodeName(資料庫).constData(), &檔);
    EXPECT_EQ(檔.st_gid, 資料夾.st_gid);

    // Not shared: the process's mask is left alone.
    QTemporaryDir 私人;
    EXPECT_FALSE(共用模式::套用(私人.path()));
    EXPECT_EQ(::umask(原遮罩), 原遮罩);
}

TEST(共用安裝, 設定檔無法建立或讀取時說明哪個檔案與原因) {
    const QString 不存在 = QDir::tempPath() + "/沒有這個資料夾-tallyforge";
    try {
        安裝設定::讀取或建立(不存在);
        FAIL();
    } catch (const 安裝設定錯誤& e) {
        EXPECT_TRUE(e.訊息().startsWith("無法建立安裝設定檔 " + 不存在 +
                                        "/Tallyforge.ini: "
                                        "檔案或資料夾不存在"))
            << e.訊息().toStdString();
    }
    QTemporaryDir d;
    try {
        安裝設定::讀取(d.path() + "/missing.ini");
        FAIL();
    } catch (const 安裝設定錯誤& e) {
        EXPECT_TRUE(e.訊息().startsWith("無法讀取安裝設定檔 " + d.path() + "/missing.ini: "))
            << e.訊息().toStdString();
    }
}

TEST(共用安裝, 同一電腦的兩個帳號各有自己的工作檔) {
    登入測試環境 env;
    系統資訊::設定使用者名稱(QString("amy"));
    const QString a = 工作站工作檔路徑(env.db.資料夾(), "公司基本資料_商標");
    系統資訊::設定使用者名稱(QString("bob"));
    const QString b = 工作站工作檔路徑(env.db.資料夾(), "公司基本資料_商標");
    EXPECT_NE(a, b);
    EXPECT_EQ(QFileInfo(a).fileName(), "公司基本資料_商標_PC1_amy.tmp");
    EXPECT_EQ(QFileInfo(b).path(), env.db.資料夾());
    // Another computer, same account: another file again.
    系統資訊::設定電腦名稱(QString("PC2"));
    EXPECT_NE(工作站工作檔路徑(env.db.資料夾(), "公司基本資料_商標"), b);
}

TEST(共用安裝, 執行鎖的位置不隨環境變數改變) {
    const QByteArray 名[] = {"XDG_RUNTIME_DIR", "TMPDIR", "HOME"};
    QByteArray 原值[3];
    bool 原有[3];
    for (int i = 0; i < 3; ++i) {
        原有[i] = qEnvironmentVariableIsSet(名[i].constData());
        原值[i] = qgetenv(名[i].constData());
    }
    const QString 預設 = 啟動程序::預設執行鎖路徑();
    EXPECT_TRUE(預設.endsWith(".lock"));
    QTemporaryDir 別處;
    for (int i = 0; i < 3; ++i) {
        qputenv(名[i].constData(), QFile::encodeName(別處.path()));
        EXPECT_EQ(啟動程序::預設執行鎖路徑(), 預設) << 名[i].constData();
        qunsetenv(名[i].constData());
        EXPECT_EQ(啟動程序::預設執行鎖路徑(), 預設) << 名[i].constData();
    }
    for (int i = 0; i < 3; ++i)
        if (原有[i]) qputenv(名[i].constData(), 原值[i]);
    // The lock's folder is this account's alone.
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(QFileInfo(預設).path()).constData(), &st), 0);
    EXPECT_EQ(st.st_uid, ::getuid());
    EXPECT_EQ(st.st_mode & 077, 0u);
}
