#pragma once
// A small book of purchase slips for the purchase report tests: vendors V1
// (大同), V2 (東元), V3 (聲寶), slips added by the tests with their lines
// and their slip totals (合計 the lines' 小計, tax 5%); a slip not yet
// received has no billing month. The clock is fixed on 31 March 2025.

#include <QDateTime>
#include <gtest/gtest.h>

#include "platform/database/資料庫.h"
#include "platform/system/系統.h"
#include "support/暫存資料庫.h"

struct 購入行 {
    QString 產品代號 = QStringLiteral("P1");
    QVariant 產品名稱 = QStringLiteral("螺絲");
    QString 數量 = QStringLiteral("1");
    QString 小計 = QStringLiteral("100");
    QString 單位 = QStringLiteral("個");
    QString 單價 = QStringLiteral("100");
};

class 進貨資料測試 : public ::testing::Test {
  protected:
    暫存資料庫 db;
    資料庫連線 cn{db.連線字串()};

    void SetUp() override {
        系統時鐘::固定(QDateTime(QDate(2025, 3, 31), QTime(9, 0)));
        cn.執行("INSERT INTO 廠商資料 (廠商代號, 廠商簡稱, 廠商全銜) VALUES "
                "('V1', '大同', '大同公司'), ('V2', '東元', '東元公司'), ('V3', '聲寶', '聲寶公司')");
    }
    void TearDown() override { 系統時鐘::解除固定(); }

    void 加單(const QString& 單號, const QString& 日期, const QString& 廠商, const QVector<購入行>& 行,
              bool 已收 = true) {
        double 合計 = 0;
        for (const 購入行& l : 行) 合計 += 資料庫::val(l.小計);
        const double 稅 = qRound(合計 * 0.05);
        cn.執行("INSERT INTO 進貨資料 (進貨單號, 異動日期, 廠商代號, 帳款確認, 請款年月, 合計, 稅額, 總計) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                {單號, 日期, 廠商, 已收 ? QVariant(QStringLiteral("Y")) : QVariant(), 日期.left(5),
                 QString::number(合計), QString::number(稅), QString::number(合計 + 稅)});
        int 序 = 1;
        for (const 購入行& l : 行)
            cn.執行("INSERT INTO 進貨明細 (進貨單號, 序, 產品代號, 產品名稱, 數量, 單位, 單價, 小計) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                    {單號, 序++, l.產品代號, l.產品名稱, l.數量, l.單位, l.單價, l.小計});
    }
};
