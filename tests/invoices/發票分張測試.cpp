// Splitting a sales slip over invoices of four lines: consecutive numbers
// drawn in the one transaction, amounts at the customer's rate, the slip's
// link, refusals that leave nothing behind, and one set of invoices per slip
// however many workstations issue it.

#include "slips/子行程.h"
#include "發票測試資料.h"

namespace {

// The cases share one database, so the loop clears old invoices and ranges before each run and
// gives each slip its own number. With the range starting at 1, the last number drawn equals the
// count of invoices.
TEST_F(發票測試, 分張張數與連號) {
    struct 案例 {
        int 行數;
        int 張數;
        QString 最後;
        QString 各張行數;
    };
    const 案例 表[] = {{5, 2, "AB00000002", "4,1"}, {8, 2, "AB00000002", "4,4"},
                       {9, 3, "AB00000003", "4,4,1"}};
    int k = 0;
    for (const auto& c : 表) {
        cn.執行("DELETE FROM 發票列印作業");
        cn.執行("DELETE FROM 發票明細");
        cn.執行("DELETE FROM 發票月份資料");
        加範圍("1140506", "AB00000001");
        const QString 單號 = QString("S%1").arg(++k);
        加銷貨(單號, "C1", "外稅", QVector<double>(c.行數, 10));
        const auto r = 發票資料::分張開立(環境, 單號);
        ASSERT_TRUE(r.成功) << r.訊息.toStdString();
        EXPECT_EQ(r.張數, c.張數);
        EXPECT_EQ(r.最後號碼, c.最後);
        EXPECT_EQ(r.訊息, QString("資料儲存完畢! 系統已開立 %1 張發票!").arg(c.張數));
        EXPECT_EQ(值("SELECT 發票號碼 FROM 銷貨資料 WHERE 銷貨單號 = ?", {單號}), c.最後);
        // The inner ORDER BY lists the line counts in invoice order: nine lines must come out as
        // 4,4,1, with only the last invoice short.
        EXPECT_EQ(值("SELECT group_concat(n) FROM (SELECT count(*) AS n FROM 發票明細 GROUP BY "
                     "發票號碼 ORDER BY 發票號碼)"),
                  c.各張行數);
        // DISTINCT folds equal rows together, so a single string here shows that the slip's
        // invoices share one period, date and time and are all unprinted and not void.
        EXPECT_EQ(值("SELECT group_concat(DISTINCT 發票月份 || 建檔日期 || 建檔時間 || 列印 || 作廢) "
                     "FROM 發票列印作業"),
                  "1140506114-05-2009:05NN");
    }
}

struct 分張金額 {
    QString 稅率別;
    QVector<double> 小計;
    QString 課稅別, 內稅;
    double 合計, 稅額, 總計;
};

// Joining the fixture with WithParamInterface keeps its database helpers and adds GetParam().
class 分張稅額 : public 發票測試, public ::testing::WithParamInterface<分張金額> {};

TEST_P(分張稅額, 依客戶稅率) {
    const auto& c = GetParam();
    加範圍("1140506", "AB00000041");
    加銷貨("S1", "C1", c.稅率別, c.小計);
    ASSERT_TRUE(發票資料::分張開立(環境, "S1").成功);
    // No case has more than two lines, so the split makes one invoice and the first row is the
    // whole result.
    auto rs = cn.查詢("SELECT 課稅別, 內稅, 合計, 稅額, 總計 FROM 發票列印作業");
    EXPECT_EQ(rs.文字(0), c.課稅別);
    EXPECT_EQ(rs.文字(1), c.內稅);
    EXPECT_DOUBLE_EQ(rs.數值("合計"), c.合計);
    EXPECT_DOUBLE_EQ(rs.數值("稅額"), c.稅額);
    EXPECT_DOUBLE_EQ(rs.數值("總計"), c.總計);
}

// Tax is rounded to a whole number, halves upward. Inclusive 1000 gives 1000 / 1.05 = 952.38, so
// 952 net and 48 tax. Exclusive 1010 gives 50.5, so 51. A blank tax kind counts as exclusive. The
// net is not rounded: 10.5 stays, and its tax of 0.525 becomes 1.
INSTANTIATE_TEST_SUITE_P(
    案例, 分張稅額,
    ::testing::Values(分張金額{"內稅", {500, 500}, "應稅", "1", 952, 48, 1000},
                      分張金額{"外稅", {1000, 10}, "應稅", "0", 1010, 51, 1061},
                      分張金額{"", {1000, 10}, "應稅", "0", 1010, 51, 1061},
                      分張金額{"零稅", {300, 700}, "零稅率", "0", 1000, 0, 1000},
                      分張金額{"外稅", {10.5}, "應稅", "0", 10.5, 1, 11.5}));

TEST_F(發票測試, 分張客戶稅率空白以五計) {
    加範圍("1140506", "AB00000001");
    加銷貨("S1", "C2", "外稅", {1000});
    ASSERT_TRUE(發票資料::分張開立(環境, "S1").成功);
    EXPECT_EQ(值("SELECT 稅額 || '/' || 總計 FROM 發票列印作業"), "50.0/1050.0");
}

TEST_F(發票測試, 分張延續作廢的最高號碼) {
    加範圍("1140506", "AB00000001");
    // A void invoice still uses up its number, so the split goes on at 42 and does not return to
    // the range's start.
    加發票("AB00000041", "1140506", "Y");
    加銷貨("S1", "C1", "外稅", QVector<double>(5, 1));
    const auto r = 發票資料::分張開立(環境, "S1");
    ASSERT_TRUE(r.成功);
    EXPECT_EQ(r.號碼, QStringList({"AB00000042", "AB00000043"}));
}

TEST_F(發票測試, 分張越過他期佔用的號碼) {
    加範圍("1140506", "AB00000001");
    加發票("AB00000001", "1140506");
    加發票("AB00000003", "1140304");  // stored under another period, inside the range
    加銷貨("S1", "C1", "外稅", QVector<double>(5, 1));
    const auto r = 發票資料::分張開立(環境, "S1");
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    // Number 2 is free, but 3 is taken under the other period. The pair therefore starts at 4,
    // keeping the slip's numbers consecutive.
    EXPECT_EQ(r.號碼, QStringList({"AB00000004", "AB00000005"}));
}

struct 拒絕案例 {
    const char* 名稱;
    QStringList 範圍;
    // Empty means no invoice is stored beforehand.
    QString 最高;
    int 行數;
    QString 訊息;
    bool 警告;
};

class 分張拒絕 : public 發票測試, public ::testing::WithParamInterface<拒絕案例> {};

TEST_P(分張拒絕, 全部不寫入) {
    const auto& c = GetParam();
    for (const auto& s : c.範圍) 加範圍("1140506", s);
    if (!c.最高.isEmpty()) 加發票(c.最高, "1140506");
    加銷貨("S1", "C1", "外稅", QVector<double>(c.行數, 1));
    // A marker in the link shows up any refusal that clears or overwrites it.
    cn.執行("UPDATE 銷貨資料 SET 發票號碼 = 'OLD'");
    // Counted rather than assumed zero, since a case may have stored an invoice of its own.
    const QString 之前 = 值("SELECT count(*) FROM 發票列印作業");
    const auto r = 發票資料::分張開立(環境, "S1");
    EXPECT_FALSE(r.成功) << c.名稱;
    EXPECT_EQ(r.訊息, c.訊息);
    EXPECT_EQ(r.標題, "儲存錯誤");
    EXPECT_EQ(r.警告, c.警告);
    EXPECT_EQ(值("SELECT count(*) FROM 發票列印作業"), 之前);
    EXPECT_EQ(值("SELECT count(*) FROM 發票明細"), "0");
    EXPECT_EQ(值("SELECT 發票號碼 FROM 銷貨資料"), "OLD");
}

// In the last case the range covers 1 to 250 and 249 is used. Five lines need two invoices: 250
// fits, 251 does not, so the first must not remain either.
INSTANTIATE_TEST_SUITE_P(
    案例, 分張拒絕,
    ::testing::Values(
        拒絕案例{"no lines", {"AB00000001"}, "", 0, "此銷貨單沒有明細, 無法開立發票!", false},
        拒絕案例{"no range, no invoice", {}, "", 5, "請先輸入「發票月份資料」!", true},
        拒絕案例{"range runs out on the second", {"AB00000001"}, "AB00000249", 5,
                 發票資料::號碼用完訊息, false}));

// How a slip came to its first invoice, and how a second one is tried.
enum class 開立方式 { 分張, 單張, 作廢單張 };

struct 重複案例 {
    const char* 名稱;
    開立方式 先;
    開立方式 後;
    bool 後者成功;
};

class 重複開立 : public 發票測試, public ::testing::WithParamInterface<重複案例> {
  protected:
    // Issues invoices for S1 the given way; the result of the work.
    bool 開立(開立方式 方式, QString* 訊息 = nullptr, QString* 標題 = nullptr) {
        if (方式 == 開立方式::分張) {
            const auto r = 發票資料::分張開立(環境, "S1");
            if (訊息) *訊息 = r.訊息;
            if (標題) *標題 = r.標題;
            return r.成功;
        }
        // A single invoice takes the next free number and goes through the ordinary save with four
        // lines, so both ways of issuing meet the same slip.
        auto h = 表頭(發票資料::下一發票號碼(cn, "1140506"), "S1");
        if (方式 == 開立方式::作廢單張) h.作廢 = "Y";
        const auto r = 存新(h, 4);
        if (訊息) *訊息 = r.訊息;
        if (標題) *標題 = r.標題;
        return r.成功;
    }
};

TEST_P(重複開立, 有有效發票的銷貨單不再開立) {
    const auto& c = GetParam();
    加範圍("1140506", "AB00000001");
    加銷貨("S1", "C1", "外稅", QVector<double>(6, 10));
    ASSERT_TRUE(開立(c.先)) << c.名稱;
    const QString 發票數 = 值("SELECT count(*) FROM 發票列印作業");
    const QString 明細數 = 值("SELECT count(*) FROM 發票明細");
    // Six lines split into two invoices link the slip to the last, AB00000002, and the refusal
    // message must name that number.
    const QString 連結 = 值("SELECT 發票號碼 FROM 銷貨資料");
    QString 訊息, 標題;
    EXPECT_EQ(開立(c.後, &訊息, &標題), c.後者成功) << c.名稱;
    // The checks below describe a refusal and do not apply once a second issue is allowed.
    if (c.後者成功) return;
    EXPECT_EQ(訊息, 發票資料::已開立訊息.arg("S1", 連結)) << c.名稱;
    EXPECT_EQ(標題, "儲存錯誤");
    EXPECT_EQ(值("SELECT count(*) FROM 發票列印作業"), 發票數);
    EXPECT_EQ(值("SELECT count(*) FROM 發票明細"), 明細數);
    EXPECT_EQ(值("SELECT 發票號碼 FROM 銷貨資料"), 連結);
}

INSTANTIATE_TEST_SUITE_P(
    案例, 重複開立,
    ::testing::Values(
        重複案例{"split twice", 開立方式::分張, 開立方式::分張, false},
        重複案例{"split after a saved invoice", 開立方式::單張, 開立方式::分張, false},
        重複案例{"saved invoice after a split", 開立方式::分張, 開立方式::單張, false},
        重複案例{"saved invoice twice", 開立方式::單張, 開立方式::單張, false},
        重複案例{"a void invoice leaves the slip open", 開立方式::作廢單張, 開立方式::分張, true},
        重複案例{"a void invoice is no invoice to the save", 開立方式::作廢單張, 開立方式::單張,
                 true}));

TEST_F(發票測試, 多個行程同時分張同一張銷貨單只留一組發票) {
    加範圍("1140506", "AB00000001");
    加銷貨("S1", "C1", "外稅", QVector<double>(9, 10));
    // Each child waits on the pipe so that all of them start the run together.
    int 起跑[2];
    ASSERT_EQ(::pipe(起跑), 0);
    const int 個數 = 4;
    // The child must close its own copy of the write end, or its read would never reach end of
    // file.
    const auto 行程 = 啟動子行程(個數, [&] {
        ::close(起跑[1]);
        char c;
        // Nothing is ever written, so read returns 0 once the last write end closes. Anything else
        // exits with 3, which keeps a broken start apart from a refused issue, 1.
        if (::read(起跑[0], &c, 1) != 0) return 3;
        return 發票資料::分張開立(環境, "S1").成功 ? 0 : 1;
    });
    ::close(起跑[0]);
    ::close(起跑[1]);  // end of file: every child starts now
    int 成功 = 0;
    for (pid_t p : 行程) {
        const int rc = 等候子行程(p);
        ASSERT_TRUE(rc == 0 || rc == 1) << rc;
        成功 += rc == 0;
    }
    EXPECT_EQ(成功, 1);
    EXPECT_EQ(值("SELECT group_concat(發票號碼) FROM (SELECT 發票號碼 FROM 發票列印作業 ORDER BY "
                 "發票號碼)"),
              "AB00000001,AB00000002,AB00000003");
    // One set is nine lines of 10, or 90; a second set would double both figures. Joined to text
    // inside SQL the sum reads 90.0, while the sum fetched alone below reads 90.
    EXPECT_EQ(值("SELECT count(*) || '/' || sum(val(金額)) FROM 發票明細"), "9/90.0");
    EXPECT_EQ(值("SELECT sum(val(合計)) FROM 發票列印作業 WHERE 銷貨單號 = 'S1'"), "90");
    EXPECT_EQ(值("SELECT 發票號碼 FROM 銷貨資料"), "AB00000003");
}

}  // namespace
