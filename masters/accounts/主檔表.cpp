/*
 * Runs the shared SQL of the master tables, each function on a connection of its own. Names are
 * put into the statement text, values are bound to question marks.
 */
#include "masters/accounts/主檔表.h"

#include "platform/database/資料庫.h"

namespace 主檔表 {

QStringList 代號清單(const QString& 連線字串, const QString& 資料表, const QString& 鍵欄) {
    資料庫連線 cn(連線字串);
    auto rs = cn.查詢(QStringLiteral("SELECT %1 FROM %2 ORDER BY %1").arg(鍵欄, 資料表));
    QStringList r;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) r.append(rs.文字(0).trimmed());
    return r;
}

// 欄位 and 值 must match in number and order, since the question marks are counted from 值.
void 刪除並插入(const QString& 連線字串, const QString& 資料表, const QString& 鍵欄,
                const QString& 原代號, const QStringList& 欄位, const QStringList& 值) {
    QVariantList 參數;
    QStringList 問號;
    for (const QString& v : 值) {
        參數 << v.trimmed();
        問號 << QStringLiteral("?");
    }
    資料庫連線 cn(連線字串);
    交易 t(cn);
    // Null, not empty, means a new row: an empty 原代號 still runs the delete.
    if (!原代號.isNull())
        cn.執行(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(資料表, 鍵欄),
                {原代號.trimmed()});
    cn.執行(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(資料表, 欄位.join(QStringLiteral(", ")), 問號.join(QStringLiteral(", "))),
            參數);
    // Reached only when both statements succeeded, so a failed insert never commits the delete
    // alone.
    t.認可();
}

int 刪除(const QString& 連線字串, const QString& 資料表, const QString& 鍵欄, const QString& 代號) {
    資料庫連線 cn(連線字串);
    交易 t(cn);
    const int n =
        cn.執行(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(資料表, 鍵欄), {代號.trimmed()});
    t.認可();
    return n;
}

}  // namespace 主檔表
