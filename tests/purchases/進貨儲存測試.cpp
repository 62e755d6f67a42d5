// The purchase slip save: stock by receipt, cost prices and price records,
// the voucher, the change log, numbering, renumbering, copies, totals and the
// refusals, each through the service on a real database file.

#include "進貨測試資料.h"

namespace {

// ---- Stock: the effect of one save by the receipt date before and after ----

struct 庫存案例 {
    const char* 名稱;
    const char* 原確認;  // nullptr: a new slip
    const char* 新確認;
    double 原數量, 新數量;
    const char* A庫存;  // A starts at 10 (before the first save)
};

class 庫存效果 : public 進貨測試, public ::testing::WithParamInterface<庫存案例> {};

TEST_P(庫存效果, 依入庫確認移動庫存) {
    const auto& c = GetParam();
    SCOPED_TRACE(c.名稱);
    QString 單號;
    if (c.原確認) {
        auto r = 存新單(表頭(c.原確認), {列("1", "A", c.原數量, 100)});
        ASSERT_TRUE(r.成功) << r.訊息.toStdString();
        單號 = r.單號;
        auto h = 表頭(c.新確認);
        h.進貨單號 = 單號;
        r = 存修改(單號, h, {列("1", "A", c.新數量, 100)});
        ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    } else {
        ASSERT_TRUE(存新單(表頭(c.新確認), {列("1", "A", c.新數量, 100)}).成功);
    }
    EXPECT_EQ(庫存(cn, "A"), c.A庫存);
}

INSTANTIATE_TEST_SUITE_P(
    表, 庫存效果,
    ::testing::Values(庫存案例{"新單未入庫", nullptr, "", 0, 5, "10"},
                      庫存案例{"新單入庫", nullptr, "1140521", 0, 2.5, "12.5"},
                      庫存案例{"未入庫改未入庫", "", "", 5, 7, "10"},
                      庫存案例{"未入庫改入庫", "", "1140521", 5, 5, "15"},
                      庫存案例{"入庫改數量", "1140521", "1140522", 10, 12, "22"},
                      庫存案例{"入庫清空確認", "1140521", "", 10, 10, "10"},
                      庫存案例{"小數兩位", nullptr, "1140521", 0, 0.125, "10.13"}));

TEST_F(進貨測試, 空庫存與不存在的產品) {
    const auto r =
        存新單(表頭("1140521"), {列("1", "N", 4, 10), 列("2", "X", 3, 10), 列("3", "", 0, 0)});
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(庫存(cn, "N"), "4");
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 產品資料 WHERE 產品代號 = 'X'"), 0);
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 進貨明細"), 3);  // the line without product too
    // A line deleted from a received slip: its quantity goes back out.
    auto h = 表頭("1140521");
    h.進貨單號 = r.單號;
    ASSERT_TRUE(存修改(r.單號, h, {列("2", "X", 3, 10)}).成功);
    EXPECT_EQ(庫存(cn, "N"), "0");
}

// ---- Cost price and price records ----

TEST_F(進貨測試, 新單記成本價與調價記錄) {
    cn.執行(
        "INSERT INTO 產品調價記錄 (廠商代號, 產品代號, 調價人員代號, 調價人員, 備註, 單價) "
        "VALUES ('V1', 'B', 'S1', '老張', '舊', '7')");
    const auto r = 存新單(表頭(), {列("1", "A", 2, 100), 列("2", "A", 3, 120), 列("3", "B", 1, 0),
                                   列("4", "X", 1, 9)});
    ASSERT_TRUE(r.成功);
    EXPECT_EQ(值("SELECT 成本價格 FROM 產品資料 WHERE 產品代號 = 'A'"), "120");
    EXPECT_EQ(值("SELECT 成本價格 FROM 產品資料 WHERE 產品代號 = 'B'"), "");  // 單價 0 leaves it
    EXPECT_EQ(
        值("SELECT 數量 || '/' || 單價 || '/' || 調價日期 || '/' || 廠商簡稱 FROM 產品調價記錄 "
           "WHERE 產品代號 = 'A'"),
        "3/120/1140520/甲廠");
    EXPECT_TRUE(cn.單值("SELECT 調價人員代號 FROM 產品調價記錄 WHERE 產品代號 = 'A'").isNull());
    EXPECT_EQ(值("SELECT 單價 || 調價人員 || 備註 FROM 產品調價記錄 WHERE 產品代號 = 'B'"),
              "0老張舊");
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 產品調價記錄 WHERE 產品代號 = 'X'"), 1);
    // A change touches neither.
    auto h = 表頭();
    h.進貨單號 = r.單號;
    ASSERT_TRUE(存修改(r.單號, h, {列("1", "A", 2, 80)}).成功);
    EXPECT_EQ(值("SELECT 成本價格 FROM 產品資料 WHERE 產品代號 = 'A'"), "120");
    EXPECT_EQ(值("SELECT 單價 FROM 產品調價記錄 WHERE 產品代號 = 'A'"), "120");
}

TEST_F(進貨測試, 複製用新日期且不入庫不開傳票) {
    const auto r =
        存新單(表頭("1140521"), {列("1", "A", 2, 100), 列("3", "B", 1, 50), 列("7", "A", 1, 90)});
    ASSERT_TRUE(r.成功);
    cn.執行("UPDATE 進貨資料 SET 發票號碼 = 'AB123', 報價單號 = 'Q1', 已付金額 = '300'");
    const auto c = 存複製("", "1140615", 表頭("1140521"),
                          {列("1", "A", 2, 100), 列("3", "B", 1, 50), 列("7", "A", 1, 90)});
    ASSERT_TRUE(c.成功) << c.訊息.toStdString();
    EXPECT_EQ(c.單號, "114050002");  // today's prefix (the clock's May), not the copy date's
    EXPECT_EQ(
        值("SELECT group_concat(序) FROM (SELECT 序 FROM 進貨明細 WHERE 進貨單號 = ? ORDER BY 序)",
           {c.單號}),
        "1,2,3");
    EXPECT_EQ(值("SELECT coalesce(帳款確認, '無') || coalesce(發票號碼, '無') || "
                 "coalesce(報價單號, '無') || 已付金額 "
                 "|| 異動日期 FROM 進貨資料 WHERE 進貨單號 = ?",
                 {c.單號}),
              "無無無01140615");
    EXPECT_EQ(庫存(cn, "A"), "13");  // only the original's 3
    EXPECT_EQ(c.傳票ID, "");
    // The price records keep the date of the slip copied, not the copy's.
    EXPECT_EQ(值("SELECT 調價日期 FROM 產品調價記錄 WHERE 產品代號 = 'B'"), "1140520");
    EXPECT_EQ(值("SELECT 序 FROM 記錄_進貨 WHERE 進貨單號 = ?", {c.單號}), "1");
}

// ---- Voucher ----

TEST_F(進貨測試, 傳票分錄) {
    const auto r = 存新單(表頭("1140521"), {列("1", "A", 10, 100)});
    ASSERT_TRUE(r.成功);
    EXPECT_EQ(r.傳票ID, "11405210001");
    EXPECT_EQ(值("SELECT DATE || '/' || 單號 || '/' || coalesce(審單, '無') FROM 轉帳傳票作業"),
              "1140521/進" + r.單號 + "/無");
    EXPECT_EQ(值("SELECT group_concat(x, ';') FROM (SELECT NO || ' ' || 借方代號 || 借方科目 || "
                 "借方金額 || ' ' || "
                 "coalesce(貸方代號 || 貸方科目 || 貸方金額, '-') || ' ' || 說明 AS x FROM "
                 "轉帳傳票作業明細 ORDER BY NO)"),
              "1 5201進貨1000 2201應付帳款1050 " + r.單號 + " , 甲廠;2 1301進項稅額50 - " + r.單號 +
                  " , 甲廠");
    EXPECT_TRUE(cn.單值("SELECT 貸方單號 FROM 轉帳傳票作業明細 WHERE NO = 2").isNull());
}

struct 傳票案例 {
    const char* 名稱;
    const char* 確認;
    double 合計, 稅額;
    bool 不產生;
    int 傳票數, 分錄數;
};

class 傳票條件 : public 進貨測試, public ::testing::WithParamInterface<傳票案例> {};

// A received slip with a voucher, saved again under each case: the voucher
// stays (with its ID), goes, or loses its tax line.
TEST_P(傳票條件, 再存一次) {
    const auto& c = GetParam();
    SCOPED_TRACE(c.名稱);
    const auto r = 存新單(表頭("1140521"), {列("1", "A", 10, 100)});
    ASSERT_TRUE(r.成功);
    cn.執行("UPDATE 轉帳傳票作業 SET 審單 = 'V'");
    環境.不產生傳票 = c.不產生;
    auto h = 表頭(c.確認, c.合計, c.稅額);
    h.進貨單號 = r.單號;
    const auto r2 = 存修改(r.單號, h, {列("1", "A", 10, 100)});
    ASSERT_TRUE(r2.成功) << r2.訊息.toStdString();
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 轉帳傳票作業"), c.傳票數);
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 轉帳傳票作業明細"), c.分錄數);
    if (c.傳票數) {
        EXPECT_EQ(r2.傳票ID, "11405210001");  // kept, also for another receipt date
        EXPECT_EQ(值("SELECT DATE || coalesce(審單, '無') FROM 轉帳傳票作業"),
                  QString(c.確認) + "無");
    }
}

INSTANTIATE_TEST_SUITE_P(表, 傳票條件,
                         ::testing::Values(傳票案例{"新金額", "1140521", 2000, 100, false, 1, 2},
                                           傳票案例{"零稅", "1140521", 1000, 0, false, 1, 1},
                                           傳票案例{"改確認日", "1140601", 1000, 50, false, 1, 2},
                                           傳票案例{"清空確認", "", 1000, 50, false, 0, 0},
                                           傳票案例{"總計為零", "1140521", 0, 0, false, 0, 0},
                                           傳票案例{"設定8", "1140521", 1000, 50, true, 0, 0}));

TEST_F(進貨測試, 未入庫不開傳票_入庫後才開) {
    const auto r = 存新單(表頭(), {列("1", "A", 1, 100)});
    ASSERT_TRUE(r.成功);
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 轉帳傳票作業"), 0);
    cn.執行("INSERT INTO 轉帳傳票作業 (ID, DATE, 單號) VALUES ('11405250001', '1140525', '其他')");
    auto h = 表頭("1140525");
    h.進貨單號 = r.單號;
    const auto r2 = 存修改(r.單號, h, {列("1", "A", 1, 100)});
    ASSERT_TRUE(r2.成功);
    EXPECT_EQ(r2.傳票ID, "11405250002");
    // The 25th is the closing day: still May's payable.
    EXPECT_EQ(值("SELECT 請款年月 FROM 進貨資料"), "11405");
    EXPECT_EQ(值("SELECT 付款年月 || '/' || 應付金額 || '/' || CAST(未付金額 AS INTEGER) FROM "
                 "進貨未付明細"),
              "11405/1050/1050");
}

// A received slip is a payable whoever saves it: the service works its
// payable month out from the vendor's closing day (a caller that hands none,
// or another one, included), so the open payables list holds what the
// vouchers post to 2201: new, received by a change, moved to another date,
// copied (a copy is not received) and taken back out of receipt.
TEST_F(進貨測試, 應付帳款餘額等於未付款明細表) {
    const auto 存 = [&](進貨表頭 h) {
        const auto r = 存新單(h, {列("1", "A", 2, 500)});
        EXPECT_TRUE(r.成功) << r.訊息.toStdString();
        return r.單號;
    };
    auto 後 = 表頭("1140526");  // after V1's closing day 25: June's
    const QString 一 = 存(後);
    auto 乙 = 表頭("1140510");
    乙.廠商代號 = "V2";  // no closing day
    乙.請款年月 = "11312";
    const QString 二 = 存(乙);
    const QString 三 = 存(表頭());
    auto 收 = 表頭("1141231");
    收.進貨單號 = 三;
    ASSERT_TRUE(存修改(三, 收, {列("1", "A", 2, 500)}).成功);  // December 31st: January's
    const QString 四 = 存(表頭("1140520"));
    auto 退 = 表頭();
    退.進貨單號 = 四;
    ASSERT_TRUE(存修改(四, 退, {列("1", "A", 2, 500)}).成功);
    ASSERT_TRUE(存複製("", "1140601", 表頭("1140601"), {列("1", "A", 1, 100)}).成功);
    EXPECT_EQ(值("SELECT group_concat(進貨單號 || ':' || coalesce(請款年月, ''), ' ') FROM "
                 "(SELECT * FROM 進貨資料 ORDER BY 進貨單號)"),
              一 + ":11406 " + 二 + ":11405 " + 三 + ":11501 " + 四 + ": 114050005:");
    const QString 應付 =
        值("SELECT sum(CASE WHEN 貸方代號 = '2201' THEN val(貸方金額) ELSE 0 END) - "
           "sum(CASE WHEN 借方代號 = '2201' THEN val(借方金額) ELSE 0 END) FROM 轉帳傳票作業明細");
    EXPECT_EQ(應付, "3150");
    EXPECT_EQ(值("SELECT sum(應付金額 - 已付金額) FROM 未付款明細表"), 應付);
}

TEST_F(進貨測試, 未入庫不算應付) {
    ASSERT_TRUE(存新單(表頭(), {列("1", "A", 1, 100)}).成功);
    EXPECT_EQ(值("SELECT coalesce(請款年月, '') || '/' || 應付金額 || '/' || CAST(未付金額 AS "
                 "INTEGER) FROM 進貨未付明細 "
                 "JOIN 進貨資料 USING (進貨單號)"),
              "/0/0");
}

// ---- Change log ----

TEST_F(進貨測試, 異動記錄逐次加一) {
    const auto r = 存新單(表頭(), {列("1", "A", 1, 100)});
    auto h = 表頭();
    h.進貨單號 = r.單號;
    環境.時刻 = 環境.時刻.addSecs(3600 * 5);
    ASSERT_TRUE(存修改(r.單號, h, {列("1", "A", 1, 100)}).成功);
    ASSERT_TRUE(存修改(r.單號, h, {列("1", "A", 1, 100)}).成功);
    EXPECT_EQ(值("SELECT group_concat(x, ';') FROM (SELECT 序 || 人員 || 時間 AS x FROM 記錄_進貨 "
                 "ORDER BY 序)"),
              "1王小明1140520-09:05:07;2王小明1140520-14:05:07;3王小明1140520-14:05:07");
}

// ---- Numbering ----

struct 編號案例 {
    const char* 名稱;
    bool 依日;
    const char* 既有;  // comma-separated numbers already stored
    const char* 日期;
    const char* 期望;
};

class 編號 : public 進貨測試, public ::testing::WithParamInterface<編號案例> {};

TEST_P(編號, 依單據日期前置) {
    const auto& c = GetParam();
    SCOPED_TRACE(c.名稱);
    環境.依日編號 = c.依日;
    for (const QString& n : QString(c.既有).split(',', Qt::SkipEmptyParts))
        cn.執行("INSERT INTO 進貨資料 (進貨單號, 異動日期) VALUES (?, '1140101')", {n});
    auto h = 表頭();
    h.異動日期 = c.日期;
    const auto r = 存新單(h, {});
    if (QString(c.期望).startsWith("!")) {
        EXPECT_FALSE(r.成功);
        EXPECT_EQ(r.訊息, 進貨資料::用完訊息);
        EXPECT_EQ(r.標題, "儲存錯誤");
        EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 記錄_進貨"), 0);
    } else {
        ASSERT_TRUE(r.成功) << r.訊息.toStdString();
        EXPECT_EQ(r.單號, c.期望);
    }
}

INSTANTIATE_TEST_SUITE_P(
    表, 編號,
    ::testing::Values(編號案例{"月首張", false, "", "1140520", "114050001"},
                      編號案例{"月有空號", false, "114050012,114050041", "1140520", "114050042"},
                      編號案例{"前月單據", false, "114050003", "1140410", "114040001"},
                      編號案例{"日首張", true, "", "1140520", "114052001"},
                      編號案例{"日接續", true, "114052007,114052106", "1140520", "114052008"},
                      編號案例{"尾碼非數字不算", false, "11405012A", "1140520", "114050001"},
                      編號案例{"手打號碼旁接續", false, "114050012,11405A-01", "1140520", "114050013"},
                      編號案例{"月用完", false, "114059999", "1140520", "!"},
                      編號案例{"日用完", true, "114052099", "1140520", "!"}));

// ---- Renumbering, its cascade and its rollback ----

class 改號 : public 進貨測試 {
  protected:
    QString 舊;
    void SetUp() override {
        進貨測試::SetUp();
        const auto r = 存新單(表頭("1140521"), {列("1", "A", 2, 100)});
        ASSERT_TRUE(r.成功);
        舊 = r.單號;
        加銷帳表頭(cn, false, "F1", 舊);
        cn.執行("INSERT INTO 付款銷帳明細 (付款單號, 序, 進貨單號) VALUES ('F1', 1, ?)", {舊});
        cn.執行("INSERT INTO 報價作業 (報價單號, 進貨單號) VALUES ('Q1', ?)", {舊});
        cn.執行("INSERT INTO 入庫作業 (單號, 進貨單號) VALUES ('I1', ?)", {舊});
        cn.執行("INSERT INTO 入庫明細 (單號, 序, 產品代號, 數量) VALUES ('I1', 1, 'B', '4')");
        cn.執行("UPDATE 進貨資料 SET 報價單號 = 'Q1' WHERE 進貨單號 = ?", {舊});
    }
    int 帶號(const QString& 號) {
        int n = 0;
        for (const char* 表 :
             {"進貨資料", "進貨明細", "記錄_進貨", "付款銷帳明細", "報價作業", "入庫作業"})
            n += 筆數(cn, QString("SELECT count(*) FROM %1 WHERE 進貨單號 = ?").arg(表), {號});
        return n;
    }
};

TEST_F(改號, 改成空號全部跟著改) {
    auto h = 表頭("1140521");
    h.進貨單號 = "114059000";
    h.報價單號 = "Q1";
    const auto r = 存修改(舊, h, {列("1", "A", 2, 100)});
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(帶號(舊), 0);
    EXPECT_EQ(帶號("114059000"), 7);  // and the change-log row of this save
    EXPECT_EQ(值("SELECT 單號 FROM 轉帳傳票作業"), "進114059000");
    EXPECT_EQ(r.傳票ID, "11405210001");
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 入庫明細"), 1);  // the stock-in slip is kept
    EXPECT_EQ(庫存(cn, "A"), "12");
}

TEST_F(改號, 改成已有單號整筆還原) {
    ASSERT_TRUE(存新單(表頭(), {列("1", "B", 1, 10)}).成功);  // 114050002
    auto h = 表頭("");
    h.進貨單號 = "114050002";
    const auto r = 存修改(舊, h, {列("1", "A", 9, 100)});
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.訊息, 進貨資料::重複訊息);
    EXPECT_EQ(r.標題, "更新錯誤");
    EXPECT_EQ(帶號(舊), 6);
    EXPECT_EQ(庫存(cn, "A"), "12");
    EXPECT_EQ(值("SELECT 數量 FROM 進貨明細 WHERE 進貨單號 = ?", {舊}), "2");
    EXPECT_EQ(值("SELECT 單號 FROM 轉帳傳票作業"), "進" + 舊);
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 進貨明細 WHERE 進貨單號 = '114050002'"), 1);
}

