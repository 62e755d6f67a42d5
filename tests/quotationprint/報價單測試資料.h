#pragma once
// A database with a customer, a salesperson and quotations of a given number
// of lines, for the quotation printing tests.

#include <gtest/gtest.h>

#include "platform/database/資料庫.h"
#include "support/暫存資料庫.h"

class 報價單資料 : public ::testing::Test {
  protected:
    暫存資料庫 db;
    資料庫連線 cn{db.連線字串()};

    void SetUp() override {
        cn.執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 客戶全銜) VALUES ('C1', '甲', '甲股份有限公司')");
        cn.執行(
            "INSERT INTO 業務資料 (業務員代號, 業務員名稱, 行動電話, EMAIL) "
            "VALUES ('A', '王業務', '0912', 'wang@example.com')");
    }

    // A quotation of 行數 lines: line k has code Pk, quantity k, price 10,
    // amount 10k; its stored 序 are 10, 20, ... (renumbered by the print).
    void 加單(const QString& 單號, int 行數, const QString& 客戶 = "C1", const QString& 成交 = "N",
              const QString& 日期 = "1140520") {
        cn.執行(
            "INSERT INTO 報價作業 (報價單號, 報價日期, 成交, 客戶代號, 聯絡電話, 傳真電話, 行動電話, "
            "聯絡人, 業務員代號, 業務員名稱, 備註, 合計, 稅額, 總計) VALUES (?, ?, ?, ?, '02-1234', "
            "'02-5678', '0933', '陳先生', 'A', '王業務', '報價備註', '12345.6', '617', '12962.6')",
            {單號, 日期, 成交.isNull() ? QVariant() : QVariant(成交), 客戶});
        for (int k = 1; k <= 行數; ++k)
            cn.執行(
                "INSERT INTO 報價明細 (報價單號, 序, 代號, 內容, 規格, 數量, 單位, 單價, 金額, 備註) "
                "VALUES (?, ?, ?, ?, NULL, ?, '個', '10', ?, ?)",
                {單號, k * 10, QString("P%1").arg(k), QString("品%1").arg(k), QString::number(k),
                 QString::number(k * 10), k == 1 ? QVariant("明細一") : QVariant()});
    }
};
