// The repair of damaged files: a table page, an index page, a schema page and
// a file cut in half, each on a fixture database; what comes back, what is
// reported lost, and that the damaged original is kept beside the new file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include "core/修復資料庫.h"
#include "core/登入檢查.h"
#include "data/資料模型.h"
#include "platform/forms/訊息.h"
#include "登入測試環境.h"

namespace {

constexpr int 頁大小 = 1024;
constexpr int 備忘筆數 = 400;

void 損壞頁(const QString& 檔案, int 頁) {
    QFile f(檔案);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(qint64(頁 - 1) * 頁大小 + 200));
    ASSERT_EQ(f.write(QByteArray(64, '\x5a')), 64);
}

// Whether the statement runs on the file with the key.
bool 可執行(const QString& 檔案, const QString& 密碼, const char* sql) {
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(QFile::encodeName(檔案).constData(), &db, SQLITE_OPEN_READONLY,
                              nullptr) == SQLITE_OK;
    const QByteArray key = 密碼.toUtf8();
    ok = ok && sqlite3_key(db, key.constData(), key.size()) == SQLITE_OK;
    ok = ok && sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close_v2(db);
    return ok;
}

// The first page in [從, 到] whose damage makes the statement fail: the
// pages of what the statement reads, found on copies of the file.
int 找出頁(const QString& 檔案, const QString& 密碼, int 從, int 到, const char* sql,
           int 略過 = 0) {
    const QString 副本 = 檔案 + ".probe";
    for (int p = 從; p <= 到; ++p) {
        if (p == 略過) continue;
        QFile::remove(副本);
        QFile::copy(檔案, 副本);
        損壞頁(副本, p);
        const bool ok = 可執行(副本, 密碼, sql);
        QFile::remove(副本);
        if (!ok) return p;
    }
    return 0;
}

struct 夾具 {
    登入測試環境 env;
    int 備忘錄起頁 = 0, 頁數 = 0;
    夾具() {
        env.新增使用者("amy", "pw", "Y");
        env.新增使用者("bob", "plain");
        env.執行("INSERT INTO 設定 (設定1) VALUES ('1')");
        備忘錄起頁 = env.單值("PRAGMA page_count").toInt() + 1;
        env.執行(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
            "INSERT INTO 備忘錄 (代號, 日期, 對象, 摘要) SELECT printf('M%05d', i), '1130507', "
            "'客戶' || i, printf('%0200d', i) FROM n",
            {備忘筆數});
        頁數 = env.單值("PRAGMA page_count").toInt();
        資料庫::清空連線池();
    }
    QString 檔案() const { return env.db.檔案(); }
    QString 密碼() const { return env.db.密碼(); }
    QStringList 資料夾檔案() const {
        return QDir(env.db.資料夾()).entryList({"*.mdb"}, QDir::Files, QDir::Name);
    }
};

struct 損壞案例 {
    const char* 名稱;
    std::function<void(夾具&)> 損壞;
    bool 可登入;     // amy still logs in after the repair
    int 備忘錄完整;  // 1 every memo came back, 0 some did not, -1 either
    int 結構受損;    // 1 yes, 0 no, -1 either (a cut may or may not reach the schema)
    int 最多遺失表;  // how many tables may be lost at the most
};

}  // namespace

