// The product screen through its real widgets on a database made for each
// test: opening, new-product defaults, the hidden cost, the holder list and
// the name prompt, the code release, save with rename and copy, the rights,
// the query filters, the print criteria and the picture.

#include "frm產品基本資料測試.h"
#include "core/表單交接.h"

// The highest code is found by comparing text, not numbers: 9 sorts after 1, so A9 comes before
// A10 as the product to open. A code handed over in g顯示代號 takes precedence over that.
void ProductFormTest::opensOnHighestOrHandedCode() {
    庫->加入產品("A10", "甲");
    庫->加入產品("A9", "乙", "3", "0", "", "", "12.50");
    // The two units go in with A2 ahead of A1, so finding 個 first in the box shows that the list
    // is sorted by code and not by order of entry.
    庫->執行(
        "INSERT INTO 片語資料 (類別, 代號, 內容) VALUES ('A-單位', 'A2', '箱'), "
        "('A-單位', 'A1', '個'), ('F-儲位', 'F1', '甲區')");
    QVERIFY(主選單::已註冊功能表單("frm產品基本資料"));
    開啟();
    QCOMPARE(f->windowTitle(), QString("產品基本資料"));
    QCOMPARE(f->目前模式(), QString("修改"));
    QCOMPARE(f->txt產品代號->text(), QString("A9"));
    QCOMPARE(f->txt成本價格->text(), QString("12.5"));
    QCOMPARE(f->txt建議售價->text(), QString("0"));
    QCOMPARE(f->cbo單位->itemText(0), QString("個"));
    QCOMPARE(f->cbo儲位查詢->count(), 1);
    QVERIFY(已鎖定(f->txt產品代號));
    QVERIFY(已鎖定(f->txt庫存數量));
    QVERIFY(!已鎖定(f->txt產品名稱));
    QCOMPARE(QApplication::focusWidget(), f->txt建檔日期);
    QCOMPARE(交接區().g產品代號, QString("A9"));
    QCOMPARE(交接區().g產品名稱, QString("乙"));
    QVERIFY(f->附屬按鈕("成本結轉")->isEnabled());
    f->close();
    delete f;
    // Must be set before 開啟(), since the form picks its first product while opening.
    交接區().g顯示代號 = "A10";
    開啟();
    QCOMPARE(f->txt產品代號->text(), QString("A10"));
    // The form uses the handed code up, so a later opening does not land on A10 again by accident.
    QVERIFY(交接區().g顯示代號.isEmpty());
}

void ProductFormTest::newProductDefaultsAndHiddenCost() {
    // Eight ones hide the cost and seven do not, so it is the eighth digit that counts; a user who
    // is also the 管理者 sees the cost in spite of it.
    struct 例 {
        QString 細部;
        QString 管理者;
        bool 隱藏;
    } 例表[] = {{"11111111", "", true},
                {"1111111", "", false},
                {"", "", false},
                {"11111111", "tester", false}};
    for (const auto& e : 例表) {
        g().g產品管理細部 = e.細部;
        g().g管理者 = e.管理者;
        // init() runs once for the whole slot, so each round builds its own database. With the P10
        // saved by the round before still there, the next new code would not be P10 again.
        庫 = std::make_unique<產品測試庫>();
        g().g連線字串 = 庫->連線字串();
        庫->加入產品("P09", "舊", "0", "0", "", "", "33.3");
        開啟();
        QCOMPARE(f->txt成本價格->text(), e.隱藏 ? QString("********") : QString("33.3"));
        按(f->txt建檔日期, Qt::Key_F1);
        QCOMPARE(f->目前模式(), QString("新增"));
        // The next code follows the highest one and carries within its digits: P09 gives P10.
        QCOMPARE(f->txt產品代號->text(), QString("P10"));
        // The date comes from the fixed clock and is written with a three-digit year: 113, month
        // 05, day 07.
        QCOMPARE(f->txt建檔日期->text(), QString("1130507"));
        QCOMPARE(f->txtBOM->text(), QString("N"));
        QCOMPARE(f->cbo單位->currentText(), QString());
        QVERIFY(已鎖定(f->txt庫存數量));
        QVERIFY(f->圖片().isEmpty());
        QCOMPARE(f->txt成本價格->text(), e.隱藏 ? QString("********") : QString());
        QVERIFY(!f->附屬按鈕("複製")->isEnabled());
        QVERIFY(!f->附屬按鈕("牌價")->isEnabled());
        QVERIFY(f->附屬按鈕("儲位")->isEnabled());
        f->txt產品名稱->setText("新品");
        按(f->txt產品名稱, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), QString("資料儲存完畢!"));
        QCOMPARE(f->目前模式(), QString("修改"));
        QCOMPARE(f->txt產品代號->text(), QString("P10"));
        // The cost box was blank or masked at the save, and either way the stored figure is 0,
        // never the asterisks.
        QCOMPARE(庫->單值("SELECT 成本價格 FROM 產品資料 WHERE 產品代號 = 'P10'").toString(),
                 QString("0"));
        // The shown product keeps its real cost through a save.
        f->close();
        delete f;
        交接區().g顯示代號 = "P09";
        開啟();
        // In the first round the box holds ******** at this moment. Writing the box's text back
        // would destroy the cost, so the 33.3 read below proves that the save leaves a hidden cost
        // alone.
        按(f->txt建檔日期, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), QString("資料更新完畢!"));
        QCOMPARE(庫->單值("SELECT 成本價格 FROM 產品資料 WHERE 產品代號 = 'P09'").toString(),
                 QString("33.3"));
        f->close();
        delete f;
    }
}