// ---- Refusals ----

TEST_F(進貨測試, 總計不等於合計加稅額不存) {
    auto h = 表頭("1140521");
    h.總計 = 1100;
    const auto r = 存新單(h, {列("1", "A", 1, 100)});
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.訊息, 進貨資料::總計訊息);
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 進貨資料"), 0);
}

// The totals, the payable and the voucher follow the tax kind: a kind
// outside 外稅, 內稅 and 零稅 is refused before anything is written, with
// amounts typed or not, on a new slip and on a change of a stored one.
TEST_F(進貨測試, 未知稅率別在任何設定都不存) {
    const auto 原 = 存新單(表頭("1140521"), {列("1", "A", 1, 100)});
    ASSERT_TRUE(原.成功) << 原.訊息.toStdString();
    for (const bool 固定 : {true, false})
        for (const bool 修改 : {false, true})
            for (const char* 別 : {"XX", "免稅", "", "外稅 ", "零稅"}) {
                SCOPED_TRACE(std::string(別) + (固定 ? " fixed" : " typed") +
                             (修改 ? " change" : " new"));
                環境.固定金額 = 固定;
                auto h = 表頭("1140521");
                h.稅率別 = 別;
                if (修改) h.進貨單號 = 原.單號;
                const int 前 = 筆數(cn, "SELECT count(*) FROM 進貨資料");
                const QString 影像前 = 進貨資料::戳記(cn, 原.單號);
                const auto r = 修改 ? 存修改(原.單號, h, {列("1", "A", 1, 100)})
                                    : 存新單(h, {列("1", "A", 1, 100)});
                const bool 拒 = QString(別).trimmed() != "外稅" && QString(別) != "零稅";
                EXPECT_EQ(r.成功, !拒) << r.訊息.toStdString();
                EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 進貨資料"), 前 + (拒 || 修改 ? 0 : 1));
                if (拒) {
                    EXPECT_EQ(r.訊息, 稅率別訊息);
                    EXPECT_EQ(r.焦點, "cbo稅率別");
                    EXPECT_EQ(進貨資料::戳記(cn, 原.單號), 影像前);
                }
            }
}

