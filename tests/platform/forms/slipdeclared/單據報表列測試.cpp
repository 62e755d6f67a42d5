// The print layouts as a row of options under the form's own names
// (報表列名稱), on a slip declared here: the row, its caption and options,
// the first chosen and coloured, a click running 選擇時; without the name the
// framed group stays.

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QtTest>

#include "platform/forms/列印面板.h"
#include "platform/forms/單據表單.h"
#include "platform/forms/面板色彩.h"

namespace {

// Builds a slip whose print panel offers three layouts and passes the row's name through, so each
// test picks the plain row or the framed group by the constructor's argument. Clicks reach 選擇時,
// which logs the chosen index in 選過, and the tests compare that log with the options' names,
// parents and colours.
class 報表單據 : public 單據表單 {
  public:
    QVector<int> 選過;
    explicit 報表單據(const QString& 列名) {
        建立單據({表頭欄("txt單號", 欄位種類::代號, "單號:", 0, 0)}, QStringLiteral("fml明細"),
                 {{.標題 = "代號"}});
        宣告單據列印({.報表 = {QStringLiteral("表1"), QStringLiteral("套表"), QStringLiteral("表2")},
                      .選擇時 = [this](int i) { 選過 << i; },
                      .報表列名稱 = 列名});
    }
    using 單據表單::報表選項;
    QWidget* 列印頁() const { return pic列印; }
};

}  // namespace

class SlipPrintLayoutRowTest : public QObject {
    Q_OBJECT

  private slots:
    void theLayoutsAreARowOfTheFormsName() {
        報表單據 f(QStringLiteral("pic選擇報表"));
        auto* 列 = f.列印頁()->findChild<QWidget*>(QStringLiteral("pic選擇報表"));
        QVERIFY(列);
        QVERIFY(!f.列印頁()->findChild<QGroupBox*>(QStringLiteral("fra選擇報表")));
        QCOMPARE(f.報表選項.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(f.報表選項[i]->objectName(), QStringLiteral("sopt選擇報表(%1)").arg(i));
            // The options must sit in the named row itself, not merely somewhere on the page.
            QCOMPARE(f.報表選項[i]->parentWidget(), 列);
        }
        QCOMPARE(f.報表選項[1]->text(), QString("套表"));
        auto* 標 = 列->findChild<QLabel*>();
        QVERIFY(標);
        QCOMPARE(標->text(), QString("選擇報表:"));
        QVERIFY(f.報表選項[0]->isChecked());
        // Counts over the whole print page, so a second set of options left outside the row would
        // show up.
        QCOMPARE(f.列印頁()->findChildren<QRadioButton*>(QRegularExpression("^sopt選擇報表")).size(), 3);
    }

    void aClickRunsTheChoiceAndColoursIt() {
        報表單據 f(QStringLiteral("pic選擇報表"));
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // The first option is checked from the start, yet that does not run 選擇時; only the click
        // below does.
        QVERIFY(f.選過.isEmpty());
        f.報表選項[2]->click();
        QCOMPARE(f.選過, QVector<int>({2}));
        QVERIFY(!f.報表選項[0]->isChecked());
        QCOMPARE(f.報表選項[2]->palette().color(QPalette::WindowText), 面板色彩::藍);
        QCOMPARE(f.報表選項[0]->palette().color(QPalette::WindowText), 面板色彩::灰);
    }

    void withoutANameTheGroupStays() {
        報表單據 f({});
        QVERIFY(f.列印頁()->findChild<QGroupBox*>(QStringLiteral("fra選擇報表")));
        QVERIFY(!f.列印頁()->findChild<QWidget*>(QStringLiteral("pic選擇報表")));
        // The name changes the container only; the same three options are made.
        QCOMPARE(f.報表選項.size(), 3);
    }
};

QTEST_MAIN(SlipPrintLayoutRowTest)
#include "單據報表列測試.moc"
