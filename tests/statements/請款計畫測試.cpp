// The plans of the billing and vendor payable statements on a firm's
// history, on a file without statistics and with a ten-year firm's: a month
// of every customer (vendor) reads that month's slips through the month
// index, one customer (vendor) its own slips through its index; neither
// walks the slips of other months. With the statistics the planner may
// skip-scan the customer's month index instead: each customer sought at the
// month, as bounded as the month index.
#include <gtest/gtest.h>

#include "statements/廠商應付明細.h"
#include "statements/請款合計.h"
#include "statements/請款明細.h"
#include "support/十年統計計畫.h"

namespace {

using 請款計畫測試 = 十年統計計畫;

TEST_P(請款計畫測試, 請款明細依請款年月或一位客戶讀取) {
    const QString 十z(10, u'z');
    struct 例 {
        const char* 名;
        QString 客戶起, 客戶末;
        const char* 索引;
    };
    const 例 例們[] = {
        {"every customer", "", 十z, "銷貨資料_請款年月"},
        {"a range of customers", "C1", "C5", "銷貨資料_請款年月"},
        {"one customer", "C1", "C1", "銷貨資料_客戶請款年月"},
    };
    for (const 例& e : 例們)
        for (auto 種類 : {請款明細::報表種類::表1, 請款明細::報表種類::表2, 請款明細::報表種類::表3}) {
            for (bool 金額 : {false, true}) {
                請款明細::選項 o;
                o.種類 = 種類;
                o.金額 = 金額;
                const 語法 q = 請款明細::查詢語法(o, "11411", "11411", e.客戶起, e.客戶末);
                const QStringList p = 查詢計畫(cn, q.sql, q.參數);
                SCOPED_TRACE(std::string(e.名) + " kind " + std::to_string(int(種類)));
                EXPECT_TRUE(經索引讀取(p, "銷貨資料", e.索引) ||
                            (GetParam() && 跳讀範圍(p, "銷貨資料", "銷貨資料_客戶請款年月", "請款年月")))
                    << 說明(q.sql, p);
                EXPECT_TRUE(不掃描(p, "銷貨資料") && 不掃描(p, "銷貨明細")) << 說明(q.sql, p);
                if (種類 != 請款明細::報表種類::表2) {
                    EXPECT_TRUE(經索引讀取(p, "銷貨明細", "sqlite_autoindex_銷貨明細_1")) << 說明(q.sql, p);
                }
            }
        }
}

TEST_P(請款計畫測試, 廠商應付明細依付款月份或一家廠商讀取) {
    const QString 十z(10, u'z');
    struct 例 {
        const char* 名;
        QString 年月起, 廠商起, 廠商末;
        const char* 索引;
    };
    const 例 例們[] = {
        {"every vendor", "11411", "", 十z, "進貨資料_請款年月"},
        {"a range of vendors", "11411", "V1", "V5", "進貨資料_請款年月"},
        {"one vendor", "11411", "V1", "V1", "進貨資料_廠商日期單號"},
    };
    for (const 例& e : 例們) {
        const 語法 q = 廠商應付明細::查詢語法(e.年月起, "11411", e.廠商起, e.廠商末);
        const QStringList p = 查詢計畫(cn, q.sql, q.參數);
        SCOPED_TRACE(e.名);
        EXPECT_TRUE(經索引讀取(p, "進貨資料", e.索引)) << 說明(q.sql, p);
        EXPECT_FALSE(p.join(u'\n').contains("SCAN TABLE 進貨資料")) << 說明(q.sql, p);
        EXPECT_TRUE(不掃描(p, "進貨資料") && 不掃描(p, "進貨明細")) << 說明(q.sql, p);
    }
}

// The footers' look-ups of a run: each customer's invoice note sought by its
// key, its open slips of earlier months and its slips of the month walked
// through an index on the customer first, in order (the sums grouped as
// read, no sorting: they add up as the one-customer statements do), never
// the slips of every customer.
TEST_P(請款計畫測試, 帳單查詢依客戶索引讀取) {
    QStringList 客戶們;
    for (int i = 1; i <= 900; ++i) 客戶們 << QStringLiteral("C%1").arg(i, 5, 10, QLatin1Char('0'));
    for (const QStringList& c : {QStringList{"C1"}, 客戶們}) {
        const 語法 f = 請款合計::帳單發票語法("11411", c);
        const QStringList pf = 查詢計畫(cn, f.sql, f.參數);
        EXPECT_TRUE(經索引讀取(pf, "客戶發票明細", "sqlite_autoindex_客戶發票明細_1")) << 說明(f.sql, pf);
        const struct {
            語法 q;
            const char* 索引;
        } 餘額[] = {{請款合計::帳單前期語法("11411", c), "銷貨資料_客戶未收"},
                    {請款合計::帳單本期語法("11411", c), "銷貨資料_客戶請款年月"}};
        for (const auto& e : 餘額) {
            const QStringList p = 查詢計畫(cn, e.q.sql, e.q.參數);
            EXPECT_TRUE(讀取步驟(p, "銷貨資料").value(0).contains(QStringLiteral("INDEX ") + e.索引 + u' '))
                << 說明(e.q.sql, p);
            EXPECT_TRUE(不掃描(p, "銷貨資料")) << 說明(e.q.sql, p);
            EXPECT_FALSE(p.join(u'\n').contains("TEMP B-TREE")) << 說明(e.q.sql, p);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(統計, 請款計畫測試, ::testing::Bool(), 統計參數名稱);

}  // namespace
