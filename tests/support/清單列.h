#pragma once
// A list statement's rows as text ("a|b|c" a row), read whole or as the form
// reads it in batches, for tests that compare a list with its replacement.

#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <string>

#include "platform/database/分批查詢.h"
#include "platform/database/資料庫.h"
#include "platform/records/記錄定義.h"
#include "support/查詢計畫.h"

inline QStringList 清單列(資料庫連線& cn, const QString& sql, const QVariantList& 參數) {
    QStringList r;
    for (資料集 rs = cn.查詢(sql, 參數); !rs.eof(); rs.MoveNext()) {
        QStringList 欄;
        for (int i = 0; i < rs.欄位數(); ++i) 欄 << rs.文字(i);
        r << 欄.join(u'|');
    }
    return r;
}

// Every row of s read in batches of 每批 (its 替代 handed on), and whether
// the replacement was read.
inline QStringList 分批清單列(const QString& 連線字串, const 語法& s, bool* 用替代 = nullptr,
                              int 每批 = 2) {
    auto q = 分批讀取(連線字串, s);
    QStringList r;
    while (!q->已讀完())
        for (const auto& 列 : q->下一批(每批)) {
            QStringList 欄;
            for (const QVariant& v : 列) 欄 << v.toString();
            r << 欄.join(u'|');
        }
    if (用替代) *用替代 = q->用替代();
    return r;
}

// A list whose 替代 is taken (its probe holds): the replacement lists the
// same rows in the same order as the statement, read whole and in batches,
// and the batch reader's count agrees.
inline void 替代列相同(資料庫連線& cn, const QString& 連線字串, const 語法& s, const std::string& 說明) {
    ASSERT_TRUE(s.替代) << 說明;
    const QStringList 期望 = 清單列(cn, s.sql, s.參數);
    EXPECT_EQ(清單列(cn, s.替代->sql, s.替代->參數), 期望) << 說明;
    EXPECT_TRUE(cn.單值(s.替代->探測, s.替代->探測參數).toBool()) << 說明;
    bool 用 = false;
    EXPECT_EQ(分批清單列(連線字串, s, &用), 期望) << 說明;
    EXPECT_TRUE(用) << 說明;
    EXPECT_EQ(分批讀取(連線字串, s)->筆數(), 期望.size()) << 說明;
}

// The plans of a replacement read in batches: its first batch, a next batch
// (continuing after a key) and its count, each one text of its steps. Empty
// when the replacement would be read whole.
inline QStringList 替代各計畫(資料庫連線& cn, const QString& 連線字串, const 替代語法& t) {
    auto 計 = [&](const QString& sql) {
        return 查詢計畫(cn, sql, QVariantList(sql.count(QLatin1Char('?')), QVariant())).join(u'\n');
    };
    分批查詢 q(連線字串, t.sql, t.參數);
    if (!q.分批()) return {};
    QStringList r{計(q.批次語法())};
    q.下一批(1);
    r << 計(q.批次語法()) << 計(q.計數語法());
    return r;
}

// The product-code texts the list tests type over their fixture's lines
// (codes A, AB, a, X9 no product has, B; slips far back and this year).
struct 代號文字例 {
    const char* 說明;
    const char* 代號;
    const char* 起;
    const char* 迄;
};
inline constexpr 代號文字例 代號文字表[] = {
    {"a code and the longer one holding it, both cases", "A", "0000000", "9999999"},
    {"a code no product has", "X9", "0000000", "9999999"},
    {"the middle of a code", "b", "0000000", "9999999"},
    {"nothing holds it", "Z", "0000000", "9999999"},
    {"a range of this year", "A", "1140101", "1140331"},
    {"a range far back", "A", "1100101", "1100131"},
    {"a wildcard typed", "%", "0000000", "9999999"},
};

// A list whose 替代's probe finds too many lines: the batch reader walks the
// statement itself, its first batch of 100 starting at 首號 (column 0), its
// count 筆數.
inline void 多列時不用替代(資料庫連線& cn, const QString& 連線字串, const 語法& s, const QString& 首號,
                           int 筆數) {
    ASSERT_TRUE(s.替代);
    EXPECT_FALSE(cn.單值(s.替代->探測, s.替代->探測參數).toBool());
    auto q = 分批讀取(連線字串, s);
    const auto 首批 = q->下一批(100);
    EXPECT_FALSE(q->用替代());
    ASSERT_EQ(首批.size(), std::min(100, 筆數));
    EXPECT_EQ(首批.first().value(0).toString(), 首號);
    EXPECT_EQ(q->筆數(), 筆數);
}
