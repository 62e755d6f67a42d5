#pragma once
// The rows of one table that meet a condition, every column, as one text in
// the rows' text order, a null read as an empty text (a box left empty is
// saved so): a save with nothing changed leaves it as it was (a row deleted
// and written again reads the same; a moved partner, account or figure
// would show).
//
//   const QString 前 = 列內容(cn, "銷貨資料", "銷貨單號 = ?", {號});

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <algorithm>

#include "platform/database/資料庫.h"

inline QString 列內容(資料庫連線& cn, const QString& 表, const QString& 條件 = QStringLiteral("1"),
                      const QVariantList& 參數 = {}) {
    QStringList 列們;
    const 資料集 rs = cn.查詢(QStringLiteral("SELECT * FROM \"%1\" WHERE %2").arg(表, 條件), 參數);
    for (const auto& 列 : rs.全部列()) {
        QStringList 格;
        for (const QVariant& v : 列) 格 << (v.isNull() ? QString() : v.toString());
        列們 << 格.join(QChar(0x1f));
    }
    std::sort(列們.begin(), 列們.end());
    return 表 + QChar(0x1d) + 列們.join(QChar(0x1e));
}
