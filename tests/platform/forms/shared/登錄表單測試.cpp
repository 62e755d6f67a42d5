// The shared test of the record forms registered with the kit: each one is
// opened on a fresh database with every table and driven through its real
// widgets: the toolbar and its enabling per mode, the function keys, the Esc
// question, the status bar per mode, one instance per function, a saved
// record found by the query and opened from the list, and the save,
// duplicate and delete messages.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>
#include <QtTest>
#include <memory>

#include "core/工作階段.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/主檔表單.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/forms/記錄表單登錄.h"
#include "platform/grid/清單表格.h"
#include "platform/records/記錄定義.h"
#include "platform/system/系統.h"
#include "support/暫存資料庫.h"
#include "support/表單關閉.h"
#include "core/表單交接.h"

namespace {

const char* const 標準鍵[] = {"add",   "edit",     "search", "print", "reload", "del",
                              "first", "previous", "next",   "last",  "save",   "exit"};
const char* const 記錄鍵[] = {"reload", "del", "first", "previous", "next", "last"};

// A value a field of its kind takes, within its length.
QString 樣本值(const 卡片欄位& f, const QString& 序) {
    QString v;
    switch (f.種類) {
        case 欄位種類::民國日期:
            v = QStringLiteral("1130507");
            break;
        case 欄位種類::數字:
            v = QStringLiteral("1");
            break;
        default:
            v = QStringLiteral("T") + 序;
            break;
    }
    return f.長度 > 0 ? v.left(f.長度) : v;
}

}  // namespace

class RegisteredFormsTest : public QObject {
    Q_OBJECT
  private:
    std::unique_ptr<暫存資料庫> db;
    std::unique_ptr<訊息記錄器> 記錄;
    QPointer<主檔表單> f;

