// The cheque lists' layouts on the page model: the receivable list per bank
// (a bank's pages numbered from 1, its own count and total), a sorted list
// in one group with the second cashing date printed, and the payable list
// with a bank's name on its first row and its subtotal on its last.

#include "cheques/collection/rpt應收票據明細.h"
#include "cheques/collection/票據清單.h"
#include "platform/reporting/報表頁.h"
#include "reports/版面測試工具.h"
#include "代收測試資料.h"

namespace {

using namespace 票據清單;

QStringList 文字們(const 報表頁& p, const QString& 名) {
    QStringList r;
    for (const auto* i : p.尋找(名)) r << i->內容;
    return r;
}

TEST_F(代收測試, 應收票據分銀行每家銀行自成頁面並各自合計) {
    cn.執行("UPDATE 收款銷帳資料 SET 入帳銀行 = '台銀' WHERE 銷帳單號 IN ('R1', 'R2')");
    cn.執行("UPDATE 收款銷帳資料 SET 入帳銀行 = '土銀' WHERE 銷帳單號 = 'R3'");
    cn.執行("UPDATE 銀行資料 SET 帳號 = '' WHERE 銀行代號 = '02'");
    應收條件 c;
    c.分銀行 = true;
    應收票據明細版面 v(應收版面(c), db.連線字串(), 應收陳述(c).查詢語法(),
                       {"測試有限公司", "到期日", "", "9999999", ""});
    報表文件& 文件 = v.執行();
    ASSERT_EQ(文件.頁數(), 2);
    const 報表頁 一 = 文件.頁(0), 二 = 文件.頁(1);
    EXPECT_EQ(一.文字("lbl標題"), "支票到期明細表");
    EXPECT_EQ(一.文字("txt銀行"), "入帳銀行：台銀：123-4");
    EXPECT_EQ(一.文字("txt頁次"), "1");
    EXPECT_EQ(一.文字("txt張數"), "2張");
    EXPECT_EQ(一.文字("txt合計"), "3,500");
    EXPECT_EQ(二.文字("txt銀行"), "入帳銀行：土銀");  // no account: the name alone
    EXPECT_EQ(二.文字("txt頁次"), "1");
    EXPECT_EQ(二.文字("txt合計"), "300");
}

TEST_F(代收測試, 應收票據依到期日一個群組並印第二兌現日期) {
    cn.執行("INSERT INTO 應收票據兌現明細 (兌現單號, 序, 銷帳單號, 兌現日) "
            "VALUES ('K1', 1, 'R3', '1150307')");
    應收條件 c;
    c.排序 = 應收排序::到期日;
    c.日期起 = "1150301";
    c.日期迄 = "1150331";
    c.兌現 = 已兌現;
    應收票據明細版面 v(應收版面(c), db.連線字串(), 應收陳述(c).查詢語法(),
                       {"測試有限公司", "到期日", c.日期起, c.日期迄, ""});
    EXPECT_EQ(v.objectName(), "rpt應收票據明細_2");
    報表文件& 文件 = v.執行();
    ASSERT_EQ(文件.頁數(), 1);
    const 報表頁 p = 文件.頁(0);
    EXPECT_EQ(p.文字("txt範圍"), "到期日：115/03/01 ～ 115/03/31");
    EXPECT_EQ(文字們(p, "txt兌現日期"), (QStringList{"115/03/07"}));
    EXPECT_EQ(p.文字("txt張數"), "1張");
}

TEST_F(代收測試, 範圍列以日期種類為標題_票號查詢只印票號) {
    struct 例 {
        const char* 種類;
        const char* 票號;
        bool 依票號;
        const char* 範圍;
    };
    // The cheque-number search prints its line whether the number box was
    // filled or not: every date is listed then.
    for (const 例& e : {例{"銷帳日", "", false, "收款日：115/03/01 ～ 115/03/31"},
                        例{"到期日", "", false, "到期日：115/03/01 ～ 115/03/31"},
                        例{"到期日", "N123", true, "票　號：N123"},
                        例{"到期日", "", true, "票　號："}}) {
        應收條件 c;
        c.排序 = 應收排序::到期日;
        應收票據明細版面 v(應收版面(c), db.連線字串(), 應收陳述(c).查詢語法(),
                           {"測試有限公司", e.種類, "1150301", "1150331", e.票號, e.依票號});
        報表文件& 文件 = v.執行();
        ASSERT_GE(文件.頁數(), 1) << e.種類;
        EXPECT_EQ(文件.頁(0).文字("txt範圍"), QString(e.範圍)) << e.種類;
    }
    cn.執行(
        "INSERT INTO 付款銷帳資料 (付款單號, 廠商代號, 日期, 支票金額, 支票號碼, 到期日, 付款銀行) "
        "VALUES ('P1', 'V1', '1150301', 1000, 'N1', '1150320', '台銀')");
    for (const 例& e : {例{"付款日", "", false, "付款日：115/03/01 ～ 115/03/31"},
                        例{"到期日", "", false, "到期日：115/03/01 ～ 115/03/31"},
                        例{"到期日", "", true, "票　號："}}) {
        應付票據明細版面 v({"測試有限公司", e.種類, "1150301", "1150331", e.票號, e.依票號});
        const 語法 q = 應付陳述({}).查詢語法();
        const 資料集 r = cn.查詢(q.sql, q.參數);
        v.取得欲列印陣列資料(列印陣列::由列建立(r.全部列(), r.欄位名稱()));
        報表文件& 文件 = v.執行();
        ASSERT_GE(文件.頁數(), 1) << e.種類;
        EXPECT_EQ(文件.頁(0).文字("txt範圍"), QString(e.範圍)) << e.種類;
    }
}

TEST_F(代收測試, 應付票據銀行名只在首列而小計在末列) {
    cn.執行("INSERT INTO 廠商資料 (廠商代號, 廠商簡稱) VALUES ('V1', '大新')");
    const char* 票[][3] = {{"P1", "台銀", "1000"}, {"P2", "台銀", "2500"}, {"P3", "土銀", "300"}};
    for (const auto& t : 票)
        cn.執行("INSERT INTO 付款銷帳資料 (付款單號, 廠商代號, 日期, 支票金額, 支票號碼, 到期日, 付款銀行) "
                "VALUES (?, 'V1', '1150301', ?, ?, '1150320', ?)",
                {t[0], QString(t[2]).toDouble(), QString("N") + t[0], t[1]});
    cn.執行("INSERT INTO 應付票據兌現明細 (兌現單號, 序, 付款單號, 兌現日) VALUES ('K', 1, 'P3', '1150321')");
    const 語法 q = 應付陳述({}).查詢語法();
    const 資料集 r = cn.查詢(q.sql, q.參數);
    應付票據明細版面 v({"測試有限公司", "到期日", "", "9999999", ""});
    v.取得欲列印陣列資料(列印陣列::由列建立(r.全部列(), r.欄位名稱()));
    報表文件& 文件 = v.執行();
    ASSERT_EQ(文件.頁數(), 1);
    const 報表頁 p = 文件.頁(0);
    EXPECT_EQ(文字們(p, "txt付款銀行"), (QStringList{"台銀", "", "土銀"}));
    EXPECT_EQ(文字們(p, "txt小計"), (QStringList{"3,500", "300"}));  // hidden on the first row
    EXPECT_EQ(文字們(p, "txt兌現日期"), (QStringList{"", "", "115/03/21"}));
    EXPECT_EQ(p.文字("txt件數"), "3件");
    EXPECT_EQ(p.文字("txt合計"), "3,800");
}

// Every cheque list, receivable (per bank, and the three sorted lists) and
// payable, with cheques of 1,000,000 and 240,000,000 from a customer, a
// vendor and banks of twelve-character names: captions and figures print
// whole, a cheque's amount stands clear of the bank beside it, and no rule
// crosses a text.
TEST_F(代收測試, 每種票據清單大額長名也印得清楚) {
    確保圖形程式();
    const QString 長名 = "大同世界科技股份有限公司";
    cn.執行("UPDATE 客戶資料 SET 客戶簡稱 = ?", {長名});
    cn.執行("UPDATE 銀行資料 SET 銀行名稱 = ? WHERE 銀行代號 = '01'", {"台灣土地銀行股份有限公司"});
    cn.執行("INSERT INTO 廠商資料 (廠商代號, 廠商簡稱) VALUES ('V1', ?)", {長名});
    收款("R8", 1000000, "1150317", "台灣土地銀行股份有限公司");
    收款("R9", 240000000, "1150318", "台灣土地銀行股份有限公司");
    cn.執行("UPDATE 收款銷帳資料 SET 票面銀行 = ?", {"台灣土地銀行股份有限公司"});
    int 號 = 0;
    for (const double 金額 : {1000000.0, 240000000.0})
        cn.執行("INSERT INTO 付款銷帳資料 (付款單號, 廠商代號, 日期, 支票金額, 支票號碼, 到期日, 付款銀行) "
                "VALUES (?, 'V1', '1150301', ?, ?, '1150320', ?)",
                {QString("P%1").arg(++號), 金額, QString("NO12345678%1").arg(號),
                 "台灣土地銀行股份有限公司"});
    const 票據清單抬頭 抬頭{長名, "到期日", "1150301", "1150331", ""};
    struct 例 {
        bool 分銀行;
        應收排序 排序;
    };
    for (const 例& e : {例{true, 應收排序::銀行}, 例{false, 應收排序::銀行},
                        例{false, 應收排序::到期日}, 例{false, 應收排序::收款日}}) {
        應收條件 c;
        c.分銀行 = e.分銀行;
        c.排序 = e.排序;
        應收票據明細版面 v(應收版面(c), db.連線字串(), 應收陳述(c).查詢語法(), 抬頭);
        SCOPED_TRACE(v.objectName().toStdString());
        const 報表文件& 文件 = v.執行();
        ASSERT_GE(文件.頁數(), 1);
        const QStringList 缺失 = 文件版面缺失(文件);
        EXPECT_TRUE(缺失.isEmpty()) << 缺失.join('\n').toStdString();
        // The total ends where the amounts it adds up end, and the
        // customer's name keeps a legible type.
        const 報表頁 頁 = 文件.頁(文件.頁數() - 1);
        const auto 合計 = 頁.尋找("txt合計"), 金額 = 頁.尋找("txt支票金額");
        ASSERT_FALSE(合計.isEmpty());
        ASSERT_FALSE(金額.isEmpty());
        EXPECT_NEAR(合計[0]->區域.right(), 金額[0]->區域.right(), 30);
        for (const 繪製項* x : 頁.尋找("txt客戶簡稱")) EXPECT_GE(x->字型.大小, 7);
    }
    const 語法 q = 應付陳述({}).查詢語法();
    const 資料集 r = cn.查詢(q.sql, q.參數);
    應付票據明細版面 v(抬頭);
    v.取得欲列印陣列資料(列印陣列::由列建立(r.全部列(), r.欄位名稱()));
    const 報表文件& 文件 = v.執行();
    ASSERT_GE(文件.頁數(), 1);
    const QStringList 缺失 = 文件版面缺失(文件);
    EXPECT_TRUE(缺失.isEmpty()) << "payable: " << 缺失.join('\n').toStdString();
    const 報表頁 頁 = 文件.頁(文件.頁數() - 1);
    ASSERT_FALSE(頁.尋找("txt合計").isEmpty());
    EXPECT_NEAR(頁.尋找("txt合計")[0]->區域.right(), 頁.尋找("txt支票金額")[0]->區域.right(), 30);
}

}  // namespace
