// The product screen's satellite windows: the price picker, storage places and descriptions, the
// cost roll-forward, the price list, the bill of materials and the vendor prices.

#include "frm產品基本資料測試.h"
#include "core/表單交接.h"

// Covers the picker on its own, without the product form: what it leaves out, what it demands
// before closing, and the rows it hands back through the hand-over area.
void ProductFormTest::pricePickerTicksAndReturns() {
    庫->加入產品("A1", "螺絲", "5", "0", "", "", "7.5");
    庫->加入產品("A2", "螺帽");
    庫->加入產品("A3", "墊片");
    g().g產品管理細部 = "11111111";
    // The chosen codes count from 1, so the first entry is only a filler. A2 is already chosen and
    // is left out, which leaves A1 and A3 in the grid.
    交接區().g已選代號 = {QString(), "A2"};
    交接區().gPickKey = "";
    QVERIFY(主選單::已註冊功能表單("frm產品輔助視窗_牌價"));
    frm產品輔助視窗_牌價 w;
    w.show();
    // The rows may arrive after the window is shown, so the count is polled for up to five
    // seconds.
    QTRY_COMPARE_WITH_TIMEOUT(w.MSHFlexGrid1->列數(), 2, 5000);
    QCOMPARE(w.windowTitle(), QString("產品輔助視窗"));
    // The rights above hide the cost, and the picker does so by giving its column no width.
    QCOMPARE(w.MSHFlexGrid1->欄寬(3), 0);
    QCOMPARE(w.MSHFlexGrid1->欄寬(2), 4000);
    // Nothing is ticked yet, so the picker complains and stays open.
    w.scmd確定->click();
    QCOMPARE(記錄->最後內容(), QString("至少要點選一筆產品！"));
    QVERIFY(w.isVisible());
    w.MSHFlexGrid1->setFocus();
    // The lower row is ticked first on purpose: the picked rows come back in grid order, A1 then
    // A3, not in the order of ticking.
    w.MSHFlexGrid1->設定目前列(2);
    按(w.MSHFlexGrid1, Qt::Key_Return);
    w.MSHFlexGrid1->設定目前列(1);
    按(w.MSHFlexGrid1, Qt::Key_Return);
    w.scmd確定->click();
    QVERIFY(交接區().gPickConfirmed);
    QCOMPARE(交接區().gPickRows[0][1].toString(), QString("A1"));
    // Column 0 of a returned row carries the tick mark itself.
    QCOMPARE(交接區().gPickRows[0][0].toString(), QString(QChar(0x2164)));
    QCOMPARE(交接區().gPickRows[0][3].toString(), QString("7.5"));  // hidden, still returned
    QCOMPARE(交接區().gPickRows[1][1].toString(), QString("A3"));
    // A row without a code follows the last picked one.
    QVERIFY(交接區().gPickRows[2][1].toString().isEmpty());
}

