// A stamp label of a slip's header: its caption from its name, its look,
// hidden until its box holds text (blanks are none) and hidden again when
// the box is emptied.

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "platform/forms/單據表單.h"

namespace {

class 標記單據 : public 單據表單 {
  public:
    QLineEdit* txt代收日期 = nullptr;
    QLabel* lbl已代收 = nullptr;
    標記單據() {
        建立單據({表頭欄("txt代收日期", 欄位種類::文字, "代收日期:", 0, 0, 綁定(txt代收日期))},
                 QStringLiteral("fml明細"), {{.標題 = "代號"}});
        lbl已代收 = 加入文字標記("lbl已代收", txt代收日期, 0, 4, "color: red");
    }
};

}  // namespace

class SlipTextStampTest : public QObject {
    Q_OBJECT

  private slots:
    void theStampShowsWhileItsBoxHoldsText() {
        標記單據 f;
        f.show();
        QCOMPARE(f.lbl已代收->objectName(), QString("lbl已代收"));
        QCOMPARE(f.lbl已代收->text(), QString(" 已代收 "));
        QCOMPARE(f.lbl已代收->styleSheet(), QString("color: red"));
        QCOMPARE(f.lbl已代收->parentWidget()->objectName(), QString("pic表頭"));
        QVERIFY(!f.lbl已代收->isVisible());
        const struct {
            QString 文字;
            bool 顯示;
        } 例[] = {{"1140301", true}, {"  ", false}, {"1140302", true}, {"", false}};
        for (const auto& c : 例) {
            f.txt代收日期->setText(c.文字);
            QCOMPARE(f.lbl已代收->isVisible(), c.顯示);
        }
    }
};

QTEST_MAIN(SlipTextStampTest)
#include "單據文字標記測試.moc"
