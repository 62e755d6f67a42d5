// Cash vouchers on a fixture database: the save's checks in order, new
// (drawn, typed, duplicate, two writers on one date), changed (renamed,
// stale, audited elsewhere, deleted elsewhere), copied, deleted, the
// neighbours, the print rows to whole pages and the postings they make.

#include <gtest/gtest.h>

#include <thread>

#include "accounting/cash/現金傳票.h"
#include "platform/database/資料庫.h"
#include "support/暫存資料庫.h"

namespace {

// Puts voucher requests through the service and checks both the result it returns and the rows it
// leaves in the database. The parameterised cases run once for 支出 and once for 收入, taking table
// names from 現金傳票規則of so that one body serves both; the table of checks calls 檢查 alone and needs
// no database. A change or delete has to carry the image of the voucher as it was read, so those
// cases read first, then write. Cases simulate another user by running SQL directly between the
// read and the write.
現金傳票明細 列(const QString& 代號, const QString& 金額, const QString& 說明 = " 說明 ") {
    return {代號, 代號 + "名", 金額, 代號.left(2), "分類", 說明};
}

// GoogleTest builds a new fixture object for each case and each kind, so 庫 is constructed afresh
// every time. The cases rely on this when they expect the first drawn number of a date to end in
// 0001 or count the rows of a whole table.
class 現金傳票測試 : public ::testing::TestWithParam<現金傳票種類> {
  protected:
    void SetUp() override {
        環境.連線字串 = 庫.連線字串();
        // The clock is fixed at 3 May 2024. Dates in the requests are written in the ROC calendar,
        // year minus 1911, so the same day is 1130503 there.
        環境.時刻 = QDateTime(QDate(2024, 5, 3), QTime(9, 0));
        // the accounts the cases post on beyond the new file's chart
        for (const char* 代號 :
             {"5101", "6101", "6102", "6103", "6104", "6105", "6106", "6107", "6108", "6109"})
            執行("INSERT INTO 會計科目資料 (會計科目, 科目名稱, 分類代號, 科目分類, 借貸) "
                 "VALUES (?, '科目', '61', '營業費用', '借方')",
                 {QString::fromLatin1(代號)});
    }
    現金傳票種類 種類() const { return GetParam(); }
    QString 表頭表() const { return 現金傳票規則of(種類()).表頭表; }
    // The connection is a local of the call, so a statement run here comes from outside the
    // service, as one from another workstation would.
    void 執行(const QString& sql, const QVariantList& p = {}) {
        資料庫連線 cn(庫.連線字串());
        cn.執行(sql, p);
    }
    QVariant 單值(const QString& sql, const QVariantList& p = {}) {
        資料庫連線 cn(庫.連線字串());
        return cn.單值(sql, p);
    }
    // Leaves the total null, so the service stores its own sum of the lines; cases about a
    // mismatched total build the request by hand. The kind stays at the request's default, which
    // the cases rely on being a new voucher.
    現金傳票儲存結果 新增(const QString& 單號, const QString& 日期, QVector<現金傳票明細> 明細,
                          bool 審單 = false) {
        現金傳票儲存要求 q;
        q.表頭 = {單號, 日期, 審單, {}};
        q.明細 = std::move(明細);
        return 現金傳票::儲存(環境, 種類(), q);
    }
    std::optional<現金傳票資料> 讀(const QString& 單號) {
        資料庫連線 cn(庫.連線字串());
        return 現金傳票::讀取(cn, 種類(), 單號);
    }
    // Takes the image at the moment of the call, so anything run between this and 儲存 makes the
    // request stale. The voucher 目前 must exist, because the result of 讀 is dereferenced unchecked.
    // The audit box is unticked and the date is 1130503 unless the caller overwrites them.
    現金傳票儲存要求 修改(const QString& 目前, const QString& 新號, QVector<現金傳票明細> 明細) {
        現金傳票儲存要求 q;
        q.種類 = 單據儲存種類::修改;
        q.目前單號 = 目前;
        q.顯示影像 = 現金傳票::影像(*讀(目前));
        q.表頭 = {新號, "1130503", false, {}};
        q.明細 = std::move(明細);
        return q;
    }
    暫存資料庫 庫;
    單據作業環境 環境;
};

INSTANTIATE_TEST_SUITE_P(兩種, 現金傳票測試, ::testing::Values(現金傳票種類::支出, 現金傳票種類::收入));

TEST(現金傳票檢查, 依序擋下) {
    struct 案例 {
        const char* 名稱;
        單據儲存種類 種類;
        QString 單號, 日期;
        QVector<現金傳票明細> 明細;
        bool 勾審單;
        QString 原審單值;
        QString 訊息, 標題;
    };
    const QVector<現金傳票明細> 一列{列("6101", "10")};
    // Row order matters less than what each row combines. The first has a blank date and no lines
    // as well, yet expects the audit message, so the lock is checked before either. 1131301 fails
    // on month 13. Amounts are judged at four decimal places: 0.00004 becomes zero and is refused,
    // 0.01 survives. An empty expected message means the request passes.
    const QVector<案例> 案例表{
        {"audited and still ticked", 單據儲存種類::修改, "11305030001", "", {}, true, "1",
         "此筆資料已審單, 故無法「修改」或「刪除」!", "錯誤"},
        {"a copy of an audited voucher is no lock", 單據儲存種類::複製, "", "1130503", 一列, true, "1", "", ""},
        {"unticked lifts the lock", 單據儲存種類::修改, "11305030001", "1130503", 一列, false, "1", "", ""},
        {"a new voucher never locks", 單據儲存種類::新增, "", "1130503", 一列, true, "", "", ""},
        {"blank number when changing", 單據儲存種類::修改, " ", "1130503", 一列, false, "0",
         "「傳票單號」欄位不可為空白!", "錯誤"},
        {"blank date", 單據儲存種類::新增, "", " ", 一列, false, "", "「日期」欄位不可為空白!", "錯誤"},
        {"blank copy date", 單據儲存種類::複製, "", "", 一列, false, "0", "「日期」欄位不可為空白!", "錯誤"},
        {"bad date", 單據儲存種類::新增, "", "1131301", 一列, false, "", "「日期」輸入錯誤!", "錯誤"},
        {"six-digit date padded", 單據儲存種類::新增, "", "990503", 一列, false, "", "", ""},
        {"no line", 單據儲存種類::新增, "", "1130503", {}, false, "", "傳票明細不可為空白!", "警告"},
        {"zero amount", 單據儲存種類::新增, "", "1130503", {列("6101", "10"), 列("6102", "0")}, false, "",
         "序「2」金額不可為零!", "警告"},
        {"empty amount", 單據儲存種類::新增, "", "1130503", {列("", "")}, false, "", "序「1」金額不可為零!", "警告"},
        // the row the cursor moved to after the last line is no line
        {"an untouched row after the lines", 單據儲存種類::新增, "", "1130503", {列("6101", "10"), {}}, false,
         "", "", ""},
        {"only untouched rows", 單據儲存種類::新增, "", "1130503", {{}, {" ", "", " ", "", "", "  "}}, false, "",
         "傳票明細不可為空白!", "警告"},
        {"a zero line below an untouched row is named by its row", 單據儲存種類::新增, "", "1130503",
         {列("6101", "10"), {}, 列("6102", "")}, false, "", "序「3」金額不可為零!", "警告"},
        {"sub-cent amount is not zero", 單據儲存種類::新增, "", "1130503", {列("6101", "0.01")}, false, "", "", ""},
        // an amount is what it is stored as: rounded to the places the books keep
        {"below the places the books keep", 單據儲存種類::新增, "", "1130503", {列("6101", "0.00004")}, false,
         "", "序「1」金額不可為零!", "警告"},
        {"no account", 單據儲存種類::新增, "", "1130503", {列("6101", "10"), 列(" ", "5")}, false, "",
         "序「2」會計科目不可為空白!", "警告"},
        // cash is the voucher's other side: a line on it would count in the
        // cash book and net to nothing in the ledger
        {"a line on cash", 單據儲存種類::新增, "", "1130503", {列(" 1101", "5")}, false, "",
         "序「1」會計科目不可為現金科目「1101」!", "警告"},
        {"a copy's line on cash", 單據儲存種類::複製, "", "1130503", {列("6101", "5"), 列("1101", "5")}, false,
         "0", "序「2」會計科目不可為現金科目「1101」!", "警告"},
        // 3213 is the profit the statements work out
        {"a line on 3213", 單據儲存種類::新增, "", "1130503", {列("6101", "5"), 列("3213 ", "5")}, false, "",
         "序「2」會計科目不可為本期損益科目「3213」!", "警告"},
    };
    for (const auto& c : 案例表) {
        現金傳票儲存要求 q;
        q.種類 = c.種類;
        q.表頭 = {c.單號, c.日期, c.勾審單, {}};
        q.明細 = c.明細;
        // The stored audit value is passed apart from the request, because the lock depends on
        // both: it closes only for a change where the stored voucher is audited and the box is
        // still ticked.
        const auto r = 現金傳票::檢查(q, c.原審單值);
        EXPECT_EQ(r.訊息, c.訊息) << c.名稱;
        EXPECT_EQ(r.標題, c.標題) << c.名稱;
    }
}

// A drawn number is the seven-digit date plus a four-digit serial: 1130503 and 0001 give
// 11305030001. The typed 113050399999 has five digits after the date, so the next draw continues
// from 0002 to 0003 instead of following 99999.
TEST_P(現金傳票測試, 新增取號存合計與序) {
    auto r = 新增("", "1130503", {列("6101", "100"), 列("6102", "50.5")}, true);
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(r.單號, "11305030001");
    r = 新增("", "1130503", {列("6101", "1")});
    EXPECT_EQ(r.單號, "11305030002");
    // a longer typed number of the date does not set the series
    ASSERT_TRUE(新增("113050399999", "1130503", {列("6101", "1")}).成功);
    EXPECT_EQ(新增("", "1130503", {列("6101", "1")}).單號, "11305030003");

    const auto v = 讀("11305030001");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->合計, "150.5");
    EXPECT_TRUE(v->表頭.審單);
    ASSERT_EQ(v->明細.size(), 2);
    // The helper's default text has a space at each end, so this also shows that text is trimmed
    // before it is stored.
    EXPECT_EQ(v->明細[0].說明, "說明");
    EXPECT_EQ(單值("SELECT group_concat(序) FROM " + 現金傳票規則of(種類()).明細表 +
                   " WHERE 傳票單號 = '11305030001'")
                  .toString(),
              "1,2");
}

