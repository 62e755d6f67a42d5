// The statement workbook: the bands of its blocks (heading, lines, the four
// footer rows, continuation with the page raised), the line cells, the
// footer's amounts and balances, and the window's file: read back, and an
// export that fails keeps the old file.

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "core/工作階段.h"
#include "platform/database/資料庫.h"
#include "platform/forms/訊息.h"
#include "platform/reporting/報表查詢來源.h"
#include "platform/spreadsheet/Excel活頁簿.h"
#include "platform/spreadsheet/Excel讀取.h"
#include "platform/system/系統.h"
#include "statements/frm廠商應付明細轉Excel.h"
#include "statements/frm請款明細表轉Excel.h"
#include "statements/廠商應付明細.h"
#include "statements/廠商應付明細活頁簿.h"
#include "statements/請款明細.h"
#include "statements/請款活頁簿.h"
#include "support/暫存資料庫.h"

class StatementWorkbookTest : public QObject {
    Q_OBJECT
    暫存資料庫* 庫_ = nullptr;

    void 執行(const QString& sql, const QVariantList& p = {}) {
        資料庫連線 cn(庫_->連線字串());
        cn.執行(sql, p);
    }
    // A slip of n lines of amount 100 (a return's as entered).
    void 單據(const QString& 單號, const QString& 客戶, const QString& 年月, int n,
              const QString& 單別 = "銷貨") {
        const int s = 單別 == "銷貨" ? 1 : -1;
        執行("INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 單別, 客戶代號, 應收合計, 應收稅額, "
             "應收總計, 請款年月, 請款) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'N')",
             {單號, 年月 + "05", 單別, 客戶, s * 100 * n, s * 5 * n, s * 105 * n, 年月});
        for (int i = 1; i <= n; ++i)
            執行("INSERT INTO 銷貨明細 (銷貨單號, 序, 產品代號, 產品名稱, 數量, 單位, 單價, 小計, "
                 "備註) VALUES (?, ?, 'P1', '螺絲', '2', '個', '50', '100', '行註')",
                 {單號, i});
    }
    請款明細交付 交付(const 請款明細::選項& o = {}) {
        請款明細交付 x;
        x.選項 = o;
        x.公司名稱 = "好公司";
        x.系統設定文字 = "附註文字";
        x.備註預設值 = "謝謝";
        x.連線字串 = 庫_->連線字串();
        資料庫連線 cn(庫_->連線字串());
        const 語法 q = 請款明細::查詢語法(o, "11301", "11312", "", "zzzzzzzzzz");
        x.列印陣列資料 = 轉為列印陣列(cn.查詢(q.sql, q.參數));
        return x;
    }
    static QString 文字(Excel工作表& 表, int r, int c) { return 表.值(r, c).toString(); }

