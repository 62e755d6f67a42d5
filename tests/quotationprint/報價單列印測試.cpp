// The quotation print run's logic on a real database: rows a page by the
// request, the padded print rows per session, each scope and its order, the
// print rows of 報價單查詢 by position, the layout the request names and the
// promotion text as the print reads it.
#include "quotationprint/報價單列印.h"
#include "報價單測試資料.h"

namespace {

using 列印明細::選擇;

class 報價單列印測試 : public 報價單資料 {
  protected:
    QStringList 單號序(const QString& 階段, const 選擇& s) {
        const 資料集 rs = 報價單列印::讀取列印資料(cn, 階段, s);
        QStringList r;
        for (const auto& 列 : rs.全部列()) r << 列.value(0).toString() + ":" + 列.value(2).toString();
        return r;
    }
};

TEST(報價單列印要求, 每頁列數與版面) {
    const struct {
        QString 種類;
        int 報表;
        bool 不印備註;
        int 列數;
        QString 版面;
    } 表[] = {
        {"", 0, false, 13, "rpt報價單_備註"}, {"", 0, true, 13, "rpt報價單"},
        {"", 1, false, 10, "rpt報價單1_備註"}, {"", 1, true, 10, "rpt報價單1"},
        {"轉Excel", 1, false, 13, "rpt報價單1_備註"},  // the export always 13
        {"x", 1, true, 13, "rpt報價單1"},  // any word is the export
    };
    for (const auto& e : 表) {
        報價列印要求 r;
        r.種類 = e.種類;
        r.報表 = e.報表;
        r.不印備註 = e.不印備註;
        EXPECT_EQ(報價單列印::每頁列數(r), e.列數) << e.種類.toStdString() << e.報表;
        EXPECT_EQ(報價單列印::版面名稱(r), e.版面);
    }
}

TEST(報價單列印要求, 單號優先於面板的範圍) {
    報價列印要求 r;
    r.範圍選項 = 2;
    r.起始單號 = "Q1";
    r.結束單號 = "Q9";
    r.單號 = "Q5";
    auto s = 報價單列印::選擇(r);
    EXPECT_EQ(s.種類, 列印明細::範圍::單筆);
    EXPECT_EQ(s.單號, "Q5");
    r.單號.clear();
    s = 報價單列印::選擇(r);
    EXPECT_EQ(s.種類, 列印明細::範圍::範圍);
    r.範圍選項 = 0;
    r.單筆單號 = " Q3";  // the label's caption is taken as it stands
    s = 報價單列印::選擇(r);
    EXPECT_EQ(s.單號, " Q3");
    r.範圍選項 = 1;
    EXPECT_EQ(報價單列印::選擇(r).種類, 列印明細::範圍::全部);
}

TEST_F(報價單列印測試, 每張報價單補足整頁序從一起) {
    const struct {
        int 行數, n, 列數;
    } 表[] = {{0, 10, 10}, {0, 13, 13}, {13, 10, 20}, {13, 13, 13}, {14, 10, 20},
             {14, 13, 26}, {23, 10, 30}, {23, 13, 26}};
    for (const auto& e : 表) {
        cn.執行("DELETE FROM 報價明細");
        cn.執行("DELETE FROM 報價作業");
        加單("Q1", e.行數);
        EXPECT_EQ(報價單列印::填入列印明細(cn, "W1", 選擇::單筆("Q1"), e.n), e.列數)
            << e.行數 << " " << e.n;
        const 資料集 rs = 報價單列印::讀取列印資料(cn, "W1", 選擇::單筆("Q1"));
        ASSERT_EQ(rs.RecordCount(), e.列數);
        const auto& 列 = rs.全部列();
        for (int i = 0; i < 列.size(); ++i) {
            EXPECT_EQ(列[i].value(2).toInt(), i + 1);
            const bool 明細 = i < e.行數;
            EXPECT_EQ(列[i].value(12).toString(), 明細 ? QString("P%1").arg(i + 1) : QString());
            // A null 規格 is stored as "", a blank row keeps it without a value.
            EXPECT_EQ(列[i].value(14).isNull(), !明細);
            // The quotation's columns are on blank rows too.
            EXPECT_EQ(列[i].value(3).toString(), "甲股份有限公司");
            EXPECT_EQ(列[i].value(23).toString(), "12962.6");
        }
    }
}

TEST_F(報價單列印測試, 查詢的欄位位置) {
    加單("Q1", 2);
    報價單列印::填入列印明細(cn, "W1", 選擇::單筆("Q1"), 13);
    const 資料集 rs = 報價單列印::讀取列印資料(cn, "W1", 選擇::單筆("Q1"));
    const QStringList 名稱{"報價單號", "報價日期", "序",       "客戶全銜", "聯絡電話",
                           "傳真電話", "行動電話", "聯絡人",   "業務員名稱", "業務行動電話",
                           "EMAIL",    "客戶代號", "代號",     "內容",     "規格",
                           "數量",     "單位",     "單價",     "金額",     "明細備註",
                           "備註",     "合計",     "稅額",     "總計",     "工作階段"};
    EXPECT_EQ(rs.欄位名稱(), 名稱);
    const auto& 列 = rs.全部列();
    EXPECT_EQ(列[0].value(9).toString(), "0912");
    EXPECT_EQ(列[0].value(10).toString(), "wang@example.com");  // the salesperson's
    EXPECT_EQ(列[0].value(11).toString(), "C1");
    EXPECT_EQ(列[0].value(19).toString(), "明細一");
    EXPECT_EQ(列[1].value(19).toString(), "");
    EXPECT_EQ(列[0].value(20).toString(), "報價備註");
}

TEST_F(報價單列印測試, 各範圍與排序) {
    加單("Q2", 1);
    加單("Q1", 14);
    加單("Q3", 0);
    auto 首 = [&](const 選擇& s) {
        報價單列印::填入列印明細(cn, "W1", s, 13);
        QStringList r;
        for (const QString& x : 單號序("W1", s))
            if (x.endsWith(":1")) r << x.section(':', 0, 0);
        return r;
    };
    EXPECT_EQ(首(選擇::單筆("Q2")), QStringList{"Q2"});
    EXPECT_EQ(首(選擇::單筆("Q%")), QStringList{});  // by equality, no pattern
    EXPECT_EQ(首(選擇::全部()), (QStringList{"Q1", "Q2", "Q3"}));
    EXPECT_EQ(首(選擇::範圍內(" Q2 ", "Q3")), (QStringList{"Q2", "Q3"}));
    EXPECT_EQ(首(選擇::範圍內("Q3", "Q1")), QStringList{});  // low above high
    // All by number, then 序: Q1's 26 rows come first, its 序 as numbers.
    報價單列印::填入列印明細(cn, "W1", 選擇::全部(), 13);
    const QStringList 全 = 單號序("W1", 選擇::全部());
    ASSERT_EQ(全.size(), 26 + 13 + 13);
    EXPECT_EQ(全[9], "Q1:10");
    EXPECT_EQ(全[25], "Q1:26");
    EXPECT_EQ(全[26], "Q2:1");
}

TEST_F(報價單列印測試, 兩個工作階段各自的列印列) {
    加單("Q1", 2);
    加單("Q2", 3);
    報價單列印::填入列印明細(cn, "W1", 選擇::單筆("Q1"), 13);
    報價單列印::填入列印明細(cn, "W2", 選擇::單筆("Q2"), 10);
    // A second fill of one session leaves the other's rows alone.
    報價單列印::填入列印明細(cn, "W1", 選擇::單筆("Q1"), 10);
    EXPECT_EQ(報價單列印::讀取列印資料(cn, "W1", 選擇::全部()).RecordCount(), 10);
    const 資料集 w2 = 報價單列印::讀取列印資料(cn, "W2", 選擇::全部());
    ASSERT_EQ(w2.RecordCount(), 10);
    EXPECT_EQ(w2.全部列()[0].value(0).toString(), "Q2");
}

TEST_F(報價單列印測試, 一個報價單三萬多列不受十六位元限制) {
    加單("Q1", 0);
    cn.執行("BEGIN");
    for (int k = 1; k <= 33000; ++k)
        cn.執行("INSERT INTO 報價明細 (報價單號, 序, 代號) VALUES ('Q1', ?, 'X')", {k});
    cn.執行("COMMIT");
    EXPECT_EQ(報價單列印::填入列印明細(cn, "W1", 選擇::單筆("Q1"), 13), 33007);
    EXPECT_EQ(cn.單值("SELECT MAX(序) FROM 報價單").toInt(), 33007);
}

TEST_F(報價單列印測試, 促銷資訊沒有列或空的大小) {
    auto p = 報價單列印::讀取促銷資訊(cn);
    EXPECT_EQ(p.文字, "");
    EXPECT_EQ(p.字體大小, "1");
    cn.執行("INSERT INTO 促銷資訊 (促銷資訊, 促銷資訊字體大小) VALUES ('  特價  ', NULL)");
    p = 報價單列印::讀取促銷資訊(cn);
    EXPECT_EQ(p.文字, "特價");
    EXPECT_EQ(p.字體大小, "1");
    cn.執行("UPDATE 促銷資訊 SET 促銷資訊字體大小 = ' 3 '");
    EXPECT_EQ(報價單列印::讀取促銷資訊(cn).字體大小, "3");
}

}  // namespace
