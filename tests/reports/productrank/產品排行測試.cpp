// The product ranking criteria and the three statements on a fixture book:
// open ends, the typed last product filled with "z", the shown table's own
// range only, groups dropped when both sums are 0, sample lines and other
// salespeople left out, the sold and returned quantities from the same
// lines, the name filter, the order, and each statement on the index of
// 銷貨資料.
#include "reports/productrank/產品排行陳述.h"
#include "reports/銷貨明細測試資料.h"

#include <sqlcipher/sqlite3.h>

#include <cstring>

#include "support/查詢計畫.h"

namespace {

class 產品排行測試 : public 銷貨明細資料 {
  protected:
    // code|member|sold|returned|net|amount per row
    QStringList 列(產品排行表 表, const 產品排行條件& c) {
        const 語法 q = 產品排行陳述(表, c).查詢語法();
        QStringList r;
        const QString 成員 = 表 == 產品排行表::產品客戶   ? QStringLiteral("客戶代號")
                             : 表 == 產品排行表::產品業務 ? QStringLiteral("業務員代號")
                                                          : QString();
        for (auto rs = cn.查詢(q.sql, q.參數); !rs.eof(); rs.MoveNext()) {
            QStringList f{rs.文字("產品代號")};
            if (!成員.isEmpty()) f << rs.文字(成員);
            for (const char* n : {"銷貨數量", "退貨數量", "數量", "金額"})
                f << 資料庫::數字文字(資料庫::val(rs.文字(QString::fromUtf8(n))));
            r << f.join(u'|');
        }
        return r;
    }

