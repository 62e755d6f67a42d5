// A header drop-down of a fixed list (清單表頭欄): its items, no typing, a
// new slip starting from the declared choice (a list without one: as the
// screen was cleared), a choice made by the user replaced on the next new
// slip.

#include <QComboBox>
#include <QLabel>
#include <QtTest>

#include "platform/forms/單據表單.h"

namespace {

class 清單單據 : public 單據表單 {
  public:
    QComboBox *cbo單別 = nullptr, *cbo請款 = nullptr, *cbo無預設 = nullptr;
    清單單據() {
        建立單據({清單表頭欄("cbo單別", "單　　別:", 0, 0, 綁定(cbo單別), {"銷貨", "退貨"}, "銷貨"),
                  清單表頭欄("cbo請款", "請　　款:", 0, 1, 綁定(cbo請款), {"Y", "N"}, "N"),
                  清單表頭欄("cbo無預設", "其　　他:", 1, 0, 綁定(cbo無預設), {"甲", "乙"})},
                 QStringLiteral("fml明細"), {{.標題 = "代號"}});
    }
    using 單據表單::新增記錄;
};

QStringList 項目(const QComboBox* c) {
    QStringList r;
    for (int i = 0; i < c->count(); ++i) r << c->itemText(i);
    return r;
}

}  // namespace

class SlipFixedListFieldTest : public QObject {
    Q_OBJECT

  private slots:
    void itemsWithoutTyping() {
        清單單據 f;
        QCOMPARE(項目(f.cbo單別), (QStringList{"銷貨", "退貨"}));
        QCOMPARE(項目(f.cbo請款), (QStringList{"Y", "N"}));
        QVERIFY(!f.cbo單別->isEditable() && !f.cbo請款->isEditable());
        auto* 標 = f.findChild<QLabel*>("lblcbo單別");
        QVERIFY(標);
        QCOMPARE(標->text(), QString("單　　別:"));
    }

    void aNewSlipStartsFromTheDeclaredChoice() {
        清單單據 f;
        f.新增記錄();
        QCOMPARE(f.cbo單別->currentText(), QString("銷貨"));
        QCOMPARE(f.cbo請款->currentText(), QString("N"));
        f.cbo單別->setCurrentText(QStringLiteral("退貨"));
        f.cbo請款->setCurrentText(QStringLiteral("Y"));
        f.cbo無預設->setCurrentText(QStringLiteral("乙"));
        f.新增記錄();
        QCOMPARE(f.cbo單別->currentText(), QString("銷貨"));
        QCOMPARE(f.cbo請款->currentText(), QString("N"));
        QCOMPARE(f.cbo無預設->currentIndex(), -1);
    }
};

QTEST_MAIN(SlipFixedListFieldTest)
#include "單據清單表頭欄測試.moc"
