// The monthly totals of the postings: kept equal to the voucher lines by
// every writer (the slips' voucher posting, hand transfer vouchers, cash
// vouchers, their changes and deletes, a header's new date, history
// deletion, clearing, salvage), refilled by the rebuild to the same rows,
// and read by the trial balance, the ledgers, the profit and loss and the
// balance sheet with the very figures the lines give, on a fixture over
// several years with dates of every odd shape.

#include <gtest/gtest.h>
#include <sqlcipher/sqlite3.h>

#include <QFile>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <cmath>

#include "accounting/books/帳冊數字.h"
#include "accounting/books/科目月計.h"
#include "accounting/cash/現金傳票.h"
#include "accounting/ledgers/帳冊工作表.h"
#include "accounting/轉帳傳票.h"
#include "core/資料庫搶救.h"
#include "data/資料模型.h"
#include "platform/database/資料庫.h"
#include "slips/傳票過帳.h"
#include "support/暫存資料庫.h"
#include "帳冊測試日期.h"
#include "support/查詢計畫.h"
#include "support/科目月計檢查.h"
#include "transfer/maintenance/歷史資料刪除.h"
#include "transfer/maintenance/清除資料庫資料.h"
#include "transfer/maintenance/資料轉檔.h"

namespace {

傳票分錄 借(const QString& 代號, const QString& 金額) {
    傳票分錄 e;
    e.借方代號 = 代號;
    e.借方科目 = 代號 + "科目";
    e.借方金額 = 金額;
    e.貸方金額 = "0";
    return e;
}
傳票分錄 貸(const QString& 代號, const QString& 金額) {
    傳票分錄 e;
    e.借方金額 = "0";
    e.貸方代號 = 代號;
    e.貸方科目 = 代號 + "科目";
    e.貸方金額 = 金額;
    return e;
}
現金傳票明細 現金列(const QString& 代號, const QString& 金額) {
    return {代號, 代號 + "名", 金額, 代號.left(2), "分類", "說明"};
}

// The rows of 科目月計, for comparing two states.
QMap<QString, QString> 月計列(資料庫連線& cn) {
    QMap<QString, QString> m;
    const 資料集 rs = cn.查詢("SELECT 會計科目, 年月, 借方, 貸方, 筆數 FROM 科目月計");
    for (const auto& r : rs.全部列())
        m.insert(r[0].toString() + "|" + r[1].toString(), QString("%1/%2/%3")
                                                              .arg(r[2].toLongLong())
                                                              .arg(r[3].toLongLong())
                                                              .arg(r[4].toLongLong()));
    return m;
}

class 科目月計測試 : public ::testing::Test {
  protected:
    void SetUp() override {
        環境.連線字串 = 庫.連線字串();
        環境.使用者 = "王小明";
        環境.時刻 = QDateTime(QDate(2024, 5, 3), QTime(9, 0));
        // the accounts the writes post on beyond the new file's chart
        for (const char* 代號 : {"2144", "6101", "6102", "6103"})
            cn.執行(
                "INSERT INTO 會計科目資料 (會計科目, 科目名稱, 分類代號, 科目分類, 借貸) "
                "VALUES (?, '科目', '61', '營業費用', '借方')",
                {QString::fromLatin1(代號)});
    }
    // The totals equal the lines: what the invariant finds is the failure.
    void 應相符(const char* 步驟) {
        const QStringList v = 科目月計檢查::檢查(庫.連線字串());
        EXPECT_TRUE(v.isEmpty()) << 步驟 << "\n" << v.join('\n').toStdString();
    }
    QString 月計(const QString& 科目, const QString& 年月) {
        const 資料集 rs = cn.查詢(
            "SELECT 借方, 貸方, 筆數 FROM 科目月計 WHERE 會計科目 = ? AND 年月 = ?", {科目, 年月});
        if (rs.空的()) return "none";
        return QString("%1/%2/%3")
            .arg(rs.值(0).toLongLong())
            .arg(rs.值(1).toLongLong())
            .arg(rs.值(2).toLongLong());
    }
    轉帳傳票資料 讀轉帳(const QString& ID) { return *轉帳傳票::讀取(cn, ID); }
    // A one-line transfer voucher written straight into the tables.
    void 轉帳(const QString& ID, const QString& 日期, const QString& 借方, const QString& 貸方,
              const QString& 金額) {
        cn.執行("INSERT INTO 轉帳傳票作業 (ID, DATE) VALUES (?, ?)", {ID, 日期});
        cn.執行(
            "INSERT INTO 轉帳傳票作業明細 (借方代號, 借方金額, 貸方代號, 貸方金額, ID, NO) VALUES "
            "(?, ?, ?, ?, ?, 1)",
            {借方, 金額, 貸方, 金額, ID});
    }

