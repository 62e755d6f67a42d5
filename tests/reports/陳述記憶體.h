#pragma once
// How far SQLite's own memory rises while a step runs (its sorters, the
// statements' work areas), above what it held before: the page cache the
// step reads through is warmed first by the caller, so what rises is what
// the step holds at once. And a fixture of many groups: customers with
// slips of many lines, each line a product of its own, so that a ranking by
// customer and product has a group per line.

#include <sqlcipher/sqlite3.h>

#include <functional>

#include "reports/銷貨明細測試資料.h"

inline sqlite3_int64 SQLite記憶體增長(const std::function<void()>& 步驟) {
    const sqlite3_int64 前 = sqlite3_memory_used();
    sqlite3_memory_highwater(1);
    步驟();
    return sqlite3_memory_highwater(0) - 前;
}

// 客戶數 customers K01.. (each its own salesperson Y01..), each with 單數
// slips of 行數 lines of products of their own, inside one transaction.
// A row's values as one text, to compare two reads of a statement.
inline QString 列文字(const QVector<QVariant>& 列) {
    QStringList t;
    for (const QVariant& v : 列) t << v.toString();
    return t.join(u'|');
}

// 加單 is the fixture's (銷貨明細資料::加單 with the slip kind left as sold).
using 加單函式 = std::function<void(const QString& 單號, const QString& 日期, const QString& 客戶,
                                    const QString& 業務, const QVector<測試行>& 行)>;
inline void 加入多組明細(const 加單函式& 加單, 資料庫連線& cn, int 客戶數, int 單數, int 行數) {
    交易 t(cn);
    for (int k = 1; k <= 客戶數; ++k) {
        const QString 客戶 = QStringLiteral("K%1").arg(k, 2, 10, QChar(u'0'));
        const QString 業務 = QStringLiteral("Y%1").arg(k, 2, 10, QChar(u'0'));
        cn.執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 客戶全銜) VALUES (?, ?, ?)",
                {客戶, "客" + 客戶, "客" + 客戶 + "公司"});
        cn.執行("INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES (?, ?)", {業務, "員" + 業務});
        for (int s = 1; s <= 單數; ++s) {
            QVector<測試行> 行;
            for (int i = 1; i <= 行數; ++i) {
                const QString 金額 = QString::number(100 + (k * 7 + s * 13 + i * 31) % 900);
                行.append({.產品代號 = QStringLiteral("Q%1-%2-%3").arg(k).arg(s).arg(i),
                           .產品名稱 = QStringLiteral("品名規格說明文字%1").arg(i),
                           .單價 = 金額,
                           .小計 = 金額});
            }
            加單(QStringLiteral("M%1%2").arg(客戶).arg(s, 3, 10, QChar(u'0')), "1140301", 客戶,
                 業務, 行);
        }
    }
    t.認可();
}
