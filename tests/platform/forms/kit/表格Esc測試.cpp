// Esc on a grid, whatever window holds it: in an edited cell or over an open
// list object it ends that and nothing else (no leave question, no close, no
// shortcut of the window); the next Esc is the window's again. The hosts are
// the record form (its key preview asks to leave), a window with an Esc
// shortcut and a window whose grid handler closes it on Esc.

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QShortcut>
#include <QVBoxLayout>
#include <QtTest>
#include <functional>
#include <memory>

#include "platform/forms/訊息.h"
#include "platform/forms/記錄表單.h"
#include "platform/grid/試算表格.h"
#include "support/表單關閉.h"

namespace {

// A record form with a grid on its card; 未存 says whether it holds edits.
class 表格記錄表單 : public 記錄表單 {
  public:
    試算表格* fml明細;
    bool 未存 = false;
    表格記錄表單() {
        離開詢問 = QStringLiteral("確定離開測試嗎？");
        auto* 版面 = new QVBoxLayout(pic基本資料);
        fml明細 = new 試算表格(pic基本資料);
        fml明細->設定欄標題({"產品", "單位"});
        版面->addWidget(fml明細);
        resize(600, 400);
    }

  protected:
    bool 有未存編輯() const override { return 未存; }
};

// The states a grid can be in when Esc comes.
enum class 狀態 { 編輯中, 清單開啟, 編輯中且清單開啟 };

void 進入(試算表格* t, 狀態 s) {
    t->setFocus();
    t->設定作用中儲存格(1, 2);
    if (s != 狀態::編輯中) {
        const int id = t->建立下拉選單物件(t->objectName());
        t->下拉選單物件(id)->addItems({"個", "箱"});
        t->放置下拉選單(id, 1, 2, 2, 2);
        t->下拉選單物件(id)->show();
    }
    if (s != 狀態::清單開啟) QTest::keyClicks(t, "kg");
}

// Presses Esc where the keys go now.
void 按Esc() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }

}  // namespace

Q_DECLARE_METATYPE(狀態)

class GridEscTest : public QObject {
    Q_OBJECT

    static void 狀態表() {
        QTest::addColumn<狀態>("s");
        QTest::addColumn<int>("ends");  // Esc presses the grid takes
        QTest::newRow("editing") << 狀態::編輯中 << 1;
        QTest::newRow("list open") << 狀態::清單開啟 << 1;
        QTest::newRow("editing over an open list") << 狀態::編輯中且清單開啟 << 2;
    }

  private slots:
    void recordFormAsksOnlyAfterTheGridLetsEscGo_data() { 狀態表(); }
    void recordFormAsksOnlyAfterTheGridLetsEscGo() {
        QFETCH(狀態, s);
        QFETCH(int, ends);
        訊息記錄器 記錄;
        QPointer<表格記錄表單> f = new 表格記錄表單;
        f->show();
        QTRY_VERIFY(!f->首次啟動());
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        auto* t = f->fml明細;
        t->設定文字(1, 2, "個");
        進入(t, s);
        for (int i = 0; i < ends; ++i) {
            QVERIFY(t->持有Esc());
            按Esc();
            QVERIFY2(記錄.紀錄().isEmpty(), qPrintable(記錄.最後內容()));
            QVERIFY(f && f->isVisible());
        }
        QVERIFY(!t->編輯中());
        QVERIFY(!t->下拉選單開啟());
        QCOMPARE(t->文字(1, 2), QString("個"));
        // The next Esc is the form's: it asks, and No keeps the form.
        記錄.預定回答(訊息回答::否);
        按Esc();
        QCOMPARE(記錄.紀錄().size(), 1);
        QCOMPARE(記錄.最後內容(), QString("確定離開測試嗎？"));
        QVERIFY(f && f->isVisible());
        delete f;
    }

