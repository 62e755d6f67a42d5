#pragma once
// What the quotation form tests share: a database made for each test with a
// customer C1 and a product P1, a session pointing at it with every right, a
// fixed day (2025-03-05, ROC 1140305), every message recorded, the forms
// opened by a test closed at its end, and typing into the line grid.

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "core/工作階段.h"
#include "platform/database/資料庫.h"
#include "platform/forms/訊息.h"
#include "platform/system/系統.h"
#include "quotations/frm報價作業系統.h"
#include "support/暫存資料庫.h"
#include "core/表單交接.h"

struct 報價表單夾具 {
    std::unique_ptr<暫存資料庫> db;
    std::unique_ptr<訊息記錄器> 記錄;
    QList<QPointer<QWidget>> 開啟的;

    void 開始() {
        db = std::make_unique<暫存資料庫>();
        g().重設();
        交接區().重設();
        g().g連線字串 = db->連線字串();
        g().g使用者 = "王小明";
        g().g管理者 = "王小明";
        g().g銷貨作業細部 = "1";
        g().g進貨作業細部 = "1";
        g().g基本資料細部 = "1";
        g().g產品管理細部 = "1";
        系統時鐘::固定(QDateTime(QDate(2025, 3, 5), QTime(9, 0)));
        記錄 = std::make_unique<訊息記錄器>();
        執行(
            "INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 電話1, 聯絡人, 發票稅率, 稅率別, 結帳日, "
            "送貨地址1) VALUES ('C1', '甲公司', '02-1', '陳', 5, '外稅', '0', '板橋')");
        執行(
            "INSERT INTO 產品資料 (產品代號, 產品名稱, 庫存數量, 建議售價, 成本價格, 單位) VALUES "
            "('P1', '螺絲', '10', '100', '60', '個')");
    }
    void 結束() {
        for (auto& w : 開啟的)
            if (w) {
                記錄->預定回答(訊息回答::是);
                w->close();
                QTRY_VERIFY(w.isNull());
            }
        開啟的.clear();
        記錄.reset();
        系統時鐘::解除固定();
        db.reset();
    }
    frm報價作業系統* 開啟() {
        auto* f = new frm報價作業系統;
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
    // A quotation of C1 stored directly: 1 line P1 × 3 at 100.
    void 存入(const QString& 單號, const QString& 日期 = "1140305", const QString& 客戶 = "C1") {
        執行(
            "INSERT INTO 報價作業 (報價單號, 報價日期, 成交, 客戶代號, 稅率別, 合計, 稅額, 總計, "
            "成本) VALUES (?, ?, 'N', ?, '外稅', '300', '15', '315', '180')",
            {單號, 日期, 客戶});
        執行(
            "INSERT INTO 報價明細 (報價單號, 序, 代號, 內容, 數量, 單位, 單價, 金額, 成本價格, "
            "成本) VALUES (?, 1, 'P1', '螺絲', '3', '個', '100', '300', '60', '180')",
            {單號});
    }
};

// Runs 動作 on the modal window that is about to open, once it is the active
// modal window and has had its first activation.
inline void 在模態視窗中(std::function<void(QWidget*)> 動作, int 剩餘 = 2000) {
    QTimer::singleShot(0, [動作, 剩餘] {
        QWidget* w = QApplication::activeModalWidget();
        if ((!w || !w->isVisible()) && 剩餘 > 0) return 在模態視窗中(動作, 剩餘 - 1);
        QCoreApplication::processEvents();
        動作(w);
    });
}

// The fixture's name for a test class that derives from it (moc reads base
// class names in ASCII only).
using QuoteFixture = 報價表單夾具;
