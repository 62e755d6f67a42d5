// The bank and phrase records on a fixture database: next codes, the unique
// bank name on add and on change, the ledger account look-up, the phrase
// replace in one transaction, the list queries and the roster selections.

#include <gtest/gtest.h>

#include <memory>

#include "masters/staff/片語資料.h"
#include "masters/staff/銀行資料.h"
#include "support/暫存資料庫.h"

using 銀行資料::儲存結果;

namespace {

template <class 語法>
QStringList 查詢欄(const QString& cs, const 語法& s, const QString& 欄) {
    資料庫連線 cn(cs);
    auto rs = cn.查詢(s.sql, s.參數);
    QStringList r;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) r << rs.文字(欄);
    return r;
}

class 銀行片語測試 : public ::testing::Test {
  protected:
    std::unique_ptr<暫存資料庫> db = std::make_unique<暫存資料庫>();
    QString cs() const { return db->連線字串(); }
};

}  // namespace

TEST_F(銀行片語測試, 銀行表格欄位依序) {
    資料庫連線 cn(cs());
    EXPECT_EQ(cn.查詢("SELECT * FROM 銀行資料 WHERE 1 = 0").欄位名稱(),
              QStringList({"銀行代號", "銀行名稱", "戶名", "帳號", "會計科目代號"}));
    EXPECT_EQ(cn.查詢("SELECT * FROM 片語資料 WHERE 1 = 0").欄位名稱(),
              QStringList({"代號", "類別", "內容", "備註"}));
}

TEST_F(銀行片語測試, 銀行下一代號) {
    EXPECT_EQ(銀行資料::下一代號(cs()), "0001");
    ASSERT_EQ(銀行資料::新增(cs(), {"0009", "甲銀行", "", ""}), 儲存結果::完成);
    EXPECT_EQ(銀行資料::下一代號(cs()), "0010");
    ASSERT_EQ(銀行資料::新增(cs(), {"B099", "乙銀行", "", ""}), 儲存結果::完成);
    EXPECT_EQ(銀行資料::下一代號(cs()), "B100");
}

TEST_F(銀行片語測試, 銀行名稱重複_新增與修改都拒絕_自己除外) {
    ASSERT_EQ(銀行資料::新增(cs(), {"0001", "台灣銀行", "111", "1102"}), 儲存結果::完成);
    ASSERT_EQ(銀行資料::新增(cs(), {"0002", "土地銀行", "222", ""}), 儲存結果::完成);
    EXPECT_EQ(銀行資料::新增(cs(), {"0003", " 台灣銀行 ", "", ""}), 儲存結果::名稱重複);
    EXPECT_FALSE(銀行資料::讀取(cs(), "0003"));
    // Renaming onto another bank's name is refused, and nothing changes.
    EXPECT_EQ(銀行資料::更新(cs(), "0002", {"0002", "台灣銀行", "999", ""}), 儲存結果::名稱重複);
    EXPECT_EQ(銀行資料::讀取(cs(), "0002")->帳號, "222");
    // Keeping its own name is fine, also under a new code.
    EXPECT_EQ(銀行資料::更新(cs(), "0001", {"0005", "台灣銀行", "555", "1102"}), 儲存結果::完成);
    EXPECT_FALSE(銀行資料::讀取(cs(), "0001"));
    const auto b = 銀行資料::讀取(cs(), "0005");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->帳號, "555");
    EXPECT_EQ(b->會計科目代號, "1102");
}

