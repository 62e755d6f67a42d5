// The first two print parameters of a print panel's scope option: "-8" with
// the one on the screen, "-9" for all, the range's ends trimmed; options laid
// out otherwise (none of a kind, another order) and no choice at all.

#include <QtTest>

#include "platform/records/列印選擇參數.h"

class SlipPrintChoiceParametersTest : public QObject {
    Q_OBJECT

  private slots:
    void eachOptionGivesItsParameters() {
        struct 例 {
            int 選擇;
            列印選擇選項 選項;
            QString 參數1, 參數2;
        };
        const 例 表[] = {
            {0, {}, "-8", " A1 "},  // the one shown as it is
            {1, {}, "-9", ""},
            {2, {}, "B1", "B9"},
            {3, {}, "", ""},  // an option of no kind
            {-1, {}, "", ""},
            {0, {-1, 0, 1}, "-9", ""},  // no single option: the first prints all
            {1, {-1, 0, 1}, "B1", "B9"},
            {-1, {-1, 0, 1}, "", ""},  // none chosen is not the missing single one
            {2, {2, 1, 0}, "-8", " A1 "},
            {0, {2, 1, 0}, "B1", "B9"},
        };
        for (const 例& e : 表) {
            const auto [一, 二] = 列印選擇參數(e.選擇, " A1 ", "  B1 ", "B9  ", e.選項);
            QCOMPARE(一, e.參數1);
            QCOMPARE(二, e.參數2);
        }
    }
};

QTEST_MAIN(SlipPrintChoiceParametersTest)
#include "單據列印選擇參數測試.moc"
