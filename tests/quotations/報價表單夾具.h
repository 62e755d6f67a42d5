#pragma once
// What the quotation form tests share: the slip form fixture with a customer
// C1 and a product P1 and every right of the modules the form reaches.

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "core/工作階段.h"
#include "quotations/frm報價作業系統.h"
#include "support/單據表單夾具.h"

struct 報價表單夾具 : 單據表單夾具 {
    void 開始() {
        單據表單夾具::開始();
        g().g銷貨作業細部 = "1";
        g().g進貨作業細部 = "1";
        g().g基本資料細部 = "1";
        g().g產品管理細部 = "1";
        執行(
            "INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 電話1, 聯絡人, 發票稅率, 稅率別, 結帳日, "
            "送貨地址1) VALUES ('C1', '甲公司', '02-1', '陳', 5, '外稅', '0', '板橋')");
        執行(
            "INSERT INTO 產品資料 (產品代號, 產品名稱, 庫存數量, 建議售價, 成本價格, 單位) VALUES "
            "('P1', '螺絲', '10', '100', '60', '個')");
    }
    void 結束() { QVERIFY(單據表單夾具::結束()); }
    frm報價作業系統* 開啟() { return 單據表單夾具::開啟<frm報價作業系統>(); }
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
