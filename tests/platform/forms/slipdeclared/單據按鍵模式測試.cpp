// A slip whose Toolbar1 keys leave the back buttons' mode alone: F4 opens
// the print panel as the click does, the mode the back button returns to
// stays the one the last click left; by default the key counts as a click.

#include <QtTest>

#include "platform/forms/單據表單.h"

namespace {

class 按鍵單據 : public 單據表單 {
  public:
    explicit 按鍵單據(bool 保留) {
        按鍵保留前一模式 = 保留;
        建立單據({表頭欄("txt單號", 欄位種類::代號, "單號:", 0, 0)}, QStringLiteral("fml明細"),
                 {{.標題 = "代號"}});
        宣告單據列印({});
    }
};

}  // namespace

class SlipKeysKeepBackModeTest : public QObject {
    Q_OBJECT

  private slots:
    void aKeyLeavesTheBackModeAsTheLastClickSetIt() {
        for (bool 保留 : {true, false}) {
            按鍵單據 f(保留);
            f.show();
            QVERIFY(QTest::qWaitForWindowExposed(&f));
            QVERIFY(f.執行按鈕("add"));
            QCOMPARE(f.目前模式(), QString("新增"));
            const QString 點選後 = f.前一模式();
            QVERIFY(點選後 != QString("新增"));
            QTest::keyClick(&f, Qt::Key_F4);
            QCOMPARE(f.目前模式(), QString("列印"));
            QCOMPARE(f.前一模式(), 保留 ? 點選後 : QString("新增"));
        }
    }
};

QTEST_MAIN(SlipKeysKeepBackModeTest)
#include "單據按鍵模式測試.moc"
