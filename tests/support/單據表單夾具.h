#pragma once
// What the slip form tests share: a database made for each test, a session
// pointing at it with an administrator logged in, a fixed day (2025-03-05,
// ROC 1140305, unless told), every message recorded, the forms opened by a
// test closed at its end, typing into a grid cell and reading one value.
//
//   class SalesFormTest : public QObject, public SlipFormFixture {
//       Q_OBJECT
//     private slots:
//       void init() { 開始(); 執行("INSERT INTO ..."); }
//       void cleanup() { QVERIFY(結束()); }
//       void savesALine() {
//           auto* f = 開啟<frm銷貨作業系統>();
//           輸入格(f->fml明細, 1, 2, "P1");
//           QCOMPARE(單值("SELECT COUNT(*) FROM 銷貨明細"), QString("1"));
//       }
//   };

#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>
#include <QPointer>
#include <QtTest>
#include <memory>

#include "core/工作階段.h"
#include "core/表單交接.h"
#include "platform/database/資料庫.h"
#include "platform/forms/視窗範圍.h"
#include "platform/forms/記錄表單.h"
#include "platform/forms/訊息.h"
#include "platform/grid/試算表格.h"
#include "platform/system/系統.h"
#include "support/暫存資料庫.h"
#include "support/表單關閉.h"

struct 單據表單夾具 {
    std::unique_ptr<暫存資料庫> db;
    std::unique_ptr<訊息記錄器> 記錄;
    QList<QPointer<QWidget>> 開啟的;

    // A new database, the session and the hand-over emptied, 王小明 logged in
    // as the administrator, the day fixed, a new message record.
    void 開始(const QDateTime& 現在 = QDateTime(QDate(2025, 3, 5), QTime(9, 0))) {
        db = std::make_unique<暫存資料庫>();
        g().重設();
        交接區().重設();
        g().g連線字串 = db->連線字串();
        g().g使用者 = "王小明";
        g().g管理者 = "王小明";
        系統時鐘::固定(現在);
        記錄 = std::make_unique<訊息記錄器>();
    }
    // Closes the forms still open (their leave question answered Yes), then
    // the record, the clock and the database; false when a form stayed open.
    bool 結束() {
        const bool 關閉 = !記錄 || 關閉表單(*記錄);
        記錄.reset();
        系統時鐘::解除固定();
        db.reset();
        return 關閉;
    }

    // Closes the forms still open, their leave question answered Yes on
    // 訊息 (for a test whose database and messages are kept elsewhere);
    // false when a form stayed open.
    bool 關閉表單(訊息記錄器& 訊息) { return 關閉開啟的表單(開啟的, 訊息); }

    // Shows a new form and waits for its first activation to be done.
    template <class 表單, class... 參數>
    表單* 開啟(參數&&... 引數) {
        auto* f = new 表單(std::forward<參數>(引數)...);
        開啟的 << f;
        f->show();
        if (!QTest::qWaitFor([f] { return !f->首次啟動(); }, 5000)) qWarning("form not started");
        return f;
    }

    void 執行(const QString& sql, const QVariantList& p = {}) {
        資料庫連線 cn(db->連線字串());
        cn.執行(sql, p);
    }
    // The first column of the first row as text; "" when there is none.
    QString 單值(const QString& sql, const QVariantList& p = {}) {
        資料庫連線 cn(db->連線字串());
        return cn.單值(sql, p).toString();
    }

