// The work-table fills of the trial balance and the ledgers on a small
// balanced fixture over two years: the opening rules by account class, the
// normal side, the readers' selections, sessions kept apart and a failed
// fill leaving the session's previous rows.

#include <gtest/gtest.h>

#include <QHash>

#include "accounting/ledgers/帳冊工作表.h"
#include "platform/database/資料庫.h"
#include "support/暫存資料庫.h"
#include "reports/common/分段資料來源.h"
#include "support/十年統計.h"
#include "support/查詢計畫.h"

using namespace 帳冊工作表;

namespace {

class 帳冊工作表測試 : public ::testing::Test {
  protected:
    void SetUp() override {
        cn.執行("DELETE FROM 會計科目資料");
        for (const auto& [代號, 名稱, 借貸] :
             QVector<std::tuple<QString, QString, QString>>{{"1101", "現金", "借方"},
                                                            {"2101", "應付帳款", "貸方"},
                                                            {"3101", "股本", "貸方"},
                                                            {"3213", "本期損益", "貸方"},
                                                            {"4101", "銷貨收入", "貸方"},
                                                            {"6101", "薪資", "借方"}})
            cn.執行("INSERT INTO 會計科目資料 (會計科目, 科目名稱, 借貸) VALUES (?, ?, ?)",
                    {代號, 名稱, 借貸});
        // 9901 has no chart row: credit-normal.
        轉帳("A1", "1121201", "1101", 100000, "3101");
        轉帳("A2", "1121215", "6101", 500, "1101");
        轉帳("A3", "1130110", "1101", 5000, "4101");
        轉帳("A4", "1130220", "6101", 300, "2101");
        轉帳("A5", "1130305", "6101", 200, "1101");
        轉帳("A6", "1130310", "3213", 50, "3101");
        轉帳("A7", "1130315", "9901", 70, "1101");
        轉帳("A8", "1130401", "2101", 300, "1101");
    }
    void 轉帳(const QString& ID, const QString& 日期, const QString& 借, double 金額,
              const QString& 貸) {
        cn.執行("INSERT INTO 轉帳傳票作業 (ID, DATE) VALUES (?, ?)", {ID, 日期});
        cn.執行(
            "INSERT INTO 轉帳傳票作業明細 (借方代號, 借方金額, 說明, 貸方代號, 貸方金額, 貸方說明, "
            "ID, NO) "
            "VALUES (?, ?, '借', ?, ?, '貸', ?, 1)",
            {借, QString::number(金額), 貸, QString::number(金額), ID});
    }
    // Column of the session's view rows by account.
    QHash<QString, double> 欄(const QString& 視圖, const QString& 欄位,
                              const QString& 階段 = "S1") {
        QHash<QString, double> h;
        const 資料集 rs = cn.查詢(
            QString("SELECT 會計科目, %1 FROM %2 WHERE 工作階段 = ?").arg(欄位, 視圖), {階段});
        for (const auto& r : rs.全部列()) h.insert(r[0].toString(), r[1].toDouble());
        return h;
    }

