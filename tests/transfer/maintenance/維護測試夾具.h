#pragma once
// A fresh database with every table, a program folder for the backups, a
// fixed clock and computer name, and a query helper reading one column.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/database/資料庫.h"
#include "platform/system/系統.h"
#include "support/暫存資料庫.h"

class 維護測試 : public ::testing::Test {
  protected:
    維護測試(const QDateTime& 時刻, const QString& 電腦) {
        系統時鐘::固定(時刻);
        系統資訊::設定電腦名稱(電腦);
    }
    ~維護測試() override {
        系統時鐘::解除固定();
        系統資訊::設定電腦名稱(std::nullopt);
    }
    // The first column of every row (a null as "<null>").
    QStringList 欄(const QString& sql) {
        資料庫連線 cn(db.連線字串());
        const auto rs = cn.查詢(sql);
        QStringList r;
        for (const auto& 列 : rs.全部列())
            r << (列.value(0).isNull() ? QStringLiteral("<null>") : 列.value(0).toString());
        return r;
    }
    暫存資料庫 db;
    QTemporaryDir 程式資料夾;
};
