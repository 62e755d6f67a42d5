// A save's request from the screen with the lines given, the header read as
// it is or trimmed: the kind, the stored number and image, each text member
// trimmed or kept, numbers read either way, and the lines handed over as
// they came.

#include <QLineEdit>
#include <QtTest>

#include "platform/forms/單據表單.h"

namespace {

struct 表頭 {
    QString 單號, 銀行名稱;
    double 合計 = 0;
};
struct 列 {
    QString 票號, 金額;
};
using 要求 = 單據儲存要求<表頭, 列>;

const QVector<表頭對應<表頭>>& 對應() {
    static const QVector<表頭對應<表頭>> d{
        {"txt單號", &表頭::單號}, {"txt銀行名稱", &表頭::銀行名稱}, {"txt合計", &表頭::合計}};
    return d;
}

class 修剪單據 : public 單據表單 {
  public:
    QLineEdit *txt單號 = nullptr, *txt銀行名稱 = nullptr, *txt合計 = nullptr;
    修剪單據() {
        建立單據({表頭欄("txt單號", 欄位種類::代號, "單號:", 0, 0, 綁定(txt單號)),
                  表頭欄("txt銀行名稱", 欄位種類::文字, "銀行:", 0, 1, 綁定(txt銀行名稱)),
                  表頭欄("txt合計", 欄位種類::數字, "合計:", 1, 0, 綁定(txt合計))},
                 QStringLiteral("fml明細"), {{.標題 = "票號"}, {.標題 = "金額"}});
    }
    要求 讀(單據儲存種類 種類, const QVector<列>& 明細, bool 修剪) const {
        return 畫面要求(種類, 對應(), 明細, 修剪 ? 表頭讀法::修剪 : 表頭讀法::照讀);
    }
};

}  // namespace

class SlipTrimmedRequestTest : public QObject {
    Q_OBJECT

  private slots:
    void theHeaderIsTrimmedOrReadAsItIs() {
        修剪單據 f;
        f.m目前單號 = QStringLiteral("C001");
        f.m顯示影像 = QStringLiteral("影像");
        f.txt單號->setText(QStringLiteral(" C002 "));
        f.txt銀行名稱->setText(QStringLiteral("  台灣銀行 "));
        f.txt合計->setText(QStringLiteral("1500"));
        const QVector<列> 明細{{" P1 ", "100"}, {"P2", " 200 "}};

        const 要求 剪 = f.讀(單據儲存種類::修改, 明細, true);
        QCOMPARE(剪.種類, 單據儲存種類::修改);
        QCOMPARE(剪.目前單號, QString("C001"));
        QCOMPARE(剪.顯示影像, QString("影像"));
        QCOMPARE(剪.表頭.單號, QString("C002"));
        QCOMPARE(剪.表頭.銀行名稱, QString("台灣銀行"));
        QCOMPARE(剪.表頭.合計, 1500.0);
        QCOMPARE(剪.明細.size(), 2);
        QCOMPARE(剪.明細[0].票號, QString(" P1 "));  // the lines as given
        QCOMPARE(剪.明細[1].金額, QString(" 200 "));
        QVERIFY(剪.建議單號.isEmpty());

        const 要求 照 = f.讀(單據儲存種類::新增, {}, false);
        QCOMPARE(照.種類, 單據儲存種類::新增);
        QCOMPARE(照.表頭.單號, QString(" C002 "));
        QCOMPARE(照.表頭.銀行名稱, QString("  台灣銀行 "));
        QCOMPARE(照.表頭.合計, 1500.0);
        QVERIFY(照.明細.isEmpty());
    }
};

QTEST_MAIN(SlipTrimmedRequestTest)
#include "單據修剪要求測試.moc"
