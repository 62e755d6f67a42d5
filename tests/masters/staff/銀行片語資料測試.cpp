// The bank and phrase records on a fixture database: next codes, the unique
// bank name on add and on change, the ledger account look-up, the phrase
// replace in one transaction, the list queries and the roster selections.

#include <gtest/gtest.h>

#include <memory>

#include "masters/staff/主檔語法.h"
#include "masters/staff/片語資料.h"
#include "masters/staff/銀行資料.h"
#include "platform/records/記錄影像.h"
#include "support/暫存資料庫.h"

using 銀行資料::儲存結果;

namespace {

// Collects one column in the order the query returns its rows, so the comparisons below check the
// sorting as well as the selection. An empty result gives an empty list.
QStringList 取欄(const QString& cs, const 語法& s, const QString& 欄) {
    資料庫連線 cn(cs);
    auto rs = cn.查詢(s.sql, s.參數);
    QStringList r;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) r << rs.文字(欄);
    return r;
}

// The record carries no 戶名 entry, although the table has that column.
記錄 銀行(const QString& 代號, const QString& 名稱, const QString& 帳號 = {},
          const QString& 科目 = {}) {
    return {{"銀行代號", 代號}, {"銀行名稱", 名稱}, {"帳號", 帳號}, {"會計科目代號", 科目}};
}

記錄 片語(const QString& 代號, const QString& 類別, const QString& 內容 = {}) {
    return {{"代號", 代號}, {"類別", 類別}, {"內容", 內容}, {"備註", ""}};
}

class 銀行片語測試 : public ::testing::Test {
  protected:
    // Googletest builds a new fixture object for each test, so each one starts with its own
    // database and can reuse codes such as 0001.
    std::unique_ptr<暫存資料庫> db = std::make_unique<暫存資料庫>();
    QString cs() const { return db->連線字串(); }

    // The returned value must be checked for a duplicate name, while a taken code arrives as a
    // 資料庫錯誤 exception instead.
    儲存結果 新增銀行(const 記錄& r) { return 銀行資料::寫入(cs(), true, {}, r); }
    std::optional<記錄> 讀銀行(const QString& k) {
        return 記錄程序::讀取(cs(), 銀行資料::資料表(), k);
    }
    // The bank as a screen shows it, for a change.
    QString 影像(const QString& k) {
        const auto r = 讀銀行(k);
        // A missing bank gives an empty image rather than a failure here, so the refusal has to
        // come from the write itself.
        return r ? 記錄影像(*r, 銀行資料::資料表().欄位) : QString();
    }
    // The image is read just before the write, so this helper cannot show a conflict with another
    // station. That case needs an image taken earlier and a direct call to 寫入.
    儲存結果 修改銀行(const QString& 原, const 記錄& r) {
        return 銀行資料::寫入(cs(), false, 原, r, 影像(原));
    }
    void 新增片語(const 記錄& r) { 記錄程序::新增(cs(), 片語資料::資料表(), r); }
    std::optional<記錄> 讀片語(const QString& k) {
        return 記錄程序::讀取(cs(), 片語資料::資料表(), k);
    }
};

}  // namespace

TEST_F(銀行片語測試, 表格欄位依序) {
    // The condition 1 = 0 fetches no rows but still yields the column names, which pins their
    // order.
    資料庫連線 cn(cs());
    EXPECT_EQ(cn.查詢("SELECT * FROM 銀行資料 WHERE 1 = 0").欄位名稱(),
              QStringList({"銀行代號", "銀行名稱", "戶名", "帳號", "會計科目代號"}));
    EXPECT_EQ(cn.查詢("SELECT * FROM 片語資料 WHERE 1 = 0").欄位名稱(),
              QStringList({"代號", "類別", "內容", "備註"}));
}

