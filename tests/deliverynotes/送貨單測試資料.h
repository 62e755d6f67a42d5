#pragma once
// A database with customers, salespeople and sales slips of a given number of
// lines, for the delivery-note tests.

#include <gtest/gtest.h>

#include "platform/database/資料庫.h"
#include "support/暫存資料庫.h"

class 送貨單資料 : public ::testing::Test {
  protected:
    暫存資料庫 db;
    資料庫連線 cn{db.連線字串()};

    void SetUp() override {
        cn.執行(
            "INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 客戶全銜, 統一編號, 收款方式, 通訊地址) "
            "VALUES ('C1', '甲', '甲股份有限公司', '12345678', '月結30天', '台北市一路')");
        cn.執行("INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES ('A', '王業務')");
        cn.執行("INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES ('B', '李業務')");
    }

    // A slip of 行數 lines: line k has code Pk, quantity k, price 10, amount 10k.
    void 加單(const QString& 單號, int 行數, const QString& 業務員 = "A",
              const QString& 單別 = "銷貨") {
        cn.執行(
            "INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 單別, 客戶代號, 業務員代號, 備註, 合計, 稅額, "
            "總計, 司機, 下單號碼, 聯絡人) VALUES (?, '1140520', ?, 'C1', ?, '單據備註', '1234.5', "
            "'62', '1296.5', '', '', '陳先生')",
            {單號, 單別, 業務員});
        for (int k = 1; k <= 行數; ++k)
            cn.執行(
                "INSERT INTO 銷貨明細 (銷貨單號, 序, 產品代號, 產品名稱, 數量, 單位, 單價, 小計, "
                "備註) VALUES (?, ?, ?, ?, ?, '個', '10', ?, ?)",
                {單號, k * 10, QString("P%1").arg(k), QString("產品%1").arg(k), QString::number(k),
                 QString::number(k * 10), k == 1 ? QVariant("明細一") : QVariant()});
    }
};
