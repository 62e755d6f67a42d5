// The spreadsheet grid driven through its real widget: edit events, change
// notification, keys and filters, locks, hidden columns, formats, arrays,
// rows, search, Big5 limits and drop-down lists.

#include <gtest/gtest.h>

#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>

#include "platform/forms/訊息.h"
#include "platform/grid/試算表格.h"
#include "platform/system/系統.h"
#include "事件紀錄.h"
#include "測試輔助.h"

namespace {

const QStringList 明細標題{"序", "產品代號", "產品名稱", "數量", "單位", "單價", "小計"};

class 試算表格測試 : public ::testing::Test {
  protected:
    void SetUp() override {
        視窗 = std::make_unique<QWidget>();
        auto* 版面 = new QVBoxLayout(視窗.get());
        表格 = new 試算表格;
        其他 = new QLineEdit;
        版面->addWidget(表格);
        版面->addWidget(其他);
        表格->setObjectName("fml明細");
        表格->設定欄標題(明細標題);
        表格->設定欄格式(1, "0.0");
        表格->設定欄格式(4, "0.00");
        表格->設定欄格式(6, "0.0000");
        表格->設定欄格式(7, "0");
        視窗->resize(800, 500);
        視窗->show();
        視窗->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(視窗.get()));
        表格->setFocus();
    }

    void 按(int 鍵) { QTest::keyClick(表格, Qt::Key(鍵)); }
    void 輸入(const QString& 文字) { ::輸入(表格, 文字); }

    std::unique_ptr<QWidget> 視窗;
    試算表格* 表格 = nullptr;
    QLineEdit* 其他 = nullptr;
    QObject 情境;  // handlers of one test go with it
};

TEST_F(試算表格測試, 欄依標題尋找) {
    EXPECT_EQ(表格->欄數(), 7);
    EXPECT_EQ(表格->尋找欄("單位"), 5);
    EXPECT_EQ(表格->尋找欄("成本"), 0);
    EXPECT_EQ(表格->欄標題(2), "產品代號");
    EXPECT_EQ(表格->列數(), 16384);
    EXPECT_EQ(表格->目前列(), 1);
    EXPECT_EQ(表格->目前欄(), 1);
    EXPECT_EQ(視窗->findChild<試算表格*>("fml明細"), 表格);
}

TEST_F(試算表格測試, 輸入後Enter存入並往右移) {
    表格->設定作用中儲存格(1, 2);
    事件紀錄 開始(表格->編輯開始);
    事件紀錄 結束(表格->編輯結束);
    輸入("A001");
    ASSERT_TRUE(表格->編輯中());
    EXPECT_EQ(表格->編輯文字(), "A001");
    EXPECT_EQ(開始.count(), 1);
    EXPECT_EQ(std::get<0>(開始.last()).文字, "");  // typing starts from an empty text
    按(Qt::Key_Return);
    EXPECT_FALSE(表格->編輯中());
    ASSERT_EQ(結束.count(), 1);
    EXPECT_EQ(std::get<0>(結束.last()).文字, "A001");
    EXPECT_EQ(std::get<0>(結束.last()).列, 1);
    EXPECT_EQ(std::get<0>(結束.last()).欄, 2);
    EXPECT_EQ(表格->文字(1, 2), "A001");
    EXPECT_EQ(表格->目前欄(), 3);
    EXPECT_EQ(表格->最後使用列(), 1);
}

TEST_F(試算表格測試, 結束編輯處理者改寫文字) {
    表格->編輯結束.連接(&情境, [](編輯結束事件& e) {
        if (e.欄 == 4) e.文字 = QString::number(e.文字.toDouble() * 2);
    });
    表格->設定作用中儲存格(2, 4);
    輸入("1.25");
    按(Qt::Key_Return);
    EXPECT_EQ(表格->值(2, 4), QVariant(2.5));
    EXPECT_EQ(表格->文字(2, 4), "2.50");
}

TEST_F(試算表格測試, 結束編輯取消保留原內容且不移動) {
    表格->設定文字(1, 1, "1");
    表格->編輯結束.連接(&情境, [](編輯結束事件& e) { e.取消 = true; });
    事件紀錄 變更(表格->內容變更);
    事件紀錄 選取(表格->選取變更);
    表格->設定作用中儲存格(1, 1);
    輸入("9");
    按(Qt::Key_Return);
    EXPECT_FALSE(表格->編輯中());
    EXPECT_EQ(表格->文字(1, 1), "1.0");
    EXPECT_EQ(表格->目前欄(), 1);
    EXPECT_EQ(變更.count(), 0);
    EXPECT_EQ(選取.count(), 0);
}

TEST_F(試算表格測試, 處理者直接寫入的內容留下) {
    // A too long entry cut by the handler: what it wrote stays even though
    // the edit text still holds the whole entry.
    表格->編輯結束.連接(&情境, [this](編輯結束事件& e) {
        if (Big5::位元組數(e.文字) > 4) 表格->設定作用中文字(Big5::截取(e.文字, 4));
    });
    表格->設定作用中儲存格(1, 5);
    輸入("公斤公斤");
    按(Qt::Key_Return);
    EXPECT_EQ(表格->文字(1, 5), "公斤");
    // Also when what it wrote equals what the cell held.
    表格->設定作用中儲存格(1, 5);
    輸入("公斤克克");
    按(Qt::Key_Return);
    EXPECT_EQ(表格->文字(1, 5), "公斤");
}