TEST_F(銀行片語測試, 銀行代號重複與已刪除) {
    ASSERT_EQ(銀行資料::新增(cs(), {"0001", "甲", "", ""}), 儲存結果::完成);
    ASSERT_EQ(銀行資料::新增(cs(), {"0002", "乙", "", ""}), 儲存結果::完成);
    try {
        銀行資料::新增(cs(), {"0001", "丙", "", ""});
        FAIL();
    } catch (const 資料庫錯誤& e) {
        EXPECT_EQ(e.種類(), 錯誤種類::重複鍵);
    }
    try {
        銀行資料::更新(cs(), "0002", {"0001", "乙", "", ""});
        FAIL();
    } catch (const 資料庫錯誤& e) {
        EXPECT_EQ(e.種類(), 錯誤種類::重複鍵);
    }
    EXPECT_THROW(銀行資料::更新(cs(), "0007", {"0007", "戊", "", ""}), 資料庫錯誤);
    EXPECT_EQ(銀行資料::刪除(cs(), "0002"), 1);
    EXPECT_EQ(銀行資料::所有代號(cs()), QStringList({"0001"}));
}

TEST_F(銀行片語測試, 會計科目查詢) {
    {
        資料庫連線 cn(cs());
        if (!cn.資料表存在("會計科目資料"))
            cn.執行("CREATE TABLE 會計科目資料 (會計科目 TEXT PRIMARY KEY, 科目名稱 TEXT, "
                    "分類代號 TEXT, 科目分類 TEXT, 借貸 TEXT)");
        cn.執行("DELETE FROM 會計科目資料 WHERE 會計科目 = '1102'");
        cn.執行("INSERT INTO 會計科目資料 (會計科目, 科目名稱, 分類代號, 科目分類, 借貸) "
                "VALUES ('1102', ' 銀行存款 ', '11', '流動資產', '借')");
    }
    const auto a = 銀行資料::查詢會計科目(cs(), "1102");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->科目名稱, "銀行存款");
    EXPECT_EQ(a->借貸, "借");
    EXPECT_FALSE(銀行資料::查詢會計科目(cs(), "11"));
    EXPECT_FALSE(銀行資料::查詢會計科目(cs(), ""));
}

TEST_F(銀行片語測試, 銀行查詢與名冊) {
    for (const auto& b : QList<銀行資料::銀行>{{"0001", "台灣銀行", "1", ""},
                                               {"0002", "台北富邦", "2", ""},
                                               {"0010", "100%銀行", "3", ""},
                                               {"A001", "合作金庫", "4", ""}})
        ASSERT_EQ(銀行資料::新增(cs(), b), 儲存結果::完成);
    struct 例 {
        int 條件;
        QString 文字;
        QStringList 代號;
    };
    const 例 例們[] = {
        {0, "", {"0001", "0002", "0010", "A001"}},
        {0, "00", {"0001", "0002", "0010"}},
        {0, "01", {}},  // the code from its first character only
        {1, "台", {"0001", "0002"}},
        {1, "銀行", {"0001", "0010"}},
        {1, "%", {"0010"}},
        {1, "_", {}},
    };
    for (const 例& e : 例們)
        EXPECT_EQ(查詢欄(cs(), 銀行資料::查詢語法(e.條件, e.文字), "H銀行代號"), e.代號)
            << e.條件 << ' ' << e.文字.toStdString();
    EXPECT_EQ(查詢欄(cs(), 銀行資料::列印語法("-8", "0002"), "銀行代號"), QStringList({"0002"}));
    EXPECT_EQ(查詢欄(cs(), 銀行資料::列印語法("-9", ""), "銀行代號").size(), 4);
    EXPECT_EQ(查詢欄(cs(), 銀行資料::列印語法("0002", "zzzz"), "銀行代號"),
              QStringList({"0002", "0010", "A001"}));
    EXPECT_TRUE(查詢欄(cs(), 銀行資料::列印語法("A", "0"), "銀行代號").isEmpty());
}

TEST_F(銀行片語測試, 片語類別固定七種) {
    EXPECT_EQ(片語資料::類別清單(),
              QStringList({"A-單位", "B-收款方式", "C-客戶等級", "D-發票品名", "E-扣款備註",
                           "F-儲位", "G-罐頭簡訊"}));
}