// The save itself: untouched rows are not stored, and it refuses what the
// checks refuse and a total that is not the lines' sum, whoever calls it.
TEST_P(現金傳票測試, 服務略過空白列且拒絕不符的合計) {
    現金傳票儲存要求 q;
    // The stated total must equal the sum of the real lines, 100 + 50; the two untouched rows add
    // nothing to it.
    q.表頭 = {"", "1130503", false, "150"};
    q.明細 = {列("6101", "100"), {}, 列("6102", "50"), {}};
    auto r = 現金傳票::儲存(環境, 種類(), q);
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    auto v = 讀(r.單號);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->合計, "150");
    ASSERT_EQ(v->明細.size(), 2);
    EXPECT_EQ(v->明細[1].會計科目, "6102");
    // The second real line sat on row 3 of the request but is stored as 序 2. Stored numbers close
    // the gaps, while the refusal messages below count the request's own rows, which is why 9901
    // after an untouched row is reported as 序「3」.
    EXPECT_EQ(單值("SELECT group_concat(序) FROM " + 現金傳票規則of(種類()).明細表).toString(),
              "1,2");
    const QString 存前 = 現金傳票::影像(*v);

    struct 案例 {
        const char* 名稱;
        單據儲存種類 種類;
        QString 日期, 合計;
        QVector<現金傳票明細> 明細;
        QString 訊息;
    };
    // 61010 is refused although 6101 is in the chart, so the whole code has to match, not its
    // beginning. The total 150.00005 is off by less than one unit of the fourth decimal place and
    // is refused all the same.
    const QVector<案例> 表{
        {"new, total above the lines", 單據儲存種類::新增, "1130503", "160",
         {列("6101", "100"), 列("6102", "50")}, 現金傳票::合計不符訊息},
        {"change, total below the lines", 單據儲存種類::修改, "1130503", "100",
         {列("6101", "100"), 列("6102", "50")}, 現金傳票::合計不符訊息},
        {"copy, total of other lines", 單據儲存種類::複製, "1130503", "150", {列("6101", "1")},
         現金傳票::合計不符訊息},
        {"a zero line", 單據儲存種類::新增, "1130503", "", {列("6101", "0")}, "序「1」金額不可為零!"},
        {"untouched rows alone", 單據儲存種類::新增, "1130503", "", {{}}, "傳票明細不可為空白!"},
        {"no date", 單據儲存種類::新增, "", "", {列("6101", "1")}, "「日期」欄位不可為空白!"},
        // every line on an account of the chart other than cash, whatever the caller checked
        {"new, no account", 單據儲存種類::新增, "1130503", "", {列("6101", "1"), 列("", "2")},
         "序「2」會計科目不可為空白!"},
        {"change, onto cash", 單據儲存種類::修改, "1130503", "", {列("1101", "1")},
         "序「1」會計科目不可為現金科目「1101」!"},
        {"new, an account the chart lacks", 單據儲存種類::新增, "1130503", "", {列("6101", "1"), {}, 列("9901", "2")},
         "序「3」會計科目「9901」不在會計科目資料中!"},
        {"change, an account the chart lacks", 單據儲存種類::修改, "1130503", "", {列("61010", "1")},
         "序「1」會計科目「61010」不在會計科目資料中!"},
        {"copy, an account the chart lacks", 單據儲存種類::複製, "1130503", "", {列("6199", "1")},
         "序「1」會計科目「6199」不在會計科目資料中!"},
        {"new, a total of more places than the books keep", 單據儲存種類::新增, "1130503", "150.00005",
         {列("6101", "100"), 列("6102", "50")}, 現金傳票::合計不符訊息},
    };
    for (const auto& c : 表) {
        SCOPED_TRACE(c.名稱);
        // A change starts from 修改 so that its image is current; with an empty image it would be
        // refused as stale before the rule under test could show. The header and lines are then
        // replaced by those of the case.
        現金傳票儲存要求 p =
            c.種類 == 單據儲存種類::修改 ? 修改(r.單號, r.單號, c.明細) : 現金傳票儲存要求{};
        p.種類 = c.種類;
        p.表頭 = {c.種類 == 單據儲存種類::修改 ? r.單號 : QString(), c.日期, false, c.合計};
        p.明細 = c.明細;
        const auto e = 現金傳票::儲存(環境, 種類(), p);
        EXPECT_FALSE(e.成功);
        EXPECT_EQ(e.訊息, c.訊息);
        // The count stays at the one voucher saved above, and the image equals the one taken
        // before the loop, so a refusal leaves neither a new header nor a half-rewritten voucher.
        EXPECT_EQ(單值("SELECT count(*) FROM " + 表頭表()).toInt(), 1);
        EXPECT_EQ(現金傳票::影像(*讀(r.單號)), 存前);
    }
}