TEST_F(試算表格測試, 內容變更每次編輯一次且不重入) {
    int 次數 = 0;
    // The totals handler writes into the grid; that must not call it again.
    表格->內容變更.連接(&情境, [this, &次數] {
        ++次數;
        double 合計 = 0;
        for (int r = 1; r <= 3; ++r) 合計 += 表格->數值(r, 4);
        表格->設定數值(10, 7, 合計);
    });
    // The end-edit handler writes two more cells: still one notification.
    表格->編輯結束.連接(&情境, [this](編輯結束事件& e) {
        if (e.欄 == 4) {
            表格->設定文字(e.列, 5, "個");
            表格->設定數值(e.列, 7, 100);
        }
    });
    表格->設定作用中儲存格(1, 4);
    輸入("3");
    按(Qt::Key_Return);
    EXPECT_EQ(次數, 1);
    EXPECT_EQ(表格->數值(10, 7), 3.0);
    EXPECT_EQ(表格->文字(1, 5), "個");

    // A write by code outside any handler is reported once; a batch once.
    表格->設定數值(2, 4, 4);
    EXPECT_EQ(次數, 2);
    EXPECT_EQ(表格->數值(10, 7), 7.0);
    {
        試算表格::批次 b(*表格);
        表格->設定數值(3, 4, 1);
        表格->設定數值(3, 6, 1);
        表格->刪除列(2);
    }
    EXPECT_EQ(次數, 3);
    EXPECT_EQ(表格->數值(10, 7), 4.0);
    EXPECT_EQ(表格->數值(9, 7), 7.0);  // the old total moved up with its row
    // Writing the same value again changes nothing.
    表格->設定數值(1, 4, 3);
    EXPECT_EQ(次數, 3);
}

TEST_F(試算表格測試, 編輯開始可取消或帶入原文) {
    表格->設定文字(1, 3, "螺絲");
    bool 取消 = true;
    表格->編輯開始.連接(&情境, [&](編輯開始事件& e) {
        if (取消)
            e.取消 = true;
        else
            e.文字 = 表格->文字(e.列, e.欄);
    });
    表格->設定作用中儲存格(1, 3);
    輸入("A");
    EXPECT_FALSE(表格->編輯中());
    EXPECT_EQ(表格->文字(1, 3), "螺絲");

    取消 = false;
    輸入("釘");
    ASSERT_TRUE(表格->編輯中());
    EXPECT_EQ(表格->編輯文字(), "螺絲釘");
    按(Qt::Key_Escape);
    EXPECT_FALSE(表格->編輯中());
    EXPECT_EQ(表格->文字(1, 3), "螺絲");
}

TEST_F(試算表格測試, F2以原值編輯而打字取代) {
    表格->設定數值(1, 6, 12.5);
    表格->設定作用中儲存格(1, 6);
    按(Qt::Key_F2);
    EXPECT_EQ(表格->編輯文字(), "12.5");
    按(Qt::Key_Escape);
    輸入("7");
    EXPECT_EQ(表格->編輯文字(), "7");
    按(Qt::Key_Tab);
    EXPECT_EQ(表格->文字(1, 6), "7.0000");
    EXPECT_EQ(表格->目前欄(), 7);
}

TEST_F(試算表格測試, 按鍵過濾與按鍵事件) {
    // Column 1 takes digits and "." only; the handler turns letters of
    // column 2 into upper case.
    表格->設定欄按鍵過濾(
        1, [](int k) { return (k >= '0' && k <= '9') || k == '.' || k == 8 || k == 13 ? k : 0; });
    表格->按鍵.連接(&情境, [this](按鍵事件& e) {
        if (表格->目前欄() == 2) e.按鍵 = QChar(e.按鍵).toUpper().unicode();
    });
    表格->設定作用中儲存格(1, 1);
    輸入("a1b.5");
    EXPECT_EQ(表格->編輯文字(), "1.5");
    按(Qt::Key_Return);
    EXPECT_EQ(表格->文字(1, 1), "1.5");
    EXPECT_EQ(表格->目前欄(), 2);
    輸入("ab1");
    EXPECT_EQ(表格->編輯文字(), "AB1");
    按(Qt::Key_Return);
    EXPECT_EQ(表格->文字(1, 2), "AB1");
}

TEST_F(試算表格測試, 按下鍵可丟棄按鍵) {
    表格->設定文字(1, 2, "A001");
    表格->按下鍵.連接(&情境, [this](按下鍵事件& e) {
        if (e.按鍵 == Qt::Key_Delete && 表格->目前欄() == 2) e.按鍵 = 0;
        if (e.按鍵 == Qt::Key_Return && 表格->作用中文字().trimmed().isEmpty()) e.按鍵 = 0;
    });
    表格->設定作用中儲存格(1, 2);
    按(Qt::Key_Delete);
    EXPECT_EQ(表格->文字(1, 2), "A001");
    表格->設定作用中儲存格(1, 3);
    按(Qt::Key_Return);  // empty cell: Enter discarded
    EXPECT_EQ(表格->目前欄(), 3);
    表格->設定文字(1, 3, "x");
    事件紀錄 變更(表格->內容變更);
    按(Qt::Key_Delete);  // column 3: Delete empties the cell
    EXPECT_EQ(表格->文字(1, 3), "");
    EXPECT_EQ(變更.count(), 1);
}

