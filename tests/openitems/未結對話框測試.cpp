// The open-item dialogs through their widgets: defaults, the mode and the
// options choosing the layout, the workbook button by layout, 4-digit months,
// a typed code checked against the stored parties at the run.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QtTest>

#include "core/工作階段.h"
#include "core/表單交接.h"
#include "openitems/frm未付帳齡分析.h"
#include "openitems/frm未付款明細表.h"
#include "openitems/frm未收帳齡分析.h"
#include "openitems/frm未收款明細表.h"
#include "openitems/frm每月付款總表.h"
#include "openitems/frm每月請款總表.h"
#include "openitems/未結列印.h"
#include "platform/database/資料庫.h"
#include "platform/forms/報表選擇框.h"
#include "platform/forms/訊息.h"
#include "platform/reporting/報表資料來源.h"
#include "platform/system/系統.h"
#include "未結測試資料.h"

class OpenItemDialogTest : public QObject {
    Q_OBJECT
    未結測試資料* 資料_ = nullptr;
    QStringList 版面_;     // the layouts the runs printed
    QList<int> 列數_;      // and their rows

    template <class T>
    T* 開啟() {
        auto* f = new T;
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->show();
        if (!QTest::qWaitForWindowExposed(f)) qWarning("dialog not exposed");
        QTest::qWaitFor([f] { return f->條件已就緒(); }, 5000);
        return f;
    }
    static void 輸入(QLineEdit* e, const QString& t) {
        e->setFocus();
        e->selectAll();
        e->setText(t);
        emit e->editingFinished();
    }

  private slots:
    void init() {
        系統時鐘::固定(QDateTime(QDate(2024, 4, 20), QTime(9, 0)));
        資料_ = new 未結測試資料;
        資料_->建立();
        g().g連線字串 = 資料_->庫.連線字串();
        版面_.clear();
        列數_.clear();
        未結列印::輸出() = [this](const QString& 名, 報表版面&, const 列印陣列& 列, bool, QWidget*) {
            版面_ << 名;
            列數_ << 列.列數();
        };
    }
    void cleanup() {
        未結列印::輸出() = {};
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        QCoreApplication::processEvents();
        delete 資料_;
        資料_ = nullptr;
    }

    // This month, its first and last day, the slip range open, the first and
    // last customer; month mode.
    void receivableDefaults() {
        auto* f = 開啟<frm未收款明細表>();
        QVERIFY(f->sopt日期0->isChecked());
        QCOMPARE(f->txt年月_起->text(), QString("11304"));
        QCOMPARE(f->txt年月_末->text(), QString("11304"));
        QCOMPARE(f->txt日期_起->text(), QString("1130401"));
        QCOMPARE(f->txt日期_末->text(), QString("1130430"));
        QCOMPARE(f->txt單號_起->text(), QString());
        QCOMPARE(f->txt單號_末->text(), QString(9, 'z'));
        QCOMPARE(f->對象.起->text(), QString("C1"));
        QCOMPARE(f->對象.末->text(), QString("C3"));
    }

    // The lines option chooses the query and the layout; payables have one.
    void layoutByOptions() {
        auto* f = 開啟<frm未收款明細表>();
        輸入(f->txt年月_起, "11301");
        輸入(f->txt年月_末, "11302");
        f->ssc預覽列印->click();
        f->chk列印明細->setChecked(true);
        f->ssc預覽列印->click();
        // one row per slip, then one per slip line (open slips only)
        QCOMPARE(版面_, (QStringList{"rpt未收款明細表_全銜", "rpt未收款明細表_印明細"}));
        QVERIFY(列數_[1] > 列數_[0]);
        auto* p = 開啟<frm未付款明細表>();
        QVERIFY(!p->chk列印明細);
        輸入(p->txt年月_起, "11301");
        p->ssc預覽列印->click();
        QCOMPARE(版面_.last(), QString("rpt未付款明細表_全銜"));
    }

    // A typo in a code box is refused at the run; a customer added after the
    // dialog opened is found; an empty box opens its end.
    void typedCodesCheckedAtTheRun() {
        訊息記錄器 記錄;
        auto* f = 開啟<frm未收款明細表>();
        輸入(f->txt年月_起, "11301");
        輸入(f->對象.起, "CQ");
        f->ssc預覽列印->click();
        QCOMPARE(記錄.最後內容(), QString("「客戶」輸入錯誤!"));
        QCOMPARE(記錄.最後標題(), QString("錯誤"));
        QVERIFY(版面_.isEmpty());
        資料_->客戶("C9", "新客戶");
        輸入(f->對象.起, "");
        輸入(f->對象.末, "C9");
        記錄.清除();
        f->ssc預覽列印->click();
        QVERIFY(記錄.紀錄().isEmpty());
        QCOMPARE(版面_, QStringList{"rpt未收款明細表_全銜"});
    }

