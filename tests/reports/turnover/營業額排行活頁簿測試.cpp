// The turnover ranking workbooks by option, saved and read back: the table
// of options (1-3 here, others none), ranks or none by code order, 35/36
// lines a page, the customer named on its first line only (also past a
// page break), the quantities from the same lines, the totals.
#include "reports/turnover/營業額排行活頁簿.h"
#include "reports/活頁簿讀回.h"
#include "reports/銷貨明細測試資料.h"
#include "reports/陳述記憶體.h"

#include <QDateTime>

#include "platform/database/逐筆查詢.h"
#include "platform/system/系統.h"
#include "reports/common/彙總陳述.h"

namespace {

class 營業額排行活頁簿測試 : public 銷貨明細資料 {
  protected:
    void SetUp() override {
        銷貨明細資料::SetUp();
        系統時鐘::固定(QDateTime(QDate(2025, 3, 5), QTime(9, 0)));
        g().g公司名稱 = QStringLiteral("測試公司");
        g().g列印參數5 = QStringLiteral("0990101");
        g().g列印參數6 = QStringLiteral("9999999");
        g().g列印參數1.clear();
        g().g列印參數2 = QString(10, u'z');
        g().g排序方式 = 1;
    }
    void TearDown() override { 系統時鐘::解除固定(); }

    讀回工作表 寫(int 選項, int* 筆數 = nullptr) {
        const 營業額排行活頁簿* 簿說明 = 營業額排行活頁簿之(選項);
        EXPECT_NE(簿說明, nullptr);
        Excel活頁簿 簿;
        const 排行活頁簿結果 r = 簿說明->寫入(cn, g(), 簿);
        EXPECT_TRUE(r.有資料);
        if (筆數) *筆數 = r.筆數;
        return 存後讀回(簿);
    }
};

TEST_F(營業額排行活頁簿測試, 選項表) {
    struct 例 { int 選項; QString 說明, 檔名; };
    for (const 例& e : QVector<例>{{1, "將營業額排行榜轉成Excel檔格式", "營業額排行榜"},
                                   {2, "將客戶產品排行榜轉成Excel檔格式", "客戶產品排行榜"},
                                   {3, "將客戶業務排行榜轉成Excel檔格式", "客戶業務排行榜"}}) {
        const 營業額排行活頁簿* b = 營業額排行活頁簿之(e.選項);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->說明, e.說明);
        EXPECT_EQ(b->檔名, e.檔名);
        EXPECT_EQ(b->名稱, "表一");
    }
    EXPECT_EQ(營業額排行活頁簿之(6), nullptr);
    // A later table joins without touching these.
    註冊營業額排行活頁簿(9, {"說明", "檔", "表九", {}});
    ASSERT_NE(營業額排行活頁簿之(9), nullptr);
    EXPECT_EQ(營業額排行活頁簿之(9)->名稱, "表九");
    EXPECT_EQ(營業額排行活頁簿之(1)->名稱, "表一");
}

TEST_F(營業額排行活頁簿測試, 表一名次或代號順序與分頁) {
    cn.執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 客戶全銜) VALUES ('C3', '丙', '丙公司'), "
            "('C4', '丁', '丁公司')");
    加單("S1", "1140301", "C1", "E1", {{.單價 = "300", .小計 = "300"}});
    加單("S2", "1140301", "C2", "E1", {{.單價 = "500", .小計 = "500"}});
    加單("S3", "1140301", "C3", "E1", {{.單價 = "300", .小計 = "300"}});
    加單("S4", "1140301", "C4", "E1", {{.數量 = "2", .單價 = "0", .小計 = "0"}});
    struct 例 { qint16 排序; QStringList 列; };
    for (const 例& e : QVector<例>{{1, {"C2|500|1", "C1|300|2", "C3|300|2", "C4|0|3"}},
                                   {2, {"C1|300|", "C2|500|", "C3|300|", "C4|0|"}}}) {
        g().g排序方式 = e.排序;
        const 讀回工作表 t = 寫(1);
        QStringList 列;
        for (int r = 6; r <= 9; ++r)
            列 << t.文字(QStringLiteral("A%1").arg(r)) + "|" + t.文字(QStringLiteral("D%1").arg(r)) +
                      "|" + t.文字(QStringLiteral("E%1").arg(r));
        EXPECT_EQ(列, e.列) << e.排序;
        EXPECT_EQ(t.文字("A10"), "合　　計：  4  件");
        EXPECT_EQ(t.文字("D10"), "1,100");
        EXPECT_EQ(t.文字("A4"), "銷貨日期：99/01/01 ～ 999/99/99");
        EXPECT_EQ(t.文字("D4"), "印表日期：114/3/5");
    }
}

