// The quotation form's line grid through its real widgets: the row-above
// refusal, the key filters, the Big5 cuts with their messages, rounding and
// amounts, unique line numbers, numbering of a new line, the product look-up
// and its pick-list fall-back, the unit list, Delete; and on the header the
// changed number's question and the checks that come before the save's
// question.

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "picklists/forms/frm產品輔助視窗.h"
#include "picklists/forms/挑選視窗.h"
#include "platform/grid/清單表格.h"
#include "platform/grid/試算表格.h"
#include "報價表單夾具.h"
#include "core/表單交接.h"

// Drives the open form's line grid with key presses and reads back cell texts, labels, buttons and
// the message log 記錄. Each test gets its own fixture data and form from init, so no test leans on
// another's rows. Answers to questions are queued with 預定回答 before the key or click that asks, and
// handlers for modal windows are set before the entry that opens them. Tests that count messages
// or expect none clear the log first.
class QuotationGridTest : public QObject, public QuoteFixture {
    Q_OBJECT
    frm報價作業系統* f = nullptr;
    試算表格* t() { return f->fml明細; }

    // Leaves the edit open, so a test can look at 編輯文字 before anything is stored; the caller ends
    // it, mostly with 取消編輯.
    void 打字(int 列, int 欄, const QString& 字) {
        t()->setFocus();
        t()->設定作用中儲存格(列, 欄);
        QTest::keyClicks(t(), 字);
    }
    // Types and ends the edit with Enter, as a user does.
    void 鍵入(int 列, int 欄, const QString& 字) {
        打字(列, 欄, 字);
        QTest::keyClick(t(), Qt::Key_Return);
        QCoreApplication::processEvents();
    }

  private slots:
    void init() {
        開始();
        // The phrases go in before 開啟 because the form reads them as it opens. By code 箱 (U1)
        // precedes 個 (U2), the reverse of what the drop-down is expected to show, and X1 belongs
        // to another class that must stay out of the unit list.
        執行("INSERT INTO 片語資料 (代號, 類別, 內容) VALUES ('U1', 'A-單位', '箱'), "
             "('U2', 'A-單位', '個'), ('X1', 'B-其他', '別')");
        f = 開啟();
    }
    void cleanup() { 結束(); }

    // The columns as the grid lays them out: widths, display formats, the
    // hidden ones.
    void columnsAsLaidOut() {
        struct 欄況 {
            int 欄;
            QString 標題;
            double 寬;
            QString 格式;
            bool 隱藏;
        };
        const 欄況 表[] = {{1, "序", 5, "0.0", false},          {2, "產品代號", 18, "", false},
                           {3, "產品名稱", 40.6, "", false},    {4, "規格", 12, "", true},
                           {5, "數量", 10, "0.00", false},      {6, "單位", 6, "", false},
                           {7, "單價", 10, "0.0000", false},    {8, "金額", 10, "0", false},
                           {9, "成本價格", 12, "0.0000", true}, {10, "成本", 12, "0", true},
                           {11, "備註", 20, "", false},         {12, "BOM扣庫存", 15, "", true}};
        // Widths are declared in digit widths of the grid's own font, so the check holds whatever
        // font the machine has. With a digit 8 pixels wide, 40.6 gives 324.8, rounded to 325.
        const double 字 = t()->fontMetrics().horizontalAdvance(QLatin1Char('0'));
        for (const 欄況& k : 表) {
            QCOMPARE(t()->欄標題(k.欄), k.標題);
            // A hidden column's declared width is not compared, only its title, format and hidden
            // state.
            if (!k.隱藏) QCOMPARE(t()->欄寬(k.欄), qRound(k.寬 * 字));
            QCOMPARE(t()->欄格式(k.欄), k.格式);
            QCOMPARE(t()->欄隱藏(k.欄), k.隱藏);
        }
    }

