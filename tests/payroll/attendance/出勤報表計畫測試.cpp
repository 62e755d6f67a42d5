// The plans of the attendance lists on a firm's history, on a file without
// statistics and with a ten-year firm's: every layout of every kind reads the
// slips of its dates through the date index, never walking every slip for
// the order of the employees.
#include <gtest/gtest.h>

#include "payroll/attendance/出勤報表陳述.h"
#include "support/十年統計計畫.h"

namespace {

using 出勤報表計畫測試 = 十年統計計畫;

TEST_P(出勤報表計畫測試, 各版面依日期讀取) {
    for (出勤種類 種類 : {出勤種類::加班, 出勤種類::請假, 出勤種類::遲到}) {
        const 出勤定義& d = 出勤(種類);
        const QString 索引 = d.資料表 + "_日期單號";
        for (int 版面 = 0; 版面 < 出勤報表陳述::版面表(種類).size(); ++版面)
            for (const QString& 員工 : {QString(), QStringLiteral("王")})
                for (const QString& 類別 : {QString(), QStringLiteral("1")}) {
                    const 出勤列印條件 c{.版面 = 版面, .日起 = "1141101", .日末 = "1141130", .員工 = 員工,
                                         .類別 = 類別};
                    const 語法 q = 出勤報表陳述::查詢(種類, c);
                    const QStringList p = 查詢計畫(cn, q.sql, q.參數);
                    SCOPED_TRACE((d.名稱 + " " + QString::number(版面) + " " + 員工 + " " + 類別).toStdString());
                    // Summed per employee, the planner may seek each
                    // employee's dates in turn: as bounded as the date index.
                    EXPECT_TRUE(經索引讀取(p, d.資料表, 索引) ||
                                跳讀範圍(p, d.資料表, d.資料表 + "_員工日期", d.日期欄))
                        << 說明(q.sql, p);
                    EXPECT_TRUE(不掃描(p, d.資料表)) << 說明(q.sql, p);
                }
    }
}

INSTANTIATE_TEST_SUITE_P(統計, 出勤報表計畫測試, ::testing::Bool(), 統計參數名稱);

}  // namespace
