// Transfer vouchers on a fixture database: the save's checks in order, new
// (drawn, typed, duplicate), changed (renamed, stale, approved elsewhere),
// copied, deleted (un-cashing by the stored reference only), the batch
// approval and the print rows.

#include <gtest/gtest.h>

#include <thread>

#include "accounting/轉帳傳票.h"
#include "platform/database/資料庫.h"
#include "support/暫存資料庫.h"

namespace {

傳票分錄 借(const QString& 代號, const QString& 金額, const QString& 單號 = {}) {
    傳票分錄 e;
    e.借方代號 = 代號;
    e.借方科目 = 代號 + "科目";
    e.借方金額 = 金額;
    e.借方單號 = 單號;
    e.說明 = " 借說明 ";
    e.貸方金額 = "0";
    return e;
}
傳票分錄 貸(const QString& 代號, const QString& 金額, const QString& 單號 = {}) {
    傳票分錄 e;
    e.借方金額 = "0";
    e.貸方代號 = 代號;
    e.貸方科目 = 代號 + "科目";
    e.貸方金額 = 金額;
    e.貸方單號 = 單號;
    e.貸方說明 = "貸說明";
    return e;
}

class 轉帳傳票測試 : public ::testing::Test {
  protected:
    void SetUp() override {
        環境.連線字串 = 庫.連線字串();
        環境.時刻 = QDateTime(QDate(2024, 5, 3), QTime(9, 0));
        // the accounts the cases post on beyond the new file's chart
        for (const char* 代號 : {"0102", "1103", "2101", "5101", "6101"})
            加科目(QString::fromLatin1(代號));
    }
    void 執行(const QString& sql, const QVariantList& p = {}) {
        資料庫連線 cn(庫.連線字串());
        cn.執行(sql, p);
    }
    void 加科目(const QString& 代號) {
        執行(
            "INSERT INTO 會計科目資料 (會計科目, 科目名稱, 分類代號, 科目分類, 借貸) "
            "SELECT ?, '科目', '11', '流動資產', '借方' WHERE NOT EXISTS "
            "(SELECT 1 FROM 會計科目資料 WHERE 會計科目 = ?)",
            {代號, 代號});
    }
    QVariant 單值(const QString& sql, const QVariantList& p = {}) {
        資料庫連線 cn(庫.連線字串());
        return cn.單值(sql, p);
    }
    轉帳傳票儲存結果 新增(const QString& ID, const QString& 日期, QVector<傳票分錄> 明細,
                          bool 審單 = false, const QString& 單號 = {}) {
        轉帳傳票儲存要求 q;
        q.表頭 = {ID, 日期, 單號, 審單};
        q.明細 = std::move(明細);
        return 轉帳傳票::儲存(環境, q);
    }
    轉帳傳票資料 讀(const QString& ID) {
        資料庫連線 cn(庫.連線字串());
        auto v = 轉帳傳票::讀取(cn, ID);
        EXPECT_TRUE(v.has_value()) << ID.toStdString();
        return v.value_or(轉帳傳票資料{});
    }
    暫存資料庫 庫;
    單據作業環境 環境;
};

struct 檢查案例 {
    const char* 名稱;
    單據儲存種類 種類;
    QString ID, 日期;
    QVector<傳票分錄> 明細;
    bool 已審單 = false;
    bool 勾審單 = false;
    QString 訊息;
    QString 焦點 = {};
};

TEST_F(轉帳傳票測試, 儲存前的檢查依序) {
    const QVector<檢查案例> 案例{
        {"balanced", 單據儲存種類::新增, "", "1130503", {借("1101", "1500"), 貸("4101", "1500")}},
        {"no lines", 單據儲存種類::新增, "", "1130503", {}},
        {"an empty line", 單據儲存種類::新增, "", "1130503", {傳票分錄{.借方金額 = "0", .貸方金額 = "0"}}},
        {"unbalanced", 單據儲存種類::新增, "", "1130503", {借("1101", "1500"), 貸("4101", "1000")},
         false, false, "借貸不合不能儲存!"},
        {"exact sums", 單據儲存種類::新增, "", "1130503",
         {借("1101", "0.1"), 借("1102", "0.2"), 貸("4101", "0.3")}},
        {"line 3 debit code without amount", 單據儲存種類::新增, "", "1130503",
         {借("1101", "100"), 貸("4101", "100"), 借("1102", "0")}, false, false,
         "序「3」「借方金額」欄位不可為零!"},
        {"credit code without amount", 單據儲存種類::新增, "", "1130503", {貸("4101", "abc")},
         false, false, "序「1」「貸方金額」欄位不可為零!"},
        {"debit amount without code", 單據儲存種類::新增, "", "1130503",
         {傳票分錄{.借方金額 = "5", .貸方代號 = "4101", .貸方金額 = "5"}}, false, false,
         "序「1」「借方科目」欄位不可為空白!"},
        {"blank code counts as filled", 單據儲存種類::新增, "", "1130503",
         {傳票分錄{.借方代號 = " ", .借方金額 = "0", .貸方金額 = "0"}}, false, false,
         "序「1」「借方金額」欄位不可為零!"},
        {"empty date", 單據儲存種類::新增, "", "", {}, false, false, "「日期」欄位不可為空白!",
         "txt日期"},
        {"bad date", 單據儲存種類::新增, "", "1131340", {}, false, false, "「日期」日期輸入錯誤!",
         "txt日期"},
        {"six-digit date padded", 單據儲存種類::新增, "", "990101", {}},
        {"change without number", 單據儲存種類::修改, " ", "1130503", {}, false, false,
         "「單號」欄位不可為空白!", "txt單號"},
        {"approved and still ticked", 單據儲存種類::修改, "11305030001", "", {}, true, true,
         轉帳傳票::已審單訊息},
        {"approved, unticked", 單據儲存種類::修改, "11305030001", "1130503", {}, true, false},
        {"copy of an approved voucher", 單據儲存種類::複製, "11305030002", "1130503", {}, true, true},
        // a copy is checked as a new voucher is; its boxes are the dialog's
        {"copy without number", 單據儲存種類::複製, " ", "1130503", {}, false, false,
         "「單號」欄位不可為空白!"},
        {"copy without date", 單據儲存種類::複製, "11305030002", "", {}, false, false,
         "「日期」欄位不可為空白!"},
        {"copy with a bad date", 單據儲存種類::複製, "11305030002", "1130230", {}, false, false,
         "「日期」日期輸入錯誤!"},
        {"unbalanced copy", 單據儲存種類::複製, "11305030002", "1130503",
         {借("1101", "1500"), 貸("4101", "1000")}, false, false, "借貸不合不能儲存!"},
    };
    for (const auto& c : 案例) {
        SCOPED_TRACE(c.名稱);
        轉帳傳票儲存要求 q;
        q.種類 = c.種類;
        q.表頭 = {c.ID, c.日期, {}, c.勾審單};
        q.明細 = c.明細;
        const auto r = 轉帳傳票::檢查(q, c.已審單);
        EXPECT_EQ(r.訊息, c.訊息);
        EXPECT_EQ(r.焦點, c.焦點);
    }
}

TEST_F(轉帳傳票測試, 新傳票空白單號依日期取號並寫入明細) {
    執行("INSERT INTO 轉帳傳票作業 (ID, DATE) VALUES ('11305030042', '1130503')");
    // balanced as stored: "1,500" reads 1 = 1500.50 - 1499.5
    const auto r = 新增("", "1130503", {借(" 1101 ", "1,500"), 貸("4101", "1500.50"), 貸("4102", "-1499.5")});
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(r.單號, "11305030043");
    const auto v = 讀("11305030043");
    EXPECT_EQ(v.表頭.日期, "1130503");
    ASSERT_EQ(v.明細.size(), 3);
    EXPECT_EQ(v.明細[0].借方代號, "1101");
    EXPECT_EQ(v.明細[0].借方金額, "1");  // "1,500" reads as 1, as val does
    EXPECT_EQ(v.明細[0].說明, "借說明");
    EXPECT_EQ(v.明細[0].貸方金額, "0");
    EXPECT_EQ(v.明細[1].貸方金額, "1500.5");
    EXPECT_EQ(v.明細[1].借方代號, "");
    EXPECT_EQ(單值("SELECT group_concat(NO) FROM 轉帳傳票作業明細 WHERE ID = '11305030043'").toString(),
              "1,2,3");
    EXPECT_TRUE(單值("SELECT 審單 IS NULL FROM 轉帳傳票作業 WHERE ID = '11305030043'").toBool());
}

// A line with no account and no amount on either side (a grid row the
// keyboard passed through, a text alone) is never stored, new or changed;
// the lines around it keep their order. One with an amount and no account
// stays refused, by its row on the screen.
TEST_F(轉帳傳票測試, 沒有科目也沒有金額的行不寫入) {
    傳票分錄 空;
    空.借方金額 = "0";
    空.貸方金額 = "";
    傳票分錄 只有說明;
    只有說明.說明 = "期初結轉";
    只有說明.借方金額 = " 0.00001 ";  // nothing once rounded to the books' places
    auto r = 新增("", "1130503", {借("1101", "3000"), 空, 貸("4101", "3000"), 只有說明});
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    ASSERT_EQ(r.明細.size(), 2);
    auto v = 讀(r.單號);
    ASSERT_EQ(v.明細.size(), 2);
    EXPECT_EQ(v.明細[0].借方代號, "1101");
    EXPECT_EQ(v.明細[1].貸方代號, "4101");
    EXPECT_EQ(單值("SELECT group_concat(NO) FROM 轉帳傳票作業明細 WHERE ID = ?", {r.單號}).toString(), "1,2");

    // Changed with an empty row after its lines: still two lines.
    轉帳傳票儲存要求 q;
    q.種類 = 單據儲存種類::修改;
    q.目前單號 = r.單號;
    q.顯示影像 = 轉帳傳票::影像(v);
    q.表頭 = {r.單號, "1130503", {}, false};
    q.明細 = {借("1101", "2000"), 貸("4101", "2000"), 空};
    r = 轉帳傳票::儲存(環境, q);
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(讀(r.單號).明細.size(), 2);
    EXPECT_EQ(單值("SELECT count(*) FROM 轉帳傳票作業明細 WHERE ID = ?", {r.單號}).toInt(), 2);

    // An amount without its account: refused by its row, nothing written.
    傳票分錄 無科目 = 貸("", "5");
    r = 新增("", "1130503", {借("1101", "5"), 空, 無科目});
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.訊息, "序「3」「貸方科目」欄位不可為空白!");
    EXPECT_EQ(單值("SELECT count(*) FROM 轉帳傳票作業").toInt(), 1);
}

