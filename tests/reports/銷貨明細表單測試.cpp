// The sales detail dialogs and their Excel windows through the real
// widgets on a database made for each test: defaults of the first
// activation, the own-salesperson restriction, a refused typo, the layout
// each choice prints, and the Excel window's paths (none found, saved, a
// failing write whose folder is a file).

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

#include "core/使用者權限.h"
#include "core/工作階段.h"
#include "core/表單交接.h"
#include "platform/database/資料庫.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/訊息.h"
#include "platform/reporting/報表版面.h"
#include "platform/reporting/報表輸出.h"
#include "platform/system/系統.h"
#include "reports/salesdetail/銷貨明細對話框.h"
#include "reports/salesdetail/銷貨明細版面.h"
#include "support/暫存資料庫.h"
#include "support/模態時.h"

// Drives the three sales detail dialogs and their Excel window by clicking the real widgets, then
// compares recorded messages, previewed layout names and written files with what each choice
// should give. Before each test, init builds a new database, resets the shared g() values, fixes
// the clock and installs a message recorder and a preview handler. A test adds slips with 加單,
// opens a dialog with 開啟 and reads the outcome from 記錄 and 預覽. Because g(), the clock and the
// preview handler are global, cleanup has to undo them before the next test starts.
class SalesDetailFormsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<暫存資料庫> db;
    // Lives from init to cleanup, so a test starts with no messages; 開啟 also reads it to notice a
    // dialog that answered with a message instead of getting ready.
    std::unique_ptr<訊息記錄器> 記錄;
    QStringList 預覽;  // the layouts previewed

    // The connection lasts only for this call, so the fixture holds none open while a dialog or
    // layout reads the same database.
    void 執行(const QString& sql, const QVariantList& p = {}) {
        資料庫連線 cn(db->連線字串());
        cn.執行(sql, p);
    }
    // Writes a slip header and its single line: one piece at 100, tax 5, total 105, cost 60. The
    // fixed date 1140310 lies inside the dialogs' default range 1140301 to 1140331, so a slip is
    // found without touching the date boxes.
    void 加單(const QString& 單號, const QString& 客戶, const QString& 業務, const QString& 單別 = "銷貨") {
        執行("INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 單別, 客戶代號, 業務員代號, 合計, 稅額, 總計, "
             "應收合計, 應收稅額, 應收總計, 成本, 請款) VALUES (?, '1140310', ?, ?, ?, '100', '5', "
             "'105', '100', '5', '105', '60', 'N')",
             {單號, 單別, 客戶, 業務});
        執行("INSERT INTO 銷貨明細 (銷貨單號, 序, 產品代號, 產品名稱, 數量, 單位, 單價, 小計, 成本, "
             "應收數量, 應收小計) VALUES (?, 1, 'P1', '螺絲', '1', '個', '100', '100', 60, '1', '100')",
             {單號});
    }
    template <typename F>
    F* 開啟() {
        auto* f = new F;
        f->show();
        // QTRY_VERIFY returns without a value on failure, which a function returning F* can't do,
        // hence the void lambda. After a time-out the test is marked failed but the pointer is
        // still returned. A message already in the recorder ends the wait at once, so clear it
        // before opening a dialog that is expected to complain.
        [&] { QTRY_VERIFY(f->條件已就緒() || !記錄->紀錄().isEmpty()); }();
        return f;
    }

  private slots:
    void init() {
        db = std::make_unique<暫存資料庫>();
        g().重設();
        g().g連線字串 = db->連線字串();
        g().g程式資料夾 = db->資料夾();
        // User and manager carry the same name here, and the manager's rights are applied after
        // both are set; restrictedSalesperson undoes this by naming another manager.
        g().g使用者 = "王";
        g().g管理者 = "王";
        套用管理者權限(g());
        // The expected dates follow from this day: 2025 less 1911 is year 114, giving the range
        // 1140301 to 1140331, the status text 114/3/5 and the file name ending in 1140305.
        系統時鐘::固定(QDateTime(QDate(2025, 3, 5), QTime(9, 0)));
        記錄 = std::make_unique<訊息記錄器>();
        預覽.clear();
        // Takes the place of a preview window: the layout is run first and its object name is
        // noted afterwards, so 預覽 lists the layouts in print order. The handler captures this and
        // must be removed before the test object goes.
        報表輸出::設定預覽處理([this](報表版面& r) {
            r.執行();
            預覽 << r.objectName();
        });
        執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱) VALUES ('C1', '甲'), ('C2', '乙')");
        執行("INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES ('E1', '王'), ('E2', '李')");
        // Emptied first so that 測試公司 is the only company row and the name read back in g公司名稱 is
        // certain.
        執行("DELETE FROM 公司基本資料");
        執行("INSERT INTO 公司基本資料 (公司名稱) VALUES ('測試公司')");
    }
    void cleanup() {
        // Windows are closed and their pending events handled while the recorder, the clock and
        // the database still exist; the database goes last because a closing dialog may still use
        // it.
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        QApplication::processEvents();
        報表輸出::設定預覽處理({});
        記錄.reset();
        系統時鐘::解除固定();
        db.reset();
    }

    void registeredForTheMenu() {
        // The names are plain strings here, as the menu looks forms up by name; the second
        // argument of QVERIFY2 prints the one that is not registered.
        for (const char* n : {"frm銷貨明細表依日期", "frm銷貨明細表依業務", "frm銷貨明細表依客戶"})
            QVERIFY2(主選單::已註冊功能表單(n), n);
    }

    void defaultsAndPanels() {
        auto* f = 開啟<frm銷貨明細表依日期>();
        QVERIFY(f->條件已就緒());
        QCOMPARE(f->windowTitle(), QString("銷貨明細表依日期"));
        // The exit button shows its caption with the blanks.
        QCOMPARE(qobject_cast<QToolButton*>(f->Toolbar1->widgetForAction(f->離開鈕))->text(),
                 QString("   離開   "));
        QCOMPARE(f->txt異動日期_起->text(), QString("1140301"));
        QCOMPARE(f->txt異動日期_末->text(), QString("1140331"));
        // The upper ends are filled with z, nine for the slip number and fifteen for the product,
        // which sorts after digits and capital letters, so codes such as S01 and P1 fall inside
        // the untouched range.
        QCOMPARE(f->txt單號_末->text(), QString(9, 'z'));
        QCOMPARE(f->txt產品代號_末->text(), QString(15, 'z'));
        // The range opens from the first customer to the last: code C1 at the start, and 乙, the
        // short name of C2, beside the end box.
        QCOMPARE(f->代號.起->text(), QString("C1"));
        QCOMPARE(f->代號.末簡稱->text(), QString("乙"));
        // The status bar shows the system date.
        QCOMPARE(f->StatusBar1->findChild<QLabel*>("sta系統日期")->text(), QString("系統日期"));
        QCOMPARE(f->StatusBar1->findChild<QLabel*>("sta今日")->text(), QString("114/3/5"));
        // isVisible is true only when the parents are shown too, which holds because 開啟 has called
        // show.
        QVERIFY(f->StatusBar1->findChild<QLabel*>("sta今日")->isVisible());
        QVERIFY(f->sopt報表[0]->isChecked());
        QVERIFY(f->sopt單別[2]->isChecked());
        QVERIFY(f->sopt請款[2]->isChecked());
        QVERIFY(!f->pic選->isVisible());
        f->chk選->click();
        QVERIFY(f->pic選->isVisible());
        // The second report choice hides the product panel and the first brings it back, so both
        // directions are checked.
        f->sopt報表[1]->click();
        QVERIFY(!f->pic產品->isVisible());
        f->sopt報表[0]->click();
        QVERIFY(f->pic產品->isVisible());
        // Enter with a short name takes the customer's code.
        f->代號.末->setFocus();
        // 甲 is a short name, not a code; Return must turn the box into C1 and leave 甲 in the label
        // next to it.
        f->代號.末->setText("甲");
        QTest::keyClick(f->代號.末, Qt::Key_Return);
        QCOMPARE(f->代號.末->text(), QString("C1"));
        QCOMPARE(f->代號.末簡稱->text(), QString("甲"));
    }

    void printsTheLayoutOfTheChoice() {
        加單("S01", "C1", "E1");
        加單("S02", "C2", "E2", "退貨");
        auto* f = 開啟<frm銷貨明細表依日期>();
        f->ssc預覽列印->click();
        f->sopt報表[1]->click();
        f->ssc預覽列印->click();
        QCOMPARE(預覽, (QStringList{"rpt銷貨明細表依日期", "rpt銷貨明細表依日期_總表"}));
        QCOMPARE(交接區().g視窗模式, QString("2"));
        QCOMPARE(g().g公司名稱, QString("測試公司"));
        // No slip in the range.
        f->txt異動日期_起->setText("1150101");
        // An empty end date means no upper limit and reaches the print parameter as 9999999. With
        // the start at 1150101, later than both slips of 1140310, the search is empty and 預覽 stays
        // at two entries.
        f->txt異動日期_末->clear();
        f->ssc預覽列印->click();
        QCOMPARE(記錄->最後內容(), QString("查無任何資料!"));
        QCOMPARE(記錄->最後標題(), QString("訊息"));
        QCOMPARE(g().g列印參數6, QString("9999999"));
        QCOMPARE(預覽.size(), 2);

        auto* c = 開啟<frm銷貨明細表依客戶>();
        c->txt異動日期_起->clear();
        c->ssc預覽列印->click();
        // Four prints from the customer dialog: detail with this box unticked gives the 橫印 layout,
        // ticked the plain one; the summary with 成本 ticked gives 總表1, unticked 總表.
        c->chk客戶代號->setChecked(true);
        c->ssc預覽列印->click();
        c->sopt報表[1]->click();
        QVERIFY(c->chk成本->isChecked());
        c->ssc預覽列印->click();
        c->chk成本->setChecked(false);
        c->ssc預覽列印->click();
        // mid(2) skips the two layouts printed by the date dialog above.
        QCOMPARE(預覽.mid(2), (QStringList{"rpt銷貨明細表依客戶_橫印", "rpt銷貨明細表依客戶",
                                           "rpt銷貨明細表依客戶_總表1", "rpt銷貨明細表依客戶_總表"}));
    }

    void refusedTypoAndWrongDate() {
        加單("S01", "C1", "E1");
        auto* f = 開啟<frm銷貨明細表依日期>();
        // A customer added since the opening is found at the run.
        執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱) VALUES ('C9', '九')");
        // C1 to C9 still covers the slip of C1, so the run prints and the newly added code shows
        // up in 列印參數2.
        f->代號.末->setText("C9");
        f->ssc預覽列印->click();
        QCOMPARE(預覽.size(), 1);
        QCOMPARE(g().g列印參數2, QString("C9"));
        f->代號.末->setText("NOBODY");
        f->ssc預覽列印->click();
        QCOMPARE(記錄->最後內容(), QString("「客戶」輸入錯誤!"));
        QCOMPARE(記錄->最後標題(), QString("錯誤"));
        QCOMPARE(預覽.size(), 1);
        // Cleared so that the date is the only input left to refuse; 1141399 has month 13 and day
        // 99.
        f->代號.末->clear();
        f->txt異動日期_起->setText("1141399");
        f->ssc預覽列印->click();
        QCOMPARE(記錄->最後內容(), QString("「銷貨日期」日期輸入錯誤!"));
        QCOMPARE(預覽.size(), 1);
        // Six digits are padded before the run.
        f->txt異動日期_起->setText("990101");
        f->ssc預覽列印->click();
        // Unpadded, 990101 would sort after 1140310 as text. As 0990101, the first day of 2010, it
        // lies before the slip, which is therefore printed.
        QCOMPARE(f->txt異動日期_起->text(), QString("0990101"));
        QCOMPARE(預覽.size(), 2);
    }

    void restrictedSalesperson() {
        加單("S01", "C1", "E1");
        加單("S02", "C2", "E2");
        // The manager is now someone else, so the user 李小華 no longer has the manager's rights and
        // is tied to salesperson E2.
        g().g管理者 = "boss";
        g().g銷貨作業細部 = "111111110000";
        g().g業務員代號 = "E2";
        // The user's name, not the salesperson record's ("李"), is what the
        // labels show.
        g().g使用者 = "李小華";
        auto* f = 開啟<frm銷貨明細表依業務>();
        QCOMPARE(f->代號.起->objectName(), QString("txt業務代號(0)"));
        QCOMPARE(f->代號.起->text(), QString("E2"));
        QCOMPARE(f->代號.末->text(), QString("E2"));
        QCOMPARE(f->代號.起簡稱->text(), QString("李小華"));
        QCOMPARE(f->代號.末簡稱->text(), QString("李小華"));
        // Whatever the boxes name, only the own slips.
        f->代號.起->setText("E1");
        // E1 has a slip, S01, yet nothing is found, because the user's own code limits the search
        // as well as the boxes.
        f->代號.末->setText("E1");
        f->ssc預覽列印->click();
        QCOMPARE(記錄->最後內容(), QString("查無任何資料!"));
        // E9 is no salesperson on file, so the input is refused and the focus returns to the box
        // at fault.
        f->代號.末->setText("E9");
        f->ssc預覽列印->click();
        QCOMPARE(記錄->最後內容(), QString("「業務員」輸入錯誤!"));
        QCOMPARE(記錄->最後標題(), QString("錯誤"));
        QCOMPARE(QApplication::focusWidget(), f->代號.末);
        f->代號.末->setText("E2");
        // An empty start leaves the lower end open; up to E2 only the user's own slip S02 remains
        // and is printed.
        f->代號.起->clear();
        f->ssc預覽列印->click();
        QCOMPARE(預覽, QStringList{"rpt銷貨明細表依業務"});
        f->close();
        QApplication::processEvents();
        // No salesperson code: no list.
        g().g業務員代號.clear();
        // The messages from above would satisfy the wait in 開啟 at once, before the new dialog has
        // given its own.
        記錄->清除();
        auto* e = 開啟<frm銷貨明細表依業務>();
        QCOMPARE(記錄->最後內容(), QString("請先新增「業務員資料」!"));
        QVERIFY(e->代號.起->text().isEmpty());
    }

    void excelWindowPaths() {
        QTemporaryDir 夾;
        加單("S01", "C1", "E1");
        auto* f = 開啟<frm銷貨明細表依日期>();
        const QString 路徑 = 夾.filePath("明細.xlsx");
        QString 建議;
        // Has to be set up before the click that opens the window, since a modal window keeps that
        // click from returning until reject closes it.
        模態時<銷貨明細轉Excel>([&](銷貨明細轉Excel& w) {
            QCOMPARE(w.objectName(), QString("frm銷貨依日期轉Excel"));
            QCOMPARE(w.windowTitle(), QString("銷貨依日期轉Excel"));
            QCOMPARE(w.Label2->text(), QString("將銷貨明細表(日期)轉成Excel檔格式"));
            QCOMPARE(w.Label2->objectName(), QString("lbl名稱"));
            建議 = QFileInfo(w.txt存放Excel檔路徑->text()).fileName();
            // Blanks alone count as no path. The next try wraps the real path in blanks, and the
            // success message shows it without them.
            w.txt存放Excel檔路徑->setText("   ");
            w.scmd開始->click();
            QCOMPARE(記錄->最後內容(), QString("請先選擇轉好之Excel檔存放路徑及檔名!"));
            w.txt存放Excel檔路徑->setText(" " + 路徑 + " ");
            w.scmd開始->click();
            QVERIFY(w.scmd開始->isEnabled());
            QCOMPARE(w.StatusBar1->currentMessage(), QString("請輸入Excel檔存放路徑及檔名!!"));
            w.reject();
        });
        f->ssc轉Excel檔->click();
        QCOMPARE(建議, QString("銷貨明細表(日期)-1140305.xlsx"));
        QCOMPARE(記錄->最後內容(), "檔案存放在：" + 路徑);
        QCOMPARE(記錄->最後標題(), QString("表一轉Excel成功"));
        QVERIFY(QFile::exists(路徑));
        const qint64 大小 = QFileInfo(路徑).size();

        // The window's own statement finds nothing: the old file stays.
        模態時<銷貨明細轉Excel>([&](銷貨明細轉Excel& w) {
            // The slips vanish only once the window is open, after the dialog has let it through,
            // so it is the window's own reading that comes back empty.
            執行("DELETE FROM 銷貨明細");
            執行("DELETE FROM 銷貨資料");
            w.txt存放Excel檔路徑->setText(路徑);
            w.scmd開始->click();
            w.reject();
        });
        f->ssc轉Excel檔->click();
        QCOMPARE(記錄->最後內容(), QString("資料庫中沒有符合條件的資料!"));
        QCOMPARE(記錄->最後標題(), QString("訊息"));
        QCOMPARE(QFileInfo(路徑).size(), 大小);

        // A failing write: the folder is a file.
        加單("S02", "C1", "E1");
        f->sopt報表[1]->click();
        模態時<銷貨明細轉Excel>([&](銷貨明細轉Excel& w) {
            // The parent of this path is the workbook saved earlier, so no file can be created
            // below it; the size check at the end shows that workbook unchanged.
            w.txt存放Excel檔路徑->setText(路徑 + "/總表.xlsx");
            w.scmd開始->click();
            w.reject();
        });
        f->ssc轉Excel檔->click();
        QCOMPARE(記錄->最後標題(), QString("表二轉Excel錯誤"));
        QVERIFY(!記錄->最後內容().isEmpty());
        QCOMPARE(QFileInfo(路徑).size(), 大小);
    }

    // The layout runs its own statement: rows gone since the check, or a
    // failing statement, print nothing.
    void boundLayoutWithoutRowsOrFailing() {
        加單("S01", "C1", "E1");
        銷貨明細輸入 in;
        rpt銷貨明細表依日期 有(建立銷貨明細條件(in), "公司", db->連線字串());
        輸出繫結版面(有, true, nullptr);
        QCOMPARE(預覽, QStringList{"rpt銷貨明細表依日期"});
        in.起日 = "1150101";
        rpt銷貨明細表依日期 無(建立銷貨明細條件(in), "公司", db->連線字串());
        輸出繫結版面(無, true, nullptr);
        QCOMPARE(記錄->最後內容(), QString("查無任何資料!"));
        QCOMPARE(記錄->最後標題(), QString("訊息"));
        // An error while stepping: the rows end there, and the run says so
        // instead of passing as a whole report.
        加單("S02", "C1", "E1");
        {
            資料庫連線 cn(db->連線字串());
            // The view's own definition is read back so that its SELECT can be kept under another
            // name and wrapped by a view that fails on one slip.
            const QString 原 = cn.單值("SELECT sql FROM sqlite_master WHERE name = '銷貨明細表'").toString();
            QString 體 = 原;
            體.remove(QRegularExpression("^\\s*CREATE\\s+VIEW\\s+\\S+\\s+AS\\s+",
                                         QRegularExpression::CaseInsensitiveOption));
            const QStringList 欄 = cn.查詢("SELECT * FROM 銷貨明細表 LIMIT 0").欄位名稱();
            QStringList 選;
            // The lowest 64-bit integer has no positive counterpart, so SQLite's abs raises an
            // overflow error when it is evaluated. The CASE does that for S02 only; S01 and the
            // other columns pass through unchanged.
            for (const QString& c : 欄)
                選 << (c == "銷貨單號" ? QString("CASE WHEN 銷貨單號 = 'S02' THEN abs(-9223372036854775807 - 1) "
                                                 "ELSE 銷貨單號 END AS 銷貨單號")
                                       : "\"" + c + "\"");
            cn.執行("CREATE VIEW 銷貨明細表原 AS " + 體);
            cn.執行("DROP VIEW 銷貨明細表");
            cn.執行("CREATE VIEW 銷貨明細表 AS SELECT " + 選.join(", ") + " FROM 銷貨明細表原");
        }
        // (SQLite may meet the error while sorting, before the first row:
        // either way the run ends under "印表錯誤", never as a whole report.)
        rpt銷貨明細表依日期 斷(建立銷貨明細條件({}), "公司", db->連線字串());
        記錄->清除();
        輸出繫結版面(斷, true, nullptr);
        QCOMPARE(記錄->最後標題(), QString("印表錯誤"));
        QVERIFY(!記錄->最後內容().isEmpty());
        // Without the view the statement can't even be prepared, and the message names the missing
        // 銷貨明細表. Only the very first run has been previewed.
        執行("DROP VIEW 銷貨明細表");
        rpt銷貨明細表依日期 錯(建立銷貨明細條件({}), "公司", db->連線字串());
        輸出繫結版面(錯, true, nullptr);
        QCOMPARE(記錄->最後標題(), QString("印表錯誤"));
        QVERIFY(記錄->最後內容().contains("銷貨明細表"));
        QCOMPARE(預覽.size(), 1);
    }

    // Each dialog's Excel window under its own name and caption.
    void eachDialogsExcelWindowByName() {
        加單("S01", "C1", "E1");
        const struct {
            std::function<QWidget*()> 開;
            QString 名稱, 標題;
        } 例[] = {
            {[this] { return 開啟<frm銷貨明細表依日期>(); }, "frm銷貨依日期轉Excel",
             "銷貨依日期轉Excel"},
            {[this] { return 開啟<frm銷貨明細表依業務>(); }, "frm銷貨依業務轉Excel",
             "銷貨依業務轉Excel"},
            {[this] { return 開啟<frm銷貨明細表依客戶>(); }, "frm銷貨依客戶轉Excel",
             "銷貨依客戶轉Excel"},
        };
        for (const auto& e : 例) {
            // The table hands back QWidget pointers so that three dialog types fit one function
            // type; the unchecked cast holds because each entry opens a dialog derived from
            // 銷貨明細對話框.
            auto* f = static_cast<銷貨明細對話框*>(e.開());
            // Copied out and compared after the window has closed, as a failing QCOMPARE inside
            // the lambda would leave only the lambda.
            QString 名稱, 標題;
            模態時<銷貨明細轉Excel>([&](銷貨明細轉Excel& w) {
                名稱 = w.objectName();
                標題 = w.windowTitle();
                w.reject();
            });
            f->ssc轉Excel檔->click();
            QCOMPARE(名稱, e.名稱);
            QCOMPARE(標題, e.標題);
            f->close();
            QApplication::processEvents();
        }
    }

    void byCustomerCostChoiceIsReadAtTheRun() {
        QTemporaryDir 夾;
        加單("S01", "C1", "E1");
        auto* f = 開啟<frm銷貨明細表依客戶>();
        f->sopt報表[1]->click();
        for (bool 不印 : {true, false}) {
            // Set before the click, because the window takes the choice when it opens. Ticked must
            // end as 表二 and unticked as 表三, although the box is flipped while the window is open.
            f->chk成本->setChecked(不印);
            模態時<銷貨明細轉Excel>([&](銷貨明細轉Excel& w) {
                QCOMPARE(w.Label2->text(), QString("將銷貨總表(客戶)轉成Excel檔格式"));
                // Ticking the dialog's box now changes nothing: the choice came by value.
                f->chk成本->setChecked(!不印);
                w.txt存放Excel檔路徑->setText(夾.filePath("總表.xlsx"));
                w.scmd開始->click();
                w.reject();
            });
            f->ssc轉Excel檔->click();
            QCOMPARE(記錄->最後標題(), 不印 ? QString("表二轉Excel成功") : QString("表三轉Excel成功"));
        }
    }
};

// Supplies main with a QApplication, which widgets need; the moc output is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(SalesDetailFormsTest)
#include "銷貨明細表單測試.moc"
