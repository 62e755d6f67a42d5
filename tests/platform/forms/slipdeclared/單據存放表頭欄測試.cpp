// Header fields declared with the members they are stored in: the fields
// made as declared, and the map from the same list showing a slip's header
// (a text trimmed when asked, a number as the database writes it) and
// reading it back, in the declared order; a field declared without a
// member is on the card in its place but out of the map, so the display
// leaves it alone and the save reads nothing from it (a box whose change
// empties a later one keeps the later one's value when it comes first).

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "platform/forms/單據表單.h"

namespace {

struct 單頭 {
    QString 單號, 種類, 備註;
    double 金額 = 0;
};

class 存放單據 : public 單據表單 {
  public:
    QLineEdit *txt單號 = nullptr, *txt金額 = nullptr;
    QComboBox* cbo稅率別 = nullptr;
    QVector<表頭對應<單頭>> 對應;
    存放單據() {
        using K = 欄位種類;
        const QVector<存放表頭欄<單頭>> 欄{
            {定長表頭欄("txt單號", K::代號, "單　　號:", 0, 0, 綁定(txt單號), 9), &單頭::單號},
            {稅率別表頭欄(0, 1, 綁定(cbo稅率別)), &單頭::種類, true},
            {定長表頭欄("txt金額", K::數字, "金　　額:", 1, 0, 綁定(txt金額), 10), &單頭::金額},
        };
        建立單據(存放表頭欄位(欄), QStringLiteral("fml明細"), {{.標題 = "代號"}});
        對應 = 存放表頭對應(欄);
    }
    QWidget* 畫面() const { return pic表頭; }
};

struct 測試表頭 {
    QString 單號, 名稱, 代號;
    double 成本 = 0;
};

class 未存單據 : public 單據表單 {
  public:
    QLineEdit *txt單號 = nullptr, *txt名稱 = nullptr, *txt代號 = nullptr, *txt附註 = nullptr;
    QLabel* lbl成本 = nullptr;
    QVector<表頭對應<測試表頭>> 對應;
    未存單據() {
        using H = 測試表頭;
        using K = 欄位種類;
        const QVector<存放表頭欄<H>> 欄{
            {表頭欄("txt單號", K::代號, "單號:", 0, 0, 綁定(txt單號)), &H::單號},
            {表頭欄("txt附註", K::文字, "附註:", 0, 1, 綁定(txt附註))},
            // The name first: a change of it empties the code.
            {表頭欄("txt名稱", K::文字, "名稱:", 1, 1, 綁定(txt名稱)), &H::名稱},
            {表頭欄("txt代號", K::代號, "代號:", 1, 0, 綁定(txt代號)), &H::代號},
        };
        建立單據(存放表頭欄位(欄), QStringLiteral("fml明細"), {{.標題 = "代號"}});
        lbl成本 = 加入表頭標籤(QStringLiteral("lbl成本"), 2, 0);
        對應 = 存放表頭對應(欄) << 表頭對應<H>("lbl成本", &H::成本);
        QObject::connect(txt名稱, &QLineEdit::textChanged, this, [this] { txt代號->clear(); });
    }
    QWidget* 畫面() const { return pic表頭; }
};

}  // namespace

class SlipStoredHeaderFieldTest : public QObject {
    Q_OBJECT

  private slots:
    void fieldsAreMadeAsDeclared() {
        存放單據 f;
        QVERIFY(f.txt單號 && f.cbo稅率別 && f.txt金額);
        QCOMPARE(f.txt單號->maxLength(), 9);
        QCOMPARE(f.畫面()->findChild<QLineEdit*>("txt金額"), f.txt金額);
        QCOMPARE(f.cbo稅率別->objectName(), QString("cbo稅率別"));
    }

    void mapFollowsTheListInItsOrder() {
        存放單據 f;
        QCOMPARE(f.對應.size(), 3);
        const QStringList 名{f.對應[0].欄位, f.對應[1].欄位, f.對應[2].欄位};
        QCOMPARE(名, (QStringList{"txt單號", "cbo稅率別", "txt金額"}));
        QVERIFY(!f.對應[0].修剪顯示 && f.對應[1].修剪顯示);
        QVERIFY(f.對應[2].數值 && !f.對應[2].文字);
    }

    void showsAndReadsTheHeaderBack() {
        存放單據 f;
        單頭 h{.單號 = "Q001", .種類 = " 內稅 ", .備註 = "不在表頭", .金額 = 1234.5};
        表頭顯示(f.畫面(), h, f.對應);
        QCOMPARE(f.txt單號->text(), QString("Q001"));
        QCOMPARE(f.cbo稅率別->currentText(), QString("內稅"));
        QCOMPARE(f.txt金額->text(), QString("1234.5"));
        f.txt金額->setText("99");
        單頭 讀{};
        表頭讀出(f.畫面(), f.對應, &讀);
        QCOMPARE(讀.單號, QString("Q001"));
        QCOMPARE(讀.種類, QString("內稅"));
        QCOMPARE(讀.金額, 99.0);
        QVERIFY(讀.備註.isEmpty());
    }

    void unstoredFieldOnTheCardOutOfTheMap() {
        未存單據 f;
        QStringList 欄位;
        for (const 卡片欄位& c : f.表頭().欄位()) 欄位 << c.名稱;
        QCOMPARE(欄位, (QStringList{"txt單號", "txt附註", "txt名稱", "txt代號"}));
        QStringList 對應;
        for (const auto& c : f.對應) 對應 << c.欄位;
        QCOMPARE(對應, (QStringList{"txt單號", "txt名稱", "txt代號", "lbl成本"}));
    }

    void displayInTheListsOrderLeavesTheUnstoredAlone() {
        未存單據 f;
        f.txt附註->setText(QStringLiteral("留著"));
        表頭顯示(f.畫面(), 測試表頭{.單號 = "A001", .名稱 = "王小明", .代號 = "E01", .成本 = 1000}, f.對應);
        QCOMPARE(f.txt名稱->text(), QString("王小明"));
        QCOMPARE(f.txt代號->text(), QString("E01"));
        QCOMPARE(f.lbl成本->text(), QString("1000"));
        QCOMPARE(f.txt附註->text(), QString("留著"));
        測試表頭 讀{};
        表頭讀出(f.畫面(), f.對應, &讀);
        QCOMPARE(讀.單號, QString("A001"));
        QCOMPARE(讀.代號, QString("E01"));
        QCOMPARE(讀.成本, 1000.0);
    }
};

QTEST_MAIN(SlipStoredHeaderFieldTest)
#include "單據存放表頭欄測試.moc"