TEST_F(轉帳傳票測試, 取號只看同日且手打的號碼不算) {
    執行("INSERT INTO 轉帳傳票作業 (ID) VALUES ('1130502 9999'), ('11305040001'), ('1130503ABCD')");
    auto r = 新增("", "1130503", {});
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    // a typed number whose tail is not a serial does not count: the first is 0001
    EXPECT_EQ(r.單號, "11305030001");
    // and it keeps not counting though it sorts last
    r = 新增("", "1130503", {});
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(r.單號, "11305030002");
}

// The service refuses what the form's checks refuse, whoever calls it: an
// unbalanced voucher, a line side without its amount or account, a voucher
// or copy without a date, a copy without a number. Nothing is written.
TEST_F(轉帳傳票測試, 服務自己拒絕不平衡與無日期無單號) {
    ASSERT_TRUE(新增("11305030001", "1130503", {借("1101", "10"), 貸("4101", "10")}).成功);
    const QString 畫面 = 轉帳傳票::影像(讀("11305030001"));
    struct 案例 {
        const char* 名稱;
        單據儲存種類 種類;
        QString ID, 日期;
        QVector<傳票分錄> 明細;
        QString 訊息;
    };
    // clang-format off
    const QVector<案例> 表{
        {"new, 1500 against 1000", 單據儲存種類::新增, "", "1130503",
         {借("1101", "1500"), 貸("4101", "1000")}, "借貸不合不能儲存!"},
        {"change, unbalanced", 單據儲存種類::修改, "11305030001", "1130503",
         {借("1101", "1500"), 貸("4101", "1000")}, "借貸不合不能儲存!"},
        {"copy, unbalanced", 單據儲存種類::複製, "11305030009", "1130503",
         {借("1101", "1500"), 貸("4101", "1000")}, "借貸不合不能儲存!"},
        {"credit code without amount", 單據儲存種類::新增, "", "1130503",
         {借("1101", "10"), 貸("4101", "10"), 貸("4102", "0")}, "序「3」「貸方金額」欄位不可為零!"},
        {"new without date", 單據儲存種類::新增, "", "", {}, "「日期」欄位不可為空白!"},
        {"copy without number", 單據儲存種類::複製, "", "1130503", {}, "「單號」欄位不可為空白!"},
        {"copy without date", 單據儲存種類::複製, "11305030009", "", {}, "「日期」欄位不可為空白!"},
        {"copy with a bad date", 單據儲存種類::複製, "11305030009", "1131332", {},
         "「日期」日期輸入錯誤!"},
        // every side on an account of the chart, whatever the caller checked
        {"debit on an account the chart lacks", 單據儲存種類::新增, "", "1130503",
         {借("9901", "10"), 貸("4101", "10")}, "序「1」「借方科目」「9901」不在會計科目資料中!"},
        {"change onto a credit account the chart lacks", 單據儲存種類::修改, "11305030001", "1130503",
         {借("1101", "10"), 貸("9902", "10")}, "序「2」「貸方科目」「9902」不在會計科目資料中!"},
        {"copy onto an account the chart lacks", 單據儲存種類::複製, "11305030009", "1130503",
         {借("1101", "10"), 貸("41010", "10")}, "序「2」「貸方科目」「41010」不在會計科目資料中!"},
        {"an amount on a code of blanks", 單據儲存種類::新增, "", "1130503",
         {借("1101", "10"), 貸("  ", "10")}, "序「2」「貸方科目」欄位不可為空白!"},
        {"a code of blanks on its own", 單據儲存種類::新增, "", "1130503",
         {借("1101", "10"), 貸("4101", "10"), 借(" ", "0")}, "序「3」「借方金額」欄位不可為零!"},
        {"half a ten-thousandth over", 單據儲存種類::新增, "", "1130503",
         {借("1101", "100.00005"), 貸("4101", "100")}, "借貸不合不能儲存!"},
        // 3213 is the profit the statements work out: no line posts on it
        {"a year-end close onto 3213", 單據儲存種類::新增, "", "1130503",
         {借("4101", "1000"), 貸("6101", "450.5"), 貸("3213", "549.5")},
         "序「3」「貸方科目」不可為本期損益科目「3213」!"},
        {"change with a debit on 3213", 單據儲存種類::修改, "11305030001", "1130503",
         {借("3213 ", "10"), 貸("4101", "10")}, "序「1」「借方科目」不可為本期損益科目「3213」!"},
        {"copy onto 3213", 單據儲存種類::複製, "11305030009", "1130503",
         {借("1101", "10"), 貸("3213", "10")}, "序「2」「貸方科目」不可為本期損益科目「3213」!"},
    };
    // clang-format on
    for (const auto& c : 表) {
        SCOPED_TRACE(c.名稱);
        轉帳傳票儲存要求 q;
        q.種類 = c.種類;
        q.目前單號 = "11305030001";
        q.顯示影像 = 畫面;
        q.表頭 = {c.ID, c.日期, {}, false};
        q.明細 = c.明細;
        const auto r = 轉帳傳票::儲存(環境, q);
        EXPECT_FALSE(r.成功);
        EXPECT_EQ(r.訊息, c.訊息);
        EXPECT_EQ(單值("SELECT count(*) FROM 轉帳傳票作業").toInt(), 1);
        EXPECT_EQ(單值("SELECT count(*) FROM 轉帳傳票作業 WHERE trim(coalesce(DATE, '')) = ''").toInt(), 0);
        EXPECT_EQ(轉帳傳票::影像(讀("11305030001")), 畫面);
    }
}

