// The receipt search list on a fixture database: each kind's condition, the
// range, one row per receipt, the filters and the flag columns.

#include <gtest/gtest.h>

#include "platform/records/查詢條件.h"
#include "platform/system/系統.h"
#include "receivables/收款查詢.h"
#include "銷帳測試資料.h"

namespace {

// Runs the receipt search over four receipts in a temporary database and checks which slip numbers
// come back and in what order. The fixture stores the rows under a clock fixed at 2025-05-20; 列出
// builds the statement from the definition, an option, the texts and the filters, runs it and
// collects the numbers. The expected lists run by slip number downwards, so R04 comes first
// although its date is the earliest.
class 收款清單 : public ::testing::Test {
  protected:
    暫存資料庫 db;
    資料庫連線 cn{db.連線字串()};

    void SetUp() override {
        系統時鐘::固定(QDateTime(QDate(2025, 5, 20), QTime(9, 0)));
        加客戶(cn, "A1001", "甲商");
        加客戶(cn, "A12", "乙商");
        加客戶(cn, "XA1", "丙A1行");
        const struct {
            const char *號, *客戶, *日期, *月, *支票號碼, *到期日;
            double 支票, 未銷;
            const char *匯款, *兌現日期;
        } 收[] = {
            {"R01", "A1001", "1140310", "11403", "CK1", "1140601", 500, 0, "1", "1140401"},
            {"R02", "A12", "1140420", "11404", "CK2", "1140701", 1500, 50, "0", nullptr},
            {"R03", "XA1", "1140515", "11405", "", "", 0, 0, "0", ""},
            {"R04", "A1001", "1140201", "11402", "", "", 5000, 0, "0", ""},
        };
        // A null pointer is bound as NULL and "" as an empty string, so R02 and R04 cover both
        // ways of having no cashing date.
        for (const auto& r : 收)
            cn.執行("INSERT INTO 收款銷帳資料 (銷帳單號, 客戶代號, 日期, 請款年月, 支票號碼, 到期日, "
                    "支票金額, 收款未銷, 匯款, 兌現日期) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                    {r.號, r.客戶, r.日期, r.月, r.支票號碼, r.到期日, r.支票, r.未銷, r.匯款,
                     r.兌現日期 ? QVariant(r.兌現日期) : QVariant()});
        for (int i = 1; i <= 2; ++i)
            cn.執行("INSERT INTO 收款銷帳明細 (銷帳單號, 序, 銷貨單號) VALUES ('R03', ?, ?)",
                    {i, QStringLiteral("S9%1").arg(i)});
    }
    // The fixed time would otherwise carry over into later tests in the same process.
    void TearDown() override { 系統時鐘::解除固定(); }

    QStringList 列出(int 選項, const QString& 文字, const QString& 起, const QString& 迄,
                     bool 未兌現 = false, bool 已兌現 = false, bool 未銷清 = false) {
        const 語法 s = 組合單據查詢(
            收款查詢::定義(), 選項, {文字, "", 起, 迄},
            [&](查詢條件& w) { 收款查詢::加入篩選(w, 未兌現, 已兌現, 未銷清); },
            收款查詢::排序子句());
        資料集 rs = cn.查詢(s.sql, s.參數);
        QStringList 號;
        for (; !rs.eof(); rs.MoveNext()) 號 << rs.文字("H銷帳單號");
        return 號;
    }
};

TEST_F(收款清單, 各條件) {
    // Where a range applies, an empty start leaves it open below, but an empty end matches
    // nothing. Option 1 compares the beginning of the code, so A1 leaves out XA1; option 5 looks
    // anywhere in the amount, so 500 also finds 1500 and 5000. Option 6 ranges over the due date:
    // R01 is dated 1140310 but falls due on 1140601.
    const struct {
        int 選項;
        const char *文字, *起, *迄;
        QStringList 結果;
    } 例[] = {
        {0, "", "1140301", "1140531", {"R03", "R02", "R01"}},
        {0, "", "", "1140531", {"R04", "R03", "R02", "R01"}},
        {0, "", "1140301", "", {}},
        {1, "A1", "", "9999999", {"R04", "R02", "R01"}},
        {2, "乙", "", "9999999", {"R02"}},
        {3, "11404", "1150101", "1150101", {"R02"}},  // no range for the month
        {4, "CK", "", "", {"R02", "R01"}},
        {5, "500", "", "9999999", {"R04", "R02", "R01"}},
        {6, "A1", "1140601", "1140630", {"R01"}},
        {7, "S9", "", "", {"R03"}},  // once, though two lines match
        {0, "%", "", "9999999", {}},  // typed "%" matches itself
    };
    for (const auto& e : 例)
        EXPECT_EQ(列出(e.選項, e.文字, e.起, e.迄), e.結果) << e.選項 << " " << e.文字;
}

TEST_F(收款清單, 篩選與旗標欄) {
    // NULL (R02) and an empty cashing date (R04) both count as not cashed; R03, with a cheque
    // amount of 0, is in neither this list nor the cashed one.
    EXPECT_EQ(列出(0, "", "", "9999999", true), (QStringList{"R04", "R02"}));
    EXPECT_EQ(列出(0, "", "", "9999999", false, true), (QStringList{"R01"}));
    EXPECT_EQ(列出(0, "", "", "9999999", false, false, true), (QStringList{"R02"}));
    const 語法 s = 組合單據查詢(收款查詢::定義(), 0, {"R01", "", "", "9999999"}, {}, {});
    資料集 rs = cn.查詢(s.sql, s.參數);
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.文字("匯"), "V");
    EXPECT_EQ(rs.文字("兌"), "V");
    EXPECT_EQ(rs.文字("支票金額"), "500");
    EXPECT_EQ(rs.文字("客戶"), "甲商");
    // The default range follows the fixed clock: with today at 1140520 it runs from the first day
    // of the month two months back to the last day of the current month.
    EXPECT_EQ(收款查詢::定義().起始(0), "1140301");
    EXPECT_EQ(收款查詢::定義().結束(0), "1140531");
}

}  // namespace
