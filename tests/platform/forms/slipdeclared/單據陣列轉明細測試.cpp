// The slip kit's text rows as typed lines (a service's stored lines for the
// declared display): members by cell order, short rows, cells past the
// members, and the way back to rows.

#include <QtTest>

#include "platform/forms/單據表單.h"

namespace {
struct 行 {
    QString 年月, 單號, 金額;
};
}  // namespace

class SlipRowsToLinesTest : public QObject {
    Q_OBJECT

  private slots:
    void rowsBecomeTypedLines() {
        const QVector<QString 行::*> 欄{&行::年月, &行::單號, &行::金額};
        const QVector<QStringList> 列們{{"11403", "S1", "300", "多出的格"}, {"11404"}, {}};
        const QVector<行> r = 單據表單::陣列轉明細(列們, 欄);
        QCOMPARE(r.size(), 3);
        QCOMPARE(QStringList({r[0].年月, r[0].單號, r[0].金額}), QStringList({"11403", "S1", "300"}));
        QCOMPARE(QStringList({r[1].年月, r[1].單號, r[1].金額}), QStringList({"11404", "", ""}));
        QCOMPARE(QStringList({r[2].年月, r[2].單號, r[2].金額}), QStringList({"", "", ""}));
        // Fewer members than cells: the grid's own columns only.
        const QVector<QString 行::*> 前二{&行::年月, &行::單號};
        QCOMPARE(單據表單::明細轉陣列(單據表單::陣列轉明細(列們, 前二), 前二),
                 QVector<QStringList>({{"11403", "S1"}, {"11404", ""}, {"", ""}}));
        QVERIFY(單據表單::陣列轉明細(QVector<QStringList>{}, 欄).isEmpty());
    }
};

QTEST_MAIN(SlipRowsToLinesTest)
#include "單據陣列轉明細測試.moc"