TEST_F(轉帳傳票測試, 兩個行程同日取號各得其號) {
    constexpr int 次數 = 20;
    std::vector<QString> 號[2];
    auto 工作 = [&](int k) {
        for (int i = 0; i < 次數; ++i) {
            轉帳傳票儲存要求 q;
            q.表頭 = {"", "1130503", {}, false};
            const auto r = 轉帳傳票::儲存(環境, q);
            if (r.成功) 號[k].push_back(r.單號);
        }
    };
    std::thread a(工作, 0), b(工作, 1);
    a.join();
    b.join();
    EXPECT_EQ(號[0].size() + 號[1].size(), 2u * 次數);
    EXPECT_EQ(單值("SELECT count(DISTINCT ID) FROM 轉帳傳票作業").toInt(), 2 * 次數);
}

TEST_F(轉帳傳票測試, 打入的單號照存且重複時整筆不寫) {
    ASSERT_TRUE(新增(" A001 ", "1130503", {借("1101", "10"), 貸("4101", "10")}).成功);
    EXPECT_EQ(讀("A001").明細.size(), 2);
    const auto r = 新增("A001", "1130504", {借("1101", "99"), 貸("4101", "99")});
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.訊息, "單號重複!");
    EXPECT_EQ(r.標題, "儲存錯誤");
    EXPECT_EQ(讀("A001").明細[0].借方金額, "10");
}

