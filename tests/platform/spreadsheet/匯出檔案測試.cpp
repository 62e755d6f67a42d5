// The folder an export proposes on an account with and without a documents
// folder, and the messages of a target that cannot be written.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/spreadsheet/匯出檔案.h"
#include "support/暫時家目錄.h"

namespace {

TEST(匯出檔案, 預設資料夾一定存在) {
    struct 例 {
        const char* 名;
        void (*準備)(const 暫時家目錄&);
        bool 用文件夾;
    } 表[] = {
        {"no documents folder", [](const 暫時家目錄&) {}, false},
        {"documents folder", [](const 暫時家目錄& 家) { ASSERT_TRUE(QDir(家.路徑()).mkdir("Documents")); },
         true},
        {"a file named like it",
         [](const 暫時家目錄& 家) {
             QFile f(家.檔("Documents"));
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         },
         false},
    };
    for (const 例& e : 表) {
        SCOPED_TRACE(e.名);
        暫時家目錄 家;
        e.準備(家);
        const QString 夾 = 匯出檔案::預設資料夾();
        EXPECT_EQ(夾, e.用文件夾 ? 家.檔("Documents") : 家.路徑());
        EXPECT_TRUE(QFileInfo(夾).isDir());
        EXPECT_EQ(匯出檔案::預設路徑("MEDIA8.DAT"), QDir(夾).filePath("MEDIA8.DAT"));
        // Nothing made in the account by proposing a path.
        EXPECT_EQ(QDir(家.路徑()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(),
                  e.名 == std::string("no documents folder") ? 0 : 1);
    }
}

TEST(匯出檔案, 訊息指名路徑) {
    暫時家目錄 家;
    const QString 缺 = 家.檔("Documents");
    const QString 目標 = QDir(缺).filePath("例.xlsx");
    EXPECT_EQ(匯出檔案::資料夾錯誤(目標), "資料夾不存在：" + QDir::toNativeSeparators(缺));
    EXPECT_EQ(匯出檔案::資料夾錯誤(家.路徑()),
              "路徑是資料夾：" + QDir::toNativeSeparators(家.路徑()));
    EXPECT_TRUE(匯出檔案::資料夾錯誤(家.檔("例.xlsx")).isEmpty());
    EXPECT_EQ(匯出檔案::寫入錯誤(目標, " 找不到該檔案或目錄 "),
              "無法寫入檔案：" + QDir::toNativeSeparators(目標) + "\n找不到該檔案或目錄");
}

}  // namespace
