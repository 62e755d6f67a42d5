// The slip kit's steps that follow the user's changes: a drop-down's choice,
// a box's text or the grid's lines run the step, the screen being filled
// does not; and the header's remark box of several lines.

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

#include "platform/forms/單據表單.h"

namespace {

class 變更單據 : public 單據表單 {
  public:
    QComboBox* cbo稅率別 = nullptr;
    QLineEdit *txt單價 = nullptr, *txt其他 = nullptr;
    QPlainTextEdit* txt備註 = nullptr;
    int 重算 = 0, 總價 = 0;

    變更單據() {
        using K = 欄位種類;
        建立單據({稅率別表頭欄(0, 0, 綁定(cbo稅率別)), 表頭欄("txt單價", K::數字, "單價:", 0, 1, 綁定(txt單價)),
                  表頭欄("txt其他", K::文字, "其他:", 0, 2, 綁定(txt其他)),
                  備註表頭欄("txt備註", "備註:", 1, 0, 3, 綁定(txt備註))},
                 QStringLiteral("fml明細"), {{.標題 = "代號"}});
        變更時([this] { ++重算; }, {cbo稅率別}, true);
        變更時([this] { ++總價; }, {txt單價});
    }
    void 填入中(const std::function<void()>& f) { 載入(f); }
    試算表格* 表格() const { return 表格_; }
    QWidget* 表頭面板() const { return pic表頭; }
};

}  // namespace

class SlipChangeStepTest : public QObject {
    Q_OBJECT

  private slots:
    void changesRunTheirSteps() {
        變更單據 f;
        f.cbo稅率別->setCurrentText("內稅");
        QCOMPARE(f.重算, 1);
        f.表格()->設定文字(1, 1, "A");
        QCOMPARE(f.重算, 2);
        f.txt單價->setText("12");
        QCOMPARE(f.總價, 1);
        QCOMPARE(f.重算, 2);
        // A box not named runs nothing.
        f.txt其他->setText("x");
        QCOMPARE(f.重算, 2);
        QCOMPARE(f.總價, 1);
    }

    void fillingTheScreenRunsNothing() {
        變更單據 f;
        f.填入中([&] {
            f.cbo稅率別->setCurrentText("零稅");
            f.表格()->設定文字(1, 1, "B");
            f.txt單價->setText("3");
        });
        QCOMPARE(f.重算, 0);
        QCOMPARE(f.總價, 0);
    }

    void theRemarkBoxTakesSeveralLines() {
        變更單據 f;
        QCOMPARE(f.txt備註->objectName(), QString("txt備註"));
        auto* 版 = qobject_cast<QGridLayout*>(f.表頭面板()->layout());
        QVERIFY(版);
        int 列 = -1, 行 = -1, 跨列 = 0, 跨行 = 0;
        版->getItemPosition(版->indexOf(f.txt備註), &列, &行, &跨列, &跨行);
        QCOMPARE(列, 1);
        QVERIFY(跨行 > 1);
        // Enter starts a new line; it does not move on to the next field.
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.txt備註->setFocus();
        QTest::keyClicks(f.txt備註, "ab");
        QTest::keyClick(f.txt備註, Qt::Key_Return);
        QTest::keyClicks(f.txt備註, "c");
        QCOMPARE(f.txt備註->toPlainText(), QString("ab\nc"));
        QCOMPARE(QApplication::focusWidget(), f.txt備註);
    }
};

QTEST_MAIN(SlipChangeStepTest)
#include "單據變更時測試.moc"
