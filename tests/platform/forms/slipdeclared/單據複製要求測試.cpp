// A save's request of a copy taking the copy dialog's number and date
// (複製要求): the number as typed, or none when the proposal was kept, so that
// the save draws it; a request of any other kind keeps the screen's values.

#include <QtTest>

#include "core/單據側邊步驟.h"
#include "core/表單交接.h"
#include "platform/forms/單據表單.h"

namespace {

struct 測試表頭 {
    QString 單號, 日期, 請款年月;
};
struct 測試列 {
    QString 代號;
};
using 測試要求 = 單據儲存要求<測試表頭, 測試列>;

}  // namespace

Q_DECLARE_METATYPE(單據儲存種類)

class SlipCopyRequestTest : public QObject {
    Q_OBJECT

  private slots:
    void theCopyDialogsNumberAndDateReplaceTheScreens_data() {
        QTest::addColumn<單據儲存種類>("種類");
        QTest::addColumn<QString>("提案");
        QTest::addColumn<QString>("傳回單號");
        QTest::addColumn<bool>("複製");
        QTest::addColumn<QString>("單號");
        QTest::addColumn<QString>("日期");
        // A number typed over the proposal is kept, trimmed.
        QTest::newRow("typed number") << 單據儲存種類::複製 << "114020003" << " 114029999 " << true
                                      << "114029999" << "1140215";
        // The proposal left as it was: none, drawn again inside the save.
        QTest::newRow("proposal kept") << 單據儲存種類::複製 << "114020003" << "114020003 " << true
                                       << "" << "1140215";
        // A new slip and a change keep what the screen holds.
        QTest::newRow("new slip") << 單據儲存種類::新增 << "114020003" << "114029999" << false
                                  << "114010001" << "1140101";
        QTest::newRow("change") << 單據儲存種類::修改 << "" << "114029999" << false << "114010001"
                                << "1140101";
    }
    void theCopyDialogsNumberAndDateReplaceTheScreens() {
        QFETCH(單據儲存種類, 種類);
        QFETCH(QString, 提案);
        QFETCH(QString, 傳回單號);
        QFETCH(bool, 複製);
        QFETCH(QString, 單號);
        QFETCH(QString, 日期);
        單據表單 f;
        f.複製提案單號 = 提案;
        交接區().g傳回單號 = 傳回單號;
        交接區().g傳回日期 = QStringLiteral("1140215");
        測試要求 q;
        q.種類 = 種類;
        q.表頭 = {QStringLiteral("114010001"), QStringLiteral("1140101"), QStringLiteral("11401")};
        q.明細 = {{QStringLiteral("P1")}};
        QCOMPARE(複製要求(f, q, &測試表頭::單號, &測試表頭::日期), 複製);
        QCOMPARE(q.表頭.單號, 單號);
        QCOMPARE(q.表頭.日期, 日期);
        // Nothing else of the request changes.
        QCOMPARE(q.表頭.請款年月, QString("11401"));
        QCOMPARE(q.種類, 種類);
        QCOMPARE(q.明細.size(), 1);
        QVERIFY(q.建議單號.isEmpty());
    }
};

QTEST_MAIN(SlipCopyRequestTest)
#include "單據複製要求測試.moc"