// The ID and the accounts a voucher is handed are stored trimmed; an ID
// whose trimmed form a stored voucher holds, also one an older file keeps
// with blanks, is refused, new or renumbered.
TEST_F(轉帳傳票測試, 交來的單號與科目去空白後存入而撞號被拒) {
    ASSERT_TRUE(新增("A002", "1130503", {借(" 1103", "10"), 貸("4101 ", "10")}).成功);
    EXPECT_EQ(單值("SELECT group_concat(coalesce(借方代號, '') || '/' || coalesce(貸方代號, ''), "
                   "',') FROM (SELECT * FROM 轉帳傳票作業明細 WHERE ID = 'A002' ORDER BY NO)")
                  .toString(),
              "1103/,/4101");
    執行("UPDATE 轉帳傳票作業 SET ID = ' A002 ' WHERE ID = 'A002'");
    執行("UPDATE 轉帳傳票作業明細 SET ID = ' A002 ' WHERE ID = 'A002'");
    for (const char* ID : {"A002", "A002 ", " A002"}) {
        SCOPED_TRACE(ID);
        const auto r = 新增(ID, "1130504", {借("1101", "99"), 貸("4101", "99")});
        EXPECT_FALSE(r.成功);
        EXPECT_EQ(r.訊息, "單號重複!");
    }
    ASSERT_TRUE(新增("A003", "1130503", {借("1101", "5"), 貸("4101", "5")}).成功);
    轉帳傳票儲存要求 q;
    q.種類 = 單據儲存種類::修改;
    q.目前單號 = "A003";
    q.顯示影像 = 轉帳傳票::影像(讀("A003"));
    q.表頭 = {"A002 ", "1130503", {}, false};
    q.明細 = {借("1101", "5"), 貸("4101", "5")};
    const auto r = 轉帳傳票::儲存(環境, q);
    EXPECT_EQ(r.訊息, "單號重複!");
    EXPECT_EQ(單值("SELECT count(*) FROM 轉帳傳票作業").toInt(), 2);
}

TEST_F(轉帳傳票測試, 修改改號拒絕舊畫面與他處審單) {
    ASSERT_TRUE(新增("11305030001", "1130503", {借("1101", "10"), 貸("4101", "10")}).成功);
    ASSERT_TRUE(新增("11305030002", "1130503", {}).成功);
    const QString 畫面 = 轉帳傳票::影像(讀("11305030001"));
    轉帳傳票儲存要求 q;
    q.種類 = 單據儲存種類::修改;
    q.目前單號 = "11305030001";
    q.顯示影像 = 畫面;
    q.表頭 = {"11305030002", "1130503", "手打", false};
    q.明細 = {借("1101", "20"), 貸("4101", "20")};
    // onto an existing number: refused, the old voucher untouched
    auto r = 轉帳傳票::儲存(環境, q);
    EXPECT_EQ(r.訊息, "單號重複!");
    EXPECT_EQ(r.標題, "更新錯誤");
    EXPECT_EQ(讀("11305030001").明細[0].借方金額, "10");
    // renamed
    q.表頭.ID = "11305030009";
    r = 轉帳傳票::儲存(環境, q);
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(單值("SELECT count(*) FROM 轉帳傳票作業 WHERE ID = '11305030001'").toInt(), 0);
    EXPECT_EQ(單值("SELECT count(*) FROM 轉帳傳票作業明細 WHERE ID = '11305030001'").toInt(), 0);
    EXPECT_EQ(讀("11305030009").明細[0].借方金額, "20");
    EXPECT_EQ(讀("11305030009").表頭.單號, "手打");
    // approved elsewhere after it was shown: the next save is refused
    const QString 新畫面 = 轉帳傳票::影像(讀("11305030009"));
    執行("UPDATE 轉帳傳票作業 SET 審單 = 'V' WHERE ID = '11305030009'");
    q.目前單號 = "11305030009";
    q.顯示影像 = 新畫面;
    q.明細 = {借("1101", "30"), 貸("4101", "30")};
    r = 轉帳傳票::儲存(環境, q);
    EXPECT_EQ(r.訊息, 轉帳傳票::異動訊息);
    EXPECT_TRUE(讀("11305030009").表頭.審單);
    // without the screen's image: no screen showed it, refused the same
    q.顯示影像.clear();
    r = 轉帳傳票::儲存(環境, q);
    EXPECT_EQ(r.訊息, 轉帳傳票::異動訊息);
    EXPECT_EQ(讀("11305030009").明細[0].借方金額, "20");
    // shown approved, unticked and saved: un-approved on purpose
    q.顯示影像 = 轉帳傳票::影像(讀("11305030009"));
    r = 轉帳傳票::儲存(環境, q);
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_FALSE(讀("11305030009").表頭.審單);
}

TEST_F(轉帳傳票測試, 複製清除參考與審單且建議單號重新取號) {
    ASSERT_TRUE(新增("11305010001", "1130501", {借("1101", "10", "銷貨S1"), 貸("4101", "10", "銷貨S1")},
                     true, "銷貨S1")
                    .成功);
    執行("INSERT INTO 轉帳傳票作業 (ID) VALUES ('11305030001')");
    轉帳傳票儲存要求 q;
    q.種類 = 單據儲存種類::複製;
    q.建議單號 = "11305030001";  // proposed, then taken by another station
    q.表頭 = {"11305030001", "1130503", "銷貨S1", true};
    q.明細 = 讀("11305010001").明細;
    const auto r = 轉帳傳票::儲存(環境, q);
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(r.單號, "11305030002");
    const auto c = 讀("11305030002");
    EXPECT_FALSE(c.表頭.審單);
    EXPECT_EQ(c.表頭.單號, "");
    EXPECT_EQ(c.明細[0].借方單號, "");
    EXPECT_EQ(c.明細[1].貸方單號, "");
    EXPECT_EQ(c.明細[1].貸方金額, "10");
    EXPECT_TRUE(讀("11305010001").表頭.審單);
    EXPECT_EQ(讀("11305010001").明細[0].借方單號, "銷貨S1");
}