    暫存資料庫 庫;
    資料庫連線 cn{庫.連線字串()};
    單據作業環境 環境;
};

TEST_F(科目月計測試, 每種寫入都保持月計等於傳票明細且重建結果相同) {
    應相符("empty file");

    // A sales slip's voucher through the slips' posting service.
    {
        交易 t(cn);
        傳票過帳::寫入(cn, "11301100001", "1130110", "銷貨S001",
                       {借("1201", "1050"), 貸("4101", "1000"), 貸("2144", "50")});
        t.認可();
    }
    應相符("slip voucher");
    EXPECT_EQ(月計("1201", "11301"), "10500000/0/1");
    EXPECT_EQ(月計("4101", "11301"), "0/10000000/1");

    // A hand transfer voucher, then changed to another month with new
    // amounts and a renamed number, then deleted.
    轉帳傳票儲存要求 q;
    q.表頭 = {"", "1130215", "", false};
    q.明細 = {借("6101", "300.25"), 貸("1101", "300.25")};
    const auto r1 = 轉帳傳票::儲存(環境, q);
    ASSERT_TRUE(r1.成功) << r1.訊息.toStdString();
    應相符("hand voucher");
    EXPECT_EQ(月計("6101", "11302"), "3002500/0/1");

    轉帳傳票儲存要求 改;
    改.種類 = 單據儲存種類::修改;
    改.目前單號 = r1.單號;
    改.顯示影像 = 轉帳傳票::影像(讀轉帳(r1.單號));
    改.表頭 = {"11303010009", "1130301", "", false};
    改.明細 = {借("6101", "0.1"), 借("6102", "0.2"), 貸("1101", "0.3")};
    const auto r2 = 轉帳傳票::儲存(環境, 改);
    ASSERT_TRUE(r2.成功) << r2.訊息.toStdString();
    應相符("hand voucher changed");
    EXPECT_EQ(月計("6101", "11302"), "none");  // the month's only posting moved away
    EXPECT_EQ(月計("1101", "11303"), "0/3000/1");

    // Cash vouchers of both kinds.
    現金傳票儲存要求 支;
    支.表頭 = {"", "1130220", false, {}};
    支.明細 = {現金列("6101", "10.1"), 現金列("6103", "20.2")};
    const auto r3 = 現金傳票::儲存(環境, 現金傳票種類::支出, 支);
    ASSERT_TRUE(r3.成功) << r3.訊息.toStdString();
    現金傳票儲存要求 收;
    收.表頭 = {"", "1120505", false, {}};
    收.明細 = {現金列("4101", "99.99")};
    const auto r4 = 現金傳票::儲存(環境, 現金傳票種類::收入, 收);
    ASSERT_TRUE(r4.成功) << r4.訊息.toStdString();
    應相符("cash vouchers");
    EXPECT_EQ(月計("1101", "11202"), "none");
    EXPECT_EQ(月計("1101", "11205"), "999900/0/1");
    EXPECT_EQ(月計("1101", "11302"), "0/303000/2");

    // A header's date changed alone, an account renamed on the lines, a line
    // without its header (posts nothing until its header comes).
    cn.執行("UPDATE 轉帳傳票作業 SET DATE = '1121231' WHERE ID = '11301100001'");
    應相符("header date");
    EXPECT_EQ(月計("1201", "11301"), "none");
    EXPECT_EQ(月計("1201", "11212"), "10500000/0/1");
    cn.執行("UPDATE 轉帳傳票作業明細 SET 貸方代號 = '4102' WHERE 貸方代號 = '4101'");
    cn.執行("UPDATE 現金收入明細 SET 金額 = '100' WHERE 會計科目 = '4101'");
    // A renamed account carries its cash lines along (the chart's trigger).
    cn.執行("INSERT OR IGNORE INTO 會計科目資料 (會計科目, 科目名稱) VALUES ('6103', '雜費')");
    cn.執行("UPDATE 會計科目資料 SET 會計科目 = '6109' WHERE 會計科目 = '6103'");
    EXPECT_EQ(月計("6109", "11302"), "202000/0/1");
    應相符("lines changed");
    // Only the names the lines give their accounts: the totals by name move,
    // a name with blanks around it counts as the name itself.
    cn.執行("UPDATE 轉帳傳票作業明細 SET 借方科目 = '運費' WHERE 借方代號 = '6102'");
    cn.執行("UPDATE 現金支出明細 SET 科目名稱 = ' 薪資 ' WHERE 會計科目 = '6101'");
    cn.執行("UPDATE 會計科目資料 SET 科目名稱 = '雜項' WHERE 會計科目 = '6109'");
    應相符("names changed");
    EXPECT_EQ(cn.單值("SELECT group_concat(科目名稱 || ':' || 借方, ',') FROM 科目名稱月計 "
                      "WHERE 會計科目 = '6101' AND 年月 = '11302'")
                  .toString(),
              "薪資:101000");
    cn.執行(
        "INSERT INTO 轉帳傳票作業明細 (借方代號, 借方金額, 貸方金額, ID, NO) VALUES ('1102', '5', "
        "'0', 'X1', 1)");
    應相符("orphan line");
    EXPECT_EQ(月計("1102", "11304"), "none");
    cn.執行("INSERT INTO 轉帳傳票作業 (ID, DATE) VALUES ('X1', '1130405')");
    EXPECT_EQ(月計("1102", "11304"), "50000/0/1");
    cn.執行("INSERT INTO 轉帳傳票作業 (ID, DATE) VALUES ('X2', NULL)");
    cn.執行(
        "INSERT INTO 轉帳傳票作業明細 (借方代號, 借方金額, 貸方金額, ID, NO) VALUES ('1102', '7', "
        "'0', 'X2', 1)");
    cn.執行("UPDATE 轉帳傳票作業 SET ID = 'X3' WHERE ID = 'X1'");
    應相符("undated header, renumbered header");
    // A writer's own conflict clause leaves the month's row as it was.
    cn.執行("INSERT OR REPLACE INTO 轉帳傳票作業明細 (借方代號, 借方金額, 貸方金額, ID, NO) "
            "VALUES ('1201', '1', '0', '11301100001', 9)");
    EXPECT_EQ(月計("1201", "11212"), "10510000/0/2");
    應相符("insert or replace");

    // The slip's voucher deleted by its reference, the hand voucher deleted.
    {
        交易 t(cn);
        傳票過帳::刪除(cn, "銷貨S001");
        t.認可();
    }
    ASSERT_TRUE(轉帳傳票::刪除(環境, r2.單號, 轉帳傳票::影像(*轉帳傳票::讀取(cn, r2.單號))).成功);
    應相符("deletes");
    EXPECT_EQ(月計("1201", "11212"), "none");

    // The rebuild gives the rows the triggers kept.
    const auto 增量 = 月計列(cn);
    科目月計::重建(cn);
    EXPECT_EQ(月計列(cn), 增量);

    // History deletion up to 112/12 takes the receipt of 112/05.
    {
        交易 t(cn);
        維護::刪除歷史資料(cn, "11212");
        t.認可();
    }
    應相符("history deletion");
    EXPECT_EQ(月計("1101", "11205"), "none");
    EXPECT_EQ(月計("1101", "11302"), "0/303000/2");

    // The vouchers cleared up to a date, then the whole clearing.
    {
        交易 t(cn);
        維護::清除傳票(cn, "1130228");
        t.認可();
    }
    應相符("vouchers cleared");
    EXPECT_EQ(月計("1101", "11302"), "none");
    cn.執行("INSERT INTO 現金支出資料 (傳票單號, 異動日期) VALUES ('Z1', '1130601')");
    cn.執行(
        "INSERT INTO 現金支出明細 (會計科目, 金額, 傳票單號, 序) VALUES ('6101', '8', 'Z1', 1)");
    {
        交易 t(cn);
        維護::清除全部資料(cn, true);
        t.認可();
    }
    應相符("everything cleared");
    EXPECT_EQ(cn.單值("SELECT count(*) FROM 科目月計").toInt(), 0);
}

// A slip's voucher through the posting service: each side on an account of
// the chart, or nothing of it is written; each amount rounded once to the
// places the books keep, so the month rows are the lines' own figures.
TEST_F(科目月計測試, 自動傳票只過帳科目表的科目且金額依帳冊位數) {
    struct 案例 {
        const char* 名稱;
        QVector<傳票分錄> 分錄;
        QString 訊息;
    };
    const QVector<案例> 表{
        {"an amount on no account", {借("", "5"), 貸("4101", "5")},
         "傳票單號「T1」序「1」借方科目空白, 無法產生傳票!"},
        {"an amount on a code of blanks", {借("1201", "5"), 貸("  ", "5")},
         "傳票單號「T1」序「2」貸方科目空白, 無法產生傳票!"},
        {"an account the chart lacks", {借("1201", "5"), 貸("4199", "5")},
         "傳票單號「T1」序「2」貸方科目「4199」不在會計科目資料中, 無法產生傳票!"},
    };
    for (const auto& c : 表) {
        SCOPED_TRACE(c.名稱);
        交易 t(cn);
        try {
            傳票過帳::寫入(cn, "T1", "1130110", "銷貨S9", c.分錄);
            ADD_FAILURE() << "written";
        } catch (const 單據失敗& e) {
            EXPECT_EQ(e.訊息(), c.訊息);
        }
        t.認可();
        EXPECT_EQ(cn.單值("SELECT count(*) FROM 轉帳傳票作業").toInt(), 0);
        EXPECT_EQ(cn.單值("SELECT count(*) FROM 科目月計").toInt(), 0);
    }
    {
        交易 t(cn);
        傳票過帳::寫入(cn, "T2", "1130110", "銷貨S9",
                       {借("1201", "104.99895"), 貸("4101", "100"), 貸("2301", " 4.99895 ")});
        t.認可();
    }
    EXPECT_EQ(cn.單值("SELECT group_concat(coalesce(借方金額, '') || '/' || coalesce(貸方金額, '')) "
                      "FROM 轉帳傳票作業明細 WHERE ID = 'T2'")
                  .toString(),
              "104.999/0,0/100,0/4.999");
    EXPECT_EQ(月計("1201", "11301"), "1049990/0/1");
    EXPECT_EQ(月計("2301", "11301"), "0/49990/1");
    應相符("rounded slip voucher");
}

TEST_F(科目月計測試, 整張傳票的寫入失敗時月計一併復原) {
    轉帳傳票儲存要求 q;
    q.表頭 = {"", "1130215", "", false};
    q.明細 = {借("6101", "300"), 貸("1101", "300")};
    ASSERT_TRUE(轉帳傳票::儲存(環境, q).成功);
    const auto 前 = 月計列(cn);
    // The second line of a voucher refused: the first line's postings go too.
    cn.執行(
        "CREATE TRIGGER 擋 BEFORE INSERT ON 轉帳傳票作業明細 WHEN NEW.NO = 2 "
        "BEGIN SELECT RAISE(ABORT, 'injected'); END");
    q.明細 = {借("6101", "5"), 貸("1101", "5")};
    EXPECT_FALSE(轉帳傳票::儲存(環境, q).成功);
    EXPECT_EQ(月計列(cn), 前);
    應相符("failed save");
}

TEST_F(科目月計測試, 檢查找出每種不符) {
    for (int i = 0; i < 3; ++i)
        轉帳(QString("A%1").arg(i), QString("11%1").arg(i) + "0101", "6101", "1101", "10");
    應相符("sound");
    struct 案例 {
        const char* 名稱;
        const char* 破壞;
        const char* 訊息含;
    };
    const 案例 案例表[] = {
        {"amount off by a ten-thousandth",
         "UPDATE 科目月計 SET 借方 = 借方 + 1 WHERE 會計科目 = '6101' AND 年月 = '11001'",
         "科目 6101 11001 月: 月計 借方 10.0001 貸方 0.0000 1 筆, 分錄 借方 10.0000 貸方 0.0000 1 "
         "筆"},
        {"count off", "UPDATE 科目月計 SET 筆數 = 2 WHERE 會計科目 = '1101' AND 年月 = '11101'",
         "科目 1101 11101 月"},
        {"row missing", "DELETE FROM 科目月計 WHERE 會計科目 = '1101' AND 年月 = '11201'",
         "科目 1101 11201 月: 月計無, 分錄 借方 0.0000 貸方 10.0000 1 筆"},
        {"row without postings", "INSERT INTO 科目月計 VALUES ('9999', '11301', 0, 0, 1)",
         "科目 9999 11301 月: 月計 借方"},
        {"line changed behind the triggers' back", "DROP TRIGGER 轉帳傳票作業明細_科目月計_改前",
         "科目 6101 11001"},
        {"name total off",
         "UPDATE 科目名稱月計 SET 貸方 = 貸方 + 1 WHERE 會計科目 = '1101' AND 年月 = '11001'",
         "科目 1101「」11001 月: 月計 借方 0.0000 貸方 10.0001 1 筆, 分錄 借方 0.0000 貸方 10.0000 1 "
         "筆"},
        {"name row missing", "DELETE FROM 科目名稱月計 WHERE 會計科目 = '6101' AND 年月 = '11101'",
         "科目 6101「」11101 月: 月計無"},
        {"name changed behind the triggers' back",
         "DROP TRIGGER 轉帳傳票作業明細_科目名稱月計_改後", "科目 6101「新名」11201 月: 月計無"},
    };
    for (const 案例& c : 案例表) {
        SCOPED_TRACE(c.名稱);
        cn.執行(c.破壞);
        if (QString(c.名稱).startsWith("line changed"))
            cn.執行("UPDATE 轉帳傳票作業明細 SET 借方金額 = '11' WHERE ID = 'A0'");
        if (QString(c.名稱).startsWith("name changed"))
            cn.執行("UPDATE 轉帳傳票作業明細 SET 借方科目 = '新名' WHERE ID = 'A2'");
        const QStringList v = 科目月計檢查::檢查(庫.連線字串());
        EXPECT_FALSE(v.filter(QRegularExpression(
                                  "^" + QRegularExpression::escape(QString::fromUtf8(c.訊息含))))
                         .isEmpty())
            << v.join('\n').toStdString();
        科目月計::重建(cn);
        應相符("rebuilt");
    }
}

// A file from before the totals by name: the upgrade fills them from the
// lines it holds (padded names and codes as the postings read them), and
// the profit and loss lists its revenue by those names at once.
TEST(科目名稱月計升級, 舊檔升級後依傳票科目名稱補齊) {
    暫存資料庫 db{false};
    暫存資料庫::準備舊版(db, 895);
    {
        資料庫連線 cn(db.連線字串());
        cn.執行("DELETE FROM 會計科目資料 WHERE 會計科目 IN ('4101', '1101')");
        cn.執行("INSERT INTO 會計科目資料 (會計科目, 科目名稱, 分類代號, 借貸) VALUES "
                "('4101', '銷貨收入', '41', '貸方'), ('1101', '現金', '11', '借方')");
        cn.執行("INSERT INTO 現金收入資料 (傳票單號, 異動日期, 合計) VALUES ('R1', '1130105', '0'), "
                "('R2', '1130210', '0')");
        cn.執行("INSERT INTO 現金收入明細 (傳票單號, 序, 會計科目, 科目名稱, 說明, 金額) VALUES "
                "('R1', 1, '4101 ', '銷貨收入 ', '', '100'), ('R1', 2, '4101', '勞務收入', '', '30'), "
                "('R2', 1, '4101', '銷貨收入', '', '5')");
    }
    資料庫::清空連線池(db.連線字串());
    資料模型::準備資料庫(db.檔案(), db.密碼());
    EXPECT_TRUE(科目月計檢查::檢查(db.連線字串()).isEmpty());
    資料庫連線 cn(db.連線字串());
    QStringList 列;
    for (const auto& k : 帳冊數字::損益表(cn, "11301", "11302", false).營業收入.科目)
        列 << k.會計科目 + "|" + k.科目名稱 + "|" + QString::number(k.金額);
    EXPECT_EQ(列, QStringList({"4101|勞務收入|30", "4101|銷貨收入|105"}));
}

// The upgrade scripts that fill the totals and the transfer lines' account
// pairs read each kind's lines once for both their sides: on a file of the
// version before each, with lines of every odd shape (padded and missing
// codes and names, a voucher without a date, a line without its voucher, a
// side with neither code nor amount, amounts that round at the fourth
// decimal or are no number), the rows the script leaves, in the order it
// writes them, are those the views or the query it once ran give.
TEST(升級填入測試, 一次讀取兩邊的填入等於逐邊重算) {
    struct 情形 {
        int 版本;
        const char* 表;
        const char* 原查詢;  // what the rows must be, in their order
    };
    const 情形 情形們[] = {
        {620, "SELECT 會計科目, 年月, 借方, 貸方, 筆數 FROM 科目月計 ORDER BY rowid",
         "SELECT 會計科目, 年月, 借方, 貸方, 筆數 FROM 科目月計_重算"},
        {895, "SELECT 會計科目, 科目名稱, 年月, 借方, 貸方, 筆數 FROM 科目名稱月計 ORDER BY rowid",
         "SELECT 會計科目, 科目名稱, 年月, 借方, 貸方, 筆數 FROM 科目名稱月計_重算"},
        {690, "SELECT 表, 代號, 科目 FROM 傳票明細科目 WHERE 表 = '轉帳傳票作業明細' ORDER BY rowid",
         "SELECT '轉帳傳票作業明細', 代號, 科目 FROM (SELECT 借方代號 AS 代號, 借方科目 AS 科目 "
         "FROM 轉帳傳票作業明細 UNION SELECT 貸方代號, 貸方科目 FROM 轉帳傳票作業明細) "
         "WHERE 代號 IS NOT NULL OR 科目 IS NOT NULL"},
    };
    for (const 情形& c : 情形們) {
        SCOPED_TRACE(c.版本);
        暫存資料庫 db{false};
        暫存資料庫::準備舊版(db, c.版本);
        {
            資料庫連線 cn(db.連線字串());
            cn.執行("INSERT INTO 現金支出資料 (傳票單號, 異動日期) VALUES ('C1', '1130105'), "
                    "('C2', NULL), ('C3', '1130220')");
            cn.執行("INSERT INTO 現金支出明細 (傳票單號, 序, 會計科目, 科目名稱, 金額) VALUES "
                    "('C1', 1, '6101 ', '文具 ', '10.5'), ('C1', 2, '6101', '文具', '0.00005'), "
                    "('C1', 3, NULL, NULL, '3'), ('C2', 1, '6101', '文具', '8'), "
                    "('CX', 1, '6101', '文具', '9'), ('C3', 1, '6102', NULL, 'abc'), "
                    "('C3', 2, '6102', '郵電', '1,000.25')");
            // C1 and T1 are also numbers of vouchers of other kinds; R2 has an
            // empty date, which is a month of its own
            cn.執行("INSERT INTO 現金收入資料 (傳票單號, 異動日期) VALUES ('R1', '1130210'), "
                    "('C1', '1130401'), ('R2', '')");
            cn.執行("INSERT INTO 現金收入明細 (傳票單號, 序, 會計科目, 科目名稱, 金額) VALUES "
                    "('R1', 1, '4101', '銷貨收入', '100'), ('R1', 2, '4101 ', NULL, '-2.00004'), "
                    "('C1', 1, '4102', '利息收入', '6'), ('R2', 1, '4101', '銷貨收入', '1')");
            cn.執行("INSERT INTO 現金支出資料 (傳票單號, 異動日期) VALUES ('T1', '1130402')");
            cn.執行("INSERT INTO 現金支出明細 (傳票單號, 序, 會計科目, 科目名稱, 金額) VALUES "
                    "('T1', 1, '6103', '雜費', '11')");
            cn.執行("INSERT INTO 轉帳傳票作業 (ID, DATE) VALUES ('T1', '1130301'), ('T2', NULL), "
                    "('T3', '1130315')");
            cn.執行(
                "INSERT INTO 轉帳傳票作業明細 (借方代號, 借方科目, 借方金額, 貸方代號, 貸方科目, "
                "貸方金額, ID, NO) VALUES "
                "('6101', '文具 ', '7', '1101', '現金', '7', 'T1', 1), "
                "('', '', '0', '2101 ', '應付帳款', '5', 'T1', 2), "
                "(NULL, NULL, '4', NULL, NULL, NULL, 'T1', 3), "
                "('6101', '文具', '1', '1101', '現金', '1', 'T2', 1), "
                "('6101', '文具', '2', '1101', '現金', '2', 'TX', 1), "
                "(' 6103', NULL, '0.12345', '1101', '現金', '0.12345', 'T3', 1), "
                "('1101', '現金', '3', '6101', '文具 ', '3', 'T3', 2)");
        }
        資料庫::清空連線池(db.連線字串());
        QList<資料模型::遷移> 到此;
        for (const auto& m : 資料模型::全部遷移())
            if (m.版本 <= c.版本) 到此 << m;
        資料模型::準備資料庫(db.檔案(), db.密碼(), 到此);
        資料庫連線 cn(db.連線字串());
        auto 列們 = [&](const char* sql) {
            QStringList r;
            for (const auto& 列 : cn.查詢(QString::fromUtf8(sql)).全部列()) {
                QStringList v;
                for (const QVariant& x : 列) v << (x.isNull() ? QStringLiteral("NULL") : x.toString());
                r << v.join('|');
            }
            return r;
        };
        const QStringList 有 = 列們(c.表), 應有 = 列們(c.原查詢);
        EXPECT_GE(有.size(), 4);
        EXPECT_EQ(有, 應有);
    }
    // Sums past the integers fail the upgrade, as sum() fails it, and leave
    // the file as it was.
    暫存資料庫 db{false};
    暫存資料庫::準備舊版(db, 620);
    {
        資料庫連線 cn(db.連線字串());
        cn.執行("INSERT INTO 轉帳傳票作業 (ID, DATE) VALUES ('T1', '1130301')");
        cn.執行("INSERT INTO 轉帳傳票作業明細 (借方代號, 借方金額, ID, NO) VALUES "
                "('6101', '900000000000000', 'T1', 1), ('6101', '900000000000000', 'T1', 2)");
    }
    資料庫::清空連線池(db.連線字串());
    const int 前 = 資料模型::檔案版本(db.檔案(), db.密碼());
    EXPECT_THROW(資料模型::準備資料庫(db.檔案(), db.密碼()), 資料庫錯誤);
    EXPECT_EQ(資料模型::檔案版本(db.檔案(), db.密碼()), 前);
}

TEST_F(科目月計測試, 重建失敗時保留原有資料並拋出) {
    轉帳("A", "1130101", "6101", "1101", "10");
    cn.執行("UPDATE 科目月計 SET 借方 = 1 WHERE 會計科目 = '6101'");
    const auto 前 = 月計列(cn);
    cn.執行(
        "CREATE TEMP TRIGGER 擋 BEFORE INSERT ON 科目月計 WHEN NEW.會計科目 = '6101' "
        "BEGIN SELECT RAISE(ABORT, 'injected'); END");
    EXPECT_THROW(重建科目月計(cn), 資料庫錯誤);
    EXPECT_EQ(月計列(cn), 前);
    cn.執行("DROP TRIGGER temp.擋");
    重建科目月計(cn);
    應相符("rebuilt");
}

// A salvaged file's totals follow its salvaged lines, whatever order the
// copy took the tables in (the copy's triggers fire as the lines come in).
TEST_F(科目月計測試, 搶救後月計等於救回的傳票明細) {
    轉帳("A", "1130101", "6101", "1101", "10");
    cn.執行("INSERT INTO 現金收入資料 (傳票單號, 異動日期) VALUES ('B', '1130102')");
    cn.執行("INSERT INTO 現金收入明細 (會計科目, 金額, 傳票單號, 序) VALUES ('4101', '3', 'B', 1)");
    資料庫::清空連線池(庫.連線字串());
    const QString 目標 = 庫.資料夾() + "/Salvaged.mdb";
    const 搶救結果 r = 搶救資料庫(庫.檔案(), 目標, 庫.密碼());
    EXPECT_TRUE(r.遺失().isEmpty());
    const QString 目標連線 = 連線設定::組成(目標, 庫.密碼());
    const QStringList v = 科目月計檢查::檢查(目標連線);
    EXPECT_TRUE(v.isEmpty()) << v.join('\n').toStdString();
    資料庫連線 t(目標連線);
    EXPECT_EQ(t.單值("SELECT 貸方 FROM 科目月計 WHERE 會計科目 = '1101'").toLongLong(), 100000);
    資料庫::清空連線池(目標連線);
}

// The older-database conversion empties the tables in name order and copies
// the older ones in: the totals follow the vouchers it leaves.
// A file upgraded from a version that counted a padded cash code ("6101 ")
// as an account of its own: its month rows are counted again under the
// account, a clean file's left as they are.
TEST_F(科目月計測試, 升級後帶空白的現金科目月計併入該科目) {
    QString 腳本;
    for (const auto& m : 資料模型::全部遷移())
        if (m.腳本.contains("DROP VIEW IF EXISTS 科目餘額表;")) 腳本 = m.腳本;
    ASSERT_FALSE(腳本.isEmpty());
    轉帳("A", "1130101", "6101", "1101", "10");
    const auto 乾淨 = 月計列(cn);
    cn.執行腳本(腳本);
    EXPECT_EQ(月計列(cn), 乾淨);
    // as the older views counted it
    cn.執行("INSERT INTO 現金支出資料 (傳票單號, 異動日期) VALUES ('C1', '1130301')");
    cn.執行("INSERT INTO 現金支出明細 (會計科目, 金額, 傳票單號, 序) VALUES ('6101 ', '70', 'C1', 1)");
    cn.執行("UPDATE 科目月計 SET 會計科目 = '6101 ' WHERE 會計科目 = '6101' AND 年月 = '11303'");
    ASSERT_EQ(月計("6101 ", "11303"), "700000/0/1");
    cn.執行腳本(腳本);
    EXPECT_EQ(月計("6101", "11303"), "700000/0/1");
    EXPECT_EQ(月計("6101 ", "11303"), "none");
    EXPECT_EQ(月計("6101", "11301"), "100000/0/1");
    應相符("upgraded");
}

// On a file without a padded cash code the upgrade keeps the month rows
// and does not count the postings again to find out: 3,000 more postings
// add far less than an engine step each to the script (counting them all
// took a ten-year firm's upgrade seven seconds).
TEST_F(科目月計測試, 無空白現金科目的升級不重數分錄) {
    QString 腳本;
    for (const auto& m : 資料模型::全部遷移())
        if (m.腳本.contains("DROP VIEW IF EXISTS 科目餘額表;")) 腳本 = m.腳本;
    ASSERT_FALSE(腳本.isEmpty());
    int 張 = 0;
    auto 加分錄 = [&](int n) {
        交易 t(cn);
        for (int i = 0; i < n; ++i) 轉帳(QString("T%1").arg(張++), "1130101", "6101", "1101", "10");
        t.認可();
    };
    auto 步數 = [&] {
        qint64 n = 0;
        sqlite3_progress_handler(
            cn.原生(), 10, [](void* p) { return ++*static_cast<qint64*>(p), 0; }, &n);
        cn.執行腳本(腳本);
        sqlite3_progress_handler(cn.原生(), 0, nullptr, nullptr);
        return n * 10;
    };
    加分錄(100);
    const qint64 少 = 步數();
    加分錄(3000);
    const auto 乾淨 = 月計列(cn);
    const qint64 多 = 步數();
    EXPECT_LT(多 - 少, 3000) << 少 << " steps, then " << 多;
    EXPECT_EQ(月計列(cn), 乾淨);
    應相符("upgraded");
}

TEST_F(科目月計測試, 轉檔後月計等於轉入的傳票明細) {
    轉帳("A", "1130101", "6101", "1101", "10");
    暫存資料庫 舊{false};
    {
        資料庫連線 o(舊.連線字串());
        o.執行腳本(
            "CREATE TABLE 轉帳傳票作業 (ID TEXT, DATE TEXT, 單號 TEXT, 審單 TEXT);"
            "CREATE TABLE 轉帳傳票作業明細 (借方代號 TEXT, 借方科目 TEXT, 借方金額 TEXT, 借方單號 "
            "TEXT, "
            "說明 TEXT, 貸方代號 TEXT, 貸方科目 TEXT, 貸方金額 TEXT, 貸方單號 TEXT, 貸方說明 TEXT, "
            "ID TEXT, NO INTEGER);"
            "CREATE TABLE 現金收入資料 (傳票單號 TEXT, 異動日期 TEXT, 審單 TEXT);"
            "CREATE TABLE 現金收入明細 (會計科目 TEXT, 科目名稱 TEXT, 金額 TEXT, 傳票單號 TEXT, 序 "
            "INTEGER);"
            "INSERT INTO 轉帳傳票作業 VALUES ('B', '1120505', '', '');"
            "INSERT INTO 轉帳傳票作業明細 (借方代號, 借方金額, 貸方代號, 貸方金額, ID, NO) VALUES "
            "('5101', '7', '2101', '7', 'B', 1);"
            "INSERT INTO 現金收入資料 VALUES ('C', '1120506', '');"
            "INSERT INTO 現金收入明細 VALUES ('4101', '', '3', 'C', 1);");
    }
    資料庫::清空連線池(舊.連線字串());
    維護::轉檔選項 o;
    o.來源 = 舊.檔案();
    o.來源密碼 = 舊.密碼();
    o.設定.管理者初始密碼 = "init-pw";
    {
        交易 t(cn);
        維護::執行轉檔步驟(cn, o);
        t.認可();
    }
    應相符("converted");
    EXPECT_EQ(月計("6101", "11301"), "none");
    EXPECT_EQ(月計("5101", "11205"), "70000/0/1");
    EXPECT_EQ(月計("1101", "11205"), "30000/0/1");
}

// ---------------------------------------------------------------------------
// The figures read through the totals against the same figures summed from
// every line, as the books read them before the totals.

// The line-summing reads, as the books had them.
QPair<QString, QVariantList> 逐筆試算表(const QString& 起日, const QString& 迄日) {
    const bool 反 = 起日 > 迄日;
    return {
        "SELECT b.會計科目, sum(CASE WHEN b.日期 < ? THEN b.借方金額 ELSE 0 END), "
        "sum(CASE WHEN b.日期 < ? THEN b.貸方金額 ELSE 0 END), "
        "sum(CASE WHEN b.日期 >= ? AND b.日期 <= ? THEN b.借方金額 ELSE 0 END), "
        "sum(CASE WHEN b.日期 >= ? AND b.日期 <= ? THEN b.貸方金額 ELSE 0 END) "
        "FROM 科目餘額表 b WHERE " +
            QString(反 ? "b.日期 < ?" : "b.日期 <= ?") + " GROUP BY b.會計科目",
        {起日, 起日, 起日, 迄日, 起日, 迄日, 反 ? 起日 : 迄日}};
}
const char* const 逐筆期初條件 =
    "(b.日期 < ? AND (substr(b.會計科目, 1, 1) IN ('1', '2', '3') OR b.日期 >= ?))";
QPair<QString, QVariantList> 逐筆明細分類帳(const QString& 起日, const QString& 迄日) {
    return {QString("SELECT b.會計科目, sum(CASE WHEN %1 THEN b.借方金額 - b.貸方金額 ELSE 0 END) "
                    "FROM 科目餘額表 b WHERE b.日期 <= ? GROUP BY b.會計科目")
                .arg(逐筆期初條件),
            {起日, 起日.left(3) + "0101", 迄日}};
}
QPair<QString, QVariantList> 逐筆總分類帳(const QString& 起日, const QString& 迄日) {
    const bool 反 = 起日 > 迄日;
    return {QString("SELECT b.會計科目, sum(CASE WHEN %1 THEN b.借方金額 - b.貸方金額 ELSE 0 END), "
                    "sum(CASE WHEN b.日期 >= ? AND b.日期 <= ? THEN b.借方金額 ELSE 0 END), "
                    "sum(CASE WHEN b.日期 >= ? AND b.日期 <= ? THEN b.貸方金額 ELSE 0 END) "
                    "FROM 科目餘額表 b WHERE %2 AND (%1 OR (b.日期 >= ? AND b.日期 <= ?)) GROUP BY "
                    "b.會計科目")
                .arg(逐筆期初條件, 反 ? "b.日期 < ?" : "b.日期 <= ?"),
            {起日, 起日.left(3) + "0101", 起日, 迄日, 起日, 迄日, 反 ? 起日 : 迄日, 起日,
             起日.left(3) + "0101", 起日, 迄日}};
}
帳冊數字::語句 逐筆科目合計(const QString& 起日, const QString& 迄日, const QString& 末起) {
    return {
        "SELECT p.會計科目, coalesce(max(c.科目名稱), max(p.科目名稱), ''), "
        "trim(coalesce(max(c.分類代號), '')), trim(coalesce(max(c.借貸), '')), "
        "sum(p.借方金額), sum(p.貸方金額), "
        "sum(CASE WHEN p.日期 >= ? THEN p.貸方金額 - p.借方金額 ELSE 0 END) "
        "FROM 科目餘額表 p LEFT JOIN 會計科目資料 c ON c.會計科目 = p.會計科目 "
        "WHERE p.日期 BETWEEN ? AND ? GROUP BY p.會計科目 ORDER BY p.會計科目",
        {末起, 起日, 迄日}};
}

// Rows by their first column; numbers rounded to four decimals (the lines'
// own sums carry the noise of binary fractions), text as it is.
QMap<QString, QStringList> 依科目(資料庫連線& cn, const QString& sql, const QVariantList& 參數,
                                  const QString& 補 = {}) {
    QMap<QString, QStringList> m;
    const 資料集 rs = cn.查詢(sql, 參數);
    for (const auto& r : rs.全部列()) {
        QStringList v;
        for (int i = 1; i < r.size(); ++i) {
            if (r[i].typeId() == QMetaType::Double || r[i].typeId() == QMetaType::LongLong) {
                const double x = std::round(r[i].toDouble() * 10000) / 10000;
                v << QString::number(x == 0 ? 0.0 : x, 'f', 4);
            } else
                v << r[i].toString();
        }
        m.insert(r[0].toString() + 補, v);
    }
    return m;
}

class 月計讀取測試 : public ::testing::Test {
  protected:
    void SetUp() override {
        cn.執行("DELETE FROM 會計科目資料");
        for (const auto& [代號, 名稱, 分類, 借貸] :
             QVector<std::tuple<QString, QString, QString, QString>>{
                 {"1101", "現金", "11", "借方"},
                 {"1201", "應收帳款", "11", "借方"},
                 {"2101", "應付帳款", "21", "貸方"},
                 {"3101", "股本", "31", "貸方"},
                 {"3211", "累積盈虧", "32", "貸方"},
                 {"4101", "銷貨收入", "41", "貸方"},
                 {"5101", "銷貨成本", "51", "借方"},
                 {"6101", "薪資", "61", "借方"},
                 {"7101", "利息收入", "71", "貸方"},
                 {"8101", "利息費用", "81", ""}})
            cn.執行(
                "INSERT INTO 會計科目資料 (會計科目, 科目名稱, 分類代號, 借貸) VALUES (?, ?, ?, ?)",
                {代號, 名稱, 分類, 借貸});
        // 9901 is in no chart; "" is a side with an amount and no account.
        const QStringList 科目 = {"1101", "1201", "2101", "3101", "3211", "4101",
                                  "5101", "6101", "7101", "8101", "9901", ""};
        quint32 s = 12345;
        auto 亂 = [&s](quint32 n) {
            s = s * 1103515245u + 12345u;
            return (s >> 8) % n;
        };
        auto 金額 = [&] { return QString::number((亂(2000000) + 1) / 100.0, 'f', 2); };
        // Six years of every kind; then dates of every odd shape.
        QStringList 日期 = 隨機日期(108, 113, 90, 亂);
        日期 << "11301"
             << "113010"
             << "1130100"
             << "1130101"
             << "1130399"
             << "11303995"
             << "1130400"
             << "11312"
             << "1131299"
             << "1140100"
             << "113"
             << ""
             << "990503"
             << "1130315"
             << "1130315";
        交易 t(cn);
        int n = 0;
        for (const QString& d : 日期) {
            const QString 號 = QString("V%1").arg(++n);
            switch (n % 3) {
                case 0: {
                    cn.執行("INSERT INTO 轉帳傳票作業 (ID, DATE) VALUES (?, ?)", {號, d});
                    const int 行 = 1 + 亂(3);
                    for (int i = 1; i <= 行; ++i) {
                        const QString a = 金額();
                        cn.執行(
                            "INSERT INTO 轉帳傳票作業明細 (借方代號, 借方科目, 借方金額, 貸方代號, "
                            "貸方科目, "
                            "貸方金額, ID, NO) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                            {科目[亂(12)], "借名" + QString::number(亂(3)), a, 科目[亂(12)],
                             "貸名" + QString::number(亂(3)), 亂(5) ? a : "0", 號, i});
                    }
                    break;
                }
                default: {
                    const QString 表 = n % 3 == 1 ? "現金收入" : "現金支出";
                    cn.執行(
                        QString("INSERT INTO %1資料 (傳票單號, 異動日期) VALUES (?, ?)").arg(表),
                        {號, d});
                    cn.執行(QString("INSERT INTO %1明細 (會計科目, 科目名稱, 金額, 傳票單號, 序) "
                                    "VALUES (?, ?, ?, ?, 1)")
                                .arg(表),
                            {科目[亂(12)], "現名", 金額(), 號});
                }
            }
        }
        // One undated voucher of each kind.
        cn.執行("INSERT INTO 轉帳傳票作業 (ID, DATE) VALUES ('N1', NULL)");
        cn.執行(
            "INSERT INTO 轉帳傳票作業明細 (借方代號, 借方金額, 貸方金額, ID, NO) VALUES ('1101', "
            "'1', '0', 'N1', 1)");
        cn.執行("INSERT INTO 現金支出資料 (傳票單號, 異動日期) VALUES ('N2', NULL)");
        cn.執行(
            "INSERT INTO 現金支出明細 (會計科目, 金額, 傳票單號, 序) VALUES ('6101', '2', 'N2', "
            "1)");
        t.認可();
    }

