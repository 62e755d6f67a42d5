// The sales rankings read the whole months (and a product's whole years) of
// their period from the kept sums and only the lines of its partial
// months. Every ranking that reads them must give the rows, in the order,
// to the last bit, that its statement over the lines gives, over periods
// cut mid-month and mid-year, on a book that holds what the criteria treat
// apart: returns, samples (and a remark that only looks like one), blank,
// NULL and trailing-blank codes, a code with two product names, a line
// without its slip, a slip without a date, dates of odd lengths, amounts
// with more decimals than the sums keep. The sums follow every write of
// the sales tables and the history deletion, a rebuild refills them, and a
// file upgraded to them gets them filled from its lines.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/排行月計填入.h"
#include "data/資料模型.h"
#include "platform/database/資料庫.h"
#include "reports/common/排行月計.h"
#include "reports/productrank/產品排行陳述.h"
#include "reports/salesrank/業務排行條件.h"
#include "reports/turnover/營業額排行陳述.h"
#include "support/排行月計檢查.h"
#include "support/暫存資料庫.h"
#include "transfer/maintenance/歷史資料刪除.h"

namespace {

void 填入帳簿(資料庫連線& cn) {
    cn.執行腳本(
        "INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 客戶全銜) VALUES "
        "('C1', '甲', '甲公司'), ('C2', '乙', '乙公司'), ('C3', '丙', NULL), ('', '空白', "
        "'空白客戶');"
        "INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES ('E1', '王'), ('E2', '李'), ('', "
        "'無名');");
    // slip, date, kind, customer, salesperson, remark ("-" for NULL)
    const QStringList 單據[] = {
        {"S01", "1121215", "銷貨", "C1", "E1", ""},
        {"S02", "1130105", "銷貨", "C2", "E1", "-"},
        {"S03", "1130115", "退貨", "C1", "E2", ""},
        {"S04", "1130120", "銷貨", "C1", "E2", "樣品"},
        {"S05", "1130131", "銷貨", "C1 ", "E2 ", ""},
        {"S06", "1130201", "銷貨", "", "", ""},
        {"S07", "1130214", "銷貨", "C9", "E9", "樣品 "},
        {"S08", "1130215", "退貨", "C2", "E1", ""},
        {"S09", "-", "銷貨", "C3", "E2", ""},
        {"S10", "99999999", "銷貨", "C2", "E2", ""},
        {"S11", "1130616", "銷貨", "C3", "E1", ""},
        {"S12", "1131231", "銷貨", "-", "-", ""},
        {"S13", "1140101", "銷貨", "C1", "E1", ""},
        {"S14", "1140310", "銷貨", "C2", "E2", ""},
        {"S15", "1140311", "退貨", "C1", "E1", ""},
        {"S16", "", "銷貨", "C2", "E1", ""},
        {"S17", "113", "銷貨", "C1", "E2", ""},
        {"S18", "1130615", "銷貨", "C2", "-", ""},
        {"S19", "1150105", "其他", "C3", "E2", ""},
        {"S20", "1130110", "銷貨", "C2", "E1", "樣品"},
        {"S41", "11312", "銷貨", "C1", "E1", ""},
        {"S42", "11401319", "銷貨", "C2", "E2", ""},
        {"S43", "1140615", "銷貨", "C1", "E1", ""},
    };
    for (const QStringList& s : 單據)
        cn.執行(
            "INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 單別, 客戶代號, 業務員代號, 備註) "
            "VALUES (?, nullif(?, '-'), ?, nullif(?, '-'), nullif(?, '-'), nullif(?, '-'))",
            {s[0], s[1], s[2], s[3], s[4], s[5]});
    // slip, line, product, name ("-" for NULL), quantity, amount
    const QStringList 明細[] = {
        {"S01", "1", "P1", "螺絲", "10", "1000"},
        {"S01", "2", "P2", "螺帽", "5", "250.5"},
        {"S02", "1", "P1", "螺絲", "3", "300.1"},
        {"S02", "2", "P1", "螺絲釘", "2", "300.1"},
        {"S02", "3", "P3", "", "1", "99.25"},
        {"S03", "1", "P1", "螺絲", "-2", "-200.2"},
        {"S04", "1", "P2", "螺帽", "100", "9999"},
        {"S05", "1", "P1 ", "螺絲", "4", "400"},
        {"S06", "1", "P2", "螺帽", "6", "333.3"},
        {"S06", "2", "", "雜項", "1", "10"},
        {"S06", "3", "-", "-", "1", "0.1"},
        {"S07", "1", "P4", "墊片", "7", "70.7"},
        {"S08", "1", "P4", "墊片", "-7", "-70.7"},
        {"S09", "1", "P3", "", "8", "800"},
        {"S10", "1", "P2", "螺帽", "9", "900"},
        {"S11", "1", "P3", "", "2", "20.125"},
        {"S11", "2", "P5", "墊圈", "0", "0"},
        {"S12", "1", "P2", "螺帽", "1", "0.2"},
        {"S99", "1", "P1", "螺絲", "1000", "100000"},
        {"S13", "1", "P1", "螺絲", "1.23456", "0.00005"},
        {"S13", "2", "P2", "螺帽", "3", "0.3"},
        {"S14", "1", "P1", "螺絲", "2", "300.1"},
        {"S14", "2", "P3", "", "1", "99.25"},
        {"S15", "1", "P2", "螺帽", "-3", "-0.3"},
        {"S16", "1", "P1", "螺絲", "5", "50"},
        {"S17", "1", "P2", "螺帽", "2", "20"},
        {"S18", "1", "P1", "螺絲釘", "1", "0.7"},
        {"S19", "1", "P1", "螺絲", "1", "11"},
        {"S20", "1", "P3", "", "4", "44"},
        {"S14", "3", "P2", "螺帽", "abc", "1,5"},
        {"S41", "1", "P1", "螺絲", "1", "10"},
        {"S42", "1", "P2", "螺帽", "2", "20.5"},
        {"S43", "1", "P3", "", "1", "5"},
    };
    for (const QStringList& d : 明細)
        cn.執行(
            "INSERT INTO 銷貨明細 (銷貨單號, 序, 產品代號, 產品名稱, 應收數量, 應收小計) "
            "VALUES (?, ?, nullif(?, '-'), nullif(?, '-'), ?, ?)",
            {d[0], d[1].toInt(), d[2], d[3], d[4], d[5]});
}

// Each value as text, a number to the last bit.
QString 文字(const QVariant& x) {
    return x.isNull()                        ? QStringLiteral("<null>")
           : x.typeId() == QMetaType::Double ? QString::number(x.toDouble(), 'g', 17)
                                             : x.toString();
}
QList<QStringList> 列於(資料庫連線& cn, const 語法& q) {
    QList<QStringList> r;
    for (auto rs = cn.查詢(q.sql, q.參數); !rs.eof(); rs.MoveNext()) {
        QStringList v;
        for (int i = 0; i < rs.欄位數(); ++i) v << 文字(rs.值(i));
        r << v;
    }
    return r;
}

class 排行月計測試 : public ::testing::Test {
  protected:
    暫存資料庫 db;
    資料庫連線 cn{db.連線字串()};

    void SetUp() override { 填入帳簿(cn); }

    QList<QStringList> 列(const 語法& q) { return 列於(cn, q); }

