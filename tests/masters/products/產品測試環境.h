#pragma once
// A fresh database with every table for one product test, and small helpers
// to put rows into it.

#include <QString>
#include <QVariantList>

#include "platform/database/資料庫.h"
#include "support/暫存資料庫.h"

class 產品測試庫 {
  public:
    QString 連線字串() const { return 庫_.連線字串(); }
    int 執行(const QString& sql, const QVariantList& 參數 = {}) {
        資料庫連線 cn(連線字串());
        return cn.執行(sql, 參數);
    }
    QVariant 單值(const QString& sql, const QVariantList& 參數 = {}) {
        資料庫連線 cn(連線字串());
        return cn.單值(sql, 參數);
    }
    int 筆數(const QString& 表, const QString& 條件 = {}, const QVariantList& 參數 = {}) {
        return 單值(QStringLiteral("SELECT count(*) FROM ") + 表 +
                        (條件.isEmpty() ? QString() : QStringLiteral(" WHERE ") + 條件),
                    參數)
            .toInt();
    }
    void 加入產品(const QString& 代號, const QString& 名稱,
                  const QString& 庫存 = QStringLiteral("0"),
                  const QString& 安全存量 = QStringLiteral("0"), const QString& 停用日期 = {},
                  const QString& 儲位 = {}, const QString& 成本 = QStringLiteral("12.50")) {
        執行(QStringLiteral("INSERT INTO 產品資料 (產品代號, 產品名稱, 成本價格, 庫存數量, "
                            "安全存量, 停用日期, 儲位, BOM, 建檔日期) "
                            "VALUES (?, ?, ?, ?, ?, ?, ?, 'N', '1130101')"),
             {代號, 名稱, 成本, 庫存, 安全存量, 停用日期, 儲位});
    }
    // One slip line holding the product in a slip-line table.
    void 加入單據明細(const QString& 表, const QString& 代號, const QString& 名稱) {
        if (表 == QStringLiteral("報價明細"))
            執行(QStringLiteral(
                     "INSERT INTO 報價明細 (序, 代號, 內容, 報價單號) VALUES (1, ?, ?, ?)"),
                 {代號, 名稱, QStringLiteral("Q") + 代號});
        else if (表 == QStringLiteral("銷貨明細") || 表 == QStringLiteral("進貨明細"))
            執行(QStringLiteral("INSERT INTO %1 (序, 產品代號, 產品名稱, %2) VALUES (1, ?, ?, ?)")
                     .arg(表, 表 == QStringLiteral("銷貨明細") ? QStringLiteral("銷貨單號")
                                                               : QStringLiteral("進貨單號")),
                 {代號, 名稱, QStringLiteral("S") + 代號});
        else
            執行(QStringLiteral("INSERT INTO %1 (產品代號, 產品名稱, 單號, 序) VALUES (?, ?, ?, 1)")
                     .arg(表),
                 {代號, 名稱, QStringLiteral("T") + 代號});
    }

  private:
    暫存資料庫 庫_;
};
