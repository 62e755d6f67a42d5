// The field helpers driven through real widgets.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

#include "platform/forms/欄位工具.h"
#include "platform/system/系統.h"

namespace {

// Exercises the form field helpers on real Qt widgets: clearing, locking, colouring, centring, key
// filters, Enter and focus handling, and the busy cursor. Many tests build their own record form,
// in which two fields are tagged "-1" to be left out of clearing and unlocking. Tests that type
// show and activate the form first, because key focus needs an active window. The filter tests
// send the same rules through typing, pasting, the context menu, dropping and an input method.
// Clipboard, override cursor and system name belong to the whole process, so tests set them before
// relying on them.
QString u(const char* s) { return QString::fromUtf8(s); }

// A record form with the kinds of controls the helpers look at.
struct 測試表單 : QWidget {
    // Declaration order matters: each initializer adds its widget to the layout in turn, and
    // creation order gives the Tab order that the focus tests expect. The initializers run before
    // the constructor body, which can therefore use every pointer.
    QLineEdit* txt代號 = 加<QLineEdit>("txt代號");
    QLineEdit* txt固定 = 加<QLineEdit>("txt固定");  // tagged "-1"
    QTextEdit* txt備註 = 加<QTextEdit>("txt備註");
    QPlainTextEdit* txt說明 = 加<QPlainTextEdit>("txt說明");
    QComboBox* cbo單位 = 加<QComboBox>("cbo單位");
    QComboBox* cbo種類 = 加<QComboBox>("cbo種類");  // a fixed list tagged "-1"
    QComboBox* cbo名稱 = 加<QComboBox>("cbo名稱");  // editable
    QCheckBox* chk停用 = 加<QCheckBox>("chk停用");
    QLabel* lbl標題 = 加<QLabel>("lbl標題");
    QSpinBox* 數量 = 加<QSpinBox>("數量");

    測試表單() {
        txt代號->setText(u("C001"));
        txt固定->setText(u("固定值"));
        設定標記(txt固定, u("-1"));
        txt備註->setPlainText(u("備註"));
        txt說明->setPlainText(u("說明"));
        cbo單位->addItems({u("個"), u("箱")});
        cbo種類->addItems({u("甲"), u("乙")});
        設定標記(cbo種類, u("-1"));
        cbo名稱->setEditable(true);
        cbo名稱->addItem(u("名稱一"));
        // Set after the item is added, because the first item of an empty combo box becomes
        // current and would overwrite the typed text.
        cbo名稱->setEditText(u("打字"));
        chk停用->setChecked(true);
        lbl標題->setText(u("標題"));
        數量->setValue(5);
    }