    暫存資料庫 庫;
    資料庫連線 cn{庫.連線字串()};
};

const QVector<QPair<QString, QString>> 日期範圍 = {
    {"1130301", "1130331"},
    {"1130315", "1130415"},
    {"1130101", "1131231"},
    {"1080101", "1131231"},
    {"", 帳冊工作表::末日期},
    {"1130401", "1130301"},
    {"1130100", "1130399"},
    {"11301", "1130301"},
    {"1130315", "1130315"},
    {"1120000", "1120099"},
    {"113", "11303"},
    {"1130316", 帳冊工作表::末日期},
    {"0", "1"},
    {"1140101", "1141231"},
    {"1130101", "1130101"},
    {"11303", "11303995"},
    {"1090615", "1101231"},
};

TEST_F(月計讀取測試, 試算表與帳冊的讀取等於逐筆加總) {
    ASSERT_TRUE(科目月計檢查::檢查(庫.連線字串()).isEmpty());
    ASSERT_GT(cn.單值("SELECT count(*) FROM 科目月計").toInt(), 200);
    for (const auto& [起, 迄] : 日期範圍) {
        SCOPED_TRACE((起 + ".." + 迄).toStdString());
        const QVector<QPair<QPair<QString, QVariantList>, QPair<QString, QVariantList>>> 對照 = {
            {帳冊工作表::試算表讀取(起, 迄), 逐筆試算表(起, 迄)},
            {帳冊工作表::明細分類帳讀取(起, 迄), 逐筆明細分類帳(起, 迄)},
            {帳冊工作表::總分類帳讀取(起, 迄), 逐筆總分類帳(起, 迄)}};
        for (int i = 0; i < 對照.size(); ++i) {
            auto 新 = 依科目(cn, 對照[i].first.first, 對照[i].first.second);
            if (i > 0)  // the ledgers' reads carry the chart's side in the second column
                for (auto& v : 新) v.removeAt(0);
            EXPECT_EQ(新, 依科目(cn, 對照[i].second.first, 對照[i].second.second)) << "read " << i;
        }
    }
    // The fills themselves, through the work tables' views.
    帳冊工作表::填試算表(cn, "S", "1130315", "1131231");
    帳冊工作表::填總分類帳(cn, "S", "1130315", "1131231");
    const auto 試算 =
        依科目(cn, 帳冊工作表::試算表查詢(), 帳冊工作表::試算表參數("S", "", 帳冊工作表::末科目));
    EXPECT_FALSE(試算.isEmpty());
    double 借 = 0, 貸 = 0;
    for (const auto& v : 試算) {
        借 += v[5].toDouble();
        貸 += v[6].toDouble();
    }
    EXPECT_GT(借, 0);
}

