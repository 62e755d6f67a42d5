// The staff, bank and phrase forms through their real widgets on a database
// made for each test: opening on the highest code or on an empty table, the
// code released only after its question, the save with the staff cascade and
// its messages, the delete refused by a place that uses the code, the bank
// name check and the ledger account look-up, the phrase codes by category,
// the back buttons, the leave questions and the print panels.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QtTest>
#include <functional>
#include <utility>
#include <memory>

#include "core/工作階段.h"
#include "masters/staff/frm業務管理系統.h"
#include "masters/staff/frm片語基本資料.h"
#include "masters/staff/frm銀行基本資料.h"
#include "masters/staff/業務資料.h"
#include "masters/staff/片語資料.h"
#include "masters/staff/銀行資料.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/列印面板.h"
#include "platform/forms/查詢面板.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/grid/清單表格.h"
#include "platform/reporting/報表版面.h"
#include "platform/reporting/報表輸出.h"
#include "platform/system/系統.h"
#include "support/暫存資料庫.h"
#include "support/表單關閉.h"
#include "core/表單交接.h"

namespace {

QString 面板(QWidget* f) {
    return f->findChild<QStackedWidget*>("面板區")->currentWidget()->objectName();
}

void 按(QWidget* f, int key, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QWidget* w = QApplication::focusWidget();
    QTest::keyClick(w && f->isAncestorOf(w) ? w : f, Qt::Key(key), m);
}

}  // namespace

class StaffFormsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<暫存資料庫> db;
    std::unique_ptr<訊息記錄器> 記錄;
    QList<QPointer<QWidget>> 開啟的;
    QString cs() const { return db->連線字串(); }

    template <class F>
    F* 開啟() {
        auto* f = new F;
        開啟的 << f;
        f->show();
        if (!QTest::qWaitFor([f] { return !f->首次啟動(); }, 5000)) qWarning("form not started");
        return f;
    }
    void 員工(const QString& 代號, const QString& 名稱 = {}) {
        記錄程序::新增(cs(), 業務資料::資料表(),
                       {{"業務員代號", 代號},
                        {"業務員名稱", 名稱.isEmpty() ? "員工" + 代號 : 名稱},
                        {"司機", "0"}});
    }
    void 執行(const QString& sql) {
        資料庫連線 cn(cs());
        cn.執行(sql);
    }
    QString 單值(const QString& sql) {
        資料庫連線 cn(cs());
        return cn.單值(sql).toString();
    }

  private slots:
    void init() {
        db = std::make_unique<暫存資料庫>();
        g().重設();
        交接區().重設();
        g().g連線字串 = cs();
        系統時鐘::固定(QDateTime(QDate(2025, 3, 5), QTime(9, 0)));
        記錄 = std::make_unique<訊息記錄器>();
        // No print dialog waits for a printer.
        報表輸出::設定列印處理([](報表版面&, bool) { return true; });
    }
    void cleanupTestCase() {}
    void cleanup() {
        報表輸出::設定列印處理(nullptr);
        報表輸出::設定預覽處理(nullptr);
        frm銀行基本資料::設定科目挑選(nullptr);
        for (auto& f : 開啟的)
            if (f) {
                f->close();
                QTRY_VERIFY(f.isNull());
            }
        開啟的.clear();
        記錄.reset();
        系統時鐘::解除固定();
        db.reset();
    }

    void registeredForTheMenu() {
        for (const char* n : {"frm業務管理系統", "frm銀行基本資料", "frm片語基本資料"})
            QVERIFY2(主選單::已註冊功能表單(QString::fromUtf8(n)), n);
    }

    void staffEmptyTable() {
        auto* f = 開啟<frm業務管理系統>();
        QCOMPARE(f->windowTitle(), QString("員工管理系統"));
        QCOMPARE(f->目前模式(), QString("修改"));
        QCOMPARE(記錄->最後內容(), QString("資料庫無任何資料, 請先新增資料!"));
        QVERIFY(已鎖定(f->txt業務員名稱));
        for (const char* k : {"reload", "del", "save", "first", "previous", "next", "last"})
            QVERIFY2(!f->按鈕(k)->isEnabled(), k);
        for (const char* k : {"add", "edit", "search", "print", "exit"})
            QVERIFY2(f->按鈕(k)->isEnabled(), k);
        QCOMPARE(f->按鈕("add")->text(), QString("新增  "));
        QCOMPARE(f->按鈕("first")->toolTip(), QString("第一筆(Ctrl-Home)"));
        f->執行按鈕("add");
        QCOMPARE(f->txt業務員代號->text(), QString("0001"));
        QVERIFY(!已鎖定(f->txt業務員代號));
        QVERIFY(!f->chk司機->isChecked());
    }

    void staffOpensOnHighestCodeAndUnlocksOnQuestion() {
        員工("9");
        員工("10");
        auto* f = 開啟<frm業務管理系統>();
        QCOMPARE(f->txt業務員代號->text(), QString("9"));
        QVERIFY(已鎖定(f->txt業務員代號));
        QVERIFY(!已鎖定(f->txt業務員名稱));
        // No leaves it read-only and asks again at the next press.
        記錄->預定回答(訊息回答::否);
        QTest::mousePress(f->txt業務員代號, Qt::LeftButton);
        QCOMPARE(記錄->最後內容(), QString("確定修改員工代號?"));
        QCOMPARE(記錄->最後標題(), QString("詢問"));
        QVERIFY(已鎖定(f->txt業務員代號));
        QTest::mouseRelease(f->txt業務員代號, Qt::LeftButton);
        記錄->清除();
        QTest::mousePress(f->txt業務員代號, Qt::LeftButton);
        QCOMPARE(記錄->最後內容(), QString("確定修改員工代號?"));
        QVERIFY(!已鎖定(f->txt業務員代號));
        QTest::mouseRelease(f->txt業務員代號, Qt::LeftButton);
        // Next at the last code: the message, the code read-only again.
        記錄->清除();
        按(f, Qt::Key_PageDown);
        QCOMPARE(記錄->最後內容(), QString("目前的資料錄位置在最後一筆!"));
        QVERIFY(已鎖定(f->txt業務員代號));
        f->執行按鈕("add");
        QCOMPARE(f->txt業務員代號->text(), QString("11"));
    }

    void staffSaveCarriesCodeAndName() {
        員工("S001", "舊名");
        員工("S002", "別人");
        執行(
            "INSERT INTO 客戶資料 (客戶代號, 業務員代號, 業務員名稱) VALUES ('C1', 'S002', "
            "'別人')");
        執行("INSERT INTO 銷貨資料 (銷貨單號, 司機代號, 司機) VALUES ('X1', 'S002', '別人')");
        auto* f = 開啟<frm業務管理系統>();
        QCOMPARE(f->txt業務員代號->text(), QString("S002"));
        // Only the name: the places get it, the form stays on the record.
        f->txt業務員名稱->setText("新名");
        記錄->清除();
        f->執行按鈕("save");
        QCOMPARE(記錄->紀錄().at(0).內容, QString("確定更新此筆資料?"));
        QCOMPARE(記錄->最後內容(), QString("資料更新完畢!"));
        QCOMPARE(單值("SELECT 業務員名稱 FROM 客戶資料"), QString("新名"));
        QCOMPARE(單值("SELECT 司機 FROM 銷貨資料"), QString("新名"));
        QCOMPARE(f->txt業務員代號->text(), QString("S002"));
        // A code another person has: everything rolled back, the screen kept.
        QTest::mousePress(f->txt業務員代號, Qt::LeftButton);
        QTest::mouseRelease(f->txt業務員代號, Qt::LeftButton);
        f->txt業務員代號->setText("S001");
        記錄->清除();
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("員工代號重複!"));
        QCOMPARE(記錄->最後標題(), QString("更新錯誤"));
        QCOMPARE(單值("SELECT 業務員代號 FROM 客戶資料"), QString("S002"));
        QCOMPARE(f->txt業務員代號->text(), QString("S001"));
        // A free code: renamed everywhere; the form goes to the lowest code.
        f->txt業務員代號->setText("S100");
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("資料更新完畢!"));
        QCOMPARE(單值("SELECT 司機代號 FROM 銷貨資料"), QString("S100"));
        QCOMPARE(f->txt業務員代號->text(), QString("S001"));
        QCOMPARE(f->目前模式(), QString("修改"));
    }

    void staffChangeOfAVanishedRecord() {
        員工("S001");
        執行(
            "INSERT INTO 客戶資料 (客戶代號, 業務員代號, 業務員名稱) VALUES ('C1', 'S001', "
            "'員工S001')");
        auto* f = 開啟<frm業務管理系統>();
        執行("DELETE FROM 業務資料");
        f->txt業務員名稱->setText("新名");
        f->執行按鈕("save");
        QCOMPARE(記錄->最後標題(), QString("更新錯誤"));
        QCOMPARE(單值("SELECT 業務員名稱 FROM 客戶資料"), QString("員工S001"));
    }

    // Station B deletes the staff member while A's "確定更新此筆資料?" is
    // open: A's Yes stores nothing and says so; the same over a change.
    void staffChangeAnsweredAfterAnotherStationsWrite_data() {
        QTest::addColumn<QString>("另一站");
        QTest::addColumn<QString>("預期");
        QTest::newRow("deleted") << "DELETE FROM 業務資料"
                                 << "此筆資料已不存在(可能已被其他使用者刪除), 無法更新!";
        QTest::newRow("changed") << "UPDATE 業務資料 SET 電話1 = '02-1234'"
                                 << "此筆資料已被其他使用者異動, 請先還原再修改!";
    }
    void staffChangeAnsweredAfterAnotherStationsWrite() {
        QFETCH(QString, 另一站);
        QFETCH(QString, 預期);
        員工("S001");
        auto* f = 開啟<frm業務管理系統>();
        struct 問時另一站寫入 : 訊息服務 {
            訊息服務* 下一個;
            std::function<void()> 寫入;
            訊息回答 顯示(const 訊息& m, QWidget* 父) override {
                if (m.內容 == "確定更新此筆資料?" && 寫入) std::exchange(寫入, {})();
                return 下一個->顯示(m, 父);
            }
        } 攔截;
        攔截.下一個 = &目前訊息服務();
        攔截.寫入 = [&] { 執行(另一站); };
        設定訊息服務(&攔截);
        f->txt業務員名稱->setText("新名");
        f->執行按鈕("save");
        設定訊息服務(記錄.get());
        QCOMPARE(記錄->最後內容(), 預期);
        QCOMPARE(記錄->最後標題(), QString("更新錯誤"));
        QCOMPARE(單值("SELECT count(*) FROM 業務資料 WHERE 業務員名稱 = '新名'"), QString("0"));
    }

    // A delete over a staff member another station deleted says so.
    void staffDeleteOfAVanishedRecord() {
        員工("S001");
        員工("S002");
        auto* f = 開啟<frm業務管理系統>();
        執行("DELETE FROM 業務資料 WHERE 業務員代號 = 'S002'");
        記錄->清除();
        f->執行按鈕("del");
        QCOMPARE(記錄->最後內容(), QString("此筆資料已不存在(可能已被其他使用者刪除), 無法刪除!"));
        QCOMPARE(記錄->最後標題(), QString("刪除錯誤"));
    }

    // A driver, buyer or customer's salesperson stored padded ('S01 ') holds
    // the staff member; a rename carries the new code and name into it.
    void staffPaddedCodesHoldAndFollow() {
        員工("S01");
        執行("INSERT INTO 客戶資料 (客戶代號, 業務員代號, 業務員名稱) VALUES ('C1', 'S01 ', '員工S01')");
        auto* f = 開啟<frm業務管理系統>();
        記錄->清除();
        f->執行按鈕("del");
        QCOMPARE(記錄->最後內容(), QString("『客戶管理系統』中包含此筆相關資料, 故無法刪除資料!"));
        f->txt業務員名稱->setText("新名");
        f->執行按鈕("save");
        QCOMPARE(單值("SELECT 業務員代號 || 業務員名稱 FROM 客戶資料"), QString("S01新名"));
    }

    void staffSaveChecks() {
        auto* f = 開啟<frm業務管理系統>();
        f->執行按鈕("add");
        f->txt業務員名稱->clear();
        const std::pair<QLineEdit*, const char*> 六位[] = {{f->txt出生日期, "990101"},
                                                         {f->txt到職日期, "990102"},
                                                         {f->txt離職日期, "990103"},
                                                         {f->txt加保日期, "990104"},
                                                         {f->txt退保日期, "990105"}};
        for (const auto& [欄, 文字] : 六位) 欄->setText(文字);
        記錄->清除();
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("「員工代號」、「員工姓名」欄位不可為空白!"));
        // The dates are padded before the required fields are checked, so a
        // save they stop leaves them padded.
        for (const auto& [欄, 文字] : 六位) QCOMPARE(欄->text(), "0" + QString(文字));
        f->txt業務員名稱->setText("王");
        f->txt出生日期->setText("0990101");
        f->txt到職日期->setText("11403");  // five digits: refused
        f->txt離職日期->setText("1141399");
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("「到職日期」日期輸入錯誤!"));
        QCOMPARE(記錄->最後標題(), QString("錯誤"));
        QCOMPARE(記錄->紀錄().last().圖示, 訊息圖示::驚嘆);
        QCOMPARE(QApplication::focusWidget(), f->txt到職日期);
        // In the order of the boxes, each refused under its own name.
        const std::pair<QLineEdit*, const char*> 日期們[] = {{f->txt出生日期, "出生日期"},
                                                             {f->txt到職日期, "到職日期"},
                                                             {f->txt離職日期, "離職日期"},
                                                             {f->txt加保日期, "加保日期"},
                                                             {f->txt退保日期, "退保日期"}};
        for (std::size_t i = 0; i < std::size(日期們); ++i) {
            for (std::size_t k = 0; k < std::size(日期們); ++k)
                日期們[k].first->setText(k >= i ? "1141399" : "");
            f->執行按鈕("save");
            QCOMPARE(記錄->最後內容(),
                     QString("「%1」日期輸入錯誤!").arg(QString::fromUtf8(日期們[i].second)));
            QCOMPARE(QApplication::focusWidget(), 日期們[i].first);
        }
        for (const auto& d : 日期們) d.first->clear();
        // A six-digit date is padded on the save.
        f->txt到職日期->setText("990315");
        f->txt離職日期->clear();
        f->chk司機->setChecked(true);
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("資料儲存完畢!"));
        QCOMPARE(單值("SELECT 到職日期 FROM 業務資料 WHERE 業務員代號 = '0001'"),
                 QString("0990315"));
        QCOMPARE(單值("SELECT 司機 FROM 業務資料 WHERE 業務員代號 = '0001'"), QString("1"));
        // Ready for the next one.
        QCOMPARE(f->目前模式(), QString("新增"));
        QCOMPARE(f->txt業務員代號->text(), QString("0002"));
        // A code taken: "員工代號重複!" under "儲存錯誤", the record stays typed.
        f->txt業務員代號->setText("0001");
        f->txt業務員名稱->setText("李");
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("員工代號重複!"));
        QCOMPARE(記錄->最後標題(), QString("儲存錯誤"));
        QCOMPARE(f->txt業務員名稱->text(), QString("李"));
    }

    void staffDeleteRefusedByTheFirstPlace() {
        員工("S001");
        執行("INSERT INTO 銷貨資料 (銷貨單號, 司機代號, 司機) VALUES ('X1', 'S001', '員工S001')");
        執行("INSERT INTO 財產目錄資料 (財產編號, 業務員代號) VALUES ('A1', 'S001')");
        auto* f = 開啟<frm業務管理系統>();
        記錄->清除();
        f->執行按鈕("del");
        QCOMPARE(記錄->紀錄().at(0).內容, QString("確定要刪除此筆資料?"));
        QCOMPARE(記錄->最後內容(),
                 QString("『銷貨作業系統-司機』中包含此筆相關資料, 故無法刪除資料!"));
        QCOMPARE(記錄->最後標題(), QString("警告"));
        QCOMPARE(單值("SELECT COUNT(*) FROM 業務資料"), QString("1"));
        執行("DELETE FROM 銷貨資料");
        執行("DELETE FROM 財產目錄資料");
        f->執行按鈕("del");
        QCOMPARE(記錄->最後內容(), QString("資料庫無任何資料, 請先新增資料!"));
        QCOMPARE(單值("SELECT COUNT(*) FROM 業務資料"), QString("0"));
    }

    void staffBackButtonsAndKeys() {
        員工("S001");
        auto* f = 開啟<frm業務管理系統>();
        // With no toolbar click since opening, the back button leaves the
        // print pane where it is.
        按(f, Qt::Key_F4);
        QCOMPARE(面板(f), QString("pic列印"));
        f->pic列印->ssc回前畫面_列印->click();
        QCOMPARE(面板(f), QString("pic列印"));
        f->執行按鈕("edit");
        // A toolbar click records where the back button returns; a function
        // key does not.
        f->執行按鈕("print");
        QCOMPARE(面板(f), QString("pic列印"));
        按(f, Qt::Key_F2);
        QCOMPARE(面板(f), QString("pic查詢明細表"));
        f->pic查詢明細表->scmd回前畫面_查詢->click();
        QCOMPARE(f->目前模式(), QString("修改"));
        QCOMPARE(面板(f), QString("pic基本資料"));
        QVERIFY(f->按鈕("del")->isEnabled());
        // Query and print reached from each other swap back and forth.
        f->執行按鈕("search");
        f->執行按鈕("print");
        f->pic列印->ssc回前畫面_列印->click();
        QCOMPARE(面板(f), QString("pic查詢明細表"));
        f->pic查詢明細表->scmd回前畫面_查詢->click();
        QCOMPARE(面板(f), QString("pic列印"));
    }

    void staffLeaveQuestions() {
        auto* f = 開啟<frm業務管理系統>();
        QPointer<frm業務管理系統> p = f;
        記錄->預定回答(訊息回答::否);
        按(f, Qt::Key_Escape);
        QCOMPARE(記錄->最後內容(), QString("確定離開員工管理系統嗎？"));
        QVERIFY(f->isVisible());
        記錄->預定回答(訊息回答::否);
        QVERIFY(!按關閉鈕(f));
        QVERIFY(p && f->isVisible());
        記錄->清除();
        按(f, Qt::Key_Escape);
        QTRY_VERIFY(p.isNull());
        QCOMPARE(記錄->紀錄().size(), 1);
    }

    void staffQueryFilterAndPrint() {
        員工("0001", "王小明");
        員工("0002", "李明華");
        執行("UPDATE 業務資料 SET 離職日期 = '1130101' WHERE 業務員代號 = '0002'");
        // The firm's row, without which no roster is printed.
        執行("INSERT INTO 公司基本資料 (公司名稱) VALUES ('測試公司')");
        auto* f = 開啟<frm業務管理系統>();
        f->執行按鈕("search");
        auto* grid = f->pic查詢明細表->MSHFlexGrid1;
        QCOMPARE(f->狀態面板(2)->text(), QString("1"));
        f->opt在職[2]->click();
        QCOMPARE(f->狀態面板(2)->text(), QString("2"));
        f->opt在職[1]->click();
        QCOMPARE(f->狀態面板(2)->text(), QString("1"));
        QCOMPARE(f->pic查詢明細表->目前鍵(), QString("0002"));
        QCOMPARE(grid->model()->index(0, 6).data(Qt::TextAlignmentRole).toInt(),
                 int(Qt::AlignCenter));
        // The print panel: every person, the left ones only: the roster's rows.
        f->執行按鈕("print");
        QVERIFY(f->pic列印->sopt條件設定[1]->isChecked());
        QCOMPARE(f->pic列印->txt列印範圍[1]->text(), QString("zzzzzzzzzz"));
        QStringList 印出;
        報表輸出::設定預覽處理([&](報表版面& r) {
            auto& 文件 = r.執行();
            for (int i = 0; i < 文件.頁數(); ++i)
                for (const auto* 項 : 文件.頁(i).尋找("txt業務員代號")) 印出 << 項->內容;
        });
        f->sopt在職[1]->click();
        f->pic列印->ssc預覽列印->click();
        QCOMPARE(印出, QStringList({"0002"}));
        QCOMPARE(g().g列印參數1, QString("-9"));
        QCOMPARE(g().g列印選項, qint16(2));
        // Nobody left under "在職" after the filter: nothing is made.
        執行("UPDATE 業務資料 SET 離職日期 = '1130101'");
        f->sopt在職[0]->click();
        印出.clear();
        f->pic列印->ssc預覽列印->click();
        QCOMPARE(記錄->最後內容(), QString("查無任何資料!"));
        QVERIFY(印出.isEmpty());
        // Excel only under the short roster, and not there yet.
        f->sopt選擇報表[1]->click();
        QVERIFY(!f->pic列印->ssc轉Excel檔->isEnabled());
        f->sopt選擇報表[0]->click();
        QVERIFY(f->pic列印->ssc轉Excel檔->isEnabled());
        f->sopt在職[2]->click();
        f->pic列印->ssc轉Excel檔->click();
        QCOMPARE(記錄->最後內容(), QString("「轉Excel檔」功能尚未提供!"));  // not registered in this test
        f->findChild<QAction*>("excel")->trigger();
        QCOMPARE(記錄->最後內容(), QString("「匯入Excel」功能尚未提供!"));
    }

    // A delete refused because another station deleted the bank first: the
    // list is read again, so the counts and the card follow the table.
    void refusedDeleteOfABankGoneElsewhere() {
        銀行資料::寫入(cs(), true, {}, {{"銀行代號", "0001"}, {"銀行名稱", "台灣銀行"}});
        銀行資料::寫入(cs(), true, {}, {{"銀行代號", "0002"}, {"銀行名稱", "土地銀行"}});
        auto* f = 開啟<frm銀行基本資料>();
        QCOMPARE(f->txt銀行代號->text(), QString("0002"));
        QCOMPARE(f->狀態面板(4)->text(), QString("2"));
        執行("DELETE FROM 銀行資料 WHERE 銀行代號 = '0002'");
        記錄->清除();
        記錄->預定回答(訊息回答::是);
        f->執行按鈕("del");
        QVERIFY(!記錄->紀錄().isEmpty());
        QCOMPARE(記錄->紀錄().last().內容, QString("此筆資料已不存在(可能已被其他使用者刪除), 無法刪除!"));
        QCOMPARE(f->狀態面板(4)->text(), QString("1"));
        QCOMPARE(f->txt銀行代號->text(), QString("0001"));
    }

    void bankNameCheckOnAddAndChange() {
        銀行資料::寫入(cs(), true, {}, {{"銀行代號", "0001"}, {"銀行名稱", "台灣銀行"}});
        銀行資料::寫入(cs(), true, {}, {{"銀行代號", "0002"}, {"銀行名稱", "土地銀行"}});
        auto* f = 開啟<frm銀行基本資料>();
        QCOMPARE(f->windowTitle(), QString("銀行基本資料"));
        QCOMPARE(f->txt銀行代號->text(), QString("0002"));
        f->txt銀行名稱->setText("台灣銀行");
        記錄->清除();
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("銀行名稱重複!"));
        QCOMPARE(記錄->最後標題(), QString("資料重複"));
        QCOMPARE(單值("SELECT 銀行名稱 FROM 銀行資料 WHERE 銀行代號 = '0002'"),
                 QString("土地銀行"));
        f->txt銀行名稱->setText("土地銀行");
        f->txt帳號->setText("123");
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("資料更新完畢!"));
        f->執行按鈕("add");
        QCOMPARE(f->txt銀行代號->text(), QString("0003"));
        f->txt銀行名稱->setText("台灣銀行");
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("銀行名稱重複!"));
        QCOMPARE(單值("SELECT COUNT(*) FROM 銀行資料"), QString("2"));
        QVERIFY(f->pic列印);
    }

    void bankLedgerAccount() {
        執行("INSERT INTO 會計科目資料 (會計科目, 科目名稱) VALUES ('Z102', '測試存款')");
        銀行資料::寫入(cs(), true, {},
                       {{"銀行代號", "0001"}, {"銀行名稱", "甲"}, {"會計科目代號", "Z102"}});
        QStringList 篩選;
        std::optional<QStringList> 回答;
        frm銀行基本資料::設定科目挑選([&](const QString& k, QWidget*) {
            篩選 << k;
            return 回答;
        });
        auto* f = 開啟<frm銀行基本資料>();
        QCOMPARE(f->lbl會計科目->text(), QString("測試存款"));
        // A code that exists: its name, no list.
        f->txt會計科目代號->setFocus();
        f->txt會計科目代號->setText("Z10");
        QVERIFY(f->lbl會計科目->text().isEmpty());
        f->txt會計科目代號->setText("Z102");
        QTest::keyClick(f->txt會計科目代號, Qt::Key_Return);
        QCOMPARE(f->lbl會計科目->text(), QString("測試存款"));
        QVERIFY(篩選.isEmpty());
        // A code that does not: the list with the typed text; cancelled,
        // nothing changes.
        f->txt會計科目代號->setFocus();
        f->txt會計科目代號->setText("Z1");
        QTest::keyClick(f->txt會計科目代號, Qt::Key_Return);
        QCOMPARE(篩選, QStringList({"Z1"}));
        QCOMPARE(f->txt會計科目代號->text(), QString("Z1"));
        QVERIFY(f->lbl會計科目->text().isEmpty());
        // Chosen: the code and the name.
        回答 = QStringList({"1101", "現金", "11", "流動資產", "借"});
        f->txt會計科目代號->setFocus();
        QTest::keyClick(f->txt會計科目代號, Qt::Key_Return);
        QCOMPARE(f->txt會計科目代號->text(), QString("1101"));
        QCOMPARE(f->lbl會計科目->text(), QString("現金"));
        // The button lists every account.
        f->scmd會計科目->click();
        QCOMPARE(篩選.last(), QString());
        // An account that exists nowhere is stored as typed.
        f->txt會計科目代號->setText("NONE");
        f->執行按鈕("save");
        QCOMPARE(單值("SELECT 會計科目代號 FROM 銀行資料"), QString("NONE"));
        f->執行按鈕("edit");
        QVERIFY(f->lbl會計科目->text().isEmpty());
    }

    void bankCodeQuestionAndPrintPanel() {
        銀行資料::寫入(cs(), true, {}, {{"銀行代號", "0001"}, {"銀行名稱", "甲"}});
        auto* f = 開啟<frm銀行基本資料>();
        QTest::mousePress(f->txt銀行代號, Qt::LeftButton);
        QCOMPARE(記錄->最後內容(), QString("確定修改銀行代號?"));
        QTest::mouseRelease(f->txt銀行代號, Qt::LeftButton);
        f->執行按鈕("print");
        QVERIFY(f->pic列印->sopt條件設定[1]->isChecked());
        QCOMPARE(f->pic列印->txt列印範圍[0]->text(), QString("0001"));
        QCOMPARE(f->pic列印->txt列印範圍[1]->text(), QString("zzzz"));
        QCOMPARE(f->pic列印->txt列印範圍[2]->text(), QString("0001"));
        // The range and single boxes take 5 characters, the code box 4.
        for (int i = 0; i < 3; ++i) QCOMPARE(f->pic列印->txt列印範圍[i]->maxLength(), 5);
        QCOMPARE(f->txt銀行代號->maxLength(), 4);
        記錄->預定回答(訊息回答::否);
        按(f, Qt::Key_Escape);
        QCOMPARE(記錄->最後內容(), QString("確定離開銀行基本資料嗎？"));
    }

    void phraseCodesByCategory() {
        auto* f = 開啟<frm片語基本資料>();
        QCOMPARE(記錄->最後內容(), QString("資料庫無任何資料, 請先新增資料!"));
        f->執行按鈕("add");
        QCOMPARE(f->cbo類別->count(), 7);
        QCOMPARE(f->cbo類別->currentText(), QString("A-單位"));
        QCOMPARE(f->txt代號->text(), QString("A-001"));
        QCOMPARE(QApplication::focusWidget(), f->cbo類別);
        f->cbo類別->setCurrentIndex(4);
        QCOMPARE(f->txt代號->text(), QString("E-001"));
        f->txt內容->setText("運費");
        記錄->清除();
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("資料儲存完畢!"));
        QCOMPARE(單值("SELECT 類別 FROM 片語資料 WHERE 代號 = 'E-001'"), QString("E-扣款備註"));
        // The next one of the same category, the focus in the text.
        QCOMPARE(f->目前模式(), QString("新增"));
        QCOMPARE(f->cbo類別->currentText(), QString("E-扣款備註"));
        QCOMPARE(f->txt代號->text(), QString("E-002"));
        QCOMPARE(QApplication::focusWidget(), f->txt內容);
        f->txt內容->setText("手續費");
        f->執行按鈕("save");
        // 修改: the category is read-only; a taken code keeps the old row.
        f->執行按鈕("edit");
        QCOMPARE(f->txt代號->text(), QString("E-002"));
        QVERIFY(已鎖定(f->cbo類別));
        QTest::mousePress(f->txt代號, Qt::LeftButton);
        QCOMPARE(記錄->最後內容(), QString("確定修改代號?"));
        QTest::mouseRelease(f->txt代號, Qt::LeftButton);
        f->txt代號->setText("E-001");
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("代號重複!"));
        QCOMPARE(記錄->最後標題(), QString("更新錯誤"));
        QCOMPARE(單值("SELECT 內容 FROM 片語資料 WHERE 代號 = 'E-002'"), QString("手續費"));
        // A free code replaces the row; the form goes to the first phrase.
        f->txt代號->setText("E-009");
        f->執行按鈕("save");
        QCOMPARE(單值("SELECT COUNT(*) FROM 片語資料 WHERE 代號 = 'E-002'"), QString("0"));
        QCOMPARE(單值("SELECT 內容 FROM 片語資料 WHERE 代號 = 'E-009'"), QString("手續費"));
        QCOMPARE(f->txt代號->text(), QString("E-001"));
    }

    void phraseQueryByCategory() {
        for (const auto& [代號, 類別] :
             {std::pair{"A-001", "A-單位"}, std::pair{"B-001", "B-收款方式"},
              std::pair{"B-002", "B-收款方式"}})
            記錄程序::新增(cs(), 片語資料::資料表(),
                           {{"代號", 代號}, {"類別", 類別}, {"內容", "x"}, {"備註", ""}});
        auto* f = 開啟<frm片語基本資料>();
        QCOMPARE(f->txt代號->text(), QString("B-002"));
        f->執行按鈕("search");
        QCOMPARE(f->狀態面板(2)->text(), QString("3"));
        QVERIFY(!f->cbo查詢類別->isHidden());
        QVERIFY(f->pic查詢明細表->txt查詢內容[0]->isHidden());
        f->cbo查詢類別->setCurrentText("B-收款方式");
        f->pic查詢明細表->scmd確定->click();
        QCOMPARE(f->狀態面板(2)->text(), QString("2"));
        // Opening a listed phrase and coming back keeps the category.
        f->pic查詢明細表->scmd看此資料->click();
        QCOMPARE(f->目前模式(), QString("修改"));
        按(f, Qt::Key_F2);
        QCOMPARE(f->cbo查詢類別->currentText(), QString("B-收款方式"));
        QCOMPARE(f->狀態面板(2)->text(), QString("2"));
        // Past 999 the proposal has four digits and shows whole.
        記錄程序::新增(cs(), 片語資料::資料表(),
                       {{"代號", "C-999"}, {"類別", "C-客戶等級"}, {"內容", "x"}, {"備註", ""}});
        f->執行按鈕("add");
        f->cbo類別->setCurrentIndex(2);
        QCOMPARE(f->txt代號->text(), QString("C-1000"));
        f->執行按鈕("print");
        // The range boxes are open only under "列印範圍".
        QVERIFY(已鎖定(f->pic列印->txt列印範圍[0]));
        f->pic列印->sopt條件設定[2]->click();
        QVERIFY(!已鎖定(f->pic列印->txt列印範圍[0]));
        // Typed range codes are raised to capitals; the offered open end stays
        // as offered, so that codes sorting after "Z" stay in the range.
        QCOMPARE(f->pic列印->txt列印範圍[1]->text(), QString("zzzzz"));
    }
};

QTEST_MAIN(StaffFormsTest)
#include "表單測試.moc"