void ProductFormTest::storagePlaceAndDescriptionDialogs() {
    庫->加入產品("P1", "甲");
    // The blanks around the phrase are there to be trimmed, as the list must offer 甲區 without
    // them.
    庫->執行("INSERT INTO 片語資料 (類別, 代號, 內容) VALUES ('F-儲位', 'F1', ' 甲區 ')");
    開啟();
    模態時<frm儲位>([](frm儲位& d) {
        QCOMPARE(d.cbo儲位->count(), 1);
        QCOMPARE(d.cbo儲位->itemText(0), QString("甲區"));
        // The blanks are trimmed and the twelve characters cut to ten, which makes 20 bytes in
        // Big5.
        d.cbo儲位->setEditText("  一二三四五六七八九十一二  ");  // 24 Big5 bytes
        d.scmd確定->click();
    });
    f->附屬工具鈕("儲位");
    QCOMPARE(f->txt儲位->text(), QString("一二三四五六七八九十"));
    QVERIFY(f->lne儲位->isVisibleTo(f));
    模態時<frm儲位>([](frm儲位& d) {
        QCOMPARE(d.cbo儲位->currentText(), QString("一二三四五六七八九十"));
        // Cancelling must leave the place on the card as it was.
        d.scmd取消->click();
    });
    f->附屬工具鈕("儲位");
    QCOMPARE(f->txt儲位->text(), QString("一二三四五六七八九十"));
    模態時<frm產品說明>([](frm產品說明& d) {
        // Unlike the storage place, a description keeps its leading and trailing blanks.
        d.txt產品說明->setPlainText("  第一行\n第二行 ");
        d.scmd確定->click();
    });
    f->附屬工具鈕("產品說明");
    QCOMPARE(f->txt產品說明->toPlainText(), QString("  第一行\n第二行 "));
    QVERIFY(f->lne產品說明->isVisibleTo(f));
    模態時<frm產品說明>([](frm產品說明& d) {
        d.txt產品說明->setPlainText(QString(300, 'a'));
        // A text of one-byte characters put into the dialog is cut at 255.
        QCOMPARE(d.txt產品說明->toPlainText().size(), 255);
        d.scmd取消->click();
    });
    f->附屬工具鈕("產品說明");
    QCOMPARE(f->txt產品說明->toPlainText(), QString("  第一行\n第二行 "));
    // A stored text over the limit stays whole: typing stops, deleting goes on.
    const QString 長文 = QString(130, QChar(0x4E00));  // 260 Big5 bytes
    f->txt產品說明->setPlainText(長文);
    模態時<frm產品說明>([&](frm產品說明& d) {
        QCOMPARE(d.txt產品說明->toPlainText(), 長文);
        d.txt產品說明->setFocus();
        d.txt產品說明->moveCursor(QTextCursor::End);
        // 260 bytes are already over the limit of 255, so the key adds nothing, but the text must
        // not be cut either.
        QTest::keyClick(d.txt產品說明, Qt::Key_A);
        QCOMPARE(d.txt產品說明->toPlainText(), 長文);
        // Each backspace frees two bytes: 260, 258, 256, 254. Only after the third is there room
        // for one more one-byte character, so b goes in at 255 and the rest of the typed letters
        // are refused.
        QTest::keyClick(d.txt產品說明, Qt::Key_Backspace);
        QTest::keyClick(d.txt產品說明, Qt::Key_Backspace);
        QTest::keyClick(d.txt產品說明, Qt::Key_Backspace);
        QCOMPARE(d.txt產品說明->toPlainText(), 長文.left(127));
        QTest::keyClicks(d.txt產品說明, "bcdefgh");  // 254 bytes + "b"
        QCOMPARE(d.txt產品說明->toPlainText(), 長文.left(127) + "b");
        d.scmd確定->click();
    });
    f->附屬工具鈕("產品說明");
    QCOMPARE(f->txt產品說明->toPlainText(), 長文.left(127) + "b");
    // Puts a short text back before the card is saved.
    f->txt產品說明->setPlainText("  第一行\n第二行 ");
    按(f->txt建檔日期, Qt::Key_F8);
    // The dialogs only fill in the card; it is F8 that writes the place to the table.
    QCOMPARE(庫->單值("SELECT 儲位 FROM 產品資料").toString(), QString("一二三四五六七八九十"));
}

void ProductFormTest::satelliteCaptionsAndTips() {
    庫->加入產品("P1", "甲");
    開啟();
    // The key is what the code calls a button by, and it can differ from what the user reads: 產品明細
    // shows BOM and 調價記錄 shows 採購詢價.
    const struct {
        const char *鍵, *標題, *提示;
    } 表[] = {
        {"複製", "  複製  ", "複製"},
        {"產品明細", "BOM", "產品明細資料"},
        {"儲位", "儲位", "儲位"},
        {"牌價", "牌價", "牌價"},
        {"停用", "停用", "停用"},
        {"調價記錄", "採購詢價", "採購詢價"},
        {"產品說明", "產品說明", "產品說明"},
        {"產銷資訊", "產銷資訊", "產銷資訊"},
        {"excel", "匯入excel", "匯入excel"},
        {"成本結轉", "成本結轉", "成本結轉"},
    };
    for (const auto& r : 表) {
        QAction* a = f->附屬按鈕(QString::fromUtf8(r.鍵));
        // Ends the test with the key as its message before a missing button could be dereferenced.
        QVERIFY2(a, r.鍵);
        QCOMPARE(a->text(), QString::fromUtf8(r.標題));
        QCOMPARE(a->toolTip(), QString::fromUtf8(r.提示));
    }
}