TEST_F(試算表格測試, 按鍵處理者讀寫輸入中的文字) {
    // Enter on an empty cell is refused, F9 in column 5 picks a unit and
    // moves on: the handlers judge and set the entry being typed.
    事件紀錄 結束(表格->編輯結束);
    表格->按下鍵.連接(&情境, [this](按下鍵事件& e) {
        if (e.按鍵 == Qt::Key_Return && 表格->作用中文字().trimmed().isEmpty()) e.按鍵 = 0;
        if (e.按鍵 == Qt::Key_F9 && 表格->目前欄() == 5) {
            表格->設定作用中文字("箱");
            表格->設定作用中儲存格(表格->目前列(), 6);
        }
    });
    表格->設定作用中儲存格(1, 2);
    按(Qt::Key_Return);
    EXPECT_EQ(表格->目前欄(), 2);
    輸入("A0");
    EXPECT_EQ(表格->作用中文字(), "A0");
    按(Qt::Key_Return);
    EXPECT_FALSE(表格->編輯中());
    EXPECT_EQ(表格->文字(1, 2), "A0");
    EXPECT_EQ(表格->目前欄(), 3);

    表格->設定作用中儲存格(1, 5);
    輸入("x");
    按(Qt::Key_F9);
    EXPECT_FALSE(表格->編輯中());
    EXPECT_EQ(表格->文字(1, 5), "箱");
    EXPECT_EQ(表格->目前欄(), 6);
    EXPECT_EQ(std::get<0>(結束.last()).文字, "箱");
    // Set while editing and then abandoned: the cell keeps what was set.
    表格->設定作用中儲存格(2, 5);
    輸入("y");
    表格->設定作用中文字("盒");
    按(Qt::Key_Escape);
    EXPECT_EQ(表格->文字(2, 5), "盒");
}

TEST_F(試算表格測試, 鎖定的欄與儲存格不能編輯) {
    表格->設定欄鎖定(7, true);
    表格->設定作用中儲存格(1, 7);
    輸入("5");
    EXPECT_FALSE(表格->編輯中());
    EXPECT_FALSE(表格->開始編輯());
    // A cell lock overrides the column's, both ways.
    表格->設定儲存格鎖定(2, 7, false);
    表格->設定儲存格鎖定(2, 3, true);
    EXPECT_TRUE(表格->可編輯(2, 7));
    EXPECT_FALSE(表格->可編輯(2, 3));
    表格->清除儲存格鎖定(2, 7);
    EXPECT_FALSE(表格->可編輯(2, 7));
    // Code still writes locked cells.
    表格->設定數值(1, 7, 10);
    EXPECT_EQ(表格->文字(1, 7), "10");
    // With input off nothing is editable.
    表格->設定可輸入(false);
    表格->設定作用中儲存格(1, 3);
    輸入("a");
    EXPECT_FALSE(表格->編輯中());
}

TEST_F(試算表格測試, 隱藏欄被跳過但保有值) {
    表格->設定欄隱藏(3, true);
    表格->設定文字(1, 3, "隱藏的名稱");
    表格->設定作用中儲存格(1, 2);
    按(Qt::Key_Return);
    EXPECT_EQ(表格->目前欄(), 4);
    EXPECT_FALSE(表格->可編輯(1, 3));
    EXPECT_EQ(表格->文字(1, 3), "隱藏的名稱");
    EXPECT_EQ(表格->取得範圍(1, 1, 1, 7)[0][2], QVariant("隱藏的名稱"));
    // Enter at the last visible column goes to the first visible one of the
    // next row.
    表格->設定欄隱藏(1, true);
    表格->設定作用中儲存格(1, 7);
    按(Qt::Key_Return);
    EXPECT_EQ(表格->目前列(), 2);
    EXPECT_EQ(表格->目前欄(), 2);
}

TEST_F(試算表格測試, 格式欄存數值文字欄存文字) {
    表格->設定文字(1, 2, "00123");  // a code keeps its zeros
    表格->設定文字(1, 4, "5.5");
    表格->設定文字(1, 6, "abc");  // not a number: kept as text
    EXPECT_EQ(表格->值(1, 2), QVariant("00123"));
    EXPECT_EQ(表格->值(1, 4), QVariant(5.5));
    EXPECT_EQ(表格->文字(1, 4), "5.50");
    EXPECT_EQ(表格->值(1, 6), QVariant("abc"));
    EXPECT_EQ(表格->數值(1, 6), 0.0);
    表格->設定數值(1, 7, 2.5);
    EXPECT_EQ(表格->文字(1, 7), "3");
    表格->設定數值(2, 7, 15 * 4.1);  // 61.5 meant, 61.49999999999999 in binary
    EXPECT_EQ(表格->文字(2, 7), "62");
    表格->設定數值(1, 1, 2.36);
    EXPECT_EQ(表格->文字(1, 1), "2.4");
    EXPECT_EQ(表格->數值(1, 1), 2.36);  // the format only shows
    表格->設定文字(1, 4, "");
    EXPECT_FALSE(表格->值(1, 4).isValid());
    // The view shows the formatted text, numbers to the right.
    auto i = 表格->model()->index(0, 6);
    EXPECT_EQ(i.data().toString(), "3");
    EXPECT_TRUE(i.data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight);
}