TEST_F(銀行片語測試, 銀行下一代號) {
    auto 下一 = [this] { return 主檔語法::下一代號(cs(), "銀行資料", "銀行代號"); };
    // An empty table starts at 0001. After 0009 the number 10 is padded back to four characters,
    // giving 0010.
    EXPECT_EQ(下一(), "0001");
    ASSERT_EQ(新增銀行(銀行("0009", "甲銀行")), 儲存結果::完成);
    EXPECT_EQ(下一(), "0010");
    ASSERT_EQ(新增銀行(銀行("9999", "乙銀行")), 儲存結果::完成);
    // 10000 does not fit the code's 4 characters: refused, never cut.
    try {
        const QString n = 下一();
        ADD_FAILURE() << n.toStdString();
    } catch (const 資料庫錯誤& e) {
        EXPECT_EQ(e.訊息(), "無法產生新的「銀行代號」: 下一號 10000 超過 4 個字元!");
    }
}

TEST_F(銀行片語測試, 銀行名稱重複_新增與修改都拒絕_自己除外) {
    ASSERT_EQ(新增銀行(銀行("0001", "台灣銀行", "111", "1102")), 儲存結果::完成);
    ASSERT_EQ(新增銀行(銀行("0002", "土地銀行", "222")), 儲存結果::完成);
    // The name is compared without its outer spaces. The optional third argument leaves out the
    // bank with that code, so a bank does not collide with itself.
    EXPECT_TRUE(銀行資料::名稱已用(cs(), " 台灣銀行 "));
    EXPECT_FALSE(銀行資料::名稱已用(cs(), "台灣銀行", "0001"));
    EXPECT_EQ(新增銀行(銀行("0003", " 台灣銀行 ")), 儲存結果::名稱重複);
    EXPECT_FALSE(讀銀行("0003"));
    // Renaming onto another bank's name is refused, and nothing changes.
    EXPECT_EQ(修改銀行("0002", 銀行("0002", "台灣銀行", "999")),
              儲存結果::名稱重複);
    EXPECT_EQ(讀銀行("0002")->value("帳號").toString(), "222");
    // Keeping its own name is fine, also under a new code.
    EXPECT_EQ(修改銀行("0001", 銀行("0005", "台灣銀行", "555", "1102")),
              儲存結果::完成);
    // Changing the code moves the record: the old code must be gone and the new one must hold the
    // changed values.
    EXPECT_FALSE(讀銀行("0001"));
    ASSERT_TRUE(讀銀行("0005"));
    EXPECT_EQ(讀銀行("0005")->value("帳號").toString(), "555");
    EXPECT_EQ(讀銀行("0005")->value("會計科目代號").toString(), "1102");
}

TEST_F(銀行片語測試, 銀行代號重複與已刪除) {
    ASSERT_EQ(新增銀行(銀行("0001", "甲")), 儲存結果::完成);
    ASSERT_EQ(新增銀行(銀行("0002", "乙")), 儲存結果::完成);
    // Both writes use a name that no other bank has, so the name check lets them through and the
    // taken code itself must raise the error.
    for (auto 寫 :
         {std::function<void()>([&] { 新增銀行(銀行("0001", "丙")); }), std::function<void()>([&] {
              修改銀行("0002", 銀行("0001", "乙"));
          })}) {
        try {
            寫();
            ADD_FAILURE() << "a taken code was stored";
        } catch (const 資料庫錯誤& e) {
            EXPECT_EQ(e.種類(), 錯誤種類::重複鍵);
        }
    }
    // A bank deleted meanwhile is not reported as updated, nor one changed
    // since it was shown.
    EXPECT_THROW(修改銀行("0007", 銀行("0007", "戊")), 資料庫錯誤);
    EXPECT_FALSE(讀銀行("0007"));
    // The image must be taken before the other station's update. Read afterwards, it would already
    // hold 9-9 and the write would see no conflict.
    const QString 顯示 = 影像("0002");
    {
        資料庫連線 另一站(cs());
        另一站.執行("UPDATE 銀行資料 SET 帳號 = '9-9' WHERE 銀行代號 = '0002'");
    }
    try {
        銀行資料::寫入(cs(), false, "0002", 銀行("0002", "乙", "1-1"), 顯示);
        ADD_FAILURE() << "stored over another station's change";
    } catch (const 資料庫錯誤& e) {
        EXPECT_EQ(e.訊息(), 記錄程序::已被異動訊息());
    }
    EXPECT_EQ(讀銀行("0002")->value("帳號").toString(), "9-9");
}