void ProductFormTest::holderListNamePromptAndCascade() {
    庫->加入產品("P1", "舊名");
    庫->加入單據明細("進貨明細", "P1", "舊名");
    庫->加入單據明細("銷貨明細", "P1", "舊名");
    開啟();
    // The sales system comes first although the purchase line was inserted first. The list ends in
    // a separator, which the question further down drops.
    QCOMPARE(f->持有清單(), QString("『銷貨作業系統』、『進貨作業系統』、"));
    QVERIFY(已鎖定(f->txt產品名稱));
    // The queued No serves the first click only. The second click gets the recorder's default
    // answer, which lets the change through and unlocks the name.
    記錄->預定回答(訊息回答::否);
    QTest::mouseClick(f->txt產品名稱, Qt::LeftButton);
    QCOMPARE(
        記錄->最後內容(),
        QString("『銷貨作業系統』、『進貨作業系統』\r\n中包含此筆產品資料, 若修改產品名稱各系統會"
                "同步修改, 確定修改產品名稱?"));
    QVERIFY(已鎖定(f->txt產品名稱));
    QTest::mouseClick(f->txt產品名稱, Qt::LeftButton);
    QVERIFY(!已鎖定(f->txt產品名稱));
    f->txt產品名稱->setText("新名");
    // A sales slip's BOM editor changed the session's product meanwhile.
    交接區().g產品名稱 = "新名";
    // The hand-over area already holds the new name here, so comparing against it would find no
    // rename. Both slip tables must still follow.
    按(f->txt產品名稱, Qt::Key_F8);
    QCOMPARE(記錄->最後內容(), QString("資料更新完畢!"));
    QCOMPARE(庫->筆數("銷貨明細", "產品名稱 = '新名'"), 1);
    QCOMPARE(庫->筆數("進貨明細", "產品名稱 = '新名'"), 1);
}

void ProductFormTest::codeReleaseAndRename() {
    庫->加入產品("P1", "甲");
    庫->加入產品("P2", "乙");
    g().g設定10 = "1";
    // Without a handed code the form would open on P2, the highest.
    交接區().g顯示代號 = "P1";
    開啟();
    // Drops whatever opening recorded, so the empty list below speaks for the click alone.
    記錄->清除();
    QTest::mouseClick(f->txt產品代號, Qt::LeftButton);
    QVERIFY(訊息().isEmpty());
    QVERIFY(已鎖定(f->txt產品代號));
    // The setting is changed while the form is open, which shows that it is read at each click and
    // not once at opening.
    g().g設定10 = "0";
    QTest::mouseClick(f->txt產品代號, Qt::LeftButton);
    QCOMPARE(記錄->最後內容(), QString("確定修改產品代號?"));
    QVERIFY(!已鎖定(f->txt產品代號));
    // P2 belongs to another product, so the save is refused; the box stays open for the next try
    // with P3.
    f->txt產品代號->setText("P2");
    按(f->txt產品名稱, Qt::Key_F8);
    QCOMPARE(記錄->最後內容(), QString("產品代號重複!"));
    QCOMPARE(記錄->最後標題(), QString("更新錯誤"));
    f->txt產品代號->setText("P3");
    按(f->txt產品名稱, Qt::Key_F8);
    QCOMPARE(記錄->最後內容(), QString("資料更新完畢!"));
    QCOMPARE(f->txt產品代號->text(), QString("P3"));
    QVERIFY(已鎖定(f->txt產品代號));
    // No row is left under P1: the save renamed the stored row instead of adding a second one.
    QCOMPARE(庫->筆數("產品資料", "產品代號 = 'P1'"), 0);
}