// An entry of a column of numbers (a number format, or marked) is read with
// its full-width forms as ASCII; one that is not a number is refused with a
// message and never stored (as 0 or otherwise). Other columns keep the text.
TEST_F(試算表格測試, 數字欄讀全形並拒絕非數字) {
    表格->設定欄數字(2, true);  // a column of numbers without a format
    EXPECT_TRUE(表格->欄數字(4));
    EXPECT_TRUE(表格->欄數字(2));
    EXPECT_FALSE(表格->欄數字(3));
    struct {
        int 欄;
        const char* 輸入;
        QVariant 存;         // what the cell holds after Enter
        const char* 交給;    // the entry 編輯結束 sees ("": not run)
    } 案例[] = {
        {4, "１２", 12.0, "12"},
        {4, "\u3000１，２００．５\u3000", 1200.5, "1200.5"},
        {4, "－５", -5.0, "-5"},
        {4, "＋７", 7.0, "+7"},
        {4, " 8 ", 8.0, "8"},
        {4, "十二", 3.0, ""},
        {4, "1.2.3", 3.0, ""},
        {4, "－", 3.0, ""},
        {4, "", QVariant(), ""},
        {2, "０１２", QString("012"), "012"},  // digits stay as typed, zeros too
        {2, "1,200", QString("1200"), "1200"},
        {2, "１２ａ", QString("3"), ""},
        {3, "１２", QString("１２"), "１２"},  // a text column keeps what was typed
    };
    for (const auto& c : 案例) {
        SCOPED_TRACE(c.輸入);
        訊息記錄器 訊息;
        表格->設定文字(1, c.欄, "3");
        表格->設定作用中儲存格(1, c.欄);
        事件紀錄 結束(表格->編輯結束);
        ASSERT_TRUE(表格->開始編輯());
        表格->編輯框()->setText(QString::fromUtf8(c.輸入));
        按(Qt::Key_Return);
        EXPECT_FALSE(表格->編輯中());
        EXPECT_EQ(表格->值(1, c.欄), c.存);
        const bool 拒絕 = QString::fromUtf8(c.交給).isEmpty() && QString::fromUtf8(c.輸入) != "";
        if (拒絕) {
            EXPECT_EQ(結束.count(), 0);
            ASSERT_EQ(訊息.紀錄().size(), 1);
            EXPECT_EQ(訊息.最後內容(), QString("「%1」欄位必須輸入數字!").arg(明細標題[c.欄 - 1]));
            EXPECT_EQ(訊息.最後標題(), "警告");
            EXPECT_EQ(表格->目前欄(), c.欄);  // the cursor stays on the cell
        } else {
            EXPECT_TRUE(訊息.紀錄().isEmpty());
            ASSERT_EQ(結束.count(), 1);
            EXPECT_EQ(std::get<0>(結束.last()).文字, QString::fromUtf8(c.交給));
        }
    }
}

// A refused entry is reported to the code that ends the edit (a save stops).
TEST_F(試算表格測試, 完成編輯回報被拒的數字) {
    訊息記錄器 訊息;
    表格->設定作用中儲存格(1, 4);
    ASSERT_TRUE(表格->開始編輯());
    表格->編輯框()->setText("abc");
    EXPECT_FALSE(表格->完成編輯());
    EXPECT_FALSE(表格->值(1, 4).isValid());
    ASSERT_TRUE(表格->開始編輯());
    表格->編輯框()->setText("４");
    EXPECT_TRUE(表格->完成編輯());
    EXPECT_EQ(表格->值(1, 4), QVariant(4.0));
}

// A cell's text wider than its column widens the column (never below the
// width set) so that it shows whole, in the cell's own font too; the column
// goes back to its width once the wide text is gone. A column shut at 0
// pixels and a hidden column stay as they are.
TEST_F(試算表格測試, 欄寬容下整個儲存格文字) {
    表格->設定欄寬字元(6, 10);
    表格->設定欄寬(5, 0);
    表格->設定欄隱藏(7, true);
    const int 單價寬 = 表格->欄寬(6), 小計寬 = 表格->欄寬(7);
    表格->設定文字(1, 6, "12.5");
    EXPECT_EQ(表格->欄寬(6), 單價寬);
    表格->設定文字(2, 6, "240000000");
    EXPECT_EQ(表格->文字(2, 6), "240000000.0000");
    EXPECT_GE(表格->欄寬(6), 表格->儲存格所需寬(2, 6));
    EXPECT_GT(表格->欄寬(6), 單價寬);
    const int 整寬 = 表格->欄寬(6);
    EXPECT_GE(整寬, 表格->fontMetrics().horizontalAdvance("240000000.0000") + 2);
    // A larger font in one cell widens again.
    儲存格樣式 大字;
    QFont f = 表格->font();
    f.setPointSize(f.pointSize() * 2);
    大字.字型 = f;
    表格->套用樣式(2, 6, 2, 6, 大字);
    EXPECT_GE(表格->欄寬(6), QFontMetrics(f).horizontalAdvance("240000000.0000"));
    表格->設定文字(3, 5, "一個很長很長很長的單位");
    表格->設定數值(3, 7, 1e12);
    EXPECT_EQ(表格->欄寬(5), 0);
    EXPECT_EQ(表格->欄寬(7), 小計寬);
    // Gone again: the column gives its room back.
    表格->清除範圍(2, 6, 2, 6);
    QCoreApplication::processEvents();
    EXPECT_EQ(表格->欄寬(6), 單價寬);
    // A column shown again fits what it holds.
    表格->設定欄隱藏(7, false);
    EXPECT_GE(表格->欄寬(7), 表格->儲存格所需寬(3, 7));
}

