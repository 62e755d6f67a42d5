#pragma once
// The rows of a statement as texts: each row's named columns joined by "|".

#include <QStringList>

#include "platform/database/資料庫.h"
#include "platform/records/記錄定義.h"
#include "reports/common/彙總陳述.h"

inline QStringList 查詢列(資料庫連線& cn, const 語法& q, const QStringList& 欄) {
    QStringList r;
    for (資料集 rs = cn.查詢(q.sql, q.參數); !rs.eof(); rs.MoveNext()) {
        QStringList v;
        for (const QString& c : 欄) v << rs.文字(c);
        r << v.join(u'|');
    }
    return r;
}

// The rows of a grouped statement as the workbooks and layouts read them (a
// key at a time where it says so, 彙總游標), the same way.
inline QStringList 游標列(資料庫連線& cn, const 彙總陳述& s, const QStringList& 欄) {
    QStringList r;
    for (彙總游標 q(cn, s); q.下一筆();) {
        QStringList v;
        for (const QString& c : 欄) v << q.文字(c);
        r << v.join(u'|');
    }
    return r;
}
