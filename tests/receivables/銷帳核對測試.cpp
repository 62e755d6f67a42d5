// A receipt or payment save and delete called by a caller the form does not
// guard: a partner the file does not have, an amount on another partner's
// slip, amount figures typed past the file's, a screen no longer showing the
// stored write-off. Each is refused under the save's title with nothing
// written; the figures the service stores are the file's.

#include <gtest/gtest.h>

#include <functional>

#include "platform/system/系統.h"
#include "receivables/銷帳作業.h"
#include "銷帳測試資料.h"

namespace {

class 銷帳核對 : public 銷帳夾具, public ::testing::WithParamInterface<銷帳::種類> {
  protected:
    銷帳核對() : 銷帳夾具(GetParam(), 收() ? "C1" : "V1") {}
    static bool 收() { return GetParam() == 銷帳::種類::收款; }

    void SetUp() override {
        系統時鐘::固定(QDateTime(QDate(2025, 5, 20), QTime(9, 30, 0)));
        for (const auto& [代號, 簡稱] : {std::pair{"1", "甲商"}, std::pair{"2", "乙商"}}) {
            const QString 號 = (收() ? "C" : "V") + QString(代號);
            if (收())
                加客戶(cn, 號, 簡稱);
            else
                cn.執行("INSERT INTO 廠商資料 (廠商代號, 廠商簡稱) VALUES (?, ?)", {號, 簡稱});
        }
        加單("S1", 對象(1), "1000");
        加單("S2", 對象(2), "500");
    }
    void TearDown() override { 系統時鐘::解除固定(); }