TEST_F(試算表格測試, 陣列複製進出) {
    QVector<QVector<QVariant>> 陣列{{1, "A001", "螺絲", "5.5", QVariant(), 2.25, 12},
                                    {2, "B002", " 帶空白 ", 3, "盒", QVariant(), QVariant()}};
    表格->設定列數(1);
    事件紀錄 變更(表格->內容變更);
    表格->設定範圍(1, 1, 陣列);
    EXPECT_EQ(變更.count(), 1);
    EXPECT_EQ(表格->列數(), 2);  // grew to take the second row
    EXPECT_EQ(表格->最後使用列(), 2);
    auto 出 = 表格->取得範圍(1, 1, 2, 7);
    ASSERT_EQ(出.size(), 2);
    EXPECT_EQ(出[0][0], QVariant(1.0));
    EXPECT_EQ(出[0][1], QVariant("A001"));
    EXPECT_EQ(出[0][3], QVariant(5.5));  // text read as a number in a number column
    EXPECT_FALSE(出[0][4].isValid());
    EXPECT_EQ(出[1][2], QVariant(" 帶空白 "));
    EXPECT_EQ(表格->文字(1, 6), "2.2500");
    // Columns beyond the sheet are left out, not wrapped.
    表格->設定範圍(2, 7, {{1, 2, 3}});
    EXPECT_EQ(表格->數值(2, 7), 1.0);
    EXPECT_EQ(表格->欄數(), 7);
}

TEST_F(試算表格測試, 插入與刪除列) {
    for (int r = 1; r <= 4; ++r) 表格->設定數值(r, 1, r);
    表格->設定列數(4);
    表格->插入列(2);
    EXPECT_EQ(表格->列數(), 5);  // the last row would have fallen off
    EXPECT_FALSE(表格->值(2, 1).isValid());
    EXPECT_EQ(表格->數值(3, 1), 2.0);
    EXPECT_EQ(表格->數值(5, 1), 4.0);
    表格->刪除列(2);
    EXPECT_EQ(表格->列數(), 5);  // a delete keeps the row count
    EXPECT_EQ(表格->數值(2, 1), 2.0);
    EXPECT_EQ(表格->最後使用列(), 4);
    表格->刪除列(1, 2);
    EXPECT_EQ(表格->數值(1, 1), 3.0);
    EXPECT_EQ(表格->最後使用列(), 2);
    // Fewer rows drop the cells below.
    表格->設定列數(1);
    EXPECT_EQ(表格->最後使用列(), 1);
    表格->設定列數(3);
    EXPECT_FALSE(表格->值(2, 1).isValid());
}

TEST_F(試算表格測試, 搜尋欄) {
    表格->設定數值(1, 1, 1);
    表格->設定數值(2, 1, 2.4);
    表格->設定文字(3, 1, "abc");
    EXPECT_EQ(表格->搜尋("2.4", 1, 1, 3), 2);
    EXPECT_EQ(表格->搜尋("2.40", 1, 1, 3), 2);
    EXPECT_EQ(表格->搜尋("2.36", 1, 1, 3), 2);  // shown as 2.4 in a "0.0" column
    EXPECT_EQ(表格->搜尋("1", 1, 1, 3), 1);     // shown as 1.0
    EXPECT_EQ(表格->搜尋("ABC", 1, 1, 3), 3);   // letter case ignored
    EXPECT_EQ(表格->搜尋("ab", 1, 1, 3), 0);    // the whole cell
    EXPECT_EQ(表格->搜尋("abc", 1, 1, 2), 0);   // outside the rows
    EXPECT_EQ(表格->搜尋("", 1, 1, 3), 0);
}

struct Big5案例 {
    const char* 名稱;
    int 上限;
    const char* 輸入;
    const char* 存入;
};

class 試算表格Big5上限 : public 試算表格測試, public ::testing::WithParamInterface<Big5案例> {};

TEST_P(試算表格Big5上限, 打字超過上限被拒) {
    const auto& c = GetParam();
    表格->設定欄位元組上限(3, c.上限);
    表格->設定作用中儲存格(1, 3);
    輸入(QString::fromUtf8(c.輸入));
    按(Qt::Key_Return);
    EXPECT_EQ(表格->文字(1, 3), QString::fromUtf8(c.存入)) << c.名稱;
    if (c.上限 > 0) {
        EXPECT_LE(Big5::位元組數(表格->文字(1, 3)), c.上限);
    }
}

INSTANTIATE_TEST_SUITE_P(上限表, 試算表格Big5上限,
                         ::testing::Values(Big5案例{"ASCII", 4, "abcdef", "abcd"},
                                           Big5案例{"Big5字", 4, "中文字", "中文"},
                                           Big5案例{"混合", 4, "a中文", "a中"},
                                           Big5案例{"剛好", 10, "12345中文", "12345中文"},
                                           Big5案例{"Big5以外", 4, "㐀㐀㐀㐀㐀", "㐀㐀㐀㐀"},
                                           Big5案例{"Big5以外混合", 4, "中㐀㐀㐀", "中㐀㐀"},
                                           Big5案例{"擴充區", 4, "😀😀😀😀😀", "😀😀😀😀"},
                                           Big5案例{"無上限", 0, "abcdefghijk", "abcdefghijk"}));

