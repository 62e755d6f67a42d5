// The chart a new database starts with: exactly the default accounts and
// classes, the live tables equal to them, every account the postings and
// statements write present under a class of its statement section, and no
// summary texts.

#include <gtest/gtest.h>

#include "support/暫存資料庫.h"

namespace {

QStringList 全部列(資料庫連線& cn, const QString& sql) {
    auto rs = cn.查詢(sql);
    QStringList r;
    for (; !rs.eof(); rs.MoveNext()) {
        QStringList 欄;
        for (int i = 0; i < rs.欄位數(); ++i) 欄 << rs.文字(i);
        r << 欄.join('|');
    }
    return r;
}

TEST(預設科目表測試, 新資料庫的預設科目與分類) {
    暫存資料庫 db;
    資料庫連線 cn(db.連線字串());
    const QStringList 分類 = 全部列(cn, "SELECT * FROM 科目分類預設值 ORDER BY 分類代號");
    EXPECT_EQ(分類, QStringList({"11|流動資產", "21|流動負債", "31|股東權益", "41|營業收入",
                                 "51|銷貨成本", "61|營業費用", "71|營業外收益", "81|營業外費用"}));
    const QStringList 科目 = 全部列(cn, "SELECT * FROM 會計科目預設值 ORDER BY 會計科目");
    EXPECT_EQ(科目,
              QStringList({"1101|現金|11|流動資產|借方", "1102|銀行存款|11|流動資產|借方",
                           "1201|應收帳款|11|流動資產|借方", "1202|應收票據|11|流動資產|借方",
                           "1301|進項稅額|11|流動資產|借方", "2201|應付帳款|21|流動負債|貸方",
                           "2203|應付票據|21|流動負債|貸方", "2301|銷項稅額|21|流動負債|貸方",
                           "3211|累積盈虧|31|股東權益|貸方", "3213|本期損益|31|股東權益|貸方",
                           "4101|銷貨收入|41|營業收入|貸方", "4102|銷貨退回折讓|41|營業收入|借方",
                           "5201|進貨|51|銷貨成本|借方", "5202|進貨退出折讓|51|銷貨成本|貸方",
                           "5203|進貨費用|51|銷貨成本|借方"}));
    EXPECT_EQ(全部列(cn, "SELECT * FROM 科目分類資料 ORDER BY 分類代號"), 分類);
    EXPECT_EQ(全部列(cn, "SELECT * FROM 會計科目資料 ORDER BY 會計科目"), 科目);
    EXPECT_EQ(cn.單值("SELECT COUNT(*) FROM 摘要資料").toInt(), 0);
}

// Each account a posting or statement writes by code, with the name it
// writes, stands under an existing class whose first digit is the account's
// statement section, and its class description is that class's.
TEST(預設科目表測試, 過帳科目都在所屬區段的分類下) {
    struct 過帳 {
        const char* 代號;
        const char* 名稱;
    };
    const 過帳 清單[] = {{"1101", "現金"},     {"1102", nullptr},        {"1201", "應收帳款"},
                         {"1202", "應收票據"}, {"1301", "進項稅額"},     {"2201", "應付帳款"},
                         {"2203", "應付票據"}, {"2301", "銷項稅額"},     {"3211", "累積盈虧"},
                         {"3213", "本期損益"}, {"4101", "銷貨收入"},     {"4102", "銷貨退回折讓"},
                         {"5201", "進貨"},     {"5202", "進貨退出折讓"}, {"5203", nullptr}};
    暫存資料庫 db;
    資料庫連線 cn(db.連線字串());
    for (const 過帳& p : 清單) {
        const QString 代號 = QString::fromUtf8(p.代號);
        auto rs = cn.查詢(
            "SELECT 會計科目資料.科目名稱, 會計科目資料.分類代號, 會計科目資料.科目分類, "
            "科目分類資料.分類說明 FROM 會計科目資料 LEFT JOIN 科目分類資料 "
            "ON 科目分類資料.分類代號 = 會計科目資料.分類代號 WHERE 會計科目 = ?",
            {代號});
        ASSERT_FALSE(rs.空的()) << p.代號;
        if (p.名稱) {
            EXPECT_EQ(rs.文字(0), QString::fromUtf8(p.名稱)) << p.代號;
        }
        EXPECT_EQ(rs.文字(1).left(1), 代號.left(1)) << p.代號;
        EXPECT_FALSE(rs.文字(3).isEmpty()) << p.代號;
        EXPECT_EQ(rs.文字(2), rs.文字(3)) << p.代號;
    }
    // The statements' classes of the profit and loss statement all exist.
    for (const char* c : {"41", "51", "61", "71", "81"}) {
        EXPECT_EQ(cn.單值("SELECT COUNT(*) FROM 科目分類資料 WHERE 分類代號 = ?", {c}).toInt(), 1)
            << c;
    }
}

}  // namespace
