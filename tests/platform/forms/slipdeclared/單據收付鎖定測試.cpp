// A slip with receipts or payments (收付鎖定): the named boxes locked while
// the panel shows the amount, and free again with the panel hidden; a name
// the form lacks is passed over.

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QtTest>

#include "platform/forms/單據表單.h"

class SlipPaidLockTest : public QObject {
    Q_OBJECT
  private slots:
    void lockedWhilePaid() {
        QWidget 表單;
        auto* 版 = new QHBoxLayout(&表單);
        auto* 代號 = new QLineEdit(&表單);
        代號->setObjectName(QStringLiteral("txt客戶代號"));
        auto* 鈕 = new QToolButton(&表單);
        鈕->setObjectName(QStringLiteral("scmd客戶代號"));
        auto* 其他 = new QLineEdit(&表單);
        其他->setObjectName(QStringLiteral("txt備註"));
        auto* 面板 = new QWidget(&表單);
        auto* 標籤 = new QLabel(面板);
        for (QWidget* w : {static_cast<QWidget*>(代號), static_cast<QWidget*>(鈕),
                           static_cast<QWidget*>(其他), 面板})
            版->addWidget(w);
        表單.show();
        const 收付紀錄 r{面板, 標籤, {"txt客戶代號", "scmd客戶代號", "txt沒有這個"}};

        收付鎖定(&表單, r, QStringLiteral("已收: 1,200"), true);
        QVERIFY(!代號->isEnabled());
        QVERIFY(!鈕->isEnabled());
        QVERIFY(其他->isEnabled());
        QVERIFY(面板->isVisible());
        QCOMPARE(標籤->text(), QString("已收: 1,200"));

        收付鎖定(&表單, r, QStringLiteral("已收: 0"), false);
        QVERIFY(代號->isEnabled());
        QVERIFY(鈕->isEnabled());
        QVERIFY(!面板->isVisible());
        QCOMPARE(標籤->text(), QString("已收: 0"));
    }
};

QTEST_MAIN(SlipPaidLockTest)
#include "單據收付鎖定測試.moc"
