// Account classes and summary texts on a fixture database: the save as a
// delete and an insert in one transaction that keeps the old row on a
// duplicate, nothing carried into the accounts, the checks, next codes and
// the list and print queries.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "masters/accounts/摘要資料.h"
#include "masters/accounts/會計科目資料.h"
#include "masters/accounts/科目分類資料.h"
#include "platform/records/記錄影像.h"
#include "support/暫存資料庫.h"

namespace {

// Each test gets a database of its own. Changes and deletes need the image of the row as it was
// shown, so the helpers below read it at the moment they are called; when a test calls them
// decides what its screen has seen.
class 科目分類與摘要測試 : public ::testing::Test {
  protected:
    std::unique_ptr<暫存資料庫> db = std::make_unique<暫存資料庫>();
    QString cs() const { return db->連線字串(); }

    // The class or text as a screen showing it now hands it to a change.
    QString 分類影像(const QString& 代號) {
        return 記錄程序::影像(cs(), 科目分類資料::資料表(), 代號);
    }
    QString 摘要影像(const QString& 代號) { return 記錄程序::影像(cs(), 摘要資料::資料表(), 代號); }

    // Runs a built query on its own connection and returns one column as text, row by row in the
    // query's order; no rows give an empty list.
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
    科目分類資料::更新(cs(), "41", {" 42 ", " 營業收入淨額 "}, 分類影像("41"));
    EXPECT_FALSE(科目分類資料::讀取(cs(), "41"));
    auto c = 科目分類資料::讀取(cs(), "42");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->分類說明, "營業收入淨額");
    // The account holds its own copy of the class code and description, so it still says 41 after
    // the class has become 42.
    auto a = 會計科目資料::讀取(cs(), "4101");
    EXPECT_EQ(a->分類代號, "41");
    EXPECT_EQ(a->科目分類, "營業收入");
}

TEST_F(科目分類與摘要測試, 分類重複代號保留舊列) {
    try {
        // Class 51 exists already, so the new row breaks the key. Both classes must then read as
        // before, which shows that the removal of 41 was undone with the failed insert.
        科目分類資料::更新(cs(), "41", {"51", "新"}, 分類影像("41"));
        FAIL();
    } catch (const 資料庫錯誤& e) {
        EXPECT_EQ(e.種類(), 錯誤種類::重複鍵);
    }
    EXPECT_EQ(科目分類資料::讀取(cs(), "41")->分類說明, "營業收入");
    EXPECT_EQ(科目分類資料::讀取(cs(), "51")->分類說明, "銷貨成本");
    EXPECT_THROW(科目分類資料::新增(cs(), {"11", "重複"}), 資料庫錯誤);
}

TEST_F(科目分類與摘要測試, 分類刪除不查科目與文字排序) {
    // The result is the number of rows deleted. Accounts still using class 11 do not hold the
    // delete back, and they keep their description.
    EXPECT_EQ(科目分類資料::刪除(cs(), "11", 分類影像("11")), 1);
    EXPECT_EQ(會計科目資料::讀取(cs(), "1101")->科目分類, "流動資產");
    科目分類資料::新增(cs(), {"9", "其他"});
    // Codes sort as text: "9" comes after "81", where sorting by number would put it first.
    EXPECT_EQ(科目分類資料::所有代號(cs()).last(), "9");
    EXPECT_EQ(科目分類資料::儲存檢查({"9", "  "}), "所有欄位皆不可為空白!");
    EXPECT_EQ(科目分類資料::儲存檢查({" ", "說明"}), "所有欄位皆不可為空白!");
    EXPECT_EQ(科目分類資料::儲存檢查({"9", "說明"}), "");
}

TEST_F(科目分類與摘要測試, 分類查詢開頭為) {
    // A blank criterion restricts nothing and lists all eight classes.
    EXPECT_EQ(列出(組合查詢(科目分類資料::查詢(), 0, {""})).size(), 8);
    EXPECT_EQ(列出(組合查詢(科目分類資料::查詢(), 0, {"1"})), QStringList({"11"}));
    EXPECT_EQ(列出(組合查詢(科目分類資料::查詢(), 1, {"營業"})),
              QStringList({"41", "61", "71", "81"}));
    EXPECT_EQ(列出(組合查詢(科目分類資料::查詢(), 1, {"收益"})), QStringList());
    // Column 2 repeats the class code of column 0, so a row's key can be taken from there too.
    EXPECT_EQ(列出(組合查詢(科目分類資料::查詢(), 1, {"營業外"}), 2), QStringList({"71", "81"}));
}

