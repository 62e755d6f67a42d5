// The chart of accounts on a fixture database: the fixed accounts, the save
// that carries a code and name into the transfer-voucher lines with its
// rollback, the class look-up, the list query and the print query.

#include <gtest/gtest.h>

#include <memory>

#include "masters/accounts/會計科目資料.h"
#include "support/暫存資料庫.h"

using 會計科目資料::會計科目;

namespace {

class 會計科目資料測試 : public ::testing::Test {
  protected:
    std::unique_ptr<暫存資料庫> db = std::make_unique<暫存資料庫>();
    QString cs() const { return db->連線字串(); }

    void 加入傳票明細(int 序, const QString& 借方, const QString& 貸方) {
        資料庫連線 cn(cs());
        cn.執行(
            "INSERT INTO 轉帳傳票作業明細 (借方代號, 借方科目, 借方金額, 貸方代號, 貸方科目, "
            "貸方金額, ID, NO) VALUES (?, '舊名', '100', ?, '舊名', '100', '1151217000" +
                QString::number(序) + "', 1)",
            {借方, 貸方});
    }
    // Debit code and name, credit code and name of each line, by ID.
    QStringList 傳票明細() {
        資料庫連線 cn(cs());
        auto rs = cn.查詢(
            "SELECT 借方代號, 借方科目, 貸方代號, 貸方科目 FROM 轉帳傳票作業明細 "
            "ORDER BY ID");
        QStringList r;
        for (; !rs.eof(); rs.MoveNext())
            r << rs.文字(0) + "/" + rs.文字(1) + "|" + rs.文字(2) + "/" + rs.文字(3);
        return r;
    }
    void 清空() {
        資料庫連線 cn(cs());
        cn.執行("DELETE FROM 會計科目資料");
    }
    void 加入(const 會計科目& a) { 會計科目資料::新增(cs(), a); }
    // The account as a screen showing it now would hand it back.
    QString 影像(const QString& 代號) const { return 會計科目資料::影像(cs(), 代號); }
};

// ---- Fixed accounts -------------------------------------------------------

struct 固定例 {
    QString 目前;
    bool 允許修改;
    QString 輸入代號;
    QString 預期;
};

class 固定科目表 : public 會計科目資料測試, public ::testing::WithParamInterface<固定例> {};

TEST_P(固定科目表, 儲存檢查看存放的代號) {
    const 固定例& e = GetParam();
    會計科目 a{e.輸入代號, "名稱", "11", "流動資產", "借方"};
    EXPECT_EQ(會計科目資料::儲存檢查(e.允許修改, e.目前, a), e.預期);
}

INSTANTIATE_TEST_SUITE_P(固定, 固定科目表,
                         ::testing::Values(
                             // Confirmed change with the box unchanged: still refused.
                             固定例{"1101", true, "1101", "固定科目不可修改!"},
                             固定例{"5203", true, "5299", "固定科目不可修改!"},
                             固定例{"3213 ", true, "3213", "固定科目不可修改!"},
                             // Name, class or side only: allowed.
                             固定例{"4101", false, "4101", ""},
                             // Not a fixed account: the code may change.
                             固定例{"1102", true, "1109", ""},
                             // The stored code counts, not the typed one.
                             固定例{"1102", true, "1101", ""}));

TEST_F(會計科目資料測試, 八個固定科目不可刪除其他可刪) {
    for (const QString& c : 會計科目資料::固定科目())
        EXPECT_EQ(會計科目資料::刪除檢查(c), "固定科目不可刪除!") << c.toStdString();
    EXPECT_EQ(會計科目資料::固定科目().size(), 8);
    EXPECT_EQ(會計科目資料::刪除檢查("1102"), "");
    EXPECT_EQ(會計科目資料::刪除檢查("5204"), "");
}

TEST_F(會計科目資料測試, 空白欄位的檢查) {
    const QString 訊息 = "所有欄位皆不可為空白!";
    EXPECT_EQ(會計科目資料::儲存檢查(false, "", {" ", "名", "11", "流動資產", "借方"}), 訊息);
    EXPECT_EQ(會計科目資料::儲存檢查(false, "", {"9001", "  ", "11", "流動資產", "借方"}), 訊息);
    EXPECT_EQ(會計科目資料::儲存檢查(false, "", {"9001", "名", "", "流動資產", "借方"}), 訊息);
    EXPECT_EQ(會計科目資料::儲存檢查(false, "", {"9001", "名", "11", " ", "借方"}), 訊息);
    // The side is not tested.
    EXPECT_EQ(會計科目資料::儲存檢查(false, "", {"9001", "名", "11", "流動資產", ""}), "");
}

// ---- Save and the voucher lines -----------------------------------------

TEST_F(會計科目資料測試, 改名寫入兩邊的傳票明細) {
    加入傳票明細(1, "4101", "1201");
    加入傳票明細(2, "1201", "4101");
    加入傳票明細(3, "1101", "2201");
    會計科目資料::更新(cs(), "4101", {"4101", "營業收入淨額", "41", "營業收入", "貸方"},
                       影像("4101"));
    EXPECT_EQ(傳票明細(), QStringList({"4101/營業收入淨額|1201/舊名", "1201/舊名|4101/營業收入淨額",
                                       "1101/舊名|2201/舊名"}));
    auto a = 會計科目資料::讀取(cs(), "4101");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->科目名稱, "營業收入淨額");
}

