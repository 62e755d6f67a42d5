// The customer screen's satellite windows: the sales-slip refusal, the notes dialogs, the line
// windows and the prices.

#include "frm客戶管理系統測試.h"

#include <QStatusBar>

#include "platform/grid/清單表格.h"
#include "core/表單交接.h"

// An active customer gets as far as the notice that the slip is not offered, while a deactivated
// one is stopped before it by a different message.
void CustomerFormTest::salesSlipAndUnavailableWindows() {
    庫->加入客戶("C1", "甲");
    開啟();
    記錄->清除();
    f->附屬按鈕("銷貨")->trigger();
    QCOMPARE(訊息(), QStringList{"「銷貨」功能尚未提供!"});
    // The date is only typed into the box, never saved: the label and the refusal follow what the
    // form shows, not the stored record.
    f->txt停用日期->setText("1130101");
    QVERIFY(f->lbl停用->isVisibleTo(f));
    記錄->清除();
    f->附屬按鈕("銷貨")->trigger();
    QCOMPARE(訊息(), QStringList{"此客戶已停用, 故不可轉銷貨作業!"});
    記錄->清除();
    f->附屬按鈕("發票明細")->trigger();
    QCOMPARE(訊息(), QStringList{"「發票明細」功能尚未提供!"});
}

// Both dialogs work on widgets owned by the caller and write their result back into them when
// confirmed.
void CustomerFormTest::notesDialogs() {
    庫->加入客戶("C1", "甲");
    開啟();
    QLineEdit 備註;
    備註.setText("舊");
    frm客戶銷貨備註 d(&備註);
    d.txt銷貨備註->setFocus();
    // The limit counts bytes, two for each Chinese character: 39 × 2 + 1 = 79. Of the typed "bc"
    // only the "b" fits, which makes 80.
    d.txt銷貨備註->setText(QString(39, QChar(u'中')) + "a");  // 79 bytes
    QTest::keyClicks(d.txt銷貨備註, "bc");
    QCOMPARE(d.txt銷貨備註->text().right(2), QString("ab"));  // one byte left
    // The one-line note is trimmed on its way back, whereas the multi-line note further down keeps
    // its outer spaces and its line break.
    d.txt銷貨備註->setText("  新備註 ");
    d.scmd確定->click();
    QCOMPARE(備註.text(), QString("新備註"));

    // setChecked does not emit clicked, so this sets up the boxes without acting as a user's
    // click.
    f->chk月結發票->setChecked(true);
    f->chk隨貨附發票->setChecked(true);
    frm客戶經驗傳承 e({f->txt經驗傳承, f->chk不開發票, f->chk月結發票, f->chk隨貨附發票,
                       f->cbo稅率別, f->txt發票稅率});
    QVERIFY(e.chk月結發票->isChecked() && e.chk隨貨附發票->isChecked());
    // Ticking 不開發票 clears the other two flags inside the dialog at once. The form's own boxes, tax
    // type and rate are checked only after 確定.
    e.chk不開發票->click();
    QVERIFY(!e.chk月結發票->isChecked() && !e.chk隨貨附發票->isChecked());
    e.txt經驗傳承->setPlainText(" 兩行\n筆記 ");
    e.scmd確定->click();
    QCOMPARE(f->txt經驗傳承->toPlainText(), QString(" 兩行\n筆記 "));
    QVERIFY(f->chk不開發票->isChecked() && !f->chk月結發票->isChecked());
    QCOMPARE(f->cbo稅率別->currentText(), QString("零稅"));
    QCOMPARE(f->txt發票稅率->text(), QString("0"));
}

