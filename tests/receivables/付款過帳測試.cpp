// Payment write-offs on a real database file: the paid amounts over sequences
// of saves and deletes, two workstations on one purchase slip, stale screens,
// numbering, the payment voucher, the cashing lock and the readings.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "../slips/子行程.h"
#include "platform/system/系統.h"
#include "receivables/銷帳作業.h"
#include "銷帳測試資料.h"

namespace {

using 付 = 沖;

inline void 加廠商(資料庫連線& cn, const QString& 代號, const QString& 簡稱, const QString& 停用 = {}) {
    cn.執行(QStringLiteral("INSERT INTO 廠商資料 (廠商代號, 廠商簡稱, 停用日期) VALUES (?, ?, ?)"),
            {代號, 簡稱, 停用});
}

// A purchase slip; received (payable) unless 確認 is empty.
inline void 加進貨(資料庫連線& cn, const QString& 單號, const QString& 廠商, const QString& 總計,
                   const QString& 月份 = QStringLiteral("11405"), const QString& 確認 = QStringLiteral("Y")) {
    // Amounts on a purchase slip are bound as texts, and 已付金額 starts at '0', so whatever a test
    // later finds there was posted by a write-off or set by the test itself.
    cn.執行(QStringLiteral("INSERT INTO 進貨資料 (進貨單號, 廠商代號, 請款年月, 總計, 已付金額, 帳款確認) "
                           "VALUES (?, ?, ?, ?, '0', ?)"),
            {單號, 廠商, 月份, 總計, 確認});
}

// Runs the shared write-off fixture as payments to vendor V1. The connection, the database and the
// settings s come from the base class, so SetUp only has to fix the clock and store the vendor,
// whose row must exist for a payment to be read back.
class 付款 : public 銷帳夾具 {
  protected:
    付款() : 銷帳夾具(銷帳::種類::付款, "V1") {}

    void SetUp() override {
        // Numbers and times in the expectations derive from this moment: payment numbers begin
        // with 1140520 and the log shows 1140520-09:30:00.
        系統時鐘::固定(QDateTime(QDate(2025, 5, 20), QTime(9, 30, 0)));
        加廠商(cn, "V1", "乙商");
    }
    void TearDown() override { 系統時鐘::解除固定(); }

    // An unset 現金 is handed on as unset, which is not the same as zero. A test that means "no
    // cash" has to pass 0 itself.
    銷帳::結果 新付款(const QVector<付>& 付們, std::optional<double> 現金 = {}, double 票據 = 0) {
        return 新單(付們, {}, 現金, 票據, {});
    }
    // Only builds the request, with the payment as it stands now. A test can keep it, let
    // something else change the payment and save it afterwards, like a screen left open.
    銷帳::儲存要求 改付款要求(const QString& 號, const QVector<付>& 付們, const QString& 新號 = {}) {
        return 改單要求(號, 付們, 新號);
    }
    銷帳::結果 改付款(const QString& 號, const QVector<付>& 付們, const QString& 新號 = {}) {
        return 改單(號, 付們, 新號);
    }

    // Returns the stored text, so comparisons also check how the amount is written: "1000",
    // without decimals.
    QString 已付(const QString& 單) {
        return 單值文字(cn, "SELECT 已付金額 FROM 進貨資料 WHERE 進貨單號 = ?", {單});
    }

    // The contract: every slip's paid amount is what the stored lines say.
    void 檢查一致() {
        EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 進貨付款金額不符合"), 0);
        // A second check for slips with a paid amount but no payment line at all. Both numbers are
        // trimmed so that padding blanks don't hide a match.
        EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 進貨資料 p WHERE val(p.已付金額) <> 0 AND NOT EXISTS "
                          "(SELECT 1 FROM 付款銷帳明細 d WHERE trim(d.進貨單號) = trim(p.進貨單號))"),
                  0);
    }
};

