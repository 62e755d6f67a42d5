#include <gtest/gtest.h>

#include "platform/database/可更新列.h"
#include "support/暫存資料庫.h"
#include "測試工具.h"

namespace {
class 可更新列測試 : public ::testing::Test {
  protected:
    void SetUp() override {
        cn_ = std::make_unique<資料庫連線>(db_.連線字串());
        cn_->執行腳本(
            "CREATE TABLE 明細 (單號 TEXT NOT NULL, 序號 INTEGER NOT NULL, 品名 TEXT, 數量 TEXT, "
            "備註 TEXT DEFAULT '無', PRIMARY KEY (單號, 序號));"
            "INSERT INTO 明細 VALUES ('S001', 1, '螺絲', '10', NULL);"
            "INSERT INTO 明細 VALUES ('S001', 2, '螺帽', '20', '急');");
    }
    QString 全部() {
        return cn_
            ->單值(
                "SELECT group_concat(x, ' | ') FROM (SELECT 單號 || '/' || 序號 || '/' || "
                "ifnull(品名, '') || '/' || ifnull(數量, '') || '/' || ifnull(備註, 'NULL') "
                "AS x FROM 明細 ORDER BY 單號, 序號)")
            .toString();
    }
    暫存資料庫 db_{false};
    std::unique_ptr<資料庫連線> cn_;
};
}  // namespace

TEST_F(可更新列測試, 讀取既有列並只更新變更的欄位) {
    可更新列 r(*cn_, "明細", {"單號", "序號"}, {"S001", 1});
    ASSERT_FALSE(r.是新列());
    EXPECT_EQ(r.文字("品名"), "螺絲");
    EXPECT_EQ(r.文字("備註"), "");  // NULL reads as ""
    EXPECT_TRUE(r.值("備註").isNull());
    // Another program changes a field we do not touch meanwhile: it stays.
    cn_->執行("UPDATE 明細 SET 品名 = '長螺絲' WHERE 單號 = 'S001' AND 序號 = 1");
    r.設定("數量", "15");
    EXPECT_TRUE(r.已變更());
    EXPECT_EQ(r.更新(), 1);
    EXPECT_FALSE(r.已變更());
    EXPECT_EQ(r.文字("品名"), "長螺絲");  // read back after writing
    EXPECT_EQ(全部(), "S001/1/長螺絲/15/NULL | S001/2/螺帽/20/急");
    EXPECT_EQ(r.更新(), 0);  // nothing changed, nothing written
}

TEST_F(可更新列測試, 沒有此鍵時新增並讀回預設值) {
    可更新列 r(*cn_, "明細", {"單號", "序號"}, {"S002", 1});
    ASSERT_TRUE(r.是新列());
    EXPECT_EQ(r.文字("單號"), "S002");
    EXPECT_TRUE(r.值("品名").isNull());
    r.設定("品名", "墊片");
    EXPECT_EQ(r.更新(), 1);
    EXPECT_FALSE(r.是新列());
    EXPECT_EQ(r.文字("備註"), "無");  // the column default, read back
    r.設定("數量", "3");
    r.更新();  // now an update of the row just added
    EXPECT_EQ(cn_->單值("SELECT count(*) FROM 明細").toInt(), 3);
    EXPECT_EQ(cn_->單值("SELECT 數量 FROM 明細 WHERE 單號 = 'S002'").toString(), "3");
}

TEST_F(可更新列測試, 改變鍵值即搬移該列_重複時為重複鍵) {
    可更新列 r(*cn_, "明細", {"單號", "序號"}, {"S001", 2});
    r.設定("序號", 1);
    EXPECT_EQ(捕捉錯誤([&] { r.更新(); }).種類(), 錯誤種類::重複鍵);
    r.重新讀取();  // drops the change
    EXPECT_EQ(r.值("序號").toInt(), 2);
    r.設定("序號", 3);
    r.更新();
    EXPECT_EQ(全部(), "S001/1/螺絲/10/NULL | S001/3/螺帽/20/急");
    // A new row on a key that appeared after it was read.
    可更新列 n(*cn_, "明細", {"單號", "序號"}, {"S009", 1});
    cn_->執行("INSERT INTO 明細 (單號, 序號) VALUES ('S009', 1)");
    EXPECT_EQ(捕捉錯誤([&] { n.更新(); }).種類(), 錯誤種類::重複鍵);
}

TEST_F(可更新列測試, 列被刪除後更新為錯誤) {
    可更新列 r(*cn_, "明細", {"單號", "序號"}, {"S001", 1});
    cn_->執行("DELETE FROM 明細 WHERE 序號 = 1");
    r.設定("數量", "1");
    EXPECT_EQ(捕捉錯誤([&] { r.更新(); }).種類(), 錯誤種類::其他);
    EXPECT_EQ(cn_->單值("SELECT count(*) FROM 明細").toInt(), 1);
}

TEST_F(可更新列測試, 名稱檢查與引用_值一律繫結) {
    EXPECT_EQ(捕捉錯誤([&] { 可更新列(*cn_, "沒有此表", {"k"}, {1}); }).種類(), 錯誤種類::其他);
    EXPECT_EQ(捕捉錯誤([&] { 可更新列(*cn_, "明細", {"沒有"}, {1}); }).種類(), 錯誤種類::其他);
    EXPECT_EQ(捕捉錯誤([&] {
                  可更新列(*cn_, "明細", {"單號", "序號"}, {"S001"});
              }).種類(),
              錯誤種類::其他);
    可更新列 r(*cn_, "明細", {"單號", "序號"}, {"S001", 1});
    EXPECT_THROW(r.設定("沒有", 1), 資料庫錯誤);
    EXPECT_THROW(r.值("沒有"), 資料庫錯誤);
    // Key not unique enough: several rows match.
    EXPECT_EQ(捕捉錯誤([&] { 可更新列(*cn_, "明細", {"單號"}, {"S001"}); }).種類(), 錯誤種類::其他);

    // Odd names are quoted; a value that looks like SQL is only data.
    cn_->執行("CREATE TABLE \"表 \"\"甲\"\"\" (\"鍵 欄\" TEXT PRIMARY KEY, \"值\" TEXT)");
    const QString 惡意 = "x'; DROP TABLE 明細; --";
    可更新列 q(*cn_, "表 \"甲\"", {"鍵 欄"}, {惡意});
    q.設定("值", 惡意);
    q.更新();
    EXPECT_EQ(
        cn_->單值("SELECT \"值\" FROM \"表 \"\"甲\"\"\" WHERE \"鍵 欄\" = ?", {惡意}).toString(),
        惡意);
    EXPECT_TRUE(cn_->資料表存在("明細"));
    EXPECT_EQ(可更新列::引用名稱("a\"b"), "\"a\"\"b\"");
}
