// A header field declared with a composed name and caption: the box named
// and captioned as composed, its kind, length and read-only state as given,
// bound to its member; the written-out form stays as it was.

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "platform/forms/單據表單.h"

namespace {

class 文字單據 : public 單據表單 {
  public:
    QLineEdit *txt對象 = nullptr, *txt日期 = nullptr;
    explicit 文字單據(const QString& 對象) {
        建立單據({定長表頭欄("txt" + 對象 + "代號", 欄位種類::代號, 對象 + "代號:", 0, 0, 綁定(txt對象), 10, true),
                  定長表頭欄("txt日期", 欄位種類::民國日期, "日　　期:", 0, 1, 綁定(txt日期), 7)},
                 QStringLiteral("fml明細"), {{.標題 = "代號"}});
    }
    QWidget* 表頭() const { return pic表頭; }
};

}  // namespace

class SlipComposedHeaderFieldTest : public QObject {
    Q_OBJECT

  private slots:
    void composedNameAndCaptionLandOnTheField() {
        文字單據 f(QStringLiteral("廠商"));
        QVERIFY(f.txt對象);
        QCOMPARE(f.txt對象->objectName(), QString("txt廠商代號"));
        QCOMPARE(f.表頭()->findChild<QLineEdit*>("txt廠商代號"), f.txt對象);
        QCOMPARE(f.txt對象->maxLength(), 10);
        QVERIFY(f.txt對象->isReadOnly());
        auto* 標 = f.表頭()->findChild<QLabel*>("lbltxt廠商代號");
        QVERIFY(標);
        QCOMPARE(標->text(), QString("廠商代號:"));
    }

    void writtenOutFieldsStayAsTheyWere() {
        文字單據 f(QStringLiteral("客戶"));
        QCOMPARE(f.txt日期->objectName(), QString("txt日期"));
        QCOMPARE(f.txt日期->maxLength(), 7);
        QVERIFY(!f.txt日期->isReadOnly());
        QCOMPARE(f.表頭()->findChild<QLabel*>("lbltxt日期")->text(), QString("日　　期:"));
    }
};

QTEST_MAIN(SlipComposedHeaderFieldTest)
#include "單據表頭欄文字測試.moc"
