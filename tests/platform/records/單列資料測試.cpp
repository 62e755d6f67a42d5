// One-row settings tables: the row read or none, saved by replacing every
// row or by updating the row in place, bytes kept or stored as Null, and a
// failed save leaving the table as it was.

#include <gtest/gtest.h>

#include "platform/records/單列資料.h"
#include "support/暫存資料庫.h"

namespace {

class 單列資料測試 : public ::testing::Test {
  protected:
    void SetUp() override {
        資料庫連線 cn(db.連線字串());
        cn.執行腳本(QStringLiteral("CREATE TABLE 設定表 (甲 TEXT, 乙 TEXT, 其他 TEXT, 圖 BLOB);"));
    }
    QString cs() const { return db.連線字串(); }
    QVariant 單值(const QString& sql) {
        資料庫連線 cn(cs());
        return cn.單值(sql);
    }
    void 執行(const QString& sql) {
        資料庫連線 cn(cs());
        cn.執行(sql);
    }
    暫存資料庫 db{false};
    單列定義 d{.表 = "設定表", .欄位 = {"甲", "乙", "圖"}, .位元組欄 = {"圖"}, .不修剪 = {"乙"}};
};

TEST_F(單列資料測試, NoRowReadsNothing) { EXPECT_FALSE(讀取單列(cs(), d)); }

TEST_F(單列資料測試, ReplaceLeavesOneRowTrimmedButTheUntrimmed) {
    執行("INSERT INTO 設定表 (甲, 其他) VALUES ('舊', 'x'), ('舊2', 'y')");
    儲存單列(cs(), d, {{"甲", " 新 "}, {"乙", " 保留 "}, {"圖", QByteArray("PNG")}});
    EXPECT_EQ(單值("SELECT COUNT(*) FROM 設定表").toInt(), 1);
    const auto r = 讀取單列(cs(), d);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->value("甲").toString(), "新");
    EXPECT_EQ(r->value("乙").toString(), " 保留 ");
    EXPECT_EQ(r->value("圖").toByteArray(), QByteArray("PNG"));
    // Replaced: the column the form does not show is gone with the old row.
    EXPECT_TRUE(單值("SELECT 其他 FROM 設定表").isNull());
}

TEST_F(單列資料測試, UpdateInPlaceKeepsOtherColumnsAndInsertsWhenEmpty) {
    d.取代 = false;
    儲存單列(cs(), d, {{"甲", "一"}});
    EXPECT_EQ(單值("SELECT COUNT(*) FROM 設定表").toInt(), 1);
    執行("UPDATE 設定表 SET 其他 = 'x'");
    儲存單列(cs(), d, {{"甲", "二"}, {"圖", QByteArray()}});
    EXPECT_EQ(單值("SELECT 甲 || 其他 FROM 設定表").toString(), "二x");
    // Empty bytes are stored as Null and read back as no value.
    EXPECT_TRUE(單值("SELECT 圖 FROM 設定表").isNull());
    EXPECT_FALSE(讀取單列(cs(), d)->value("圖").isValid());
}

TEST_F(單列資料測試, AFailedSaveKeepsTheOldRow) {
    執行("INSERT INTO 設定表 (甲) VALUES ('舊')");
    單列定義 壞 = d;
    壞.欄位 << "不存在";
    EXPECT_THROW(儲存單列(cs(), 壞, {{"甲", "新"}}), 資料庫錯誤);
    EXPECT_EQ(單值("SELECT 甲 FROM 設定表").toString(), "舊");
}

}  // namespace
