// Receipt write-offs on a real database file: the money contract over
// sequences of saves and deletes, two workstations on one slip, stale
// screens, numbering, the voucher, locks and links, and the readings.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "../slips/子行程.h"
#include "platform/system/系統.h"
#include "receivables/銷帳作業.h"
#include "銷帳測試資料.h"

namespace {

using 銷帳::銷帳單;

class 收款 : public 銷帳夾具 {
  protected:
    收款() : 銷帳夾具(銷帳::種類::收款, "C1") {}

    void SetUp() override {
        系統時鐘::固定(QDateTime(QDate(2025, 5, 20), QTime(9, 30, 0)));
        加客戶(cn, "C1", "甲商");
    }
    void TearDown() override { 系統時鐘::解除固定(); }

    QMap<QString, QVariant> 表頭(const QString& 號, double 現金, double 票據 = 0) override {
        auto h = 銷帳夾具::表頭(號, 現金, 票據);
        h["外埠"] = "0";
        return h;
    }

    銷帳::結果 新收款(const QVector<沖>& 沖們, const QString& 號 = {}, std::optional<double> 現金 = {},
                     const QString& cs = {}) {
        return 新單(沖們, 號, 現金, 0, cs);
    }
    銷帳::儲存要求 改收款要求(const QString& 號, const QVector<沖>& 沖們, const QString& 新號 = {}) {
        return 改單要求(號, 沖們, 新號);
    }
    銷帳::結果 改收款(const QString& 號, const QVector<沖>& 沖們, const QString& 新號 = {}) {
        return 改單(號, 沖們, 新號);
    }

    QString 已收(const QString& 單) {
        return 單值文字(cn, "SELECT 已收金額 FROM 銷貨資料 WHERE 銷貨單號 = ?", {單});
    }
    QString 請款(const QString& 單) {
        return 單值文字(cn, "SELECT 請款 FROM 銷貨資料 WHERE 銷貨單號 = ?", {單});
    }

    // The contract: every slip received exactly what the stored lines say.
    void 檢查一致() {
        EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 銷貨收款金額不符合"), 0);
        EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 銷貨資料 s WHERE val(s.已收金額) <> 0 AND NOT EXISTS "
                          "(SELECT 1 FROM 收款銷帳明細 d WHERE trim(d.銷貨單號) = trim(s.銷貨單號))"),
                  0);
    }
};

// Sequences of saves and deletes on one slip: the received amount, the
// settled flag and the contract after every step.
TEST_F(收款, 過帳序列) {
    struct 步 {
        char 動作;  // 'n' new receipt, 'c' change the first, 'd' delete it
        double 沖帳, 折讓;
        const char* 已收;
        const char* 請款;
        bool 成功 = true;
    };
    const struct {
        const char* 名;
        const char* 總計;
        QVector<步> 步們;
    } 例[] = {
        {"收一千改四百再刪", "1000", {{'n', 1000, 0, "1000", "Y"}, {'c', 400, 0, "400", "N"}, {'d', 0, 0, "0", "N"}}},
        {"九百加折讓一百結清", "1000", {{'n', 900, 100, "1000", "Y"}, {'d', 0, 0, "0", "N"}}},
        {"部分收款刪除仍留他筆", "1000", {{'n', 600, 0, "600", "N"}, {'n', 400, 0, "1000", "Y"}, {'d', 0, 0, "400", "N"}}},
        {"退貨沖負二百未結", "-500", {{'n', -200, 0, "-200", "N"}, {'c', -500, 0, "-500", "Y"}}},
        {"退貨超過拒絕", "-500", {{'n', -600, 0, "0", "N", false}}},
        {"改為零不留明細", "1000", {{'n', 1000, 0, "1000", "Y"}, {'c', 0, 0, "0", "N"}}},
        {"超收拒絕", "1000", {{'n', 800, 0, "800", "N"}, {'n', 300, 0, "800", "N", false}}},
        {"負沖帳拒絕", "1000", {{'n', -500, 0, "0", "N", false}}},
        {"負折讓拒絕", "1000", {{'n', 0, -100, "0", "N", false}}},
        {"改為負數拒絕", "1000", {{'n', 300, 0, "300", "N"}, {'c', -200, 0, "300", "N", false}}},
        {"退貨正沖拒絕", "-500", {{'n', 200, 0, "0", "N", false}}},
        {"退貨改為正數拒絕", "-500", {{'n', -200, 0, "-200", "N"}, {'c', 100, 0, "-200", "N", false}}},
    };
    for (const auto& e : 例) {
        SCOPED_TRACE(e.名);
        cn.執行("DELETE FROM 銷貨資料");
        cn.執行("DELETE FROM 收款銷帳資料");
        cn.執行("DELETE FROM 收款銷帳明細");
        加銷貨(cn, "S1", "C1", e.總計);
        加銷貨(cn, "S2", "C1", "300");
        QString 第一;
        for (const auto& x : e.步們) {
            銷帳::結果 r;
            if (x.動作 == 'n')
                r = 新收款({{"S1", x.沖帳, x.折讓}});
            else if (x.動作 == 'c')
                r = 改收款(第一, {{"S1", x.沖帳, x.折讓}});
            else
                r = 刪除如讀出(db.連線字串(), s, 第一);
            EXPECT_EQ(r.成功, x.成功) << r.訊息.toStdString();
            if (第一.isEmpty() && r.成功) 第一 = r.單號;
            EXPECT_EQ(已收("S1"), x.已收);
            EXPECT_EQ(請款("S1"), x.請款);
            EXPECT_EQ(已收("S2"), "0");
            檢查一致();
        }
    }
}

