// The quotation workbook read back: the head, lines and foot of each 38-row
// page for 5 and 14 lines, the two column layouts of g列印選項, every
// quotation on pages of its own with its own head and totals, number cells,
// and a failed save that keeps the old workbook.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/spreadsheet/Excel讀取.h"
#include "quotationprint/報價單列印.h"
#include "quotationprint/報價單活頁簿.h"
#include "報價單測試資料.h"

namespace {

using 列印明細::選擇;

class 報價單活頁簿測試 : public 報價單資料 {
  protected:
    QTemporaryDir 資料夾;
    報價單活頁簿設定 設定{"測試有限公司", "台北市", "02-1111", "02-2222", "", true};
    Excel讀取結果 結果;

    // Exports the quotations (padded to 13 rows a page as the export is) and
    // reads the sheet back.
    const Excel讀取工作表& 匯出(const 選擇& s, const QString& 檔名 = "t.xlsx") {
        報價單列印::填入列印明細(cn, "W1", s, 13);
        const QString 路徑 = 資料夾.filePath(檔名);
        QString 錯誤;
        EXPECT_TRUE(寫入報價單活頁簿(報價單列印::讀取匯出資料(cn, "W1", s), 設定, 路徑, &錯誤))
            << 錯誤.toStdString();
        結果 = 讀取Excel檔(路徑);
        EXPECT_TRUE(結果.成功) << 結果.錯誤.toStdString();
        return 結果.工作表[0];
    }
};

TEST_F(報價單活頁簿測試, 五行一頁) {
    加單("Q1", 5);
    const auto& 表 = 匯出(選擇::單筆("Q1"));
    EXPECT_EQ(表.文字(1, 1), "測試有限公司");
    EXPECT_EQ(表.文字(2, 1), "台北市  TEL：02-1111  FAX：02-2222");
    EXPECT_EQ(表.文字(3, 1), "報  價  單");
    EXPECT_EQ(表.文字(4, 2), "Q1");  // no promotion text
    EXPECT_EQ(表.文字(4, 9), "114/05/20");
    EXPECT_EQ(表.文字(5, 2), "甲股份有限公司");
    EXPECT_EQ(表.文字(5, 7), "陳先生  0933");
    EXPECT_EQ(表.文字(7, 2), "王業務  0912");
    EXPECT_EQ(表.文字(7, 7), "wang@example.com");
    EXPECT_EQ(表.文字(9, 1), "P1");
    EXPECT_EQ(表.文字(9, 6), "1個");  // quantity and unit together: text
    EXPECT_EQ(表.值(9, 7).toDouble(), 10);  // a number cell
    EXPECT_EQ(表.值(13, 8).toDouble(), 50);
    EXPECT_EQ(表.文字(9, 9), "明細一");
    for (int r = 14; r <= 21; ++r) EXPECT_FALSE(表.有值(r, 6)) << r;  // blank lines
    EXPECT_EQ(表.文字(22, 1), "備　　註：");
    EXPECT_EQ(表.文字(22, 2), "報價備註");
    EXPECT_EQ(表.文字(31, 1), "金額：");
    EXPECT_EQ(表.值(31, 2).toDouble(), 12345.6);
    EXPECT_EQ(表.值(31, 5).toDouble(), 617);
    EXPECT_EQ(表.文字(31, 8), "NT$ 12,962.6 元整");
    EXPECT_EQ(表.文字(34, 1), "公司簽章：");
    EXPECT_EQ(表.文字(34, 5), "客戶簽章：");
    EXPECT_FALSE(表.有值(39, 1));
}

TEST_F(報價單活頁簿測試, 十四行兩頁先接下頁再合計) {
    加單("Q1", 14);
    設定.印備註 = false;
    設定.促銷資訊 = "買一送一";
    const auto& 表 = 匯出(選擇::單筆("Q1"));
    EXPECT_EQ(表.文字(4, 2), "Q1   促銷資訊: 買一送一");
    EXPECT_EQ(表.文字(8, 7), "單　位");
    EXPECT_EQ(表.值(9, 6).toDouble(), 1);
    EXPECT_EQ(表.文字(9, 7), "個");
    EXPECT_EQ(表.值(9, 9).toDouble(), 10);
    EXPECT_EQ(表.文字(21, 1), "P13");
    EXPECT_EQ(表.文字(31, 1), "接　下　頁");
    EXPECT_FALSE(表.有值(31, 8));
    EXPECT_EQ(表.文字(39, 1), "測試有限公司");
    EXPECT_EQ(表.文字(42, 2), "Q1   促銷資訊: 買一送一");
    EXPECT_EQ(表.文字(47, 1), "P14");
    EXPECT_EQ(表.文字(60, 1), "備　　註：");
    EXPECT_EQ(表.文字(69, 8), "NT$ 12,962.6 元整");
    EXPECT_EQ(表.文字(72, 1), "公司簽章：");
}

TEST_F(報價單活頁簿測試, 兩張報價單各有自己的表頭與合計) {
    加單("Q1", 2);
    cn.執行("INSERT INTO 客戶資料 (客戶代號, 客戶全銜) VALUES ('C2', '乙有限公司')");
    加單("Q2", 3, "C2");
    cn.執行("UPDATE 報價作業 SET 總計 = '500' WHERE 報價單號 = 'Q2'");
    const auto& 表 = 匯出(選擇::全部());
    EXPECT_EQ(表.文字(4, 2), "Q1");
    EXPECT_EQ(表.文字(5, 2), "甲股份有限公司");
    EXPECT_EQ(表.文字(31, 8), "NT$ 12,962.6 元整");
    EXPECT_EQ(表.文字(42, 2), "Q2");
    EXPECT_EQ(表.文字(43, 2), "乙有限公司");
    EXPECT_EQ(表.文字(69, 8), "NT$ 500 元整");
}

TEST_F(報價單活頁簿測試, 寫入失敗時舊檔不變) {
    加單("Q1", 1);
    // A name the temporary file beside it cannot have (too long by a few
    // characters): the save fails after the sheet is made.
    const QString 路徑 = 資料夾.filePath(QString(240, 'a') + ".xlsx");
    {
        QFile 舊(路徑);
        ASSERT_TRUE(舊.open(QIODevice::WriteOnly));
        舊.write("old workbook");
    }
    報價單列印::填入列印明細(cn, "W1", 選擇::單筆("Q1"), 13);
    QString 錯誤;
    EXPECT_FALSE(寫入報價單活頁簿(報價單列印::讀取匯出資料(cn, "W1", 選擇::單筆("Q1")), 設定, 路徑,
                                  &錯誤));
    EXPECT_FALSE(錯誤.isEmpty());
    QFile 舊(路徑);
    ASSERT_TRUE(舊.open(QIODevice::ReadOnly));
    EXPECT_EQ(舊.readAll(), "old workbook");
    EXPECT_EQ(QDir(資料夾.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

}  // namespace