TEST_F(會計科目資料測試, 改代號就地更新並寫入傳票明細) {
    加入傳票明細(1, "1102", "1202");
    加入傳票明細(2, "1202", "1102");
    會計科目資料::更新(cs(), "1102", {" 1103 ", " 台銀存款 ", "11", "流動資產", "借方"},
                       影像("1102"));
    EXPECT_FALSE(會計科目資料::讀取(cs(), "1102"));
    auto a = 會計科目資料::讀取(cs(), "1103");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->科目名稱, "台銀存款");
    EXPECT_EQ(傳票明細(), QStringList({"1103/台銀存款|1202/舊名", "1202/舊名|1103/台銀存款"}));
}

TEST_F(會計科目資料測試, 重複代號全部復原) {
    加入傳票明細(1, "1102", "1202");
    加入傳票明細(2, "1202", "1102");
    const QStringList 之前 = 傳票明細();
    try {
        會計科目資料::更新(cs(), "1102", {"1201", "新名", "11", "流動資產", "借方"}, 影像("1102"));
        FAIL() << "a duplicate code was saved";
    } catch (const 資料庫錯誤& e) {
        EXPECT_EQ(e.種類(), 錯誤種類::重複鍵);
    }
    EXPECT_EQ(傳票明細(), 之前);
    auto a = 會計科目資料::讀取(cs(), "1102");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->科目名稱, "銀行存款");
}

TEST_F(會計科目資料測試, 已被刪除的科目更新失敗且傳票明細不變) {
    加入傳票明細(1, "9001", "1101");
    const QStringList 之前 = 傳票明細();
    EXPECT_THROW(
        會計科目資料::更新(cs(), "9001", {"9002", "名", "11", "流動資產", "借方"}, 影像("9001")),
        資料庫錯誤);
    EXPECT_EQ(傳票明細(), 之前);
}