    // A stored quotation shows its numbers in the formats, each line's
    // quotation number in the last column; the save does not take it.
    void aStoredQuotationShowsItsLines() {
        存入("114030001");
        QVERIFY(f->開啟報價單("114030001"));
        QCOMPARE(t()->文字(1, 1), QString("1.0"));
        QCOMPARE(t()->文字(1, 5), QString("3.00"));
        QCOMPARE(t()->文字(1, 7), QString("100.0000"));
        QCOMPARE(t()->文字(1, 8), QString("300"));
        QCOMPARE(t()->文字(1, 9), QString("60.0000"));
        QCOMPARE(t()->文字(1, 12), QString("114030001"));
        QCOMPARE(f->lbl成本價->text(), QString("60"));
        // Saving a stored quotation asks first, so the yes has to be waiting before F8.
        記錄->預定回答(訊息回答::是);
        QTest::keyClick(f, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), QString("資料更新完畢!"));
        // The display formats stay in the grid: the cells show 3.00 and 100.0000, yet the save
        // writes 3 and 100.
        QCOMPARE(單值("SELECT 數量 || '/' || 單價 || '/' || 金額 FROM 報價明細"), QString("3/100/300"));
    }

    // A database failure while a quotation is shown is said once.
    void aFailedDisplaySaysItOnce() {
        存入("114030001");
        // Only the lines' table goes, so the header can still be read and the failure comes from
        // the lines.
        執行("DROP TABLE 報價明細");
        記錄->清除();
        QVERIFY(!f->開啟報價單("114030001"));
        QCOMPARE(記錄->紀錄().size(), 1);
        QCOMPARE(記錄->最後內容(), QString("依報價單號顯示資料發生錯誤!"));
        QCOMPARE(記錄->最後標題(), QString("錯誤"));
    }

    void typingBelowAnEmptyRowIsRefused() {
        打字(2, 3, "abc");
        QCOMPARE(記錄->最後內容(), QString("前一列資料尚未輸入!"));
        QCOMPARE(記錄->最後標題(), QString("警告"));
        // Either outcome counts as a refusal: no editor was opened, or one is open with none of
        // the typed text in it.
        QVERIFY(!t()->編輯中() || t()->編輯文字().isEmpty());
        t()->取消編輯();
        QCOMPARE(t()->文字(2, 3), QString());
    }

    void keyFilters_data() {
        QTest::addColumn<int>("欄");
        QTest::addColumn<QString>("鍵入");
        QTest::addColumn<QString>("結果");
        QTest::newRow("remark takes all") << 11 << "ab-1" << "ab-1";
        // The letters are dropped one by one and the point is kept, so 1a2.5x leaves 12.5. The
        // amount column shows no decimals and drops the point as well, which turns 1.5 into 15.
        QTest::newRow("quantity digits") << 5 << "1a2.5x" << "12.5";
        QTest::newRow("amount digits only") << 8 << "1.5" << "15";
    }
    void keyFilters() {
        QFETCH(int, 欄);
        QFETCH(QString, 鍵入);
        QFETCH(QString, 結果);
        打字(1, 欄, 鍵入);
        QCOMPARE(t()->編輯文字(), 欄 == 11 ? 鍵入 : 結果);
        t()->取消編輯();
        // The code column turns letters into upper case while they are typed, before the edit
        // ends.
        打字(1, 2, "ab");
        QCOMPARE(t()->編輯文字(), QString("AB"));
        t()->取消編輯();
    }

    void longEntriesAreCut_data() {
        QTest::addColumn<int>("欄");
        QTest::addColumn<QString>("文字");
        QTest::addColumn<QString>("存入");
        QTest::addColumn<QString>("訊息");
        // The cut comes before the format: eleven digits become ten, and the cell then shows those
        // ten with the .0 of its 0.0 format.
        QTest::newRow("序 11") << 1 << "12345678901" << "1234567890.0" << "最多只可輸入10個字!";
        QTest::newRow("code 16") << 2 << "ABCDEFGHIJKLMNOP" << "ABCDEFGHIJKLMNO"
                                 << "最多只可輸入15個字!";
        // The limit counts Big5 bytes, two for a Chinese character: 公斤重 takes 6 and is cut to the
        // 4 of 公斤. The last row fills the 4 exactly and must bring no message.
        QTest::newRow("unit 3 Chinese") << 6 << "公斤重" << "公斤" << "最多只可輸入4個字!";
        QTest::newRow("remark 51") << 11 << QString(51, 'y') << QString(50, 'y')
                                   << "最多只可輸入50個字!";
        QTest::newRow("unit fits") << 6 << "公斤" << "公斤" << "";
    }
    void longEntriesAreCut() {
        QFETCH(int, 欄);
        QFETCH(QString, 文字);
        QFETCH(QString, 存入);
        QFETCH(QString, 訊息);
        記錄->清除();
        輸入格(t(), 1, 欄, 文字);
        QCOMPARE(t()->文字(1, 欄), 存入);
        if (訊息.isEmpty())
            QVERIFY(記錄->紀錄().isEmpty());
        else
            QTRY_COMPARE(記錄->最後內容(), 訊息);
        if (欄 == 2) QCOMPARE(t()->文字(1, 3), QString());  // no look-up after a cut
    }

    void productThenQuantityAndPrice() {
        輸入格(t(), 1, 2, "螺絲");  // the name finds the product, its code is written
        QCOMPARE(t()->文字(1, 2), QString("P1"));
        QCOMPARE(t()->文字(1, 6), QString("個"));
        QCOMPARE(t()->文字(1, 7), QString("100.0000"));
        QCOMPARE(t()->文字(1, 9), QString("60.0000"));
        QCOMPARE(t()->文字(1, 1), QString("1.0"));  // numbered by the recalculation
        // The quantity is rounded to two places, 12.345 to 12.35, and the amount follows: 12.35 ×
        // 100 = 1235.
        輸入格(t(), 1, 5, "12.345");
        QCOMPARE(t()->文字(1, 5), QString("12.35"));
        QCOMPARE(t()->文字(1, 8), QString("1235"));
        // The price is rounded to four places, 1.2346, and the amount to a whole number: 12.35 ×
        // 1.2346 = 15.247, shown as 15.
        輸入格(t(), 1, 7, "1.23456");
        QCOMPARE(t()->文字(1, 7), QString("1.2346"));
        QCOMPARE(t()->文字(1, 8), QString("15"));
        QCOMPARE(f->txt合計->text(), QString("15"));
        // Moving onto the line shows its stock and cost price.
        t()->setFocus();
        // The cell is set beside the target and the last step made with a real key, so that the
        // form reacts as it does to a user's move.
        t()->設定作用中儲存格(1, 1);
        QTest::keyClick(t(), Qt::Key_Right);
        QCOMPARE(f->lbl庫存數->text(), QString("10"));
        QCOMPARE(f->lbl成本價->text(), QString("60"));
        QVERIFY(f->cmd輔助->isEnabled());
        // 序 2.55 is kept as 2.6; the next line after it is 3.6.
        輸入格(t(), 1, 1, "2.55");
        QCOMPARE(t()->文字(1, 1), QString("2.6"));
        輸入格(t(), 2, 3, "墊片");
        QCOMPARE(t()->文字(2, 1), QString("3.6"));
        QVERIFY(f->cmd刪除->isEnabled());
    }

    void aUsedNumberIsRefused() {
        輸入格(t(), 1, 3, "甲");
        輸入格(t(), 2, 3, "乙");
        QCOMPARE(t()->文字(2, 1), QString("2.0"));
        for (const char* 號 : {"1", "2"}) {  // another line's, and its own
            // Without this the second pass could succeed on the message left by the first.
            記錄->清除();
            輸入格(t(), 2, 1, 號);
            QCOMPARE(記錄->最後內容(), QString("序號重複, 請重新輸入!"));
            QCOMPARE(記錄->最後標題(), QString("警告"));
            QCOMPARE(t()->文字(2, 1), QString("2.0"));
        }
    }

    void anUnknownCodeOpensThePickList() {
        bool 開了 = false;
        // Set up before the entry, because a modal window runs its own event loop and the test
        // could not act on it afterwards. The window must be closed here, or the test would hang
        // in it.
        在模態視窗中([&](QWidget* w) {
            開了 = dynamic_cast<frm產品輔助視窗*>(w) != nullptr;
            QCOMPARE(交接區().gPickKey, QString("ZZ9"));
            if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
            else if (w) w->close();
        });
        輸入格(t(), 1, 2, "ZZ9");
        QTRY_VERIFY(開了);
        // After the cancelled pick the cell is open again with the typed code. That code was never
        // stored, so cancelling the edit leaves the cell empty.
        QTRY_VERIFY(t()->編輯中());
        QCOMPARE(t()->編輯文字(), QString("ZZ9"));
        t()->取消編輯();
        QCOMPARE(t()->文字(1, 2), QString());
    }

    void unitListOffersTheUnitPhrases() {
        輸入格(t(), 1, 6, "個");
        t()->setFocus();
        t()->設定作用中儲存格(1, 5);
        QTest::keyClick(t(), Qt::Key_Right);
        QCOMPARE(t()->目前欄(), 6);
        QVERIFY(f->m單位選單 > 0);
        auto* 清單 = t()->下拉選單物件(f->m單位選單);
        QStringList 項;
        for (int i = 0; i < 清單->count(); ++i) 項 << 清單->itemText(i);
        // The unit already typed in the line does not add a second 個, and the phrase of class B is
        // left out.
        QCOMPARE(項, (QStringList{"個", "箱"}));
    }

    // Return moves on from the unit cell to the unit price, whatever the
    // clerk did there: typed, chose from its list or left it.
    void returnMovesOnFromTheUnit_data() { 單位操作表(); }
    void returnMovesOnFromTheUnit() {
        加入單位片語();
        記錄->預定回答(訊息回答::是);
        f->close();
        f = 開啟();  // the phrases are read as the form opens
        單位Enter往前(f, t(), 2, 5, f->m單位選單);
    }

    void f9InTheUnitColumnPicksAPhrase() {
        // The line needs some content first, since F9 has no effect below an empty row, as the end
        // of this test shows.
        輸入格(t(), 1, 3, "甲");
        在模態視窗中([](QWidget* w) {
            auto* d = dynamic_cast<挑選視窗*>(w);
            QVERIFY(d);
            // The list may still be filling when the window becomes active, so wait for a row
            // before choosing the first.
            QTRY_VERIFY(d->MSHFlexGrid1->列數() >= 1);
            d->MSHFlexGrid1->setFocus();
            d->MSHFlexGrid1->設定目前列(1);
            QTest::keyClick(d->MSHFlexGrid1, Qt::Key_Return);
        });
        t()->setFocus();
        t()->設定作用中儲存格(1, 6);
        QTest::keyClick(t(), Qt::Key_F9);
        QTRY_COMPARE(t()->文字(1, 6), QString("箱"));  // U1 first by code
        QCOMPARE(交接區().gPickKey, QString("A-單位"));
        QCOMPARE(t()->目前欄(), 7);
        // F9 below an empty row does nothing.
        t()->設定作用中儲存格(3, 6);
        QTest::keyClick(t(), Qt::Key_F9);
        QCoreApplication::processEvents();
        QVERIFY(!QApplication::activeModalWidget());
    }

    void lineDeleteKeepsTheOtherNumbers() {
        // The row is worked out anew on each pass from the current line count, so the three names
        // land in rows 1, 2 and 3.
        for (const char* 名 : {"甲", "乙", "丙"}) 輸入格(t(), f->m明細筆數 + 1, 3, 名);
        QCOMPARE(f->m明細筆數, 3);
        t()->setFocus();
        t()->設定作用中儲存格(2, 3);
        QTest::keyClick(t(), Qt::Key_Right);
        QVERIFY(f->cmd刪除->isEnabled());
        f->cmd刪除->click();
        QCOMPARE(f->m明細筆數, 2);
        QCOMPARE(t()->文字(2, 3), QString("丙"));
        // 丙 moves up into row 2 but keeps its 3.0; deleting does not renumber the lines that stay.
        QCOMPARE(t()->文字(2, 1), QString("3.0"));
        // With two lines left, row 3 is empty and offers nothing to delete.
        t()->設定作用中儲存格(3, 3);
        QTest::keyClick(t(), Qt::Key_Right);
        QVERIFY(!f->cmd刪除->isEnabled());
    }

    void deleteKeepsCodesAndNumbers() {
        輸入格(t(), 1, 2, "P1");
        輸入格(t(), 1, 11, "M6");
        // Of these four cells only the remark is emptied; the name is kept along with the number
        // and the code.
        for (int 欄 : {1, 2, 3, 11}) {
            t()->setFocus();
            t()->設定作用中儲存格(1, 欄);
            QTest::keyClick(t(), Qt::Key_Delete);
        }
        QCOMPARE(t()->文字(1, 1), QString("1.0"));
        QCOMPARE(t()->文字(1, 2), QString("P1"));
        QCOMPARE(t()->文字(1, 3), QString("螺絲"));
        QCOMPARE(t()->文字(1, 11), QString());
    }

    void changingTheStoredNumberAsksFirst() {
        存入("114030001");
        QVERIFY(f->開啟報價單("114030001"));
        QVERIFY(f->txt報價單號->isReadOnly());
        // A no must leave the box locked; only the yes further down opens it for typing.
        記錄->預定回答(訊息回答::否);
        QTest::mouseClick(f->txt報價單號, Qt::LeftButton);
        QCOMPARE(記錄->最後內容(), QString("確定修改報價單號?"));
        QVERIFY(f->txt報價單號->isReadOnly());
        記錄->預定回答(訊息回答::是);
        QTest::mouseClick(f->txt報價單號, Qt::LeftButton);
        QVERIFY(!f->txt報價單號->isReadOnly());
        f->txt報價單號->setText("114030077");
        記錄->預定回答(訊息回答::是);
        QTest::keyClick(f, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), QString("資料更新完畢!"));
        QCOMPARE(單值("SELECT 報價單號 FROM 報價作業"), QString("114030077"));
        // The form has to follow the new number, since the stored row no longer has the old one,
        // and the box locks again after the save.
        QCOMPARE(f->m報價單號(), QString("114030077"));
        QVERIFY(f->txt報價單號->isReadOnly());
    }

    void checksComeBeforeTheQuestion_data() {
        QTest::addColumn<QString>("日期");
        QTest::addColumn<QString>("業務");
        QTest::addColumn<QString>("訊息");
        // 1140231 is 31 February of year 114, a day that does not exist. The second row has a
        // valid date, so the check gets as far as the salesperson.
        QTest::newRow("bad date") << "1140231" << "" << "「報價日期」日期輸入錯誤!";
        QTest::newRow("unknown salesperson") << "1140305" << "S9" << "「業務員」資料不存在!";
    }
    void checksComeBeforeTheQuestion() {
        QFETCH(QString, 日期);
        QFETCH(QString, 業務);
        QFETCH(QString, 訊息);
        存入("114030001");
        QVERIFY(f->開啟報價單("114030001"));
        f->txt報價日期->setText(日期);
        f->txt業務代號->setText(業務);
        記錄->清除();
        QTest::keyClick(f, Qt::Key_F8);
        // Questions are logged too, so a single entry proves that the save's question was never
        // asked.
        QCOMPARE(記錄->紀錄().size(), 1);
        QCOMPARE(記錄->最後內容(), 訊息);
    }
};

QTEST_MAIN(QuotationGridTest)
#include "報價明細測試.moc"
