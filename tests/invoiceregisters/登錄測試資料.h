#pragma once
// A database with a few customers and vendors for the register and list tests.

#include <gtest/gtest.h>

#include "invoiceregisters/發票登錄資料.h"
#include "platform/database/資料庫.h"
#include "support/暫存資料庫.h"

class 登錄測試 : public ::testing::Test {
  protected:
    暫存資料庫 db;
    資料庫連線 cn{db.連線字串()};

    void SetUp() override {
        cn.執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 發票稅率, 電話1) VALUES "
                "('C1', '甲', '5', '02-1'), ('C2', '乙', '', '02-2')");
        cn.執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 發票稅率, 停用日期) VALUES "
                "('C9', '停', '5', '1130101')");
        cn.執行("INSERT INTO 廠商資料 (廠商代號, 廠商簡稱, 發票稅率, 停用日期) VALUES "
                "('V1', '丙', '5', ''), ('V9', '丁', '3', '1130101')");
    }

    QString 值(const QString& sql, const QVariantList& p = {}) {
        const QVariant v = cn.單值(sql, p);
        return v.isNull() ? QString() : v.toString();
    }

    static 發票登錄::登錄記錄 記錄(const QString& 號碼, const QString& 日期 = "1140520", bool 折讓 = false) {
        發票登錄::登錄記錄 r;
        r.發票號碼 = 號碼;
        r.發票日期 = 日期;
        r.代號 = "C1";
        r.簡稱 = "甲";
        r.金額 = 100;
        r.稅額 = 5;
        r.總額 = 105;
        r.折讓 = 折讓;
        return r;
    }

    // The image of the row under 原號 as a screen shows it now; "" when none.
    QString 影像(const QString& 原號) {
        if (原號.isEmpty()) return {};
        const auto x = 發票登錄::讀取(cn, 發票登錄::客戶登錄(), 原號);
        return x ? 發票登錄::影像(發票登錄::客戶登錄(), *x) : QString();
    }
    // A save as a clerk who was shown the row now and confirmed its total.
    發票登錄::儲存結果 存(const 發票登錄::登錄記錄& r, const QString& 原號 = {}) {
        return 發票登錄::儲存(db.連線字串(), 發票登錄::客戶登錄(), r, 原號, 影像(原號), true);
    }
    發票登錄::儲存結果 刪(const QString& 號碼) {
        return 發票登錄::刪除(db.連線字串(), 發票登錄::客戶登錄(), 號碼, 影像(號碼));
    }
};