// Each amount is stored rounded once to the places the books keep, the
// total the sum of what is stored.
TEST_P(現金傳票測試, 金額依帳冊位數入帳) {
    現金傳票儲存要求 q;
    q.表頭 = {"", "1130503", false, "104.999"};
    // 100.00004 is stored as 100 and 4.99895 as 4.999, which add up to the stated 104.999. The
    // unrounded lines add up to 104.99899, so comparing the total with the raw sum would refuse
    // this voucher.
    q.明細 = {列("6101", "100.00004"), 列("6102", "4.99895")};
    const auto r = 現金傳票::儲存(環境, 種類(), q);
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    const auto v = 讀(r.單號);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->明細[0].金額, "100");
    EXPECT_EQ(v->明細[1].金額, "4.999");
    EXPECT_EQ(v->合計, "104.999");
    // the month rows hold the lines' own figures
    const QString 側 = 種類() == 現金傳票種類::收入 ? "貸方" : "借方";
    // 科目月計 keeps whole ten-thousandths, so 4.999 appears as 49990, while 科目餘額表 gives the same
    // figure back as a decimal.
    EXPECT_EQ(單值("SELECT " + 側 + " FROM 科目月計 WHERE 會計科目 = '6102'").toLongLong(), 49990);
    EXPECT_EQ(單值("SELECT sum(" + 側 + "金額) FROM 科目餘額表 WHERE 會計科目 = '6102'").toString(), "4.999");
}

