// A header box looked up by Enter with a pick button beside it, on a slip
// declared here: what the look-up or the pick finds fills the boxes and
// moves the focus on, nothing found changes nothing, and a change of the
// box's text empties the looked-up boxes (typed only, or every write).

#include <QPushButton>
#include <QtTest>
#include <optional>

#include "platform/forms/單據表單.h"

namespace {

struct 銀行 {
    QString 代號, 名稱;
};

class 查找單據 : public 單據表單 {
  public:
    QLineEdit *txt名稱 = nullptr, *txt代號 = nullptr, *txt其他 = nullptr;
    QPushButton* 鈕 = nullptr;
    std::optional<銀行> 挑選結果;
    QStringList 查過;
    explicit 查找單據(bool 隨寫入清除) {
        建立單據({表頭欄("txt名稱", 欄位種類::文字, "名稱:", 0, 0, 綁定(txt名稱)),
                  表頭欄("txt代號", 欄位種類::文字, "代號:", 0, 1, 綁定(txt代號)),
                  表頭欄("txt其他", 欄位種類::文字, "其他:", 1, 0, 綁定(txt其他))},
                 QStringLiteral("fml明細"), {{.標題 = "甲"}, {.標題 = "乙"}}, 5);
        鈕 = new QPushButton(QStringLiteral("視窗"), pic表頭);
        表頭_.旁加(QStringLiteral("txt名稱"), 鈕);
        宣告查找框<銀行>({
            .框 = txt名稱,
            .鈕 = 鈕,
            .查找 = [this](const QString& 文字) -> std::optional<銀行> {
                查過 << 文字;
                if (文字 == QStringLiteral("台銀")) return 銀行{"01", "台灣銀行"};
                return std::nullopt;
            },
            .挑選 = [this] { return 挑選結果; },
            .填入 = [this](const 銀行& b) {
                txt名稱->setText(b.名稱);
                txt代號->setText(b.代號);
            },
            .挑選焦點 = txt其他,
            .隨改清除 = {txt代號},
            .隨寫入清除 = 隨寫入清除,
        });
    }
};

}  // namespace

class SlipLookUpBoxTest : public QObject {
    Q_OBJECT

  private slots:
    void enterLooksUpAndGoesOnIntoTheGrid() {
        查找單據 f(true);
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.明細表格()->設定作用中儲存格(3, 2);
        f.txt名稱->setFocus();
        f.txt名稱->setText(QStringLiteral("台銀"));
        QTest::keyClick(f.txt名稱, Qt::Key_Return);
        QCOMPARE(f.查過, QStringList{"台銀"});
        QCOMPARE(f.txt名稱->text(), QString("台灣銀行"));
        QCOMPARE(f.txt代號->text(), QString("01"));  // filled after the name
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.明細表格()));
        QCOMPARE(f.明細表格()->目前列(), 1);
        QCOMPARE(f.明細表格()->目前欄(), 1);
    }

    void nothingFoundChangesNothing() {
        查找單據 f(false);
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.txt代號->setText(QStringLiteral("09"));
        f.txt名稱->setFocus();
        f.txt名稱->setText(QStringLiteral("無此"));
        QTest::keyClick(f.txt名稱, Qt::Key_Return);
        QCOMPARE(f.txt名稱->text(), QString("無此"));
        QCOMPARE(f.txt代號->text(), QString("09"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.txt名稱));  // Enter does not move on
        f.鈕->click();  // the pick-list left without a choice
        QCOMPARE(f.txt名稱->text(), QString("無此"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.txt名稱));
    }

    void aPickFillsAndMovesToItsBox() {
        查找單據 f(true);
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.挑選結果 = 銀行{"02", "土地銀行"};
        f.txt名稱->setFocus();
        f.鈕->click();
        QCOMPARE(f.txt名稱->text(), QString("土地銀行"));
        QCOMPARE(f.txt代號->text(), QString("02"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.txt其他));
        QVERIFY(f.查過.isEmpty());
    }

    void aChangeOfTheBoxEmptiesTheLookedUpBoxes() {
        for (const bool 隨寫入 : {true, false}) {
            查找單據 f(隨寫入);
            f.show();
            QVERIFY(QTest::qWaitForWindowActive(&f));
            f.txt代號->setText(QStringLiteral("01"));
            f.txt名稱->setText(QStringLiteral("寫入"));
            QCOMPARE(f.txt代號->text().isEmpty(), 隨寫入);
            f.txt代號->setText(QStringLiteral("01"));
            f.txt名稱->setFocus();
            QTest::keyClicks(f.txt名稱, QStringLiteral("x"));
            QVERIFY(f.txt代號->text().isEmpty());  // typing empties it either way
        }
    }
};

QTEST_MAIN(SlipLookUpBoxTest)
#include "單據查找框測試.moc"
