#pragma once
// A database with customers, a salesperson, vendors and products (one with a
// bill of materials), for the quotation service tests.

#include <gtest/gtest.h>

#include "platform/database/資料庫.h"
#include "purchases/進貨資料.h"
#include "quotations/報價資料.h"
#include "sales/銷貨資料.h"
#include "slips/單據測試資料.h"

class 報價測試 : public ::testing::Test {
  protected:
    暫存資料庫 db;
    資料庫連線 cn{db.連線字串()};
    報價作業環境 環境;
    銷貨作業環境 銷貨環境;
    進貨作業環境 進貨環境;

    void SetUp() override {
        const QDateTime 時刻(QDate(2025, 5, 20), QTime(9, 5, 7));
        環境.連線字串 = 銷貨環境.連線字串 = 進貨環境.連線字串 = db.連線字串();
        環境.使用者 = 銷貨環境.使用者 = 進貨環境.使用者 = "王小明";
        環境.時刻 = 銷貨環境.時刻 = 進貨環境.時刻 = 時刻;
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

    static 報價明細列 列(const QString& 序, const QString& 代號, double 數量, double 單價,
                         double 成本價格 = 1.5) {
        return {序,
                代號,
                代號 + "名",
                "規格",
                QString::number(數量),
                "個",
                QString::number(單價),
                QString::number(數量 * 單價),
                QString::number(成本價格),
                QString::number(數量 * 成本價格),
                "",
                ""};
    }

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

    報價儲存結果 存新單(const 報價表頭& h, const QVector<報價明細列>& 明細) {
        報價儲存要求 q;
        q.表頭 = h;
        q.明細 = 明細;
        return 報價資料::儲存(環境, q, "儲存錯誤");
    }

    報價儲存結果 存修改(const QString& 目前, const 報價表頭& h, const QVector<報價明細列>& 明細,
                        const QString& 影像 = {}) {
        報價儲存要求 q;
        q.種類 = 報價儲存種類::修改;
        q.目前單號 = 目前;
        q.顯示影像 = 影像;
        q.表頭 = h;
        q.明細 = 明細;
        return 報價資料::儲存(環境, q, "更新錯誤");
    }

    報價單 讀(const QString& 單號) {
        報價單 單;
        EXPECT_TRUE(報價資料::讀取(cn, 單號, &單)) << 單號.toStdString();
        return 單;
    }

    QString 值(const QString& sql, const QVariantList& 參數 = {}) {
        return cn.單值(sql, 參數).toString();
    }
};