// A bill of materials saved from the screen leaves nothing unsaved: 離開
// closes at once, for a product just added as for a stored one.
void ProductFormTest::leavesAtOnceAfterABillIsSaved_data() {
    // Qt Test looks columns up by name, so these must match the variable names given to QFETCH.
    QTest::addColumn<bool>("新增");
    QTest::addColumn<bool>("已編輯");
    QTest::newRow("stored product") << false << false;
    QTest::newRow("product just added") << true << false;
    QTest::newRow("stored product, card edited") << false << true;
}

void ProductFormTest::leavesAtOnceAfterABillIsSaved() {
    QFETCH(bool, 新增);
    QFETCH(bool, 已編輯);
    庫->加入產品("A", "甲件", "10");
    if (!新增) 庫->加入產品("P", "組合");
    // P does not exist yet when it is to be added, so the form opens on A and F1 starts the new
    // card from there.
    交接區().g顯示代號 = 新增 ? "A" : "P";
    開啟();
    if (新增) {
        按(f->txt產品名稱, Qt::Key_F1);
        f->txt產品代號->setText("P");
        f->txt產品名稱->setText("組合");
        按(f->txt產品名稱, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), QString("資料儲存完畢!"));
        QCOMPARE(f->txt產品代號->text(), QString("P"));
    }
    // The edit comes before the bill is saved, to show that saving the bill does not pass for
    // saving the card.
    if (已編輯) f->txt備註->setText("改過");
    模態時<frm產品明細資料>([](frm產品明細資料& d) {
        輸入(d.fml明細, 1, 1, "A");
        輸入(d.fml明細, 1, 3, "2");
        // F8 saves the bill, and the card marks the product with Y afterwards.
        QTest::keyClick(&d, Qt::Key_F8);
    });
    f->附屬工具鈕("產品明細");
    QCOMPARE(f->txtBOM->text(), QString("Y"));
    // Drops the message of the save, so that only what leaving asks is counted below.
    記錄->清除();
    // Should leaving ask where it must not, this No keeps the form open and the question is on
    // record.
    記錄->預定回答(訊息回答::否);
    QVERIFY(f->按鈕("exit"));
    f->按鈕("exit")->trigger();
    if (已編輯) {  // the edit is still unsaved: asked, and No keeps the form
        QCOMPARE(訊息(), QStringList{"確定離開產品基本資料嗎？"});
        QVERIFY(f->isVisible());
        // The form is left open here; cleanup() closes and deletes it.
        return;
    }
    QVERIFY2(訊息().isEmpty(), qPrintable(訊息().join('|')));
    // The form may delete itself on closing, so the null check has to come before the call.
    QTRY_VERIFY(f.isNull() || !f->isVisible());
}

// Purchase S1 brings 25 pieces at 12.34 against a stock of 10 that cost 1 so far. The new cost is
// 12.34 rounded to 12.3; averaging in the old cost would give (10 + 308.5) / 35 = 9.1.
void ProductFormTest::costRollForwardFromTheScreen() {
    庫->加入產品("P1", "甲", "10", "0", "", "", "1");
    庫->執行(
        "INSERT INTO 進貨資料 (進貨單號, 異動日期, 帳款確認) VALUES ('S1', '1130501', "
        "'1130501')");
    庫->執行(
        "INSERT INTO 進貨明細 (序, 產品代號, 數量, 單價, 進貨單號) VALUES (1, 'P1', '25', "
        "'12.34', 'S1')");
    開啟();
    模態時<frm產品成本結轉>([](frm產品成本結轉& d) { d.scmd成本結轉->click(); });
    f->附屬工具鈕("成本結轉");
    // Looks at the last two messages only, as others may have been recorded before them.
    QCOMPARE(訊息().mid(訊息().size() - 2), QStringList({"確定執行成本結轉?", "成本結轉完畢!"}));
    QCOMPARE(f->txt成本價格->text(), QString("12.3"));
    QCOMPARE(庫->單值("SELECT 時間 FROM 產品成本結轉").toString(), QString("1130507-09:00:00"));
    // The second run finds the cost already at 12.3 and has nothing to carry over.
    模態時<frm產品成本結轉>([](frm產品成本結轉& d) {
        QCOMPARE(d.fml明細->文字(1, 3), QString("12.3"));
        d.scmd成本結轉->click();
    });
    f->附屬工具鈕("成本結轉");
    QCOMPARE(記錄->最後內容(), QString("成本無需結轉!"));
    // The stock is changed in the table behind the open card, so the refusal shows that the dialog
    // works from the stored figure.
    庫->執行("UPDATE 產品資料 SET 庫存數量 = '0'");
    模態時<frm產品成本結轉>([](frm產品成本結轉& d) {
        d.scmd成本結轉->click();
        d.scmd取消->click();
    });
    f->附屬工具鈕("成本結轉");
    QCOMPARE(記錄->最後內容(), QString("「庫存數量」小於或等於「0」, 無法執行成本結轉!"));
}