TEST_F(付款, 過帳序列) {
    // 已付 is the paid amount of P1 expected after the step, also after a refused one, where it has
    // to equal the amount before.
    struct 步 {
        char 動作;  // 'n' new payment, 'c' change the first, 'd' delete it
        double 沖帳, 折讓;
        const char* 已付;
        bool 成功 = true;
    };
    // The paid amount has to stay between zero and the slip's total, whichever sign the total has.
    // With 1000, paying 800 and then 300 would reach 1100, so the second is refused and 800 stays.
    // With -500, a change to -600 goes past the total and a positive payment falls on the wrong
    // side of zero. An allowance counts like money: 1000 + 50 settles 1050. A change replaces the
    // payment's earlier amount, so 1000 changed to 600 leaves 600.
    const struct {
        const char* 名;
        const char* 總計;
        QVector<步> 步們;
    } 例[] = {
        {"付一千改六百", "1000", {{'n', 1000, 0, "1000"}, {'c', 600, 0, "600"}}},
        {"改為零不留明細", "1000", {{'n', 1000, 0, "1000"}, {'c', 0, 0, "0"}}},
        {"一千加折讓五十刪除", "1050", {{'n', 1000, 50, "1050"}, {'d', 0, 0, "0"}}},
        {"同額再存不變", "1000", {{'n', 700, 0, "700"}, {'c', 700, 0, "700"}, {'c', 700, 0, "700"}}},
        {"兩筆付款刪一筆", "1000", {{'n', 600, 0, "600"}, {'n', 400, 0, "1000"}, {'d', 0, 0, "400"}}},
        {"超付拒絕", "1000", {{'n', 800, 0, "800"}, {'n', 300, 0, "800", false}}},
        {"退出沖負數", "-500", {{'n', -200, 0, "-200"}, {'c', -500, 0, "-500"}, {'c', -600, 0, "-500", false}}},
        {"負付款拒絕", "1000", {{'n', -500, 0, "0", false}}},
        {"改為負數拒絕", "1000", {{'n', 300, 0, "300"}, {'c', 0, -100, "300", false}}},
        {"退出正付拒絕", "-500", {{'n', -200, 0, "-200"}, {'n', 300, 0, "-200", false}}},
    };
    for (const auto& e : 例) {
        SCOPED_TRACE(e.名);
        // The cases share one database. Emptying these tables lets P1 be inserted again with its
        // own total and keeps earlier payments out of the sums.
        for (const char* t : {"進貨資料", "付款銷帳資料", "付款銷帳明細", "記錄_付款"})
            cn.執行(QStringLiteral("DELETE FROM ") + QString::fromUtf8(t));
        加進貨(cn, "P1", "V1", e.總計);
        // P2 is on no payment; its paid amount must stay "0" through each step, which shows that
        // posting touches only the slips on the lines.
        加進貨(cn, "P2", "V1", "300");
        QString 第一;
        for (const auto& x : e.步們) {
            銷帳::結果 r;
            if (x.動作 == 'n')
                r = 新付款({{"P1", x.沖帳, x.折讓}});
            else if (x.動作 == 'c')
                r = 改付款(第一, {{"P1", x.沖帳, x.折讓}});
            else
                r = 刪除如讀出(db.連線字串(), s, 第一);
            EXPECT_EQ(r.成功, x.成功) << r.訊息.toStdString();
            // Remembers the first payment that was saved. Later 'c' and 'd' steps act on it, also
            // when a second payment exists: after 600 and 400, deleting the first leaves 400.
            if (第一.isEmpty() && r.成功) 第一 = r.單號;
            EXPECT_EQ(已付("P1"), x.已付);
            EXPECT_EQ(已付("P2"), "0");
            檢查一致();
        }
    }
}