TEST_F(銀行片語測試, 會計科目查詢) {
    {
        資料庫連線 cn(cs());
        // The account name is stored with outer spaces on purpose, as the look-up must return it
        // trimmed. The look-up also needs the whole code, so Z10 does not find Z102.
        cn.執行(
            "INSERT INTO 會計科目資料 (會計科目, 科目名稱, 分類代號, 科目分類, 借貸) "
            "VALUES ('Z102', ' 銀行存款 ', '11', '流動資產', '借')");
    }
    const auto a = 銀行資料::查詢會計科目(cs(), "Z102");
    ASSERT_TRUE(a);
    EXPECT_EQ(*a, QStringList({"Z102", "銀行存款", "11", "流動資產", "借"}));
    EXPECT_FALSE(銀行資料::查詢會計科目(cs(), "Z10"));
    EXPECT_FALSE(銀行資料::查詢會計科目(cs(), ""));
}

TEST_F(銀行片語測試, 銀行查詢與名冊) {
    for (const auto& b : {銀行("0001", "台灣銀行", "1"), 銀行("0002", "台北富邦", "2"),
                          銀行("0010", "100%銀行", "3"), 銀行("A001", "合作金庫", "4")})
        ASSERT_EQ(新增銀行(b), 儲存結果::完成);
    struct 例 {
        int 條件;
        QString 文字;
        QStringList 代號;
    };
    // Condition 0 searches the code and condition 1 finds the text anywhere in the name. The signs
    // % and _ must match literally: as a wildcard, _ would return all four banks instead of none.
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
        EXPECT_EQ(取欄(cs(), 主檔語法::列表語法(銀行資料::查詢(), e.條件, e.文字), "H銀行代號"),
                  e.代號)
            << e.條件 << ' ' << e.文字.toStdString();
    EXPECT_EQ(銀行資料::查詢().欄寬(), QVector<int>({1500, 5000, 3400, 0}));
    // A first argument of -8 selects just the code in the second, so 0001 stays out, and -9
    // selects all banks. Other values are the two inclusive ends of a text range, and a reversed
    // range such as A to 0 is empty.
    EXPECT_EQ(取欄(cs(), 銀行資料::列印語法("-8", "0002"), "銀行代號"), QStringList({"0002"}));
    EXPECT_EQ(取欄(cs(), 銀行資料::列印語法("-9", ""), "銀行代號").size(), 4);
    EXPECT_EQ(取欄(cs(), 銀行資料::列印語法("0002", "zzzz"), "銀行代號"),
              QStringList({"0002", "0010", "A001"}));
    EXPECT_TRUE(取欄(cs(), 銀行資料::列印語法("A", "0"), "銀行代號").isEmpty());
}

TEST_F(銀行片語測試, 片語類別固定七種) {
    EXPECT_EQ(片語資料::類別清單(), QStringList({"A-單位", "B-收款方式", "C-客戶等級", "D-發票品名",
                                                 "E-扣款備註", "F-儲位", "G-罐頭簡訊"}));
}

