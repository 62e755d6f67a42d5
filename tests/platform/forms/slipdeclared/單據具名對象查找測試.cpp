// A party look-up whose look-up and pick-list bring the name with the code:
// Enter fills the code and the name found, else the pick-list's choice; a
// pick without a code changes nothing (or, with 未選填入, empties both); the
// pick button fills its choice; the step after the fill sees the code.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "platform/forms/單據表單.h"

namespace {

struct 對象畫面 {
    QWidget 表單;
    QLineEdit* 代號 = new QLineEdit(&表單);
    QLabel* 名稱 = new QLabel(&表單);
    QPushButton* 鈕 = new QPushButton(&表單);
    QLineEdit* 下一欄 = new QLineEdit(&表單);
    QVector<QVariant> 挑選列;  // what the pick-list hands back
    QStringList 挑選鍵, 填入;  // the keys it was opened with, the codes filled

    explicit 對象畫面(bool 未選填入) {
        設定具名對象查找(&表單, {.代號 = 代號,
                                 .挑選鈕 = 鈕,
                                 .名稱 = 名稱,
                                 .查詢 =
                                     [](const QString& 鍵) -> 具名對象查找設定::對象 {
                                         if (鍵 == QStringLiteral("C1") || 鍵 == QStringLiteral("甲商"))
                                             return std::pair{QStringLiteral("C1"), QStringLiteral("甲商")};
                                         return std::nullopt;
                                     },
                                 .挑選 =
                                     [this](const QString& 鍵) {
                                         挑選鍵 << 鍵;
                                         return 挑選列;
                                     },
                                 .填入後 = [this](const QString& 碼) { 填入 << 碼; },
                                 .下一欄 = 下一欄,
                                 .未選填入 = 未選填入});
        表單.show();
    }
    void Enter(const QString& 文字) {
        代號->setText(文字);
        代號->setFocus();
        QTest::keyClick(代號, Qt::Key_Return);
    }
};

}  // namespace

class SlipNamedPartyLookupTest : public QObject {
    Q_OBJECT

  private slots:
    void enterFillsTheCodeAndTheNameFound() {
        對象畫面 f(false);
        f.Enter(QStringLiteral("甲商"));
        QCOMPARE(f.代號->text(), QString("C1"));
        QCOMPARE(f.名稱->text(), QString("甲商"));
        QCOMPARE(f.填入, QStringList{"C1"});
        QVERIFY(f.挑選鍵.isEmpty());
    }

    void notFoundThePickListsChoiceFills() {
        對象畫面 f(false);
        f.挑選列 = {QStringLiteral(" C7 "), QStringLiteral(" 乙商 ")};
        f.Enter(QStringLiteral("乙"));
        QCOMPARE(f.挑選鍵, QStringList{"乙"});
        QCOMPARE(f.代號->text(), QString("C7"));
        QCOMPARE(f.名稱->text(), QString("乙商"));
        QCOMPARE(f.填入, QStringList{"C7"});
    }

    void noChoiceChangesNothingOrEmptiesWithUnchosenFill() {
        對象畫面 f(false);
        f.Enter(QStringLiteral("C1"));
        f.挑選列 = {QString(), QStringLiteral("名")};  // a row without a code is no choice
        f.Enter(QStringLiteral("X"));
        QCOMPARE(f.代號->text(), QString("X"));
        QCOMPARE(f.名稱->text(), QString("甲商"));
        QCOMPARE(f.填入, QStringList{"C1"});

        對象畫面 g(true);
        g.Enter(QStringLiteral("C1"));
        g.Enter(QStringLiteral("X"));
        QCOMPARE(g.代號->text(), QString());
        QCOMPARE(g.名稱->text(), QString());
        QCOMPARE(g.填入, (QStringList{"C1", ""}));
    }

    void thePickButtonFillsItsChoice() {
        對象畫面 f(false);
        f.代號->setText(QStringLiteral("丙"));
        f.挑選列 = {QStringLiteral("C9"), QStringLiteral("丙商")};
        f.鈕->click();
        QCOMPARE(f.挑選鍵, QStringList{"丙"});
        QCOMPARE(f.代號->text(), QString("C9"));
        QCOMPARE(f.名稱->text(), QString("丙商"));
        QCOMPARE(f.填入, QStringList{"C9"});
    }
};

QTEST_MAIN(SlipNamedPartyLookupTest)
#include "單據具名對象查找測試.moc"