// A change or delete over a class or text that another station deleted or
// changed since it was shown is refused and writes nothing (where the save
// used to add the deleted row back, or put back its old description).
TEST_F(科目分類與摘要測試, 分類與摘要只依顯示時的資料修改或刪除) {
    摘要資料::新增(cs(), {"00001", "甲", ""});
    // Both images are taken before the other station writes. Taken later, they would match the
    // changed class and the refusals below would not come about.
    const QString 分類 = 分類影像("41");
    const QString 摘要 = 摘要影像("00001");
    {
        資料庫連線 另一站(cs());
        另一站.執行("UPDATE 科目分類資料 SET 分類說明 = '別站改' WHERE 分類代號 = '41'");
        另一站.執行("DELETE FROM 摘要資料 WHERE 代號 = '00001'");
    }
    // The message depends on what is found: a class that differs from its image, or comes with an
    // empty image, counts as changed, while a missing text has one message for a change and
    // another for a delete.
    const struct {
        const char* 名;
        std::function<void()> 動作;
        QString 訊息;
    } 案例[] = {
        {"class changed", [&] { 科目分類資料::更新(cs(), "41", {"41", "舊畫面"}, 分類); },
         記錄程序::已被異動訊息()},
        {"class delete changed", [&] { 科目分類資料::刪除(cs(), "41", 分類); },
         記錄程序::已被異動訊息()},
        {"class no image", [&] { 科目分類資料::更新(cs(), "41", {"41", "舊畫面"}, {}); },
         記錄程序::已被異動訊息()},
        {"text deleted", [&] { 摘要資料::更新(cs(), "00001", {"00001", "乙", ""}, 摘要); },
         記錄程序::原列不存在訊息()},
        {"text delete deleted", [&] { 摘要資料::刪除(cs(), "00001", 摘要); },
         記錄程序::刪除時原列不存在訊息()},
    };
    // The cases run on one database without a reset, which works because a refused action writes
    // nothing. ADD_FAILURE, unlike FAIL, lets the remaining cases run.
    for (const auto& c : 案例) {
        SCOPED_TRACE(c.名);
        try {
            c.動作();
            ADD_FAILURE() << "no refusal";
        } catch (const 資料庫錯誤& e) {
            EXPECT_EQ(e.訊息(), c.訊息);
        }
    }
    // The other station's work stands: its description is kept and the deleted text has not come
    // back.
    EXPECT_EQ(科目分類資料::讀取(cs(), "41")->分類說明, "別站改");
    EXPECT_FALSE(摘要資料::讀取(cs(), "00001"));
}

// The services check what they store whoever calls them: a blank class,
// text or account is refused with the form's message and nothing stored.
TEST_F(科目分類與摘要測試, 服務自行檢查空白欄位) {
    // The actions are only stored here and run in the loop below. The image for class 41 is
    // therefore read at the moment of the change and matches the row, which leaves the blank code
    // as the reason for the refusal.
    const struct {
        const char* 名;
        std::function<void()> 動作;
        QString 訊息;
    } 案例[] = {
        {"class blank", [&] { 科目分類資料::新增(cs(), {"91", " "}); }, "所有欄位皆不可為空白!"},
        {"class change blank",
         [&] { 科目分類資料::更新(cs(), "41", {"", "營業收入"}, 分類影像("41")); },
         "所有欄位皆不可為空白!"},
        {"text blank", [&] { 摘要資料::新增(cs(), {"00007", "", "備"}); },
         "「代號」、「摘要說明」欄位不可為空白!"},
        {"account blank", [&] { 會計科目資料::新增(cs(), {"7777", "", "", "", ""}); },
         "所有欄位皆不可為空白!"},
        {"account no side", [&] { 會計科目資料::新增(cs(), {"7777", "雜項", "71", "營業外收入", ""}); },
         "「借／貸」只可為「借方」或「貸方」!"},
        {"account bad side",
         [&] { 會計科目資料::新增(cs(), {"7777", "雜項", "71", "營業外收入", "左邊"}); },
         "「借／貸」只可為「借方」或「貸方」!"},
    };
    for (const auto& c : 案例) {
        SCOPED_TRACE(c.名);
        try {
            c.動作();
            ADD_FAILURE() << "stored";
        } catch (const 資料庫錯誤& e) {
            EXPECT_EQ(e.訊息(), c.訊息);
        }
    }
    EXPECT_FALSE(科目分類資料::讀取(cs(), "91"));
    EXPECT_EQ(科目分類資料::讀取(cs(), "41")->分類說明, "營業收入");
    EXPECT_FALSE(摘要資料::讀取(cs(), "00007"));
    EXPECT_FALSE(會計科目資料::讀取(cs(), "7777"));
    // The account refused twice above goes in once its side is one of the two allowed, so nothing
    // else in it was at fault.
    會計科目資料::新增(cs(), {"7777", "雜項", "71", "營業外收入", "貸方"});
    EXPECT_EQ(會計科目資料::讀取(cs(), "7777")->借貸, "貸方");
}

