// The salesperson rankings' statements: the six rankings over one small
// book (returns netting to 0, a negative salesperson, a sample slip), the
// code range, the own-salesperson restriction, the margin text, and each
// statement reaching the slips through an index.
#include "reports/salesrank/業務排行條件.h"
#include "reports/銷貨明細測試資料.h"

#include <QRegularExpression>

#include "core/使用者權限.h"
#include "reports/purchase/查詢列.h"
#include "support/查詢計畫.h"

namespace {

class 業務排行測試 : public 銷貨明細資料 {
  protected:
    void SetUp() override {
        銷貨明細資料::SetUp();
        cn.執行("INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES ('E3', '張'), ('E4', '陳'), "
                "('E5', '林')");
        // E1 500 (C1 300 + C2 200, products P1, P2), E2 300, E3 300; E4 sells
        // 100 and takes it back (amount 0, cost 60 - 40); E5 a return of 50;
        // a sample slip of E1 that never counts.
        加單("S01", "1140301", "C1", "E1", {{.數量 = "3", .單價 = "100", .小計 = "300", .成本 = 150}});
        加單("S02", "1140302", "C2", "E1", {{.產品代號 = "P2", .產品名稱 = "螺帽", .單價 = "200", .小計 = "200", .成本 = 50}});
        加單("S03", "1140303", "C2", "E2", {{.單價 = "300", .小計 = "300", .成本 = 100}});
        加單("S04", "1140304", "C1", "E3", {{.單價 = "300", .小計 = "300", .成本 = 100}});
        加單("S05", "1140305", "C1", "E4", {{.成本 = 60}});
        加單("S06", "1140306", "C1", "E4", {{.成本 = 40}}, "退貨");
        加單("S07", "1140307", "C2", "E5", {{.單價 = "50", .小計 = "50", .成本 = 20}}, "退貨");
        加單("S08", "1140308", "C1", "E1", {{.單價 = "1000", .小計 = "1000", .成本 = 1}}, "銷貨",
             "N", "樣品");
    }

