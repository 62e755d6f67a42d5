// A party box with what came with the party beside it: typing in the code
// box empties those boxes and labels, while a code the program writes (a
// display, a pick) leaves them; the name label follows typing as before.

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include "platform/forms/單據對象.h"

namespace {

// The labels and boxes beside 代號 start with text, so a cleared one can be told from one left
// alone. Each child has the window as its Qt parent and is deleted with it.
struct 畫面 : QWidget {
    QLineEdit* 代號 = new QLineEdit(this);
    QLabel* 名稱 = new QLabel(QStringLiteral("甲公司"), this);
    QLineEdit* 產品 = new QLineEdit(QStringLiteral("V"), this);
    QPlainTextEdit* 備忘 = new QPlainTextEdit(QStringLiteral("記得"), this);
    QLabel* 電話 = new QLabel(QStringLiteral("02-1"), this);
    QLineEdit* 其他 = new QLineEdit(QStringLiteral("留"), this);
    QToolButton* 鈕 = new QToolButton(this);
    畫面() {
        auto* 版 = new QVBoxLayout(this);
        for (QWidget* c : std::initializer_list<QWidget*>{代號, 名稱, 產品, 備忘, 電話, 其他, 鈕}) 版->addWidget(c);
        // 名稱 goes in its own field and 打字清除 lists the three others, one of each widget kind; 其他 is
        // in neither, so it shows that clearing stops at the list. The callbacks return empty
        // strings or do nothing, so no text in the boxes comes from them.
        設定對象查找(this, {.代號 = 代號, .挑選鈕 = 鈕, .查詢 = [](const QString&) { return QString(); },
                            .挑選 = [](const QString&) { return QString(); }, .名稱 = 名稱,
                            .填入 = [](const QString&) {}, .打字清除 = {產品, 備忘, 電話}});
    }
};

}  // namespace

class SlipPartyTypedClearTest : public QObject {
    Q_OBJECT

  private slots:
    void typingEmptiesWhatCameWithTheParty() {
        畫面 w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.代號->setFocus();
        // A key event makes QLineEdit emit textEdited as well as textChanged: 代號 goes from "" to
        // "c" as if a user typed it.
        QTest::keyClick(w.代號, Qt::Key_C);
        QVERIFY(w.名稱->text().isEmpty());
        QVERIFY(w.產品->text().isEmpty());
        QVERIFY(w.備忘->toPlainText().isEmpty());
        QVERIFY(w.電話->text().isEmpty());
        QCOMPARE(w.其他->text(), QString("留"));
    }

    void writtenCodeLeavesThem() {
        畫面 w;
        // setText emits textChanged but not textEdited, which is how a written code differs from a
        // typed one. No key is sent, so the window need not be shown or active.
        w.代號->setText(QStringLiteral("C1"));
        QCOMPARE(w.名稱->text(), QString("甲公司"));
        QCOMPARE(w.產品->text(), QString("V"));
        QCOMPARE(w.備忘->toPlainText(), QString("記得"));
        QCOMPARE(w.電話->text(), QString("02-1"));
    }

    // Without the option typing empties the name alone, as before.
    void withoutTheOptionOnlyTheName() {
        QWidget w;
        auto* 代號 = new QLineEdit(&w);
        auto* 名稱 = new QLabel(QStringLiteral("甲公司"), &w);
        auto* 產品 = new QLineEdit(QStringLiteral("V"), &w);
        auto* 版 = new QVBoxLayout(&w);
        版->addWidget(代號);
        版->addWidget(名稱);
        版->addWidget(產品);
        // With 打字清除 left out of the initializer it keeps its default, and 產品 is not passed at all.
        設定對象查找(&w, {.代號 = 代號, .查詢 = [](const QString&) { return QString(); },
                          .挑選 = [](const QString&) { return QString(); }, .名稱 = 名稱,
                          .填入 = [](const QString&) {}});
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        代號->setFocus();
        QTest::keyClick(代號, Qt::Key_C);
        QVERIFY(名稱->text().isEmpty());
        QCOMPARE(產品->text(), QString("V"));
    }
};

QTEST_MAIN(SlipPartyTypedClearTest)
#include "單據對象打字清除測試.moc"
