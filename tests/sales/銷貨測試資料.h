#pragma once
// A database with a customer, products (one with a bill of materials) and
// the save's environment, for the sales slip service tests.

#include "sales/銷貨查詢.h"
#include "sales/銷貨資料.h"
#include "support/單據服務測試.h"

class 銷貨測試 : public 單據服務測試<銷貨儲存要求, &銷貨資料::儲存> {
  protected:
    void SetUp() override {
        單據服務測試::SetUp();
        cn.執行(
            "INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 通訊地址, 送貨地址1) VALUES "
            "('C1', '甲公司', '台北市一路', '板橋二路')");
        cn.執行(
            "INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 通訊地址) VALUES ('C2', '乙公司', "
            "'新竹三路')");
        加產品(cn, "P", "5");
        加產品(cn, "A", "10");
        加產品(cn, "B", "10");
        加元件(cn, "P", 1, "A", 2);
        加元件(cn, "P", 2, "B", 1);
        加產品(cn, "Q", "100");
    }

    銷貨表頭 表頭(const QString& 單別 = "銷貨", double 合計 = 1000, double 稅額 = 50) {
        銷貨表頭 h;
        h.異動日期 = "1140520";
        h.單別 = 單別;
        h.客戶代號 = "C1";
        h.稅率別 = "外稅";
        h.聯絡人 = "陳先生";
        h.聯絡電話 = "02-1234";
        h.送貨地址 = "板橋二路";
        h.合計 = 合計;
        h.稅額 = 稅額;
        h.總計 = 合計 + 稅額;
        h.請款 = "N";
        h.回簽 = "0";
        return h;
    }
};
