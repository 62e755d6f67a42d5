// The books' figures on one balanced fixture spanning two years: the
// postings every book reads, the profit and loss statement (classes by
// their first digit, the sign option), the balance sheet (assets =
// liabilities + equity for any range, the profit once on 3211/3213) and the
// cash book's running balance.

#include <gtest/gtest.h>

#include "accounting/books/帳冊數字.h"
#include "accounting/cash/現金傳票.h"
#include "platform/database/資料庫.h"
#include "support/暫存資料庫.h"
#include "support/查詢計畫.h"

namespace {

class 帳冊數字測試 : public ::testing::Test {
  protected:
    void SetUp() override {
        環境.連線字串 = 庫.連線字串();
        環境.時刻 = QDateTime(QDate(2024, 5, 3), QTime(9, 0));
        cn.執行("DELETE FROM 會計科目資料");
        cn.執行("DELETE FROM 科目分類資料");
        for (const auto& [代號, 名稱] : QVector<QPair<QString, QString>>{{"11", "流動資產"},
                                                                         {"21", "流動負債"},
                                                                         {"31", "股本"},
                                                                         {"32", "保留盈餘"},
                                                                         {"41", "營業收入"},
                                                                         {"51", "銷貨成本"},
                                                                         {"61", "營業費用"},
                                                                         {"62", "研發費用"},
                                                                         {"71", "營業外收益"},
                                                                         {"81", "營業外費用"}})
            cn.執行("INSERT INTO 科目分類資料 (分類代號, 分類說明) VALUES (?, ?)", {代號, 名稱});
        struct 科目 {
            const char *代號, *名稱, *分類, *借貸;
        };
        for (const 科目& k :
             {科目{"1101", "現金", "11", "借方"}, 科目{"1131", "應收帳款", "11", "借方"},
              科目{"2101", "應付帳款", "21", "貸方"}, 科目{"3101", "股本", "31", "貸方"},
              科目{"3211", "累積盈虧", "32", "貸方"}, 科目{"3213", "本期損益", "32", "貸方"},
              科目{"4101", "銷貨收入", "41", "貸方"}, 科目{"4102", "銷貨退回", "41", "借方"},
              科目{"5101", "進貨", "51", "借方"}, 科目{"6101", "薪資", "61", "借方"},
              科目{"6201", "研究費", "62", "借方"}, 科目{"7101", "利息收入", "71", "貸方"},
              科目{"8101", "利息費用", "81", "借方"}})
            cn.執行(
                "INSERT INTO 會計科目資料 (會計科目, 科目名稱, 分類代號, 借貸) VALUES (?, ?, ?, ?)",
                {QString(k.代號), QString(k.名稱), QString(k.分類), QString(k.借貸)});
        // The chart names its classes apart from the class list, so a
        // statement shows which of the two it read.
        cn.執行(
            "UPDATE 會計科目資料 SET 科目分類 = (SELECT 分類說明 FROM 科目分類資料 k "
            "WHERE k.分類代號 = 會計科目資料.分類代號) || '類'");

        轉帳("11301050001", "1130105", {{"1101", "100000", "3101"}});
        現金(現金傳票種類::收入, "1130110", {{"4101", "5000"}});
        現金(現金傳票種類::支出, "1130115", {{"5101", "2000"}, {"6101", "500"}});
        轉帳("11301200001", "1130120", {{"1131", "3000", "4101"}, {"4102", "200", "1131"}});
        現金(現金傳票種類::支出, "1130205", {{"6201", "300"}});
        現金(現金傳票種類::收入, "1130210", {{"7101", "100"}});
        現金(現金傳票種類::支出, "1130210", {{"8101", "50"}});
        轉帳("11302150001", "1130215", {{"5101", "1000", "2101"}});
        現金(現金傳票種類::收入, "1140105", {{"4101", "1000"}});
        現金(現金傳票種類::支出, "1140105", {{"6101", "400"}});
    }
    struct 分錄 {
        QString 借, 金額, 貸;
    };
    void 轉帳(const QString& ID, const QString& 日期, const QVector<分錄>& 列) {
        cn.執行("INSERT INTO 轉帳傳票作業 (ID, DATE) VALUES (?, ?)", {ID, 日期});
        int no = 0;
        for (const auto& e : 列)
            cn.執行("INSERT INTO 轉帳傳票作業明細 (借方代號, 借方科目, 借方金額, 說明, 貸方代號, 貸方科目, "
                    "貸方金額, 貸方說明, ID, NO) VALUES (?, ?, ?, '借說明', ?, ?, ?, '貸說明', ?, ?)",
                    {e.借, e.借 + "名", e.金額, e.貸, e.貸 + "名", e.金額, ID, ++no});
    }
    struct 現金列 {
        QString 代號, 金額;
    };
    void 現金(現金傳票種類 種類, const QString& 日期, const QVector<現金列>& 列) {
        現金傳票儲存要求 q;
        q.表頭 = {"", 日期, false, {}};
        for (const auto& l : 列) q.明細.append({l.代號, l.代號 + "名", l.金額, {}, {}, "說明"});
        const auto r = 現金傳票::儲存(環境, 種類, q);
        ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    }
    static double 科目(const QVector<帳冊數字::分類段>& 段們, const QString& 代號, int* 次數 = nullptr) {
        double v = 0;
        for (const auto& s : 段們)
            for (const auto& k : s.科目)
                if (k.會計科目 == 代號) {
                    v += k.金額;
                    if (次數) ++*次數;
                }
        return v;
    }