void CustomerFormTest::lineWindows() {
    庫->加入客戶("C1", "甲");
    交接區().g主檔代號 = "C1";
    // Stands in for the caller's marker that the customer has lines; it starts hidden, and saving
    // a line must show it.
    QFrame 標記;
    標記.setVisible(false);
    {
        frm客戶明細 d(&標記);
        d.show();
        QCOMPARE(d.windowTitle(), QString("明細"));
        QVERIFY(!d.scmd刪除->isEnabled());
        auto* t = d.fml明細;
        t->setFocus();
        記錄->清除();
        // Ten Chinese characters and one letter make 21 bytes against a limit of 20. This window
        // refuses the entry outright, so the row does not count as a line.
        輸入(t, 1, 1, "一二三四五六七八九十A");  // 21 bytes
        QCOMPARE(訊息(), QStringList{"最多只可輸入20個字元!"});
        QCOMPARE(d.列數(), 0);  // not taken as a line
        輸入(t, 1, 2, "台北");
        QCOMPARE(d.列數(), 1);
        QVERIFY(d.儲存資料());
    }
    QVERIFY(!標記.isHidden());
    QCOMPARE(庫->筆數("客戶明細", "序 = 1 And 地址 = '台北'"), 1);
    {
        frm客戶銀行 d(&標記);
        d.show();
        記錄->清除();
        // The bank window treats excess differently: 21 digits bring the message, but the first 20
        // are kept and the row counts as a line.
        輸入(d.fml明細, 1, 2, "123456789012345678901");
        QCOMPARE(訊息(), QStringList{"最多只可輸入20個字!"});
        QCOMPARE(d.列數(), 1);  // cut, and taken as a line
        QVERIFY(d.儲存資料());
    }
    QCOMPARE(庫->單值("SELECT 帳號 FROM 客戶銀行").toString(), QString("12345678901234567890"));
}

void CustomerFormTest::pricesWindow() {
    庫->加入客戶("C1", "甲");
    庫->加入產品("P1", "螺絲", "12.5");
    庫->加入產品("P2", "螺帽", "3");
    交接區().g主檔代號 = "C1";
    QLineEdit 旗標;
    frm客戶產品資料 d(&旗標);
    d.show();
    auto* t = d.fml明細;
    t->setFocus();
    // Typing a product's exact name puts its code in the cell and fills the rest of the row: an
    // upper quantity of 99999999 and the product's own price, 12.5.
    輸入(t, 1, 1, "螺絲");  // the exact name
    QCOMPARE(d.列數(), 1);
    QCOMPARE(t->文字(1, 1), QString("P1"));
    QCOMPARE(t->數值(1, 4), 99999999.0);
    QCOMPARE(t->數值(1, 5), 12.5);
    記錄->清除();
    // Dates are year, month and day run together, so 1131399 asks for month 13. The cell keeps the
    // date it held before.
    輸入(t, 1, 6, "1131399");
    QCOMPARE(訊息(), QStringList{"建檔日期輸入錯誤!"});
    QCOMPARE(t->文字(1, 6), QString("1130507"));  // refused, not stored
    // Prices are rounded to four decimals: 1.23456 becomes 1.2346, and that is also the value
    // stored.
    輸入(t, 1, 5, "1.23456");
    QCOMPARE(t->數值(1, 5), 1.2346);
    記錄->清除();
    // Only row 1 is filled, so typing in row 3 would leave a gap at row 2. The entry is refused
    // and the line count stays at 1.
    t->設定作用中儲存格(3, 3);
    QTest::keyClicks(t, "5");
    QCOMPARE(訊息(), QStringList{"前一列資料尚未輸入!"});
    QCOMPARE(d.列數(), 1);
    // Saving also sets the "V" mark twice, in the caller's box and in the customer's own record,
    // and the two must agree.
    QVERIFY(d.儲存資料());
    QCOMPARE(旗標.text(), QString("V"));
    QCOMPARE(庫->筆數("客戶產品資料", "序 = '1' And 售價 = '1.2346'"), 1);
    QCOMPARE(庫->單值("SELECT 客戶產品 FROM 客戶資料").toString(), QString("V"));
}

