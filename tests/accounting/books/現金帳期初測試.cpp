// The cash book's opening balance: read from the monthly totals of 1101 and
// its own month's postings, with the lines on which the book and the
// postings part (a cash line against 1101) set right: the very figure the
// cash rows before the date sum to. A transfer side whose code differs from
// 1101 only by blanks is cash to both, so the book ends on the ledger's
// 1101. And its plan: the month rows through their key, no walk of the
// voucher tables.

#include <gtest/gtest.h>

#include <cmath>

#include "accounting/books/帳冊數字.h"
#include "accounting/books/科目月計.h"
#include "platform/database/資料庫.h"
#include "support/十年統計計畫.h"
#include "support/暫存資料庫.h"
#include "帳冊測試日期.h"

namespace {

double 四位(const QVariant& v) {
    const double x = std::round(v.toDouble() * 10000) / 10000;
    return x == 0 ? 0.0 : x;
}

double 單值(資料庫連線& cn, const 帳冊數字::語句& q) { return 四位(cn.單值(q.sql, q.參數)); }

class 現金帳期初測試 : public ::testing::Test {
  protected:
    void SetUp() override {
        quint32 s = 777;
        auto 亂 = [&s](quint32 n) {
            s = s * 1103515245u + 12345u;
            return (s >> 8) % n;
        };
        auto 金額 = [&] { return QString::number((亂(3000000) + 1) / 100.0, 'f', 2); };
        const QStringList 科目 = {"4101", "6101", "2101", "1201", "", "11010", "1102"};
        QStringList 日期 = 隨機日期(109, 113, 60, 亂);
        日期 << "11303" << "113030" << "1130300" << "1130399" << "11303995" << "113" << ""
             << "990101" << "1130315" << "1130315";
        交易 t(cn);
        int n = 0;
        for (const QString& d : 日期) {
            const QString 號 = QString("V%1").arg(++n);
            if (n % 3 == 0) {
                cn.執行("INSERT INTO 轉帳傳票作業 (ID, DATE) VALUES (?, ?)", {號, d});
                // Cash on the debit side, on the credit side, on both, on neither.
                const QString 借 = n % 4 == 0 ? "1101" : 科目[亂(科目.size())];
                const QString 貸 = n % 4 == 1 || n % 4 == 2 ? "1101" : 科目[亂(科目.size())];
                cn.執行(
                    "INSERT INTO 轉帳傳票作業明細 (借方代號, 借方金額, 貸方代號, 貸方金額, ID, NO) "
                    "VALUES (?, ?, ?, ?, ?, 1)",
                    {n % 8 == 2 ? "1101" : 借, 金額(), 貸, 金額(), 號});
            } else {
                const QString 表 = n % 3 == 1 ? "現金收入" : "現金支出";
                cn.執行(QString("INSERT INTO %1資料 (傳票單號, 異動日期) VALUES (?, ?)").arg(表), {號, d});
                for (int i = 1; i <= 1 + int(亂(2)); ++i)
                    cn.執行(QString("INSERT INTO %1明細 (會計科目, 金額, 傳票單號, 序) VALUES (?, ?, ?, ?)")
                                .arg(表),
                            {科目[亂(科目.size())], 金額(), 號, i});
            }
        }
        cn.執行("INSERT INTO 轉帳傳票作業 (ID, DATE) VALUES ('N1', NULL)");
        cn.執行(
            "INSERT INTO 轉帳傳票作業明細 (借方代號, 借方金額, 貸方金額, ID, NO) "
            "VALUES ('1101', '5', '0', 'N1', 1)");
        t.認可();
    }

    // The opening equals the sum of the cash rows at every date of the table.
    void 期初應等於逐筆(const char* 情況) {
        for (const QString 日 : {"1130315", "1130301", "1130300", "11303", "113", "1140101", "1090101",
                                 "", "9999999", "1111231", "0", " 1120615 "}) {
            SCOPED_TRACE(std::string(情況) + " " + 日.toStdString());
            const double 舊 = 單值(cn, 帳冊數字::現金帳期初逐筆語句(日));
            EXPECT_EQ(單值(cn, 帳冊數字::現金帳期初語句(日)), 舊);
            EXPECT_EQ(帳冊數字::現金帳(cn, 日, "9999999").期初, 舊);
        }
    }
    // The 1101 postings before 日 alone, without setting anything right.
    double 僅月計(const QString& 日) {
        const auto 分錄 = 科目月計::期前分錄({日}, "<", 日);
        return 四位(cn.單值("SELECT coalesce(sum(b.借方金額 - b.貸方金額), 0) / 10000.0 FROM " + 分錄.sql +
                                " b WHERE b.會計科目 = '1101'",
                            分錄.參數));
    }

