// The batch cashing form through its widgets, opened through the form
// registry: today by default, the refusals of the date, a run that reports
// its counts and closes, a failure that keeps the form open.

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "cheques/frm票據兌現作業.h"
#include "platform/forms/功能表單登錄.h"
#include "support/單據表單夾具.h"

// Each test opens a fresh form over three cheques: R1 and P1 are due by the fixed today, R2 ten
// days after it. Both tests press the real confirm button and then read the recorded message and
// the voucher table.
class BatchCashingFormTest : public QObject, public SlipFormFixture {
    Q_OBJECT

    frm票據兌現作業* 開表單() {
        auto* f = dynamic_cast<frm票據兌現作業*>(主選單::取得或建立功能表單("frm票據兌現作業"));
        if (!f) return nullptr;
        開啟的 << f;
        f->show();
        return f;
    }

  private slots:
    void init() {
        // 10 March 2026 is 1150310 in the form's dates, the year counted from 1911 (2026 - 1911 =
        // 115).
        開始(QDateTime(QDate(2026, 3, 10), QTime(9, 0)));
        執行("INSERT INTO 收款銷帳資料 (銷帳單號, 支票金額, 到期日) VALUES "
             "('R1', 100, '1150305'), ('R2', 200, '1150320')");
        執行("INSERT INTO 付款銷帳資料 (付款單號, 支票金額, 到期日) VALUES ('P1', 300, '1150310')");
    }
    void cleanup() { QVERIFY(結束()); }

    void runReportsAndCloses() {
        // The form deletes itself after a successful run. A QPointer turns null then, where a
        // plain pointer would dangle.
        QPointer<frm票據兌現作業> f = 開表單();
        QVERIFY(f);
        QTRY_COMPARE(f->txt到期日->text(), QString("1150310"));
        f->txt到期日->setText("");
        f->scmd確定->click();
        QCOMPARE(記錄->最後內容(), QString("「到期日」欄位不可為空白!"));
        // Seven digits, but February has no 31st, so it is the calendar check that refuses it.
        f->txt到期日->setText("1150231");
        f->scmd確定->click();
        QCOMPARE(記錄->最後內容(), QString("「到期日」日期輸入錯誤!"));
        QCOMPARE(記錄->最後標題(), QString("錯誤"));
        QCOMPARE(單值("SELECT count(*) FROM 轉帳傳票作業"), QString("0"));
        f->txt到期日->setText("1150310");
        f->scmd確定->click();
        QCOMPARE(記錄->最後內容(), QString("處理完畢，共 2 張支票兌現，剩餘 1 張支票未兌現!!"));
        QCOMPARE(記錄->最後標題(), QString("訊息"));
        QTRY_VERIFY(!f);
        // IDs start with the cashing date, so R1 of 1150305 sorts before P1 of 1150310.
        QCOMPARE(單值("SELECT group_concat(單號) FROM (SELECT 單號 FROM 轉帳傳票作業 ORDER BY ID)"),
                 QString("收兌R1,付兌P1"));
    }

    void failureKeepsFormOpen() {
        // The trigger blocks the payable side only. Receivables are handled first, so R1's voucher
        // has to be undone for the count to be zero.
        執行("CREATE TRIGGER 擋 BEFORE UPDATE ON 付款銷帳資料 BEGIN SELECT RAISE(ABORT, '寫入失敗'); END");
        auto* f = 開表單();
        QVERIFY(f);
        QTRY_COMPARE(f->txt到期日->text(), QString("1150310"));
        f->scmd確定->click();
        QCOMPARE(記錄->最後標題(), QString("票據兌現作業錯誤"));
        QVERIFY(f->isVisible() && f->isEnabled());
        QCOMPARE(單值("SELECT count(*) FROM 轉帳傳票作業"), QString("0"));
    }
};

QTEST_MAIN(BatchCashingFormTest)
#include "整批兌現表單測試.moc"
