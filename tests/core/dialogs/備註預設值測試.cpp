// The default remark: its one row of 備註預設值, and the form through its
// real widgets.
#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolBar>

#include "core/frm備註預設值.h"
#include "core/備註預設值.h"
#include "platform/database/資料庫.h"
#include "support/另一站寫鎖.h"
#include "對話測試工具.h"

namespace {

// The helpers look at the table through connections of their own, apart from the code under test,
// so they check what was really stored.
class 備註預設值測試 : public 對話測試 {
  protected:
    int 列數() {
        資料庫連線 cn(g().g連線字串);
        return cn.單值(u("SELECT COUNT(*) FROM 備註預設值")).toInt();
    }
    QString 存放值() {
        資料庫連線 cn(g().g連線字串);
        return cn.單值(u("SELECT 備註 FROM 備註預設值")).toString();
    }
    // Blocks each new row of the table. A save also inserts when a remark exists, so this makes it
    // fail halfway through the replacement.
    void 新增失敗() {
        資料庫連線 cn(g().g連線字串);
        cn.執行(
            u("CREATE TRIGGER 拒絕備註 BEFORE INSERT ON 備註預設值 "
              "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    }
};

TEST_F(備註預設值測試, 空的資料表沒有備註) { EXPECT_FALSE(備註預設值::讀取(g().g連線字串)); }

TEST_F(備註預設值測試, 儲存去除前後空白但保留換行且只留一列) {
    // Only blanks at the very ends are cut, and a line break stops the cutting: of "  \n 中間 \n  "
    // the blanks around 中間 survive.
    const struct {
        const char* 輸入;
        const char* 存放;
    } 表[] = {{"  交貨期一週  ", "交貨期一週"},
              {"\n第一行\n第二行\n", "\n第一行\n第二行\n"},
              {"  \n 中間 \n  ", "\n 中間 \n"},
              {"", ""},
              {"   ", ""}};
    for (const auto& c : 表) {
        備註預設值::儲存(g().g連線字串, u(c.輸入));
        EXPECT_EQ(列數(), 1) << c.輸入;
        EXPECT_EQ(存放值(), u(c.存放)) << c.輸入;
        // A saved empty remark reads back as an empty text, whereas a table without a row gives no
        // value at all.
        EXPECT_EQ(備註預設值::讀取(g().g連線字串), std::optional(u(c.存放)));
    }
}

TEST_F(備註預設值測試, 新增失敗時保留原來的備註) {
    備註預設值::儲存(g().g連線字串, u("原備註"));
    新增失敗();
    // The old row must still be there after the failure, so its removal and the insertion have to
    // succeed or fail together.
    EXPECT_THROW(備註預設值::儲存(g().g連線字串, u("新備註")), 資料庫錯誤);
    EXPECT_EQ(列數(), 1);
    EXPECT_EQ(存放值(), u("原備註"));
}

TEST_F(備註預設值測試, 載入去除空白放進工作階段) {
    // With no row stored, loading must clear the session's earlier value instead of leaving it.
    g().g備註預設值 = u("舊值");
    備註預設值::載入(g().g連線字串);
    EXPECT_EQ(g().g備註預設值, u(""));
    {
        資料庫連線 cn(g().g連線字串);
        // This row is written past 儲存 and its trimming, so the blanks have to be removed on
        // loading.
        cn.執行(u("INSERT INTO 備註預設值 (備註) VALUES (?)"), {u("  報價有效期限30天 ")});
    }
    備註預設值::載入(g().g連線字串);
    EXPECT_EQ(g().g備註預設值, u("報價有效期限30天"));
}

TEST_F(備註預設值測試, 表單的控制項與工具列) {
    frm備註預設值 f;
    EXPECT_EQ(f.windowTitle(), u("備註預設值"));
    const QList<QAction*> 按鈕 = f.Toolbar1->actions();
    // A separator is an action of the toolbar too, so two buttons make three.
    ASSERT_EQ(按鈕.size(), 3);
    EXPECT_EQ(按鈕[0]->objectName(), u("exit"));
    EXPECT_EQ(按鈕[0]->text(), u("離開"));
    EXPECT_EQ(按鈕[0]->toolTip(), u("離開(ESC)"));
    EXPECT_TRUE(按鈕[1]->isSeparator());
    EXPECT_EQ(按鈕[2]->objectName(), u("save"));
    EXPECT_EQ(按鈕[2]->text(), u("儲存"));
    EXPECT_EQ(按鈕[2]->toolTip(), u("儲存(F8)"));
    EXPECT_EQ(f.Label1->text(), u("備　　註:"));
    EXPECT_EQ(f.findChild<QPlainTextEdit*>(u("txt備註")), f.txt備註);
}

TEST_F(備註預設值測試, 第一次顯示時讀出存放的文字) {
    備註預設值::儲存(g().g連線字串, u("第一行\n第二行"));
    frm備註預設值 f;
    // The constructor does not touch the database; the text arrives with the first showing.
    EXPECT_EQ(f.txt備註->toPlainText(), u(""));
    f.show();
    EXPECT_EQ(f.txt備註->toPlainText(), u("第一行\n第二行"));
    // Later activations do not read again.
    f.txt備註->setPlainText(u("未存"));
    // Hiding and showing again must not overwrite what the user has typed but not saved.
    f.hide();
    f.show();
    EXPECT_EQ(f.txt備註->toPlainText(), u("未存"));
}

TEST_F(備註預設值測試, F8儲存並顯示完畢訊息且表單不關) {
    frm備註預設值 f;
    f.show();
    f.txt備註->setPlainText(u("  報價含稅  "));
    按(f.txt備註, Qt::Key_F8);
    EXPECT_EQ(存放值(), u("報價含稅"));
    EXPECT_EQ(列數(), 1);
    // The list must hold a message before last() may be called on it, so this check stops the
    // test.
    ASSERT_EQ(訊息.紀錄().size(), 1);
    EXPECT_EQ(訊息.最後內容(), u("資料儲存完畢!"));
    EXPECT_EQ(訊息.最後標題(), u("資料儲存"));
    EXPECT_EQ(訊息.紀錄().last().圖示, 訊息圖示::資訊);
    EXPECT_TRUE(f.isVisible());
    // Trimming applies to what is stored; the box keeps the text as typed.
    EXPECT_EQ(f.txt備註->toPlainText(), u("  報價含稅  "));
    // The toolbar's save does the same: still one row.
    f.txt備註->setPlainText(u("第二次"));
    f.儲存鈕->trigger();
    EXPECT_EQ(列數(), 1);
    EXPECT_EQ(存放值(), u("第二次"));
}

// A read that failed leaves an empty card: its save is refused, the stored
// remark kept, until a read succeeds.
TEST_F(備註預設值測試, 讀取失敗後不儲存空白) {
    備註預設值::儲存(g().g連線字串, u("原備註"));
    // The other station's lock is taken before the form is shown, so the form's first read fails.
    另一站寫鎖 鎖(g().g連線字串);
    frm備註預設值 f;
    f.show();
    EXPECT_EQ(訊息.最後內容(), u("資料庫正由其他工作站使用中, 請稍後再試!"));
    // With the lock gone the database would accept a write, so the refusal below comes from the
    // failed read that the form remembers.
    鎖.放開();
    f.txt備註->setPlainText(u("新備註"));
    EXPECT_FALSE(f.儲存());
    EXPECT_EQ(訊息.最後內容(), u("資料未能讀取, 無法儲存! 請關閉後重新開啟此畫面。"));
    EXPECT_EQ(存放值(), u("原備註"));
    // A read that succeeds lets the save through again.
    EXPECT_TRUE(f.載入());
    EXPECT_EQ(f.txt備註->toPlainText(), u("原備註"));
    f.txt備註->setPlainText(u("新備註"));
    EXPECT_TRUE(f.儲存());
    EXPECT_EQ(存放值(), u("新備註"));
}

TEST_F(備註預設值測試, Esc或離開不問也不存就關閉) {
    備註預設值::儲存(g().g連線字串, u("原備註"));
    {
        frm備註預設值 f;
        f.show();
        f.txt備註->setPlainText(u("改過未存"));
        // Both ways out drop the unsaved text without a question; the empty message list below
        // covers the two of them.
        按(f.txt備註, Qt::Key_Escape);
        EXPECT_FALSE(f.isVisible());
    }
    {
        frm備註預設值 f;
        f.show();
        f.txt備註->setPlainText(u("改過未存"));
        f.離開鈕->trigger();
        EXPECT_FALSE(f.isVisible());
    }
    EXPECT_TRUE(訊息.紀錄().isEmpty());
    EXPECT_EQ(存放值(), u("原備註"));
}

TEST_F(備註預設值測試, Enter在備註中換行) {
    frm備註預設值 f;
    f.show();
    f.txt備註->setFocus();
    打字(f.txt備註, u("甲"));
    // Enter has to stay with the text box as a line break, since the remark may have several
    // lines.
    按(f.txt備註, Qt::Key_Return);
    打字(f.txt備註, u("乙"));
    EXPECT_EQ(f.txt備註->toPlainText(), u("甲\n乙"));
}

TEST_F(備註預設值測試, 儲存失敗顯示錯誤並保留輸入與原資料) {
    備註預設值::儲存(g().g連線字串, u("原備註"));
    // The trigger comes after the first save, which it would block as well.
    新增失敗();
    frm備註預設值 f;
    f.show();
    f.txt備註->setPlainText(u("新備註"));
    // The save reports its failure by returning false and showing the message; the typed text
    // stays, so nothing has to be entered again.
    EXPECT_FALSE(f.儲存備註預設值());
    EXPECT_EQ(訊息.最後標題(), u("儲存錯誤"));
    EXPECT_EQ(訊息.紀錄().last().圖示, 訊息圖示::錯誤);
    EXPECT_EQ(f.txt備註->toPlainText(), u("新備註"));
    EXPECT_EQ(存放值(), u("原備註"));
}

TEST_F(備註預設值測試, 讀取失敗顯示錯誤且文字空白) {
    {
        資料庫連線 cn(g().g連線字串);
        // A missing table is a read error other than a lock, and it gets its own message title.
        cn.執行(u("DROP TABLE 備註預設值"));
    }
    frm備註預設值 f;
    f.show();
    EXPECT_EQ(訊息.最後標題(), u("取得備註預設值錯誤"));
    EXPECT_EQ(訊息.紀錄().last().圖示, 訊息圖示::錯誤);
    EXPECT_EQ(f.txt備註->toPlainText(), u(""));
    EXPECT_TRUE(f.isEnabled());
}

}  // namespace
