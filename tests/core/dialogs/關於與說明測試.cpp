// The About box, the start screen and the unit-price help window.
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRegularExpression>

#include "core/frm說明.h"
#include "core/frm開始畫面.h"
#include "core/frm關於系統.h"
#include "對話測試工具.h"
#include "版本.h"

namespace {

// Checks the texts, window flags and ways of closing of three small windows: the About box, the
// start screen and the price help. Most checks read the widgets right after construction; those
// about closing run the dialog modally and look at its result.
class 關於與說明 : public 對話測試 {};

TEST_F(關於與說明, 關於本系統顯示程式名稱與版本) {
    frm關於系統 d;
    EXPECT_EQ(d.windowTitle(), u("關於本系統"));
    EXPECT_TRUE(d.isModal());
    EXPECT_EQ(d.lblVER->text(), u("Tallyforge3_W"));
    EXPECT_EQ(d.Label1->text(), u("版本:"));
    EXPECT_EQ(d.cmdOK->text(), u("確定"));
    EXPECT_FALSE(d.lbl警告內容->text().isEmpty());
    EXPECT_FALSE(d.Picture1->pixmap().isNull());
    // The same three numbers as the login line and the main menu's status bar.
    const QString 版本 = QStringLiteral("%1.%2.%3")
                             .arg(TALLYFORGE_VERSION_MAJOR)
                             .arg(TALLYFORGE_VERSION_MINOR)
                             .arg(TALLYFORGE_VERSION_REVISION);
    EXPECT_EQ(d.lbl版本號碼->text(), 版本);
    // The number macros and the text macro are compared with the same label, so a version change
    // must touch them together.
    EXPECT_EQ(d.lbl版本號碼->text(), u(TALLYFORGE_VERSION_TEXT));
    // Each part is 0 or a number without a leading zero: 3.0.12 matches, 3.01.2 does not.
    EXPECT_TRUE(QRegularExpression(u("^(0|[1-9][0-9]*)\\.(0|[1-9][0-9]*)\\.(0|[1-9][0-9]*)$"))
                    .match(d.lbl版本號碼->text())
                    .hasMatch());
}

TEST_F(關於與說明, 確定關閉關於本系統) {
    frm關於系統 d;
    const int r = 模態執行(d, [&] { d.cmdOK->click(); });
    EXPECT_EQ(r, QDialog::Accepted);
}

TEST_F(關於與說明, 開始畫面沒有邊框並顯示載入訊息) {
    frm開始畫面 f;
    EXPECT_EQ(f.windowTitle(), u("開始畫面"));
    EXPECT_TRUE(f.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(f.Label1->text(), u("系統載入中, 請稍待片刻...."));
    for (const char* 名稱 : {"SSPanel1", "Image1", "Picture1", "Picture2", "Label1"})
        EXPECT_TRUE(f.findChild<QWidget*>(u(名稱))) << 名稱;
}

TEST_F(關於與說明, 單價說明的五行文字) {
    frm說明 d;
    EXPECT_EQ(d.windowTitle(), u("說明"));
    EXPECT_TRUE(d.isModal());
    const char* 文字[5] = {"產品單價規則：", "(1) 客戶管理系統 → 牌價", "(2) 產品基本資料 → 牌價",
                           "(3) 該客戶前次銷貨記錄", "(4) 產品基本資料 → 建議售價"};
    for (int i = 0; i < 5; ++i) {
        // The labels are found by object name, index and brackets included, so renaming one breaks
        // this lookup.
        auto* l = d.findChild<QLabel*>(QStringLiteral("lbl代號(%1)").arg(i));
        ASSERT_TRUE(l) << i;
        EXPECT_EQ(l->text(), u(文字[i]));
        // The five labels must be the first five items of the frame's layout, in reading order.
        EXPECT_EQ(d.Frame1->layout()->indexOf(l), i) << "top to bottom";
    }
    EXPECT_EQ(d.scmd取消->text(), u("離開"));
}

TEST_F(關於與說明, 單價說明不受系統設定影響且Esc無作用只有離開能關) {
    for (const char* 設定9 : {"", "1"}) {
        g().g設定9 = u(設定9);
        frm說明 d;
        EXPECT_EQ(d.lbl代號[3]->text(), u("(3) 該客戶前次銷貨記錄"));
        const int r = 模態執行(d, [&] {
            // Escape goes to the button and to the dialog itself, since either may receive it.
            按(d.scmd取消, Qt::Key_Escape);
            按(&d, Qt::Key_Escape);
            // Escape closing the dialog would give Rejected as well, so the window must be seen
            // open before the click.
            EXPECT_TRUE(d.isVisible());
            d.scmd取消->click();
        });
        EXPECT_EQ(r, QDialog::Rejected);
    }
}

}  // namespace
