// Column rules declared on a real spreadsheet grid: upper case, an edit that
// starts from the cell's text, Delete ignored, look-up keys and the buttons
// that stand for them, an entry cut to its Big5 length, and the row gate.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

#include "platform/grid/表格欄規則.h"
#include "platform/grid/試算表格.h"
#include "測試輔助.h"

namespace {

class 表格欄規則測試 : public ::testing::Test {
  protected:
    void SetUp() override {
        視窗 = std::make_unique<QWidget>();
        auto* 版面 = new QVBoxLayout(視窗.get());
        表格 = new 試算表格;
        鈕 = new QPushButton("輔助");
        版面->addWidget(表格);
        版面->addWidget(鈕);
        表格->設定欄標題({"代號", "名稱", "備註"});
        規則 = new 表格欄規則(*表格);
        規則->設定欄(1, {.大寫 = true,
                         .續寫 = true,
                         .不可刪除 = true,
                         .查詢鍵 = {{Qt::Key_F9, [this](int 列, const QString& 文字) {
                                         查詢文字 << 文字;
                                         if (!查到) return false;
                                         表格->設定文字(列, 1, "A1");
                                         表格->設定文字(列, 2, "甲");
                                         return true;
                                     }}}});
        規則->設定欄(2, {.不可刪除 = true});
        規則->設定欄(3, {.位元組 = 4, .超長訊息 = "太長"});
        規則->設定提示([this](const QString& 訊息) { 提示 << 訊息; });
        規則->設定列閘([this] { return !閘關列.contains(表格->目前列()); }, [this] { ++拒絕; });
        表格->設定作用中儲存格(1, 1);
        規則->加入按鈕(鈕, 1, Qt::Key_F9);
        視窗->resize(600, 400);
        視窗->show();
        視窗->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(視窗.get()));
        表格->setFocus();
    }

    void 按(int 鍵, Qt::KeyboardModifiers 修飾 = Qt::NoModifier) {
        QTest::keyClick(表格, Qt::Key(鍵), 修飾);
    }
    bool 灰底() const { return 鈕->palette().color(QPalette::Button) == 表格欄規則::停用底色(); }

    std::unique_ptr<QWidget> 視窗;
    試算表格* 表格 = nullptr;
    QPushButton* 鈕 = nullptr;
    表格欄規則* 規則 = nullptr;
    QStringList 查詢文字;
    bool 查到 = true;
    QList<int> 閘關列;
    int 拒絕 = 0;
    QStringList 提示;
};

TEST_F(表格欄規則測試, 大寫續寫截取與不可刪除依欄) {
    表格->設定文字(1, 1, "X1");
    表格->設定文字(1, 2, "名");
    表格->設定文字(1, 3, "舊");
    struct 例 {
        int 欄;
        QString 輸入, 結果;
    };
    // Column 1 goes on from its text in upper case; column 3 starts afresh
    // and takes 4 Big5 bytes: a longer entry is cut with the message.
    for (const 例& c : {例{1, "b2", "X1B2"}, 例{3, "b2", "b2"}, 例{3, "一二三", "一二"}}) {
        表格->設定作用中儲存格(1, c.欄);
        輸入(表格, c.輸入);
        按(Qt::Key_Return);
        EXPECT_EQ(表格->文字(1, c.欄), c.結果) << c.欄;
    }
    EXPECT_EQ(提示, QStringList{"太長"});
    // Delete leaves columns 1 and 2 alone and empties column 3.
    for (const auto& [欄, 留下] : {std::pair{1, true}, std::pair{2, true}, std::pair{3, false}}) {
        const QString 原 = 表格->文字(1, 欄);
        表格->設定作用中儲存格(1, 欄);
        按(Qt::Key_Delete);
        EXPECT_EQ(表格->文字(1, 欄), 留下 ? 原 : QString()) << 欄;
    }
}

TEST_F(表格欄規則測試, 查詢鍵填列後右移並跟隨按鈕) {
    // F9 while typing: the action gets the entry, the edit is dropped, the
    // filled row stays and the cursor moves on; the button greys there.
    EXPECT_TRUE(鈕->isEnabled());
    EXPECT_FALSE(灰底());
    輸入(表格, "k");
    按(Qt::Key_F9);
    EXPECT_EQ(查詢文字, QStringList{"K"});
    EXPECT_FALSE(表格->編輯中());
    EXPECT_EQ(表格->文字(1, 1), "A1");
    EXPECT_EQ(表格->目前欄(), 2);
    EXPECT_FALSE(鈕->isEnabled());
    EXPECT_TRUE(灰底());
    // No look-up outside its column, nor with a modifier.
    按(Qt::Key_F9);
    按(Qt::Key_Left);
    EXPECT_TRUE(鈕->isEnabled());
    EXPECT_FALSE(灰底());
    按(Qt::Key_F9, Qt::ShiftModifier);
    EXPECT_EQ(查詢文字.size(), 1);
    // The button presses the key in the current cell; nothing found keeps
    // the cursor where it is.
    查到 = false;
    表格->設定作用中儲存格(2, 1);
    鈕->click();
    EXPECT_EQ(查詢文字.last(), "");
    EXPECT_EQ(表格->目前欄(), 1);
    EXPECT_TRUE(表格->hasFocus());
}

TEST_F(表格欄規則測試, 列閘只放行游標鍵且不改按鈕) {
    表格->設定文字(1, 1, "A1");
    閘關列 = {3};
    // Greyed in column 2, then moved into the closed row: the buttons stay.
    表格->設定作用中儲存格(2, 2);
    規則->更新按鈕();
    按(Qt::Key_Down);
    ASSERT_EQ(表格->目前列(), 3);
    按(Qt::Key_Left);
    EXPECT_EQ(表格->目前欄(), 1);
    EXPECT_FALSE(鈕->isEnabled());
    // Characters, Enter and Backspace are refused with the form's message;
    // Delete, F2 and the look-up key are swallowed without one.
    表格->設定文字(3, 1, "Z");
    輸入(表格, "a");
    按(Qt::Key_Return);
    按(Qt::Key_Backspace);
    EXPECT_EQ(拒絕, 3);
    for (int 鍵 : {Qt::Key_Delete, Qt::Key_F2, Qt::Key_F9}) 按(鍵);
    EXPECT_EQ(拒絕, 3);
    EXPECT_FALSE(表格->編輯中());
    EXPECT_EQ(表格->文字(3, 1), "Z");
    EXPECT_TRUE(查詢文字.isEmpty());
    EXPECT_EQ(表格->目前列(), 3);
    // An edit started there by a double click: Esc abandons it.
    const QRect 格 = 表格->visualRect(表格->model()->index(2, 1));
    QTest::mouseDClick(表格->viewport(), Qt::LeftButton, {}, 格.center());
    ASSERT_TRUE(表格->編輯中());
    按(Qt::Key_Escape);
    EXPECT_FALSE(表格->編輯中());
    EXPECT_EQ(拒絕, 3);
    表格->設定作用中儲存格(3, 1);
    // The cursor keys still leave the row.
    按(Qt::Key_Up);
    EXPECT_EQ(表格->目前列(), 2);
    EXPECT_TRUE(鈕->isEnabled());
}

}  // namespace
