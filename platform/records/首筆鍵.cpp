/*
 * Runs a one-row SELECT made of the caller's conditions and trims the key found. Names go into the
 * SQL text as given, so they must come from code.
 */
#include "platform/records/首筆鍵.h"

#include "platform/database/資料庫.h"
#include "platform/records/查詢條件.h"

QString 首筆鍵(const QString& 連線字串, const QString& 表, const QString& 鍵欄, const 查詢條件& 條件,
               bool 依鍵排序) {
    if (條件.空的()) return {};
    資料庫連線 cn(連線字串);
    return cn
        .單值(QStringLiteral("SELECT %1 FROM %2").arg(鍵欄, 表) + 條件.子句() +
                  (依鍵排序 ? QStringLiteral(" ORDER BY %1").arg(鍵欄) : QString()) +
                  QStringLiteral(" LIMIT 1"),
              條件.參數())
        .toString()
        .trimmed();
}