TEST_F(付款, 記錄每次儲存加一列) {
    加進貨(cn, "P1", "V1", "1000");
    auto r = 新付款({{"P1", 700}});
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    ASSERT_TRUE(改付款(r.單號, {{"P1", 700}}).成功);
    ASSERT_TRUE(改付款(r.單號, {{"P1", 700}}).成功);
    // Saving the same amount again still adds a log row, so three saves give three rows, while the
    // paid amount stays 700 instead of adding up.
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 記錄_付款 WHERE 付款單號 = ?", {r.單號}), 3);
    EXPECT_EQ(單值文字(cn, "SELECT 時間 FROM 記錄_付款 WHERE 序 = 3"), "1140520-09:30:00");
    EXPECT_EQ(已付("P1"), "700");
}

TEST_F(付款, 超付訊息與不存在的單據) {
    加進貨(cn, "P1", "V1", "1000");
    // 1200 exceeds the 1000 still open, whereas the -100 below would take the paid amount under
    // zero. The two refusals have different messages and the same title.
    auto r = 新付款({{"P1", 1200}});
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.訊息, "採購單號 P1 的沖帳與折讓超過未付金額!");
    EXPECT_EQ(r.標題, "儲存錯誤");
    r = 新付款({{"P1", -100}});
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.訊息, "採購單號 P1 的沖帳與折讓會使已付金額小於零!");
    EXPECT_EQ(r.標題, "儲存錯誤");

    銷帳::儲存要求 q;
    q.表頭 = 表頭({}, 100);
    q.明細 = 格({{"P1", 100}});
    // The slip disappears after the request was filled in, as when another workstation deletes it
    // while the screen is open. The save must refuse and leave no line behind.
    cn.執行("DELETE FROM 進貨資料 WHERE 進貨單號 = 'P1'");
    r = 銷帳::儲存(db.連線字串(), s, q);
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.訊息, "採購單號 P1 已不存在!");
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 付款銷帳明細"), 0);
}

// The open slips: received ones only, any vendor (a deactivated one too).
TEST_F(付款, 未付明細與廠商查找) {
    加進貨(cn, "P2", "V1", "500", "11405");
    加進貨(cn, "P1", "V1", "300", "11404");
    加進貨(cn, "P3", "V1", "900", "", "");  // not received: owes nothing yet
    加進貨(cn, "P4", "V1", "200", "11405");
    // Pays P4 in full (200 of 200), so it has nothing open and drops out of the list.
    cn.執行("UPDATE 進貨資料 SET 已付金額 = '200' WHERE 進貨單號 = 'P4'");
    const auto 列們 = 銷帳::未銷明細(cn, s, "V1", "");
    // P1 and P2 remain. P1 comes first although it was stored later, because its month 11404 is
    // before 11405.
    ASSERT_EQ(列們.size(), 2);
    EXPECT_EQ(列們[0].mid(0, 6), (QStringList{"11404", "P1", "300", "0", "300", ""}));
    EXPECT_EQ(列們[1][s.單據位], "P2");
    // A row has as many cells as the grid has columns, even though only the first ones are
    // compared above.
    EXPECT_EQ(列們[0].size(), s.明細欄.size());
    // A month narrows the list to that month's open slips, here P2 alone.
    EXPECT_EQ(銷帳::未銷明細(cn, s, "V1", "11405").size(), 1);

    加廠商(cn, "V9", "停用商", "1130101");
    auto p = 銷帳::查對象(cn, s, "停用商");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->first, "V9");
    // "V" begins both V1 and V9 and must find neither; part of a code is not enough.
    EXPECT_FALSE(銷帳::查對象(cn, s, "V"));
}

