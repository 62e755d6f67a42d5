// The Big5 length rule of text boxes, typed through a real line edit.
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "core/Big5輸入限制.h"
#include "對話測試工具.h"

namespace {

// One typing case: the starting text, with the cursor at its end, the limit, the keys typed and
// the text that must remain.
struct 打字案例 {
    const char* 說明;
    const char* 初始;
    int 長度;  // the box's maximum length
    const char* 輸入;
    const char* 預期;
};

class Big5打字 : public ::testing::TestWithParam<打字案例> {};

TEST_P(Big5打字, 超過長度的字元被拒絕) {
    const 打字案例& c = GetParam();
    QLineEdit 欄;
    // No limit is passed at installation, so maxLength serves twice: as Qt's limit in characters
    // and as the rule's limit in bytes.
    欄.setMaxLength(c.長度);
    欄.setText(u(c.初始));
    欄.setCursorPosition(欄.text().size());
    安裝Big5輸入限制(&欄);
    打字(&欄, u(c.輸入));
    EXPECT_EQ(欄.text(), u(c.預期)) << c.說明;
    // The bytes may not pass the limit, unless the starting text was already longer; then they may
    // not grow.
    EXPECT_LE(Big5::位元組數(欄.text()), qMax(c.長度, Big5::位元組數(u(c.初始)))) << c.說明;
}

// A multi-line box with its limit given takes the same rule.
TEST_P(Big5打字, 多行文字框同樣拒絕超過上限的字元) {
    const 打字案例& c = GetParam();
    // A multi-line box has no length in characters of its own.
    if (QString::fromUtf8(c.說明).contains(QStringLiteral("box's characters")))
        GTEST_SKIP() << c.說明;
    QPlainTextEdit 欄;
    欄.setPlainText(u(c.初始));
    欄.moveCursor(QTextCursor::End);
    安裝Big5輸入限制(&欄, c.長度);
    打字(&欄, u(c.輸入));
    EXPECT_EQ(欄.toPlainText(), u(c.預期)) << c.說明;
}

// The mixed case adds up to 1 + 4 x 2 = 9 bytes, so B is refused. An emoji counts one byte but
// takes two of QLineEdit's characters: four use 8 of 9 and a fifth does not fit. A multi-line box
// has no such second limit, hence its skip.
INSTANTIATE_TEST_SUITE_P(
    表, Big5打字,
    ::testing::Values(
        打字案例{"ASCII fills the box, one byte each", "", 9, "ABCDEFGHIJK", "ABCDEFGHI"},
        打字案例{"Big5 characters count two bytes", "", 9, "中文字測試", "中文字測"},
        打字案例{"ASCII and Big5 mixed up to the limit", "", 9, "A中文字測B", "A中文字測"},
        打字案例{"one byte left refuses a Big5 character", "ABCDEFGH", 9, "中", "ABCDEFGH"},
        打字案例{"one byte left still takes ASCII", "ABCDEFGH", 9, "中Z", "ABCDEFGHZ"},
        打字案例{"outside Big5 a character counts one byte", "", 9, "这这这这这这这这这这",
                 "这这这这这这这这这"},
        打字案例{"outside Big5 fills the last byte", "中文字測", 9, "é這", "中文字測é"},
        打字案例{"a surrogate pair counts one byte, the box's characters still hold", "", 9,
                 "😀😀😀😀😀", "😀😀😀😀"},
        打字案例{"the euro sign is in Big5: two bytes", "ABCDEFG", 9, "€€", "ABCDEFG€"},
        打字案例{"a full box refuses everything typed", "中文字測A", 9, "B這", "中文字測A"},
        打字案例{"the date box: seven digits", "113050", 7, "789", "1130507"}));

// An empty box of nine bytes, the limit taken from maxLength, with the rule already installed
// before any text is set.
class Big5限制 : public ::testing::Test {
  protected:
    void SetUp() override {
        欄.setMaxLength(9);
        安裝Big5輸入限制(&欄);
    }
    QLineEdit 欄;
};

TEST_F(Big5限制, 滿格時只有Enter退格刪除插入Home與End可用) {
    欄.setText(u("中文字測A"));  // 9 bytes
    欄.setCursorPosition(欄.text().size());
    按(&欄, Qt::Key_Left);
    EXPECT_EQ(欄.cursorPosition(), 5) << "an arrow is refused while the box is full";
    按(&欄, Qt::Key_Home);
    EXPECT_EQ(欄.cursorPosition(), 0);
    // Removing 中 frees two bytes, from 9 to 7, so the box is no longer full from here on.
    按(&欄, Qt::Key_Delete);
    EXPECT_EQ(欄.text(), u("文字測A"));
    按(&欄, Qt::Key_End);
    EXPECT_EQ(欄.cursorPosition(), 4);
    按(&欄, Qt::Key_Backspace);
    EXPECT_EQ(欄.text(), u("文字測"));
    // Below the limit again: typing and arrows work.
    打字(&欄, u("中A"));
    EXPECT_EQ(欄.text(), u("文字測中A"));
    // The typing filled the box again (6 + 2 + 1 = 9), so one character must go before the arrow
    // works: the cursor moves from 5 to 4, then to 3.
    按(&欄, Qt::Key_Backspace);
    按(&欄, Qt::Key_Left);
    EXPECT_EQ(欄.cursorPosition(), 3);
}

TEST_F(Big5限制, 貼上的文字截到剩餘長度且不影響前後文字) {
    欄.setText(u("AB"));
    欄.setCursorPosition(1);
    QGuiApplication::clipboard()->setText(u("中文字測試"));
    // Two bytes are taken and seven are left: three characters use six, and the fourth does not
    // fit into the last byte. B behind the cursor stays, and the cursor stands after the pasted
    // part.
    按(&欄, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(欄.text(), u("A中文字B"));
    EXPECT_EQ(欄.cursorPosition(), 4);
    EXPECT_EQ(Big5::位元組數(欄.text()), 8);
}

TEST_F(Big5限制, 滿格時貼上被拒絕) {
    欄.setText(u("ABCDEFGHI"));
    QGuiApplication::clipboard()->setText(u("XYZ"));
    按(&欄, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(欄.text(), u("ABCDEFGHI"));
    // Shift+Insert passes the key rule (Insert is allowed) but the paste
    // finds no room.
    按(&欄, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(欄.text(), u("ABCDEFGHI"));
}

TEST_F(Big5限制, 輸入法送出的文字也截到剩餘長度) {
    欄.setText(u("ABCDE"));
    欄.setCursorPosition(5);
    // An input method delivers its text as one commit event, not as key presses, so the rule has
    // to catch it separately. Five bytes plus two characters make nine.
    QInputMethodEvent 送出(QString(), {});
    送出.setCommitString(u("中文字"));
    QApplication::sendEvent(&欄, &送出);
    EXPECT_EQ(欄.text(), u("ABCDE中文"));
}

TEST_F(Big5限制, 選取的文字被取代時以取代後的長度計算) {
    欄.setText(u("中文字測"));  // 8 bytes
    // The selection is about to go, so its two bytes count as free: 8 - 2 + 2 = 8. Without that, 8
    // + 2 = 10 would be refused.
    欄.setSelection(0, 1);      // 中 selected
    打字(&欄, u("這"));
    EXPECT_EQ(欄.text(), u("這文字測"));
}

TEST_F(Big5限制, 程式設定的文字不受限制) {
    // The length in characters is now wider than the byte limit, so the two can be told apart; the
    // second installation replaces the fixture's limit.
    欄.setMaxLength(20);
    安裝Big5輸入限制(&欄, 9);
    欄.setText(u("中文字測試一"));  // 12 bytes, set by the program
    EXPECT_EQ(欄.text(), u("中文字測試一"));
    打字(&欄, u("A"));
    EXPECT_EQ(欄.text(), u("中文字測試一"));
    // Backspace must work even above the limit, or the user could never shorten such a text.
    按(&欄, Qt::Key_Backspace);
    EXPECT_EQ(欄.text(), u("中文字測試"));
}

TEST(Big5多行限制, 已有的長文保留完整只拒絕再輸入且貼上截到剩餘位元組) {
    QPlainTextEdit 欄;
    欄.setPlainText(u("中文字測試一"));  // 12 bytes, more than the limit
    安裝Big5輸入限制(&欄, 9);
    欄.moveCursor(QTextCursor::End);
    打字(&欄, u("A"));
    EXPECT_EQ(欄.toPlainText(), u("中文字測試一"));
    // Each Backspace takes two bytes, 12 to 10 to 8, which leaves one below the limit.
    按(&欄, Qt::Key_Backspace);
    按(&欄, Qt::Key_Backspace);
    EXPECT_EQ(欄.toPlainText(), u("中文字測"));
    欄.insertPlainText(u("XY這"));  // one byte left: a paste is cut to it
    EXPECT_EQ(欄.toPlainText(), u("中文字測X"));
    EXPECT_EQ(欄.textCursor().position(), 5);
}

TEST_F(Big5限制, 指定的位元組上限優先於欄位長度) {
    欄.setMaxLength(32767);
    安裝Big5輸入限制(&欄, 4);  // installing again changes the limit
    打字(&欄, u("中文字"));
    EXPECT_EQ(欄.text(), u("中文"));
}

// The arguments are the text before the cursor, the text to insert, the text after it and the
// limit in bytes. With AB before and a limit of 5, three bytes are left: 中 fits, and 文 is dropped
// whole. Text already over the limit leaves room for nothing.
TEST(Big5可插入文字, 依剩餘位元組截取且不切開雙位元組字) {
    EXPECT_EQ(Big5可插入文字(u("AB"), u("中文"), u(""), 5), u("中"));
    EXPECT_EQ(Big5可插入文字(u("AB"), u("中文"), u("C"), 5), u("中"));
    EXPECT_EQ(Big5可插入文字(u("ABC"), u("中"), u("D"), 5), u(""));
    EXPECT_EQ(Big5可插入文字(u("ABCDEF"), u("X"), u(""), 5), u(""));
}

}  // namespace