TEST_F(收款, 超收訊息與不存在的單據) {
    加銷貨(cn, "S1", "C1", "1000");
    auto r = 新收款({{"S1", 1200}});
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.訊息, "銷貨單號 S1 的沖帳與折讓超過未收金額!");
    EXPECT_EQ(r.標題, "儲存錯誤");
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 收款銷帳資料"), 0);

    // The slip is deleted after the screen listed it.
    銷帳::儲存要求 q;
    q.表頭 = 表頭("", 100);
    q.明細 = 格({{"S1", 100}});
    q.使用者 = "王";
    cn.執行("DELETE FROM 銷貨資料 WHERE 銷貨單號 = 'S1'");
    r = 銷帳::儲存(db.連線字串(), s, q);
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.訊息, "銷貨單號 S1 已不存在!");
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 收款銷帳明細"), 0);
}

// Amounts that would carry a slip across zero or past its total, on a sale
// and on a return; a correction that brings an over-received slip back to
// its total goes through.
TEST_F(收款, 越過零或總計的沖帳拒絕) {
    const struct {
        const char* 總計;
        double 沖帳, 折讓;
        const char* 訊息;  // "" accepted
    } 例[] = {
        {"1000", -500, 0, "銷貨單號 S1 的沖帳與折讓會使已收金額小於零!"},
        {"1000", 100, -101, "銷貨單號 S1 的沖帳與折讓會使已收金額小於零!"},
        {"1000", 1200, 0, "銷貨單號 S1 的沖帳與折讓超過未收金額!"},
        {"-500", 200, 0, "銷貨單號 S1 的沖帳與折讓會使已收金額大於零!"},
        {"-500", -600, 0, "銷貨單號 S1 的沖帳與折讓超過未收金額!"},
        {"1000", 100, -100, ""},
        {"-500", -500, 0, ""},
    };
    for (const auto& e : 例) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(e.總計).arg(e.沖帳).arg(e.折讓).toStdString());
        cn.執行("DELETE FROM 銷貨資料");
        加銷貨(cn, "S1", "C1", e.總計);
        const auto r = 新收款({{"S1", e.沖帳, e.折讓}});
        EXPECT_EQ(r.成功, QString(e.訊息).isEmpty());
        if (r.成功) continue;
        EXPECT_EQ(r.訊息, e.訊息);
        EXPECT_EQ(r.標題, "儲存錯誤");
        EXPECT_EQ(已收("S1"), "0");
        EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 收款銷帳資料"), 0);
    }

    // Received in full, then the slip's total lowered: a negative receipt
    // brings it back to its total, and no further.
    cn.執行("DELETE FROM 銷貨資料");
    cn.執行("DELETE FROM 收款銷帳資料");
    cn.執行("DELETE FROM 收款銷帳明細");
    加銷貨(cn, "S1", "C1", "1000");
    ASSERT_TRUE(新收款({{"S1", 1000}}).成功);
    cn.執行("UPDATE 銷貨資料 SET 應收總計 = '800'");
    EXPECT_FALSE(新收款({{"S1", -1200}}).成功);
    EXPECT_TRUE(新收款({{"S1", -200}}).成功);
    EXPECT_EQ(已收("S1"), "800");
    EXPECT_EQ(請款("S1"), "Y");
    檢查一致();
}

// Deleting a receipt that a later one corrected would leave the slip past
// its total or across zero: refused as a save would be, nothing deleted.
TEST_F(收款, 刪除後越過零或總計的收款拒絕) {
    const struct {
        const char* 總計;
        double 第一, 第二, 第三;  // the receipts; the second is deleted
        const char* 訊息;       // "" deleted
    } 例[] = {
        {"100", 80, -30, 50, "銷貨單號 S1 的沖帳與折讓超過未收金額!"},
        {"-100", -80, 30, -50, "銷貨單號 S1 的沖帳與折讓超過未收金額!"},
        {"100", 0, 50, -30, "銷貨單號 S1 的沖帳與折讓會使已收金額小於零!"},
        {"100", 50, 30, 0, ""},
    };
    for (const auto& e : 例) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4").arg(e.總計).arg(e.第一).arg(e.第二).arg(e.第三)
                         .toStdString());
        for (const char* t : {"銷貨資料", "收款銷帳資料", "收款銷帳明細"})
            cn.執行(QStringLiteral("DELETE FROM %1").arg(QString::fromUtf8(t)));
        加銷貨(cn, "S1", "C1", e.總計);
        if (e.第一 != 0) ASSERT_TRUE(新收款({{"S1", e.第一}}).成功);
        const auto 二 = 新收款({{"S1", e.第二}});
        ASSERT_TRUE(二.成功) << 二.訊息.toStdString();
        if (e.第三 != 0) ASSERT_TRUE(新收款({{"S1", e.第三}}).成功);
        const QString 之前 = 已收("S1");
        const auto r = 刪除如讀出(db.連線字串(), s, 二.單號);
        EXPECT_EQ(r.成功, QString(e.訊息).isEmpty()) << r.訊息.toStdString();
        if (r.成功) {
            檢查一致();
            continue;
        }
        EXPECT_EQ(r.訊息, e.訊息);
        EXPECT_EQ(r.標題, "刪除錯誤");
        EXPECT_EQ(已收("S1"), 之前);
        EXPECT_EQ(筆數(cn, QStringLiteral("SELECT count(*) FROM 收款銷帳資料 WHERE 銷帳單號 = '%1'")
                               .arg(二.單號)),
                  1);
        檢查一致();
    }
}