    暫存資料庫 庫;
    資料庫連線 cn{庫.連線字串()};
};

TEST_F(帳冊工作表測試, 試算表期初含所有前期且各欄借貸相等) {
    填試算表(cn, "S1", "1130301", "1130331");
    const auto 期初借 = 欄("試算表", "期初借方"), 期初貸 = 欄("試算表", "期初貸方");
    const auto 本期借 = 欄("試算表", "本期借方"), 本期貸 = 欄("試算表", "本期貸方");
    const auto 期末借 = 欄("試算表", "期末借方"), 期末貸 = 欄("試算表", "期末貸方");
    // An expense carries its earlier years into the opening pair.
    EXPECT_DOUBLE_EQ(期初借["6101"], 800);
    EXPECT_DOUBLE_EQ(本期借["6101"], 200);
    EXPECT_DOUBLE_EQ(期末借["6101"], 1000);
    EXPECT_DOUBLE_EQ(期初貸["1101"], 500);
    EXPECT_DOUBLE_EQ(本期貸["1101"], 270);
    // A line on the first date is in the period, one after the last is not.
    EXPECT_DOUBLE_EQ(本期借["6101"] + 期初借["6101"], 1000);
    EXPECT_DOUBLE_EQ(本期借["2101"] + 期初借["2101"], 0);
    double 借 = 0, 貸 = 0, 初借 = 0, 初貸 = 0;
    for (const QString& k : 期末借.keys()) {
        借 += 期末借[k], 貸 += 期末貸[k], 初借 += 期初借[k], 初貸 += 期初貸[k];
    }
    EXPECT_DOUBLE_EQ(借, 貸);
    EXPECT_DOUBLE_EQ(初借, 初貸);
    EXPECT_DOUBLE_EQ(借, 106120);
}

TEST_F(帳冊工作表測試, 試算表選取依科目範圍且不含3213) {
    填試算表(cn, "S1", "", 末日期);
    struct 例 {
        QString 起, 迄;
        QStringList 科目;
    };
    for (const 例& e : QVector<例>{{"", 末科目, {"1101", "2101", "3101", "4101", "6101", "9901"}},
                                   {"1", "2", {"1101"}},
                                   {"2", "3999", {"2101", "3101"}},
                                   {"5", "5999", {}}}) {
        QStringList 得;
        const 資料集 rs = cn.查詢(試算表查詢(), 試算表參數("S1", e.起, e.迄));
        for (const auto& r : rs.全部列()) 得 << r[0].toString();
        EXPECT_EQ(得, e.科目) << e.起.toStdString() << ".." << e.迄.toStdString();
        EXPECT_EQ(有資料(cn, 試算表查詢(), 試算表參數("S1", e.起, e.迄)), !e.科目.isEmpty());
    }
}

TEST_F(帳冊工作表測試, 明細帳期初依科目類別與正常方向) {
    struct 例 {
        QString 起日;
        QHash<QString, double> 期初;
    };
    // Every account posted up to the last date has a row (0 when nothing
    // opens it); a revenue or expense account restarts on 1 January.
    for (const 例& e : QVector<例>{
             {"",
              {{"1101", 0},
               {"2101", 0},
               {"3101", 0},
               {"3213", 0},
               {"4101", 0},
               {"6101", 0},
               {"9901", 0}}},
             {"1130101",
              {{"1101", 99500}, {"3101", 100000}, {"6101", 0}, {"4101", 0}, {"2101", 0}}},
             {"1130301",
              {{"1101", 104500},
               {"2101", 300},
               {"3101", 100000},
               {"4101", 5000},
               {"6101", 300},
               {"3213", 0}}},
             {"1130320",
              {{"1101", 104230}, {"3213", -50}, {"3101", 100050}, {"6101", 500}, {"9901", -70}}}}) {
        填明細分類帳(cn, "S1", e.起日, 末日期);
        const auto 得 = 欄("科目餘額表_tmp", "期初餘額");
        EXPECT_EQ(得.size(), 7) << e.起日.toStdString();
        for (auto it = e.期初.begin(); it != e.期初.end(); ++it)
            EXPECT_DOUBLE_EQ(得.value(it.key(), -1e9), it.value())
                << e.起日.toStdString() << " " << it.key().toStdString();
    }
}

TEST_F(帳冊工作表測試, 明細帳行依範圍且帶期初) {
    填明細分類帳(cn, "S1", "1130301", "1130331");
    const 資料集 rs =
        cn.查詢(明細分類帳查詢(), 明細分類帳參數("S1", "1101", "1101", "1130301", "1130331"));
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.文字("日期"), "1130305");
    EXPECT_DOUBLE_EQ(rs.數值("期初餘額"), 104500);
    EXPECT_EQ(rs.文字("借貸"), "借方");
    // An account opening but without lines in the range prints nothing.
    EXPECT_FALSE(
        有資料(cn, 明細分類帳查詢(), 明細分類帳參數("S1", "4101", "4101", "1130301", "1130331")));
}

