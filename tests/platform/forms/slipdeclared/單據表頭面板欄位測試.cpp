// Header fields in a row panel: each caption before its box in the panel,
// the boxes named, sized and aligned as declared, and cleared and unlocked
// with the header.

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "platform/forms/單據表單.h"

namespace {

class 面板單據 : public 單據表單 {
  public:
    QWidget* 面板 = nullptr;
    面板單據() {
        建立單頭單據({表頭欄("txt單號", 欄位種類::代號, "單號:", 0, 0)}, QStringLiteral("fml明細"));
        面板 = 加入表頭面板欄位(
            "pic天數", 1, 0, 2,
            {{.名稱 = "txt應到", .種類 = 欄位種類::數字, .欄 = "應到", .標籤 = "應到天數:", .長度 = 4},
             {.名稱 = "txt備註", .欄 = "備註", .長度 = 6}});
    }
};

}  // namespace

class SlipHeaderPanelFieldsTest : public QObject {
    Q_OBJECT
  private slots:
    void captionsAndBoxesInTheirOrder() {
        面板單據 w;
        QCOMPARE(w.面板->objectName(), QString("pic天數"));
        auto* 版 = w.面板->layout();
        QCOMPARE(版->count(), 3);
        auto* 標 = qobject_cast<QLabel*>(版->itemAt(0)->widget());
        QVERIFY(標);
        QCOMPARE(標->text(), QString("應到天數:"));
        auto* 應到 = qobject_cast<QLineEdit*>(版->itemAt(1)->widget());
        auto* 備註 = qobject_cast<QLineEdit*>(版->itemAt(2)->widget());
        QVERIFY(應到 && 備註);
        QCOMPARE(應到->objectName(), QString("txt應到"));
        QCOMPARE(應到->maxLength(), 4);
        QCOMPARE(應到->alignment() & Qt::AlignRight, Qt::AlignRight);
        QCOMPARE(備註->objectName(), QString("txt備註"));
        QCOMPARE(備註->maxLength(), 6);
        QCOMPARE(w.表頭().控制項("txt應到"), 應到);
    }

    void clearedAndUnlockedWithTheHeader() {
        面板單據 w;
        auto* 應到 = w.findChild<QLineEdit*>("txt應到");
        QCOMPARE(w.表頭().欄位之("應到")->控制項, 應到);
        應到->setText("30");
        // A new slip clears and unlocks the header's fields, the panel's too.
        QVERIFY(w.執行按鈕("add"));
        QVERIFY(應到->text().isEmpty());
        QVERIFY(!應到->isReadOnly());
    }
};

QTEST_MAIN(SlipHeaderPanelFieldsTest)
#include "單據表頭面板欄位測試.moc"