// Amounts that may not be typed (設定4): the service works the lines'
// amounts and the totals out from the lines under the tax kind at the
// vendor's 5 %, whatever totals the caller hands, a new slip and a change
// alike, and the voucher books what the slip holds. The lines: 3 × 100.4
// typed as 999 (301) and 1 × 31.6 (32), 333 in all.
TEST_F(進貨測試, 固定金額時明細與合計由服務計算) {
    環境.固定金額 = true;
    const auto 原 = 存新單(表頭("1140521"), {列("1", "A", 1, 100)});
    ASSERT_TRUE(原.成功) << 原.訊息.toStdString();
    const struct {
        const char* 情形;
        bool 修改;
        const char* 稅率別;
        double 合計, 稅額, 總計;  // handed
        const char* 存入;        // 成本/合計/稅額/總計 stored
        const char* 傳票;        // 5201 debit, 2201 credit, 1301 debit
    } 表[] = {
        {"off the lines, summing", false, "外稅", 9, 1, 10, "6/333/17/350", "333:350 17:"},
        {"not their sum", false, "外稅", 1000, 50, 2000, "6/333/17/350", "333:350 17:"},
        {"exclusive figures on an inclusive slip", false, "內稅", 333, 17, 350, "6/317/16/333",
         "317:333 16:"},
        {"none", false, "零稅", 0, 0, 0, "6/333/0/333", "333:333"},
        {"negative", false, "外稅", -333, -17, -350, "6/333/17/350", "333:350 17:"},
        {"a change, off the lines", true, "外稅", 1, 0, 1, "6/333/17/350", "333:350 17:"},
        {"a change, not their sum", true, "內稅", 100, 5, 5, "6/317/16/333", "317:333 16:"},
    };
    for (const auto& c : 表) {
        SCOPED_TRACE(c.情形);
        auto h = 表頭("1140521");
        h.稅率別 = c.稅率別;
        h.合計 = c.合計;
        h.稅額 = c.稅額;
        h.總計 = c.總計;
        h.成本 = 99;
        auto 一 = 列("1", "A", 3, 100.4);
        一.小計 = "999";
        auto 二 = 列("2", "B", 1, 31.6);
        if (c.修改) h.進貨單號 = 原.單號;
        const auto r = c.修改 ? 存修改(原.單號, h, {一, 二}) : 存新單(h, {一, 二});
        ASSERT_TRUE(r.成功) << r.訊息.toStdString();
        EXPECT_EQ(值("SELECT 成本 || '/' || 合計 || '/' || 稅額 || '/' || 總計 FROM 進貨資料 "
                     "WHERE 進貨單號 = ?",
                     {r.單號}),
                  c.存入);
        EXPECT_EQ(值("SELECT group_concat(小計, '/') FROM (SELECT 小計 FROM 進貨明細 "
                     "WHERE 進貨單號 = ? ORDER BY 序)",
                     {r.單號}),
                  "301/32");
        EXPECT_EQ(值("SELECT group_concat(coalesce(借方金額, '') || ':' || coalesce(貸方金額, ''), "
                     "' ') FROM (SELECT 借方金額, 貸方金額 FROM 轉帳傳票作業明細 WHERE ID = ? "
                     "ORDER BY NO)",
                     {r.傳票ID}),
                  c.傳票);
    }
}