// ---- Summary texts -----------------------------------------------------------

TEST_F(科目分類與摘要測試, 摘要下一代號與存檢查) {
    EXPECT_EQ(摘要資料::下一代號(cs()), "00001");
    // Code and text are stored trimmed, and a remark of blanks becomes empty. The next code counts
    // on from the trimmed one and keeps its width: 00009 gives 00010.
    摘要資料::新增(cs(), {" 00009 ", " 付房租 ", " "});
    EXPECT_EQ(摘要資料::下一代號(cs()), "00010");
    auto m = 摘要資料::讀取(cs(), "00009");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->摘要說明, "付房租");
    EXPECT_EQ(m->備註, "");
    // Code and text are required, and blanks alone do not count as filled. The remark may stay
    // empty.
    EXPECT_EQ(摘要資料::儲存檢查({"00001", "   ", "x"}), "「代號」、「摘要說明」欄位不可為空白!");
    EXPECT_EQ(摘要資料::儲存檢查({"", "文", ""}), "「代號」、「摘要說明」欄位不可為空白!");
    EXPECT_EQ(摘要資料::儲存檢查({"00001", "文", ""}), "");
}

TEST_F(科目分類與摘要測試, 摘要刪除插入與重複) {
    摘要資料::新增(cs(), {"00001", "甲", ""});
    摘要資料::新增(cs(), {"00002", "乙", ""});
    try {
        // The target code belongs to another text, so the save fails on the key and 00001 must
        // still hold 甲.
        摘要資料::更新(cs(), "00001", {"00002", "丙", ""}, 摘要影像("00001"));
        FAIL();
    } catch (const 資料庫錯誤& e) {
        EXPECT_EQ(e.種類(), 錯誤種類::重複鍵);
    }
    EXPECT_EQ(摘要資料::讀取(cs(), "00001")->摘要說明, "甲");
    // A free code replaces the old one: 00001 is gone afterwards and A0001 takes its place in the
    // text order, after 00002.
    摘要資料::更新(cs(), "00001", {"A0001", "丁", "備"}, 摘要影像("00001"));
    EXPECT_EQ(摘要資料::所有代號(cs()), QStringList({"00002", "A0001"}));
    EXPECT_EQ(摘要資料::刪除(cs(), "00002", 摘要影像("00002")), 1);
}

TEST_F(科目分類與摘要測試, 摘要查詢包含與列印範圍) {
    摘要資料::新增(cs(), {"00001", "收帳款", ""});
    摘要資料::新增(cs(), {"00002", "付帳款", ""});
    摘要資料::新增(cs(), {"00003", "100%折讓", ""});
    摘要資料::新增(cs(), {"A0001", "雜支", ""});
    EXPECT_EQ(列出(組合查詢(摘要資料::查詢(), 1, {"帳"})), QStringList({"00001", "00002"}));
    EXPECT_EQ(列出(組合查詢(摘要資料::查詢(), 1, {"0%"})), QStringList({"00003"}));
    // The code is searched anywhere and not just at its start, so "0" finds A0001 as well. The
    // class query differs here, since it matches beginnings.
    EXPECT_EQ(列出(組合查詢(摘要資料::查詢(), 0, {"0"})),
              QStringList({"00001", "00002", "00003", "A0001"}));
    EXPECT_EQ(列出(組合查詢(摘要資料::查詢(), 0, {""})).size(), 4);
    EXPECT_EQ(列出(摘要資料::列印語法("-8", "00002")), QStringList({"00002"}));
    EXPECT_EQ(列出(摘要資料::列印語法("-9", "")).size(), 4);
    EXPECT_EQ(列出(摘要資料::列印語法("00002", "zzzzz")), QStringList({"00002", "00003", "A0001"}));
    // Bounds given in the wrong order are not swapped; the range is simply empty.
    EXPECT_EQ(列出(摘要資料::列印語法("00003", "00001")), QStringList());
}

}  // namespace
