// A line read for a pick appended to a slip declared here: the lines and the
// new one fill the grid with the cursor on the row asked for (the new line
// by default) and the focus in the grid; a line taken since the list was
// read, or a database error said under the step's title, changes nothing.

#include <QtTest>
#include <optional>

#include "platform/database/資料庫.h"
#include "platform/forms/單據表單.h"
#include "platform/forms/訊息.h"
#include "單據測試環境.h"

namespace {

struct 票 {
    QString 號, 金額;
};

class 附加單據 : public 單據表單 {
  public:
    附加單據() {
        建立單據({表頭欄("txt單號", 欄位種類::代號, "單號:", 0, 0)}, QStringLiteral("fml明細"),
                 {{.標題 = "號"}, {.標題 = "金額"}}, 3);
    }
    static const QVector<QString 票::*>& 欄() {
        static const QVector<QString 票::*> 欄{&票::號, &票::金額};
        return 欄;
    }
    QVector<票> 畫面() const { return 表格轉明細(欄(), m明細筆數); }
    void 填入(const QVector<票>& 列) { 取代明細(列, 欄()); }
    bool 附加(std::optional<票> 讀到, int 作用列 = 0, bool 失敗 = false) {
        return 附加讀取明細(
            畫面(), 欄(), QStringLiteral("明細新增錯誤"),
            [&](資料庫連線& cn) {
                if (失敗) cn.執行(QStringLiteral("SELECT * FROM 沒有這個表"));
                return 讀到;
            },
            作用列);
    }
};

}  // namespace

class SlipAppendReadLineTest : public QObject {
    Q_OBJECT

  private slots:
    void theLineIsAppendedAndTheCursorPlaced() {
        單據測試環境 環境;
        訊息記錄器 記錄;
        附加單據 f;
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.填入({{"A", "10"}, {"B", "20"}});
        QVERIFY(f.附加(票{"C", "30"}));
        QCOMPARE(f.m明細筆數, 3);
        QCOMPARE(f.畫面().last().號, QString("C"));
        QCOMPARE(f.畫面().last().金額, QString("30"));
        QVERIFY(f.明細表格()->列數() >= 3);  // the grid grows with the lines
        QCOMPARE(f.明細表格()->目前列(), 3);
        QCOMPARE(f.明細表格()->目前欄(), 1);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.明細表格()));
        QVERIFY(f.附加(票{"D", "40"}, 2));  // the row asked for
        QCOMPARE(f.m明細筆數, 4);
        QCOMPARE(f.明細表格()->目前列(), 2);
        QVERIFY(記錄.紀錄().isEmpty());
    }

    void noLineOrAFailureChangesNothing() {
        單據測試環境 環境;
        訊息記錄器 記錄;
        附加單據 f;
        f.填入({{"A", "10"}});
        QVERIFY(!f.附加(std::nullopt));
        QCOMPARE(f.m明細筆數, 1);
        QVERIFY(記錄.紀錄().isEmpty());
        QVERIFY(!f.附加(票{"B", "20"}, 0, true));
        QCOMPARE(f.m明細筆數, 1);
        QCOMPARE(f.畫面().size(), 1);
        QCOMPARE(記錄.紀錄().size(), 1);
        QCOMPARE(記錄.最後標題(), QString("明細新增錯誤"));
        QCOMPARE(記錄.紀錄().last().圖示, 訊息圖示::錯誤);
    }
};

QTEST_MAIN(SlipAppendReadLineTest)
#include "單據附加明細測試.moc"
