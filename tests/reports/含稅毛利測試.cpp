// Margins of a tax-inclusive customer: slips saved by the sales service, one
// 內稅 line of 525 (500 before tax, cost 300) and one 外稅 line of 200 (cost
// 120), and every report that shows a margin counts the amount without tax:
// the sales cost list (layout and workbook), the gross-margin analysis and
// the salesperson ranking by product, which agrees with the ranking by
// salesperson over the slips.
#include <QDateTime>

#include "platform/reporting/報表文件.h"
#include "platform/formats/十進位.h"
#include "platform/spreadsheet/Excel活頁簿.h"
#include "platform/system/系統.h"
#include "reports/costmargin/rpt銷貨成本表.h"
#include "reports/costmargin/成本毛利條件.h"
#include "reports/costmargin/銷貨成本活頁簿.h"
#include "reports/purchase/查詢列.h"
#include "reports/salesrank/業務排行條件.h"
#include "reports/版面測試工具.h"
#include "reports/銷貨明細測試資料.h"
#include "sales/銷貨資料.h"
#include "slips/單據測試資料.h"

namespace {

class 含稅毛利測試 : public 銷貨明細資料 {
  protected:
    void SetUp() override {
        確保圖形程式();
        銷貨明細資料::SetUp();
        系統時鐘::固定(QDateTime(QDate(2025, 3, 31), QTime(9, 0)));
        cn.執行("UPDATE 客戶資料 SET 稅率別 = '內稅', 發票稅率 = 5 WHERE 客戶代號 = 'C2'");
        加產品(cn, "P1", "10");
        加產品(cn, "P2", "10");
        存單("C2", "內稅", "P1", 525, 300);
        存單("C1", "外稅", "P2", 200, 120);
    }
    void TearDown() override { 系統時鐘::解除固定(); }

    // A slip of salesperson E1 with one line, its totals as the form works
    // them out at 5%.
    void 存單(const QString& 客戶, const QString& 稅率別, const QString& 產品, double 小計,
              double 成本) {
        存單(客戶, 稅率別, {{產品, 小計, 成本}});
    }
    struct 行 {
        QString 產品;
        double 小計, 成本;
    };
    void 存單(const QString& 客戶, const QString& 稅率別, const QVector<行>& 行們) {
        QVector<銷貨明細列> 明細;
        for (const 行& x : 行們) {
            const QString 額 = QString::number(x.小計), 本 = QString::number(x.成本);
            明細.append({QString::number(明細.size() + 1), x.產品, x.產品 + "名", "1", "個", 額, 額,
                         本, 本, "", ""});
        }
        const auto t = 銷貨資料::計算合計(明細, 稅率別, 5);
        銷貨儲存要求 q;
        q.表頭.異動日期 = "1140315";
        q.表頭.單別 = "銷貨";
        q.表頭.客戶代號 = 客戶;
        q.表頭.稅率別 = 稅率別;
        q.表頭.業務員代號 = "E1";
        q.表頭.請款 = "N";
        q.表頭.回簽 = "0";
        q.表頭.合計 = t.合計;
        q.表頭.稅額 = t.稅額;
        q.表頭.總計 = t.總計;
        q.表頭.成本 = t.成本;
        q.明細 = 明細;
        const 單據作業環境 環境{.連線字串 = db.連線字串(),
                                .使用者 = "王小明",
                                .時刻 = QDateTime(QDate(2025, 3, 15), QTime(9, 0))};
        const auto r = 銷貨資料::儲存(環境, q, "儲存錯誤");
        ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    }

