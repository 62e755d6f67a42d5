// The shared test of the record forms registered with the kit: each one is
// opened on a fresh database with every table and driven through its real
// widgets: the toolbar and its enabling per mode, the function keys, the Esc
// question, the status bar per mode, one instance per function, a saved
// record found by the query and opened from the list, and the save,
// duplicate and delete messages; and every master (the chart of accounts and
// its classes made here) on a converted file's padded codes.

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
#include "masters/accounts/frm會計科目資料.h"
#include "masters/accounts/frm科目分類資料.h"
#include "platform/database/資料庫.h"
#include "platform/forms/主檔表單.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/forms/記錄表單登錄.h"
#include "platform/grid/清單表格.h"
#include "platform/records/記錄定義.h"
#include "platform/records/記錄影像.h"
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

// The masters: the registered ones by name, the accounts' made here.
const char* const 主檔[] = {
    "frm客戶管理系統", "frm廠商管理系統", "frm業務管理系統", "frm產品基本資料", "frm人事管理系統",
    "frm銀行基本資料", "frm片語基本資料", "frm摘要基本資料", "frm會計科目資料", "frm科目分類資料"};

主檔表單* 建立(const QString& 名稱) {
    if (名稱 == QStringLiteral("frm會計科目資料")) return new frm會計科目資料;
    if (名稱 == QStringLiteral("frm科目分類資料")) return new frm科目分類資料;
    return 建立記錄表單(名稱);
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
    void 執行(const QString& sql, const QVariantList& 參數 = {}) {
        資料庫連線 cn(db->連線字串());
        cn.執行(sql, 參數);
    }
    QStringList 鍵() const { return 記錄程序::所有鍵(db->連線字串(), f->資料表宣告()); }
    // A text box of the card beside the key that the save writes, changed.
    void 改動文字欄(const QString& 文字) {
        for (const 卡片欄位& d : f->卡().欄位()) {
            auto* t = qobject_cast<QLineEdit*>(d.控制項);
            if (!t || d.名稱 == f->鍵欄位名稱() || d.種類 != 欄位種類::文字 || !t->isVisible() ||
                !t->isEnabled() || t->isReadOnly() || d.欄.isEmpty() ||
                !f->資料表宣告().欄位.contains(d.欄))
                continue;
            t->setText(文字.left(t->maxLength()));
            return;
        }
        QFAIL("no text field to change");
    }
    // The required fields, and what the chart of accounts asks beside them.
    void 填好(const QString& 序) {
        填寫(序);
        // The account's class is looked up from its code (Enter in the box).
        if (auto* a = dynamic_cast<frm會計科目資料*>(f.data())) {
            a->txt科目名稱->setText(QStringLiteral("科目") + 序);
            if (a->cbo借貸->currentIndex() < 0) a->cbo借貸->setCurrentIndex(0);
            a->txt分類代號->setText(QStringLiteral("T1"));
            a->依分類代號取得科目分類();
        }
    }
    // A new record saved through the form: its key.
    QString 新增一筆(const QString& 預設, const QString& 序) {
        f->執行按鈕("add");
        if (鍵文字().isEmpty() || 鍵().contains(鍵文字())) 設定鍵(預設);
        const QString k = 鍵文字();
        填好(序);
        記錄->清除();
        f->執行按鈕("save");
        if (!內容().join(" / ").contains("資料儲存完畢!")) qWarning() << 內容();
        return k;
    }
    void 無錯誤() {
        for (const auto& m : 記錄->紀錄())
            QVERIFY2(!m.內容.contains("錯誤") && !m.標題.contains("錯誤"),
                     qPrintable(m.標題 + ": " + m.內容));
    }
    void 移到(const char* 按鈕, const QString& 預期) {
        記錄->清除();
        f->執行按鈕(QString::fromUtf8(按鈕));
        無錯誤();
        QCOMPARE(鍵文字(), 預期.trimmed());
        QCOMPARE(f->目前鍵(), 預期);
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

    // Every master on a converted file's codes: a record stored under a
    // padded code ('T002 ', sorting last) is shown at the last record and by
    // previous and next, changed (twice, the second on the image the first
    // save took) and deleted as itself; a new record under its code trimmed
    // is refused with the form's duplicate message; beside a twin stored
    // under the code itself each one is shown and deleted alone.
    void paddedRecordIsItself_data() {
        QTest::addColumn<QString>("form");
        for (const char* n : 主檔) QTest::newRow(n) << QString::fromUtf8(n);
    }
    void paddedRecordIsItself() {
        QFETCH(QString, form);
        f = 建立(form);
        QVERIFY(f);
        f->show();
        QTRY_VERIFY_WITH_TIMEOUT(!f->首次啟動(), 5000);
        const 資料表定義& d = f->資料表宣告();
        // The class the accounts' sample values name.
        if (form == QStringLiteral("frm會計科目資料"))
            執行("INSERT INTO 科目分類資料 (分類代號, 分類說明) VALUES ('T1', '類')");
        // The records a new file starts with come before the two added.
        const QStringList 原有 = 鍵();
        const QString k1 = 新增一筆("T001", "1");
        const QString k2 = 新增一筆("T002", "2");
        QCOMPARE(鍵(), 原有 + QStringList({k1, k2}));
        const QString 補 = k2 + QStringLiteral(" ");
        執行(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?").arg(d.表, d.鍵欄), {補, k2});

        // Shown at the last record, and by previous and next.
        f->執行按鈕("edit");
        移到("last", 補);
        移到("previous", k1);
        移到("next", 補);
        // The helpers' failures end the run here.
        if (QTest::currentTestFailed()) return;

        // Changed as itself, twice: its key stays padded, nothing else moves.
        for (const char* 文字 : {"Z1", "Z2"}) {
            改動文字欄(QString::fromUtf8(文字));
            if (QTest::currentTestFailed()) return;
            記錄->清除();
            記錄->預定回答(訊息回答::是);
            f->執行按鈕("save");
            QVERIFY2(內容().join(" / ").contains("資料更新完畢!"), qPrintable(內容().join(" / ")));
            QCOMPARE(鍵(), 原有 + QStringList({k1, 補}));
            QCOMPARE(f->目前鍵(), 補);
        }
        const QString 影像 = 記錄程序::影像(db->連線字串(), d, 補);
        QCOMPARE(f->顯示影像(), 影像);

        // A new record under its code trimmed: the duplicate message.
        f->執行按鈕("add");
        設定鍵(k2);
        填好("3");
        記錄->清除();
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), f->重複訊息文字());
        QCOMPARE(鍵(), 原有 + QStringList({k1, 補}));

        // Beside a twin under the code itself (a file the trim left so):
        // each shown alone, the padded one deleted alone.
        執行(QStringLiteral("CREATE TEMP TABLE 複本 AS SELECT * FROM %1 WHERE %2 = ?")
                 .arg(d.表, d.鍵欄),
             {k1});
        執行(QStringLiteral("UPDATE 複本 SET %1 = ?").arg(d.鍵欄), {k2});
        執行(QStringLiteral("INSERT INTO %1 SELECT * FROM 複本").arg(d.表));
        執行(QStringLiteral("DROP TABLE 複本"));
        f->執行按鈕("edit");
        移到("last", 補);
        移到("previous", k2);
        移到("next", 補);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(f->顯示影像(), 影像);
        記錄->清除();
        記錄->預定回答(訊息回答::是);
        f->執行按鈕("del");
        QVERIFY2(內容().join(" / ").contains("資料刪除完畢!"), qPrintable(內容().join(" / ")));
        QCOMPARE(鍵(), 原有 + QStringList({k1, k2}));
    }
};

QTEST_MAIN(RegisteredFormsTest)
#include "登錄表單測試.moc"