    暫存資料庫 庫;
    資料庫連線 cn{庫.連線字串()};
    單據作業環境 環境;
};

TEST_F(帳冊數字測試, 每筆現金明細兩側過帳且借貸相等) {
    現金(現金傳票種類::支出, "1130301", {{"6101", "100"}, {"6201", "50"}});
    const 資料集 r = cn.查詢(
        "SELECT sum(借方金額), sum(貸方金額) FROM 科目餘額表 WHERE 會計科目 = '1101' AND 日期 = '1130301'");
    EXPECT_DOUBLE_EQ(r.值(0).toDouble(), 0);
    EXPECT_DOUBLE_EQ(r.值(1).toDouble(), 150);
    EXPECT_DOUBLE_EQ(cn.單值("SELECT sum(借方金額) FROM 科目餘額表 WHERE 日期 = '1130301' AND 會計科目 <> '1101'")
                         .toDouble(),
                     150);
    const 資料集 t = cn.查詢("SELECT sum(借方金額), sum(貸方金額), count(*) FROM 科目餘額表");
    EXPECT_DOUBLE_EQ(t.值(0).toDouble(), t.值(1).toDouble());
    EXPECT_EQ(cn.單值("SELECT count(*) FROM 科目餘額表 WHERE 借方金額 IS NULL OR 貸方金額 IS NULL").toInt(), 0);
    // a transfer side without account or amount posts nothing; the month view sums the same
    cn.執行("INSERT INTO 轉帳傳票作業 (ID, DATE) VALUES ('T', '1130302')");
    cn.執行("INSERT INTO 轉帳傳票作業明細 (借方代號, 借方金額, 貸方代號, 貸方金額, ID, NO) "
            "VALUES ('1131', '7', '', '', 'T', 1)");
    EXPECT_EQ(cn.單值("SELECT count(*) FROM 科目餘額表 WHERE 傳票單號 = 'T'").toInt(), 1);
    EXPECT_DOUBLE_EQ(cn.單值("SELECT 借方金額 FROM 各月餘額表 WHERE 會計科目 = '1101' AND 年月 = '11301'").toDouble(),
                     105000);
    EXPECT_EQ(cn.單值("SELECT 類別 || 序1 FROM 日記帳 WHERE 傳票單號 = 'T'").toString(), "3.轉帳1");
}

TEST_F(帳冊數字測試, 損益表依分類首碼計算) {
    struct 案例 {
        const char *起, *迄;
        double 收入, 成本, 費用, 外收, 外費, 毛利, 利益, 損益;
    };
    for (const 案例& c : {案例{"11301", "11301", 7800, 2000, 500, 0, 0, 5800, 5300, 5300},
                          案例{"11301", "11302", 7800, 3000, 800, 100, 50, 4800, 4000, 4050},
                          案例{"11302", "11401", 1000, 1000, 700, 100, 50, 0, -700, -650},
                          案例{"11303", "11312", 0, 0, 0, 0, 0, 0, 0, 0}}) {
        const auto p = 帳冊數字::損益表(cn, c.起, c.迄, false);
        EXPECT_DOUBLE_EQ(p.營業收入.合計, c.收入) << c.起 << c.迄;
        EXPECT_DOUBLE_EQ(p.銷貨成本.合計, c.成本) << c.起 << c.迄;
        EXPECT_DOUBLE_EQ(p.營業費用.合計, c.費用) << c.起 << c.迄;
        EXPECT_DOUBLE_EQ(p.營業外收益.合計, c.外收) << c.起 << c.迄;
        EXPECT_DOUBLE_EQ(p.營業外費用.合計, c.外費) << c.起 << c.迄;
        EXPECT_DOUBLE_EQ(p.銷貨毛利, c.毛利) << c.起 << c.迄;
        EXPECT_DOUBLE_EQ(p.營業利益, c.利益) << c.起 << c.迄;
        EXPECT_DOUBLE_EQ(p.本期損益, c.損益) << c.起 << c.迄;
        EXPECT_EQ(帳冊數字::有損益資料(cn, c.起, c.迄), c.收入 != 0) << c.起 << c.迄;
    }
}

// A posting belongs to the month of its date's first five characters,
// whatever the date's length: in the profit and loss, its existence check
// and the balance sheet alike.
TEST_F(帳冊數字測試, 月份依日期前五碼不論日期長短) {
    轉帳("T5", "11303", {{"1131", "10", "4101"}});
    轉帳("T6", "113031", {{"1131", "20", "4101"}});
    轉帳("T8", "11303999", {{"1131", "40", "4101"}});
    轉帳("T9", "1130", {{"1131", "80", "4101"}});
    struct 案例 {
        const char *起, *迄;
        double 收入;
        bool 有;
    };
    for (const 案例& c : {案例{"11303", "11303", 70, true}, 案例{"11302", "11302", 0, true},
                          案例{"11304", "11304", 0, false}, 案例{"11301", "11303", 7870, true},
                          案例{"11303", "11312", 70, true}}) {
        const auto p = 帳冊數字::損益表(cn, c.起, c.迄, false);
        EXPECT_DOUBLE_EQ(p.營業收入.合計, c.收入) << c.起 << c.迄;
        EXPECT_EQ(帳冊數字::有損益資料(cn, c.起, c.迄), c.有) << c.起 << c.迄;
    }
    EXPECT_DOUBLE_EQ(帳冊數字::損益表(cn, "11303", "11303", false).本期損益, 70);
    const auto b = 帳冊數字::資產負債表(cn, "11303", "11303");
    EXPECT_DOUBLE_EQ(b.本期損益, 70);
    EXPECT_DOUBLE_EQ(科目(b.資產, "1131"), 70);
    EXPECT_DOUBLE_EQ(帳冊數字::資產負債表(cn, "11301", "11303").本期損益, 70);
}

TEST_F(帳冊數字測試, 損益明細的負數顯示選項) {
    auto 金額 = [](const 帳冊數字::分類段& s, const QString& 代號) {
        for (const auto& k : s.科目)
            if (k.會計科目 == 代號) return k.金額;
        return -1.0;
    };
    const auto 依科目 = 帳冊數字::損益表(cn, "11301", "11301", false);
    EXPECT_DOUBLE_EQ(金額(依科目.營業收入, "4101"), 8000);
    EXPECT_DOUBLE_EQ(金額(依科目.營業收入, "4102"), 200);
    const auto 負數 = 帳冊數字::損益表(cn, "11301", "11301", true);
    EXPECT_DOUBLE_EQ(金額(負數.營業收入, "4102"), -200);
    // the class 62 account sits with the operating expenses
    EXPECT_DOUBLE_EQ(金額(帳冊數字::損益表(cn, "11302", "11302", false).營業費用, "6201"), 300);
}

// Revenue and cost of sales are listed by the names the voucher lines give
// an account (trimmed), each name's lines summed apart and dropped when they
// net to 0; the other sections list an account once, by the chart's name.
TEST_F(帳冊數字測試, 營業收入與銷貨成本依傳票科目名稱分列) {
    auto 列們 = [](const 帳冊數字::分類段& s) {
        QStringList v;
        for (const auto& k : s.科目) v << k.會計科目 + "|" + k.科目名稱 + "|" + QString::number(k.金額);
        return v;
    };
    // January holds 4101 under "4101名" (cash 5000, transfer 3000), 4102
    // under "4102名", 5101 and 6101 under "5101名"/"6101名".
    cn.執行("INSERT INTO 現金收入資料 (傳票單號, 異動日期, 合計) VALUES ('R8', '1130125', '700')");
    cn.執行("INSERT INTO 現金收入明細 (傳票單號, 序, 會計科目, 科目名稱, 說明, 金額) VALUES "
            "('R8', 1, '4101', '勞務收入', '', '400'), ('R8', 2, '4101 ', '勞務收入 ', '', '300')");
    現金(現金傳票種類::支出, "1130126", {{"6101", "20"}});
    cn.執行("UPDATE 現金支出明細 SET 科目名稱 = '加班費' WHERE 傳票單號 IN "
            "(SELECT 傳票單號 FROM 現金支出資料 WHERE 異動日期 = '1130126')");
    // two names of 5101 whose lines net to 0 in one of them
    轉帳("11301270001", "1130127", {{"5101", "90", "2101"}, {"2101", "90", "5101"}});
    cn.執行("UPDATE 轉帳傳票作業明細 SET 借方科目 = '運費', 貸方科目 = '運費' WHERE ID = '11301270001'");

    const auto p = 帳冊數字::損益表(cn, "11301", "11301", false);
    EXPECT_EQ(列們(p.營業收入), QStringList({"4101|4101名|8000", "4101|勞務收入|700", "4102|4102名|200"}));
    EXPECT_EQ(列們(p.銷貨成本), QStringList({"5101|5101名|2000"}));
    EXPECT_EQ(列們(p.營業費用), QStringList({"6101|薪資|520"}));
    EXPECT_DOUBLE_EQ(p.營業收入.合計, 8500);
    EXPECT_DOUBLE_EQ(p.營業費用.合計, 520);

    const auto 負數 = 帳冊數字::損益表(cn, "11301", "11301", true);
    EXPECT_EQ(列們(負數.營業收入), QStringList({"4101|4101名|8000", "4101|勞務收入|700", "4102|4102名|-200"}));
    // a period whose first month is past its last lists nothing
    EXPECT_TRUE(帳冊數字::損益表(cn, "11302", "11301", false).營業收入.科目.isEmpty());
}

TEST_F(帳冊數字測試, 資產負債表任何月份範圍都平衡) {
    // a posting on non-operating income counts as profit
    轉帳("11302200001", "1130220", {{"1101", "10", "7101"}});
    struct 案例 {
        const char *起, *迄;
        double 資產, 負債, 本期, 前期;
    };
    for (const 案例& c : {案例{"11301", "11301", 105300, 0, 5300, 0},
                          案例{"11302", "11302", -240, 1000, -1240, 0},
                          案例{"11301", "11302", 105060, 1000, -1240, 5300},
                          案例{"11301", "11303", 105060, 1000, 0, 4060},
                          案例{"11212", "11401", 105660, 1000, 600, 4060},
                          案例{"11401", "11401", 600, 0, 600, 0}}) {
        const auto b = 帳冊數字::資產負債表(cn, c.起, c.迄);
        EXPECT_DOUBLE_EQ(b.資產總額, c.資產) << c.起 << c.迄;
        EXPECT_DOUBLE_EQ(b.負債總額, c.負債) << c.起 << c.迄;
        EXPECT_DOUBLE_EQ(b.本期損益, c.本期) << c.起 << c.迄;
        EXPECT_DOUBLE_EQ(b.前期損益, c.前期) << c.起 << c.迄;
        EXPECT_DOUBLE_EQ(b.資產總額, b.負債股東總額) << c.起 << c.迄;
        // the profit figures once each, on their own accounts in the chart's class
        int 次3211 = 0, 次3213 = 0;
        EXPECT_DOUBLE_EQ(科目(b.權益, "3211", &次3211), c.前期) << c.起 << c.迄;
        EXPECT_DOUBLE_EQ(科目(b.權益, "3213", &次3213), c.本期) << c.起 << c.迄;
        // 累積盈虧 and 本期損益 of the chart are listed also when they are 0
        EXPECT_EQ(次3211, 1);
        EXPECT_EQ(次3213, 1);
        for (const auto& s : b.權益)
            if (s.分類代號 == "31") {
                EXPECT_DOUBLE_EQ(s.合計, 100000) << c.起 << c.迄;
            }
    }
    const auto b = 帳冊數字::資產負債表(cn, "11301", "11302");
    ASSERT_EQ(b.權益.size(), 2);
    EXPECT_EQ(b.權益[1].分類代號, "32");
    EXPECT_EQ(b.權益[1].分類名稱, "保留盈餘類");
    EXPECT_DOUBLE_EQ(b.權益[1].合計, 4060);
    EXPECT_EQ(b.資產[0].科目[0].科目名稱, "現金");
}

// One profit, by one rule, in both statements: the accounts whose class
// begins with 4 to 8. Postings on an account not in the chart, of no class
// or of another class are in neither (the voucher services refuse such
// lines; older files may hold them), so they show as what keeps the sheet
// from balancing, never as a second profit.
TEST_F(帳冊數字測試, 損益表與資產負債表的本期損益同一規則) {
    cn.執行(
        "INSERT INTO 會計科目資料 (會計科目, 科目名稱, 分類代號, 借貸) VALUES ('9101', '其他', "
        "'91', '貸方'), "
        "('9201', '未分類', '', '貸方')");
    轉帳("11302200001", "1130220", {{"1101", "10", "9901"}});  // not in the chart
    轉帳("11302210001", "1130221", {{"1101", "20", "9101"}});  // class 91
    轉帳("11302220001", "1130222", {{"9201", "40", "1101"}});  // no class
    struct 案例 {
        const char *起, *迄;
        double 外;  // the outside postings on cash, net, in the sheet's months
    };
    for (const 案例& c :
         {案例{"11301", "11301", 0}, 案例{"11302", "11302", -10}, 案例{"11301", "11302", -10},
          案例{"11301", "11303", -10}, 案例{"11212", "11401", -10}}) {
        SCOPED_TRACE(std::string(c.起) + ".." + c.迄);
        const auto p = 帳冊數字::損益表(cn, c.起, c.迄, false);
        const auto b = 帳冊數字::資產負債表(cn, c.起, c.迄);
        EXPECT_DOUBLE_EQ(p.本期損益, b.本期損益 + b.前期損益);
        EXPECT_DOUBLE_EQ(b.資產總額 - b.負債股東總額, c.外);
        // the last month's profit alone is the statement of that month
        EXPECT_DOUBLE_EQ(帳冊數字::損益表(cn, c.迄, c.迄, false).本期損益, b.本期損益);
    }
}

TEST_F(帳冊數字測試, 資產負債表無資料時列出分類) {
    const auto b = 帳冊數字::資產負債表(cn, "11305", "11305");
    EXPECT_FALSE(帳冊數字::有資產負債資料(cn, "11305", "11305"));
    EXPECT_TRUE(帳冊數字::有資產負債資料(cn, "11301", "11301"));
    ASSERT_EQ(b.負債.size(), 1);
    EXPECT_EQ(b.負債[0].分類代號, "21");
    EXPECT_EQ(b.權益.size(), 2);
    EXPECT_EQ(b.負債[0].分類名稱, "流動負債類");
    // and 累積盈虧 and 本期損益 at 0 under their class
    ASSERT_EQ(b.權益[1].科目.size(), 2);
    EXPECT_EQ(b.權益[1].科目[0].會計科目, "3211");
    EXPECT_EQ(b.權益[1].科目[1].會計科目, "3213");
    EXPECT_DOUBLE_EQ(b.權益[1].科目[1].金額, 0);
    EXPECT_DOUBLE_EQ(b.負債股東總額, 0);
}

// A class prints only when one of its accounts has a balance in the period:
// 2201 credited 500 in January and debited 500 in February nets to nothing
// over both months and gives its class no heading; January alone shows it.
TEST_F(帳冊數字測試, 淨額為零的分類不列標題) {
    cn.執行(
        "INSERT INTO 會計科目資料 (會計科目, 科目名稱, 分類代號, 科目分類, 借貸) "
        "VALUES ('2201', '短期借款', '22', '長期負債類', '貸方')");
    轉帳("11301250001", "1130125", {{"1101", "500", "2201"}});
    轉帳("11302250001", "1130225", {{"2201", "500", "1101"}});
    auto 分類們 = [](const QVector<帳冊數字::分類段>& 段們) {
        QStringList r;
        for (const auto& s : 段們) r << s.分類代號 + ":" + s.分類名稱;
        return r;
    };
    const auto 兩月 = 帳冊數字::資產負債表(cn, "11301", "11302");
    EXPECT_EQ(分類們(兩月.負債), QStringList{"21:流動負債類"});
    EXPECT_DOUBLE_EQ(兩月.資產總額, 兩月.負債股東總額);
    const auto 一月 = 帳冊數字::資產負債表(cn, "11301", "11301");
    EXPECT_EQ(分類們(一月.負債), QStringList{"22:長期負債類"});
    EXPECT_DOUBLE_EQ(一月.負債總額, 500);
    // The only liabilities account netting to 0 leaves no line at all: the
    // section lists the chart's classes, each at 0.
    轉帳("11303250001", "1130325", {{"1101", "500", "2201"}});
    轉帳("11303260001", "1130326", {{"2201", "500", "1101"}});
    const auto 三月 = 帳冊數字::資產負債表(cn, "11303", "11303");
    EXPECT_EQ(分類們(三月.負債), (QStringList{"21:流動負債類", "22:長期負債類"}));
    for (const auto& s : 三月.負債) EXPECT_TRUE(s.科目.isEmpty());
}

TEST_F(帳冊數字測試, 現金帳期初與累計餘額含轉帳) {
    const auto r = 帳冊數字::現金帳(cn, "1130110", "1130131");
    EXPECT_DOUBLE_EQ(r.期初, 100000);
    ASSERT_EQ(r.列.size(), 3);
    EXPECT_EQ(r.列[0].類別, "1.現收");
    EXPECT_DOUBLE_EQ(r.列[0].收入, 5000);
    EXPECT_DOUBLE_EQ(r.列[0].餘額, 105000);
    EXPECT_EQ(r.列[2].會計科目, "6101");
    EXPECT_DOUBLE_EQ(r.列[2].餘額, 102500);
    // the transfer on cash names its counter account
    const auto 全 = 帳冊數字::現金帳(cn, "", "9999999");
    EXPECT_DOUBLE_EQ(全.期初, 0);
    EXPECT_EQ(全.列[0].類別, "3.轉帳");
    EXPECT_EQ(全.列[0].會計科目, "3101");
    EXPECT_DOUBLE_EQ(全.列.last().餘額,
                     cn.單值("SELECT sum(借方金額 - 貸方金額) FROM 科目餘額表 WHERE 會計科目 = '1101'").toDouble());
}

// Older and converted files hold cash lines coded "6101 " (and transfer
// sides coded "1101 "): the statements count them on their accounts and the
// cash book lists the cash lines with their counter accounts trimmed, and
// the transfer side on cash as cash, moving by what the ledger's 1101 moves.
TEST_F(帳冊數字測試, 舊檔帶空白的科目代號記在該科目) {
    cn.執行("INSERT INTO 現金支出資料 (傳票單號, 異動日期, 合計) VALUES ('C9', '1130301', '70')");
    cn.執行("INSERT INTO 現金支出明細 (傳票單號, 序, 會計科目, 科目名稱, 說明, 金額) "
            "VALUES ('C9', 1, '6101 ', '薪資', '舊', '70')");
    轉帳("11303020001", "1130302", {{"1101  ", "30", "4101"}});
    const auto p = 帳冊數字::損益表(cn, "11303", "11303", false);
    EXPECT_DOUBLE_EQ(科目({p.營業費用}, "6101"), 70);
    EXPECT_DOUBLE_EQ(p.營業費用.合計, 70);
    EXPECT_DOUBLE_EQ(p.營業收入.合計, 30);
    EXPECT_DOUBLE_EQ(p.本期損益, -40);
    const auto b = 帳冊數字::資產負債表(cn, "11303", "11303");
    EXPECT_DOUBLE_EQ(科目(b.資產, "1101"), -40);
    EXPECT_DOUBLE_EQ(b.資產總額, b.負債股東總額);
    const auto c = 帳冊數字::現金帳(cn, "1130301", "1130331");
    ASSERT_EQ(c.列.size(), 2);
    EXPECT_EQ(c.列[0].會計科目, "6101");
    EXPECT_DOUBLE_EQ(c.列[0].支出, 70);
    EXPECT_EQ(c.列[1].會計科目, "4101");
    EXPECT_DOUBLE_EQ(c.列[1].收入, 30);
    EXPECT_DOUBLE_EQ(c.列[1].餘額 - c.期初, 科目(b.資產, "1101"));
}

TEST_F(帳冊數字測試, 現金帳期初讀不到時說明並從零累計) {
    cn.執行("ALTER TABLE 科目月計 RENAME TO 科目月計_移開");
    EXPECT_THROW(帳冊數字::現金帳(cn, "1130110", "1130131"), 資料庫錯誤);
    QStringList 說明;
    const auto r = 帳冊數字::現金帳(cn, "1130110", "1130131", [&](const QString& m) { 說明 << m; });
    ASSERT_EQ(說明.size(), 1);
    EXPECT_FALSE(說明[0].isEmpty());
    EXPECT_DOUBLE_EQ(r.期初, 0);
    ASSERT_EQ(r.列.size(), 3);
    EXPECT_DOUBLE_EQ(r.列[0].餘額, 5000);
    EXPECT_DOUBLE_EQ(r.列[2].餘額, 2500);
}

TEST_F(帳冊數字測試, 資料庫錯誤不產生半套數字) {
    cn.執行("DROP VIEW 日記帳");
    cn.執行("DROP VIEW 各月餘額表");
    cn.執行("DROP VIEW 科目餘額表");
    EXPECT_THROW(帳冊數字::損益表(cn, "11301", "11301", false), 資料庫錯誤);
    EXPECT_THROW(帳冊數字::資產負債表(cn, "11301", "11301"), 資料庫錯誤);
}

// An account not in the chart is named by the greatest name its postings
// of the range carry, as 科目餘額表 gives them: transfer sides whose code
// trims to it (blanks before or after), cash lines, and only the range's;
// the names are sought by the account's code, never by reading every
// posting of the range.
TEST_F(帳冊數字測試, 未列科目取期間分錄的最大名稱) {
    auto 轉帳列 = [&](const QString& ID, const QString& 日期, const QString& 借, const QString& 借名,
                      const QString& 貸, const QString& 貸名) {
        cn.執行("INSERT INTO 轉帳傳票作業 (ID, DATE) VALUES (?, ?)", {ID, 日期});
        cn.執行("INSERT INTO 轉帳傳票作業明細 (借方代號, 借方科目, 借方金額, 貸方代號, 貸方科目, 貸方金額, "
                "ID, NO) VALUES (?, ?, '10', ?, ?, '10', ?, 1)",
                {借, 借名, 貸, 貸名, ID});
    };
    轉帳列("11303010001", "1130301", " 1901", "乙名", "2901", "丙名");
    轉帳列("11303020001", "1130302", "1901  ", "甲名", "2901", "乙名");
    轉帳列("11303030001", "1130303", "4101", "x", "1901", "丁名");   // a credit side, after 乙名
    轉帳列("11305010001", "1130501", "1901", "戊名", "2901", "戊名");  // after the range
    轉帳列("11303040001", "1130304", "19011", "己名", "1101", "x");   // another account
    // a cash line an older file holds (the save refuses an account not in the chart): 2901名
    cn.執行("INSERT INTO 現金支出資料 (傳票單號, 異動日期, 合計) VALUES ('Z1', '1130305', '10')");
    cn.執行(
        "INSERT INTO 現金支出明細 (傳票單號, 序, 會計科目, 科目名稱, 金額, 說明) "
        "VALUES ('Z1', 1, '2901', '2901名', '10', '說明')");

    const auto 名稱們 = [&](const QString& 起日, const QString& 迄日) {
        QHash<QString, QString> m;
        const 帳冊數字::語句 q = 帳冊數字::科目合計語句(起日, 迄日);
        for (資料集 r = cn.查詢(q.sql, q.參數); !r.eof(); r.MoveNext()) m.insert(r.文字(0), r.文字(1));
        return m;
    };
    const auto 期望 = [&](const QString& 科目, const QString& 起日, const QString& 迄日) {
        return cn.單值("SELECT max(科目名稱) FROM 科目餘額表 WHERE 會計科目 = ? AND 日期 BETWEEN ? AND ?",
                       {科目, 起日, 迄日})
            .toString();
    };
    // (by code point: 丁 < 丙 < 乙 < 己 < 戊 < 甲)
    const auto m = 名稱們("1130301", "1130331");
    EXPECT_EQ(m.value("1901"), "甲名");
    EXPECT_EQ(m.value("2901"), "乙名");  // above "2901名" and "丙名"
    EXPECT_EQ(m.value("19011"), "己名");
    EXPECT_EQ(m.value("1101"), "現金");  // in the chart
    for (const char* 科目 : {"1901", "2901", "19011"}) EXPECT_EQ(m.value(科目), 期望(科目, "1130301", "1130331"));
    EXPECT_EQ(名稱們("1130501", "1130531").value("1901"), "戊名");
    EXPECT_EQ(名稱們("1130303", "1130331").value("1901"), "丁名");
    EXPECT_EQ(名稱們("1130301", "1130301").value("1901"), "乙名");

    const 帳冊數字::語句 q = 帳冊數字::科目合計語句("1130301", "1130331");
    const auto 計畫 = 查詢計畫(cn, q.sql, q.參數);
    for (const char* 表 : {"轉帳傳票作業明細", "現金支出明細", "現金收入明細"})
        EXPECT_TRUE(不掃描(計畫, 表)) << 計畫.join('\n').toStdString();
    for (const char* 索引 : {"轉帳傳票作業明細_借方代號", "轉帳傳票作業明細_貸方代號", "現金支出明細_會計科目",
                             "現金收入明細_會計科目"})
        EXPECT_TRUE(計畫.join('\n').contains(QStringLiteral("INDEX %1 (").arg(索引))) << 計畫.join('\n').toStdString();
}

TEST_F(帳冊數字測試, 月份條件走日期索引) {
    const auto d = 帳冊數字::月份日期("11301", "11302");
    EXPECT_EQ(d.first, "11301");
    EXPECT_EQ(d.second, "11302" + QString::fromUcs4(U"\U0010FFFF", 1));
    const auto 計畫 = 查詢計畫(cn, "SELECT sum(借方金額) FROM 科目餘額表 WHERE 日期 BETWEEN ? AND ?",
                               {d.first, d.second});
    EXPECT_TRUE(依索引搜尋(計畫, "現金支出資料")) << 計畫.join('\n').toStdString();
    EXPECT_TRUE(依索引搜尋(計畫, "轉帳傳票作業")) << 計畫.join('\n').toStdString();
}

}  // namespace