TEST_F(銀行片語測試, 片語下一代號依類別計算) {
    EXPECT_EQ(片語資料::下一代號(cs(), "E-扣款備註"), "E-001");
    片語資料::新增(cs(), {"A-009", "A-單位", "個", ""});
    片語資料::新增(cs(), {"A-010", "A-單位", "箱", ""});
    片語資料::新增(cs(), {"B-050", "A-單位", "打", ""});  // typed by hand under A
    片語資料::新增(cs(), {"B-001", "B-收款方式", "月結", ""});
    EXPECT_EQ(片語資料::下一代號(cs(), "A-單位"), "A-051");
    EXPECT_EQ(片語資料::下一代號(cs(), "B-收款方式"), "B-002");
    片語資料::新增(cs(), {"C-999", "C-客戶等級", "甲", ""});
    EXPECT_EQ(片語資料::下一代號(cs(), "C-客戶等級"), "C-1000");
    片語資料::新增(cs(), {"C-1000", "C-客戶等級", "乙", ""});
    EXPECT_EQ(片語資料::下一代號(cs(), "C-客戶等級"), "C-1001");
}

TEST_F(銀行片語測試, 片語取代_新代號重複時保留舊列) {
    片語資料::新增(cs(), {"A-001", "A-單位", "個", "r"});
    片語資料::新增(cs(), {"A-002", "A-單位", "箱", ""});
    try {
        片語資料::取代(cs(), "A-001", {"A-002", "A-單位", "改", ""});
        FAIL();
    } catch (const 資料庫錯誤& e) {
        EXPECT_EQ(e.種類(), 錯誤種類::重複鍵);
    }
    ASSERT_TRUE(片語資料::讀取(cs(), "A-001"));
    EXPECT_EQ(片語資料::讀取(cs(), "A-001")->內容, "個");
    EXPECT_EQ(片語資料::讀取(cs(), "A-002")->內容, "箱");
    片語資料::取代(cs(), "A-001", {" A-005 ", "A-單位", " 件 ", ""});
    EXPECT_FALSE(片語資料::讀取(cs(), "A-001"));
    EXPECT_EQ(片語資料::讀取(cs(), "A-005")->內容, "件");
    EXPECT_EQ(片語資料::所有代號(cs()), QStringList({"A-002", "A-005"}));
    EXPECT_EQ(片語資料::刪除(cs(), "A-002"), 1);
}

TEST_F(銀行片語測試, 片語查詢與名冊) {
    片語資料::新增(cs(), {"A-001", "A-單位", "個", ""});
    片語資料::新增(cs(), {"B-001", "B-收款方式", "月結30天", ""});
    片語資料::新增(cs(), {"B-002", "B-收款方式", "現金", ""});
    片語資料::新增(cs(), {"G-001", "G-罐頭簡訊", "100%滿意", ""});
    {
        資料庫連線 cn(cs());
        cn.執行("INSERT INTO 片語資料 (代號, 類別) VALUES ('X-001', 'A-單位')");
    }
    struct 例 {
        int 條件;
        QString 文字;
        QStringList 代號;
    };
    const 例 例們[] = {
        {0, "", {"A-001", "B-001", "B-002", "G-001", "X-001"}},
        {0, "B-收款方式", {"B-001", "B-002"}},
        {1, "B-", {"B-001", "B-002"}},
        {1, "01", {"A-001", "B-001", "G-001", "X-001"}},
        {2, "月", {"B-001"}},
        {2, "", {"A-001", "B-001", "B-002", "G-001"}},  // a Null text never matches
        {2, "%", {"G-001"}},
    };
    for (const 例& e : 例們)
        EXPECT_EQ(查詢欄(cs(), 片語資料::查詢語法(e.條件, e.文字), "H代號"), e.代號)
            << e.條件 << ' ' << e.文字.toStdString();
    EXPECT_EQ(查詢欄(cs(), 片語資料::列印語法("-8", "B-002"), "代號"), QStringList({"B-002"}));
    EXPECT_EQ(查詢欄(cs(), 片語資料::列印語法("B-002", "zzzzz"), "代號"),
              QStringList({"B-002", "G-001", "X-001"}));
    EXPECT_TRUE(查詢欄(cs(), 片語資料::列印語法("G-002", "B"), "代號").isEmpty());
}
