// History deletion and the records a kept slip still points to. The run goes
// by each table's own date, but a slip made from a quotation of an earlier
// month names it (報價單號), and a purchase's voucher is dated by its
// 帳款確認, which may fall months after the slip's date. A kept slip keeps
// what it names, and a slip whose voucher is kept stays with it: otherwise
// a new document of the deleted month takes the number again and inherits
// the old one's link or voucher. The books still hold afterwards.

#include "support/帳冊不變量.h"
#include "歷史刪除測試夾具.h"

using namespace 維護;

namespace {

class 歷史刪除連結 : public 歷史刪除維護測試 {
  protected:
    // A quotation of C1 with one line.
    void 存報價(const QString& 號, const QString& 日期) {
        cn.執行("INSERT INTO 報價作業 (報價單號, 報價日期, 成交, 客戶代號) VALUES (?, ?, 'N', 'C1')",
                {號, 日期});
        cn.執行("INSERT INTO 報價明細 (序, 代號, 數量, 單價, 金額, 報價單號) VALUES (1, 'P1', '1', "
                "'100', '100', ?)",
                {號});
    }
    // The slip made from the quotation, linked both ways as the conversion
    // links them.
    QString 轉單(bool 銷貨, const QString& 報價, const QString& 日期) {
        const QString 單 = 存測試單(環境, 銷貨, 銷貨 ? "C1" : "V1", 日期, 1, 報價);
        cn.執行(QString("UPDATE 報價作業 SET 成交 = 'Y', %1 = ? WHERE 報價單號 = ?")
                    .arg(銷貨 ? "銷貨單號" : "進貨單號"),
                {單, 報價});
        return 單;
    }

    QString 列(const QString& 表, const QString& 鍵) {
        return 值(QString("SELECT group_concat(%1, ',') FROM (SELECT %1 FROM %2 ORDER BY 1)")
                      .arg(鍵, 表));
    }

    // The run leaves the products' stock as it is: the kept lines start from
    // 100 and what the deleted ones moved, 期初.
    void 帳冊無誤(double 期初) {
        for (const QString& v : 帳冊不變量::檢查(db.連線字串(), {{"P1", 期初}}))
            ADD_FAILURE() << v.toStdString();
    }
};

}  // namespace

// Quotations of November 114: Q1 made into a December sale and Q2 into a
// December purchase stay with their lines; Q3, never converted, and Q4,
// made into a November sale that goes too, are deleted. A new November
// quotation takes the next free number, so no quotation shows a slip it was
// not made into.
TEST_F(歷史刪除連結, 保留單據所轉之報價單) {
    存報價("114110001", "1141120");
    存報價("114110002", "1141121");
    存報價("114110003", "1141122");
    存報價("114110004", "1141123");
    const QString 銷 = 轉單(true, "114110001", "1141201");
    const QString 進 = 轉單(false, "114110002", "1141202");
    const QString 十一月銷 = 轉單(true, "114110004", "1141125");
    沖銷單據(cn, db.連線字串(), true, "C1", "1141126", 十一月銷);  // settled: it may go

    const auto n = 計算歷史刪除筆數(cn, "11411");
    const int 前 = 文件數();
    刪除歷史("11411");
    EXPECT_EQ(n.單據, 前 - 文件數());

    EXPECT_EQ(列("報價作業", "報價單號"), "114110001,114110002");
    EXPECT_EQ(列("報價明細", "報價單號"), "114110001,114110002");
    EXPECT_EQ(列("銷貨資料", "銷貨單號"), 銷);
    EXPECT_EQ(值("SELECT q.報價日期 FROM 銷貨資料 s JOIN 報價作業 q ON q.報價單號 = s.報價單號"),
              "1141120");
    EXPECT_EQ(值("SELECT q.報價日期 FROM 進貨資料 s JOIN 報價作業 q ON q.報價單號 = s.報價單號"),
              "1141121");
    EXPECT_EQ(值("SELECT count(*) FROM 銷貨資料 WHERE 銷貨單號 = ?", {十一月銷}), "0");
    EXPECT_EQ(值("SELECT 銷貨單號 FROM 報價作業 WHERE 報價單號 = '114110001'"), 銷);
    EXPECT_EQ(值("SELECT 進貨單號 FROM 報價作業 WHERE 報價單號 = '114110002'"), 進);
    帳冊無誤(99);  // the November sale took 1
}