// 1050 paid on one slip of 1000: 1000 written off, 50 stays on the payment.
TEST_F(付款, 超付款留為付款未銷) {
    加進貨(cn, "P1", "V1", "1000");
    // Spreads the 1050 over the open amounts and returns one optional amount per slip. It has to
    // be checked before it is dereferenced below.
    auto 分 = 銷帳::整批銷帳(1050, {1000});
    ASSERT_TRUE(分[0]);
    // The line takes 1000 while the cash is given as 1050, so the payment keeps 1050 - 1000 = 50
    // and the slip has nothing left to pay.
    auto r = 新付款({{"P1", *分[0]}}, 1050);
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(已付("P1"), "1000");
    auto d = 銷帳::讀取(cn, s, r.單號);
    ASSERT_TRUE(d);
    EXPECT_DOUBLE_EQ(d->數值("合計"), 1050);
    EXPECT_DOUBLE_EQ(d->數值("付款未銷"), 50);
    EXPECT_DOUBLE_EQ(d->數值("總未付款"), 0);
    EXPECT_EQ(d->對象簡稱, "乙商");
    // Header amounts are numbers, line amounts number texts.
    EXPECT_EQ(單值文字(cn, "SELECT typeof(合計) FROM 付款銷帳資料"), "real");
    EXPECT_EQ(單值文字(cn, "SELECT typeof(本次沖帳) || 本次沖帳 FROM 付款銷帳明細"), "text1000");
    // A new payment has NULL as its cashing date, not an empty text.
    EXPECT_TRUE(cn.單值("SELECT 兌現日期 FROM 付款銷帳資料").isNull());
    檢查一致();
}

TEST_F(付款, 兩站同付一單) {
    加進貨(cn, "P1", "V1", "1000");
    // The children get the connection string and open their own connections, because an open
    // SQLite connection must not be used across a fork.
    const QString cs = db.連線字串();
    const auto 列們 = 格({{"P1", 1000}});
    auto 行程 = 啟動子行程(2, [&] {
        銷帳::儲存要求 q;
        q.表頭 = 表頭({}, 1000);
        q.明細 = 列們;
        auto r = 銷帳::儲存(cs, s, q);
        if (r.成功) return 0;
        // The exit code tells the outcomes apart: 0 saved, 1 refused as overpaid, 2 any other
        // failure. A 2 is counted in neither sum below, so it fails the test.
        return r.訊息 == "採購單號 P1 的沖帳與折讓超過未付金額!" ? 1 : 2;
    });
    int 成功 = 0, 拒絕 = 0;
    for (pid_t p : 行程) {
        const int c = 等候子行程(p);
        成功 += c == 0;
        拒絕 += c == 1;
    }
    // Both try to pay the full 1000 of the same slip. Whichever saves first uses it up, and the
    // other must see that amount and be refused.
    EXPECT_EQ(成功, 1);
    EXPECT_EQ(拒絕, 1);
    資料庫連線 c2(cs);
    EXPECT_EQ(c2.單值("SELECT 已付金額 FROM 進貨資料").toString(), "1000");
    EXPECT_EQ(筆數(c2, "SELECT count(*) FROM 付款銷帳資料"), 1);
}

TEST_F(付款, 同日新付款單號不重) {
    for (int i = 1; i <= 3; ++i) 加進貨(cn, QStringLiteral("P%1").arg(i), "V1", "100");
    const QString cs = db.連線字串();
    // Three processes save three payments each on the same date and compete for the next number.
    // Each returns its count of successful saves as its exit code.
    auto 行程 = 啟動子行程(3, [&] {
        int 成功 = 0;
        for (int i = 1; i <= 3; ++i) {
            銷帳::儲存要求 q;
            q.表頭 = 表頭({}, 10);
            q.明細 = 格({{QStringLiteral("P%1").arg(i), 10}});
            成功 += 銷帳::儲存(cs, s, q).成功;
        }
        return 成功;
    });
    int 共 = 0;
    for (pid_t p : 行程) 共 += 等候子行程(p);
    EXPECT_EQ(共, 9);
    資料庫連線 c2(cs);
    EXPECT_EQ(筆數(c2, "SELECT count(DISTINCT 付款單號) FROM 付款銷帳資料"), 9);
    // With nine distinct numbers and 009 as the highest, the numbers run from 001 to 009 without a
    // gap.
    EXPECT_EQ(c2.單值("SELECT max(付款單號) FROM 付款銷帳資料").toString(), "1140520009");
    // Each of the three processes paid 10 on P1. A lost update would leave less than 30.
    EXPECT_EQ(c2.單值("SELECT 已付金額 FROM 進貨資料 WHERE 進貨單號 = 'P1'").toString(), "30");
}

