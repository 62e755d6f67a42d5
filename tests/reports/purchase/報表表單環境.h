#pragma once
// What the report dialogs' tests share: a database made for each test with
// the administrator logged in, a fixed clock (5 March 2025), the company
// heading, the messages recorded, and every previewed layout run and named.

#include <QApplication>
#include <QDateTime>
#include <QStringList>
#include <QtTest>
#include <memory>

#include "core/使用者權限.h"
#include "core/工作階段.h"
#include "platform/database/資料庫.h"
#include "platform/forms/訊息.h"
#include "platform/reporting/報表輸出.h"
#include "platform/reporting/報表版面.h"
#include "platform/system/系統.h"
#include "support/暫存資料庫.h"

struct 報表表單環境 {
    std::unique_ptr<暫存資料庫> db;
    std::unique_ptr<訊息記錄器> 記錄;
    QStringList 預覽;  // the layouts previewed

    void 執行(const QString& sql, const QVariantList& p = {}) {
        資料庫連線 cn(db->連線字串());
        cn.執行(sql, p);
    }

    // A dialog shown and its first activation waited for (or its message).
    template <typename F>
    F* 開啟() {
        auto* f = new F;
        f->show();
        [&] { QTRY_VERIFY(f->條件已就緒() || !記錄->紀錄().isEmpty()); }();
        return f;
    }

    void 開始() {
        db = std::make_unique<暫存資料庫>();
        g().重設();
        g().g連線字串 = db->連線字串();
        g().g程式資料夾 = db->資料夾();
        g().g使用者 = "王";
        g().g管理者 = "王";
        套用管理者權限(g());
        系統時鐘::固定(QDateTime(QDate(2025, 3, 5), QTime(9, 0)));
        記錄 = std::make_unique<訊息記錄器>();
        預覽.clear();
        報表輸出::設定預覽處理([this](報表版面& r) {
            r.執行();
            預覽 << r.objectName();
        });
        執行("DELETE FROM 公司基本資料");
        執行("INSERT INTO 公司基本資料 (公司名稱) VALUES ('測試公司')");
    }

    void 結束() {
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        QApplication::processEvents();
        報表輸出::設定預覽處理({});
        記錄.reset();
        系統時鐘::解除固定();
        db.reset();
    }
};
