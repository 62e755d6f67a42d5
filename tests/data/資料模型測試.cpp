#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <atomic>
#include <thread>
#include <vector>

#include <sqlcipher/sqlite3.h>

#include <chrono>

#include "data/資料模型.h"
#include "platform/database/資料庫.h"

using 資料模型::準備結果;
using 資料模型::遷移;

namespace {

const QString k密碼 = QStringLiteral("migration-key");

class 資料模型測試 : public ::testing::Test {
  protected:
    void TearDown() override { 資料庫::清空連線池(); }
    QString 檔案(const QString& 名稱 = QStringLiteral("Tallyforge.mdb")) const {
        return 資料夾_.path() + QLatin1Char('/') + 名稱;
    }
    static QString 連線(const QString& f) { return 連線設定::組成(f, k密碼); }
    static int 版本(const QString& f) {
        資料庫連線 cn(連線(f));
        return cn.單值("PRAGMA user_version").toInt();
    }
    // What a file's schema holds, object by object.
    static QStringList 結構(const QString& f) {
        資料庫連線 cn(連線(f));
        資料集 rs = cn.查詢(
            "SELECT type || ' ' || name || ': ' || ifnull(sql, '') FROM sqlite_master "
            "ORDER BY type, name");
        QStringList r;
        for (; !rs.eof(); rs.MoveNext()) r << rs.文字(0);
        return r;
    }
    static bool 有物件(const QString& f, const QString& 名稱) {
        資料庫連線 cn(連線(f));
        return cn.資料表存在(名稱);
    }
    static QByteArray 雜湊(const QString& f) {
        QFile file(f);
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
    }
    QTemporaryDir 資料夾_;
};

// A small list of scripts standing for the program's versions.
const 遷移 v1{1, "甲", "CREATE TABLE 甲 (k TEXT PRIMARY KEY, v TEXT);"};
const 遷移 v2{2, "乙",
              "CREATE TABLE 乙 (k TEXT PRIMARY KEY);"
              "INSERT INTO 乙 SELECT k FROM 甲;"
              "CREATE VIEW 乙清單 AS SELECT k FROM 乙;"};
const 遷移 v3{3, "丙", "ALTER TABLE 甲 ADD COLUMN w TEXT;"};

// Objects the scripts leave behind, following creations, drops and renames
// in order.
QSet<QString> 腳本建立的物件(const QList<遷移>& 清單) {
    static const QRegularExpression 註解(QStringLiteral("--[^\\n]*|/\\*.*?\\*/"),
                                         QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression 敘述(
        QStringLiteral("\\b(CREATE\\s+(?:TEMP\\w*\\s+)?(?:UNIQUE\\s+)?(?:TABLE|VIEW|INDEX|TRIGGER)"
                       "(?:\\s+IF\\s+NOT\\s+EXISTS)?|DROP\\s+(?:TABLE|VIEW|INDEX|TRIGGER)"
                       "(?:\\s+IF\\s+EXISTS)?|ALTER\\s+TABLE)\\s+([\"\\[`]?)([^\\s(\"\\]`;]+)\\2?"
                       "(?:\\s+RENAME\\s+TO\\s+[\"\\[`]?([^\\s(\"\\]`;]+))?"),
        QRegularExpression::CaseInsensitiveOption);
    QSet<QString> r;
    for (const 遷移& m : 清單) {
        QString s = m.腳本;
        s.remove(註解);
        auto it = 敘述.globalMatch(s);
        while (it.hasNext()) {
            auto x = it.next();
            const QString 動作 = x.captured(1).toUpper();
            const QString 名稱 = x.captured(3).toLower();
            if (動作.startsWith("CREATE")) {
                r.insert(名稱);
            } else if (動作.startsWith("DROP")) {
                r.remove(名稱);
            } else if (!x.captured(4).isEmpty()) {
                r.remove(名稱);
                r.insert(x.captured(4).toLower());
            }
        }
    }
    return r;
}

}  // namespace

TEST_F(資料模型測試, 程式的遷移清單編號唯一且遞增_檔名合格式) {
    const QList<遷移> 全部 = 資料模型::全部遷移();
    ASSERT_FALSE(全部.isEmpty());
    EXPECT_NO_THROW(資料模型::檢查遷移清單(全部));
    EXPECT_EQ(全部.first().版本, 1);
    EXPECT_EQ(資料模型::目前版本(), 全部.last().版本);
    for (const 遷移& m : 全部) {
        EXPECT_FALSE(m.名稱.isEmpty()) << m.版本;
        EXPECT_FALSE(m.腳本.trimmed().isEmpty()) << m.版本;
    }
    // Every embedded script was read: a misnamed file would be skipped.
    int 檔案數 = 0;
    for (QDirIterator it(":/migrations", QDir::Files); it.hasNext(); it.next()) ++檔案數;
    EXPECT_EQ(檔案數, 全部.size());
}

TEST_F(資料模型測試, 新檔取得目前版本與每個腳本) {
    const QString f = 檔案();
    EXPECT_EQ(資料模型::準備資料庫(f, k密碼), 準備結果::已建立);
    EXPECT_EQ(版本(f), 資料模型::目前版本());
    {
        QFile raw(f);
        ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
        EXPECT_FALSE(raw.read(16).startsWith("SQLite format 3"));  // encrypted
    }
    const QSet<QString> 物件 = 腳本建立的物件(資料模型::全部遷移());
    EXPECT_FALSE(物件.isEmpty());
    資料庫連線 cn(連線(f));
    for (const QString& n : 物件)
        EXPECT_EQ(cn.單值("SELECT count(*) FROM sqlite_master WHERE lower(name) = ?", {n}).toInt(),
                  1)
            << n.toStdString();
    // Every view reads (its tables and functions are there).
    資料集 views = cn.查詢("SELECT name FROM sqlite_master WHERE type = 'view'");
    for (; !views.eof(); views.MoveNext())
        EXPECT_NO_THROW(cn.查詢(QStringLiteral("SELECT * FROM \"%1\" LIMIT 1").arg(views.文字(0))))
            << views.文字(0).toStdString();
    EXPECT_EQ(cn.單值("PRAGMA journal_mode").toString(), "delete");
}

// A file already current is only read: not a byte changes.
TEST_F(資料模型測試, 目前版本的檔案只讀不寫) {
    const QString f = 檔案();
    資料模型::準備資料庫(f, k密碼);
    資料庫::清空連線池();
    const QByteArray 前 = 雜湊(f);
    EXPECT_EQ(資料模型::準備資料庫(f, k密碼), 準備結果::已是最新);
    資料庫::清空連線池();
    EXPECT_EQ(雜湊(f), 前);
}

// A file of the program's previous version upgrades to the same schema as a
// new file, keeping its rows.
TEST_F(資料模型測試, 前一版的檔案升級後與新檔結構相同) {
    const QList<遷移> 全部 = 資料模型::全部遷移();
    const QString 舊 = 檔案("舊.mdb"), 新 = 檔案("新.mdb");
    資料模型::準備資料庫(舊, k密碼, 全部.mid(0, 全部.size() - 1));
    EXPECT_EQ(版本(舊), 全部.size() > 1 ? 全部[全部.size() - 2].版本 : 0);
    EXPECT_EQ(資料模型::準備資料庫(舊, k密碼), 準備結果::已升級);
    資料模型::準備資料庫(新, k密碼);
    EXPECT_EQ(版本(舊), 資料模型::目前版本());
    EXPECT_EQ(結構(舊), 結構(新));
}

// The version is only read: no file is made where there is none, and a wrong
// key fails as opening the file does.
TEST_F(資料模型測試, 檔案版本只讀取) {
    const QString f = 檔案();
    EXPECT_EQ(資料模型::檔案版本(f, k密碼), 0);
    EXPECT_FALSE(QFileInfo::exists(f));
    資料模型::準備資料庫(f, k密碼, {v1, v2});
    資料庫::清空連線池();
    const QByteArray 前 = 雜湊(f);
    EXPECT_EQ(資料模型::檔案版本(f, k密碼), 2);
    資料庫::清空連線池();
    EXPECT_EQ(雜湊(f), 前);
    try {
        資料模型::檔案版本(f, QStringLiteral("另一把鑰匙"));
        ADD_FAILURE() << "a wrong key read a version";
    } catch (const 資料庫錯誤& e) {
        EXPECT_EQ(e.種類(), 錯誤種類::一般錯誤);
    }
}

TEST_F(資料模型測試, 較舊檔案以一個交易升級並保留資料) {
    const QString f = 檔案();
    EXPECT_EQ(資料模型::準備資料庫(f, k密碼, {v1}), 準備結果::已建立);
    {
        資料庫連線 cn(連線(f));
        cn.執行("INSERT INTO 甲 VALUES ('a', '1')");
    }
    EXPECT_EQ(資料模型::準備資料庫(f, k密碼, {v1, v2, v3}), 準備結果::已升級);
    EXPECT_EQ(版本(f), 3);
    資料庫連線 cn(連線(f));
    EXPECT_EQ(cn.單值("SELECT k FROM 乙清單").toString(), "a");
    EXPECT_EQ(cn.單值("SELECT v FROM 甲").toString(), "1");
    EXPECT_EQ(資料模型::準備資料庫(f, k密碼, {v1, v2, v3}), 準備結果::已是最新);
}

// The pages an upgrade's script changes go to the file while the scripts
// run, the bar moving, not all at the commit, which moves nothing: a script
// that writes some 24 MB has most of it in the file by its end. The
// handle's page cache is as it was afterwards.
TEST_F(資料模型測試, 升級中改過的頁隨腳本寫入檔案而非留待認可) {
    const QString f = 檔案();
    ASSERT_EQ(資料模型::準備資料庫(f, k密碼, {v1}), 準備結果::已建立);
    資料庫::清空連線池();
    const qint64 前 = QFileInfo(f).size();
    const 遷移 大{2, "大",
                  "CREATE TABLE 大 (b BLOB);"
                  "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 24000) "
                  "INSERT INTO 大 SELECT zeroblob(900) FROM n;"};
    const 遷移 小{3, "小", "CREATE TABLE 小 (x);"};
    qint64 認可前 = 前;
    bool 到總數 = false;
    const 資料模型::更新進度 進度 = [&](qint64 已完成, qint64 總數) {
        if (已完成 < 總數)
            認可前 = std::max(認可前, QFileInfo(f).size());
        else
            到總數 = true;
    };
    EXPECT_EQ(資料模型::準備資料庫(f, k密碼, {v1, 大, 小}, 進度), 準備結果::已升級);
    EXPECT_TRUE(到總數);
    EXPECT_GT(認可前 - 前, qint64(12) * 1024 * 1024) << 前 << " → " << 認可前;
    資料庫連線 cn(連線(f));
    EXPECT_EQ(cn.單值("SELECT count(*) FROM 大").toInt(), 24000);
    EXPECT_EQ(cn.單值("PRAGMA cache_size").toInt(), -資料庫::頁快取KB);
}

// 慢(ms): one step of the engine that takes ms milliseconds (as an index's
// sort or the commit takes seconds in one step), 慢中 set meanwhile.
std::atomic<bool> 慢中{false};
void 慢函式(sqlite3_context* ctx, int, sqlite3_value** v) {
    慢中 = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(sqlite3_value_int(v[0])));
    慢中 = false;
    sqlite3_result_int(ctx, 1);
}

