// History deletion and the write-offs that outlive it. A sale (purchase) of
// January 112 is written off by a receipt (payment) of March; the history up
// to January is deleted. The slip stays with its lines, since a late slip of
// the same day would take its number again and the start-up corrections
// would credit it with the kept receipt's write-off: another customer's
// slip shown as paid. The late slip takes the next number and owes all of
// it. Receipts and payments that write off a kept slip stay too, so the kept
// slip keeps what paid it; the first question counts the slips kept.

#include "menu/啟動資料校正.h"
#include "purchases/進貨資料.h"
#include "sales/銷貨資料.h"
#include "slips/單據測試資料.h"
#include "歷史刪除測試夾具.h"

using namespace 維護;

namespace {

// The names of one side: the slip table, its amount paid, the write-off
// header and its partner column.
struct 一方 {
    const char* 名;
    bool 收款;
    const char* 單據表;
    const char* 單號;
    const char* 已沖;
    const char* 沖帳表頭;
    const char* 沖帳鍵;
    const char* 夥伴;
};
const 一方 兩方[] = {
    {"銷貨與收款", true, "銷貨資料", "銷貨單號", "已收金額", "收款銷帳資料", "銷帳單號",
     "客戶代號"},
    {"進貨與付款", false, "進貨資料", "進貨單號", "已付金額", "付款銷帳資料", "付款單號",
     "廠商代號"},
};

class 歷史刪除沖帳 : public 歷史刪除維護測試 {
  protected:
    QString 存單(const 一方& s, const QString& 夥伴, const QString& 日期, double 數量) {
        return 存測試單(環境, s.收款, 夥伴, 日期, 數量);
    }

    // Write-off 號 of 夥伴 dated 日期, one line per slip and amount.
    void 存沖帳(const 一方& s, int 號, const QString& 夥伴, const QString& 日期,
                const QVector<QPair<QString, const char*>>& 明細) {
        cn.執行(QString("INSERT INTO %1 (%2, %3, 日期) VALUES (?, ?, ?)")
                    .arg(s.沖帳表頭, s.沖帳鍵, s.夥伴),
                {QString(s.收款 ? "R%1" : "F%1").arg(號), 夥伴, 日期});
        int 序 = 0;
        for (const auto& [單號, 金額] : 明細)
            cn.執行(QString("INSERT INTO %1 (%2, 序, %3, 本次沖帳, 折讓金額) VALUES (?, ?, ?, ?, "
                            "'0')")
                        .arg(s.收款 ? "收款銷帳明細" : "付款銷帳明細", s.沖帳鍵, s.單號),
                    {QString(s.收款 ? "R%1" : "F%1").arg(號), ++序, 單號, QString(金額)});
    }

    // The slips, write-offs and vouchers of one side's case, gone before the
    // next.
    void 清空() {
        for (const char* t : {"銷貨資料", "銷貨明細", "進貨資料", "進貨明細", "收款銷帳資料",
                              "收款銷帳明細", "付款銷帳資料", "付款銷帳明細", "發票列印作業",
                              "轉帳傳票作業", "轉帳傳票作業明細"})
            cn.執行(QString("DELETE FROM %1").arg(t));
    }

    void 啟動校正() {
        QString 名稱;
        主選單::執行啟動校正(cn, 名稱);
    }

    QString 已沖(const 一方& s, const QString& 單號) {
        return 值(QString("SELECT %1 || '/' || CAST(val(%2) AS INTEGER) FROM %3 WHERE %4 = ?")
                      .arg(s.夥伴, s.已沖, s.單據表, s.單號),
                  {單號});
    }
};

}  // namespace

TEST_F(歷史刪除沖帳, 日後沖帳的單據保留補登單不被沖帳) {
    for (const auto& s : 兩方) {
        SCOPED_TRACE(s.名);
        const QString 甲 = s.收款 ? "C1" : "V1", 乙 = s.收款 ? "C2" : "V2";
        const QString 舊單 = 存單(s, 甲, "1120115", 1);
        存沖帳(s, 1, 甲, "1120301", {{舊單, "105"}});
        啟動校正();
        ASSERT_EQ(已沖(s, 舊單), 甲 + "/105");

        const auto n = 計算歷史刪除筆數(cn, "11201");
        EXPECT_EQ(n.沖帳保留, 1);
        EXPECT_TRUE(歷史刪除第一問("11201", n)
                        .endsWith("\n另有 1 張銷貨或進貨單仍有日後的收款或付款沖帳, 將予保留"));
        const int 前 = 文件數();
        刪除歷史("11201");
        EXPECT_EQ(n.單據, 前 - 文件數());  // the question counts what the run deletes

        // The old slip stays with its line and its amount paid.
        EXPECT_EQ(已沖(s, 舊單), 甲 + "/105");
        EXPECT_EQ(值(QString("SELECT count(*) FROM %1 WHERE %2 = ?")
                         .arg(s.收款 ? "銷貨明細" : "進貨明細", s.單號),
                     {舊單}),
                  "1");
        const QString 補登 = 存單(s, 乙, "1120115", 2);
        EXPECT_NE(補登, 舊單);
        啟動校正();
        EXPECT_EQ(已沖(s, 補登), 乙 + "/0");
        EXPECT_EQ(已沖(s, 舊單), 甲 + "/105");
        清空();
    }
}

