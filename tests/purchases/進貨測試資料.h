#pragma once
// A database with a vendor, products and the save's environment, for the
// purchase slip service tests.

#include "purchases/進貨資料.h"
#include "support/單據服務測試.h"

class 進貨測試 : public 單據服務測試<進貨儲存要求, &進貨資料::儲存> {
  protected:
    QString 目前影像(const QString& 單號) override { return 進貨資料::戳記(cn, 單號); }

    void SetUp() override {
        單據服務測試::SetUp();
        cn.執行(
            "INSERT INTO 廠商資料 (廠商代號, 廠商簡稱, 發票稅率, 結帳日) VALUES ('V1', '甲廠', "
            "'5', '25')");
        cn.執行("INSERT INTO 廠商資料 (廠商代號, 廠商簡稱, 發票稅率) VALUES ('V2', '乙廠', '5')");
        加產品(cn, "A", "10");
        加產品(cn, "B", "3");
        加產品(cn, "N", QVariant());  // stock never set
    }

    // A slip of 合計 1000, 稅額 50, 總計 1050 unless told.
    進貨表頭 表頭(const QString& 帳款確認 = {}, double 合計 = 1000, double 稅額 = 50) {
        進貨表頭 h;
        h.異動日期 = "1140520";
        h.廠商代號 = "V1";
        h.稅率別 = "外稅";
        h.帳款確認 = 帳款確認;
        h.合計 = 合計;
        h.稅額 = 稅額;
        h.總計 = 合計 + 稅額;
        // No payable month: the save works it out from the vendor.
        return h;
    }

    進貨儲存結果 存複製(const QString& 新號, const QString& 新日期, 進貨表頭 h,
                        const QVector<進貨明細列>& 明細) {
        進貨儲存要求 q;
        q.種類 = 進貨儲存種類::複製;
        // As the form hands it: the date shown besides the copy's own.
        h.原異動日期 = h.異動日期;
        h.進貨單號 = 新號;
        h.異動日期 = 新日期;
        q.表頭 = h;
        q.明細 = 明細;
        return 進貨資料::儲存(環境, q, "儲存錯誤");
    }
};