// Through one long step of the engine the figure still moves, rising within
// the running script's share and the total unchanged, and reaches the total
// at the end; a report that throws then fails the upgrade with what it
// threw, and the file stays at its version.
TEST_F(資料模型測試, 引擎的長步驟中進度仍前進) {
    // 400 lines: each script's share is 100.
    const 遷移 明細{1, "明細",
                    "CREATE TABLE 銷貨明細 (x);"
                    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
                    "INSERT INTO 銷貨明細 SELECT i FROM n;"};
    const 遷移 慢步{2, "慢", "CREATE TABLE 慢表 AS SELECT 慢(1600) AS x;"};
    for (const bool 拋出 : {false, true}) {
        SCOPED_TRACE(拋出 ? "a report that throws" : "reports");
        const QString f = 檔案(拋出 ? "拋出.mdb" : "慢.mdb");
        ASSERT_EQ(資料模型::準備資料庫(f, k密碼, {明細}), 準備結果::已建立);
        {
            // The pool's idle handle, which the upgrade takes, knows 慢.
            資料庫連線 cn(連線(f));
            sqlite3_create_function_v2(cn.原生(), "慢", 1, SQLITE_UTF8, nullptr, 慢函式, nullptr, nullptr,
                                       nullptr);
        }
        QVector<std::pair<qint64, qint64>> 報;
        int 慢中報數 = 0;
        const 資料模型::更新進度 進度 = [&](qint64 已完成, qint64 總數) {
            報.append({已完成, 總數});
            if (!慢中) return;
            ++慢中報數;
            if (拋出) throw std::runtime_error("停");
        };
        if (拋出) {
            EXPECT_THROW(資料模型::準備資料庫(f, k密碼, {明細, 慢步}, 進度), std::runtime_error);
            資料庫::清空連線池();
            EXPECT_EQ(版本(f), 1);
            EXPECT_FALSE(有物件(f, "慢表"));
            EXPECT_EQ(慢中報數, 1);
            continue;
        }
        EXPECT_EQ(資料模型::準備資料庫(f, k密碼, {明細, 慢步}, 進度), 準備結果::已升級);
        EXPECT_GE(慢中報數, 2);
        ASSERT_FALSE(報.isEmpty());
        for (int i = 1; i < 報.size(); ++i) {
            EXPECT_GT(報[i].first, 報[i - 1].first) << i;
            EXPECT_EQ(報[i].second, 報[0].second) << i;
        }
        EXPECT_EQ(報.last().first, 報.last().second);
        資料庫::清空連線池();
    }
}

