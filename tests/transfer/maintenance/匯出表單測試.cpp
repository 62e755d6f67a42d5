// The export form through its real widgets: the chosen table reaches the
// file, a cancelled dialog says nothing, a failure shows its text under
// "匯出資料錯誤"; messages through the recording message service.

#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "core/工作階段.h"
#include "platform/database/資料庫.h"
#include "platform/forms/訊息.h"
#include "support/暫存資料庫.h"
#include "transfer/maintenance/frm資料匯出.h"

// Drives the form by replacing its file-name callback and clicking its button, so no real dialog
// opens. QtTest calls init before and cleanup after every test slot, which gives each test its own
// database and message recorder. The checks directly after a click rely on the export having ended
// by the time click() returns.
class ExportFormTest : public QObject {
    Q_OBJECT
    std::unique_ptr<暫存資料庫> db;
    std::unique_ptr<訊息記錄器> 記錄;

  private slots:
    void init() {
        db = std::make_unique<暫存資料庫>();
        記錄 = std::make_unique<訊息記錄器>();
        // The form gets no connection string from the tests, so this global must be set before a
        // click.
        g().g連線字串 = db->連線字串();
        資料庫連線 cn(db->連線字串());
        cn.執行("INSERT INTO 業務資料 (業務員代號) VALUES ('E1')");
    }
    void cleanup() {
        記錄.reset();
        db.reset();
    }

    void optionChoosesTableAndTitle() {
        frm資料匯出 f;
        QCOMPARE(f.windowTitle(), QString("資料匯出"));
        QVERIFY(f.opt匯出資料[0]->isChecked());
        const QString 路徑 = db->資料夾() + "/業務員.TXT";
        QString 標題;
        f.取得匯出檔名 = [&](const 維護::匯出項目& 項) {
            標題 = 項.對話框標題;
            return 路徑;
        };
        // Index 2 is the table init put its row in; index 0 is checked at the start.
        f.opt匯出資料[2]->setChecked(true);
        f.scmd確定->click();
        QCOMPARE(標題, QString("匯出「業務員資料」至"));
        QFile 檔(路徑);
        QVERIFY(檔.open(QIODevice::ReadOnly));
        QVERIFY(檔.readAll().startsWith("E1,"));
        QCOMPARE(記錄->最後內容(), QString("資料匯出至檔案完畢!"));
        QVERIFY(f.scmd確定->isEnabled() && f.scmd離開->isEnabled());
    }

    void cancelledDialogSaysNothing() {
        frm資料匯出 f;
        // An empty name stands for the cancelled dialog.
        f.取得匯出檔名 = [](const 維護::匯出項目&) { return QString(); };
        f.scmd確定->click();
        QVERIFY(記錄->紀錄().isEmpty());
    }

    void failureShowsItsReason() {
        frm資料匯出 f;
        // A plain file used as a folder makes the export path impossible to create, whatever
        // rights the user has.
        QFile 是檔案(db->資料夾() + "/檔案");
        QVERIFY(是檔案.open(QIODevice::WriteOnly));
        是檔案.close();
        f.取得匯出檔名 = [&](const 維護::匯出項目&) { return db->資料夾() + "/檔案/客戶.TXT"; };
        f.scmd確定->click();
        QCOMPARE(記錄->最後標題(), QString("匯出資料錯誤"));
        QVERIFY(記錄->最後內容().contains("客戶.TXT"));
        // After a failure the button must be usable for another try.
        QVERIFY(f.scmd確定->isEnabled());
    }
};

QTEST_MAIN(ExportFormTest)
#include "匯出表單測試.moc"
