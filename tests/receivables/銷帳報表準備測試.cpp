// Each side's print preparation from the print panel's criteria: the chosen
// report ready when some row meets them, none when no row does.

#include <gtest/gtest.h>

#include "core/工作階段.h"
#include "receivables/付款列印.h"
#include "receivables/銷帳報表準備.h"
#include "support/暫存資料庫.h"

namespace {

class 銷帳報表準備 : public ::testing::Test {
  protected:
    暫存資料庫 db;
    資料庫連線 cn{db.連線字串()};

    void SetUp() override {
        g().重設();
        g().g連線字串 = db.連線字串();
        g().g公司名稱 = QStringLiteral("測試有限公司");
        cn.執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱) VALUES ('C1', '甲商')");
        cn.執行("INSERT INTO 廠商資料 (廠商代號, 廠商簡稱) VALUES ('V1', '乙料行')");
        cn.執行("INSERT INTO 收款銷帳資料 (銷帳單號, 客戶代號, 日期, 支票金額, 現金, 合計, 收款未銷, 匯款, "
                "請款年月, 入帳銀行) VALUES ('R1', 'C1', '1140305', 1500, 2500, 4000, 0, 0, '11403', '台灣銀行')");
        cn.執行("INSERT INTO 收款銷帳明細 (銷帳單號, 序, 請款年月, 銷貨單號, 應收金額, 本次沖帳, 折讓金額) "
                "VALUES ('R1', 1, '11402', 'S1', '12000', '1500', '0')");
        cn.執行("INSERT INTO 付款銷帳資料 (付款單號, 廠商代號, 日期, 支票金額, 現金, 合計, 付款未銷, 匯款, "
                "請款年月, 付款銀行) VALUES ('P1', 'V1', '1140305', 1500, 2500, 4000, 0, 0, '11403', '台灣銀行')");
        cn.執行("INSERT INTO 付款銷帳明細 (付款單號, 序, 請款年月, 進貨單號, 應付金額, 本次沖帳, 折讓金額) "
                "VALUES ('P1', 1, '11402', 'P1', '12000', '1500', '0')");
    }
    void TearDown() override { g().重設(); }
};

收款列印::條件 依單號(const QString& 號) {
    收款列印::條件 c;
    c.依日期 = false;
    c.單號起 = c.單號迄 = 號;
    return c;
}

TEST_F(銷帳報表準備, 有符合的資料才備妥報表) {
    using 收 = 收款列印::報表;
    using 付 = 付款列印::報表;
    const struct {
        bool 收款;
        int 報表;
        const char* 號;
        bool 有;
    } 例[] = {
        {true, int(收::核對單), "R1", true},      {true, int(收::核對單), "R9", false},
        {true, int(收::明細表), "R1", true},      {true, int(收::明細表), "R9", false},
        {true, int(收::扣款折讓表), "R9", false}, {false, int(付::核對單), "P1", true},
        {false, int(付::核對單), "P9", false},    {false, int(付::明細表), "P1", true},
        {false, int(付::明細表), "P9", false},    {false, int(付::簽回條), "P1", true},
        {false, int(付::簽回條), "P9", false},    {false, int(付::扣款折讓表), "P9", false},
    };
    for (const auto& e : 例) {
        const auto r = e.收款 ? 準備收款報表(cn, e.報表, 依單號(e.號)) : 準備付款報表(cn, e.報表, 依單號(e.號));
        EXPECT_EQ(r != nullptr, e.有) << (e.收款 ? "收" : "付") << e.報表 << e.號;
    }
}

TEST_F(銷帳報表準備, 列印條件正規化後記入工作階段) {
    收款列印::條件 c{true, " 1140301 ", "", "R1", "", " 甲 ", "運費"};
    記下列印條件(c, true);
    const auto& s = g();
    EXPECT_EQ(s.g列印選項, 1);
    EXPECT_EQ(QStringList({s.g列印參數5, s.g列印參數6, s.g列印參數3, s.g列印參數4, s.g列印參數1, s.g列印參數2}),
              QStringList({"1140301", "9999999", "R1", "zzzzzzzzzz", "甲", "運費"}));
    EXPECT_TRUE(s.g點陣印表機);
    c.依日期 = false;
    記下列印條件(c, false);
    EXPECT_EQ(g().g列印選項, 2);
    EXPECT_FALSE(g().g點陣印表機);
}

// The print panel's report at a number is the report prepared at that
// number: the one-write-off reports (the check slips, the sign-back slip)
// open on the write-off shown, and only the sign-back slip asks the printer.
TEST_F(銷帳報表準備, 報表項依報表編號) {
    using 收 = 收款列印::報表;
    using 付 = 付款列印::報表;
    ASSERT_EQ(收款報表們().size(), 4);
    ASSERT_EQ(付款報表們().size(), 4);
    EXPECT_EQ(收款報表們()[int(收::核對單)].標題, "收款銷帳核對單");
    EXPECT_EQ(收款報表們()[int(收::未銷明細表)].標題, "收款未銷明細表");
    EXPECT_EQ(付款報表們()[int(付::簽回條)].標題, "應付帳款簽回條");
    EXPECT_EQ(付款報表們()[int(付::扣款折讓表)].標題, "扣款折讓表");
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(收款報表們()[i].單筆, i == int(收::核對單)) << i;
        EXPECT_EQ(付款報表們()[i].單筆, i == int(付::核對單) || i == int(付::簽回條)) << i;
        EXPECT_EQ(付款報表們()[i].印表機, i == int(付::簽回條)) << i;
        EXPECT_EQ(收款報表們()[i].理由, i == int(收::扣款折讓表)) << i;
        EXPECT_EQ(付款報表們()[i].理由, i == int(付::扣款折讓表)) << i;
    }
}

// The print panel's choice shows the captions in the reports' order; only
// the payment, with its sign-back slip, has the printer row.
TEST(銷帳報表項, 標題依序與印表機列) {
    EXPECT_EQ(報表標題(收款報表們()),
              QStringList({"收款銷帳核對單", "收款銷帳明細表", "扣款折讓表", "收款未銷明細表"}));
    EXPECT_EQ(報表標題(付款報表們()),
              QStringList({"付款銷帳核對單", "付款銷帳明細表", "應付帳款簽回條", "扣款折讓表"}));
    EXPECT_TRUE(報表標題({}).isEmpty());
    EXPECT_FALSE(有印表機報表(收款報表們()));
    EXPECT_TRUE(有印表機報表(付款報表們()));
    EXPECT_FALSE(有印表機報表({}));
    EXPECT_TRUE(有印表機報表({{.標題 = "甲"}, {.標題 = "乙", .印表機 = true}}));
}

}  // namespace
