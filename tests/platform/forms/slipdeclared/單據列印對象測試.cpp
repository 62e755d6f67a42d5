// A party box of a print panel: Enter looks the typed code up (else opens
// the pick-list with it) and goes on to the pick button, the button picks and
// comes back to the box; the party found fills the box and its name, nothing
// found or chosen changes neither, typing empties the name.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

#include "platform/forms/單據表單.h"

class SlipPrintPartyTest : public QObject {
    Q_OBJECT
    QWidget* 表單 = nullptr;
    列印對象框 框{};
    QStringList 查過, 挑過;
    列印對象宣告::對象 挑回;

  private slots:
    void init() {
        查過.clear();
        挑過.clear();
        挑回.reset();
        表單 = new QWidget;
        auto* 面板 = new QWidget(表單);
        框 = 加入列印對象(表單, 面板,
                          {.代號名 = "txt員工代號_列印(0)", .名稱名 = "lbl員工姓名_列印(0)",
                           .鈕名 = "scmd員工_列印(0)", .鈕標題 = "員工視窗", .長度 = 4,
                           .查詢 = [this](const QString& 鍵) -> 列印對象宣告::對象 {
                               查過 << 鍵;
                               if (鍵 == "A1") return std::pair{QString("A1"), QString("甲")};
                               return std::nullopt;
                           },
                           .挑選 = [this](const QString& 鍵) {
                               挑過 << 鍵;
                               return 挑回;
                           }});
        auto* 版 = new QVBoxLayout(面板);
        for (QWidget* w : {static_cast<QWidget*>(框.代號), static_cast<QWidget*>(框.挑選鈕),
                           static_cast<QWidget*>(框.名稱)})
            版->addWidget(w);
        new QVBoxLayout(表單);
        表單->layout()->addWidget(面板);
        表單->show();
        表單->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(表單));
    }
    void cleanup() { delete 表單; }

    void theBoxesAreNamedInTheirOrder() {
        QCOMPARE(框.代號->objectName(), QString("txt員工代號_列印(0)"));
        QCOMPARE(框.名稱->objectName(), QString("lbl員工姓名_列印(0)"));
        QCOMPARE(框.挑選鈕->objectName(), QString("scmd員工_列印(0)"));
        QCOMPARE(框.挑選鈕->text(), QString("員工視窗"));
        QCOMPARE(框.代號->maxLength(), 4);
        // Made box, name, button: Tab goes from the box to the button.
        QCOMPARE(框.代號->nextInFocusChain(), 框.名稱);
    }

    void enterLooksUpThenGoesToTheButton() {
        框.代號->setFocus();
        QTest::keyClicks(框.代號, " A1");
        QTest::keyClick(框.代號, Qt::Key_Return);
        QCOMPARE(查過, QStringList{"A1"});
        QVERIFY(挑過.isEmpty());
        QCOMPARE(框.代號->text(), QString("A1"));
        QCOMPARE(框.名稱->text(), QString("甲"));
        QTRY_COMPARE(QApplication::focusWidget(), 框.挑選鈕);
        // Nothing found nor chosen: the box keeps the typed text, the name
        // went with the typing.
        框.代號->setFocus();
        QTest::keyClicks(框.代號, "Z");
        QTest::keyClick(框.代號, Qt::Key_Return);
        QCOMPARE(挑過, QStringList{"A1Z"});
        QCOMPARE(框.代號->text(), QString("A1Z"));
        QCOMPARE(框.名稱->text(), QString());
    }

    void thePickButtonFillsAndComesBackToTheBox() {
        框.代號->setText("B");
        挑回 = std::pair{QString("B2"), QString("乙")};
        框.挑選鈕->click();
        QCOMPARE(挑過, QStringList{"B"});
        QCOMPARE(框.代號->text(), QString("B2"));
        QCOMPARE(框.名稱->text(), QString("乙"));
        QTRY_COMPARE(QApplication::focusWidget(), 框.代號);
        挑回.reset();
        框.挑選鈕->click();
        QCOMPARE(框.代號->text(), QString("B2"));
        QCOMPARE(框.名稱->text(), QString("乙"));
    }
};

QTEST_MAIN(SlipPrintPartyTest)
#include "單據列印對象測試.moc"
