// The words shown for each kind of database error, and the engine's text
// kept after them.
#include <gtest/gtest.h>

#include <cerrno>

// Has to stand before the header, which declares its key functions only when this is defined.
#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include "platform/database/錯誤說明.h"
#include "support/暫存資料庫.h"
#include "測試工具.h"

TEST(錯誤說明, 各種錯誤對應的說明) {
    struct 案例 {
        int 引擎碼;
        int 系統碼;
        錯誤情形 情形;
        const char* 關鍵字;
    };
    // The engine code alone does not settle the case: SQLITE_IOERR_WRITE is read-only with EROFS
    // but a full disk with ENOSPC, and SQLITE_CANTOPEN is read-only with EACCES but cannot-open
    // with ENOENT. An extended code such as SQLITE_READONLY_DBMOVED falls under its base code.
    const 案例 cases[] = {
        {SQLITE_CORRUPT, 0, 錯誤情形::檔案損壞, "已損壞"},
        {SQLITE_NOTADB, 0, 錯誤情形::金鑰不符, "Tallyforge.ini"},
        {SQLITE_READONLY, 0, 錯誤情形::唯讀, "唯讀"},
        {SQLITE_READONLY_DBMOVED, 0, 錯誤情形::唯讀, "唯讀"},
        {SQLITE_CANTOPEN, EACCES, 錯誤情形::唯讀, "權限"},
        {SQLITE_IOERR_WRITE, EROFS, 錯誤情形::唯讀, "權限"},
        {SQLITE_FULL, 0, 錯誤情形::磁碟已滿, "磁碟空間已滿"},
        {SQLITE_IOERR_WRITE, ENOSPC, 錯誤情形::磁碟已滿, "磁碟空間已滿"},
        {SQLITE_BUSY, 0, 錯誤情形::忙碌, "其他工作站"},
        {SQLITE_LOCKED, 0, 錯誤情形::忙碌, "其他工作站"},
        {SQLITE_CANTOPEN, ENOENT, 錯誤情形::無法開啟, "無法開啟"},
        {SQLITE_IOERR_READ, EIO, 錯誤情形::讀寫錯誤, "網路磁碟機"},
        {SQLITE_CONSTRAINT_PRIMARYKEY, 0, 錯誤情形::無, ""},
        {SQLITE_ERROR, 0, 錯誤情形::無, ""},
    };
    for (const 案例& c : cases) {
        SCOPED_TRACE(c.引擎碼);
        EXPECT_EQ(錯誤說明::判斷(c.引擎碼, c.系統碼), c.情形);
        const QString 文字 = 錯誤說明::加上說明("engine text", c.引擎碼, c.系統碼);
        // Errors without an explanation, such as a duplicate key, keep the engine's text
        // unchanged, with no brackets added.
        if (c.情形 == 錯誤情形::無) {
            EXPECT_EQ(文字, "engine text");
        } else {
            EXPECT_TRUE(文字.startsWith(錯誤說明::說明(c.情形))) << 文字.toStdString();
            EXPECT_TRUE(文字.contains(QString::fromUtf8(c.關鍵字))) << 文字.toStdString();
            EXPECT_TRUE(文字.endsWith("(engine text)")) << 文字.toStdString();
        }
    }
    // The busy message stays the one the forms know.
    EXPECT_EQ(錯誤說明::說明(錯誤情形::忙碌), 資料庫::忙碌訊息());
}

// Errors met through the layer carry the words first and the engine's text
// after them.
TEST(錯誤說明, 資料庫層的錯誤帶有說明與引擎原文) {
    暫存資料庫 db(false);
    {
        資料庫連線 cn(db.連線字串());
        填入資料(cn);
        // Makes writes on this handle fail as read-only while the file's own permissions stay as
        // they are.
        cn.執行("PRAGMA query_only = 1");
        資料庫錯誤 e = 捕捉錯誤([&] { cn.執行("DELETE FROM 資料"); });
        EXPECT_TRUE(e.訊息().startsWith(錯誤說明::說明(錯誤情形::唯讀))) << e.what();
        EXPECT_TRUE(e.訊息().contains("readonly")) << e.what();
    }
    // Drops the idle handle, which still has query_only set and may hold pages in its cache; the
    // reads below must come from the file.
    資料庫::清空連線池();
    {
        資料庫錯誤 e = 捕捉錯誤([&] { 資料庫連線 cn(連線設定::組成(db.檔案(), "wrong")); });
        EXPECT_EQ(e.種類(), 錯誤種類::一般錯誤);
        EXPECT_TRUE(e.訊息().startsWith(錯誤說明::說明(錯誤情形::金鑰不符))) << e.what();
        EXPECT_TRUE(e.訊息().contains("not a database")) << e.what();
    }
    // Bytes 10240 to 14335 are overwritten, leaving the start of the file intact: opening still
    // works, and the error comes only when count(v) goes through the rows.
    覆寫(db.檔案(), 1024 * 10, QByteArray(4096, '\x5a'));
    {
        資料庫連線 cn(db.連線字串());
        資料庫錯誤 e = 捕捉錯誤([&] { cn.查詢("SELECT count(v) FROM 資料"); });
        EXPECT_TRUE(e.訊息().startsWith(錯誤說明::說明(錯誤情形::檔案損壞))) << e.what();
        EXPECT_TRUE(e.訊息().contains("malformed")) << e.what();
    }
}

TEST(錯誤說明, 檔案錯誤說明哪個檔案與原因) {
    const QString t = 錯誤說明::檔案錯誤("無法讀取安裝設定檔", "/x/Tallyforge.ini", EACCES);
    EXPECT_TRUE(t.startsWith("無法讀取安裝設定檔 /x/Tallyforge.ini: 這個帳號沒有存取權限"))
        << t.toStdString();
    EXPECT_TRUE(t.endsWith(")"));
    EXPECT_TRUE(錯誤說明::檔案錯誤("無法建立", "f", ENOSPC).contains("磁碟空間已滿"));
    // A system code of 0 means no known reason, so the text ends after the file name, without
    // colon or brackets.
    EXPECT_EQ(錯誤說明::檔案錯誤("無法建立", "f", 0), "無法建立 f");
}
