// The codes and the number a purchase slip is handed are stored trimmed,
// and a number that trims onto a stored slip's is refused inside the save.

#include "進貨測試資料.h"

namespace {

TEST_F(進貨測試, 交來的代號與單號去空白後存入) {
    const struct {
        const char* 單號;
        const char* 廠商;
        const char* 採購;
        const char* 產品;
        const char* 存入單號;
    } 例[] = {
        {"", "\tV1", "S1\t", "A", "114050001"},  // the next number drawn
        {" 114052091", " V1", "S1 ", " A", "114052091"},
        {"114052092 ", "V1 ", " S1", "B ", "114052092"},
        {" 114052093 ", " V1 ", " S1 ", " B ", "114052093"},
    };
    for (const auto& e : 例) {
        SCOPED_TRACE(e.存入單號);
        auto h = 表頭("1140520");
        h.進貨單號 = e.單號;
        h.廠商代號 = e.廠商;
        h.採購人員代號 = e.採購;
        const auto r = 存新單(h, {列("1", e.產品, 1, 1000)});
        ASSERT_TRUE(r.成功) << r.訊息.toStdString();
        EXPECT_EQ(r.單號, e.存入單號);
        EXPECT_EQ(值("SELECT 廠商代號 || '/' || 採購人員代號 FROM 進貨資料 WHERE 進貨單號 = ?",
                     {e.存入單號}),
                  "V1/S1");
        EXPECT_EQ(值("SELECT 產品代號 FROM 進貨明細 WHERE 進貨單號 = ?", {e.存入單號}),
                  QString(e.產品).trimmed());
    }
}

TEST_F(進貨測試, 去空白後撞號的新單與改號被拒) {
    auto h = 表頭();
    h.進貨單號 = "114052001";
    ASSERT_TRUE(存新單(h, {列("1", "A", 1, 1000)}).成功);
    h.進貨單號 = "114052002";
    ASSERT_TRUE(存新單(h, {列("1", "A", 1, 1000)}).成功);
    補上空白({"進貨資料", "進貨明細"}, "進貨單號", "114052002");
    新單撞號被拒(h, &進貨表頭::進貨單號,
                 {"114052001", " 114052001", "114052001 ", "114052002", " 114052002 "},
                 {列("1", "A", 1, 1000)}, 進貨資料::重複訊息);
    const QString 前 = 檔案內容(cn);
    h.進貨單號 = " 114052002";
    const auto 改 = 存修改("114052001", h, {列("1", "A", 1, 1000)});
    EXPECT_FALSE(改.成功);
    EXPECT_EQ(改.訊息, 進貨資料::重複訊息);
    EXPECT_EQ(檔案內容(cn), 前);
    // Its own number with blanks is its own number.
    h.進貨單號 = "114052001 ";
    const auto 同 = 存修改("114052001", h, {列("1", "A", 1, 1000)});
    EXPECT_TRUE(同.成功) << 同.訊息.toStdString();
    EXPECT_EQ(值("SELECT group_concat(進貨單號, '|') FROM (SELECT 進貨單號 FROM 進貨資料 "
                 "ORDER BY 進貨單號)"),
              "114052001|114052002 ");
}

}  // namespace