TEST_F(試算表格測試, Big5上限拒絕過長的貼上) {
    表格->設定欄位元組上限(5, 4);
    表格->設定作用中儲存格(1, 5);
    輸入("台");
    表格->編輯框()->insert("公斤公斤");
    EXPECT_EQ(表格->編輯文字(), "台");
    表格->編輯框()->insert("斤");
    EXPECT_EQ(表格->編輯文字(), "台斤");
    表格->完成編輯();
    EXPECT_EQ(表格->文字(1, 5), "台斤");
}

TEST_F(試算表格測試, 選取變更只報使用者的移動) {
    事件紀錄 選取(表格->選取變更);
    表格->設定作用中儲存格(3, 3);
    EXPECT_EQ(選取.count(), 0);
    按(Qt::Key_Down);
    EXPECT_EQ(選取.count(), 1);
    EXPECT_EQ(表格->目前列(), 4);
    // A handler that moves the active cell itself is not called again.
    表格->選取變更.連接(&情境, [this] { 表格->設定作用中儲存格(1, 1); });
    按(Qt::Key_Right);
    EXPECT_EQ(選取.count(), 2);
    EXPECT_EQ(表格->目前列(), 1);
}

TEST_F(試算表格測試, 點選別格時結束編輯) {
    事件紀錄 結束(表格->編輯結束);
    事件紀錄 點(表格->點選);
    表格->設定作用中儲存格(1, 3);
    輸入("鐵釘");
    QRect 格 = 表格->visualRect(表格->model()->index(3, 1));
    QTest::mouseClick(表格->viewport(), Qt::LeftButton, {}, 格.center());
    EXPECT_EQ(結束.count(), 1);
    EXPECT_EQ(表格->文字(1, 3), "鐵釘");
    EXPECT_EQ(表格->目前列(), 4);
    EXPECT_EQ(表格->目前欄(), 2);
    ASSERT_EQ(點.count(), 1);
    EXPECT_EQ(std::get<0>(點.last()), 4);
    EXPECT_EQ(std::get<1>(點.last()), 2);
}

TEST_F(試算表格測試, 焦點離開時結束編輯) {
    表格->設定作用中儲存格(1, 3);
    輸入("墊片");
    ASSERT_TRUE(表格->編輯框()->hasFocus());
    其他->setFocus(Qt::MouseFocusReason);
    EXPECT_FALSE(表格->編輯中());
    EXPECT_EQ(表格->文字(1, 3), "墊片");
}

TEST_F(試算表格測試, 結束編輯時顯示訊息不會重複結束) {
    // A handler that takes the focus away (as a message box does) while the
    // edit ends: the edit ends once and the entry is stored once.
    int 次數 = 0;
    表格->編輯結束.連接(&情境, [this, &次數](編輯結束事件&) {
        ++次數;
        其他->setFocus(Qt::OtherFocusReason);
        表格->setFocus(Qt::OtherFocusReason);
    });
    表格->設定作用中儲存格(1, 3);
    輸入("螺帽");
    按(Qt::Key_Return);
    EXPECT_EQ(次數, 1);
    EXPECT_EQ(表格->文字(1, 3), "螺帽");
    EXPECT_EQ(表格->目前欄(), 4);
}

TEST_F(試算表格測試, 結束編輯處理者開啟強制回應視窗) {
    // A modal dialog (a message box, a pick-list) opened by the handler runs
    // its own event loop and takes the focus; the edit still ends once.
    int 次數 = 0;
    表格->編輯結束.連接(&情境, [this, &次數](編輯結束事件& e) {
        ++次數;
        QDialog 對話框(視窗.get());
        QTimer::singleShot(0, &對話框, &QDialog::accept);
        對話框.exec();
        e.取消 = true;
    });
    表格->設定作用中儲存格(2, 1);
    輸入("5");
    按(Qt::Key_Return);
    EXPECT_EQ(次數, 1);
    EXPECT_FALSE(表格->編輯中());
    EXPECT_EQ(表格->文字(2, 1), "");
    EXPECT_EQ(表格->目前欄(), 1);
    // Ending an edit from code (a save button) runs the handler as well.
    輸入("6");
    表格->完成編輯();
    EXPECT_EQ(次數, 2);
}

TEST_F(試算表格測試, 下拉選單物件) {
    const int id = 表格->建立下拉選單物件(表格->objectName());
    ASSERT_GT(id, 0);
    EXPECT_EQ(表格->尋找下拉選單物件("fml明細"), id);
    EXPECT_EQ(表格->尋找下拉選單物件("別的"), 0);
    auto* 選單 = 表格->下拉選單物件(id);
    ASSERT_TRUE(選單);
    EXPECT_FALSE(選單->isVisible());
    選單->addItems({"個", "盒", "箱"});
    表格->設定作用中儲存格(2, 5);
    表格->放置下拉選單(id, 2, 5, 5, 3);
    選單->show();
    QRect 格 = 表格->visualRect(表格->model()->index(1, 4));
    EXPECT_EQ(選單->geometry().topLeft(), 格.topLeft());
    EXPECT_EQ(選單->maxVisibleItems(), 3);

    int 收到 = 0;
    表格->下拉選單變更.連接(&情境, [&](int 物件) {
        收到 = 物件;
        表格->設定作用中文字(表格->下拉選單物件(物件)->currentText());
    });
    選單->setCurrentIndex(1);
    emit 選單->activated(1);
    EXPECT_EQ(收到, id);
    EXPECT_EQ(表格->文字(2, 5), "盒");
    // A move by the user hides it.
    按(Qt::Key_Left);
    EXPECT_FALSE(選單->isVisible());
}

