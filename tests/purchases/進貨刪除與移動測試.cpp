// The purchase slip delete with every undo, the rights of the delete, and the
// moves in browsing order.

#include "進貨測試資料.h"

namespace {

// Save and delete have to cancel out. A goes 10 to 15 and back to 10, B goes 3 to 5.5 and back to
// 3. X is not among the fixture's products, yet neither the save nor the delete fails over it.
TEST_F(進貨測試, 刪除入庫單據取回庫存與一切相關資料) {
    const auto r =
        存新單(表頭("1140521"), {列("1", "A", 5, 100), 列("2", "B", 2.5, 10), 列("3", "X", 1, 1)});
    ASSERT_TRUE(r.成功);
    EXPECT_EQ(庫存(cn, "A"), "15");
    加銷帳表頭(cn, false, "F1", r.單號);
    // This payment line carries no amount, so it does not block the delete and goes with the slip.
    cn.執行("INSERT INTO 付款銷帳明細 (付款單號, 序, 進貨單號) VALUES ('F1', 1, ?)", {r.單號});
    // I1 belongs to this slip, I2 to another. If the delete took I2's line back as well, B would
    // end at 2 instead of 3.
    cn.執行("INSERT INTO 入庫作業 (單號, 進貨單號) VALUES ('I1', ?), ('I2', 'other')", {r.單號});
    cn.執行(
        "INSERT INTO 入庫明細 (單號, 序, 產品代號, 數量) VALUES ('I1', 1, 'N', '4'), ('I2', 1, "
        "'B', '1')");
    // N has no stock in the fixture. Starting it at 4 makes taking back I1's 4 come to exactly 0.
    cn.執行("UPDATE 產品資料 SET 庫存數量 = '4' WHERE 產品代號 = 'N'");
    cn.執行("INSERT INTO 轉帳傳票作業明細 (ID, NO) VALUES ('孤兒', 1)");
    // The stamp is read after the rows above are written, so the delete is handed the slip's
    // present state and not an outdated one.
    const auto d = 進貨資料::刪除(環境, r.單號, 進貨資料::戳記(cn, r.單號));
    ASSERT_TRUE(d.成功) << d.訊息.toStdString();
    for (const char* 表 : {"進貨資料", "進貨明細", "記錄_進貨", "付款銷帳明細", "入庫作業"})
        EXPECT_EQ(筆數(cn, QString("SELECT count(*) FROM %1 WHERE 進貨單號 = ?").arg(表), {r.單號}),
                  0)
            << 表;
    EXPECT_EQ(庫存(cn, "A"), "10");
    EXPECT_EQ(庫存(cn, "B"), "3");
    EXPECT_EQ(庫存(cn, "N"), "0");  // the stock-in slip's line taken back
    // The line left over is I2's.
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 入庫明細"), 1);
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 轉帳傳票作業"), 0);
    // The voucher's own lines went with it; a line without a header that was
    // there before is not this slip's.
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 轉帳傳票作業明細"), 1);
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 轉帳傳票作業明細 WHERE ID = '孤兒'"), 1);
}

// Stock goes in only with a receipt date, so deleting the first slip has nothing to take back and
// A stays 10.
TEST_F(進貨測試, 刪除未入庫單據不動庫存_空庫存讀作零) {
    const auto r = 存新單(表頭(), {列("1", "A", 5, 100)});
    ASSERT_TRUE(進貨資料::刪除(環境, r.單號, 進貨資料::戳記(cn, r.單號)).成功);
    EXPECT_EQ(庫存(cn, "A"), "10");
    const auto r2 = 存新單(表頭("1140521"), {列("1", "N", 2, 100)});
    // Emptied after the save, so the delete itself meets the NULL: it counts as 0, and 0 - 2 gives
    // -2. Stock may fall below zero.
    cn.執行("UPDATE 產品資料 SET 庫存數量 = NULL WHERE 產品代號 = 'N'");
    ASSERT_TRUE(進貨資料::刪除(環境, r2.單號, 進貨資料::戳記(cn, r2.單號)).成功);
    EXPECT_EQ(庫存(cn, "N"), "-2");
}

// 其他單數 counts the slips besides the one deleted, so the test saves one more than that.
struct 報價案例 {
    const char* 名稱;
    int 其他單數;
    const char* 期望;  // the quotation's 進貨單號 afterwards; "無" for none
};

class 刪除重連報價 : public 進貨測試, public ::testing::WithParamInterface<報價案例> {};

// Every slip names quotation Q1 and the first is deleted. The quotation must then point to the
// latest remaining slip by date, or to none.
TEST_P(刪除重連報價, 指向最新的其他單據) {
    const auto& c = GetParam();
    SCOPED_TRACE(c.名稱);
    cn.執行("INSERT INTO 報價作業 (報價單號) VALUES ('Q1')");
    QStringList 號;
    for (int i = 0; i <= c.其他單數; ++i) {
        auto h = 表頭();
        h.報價單號 = "Q1";
        // Only the second slip is dated the 25th. With three slips the third has the higher
        // number, 114050003, but the earlier date, so 114050002 must win.
        h.異動日期 = i == 1 ? "1140525" : "1140520";
        號 << 存新單(h, {}).單號;
    }
    // Points the quotation at the slip about to go, whatever the saves left there. Q1 is the only
    // row, so no WHERE is needed.
    cn.執行("UPDATE 報價作業 SET 進貨單號 = ?", {號[0]});
    ASSERT_TRUE(進貨資料::刪除(環境, 號[0], 進貨資料::戳記(cn, 號[0])).成功);
    EXPECT_EQ(cn.單值("SELECT coalesce(進貨單號, '無') FROM 報價作業").toString(), c.期望);
}

INSTANTIATE_TEST_SUITE_P(表, 刪除重連報價,
                         ::testing::Values(報價案例{"唯一", 0, "無"},
                                           報價案例{"兩張", 1, "114050002"},
                                           報價案例{"日期優先", 2, "114050002"}));

TEST_F(進貨測試, 已付款或他處異動不刪) {
    const auto r = 存新單(表頭("1140521"), {列("1", "A", 5, 100)});
    const QString 戳 = 進貨資料::戳記(cn, r.單號);
    // A negative paid amount blocks the delete too: the test is for not zero, not for above zero.
    cn.執行("UPDATE 進貨資料 SET 已付金額 = '-3'");
    // A fresh stamp, so that the payment alone can be the reason for the refusal.
    auto d = 進貨資料::刪除(環境, r.單號, 進貨資料::戳記(cn, r.單號));
    EXPECT_FALSE(d.成功);
    EXPECT_EQ(d.訊息, 進貨資料::付款訊息);
    EXPECT_EQ(d.標題, "警告");
    cn.執行("UPDATE 進貨資料 SET 已付金額 = '0'");
    // A further log row changes the slip's stamp, as a save elsewhere would; 戳, read earlier, no
    // longer matches.
    cn.執行("INSERT INTO 記錄_進貨 (進貨單號, 序) VALUES (?, 9)", {r.單號});
    d = 進貨資料::刪除(環境, r.單號, 戳);
    EXPECT_EQ(d.訊息, 進貨資料::異動訊息);
    EXPECT_EQ(d.標題, "刪除錯誤");
    EXPECT_EQ(庫存(cn, "A"), "15");
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 進貨資料"), 1);
}

// A slip that payment lines with an amount name cannot be deleted, also when
// they add up to 0 (paid and taken back): the delete would take the lines
// from those payments. Lines without an amount go with the slip.
TEST_F(進貨測試, 付款明細指名的單據不刪_沖回為零亦然) {
    // Each pair holds the two amounts of one payment line. They may cancel across lines (100 and
    // -100) or within a line (-20 and 20); either way the slip stays locked.
    const 銷帳明細例 例[] = {
        {"付了又沖回", {{"100", "0"}, {"-100", "0"}}, false},
        {"折讓與沖帳相抵", {{"-20", "20"}}, false},
        {"只有折讓又沖回", {{"0", "30"}, {"0", "-30"}}, false},
        {"沒有金額的明細", {{"0", "0"}, {nullptr, nullptr}}, true},
        {"沒有付款", {}, true},
    };
    for (const auto& e : 例) {
        SCOPED_TRACE(e.名);
        // A refused round leaves its slip, its payment lines and A at 15. Lines and stock are
        // reset here so the counts below are this round's own; the old slips stay, which is why
        // the slip count filters by number.
        cn.執行("DELETE FROM 付款銷帳明細");
        cn.執行("UPDATE 產品資料 SET 庫存數量 = '10' WHERE 產品代號 = 'A'");
        const auto r = 存新單(表頭("1140521"), {列("1", "A", 5, 100)});
        ASSERT_TRUE(r.成功) << r.訊息.toStdString();
        // A line holding the number with blanks names the slip too.
        for (int i = 0; i < e.明細.size(); ++i)
            加銷帳明細(cn, false, i, r.單號 + (i && !e.可刪 ? " " : ""), e.明細[i].first,
                       e.明細[i].second);
        const auto d = 進貨資料::刪除(環境, r.單號, 進貨資料::戳記(cn, r.單號));
        EXPECT_EQ(d.成功, e.可刪) << d.訊息.toStdString();
        if (e.可刪) {
            EXPECT_EQ(庫存(cn, "A"), "10");
            continue;
        }
        EXPECT_EQ(d.訊息, 進貨資料::付款訊息);
        EXPECT_EQ(d.標題, "警告");
        EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 進貨資料 WHERE 進貨單號 = ?", {r.單號}), 1);
        EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 付款銷帳明細"), e.明細.size());
        EXPECT_EQ(庫存(cn, "A"), "15");
    }
}

// Only a 1 in the eighth place takes the right away. A string of seven characters has no such
// place and allows the delete, and true as the first argument overrides the string.
TEST(進貨權限, 第八碼) {
    EXPECT_FALSE(進貨資料::可刪除(false, "000000010"));
    EXPECT_TRUE(進貨資料::可刪除(false, "0000000"));
    EXPECT_TRUE(進貨資料::可刪除(true, "000000010"));
    EXPECT_TRUE(進貨資料::可刪除(false, "000000000"));
}

// ---- Moves ----

class 移動 : public 進貨測試 {
  protected:
    void SetUp() override {
        進貨測試::SetUp();
        // Browsing order: (1140501, 114050009), (1140520, 114050001), (1140520, 114050002).
        for (const auto& [號, 日] : {std::pair{"114050001", "1140520"},
                                     {"114050002", "1140520"},
                                     {"114050009", "1140501"}})
            cn.執行("INSERT INTO 進貨資料 (進貨單號, 異動日期) VALUES (?, ?)", {號, 日});
    }
    // 號 is a copy that the move writes to, so the return value shows where it ended. Result 1
    // means there was no slip further on, and the number comes back unchanged.
    QString 走(const QString& 方向, QString 號, const QString& 日, int 期望結果 = 0) {
        EXPECT_EQ(進貨資料::移動(cn, 方向, 日, &號), 期望結果);
        return 號;
    }
};

// 114050009 has the highest number but the earliest date, so it comes first; the number decides
// only between slips of the same date.
TEST_F(移動, 依日期再依單號) {
    EXPECT_EQ(進貨資料::最新單號(cn), "114050002");
    EXPECT_EQ(走("第一筆", "", ""), "114050009");
    EXPECT_EQ(走("最末筆", "", ""), "114050002");
    EXPECT_EQ(走("下一筆", "114050009", "1140501"), "114050001");
    EXPECT_EQ(走("上一筆", "114050001", "1140520"), "114050009");
    EXPECT_EQ(走("上一筆", "114050009", "1140501", 1), "114050009");
    EXPECT_EQ(走("下一筆", "114050002", "1140520", 1), "114050002");
}

// The date and number passed in still mark a place in the order, so the neighbours on both sides
// are found without the row itself.
TEST_F(移動, 他處刪除的單據由記得的位置走) {
    cn.執行("DELETE FROM 進貨資料 WHERE 進貨單號 = '114050001'");
    EXPECT_EQ(走("下一筆", "114050001", "1140520"), "114050002");
    EXPECT_EQ(走("上一筆", "114050001", "1140520"), "114050009");
}

// With no slips a move to the first still returns 0 and leaves the number alone, so 0 by itself
// does not prove that a slip was found.
TEST_F(進貨測試, 沒有單據) {
    EXPECT_EQ(進貨資料::最新單號(cn), "");
    QString 號 = "x";
    EXPECT_EQ(進貨資料::移動(cn, "第一筆", "", &號), 0);
    EXPECT_EQ(號, "x");
}

}  // namespace