// A caller that hands the save or the delete something other than what a
// screen showed: the service reads the account inside its transaction and
// refuses, the account and the voucher lines as the other station left them.
TEST_F(會計科目資料測試, 變更與刪除只對顯示時的科目) {
    enum 動作 { 儲存, 刪除 };
    struct 案例 {
        const char* 名稱;
        動作 做;
        // What another station does after the screen was filled.
        const char* 別處;
        bool 帶影像;
        QString 訊息;  // empty: accepted
    };
    const QString 異動 = "此筆會計科目已被其他使用者異動, 請先還原再修改!";
    const QString 不存在 = "此筆資料已不存在(可能已被其他使用者刪除), 無法更新!";
    const QVector<案例> 表{
        {"save as shown", 儲存, "", true, ""},
        {"save after a rename of the name elsewhere", 儲存,
         "UPDATE 會計科目資料 SET 科目名稱 = '別處' WHERE 會計科目 = '1102'", true, 異動},
        {"save after a change of the side elsewhere", 儲存,
         "UPDATE 會計科目資料 SET 借貸 = '貸方' WHERE 會計科目 = '1102'", true, 異動},
        {"save without an image", 儲存, "", false, 異動},
        {"save of an account deleted elsewhere", 儲存,
         "DELETE FROM 會計科目資料 WHERE 會計科目 = '1102'", true, 不存在},
        {"delete as shown", 刪除, "", true, ""},
        {"delete after a change elsewhere", 刪除,
         "UPDATE 會計科目資料 SET 分類代號 = '12' WHERE 會計科目 = '1102'", true, 異動},
        {"delete without an image", 刪除, "", false, 異動},
        {"delete of an account deleted elsewhere", 刪除,
         "DELETE FROM 會計科目資料 WHERE 會計科目 = '1102'", true, 異動},
    };
    for (const 案例& c : 表) {
        SCOPED_TRACE(c.名稱);
        db = std::make_unique<暫存資料庫>();
        // A line on the account shows the save's rewrite (and would keep a
        // delete from going ahead: the delete's lines are on other accounts).
        加入傳票明細(1, c.做 == 儲存 ? "1102" : "1201", "1202");
        const QString 顯示 = c.帶影像 ? 影像("1102") : QString();
        ASSERT_FALSE(影像("1102").isEmpty());
        if (*c.別處) {
            資料庫連線 cn(cs());
            cn.執行(QString::fromUtf8(c.別處));
        }
        const QString 之前 = 影像("1102");
        const QStringList 明細之前 = 傳票明細();
        QString 訊息;
        if (c.做 == 儲存) {
            try {
                會計科目資料::更新(cs(), "1102", {"1102", "台銀", "11", "流動資產", "借方"}, 顯示);
            } catch (const 資料庫錯誤& e) {
                訊息 = e.訊息();
            }
        } else {
            const auto r = 會計科目資料::刪除(cs(), "1102", 顯示);
            訊息 = r.訊息;
            EXPECT_EQ(r.筆數, 訊息.isEmpty() ? 1 : 0);
        }
        EXPECT_EQ(訊息, c.訊息);
        if (!c.訊息.isEmpty()) {
            EXPECT_EQ(影像("1102"), 之前);
            EXPECT_EQ(傳票明細(), 明細之前);
        } else if (c.做 == 儲存) {
            EXPECT_EQ(會計科目資料::讀取(cs(), "1102")->科目名稱, "台銀");
            EXPECT_EQ(傳票明細(), QStringList{"1102/台銀|1202/舊名"});
        } else {
            EXPECT_FALSE(會計科目資料::讀取(cs(), "1102"));
        }
    }
}

// The checks a form makes before the save run again in the service.
TEST_F(會計科目資料測試, 儲存在服務中再檢查固定科目與空白欄位) {
    struct 案例 {
        const char* 原;
        會計科目 資料;
        QString 訊息;
    };
    const QVector<案例> 表{
        {"1101", {"1109", "現金", "11", "流動資產", "借方"}, "固定科目不可修改!"},
        {"4101", {" 4199 ", "銷貨收入", "41", "營業收入", "貸方"}, "固定科目不可修改!"},
        {"1102", {"1102", " ", "11", "流動資產", "借方"}, "所有欄位皆不可為空白!"},
        {"1102", {"1102", "銀行", "11", "", "借方"}, "所有欄位皆不可為空白!"},
    };
    for (const 案例& c : 表) {
        SCOPED_TRACE(c.原);
        const QString 之前 = 影像(c.原);
        try {
            會計科目資料::更新(cs(), c.原, c.資料, 之前);
            ADD_FAILURE() << "saved";
        } catch (const 資料庫錯誤& e) {
            EXPECT_EQ(e.訊息(), c.訊息);
        }
        EXPECT_EQ(影像(c.原), 之前);
    }
}

