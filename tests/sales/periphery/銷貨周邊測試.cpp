// The sales slip periphery's reads on a real database file (the quick find,
// the invoice number the poll shows, the last invoice number, a slip's valid
// invoice) and what the invoice hand-over asks and hands over.
#include <gtest/gtest.h>

#include "core/表單交接.h"
#include "platform/database/資料庫.h"
#include "sales/銷貨周邊.h"
#include "support/暫存資料庫.h"

namespace {

class 銷貨周邊測試 : public ::testing::Test {
  protected:
    暫存資料庫 db;
    資料庫連線 cn{db.連線字串()};

    void SetUp() override {
        cn.執行(QStringLiteral("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱) VALUES "
                               "('C1', '甲公司'), ('C2', '乙商行')"));
    }
    void 加單(const QString& 單號, const QString& 日期, const QString& 客戶,
              const QVariant& 發票 = QVariant(), const QString& 單別 = QStringLiteral("銷貨")) {
        cn.執行(QStringLiteral("INSERT INTO 銷貨資料 (銷貨單號, 單別, 異動日期, 客戶代號, 發票號碼) "
                               "VALUES (?, ?, ?, ?, ?)"),
                {單號, 單別, 日期, 客戶, 發票});
    }
    void 加發票(const QString& 發票, const QString& 單號, const QVariant& 作廢) {
        cn.執行(QStringLiteral("INSERT INTO 發票列印作業 (發票號碼, 銷貨單號, 作廢) VALUES (?, ?, ?)"),
                {發票, 單號, 作廢});
    }
};

TEST_F(銷貨周邊測試, 速查依單號客戶或兩者找最新的一張) {
    加單("S1", "1140301", "C1");
    加單("S2", "1140305", "C1");
    加單("S3", "1140305", "C2");
    加單("S0", "1140310", "C2");
    const struct {
        const char *單號, *客戶, *應;
    } 表[] = {
        {"S1", "", "S1"},          // the number alone, whoever the customer
        {"S9", "", ""},            // no such slip
        {"", "C1", "S2"},          // the customer's newest by date
        {"", "甲公司", "S2"},      // by the short name too
        {"", "C2", "S0"},          // the date first, not the number
        {"S1", "C1", "S1"},        // both must match
        {"S1", "C2", ""},          // the number of another customer's slip
        {"", "丙", ""},            // nobody of that name
    };
    for (const auto& c : 表)
        EXPECT_EQ(銷貨周邊::速查單號(cn, QString::fromUtf8(c.單號), QString::fromUtf8(c.客戶)),
                  QString::fromUtf8(c.應))
            << c.單號 << " / " << c.客戶;
}

TEST_F(銷貨周邊測試, 輪詢的發票號碼依單號與單別且去空白) {
    加單("S1", "1140301", "C1", QStringLiteral(" AB123 "));
    加單("S2", "1140301", "C1");
    加單("R1", "1140301", "C1", QStringLiteral("CD9"), QStringLiteral("退貨"));
    EXPECT_EQ(銷貨周邊::發票號碼(cn, "S1", "銷貨"), std::optional<QString>("AB123"));
    // A null reads empty: the slip is there, without an invoice yet.
    EXPECT_EQ(銷貨周邊::發票號碼(cn, "S2", "銷貨"), std::optional<QString>(""));
    // The slip of another kind, or none at all, is no slip to show.
    EXPECT_EQ(銷貨周邊::發票號碼(cn, "R1", "銷貨"), std::nullopt);
    EXPECT_EQ(銷貨周邊::發票號碼(cn, "R1", "退貨"), std::optional<QString>("CD9"));
    EXPECT_EQ(銷貨周邊::發票號碼(cn, "S9", "銷貨"), std::nullopt);
}

TEST_F(銷貨周邊測試, 前次發票號碼是最新有號碼的一張) {
    EXPECT_EQ(銷貨周邊::前次發票號碼(cn), QString());
    加單("S1", "1140301", "C1", QStringLiteral("AA001 "));
    加單("S2", "1140302", "C1", QStringLiteral("AA002"));
    加單("S3", "1140302", "C2", QStringLiteral("AA003"));
    // Newer slips without a number (blank or null) are passed over.
    加單("S4", "1140309", "C1", QStringLiteral("   "));
    加單("S5", "1140309", "C1");
    EXPECT_EQ(銷貨周邊::前次發票號碼(cn), QString("AA003"));
}

TEST_F(銷貨周邊測試, 有效發票不算作廢的) {
    加單("S1", "1140301", "C1");
    EXPECT_FALSE(銷貨周邊::有有效發票(cn, "S1"));
    加發票("AA001", "S1", QStringLiteral("Y"));
    EXPECT_FALSE(銷貨周邊::有有效發票(cn, "S1"));
    加發票("AA002", "S1", QVariant());
    EXPECT_TRUE(銷貨周邊::有有效發票(cn, "S1"));
    加發票("AA003", "S2", QStringLiteral("N"));
    EXPECT_TRUE(銷貨周邊::有有效發票(cn, "S2"));
    EXPECT_FALSE(銷貨周邊::有有效發票(cn, "S3"));
}

TEST_F(銷貨周邊測試, 複製提案是今天前置的下一號) {
    const QDate 今天(2025, 3, 5);  // ROC 114/03/05
    EXPECT_EQ(銷貨周邊::今日下一單號(cn, 今天, false), QString("114030001"));
    EXPECT_EQ(銷貨周邊::今日下一單號(cn, 今天, true), QString("114030501"));
    // The highest number of the prefix plus one, whatever the slips' dates.
    加單("114030007", "1140201", "C1");
    加單("114020099", "1140301", "C1");
    EXPECT_EQ(銷貨周邊::今日下一單號(cn, 今天, false), QString("114030008"));
    EXPECT_EQ(銷貨周邊::今日下一單號(cn, 今天, true), QString("114030501"));
    加單("114030502", "1140301", "C1");
    EXPECT_EQ(銷貨周邊::今日下一單號(cn, 今天, true), QString("114030503"));
}

TEST(銷貨周邊, 簡訊產品名稱只取有代號的列) {
    const QVector<QStringList> 明細{{"1", "P1", " 螺絲 "}, {"2", "  ", "備註行"},
                                    {"3", "P2", "螺帽"}, {"4", "P3"}};
    EXPECT_EQ(銷貨周邊::簡訊產品名稱(明細), QString("螺絲，螺帽，"));
    EXPECT_EQ(銷貨周邊::簡訊產品名稱({{"1", "", "無代號"}}), QString());
    // A first line of a code without a name puts no comma before the next.
    EXPECT_EQ(銷貨周邊::簡訊產品名稱({{"1", "P3", " "}, {"2", "P1", "螺絲"}}), QString("螺絲"));
}

TEST(銷貨周邊, 轉發票先問不開發票再問月結) {
    const QString 不開 = QStringLiteral("此客戶不開發票,是否繼續轉發票列印作業?");
    const QString 月結 = QStringLiteral("此客戶發票是月結方式,是否繼續轉發票列印作業?");
    EXPECT_EQ(銷貨周邊::轉發票詢問(false, false), QStringList());
    EXPECT_EQ(銷貨周邊::轉發票詢問(true, false), QStringList({不開}));
    EXPECT_EQ(銷貨周邊::轉發票詢問(false, true), QStringList({月結}));
    EXPECT_EQ(銷貨周邊::轉發票詢問(true, true), QStringList({不開, 月結}));
}

TEST(銷貨周邊, 交給發票的文字去空白合計讀成數字) {
    表單交接 區;
    區.g合計 = 區.g稅額 = 區.g總計 = 99;
    銷貨周邊::交給發票(區, {" S1 ", " 外稅", "", "1000", " 50.4", "abc"});
    EXPECT_EQ(區.g銷貨單號, "S1");
    EXPECT_EQ(區.g稅率別, "外稅");
    EXPECT_EQ(區.g發票號碼, "");
    EXPECT_DOUBLE_EQ(區.g合計, 1000);
    EXPECT_DOUBLE_EQ(區.g稅額, 50.4);
    EXPECT_DOUBLE_EQ(區.g總計, 0);
}

}  // namespace
