// The lists: slips with and without invoice (remarks, returns, customer
// range), the turnover summary's work rows (void, range, merge, order, two
// workstations) and a customer's invoice notes.

#include "登錄測試資料.h"

namespace {

using namespace 發票登錄;

// Seeds slips and invoices through the fixture's connection, runs the SQL the list functions build
// and compares the rows, joined into short strings, with literal results, so row order is checked
// as well as content. The turnover takes two steps: 建立營業額 writes work rows under a workstation
// name, and 營業額 then reads the rows of that name back, so the build has to come first. 建立營業額 and
// 儲存發票明細 get the connection string instead of cn, so what the tests seed and what these functions
// write meet in the database file.
class 清單測試 : public 登錄測試 {
  protected:
    // 備註 is a QVariant so that a test can store NULL, which SQL compares differently from an empty
    // text. Tax and grand total are fixed; 應收合計 is the amount that varies.
    void 加銷貨(const QString& 單號, const QString& 客戶, const QString& 日期, const QString& 發票,
                const QVariant& 備註, const QString& 合計 = "100", const QString& 下單 = "") {
        cn.執行("INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 客戶代號, 發票號碼, 備註, 應收合計, 應收稅額, "
                "應收總計, 下單號碼) VALUES (?, ?, ?, ?, ?, ?, '5', '105', ?)",
                {單號, 日期, 客戶, 發票, 備註, 合計, 下單});
    }
    // Reads column 0, so a list statement has to select the slip number first.
    QString 單號(const 語法& s) {
        auto rs = cn.查詢(s.sql, s.參數);
        QStringList r;
        for (; !rs.eof(); rs.MoveNext()) r << rs.文字(0);
        return r.join(",");
    }
    // 總計 is bound to both 合計 and 總計, with a tax of 0, so the amounts agree. 建檔日期 is written with
    // dashes (114-05-01), while 期別 is seven digits without them.
    void 加發票(const QString& 號碼, const QString& 客戶, const QString& 建檔日期, const QString& 作廢,
                double 總計, const QString& 統編 = "111", const QString& 期別 = "1140506") {
        cn.執行("INSERT INTO 發票列印作業 (發票號碼, 發票月份, 建檔日期, 客戶代號, 統一編號, 作廢, 合計, 稅額, "
                "總計) VALUES (?, ?, ?, ?, ?, ?, ?, 0, ?)",
                {號碼, 期別, 建檔日期, 客戶, 統編, 作廢, 總計, 總計});
    }
    // One text per row, "C1:111=150", or "1140506/C1:111=5" by period. The amount passes through
    // QString::number, which keeps six significant digits, so test totals should stay short.
    QStringList 營業額(const QString& 階段, int 排序, bool 依期別) {
        const auto s = 營業額語法(階段, 排序, 依期別);
        auto rs = cn.查詢(s.sql, s.參數);
        QStringList r;
        for (; !rs.eof(); rs.MoveNext())
            r << (依期別 ? rs.文字("發票月份") + "/" : QString()) + rs.文字("客戶代號") + ":" +
                     rs.文字("客戶統編") + "=" + QString::number(rs.數值("總計"));
        return r;
    }
};

// S1 has a NULL remark: a bare "<> '樣品'" is not true for NULL in SQL and would lose it. S5 is
// absent from both lists because its customer is not in 客戶資料.
TEST_F(清單測試, 未開發票含空備註排除樣品與已開) {
    加銷貨("S1", "C1", "1140501", "", QVariant());
    加銷貨("S2", "C1", "1140502", "", "樣品");
    加銷貨("S3", "C1", "1140503", "", "一般");
    加銷貨("S4", "C1", "1140504", "AB1", QVariant(), "-100");
    加銷貨("S5", "NONE", "1140504", "", QVariant());
    // Ten U+FFFF characters make an upper bound that sorts after the codes used here, so the
    // customer range is open at its end.
    EXPECT_EQ(單號(銷貨清單語法(false, "1140501", "1140531", "", QString(10, QChar(0xFFFF)))), "S1,S3");
    EXPECT_EQ(單號(銷貨清單語法(true, "1140501", "1140531", "", QString(10, QChar(0xFFFF)))), "S4");
    // The same code at both ends keeps that one customer. The amount of S4 comes back as -100, so
    // a return keeps its sign.
    auto s = 銷貨清單語法(true, "1140501", "1140531", "C1", "C1");
    auto rs = cn.查詢(s.sql, s.參數);
    EXPECT_EQ(rs.欄位數(), 10);
    EXPECT_DOUBLE_EQ(rs.數值("應收合計"), -100);
    EXPECT_EQ(單號(銷貨清單語法(false, "1140502", "1140503", "", QString(10, QChar(0xFFFF)))), "S3");
}

// 位置 tells which end was refused: 1 is the second code, here CX.
TEST_F(清單測試, 客戶範圍不認識的代號被拒而空白開放) {
    int 位置 = -1;
    auto r = 檢查客戶範圍(cn, "C1", "CX", &位置);
    EXPECT_FALSE(r.可用);
    EXPECT_EQ(位置, 1);
    // Deactivated customers and ones added after the dialog opened count.
    cn.執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱) VALUES ('D1', '新')");
    r = 檢查客戶範圍(cn, "C9", "D1", &位置);
    EXPECT_TRUE(r.可用);
    EXPECT_EQ(r.迄, "D1");
    r = 檢查客戶範圍(cn, "", "", &位置);
    ASSERT_TRUE(r.可用);
    // The bounds returned for two blank boxes go straight into the list statement and must let
    // both customers through.
    加銷貨("S1", "D1", "1140501", "", QVariant());
    加銷貨("S2", "C1", "1140501", "", QVariant());
    EXPECT_EQ(單號(銷貨清單語法(false, "1140501", "1140531", r.起, r.迄)), "S1,S2");
}

