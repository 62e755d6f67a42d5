// Header fields declared with the members they are stored in, some of them
// not stored (存放表頭欄 without a member): those are on the card in their
// places but out of the map, so the display leaves them alone and the save
// reads nothing from them; the display fills the others in the list's
// order (a box whose change empties a later one keeps the later one's
// value when it comes first).

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "platform/forms/單據表單.h"

namespace {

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

class SlipStoredHeaderUnstoredTest : public QObject {
    Q_OBJECT

  private slots:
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

QTEST_MAIN(SlipStoredHeaderUnstoredTest)
#include "單據存放表頭欄未存測試.moc"
