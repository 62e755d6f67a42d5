// The cheque-list dialogs through their widgets: 票號 hides and clears the
// per-bank choice, the dates are checked under every kind, an empty run says
// so, and the run's criteria reach the session.

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "cheques/collection/frm應收票據明細.h"
#include "platform/forms/功能表單登錄.h"
#include "support/單據表單夾具.h"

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
