// The open-item views on a small book, each row and sum as a table, their
// agreement with the write-off views slip by slip, and the lists' selections
// (ranges and open ends, open-only, the unbilled lines, the ageing texts).

#include <gtest/gtest.h>

#include "openitems/未結報表.h"
#include "platform/database/資料庫.h"
#include "未結測試資料.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }
QT_END_NAMESPACE

using namespace 未結報表;

namespace {

class 未結報表測試 : public ::testing::Test {
  protected:
    void SetUp() override { 資料.建立(); }

    // The rows of a statement, each as its cells' texts joined by "|".
    QStringList 列(const QString& sql, const QVariantList& p = {}) {
        資料庫連線 cn(資料.庫.連線字串());
        QStringList r;
        for (資料集 rs = cn.查詢(sql, p); !rs.eof(); rs.MoveNext()) {
            QStringList c;
            for (int i = 0; i < rs.欄位數(); ++i) c.append(rs.文字(i));
            r.append(c.join(QLatin1Char('|')));
        }
        return r;
    }
    QStringList 選出(const 語法& q, const QString& 欄) {
        資料庫連線 cn(資料.庫.連線字串());
        QStringList r;
        for (資料集 rs = cn.查詢(q.sql, q.參數); !rs.eof(); rs.MoveNext()) r.append(rs.文字(欄));
        return r;
    }
    // Each row's cells at the given columns, joined by "|".
    QStringList 選出欄(const 語法& q, const QVector<int>& 欄) {
        資料庫連線 cn(資料.庫.連線字串());
        QStringList r;
        for (資料集 rs = cn.查詢(q.sql, q.參數); !rs.eof(); rs.MoveNext()) {
            QStringList c;
            for (int i : 欄) c.append(rs.文字(i));
            r.append(c.join(QLatin1Char('|')));
        }
        return r;
    }
    未結測試資料 資料;
};

TEST_F(未結報表測試, 未收款明細表每張單據一列含已結與折讓) {
    EXPECT_EQ(列("SELECT * FROM 未收款明細表 ORDER BY 銷貨單號"),
              (QStringList{
                  "S001|1130105|11301|C1|甲公司|甲公司股份有限公司|180|120|20",
                  "S002|1130110|11301|C1|甲公司|甲公司股份有限公司|-52.5|0|0",
                  "S003|1130203|11302|C1|甲公司|甲公司股份有限公司|270|270|0",
                  "S004|1130115|11301|C2|乙商行|乙商行股份有限公司|1050|0|0",
                  "S005|1130116|11301|C2|乙商行|乙商行股份有限公司|10|0|0",
                  "S006|1130120|11301|CX|||5|0|0",
              }));
}

TEST_F(未結報表測試, 未付款明細表只列已進貨的單據) {
    EXPECT_EQ(列("SELECT * FROM 未付款明細表 ORDER BY 進貨單號"),
              (QStringList{
                  "B001|1130104|11301|V1|東行|東行行|420|300|10",
                  "B002|1130111|11301|V1|東行|東行行|105|105|0",
                  "B004|1130212|11302|V2|西行|西行行|63|0|0",
              }));
}

TEST_F(未結報表測試, 各單據金額與沖帳檢視一致) {
    // Receivables: every slip of the write-off view, with the same three amounts.
    EXPECT_EQ(列("SELECT u.銷貨單號, u.應收金額, u.已收金額, u.未收金額 FROM 銷貨未銷明細 u "
                 "ORDER BY u.銷貨單號"),
              列("SELECT 銷貨單號, 應收金額, 已收金額, round(應收金額 - 已收金額, 4) "
                 "FROM 未收款明細表 ORDER BY 銷貨單號"));
    EXPECT_EQ(列("SELECT 銷貨單號, 應收總計, 已收金額, 未收金額 FROM 未收款明細表_印明細 "
                 "GROUP BY 銷貨單號, 應收總計, 已收金額, 未收金額 ORDER BY 銷貨單號"),
              列("SELECT u.銷貨單號, u.應收金額, u.已收金額, u.未收金額 FROM 銷貨未銷明細 u "
                 "WHERE u.銷貨單號 IN (SELECT 銷貨單號 FROM 銷貨明細) ORDER BY u.銷貨單號"));
    // Payables: the received slips of the payable view, with its month.
    EXPECT_EQ(列("SELECT 進貨單號, 付款年月, 應付金額, 已付金額 FROM 進貨未付明細 "
                 "WHERE 付款年月 <> '' ORDER BY 進貨單號"),
              列("SELECT 進貨單號, 請款年月, 應付金額, 已付金額 FROM 未付款明細表 "
                 "ORDER BY 進貨單號"));
}

TEST_F(未結報表測試, 印明細每行帶其單據金額) {
    EXPECT_EQ(列("SELECT 銷貨單號, 序, 客戶代號, 單別, 產品代號, 應收數量, 單價, 應收小計, "
                 "下單號碼, 發票號碼, 應收稅額, 應收總計, 已收金額, 未收金額 "
                 "FROM 未收款明細表_印明細 WHERE 客戶代號 = 'C1' ORDER BY 銷貨單號, 序"),
              (QStringList{
                  "S001|1|C1|銷貨|P1|1.5|40|60|PO-S001|ABS001|30|180|120|60",
                  "S001|2|C1|銷貨|P2|3|30|90|PO-S001|ABS001|30|180|120|60",
                  "S002|1|C1|退貨|P1|2|25|50|PO-S002|ABS002|-2.5|-52.5|0|-52.5",
                  "S003|1|C1|銷貨|P2|10|20|200|PO-S003|ABS003|70|270|270|0",
              }));
    // The customer code stands at index 3, where the layout looks ahead.
    EXPECT_EQ(列("SELECT * FROM 未收款明細表_印明細 WHERE 銷貨單號 = 'S004' AND 序 = 1")
                  .value(0)
                  .split(QLatin1Char('|'))
                  .value(3),
              QStringLiteral("C2"));
}

TEST_F(未結報表測試, 每月請款與每月付款每對象每月一列) {
    EXPECT_EQ(列("SELECT * FROM 每月請款 ORDER BY 請款年月, 客戶代號"),
              (QStringList{
                  "11301|C1|甲公司|02-1|王|100|27.5|127.5|外稅",
                  "11301|C2|乙商行|02-1|王|1010|50|1060|外稅",
                  "11301|CX||||5|0|5|",
                  "11302|C1|甲公司|02-1|王|200|70|270|外稅",
              }));
    EXPECT_EQ(列("SELECT * FROM 每月付款 ORDER BY 請款年月, 廠商代號"),
              (QStringList{
                  "11301|V1|東行|03-1|李|500|25|525",
                  "11302|V2|西行|03-1|李|60|3|63",
              }));
}

TEST_F(未結報表測試, 收款與付款明細表每月加總與業務員) {
    EXPECT_EQ(列("SELECT * FROM 收款明細表 ORDER BY 請款年月, 客戶代號"),
              (QStringList{
                  "11301|C1|甲公司|02-1|100|27.5|127.5|120|20|7.5|陳大文|E1",
                  "11301|C2|乙商行|02-1|1010|50|1060|0|0|1060|林小明|E2",
                  "11301|CX|||5|0|5|0|0|5||",
                  "11302|C1|甲公司|02-1|200|70|270|270|0|0|陳大文|E1",
              }));
    EXPECT_EQ(列("SELECT * FROM 付款明細表 ORDER BY 付款年月, 廠商代號"),
              (QStringList{
                  "11301|V1|東行|03-1|525|405|10|120",
                  "11302|V2|西行|03-1|63|0|0|63",
              }));
}

TEST_F(未結報表測試, 明細選取依模式範圍與未結) {
    struct 例 {
        明細條件 條件;
        QStringList 單號;
    };
    const QVector<例> 例表{
        // month mode, open slips only, an open upper end
        {{.起 = "11301", .末 = "11301"}, {"S001", "S002", "S004", "S005", "S006"}},
        {{.起 = "11301", .末 = "", .代號起 = "C1", .代號末 = "C1", .含已結 = true},
         {"S001", "S002", "S003"}},
        // date mode: an empty lower date opens it
        {{.月份 = false, .起 = "", .末 = "1130112", .代號末 = ""}, {"S001", "S002"}},
        {{.起 = "11301", .末 = "11302", .單號起 = "S002", .單號末 = "S004"}, {"S002", "S004"}},
        {{.帳 = 帳別::應付, .起 = "11301", .末 = "11302", .含已結 = true},
         {"B001", "B002", "B004"}},
        {{.帳 = 帳別::應付, .起 = "11301", .末 = "11302"}, {"B001", "B004"}},
        {{.帳 = 帳別::應付, .月份 = false, .起 = "1130101", .末 = "1130131", .含已結 = true},
         {"B001", "B002"}},
    };
    for (const auto& e : 例表) {
        const bool 收 = e.條件.帳 == 帳別::應收;
        EXPECT_EQ(選出(明細語法(e.條件), 收 ? "銷貨單號" : "進貨單號"), e.單號)
            << e.條件.起.toStdString() << "-" << e.條件.末.toStdString();
    }
    // With lines: one row per line of the open slips, in slip and line order.
    EXPECT_EQ(選出(明細語法({.起 = "11301", .末 = "11301", .代號末 = "C1", .印明細 = true}), "序"),
              (QStringList{"1", "2", "1"}));
}

TEST_F(未結報表測試, 補齊空白末端) {
    const auto c = 補齊(明細條件{.起 = " 11301 ", .末 = " ", .單號末 = "", .代號末 = ""});
    EXPECT_EQ(c.起, "11301");
    EXPECT_EQ(c.末, "9999999");
    EXPECT_EQ(c.單號末, "zzzzzzzzz");
    EXPECT_EQ(c.代號末, "zzzzzzzzzz");
    EXPECT_EQ(補齊(未請款條件{}).日末, "9999999");
    EXPECT_EQ(補齊(每月條件{.月末 = "11302"}).月末, "11302");
}

TEST_F(未結報表測試, 每月選取依月份與代號) {
    EXPECT_EQ(選出(每月語法({.月起 = "11301", .月末 = "11302", .代號起 = "C1", .代號末 = "C2"}),
                   "客戶代號"),
              (QStringList{"C1", "C2", "C1"}));
    EXPECT_EQ(選出(每月語法({.帳 = 帳別::應付, .月起 = "11302", .月末 = "11302"}), "廠商代號"),
              QStringList{"V2"});
}

// The totals' statement sums the chosen months' rows itself: every column
// of every row as the grouped views give them, in their order (the layouts
// and the workbook read by position); a customer without a record, an
// unreceived purchase (no month) and one code or a range of them.
TEST_F(未結報表測試, 每月選取與每月檢視逐列相同) {
    const QVector<每月條件> 例表{
        {.月起 = "11301", .月末 = "11302"},
        {.月起 = "11301", .月末 = "11301", .代號起 = "C2", .代號末 = "CX"},
        {.月起 = "11301", .月末 = "11302", .代號起 = "C1", .代號末 = "C1"},
        {.月起 = "11302", .月末 = "11302"},
        {.月起 = "", .月末 = ""},
        {.帳 = 帳別::應付, .月起 = "11301", .月末 = "11302"},
        {.帳 = 帳別::應付, .月起 = "", .月末 = "11399", .代號起 = "V2", .代號末 = "V2"},
        {.帳 = 帳別::應付, .月起 = "11301", .月末 = "11301", .代號起 = "V1", .代號末 = ""},
    };
    for (const auto& e : 例表) {
        const bool 收 = e.帳 == 帳別::應收;
        const 每月條件 c = 補齊(e);
        const QString 代號 = 收 ? "客戶代號" : "廠商代號";
        const auto q = 每月語法(e);
        SCOPED_TRACE((c.月起 + "-" + c.月末 + " " + c.代號起 + "-" + c.代號末).toStdString());
        const QStringList 檢視 =
            列(QString("SELECT * FROM %1 WHERE 請款年月 >= ? AND 請款年月 <= ? AND %2 >= ? AND %2 <= ? "
                       "ORDER BY 請款年月, %2")
                   .arg(收 ? "每月請款" : "每月付款", 代號),
               {c.月起, c.月末, c.代號起, c.代號末});
        EXPECT_EQ(列(q.sql, q.參數), 檢視);
        if (c.月起 == "11301" && c.月末 == "11302" && c.代號起.isEmpty()) EXPECT_EQ(檢視.size(), 收 ? 4 : 2);
    }
}

TEST_F(未結報表測試, 未請款明細列出空備註而略過樣品已請款與零小計) {
    const auto q = 未請款語法({.日起 = "1130101", .日末 = ""});
    const QStringList r = 選出欄(q, {0, 9, 13});
    // S001 (null remark) and the return S002 are listed; S003 is billed, S005 a
    // sample, S004's zero line is left out, S006's customer is gone.
    EXPECT_EQ(r, (QStringList{"S001|60|銷貨", "S001|90|銷貨", "S002|50|退貨", "S004|1000|銷貨"}));
    資料庫連線 cn(資料.庫.連線字串());
    EXPECT_EQ(cn.查詢(q.sql, q.參數).欄位數(), 15);
}

TEST_F(未結報表測試, 帳齡選取文字包含且萬用字元照字面) {
    資料.客戶("A%9", "百分");
    資料.銷貨("S101", "銷貨", "1130121", "A%9", 9, 0, 0);
    struct 例 {
        帳齡條件 條件;
        QStringList 代號;
    };
    const QVector<例> 例表{
        // an empty salesperson text keeps the customer without one
        {{.月起 = "11301", .月末 = "11302"}, {"A%9", "C1", "C2", "CX"}},
        {{.月起 = "11301", .月末 = "11302", .含已結 = true}, {"A%9", "C1", "C1", "C2", "CX"}},
        {{.月起 = "11301", .月末 = "11302", .對象 = "%"}, {"A%9"}},
        {{.月起 = "11301", .月末 = "11302", .對象 = "_"}, {}},
        {{.月起 = "11301", .月末 = "11302", .對象 = "商"}, {"C2"}},
        {{.月起 = "11301", .月末 = "11302", .業務 = "大文"}, {"C1"}},
        {{.月起 = "11301", .月末 = "11302", .折讓 = true}, {"C1"}},
        {{.月起 = "11302", .月末 = "11301"}, {}},
        {{.帳 = 帳別::應付, .月起 = "11301", .月末 = "11302"}, {"V1", "V2"}},
        {{.帳 = 帳別::應付, .月起 = "11301", .月末 = "11302", .對象 = "西"}, {"V2"}},
        {{.帳 = 帳別::應付, .月起 = "11301", .月末 = "11302", .折讓 = true}, {"V1"}},
    };
    for (const auto& e : 例表) {
        const bool 收 = e.條件.帳 == 帳別::應收;
        EXPECT_EQ(選出(帳齡語法(e.條件), 收 ? "客戶代號" : "廠商代號"), e.代號)
            << e.條件.對象.toStdString() << e.條件.業務.toStdString();
    }
}

TEST_F(未結報表測試, 帳齡排序與版面) {
    // E0 before E1 whatever their customers' codes; E1 has two customers,
    // so by month and by customer part within a salesperson.
    資料.執行("UPDATE 客戶資料 SET 業務員代號 = 'E0' WHERE 客戶代號 = 'C2'");
    資料.客戶("C4", "丁行", "E1");
    資料.銷貨("S104", "銷貨", "1130125", "C4", 40, 2, 0);
    const 帳齡條件 分{.月起 = "11301", .月末 = "11302", .含已結 = true};
    auto 排 = [&](bool 依年月, bool 分業務) {
        auto c = 分;
        c.依年月 = 依年月;
        c.分業務 = 分業務;
        QStringList r;
        for (const QString& x : 選出欄(帳齡語法(c), {0, 1})) r.append(QString(x).remove('|'));
        return r;
    };
    EXPECT_EQ(排(false, false),
              (QStringList{"11301C1", "11302C1", "11301C2", "11301C4", "11301CX"}));
    EXPECT_EQ(排(true, false),
              (QStringList{"11301C1", "11301C2", "11301C4", "11301CX", "11302C1"}));
    EXPECT_EQ(排(false, true),
              (QStringList{"11301CX", "11301C2", "11301C1", "11302C1", "11301C4"}));
    EXPECT_EQ(排(true, true), (QStringList{"11301CX", "11301C2", "11301C1", "11301C4", "11302C1"}));

    struct 例 {
        帳齡條件 條件;
        const char* 版面;
    };
    for (const auto& e : QVector<例>{
             {{}, "rpt未收帳齡分析_客戶"},
             {{.分業務 = true}, "rpt未收帳齡分析_客戶1"},
             {{.依年月 = true}, "rpt未收帳齡分析_年月"},
             {{.依年月 = true, .分業務 = true}, "rpt未收帳齡分析_年月1"},
             {{.帳 = 帳別::應付}, "rpt未付帳齡分析_廠商"},
             {{.帳 = 帳別::應付, .依年月 = true, .分業務 = true}, "rpt未付帳齡分析_年月"},
         })
        EXPECT_EQ(帳齡版面(e.條件), QString::fromUtf8(e.版面));
}

}  // namespace
