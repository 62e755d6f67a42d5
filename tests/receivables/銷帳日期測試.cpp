// The write-off service's own date checks, for receipts and payments alike:
// a caller without the form hands a date or a cheque due date that is no
// date (or one its box would still have padded). New or changed, the
// write-off is refused inside the save with the form's message, the file
// exactly as it was: no write-off, no number kept, no slip written off, no
// voucher.

#include <QDateTime>

#include "platform/system/系統.h"
#include "support/檔案內容.h"
#include "銷帳測試資料.h"

namespace {

struct 日期案例 {
    const char* 名稱;
    const char* 日期;
    const char* 到期日;
    const char* 訊息;  // nullptr: the partner-and-date message of the side
};

const 日期案例 日期案例表[] = {
    {"month 13", "1151301", "", "「日期」日期輸入錯誤!"},
    {"30 February", "1150230", "", "「日期」日期輸入錯誤!"},
    {"a letter", "Y", "", "「日期」日期輸入錯誤!"},
    {"a month for a day", "11503", "", "「日期」日期輸入錯誤!"},
    {"six digits of no day", "991320", "", "「日期」日期輸入錯誤!"},
    {"blank", "", "", nullptr},
    {"due 30 February", "1150301", "1150230", "「到期日」日期輸入錯誤!"},
    {"due Y", "1150301", "Y", "「到期日」日期輸入錯誤!"},
    {"due in a month", "1150301", "11503", "「到期日」日期輸入錯誤!"},
};

// The side's partner C1 or V1 with one open slip S1 of 1000; today fixed.
void 加對象與單據(資料庫連線& cn, bool 收) {
    系統時鐘::固定(QDateTime(QDate(2025, 5, 20), QTime(9, 30, 0)));
    if (收) {
        加客戶(cn, "C1", "甲商");
        加銷貨(cn, "S1", "C1", "1000");
    } else {
        cn.執行("INSERT INTO 廠商資料 (廠商代號, 廠商簡稱) VALUES ('V1', '甲商')");
        cn.執行("INSERT INTO 進貨資料 (進貨單號, 廠商代號, 請款年月, 總計, 已付金額, 帳款確認) "
                "VALUES ('S1', 'V1', '11405', '1000', '0', '1140501')");
    }
}

class 銷帳日期 : public 銷帳夾具,
                 public ::testing::WithParamInterface<std::tuple<銷帳::種類, 日期案例>> {
  protected:
    銷帳日期() : 銷帳夾具(std::get<0>(GetParam()), 收() ? "C1" : "V1") {}
    static bool 收() { return std::get<0>(GetParam()) == 銷帳::種類::收款; }
    static const 日期案例& 例() { return std::get<1>(GetParam()); }

    void SetUp() override { 加對象與單據(cn, 收()); }
    void TearDown() override { 系統時鐘::解除固定(); }

    void 設日期(銷帳::儲存要求& q) {
        q.表頭["日期"] = QString::fromUtf8(例().日期);
        q.表頭["到期日"] = QString::fromUtf8(例().到期日);
    }
    void 應拒絕(const 銷帳::結果& r, const QString& 前) {
        EXPECT_FALSE(r.成功);
        EXPECT_EQ(r.訊息, 例().訊息 ? QString::fromUtf8(例().訊息) : s.對象空白訊息);
        EXPECT_EQ(檔案內容(cn), 前);
    }
};

TEST_P(銷帳日期, 新單拒絕) {
    const QString 前 = 檔案內容(cn);
    銷帳::儲存要求 q;
    q.新增 = true;
    q.表頭 = 表頭({}, 300);
    q.明細 = 格({{"S1", 300}});
    q.使用者 = "王";
    設日期(q);
    應拒絕(銷帳::儲存(db.連線字串(), s, q), 前);
}

TEST_P(銷帳日期, 修改拒絕) {
    const auto r = 新單({{"S1", 300}}, {}, std::nullopt, 0, {});
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    const QString 號 = 單值文字(cn, "SELECT " + s.單號欄 + " FROM " + s.表頭表);
    const QString 前 = 檔案內容(cn);
    auto q = 改單要求(號, {{"S1", 400}});
    設日期(q);
    應拒絕(銷帳::儲存(db.連線字串(), s, q), 前);
}

// A 6-digit date is taken as the sales and purchase services take it: padded
// to 7 digits, and the write-off stored, numbered and booked by the padded
// date; a cheque due date likewise.
class 銷帳六位日期 : public 銷帳夾具, public ::testing::WithParamInterface<銷帳::種類> {
  protected:
    銷帳六位日期() : 銷帳夾具(GetParam(), GetParam() == 銷帳::種類::收款 ? "C1" : "V1") {}
    void SetUp() override { 加對象與單據(cn, GetParam() == 銷帳::種類::收款); }
    void TearDown() override { 系統時鐘::解除固定(); }
};

TEST_P(銷帳六位日期, 補零後儲存) {
    銷帳::儲存要求 q;
    q.新增 = true;
    q.表頭 = 表頭({}, 300);
    q.表頭["日期"] = " 991215";
    q.表頭["到期日"] = "991231 ";
    q.明細 = 格({{"S1", 300}});
    q.使用者 = "王";
    const auto r = 銷帳::儲存(db.連線字串(), s, q);
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(r.單號, "0991215001");
    const QString 表 = s.表頭表, 號欄 = s.單號欄;
    EXPECT_EQ(單值文字(cn, "SELECT 日期 FROM " + 表 + " WHERE " + 號欄 + " = ?", {r.單號}), "0991215");
    EXPECT_EQ(單值文字(cn, "SELECT 到期日 FROM " + 表 + " WHERE " + 號欄 + " = ?", {r.單號}), "0991231");
    EXPECT_EQ(單值文字(cn, "SELECT DATE FROM 轉帳傳票作業"), "0991215");

    // A change typed with 6 digits again keeps the padded date.
    auto 改 = 改單要求(r.單號, {{"S1", 200}});
    改.表頭["日期"] = "991216";
    const auto r2 = 銷帳::儲存(db.連線字串(), s, 改);
    ASSERT_TRUE(r2.成功) << r2.訊息.toStdString();
    EXPECT_EQ(單值文字(cn, "SELECT 日期 FROM " + 表 + " WHERE " + 號欄 + " = ?", {r.單號}), "0991216");
    EXPECT_EQ(單值文字(cn, "SELECT DATE FROM 轉帳傳票作業"), "0991216");
}

INSTANTIATE_TEST_SUITE_P(兩邊, 銷帳六位日期, ::testing::Values(銷帳::種類::收款, 銷帳::種類::付款));

INSTANTIATE_TEST_SUITE_P(表, 銷帳日期,
                         ::testing::Combine(::testing::Values(銷帳::種類::收款, 銷帳::種類::付款),
                                            ::testing::ValuesIn(日期案例表)));

}  // namespace