TEST_F(轉帳傳票測試, 刪除依儲存的參考退兌現且已審單拒絕) {
    執行("INSERT INTO 收款銷帳資料 (銷帳單號, 已兌現, 兌現日期) VALUES ('R1', 'Y', '1130501'), "
         "('R2', 'Y', '1130501'), ('R3', 'Y', '1130501')");
    執行("UPDATE 收款銷帳資料 SET 兌現單號 = 'K1' WHERE 銷帳單號 = 'R3'");
    執行("INSERT INTO 付款銷帳資料 (付款單號, 已兌現, 兌現日期) VALUES ('P1', 'Y', '1130501')");
    struct 案例 {
        QString ID, 參考;
        QString 表, 鍵, 號;
        bool 退兌現;
    };
    const QVector<案例> 表{
        {"V1", "收兌R1", "收款銷帳資料", "銷帳單號", "R1", true},
        {"V2", "收票兌K9-1", "收款銷帳資料", "銷帳單號", "R2", false},
        {"V3", "收兌R3", "收款銷帳資料", "銷帳單號", "R3", false},  // a cashing slip holds it
        {"V4", "付兌P1", "付款銷帳資料", "付款單號", "P1", true},
    };
    for (const auto& c : 表) {
        SCOPED_TRACE(c.ID.toStdString());
        ASSERT_TRUE(新增(c.ID, "1130503", {}, false, c.參考).成功);
        ASSERT_TRUE(轉帳傳票::刪除(環境, c.ID, 轉帳傳票::影像(讀(c.ID))).成功);
        EXPECT_EQ(單值("SELECT count(*) FROM 轉帳傳票作業 WHERE ID = ?", {c.ID}).toInt(), 0);
        EXPECT_EQ(單值("SELECT 已兌現 FROM " + c.表 + " WHERE " + c.鍵 + " = ?", {c.號}).toString(),
                  c.退兌現 ? "N" : "Y");
    }
    // two vouchers under one batch reference (a hand voucher given it): the
    // cheque stays cashed while either still books it, whichever goes first
    for (const QString 先 : {"V7", "V8"}) {
        SCOPED_TRACE(先.toStdString());
        執行("UPDATE 收款銷帳資料 SET 已兌現 = 'Y', 兌現日期 = '1130501' WHERE 銷帳單號 = 'R1'");
        ASSERT_TRUE(新增("V7", "1130501", {}, false, "收兌R1").成功);
        ASSERT_TRUE(新增("V8", "1130503", {}, false, "收兌R1").成功);
        const QString 後 = 先 == "V7" ? "V8" : "V7";
        ASSERT_TRUE(轉帳傳票::刪除(環境, 先, 轉帳傳票::影像(讀(先))).成功);
        EXPECT_EQ(單值("SELECT 已兌現 FROM 收款銷帳資料 WHERE 銷帳單號 = 'R1'").toString(), "Y");
        EXPECT_EQ(單值("SELECT 兌現日期 FROM 收款銷帳資料 WHERE 銷帳單號 = 'R1'").toString(), "1130501");
        ASSERT_TRUE(轉帳傳票::刪除(環境, 後, 轉帳傳票::影像(讀(後))).成功);
        EXPECT_EQ(單值("SELECT 已兌現 FROM 收款銷帳資料 WHERE 銷帳單號 = 'R1'").toString(), "N");
    }
    // the box typed over on a hand voucher un-cashes nothing: the stored reference counts
    執行("UPDATE 收款銷帳資料 SET 已兌現 = 'Y' WHERE 銷帳單號 = 'R2'");
    ASSERT_TRUE(新增("V5", "1130503", {}, false, "").成功);
    ASSERT_TRUE(轉帳傳票::刪除(環境, "V5", 轉帳傳票::影像(讀("V5"))).成功);
    EXPECT_EQ(單值("SELECT 已兌現 FROM 收款銷帳資料 WHERE 銷帳單號 = 'R2'").toString(), "Y");
    // approved in the file: refused whatever the screen shows
    ASSERT_TRUE(新增("V6", "1130503", {借("1101", "1"), 貸("4101", "1")}).成功);
    執行("UPDATE 轉帳傳票作業 SET 審單 = 'V' WHERE ID = 'V6'");
    const auto r = 轉帳傳票::刪除(環境, "V6", 轉帳傳票::影像(讀("V6")));
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.訊息, 轉帳傳票::已審單訊息);
    EXPECT_EQ(單值("SELECT count(*) FROM 轉帳傳票作業明細 WHERE ID = 'V6'").toInt(), 2);
}