TEST_F(帳冊工作表測試, 普通日記帳依日期單號類別排列且同號不同類為兩張) {
    // A cash payment numbered as a transfer voucher of the same day.
    cn.執行("INSERT INTO 現金支出資料 (傳票單號, 異動日期) VALUES ('A5', '1130305')");
    cn.執行(
        "INSERT INTO 現金支出明細 (傳票單號, 序, 會計科目, 科目名稱, 說明, 金額) VALUES "
        "('A5', 1, '6101', '薪資', '三月', '40')");
    struct 例 {
        QString 起日, 迄日;
        QStringList 列;  // 日期 key值 類別1 序1 會計科目
    };
    for (const 例& e : QVector<例>{
             {"1130305", "1130310",
              {"1130305 A52.現支 現支 1 6101", "1130305 A52.現支 現支 2 1101",
               "1130305 A53.轉帳 轉帳 1 6101", "1130305 A53.轉帳 轉帳 2 1101",
               "1130310 A63.轉帳 轉帳 1 3213", "1130310 A63.轉帳 轉帳 2 3101"}},
             {"1130401", 末日期, {"1130401 A83.轉帳 轉帳 1 2101", "1130401 A83.轉帳 轉帳 2 1101"}},
             {"1130402", 末日期, {}},
             {"1130310", "1130305", {}}}) {
        QStringList 得;
        const 資料集 rs = cn.查詢(普通日記帳查詢(), 普通日記帳參數(e.起日, e.迄日));
        for (const auto& r : rs.全部列())
            得 << QStringList{r[0].toString(), r[12].toString(), r[11].toString(),
                              r[4].toString(), r[5].toString()}
                      .join(' ');
        EXPECT_EQ(得, e.列) << e.起日.toStdString() << ".." << e.迄日.toStdString();
        EXPECT_EQ(有資料(cn, 普通日記帳查詢(), 普通日記帳參數(e.起日, e.迄日)), !e.列.isEmpty());
    }
    // Every posting from the first voucher on: debits equal credits.
    double 借 = 0, 貸 = 0;
    for (const auto& r : cn.查詢(普通日記帳查詢(), 普通日記帳參數("", 末日期)).全部列())
        借 += r[9].toDouble(), 貸 += r[10].toDouble();
    EXPECT_DOUBLE_EQ(借, 106460);
    EXPECT_DOUBLE_EQ(借, 貸);
}

TEST_F(帳冊工作表測試, 總分類帳期初本期與期末) {
    填總分類帳(cn, "S1", "1130301", "1130331");
    const auto 期初 = 欄("總分類帳", "期初餘額"), 借 = 欄("總分類帳", "借方金額"),
               貸 = 欄("總分類帳", "貸方金額");
    const auto 餘額 = 欄("總分類帳", "餘額"), 期初1 = 欄("總分類帳", "期初餘額1");
    EXPECT_DOUBLE_EQ(期初["1101"], 104500);
    EXPECT_DOUBLE_EQ(貸["1101"], 270);
    EXPECT_DOUBLE_EQ(餘額["1101"], 104230);
    EXPECT_DOUBLE_EQ(期初["6101"], 300);
    EXPECT_DOUBLE_EQ(餘額["6101"], 500);
    EXPECT_DOUBLE_EQ(期初1["3101"], -100000);
    EXPECT_DOUBLE_EQ(餘額["9901"], -70);
    // The footer's closing total, Σ期初餘額1 + Σ借方 − Σ貸方, is the closing
    // debit − credit of the listed accounts: the books balance but for last
    // year's expense, which no account carries into this year.
    double 合計 = 0, 期末 = 0;
    for (const QString& k : 期初1.keys()) {
        合計 += 期初1[k] + 借[k] - 貸[k];
        期末 += (k == "1101" || k == "6101") ? 餘額[k] : -餘額[k];
    }
    EXPECT_DOUBLE_EQ(合計, -500);
    EXPECT_DOUBLE_EQ(合計, 期末);
    // A revenue account with only last year's lines opens nothing: no row.
    轉帳("B1", "1121220", "1101", 10, "4101");
    填總分類帳(cn, "S1", "1130101", "1130131");
    EXPECT_FALSE(欄("總分類帳", "期初餘額").contains("6101"));
    EXPECT_TRUE(欄("總分類帳", "期初餘額").contains("4101"));  // its January line
    EXPECT_EQ(cn.查詢(總分類帳查詢(), 總分類帳參數("S1", "", 末科目)).RecordCount(), 3);
}