// A change that does not carry the receipt as shown is refused: it cannot
// tell whether another station changed the receipt meanwhile.
TEST_F(收款, 未帶原單的修改拒絕) {
    加銷貨(cn, "S1", "C1", "1000");
    auto r = 新收款({{"S1", 300}});
    ASSERT_TRUE(r.成功);
    auto 他站 = 改收款要求(r.單號, {{"S1", 300}});
    他站.表頭["備註"] = "他站備註";
    ASSERT_TRUE(銷帳::儲存(db.連線字串(), s, 他站).成功);
    auto q = 改收款要求(r.單號, {{"S1", 500}});
    q.表頭["備註"] = "覆寫";
    q.原單.reset();
    const auto r2 = 銷帳::儲存(db.連線字串(), s, q);
    EXPECT_FALSE(r2.成功);
    EXPECT_EQ(r2.訊息, "此筆銷帳資料未經顯示, 無法更新, 請先還原再修改!");
    EXPECT_EQ(r2.標題, "更新錯誤");
    EXPECT_EQ(單值文字(cn, "SELECT 備註 FROM 收款銷帳資料"), "他站備註");
    EXPECT_EQ(已收("S1"), "300");
}

// A changed receipt whose stored lines left the grid (say, the open items
// were loaded over them) still takes them back: the stored lines decide.
TEST_F(收款, 改單取回已存明細而非畫面) {
    加銷貨(cn, "S1", "C1", "1000");
    加銷貨(cn, "S2", "C1", "500");
    auto r = 新收款({{"S1", 1000}});
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    auto q = 改收款要求(r.單號, {});
    // The screen lost the saved line and its hidden columns.
    q.明細 = 銷帳::未銷明細(cn, s, "C1", "");
    for (auto& 列 : q.明細)
        if (列[s.單據位] == "S2") 列[s.沖帳位] = "500";
    q.表頭["現金"] = "500";
    auto r2 = 銷帳::儲存(db.連線字串(), s, q);
    ASSERT_TRUE(r2.成功) << r2.訊息.toStdString();
    EXPECT_EQ(已收("S1"), "0");
    EXPECT_EQ(請款("S1"), "N");
    EXPECT_EQ(已收("S2"), "500");
    檢查一致();
}

TEST_F(收款, 行序與原資料欄) {
    加銷貨(cn, "S1", "C1", "100", "11404");
    加銷貨(cn, "S2", "C1", "200", "11405");
    加銷貨(cn, "S3", "C1", "300.5", "11405");
    auto r = 新收款({{"S1", 100}, {"S3", 250, 50.5}});
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    auto d = 銷帳::讀取(cn, s, r.單號);
    ASSERT_TRUE(d);
    ASSERT_EQ(d->明細.size(), 2);
    EXPECT_EQ(d->明細[0], (QStringList{"11404", "S1", "100", "0", "100", "100", "0", "INVS1", "", "Y",
                                       "100", "0", "1", r.單號}));
    EXPECT_EQ(d->明細[1], (QStringList{"11405", "S3", "300.5", "0", "300.5", "250", "50.5", "INVS3", "",
                                       "Y", "250", "50.5", "3", r.單號}));
    EXPECT_EQ(d->對象簡稱, "甲商");
    EXPECT_DOUBLE_EQ(d->數值("收款未銷"), 0);
    EXPECT_DOUBLE_EQ(d->數值("總未收款"), 200);
    EXPECT_EQ(請款("S3"), "Y");
}

// Cash beyond the slips stays on the receipt: 1050 on one slip of 1000.
TEST_F(收款, 超收款留為收款未銷) {
    加銷貨(cn, "S1", "C1", "1000");
    auto 分 = 銷帳::整批銷帳(1050, {1000});
    ASSERT_TRUE(分[0]);
    auto r = 新收款({{"S1", *分[0]}}, {}, 1050);
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(已收("S1"), "1000");
    auto d = 銷帳::讀取(cn, s, r.單號);
    EXPECT_DOUBLE_EQ(d->數值("合計"), 1050);
    EXPECT_DOUBLE_EQ(d->數值("收款未銷"), 50);
    檢查一致();
}

// The partner box of receipts and payments (Enter, and the look-up at the
// save): a code typed finds that partner even when another partner's short
// name is the same text; a short name finds the lowest code carrying it.
TEST(銷帳對象查找, 代號先於他人的簡稱) {
    for (const auto k : {銷帳::種類::收款, 銷帳::種類::付款}) {
        const auto& s = 銷帳::設定(k);
        SCOPED_TRACE(s.對象表.toStdString());
        暫存資料庫 db;
        資料庫連線 cn(db.連線字串());
        for (const auto& [代號, 簡稱] : {std::pair{"A001", "B001"}, {"B001", "乙商"}, {"C002", "丙商"},
                                        {"C001", "丙商"}})
            cn.執行(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, ?)").arg(s.對象表, s.對象欄, s.對象簡稱欄),
                    {QString::fromUtf8(代號), QString::fromUtf8(簡稱)});
        const auto 找 = [&](const char* 文字) {
            const auto r = 銷帳::查對象(cn, s, 文字);
            return r ? r->first + "/" + r->second : QString();
        };
        EXPECT_EQ(找("B001"), "B001/乙商");
        EXPECT_EQ(找("乙商"), "B001/乙商");
        EXPECT_EQ(找("A001"), "A001/B001");
        EXPECT_EQ(找("丙商"), "C001/丙商");
    }
}

