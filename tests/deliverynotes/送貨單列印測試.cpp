// The delivery-note print run's logic on a real database: the padded print
// lines per session, the slips of each scope with the salesperson
// restriction, the print rows of 送貨明細表 by position, the stored options,
// the margins and the layout the choices name.
#include "deliverynotes/送貨單列印.h"
#include "platform/records/單列資料.h"
#include "送貨單測試資料.h"

namespace {

using 送貨單列印::報表;
using 列印明細::選擇;

// Each test starts from customer C1 and salespeople A and B, which the base fixture inserts, and
// adds its own slips with 加單. The usual path is to fill the print rows under a session name such
// as W1, then read them back by column position.
class 送貨單列印測試 : public 送貨單資料 {
  protected:
    // Joins column 0, the slip number, and column 22, the row's 序, so that row 1 of S1 reads
    // "S1:1".
    QStringList 單號序(const QString& 階段, const 選擇& s) {
        const 資料集 rs = 送貨單列印::讀取列印資料(cn, 階段, s);
        QStringList r;
        for (const auto& 列 : rs.全部列()) r << 列.value(0).toString() + ":" + 列.value(22).toString();
        return r;
    }
};

TEST_F(送貨單列印測試, 每張單據補足整頁且序依數字排列) {
    // 列數 is 行數 rounded up to whole pages of n, with at least one page: 13 lines at 8 a page give
    // 16 rows, and a slip without lines still gives 8.
    const struct {
        int 行數, n, 列數;
    } 表[] = {{0, 8, 8}, {1, 8, 8}, {8, 8, 8}, {13, 8, 16}, {0, 38, 38}, {1, 38, 38}, {8, 38, 38},
             {13, 38, 38}};
    for (const auto& e : 表) {
        // S1 is added afresh each round, so the old slip has to go first. W1's print rows are left
        // in place on purpose: the exact count below holds only if the next fill replaces them.
        cn.執行("DELETE FROM 銷貨明細");
        cn.執行("DELETE FROM 銷貨資料");
        加單("S1", e.行數);
        EXPECT_EQ(送貨單列印::填入列印明細(cn, "W1", 選擇::單筆("S1"), std::nullopt, e.n), e.列數)
            << e.行數 << " " << e.n;
        const 資料集 rs = 送貨單列印::讀取列印資料(cn, "W1", 選擇::單筆("S1"));
        ASSERT_EQ(rs.RecordCount(), e.列數);
        const auto& 列 = rs.全部列();
        for (int i = 0; i < 列.size(); ++i) {
            // 加單 stores 序 as 10, 20, 30, while the print rows count 1, 2, 3 through the padding,
            // so the fill numbers them itself.
            EXPECT_EQ(列[i].value(22).toInt(), i + 1);  // 10 after 9
            const bool 明細 = i < e.行數;
            EXPECT_EQ(列[i].value(12).toString(), 明細 ? QString("P%1").arg(i + 1) : QString());
            // The slip's columns are on padding rows too.
            EXPECT_EQ(列[i].value(4).toString(), "甲股份有限公司");
            EXPECT_EQ(列[i].value(18).toString(), "單據備註");
            EXPECT_EQ(列[i].value(8).toString(), "王業務");
        }
    }
}

TEST_F(送貨單列印測試, 列印資料的欄位位置) {
    加單("S1", 1);
    送貨單列印::填入列印明細(cn, "W1", 選擇::單筆("S1"), std::nullopt, 8);
    const 資料集 rs = 送貨單列印::讀取列印資料(cn, "W1", 選擇::單筆("S1"));
    const QStringList 名稱{"銷貨單號", "單別",   "異動日期", "客戶代號", "客戶全銜", "統一編號",
                           "送貨地址", "聯絡電話", "業務員名稱", "聯絡人", "傳真號碼", "發票號碼",
                           "產品代號", "產品名稱", "數量",     "單位",     "單價",     "小計",
                           "備註",     "合計",     "稅額",     "總計",     "序",       "收款方式",
                           "明細備註", "司機",     "通訊地址", "下單號碼"};
    // Readers address these columns by number, so a column inserted among the first 28 fails here,
    // while one appended after them passes.
    EXPECT_EQ(rs.欄位名稱().mid(0, 28), 名稱);
    const auto& 列 = rs.全部列();
    EXPECT_EQ(列[0].value(24).toString(), "明細一");
    // Row 1 is padding here, as the slip has one line. toString() gives "" for null as well, so
    // either form passes.
    EXPECT_EQ(列[1].value(24).toString(), "");
    EXPECT_EQ(列[0].value(23).toString(), "月結30天");
    EXPECT_EQ(列[0].value(26).toString(), "台北市一路");
}

TEST_F(送貨單列印測試, 各範圍與業務員限制) {
    加單("S1", 1, "A");
    加單("S2", 1, "B");
    加單("S3", 1, "A");
    const std::optional<QString> 限A = QString("A");
    const struct {
        選擇 s;
        std::optional<QString> 業務員;
        QStringList 單號;
    } 表[] = {
        {選擇::單筆("S2"), std::nullopt, {"S2"}},
        {選擇::單筆("S2"), 限A, {}},  // another's slip: nothing to print
        {選擇::單筆("S%"), std::nullopt, {}},  // by equality, no pattern
        {選擇::全部(), 限A, {"S1", "S3"}},
        {選擇::範圍內(" S1 ", "S3 "), 限A, {"S1", "S3"}},  // never another's in a range
        {選擇::範圍內("S1", "S2"), std::nullopt, {"S1", "S2"}},
        {選擇::範圍內("S2", "zzzzzzzzz"), std::nullopt, {"S2", "S3"}},
    };
    for (const auto& e : 表) {
        送貨單列印::填入列印明細(cn, "W1", e.s, e.業務員, 8);
        QStringList 單號;
        // Read with 全部 so that only the fill's scope and restriction decide the result; rows left
        // from the previous case would show up here too.
        const 資料集 rs = 送貨單列印::讀取列印資料(cn, "W1", 選擇::全部());
        // Each slip comes back as 8 rows. Keeping the first sight of each number reduces them to
        // one entry and also checks the order of the slips.
        for (const auto& 列 : rs.全部列())
            if (!單號.contains(列.value(0).toString())) 單號 << 列.value(0).toString();
        EXPECT_EQ(單號, e.單號) << e.s.單號.toStdString() << e.s.起.toStdString();
    }
}

TEST_F(送貨單列印測試, 兩個工作階段各自的列印明細) {
    加單("S1", 2);
    加單("S2", 3);
    送貨單列印::填入列印明細(cn, "W1", 選擇::單筆("S1"), std::nullopt, 8);
    送貨單列印::填入列印明細(cn, "W2", 選擇::單筆("S2"), std::nullopt, 38);
    // A second run of W2 leaves W1's rows alone.
    送貨單列印::填入列印明細(cn, "W2", 選擇::全部(), std::nullopt, 8);
    EXPECT_EQ(送貨單列印::讀取列印資料(cn, "W1", 選擇::全部()).RecordCount(), 8);
    EXPECT_EQ(單號序("W1", 選擇::全部()).first(), "S1:1");
    // Two slips of 8 rows each. The 38 rows of W2's first run must be gone, or the count would be
    // 54.
    EXPECT_EQ(送貨單列印::讀取列印資料(cn, "W2", 選擇::全部()).RecordCount(), 16);
    EXPECT_EQ(送貨單列印::讀取列印資料(cn, "W3", 選擇::全部()).RecordCount(), 0);
}

TEST_F(送貨單列印測試, 填入失敗時原有列不變) {
    加單("S1", 2);
    送貨單列印::填入列印明細(cn, "W1", 選擇::單筆("S1"), std::nullopt, 8);
    // The fill fails on its first row written (the print rows' view reads
    // the slips' lines for their kind, so the lines stay).
    cn.執行("CREATE TRIGGER 填入失敗 BEFORE INSERT ON 送貨明細暫存表 BEGIN "
            "SELECT RAISE(ABORT, '填入失敗'); END");
    EXPECT_THROW(送貨單列印::填入列印明細(cn, "W1", 選擇::全部(), std::nullopt, 8), 資料庫錯誤);
    // RAISE(ABORT) undoes only the failing INSERT, not earlier statements of the same transaction.
    // If the fill has already deleted W1's rows by then, it must roll back itself for these 8 to
    // survive.
    EXPECT_EQ(送貨單列印::讀取列印資料(cn, "W1", 選擇::全部()).RecordCount(), 8);
}

TEST_F(送貨單列印測試, 每頁列數與版面選擇) {
    送貨單列印::選項 o;
    // The paper choice sets the row count for 表1 and 表2, while 套表 stays at 8 either way. 備註
    // changes the layout of 表1 only. The company name counts only for 套表, and with 甲 in front of
    // it the ordinary 套表 layout is chosen.
    const struct {
        報表 種類;
        bool 中一刀, 備註, 小;
        QString 公司, 版面;
        int 列數;
    } 表[] = {
        {報表::表1, true, false, false, "X", "rpt送貨明細表_xp", 8},
        {報表::表1, false, false, true, "X", "rpt送貨明細表_小_xp", 38},
        {報表::表1, true, true, false, "Kelmora行", "rpt送貨明細表_印備註_xp", 8},
        {報表::表1, false, true, true, "X", "rpt送貨明細表_印備註_小_xp", 38},
        {報表::表2, true, true, false, "Kelmora", "rpt送貨明細表1_xp", 8},
        {報表::表2, false, false, true, "X", "rpt送貨明細表1_小_xp", 38},
        {報表::套表, false, true, false, "Kelmora行", "rpt送貨明細表_Kelmora", 8},
        {報表::套表, false, false, true, "Kelmora", "rpt送貨明細表_Kelmora_小", 8},
        {報表::套表, true, false, false, "甲Kelmora", "rpt送貨明細表_套表_xp", 8},
        {報表::套表, true, false, true, "X", "rpt送貨明細表_套表_小_xp", 8},
    };
    // One 選項 serves all rows, so every field that varies in the table is set each round and
    // nothing carries over.
    for (const auto& e : 表) {
        o.種類 = e.種類;
        o.中一刀 = e.中一刀;
        o.列印備註 = e.備註;
        o.小字 = e.小;
        EXPECT_EQ(送貨單列印::版面名稱(o, e.公司), e.版面);
        EXPECT_EQ(送貨單列印::每頁列數(o, false), e.列數) << e.版面.toStdString();
        EXPECT_EQ(送貨單列印::每頁列數(o, true), 8);  // the Excel route
    }
}

TEST_F(送貨單列印測試, 選項的代碼對應) {
    // Report code 2 is 套表 and 3 is 表2, so the codes don't follow the names; an unknown or empty
    // code also gives 表2. Spaces around a code are ignored. Small type needs exactly "2", the
    // other choices "1", and anything else reads as false.
    const struct {
        const char *報, *碼;
        報表 種類;
        bool 是;
        bool 小, 中一刀;
    } 表[] = {{" 1 ", " 1 ", 報表::表1, true, false, true},
              {"2", "2", 報表::套表, false, true, false},
              {"3", "x", 報表::表2, false, false, false},
              {"x", "", 報表::表2, false, false, false},
              {"", "1", 報表::表2, true, false, true}};
    for (const auto& e : 表) {
        記錄 r;
        r.insert("報表", e.報);
        // The same code goes into all five columns, which shows that "2" turns small type on but
        // the print flags off.
        for (const char* c : {"列印金額", "列印備註", "列印抬頭", "字體大小", "紙張大小"})
            r.insert(c, e.碼);
        送貨單列印::選項 o;
        送貨單列印::套用選項列(r, o);
        EXPECT_EQ(o.種類, e.種類) << e.報;
        EXPECT_EQ(o.列印金額, e.是);
        EXPECT_EQ(o.列印備註, e.是);
        EXPECT_EQ(o.列印抬頭, e.是);
        EXPECT_EQ(o.小字, e.小) << e.碼;
        EXPECT_EQ(o.中一刀, e.中一刀);
    }
}

TEST_F(送貨單列印測試, 儲存兩次只留第二次的選項) {
    送貨單列印::選項 o;
    o.種類 = 報表::套表;
    o.列印金額 = true;
    o.小字 = true;
    o.中一刀 = false;
    儲存單列(db.連線字串(), 送貨單列印::選項資料表(), 送貨單列印::選項列(o));
    o.種類 = 報表::表2;
    o.列印抬頭 = true;
    儲存單列(db.連線字串(), 送貨單列印::選項資料表(), 送貨單列印::選項列(o));
    const 資料集 rs = cn.查詢("SELECT 報表, 列印金額, 列印備註, 列印抬頭, 字體大小, 紙張大小 FROM "
                              "送貨單選項設定");
    ASSERT_EQ(rs.RecordCount(), 1);
    QStringList 值;
    for (int i = 0; i < 6; ++i) 值 << rs.全部列()[0].value(i).toString();
    // 表2 is stored as 3, and the flags as 1 for true and 2 for false. Font size runs the other
    // way: 小字 is true and stored as 2. The last 2 is 中一刀 being false.
    EXPECT_EQ(值.join(","), "3,1,2,1,2,2");
    送貨單列印::選項 讀回;
    送貨單列印::套用選項列(*讀取單列(db.連線字串(), 送貨單列印::選項資料表()), 讀回);
    EXPECT_EQ(讀回.種類, 報表::表2);
    EXPECT_TRUE(讀回.列印抬頭);
    EXPECT_TRUE(讀回.小字);
}

TEST_F(送貨單列印測試, 邊界與半張紙) {
    auto b = 送貨單列印::讀取邊界(cn);  // no row
    EXPECT_EQ(b.上, "200");
    EXPECT_EQ(b.左, "200");
    EXPECT_EQ(b.半張紙, "");
    // An empty or blank margin falls back to 200, but text is read by its leading digits: "12a"
    // gives 12, "0300" gives 300, and "abc" gives 0, not 200. 半張紙 is only trimmed and may stay
    // empty.
    const struct {
        const char *上, *左, *紙;
        const char *讀上, *讀左, *讀紙;
    } 表[] = {{"", " ", " 256 ", "200", "200", "256"},
              {"12a", "0300", "", "12", "300", ""},
              {"abc", "450", "130", "0", "450", "130"}};
    for (const auto& e : 表) {
        cn.執行("DELETE FROM 送貨單設定");
        cn.執行("INSERT INTO 送貨單設定 (上邊界, 左邊界, 半張紙) VALUES (?, ?, ?)",
                {e.上, e.左, e.紙});
        b = 送貨單列印::讀取邊界(cn);
        EXPECT_EQ(b.上, e.讀上);
        EXPECT_EQ(b.左, e.讀左);
        EXPECT_EQ(b.半張紙, e.讀紙);
    }
}

}  // namespace
