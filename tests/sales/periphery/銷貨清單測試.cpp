// The sales slip list's statement run on a database file: the condition of
// each kind with and without its product text, the literal match of "%"
// and "_", each filter, the own-salesperson rule and the three orders.
#include <gtest/gtest.h>

#include "platform/database/資料庫.h"
#include "platform/system/系統.h"
#include "sales/銷貨清單.h"
#include "support/暫存資料庫.h"

namespace {

using 銷貨清單::篩選;

// Googletest builds this fixture anew for each test, so each one starts from the same four slips
// on a database of its own.
class 銷貨清單測試 : public ::testing::Test {
  protected:
    // Must stay declared before the connection: members are built in declaration order and
    // destroyed in reverse, so the connection string exists when it is read and the connection
    // goes first at the end.
    暫存資料庫 db;
    資料庫連線 cn{db.連線字串()};

    void SetUp() override {
        // The data is uneven on purpose for the cases below. S1 has two lines and S3 none; blanks
        // occur both as NULL and as empty text; S4 has the highest number but the earliest date,
        // so number order and date order differ. A changed value here can shift the expected rows
        // of several tests.
        cn.執行腳本(QStringLiteral(
            "INSERT INTO 客戶資料 (客戶代號, 客戶簡稱) VALUES ('C1', '甲公司'), ('C2', '乙公司');"
            "INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES ('E1', '王大明'), ('E2', "
            "'李小華');"
            "INSERT INTO 產品資料 (產品代號, 產品名稱, 成本價格) VALUES ('P1', '螺絲', '100'), "
            "('P2', '螺帽', '50'), ('P3', '墊片', NULL);"
            "INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 單別, 客戶代號, 業務員代號, 請款年月, 合計, "
            "發票號碼, 報價單號, 備註, 審單, 回簽) VALUES "
            "('S1', '1140105', '銷貨', 'C1', 'E1', '11401', '500', 'AB123', 'Q1', '急件_A', 'V', "
            "'1'),"
            "('S2', '1140210', '退貨', 'C2', 'E2', '', '300', '', '', '一般', NULL, '0'),"
            "('S3', '1140301', '銷貨', 'C1', 'E2', '11403', '0', NULL, NULL, NULL, '', NULL),"
            "('S4', '1131220', '銷貨', 'C2', 'E1', '11312', '100', 'CD9', '', '', 'V', '1');"
            "INSERT INTO 銷貨明細 (銷貨單號, 序, 產品代號, 產品名稱, 數量, 單價, 小計, 備註) "
            "VALUES "
            "('S1', 1, 'P1', '螺絲', '1', '120', '120', ''),"
            "('S1', 2, 'P2', '螺帽', '2', '50', '100', ''),"
            "('S2', 1, 'P1', '螺絲', '3', '90', '270', '急件B'),"
            "('S4', 1, 'P3', '墊片', '1', '10', '10', '');"));
    }

