// The rankings over every date and every code read the lines through the
// rankings' own indexes and group by the codes alone (the names looked up
// once per group). They must return the rows, in the order, that the
// statements they replace returned: those are kept here as they were,
// run over a book that holds what the criteria treat apart (samples,
// returns, blank and trailing-blank codes, a code with two product names,
// a product name left empty, a customer or salesperson without a master
// row, a line without its slip, amounts with decimals).
#include <gtest/gtest.h>

#include "platform/database/資料庫.h"
#include "reports/productrank/產品排行陳述.h"
#include "reports/salesrank/業務排行條件.h"
#include "reports/turnover/營業額排行陳述.h"
#include "support/暫存資料庫.h"

namespace {

const char* 和 =
    "sum(應收數量) AS 數量, sum(應收小計) AS 金額, "
    "sum(CASE WHEN 單別 = '銷貨' THEN 應收數量 ELSE 0 END) AS 銷貨數量, "
    "sum(CASE WHEN 單別 = '退貨' THEN 應收數量 ELSE 0 END) AS 退貨數量";
const char* 全期 = "異動日期 >= '' And 異動日期 <= '9999999'";

class 全期排行測試 : public ::testing::Test {
  protected:
    暫存資料庫 db;
    資料庫連線 cn{db.連線字串()};

    void SetUp() override {
        cn.執行腳本(
            "INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 客戶全銜) VALUES "
            "('C1', '甲', '甲公司'), ('C2', '乙', '乙公司'), ('C3', '丙', NULL), ('', '空白', "
            "'空白客戶');"
            "INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES ('E1', '王'), ('E2', '李'), ('', "
            "'無名');");
        // slip, date, kind, customer, salesperson, remark
        const QStringList 單據[] = {
            {"S01", "1050101", "銷貨", "C1", "E1", ""},
            {"S02", "1080615", "銷貨", "C2", "E1", ""},
            {"S03", "1100301", "退貨", "C1", "E2", ""},
            {"S04", "1120101", "銷貨", "C1", "E2", "樣品"},
            {"S05", "1131231", "銷貨", "C1 ", "E2 ", ""},
            {"S06", "1140101", "銷貨", "", "", ""},
            {"S07", "1140202", "銷貨", "C9", "E9", "備註"},
            {"S08", "1140303", "退貨", "C2", "E1", ""},
            {"S09", "", "銷貨", "C3", "E2", ""},
            {"S10", "99999999", "銷貨", "C2", "E2", ""},
            {"S11", "1140404", "銷貨", "C3", "E1", ""},
        };
        for (const QStringList& s : 單據)
            cn.執行(
                "INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 單別, 客戶代號, 業務員代號, 備註) "
                "VALUES (?, nullif(?, ''), ?, ?, ?, nullif(?, ''))",
                {s[0], s[1], s[2], s[3], s[4], s[5]});
        cn.執行(
            "INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 單別, 客戶代號, 業務員代號) "
            "VALUES ('S12', '1140505', '銷貨', NULL, NULL)");
        // slip, line, product, name, quantity, amount
        const QStringList 明細[] = {
            {"S01", "1", "P1", "螺絲", "10", "1000"},     {"S01", "2", "P2", "螺帽", "5", "250.5"},
            {"S02", "1", "P1", "螺絲", "3", "300"},       {"S02", "2", "P1", "螺絲釘", "2", "180"},
            {"S02", "3", "P3", "", "1", "99.25"},         {"S03", "1", "P1", "螺絲", "-2", "-200"},
            {"S04", "1", "P2", "螺帽", "100", "9999"},    {"S05", "1", "P1 ", "螺絲", "4", "400"},
            {"S06", "1", "P2", "螺帽", "6", "333.3"},     {"S06", "2", "", "雜項", "1", "10"},
            {"S07", "1", "P4", "墊片", "7", "70.7"},      {"S08", "1", "P4", "墊片", "-7", "-70.7"},
            {"S09", "1", "P3", "", "8", "800"},           {"S10", "1", "P2", "螺帽", "9", "900"},
            {"S11", "1", "P3", "", "2", "20.125"},        {"S12", "1", "P2", "螺帽", "1", "1"},
            {"S99", "1", "P1", "螺絲", "1000", "100000"}, {"S11", "2", "P5", "墊圈", "0", "0"},
        };
        for (const QStringList& d : 明細)
            cn.執行(
                "INSERT INTO 銷貨明細 (銷貨單號, 序, 產品代號, 產品名稱, 應收數量, 應收小計) "
                "VALUES (?, ?, nullif(?, ''), nullif(?, ''), ?, ?)",
                {d[0], d[1].toInt(), d[2], d[3], d[4], d[5]});
        cn.執行("UPDATE 銷貨明細 SET 產品名稱 = '' WHERE 銷貨單號 = 'S11' AND 序 = 1");
    }