TEST(整批銷帳, 依序沖至用完) {
    const struct {
        double 合計;
        QVector<double> 未收;
        QVector<std::optional<double>> 結果;
    } 例[] = {
        {1000, {300, 500, 400, 700}, {300, 500, 200, std::nullopt}},
        {100, {-200, 500}, {-200, 300}},
        {0, {300}, {std::nullopt}},
        {2000, {300, 500}, {300, 500}},
    };
    for (const auto& e : 例) EXPECT_EQ(銷帳::整批銷帳(e.合計, e.未收), e.結果) << e.合計;
}

// Two workstations write off the same open 1000 at once: one is refused.
TEST_F(收款, 兩站同沖一單) {
    加銷貨(cn, "S1", "C1", "1000");
    const QString cs = db.連線字串();
    // Both screens listed the slip open before either saved.
    const auto 列們 = 格({{"S1", 1000}});
    auto 行程 = 啟動子行程(2, [&] {
        銷帳::儲存要求 q;
        q.表頭 = 表頭("", 1000);
        q.明細 = 列們;
        q.使用者 = "站";
        auto r = 銷帳::儲存(cs, s, q);
        if (r.成功) return 0;
        return r.訊息 == "銷貨單號 S1 的沖帳與折讓超過未收金額!" ? 1 : 2;
    });
    int 成功 = 0, 拒絕 = 0;
    for (pid_t p : 行程) {
        const int c = 等候子行程(p);
        成功 += c == 0;
        拒絕 += c == 1;
    }
    EXPECT_EQ(成功, 1);
    EXPECT_EQ(拒絕, 1);
    資料庫連線 c2(cs);
    EXPECT_EQ(c2.單值("SELECT 已收金額 FROM 銷貨資料").toString(), "1000");
    EXPECT_EQ(筆數(c2, "SELECT count(*) FROM 收款銷帳資料"), 1);
}

// New receipts of one date from several workstations get distinct numbers.
TEST_F(收款, 同日新收款單號不重) {
    for (int i = 1; i <= 4; ++i) 加銷貨(cn, QStringLiteral("S%1").arg(i), "C1", "100");
    const QString cs = db.連線字串();
    auto 行程 = 啟動子行程(4, [&] {
        int 成功 = 0;
        for (int i = 1; i <= 4; ++i) {
            銷帳::儲存要求 q;
            q.表頭 = 表頭("", 10);
            q.明細 = 格({{QStringLiteral("S%1").arg(i), 10}});
            成功 += 銷帳::儲存(cs, s, q).成功;
        }
        return 成功;
    });
    int 共 = 0;
    for (pid_t p : 行程) 共 += 等候子行程(p);
    EXPECT_EQ(共, 16);
    資料庫連線 c2(cs);
    EXPECT_EQ(筆數(c2, "SELECT count(DISTINCT 銷帳單號) FROM 收款銷帳資料"), 16);
    EXPECT_EQ(c2.單值("SELECT max(銷帳單號) FROM 收款銷帳資料").toString(), "1140520016");
    EXPECT_EQ(c2.單值("SELECT 已收金額 FROM 銷貨資料 WHERE 銷貨單號 = 'S1'").toString(), "40");
}

TEST_F(收款, 他站改過的畫面不可覆寫) {
    加銷貨(cn, "S1", "C1", "1000");
    auto r = 新收款({{"S1", 300}});
    ASSERT_TRUE(r.成功);
    auto 舊畫面 = 改收款要求(r.單號, {{"S1", 500}});
    ASSERT_TRUE(改收款(r.單號, {{"S1", 400}}).成功);
    auto r2 = 銷帳::儲存(db.連線字串(), s, 舊畫面);
    EXPECT_FALSE(r2.成功);
    EXPECT_EQ(r2.訊息, "此筆銷帳資料已被其他使用者異動, 請先還原再修改!");
    EXPECT_EQ(r2.標題, "更新錯誤");
    EXPECT_EQ(已收("S1"), "400");

    // A stamp written by the cheque functions meanwhile also refuses.
    auto 畫面 = 改收款要求(r.單號, {{"S1", 500}});
    cn.執行("UPDATE 收款銷帳資料 SET 代收日期 = '1140521'");
    r2 = 銷帳::儲存(db.連線字串(), s, 畫面);
    EXPECT_EQ(r2.訊息, "此筆資料已代收，故無法「修改」或「刪除」!");
    EXPECT_EQ(r2.標題, "警告");
    EXPECT_EQ(已收("S1"), "400");
}

