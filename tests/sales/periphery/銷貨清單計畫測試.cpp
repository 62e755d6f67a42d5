// The sales list in its default order (newest number first) read in batches:
// a range that reaches the newest slips walks the slip numbers and never
// sorts the range, the first batch and a later one alike; a narrow range far
// back searches the date index. Either way the rows and their order are the
// same as the date index gives, on a fixture with ties in date and number.
#include <gtest/gtest.h>

#include "platform/database/分批查詢.h"
#include "platform/database/資料庫.h"
#include "platform/records/查詢條件.h"
#include "platform/system/系統.h"
#include "sales/銷貨清單.h"
#include "support/暫存資料庫.h"
#include "support/查詢計畫.h"

namespace {

// The plan of a batch statement; its values do not change the plan.
QStringList 計畫(資料庫連線& cn, const QString& sql) {
    return 查詢計畫(cn, sql, QVariantList(sql.count(QLatin1Char('?')), QVariant()));
}

class 銷貨清單計畫測試 : public ::testing::Test {
  protected:
    暫存資料庫 db;
    資料庫連線 cn{db.連線字串()};

    void SetUp() override {
        系統時鐘::固定(QDateTime(QDate(2025, 3, 5), QTime(9, 0)));
        // Several slips on one day, a slip without lines, one without a date,
        // numbers that do not follow the dates, and a slip past today.
        cn.執行腳本(QStringLiteral(
            "INSERT INTO 客戶資料 (客戶代號, 客戶簡稱) VALUES ('C1', '甲'), ('C2', '乙');"
            "INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 單別, 客戶代號) VALUES "
            "('110010001', '1100105', '銷貨', 'C1'), ('110010002', '1100105', '銷貨', 'C2'),"
            "('110010003', '1100131', '銷貨', 'C1'), ('114010001', '1140103', '銷貨', 'C2'),"
            "('114010002', '1140103', '銷貨', 'C1'), ('114010003', '1140103', '退貨', 'C2'),"
            "('114020001', '1131231', '銷貨', 'C1'), ('114030001', '1140305', '銷貨', 'C2'),"
            "('114030002', NULL, '銷貨', 'C1'), ('114040001', '1140401', '銷貨', 'C1');"
            "INSERT INTO 銷貨明細 (銷貨單號, 序, 產品代號) VALUES "
            "('110010001', 1, 'A'), ('110010001', 2, 'B'), ('110010002', 1, 'A'),"
            "('110010003', 2, 'C'), ('110010003', 1, 'D'), ('114010001', 1, 'A'),"
            "('114010002', 3, 'B'), ('114010002', 1, 'C'), ('114010002', 2, 'D'),"
            "('114020001', 1, 'E'), ('114030002', 1, 'F'), ('114040001', 1, 'G');"));
    }
    void TearDown() override { 系統時鐘::解除固定(); }

