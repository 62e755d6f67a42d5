// The vendor screen's satellite windows: the markers and special notes, the vendor products and
// their pick-list, the history.

#include "frm廠商管理系統測試.h"
#include "core/表單交接.h"

void VendorFormTest::markersAndSpecialNotes() {
    庫->加入廠商("A1");
    庫->執行("UPDATE 廠商資料 SET 廠商產品 = 'V', 特別注意 = ' 注意 ' WHERE 廠商代號 = 'A1'");
    庫->執行("INSERT INTO 廠商詢價記錄 (廠商代號, 產品代號) VALUES ('A1', 'P')");
    開啟();
    QVERIFY(f->lne產品->isVisibleTo(f));
    QVERIFY(f->lne詢價記錄->isVisibleTo(f));
    QVERIFY(f->lne特別注意->isVisibleTo(f));
    QVERIFY(!f->lbl停用->isVisibleTo(f));
    QCOMPARE(f->txt特別注意->toPlainText(), QString(" 注意 "));
    {
        frm廠商特別注意 d(f->txt特別注意);
        QCOMPARE(d.windowTitle(), QString("特別注意"));
        QCOMPARE(d.txt特別注意->toPlainText(), QString(" 注意 "));
        d.txt特別注意->setPlainText("改");
        QTest::mouseClick(d.scmd取消, Qt::LeftButton);
        QCOMPARE(f->txt特別注意->toPlainText(), QString(" 注意 "));
    }
    {
        frm廠商特別注意 d(f->txt特別注意);
        d.txt特別注意->setPlainText("");
        QTest::mouseClick(d.scmd確定, Qt::LeftButton);
        QCOMPARE(f->txt特別注意->toPlainText(), QString());
        QVERIFY(!f->lne特別注意->isVisibleTo(f));
    }
    f->txt停用日期->setText("1130101");
    QVERIFY(f->lbl停用->isVisibleTo(f));
    QCOMPARE(f->lbl停用->text(), QString(" 停用"));
    // The later windows say plainly that they are not there yet.
    記錄->清除();
    f->附屬按鈕("詢價記錄")->trigger();
    QCOMPARE(訊息(), QStringList{"「廠商詢價記錄」功能尚未提供!"});
    QCOMPARE(交接區().g主檔代號, QString("A1"));
}

void VendorFormTest::vendorProductsWindow() {
    庫->加入廠商("V1");
    庫->加入產品("P1", "螺絲", "2.5");
    庫->加入產品("P2", "螺帽", "1");
    庫->加入進貨("S1", "V1", "1130101", "P1", "12");
    庫->加入進貨("S2", "V1", "1130301", "P1", "13.5");
    庫->執行("INSERT INTO 廠商產品資料 VALUES ('V1', 'GONE', '3', '1120101')");
    交接區().g主檔代號 = "V1";
    QLineEdit 旗標;
    frm廠商產品資料 d(&旗標);
    d.show();
    QTRY_COMPARE(d.列數(), 1);
    QCOMPARE(d.windowTitle(), QString("廠商牌價資料"));
    auto* t = d.fml明細;
    QCOMPARE(t->文字(1, 1), QString("GONE"));  // kept, name empty
    // A product typed by its name in the next row.
    t->setFocus();
    輸入(t, 2, 1, "螺絲");
    QCOMPARE(t->文字(2, 1), QString("P1"));
    QCOMPARE(t->文字(2, 2), QString("螺絲"));
    QCOMPARE(t->數值(2, 3), 13.5);
    QCOMPARE(t->文字(2, 4), QString("1130507"));
    QCOMPARE(d.列數(), 2);
    // The cost is rounded to four decimals; a bad date only warns.
    輸入(t, 2, 3, "3.14159");
    QCOMPARE(t->數值(2, 3), 3.1416);
    記錄->清除();
    輸入(t, 2, 4, "1131301");
    QCOMPARE(訊息(), QStringList{"建檔日期輸入錯誤!"});
    QCOMPARE(t->文字(2, 4), QString("1131301"));
    // A text that is neither code nor name opens the pick-list filtered by
    // it; cancelled, the cell is left empty and the row uncounted.
    QString 篩選;
    模態時<frm產品輔助視窗>([&](frm產品輔助視窗& w) {
        篩選 = 交接區().gPickKey;
        w.scmd取消->click();
    });
    輸入(t, 3, 1, "XYZ");
    QCOMPARE(篩選, QString("XYZ"));
    QCOMPARE(t->文字(3, 1), QString());
    QCOMPARE(d.列數(), 2);
    QVERIFY(d.儲存資料());
    QCOMPARE(旗標.text(), QString("V"));
    QCOMPARE(筆數("廠商產品資料", "廠商代號 = 'V1'"), 2);
    QCOMPARE(筆數("廠商產品資料", "產品代號 = 'P1' AND 成本價 = '3.1416'"), 1);
    // Deleting every row clears the flag.
    t->設定作用中儲存格(1, 1);
    d.刪除明細();
    t->設定作用中儲存格(1, 1);
    d.刪除明細();
    QCOMPARE(d.列數(), 0);
    QVERIFY(!d.scmd刪除->isEnabled());
    QVERIFY(d.儲存資料());
    QCOMPARE(旗標.text(), QString());
    QCOMPARE(筆數("廠商產品資料"), 0);
}