    // The rows as "number:product" in list order.
    QStringList 執行(int 選項, const QStringList& 文字, const 篩選& f = {},
                     const std::optional<QString>& 業務員 = std::nullopt, int 排序 = 0) {
        const 語法 s = 銷貨清單::組合(選項, 文字, f, 業務員, 排序);
        資料集 rs = cn.查詢(s.sql, s.參數);
        QStringList r;
        while (!rs.eof()) {
            // A slip without lines still gives one row with no product, which reads as "S3:".
            r << rs.文字(QStringLiteral("H銷貨單號")) + ":" + rs.文字(QStringLiteral("產品代號"));
            rs.MoveNext();
        }
        return r;
    }
};

// Wide enough to hold all four slips, so dates decide a case only where it sets its own.
const QString 起 = QStringLiteral("1130101"), 迄 = QStringLiteral("1141231");

// The literal cases would give other rows if the text acted as a pattern: "%" would match every
// number, and "件_" would also find the line remark "急件B" of S2.
TEST_F(銷貨清單測試, 每種條件的語法) {
    const struct {
        const char* 說明;
        int 選項;
        // Four boxes in fixed order: two search texts, then the start and end of the range. Kind 6
        // takes five-digit year-months for the range instead of seven-digit dates.
        QStringList 文字;
        QStringList 結果;
    } 表[] = {
        {"number contains", 0, {"S", "", 起, 迄}, {"S4:P3", "S3:", "S2:P1", "S1:P1", "S1:P2"}},
        {"number, dates both ends included",
         0,
         {"", "", "1140105", "1140210"},
         {"S2:P1", "S1:P1", "S1:P2"}},
        {"number: a typed % is literal", 0, {"%", "", 起, 迄}, {}},
        {"customer by short name", 1, {"乙", "", 起, 迄}, {"S4:P3", "S2:P1"}},
        {"customer by code, product text", 1, {"C1", "P2", 起, 迄}, {"S1:P2"}},
        {"customer, product text by name", 1, {"C1", "螺絲", 起, 迄}, {"S1:P1"}},
        {"customer, empty product keeps slips without lines",
         1,
         {"C1", "", 起, 迄},
         {"S3:", "S1:P1", "S1:P2"}},
        {"salesperson by name", 2, {"王", "", 起, 迄}, {"S4:P3", "S1:P1", "S1:P2"}},
        {"salesperson by code, product", 2, {"E2", "螺", 起, 迄}, {"S2:P1"}},
        {"invoice number ignores dates", 3, {"AB", "", "1200101", "1200101"}, {"S1:P1", "S1:P2"}},
        {"product code", 4, {"P1", "", 起, 迄}, {"S2:P1", "S1:P1"}},
        {"product name", 5, {"螺", "", 起, 迄}, {"S2:P1", "S1:P1", "S1:P2"}},
        {"billing months", 6, {"", "", "11401", "11403"}, {"S3:", "S1:P1", "S1:P2"}},
        {"billing months and customer", 6, {"甲", "", "11312", "11401"}, {"S1:P1", "S1:P2"}},
        {"quotation number ignores dates", 7, {"Q1", "", "1200101", "1200101"}, {"S1:P1", "S1:P2"}},
        {"remark of slip or line", 8, {"急件", "", 起, 迄}, {"S2:P1", "S1:P1", "S1:P2"}},
        {"remark: a typed _ is literal", 8, {"件_", "", 起, 迄}, {"S1:P1", "S1:P2"}},
    };
    for (const auto& c : 表) EXPECT_EQ(執行(c.選項, c.文字), c.結果) << c.說明;
}

TEST_F(銷貨清單測試, 篩選依序加上) {
    // Sets one flag through its member pointer, and a second one to the given value only when a
    // second pointer is passed.
    auto 設 = [](bool 篩選::*m, bool 另 = false, bool 篩選::*m2 = nullptr) {
        篩選 f;
        f.*m = true;
        if (m2) f.*m2 = 另;
        return f;
    };
    const struct {
        const char* 說明;
        篩選 f;
        QStringList 結果;
    } 表[] = {
        {"none", {}, {"S4:P3", "S3:", "S2:P1", "S1:P1", "S1:P2"}},
        {"退貨", 設(&篩選::退貨), {"S2:P1"}},
        {"未請款: empty month or zero total", 設(&篩選::未請款), {"S3:", "S2:P1"}},
        {"毛利異常: price at or below cost, null as 0",
         設(&篩選::成本異常),
         {"S3:", "S2:P1", "S1:P2"}},
        {"未審單", 設(&篩選::未審單), {"S3:", "S2:P1"}},
        {"已審單", 設(&篩選::已審單), {"S4:P3", "S1:P1", "S1:P2"}},
        {"both approval filters", 設(&篩選::已審單, true, &篩選::未審單), {}},
        {"未回簽", 設(&篩選::未回簽), {"S3:", "S2:P1"}},
        {"退貨 and 未回簽", 設(&篩選::退貨, true, &篩選::未回簽), {"S2:P1"}},
    };
    // No text and the wide range leave the filter alone to decide. For the cost filter, S1:P1 at
    // 120 against 100 drops out, S1:P2 at 50 against 50 stays, S4:P3 at 10 against a NULL cost
    // taken as 0 drops out, and S3 without a line compares 0 with 0 and stays.
    for (const auto& c : 表) EXPECT_EQ(執行(0, {"", "", 起, 迄}, c.f), c.結果) << c.說明;
}

TEST_F(銷貨清單測試, 限本人業務員時只見自己的單) {
    const struct {
        // No value means no restriction, while an empty string is a restriction that matches no
        // slip here.
        std::optional<QString> 業務員;
        int 選項;
        QStringList 文字;
        QStringList 結果;
    } 表[] = {
        {std::nullopt, 0, {"", "", 起, 迄}, {"S4:P3", "S3:", "S2:P1", "S1:P1", "S1:P2"}},
        {QStringLiteral("E1"), 0, {"", "", 起, 迄}, {"S4:P3", "S1:P1", "S1:P2"}},
        {QStringLiteral("E1"), 2, {"李", "", 起, 迄}, {}},
        {QStringLiteral("E2"), 3, {"", "", "", ""}, {"S2:P1"}},
        {QString(""), 0, {"", "", 起, 迄}, {}},
    };
    // The rule narrows the typed condition and does not replace it: E1 searching for "李" finds
    // nothing. With an empty invoice text E2 gets S2, whose invoice number is empty text, but not
    // S3, whose number is NULL.
    for (const auto& c : 表)
        EXPECT_EQ(執行(c.選項, c.文字, {}, c.業務員), c.結果)
            << c.業務員.value_or("-").toStdString();
}

TEST_F(銷貨清單測試, 三種排序) {
    const struct {
        // 0 is by slip number, newest first; 1 by date, newest first; 2 by customer, then newest
        // date, so S2 comes before S4 within C2. The lines of S1 stay in ascending order in all
        // three.
        int 排序;
        QStringList 結果;
    } 表[] = {
        {0, {"S4:P3", "S3:", "S2:P1", "S1:P1", "S1:P2"}},
        {1, {"S3:", "S2:P1", "S1:P1", "S1:P2", "S4:P3"}},
        {2, {"S3:", "S1:P1", "S1:P2", "S2:P1", "S4:P3"}},
    };
    for (const auto& c : 表)
        EXPECT_EQ(執行(0, {"", "", 起, 迄}, {}, std::nullopt, c.排序), c.結果) << c.排序;
}

TEST_F(銷貨清單測試, 十二欄與其寬度) {
    const 語法 s = 銷貨清單::組合(0, {"S1", "", 起, 迄}, {}, std::nullopt, 0);
    const 資料集 rs = cn.查詢(s.sql, s.參數);
    EXPECT_EQ(rs.欄位名稱(),
              QStringList({"銷貨單號", "單別", "日期", "客戶", "產品代號", "產品名稱", "數量",
                           "單價", "小計", "發票號碼", "備註", "H銷貨單號"}));
    // Widths go by column position, so a column moved in the statement needs its width moved too.
    // The date and the last column have width 0.
    EXPECT_EQ(銷貨清單::定義().欄寬(),
              QVector<int>({1100, 700, 0, 1100, 1600, 3000, 800, 800, 800, 1400, 1850, 0}));
    // Positions counted from 0: quantity, unit price and subtotal.
    EXPECT_EQ(銷貨清單::定義().靠右欄, QVector<int>({6, 7, 8}));
}

TEST_F(銷貨清單測試, 日期預設) {
    // The default start is the first day of the month that date falls in, 1140101, as 2025 is year
    // 114; the end is the last day of the current month, 1140331.
    系統時鐘::固定(QDateTime(QDate(2025, 3, 5), QTime(9, 0)));  // 60 days back: 2025-01-04
    const auto& d = 銷貨清單::定義();
    const struct {
        int 選項;
        const char* 起;
        const char* 迄;
        // Kinds 3 and 7 have no range, yet still return the default dates. Kind 6 starts and ends
        // on the current month.
        bool 區間;
    } 表[] = {{0, "1140101", "1140331", true},  {1, "1140101", "1140331", true},
              {3, "1140101", "1140331", false}, {6, "11403", "11403", true},
              {7, "1140101", "1140331", false}, {8, "1140101", "1140331", true}};
    for (const auto& c : 表) {
        EXPECT_EQ(d.起始(c.選項), QString::fromUtf8(c.起)) << c.選項;
        EXPECT_EQ(d.結束(c.選項), QString::fromUtf8(c.迄)) << c.選項;
        EXPECT_EQ(銷貨清單::有區間(c.選項), c.區間) << c.選項;
    }
    // A failed EXPECT does not leave the test, so the clock is still released after one; an ASSERT
    // in the loop would skip this line.
    系統時鐘::解除固定();
}

}  // namespace
