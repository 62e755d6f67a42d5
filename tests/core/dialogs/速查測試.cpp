// The quick find dialog's result contract through the real dialog.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/frm速查.h"
#include "對話測試工具.h"
#include "core/表單交接.h"

namespace {

// Works the quick-find dialog with real keys and clicks and checks what it leaves in the shared
// hand-over area. Before each test that area gets a kind and a stale number. Constructing the
// dialog empties the number and confirming writes the typed one, while cancelling, the close
// button and Escape leave it empty.
class 速查對話 : public 對話測試 {
  protected:
    void SetUp() override {
        對話測試::SetUp();
        交接區().g速查 = u("傳票");
        交接區().g傳回單號 = u("舊的單號");  // left over from an earlier use
    }
};

TEST_F(速查對話, 傳票的標籤與長度且載入時清空傳回單號) {
    frm速查 d;
    EXPECT_TRUE(d.isModal());
    EXPECT_EQ(d.windowTitle(), u("速查"));
    EXPECT_EQ(d.lbl代號->text(), u("傳票單號:"));
    EXPECT_EQ(d.txt單號->maxLength(), 11);
    EXPECT_EQ(d.scmd確定->text(), u("確定"));
    EXPECT_EQ(d.scmd取消->text(), u("取消"));
    // Checked without running the dialog: construction alone drops the stale number.
    EXPECT_EQ(交接區().g傳回單號, u(""));
}

TEST_F(速查對話, 其他種類的單號欄也只收十一個字) {
    交接區().g速查 = u("");
    frm速查 d;
    EXPECT_EQ(d.txt單號->maxLength(), 11);
    模態執行(d, [&] {
        d.txt單號->setFocus();
        // Of fifteen characters typed, the first eleven stay.
        打字(d.txt單號, u("123456789012345"));
        d.scmd確定->click();
    });
    EXPECT_EQ(交接區().g傳回單號, u("12345678901"));
}

TEST_F(速查對話, 單號欄在前而Tab依序到確定與取消) {
    frm速查 d;
    模態執行(d, [&] {
        EXPECT_EQ(d.focusWidget(), d.txt單號);
        按(d.txt單號, Qt::Key_Tab);
        EXPECT_EQ(d.focusWidget(), d.scmd確定);
        按(d.scmd確定, Qt::Key_Tab);
        EXPECT_EQ(d.focusWidget(), d.scmd取消);
    });
}

TEST_F(速查對話, 確定傳回大寫且去空白的單號) {
    frm速查 d;
    const int r = 模態執行(d, [&] {
        d.txt單號->setFocus();
        // The leading blank takes one of the eleven places while typing and is removed on
        // confirming, which also raises ab to AB.
        打字(d.txt單號, u(" ab1130507"));
        d.scmd確定->click();
    });
    EXPECT_EQ(r, QDialog::Accepted);
    EXPECT_EQ(交接區().g傳回單號, u("AB1130507"));
}

TEST_F(速查對話, 單號欄按Enter立即確定) {
    frm速查 d;
    const int r = 模態執行(d, [&] {
        d.txt單號->setFocus();
        打字(d.txt單號, u("11305070001"));
        按(d.txt單號, Qt::Key_Return);
    });
    EXPECT_EQ(r, QDialog::Accepted);
    EXPECT_EQ(交接區().g傳回單號, u("11305070001"));
}

TEST_F(速查對話, 空白確定傳回空白) {
    frm速查 d;
    模態執行(d, [&] { d.scmd確定->click(); });
    EXPECT_EQ(交接區().g傳回單號, u(""));
}

TEST_F(速查對話, 取消與關閉鈕傳回空白) {
    {
        frm速查 d;
        const int r = 模態執行(d, [&] {
            d.txt單號->setText(u("X1"));
            d.scmd取消->click();
        });
        EXPECT_EQ(r, QDialog::Rejected);
        EXPECT_EQ(交接區().g傳回單號, u(""));
    }
    // The first dialog left this empty, so a stale value is put back to make the second check mean
    // something.
    交接區().g傳回單號 = u("舊的單號");
    {
        frm速查 d;
        模態執行(d, [&] {
            d.txt單號->setText(u("X1"));
            按關閉鈕(&d);
        });
        EXPECT_EQ(交接區().g傳回單號, u(""));
    }
}

TEST_F(速查對話, Esc沒有作用) {
    frm速查 d;
    const int r = 模態執行(d, [&] {
        d.txt單號->setText(u("X1"));
        按(d.txt單號, Qt::Key_Escape);
    });
    // QDialog by itself rejects on Escape, so this result shows that the dialog swallows the key.
    EXPECT_EQ(r, 仍開啟);
    EXPECT_EQ(交接區().g傳回單號, u(""));
}

}  // namespace
