// The criteria rows of a query panel shown or hidden with their captions
// (顯示查詢條件列), a row the panel lacks passed over.

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "platform/forms/單據表單.h"
#include "platform/forms/查詢面板.h"

class SlipQueryRowsTest : public QObject {
    Q_OBJECT
  private slots:
    void rowsShownOrHiddenWithTheirCaptions() {
        QWidget 窗;
        查詢面板 p({.條件選項 = {"甲", "乙"}, .條件方塊數 = 4}, &窗);
        顯示查詢條件列(&p, {0, 1, 2, 3}, true);
        顯示查詢條件列(&p, {2, 3}, false);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(p.lbl查詢名稱[i]->isHidden(), i >= 2);
            QCOMPARE(p.txt查詢內容[i]->isHidden(), i >= 2);
        }
        // Rows outside the panel change nothing and do not crash.
        顯示查詢條件列(&p, {-1, 2, 9}, true);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(p.lbl查詢名稱[i]->isHidden(), i == 3);
            QCOMPARE(p.txt查詢內容[i]->isHidden(), i == 3);
        }
    }
};

QTEST_MAIN(SlipQueryRowsTest)
#include "單據查詢條件列測試.moc"