void ProductFormTest::batchRollForwardRunsOnShow() {
    庫->加入產品("P1", "甲", "10", "0", "", "", "1");
    庫->執行(
        "INSERT INTO 進貨資料 (進貨單號, 異動日期, 帳款確認) VALUES ('S1', '1130501', "
        "'1130501')");
    庫->執行(
        "INSERT INTO 進貨明細 (序, 產品代號, 數量, 單價, 進貨單號) VALUES (1, 'P1', '25', '2', "
        "'S1')");
    QVERIFY(主選單::已註冊功能表單("frm產品成本結轉_整批"));
    // The window starts its work on being shown and deletes itself when done, so it must live on
    // the heap. The pointer turning null is the sign that the run has ended.
    QPointer<frm產品成本結轉_整批> w = new frm產品成本結轉_整批;
    w->show();
    QTRY_VERIFY_WITH_TIMEOUT(w.isNull(), 5000);
    QCOMPARE(記錄->最後內容(), QString("結轉完畢，共 1 筆產品成本結轉!!"));
    // The price of the purchase has replaced the old cost of 1.
    QCOMPARE(庫->單值("SELECT 成本價格 FROM 產品資料").toString(), QString("2"));
}

void ProductFormTest::priceListGridRules() {
    庫->加入產品("P1", "甲");
    開啟();
    QVERIFY(!f->lne牌價->isVisibleTo(f));
    模態時<frm產品牌價資料>([this](frm產品牌價資料& d) {
        auto* t = d.fml明細;
        QVERIFY(!d.cmd刪除->isEnabled());
        // The quantity columns round to three decimals, so 12.3456 becomes 12.346.
        輸入(t, 1, 1, "12.3456");
        QCOMPARE(t->文字(1, 1), QString("12.346"));
        輸入(t, 1, 2, "7");
        QCOMPARE(t->文字(1, 2), QString("7.000"));
        // Thirteen digits are cut to ten with a message, and the price is then shown with four
        // decimals.
        輸入(t, 1, 3, "1234567890123");
        QCOMPARE(t->文字(1, 3), QString("1234567890.0000"));
        QCOMPARE(記錄->最後內容(), QString("最多只可輸入10個字!"));
        // Row 2 is still blank, so typing in row 3 is refused and the count stays at one line.
        t->設定作用中儲存格(3, 1);
        QTest::keyClick(t, Qt::Key_5);
        QCOMPARE(記錄->最後內容(), QString("前一列資料尚未輸入!"));
        QCOMPARE(d.列數(), 1);
        d.scmd確定->click();
    });
    f->附屬工具鈕("牌價");
    // The stored figures lose the zeros that the grid pads them with: 7.000 is kept as 7.
    QCOMPARE(庫->單值("SELECT 數量1 || '/' || 數量2 || '/' || 售價 FROM 產品牌價").toString(),
             QString("12.346/7/1234567890"));
    QVERIFY(f->lne牌價->isVisibleTo(f));
}