TEST_F(月計讀取測試, 損益表與資產負債表的讀取等於逐筆加總) {
    const QVector<QPair<QString, QString>> 月份 = {
        {"11301", "11312"}, {"11303", "11303"}, {"10801", "11312"},
        {"11212", "11301"}, {"11305", "11302"}, {"113", "113"},
        {"11312", "11401"}, {"10901", "10906"}, {"", ""}};
    for (const auto& [起月, 迄月] : 月份) {
        SCOPED_TRACE((起月 + ".." + 迄月).toStdString());
        const auto d = 帳冊數字::月份日期(起月, 迄月);
        for (const QString 末起 : {QString("9999999"), 迄月 + "00", 起月 + "15", QString()}) {
            SCOPED_TRACE(末起.toStdString());
            const auto 新 = 帳冊數字::科目合計語句(d.first, d.second, 末起);
            const auto 舊 = 逐筆科目合計(d.first, d.second, 末起);
            EXPECT_EQ(依科目(cn, 新.sql, 新.參數), 依科目(cn, 舊.sql, 舊.參數));
        }
    }
    // The statements over them: a balanced book balances.
    const auto b = 帳冊數字::資產負債表(cn, "10801", "11312");
    EXPECT_NE(b.資產總額, 0);
    EXPECT_TRUE(帳冊數字::有損益資料(cn, "11303", "11303"));
    EXPECT_FALSE(帳冊數字::有損益資料(cn, "11501", "11512"));
    EXPECT_TRUE(帳冊數字::有資產負債資料(cn, "10801", "10801"));
}