    // Types a text into a cell the way the user does: focus, edit, enter.
    static void 輸入格(試算表格* t, int 列, int 欄, const QString& 文字) {
        t->setFocus();
        t->設定作用中儲存格(列, 欄);
        QVERIFY(t->開始編輯());
        t->編輯框()->setText(文字);
        t->完成編輯();
    }
    // A click on the cell, as the clerk's mouse gives it.
    static void 點格(試算表格* t, int 列, int 欄) {
        const QRect r = t->visualRect(t->model()->index(列 - 1, 欄 - 1));
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, r.center());
    }
    // Types 文字 into the cell key by key (the first key opens the edit, as
    // a clerk's does), then Enter.
    static void 鍵入格(試算表格* t, int 列, int 欄, const QString& 文字) {
        t->setFocus();
        t->設定作用中儲存格(列, 欄);
        for (QChar c : 文字)
            QTest::keyClick(t->編輯中() ? static_cast<QWidget*>(t->編輯框()) : t, c.toLatin1());
        QTest::keyClick(t->編輯中() ? static_cast<QWidget*>(t->編輯框()) : t, Qt::Key_Return);
    }

    // The rows of a test over both arrangements ("wide"), on a new slip and
    // on a stored one in 修改 ("stored").
    static void 排列與模式表() {
        QTest::addColumn<bool>("wide");
        QTest::addColumn<bool>("stored");
        QTest::newRow("narrow, new") << false << false;
        QTest::newRow("narrow, edit") << false << true;
        QTest::newRow("wide, new") << true << false;
        QTest::newRow("wide, edit") << true << true;
    }
    // A slip form in the wide arrangement (寬, on a screen of 1280 by 1024)
    // or the narrow one (窄), shown and its window active.
    template <class 基, class 寬, class 窄>
    基* 開啟排列(bool 寬版) {
        if (寬版) 設定可用螢幕範圍([] { return QRect(0, 0, 1280, 1024); });
        基* f = 寬版 ? static_cast<基*>(開啟<寬>()) : static_cast<基*>(開啟<窄>());
        設定可用螢幕範圍({});
        f->activateWindow();
        [&] { QVERIFY(QTest::qWaitForWindowActive(f)); }();
        return f;
    }
    // F8 saves the new slip on the screen; 修改 then shows it, line 1 kept.
    void 儲存後修改(記錄表單* f, 試算表格* t) {
        const QString 產品 = t->文字(1, 2);
        QTest::keyClick(f, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), QString("資料儲存完畢!"));
        f->執行按鈕(QStringLiteral("edit"));
        QTRY_COMPARE(t->文字(1, 2), 產品);
        QCOMPARE(f->目前模式(), QString("修改"));
    }

    // A quantity typed with Enter in line 1 (column 4) moves on to the unit
    // cell (column 5) with the unit list 選單 open: the first Esc closes the
    // list and nothing else (no message, the form and the line as they
    // were); the second asks 問句 with No the answer Enter gives (the slip
    // holds edits), answered No. Call it with the window active; 選單 is
    // the form's list id, made when the list first shows.
    void 單位清單Esc只關清單(QWidget* 表單, 試算表格* t, const int& 選單, const QString& 問句) {
        記錄->清除();
        t->setFocus();
        t->設定作用中儲存格(1, 4);
        QTest::keyClicks(t, "3");
        QTest::keyClick(t->編輯框(), Qt::Key_Return);
        QTRY_COMPARE(t->目前欄(), 5);
        auto* 清單 = t->下拉選單物件(選單);
        QTRY_VERIFY(清單 && 清單->isVisible());
        const QString 產品 = t->文字(1, 2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY2(記錄->紀錄().isEmpty(), qPrintable(記錄->最後內容()));
        QVERIFY(!清單->isVisible());
        QVERIFY(表單->isVisible());
        QCOMPARE(t->文字(1, 2), 產品);
        QCOMPARE(t->數值(1, 4), 3.0);
        記錄->預定回答(訊息回答::否);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(記錄->紀錄().size(), 1);
        QCOMPARE(記錄->最後內容(), 問句);
        QCOMPARE(記錄->紀錄().last().預設按鈕, 1);
        QVERIFY(表單->isVisible());
        QCOMPARE(t->數值(1, 4), 3.0);
    }

    // What a clerk does in the unit cell before Return: nothing (the
    // product's unit kept), a unit typed, the list opened and the next unit
    // chosen with the arrow key, the list opened and Return on the unit it
    // offers first.
    static void 單位操作表() {
        QTest::addColumn<QString>("操作");
        QTest::addColumn<QString>("單位");  // what the cell holds after Return
        QTest::newRow("kept") << "kept" << "個";
        QTest::newRow("typed") << "typed" << "KG";
        QTest::newRow("list, next") << "list, next" << "BOX";
        QTest::newRow("list, first") << "list, first" << "個";
    }
    // The unit phrase the unit list offers after the product's own unit;
    // stored before the form opens (the form reads the phrases then).
    void 加入單位片語() {
        執行("INSERT INTO 片語資料 (代號, 類別, 內容) VALUES ('A-單位000', 'A-單位', 'BOX')");
    }
    // Line 1 typed key by key as a clerk types it: the code P1 (a product
    // whose unit is 個) and Return, Return over its name, the quantity 3 and
    // Return, which lands on the unit cell with its list over it (offering
    // BOX, 加入單位片語); there the row's 操作 (單位操作表) and Return, which
    // moves on to the unit price as from every other cell, the unit as the
    // row's 單位 says. 選單 is the form's list id, made when the list first
    // shows.
    static void 單位Enter往前(QWidget* 表單, 試算表格* t, int 代號欄, int 數量欄, const int& 選單) {
        QFETCH(QString, 操作);
        QFETCH(QString, 單位);
        表單->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(表單));
        const auto 鍵 = [t](Qt::Key k) {
            QTest::keyClick(t->編輯中() ? static_cast<QWidget*>(t->編輯框()) : t, k);
        };
        t->setFocus();
        t->設定作用中儲存格(1, 代號欄);
        QTest::keyClicks(t, "P1");
        鍵(Qt::Key_Return);
        QTRY_COMPARE(t->文字(1, 代號欄 + 1), QString("螺絲"));
        QTRY_COMPARE(t->目前欄(), 代號欄 + 1);
        鍵(Qt::Key_Return);
        QTRY_COMPARE(t->目前欄(), 數量欄);
        QTest::keyClicks(t, "3");
        鍵(Qt::Key_Return);
        QTRY_COMPARE(t->目前欄(), 數量欄 + 1);
        QCOMPARE(t->文字(1, 數量欄 + 1), QString("個"));
        auto* 清單 = t->下拉選單物件(選單);
        QTRY_VERIFY(清單 && 清單->isVisible());
        QCOMPARE(清單->currentText(), QString("個"));
        if (操作 == "typed") {
            QTest::keyClicks(t, "KG");
            QVERIFY(t->編輯中());
            鍵(Qt::Key_Return);
        } else if (操作.startsWith("list")) {
            QTest::mouseClick(清單, Qt::LeftButton);
            QTRY_VERIFY(清單->view()->isVisible());
            if (操作 == "list, next") QTest::keyClick(清單->view(), Qt::Key_Down);
            QTest::keyClick(清單->view(), Qt::Key_Return);
            QTRY_VERIFY(!清單->view()->isVisible());
        } else {
            鍵(Qt::Key_Return);
        }
        QTRY_COMPARE(t->目前欄(), 數量欄 + 2);
        QCOMPARE(t->目前列(), 1);
        QCOMPARE(t->文字(1, 數量欄 + 1), 單位);
        QCOMPARE(t->數值(1, 數量欄), 3.0);
        QVERIFY(!t->編輯中());
        // The grid keeps the keys: the next one goes on from the price.
        QTest::keyClick(t, Qt::Key_Return);
        QCOMPARE(t->目前欄(), 數量欄 + 3);
    }
};

// The fixture's name for a test class that derives from it (moc reads base
// class names in ASCII only).
using SlipFormFixture = 單據表單夾具;