void VendorFormTest::vendorProductsPickList() {
    庫->加入廠商("V1");
    庫->加入產品("P1", "螺絲", "2.5");
    庫->加入產品("P2", "螺帽", "1");
    庫->加入進貨("S1", "V1", "1130101", "P2", "4");
    // The pick-list: P1 and P2 ticked and confirmed.
    auto 選兩項 = [](frm產品輔助視窗& w) {
        for (int r = 1; r <= w.MSHFlexGrid1->列數(); ++r) {
            w.MSHFlexGrid1->設定目前列(r);
            QTest::keyClick(w.MSHFlexGrid1, Qt::Key_Return);
        }
        w.scmd確定->click();
    };
    交接區().g主檔代號 = "V1";
    QLineEdit 旗標;
    frm廠商產品資料 d(&旗標);
    d.show();
    auto* t = d.fml明細;
    t->setFocus();
    t->設定作用中儲存格(1, 3);
    d.輔助();  // F9 outside the product column does nothing
    QCOMPARE(d.列數(), 0);
    t->設定作用中儲存格(1, 1);
    模態時<frm產品輔助視窗>(選兩項);
    QTest::keyClick(t, Qt::Key_F9);
    QCOMPARE(d.列數(), 2);
    QCOMPARE(t->文字(1, 1), QString("P1"));
    QCOMPARE(t->數值(1, 3), 2.5);  // no purchase: the product's cost
    QCOMPARE(t->數值(2, 3), 4.0);  // the vendor's purchase price
    QVERIFY(d.儲存資料());
    // Chosen again: listed twice, the save refuses and keeps the window.
    t->設定作用中儲存格(3, 1);
    模態時<frm產品輔助視窗>(選兩項);
    QTest::mouseClick(d.scmd輔助, Qt::LeftButton);
    QCOMPARE(d.列數(), 4);
    記錄->清除();
    QVERIFY(!d.儲存資料());
    QCOMPARE(訊息(), QStringList{"產品代號重複!"});
    QCOMPARE(記錄->最後標題(), QString("儲存錯誤"));
    QCOMPARE(筆數("廠商產品資料"), 2);
}

void VendorFormTest::historyWindow() {
    庫->加入廠商("V1", "甲");
    庫->加入產品("P1", "螺絲");
    庫->加入進貨("S1", "V1", "1130101", "P1", "10", "1", "螺絲");
    庫->加入進貨("S2", "V1", "1130301", "P1", "12", "1", "螺絲");
    交接區().g客戶廠商代號 = "V1";
    交接區().g客戶廠商名稱 = "甲";
    for (const char* 模式 : {"全部", "末筆"}) {
        交接區().g視窗模式 = 模式;
        frm廠商歷史交易 d;
        d.show();
        QTRY_COMPARE(d.lbl廠商->text(), QString("V1  甲"));
        const bool 近期 = QString(模式) == "末筆";
        QCOMPARE(d.windowTitle(),
                 近期 ? QString("廠商歷史交易-近期交易") : QString("廠商歷史交易-歷史交易"));
        QCOMPARE(d.MSHFlexGrid1->列數(), 近期 ? 1 : 2);
        QCOMPARE(d.MSHFlexGrid1->欄名(0), 近期 ? QString("進貨單號") : QString("採購單號"));
        QCOMPARE(d.MSHFlexGrid1->文字(1, 0), QString("S2"));
        QCOMPARE(d.MSHFlexGrid1->欄寬(5), 0);
        QCOMPARE(d.StatusBar1->currentMessage(),
                 近期 ? QString("查同產品採購尾筆資料") : QString("查採購歷史資料!"));
        d.MSHFlexGrid1->setFocus();
        QTest::keyClick(d.MSHFlexGrid1, Qt::Key_Return);
        QVERIFY(!d.isVisible());
    }
}
