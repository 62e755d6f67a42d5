// The list grid on a batched query: a first batch only, the next rows read
// as the clerk scrolls down, the current row kept, a reload that keeps a row
// further down, and a failed later batch told once.

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

#include "platform/database/分批查詢.h"
#include "platform/grid/清單表格.h"
#include "support/暫存資料庫.h"
#include "測試輔助.h"

namespace {

constexpr int 全數 = 1000;
const QString 清單 =
    QStringLiteral("SELECT 單號, 名稱, 單號 AS H單號 FROM 單據 ORDER BY 日期 DESC, 單號");

class 分批清單表格測試 : public ::testing::Test {
  protected:
    void SetUp() override {
        資料庫連線 cn(db.連線字串());
        cn.執行("CREATE TABLE 單據 (單號 TEXT PRIMARY KEY, 日期 TEXT, 名稱 TEXT)");
        // Ten slips a day: the order's first term ties across every batch.
        cn.執行(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
            "INSERT INTO 單據 SELECT printf('S%04d', i), printf('1130%03d', i / 10), '客戶' || i "
            "FROM n",
            {全數});
        全部 = cn.查詢(清單).全部列();
        視窗 = std::make_unique<QWidget>();
        auto* 版面 = new QVBoxLayout(視窗.get());
        表格 = new 清單表格;
        版面->addWidget(表格);
        視窗->resize(600, 300);
        視窗->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(視窗.get()));
    }

    std::shared_ptr<分批查詢> 查詢() {
        return std::make_shared<分批查詢>(db.連線字串(), 清單, QVariantList{});
    }
    void 捲到底() {
        表格->verticalScrollBar()->setValue(表格->verticalScrollBar()->maximum());
        QCoreApplication::processEvents();
    }
    // The rows the grid holds match the whole statement's first rows.
    void 核對已讀() {
        for (int r = 1; r <= 表格->列數(); ++r)
            ASSERT_EQ(表格->列資料(r), 全部[r - 1]) << "row " << r;
    }

    暫存資料庫 db{false};
    QVector<QVector<QVariant>> 全部;
    std::unique_ptr<QWidget> 視窗;
    清單表格* 表格 = nullptr;
};

TEST_F(分批清單表格測試, 開啟只讀第一批且捲到底才讀下一批) {
    auto q = 查詢();
    表格->設定來源(q);
    QCoreApplication::processEvents();
    EXPECT_EQ(表格->列數(), 清單表格::批量);
    EXPECT_TRUE(表格->尚有列());
    EXPECT_EQ(q->已讀筆數(), 清單表格::批量);
    EXPECT_EQ(q->筆數(), 全數);
    EXPECT_EQ(表格->目前列(), 1);
    核對已讀();

    捲到底();
    ASSERT_EQ(表格->列數(), 2 * 清單表格::批量);
    // Row N + 1 is the statement's row N + 1.
    EXPECT_EQ(表格->文字(清單表格::批量 + 1, 0), 全部[清單表格::批量][0].toString());
    核對已讀();

    // Down to the end: every row once, in order, then nothing more.
    for (int i = 0; i < 全數 && 表格->尚有列(); ++i) 捲到底();
    EXPECT_EQ(表格->列數(), 全數);
    EXPECT_FALSE(表格->尚有列());
    核對已讀();
}

TEST_F(分批清單表格測試, 讀下一批時目前列不變) {
    表格->設定來源(查詢());
    表格->設定目前列(42);
    const QString 鍵 = 表格->目前文字(2);
    int 通知 = 0;
    表格->選取變更.連接(表格, [&](int) { ++通知; });
    捲到底();
    ASSERT_GT(表格->列數(), 清單表格::批量);
    EXPECT_EQ(表格->目前列(), 42);
    EXPECT_EQ(表格->目前文字(2), 鍵);
    EXPECT_EQ(通知, 0);
}

TEST_F(分批清單表格測試, 設定目前列到未讀的列時讀到該列) {
    表格->設定來源(查詢());
    表格->設定目前列(345);
    EXPECT_EQ(表格->目前列(), 345);
    EXPECT_GE(表格->列數(), 345);
    EXPECT_LE(表格->列數(), 345 + 清單表格::批量);
    EXPECT_EQ(表格->目前文字(0), 全部[344][0].toString());
    // A reload keeps the row by its number, reading as far as it.
    表格->設定來源(查詢());
    EXPECT_EQ(表格->目前列(), 345);
    EXPECT_LE(表格->列數(), 345 + 清單表格::批量);
    核對已讀();
    // A row past the end is not set.
    表格->設定目前列(全數 + 1);
    EXPECT_EQ(表格->目前列(), 345);
    EXPECT_EQ(表格->列數(), 全數);
}

TEST_F(分批清單表格測試, 後續批次失敗時清單停在已讀的列並通知一次) {
    表格->設定來源(查詢());
    QStringList 訊息;
    表格->讀取失敗.連接(表格, [&](const QString& m) { 訊息 << m; });
    {
        資料庫連線 cn(db.連線字串());
        cn.執行("DROP TABLE 單據");
    }
    捲到底();
    捲到底();
    EXPECT_EQ(表格->列數(), 清單表格::批量);
    EXPECT_FALSE(表格->尚有列());
    ASSERT_EQ(訊息.size(), 1);
    EXPECT_FALSE(訊息[0].isEmpty());
    // A plain list afterwards reads no more.
    表格->設定資料({"a"}, {{1}, {2}});
    EXPECT_EQ(表格->列數(), 2);
    EXPECT_FALSE(表格->尚有列());
}

}  // namespace