TEST_F(營業額排行活頁簿測試, 表二客戶只在首行且數量相符) {
    // C1: 35 products, then P90 sold 5 and returned 2 (with a sample of 4
    // that never counts) on the next page, unnamed; C2 one product.
    for (int i = 1; i <= 35; ++i) {
        const QString p = QStringLiteral("P%1").arg(i, 2, 10, QChar(u'0'));
        const QString 金額 = QString::number(1000 - i);
        加單("A" + p, "1140301", "C1", "E1", {{.產品代號 = p, .單價 = 金額, .小計 = 金額}});
    }
    加單("B1", "1140301", "C1", "E1", {{.產品代號 = "P90", .數量 = "5", .單價 = "10", .小計 = "50"}});
    加單("B2", "1140302", "C1", "E1", {{.產品代號 = "P90", .數量 = "2", .單價 = "10", .小計 = "20"}}, "退貨");
    加單("B3", "1140303", "C1", "E1", {{.產品代號 = "P90", .數量 = "4", .單價 = "10", .小計 = "40"}}, "銷貨", "N", "樣品");
    加單("B4", "1140301", "C2", "E2", {{.產品代號 = "P91", .數量 = "1.5", .單價 = "10", .小計 = "1234"}});
    int 筆數 = 0;
    const 讀回工作表 t = 寫(2, &筆數);
    EXPECT_EQ(筆數, 37);
    EXPECT_EQ(t.文字("A2"), "客戶產品排行榜");
    EXPECT_EQ(t.文字("F4"), "印表日期: 114/3/5");
    EXPECT_EQ(t.文字("A6") + "|" + t.文字("B6"), "甲|P01");
    EXPECT_EQ(t.文字("A7"), "");
    EXPECT_EQ(t.文字("F45"), "印表日期: 114/3/5");
    EXPECT_EQ(t.文字("A47") + "|" + t.文字("B47"), "|P90");
    EXPECT_EQ(t.文字("D47") + "|" + t.文字("E47") + "|" + t.文字("F47") + "|" + t.文字("G47"),
              "5|-2|3|30");
    EXPECT_EQ(t.文字("A48") + "|" + t.文字("B48"), "乙|P91");
    EXPECT_EQ(t.文字("F48") + "|" + t.文字("G48"), "1.5|1,234");
    EXPECT_EQ(t.文字("A49"), "合　　計：");
    EXPECT_EQ(t.文字("D49") + "|" + t.文字("E49") + "|" + t.文字("F49"), "41.5|-2|39.5");
}

TEST_F(營業額排行活頁簿測試, 表三客戶代號名稱與業務) {
    cn.執行("INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES ('007', '零')");
    加單("S1", "1140301", "C1", "E1", {{.數量 = "3", .單價 = "100", .小計 = "300"}});
    加單("S2", "1140301", "C1", "007", {{.數量 = "1", .單價 = "500", .小計 = "500"}});
    加單("S3", "1140301", "C2", "E2", {{.數量 = "1", .單價 = "100", .小計 = "100"}}, "退貨");
    const 讀回工作表 t = 寫(3);
    EXPECT_EQ(t.文字("A6") + "|" + t.文字("B6") + "|" + t.文字("C6") + "|" + t.文字("H6"),
              "C1|甲|007|500");
    EXPECT_EQ(t.文字("A7") + "|" + t.文字("B7") + "|" + t.文字("C7") + "|" + t.文字("E7"), "||E1|3");
    EXPECT_EQ(t.文字("A8") + "|" + t.文字("F8") + "|" + t.文字("G8") + "|" + t.文字("H8"),
              "C2|-1|-1|-100");
    EXPECT_EQ(t.文字("H9"), "700");
}

// By customer and product a group is nearly a line: the workbook reads the
// run a customer at a time, so SQLite holds one customer's lines summed
// and sorted at once, not every line of the range (which over ten years
// was hundreds of megabytes). The rows are those of the one statement.
TEST_F(營業額排行活頁簿測試, 表二一次只排序一位客戶) {
    加入多組明細([this](auto&&... a) { 加單(a...); }, cn, 20, 10, 20);
    g().g列印參數1 = QStringLiteral("K01");
    const 營業額排行條件 c = 讀取營業額排行(g());
    const 彙總陳述 s = 營業額排行陳述(營業額排行表::客戶產品, c);
    // The page cache warmed: what rises below is what a read holds at once.
    寫(2);
    QStringList 一次列;
    const sqlite3_int64 一次 = SQLite記憶體增長([&] {
        const 語法 q = s.查詢語法();
        逐筆查詢 rs(cn, q.sql, q.參數);
        while (rs.下一筆()) 一次列 << 列文字(rs.列());
    });
    ASSERT_EQ(一次列.size(), 4000);
    QStringList 游標列;
    auto 頁快取 = [&] { return cn.單值("PRAGMA cache_size").toInt(); };
    const sqlite3_int64 分段 = SQLite記憶體增長([&] {
        彙總游標 q(cn, s);
        while (q.下一筆()) 游標列 << 列文字(q.列());
        // Years of pages are read once: the cache stays small meanwhile.
        EXPECT_EQ(頁快取(), -匯出頁快取KB);
    });
    EXPECT_EQ(游標列, 一次列);
    // The pool's warm cache comes back.
    EXPECT_EQ(頁快取(), -資料庫::頁快取KB);
    int 筆數 = 0;
    const sqlite3_int64 活頁簿 = SQLite記憶體增長([&] { 寫(2, &筆數); });
    EXPECT_EQ(筆數, 4000);
    EXPECT_LT(分段 * 4, 一次) << 分段 << " / " << 一次;
    EXPECT_LT(活頁簿 * 4, 一次) << 活頁簿 << " / " << 一次;
}

}  // namespace
