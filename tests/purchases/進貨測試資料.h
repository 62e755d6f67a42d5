#pragma once
// A database with a vendor, products and the save's environment, for the
// purchase slip service tests.

#include <gtest/gtest.h>

#include "platform/database/資料庫.h"
#include "purchases/進貨資料.h"
#include "slips/單據測試資料.h"

class 進貨測試 : public ::testing::Test {
  protected:
    暫存資料庫 db;
    資料庫連線 cn{db.連線字串()};
    進貨作業環境 環境;

    void SetUp() override {
        環境.連線字串 = db.連線字串();
        環境.使用者 = "王小明";
        環境.時刻 = QDateTime(QDate(2025, 5, 20), QTime(9, 5, 7));
        cn.執行(
            "INSERT INTO 廠商資料 (廠商代號, 廠商簡稱, 發票稅率, 結帳日) VALUES ('V1', '甲廠', "
            "'5', '25')");
        cn.執行("INSERT INTO 廠商資料 (廠商代號, 廠商簡稱, 發票稅率) VALUES ('V2', '乙廠', '5')");
        加產品(cn, "A", "10");
        加產品(cn, "B", "3");
        加產品(cn, "N", QVariant());  // stock never set
    }

    static 進貨明細列 列(const QString& 序, const QString& 代號, double 數量, double 單價) {
        return {序,
                代號,
                代號 + "名",
                QString::number(數量),
                "個",
                QString::number(單價),
                QString::number(數量 * 單價),
                "1.5",
                QString::number(數量 * 1.5),
                ""};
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
        h.請款年月 = 帳款確認.isEmpty() ? QString() : "11406";
        return h;
    }

    進貨儲存結果 存新單(const 進貨表頭& h, const QVector<進貨明細列>& 明細) {
        進貨儲存要求 q;
        q.表頭 = h;
        q.明細 = 明細;
        return 進貨資料::儲存(環境, q, "儲存錯誤");
    }

    進貨儲存結果 存修改(const QString& 目前單號, const 進貨表頭& h, const QVector<進貨明細列>& 明細,
                        const QString& 戳記 = {}) {
        進貨儲存要求 q;
        q.種類 = 進貨儲存種類::修改;
        q.目前單號 = 目前單號;
        q.顯示影像 = 戳記;
        q.表頭 = h;
        q.明細 = 明細;
        return 進貨資料::儲存(環境, q, "更新錯誤");
    }

    進貨儲存結果 存複製(const QString& 新號, const QString& 新日期, 進貨表頭 h,
                        const QVector<進貨明細列>& 明細) {
        進貨儲存要求 q;
        q.種類 = 進貨儲存種類::複製;
        h.進貨單號 = 新號;
        h.異動日期 = 新日期;
        q.表頭 = h;
        q.明細 = 明細;
        return 進貨資料::儲存(環境, q, "儲存錯誤");
    }

    QString 值(const QString& sql, const QVariantList& 參數 = {}) {
        return cn.單值(sql, 參數).toString();
    }
};