// A caller the form would not have let through, or a station whose screen
// the file has moved past: refused with nothing written. A received slip of
// 2 A at 100 stands throughout; "改" cases change it, the others add one.
TEST_F(進貨測試, 不符的總計不存在的廠商與舊畫面整筆拒絕) {
    const auto 原 = 存新單(表頭("1140521", 200, 10), {列("1", "A", 2, 100)});
    ASSERT_TRUE(原.成功);
    const QString 戳 = 進貨資料::戳記(cn, 原.單號);
    struct 案例 {
        const char* 情形;
        bool 修改;
        double 總計;
        const char* 廠商;
        const char* 他處;  // what another station wrote after the screen showed the slip
        QString 訊息;
        const char* 焦點;  // the box the form is sent to
    };
    const std::vector<案例> 表{
        {"總計不符", false, 1100, "V1", "", 進貨資料::總計訊息, "txt總計"},
        {"改成不符的總計", true, 1100, "V1", "", 進貨資料::總計訊息, "txt總計"},
        {"廠商不存在", false, 1050, "V9", "", 廠商不存在訊息.arg("V9"), "txt廠商代號"},
        {"改成不存在的廠商", true, 1050, "V9", "", 廠商不存在訊息.arg("V9"), "txt廠商代號"},
        {"他處直接改了總計", true, 1050, "V1", "UPDATE 進貨資料 SET 總計 = '315'",
         進貨資料::異動訊息, ""},
        {"他處改了明細數量", true, 1050, "V1", "UPDATE 進貨明細 SET 數量 = '3'", 進貨資料::異動訊息,
         ""},
    };
    for (const auto& c : 表) {
        SCOPED_TRACE(c.情形);
        if (*c.他處) cn.執行(c.他處);
        const QString 前 = 進貨資料::戳記(cn, 原.單號) + 傳票們() + 庫存(cn, "A") +
                           值("SELECT count(*) FROM 進貨資料");
        auto h = 表頭("1140521");
        h.總計 = c.總計;
        h.廠商代號 = c.廠商;
        if (c.修改) h.進貨單號 = 原.單號;
        const auto r = c.修改 ? 存修改(原.單號, h, {列("1", "A", 7, 100)}, 戳)
                              : 存新單(h, {列("1", "A", 7, 100)});
        EXPECT_FALSE(r.成功);
        EXPECT_EQ(r.訊息, c.訊息);
        EXPECT_EQ(r.焦點, c.焦點);
        EXPECT_EQ(進貨資料::戳記(cn, 原.單號) + 傳票們() + 庫存(cn, "A") +
                      值("SELECT count(*) FROM 進貨資料"),
                  前);
    }
    // The delete from the stale screen as well, and one that shows nothing.
    for (const QString& 顯示 : {戳, QString()}) {
        const auto d = 進貨資料::刪除(環境, 原.單號, 顯示);
        EXPECT_FALSE(d.成功);
        EXPECT_EQ(d.訊息, 進貨資料::異動訊息);
    }
    auto h = 表頭("1140521");
    h.進貨單號 = 原.單號;
    EXPECT_EQ(存修改(原.單號, h, {列("1", "A", 7, 100)}, QString()).訊息, 進貨資料::異動訊息);
    EXPECT_EQ(值("SELECT count(*) FROM 進貨資料"), "1");
}

