// The pick-list windows on long lists: a first batch when the window opens,
// more as the clerk scrolls, the row chosen past the first batch returned
// whole, ticks kept while more rows come in, and a later batch that fails
// told under the list's error title.
#include "picklists/forms/frm單價輔助視窗.h"
#include "picklists/forms/frm歷史資料視窗.h"
#include "picklists/forms/frm產品輔助視窗.h"
#include "picklists/forms/挑選清單成員.h"
#include "視窗測試工具.h"
#include "core/表單交接.h"

namespace {

class 長清單測試 : public 視窗測試 {
  protected:
    // The codes are padded to four digits, so text order equals number order and row N of the list
    // holds number N: row 101 is V0101. The postal code carries the plain number, 郵101.
    void 加廠商(int 筆數) {
        cn.執行(u("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                  "INSERT INTO 廠商資料 (廠商代號, 廠商簡稱, 郵遞區號) "
                  "SELECT printf('V%04d', i), '廠' || i, '郵' || i FROM n"),
                {筆數});
    }
};

// The 350 rows have to outnumber 清單表格::批量, or there would be no second batch to scroll into. The
// expected V0101 in row 批量 + 1 also ties the test to a batch of 100 rows.
TEST_F(長清單測試, 開啟時只讀第一批_捲動後選第N加一列) {
    加廠商(350);
    frm廠商輔助視窗 w;
    const int r = 模態執行(w, [&] {
        auto* 表格 = w.MSHFlexGrid1;
        ASSERT_EQ(表格->列數(), 清單表格::批量);
        EXPECT_TRUE(表格->尚有列());
        EXPECT_EQ(表格->目前列(), 1);
        QTest::keyClick(表格, Qt::Key_End, Qt::ControlModifier);
        ASSERT_GT(表格->列數(), 清單表格::批量);
        EXPECT_EQ(表格->文字(清單表格::批量 + 1, 0), u("V0101"));
        表格->設定目前列(清單表格::批量 + 1);
        按鍵(表格, Qt::Key_Return);
    });
    EXPECT_EQ(r, QDialog::Accepted);
    EXPECT_EQ(交接區().gPickRow[0].toString(), u("V0101"));
    // The postal code is the last of the twelve columns, so it shows that a row from a later batch
    // comes back whole and not just with its first cells.
    EXPECT_EQ(交接區().gPickRow[11].toString(), u("郵101"));
}

TEST_F(長清單測試, 後續一批失敗_以查詢名加錯誤為標題_已讀的列留著) {
    加廠商(350);
    frm廠商輔助視窗 w;
    模態執行(w, [&] {
        auto* 表格 = w.MSHFlexGrid1;
        ASSERT_EQ(表格->列數(), 清單表格::批量);
        // The first batch is already in the grid, so only the read that the next key press starts
        // can meet the dropped table.
        cn.執行(u("DROP TABLE 廠商資料"));
        QTest::keyClick(表格, Qt::Key_End, Qt::ControlModifier);
        // A second press after the failure must not read again. The list then reports no further
        // rows, which is why exactly one message is expected below.
        QTest::keyClick(表格, Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(表格->列數(), 清單表格::批量);
        EXPECT_FALSE(表格->尚有列());
        EXPECT_TRUE(w.isVisible());
    });
    ASSERT_EQ(訊息.紀錄().size(), 1);
    EXPECT_EQ(訊息.最後標題(), u("取得所有廠商資料錯誤"));
    EXPECT_EQ(訊息.紀錄()[0].圖示, 訊息圖示::錯誤);
}

TEST_F(長清單測試, 產品清單開啟時有界_勾選在讀入更多後留著) {
    cn.執行(u("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 6000) "
              "INSERT INTO 產品資料 (產品代號, 產品名稱) SELECT printf('P%05d', i), '品' FROM n"));
    frm產品輔助視窗 w;
    int 首批 = 0;
    模態執行(w, [&] {
        auto* 表格 = w.MSHFlexGrid1;
        首批 = 表格->列數();
        EXPECT_LT(首批, 6000);
        // The lower bound is the window's limit of 1001 returned rows, the upper one shows that
        // the 6000 products were not all read at once.
        EXPECT_GE(首批, 1001);  // ticking past the limit needs no read
        表格->設定目前列(2);
        按鍵(表格, Qt::Key_Return);
        QTest::keyClick(表格, Qt::Key_End, Qt::ControlModifier);
        ASSERT_GT(表格->列數(), 首批);
        表格->設定目前列(首批 + 1);
        按鍵(表格, Qt::Key_Return);
        // Row numbers count from 1 and stay valid while rows are appended, so the tick on row 2
        // must survive the read that brings in row 首批 + 1.
        EXPECT_EQ(w.已勾選列(), (QVector<int>{2, 首批 + 1}));
        w.scmd確定->click();
    });
    EXPECT_TRUE(交接區().gPickConfirmed);
    EXPECT_EQ(交接區().gPickRows[0][1].toString(), u("P00002"));
    // Row N holds product N padded to five digits, so a first batch of 1500 rows, for example,
    // would give P01501 here.
    EXPECT_EQ(交接區().gPickRows[1][1].toString(), QStringLiteral("P%1").arg(首批 + 1, 5, 10, QChar('0')));
}

TEST_F(長清單測試, 歷史清單與單價視窗開啟時只讀第一批_勾選第N加一列傳回) {
    加(cn, "客戶資料", {{"客戶代號", u("C001")}, {"客戶簡稱", u("甲")}});
    // 300 slips of one line, newest last by number and date.
    cn.執行(u("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
              "INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 客戶代號) "
              "SELECT printf('S%04d', i), printf('113%04d', i), 'C001' FROM n"));
    // Each slip gets one line of P001, so the history list and the price window below both have
    // 300 rows to page through.
    cn.執行(u("INSERT INTO 銷貨明細 (銷貨單號, 序, 產品代號, 產品名稱, 數量, 單價, 應收數量, 應收小計) "
              "SELECT 銷貨單號, 1, 'P001', '螺絲', '1', '10', '1', '10' FROM 銷貨資料"));
    交接區().g視窗模式 = u("全部");
    交接區().g客戶廠商代號 = u("C001");
    frm歷史資料視窗 w;
    模態執行(w, [&] {
        auto* 表格 = w.MSHFlexGrid1;
        ASSERT_EQ(表格->列數(), 清單表格::批量);
        EXPECT_EQ(表格->文字(1, 1), u("1130300"));
        QTest::keyClick(表格, Qt::Key_End, Qt::ControlModifier);
        ASSERT_GT(表格->列數(), 清單表格::批量);
        表格->設定目前列(清單表格::批量 + 1);
        按鍵(表格, Qt::Key_Return);
        // The right button returns the ticked rows. With the newest slip first, row 1 is number
        // 300 and row 101 is number 200, hence the date 1130200 below.
        按滑鼠(表格, Qt::RightButton, 清單表格::批量 + 1);
    });
    EXPECT_TRUE(交接區().gPickConfirmed);
    EXPECT_EQ(交接區().gPickRows[0][1].toString(), u("1130200"));

    交接區().g產品代號 = u("P001");
    交接區().g產品名稱 = u("螺絲");
    frm單價輔助視窗 p;
    模態執行(p, [&] {
        EXPECT_EQ(p.MSHFlexGrid1->列數(), 清單表格::批量);
        EXPECT_EQ(p.MSHFlexGrid1->文字(1, 1), u("S0300"));
        按鍵(p.MSHFlexGrid1, Qt::Key_Escape);
    });
}

}  // namespace