// Each amount is rounded once, to the places the books keep, when it is
// stored: the stored sides then balance exactly and the monthly totals are
// the lines' own sums.
TEST_F(轉帳傳票測試, 金額依帳冊位數入帳且借貸完全相等) {
    struct 案例 {
        const char* 名稱;
        QVector<傳票分錄> 明細;
        QStringList 存;  // the stored amounts, debit then credit of each line
    };
    const QVector<案例> 表{
        {"a hundred-thousandth below the places",
         {借("1101", "100.00004"), 貸("4101", "100")},
         {"100", "0", "0", "100"}},
        {"a half rounds away from zero",
         {借("1102", "104.99895"), 貸("4101", "100"), 貸("2301", "4.99895")},
         {"104.999", "0", "0", "100", "0", "4.999"}},
        {"tenths that add up exactly",
         {借("1101", "0.1"), 借("1102", "0.2"), 貸("4101", "0.3")},
         {"0.1", "0", "0.2", "0", "0", "0.3"}},
    };
    int n = 0;
    for (const auto& c : 表) {
        SCOPED_TRACE(c.名稱);
        const QString 日期 = "1130" + QString::number(++n + 4) + "03";
        const QString ID = 日期 + "0001";
        const auto r = 新增(ID, 日期, c.明細);
        ASSERT_TRUE(r.成功) << r.訊息.toStdString();
        QStringList 存;
        for (const auto& e : 讀(ID).明細) 存 << e.借方金額 << e.貸方金額;
        EXPECT_EQ(存, c.存);
        const 資料集 t = [&] {
            資料庫連線 cn(庫.連線字串());
            return cn.查詢("SELECT sum(借方金額), sum(貸方金額) FROM 科目餘額表 WHERE 傳票單號 = ?",
                           {ID});
        }();
        // (summed as the engine sums doubles: compared in ten-thousandths)
        EXPECT_EQ(qRound64(t.值(0).toDouble() * 10000), qRound64(t.值(1).toDouble() * 10000));
    }
    // the month rows hold exactly what the lines hold, account by account
    資料庫連線 cn(庫.連線字串());
    for (資料集 m = cn.查詢("SELECT 會計科目, 年月, 借方, 貸方 FROM 科目月計"); !m.eof();
         m.MoveNext()) {
        const 資料集 l = cn.查詢(
            "SELECT coalesce(sum(借方金額), 0), coalesce(sum(貸方金額), 0) FROM 科目餘額表 "
            "WHERE 會計科目 = ? AND substr(日期, 1, 5) = ?",
            {m.文字(0), m.文字(1)});
        EXPECT_EQ(m.值(2).toLongLong(), qRound64(l.值(0).toDouble() * 10000))
            << m.文字(0).toStdString();
        EXPECT_EQ(m.值(3).toLongLong(), qRound64(l.值(1).toDouble() * 10000))
            << m.文字(0).toStdString();
        EXPECT_EQ(QString::number(m.值(2).toLongLong() / 10000.0, 'g', 15),
                  QString::number(l.值(0).toDouble(), 'g', 15))
            << m.文字(0).toStdString();
    }
}

// A delete takes what the screen showed: a voucher changed or deleted since,
// or a delete without a screen image (a caller that read nothing), is
// refused with nothing deleted.
TEST_F(轉帳傳票測試, 刪除只刪畫面上的那張) {
    ASSERT_TRUE(新增("V1", "1130503", {借("1101", "100"), 貸("4101", "100")}).成功);
    const QString 畫面 = 轉帳傳票::影像(讀("V1"));
    // another station changes it to 5000
    轉帳傳票儲存要求 q;
    q.種類 = 單據儲存種類::修改;
    q.目前單號 = "V1";
    q.顯示影像 = 畫面;
    q.表頭 = {"V1", "1130503", {}, false};
    q.明細 = {借("1101", "5000"), 貸("4101", "5000")};
    ASSERT_TRUE(轉帳傳票::儲存(環境, q).成功);
    struct 案例 {
        const char* 名稱;
        QString ID, 影像;
        QString 訊息;
    };
    const QVector<案例> 表{
        {"changed since shown", "V1", 畫面, 轉帳傳票::異動訊息},
        {"an image of another voucher", "V1", 轉帳傳票::影像(轉帳傳票資料{}), 轉帳傳票::異動訊息},
        {"no image", "V1", "", 轉帳傳票::異動訊息},
        {"gone", "V9", 畫面, "此筆資料已不存在(可能已被其他使用者刪除), 無法刪除!"},
    };
    for (const auto& c : 表) {
        SCOPED_TRACE(c.名稱);
        const auto r = 轉帳傳票::刪除(環境, c.ID, c.影像);
        EXPECT_FALSE(r.成功);
        EXPECT_EQ(r.訊息, c.訊息);
        EXPECT_EQ(r.標題, "刪除錯誤");
        EXPECT_EQ(讀("V1").明細[0].借方金額, "5000");
        EXPECT_EQ(單值("SELECT count(*) FROM 轉帳傳票作業明細 WHERE ID = 'V1'").toInt(), 2);
    }
    ASSERT_TRUE(轉帳傳票::刪除(環境, "V1", 轉帳傳票::影像(讀("V1"))).成功);
    EXPECT_EQ(單值("SELECT count(*) FROM 轉帳傳票作業").toInt(), 0);
}

// The approval lock holds in the service, not only on the form: a caller
// that hands the stored voucher's current image with the box still ticked
// changes, renames or deletes nothing; unticking the box lifts the lock.
TEST_F(轉帳傳票測試, 已審單的傳票在服務裡也鎖住) {
    ASSERT_TRUE(新增("V1", "1130503", {借("1101", "100"), 貸("4101", "100")}, true).成功);
    ASSERT_TRUE(讀("V1").表頭.審單);
    auto 改 = [&](const QString& ID, bool 審單, const QString& 金額) {
        轉帳傳票儲存要求 q;
        q.種類 = 單據儲存種類::修改;
        q.目前單號 = "V1";
        q.顯示影像 = 轉帳傳票::影像(讀("V1"));
        q.表頭 = {ID, "1130503", {}, 審單};
        q.明細 = {借("1101", 金額), 貸("4101", 金額)};
        return 轉帳傳票::儲存(環境, q);
    };
    for (const QString ID : {"V1", "V2"}) {
        SCOPED_TRACE(ID.toStdString());
        const auto r = 改(ID, true, "900");
        EXPECT_FALSE(r.成功);
        EXPECT_EQ(r.訊息, 轉帳傳票::已審單訊息);
        EXPECT_EQ(r.標題, "錯誤");
        EXPECT_EQ(讀("V1").明細[0].借方金額, "100");
        EXPECT_EQ(單值("SELECT count(*) FROM 轉帳傳票作業 WHERE ID = 'V2'").toInt(), 0);
    }
    const auto d = 轉帳傳票::刪除(環境, "V1", 轉帳傳票::影像(讀("V1")), true);
    EXPECT_EQ(d.訊息, 轉帳傳票::已審單訊息);
    EXPECT_EQ(單值("SELECT count(*) FROM 轉帳傳票作業明細 WHERE ID = 'V1'").toInt(), 2);
    // unticked: the change goes through and stores it unapproved
    const auto r = 改("V1", false, "900");
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_FALSE(讀("V1").表頭.審單);
    EXPECT_EQ(讀("V1").明細[0].借方金額, "900");
    // approved again; a delete with the box unticked goes ahead
    ASSERT_TRUE(改("V1", true, "900").成功);
    ASSERT_TRUE(讀("V1").表頭.審單);
    ASSERT_TRUE(轉帳傳票::刪除(環境, "V1", 轉帳傳票::影像(讀("V1")), false).成功);
    EXPECT_EQ(單值("SELECT count(*) FROM 轉帳傳票作業明細 WHERE ID = 'V1'").toInt(), 0);
}

