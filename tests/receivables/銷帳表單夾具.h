#pragma once
// What the write-off form tests share (an ASCII name: moc reads the classes
// that derive from it): a database made for each test, the
// session of a user, a fixed day, the recorded messages, the forms opened
// (closed after each test), direct reads and writes, and typing into a cell.

#include <QPointer>
#include <QtTest>
#include <memory>

#include "core/工作階段.h"
#include "platform/database/資料庫.h"
#include "platform/forms/訊息.h"
#include "platform/grid/試算表格.h"
#include "platform/system/系統.h"
#include "support/暫存資料庫.h"
#include "support/表單關閉.h"

class WriteOffFormFixture {
  protected:
    std::unique_ptr<暫存資料庫> db;
    std::unique_ptr<訊息記錄器> 記錄;
    QList<QPointer<QWidget>> 開啟的;

    // The form shown and past its first activation.
    template <typename 表單>
    表單* 開啟() {
        auto* f = new 表單;
        開啟的 << f;
        f->show();
        if (!QTest::qWaitFor([f] { return !f->首次啟動(); }, 5000)) qWarning("form not started");
        return f;
    }
    void 執行(const QString& sql, const QVariantList& p = {}) {
        資料庫連線 cn(db->連線字串());
        cn.執行(sql, p);
    }
    QString 單值(const QString& sql, const QVariantList& p = {}) {
        資料庫連線 cn(db->連線字串());
        return cn.單值(sql, p).toString();
    }
    static void 輸入格(試算表格* t, int 列, int 欄, const QString& 文字) {
        t->setFocus();
        t->設定作用中儲存格(列, 欄);
        QVERIFY(t->開始編輯());
        t->編輯框()->setText(文字);
        t->完成編輯();
    }
    void 準備() {
        db = std::make_unique<暫存資料庫>();
        g().重設();
        g().g連線字串 = db->連線字串();
        g().g使用者 = "王小明";
        g().g管理者 = "王小明";
        系統時鐘::固定(QDateTime(QDate(2025, 3, 5), QTime(9, 0)));
        記錄 = std::make_unique<訊息記錄器>();
    }
    bool 收拾() {
        const bool 關閉 = 關閉開啟的表單(開啟的, *記錄);
        記錄.reset();
        系統時鐘::解除固定();
        db.reset();
        return 關閉;
    }
};
