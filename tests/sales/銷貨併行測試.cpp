// Two workstations (processes) on one file: new slips of one prefix get
// distinct numbers and vouchers; a slip changed by one is refused to the other.

#include <sys/wait.h>
#include <unistd.h>

#include "銷貨測試資料.h"

namespace {

TEST_F(銷貨測試, 兩個行程同時新增同前置) {
    const int 每個 = 12;
    // Emptied before the fork so that no child inherits a pooled database connection its parent or
    // sibling also holds.
    資料庫::清空連線池();
    pid_t 行程[2];
    for (pid_t& pid : 行程) {
        pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            int 失敗 = 0;
            for (int i = 0; i < 每個; ++i)
                if (!存新單(表頭(), {列("1", "Q", 1, 100)}).成功) ++失敗;
            資料庫::清空連線池();
            ::_exit(失敗);
        }
    }
    for (pid_t pid : 行程) {
        int 狀態 = 0;
        ::waitpid(pid, &狀態, 0);
        ASSERT_TRUE(WIFEXITED(狀態));
        EXPECT_EQ(WEXITSTATUS(狀態), 0);
    }
    資料庫連線 c(db.連線字串());
    EXPECT_EQ(c.單值("SELECT count(DISTINCT 銷貨單號) FROM 銷貨資料").toInt(), 2 * 每個);
    // With 24 distinct numbers, 0024 as the highest means no serial was skipped.
    EXPECT_EQ(c.單值("SELECT max(銷貨單號) FROM 銷貨資料").toString(), "114050024");
    EXPECT_EQ(c.單值("SELECT count(DISTINCT ID) FROM 轉帳傳票作業").toInt(), 2 * 每個);
    // 100 − 24 slips of 1: no stock update was lost.
    EXPECT_EQ(庫存(c, "Q"), "76");
}

TEST_F(銷貨測試, 另一行程改過的單據不被覆蓋) {
    const auto r = 存新單(表頭(), {列("1", "P", 3, 10)});
    ASSERT_TRUE(r.成功);
    // Taken before the fork, so both saves present the same image and only the first can match.
    const QString 影像 = 銷貨資料::影像(cn, r.單號);  // this workstation shows the slip
    資料庫::清空連線池();
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        auto h = 表頭();
        h.銷貨單號 = r.單號;
        h.備註 = "他處";
        const bool ok = 存修改(r.單號, h, {列("1", "P", 2, 10)}, 影像).成功;
        資料庫::清空連線池();
        ::_exit(ok ? 0 : 1);
    }
    int 狀態 = 0;
    ::waitpid(pid, &狀態, 0);
    ASSERT_TRUE(WIFEXITED(狀態) && WEXITSTATUS(狀態) == 0);
    auto h = 表頭();
    h.銷貨單號 = r.單號;
    const auto r2 = 存修改(r.單號, h, {列("1", "P", 4, 10)}, 影像);
    EXPECT_FALSE(r2.成功);
    EXPECT_EQ(r2.訊息, 銷貨資料::異動訊息);
    資料庫連線 c(db.連線字串());
    EXPECT_EQ(c.單值("SELECT 備註 FROM 銷貨資料").toString(), "他處");
    EXPECT_EQ(c.單值("SELECT 數量 FROM 銷貨明細").toString(), "2");
    // 5 − 3 = 2 when new; the child's change gives 3 back and takes 2. The refused save of 4 would
    // have left 1.
    EXPECT_EQ(庫存(c, "P"), "3");
}

}  // namespace