    // The first call creates the layout. The form is the parent of each widget and deletes it. The
    // object name shows up in failure messages.
    template <typename T>
    T* 加(const char* 名稱) {
        if (!layout()) new QVBoxLayout(this);
        auto* w = new T(this);
        w->setObjectName(u(名稱));
        layout()->addWidget(w);
        return w;
    }
};

// The ASSERT inside returns from this helper, not from the calling test. It also requires the
// function to return void.
void 顯示並啟用(QWidget& w) {
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

TEST(清除畫面, 清空欄位但略過標記負一) {
    測試表單 f;
    清除畫面(&f);
    EXPECT_EQ(f.txt代號->text(), u(""));
    EXPECT_EQ(f.txt固定->text(), u("固定值"));
    EXPECT_TRUE(f.txt備註->toPlainText().isEmpty());
    EXPECT_TRUE(f.txt說明->toPlainText().isEmpty());
    EXPECT_EQ(f.cbo單位->count(), 0);  // the list goes too
    EXPECT_EQ(f.cbo種類->count(), 2);
    // The tagged combo box keeps its list and its selection, whereas the untagged ones lose both.
    EXPECT_EQ(f.cbo種類->currentText(), u("甲"));
    EXPECT_EQ(f.cbo名稱->count(), 0);
    EXPECT_EQ(f.cbo名稱->currentText(), u(""));
    // Other controls are not fields to clear.
    EXPECT_TRUE(f.chk停用->isChecked());
    EXPECT_EQ(f.lbl標題->text(), u("標題"));
    EXPECT_EQ(f.數量->value(), 5);
}

// The tag is looked at in one direction: locking takes every text and combo box, unlocking passes
// over those tagged "-1".
TEST(鎖定畫面, 鎖定全部而解除時略過標記負一) {
    測試表單 f;
    鎖定畫面(&f);
    for (QWidget* w : std::initializer_list<QWidget*>{f.txt代號, f.txt固定, f.txt備註, f.txt說明,
                                                      f.cbo單位, f.cbo種類, f.cbo名稱})
        EXPECT_TRUE(已鎖定(w)) << w->objectName().toStdString();
    EXPECT_FALSE(已鎖定(f.數量));  // not a text box or combo box

    解除鎖定畫面(&f);
    for (QWidget* w :
         std::initializer_list<QWidget*>{f.txt代號, f.txt備註, f.txt說明, f.cbo單位, f.cbo名稱})
        EXPECT_FALSE(已鎖定(w)) << w->objectName().toStdString();
    // Locked once, a "-1" field stays locked in edit mode.
    EXPECT_TRUE(已鎖定(f.txt固定));
    EXPECT_TRUE(已鎖定(f.cbo種類));
    // Clearing does not look at the lock.
    清除畫面(&f);
    EXPECT_EQ(f.txt代號->text(), u(""));
}

TEST(清除畫面, 子對話框的欄位屬於對話框) {
    // A dialog the form keeps as its child is a form of its own.
    測試表單 f;
    auto* 對話框 = new QDialog(&f);
    auto* txt對話 = new QLineEdit(u("對話框"), 對話框);
    auto* cbo對話 = new QComboBox(對話框);
    cbo對話->addItem(u("項目"));
    清除畫面(&f);
    鎖定畫面(&f);
    EXPECT_EQ(txt對話->text(), u("對話框"));
    EXPECT_EQ(cbo對話->count(), 1);
    EXPECT_FALSE(已鎖定(txt對話));
    EXPECT_FALSE(已鎖定(cbo對話));
    // Shows that the locking call did reach the form, so the untouched dialog fields are not the
    // result of a call that did nothing.
    EXPECT_TRUE(已鎖定(f.txt代號));
    // The dialog's own call reaches them.
    清除畫面(對話框);
    EXPECT_EQ(txt對話->text(), u(""));
    EXPECT_EQ(cbo對話->count(), 0);
}

TEST(鎖定畫面, 鎖定的欄位不接受輸入) {
    測試表單 f;
    顯示並啟用(f);
    鎖定畫面(&f);
    f.txt代號->setFocus();
    QTest::keyClicks(f.txt代號, u("X9"));
    EXPECT_EQ(f.txt代號->text(), u("C001"));

    f.cbo單位->setFocus();
    // The same key moves to index 1 after unlocking below, which proves that the lock is what
    // stops it here.
    QTest::keyClick(f.cbo單位, Qt::Key_Down);
    QTest::mouseClick(f.cbo單位, Qt::LeftButton);
    EXPECT_EQ(f.cbo單位->currentIndex(), 0);
    EXPECT_FALSE(f.cbo單位->view()->isVisible());

    f.cbo名稱->setFocus();
    QTest::keyClicks(f.cbo名稱, u("ab"));
    EXPECT_EQ(f.cbo名稱->currentText(), u("打字"));

    解除鎖定畫面(&f);
    f.cbo單位->setFocus();
    QTest::keyClick(f.cbo單位, Qt::Key_Down);
    EXPECT_EQ(f.cbo單位->currentIndex(), 1);
    f.txt代號->setFocus();
    // Puts the cursor at the end without selecting, so that X is appended and C001X results.
    f.txt代號->end(false);
    QTest::keyClicks(f.txt代號, u("X"));
    EXPECT_EQ(f.txt代號->text(), u("C001X"));
}

TEST(清除畫面, Vista上獨立工具列只上移一次) {
    QWidget 表單;
    auto* 獨立 = new QToolBar(&表單);
    獨立->move(10, 100);
    QMainWindow 主視窗;
    auto* 停靠 = 主視窗.addToolBar(u("tb"));
    const int 停靠y = 停靠->y();
    // Sixty twips, 1440 to the inch: 4 pixels at 96 dpi.
    const int 位移 = qRound(60 * 獨立->logicalDpiY() / 1440.0);
    // With a shift of zero, the comparisons below could not tell a moved toolbar from one left
    // alone.
    ASSERT_GT(位移, 0);

    系統資訊::設定作業系統名稱(u("Windows XP"));
    清除畫面(&表單);
    EXPECT_EQ(獨立->y(), 100);
    EXPECT_TRUE(取得標記(獨立).isEmpty());

    系統資訊::設定作業系統名稱(u("Windows Vista"));
    清除畫面(&表單);
    EXPECT_EQ(獨立->y(), 100 - 位移);
    // The toolbar's tag holds its y position from before the move. The second call finds it moved
    // already, so repeated clearing does not let it creep upwards.
    EXPECT_EQ(取得標記(獨立), u("100"));
    清除畫面(&表單);
    EXPECT_EQ(獨立->y(), 100 - 位移);
    清除畫面(&主視窗);
    // A toolbar docked in a main window is placed by that window's layout and must not be shifted.
    EXPECT_EQ(停靠->y(), 停靠y);
    // Ends the override, which would otherwise stay in force for later tests in this process.
    系統資訊::設定作業系統名稱(std::nullopt);
}

TEST(畫面置中, 下方多留420縲米) {
    QWidget 表單;
    const QRect 螢幕 = 表單.screen()->geometry();
    // 420 twips are 28 pixels at 96 dpi. On a screen 1080 high, a form of 200 then lands at (1080
    // - 200 - 28) / 2 = 426, a little above the true centre.
    const int 留白 = qRound(420 * 表單.logicalDpiY() / 1440.0);
    表單.resize(300, 200);
    畫面置中(&表單);
    EXPECT_EQ(表單.x(), 螢幕.x() + (螢幕.width() - 300) / 2);
    EXPECT_EQ(表單.y(), 螢幕.y() + (螢幕.height() - 200 - 留白) / 2);

    表單.resize(300, 螢幕.height() + 200);  // higher than the screen
    畫面置中(&表單);
    // The position is not clamped: with 200 pixels too many, the top ends up (-200 - 28) / 2 =
    // -114 from the screen's top at 96 dpi.
    EXPECT_LT(表單.y(), 螢幕.y());
}

TEST(欄位外觀, 唯讀與可編輯) {
    測試表單 f;
    const QColor 淡黃(255, 255, 192);
    EXPECT_EQ(唯讀背景色(), 淡黃);

    // Each full helper changes three things together: the lock, the tab stop and the background.
    // The next test covers the helpers that change just some of them.
    for (QWidget* w : std::initializer_list<QWidget*>{f.txt代號, f.txt備註, f.cbo單位, f.cbo名稱}) {
        const auto 名 = w->objectName().toStdString();
        唯讀欄位(w);
        EXPECT_TRUE(已鎖定(w)) << 名;
        EXPECT_FALSE(可跳位(w)) << 名;
        EXPECT_EQ(取得背景色(w), 淡黃) << 名;
        可編輯欄位(w);
        EXPECT_FALSE(已鎖定(w)) << 名;
        EXPECT_TRUE(可跳位(w)) << 名;
        EXPECT_EQ(取得背景色(w), 可編輯背景色()) << 名;
    }
    // The editable combo's own line edit shows the same colour.
    唯讀欄位(f.cbo名稱);
    EXPECT_EQ(f.cbo名稱->lineEdit()->palette().color(QPalette::Base), 淡黃);
}

TEST(欄位外觀, 只改屬性或只改顏色) {
    測試表單 f;
    const QColor 原色 = 取得背景色(f.txt代號);
    欄位唯讀(f.txt代號);
    EXPECT_TRUE(已鎖定(f.txt代號));
    EXPECT_FALSE(可跳位(f.txt代號));
    // 欄位唯讀 sets the lock and the tab stop and leaves the colour alone; 欄位反白 below does the
    // reverse.
    EXPECT_EQ(取得背景色(f.txt代號), 原色);

    f.txt代號->setEnabled(false);
    欄位可編輯(f.txt代號);
    // Making a field editable also enables it, besides lifting the lock.
    EXPECT_TRUE(f.txt代號->isEnabled());
    EXPECT_FALSE(已鎖定(f.txt代號));
    EXPECT_TRUE(可跳位(f.txt代號));

    欄位反白(f.txt說明);
    EXPECT_EQ(取得背景色(f.txt說明), 唯讀背景色());
    EXPECT_FALSE(已鎖定(f.txt說明));
    EXPECT_TRUE(可跳位(f.txt說明));

    // A check box has no lock; its tab stop and colour still change.
    唯讀欄位(f.chk停用);
    EXPECT_FALSE(可跳位(f.chk停用));
    EXPECT_EQ(取得背景色(f.chk停用), 唯讀背景色());
    可編輯欄位(f.chk停用);
    EXPECT_TRUE(可跳位(f.chk停用));
    EXPECT_EQ(f.chk停用->focusPolicy(), Qt::StrongFocus);  // its own policy back
    f.txt代號->setFocusPolicy(Qt::ClickFocus);             // clickable but out of the tab order
    欄位可編輯(f.txt代號);
    EXPECT_TRUE(可跳位(f.txt代號));
    可編輯欄位(f.lbl標題);  // a label never takes the focus
    EXPECT_EQ(f.lbl標題->focusPolicy(), Qt::NoFocus);
}

TEST(欄位外觀, 跳位控制Tab順序) {
    測試表單 f;
    顯示並啟用(f);
    欄位唯讀(f.txt固定);
    f.txt代號->setFocus();
    QTest::keyClick(f.txt代號, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f.txt備註);  // txt固定 is skipped
}

TEST(全選文字, 各種欄位) {
    測試表單 f;
    全選文字(f.txt代號);
    EXPECT_EQ(f.txt代號->selectedText(), u("C001"));
    全選文字(f.txt說明);
    EXPECT_EQ(f.txt說明->textCursor().selectedText(), u("說明"));
    全選文字(f.cbo名稱);
    EXPECT_EQ(f.cbo名稱->lineEdit()->selectedText(), u("打字"));
    全選文字(f.cbo單位);  // nothing to select, nothing breaks
    全選文字(nullptr);
}

TEST(按鍵過濾, 種類表) {
    struct {
        int 種類;
        const char* 接受;
    } 表[] = {
        {1, "0123456789"},   {2, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
        {3, "0123456789."},  {4, "0123456789.*"},
        {5, "0123456789.+"}, {6, "0123456789.-+"},
        {7, "0123456789-"},  {8, "YN.*"},
        {9, "V.*"},
        {10, "0123456789.-,"},
    };
    for (const auto& c : 表) {
        const QByteArray 接受(c.接受);
        // Starts at 1 because 0 is the filter's answer for a refused key.
        for (int 碼 = 1; 碼 < 128; ++碼) {
            // The whole chain of conditions decides between the code and 0. Backspace (8) and
            // Enter (13) pass for every kind. With kind 1, '5' stays 53 and 'a' becomes 0.
            int 預期 = 接受.contains(char(碼)) || 碼 == 8 || 碼 == 13 ? 碼 : 0;
            if (c.種類 == 2 && 碼 >= 'a' && 碼 <= 'z') 預期 = 碼 - 32;  // raised
            EXPECT_EQ(按鍵過濾(碼, c.種類), 預期) << "kind " << c.種類 << " key " << 碼;
        }
        // A code above 127 is refused by all ten kinds.
        EXPECT_EQ(按鍵過濾(u("中").at(0).unicode(), c.種類), 0) << c.種類;  // double-byte
    }
    // No filtering outside 1-10.
    for (int 種類 : {0, 11, -1, 99}) {
        EXPECT_EQ(按鍵過濾('a', 種類), 'a');
        // Kinds outside the table return the key as it came, double-byte characters included.
        EXPECT_EQ(按鍵過濾(u("中").at(0).unicode(), 種類), u("中").at(0).unicode());
    }
    // The examples of the lists.
    EXPECT_EQ(按鍵過濾('a', 2), 'A');
    EXPECT_EQ(按鍵過濾('.', 1), 0);
    EXPECT_EQ(按鍵過濾('-', 1), 0);
    EXPECT_EQ(按鍵過濾('-', 7), '-');
    // Kinds 8 and 9 do not raise letters as kind 2 does, so the lower-case form is refused.
    EXPECT_EQ(按鍵過濾('y', 8), 0);
    EXPECT_EQ(按鍵過濾('v', 9), 0);
    EXPECT_EQ(按鍵過濾(9, 1), 0);  // Tab is no character of a field
}

TEST(轉大寫, 字元) {
    EXPECT_EQ(轉大寫('a'), 'A');
    EXPECT_EQ(轉大寫('z'), 'Z');
    EXPECT_EQ(轉大寫('A'), 'A');
    EXPECT_EQ(轉大寫('1'), '1');
    EXPECT_EQ(轉大寫(8), 8);
    EXPECT_EQ(轉大寫(0x00E9), 0x00C9);  // é
    EXPECT_EQ(轉大寫(u("中").at(0).unicode()), u("中").at(0).unicode());
    EXPECT_EQ(轉大寫(0x00DF), 0x00DF);  // ß has no one-character capital
}

TEST(過濾文字, 貼上的內容) {
    EXPECT_EQ(過濾文字(u("1a2.3-4"), 1), u("1234"));
    EXPECT_EQ(過濾文字(u("ab c1D"), 2), u("ABCD"));
    EXPECT_EQ(過濾文字(u("12\r\n34"), 1), u("1234"));  // line breaks are not typed
    EXPECT_EQ(過濾文字(u("-1.5+2*"), 6), u("-1.5+2"));
    // Full-width digits (an input method's) are the ASCII ones; 中 is refused.
    EXPECT_EQ(過濾文字(u("１２3中"), 1), u("123"));
    EXPECT_EQ(過濾文字(u("－１．５＋２＊"), 6), u("-1.5+2"));
    EXPECT_EQ(過濾文字(u("\u3000１２\u3000"), 3), u("12"));
    EXPECT_EQ(過濾文字(u("１，２００"), 10), u("1,200"));
    // The lower-case y and n are dropped, not raised, as with typed keys.
    EXPECT_EQ(過濾文字(u("yYnN.*"), 8), u("YN.*"));
}

// Typing and pasting through the widgets.
class 按鍵輸入 : public testing::Test {
  protected:
    void SetUp() override { 顯示並啟用(f); }
    void 輸入(QWidget* w, const char* 文字) {
        w->setFocus();
        QTest::keyClicks(w, u(文字));
    }
    // googletest builds a new fixture object for each test, so filters and texts left on this form
    // do not reach the next one.
    測試表單 f;
};

TEST_F(按鍵輸入, 打字只留可接受的字元) {
    f.txt代號->clear();
    安裝按鍵過濾(f.txt代號, 1);
    輸入(f.txt代號, "12a.-3");
    EXPECT_EQ(f.txt代號->text(), u("123"));
    QTest::keyClick(f.txt代號, Qt::Key_Backspace);  // Backspace always passes
    EXPECT_EQ(f.txt代號->text(), u("12"));
    QTest::keyClick(f.txt代號, Qt::Key_Left);  // so do cursor keys
    // The cursor stands between 1 and 2 after the Left key, so Delete removes the 2 and leaves 1.
    QTest::keyClick(f.txt代號, Qt::Key_Delete);
    EXPECT_EQ(f.txt代號->text(), u("1"));
    QSignalSpy 按下Enter(f.txt代號, &QLineEdit::returnPressed);
    QTest::keyClick(f.txt代號, Qt::Key_Return);  // and Enter
    EXPECT_EQ(按下Enter.count(), 1);

    安裝按鍵過濾(f.txt代號, 2);  // installing again changes the kind
    f.txt代號->clear();
    輸入(f.txt代號, "ab1C-d");
    EXPECT_EQ(f.txt代號->text(), u("ABCD"));

    安裝按鍵過濾(f.txt代號, 8);
    f.txt代號->clear();
    輸入(f.txt代號, "yYnN.*v");
    EXPECT_EQ(f.txt代號->text(), u("YN.*"));

    安裝按鍵過濾(f.txt代號, 0);  // removed
    f.txt代號->clear();
    輸入(f.txt代號, "a-1");
    EXPECT_EQ(f.txt代號->text(), u("a-1"));
}

TEST_F(按鍵輸入, 轉大寫只送出一次變更) {
    f.txt代號->clear();
    安裝按鍵過濾(f.txt代號, 2);
    QStringList 變更;
    // textEdited is emitted for each user edit, so the list would show an extra step if a letter
    // were entered first and raised afterwards.
    QObject::connect(f.txt代號, &QLineEdit::textEdited, [&](const QString& t) { 變更 << t; });
    輸入(f.txt代號, "ab");
    EXPECT_EQ(變更, (QStringList{u("A"), u("AB")}));  // never a lower-case step
}

TEST_F(按鍵輸入, 多行與下拉欄位) {
    f.txt說明->clear();
    安裝按鍵過濾(f.txt說明, 3);
    輸入(f.txt說明, "1x.5y");
    EXPECT_EQ(f.txt說明->toPlainText(), u("1.5"));

    f.cbo名稱->setEditText(QString());
    // The filter is installed on the combo box but has to act on the text of its inner line edit.
    安裝按鍵過濾(f.cbo名稱, 2);
    輸入(f.cbo名稱, "a1b");
    EXPECT_EQ(f.cbo名稱->currentText(), u("AB"));
}

TEST_F(按鍵輸入, 貼上也經過過濾) {
    QApplication::clipboard()->setText(u("1a2.3-4\n5"));
    f.txt代號->clear();
    安裝按鍵過濾(f.txt代號, 1);
    f.txt代號->setFocus();
    QTest::keyClick(f.txt代號, Qt::Key_V, Qt::ControlModifier);
    // The line break is dropped like any other refused character and the 5 after it is kept; the
    // paste does not stop at the first line.
    EXPECT_EQ(f.txt代號->text(), u("12345"));
    // The second paste shortcut, also filtered; the text goes in at the cursor, after the first
    // paste.
    QTest::keyClick(f.txt代號, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(f.txt代號->text(), u("1234512345"));

    // Kind 2 raises the pasted letters.
    QApplication::clipboard()->setText(u("ab-c"));
    安裝按鍵過濾(f.cbo名稱, 2);
    f.cbo名稱->setEditText(QString());
    f.cbo名稱->setFocus();
    QTest::keyClick(f.cbo名稱, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.cbo名稱->currentText(), u("ABC"));

    QApplication::clipboard()->setText(u("x9.9y"));
    安裝按鍵過濾(f.txt說明, 3);
    f.txt說明->clear();
    f.txt說明->setFocus();
    QTest::keyClick(f.txt說明, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.txt說明->toPlainText(), u("9.9"));

    // A paste of nothing acceptable keeps the selection.
    QApplication::clipboard()->setText(u("abc"));
    f.txt代號->setText(u("777"));
    f.txt代號->selectAll();
    QTest::keyClick(f.txt代號, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.txt代號->text(), u("777"));

    // A locked field takes no paste.
    QApplication::clipboard()->setText(u("5"));
    f.txt代號->setReadOnly(true);
    f.txt代號->deselect();
    QTest::keyClick(f.txt代號, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.txt代號->text(), u("777"));
}

TEST_F(按鍵輸入, 右鍵選單的貼上經過過濾) {
    QApplication::clipboard()->setText(u("4x5"));
    f.txt代號->clear();
    安裝按鍵過濾(f.txt代號, 1);
    QContextMenuEvent 右鍵(QContextMenuEvent::Mouse, QPoint(5, 5),
                           f.txt代號->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(f.txt代號, &右鍵);
    auto* 選單 = f.txt代號->findChild<QMenu*>();
    ASSERT_NE(選單, nullptr);
    QAction* 貼上 = nullptr;
    for (QAction* a : 選單->actions())
        if (a->objectName() == u("edit-paste")) 貼上 = a;
    ASSERT_NE(貼上, nullptr);
    貼上->trigger();
    EXPECT_EQ(f.txt代號->text(), u("45"));
    選單->close();
}

// Qt delivers a drop only to the target of a running drag, so the drop is
// handed to the guard that the filter installed on the field.
bool 交給過濾器(QWidget* 欄位, QObject* 收件者, QEvent* e) {
    QObject* 過濾器 = 欄位->findChild<QObject*>(u("_按鍵過濾器"), Qt::FindDirectChildrenOnly);
    return 過濾器 && 過濾器->eventFilter(收件者, e);
}

TEST_F(按鍵輸入, 拖放的文字經過過濾) {
    f.txt代號->setText(u("XY"));
    安裝按鍵過濾(f.txt代號, 2);
    // The drop events keep a pointer to this object and do not copy it, so it must outlive them.
    // Changing its text serves the second drop.
    QMimeData 資料;
    資料.setText(u("ab-1c"));
    // At x = 0 the drop point lies before XY, so the filtered ABC goes in front.
    QDropEvent 放下(QPointF(0, 5), Qt::CopyAction | Qt::MoveAction, &資料, Qt::LeftButton,
                    Qt::NoModifier);
    EXPECT_TRUE(交給過濾器(f.txt代號, f.txt代號, &放下));
    EXPECT_EQ(f.txt代號->text(), u("ABCXY"));  // at the drop point
    // The source offers copy and move. Settling on copy keeps a dragging source from deleting its
    // own text.
    EXPECT_EQ(放下.dropAction(), Qt::CopyAction);

    f.txt說明->clear();
    安裝按鍵過濾(f.txt說明, 1);
    資料.setText(u("1a2"));
    QDropEvent 放下2(QPointF(5, 5), Qt::CopyAction, &資料, Qt::LeftButton, Qt::NoModifier);
    EXPECT_TRUE(交給過濾器(f.txt說明, f.txt說明->viewport(), &放下2));
    EXPECT_EQ(f.txt說明->toPlainText(), u("12"));

    // A locked field is left to refuse the drop itself.
    f.txt代號->setReadOnly(true);
    QDropEvent 放下3(QPointF(5, 5), Qt::CopyAction, &資料, Qt::LeftButton, Qt::NoModifier);
    EXPECT_FALSE(交給過濾器(f.txt代號, f.txt代號, &放下3));
    EXPECT_EQ(f.txt代號->text(), u("ABCXY"));
}

TEST_F(按鍵輸入, 輸入法送出的字也經過過濾) {
    f.txt代號->clear();
    安裝按鍵過濾(f.txt代號, 1);
    f.txt代號->setFocus();
    QInputMethodEvent 輸入法(QString(), {});
    // Committed text comes as an input method event and not as key presses, so a filter on keys
    // alone would miss it.
    輸入法.setCommitString(u("１２3中4"));
    QApplication::sendEvent(f.txt代號, &輸入法);
    EXPECT_EQ(f.txt代號->text(), u("1234"));  // full-width digits as ASCII
}

TEST_F(按鍵輸入, Enter移到下一欄) {
    安裝畫面Enter換欄(&f);
    f.txt代號->setFocus();
    QSignalSpy 按下Enter(f.txt代號, &QLineEdit::returnPressed);
    QTest::keyClick(f.txt代號, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.txt固定);
    // The key press is used up by the move, so the line edit never sees it and nothing bound to
    // returnPressed runs.
    EXPECT_EQ(按下Enter.count(), 0);
    // The keypad's Enter is a key code of its own in Qt and has to be handled beside Key_Return.
    QTest::keyClick(f.txt固定, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(QApplication::focusWidget(), f.txt備註);

    // A multi-line box keeps Enter for its line breaks.
    f.txt說明->clear();
    f.txt說明->setFocus();
    QTest::keyClick(f.txt說明, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.txt說明);
    EXPECT_EQ(f.txt說明->toPlainText(), u("\n"));

    // Combo boxes and check boxes move on too.
    f.cbo單位->setFocus();
    QTest::keyClick(f.cbo單位, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.cbo種類);
    f.chk停用->setFocus();
    QTest::keyClick(f.chk停用, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.數量);

    // Installing twice moves one field, not two.
    安裝Enter換欄(f.txt代號);
    f.txt代號->setFocus();
    QTest::keyClick(f.txt代號, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.txt固定);
}

TEST_F(按鍵輸入, Enter換欄搭配按鍵過濾) {
    安裝按鍵過濾(f.txt代號, 1);
    安裝Enter換欄(f.txt代號);
    f.txt代號->setFocus();
    // Kind 1 accepts Enter as a key, yet the focus must still move on with both handlers
    // installed.
    QTest::keyClick(f.txt代號, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.txt固定);
}

TEST_F(按鍵輸入, 取得焦點時選取全文) {
    安裝畫面選取全文(&f);
    // Moves the focus away first, so that the next line causes a real focus-in event.
    f.txt固定->setFocus();
    // QLineEdit selects its text by itself when reached by Tab, but not for this reason, so the
    // selection must come from the installed helper.
    f.txt代號->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(f.txt代號->selectedText(), u("C001"));
    QTest::keyClick(f.txt代號, Qt::Key_Tab);
    EXPECT_EQ(f.txt固定->selectedText(), u("固定值"));
    f.cbo名稱->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(f.cbo名稱->lineEdit()->selectedText(), u("打字"));
    // Typing then replaces the whole text.
    f.txt代號->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(f.txt代號, u("Z"));
    EXPECT_EQ(f.txt代號->text(), u("Z"));
}

TEST(忙碌游標, 離開範圍就恢復) {
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    {
        忙碌游標 外;
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        { 忙碌游標 內; }
        // The inner object has taken back its own cursor and the outer one still holds. Nested
        // uses end one by one.
        EXPECT_NE(QApplication::overrideCursor(), nullptr);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    try {
        忙碌游標 游標;
        // Unwinding destroys the local object, so the cursor comes back on an exception as well.
        throw 1;
    } catch (int) {
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