TEST_F(會計科目資料測試, 新增重複代號被拒) {
    清空();
    加入({" AB ", "甲", "11", "流動資產", "借方"});
    EXPECT_EQ(會計科目資料::下一代號(cs()), "AB");
    try {
        加入({"AB", "乙", "11", "流動資產", "借方"});
        FAIL();
    } catch (const 資料庫錯誤& e) {
        EXPECT_EQ(e.種類(), 錯誤種類::重複鍵);
    }
    EXPECT_EQ(會計科目資料::讀取(cs(), "AB")->科目名稱, "甲");
}

// An account a voucher line posts on is never deleted, whoever asks: the
// books would show its postings on no account of the chart. Nor is a fixed
// account, whatever the caller checked first.
TEST_F(會計科目資料測試, 傳票明細使用中與固定科目不可刪除) {
    {
        資料庫連線 cn(cs());
        for (const char* 代號 : {"6101", "6102", "6103", "6104", "6105", "6106"})
            cn.執行(
                "INSERT INTO 會計科目資料 (會計科目, 科目名稱, 分類代號, 科目分類, 借貸) "
                "VALUES (?, '費用', '61', '營業費用', '借方')",
                {QString::fromLatin1(代號)});
        cn.執行(
            "INSERT INTO 現金支出明細 (傳票單號, 序, 會計科目, 金額) VALUES ('P1', 1, '6103', "
            "'5')");
        cn.執行(
            "INSERT INTO 現金收入明細 (傳票單號, 序, 會計科目, 金額) VALUES ('R1', 1, '6104', "
            "'5')");
    }
    加入傳票明細(1, "6101", "1102");
    加入傳票明細(2, "1202", "6102");
    加入傳票明細(3, " 6105", "1102");  // a side posts on the account its code trims to
    struct 案例 {
        const char* 代號;
        QString 訊息;
    };
    const QVector<案例> 表{
        {"6101", "『轉帳傳票』中包含此筆相關資料, 故無法刪除資料!"},
        {"6102", "『轉帳傳票』中包含此筆相關資料, 故無法刪除資料!"},
        {"6105", "『轉帳傳票』中包含此筆相關資料, 故無法刪除資料!"},
        {"6103", "『現金支出傳票』中包含此筆相關資料, 故無法刪除資料!"},
        {"6104", "『現金收入傳票』中包含此筆相關資料, 故無法刪除資料!"},
        {"1101", "固定科目不可刪除!"},
        {" 4101 ", "固定科目不可刪除!"},
    };
    for (const auto& c : 表) {
        SCOPED_TRACE(c.代號);
        const auto r = 會計科目資料::刪除(cs(), c.代號, 影像(c.代號));
        EXPECT_EQ(r.筆數, 0);
        EXPECT_EQ(r.訊息, c.訊息);
        EXPECT_TRUE(會計科目資料::讀取(cs(), c.代號));
    }
    // an account no line uses goes, and only it
    const auto r = 會計科目資料::刪除(cs(), "6106", 影像("6106"));
    EXPECT_EQ(r.筆數, 1);
    EXPECT_EQ(r.訊息, "");
    EXPECT_FALSE(會計科目資料::讀取(cs(), "6106"));
    EXPECT_EQ(傳票明細().size(), 3);
}

