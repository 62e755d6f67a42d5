#pragma once
// Products, bills of materials and customers for the slip tests.

#include <QPair>
#include <QString>
#include <QVariant>
#include <QVector>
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

// A write-off line naming a slip, as a receipt (收款銷帳明細, under 銷帳單號
// R…) or a payment (付款銷帳明細, under 付款單號 F…) stores it: 序 1 of the
// write-off 銷帳 and the amounts 本次沖帳 and 折讓金額 as text (nullptr: no
// value).
// The header of receipt (payment) 號, of the customer (vendor) of the slip 單據,
// when it has none yet: a slip's write-off lines are its own partner's.
inline void 加銷帳表頭(資料庫連線& cn, bool 收款, const QString& 號, const QString& 單據) {
    cn.執行(
        收款 ? QStringLiteral("INSERT OR IGNORE INTO 收款銷帳資料 (銷帳單號, 客戶代號) SELECT ?, "
                              "客戶代號 FROM 銷貨資料 WHERE 銷貨單號 = ?")
             : QStringLiteral("INSERT OR IGNORE INTO 付款銷帳資料 (付款單號, 廠商代號) SELECT ?, "
                              "廠商代號 FROM 進貨資料 WHERE 進貨單號 = ?"),
        {號, 單據});
}

inline void 加銷帳明細(資料庫連線& cn, bool 收款, int 銷帳, const QString& 單據, const char* 沖帳,
                       const char* 折讓) {
    auto 值 = [](const char* t) { return t ? QVariant(QString::fromUtf8(t)) : QVariant(); };
    加銷帳表頭(cn, 收款, (收款 ? QStringLiteral("R%1") : QStringLiteral("F%1")).arg(銷帳), 單據);
    cn.執行(QStringLiteral("INSERT INTO %1 (%2, 序, %3, 本次沖帳, 折讓金額) VALUES (?, 1, ?, ?, ?)")
                .arg(收款 ? QStringLiteral("收款銷帳明細") : QStringLiteral("付款銷帳明細"),
                     收款 ? QStringLiteral("銷帳單號") : QStringLiteral("付款單號"),
                     收款 ? QStringLiteral("銷貨單號") : QStringLiteral("進貨單號")),
            {(收款 ? QStringLiteral("R%1") : QStringLiteral("F%1")).arg(銷帳), 單據, 值(沖帳),
             值(折讓)});
}

// A case of a slip delete under write-off lines: the lines' 本次沖帳 and
// 折讓金額 (as 加銷帳明細 takes them) and whether the delete goes through.
struct 銷帳明細例 {
    const char* 名;
    QVector<QPair<const char*, const char*>> 明細;
    bool 可刪;
};

// Readable QString values in test failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