TEST_F(付款, 他站改過或已兌現的畫面不可覆寫) {
    加進貨(cn, "P1", "V1", "1000");
    auto r = 新付款({{"P1", 300}});
    ASSERT_TRUE(r.成功);
    // Built while the payment still stands at 300. The change to 400 on the next line makes this
    // request stale, so saving it must not overwrite the 400.
    auto 舊畫面 = 改付款要求(r.單號, {{"P1", 500}});
    ASSERT_TRUE(改付款(r.單號, {{"P1", 400}}).成功);
    auto r2 = 銷帳::儲存(db.連線字串(), s, 舊畫面);
    EXPECT_FALSE(r2.成功);
    EXPECT_EQ(r2.訊息, "此筆付款資料已被其他使用者異動, 請先還原再修改!");
    EXPECT_EQ(r2.標題, "更新錯誤");
    EXPECT_EQ(已付("P1"), "400");
    // Without the payment shown the change is refused as well.
    auto 無原單 = 改付款要求(r.單號, {{"P1", 500}});
    // Removes the copy of the payment as it was shown. Without it the save can't tell whether the
    // payment has changed since, so it refuses.
    無原單.原單.reset();
    r2 = 銷帳::儲存(db.連線字串(), s, 無原單);
    EXPECT_EQ(r2.訊息, "此筆付款資料未經顯示, 無法更新, 請先還原再修改!");
    EXPECT_EQ(r2.標題, "更新錯誤");
    EXPECT_EQ(已付("P1"), "400");

    // Cashed meanwhile: neither the save nor the delete goes through.
    auto 畫面 = 改付款要求(r.單號, {{"P1", 500}});
    // 畫面 was built just before this update. The cashing lock must answer here, with its own
    // message and title, not the message about another user's change.
    cn.執行("UPDATE 付款銷帳資料 SET 兌現日期 = '1140521', 兌現單號 = 'X1'");
    for (const auto& r3 : {銷帳::儲存(db.連線字串(), s, 畫面), 刪除如讀出(db.連線字串(), s, r.單號)}) {
        EXPECT_FALSE(r3.成功);
        EXPECT_EQ(r3.訊息, "此筆資料已兌現，故無法「修改」或「刪除」!");
        EXPECT_EQ(r3.標題, "警告");
    }
    EXPECT_EQ(已付("P1"), "400");
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 付款銷帳資料"), 1);
}

TEST_F(付款, 改單保留兌現欄位) {
    加進貨(cn, "P1", "V1", "1000");
    auto r = 新付款({{"P1", 300}});
    ASSERT_TRUE(r.成功);
    // Only the cashing number is set, not the date, so the payment isn't locked and the change
    // goes through. The save must still carry over this field.
    cn.執行("UPDATE 付款銷帳資料 SET 兌現單號 = 'X1'");
    ASSERT_TRUE(改付款(r.單號, {{"P1", 200}}).成功);
    EXPECT_EQ(單值文字(cn, "SELECT 兌現單號 FROM 付款銷帳資料"), "X1");
}

