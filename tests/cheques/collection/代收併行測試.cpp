// Two workstations (processes) on one file: one cheque ticked on two new
// slips is collected by one of them only, two new slips get distinct
// numbers, and a save killed inside its transaction leaves nothing behind.

#include <csignal>

#include "slips/子行程.h"
#include "代收測試資料.h"

namespace {

// Both children save the same request, read before either starts, so each sees R1 as uncollected.
// The exit code carries the result, 0 for saved and 1 for refused, and exactly one child may
// return 0.
TEST_F(代收測試, 兩個行程把同一張支票放進不同代收單只成功一張) {
    const auto q = 新單(勾({"R1"}));
    const auto 行程 = 啟動子行程(2, [&] { return 存(q).成功 ? 0 : 1; });
    int 成功 = 0;
    for (pid_t p : 行程) {
        const int rc = 等候子行程(p);
        // A killed child gives a negative result, so a crash fails here instead of passing for the
        // expected refusal.
        ASSERT_GE(rc, 0);
        if (rc == 0) ++成功;
    }
    EXPECT_EQ(成功, 1);
    資料庫連線 c(db.連線字串());
    EXPECT_EQ(c.單值("SELECT count(*) FROM 票據代收資料").toInt(), 1);
    EXPECT_EQ(c.單值("SELECT count(*) FROM 票據代收明細").toInt(), 1);
    EXPECT_EQ(c.單值("SELECT 代收單號 FROM 收款銷帳資料 WHERE 銷帳單號 = 'R1'").toString(),
              c.單值("SELECT 代收單號 FROM 票據代收資料").toString());
}

TEST_F(代收測試, 兩個行程同時新增得到不同單號) {
    auto 工作 = [&](const char* 單) {
        // The returned lambda outlives this call, so the request is moved into it, not referenced.
        return [this, q = 新單(勾({單}))] { return 存(q).成功 ? 0 : 1; };
    };
    const pid_t a = 啟動子行程(1, 工作("R1"))[0];
    const pid_t b = 啟動子行程(1, 工作("R2"))[0];
    EXPECT_EQ(等候子行程(a), 0);
    EXPECT_EQ(等候子行程(b), 0);
    資料庫連線 c(db.連線字串());
    EXPECT_EQ(c.單值("SELECT group_concat(代收單號) FROM (SELECT 代收單號 FROM 票據代收資料 "
                     "ORDER BY 代收單號)")
                  .toString(),
              "1150310001,1150310002");
    EXPECT_EQ(c.單值("SELECT count(DISTINCT 代收單號) FROM 收款銷帳資料 WHERE 代收單號 <> ''")
                  .toInt(),
              2);
}

TEST_F(代收測試, 存檔中被終止的行程不留任何資料) {
    auto q = 新單(勾({"R1"}));
    const pid_t p = 啟動子行程(1, [&] {
        q.交易前工作 = [&](資料庫連線& c, 代收表頭&) {
            c.執行("INSERT INTO 票據代收資料 (代收單號) VALUES ('1150310001')");
            // With no WHERE this stamps every receipt, so a partial rollback would show in the
            // count below.
            c.執行("UPDATE 收款銷帳資料 SET 代收單號 = '1150310001', 代收日期 = '1150310'");
            ::raise(SIGKILL);
        };
        return 存(q).成功 ? 0 : 1;
    })[0];
    EXPECT_EQ(等候子行程(p), -1);
    資料庫::清空連線池();
    資料庫連線 c(db.連線字串());
    EXPECT_EQ(c.單值("SELECT count(*) FROM 票據代收資料").toInt(), 0);
    EXPECT_EQ(c.單值("SELECT count(*) FROM 收款銷帳資料 WHERE coalesce(代收單號, '') <> ''").toInt(),
              0);
    // The killed save used 1150310001; getting that number again shows it was not used up.
    const auto r = 存(新單(勾({"R1"})));
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(r.單號, "1150310001");
}

}  // namespace
