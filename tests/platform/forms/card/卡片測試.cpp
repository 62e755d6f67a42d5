// The declared card through its real widgets: one field of every kind, and
// what the card does with each of them.

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "platform/forms/卡片欄位.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"

class CardTest : public QObject {
    Q_OBJECT
  private:
    std::unique_ptr<QWidget> 視窗;
    std::unique_ptr<訊息記錄器> 紀錄器;
    卡片 c;
    QLineEdit* txt代號 = nullptr;
    QPlainTextEdit* txt備註 = nullptr;

    QVector<卡片欄位> 欄位() {
        // clang-format off
        return {
            {.名稱 = "txt代號", .種類 = 欄位種類::代號, .欄 = "代號", .標籤 = "代號:", .長度 = 5,
             .必填訊息 = "「代號」欄位不可為空白!", .解鎖詢問 = "確定修改代號?", .成員 = 綁定(txt代號)},
            {.名稱 = "txt名稱", .欄 = "名稱", .長度 = 4, .位元組 = true, .跳位 = 0},
            {.名稱 = "txt日期", .種類 = 欄位種類::民國日期, .欄 = "日期", .預設 = 預設值("1130507")},
            {.名稱 = "txt稅率", .種類 = 欄位種類::數字, .欄 = "稅率", .長度 = 4, .預設 = 預設值("5")},
            {.名稱 = "cbo稅別", .種類 = 欄位種類::下拉, .欄 = "稅別", .預設 = 預設值("外稅"),
             .項目 = {"外稅", "內稅", "零稅"}, .可輸入 = false},
            {.名稱 = "chk停用", .種類 = 欄位種類::核取, .欄 = "停用", .項目 = {"停用"}, .值 = {"V", ""}},
            {.名稱 = "opt類別", .種類 = 欄位種類::選項群, .欄 = "類別", .項目 = {"甲", "乙"},
             .值 = {"A", "B"}},
            {.名稱 = "txt備註", .種類 = 欄位種類::多行文字, .欄 = "備註", .成員 = 綁定(txt備註)},
            {.名稱 = "txt最後交易", .唯讀 = true},
        };
        // clang-format on
    }
    template <class W>
    W* 找(const char* n) {
        return 視窗->findChild<W*>(n);
    }

