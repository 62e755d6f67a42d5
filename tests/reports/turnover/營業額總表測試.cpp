// The turnover summary's work table and the customer turnover statements:
// per-session rows (two sessions at once), a month whose turnover nets to 0
// keeping its profit, slips without a billing month, the customer filter, a
// failed build keeping the old rows; the statements' sums with sold and
// returned quantities from the same lines, samples, returns netting to 0,
// the orders, and the plans reaching the slips through an index.
#include <QDate>

#include "reports/turnover/營業額排行陳述.h"
#include "reports/turnover/營業額總表資料.h"
#include "reports/銷貨明細測試資料.h"

#include "reports/purchase/查詢列.h"
#include "support/查詢計畫.h"

namespace {

class 營業額總表測試 : public 銷貨明細資料 {
  protected:
    void 請款月(const QString& 單號, const QVariant& 月) {
        cn.執行("UPDATE 銷貨資料 SET 請款年月 = ? WHERE 銷貨單號 = ?", {月, 單號});
    }

    // 年度|P01..P12|Q01..Q12 of a session, months without figures left out
    // as "月=P/Q".
    QStringList 表(const QString& 階段) {
        QStringList r;
        for (auto rs = cn.查詢(營業額總表查詢(), {階段}); !rs.eof(); rs.MoveNext()) {
            QStringList v{rs.文字("年度")};
            for (int m = 1; m <= 12; ++m) {
                const QString k = QStringLiteral("%1").arg(m, 2, 10, QChar(u'0'));
                const double p = rs.數值("P" + k), q = rs.數值("Q" + k);
                if (p != 0 || q != 0) v << k + "=" + QString::number(p) + "/" + QString::number(q);
            }
            r << v.join(u' ');
        }
        return r;
    }

    營業額總表條件 條件(bool 請款, const QString& 起, const QString& 末, const QString& 客戶 = {}) {
        return {.依請款年月 = 請款, .起年度 = 起, .末年度 = 末, .客戶代號 = 客戶};
    }