// A save killed after the slips and lines were written leaves nothing.
TEST_F(收款, 中途被終止的儲存不留痕跡) {
    加銷貨(cn, "S1", "C1", "1000");
    銷帳::銷帳設定 會死 = s;
    會死.分錄 = [](const 銷帳::傳票金額&) -> QVector<傳票分錄> {
        ::kill(::getpid(), SIGKILL);
        return {};
    };
    const auto 列們 = 格({{"S1", 1000}});
    const QString cs = db.連線字串();
    auto 行程 = 啟動子行程(1, [&] {
        銷帳::儲存要求 q;
        q.表頭 = 表頭("", 1000);
        q.明細 = 列們;
        銷帳::儲存(cs, 會死, q);
        return 0;
    });
    EXPECT_EQ(等候子行程(行程[0]), -1);
    資料庫連線 c2(cs);
    EXPECT_EQ(c2.單值("SELECT 已收金額 FROM 銷貨資料").toString(), "0");
    EXPECT_EQ(筆數(c2, "SELECT count(*) FROM 收款銷帳資料"), 0);
    EXPECT_EQ(筆數(c2, "SELECT count(*) FROM 收款銷帳明細"), 0);
    EXPECT_EQ(筆數(c2, "SELECT count(*) FROM 記錄_收款"), 0);
}

TEST_F(收款, 清除已收金額只在沒有收款時) {
    加銷貨(cn, "S1", "C1", "1000");
    cn.執行("UPDATE 銷貨資料 SET 已收金額 = '700'");
    EXPECT_TRUE(銷帳::清除已收金額(db.連線字串(), s));
    EXPECT_EQ(已收("S1"), "0");
    // A first receipt committed before the reset runs keeps its amount.
    ASSERT_TRUE(新收款({{"S1", 300}}).成功);
    EXPECT_FALSE(銷帳::清除已收金額(db.連線字串(), s));
    EXPECT_EQ(已收("S1"), "300");
}

TEST_F(收款, 單號依日期三位流水號) {
    加銷貨(cn, "S1", "C1", "100000");
    const struct {
        QStringList 已有;
        const char* 結果;
    } 例[] = {
        {{}, "1140520001"},
        {{"1140520001", "1140520002", "1140520005"}, "1140520006"},
        // Typed numbers that are not the prefix and three digits do not count.
        {{"1140520007", "11405209999", "114052099X"}, "1140520008"},
        {{"1140519999"}, "1140520001"},
    };
    for (const auto& e : 例) {
        cn.執行("DELETE FROM 收款銷帳資料");
        for (const auto& n : e.已有) cn.執行("INSERT INTO 收款銷帳資料 (銷帳單號) VALUES (?)", {n});
        EXPECT_EQ(銷帳::下一單號(cn, s, "1140520"), e.結果);
    }
    // A number a cheque line still names (a collection or cashing line kept
    // for a receipt deleted since) is not drawn again, nor taken when typed.
    cn.執行("DELETE FROM 收款銷帳資料");
    cn.執行("INSERT INTO 收款銷帳資料 (銷帳單號) VALUES ('1140520001')");
    cn.執行("INSERT INTO 票據代收明細 (代收單號, 序, 銷帳單號) VALUES ('1140521001', 1, '1140520003')");
    EXPECT_EQ(銷帳::下一單號(cn, s, "1140520"), "1140520004");
    cn.執行("INSERT INTO 應收票據兌現明細 (兌現單號, 序, 銷帳單號) VALUES ('1140522001', 1, '1140520006')");
    EXPECT_EQ(銷帳::下一單號(cn, s, "1140520"), "1140520007");
    auto 已用 = 新收款({{"S1", 10}}, "1140520003");
    EXPECT_FALSE(已用.成功);
    EXPECT_EQ(已用.訊息, s.單號重複訊息);
    EXPECT_EQ(cn.單值("SELECT count(*) FROM 收款銷帳資料").toInt(), 1);
    cn.執行("DELETE FROM 票據代收明細");
    cn.執行("DELETE FROM 應收票據兌現明細");
    // A blank date numbers by today.
    EXPECT_EQ(銷帳::單號前置("  "), "1140520");
    // Past 999 the save is refused and leaves nothing.
    cn.執行("INSERT INTO 收款銷帳資料 (銷帳單號) VALUES ('1140520999')");
    auto r = 新收款({{"S1", 10}});
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.訊息, "銷帳單號已用完, 無法新增!");
    EXPECT_EQ(r.標題, "儲存錯誤");
    EXPECT_EQ(已收("S1"), "0");
}

TEST_F(收款, 單號重複不改任何資料) {
    加銷貨(cn, "S1", "C1", "1000");
    ASSERT_TRUE(新收款({{"S1", 100}}, "A001").成功);
    auto r = 新收款({{"S1", 200}}, "A001");
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.訊息, "銷帳單號重複!");
    EXPECT_EQ(r.標題, "儲存錯誤");
    // With blanks around it, handed or as an older file keeps it: the same.
    EXPECT_EQ(新收款({{"S1", 200}}, " A001 ").訊息, "銷帳單號重複!");
    cn.執行("UPDATE 收款銷帳資料 SET 銷帳單號 = 'A001 ' WHERE 銷帳單號 = 'A001'");
    EXPECT_EQ(新收款({{"S1", 200}}, "A001").訊息, "銷帳單號重複!");
    cn.執行("UPDATE 收款銷帳資料 SET 銷帳單號 = 'A001' WHERE 銷帳單號 = 'A001 '");
    EXPECT_EQ(已收("S1"), "100");
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 轉帳傳票作業"), 1);

    // Renumbering onto a taken number.
    ASSERT_TRUE(新收款({{"S1", 100}}, "A002").成功);
    r = 改收款("A002", {{"S1", 100}}, "A001");
    EXPECT_EQ(r.訊息, "銷帳單號重複!");
    EXPECT_EQ(r.標題, "更新錯誤");
}

