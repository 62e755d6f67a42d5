// The salesperson ranking and gross-margin workbooks, saved and read back:
// ranks and totals, the 35/36-line pages, a subtotal on the salesperson's
// last line past a page break, margins, sections from a new page with
// their own heading and ranks, a section of exactly 35 lines, the
// four-row heading, and codes kept as text.
#include "reports/salesrank/業務排行活頁簿.h"
#include "reports/salesrank/毛利分析活頁簿.h"
#include "reports/活頁簿讀回.h"
#include "reports/銷貨明細測試資料.h"
#include "reports/陳述記憶體.h"

#include <QDateTime>

#include "platform/database/逐筆查詢.h"
#include "platform/system/系統.h"
#include "reports/common/彙總陳述.h"

namespace {

class 業務排行活頁簿測試 : public 銷貨明細資料 {
  protected:
    void SetUp() override {
        銷貨明細資料::SetUp();
        系統時鐘::固定(QDateTime(QDate(2025, 3, 5), QTime(9, 0)));
    }
    void TearDown() override { 系統時鐘::解除固定(); }

    // n salespeople S001.. each one slip of a distinct amount (1000 - i).
    void 多位業務(int n) {
        for (int i = 1; i <= n; ++i) {
            const QString e = QStringLiteral("S%1").arg(i, 3, 10, QChar(u'0'));
            cn.執行("INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES (?, ?)", {e, "員" + e});
            const QString 金額 = QString::number(1000 - i);
            加單("X" + e, "1140301", "C1", e, {{.單價 = 金額, .小計 = 金額}});
        }
    }
    // One salesperson with n customers (and products) K01.. of decreasing
    // amounts.
    void 多位客戶(const QString& 業務, int n, int 起號 = 1) {
        for (int i = 起號; i < 起號 + n; ++i) {
            const QString k = QStringLiteral("K%1").arg(i, 2, 10, QChar(u'0'));
            const QString 金額 = QString::number(1000 - i);
            加單(業務 + k, "1140301", k, 業務,
                 {{.產品代號 = k, .產品名稱 = "品" + k, .單價 = 金額, .小計 = 金額}});
        }
    }