TEST(資料庫搶救, 各種損壞救回能讀的資料並保留原檔) {
    const 損壞案例 案例[] = {
        {"table page",
         [](夾具& f) {
             const int p = 找出頁(f.檔案(), f.密碼(), f.備忘錄起頁 + 8, f.頁數,
                                  "SELECT sum(length(摘要)) FROM 備忘錄");
             ASSERT_GT(p, 0);
             損壞頁(f.檔案(), p);
         },
         true, 0, 0, 1},
        {"index page",
         [](夾具& f) {
             const int 表頁 = f.env
                                  .單值(
                                      "SELECT rootpage FROM sqlite_master WHERE name = "
                                      "'sqlite_autoindex_備忘錄_1'")
                                  .toInt();
             資料庫::清空連線池();
             ASSERT_GT(表頁, 0);
             損壞頁(f.檔案(), 表頁);
         },
         true, 1, 0, 0},
        {"schema page",
         [](夾具& f) {
             const int p = 找出頁(f.檔案(), f.密碼(), 2, f.備忘錄起頁 - 1,
                                  "SELECT count(*) FROM sqlite_master");
             ASSERT_GT(p, 0);
             損壞頁(f.檔案(), p);
         },
         // Only the tables whose schema rows stood on that page are lost:
         // the others are read through a schema of their own.
         false, -1, 1, 4},
        // Half of the memo pages cut off the end: where the pages written
        // before them lie depends on what the data model's free pages were.
        {"cut in half",
         [](夾具& f) {
             ASSERT_TRUE(QFile::resize(
                 f.檔案(), qint64(f.備忘錄起頁 + (f.頁數 - f.備忘錄起頁) / 2) * 頁大小));
         },
         true,
         0, -1, 1000},
    };
    for (const 損壞案例& c : 案例) {
        SCOPED_TRACE(c.名稱);
        夾具 f;
        c.損壞(f);
        if (HasFatalFailure()) return;
        const QByteArray 損壞內容 = f.env.檔案內容();

        修復結果 r = 修復資料庫檔案(f.env.db.資料夾(), f.密碼());
        ASSERT_EQ(r.答覆, 0) << r.錯誤.toStdString();
        EXPECT_TRUE(r.已搶救);
        if (c.結構受損 >= 0) {
            EXPECT_EQ(r.搶救.結構受損, c.結構受損 == 1);
        }
        EXPECT_EQ(r.搶救.版本, 資料模型::目前版本());

        // The damaged original stays beside the new file, byte for byte.
        ASSERT_FALSE(r.原檔.isEmpty());
        QFile 原(r.原檔);
        ASSERT_TRUE(原.open(QIODevice::ReadOnly));
        EXPECT_EQ(原.readAll(), 損壞內容);
        EXPECT_TRUE(QFileInfo(r.原檔).fileName().startsWith("Tallyforge-修復前-20240507-140509"));
        // No scratch file is left behind.
        EXPECT_TRUE(QDir(f.env.db.資料夾()).entryList({"Tmp*"}, QDir::Files).isEmpty());

        // The new file is sound and has every table of the data model.
        EXPECT_TRUE(完整檢查(f.檔案(), f.密碼()));
        for (const char* t :
             {"使用者資料", "使用者資料明細", "備忘錄", "設定", "公司章", "SYSUSER"})
            EXPECT_EQ(f.env.單值("SELECT count(*) FROM sqlite_master WHERE name = ?", {t}).toInt(),
                      1)
                << t;
        EXPECT_EQ(f.env.單值("PRAGMA user_version").toInt(), 資料模型::目前版本());

        const int 備忘 = f.env.單值("SELECT count(*) FROM 備忘錄").toInt();
        const 搶救表結果* 備忘結果 = r.搶救.找("備忘錄");
        ASSERT_NE(備忘結果, nullptr);
        EXPECT_EQ(備忘結果->救回, 備忘);
        // The rows a migration seeds come back as the file held them, once.
        const 搶救表結果* 科目 = r.搶救.找("會計科目預設值");
        if (科目 && 科目->完整()) {
            EXPECT_EQ(f.env.單值("SELECT count(*) FROM 會計科目預設值").toLongLong(), 科目->原有);
        }
        EXPECT_LE(r.搶救.遺失().size(), c.最多遺失表) << r.遺失說明().toStdString();
        if (c.備忘錄完整 == 1) {
            EXPECT_EQ(備忘, 備忘筆數);
            EXPECT_TRUE(r.遺失說明().isEmpty()) << r.遺失說明().toStdString();
        } else if (c.備忘錄完整 == -1 && 備忘結果->完整()) {
            EXPECT_EQ(備忘, 備忘筆數);
            EXPECT_FALSE(r.遺失說明().contains("備忘錄")) << r.遺失說明().toStdString();
        } else {
            EXPECT_LT(備忘, 備忘筆數);
            EXPECT_FALSE(備忘結果->完整());
            EXPECT_TRUE(r.遺失說明().contains("備忘錄")) << r.遺失說明().toStdString();
            EXPECT_TRUE(r.遺失說明().contains(QFileInfo(r.原檔).fileName()));
        }
        // Whatever came back is what was stored, row for row.
        EXPECT_EQ(f.env
                      .單值("SELECT count(*) FROM 備忘錄 WHERE 摘要 <> printf('%0200d', "
                            "CAST(substr(代號, 2) AS INTEGER)) OR 對象 <> '客戶' || "
                            "CAST(substr(代號, 2) AS INTEGER)")
                      .toInt(),
                  0);

        g().g連線字串 = 連線設定::組成(f.檔案(), f.密碼());
        if (c.可登入) {
            EXPECT_TRUE(r.登入資料完整());
            EXPECT_EQ(檢查使用者密碼("amy", "pw"), 0);
            EXPECT_EQ(檢查使用者密碼("bob", "plain"), 0);
            EXPECT_EQ(g().g設定1, "1");
        } else {
            // Every table is either complete or named as lost.
            const 搶救表結果* u = r.搶救.找("使用者資料");
            ASSERT_NE(u, nullptr);
            EXPECT_EQ(r.登入資料完整(), u->完整() && r.搶救.找("使用者資料明細")->完整());
            if (u->完整()) {
                EXPECT_EQ(檢查使用者密碼("amy", "pw"), 0);
            } else {
                EXPECT_TRUE(r.遺失說明().contains("使用者資料"));
            }
        }
        資料庫::清空連線池();
    }
}

TEST(資料庫搶救, 第一頁損壞時無法搶救且原檔不動) {
    夾具 f;
    損壞頁(f.檔案(), 1);
    const QByteArray 內容 = f.env.檔案內容();
    修復結果 r = 修復資料庫檔案(f.env.db.資料夾(), f.密碼());
    EXPECT_EQ(r.答覆, 9);
    // It names the settings file whose key does not open the file.
    EXPECT_TRUE(r.錯誤.contains("Tallyforge.ini")) << r.錯誤.toStdString();
    EXPECT_EQ(f.env.檔案內容(), 內容);
    EXPECT_EQ(f.資料夾檔案(), QStringList({"Tallyforge.mdb"}));
}

TEST(資料庫搶救, 登入時修復並說明遺失的資料) {
    夾具 f;
    const int p = 找出頁(f.檔案(), f.密碼(), f.備忘錄起頁 + 8, f.頁數,
                         "SELECT sum(length(摘要)) FROM 備忘錄");
    ASSERT_GT(p, 0);
    損壞頁(f.檔案(), p);
    訊息記錄器 記錄;
    // The login's check meets the damage only where it reads; the memo book
    // does, and the login's repair answers 0 with a word on what was lost.
    ASSERT_EQ(修復資料庫(), 0);
    ASSERT_EQ(記錄.紀錄().size(), 1);
    EXPECT_EQ(記錄.最後標題(), "修復資料庫");
    EXPECT_TRUE(記錄.最後內容().contains("備忘錄"));
    EXPECT_EQ(檢查使用者密碼("amy", "pw"), 0);
}
