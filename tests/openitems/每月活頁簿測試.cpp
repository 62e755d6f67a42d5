// The monthly totals workbook read back: 41-row blocks, at most 35 lines a
// block, the month's total on its last block, each month from a new block;
// and an export that fails keeps the old file.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "core/工作階段.h"
#include "core/表單交接.h"
#include "openitems/frm每月請款總表轉Excel.h"
#include "platform/forms/訊息.h"
#include "platform/reporting/報表資料來源.h"
#include "platform/spreadsheet/Excel活頁簿.h"
#include "platform/spreadsheet/Excel讀取.h"
#include "未結測試資料.h"

namespace {

// n rows of 每月請款 in month 月, then m rows in month 月2.
列印陣列 每月列(int n, int m = 0) {
    QVector<QVector<QVariant>> 列;
    for (int i = 0; i < n + m; ++i)
        列.append({i < n ? "11301" : "11302", QString("C%1").arg(i, 3, 10, QChar('0')), "甲",
                   "02-1", "王", 100, 5, 105});
    return 列印陣列::由列建立(列);
}

Excel讀取結果 寫出並讀回(const 列印陣列& 列, const QString& 檔, bool 付款 = false) {
    Excel活頁簿 簿;
    填寫每月總表(簿.工作表(), 列, 付款, "好公司", "每月請款總表");
    QString 錯誤;
    EXPECT_TRUE(簿.儲存(檔, &錯誤)) << 錯誤.toStdString();
    return 讀取Excel檔(檔);
}

struct 區塊案例 {
    int 行數;
    int 合計列;    // the first month's total line
    int 次月表頭;  // the second month's first heading row
};

TEST(每月活頁簿, 每頁至多三十五行且合計不落在頁末列) {
    // 35 lines fill rows 6-40: the total goes to a second page of the month
    // (heading rows 42-46, the total on 47), never onto row 41.
    for (const auto& c : {區塊案例{34, 40, 42}, 區塊案例{35, 47, 83}, 區塊案例{36, 48, 83}}) {
        SCOPED_TRACE(c.行數);
        QTemporaryDir 夾;
        const auto 讀 = 寫出並讀回(每月列(c.行數, 2), 夾.path() + "/m.xlsx");
        ASSERT_TRUE(讀.成功) << 讀.錯誤.toStdString();
        const Excel讀取工作表* 表 = 讀.第一個工作表();
        EXPECT_EQ(表->文字(1, 1), "好公司");
        EXPECT_EQ(表->文字(2, 1), "每月請款總表");
        EXPECT_EQ(表->文字(3, 6), "頁　　次：1");
        EXPECT_EQ(表->文字(4, 1), "請款年月：113 年 1 月");
        EXPECT_TRUE(表->文字(4, 6).startsWith("印表日期："));
        EXPECT_EQ(表->文字(5, 1), "客戶代號");
        EXPECT_EQ(表->文字(5, 3), "聯絡電話");
        EXPECT_EQ(表->文字(5, 7), "總計");
        EXPECT_EQ(表->文字(6, 1), "C000");
        EXPECT_FALSE(表->有值(41, 1));
        EXPECT_EQ(表->文字(c.合計列, 1), QString("合　　計：%1 件").arg(c.行數));
        EXPECT_FALSE(表->有值(c.合計列, 2));
        EXPECT_DOUBLE_EQ(表->值(c.合計列, 7).toDouble(), 105.0 * c.行數);
        if (c.行數 >= 35) {
            // the second page of the same month: its page number and month
            EXPECT_EQ(表->文字(42 + 2, 6), "頁　　次：2");
            EXPECT_EQ(表->文字(42 + 3, 1), "請款年月：113 年 1 月");
        }
        if (c.行數 > 35) EXPECT_EQ(表->文字(47, 1), "C035");
        // the next month from a new page, numbered 1 again
        EXPECT_EQ(表->文字(c.次月表頭 + 2, 6), "頁　　次：1");
        EXPECT_EQ(表->文字(c.次月表頭 + 3, 1), "請款年月：113 年 2 月");
        EXPECT_EQ(表->文字(c.次月表頭 + 5, 1), QString("C%1").arg(c.行數, 3, 10, QChar('0')));
        EXPECT_EQ(表->文字(c.次月表頭 + 7, 1), "合　　計：2 件");
    }
}

TEST(每月活頁簿, 欄寬列高字型與框線) {
    Excel活頁簿 簿;
    Excel工作表& 表 = 簿.工作表();
    填寫每月總表(表, 每月列(2), true, "好公司", "每月付款總表");
    const double 寬[] = {10, 15, 17, 17, 10, 10, 10};
    for (int c = 0; c < 7; ++c) EXPECT_DOUBLE_EQ(表.欄寬().value(c + 1), 寬[c]) << c;
    EXPECT_EQ(表.預設列高(), 20.0);
    EXPECT_EQ(表.列高().value(1), 23.0);
    EXPECT_EQ(表.列高().value(2), 21.0);
    const 儲存格格式 公司 = 表.格式(1, 1), 標題 = 表.格式(2, 1);
    EXPECT_EQ(公司.字型名稱, "標楷體");
    EXPECT_EQ(公司.字型大小, 20.0);
    EXPECT_EQ(公司.粗體, true);
    EXPECT_EQ(標題.字型大小, 18.0);
    EXPECT_EQ(標題.粗體, true);
    EXPECT_EQ(表.格式(6, 4).垂直, Excel垂直::置中);
    EXPECT_EQ(表.值(2, 1).toString(), "每月付款總表");
    EXPECT_EQ(表.值(4, 1).toString(), "付款年月：113 年 1 月");
    EXPECT_EQ(表.值(5, 1).toString(), "廠商代號");
    // headings centred with a thin edge under them, lines a thin edge, the
    // total a medium one; the amounts without a number format
    EXPECT_EQ(表.格式(5, 2).水平, Excel水平::置中);
    EXPECT_EQ(表.格式(5, 7).下框, Excel框線::細);
    EXPECT_EQ(表.格式(6, 1).下框, Excel框線::細);
    EXPECT_EQ(表.格式(8, 7).下框, Excel框線::中);
    EXPECT_FALSE(表.格式(6, 5).數字格式.has_value());
    EXPECT_FALSE(表.格式(8, 5).數字格式.has_value());
    EXPECT_DOUBLE_EQ(表.值(8, 5).toDouble(), 200.0);
}

class 每月匯出視窗 : public ::testing::Test {
  protected:
    void SetUp() override {
        資料.建立();
        g().g連線字串 = 資料.庫.連線字串();
        g().g公司名稱 = "好公司";
        g().g列印參數1 = "";
        g().g列印參數2 = "zzzzzzzzzz";
        g().g列印參數5 = "11301";
        g().g列印參數6 = "11302";
    }
    // Runs the window on 檔 and gives the title of the message it showed.
    QString 匯出(const QString& 模式, const QString& 檔) {
        交接區().g視窗模式 = 模式;
        訊息記錄器 記錄;
        frm每月請款總表轉Excel w;
        w.txt存放Excel檔路徑->setText(檔);
        w.scmd開始->click();
        標題_ = w.windowTitle();
        return 記錄.最後標題();
    }
    未結測試資料 資料;
    QString 標題_;
};

TEST_F(每月匯出視窗, 視窗模式選擇請款或付款) {
    QTemporaryDir 夾;
    EXPECT_EQ(匯出("每月付款總表", 夾.path() + "/付.xlsx"), "轉Excel成功");
    EXPECT_EQ(標題_, "每月付款總表轉Excel");
    auto 讀 = 讀取Excel檔(夾.path() + "/付.xlsx");
    ASSERT_TRUE(讀.成功);
    EXPECT_EQ(讀.第一個工作表()->文字(5, 1), "廠商代號");
    EXPECT_EQ(讀.第一個工作表()->文字(6, 1), "V1");
    // any other mode is the billing side under that mode's own title
    EXPECT_EQ(匯出("月報", 夾.path() + "/收.xlsx"), "轉Excel成功");
    EXPECT_EQ(標題_, "月報轉Excel");
    讀 = 讀取Excel檔(夾.path() + "/收.xlsx");
    ASSERT_TRUE(讀.成功);
    EXPECT_EQ(讀.第一個工作表()->文字(2, 1), "月報");
    EXPECT_EQ(讀.第一個工作表()->文字(6, 1), "C1");
}

TEST_F(每月匯出視窗, 說明與預設檔名依視窗模式) {
    交接區().g視窗模式 = "每月請款總表";
    frm每月請款總表轉Excel w;
    auto* 名 = w.findChild<QLabel*>("lbl名稱");
    ASSERT_TRUE(名);
    EXPECT_EQ(名->text(), "將每月請款總表轉成Excel檔格式");
    const QString 檔 = QFileInfo(w.txt存放Excel檔路徑->text()).fileName();
    EXPECT_TRUE(檔.startsWith("每月請款總表-")) << 檔.toStdString();
    EXPECT_TRUE(檔.endsWith(".xlsx"));
}

TEST_F(每月匯出視窗, 失敗的匯出保留舊檔) {
    QTemporaryDir 夾;
    const QString 檔 = 夾.path() + "/月.xlsx";
    ASSERT_EQ(匯出("", 檔), "轉Excel成功");
    QFile f(檔);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray 舊 = f.readAll();
    f.close();
    // the rows the statement sums gone: the export fails, the old file stays
    資料.執行("DROP VIEW 每月請款列");
    EXPECT_EQ(匯出("", 檔), "轉Excel錯誤");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), 舊);
    // a folder that is a file: the write fails, reported as an error
    QFile 阻(夾.path() + "/阻");
    ASSERT_TRUE(阻.open(QIODevice::WriteOnly));
    阻.close();
    資料.執行("CREATE VIEW 每月請款列 AS SELECT '' AS 請款年月 WHERE 0");
    EXPECT_EQ(匯出("每月付款總表", 夾.path() + "/阻/月.xlsx"), "轉Excel錯誤");
}

}  // namespace
