/*
 * Reads and writes a one-row table from a column list, with the SQL text assembled from the
 * definition's names and the values bound. Reading and saving apply the same two column lists,
 * 位元組欄 and 不修剪, so a text is trimmed both ways or neither. Saving prepares its values before it
 * opens the connection, then writes within one transaction.
 */
#include "platform/records/單列資料.h"

#include "platform/database/資料庫.h"

namespace {
QVariant 寫入值(const 單列定義& d, const QString& 欄, const QVariant& v) {
    if (d.位元組欄.contains(欄)) {
        const QByteArray b = v.toByteArray();
        // An empty picture becomes a null that still carries the byte array type, not a
        // zero-length value.
        return b.isEmpty() ? QVariant(QMetaType(QMetaType::QByteArray)) : QVariant(b);
    }
    const QString s = v.toString();
    return d.不修剪.contains(欄) ? s : s.trimmed();
}
}  // namespace

std::optional<記錄> 讀取單列(資料庫連線& cn, const 單列定義& d) {
    資料集 rs = cn.查詢(QStringLiteral("SELECT ") + d.欄位.join(QStringLiteral(", ")) +
                        QStringLiteral(" FROM ") + d.表);
    if (rs.空的()) return std::nullopt;
    rs.MoveFirst();
    記錄 r;
    for (int i = 0; i < d.欄位.size(); ++i) {
        const QString& c = d.欄位.at(i);
        if (d.位元組欄.contains(c))
            r.insert(c, rs.值(i).isNull() ? QVariant() : QVariant(rs.位元組(c)));
        else
            r.insert(c, d.不修剪.contains(c) ? rs.文字(i) : rs.文字(i).trimmed());
    }
    return r;
}

std::optional<記錄> 讀取單列(const QString& 連線字串, const 單列定義& d) {
    資料庫連線 cn(連線字串);
    return 讀取單列(cn, d);
}

void 儲存單列(const QString& 連線字串, const 單列定義& d, const 記錄& r) {
    // Both lists grow in 欄位 order with 參數, so the same values fit the INSERT and the UPDATE.
    QStringList 問號, 設定;
    QVariantList 參數;
    for (const QString& c : d.欄位) {
        問號 << QStringLiteral("?");
        設定 << c + QStringLiteral(" = ?");
        參數 << 寫入值(d, c, r.value(c));
    }
    資料庫連線 cn(連線字串);
    交易 t(cn);
    // With 取代 set the count is never queried; otherwise it runs inside the transaction that acts
    // on its answer.
    const bool 插入 =
        d.取代 || cn.單值(QStringLiteral("SELECT COUNT(*) FROM ") + d.表).toInt() == 0;
    if (d.取代) cn.執行(QStringLiteral("DELETE FROM ") + d.表);
    if (插入)
        cn.執行(QStringLiteral("INSERT INTO ") + d.表 + QStringLiteral(" (") +
                    d.欄位.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                    問號.join(QStringLiteral(", ")) + QStringLiteral(")"),
                參數);
    else
        // The table holds one row by contract; a stray second row is kept in step.
        cn.執行(QStringLiteral("UPDATE ") + d.表 + QStringLiteral(" SET ") +
                    設定.join(QStringLiteral(", ")),
                參數);
    t.認可();
}