// Money is stored to the places the books keep, once, as it is written.
TEST_F(進貨測試, 金額以帳冊位數寫入) {
    auto h = 表頭("1140521", 99.99895, 5);
    h.總計 = 104.99895;
    auto l = 列("1", "A", 1, 0);
    l.單價 = l.小計 = "99.99895";
    const auto r = 存新單(h, {l});
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(值("SELECT 合計 || '/' || 稅額 || '/' || 總計 FROM 進貨資料"), "99.999/5/104.999");
    EXPECT_EQ(值("SELECT 單價 || '/' || 小計 FROM 進貨明細"), "99.999/99.999");
    EXPECT_EQ(
        值("SELECT group_concat(coalesce(借方金額, '') || ':' || coalesce(貸方金額, ''), ' ') "
           "FROM 轉帳傳票作業明細"),
        "99.999:104.999 5:");
}

TEST_F(進貨測試, 重複序號不存) {
    const auto r = 存新單(表頭("1140521"), {列("1", "A", 1, 100), 列("1", "B", 1, 100)});
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.訊息, 進貨資料::重複訊息);
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 進貨資料"), 0);
    EXPECT_EQ(庫存(cn, "A"), "10");
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 產品調價記錄"), 0);
}

// A changed slip that payments write off stays received on its date, and
// its total may not fall below the paid amount (past it, or to the other side of zero):
// such a save is refused inside the transaction and leaves the slip, its
// stock and its voucher as stored. A paid amount alone (no lines) and lines
// that add up to 0 both count.
TEST_F(進貨測試, 有付款的單據不可取消入庫或減過已付) {
    const struct {
        const char* 名;
        QVector<double> 沖帳;  // the payment lines' 本次沖帳
        const char* 表頭已付;  // the stored 已付金額; nullptr: the lines' sum
        const char* 新確認;
        double 新合計, 新稅額;
        const QString* 訊息;  // nullptr: saved
    } 例[] = {
        {"清除帳款確認", {500}, nullptr, "", 1000, 50, &進貨資料::確認付款訊息},
        {"沖回為零仍不可清除", {500, -500}, nullptr, "", 1000, 50, &進貨資料::確認付款訊息},
        {"只有表頭已付不可清除", {}, "500", "", 1000, 50, &進貨資料::確認付款訊息},
        {"減至已付以下", {1050}, nullptr, "1140521", 900, 45, &進貨資料::總計付款訊息},
        {"只有表頭已付減至以下", {}, "600", "1140521", 500, 25, &進貨資料::總計付款訊息},
        {"減至零", {100}, nullptr, "1140521", 0, 0, &進貨資料::總計付款訊息},
        {"總計改為負", {100}, nullptr, "1140521", -100, -5, &進貨資料::總計付款訊息},
        {"減至恰等於已付", {525}, nullptr, "1140521", 500, 25, nullptr},
        // The receipt date dates the voucher and sets the payable month.
        {"改入庫日期", {1050}, nullptr, "1140523", 1000, 50, &進貨資料::確認日期付款訊息},
        {"只有表頭已付改入庫日期", {}, "500", "1140601", 1000, 50, &進貨資料::確認日期付款訊息},
        {"入庫日期前後空白不算改", {500}, nullptr, " 1140521 ", 1000, 50, nullptr},
        {"未付款可清除", {}, nullptr, "", 100, 5, nullptr},
    };
    for (const auto& e : 例) {
        SCOPED_TRACE(e.名);
        cn.執行("DELETE FROM 付款銷帳明細");
        auto r = 存新單(表頭("1140521"), {列("1", "A", 2, 500)});
        ASSERT_TRUE(r.成功) << r.訊息.toStdString();
        double 已付 = 0;
        for (int i = 0; i < e.沖帳.size(); ++i) {
            加銷帳明細(cn, false, i, r.單號, 資料庫::數字文字(e.沖帳[i]).toUtf8().constData(),
                       "0");
            已付 += e.沖帳[i];
        }
        cn.執行("UPDATE 進貨資料 SET 已付金額 = ? WHERE 進貨單號 = ?",
                {e.表頭已付 ? QString(e.表頭已付) : 資料庫::數字文字(已付), r.單號});
        進貨單 前;
        ASSERT_TRUE(進貨資料::讀取(cn, r.單號, &前));
        const QString 庫存前 = 庫存(cn, "A");
        const QString 傳票前 = 傳票們();
        auto h = 表頭(e.新確認, e.新合計, e.新稅額);
        h.進貨單號 = r.單號;
        const auto r2 = 存修改(r.單號, h, {列("1", "A", 1, e.新合計)}, 進貨資料::戳記(cn, r.單號));
        if (!e.訊息) {
            EXPECT_TRUE(r2.成功) << r2.訊息.toStdString();
            continue;
        }
        應拒絕修改(r2, *e.訊息, 傳票前);
        進貨單 後;
        ASSERT_TRUE(進貨資料::讀取(cn, r.單號, &後));
        EXPECT_EQ(後.表頭.帳款確認, 前.表頭.帳款確認);
        EXPECT_EQ(後.表頭.總計, 前.表頭.總計);
        EXPECT_EQ(後.已付金額, 前.已付金額);
        ASSERT_EQ(後.明細.size(), 1);
        EXPECT_EQ(後.明細[0].數量, 前.明細[0].數量);
        EXPECT_EQ(庫存(cn, "A"), 庫存前);
    }
}