    // The run from the sums gives the lines' rows in their order; a run
    // that the sums do not serve (讀月計 false) reads the lines.
    void 比較(const 彙總陳述& 月計, const 彙總陳述& 明細, bool 讀月計 = true) {
        const 語法 q = 月計.查詢語法();
        ASSERT_EQ(q.sql.contains(QStringLiteral("銷貨排行月計")), 讀月計) << q.sql.toStdString();
        const 語法 舊 = 明細.查詢語法();
        ASSERT_FALSE(舊.sql.contains(QStringLiteral("銷貨排行月計"))) << 舊.sql.toStdString();
        const QList<QStringList> 新列 = 列(q), 舊列 = 列(舊);
        EXPECT_EQ(新列, 舊列) << q.sql.toStdString() << "\n" << 舊.sql.toStdString();
        EXPECT_EQ(月計.有資料(cn), !舊列.isEmpty());
        // Read a key at a time: the same rows in the same order.
        if (月計.分段) {
            QList<QStringList> 分段列;
            彙總游標 段(cn, 月計);
            while (段.下一筆()) {
                QStringList v;
                for (const QVariant& x : 段.列()) v << 文字(x);
                分段列 << v;
            }
            EXPECT_EQ(分段列, 舊列);
            ++分段數;
        }
        ++比較數;
        if (!舊列.isEmpty()) ++有列數;
    }
    int 比較數 = 0, 有列數 = 0, 分段數 = 0;
};

struct 期間 {
    const char *起, *末;
};
// Every date; a year, a month and a day cut mid-month; across years; from a
// month's first day; dates of three characters; an empty and a reversed
// range; the slips past every real date.
const 期間 期間們[] = {
    {"", ""},
    {"", "9999999"},
    {"1130101", "1131231"},
    {"1130110", "1130215"},
    {"1130115", "1130115"},
    {"1130105", "1130131"},
    {"1121216", "1140310"},
    {"1121215", "1150105"},
    {"1130201", "1140311"},
    {"113", "1130615"},
    {"", "113"},
    {"1130616", "1130615"},
    {"1140101", "99999999"},
    {"1130120", "114"},
    // whole months and years at either end, and ends whose month holds a
    // slip dated outside the range in odd lengths (11312, 11401319)
    {"1130101", "1130131"},
    {"1130201", "1131231"},
    {"1130101", "1140331"},
    {"1140101", "1141231"},
    {"1121201", "1140131"},
    {"1131201", "1131231"},
    {"1130301", "1130630"},
    {"1121201", "1150131"},
    {"113", "1131231"},
    {"1121216", "113"},
    // an end in the first half of its year, or the last end in the second
    {"1130110", "1140915"},
    {"1121216", "1140915"},
    {"1130701", "1141130"},
    {"1130601", "1140701"},
    // a middle stretch of the history cut mid-month: both ends in the
    // first half of their years, both in the second, the first end late and
    // the last early, the halves' edges; ends on a month's or a year's first
    // or last day
    {"1120315", "1150415"},
    {"1120815", "1150915"},
    {"1121130", "1140116"},
    {"1130630", "1140701"},
    {"1130701", "1140630"},
    {"1121231", "1150101"},
    {"1130131", "1140301"},
    {"1130201", "1140228"},
    {"1130102", "1141230"},
};

TEST_F(排行月計測試, 產品排行同明細) {
    struct 代號例 {
        const char *起產品, *末產品, *起客戶, *末客戶, *起業務, *末業務;
    };
    const 代號例 代號們[] = {
        {"", "", "", "", "", ""},
        {"P1", "P1", "C1", "C2", "E1", ""},
        {"P", "P2", "", "C", "", "E1"},
    };
    // A part of the name: its wildcards keep their meaning.
    const char* 名稱們[] = {"", "螺絲", "%", "帽", "螺_"};
    for (const 期間& p : 期間們)
        for (const 代號例& k : 代號們)
            for (const char* 名稱 : 名稱們)
                for (const 產品排行表 表 :
                     {產品排行表::產品, 產品排行表::產品客戶, 產品排行表::產品業務})
                    for (bool 依代號 : {false, true}) {
                        SCOPED_TRACE(std::string(p.起) + "-" + p.末 + " " + k.起產品 + " " + 名稱 +
                                     " " + std::to_string(int(表)) + std::to_string(依代號));
                        產品排行輸入 in{.起日 = p.起,
                                        .末日 = p.末,
                                        .起產品 = k.起產品,
                                        .末產品 = k.末產品,
                                        .產品名稱 = QString::fromUtf8(名稱),
                                        .起客戶 = k.起客戶,
                                        .末客戶 = k.末客戶,
                                        .起業務 = k.起業務,
                                        .末業務 = k.末業務,
                                        .依代號 = 依代號};
                        const 產品排行條件 c = 建立產品排行條件(in, 表);
                        比較(產品排行陳述(表, c), 產品排行陳述(表, c, true),
                             表 == 產品排行表::產品);
                    }
    EXPECT_GT(有列數, 比較數 / 2);
    // By customer or salesperson over more than a year, read a product at a
    // time.
    EXPECT_GT(分段數, 比較數 / 4);
}

TEST_F(排行月計測試, 客戶營業額排行同明細) {
    const 期間 客戶們[] = {{"", ""}, {"C1", "C1"}, {"", "C1 "}, {"C2", ""}};
    for (const 期間& p : 期間們)
        for (const 期間& k : 客戶們)
            for (const 營業額排行表 表 :
                 {營業額排行表::客戶, 營業額排行表::客戶產品, 營業額排行表::客戶業務})
                for (qint16 排序 : {1, 2}) {
                    SCOPED_TRACE(std::string(p.起) + "-" + p.末 + " " + k.起 + "-" + k.末 + " " +
                                 std::to_string(int(表)) + std::to_string(排序));
                    營業額排行條件 c{.起日 = p.起,
                                     .末日 = *p.末 ? p.末 : 開放末日,
                                     .起客戶 = k.起,
                                     .末客戶 = *k.末 ? k.末 : 開放末代號,
                                     .排序方式 = 排序};
                    比較(營業額排行陳述(表, c), 營業額排行陳述(表, c, true),
                         表 != 營業額排行表::客戶產品);
                }
    EXPECT_GT(有列數, 比較數 / 2);
}

TEST_F(排行月計測試, 業務排行表一同明細) {
    const 期間 業務們[] = {{"", ""}, {"E1", "E1"}, {"", "E2 "}};
    for (const 期間& p : 期間們)
        for (const 期間& k : 業務們)
            for (const 業務排行 排行 : {業務排行::業務, 業務排行::業務客戶, 業務排行::業務產品}) {
                SCOPED_TRACE(std::string(p.起) + "-" + p.末 + " " + k.起 + " " +
                             std::to_string(int(排行)));
                const 業務排行條件 c = 建立業務排行條件(p.起, p.末, k.起, k.末, 排行, {});
                比較(業務排行陳述(c), 業務排行陳述(c, true), 排行 != 業務排行::業務產品);
            }
    EXPECT_GT(有列數, 比較數 / 2);
}

// What the sums cannot answer keeps the lines: the own salesperson, a product by customer or
// salesperson (nearly a row per line), and table 2 of the salesperson rankings (costs).
TEST_F(排行月計測試, 月計答不了的條件讀明細) {
    const 本人業務限制 本人{true, QStringLiteral("E1")};
    產品排行條件 限制 = 建立產品排行條件({}, 產品排行表::產品客戶);
    限制.本人 = 本人;
    產品排行條件 限制表一 = 建立產品排行條件({}, 產品排行表::產品);
    限制表一.本人 = 本人;
    營業額排行條件 營業{.本人 = 本人};
    const 彙總陳述 明細們[] = {
        產品排行陳述(產品排行表::產品, 限制表一),
        產品排行陳述(產品排行表::產品客戶, 限制),
        營業額排行陳述(營業額排行表::客戶, 營業),
        業務排行陳述(建立業務排行條件({}, {}, {}, {}, 業務排行::業務客戶, 本人)),
        業務排行陳述(建立業務排行條件({}, {}, {}, {}, 業務排行::業務成本, {})),
        產品排行陳述(產品排行表::產品業務, 建立產品排行條件({}, 產品排行表::產品業務)),
        營業額排行陳述(營業額排行表::客戶產品, {}),
        業務排行陳述(建立業務排行條件({}, {}, {}, {}, 業務排行::業務產品, {})),
        業務排行陳述(建立業務排行條件({}, {}, {}, {}, 業務排行::產品成本, {})),
    };
    for (const 彙總陳述& s : 明細們) {
        EXPECT_FALSE(s.查詢語法().sql.contains(QStringLiteral("銷貨排行月計")))
            << s.查詢語法().sql.toStdString();
        EXPECT_NO_THROW(列(s.查詢語法()));
    }
}

// A whole month or year at an end of the period is read from its sums, an
// end whose month or year holds a slip outside the range from its lines:
// a sum changed by hand shows in the ranking exactly when it is read.
TEST_F(排行月計測試, 整月整年讀月計) {
    struct 例 {
        const char *起, *末, *表, *期;  // the period, the sums' table and row changed
        bool 讀月計;
    };
    const 例 例們[] = {
        {"1130101", "1130131", "銷貨排行月計_產品", "11301", true},
        {"1130106", "1130131", "銷貨排行月計_產品", "11301", false},  // a slip on the 5th
        {"1130102", "1130131", "銷貨排行月計_產品", "11301", true},   // none on the 1st
        {"1130101", "1130130", "銷貨排行月計_產品", "11301", false},
        {"1130101", "1131231", "銷貨排行年計_產品", "113", false},  // the slip dated 113
        {"1130101", "1131231", "銷貨排行月計_產品", "11301", true},
        {"1131201", "1131231", "銷貨排行月計_產品", "11312", false},  // the slip dated 11312
        {"1140101", "1140131", "銷貨排行月計_產品", "11401", false},  // the slip dated 11401319
        {"1140101", "1141231", "銷貨排行年計_產品", "114", true},
        {"1140102", "1141231", "銷貨排行年計_產品", "114", false},
        {"1121201", "1140331", "銷貨排行年計_產品", "112", true},
        {"1121201", "1140331", "銷貨排行月計_產品", "11212", false},  // in its whole year
        {"1121201", "1140331", "銷貨排行年計_產品", "113", true},
        {"1121201", "1140331", "銷貨排行月計_產品", "11403", true},
        {"1121201", "1140310", "銷貨排行月計_產品", "11403", false},
        {"1121216", "1131231", "銷貨排行年計_產品", "113", true},
        {"1121216", "1131231", "銷貨排行月計_產品", "11212", false},
        // a year less its months outside the range
        {"1130110", "1140915", "銷貨排行年計_產品", "113", true},
        {"1130110", "1140915", "銷貨排行月計_產品", "11301", true},
        {"1130110", "1140915", "銷貨排行年計_產品", "114", true},
        {"1130110", "1140915", "銷貨排行月計_產品", "11401", false},
    };
    for (const 例& e : 例們) {
        SCOPED_TRACE(std::string(e.起) + "-" + e.末 + " " + e.表 + " " + e.期);
        const 產品排行條件 c = 建立產品排行條件({.起日 = e.起, .末日 = e.末}, 產品排行表::產品);
        const 語法 q = 產品排行陳述(產品排行表::產品, c).查詢語法();
        const QList<QStringList> 前 = 列(q);
        ASSERT_EQ(前, 列(產品排行陳述(產品排行表::產品, c, true).查詢語法()));
        const QString 期欄 =
            QString::fromUtf8(e.表).contains(QStringLiteral("年計")) ? "年" : "年月";
        {
            交易 t(cn);
            ASSERT_GT(
                cn.執行(QStringLiteral(
                            "UPDATE %1 SET 金額 = 金額 + 1230000 WHERE %2 = ? AND 產品代號 = 'P1' "
                            "AND 產品名稱 = '螺絲' AND 樣品 = 0")
                            .arg(QString::fromUtf8(e.表), 期欄),
                        {QString::fromUtf8(e.期)}),
                0);
            EXPECT_EQ(列(q) != 前, e.讀月計);
        }
    }
}

// The statement of a product ranking over 來源 (sums per product and kind,
// groups with a quantity or an amount, in key order), and the same over
// the lines of 起..末.
語法 產品和(const 報表陳述& 來源) {
    報表陳述 s = 來源;
    return {QStringLiteral("SELECT 產品代號, 產品名稱, 單別, sum(應收數量), sum(應收小計) FROM ") +
                s.來源 +
                QStringLiteral(" GROUP BY 產品代號, 產品名稱, 單別 HAVING sum(應收數量) <> 0 OR "
                               "sum(應收小計) <> 0 ORDER BY 產品代號, 產品名稱, 單別"),
            s.來源參數};
}
語法 明細產品和(const QString& 起, const QString& 末) {
    return {
        QStringLiteral(
            "SELECT 產品代號, 產品名稱, 單別, sum(CAST(round(應收數量 * 10000) AS INTEGER)), "
            "sum(CAST(round(應收小計 * 10000) AS INTEGER)) FROM 銷貨排行明細 WHERE 備註 <> '樣品' "
            "AND 異動日期 >= ? AND 異動日期 <= ? GROUP BY 產品代號, 產品名稱, 單別 HAVING "
            "sum(CAST(round(應收數量 * 10000) AS INTEGER)) <> 0 OR "
            "sum(CAST(round(應收小計 * 10000) AS INTEGER)) <> 0 ORDER BY 產品代號, 產品名稱, 單別"),
        {起, 末}};
}

// Over more than a year a period is read either from its years or as the
// history less the years, months and lines outside it: both give the
// lines' sums of every period, whatever its ends (cut mid-month, whole
// months, dates of odd lengths, open ends).
TEST_F(排行月計測試, 全期減期外同期內) {
    int 讀總計 = 0;
    for (const 期間& p : 期間們) {
        const QString 起 = QString::fromUtf8(p.起), 末 = *p.末 ? QString::fromUtf8(p.末) : 開放末日;
        const QList<QStringList> 明細列 = 列(明細產品和(起, 末));
        for (const 排行月計::讀法 法 :
             {排行月計::讀法::期內, 排行月計::讀法::期外, 排行月計::讀法::自動}) {
            SCOPED_TRACE(std::string(p.起) + "-" + p.末 + " " + std::to_string(int(法)));
            報表陳述 s;
            排行月計::套用(s, 排行月計::維度::產品, 起, 末, 法);
            const bool 總計 = s.來源.contains(QStringLiteral("銷貨排行總計_產品"));
            if (法 == 排行月計::讀法::期內) {
                EXPECT_FALSE(總計);
            } else if (法 == 排行月計::讀法::期外 && 總計) {
                ++讀總計;
            }
            EXPECT_EQ(列(產品和(s)), 明細列) << s.來源.toStdString();
        }
    }
    // Every period over more than a year, with ends of any length.
    EXPECT_EQ(讀總計, 25);
}

// Whether the product ranking over 起..末 reads the history's sums: a sum of
// it changed by hand (and put back) shows in the ranking exactly then.
bool 讀總計(資料庫連線& cn, const char* 起, const char* 末) {
    const 產品排行條件 c = 建立產品排行條件({.起日 = 起, .末日 = 末}, 產品排行表::產品);
    const 語法 q = 產品排行陳述(產品排行表::產品, c).查詢語法();
    const QList<QStringList> 前 = 列於(cn, q);
    EXPECT_FALSE(前.isEmpty());
    交易 t(cn);
    cn.執行("UPDATE 銷貨排行總計_產品 SET 金額 = 金額 + 1230000 WHERE 產品代號 = 'P1'");
    return 列於(cn, q) != 前;
}

// Left to itself the statement reads the history's sums when more years
// inside the period hold sums than outside it and two more (the history's
// rows counted as two years').
TEST(排行月計讀法, 期內年多於期外與總計時讀總計) {
    暫存資料庫 db;
    資料庫連線 cn(db.連線字串());
    // Two products sold every year from 105 to 114, a third in 105 only.
    for (int y = 105; y <= 114; ++y) {
        const QString 單 = QStringLiteral("S%1").arg(y);
        cn.執行("INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 單別) VALUES (?, ?, '銷貨')",
                {單, QStringLiteral("%1").arg(y) + QStringLiteral("0610")});
        for (int i = 1; i <= (y == 105 ? 3 : 2); ++i)
            cn.執行(
                "INSERT INTO 銷貨明細 (銷貨單號, 序, 產品代號, 產品名稱, 應收數量, 應收小計) "
                "VALUES (?, ?, ?, '品', '1', ?)",
                {單, i, QStringLiteral("P%1").arg(i), QString::number(y * 10 + i)});
    }
    struct 例 {
        const char *起, *末;
        bool 讀總計;
    };
    const 例 例們[] = {
        {"1050115", "1141215", true},   // 8 years inside, none outside
        {"1060101", "1141231", true},   // 7 inside, 105 outside
        {"1070101", "1141231", true},   // 6 inside, 105-106 outside
        {"1080101", "1141231", false},  // 5 inside, 105-107 outside
        {"1080315", "1120815", false},  // 3 inside, 105-107 and 113-114 outside
        {"1050101", "1080630", false},  // 2 inside, 109-114 outside
        {"1130101", "1141231", false},  // none inside
    };
    for (const 例& e : 例們) {
        SCOPED_TRACE(std::string(e.起) + "-" + e.末);
        EXPECT_EQ(讀總計(cn, e.起, e.末), e.讀總計);
    }
}

// A history with years of no sales (107, 108, 111, 112): a year without
// sums counts neither inside the period nor outside it, and a period over
// it, with ends cut mid-month in either half of a year, on a month's first
// or last day or in a year without sales, gives the lines' sums read either
// way.
TEST(排行月計讀法, 有空年的歷史) {
    暫存資料庫 db;
    資料庫連線 cn(db.連線字串());
    // The 5th and the 25th of February, June, July and November of each
    // year with sales, a return every 25 July; a third product in 105.
    for (const int y : {105, 106, 109, 110, 113, 114})
        for (const char* m : {"02", "06", "07", "11"})
            for (const char* d : {"05", "25"}) {
                const QString 日 = QString::number(y) + QString::fromUtf8(m) + QString::fromUtf8(d);
                const QString 單 = QStringLiteral("S") + 日;
                const bool 退 = QString::fromUtf8(m) == "07" && QString::fromUtf8(d) == "25";
                cn.執行("INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 單別) VALUES (?, ?, ?)",
                        {單, 日, 退 ? QStringLiteral("退貨") : QStringLiteral("銷貨")});
                for (int i = 1; i <= (y == 105 ? 3 : 2); ++i)
                    cn.執行(
                        "INSERT INTO 銷貨明細 (銷貨單號, 序, 產品代號, 產品名稱, 應收數量, "
                        "應收小計) VALUES (?, ?, ?, '品', ?, ?)",
                        {單, i, QStringLiteral("P%1").arg(i), 退 ? "-1" : "2",
                         QString::number((退 ? -1 : 1) * (日.toInt() % 9973 + i) / 8.0)});
            }
    struct 例 {
        const char *起, *末;
        bool 讀總計;
    };
    const 例 例們[] = {
        {"1050315", "1140815", true},   // 106, 109, 110, 113 inside, none outside
        {"1050815", "1140315", true},   // the same, the halves the other way
        {"1051130", "1140201", true},   // from a month's last day to its first
        {"1060101", "1141231", false},  // 109, 110, 113 inside, 105 outside
        {"1060625", "1130706", false},  // 109, 110 inside, 105 and 114 outside
        {"1070101", "1121231", false},  // both ends in years without sales
        {"1080615", "1110615", false},  // the same cut mid-year
        {"1061130", "1130201", false},  // 109, 110 inside
        {"1091231", "1130101", false},  // 110 inside
    };
    for (const 例& e : 例們) {
        SCOPED_TRACE(std::string(e.起) + "-" + e.末);
        const QList<QStringList> 明細列 = 列於(cn, 明細產品和(e.起, e.末));
        ASSERT_FALSE(明細列.isEmpty());
        for (const 排行月計::讀法 法 :
             {排行月計::讀法::期內, 排行月計::讀法::期外, 排行月計::讀法::自動}) {
            SCOPED_TRACE(int(法));
            報表陳述 s;
            排行月計::套用(s, 排行月計::維度::產品, e.起, e.末, 法);
            EXPECT_EQ(列於(cn, 產品和(s)), 明細列) << s.來源.toStdString();
        }
        const 產品排行條件 c = 建立產品排行條件({.起日 = e.起, .末日 = e.末}, 產品排行表::產品);
        EXPECT_EQ(列於(cn, 產品排行陳述(產品排行表::產品, c).查詢語法()),
                  列於(cn, 產品排行陳述(產品排行表::產品, c, true).查詢語法()));
        EXPECT_EQ(讀總計(cn, e.起, e.末), e.讀總計);
    }
}

// The sums follow every write of the sales tables: a slip's date, kind,
// customer, salesperson and remark, its number, a line's product, name and
// amounts, its slip's number, lines added before their slip, deletes.
TEST_F(排行月計測試, 月計隨每筆寫入) {
    ASSERT_EQ(排行月計檢查::檢查(db.連線字串()), QStringList());
    const char* 寫入們[] = {
        "UPDATE 銷貨資料 SET 異動日期 = '1130301' WHERE 銷貨單號 = 'S02'",
        "UPDATE 銷貨資料 SET 單別 = '退貨' WHERE 銷貨單號 = 'S01'",
        "UPDATE 銷貨資料 SET 客戶代號 = 'C2', 業務員代號 = NULL WHERE 銷貨單號 = 'S05'",
        "UPDATE 銷貨資料 SET 備註 = '樣品' WHERE 銷貨單號 = 'S06'",
        "UPDATE 銷貨資料 SET 備註 = NULL WHERE 銷貨單號 = 'S04'",
        "UPDATE 銷貨資料 SET 異動日期 = NULL WHERE 銷貨單號 = 'S11'",
        "UPDATE 銷貨資料 SET 異動日期 = '1130707' WHERE 銷貨單號 = 'S09'",
        "UPDATE 銷貨資料 SET 銷貨單號 = 'S21' WHERE 銷貨單號 = 'S13'",
        "UPDATE 銷貨明細 SET 銷貨單號 = 'S21' WHERE 銷貨單號 = 'S13'",
        "UPDATE 銷貨明細 SET 應收小計 = '123.45', 應收數量 = '7' WHERE 銷貨單號 = 'S14' AND 序 = 1",
        "UPDATE 銷貨明細 SET 產品代號 = 'P9', 產品名稱 = NULL WHERE 銷貨單號 = 'S01' AND 序 = 2",
        "UPDATE 銷貨明細 SET 銷貨單號 = 'S12', 序 = 5 WHERE 銷貨單號 = 'S99'",
        "UPDATE 銷貨明細 SET 序 = 9 WHERE 銷貨單號 = 'S06' AND 序 = 3",
        "UPDATE 銷貨明細 SET 備註 = 'x' WHERE 銷貨單號 = 'S06'",
        "INSERT INTO 銷貨明細 (銷貨單號, 序, 產品代號, 產品名稱, 應收數量, 應收小計) "
        "VALUES ('S30', 1, 'P1', '螺絲', '2', '20')",
        "INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 單別, 客戶代號, 業務員代號) "
        "VALUES ('S30', '1130303', '銷貨', 'C1', 'E1')",
        "DELETE FROM 銷貨明細 WHERE 銷貨單號 = 'S02' AND 序 = 2",
        "DELETE FROM 銷貨資料 WHERE 銷貨單號 = 'S08'",
        "DELETE FROM 銷貨明細 WHERE 銷貨單號 = 'S08'",
        "DELETE FROM 銷貨明細 WHERE 銷貨單號 = 'S10'",
        "DELETE FROM 銷貨資料 WHERE 銷貨單號 = 'S10'",
        // across a year: a slip's date, a line moved to a slip of another
        // year; a line moved to another product's group; a product's last
        // line taken away
        "UPDATE 銷貨資料 SET 異動日期 = '1131130' WHERE 銷貨單號 = 'S14'",
        "UPDATE 銷貨資料 SET 異動日期 = '1150101' WHERE 銷貨單號 = 'S15'",
        "UPDATE 銷貨明細 SET 銷貨單號 = 'S43', 序 = 2 WHERE 銷貨單號 = 'S41'",
        "UPDATE 銷貨明細 SET 產品代號 = 'P2', 產品名稱 = '螺帽' WHERE 銷貨單號 = 'S14' AND 序 = 2",
        "DELETE FROM 銷貨明細 WHERE 產品代號 = 'P5'",
    };
    for (const char* w : 寫入們) {
        SCOPED_TRACE(w);
        cn.執行(QString::fromUtf8(w));
        EXPECT_EQ(排行月計檢查::檢查(db.連線字串()), QStringList());
    }
    // A rolled-back write leaves the sums as they were.
    {
        交易 t(cn);
        cn.執行("DELETE FROM 銷貨資料 WHERE 銷貨單號 = 'S01'");
    }
    EXPECT_EQ(排行月計檢查::檢查(db.連線字串()), QStringList());
    const 產品排行條件 c = 建立產品排行條件({}, 產品排行表::產品);
    比較(產品排行陳述(產品排行表::產品, c), 產品排行陳述(產品排行表::產品, c, true));
    EXPECT_EQ(cn.單值("SELECT count(*) FROM 銷貨排行總計_產品 WHERE 產品代號 = 'P5'").toInt(), 0);
    cn.執行("DELETE FROM 銷貨明細");
    cn.執行("DELETE FROM 銷貨資料");
    for (const QString& t : 排行月計::表們())
        EXPECT_EQ(cn.單值(QStringLiteral("SELECT count(*) FROM ") + t).toInt(), 0)
            << t.toStdString();
}

// A slip whose kind tells neither 銷貨 nor 退貨 counts under the kind its
// stored signs read, and every write that may turn it moves all its lines:
// its amounts, a line's figures when the slip has no amount, a line put in,
// taken out or moved to or from it, its kind written over.
TEST_F(排行月計測試, 不明單別隨每筆寫入) {
    ASSERT_EQ(排行月計檢查::檢查(db.連線字串()), QStringList());
    const char* 寫入們[] = {
        "INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 單別, 客戶代號, 業務員代號, 合計, 應收合計) "
        "VALUES ('S50', '1130405', '', 'C1', 'E1', '0', '0')",
        "INSERT INTO 銷貨明細 (銷貨單號, 序, 產品代號, 產品名稱, 數量, 小計, 應收數量, 應收小計) "
        "VALUES ('S50', 1, 'P1', '螺絲', '2', '20', '-2', '-20')",
        "INSERT INTO 銷貨明細 (銷貨單號, 序, 產品代號, 產品名稱, 數量, 小計, 應收數量, 應收小計) "
        "VALUES ('S50', 2, 'P2', '螺帽', '1', '5', '1', '5')",
        "UPDATE 銷貨明細 SET 應收數量 = '2', 應收小計 = '20' WHERE 銷貨單號 = 'S50' AND 序 = 1",
        "UPDATE 銷貨明細 SET 數量 = '-1', 小計 = '-5' WHERE 銷貨單號 = 'S50' AND 序 = 2",
        "UPDATE 銷貨資料 SET 合計 = '25', 應收合計 = '25' WHERE 銷貨單號 = 'S50'",
        "UPDATE 銷貨資料 SET 應收合計 = '-25' WHERE 銷貨單號 = 'S50'",
        "UPDATE 銷貨資料 SET 單別 = '退回' WHERE 銷貨單號 = 'S50'",
        "UPDATE 銷貨資料 SET 單別 = '銷貨' WHERE 銷貨單號 = 'S50'",
        "UPDATE 銷貨資料 SET 單別 = NULL, 合計 = '0', 應收合計 = NULL WHERE 銷貨單號 = 'S50'",
        "UPDATE 銷貨明細 SET 銷貨單號 = 'S01', 序 = 7 WHERE 銷貨單號 = 'S50' AND 序 = 2",
        "UPDATE 銷貨明細 SET 銷貨單號 = 'S50', 序 = 3 WHERE 銷貨單號 = 'S03' AND 序 = 1",
        "UPDATE 銷貨明細 SET 數量 = '2', 應收數量 = '-2' WHERE 銷貨單號 = 'S50' AND 序 = 1",
        "UPDATE 銷貨明細 SET 銷貨單號 = 'S19', 序 = 2 WHERE 銷貨單號 = 'S50' AND 序 = 1",
        "UPDATE 銷貨資料 SET 異動日期 = '1140405' WHERE 銷貨單號 = 'S50'",
        "DELETE FROM 銷貨明細 WHERE 銷貨單號 = 'S19' AND 序 = 2",
        "DELETE FROM 銷貨資料 WHERE 銷貨單號 = 'S50'",
        "INSERT INTO 銷貨明細 (銷貨單號, 序, 產品代號, 產品名稱, 數量, 小計, 應收數量, 應收小計) "
        "VALUES ('S51', 1, 'P3', '', '3', '30', '-3', '-30')",
        "INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 單別, 客戶代號, 業務員代號) "
        "VALUES ('S51', '1130406', '退回', 'C2', 'E2')",
        "UPDATE 銷貨資料 SET 總計 = '31', 應收總計 = '31' WHERE 銷貨單號 = 'S51'",
        "DELETE FROM 銷貨明細 WHERE 銷貨單號 = 'S51'",
    };
    for (const char* w : 寫入們) {
        SCOPED_TRACE(w);
        cn.執行(QString::fromUtf8(w));
        EXPECT_EQ(排行月計檢查::檢查(db.連線字串()), QStringList());
    }
    for (const 期間& p : {期間{"1130401", "1130430"}, 期間{"1130405", "1130406"}, 期間{"", ""}}) {
        const 產品排行條件 c = 建立產品排行條件({.起日 = p.起, .末日 = p.末}, 產品排行表::產品);
        比較(產品排行陳述(產品排行表::產品, c), 產品排行陳述(產品排行表::產品, c, true));
    }
}

// The check sees a wrong row and a missing one; the rebuild refills them.
TEST_F(排行月計測試, 檢查與重建) {
    cn.執行(
        "UPDATE 銷貨排行月計_產品 SET 金額 = 金額 + 1 WHERE 產品代號 = 'P1' AND 年月 = '11301'");
    cn.執行("DELETE FROM 銷貨排行年計_產品 WHERE 產品代號 = 'P2'");
    cn.執行(
        "INSERT INTO 銷貨排行月計_客戶業務 (年月, 單別, 樣品, 客戶代號, 業務員代號, 數量, 金額, "
        "筆數) "
        "VALUES ('10001', '銷貨', 0, 'X', 'Y', 1, 1, 1)");
    cn.執行("UPDATE 銷貨排行總計_產品 SET 數量 = 數量 - 1 WHERE 產品代號 = 'P3'");
    cn.執行("DELETE FROM 銷貨排行總計_產品 WHERE 產品代號 = 'P4'");
    const QStringList 違反 = 排行月計檢查::檢查(db.連線字串());
    EXPECT_GE(違反.size(), 5) << 違反.join('\n').toStdString();
    EXPECT_TRUE(違反.join('\n').contains(QStringLiteral("銷貨排行月計_產品 P1/螺絲/11301")))
        << 違反.join('\n').toStdString();
    EXPECT_TRUE(違反.join('\n').contains(QStringLiteral("銷貨排行總計_產品 P4/墊片/銷貨")))
        << 違反.join('\n').toStdString();
    排行月計::重建(cn);
    EXPECT_EQ(排行月計檢查::檢查(db.連線字串()), QStringList());
}

// The rebuild runs inside the caller's transaction (a clean-up empties the
// sales tables and refills the sums in one): rolled back with it, the sums
// are as they were, the wrong row included.
TEST_F(排行月計測試, 重建隨外層交易復原) {
    const QString 金額 = QStringLiteral(
        "SELECT 金額 FROM 銷貨排行月計_產品 WHERE 產品代號 = 'P1' AND 年月 = '11301'");
    cn.執行(
        "UPDATE 銷貨排行月計_產品 SET 金額 = 金額 + 1 WHERE 產品代號 = 'P1' AND 年月 = '11301'");
    const QVariant 錯的 = cn.單值(金額);
    {
        交易 t(cn);
        排行月計::重建(cn);
        EXPECT_NE(cn.單值(金額), 錯的);
    }
    EXPECT_EQ(cn.單值(金額), 錯的);
    排行月計::重建(cn);
    EXPECT_EQ(排行月計檢查::檢查(db.連線字串()), QStringList());
}

// The history deletion takes its slips out of every kept sum through the
// sales tables' triggers, the orphan lines it purges counting nowhere: the
// sums equal the lines after it, and so does a ranking over what is left.
TEST_F(排行月計測試, 歷史資料刪除後月計同明細) {
    const QString 之前 =
        QStringLiteral("SELECT count(*) FROM 銷貨資料 WHERE 異動日期 <= '1130131'");
    const int 前 = cn.單值(之前).toInt();
    {
        交易 t(cn);
        維護::刪除歷史資料(cn, QStringLiteral("11301"));
        t.認可();
    }
    EXPECT_LT(cn.單值(之前).toInt(), 前 - 3);
    EXPECT_EQ(排行月計檢查::檢查(db.連線字串()), QStringList());
    EXPECT_EQ(cn.單值("SELECT count(*) FROM 銷貨排行年計_產品 WHERE 年 = '112'").toInt(), 0);
    for (const 期間& p : {期間{"1121215", "1150105"}, 期間{"", ""}}) {
        const 產品排行條件 c = 建立產品排行條件({.起日 = p.起, .末日 = p.末}, 產品排行表::產品);
        比較(產品排行陳述(產品排行表::產品, c), 產品排行陳述(產品排行表::產品, c, true));
    }
}

// db's file made anew by the scripts below 版本.
void 建立舊檔(暫存資料庫& db, int 版本) {
    QList<資料模型::遷移> 舊;
    for (const 資料模型::遷移& m : 資料模型::全部遷移())
        if (m.版本 < 版本) 舊 << m;
    QFile::remove(db.檔案());
    資料模型::準備資料庫(db.檔案(), db.密碼(), 舊);
}

// db's file made anew by the scripts below 版本, with the book and the rows
// of 另加 written into it, no connection left open on it.
void 建立有帳簿的舊檔(暫存資料庫& db, int 版本, const char* 另加) {
    建立舊檔(db, 版本);
    {
        資料庫連線 cn(db.連線字串());
        填入帳簿(cn);
        cn.執行腳本(QString::fromUtf8(另加));
    }
    資料庫::清空連線池(db.連線字串());
}

// db's file upgraded with no connection left open on it, and what the
// upgrade said of its fill's progress ((n, N) in turn).
QList<QPair<qint64, qint64>> 升級記進度(暫存資料庫& db) {
    資料庫::清空連線池(db.連線字串());
    QList<QPair<qint64, qint64>> 進度;
    EXPECT_EQ(資料模型::準備資料庫(db.檔案(), db.密碼(),
                                   [&](qint64 n, qint64 N) { 進度 << qMakePair(n, N); }),
              資料模型::準備結果::已升級);
    return 進度;
}

// One month's amount of P1 made wrong on purpose.
void 弄錯一月(資料庫連線& cn) {
    ASSERT_EQ(cn.執行("UPDATE 銷貨排行月計_產品 SET 金額 = 金額 + 1 WHERE 產品代號 = 'P1' AND "
                      "產品名稱 = '螺絲' AND 年月 = '11301' AND 單別 = '銷貨' AND 樣品 = 0"),
              1);
}

// A file made before the sums gets them from its lines on upgrade.
TEST(排行月計升級, 舊檔升級後月計同明細) {
    暫存資料庫 db(false);
    建立舊檔(db, 760);
    {
        資料庫連線 cn(db.連線字串());
        ASSERT_FALSE(cn.資料表存在(QStringLiteral("銷貨排行月計_產品")));
        填入帳簿(cn);
    }
    資料庫::清空連線池(db.連線字串());
    EXPECT_EQ(資料模型::準備資料庫(db.檔案(), db.密碼()), 資料模型::準備結果::已升級);
    EXPECT_EQ(排行月計檢查::檢查(db.連線字串()), QStringList());
    資料庫連線 cn(db.連線字串());
    EXPECT_GT(cn.單值("SELECT count(*) FROM 銷貨排行月計_客戶業務").toInt(), 10);
}

// A file whose sums grouped a slip under its stored kind, whatever it read:
// the upgrade moves the lines of the slips whose kind tells neither to the
// kind they count under and leaves every other row as it was.
TEST(排行月計升級, 不明單別移入計入單別) {
    暫存資料庫 db(false);
    建立有帳簿的舊檔(
        db, 913,
        "INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 單別, 客戶代號, 業務員代號, 合計, 應收合計) "
        "VALUES ('S60', '1130105', '', 'C1', 'E1', '10', '-10'), "
        "('S61', '1130105', NULL, 'C1', 'E1', '10', '-10'), "
        "('S62', '1140310', '退回', 'C2', 'E2', '10', '-10'), "
        "('S63', '1140310', '退回', 'C2', 'E2', '10', '10');"
        "INSERT INTO 銷貨明細 (銷貨單號, 序, 產品代號, 產品名稱, 應收數量, 應收小計) VALUES "
        "('S60', 1, 'P1', '螺絲', '-1', '-10'), ('S61', 1, 'P1', '螺絲', '-1', '-10'), "
        "('S62', 1, 'P2', '螺帽', '-1', '-10'), ('S63', 1, 'P2', '螺帽', '1', '10');");
    const QString 可辨列 = QStringLiteral(
        "SELECT group_concat(x, ' ') FROM (SELECT 年月 || '/' || 單別 || '/' || 產品代號 || '/' || "
        "數量 || '/' || 筆數 AS x FROM 銷貨排行月計_產品 WHERE 單別 IN ('銷貨', '退貨') AND "
        "trim(產品代號) NOT IN ('P1', 'P2') ORDER BY 1)");
    QString 前;
    {
        資料庫連線 cn(db.連線字串());
        前 = cn.單值(可辨列).toString();
        EXPECT_EQ(cn.單值("SELECT count(*) FROM 銷貨排行月計_產品 WHERE 單別 = '退回'").toInt(), 1);
    }
    升級記進度(db);
    EXPECT_EQ(排行月計檢查::檢查(db.連線字串()), QStringList());
    資料庫連線 cn(db.連線字串());
    EXPECT_EQ(cn.單值(可辨列).toString(), 前);
    EXPECT_EQ(cn.單值("SELECT count(*) FROM 銷貨排行總計_產品 WHERE trim(coalesce(單別, '')) NOT IN "
                      "('銷貨', '退貨')")
                  .toInt(),
              0);
    EXPECT_EQ(cn.單值("SELECT 數量 || '/' || 筆數 FROM 銷貨排行月計_產品 WHERE 年月 = '11403' AND "
                      "產品代號 = 'P2' AND 單別 = '退貨'")
                  .toString(),
              QStringLiteral("-40000/2"));
}

// What an upgrade told of its progress, (n, N) in turn, is one total from
// the first report on (0 of it, before any script), a figure that only
// rises and ends on the whole.
void 檢查進度只升(const QList<QPair<qint64, qint64>>& 進度) {
    ASSERT_FALSE(進度.isEmpty());
    const qint64 總數 = 進度.first().second;
    EXPECT_GT(總數, 0);
    EXPECT_EQ(進度.first().first, 0);
    for (const auto& p : 進度) EXPECT_EQ(p.second, 總數);
    for (int i = 1; i < 進度.size(); ++i) EXPECT_GT(進度[i].first, 進度[i - 1].first);
    EXPECT_EQ(進度.last(), qMakePair(總數, 總數));
}

// The upgrade says how far it is in one total counted before its first
// script: the fills' lines (once for each read and once for each table
// written, 0810's three and 0850's one) and a share for every other script
// and the commit, so the figure only rises and the steps after the last
// fill move it on to the end.
TEST(排行月計升級, 升級告知進度) {
    暫存資料庫 db(false);
    建立舊檔(db, 760);
    qint64 明細數 = 0;
    {
        資料庫連線 cn(db.連線字串());
        填入帳簿(cn);
        明細數 = cn.單值("SELECT count(*) FROM 銷貨明細").toLongLong();
    }
    ASSERT_GT(明細數, 8);
    const QList<QPair<qint64, qint64>> 進度 = 升級記進度(db);
    檢查進度只升(進度);
    const qint64 總數 = 進度.last().second;
    int 之後 = 0;
    for (const 資料模型::遷移& m : 資料模型::全部遷移())
        if (m.版本 > 850) ++之後;
    // Both fills' lines, a quarter of the lines for each other script from
    // 0760 on and for the commit.
    int 其他 = 1;
    for (const 資料模型::遷移& m : 資料模型::全部遷移())
        if (m.版本 >= 760 && m.版本 != 810 && m.版本 != 850) ++其他;
    EXPECT_EQ(總數, 4 * 明細數 + 2 * 明細數 + 其他 * (明細數 / 4));
    // The fills move the figure within their shares, and every script after
    // the last fill, and the commit, move it on.
    EXPECT_GT(進度.size(), 之後 + 4);
    EXPECT_GE(std::count_if(進度.begin(), 進度.end(),
                            [&](const QPair<qint64, qint64>& p) {
                                return p.first > 總數 - (之後 + 1) * (明細數 / 4);
                            }),
              之後 + 1);
    EXPECT_EQ(排行月計檢查::檢查(db.連線字串()), QStringList());
}

// A failing upgrade has told a figure that only rose, and nothing of it is
// kept: the next upgrade starts again from 0 of the same total.
TEST(排行月計升級, 失敗後再升級從頭計) {
    暫存資料庫 db(false);
    建立舊檔(db, 760);
    {
        資料庫連線 cn(db.連線字串());
        填入帳簿(cn);
        cn.執行("CREATE TABLE 銷貨明細元件 (x)");
    }
    資料庫::清空連線池(db.連線字串());
    QList<QPair<qint64, qint64>> 失敗進度;
    EXPECT_THROW(資料模型::準備資料庫(db.檔案(), db.密碼(),
                                      [&](qint64 n, qint64 N) { 失敗進度 << qMakePair(n, N); }),
                 資料庫錯誤);
    ASSERT_FALSE(失敗進度.isEmpty());
    for (int i = 1; i < 失敗進度.size(); ++i) EXPECT_GT(失敗進度[i].first, 失敗進度[i - 1].first);
    EXPECT_LT(失敗進度.last().first, 失敗進度.last().second);
    {
        資料庫連線 cn(db.連線字串());
        cn.執行("DROP TABLE 銷貨明細元件");
    }
    const QList<QPair<qint64, qint64>> 進度 = 升級記進度(db);
    檢查進度只升(進度);
    EXPECT_EQ(進度.last().second, 失敗進度.first().second);
}

// The rows of each table with those of its view *_重算, compared value by
// value, type included: the differences either way.
QStringList 與重算之差(資料庫連線& cn) {
    QStringList 差;
    for (const QString& t : 排行月計::表們()) {
        const QString 重算 = t + QStringLiteral("_重算");
        const QString 期 = t.contains(QStringLiteral("年計"))   ? QStringLiteral("年")
                           : t.contains(QStringLiteral("總計")) ? QStringLiteral("產品代號")
                                                                : QStringLiteral("年月");
        for (const auto& [a, b] : {std::pair{t, 重算}, std::pair{重算, t}}) {
            const QString sql =
                QStringLiteral("SELECT quote(%1) FROM (SELECT * FROM %2 EXCEPT SELECT * FROM %3)");
            for (auto rs = cn.查詢(sql.arg(期, a, b)); !rs.eof(); rs.MoveNext())
                差 << a + QStringLiteral(" ") + rs.文字(0);
        }
    }
    return 差;
}

// A file made before every sum gets the history's sums (0850) from the
// read 0810's fill made of its lines, kept while no slip or line changed
// between them; a script between them that changes a line (here one of
// 0820's number) has 0850's fill read the lines again, and every table
// comes out equal to its view *_重算 either way. The scripts between them
// make and drop work tables of their own (0820's temporary tables of
// trimmed codes) and write other tables: the sums stay kept across them,
// so 0850's fill does not read the lines again (in the last case it could
// not: the index it reads them through is gone from 0840 until after it).
TEST(排行月計升級, 總計取自前次填入或重讀) {
    const struct {
        const char* 情形;
        QMap<int, QString> 另加;
        int 新名;
    } 情形們[] = {
        {"the real scripts", {}, 0},
        {"a line changed between the fills",
         {{820, QStringLiteral("UPDATE 銷貨明細 SET 應收小計 = '777', 產品名稱 = '新名' "
                               "WHERE 銷貨單號 = 'S01' AND 序 = 1;")}},
         1},
        {"the lines unreadable between the fills",
         {{840, QStringLiteral("DROP INDEX 銷貨明細_單號金額產品;")},
          {850, QStringLiteral("CREATE INDEX 銷貨明細_單號金額產品 ON 銷貨明細 "
                               "(銷貨單號, 應收數量, 應收小計, 產品代號, 產品名稱) "
                               "WHERE 銷貨單號 = 銷貨單號;")}},
         0},
    };
    for (const auto& c : 情形們) {
        SCOPED_TRACE(c.情形);
        暫存資料庫 db(false);
        建立舊檔(db, 760);
        {
            資料庫連線 cn(db.連線字串());
            填入帳簿(cn);
        }
        資料庫::清空連線池(db.連線字串());
        QList<資料模型::遷移> 清單;
        for (資料模型::遷移 m : 資料模型::全部遷移()) {
            if (c.另加.contains(m.版本)) m.腳本 += QStringLiteral("\n") + c.另加[m.版本];
            清單 << m;
        }
        EXPECT_EQ(資料模型::準備資料庫(db.檔案(), db.密碼(), 清單), 資料模型::準備結果::已升級);
        EXPECT_EQ(排行月計檢查::檢查(db.連線字串()), QStringList());
        資料庫連線 cn(db.連線字串());
        EXPECT_EQ(與重算之差(cn), QStringList());
        EXPECT_GT(cn.單值("SELECT count(*) FROM 銷貨排行總計_產品").toInt(), 5);
        EXPECT_EQ(cn.單值("SELECT count(*) FROM 銷貨排行總計_產品 WHERE 產品名稱 = '新名'").toInt(),
                  c.新名);
    }
}

// A fill of the months keeps the history's groups when asked to, and a
// fill of the history's table alone writes them as kept, without reading
// the lines (here the index it reads them through is gone): the rows of
// *_重算.
TEST(排行月計升級, 留存總計不再讀明細) {
    暫存資料庫 db(false);
    建立舊檔(db, 860);
    資料庫連線 cn(db.連線字串());
    填入帳簿(cn);
    交易 t(cn);
    cn.執行("DELETE FROM 銷貨排行月計_產品");
    資料模型::總計留存 留存;
    留存.要留 = true;
    資料模型::排行月計待填 月;
    月.產品月 = true;
    EXPECT_EQ(資料模型::填入排行月計(cn.原生(), 月, {}, &留存), QString());
    ASSERT_TRUE(留存.有效);
    cn.執行("DELETE FROM 銷貨排行總計_產品");
    cn.執行("DROP INDEX 銷貨明細_單號金額產品");
    資料模型::排行月計待填 總;
    總.產品總計 = true;
    qint64 預計 = 0, 前進 = 0;
    EXPECT_EQ(
        資料模型::填入排行月計(cn.原生(), 總,
                               {[&](qint64 n) { 預計 += n; }, [&](qint64 n) { 前進 += n; }}, &留存),
        QString());
    EXPECT_GT(預計, 0);
    EXPECT_EQ(前進, 預計);
    EXPECT_EQ(與重算之差(cn), QStringList());
    // Not kept, the same fill reads the lines, through the index it lost.
    留存.有效 = false;
    cn.執行("DELETE FROM 銷貨排行總計_產品");
    EXPECT_NE(資料模型::填入排行月計(cn.原生(), 總, {}, &留存), QString());
}

// A group is its values as stored: a code, a name, a kind or a date held as
// a blob is not the text of the same bytes; NULL is not ''; amounts in any
// form read as val reads them.
TEST(排行月計升級, 值的型別與位元組各成一組) {
    暫存資料庫 db(false);
    建立有帳簿的舊檔(
        db, 760,
        "INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 單別, 客戶代號, 業務員代號) VALUES "
        "('S50', '1130105', CAST('銷貨' AS BLOB), 'C1', CAST('E1' AS BLOB)),"
        "('S51', CAST('1130106' AS BLOB), '銷貨', CAST('C1' AS BLOB), 'E1'),"
        "('S52', '1130107', NULL, NULL, '');"
        "INSERT INTO 銷貨明細 (銷貨單號, 序, 產品代號, 產品名稱, 應收數量, 應收小計) VALUES "
        "('S50', 1, 'P1', '螺絲', '１２', ' 7 '),"
        "('S50', 2, CAST('P1' AS BLOB), '螺絲', '', NULL),"
        "('S51', 1, 'P1', CAST('螺絲' AS BLOB), '1e3', '-0.00005'),"
        "('S51', 2, 'P1', CAST('' AS BLOB), '+5', '0.00005'),"
        "('S52', 1, 'P1', '螺絲', '3', '123456789.12345'),"
        "('S52', 2, 'P1', '螺絲 ', '-3', '-123456789.12345');");
    ASSERT_EQ(資料模型::準備資料庫(db.檔案(), db.密碼()), 資料模型::準備結果::已升級);
    EXPECT_EQ(排行月計檢查::檢查(db.連線字串()), QStringList());
    資料庫連線 cn(db.連線字串());
    EXPECT_EQ(與重算之差(cn), QStringList());
    EXPECT_EQ(cn.單值("SELECT count(*) FROM 銷貨排行月計_產品 WHERE 產品代號 = CAST('P1' AS BLOB)")
                  .toInt(),
              1);
    EXPECT_EQ(cn.單值("SELECT count(*) FROM 銷貨排行月計_產品 WHERE typeof(年月) = 'blob'").toInt(),
              2);
    EXPECT_EQ(cn.單值("SELECT count(*) FROM 銷貨排行年計_產品 WHERE typeof(單別) = 'blob'").toInt(),
              2);
    EXPECT_EQ(
        cn.單值("SELECT count(*) FROM 銷貨排行月計_客戶業務 WHERE typeof(業務員代號) = 'blob'")
            .toInt(),
        1);
}

// Only the empty tables are filled: a table that holds rows keeps them as
// they are (here a month's amount made wrong on purpose), and the count
// covers the read and the one table filled.
TEST(排行月計升級, 只填空的表) {
    暫存資料庫 db(false);
    建立舊檔(db, 810);
    qint64 明細數 = 0;
    {
        資料庫連線 cn(db.連線字串());
        填入帳簿(cn);
        明細數 = cn.單值("SELECT count(*) FROM 銷貨明細").toLongLong();
        cn.執行("DELETE FROM 銷貨排行年計_產品");
        弄錯一月(cn);
    }
    const QList<QPair<qint64, qint64>> 進度 = 升級記進度(db);
    // The year's table (0810), then the history's (0850): the figure rises
    // through both fills to the whole, which counted 0810's share for the
    // three tables it may fill.
    檢查進度只升(進度);
    EXPECT_GT(進度.last().second, 4 * 明細數);
    資料庫連線 cn(db.連線字串());
    EXPECT_EQ(與重算之差(cn), QStringList({QStringLiteral("銷貨排行月計_產品 '11301'"),
                                           QStringLiteral("銷貨排行月計_產品_重算 '11301'")}));
    EXPECT_GT(cn.單值("SELECT count(*) FROM 銷貨排行年計_產品").toInt(), 5);
}

// Sums a table cannot hold fail the upgrade as SQL's sum() fails them, and
// the file stays as it was.
TEST(排行月計升級, 溢位的合計使升級失敗而檔案不變) {
    暫存資料庫 db(false);
    建立有帳簿的舊檔(
        db, 760,
        "INSERT INTO 銷貨明細 (銷貨單號, 序, 產品代號, 產品名稱, 應收數量, 應收小計) VALUES "
        "('S01', 7, 'P7', '大', '1', '922337203685477'), ('S01', 8, 'P7', '大', '1', "
        "'922337203685477');");
    try {
        資料模型::準備資料庫(db.檔案(), db.密碼());
        ADD_FAILURE() << "the upgrade went through";
    } catch (const 資料庫錯誤& e) {
        EXPECT_TRUE(e.訊息().contains(QStringLiteral("integer overflow")))
            << e.訊息().toStdString();
    }
    資料庫::清空連線池(db.連線字串());
    資料庫連線 cn(db.連線字串());
    EXPECT_LT(cn.單值("PRAGMA user_version").toInt(), 760);
    EXPECT_FALSE(cn.資料表存在(QStringLiteral("銷貨排行月計_產品")));
}

// A file whose sums the triggers already keep (made after them, before the
// fill came) keeps them as they are on upgrade (a month's amount made
// wrong stays wrong): the fills read its lines only for the history's
// table, which it did not have, and fill that alone.
TEST(排行月計升級, 已有月計的檔升級不重填) {
    for (const int 版本 : {810, 850}) {
        SCOPED_TRACE(版本);
        暫存資料庫 db(false);
        建立舊檔(db, 版本);
        qint64 明細數 = 0;
        {
            資料庫連線 cn(db.連線字串());
            EXPECT_FALSE(cn.資料表存在(QStringLiteral("銷貨排行總計_產品")));
            填入帳簿(cn);
            明細數 = cn.單值("SELECT count(*) FROM 銷貨明細").toLongLong();
            弄錯一月(cn);
        }
        const QList<QPair<qint64, qint64>> 進度 = 升級記進度(db);
        檢查進度只升(進度);
        EXPECT_GT(進度.last().second, 2 * 明細數);
        資料庫連線 cn(db.連線字串());
        EXPECT_EQ(與重算之差(cn), QStringList({QStringLiteral("銷貨排行月計_產品 '11301'"),
                                               QStringLiteral("銷貨排行月計_產品_重算 '11301'")}));
        EXPECT_GT(cn.單值("SELECT count(*) FROM 銷貨排行總計_產品").toInt(), 5);
        // and the triggers keep it from then on
        cn.執行("UPDATE 銷貨明細 SET 應收小計 = '999' WHERE 銷貨單號 = 'S01' AND 序 = 1");
        cn.執行("DELETE FROM 銷貨明細 WHERE 銷貨單號 = 'S02'");
        EXPECT_EQ(與重算之差(cn).filter(QStringLiteral("總計")), QStringList());
    }
}

}  // namespace
