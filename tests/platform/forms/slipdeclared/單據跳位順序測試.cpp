// A tab order the form lists: Tab runs through the controls in the listed
// order whatever order they were made in, Shift+Tab runs back, and a list of
// one control or none changes nothing.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

#include "platform/forms/單據表單.h"

class SlipTabOrderTest : public QObject {
    Q_OBJECT

  private slots:
    void tabRunsThroughTheListedOrder() {
        QWidget w;
        auto* 版 = new QVBoxLayout(&w);
        auto* a = new QLineEdit(&w);
        auto* b = new QLineEdit(&w);
        auto* 鈕 = new QPushButton(QStringLiteral("挑選"), &w);
        auto* c = new QLineEdit(&w);
        for (QWidget* x : {static_cast<QWidget*>(a), static_cast<QWidget*>(b), static_cast<QWidget*>(鈕),
                           static_cast<QWidget*>(c)})
            版->addWidget(x);
        鈕->setFocusPolicy(Qt::StrongFocus);
        跳位順序({a, c, 鈕, b});
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        a->setFocus();
        QStringList 經過;
        const QHash<QWidget*, QString> 名{{a, "a"}, {b, "b"}, {c, "c"}, {鈕, "鈕"}};
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            經過 << 名.value(QApplication::focusWidget());
        }
        QCOMPARE(經過, (QStringList{"c", "鈕", "b"}));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), 鈕);
    }

    void aShortListChangesNothing() {
        QWidget w;
        auto* a = new QLineEdit(&w);
        auto* b = new QLineEdit(&w);
        跳位順序({});
        跳位順序({b});
        QCOMPARE(a->nextInFocusChain(), b);
    }
};

QTEST_MAIN(SlipTabOrderTest)
#include "單據跳位順序測試.moc"
