// The order number and approval dialogs through their real widgets: what
// they take from the form that opened them and what they hand back.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "core/dialogs/對話測試工具.h"
#include "platform/database/資料庫.h"
#include "platform/system/系統.h"
#include "sales/frm下單號碼.h"
#include "sales/frm審單.h"
#include "core/表單交接.h"

namespace {

// The two controls of the opener, as the sales slip form has them.
struct 開啟者 {
    QLineEdit txt下單號碼;
    QComboBox cbo請款;
    QLineEdit txt審單;
    // The opener lists Y before N while the dialog lists N before Y, so a value has to be handed
    // over by its text: index 0 here is Y, but N there.
    開啟者() { cbo請款.addItems({u("Y"), u("N")}); }
};

class 下單號碼對話 : public 對話測試 {
  protected:
    // A member of the fixture, so it outlives the dialogs, which are locals of the tests and are
    // given pointers to its controls.
    開啟者 表單;
};

TEST_F(下單號碼對話, 首次啟動帶入開啟者的值) {
    const struct {
        const char* 下單號碼;
        int 請款;  // index in the opener's list, -1 none
        const char* 顯示請款;
    } 表[] = {{"PO-123", 0, "Y"}, {"", 1, "N"}, {"訂單號碼很長的一段文字超過二十", -1, ""}};
    for (const auto& c : 表) {
        SCOPED_TRACE(c.下單號碼);
        表單.txt下單號碼.setText(u(c.下單號碼));
        // Index -1 leaves the opener without a choice, and the dialog must then show an empty flag
        // rather than its first entry.
        表單.cbo請款.setCurrentIndex(c.請款);
        frm下單號碼 d(&表單.txt下單號碼, &表單.cbo請款);
        EXPECT_EQ(d.windowTitle(), u("下單號碼"));
        EXPECT_EQ(d.scmd複製->text(), u("確 定"));
        模態執行(d, [&] {
            EXPECT_EQ(d.txt下單號碼->text(), u(c.下單號碼));
            EXPECT_EQ(d.cbo請款->currentText(), u(c.顯示請款));
            ASSERT_EQ(d.cbo請款->count(), 2);
            EXPECT_EQ(d.cbo請款->itemText(0), u("N"));
            EXPECT_EQ(d.cbo請款->itemText(1), u("Y"));
            // Focus on the number with its whole text selected means that typing replaces the old
            // number.
            EXPECT_EQ(d.focusWidget(), d.txt下單號碼);
            EXPECT_EQ(d.txt下單號碼->selectedText(), d.txt下單號碼->text());
        });
    }
}

TEST_F(下單號碼對話, 確定照打的寫回而取消與關閉鈕不動) {
    const struct {
        const char* 說明;
        int 離開;  // 0 確定, 1 取消, 2 the close box
        const char* 下單號碼;
        const char* 請款;
    } 表[] = {
        {"confirm", 0, " PO 9 ", "Y"},
        {"typed billing flag", 0, "A1", "X "},
        {"empty flag stays empty", 0, "A1", ""},
        {"cancel", 1, "OLD", "N"},
        {"close box", 2, "OLD", "N"},
    };
    for (const auto& c : 表) {
        SCOPED_TRACE(c.說明);
        表單.txt下單號碼.setText(u("OLD"));
        表單.cbo請款.setCurrentIndex(1);
        frm下單號碼 d(&表單.txt下單號碼, &表單.cbo請款);
        模態執行(d, [&] {
            d.txt下單號碼->setText(u(c.下單號碼));
            // The flag can be typed freely: "X " is in neither list, yet on confirming it must
            // reach the opener with its trailing blank.
            d.cbo請款->setEditText(u(c.請款));
            if (c.離開 == 0)
                d.scmd複製->click();
            else if (c.離開 == 1)
                d.scmd取消->click();
            else
                按關閉鈕(&d);
        });
        EXPECT_EQ(表單.txt下單號碼.text(), u(c.下單號碼));
        EXPECT_EQ(表單.cbo請款.currentText(), u(c.請款));
    }
}

TEST_F(下單號碼對話, 下單號碼收到二十個Big5位元組為止) {
    frm下單號碼 d(&表單.txt下單號碼, &表單.cbo請款);
    模態執行(d, [&] {
        QLineEdit* t = d.txt下單號碼;
        t->setFocus();
        打字(t, u("一二三四五六七八九A"));
        // Nine Chinese characters take two bytes each and A takes one, 19 in all. B fills the
        // limit of 20, so C and 十 are both refused.
        EXPECT_EQ(Big5::位元組數(t->text()), 19);
        打字(t, u("B"));
        EXPECT_EQ(t->text(), u("一二三四五六七八九AB"));
        打字(t, u("C十"));
        EXPECT_EQ(t->text(), u("一二三四五六七八九AB"));
        // Removing B and then 一 leaves 17 bytes, so the two of 十 fit again; it goes in at the
        // front, where Home left the cursor.
        按(t, Qt::Key_Backspace);
        按(t, Qt::Key_Home);
        按(t, Qt::Key_Delete);
        EXPECT_EQ(t->text(), u("二三四五六七八九A"));
        打字(t, u("十"));
        EXPECT_EQ(t->text(), u("十二三四五六七八九A"));
    });
}

class 審單對話 : public 對話測試 {
  protected:
    開啟者 表單;
    void SetUp() override {
        對話測試::SetUp();
        g().g使用者 = u("王小明");
        // The dialog learns its slip from this shared value, which must match the S1 row that 加單
        // inserts.
        交接區().g單據號碼 = u("S1");
        // Neither V nor empty, so a write to the opener's box can't go unnoticed.
        表單.txt審單.setText(u("原值"));
    }
    // Takes a QVariant so that a NULL flag can be stored as well as an empty one.
    void 加單(const QVariant& 審單) {
        資料庫連線 cn(資料庫.連線字串());
        cn.執行(u("INSERT INTO 銷貨資料 (銷貨單號, 單別, 異動日期, 客戶代號, 審單) VALUES "
                  "('S1', '銷貨', '1130507', 'C1', ?)"),
                {審單});
    }
    // Reads through a connection of its own, so it sees what was really stored, not what the
    // dialog holds. NULL comes back as empty text.
    QString 單值(const char* sql) {
        資料庫連線 cn(資料庫.連線字串());
        return cn.單值(u(sql)).toString();
    }
};

TEST_F(審單對話, 顯示儲存的旗標) {
    const struct {
        QVariant 審單;
        bool 勾選;
    } 表[] = {{QVariant(), false}, {u(""), false}, {u("V"), true}, {u("V "), true}};
    for (const auto& c : 表) {
        SCOPED_TRACE(c.審單.toString().toStdString());
        // S1 is used again in each case, so the slip of the case before has to go first.
        資料庫連線(資料庫.連線字串()).執行(u("DELETE FROM 銷貨資料"));
        加單(c.審單);
        frm審單 d(&表單.txt審單);
        EXPECT_EQ(d.windowTitle(), u("審單"));
        模態執行(d, [&] { EXPECT_EQ(d.chk審單->isChecked(), c.勾選); });
    }
}

TEST_F(審單對話, 確定寫入旗標與記錄並設定開啟者的審單欄) {
    const struct {
        QVariant 原有;
        bool 勾選;
        const char* 旗標;
    } 表[] = {{QVariant(), true, "V"}, {u("V"), false, ""}, {QVariant(), false, ""}};
    // The log is not emptied between cases, so the expected count grows to 1, 2 and 3: each
    // confirmation adds one row, even in the last case, where an unticked flag stays unticked.
    int n = 0;
    for (const auto& c : 表) {
        SCOPED_TRACE(c.旗標);
        資料庫連線(資料庫.連線字串()).執行(u("DELETE FROM 銷貨資料"));
        加單(c.原有);
        frm審單 d(&表單.txt審單);
        const int r = 模態執行(d, [&] {
            d.chk審單->setChecked(c.勾選);
            d.scmd確定->click();
        });
        EXPECT_EQ(r, QDialog::Accepted);
        EXPECT_EQ(單值("SELECT 審單 FROM 銷貨資料 WHERE 銷貨單號 = 'S1'"), u(c.旗標));
        EXPECT_EQ(單值("SELECT COUNT(*) FROM 記錄_銷貨 WHERE 銷貨單號 = 'S1'").toInt(), ++n);
        EXPECT_EQ(表單.txt審單.text(), u(c.旗標));
        EXPECT_TRUE(訊息.紀錄().isEmpty());
    }
}

TEST_F(審單對話, 取消不儲存也不動開啟者) {
    加單(QVariant());
    // One slip serves both ways out, because neither may change it; the box is ticked first so
    // that there is something to discard.
    for (bool 關閉鈕 : {false, true}) {
        frm審單 d(&表單.txt審單);
        模態執行(d, [&] {
            d.chk審單->setChecked(true);
            if (關閉鈕)
                按關閉鈕(&d);
            else
                d.scmd取消->click();
        });
        EXPECT_EQ(單值("SELECT COALESCE(審單, '') FROM 銷貨資料"), u(""));
        EXPECT_EQ(單值("SELECT COUNT(*) FROM 記錄_銷貨"), u("0"));
        EXPECT_EQ(表單.txt審單.text(), u("原值"));
    }
}

TEST_F(審單對話, 儲存失敗時兩者都不寫且對話框留著) {
    加單(QVariant());
    // The trigger rejects the log row, so the flag can stay empty only if its update is undone
    // together with the failed insert.
    資料庫連線(資料庫.連線字串())
        .執行(u("CREATE TRIGGER 壞 BEFORE INSERT ON 記錄_銷貨 BEGIN SELECT RAISE(ABORT, "
                "'寫入失敗'); END"));
    frm審單 d(&表單.txt審單);
    const int r = 模態執行(d, [&] {
        d.chk審單->setChecked(true);
        d.scmd確定->click();
        EXPECT_TRUE(d.isVisible());
    });
    // The steps end with the dialog still up, so the result is 仍開啟 rather than Accepted, and the
    // user can try again.
    EXPECT_EQ(r, 仍開啟);
    EXPECT_EQ(訊息.最後標題(), u("儲存錯誤"));
    EXPECT_TRUE(訊息.最後內容().contains(u("寫入失敗")));
    EXPECT_EQ(單值("SELECT COALESCE(審單, '') FROM 銷貨資料"), u(""));
    EXPECT_EQ(單值("SELECT COUNT(*) FROM 記錄_銷貨"), u("0"));
    EXPECT_EQ(表單.txt審單.text(), u("原值"));
}

TEST_F(審單對話, 讀不到資料時顯示錯誤且方塊不勾) {
    // The path runs through a folder that does not exist, so reading the flag fails. It is
    // replaced before the dialog is built, and the dialog must report the error, stay open and
    // leave the box unticked.
    g().g連線字串 = 連線設定::組成(資料庫.資料夾() + u("/沒有/這個.mdb"), u("x"));
    frm審單 d(&表單.txt審單);
    const int r = 模態執行(d, [&] { EXPECT_FALSE(d.chk審單->isChecked()); });
    EXPECT_EQ(r, 仍開啟);
    EXPECT_EQ(訊息.最後標題(), u("顯示資料錯誤"));
}

}  // namespace
