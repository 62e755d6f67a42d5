// The cashing query list and printout: the five kinds and three orders of
// the list, the printout's criteria, and the layout of each side on the
// page model (a page run per slip, rows numbered per slip, the count and
// total, the signature captions).

#include <memory>

#include "cheques/rpt票據兌現明細.h"
#include "cheques/兌現查詢.h"
#include "core/工作階段.h"
#include "platform/records/查詢條件.h"
#include "兌現測試資料.h"

namespace {

class 兌現列印 : public 兌現測試 {
  protected:
    // Three slips: A (K1, K2 cashed 1150305), B (K3 on 1150308), C (K4 on
    // another bank, 1150309).
    void 三張() {
        cn.執行("INSERT INTO 銀行資料 (銀行代號, 銀行名稱, 帳號) VALUES ('02', '土銀%', '55')");
        cn.執行("UPDATE " + s.登記表 + " SET " + s.銀行欄 + " = '土銀%' WHERE " + s.登記鍵 + " = 'K4'");
        ASSERT_TRUE(存(新單({列("K1", "1150305"), 列("K2", "1150305")}, "A")).成功);
        ASSERT_TRUE(存(新單({列("K3", "1150308")}, "B")).成功);
        auto l = 列("K4", "1150309");
        l.銀行 = "土銀%";
        ASSERT_TRUE(存(新單({l}, "C")).成功);
    }
    QString 列出(const 兌現查詢::列印條件& c) {
        const 語法 q = 兌現查詢::列印語法(s, c);
        QStringList out;
        資料集 r = cn.查詢(q.sql, q.參數);
        for (r.MoveFirst(); !r.eof(); r.MoveNext()) out << r.文字("兌現單號") + r.文字("序");
        return out.join(',');
    }
    QString 查(int 種類, const QStringList& 文字, int 排序) {
        單據查詢定義 d = 兌現查詢::定義(s);
        const 語法 q = 組合單據查詢(d, 種類, 文字, {}, 兌現查詢::排序子句(s, 排序));
        QStringList out;
        資料集 r = cn.查詢(q.sql, q.參數);
        for (r.MoveFirst(); !r.eof(); r.MoveNext()) out << r.文字("H兌現單號") + r.文字(s.登記鍵);
        return out.join(',');
    }
};

TEST_P(兌現列印, 列印條件的邊界與銀行照字面) {
    三張();
    struct 例 {
        兌現查詢::列印條件 c;
        const char* 列;
    };
    const 例 例們[] = {
        {{}, "A1,A2,B1,C1"},                                  // no bounds at all
        {{"B", ""}, "B1,C1"},                                 // an empty last number: open
        {{"B", "A"}, ""},                                     // reversed
        {{"", "", "%"}, "C1"},                                // "%" is itself
        {{"", "", "銀"}, "A1,A2,B1,C1"},                      // anywhere in the name
        {{"", "", "", "1150306", ""}, "B1,C1"},               // an empty last date: open
        {{"", "", "", "1150305", "1150308"}, "A1,A2,B1"},
    };
    for (const 例& e : 例們) EXPECT_EQ(列出(e.c), QString(e.列)) << e.c.單號起.toStdString();
    // A line without a bank still prints when no bank is asked for.
    cn.執行("UPDATE " + s.明細表 + " SET " + s.銀行欄 + " = NULL WHERE 兌現單號 = 'B'");
    EXPECT_EQ(列出({}), "A1,A2,B1,C1");
    EXPECT_EQ(列出({"", "", "台"}), "A1,A2");
}

TEST_P(兌現列印, 查詢五種條件與三種排序) {
    三張();
    cn.執行("UPDATE " + s.表頭表 + " SET 日期 = '1150201' WHERE 兌現單號 = 'C'");
    const QString 期 = "1150101", 迄 = "1150331";
    struct 例 {
        int 種類;
        QStringList 文字;
        int 排序;
        const char* 列;
    };
    const 例 例們[] = {
        {0, {"台", "", "1150301", "1150306"}, 0, "AK1,AK2"},       // bank, cashing dates
        {0, {"", "", 期, 迄}, 0, "CK4,BK3,AK1,AK2"},                // newest cashing date first
        {1, {"土", "", "1150301", 迄}, 0, ""},                      // slip date of C is 1150201
        {1, {"土", "", 期, 迄}, 0, "CK4"},
        {2, {應付() ? "大" : "永", "", 期, 迄}, 2, "AK1,AK2,BK3,CK4"},  // short name contains; by bank
        {2, {應付() ? "V" : "C", "", 期, 迄}, 1, "AK1,AK2,BK3,CK4"},     // code begins
        {3, {"K3"}, 0, "BK3"},                                          // cheque number, no dates
        {4, {"", "", "1150310", "1150310"}, 0, "CK4,BK3,AK1,AK2"},      // due dates
    };
    for (const 例& e : 例們)
        EXPECT_EQ(查(e.種類, e.文字, e.排序), QString(e.列)) << e.種類 << " " << e.文字.join('|').toStdString();
}

TEST_P(兌現列印, 每張兌現單一段頁面並各自計數合計) {
    三張();
    g().g公司名稱 = "測試有限公司";
    兌現查詢::列印條件 c{"A", "B"};
    票據兌現明細版面 v(s, db.連線字串(), 兌現查詢::列印語法(s, c), "測試有限公司");
    EXPECT_EQ(v.objectName(), 應付() ? "rpt票據兌現明細_應付" : "rpt票據兌現明細");
    報表文件& 文件 = v.執行();
    ASSERT_EQ(文件.頁數(), 2);
    const 報表頁 一 = 文件.頁(0), 二 = 文件.頁(1);
    EXPECT_EQ(一.文字("txt公司名稱"), "測試有限公司");
    EXPECT_EQ(一.文字("lbl表名"), 應付() ? "應付票據兌現明細表" : "票據兌現明細表");
    EXPECT_EQ(一.文字("txt兌現單號"), "A");
    EXPECT_EQ(一.文字("txt印表日期"), "115/3/10");
    EXPECT_EQ(一.文字("txt筆數"), "2");
    EXPECT_EQ(一.文字("Field1"), "3,000");
    EXPECT_EQ(一.文字("fld到期日"), "115/03/10");
    EXPECT_EQ(一.文字("fld帳號1"), "123-4");
    EXPECT_TRUE(一.含有("lbl主管") && 一.含有("lbl審核") && 一.含有("lbl經辦"));
    EXPECT_EQ(二.文字("txt兌現單號"), "B");
    EXPECT_EQ(二.文字("txt序"), "1");  // numbered again per slip
    EXPECT_EQ(二.文字("txt筆數"), "1");
    EXPECT_EQ(二.文字("Field1"), "3,000");
    if (!應付()) EXPECT_EQ(一.文字("fld區域"), "本埠");
}

// The heading is the group header's, printed once per slip: a slip that
// runs onto a second page goes on there with its rows alone, numbered on,
// and ends with its count and total; the next slip starts a page with its
// own heading.
TEST_P(兌現列印, 跨頁的兌現單只在首頁印表頭而續頁接著編號) {
    QVector<兌現明細列> 列們;
    for (int i = 1; i <= 40; ++i) {
        const QString 號 = QString("L%1").arg(i, 2, 10, QLatin1Char('0'));
        支票(號, 100, "1150310");
        列們 << 列(號, "1150305");
    }
    ASSERT_TRUE(存(新單(列們, "A")).成功);
    ASSERT_TRUE(存(新單({列("K1", "1150305")}, "B")).成功);
    票據兌現明細版面 v(s, db.連線字串(), 兌現查詢::列印語法(s, {}), "測試有限公司");
    報表文件& 文件 = v.執行();
    ASSERT_EQ(文件.頁數(), 3);
    const 報表頁 首 = 文件.頁(0), 續 = 文件.頁(1), 次 = 文件.頁(2);
    for (const char* 名 : {"txt公司名稱", "lbl表名", "lbl兌現單號", "txt兌現單號", "lbl印表日期",
                           "txt印表日期", "Line1", "lbl欄1", "lbl欄2"}) {
        EXPECT_TRUE(首.含有(名)) << 名;
        EXPECT_FALSE(續.含有(名)) << 名;
        EXPECT_TRUE(次.含有(名)) << 名;
    }
    EXPECT_EQ(首.文字("txt兌現單號"), "A");
    EXPECT_EQ(次.文字("txt兌現單號"), "B");
    const auto 首序 = 首.尋找("txt序");
    const auto 續序 = 續.尋找("txt序");
    ASSERT_FALSE(續序.isEmpty());
    EXPECT_EQ(首序.size() + 續序.size(), 40);
    EXPECT_EQ(續序.first()->內容, QString::number(首序.size() + 1));
    EXPECT_EQ(續序.last()->內容, "40");
    // The continuation's first row stands at the top margin, where the
    // heading would have been.
    EXPECT_LT(續序.first()->區域.top(), 首序.first()->區域.top());
    EXPECT_FALSE(首.含有("txt筆數"));
    EXPECT_EQ(續.文字("txt筆數"), "40");
    EXPECT_EQ(續.文字("Field1"), "4,000");
    EXPECT_EQ(次.文字("txt序"), "1");
}

INSTANTIATE_TEST_SUITE_P(兩側, 兌現列印, ::testing::Values(票據兌現種類::應付, 票據兌現種類::應收), 側名);

}  // namespace
