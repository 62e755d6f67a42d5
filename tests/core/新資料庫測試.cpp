/*
 * Builds encrypted database files in temporary folders and checks what a new one holds: its tables
 * and version, the administrator, the default rows of the settings tables and the company record
 * taken from the install settings. The fixture finishes a database before each of its tests; the
 * plain tests prepare their own, since they need another starting state. Results are read back
 * through a connection string made of path and key. The connection pool is emptied before a file
 * or its folder is removed.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/使用者權限.h"
#include "core/公司資料.h"
#include "core/安裝設定.h"
#include "core/新資料庫.h"
#include "data/資料模型.h"
#include "platform/database/資料庫.h"
#include "登入測試環境.h"

class 新資料庫測試 : public ::testing::Test {
  protected:
    void SetUp() override {
        // Has to precede 建立, which stores the administrator's password as a hash: libsodium's
        // minimum cost keeps a set-up that runs before each test quick.
        密碼雜湊::設定強度(crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN);
        設定 = 安裝設定::產生();
        檔案 = 資料夾.path() + "/Tallyforge.mdb";
        新資料庫::建立(檔案, 設定.資料庫密碼, 設定);
        cs = 連線設定::組成(檔案, 設定.資料庫密碼);
    }
    // Runs before the members are destroyed, so the pool lets go of the file before 資料夾 deletes
    // it.
    void TearDown() override { 資料庫::清空連線池(); }

    QTemporaryDir 資料夾;
    安裝設定 設定;
    QString 檔案, cs;
};

TEST_F(新資料庫測試, 加密檔案含全部資料表與目前版本) {
    QFile f(檔案);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // A plain SQLite file starts with this text, so its absence shows that even the header is
    // encrypted.
    EXPECT_FALSE(f.read(16).startsWith("SQLite format 3"));
    f.close();
    EXPECT_FALSE(資料庫::可開啟(檔案, "wrong"));
    資料庫連線 cn(cs);
    for (const char* t : {"SYSUSER", "SYSLOAD", "使用者資料", "使用者資料明細", "設定", "業務資料",
                          "送貨附註說明", "促銷資訊", "發薪日期設定"})
        EXPECT_TRUE(cn.資料表存在(t)) << t;
    // SQLite leaves user_version to the application; here it carries the data model's version.
    EXPECT_EQ(cn.單值("PRAGMA user_version").toInt(), 資料模型::目前版本());
    // Nothing but the finished file is left in the folder.
    EXPECT_EQ(QDir(資料夾.path()).entryList(QDir::Files), QStringList({"Tallyforge.mdb"}));
}

TEST_F(新資料庫測試, 管理者admin與初始密碼) {
    資料庫連線 cn(cs);
    auto rs = cn.查詢("SELECT * FROM 使用者資料");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.文字("使用者"), "admin");
    EXPECT_EQ(rs.文字("管理者"), "Y");
    const QString 密碼 = rs.文字("密碼");
    EXPECT_TRUE(密碼雜湊::是雜湊值(密碼));
    EXPECT_FALSE(密碼.contains(設定.管理者初始密碼));
    EXPECT_TRUE(密碼雜湊::相符(設定.管理者初始密碼, 密碼));
    // Walks the module table, so a module added there without its grant in the new row fails here.
    for (const 模組定義& m : 全部模組()) EXPECT_EQ(rs.文字(m.權限欄()), "1");

    rs = cn.查詢("SELECT * FROM 使用者資料明細");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.文字("使用者"), "admin");
    for (const 模組定義& m : 全部模組()) {
        EXPECT_EQ(rs.文字(m.名稱), "1");
        EXPECT_EQ(rs.文字(m.細部欄()), m.管理者細部);
    }
    // Written out because the loop compares with 管理者細部 itself and would follow a mistake made
    // there. This one is seven ones and five zeros: the administrator does not get every detail
    // right.
    EXPECT_EQ(rs.文字("銷貨作業細部"), "111111100000");
    EXPECT_EQ(rs.文字("產品管理細部"), "111111100");
    EXPECT_EQ(rs.文字("會計細部"), QString(20, '1'));
}

TEST_F(新資料庫測試, 單列設定表的預設列) {
    資料庫連線 cn(cs);
    auto rs = cn.查詢("SELECT * FROM 設定");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.文字("設定1"), "1");
    for (int i = 2; i <= 11; ++i) EXPECT_EQ(rs.文字(QString("設定%1").arg(i)), "0");

    rs = cn.查詢("SELECT * FROM 送貨附註說明");
    ASSERT_EQ(rs.RecordCount(), 1);
    const QString 附註 = rs.文字("第一聯");
    // The sentence has 30 characters and each of the three copies adds two blanks and seven
    // characters: 30 + 3 × 9 = 57. A lost blank shows here.
    EXPECT_EQ(附註.size(), 57);
    EXPECT_TRUE(附註.startsWith("附註：貨款未清及票據未兌現前，上列貨物所有權，概屬賣方所有。"));
    EXPECT_TRUE(附註.endsWith("。  第一聯：收款聯  第二聯：銷貨人  第三聯：客戶聯"));
    EXPECT_TRUE(rs.值("第二聯").isNull());
    EXPECT_TRUE(rs.值("第三聯").isNull());

    // In SQL, || gives NULL as soon as one operand is NULL, so this one text proves all three
    // columns are set, and that 05 keeps its leading zero.
    rs = cn.查詢("SELECT 發薪方式 || '|' || 發薪日期 || '|' || 員工薪資表預設 FROM 發薪日期設定");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.文字(0), "1|05|0");

    for (const char* t : {"促銷資訊", "SYSUSER", "SYSLOAD", "業務資料"})
        EXPECT_EQ(cn.單值(QString("SELECT COUNT(*) FROM %1").arg(t)).toInt(), 0) << t;
}

TEST(新資料庫預設列, 每個單列設定表各得一列預設值) {
    密碼雜湊::設定強度(crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN);
    QTemporaryDir 資料夾;
    const QString 檔案 = 資料夾.path() + "/t.mdb";
    // Prepared and filled in two steps, unlike the fixture, so that settings tables can be added
    // in between.
    資料模型::準備資料庫(檔案, "k");
    const QString cs = 連線設定::組成(檔案, "k");
    {
        // The settings tables of the statement and delivery-note prints.
        資料庫連線 cn(cs);
        for (const char* t : {"系統設定", "請款單設定", "送貨單選項設定"}) {
            if (cn.資料表存在(t)) continue;
            QStringList 欄;
            // The columns come from the defaults themselves; 其他 has no default and has to stay
            // NULL.
            for (const 新資料庫::預設列& r : 新資料庫::單列設定預設())
                if (r.表 == t)
                    for (const auto& c : r.欄值) 欄 << c.first + " TEXT";
            cn.執行(QString("CREATE TABLE %1 (%2, 其他 TEXT)").arg(t, 欄.join(", ")));
        }
    }
    新資料庫::寫入初始資料(cs, 安裝設定::產生());
    資料庫連線 cn(cs);
    // Gives the row as "column=value" in column order without its NULLs, so a missing default and
    // a column filled unexpectedly both change the text.
    auto 列 = [&](const char* 表) {
        auto rs = cn.查詢(QString("SELECT * FROM %1").arg(表));
        EXPECT_EQ(rs.RecordCount(), 1) << 表;
        QStringList r;
        for (int i = 0; i < rs.欄位數(); ++i)
            if (!rs.值(i).isNull()) r << rs.欄位名稱()[i] + "=" + rs.文字(i);
        return r.join(" ");
    };
    EXPECT_EQ(列("系統設定"), "設定1=0 設定2=0 設定3=0 設定4=0");
    EXPECT_EQ(列("請款單設定"),
              "選擇報表=1 紙張大小=1 列印欄位=1 設定1=0 設定2=0 設定3=0 設定4=0 設定5=0");
    EXPECT_EQ(列("設定"),
              "設定1=1 設定2=0 設定3=0 設定4=0 設定5=0 設定6=0 設定7=0 設定8=0 設定9=0 設定10=0 "
              "設定11=0");
    EXPECT_EQ(列("送貨單選項設定"),
              "報表=1 列印金額=2 列印備註=2 列印抬頭=2 字體大小=1 紙張大小=1");
    EXPECT_EQ(列("發薪日期設定"), "發薪方式=1 發薪日期=05 員工薪資表預設=0");
    // The first copy's footnote as printed, two blanks before each copy's name.
    EXPECT_EQ(列("送貨附註說明"),
              "第一聯=附註：貨款未清及票據未兌現前，上列貨物所有權，概屬賣方所有。"
              "  第一聯：收款聯  第二聯：銷貨人  第三聯：客戶聯");
    資料庫::清空連線池();
}

TEST_F(新資料庫測試, 已有檔案時不覆蓋) {
    const qint64 大小 = QFileInfo(檔案).size();
    EXPECT_THROW(新資料庫::建立(檔案, "other", 設定), 資料庫錯誤);
    EXPECT_EQ(QFileInfo(檔案).size(), 大小);
    // The size alone could hide a new database of equal length under the other key; the old key
    // still opening it rules that out.
    EXPECT_TRUE(資料庫::可開啟(檔案, 設定.資料庫密碼));
}

TEST(新資料庫啟動, 沒有或空的檔案建立新資料庫而已有的不動) {
    密碼雜湊::設定強度(crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN);
    const 安裝設定 設定 = 安裝設定::產生();
    QTemporaryDir 資料夾;
    const QString 檔案 = 資料夾.path() + "/Tallyforge.mdb";
    auto 使用者 = [&] {
        資料庫連線 cn(連線設定::組成(檔案, 設定.資料庫密碼));
        return cn.單值("SELECT 使用者 FROM 使用者資料").toString();
    };

    // An empty file is no database: it is replaced by a new one with its
    // administrator, so that somebody can log in.
    QFile 空(檔案);
    ASSERT_TRUE(空.open(QIODevice::WriteOnly));
    空.close();
    ASSERT_TRUE(新資料庫::建立或取代空檔(檔案, 設定.資料庫密碼, 設定));
    EXPECT_EQ(使用者(), "admin");
    EXPECT_EQ(QDir(資料夾.path()).entryList(QDir::Files), QStringList({"Tallyforge.mdb"}));

    // A database that stands there (made by another workstation a moment ago)
    // is left as it is.
    {
        資料庫連線 cn(連線設定::組成(檔案, 設定.資料庫密碼));
        // Marks this database: one created afresh would answer "admin" again.
        cn.執行("UPDATE 使用者資料 SET 使用者 = 'boss'");
    }
    資料庫::清空連線池();
    EXPECT_FALSE(新資料庫::建立或取代空檔(檔案, 設定.資料庫密碼, 設定));
    EXPECT_EQ(使用者(), "boss");

    // A pooled connection could keep the removed file open and go on reading it in place of the
    // new one.
    資料庫::清空連線池();
    ASSERT_TRUE(QFile::remove(檔案));
    ASSERT_TRUE(新資料庫::建立或取代空檔(檔案, 設定.資料庫密碼, 設定));
    EXPECT_EQ(使用者(), "admin");
    資料庫::清空連線池();
}

TEST(新資料庫公司資料, 以安裝設定的公司資料建立公司基本資料) {
    密碼雜湊::設定強度(crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN);
    安裝設定 設定 = 安裝設定::產生();
    // The blank at the end is deliberate: the record has to hold the name without it.
    設定.公司名稱 = "大成貿易有限公司 ";
    設定.公司地址 = "台北市中山北路一段1號";
    設定.公司電話 = "02-2345-6789";
    設定.公司傳真 = "02-2345-6780";
    設定.公司統一編號 = "12345675";
    設定.公司附註 = "貨款請於每月25日前匯入";
    QTemporaryDir 資料夾;
    const QString 檔案 = 資料夾.path() + "/Tallyforge.mdb";
    // With this mask a file created as 0666 ends up 0644, so the 0600 expected below can't come
    // from the mask. It is process-wide, hence put back right after.
    const mode_t 原遮罩 = ::umask(022);
    新資料庫::建立(檔案, 設定.資料庫密碼, 設定);
    ::umask(原遮罩);
    const QString cs = 連線設定::組成(檔案, 設定.資料庫密碼);
    const auto r = 公司資料::讀取(cs);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->公司名稱, "大成貿易有限公司");
    EXPECT_EQ(r->請款名稱, "大成貿易有限公司");
    EXPECT_EQ(r->公司地址, "台北市中山北路一段1號");
    EXPECT_EQ(r->電話, "02-2345-6789");
    EXPECT_EQ(r->傳真, "02-2345-6780");
    EXPECT_EQ(r->統一編號, "12345675");
    // The note of the install settings is kept in the record's 系統設定.
    EXPECT_EQ(r->系統設定, "貨款請於每月25日前匯入");
    EXPECT_EQ(r->判斷, "0");
    EXPECT_FALSE(r->商標.has_value());
    // The file is this account's alone, whatever the mask lets through.
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(檔案).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);

    // A database that has its company record keeps it.
    {
        資料庫連線 cn(cs);
        安裝設定 其他 = 設定;
        其他.公司名稱 = "別家";
        EXPECT_FALSE(新資料庫::寫入公司預設(cn, 其他));
        // The count would show a second record, the name read below an overwritten one.
        EXPECT_EQ(cn.單值("SELECT count(*) FROM 公司基本資料").toInt(), 1);
    }
    EXPECT_EQ(公司資料::讀取(cs)->公司名稱, "大成貿易有限公司");
    資料庫::清空連線池();
}