  private slots:
    void init() {
        紀錄器 = std::make_unique<訊息記錄器>();
        視窗 = std::make_unique<QWidget>();
        c = 卡片{};
        c.建立(視窗.get(), 欄位());
        視窗->show();
        視窗->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(視窗.get()));
    }
    void cleanup() {
        視窗.reset();
        紀錄器.reset();
    }

    void createsNamedControlsAndBindsMembers() {
        QCOMPARE(txt代號, 找<QLineEdit>("txt代號"));
        QCOMPARE(txt備註, 找<QPlainTextEdit>("txt備註"));
        QVERIFY(找<QComboBox>("cbo稅別"));
        QVERIFY(找<QCheckBox>("chk停用"));
        QVERIFY(找<QRadioButton>("opt類別(1)"));
        QCOMPARE(找<QLabel>("lbltxt代號")->text(), QString("代號:"));
        QCOMPARE(txt代號->maxLength(), 5);
        QCOMPARE(找<QLineEdit>("txt日期")->maxLength(), 7);
        // The declared tab place comes first.
        QCOMPARE(找<QLineEdit>("txt名稱")->nextInFocusChain(), static_cast<QWidget*>(txt代號));
    }

    void typingFollowsTheKind() {
        txt代號->setFocus();
        QTest::keyClicks(txt代號, "ab1");
        QCOMPARE(txt代號->text(), QString("AB1"));
        auto* 日期 = 找<QLineEdit>("txt日期");
        日期->setFocus();
        QTest::keyClicks(日期, "99x0101");
        QCOMPARE(日期->text(), QString("990101"));
        txt代號->setFocus();  // leaving pads a 6-digit date
        QTRY_COMPARE(日期->text(), QString("0990101"));
        auto* 名稱 = 找<QLineEdit>("txt名稱");
        名稱->setFocus();
        for (QChar ch : QString("甲乙丙")) {  // 4 Big5 bytes hold two characters
            QKeyEvent 按下(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(名稱, &按下);
        }
        QCOMPARE(名稱->text(), QString("甲乙"));
    }

    // An input method's full-width digits, sign and point reach a number or
    // date box as ASCII (the key filter once kept the box's old text).
    void fullWidthDigitsReadAsAscii() {
        struct {
            const char* 框;
            const char* 輸入;
            const char* 得;
        } 案例[] = {
            {"txt稅率", "１２．５", "12.5"},  {"txt稅率", "－３", "-3"},
            {"txt稅率", "＋\u3000７", "+7"},  {"txt稅率", "十二", ""},
            {"txt日期", "１１３０５０７", "1130507"},
        };
        for (const auto& k : 案例) {
            auto* t = 找<QLineEdit>(k.框);
            t->clear();
            t->setFocus();
            QInputMethodEvent 輸入法;
            輸入法.setCommitString(QString::fromUtf8(k.輸入));
            QApplication::sendEvent(t, &輸入法);
            QCOMPARE(t->text(), QString::fromUtf8(k.得));
            t->clear();
            for (QChar ch : QString::fromUtf8(k.輸入)) {  // as keys, one by one
                QKeyEvent 按下(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
                QApplication::sendEvent(t, &按下);
            }
            QCOMPARE(t->text(), QString::fromUtf8(k.得));
        }
    }

    // What the filter lets through but is no number is refused at the save:
    // named by the box's caption, never read as 0.
    void numberCheckNamesTheBox() {
        QWidget w;
        卡片 k;
        QLineEdit *總計 = nullptr, *單價 = nullptr, *合計 = nullptr;
        k.建立(&w, {{.名稱 = "txt總計", .種類 = 欄位種類::數字, .標籤 = "總　　計:", .成員 = 綁定(總計)},
                    {.名稱 = "txt單價", .標籤 = "單價:", .按鍵 = 3, .成員 = 綁定(單價)},
                    {.名稱 = "txt合計", .種類 = 欄位種類::數字, .標籤 = "合計:", .唯讀 = true,
                     .成員 = 綁定(合計)}});
        w.show();
        struct {
            const char* 總計;
            const char* 單價;
            const char* 訊息;
        } 案例[] = {
            {"1,200", "12.5", ""},  {"", "", ""},  {"－12", "", ""},
            {"-", "", "「總計」欄位必須輸入數字!"},  {"1.2.3", "", "「總計」欄位必須輸入數字!"},
            {"+5-", "", "「總計」欄位必須輸入數字!"}, {"5", "12.", ""},
            {"5", "..", "「單價」欄位必須輸入數字!"},
        };
        for (const auto& x : 案例) {
            紀錄器->清除();
            總計->setText(QString::fromUtf8(x.總計));
            單價->setText(QString::fromUtf8(x.單價));
            合計->setText("abc");  // a derived box is not the clerk's
            const bool 通過 = QString::fromUtf8(x.訊息).isEmpty();
            QCOMPARE(k.檢查數字(&w), 通過);
            QCOMPARE(紀錄器->最後內容(), QString::fromUtf8(x.訊息));
            if (!通過) QCOMPARE(紀錄器->最後標題(), QString("警告"));
        }
    }

    void writeReadAndClearEveryKind() {
        const 記錄 r{{"代號", "A01"},  {"名稱", "甲"}, {"日期", "1130101"}, {"稅率", "5"},
                     {"稅別", "內稅"}, {"停用", "V"},  {"類別", "B"},       {"備註", "一\n二"}};
        c.寫出(r);
        QCOMPARE(c.讀入(), r);
        QVERIFY(找<QCheckBox>("chk停用")->isChecked());
        QVERIFY(找<QRadioButton>("opt類別(1)")->isChecked());
        c.清除();
        const 記錄 空{{"代號", ""}, {"名稱", ""}, {"日期", ""}, {"稅率", ""},
                      {"稅別", ""}, {"停用", ""}, {"類別", ""}, {"備註", ""}};
        QCOMPARE(c.讀入(), 空);
        // The drop-down keeps its items.
        QCOMPARE(找<QComboBox>("cbo稅別")->count(), 3);
    }

    // A value longer than its box (a converted or imported record) is shown
    // and read back whole, however the limit was declared (characters or
    // Big5 bytes); the next value that fits, a cleared card and what the
    // clerk types keep the declared limit.
    void longerStoredValuesStayWhole() {
        const QString 長代號 = "ABCDEFGH";  // 8 characters in a box of 5
        const QString 長名稱 = "甲乙丙丁戊";  // 10 Big5 bytes in a box of 4
        記錄 r{{"代號", 長代號}, {"名稱", 長名稱}, {"稅率", "12.345"}};
        c.寫出(r);
        QCOMPARE(txt代號->text(), 長代號);
        QCOMPARE(c.值("txt名稱").toString(), 長名稱);
        QCOMPARE(c.值("txt稅率").toString(), QString("12.345"));
        // Another field edited: the long ones are read back as stored.
        c.設定值("txt日期", "1130102");
        const 記錄 讀 = c.讀入();
        QCOMPARE(讀.value("代號").toString(), 長代號);
        QCOMPARE(讀.value("名稱").toString(), 長名稱);
        // The clerk shortens it: the edit is what is read.
        c.解除鎖定(true);
        txt代號->setFocus();
        txt代號->end(false);
        QTest::keyClick(txt代號, Qt::Key_Backspace);
        QCOMPARE(c.值("txt代號").toString(), QString("ABCDEFG"));
        // A record that fits, and a cleared card, have the declared limit back.
        c.寫出({{"代號", "A1"}});
        QCOMPARE(txt代號->maxLength(), 5);
        c.寫出({{"代號", 長代號}});
        c.清除();
        QCOMPARE(txt代號->maxLength(), 5);
        txt代號->setFocus();
        QTest::keyClicks(txt代號, "abcdefgh");
        QCOMPARE(txt代號->text(), QString("ABCDE"));
    }

    void defaultsOfANewRecord() {
        c.套用預設();
        QCOMPARE(c.值("txt日期").toString(), QString("1130507"));
        QCOMPARE(c.值("txt稅率").toString(), QString("5"));
        QCOMPARE(c.值("cbo稅別").toString(), QString("外稅"));
        QCOMPARE(c.值("txt名稱").toString(), QString());
    }

    void lockAndUnlock() {
        c.鎖定();
        QVERIFY(已鎖定(txt代號));
        QVERIFY(已鎖定(找<QComboBox>("cbo稅別")));
        QVERIFY(!找<QCheckBox>("chk停用")->isEnabled());
        QVERIFY(!找<QRadioButton>("opt類別(0)")->isEnabled());
        // 修改: everything but the key and the read-only field.
        c.解除鎖定(false);
        QVERIFY(已鎖定(txt代號));
        QCOMPARE(取得背景色(txt代號), 唯讀背景色());
        QVERIFY(!已鎖定(找<QLineEdit>("txt名稱")));
        QVERIFY(找<QCheckBox>("chk停用")->isEnabled());
        QVERIFY(已鎖定(找<QLineEdit>("txt最後交易")));
        // 新增: the key too.
        c.解除鎖定(true);
        QVERIFY(!已鎖定(txt代號));
        QVERIFY(已鎖定(找<QLineEdit>("txt最後交易")));
    }

    void unlockQuestion() {
        c.解除鎖定(false);
        紀錄器->預定回答(訊息回答::否);
        QVERIFY(!c.要求解鎖("txt代號", 視窗.get()));
        QCOMPARE(紀錄器->最後內容(), QString("確定修改代號?"));
        QVERIFY(已鎖定(txt代號));
        紀錄器->預定回答(訊息回答::是);
        QVERIFY(c.要求解鎖("txt代號", 視窗.get()));
        QVERIFY(!已鎖定(txt代號));
        QVERIFY(c.已解鎖("txt代號"));
        // Asked once: no second question.
        紀錄器->清除();
        QVERIFY(c.要求解鎖("txt代號", 視窗.get()));
        QVERIFY(紀錄器->紀錄().isEmpty());
        c.鎖定鍵欄();
        QVERIFY(!c.已解鎖("txt代號"));
        QVERIFY(已鎖定(txt代號));
        // A field without a question cannot be asked for.
        QVERIFY(!c.要求解鎖("txt名稱", 視窗.get()));
    }

    void requiredFields() {
        c.解除鎖定(true);
        txt代號->setText("  ");
        QVERIFY(!c.檢查必填(視窗.get()));
        QCOMPARE(紀錄器->最後內容(), QString("「代號」欄位不可為空白!"));
        QCOMPARE(紀錄器->最後標題(), QString("錯誤"));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(txt代號));
        txt代號->setText("A");
        紀錄器->清除();
        QVERIFY(c.檢查必填(視窗.get()));
        QVERIFY(紀錄器->紀錄().isEmpty());
    }

    void bindsAControlLaidOutByTheForm() {
        QWidget w;
        auto* 自己的 = new QLineEdit(&w);
        卡片 k;
        k.建立(&w, {{.名稱 = "txt自己", .欄 = "自己", .長度 = 3, .控制項 = 自己的}});
        QCOMPARE(自己的->objectName(), QString("txt自己"));
        QCOMPARE(自己的->maxLength(), 3);
        QVERIFY(!k.版面());
        k.寫出({{"自己", "xyz"}});
        QCOMPARE(自己的->text(), QString("xyz"));
    }

    // A date squeezed into a narrow window still shows its seven digits.
    void shortBoxesKeepTheirEntryWidth() {
        // What a layout may squeeze a box to: its minimum size.
        const auto 最窄 = [](QLineEdit* t) {
            return qMax(t->minimumWidth(), t->minimumSizeHint().width());
        };
        auto* t = 找<QLineEdit>("txt日期");
        QVERIFY(最窄(t) >= t->fontMetrics().horizontalAdvance("1151217") + 8);
        QVERIFY(最窄(txt代號) >= txt代號->fontMetrics().horizontalAdvance("00000") + 8);
    }

    // A card's spare room declared: the boxes of one field column take the
    // spare width, the spare height goes below the last row (also after
    // fields added later), and a looked-up name beside a box is one box high.
    void spareRoomAndTheNameBesideABox() {
        QWidget w;
        卡片 k;
        QLineEdit *代號 = nullptr, *金額 = nullptr, *說明 = nullptr;
        // clang-format off
        k.建立(&w, {
            {.名稱 = "txt代號", .種類 = 欄位種類::代號, .標籤 = "代號:", .長度 = 10, .列 = 0,
             .成員 = 綁定(代號)},
            {.名稱 = "chk折讓", .種類 = 欄位種類::核取, .項目 = {"折讓"}, .列 = 0, .行 = 1},
            {.名稱 = "txt金額", .標籤 = "金額:", .長度 = 10, .列 = 1, .成員 = 綁定(金額)},
        });
        // clang-format on
        auto* 旁 = new QWidget(&w);
        auto* h = new QHBoxLayout(旁);
        h->setContentsMargins(0, 0, 0, 0);
        auto* 名 = new QLabel("甲商行", 旁);
        名->setFrameShape(QFrame::Box);
        h->addWidget(名);
        k.旁加("txt代號", 旁, true);
        k.排列({.伸展行 = 1, .餘高在下 = true});
        k.加入({{.名稱 = "txt說明", .標籤 = "說明:", .長度 = 50, .成員 = 綁定(說明)}});
        w.resize(900, 600);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(名->height(), 代號->sizeHint().height());
        QCOMPARE(名->height(), 代號->height());
        // The rows stay packed at the top: the field added later right below.
        const int 行距 = 金額->y() - 代號->y();
        QVERIFY(行距 < 2 * 代號->height());
        QVERIFY2(說明->y() - 金額->y() <= 行距 + 2, qPrintable(QString::number(說明->y())));
        QVERIFY(說明->geometry().bottom() < w.height() / 2);
        // The second field column took the spare width.
        QVERIFY(k.版面()->columnStretch(3) == 1);
        QVERIFY(k.版面()->cellRect(0, 3).width() > k.版面()->cellRect(0, 1).width());
    }
};

QTEST_MAIN(CardTest)
#include "卡片測試.moc"
