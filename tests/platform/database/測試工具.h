#pragma once
// Small helpers shared by the database layer's tests.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QString>

#include "platform/database/資料庫.h"

// Runs the statement and returns the error it throws; fails the test when
// it does not throw.
template <class F>
資料庫錯誤 捕捉錯誤(F&& f) {
    try {
        f();
    } catch (const 資料庫錯誤& e) {
        return e;
    }
    ADD_FAILURE() << "expected a 資料庫錯誤";
    return 資料庫錯誤(錯誤種類::其他, 0, QString());
}

inline QByteArray 檔案雜湊(const QString& 檔案) {
    QFile f(檔案);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Writes bytes over the file at the offset.
inline void 覆寫(const QString& 檔案, qint64 位置, const QByteArray& 內容) {
    QFile f(檔案);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(位置));
    ASSERT_EQ(f.write(內容), 內容.size());
}

// Fills a table 資料(k, v) with enough rows to span many pages.
inline void 填入資料(資料庫連線& cn, int 列數 = 2000) {
    cn.執行(QStringLiteral("CREATE TABLE 資料 (k INTEGER PRIMARY KEY, v TEXT)"));
    cn.執行(QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                "INSERT INTO 資料 SELECT i, '第 ' || i || ' 列, 一些填充文字' FROM n"),
            {列數});
}
