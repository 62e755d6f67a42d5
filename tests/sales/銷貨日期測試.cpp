// The sales service's own date checks: a caller without the form hands it a
// slip date, a return date or a billing month that is no date, for a new
// slip, a copy and a change. Each is refused inside the save with the form's
// message and box, the file exactly as it was: no slip, no number kept, no
// stock, no voucher, no change-log row.

#include "銷貨測試資料.h"

namespace {

struct 日期案例 {
    const char* 名稱;
    const char* 異動日期;
    const char* 回簽日期;
    const char* 請款年月;
    const char* 訊息;
    const char* 焦點;
};

const 日期案例 日期案例表[] = {
    {"month 13", "1151301", "", "", "「銷貨日期」日期輸入錯誤!", "txt異動日期"},
    {"30 February", "1150230", "", "", "「銷貨日期」日期輸入錯誤!", "txt異動日期"},
    {"a letter", "Y", "", "", "「銷貨日期」日期輸入錯誤!", "txt異動日期"},
    {"a month for a day", "11503", "", "", "「銷貨日期」日期輸入錯誤!", "txt異動日期"},
    {"eight digits", "11503011", "", "", "「銷貨日期」日期輸入錯誤!", "txt異動日期"},
    {"blank", "", "", "", "「客戶」、「銷貨日期」欄位不可為空白!", "txt客戶代號"},
    {"blanks", "   ", "", "", "「客戶」、「銷貨日期」欄位不可為空白!", "txt客戶代號"},
    {"return date 30 February", "1150301", "1150230", "", "「回簽日期」日期輸入錯誤!",
     "txt回簽日期"},
    {"return date a letter", "1150301", "Y", "", "「回簽日期」日期輸入錯誤!", "txt回簽日期"},
    {"billing month 13", "1150301", "", "11513", "「請款年月」日期輸入錯誤!", "txt請款年月"},
    {"billing month a letter", "1150301", "", "Y", "「請款年月」日期輸入錯誤!", "txt請款年月"},
    {"billing month a day", "1150301", "", "1150301", "「請款年月」日期輸入錯誤!",
     "txt請款年月"},
};

class 銷貨日期 : public 銷貨測試, public ::testing::WithParamInterface<日期案例> {
  protected:
    銷貨表頭 日期表頭(const 日期案例& c) {
        auto h = 表頭();
        h.異動日期 = c.異動日期;
        h.回簽日期 = c.回簽日期;
        h.請款年月 = c.請款年月;
        return h;
    }
    void 應拒絕(const 銷貨儲存結果& r, const 日期案例& c, const QString& 前) {
        應拒絕且未寫入(r, QString::fromUtf8(c.訊息), QString::fromUtf8(c.焦點), 前);
    }
};

TEST_P(銷貨日期, 新單拒絕) {
    const auto& c = GetParam();
    const QString 前 = 檔案內容(cn);
    應拒絕(存新單(日期表頭(c), {列("1", "Q", 2, 500)}), c, 前);
}

TEST_P(銷貨日期, 複製拒絕) {
    const auto& c = GetParam();
    const auto 原 = 存新單(表頭(), {列("1", "Q", 2, 500)});
    ASSERT_TRUE(原.成功) << 原.訊息.toStdString();
    const QString 前 = 檔案內容(cn);
    銷貨儲存要求 q;
    q.種類 = 銷貨儲存種類::複製;
    q.表頭 = 日期表頭(c);
    q.明細 = {列("1", "Q", 2, 500)};
    應拒絕(銷貨資料::儲存(環境, q, "儲存錯誤"), c, 前);
}

TEST_P(銷貨日期, 修改拒絕) {
    const auto& c = GetParam();
    const auto 原 = 存新單(表頭(), {列("1", "Q", 2, 500)});
    ASSERT_TRUE(原.成功) << 原.訊息.toStdString();
    const QString 前 = 檔案內容(cn);
    auto h = 日期表頭(c);
    h.銷貨單號 = 原.單號;
    應拒絕(存修改(原.單號, h, {列("1", "Q", 3, 500)}), c, 前);
}

INSTANTIATE_TEST_SUITE_P(表, 銷貨日期, ::testing::ValuesIn(日期案例表));

// A six-digit date (a two-digit ROC year) and a four-digit month are stored
// as their boxes pad them, and the number and voucher follow the padded date.
TEST_F(銷貨測試, 六位日期補零儲存) {
    auto h = 表頭();
    h.異動日期 = "990520";
    h.回簽日期 = "990521";
    h.請款年月 = "9906";
    const auto r = 存新單(h, {列("1", "Q", 2, 500)});
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(r.單號, "099050001");
    EXPECT_EQ(值("SELECT 異動日期 || '/' || 回簽日期 || '/' || 請款年月 FROM 銷貨資料"),
              "0990520/0990521/09906");
    EXPECT_EQ(值("SELECT DATE FROM 轉帳傳票作業"), "0990520");
}

}  // namespace
