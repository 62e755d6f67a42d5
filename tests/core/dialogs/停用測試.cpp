// The deactivation-date dialog's result contract through the real dialog.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "core/frm停用.h"
#include "對話測試工具.h"
#include "core/表單交接.h"

namespace {

// The date travels through 交接區().g停用日期: the dialog shows it on opening and writes it back on a
// confirmed, valid entry. The tests therefore set it before the dialog runs and read it
// afterwards.
class 停用對話 : public 對話測試 {};

TEST_F(停用對話, 開啟時顯示傳入的停用日期) {
    交接區().g停用日期 = u("1120101");
    frm停用 d;
    EXPECT_TRUE(d.isModal());
    EXPECT_EQ(d.windowTitle(), u("停用"));
    EXPECT_EQ(d.lbl日期->text(), u("停用日期:"));
    EXPECT_EQ(d.scmd確定->text(), u("確定"));
    EXPECT_EQ(d.scmd取消->text(), u("離開"));
    EXPECT_EQ(d.txt停用日期->maxLength(), 7);
    模態執行(d, [&] {
        EXPECT_EQ(d.txt停用日期->text(), u("1120101"));
        EXPECT_EQ(d.focusWidget(), d.txt停用日期);
    });
}

TEST_F(停用對話, 日期鈕填入今日後確定) {
    frm停用 d;
    const int r = 模態執行(d, [&] {
        EXPECT_EQ(d.txt停用日期->text(), u(""));
        d.cmd日期->click();
        // The date button fills in the fixture's today, 1130507, and leaves the dialog open;
        // confirming is a separate step.
        EXPECT_EQ(d.txt停用日期->text(), u("1130507"));
        d.scmd確定->click();
    });
    EXPECT_EQ(r, QDialog::Accepted);
    EXPECT_EQ(交接區().g停用日期, u("1130507"));
}

TEST_F(停用對話, 清空後確定傳回空白) {
    交接區().g停用日期 = u("1120101");
    frm停用 d;
    模態執行(d, [&] {
        // An empty box is a valid answer and not a wrong date: this is how a deactivation is taken
        // back.
        d.txt停用日期->clear();
        d.scmd確定->click();
    });
    EXPECT_EQ(交接區().g停用日期, u(""));
}

TEST_F(停用對話, 六位數日期補零) {
    frm停用 d;
    模態執行(d, [&] {
        // A two-digit year typed without its leading zero: 991231 becomes 0991231, so stored dates
        // keep seven digits.
        d.txt停用日期->setText(u("991231"));
        d.scmd確定->click();
    });
    EXPECT_EQ(交接區().g停用日期, u("0991231"));
}

TEST_F(停用對話, 離開日期欄時六位數補零而其他長度不動) {
    frm停用 d;
    模態執行(d, [&] {
        // Focus moves only in an active window, and the padding depends on the box losing the
        // focus.
        ASSERT_TRUE(啟用視窗(&d));
        // Six digits are padded. The complete date, the five digits and the empty box pass through
        // unchanged, and leaving the box raises no refusal.
        for (const char* 打入 : {"991231", "1130507", "11305", ""}) {
            d.txt停用日期->setFocus();
            d.txt停用日期->setText(u(打入));
            按(d.txt停用日期, Qt::Key_Return);
            EXPECT_EQ(d.focusWidget(), d.cmd日期);
            const QString 預期 = qstrlen(打入) == 6 ? u("0") + u(打入) : u(打入);
            EXPECT_EQ(d.txt停用日期->text(), 預期) << 打入;
        }
        // Back into the box: its whole text is selected.
        d.txt停用日期->setText(u("1130507"));
        // Shift+Tab goes back from the date button to the box.
        按(d.cmd日期, Qt::Key_Backtab);
        EXPECT_EQ(d.focusWidget(), d.txt停用日期);
        EXPECT_EQ(d.txt停用日期->selectedText(), u("1130507"));
    });
}

TEST_F(停用對話, 離開後保留原日期) {
    交接區().g停用日期 = u("1120101");
    frm停用 d;
    const int r = 模態執行(d, [&] {
        // The entry is a valid date, so it is the cancel button alone that keeps it from being
        // handed back.
        d.txt停用日期->setText(u("1130301"));
        d.scmd取消->click();
    });
    EXPECT_EQ(r, QDialog::Rejected);
    EXPECT_EQ(交接區().g停用日期, u("1120101"));
}

TEST_F(停用對話, 關閉鈕保留原日期) {
    交接區().g停用日期 = u("1120101");
    frm停用 d;
    模態執行(d, [&] {
        d.txt停用日期->setText(u("1130301"));
        按關閉鈕(&d);
    });
    EXPECT_EQ(交接區().g停用日期, u("1120101"));
}

TEST_F(停用對話, 不存在的日期被拒絕) {
    交接區().g停用日期 = u("1120101");
    frm停用 d;
    const int r = 模態執行(d, [&] {
        // Month 13 passes the length and digit rules, so the calendar check on confirming has to
        // catch it. The text is selected again so that the next typing replaces it.
        d.txt停用日期->setText(u("1131301"));
        d.scmd確定->click();
        EXPECT_EQ(d.focusWidget(), d.txt停用日期);
        EXPECT_EQ(d.txt停用日期->selectedText(), u("1131301"));
    });
    // 仍開啟 means the dialog had not finished when the actions were done: a refusal must not close
    // it.
    EXPECT_EQ(r, 仍開啟);
    EXPECT_EQ(訊息.最後內容(), u("「停用日期」日期輸入錯誤!"));
    EXPECT_EQ(訊息.最後標題(), u("錯誤"));
    EXPECT_EQ(訊息.紀錄().last().圖示, 訊息圖示::驚嘆);
    EXPECT_EQ(交接區().g停用日期, u("1120101"));
}

TEST_F(停用對話, 過長的傳入日期不被截成有效日期) {
    // An eight-digit value from an old record: cut to seven it would be a
    // real date and be returned as one.
    交接區().g停用日期 = u("11305071");
    frm停用 d;
    const int r = 模態執行(d, [&] {
        // QLineEdit cuts set text to its maxLength, normally 7 here, so the eight digits can
        // appear only if the box makes room for them.
        EXPECT_EQ(d.txt停用日期->text(), u("11305071"));
        d.scmd確定->click();
    });
    EXPECT_EQ(r, 仍開啟);
    EXPECT_EQ(訊息.最後內容(), u("「停用日期」日期輸入錯誤!"));
    EXPECT_EQ(交接區().g停用日期, u("11305071"));
}

TEST_F(停用對話, 未來與過去的日期都接受) {
    // The years 1 and 199 are the two ends tried: the dialog checks that the date exists, not how
    // far it is from today.
    for (const char* 日期 : {"0010101", "1991231"}) {
        frm停用 d;
        模態執行(d, [&] {
            d.txt停用日期->setText(u(日期));
            d.scmd確定->click();
        });
        EXPECT_EQ(交接區().g停用日期, u(日期));
    }
    EXPECT_TRUE(訊息.紀錄().isEmpty());
}

TEST_F(停用對話, 只收數字Esc無作用Enter移到下一個控制項) {
    frm停用 d;
    const int r = 模態執行(d, [&] {
        d.txt停用日期->setFocus();
        // Letters and punctuation are dropped one by one while the digits around them stay,
        // leaving 1130507.
        打字(d.txt停用日期, u("11a3.05-07"));
        EXPECT_EQ(d.txt停用日期->text(), u("1130507"));
        // QDialog by itself rejects on Escape, and Enter may press a default button. Here neither
        // ends the dialog; Enter walks from the box to the date button to 確定.
        按(d.txt停用日期, Qt::Key_Escape);
        按(d.txt停用日期, Qt::Key_Return);
        EXPECT_EQ(d.focusWidget(), d.cmd日期);
        按(d.cmd日期, Qt::Key_Return);
        EXPECT_EQ(d.focusWidget(), d.scmd確定);
    });
    EXPECT_EQ(r, 仍開啟);
    EXPECT_EQ(交接區().g停用日期, u(""));
}

// A master's deactivation box: its date handed over trimmed, the answer put
// back; leaving the dialog puts the handed date back.
TEST_F(停用對話, 主檔停用日期方塊帶入並帶回) {
    QLineEdit 方塊;
    方塊.setText(u(" 1120101 "));
    // The answer is prepared first, because 編輯停用日期 does not return until its dialog has closed.
    於下個對話<frm停用>([](frm停用& d) {
        EXPECT_EQ(d.txt停用日期->text(), u("1120101"));
        d.txt停用日期->setText(u("1130507"));
        d.scmd確定->click();
    });
    編輯停用日期(&方塊, nullptr);
    EXPECT_EQ(方塊.text(), u("1130507"));
    方塊.setText(u(" 1120101 "));
    於下個對話<frm停用>([](frm停用& d) {
        d.txt停用日期->clear();
        d.scmd取消->click();
    });
    編輯停用日期(&方塊, nullptr);
    // After leaving, the box holds the date as it was handed over, so it loses its blanks although
    // nothing was confirmed.
    EXPECT_EQ(方塊.text(), u("1120101"));
}

}  // namespace

// The result contract shared by the small dialogs: confirmed, cancelled, or
// left by the close box.
TEST_F(停用對話, 結果分確定取消與關閉) {
    // One way of leaving the dialog, with the result it must report.
    struct 例 {
        const char* 說明;
        std::function<void(frm停用&)> 動作;
        對話結果 預期;
    };
    const 例 表[] = {
        {"confirm", [](frm停用& d) { d.scmd確定->click(); }, 對話結果::確定},
        {"cancel", [](frm停用& d) { d.scmd取消->click(); }, 對話結果::取消},
        {"close box", [](frm停用& d) { 按關閉鈕(&d); }, 對話結果::關閉},
    };
    for (const 例& c : 表) {
        交接區().g停用日期 = u("1120101");
        frm停用 d;
        // The result is 關閉 from the start, so a dialog that ends without either button reports
        // that it was closed.
        EXPECT_EQ(d.結果(), 對話結果::關閉) << c.說明;
        模態執行(d, [&] { c.動作(d); });
        EXPECT_EQ(d.結果(), c.預期) << c.說明;
    }
}