    QList<QStringList> 列(const QString& sql, const QVariantList& 參數 = {}) {
        QList<QStringList> r;
        for (auto rs = cn.查詢(sql, 參數); !rs.eof(); rs.MoveNext()) {
            QStringList v;
            for (int i = 0; i < rs.欄位數(); ++i)
                v << (rs.值(i).isNull() ? QStringLiteral("<null>") : rs.值(i).toString());
            r << v;
        }
        return r;
    }

    // The new statement gives the rows of the one it replaced, with the
    // own-salesperson term (E1) when 本人.
    // 本人讀業務單據: restricted, the run reads the salesperson's slips
    // first, not every line through the rankings' index.
    void 比較(const 彙總陳述& s, QString 舊, bool 本人, bool 本人讀業務單據 = false) {
        舊.replace(QStringLiteral("<和>"), QString::fromUtf8(和))
            .replace(QStringLiteral("<全期>"), QString::fromUtf8(全期));
        舊.replace(QStringLiteral("<本人>"),
                   本人 ? QStringLiteral(" And 業務員代號 = 'E1'") : QString());
        const 語法 q = s.查詢語法();
        const QList<QStringList> 新列 = 列(q.sql, q.參數), 舊列 = 列(舊);
        EXPECT_FALSE(舊列.isEmpty()) << 舊.toStdString();
        EXPECT_EQ(新列, 舊列) << q.sql.toStdString() << "\n" << 舊.toStdString();
        // Unrestricted, a run the kept monthly sums serve reads them
        // (排行月計測試).
        if (本人 && 本人讀業務單據)
            EXPECT_FALSE(q.sql.contains(QStringLiteral("銷貨單號 = 銷貨單號"))) << q.sql.toStdString();
        else
            EXPECT_TRUE(q.sql.contains(QStringLiteral("銷貨單號 = 銷貨單號")) ||
                        (!本人 && q.sql.contains(QStringLiteral("銷貨排行月計"))))
                << q.sql.toStdString();
        EXPECT_EQ(s.有資料(cn), !舊列.isEmpty());
    }
};

本人業務限制 本人限制(bool 本人) { return {本人, QStringLiteral("E1")}; }

TEST_F(全期排行測試, 產品排行每產品同舊列) {
    for (bool 依代號 : {false, true})
        for (bool 本人 : {false, true}) {
            SCOPED_TRACE(std::to_string(依代號) + std::to_string(本人));
            產品排行輸入 in;
            in.依代號 = 依代號;
            產品排行條件 c = 建立產品排行條件(in, 產品排行表::產品);
            c.本人 = 本人限制(本人);
            比較(
                產品排行陳述(產品排行表::產品, c),
                QStringLiteral(
                    "SELECT 產品代號, 產品名稱, <和> FROM 銷貨排行明細 WHERE <全期> And "
                    "+產品代號 >= '' And +產品代號 <= 'zzzzzzzzzzzzzzz' And 備註 <> '樣品'<本人> "
                    "GROUP BY 產品代號, 產品名稱 HAVING (sum(應收數量) <> 0 Or sum(應收小計) <> 0) "
                    "ORDER BY ") +
                    (依代號 ? QStringLiteral("產品代號") : QStringLiteral("金額 DESC, 產品代號")),
                本人, true);
        }
}

TEST_F(全期排行測試, 客戶營業額排行同舊列) {
    for (qint16 排序 : {1, 2})
        for (bool 本人 : {false, true}) {
            SCOPED_TRACE(std::to_string(排序) + std::to_string(本人));
            營業額排行條件 c;
            c.排序方式 = 排序;
            c.本人 = 本人限制(本人);
            比較(營業額排行陳述(營業額排行表::客戶, c),
                 QStringLiteral(
                     "SELECT 客戶代號, 客戶簡稱, 客戶全銜, <和> FROM 銷貨明細表 WHERE <全期> And "
                     "+客戶代號 >= '' And +客戶代號 <= 'zzzzzzzzzz' And 備註 <> '樣品'<本人> "
                     "GROUP BY 客戶代號, 客戶簡稱, 客戶全銜 HAVING (sum(應收數量) <> 0 Or "
                     "sum(應收小計) <> 0) ORDER BY ") +
                     (排序 == 1 ? QStringLiteral("金額 DESC, 客戶代號")
                                : QStringLiteral("客戶代號")),
                 本人);
        }
}

TEST_F(全期排行測試, 業務排行表一同舊列) {
    struct 例 {
        業務排行 排行;
        const char* 欄;
        const char* 序;
    };
    const 例 例們[] = {
        {業務排行::業務, "業務員代號, 業務員名稱", "金額 DESC, 業務員代號"},
        {業務排行::業務客戶, "業務員代號, 業務員名稱, 客戶代號, 客戶簡稱",
         "業務員代號, 金額 DESC, 客戶代號"},
        {業務排行::業務產品, "業務員代號, 業務員名稱, 產品代號, 產品名稱",
         "業務員代號, 金額 DESC, 產品代號"},
    };
    for (const 例& e : 例們)
        for (bool 本人 : {false, true}) {
            SCOPED_TRACE(std::to_string(int(e.排行)) + std::to_string(本人));
            const QString 欄 = QString::fromUtf8(e.欄);
            比較(業務排行陳述(建立業務排行條件({}, {}, {}, {}, e.排行, 本人限制(本人))),
                 QStringLiteral(
                     "SELECT %1, sum(應收小計) AS 金額 FROM 銷貨明細表 WHERE <全期> And "
                     "+業務員代號 >= '' And +業務員代號 <= 'zzzzzzzzzz' And 備註 <> '樣品'<本人> "
                     "GROUP BY %1 HAVING (sum(應收小計) <> 0) ORDER BY %2")
                     .arg(欄, QString::fromUtf8(e.序)),
                 本人);
        }
}

// Under the own-salesperson restriction (which the kept sums do not
// answer) a period, a code range or one code keeps the statement it had:
// over the sales lines with their names, without the rankings' term.
TEST_F(全期排行測試, 有範圍時陳述如舊) {
    營業額排行條件 年{.起日 = "1140101", .末日 = "1141231", .本人 = 本人限制(true)};
    EXPECT_EQ(營業額排行陳述(營業額排行表::客戶, 年).明細.來源, QStringLiteral("銷貨明細表"));
    營業額排行條件 一位{.起客戶 = "C1", .末客戶 = "C1"};
    EXPECT_FALSE(
        營業額排行陳述(營業額排行表::客戶, 一位).查詢語法().sql.contains("銷貨單號 = 銷貨單號"));
    EXPECT_EQ(業務排行陳述(建立業務排行條件({}, {}, "E1", "E2", 業務排行::業務, 本人限制(true)))
                  .明細.來源,
              QStringLiteral("銷貨明細表"));
    EXPECT_FALSE(產品排行陳述(產品排行表::產品,
                              建立產品排行條件({.起產品 = "P1", .末產品 = "P1"}, 產品排行表::產品))
                     .查詢語法()
                     .sql.contains("銷貨單號 = 銷貨單號"));
    EXPECT_FALSE(產品排行陳述(產品排行表::產品客戶, 建立產品排行條件({}, 產品排行表::產品客戶))
                     .查詢語法()
                     .sql.contains("銷貨單號 = 銷貨單號"));
}

}  // namespace
