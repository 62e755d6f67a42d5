// A named party look-up with the purchase form's options: an empty box looks
// nothing up, the pick button lists every party, the look-up runs when the
// box is left changed by the user, and typing empties the name shown.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

#include "platform/forms/單據表單.h"

namespace {

struct 人員畫面 {
    QWidget 表單;
    QLineEdit* 代號 = new QLineEdit(&表單);
    QLabel* 名稱 = new QLabel(&表單);
    QPushButton* 鈕 = new QPushButton(&表單);
    QLineEdit* 別處 = new QLineEdit(&表單);
    QStringList 查鍵, 挑選鍵;  // the keys looked up, the keys the list opened with

    人員畫面() {
        表單.setLayout(new QVBoxLayout);
        for (QWidget* w : QList<QWidget*>{代號, 名稱, 鈕, 別處}) 表單.layout()->addWidget(w);
        設定具名對象查找(&表單, {.代號 = 代號, .挑選鈕 = 鈕, .名稱 = 名稱,
                                 .查詢 = [this](const QString& 鍵) -> 具名對象查找設定::對象 {
                                     查鍵 << 鍵;
                                     if (鍵 == QStringLiteral("S1")) return std::pair{鍵, QStringLiteral("王")};
                                     return std::pair{QString(), QString()};
                                 },
                                 .挑選 = [this](const QString& 鍵) {
                                     挑選鍵 << 鍵;
                                     return QVector<QVariant>{QStringLiteral("S2"), QStringLiteral("李")};
                                 },
                                 .按鈕下一欄 = 代號, .空白不查 = true, .按鈕全部 = true, .離開時查 = true,
                                 .打字清除名稱 = true});
        表單.show();
    }
};

}  // namespace

class SlipNamedPartyLookupOptionsTest : public QObject {
    Q_OBJECT

  private slots:
    void leavingAChangedBoxLooksItUp() {
        人員畫面 f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.表單));
        f.代號->setFocus();
        QTest::keyClicks(f.代號, "S1");
        f.別處->setFocus();
        QTRY_COMPARE(f.名稱->text(), QString("王"));
        QCOMPARE(f.查鍵, QStringList{"S1"});
        // Typing empties the name; text the program puts in looks nothing up.
        f.代號->setFocus();
        QTest::keyClick(f.代號, Qt::Key_Backspace);
        QCOMPARE(f.名稱->text(), QString());
        f.代號->setText("S1");
        f.別處->setFocus();
        QTest::qWait(20);
        QCOMPARE(f.查鍵, QStringList{"S1"});
    }

    void anEmptyBoxLooksNothingUpAndTheButtonListsEveryone() {
        人員畫面 f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.表單));
        f.代號->setFocus();
        QTest::keyClick(f.代號, Qt::Key_Return);
        QVERIFY(f.查鍵.isEmpty());
        QVERIFY(f.挑選鍵.isEmpty());
        f.代號->setText("S");
        f.鈕->click();
        QCOMPARE(f.挑選鍵, QStringList{QString()});
        QCOMPARE(f.代號->text(), QString("S2"));
        QCOMPARE(f.名稱->text(), QString("李"));
    }
};

QTEST_MAIN(SlipNamedPartyLookupOptionsTest)
#include "單據具名對象查找選項測試.moc"
