#pragma once
// Products, bills of materials and customers for the slip tests.

#include <QString>
#include <QVariant>
#include <ostream>

#include "platform/database/資料庫.h"
#include "support/暫存資料庫.h"

inline void 加產品(資料庫連線& cn, const QString& 代號, const QVariant& 庫存) {
    cn.執行(QStringLiteral("INSERT INTO 產品資料 (產品代號, 產品名稱, 庫存數量) VALUES (?, ?, ?)"),
            {代號, 代號 + QStringLiteral("名"), 庫存});
}

inline void 加元件(資料庫連線& cn, const QString& 產品, int 序, const QString& 元件,
                   double 使用量) {
    cn.執行(QStringLiteral(
                "INSERT INTO 產品明細 (產品代號, 序, 子產品代號, 使用量) VALUES (?, ?, ?, ?)"),
            {產品, 序, 元件, 使用量});
}

inline QString 庫存(資料庫連線& cn, const QString& 代號) {
    return cn.單值(QStringLiteral("SELECT 庫存數量 FROM 產品資料 WHERE 產品代號 = ?"), {代號})
        .toString();
}

inline int 筆數(資料庫連線& cn, const QString& sql, const QVariantList& 參數 = {}) {
    return cn.單值(sql, 參數).toInt();
}

// Readable QString values in test failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