// Both end dates count: A1 and A2 give 100 + 50 = 150. Void "Y" and an empty mark are both left
// out, so an invoice counts on "N"; A6 drops out for its unknown customer. With no end date A5
// joins, 157, and since the sum is not 307 the second run has replaced the first.
TEST_F(清單測試, 營業額只計有效發票且空白迄日到底) {
    加發票("A1", "C1", "114-05-01", "N", 100);
    加發票("A2", "C1", "114-05-31", "N", 50);
    加發票("A3", "C1", "114-05-10", "Y", 1000);
    加發票("A4", "C1", "114-05-10", "", 1000);
    加發票("A5", "C1", "114-06-01", "N", 7);
    加發票("A6", "NONE", "114-05-02", "N", 9);
    建立營業額(db.連線字串(), "PC1", "114-05-01", "114-05-31", false);
    EXPECT_EQ(營業額("PC1", 1, false).join(";"), "C1:111=150");
    建立營業額(db.連線字串(), "PC1", "114-05-01", "", false);
    EXPECT_EQ(營業額("PC1", 1, false).join(";"), "C1:111=157");
}

// A01 and A01-1 share tax number 111 and merge to 10 + 20 = 30. A01-2 also moves to A01 but keeps
// a line of its own, because its tax number is 222.
TEST_F(清單測試, 營業額合併子代號到有發票的主代號) {
    cn.執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱) VALUES ('A01', '主'), ('B01', '乙主')");
    加發票("1", "A01", "114-05-01", "N", 10);
    加發票("2", "A01-1", "114-05-01", "N", 20);
    加發票("3", "A01-2", "114-05-01", "N", 30, "222");
    加發票("4", "B01-1", "114-05-01", "N", 40);  // its base has no invoice: stays apart
    // These codes have to exist before the summary is built, as invoices of unknown customers are
    // left out.
    cn.執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱) VALUES ('A01-1', 'x'), ('A01-2', 'y'), ('B01-1', 'z')");
    建立營業額(db.連線字串(), "PC1", "114-05-01", "114-05-31", true);
    EXPECT_EQ(營業額("PC1", 1, false).join(";"), "A01:111=30;A01:222=30;B01-1:111=40");
    // Order 2 puts the largest line first. It goes by the line and not by the customer: A01 has 60
    // in all, yet B01-1 with 40 leads.
    EXPECT_EQ(營業額("PC1", 2, false).join(";"), "B01-1:111=40;A01:111=30;A01:222=30");
    建立營業額(db.連線字串(), "PC1", "114-05-01", "114-05-31", false);
    EXPECT_EQ(營業額("PC1", 1, false).size(), 4);
}