TEST_F(收款, 改單號帶走連結記錄與傳票) {
    加銷貨(cn, "S1", "C1", "1000");
    auto r = 新收款({{"S1", 500}}, "B001");
    ASSERT_TRUE(r.成功);
    const QString ID = 傳票過帳::讀取ID(cn, "收B001");
    ASSERT_FALSE(ID.isEmpty());
    cn.執行("INSERT INTO 票據代收明細 (代收單號, 序, 銷帳單號) VALUES ('K1', 1, 'B001')");
    cn.執行("INSERT INTO 應收票據兌現明細 (兌現單號, 序, 銷帳單號) VALUES ('D1', 1, 'B001')");
    cn.執行("INSERT INTO 記錄_收款 (銷帳單號, 序, 人員) VALUES ('B001', 5, '舊')");
    r = 改收款("B001", {{"S1", 600}}, "B009");
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(r.單號, "B009");
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 票據代收明細 WHERE 銷帳單號 = 'B009'"), 1);
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 應收票據兌現明細 WHERE 銷帳單號 = 'B009'"), 1);
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 記錄_收款 WHERE 銷帳單號 = 'B009'"), 3);
    EXPECT_EQ(筆數(cn, "SELECT max(序) FROM 記錄_收款 WHERE 銷帳單號 = 'B009'"), 6);
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 收款銷帳資料 WHERE 銷帳單號 = 'B001'"), 0);
    EXPECT_EQ(傳票過帳::讀取ID(cn, "收B009"), ID);
    EXPECT_EQ(單值文字(cn, "SELECT 說明 FROM 轉帳傳票作業明細 WHERE ID = ?", {ID}), "甲商,B009");
    EXPECT_EQ(已收("S1"), "600");
    檢查一致();
}

TEST_F(收款, 刪除拒絕鎖定與票據連結) {
    加銷貨(cn, "S1", "C1", "1000");
    ASSERT_TRUE(新收款({{"S1", 500}}, "D001").成功);
    cn.執行("INSERT INTO 票據代收明細 (代收單號, 序, 銷帳單號) VALUES ('K1', 1, 'D001')");
    cn.執行("INSERT INTO 應收票據兌現明細 (兌現單號, 序, 銷帳單號) VALUES ('D1', 1, 'D001')");
    auto r = 刪除如讀出(db.連線字串(), s, "D001");
    EXPECT_EQ(r.訊息, "『票據代收作業』中包含此筆相關資料, 故無法刪除資料!");
    EXPECT_EQ(r.標題, "警告");
    cn.執行("DELETE FROM 票據代收明細");
    r = 刪除如讀出(db.連線字串(), s, "D001");
    EXPECT_EQ(r.訊息, "『應收票據兌現』中包含此筆相關資料, 故無法刪除資料!");
    cn.執行("DELETE FROM 應收票據兌現明細");
    cn.執行("UPDATE 收款銷帳資料 SET 兌現日期 = '1140601'");
    r = 刪除如讀出(db.連線字串(), s, "D001");
    EXPECT_EQ(r.訊息, "此筆資料已兌現，故無法「修改」或「刪除」!");
    EXPECT_EQ(已收("S1"), "500");
    cn.執行("UPDATE 收款銷帳資料 SET 兌現日期 = ''");
    cn.執行("INSERT INTO 轉帳傳票作業 (ID, 單號) VALUES ('11406010001', '收兌D001')");
    cn.執行("INSERT INTO 轉帳傳票作業明細 (ID, NO) VALUES ('11406010001', 1)");
    r = 刪除如讀出(db.連線字串(), s, "D001");
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(r.訊息, "資料刪除完畢!");
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 轉帳傳票作業"), 0);
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 轉帳傳票作業明細"), 0);
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 記錄_收款"), 0);
    EXPECT_EQ(已收("S1"), "0");
    // A receipt deleted meanwhile.
    r = 刪除如讀出(db.連線字串(), s, "D001");
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.標題, "刪除錯誤");
}

