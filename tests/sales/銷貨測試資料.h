#pragma once
// A database with a customer, products (one with a bill of materials) and
// the save's environment, for the sales slip service tests.

#include "sales/銷貨查詢.h"
#include "sales/銷貨資料.h"
#include "support/單據服務測試.h"

class 銷貨測試 : public 單據服務測試<銷貨儲存要求, &銷貨資料::儲存> {
  protected:
    QString 目前影像(const QString& 單號) override { return 銷貨資料::影像(cn, 單號); }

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

    // A slip of 2 Q at 100 (合計 200, 稅額 10) that receipts wrote off: one
    // receipt line per 本次沖帳 in 沖帳 (the file's other receipt lines go),
    // its 已收金額 the lines' sum unless 已收 is given, its 請款 請款 when
    // given. Returns its number.
    QString 存有收款單(const QString& 單別, const QVector<double>& 沖帳, const char* 已收 = nullptr,
                       const char* 請款 = nullptr) {
        cn.執行("DELETE FROM 收款銷帳明細");
        const auto r = 存新單(表頭(單別, 200, 10), {列("1", "Q", 2, 100)});
        EXPECT_TRUE(r.成功) << r.訊息.toStdString();
        double 和 = 0;
        for (int i = 0; i < 沖帳.size(); ++i) {
            加銷帳明細(cn, true, i, r.單號, 資料庫::數字文字(沖帳[i]).toUtf8().constData(), "0");
            和 += 沖帳[i];
        }
        cn.執行("UPDATE 銷貨資料 SET 已收金額 = ? WHERE 銷貨單號 = ?",
                {已收 ? QString(已收) : 資料庫::數字文字(和), r.單號});
        if (請款) cn.執行("UPDATE 銷貨資料 SET 請款 = ? WHERE 銷貨單號 = ?", {請款, r.單號});
        return r.單號;
    }
};