    讀回工作表 寫(業務排行 排行, int* 筆數 = nullptr) {
        const 業務排行條件 c = 建立業務排行條件("1140301", "", "", "", 排行, {});
        Excel活頁簿 簿;
        const 排行活頁簿結果 r = 填入業務排行活頁簿(cn, c, QStringLiteral("測試公司"), 簿);
        EXPECT_TRUE(r.有資料);
        if (筆數) *筆數 = r.筆數;
        return 存後讀回(簿);
    }
};

TEST_F(業務排行活頁簿測試, 業務排行的名次與合計) {
    cn.執行("INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES ('0012', '趙')");
    加單("S01", "1140301", "C1", "E1", {{.單價 = "500", .小計 = "500"}});
    加單("S02", "1140301", "C1", "E2", {{.單價 = "300", .小計 = "300"}});
    加單("S03", "1140301", "C1", "0012", {{.單價 = "300", .小計 = "300"}});
    加單("S04", "1140301", "C2", "E2", {{.單價 = "1500", .小計 = "1500"}}, "退貨");
    加單("S05", "1140301", "C2", "E1", {{.單價 = "9000", .小計 = "9000"}}, "銷貨", "N", "樣品");
    const 讀回工作表 t = 寫(業務排行::業務);
    EXPECT_EQ(t.文字("A1"), "測試公司");
    EXPECT_EQ(t.文字("A2"), "業務員排行榜");
    EXPECT_EQ(t.文字("D3"), "頁　　次：1");
    EXPECT_EQ(t.文字("A4"), "銷貨日期：114/03/01 ～ 999/99/99");
    EXPECT_EQ(t.文字("D4"), "印表日期：114/3/5");
    const QStringList 列 = {"A6", "B6", "C6", "D6"};
    struct 行 { QString 代號, 金額, 名次; };
    const QVector<行> 期望 = {{"E1", "500", "1"}, {"0012", "300", "2"}, {"E2", "-1,200", "3"}};
    for (int i = 0; i < 期望.size(); ++i) {
        const int r = 6 + i;
        EXPECT_EQ(t.文字(QStringLiteral("A%1").arg(r)), 期望[i].代號) << r;
        EXPECT_EQ(t.文字(QStringLiteral("C%1").arg(r)), 期望[i].金額) << r;
        EXPECT_EQ(t.文字(QStringLiteral("D%1").arg(r)), 期望[i].名次) << r;
    }
    // The code keeps its zeros: a text cell.
    EXPECT_EQ(t.值("A7").typeId(), QMetaType::QString);
    EXPECT_EQ(t.文字("A9"), "合　　計：");
    EXPECT_EQ(t.文字("C9"), "-400");
}

TEST_F(業務排行活頁簿測試, 每頁三十五行與第二頁表頭) {
    struct 例 { int 人數, 合計列; };
    for (const 例& e : QVector<例>{{35, 41}, {36, 48}}) {
        cn.執行("DELETE FROM 銷貨明細");
        cn.執行("DELETE FROM 銷貨資料");
        cn.執行("DELETE FROM 業務資料 WHERE 業務員代號 LIKE 'S%'");
        多位業務(e.人數);
        const 讀回工作表 t = 寫(業務排行::業務);
        EXPECT_EQ(t.文字("A40"), "S035");
        EXPECT_EQ(t.文字(QStringLiteral("A%1").arg(e.合計列)), "合　　計：") << e.人數;
        if (e.人數 == 36) {
            EXPECT_EQ(t.文字("A42"), "測試公司");
            EXPECT_EQ(t.文字("D44"), "頁　　次：2");
            EXPECT_EQ(t.文字("A46"), "業務代號");
            EXPECT_EQ(t.文字("A47"), "S036");
            EXPECT_EQ(t.文字("D47"), "36");
        }
    }
}

TEST_F(業務排行活頁簿測試, 業務客戶的小計在最後一行) {
    cn.執行("INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES ('S1', '甲員'), ('S2', '乙員')");
    加單("A1", "1140301", "C1", "S1", {{.單價 = "700", .小計 = "700"}});
    加單("A2", "1140301", "C2", "S1", {{.單價 = "300", .小計 = "300"}});
    加單("A3", "1140301", "C1", "S2", {{.單價 = "400", .小計 = "400"}});
    int 筆數 = 0;
    const 讀回工作表 t = 寫(業務排行::業務客戶, &筆數);
    EXPECT_EQ(筆數, 3);
    EXPECT_EQ(t.文字("A6") + t.文字("C6") + t.文字("E6") + t.文字("F6"), "S1C1700");
    EXPECT_EQ(t.文字("A7") + t.文字("B7") + t.文字("C7") + t.文字("F7"), "S1甲員C21,000");
    EXPECT_EQ(t.文字("F8"), "400");
    EXPECT_EQ(t.文字("A9"), "合　　計：  3  件");
    EXPECT_EQ(t.文字("F9"), "1,400");
}

TEST_F(業務排行活頁簿測試, 跨頁的業務小計落在下一頁) {
    // S1 takes 33 customers (rows 6 to 38); S2's five customers run over
    // the page break: rows 39, 40, 47, 48, 49; its subtotal stands in F49.
    cn.執行("INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES ('S1', '甲員'), ('S2', '乙員')");
    多位客戶("S1", 33);
    多位客戶("S2", 5, 40);
    const 讀回工作表 t = 寫(業務排行::業務產品);
    EXPECT_EQ(t.文字("F38"), "32,439");  // Σ(1000 - i), i = 1..33
    EXPECT_EQ(t.文字("F40"), "");
    EXPECT_EQ(t.文字("A47"), "S2");
    EXPECT_EQ(t.文字("F48"), "");
    EXPECT_EQ(t.文字("F49"), "4,790");  // 960 + ... + 956
    EXPECT_EQ(t.文字("A50"), "合　　計：  38  件");
}

TEST_F(業務排行活頁簿測試, 成本利潤排行的毛利率) {
    // 表 2 reads the slips: E1 合計 1,000 with profit 125; E2 3,000 at no
    // profit... and E3 whose amount nets to 0 while its cost does not.
    加單("B1", "1140301", "C1", "E1", {{.單價 = "1000", .小計 = "1000", .成本 = 875}});
    加單("B2", "1140301", "C1", "E2", {{.單價 = "3000", .小計 = "3000", .成本 = 3000}});
    cn.執行("INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES ('E3', '張')");
    加單("B3", "1140301", "C1", "E3", {{.成本 = 60}});
    加單("B4", "1140302", "C1", "E3", {{.成本 = 30}}, "退貨");
    const 讀回工作表 t = 寫(業務排行::業務成本);
    EXPECT_EQ(t.文字("A6") + "|" + t.文字("H6") + "|" + t.文字("I6"), "E2|0%|1");
    EXPECT_EQ(t.文字("A7") + "|" + t.文字("H7") + "|" + t.文字("I7"), "E1|12.5%|2");
    EXPECT_EQ(t.文字("A8") + "|" + t.文字("F8") + "|" + t.文字("H8") + "|" + t.文字("I8"),
              "E3|30|0%|3");
    EXPECT_EQ(t.文字("A9"), "合　　計：  3  件");
    EXPECT_EQ(t.文字("C9"), "4,000");
    // 95 over 4,000, not an average of the lines' margins.
    EXPECT_EQ(t.文字("H9"), "2.38 ％");
}

TEST_F(業務排行活頁簿測試, 每位業務一段且自新頁開始) {
    cn.執行("INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES ('S1', '甲員'), ('S2', '乙員')");
    多位客戶("S1", 3);
    多位客戶("S2", 2, 10);
    加單("S2Z", "1140301", "K11", "S2", {{.單價 = "989", .小計 = "989"}});  // ties K11
    const 讀回工作表 t = 寫(業務排行::客戶成本);
    EXPECT_EQ(t.文字("A3"), "銷貨日期：114/03/01 ～ 999/99/99");
    EXPECT_EQ(t.文字("G3"), "頁　　次：1");
    EXPECT_EQ(t.文字("A4"), "業務人員：S1  甲員");
    EXPECT_EQ(t.文字("H8"), "3");
    EXPECT_EQ(t.文字("A9"), "合　　計：  3  件");
    EXPECT_EQ(t.文字("A10"), "");
    EXPECT_EQ(t.文字("G44"), "頁　　次：2");
    EXPECT_EQ(t.文字("A45"), "業務人員：S2  乙員");
    EXPECT_EQ(t.文字("A47") + "|" + t.文字("H47"), "K11|1");
    EXPECT_EQ(t.文字("A48") + "|" + t.文字("H48"), "K10|2");
    EXPECT_EQ(t.文字("A49"), "合　　計：  2  件");
    EXPECT_EQ(t.文字("C49"), "2,968");
    EXPECT_EQ(t.文字("A50"), "");
}

TEST_F(業務排行活頁簿測試, 三十五行的一段與續頁的一段) {
    // S1: 35 products fill rows 6 to 40, the subtotal row 41; S2: 36 run
    // onto a further page under its own heading, ranks running on.
    cn.執行("INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES ('S1', '甲員'), ('S2', '乙員')");
    多位客戶("S1", 35);
    多位客戶("S2", 36, 40);
    const 讀回工作表 t = 寫(業務排行::產品成本);
    EXPECT_EQ(t.文字("A41"), "合　　計：  35  件");
    EXPECT_EQ(t.文字("A45"), "業務人員：S2  乙員");
    EXPECT_EQ(t.文字("F81"), "35");
    EXPECT_EQ(t.文字("E85"), "頁　　次：3");
    EXPECT_EQ(t.文字("A86"), "業務人員：S2  乙員");
    EXPECT_EQ(t.文字("F88"), "36");
    EXPECT_EQ(t.文字("A89"), "合　　計：  36  件");
}

TEST_F(業務排行活頁簿測試, 毛利分析兩種活頁簿) {
    cn.執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱) VALUES ('0012', '=SUM(A1)')");
    加單("M1", "1140301", "0012", "E1", {{.單價 = "800", .小計 = "800", .成本 = 700}});
    加單("M2", "1140301", "C1", "E2", {{.成本 = 10}});
    加單("M3", "1140302", "C1", "E2", {{.成本 = 20}}, "退貨");
    for (int i = 0; i < 36; ++i) {
        const QString k = QStringLiteral("Q%1").arg(i, 2, 10, QChar(u'0'));
        加單("N" + k, "1140303", k, "E1", {{.單價 = "10", .小計 = "10", .成本 = 5}});
    }
    struct 例 {
        毛利分析依 依;
        int 首行, 第二頁首行;
    };
    for (const 例& e : {例{毛利分析依::客戶, 6, 47}, 例{毛利分析依::業務, 5, 46}}) {
        毛利分析輸入 in;
        in.起日 = "1140301";
        in.排序 = 2;  // by code
        const 毛利分析條件 c = 建立毛利分析條件(e.依, in);
        Excel活頁簿 簿;
        const 排行活頁簿結果 r = 填入毛利分析活頁簿(cn, c, QStringLiteral("測試公司"), 簿);
        const 讀回工作表 t = 存後讀回(簿);
        if (e.依 == 毛利分析依::客戶) {
            EXPECT_EQ(r.筆數, 38);
            EXPECT_EQ(t.文字("E3"), "頁　　次：1");
            EXPECT_EQ(t.文字("A4"), "銷貨日期：114/03/01 ～ 999/99/99");
            // Codes and names are text: no number, no formula.
            EXPECT_EQ(t.值("A6"), QVariant(QStringLiteral("0012")));
            EXPECT_EQ(t.文字("B6"), "=SUM(A1)");
            EXPECT_EQ(t.文字("F6"), "12.5 ％");
            EXPECT_EQ(t.文字("A7") + "|" + t.文字("C7") + "|" + t.文字("F7"), "C1|0|0 ％");
            EXPECT_EQ(t.文字("A40"), "Q32");
            EXPECT_EQ(t.文字("E44"), "頁　　次：2");
            EXPECT_EQ(t.文字("A47"), "Q33");
            EXPECT_EQ(t.文字("A50"), "合　　計：  38  件");
            EXPECT_EQ(t.文字("C50"), "1,160");
            EXPECT_EQ(t.文字("F50"), "25 ％");  // 290 / 1,160
        } else {
            EXPECT_EQ(r.筆數, 2);
            EXPECT_EQ(t.文字("A2"), "業務銷售毛利分析");
            EXPECT_EQ(t.文字("A3"), "銷貨日期：114/03/01 ～ 999/99/99");
            EXPECT_EQ(t.文字("E3"), "印表日期：114/3/5");
            EXPECT_EQ(t.文字("A4"), "業務代號");
            EXPECT_EQ(t.文字("A5") + "|" + t.文字("C5"), "E1|1,160");
            EXPECT_EQ(t.文字("A7"), "合　　計：  2  件");
            const auto 合併 = 簿.工作表().合併範圍();
            EXPECT_TRUE(合併.contains(解析位址("E3:F3")));
        }
    }
}