// A script that fails halfway leaves the file exactly as it was: the scripts
// before it in the same upgrade are undone too.
TEST_F(資料模型測試, 腳本失敗時檔案維持舊版不變) {
    const QString f = 檔案();
    資料模型::準備資料庫(f, k密碼, {v1});
    {
        資料庫連線 cn(連線(f));
        cn.執行("INSERT INTO 甲 VALUES ('a', '1')");
    }
    資料庫::清空連線池();
    const QByteArray 前 = 雜湊(f);
    const 遷移 壞{4, "壞", "CREATE TABLE 丁 (x); INSERT INTO 沒有此表 VALUES (1);"};
    try {
        資料模型::準備資料庫(f, k密碼, {v1, v2, v3, 壞});
        FAIL() << "a failing script must fail the upgrade";
    } catch (const 資料庫錯誤& e) {
        EXPECT_EQ(e.種類(), 錯誤種類::其他);
        EXPECT_TRUE(e.訊息().contains("4")) << e.訊息().toStdString();
    }
    資料庫::清空連線池();
    EXPECT_EQ(雜湊(f), 前);
    EXPECT_EQ(版本(f), 1);
    EXPECT_FALSE(有物件(f, "乙"));
    EXPECT_FALSE(QFile::exists(f + "-journal"));
}

