// Deleting a sales slip undoes what its save posted; the record moves run by
// (date, number) from the slip shown.

#include "銷貨測試資料.h"

namespace {

TEST_F(銷貨測試, 刪除還原全部) {
    環境.元件扣庫存 = true;
    auto h = 表頭();
    h.報價單號 = "Q01";
    h.異動日期 = "1140501";
    ASSERT_TRUE(存新單(h, {列("1", "Q", 1, 10)}).成功);  // 114050001, older
    h.異動日期 = "1140520";
    const auto r = 存新單(h, {列("1", "P", 3, 10), 列("2", "P", 3, 10)});
    ASSERT_TRUE(r.成功);
    const QString 號 = r.單號;
    cn.執行("INSERT INTO 報價作業 (報價單號, 銷貨單號) VALUES ('Q01', ?)", {號});
    cn.執行("INSERT INTO 發票列印作業 (發票號碼, 銷貨單號) VALUES ('AB12345678', ?)", {號});
    cn.執行("INSERT INTO 出庫作業 (單號, 銷貨單號) VALUES ('O1', ?)", {號});
    cn.執行("INSERT INTO 出庫明細 (單號, 序) VALUES ('O1', 1), ('孤兒', 1)");
    cn.執行("INSERT INTO 送貨明細暫存表 (銷貨單號, 序, 工作階段) VALUES (?, 1, 'S')", {號});
    加銷帳表頭(cn, true, "R1", 號);
    cn.執行("INSERT INTO 收款銷帳明細 (銷貨單號, 序, 銷帳單號) VALUES (?, 1, 'R1')", {號});
    const QString 影像 = 銷貨資料::影像(cn, 號);
    環境.元件扣庫存 = false;  // the undo follows the stored flags
    const auto d = 銷貨資料::刪除(環境, 號, 影像);
    ASSERT_TRUE(d.成功) << d.訊息.toStdString();
    for (const char* 表 : {"銷貨資料", "銷貨明細", "記錄_銷貨", "送貨明細暫存表", "收款銷帳明細"})
        EXPECT_EQ(
            值(QString("SELECT count(*) FROM %1 WHERE 銷貨單號 = ?").arg(QString::fromUtf8(表)),
               {號}),
            "0")
            << 表;
    EXPECT_EQ(庫存(cn, "P"), "5");
    EXPECT_EQ(庫存(cn, "A"), "10");
    EXPECT_EQ(庫存(cn, "B"), "10");
    EXPECT_EQ(值("SELECT 銷貨單號 FROM 報價作業"), "114050001");  // the other slip of the quotation
    EXPECT_EQ(值("SELECT 銷貨單號 FROM 發票列印作業"), "");
    // The slip's stock-issue slip goes with its line; a line that had no
    // header before is not this slip's.
    EXPECT_EQ(值("SELECT count(*) FROM 出庫作業") + 值("SELECT count(*) FROM 出庫明細"), "01");
    EXPECT_EQ(值("SELECT 單號 FROM 出庫明細"), "孤兒");
    EXPECT_EQ(值("SELECT count(*) FROM 轉帳傳票作業 WHERE 單號 = ?", {"銷貨" + 號}), "0");
    EXPECT_EQ(值("SELECT count(*) FROM 轉帳傳票作業明細"), "2");  // the other slip's voucher
    // The last slip of the quotation gone: the link is emptied.
    ASSERT_TRUE(銷貨資料::刪除(環境, "114050001", 銷貨資料::影像(cn, "114050001")).成功);
    EXPECT_TRUE(cn.單值("SELECT 銷貨單號 FROM 報價作業").isNull());
    EXPECT_EQ(值("SELECT count(*) FROM 轉帳傳票作業明細"), "0");
}

TEST_F(銷貨測試, 退貨刪除再扣庫存_已收款拒絕) {
    const auto r = 存新單(表頭("退貨"), {列("1", "P", 3, 10)});
    ASSERT_TRUE(r.成功);
    EXPECT_EQ(庫存(cn, "P"), "8");
    cn.執行("UPDATE 銷貨資料 SET 已收金額 = '100'");
    auto d = 銷貨資料::刪除(環境, r.單號, 銷貨資料::影像(cn, r.單號));
    EXPECT_FALSE(d.成功);
    EXPECT_EQ(d.訊息, 銷貨資料::收款訊息);
    EXPECT_EQ(d.標題, "警告");
    EXPECT_EQ(值("SELECT count(*) FROM 銷貨資料"), "1");
    // A stale display is refused.
    const QString 影像 = 銷貨資料::影像(cn, r.單號);
    cn.執行("UPDATE 銷貨資料 SET 已收金額 = '0', 審單 = 'V'");
    d = 銷貨資料::刪除(環境, r.單號, 影像);
    EXPECT_EQ(d.訊息, 銷貨資料::異動訊息);
    EXPECT_EQ(d.標題, "刪除錯誤");
    d = 銷貨資料::刪除(環境, r.單號, 銷貨資料::影像(cn, r.單號));
    ASSERT_TRUE(d.成功);
    EXPECT_EQ(庫存(cn, "P"), "5");
}

// A slip that receipt lines with an amount name cannot be deleted, also when
// its received amount is back at 0: the delete would take those lines from
// the receipts. The refusal changes nothing; lines without an amount go.
TEST_F(銷貨測試, 收款明細指名的單據不刪_沖回為零亦然) {
    const 銷帳明細例 例[] = {
        {"收了又沖回", {{"100", "0"}, {"-100", "0"}}, false},
        {"折讓又沖回", {{"90", "10"}, {"-90", "-10"}}, false},
        {"沒有金額的明細", {{"0", "0"}, {nullptr, nullptr}}, true},
    };
    for (const auto& e : 例) {
        SCOPED_TRACE(e.名);
        cn.執行("DELETE FROM 收款銷帳明細");
        cn.執行("UPDATE 產品資料 SET 庫存數量 = '100' WHERE 產品代號 = 'Q'");
        const auto r = 存新單(表頭(), {列("1", "Q", 2, 100)});
        ASSERT_TRUE(r.成功) << r.訊息.toStdString();
        for (int i = 0; i < e.明細.size(); ++i)
            加銷帳明細(cn, true, i, r.單號, e.明細[i].first, e.明細[i].second);
        const auto d = 銷貨資料::刪除(環境, r.單號, 銷貨資料::影像(cn, r.單號));
        EXPECT_EQ(d.成功, e.可刪) << d.訊息.toStdString();
        const QString 剩 = 值("SELECT count(*) FROM 收款銷帳明細");
        if (e.可刪) {
            EXPECT_EQ(剩, "0");
            EXPECT_EQ(庫存(cn, "Q"), "100");
            continue;
        }
        EXPECT_EQ(d.訊息, 銷貨資料::收款訊息);
        EXPECT_EQ(d.標題, "警告");
        EXPECT_EQ(值("SELECT count(*) FROM 銷貨資料 WHERE 銷貨單號 = ?", {r.單號}), "1");
        EXPECT_EQ(剩, QString::number(e.明細.size()));
        EXPECT_EQ(庫存(cn, "Q"), "98");
        EXPECT_EQ(值("SELECT count(*) FROM 轉帳傳票作業 WHERE 單號 = ?", {"銷貨" + r.單號}), "1");
    }
}

TEST_F(銷貨測試, 依日期單號移動) {
    // Dates out of number order: the order is (date, number).
    const struct {
        const char* 單號;
        const char* 日期;
        const char* 業務;
    } 單[] = {{"114050003", "1140501", "S1"},
              {"114050001", "1140502", "S2"},
              {"114050002", "1140502", "S1"},
              {"114050004", "1140503", "S2"}};
    for (const auto& e : 單)
        cn.執行("INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 業務員代號) VALUES (?, ?, ?)",
                {QString::fromUtf8(e.單號), QString::fromUtf8(e.日期), QString::fromUtf8(e.業務)});
    EXPECT_EQ(銷貨資料::最新單號(cn, ""), "114050004");
    EXPECT_EQ(銷貨資料::最新單號(cn, "S1"), "114050002");
    const struct {
        const char* 從;
        const char* 方向;
        const char* 業務;
        int 結果;
        const char* 到;
    } 例[] = {
        {"114050001", "第一筆", "", 0, "114050003"},
        {"114050001", "最末筆", "", 0, "114050004"},
        {"114050003", "下一筆", "", 0, "114050001"},
        {"114050001", "下一筆", "", 0, "114050002"},
        {"114050002", "上一筆", "", 0, "114050001"},
        {"114050003", "上一筆", "", 1, "114050003"},
        {"114050004", "下一筆", "", 1, "114050004"},
        {"114050003", "下一筆", "S1", 0, "114050002"},
        {"114050002", "下一筆", "S1", 1, "114050002"},
        // A slip gone meanwhile: passed by its number.
        {"1140500025", "下一筆", "", 0, "114050003"},
    };
    for (const auto& e : 例) {
        QString 號 = QString::fromUtf8(e.從);
        EXPECT_EQ(銷貨資料::移動(cn, QString::fromUtf8(e.方向), QString::fromUtf8(e.業務), &號),
                  e.結果)
            << e.從 << e.方向;
        EXPECT_EQ(號, QString::fromUtf8(e.到)) << e.從 << e.方向;
    }
}

}  // namespace
