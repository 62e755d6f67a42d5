// Members of typed lines written back into their cells on a slip declared
// here: only the members named, into their own columns and rows, as the
// form's own writes (the grid's change handlers run, the slip is edited);
// a member the columns do not name is left out.

#include <QtTest>

#include "platform/forms/單據表單.h"

namespace {

struct 行 {
    QString 號, 日期, 標記, 不在表上;
};

class 寫回單據 : public 單據表單 {
  public:
    int 變更次數 = 0;
    寫回單據() {
        建立單據({表頭欄("txt單號", 欄位種類::代號, "單號:", 0, 0)}, QStringLiteral("fml明細"),
                 {{.標題 = "號"}, {.標題 = "日期"}, {.標題 = "標記"}}, 5);
        明細表格()->內容變更.連接(this, [this] { ++變更次數; });
    }
    static const QVector<QString 行::*>& 欄() {
        static const QVector<QString 行::*> 欄{&行::號, &行::日期, &行::標記};
        return 欄;
    }
    void 填入(const QVector<行>& 列) { 取代明細(列, 欄()); }
    void 寫回(const QVector<行>& 列, const QVector<QString 行::*>& 成員) { 寫回明細(列, 欄(), 成員); }
};

}  // namespace

class SlipWriteBackLinesTest : public QObject {
    Q_OBJECT

  private slots:
    void onlyTheNamedMembersReachTheirCells() {
        寫回單據 f;
        f.填入({{"A", "", ""}, {"B", "1150301", "1"}});
        QVERIFY(!f.m已編輯);
        const int 先前 = f.變更次數;
        f.寫回({{"X", "1150310", "1"}, {"Y", "", ""}}, {&行::日期, &行::標記, &行::不在表上});
        auto* t = f.明細表格();
        QCOMPARE(t->文字(1, 1), QString("A"));  // 號 not named: kept
        QCOMPARE(t->文字(1, 2), QString("1150310"));
        QCOMPARE(t->文字(1, 3), QString("1"));
        QCOMPARE(t->文字(2, 1), QString("B"));
        QCOMPARE(t->文字(2, 2), QString());
        QCOMPARE(t->文字(2, 3), QString());
        QCOMPARE(t->文字(3, 2), QString());  // no line 3
        QVERIFY(f.變更次數 > 先前);
        QVERIFY(f.m已編輯);
    }
};

QTEST_MAIN(SlipWriteBackLinesTest)
#include "單據寫回明細測試.moc"