TEST_F(付款, 中途被終止的儲存不留痕跡) {
    加進貨(cn, "P1", "V1", "1000");
    // A copy of the settings whose voucher step kills the process. It is passed only to the
    // child's save, so s stays usable for the others. SIGKILL can't be caught, so no destructor or
    // rollback code runs in the child.
    銷帳::銷帳設定 會死 = s;
    會死.分錄 = [](const 銷帳::傳票金額&) -> QVector<傳票分錄> {
        ::kill(::getpid(), SIGKILL);
        return {};
    };
    const auto 列們 = 格({{"P1", 1000}});
    const QString cs = db.連線字串();
    auto 行程 = 啟動子行程(1, [&] {
        銷帳::儲存要求 q;
        q.表頭 = 表頭({}, 1000);
        q.明細 = 列們;
        銷帳::儲存(cs, 會死, q);
        return 0;
    });
    // A child ended by a signal gives -1 here, which proves that the save really reached the
    // voucher step and didn't return normally.
    EXPECT_EQ(等候子行程(行程[0]), -1);
    // A fresh connection reads what the killed process left in the file. The paid amount is still
    // "0" and the four tables are empty, so the save must write everything in one transaction.
    資料庫連線 c2(cs);
    EXPECT_EQ(c2.單值("SELECT 已付金額 FROM 進貨資料").toString(), "0");
    for (const char* t : {"付款銷帳資料", "付款銷帳明細", "記錄_付款", "轉帳傳票作業"})
        EXPECT_EQ(筆數(c2, QStringLiteral("SELECT count(*) FROM ") + QString::fromUtf8(t)), 0) << t;
}

TEST_F(付款, 重設已付金額只在沒有付款時) {
    加進貨(cn, "P1", "V1", "1000");
    // With no payment stored, a paid amount of 700 has nothing behind it and may be reset.
    cn.執行("UPDATE 進貨資料 SET 已付金額 = '700'");
    EXPECT_TRUE(銷帳::清除已收金額(db.連線字串(), s));
    EXPECT_EQ(已付("P1"), "0");
    ASSERT_TRUE(新付款({{"P1", 300}}).成功);
    // Once a payment exists the reset is refused with false, as it would wipe out the 300 that the
    // payment's line accounts for.
    EXPECT_FALSE(銷帳::清除已收金額(db.連線字串(), s));
    EXPECT_EQ(已付("P1"), "300");
}

TEST_F(付款, 單號依日期三位流水號) {
    加進貨(cn, "P1", "V1", "100000");
    // A number is the seven-digit date and a three-digit serial, one above the highest of that
    // date. After 001 and 007 comes 008, so gaps aren't filled, and 999 on the day before doesn't
    // stop the new day from starting at 001.
    const struct {
        QStringList 已有;
        const char* 下一;
    } 例[] = {
        {{}, "1140520001"},
        {{"1140520001", "1140520007"}, "1140520008"},
        {{"1140519999"}, "1140520001"},
    };
    for (const auto& e : 例) {
        cn.執行("DELETE FROM 付款銷帳資料");
        for (const auto& n : e.已有) cn.執行("INSERT INTO 付款銷帳資料 (付款單號) VALUES (?)", {n});
        EXPECT_EQ(銷帳::下一單號(cn, s, "1140520"), e.下一);
    }
    cn.執行("DELETE FROM 付款銷帳資料");
    // Serial 999 is the last of the day. The next save must fail and post nothing; it may not run
    // on into a longer number or another date.
    cn.執行("INSERT INTO 付款銷帳資料 (付款單號) VALUES ('1140520999')");
    auto r = 新付款({{"P1", 10}});
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.訊息, "付款單號已用完, 無法新增!");
    EXPECT_EQ(已付("P1"), "0");
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 付款銷帳資料"), 1);
}

TEST_F(付款, 改單號帶走記錄與傳票而撞號拒絕) {
    加進貨(cn, "P1", "V1", "1000");
    加進貨(cn, "P2", "V1", "1000");
    auto a = 新付款({{"P1", 100}});
    auto b = 新付款({{"P2", 200}});
    ASSERT_TRUE(a.成功 && b.成功);
    // A voucher is tied to its payment by the text 付 followed by the payment number. Its ID is
    // kept here to show later that renumbering updates the same voucher instead of making a new
    // one.
    const QString ID = 單值文字(cn, "SELECT ID FROM 轉帳傳票作業 WHERE 單號 = ?", {"付" + a.單號});
    ASSERT_FALSE(ID.isEmpty());

    // The number of b is taken, so the whole change is refused, the new amount included: P1 stays
    // at 100.
    auto r = 改付款(a.單號, {{"P1", 150}}, b.單號);
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.訊息, "付款單號重複!");
    EXPECT_EQ(r.標題, "更新錯誤");
    EXPECT_EQ(已付("P1"), "100");

    r = 改付款(a.單號, {{"P1", 150}}, "1140520050");
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 付款銷帳資料 WHERE 付款單號 = ?", {a.單號}), 0);
    // Two rows: the one from the first save, moved to the new number, and the one this change
    // adds.
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 記錄_付款 WHERE 付款單號 = '1140520050'"), 2);
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 付款銷帳明細 WHERE 付款單號 = '1140520050'"), 1);
    EXPECT_EQ(單值文字(cn, "SELECT ID FROM 轉帳傳票作業 WHERE 單號 = '付1140520050'"), ID);
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 轉帳傳票作業 WHERE 單號 = ?", {"付" + a.單號}), 0);
    EXPECT_EQ(已付("P1"), "150");
    檢查一致();
}

