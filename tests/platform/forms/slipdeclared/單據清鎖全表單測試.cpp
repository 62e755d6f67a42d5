// A slip form whose clear, lock and unlock reach every box of the form: a
// box outside the slip (a panel's) is emptied, locked and unlocked with the
// slip's own; by default the slip's steps leave it alone.

#include <QLineEdit>
#include <QtTest>

#include "platform/forms/單據表單.h"
#include "platform/forms/欄位工具.h"

namespace {

class 全表單單據 : public 單據表單 {
  public:
    QLineEdit *txt客戶 = nullptr, *txt面板框 = nullptr;

    explicit 全表單單據(bool 全表單) {
        清鎖全表單 = 全表單;
        建立單頭單據({表頭欄("txt客戶", 欄位種類::文字, "客戶:", 0, 0, 綁定(txt客戶))},
                     QStringLiteral("fml明細"));
        txt面板框 = new QLineEdit(this);
        txt面板框->setObjectName(QStringLiteral("txt面板框"));
    }
    using 單據表單::清除畫面;
    using 單據表單::解除鎖定畫面;
    using 單據表單::鎖定畫面;
};

}  // namespace

class SlipWholeFormClearTest : public QObject {
    Q_OBJECT
  private slots:
    void clearAndLockReachThePanelsBoxesWhenAsked_data() {
        QTest::addColumn<bool>("全表單");
        QTest::newRow("whole form") << true;
        QTest::newRow("default") << false;
    }
    void clearAndLockReachThePanelsBoxesWhenAsked() {
        QFETCH(bool, 全表單);
        全表單單據 f(全表單);
        f.txt客戶->setText("甲");
        f.txt面板框->setText("乙");
        f.清除畫面();
        QVERIFY(f.txt客戶->text().isEmpty());
        QCOMPARE(f.txt面板框->text(), 全表單 ? QString() : QString("乙"));
        f.鎖定畫面();
        QVERIFY(已鎖定(f.txt客戶));
        QCOMPARE(已鎖定(f.txt面板框), 全表單);
        // Locked by hand, the panel's box is unlocked only with the whole form.
        設定鎖定(f.txt面板框, true);
        f.解除鎖定畫面();
        QVERIFY(!已鎖定(f.txt客戶));
        QCOMPARE(已鎖定(f.txt面板框), !全表單);
    }
};

QTEST_MAIN(SlipWholeFormClearTest)
#include "單據清鎖全表單測試.moc"