    // 5 sold and 2 returned of P1 (C1, E1), a sample of 4 in neither; P2
    // returned back to 0 and 0; P3 given away (amount 0, quantity 3) by E2
    // to C2; P4 by E2 to C2.
    void 書() {
        加單("S1", "1140301", "C1", "E1",
             {{.產品代號 = "P1", .數量 = "5", .單價 = "10", .小計 = "50"}});
        加單("R1", "1140302", "C1", "E1",
             {{.產品代號 = "P1", .數量 = "2", .單價 = "10", .小計 = "20"}}, "退貨");
        加單("X1", "1140303", "C1", "E1",
             {{.產品代號 = "P1", .數量 = "4", .單價 = "10", .小計 = "40"}}, "銷貨", "N", "樣品");
        加單("S2", "1140301", "C1", "E1",
             {{.產品代號 = "P2", .數量 = "1", .單價 = "9", .小計 = "9"}});
        加單("R2", "1140305", "C1", "E1",
             {{.產品代號 = "P2", .數量 = "1", .單價 = "9", .小計 = "9"}}, "退貨");
        加單("S3", "1140310", "C2", "E2",
             {{.產品代號 = "P3", .數量 = "3", .單價 = "0", .小計 = "0"}});
        加單("S4", "1140320", "C2", "E2",
             {{.產品代號 = "P4", .數量 = "1", .單價 = "30", .小計 = "30"}});
    }
};

TEST_F(產品排行測試, 條件之開放端與所示表之範圍) {
    struct 例 {
        const char* 說明;
        產品排行輸入 in;
        產品排行表 表;
        QStringList 期望;  // 末日, 末產品, 起客戶, 末客戶, 起業務, 末業務, 排序
    };
    const QString z10(10, u'z');
    const QVector<例> 例表{
        {"all open", {}, 產品排行表::產品, {"9999999", QString(15, u'z'), "", "", "", "", "1"}},
        {"typed last product",
         {.末產品 = "A1"},
         產品排行表::產品,
         {"9999999", "A1" + QString(13, u'z'), "", "", "", "", "1"}},
        {"customer first only, 表2",
         {.起客戶 = " C1 ", .起業務 = "E1"},
         產品排行表::產品客戶,
         {"9999999", QString(15, u'z'), "C1", z10, "E1", "", "1"}},
        {"salesperson first only, 表3, by code",
         {.起客戶 = "C1", .起業務 = "E1", .依代號 = true},
         產品排行表::產品業務,
         {"9999999", QString(15, u'z'), "C1", "", "E1", z10, "2"}},
        {"dates trimmed",
         {.起日 = " 1140101 ", .末日 = "1141231 "},
         產品排行表::產品,
         {"1141231", QString(15, u'z'), "", "", "", "", "1"}},
    };
    for (const 例& e : 例表) {
        const 產品排行條件 c = 建立產品排行條件(e.in, e.表);
        EXPECT_EQ((QStringList{c.末日, c.末產品, c.起客戶, c.末客戶, c.起業務, c.末業務,
                               QString::number(c.排序方式)}),
                  e.期望)
            << e.說明;
    }
    // Through the session and back, as the layouts and workbooks read it.
    產品排行條件 c =
        建立產品排行條件({.起日 = "1140101", .起產品 = "A", .起客戶 = "C1"}, 產品排行表::產品客戶);
    寫入產品排行條件(c, 產品排行表::產品客戶, g());
    EXPECT_EQ(g().g列印選項, 2);
    const 產品排行條件 r = 讀取產品排行條件(g(), " 螺 ");
    EXPECT_EQ(r.起日 + r.末日 + r.起產品 + r.末產品 + r.起客戶 + r.末客戶 + r.產品名稱,
              c.起日 + c.末日 + c.起產品 + c.末產品 + c.起客戶 + c.末客戶 + "螺");
}

TEST_F(產品排行測試, 三表之列與銷退數量) {
    書();
    產品排行條件 c;
    // P2 nets to 0 and 0 and is dropped; P3 with amount 0 and a quantity
    // stays; the sample is in neither quantity.
    EXPECT_EQ(列(產品排行表::產品, c), (QStringList{"P1|5|-2|3|30", "P4|1|0|1|30", "P3|3|0|3|0"}));
    c.排序方式 = 2;
    EXPECT_EQ(列(產品排行表::產品, c), (QStringList{"P1|5|-2|3|30", "P3|3|0|3|0", "P4|1|0|1|30"}));
    c.排序方式 = 1;
    EXPECT_EQ(列(產品排行表::產品客戶, c),
              (QStringList{"P1|C1|5|-2|3|30", "P3|C2|3|0|3|0", "P4|C2|1|0|1|30"}));
    c.起客戶 = "C2";
    c.末客戶 = QString(10, u'z');
    EXPECT_EQ(列(產品排行表::產品客戶, c), (QStringList{"P3|C2|3|0|3|0", "P4|C2|1|0|1|30"}));
    // The customer range does not reach the salesperson table.
    EXPECT_EQ(列(產品排行表::產品業務, c).size(), 3);
    c.起業務 = "E1";
    c.末業務 = "E1";
    EXPECT_EQ(列(產品排行表::產品業務, c), (QStringList{"P1|E1|5|-2|3|30"}));
}

TEST_F(產品排行測試, 同代號不同名稱各為一群且依金額排客戶) {
    加單("S1", "1140301", "C1", "E1", {{.產品代號 = "P1", .產品名稱 = "甲", .小計 = "10"}});
    加單("S2", "1140301", "C2", "E1", {{.產品代號 = "P1", .產品名稱 = "甲", .小計 = "90"}});
    加單("S3", "1140301", "C1", "E1", {{.產品代號 = "P1", .產品名稱 = "乙", .小計 = "50"}});
    const 語法 q = 產品排行陳述(產品排行表::產品客戶, {}).查詢語法();
    QStringList r;
    for (auto rs = cn.查詢(q.sql, q.參數); !rs.eof(); rs.MoveNext())
        r << rs.文字("PKEY") + "|" + rs.文字("客戶代號");
    EXPECT_EQ(r, (QStringList{"P1乙|C1", "P1甲|C2", "P1甲|C1"}));
}

TEST_F(產品排行測試, 名稱篩選與本人業務限制) {
    書();
    加單("S9", "1140301", "C1", "E1", {{.產品代號 = "Q1", .產品名稱 = "A_B", .小計 = "5"}});
    加單("S8", "1140301", "C1", "E1", {{.產品代號 = "Q2", .產品名稱 = "AXB", .小計 = "5"}});
    struct 例 {
        QString 名稱;
        QStringList 代號;
    };
    for (const 例& e : QVector<例>{{"", {"P1", "P4", "Q1", "Q2", "P3"}},
                                   {"螺", {"P1", "P4", "P3"}},
                                   {"A_B", {"Q1", "Q2"}},  // "_" matches any one character
                                   {"無此", {}}}) {
        產品排行條件 c;
        c.產品名稱 = e.名稱;
        QStringList 代號;
        for (const QString& l : 列(產品排行表::產品, c)) 代號 << l.section(u'|', 0, 0);
        EXPECT_EQ(代號, e.代號) << e.名稱.toStdString();
    }
    // A restricted user sees only the own salesperson's lines, whatever
    // range the salesperson boxes hold.
    g().g使用者 = QStringLiteral("李");
    g().g銷貨作業細部 = QStringLiteral("11111111");
    g().g業務員代號 = QStringLiteral("E2");
    產品排行條件 c = 讀取產品排行條件(g(), {});
    EXPECT_TRUE(c.本人.限制);
    c.起業務 = "E1";
    c.末業務 = "E1";
    EXPECT_EQ(列(產品排行表::產品業務, c), QStringList{});
    c.起業務.clear();
    c.末業務.clear();
    EXPECT_EQ(列(產品排行表::產品, c), (QStringList{"P4|1|0|1|30", "P3|3|0|3|0"}));
}

// Which index the statement reaches the lines by: a period's slips through
// the date index and their lines by slip number, even for one product code
// prefix (a prefix may hold every product; the period bounds what is read).
// Walking the product index over every line and fetching each line's slip
// took half a minute over a year of sales.
TEST_F(產品排行測試, 三表之查詢計畫) {
    struct 案例 {
        const char* 起產品;
        const char* 末產品;
        const char* 單據步驟;  // how 銷貨資料 is read
        const char* 明細步驟;  // how 銷貨明細 is read
    };
    const 案例 案例們[] = {
        {"", "", "INDEX 銷貨資料_日期單號", "(銷貨單號=?)"},
        {"P1", "P3", "INDEX 銷貨資料_日期單號", "(銷貨單號=?)"},
        {"", "P3", "INDEX 銷貨資料_日期單號", "(銷貨單號=?)"},
        {"P1", "P1", "INDEX 銷貨資料_日期單號", "(銷貨單號=?)"},
    };
    for (const auto& k : 案例們) {
        產品排行輸入 in;
        in.起日 = "1140101";
        in.末日 = "1141231";
        in.起產品 = QString::fromUtf8(k.起產品);
        in.末產品 = QString::fromUtf8(k.末產品);
        for (auto 表 : {產品排行表::產品, 產品排行表::產品客戶, 產品排行表::產品業務}) {
            const 語法 q = 產品排行陳述(表, 建立產品排行條件(in, 表)).查詢語法();
            const QStringList 計畫 = 查詢計畫(cn, q.sql, q.參數);
            const auto 步驟 = [&](const char* 表名) {
                for (const QString& s : 計畫)
                    if (s.contains(QStringLiteral("TABLE ") + QString::fromUtf8(表名) + u' '))
                        return s;
                return QString();
            };
            const QString 說明 =
                QStringLiteral("%1–%2 表%3\n").arg(in.起產品, in.末產品).arg(int(表)) +
                計畫.join(u'\n');
            EXPECT_TRUE(步驟("銷貨資料").startsWith(QStringLiteral("SEARCH")) &&
                        步驟("銷貨資料").contains(QString::fromUtf8(k.單據步驟)))
                << 說明.toStdString();
            EXPECT_TRUE(步驟("銷貨明細").startsWith(QStringLiteral("SEARCH")) &&
                        步驟("銷貨明細").contains(QString::fromUtf8(k.明細步驟)))
                << 說明.toStdString();
        }
    }
}

// By customer or salesperson over more than a year the rows are read a run
// of product codes at a time: the first run is the first code alone, each
// next one cut at the code of twice the lines of the one before, together
// every code once, in order; a run leaves out the lines of slips numbered
// outside the period's lowest and highest number. The rows and their order
// are the one statement's, whatever the period, codes, name part or order,
// also where slips are not numbered by date.
class 產品排行分段測試 : public 產品排行測試 {
  protected:
    // Lines per code: P01 1, P02 1, P03 2, P04 3, P05 2, P06 2, P07 1, P08 2.
    // S40 (1101231) and S05 (1140301) are numbered among slips of other
    // years; S50 is a sample.
    void SetUp() override {
        產品排行測試::SetUp();
        加單("S10", "1120105", "C1", "E1",
             {{.產品代號 = "P01", .產品名稱 = "甲", .小計 = "10"},
              {.產品代號 = "P04", .產品名稱 = "甲", .小計 = "5"}});
        加單("S20", "1121231", "C2", "E2",
             {{.產品代號 = "P02", .產品名稱 = "乙", .小計 = "20"},
              {.產品代號 = "P04", .產品名稱 = "甲", .小計 = "7"},
              {.產品代號 = "P06", .產品名稱 = "甲", .小計 = "3"}});
        加單("S30", "1130615", "C1", "E2",
             {{.產品代號 = "P03", .產品名稱 = "甲", .小計 = "30"},
              {.產品代號 = "P05", .產品名稱 = "甲", .小計 = "8"},
              {.產品代號 = "P08", .產品名稱 = "甲", .小計 = "4"}});
        加單("S05", "1140301", "C2", "E1", {{.產品代號 = "P03", .產品名稱 = "甲", .小計 = "6"}},
             "退貨");
        加單("S40", "1101231", "C1", "E1", {{.產品代號 = "P04", .產品名稱 = "乙", .小計 = "9"}});
        加單("S99", "1120102", "C2", "E2",
             {{.產品代號 = "P05", .產品名稱 = "乙", .小計 = "11"},
              {.產品代號 = "P07", .產品名稱 = "甲", .小計 = "2"}});
        加單("S50", "1130301", "C1", "E1", {{.產品代號 = "P06", .產品名稱 = "甲", .小計 = "4"}},
             "銷貨", "N", "樣品");
        加單("S60", "1141231", "C2", "E1",
             {{.產品代號 = "P08", .產品名稱 = "甲", .小計 = "12"},
              {.產品代號 = "P08", .產品名稱 = "甲", .小計 = "1"}});
    }

