#pragma once
// A database with a customer, products (one with a bill of materials) and
// the save's environment, for the sales slip service tests.

#include <gtest/gtest.h>

#include "platform/database/資料庫.h"
#include "sales/銷貨查詢.h"
#include "sales/銷貨資料.h"
#include "slips/單據測試資料.h"

class 銷貨測試 : public ::testing::Test {
  protected:
    暫存資料庫 db;
    資料庫連線 cn{db.連線字串()};
    銷貨作業環境 環境;

    void SetUp() override {
        環境.連線字串 = db.連線字串();
        環境.使用者 = "王小明";
        環境.時刻 = QDateTime(QDate(2025, 5, 20), QTime(9, 5, 7));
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

    static 銷貨明細列 列(const QString& 序, const QString& 代號, double 數量, double 單價) {
        return {序,
                代號,
                代號 + "名",
                QString::number(數量),
                "個",
                QString::number(單價),
                QString::number(數量 * 單價),
                "1.5",
                QString::number(數量 * 1.5),
                "",
                ""};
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

    銷貨儲存結果 存新單(const 銷貨表頭& h, const QVector<銷貨明細列>& 明細) {
        銷貨儲存要求 q;
        q.種類 = 銷貨儲存種類::新增;
        q.表頭 = h;
        q.明細 = 明細;
        return 銷貨資料::儲存(環境, q, "儲存錯誤");
    }

    銷貨儲存結果 存修改(const QString& 目前單號, const 銷貨表頭& h, const QVector<銷貨明細列>& 明細,
                        const QString& 影像 = {}) {
        銷貨儲存要求 q;
        q.種類 = 銷貨儲存種類::修改;
        q.目前單號 = 目前單號;
        q.顯示影像 = 影像;
        q.表頭 = h;
        q.明細 = 明細;
        return 銷貨資料::儲存(環境, q, "更新錯誤");
    }

    QString 值(const QString& sql, const QVariantList& 參數 = {}) {
        return cn.單值(sql, 參數).toString();
    }
};