// PC1 covers one day and PC2 the month, so rows mixed up between them would change a sum: C1 is 10
// for PC1 and 10 + 5 = 15 for PC2. By period, the period sorts first and the larger total next
// within it.
TEST_F(清單測試, 營業額依期別與兩個工作站互不干擾) {
    加發票("1", "C1", "114-05-01", "N", 10, "111", "1140304");
    加發票("2", "C2", "114-05-01", "N", 20, "111", "1140304");
    加發票("3", "C1", "114-05-02", "N", 5, "111", "1140506");
    建立營業額(db.連線字串(), "PC1", "114-05-01", "114-05-01", false);
    建立營業額(db.連線字串(), "PC2", "114-05-01", "114-05-31", false);
    EXPECT_EQ(營業額("PC2", 2, true).join(";"), "1140304/C2:111=20;1140304/C1:111=10;1140506/C1:111=5");
    EXPECT_EQ(營業額("PC1", 1, false).join(";"), "C1:111=10;C2:111=20");
    // Rebuilding PC1 must leave the rows of PC2 as they were.
    建立營業額(db.連線字串(), "PC1", "114-05-02", "114-05-02", false);
    EXPECT_EQ(營業額("PC2", 1, false).join(";"), "C1:111=15;C2:111=20");
}

TEST_F(清單測試, 明細清單作廢計件不計金額且品名逐行) {
    加發票("AB02", "C1", "114-05-02", "N", 100, "111", "1140506");
    加發票("AB01", "C2", "114-05-03", "N", 50, "111", "1140506");
    加發票("AB03", "C1", "114-05-04", "Y", 1000, "111", "1140506");
    加發票("AA09", "C2", "114-04-30", "N", 7, "111", "1140304");
    cn.執行("INSERT INTO 發票明細 (序, 發票號碼, 發票品名) VALUES (1, 'AB02', '甲品'), (2, 'AB02', '乙品'), "
            "(1, 'AB03', '丙品')");
    auto 列 = [&](const 明細條件& k) {
        const auto s = 明細清單語法(k);
        return cn.查詢(s.sql, s.參數).全部列();
    };
    auto 號碼 = [](const QVector<QVector<QVariant>>& v) {
        QStringList r;
        for (const auto& l : v) r << l[0].toString();
        return r.join(",");
    };
    // A start date alone: AA09, created on 04-30, falls out, and AB03 is void.
    明細條件 日;
    日.起 = "114-05-01";
    EXPECT_EQ(號碼(列(日)), "AB01,AB02");
    日.作廢要列印 = true;
    auto v = 列(日);
    EXPECT_EQ(號碼(v), "AB01,AB02,AB03");
    // Three invoices are counted, but the sum is 100 + 50, without the void 1000.
    auto t = 明細合計(v);
    EXPECT_EQ(t.件數, 3);
    EXPECT_DOUBLE_EQ(t.總計, 150);
    // Order 2 goes by customer and then number: the two of C1 come before AB01 of C2.
    日.排序 = 2;
    EXPECT_EQ(號碼(列(日)), "AB02,AB03,AB01");
    // Item lines: an invoice without lines drops out; its lines count once.
    日.排序 = 1;
    日.列印品名 = true;
    v = 列(日);
    EXPECT_EQ(號碼(v), "AB02,AB02,AB03");
    // Column 11 holds the item name; the lines of AB02 follow their 序.
    EXPECT_EQ(v[1][11].toString(), "乙品");
    t = 明細合計(v);
    EXPECT_EQ(t.件數, 2);
    EXPECT_DOUBLE_EQ(t.總計, 100);
    // With 月報 set, 起 is compared with the invoice period instead of the creation date, which
    // brings in AA09 of 1140304. 客戶起 leaves out C1.
    明細條件 月;
    月.月報 = true;
    月.起 = "1140304";
    月.客戶起 = "C2";
    EXPECT_EQ(號碼(列(月)), "AA09,AB01");
    // A typed last number is the bound as typed (trimmed), not padded with
    // "z"; only an empty one opens the end.
    const std::pair<const char*, const char*> 末號[] = {
        {"AA", ""}, {"AA09", "AA09"}, {" AA09 ", "AA09"}, {"AB01", "AA09,AB01"}, {"  ", "AA09,AB01"}};
    // "AA" sorts below AA09 and so lists nothing, and two spaces trim to an empty, open end.
    for (const auto& [迄, 應得] : 末號) {
        月.號碼迄 = 迄;
        EXPECT_EQ(號碼(列(月)), QString(應得)) << 迄;
    }
}

