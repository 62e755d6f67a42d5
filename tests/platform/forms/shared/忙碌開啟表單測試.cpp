// Every form the menu opens, opened while another workstation holds the
// file locked past the busy time-out: the reads it makes as it opens fail,
// and the program tells the clerk once and goes on. No error leaves a form
// to end the program, and what the clerk is told names the busy file.

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "core/工作階段.h"
#include "core/表單交接.h"
#include "menu/主選單.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/程式應用.h"
#include "platform/forms/訊息.h"
#include "platform/forms/記錄表單.h"
#include "platform/system/系統.h"
#include "support/另一站寫鎖.h"
#include "support/暫存資料庫.h"

class BusyOpenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<暫存資料庫> db;
    std::unique_ptr<訊息記錄器> 記錄;

    void 設定工作階段() {
        g().重設();
        交接區().重設();
        g().g連線字串 = db->連線字串();
        g().g程式資料夾 = db->資料夾();
        g().g使用者 = QStringLiteral("小明");
    }

  private slots:
    void initTestCase() {
        db = std::make_unique<暫存資料庫>();
        系統時鐘::固定(QDateTime(QDate(2024, 5, 7), QTime(9, 0)));
    }
    void init() {
        設定工作階段();
        記錄 = std::make_unique<訊息記錄器>();
    }
    void cleanup() { 記錄.reset(); }
    void cleanupTestCase() {
        系統時鐘::解除固定();
        db.reset();
    }

    // The main menu's first activation reads the sessions and the rights'
    // figures: on a busy file it tells the clerk and stays open.
    void menuOnBusyFile() {
        {
            另一站寫鎖 鎖(db->連線字串());
            std::unique_ptr<QWidget> m(主選單::建立主選單(1024));
            QVERIFY(m);
            m->show();
            QTest::qWait(200);
            QVERIFY(m->isVisible());
            m->setAttribute(Qt::WA_DeleteOnClose, false);
            m->hide();
        }
        for (const 訊息& m : 記錄->紀錄())
            if (m.內容.contains(QStringLiteral("資料庫")))
                QVERIFY2(m.內容.contains(資料庫::忙碌訊息()), qPrintable(m.內容));
    }

    // An error an event handler lets out is shown, and the next event is
    // handled: the program does not end.
    void errorLeftByHandlerIsShown() {
        bool 下一個 = false;
        QTimer::singleShot(0, [] {
            throw 資料庫錯誤(錯誤種類::忙碌, 5, 資料庫::忙碌訊息());
        });
        QTimer::singleShot(20, [&] { 下一個 = true; });
        QTRY_VERIFY(下一個);
        QCOMPARE(記錄->紀錄().size(), 1);
        QCOMPARE(記錄->最後內容(), 資料庫::忙碌訊息());
    }

    // Each opening tells the clerk once, and so does the next one; once the
    // form is open, every message shows again, repeats too.
    void eachOpeningTellsOnce() {
        const QString form = QStringLiteral("frm客戶管理系統");
        for (int 次 = 0; 次 < 2; ++次) {
            記錄->清除();
            QPointer<QWidget> f;
            {
                另一站寫鎖 鎖(db->連線字串());
                f = 主選單::取得或建立功能表單(form);
                QVERIFY(f);
                f->show();
                auto* r = dynamic_cast<記錄表單*>(f.data());
                QVERIFY(r);
                QTRY_VERIFY(!r->首次啟動());
                QCOMPARE(記錄->紀錄().size(), 1);
                QCOMPARE(記錄->最後內容(), 資料庫::忙碌訊息());
                錯誤訊息(資料庫::忙碌訊息());
                錯誤訊息(資料庫::忙碌訊息());
                QCOMPARE(記錄->紀錄().size(), 3);
            }
            記錄->預定回答(訊息回答::是);
            記錄->預定回答(訊息回答::是);
            f->close();
            if (f) delete f.data();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    void opensOnBusyFile_data() {
        QTest::addColumn<QString>("form");
        for (const QString& n : 主選單::已註冊功能表單清單()) QTest::newRow(qPrintable(n)) << n;
    }
    void opensOnBusyFile() {
        QFETCH(QString, form);
        QPointer<QWidget> f;
        {
            另一站寫鎖 鎖(db->連線字串());
            // A dialog a form runs as it opens is answered by closing it.
            QTimer 關對話框;
            QObject::connect(&關對話框, &QTimer::timeout, [] {
                if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
            });
            關對話框.start(50);
            f = 主選單::取得或建立功能表單(form);
            if (f) {
                f->show();
                if (auto* r = dynamic_cast<記錄表單*>(f.data()))
                    (void)QTest::qWaitFor([&] { return !f || !r->首次啟動(); }, 3000);
                QTest::qWait(100);
            }
            關對話框.stop();
        }
        // One message a form opening, however many reads of it failed.
        QStringList 全部;
        for (const 訊息& m : 記錄->紀錄()) 全部 << m.標題 + QStringLiteral(": ") + m.內容;
        QVERIFY2(全部.size() <= 1, qPrintable(form + QStringLiteral(" told ") + 全部.join(QStringLiteral(" / "))));
        // What the clerk was told about the database names the busy file.
        QStringList 錯誤;
        for (const 訊息& m : 記錄->紀錄())
            if (m.內容.contains(QStringLiteral("資料庫")) || m.內容.contains(QStringLiteral("SQL")) ||
                m.內容.contains(QStringLiteral("database")))
                錯誤 << m.內容;
        for (const QString& e : 錯誤)
            QVERIFY2(e.contains(資料庫::忙碌訊息()), qPrintable(form + QStringLiteral(": ") + e));
        // The form goes on once the file is free again, and closes.
        if (f) {
            記錄->預定回答(訊息回答::是);
            記錄->預定回答(訊息回答::是);
            f->close();
            if (f) delete f.data();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

int main(int argc, char** argv) {
    程式應用 app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    BusyOpenTest t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}

#include "忙碌開啟表單測試.moc"
