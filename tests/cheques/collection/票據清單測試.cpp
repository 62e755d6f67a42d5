// The receivable and payable cheque lists' statements on a real database:
// the date kinds, the cheque-number search, the cashed state through either
// cashing date, the empty filters that keep every cheque whose column is not
// null (a cheque without a bank is listed by its number only), and the
// orders of the layouts.

#include "cheques/collection/票據清單.h"
#include "代收測試資料.h"

namespace {

using namespace 票據清單;

class 票據清單測試 : public 代收測試 {
  protected:
    void SetUp() override {
        代收測試::SetUp();
        // R1 due 0315 received 0301 (no deposit bank), R2 due 0310 on 台銀
        // cashed by its date, R3 due 0306 on 土銀 (after 台銀 in text order)
        // cashed by a cashing line.
        cn.執行("UPDATE 收款銷帳資料 SET 入帳銀行 = '台銀', 兌現日期 = '1150311', 日期 = '1150305' "
                "WHERE 銷帳單號 = 'R2'");
        cn.執行("UPDATE 收款銷帳資料 SET 入帳銀行 = '土銀', 日期 = '1150302' WHERE 銷帳單號 = 'R3'");
        cn.執行("INSERT INTO 應收票據兌現明細 (兌現單號, 序, 銷帳單號, 兌現日) "
                "VALUES ('K1', 1, 'R3', '1150307')");
        收款("R0", 0, "1150310");  // no cheque
        cn.執行("INSERT INTO 廠商資料 (廠商代號, 廠商簡稱) VALUES ('V1', '大新'), ('V2', '小林')");
        cn.執行("INSERT INTO 付款銷帳資料 (付款單號, 廠商代號, 日期, 支票金額, 支票號碼, 到期日, "
                "付款銀行, 兌現日期) VALUES "
                "('P1', 'V1', '1150301', 500, 'N1', '1150320', '台銀', ''), "
                "('P2', 'V2', '1150302', 800, 'N2', '1150305', '土銀', NULL), "
                "('P3', 'V1', '1150303', 900, 'N3', '1150306', '台銀', '1150306'), "
                "('P4', 'V2', '1150304', 700, 'N4', '1150307', NULL, NULL)");
        cn.執行("INSERT INTO 應付票據兌現明細 (兌現單號, 序, 付款單號, 兌現日) "
                "VALUES ('K2', 1, 'P2', '1150306')");
    }
    QString 列(const 報表陳述& s, const char* 鍵) {
        const 語法 q = s.查詢語法();
        QStringList out;
        const 資料集 r = cn.查詢(q.sql, q.參數);
        for (int i = 0; i < r.RecordCount(); ++i) out << r.列(i)[r.欄位索引(鍵)].toString();
        return out.join(',');
    }
};

TEST_F(票據清單測試, 應收票據的種類兌現狀態與排序) {
    struct 例 {
        const char* 名;
        應收條件 c;
        const char* 列;
        const char* 版面;
    };
    const 例 例們[] = {
        {"due dates, all, by bank; no bank still listed",
         {應收種類::到期日, "1150301", "1150331"}, "R1,R2,R3", "rpt應收票據明細_1"},
        {"cashed through either date", {應收種類::到期日, "", "", "", "", "", 已兌現}, "R2,R3",
         "rpt應收票據明細_1"},
        {"uncashed", {應收種類::到期日, "", "", "", "", "", 未兌現}, "R1", "rpt應收票據明細_1"},
        {"receipt dates by receipt date",
         {應收種類::收款日, "1150302", "", "", "", "", 全部, false, 應收排序::收款日}, "R3,R2",
         "rpt應收票據明細_3"},
        {"bank contains", {應收種類::到期日, "", "", "銀", "", "", 全部, false, 應收排序::到期日}, "R3,R2",
         "rpt應收票據明細_2"},
        {"per bank", {應收種類::到期日, "", "", "", "永", "", 全部, true}, "R1,R2,R3",
         "rpt應收票據明細"},
        {"cheque number, dates ignored", {應收種類::票號, "1160101", "1160101", "", "", "R2", 未兌現, true},
         "R2", "rpt應收票據明細_1"},
        {"percent taken literally", {應收種類::到期日, "", "", "%"}, "", "rpt應收票據明細_1"},
    };
    for (const 例& e : 例們) {
        EXPECT_EQ(列(應收陳述(e.c), "銷帳單號"), QString(e.列)) << e.名;
        EXPECT_EQ(應收版面(e.c), QString(e.版面)) << e.名;
    }
}

TEST_F(票據清單測試, 應付票據的種類兌現狀態與排序) {
    struct 例 {
        const char* 名;
        應付條件 c;
        const char* 列;
    };
    const 例 例們[] = {
        {"due dates, by bank then due date; no bank never listed", {應付種類::到期日}, "P3,P1,P2"},
        {"payment dates", {應付種類::付款日, "1150302", "1150302"}, "P2"},
        {"cashed through the cashing line", {應付種類::到期日, "", "", "", "", "", 已兌現}, "P3,P2"},
        {"uncashed", {應付種類::到期日, "", "", "", "", "", 未兌現}, "P1"},
        {"vendor short name", {應付種類::到期日, "", "", "", "大"}, "P3,P1"},
        {"cheque number", {應付種類::票號, "", "", "", "", "N2", 已兌現}, "P2"},
        {"cheque number of a cheque without a bank", {應付種類::票號, "", "", "", "", "N4"}, "P4"},
        {"no cheque number: every cheque", {應付種類::票號}, "P4,P3,P1,P2"},
    };
    for (const 例& e : 例們) EXPECT_EQ(列(應付陳述(e.c), "付款單號"), QString(e.列)) << e.名;
    EXPECT_EQ(列印兌現日("", "1150306"), "1150306");
    EXPECT_EQ(列印兌現日("1150301", "1150306"), "1150301");
}

}  // namespace

namespace {

// The list's party box: a code typed is that party's, though another
// party's short name is the same text; a short name finds its party.
TEST_F(票據清單測試, 對象框先找代號) {
    cn.執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱) VALUES ('A001', 'B001'), ('B001', '乙客')");
    cn.執行("INSERT INTO 廠商資料 (廠商代號, 廠商簡稱) VALUES ('A002', 'B002'), ('B002', '乙廠')");
    EXPECT_EQ(票據清單::客戶簡稱(cn, "B001").value_or("-"), "乙客");
    EXPECT_EQ(票據清單::客戶簡稱(cn, " 乙客 ").value_or("-"), "乙客");
    EXPECT_EQ(票據清單::廠商簡稱(cn, "B002").value_or("-"), "乙廠");
    EXPECT_EQ(票據清單::廠商簡稱(cn, "A002").value_or("-"), "B002");
    EXPECT_FALSE(票據清單::廠商簡稱(cn, "乙客"));
}

}  // namespace
