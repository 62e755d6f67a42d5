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

#include <QDateTime>
#include <QLineEdit>
#include <QPointer>
#include <QtTest>
#include <memory>

#include "core/工作階段.h"
#include "core/表單交接.h"
#include "platform/database/資料庫.h"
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
};

// The fixture's name for a test class that derives from it (moc reads base
// class names in ASCII only).
using SlipFormFixture = 單據表單夾具;