void ProductFormTest::copyThroughTheDialog() {
    庫->加入產品("P1", "甲", "9");
    開啟();
    // This source file exists but is no image, so the refusal comes from decoding it and not from
    // a missing path.
    QVERIFY(f->載入圖檔(QFINDTESTDATA("frm產品基本資料測試.cpp")) == false);
    QCOMPARE(記錄->最後標題(), QString("無法載入圖檔"));
    // The handler has to be in place before the button is pressed, because the modal dialog holds
    // up the test until it closes. The same order applies wherever 模態時 is used.
    模態時<frm複製資料>([](frm複製資料& d) {
        QCOMPARE(d.txt單號->text(), QString("P2"));
        d.txt日期->setText("1130506");
        d.scmd複製->click();
    });
    f->附屬工具鈕("複製");
    QCOMPARE(記錄->最後內容(), QString("資料複製完畢!"));
    QCOMPARE(f->txt產品代號->text(), QString("P2"));
    // The copy starts with no stock, although P1 has 9.
    QCOMPARE(f->txt庫存數量->text(), QString("0"));
    // The typed date differs from the clock's 1130507, so this tells the dialog's date from
    // today's.
    QCOMPARE(庫->單值("SELECT 建檔日期 FROM 產品資料 WHERE 產品代號 = 'P2'").toString(),
             QString("1130506"));
}

void ProductFormTest::queriesOnlyRightsAndAnalysisRight() {
    庫->加入產品("P1", "甲");
    g().g產品管理細部 = "111111111";
    開啟();
    按(f->txt產品名稱, Qt::Key_F8);
    QCOMPARE(記錄->最後內容(), QString("您的權限僅可以查詢！"));
    按(f->txt產品名稱, Qt::Key_F3);
    QCOMPARE(記錄->最後內容(), QString("您的權限僅可以查詢！"));
    // The refused F3 and F8 have left the table as it was.
    QCOMPARE(庫->筆數("產品資料"), 1);
    // Only the fourth digit is 0 now. The open form follows at once, so this right is checked when
    // the button is pressed.
    g().g產品管理細部 = "111011111";
    f->附屬工具鈕("產銷資訊");
    QCOMPARE(記錄->最後內容(), QString("你的權限無法使用該項功能!"));
    g().g產品管理細部 = "";
    f->附屬工具鈕("產銷資訊");
    QCOMPARE(記錄->最後內容(), QString("你的權限無法使用該項功能!"));
}

void ProductFormTest::pictureFitAndBytes() {
    庫->加入產品("P1", "甲");
    開啟();
    QTemporaryDir d;
    struct 例 {
        int w, h;    // pixels (15 twips each)
        // A picture is centred in the frame and shrunk in proportion only when it is too large.
        // 100 x 50 sits at (192 - 100) / 2 = 46 and (148 - 50) / 2 = 49; 384 x 74 is halved to 192
        // x 37, and its top of 55.5 is cut to 55.
        QRect 位置;  // in pixels within the 192 x 148 frame
    } 例表[] = {
        {100, 50, QRect(46, 49, 100, 50)},   // smaller both ways: natural, centred
        {384, 74, QRect(0, 55, 192, 37)},    // twice as wide, half as high
        {192, 100, QRect(0, 24, 192, 100)},  // exactly as wide: kept
    };
    for (const auto& e : 例表) {
        QImage 圖(e.w, e.h, QImage::Format_RGB32);
        圖.fill(Qt::red);
        // The widths differ, so each round gets a file of its own.
        const QString 路徑 = d.filePath(QStringLiteral("p%1.png").arg(e.w));
        QVERIFY(圖.save(路徑));
        QVERIFY(f->載入圖檔(路徑));
        QCOMPARE(f->imgView2->geometry(), e.位置);
    }
    // The last round loaded p192.png, so that is the picture the form holds now.
    QFile 檔(d.filePath("p192.png"));
    QVERIFY(檔.open(QIODevice::ReadOnly));
    const QByteArray 位元組 = 檔.readAll();
    QVERIFY(!f->載入圖檔(d.filePath("none.png")));  // keeps the previous picture
    QCOMPARE(f->圖片(), 位元組);
    按(f->txt產品名稱, Qt::Key_F8);
    // The file's own bytes are stored, not a picture encoded anew.
    QCOMPARE(庫->單值("SELECT IMAGE FROM 產品資料").toByteArray(), 位元組);
    f->cmdClear->click();
    QVERIFY(!f->imgView2->isVisibleTo(f));
    按(f->txt產品名稱, Qt::Key_F8);
    // Clearing stores NULL, not a blob of no length.
    QCOMPARE(庫->筆數("產品資料", "IMAGE IS NULL"), 1);
}

// Supplies main() and the QApplication that widgets need. It stands in this one source only, as
// the other sources define slots of the same class and a second main() would not link.
QTEST_MAIN(ProductFormTest)
