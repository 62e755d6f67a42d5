// The slip kit's current-line stock and cost price: read for the line's code
// as the cursor moves onto a line (a failed read said and shown as 0), the
// cost price from the line's column or from the read, a display's read
// silent, and a line without a code left blank when so declared.

#include <QLabel>
#include <QtTest>

#include "platform/database/資料庫.h"
#include "platform/forms/單據表單.h"
#include "platform/forms/訊息.h"
#include "單據測試環境.h"

namespace {

class 庫存單據 : public 單據表單 {
  public:
    QLabel *lbl庫存數 = nullptr, *lbl成本價 = nullptr;
    QStringList 讀過;
    bool 失敗 = false;

    庫存單據(int 成本價欄, bool 空白清除, bool 隨游標) {
        建立單據({表頭欄("txt單號", 欄位種類::代號, "單號:", 0, 0)}, QStringLiteral("fml明細"),
                 {{.標題 = "序"}, {.標題 = "代號"}, {.標題 = "成本價格"}});
        auto* 面板 = 加入表頭面板(QStringLiteral("pic價格視窗"), 1, 0, 2);
        std::tie(lbl庫存數, lbl成本價) = 加入庫存成本價(面板, 10);
        宣告列庫存({.庫存數 = lbl庫存數, .成本價 = lbl成本價, .代號欄 = 2,
                    .讀 = [this](資料庫連線& cn, const QString& 代號) {
                        讀過 << 代號;
                        if (失敗) cn.查詢(QStringLiteral("SELECT * FROM 沒有這個資料表"), {});
                        return std::pair(12.5, 7.0);
                    },
                    .成本價欄 = 成本價欄, .錯誤標題 = QStringLiteral("依產品代號取得產品資料錯誤"),
                    .空白清除 = 空白清除, .隨游標 = 隨游標});
        陣列轉表格({{"1", " A ", "3.25"}, {"2", "", "4"}});
        m明細筆數 = 2;
    }
    using 單據表單::顯示列庫存;
    試算表格* 表格() const { return 表格_; }
};

}  // namespace

class SlipLineStockTest : public QObject {
    Q_OBJECT

  private slots:
    void theCursorShowsTheLinesFigures() {
        單據測試環境 環境;
        訊息記錄器 記錄;
        庫存單據 f(3, false, true);
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.表格()->setFocus();
        // The user moves the cursor (the program's own moves read nothing).
        f.表格()->設定作用中儲存格(2, 2);
        QVERIFY(f.讀過.isEmpty());
        QTest::keyClick(f.表格(), Qt::Key_Up);
        QCOMPARE(f.讀過.last(), QString("A"));
        QCOMPARE(f.lbl庫存數->text(), QString("12.5"));
        QCOMPARE(f.lbl成本價->text(), QString("3.25"));  // the line's own column
        // A line without a code is read as any other.
        QTest::keyClick(f.表格(), Qt::Key_Down);
        QCOMPARE(f.讀過.last(), QString());
        QCOMPARE(f.lbl成本價->text(), QString("4"));
        // A failed read as the cursor moves: said, the stock shown as 0.
        f.失敗 = true;
        QTest::keyClick(f.表格(), Qt::Key_Up);
        QCOMPARE(記錄.紀錄().size(), 1);
        QCOMPARE(記錄.最後標題(), QString("依產品代號取得產品資料錯誤"));
        QCOMPARE(f.lbl庫存數->text(), QString("0"));
        QCOMPARE(f.lbl成本價->text(), QString("3.25"));
        // The display's read says nothing.
        f.顯示列庫存(1);
        QCOMPARE(記錄.紀錄().size(), 1);
        QCOMPARE(f.lbl庫存數->text(), QString("0"));
    }

    void theReadsCostPriceAndBlankLines() {
        單據測試環境 環境;
        庫存單據 f(0, true, false);
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.表格()->setFocus();
        // Not on the cursor: only when asked.
        f.表格()->設定作用中儲存格(2, 2);
        QTest::keyClick(f.表格(), Qt::Key_Up);
        QVERIFY(f.讀過.isEmpty());
        f.顯示列庫存(1);
        QCOMPARE(f.lbl庫存數->text(), QString("12.5"));
        QCOMPARE(f.lbl成本價->text(), QString("7"));
        // A line without a code, or no line: nothing shown, nothing read.
        f.顯示列庫存(2);
        QCOMPARE(f.lbl庫存數->text(), QString());
        QCOMPARE(f.lbl成本價->text(), QString());
        f.顯示列庫存(0);
        QCOMPARE(f.讀過.size(), 1);
    }
};

QTEST_MAIN(SlipLineStockTest)
#include "單據列庫存測試.moc"