// Builds a bill for P out of A and B in one dialog, then opens the dialog again to assemble P from
// the stored lines.
void ProductFormTest::bomEditorLookupPickSaveAndAssembly() {
    庫->加入產品("P", "組合", "0");
    庫->加入產品("A", "甲件", "10", "0", "", "", "2.5");
    庫->加入產品("B", "乙件", "7", "0", "", "", "1");
    開啟();
    QVERIFY(!f->lneBOM->isVisibleTo(f));
    模態時<frm產品明細資料>([this](frm產品明細資料& d) {
        auto* t = d.fml明細;
        // There is no stored bill yet, so nothing can be assembled.
        QVERIFY(!d.scmd組成產品->isEnabled());
        輸入(t, 1, 1, "甲件");  // an exact name finds the code
        QCOMPARE(t->文字(1, 1), QString("A"));
        QCOMPARE(t->文字(1, 5), QString("10"));
        輸入(t, 1, 3, "2");
        QCOMPARE(t->文字(1, 7), QString("5"));  // usage × cost
        QCOMPARE(d.lbl單位成本->text(), QString("5"));
        // Neither code nor name: the pick-list, left without a choice.
        模態時<frm產品輔助視窗_發票>([](frm產品輔助視窗_發票& w) {
            QCOMPARE(w.MSHFlexGrid1->欄寬(3), 1200);  // the stock in the BOM mode
            w.reject();
        });
        輸入(t, 2, 1, "ZZ");
        // Leaving the pick-list without a choice drops the line, and its code cell is blank again.
        QCOMPARE(d.列數(), 1);
        QVERIFY(t->文字(2, 1).isEmpty());
        // The mode is reset even when the list is dismissed; left set, it would carry over to the
        // next window that reads it.
        QVERIFY(交接區().g視窗模式.isEmpty());
        // The pick-list chooses 乙件.
        模態時<frm產品輔助視窗_發票>([](frm產品輔助視窗_發票& w) {
            // Both parts contain 件, and row 2 of the matches is B.
            w.MSHFlexGrid1->設定目前列(2);
            QTest::keyClick(w.MSHFlexGrid1, Qt::Key_Return);
        });
        輸入(t, 2, 1, "件");
        QCOMPARE(t->文字(2, 1), QString("B"));
        輸入(t, 2, 3, "3");
        t->設定作用中儲存格(4, 4);
        QTest::keyClick(t, Qt::Key_A);
        QCOMPARE(記錄->最後內容(), QString("前一列資料尚未輸入!"));
        // The grid takes P as a part of itself and counts the line; it is the save that refuses
        // it.
        輸入(t, 3, 1, "P");  // the product itself
        QCOMPARE(d.列數(), 3);
        QVERIFY(!d.儲存產品明細(true));
        QCOMPARE(記錄->最後標題(), QString("儲存錯誤"));
        // The offending line has to go before F8 can succeed with the remaining two.
        t->設定作用中儲存格(3, 1);
        d.cmd刪除->click();
        QCOMPARE(d.列數(), 2);
        QTest::keyClick(&d, Qt::Key_F8);
    });
    f->附屬工具鈕("產品明細");
    QCOMPARE(記錄->最後內容(), QString("資料儲存完畢!"));
    QCOMPARE(f->txtBOM->text(), QString("Y"));
    QVERIFY(f->lbl說明->isVisibleTo(f));
    QCOMPARE(庫->筆數("產品明細", "產品代號 = 'P'"), 2);
    // The assembly from the editor: P = min(10 / 2, 7 / 3) = 2.
    模態時<frm產品明細資料>([](frm產品明細資料& d) {
        QVERIFY(d.scmd組成產品->isEnabled());
        模態時<frm產品組合明細>([](frm產品組合明細& a) {
            QCOMPARE(a.txt可組成數量->text(), QString("2"));
            // 3 is more than can be assembled and 0 is no quantity; only the last try, with 2, is
            // carried out.
            a.txt組成數量->setText("3");
            a.scmd組成產品->click();
            a.txt組成數量->setText("0");
            a.scmd組成產品->click();
            a.txt組成數量->setText("2");
            a.scmd組成產品->click();
        });
        d.scmd組成產品->click();
        // The editor's stock column is refreshed after the assembly: 10 - 2 x 2 = 6.
        QCOMPARE(d.fml明細->文字(1, 5), QString("6"));
        d.reject();
    });
    f->附屬工具鈕("產品明細");
    QVERIFY(訊息().contains("組成數量不可大於「2」!"));
    QVERIFY(訊息().contains("總共組成 2 個產品!"));
    QCOMPARE(庫->單值("SELECT 庫存數量 FROM 產品資料 WHERE 產品代號 = 'P'").toString(),
             QString("2"));
    // Two assemblies use three of B each: 7 - 2 x 3 = 1.
    QCOMPARE(庫->單值("SELECT 庫存數量 FROM 產品資料 WHERE 產品代號 = 'B'").toString(),
             QString("1"));
}

