// Header stamps on a slip declared here: each label named and placed where
// declared, hidden at first, and shown exactly while its box (a line box, a
// drop-down, a check box) holds the flag value, however the box changes.

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "platform/forms/單據表單.h"

namespace {

class 戳記單據 : public 單據表單 {
  public:
    QLineEdit* txt審單 = nullptr;
    QComboBox* cbo請款 = nullptr;
    QCheckBox* chk回簽 = nullptr;
    QLabel *lbl審單 = nullptr, *lbl已請款 = nullptr, *lbl回簽 = nullptr;

    戳記單據() {
        using K = 欄位種類;
        QVector<卡片欄位> 欄{表頭欄("txt審單", K::文字, "審單:", 0, 0, 綁定(txt審單)),
                             表頭欄("cbo請款", K::下拉, "請款:", 1, 0, 綁定(cbo請款)),
                             表頭欄("chk回簽", K::核取, "回簽:", 2, 0, 綁定(chk回簽))};
        欄[1].項目 = {QStringLiteral("Y"), QStringLiteral("N")};
        欄[1].可輸入 = false;
        建立單據(欄, QStringLiteral("fml明細"), {{.標題 = "代號"}});
        lbl審單 = 加入表頭戳記({"lbl審單", 0, 8, " 已審單 ", txt審單, "V"});
        lbl已請款 = 加入表頭戳記({"lbl已請款", 1, 8, " 已請款", cbo請款, "Y"});
        lbl回簽 = 加入表頭戳記({"lbl回簽", 2, 9, " 已回簽", chk回簽, "1"});
    }
    QWidget* 表頭() const { return pic表頭; }
};

}  // namespace

class SlipHeaderStampsTest : public QObject {
    Q_OBJECT

  private slots:
    void stampsAreNamedPlacedAndHidden() {
        戳記單據 f;
        QCOMPARE(f.lbl審單->objectName(), QString("lbl審單"));
        QCOMPARE(f.lbl審單->text(), QString(" 已審單 "));
        QCOMPARE(f.lbl回簽->text(), QString(" 已回簽"));
        QCOMPARE(f.lbl審單->parentWidget(), f.表頭());
        auto* 版 = qobject_cast<QGridLayout*>(f.表頭()->layout());
        QVERIFY(版);
        int 列 = -1, 行 = -1, 跨列 = 0, 跨行 = 0;
        版->getItemPosition(版->indexOf(f.lbl回簽), &列, &行, &跨列, &跨行);
        QCOMPARE(列, 2);
        QCOMPARE(行, 9);
        for (QLabel* l : {f.lbl審單, f.lbl已請款, f.lbl回簽}) QVERIFY(l->isHidden());
    }

    void stampsFollowTheirBoxes() {
        戳記單據 f;
        // A line box: the trimmed text equal to the value.
        f.txt審單->setText(" V ");
        QVERIFY(!f.lbl審單->isHidden());
        f.txt審單->setText("VV");
        QVERIFY(f.lbl審單->isHidden());
        f.txt審單->setText("V");
        QVERIFY(!f.lbl審單->isHidden());
        f.txt審單->clear();
        QVERIFY(f.lbl審單->isHidden());
        // A drop-down.
        f.cbo請款->setCurrentText("N");
        QVERIFY(f.lbl已請款->isHidden());
        f.cbo請款->setCurrentText("Y");
        QVERIFY(!f.lbl已請款->isHidden());
        // A check box, ticked by a click or by the program.
        f.chk回簽->click();
        QVERIFY(!f.lbl回簽->isHidden());
        f.chk回簽->setChecked(false);
        QVERIFY(f.lbl回簽->isHidden());
        // Each stamp follows its own box only.
        QVERIFY(f.lbl審單->isHidden());
        QVERIFY(!f.lbl已請款->isHidden());
    }
};

QTEST_MAIN(SlipHeaderStampsTest)
#include "單據表頭戳記測試.moc"
