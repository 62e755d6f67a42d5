/*
 * Gives the product tests a starting state that doesn't depend on the code under test: rows go in
 * by plain inserts through the base class's 執行, with defaults for whatever a test doesn't care
 * about.
 */
#pragma once
// A fresh database with every table for one product test, and small helpers
// to put rows into it.

#include <QString>
#include <QVariantList>

#include "platform/database/資料庫.h"
#include "support/測試庫.h"

class 產品測試庫 : public 測試庫 {
  public:
    // Quantities and costs are passed as text and stored as given; the default 12.50 keeps its
    // trailing zero, which the display test expects back as 12.5. The BOM flag starts as N even if
    // a test adds component lines later.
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
        // Quotation lines keep the code and text in columns of other names, hence their own
        // branch.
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
};