TEST_F(銀行片語測試, 片語下一代號依類別計算) {
    // A category without phrases starts at its own letter and 001.
    EXPECT_EQ(片語資料::下一代號(cs(), "E-扣款備註"), "E-001");
    新增片語(片語("A-009", "A-單位", "個"));
    新增片語(片語("A-010", "A-單位", "箱"));
    新增片語(片語("B-050", "A-單位", "打"));  // typed by hand under A
    新增片語(片語("B-001", "B-收款方式", "月結"));
    // The category decides which rows count, not the letter in the code. A-單位 holds the numbers 9,
    // 10 and 50, so 51 follows, while B-收款方式 ignores B-050 and goes from 1 to 2.
    EXPECT_EQ(片語資料::下一代號(cs(), "A-單位"), "A-051");
    EXPECT_EQ(片語資料::下一代號(cs(), "B-收款方式"), "B-002");
    新增片語(片語("C-999", "C-客戶等級", "甲"));
    // Three digits are a minimum width here, so 999 is followed by 1000, unlike the bank code,
    // which stops at its limit.
    EXPECT_EQ(片語資料::下一代號(cs(), "C-客戶等級"), "C-1000");
    新增片語(片語("C-1000", "C-客戶等級", "乙"));
    // The highest number must be found by value. Compared as text, C-999 sorts after C-1000, and
    // C-1000 would be handed out twice.
    EXPECT_EQ(片語資料::下一代號(cs(), "C-客戶等級"), "C-1001");
}

TEST_F(銀行片語測試, 片語取代_新代號重複時保留舊列) {
    const 資料表定義& d = 片語資料::資料表();
    新增片語(片語("A-001", "A-單位", "個"));
    新增片語(片語("A-002", "A-單位", "箱"));
    try {
        // The new code belongs to another phrase, so the replace must fail as a whole: A-001 may
        // not be lost, nor A-002 overwritten.
        記錄程序::更新(cs(), d, "A-001", 片語("A-002", "A-單位", "改"));
        FAIL();
    } catch (const 資料庫錯誤& e) {
        EXPECT_EQ(e.種類(), 錯誤種類::重複鍵);
    }
    ASSERT_TRUE(讀片語("A-001"));
    EXPECT_EQ(讀片語("A-001")->value("內容").toString(), "個");
    EXPECT_EQ(讀片語("A-002")->value("內容").toString(), "箱");
    // Outer spaces are dropped from both the code and the text before storing, so the row is found
    // under A-005.
    記錄程序::更新(cs(), d, "A-001", 片語(" A-005 ", "A-單位", " 件 "));
    EXPECT_FALSE(讀片語("A-001"));
    EXPECT_EQ(讀片語("A-005")->value("內容").toString(), "件");
    EXPECT_EQ(記錄程序::所有鍵(cs(), d), QStringList({"A-002", "A-005"}));
}

TEST_F(銀行片語測試, 片語查詢與名冊) {
    新增片語(片語("A-001", "A-單位", "個"));
    新增片語(片語("B-001", "B-收款方式", "月結30天"));
    新增片語(片語("B-002", "B-收款方式", "現金"));
    新增片語(片語("G-001", "G-罐頭簡訊", "100%滿意"));
    {
        資料庫連線 cn(cs());
        // Inserted directly with 內容 left out, to get a row whose text is Null rather than an empty
        // string.
        cn.執行("INSERT INTO 片語資料 (代號, 類別) VALUES ('X-001', 'A-單位')");
    }
    struct 例 {
        int 條件;
        QString 文字;
        QStringList 代號;
    };
    // Condition 0 searches the category, 1 the code and 2 the text. Unlike the bank code, a phrase
    // code matches anywhere, so 01 finds A-001.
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
        EXPECT_EQ(取欄(cs(), 主檔語法::列表語法(片語資料::查詢(), e.條件, e.文字), "H代號"), e.代號)
            << e.條件 << ' ' << e.文字.toStdString();
    EXPECT_EQ(取欄(cs(), 片語資料::列印語法("-8", "B-002"), "代號"), QStringList({"B-002"}));
    // The Null text does not keep X-001 off the roster, as the range looks at the code alone.
    EXPECT_EQ(取欄(cs(), 片語資料::列印語法("B-002", "zzzzz"), "代號"),
              QStringList({"B-002", "G-001", "X-001"}));
    EXPECT_TRUE(取欄(cs(), 片語資料::列印語法("G-002", "B"), "代號").isEmpty());
}