// A script may not end or split the upgrade's transaction, attach another
// file or leave the rollback journal: each is refused before it runs.
TEST_F(資料模型測試, 腳本不可結束交易或改變日誌模式) {
    const QString f = 檔案();
    資料模型::準備資料庫(f, k密碼, {v1});
    資料庫::清空連線池();
    const QByteArray 前 = 雜湊(f);
    const char* 腳本們[] = {
        "CREATE TABLE 乙 (k); COMMIT; CREATE TABLE 丙 (k);",
        "CREATE TABLE 乙 (k); ROLLBACK;",
        "END; BEGIN;",
        "SAVEPOINT x; CREATE TABLE 乙 (k); RELEASE x;",
        "PRAGMA journal_mode = WAL;",
        "PRAGMA user_version = 99;",
        "ATTACH DATABASE 'other.mdb' AS o;",
    };
    for (const char* s : 腳本們) {
        EXPECT_THROW(資料模型::準備資料庫(f, k密碼, {v1, {2, "壞", QString::fromUtf8(s)}}),
                     資料庫錯誤)
            << s;
        EXPECT_EQ(版本(f), 1) << s;
    }
    資料庫::清空連線池();
    EXPECT_EQ(雜湊(f), 前);
    EXPECT_FALSE(QFile::exists(檔案("other.mdb")));
}