// The opening balances come from the monthly rows, and the lines are read
// from the first month that matters on, through the date indexes.
TEST_F(月計讀取測試, 期初讀月計而不掃描傳票明細) {
    const QVector<QPair<QString, QPair<QString, QVariantList>>> 讀取 = {
        {"試算表", 帳冊工作表::試算表讀取("1131201", "1131231")},
        {"一年試算表", 帳冊工作表::試算表讀取("1130101", "1131231")},
        {"明細分類帳", 帳冊工作表::明細分類帳讀取("1131201", "1131231")},
        {"一年明細分類帳", 帳冊工作表::明細分類帳讀取("1130315", "1131231")},
        {"總分類帳", 帳冊工作表::總分類帳讀取("1130101", "1131231")}};
    const auto 合計 = 帳冊數字::科目合計語句("1130100", "1131299");
    const QVector<QPair<QString, QPair<QString, QVariantList>>> 全部 =
        讀取 +
        QVector<QPair<QString, QPair<QString, QVariantList>>>{{"科目合計", {合計.sql, 合計.參數}}};
    for (const auto& [名, q] : 全部) {
        SCOPED_TRACE(名.toStdString());
        const QStringList 計畫 = 查詢計畫(cn, q.first, q.second);
        EXPECT_FALSE(計畫.filter("TABLE 科目月計").isEmpty()) << 計畫.join('\n').toStdString();
        for (const QString 表 : {"現金支出資料 ", "現金收入資料 ", "轉帳傳票作業 ", "現金支出明細",
                                 "現金收入明細", "轉帳傳票作業明細"})
            EXPECT_TRUE(計畫.filter("SCAN TABLE " + 表).isEmpty()) << 計畫.join('\n').toStdString();
    }
    // What a trigger reads of one changed line or voucher: by its key.
    for (const auto& [類別, 帶序] :
         QVector<QPair<QString, bool>>{{"3.轉帳", true}, {"2.現支", true}, {"1.現收", false}}) {
        const QStringList 計畫 =
            查詢計畫(cn,
                     QString("SELECT * FROM 科目月計_分錄 WHERE 類別 = ? AND 傳票單號 = ?") +
                         (帶序 ? " AND 序 = ?" : ""),
                     帶序 ? QVariantList{類別, "V1", 1} : QVariantList{類別, "V1"});
        EXPECT_TRUE(計畫.filter("SCAN").isEmpty()) << 計畫.join('\n').toStdString();
    }
}

}  // namespace
