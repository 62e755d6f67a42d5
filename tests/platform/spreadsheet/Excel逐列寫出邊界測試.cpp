// A long sheet's rows written out a batch at a time, from a band of one row
// to a few hundred, over two sheets: the progress is told on the thread that
// fills the workbook, the texts cut are named in the order the rows went
// out, a failure met after many batches have gone out fails the save with
// its own first message, and a workbook given up (destroyed unsaved, or by
// an exception out of the progress) leaves no file behind.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <stdexcept>
#include <thread>

#include "platform/spreadsheet/Excel活頁簿.h"
#include "platform/spreadsheet/Excel讀取.h"
#include "測試檔案.h"

namespace {

int 資料夾檔數(const QTemporaryDir& 夾) {
    return static_cast<int>(QDir(夾.path()).entryList(QDir::Files | QDir::Hidden).size());
}

TEST(Excel逐列寫出邊界, 進度在填寫的執行緒且截斷依寫出順序) {
    for (const int 保留 : {1, 10, 500}) {
        SCOPED_TRACE(保留);
        QTemporaryDir 夾;
        const QString 路徑 = 夾.filePath(QStringLiteral("長.xlsx"));
        Excel活頁簿 簿;
        簿.設定保留列數(保留);
        簿.預定儲存路徑(路徑);
        const std::thread::id 本執行緒 = std::this_thread::get_id();
        qint64 上次 = 0;
        簿.設定進度([&](qint64 n) {
            EXPECT_EQ(std::this_thread::get_id(), 本執行緒);
            EXPECT_GT(n, 上次);
            上次 = n;
        });
        Excel工作表& 甲 = 簿.工作表();
        Excel工作表& 乙 = 簿.新增工作表(QStringLiteral("乙"));
        const QString 長 = QString(Excel儲存格字數上限 + 1, QLatin1Char('x'));
        QStringList 應截;
        constexpr int 列數 = 3000;
        for (int r = 1; r <= 列數; ++r) {
            甲.寫入數字(r, 1, r);
            乙.寫入文字(r, 1, QStringLiteral("乙%1").arg(r));
            if (r % 700 == 0) {
                甲.寫入文字(r, 3, 長);
                甲.寫入文字(r, 2, 長);
                乙.寫入文字(r, 2, 長);
            }
        }
        QString 錯誤;
        ASSERT_TRUE(簿.儲存(路徑, &錯誤)) << 錯誤.toStdString();
        EXPECT_EQ(上次, 2 * 列數);
        // Each sheet's rows in order, a row's cells by column.
        QStringList 甲截, 乙截;
        for (int r = 700; r <= 列數; r += 700) {
            甲截 << QStringLiteral("Sheet1!B%1").arg(r) << QStringLiteral("Sheet1!C%1").arg(r);
            乙截 << QStringLiteral("乙!B%1").arg(r);
        }
        QStringList 截 = 簿.截斷儲存格();
        QStringList 截甲, 截乙;
        for (const QString& c : 截) (c.startsWith(QStringLiteral("Sheet1!")) ? 截甲 : 截乙) << c;
        EXPECT_EQ(截甲, 甲截);
        EXPECT_EQ(截乙, 乙截);
        const Excel讀取結果 讀 = 讀取xlsx(路徑);
        ASSERT_TRUE(讀.成功) << 讀.錯誤.toStdString();
        EXPECT_EQ(讀.工作表[0].列數(), 列數);
        EXPECT_EQ(讀.工作表[1].文字(列數, 1), QStringLiteral("乙%1").arg(列數));
        EXPECT_EQ(讀.工作表[0].文字(1400, 2).size(), Excel儲存格字數上限);
        EXPECT_EQ(資料夾檔數(夾), 1);
    }
}

// A change to a row gone out, met with batches going out before and after
// it: the save fails with that first reason (a later one does not replace
// it), leaves the old file and no temporary file.
TEST(Excel逐列寫出邊界, 批次之間遇到的錯誤使儲存失敗) {
    QTemporaryDir 夾;
    const QString 路徑 = 夾.filePath(QStringLiteral("報表.xlsx"));
    ASSERT_TRUE(寫檔(路徑, "舊檔"));
    Excel活頁簿 簿;
    簿.設定保留列數(4);
    簿.預定儲存路徑(路徑);
    Excel工作表& 表 = 簿.工作表();
    for (int r = 1; r <= 3000; ++r) {
        表.寫入數字(r, 1, r);
        合併置中(表.範圍(r, 2, r, 3));
        if (r == 1500) 表.寫入文字(7, 2, QStringLiteral("遲到"));
        if (r == 2500) 表.寫入文字(9, 4, QStringLiteral("更遲"));
    }
    EXPECT_TRUE(簿.寫入錯誤().contains(QStringLiteral("B7"))) << 簿.寫入錯誤().toStdString();
    QString 錯誤;
    EXPECT_FALSE(簿.儲存(路徑, &錯誤));
    EXPECT_TRUE(錯誤.contains(QStringLiteral("B7"))) << 錯誤.toStdString();
    EXPECT_FALSE(錯誤.contains(QStringLiteral("D9"))) << 錯誤.toStdString();
    EXPECT_EQ(讀檔(路徑), QByteArray("舊檔"));
    EXPECT_EQ(資料夾檔數(夾), 1);
}

// Given up after rows went out: destroyed unsaved after a long fill (a band
// of one row to 2,000), or unwound by an exception out of the progress. The
// folder keeps nothing of the workbook.
TEST(Excel逐列寫出邊界, 未儲存就結束的活頁簿不留檔) {
    for (const int 保留 : {1, 16, 2000}) {
        SCOPED_TRACE(保留);
        QTemporaryDir 夾;
        {
            Excel活頁簿 簿;
            簿.設定保留列數(保留);
            簿.預定儲存路徑(夾.filePath(QStringLiteral("棄.xlsx")));
            for (Excel工作表* t : {&簿.工作表(), &簿.新增工作表(QStringLiteral("二"))})
                for (int r = 1; r <= 20000; ++r) {
                    t->寫入文字(r, 1, QStringLiteral("列%1").arg(r));
                    t->寫入值(r, 2, QDate(2020, 1, 1).addDays(r % 3000));
                    合併靠左(t->範圍(r, 3, r, 4));
                }
            ASSERT_TRUE(簿.逐列寫出中());
        }
        EXPECT_EQ(資料夾檔數(夾), 0);
        {
            Excel活頁簿 簿;
            簿.設定保留列數(保留);
            簿.預定儲存路徑(夾.filePath(QStringLiteral("擲.xlsx")));
            int 次數 = 0;
            簿.設定進度([&](qint64) {
                if (++次數 == 3) throw std::runtime_error("取消");
            });
            EXPECT_THROW(for (int r = 1; r <= 100000; ++r) 簿.工作表().寫入數字(r, 1, r),
                         std::runtime_error);
        }
        EXPECT_EQ(資料夾檔數(夾), 0);
    }
}

}  // namespace