TEST_F(付款, 傳票依現金票據折讓) {
    加進貨(cn, "P1", "V1", "100000");
    // One expected voucher row. A null 借代 means the row has no debit side; its debit amount is
    // still "0".
    struct 線 {
        const char *借代, *借額, *貸代, *貸額;
    };
    // The first row debits the whole sum to 2201. The credits follow in a fixed order, 1101 for
    // cash, 2203 for the cheque and 5202 for the allowance, and a zero amount gets no row. Cash
    // 1000, cheque 5000 and allowance 200 give a debit of 6200 against three credits; without cash
    // the cheque moves up beside the debit of 5200. With all three at zero there are no rows.
    const struct {
        double 現金, 票據, 折讓;
        QVector<線> 線們;
    } 例[] = {
        {1000, 5000, 200, {{"2201", "6200", "1101", "1000"}, {nullptr, "0", "2203", "5000"}, {nullptr, "0", "5202", "200"}}},
        {0, 5000, 200, {{"2201", "5200", "2203", "5000"}, {nullptr, "0", "5202", "200"}}},
        {1000, 0, 200, {{"2201", "1200", "1101", "1000"}, {nullptr, "0", "5202", "200"}}},
        {1000, 5000, 0, {{"2201", "6000", "1101", "1000"}, {nullptr, "0", "2203", "5000"}}},
        {0, 0, 200, {{"2201", "200", "5202", "200"}}},
        {1000, 0, 0, {{"2201", "1000", "1101", "1000"}}},
        {0, 800, 0, {{"2201", "800", "2203", "800"}}},
        {0, 0, 0, {}},
    };
    for (const auto& e : 例) {
        // Folds the three amounts into one number for the failure message; the factors keep the
        // cases distinct.
        SCOPED_TRACE(e.現金 + e.票據 * 1000 + e.折讓 * 1e6);
        // Emptying the voucher tables makes each case start again at serial 0001, so the ID is
        // 11405200001 each time a voucher is written.
        cn.執行("DELETE FROM 轉帳傳票作業");
        cn.執行("DELETE FROM 轉帳傳票作業明細");
        // The line takes 10 of the money when there is some, else only the
        // allowance.
        auto r = 新付款({{"P1", e.現金 + e.票據 > 0 ? 10.0 : 0.0, e.折讓}}, e.現金, e.票據);
        ASSERT_TRUE(r.成功) << r.訊息.toStdString();
        資料集 rs = cn.查詢("SELECT 借方代號, 借方金額, 貸方代號, 貸方金額, 貸方說明, 說明, 借方單號, "
                            "貸方單號, 借方科目 FROM 轉帳傳票作業明細 ORDER BY NO");
        // Stops the test if the row count differs, since the loop below steps through both lists
        // together.
        ASSERT_EQ(rs.RecordCount(), e.線們.size());
        for (int i = 0; i < e.線們.size(); ++i, rs.MoveNext()) {
            const auto& x = e.線們[i];
            // Debit account, description and debit number are filled on the first row only; on the
            // others they are NULL, not empty.
            EXPECT_EQ(rs.值(0).isNull(), x.借代 == nullptr);
            if (x.借代) {
                EXPECT_EQ(rs.文字(0), x.借代);
                EXPECT_EQ(rs.文字(8), "應付帳款");
                EXPECT_EQ(rs.文字(5), "乙商," + r.單號);
                EXPECT_EQ(rs.文字(6), "付" + r.單號);
            } else {
                EXPECT_TRUE(rs.值(5).isNull());
                EXPECT_TRUE(rs.值(6).isNull());
            }
            EXPECT_EQ(rs.文字(1), x.借額);
            EXPECT_EQ(rs.文字(2), x.貸代);
            EXPECT_EQ(rs.文字(3), x.貸額);
            EXPECT_EQ(rs.文字(4), "乙商," + r.單號);
            EXPECT_EQ(rs.文字(7), "付" + r.單號);
        }
        if (!e.線們.isEmpty()) {
            EXPECT_EQ(單值文字(cn, "SELECT ID FROM 轉帳傳票作業 WHERE 單號 = ?", {"付" + r.單號}),
                      "11405200001");
            EXPECT_EQ(單值文字(cn, "SELECT DATE FROM 轉帳傳票作業"), "1140520");
            EXPECT_TRUE(cn.單值("SELECT 審單 FROM 轉帳傳票作業").isNull());
        }
        // Removes the payment, so its amount doesn't stay on P1 for the next case.
        ASSERT_TRUE(刪除如讀出(db.連線字串(), s, r.單號).成功);
    }
}