    QStringList 列(業務排行 排行, const 本人業務限制& 本人 = {}, const QString& 起 = {},
                   const QString& 末 = {}) {
        const 業務排行條件 c = 建立業務排行條件({}, {}, 起, 末, 排行, 本人);
        QStringList 欄{"業務員代號"};
        switch (排行) {
            case 業務排行::業務: 欄 << "金額"; break;
            case 業務排行::業務客戶: 欄 << "客戶代號" << "金額"; break;
            case 業務排行::業務產品: 欄 << "產品代號" << "金額"; break;
            case 業務排行::業務成本: 欄 << "成本" << "合計" << "稅額" << "利潤"; break;
            case 業務排行::客戶成本: 欄 << "客戶代號" << "合計" << "利潤"; break;
            case 業務排行::產品成本: 欄 << "產品代號" << "成本" << "合計" << "利潤"; break;
        }
        const 彙總陳述 s = 業務排行陳述(c);
        const QStringList 全 = 查詢列(cn, s.查詢語法(), 欄);
        // Read as the layouts and workbooks read it (a salesperson at a time
        // where the statement says so): the same rows.
        彙總陳述 一次 = s;
        一次.分段.reset();
        EXPECT_EQ(游標列(cn, s, 欄), 游標列(cn, 一次, 欄)) << static_cast<int>(排行);
        return 全;
    }
};

TEST_F(業務排行測試, 六種排行的群組保留與順序) {
    struct 例 {
        業務排行 排行;
        QStringList 列;
    };
    const QVector<例> 例們 = {
        // Table 1: E4 nets to 0 and is left out; E5's return comes last.
        {業務排行::業務, {"E1|500", "E2|300", "E3|300", "E5|-50"}},
        {業務排行::業務客戶, {"E1|C1|300", "E1|C2|200", "E2|C2|300", "E3|C1|300", "E5|C2|-50"}},
        {業務排行::業務產品, {"E1|P1|300", "E1|P2|200", "E2|P1|300", "E3|P1|300", "E5|P1|-50"}},
        // Table 2: E4 stays, its cost and profit are not 0.
        {業務排行::業務成本,
         {"E1|200|500|25|300", "E2|100|300|15|200", "E3|100|300|15|200", "E4|20|0|0|-20",
          "E5|-20|-50|-3|-30"}},
        {業務排行::客戶成本,
         {"E1|C1|300|150", "E1|C2|200|150", "E2|C2|300|200", "E3|C1|300|200", "E4|C1|0|-20",
          "E5|C2|-50|-30"}},
        {業務排行::產品成本,
         {"E1|P1|150|300|150", "E1|P2|50|200|150", "E2|P1|100|300|200", "E3|P1|100|300|200",
          "E4|P1|20|0|-20", "E5|P1|-20|-50|-30"}},
    };
    for (const 例& e : 例們)
        EXPECT_EQ(列(e.排行), e.列) << static_cast<int>(e.排行);
}

// A book for table 2 by product: returns by the trimmed kind ("退貨 ",
// and "銷貨 " and a blank kind as sales), tax-inclusive slips (a share of
// the slip's total, and without a total the customer's rate, or no rate
// for a customer code no customer has), costs and shares that are no exact
// binary fractions summed over several lines of a group, blank and padded
// salesperson and product codes, a sample and an undated slip.
class 業務產品成本測試 : public 業務排行測試 {
  protected:
    void SetUp() override {
        業務排行測試::SetUp();
        cn.執行("UPDATE 客戶資料 SET 發票稅率 = 5 WHERE 客戶代號 = 'C2'");
        cn.執行("INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES ('E1 ', '王二'), ('', '空')");
        const QVector<測試行> 行 = {{.數量 = "3", .單價 = "33.3", .小計 = "99.9", .成本 = 33.3333},
                                    {.產品代號 = "P1 ", .小計 = "100.1", .成本 = 10.1},
                                    {.小計 = "0.7", .成本 = 0.1},
                                    {.產品代號 = "", .產品名稱 = "", .小計 = "12.34", .成本 = 0.3}};
        加單("T01", "1140301", "C1", "E1", 行);
        加單("T02", "1140302", "C2", "E1", 行, "退貨 ");
        加單("T03", "1140401", "C1", "E1 ", 行, "銷貨 ");
        加單("T04", "1140402", "C9", "", 行, "");
        加單("T05", "1140501", "C2", "E2", 行);
        加單("T06", "1140502", "C2", "E2", 行);
        加單("T07", "1140503", "C9", "E2", 行);
        加單("T08", "1140504", "C1", "E1", 行, "銷貨", "N", "樣品");
        加單("T09", "1140505", "C1", "E1", 行);
        cn.執行("UPDATE 銷貨資料 SET 異動日期 = NULL WHERE 銷貨單號 = 'T09'");
        cn.執行("UPDATE 銷貨資料 SET 稅率別 = ' 內稅', 應收合計 = '200.2', 應收總計 = '212.94' "
                "WHERE 銷貨單號 IN ('T02', 'T06')");
        cn.執行("UPDATE 銷貨資料 SET 稅率別 = '內稅', 應收總計 = '0' WHERE 銷貨單號 IN ('T05', 'T07')");
    }

    const QStringList 欄{"業務員代號", "業務員名稱", "產品代號", "產品名稱", "成本", "合計", "利潤"};

    // A row's columns joined by "|", each number to the last bit.
    template <class 列>
    QString 全精度(const 列& r) const {
        QStringList v;
        for (const QString& c : 欄) {
            const QVariant x = r.值(c);
            v << (x.typeId() == QMetaType::Double ? QString::number(x.toDouble(), 'g', 17) : x.toString());
        }
        return v.join(u'|');
    }