// The other way round: December quotations made into slips dated in
// November. The slips go; the kept quotation's link goes over to the newest
// kept slip made from it, or is emptied, so a late November slip that takes
// a deleted number is not shown as made from it.
TEST_F(歷史刪除連結, 保留的報價單不指向刪除的單據) {
    存報價("114120001", "1141201");
    存報價("114120002", "1141202");
    存報價("114120003", "1141203");
    const QString 十一月銷 = 轉單(true, "114120001", "1141130");
    const QString 十一月進 = 轉單(false, "114120002", "1141129");
    const QString 十二月銷 = 轉單(true, "114120003", "1141205");
    const QString 早銷 = 轉單(true, "114120003", "1141128");
    // The November slips are settled in November: they may go.
    for (const QString& 單 : {十一月銷, 早銷}) 沖銷單據(cn, db.連線字串(), true, "C1", "1141130", 單);
    沖銷單據(cn, db.連線字串(), false, "V1", "1141130", 十一月進);

    刪除歷史("11411");
    EXPECT_EQ(列("銷貨資料", "銷貨單號"), 十二月銷);
    EXPECT_EQ(值("SELECT count(*) FROM 進貨資料"), "0");
    EXPECT_EQ(列("報價作業", "報價單號"), "114120001,114120002,114120003");
    EXPECT_EQ(值("SELECT group_concat(報價單號 || ':' || coalesce(銷貨單號, '-') || ':' || "
                 "coalesce(進貨單號, '-'), ',') FROM (SELECT * FROM 報價作業 ORDER BY 1)"),
              "114120001:-:-,114120002:-:-,114120003:" + 十二月銷 + ":-");
    帳冊無誤(99);  // two November sales of 1, a purchase of 1

    const QString 補登 = 存測試單(環境, true, "C2", "1141130", 1);
    EXPECT_EQ(補登, 十一月銷);
    EXPECT_EQ(值("SELECT count(*) FROM 報價作業 WHERE 銷貨單號 = ?", {補登}), "0");
}

// A purchase of November 114 received in March 115: its voucher is dated
// 1150310, after the cut-off, and the run keeps it; the slip stays with it
// and its line. A purchase received in November goes with its voucher. The
// first question counts the slip kept for its voucher apart from those kept
// for their payments. A late November purchase takes a new number and its
// own voucher; the voucher kept stays the old slip's.
TEST_F(歷史刪除連結, 傳票在截止後的進貨單與傳票一併保留) {
    const QString 晚收 = 存測試單(環境, false, "V1", "1141123", 1, {}, "1150310");
    const QString 當月 = 存測試單(環境, false, "V1", "1141124", 2);
    // Both paid: the November one in November, the late one in December.
    沖銷單據(cn, db.連線字串(), false, "V1", "1141125", 當月);
    const QString 付款 = 沖銷單據(cn, db.連線字串(), false, "V1", "1141210", 晚收);
    const QString 晚傳票 = 值("SELECT ID FROM 轉帳傳票作業 WHERE 單號 = ?", {"進" + 晚收});
    ASSERT_TRUE(晚傳票.startsWith("1150310"));

    const auto n = 計算歷史刪除筆數(cn, "11411");
    EXPECT_EQ(n.傳票保留, 1);
    EXPECT_EQ(n.沖帳保留, 0);
    EXPECT_TRUE(歷史刪除第一問("11411", n)
                    .endsWith("\n另有 1 張銷貨或進貨單的傳票日期在此之後, 將予保留"));
    const int 前 = 文件數();
    刪除歷史("11411");
    EXPECT_EQ(n.單據, 前 - 文件數());

    EXPECT_EQ(列("進貨資料", "進貨單號"), 晚收);
    EXPECT_EQ(值("SELECT count(*) FROM 進貨明細 WHERE 進貨單號 = ?", {晚收}), "1");
    // The November purchase's voucher is carried on the opening voucher.
    EXPECT_EQ(列("轉帳傳票作業", "單號"), "付" + 付款 + ",期初,進" + 晚收);
    EXPECT_NE(值("SELECT count(*) FROM 轉帳傳票作業明細 WHERE ID = ?", {晚傳票}), "0");
    帳冊無誤(102);  // the November purchase of 2

    const QString 補登 = 存測試單(環境, false, "V2", "1141123", 3, {}, "1150310");
    EXPECT_NE(補登, 晚收);
    EXPECT_EQ(值("SELECT 單號 FROM 轉帳傳票作業 WHERE ID = ?", {晚傳票}), "進" + 晚收);
    EXPECT_EQ(值("SELECT count(*) FROM 轉帳傳票作業 WHERE 單號 = ?", {"進" + 補登}), "1");
    帳冊無誤(102);
}
