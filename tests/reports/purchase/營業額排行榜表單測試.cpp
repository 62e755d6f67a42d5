// The vendor purchase ranking dialog through the real widgets: defaults,
// the report choice's caption, an unknown vendor refused at the run, an
// empty last vendor and date left open, the layout of each choice, and the
// Excel button's registered window.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "報表表單環境.h"

#include "core/工作階段.h"
#include "platform/forms/功能表單登錄.h"
#include "reports/purchase/frm營業額排行榜_進貨.h"

// Works the ranking dialog over a book of two vendors in which V2 alone has a purchase, rebuilt by
// init before every slot. Clicking preview either adds a layout name to 預覽 or leaves a message in
// 記錄; the criteria of the run are read back from the session, g().
class VendorRankingFormsTest : public QObject {
    Q_OBJECT
    報表表單環境 環境;
    std::unique_ptr<訊息記錄器>& 記錄 = 環境.記錄;
    QStringList& 預覽 = 環境.預覽;

    void 執行(const QString& sql, const QVariantList& p = {}) { 環境.執行(sql, p); }
    frm營業額排行榜_進貨* 開啟() { return 環境.開啟<frm營業額排行榜_進貨>(); }

  private slots:
    void init() {
        環境.開始();
        執行("INSERT INTO 廠商資料 (廠商代號, 廠商簡稱) VALUES ('V1', '大同'), ('V2', '東元')");
        執行("INSERT INTO 進貨資料 (進貨單號, 異動日期, 廠商代號) VALUES ('B01', '1140310', 'V2')");
        執行("INSERT INTO 進貨明細 (進貨單號, 序, 產品代號, 產品名稱, 數量, 小計) "
             "VALUES ('B01', 1, 'P1', '螺絲', '1', '100')");
    }
    void cleanup() { 環境.結束(); }

    void registeredForTheMenu() { QVERIFY(主選單::已註冊功能表單("frm營業額排行榜_進貨")); }

    void defaultsAndReportChoice() {
        auto* f = 開啟();
        QCOMPARE(f->windowTitle(), QString("營業額排行榜"));
        QCOMPARE(f->txt異動日期_起->text(), QString("1140301"));
        QCOMPARE(f->txt異動日期_末->text(), QString("1140331"));
        QCOMPARE(f->廠商.起->text(), QString("V1"));
        QCOMPARE(f->廠商.末->text(), QString("V2"));
        QVERIFY(f->sopt排序[0]->isChecked());
        QVERIFY(f->sopt選擇報表[0]->isChecked());
        // The second sort button follows the report choice: 產品代號 for the vendor and product
        // layout, 廠商代號 again once the plain ranking is chosen.
        f->sopt選擇報表[1]->click();
        QCOMPARE(f->sopt排序[1]->text(), QString("產品代號"));
        f->ssc預覽列印->click();
        f->sopt選擇報表[0]->click();
        QCOMPARE(f->sopt排序[1]->text(), QString("廠商代號"));
        f->ssc預覽列印->click();
        QCOMPARE(預覽, (QStringList{"rpt營業額排行榜_進貨產品", "rpt營業額排行榜_進貨"}));
        // Holds the value of the latest run, the plain ranking, not of the product layout
        // previewed before it.
        QCOMPARE(g().g列印選項, qint16(4));
    }

    void openEndsAndUnknownVendor() {
        auto* f = 開啟();
        f->txt異動日期_末->clear();
        f->廠商.末->clear();
        f->ssc預覽列印->click();
        QCOMPARE(預覽, QStringList{"rpt營業額排行榜_進貨"});
        // Emptied end boxes reach the session as upper bounds that sort after ordinary dates and
        // vendor codes, so the range stays open upwards.
        QCOMPARE(g().g列印參數6, QString("9999999"));
        QCOMPARE(g().g列印參數2, QString(10, 'z'));
        f->廠商.末->setText("NOBODY");
        f->ssc預覽列印->click();
        QCOMPARE(記錄->最後內容(), QString("「廠商」輸入錯誤!"));
        QCOMPARE(記錄->最後標題(), QString("錯誤"));
        QCOMPARE(QApplication::focusWidget(), f->廠商.末);
        // The count is still that of the first run: the refused vendor added no preview, and the
        // focus went to the box at fault.
        QCOMPARE(預覽.size(), 1);
        // V1 is a known vendor and passes the check, but the one slip belongs to V2, outside the
        // range V1 to V1.
        f->廠商.末->setText("V1");
        f->ssc預覽列印->click();
        QCOMPARE(記錄->最後內容(), QString("查無任何資料!"));
    }

    void excelButtonOpensTheRegisteredWindow() {
        auto* f = 開啟();
        f->ssc轉Excel檔->click();
        QCOMPARE(記錄->最後內容(), QString("「營業額排行榜轉Excel」功能尚未提供!"));
        QVERIFY(預覽.isEmpty());
    }
};

QTEST_MAIN(VendorRankingFormsTest)
#include "營業額排行榜表單測試.moc"
