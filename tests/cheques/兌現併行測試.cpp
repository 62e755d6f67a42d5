// Two workstations (processes) on one file: one cheque on two slips is cashed
// by one of them only, two new slips get distinct numbers, and a save killed
// inside its transaction leaves nothing behind.

#include <csignal>

#include "slips/子行程.h"
#include "兌現測試資料.h"

namespace {

TEST_P(兌現測試, 兩個行程把同一張支票放進不同單據只成功一張) {
    const auto q = 新單({列("K1", "1150312")});
    const auto 行程 = 啟動子行程(2, [&] { return 存(q).成功 ? 0 : 1; });
    int 成功 = 0;
    for (pid_t p : 行程) {
        const int rc = 等候子行程(p);
        ASSERT_GE(rc, 0);
        if (rc == 0) ++成功;
    }
    EXPECT_EQ(成功, 1);
    資料庫連線 c(db.連線字串());
    EXPECT_EQ(c.單值("SELECT count(*) FROM " + s.表頭表).toInt(), 1);
    EXPECT_EQ(c.單值("SELECT count(*) FROM 轉帳傳票作業").toInt(), 1);
}

TEST_P(兌現測試, 兩個行程同時新增得到不同單號) {
    // The requests are made before the fork: a child reads nothing on the
    // parent's connection.
    auto 工作 = [&](const char* 甲, const char* 乙) {
        return [this, q1 = 新單({列(甲, "1150312")}), q2 = 新單({列(乙, "1150312")})] {
            return (存(q1).成功 ? 0 : 1) + (存(q2).成功 ? 0 : 1);
        };
    };
    const pid_t a = 啟動子行程(1, 工作("K1", "K2"))[0];
    const pid_t b = 啟動子行程(1, 工作("K3", "K4"))[0];
    EXPECT_EQ(等候子行程(a), 0);
    EXPECT_EQ(等候子行程(b), 0);
    資料庫連線 c(db.連線字串());
    EXPECT_EQ(c.單值("SELECT group_concat(兌現單號) FROM (SELECT 兌現單號 FROM " + s.表頭表 +
                     " ORDER BY 兌現單號)")
                  .toString(),
              "1150310001,1150310002,1150310003,1150310004");
    EXPECT_EQ(c.單值("SELECT count(DISTINCT ID) FROM 轉帳傳票作業").toInt(), 4);
    EXPECT_EQ(c.單值("SELECT count(DISTINCT 兌現單號) FROM " + s.登記表 +
                     " WHERE 已兌現 = 'Y'")
                  .toInt(),
              4);
}

TEST_P(兌現測試, 存檔中被終止的行程不留任何資料) {
    auto q = 新單({列("K1", "1150312")});
    const pid_t p = 啟動子行程(1, [&] {
        q.交易前工作 = [&](資料庫連線& c, 兌現表頭&) {
            c.執行("INSERT INTO " + s.表頭表 + " (兌現單號) VALUES ('1150310001')");
            c.執行("UPDATE " + s.登記表 + " SET 已兌現 = 'Y', 兌現單號 = '1150310001'");
            ::raise(SIGKILL);
        };
        return 存(q).成功 ? 0 : 1;
    })[0];
    EXPECT_EQ(等候子行程(p), -1);
    資料庫::清空連線池();
    資料庫連線 c(db.連線字串());
    EXPECT_EQ(c.單值("SELECT count(*) FROM " + s.表頭表).toInt(), 0);
    EXPECT_TRUE(登記("K1", "兌現單號").isEmpty());
    const auto r = 存(新單({列("K1", "1150312")}));
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(r.單號, "1150310001");
    傳票皆平衡();
}

TEST_P(兌現測試, 單據與整批同時兌現同一張支票只有一張傳票) {
    const auto q = 新單({列("K1", "1150312")});
    const pid_t a = 啟動子行程(1, [&] { return 存(q).成功 ? 0 : 1; })[0];
    const pid_t b = 啟動子行程(1, [&] {
        return 票據兌現::整批兌現(環境.連線字串, "1150310").成功 ? 0 : 1;
    })[0];
    const int 單據 = 等候子行程(a);
    EXPECT_EQ(等候子行程(b), 0);
    ASSERT_GE(單據, 0);
    資料庫::清空連線池();
    資料庫連線 c(db.連線字串());
    const QString 單據參考 = 票據兌現::傳票參考(s, "1150310001", "1");
    EXPECT_EQ(c.單值("SELECT count(*) FROM 轉帳傳票作業 WHERE 單號 IN (?, ?)",
                     {單據參考, s.批次參考字 + "K1"})
                  .toInt(),
              1);
    EXPECT_EQ(登記("K1", "兌現單號").isEmpty(), 單據 != 0);  // refused: the batch cashed it
    傳票皆平衡();
}

}  // namespace
