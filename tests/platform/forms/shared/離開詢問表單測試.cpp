// Leaving the real forms by the toolbar's 離開: a form opened (a new record
// begun where it has 新增) and left as it is closes at once; the same form
// with a box typed into asks its leave question with 否 as the button Enter
// presses, and 否 keeps it open with the typing. A slip whose 離開 asks every
// time asks either way. Esc asks on every one, typed into or not.

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QtTest>
#include <memory>

#include "core/工作階段.h"
#include "core/表單交接.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/訊息.h"
#include "platform/forms/記錄表單.h"
#include "platform/system/系統.h"
#include "support/暫存資料庫.h"

// Drives the registered forms through their exit paths, one data row per form and editing state.
// Each test opens its form with 開啟, may type into it with 鍵入, queues an answer in 記錄 and then
// leaves by the exit action or by Esc. What the recorder then holds, together with whether the
// form is still visible, decides the result. The database, the recorder and the form pointer are
// shared by the helpers and renewed around each row by init and cleanup.
class LeaveTest : public QObject {
    Q_OBJECT

    std::unique_ptr<暫存資料庫> db;
    std::unique_ptr<訊息記錄器> 記錄;
    // Turns null by itself when the form is destroyed, which WA_DeleteOnClose brings about after a
    // close. That is why the checks accept either a null pointer or a hidden window as closed.
    QPointer<QWidget> f;

    void 開啟(const QString& 名稱) {
        f = 主選單::取得或建立功能表單(名稱);
        QVERIFY2(f, qPrintable(名稱));
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        // Forms of this kind do more work on first activation, so the add action must wait until
        // that flag drops.
        if (auto* r = dynamic_cast<記錄表單*>(f.data()))
            QTRY_VERIFY_WITH_TIMEOUT(!r->首次啟動(), 5000);
        QApplication::processEvents();
        if (QAction* a = 按鈕("add")) a->trigger();
        QApplication::processEvents();
        // Drops whatever was recorded while opening, so later counts cover the leaving alone.
        記錄->清除();
    }
    // Matches the object name, not the caption, and gives null where a form has no such action; 開啟
    // relies on that to skip the new record.
    QAction* 按鈕(const char* 鍵) const {
        for (QAction* a : f->findChildren<QAction*>())
            if (a->objectName() == QLatin1String(鍵)) return a;
        return nullptr;
    }
    void 鍵入(const QString& 框名) {
        auto* t = f->findChild<QLineEdit*>(框名);
        QVERIFY2(t, qPrintable(框名));
        QVERIFY2(t->isEnabled() && !t->isReadOnly(), qPrintable(框名));
        t->setFocus();
        // Typing replaces the existing text, so a box already at its maximum length still takes
        // the digits.
        t->selectAll();
        QTest::keyClicks(t, QStringLiteral("12"));
    }

  private slots:
    void init() {
        db = std::make_unique<暫存資料庫>();
        // Both resets come before the assignments, which they could otherwise undo.
        g().重設();
        交接區().重設();
        g().g連線字串 = db->連線字串();
        g().g程式資料夾 = db->資料夾();
        系統時鐘::固定(QDateTime(QDate(2024, 5, 7), QTime(9, 0)));
        記錄 = std::make_unique<訊息記錄器>();
    }
    void cleanup() {
        if (f) {
            // A row that failed midway may leave its form open, and closing it could ask; the
            // queued 是 lets it go. The recorder must therefore outlive the form.
            記錄->預定回答(訊息回答::是);
            f->close();
            delete f.data();
        }
        記錄.reset();
        系統時鐘::解除固定();
        db.reset();
    }