// Lines of an older file on the code padded ("6101 ", " 6101"): a rename
// carries the new code and name into them as into the exact ones (transfer
// sides and cash lines alike), so they keep posting on the account.
TEST_F(會計科目資料測試, 改代號也寫入補空白的傳票明細) {
    {
        資料庫連線 cn(cs());
        cn.執行(
            "INSERT INTO 會計科目資料 (會計科目, 科目名稱, 分類代號, 科目分類, 借貸) "
            "VALUES ('6101', '舊名', '61', '營業費用', '借方')");
        cn.執行(
            "INSERT INTO 現金支出明細 (傳票單號, 序, 會計科目, 金額) VALUES ('P1', 1, '6101 ', '5')");
        cn.執行(
            "INSERT INTO 現金收入明細 (傳票單號, 序, 會計科目, 金額) VALUES ('R1', 1, ' 6101', '5')");
        cn.執行(
            "INSERT INTO 現金收入明細 (傳票單號, 序, 會計科目, 金額) VALUES ('R2', 1, '61011', '5')");
    }
    加入傳票明細(1, "6101 ", "1102");
    加入傳票明細(2, "1102", "  6101");
    會計科目資料::更新(cs(), "6101", {"6199", "新名", "61", "營業費用", "借方"}, 影像("6101"));
    EXPECT_EQ(傳票明細(), QStringList({"6199/新名|1102/舊名", "1102/舊名|6199/新名"}));
    資料庫連線 cn(cs());
    EXPECT_EQ(cn.單值("SELECT 會計科目 || 科目名稱 FROM 現金支出明細").toString(), "6199新名");
    EXPECT_EQ(cn.單值("SELECT 會計科目 || 科目名稱 FROM 現金收入明細 WHERE 傳票單號 = 'R1'").toString(),
              "6199新名");
    // Another account's code that merely begins with it is left alone.
    EXPECT_EQ(cn.單值("SELECT 會計科目 FROM 現金收入明細 WHERE 傳票單號 = 'R2'").toString(), "61011");
    // The delete guards find the padded lines too (the trigger's own as well).
    cn.執行("UPDATE 現金支出明細 SET 會計科目 = '6199  '");
    cn.執行("DELETE FROM 轉帳傳票作業明細");
    cn.執行("DELETE FROM 現金收入明細");
    EXPECT_EQ(會計科目資料::刪除(cs(), "6199", 影像("6199")).訊息,
              "『現金支出傳票』中包含此筆相關資料, 故無法刪除資料!");
    EXPECT_THROW(cn.執行("DELETE FROM 會計科目資料 WHERE 會計科目 = '6199'"), 資料庫錯誤);
}

TEST_F(會計科目資料測試, 代號文字排序與下一代號) {
    EXPECT_EQ(會計科目資料::下一代號(cs()), "5204");
    加入({"9", "九", "81", "營業外費用", "借方"});
    const QStringList 代號 = 會計科目資料::所有代號(cs());
    EXPECT_EQ(代號.last(), "9");
    EXPECT_EQ(代號.first(), "1101");
    清空();
    EXPECT_EQ(會計科目資料::下一代號(cs()), "0001");
}

// ---- Class look-up -------------------------------------------------------

TEST_F(會計科目資料測試, 分類代號完全相符才找到) {
    auto c = 會計科目資料::依分類代號取得科目分類(cs(), "41");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->分類說明, "營業收入");
    EXPECT_FALSE(會計科目資料::依分類代號取得科目分類(cs(), "4"));
    EXPECT_FALSE(會計科目資料::依分類代號取得科目分類(cs(), "99"));
}

// ---- List query ------------------------------------------------------------

QStringList 列出(const QString& cs, const 語法& s, int 欄 = 0) {
    資料庫連線 cn(cs);
    auto rs = cn.查詢(s.sql, s.參數);
    QStringList r;
    for (; !rs.eof(); rs.MoveNext()) r << rs.文字(欄);
    return r;
}

struct 查詢例 {
    int 選項;
    QString 文字;
    QStringList 預期;
};

