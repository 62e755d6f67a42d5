#pragma once
// A small purchase database for the list, print and history tests: two
// vendors, three products, stored slips written straight into the tables.

#include <gtest/gtest.h>

#include <QStringList>

#include "platform/database/資料庫.h"
#include "support/暫存資料庫.h"

class 進貨週邊測試 : public ::testing::Test {
  protected:
    暫存資料庫 db;
    資料庫連線 cn{db.連線字串()};

    void SetUp() override {
        cn.執行(
            "INSERT INTO 廠商資料 (廠商代號, 廠商簡稱, 廠商全銜, 聯絡人) VALUES "
            "('V1', '甲廠', '甲廠股份有限公司', '陳先生'), ('V2', '乙廠', '', '林小姐'), "
            "('V3', '丙%廠', NULL, NULL)");
        cn.執行(
            "INSERT INTO 產品資料 (產品代號, 產品名稱, 成本價格, 單位) VALUES "
            "('A', 'A名', '10', '個'), ('B', 'B名', '3', '箱'), ('C', 'C名', NULL, '支'), "
            "('D', 'D名', '', '支')");
    }

    // A slip header.
    void 單(const QString& 單號, const QString& 廠商, const QString& 日期,
            const QString& 帳款確認 = {}, const QString& 電話 = {}) {
        cn.執行(
            "INSERT INTO 進貨資料 (進貨單號, 廠商代號, 異動日期, 帳款確認, 聯絡電話, 備註, "
            "申購人員, "
            "採購人員, 合計, 稅額, 總計) VALUES (?, ?, ?, ?, ?, '單備註', '申甲', '採乙', '1000', "
            "'50', '1050')",
            {單號, 廠商, 日期, 帳款確認, 電話});
    }
    // A line.
    void 行(const QString& 單號, int 序, const QString& 代號, const QString& 數量 = "2",
            const QString& 單價 = "12") {
        cn.執行(
            "INSERT INTO 進貨明細 (進貨單號, 序, 產品代號, 產品名稱, 數量, 單位, 單價, 小計, "
            "成本價格, 備註) VALUES (?, ?, ?, ?, ?, '個', ?, ?, '1', ?)",
            {單號, 序, 代號, 代號 + "名", 數量, 單價,
             QString::number(數量.toDouble() * 單價.toDouble()), "備" + QString::number(序)});
    }
    // Column k of every row, as text.
    static QStringList 欄(const 資料集& rs, int k) {
        QStringList r;
        for (const auto& 列 : rs.全部列()) r << 列.value(k).toString();
        return r;
    }
};