void CustomerFormTest::pricesWindowAfterAFailedReadWritesNothing() {
    庫->加入客戶("C1", "甲");
    庫->加入產品("P1", "螺絲", "12.5");
    庫->執行("INSERT INTO 客戶產品資料 (客戶代號, 序, 產品代號, 數量1, 數量2, 售價, 建檔日期) "
             "VALUES ('C1', '1', 'P1', '1', '99999999', '10', '1130101')");
    // The mark matches the stored price line, so the end of the test can tell whether either one
    // was touched.
    庫->執行("UPDATE 客戶資料 SET 客戶產品 = 'V'");
    // The list joins the products: without that table the read fails while
    // the customer's own rows could still be replaced.
    庫->執行("DROP TABLE 產品資料");
    交接區().g主檔代號 = "C1";
    QLineEdit 旗標;
    旗標.setText("V");
    frm客戶產品資料 d(&旗標);
    記錄->清除();
    d.show();
    // The read may finish only after show() returns, so the error is waited for.
    QTRY_COMPARE(記錄->最後標題(), QString("顯示資料錯誤"));
    QCOMPARE(d.列數(), 0);
    d.fml明細->setFocus();
    d.fml明細->設定作用中儲存格(1, 3);
    QTest::keyClicks(d.fml明細, "5");
    QVERIFY(!d.fml明細->編輯中());
    QVERIFY(d.fml明細->文字(1, 3).isEmpty());  // nothing is typed
    // Confirming after the failed read must only close the window. Saving its empty list would
    // replace the customer's stored price line and clear the mark.
    d.scmd確定->click();
    QVERIFY(!d.isVisible());
    QCOMPARE(庫->筆數("客戶產品資料", "客戶代號 = 'C1'"), 1);
    QCOMPARE(庫->單值("SELECT 客戶產品 FROM 客戶資料").toString(), QString("V"));
    QCOMPARE(旗標.text(), QString("V"));
}

void CustomerFormTest::pricesWindowEnterMovesOn() {
    庫->加入客戶("C1", "甲");
    交接區().g主檔代號 = "C1";
    frm客戶產品資料 d(nullptr);
    d.show();
    d.activateWindow();
    // Keyboard focus settles only in an active window, so the focus checks below depend on this
    // wait.
    QVERIFY(QTest::qWaitForWindowActive(&d));
    // A disabled button cannot take focus, so it is enabled by hand for this test.
    d.scmd輔助->setEnabled(true);
    d.scmd輔助->setFocus();
    QTRY_VERIFY(d.scmd輔助->hasFocus());
    QTest::keyClick(d.scmd輔助, Qt::Key_Return);
    // Either button will do, since a disabled one is passed over. What matters is that Return
    // moves the focus on and leaves the window open.
    QTRY_VERIFY(d.scmd刪除->hasFocus() || d.scmd確定->hasFocus());
    QVERIFY(d.isVisible());
}

void CustomerFormTest::historyWindow() {
    庫->加入客戶("C1", "甲");
    庫->加入產品("P1", "螺絲");
    庫->加入銷貨("S1", "C1", "1130101", "P1", "10");
    庫->加入銷貨("S2", "C1", "1130301", "P1", "12");
    交接區().g客戶廠商代號 = "C1";
    交接區().g客戶廠商名稱 = "甲";
    // The mode handed over decides the title and the status text; customer and window are
    // otherwise the same in all three cases.
    const struct {
        const char* 模式;
        const char* 標題;
        const char* 狀態;
    } 例[] = {{"全部", "客戶歷史交易-歷史交易", "查銷貨歷史資料!"},
              {"末筆", "客戶歷史交易-近期交易", "查同產品銷貨尾筆資料"},
              {"報價", "客戶歷史交易-查報價", "查報價歷史資料!"}};
    for (const auto& e : 例) {
        交接區().g視窗模式 = e.模式;
        frm客戶歷史交易 d;
        d.show();
        QTRY_COMPARE(d.lbl客戶->text(), QString("C1  甲"));
        QCOMPARE(d.windowTitle(), QString(e.標題));
        QCOMPARE(d.StatusBar1->currentMessage(), QString(e.狀態));
        QVERIFY(!d.sopt排序[0]->isChecked() && !d.sopt排序[3]->isChecked());
    }
    交接區().g視窗模式 = "全部";
    frm客戶歷史交易 d;
    d.show();
    QTRY_COMPARE(d.MSHFlexGrid1->列數(), 2);
    // Enter on a line hands it over and closes.
    d.MSHFlexGrid1->setFocus();
    d.MSHFlexGrid1->設定目前列(2);
    const QString 第一欄 = d.MSHFlexGrid1->文字(2, 0);
    QTest::keyClick(d.MSHFlexGrid1, Qt::Key_Return);
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), int(QDialog::Accepted));
    // The whole line is handed over, 51 values, and the first must be the one shown in the chosen
    // row's first column.
    QCOMPARE(交接區().gPickRow.size(), 51);
    QCOMPARE(交接區().gPickRow[0].toString(), 第一欄);
    QVERIFY(!第一欄.isEmpty());
}