TEST_F(業務排行活頁簿測試, 毛利分析業務每頁三十六行) {
    for (int i = 1; i <= 37; ++i) {
        const QString e = QStringLiteral("S%1").arg(i, 3, 10, QChar(u'0'));
        cn.執行("INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES (?, ?)", {e, e});
        加單("G" + e, "1140301", "C1", e, {{.單價 = "10", .小計 = "10"}});
    }
    毛利分析輸入 in;
    in.排序 = 2;
    Excel活頁簿 簿;
    填入毛利分析活頁簿(cn, 建立毛利分析條件(毛利分析依::業務, in), "測試公司", 簿);
    const 讀回工作表 t = 存後讀回(簿);
    EXPECT_EQ(t.文字("A40"), "S036");
    EXPECT_EQ(t.文字("A44"), "銷貨日期： ～ 999/99/99");
    EXPECT_EQ(t.文字("A45"), "業務代號");
    EXPECT_EQ(t.文字("A46"), "S037");
    EXPECT_TRUE(簿.工作表().合併範圍().contains(解析位址("E44:F44")));
}

// By product a salesperson's group is nearly a line: those two workbooks
// read the run a salesperson at a time, so SQLite holds one salesperson's
// lines summed and sorted at once, not every line of the range. The rows
// are those of the one statement.
TEST_F(業務排行活頁簿測試, 業務產品一次只排序一位業務) {
    加入多組明細([this](auto&&... a) { 加單(a...); }, cn, 20, 10, 20);
    for (const 業務排行 排行 : {業務排行::業務產品, 業務排行::產品成本}) {
        const 業務排行條件 c = 建立業務排行條件("1140101", "", "", "", 排行, {});
        const 彙總陳述 s = 業務排行陳述(c);
        Excel活頁簿 暖;
        填入業務排行活頁簿(cn, c, "公司", 暖);  // the page cache warmed
        QStringList 一次列;
        const sqlite3_int64 一次 = SQLite記憶體增長([&] {
            const 語法 q = s.查詢語法();
            逐筆查詢 rs(cn, q.sql, q.參數);
            while (rs.下一筆()) 一次列 << 列文字(rs.列());
        });
        ASSERT_EQ(一次列.size(), 4000) << static_cast<int>(排行);
        QStringList 游標列;
        const sqlite3_int64 分段 = SQLite記憶體增長([&] {
            彙總游標 q(cn, s);
            while (q.下一筆()) 游標列 << 列文字(q.列());
        });
        EXPECT_EQ(游標列, 一次列) << static_cast<int>(排行);
        排行活頁簿結果 r;
        const sqlite3_int64 活頁簿 = SQLite記憶體增長([&] {
            Excel活頁簿 簿;
            r = 填入業務排行活頁簿(cn, c, "公司", 簿);
        });
        EXPECT_EQ(r.筆數, 4000) << static_cast<int>(排行);
        EXPECT_LT(分段 * 4, 一次) << static_cast<int>(排行) << ": " << 分段 << " / " << 一次;
        EXPECT_LT(活頁簿 * 4, 一次) << static_cast<int>(排行) << ": " << 活頁簿 << " / " << 一次;
    }
}

