// The plans of the open-item lists on a firm's history, on a file without
// statistics and with a ten-year firm's: a list of months or dates reads
// those slips through the month or date index, never walking the slips.
#include <gtest/gtest.h>

#include "openitems/未結報表.h"
#include "support/十年統計計畫.h"

using namespace 未結報表;

namespace {

using 未結計畫測試 = 十年統計計畫;

TEST_P(未結計畫測試, 未結明細依月份或日期讀取) {
    for (帳別 帳 : {帳別::應收, 帳別::應付})
        for (bool 月份 : {true, false})
            for (bool 含已結 : {false, true})
                for (bool 印明細 : {false, true}) {
                    if (印明細 && 帳 == 帳別::應付) continue;
                    明細條件 c{.帳 = 帳, .月份 = 月份, .含已結 = 含已結, .印明細 = 印明細};
                    c.起 = 月份 ? "11401" : "1140101";
                    c.末 = 月份 ? "11412" : "1141231";
                    const 語法 q = 明細語法(c);
                    const QStringList p = 查詢計畫(cn, q.sql, q.參數);
                    const QString 表 = 帳 == 帳別::應收 ? "銷貨資料" : "進貨資料";
                    const QString 索引 = 表 + (月份 ? "_請款年月" : "_日期單號");
                    SCOPED_TRACE(std::to_string(int(帳)) + std::to_string(月份) + std::to_string(含已結) +
                                 std::to_string(印明細));
                    EXPECT_TRUE(經索引讀取(p, 表, 索引) ||
                                (!含已結 && 帳 == 帳別::應收 && 月份 && 經索引讀取(p, 表, "銷貨資料_未收")))
                        << 說明(q.sql, p);
                    EXPECT_TRUE(不掃描(p, 表) && 不掃描(p, "銷貨明細")) << 說明(q.sql, p);
                }
}

TEST_P(未結計畫測試, 未請款依日期讀取) {
    const 語法 q = 未請款語法({.日起 = "1141101", .日末 = "1141130"});
    const QStringList p = 查詢計畫(cn, q.sql, q.參數);
    // With the statistics the planner may seek each customer's slips of the
    // period in turn: as bounded as the date index.
    EXPECT_TRUE(經索引讀取(p, "銷貨資料", "銷貨資料_日期單號") ||
                (GetParam() && 讀取步驟(p, "銷貨資料")
                                   .join(u'\n')
                                   .contains("INDEX 銷貨資料_客戶日期單號 (客戶代號=? AND 異動日期>? AND 異動日期<?)")))
        << 說明(q.sql, p);
    EXPECT_TRUE(不掃描(p, "銷貨資料") && 不掃描(p, "銷貨明細")) << 說明(q.sql, p);
}

TEST_P(未結計畫測試, 應付帳齡依付款月份讀取) {
    for (bool 含已結 : {false, true}) {
        const 語法 q = 帳齡語法({.帳 = 帳別::應付, .月起 = "11401", .月末 = "11412", .含已結 = 含已結});
        const QStringList p = 查詢計畫(cn, q.sql, q.參數);
        EXPECT_TRUE(經索引讀取(p, "進貨資料", "進貨資料_請款年月")) << 說明(q.sql, p);
        EXPECT_TRUE(不掃描(p, "進貨資料")) << 說明(q.sql, p);
    }
}

// The monthly totals sum only the months asked for: a month's slips through
// the month index, one customer's through the customer's month index, a
// payment month's received slips through their slips' month.
TEST_P(未結計畫測試, 每月總表只讀所選月份) {
    struct 案例 {
        每月條件 c;
        QString 表, 索引;
    };
    const 案例 案例表[] = {
        {{.月起 = "11411", .月末 = "11411"}, "銷貨資料", "銷貨資料_請款年月"},
        {{.月起 = "11401", .月末 = "11412", .代號起 = "C0001", .代號末 = "C0500"}, "銷貨資料",
         "銷貨資料_請款年月"},
        {{.月起 = "11401", .月末 = "11412", .代號起 = "C0001", .代號末 = "C0001"}, "銷貨資料",
         "銷貨資料_客戶請款年月"},
        {{.帳 = 帳別::應付, .月起 = "11411", .月末 = "11411"}, "進貨資料", "進貨資料_請款年月"},
        {{.帳 = 帳別::應付, .月起 = "11401", .月末 = "11412", .代號起 = "V001", .代號末 = "V100"},
         "進貨資料", "進貨資料_請款年月"},
    };
    for (const 案例& k : 案例表) {
        const 語法 q = 每月語法(k.c);
        const QStringList p = 查詢計畫(cn, q.sql, q.參數);
        SCOPED_TRACE(k.索引.toStdString() + " " + k.c.代號起.toStdString());
        EXPECT_TRUE(經索引讀取(p, k.表, k.索引)) << 說明(q.sql, p);
        EXPECT_TRUE(不掃描(p, k.表)) << 說明(q.sql, p);
    }
}

INSTANTIATE_TEST_SUITE_P(統計, 未結計畫測試, ::testing::Bool(), 統計參數名稱);

}  // namespace