    語法 清單(const QString& 起, const QString& 迄) {
        return 銷貨清單::組合(銷貨清單::銷貨單號, {QString(), QString(), 起, 迄}, {}, std::nullopt,
                              0);
    }
    static QString 列文字(const QVector<QVariant>& r) {
        return r.value(11).toString() + "/" + r.value(4).toString();
    }
};

const struct 區間例 {
    const char* 說明;
    const char* 起;
    const char* 迄;
    bool 走訪單號;
} 區間表[] = {
    {"all dates", "0000000", "9999999", true},
    {"the default range (two months back to the month's end)", "1140101", "1140331", true},
    {"nothing typed", "", "", false},
    {"no start, to today", "", "1140305", true},
    {"years back to a year ago", "1050101", "1131231", true},
    {"one month far back", "1100101", "1100131", false},
    {"a reversed range", "1140331", "1140101", false},
};

TEST_F(銷貨清單計畫測試, 依區間選擇走訪單號或日期索引) {
    for (const 區間例& c : 區間表) {
        const 語法 s = 清單(c.起, c.迄);
        分批查詢 q(db.連線字串(), s.sql, s.參數);
        ASSERT_TRUE(q.分批());
        const QStringList 首批 = 計畫(cn, q.批次語法());
        q.下一批(2);
        const QStringList 後批 = 計畫(cn, q.批次語法());
        for (const QStringList& 計畫 : {首批, 後批}) {
            const QString 全 = 計畫.join('\n');
            if (c.走訪單號) {
                EXPECT_FALSE(全.contains("TEMP B-TREE")) << c.說明 << "\n" << 全.toStdString();
                EXPECT_TRUE(全.contains("TABLE 銷貨資料 USING INDEX sqlite_autoindex_銷貨資料_1"))
                    << c.說明 << "\n"
                    << 全.toStdString();
            } else {
                EXPECT_TRUE(全.contains("SEARCH TABLE 銷貨資料 USING INDEX 銷貨資料_日期單號"))
                    << c.說明 << "\n"
                    << 全.toStdString();
            }
            EXPECT_FALSE(全.contains("SCAN TABLE 銷貨明細")) << c.說明;
        }
        // A later batch continues by a search from the last number read.
        if (c.走訪單號) EXPECT_TRUE(後批.join('\n').contains("(銷貨單號<?)")) << c.說明;
    }
}

TEST_F(銷貨清單計畫測試, 兩種計畫列出相同的列與順序) {
    for (const 區間例& c : 區間表) {
        const 語法 s = 清單(c.起, c.迄);
        // The same statement with the range on the date index.
        QString 依日期 = s.sql;
        依日期.replace("+銷貨資料.異動日期", "銷貨資料.異動日期");
        QStringList 期望;
        for (資料集 rs = cn.查詢(依日期, s.參數); !rs.eof(); rs.MoveNext())
            期望 << rs.文字(11) + "/" + rs.文字(4);
        QStringList 全部;
        for (資料集 rs = cn.查詢(s.sql, s.參數); !rs.eof(); rs.MoveNext())
            全部 << rs.文字(11) + "/" + rs.文字(4);
        EXPECT_EQ(全部, 期望) << c.說明;
        // Read two rows a batch, ties on a slip's number included.
        分批查詢 q(db.連線字串(), s.sql, s.參數);
        QStringList 分批;
        while (!q.已讀完())
            for (const auto& r : q.下一批(2)) 分批 << 列文字(r);
        EXPECT_EQ(分批, 期望) << c.說明;
    }
    // The ranges that walk the numbers still leave out what lies outside.
    QStringList 預設;
    for (資料集 rs = cn.查詢(清單("1140101", "1140331").sql, 清單("1140101", "1140331").參數);
         !rs.eof(); rs.MoveNext())
        預設 << rs.文字(11) + "/" + rs.文字(4);
    EXPECT_EQ(預設, (QStringList{"114030001/", "114010003/", "114010002/C", "114010002/D",
                                 "114010002/B", "114010001/A"}));
}

// A filtered list walking the slip numbers stops at its date range: the
// walk is bounded by the smallest (and, for a range that ends before today,
// the largest) number dated in the range, each found by a search of the date
// index, while the rows and their order stay those of the date index; a list
// nothing filters, or an open range, gets no bound. The count searches the
// range's index whatever the walk.

// Beside the fixture's slips: one numbered years back but dated this year,
// a return with lines, and slips of the last months.
void 加入界限資料(資料庫連線& cn) {
    cn.執行腳本(QStringLiteral(
        "INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 單別, 客戶代號) VALUES "
        "('110010009', '1140210', '退貨', 'C1'), ('113120001', '1131202', '銷貨', 'C2'),"
        "('114020002', '1140227', '銷貨', 'C2');"
        "INSERT INTO 銷貨明細 (銷貨單號, 序, 產品代號) VALUES "
        "('110010009', 1, 'A'), ('110010009', 2, 'B'), ('113120001', 1, 'A'),"
        "('114020002', 1, 'C'), ('114030001', 1, 'AB');"));
}

struct 界限例 {
    const char* 說明;
    int 選項;
    const char* 方塊0;
    const char* 方塊1;
    const char* 起;
    const char* 迄;
    bool 退貨;
    int 界數;  // the bounds the walk gets: 0, 1 (the smallest) or 2
};

const 界限例 界限表[] = {
    {"a product, a range ending before today", 銷貨清單::產品代號, "A", "", "1140101", "1140228",
     false, 2},
    {"a product, to today", 銷貨清單::產品代號, "A", "", "1131201", "1140305", false, 1},
    {"a product, all dates", 銷貨清單::產品代號, "A", "", "0000000", "9999999", false, 0},
    {"a product nothing has", 銷貨清單::產品代號, "Z", "", "1140101", "1140228", false, 2},
    {"a range no slip is dated in", 銷貨清單::產品代號, "A", "", "1140302", "1140304", false, 2},
    {"a customer and a product", 銷貨清單::客戶名稱, "C1", "A", "1100101", "9999999", false, 1},
    {"returns only, nothing typed", 銷貨清單::銷貨單號, "", "", "1131201", "1140331", true, 1},
    {"nothing typed, no filter", 銷貨清單::銷貨單號, "", "", "1131201", "1140331", false, 0},
};

// The statement of a case on the definition d (the sales list's, or a copy
// that never walks), with the returns filter as the form adds it.
語法 語句(const 單據查詢定義& d, const 界限例& c) {
    return 組合單據查詢(
        d, c.選項,
        {QString::fromUtf8(c.方塊0), QString::fromUtf8(c.方塊1), QString::fromUtf8(c.起),
         QString::fromUtf8(c.迄)},
        [&](查詢條件& w) {
            if (c.退貨) w.加入(QStringLiteral("銷貨資料.單別 = '退貨'"));
        },
        銷貨清單::排序(0));
}

QStringList 列(資料庫連線& cn, const 語法& s) {
    QStringList r;
    for (資料集 rs = cn.查詢(s.sql, s.參數); !rs.eof(); rs.MoveNext())
        r << rs.文字(11) + "/" + rs.文字(4);
    return r;
}

TEST_F(銷貨清單計畫測試, 篩選後的走訪停在區間而列與順序不變) {
    加入界限資料(cn);
    單據查詢定義 依日期 = 銷貨清單::定義();
    依日期.單號欄.clear();  // no walk: the date index, then a sort
    for (const 界限例& c : 界限表) {
        const 語法 s = 語句(銷貨清單::定義(), c);
        const 語法 參考 = 語句(依日期, c);
        ASSERT_FALSE(參考.sql.contains("+")) << c.說明;
        EXPECT_EQ(s.sql.count("(SELECT min("), c.界數 >= 1 ? 1 : 0) << c.說明;
        EXPECT_EQ(s.sql.count("(SELECT max("), c.界數 == 2 ? 1 : 0) << c.說明;
        const QStringList 期望 = 列(cn, 參考);
        EXPECT_EQ(列(cn, s), 期望) << c.說明;
        // Read two rows a batch, and counted.
        分批查詢 q(db.連線字串(), s.sql, s.參數);
        ASSERT_TRUE(q.分批());
        QStringList 分批;
        while (!q.已讀完())
            for (const auto& r : q.下一批(2)) 分批 << r.value(11).toString() + "/" + r.value(4).toString();
        EXPECT_EQ(分批, 期望) << c.說明;
        分批查詢 計(db.連線字串(), s.sql, s.參數);
        EXPECT_EQ(計.筆數(), 期望.size()) << c.說明;
    }
    // The bounded ranges hold what the date index gives, numbers out of
    // date order included.
    EXPECT_EQ(列(cn, 語句(銷貨清單::定義(), 界限表[0])),
              (QStringList{"114010001/A", "110010009/A"}));
}

TEST_F(銷貨清單計畫測試, 界限以日期索引找出而走訪依單號搜尋) {
    加入界限資料(cn);
    for (const 界限例& c : 界限表) {
        if (c.界數 == 0 && c.選項 != 銷貨清單::產品代號) continue;
        const 語法 s = 語句(銷貨清單::定義(), c);
        分批查詢 q(db.連線字串(), s.sql, s.參數);
        for (int 批 = 0; 批 < 2; ++批) {
            const QString sql = 批 == 0 ? q.批次語法() : (q.下一批(1), q.批次語法());
            const QString 全 =
                查詢計畫(cn, sql, QVariantList(sql.count(QLatin1Char('?')), QVariant())).join('\n');
            EXPECT_TRUE(全.contains("TABLE 銷貨資料 USING INDEX sqlite_autoindex_銷貨資料_1"))
                << c.說明 << "\n" << 全.toStdString();
            EXPECT_FALSE(全.contains("TEMP B-TREE")) << c.說明 << "\n" << 全.toStdString();
            if (c.界數 > 0) {
                EXPECT_TRUE(
                    全.contains("SEARCH TABLE 銷貨資料 AS 界 USING COVERING INDEX 銷貨資料_日期單號"))
                    << c.說明 << "\n" << 全.toStdString();
                EXPECT_TRUE(全.contains(QRegularExpression(
                    "SEARCH TABLE 銷貨資料 USING INDEX sqlite_autoindex_銷貨資料_1 "
                    "\\(銷貨單號>\\?")))
                    << c.說明 << "\n" << 全.toStdString();
                EXPECT_FALSE(全.contains("SCAN TABLE 銷貨資料")) << c.說明 << "\n" << 全.toStdString();
            }
            // A product typed: each slip asked for a matching line through
            // the lines' index, from the index alone for a code.
            const bool 代號 = c.選項 == 銷貨清單::產品代號;
            EXPECT_EQ(全.contains(QRegularExpression(
                          "SEARCH TABLE 銷貨明細 AS 明 USING (COVERING )?INDEX 銷貨明細_去空白單號產品")),
                      代號 || *c.方塊1)
                << c.說明 << "\n" << 全.toStdString();
            if (代號)
                EXPECT_TRUE(全.contains("TABLE 銷貨明細 AS 明 USING COVERING INDEX 銷貨明細_去空白單號產品"))
                    << c.說明 << "\n" << 全.toStdString();
            EXPECT_FALSE(全.contains("SCAN TABLE 銷貨明細")) << c.說明 << "\n" << 全.toStdString();
        }
        // The count goes by the range's own index, the pluses left out; a
        // range of every date keeps its plus and reads the slips in order.
        const QString 計數 = q.計數語法();
        EXPECT_FALSE(計數.contains("+銷貨資料")) << c.說明;
        EXPECT_EQ(計數.contains("+(銷貨資料.異動日期)"), c.界數 == 0) << c.說明;
        const QString 全 =
            查詢計畫(cn, 計數, QVariantList(計數.count(QLatin1Char('?')), QVariant())).join('\n');
        EXPECT_EQ(全.contains("SCAN TABLE 銷貨資料"), c.界數 == 0) << c.說明 << "\n" << 全.toStdString();
        EXPECT_EQ(全.contains("INDEX 銷貨資料_日期單號 (異動日期>? AND 異動日期<?)"), c.界數 > 0)
            << c.說明 << "\n" << 全.toStdString();
    }
}

}  // namespace