// Esc over an open list closes the list and only that: no handler of the
// keys hears it, the cell keeps its text, the cell stays where it was. With
// no list and no edit, Esc is the window's again (the key handlers hear it).
TEST_F(試算表格測試, Esc只關閉開啟的清單) {
    const int id = 表格->建立下拉選單物件(表格->objectName());
    auto* 選單 = 表格->下拉選單物件(id);
    選單->addItems({"個", "箱"});
    表格->設定文字(1, 5, "個");
    表格->設定作用中儲存格(1, 5);
    表格->放置下拉選單(id, 1, 5, 5, 2);
    選單->show();
    QStringList 聽到;
    表格->按下鍵.連接(&情境, [&](按下鍵事件& e) {
        if (e.按鍵 == Qt::Key_Escape) 聽到 << "按下鍵";
    });
    表格->按鍵.連接(&情境, [&](按鍵事件& e) {
        if (e.按鍵 == 27) 聽到 << "按鍵";
    });
    EXPECT_TRUE(表格->下拉選單開啟());
    EXPECT_TRUE(表格->持有Esc());
    EXPECT_TRUE(試算表格::由表格處理Esc(表格));
    EXPECT_TRUE(試算表格::由表格處理Esc(選單));
    EXPECT_FALSE(試算表格::由表格處理Esc(其他));
    按(Qt::Key_Escape);
    EXPECT_FALSE(選單->isVisible());
    EXPECT_FALSE(表格->持有Esc());
    EXPECT_FALSE(試算表格::由表格處理Esc(表格));
    EXPECT_TRUE(聽到.isEmpty()) << 聽到.join(',').toStdString();
    EXPECT_EQ(表格->文字(1, 5), "個");
    EXPECT_EQ(表格->目前列(), 1);
    EXPECT_EQ(表格->目前欄(), 5);
    按(Qt::Key_Escape);
    EXPECT_EQ(聽到, QStringList{"按下鍵"});
}

// Esc in an edit: the edit is abandoned (the typed-character handler may
// still keep it going by discarding the 27), never seen as a key of the
// window; the editor counts as the grid.
TEST_F(試算表格測試, 編輯中的Esc只放棄編輯) {
    表格->設定文字(1, 3, "螺絲");
    表格->設定作用中儲存格(1, 3);
    int 按下 = 0;
    bool 擋下 = true;
    表格->按下鍵.連接(&情境, [&](按下鍵事件& e) {
        if (e.按鍵 == Qt::Key_Escape) ++按下;
    });
    表格->按鍵.連接(&情境, [&](按鍵事件& e) {
        if (e.按鍵 == 27 && 擋下) e.按鍵 = 0;
    });
    輸入("釘");
    ASSERT_TRUE(表格->編輯中());
    EXPECT_TRUE(試算表格::由表格處理Esc(表格->編輯框()));
    按(Qt::Key_Escape);
    EXPECT_TRUE(表格->編輯中());
    擋下 = false;
    按(Qt::Key_Escape);
    EXPECT_FALSE(表格->編輯中());
    EXPECT_EQ(表格->文字(1, 3), "螺絲");
    EXPECT_EQ(按下, 0);
}

TEST_F(試算表格測試, 樣式合併) {
    儲存格樣式 s;
    s.填色 = QColor(255, 255, 192);
    s.上框 = 框線{框線樣式::髮線, QColor(255, 0, 255)};
    表格->套用樣式(1, 1, 1, 7, s);
    儲存格樣式 t;
    t.左框 = 框線{框線樣式::細線, Qt::black};
    表格->套用樣式(1, 2, 1, 2, t);
    const auto r = 表格->樣式(1, 2);
    EXPECT_EQ(*r.填色, QColor(255, 255, 192));
    EXPECT_EQ(r.上框->樣式, 框線樣式::髮線);
    EXPECT_EQ(r.左框->樣式, 框線樣式::細線);
    EXPECT_EQ(表格->model()->index(0, 0).data(Qt::BackgroundRole).value<QBrush>().color(),
              QColor(255, 255, 192));
    EXPECT_EQ(表格->最後使用列(), 0);  // a style is not data
    表格->清除範圍(1, 1, 1, 7);
    EXPECT_TRUE(表格->樣式(1, 2).空的());
}

TEST_F(試算表格測試, 樣式畫在格上且編輯框用格的字型) {
    QFont 大字(表格->font());
    大字.setPointSize(表格->font().pointSize() + 6);
    大字.setBold(true);
    儲存格樣式 s;
    s.填色 = QColor(255, 255, 192);
    s.字型 = 大字;
    s.文字色 = QColor(0, 0, 255);
    s.上框 = s.下框 = 框線{框線樣式::細線, QColor(255, 0, 255)};
    表格->套用樣式(2, 2, 2, 3, s);
    表格->設定文字(2, 2, "A001");
    const auto i = 表格->model()->index(1, 1);
    EXPECT_EQ(i.data(Qt::FontRole).value<QFont>(), 大字);
    EXPECT_EQ(i.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(0, 0, 255));
    表格->設定作用中儲存格(1, 1);
    const QImage 圖 = 表格->viewport()->grab().toImage();
    const QRect 格 = 表格->visualRect(i);
    EXPECT_EQ(圖.pixelColor(格.topLeft() + QPoint(4, 格.height() / 2)), QColor(255, 255, 192));
    EXPECT_EQ(圖.pixelColor(QPoint(格.center().x(), 格.top())), QColor(255, 0, 255));
    EXPECT_EQ(圖.pixelColor(QPoint(格.center().x(), 格.bottom())), QColor(255, 0, 255));
    // An unstyled cell: none of it.
    const QRect 別格 = 表格->visualRect(表格->model()->index(3, 1));
    EXPECT_NE(圖.pixelColor(別格.topLeft() + QPoint(4, 別格.height() / 2)), QColor(255, 255, 192));
    // The cell editor writes in the cell's font.
    表格->設定作用中儲存格(2, 2);
    按(Qt::Key_F2);
    ASSERT_TRUE(表格->編輯中());
    EXPECT_EQ(表格->編輯框()->font(), 大字);
    按(Qt::Key_Escape);
}