TEST_P(現金傳票測試, 單號用完與重複時整筆不寫) {
    // Seeds the last four-digit serial of the date directly, so the next draw has nowhere to go
    // and must fail rather than run on to a fifth digit.
    執行("INSERT INTO " + 表頭表() + " (傳票單號, 異動日期) VALUES ('11305039999', '1130503')");
    auto r = 新增("", "1130503", {列("6101", "1")});
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.訊息, "傳票單號已用完!");
    // The typed number is refused even though the date differs from the stored voucher's: a number
    // is unique across the table, not per date.
    r = 新增("11305039999", "1130504", {列("6101", "1")});
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.訊息, "傳票單號重複!");
    EXPECT_EQ(r.標題, "儲存錯誤");
    // The seeded header has no lines of its own, so a single row here would be left over from one
    // of the two refused saves.
    EXPECT_EQ(單值("SELECT count(*) FROM " + 現金傳票規則of(種類()).明細表).toInt(), 0);
}

TEST_P(現金傳票測試, 兩個行程同日取號各得其號) {
    constexpr int 次數 = 15;
    std::vector<QString> 號[2];
    // Each thread appends only to its own vector, so no lock is needed, and the vectors are read
    // only after both joins. A refused save is left out, so the first count below also fails if
    // one writer was turned away instead of waiting its turn.
    auto 工作 = [&](int k) {
        for (int i = 0; i < 次數; ++i) {
            const auto r = 新增("", "1130503", {列("6101", "1")});
            if (r.成功) 號[k].push_back(r.單號);
        }
    };
    std::thread a(工作, 0), b(工作, 1);
    a.join();
    b.join();
    EXPECT_EQ(號[0].size() + 號[1].size(), 2u * 次數);
    // Counting distinct numbers in the table shows that no two of the 30 saves share one.
    EXPECT_EQ(單值("SELECT count(DISTINCT 傳票單號) FROM " + 表頭表()).toInt(), 2 * 次數);
}