    void exitByWhatTheFormHolds_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("question");
        QTest::addColumn<bool>("edited");
        QTest::addColumn<bool>("asks");
        struct 列 {
            const char *表單, *框, *問句;
            bool 一律 = false;
        };
        const 列 表[] = {
            {"frm傳票輸入作業", "txt單號1", "確定離開傳票輸入作業嗎？"},
            {"frm現金支出傳票", "txt傳票單號", "確定離開現金支出傳票嗎？"},
            {"frm現金收入傳票", "txt傳票單號", "確定離開現金收入傳票嗎？"},
            {"frm薪資發放系統", "txt本薪", "確定離開薪資發放系統嗎？"},
            {"frm加班作業系統", "txt備註", "確定離開加班作業系統嗎？"},
            {"frm請假作業系統", "txt請假原因", "確定離開請假作業系統嗎？"},
            {"frm遲到扣款作業", "txt備註", "確定離開遲到扣款作業嗎？"},
            {"frm人事管理系統", "txt員工姓名", "確定離開人事管理系統嗎？"},
            {"frm票據代收作業", "txt代收日期", "確定離開票據代收作業嗎？"},
            {"frm自訂加項", "txt加項(0)", "確定離開加項自訂項目嗎？"},
            {"frm自訂減項", "txt減項(0)", "確定離開減項自訂項目嗎？"},
            {"frm客戶管理系統", "txt客戶簡稱", "確定離開客戶管理系統嗎？"},
            {"frm產品基本資料", "txt產品名稱", "確定離開產品基本資料嗎？"},
            {"frm報價基本資料", "txt報價內容", "確定離開報價基本資料嗎？"},
            {"frm片語基本資料", "txt內容", "確定離開片語基本資料嗎？"},
            {"frm入庫調整管理", "txt備註", "確定離開入庫調整管理嗎？"},
            {"frm銷貨作業系統", "txt備註", "確定離開銷貨作業系統嗎？", true},
        };
        // Two rows per form: 17 forms give 34 rows, of which 18 expect a question, the 17 edited
        // ones and 銷貨作業系統 as opened.
        for (const 列& r : 表)
            for (bool 編 : {false, true})
                QTest::newRow(
                    qPrintable(QString::fromUtf8(r.表單) + (編 ? " edited" : " as opened")))
                    << QString::fromUtf8(r.表單) << QString::fromUtf8(r.框)
                    << QString::fromUtf8(r.問句) << 編 << (編 || r.一律);
    }
    void exitByWhatTheFormHolds() {
        QFETCH(QString, form);
        QFETCH(QString, box);
        QFETCH(QString, question);
        QFETCH(bool, edited);
        QFETCH(bool, asks);
        開啟(form);
        if (edited) 鍵入(box);
        QAction* 離開 = 按鈕("exit");
        QVERIFY(離開);
        // Queued before the trigger because the question is answered while the action runs. In a
        // row that should not ask, a stray question also leaves a record and fails the check.
        記錄->預定回答(訊息回答::否);
        離開->trigger();
        QApplication::processEvents();
        if (!asks) {
            QVERIFY2(記錄->紀錄().isEmpty(), qPrintable(記錄->最後內容()));
            QTRY_VERIFY(f.isNull() || !f->isVisible());
            return;
        }
        // Reached by the edited rows and by 銷貨作業系統 as opened, the one case expecting default
        // button 0.
        QCOMPARE(記錄->紀錄().size(), 1);
        QCOMPARE(記錄->最後內容(), question);
        QCOMPARE(記錄->紀錄().last().按鈕, 訊息按鈕::是否);
        // Over an edit Enter answers 否.
        QCOMPARE(記錄->紀錄().last().預設按鈕, edited ? 1 : 0);
        QVERIFY(f && f->isVisible());
        if (edited) QVERIFY(f->findChild<QLineEdit*>(box)->text().contains(QStringLiteral("12")));
        // Without clearing, the second question would bring the count to 2 instead of 1.
        記錄->清除();
        記錄->預定回答(訊息回答::是);
        離開->trigger();
        QTRY_VERIFY(f.isNull() || !f->isVisible());
        QCOMPARE(記錄->紀錄().size(), 1);
    }

    // Shares the table, but the asks column is not fetched, since Esc must ask in every row.
    void escapeAsks_data() { exitByWhatTheFormHolds_data(); }
    void escapeAsks() {
        QFETCH(QString, form);
        QFETCH(QString, box);
        QFETCH(QString, question);
        QFETCH(bool, edited);
        開啟(form);
        if (edited) 鍵入(box);
        auto* t = f->findChild<QLineEdit*>(box);
        QVERIFY(t);
        記錄->預定回答(訊息回答::否);
        QTest::keyClick(t, Qt::Key_Escape);
        QApplication::processEvents();
        QCOMPARE(記錄->紀錄().size(), 1);
        QCOMPARE(記錄->最後內容(), question);
        QVERIFY(f && f->isVisible());
        // A close by the program asks nothing.
        記錄->清除();
        f->close();
        QTRY_VERIFY(f.isNull() || !f->isVisible());
        QVERIFY(記錄->紀錄().isEmpty());
    }
};

QTEST_MAIN(LeaveTest)
#include "離開詢問表單測試.moc"
