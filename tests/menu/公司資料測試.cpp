// The company profile row, its logo bytes and the heading of a print.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/公司資料.h"
#include "core/工作階段.h"
#include "support/暫存資料庫.h"
#include "測試輔助.h"

using namespace 公司資料;

namespace {

// Byte i is (i * 31 + 7) & 0xff: 7, 38, 69 and so on. Byte 231 is zero, so the longer logos here
// also show that nothing stops at a null byte.
QByteArray 位元組(int 長度) {
    QByteArray b(長度, '\0');
    for (int i = 0; i < 長度; ++i) b[i] = static_cast<char>((i * 31 + 7) & 0xff);
    return b;
}

class 公司資料測試 : public ::testing::Test {
  protected:
    暫存資料庫 db;
    void SetUp() override {
        // The session is shared by the whole process, so values left by an earlier test must go
        // before this one sets its own.
        g().重設();
        g().g連線字串 = db.連線字串();
        // The print heading writes its temporary logo file into this folder.
        g().g程式資料夾 = db.資料夾();
    }
    void TearDown() override { g().重設(); }
    int 列數() {
        資料庫連線 cn(db.連線字串());
        return cn.單值("SELECT COUNT(*) FROM 公司基本資料").toInt();
    }
    // Returned as a QVariant because Null has to be told from an empty byte array.
    QVariant 商標欄() {
        資料庫連線 cn(db.連線字串());
        return cn.單值("SELECT IMAGE FROM 公司基本資料");
    }
};

}  // namespace

TEST_F(公司資料測試, 空表讀不到而第一次儲存新增一列) {
    EXPECT_FALSE(讀取(db.連線字串()).has_value());
    記錄 r;
    r.公司名稱 = "  Ostrel 貿易  ";
    r.電話 = "02-1234";
    r.判斷 = "1";
    儲存(db.連線字串(), r);
    EXPECT_EQ(列數(), 1);
    r.公司名稱 = "Ostrel 貿易二";
    // The second save must replace the first row, so the count stays at 1.
    儲存(db.連線字串(), r);
    EXPECT_EQ(列數(), 1);
    auto back = 讀取(db.連線字串());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->公司名稱, "Ostrel 貿易二");
    EXPECT_EQ(back->電話, "02-1234");
    EXPECT_EQ(back->判斷, "1");
    EXPECT_FALSE(back->商標.has_value());
}

TEST_F(公司資料測試, 商標存入檔案的位元組) {
    for (int 長度 : {1, 10000, 20000, 25000}) {
        記錄 r;
        r.商標 = 位元組(長度);
        儲存(db.連線字串(), r);
        auto back = 讀取(db.連線字串());
        ASSERT_TRUE(back && back->商標) << 長度;
        EXPECT_EQ(*back->商標, 位元組(長度)) << 長度;
    }
    // No logo and an empty one are both stored as Null.
    記錄 無;
    // The row still holds the 25000 bytes of the last pass, so a Null here shows that the old logo
    // was cleared.
    儲存(db.連線字串(), 無);
    EXPECT_TRUE(商標欄().isNull());
    // The optional now has a value, an array of no bytes, which differs from having none.
    無.商標 = QByteArray();
    儲存(db.連線字串(), 無);
    EXPECT_TRUE(商標欄().isNull());
}

TEST_F(公司資料測試, 儲存用商標依旗標與工作檔) {
    const QString 工作檔 = db.資料夾() + "/logo.tmp";
    EXPECT_FALSE(儲存用商標(true, 工作檔).has_value());  // no work file: Null, no failure
    QFile f(工作檔);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_FALSE(儲存用商標(true, 工作檔).has_value());  // zero bytes
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(位元組(25000));
    f.close();
    EXPECT_FALSE(儲存用商標(false, 工作檔).has_value());  // flag cleared: Null
    // Same file as the line before: the flag alone decides.
    auto b = 儲存用商標(true, 工作檔);
    ASSERT_TRUE(b.has_value());
    EXPECT_EQ(*b, 位元組(25000));
}

// A work file that is there but cannot be read (a folder in its place; no
// file permission stops root) is refused, never stored as no logo.
TEST_F(公司資料測試, 讀不出的商標工作檔不當作無商標) {
    const QString 工作檔 = db.資料夾() + "/logo_dir.tmp";
    // The subfolder makes the work file's own path a folder, which exists but cannot be opened as
    // a file.
    ASSERT_TRUE(QDir().mkpath(工作檔 + "/sub"));
    try {
        儲存用商標(true, 工作檔);
        ADD_FAILURE() << "no error";
    } catch (const 資料庫錯誤& e) {
        EXPECT_EQ(e.訊息(), "無法讀取圖檔: " + 工作檔);
    }
    EXPECT_FALSE(儲存用商標(false, 工作檔).has_value());  // flag cleared: not read at all
}

TEST_F(公司資料測試, 列印抬頭讀入工作階段並寫出暫存商標檔) {
    {
        資料庫連線 cn(db.連線字串());
        cn.執行(
            "INSERT INTO 公司基本資料 (公司名稱, 公司地址, 電話, 傳真, IMAGE) "
            "VALUES (' 甲公司 ', '台北市', NULL, ' 02-9 ', ?)",
            {位元組(300)});
    }
    QString 檔案;
    {
        // The inner block ends this object's life, and its end must remove the file and clear the
        // flag.
        列印公司抬頭 抬頭(true);
        EXPECT_EQ(g().g公司名稱, "甲公司");
        EXPECT_EQ(g().g公司地址, "台北市");
        EXPECT_EQ(g().g公司電話, "");
        EXPECT_EQ(g().g公司傳真, "02-9");
        EXPECT_TRUE(g().g列印商標);
        // Copied out because the path is needed after the heading is gone.
        檔案 = g().g商標檔案;
        EXPECT_EQ(QFileInfo(檔案).absolutePath(), QFileInfo(db.資料夾()).absoluteFilePath());
        QFile f(檔案);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), 位元組(300));
    }
    EXPECT_FALSE(QFile::exists(檔案));
    EXPECT_FALSE(g().g列印商標);
}

TEST_F(公司資料測試, 沒有商標時不沿用前次的商標旗標) {
    {
        資料庫連線 cn(db.連線字串());
        cn.執行("INSERT INTO 公司基本資料 (公司名稱) VALUES ('乙')");
    }
    // Stale values as an earlier print could leave them; the row below has no logo and must clear
    // the flag.
    g().g列印商標 = true;
    g().g商標檔案 = "/nonexistent/old.tmp";
    列印公司抬頭 抬頭(true);
    EXPECT_FALSE(g().g列印商標);
    EXPECT_EQ(g().g公司名稱, "乙");
}

TEST_F(公司資料測試, 空表時抬頭保留原值) {
    g().g公司名稱 = "原名";
    EXPECT_FALSE(讀取公司抬頭(db.連線字串()));
    EXPECT_EQ(g().g公司名稱, "原名");
}