TEST_F(帳冊工作表測試, 兩個工作階段互不干擾) {
    填試算表(cn, "S1", "1130301", "1130331");
    填試算表(cn, "S2", "", 末日期);
    填試算表(cn, "S2", "1130101", "1130131");
    EXPECT_DOUBLE_EQ(欄("試算表", "本期借方", "S1")["6101"], 200);
    EXPECT_DOUBLE_EQ(欄("試算表", "本期借方", "S2")["6101"], 0);
    EXPECT_DOUBLE_EQ(欄("試算表", "本期貸方", "S2")["4101"], 5000);
    填明細分類帳(cn, "S1", "1130301", 末日期);
    填明細分類帳(cn, "S2", "", 末日期);
    EXPECT_DOUBLE_EQ(欄("科目餘額表_tmp", "期初餘額", "S1")["1101"], 104500);
    EXPECT_EQ(
        cn.查詢(明細分類帳查詢(), 明細分類帳參數("S2", "1101", "1101", "", 末日期)).RecordCount(),
        6);
}

// A fill that fails leaves the session's table empty, never the last fill's
// rows, which a print going on would show under the new dates; another
// session's rows stay.
TEST_F(帳冊工作表測試, 填寫失敗清空本階段資料並拋出) {
    for (const char* 階段 : {"S1", "S2"}) {
        填試算表(cn, 階段, "1130301", "1130331");
        填明細分類帳(cn, 階段, "1130301", "1130331");
        填總分類帳(cn, 階段, "1130301", "1130331");
    }
    for (const QString 表 : {"試算表_tmp", "科目餘額表_tmp", "總分類帳_tmp"})
        cn.執行(QString("CREATE TEMP TRIGGER 擋_%1 BEFORE INSERT ON %1 WHEN NEW.會計科目 = '6101' "
                        "BEGIN SELECT RAISE(ABORT, 'injected'); END")
                    .arg(表));
    EXPECT_THROW(填試算表(cn, "S1", "", 末日期), 資料庫錯誤);
    EXPECT_THROW(填明細分類帳(cn, "S1", "", 末日期), 資料庫錯誤);
    EXPECT_THROW(填總分類帳(cn, "S1", "", 末日期), 資料庫錯誤);
    for (const QString 表 : {"試算表_tmp", "科目餘額表_tmp", "總分類帳_tmp"})
        cn.執行(QString("DROP TRIGGER temp.擋_%1").arg(表));
    EXPECT_TRUE(欄("試算表", "本期借方").isEmpty());
    EXPECT_TRUE(欄("科目餘額表_tmp", "期初餘額").isEmpty());
    EXPECT_TRUE(欄("總分類帳", "期初餘額").isEmpty());
    EXPECT_DOUBLE_EQ(欄("試算表", "本期借方", "S2")["6101"], 200);
    EXPECT_DOUBLE_EQ(欄("科目餘額表_tmp", "期初餘額", "S2")["1101"], 104500);
    EXPECT_DOUBLE_EQ(欄("總分類帳", "期初餘額", "S2")["1101"], 104500);
}