TEST_P(現金傳票測試, 修改重寫明細並可改號) {
    ASSERT_TRUE(新增("", "1130503", {列("6101", "100"), 列("6102", "50"), 列("6103", "7")}).成功);
    ASSERT_TRUE(新增("", "1130503", {列("6101", "1")}).成功);
    // onto an existing number: refused, both untouched
    auto q = 修改("11305030001", "11305030002", {列("6109", "9")});
    auto r = 現金傳票::儲存(環境, 種類(), q);
    EXPECT_EQ(r.訊息, "傳票單號重複!");
    EXPECT_EQ(r.標題, "更新錯誤");
    EXPECT_EQ(讀("11305030001")->明細.size(), 3);
    // a renumber with fewer lines: 序 1..n under the new number, the total follows
    q = 修改("11305030001", "A1", {列("6103", "7"), 列("6101", "3")});
    r = 現金傳票::儲存(環境, 種類(), q);
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_FALSE(讀("11305030001"));
    const auto v = 讀("A1");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->合計, "10");
    ASSERT_EQ(v->明細.size(), 2);
    EXPECT_EQ(v->明細[0].會計科目, "6103");
    EXPECT_EQ(單值("SELECT max(序) FROM " + 現金傳票規則of(種類()).明細表 + " WHERE 傳票單號 = 'A1'").toInt(), 2);
}

TEST_P(現金傳票測試, 他處異動後的舊畫面不得儲存或刪除) {
    struct 案例 {
        const char* 名稱;
        QString 單號;
        QString 他處;
    };
    const QString 明細表 = 現金傳票規則of(種類()).明細表;
    // Each statement changes a different part of the voucher: the audit mark, a line's amount, the
    // number of lines, or its existence. The image has to cover the header and every line for all
    // of them to be noticed.
    const QVector<案例> 案例表{
        {"audited by the batch", "S1", "UPDATE " + 表頭表() + " SET 審單 = 'V' WHERE 傳票單號 = 'S1'"},
        {"a line changed", "S2", "UPDATE " + 明細表 + " SET 金額 = '101' WHERE 傳票單號 = 'S2'"},
        {"a line added", "S3", "INSERT INTO " + 明細表 + " (會計科目, 金額, 傳票單號, 序) VALUES ('6102', '1', 'S3', 2)"},
        {"deleted", "S4", "DELETE FROM " + 表頭表() + " WHERE 傳票單號 = 'S4'"},
    };
    // a change without the screen's image: no screen showed it
    {
        ASSERT_TRUE(新增("S0", "1130503", {列("6101", "100")}).成功);
        auto q = 修改("S0", "S0", {列("6101", "5")});
        q.顯示影像.clear();
        const auto r = 現金傳票::儲存(環境, 種類(), q);
        EXPECT_EQ(r.訊息, 現金傳票::異動訊息);
        EXPECT_EQ(讀("S0")->明細[0].金額, "100");
        // nor a delete
        const auto d = 現金傳票::刪除(環境, 種類(), "S0", QString());
        EXPECT_EQ(d.訊息, 現金傳票::異動訊息);
        EXPECT_EQ(d.標題, "刪除錯誤");
        EXPECT_TRUE(讀("S0"));
    }
    for (const auto& c : 案例表) {
        ASSERT_TRUE(新增(c.單號, "1130503", {列("6101", "100")}).成功);
        // The order is essential: the image is taken here, before the outside statement runs, so
        // the request describes a voucher that no longer exists in that form.
        auto q = 修改(c.單號, c.單號, {列("6101", "5")});
        執行(c.他處);
        // Yields an empty string once the voucher is gone, which the deleted case needs. Since 存前
        // is taken after the outside change, the last comparison shows that this change survives
        // and that a deleted voucher is not written back.
        auto 現況 = [&] { const auto v = 讀(c.單號); return v ? 現金傳票::影像(*v) : QString(); };
        const QString 存前 = 現況();
        auto r = 現金傳票::儲存(環境, 種類(), q);
        EXPECT_FALSE(r.成功) << c.名稱;
        EXPECT_EQ(r.訊息, 現金傳票::異動訊息) << c.名稱;
        const auto d = 現金傳票::刪除(環境, 種類(), c.單號, q.顯示影像);
        EXPECT_EQ(d.訊息, 現金傳票::異動訊息) << c.名稱;
        EXPECT_EQ(d.標題, "刪除錯誤") << c.名稱;
        EXPECT_EQ(現況(), 存前) << c.名稱;
    }
}