  private slots:
    void init() {
        系統時鐘::固定(QDateTime(QDate(2024, 4, 20), QTime(9, 0)));
        庫_ = new 暫存資料庫;
        g().g連線字串 = 庫_->連線字串();
        執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 客戶全銜, 稅率別, 發票稅率, 收款方式, "
             "統一編號) VALUES ('C1', '甲', '甲公司', '外稅', 5, '月結', '12345678')");
        執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 客戶全銜, 稅率別, 發票稅率) VALUES ('C2', "
             "'乙', '乙公司', '', 5)");
    }
    void cleanup() {
        delete 庫_;
        庫_ = nullptr;
    }

    void bands_data() {
        QTest::addColumn<int>("行數");
        QTest::addColumn<int>("表尾");      // the first block's footer row
        QTest::addColumn<int>("續頁表頭");  // 0: no continuation
        QTest::addColumn<int>("次區塊");    // the next block's heading row
        QTest::newRow("5 lines") << 5 << 13 << 0 << 42;
        QTest::newRow("30 lines") << 30 << 38 << 0 << 42;
        QTest::newRow("31 lines") << 31 << 49 << 42 << 83;
        QTest::newRow("32 lines") << 32 << 49 << 42 << 83;
        QTest::newRow("33 lines") << 33 << 49 << 42 << 83;
        QTest::newRow("34 lines") << 34 << 50 << 42 << 83;
    }
    void bands() {
        QFETCH(int, 行數);
        QFETCH(int, 表尾);
        QFETCH(int, 續頁表頭);
        QFETCH(int, 次區塊);
        單據("S1", "C1", "11304", 行數);
        單據("S2", "C2", "11304", 1);
        Excel活頁簿 簿;
        資料庫連線 cn(庫_->連線字串());
        請款活頁簿::產生(簿, 交付(), cn, "113/4/20");
        Excel工作表& 表 = 簿.工作表(0);
        QCOMPARE(文字(表, 1, 1), QString("好公司"));
        QCOMPARE(文字(表, 4, 10), QString("頁　　次: 1"));
        QCOMPARE(文字(表, 8, 2), QString("S1銷"));
        QCOMPARE(文字(表, 表尾, 1), QString("未稅合計: ") + QLocale(QLocale::English).toString(100 * 行數));
        QCOMPARE(文字(表, 表尾 + 1, 1), QString("收款方式:月結"));
        QCOMPARE(文字(表, 表尾 + 2, 9), QString("附註文字"));
        QCOMPARE(文字(表, 表尾 + 2, 1), QString("謝謝"));
        if (續頁表頭) {
            QCOMPARE(文字(表, 續頁表頭 + 3, 10), QString("頁　　次: 2"));
            QCOMPARE(文字(表, 續頁表頭 + 3, 1), QString("客戶名稱: C1"));
        }
        // nothing of the footer reaches the next block's heading
        QVERIFY(表尾 + 3 < 次區塊);
        QCOMPARE(文字(表, 次區塊, 1), QString("好公司"));
        QCOMPARE(文字(表, 次區塊 + 3, 1), QString("客戶名稱: C2"));
        QCOMPARE(文字(表, 次區塊 + 3, 10), QString("頁　　次: 1"));
    }

    // A line's cells: date, number and kind, code or merged name, negated
    // quantity and amount of a return, K by the column option; the footer's
    // tax by the kind (an empty kind as 外稅).
    void lines() {
        單據("S1", "C2", "11304", 1);
        單據("R1", "C2", "11304", 2, "退貨");
        請款明細::選項 o;
        o.不印產品代號 = true;
        o.欄位 = 請款明細::列印欄位::發票號碼;
        Excel活頁簿 簿;
        資料庫連線 cn(庫_->連線字串());
        請款活頁簿::產生(簿, 交付(o), cn, "113/4/20");
        Excel工作表& 表 = 簿.工作表(0);
        QCOMPARE(文字(表, 7, 3), QString("產品名稱"));
        QCOMPARE(文字(表, 7, 11), QString("發票號碼"));
        QCOMPARE(文字(表, 8, 1), QString("04/05"));
        QCOMPARE(文字(表, 8, 2), QString("R1退"));
        QCOMPARE(文字(表, 8, 3), QString("螺絲"));
        QCOMPARE(表.值(8, 7).toDouble(), -2.0);
        QCOMPARE(表.值(8, 9).toDouble(), 50.0);
        QCOMPARE(表.值(8, 10).toDouble(), -100.0);
        QCOMPARE(文字(表, 10, 2), QString("S1銷"));
        // net -100: tax -5, total -105
        QCOMPARE(文字(表, 11, 1), QString("未稅合計: -100"));
        QCOMPARE(文字(表, 11, 4), QString("稅　　額: -5"));
        QCOMPARE(表.值(11, 10).toDouble(), -105.0);
    }

    // A kind from an older file read as every reader reads it: a padded
    // 銷貨 and a blank kind on a slip that holds a sale's figures are sales,
    // 退回 on one that holds a return's a return.
    void olderFilesKinds() {
        const struct {
            const char *號, *別;
            int s;
        } 單們[] = {{"S1", "銷貨 ", 1}, {"S2", "", 1}, {"S3", "退回", -1}};
        for (const auto& e : 單們) {
            執行("INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 單別, 客戶代號, 合計, 稅額, 總計, 應收合計, "
                 "應收稅額, 應收總計, 請款年月, 請款) VALUES (?, '1130405', ?, 'C2', '100', '5', "
                 "'105', ?, ?, ?, '11304', 'N')",
                 {e.號, e.別, e.s * 100, e.s * 5, e.s * 105});
            執行("INSERT INTO 銷貨明細 (銷貨單號, 序, 產品代號, 產品名稱, 數量, 單位, 單價, 小計, "
                 "應收數量, 應收小計) VALUES (?, 1, 'P1', '螺絲', '2', '個', '50', '100', ?, ?)",
                 {e.號, e.s * 2, e.s * 100});
        }
        Excel活頁簿 簿;
        資料庫連線 cn(庫_->連線字串());
        請款活頁簿::產生(簿, 交付(), cn, "113/4/20");
        Excel工作表& 表 = 簿.工作表(0);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(表.值(8 + i, 7).toDouble(), 單們[i].s * 2.0);
            QCOMPARE(表.值(8 + i, 10).toDouble(), 單們[i].s * 100.0);
        }
        QCOMPARE(文字(表, 11, 1), QString("未稅合計: 100"));
    }

    // The balances: both switches put the previous balance where the
    // payment terms stood; a failed look-up ends the export with its error
    // and the old file stays as it was.
    void balancesAndFailure() {
        單據("S0", "C1", "11303", 1);  // open 105 in an earlier month
        單據("S1", "C1", "11304", 1);
        執行("UPDATE 銷貨資料 SET 已收金額 = '40' WHERE 銷貨單號 = 'S1'");
        auto x = 交付();
        x.開關.列印前期未收 = "1";
        x.開關.列印本期已收 = "1";
        訊息記錄器 記錄;
        QTemporaryDir 夾;
        const QString 檔 = 夾.path() + "/請款.xlsx";
        {
            frm請款明細表轉Excel w(x);
            w.txt存放Excel檔路徑->setText(檔);
            w.scmd開始->click();
            QCOMPARE(記錄.最後標題(), QString("轉Excel成功"));
        }
        const auto 讀 = 讀取Excel檔(檔);
        QVERIFY(讀.成功);
        const Excel讀取工作表* 表 = 讀.第一個工作表();
        // the second block (11304) starts at row 42; its footer rows from 50
        QCOMPARE(表->文字(42 + 3, 10), QString("頁　　次: 1"));
        QCOMPARE(表->文字(51, 1), QString("前期未收: 105"));
        QCOMPARE(表->文字(51, 4), QString("本期已收: 40"));
        QCOMPARE(表->文字(51, 8), QString("本期總計:"));
        QCOMPARE(表->值(51, 10).toDouble(), 105.0 + 105 - 40);
        QFile f(檔);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray 舊 = f.readAll();
        f.close();
        執行("DROP VIEW 銷貨未銷明細");
        {
            frm請款明細表轉Excel w(x);
            w.txt存放Excel檔路徑->setText(檔);
            w.scmd開始->click();
            QCOMPARE(記錄.最後標題(), QString("表一轉Excel錯誤"));
        }
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), 舊);
    }

    // The vendor window selects its rows at each 開始轉檔: a slip stored after
    // the window opened is in the next export; an empty selection leaves
    // the file alone.
    void vendorExportSelectsAgain() {
        執行("INSERT INTO 廠商資料 (廠商代號, 廠商簡稱, 廠商全銜) VALUES ('V1', '丙', '丙行')");
        auto 進貨 = [&](const QString& 單號, const QString& 日期) {
            執行(
                "INSERT INTO 進貨資料 (進貨單號, 廠商代號, 異動日期, 請款年月, 帳款確認, 合計, "
                "稅額, 總計) VALUES (?, 'V1', ?, '09403', ?, '1000', '50', '1050')",
                {單號, 日期, 日期});
            執行(
                "INSERT INTO 進貨明細 (進貨單號, 序, 產品代號, 數量, 單價, 小計) VALUES (?, 1, "
                "'P', '1', '10', '10')",
                {單號});
        };
        進貨("B2", "0940306");
        訊息記錄器 記錄;
        QTemporaryDir 夾;
        const QString 檔 = 夾.path() + "/廠商.xlsx";
        frm廠商應付明細轉Excel w(
            {庫_->連線字串(), "09403", "09403", "", "zzzzzzzzzz", "好公司", "備註一"});
        w.txt存放Excel檔路徑->setText(檔);
        w.scmd開始->click();
        QCOMPARE(記錄.最後標題(), QString("轉Excel成功"));
        {
            const auto 讀 = 讀取Excel檔(檔);
            QVERIFY(讀.成功);
            QCOMPARE(讀.第一個工作表()->文字(7, 1), QString("B2"));
            QCOMPARE(讀.第一個工作表()->文字(8, 1), QString("合　　計: 1,000"));
        }
        進貨("B1", "0940305");
        w.scmd開始->click();
        QCOMPARE(記錄.最後標題(), QString("轉Excel成功"));
        {
            const auto 讀 = 讀取Excel檔(檔);
            QVERIFY(讀.成功);
            QCOMPARE(讀.第一個工作表()->文字(7, 1), QString("B1"));
            QCOMPARE(讀.第一個工作表()->文字(8, 1), QString("B2"));
            QCOMPARE(讀.第一個工作表()->文字(9, 1), QString("合　　計: 2,000"));
        }
        執行("DELETE FROM 進貨明細");
        執行("DELETE FROM 進貨資料");
        w.scmd開始->click();
        QCOMPARE(記錄.最後內容(), QString("資料庫中沒有符合條件的資料!"));
        QVERIFY(QFile::exists(檔));
    }

    // The vendor workbook: 34 lines a band, the totals and remark rows after
    // the last line, continued when they do not fit; each slip's amounts once.
    void vendorBands_data() {
        QTest::addColumn<int>("行數");
        QTest::addColumn<int>("合計列");
        QTest::addColumn<int>("頁2表頭");  // 0: no continuation
        QTest::newRow("33 lines") << 33 << 40 << 0;
        QTest::newRow("34 lines") << 34 << 48 << 42;
        QTest::newRow("35 lines") << 35 << 49 << 42;
    }
    void vendorBands() {
        QFETCH(int, 行數);
        QFETCH(int, 合計列);
        QFETCH(int, 頁2表頭);
        執行("INSERT INTO 廠商資料 (廠商代號, 廠商簡稱, 廠商全銜, 統一編號) VALUES ('V1', '丙', "
             "'丙行', '87654321')");
        執行("INSERT INTO 廠商資料 (廠商代號, 廠商簡稱, 廠商全銜) VALUES ('V2', '丁', '丁行')");
        auto 進貨 = [&](const QString& 單號, const QString& 廠商, const QString& 日期, int n) {
            執行("INSERT INTO 進貨資料 (進貨單號, 廠商代號, 異動日期, 請款年月, 帳款確認, 合計, "
                 "稅額, 總計) VALUES (?, ?, ?, '09403', ?, '1000', '50', '1050')",
                 {單號, 廠商, 日期, 日期});
            for (int i = 1; i <= n; ++i)
                執行("INSERT INTO 進貨明細 (進貨單號, 序, 產品代號, 數量, 單價, 小計) VALUES (?, ?, "
                     "'P', '1', '10', '10')",
                     {單號, i});
        };
        進貨("B1", "V1", "0940305", 5);
        進貨("B2", "V1", "0940306", 行數 - 5);
        進貨("B3", "V2", "0940307", 1);
        資料庫連線 cn(庫_->連線字串());
        const 語法 q = 廠商應付明細::查詢語法("09403", "09403", "", "zzzzzzzzzz");
        Excel活頁簿 簿;
        廠商應付明細活頁簿::產生(簿, 轉為列印陣列(cn.查詢(q.sql, q.參數)), "好公司", "備註一",
                                  "113/4/20");
        Excel工作表& 表 = 簿.工作表(0);
        QCOMPARE(文字(表, 2, 1), QString("廠商應付明細"));
        QCOMPARE(文字(表, 4, 7), QString("統一編號: 87654321"));
        QCOMPARE(文字(表, 5, 10), QString("付款年月: 94年3月"));
        QCOMPARE(文字(表, 7, 1), QString("B1"));
        QCOMPARE(文字(表, 7, 2), QString("03/05"));
        QCOMPARE(文字(表, 8, 1), QString("B1"));  // every line shows its slip
        QCOMPARE(文字(表, 合計列, 1), QString("合　　計: 2,000"));
        QCOMPARE(表.值(合計列, 10).toDouble(), 2100.0);
        QCOMPARE(文字(表, 合計列 + 1, 1), QString("備註一"));
        if (頁2表頭) QCOMPARE(文字(表, 頁2表頭 + 2, 10), QString("頁　　次: 2"));
        // the next vendor from a new band at page 1
        const int 次 = 頁2表頭 ? 83 : 42;
        QCOMPARE(文字(表, 次 + 2, 1), QString("廠商名稱: V2"));
        QCOMPARE(文字(表, 次 + 2, 10), QString("頁　　次: 1"));
    }
};

QTEST_MAIN(StatementWorkbookTest)
#include "請款活頁簿測試.moc"
