// The slip kit's pick button that fills boxes from the chosen row: the
// columns into their boxes trimmed and the focus moved on; a row without a
// code, or no row, changes nothing.

#include <QApplication>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include "platform/forms/單據表單.h"

class SlipPickFillTest : public QObject {
    Q_OBJECT

  private slots:
    void theChosenRowFillsTheBoxes() {
        QWidget w;
        auto* 版 = new QVBoxLayout(&w);
        auto* 名稱 = new QLineEdit(&w);
        auto* 科目 = new QLineEdit(&w);
        auto* 下一 = new QLineEdit(&w);
        auto* 鈕 = new QToolButton(&w);
        for (QWidget* c : std::initializer_list<QWidget*>{名稱, 科目, 下一, 鈕}) 版->addWidget(c);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QVector<QVariant> 傳回;
        int 開啟次數 = 0;
        設定挑選填入(鈕, {[&] {
                              ++開啟次數;
                              return 傳回;
                          },
                          {{名稱, 1}, {科目, 3}},
                          下一});
        const struct {
            QVector<QVariant> 列;
            QString 名稱, 科目;
            bool 移焦點;
        } 例[] = {
            // Left without a choice, or a row without its code: as it was.
            {{}, "原名", "原科", false},
            {{" ", "乙銀行", "", "1102"}, "原名", "原科", false},
            // A choice: its columns trimmed; a column the row lacks empties its box.
            {{"B1", " 甲銀行 ", "", "1101 "}, "甲銀行", "1101", true},
            {{"B2", "丙銀行"}, "丙銀行", "", true},
        };
        for (const auto& c : 例) {
            名稱->setText("原名");
            科目->setText("原科");
            名稱->setFocus();
            傳回 = c.列;
            鈕->click();
            QCOMPARE(名稱->text(), c.名稱);
            QCOMPARE(科目->text(), c.科目);
            QCOMPARE(QApplication::focusWidget(), c.移焦點 ? 下一 : 名稱);
        }
        QCOMPARE(開啟次數, 4);
    }
};

QTEST_MAIN(SlipPickFillTest)
#include "單據挑選填入測試.moc"