// A slip that payments write off keeps the vendor and tax kind they were
// written off under: a change of either is refused inside the transaction,
// the slip and its payment lines left as stored. A slip without payments
// takes either change.
TEST_F(進貨測試, 有付款的單據不可改廠商或稅率別) {
    const struct {
        const char* 名;
        bool 付款;
        const char* 廠商代號;
        const char* 稅率別;
        const QString* 訊息;  // nullptr: saved
    } 例[] = {
        {"改廠商", true, "V2", "外稅", &進貨資料::廠商付款訊息},
        {"改稅率別", true, "V1", "內稅", &進貨資料::稅率別付款訊息},
        {"不變照存", true, "V1", "外稅", nullptr},
        {"未付款可改廠商", false, "V2", "外稅", nullptr},
        {"未付款可改稅率別", false, "V1", "內稅", nullptr},
    };
    for (const auto& e : 例) {
        SCOPED_TRACE(e.名);
        cn.執行("DELETE FROM 付款銷帳明細");
        auto r = 存新單(表頭("1140521"), {列("1", "A", 2, 500)});
        ASSERT_TRUE(r.成功) << r.訊息.toStdString();
        if (e.付款) {
            加銷帳明細(cn, false, 0, r.單號, "500", "0");
            cn.執行("UPDATE 進貨資料 SET 已付金額 = '500' WHERE 進貨單號 = ?", {r.單號});
        }
        const QString 戳記 = 進貨資料::戳記(cn, r.單號);
        const QString 傳票前 = 傳票們();
        auto h = 表頭("1140521");
        h.進貨單號 = r.單號;
        h.廠商代號 = e.廠商代號;
        h.稅率別 = e.稅率別;
        const auto r2 = 存修改(r.單號, h, {列("1", "A", 2, 500)}, 戳記);
        if (!e.訊息) {
            ASSERT_TRUE(r2.成功) << r2.訊息.toStdString();
            EXPECT_EQ(值("SELECT 廠商代號 || '/' || 稅率別 FROM 進貨資料 WHERE 進貨單號 = ?", {r.單號}),
                      QString("%1/%2").arg(e.廠商代號, e.稅率別));
            continue;
        }
        應拒絕修改(r2, *e.訊息, 傳票前);
        EXPECT_EQ(進貨資料::戳記(cn, r.單號), 戳記);
        EXPECT_EQ(值("SELECT count(*) FROM 付款銷帳明細 WHERE 進貨單號 = ?", {r.單號}), "1");
    }
}