// A nullptr marks input that must be refused. Four digits get a leading zero, 9912 to 09912, so
// that year 99 sorts before year 113 as text.
TEST(請款年月, 依案例整理) {
    const std::pair<const char*, const char*> 案例[] = {
        {"11305", "11305"}, {"9912", "09912"}, {" 11312 ", "11312"}, {"11313", nullptr},
        {"11300", nullptr}, {"", nullptr},     {"113a5", nullptr},   {"113051", nullptr},
    };
    for (const auto& [輸入, 期望] : 案例) {
        const auto r = 整理請款年月(輸入);
        // The "?" turns a wrongly refused input into a readable mismatch.
        if (期望)
            EXPECT_EQ(r.value_or("?"), QString(期望)) << 輸入;
        else
            EXPECT_FALSE(r) << 輸入;
    }
}

// The save replaces the whole set of one customer: 11301 of C1 disappears and two rows remain.
// They are read back by month, so 09912 comes first although it was given second.
TEST_F(清單測試, 發票明細整批取代且壞月份或重複時不動) {
    cn.執行("INSERT INTO 客戶發票明細 (客戶代號, 請款年月, 發票明細) VALUES ('C1', '11301', '舊'), "
            "('C2', '11301', '他人')");
    auto r = 儲存發票明細(db.連線字串(), "C1", {{"11305", "AB1"}, {"9912", "AB2"}});
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    auto v = 讀取發票明細(cn, "C1");
    ASSERT_EQ(v.size(), 2);
    EXPECT_EQ(v[0].請款年月, "09912");
    EXPECT_EQ(v[1].發票明細, "AB1");
    r = 儲存發票明細(db.連線字串(), "C1", {{"11313", "x"}});
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.訊息, "請款年月輸入錯誤!");
    r = 儲存發票明細(db.連線字串(), "C1", {{"", "x"}});
    EXPECT_FALSE(r.成功);
    r = 儲存發票明細(db.連線字串(), "C1", {{"11305", "x"}, {"11305", "y"}});
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.訊息, "請款年月重複!");
    EXPECT_EQ(r.標題, "儲存錯誤");
    // Checked after three refused saves: the earlier two rows must survive each of them.
    EXPECT_EQ(讀取發票明細(cn, "C1").size(), 2);
    EXPECT_EQ(值("SELECT 發票明細 FROM 客戶發票明細 WHERE 客戶代號 = 'C2'"), "他人");
    // 甲 takes two bytes in Big5, so 150 of them make 300.
    EXPECT_EQ(Big5位元組(QString(150, QChar(0x7532))), 300);
}

}  // namespace