    // Months typed with four digits are padded on leaving the box; a month
    // 13 and over is refused at the run with the mode's message.
    void fourDigitMonths_data() {
        QTest::addColumn<QString>("輸入");
        QTest::addColumn<QString>("顯示");
        QTest::addColumn<bool>("接受");
        QTest::newRow("9912") << "9912" << "09912" << true;
        QTest::newRow("1031") << "1031" << "01031" << false;
        QTest::newRow("11313") << "11313" << "11313" << false;
    }
    void fourDigitMonths() {
        QFETCH(QString, 輸入);
        QFETCH(QString, 顯示);
        QFETCH(bool, 接受);
        訊息記錄器 記錄;
        auto* f = 開啟<frm未收款明細表>();
        f->txt年月_起->setFocus();
        f->txt年月_起->setText(輸入);
        f->txt年月_末->setFocus();
        QCOMPARE(f->txt年月_起->text(), 顯示);
        f->ssc預覽列印->click();
        QCOMPARE(版面_.size(), 接受 ? 1 : 0);
        if (!接受) QCOMPARE(記錄.最後內容(), QString("「請款年月」日期輸入錯誤!"));
    }

    // Only "表 1 " of the billing totals has the workbook; payments always.
    void workbookButtonByLayout() {
        auto* f = 開啟<frm每月請款總表>();
        QVERIFY(f->ssc轉Excel檔->isEnabled());
        f->選擇->選項[1]->click();
        QVERIFY(!f->ssc轉Excel檔->isEnabled());
        輸入(f->txt年月_起, "11301");
        輸入(f->txt年月_末, "11302");
        f->ssc預覽列印->click();
        QCOMPARE(版面_, QStringList{"rpt每月請款總表1"});
        f->選擇->選項[0]->click();
        QVERIFY(f->ssc轉Excel檔->isEnabled());
        f->ssc預覽列印->click();
        QCOMPARE(版面_.last(), QString("rpt每月請款總表"));
        auto* p = 開啟<frm每月付款總表>();
        QVERIFY(p->ssc轉Excel檔->isEnabled());
        QVERIFY(!p->選擇);
    }

    // The order and the split by salesperson choose the ageing layout; a bad
    // month is refused with the ageing's own message.
    void ageingLayouts_data() {
        QTest::addColumn<bool>("依年月");
        QTest::addColumn<bool>("分業務");
        QTest::addColumn<QString>("版面");
        QTest::newRow("customer") << false << false << "rpt未收帳齡分析_客戶";
        QTest::newRow("customer by salesperson") << false << true << "rpt未收帳齡分析_客戶1";
        QTest::newRow("month") << true << false << "rpt未收帳齡分析_年月";
        QTest::newRow("month by salesperson") << true << true << "rpt未收帳齡分析_年月1";
    }
    void ageingLayouts() {
        QFETCH(bool, 依年月);
        QFETCH(bool, 分業務);
        QFETCH(QString, 版面);
        auto* f = 開啟<frm未收帳齡分析>();
        輸入(f->txt年月_起, "11301");
        輸入(f->txt年月_末, "11302");
        (依年月 ? f->sopt排序1 : f->sopt排序0)->setChecked(true);
        f->chk分業務印表->setChecked(分業務);
        f->ssc預覽列印->click();
        QCOMPARE(版面_, QStringList{版面});
    }
    // The status bar shows the system date on the ageing dialogs.
    void ageingStatusBarShowsTheDate() {
        for (報表條件對話框* f : {static_cast<報表條件對話框*>(開啟<frm未收帳齡分析>()),
                                  static_cast<報表條件對話框*>(開啟<frm未付帳齡分析>())}) {
            auto* 標 = f->StatusBar1->findChild<QLabel*>("sta系統日期");
            auto* 日 = f->StatusBar1->findChild<QLabel*>("sta今日");
            QVERIFY(標 && 日);
            QCOMPARE(標->text(), QString("系統日期"));
            QCOMPARE(日->text(), QString("113/4/20"));
            QVERIFY(日->isVisible());
        }
    }
    // The ageing dialogs' exit button names the Esc key; the other criteria
    // dialogs' says only 離開.
    void exitToolTips() {
        auto* 帳齡 = 開啟<frm未收帳齡分析>();
        auto* 付 = 開啟<frm未付帳齡分析>();
        auto* 未收 = 開啟<frm未收款明細表>();
        QCOMPARE(帳齡->離開鈕->toolTip(), QString("離開(ESC)"));
        QCOMPARE(付->離開鈕->toolTip(), QString("離開(ESC)"));
        QCOMPARE(未收->離開鈕->toolTip(), QString("離開"));
        QCOMPARE(未收->離開鈕->text(), QString("   離開   "));
    }
    void ageingRefusesBadMonth() {
        訊息記錄器 記錄;
        auto* f = 開啟<frm未付帳齡分析>();
        QVERIFY(!f->txt業務員);
        f->txt年月_起->setText("11399");
        f->ssc預覽列印->click();
        QCOMPARE(記錄.最後內容(), QString("「付款年月」輸入錯誤!"));
        QVERIFY(版面_.isEmpty());
        f->txt年月_起->setText("11301");
        f->txt年月_末->setText("11302");
        f->sopt排序1->setChecked(true);
        f->ssc預覽列印->click();
        QCOMPARE(版面_, QStringList{"rpt未付帳齡分析_年月"});
    }
};

QTEST_MAIN(OpenItemDialogTest)
#include "未結對話框測試.moc"