// A slip paid in part by a receipt the run would delete and in part by one it
// keeps: the older receipt stays with the slip, and so does every other slip
// it writes off. A slip and a receipt both older than the cut-off, and no
// later write-off, still go.
TEST_F(歷史刪除沖帳, 沖帳保留連帶較早的收付款與其單據) {
    for (const auto& s : 兩方) {
        SCOPED_TRACE(s.名);
        const QString 甲 = s.收款 ? "C1" : "V1";
        const QString A = 存單(s, 甲, "1120105", 1), B = 存單(s, 甲, "1120106", 1),
                      C = 存單(s, 甲, "1120107", 1);
        存沖帳(s, 11, 甲, "1120120", {{A, "50"}, {B, "105"}});
        存沖帳(s, 12, 甲, "1120305", {{A, "55"}});
        存沖帳(s, 13, 甲, "1120125", {{C, "105"}});
        // A padded number on the line still names its slip.
        cn.執行(QString("UPDATE %1 SET %2 = %2 || ' ' WHERE %3 = ?")
                    .arg(s.收款 ? "收款銷帳明細" : "付款銷帳明細", s.單號, s.沖帳鍵),
                {QString(s.收款 ? "R12" : "F12")});
        // Invoiced in January: A's invoice stays with A, C's goes with C.
        if (s.收款)
            cn.執行(
                "INSERT INTO 發票列印作業 (發票號碼, 建檔日期, 銷貨單號) VALUES ('AB1', "
                "'112-01-20', ?), ('AB3', '112-01-21', ?)",
                {A, C});
        啟動校正();

        const auto n = 計算歷史刪除筆數(cn, "11201");
        EXPECT_EQ(n.沖帳保留, 2);
        const int 前 = 文件數();
        刪除歷史("11201");
        EXPECT_EQ(n.單據, 前 - 文件數());
        EXPECT_EQ(值("SELECT group_concat(發票號碼 || '=' || 銷貨單號) FROM 發票列印作業"),
                  s.收款 ? "AB1=" + A : "");
        EXPECT_EQ(值(QString("SELECT group_concat(%1, ',') FROM (SELECT %1 FROM %2 ORDER BY 1)")
                         .arg(s.單號, s.單據表)),
                  A + "," + B);
        EXPECT_EQ(值(QString("SELECT group_concat(%1, ',') FROM (SELECT %1 FROM %2 ORDER BY 1)")
                         .arg(s.沖帳鍵, s.沖帳表頭)),
                  s.收款 ? "R11,R12" : "F11,F12");
        EXPECT_EQ(
            值(QString("SELECT count(*) FROM %1").arg(s.收款 ? "收款銷帳明細" : "付款銷帳明細")),
            "3");
        啟動校正();
        EXPECT_EQ(已沖(s, A), 甲 + "/105");
        EXPECT_EQ(已沖(s, B), 甲 + "/105");
        清空();
    }
}

// A receipt (payment) of January whose cheque the batch cashing cashed in
// March: its cashing voucher is dated after the cut-off and stays, so the
// receipt stays with it, and so does the slip it writes off (no kept line
// names a slip that is gone), each with its own voucher. Without a line it
// stays all the same.
TEST_F(歷史刪除沖帳, 日後整批兌現的收付款與其單據保留) {
    for (const auto& s : 兩方) {
        SCOPED_TRACE(s.名);
        const QString 甲 = s.收款 ? "C1" : "V1";
        const QString 單 = 存單(s, 甲, "1120110", 1), 別單 = 存單(s, 甲, "1120111", 1);
        存沖帳(s, 1, 甲, "1120120", {{單, "105"}});
        存沖帳(s, 2, 甲, "1120121", {});
        存沖帳(s, 3, 甲, "1120122", {{別單, "105"}});
        const QString 批 = s.收款 ? "收兌" : "付兌", 號 = s.收款 ? "R" : "F";
        for (const char* n : {"1", "2"})
            cn.執行("INSERT INTO 轉帳傳票作業 (ID, DATE, 單號) VALUES (?, '1120305', ?)",
                    {QString("1120305000") + n, 批 + 號 + n});
        啟動校正();

        const auto n = 計算歷史刪除筆數(cn, "11201");
        const int 前 = 文件數();
        刪除歷史("11201");
        EXPECT_EQ(n.單據, 前 - 文件數());
        EXPECT_EQ(值(QString("SELECT group_concat(%1, ',') FROM (SELECT %1 FROM %2 ORDER BY 1)")
                         .arg(s.沖帳鍵, s.沖帳表頭)),
                  號 + "1," + 號 + "2");
        EXPECT_EQ(值(QString("SELECT group_concat(%1, ',') FROM %2").arg(s.單號, s.單據表)), 單);
        EXPECT_EQ(值("SELECT group_concat(單號, ',') FROM (SELECT 單號 FROM 轉帳傳票作業 WHERE "
                     "單號 <> '期初' ORDER BY 1)"),
                  (s.收款 ? "收兌R1,收兌R2,銷貨" : "付兌F1,付兌F2,進") + 單);
        啟動校正();
        EXPECT_EQ(已沖(s, 單), 甲 + "/105");
        清空();
    }
}