// A first date past the last: the period is empty and the opening holds
// every line before the first date, the lines after the last included.
TEST_F(帳冊工作表測試, 起日晚於迄日時本期為空且期初含起日前所有分錄) {
    填試算表(cn, "S1", "1130401", "1130301");
    填總分類帳(cn, "S1", "1130401", "1130301");
    EXPECT_DOUBLE_EQ(欄("試算表", "期初借方")["6101"], 1000);
    EXPECT_DOUBLE_EQ(欄("試算表", "本期借方")["6101"], 0);
    EXPECT_DOUBLE_EQ(欄("總分類帳", "期初餘額")["1101"], 104230);
    EXPECT_DOUBLE_EQ(欄("總分類帳", "借方金額")["1101"], 0);
    EXPECT_DOUBLE_EQ(欄("總分類帳", "貸方金額")["1101"], 0);
}

// Every fill reads each voucher header through its date index once per
// branch of the postings (two per header table): one range, never two
// ranges joined by OR, nor a walk of the whole table.
TEST_F(帳冊工作表測試, 填寫讀取每個分錄來源只走一次日期索引) {
    const QVector<QPair<QString, QPair<QString, QVariantList>>> 讀取 = {
        {"試算表", 試算表讀取("1130301", "1130331")},
        {"試算表起日晚於迄日", 試算表讀取("1130401", "1130301")},
        {"明細分類帳", 明細分類帳讀取("1130301", "1130331")},
        {"總分類帳", 總分類帳讀取("1130301", "1130331")},
        {"總分類帳起日晚於迄日", 總分類帳讀取("1130401", "1130301")}};
    for (const auto& [名, q] : 讀取) {
        const QStringList 計畫 = 查詢計畫(cn, q.first, q.second);
        for (const QString 索引 :
             {"現金支出資料_異動日期", "現金收入資料_異動日期", "轉帳傳票作業_DATE"})
            EXPECT_EQ(計畫.filter(" INDEX " + 索引 + " ").size(), 2)
                << qPrintable(名) << " " << qPrintable(索引) << "\n"
                << qPrintable(計畫.join('\n'));
        for (const QString 表 : {"現金支出資料", "現金收入資料", "轉帳傳票作業 "})
            EXPECT_TRUE(計畫.filter("SCAN TABLE " + 表).isEmpty()) << qPrintable(名);
    }
}

