// Account classes and summary texts on a fixture database: the save as a
// delete and an insert in one transaction that keeps the old row on a
// duplicate, nothing carried into the accounts, the checks, next codes and
// the list and print queries.

#include <gtest/gtest.h>

#include <memory>

#include "masters/accounts/摘要資料.h"
#include "masters/accounts/會計科目資料.h"
#include "masters/accounts/科目分類資料.h"
#include "support/暫存資料庫.h"

namespace {

class 科目分類與摘要測試 : public ::testing::Test {
  protected:
    std::unique_ptr<暫存資料庫> db = std::make_unique<暫存資料庫>();
    QString cs() const { return db->連線字串(); }

    QStringList 列出(const 語法& s, int 欄 = 0) {
        資料庫連線 cn(cs());
        auto rs = cn.查詢(s.sql, s.參數);
        QStringList r;
        for (; !rs.eof(); rs.MoveNext()) r << rs.文字(欄);
        return r;
    }
};

// ---- Classes ---------------------------------------------------------------

TEST_F(科目分類與摘要測試, 分類改代號不影響科目) {
    科目分類資料::更新(cs(), "41", {" 42 ", " 營業收入淨額 "});
    EXPECT_FALSE(科目分類資料::讀取(cs(), "41"));
    auto c = 科目分類資料::讀取(cs(), "42");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->分類說明, "營業收入淨額");
    auto a = 會計科目資料::讀取(cs(), "4101");
    EXPECT_EQ(a->分類代號, "41");
    EXPECT_EQ(a->科目分類, "營業收入");
}

TEST_F(科目分類與摘要測試, 分類重複代號保留舊列) {
    try {
        科目分類資料::更新(cs(), "41", {"51", "新"});
        FAIL();
    } catch (const 資料庫錯誤& e) {
        EXPECT_EQ(e.種類(), 錯誤種類::重複鍵);
    }
    EXPECT_EQ(科目分類資料::讀取(cs(), "41")->分類說明, "營業收入");
    EXPECT_EQ(科目分類資料::讀取(cs(), "51")->分類說明, "銷貨成本");
    EXPECT_THROW(科目分類資料::新增(cs(), {"11", "重複"}), 資料庫錯誤);
}

TEST_F(科目分類與摘要測試, 分類刪除不查科目與文字排序) {
    EXPECT_EQ(科目分類資料::刪除(cs(), "11"), 1);
    EXPECT_EQ(會計科目資料::讀取(cs(), "1101")->科目分類, "流動資產");
    科目分類資料::新增(cs(), {"9", "其他"});
    EXPECT_EQ(科目分類資料::所有代號(cs()).last(), "9");
    EXPECT_EQ(科目分類資料::儲存檢查({"9", "  "}), "所有欄位皆不可為空白!");
    EXPECT_EQ(科目分類資料::儲存檢查({" ", "說明"}), "所有欄位皆不可為空白!");
    EXPECT_EQ(科目分類資料::儲存檢查({"9", "說明"}), "");
}

TEST_F(科目分類與摘要測試, 分類查詢開頭為) {
    EXPECT_EQ(列出(組合查詢(科目分類資料::查詢(), 0, {""})).size(), 8);
    EXPECT_EQ(列出(組合查詢(科目分類資料::查詢(), 0, {"1"})), QStringList({"11"}));
    EXPECT_EQ(列出(組合查詢(科目分類資料::查詢(), 1, {"營業"})),
              QStringList({"41", "61", "71", "81"}));
    EXPECT_EQ(列出(組合查詢(科目分類資料::查詢(), 1, {"收益"})), QStringList());
    EXPECT_EQ(列出(組合查詢(科目分類資料::查詢(), 1, {"營業外"}), 2), QStringList({"71", "81"}));
}

// ---- Summary texts -----------------------------------------------------------

TEST_F(科目分類與摘要測試, 摘要下一代號與存檢查) {
    EXPECT_EQ(摘要資料::下一代號(cs()), "00001");
    摘要資料::新增(cs(), {" 00009 ", " 付房租 ", " "});
    EXPECT_EQ(摘要資料::下一代號(cs()), "00010");
    auto m = 摘要資料::讀取(cs(), "00009");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->摘要說明, "付房租");
    EXPECT_EQ(m->備註, "");
    EXPECT_EQ(摘要資料::儲存檢查({"00001", "   ", "x"}), "「代號」、「摘要說明」欄位不可為空白!");
    EXPECT_EQ(摘要資料::儲存檢查({"", "文", ""}), "「代號」、「摘要說明」欄位不可為空白!");
    EXPECT_EQ(摘要資料::儲存檢查({"00001", "文", ""}), "");
}

TEST_F(科目分類與摘要測試, 摘要刪除插入與重複) {
    摘要資料::新增(cs(), {"00001", "甲", ""});
    摘要資料::新增(cs(), {"00002", "乙", ""});
    try {
        摘要資料::更新(cs(), "00001", {"00002", "丙", ""});
        FAIL();
    } catch (const 資料庫錯誤& e) {
        EXPECT_EQ(e.種類(), 錯誤種類::重複鍵);
    }
    EXPECT_EQ(摘要資料::讀取(cs(), "00001")->摘要說明, "甲");
    摘要資料::更新(cs(), "00001", {"A0001", "丁", "備"});
    EXPECT_EQ(摘要資料::所有代號(cs()), QStringList({"00002", "A0001"}));
    // A text deleted elsewhere meanwhile is added again by the save.
    摘要資料::更新(cs(), "ZZZ", {"00003", "戊", ""});
    EXPECT_EQ(摘要資料::所有代號(cs()), QStringList({"00002", "00003", "A0001"}));
    EXPECT_EQ(摘要資料::刪除(cs(), "00002"), 1);
}

TEST_F(科目分類與摘要測試, 摘要查詢包含與列印範圍) {
    摘要資料::新增(cs(), {"00001", "收帳款", ""});
    摘要資料::新增(cs(), {"00002", "付帳款", ""});
    摘要資料::新增(cs(), {"00003", "100%折讓", ""});
    摘要資料::新增(cs(), {"A0001", "雜支", ""});
    EXPECT_EQ(列出(組合查詢(摘要資料::查詢(), 1, {"帳"})), QStringList({"00001", "00002"}));
    EXPECT_EQ(列出(組合查詢(摘要資料::查詢(), 1, {"0%"})), QStringList({"00003"}));
    EXPECT_EQ(列出(組合查詢(摘要資料::查詢(), 0, {"0"})),
              QStringList({"00001", "00002", "00003", "A0001"}));
    EXPECT_EQ(列出(組合查詢(摘要資料::查詢(), 0, {""})).size(), 4);
    EXPECT_EQ(列出(摘要資料::列印語法("-8", "00002")), QStringList({"00002"}));
    EXPECT_EQ(列出(摘要資料::列印語法("-9", "")).size(), 4);
    EXPECT_EQ(列出(摘要資料::列印語法("00002", "zzzzz")), QStringList({"00002", "00003", "A0001"}));
    EXPECT_EQ(列出(摘要資料::列印語法("00003", "00001")), QStringList());
}

}  // namespace