TEST_F(進貨測試, 顯示後他處異動或付款則拒絕) {
    const auto r = 存新單(表頭("1140521"), {列("1", "A", 2, 100)});
    const QString 戳 = 進貨資料::戳記(cn, r.單號);
    auto h = 表頭("1140521");
    h.進貨單號 = r.單號;
    cn.執行("UPDATE 進貨資料 SET 已付金額 = '500'");  // paid elsewhere
    auto r2 = 存修改(r.單號, h, {列("1", "A", 5, 100)}, 戳);
    EXPECT_FALSE(r2.成功);
    EXPECT_EQ(r2.訊息, 進貨資料::異動訊息);
    EXPECT_EQ(庫存(cn, "A"), "12");
    const QString 戳2 = 進貨資料::戳記(cn, r.單號);
    r2 = 存修改(r.單號, h, {列("1", "A", 5, 100)}, 戳2);
    ASSERT_TRUE(r2.成功);
    EXPECT_EQ(值("SELECT 已付金額 FROM 進貨資料"), "500");  // untouched by a change
    EXPECT_EQ(庫存(cn, "A"), "15");
    r2 = 存修改(r.單號, h, {列("1", "A", 6, 100)}, 戳2);  // saved since 戳2
    EXPECT_EQ(r2.訊息, 進貨資料::異動訊息);
}