// The subsidiary ledger read an account at a time gives the rows of its one
// statement in the same order, over cash vouchers of both kinds and
// transfers: a code without a chart row, a line without a code, a zero
// side, the same voucher number in two kinds, an account opening only,
// transfer codes with blanks around them, a cash code with a blank after.
TEST_F(帳冊工作表測試, 明細帳逐科目讀取與整體查詢同列同序) {
    for (const auto& [表頭, 明細, 號, 日期, 科目, 金額] :
         QVector<std::tuple<QString, QString, QString, QString, QString, QString>>{
             {"現金支出資料", "現金支出明細", "A3", "1130310", "6101", "40"},
             {"現金支出資料", "現金支出明細", "C2", "1130305", "9901", "0"},
             {"現金收入資料", "現金收入明細", "R1", "1130310", "4101", "900"},
             {"現金收入資料", "現金收入明細", "R2", "1130320", "", "15"},
             {"現金收入資料", "現金收入明細", "R2", "1130320", "6101 ", "16"}}) {
        cn.執行(QString("INSERT OR IGNORE INTO %1 (傳票單號, 異動日期) VALUES (?, ?)").arg(表頭),
                {號, 日期});
        cn.執行(QString("INSERT INTO %1 (傳票單號, 序, 會計科目, 科目名稱, 說明, 金額) "
                        "VALUES (?, (SELECT count(*) + 1 FROM %1 WHERE 傳票單號 = ?), ?, '', '現', ?)")
                    .arg(明細),
                {號, 號, 科目.isEmpty() ? QVariant() : QVariant(科目), 金額});
    }
    轉帳("A9", "1130312", "", 25, "2101");
    // Codes the postings trim: a blank before, blanks after.
    轉帳("A10", "1130318", " 6101", 33, "2101  ");
    const auto 整體 = [&](const QString& 起科目, const QString& 迄科目, const QString& 起日,
                          const QString& 迄日) {
        return cn.查詢(明細分類帳查詢(), 明細分類帳參數("S1", 起科目, 迄科目, 起日, 迄日));
    };
    const auto 逐科目 = [&](const QString& 起科目, const QString& 迄科目, const QString& 起日,
                            const QString& 迄日) {
        分段資料來源 s(庫.連線字串(), 語法{明細分類帳科目查詢(), {"S1", 起科目, 迄科目}},
                       [&](const QVector<QVariant>& 科目) {
                           return 語法{明細分類帳科目分錄查詢(), 明細分類帳分錄參數(科目, 起日, 迄日)};
                       });
        QString 錯誤;
        EXPECT_TRUE(s.開啟(&錯誤)) << qPrintable(錯誤);
        QVector<QVector<QVariant>> 列們;
        for (QVector<QVariant> r; s.讀取下一筆(&r);) 列們 << r;
        EXPECT_TRUE(s.錯誤().isEmpty());
        return qMakePair(s.欄名(), 列們);
    };
    const struct {
        const char *起科目, *迄科目, *起日, *迄日;
    } 案例[] = {{"", "zzzzzzzzzz", "1130301", "1130331"}, {"", "zzzzzzzzzz", "1121201", "1131231"},
              {"1101", "1101", "1130301", "1130331"},   {"2", "6", "1130101", "1130331"},
              {"4101", "4101", "1130301", "1130331"},   {"9", "9999", "1130301", "1130331"},
              {"", "zzzzzzzzzz", "1130401", "1130301"}};
    for (const auto& c : 案例) {
        填明細分類帳(cn, "S1", c.起日, c.迄日);
        const 資料集 期 = 整體(c.起科目, c.迄科目, c.起日, c.迄日);
        const auto [欄, 列們] = 逐科目(c.起科目, c.迄科目, c.起日, c.迄日);
        const QString 案 = QString("%1..%2 %3..%4").arg(c.起科目, c.迄科目, c.起日, c.迄日);
        EXPECT_EQ(欄, 期.欄位名稱()) << qPrintable(案);
        ASSERT_EQ(列們.size(), 期.RecordCount()) << qPrintable(案);
        for (int i = 0; i < 列們.size(); ++i)
            for (int j = 0; j < 期.欄位數(); ++j)
                EXPECT_EQ(列們[i][j].toString(), 期.全部列()[i][j].toString())
                    << qPrintable(案) << " row " << i << " " << qPrintable(期.欄位名稱()[j]);
    }
    // With rows in the period the comparison means something.
    填明細分類帳(cn, "S1", "1130301", "1130331");
    EXPECT_GE(整體("", "zzzzzzzzzz", "1130301", "1130331").RecordCount(), 8);
}