// The audit lock holds in the service, not only on the form: a caller that
// hands the stored voucher's current image with the box still ticked
// changes, renames or deletes nothing; unticking the box lifts the lock.
TEST_P(現金傳票測試, 已審單的傳票在服務裡也鎖住) {
    ASSERT_TRUE(新增("S1", "1130503", {列("6101", "100")}, true).成功);
    ASSERT_TRUE(讀("S1")->表頭.審單);
    // Reads the voucher anew on each call, so the image is always current and a refusal can come
    // only from the audit lock, not from the stale check.
    auto 改 = [&](const QString& 新號, bool 審單, const QString& 金額) {
        auto q = 修改("S1", 新號, {列("6101", 金額)});
        q.表頭.審單 = 審單;
        return 現金傳票::儲存(環境, 種類(), q);
    };
    for (const QString 新號 : {"S1", "S2"}) {
        SCOPED_TRACE(新號.toStdString());
        const auto r = 改(新號, true, "900");
        EXPECT_FALSE(r.成功);
        EXPECT_EQ(r.訊息, 現金傳票::已審單訊息);
        EXPECT_EQ(r.標題, "錯誤");
        EXPECT_EQ(讀("S1")->合計, "100");
        EXPECT_FALSE(讀("S2"));
    }
    // The last argument is the state of the audit box, as the form would hand it over: ticked, the
    // delete is refused; unticked, it goes through further down.
    const auto d = 現金傳票::刪除(環境, 種類(), "S1", 現金傳票::影像(*讀("S1")), true);
    EXPECT_EQ(d.訊息, 現金傳票::已審單訊息);
    EXPECT_TRUE(讀("S1"));
    const auto r = 改("S1", false, "900");
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_FALSE(讀("S1")->表頭.審單);
    EXPECT_EQ(讀("S1")->合計, "900");
    // Ticking the box on a voucher stored as unaudited is an ordinary change, because the lock
    // looks at the stored mark. It is audited again here so that the delete below really has a
    // lock to lift.
    ASSERT_TRUE(改("S1", true, "900").成功);
    ASSERT_TRUE(讀("S1")->表頭.審單);
    ASSERT_TRUE(現金傳票::刪除(環境, 種類(), "S1", 現金傳票::影像(*讀("S1")), false).成功);
    EXPECT_FALSE(讀("S1"));
}

// A line on 3213 is refused by the service itself, for a new voucher, a
// change and a copy, with nothing written.
TEST_P(現金傳票測試, 服務拒絕本期損益科目) {
    // Makes sure 3213 is in the chart, so that the refusal comes from the rule on that account and
    // not from the check for unknown accounts.
    執行("INSERT INTO 會計科目資料 (會計科目, 科目名稱, 分類代號, 科目分類, 借貸) "
         "SELECT '3213', '本期損益', '31', '股東權益', '貸方' "
         "WHERE NOT EXISTS (SELECT 1 FROM 會計科目資料 WHERE 會計科目 = '3213')");
    ASSERT_TRUE(新增("S1", "1130503", {列("6101", "100")}).成功);
    const QString 存前 = 現金傳票::影像(*讀("S1"));
    const QVector<現金傳票明細> 明細{列("6101", "450.5"), 列("3213", "549.5")};
    QVector<現金傳票儲存要求> 要求;
    {
        現金傳票儲存要求 q;
        q.表頭 = {"", "1130503", false, {}};
        q.明細 = 明細;
        要求 << q;
        要求 << 修改("S1", "S1", 明細);
        // The list holds copies, so the request can be altered and added again as a copy. S9 is an
        // unused number, which rules out a refusal as a duplicate.
        q.種類 = 單據儲存種類::複製;
        q.表頭.傳票單號 = "S9";
        要求 << q;
    }
    for (const auto& q : 要求) {
        const auto r = 現金傳票::儲存(環境, 種類(), q);
        EXPECT_FALSE(r.成功);
        EXPECT_EQ(r.訊息, "序「2」" + 現金傳票::本期損益訊息);
        EXPECT_EQ(單值("SELECT count(*) FROM " + 表頭表()).toInt(), 1);
        EXPECT_EQ(現金傳票::影像(*讀("S1")), 存前);
    }
}

TEST_P(現金傳票測試, 複製取今日號且不審單) {
    ASSERT_TRUE(新增("", "1130401", {列("6101", "100")}, true).成功);
    const QString 建議 = 現金傳票::建議單號(庫.連線字串(), 種類(), "1130503");
    EXPECT_EQ(建議, "11305030001");
    // somebody takes the proposal meanwhile: the copy draws again
    ASSERT_TRUE(新增("", "1130503", {列("6101", "1")}).成功);
    現金傳票儲存要求 q;
    q.種類 = 單據儲存種類::複製;
    // The proposal travels with the request, so the service can tell an untouched suggestion from
    // a number the user typed. Here both are 11305030001, by now taken, and the save moves on to
    // 11305030002 where a typed number would be refused as a duplicate. The ticked audit box is
    // dropped for a copy.
    q.建議單號 = 建議;
    q.表頭 = {建議, "1130503", true, {}};
    q.明細 = {列("6101", "100"), 列("6102", "2")};
    auto r = 現金傳票::儲存(環境, 種類(), q);
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(r.單號, "11305030002");
    auto v = 讀(r.單號);
    EXPECT_FALSE(v->表頭.審單);
    EXPECT_EQ(v->合計, "102");
    // an emptied copy box draws from the copy's date, never an empty key
    q.建議單號.clear();
    q.表頭 = {"", "1130601", false, {}};
    r = 現金傳票::儲存(環境, 種類(), q);
    EXPECT_EQ(r.單號, "11306010001");
    EXPECT_EQ(單值("SELECT count(*) FROM " + 表頭表() + " WHERE trim(傳票單號) = ''").toInt(), 0);
}