    // The ranking as the wide view 銷貨明細表 groups it (under the own
    // salesperson's restriction, his rows alone).
    QStringList 寬表列(const 業務排行條件& c) {
        QStringList r;
        QVariantList 參數{c.起日, c.末日, c.起業務, c.末業務};
        if (c.本人.限制) 參數 << c.本人.業務員代號;
        for (資料集 rs = cn.查詢(QStringLiteral(
                 "SELECT 業務員代號, 業務員名稱, 產品代號, 產品名稱, sum(應收成本) AS 成本, "
                 "sum(應收未稅) AS 合計, sum(利潤) AS 利潤 FROM 銷貨明細表 WHERE 異動日期 >= ? "
                 "AND 異動日期 <= ? AND 業務員代號 >= ? AND 業務員代號 <= ? AND 備註 <> '樣品' %1"
                 "GROUP BY 業務員代號, 業務員名稱, 產品代號, 產品名稱 HAVING sum(應收成本) <> 0 "
                 "Or sum(應收未稅) <> 0 Or sum(利潤) <> 0 ORDER BY 業務員代號, 合計 DESC, 產品代號")
                                     .arg(c.本人.限制 ? QStringLiteral("AND 業務員代號 = ? ") : QString()),
                                 參數);
             !rs.eof(); rs.MoveNext())
            r << 全精度(rs);
        return r;
    }
    // The ranking as the layouts and workbooks read it (a salesperson at a
    // time).
    QStringList 排行列(const 彙總陳述& s) {
        QStringList r;
        for (彙總游標 q(cn, s); q.下一筆();) r << 全精度(q);
        return r;
    }