// ---- Totals ----

struct 合計案例 {
    const char* 名稱;
    const char* 稅率別;
    double 數量, 單價;
    bool 重算小計;
    double 合計, 稅額, 總計;
};

class 合計 : public ::testing::TestWithParam<合計案例> {};

TEST_P(合計, 依稅率別) {
    const auto& c = GetParam();
    SCOPED_TRACE(c.名稱);
    QVector<進貨明細列> 明細{{"1", "A", "", QString::number(c.數量), "", QString::number(c.單價),
                              QString::number(c.數量 * c.單價), "", "3.5", ""},
                             {"2", "", "", "", "", "", "", "", "", ""}};
    const auto r = 進貨資料::重算合計(明細, c.稅率別, 5, c.重算小計);
    ASSERT_TRUE(r.有效);
    EXPECT_DOUBLE_EQ(r.合計, c.合計);
    EXPECT_DOUBLE_EQ(r.稅額, c.稅額);
    EXPECT_DOUBLE_EQ(r.總計, c.總計);
    EXPECT_DOUBLE_EQ(r.成本, 4);
}

INSTANTIATE_TEST_SUITE_P(
    表, 合計,
    ::testing::Values(合計案例{"外稅進位", "外稅", 1, 350, false, 350, 18, 368},
                      合計案例{"內稅52", "內稅", 1, 52, false, 50, 2, 52},
                      合計案例{"內稅210", "內稅", 1, 210, false, 200, 10, 210},
                      合計案例{"零稅", "零稅", 1, 300, false, 300, 0, 300},
                      合計案例{"設定4小計四捨五入", "零稅", 2, 10.25, true, 21, 0, 21}));

TEST(進貨合計, 其他稅率別不動) {
    QVector<進貨明細列> 明細{{"1", "A", "", "1", "", "5", "5", "", "", ""}};
    EXPECT_FALSE(進貨資料::重算合計(明細, "免稅", 5, false).有效);
}

// ---- Price proposal ----

TEST_F(進貨測試, 建議單價順序) {
    cn.執行("UPDATE 產品資料 SET 成本價格 = '40' WHERE 產品代號 = 'A'");
    EXPECT_DOUBLE_EQ(進貨資料::建議單價(cn, "V1", "A"), 40);
    ASSERT_TRUE(存新單(表頭(), {列("1", "A", 1, 55)}).成功);
    auto h = 表頭();
    h.異動日期 = "1140601";
    ASSERT_TRUE(存新單(h, {列("1", "A", 1, 0)}).成功);  // a newer price of 0 is skipped
    cn.執行("UPDATE 產品資料 SET 成本價格 = '40' WHERE 產品代號 = 'A'");
    EXPECT_DOUBLE_EQ(進貨資料::建議單價(cn, "V1", "A"), 55);
    EXPECT_DOUBLE_EQ(進貨資料::建議單價(cn, "V2", "A"), 40);
    cn.執行(
        "INSERT INTO 廠商產品資料 (廠商代號, 產品代號, 成本價) VALUES ('V1', 'A', '0'), ('V2', "
        "'A', '33')");
    EXPECT_DOUBLE_EQ(進貨資料::建議單價(cn, "V1", "A"), 55);
    EXPECT_DOUBLE_EQ(進貨資料::建議單價(cn, "V2", "A"), 33);
}

// An agreed cost of -1 means "none": the last price paid comes next, and
// without one the product's cost. A price below 0 is never proposed.
TEST_F(進貨測試, 建議單價略過負的約定價) {
    cn.執行("UPDATE 產品資料 SET 成本價格 = '40' WHERE 產品代號 = 'A'");
    ASSERT_TRUE(存新單(表頭(), {列("1", "A", 1, 47)}).成功);
    cn.執行("UPDATE 產品資料 SET 成本價格 = '40' WHERE 產品代號 = 'A'");
    const struct {
        const char* 廠商;
        const char* 約定價;
        double 建議;
    } 例[] = {
        {"V1", "-1", 47},    // the history
        {"V2", "-1", 40},    // no history: the product's cost
        {"V1", "-5", 40},    // an agreed price below 0 is found but not proposed
        {"V1", "0", 47},     // 0 is no agreed price
        {"V1", "36", 36},    // an agreed price wins
        {"V1", " -1 ", 47},  // read as the database reads a number
    };
    for (const auto& e : 例) {
        cn.執行("DELETE FROM 廠商產品資料");
        cn.執行("INSERT INTO 廠商產品資料 (廠商代號, 產品代號, 成本價) VALUES (?, 'A', ?)",
                {QString::fromUtf8(e.廠商), QString::fromUtf8(e.約定價)});
        EXPECT_DOUBLE_EQ(進貨資料::建議單價(cn, QString::fromUtf8(e.廠商), "A"), e.建議)
            << e.廠商 << e.約定價;
    }
}

TEST_F(進貨測試, 特別注意只存給存在的廠商) {
    EXPECT_TRUE(進貨資料::儲存特別注意(cn, "V1", " 先付款 "));
    EXPECT_EQ(值("SELECT 特別注意 FROM 廠商資料 WHERE 廠商代號 = 'V1'"), "先付款");
    EXPECT_FALSE(進貨資料::儲存特別注意(cn, "V9", "x"));
}

}  // namespace