TEST_P(現金傳票測試, 刪除與鄰近單號) {
    for (const char* 號 : {"11305010001", "11305020001", "11305030001"})
        ASSERT_TRUE(新增(號, "1130503", {列("6101", "1")}).成功);
    const auto r = 現金傳票::刪除(環境, 種類(), "11305020001", 現金傳票::影像(*讀("11305020001")));
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(單值("SELECT count(*) FROM " + 現金傳票規則of(種類()).明細表 + " WHERE 傳票單號 = '11305020001'").toInt(), 0);
    資料庫連線 cn(庫.連線字串());
    // from the number just deleted: its neighbours
    EXPECT_EQ(現金傳票::鄰近單號(cn, 種類(), "下一筆", "11305020001"), "11305030001");
    EXPECT_EQ(現金傳票::鄰近單號(cn, 種類(), "上一筆", "11305020001"), "11305010001");
    EXPECT_EQ(現金傳票::鄰近單號(cn, 種類(), "下一筆", "11305030001"), "");
    EXPECT_EQ(現金傳票::鄰近單號(cn, 種類(), "第一筆", ""), "11305010001");
    EXPECT_EQ(現金傳票::最新單號(cn, 種類()), "11305030001");
}

TEST_P(現金傳票測試, 列印列補滿整頁現金列在正確一側) {
    struct 案例 {
        int 行數;
        int 列數;
    };
    const bool 收入 = 現金傳票規則of(種類()).收入;
    // A voucher prints its lines plus one cash row, filled up to a multiple of eight: 3 + 1 rows
    // take 8, 7 + 1 fill 8 exactly, and 8 + 1 spill over to 16. The codes run from 6101 to 6108,
    // all added to the chart by SetUp.
    for (const 案例& c : {案例{3, 8}, 案例{7, 8}, 案例{8, 16}}) {
        QVector<現金傳票明細> 明細;
        for (int i = 1; i <= c.行數; ++i) 明細.append(列(QString("61%1").arg(i, 2, 10, QChar('0')), "10"));
        const QString 號 = QString("P%1").arg(c.行數);
        ASSERT_TRUE(新增(號, "1130503", 明細).成功);
    }
    // a voucher whose lines were cleared elsewhere still prints a cash row
    執行("INSERT INTO " + 表頭表() + " (傳票單號, 異動日期, 合計) VALUES ('P0', '1130503', '0')");
    ASSERT_TRUE(現金傳票::準備列印(庫.連線字串(), 種類(), "甲", 1, {}, {}, {}).成功);
    // Both runs write to 傳票報表 and are told apart by 工作階段. 甲 prints every voucher, 乙 only P3, so
    // the second run must neither clear nor add to the rows of the first.
    ASSERT_TRUE(現金傳票::準備列印(庫.連線字串(), 種類(), "乙", 0, "P3", {}, {}).成功);
    資料庫連線 cn(庫.連線字串());
    for (const 案例& c : {案例{0, 8}, 案例{3, 8}, 案例{7, 8}, 案例{8, 16}})
        EXPECT_EQ(cn.單值("SELECT count(*) FROM 傳票報表 WHERE 工作階段 = '甲' AND 傳票號碼 = ?",
                          {QString("P%1").arg(c.行數)})
                      .toInt(),
                  c.列數)
            << c.行數;
    // the other login's run is its own
    EXPECT_EQ(cn.單值("SELECT count(*) FROM 傳票報表 WHERE 工作階段 = '乙'").toInt(), 8);

    資料集 r = 現金傳票::讀取列印列(cn, 種類(), "乙");
    r.MoveFirst();
    // A receipt debits cash, so its cash row comes first; an expense credits it, so the row
    // follows the three lines as the fourth. It carries 3 × 10 = 30 on its own side with the other
    // side blank, and both column totals come to 30.
    const int 現金序 = 收入 ? 1 : 4;
    for (int i = 1; i < 現金序; ++i) r.MoveNext();
    EXPECT_EQ(r.文字(6), "1101");
    EXPECT_EQ(r.文字(7), "現金");
    EXPECT_EQ(r.文字(收入 ? 9 : 10), "30");
    EXPECT_EQ(r.文字(收入 ? 10 : 9), "");
    EXPECT_EQ(r.文字(4), "P3");
    EXPECT_EQ(r.文字(5), "1130503");
    EXPECT_DOUBLE_EQ(r.數值("借方合計"), 30);
    EXPECT_DOUBLE_EQ(r.數值("貸方合計"), 30);
}

