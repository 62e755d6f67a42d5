// The collection query list and printout: the five kinds and three orders
// of the list, the printout's criteria, and the layout on the page model (a
// page run per slip, the bank line, the region, the count and total).

#include "cheques/collection/rpt票據代收明細.h"
#include "cheques/collection/代收查詢.h"
#include "core/工作階段.h"
#include "platform/reporting/報表頁.h"
#include "reports/版面測試工具.h"
#include "代收測試資料.h"

namespace {

class 代收列印 : public 代收測試 {
  protected:
    // Slip A: R1, R2, R3 (1000, 2500, 300); slip B: R4 of another customer,
    // dated 1150201.
    void 兩張() {
        cn.執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱) VALUES ('D9', '大同')");
        收款("R4", 700, "1150401");
        cn.執行("UPDATE 收款銷帳資料 SET 客戶代號 = 'D9', 支票號碼 = 'X77' WHERE 銷帳單號 = 'R4'");
        ASSERT_TRUE(存(新單(勾({"R1", "R2", "R3"}), "A")).成功);
        auto b = 新單(勾({"R4"}), "B");
        b.表頭.代收日期 = "1150201";
        ASSERT_TRUE(存(b).成功);
    }
    QString 列出(const QString& 參數1, const QString& 參數2) {
        const 語法 q = 代收查詢::列印語法({參數1, 參數2});
        QStringList out;
        const 資料集 r = cn.查詢(q.sql, q.參數);
        for (const auto& x : r.全部列()) out << x[0].toString() + x[4].toString();
        return out.join(',');
    }
    QString 查(int 種類, const QStringList& 文字, int 排序, const QString& 票據種類 = {}) {
        const 語法 q = 代收查詢::查詢語法(種類, 文字, 票據種類, 排序);
        QStringList out;
        資料集 r = cn.查詢(q.sql, q.參數);
        for (r.MoveFirst(); !r.eof(); r.MoveNext()) out << r.文字("H代收單號") + r.文字("銷帳單號");
        return out.join(',');
    }
};

TEST_F(代收列印, 列印條件單筆全部與範圍) {
    兩張();
    struct 例 {
        const char* 一;
        const char* 二;
        const char* 列;
    };
    const 例 例們[] = {
        {"-8", "B", "B1"},
        {"-8", "", ""},  // a new slip shown: nothing
        {"-9", "", "A1,A2,A3,B1"},
        {"A", "zzzzzzzzzz", "A1,A2,A3,B1"},
        {"B", "A", ""},   // reversed
        {"", "", ""},     // both empty: only slips without a number
    };
    for (const 例& e : 例們) EXPECT_EQ(列出(e.一, e.二), QString(e.列)) << e.一 << "|" << e.二;
}

TEST_F(代收列印, 查詢五種條件與三種排序) {
    兩張();
    const QString 起 = "1150101", 迄 = "1150331";
    struct 例 {
        int 種類;
        QStringList 文字;
        int 排序;
        const char* 列;
    };
    const 例 例們[] = {
        {0, {"A", "", 起, 迄}, 0, "AR3,AR2,AR1"},               // number begins, by 序
        {0, {"", "", "1150301", 迄}, 0, "AR3,AR2,AR1"},          // B's date is outside
        {0, {"", "", 起, 迄}, 0, "AR3,AR2,AR1,BR4"},             // newest collection date first
        {1, {"R4"}, 0, "BR4"},                                  // receipt number, no dates
        {2, {"大", "", 起, 迄}, 0, "BR4"},                       // short name contains
        {2, {"C", "", 起, 迄}, 0, "AR3,AR2,AR1"},                // code begins
        {3, {"77"}, 0, "BR4"},                                  // cheque number contains
        {4, {"", "", "1150310", "1150315"}, 1, "AR1,AR2"},       // due dates, latest first
    };
    for (const 例& e : 例們)
        EXPECT_EQ(查(e.種類, e.文字, e.排序), QString(e.列)) << e.種類 << " " << e.文字.join('|').toStdString();
}