    static QString 一列(const QVector<QVariant>& 列) {
        QStringList f;
        for (const QVariant& v : 列)
            f << (v.isNull()                        ? QStringLiteral("<null>")
                  : v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'g', 17)
                                                    : v.toString());
        return f.join(u'|');
    }
    QStringList 整句列(const 彙總陳述& s) {
        const 語法 q = s.查詢語法();
        QStringList r;
        for (auto rs = cn.查詢(q.sql, q.參數); !rs.eof(); rs.MoveNext()) {
            QVector<QVariant> 列;
            for (int i = 0; i < rs.欄位數(); ++i) 列 << rs.值(i);
            r << 一列(列);
        }
        return r;
    }
    // The rows read a run at a time (a workbook's cursor held to the runs).
    QStringList 分段列(const 彙總陳述& s) {
        彙總陳述 段 = s;
        if (段.分段) 段.分段->整句 = {};
        return 游標列(段);
    }
    // The rows as a workbook reads them, and in 句數 the grouped statements
    // it ran for them.
    QStringList 游標列(const 彙總陳述& s, int* 句數 = nullptr) {
        int n = 0;
        sqlite3_trace_v2(
            cn.原生(), SQLITE_TRACE_STMT,
            [](unsigned, void* 計, void* 句, void*) {
                const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(句));
                if (sql && std::strstr(sql, "GROUP BY")) ++*static_cast<int*>(計);
                return 0;
            },
            &n);
        QStringList r;
        {
            彙總游標 q(cn, s);
            while (q.下一筆()) r << 一列(q.列());
        }
        sqlite3_trace_v2(cn.原生(), 0, nullptr, nullptr);
        if (句數) *句數 = n;
        return r;
    }
};

