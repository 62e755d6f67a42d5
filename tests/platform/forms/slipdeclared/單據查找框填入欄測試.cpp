// A header box looked up by Enter whose finds fill declared boxes from their
// members: the boxes filled in the declared order (a box whose change empties
// the next ones first), before the form's own fill, by a look-up and a pick
// alike; nothing found fills nothing.

#include <QPushButton>
#include <QtTest>
#include <optional>

#include "platform/forms/單據表單.h"

namespace {

struct 銀行 {
    QString 代號, 名稱, 帳號, 科目;
};

class 填入欄單據 : public 單據表單 {
  public:
    QLineEdit *txt名稱 = nullptr, *txt代號 = nullptr, *txt帳號 = nullptr, *txt科目 = nullptr;
    QPushButton* 鈕 = nullptr;
    std::optional<銀行> 挑選結果;
    QStringList 填入時;  // what the boxes held when the form's own fill ran
    填入欄單據() {
        建立單據({表頭欄("txt名稱", 欄位種類::文字, "名稱:", 0, 0, 綁定(txt名稱)),
                  表頭欄("txt代號", 欄位種類::文字, "代號:", 0, 1, 綁定(txt代號)),
                  表頭欄("txt帳號", 欄位種類::文字, "帳號:", 1, 0, 綁定(txt帳號)),
                  表頭欄("txt科目", 欄位種類::文字, "科目:", 1, 1, 綁定(txt科目))},
                 QStringLiteral("fml明細"), {{.標題 = "甲"}}, 5);
        鈕 = new QPushButton(QStringLiteral("視窗"), pic表頭);
        表頭_.旁加(QStringLiteral("txt名稱"), 鈕);
        宣告查找框<銀行>({
            .框 = txt名稱,
            .鈕 = 鈕,
            .查找 = [](const QString& 文字) -> std::optional<銀行> {
                if (文字 == QStringLiteral("台銀")) return 銀行{"01", "台灣銀行", "123-45", "1102"};
                return std::nullopt;
            },
            .挑選 = [this] { return 挑選結果; },
            .填入 =
                [this](const 銀行& b) {
                    填入時 = {txt名稱->text(), txt代號->text(), txt帳號->text()};
                    txt科目->setText(b.科目);
                },
            .挑選焦點 = txt科目,
            .隨改清除 = {txt代號, txt帳號},
            .隨寫入清除 = true,
            .填入欄 = {{txt名稱, &銀行::名稱}, {txt代號, &銀行::代號}, {txt帳號, &銀行::帳號}},
        });
    }
};

// Enter in the name box with 文字 typed.
void 按Enter(填入欄單據& f, const QString& 文字) {
    f.txt名稱->setFocus();
    f.txt名稱->setText(文字);
    QTest::keyClick(f.txt名稱, Qt::Key_Return);
}

}  // namespace

class SlipLookUpBoxFillTest : public QObject {
    Q_OBJECT

  private slots:
    void aLookUpFillsTheBoxesInOrderBeforeTheFormsFill() {
        填入欄單據 f;
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        按Enter(f, QStringLiteral("台銀"));
        // The name first: its change empties code and account, filled after it.
        QCOMPARE(f.txt名稱->text(), QString("台灣銀行"));
        QCOMPARE(f.txt代號->text(), QString("01"));
        QCOMPARE(f.txt帳號->text(), QString("123-45"));
        QCOMPARE(f.填入時, (QStringList{"台灣銀行", "01", "123-45"}));
        QCOMPARE(f.txt科目->text(), QString("1102"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.明細表格()));
    }

    void aPickFillsTheSameBoxes() {
        填入欄單據 f;
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.挑選結果 = 銀行{"02", "土地銀行", "", ""};
        f.txt名稱->setText(QStringLiteral("土地銀行"));  // the same name: nothing emptied
        f.txt帳號->setText(QStringLiteral("舊帳號"));
        f.鈕->click();
        QCOMPARE(f.txt名稱->text(), QString("土地銀行"));
        QCOMPARE(f.txt代號->text(), QString("02"));
        QCOMPARE(f.txt帳號->text(), QString());  // an empty member empties its box
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.txt科目));
    }

    void nothingFoundFillsNothing() {
        填入欄單據 f;
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        按Enter(f, QStringLiteral("無此"));
        f.txt代號->setText(QStringLiteral("09"));
        QTest::keyClick(f.txt名稱, Qt::Key_Return);
        QCOMPARE(f.txt名稱->text(), QString("無此"));
        QCOMPARE(f.txt代號->text(), QString("09"));
        QVERIFY(f.填入時.isEmpty());
        f.鈕->click();  // the pick-list left without a choice
        QCOMPARE(f.txt代號->text(), QString("09"));
        QVERIFY(f.填入時.isEmpty());
    }
};

QTEST_MAIN(SlipLookUpBoxFillTest)
#include "單據查找框填入欄測試.moc"