    QStringList 排行(業務排行 排行, const QStringList& 欄) {
        return 查詢列(cn, 業務排行陳述(建立業務排行條件({}, {}, {}, {}, 排行, {})).查詢語法(), 欄);
    }
};

TEST_F(含稅毛利測試, 內稅單的稅不算毛利) {
    // What the save stored: the tax inside the line, the slip's amount without it.
    EXPECT_EQ(查詢列(cn, {"SELECT * FROM 銷貨明細表 ORDER BY 客戶代號 DESC", {}},
                     {"應收小計", "應收合計", "應收稅額"}),
              (QStringList{"525|500|25", "200|200|10"}));

    rpt銷貨成本表 版面(建立銷貨成本條件({}), "測試公司", db.連線字串());
    const 報表文件& d = 版面.執行();
    EXPECT_EQ(名為(d, "txt客戶簡稱"), (QStringList{"乙", "甲"}));
    EXPECT_EQ(名為(d, "txt應收小計"), (QStringList{"500", "200"}));
    EXPECT_EQ(名為(d, "txt銷貨毛利"), (QStringList{"200", "80"}));
    EXPECT_EQ(名為(d, "txt毛利率"), (QStringList{"40.00", "40.00"}));
    EXPECT_EQ(名為(d, "txt應收小計1"), (QStringList{"700"}));
    EXPECT_EQ(名為(d, "txt銷貨毛利1"), (QStringList{"280"}));

    Excel活頁簿 簿;
    ASSERT_TRUE(填入銷貨成本活頁簿(cn, 建立銷貨成本條件({}), "測試公司", 簿).有資料);
    QStringList 行;
    for (int r = 6; r <= 7; ++r) {
        QStringList 格;
        for (const char* 欄 : {"C", "F", "H", "I"})
            格 << 簿.工作表().值(r, 欄號(QString::fromUtf8(欄))).toString();
        行 << 格.join(u'|');
    }
    EXPECT_EQ(行, (QStringList{"乙|500|200|40", "甲|200|80|40"}));

    EXPECT_EQ(
        查詢列(cn, 毛利分析陳述(建立毛利分析條件(毛利分析依::客戶, {.名次 = "30"})).查詢語法(),
               {"客戶代號", "總金額", "總成本", "毛利", "毛利率"}),
        (QStringList{"C1|200|120|80|40", "C2|500|300|200|40"}));

    // By product over the lines, by salesperson over the slips: the same sums.
    EXPECT_EQ(排行(業務排行::產品成本, {"產品代號", "成本", "合計", "利潤"}),
              (QStringList{"P1|300|500|200", "P2|120|200|80"}));
    EXPECT_EQ(排行(業務排行::業務成本, {"業務員代號", "成本", "合計", "稅額", "利潤"}),
              (QStringList{"E1|420|700|35|280"}));
}

// A tax-inclusive slip whose lines' shares are no whole numbers: 100, 400,
// 100 and 300 with tax, 857 before tax of 900. Each line takes its share to
// four decimals and the lines add up to the slip's 857, so the margins by
// product agree with those by salesperson and by customer over the slips.
TEST_F(含稅毛利測試, 內稅單各列未稅金額依比例不取整) {
    cn.執行("DELETE FROM 銷貨明細");
    cn.執行("DELETE FROM 銷貨資料");
    加產品(cn, "P3", "10");
    加產品(cn, "P4", "10");
    存單("C2", "內稅", {{"P1", 100, 50}, {"P2", 400, 200}, {"P3", 100, 50}, {"P4", 300, 100}});
    ASSERT_EQ(查詢列(cn, {"SELECT 應收合計, 應收總計 FROM 銷貨資料", {}}, {"應收合計", "應收總計"}),
              QStringList{"857|900"});

    EXPECT_EQ(查詢列(cn, {"SELECT * FROM 銷貨明細表 ORDER BY 序", {}}, {"產品代號", "應收未稅", "利潤"}),
              (QStringList{"P1|95.2222|45.2222", "P2|380.8889|180.8889", "P3|95.2222|45.2222",
                           "P4|285.6667|185.6667"}));
    EXPECT_DOUBLE_EQ(cn.單值("SELECT round(sum(應收未稅), 4) FROM 銷貨明細表").toDouble(), 857);
    EXPECT_EQ(查詢列(cn, {"SELECT round(sum(金額), 4) AS 金額, round(sum(毛利), 4) AS 毛利 FROM 銷售毛利分析", {}},
                     {"金額", "毛利"}),
              QStringList{"857|457"});

    EXPECT_EQ(
        查詢列(cn, 毛利分析陳述(建立毛利分析條件(毛利分析依::業務, {.名次 = "30"})).查詢語法(),
               {"業務員代號", "總金額", "總成本", "毛利"}),
        QStringList{"E1|857|400|457"});
    auto 總 = [&](業務排行 表) {
        double 合計 = 0, 利潤 = 0;
        for (const QString& r : 排行(表, {"合計", "利潤"})) {
            合計 += r.section(u'|', 0, 0).toDouble();
            利潤 += r.section(u'|', 1, 1).toDouble();
        }
        return QString::number(四捨五入(合計, 4)) + "|" + QString::number(四捨五入(利潤, 4));
    };
    EXPECT_EQ(總(業務排行::產品成本), "857|457");
    EXPECT_EQ(總(業務排行::業務成本), "857|457");
    EXPECT_EQ(總(業務排行::客戶成本), "857|457");
}

// A line's amount without tax by the slip's tax kind: a tax-inclusive line
// takes its share of the slip's amount before tax (a return's negative), a
// slip whose total is 0 the customer's invoice rate; other kinds keep the line.
TEST_F(含稅毛利測試, 各稅別的未稅金額) {
    struct 例 {
        const char* 稅率別;
        const char *小計, *合計, *總計;
        double 未稅;
    };
    const 例 例們[] = {
        {"內稅", "-525", "-500", "-525", -500},   {"內稅", "210", "400", "420", 200},
        {" 內稅 ", "105", "0", "0", 100},         {"外稅", "500", "500", "525", 500},
        {"零稅", "500", "500", "500", 500},       {"", "300", "300", "315", 300},
    };
    int n = 0;
    for (const 例& e : 例們) {
        const QString 號 = QString("T%1").arg(++n);
        cn.執行("INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 單別, 客戶代號, 稅率別, 應收合計, 應收總計) "
                "VALUES (?, '1140320', '銷貨', 'C2', ?, ?, ?)",
                {號, e.稅率別, e.合計, e.總計});
        cn.執行("INSERT INTO 銷貨明細 (銷貨單號, 序, 產品代號, 應收小計, 成本) VALUES (?, 1, 'P1', ?, '0')",
                {號, e.小計});
        EXPECT_DOUBLE_EQ(cn.單值("SELECT 應收未稅 FROM 銷貨明細表 WHERE 銷貨單號 = ?", {號}).toDouble(),
                         e.未稅)
            << e.稅率別 << " " << e.小計;
        EXPECT_DOUBLE_EQ(cn.單值("SELECT 利潤 FROM 銷貨明細表 WHERE 銷貨單號 = ?", {號}).toDouble(), e.未稅)
            << e.稅率別 << " " << e.小計;
    }
}

}  // namespace