class 查詢表 : public 會計科目資料測試, public ::testing::WithParamInterface<查詢例> {
  protected:
    void SetUp() override {
        加入({"1%01", "百分比", "11", "流動資產", "借方"});
        加入({"7101", "利息收入", "71", "營業外收益", "貸方"});
    }
};

TEST_P(查詢表, 條件) {
    const 查詢例& e = GetParam();
    EXPECT_EQ(列出(cs(), 組合查詢(會計科目資料::查詢(), e.選項, {e.文字})), e.預期)
        << e.文字.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    會計科目, 查詢表,
    ::testing::Values(
        查詢例{0, "11", {"1101", "1102"}}, 查詢例{0, "1%", {"1%01"}},
        查詢例{1, "應收", {"1201", "1202"}}, 查詢例{1, "收入", {}},
        // Class: the code or the description at its start.
        查詢例{2, "4", {"4101", "4102"}}, 查詢例{2, "營業外", {"7101"}}, 查詢例{2, "業", {}},
        查詢例{3, "貸方", {"2201", "2203", "2301", "3211", "3213", "4101", "5202", "7101"}},
        查詢例{0, "ZZ", {}}));

TEST_F(會計科目資料測試, 空白條件列出全部與欄位) {
    {
        資料庫連線 cn(cs());
        cn.執行("INSERT INTO 會計科目資料 (會計科目) VALUES ('9999')");
    }
    const auto s = 組合查詢(會計科目資料::查詢(), 1, {"  "});
    資料庫連線 cn(cs());
    auto rs = cn.查詢(s.sql, s.參數);
    EXPECT_EQ(rs.RecordCount(), 16);
    EXPECT_EQ(rs.欄位名稱(),
              QStringList({"會計科目", "科目名稱", "科目分類", "借貸", "H會計科目"}));
    EXPECT_EQ(rs.文字("科目分類"), "11  流動資產");
    rs.MoveLast();
    EXPECT_EQ(rs.文字("H會計科目"), "9999");
    EXPECT_EQ(會計科目資料::查詢().欄寬(), QVector<int>({1500, 4000, 2900, 1500, 0}));
}

// ---- Print query -----------------------------------------------------------

TEST_F(會計科目資料測試, 列印空白條件包含空值科目) {
    {
        資料庫連線 cn(cs());
        cn.執行("INSERT INTO 會計科目資料 (會計科目, 分類代號) VALUES ('9999', '81')");
    }
    EXPECT_EQ(列出(cs(), 會計科目資料::列印語法({})).size(), 16);
    EXPECT_EQ(列出(cs(), 會計科目資料::列印語法({"", "", "", "  "})).last(), "9999");
    // A criterion given restricts: a null name never begins with anything.
    EXPECT_EQ(列出(cs(), 會計科目資料::列印語法({"9", "", "", ""})), QStringList({"9999"}));
    EXPECT_EQ(列出(cs(), 會計科目資料::列印語法({"9", "x", "", ""})), QStringList());
}

TEST_F(會計科目資料測試, 列印四個條件同時成立) {
    EXPECT_EQ(列出(cs(), 會計科目資料::列印語法({"1", "", "", ""})),
              QStringList({"1101", "1102", "1201", "1202", "1301"}));
    EXPECT_EQ(列出(cs(), 會計科目資料::列印語法({"", "", "4", ""})), QStringList({"4101", "4102"}));
    EXPECT_EQ(列出(cs(), 會計科目資料::列印語法({"", "", "銷貨", ""})),
              QStringList({"5201", "5202", "5203"}));
    EXPECT_EQ(列出(cs(), 會計科目資料::列印語法({"", "", "", "借方"})),
              QStringList({"1101", "1102", "1201", "1202", "1301", "4102", "5201", "5203"}));
    EXPECT_EQ(列出(cs(), 會計科目資料::列印語法({"5", "進貨", "51", "貸"})), QStringList({"5202"}));
}

}  // namespace
