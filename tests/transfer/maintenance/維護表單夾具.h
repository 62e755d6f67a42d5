#pragma once
// What the maintenance form tests share: a fresh database that is the
// session's, in a program folder of its own (backups land there), a fixed
// clock and computer name, and the recording message service.

#include <QDateTime>
#include <memory>

#include "core/工作階段.h"
#include "platform/database/資料庫.h"
#include "platform/forms/訊息.h"
#include "platform/system/系統.h"
#include "support/暫存資料庫.h"

struct 維護表單環境 {
    std::unique_ptr<暫存資料庫> db;
    std::unique_ptr<訊息記錄器> 記錄;

    void 準備() {
        系統時鐘::固定(QDateTime(QDate(2026, 3, 7), QTime(9, 5, 4)));
        系統資訊::設定電腦名稱(QStringLiteral("PC01"));
        db = std::make_unique<暫存資料庫>();
        記錄 = std::make_unique<訊息記錄器>();
        g().g連線字串 = db->連線字串();
        g().g程式資料夾 = db->資料夾();
        g().g資料庫密碼 = db->密碼();
    }
    void 收拾() {
        記錄.reset();
        db.reset();
        系統時鐘::解除固定();
        系統資訊::設定電腦名稱(std::nullopt);
    }
    QString 值(const QString& sql) {
        資料庫連線 cn(db->連線字串());
        return cn.單值(sql).toString();
    }
    void 執行(const QString& sql) {
        資料庫連線 cn(db->連線字串());
        cn.執行(sql);
    }
};