// The voucher by case: lines, amounts, null credit sides, the ID kept.
TEST_F(收款, 傳票依現金票據折讓) {
    加銷貨(cn, "S1", "C1", "100000");
    加銷貨(cn, "R1", "C1", "-100000");
    struct 線 {
        const char *借代, *借額, *貸代, *貸額;
    };
    const struct {
        double 現金, 票據, 折讓;
        QVector<線> 線們;
    } 例[] = {
        {1000, 0, 0, {{"1101", "1000", "1201", "1000"}}},
        {1000, 500, 30, {{"1101", "1000", "1201", "1530"}, {"1202", "500", nullptr, "0"}, {"4102", "30", nullptr, "0"}}},
        {0, 800, 0, {{"1202", "800", "1201", "800"}}},
        {0, 800, 20, {{"1202", "800", "1201", "820"}, {"4102", "20", nullptr, "0"}}},
        {0, 0, 30, {{"4102", "30", "1201", "30"}}},
        {1500.5, 0, 0, {{"1101", "1500.5", "1201", "1500.5"}}},
        {-200, 0, 0, {{"1101", "-200", "1201", "-200"}}},
        {0, 0, 0, {}},
    };
    for (const auto& e : 例) {
        SCOPED_TRACE(e.現金 + e.票據 * 1000 + e.折讓 * 1e6);
        cn.執行("DELETE FROM 轉帳傳票作業");
        cn.執行("DELETE FROM 轉帳傳票作業明細");
        銷帳::儲存要求 q;
        q.表頭 = 表頭("", e.現金, e.票據);
        // The line takes 10 of the money when there is some, else only the
        // allowance; money paid back goes against the return.
        const double 錢 = e.現金 + e.票據;
        q.明細 = 錢 < 0 ? 格({{"R1", 錢}}) : 格({{"S1", 錢 > 0 ? 10.0 : 0.0, e.折讓}});
        auto r = 銷帳::儲存(db.連線字串(), s, q);
        ASSERT_TRUE(r.成功) << r.訊息.toStdString();
        資料集 rs = cn.查詢("SELECT 借方代號, 借方金額, 貸方代號, 貸方金額, 貸方科目, 貸方單號, 貸方說明, "
                            "說明, 借方單號, NO FROM 轉帳傳票作業明細 ORDER BY NO");
        ASSERT_EQ(rs.RecordCount(), e.線們.size());
        for (int i = 0; i < e.線們.size(); ++i, rs.MoveNext()) {
            const auto& x = e.線們[i];
            EXPECT_EQ(rs.文字(0), x.借代);
            EXPECT_EQ(rs.文字(1), x.借額);
            EXPECT_EQ(rs.值(2).isNull(), x.貸代 == nullptr);
            if (x.貸代) {
                EXPECT_EQ(rs.文字(2), x.貸代);
            }
            EXPECT_EQ(rs.文字(3), x.貸額);
            EXPECT_EQ(rs.值(6).isNull(), x.貸代 == nullptr);
            EXPECT_EQ(rs.文字(7), "甲商," + r.單號);
            EXPECT_EQ(rs.文字(8), "收" + r.單號);
        }
        if (!e.線們.isEmpty()) {
            EXPECT_EQ(單值文字(cn, "SELECT ID FROM 轉帳傳票作業 WHERE 單號 = ?", {"收" + r.單號}),
                      "11405200001");
            EXPECT_EQ(單值文字(cn, "SELECT DATE FROM 轉帳傳票作業"), "1140520");
            EXPECT_TRUE(cn.單值("SELECT 審單 FROM 轉帳傳票作業").isNull());
        }
        刪除如讀出(db.連線字串(), s, r.單號);
    }
}

TEST_F(收款, 改單沿用傳票ID與不產生傳票) {
    加銷貨(cn, "S1", "C1", "1000");
    cn.執行("INSERT INTO 轉帳傳票作業 (ID, 單號) VALUES ('11405200007', '別的')");
    cn.執行("INSERT INTO 轉帳傳票作業明細 (ID, NO) VALUES ('孤兒', 1)");
    auto r = 新收款({{"S1", 100}});
    ASSERT_TRUE(r.成功);
    EXPECT_EQ(傳票過帳::讀取ID(cn, "收" + r.單號), "11405200008");
    // Postings delete what they own by key: lines of no voucher stay.
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 轉帳傳票作業明細 WHERE ID = '孤兒'"), 1);
    cn.執行("UPDATE 轉帳傳票作業 SET 審單 = 'V' WHERE ID = '11405200008'");
    ASSERT_TRUE(改收款(r.單號, {{"S1", 300}}).成功);
    EXPECT_EQ(傳票過帳::讀取ID(cn, "收" + r.單號), "11405200008");
    EXPECT_TRUE(cn.單值("SELECT 審單 FROM 轉帳傳票作業 WHERE ID = '11405200008'").isNull());
    EXPECT_EQ(單值文字(cn, "SELECT 借方金額 FROM 轉帳傳票作業明細 WHERE ID = '11405200008'"), "300");
    // Automatic vouchers off: the change removes the voucher it had.
    auto q = 改收款要求(r.單號, {{"S1", 200}});
    q.不產生傳票 = true;
    ASSERT_TRUE(銷帳::儲存(db.連線字串(), s, q).成功);
    EXPECT_EQ(傳票過帳::讀取ID(cn, "收" + r.單號), "");
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 轉帳傳票作業明細 WHERE ID = '11405200008'"), 0);
}

