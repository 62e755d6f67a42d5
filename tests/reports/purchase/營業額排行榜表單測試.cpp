// The vendor purchase ranking dialog through the real widgets: defaults,
// the report choice's caption, an unknown vendor refused at the run, an
// empty last vendor and date left open, the layout of each choice, and the
// Excel button's registered window.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "core/使用者權限.h"
#include "core/工作階段.h"
#include "platform/database/資料庫.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/訊息.h"
#include "platform/reporting/報表輸出.h"
#include "platform/reporting/報表版面.h"
#include "platform/system/系統.h"
#include "reports/purchase/frm營業額排行榜_進貨.h"
#include "support/暫存資料庫.h"

class VendorRankingFormsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<暫存資料庫> db;
    std::unique_ptr<訊息記錄器> 記錄;
    QStringList 預覽;

    void 執行(const QString& sql, const QVariantList& p = {}) {
        資料庫連線 cn(db->連線字串());
        cn.執行(sql, p);
    }
    frm營業額排行榜_進貨* 開啟() {
        auto* f = new frm營業額排行榜_進貨;
        f->show();
        [&] { QTRY_VERIFY(f->條件已就緒() || !記錄->紀錄().isEmpty()); }();
        return f;
    }

  private slots:
    void init() {
        db = std::make_unique<暫存資料庫>();
        g().重設();
        g().g連線字串 = db->連線字串();
        g().g程式資料夾 = db->資料夾();
        g().g使用者 = "王";
        g().g管理者 = "王";
        套用管理者權限(g());
        系統時鐘::固定(QDateTime(QDate(2025, 3, 5), QTime(9, 0)));
        記錄 = std::make_unique<訊息記錄器>();
        預覽.clear();
        報表輸出::設定預覽處理([this](報表版面& r) {
            r.執行();
            預覽 << r.objectName();
        });
        執行("INSERT INTO 廠商資料 (廠商代號, 廠商簡稱) VALUES ('V1', '大同'), ('V2', '東元')");
        執行("DELETE FROM 公司基本資料");
        執行("INSERT INTO 公司基本資料 (公司名稱) VALUES ('測試公司')");
        執行("INSERT INTO 進貨資料 (進貨單號, 異動日期, 廠商代號) VALUES ('B01', '1140310', 'V2')");
        執行("INSERT INTO 進貨明細 (進貨單號, 序, 產品代號, 產品名稱, 數量, 小計) "
             "VALUES ('B01', 1, 'P1', '螺絲', '1', '100')");
    }
    void cleanup() {
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        QApplication::processEvents();
        報表輸出::設定預覽處理({});
        記錄.reset();
        系統時鐘::解除固定();
        db.reset();
    }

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
        f->sopt選擇報表[1]->click();
        QCOMPARE(f->sopt排序[1]->text(), QString("產品代號"));
        f->ssc預覽列印->click();
        f->sopt選擇報表[0]->click();
        QCOMPARE(f->sopt排序[1]->text(), QString("廠商代號"));
        f->ssc預覽列印->click();
        QCOMPARE(預覽, (QStringList{"rpt營業額排行榜_進貨產品", "rpt營業額排行榜_進貨"}));
        QCOMPARE(g().g列印選項, qint16(4));
    }

    void openEndsAndUnknownVendor() {
        auto* f = 開啟();
        f->txt異動日期_末->clear();
        f->廠商.末->clear();
        f->ssc預覽列印->click();
        QCOMPARE(預覽, QStringList{"rpt營業額排行榜_進貨"});
        QCOMPARE(g().g列印參數6, QString("9999999"));
        QCOMPARE(g().g列印參數2, QString(10, 'z'));
        f->廠商.末->setText("NOBODY");
        f->ssc預覽列印->click();
        QCOMPARE(記錄->最後內容(), QString("「廠商」輸入錯誤!"));
        QCOMPARE(記錄->最後標題(), QString("錯誤"));
        QCOMPARE(QApplication::focusWidget(), f->廠商.末);
        QCOMPARE(預覽.size(), 1);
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