// A file written by a newer program is refused with the clear message and
// not a byte of it changes.
TEST_F(資料模型測試, 較新檔案被拒且一位元組都不變) {
    const QString f = 檔案();
    資料模型::準備資料庫(f, k密碼, {v1, v2});
    資料庫::清空連線池();
    const QByteArray 前 = 雜湊(f);
    try {
        資料模型::準備資料庫(f, k密碼, {v1});
        FAIL() << "a newer file must be refused";
    } catch (const 資料庫錯誤& e) {
        EXPECT_EQ(e.種類(), 錯誤種類::其他);
        EXPECT_EQ(e.訊息(), 資料模型::版本過新訊息(2, 1));
    }
    資料庫::清空連線池();
    EXPECT_EQ(雜湊(f), 前);

    // The same with the program's own list.
    {
        資料庫連線 cn(連線(f));
        cn.執行(QStringLiteral("PRAGMA user_version = %1").arg(資料模型::目前版本() + 1));
    }
    資料庫::清空連線池();
    const QByteArray 前2 = 雜湊(f);
    try {
        資料模型::準備資料庫(f, k密碼);
        FAIL() << "a newer file must be refused";
    } catch (const 資料庫錯誤& e) {
        EXPECT_EQ(e.訊息(), 資料模型::版本過新訊息(資料模型::目前版本() + 1));
        EXPECT_TRUE(e.訊息().contains(QString::number(資料模型::目前版本() + 1)));
    }
    資料庫::清空連線池();
    EXPECT_EQ(雜湊(f), 前2);
}

TEST_F(資料模型測試, 新檔建立失敗時不留下檔案) {
    const QString f = 檔案();
    EXPECT_THROW(資料模型::準備資料庫(f, k密碼, {v1, {2, "壞", "CREATE TABLE 甲 (x);"}}),
                 資料庫錯誤);
    EXPECT_FALSE(QFile::exists(f));
    EXPECT_FALSE(QFile::exists(f + "-journal"));
    // An empty key would leave the file unencrypted: refused, nothing made.
    EXPECT_THROW(資料模型::準備資料庫(f, "", {v1}), 資料庫錯誤);
    EXPECT_FALSE(QFile::exists(f));
    // Two scripts under one number are refused before anything is made.
    EXPECT_THROW(資料模型::準備資料庫(f, k密碼, {v1, v2, {2, "又二", "CREATE TABLE x (k);"}}),
                 資料庫錯誤);
    EXPECT_THROW(資料模型::準備資料庫(f, k密碼, {v2, v1}), 資料庫錯誤);
    EXPECT_FALSE(QFile::exists(f));
}

TEST_F(資料模型測試, 金鑰錯誤為一般錯誤且檔案不變) {
    const QString f = 檔案();
    資料模型::準備資料庫(f, k密碼, {v1});
    資料庫::清空連線池();
    const QByteArray 前 = 雜湊(f);
    try {
        資料模型::準備資料庫(f, "wrong", {v1, v2});
        FAIL();
    } catch (const 資料庫錯誤& e) {
        EXPECT_EQ(e.種類(), 錯誤種類::一般錯誤);
    }
    EXPECT_TRUE(QFile::exists(f));
    EXPECT_EQ(雜湊(f), 前);
}