// 明細刪除 takes the current line out and the lines below move up: the row
// left over at the end shows no figure (no cost of 0), whether the line
// deleted was the only one or not.
void ProductFormTest::bomDeleteLeavesNoFigureBehind() {
    庫->加入產品("P", "組合", "0");
    庫->加入產品("A", "甲件", "10", "0", "", "", "2.5");
    庫->加入產品("B", "乙件", "7", "0", "", "", "1");
    開啟();
    for (const int 行數 : {1, 2}) {
        // Read inside the dialog, checked once it has closed.
        QString 刪前成本, 單位成本;
        QStringList 首列, 空列;
        int 餘 = -1;
        // A failed QCOMPARE returns from the function it stands in, here the lambda, and would
        // skip d.reject(). The values therefore go out by reference.
        模態時<frm產品明細資料>([&](frm產品明細資料& d) {
            auto* t = d.fml明細;
            輸入(t, 1, 1, "A");
            輸入(t, 1, 3, "2");
            if (行數 == 2) {
                輸入(t, 2, 1, "B");
                輸入(t, 2, 3, "3");
            }
            // The cost of the last line: 2 x 2.5 = 5 for A alone, 3 x 1 = 3 for B.
            刪前成本 = t->文字(行數, 7);
            t->setFocus();
            t->設定作用中儲存格(1, 1);
            d.cmd刪除->click();
            餘 = d.列數();
            for (int 欄 = 1; 欄 <= 7; ++欄) {
                首列 << t->文字(1, 欄);
                // After the deletion row 行數 is the one left over at the end, and with a single
                // line it is the first row as well.
                空列 << t->文字(行數, 欄);
            }
            單位成本 = d.lbl單位成本->text();
            // Rejecting drops the lines, so the second round starts from a blank bill again.
            d.reject();
        });
        f->附屬工具鈕("產品明細");
        QCOMPARE(刪前成本, QString(行數 == 2 ? "3" : "5"));
        QCOMPARE(餘, 行數 - 1);
        if (行數 == 2) QCOMPARE(首列.mid(0, 3), (QStringList{"B", "乙件", "3"}));
        // QStringList(7) holds seven empty strings, one for each column read.
        QCOMPARE(空列, QStringList(7));
        // Only the lines still there count: B leaves 3, and no line leaves 0.
        QCOMPARE(單位成本, QString(行數 == 2 ? "3" : "0"));
    }
    QCOMPARE(庫->筆數("產品明細", "產品代號 = 'P'"), 0);
}

