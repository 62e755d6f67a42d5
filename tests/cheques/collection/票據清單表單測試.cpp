// The cheque-list dialogs through their widgets: 票號 hides and clears the
// per-bank choice, the dates are checked under every kind, an empty run says
// so, and the run's criteria reach the session.

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "cheques/collection/frm應收票據明細.h"
#include "core/表單交接.h"
#include "picklists/forms/挑選視窗.h"
#include "platform/grid/清單表格.h"
#include "platform/forms/功能表單登錄.h"
#include "support/單據表單夾具.h"
#include "support/模態時.h"
#include "support/模態看守.h"

class ChequeListDialogTest : public QObject, public SlipFormFixture {
    Q_OBJECT

    // Made as the main menu makes it (by its registered name); the
    // constructor named here keeps the registration linked in.
    template <class W>
    W* 開(const char* 名) {
        if (!主選單::已註冊功能表單(QString::fromUtf8(名))) delete new W;
        auto* f = dynamic_cast<W*>(主選單::取得或建立功能表單(QString::fromUtf8(名)));
        if (!f) return nullptr;
        開啟的 << f;
        f->show();
        QTest::qWait(50);
        return f;
    }

  private slots:
    void init() { 開始(QDateTime(QDate(2026, 3, 10), QTime(9, 0))); }
    void cleanup() { QVERIFY(結束()); }

    void receivableKindsAndChecks() {
        auto* f = 開<frm應收票據明細>("frm應收票據明細");
        QVERIFY(f);
        QTRY_COMPARE(f->txt日期_起->text(), QString("1150301"));
        QCOMPARE(f->txt日期_末->text(), QString("1150331"));
        QVERIFY(f->sopt條件設定[0]->isChecked());
        QVERIFY(f->opt兌現[2]->isChecked());
        f->chk分銀行印表->setChecked(true);
        QVERIFY(f->pic排序->isHidden());
        f->sopt條件設定[2]->click();
        QVERIFY(!f->chk分銀行印表->isChecked());
        QVERIFY(f->chk分銀行印表->isHidden());
        QVERIFY(!f->pic票號->isHidden());
        // The dates are checked under 票號 too.
        f->txt日期_起->setText("1151301");
        f->ssc預覽列印->click();
        QCOMPARE(記錄->最後內容(), QString("「日期」輸入錯誤!"));
        f->txt日期_起->setText("1150301");
        f->txt支票號碼->setText("NONE");
        f->ssc預覽列印->click();
        QCOMPARE(記錄->最後內容(), QString("查無任何資料!"));
        QCOMPARE(記錄->最後標題(), QString("訊息"));
        QCOMPARE(g().g列印選項, qint16(1));
        QCOMPARE(g().g列印參數2, QString("NONE"));
    }

    // The date label follows the kind; Enter in the bank and customer boxes
    // finds the exact code or name (the box takes the name) and goes on,
    // else opens the pick-list on the text; a bank picked by the button goes
    // on to the customer box; a failed look-up is said under its own title.
    void receivableLabelAndLookUps() {
        執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱) VALUES ('C1', '甲公司')");
        執行("INSERT INTO 銀行資料 (銀行代號, 銀行名稱) VALUES ('B1', '台灣銀行')");
        auto* f = 開<frm應收票據明細>("frm應收票據明細");
        QVERIFY(f);
        QTRY_COMPARE(f->txt日期_起->text(), QString("1150301"));
        auto* 標 = f->findChild<QLabel*>("lbl銷帳日(0)");
        QVERIFY(標);
        QCOMPARE(標->text(), QString("到 期 日:"));
        f->sopt條件設定[1]->click();
        QCOMPARE(標->text(), QString("收 款 日:"));
        f->sopt條件設定[0]->click();
        QCOMPARE(標->text(), QString("到 期 日:"));

        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        f->txt入帳銀行->setFocus();
        f->txt入帳銀行->setText("B1");
        QTest::keyClick(f->txt入帳銀行, Qt::Key_Return);
        QCOMPARE(f->txt入帳銀行->text(), QString("台灣銀行"));
        QTRY_COMPARE(f->focusWidget(), static_cast<QWidget*>(f->txt客戶代號));
        f->txt客戶代號->setText("C1");
        QTest::keyClick(f->txt客戶代號, Qt::Key_Return);
        QCOMPARE(f->txt客戶代號->text(), QString("甲公司"));
        f->txt客戶代號->setFocus();
        QTest::keyClick(f->txt客戶代號, Qt::Key_Return);  // the short name finds it too
        QCOMPARE(f->txt客戶代號->text(), QString("甲公司"));
        {
            模態看守 看守;  // no such customer: the pick-list, closed with nothing
            f->txt客戶代號->setFocus();
            f->txt客戶代號->setText("ZZ");
            QTest::keyClick(f->txt客戶代號, Qt::Key_Return);
            QCOMPARE(看守.開啟的, QString("frm客戶輔助視窗"));
        }
        QCOMPARE(f->txt客戶代號->text(), QString());

        // The button's pick: the bank's name, then the customer box.
        f->txt入帳銀行->clear();
        f->txt入帳銀行->setFocus();
        模態時<挑選視窗>([](挑選視窗& w) { QTest::keyClick(w.MSHFlexGrid1, Qt::Key_Return); });
        f->findChild<QPushButton*>("scmd入帳銀行")->click();
        QCOMPARE(f->txt入帳銀行->text(), QString("台灣銀行"));
        QTRY_COMPARE(f->focusWidget(), static_cast<QWidget*>(f->txt客戶代號));

