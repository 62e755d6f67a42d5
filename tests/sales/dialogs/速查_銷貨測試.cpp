// The slip quick find dialog's result contract through the real dialog, for
// each kind of slip that opens it.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/dialogs/對話測試工具.h"
#include "platform/forms/功能表單登錄.h"
#include "picklists/forms/挑選視窗.h"
#include "platform/database/資料庫.h"
#include "platform/grid/清單表格.h"
#include "sales/frm速查_銷貨.h"
#include "巢狀視窗.h"
#include "core/表單交接.h"

namespace {

// The tests drive the real dialog modally through 模態執行 and then read what it left in the shared
// 交接區. The kind goes into g速查 before the dialog is built, because the labels follow from it and
// are checked straight after construction. SetUp fills both result fields with stale text, so an
// empty result shows that the dialog cleared them. One customer and one vendor row give the pick
// windows something to choose.
class 銷貨速查對話 : public 對話測試 {
  protected:
    void SetUp() override {
        對話測試::SetUp();
        交接區().g傳回單號 = u("舊的單號");  // left over from an earlier use
        交接區().g主檔代號 = u("舊的客戶");
        資料庫連線 cn(資料庫.連線字串());
        cn.執行(u("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱) VALUES ('C001', '大華行')"));
        cn.執行(u("INSERT INTO 廠商資料 (廠商代號, 廠商簡稱) VALUES ('V001', '永豐公司')"));
    }
};

struct 種類標籤 {
    const char* 種類;
    const char* 單號;
    const char* 代號;
    const char* 挑選清單;
};

TEST_F(銷貨速查對話, 標籤與挑選清單依種類且載入時清空結果) {
    // An empty kind and the unlisted 傳票 expect the same texts and pick window as 銷貨, so sales is
    // the fallback and 進貨 alone switches to vendors.
    const 種類標籤 表[] = {
        {"銷貨", "銷貨單號:", "客戶名稱:", "frm客戶輔助視窗"},
        {"報價", "報價單號:", "客戶名稱:", "frm客戶輔助視窗"},
        {"進貨", "進貨單號:", "廠商名稱:", "frm廠商輔助視窗"},
        {"", "銷貨單號:", "客戶名稱:", "frm客戶輔助視窗"},
        {"傳票", "銷貨單號:", "客戶名稱:", "frm客戶輔助視窗"},
    };
    for (const auto& c : 表) {
        SCOPED_TRACE(c.種類);
        交接區().g速查 = u(c.種類);
        // Put back on each pass: the previous dialog has already emptied both fields, so later
        // passes would otherwise prove nothing.
        交接區().g傳回單號 = u("舊的單號");
        交接區().g主檔代號 = u("舊的客戶");
        frm速查_銷貨 d;
        EXPECT_TRUE(d.isModal());
        EXPECT_EQ(d.windowTitle(), u("速查"));
        EXPECT_EQ(d.lbl單號->text(), u(c.單號));
        EXPECT_EQ(d.lbl代號->text(), u(c.代號));
        EXPECT_EQ(d.txt銷貨單號->maxLength(), 10);
        EXPECT_EQ(d.txt代號->maxLength(), 20);
        EXPECT_EQ(d.scmd確定->text(), u("確 定"));
        EXPECT_EQ(d.scmd取消->text(), u("取 消"));
        // The pick button has no caption text, an icon in its place.
        EXPECT_TRUE(d.scmd代號->text().isEmpty());
        EXPECT_FALSE(d.scmd代號->icon().isNull());
        // Read before the dialog runs, which ties the clearing to construction and not to a
        // button.
        EXPECT_EQ(交接區().g傳回單號, u(""));
        EXPECT_EQ(交接區().g主檔代號, u(""));
        QString 開啟的;
        模態執行(d, [&] {
            // Queued before the click, since the pick window runs its own modal loop inside
            // click(). Passing &d keeps the helper waiting while the quick find dialog itself is
            // still the active modal window.
            在上層模態中([&](QDialog& w) { 開啟的 = w.objectName(); }, &d);
            d.scmd代號->click();
        });
        EXPECT_EQ(開啟的, u(c.挑選清單));
    }
}

TEST_F(銷貨速查對話, 挑選的簡稱放入代號欄而取消挑選不動) {
    const struct {
        const char* 種類;
        const char* 鍵;
        const char* 簡稱;
    } 表[] = {{"銷貨", "C001", "大華行"}, {"進貨", "V001", "永豐公司"}};
    for (const auto& c : 表) {
        SCOPED_TRACE(c.種類);
        交接區().g速查 = u(c.種類);
        frm速查_銷貨 d;
        模態執行(d, [&] {
            // A text that matches no record, so it shows whether a cancelled pick writes to the
            // box.
            d.txt代號->setText(u("原有"));
            在上層模態中([](QDialog& w) { w.reject(); }, &d);
            d.scmd代號->click();
            EXPECT_EQ(d.txt代號->text(), u("原有"));
            d.txt代號->setText(u(c.鍵));
            在上層模態中(
                [](QDialog& w) {
                    auto* 表格 = static_cast<挑選視窗&>(w).MSHFlexGrid1;
                    表格->setFocus();
                    // Return takes the current row: the typed code C001 comes back as the short
                    // name 大華行.
                    QTest::keyClick(表格, Qt::Key_Return);
                },
                &d);
            d.scmd代號->click();
            EXPECT_EQ(d.txt代號->text(), u(c.簡稱));
            d.scmd確定->click();
        });
        EXPECT_EQ(交接區().g主檔代號, u(c.簡稱));
        EXPECT_EQ(交接區().g傳回單號, u(""));
    }
}

TEST_F(銷貨速查對話, 確定傳回去空白的大寫值) {
    交接區().g速查 = u("銷貨");
    frm速查_銷貨 d;
    const int r = 模態執行(d, [&] {
        d.txt銷貨單號->setFocus();
        // The leading blank and the lower-case s must both go: " s11403001" is handed over as
        // S11403001, and "abc " as ABC.
        打字(d.txt銷貨單號, u(" s11403001"));
        d.txt代號->setFocus();
        打字(d.txt代號, u("abc "));
        d.scmd確定->click();
    });
    EXPECT_EQ(r, QDialog::Accepted);
    EXPECT_EQ(交接區().g傳回單號, u("S11403001"));
    EXPECT_EQ(交接區().g主檔代號, u("ABC"));
}

TEST_F(銷貨速查對話, 代號欄按Enter確定而單號欄按Enter換欄) {
    交接區().g速查 = u("報價");
    frm速查_銷貨 d;
    const int r = 模態執行(d, [&] {
        EXPECT_EQ(d.focusWidget(), d.txt銷貨單號);
        打字(d.txt銷貨單號, u("11403001"));
        按(d.txt銷貨單號, Qt::Key_Return);
        EXPECT_EQ(d.focusWidget(), d.txt代號);
        // Still open here, so Return in the number box moved the focus without confirming.
        EXPECT_TRUE(d.isVisible());
        打字(d.txt代號, u("大華行"));
        按(d.txt代號, Qt::Key_Return);
    });
    EXPECT_EQ(r, QDialog::Accepted);
    EXPECT_EQ(交接區().g傳回單號, u("11403001"));
    EXPECT_EQ(交接區().g主檔代號, u("大華行"));
}

TEST_F(銷貨速查對話, 兩欄空白確定傳回兩個空值) {
    frm速查_銷貨 d;
    模態執行(d, [&] { d.scmd確定->click(); });
    EXPECT_EQ(交接區().g傳回單號, u(""));
    EXPECT_EQ(交接區().g主檔代號, u(""));
}

TEST_F(銷貨速查對話, 取消與關閉鈕傳回空值) {
    for (bool 用關閉鈕 : {false, true}) {
        SCOPED_TRACE(用關閉鈕);
        frm速查_銷貨 d;
        const int r = 模態執行(d, [&] {
            // Both boxes hold text, so the empty results below show that rejecting drops what was
            // typed.
            d.txt銷貨單號->setText(u("X1"));
            d.txt代號->setText(u("Y1"));
            if (用關閉鈕)
                按關閉鈕(&d);
            else
                d.scmd取消->click();
        });
        EXPECT_EQ(r, QDialog::Rejected);
        EXPECT_EQ(交接區().g傳回單號, u(""));
        EXPECT_EQ(交接區().g主檔代號, u(""));
    }
}

TEST_F(銷貨速查對話, 以登錄名稱開啟) {
    EXPECT_TRUE(主選單::已註冊功能表單(u("frm速查_銷貨")));
    交接區().g速查 = u("進貨");
    QWidget* w = 主選單::取得或建立功能表單(u("frm速查_銷貨"));
    ASSERT_NE(w, nullptr);
    auto* d = dynamic_cast<frm速查_銷貨*>(w);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->lbl單號->text(), u("進貨單號:"));
    // The window was never shown or closed, so the test frees it itself.
    delete w;
}

}  // namespace
