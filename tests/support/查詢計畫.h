#pragma once
// The plan SQLite chooses for a statement (EXPLAIN QUERY PLAN, one line per
// step), for tests that keep a statement on its index: a later change that
// brings back a walk of the whole table fails them.

#include <QString>
#include <QStringList>

#include "platform/database/資料庫.h"

inline QStringList 查詢計畫(資料庫連線& cn, const QString& sql, const QVariantList& 參數 = {}) {
    QStringList r;
    for (auto rs = cn.查詢(QStringLiteral("EXPLAIN QUERY PLAN ") + sql, 參數); !rs.eof();
         rs.MoveNext())
        r << rs.文字(3);
    return r;
}

// True when every step of the plan that reads 表 searches it through an
// index (no SCAN of it, no temporary sort of the whole result).
inline bool 依索引搜尋(const QStringList& 計畫, const QString& 表) {
    bool 讀到 = false;
    for (const QString& s : 計畫) {
        if (s.contains(QStringLiteral("USE TEMP B-TREE FOR ORDER BY"))) return false;
        if (!s.contains(QStringLiteral(" TABLE ") + 表)) continue;
        讀到 = true;
        if (!s.startsWith(QStringLiteral("SEARCH")) || !s.contains(QStringLiteral("INDEX")))
            return false;
    }
    return 讀到;
}