TEST_F(收款, 客戶銀行與記錄序號) {
    加銷貨(cn, "S1", "C1", "1000");
    cn.執行("INSERT INTO 客戶銀行 (客戶代號, 序, 銀行名稱, 帳號) VALUES ('C1', 4, '台銀', '1')");
    銷帳::儲存要求 q;
    q.表頭 = 表頭("", 0, 100);
    q.表頭["票面銀行"] = " 土銀 ";
    q.明細 = 格({{"S1", 100}});
    q.使用者 = "王";
    auto r = 銷帳::儲存(db.連線字串(), s, q);
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(單值文字(cn, "SELECT 序 FROM 客戶銀行 WHERE 銀行名稱 = '土銀' AND 帳號 = ''"), "5");
    q = 改收款要求(r.單號, {{"S1", 100}});
    q.表頭["現金"] = "0";
    q.表頭["支票金額"] = "100";
    ASSERT_TRUE(銷帳::儲存(db.連線字串(), s, q).成功);
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 客戶銀行"), 2);
    資料集 log = cn.查詢("SELECT 序, 人員, 時間 FROM 記錄_收款 ORDER BY 序");
    ASSERT_EQ(log.RecordCount(), 2);
    EXPECT_EQ(log.文字(1), "王");
    EXPECT_EQ(log.文字(2), "1140520-09:30:00");
    log.MoveNext();
    EXPECT_EQ(log.文字(0), "2");
    EXPECT_EQ(log.文字(1), "李");
}

TEST_F(收款, 讀取與前後移動) {
    加客戶(cn, "C2", "乙商");
    for (const char* n : {"R1", "R3", "R5"})
        cn.執行("INSERT INTO 收款銷帳資料 (銷帳單號, 客戶代號, 現金) VALUES (?, 'C1', 12.5)", {n});
    cn.執行("INSERT INTO 收款銷帳資料 (銷帳單號, 客戶代號) VALUES ('R7', 'C9')");
    EXPECT_FALSE(銷帳::讀取(cn, s, "R7")) << "a receipt of a missing customer is not shown";
    auto d = 銷帳::讀取(cn, s, " R3 ");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->文字("銷帳單號"), "R3");
    EXPECT_DOUBLE_EQ(d->數值("現金"), 12.5);
    EXPECT_TRUE(d->明細.isEmpty());
    EXPECT_EQ(銷帳::最高單號(cn, s), "R7");
    EXPECT_EQ(銷帳::最低單號(cn, s), "R1");
    // From a number deleted elsewhere: its neighbours.
    EXPECT_EQ(銷帳::下一筆(cn, s, "R4"), "R5");
    EXPECT_EQ(銷帳::上一筆(cn, s, "R4"), "R3");
    EXPECT_EQ(銷帳::上一筆(cn, s, "R1"), "");
    EXPECT_EQ(銷帳::下一筆(cn, s, "R7"), "");
    // An older file pads the customer's code: the receipt still shows, as its
    // customer's, and its delete (which carries it as read) goes through.
    cn.執行("INSERT INTO 收款銷帳資料 (銷帳單號, 客戶代號) VALUES ('R8', 'C2  ')");
    d = 銷帳::讀取(cn, s, "R8");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->對象簡稱, "乙商");
    EXPECT_EQ(d->文字("客戶代號"), "C2");
    EXPECT_TRUE(銷帳::刪除(db.連線字串(), s, "R8", *d).成功);
}

TEST_F(收款, 鄰近單號依方向) {
    for (const char* n : {"R1", "R3", "R5"})
        cn.執行("INSERT INTO 收款銷帳資料 (銷帳單號, 客戶代號) VALUES (?, 'C1')", {n});
    struct 例 {
        const char *方向, *從, *目標;
    };
    // From a number deleted elsewhere (R4) and at either edge: "" is the edge.
    for (const 例& e : {例{"第一筆", "R3", "R1"}, 例{"最末筆", "R3", "R5"}, 例{"上一筆", "R4", "R3"},
                        例{"下一筆", "R4", "R5"}, 例{"上一筆", "R1", ""}, 例{"下一筆", "R5", ""}})
        EXPECT_EQ(銷帳::鄰近單號(cn, s, e.方向, e.從), e.目標) << e.方向 << " from " << e.從;
    cn.執行("DELETE FROM 收款銷帳資料");
    EXPECT_EQ(銷帳::鄰近單號(cn, s, "第一筆", ""), "");
    EXPECT_EQ(銷帳::鄰近單號(cn, s, "最末筆", ""), "");
}

TEST_F(收款, 未銷明細與客戶查找) {
    加客戶(cn, "C2", "乙商", "1140101");
    加銷貨(cn, "S2", "C1", "500", "11405");
    加銷貨(cn, "S1", "C1", "300", "11405");
    加銷貨(cn, "S0", "C1", "-200", "11404");
    加銷貨(cn, "S9", "C1", "100", "11404");
    cn.執行("UPDATE 銷貨資料 SET 已收金額 = '100' WHERE 銷貨單號 = 'S9'");
    加銷貨(cn, "X1", "C2", "100");
    auto 列們 = 銷帳::未銷明細(cn, s, "C1", "");
    QStringList 單們;
    for (const auto& r : 列們) 單們 << r[1];
    EXPECT_EQ(單們, (QStringList{"S0", "S1", "S2"}));
    EXPECT_EQ(列們[0], (QStringList{"11404", "S0", "-200", "0", "-200", "", "", "INVS0", "", "", "",
                                    "", "", ""}));
    EXPECT_EQ(銷帳::未銷明細(cn, s, "C1", "11404").size(), 1);
    EXPECT_EQ(銷帳::查對象(cn, s, "甲商")->first, "C1");
    EXPECT_EQ(銷帳::查對象(cn, s, "C1")->second, "甲商");
    EXPECT_FALSE(銷帳::查對象(cn, s, "C2")) << "a disabled customer is not found by Enter";
    EXPECT_FALSE(銷帳::查對象(cn, s, "甲"));
}

}  // namespace
