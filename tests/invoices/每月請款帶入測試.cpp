// Invoice issuing's billing month: the customer's slips of that month alone,
// summed to the very row the grouped view 每月請款 gives for the month and
// customer (tax kind, total, total with tax), on a fixture of several
// months, customers with and without a chart row, amounts of odd shapes;
// and its plan on a ten-year firm's file: the month's slips through an
// index, never a walk of the slips.
#include <gtest/gtest.h>

#include "invoices/發票資料.h"
#include "platform/database/資料庫.h"
#include "support/十年統計計畫.h"
#include "support/暫存資料庫.h"

namespace {

class 每月請款帶入測試 : public ::testing::Test {
  protected:
    void SetUp() override {
        cn.執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 電話1, 聯絡人, 稅率別) VALUES "
                "('C1', '甲', '02-1', '王', '外加'), ('C2', '乙', NULL, NULL, '內含'), "
                "('C3', '丙', '03', '李', NULL)");
        struct 單 {
            const char* 客;
            const char* 月;
            const char* 合計;
            const char* 稅額;
        };
        const 單 單們[] = {
            {"C1", "11301", "100", "5"},      {"C1", "11301", "0.1", "0.2"},  {"C1", "11301", "1,000", "50"},
            {"C1", "11302", "33.335", "1.66"}, {"C1", "11302", "-20", "-1"},   {"C2", "11301", "7", ""},
            {"C2", "11303", "abc", "3"},       {"C3", "11301", "12.5", "0.63"}, {"C9", "11301", "8", "0.4"},
            {"C9", "11301", "2", "0.1"},       {"C1", "", "9", "1"},           {"C2", " 11301", "4", "4"},
            {"C1", "11301", nullptr, nullptr},
        };
        int n = 0;
        for (const 單& d : 單們)
            cn.執行("INSERT INTO 銷貨資料 (銷貨單號, 客戶代號, 請款年月, 應收合計, 應收稅額, 稅率別) "
                    "VALUES (?, ?, ?, ?, ?, '應稅')",
                    {QString("S%1").arg(++n), d.客, d.月, d.合計 ? QVariant(d.合計) : QVariant(),
                     d.稅額 ? QVariant(d.稅額) : QVariant()});
    }
    暫存資料庫 db;
    資料庫連線 cn{db.連線字串()};
};

TEST_F(每月請款帶入測試, 單月讀取等於每月請款檢視) {
    int 找到 = 0;
    for (const QString 月 : {"11301", "11302", "11303", "11304", "", " 11301 ", "113"})
        for (const QString 客 : {"C1", "C2", "C3", "C9", "C4", "", " C1"}) {
            SCOPED_TRACE((月 + "/" + 客).toStdString());
            const auto 新 = 發票資料::每月請款語法(月, 客);
            const 資料集 舊 = cn.查詢("SELECT 稅率別, 合計, 總計 FROM 每月請款 WHERE 請款年月 = ? AND 客戶代號 = ?",
                                       {月.trimmed(), 客.trimmed()});
            EXPECT_EQ(cn.查詢(新.sql, 新.參數).全部列(), 舊.全部列());
            const auto r = 發票資料::讀取請款(cn, "", 月, 客);
            ASSERT_EQ(r.找到, !舊.空的());
            if (!r.找到) continue;
            ++找到;
            EXPECT_EQ(r.稅率別, 舊.文字(0).trimmed());
            EXPECT_EQ(r.合計, 舊.數值(QStringLiteral("合計")));
            EXPECT_EQ(r.總計, 舊.數值(QStringLiteral("總計")));
        }
    EXPECT_GE(找到, 8);
    // The figures themselves, for one month: 100 + 0.1 + 1 (of "1,000") and no amount.
    const auto r = 發票資料::讀取請款(cn, "", "11301", "C1");
    EXPECT_EQ(r.稅率別, "外加");
    EXPECT_DOUBLE_EQ(r.合計, 101.1);
    EXPECT_DOUBLE_EQ(r.總計, 101.1 + 5.2 + 50);
}

using 每月請款帶入計畫測試 = 十年統計計畫;

TEST_P(每月請款帶入計畫測試, 只讀該月該客戶的銷貨) {
    const auto q = 發票資料::每月請款語法("11405", "C1");
    const QStringList 計畫 = 查詢計畫(cn, q.sql, q.參數);
    EXPECT_TRUE(經索引讀取(計畫, "銷貨資料", "銷貨資料_客戶請款年月") || 經索引讀取(計畫, "銷貨資料", "銷貨資料_未收") ||
                經索引讀取(計畫, "銷貨資料", "銷貨資料_請款年月"))
        << 說明(q.sql, 計畫);
    // Both the month and the customer bound the read where the index has them.
    const QStringList 步驟 = 讀取步驟(計畫, "銷貨資料");
    ASSERT_EQ(步驟.size(), 1) << 說明(q.sql, 計畫);
    EXPECT_TRUE(步驟[0].contains("客戶代號=?") && 步驟[0].contains("請款年月=?")) << 說明(q.sql, 計畫);
    EXPECT_TRUE(不掃描(計畫, "客戶資料")) << 說明(q.sql, 計畫);
}

INSTANTIATE_TEST_SUITE_P(十年, 每月請款帶入計畫測試, ::testing::Bool(), 統計參數名稱);

}  // namespace