// Older and converted files hold cash lines whose codes carry blanks
// ("6101 "): every book reads them on their account, as it reads padded
// transfer sides, never as an account of their own.
TEST_F(帳冊工作表測試, 現金明細科目帶空白仍記在該科目) {
    cn.執行("INSERT INTO 現金支出資料 (傳票單號, 異動日期, 合計) VALUES ('C1', '1130320', '40')");
    cn.執行("INSERT INTO 現金支出明細 (傳票單號, 序, 會計科目, 科目名稱, 說明, 金額) "
            "VALUES ('C1', 1, '6101 ', '薪資', '現', '40')");
    cn.執行("INSERT INTO 現金收入資料 (傳票單號, 異動日期, 合計) VALUES ('R1', '1130321', '25')");
    cn.執行("INSERT INTO 現金收入明細 (傳票單號, 序, 會計科目, 科目名稱, 說明, 金額) "
            "VALUES ('R1', 1, ' 4101  ', '銷貨收入', '現', '25')");
    EXPECT_EQ(cn.單值("SELECT count(*) FROM 科目月計 WHERE 會計科目 <> trim(會計科目)").toInt(), 0);
    // the trial balance, over one month and over several
    for (const QString 起 : {"1130301", "1130101"}) {
        SCOPED_TRACE(起.toStdString());
        填試算表(cn, "S1", 起, "1130331");
        const auto 本期借 = 欄("試算表", "本期借方"), 本期貸 = 欄("試算表", "本期貸方");
        EXPECT_DOUBLE_EQ(本期借["6101"], 起 == "1130301" ? 240 : 540);
        EXPECT_DOUBLE_EQ(本期貸["4101"], 起 == "1130301" ? 25 : 5025);
        for (const QString& k : 本期借.keys()) EXPECT_EQ(k, k.trimmed());
        double 借 = 0, 貸 = 0;
        for (const QString& k : 本期借.keys()) 借 += 本期借[k], 貸 += 本期貸[k];
        EXPECT_DOUBLE_EQ(借, 貸);
    }
    // the subsidiary ledger of 6101 and of 4101, read account by account
    填明細分類帳(cn, "S1", "1130301", "1130331");
    for (const auto& [科目, 單號] : QVector<QPair<QString, QString>>{{"6101", "C1"}, {"4101", "R1"}}) {
        const 資料集 rs = cn.查詢(明細分類帳科目分錄查詢(),
                                  明細分類帳分錄參數({科目, 0.0, "借方"}, "1130301", "1130331"));
        QStringList 號;
        for (const auto& r : rs.全部列()) {
            號 << r[1].toString();
            EXPECT_EQ(r[5].toString(), 科目);
        }
        EXPECT_TRUE(號.contains(單號)) << qPrintable(科目) << " " << qPrintable(號.join(','));
    }
    EXPECT_EQ(cn.單值("SELECT count(*) FROM 科目餘額表_tmp WHERE 工作階段 = 'S1' AND 會計科目 <> trim(會計科目)")
                  .toInt(),
              0);
}

// An account's postings are found through its code's index in every branch,
// with and without a ten-year firm's statistics, cash's own branches through
// their dates: no walk of a table, nor of the period's lines of every
// account.
TEST_F(帳冊工作表測試, 明細帳單一科目經代號索引讀取) {
    for (const bool 統計 : {false, true}) {
        if (統計) 寫入十年統計(cn);
        const QStringList 計畫 = 查詢計畫(cn, 明細分類帳科目分錄查詢(),
                                          明細分類帳分錄參數({"6101", 0.0, "借方"}, "1130101", "1131231"));
        const QString 全 = 計畫.join('\n');
        // The code itself, a blank first, the code and blanks after, for
        // the cash lines as for the transfer sides.
        for (const QString 索引 : {"現金支出明細_會計科目", "現金收入明細_會計科目",
                                   "轉帳傳票作業明細_借方代號", "轉帳傳票作業明細_貸方代號"})
            EXPECT_EQ(計畫.filter(" INDEX " + 索引 + " ").size(), 3) << 統計 << "\n" << qPrintable(全);
        for (const QString 索引 : {"現金支出資料_異動日期", "現金收入資料_異動日期"})
            EXPECT_EQ(計畫.filter(" INDEX " + 索引 + " ").size(), 1) << 統計 << "\n" << qPrintable(全);
        EXPECT_TRUE(計畫.filter("轉帳傳票作業_DATE").isEmpty()) << 統計 << "\n" << qPrintable(全);
        EXPECT_TRUE(計畫.filter("SCAN TABLE").isEmpty()) << 統計 << "\n" << qPrintable(全);
    }
}

}  // namespace