// The margins sum every line of the range into a group per customer or
// salesperson: grouped by the code alone, the groups' sort holds each line
// with its code and figures, not its name too (over every date that was
// hundreds of megabytes); the groups, names and figures stay those of the
// lines grouped by code and name.
TEST_F(業務排行活頁簿測試, 毛利分析依代號分組只帶代號排序) {
    加入多組明細([this](auto&&... a) { 加單(a...); }, cn, 20, 10, 20);
    cn.執行("UPDATE 客戶資料 SET 客戶簡稱 = 客戶簡稱 || '股份有限公司台北總公司營業部門'");
    cn.執行("UPDATE 業務資料 SET 業務員名稱 = 業務員名稱 || '業務部第一組資深專員經理'");
    for (const 毛利分析依 依 : {毛利分析依::客戶, 毛利分析依::業務}) {
        const bool 客戶 = 依 == 毛利分析依::客戶;
        const QString 代號 = 客戶 ? "客戶代號" : "業務員代號", 名稱 = 客戶 ? "客戶簡稱" : "業務員名稱";
        毛利分析輸入 in;
        in.排序 = 2;  // by code
        const 毛利分析條件 c = 建立毛利分析條件(依, in);
        Excel活頁簿 暖;
        填入毛利分析活頁簿(cn, c, "公司", 暖);  // the page cache warmed
        // The lines grouped by code and name, as a reference.
        QStringList 參考列;
        const sqlite3_int64 參考 = SQLite記憶體增長([&] {
            逐筆查詢 rs(cn,
                        QStringLiteral("SELECT %1, %2, sum(金額), sum(成本), sum(毛利) FROM 銷售毛利分析 "
                                       "GROUP BY %1, %2 ORDER BY %1")
                            .arg(代號, 名稱));
            while (rs.下一筆()) 參考列 << 列文字(rs.列());
        });
        ASSERT_EQ(參考列.size(), 20);
        QStringList 列;
        彙總游標 q(cn, 毛利分析陳述(c));
        while (q.下一筆())
            列 << 列文字({q.值(代號), q.值(名稱), q.值("總金額"), q.值("總成本"), q.值("毛利")});
        EXPECT_EQ(列, 參考列);
        const sqlite3_int64 寫 = SQLite記憶體增長([&] {
            Excel活頁簿 簿;
            填入毛利分析活頁簿(cn, c, "公司", 簿);
        });
        EXPECT_LT(寫 * 3, 參考 * 2) << 客戶 << ": " << 寫 << " / " << 參考;
    }
}

}  // namespace