    void 帳() {
        // 113: a March sale of 100 (profit 40) billed 11303; in April a
        // sale of 200 (profit 150) and its return (profit -100), both
        // billed 11304: turnover 0, profit 50. 114: 300 billed 11401 but
        // sold in December. 112: a slip never billed.
        加單("S01", "1130305", "C1", "E1", {{.成本 = 60}});
        加單("S02", "1130402", "C1", "E1", {{.單價 = "200", .小計 = "200", .成本 = 50}});
        加單("S03", "1130410", "C1", "E1", {{.單價 = "200", .小計 = "200", .成本 = 100}}, "退貨");
        加單("S04", "1141201", "C2", "E2", {{.單價 = "300", .小計 = "300", .成本 = 100}});
        加單("S05", "1120115", "C2", "E2", {{.成本 = 10}});  // not billed
        請款月("S01", "11303");
        請款月("S02", "11304");
        請款月("S03", "11304");
        請款月("S04", "11401");  // billed in the next year
    }
};

TEST_F(營業額總表測試, 依請款年月與銷貨日期建立) {
    帳();
    建立營業額總表資料(cn, 條件(true, "110", "114"), "A");
    // April nets 0 in turnover but keeps its profit; the slip never billed
    // counts only by date.
    EXPECT_EQ(表("A"), (QStringList{"113 03=100/40 04=0/50", "114 01=300/200"}));
    建立營業額總表資料(cn, 條件(false, "110", "114"), "A");
    EXPECT_EQ(表("A"), (QStringList{"112 01=100/90", "113 03=100/40 04=0/50", "114 12=300/200"}));
    // One customer; years outside the range left out.
    建立營業額總表資料(cn, 條件(false, "113", "114", "C2"), "A");
    EXPECT_EQ(表("A"), QStringList{"114 12=300/200"});
    建立營業額總表資料(cn, 條件(true, "115", "120"), "A");
    EXPECT_TRUE(表("A").isEmpty());
}

TEST_F(營業額總表測試, 兩個工作階段互不影響且失敗時保留舊資料) {
    帳();
    建立營業額總表資料(cn, 條件(true, "113", "113"), "A");
    建立營業額總表資料(cn, 條件(false, "112", "112"), "B");
    EXPECT_EQ(表("A"), QStringList{"113 03=100/40 04=0/50"});
    EXPECT_EQ(表("B"), QStringList{"112 01=100/90"});
    // A build that fails rolls back: A keeps its rows.
    cn.執行("DROP VIEW 請款明細1");
    EXPECT_THROW(建立營業額總表資料(cn, 條件(false, "110", "114"), "A"), 資料庫錯誤);
    EXPECT_EQ(表("A"), QStringList{"113 03=100/40 04=0/50"});
    EXPECT_FALSE(cn.交易中());
}

TEST_F(營業額總表測試, 年度文字與預設年度) {
    for (const auto& [in, out] : QVector<QPair<QString, QString>>{
             {"5", "005"}, {"12", "012"}, {" 113 ", "113"}, {"", ""}})
        EXPECT_EQ(年度文字(in), out) << in.toStdString();
    EXPECT_EQ(預設起年度(QDate(2024, 12, 31)), "110");
    EXPECT_EQ(預設起年度(QDate(2024, 6, 15)), "109");
    營業額總表條件 c = 條件(false, "110", "113", "C1");
    c.客戶簡稱 = "甲";
    寫入營業額總表(c, g());
    EXPECT_EQ(g().g列印選項, 2);
    const 營業額總表條件 r = 讀取營業額總表(g());
    EXPECT_FALSE(r.依請款年月);
    EXPECT_EQ(r.客戶簡稱, "甲");
}

// The party box: a code typed is that customer's, though another
// customer's short name is the same text; a short name two customers
// share is the lower code's.
TEST_F(營業額總表測試, 客戶框先找代號) {
    cn.執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱) VALUES ('A901', 'B901'), ('B901', '乙客'), "
            "('C902', '丙客'), ('C901', '丙客')");
    EXPECT_EQ(依客戶代號取得客戶資料(cn, "丙客"), (QStringList{"C901", "丙客"}));
    EXPECT_EQ(依客戶代號取得客戶資料(cn, "B901"), (QStringList{"B901", "乙客"}));
    EXPECT_EQ(依客戶代號取得客戶資料(cn, "乙客"), (QStringList{"B901", "乙客"}));
    EXPECT_EQ(依客戶代號取得客戶資料(cn, "A901"), (QStringList{"A901", "B901"}));
}

TEST_F(營業額總表測試, 建立時經索引讀取銷貨資料) {
    struct 例 { bool 請款; QString 索引; };
    for (const 例& e : QVector<例>{{true, "銷貨資料_請款年月"}, {false, "銷貨資料_日期單號"}}) {
        const 語法 q = 營業額總表建立語法(條件(e.請款, "110", "114"), "A");
        const QString 計畫 = 查詢計畫(cn, q.sql, q.參數).join(u'\n');
        EXPECT_TRUE(計畫.contains(e.索引)) << 計畫.toStdString();
    }
}

class 營業額排行測試 : public 銷貨明細資料 {
  protected:
    void SetUp() override {
        銷貨明細資料::SetUp();
        cn.執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 客戶全銜) VALUES ('C3', '丙', '丙公司'), "
                "('C4', '丁', '丁公司')");
        // C1: E1 sells 5 × P1 (500) and takes 1 back (-100); E2 sells P2
        // 2 × 150; a sample line of C1 never counts. C2: 300 of P1. C3:
        // a sale fully returned (left out). C4: a return only (-50).
        加單("S01", "1140301", "C1", "E1", {{.數量 = "5", .小計 = "500"}});
        加單("S02", "1140302", "C1", "E1", {{.數量 = "1", .小計 = "100"}}, "退貨");
        加單("S03", "1140303", "C1", "E2", {{.產品代號 = "P2", .產品名稱 = "螺帽", .數量 = "2", .小計 = "300"}});
        加單("S04", "1140304", "C1", "E1", {{.數量 = "9", .小計 = "900"}}, "銷貨", "N", "樣品");
        加單("S05", "1140305", "C2", "E2", {{.數量 = "3", .小計 = "300"}});
        加單("S06", "1140306", "C3", "E1", {{.數量 = "1", .小計 = "100"}});
        加單("S07", "1140307", "C3", "E1", {{.數量 = "1", .小計 = "100"}}, "退貨");
        加單("S08", "1140308", "C4", "E2", {{.數量 = "1", .小計 = "50"}}, "退貨");
    }

    QStringList 列(營業額排行表 表, qint16 排序, const 本人業務限制& 本人 = {}) {
        營業額排行條件 c;
        c.排序方式 = 排序;
        c.本人 = 本人;
        const QString 細 = 表 == 營業額排行表::客戶產品 ? "產品代號"
                           : 表 == 營業額排行表::客戶業務 ? "業務員代號" : "客戶全銜";
        return 查詢列(cn, 營業額排行陳述(表, c).查詢語法(),
                      {"客戶代號", 細, "銷貨數量", "退貨數量", "數量", "金額"});
    }
};

