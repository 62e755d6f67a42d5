// Header fields that name the stored header's members (表頭存放欄): every
// field goes to the card, the stored ones make the map in their order with
// the extra entries after them; the map shows a header (trimmed where
// asked, numbers as the database writes them) and reads it back, on a slip
// form declared here.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "platform/forms/單據表單.h"

namespace {

struct 測試表頭 {
    QString 單號, 稅率別, 名稱, 代號;
    double 合計 = 0, 成本 = 0;
};

class 存放單據 : public 單據表單 {
  public:
    QLineEdit *txt單號 = nullptr, *txt名稱 = nullptr, *txt代號 = nullptr, *txt合計 = nullptr,
              *txt附註 = nullptr;
    QComboBox* cbo稅率別 = nullptr;
    QLabel* lbl成本 = nullptr;
    QVector<表頭對應<測試表頭>> 對應;
    存放單據() {
        using H = 測試表頭;
        using K = 欄位種類;
        表頭存放<H> 表頭 = 表頭存放欄<H>(
            {
                {表頭欄("txt單號", K::代號, "單號:", 0, 0, 綁定(txt單號)), &H::單號},
                {稅率別表頭欄(0, 1, 綁定(cbo稅率別)), &H::稅率別, true},
                {表頭欄("txt附註", K::文字, "附註:", 0, 2, 綁定(txt附註))},
                // The name first: a change of it empties the code.
                {表頭欄("txt名稱", K::文字, "名稱:", 1, 1, 綁定(txt名稱)), &H::名稱},
                {表頭欄("txt代號", K::代號, "代號:", 1, 0, 綁定(txt代號)), &H::代號},
                {表頭欄("txt合計", K::數字, "合計:", 2, 0, 綁定(txt合計)), &H::合計},
            },
            {{"lbl成本", &H::成本}});
        對應 = 表頭.對應;
        建立單據(表頭.欄位, QStringLiteral("fml明細"), {{.標題 = "代號"}});
        lbl成本 = 加入表頭標籤(QStringLiteral("lbl成本"), 2, 2);
        QObject::connect(txt名稱, &QLineEdit::textChanged, this, [this] { txt代號->clear(); });
    }
    void 顯示(const 測試表頭& h) { 表頭顯示(pic表頭, h, 對應); }
    測試表頭 讀出() const {
        測試表頭 h;
        表頭讀出(pic表頭, 對應, &h);
        return h;
    }
};

}  // namespace

class SlipHeaderMembersTest : public QObject {
    Q_OBJECT

  private slots:
    // Every declared field is on the card, the ones without a member too;
    // the map holds the stored ones in their order, the extra one last.
    void fieldsAndMapInTheirOrder() {
        存放單據 f;
        QStringList 欄位;
        for (const 卡片欄位& c : f.表頭().欄位()) 欄位 << c.名稱;
        QCOMPARE(欄位, (QStringList{"txt單號", "cbo稅率別", "txt附註", "txt名稱", "txt代號", "txt合計"}));
        QStringList 對應;
        for (const auto& c : f.對應) 對應 << c.欄位;
        QCOMPARE(對應, (QStringList{"txt單號", "cbo稅率別", "txt名稱", "txt代號", "txt合計", "lbl成本"}));
        QVERIFY(f.對應[1].修剪顯示);
        QVERIFY(!f.對應[0].修剪顯示);
        QVERIFY(f.對應[4].數值 && f.對應[5].數值);
    }

    // The display fills in the declared order (the code survives the name's
    // change), a trimmed member trimmed, numbers as the database writes
    // them; the field without a member is left alone; the save's read gives
    // the header back.
    void showsAndReadsBack() {
        存放單據 f;
        f.txt附註->setText(QStringLiteral("留著"));
        f.顯示({.單號 = "A001 ", .稅率別 = "內稅  ", .名稱 = "王小明", .代號 = "E01", .合計 = 1234.5, .成本 = 1000});
        QCOMPARE(f.txt單號->text(), QString("A001 "));
        QCOMPARE(f.cbo稅率別->currentText(), QString("內稅"));
        QCOMPARE(f.txt名稱->text(), QString("王小明"));
        QCOMPARE(f.txt代號->text(), QString("E01"));
        QCOMPARE(f.txt合計->text(), QString("1234.5"));
        QCOMPARE(f.lbl成本->text(), QString("1000"));
        QCOMPARE(f.txt附註->text(), QString("留著"));
        const 測試表頭 h = f.讀出();
        QCOMPARE(h.稅率別, QString("內稅"));
        QCOMPARE(h.代號, QString("E01"));
        QCOMPARE(h.合計, 1234.5);
        QCOMPARE(h.成本, 1000.0);
    }
};

QTEST_MAIN(SlipHeaderMembersTest)
#include "單據表頭存放測試.moc"
