// The codes and the number a sales slip is handed are stored trimmed, and a
// number that trims onto a stored slip's is refused inside the save.

#include "銷貨測試資料.h"

namespace {

TEST_F(銷貨測試, 交來的代號與單號去空白後存入) {
    cn.執行("INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES ('S1', '林業務')");
    const struct {
        const char* 單號;
        const char* 客戶;
        const char* 業務;
        const char* 產品;
        const char* 存入單號;
    } 例[] = {
        {"", "\tC1", "S1\t", "Q", "114050001"},  // the next number drawn
        {" 114052091", " C1", "S1 ", " P", "114052091"},
        {"114052092 ", "C1 ", " S1", "P ", "114052092"},
        {" 114052093 ", " C1 ", " S1 ", " Q ", "114052093"},
    };
    for (const auto& e : 例) {
        SCOPED_TRACE(e.存入單號);
        auto h = 表頭();
        h.銷貨單號 = e.單號;
        h.客戶代號 = e.客戶;
        h.業務員代號 = e.業務;
        const auto r = 存新單(h, {列("1", e.產品, 1, 1000)});
        ASSERT_TRUE(r.成功) << r.訊息.toStdString();
        EXPECT_EQ(r.單號, e.存入單號);
        EXPECT_EQ(值("SELECT 客戶代號 || '/' || 業務員代號 FROM 銷貨資料 WHERE 銷貨單號 = ?",
                     {e.存入單號}),
                  "C1/S1");
        EXPECT_EQ(值("SELECT 產品代號 FROM 銷貨明細 WHERE 銷貨單號 = ?", {e.存入單號}),
                  QString(e.產品).trimmed());
        EXPECT_EQ(值("SELECT count(*) FROM 轉帳傳票作業 WHERE 單號 = ?",
                     {QStringLiteral("銷貨") + e.存入單號}),
                  "1");
    }
}

TEST_F(銷貨測試, 去空白後撞號的新單與改號被拒) {
    auto h = 表頭();
    h.銷貨單號 = "114052001";
    ASSERT_TRUE(存新單(h, {列("1", "Q", 1, 1000)}).成功);
    h.銷貨單號 = "114052002";
    ASSERT_TRUE(存新單(h, {列("1", "Q", 1, 1000)}).成功);
    補上空白({"銷貨資料", "銷貨明細"}, "銷貨單號", "114052002");
    新單撞號被拒(h, &銷貨表頭::銷貨單號,
                 {"114052001", " 114052001", "114052001 ", "114052002", " 114052002 "},
                 {列("1", "Q", 1, 1000)}, 銷貨資料::重複訊息);
    // A change that renumbers the slip onto another's trimmed number.
    for (const char* 號 : {" 114052001", "114052002"}) {
        SCOPED_TRACE(號);
        h.銷貨單號 = 號;
        const auto 改 = 存修改("114052001", h, {列("1", "Q", 1, 1000)});
        if (QString(號).trimmed() == "114052001") {
            // Its own number with blanks is its own number.
            EXPECT_TRUE(改.成功) << 改.訊息.toStdString();
            EXPECT_EQ(值("SELECT count(*) FROM 銷貨資料 WHERE 銷貨單號 = '114052001'"), "1");
            continue;
        }
        EXPECT_FALSE(改.成功);
        EXPECT_EQ(改.訊息, 銷貨資料::重複訊息);
    }
    EXPECT_EQ(值("SELECT group_concat(銷貨單號, '|') FROM (SELECT 銷貨單號 FROM 銷貨資料 "
                 "ORDER BY 銷貨單號)"),
              "114052001|114052002 ");
}

}  // namespace
