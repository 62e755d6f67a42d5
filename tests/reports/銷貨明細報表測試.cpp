// The sales detail reports' logic on a real database: the two saved queries,
// the criteria and their statements, and the workbooks read back cell by
// cell.
#include <QDateTime>

#include "platform/spreadsheet/Excel活頁簿.h"
#include "platform/system/系統.h"
#include "reports/common/分頁工作表.h"
#include "reports/salesdetail/銷貨明細活頁簿.h"
#include "銷貨明細測試資料.h"

namespace {

// Reads one column as text from the current row to the end of the result. The result set comes in
// by value, so the return of cn.查詢 can be passed straight in and the loop can step it. No rows
// give an empty list.
QStringList 欄值(資料集 rs, const QString& 欄) {
    QStringList r;
    for (; !rs.eof(); rs.MoveNext()) r << rs.文字(欄);
    return r;
}

// ---- The saved queries ---------------------------------------------------------------

TEST_F(銷貨明細資料, 銷貨明細表的欄位與退貨的正負) {
    // A return, so 加單 stores 應收數量 as -5 and 應收小計 as -500 but leaves the cost at 300. The minus
    // sign on 應收成本 therefore has to come from the saved query.
    加單("S01", "1140301", "C1", "E1",
         {{.數量 = "5", .單價 = "100", .小計 = "500", .成本 = 300}}, "退貨");
    const 資料集 rs = cn.查詢("SELECT * FROM 銷貨明細表");
    ASSERT_EQ(rs.欄位數(), 33);
    EXPECT_EQ(rs.欄位名稱().value(4), "客戶代號");
    EXPECT_EQ(rs.欄位名稱(),
              (QStringList{"異動日期", "銷貨單號", "序", "單別", "客戶代號", "客戶簡稱", "客戶全銜",
                           "電話1", "傳真號碼", "業務員代號", "業務員名稱", "產品代號", "產品名稱",
                           "數量", "單位", "單價", "小計", "成本", "應收數量", "應收小計", "應收成本",
                           "利潤", "合計", "稅額", "總計", "應收合計", "應收稅額", "應收總計",
                           "稅率別", "發票號碼", "請款", "備註", "應收未稅"}));
    EXPECT_EQ(rs.文字("數量"), "5");
    EXPECT_EQ(rs.文字("小計"), "500");
    EXPECT_DOUBLE_EQ(rs.值("成本").toDouble(), 300);
    EXPECT_DOUBLE_EQ(rs.值("應收數量").toDouble(), -5);
    EXPECT_DOUBLE_EQ(rs.值("應收小計").toDouble(), -500);
    EXPECT_DOUBLE_EQ(rs.值("應收成本").toDouble(), -300);
    // Profit takes the sign of the slip: -500 less a cost of -300 is -200.
    EXPECT_DOUBLE_EQ(rs.值("利潤").toDouble(), -200);
    EXPECT_DOUBLE_EQ(rs.值("應收未稅").toDouble(), -500);
    EXPECT_EQ(rs.文字("業務員名稱"), "王");
    EXPECT_EQ(rs.文字("客戶全銜"), "甲公司");
    // The slip row: signed amounts, cost and profit.
    const 資料集 s = cn.查詢("SELECT * FROM 請款明細1");
    // Only the first five columns are held to their order here; the figures below are read by
    // name.
    EXPECT_EQ(s.欄位名稱().mid(0, 5),
              (QStringList{"銷貨單號", "異動日期", "單別", "請款年月", "客戶代號"}));
    EXPECT_DOUBLE_EQ(s.值("合計").toDouble(), -500);
    EXPECT_DOUBLE_EQ(s.值("成本").toDouble(), -300);
    EXPECT_DOUBLE_EQ(s.值("利潤").toDouble(), -200);
}

TEST_F(銷貨明細資料, 無明細的單據無客戶與空備註) {
    // S01 has three default lines, S02 none, and S03 codes that match no customer or salesperson.
    // The line query has no row for S02, while the slip query keeps one row per slip whatever its
    // lines.
    加單("S01", "1140301", "C1", "E1", {{}, {}, {}});
    加單("S02", "1140302", "C1", "", {});                 // no lines
    加單("S03", "1140303", "C9", "E9", {{}}, "銷貨", "Y");  // no such customer or salesperson
    EXPECT_EQ(欄值(cn.查詢("SELECT * FROM 銷貨明細表 ORDER BY 銷貨單號, 序"), "銷貨單號"),
              (QStringList{"S01", "S01", "S01", "S03"}));
    EXPECT_EQ(欄值(cn.查詢("SELECT * FROM 請款明細1 ORDER BY 銷貨單號"), "銷貨單號"),
              (QStringList{"S01", "S02", "S03"}));
    // Three lines repeat the slip's figures.
    EXPECT_EQ(cn.單值("SELECT count(DISTINCT 應收合計) FROM 銷貨明細表 WHERE 銷貨單號 = 'S01'").toInt(), 1);
    const 資料集 rs = cn.查詢("SELECT 備註, 客戶簡稱, 業務員名稱 FROM 銷貨明細表 WHERE 銷貨單號 = 'S03'");
    // 加單 stored this note as null, yet the query has to return an empty string. The null test
    // stands beside the text comparison to tell the two apart. The unmatched names below, in
    // contrast, stay null.
    EXPECT_FALSE(rs.值("備註").isNull());
    EXPECT_EQ(rs.文字("備註"), "");
    EXPECT_TRUE(rs.值("客戶簡稱").isNull());
    EXPECT_TRUE(rs.值("業務員名稱").isNull());
    EXPECT_EQ(cn.單值("SELECT 備註 FROM 請款明細1 WHERE 銷貨單號 = 'S02'").toString(), "");
}

// ---- Criteria and statements -----------------------------------------------------------

TEST(銷貨明細條件, 開放末端) {
    銷貨明細輸入 in;
    // The blanks around the date must be trimmed off.
    in.起日 = " 1140301 ";
    // An upper product code is filled up with z, so the range up to A1 also takes in longer codes
    // such as A10 and A11.
    in.末產品 = "A1";
    銷貨明細條件 c = 建立銷貨明細條件(in);
    EXPECT_EQ(c.起日, "1140301");
    EXPECT_EQ(c.末日, "9999999");
    EXPECT_EQ(c.末代號, "zzzzzzzzzz");
    EXPECT_EQ(c.末單號, "zzzzzzzzzz");
    EXPECT_EQ(c.末產品, "A1zzzzzzzzzzzzz");
    EXPECT_EQ(建立銷貨明細條件({}).末產品, QString(15, 'z'));
    EXPECT_EQ(c.報表選擇, 0);
    EXPECT_EQ(c.列印選項2, 0);
    EXPECT_EQ(c.視窗模式, "1");
    // The same input is changed further, so the trimmed start date and the product end A1 still
    // hold in the second criteria and turn up in the session below.
    in.單別 = 0;
    in.請款 = 1;
    in.總表 = true;
    in.金額 = true;
    c = 建立銷貨明細條件(in);
    EXPECT_EQ(c.報表選擇, 1);
    EXPECT_EQ(c.列印選項2, 2);
    EXPECT_TRUE(c.列印選項3);
    EXPECT_EQ(c.視窗模式, "2");
    工作階段 s;
    // The criteria go into a local session, so the shared one behind g() is not touched by this
    // test.
    寫入工作階段(c, s);
    EXPECT_EQ(s.g列印參數6, "9999999");
    EXPECT_EQ(s.g列印參數8, "A1zzzzzzzzzzzzz");
    EXPECT_EQ(s.g報表選擇, 1);
    EXPECT_EQ(s.g列印選項2, 2);
    EXPECT_TRUE(s.g列印選項3);
}

// Five slips that differ in date, customer, salesperson, kind, settlement, product and note, so
// that each filter picks a recognisable subset.
class 銷貨明細陳述測試 : public 銷貨明細資料 {
  protected:
    void SetUp() override {
        // The customers and salespeople must exist before the slips refer to them.
        銷貨明細資料::SetUp();
        加單("S01", "1140301", "C1", "E1", {{.產品代號 = "A10", .產品名稱 = "100%棉"}}, "銷貨", "Y");
        加單("S02", "1140305", "C2", "E2", {{.產品代號 = "B20", .產品名稱 = "鐵釘"}}, "退貨", "N");
        加單("S03", "1140310", "C1", "E2", {{.產品代號 = "A11", .產品名稱 = "100棉"}}, "銷貨", "");
        // The one slip with a null settlement mark and an amount of 0; it has no salesperson
        // either.
        加單("S04", "1140315", "C2", "", {{.產品代號 = "C30", .小計 = "0"}}, "銷貨", QVariant());
        // Its note marks this slip as a sample. It must stay out of every list below, though its
        // date and its N mark would let it in.
        加單("S05", "1140320", "C1", "E1", {{}}, "銷貨", "N", "樣品");
        // The name is made null after the slip is stored. Without a name filter the slip must
        // still be listed.
        cn.執行("UPDATE 銷貨明細 SET 產品名稱 = NULL WHERE 銷貨單號 = 'S04'");
    }
    // Runs the built statement with its bound parameters and lists each slip once, at its first
    // appearance. Comparing with a list therefore checks the order as well as the selection.
    QStringList 單號(銷貨明細依 依, const 銷貨明細條件& c) {
        const 語法 q = 銷貨明細陳述(依, c).查詢語法();
        QStringList r;
        for (const QString& s : 欄值(cn.查詢(q.sql, q.參數), "銷貨單號"))
            if (!r.contains(s)) r << s;
        return r;
    }
};

TEST_F(銷貨明細陳述測試, 條件表) {
    struct 例 {
        const char* 名;
        std::function<void(銷貨明細輸入&)> 設;
        bool 總表;
        QStringList 預期;
    };
    // Worked cases: both date ends are inclusive, so 1140305 to 1140310 gives S02 and S03. The
    // name filter 0% finds 100%棉 but not 100棉; taken as a wildcard it would find both. Products A
    // to A1 take A10 and A11 and leave B20 and C30.
    const QVector<例> 例們 = {
        {"open ends, no sample, null name kept", [](銷貨明細輸入&) {}, false, {"S01", "S02", "S03", "S04"}},
        {"slips", [](銷貨明細輸入&) {}, true, {"S01", "S02", "S03", "S04"}},
        {"dates both ends", [](銷貨明細輸入& i) { i.起日 = "1140305"; i.末日 = "1140310"; }, false, {"S02", "S03"}},
        {"customer range", [](銷貨明細輸入& i) { i.起代號 = "C2"; }, false, {"S02", "S04"}},
        {"settled", [](銷貨明細輸入& i) { i.請款 = 0; }, false, {"S01"}},
        {"open: N, '' and null", [](銷貨明細輸入& i) { i.請款 = 1; }, true, {"S02", "S03", "S04"}},
        {"returns", [](銷貨明細輸入& i) { i.單別 = 1; }, false, {"S02"}},
        {"sales", [](銷貨明細輸入& i) { i.單別 = 0; }, true, {"S01", "S03", "S04"}},
        {"amount 0 left out", [](銷貨明細輸入& i) { i.金額 = true; }, false, {"S01", "S02", "S03"}},
        {"% literal", [](銷貨明細輸入& i) { i.產品名稱 = "0%"; }, false, {"S01"}},
        {"product prefix", [](銷貨明細輸入& i) { i.起產品 = "A"; i.末產品 = "A1"; }, false, {"S01", "S03"}},
        {"slips ignore products", [](銷貨明細輸入& i) { i.產品名稱 = "xyz"; }, true, {"S01", "S02", "S03", "S04"}},
    };
    for (const 例& e : 例們) {
        銷貨明細輸入 in;
        // The kind of list is set first, then the case changes its own fields on otherwise default
        // input.
        in.總表 = e.總表;
        e.設(in);
        EXPECT_EQ(單號(銷貨明細依::日期, 建立銷貨明細條件(in)), e.預期) << e.名;
    }
}

TEST_F(銷貨明細陳述測試, 業務範圍與本人限制和順序) {
    銷貨明細輸入 in;
    // With 銷貨明細依::業務 the code range applies to salespeople; by date, in the table above, the same
    // fields select customers. E2 has S02 for C2 and S03 for C1, so S03 comes first.
    in.起代號 = "E2";
    in.末代號 = "E2";
    // By salesperson, then customer.
    EXPECT_EQ(單號(銷貨明細依::業務, 建立銷貨明細條件(in)), (QStringList{"S03", "S02"}));
    // Own salesperson: whatever the range.
    g().g管理者 = "boss";
    // The fixture makes admin both user and manager, and naming another manager turns the user
    // into an ordinary one. This string and the one set further down differ in their eighth and
    // twelfth characters.
    g().g銷貨作業細部 = "000000010000";
    g().g業務員代號 = "E1";
    銷貨明細條件 c = 建立銷貨明細條件({});
    套用使用者限制(c, g());
    EXPECT_EQ(單號(銷貨明細依::業務, c), QStringList{"S01"});
    EXPECT_TRUE(c.顯示成本);
    g().g銷貨作業細部 = "000000000001";
    // Applied to the same criteria a second time, so the restriction left by the first call has to
    // be lifted again.
    套用使用者限制(c, g());
    EXPECT_FALSE(c.本人.限制);
    EXPECT_FALSE(c.顯示成本);
    // By customer: customer first.
    EXPECT_EQ(單號(銷貨明細依::客戶, 建立銷貨明細條件({})), (QStringList{"S01", "S03", "S02", "S04"}));
    const 報表陳述 s = 銷貨明細陳述(銷貨明細依::日期, 建立銷貨明細條件({}));
    EXPECT_TRUE(s.有資料(cn));
    銷貨明細輸入 無;
    // Later than the last slip, 1140320, so the statement finds nothing.
    無.起日 = "1150101";
    EXPECT_FALSE(銷貨明細陳述(銷貨明細依::日期, 建立銷貨明細條件(無)).有資料(cn));
}

// ---- Workbooks -----------------------------------------------------------------------

class 銷貨活頁簿測試 : public 銷貨明細資料 {
  protected:
    void SetUp() override {
        銷貨明細資料::SetUp();
        // The headings print the current date; fixed at 2025 it reads as year 114 (2025 - 1911).
        系統時鐘::固定(QDateTime(QDate(2025, 3, 31), QTime(9, 0)));
    }
    // The clock is shared by the whole program, so it must be released or later tests would run on
    // the fixed date.
    void TearDown() override { 系統時鐘::解除固定(); }
    // Fills the fixture's own workbook, which 格 then reads. A test that needs a second export uses
    // a separate workbook, so cells of the first cannot show through.
    活頁簿結果 寫(銷貨活頁簿 種類, const 銷貨明細條件& c) {
        return 填入銷貨明細活頁簿(cn, 種類, c, QStringLiteral("測試公司"), 簿);
    }
    QVariant 格(int 列, const QString& 欄) { return 簿.工作表().值(列, 欄號(欄)); }
    Excel活頁簿 簿;
};

TEST_F(銷貨活頁簿測試, 依日期表一的分頁) {
    struct 例 {
        int 行數, 末行列, 合計列, 頁數;
    };
    // A page has 41 rows: headings on 1-5 and lines on 6-40. With 35 lines the total still fits on
    // row 41. The 36th line goes to the second page, whose headings take rows 42-46, so it lands
    // on row 47 and the total on 48.
    for (const 例& e : {例{35, 40, 41, 1}, 例{36, 47, 48, 2}}) {
        // Both tables are emptied so that S01 can be added again in the second round.
        cn.執行("DELETE FROM 銷貨明細");
        cn.執行("DELETE FROM 銷貨資料");
        QVector<測試行> 行(e.行數);
        加單("S01", "1140301", "C1", "E1", 行);
        Excel活頁簿 新;
        const 活頁簿結果 r = 填入銷貨明細活頁簿(cn, 銷貨活頁簿::依日期表一, 全部(), "測試公司", 新);
        const Excel工作表& t = 新.工作表();
        EXPECT_TRUE(r.有資料);
        EXPECT_EQ(r.筆數, e.行數);
        EXPECT_EQ(t.值(e.末行列, 1).toString(), "S01") << e.行數;
        EXPECT_EQ(t.值(e.合計列, 1).toString(), QStringLiteral("合　　計：  %1  件").arg(e.行數));
        EXPECT_DOUBLE_EQ(t.值(e.合計列, 9).toDouble(), 100.0 * e.行數);
        EXPECT_EQ(t.值(1, 1).toString(), "測試公司");
        EXPECT_EQ(t.值(2, 1).toString(), "銷貨明細表(依日期)");
        // An empty start date prints as nothing, the open end 9999999 as 999/99/99.
        EXPECT_EQ(t.值(4, 1).toString(), QStringLiteral("銷貨日期： ～ 999/99/99"));
        EXPECT_EQ(t.值(4, 10).toString(), QStringLiteral("印表日期：114/3/31"));
        if (e.頁數 == 2) {
            EXPECT_EQ(t.值(42, 1).toString(), "測試公司");
            EXPECT_EQ(t.列高().value(42), 23);
            EXPECT_EQ(t.值(44, 10).toString(), QStringLiteral("頁　　次：2"));
            EXPECT_EQ(t.值(46, 1).toString(), "銷貨單號");
            // The total comes once, after the last line, so the row kept for it on the first page
            // stays empty.
            EXPECT_FALSE(t.值(41, 1).isValid());
        }
    }
}

TEST_F(銷貨活頁簿測試, 依業務表一二十二與二十三行) {
    // Here a page has 28 rows: 22 lines fill rows 6-27 and the total takes row 28.
    加單("S01", "1140301", "C1", "E1", QVector<測試行>(22));
    寫(銷貨活頁簿::依業務表一, 全部());
    EXPECT_EQ(格(27, "D").toString(), "S01");
    EXPECT_EQ(格(27, "C").toString(), "114/03/01");
    EXPECT_EQ(格(28, "A").toString(), QStringLiteral("合　　計：  22  件"));
    EXPECT_TRUE(簿.工作表().版面().橫向);
    // Inserted directly, since 加單 would add the slip S01 again. The 23rd line moves to the second
    // page: headings on rows 29-33, the line on 34, the total on 35.
    cn.執行("INSERT INTO 銷貨明細 (銷貨單號, 序, 產品代號, 小計, 應收小計, 應收數量) "
            "VALUES ('S01', 23, '00123', '7', '7', NULL)");
    Excel活頁簿 新;
    填入銷貨明細活頁簿(cn, 銷貨活頁簿::依業務表一, 全部(), "測試公司", 新);
    EXPECT_EQ(新.工作表().值(29, 1).toString(), "測試公司");
    EXPECT_EQ(新.工作表().值(34, 6).toString(), "00123");   // a code stays text
    EXPECT_DOUBLE_EQ(新.工作表().值(34, 8).toDouble(), 0);  // a null quantity counts 0
    // 22 lines of 100 and one of 7.
    EXPECT_DOUBLE_EQ(新.工作表().值(35, 11).toDouble(), 2207);
}

TEST_F(銷貨活頁簿測試, 退貨以應收數字寫入且合計與列印一致) {
    加單("S01", "1140301", "C1", "E1", {{.數量 = "2", .單價 = "50", .小計 = "100"}});
    加單("S02", "1140302", "C1", "E1", {{.數量 = "1", .單價 = "40", .小計 = "40"}}, "退貨", " Y ");
    加單("S03", "1140303", "C1", "E1", {{.數量 = QVariant(), .單價 = QVariant(), .小計 = QVariant()}});
    寫(銷貨活頁簿::依日期表一, 全部());
    EXPECT_DOUBLE_EQ(格(7, "F").toDouble(), -1);
    EXPECT_DOUBLE_EQ(格(7, "H").toDouble(), 40);  // the price as entered
    EXPECT_DOUBLE_EQ(格(7, "I").toDouble(), -40);
    // The mark was stored with blanks around it and is written trimmed; the N of S01 leaves its
    // cell empty.
    EXPECT_EQ(格(7, "K").toString(), "Y");
    EXPECT_FALSE(格(6, "K").isValid());
    EXPECT_DOUBLE_EQ(格(8, "I").toDouble(), 0);   // null amount: 0, the export goes on
    // 100 - 40 + 0, the sum of the signed amounts.
    EXPECT_DOUBLE_EQ(格(9, "I").toDouble(), 60);
}

TEST_F(銷貨活頁簿測試, 依客戶表一的客戶表尾) {
    // 21 lines of C1: lines on rows 6-26, the footer on page row 27.
    加單("S01", "1140301", "C1", "E1", QVector<測試行>(20));
    加單("S02", "1140302", "C1", "E1", {{.數量 = "3", .小計 = "300"}}, "退貨");
    加單("S03", "1140303", "C2", "E1", {{}});
    const 活頁簿結果 r = 寫(銷貨活頁簿::依客戶表一, 全部());
    EXPECT_EQ(r.筆數, 2);  // customers
    // The 21st line, the last that leaves room for the customer's footer on this page.
    EXPECT_EQ(格(26, "C").toString(), "S02");
    EXPECT_EQ(格(27, "C").toString(), QStringLiteral("TEL：02-1111"));
    EXPECT_EQ(格(27, "F").toString(), QStringLiteral("FAX：02-1112"));
    const QString 空(8, ' ');
    // 20 - 3 pieces; the slips' signed figures once each: 2000 - 300.
    EXPECT_EQ(格(27, "G").toString(), "數量：17" + 空 + "合計：1700" + 空 + "稅額：85" + 空 + "總計：1785");
    // C2 starts a new page: the line on row 34 and its footer after it.
    EXPECT_EQ(格(30, "A").toString(), "銷貨明細表(依客戶)");
    EXPECT_EQ(格(34, "A").toString(), "C2");
    EXPECT_EQ(格(35, "C").toString(), QStringLiteral("TEL：03-2222"));
    EXPECT_EQ(格(36, "A").toString(), QStringLiteral("合　　計：  2  件"));
    // In these rectangles x is the column and y the row: columns F and G are merged on row 34, the
    // line of C2.
    EXPECT_TRUE(簿.工作表().合併範圍().contains(QRect(6, 1, 2, 1).translated(0, 33)));
    // A line's edge runs from C: the customer columns stay open.
    EXPECT_FALSE(簿.工作表().格式(26, 1).下框.has_value());
    EXPECT_EQ(簿.工作表().格式(26, 3).下框, Excel框線::細);
}

TEST_F(銷貨活頁簿測試, 總表與成本) {
    // S01 earns 1000 - 600 = 400; the return S02 counts as -200 + 100 = -100. The totals on row 8
    // are thus 800, 500 and 300.
    加單("S01", "1140301", "C1", "E1", {{.小計 = "1000", .成本 = 600}});
    加單("S02", "1140302", "C2", "E2", {{.小計 = "200", .成本 = 100}}, "退貨");
    銷貨明細條件 c = 全部(true);
    EXPECT_EQ(選擇銷貨活頁簿(銷貨明細依::客戶, c, false), 銷貨活頁簿::依客戶表三);
    EXPECT_EQ(選擇銷貨活頁簿(銷貨明細依::客戶, c, true), 銷貨活頁簿::依客戶表二);
    EXPECT_EQ(活頁簿名稱(銷貨活頁簿::依客戶表三), "表三");
    寫(銷貨活頁簿::依日期表二, c);
    EXPECT_EQ(格(6, "A").toString(), "114/03/01");
    EXPECT_DOUBLE_EQ(格(8, "F").toDouble(), 800);   // signed sums
    EXPECT_DOUBLE_EQ(格(8, "I").toDouble(), 500);
    EXPECT_DOUBLE_EQ(格(8, "J").toDouble(), 300);
    EXPECT_DOUBLE_EQ(格(7, "J").toDouble(), -100);
    // A user barred from costs: no cost or margin written, 表二 by customer.
    c.顯示成本 = false;
    EXPECT_EQ(選擇銷貨活頁簿(銷貨明細依::客戶, c, false), 銷貨活頁簿::依客戶表二);
    // A fresh workbook, because the fixture's already holds the costs written above.
    Excel活頁簿 無成本;
    填入銷貨明細活頁簿(cn, 銷貨活頁簿::依日期表二, c, "測試公司", 無成本);
    for (int 列 = 1; 列 <= 8; ++列)
        for (int 欄 = 9; 欄 <= 10; ++欄) {
            const QString v = 無成本.工作表().值(列, 欄).toString();
            EXPECT_FALSE(v.contains("成本") || v.contains("毛利")) << 列 << "," << 欄;
            if (列 >= 6) {
                EXPECT_FALSE(無成本.工作表().值(列, 欄).isValid()) << 列;
            }
        }
}

TEST_F(銷貨活頁簿測試, 沒有資料不寫) {
    const 活頁簿結果 r = 寫(銷貨活頁簿::依日期表一, 全部());
    EXPECT_FALSE(r.有資料);
    // Without data not even the headings are written.
    EXPECT_EQ(簿.工作表().儲存格數(), 0);
}

// Seven digits split into a three-digit year, month and day; a leading zero of the year is
// dropped. The open end 9999999 is only split, although it is no real date, and an empty text
// stays empty.
TEST(民國日期遮罩, 例) {
    EXPECT_EQ(民國日期遮罩("0950101"), "95/01/01");
    EXPECT_EQ(民國日期遮罩("1140301"), "114/03/01");
    EXPECT_EQ(民國日期遮罩("9999999"), "999/99/99");
    EXPECT_EQ(民國日期遮罩(""), "");
}

}  // namespace