    暫存資料庫 庫;
    資料庫連線 cn{庫.連線字串()};
};

TEST_F(現金帳期初測試, 代號整齊時等於逐筆加總) {
    ASSERT_GT(cn.單值("SELECT count(*) FROM 科目月計 WHERE 會計科目 = '1101'").toInt(), 50);
    ASSERT_NE(單值(cn, 帳冊數字::現金帳期初逐筆語句("1130315")), 0);
    期初應等於逐筆("clean");
    // Nothing to set right: the postings alone give the rows' figure.
    for (const QString 日 : {"1130315", "1130300", "1140101", "113"})
        EXPECT_EQ(僅月計(日), 單值(cn, 帳冊數字::現金帳期初逐筆語句(日))) << 日.toStdString();
}

// A code that differs from 1101 only by blanks is cash to the postings and
// to the book alike; a cash line against 1101 is cash to the book and nets
// out of the postings, which puts the postings alone off the book, and the
// opening still gives the book's figure. Codes that only look alike (another
// code with a blank, a tab, a longer code) are no cash in either.
TEST_F(現金帳期初測試, 代號只差空白或現金對沖時仍等於逐筆加總) {
    struct 例 {
        const char* 名;
        QString sql;
        bool 相差;  // the postings alone differ from the book
    };
    const QVector<例> 例們 = {
        {"leading blank debit",
         "INSERT INTO 轉帳傳票作業明細 (借方代號, 借方金額, 貸方代號, 貸方金額, ID, NO) "
         "VALUES (' 1101', '70', '4101', '70', 'V3', 9)",
         false},
        {"trailing blank debit",
         "INSERT INTO 轉帳傳票作業明細 (借方代號, 借方金額, 貸方代號, 貸方金額, ID, NO) "
         "VALUES ('1101 ', '71', '4101', '71', 'V3', 9)",
         false},
        {"blanks both ends credit",
         "INSERT INTO 轉帳傳票作業明細 (借方代號, 借方金額, 貸方代號, 貸方金額, ID, NO) "
         "VALUES ('6101', '72', '  1101  ', '72', 'V3', 9)",
         false},
        {"receipt against cash",
         "INSERT INTO 現金收入明細 (會計科目, 金額, 傳票單號, 序) VALUES ('1101', '73', 'V1', 9)",
         true},
        {"payment against cash",
         "INSERT INTO 現金支出明細 (會計科目, 金額, 傳票單號, 序) VALUES ('1101', '74', 'V2', 9)",
         true},
        {"other code with a blank",
         "INSERT INTO 轉帳傳票作業明細 (借方代號, 借方金額, 貸方代號, 貸方金額, ID, NO) "
         "VALUES (' 1102', '75', '1101x', '75', 'V3', 9)",
         false},
        {"tab is no blank",
         "INSERT INTO 轉帳傳票作業明細 (借方代號, 借方金額, 貸方代號, 貸方金額, ID, NO) "
         "VALUES ('\t1101', '76', '1101\t', '76', 'V3', 9)",
         false},
    };
    ASSERT_EQ(cn.單值("SELECT DATE FROM 轉帳傳票作業 WHERE ID = 'V3'").toString().left(3), "109");
    for (const 例& e : 例們) {
        SCOPED_TRACE(e.名);
        交易 t(cn);
        cn.執行(e.sql);
        EXPECT_EQ(僅月計("1130315") != 單值(cn, 帳冊數字::現金帳期初逐筆語句("1130315")), e.相差);
        期初應等於逐筆(e.名);
        cn.執行("DELETE FROM 轉帳傳票作業明細 WHERE NO = 9");
        cn.執行("DELETE FROM 現金收入明細 WHERE 序 = 9");
        cn.執行("DELETE FROM 現金支出明細 WHERE 序 = 9");
        t.認可();
    }
    // All of them at once, each twice, in the opening's own month and before.
    交易 t(cn);
    int 序 = 20;
    // Dated in 109, on 1130300 and on 1130315.
    ASSERT_EQ(cn.單值("SELECT DATE FROM 轉帳傳票作業 WHERE ID = 'V303'").toString(), "1130300");
    ASSERT_EQ(cn.單值("SELECT DATE FROM 轉帳傳票作業 WHERE ID = 'V309'").toString(), "1130315");
    for (const QString 號 : {"V3", "V303", "V309"})
        for (const auto& [借, 貸] : QVector<QPair<QString, QString>>{{" 1101", "1101  "}, {"1101 ", " 1101 "}})
            cn.執行(
                "INSERT INTO 轉帳傳票作業明細 (借方代號, 借方金額, 貸方代號, 貸方金額, ID, NO) "
                "VALUES (?, '10.25', ?, '3.5', ?, ?)",
                {借, 貸, 號, ++序});
    cn.執行("INSERT INTO 現金收入資料 (傳票單號, 異動日期) VALUES ('R1', '1130310')");
    cn.執行("INSERT INTO 現金支出資料 (傳票單號, 異動日期) VALUES ('P1', '1130320')");
    for (const QString 號 : {"R1", "V1"})
        cn.執行("INSERT INTO 現金收入明細 (會計科目, 金額, 傳票單號, 序) VALUES ('1101', '8.75', ?, 30)", {號});
    for (const QString 號 : {"P1", "V2"})
        cn.執行("INSERT INTO 現金支出明細 (會計科目, 金額, 傳票單號, 序) VALUES ('1101', '2.5', ?, 30)", {號});
    t.認可();
    期初應等於逐筆("all");
}

using 現金帳期初計畫測試 = 十年統計計畫;

TEST_P(現金帳期初計畫測試, 期初讀月計並以代號索引找出例外) {
    const auto q = 帳冊數字::現金帳期初語句("1130315");
    const QStringList 計畫 = 查詢計畫(cn, q.sql, q.參數);
    EXPECT_TRUE(經索引讀取(計畫, "科目月計", "sqlite_autoindex_科目月計_1")) << 說明(q.sql, 計畫);
    for (const QString 表 : {"現金支出資料", "現金收入資料", "轉帳傳票作業", "現金支出明細", "現金收入明細",
                             "轉帳傳票作業明細", "科目月計"})
        EXPECT_TRUE(不掃描(計畫, 表)) << 表.toStdString() << "\n" << 說明(q.sql, 計畫);
    // The month's own lines by their dates, the cash lines against 1101 by
    // their account.
    for (const QString 表 : {"現金收入", "現金支出"}) {
        EXPECT_TRUE(經索引讀取(計畫, 表 + "資料", 表 + "資料_異動日期")) << 說明(q.sql, 計畫);
        EXPECT_TRUE(經索引讀取(計畫, 表 + "明細", 表 + "明細_會計科目")) << 說明(q.sql, 計畫);
    }
    EXPECT_TRUE(經索引讀取(計畫, "轉帳傳票作業", "轉帳傳票作業_DATE")) << 說明(q.sql, 計畫);
}

// An older file's transfer sides on "1101 ", " 1101" and "  1101  ": the
// cash book lists them, and its balance at every date is the ledger's 1101
// (the postings of 1101 before the date), to its last row.
TEST_F(現金帳期初測試, 轉帳代號帶空白時現金帳等於總帳現金) {
    交易 t(cn);
    int 序 = 40;
    for (const QString 號 : {"V3", "V303", "V309"})
        for (const auto& [借, 貸] : QVector<QPair<QString, QString>>{
                 {"1101 ", "4101"}, {"6101", " 1101"}, {"  1101  ", "2101"}})
            cn.執行(
                "INSERT INTO 轉帳傳票作業明細 (借方代號, 借方金額, 貸方代號, 貸方金額, ID, NO) "
                "VALUES (?, '130', ?, '970', ?, ?)",
                {借, 貸, 號, ++序});
    t.認可();
    const auto 總帳 = [&](const QString& 日) {
        return 四位(
            cn.單值("SELECT coalesce(sum(借方金額 - 貸方金額), 0) FROM 科目餘額表 "
                    "WHERE 會計科目 = '1101' AND 日期 < ?",
                    {日}));
    };
    const double 全部 =
        四位(cn.單值("SELECT coalesce(sum(借方金額 - 貸方金額), 0) FROM 科目餘額表 "
                     "WHERE 會計科目 = '1101' AND 日期 IS NOT NULL"));
    for (const QString 日 : {"1090101", "1130300", "1130315", "1130316", "9999999"}) {
        SCOPED_TRACE(日.toStdString());
        const auto 帳 = 帳冊數字::現金帳(cn, 日, "9999999");
        EXPECT_EQ(帳.期初, 總帳(日));
        // The book's last balance: every 1101 posting with a date.
        EXPECT_EQ(四位(帳.列.isEmpty() ? 帳.期初 : 帳.列.last().餘額), 全部);
    }
    // Each padded side is a row of the book, under its counter account.
    QStringList 列;
    for (const auto& l : 帳冊數字::現金帳(cn, "1130315", "1130315").列)
        if (l.序 > 40)
            列 << QString("%1 %2 %3 %4").arg(l.傳票單號, l.會計科目).arg(l.支出).arg(l.收入);
    EXPECT_EQ(列, QStringList({"V309 4101 0 130", "V309 6101 970 0", "V309 2101 0 130"}));
}

INSTANTIATE_TEST_SUITE_P(十年, 現金帳期初計畫測試, ::testing::Bool(), 統計參數名稱);

}  // namespace
