// The delivery-note workbook read back: the heading, lines and footer of each
// 41-row page, the continuation mark, every slip on pages of its own with its
// own heading, totals and item count, prices and counts left off, number
// cells, and a failed save that keeps the old workbook.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "deliverynotes/送貨單列印.h"
#include "deliverynotes/送貨單活頁簿.h"
#include "platform/spreadsheet/Excel讀取.h"
#include "送貨單測試資料.h"

namespace {

using 列印明細::選擇;

class 送貨單活頁簿測試 : public 送貨單資料 {
  protected:
    QTemporaryDir 資料夾;
    送貨單活頁簿設定 設定{"測試有限公司", "台北市", "02-1111", "02-2222", false, false, "附註文字"};
    Excel讀取結果 結果;

    // Exports the slips (padded to 8 rows a page as the Excel route does)
    // and reads the sheet back.
    const Excel讀取工作表& 匯出(const 選擇& s, const QString& 檔名 = "t.xlsx") {
        送貨單列印::填入列印明細(cn, "W1", s, std::nullopt, 8);
        const QString 路徑 = 資料夾.filePath(檔名);
        QString 錯誤;
        EXPECT_TRUE(寫入送貨單活頁簿(送貨單列印::讀取列印資料(cn, "W1", s), 設定, 路徑, &錯誤))
            << 錯誤.toStdString();
        結果 = 讀取Excel檔(路徑);
        EXPECT_TRUE(結果.成功) << 結果.錯誤.toStdString();
        return 結果.工作表[0];
    }
};

TEST_F(送貨單活頁簿測試, 各行數的頁與頁尾) {
    const struct {
        int 行數;
        int 頁數;
        int 末頁尾;  // the last footer's first row
    } 表[] = {{3, 1, 17}, {8, 1, 17}, {10, 2, 58}, {16, 2, 58}};
    for (const auto& e : 表) {
        cn.執行("DELETE FROM 銷貨明細");
        cn.執行("DELETE FROM 銷貨資料");
        加單("S1", e.行數);
        const auto& 表 = 匯出(選擇::單筆("S1"));
        EXPECT_EQ(表.文字(1, 1), "測試有限公司");
        EXPECT_EQ(表.文字(2, 1), "台北市　TEL：02-1111　FAX：02-2222");
        EXPECT_EQ(表.文字(3, 1), "送貨明細表");
        EXPECT_EQ(表.文字(4, 1), "送貨日期：114/05/20");
        EXPECT_EQ(表.文字(4, 7), "送貨單號：S1");
        EXPECT_EQ(表.文字(5, 1), "客戶名稱：C1  甲股份有限公司");
        EXPECT_EQ(表.文字(6, 1), "送貨地址：台北市一路");
        EXPECT_EQ(表.文字(8, 8), "單　價");
        EXPECT_EQ(表.文字(9, 1), "P1");
        EXPECT_EQ(表.值(9, 6).toDouble(), 1);  // a number cell
        EXPECT_EQ(表.文字(9, 9), "10");
        EXPECT_EQ(表.文字(17, 1), "備");
        EXPECT_EQ(表.文字(17, 2), "單據備註");
        EXPECT_EQ(表.文字(17, 6), "客戶簽收");
        EXPECT_EQ(表.文字(20, 1), "附註文字");
        const int f = e.末頁尾;
        EXPECT_EQ(表.文字(f, 9), "1,234.5") << e.行數;
        EXPECT_EQ(表.文字(f + 1, 9), "62");
        EXPECT_EQ(表.文字(f + 2, 2), QString("產品項次：%1").arg(e.行數));
        EXPECT_EQ(表.文字(f + 2, 3), "收款方式：月結30天");
        if (e.頁數 == 2) {
            EXPECT_EQ(表.文字(17, 9), "續");
            EXPECT_EQ(表.文字(18, 9), "下");
            EXPECT_EQ(表.文字(19, 9), "頁");
            EXPECT_EQ(表.文字(19, 2), "產品項次：");
            EXPECT_EQ(表.文字(19, 3), "收款方式：");
            EXPECT_EQ(表.文字(42, 1), "測試有限公司");
            EXPECT_EQ(表.文字(50, 1), "P9");
            EXPECT_EQ(表.文字(45, 7), "送貨單號：S1");
        } else {
            EXPECT_FALSE(表.有值(42, 1));
        }
    }
}

TEST_F(送貨單活頁簿測試, 兩張單據各有自己的表頭與合計) {
    加單("S1", 2);
    加單("S2", 3, "B");
    cn.執行("UPDATE 銷貨資料 SET 合計 = '500', 備註 = '第二張' WHERE 銷貨單號 = 'S2'");
    const auto& 表 = 匯出(選擇::全部());
    EXPECT_EQ(表.文字(4, 7), "送貨單號：S1");
    EXPECT_EQ(表.文字(17, 9), "1,234.5");
    EXPECT_EQ(表.文字(19, 2), "產品項次：2");
    EXPECT_EQ(表.文字(45, 7), "送貨單號：S2");
    EXPECT_EQ(表.文字(48, 1), "業  務  員：李業務");
    EXPECT_EQ(表.文字(58, 2), "第二張");
    EXPECT_EQ(表.文字(58, 9), "500");
    EXPECT_EQ(表.文字(60, 2), "產品項次：3");
}

TEST_F(送貨單活頁簿測試, 不印金額與不印項次) {
    加單("S1", 10);
    設定.不印金額 = true;
    設定.不印項次 = true;
    const auto& 表 = 匯出(選擇::單筆("S1"));
    EXPECT_EQ(表.文字(8, 8), "單　價");
    EXPECT_EQ(表.文字(8, 9), "金　額");
    for (int r : {9, 16, 50, 51}) {
        EXPECT_FALSE(表.有值(r, 8)) << r;
        EXPECT_FALSE(表.有值(r, 9)) << r;
    }
    for (int f : {17, 58}) {
        for (int i = 0; i < 3; ++i) EXPECT_FALSE(表.有值(f + i, 9)) << f;
        EXPECT_FALSE(表.有值(f + 2, 2));
        EXPECT_FALSE(表.有值(f + 2, 3));
        EXPECT_EQ(表.文字(f, 8), "合　　計");
    }
}

TEST_F(送貨單活頁簿測試, 寫入失敗時舊檔不變) {
    加單("S1", 1);
    // A name the temporary file beside it cannot have (too long by a few
    // characters): the save fails after the sheet is made.
    const QString 檔名 = QString(240, 'a') + ".xlsx";
    const QString 路徑 = 資料夾.filePath(檔名);
    {
        QFile 舊(路徑);
        ASSERT_TRUE(舊.open(QIODevice::WriteOnly));
        舊.write("old workbook");
    }
    送貨單列印::填入列印明細(cn, "W1", 選擇::單筆("S1"), std::nullopt, 8);
    QString 錯誤;
    EXPECT_FALSE(寫入送貨單活頁簿(送貨單列印::讀取列印資料(cn, "W1", 選擇::單筆("S1")), 設定, 路徑,
                                  &錯誤));
    EXPECT_FALSE(錯誤.isEmpty());
    QFile 舊(路徑);
    ASSERT_TRUE(舊.open(QIODevice::ReadOnly));
    EXPECT_EQ(舊.readAll(), "old workbook");
    EXPECT_EQ(QDir(資料夾.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

}  // namespace
