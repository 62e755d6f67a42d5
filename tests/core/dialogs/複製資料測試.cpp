// The copy-record dialog: captions and limits by kind, the date lock, and its
// result contract through the real dialog.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/frm複製資料.h"
#include "core/複製資料.h"
#include "platform/forms/欄位工具.h"
#include "對話測試工具.h"
#include "core/表單交接.h"

namespace {

struct 種類案例 {
    const char* 種類;
    const char* 單號標籤;
    const char* 日期標籤;
    int 長度;
};

class 複製種類 : public 對話測試, public ::testing::WithParamInterface<種類案例> {};

TEST_P(複製種類, 標籤與單號長度依種類) {
    const 種類案例& c = GetParam();
    交接區().g複製種類 = u(c.種類);
    frm複製資料 d;
    EXPECT_EQ(d.lbl單號->text(), u(c.單號標籤));
    EXPECT_EQ(d.lbl日期->text(), u(c.日期標籤));
    EXPECT_EQ(d.txt單號->maxLength(), c.長度);
    EXPECT_EQ(d.txt日期->maxLength(), 7);
    // The key box takes as many Big5 bytes as its length, not more.
    d.txt單號->clear();
    打字(d.txt單號, u("中").repeated(c.長度));
    EXPECT_EQ(Big5::位元組數(d.txt單號->text()), c.長度 / 2 * 2);
}

INSTANTIATE_TEST_SUITE_P(表, 複製種類,
                         ::testing::Values(種類案例{"銷貨", "新銷貨單號:", "新銷貨日期:", 9},
                                           種類案例{"進貨", "新採購單號:", "新採購日期:", 9},
                                           種類案例{"報價", "新報價單號:", "新報價日期:", 9},
                                           種類案例{"產品", "新產品代號:", "新建檔日期:", 15},
                                           種類案例{"客戶", "新客戶代號:", "新建檔日期:", 10},
                                           種類案例{"傳票", "新傳票單號:", "新傳票日期:", 11},
                                           種類案例{"", "新訂單單號:", "新訂單日期:", 15},
                                           種類案例{"訂單", "新訂單單號:", "新訂單日期:", 15}));

struct 鎖定案例 {
    const char* 種類;
    const char* 管理者;
    const char* 銷貨細部;
    const char* 進貨細部;
    bool 鎖定;
};

class 複製日期鎖定 : public 對話測試, public ::testing::WithParamInterface<鎖定案例> {};

TEST_P(複製日期鎖定, 不可改日期的使用者不能改日期) {
    const 鎖定案例& c = GetParam();
    g().g使用者 = u("王小明");
    g().g管理者 = u(c.管理者);
    g().g銷貨作業細部 = u(c.銷貨細部);
    g().g進貨作業細部 = u(c.進貨細部);
    交接區().g複製種類 = u(c.種類);
    EXPECT_EQ(複製資料::日期鎖定(交接區().g複製種類, g()), c.鎖定);
    frm複製資料 d;
    EXPECT_EQ(d.txt日期->isReadOnly(), c.鎖定);
    EXPECT_EQ(可跳位(d.txt日期), !c.鎖定);
    if (c.鎖定) {
        EXPECT_EQ(取得背景色(d.txt日期), 唯讀背景色());
    }
}

INSTANTIATE_TEST_SUITE_P(
    表, 複製日期鎖定,
    ::testing::Values(鎖定案例{"銷貨", "", "1111111001", "", true},
                      鎖定案例{"銷貨", "", "111111100", "", false},  // position 10 absent
                      鎖定案例{"銷貨", "", "1111111000", "", false},
                      鎖定案例{"銷貨", "王小明", "1111111001", "", false},  // an administrator
                      鎖定案例{"進貨", "", "", "111111101", true},
                      鎖定案例{"進貨", "", "", "11111110", false},
                      鎖定案例{"進貨", "", "1111111001", "111111100", false},
                      鎖定案例{"報價", "", "1111111001", "111111101", false},
                      鎖定案例{"產品", "", "1111111001", "111111101", false}));

class 複製對話 : public 對話測試 {
  protected:
    void SetUp() override {
        對話測試::SetUp();
        // What a caller does before showing the dialog.
        交接區().g複製確定 = false;
        交接區().g傳回單號 = u("1130500012");
        交接區().g複製種類 = u("產品");
    }
};

TEST_F(複製對話, 開啟時帶入建議單號與今日日期並選取單號) {
    frm複製資料 d;
    EXPECT_TRUE(d.isModal());
    EXPECT_EQ(d.windowTitle(), u("複製資料"));
    EXPECT_EQ(d.scmd複製->text(), u("確定"));
    EXPECT_EQ(d.scmd取消->text(), u("取消"));
    模態執行(d, [&] {
        EXPECT_EQ(d.txt單號->text(), u("1130500012"));
        EXPECT_EQ(d.txt日期->text(), u("1130507"));
        EXPECT_EQ(d.focusWidget(), d.txt單號);
    });
}

TEST_F(複製對話, 確定傳回去空白的單號與日期) {
    frm複製資料 d;
    const int r = 模態執行(d, [&] {
        d.txt單號->setText(u(" p0099 "));
        d.txt日期->setText(u("1130601"));
        d.scmd複製->click();
    });
    EXPECT_EQ(r, QDialog::Accepted);
    EXPECT_TRUE(交接區().g複製確定);
    EXPECT_EQ(交接區().g傳回單號, u("P0099"));
    EXPECT_EQ(交接區().g傳回日期, u("1130601"));
}

// A master's copy: the kind and the proposed key handed over, the answer
// returned.
TEST_F(複製對話, 主檔詢問複製) {
    交接區().g複製確定 = true;
    於下個對話<frm複製資料>([](frm複製資料& d) {
        EXPECT_EQ(d.lbl單號->text(), u("新客戶代號:"));
        EXPECT_EQ(d.txt單號->text(), u("C0012"));
        d.scmd複製->click();
    });
    EXPECT_TRUE(詢問複製(u("客戶"), u("C0012"), nullptr));
    EXPECT_EQ(交接區().g複製種類, u("客戶"));
    EXPECT_EQ(交接區().g傳回單號, u("C0012"));
    於下個對話<frm複製資料>([](frm複製資料& d) { d.scmd取消->click(); });
    EXPECT_FALSE(詢問複製(u("產品"), u("P1"), nullptr));
    // The close box: not confirmed either (the flag was cleared before).
    於下個對話<frm複製資料>([](frm複製資料& d) { d.close(); });
    EXPECT_FALSE(詢問複製(u("產品"), u("P1"), nullptr));
}

TEST_F(複製對話, 建議單號不因改日期而變) {
    frm複製資料 d;
    模態執行(d, [&] {
        d.txt日期->setText(u("1121231"));
        d.scmd複製->click();
    });
    EXPECT_EQ(交接區().g傳回單號, u("1130500012"));
    EXPECT_EQ(交接區().g傳回日期, u("1121231"));
}

TEST_F(複製對話, 六位數日期補零成七位) {
    frm複製資料 d;
    模態執行(d, [&] {
        d.txt日期->setText(u("990228"));
        d.scmd複製->click();
    });
    EXPECT_TRUE(交接區().g複製確定);
    EXPECT_EQ(交接區().g傳回日期, u("0990228"));
}

TEST_F(複製對話, 離開日期欄時六位數補零且進入欄位時全選) {
    frm複製資料 d;
    模態執行(d, [&] {
        ASSERT_TRUE(啟用視窗(&d));
        d.txt單號->setFocus();
        按(d.txt單號, Qt::Key_Return);
        ASSERT_EQ(d.focusWidget(), d.txt日期);
        EXPECT_EQ(d.txt日期->selectedText(), u("1130507")) << "the date is selected on entry";
        d.txt日期->setText(u("990228"));
        按(d.txt日期, Qt::Key_Return);
        EXPECT_EQ(d.focusWidget(), d.scmd複製);
        EXPECT_EQ(d.txt日期->text(), u("0990228"));
        按(d.scmd複製, Qt::Key_Backtab);
        EXPECT_EQ(d.txt日期->selectedText(), u("0990228"));
        按(d.txt日期, Qt::Key_Backtab);
        EXPECT_EQ(d.focusWidget(), d.txt單號);
        EXPECT_EQ(d.txt單號->selectedText(), u("1130500012"));
    });
    EXPECT_FALSE(交接區().g複製確定);
}

TEST_F(複製對話, 空白日期視為有效並傳回空白) {
    frm複製資料 d;
    模態執行(d, [&] {
        d.txt日期->clear();
        d.scmd複製->click();
    });
    EXPECT_TRUE(交接區().g複製確定);
    EXPECT_EQ(交接區().g傳回日期, u(""));
}

TEST_F(複製對話, 不存在的日期被拒絕且對話框不關閉) {
    frm複製資料 d;
    const int r = 模態執行(d, [&] {
        d.txt日期->setText(u("1130230"));
        d.scmd複製->click();
        EXPECT_EQ(d.focusWidget(), d.txt日期);
        EXPECT_EQ(d.txt日期->selectedText(), u("1130230"));
    });
    EXPECT_EQ(r, 仍開啟);
    ASSERT_EQ(訊息.紀錄().size(), 1);
    EXPECT_EQ(訊息.最後內容(), u("「日期」輸入錯誤!"));
    EXPECT_EQ(訊息.最後標題(), u("錯誤"));
    EXPECT_EQ(訊息.紀錄().last().圖示, 訊息圖示::驚嘆);
    EXPECT_FALSE(交接區().g複製確定);
    EXPECT_EQ(交接區().g傳回單號, u("1130500012"));
    EXPECT_EQ(交接區().g傳回日期, u(""));
}

TEST_F(複製對話, 取消設定未確定) {
    交接區().g複製確定 = true;  // left over from an earlier copy
    frm複製資料 d;
    const int r = 模態執行(d, [&] {
        d.txt單號->setText(u("X1"));
        d.scmd取消->click();
    });
    EXPECT_EQ(r, QDialog::Rejected);
    EXPECT_FALSE(交接區().g複製確定);
    EXPECT_EQ(交接區().g傳回單號, u("1130500012"));
}

TEST_F(複製對話, 關閉鈕不改變任何值) {
    frm複製資料 d;
    const int r = 模態執行(d, [&] {
        d.txt單號->setText(u("X1"));
        按關閉鈕(&d);
    });
    EXPECT_EQ(r, QDialog::Rejected);
    EXPECT_FALSE(交接區().g複製確定);
    EXPECT_EQ(交接區().g傳回單號, u("1130500012"));
    EXPECT_EQ(交接區().g傳回日期, u(""));
}

TEST_F(複製對話, Esc沒有作用) {
    frm複製資料 d;
    const int r = 模態執行(d, [&] {
        按(d.txt單號, Qt::Key_Escape);
        按(d.scmd複製, Qt::Key_Escape);
        按(&d, Qt::Key_Escape);
    });
    EXPECT_EQ(r, 仍開啟);
    EXPECT_FALSE(交接區().g複製確定);
}

TEST_F(複製對話, Enter移到下一欄而確定鈕上的Enter就是確定) {
    frm複製資料 d;
    const int r = 模態執行(d, [&] {
        d.txt單號->setFocus();
        按(d.txt單號, Qt::Key_Return);
        EXPECT_EQ(d.focusWidget(), d.txt日期);
        EXPECT_FALSE(交接區().g複製確定) << "Enter in a box confirms nothing";
        按(d.txt日期, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(d.focusWidget(), d.scmd複製);
        d.scmd複製->setFocus();
        按(d.scmd複製, Qt::Key_Return);
    });
    EXPECT_EQ(r, QDialog::Accepted);
    EXPECT_TRUE(交接區().g複製確定);
}

TEST_F(複製對話, 鎖定的日期跳過且傳回今日) {
    g().g使用者 = u("業務");
    g().g銷貨作業細部 = u("1111111001");
    交接區().g複製種類 = u("銷貨");
    交接區().g傳回單號 = u("113050012");
    frm複製資料 d;
    模態執行(d, [&] {
        d.txt單號->setFocus();
        按(d.txt單號, Qt::Key_Return);
        EXPECT_EQ(d.focusWidget(), d.scmd複製)
            << "the locked date box is out of the tab order: "
            << (d.focusWidget() ? d.focusWidget()->objectName().toStdString() : "");
        打字(d.txt日期, u("1"));
        EXPECT_EQ(d.txt日期->text(), u("1130507"));
        d.scmd複製->click();
    });
    EXPECT_TRUE(交接區().g複製確定);
    EXPECT_EQ(交接區().g傳回日期, u("1130507"));
    EXPECT_EQ(交接區().g傳回單號, u("113050012"));
}

TEST_F(複製對話, 單號轉大寫而日期只收數字) {
    frm複製資料 d;
    模態執行(d, [&] {
        d.txt單號->clear();
        打字(d.txt單號, u("ab-1"));
        d.txt日期->clear();
        打字(d.txt日期, u("1a13-0.5x07"));
        d.scmd複製->click();
    });
    EXPECT_EQ(交接區().g傳回單號, u("AB-1"));
    EXPECT_EQ(交接區().g傳回日期, u("1130507"));
}

TEST_F(複製對話, 比欄位長的建議單號完整顯示與傳回但不能再打字) {
    交接區().g複製種類 = u("銷貨");  // 9
    交接區().g傳回單號 = u("1130500012");
    frm複製資料 d;
    模態執行(d, [&] {
        EXPECT_EQ(d.txt單號->text(), u("1130500012"));
        d.txt單號->setFocus();
        d.txt單號->end(false);
        打字(d.txt單號, u("9"));
        EXPECT_EQ(d.txt單號->text(), u("1130500012"));
        d.scmd複製->click();
    });
    EXPECT_TRUE(交接區().g複製確定);
    EXPECT_EQ(交接區().g傳回單號, u("1130500012"));
}

TEST_F(複製對話, 單號欄的Big5長度限制) {
    交接區().g複製種類 = u("銷貨");  // 9
    frm複製資料 d;
    模態執行(d, [&] {
        d.txt單號->clear();
        打字(d.txt單號, u("中文字測A試B"));
        d.scmd複製->click();
    });
    EXPECT_EQ(交接區().g傳回單號, u("中文字測A"));
}

}  // namespace