TEST_F(產品排行分段測試, 各段依代號接續且行數倍增) {
    struct 例 {
        const char* 起日;
        const char* 末日;
        const char* 起產品;
        const char* 末產品;
        QStringList 段;  // first|last code|lines|lowest|highest number
    };
    const QVector<例> 例表{
        {"",
         "",
         "",
         "",
         {"P01|P01|1|<null>|<null>", "P02|P03|2|<null>|<null>", "P04|P05|4|<null>|<null>",
          "P06|P08|8|<null>|<null>"}},
        {"1120101",
         "1131231",
         "",
         "",
         {"P01|P01|1|S10|S99", "P02|P03|2|S10|S99", "P04|P05|4|S10|S99", "P06|P08|8|S10|S99"}},
        {"1140101",
         "1151231",
         "P03",
         "P06",
         {"P03|P03|1|S05|S60", "P04|P04|2|S05|S60", "P05|P06|4|S05|S60"}},
        {"1000101", "1011231", "", "", {}},
        {"", "", "Q", "", {}},
    };
    for (const 例& e : 例表) {
        產品排行輸入 in;
        in.起日 = QString::fromUtf8(e.起日);
        in.末日 = QString::fromUtf8(e.末日);
        in.起產品 = QString::fromUtf8(e.起產品);
        in.末產品 = QString::fromUtf8(e.末產品);
        const 彙總陳述 s =
            產品排行陳述(產品排行表::產品客戶, 建立產品排行條件(in, 產品排行表::產品客戶));
        ASSERT_TRUE(s.分段 && s.分段->下一鍵);
        QStringList 段;
        QVector<QVariant> 鍵;
        while (s.分段->下一鍵(cn, 鍵)) 段 << 一列(鍵);
        EXPECT_EQ(段, e.段) << e.起日 << "–" << e.末日 << " " << e.起產品 << "–" << e.末產品;
    }
}

