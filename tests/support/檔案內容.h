#pragma once
// Every row of every table of a file as one text, the tables by name and the
// rows as stored: a save refused with nothing written leaves it as it was (a
// number drawn and kept, a stock moved, a voucher or a change-log row
// written would each show).

#include <QString>
#include <QStringList>

#include "platform/database/資料庫.h"

inline QString 檔案內容(資料庫連線& cn) {
    QStringList 全部;
    const 資料集 表們 = cn.查詢(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' "
        "ORDER BY name"));
    for (const auto& t : 表們.全部列()) {
        const QString 表 = t[0].toString();
        全部 << 表;
        // A name from the file's own catalogue, quoted as an identifier.
        const 資料集 rs = cn.查詢(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(表));
        for (const auto& 列 : rs.全部列()) {
            QStringList 格;
            for (const QVariant& v : 列) 格 << (v.isNull() ? QStringLiteral("\u2205") : v.toString());
            全部 << 格.join(QChar(0x1f));
        }
    }
    return 全部.join(QChar(0x1e));
}
