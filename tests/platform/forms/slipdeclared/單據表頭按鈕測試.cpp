// A push button of the header in a panel of its own: named, captioned and
// placed where declared, out of the focus chain only when asked.

#include <QPushButton>
#include <QtTest>

#include "platform/forms/單據表單.h"
#include "單據格位置.h"

namespace {

class 按鈕單據 : public 單據表單 {
  public:
    QPushButton *scmd確定 = nullptr, *scmd今日 = nullptr;
    按鈕單據() {
        建立單據({表頭欄("txt月份", 欄位種類::文字, "月份:", 0, 0)}, QStringLiteral("fml明細"), {{.標題 = "代號"}});
        scmd確定 = 加入表頭按鈕(QStringLiteral("pic確定"), QStringLiteral("scmd確定"), QStringLiteral("確定"), 0, 6, true);
        scmd今日 = 加入表頭按鈕(QStringLiteral("pic今日"), QStringLiteral("scmd今日"), QStringLiteral("今日"), 1, 3);
    }
    QWidget* 表頭() const { return pic表頭; }
};

}  // namespace

class SlipHeaderButtonTest : public QObject {
    Q_OBJECT

  private slots:
    void buttonStandsInItsPanelWhereDeclared() {
        按鈕單據 f;
        QCOMPARE(f.scmd確定->objectName(), QString("scmd確定"));
        QCOMPARE(f.scmd確定->text(), QString("確定"));
        QWidget* 面板 = f.scmd確定->parentWidget();
        QCOMPARE(面板->objectName(), QString("pic確定"));
        QCOMPARE(面板->parentWidget(), f.表頭());
        QVERIFY(面板->layout()->indexOf(f.scmd確定) >= 0);
        const 格位置 p = 取得格位置(f.表頭(), 面板);
        QCOMPARE(p.列, 0);
        QCOMPARE(p.行, 6);
        QCOMPARE(p.跨行, 1);
    }

    void focusIsLeftOnlyWhenAsked() {
        按鈕單據 f;
        QCOMPARE(f.scmd確定->focusPolicy(), Qt::NoFocus);
        QVERIFY(f.scmd今日->focusPolicy() != Qt::NoFocus);
        QCOMPARE(f.scmd今日->parentWidget()->objectName(), QString("pic今日"));
    }
};

QTEST_MAIN(SlipHeaderButtonTest)
#include "單據表頭按鈕測試.moc"
