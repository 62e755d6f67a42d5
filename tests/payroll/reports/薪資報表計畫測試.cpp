// The plans of the payroll reports on a firm's pay history, on a file without
// statistics and with a ten-year firm's: pay dates read their own slips
// through the pay-date index (one employee's through the employee's), never
// walking every slip for the order of the codes.
#include <gtest/gtest.h>

#include "payroll/reports/薪資報表陳述.h"
#include "support/十年統計計畫.h"

using namespace 薪資報表;

namespace {

using 薪資報表計畫測試 = 十年統計計畫;

const QString 表 = QStringLiteral("發薪資料");

struct 計畫案例 {
    const char* 名;
    語法 q;
    QString 索引;
};

void 檢查(資料庫連線& cn, const 計畫案例& k) {
    SCOPED_TRACE(k.名);
    const QStringList p = 查詢計畫(cn, k.q.sql, k.q.參數);
    const std::string 說 = (k.q.sql + u'\n' + p.join(u'\n')).toStdString();
    // Summed per employee, the planner may seek each employee's pay dates in
    // turn: as bounded as the pay-date index.
    EXPECT_TRUE(經索引讀取(p, 表, k.索引) ||
                (k.索引 == "發薪資料_薪資月份" && 跳讀範圍(p, 表, "發薪資料_員工代號", "薪資月份")))
        << 說;
    EXPECT_TRUE(不掃描(p, 表)) << 說;
}

TEST_P(薪資報表計畫測試, 狀況表依發薪日期讀取) {
    const 狀況條件 年{"1140101", "11412", "", ""};
    const 狀況條件 一人{"1140101", "11412", "E01", "E01"};
    const 狀況條件 幾人{"1140101", "1141231", "E01", "E10"};
    const QString 月 = "發薪資料_薪資月份", 人 = "發薪資料_員工代號";
    const 計畫案例 案例表[] = {
        {"月報", 月報陳述(年).查詢語法(), 月},
        {"月報 幾人", 月報陳述(幾人).查詢語法(), 月},
        {"月報 一人", 月報陳述(一人).查詢語法(), 人},
        {"個人年報", 個人年報陳述(年).查詢語法(), 月},
        {"個人年報 幾人", 個人年報陳述(幾人).查詢語法(), 月},
        {"個人年報 一人", 個人年報陳述(一人).查詢語法(), 人},
        {"年報", 年報陳述(年).查詢語法(), 月},
        {"年報 一人", 年報陳述(一人).查詢語法(), 人},
        {"年報 存在", 年報陳述(年).存在語法(), 月},
        {"個人年報 存在", 個人年報陳述(年).存在語法(), 月},
    };
    for (const auto& k : 案例表) 檢查(cn, k);
}

TEST_P(薪資報表計畫測試, 轉帳明細讀一個發薪日期) {
    for (const char* 模式 : {"", "1", "2"}) {
        檢查(cn, {模式, 轉帳陳述("1141105", 模式).查詢語法(), "發薪資料_薪資月份"});
        檢查(cn, {模式, 媒體檔陳述("1141105", 模式).查詢語法(), "發薪資料_薪資月份"});
    }
    檢查(cn, {"空白日期", 空白日期語法("1141105"), "發薪資料_薪資月份"});
}

TEST_P(薪資報表計畫測試, 勞健保稅金依發薪日期讀取) {
    const 勞健保條件 年{.起日 = "1140101", .迄日 = "1141231"};
    const 勞健保條件 名{.起日 = "1140101", .迄日 = "1141231", .員工 = "王"};
    const 勞健保條件 選{.起日 = "1140101", .迄日 = "1141231", .指定代號 = "E01"};
    const QString 月 = "發薪資料_薪資月份", 人 = "發薪資料_員工代號";
    const 計畫案例 案例表[] = {
        {"明細", 勞健保明細陳述(年).查詢語法(), 月},
        {"明細 姓名", 勞健保明細陳述(名).查詢語法(), 月},
        {"明細 指定", 勞健保明細陳述(選).查詢語法(), 人},
        {"總表", 勞健保總表陳述(年).查詢語法(), 月},
        {"總表 姓名", 勞健保總表陳述(名).查詢語法(), 月},
        {"總表 指定", 勞健保總表陳述(選).查詢語法(), 人},
        {"總表 存在", 勞健保總表陳述(年).存在語法(), 月},
    };
    for (const auto& k : 案例表) 檢查(cn, k);
}

INSTANTIATE_TEST_SUITE_P(統計, 薪資報表計畫測試, ::testing::Bool(), 統計參數名稱);

}  // namespace