TEST_F(營業額排行測試, 三表的數量金額與順序) {
    struct 例 {
        營業額排行表 表;
        qint16 排序;
        QStringList 列;
    };
    const QVector<例> 例們 = {
        {營業額排行表::客戶, 1, {"C1|甲公司|7|-1|6|700", "C2|乙公司|3|0|3|300", "C4|丁公司|0|-1|-1|-50"}},
        {營業額排行表::客戶, 2, {"C1|甲公司|7|-1|6|700", "C2|乙公司|3|0|3|300", "C4|丁公司|0|-1|-1|-50"}},
        {營業額排行表::客戶產品, 1, {"C1|P1|5|-1|4|400", "C1|P2|2|0|2|300", "C2|P1|3|0|3|300", "C4|P1|0|-1|-1|-50"}},
        {營業額排行表::客戶業務, 1, {"C1|E1|5|-1|4|400", "C1|E2|2|0|2|300", "C2|E2|3|0|3|300", "C4|E2|0|-1|-1|-50"}},
    };
    for (const 例& e : 例們)
        EXPECT_EQ(列(e.表, e.排序), e.列) << static_cast<int>(e.表) << "/" << e.排序;
}

TEST_F(營業額排行測試, 依代號排序與本人限制) {
    加單("S09", "1140309", "C1", "E1", {{.產品代號 = "P0", .產品名稱 = "墊片", .數量 = "1", .小計 = "10"}});
    EXPECT_EQ(列(營業額排行表::客戶產品, 2).mid(0, 3),
              (QStringList{"C1|P0|1|0|1|10", "C1|P1|5|-1|4|400", "C1|P2|2|0|2|300"}));
    EXPECT_EQ(列(營業額排行表::客戶產品, 1).mid(0, 3),
              (QStringList{"C1|P1|5|-1|4|400", "C1|P2|2|0|2|300", "C1|P0|1|0|1|10"}));
    g().g管理者.clear();
    g().g銷貨作業細部 = QStringLiteral("0000000100");
    g().g業務員代號 = QStringLiteral("E2");
    const 營業額排行條件 c = 讀取營業額排行(g());
    EXPECT_TRUE(c.本人.限制);
    EXPECT_EQ(列(營業額排行表::客戶業務, 1, c.本人),
              (QStringList{"C1|E2|2|0|2|300", "C2|E2|3|0|3|300", "C4|E2|0|-1|-1|-50"}));
}

TEST_F(營業額排行測試, 三表經索引讀取銷貨資料) {
    營業額排行條件 c;
    c.起日 = "1140101";
    c.末日 = "1141231";
    for (auto 表 : {營業額排行表::客戶, 營業額排行表::客戶產品, 營業額排行表::客戶業務}) {
        const 語法 q = 營業額排行陳述(表, c).查詢語法();
        const QStringList 計畫 = 查詢計畫(cn, q.sql, q.參數);
        bool 索引 = false;
        for (const QString& s : 計畫)
            if (s.contains(QStringLiteral("銷貨資料")))
                索引 = s.startsWith(QStringLiteral("SEARCH")) && s.contains(QStringLiteral("INDEX"));
        EXPECT_TRUE(索引) << 計畫.join(u'\n').toStdString();
    }
}

}  // namespace
