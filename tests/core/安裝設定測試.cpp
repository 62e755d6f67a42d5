#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include "core/安裝設定.h"
#include "登入測試環境.h"

namespace {
int 權限(const QString& 路徑) {
    struct stat st {};
    ::stat(QFile::encodeName(路徑).constData(), &st);
    return st.st_mode & 0777;
}
}  // namespace

TEST(安裝設定, 沒有檔案時以亂數建立且僅擁有者可讀) {
    QTemporaryDir d1, d2;
    bool 新建 = false;
    const 安裝設定 a = 安裝設定::讀取或建立(d1.path(), &新建);
    EXPECT_TRUE(新建);
    const QString 路徑 = d1.path() + "/Tallyforge.ini";
    ASSERT_TRUE(QFile::exists(路徑));
    EXPECT_EQ(權限(路徑), 0600);
    const 安裝設定 b = 安裝設定::讀取或建立(d2.path());
    for (const QString* v : {&a.資料庫密碼, &a.管理者初始密碼, &a.服務密碼})
        EXPECT_TRUE(QRegularExpression("^[A-Za-z2-9]{12,}$").match(*v).hasMatch())
            << v->toStdString();
    EXPECT_GE(a.資料庫密碼.size(), 32);
    EXPECT_NE(a.資料庫密碼, b.資料庫密碼);
    EXPECT_NE(a.管理者初始密碼, b.管理者初始密碼);
    EXPECT_NE(a.資料庫密碼, a.管理者初始密碼);
    EXPECT_FALSE(a.公司名稱.isEmpty());

    // Read again: the same values, the file left as it is.
    const 安裝設定 c = 安裝設定::讀取或建立(d1.path(), &新建);
    EXPECT_FALSE(新建);
    EXPECT_EQ(c.資料庫密碼, a.資料庫密碼);
    EXPECT_EQ(c.管理者初始密碼, a.管理者初始密碼);
    EXPECT_EQ(c.服務密碼, a.服務密碼);
}

TEST(安裝設定, 隨機密碼不重複且不含易混字元) {
    QSet<QString> 已見;
    for (int i = 0; i < 200; ++i) {
        const QString p = 隨機密碼(12);
        EXPECT_EQ(p.size(), 12);
        EXPECT_FALSE(p.contains(QRegularExpression("[0O1lI]")));
        已見.insert(p);
    }
    EXPECT_EQ(已見.size(), 200);
}

TEST(安裝設定, 讀取手寫的檔案與多行文字) {
    QTemporaryDir d;
    安裝設定 s = 安裝設定::產生();
    s.公司名稱 = "大同 = 貿易";
    s.公司附註 = "第一行\n第二行 \\ 結尾";
    s.簡訊主機 = "sms.example.com";
    const QString 路徑 = 安裝設定::檔案路徑(d.path());
    s.建立檔案(路徑);
    const 安裝設定 r = 安裝設定::讀取(路徑);
    EXPECT_EQ(r.公司名稱, s.公司名稱);
    EXPECT_EQ(r.公司附註, s.公司附註);
    EXPECT_EQ(r.簡訊主機, "sms.example.com");
    EXPECT_THROW(s.建立檔案(路徑), 安裝設定錯誤);  // never overwritten

    QFile f(d.path() + "/hand.ini");
    f.open(QIODevice::WriteOnly);
    f.write("; comment\r\n[database]\r\n password = abc=def \r\n[Login]\nInitialAdminPassword=x\n");
    f.close();
    const 安裝設定 h = 安裝設定::讀取(d.path() + "/hand.ini");
    EXPECT_EQ(h.資料庫密碼, " abc=def ");
    EXPECT_EQ(h.管理者初始密碼, "x");
}

TEST(安裝設定, 缺少資料庫密碼或無法讀取時拒絕) {
    QTemporaryDir d;
    QFile f(安裝設定::檔案路徑(d.path()));
    f.open(QIODevice::WriteOnly);
    f.write("[Database]\nPassword=\n");
    f.close();
    // An empty key would leave the database file unencrypted.
    EXPECT_THROW(安裝設定::讀取或建立(d.path()), 安裝設定錯誤);
    EXPECT_THROW(安裝設定::讀取(d.path() + "/missing.ini"), 安裝設定錯誤);
}

TEST(安裝設定, 他人可讀的檔案改為僅擁有者可讀) {
    QTemporaryDir d;
    const QString 路徑 = 安裝設定::檔案路徑(d.path());
    安裝設定::產生().建立檔案(路徑);
    ::chmod(QFile::encodeName(路徑).constData(), 0644);
    安裝設定::讀取或建立(d.path());
    EXPECT_EQ(權限(路徑), 0600);
}