// Workstations started at once on an older file: one upgrades, the others
// wait for it and find the file current; the scripts run once.
TEST_F(資料模型測試, 多個工作站同時啟動只升級一次) {
    const QString f = 檔案();
    資料模型::準備資料庫(f, k密碼, {v1});
    資料庫::清空連線池();
    // A slow script widens the window in which the others read the old version.
    const 遷移 慢{
        2, "慢",
        "CREATE TABLE 乙 (k INTEGER PRIMARY KEY);"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000) "
        "INSERT INTO 乙 SELECT i FROM n;"};
    constexpr int 數 = 4;
    std::atomic<int> 就緒{0}, 升級{0}, 最新{0}, 錯誤{0};
    std::vector<std::thread> ts;
    for (int i = 0; i < 數; ++i) {
        ts.emplace_back([&] {
            ++就緒;
            while (就緒 < 數) std::this_thread::yield();
            try {
                準備結果 r = 資料模型::準備資料庫(f, k密碼, {v1, 慢});
                ++(r == 準備結果::已升級 ? 升級 : 最新);
            } catch (const 資料庫錯誤&) {
                ++錯誤;
            }
        });
    }
    for (auto& t : ts) t.join();
    EXPECT_EQ(錯誤, 0);
    EXPECT_EQ(升級, 1);
    EXPECT_EQ(最新, 數 - 1);
    資料庫連線 cn(連線(f));
    EXPECT_EQ(cn.單值("SELECT count(*) FROM 乙").toInt(), 100000);
}

// The tables the start-up, the login, the session registry, the system
// settings and the user accounts read and write, with their columns (in this
// order where a reader goes by position) and keys.
TEST_F(資料模型測試, 登入與工作階段的資料表與欄位) {
    struct 表 {
        const char* 名稱;
        QStringList 欄位;
        QStringList 鍵;
        bool 依序;
    };
    QStringList 權限欄{"管理者", "使用者", "密碼"}, 明細欄{"使用者"}, 設定欄;
    for (const char* m :
         {"銷貨作業", "生產管理", "應收帳款", "基本資料", "進貨作業", "報價作業", "應付帳款",
          "產品管理", "會計", "薪資", "電子發票", "票據兌現", "系統維護"}) {
        權限欄 << QString(m) + "權限";
        明細欄 << m << QString(m) + "細部";
    }
    for (int i = 1; i <= 11; ++i) 設定欄 << QString("設定%1").arg(i);
    const 表 表列[] = {
        {"SYSUSER", {"ID", "IDATE", "ITIME", "USER"}, {"ID"}, false},
        {"SYSLOAD", {"ID", "COMPUTER", "USER", "DATE"}, {"ID", "COMPUTER"}, false},
        {"使用者資料", 權限欄, {"使用者"}, true},
        {"使用者資料明細", 明細欄, {"使用者"}, true},
        {"設定", 設定欄, {}, false},
        {"業務資料", {"業務員代號", "業務員名稱"}, {"業務員代號"}, false},
        {"送貨附註說明", {"第一聯", "第二聯", "第三聯"}, {}, false},
        {"促銷資訊", {"促銷資訊", "促銷資訊字體大小"}, {}, false},
        {"發薪日期設定", {"發薪方式", "發薪日期", "員工薪資表預設"}, {}, false},
        {"公司章", {"IMAGE"}, {}, false},
    };
    const QString f = 檔案();
    資料模型::準備資料庫(f, k密碼);
    資料庫連線 cn(連線(f));
    for (const 表& t : 表列) {
        資料集 rs = cn.查詢(QStringLiteral("PRAGMA table_info(\"%1\")").arg(t.名稱));
        QStringList 欄位, 鍵;
        for (; !rs.eof(); rs.MoveNext()) {
            欄位 << rs.文字("name");
            if (rs.值("pk").toInt() > 0) 鍵 << rs.文字("name");
        }
        ASSERT_FALSE(欄位.isEmpty()) << t.名稱;
        if (t.依序) {
            EXPECT_EQ(欄位.mid(0, t.欄位.size()), t.欄位) << t.名稱;
        }
        for (const QString& c : t.欄位)
            EXPECT_TRUE(欄位.contains(c)) << t.名稱 << " " << c.toStdString();
        EXPECT_EQ(鍵, t.鍵) << t.名稱;
    }
}