// The payment's own voucher and the cashing voucher (付兌) of its cheque go
// with it, each with its lines.
TEST_F(付款, 刪除帶走付款與付兌兩張傳票及其明細) {
    加進貨(cn, "P1", "V1", "1000");
    auto r = 新付款({{"P1", 1000, 0}});
    ASSERT_TRUE(r.成功);
    // Adds the cashing voucher by hand. The payment itself gets no cashing date, because with one
    // the delete would be refused.
    cn.執行("INSERT INTO 轉帳傳票作業 (ID, DATE, 單號) VALUES ('11405209000', '1140520', ?)", {"付兌" + r.單號});
    cn.執行("INSERT INTO 轉帳傳票作業明細 (ID, NO) VALUES ('11405209000', 1)");
    auto d = 刪除如讀出(db.連線字串(), s, r.單號);
    ASSERT_TRUE(d.成功) << d.訊息.toStdString();
    EXPECT_EQ(d.訊息, "資料刪除完畢!");
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 轉帳傳票作業"), 0);
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 轉帳傳票作業明細"), 0);
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 記錄_付款"), 0);
    EXPECT_EQ(已付("P1"), "0");
}

TEST_F(付款, 讀取與前後移動) {
    加進貨(cn, "P1", "V1", "1000");
    // The numbers are given in the header instead of being assigned, which leaves a gap at
    // 1140520002 for the neighbour readings below.
    for (const char* n : {"1140520001", "1140520003", "1140521001"}) {
        銷帳::儲存要求 q;
        q.表頭 = 表頭(n, 10);
        q.明細 = 格({{"P1", 10}});
        ASSERT_TRUE(銷帳::儲存(db.連線字串(), s, q).成功);
    }
    EXPECT_EQ(銷帳::最高單號(cn, s), "1140521001");
    EXPECT_EQ(銷帳::最低單號(cn, s), "1140520001");
    // From a number deleted elsewhere, the keyset neighbours.
    EXPECT_EQ(銷帳::下一筆(cn, s, "1140520002"), "1140520003");
    EXPECT_EQ(銷帳::上一筆(cn, s, "1140520002"), "1140520001");
    // Past the last payment the answer is an empty text.
    EXPECT_EQ(銷帳::下一筆(cn, s, "1140521001"), "");
    // A payment whose vendor row is gone is not shown.
    cn.執行("DELETE FROM 廠商資料");
    EXPECT_FALSE(銷帳::讀取(cn, s, "1140520001"));
}

}  // namespace
