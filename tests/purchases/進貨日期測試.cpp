// The purchase service's own date checks and the payable month of a paid
// slip. A caller without the form hands a slip date or a receipt date
// (帳款確認) that is no date, for a new slip, a copy and a change: each is
// refused inside the save with the form's message and box, the file exactly
// as it was (no slip, no number kept, no stock in, no voucher, no payable
// month). A slip that payments write off keeps the month they name.

#include "進貨測試資料.h"

namespace {

struct 日期案例 {
    const char* 名稱;
    const char* 異動日期;
    const char* 帳款確認;
    const char* 訊息;
    const char* 焦點;
};

const 日期案例 日期案例表[] = {
    {"month 13", "1151301", "", "「採購日期」日期輸入錯誤!", "txt異動日期"},
    {"30 February", "1150230", "", "「採購日期」日期輸入錯誤!", "txt異動日期"},
    {"a letter", "Y", "", "「採購日期」日期輸入錯誤!", "txt異動日期"},
    {"a month for a day", "11503", "", "「採購日期」日期輸入錯誤!", "txt異動日期"},
    {"blank", "", "", "「廠商」、「採購日期」欄位不可為空白!", "txt廠商代號"},
    {"received 30 February", "1150301", "1150230", "「入帳確認」日期輸入錯誤!", "txt帳款確認"},
    {"received in month 13", "1150301", "1151301", "「入帳確認」日期輸入錯誤!", "txt帳款確認"},
    {"received in a month", "1150301", "11503", "「入帳確認」日期輸入錯誤!", "txt帳款確認"},
    {"received Y", "1150301", "Y", "「入帳確認」日期輸入錯誤!", "txt帳款確認"},
};

class 進貨日期 : public 進貨測試, public ::testing::WithParamInterface<日期案例> {
  protected:
    進貨表頭 日期表頭(const 日期案例& c) {
        auto h = 表頭(c.帳款確認);
        h.異動日期 = c.異動日期;
        return h;
    }
    void 應拒絕(const 進貨儲存結果& r, const 日期案例& c, const QString& 前) {
        應拒絕且未寫入(r, QString::fromUtf8(c.訊息), QString::fromUtf8(c.焦點), 前);
    }
};

TEST_P(進貨日期, 新單拒絕) {
    const auto& c = GetParam();
    const QString 前 = 檔案內容(cn);
    應拒絕(存新單(日期表頭(c), {列("1", "A", 2, 500)}), c, 前);
}

TEST_P(進貨日期, 修改拒絕) {
    const auto& c = GetParam();
    const auto 原 = 存新單(表頭("1140521"), {列("1", "A", 2, 500)});
    ASSERT_TRUE(原.成功) << 原.訊息.toStdString();
    const QString 前 = 檔案內容(cn);
    auto h = 日期表頭(c);
    h.進貨單號 = 原.單號;
    應拒絕(存修改(原.單號, h, {列("1", "A", 3, 500)}), c, 前);
}

INSTANTIATE_TEST_SUITE_P(表, 進貨日期, ::testing::ValuesIn(日期案例表));

// A copy is dated by its own date, which must be one; the copy clears the
// receipt date, so only the slip date (and the date its price records take)
// is checked.
TEST_F(進貨測試, 複製的日期不是日期則拒絕) {
    ASSERT_TRUE(存新單(表頭("1140521"), {列("1", "A", 2, 500)}).成功);
    const QString 前 = 檔案內容(cn);
    for (const char* d : {"1151301", "1150230", "Y", "11503", ""}) {
        SCOPED_TRACE(d);
        const auto r = 存複製("", d, 表頭("1140521"), {列("1", "A", 2, 500)});
        EXPECT_FALSE(r.成功);
        EXPECT_EQ(r.單號, "");
        EXPECT_EQ(檔案內容(cn), 前);
    }
    auto h = 表頭();
    const auto r = 存複製("", "1140601", h, {列("1", "A", 2, 500)});
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    h.原異動日期 = "1150230";
    進貨儲存要求 q;
    q.種類 = 進貨儲存種類::複製;
    q.表頭 = h;
    q.表頭.異動日期 = "1140602";
    q.明細 = {列("1", "A", 2, 500)};
    const QString 後 = 檔案內容(cn);
    const auto r2 = 進貨資料::儲存(環境, q, "儲存錯誤");
    EXPECT_FALSE(r2.成功);
    EXPECT_EQ(r2.訊息, "「採購日期」日期輸入錯誤!");
    EXPECT_EQ(檔案內容(cn), 後);
}

// Six digits (a two-digit ROC year) are stored as the boxes pad them, and
// the number, the voucher and the payable month follow the padded dates.
TEST_F(進貨測試, 六位日期補零儲存) {
    auto h = 表頭("990526");
    h.異動日期 = "990520";
    const auto r = 存新單(h, {列("1", "A", 2, 500)});
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(r.單號, "099050001");
    EXPECT_EQ(值("SELECT 異動日期 || '/' || 帳款確認 || '/' || 請款年月 FROM 進貨資料"),
              "0990520/0990526/09906");
    EXPECT_EQ(值("SELECT DATE FROM 轉帳傳票作業"), "0990526");
}

// V1 closes on the 25th: a slip received on 1140526 is June's payable, and a
// payment naming 11406 writes it off. V1's closing day is then set to 0; the
// slip saved again with only a new remark stays in June, with its payment.
// An unpaid slip saved again does follow the new closing day.
TEST_F(進貨測試, 已付款單據保留請款年月) {
    const auto 付 = 存新單(表頭("1140526"), {列("1", "A", 2, 500)});
    const auto 未付 = 存新單(表頭("1140526"), {列("1", "A", 1, 500)});
    ASSERT_TRUE(付.成功 && 未付.成功);
    EXPECT_EQ(值("SELECT 請款年月 FROM 進貨資料 WHERE 進貨單號 = ?", {付.單號}), "11406");
    cn.執行("INSERT INTO 付款銷帳資料 (付款單號, 廠商代號, 日期, 請款年月) "
            "VALUES ('F1', 'V1', '1140630', '11406')");
    cn.執行("INSERT INTO 付款銷帳明細 (付款單號, 序, 請款年月, 進貨單號, 應付金額, 本次沖帳, 折讓金額) "
            "VALUES ('F1', 1, '11406', ?, '1050', '500', '0')",
            {付.單號});
    cn.執行("UPDATE 進貨資料 SET 已付金額 = '500' WHERE 進貨單號 = ?", {付.單號});
    cn.執行("UPDATE 廠商資料 SET 結帳日 = '0' WHERE 廠商代號 = 'V1'");
    for (const auto& 單 : {付, 未付}) {
        進貨單 存;
        ASSERT_TRUE(進貨資料::讀取(cn, 單.單號, &存));
        auto h = 存.表頭;
        h.備註 = "只改備註";
        const auto r = 存修改(單.單號, h, 存.明細);
        ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    }
    EXPECT_EQ(值("SELECT 請款年月 || '/' || 備註 FROM 進貨資料 WHERE 進貨單號 = ?", {付.單號}),
              "11406/只改備註");
    EXPECT_EQ(值("SELECT 請款年月 FROM 付款銷帳明細 WHERE 進貨單號 = ?", {付.單號}),
              值("SELECT 請款年月 FROM 進貨資料 WHERE 進貨單號 = ?", {付.單號}));
    EXPECT_EQ(值("SELECT 請款年月 FROM 進貨資料 WHERE 進貨單號 = ?", {未付.單號}), "11405");
}

}  // namespace
