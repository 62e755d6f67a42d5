/*
 * Puts customer, product and sales rows into the database that the base class supplies, through
 * its 執行 with bound parameters. Arguments cover what tests vary, and the other columns get fixed
 * or derived values. The helpers do not check each other, so a slip may name a customer or product
 * that has no master row.
 */
#pragma once
// A fresh database with every table for one customer test, and small helpers
// to put rows into it.

#include <QString>
#include <QVariantList>

#include "platform/database/資料庫.h"
#include "support/測試庫.h"

class 客戶測試庫 : public 測試庫 {
  public:
    // A customer with a short name, phone, fax, salesperson and grade.
    void 加入客戶(const QString& 代號, const QString& 簡稱 = {}, const QString& 電話1 = {},
                  const QString& 傳真 = {}, const QString& 業務 = {},
                  const QVariant& 等級 = QString(), const QString& 停用日期 = {}) {
        // An empty short name falls back to the code, but the full name uses the argument as
        // given: 加入客戶("C1") stores C1 beside a full name of just 有限公司.
        執行(QStringLiteral("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 客戶全銜, 電話1, 傳真號碼, "
                            "業務員代號, 業務員名稱, 等級, 停用日期, 郵遞區號, 通訊地址) "
                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, '', '')"),
             {代號, 簡稱.isEmpty() ? 代號 : 簡稱, 簡稱 + QStringLiteral("有限公司"), 電話1, 傳真,
              業務, 業務.isEmpty() ? QString() : 業務 + QStringLiteral("名"), 等級, 停用日期});
    }
    // A sales slip of a customer with one line.
    void 加入銷貨(const QString& 單號, const QString& 客戶, const QString& 日期,
                  const QString& 產品 = {}, const QString& 單價 = QStringLiteral("0"),
                  const QString& 數量 = QStringLiteral("1"), const QString& 總計 = {},
                  const QString& 已收 = {}) {
        執行(QStringLiteral("INSERT INTO 銷貨資料 (銷貨單號, 客戶代號, 異動日期, 應收總計, "
                            "已收金額) VALUES (?, ?, ?, ?, ?)"),
             {單號, 客戶, 日期, 總計, 已收});
        // Without a product the slip is a bare header, enough for tests of totals. The line amount
        // is price times quantity, 5 and 10 giving 50, and 應收總計 is not derived from it.
        if (!產品.isEmpty())
            執行(QStringLiteral("INSERT INTO 銷貨明細 (序, 產品代號, 產品名稱, 數量, 單位, 單價, "
                                "小計, 銷貨單號, 應收數量, 應收小計) "
                                "VALUES (1, ?, ?, ?, '個', ?, ?, ?, ?, ?)"),
                 {產品, 產品 + QStringLiteral("名"), 數量, 單價,
                  資料庫::數字文字(資料庫::val(單價) * 資料庫::val(數量)), 單號, 數量,
                  資料庫::數字文字(資料庫::val(單價) * 資料庫::val(數量))});
    }
    void 加入產品(const QString& 代號, const QString& 名稱,
                  const QString& 建議售價 = QStringLiteral("0"), const QString& 停用日期 = {}) {
        執行(QStringLiteral("INSERT INTO 產品資料 (產品代號, 產品名稱, 建議售價, 停用日期, BOM) "
                            "VALUES (?, ?, ?, ?, 'N')"),
             {代號, 名稱, 建議售價, 停用日期});
    }
};