    // Every period and range of salespeople read as the layouts and
    // workbooks read them (a salesperson at a time) against the wide view.
    void 比對寬表() {
        struct 例 {
            const char *起日, *末日, *起業務, *末業務;
        };
        for (const 例& e : {例{"", "", "", ""}, 例{"1140302", "1140501", "", ""}, 例{"", "", "E1", "E2"}}) {
            SCOPED_TRACE(QStringLiteral("%1-%2 %3-%4").arg(e.起日, e.末日, e.起業務, e.末業務).toStdString());
            const 業務排行條件 c = 建立業務排行條件(e.起日, e.末日, e.起業務, e.末業務, 業務排行::產品成本, {});
            const 彙總陳述 s = 業務排行陳述(c);
            ASSERT_TRUE(s.分段);
            const QStringList 寬 = 寬表列(c);
            EXPECT_GE(寬.size(), 6);
            EXPECT_EQ(排行列(s).join(u'\n').toStdString(), 寬.join(u'\n').toStdString());
        }
    }
};

// Each figure of every row the same as the wide view's, to the last bit.
TEST_F(業務產品成本測試, 依業務窄讀與寬表每列相同) {
    比對寬表();
    // The wide view's rows the comparison rests on: the blank salesperson
    // (no name) and the padded one apart, each with its products; a
    // return's inclusive share (100.1 × 200.2 / 212.94) and its cost
    // against the sale of the same line.
    const QStringList 全 = 寬表列(建立業務排行條件({}, {}, {}, {}, 業務排行::產品成本, {}));
    const QString 說 = 全.join(u'\n');
    EXPECT_EQ(全.filter(QRegularExpression("^\\|\\|")).size(), 3) << 說.toStdString();
    EXPECT_EQ(全.filter(QRegularExpression("^E1 \\|王二\\|")).size(), 3) << 說.toStdString();
    EXPECT_TRUE(全.contains("E1|王|P1 |螺絲|0|5.988900000000001|5.988900000000001")) << 說.toStdString();
}

// The book above and E6's three slips, written in date order, whose
// numbers and customers come in other orders: 0.2 + 0.3 + 0.1 in date
// order is 0.59999999999999998, in number or customer order (0.3 + 0.1 +
// 0.2, 0.1 + 0.2 + 0.3) 0.60000000000000009.
class 一位業務成本測試 : public 業務產品成本測試 {
  protected:
    void SetUp() override {
        業務產品成本測試::SetUp();
        cn.執行("INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES ('E6', '周')");
        加單("U03", "1140601", "C2", "E6", {{.小計 = "0.2", .成本 = 0.2}});
        加單("U01", "1140602", "C9", "E6", {{.小計 = "0.3", .成本 = 0.3}});
        加單("U02", "1140603", "C1", "E6", {{.小計 = "0.1", .成本 = 0.1}});
    }
};

// One salesperson's table 2 by product (a range of one code, the own
// salesperson) is his part of the run of every salesperson: each figure
// of every row the same as the wide view's, to the last bit, his lines
// summed in date order. The own salesperson under a range of codes over
// every date sums them as the wide view read them there, customer by
// customer.
TEST_F(一位業務成本測試, 一位業務窄讀與寬表每列相同) {
    const QString 日序 = "E6|周|P1|螺絲|0.59999999999999998|0.59999999999999998|0";
    const QString 客序 = "E6|周|P1|螺絲|0.60000000000000009|0.60000000000000009|0";
    struct 例 {
        const char *起日, *末日, *起業務, *末業務;
        const char* 本人;  // the restricted user's code; none: no restriction
        QStringList 列;    // empty: the wide view's
    };
    const 例 例們[] = {
        {"", "", "E6", "E6", nullptr, {日序}},
        {"1140101", "1141231", "E6", "E6", nullptr, {日序}},
        {"", "", "E1", "E1", nullptr, {}},
        {"1140302", "1140505", "E1", "E1", nullptr, {}},
        {"", "", "", "", "E6", {日序}},
        {"1140601", "1140603", "", "", "E6", {日序}},
        {"", "", "", "", "E1", {}},
        {"", "", "", "", "E1 ", {}},
        {"1140301", "1140401", "", "", "E1", {}},
        {"", "", "E6", "E6", "E6", {日序}},
        {"1140101", "1141231", "E1", "E9", "E6", {日序}},
        {"", "", "E1", "E9", "E6", {客序}},
        {"", "", "E1", "E1", "E6", {"-"}},
        {"1140101", "1141231", "E7", "E9", "E6", {"-"}},
        {"", "", "", "", "E9", {"-"}},
    };
    for (const 例& e : 例們) {
        SCOPED_TRACE(QStringLiteral("%1-%2 %3-%4 %5")
                         .arg(e.起日, e.末日, e.起業務, e.末業務, e.本人 ? e.本人 : "-")
                         .toStdString());
        const 本人業務限制 本人{e.本人 != nullptr, e.本人 ? QString(e.本人) : QString()};
        const 業務排行條件 c = 建立業務排行條件(e.起日, e.末日, e.起業務, e.末業務, 業務排行::產品成本, 本人);
        const 彙總陳述 s = 業務排行陳述(c);
        EXPECT_FALSE(s.分段);
        const QStringList 寬 = 寬表列(c);
        const QStringList 期望 = e.列 == QStringList{"-"} ? QStringList{} : e.列.isEmpty() ? 寬 : e.列;
        if (e.列.isEmpty()) EXPECT_GE(寬.size(), 3);
        EXPECT_EQ(排行列(s).join(u'\n').toStdString(), 期望.join(u'\n').toStdString());
        EXPECT_EQ(s.有資料(cn), !期望.isEmpty());
    }
    // The part of the run of every salesperson: the same figures.
    const 彙總陳述 全 = 業務排行陳述(建立業務排行條件({}, {}, {}, {}, 業務排行::產品成本, {}));
    EXPECT_TRUE(排行列(全).contains(日序)) << 排行列(全).join(u'\n').toStdString();
}

// Table 1 of the own salesperson over a period, per salesperson, by
// customer and by product: every row the same as the wide view's grouping
// of his lines of the period, to the last bit, whatever the typed range;
// a padded own code is his own code, a blank one the blank salesperson's.
TEST_F(業務產品成本測試, 本人期間表一與寬表每列相同) {
    struct 種 {
        業務排行 排行;
        const char *細, *排序;
    };
    const 種 種們[] = {
        {業務排行::業務, "", "金額 DESC, 業務員代號"},
        {業務排行::業務客戶, "客戶代號, 客戶簡稱, ", "業務員代號, 金額 DESC, 客戶代號"},
        {業務排行::業務產品, "產品代號, 產品名稱, ", "業務員代號, 金額 DESC, 產品代號, 產品名稱"},
    };
    const QList<QStringList> 期們 = {{"1140302", "1140501"}, {"1140101", "1141231"},
                                     {"", "1140401"},        {"1140401", ""},
                                     {"1140302", "1140302"}, {"1140601", "1140701"}};
    const QList<QStringList> 碼們 = {{"", ""}, {"E1", "E5"}, {"E2", "E2"}, {"", "E1"}};
    int 有列 = 0;
    for (const 種& k : 種們)
        for (const char* 本人 : {"E1", "E1 ", "E2", "", "E9"})
            for (const QStringList& 期 : 期們)
                for (const QStringList& 碼 : 碼們) {
                    SCOPED_TRACE(QStringLiteral("%1 [%2] %3 %4")
                                     .arg(static_cast<int>(k.排行))
                                     .arg(QString(本人), 期.join(u'-'), 碼.join(u'-'))
                                     .toStdString());
                    const 業務排行條件 c =
                        建立業務排行條件(期[0], 期[1], 碼[0], 碼[1], k.排行, {true, QString(本人)});
                    const QString 細 = QString::fromUtf8(k.細);
                    QStringList 寬;
                    for (資料集 rs = cn.查詢(
                             QStringLiteral(
                                 "SELECT 業務員代號, 業務員名稱, %1sum(CAST(round(應收小計 * 10000) "
                                 "AS INTEGER)) / 10000.0 AS 金額 FROM 銷貨明細表 WHERE 異動日期 >= ? "
                                 "AND 異動日期 <= ? AND 業務員代號 >= ? AND 業務員代號 <= ? AND "
                                 "業務員代號 = ? AND 備註 <> '樣品' GROUP BY 業務員代號, 業務員名稱%2 "
                                 "HAVING sum(CAST(round(應收小計 * 10000) AS INTEGER)) <> 0 "
                                 "ORDER BY %3")
                                 .arg(細, 細.isEmpty() ? QString() : QStringLiteral(", ") + 細.chopped(2),
                                      QString::fromUtf8(k.排序)),
                             {c.起日, c.末日, c.起業務, c.末業務, QString(本人)});
                         !rs.eof(); rs.MoveNext()) {
                        QStringList v;
                        for (int i = 0; i < rs.欄位數(); ++i) v << rs.文字(i);
                        寬 << v.join(u'|');
                    }
                    QStringList 讀;
                    for (彙總游標 q(cn, 業務排行陳述(c)); q.下一筆();) {
                        QStringList v{q.文字("業務員代號"), q.文字("業務員名稱")};
                        if (k.排行 == 業務排行::業務客戶) v << q.文字("客戶代號") << q.文字("客戶簡稱");
                        if (k.排行 == 業務排行::業務產品) v << q.文字("產品代號") << q.文字("產品名稱");
                        v << q.文字("金額");
                        讀 << v.join(u'|');
                    }
                    EXPECT_EQ(讀.join(u'\n').toStdString(), 寬.join(u'\n').toStdString());
                    有列 += 寬.isEmpty() ? 0 : 1;
                }
    EXPECT_GE(有列, 60);
}

// A file made before the narrow index gets it over the lines it holds on
// its first start, and reads the same rows.
TEST_F(業務產品成本測試, 舊檔升級後窄讀與寬表相同) {
    cn.執行("DROP VIEW 銷貨排行成本明細");
    cn.執行("DROP INDEX 銷貨明細_單號序成本");
    cn.執行("DROP INDEX 銷貨資料_業務員日期成本");
    // A file of that version kept its kit lines' movements without 使用量.
    cn.執行腳本(
        "DROP TABLE 銷貨明細元件;"
        "CREATE TABLE 銷貨明細元件 (銷貨單號 VARCHAR(9) NOT NULL, 序 INTEGER NOT NULL, "
        "元件序 INTEGER NOT NULL, 產品代號 VARCHAR(15), 子產品代號 VARCHAR(15) NOT NULL, "
        "異動數量 VARCHAR(20) NOT NULL, PRIMARY KEY (銷貨單號, 序, 元件序));"
        "CREATE INDEX 銷貨明細元件_子產品代號 ON 銷貨明細元件 (子產品代號)");
    cn.執行("PRAGMA user_version = 895");
    資料庫::清空連線池(db.連線字串());
    EXPECT_EQ(資料模型::準備資料庫(db.檔案(), db.密碼()), 資料模型::準備結果::已升級);
    EXPECT_EQ(cn.單值("SELECT count(*) FROM 銷貨明細 INDEXED BY 銷貨明細_單號序成本 "
                      "WHERE 序 = 序")
                  .toInt(),
              cn.單值("SELECT count(*) FROM 銷貨明細").toInt());
    EXPECT_EQ(cn.單值("SELECT count(*) FROM 銷貨資料 INDEXED BY 銷貨資料_業務員日期成本 "
                      "WHERE 異動日期 = 異動日期")
                  .toInt(),
              cn.單值("SELECT count(*) FROM 銷貨資料 WHERE 異動日期 IS NOT NULL").toInt());
    比對寬表();
}

TEST_F(業務排行測試, 業務範圍與本人限制) {
    EXPECT_EQ(列(業務排行::業務, {}, "E2", "E3"), (QStringList{"E2|300", "E3|300"}));
    // An empty last code is open: ten "z".
    EXPECT_EQ(列(業務排行::業務, {}, "E3", ""), (QStringList{"E3|300", "E5|-50"}));
    // The restricted user sees his own salesperson only, whatever the range.
    g().g管理者.clear();
    g().g銷貨作業細部 = QStringLiteral("0000000100");
    g().g業務員代號 = QStringLiteral("E2");
    const 本人業務限制 本人 = 本人業務限制::讀取(g(), g().g銷貨作業細部, 8);
    EXPECT_EQ(列(業務排行::業務, 本人, "E1", "E5"), QStringList{"E2|300"});
    EXPECT_EQ(列(業務排行::客戶成本, 本人), QStringList{"E2|C2|300|200"});
    EXPECT_TRUE(列(業務排行::業務, 本人, "E3", "E5").isEmpty());
}

TEST_F(業務排行測試, 條件與交接) {
    const 業務排行條件 c = 建立業務排行條件(" 1140301 ", "  ", " E1 ", "", 業務排行::客戶成本, {});
    EXPECT_EQ(c.起日, "1140301");
    EXPECT_EQ(c.末日, "9999999");
    EXPECT_EQ(c.起業務, "E1");
    EXPECT_EQ(c.末業務, "zzzzzzzzzz");
    寫入業務排行(c, g());
    EXPECT_EQ(g().g列印選項, 5);
    EXPECT_EQ(g().g列印參數6, "9999999");
    const 業務排行條件 r = 讀取業務排行(g());
    EXPECT_EQ(r.排行, 業務排行::客戶成本);
    EXPECT_EQ(r.末業務, "zzzzzzzzzz");
    // The dialog's choice: 列印客戶 wins over 列印產品.
    EXPECT_EQ(選擇業務排行(false, false, false), 業務排行::業務);
    EXPECT_EQ(選擇業務排行(false, true, true), 業務排行::業務客戶);
    EXPECT_EQ(選擇業務排行(true, false, true), 業務排行::產品成本);
    EXPECT_EQ(選擇業務排行(true, false, false), 業務排行::業務成本);
}

TEST_F(業務排行測試, 毛利率文字) {
    struct 例 {
        double 利潤, 合計;
        QString 文字;
    };
    for (const 例& e : QVector<例>{{125, 1000, "12.5"},
                                   {250, 1000, "25"},
                                   {-35, 1000, "-3.5"},
                                   {5, 0, "0"},
                                   {12345, 1000, "1,234.5"},
                                   {1, 3, "33.33"}})
        EXPECT_EQ(業務毛利率文字(e.利潤, e.合計), e.文字) << e.利潤 << "/" << e.合計;
}

TEST_F(業務排行測試, 每種排行經索引讀取銷貨資料) {
    for (int k = 1; k <= 6; ++k) {
        const 業務排行條件 c = 建立業務排行條件("1140101", "1141231", {}, {}, static_cast<業務排行>(k), {});
        const 語法 q = 業務排行陳述(c).查詢語法();
        const QStringList 計畫 = 查詢計畫(cn, q.sql, q.參數);
        bool 索引 = false;
        for (const QString& s : 計畫)
            if (s.contains(QStringLiteral("銷貨資料")))
                索引 = s.startsWith(QStringLiteral("SEARCH")) && s.contains(QStringLiteral("INDEX"));
        EXPECT_TRUE(索引) << k << 計畫.join(u'\n').toStdString();
    }
}

}  // namespace
