/*
 * Fills the base rows the quotation service tests start from and ties 報價資料::儲存 and 影像 to the
 * shared slip test. The base SetUp runs first, and the sales and purchase environments are then
 * copied from its 環境. Tests take a header from 表頭, change what they need and read results back
 * with 讀.
 */
#pragma once
// A database with customers, a salesperson, vendors and products (one with a
// bill of materials), for the quotation service tests.

#include "purchases/進貨資料.h"
#include "quotations/報價資料.h"
#include "sales/銷貨資料.h"
#include "support/單據服務測試.h"

class 報價測試 : public 單據服務測試<報價儲存要求, &報價資料::儲存> {
  protected:
    QString 目前影像(const QString& 單號) override { return 報價資料::影像(cn, 單號); }

    銷貨作業環境 銷貨環境;
    進貨作業環境 進貨環境;

    void SetUp() override {
        單據服務測試::SetUp();
        銷貨環境 = 進貨環境 = 環境;
        cn.執行(
            "INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 送貨地址1, 結帳日, 停用日期) VALUES "
            "('C1', '甲公司', '板橋二路', '25', '1130101'), ('C2', '乙公司', NULL, '0', NULL)");
        cn.執行("INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES ('S1', '林業務')");
        cn.執行(
            "INSERT INTO 廠商資料 (廠商代號, 廠商簡稱, 發票稅率, 稅率別, 電話1) VALUES "
            "('V1', '甲廠', '5', '外稅', '02-1'), ('V2', '乙廠', '5', '內稅', NULL), "
            "('V3', '丙廠', '5', NULL, NULL)");
        加產品(cn, "P", "5");
        加產品(cn, "A", "10");
        加產品(cn, "B", "1");
        加元件(cn, "P", 1, "A", 2);
        加元件(cn, "P", 2, "B", 3);
        加產品(cn, "Q", "100");
    }

    // Only 總計 is derived, 1000 + 50 = 1050; the tax is taken as given. The customer C1 has a 停用日期
    // earlier than this date.
    static 報價表頭 表頭(double 合計 = 1000, double 稅額 = 50) {
        報價表頭 h;
        h.報價日期 = "1140315";
        h.成交 = "N";
        h.客戶代號 = "C1";
        h.稅率別 = "外稅";
        h.合計 = 合計;
        h.稅額 = 稅額;
        h.總計 = 合計 + 稅額;
        h.業務員代號 = "S1";
        return h;
    }

    報價單 讀(const QString& 單號) {
        報價單 單;
        // A failed read marks the test as failed but does not stop it, so the caller still gets a
        // slip.
        EXPECT_TRUE(報價資料::讀取(cn, 單號, &單)) << 單號.toStdString();
        return 單;
    }
};