// The receipt-number kind also compares the line's kind with the hidden
// kind list's choice: its empty item passes every kind, not a line without
// one; the other kinds list such a line.
TEST_F(代收列印, 銷帳單號條件依種類前綴而無種類的明細不列出) {
    兩張();
    cn.執行("UPDATE 票據代收明細 SET 種類 = NULL WHERE 銷帳單號 = 'R2'");
    cn.執行("UPDATE 票據代收明細 SET 種類 = '人工' WHERE 銷帳單號 = 'R3'");
    cn.執行("UPDATE 票據代收明細 SET 種類 = '' WHERE 銷帳單號 = 'R4'");
    const QString 起 = "1150101", 迄 = "1150331";
    struct 例 {
        int 條件;
        QStringList 文字;
        const char* 種類;
        const char* 列;
    };
    const 例 例們[] = {
        {1, {"R"}, "", "AR3,AR1,BR4"},         // an empty kind passes, no kind does not
        {1, {"R"}, "銷帳", "AR1"},
        {1, {"R"}, " 人工 ", "AR3"},           // trimmed
        {1, {"R2"}, "", ""},
        {1, {"R"}, "%", ""},                   // a wildcard matches itself only
        {0, {"A", "", 起, 迄}, "銷帳", "AR3,AR2,AR1"},  // the other kinds ignore it
        {3, {"NO"}, "銷帳", "AR3,AR2,AR1"},
    };
    for (const 例& e : 例們)
        EXPECT_EQ(查(e.條件, e.文字, 0, e.種類), QString(e.列)) << e.條件 << " " << e.種類;
}

TEST_F(代收列印, 每張代收單一段頁面並各自計數合計) {
    cn.執行("UPDATE 收款銷帳資料 SET 外埠 = '1' WHERE 銷帳單號 = 'R1'");
    cn.執行("UPDATE 收款銷帳資料 SET 外埠 = NULL WHERE 銷帳單號 = 'R3'");
    兩張();
    cn.執行("UPDATE 票據代收資料 SET 銀行名稱 = ' 台銀 ', 帳號 = ' 123-4 ' WHERE 代收單號 = 'A'");
    票據代收明細版面 v(db.連線字串(), 代收查詢::列印語法({"-9", ""}), "測試有限公司");
    EXPECT_EQ(v.objectName(), "rpt票據代收明細");
    報表文件& 文件 = v.執行();
    ASSERT_EQ(文件.頁數(), 2);
    const 報表頁 一 = 文件.頁(0), 二 = 文件.頁(1);
    EXPECT_EQ(一.文字("txt公司名稱"), "測試有限公司");
    EXPECT_EQ(一.文字("lbl表名"), "票據代收明細表");
    EXPECT_EQ(一.文字("txt銀行名稱1"), "台銀：123-4");
    EXPECT_EQ(一.文字("txt代收日期"), "115/03/10");
    EXPECT_EQ(一.文字("txt代收單號"), "A");
    EXPECT_EQ(一.文字("txt筆數"), "3");
    EXPECT_EQ(一.文字("txt支票金額1"), "3,800");
    EXPECT_EQ(一.文字("txt到期日"), "115/03/06");
    QStringList 區域;
    for (const auto* i : 一.尋找("txt外埠")) 區域 << i->內容;
    EXPECT_EQ(區域, (QStringList{"本埠", "本埠", "外埠"}));  // R3 blank, R2 "0", R1 "1"
    EXPECT_TRUE(一.含有("lbl主管") && 一.含有("lbl審核") && 一.含有("lbl經辦"));
    EXPECT_EQ(二.文字("txt代收單號"), "B");
    EXPECT_EQ(二.文字("txt筆數"), "1");
    EXPECT_EQ(二.文字("txt支票金額1"), "700");
}

// A slip of cheques of 240,000,000 from a customer and on banks of
// twelve-character names: every text prints whole, apart and off the
// rules, and each row's amount stands on the line of the texts beside it.
TEST_F(代收列印, 大額長名的代收單印得清楚且金額與同列同高) {
    確保圖形程式();
    const QString 長名 = "大同世界科技股份有限公司";
    cn.執行("UPDATE 客戶資料 SET 客戶簡稱 = ?", {長名});
    收款("R8", 240000000, "1150317");
    收款("R9", 1000000, "1150318");
    cn.執行("UPDATE 收款銷帳資料 SET 票面銀行 = ?", {"台灣土地銀行股份有限公司"});
    ASSERT_TRUE(存(新單(勾({"R8", "R9"}), "A")).成功);
    票據代收明細版面 v(db.連線字串(), 代收查詢::列印語法({"-9", ""}), 長名);
    const 報表文件& 文件 = v.執行();
    ASSERT_GE(文件.頁數(), 1);
    const QStringList 缺失 = 文件版面缺失(文件);
    EXPECT_TRUE(缺失.isEmpty()) << 缺失.join('\n').toStdString();
    const 報表頁 頁 = 文件.頁(0);
    const auto 金額 = 頁.尋找("txt支票金額"), 號碼 = 頁.尋找("txt支票號碼"),
               到期 = 頁.尋找("txt到期日");
    ASSERT_EQ(金額.size(), 2);
    ASSERT_EQ(號碼.size(), 2);
    ASSERT_EQ(到期.size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(單行基線(*金額[i]), 單行基線(*號碼[i]), 1) << i;
        EXPECT_NEAR(單行基線(*金額[i]), 單行基線(*到期[i]), 1) << i;
    }
}

}  // namespace