    // A leave question over edits not saved has No as the button Enter
    // presses; one over nothing to lose keeps Yes. The close box too; the
    // toolbar's exit over nothing to lose closes without a question.
    void leaveQuestionDefaultsToNoOverUnsavedEdits_data() {
        QTest::addColumn<bool>("unsaved");
        QTest::addColumn<QString>("how");
        for (const char* how : {"esc", "exit", "close box"}) {
            QTest::newRow(qPrintable(QString("unsaved, %1").arg(how))) << true << QString(how);
            QTest::newRow(qPrintable(QString("nothing to lose, %1").arg(how)))
                << false << QString(how);
        }
    }
    void leaveQuestionDefaultsToNoOverUnsavedEdits() {
        QFETCH(bool, unsaved);
        QFETCH(QString, how);
        訊息記錄器 記錄;
        QPointer<表格記錄表單> f = new 表格記錄表單;
        f->show();
        QTRY_VERIFY(!f->首次啟動());
        f->未存 = unsaved;
        記錄.預定回答(訊息回答::否);
        if (how == "esc")
            QTest::keyClick(f, Qt::Key_Escape);
        else if (how == "exit")
            f->執行按鈕("exit");
        else
            QVERIFY(!按關閉鈕(f));
        if (how == "exit" && !unsaved) {
            QVERIFY(記錄.紀錄().isEmpty());
            QTRY_VERIFY(!f);
            return;
        }
        QCOMPARE(記錄.紀錄().size(), 1);
        QCOMPARE(記錄.最後內容(), QString("確定離開測試嗎？"));
        QCOMPARE(記錄.紀錄().last().預設按鈕, unsaved ? 1 : 0);
        QVERIFY(f && f->isVisible());
        delete f;
    }

    // Windows that leave on Esc by a shortcut or by a grid handler of their
    // own stay while the grid holds Esc.
    void otherWindowsLeaveOnlyOnTheNextEsc_data() {
        QTest::addColumn<狀態>("s");
        QTest::addColumn<int>("ends");
        QTest::addColumn<bool>("shortcut");
        for (bool 捷徑 : {true, false}) {
            const char* 名 = 捷徑 ? "shortcut" : "grid handler";
            QTest::newRow(qPrintable(QString("%1, editing").arg(名))) << 狀態::編輯中 << 1 << 捷徑;
            QTest::newRow(qPrintable(QString("%1, list open").arg(名)))
                << 狀態::清單開啟 << 1 << 捷徑;
            QTest::newRow(qPrintable(QString("%1, both").arg(名)))
                << 狀態::編輯中且清單開啟 << 2 << 捷徑;
        }
    }
    void otherWindowsLeaveOnlyOnTheNextEsc() {
        QFETCH(狀態, s);
        QFETCH(int, ends);
        QFETCH(bool, shortcut);
        QPointer<QWidget> w = new QWidget;
        w->setAttribute(Qt::WA_DeleteOnClose);
        auto* 版面 = new QVBoxLayout(w);
        auto* t = new 試算表格(w);
        t->設定欄標題({"權限", "說明"});
        版面->addWidget(t);
        版面->addWidget(new QLineEdit(w));
        QObject 情境;
        if (shortcut) {
            auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), w);
            QObject::connect(esc, &QShortcut::activated, w, &QWidget::close);
        } else {
            t->按下鍵.連接(&情境, [&](按下鍵事件& e) {
                if (e.按鍵 != Qt::Key_Escape) return;
                e.按鍵 = 0;
                QMetaObject::invokeMethod(w, &QWidget::close, Qt::QueuedConnection);
            });
        }
        w->resize(500, 300);
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        進入(t, s);
        for (int i = 0; i < ends; ++i) {
            按Esc();
            QVERIFY(w && w->isVisible());
        }
        QVERIFY(!t->持有Esc());
        按Esc();
        QTRY_VERIFY(w.isNull());
    }
};

QTEST_MAIN(GridEscTest)
#include "表格Esc測試.moc"
