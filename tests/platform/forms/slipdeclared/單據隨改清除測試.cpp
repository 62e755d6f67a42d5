// What was looked up for a box's text emptied when the text changes
// (隨改清除): a label, a line box and a box of several lines, for a typed
// change and a written one; the other boxes keep their text.

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

#include "platform/forms/單據表單.h"

class SlipClearOnChangeTest : public QObject {
    Q_OBJECT

  private slots:
    void aChangeEmptiesTheLookedUpBoxes() {
        QWidget 表單;
        auto* 代號 = new QLineEdit(&表單);
        auto* 名稱 = new QLabel(QStringLiteral("甲公司"), &表單);
        auto* 產品 = new QLineEdit(QStringLiteral("V"), &表單);
        auto* 備忘 = new QPlainTextEdit(QStringLiteral("記得"), &表單);
        auto* 其他 = new QLineEdit(QStringLiteral("留"), &表單);
        隨改清除(代號, {名稱, 產品, 備忘});
        // Written by the program.
        代號->setText(QStringLiteral("C1"));
        QVERIFY(名稱->text().isEmpty());
        QVERIFY(產品->text().isEmpty());
        QVERIFY(備忘->toPlainText().isEmpty());
        QCOMPARE(其他->text(), QString("留"));
        // Typed by the user, after the look-ups filled them again.
        名稱->setText(QStringLiteral("甲公司"));
        產品->setText(QStringLiteral("V"));
        表單.show();
        代號->setFocus();
        QTest::keyClick(代號, Qt::Key_2);
        QVERIFY(名稱->text().isEmpty());
        QVERIFY(產品->text().isEmpty());
    }

    // A box emptied as a target can itself be a source: the chain follows.
    void aChainOfBoxesFollows() {
        QWidget 表單;
        auto* 名 = new QLineEdit(&表單);
        auto* 碼 = new QLineEdit(QStringLiteral("E1"), &表單);
        auto* 標 = new QLabel(QStringLiteral("司機甲"), &表單);
        隨改清除(名, {碼});
        隨改清除(碼, {標});
        名->setText(QStringLiteral("王"));
        QVERIFY(碼->text().isEmpty());
        QVERIFY(標->text().isEmpty());
        // A target gone before the source changes is passed over.
        delete 碼;
        名->setText(QStringLiteral("李"));
        QCOMPARE(名->text(), QString("李"));
    }
};

QTEST_MAIN(SlipClearOnChangeTest)
#include "單據隨改清除測試.moc"
