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

// The steps of a plan that read 表, under any alias.
inline QStringList 讀取步驟(const QStringList& 計畫, const QString& 表) {
    QStringList r;
    const QString 名 = QStringLiteral(" TABLE ") + 表;
    for (const QString& s : 計畫)
        if (s.contains(名 + u' ') || s.endsWith(名)) r << s;
    return r;
}

// True when the plan reads 表 and every step that reads it searches an
// index, one of them 索引 (an index name, or "PRIMARY KEY"). A sort of the
// rows found is allowed: a period's rows are few.
inline bool 經索引讀取(const QStringList& 計畫, const QString& 表, const QString& 索引) {
    const QStringList 步驟 = 讀取步驟(計畫, 表);
    bool 有 = false;
    for (const QString& s : 步驟) {
        if (!s.startsWith(QStringLiteral("SEARCH")) || !s.contains(QStringLiteral("INDEX")))
            return false;
        有 = 有 || s.contains(QStringLiteral("INDEX ") + 索引 + u' ') ||
             s.endsWith(QStringLiteral("INDEX ") + 索引);
    }
    return 有;
}

// True when no step of the plan walks the whole of 表 (a SCAN of it, with or
// without an index).
inline bool 不掃描(const QStringList& 計畫, const QString& 表) {
    for (const QString& s : 讀取步驟(計畫, 表))
        if (s.startsWith(QStringLiteral("SCAN"))) return false;
    return true;
}

// True when the plan reads 表 through 索引 by a skip-scan (each value of the
// index's first column sought in turn) bounded by a range of 欄: with the
// statistics of few values the planner takes it for an order's index, and
// it reads no row outside the range.
inline bool 跳讀範圍(const QStringList& 計畫, const QString& 表, const QString& 索引, const QString& 欄) {
    if (!經索引讀取(計畫, 表, 索引)) return false;
    for (const QString& s : 讀取步驟(計畫, 表))
        if (s.contains(QStringLiteral("INDEX ") + 索引 + u' ') && s.contains(QStringLiteral("(ANY(")) &&
            s.contains(QStringLiteral("%1>? AND %1<?").arg(欄)))
            return true;
    return false;
}