TEST_F(產品排行分段測試, 分段讀取之列同整句) {
    struct 例 {
        const char* 說明;
        產品排行輸入 in;
    };
    const QVector<例> 例表{
        {"every date", {}},
        {"two years", {.起日 = "1120101", .末日 = "1131231"}},
        {"years whose slips are numbered among others'", {.起日 = "1140101", .末日 = "1151231"}},
        {"a period without slips", {.起日 = "1000101", .末日 = "1011231"}},
        {"a code range", {.起日 = "1100101", .末日 = "1141231", .起產品 = "P03", .末產品 = "P06"}},
        {"a part of the name", {.產品名稱 = "乙"}},
        {"by code", {.起日 = "1101231", .末日 = "1131231", .依代號 = true}},
        {"a customer or salesperson range",
         {.起日 = "1120101", .末日 = "1141231", .起客戶 = "C2", .起業務 = "E2"}},
    };
    for (const 例& e : 例表)
        for (const 產品排行表 表 : {產品排行表::產品客戶, 產品排行表::產品業務}) {
            SCOPED_TRACE(e.說明);
            SCOPED_TRACE(int(表));
            const 彙總陳述 s = 產品排行陳述(表, 建立產品排行條件(e.in, 表));
            ASSERT_TRUE(s.分段.has_value());
            const QStringList 整 = 整句列(s);
            EXPECT_EQ(分段列(s), 整);
            EXPECT_EQ(s.有資料(cn), !整.isEmpty());
        }
    // Within one year too (whole, cut mid-month, a year whose slips are
    // numbered among others'), by customer and by salesperson.
    const 產品排行輸入 一年們[] = {{.起日 = "1130101", .末日 = "1131231"},
                                   {.起日 = "1120315", .末日 = "1120815"},
                                   {.起日 = "1150101", .末日 = "1151231"}};
    for (const 產品排行輸入& in : 一年們)
        for (const 產品排行表 表 : {產品排行表::產品客戶, 產品排行表::產品業務}) {
            SCOPED_TRACE(in.起日.toStdString());
            SCOPED_TRACE(int(表));
            const 彙總陳述 s = 產品排行陳述(表, 建立產品排行條件(in, 表));
            ASSERT_TRUE(s.分段.has_value());
            const QStringList 整 = 整句列(s);
            EXPECT_EQ(分段列(s), 整);
            EXPECT_EQ(s.有資料(cn), !整.isEmpty());
        }
    // A workbook over a short period (at most a third of the slips) reads the
    // one statement; over a longer one, or every date, a run at a time. The
    // same rows either way.
    struct 讀法例 {
        const char* 說明;
        產品排行輸入 in;
        bool 整句;
    };
    const 讀法例 讀法們[] = {
        {"one slip's month", {.起日 = "1130601", .末日 = "1130630"}, true},
        {"a year of two slips", {.起日 = "1130101", .末日 = "1131231"}, true},
        {"a period without slips", {.起日 = "1000101", .末日 = "1011231"}, true},
        {"a month cut short, a code range", {.起日 = "1121201", .末日 = "1121231", .起產品 = "P03"}, true},
        {"three years", {.起日 = "1120101", .末日 = "1141231"}, false},
        {"every date", {}, false},
        {"every date up to an end", {.末日 = "1141231"}, false},
    };
    for (const 讀法例& e : 讀法們)
        for (const 產品排行表 表 : {產品排行表::產品客戶, 產品排行表::產品業務}) {
            SCOPED_TRACE(e.說明);
            SCOPED_TRACE(int(表));
            const 彙總陳述 s = 產品排行陳述(表, 建立產品排行條件(e.in, 表));
            ASSERT_TRUE(s.分段.has_value());
            int 句數 = 0;
            const QStringList 讀 = 游標列(s, &句數);
            EXPECT_EQ(讀, 整句列(s));
            EXPECT_EQ(讀, 分段列(s));
            if (e.整句)
                EXPECT_EQ(句數, 1);
            else
                EXPECT_GT(句數, 1);
        }
    // Rows there are in every case but the period without slips.
    EXPECT_FALSE(整句列(產品排行陳述(產品排行表::產品客戶,
                                     建立產品排行條件({.起日 = "1120101", .末日 = "1131231"},
                                                      產品排行表::產品客戶)))
                     .isEmpty());
}

}  // namespace
