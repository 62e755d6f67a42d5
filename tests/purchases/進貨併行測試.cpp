// Two workstations (processes) on one file: new slips of one prefix get
// distinct numbers and vouchers; a slip changed by one is refused to the other.

#include "slips/子行程.h"
#include "進貨測試資料.h"

namespace {

TEST_F(進貨測試, 兩個行程同時新增同前置) {
    const int 每個 = 12;
    const auto 行程 = 啟動子行程(2, [&] {
        int 失敗 = 0;
        for (int i = 0; i < 每個; ++i)
            if (!存新單(表頭("1140521"), {列("1", "A", 1, 100)}).成功) ++失敗;
        return 失敗;
    });
    for (pid_t pid : 行程) EXPECT_EQ(等候子行程(pid), 0);
    資料庫連線 c(db.連線字串());
    EXPECT_EQ(c.單值("SELECT count(DISTINCT 進貨單號) FROM 進貨資料").toInt(), 2 * 每個);
    EXPECT_EQ(c.單值("SELECT max(進貨單號) FROM 進貨資料").toString(), "114050024");
    EXPECT_EQ(c.單值("SELECT count(DISTINCT ID) FROM 轉帳傳票作業").toInt(), 2 * 每個);
    EXPECT_EQ(庫存(c, "A"), "34");
}

TEST_F(進貨測試, 兩站改同一張單後存者被拒) {
    const auto r = 存新單(表頭("1140521"), {列("1", "A", 3, 10)});
    ASSERT_TRUE(r.成功);
    const QString 戳 = 進貨資料::戳記(cn, r.單號);  // both stations show the slip
    const auto 他站 = 啟動子行程(1, [&] {
        auto h = 表頭("1140521");
        h.進貨單號 = r.單號;
        h.備註 = "他處";
        return 存修改(r.單號, h, {列("1", "A", 2, 10)}, 戳).成功 ? 0 : 1;
    });
    ASSERT_EQ(等候子行程(他站[0]), 0);
    auto h = 表頭("1140521");
    h.進貨單號 = r.單號;
    const auto r2 = 存修改(r.單號, h, {列("1", "A", 4, 10)}, 戳);
    EXPECT_FALSE(r2.成功);
    EXPECT_EQ(r2.訊息, 進貨資料::異動訊息);
    資料庫連線 c(db.連線字串());
    EXPECT_EQ(c.單值("SELECT 備註 FROM 進貨資料").toString(), "他處");
    EXPECT_EQ(庫存(c, "A"), "12");
}

}  // namespace