        // Failed reads: each under its own title.
        執行("ALTER TABLE 客戶資料 RENAME TO 客戶資料_");
        執行("ALTER TABLE 銀行資料 RENAME TO 銀行資料_");
        記錄->清除();
        {
            模態看守 看守;
            f->txt客戶代號->setFocus();
            f->txt客戶代號->setText("C1");
            QTest::keyClick(f->txt客戶代號, Qt::Key_Return);
            f->txt入帳銀行->setFocus();
            f->txt入帳銀行->setText("B1");
            QTest::keyClick(f->txt入帳銀行, Qt::Key_Return);
        }
        QStringList 標題;
        for (const auto& m : 記錄->紀錄()) 標題 << m.標題;
        QVERIFY2(標題.contains("依客戶代號取得客戶資料錯誤"), qPrintable(標題.join('|')));
        QVERIFY2(標題.contains("依銀行代號取得銀行資料錯誤"), qPrintable(標題.join('|')));
        執行("ALTER TABLE 客戶資料_ RENAME TO 客戶資料");
        執行("ALTER TABLE 銀行資料_ RENAME TO 銀行資料");
    }

    // The payable list's date label follows the kind; 票號 shows the cheque
    // number beside the other criteria, with the focus in it; Enter looks
    // the bank and the vendor up as the receivable list does; the run's
    // criteria go to their own places.
    void payableLabelLookUpsAndCriteria() {
        執行("INSERT INTO 廠商資料 (廠商代號, 廠商簡稱) VALUES ('V1', '大同')");
        執行("INSERT INTO 銀行資料 (銀行代號, 銀行名稱) VALUES ('B1', '台灣銀行')");
        auto* f = 開<frm應付票據明細>("frm應付票據明細");
        QVERIFY(f);
        QTRY_COMPARE(f->txt日期_起->text(), QString("1150301"));
        auto* 標 = f->findChild<QLabel*>("lbl日期");
        QVERIFY(標);
        QCOMPARE(標->text(), QString("到 期 日:"));
        f->sopt條件設定[0]->click();
        QCOMPARE(標->text(), QString("付 款 日:"));
        QCOMPARE(f->txt廠商代號->maxLength(), 20);

        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        f->txt付款銀行->setFocus();
        f->txt付款銀行->setText("B1");
        QTest::keyClick(f->txt付款銀行, Qt::Key_Return);
        QCOMPARE(f->txt付款銀行->text(), QString("台灣銀行"));
        QTRY_COMPARE(f->focusWidget(), static_cast<QWidget*>(f->txt廠商代號));
        QTest::keyClicks(f->txt廠商代號, "v1");  // upper-cased as typed
        QTest::keyClick(f->txt廠商代號, Qt::Key_Return);
        QCOMPARE(f->txt廠商代號->text(), QString("大同"));
        {
            模態看守 看守;  // no such vendor: the pick-list on the text
            f->txt廠商代號->setFocus();
            f->txt廠商代號->setText("ZZ");
            QTest::keyClick(f->txt廠商代號, Qt::Key_Return);
            QCOMPARE(看守.開啟的, QString("frm廠商輔助視窗"));
        }
        QCOMPARE(f->txt廠商代號->text(), QString());
        // The bank button's pick: on to the vendor box.
        f->txt付款銀行->clear();
        f->txt付款銀行->setFocus();
        模態時<挑選視窗>([](挑選視窗& w) { QTest::keyClick(w.MSHFlexGrid1, Qt::Key_Return); });
        f->findChild<QPushButton*>("scmd付款銀行")->click();
        QCOMPARE(f->txt付款銀行->text(), QString("台灣銀行"));
        QTRY_COMPARE(f->focusWidget(), static_cast<QWidget*>(f->txt廠商代號));

        f->txt廠商代號->setText("大同");
        f->opt兌現[0]->click();
        f->ssc列印->click();
        QCOMPARE(記錄->最後內容(), QString("查無任何資料!"));
        QCOMPARE(g().g列印參數1, QString("台灣銀行"));
        QCOMPARE(g().g列印參數2, QString("大同"));
        QCOMPARE(交接區().gPickKey, QString("付款日"));
        QCOMPARE(g().g報表選擇, qint16(1));

        f->sopt條件設定[2]->click();
        QVERIFY(!f->pic票號->isHidden());
        QVERIFY(!f->pic條件->isHidden());
        QVERIFY(!f->pic兌現->isHidden());
        QTRY_COMPARE(f->focusWidget(), static_cast<QWidget*>(f->txt支票號碼));
        QCOMPARE(標->text(), QString("到 期 日:"));
        f->txt支票號碼->setText("N9");
        f->opt兌現[1]->click();
        f->ssc列印->click();
        QCOMPARE(g().g列印參數3, QString("N9"));
        QCOMPARE(交接區().gPickKey, QString("票號"));
        QCOMPARE(g().g報表選擇, qint16(1));  // left as it was under 票號
    }

    void payableEmptyRun() {
        auto* f = 開<frm應付票據明細>("frm應付票據明細");
        QVERIFY(f);
        QVERIFY(f->sopt條件設定[1]->isChecked());
        f->opt兌現[1]->click();
        f->txt日期_末->clear();
        f->ssc列印->click();
        QCOMPARE(記錄->最後內容(), QString("查無任何資料!"));
        QCOMPARE(g().g列印參數6, QString("9999999"));
        QCOMPARE(g().g報表選擇, qint16(2));
    }
};

QTEST_MAIN(ChequeListDialogTest)
#include "票據清單表單測試.moc"
