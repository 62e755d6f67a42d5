/*
 * Seeds accounts, a customer, two banks and three receipts before each test. A test builds a
 * request with 新單 or 修改, may alter it, and hands it to 存. Saves reach the temporary database by
 * connection string, while cn reads the outcome from that same database.
 */
#pragma once
// A database made for the test with received cheques on receipts, today
// fixed at 2026-03-10 (1150310), and the saves and readings the collection
// tests repeat.

#include <gtest/gtest.h>

#include <QDateTime>

#include "cheques/collection/票據代收.h"
#include "platform/database/資料庫.h"
#include "platform/system/系統.h"
#include "support/暫存資料庫.h"

class 代收測試 : public ::testing::Test {
  protected:
    暫存資料庫 db;
    // Members initialise in declaration order, so db must stay above cn.
    資料庫連線 cn{db.連線字串()};
    單據作業環境 環境;

    void SetUp() override {
        // Must precede the reading of 環境.時刻 below.
        系統時鐘::固定(QDateTime(QDate(2026, 3, 10), QTime(9, 0)));
        環境.連線字串 = db.連線字串();
        環境.使用者 = "王小明";
        環境.時刻 = 系統時鐘::現在();
        cn.執行("INSERT OR REPLACE INTO 會計科目資料 (會計科目, 科目名稱) VALUES "
                "('1102', '銀行存款'), ('1103', '台銀存款')");
        cn.執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱) VALUES ('C1', '永和')");
        cn.執行("INSERT INTO 銀行資料 (銀行代號, 銀行名稱, 帳號, 會計科目代號) VALUES "
                "('01', '台銀', '123-4', '1103'), ('02', '土銀', '555', '')");
        // Against the fixed today, R1 falls due five days later, R2 the same day and R3 four days
        // earlier.
        收款("R1", 1000, "1150315");
        收款("R2", 2500, "1150310");
        收款("R3", 300, "1150306");
    }
    void TearDown() override { 系統時鐘::解除固定(); }

    void 收款(const QString& 單號, double 金額, const QString& 到期日, const QString& 入帳銀行 = {}) {
        cn.執行("INSERT INTO 收款銷帳資料 (銷帳單號, 客戶代號, 日期, 支票金額, 支票號碼, 到期日, "
                "票面銀行, 入帳銀行, 外埠) VALUES (?, 'C1', '1150301', ?, ?, ?, '華銀', ?, '0')",
                {單號, 金額, "NO" + 單號, 到期日, 入帳銀行});
    }
    QString 收款欄(const QString& 單號, const QString& 欄) {
        // A column name cannot be a bound parameter, so 欄 is spliced in; NULL reads as an empty
        // string.
        return cn.單值("SELECT coalesce(" + 欄 + ", '') FROM 收款銷帳資料 WHERE 銷帳單號 = ?", {單號})
            .toString();
    }
    // The uncollected cheques, those named ticked.
    QVector<代收明細列> 勾(const QStringList& 單號) {
        auto l = 票據代收::未代收票據(cn);
        for (auto& x : l)
            if (單號.contains(x.銷帳單號)) x.代收 = "V";
        return l;
    }
    代收儲存要求 新單(QVector<代收明細列> 明細, const QString& 單號 = {}) {
        代收儲存要求 q;
        q.表頭 = {單號, "1150310", "01", "台銀", "123-4", "1103"};
        q.明細 = std::move(明細);
        return q;
    }
    // A change of the stored slip 單號, as shown now.
    代收儲存要求 修改(const QString& 單號) {
        // 單號 must name a stored slip, as the result is dereferenced unchecked.
        const auto d = *票據代收::讀取(cn, 單號);
        代收儲存要求 q;
        q.種類 = 單據儲存種類::修改;
        q.目前單號 = 單號;
        q.顯示影像 = 票據代收::影像(d);
        q.表頭 = d.表頭;
        q.明細 = d.明細;
        return q;
    }
    代收儲存結果 存(const 代收儲存要求& q) { return 票據代收::儲存(環境, q, 系統時鐘::今天()); }
};
