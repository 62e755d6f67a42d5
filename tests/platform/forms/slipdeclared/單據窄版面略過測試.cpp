// The narrow layout that leaves out the places of names the header lacks:
// the controls the header has move to their places with their captions, the
// window takes the narrow size; without the option the same places move the
// same way.

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "platform/forms/單據表單.h"
#include "單據格位置.h"

namespace {

class 窄單據 : public 單據表單 {
  public:
    QLineEdit *txt單號 = nullptr, *txt日期 = nullptr, *txt備註 = nullptr;
    窄單據() {
        建立單據({定長表頭欄("txt單號", 欄位種類::代號, "單號:", 0, 0, 綁定(txt單號), 10),
                  定長表頭欄("txt日期", 欄位種類::民國日期, "日期:", 0, 1, 綁定(txt日期), 7),
                  定長表頭欄("txt備註", 欄位種類::文字, "備註:", 0, 2, 綁定(txt備註), 20)},
                 QStringLiteral("fml明細"), {{.標題 = "代號"}});
    }
    QWidget* 表頭() const { return pic表頭; }
    using 單據表單::窄版面排列;
    using 位置表 = QVector<表頭位置>;
};

// Places of the date and remark with names the header lacks among them.
const 窄單據::位置表 位置{
    {"txt日期", 1, 1}, {"txt票面銀行", 1, 3}, {"txt備註", 2, 1, 1, 3}, {"lbl已代收", 2, 5}};

}  // namespace

class SlipNarrowLayoutSkipTest : public QObject {
    Q_OBJECT

  private slots:
    void presentNamesMoveWithTheirCaptions() {
        窄單據 f;
        f.窄版面排列(位置, f.表頭(), {.略過缺少 = true});
        const 格位置 日期 = 取得格位置(f.表頭(), f.txt日期);
        QCOMPARE(日期.列, 1);
        QCOMPARE(日期.行, 1);
        const 格位置 日期標 = 取得格位置(f.表頭(), f.表頭()->findChild<QLabel*>("lbltxt日期"));
        QCOMPARE(日期標.列, 1);
        QCOMPARE(日期標.行, 0);
        const 格位置 備註 = 取得格位置(f.表頭(), f.txt備註);
        QCOMPARE(備註.列, 2);
        QCOMPARE(備註.行, 1);
        QCOMPARE(備註.跨行, 3);
        QCOMPARE(f.size(), QSize(800, 600));
    }

    void aControlNotPlacedStaysWhereItWas() {
        窄單據 f;
        const 格位置 前 = 取得格位置(f.表頭(), f.txt單號);
        f.窄版面排列(位置, f.表頭(), {.略過缺少 = true});
        const 格位置 後 = 取得格位置(f.表頭(), f.txt單號);
        QCOMPARE(後.列, 前.列);
        QCOMPARE(後.行, 前.行);
    }

    void withoutTheOptionTheSamePlacesMove() {
        窄單據 f;
        f.窄版面排列(窄單據::位置表{{"txt日期", 1, 1}, {"txt備註", 2, 1, 1, 3}}, f.表頭(), {});
        QCOMPARE(取得格位置(f.表頭(), f.txt日期).列, 1);
        QCOMPARE(取得格位置(f.表頭(), f.txt備註).跨行, 3);
        QCOMPARE(f.size(), QSize(800, 600));
    }
};

QTEST_MAIN(SlipNarrowLayoutSkipTest)
#include "單據窄版面略過測試.moc"