TEST_F(試算表格測試, 事件處理者隨情境物件消失) {
    int 次數 = 0;
    {
        QObject 暫時;
        表格->內容變更.連接(&暫時, [&] { ++次數; });
        表格->設定數值(1, 1, 1);
        EXPECT_EQ(次數, 1);
    }
    表格->設定數值(1, 1, 2);
    EXPECT_EQ(次數, 1);
    const int id = 表格->內容變更.連接([&] { ++次數; });
    表格->設定數值(1, 1, 3);
    EXPECT_EQ(次數, 2);
    表格->內容變更.中斷(id);
    表格->設定數值(1, 1, 4);
    EXPECT_EQ(次數, 2);
}

TEST_F(試算表格測試, 編輯中關閉表單不觸發事件) {
    int 次數 = 0;
    表格->編輯結束.連接([&](編輯結束事件&) { ++次數; });
    表格->設定作用中儲存格(1, 3);
    輸入("x");
    ASSERT_TRUE(表格->編輯中());
    視窗.reset();
    EXPECT_EQ(次數, 0);
}

}  // namespace

// Keys the cell editor leaves alone (or takes as a command): each goes
// through the grid's key event once and at most once on to the window, never
// back and forth between the grid and its editor, and the edit stays open.
struct 編輯框不收案例 {
    const char* 名稱;
    int 鍵;
    Qt::KeyboardModifiers 修飾;
};

class 試算表格編輯框不收鍵 : public 試算表格測試,
                            public ::testing::WithParamInterface<編輯框不收案例> {};

namespace {
// Counts the key presses of one key that reach a widget.
class 按鍵計數 : public QObject {
  public:
    explicit 按鍵計數(int 鍵) : 鍵_(鍵) {}
    int 次數 = 0;

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == 鍵_) ++次數;
        return false;
    }

  private:
    int 鍵_;
};
}  // namespace

TEST_P(試算表格編輯框不收鍵, 鍵不在表格與編輯框之間來回) {
    const auto& c = GetParam();
    int 按下次數 = 0;
    表格->按下鍵.連接(&情境, [&](按下鍵事件& e) {
        if (e.按鍵 == c.鍵) ++按下次數;
    });
    按鍵計數 視窗收到(c.鍵);
    視窗->installEventFilter(&視窗收到);
    表格->設定作用中儲存格(1, 2);
    輸入("A001");
    ASSERT_TRUE(表格->編輯中());
    ASSERT_EQ(QApplication::focusWidget(), 表格->編輯框());
    // Typed into the editor, as the user does, and sent to the grid while it
    // edits (the grid hands keys to its editor).
    for (QWidget* 收 : {static_cast<QWidget*>(表格->編輯框()), static_cast<QWidget*>(表格)}) {
        按下次數 = 0;
        視窗收到.次數 = 0;
        QTest::keyClick(收, Qt::Key(c.鍵), c.修飾);
        EXPECT_EQ(按下次數, 1) << c.名稱;
        EXPECT_LE(視窗收到.次數, 1) << c.名稱;
        EXPECT_TRUE(表格->編輯中()) << c.名稱;
    }
    // The edit goes on and ends as any edit: what the editor holds (an undo
    // or a letter of an Alt combination may have changed it) is stored.
    表格->編輯框()->deselect();
    表格->編輯框()->end(false);
    輸入("9");
    const QString 內容 = 表格->編輯文字();
    EXPECT_TRUE(內容.endsWith("9")) << c.名稱;
    按(Qt::Key_Return);
    EXPECT_FALSE(表格->編輯中());
    EXPECT_EQ(表格->文字(1, 2), 內容) << c.名稱;
}

INSTANTIATE_TEST_SUITE_P(
    鍵表, 試算表格編輯框不收鍵,
    ::testing::Values(編輯框不收案例{"Ctrl+A", Qt::Key_A, Qt::ControlModifier},
                      編輯框不收案例{"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier},
                      編輯框不收案例{"Ctrl+Shift+Z", Qt::Key_Z,
                                     Qt::ControlModifier | Qt::ShiftModifier},
                      編輯框不收案例{"Ctrl+B", Qt::Key_B, Qt::ControlModifier},
                      編輯框不收案例{"F3", Qt::Key_F3, Qt::NoModifier},
                      編輯框不收案例{"F5", Qt::Key_F5, Qt::NoModifier},
                      編輯框不收案例{"F12", Qt::Key_F12, Qt::NoModifier},
                      編輯框不收案例{"Alt+X", Qt::Key_X, Qt::AltModifier},
                      編輯框不收案例{"Alt+F4", Qt::Key_F4, Qt::AltModifier},
                      編輯框不收案例{"Ctrl+Alt+Q", Qt::Key_Q,
                                     Qt::ControlModifier | Qt::AltModifier}));
