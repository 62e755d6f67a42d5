// A party box whose look-up may fail: a failed look-up ends Enter there (no
// pick-list, no fill, the focus kept); with 未選留焦點 a pick-list left
// without a choice empties the party and keeps the focus in the box, while a
// party found or chosen moves on as ever.

#include <QApplication>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>
#include <optional>

#include "platform/forms/單據對象.h"

// The party box, the box after it and the pick button, shown.
struct 畫面 : QWidget {
    QLineEdit* 代號 = new QLineEdit(this);
    QLineEdit* 下一 = new QLineEdit(this);
    QToolButton* 鈕 = new QToolButton(this);
    畫面() {
        auto* 版 = new QVBoxLayout(this);
        for (QWidget* c : std::initializer_list<QWidget*>{代號, 下一, 鈕}) 版->addWidget(c);
        show();
    }
};

class SlipPartyLookupFailureTest : public QObject {
    Q_OBJECT

  private slots:
    void enterFollowsTheLookUpAndThePick_data() {
        QTest::addColumn<int>("查找");  // 0 fails, 1 none, 2 found
        QTest::addColumn<QString>("挑選");
        QTest::addColumn<bool>("留焦點");
        QTest::addColumn<int>("挑選次數");
        QTest::addColumn<QString>("填入");  // "-": nothing filled
        QTest::addColumn<bool>("移焦點");
        QTest::newRow("a failed read ends it") << 0 << "C9" << true << 0 << "-" << false;
        QTest::newRow("found") << 2 << "" << true << 0 << "C1" << true;
        QTest::newRow("none, chosen") << 1 << "C2" << true << 1 << "C2" << true;
        QTest::newRow("none, left: focus kept") << 1 << "" << true << 1 << "" << false;
        QTest::newRow("none, left: moves on by default") << 1 << "" << false << 1 << "" << true;
    }
    void enterFollowsTheLookUpAndThePick() {
        QFETCH(int, 查找);
        QFETCH(QString, 挑選);
        QFETCH(bool, 留焦點);
        QFETCH(int, 挑選次數);
        QFETCH(QString, 填入);
        QFETCH(bool, 移焦點);
        畫面 w;
        auto [代號, 下一, 鈕] = std::tuple(w.代號, w.下一, w.鈕);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        int 挑 = 0;
        QString 填 = "-";
        QString 查的鍵;
        設定對象查找(&w, {.代號 = 代號, .挑選鈕 = 鈕,
                          .挑選 = [&](const QString&) {
                              ++挑;
                              return 挑選;
                          },
                          .填入 = [&](const QString& c) { 填 = c; },
                          .下一欄 = 下一, .未選填入 = true,
                          .查找 = [&](const QString& 鍵) -> std::optional<QString> {
                              查的鍵 = 鍵;
                              if (查找 == 0) return std::nullopt;
                              return 查找 == 2 ? QString("C1") : QString();
                          },
                          .未選留焦點 = 留焦點});
        代號->setText(" c1 ");
        代號->setFocus();
        QTest::keyClick(代號, Qt::Key_Return);
        QCOMPARE(查的鍵, QString("c1"));
        QCOMPARE(挑, 挑選次數);
        QCOMPARE(填, 填入);
        QCOMPARE(QApplication::focusWidget(), 移焦點 ? 下一 : 代號);
    }

    void theButtonPicksWithoutTheLookUp() {
        畫面 w;
        auto [代號, 下一, 鈕] = std::tuple(w.代號, w.下一, w.鈕);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        int 查 = 0;
        QString 挑選 = "", 填 = "-";
        設定對象查找(&w, {.代號 = 代號, .挑選鈕 = 鈕,
                          .挑選 = [&](const QString&) { return 挑選; },
                          .填入 = [&](const QString& c) { 填 = c; },
                          .下一欄 = 下一, .未選填入 = true,
                          .查找 = [&](const QString&) -> std::optional<QString> {
                              ++查;
                              return std::nullopt;
                          },
                          .未選留焦點 = true});
        代號->setFocus();
        鈕->click();  // left without a choice: nothing filled
        QCOMPARE(填, QString("-"));
        挑選 = "C3";
        鈕->click();
        QCOMPARE(填, QString("C3"));
        QCOMPARE(QApplication::focusWidget(), 下一);
        QCOMPARE(查, 0);
    }
};

QTEST_MAIN(SlipPartyLookupFailureTest)
#include "單據對象查找失敗測試.moc"
