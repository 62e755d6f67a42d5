// The next invoice number of a period: ranges of 250 numbers, void invoices
// and any period's invoices inside a range counted, nothing outside the
// registered ranges; and two workstations saving
// new invoices of one period at once.

#include "slips/子行程.h"
#include "發票測試資料.h"

namespace {

using 發票資料::下一發票號碼;
using 發票資料::下一號碼;

// 下一號碼 works on the text alone, with no database. The two letters stay, the carry runs through the
// zero-padded digits, and past 99999999 the result is empty, the same value the draws below give
// when no number is left.
TEST(發票號碼, 下一號碼保留字軌與八位數) {
    EXPECT_EQ(下一號碼("AB00000009"), "AB00000010");
    EXPECT_EQ(下一號碼("AB00000041"), "AB00000042");
    EXPECT_EQ(下一號碼("AB99999998"), "AB99999999");
    EXPECT_EQ(下一號碼("AB99999999"), "");  // never eleven characters
}

// 範圍 holds range starts registered for period 1140506 and 發票 the numbers stored in it. A row that
// omits the last field still gets AB00000900 under 1140304, so it also checks that an invoice
// outside the ranges is ignored.
struct 號碼案例 {
    const char* 名稱;
    QStringList 範圍;
    QStringList 發票;  // "number" or "number:Y" for a void one
    // Empty when the draw has no number to propose.
    QString 期待;
    // Invoices stored under another period.
    QStringList 他期 = {"AB00000900"};
};

// GoogleTest builds the fixture anew for each row, so no row sees another's ranges or invoices.
class 號碼表 : public 發票測試, public ::testing::WithParamInterface<號碼案例> {};

TEST_P(號碼表, 依範圍提議) {
    const auto& c = GetParam();
    for (const auto& s : c.範圍) 加範圍("1140506", s);
    for (const auto& f : c.發票) {
        // "AB00000101:Y" splits in two and the second part becomes 作廢; without a colon the invoice
        // is valid.
        const auto p = f.split(':');
        加發票(p[0], "1140506", p.size() > 1 ? p[1] : "N");
    }
    for (const auto& f : c.他期) 加發票(f, "1140304");
    EXPECT_EQ(下一發票號碼(cn, "1140506"), c.期待) << c.名稱;
}

// A start of AB00000100 covers 100 to 349, so a stored 349 uses the range up and the draw moves to
// the next start or gives nothing. The draw continues after the highest number and fills no gaps:
// with 101 and another period's 150 stored, it gives 151.
INSTANTIATE_TEST_SUITE_P(
    案例, 號碼表,
    ::testing::Values(
        號碼案例{"no range, no invoice", {}, {}, ""},
        號碼案例{"no range: highest plus one", {}, {"ZZ00000005"}, "ZZ00000006"},
        號碼案例{"one range, no invoice: its start", {"AB00000100"}, {}, "AB00000100"},
        號碼案例{"two ranges, no invoice: the lowest start", {"CD00000001", "AB00000500"}, {}, "AB00000500"},
        號碼案例{"inside a range", {"AB00000100"}, {"AB00000100", "AB00000101"}, "AB00000102"},
        號碼案例{"a void highest counts", {"AB00000100"}, {"AB00000100", "AB00000101:Y"}, "AB00000102"},
        號碼案例{"range end moves to the next range", {"AB00000100", "AB00001000"}, {"AB00000349"}, "AB00001000"},
        號碼案例{"two prefixes: above the highest in text order", {"AB00000100", "CD00000100"}, {"CD00000120", "AB00000130"}, "CD00000121"},
        號碼案例{"a lower prefix range below the highest is skipped", {"AB00000100", "CD00000100"}, {"CD00000100"}, "CD00000101"},
        號碼案例{"none left", {"AB00000100"}, {"AB00000349"}, ""},
        號碼案例{"typed above: continues after it", {"AB00000100"}, {"AB00000200"}, "AB00000201"},
        號碼案例{"highest below the first range: its start", {"AB00000100"}, {"AB00000007"}, "AB00000100"},
        號碼案例{"range past 99999999 ends there", {"AB99999990"}, {"AB99999999"}, ""},
        號碼案例{"another period outside the ranges never counts", {"AB00000100"}, {"AB00000100"}, "AB00000101", {"AB00000900", "AB00000099"}},
        號碼案例{"another period inside the range counts", {"AB00000100"}, {"AB00000100", "AB00000101"}, "AB00000151", {"AB00000150"}},
        號碼案例{"another period holds the next number", {"AB00000100"}, {"AB00000100"}, "AB00000102", {"AB00000101"}},
        號碼案例{"another period holds the start", {"AB00000100"}, {}, "AB00000101", {"AB00000100"}},
        號碼案例{"another period ends the range: the next range", {"AB00000100", "AB00001000"}, {"AB00000120"}, "AB00001000", {"AB00000349"}},
        號碼案例{"no range: another period holds the next number", {}, {"ZZ00000005"}, "ZZ00000007", {"ZZ00000006"}}));

// The draw keeps its statements on the handle: a clerk's next draw on the
// pooled connection prepares nothing again, and still sees what another
// workstation stored meanwhile.
TEST_F(發票測試, 同一連線再取號沿用陳述且看得到他站存入的號碼) {
    加範圍("1140506", "AB00000001");
    加範圍("1140506", "AB00000251");
    // The draws run on their own connection, whose statement count is compared, while 加發票 writes
    // through cn as the other workstation.
    資料庫連線 站(db.連線字串());
    EXPECT_EQ(下一發票號碼(站, "1140506"), "AB00000001");
    const int 陳述數 = 站.快取陳述數();
    // Without this, a handle that kept no statements would pass the final comparison with 0 on
    // both sides.
    EXPECT_GT(陳述數, 0);
    加發票("AB00000001", "1140506");
    加發票("AB00000002", "1140304");  // another period inside the range
    EXPECT_EQ(下一發票號碼(站, "1140506"), "AB00000003");
    // 250 is the last number of the first range, so the next draw must start the second.
    加發票("AB00000250", "1140506");
    EXPECT_EQ(下一發票號碼(站, "1140506"), "AB00000251");
    EXPECT_EQ(站.快取陳述數(), 陳述數);
}

TEST_F(發票測試, 兩個行程同時新增同一期別不重號不遺失) {
    加範圍("1140506", "AB00000001");
    const int 每個 = 10;
    const auto 行程 = 啟動子行程(2, [&] {
        int 失敗 = 0;
        for (int i = 0; i < 每個; ++i) {
            QString 提議;
            {
                // The connection closes before the save. Between the draw and the save the other
                // process may take the same number, and the save must then settle on another.
                資料庫連線 c(db.連線字串());
                提議 = 下一發票號碼(c, "1140506");
            }
            if (!存新(表頭(提議), 1, 提議).成功) ++失敗;
        }
        return 失敗;
    });
    for (pid_t pid : 行程) EXPECT_EQ(等候子行程(pid), 0);
    // Two processes of ten saves from AB00000001: 20 distinct numbers with AB00000020 the highest
    // mean none was repeated or skipped.
    EXPECT_EQ(值("SELECT count(DISTINCT 發票號碼) FROM 發票列印作業"), "20");
    EXPECT_EQ(值("SELECT max(發票號碼) FROM 發票列印作業"), "AB00000020");
    EXPECT_EQ(值("SELECT count(*) FROM 發票明細"), "20");
}

TEST_F(發票測試, 提議號碼已被使用時另取下一號並告知) {
    加範圍("1140506", "AB00000001");
    const QString 提議 = 下一發票號碼(cn, "1140506");
    ASSERT_TRUE(存新(表頭(提議), 1, 提議).成功);  // the other workstation
    // The header's number equals the proposal, so the save may replace it. Two lines here, against
    // one in the first save, show whose lines were stored under the new number.
    const auto r = 存新(表頭(提議), 2, 提議);
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_TRUE(r.另取號碼);
    EXPECT_EQ(r.發票號碼, "AB00000002");
    EXPECT_EQ(值("SELECT count(*) FROM 發票明細 WHERE 發票號碼 = 'AB00000002'"), "2");
}

TEST_F(發票測試, 輸入的號碼重複時拒存不另取) {
    加範圍("1140506", "AB00000001");
    ASSERT_TRUE(存新(表頭("AB00000001")).成功);
    // The header's number differs from the proposal AB00000002, so it counts as typed and is
    // refused instead of replaced.
    const auto r = 存新(表頭("AB00000001"), 1, "AB00000002");
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.訊息, "發票號碼重複!");
    EXPECT_EQ(r.標題, "儲存錯誤");
    EXPECT_EQ(值("SELECT count(*) FROM 發票列印作業"), "1");
}

TEST_F(發票測試, 提議號碼已被使用且本期號碼用完時拒存) {
    加範圍("1140506", "AB00000001");
    // The range runs from 1 to 250, so storing 249 leaves a single number.
    加發票("AB00000249", "1140506");
    const auto r = 存新(表頭("AB00000250"), 1, "AB00000250");
    ASSERT_TRUE(r.成功);  // the last number of the range
    const auto r2 = 存新(表頭("AB00000250"), 1, "AB00000250");
    EXPECT_FALSE(r2.成功);
    EXPECT_EQ(r2.訊息, 發票資料::號碼用完訊息);
}

}  // namespace