TEST_F(轉帳傳票測試, 整批審單依月份含現金傳票) {
    執行("INSERT INTO 轉帳傳票作業 (ID, DATE) VALUES ('A', '1130131'), ('B', '1130201'), ('C', '1130301'), "
         "('D', NULL)");
    執行("INSERT INTO 現金收入資料 (傳票單號, 異動日期) VALUES ('X', '1130215'), ('Y', '1130415')");
    執行("INSERT INTO 現金支出資料 (傳票單號, 異動日期) VALUES ('Z', '1130201')");
    ASSERT_TRUE(轉帳傳票::整批審單(庫.連線字串(), "11302", "11303").成功);
    EXPECT_EQ(單值("SELECT group_concat(ID) FROM (SELECT ID FROM 轉帳傳票作業 WHERE 審單 = 'V' ORDER BY ID)")
                  .toString(),
              "B,C");
    EXPECT_EQ(單值("SELECT group_concat(傳票單號) FROM 現金收入資料 WHERE 審單 = 'V'").toString(), "X");
    EXPECT_EQ(單值("SELECT group_concat(傳票單號) FROM 現金支出資料 WHERE 審單 = 'V'").toString(), "Z");
    // a reversed range approves nothing
    ASSERT_TRUE(轉帳傳票::整批審單(庫.連線字串(), "11312", "11301").成功);
    EXPECT_EQ(單值("SELECT count(*) FROM 轉帳傳票作業 WHERE 審單 = 'V'").toInt(), 2);
    // a text that is no month approves nothing, whoever calls
    執行("UPDATE 轉帳傳票作業 SET 審單 = NULL");
    for (const auto& [起, 末] : QVector<QPair<QString, QString>>{{"11313", "11312"},
                                                                 {"", "11312"},
                                                                 {"11301", " "},
                                                                 {"1130", "11312"},
                                                                 {"11301", "1131z"},
                                                                 {"00000", "99999"}}) {
        SCOPED_TRACE((起 + ".." + 末).toStdString());
        const auto r = 轉帳傳票::整批審單(庫.連線字串(), 起, 末);
        EXPECT_FALSE(r.成功);
        EXPECT_EQ(r.訊息, 轉帳傳票::年月錯誤訊息);
        EXPECT_EQ(單值("SELECT count(*) FROM 轉帳傳票作業 WHERE 審單 = 'V'").toInt(), 0);
        EXPECT_EQ(單值("SELECT count(*) FROM 現金支出資料 WHERE 審單 = 'V'").toInt(), 1);
    }
}

struct 列印案例 {
    const char* 名稱;
    QVector<傳票分錄> 明細;
    int N;
    QStringList 科目;  // the rows' accounts in print order ("" a blank row)
    bool 舊檔 = false;  // written as stored, past the save
};

TEST_F(轉帳傳票測試, 列印列借方貸方後補滿整頁) {
    QVector<傳票分錄> 九行;
    for (int i = 0; i < 9; ++i) {
        九行 << 借(QString("11%1").arg(i), "1");
        加科目(QString("11%1").arg(i));
    }
    傳票分錄 兩邊 = 借("1101", "5");
    兩邊.貸方代號 = "4101";
    兩邊.貸方金額 = "5";
    const QVector<列印案例> 案例{
        {"3 debit + 2 credit, 8 a page",
         {借("1101", "1"), 借("1102", "1"), 借("1103", "1"), 貸("4101", "2"), 貸("4102", "1")},
         8,
         {"1101", "1102", "1103", "4101", "4102", "", "", ""}},
        {"two-sided lines", {兩邊, 兩邊}, 8, {"1101", "1101", "4101", "4101", "", "", "", ""}},
        {"none", {}, 12, QStringList(12, "")},
        // as an older file may hold it: the save refuses amounts on no account
        {"blank code no row",
         {傳票分錄{.借方代號 = "  ", .借方金額 = "5", .貸方代號 = "  ", .貸方金額 = "5"}},
         8,
         QStringList(8, ""),
         true},
    };
    for (const auto& c : 案例) {
        SCOPED_TRACE(c.名稱);
        執行("DELETE FROM 轉帳傳票作業");
        執行("DELETE FROM 轉帳傳票作業明細");
        if (c.舊檔) {
            執行("INSERT INTO 轉帳傳票作業 (ID, DATE) VALUES ('V1', '1130503')");
            int no = 0;
            for (const auto& e : c.明細)
                執行(
                    "INSERT INTO 轉帳傳票作業明細 (借方代號, 借方金額, 貸方代號, 貸方金額, ID, NO) "
                    "VALUES (?, ?, ?, ?, 'V1', ?)",
                    {e.借方代號, e.借方金額, e.貸方代號, e.貸方金額, ++no});
        } else
            ASSERT_TRUE(新增("V1", "1130503", c.明細).成功);
        資料庫連線 cn(庫.連線字串());
        轉帳傳票::寫入列印列(cn, "站1", {"V1"}, c.N);
        資料集 r = 轉帳傳票::讀取列印列(cn, "站1");
        QStringList 科目;
        for (r.MoveFirst(); !r.eof(); r.MoveNext()) 科目 << r.文字(6);
        EXPECT_EQ(科目, c.科目);
    }
    執行("DELETE FROM 轉帳傳票作業");
    執行("DELETE FROM 轉帳傳票作業明細");
    // nine debit rows and the credit that balances them: two pages
    ASSERT_TRUE(新增("V1", "1130503", 九行 << 貸("4101", "9")).成功);
    ASSERT_TRUE(新增("V2", "1130504", {借("1101", "7"), 貸("4101", "7")}).成功);
    資料庫連線 cn(庫.連線字串());
    轉帳傳票::寫入列印列(cn, "站1", {"V1", "V2"}, 8);
    // another station's run keeps its own rows
    轉帳傳票::寫入列印列(cn, "站2", {"V2"}, 12);
    資料集 r = 轉帳傳票::讀取列印列(cn, "站1");
    EXPECT_EQ(r.RecordCount(), 16 + 8);
    r.MoveFirst();
    EXPECT_EQ(r.文字(4), "V1");
    EXPECT_EQ(r.文字(5), "1130503");
    EXPECT_DOUBLE_EQ(資料庫::val(r.文字(11)), 9.0);
    r.移到(16);
    EXPECT_EQ(r.文字(4), "V2");
    EXPECT_EQ(r.文字(9), "7");
    EXPECT_DOUBLE_EQ(資料庫::val(r.文字(12)), 7.0);
    EXPECT_EQ(轉帳傳票::讀取列印列(cn, "站2").RecordCount(), 12);
}

