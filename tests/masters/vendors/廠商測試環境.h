#pragma once
// A fresh database with every table for one vendor test, and small helpers
// to put rows into it.

#include <QString>
#include <QVariantList>

#include "platform/database/資料庫.h"
#include "support/測試庫.h"

class 廠商測試庫 : public 測試庫 {
  public:
    // A vendor with a short name and optional phone, fax and tax number.
    void 加入廠商(const QString& 代號, const QString& 簡稱 = {}, const QString& 電話1 = {},
                  const QString& 傳真 = {}, const QString& 停用日期 = {},
                  const QString& 統一編號 = {}) {
        執行(QStringLiteral("INSERT INTO 廠商資料 (廠商代號, 廠商簡稱, 廠商全銜, 電話1, "
                            "傳真號碼, 停用日期, 統一編號) VALUES (?, ?, ?, ?, ?, ?, ?)"),
             {代號, 簡稱.isEmpty() ? 代號 : 簡稱, 簡稱 + QStringLiteral("有限公司"), 電話1, 傳真,
              停用日期, 統一編號});
    }
    // A purchase slip of a vendor with one line.
    void 加入進貨(const QString& 單號, const QString& 廠商, const QString& 日期,
                  const QString& 產品 = {}, const QString& 單價 = QStringLiteral("0"),
                  const QString& 數量 = QStringLiteral("1"), const QString& 名稱 = {}) {
        執行(QStringLiteral("INSERT INTO 進貨資料 (進貨單號, 廠商代號, 異動日期) VALUES (?, ?, ?)"),
             {單號, 廠商, 日期});
        if (!產品.isEmpty())
            執行(
                QStringLiteral("INSERT INTO 進貨明細 (序, 產品代號, 產品名稱, 數量, 單位, 單價, "
                               "小計, 成本價格, 進貨單號) VALUES (1, ?, ?, ?, '個', ?, ?, '0', ?)"),
                {產品, 名稱, 數量, 單價, 資料庫::數字文字(資料庫::val(單價) * 資料庫::val(數量)),
                 單號});
    }
    void 加入產品(const QString& 代號, const QString& 名稱,
                  const QString& 成本 = QStringLiteral("0"), const QString& 停用日期 = {}) {
        執行(QStringLiteral("INSERT INTO 產品資料 (產品代號, 產品名稱, 成本價格, 停用日期, BOM) "
                            "VALUES (?, ?, ?, ?, 'N')"),
             {代號, 名稱, 成本, 停用日期});
    }
};