    static QString 對象(int n) { return (收() ? "C" : "V") + QString::number(n); }
    void 加單(const QString& 單號, const QString& 對象, const QString& 總計) {
        if (收())
            加銷貨(cn, 單號, 對象, 總計);
        else
            cn.執行("INSERT INTO 進貨資料 (進貨單號, 廠商代號, 請款年月, 總計, 已付金額, 帳款確認) "
                    "VALUES (?, ?, '11405', ?, '0', 'Y')",
                    {單號, 對象, 總計});
    }
    QString 已額(const QString& 單) {
        return 單值文字(cn, "SELECT " + s.已額欄 + " FROM " + s.單據表 + " WHERE " + s.單據欄 + " = ?",
                        {單});
    }
    銷帳::儲存要求 新要求(const QVector<沖>& 沖們) {
        銷帳::儲存要求 q;
        q.表頭 = 表頭({}, 沖帳和(沖們));
        q.明細 = 格(沖們);
        q.使用者 = "王";
        return q;
    }
    // A grid row of a slip typed by the caller, figures and all.
    QStringList 手打列(const QString& 單, const QString& 應, const QString& 已, const QString& 未,
                      double 沖帳) {
        QStringList r(s.明細欄.size());
        r[s.單據位] = 單;
        r[s.應額位] = 應;
        r[s.已額位] = 已;
        r[s.未額位] = 未;
        r[s.沖帳位] = 資料庫::數字文字(沖帳);
        return r;
    }
    int 單數() { return 筆數(cn, "SELECT count(*) FROM " + s.表頭表); }
    int 傳票數() { return 筆數(cn, "SELECT count(*) FROM 轉帳傳票作業"); }
};

struct 惡意案例 {
    const char* 名稱;
    std::function<void(銷帳::儲存要求&, const 銷帳::銷帳設定&)> 改;
    std::function<QString(const 銷帳::銷帳設定&)> 訊息;
};

TEST_P(銷帳核對, 對象與單據不符或鍵不存在的新單被拒且不留資料) {
    const QList<惡意案例> 案例{
        {"partner not in the file",
         [](銷帳::儲存要求& q, const 銷帳::銷帳設定& s) { q.表頭[s.對象欄] = "X9"; },
         [](const 銷帳::銷帳設定& s) { return s.對象空白訊息; }},
        {"no date",
         [](銷帳::儲存要求& q, const 銷帳::銷帳設定& s) { q.表頭[s.日期欄] = " "; },
         [](const 銷帳::銷帳設定& s) { return s.對象空白訊息; }},
        {"amount on another partner's slip",
         [](銷帳::儲存要求& q, const 銷帳::銷帳設定& s) {
             QStringList r(s.明細欄.size());
             r[s.單據位] = "S2";
             r[s.沖帳位] = "100";
             q.明細 << r;
         },
         [](const 銷帳::銷帳設定& s) { return s.他方訊息.arg("S2"); }},
        {"one slip on two rows",
         [](銷帳::儲存要求& q, const 銷帳::銷帳設定& s) {
             QStringList r(s.明細欄.size());
             r[s.單據位] = "S1";
             q.明細 << r;
         },
         [](const 銷帳::銷帳設定& s) { return s.重列訊息.arg("S1"); }},
        {"account not in the chart",
         [](銷帳::儲存要求& q, const 銷帳::銷帳設定&) { q.表頭["會計科目代號"] = "9999"; },
         [](const 銷帳::銷帳設定&) { return QString("「會計科目」9999 資料不存在!"); }},
    };
    for (const auto& c : 案例) {
        SCOPED_TRACE(c.名稱);
        auto q = 新要求({{"S1", 300}});
        c.改(q, s);
        const auto r = 銷帳::儲存(db.連線字串(), s, q);
        EXPECT_FALSE(r.成功);
        EXPECT_EQ(r.訊息, c.訊息(s));
        EXPECT_EQ(r.標題, "儲存錯誤");
        EXPECT_EQ(單數(), 0);
        EXPECT_EQ(已額("S1"), "0");
        EXPECT_EQ(已額("S2"), "0");
        EXPECT_EQ(傳票數(), 0);
    }
}

TEST_P(銷帳核對, 改單不能換對象) {
    const auto r = 新單({{"S1", 300}}, {}, {}, 0, {});
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    auto q = 改單要求(r.單號, {{"S1", 200}});
    q.表頭[s.對象欄] = 對象(2);
    const auto r2 = 銷帳::儲存(db.連線字串(), s, q);
    EXPECT_FALSE(r2.成功);
    EXPECT_EQ(r2.訊息, s.異動訊息);
    EXPECT_EQ(r2.標題, "更新錯誤");
    EXPECT_EQ(已額("S1"), "300");
    EXPECT_EQ(單值文字(cn, "SELECT " + s.對象欄 + " FROM " + s.表頭表), 對象(1));
}

// The figures of a line and the header's totals come from the file: a row
// shown before another write-off took 100 of the slip's 1000 is stored with
// what that write-off left open, not the 1000 the row still shows; a row on
// a slip that does not exist counts nothing open.
TEST_P(銷帳核對, 明細金額與表頭合計依檔案計算) {
    ASSERT_TRUE(新單({{"S1", 100}}, {}, {}, 0, {}).成功);
    auto q = 新要求({});
    q.明細 = {手打列("S1", "1000", "0", "1000", 400), 手打列("S9", "9000", "0", "9000", 0)};
    q.表頭[s.現金欄] = "400";
    const auto r = 銷帳::儲存(db.連線字串(), s, q);
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    const 資料集 d = cn.查詢("SELECT * FROM " + s.明細表 + " WHERE " + s.單號欄 + " = ?", {r.單號});
    EXPECT_EQ(d.文字(s.明細欄[s.應額位]), "1000");
    EXPECT_EQ(d.文字(s.明細欄[s.已額位]), "100");
    EXPECT_EQ(d.文字(s.明細欄[s.未額位]), "900");
    const 資料集 h = cn.查詢("SELECT * FROM " + s.表頭表 + " WHERE " + s.單號欄 + " = ?", {r.單號});
    EXPECT_EQ(h.數值(s.總未欄), 500);  // 900 open less 400
    EXPECT_EQ(h.數值(s.合計欄), 400);
    EXPECT_EQ(h.數值(s.未銷欄名), 0);
    EXPECT_EQ(已額("S1"), "500");
    // A change keeps what its stored line holds, whatever the caller types.
    auto c = 改單要求(r.單號, {{"S1", 300}});
    c.明細[0][s.未額位] = "7777";
    ASSERT_TRUE(銷帳::儲存(db.連線字串(), s, c).成功);
    EXPECT_EQ(單值文字(cn, "SELECT " + s.明細欄[s.未額位] + " FROM " + s.明細表 + " WHERE " + s.單號欄 +
                               " = ?",
                       {r.單號}),
              "900");
    EXPECT_EQ(cn.單值("SELECT " + s.總未欄 + " FROM " + s.表頭表 + " WHERE " + s.單號欄 + " = ?",
                      {r.單號})
                  .toDouble(),
              600);
}

// The slip a new line writes off is the one the screen listed: another
// station deletes it and the next slip of the same partner takes its number
// (or the slip's total is changed) before the save. The write-off is
// refused with nothing written, not landed on the other slip.
TEST_P(銷帳核對, 單號被釋出又取用的單據不可沖帳) {
    const auto 畫面 = 新要求({{"S1", 300}});  // lists S1, 1000
    struct 例 {
        const char* 名稱;
        QString 他處;  // what another station does after the screen listed S1
    };
    const QString 表 = s.單據表, 鍵 = s.單據欄, 應 = 收() ? "應收總計" : "總計";
    for (const 例& e : QVector<例>{
             {"freed and taken", "UPDATE " + 表 + " SET " + 應 + " = '800', 請款年月 = '11406' WHERE " +
                                     鍵 + " = 'S1'"},
             {"total changed", "UPDATE " + 表 + " SET " + 應 + " = '900' WHERE " + 鍵 + " = 'S1'"}}) {
        SCOPED_TRACE(e.名稱);
        if (QString(e.名稱) == "freed and taken") {
            cn.執行("DELETE FROM " + 表 + " WHERE " + 鍵 + " = 'S1'");
            加單("S1", 對象(1), "1000");
        }
        cn.執行(e.他處);
        const auto r = 銷帳::儲存(db.連線字串(), s, 畫面);
        EXPECT_FALSE(r.成功);
        EXPECT_EQ(r.訊息, s.單據異動訊息.arg("S1"));
        EXPECT_EQ(r.標題, "儲存錯誤");
        EXPECT_EQ(已額("S1"), "0");
        EXPECT_EQ(單數(), 0);
        EXPECT_EQ(傳票數(), 0);
        cn.執行("UPDATE " + 表 + " SET " + 應 + " = '1000' WHERE " + 鍵 + " = 'S1'");
    }
    // listed again: written off
    ASSERT_TRUE(銷帳::儲存(db.連線字串(), s, 新要求({{"S1", 300}})).成功);
    EXPECT_EQ(已額("S1"), "300");
}

TEST_P(銷帳核對, 金額與合計只到帳冊的四位) {
    auto q = 新要求({{"S1", 100.00004}});
    q.表頭[s.現金欄] = "100.1";
    q.表頭[s.票據欄] = "0.2";
    const auto r = 銷帳::儲存(db.連線字串(), s, q);
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(cn.單值("SELECT " + s.合計欄 + " FROM " + s.表頭表).toDouble(), 100.3);
    EXPECT_EQ(單值文字(cn, "SELECT 本次沖帳 FROM " + s.明細表), "100");
    EXPECT_EQ(已額("S1"), "100");
}

TEST_P(銷帳核對, 刪除依畫面所示而他站改過被拒) {
    const auto r = 新單({{"S1", 300}}, {}, {}, 0, {});
    ASSERT_TRUE(r.成功);
    const auto 原 = 銷帳::讀取(cn, s, r.單號);
    ASSERT_TRUE(原);
    ASSERT_TRUE(改單(r.單號, {{"S1", 200}}).成功);  // another station
    // The stale image, and none at all: both refused, nothing deleted.
    for (const 銷帳::銷帳單& 所示 : {*原, 銷帳::銷帳單{}}) {
        const auto d = 銷帳::刪除(db.連線字串(), s, r.單號, 所示);
        EXPECT_FALSE(d.成功);
        EXPECT_EQ(d.訊息, s.異動訊息);
        EXPECT_EQ(d.標題, "刪除錯誤");
        EXPECT_EQ(已額("S1"), "200");
        EXPECT_EQ(單數(), 1);
    }
    ASSERT_TRUE(銷帳::刪除(db.連線字串(), s, r.單號, *銷帳::讀取(cn, s, r.單號)).成功);
    EXPECT_EQ(已額("S1"), "0");
    EXPECT_EQ(單數(), 0);
}

// Write-offs weighed against the money a write-off brings (cash, cheque and
// the allowances), on the partner's slip A1 of 1000 and return A2 of -1000,
// new and changed: a refusal names the amounts and leaves the slips, the
// write-offs and the vouchers as they were; lines that net to nothing pass.
TEST_P(銷帳核對, 沖帳不超過現金票據與折讓) {
    const struct {
        const char* 名;
        double 現金, 票據;
        QVector<沖> 沖們;
        const char* 訊息;  // "" saved
    } 例[] = {
        {"無錢沖一千", 0, 0, {{"A1", 1000}}, "本次沖帳與折讓共 1000, 超過現金 0、支票 0 與折讓 0 的合計 0!"},
        {"四百沖一千", 400, 0, {{"A1", 1000}}, "本次沖帳與折讓共 1000, 超過現金 400、支票 0 與折讓 0 的合計 400!"},
        {"票據不足", 300, 600, {{"A1", 1000}}, "本次沖帳與折讓共 1000, 超過現金 300、支票 600 與折讓 0 的合計 900!"},
        {"無錢只有折讓卻另沖", 0, 0, {{"A1", 900, 100}},
         "本次沖帳與折讓共 1000, 超過現金 0、支票 0 與折讓 100 的合計 100!"},
        {"現金票據剛好", 300, 700, {{"A1", 1000}}, ""},
        {"九百加折讓一百", 900, 0, {{"A1", 900, 100}}, ""},
        {"只有折讓", 0, 0, {{"A1", 0, 100}}, ""},
        {"銷退互沖為零", 0, 0, {{"A1", 1000}, {"A2", -1000}}, ""},
        {"多收留為未銷", 1200, 0, {{"A1", 1000}}, ""},
    };
    const auto 清空 = [&] {
        for (const QString& t : {s.單據表, s.表頭表, s.明細表, QString("轉帳傳票作業"), QString("轉帳傳票作業明細")})
            cn.執行("DELETE FROM " + t);
        加單("A1", 對象(1), "1000");
        加單("A2", 對象(1), "-1000");
    };
    for (const auto& e : 例) {
        SCOPED_TRACE(e.名);
        清空();
        const bool 可 = QString(e.訊息).isEmpty();
        const auto r = 新單(e.沖們, {}, e.現金, e.票據, {});
        EXPECT_EQ(r.成功, 可) << r.訊息.toStdString();
        if (可) continue;
        EXPECT_EQ(r.訊息, e.訊息);
        EXPECT_EQ(r.標題, "儲存錯誤");
        EXPECT_EQ(已額("A1"), "0");
        EXPECT_EQ(單數(), 0);
        EXPECT_EQ(傳票數(), 0);
    }

    // A stored write-off of 400 on 400 changed to write off 1000 with its 400.
    清空();
    const auto r = 新單({{"A1", 400}}, {}, 400, 0, {});
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    auto q = 改單要求(r.單號, {{"A1", 1000}});
    q.表頭[s.現金欄] = "400";
    const auto c = 銷帳::儲存(db.連線字串(), s, q);
    EXPECT_FALSE(c.成功);
    EXPECT_EQ(c.訊息, "本次沖帳與折讓共 1000, 超過現金 400、支票 0 與折讓 0 的合計 400!");
    EXPECT_EQ(c.標題, "更新錯誤");
    EXPECT_EQ(已額("A1"), "400");
}

INSTANTIATE_TEST_SUITE_P(兩側, 銷帳核對, ::testing::Values(銷帳::種類::收款, 銷帳::種類::付款),
                         [](const auto& i) {
                             return std::string(i.param == 銷帳::種類::收款 ? "receipt" : "payment");
                         });

}  // namespace