TEST_P(現金傳票測試, 清單依單號或日期選取) {
    ASSERT_TRUE(新增("B2", "1130502", {列("6101", "1"), 列("6102", "2")}).成功);
    ASSERT_TRUE(新增("A9", "1130509", {列("6101", "3")}).成功);
    struct 案例 {
        QString 模式, 參1, 參2;
        QStringList 單號;
    };
    // Mode 1 selects and sorts by number, mode 2 by date. A first parameter of -8 picks the single
    // value in the second, -9 takes everything, and otherwise the two are the ends of a range that
    // includes the upper one. B2 appears twice because the list has one row per line.
    const QVector<案例> 案例表{
        {"1", "-8", "B2", {"B2", "B2"}},
        {"1", "-9", "", {"A9", "B2", "B2"}},
        {"1", "A", "A9", {"A9"}},
        {"2", "-9", "", {"B2", "B2", "A9"}},
        {"2", "-8", "1130509", {"A9"}},
        {"2", "1130501", "1130505", {"B2", "B2"}},
    };
    資料庫連線 cn(庫.連線字串());
    for (const auto& c : 案例表) {
        const auto q = 現金傳票::清單(種類(), c.模式, c.參1, c.參2);
        資料集 r = cn.查詢(q.sql, q.參數);
        QStringList 得;
        for (r.MoveFirst(); !r.eof(); r.MoveNext()) 得 << r.文字("傳票單號");
        EXPECT_EQ(得, c.單號) << c.模式.toStdString() << c.參1.toStdString();
    }
}

TEST_P(現金傳票測試, 查詢依條件且含無明細的傳票) {
    ASSERT_TRUE(新增("X1", "1130502", {列("6101", "1", "房租"), 列("5101", "2", "進貨")}).成功);
    執行("INSERT INTO " + 表頭表() + " (傳票單號, 異動日期) VALUES ('X2', '1130503')");
    struct 案例 {
        int 條件;
        QString 值;
        int 筆數;
    };
    資料庫連線 cn(庫.連線字串());
    // An empty text lists the voucher without lines under the number only.
    for (const 案例& c : {案例{0, "X", 3}, 案例{1, "61", 1}, 案例{1, "1", 0}, 案例{2, "5101名", 1},
                          案例{3, "房", 1}, 案例{3, "%", 0}, 案例{0, "", 3}, 案例{1, "", 2},
                          案例{2, "", 2}, 案例{3, "", 2}}) {
        const auto q = 現金傳票::查詢(種類(), c.條件, c.值, "1130501", "1130531");
        EXPECT_EQ(cn.查詢(q.sql, q.參數).RecordCount(), c.筆數) << c.條件 << c.值.toStdString();
    }
    // The list's columns, the audit mark among them, in their widths.
    執行("UPDATE " + 表頭表() + " SET 審單 = 'V' WHERE 傳票單號 = 'X1'");
    const auto q = 現金傳票::查詢(種類(), 0, "X1", "1130501", "1130531");
    資料集 r = cn.查詢(q.sql, q.參數);
    EXPECT_EQ(r.欄位名稱(), (QStringList{"傳票單號", "日期", "代號", "科目", "金額", "分類", "說明",
                                         "審", "H傳票單號"}));
    EXPECT_EQ(r.文字("審"), "V");
    EXPECT_EQ(現金傳票::查詢欄寬(), (QVector<int>{1200, 0, 1000, 3000, 800, 1200, 2400, 300, 0}));
    // The default range starts on the first day of the month two months back and ends on the last
    // day of the current month.
    const auto 範圍 = 現金傳票::查詢預設日期(QDate(2024, 5, 3));
    EXPECT_EQ(範圍.first, "1130301");
    EXPECT_EQ(範圍.second, "1130531");
}

TEST_P(現金傳票測試, 科目改名帶入明細且使用中不可刪除) {
    執行("UPDATE 會計科目資料 SET 科目名稱 = '房租', 分類代號 = '61', 科目分類 = '營業費用' WHERE 會計科目 = '6101'");
    ASSERT_TRUE(新增("X1", "1130502", {列("6101", "1")}).成功);
    // Plain SQL changes the chart, with no voucher service involved, yet the code, name and class
    // on the existing line all follow. The rule therefore belongs to the database layer and holds
    // for any program that edits the chart through it.
    執行("UPDATE 會計科目資料 SET 會計科目 = '6199', 科目名稱 = '租金', 分類代號 = '62' WHERE 會計科目 = '6101'");
    const auto v = 讀("X1");
    EXPECT_EQ(v->明細[0].會計科目, "6199");
    EXPECT_EQ(v->明細[0].科目名稱, "租金");
    EXPECT_EQ(v->明細[0].分類代號, "62");
    try {
        執行("DELETE FROM 會計科目資料 WHERE 會計科目 = '6199'");
        // Reached only if the delete did not throw; without it, a delete that went through would
        // skip the catch block and its check unnoticed.
        ADD_FAILURE() << "an account in use was deleted";
    } catch (const 資料庫錯誤& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains("中包含此筆相關資料, 故無法刪除資料!")) << e.what();
    }
    EXPECT_EQ(單值("SELECT count(*) FROM 會計科目資料 WHERE 會計科目 = '6199'").toInt(), 1);
}

}  // namespace
