#pragma once
// A database with customers, a few sales slips and the environment of the
// invoice work, for the invoice logic tests.

#include <gtest/gtest.h>

#include "invoices/發票資料.h"
#include "platform/database/資料庫.h"
#include "support/暫存資料庫.h"

class 發票測試 : public ::testing::Test {
  protected:
    暫存資料庫 db;
    資料庫連線 cn{db.連線字串()};
    發票環境 環境;

    void SetUp() override {
        環境.連線字串 = db.連線字串();
        環境.時刻 = QDateTime(QDate(2025, 5, 20), QTime(9, 5));  // period 1140506
        環境.工作階段 = "PC1\\王";
        cn.執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 客戶全銜, 統一編號, 發票稅率) VALUES "
                "('C1', '甲', '甲公司', '12345678', 5)");
        cn.執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 客戶全銜, 統一編號, 發票稅率) VALUES "
                "('C2', '乙', '乙公司', '87654321', NULL)");
    }

    void 加範圍(const QString& 期別, const QString& 起始) {
        cn.執行("INSERT INTO 發票月份資料 (發票月份, 發票號碼) VALUES (?, ?)", {期別, 起始});
    }

    // A stored invoice written directly (for the numbering and usage tests).
    void 加發票(const QString& 號碼, const QString& 期別, const QString& 作廢 = "N",
                const QString& 課稅別 = "應稅", double 合計 = 100, double 稅額 = 5,
                double 總計 = 105, const QString& 銷貨單號 = {}, const QString& 列印 = "N") {
        cn.執行("INSERT INTO 發票列印作業 (發票號碼, 發票月份, 建檔日期, 建檔時間, 客戶代號, 作廢, "
                "課稅別, 合計, 稅額, 總計, 銷貨單號, 列印) VALUES (?, ?, '114-05-20', '09:00', "
                "'C1', ?, ?, ?, ?, ?, ?, ?)",
                {號碼, 期別, 作廢, 課稅別, 合計, 稅額, 總計, 銷貨單號, 列印});
    }

    void 加銷貨(const QString& 單號, const QString& 客戶, const QString& 稅率別,
                const QVector<double>& 小計) {
        cn.執行("INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 單別, 客戶代號, 稅率別, 合計, 稅額, 總計) "
                "VALUES (?, '1140301', '銷貨', ?, ?, '0', '0', '0')",
                {單號, 客戶, 稅率別});
        int 序 = 0;
        for (double v : 小計) {
            ++序;
            cn.執行("INSERT INTO 銷貨明細 (序, 產品代號, 產品名稱, 數量, 單價, 小計, 銷貨單號) "
                    "VALUES (?, ?, ?, '1', ?, ?, ?)",
                    {序, QString("P%1").arg(序), QString("品%1").arg(序), QString::number(v),
                     QString::number(v), 單號});
        }
    }

    發票表頭 表頭(const QString& 號碼, const QString& 銷貨單號 = {}) {
        發票表頭 h;
        h.發票號碼 = 號碼;
        h.建檔日期 = "114-05-20";
        h.建檔時間 = "09:05";
        h.發票月份 = "1140506";
        h.客戶代號 = "C1";
        h.銷貨單號 = 銷貨單號;
        h.合計 = 100;
        h.稅額 = 5;
        h.總計 = 105;
        return h;
    }

    static QVector<發票明細列> 明細(int n) {
        QVector<發票明細列> r;
        for (int i = 1; i <= n; ++i) r.push_back({QString("P%1").arg(i), QString("品%1").arg(i), 1, 25, 25});
        return r;
    }

    // The header with the totals rule's figures of the lines, as the form's
    // save puts them there before it writes.
    static 發票表頭 依明細(發票表頭 h, const QVector<發票明細列>& 明細) {
        const 發票金額 m = 發票資料::計算金額(明細, h.課稅別, h.內稅.trimmed() == "1");
        h.合計 = m.合計;
        h.稅額 = m.稅額;
        h.總計 = m.總計;
        return h;
    }

    發票資料::儲存結果 存新(const 發票表頭& h, int 行數 = 1, const QString& 提議 = {}) {
        發票資料::儲存要求 q;
        q.明細 = 明細(行數);
        q.表頭 = 依明細(h, q.明細);
        q.提議號碼 = 提議;
        q.銷貨影像 = 發票資料::銷貨影像(cn, h.銷貨單號);  // the slip as the form read it
        return 發票資料::儲存(環境, q);
    }

    發票資料::儲存結果 存修改(const QString& 原號, const 發票表頭& h, int 行數,
                              const QString& 戳記) {
        發票資料::儲存要求 q;
        q.種類 = 發票資料::儲存種類::修改;
        q.明細 = 明細(行數);
        q.表頭 = 依明細(h, q.明細);
        q.原號碼 = 原號;
        q.原戳記 = 戳記;
        q.銷貨影像 = 發票資料::銷貨影像(cn, h.銷貨單號);
        return 發票資料::儲存(環境, q);
    }

    // The 修改 save of a shown invoice, as the form asks for it.
    static 發票資料::儲存要求 修改要求(const 發票& f) {
        發票資料::儲存要求 q;
        q.種類 = 發票資料::儲存種類::修改;
        q.表頭 = f.表頭;
        q.明細 = f.明細;
        q.原號碼 = f.表頭.發票號碼;
        q.原戳記 = f.戳記;
        q.銷貨影像 = f.銷貨影像;
        return q;
    }

    QString 值(const QString& sql, const QVariantList& 參數 = {}) {
        return cn.單值(sql, 參數).toString();
    }

    // Every invoice with its link and buyer, the lines' count and sum, and
    // every slip's invoice number: what a refused save must leave as it was.
    QString 發票與銷貨() {
        return 值("SELECT group_concat(x, ';') FROM (SELECT 發票號碼 || 作廢 || 合計 || '/' || "
                  "銷貨單號 || '/' || 客戶代號 || '/' || coalesce(備註1, '') AS x FROM "
                  "發票列印作業 ORDER BY 發票號碼)") +
               值("SELECT count(*) || '/' || sum(金額) FROM 發票明細") +
               值("SELECT group_concat(銷貨單號 || '=' || coalesce(發票號碼, '')) FROM 銷貨資料");
    }
};