void ProductFormTest::vendorPricesAndEnquiries() {
    庫->加入產品("P1", "甲", "0", "0", "", "", "3.5");
    庫->加入產品("P2", "乙", "0", "0", "", "", "4");
    庫->執行("INSERT INTO 廠商資料 (廠商代號, 廠商簡稱) VALUES ('V1', '甲商'), ('V2', '乙商')");
    庫->執行("INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES ('S1', '王大')");
    // The highest code is P2, so P1 has to be asked for.
    交接區().g顯示代號 = "P1";
    開啟();
    模態時<frm產品調價記錄>([this](frm產品調價記錄& d) {
        auto* t = d.fml明細;
        輸入(t, 1, 1, "乙商");  // a short name finds the vendor
        QCOMPARE(t->文字(1, 1), QString("V2"));
        QCOMPARE(t->文字(1, 2), QString("乙商"));
        // There is no month 13, so the date is refused.
        輸入(t, 1, 3, "1131301");
        QCOMPARE(記錄->最後內容(), QString("詢價日期輸入錯誤!"));
        // Six digits gain a leading zero to make the three-digit year, here 013.
        輸入(t, 1, 3, "130101");
        QCOMPARE(t->文字(1, 3), QString("0130101"));
        輸入(t, 1, 4, "12.346");
        QCOMPARE(t->文字(1, 4), QString("12.35"));
        輸入(t, 1, 5, "7");
        QCOMPARE(t->文字(1, 5), QString("7.000"));
        // An entry over its limit stays cut in the cell, the line not counted.
        const struct {
            int 欄;
            QString 輸入, 格內, 訊息;
        } 超長[] = {
            {4, "12345678901", "1234567890.00", "最多只可輸入10個字元!"},
            {5, "12345678901", "1234567890.000", "最多只可輸入10個字元!"},
            {8, QString(60, 'x'), QString(50, 'x'), "最多只可輸入50個字元!"},
        };
        for (const auto& c : 超長) {
            輸入(t, 2, c.欄, c.輸入);
            QCOMPARE(t->文字(2, c.欄), c.格內);
            QCOMPARE(記錄->最後內容(), c.訊息);
            QCOMPARE(d.列數(), 1);
        }
        // The cut texts stay in row 2, so they are cleared before that row is used for the
        // duplicate vendor.
        for (int c : {4, 5, 8}) t->設定文字(2, c, {});
        // A person's name typed in column 7 fills in the code in column 6.
        輸入(t, 1, 7, "王大");
        QCOMPARE(t->文字(1, 6), QString("S1"));
        // The same vendor may not stand twice for one product. The first confirm is refused and
        // the dialog stays open, so the second can go through once row 2 is deleted.
        輸入(t, 2, 1, "V2");
        d.scmd確定->click();
        QCOMPARE(記錄->最後內容(), QString("廠商重複!"));
        t->設定作用中儲存格(2, 1);
        d.scmd刪除->click();
        d.scmd確定->click();
    });
    f->附屬工具鈕("調價記錄");
    QCOMPARE(庫->單值("SELECT 廠商代號 || '/' || 調價日期 || '/' || 數量 || '/' || 單價 || '/' || "
                      "調價人員 FROM 產品調價記錄 WHERE 產品代號 = 'P1'")
                 .toString(),
             QString("V2/0130101/12.35/7/王大"));
    QVERIFY(f->lne調價記錄->isVisibleTo(f));
    // The vendor's enquiries: F9 adds the ticked products below the rows.
    QVERIFY(主選單::已註冊功能表單("frm廠商詢價記錄"));
    交接區().g主檔代號 = "V1";
    frm廠商詢價記錄 w;
    w.show();
    QTRY_VERIFY(w.isVisible());
    // The picker opens inside w.輔助(), so its handler is set first. Both products are ticked, and
    // each becomes a line of its own.
    模態時<frm產品輔助視窗_牌價>([](frm產品輔助視窗_牌價& p) {
        QTRY_COMPARE(p.MSHFlexGrid1->列數(), 2);
        p.MSHFlexGrid1->設定目前列(1);
        QTest::keyClick(p.MSHFlexGrid1, Qt::Key_Return);
        p.MSHFlexGrid1->設定目前列(2);
        QTest::keyClick(p.MSHFlexGrid1, Qt::Key_Return);
        p.scmd確定->click();
    });
    w.fml明細->設定作用中儲存格(1, 1);
    w.輔助();
    QCOMPARE(w.列數(), 2);
    QCOMPARE(w.fml明細->文字(2, 1), QString("P2"));
    // An added line is dated with the fixed clock's day.
    QCOMPARE(w.fml明細->文字(2, 3), QString("1130507"));
    QCOMPARE(w.fml明細->文字(2, 5), QString("4.000"));  // the cost in the column's "0.000"
    w.scmd確定->click();
    // The lines reach the table only on confirming, both under the vendor handed over in g主檔代號.
    QCOMPARE(庫->筆數("廠商詢價記錄", "廠商代號 = 'V1'"), 2);
}
