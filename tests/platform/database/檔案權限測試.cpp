// The access of a new database file and of a compacted copy: this account's
// alone, or the group's too in a folder marked shared, whatever the mask.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QTemporaryDir>

#include "data/資料模型.h"
#include "platform/database/資料庫.h"
#include "測試工具.h"

namespace {
// Returns the permission bits with the file type masked off. The zeroed struct makes a failed stat
// read as 0, which matches none of the expected modes.
unsigned 權限(const QString& 路徑) {
    struct stat st {};
    ::stat(QFile::encodeName(路徑).constData(), &st);
    return st.st_mode & 07777;
}
}  // namespace

TEST(檔案權限, 新資料庫與複本只有本帳號可讀_共用資料夾中群組可讀寫) {
    struct 例 {
        bool 共用;
        mode_t 遮罩;
        unsigned 期望;
    };
    // Applied to 0660, mask 022 would leave 0640 and mask 077 would leave 0600, so the shared
    // cases pass only when the mask has no say in the result.
    const 例 例們[] = {{false, 022, 0600}, {false, 0, 0600}, {true, 022, 0660}, {true, 077, 0660}};
    for (const auto& e : 例們) {
        SCOPED_TRACE(testing::Message() << "shared " << e.共用 << " umask 0" << std::oct << e.遮罩);
        QTemporaryDir d;
        if (e.共用) {
            // Group access plus the setgid bit is what marks the folder as shared here.
            ASSERT_EQ(::chmod(QFile::encodeName(d.path()).constData(), 02770), 0);
        }
        EXPECT_EQ(資料庫::檔案權限(d.path()), e.期望);
        const QString 原檔 = d.path() + "/Tallyforge.mdb", 複本 = d.path() + "/備份.mdb";
        // The mask belongs to the whole process, so it is put back once both files exist.
        const mode_t 原遮罩 = ::umask(e.遮罩);
        資料模型::建立空資料庫(原檔, "k");
        {
            資料庫連線 cn(連線設定::組成(原檔, "k"));
            cn.執行("CREATE TABLE t (x)");
        }
        資料庫::壓縮複製(原檔, "k", 複本, "k");
        ::umask(原遮罩);
        EXPECT_EQ(權限(原檔), e.期望);
        EXPECT_EQ(權限(複本), e.期望);
        EXPECT_TRUE(資料庫::可開啟(複本, "k"));
        // Pooled connections to the file are closed before QTemporaryDir removes the folder.
        資料庫::清空檔案連線(原檔);
    }
}

TEST(檔案權限, 無法建立時說明檔案與原因且不取代已有的檔案) {
    QTemporaryDir d;
    const QString 已有 = d.path() + "/a.mdb";
    {
        QFile f(已有);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    ::chmod(QFile::encodeName(已有).constData(), 0644);
    const 資料庫錯誤 e1 = 捕捉錯誤([&] { 資料庫::建立資料庫檔(已有); });
    EXPECT_EQ(e1.訊息(), "目標檔案已存在: " + 已有);
    // The refused call must not have tightened the existing file to 0600 either.
    EXPECT_EQ(權限(已有), 0644u);
    const QString 沒有資料夾 = d.path() + "/沒有/a.mdb";
    const 資料庫錯誤 e2 = 捕捉錯誤([&] { 資料庫::建立資料庫檔(沒有資料夾); });
    EXPECT_TRUE(e2.訊息().startsWith("無法建立檔案 " + 沒有資料夾 + ": 檔案或資料夾不存在"))
        << e2.訊息().toStdString();
}