    void 開啟(const QString& 名稱) {
        f = 建立記錄表單(名稱);
        QVERIFY(f);
        f->show();
        QTRY_VERIFY_WITH_TIMEOUT(!f->首次啟動(), 5000);
    }
    // The form opened; its leave question (empty: Esc does not ask).
    QString 開啟並取離開詢問(const QString& 名稱) {
        開啟(名稱);
        return f ? f->離開詢問文字() : QString();
    }
    bool 啟用(const char* k) const { return f->按鈕(QString::fromUtf8(k))->isEnabled(); }
    void 按(int key) {
        QWidget* w = QApplication::focusWidget();
        QTest::keyClick(w && f->isAncestorOf(w) ? w : f.data(), Qt::Key(key));
    }
    QString 面板(int i) const { return f->狀態面板(i)->text(); }
    // Fills the required fields left empty (the others keep their defaults).
    void 填寫(const QString& 序) {
        for (const 卡片欄位& d : f->卡().欄位()) {
            if (d.必填訊息.isEmpty() || d.名稱 == f->鍵欄位名稱()) continue;
            QWidget* w = d.控制項;
            if (auto* t = qobject_cast<QLineEdit*>(w)) {
                if (t->text().trimmed().isEmpty()) t->setText(樣本值(d, 序));
            } else if (auto* c = qobject_cast<QComboBox*>(w)) {
                if (c->currentText().isEmpty() && c->count() > 0) c->setCurrentIndex(0);
            } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
                if (p->toPlainText().isEmpty()) p->setPlainText(樣本值(d, 序));
            }
        }
    }
    // Types into the first editable box of the card beside the key, so that
    // the card holds an unsaved edit whatever the defaults filled.
    void 改動一欄() {
        for (const 卡片欄位& d : f->卡().欄位()) {
            auto* t = qobject_cast<QLineEdit*>(d.控制項);
            if (!t || d.名稱 == f->鍵欄位名稱() || !t->isVisible() || !t->isEnabled() || t->isReadOnly())
                continue;
            t->setText(t->text() == QStringLiteral("2") ? QStringLiteral("3") : QStringLiteral("2"));
            return;
        }
    }
    QString 鍵文字() const { return f->卡().值(f->鍵欄位名稱()).toString().trimmed(); }
    void 設定鍵(const QString& 鍵) { f->卡().設定值(f->鍵欄位名稱(), 鍵); }
    QStringList 內容() const {
        QStringList l;
        for (const auto& m : 記錄->紀錄()) l << m.內容;
        return l;
    }

  private slots:
    void init() {
        db = std::make_unique<暫存資料庫>();
        g().重設();
        交接區().重設();
        g().g連線字串 = db->連線字串();
        g().g程式資料夾 = db->資料夾();
        系統時鐘::固定(QDateTime(QDate(2024, 5, 7), QTime(9, 0)));
        記錄 = std::make_unique<訊息記錄器>();
    }
    void cleanup() {
        if (f) {
            f->close();
            delete f.data();
        }
        記錄.reset();
        系統時鐘::解除固定();
        db.reset();
    }

    void formsAreRegistered() {
        for (const char* n : {"frm備忘錄", "frm客戶管理系統", "frm人事管理系統"})
            QVERIFY2(已註冊記錄表單().contains(QString::fromUtf8(n)), n);
    }

    void toolbarKeysStatusBar_data() {
        QTest::addColumn<QString>("form");
        for (const QString& n : 已註冊記錄表單()) QTest::newRow(n.toUtf8().constData()) << n;
    }
    void toolbarKeysStatusBar() {
        QFETCH(QString, form);
        開啟(form);
        // The record toolbar in its order.
        QStringList 鍵;
        for (QAction* a : f->Toolbar1->actions())
            if (!a->isSeparator()) 鍵 << a->objectName();
        int 位置 = -1;
        for (const char* k : 標準鍵) {
            const int i = 鍵.indexOf(QString::fromUtf8(k));
            QVERIFY2(i > 位置, k);
            位置 = i;
        }
        // F1: a new record, the record buttons off, save on.
        按(Qt::Key_F1);
        QCOMPARE(f->目前模式(), QString("新增"));
        for (const char* k : 記錄鍵) QVERIFY2(!啟用(k), k);
        QVERIFY(啟用("save"));
        QCOMPARE(面板(1), QString("目前筆數"));
        QCOMPARE(面板(2), QString("新增中..."));
        QCOMPARE(面板(3), QString("總筆數"));
        QVERIFY(f->findChild<QWidget*>("pic基本資料")->isVisible());
        // F2: the query panel.
        按(Qt::Key_F2);
        QCOMPARE(f->目前模式(), QString("查詢"));
        QVERIFY(f->按鈕("search")->isChecked());
        for (const char* k : 記錄鍵) QVERIFY2(!啟用(k), k);
        QVERIFY(!啟用("save"));
        QCOMPARE(面板(1), QString("查詢筆數"));
        QCOMPARE(面板(3), QString());
        QVERIFY(f->pic查詢明細表->isVisible());
        // F4: the print panel.
        按(Qt::Key_F4);
        QCOMPARE(f->目前模式(), QString("列印"));
        QVERIFY(f->按鈕("print")->isChecked());
        for (const char* k : 記錄鍵) QVERIFY2(!啟用(k), k);
        for (int i = 1; i <= 4; ++i) QCOMPARE(面板(i), QString());
        if (f->pic列印) QVERIFY(f->pic列印->isVisible());
        // The buttons that never go off.
        for (const char* k : {"add", "edit", "search", "print", "exit"}) QVERIFY2(啟用(k), k);
    }

    void escQuestion_data() { toolbarKeysStatusBar_data(); }
    void escQuestion() {
        QFETCH(QString, form);
        const QString 問句 = 開啟並取離開詢問(form);
        if (問句.isEmpty()) QSKIP("Esc does not ask on this form");
        記錄->清除();
        記錄->預定回答(訊息回答::否);
        按(Qt::Key_Escape);
        QCOMPARE(記錄->最後內容(), 問句);
        QVERIFY(f->isVisible());
        記錄->預定回答(訊息回答::是);
        按(Qt::Key_Escape);
        QTRY_VERIFY(f.isNull() || !f->isVisible());
    }

    // A new record typed and never saved: 離開 and the close box ask what
    // Esc asks, under the form's leave title; No keeps the form and the
    // typing. A form whose close box asks nothing (the memo book) closes
    // on it at once.
    void exitAsksBeforeDroppingEdits_data() { toolbarKeysStatusBar_data(); }
    void exitAsksBeforeDroppingEdits() {
        QFETCH(QString, form);
        const QString 問句 = 開啟並取離開詢問(form);
        if (問句.isEmpty()) QSKIP("Esc does not ask on this form");
        f->執行按鈕("add");
        if (鍵文字().isEmpty()) 設定鍵("T001");
        填寫("1");
        改動一欄();
        const QString 鍵 = 鍵文字();
        for (const char* 方式 : {"exit", "close box"}) {
            記錄->清除();
            記錄->預定回答(訊息回答::否);
            if (QByteArray(方式) == "exit") {
                f->按鈕("exit")->trigger();
            } else if (!f->關閉鈕會詢問()) {
                QVERIFY(按關閉鈕(f));
                QTRY_VERIFY(f.isNull() || !f->isVisible());
                QVERIFY(記錄->紀錄().isEmpty());
                return;
            } else {
                QVERIFY(!按關閉鈕(f));
            }
            QCOMPARE(記錄->紀錄().size(), 1);
            if (QByteArray(方式) == "exit") QCOMPARE(記錄->最後內容(), 問句);
            QCOMPARE(記錄->最後標題(), f->離開詢問標題文字());
            QCOMPARE(記錄->紀錄().last().按鈕, 訊息按鈕::是否);
            QVERIFY2(f && f->isVisible(), 方式);
            QCOMPARE(f->目前模式(), QString("新增"));
            QCOMPARE(鍵文字(), 鍵);
        }
        記錄->清除();
        記錄->預定回答(訊息回答::是);
        f->按鈕("exit")->trigger();
        QTRY_VERIFY(f.isNull() || !f->isVisible());
        QCOMPARE(記錄->紀錄().size(), 1);
    }

    void oneInstancePerFunction_data() { toolbarKeysStatusBar_data(); }
    void oneInstancePerFunction() {
        QFETCH(QString, form);
        if (!主選單::已註冊功能表單(form)) QSKIP("not a main-menu function");
        QPointer<QWidget> a = 主選單::取得或建立功能表單(form);
        QVERIFY(a);
        QCOMPARE(主選單::取得或建立功能表單(form), a.data());
        QCOMPARE(主選單::開啟中功能表單(form), a.data());
        a->close();
        delete a.data();
    }

    void saveQueryDuplicateDelete_data() { toolbarKeysStatusBar_data(); }
    void saveQueryDuplicateDelete() {
        QFETCH(QString, form);
        開啟(form);
        f->執行按鈕("add");
        if (鍵文字().isEmpty()) 設定鍵("T001");
        const QString 鍵 = 鍵文字();
        填寫("1");
        記錄->清除();
        QVERIFY(f->執行按鈕("save"));
        QVERIFY2(內容().contains("資料儲存完畢!"), qPrintable(內容().join(" / ")));
        QVERIFY(記錄程序::讀取(db->連線字串(), f->資料表宣告(), 鍵));

        // The same key again: the form's duplicate message, nothing stored twice.
        f->執行按鈕("add");
        設定鍵(鍵);
        填寫("2");
        記錄->清除();
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), f->重複訊息文字());
        QCOMPARE(記錄->最後標題(), QString("儲存錯誤"));
        QCOMPARE(記錄程序::所有鍵(db->連線字串(), f->資料表宣告()), QStringList{鍵});
        QCOMPARE(f->目前模式(), QString("新增"));

        // The query lists it; the list opens it in 修改.
        f->執行按鈕("search");
        auto* 表格 = f->pic查詢明細表->MSHFlexGrid1;
        QTRY_VERIFY(表格->列數() > 0);
        QCOMPARE(面板(2), QString::number(表格->列數()));
        QVERIFY(f->pic查詢明細表->scmd看此資料->isEnabled());
        f->pic查詢明細表->scmd看此資料->click();
        QCOMPARE(f->目前模式(), QString("修改"));
        QCOMPARE(鍵文字(), 鍵);
        for (const char* k : 記錄鍵) QVERIFY2(啟用(k), k);
        QCOMPARE(面板(2), QString("1"));
        QCOMPARE(面板(4), QString("1"));

        // Delete asks, deletes and says so.
        記錄->清除();
        記錄->預定回答(訊息回答::否);
        f->執行按鈕("del");
        QCOMPARE(記錄->最後內容(), QString("確定要刪除此筆資料?"));
        QVERIFY(記錄程序::讀取(db->連線字串(), f->資料表宣告(), 鍵));
        f->執行按鈕("del");
        QVERIFY2(內容().contains("資料刪除完畢!"), qPrintable(內容().join(" / ")));
        QVERIFY(!記錄程序::讀取(db->連線字串(), f->資料表宣告(), 鍵));
    }
};

QTEST_MAIN(RegisteredFormsTest)
#include "登錄表單測試.moc"