void CustomerFormTest::historyWindowPagesTheList() {
    // A customer with more lines than a batch: the window holds a first
    // batch, reads on as the list scrolls, and lists what the whole read
    // lists in every order (unit prices and dates that repeat).
    庫->加入客戶("C1", "甲");
    庫->加入產品("P1", "螺絲");
    // Days run from 01 to 09, prices from 0 to 6, and each third line is for P2, so both sort keys
    // repeat and ties fall across batches. P2 is never added as a product, yet its lines must be
    // listed.
    for (int i = 1; i <= 250; ++i)
        庫->加入銷貨(QString("S%1").arg(i, 3, 10, QChar('0')), "C1",
                     QString("11301%1").arg(i % 9 + 1, 2, 10, QChar('0')), i % 3 ? "P1" : "P2",
                     QString::number(i % 7));
    交接區().g客戶廠商代號 = "C1";
    交接區().g客戶廠商名稱 = "甲";
    交接區().g視窗模式 = "全部";
    frm客戶歷史交易 d;
    d.show();
    QTRY_COMPARE(d.lbl客戶->text(), QString("C1  甲"));
    auto* g = d.MSHFlexGrid1;
    QVERIFY2(g->列數() > 0 && g->列數() < 250, qPrintable(QString::number(g->列數())));
    // Ctrl+End goes to the last loaded line, which makes the window read the next batch. Ten
    // rounds at most keep the loop finite when a filter leaves fewer than 250 lines.
    auto 全列 = [&] {
        g->setFocus();
        for (int i = 0; i < 10 && g->列數() < 250; ++i) {
            QTest::keyClick(g, Qt::Key_End, Qt::ControlModifier);
            QCoreApplication::processEvents();
        }
        QStringList r;
        for (int 列 = 1; 列 <= g->列數(); ++列) r << g->文字(列, 0) + "/" + g->文字(列, 6);
        return r;
    };
    // Reads the same list in one go, past the window, as the expected result. Columns 0 and 6 are
    // enough to expose a lost, doubled or misplaced line.
    auto 整批 = [&](客戶歷史::排序 次序, const QString& 篩選) {
        QStringList r;
        for (資料集 rs = 客戶歷史::讀取(庫->連線字串(), 客戶歷史::模式::全部, QString(), "C1", 篩選,
                                        次序);
             !rs.eof(); rs.MoveNext())
            r << rs.文字(0) + "/" + rs.文字(6);
        return r;
    };
    // The window starts in unit price order.
    QCOMPARE(全列(), 整批(客戶歷史::排序::單價, {}));
    QCOMPARE(g->列數(), 250);
    // By date, then filtered.
    QTest::mouseClick(d.sopt排序[0], Qt::LeftButton);
    QCOMPARE(全列(), 整批(客戶歷史::排序::日期, {}));
    d.txt篩選->setText("P2");
    QTest::mouseClick(d.scmd查詢, Qt::LeftButton);
    QCOMPARE(全列(), 整批(客戶歷史::排序::日期, "P2"));
    // 250 lines hold 83 multiples of 3, which are the P2 lines.
    QCOMPARE(g->列數(), 83);
}
