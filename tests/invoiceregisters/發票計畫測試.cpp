// The plans of the invoice lists on a firm's history, on a file without
// statistics and with a ten-year firm's: a period reads that period's
// invoices or slips through its index, never walking them all.
#include <gtest/gtest.h>

#include "invoiceregisters/發票登錄資料.h"
#include "support/十年統計計畫.h"

using namespace 發票登錄;

namespace {

using 發票計畫測試 = 十年統計計畫;

TEST_P(發票計畫測試, 有無發票的銷貨單依期間讀取) {
    for (bool 已開 : {false, true}) {
        const 語法 q = 銷貨清單語法(已開, "1141101", "1141130", "", QString(10, u'z'));
        const QStringList p = 查詢計畫(cn, q.sql, q.參數);
        // The customer range is open, from blank to ten z's, so two plans pass: the date index, or
        // the customer index bounded by both dates. Matching the whole bracket rejects a search on
        // the customer alone, which would read that customer's full history.
        EXPECT_TRUE(經索引讀取(p, "銷貨資料", "銷貨資料_日期單號") ||
                    讀取步驟(p, "銷貨資料")
                        .join(u'\n')
                        .contains("INDEX 銷貨資料_客戶日期單號 (客戶代號=? AND 異動日期>? AND 異動日期<?)"))
            << 說明(q.sql, p);
        EXPECT_TRUE(不掃描(p, "銷貨資料")) << 說明(q.sql, p);
        // The same code at both ends leaves one customer, and then the date index no longer
        // passes.
        const 語法 一位 = 銷貨清單語法(已開, "1141101", "1141130", "C1", "C1");
        const QStringList p1 = 查詢計畫(cn, 一位.sql, 一位.參數);
        EXPECT_TRUE(經索引讀取(p1, "銷貨資料", "銷貨資料_客戶日期單號")) << 說明(一位.sql, p1);
    }
}

TEST_P(發票計畫測試, 發票明細表依月份或建檔日期讀取) {
    for (bool 月報 : {false, true})
        for (int 排序 : {1, 2})
            for (bool 品名 : {false, true}) {
                明細條件 c;
                c.月報 = 月報;
                // The bounds change form with 月報: months such as 11411, or dates with dashes such
                // as 114-11-01.
                c.起 = 月報 ? "11411" : "114-11-01";
                c.迄 = 月報 ? "11412" : "114-11-30";
                c.排序 = 排序;
                c.列印品名 = 品名;
                const 語法 q = 明細清單語法(c);
                const QStringList p = 查詢計畫(cn, q.sql, q.參數);
                SCOPED_TRACE(std::to_string(月報) + std::to_string(排序) + std::to_string(品名));
                // The index follows 月報 alone, so neither sort order may move the read to another
                // one.
                EXPECT_TRUE(經索引讀取(p, "發票列印作業", 月報 ? "發票列印作業_月份號碼" : "發票列印作業_建檔順序"))
                    << 說明(q.sql, p);
                EXPECT_TRUE(不掃描(p, "發票列印作業") && 不掃描(p, "發票明細")) << 說明(q.sql, p);
            }
}

TEST_P(發票計畫測試, 發票登錄查詢與列印依發票日期讀取) {
    for (const 登錄定義* d : {&客戶登錄(), &廠商登錄()}) {
        const 語法 q = 查詢語法(*d, 0, "", "1141101", "1141130", false);
        const QStringList p = 查詢計畫(cn, q.sql, q.參數);
        // The index name is built from the table name, so both registers' tables need their own
        // _日期號碼 index.
        EXPECT_TRUE(經索引讀取(p, d->資料表, d->資料表 + "_日期號碼")) << 說明(q.sql, p);
        EXPECT_TRUE(不掃描(p, d->資料表)) << 說明(q.sql, p);
    }
    for (const 語法& q : 營業額步驟("A", "114-11-01", "114-11-30", false)) {
        // Steps that read other tables are skipped; the trailing space keeps a longer table name
        // from matching.
        if (!q.sql.contains("FROM 發票列印作業 ")) continue;
        const QStringList p = 查詢計畫(cn, q.sql, q.參數);
        EXPECT_TRUE(經索引讀取(p, "發票列印作業", "發票列印作業_建檔順序")) << 說明(q.sql, p);
    }
}

// Both fixture states are run because the planner may pick another index once it has statistics.
INSTANTIATE_TEST_SUITE_P(統計, 發票計畫測試, ::testing::Bool(), 統計參數名稱);

}  // namespace
