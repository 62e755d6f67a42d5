// The gross-margin layouts through the page model: the lines, their rates
// and colours' texts, the first N lines only (at least one) with totals over
// them, and the totals' rate from the sums.
#include <QDateTime>

#include "platform/reporting/報表文件.h"
#include "platform/system/系統.h"
#include "reports/costmargin/rpt銷售毛利分析.h"
#include "reports/版面測試工具.h"
#include "reports/銷貨明細測試資料.h"

namespace {

class 毛利分析版面測試 : public 銷貨明細資料 {
  protected:
    void SetUp() override {
        銷貨明細資料::SetUp();
        系統時鐘::固定(QDateTime(QDate(2025, 3, 31), QTime(9, 0)));
    }
    void TearDown() override { 系統時鐘::解除固定(); }

    毛利分析條件 條件(const QString& 名次, int 排序 = 0) {
        return 建立毛利分析條件(毛利分析依::客戶, {.名次 = 名次, .排序 = 排序});
    }
};

TEST(毛利率文字測試, 兩位小數與零金額) {
    // Two decimals, shown as 數字格式化 shows a number (no trailing zeros).
    EXPECT_EQ(毛利率文字(3, 22), "13.64 ％");
    EXPECT_EQ(毛利率文字(40, 100), "40 ％");
    EXPECT_EQ(毛利率文字(4.995, 100), "5 ％");
    EXPECT_EQ(毛利率文字(1, 8), "12.5 ％");
    EXPECT_EQ(毛利率文字(40, 0), "0 ％");
    // A negative amount still gets a rate.
    EXPECT_EQ(毛利率文字(-40, -100), "40 ％");
    EXPECT_EQ(毛利率文字(1234567, 2000000), "61.73 ％");
}

TEST_F(毛利分析版面測試, 明細與合計) {
    加單("S01", "1140301", "C1", "E1", {{.小計 = "123456", .成本 = 100000}});
    加單("S02", "1140302", "C2", "E2", {{.成本 = 60}}, "退貨");
    rpt客戶銷售毛利分析 版面(條件("30", 2), QStringLiteral("測試公司"), db.連線字串());
    const 報表文件& d = 版面.執行();
    EXPECT_EQ(名為(d, "txt客戶代號"), (QStringList{"C1", "C2"}));
    EXPECT_EQ(名為(d, "txt客戶簡稱"), (QStringList{"甲", "乙"}));
    EXPECT_EQ(名為(d, "txt總金額"), (QStringList{"123,456", "-100"}));
    EXPECT_EQ(名為(d, "txt毛利"), (QStringList{"23,456", "-40"}));
    EXPECT_EQ(名為(d, "txt毛利率"), (QStringList{"19 ％", "40 ％"}));
    EXPECT_EQ(名為(d, "txt筆數"), (QStringList{"2"}));
    EXPECT_EQ(名為(d, "txt總金額合計"), (QStringList{"123,356"}));
    EXPECT_EQ(名為(d, "txt毛利合計"), (QStringList{"23,416"}));
    // From the sums: 23416 / 123356, not from "23,416" read back as 23.
    EXPECT_EQ(名為(d, "txt毛利率合計"), (QStringList{"18.98 ％"}));
}

TEST_F(毛利分析版面測試, 只印前N名且至少一行) {
    // 45 customers, each of its own amount.
    for (int i = 1; i <= 45; ++i) {
        const QString 代號 = QStringLiteral("K%1").arg(i, 2, 10, QLatin1Char('0'));
        cn.執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱) VALUES (?, ?)", {代號, 代號});
        加單(QStringLiteral("T%1").arg(i, 3, 10, QLatin1Char('0')), "1140301", 代號, "E1",
             {{.小計 = QString::number(i * 10), .成本 = double(i * 5)}});
    }
    struct 例 {
        QString 名次;
        int 行數;
        QString 金額合計;
    };
    // By amount, highest first: K45 450, K44 440, ...
    const QVector<例> 例們 = {{"30", 30, "9,150"}, {"45", 45, "10,350"}, {"99", 45, "10,350"},
                              {"-5", 1, "450"}, {"1", 1, "450"}};
    for (const 例& e : 例們) {
        rpt客戶銷售毛利分析 版面(條件(e.名次, 1), QStringLiteral("測試公司"), db.連線字串());
        const 報表文件& d = 版面.執行();
        EXPECT_EQ(名為(d, "txt客戶代號").size(), e.行數) << e.名次.toStdString();
        EXPECT_EQ(名為(d, "txt筆數"), QStringList{QString::number(e.行數)}) << e.名次.toStdString();
        EXPECT_EQ(名為(d, "txt總金額合計"), QStringList{e.金額合計}) << e.名次.toStdString();
        EXPECT_EQ(名為(d, "txt毛利率合計"), QStringList{"50 ％"}) << e.名次.toStdString();
    }
}

TEST_F(毛利分析版面測試, 依業務的欄位與標題) {
    加單("S01", "1140301", "C1", "E1", {{.成本 = 60}});
    rpt業務銷售毛利分析 版面(條件("30"), QStringLiteral("測試公司"), db.連線字串());
    const 報表文件& d = 版面.執行();
    EXPECT_EQ(名為(d, "txt業務員代號"), (QStringList{"E1"}));
    EXPECT_EQ(名為(d, "txt業務員名稱"), (QStringList{"王"}));
    EXPECT_EQ(名為(d, "lbl名稱"), (QStringList{"業務姓名"}));
    EXPECT_EQ(版面.objectName(), "rpt業務銷售毛利分析");
}

}  // namespace
