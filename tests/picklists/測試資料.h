/*
 * Builds the rows the pick-list tests read back, over a connection the caller opens and keeps. The
 * insert helpers join column names straight into the statement and bind the values as parameters,
 * so a name must be a valid SQL identifier while a value may hold any text. The tables must exist
 * beforehand, and a column left out takes the table's default.
 */
#pragma once
// Rows for the pick-list fixtures: one INSERT per row, columns by name.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <initializer_list>
#include <utility>

#include "platform/database/資料庫.h"

inline QString u(const char* s) { return QString::fromUtf8(s); }

using 欄值 = std::pair<const char*, QVariant>;

// Needs at least one pair: an empty list would give "INSERT INTO t () VALUES ()", which SQLite
// rejects.
inline void 加(資料庫連線& cn, const char* 表, std::initializer_list<欄值> 值) {
    QStringList 欄, 問號;
    QVariantList 參數;
    for (const auto& [名, v] : 值) {
        欄 << QString::fromUtf8(名);
        問號 << QStringLiteral("?");
        參數 << v;
    }
    cn.執行(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(QString::fromUtf8(表), 欄.join(QLatin1Char(',')), 問號.join(QLatin1Char(','))),
            參數);
}

// The values of one column of every row, as text.
inline QStringList 欄(const 資料集& rs, int 欄號 = 0) {
    QStringList r;
    for (int i = 0; i < rs.RecordCount(); ++i) r << rs.列(i).value(欄號).toString();
    return r;
}

inline void 加銷貨(資料庫連線& cn, const char* 單號, const char* 日期, const char* 客戶,
                   std::initializer_list<欄值> 其他 = {}) {
    QStringList 欄名{u("銷貨單號"), u("異動日期"), u("客戶代號")};
    QVariantList 參數{u(單號), u(日期), u(客戶)};
    QStringList 問號{u("?"), u("?"), u("?")};
    for (const auto& [名, v] : 其他) {
        欄名 << QString::fromUtf8(名);
        參數 << v;
        問號 << u("?");
    }
    cn.執行(u("INSERT INTO 銷貨資料 (%1) VALUES (%2)").arg(欄名.join(u(",")), 問號.join(u(","))),
            參數);
}

inline void 加銷貨明細(資料庫連線& cn, const char* 單號, int 序, const char* 產品, const char* 名稱,
                       const char* 數量, const char* 單價, const char* 小計 = "",
                       const char* 應收數量 = "", const char* 應收小計 = "") {
    // Amounts are bound as text, and an omitted trailing argument is bound as an empty text, not
    // as NULL.
    cn.執行(u("INSERT INTO 銷貨明細 (銷貨單號, 序, 產品代號, 產品名稱, 數量, 單位, 單價, 小計, "
              "應收數量, "
              "應收小計) VALUES (?, ?, ?, ?, ?, '個', ?, ?, ?, ?)"),
            {u(單號), 序, u(產品), u(名稱), u(數量), u(單價), u(小計), u(應收數量), u(應收小計)});
}