TEST_F(轉帳傳票測試, 列印列超過兩百行仍依序) {
    QVector<傳票分錄> 明細;
    for (int i = 0; i < 250; ++i) {
        明細 << 借(QString("D%1").arg(i, 3, 10, QChar('0')), "1");
        加科目(明細.last().借方代號);
    }
    for (int i = 0; i < 5; ++i) {
        明細 << 貸(QString("C%1").arg(i), "50");
        加科目(明細.last().貸方代號);
    }
    ASSERT_TRUE(新增("V1", "1130503", 明細).成功);
    資料庫連線 cn(庫.連線字串());
    轉帳傳票::寫入列印列(cn, "站1", {"V1"}, 8);
    資料集 r = 轉帳傳票::讀取列印列(cn, "站1");
    EXPECT_EQ(r.RecordCount(), 256);
    r.移到(249);
    EXPECT_EQ(r.文字(6), "D249");
    r.移到(250);
    EXPECT_EQ(r.文字(6), "C0");
    r.移到(255);
    EXPECT_EQ(r.文字(6), "");
}

}  // namespace

namespace {

class 傳票查詢測試 : public 轉帳傳票測試 {
  protected:
    void SetUp() override {
        轉帳傳票測試::SetUp();
        新增("V1", "1130503", {借("1101", "1000"), 貸("0102", "1000")}, false, "銷貨S1");
        新增("V2", "1130504", {借("5101", "250"), 貸("1101", "250")}, false, "退貨S2");
        新增("V3", "1130505", {}, false, "收兌R1");
        新增("V4", "1130401", {借("6101", "30"), 貸("2101", "30")}, false, "進B1");
        執行("UPDATE 轉帳傳票作業明細 SET 說明 = '100%現金' WHERE ID = 'V4'");
    }
    QStringList 找(int 種類, const QString& 值, const QString& 來源 = {}) {
        const auto q = 轉帳傳票::查詢(種類, 值, "1130101", "1131231", 來源);
        資料庫連線 cn(庫.連線字串());
        資料集 r = cn.查詢(q.sql, q.參數);
        QStringList 號;
        for (r.MoveFirst(); !r.eof(); r.MoveNext()) 號 << r.文字(10);
        號.removeDuplicates();
        return 號;
    }
};

TEST_F(傳票查詢測試, 五種條件) {
    // newest first; a voucher without lines listed by number
    EXPECT_EQ(找(0, ""), (QStringList{"V3", "V2", "V1", "V4"}));
    // "01" inside either side's code, the credit code too
    EXPECT_EQ(找(1, "01"), (QStringList{"V2", "V1", "V4"}));
    EXPECT_EQ(找(1, "0102"), QStringList{"V1"});
    // an empty account text adds no condition
    EXPECT_EQ(找(1, "").size(), 4);
    EXPECT_EQ(找(2, "250"), QStringList{"V2"});
    EXPECT_EQ(找(2, "0").size(), 4);
    EXPECT_EQ(找(2, "1,000"), QStringList{});
    // "%" typed is a percent sign
    EXPECT_EQ(找(3, "0%"), QStringList{"V4"});
    EXPECT_EQ(找(4, "", "銷貨"), QStringList{"V1"});
    EXPECT_EQ(找(4, "", "收款"), QStringList{"V3"});
    EXPECT_EQ(找(4, "B", "採購"), QStringList{"V4"});
    EXPECT_EQ(找(4, "", "付款"), QStringList{});
}

}  // namespace

namespace {

TEST_F(轉帳傳票測試, 鄰近單號依單號順序且自已刪除的單號也能移動) {
    執行("INSERT INTO 轉帳傳票作業 (ID) VALUES ('A'), ('C'), ('E')");
    資料庫連線 cn(庫.連線字串());
    EXPECT_EQ(轉帳傳票::最新ID(cn), "E");
    EXPECT_EQ(轉帳傳票::鄰近ID(cn, "第一筆", "C"), "A");
    EXPECT_EQ(轉帳傳票::鄰近ID(cn, "最末筆", "C"), "E");
    // "D" was deleted elsewhere: its neighbours still answer
    EXPECT_EQ(轉帳傳票::鄰近ID(cn, "上一筆", "D"), "C");
    EXPECT_EQ(轉帳傳票::鄰近ID(cn, "下一筆", "D"), "E");
    EXPECT_EQ(轉帳傳票::鄰近ID(cn, "下一筆", "E"), "");
    EXPECT_EQ(轉帳傳票::鄰近ID(cn, "上一筆", "A"), "");
}

}  // namespace
