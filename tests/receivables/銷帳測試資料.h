#pragma once
// Customers, sales slips and receipts for the write-off tests.

#include <QString>
#include <QVariant>
#include <ostream>

#include "platform/database/資料庫.h"
#include "receivables/銷帳作業.h"
#include "support/暫存資料庫.h"

inline void 加客戶(資料庫連線& cn, const QString& 代號, const QString& 簡稱,
                   const QString& 停用 = {}) {
    cn.執行(QStringLiteral("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 停用日期) VALUES (?, ?, ?)"),
            {代號, 簡稱, 停用});
}

inline void 加銷貨(資料庫連線& cn, const QString& 單號, const QString& 客戶, const QString& 總計,
                   const QString& 月份 = QStringLiteral("11405")) {
    cn.執行(QStringLiteral("INSERT INTO 銷貨資料 (銷貨單號, 客戶代號, 請款年月, 應收總計, 已收金額, "
                           "發票號碼, 請款) VALUES (?, ?, ?, ?, '0', ?, 'N')"),
            {單號, 客戶, 月份, 總計, QStringLiteral("INV") + 單號});
}

inline int 筆數(資料庫連線& cn, const QString& sql, const QVariantList& 參數 = {}) {
    return cn.單值(sql, 參數).toInt();
}

inline QString 單值文字(資料庫連線& cn, const QString& sql, const QVariantList& 參數 = {}) {
    return cn.單值(sql, 參數).toString();
}

// Readable QString values in test failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
