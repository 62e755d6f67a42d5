// The payment search list on a fixture database: each kind's condition, one
// row per payment, the filters (a payment is not cashed without a cashing
// date, whatever its cheque) and the flag columns.

#include <gtest/gtest.h>

#include "platform/records/查詢條件.h"
#include "platform/system/系統.h"
#include "receivables/付款查詢.h"
#include "銷帳測試資料.h"

namespace {

// The tests share three payments chosen so that each filter separates them. The clock is fixed
// during a test because the default date range depends on today, and TearDown releases it so that
// later tests don't inherit the date.
class 付款清單 : public ::testing::Test {
  protected:
    暫存資料庫 db;
    資料庫連線 cn{db.連線字串()};

    void SetUp() override {
        系統時鐘::固定(QDateTime(QDate(2025, 5, 20), QTime(9, 0)));
        for (const auto& [代號, 簡稱] : {std::pair{"B1001", "甲料"}, std::pair{"B12", "乙料"}, std::pair{"XB1", "丙B1行"}})
            cn.執行("INSERT INTO 廠商資料 (廠商代號, 廠商簡稱) VALUES (?, ?)", {代號, 簡稱});
        // The cashing date comes in three forms: a date (P01), NULL (P02) and an empty text (P03).
        // The last two must both count as not cashed.
        const struct {
            const char *號, *廠商, *日期, *月, *支票號碼, *到期日;
            double 支票, 未銷;
            const char *匯款, *兌現日期;
        } 付[] = {
            {"P01", "B1001", "1140310", "11403", "CK1", "1140601", 500, 0, "1", "1140401"},
            {"P02", "B12", "1140420", "11404", "CK2", "1140701", 1500, 50, "0", nullptr},
            {"P03", "XB1", "1140515", "11405", "", "", 0, 0, "0", ""},
        };
        for (const auto& r : 付)
            cn.執行("INSERT INTO 付款銷帳資料 (付款單號, 廠商代號, 日期, 請款年月, 支票號碼, 到期日, "
                    "支票金額, 付款未銷, 匯款, 兌現日期) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                    {r.號, r.廠商, r.日期, r.月, r.支票號碼, r.到期日, r.支票, r.未銷, r.匯款,
                     r.兌現日期 ? QVariant(r.兌現日期) : QVariant()});
        // Both lines of P03 match "Q9", so a search through the lines that didn't collapse them
        // would list P03 twice.
        for (int i = 1; i <= 2; ++i)
            cn.執行("INSERT INTO 付款銷帳明細 (付款單號, 序, 進貨單號) VALUES ('P03', ?, ?)",
                    {i, QStringLiteral("Q9%1").arg(i)});
    }
    void TearDown() override { 系統時鐘::解除固定(); }

    // Builds the list query with the search's own definition, filters and sort clause, then
    // returns the numbers in list order, which the cases expect newest first.
    QStringList 列出(int 選項, const QString& 文字, const QString& 起, const QString& 迄,
                     bool 未兌現 = false, bool 已兌現 = false, bool 未銷清 = false) {
        const 語法 s = 組合單據查詢(
            付款查詢::定義(), 選項, {文字, "", 起, 迄},
            [&](查詢條件& w) { 付款查詢::加入篩選(w, 未兌現, 已兌現, 未銷清); }, 付款查詢::排序子句());
        資料集 rs = cn.查詢(s.sql, s.參數);
        QStringList 號;
        for (; !rs.eof(); rs.MoveNext()) 號 << rs.文字("H付款單號");
        return 號;
    }
};

TEST_F(付款清單, 各條件與篩選) {
    // The range is tested against a date that depends on the option. Option 6 uses the due date:
    // P01 is dated 1140310 but falls due 1140601, inside June, while P02 falls due 1140701. Option
    // 3 ignores the range, since P02 is found under 1150101. Option 5 matches part of the amount,
    // so "500" also finds 1500. The "_" case finds nothing because the SQL wildcard is taken
    // literally.
    const struct {
        int 選項;
        const char *文字, *起, *迄;
        bool 未兌現, 已兌現, 未銷清;
        QStringList 結果;
    } 例[] = {
        {0, "", "1140301", "1140531", false, false, false, {"P03", "P02", "P01"}},
        {0, "", "1140401", "1140531", false, false, false, {"P03", "P02"}},
        {1, "B1", "", "9999999", false, false, false, {"P02", "P01"}},  // begins with
        {2, "乙", "", "9999999", false, false, false, {"P02"}},
        {3, "11404", "1150101", "1150101", false, false, false, {"P02"}},
        {4, "CK", "", "", false, false, false, {"P02", "P01"}},
        {5, "500", "", "9999999", false, false, false, {"P02", "P01"}},
        {6, "B1", "1140601", "1140630", false, false, false, {"P01"}},  // code or name contains
        {7, "Q9", "", "", false, false, false, {"P03"}},
        {0, "_", "", "9999999", false, false, false, {}},
        {0, "", "", "9999999", true, false, false, {"P03", "P02"}},
        {0, "", "", "9999999", false, true, false, {"P01"}},
        {0, "", "", "9999999", false, false, true, {"P02"}},
    };
    for (const auto& e : 例)
        EXPECT_EQ(列出(e.選項, e.文字, e.起, e.迄, e.未兌現, e.已兌現, e.未銷清), e.結果) << e.選項 << " " << e.文字;
}

TEST_F(付款清單, 欄位與預設範圍) {
    // No filter and no sort clause are given; the number P01 alone narrows the list to one row.
    const 語法 s = 組合單據查詢(付款查詢::定義(), 0, {"P01", "", "", "9999999"}, {}, {});
    資料集 rs = cn.查詢(s.sql, s.參數);
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.欄位名稱(), (QStringList{"付款單號", "日期", "廠商", "付款月", "支票號碼", "到期日", "支票金額",
                                         "現金", "付款未銷", "匯", "兌", "H付款單號"}));
    // The flag columns show "V" for 匯款 '1' and for a filled cashing date.
    EXPECT_EQ(rs.文字("匯"), "V");
    EXPECT_EQ(rs.文字("兌"), "V");
    EXPECT_EQ(rs.文字("支票金額"), "500");
    // From the fixed 20 May 2025 (year 114, which is 2025 - 1911) the default range runs from the
    // first day two months earlier to the end of the current month.
    EXPECT_EQ(付款查詢::定義().起始(0), "1140301");
    EXPECT_EQ(付款查詢::定義().結束(0), "1140531");
}

}  // namespace
