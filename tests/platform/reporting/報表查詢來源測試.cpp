/*
 * Checks how query results reach a report, using a database filled with four memo rows before each
 * test. A layout hands a query source to the engine, a run turns its rows into detail items on
 * pages, and the tests read texts and errors back from the document. One test skips the report and
 * converts a result straight into a print array.
 */
#include <gtest/gtest.h>

#include "platform/database/資料庫.h"
#include "platform/reporting/報表查詢來源.h"
#include "platform/reporting/報表版面.h"
#include "support/暫存資料庫.h"

namespace {

class 備忘資料庫 : public ::testing::Test {
  protected:
    void SetUp() override {
        連線字串 = 資料庫檔.連線字串();
        資料庫連線 cn(連線字串);
        cn.執行(QStringLiteral(
            "CREATE TABLE 備忘錄 (代號 TEXT PRIMARY KEY, 日期 TEXT, 對象 TEXT, 摘要 TEXT)"));
        // Padding to three digits gives M001 to M004, so text order in BETWEEN and ORDER BY is
        // number order.
        for (int i = 1; i <= 4; ++i)
            cn.執行(
                QStringLiteral("INSERT INTO 備忘錄 VALUES (?, ?, ?, ?)"),
                {QStringLiteral("M%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("1140305"),
                 QStringLiteral("對象%1").arg(i), QStringLiteral("摘要")});
    }
    暫存資料庫 資料庫檔{false};
    QString 連線字串;
};

// A layout that runs its own query with its criteria as parameters.
class 自查報表 : public 報表版面 {
  public:
    自查報表(QString 連線, QString 起, QString 迄) : 連線_(連線), 起_(起), 迄_(迄) {
        Detail->高度 = 300;
        Detail->新增欄位(QStringLiteral("txt代號"), 0, 0, 1500, 300, QStringLiteral("代號"));
        auto* 日期 =
            Detail->新增欄位(QStringLiteral("txt日期"), 1500, 0, 1500, 300, QStringLiteral("日期"));
        日期->輸出格式 = QStringLiteral("###/##/##");
    }

  protected:
    void ActiveReport_Initialize() override {
        // Values bind to the question marks in list order: 起_ is the lower bound, 迄_ the upper.
        設定資料來源(std::make_unique<查詢資料來源>(
            連線_, QStringLiteral("SELECT * FROM 備忘錄 WHERE 代號 BETWEEN ? AND ? ORDER BY 代號"),
            QVariantList{起_, 迄_}));
    }

  private:
    QString 連線_, 起_, 迄_;
};

QStringList 代號們(報表文件& 文件) {
    QStringList 結果;
    for (int i = 0; i < 文件.頁數(); ++i)
        for (const 繪製項* 項 : 文件.頁(i).尋找(QStringLiteral("txt代號"))) 結果 << 項->內容;
    return 結果;
}

TEST_F(備忘資料庫, 版面以參數執行自己的查詢) {
    自查報表 報表(連線字串, QStringLiteral("M002"), QStringLiteral("M003"));
    報表文件& 文件 = 報表.執行();
    EXPECT_EQ(代號們(文件), (QStringList{QStringLiteral("M002"), QStringLiteral("M003")}));
    EXPECT_EQ(文件.頁(0).文字(QStringLiteral("txt日期")), QStringLiteral("114/03/05"));
    EXPECT_TRUE(文件.錯誤().isEmpty());

    // A criterion that tries to change the statement is only a value.
    自查報表 注入(連線字串, QStringLiteral("' OR 1=1 --"), QStringLiteral("' OR 1=1 --"));
    // Both bounds are the same text and no code equals it; read as SQL, OR 1=1 would let rows
    // through.
    EXPECT_TRUE(代號們(注入.執行()).isEmpty());
}

TEST_F(備忘資料庫, 查詢失敗留下錯誤且沒有明細) {
    auto 來源 =
        std::make_unique<查詢資料來源>(連線字串, QStringLiteral("SELECT * FROM 不存在的表"));
    報表版面 報表;
    報表.Detail->新增欄位(QStringLiteral("txt代號"), 0, 0, 1000, 300, QStringLiteral("代號"));
    報表.設定資料來源(std::move(來源));
    報表文件& 文件 = 報表.執行();
    // A failed query does not stop the run: one page without detail rows remains.
    EXPECT_EQ(文件.頁數(), 1);
    EXPECT_FALSE(文件.錯誤().isEmpty());
    EXPECT_TRUE(代號們(文件).isEmpty());
}

TEST_F(備忘資料庫, 結果轉為欄乘列的列印陣列) {
    資料庫連線 cn(連線字串);
    const 列印陣列 陣列 =
        轉為列印陣列(cn.查詢(QStringLiteral("SELECT 代號, 對象 FROM 備忘錄 ORDER BY 代號")));
    EXPECT_EQ(陣列.欄數(), 2);
    EXPECT_EQ(陣列.列數(), 4);
    // Column comes first and both count from zero, so (0, 3) is the code in the fourth row.
    EXPECT_EQ(陣列.文字(0, 3), QStringLiteral("M004"));
    EXPECT_EQ(陣列.文字(1, 0), QStringLiteral("對象1"));
    EXPECT_EQ(陣列.欄名(), (QStringList{QStringLiteral("代號"), QStringLiteral("對象")}));
}

}  // namespace
