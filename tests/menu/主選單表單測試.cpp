// The main menu, the company data form and the picture viewer, driven
// through their real widgets.

#include <QtTest/qtestspontaneevent.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "core/圖片尺寸.h"
#include "core/frmPhotoView.h"
#include "core/frm公司基本資料.h"
#include "core/公司資料.h"
#include "core/安裝設定.h"
#include "core/新資料庫.h"
#include "core/工作階段.h"
#include "core/登入人數.h"
#include "menu/主畫面基底.h"
#include "menu/主選單.h"
#include "platform/forms/功能表單登錄.h"
#include "menu/圖片按鈕.h"
#include "platform/forms/訊息.h"
#include "platform/system/系統.h"
#include "support/暫存資料庫.h"
#include "support/表單關閉.h"
#include "版本.h"
#include "core/表單交接.h"

using namespace 主選單;

namespace {

// A function form for the tests: counts how often it is created and whether
// the main menu was disabled while it was.
struct 測試表單紀錄 {
    int 建立次數 = 0;
    bool 建立時主選單停用 = false;
};

QWidget* 建立測試表單(測試表單紀錄* 紀錄, const QString& 名稱) {
    ++紀錄->建立次數;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* menu = dynamic_cast<主畫面基底*>(w)) {
            紀錄->建立時主選單停用 = !menu->isEnabled();
        }
    auto* w = new QWidget;
    w->setObjectName(名稱);
    w->resize(200, 100);
    return w;
}

QString 建立圖檔(const QString& 資料夾, const QString& 名稱, int 寬, int 高) {
    QImage img(寬, 高, QImage::Format_RGB32);
    img.fill(QColor(30, 90, 160));
    const QString p = 資料夾 + "/" + 名稱;
    img.save(p);
    return p;
}

void 自發關閉(QWidget* w) {
    // Delivered as the window system delivers the close box: spontaneous.
    // (sendEvent would clear the flag, so the event goes to the widget itself.)
    QCloseEvent e;
    QSpontaneKeyEvent::setSpontaneous(&e);
    static_cast<QObject*>(w)->event(&e);
    if (e.isAccepted()) w->hide();
}

// The menu bar as text: each item "name:caption", a hidden item marked with
// "*", a separator "-name", a submenu's items in brackets.
QString 選單樹(const QList<QAction*>& 項目) {
    QStringList 段;
    for (QAction* a : 項目) {
        if (a->isSeparator()) {
            段 << "-" + a->objectName();
            continue;
        }
        QString t = a->objectName() + ":" + a->text() + (a->isVisible() ? "" : "*");
        if (a->menu()) t += "[" + 選單樹(a->menu()->actions()) + "]";
        段 << t;
    }
    return 段.join(' ');
}

// The controls the thirteen module rights enable, in the order of the rights
// (g銷貨作業權限 ... g系統維護權限).
const QStringList& 模組控制項() {
    static const QStringList t{"cmd銷貨作業", "cmd生產管理", "cmd應收帳款", "cmd基本資料", "m發票",
                               "cmd進貨作業", "cmd報價作業", "cmd應付帳款", "cmd產品管理", "m薪資",
                               "m會計",       "m兌現",       "m維護"};
    return t;
}

// Whether the module button or menu of that name takes clicks.
bool 已啟用(主畫面基底* m, const QString& 名稱) {
    if (auto* b = m->findChild<QToolButton*>(名稱)) return b->isEnabled();
    if (auto* s = m->findChild<QMenu*>(名稱)) return s->menuAction()->isEnabled();
    if (QAction* a = m->取得選單項目(名稱)) return a->isEnabled();
    return false;
}

}  // namespace

class MenuFormsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<暫存資料庫> db;
    std::unique_ptr<訊息記錄器> 記錄;
    int 結束次數 = 0;

    std::unique_ptr<主畫面基底> 新主選單(int 寬度) {
        設定螢幕寬度來源([寬度] { return 寬度; });
        return std::unique_ptr<主畫面基底>(static_cast<主畫面基底*>(建立主選單(寬度)));
    }
    // A company row with a small picture as its logo; answers the logo's bytes.
    QByteArray 存入舊商標() {
        公司資料::記錄 舊;
        舊.公司名稱 = "甲";
        QFile f(建立圖檔(db->資料夾(), "old.png", 10, 10));
        if (f.open(QIODevice::ReadOnly)) 舊.商標 = f.readAll();
        公司資料::儲存(db->連線字串(), 舊);
        return 舊.商標.value_or(QByteArray());
    }
    int SYSUSER列數() {
        資料庫連線 cn(db->連線字串());
        return cn.單值("SELECT COUNT(*) FROM SYSUSER").toInt();
    }

  private slots:
    void init() {
        g().重設();
        交接區().重設();
        db = std::make_unique<暫存資料庫>();
        g().g連線字串 = db->連線字串();
        g().g程式資料夾 = db->資料夾();
        g().g使用者 = "小明";
        記錄 = std::make_unique<訊息記錄器>();
        結束次數 = 0;
        設定結束程式動作([this] { ++結束次數; });
        系統資訊::設定電腦名稱(QStringLiteral("PC1"));
        系統資訊::設定環境使用者名稱(QStringLiteral("ming"));
    }
    void cleanup() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            w->setAttribute(Qt::WA_DeleteOnClose, false);
            w->hide();
        }
        記錄.reset();
        設定結束程式動作(nullptr);
        設定螢幕寬度來源(nullptr);
        db.reset();
        g().重設();
        交接區().重設();
    }

    // The layout follows the screen width: 1024 and wider the wide one.
    void layoutByScreenWidth() {
        auto 寬 = 新主選單(1024);
        QCOMPARE(寬->objectName(), QString("frm主畫面1"));
        auto 窄 = 新主選單(1023);
        QCOMPARE(窄->objectName(), QString("frm主畫面"));
        QVERIFY(寬->centralWidget()->width() > 窄->centralWidget()->width());
        // Both layouts hold the same controls under the same names.
        for (主畫面基底* m : {寬.get(), 窄.get()}) {
            QCOMPARE(m->windowTitle(), QString("Tallyforge"));
            int 圖片按鈕數 = 0;
            for (QLabel* l : m->findChildren<QLabel*>())
                圖片按鈕數 += dynamic_cast<圖片按鈕*>(l) != nullptr;
            QCOMPARE(圖片按鈕數, 57);
            for (const char* n :
                 {"Pic主畫面", "Pic銷貨作業", "Pic生產管理", "Pic應收帳款", "pic基本資料",
                  "Pic進貨作業", "Pic報價作業", "Pic應付帳款", "Pic產品管理"})
                QVERIFY2(m->findChild<QWidget*>(QString::fromUtf8(n)), n);
            for (const char* n : {"m離開", "m會計", "m薪資", "m發票", "m兌現", "m附註", "m維護",
                                  "m關於系統", "m傳票輸入作業", "m發薪日期設定", "m產品成本結轉"})
                QVERIFY2(m->取得選單項目(QString::fromUtf8(n)) ||
                             m->findChild<QMenu*>(QString::fromUtf8(n)),
                         n);
            QCOMPARE(m->取得圖片按鈕("img銷貨明細表依客戶1")->標籤(),
                     QString("銷貨明細表(依客戶)"));
            QCOMPARE(m->取得圖片按鈕("img產品管理離開1")->標籤(), QString("離開"));
            QCOMPARE(m->狀態列文字(7), QString("Tallyforge3_W  v" TALLYFORGE_VERSION_TEXT "  "));
            QCOMPARE(m->狀態列文字(1), QString("使用者名稱"));
            QCOMPARE(m->狀態列文字(3), QString("登入人數"));
            QCOMPARE(m->狀態列文字(5), QString("電腦名稱"));
            QCOMPARE(m->狀態列文字(8), QString("系統日期"));
            QVERIFY(m->Pic主畫面->isVisibleTo(m));
            QVERIFY(!m->取得面板("Pic銷貨作業")->isVisibleTo(m));
            QVERIFY(!m->取得選單項目("m促銷資訊")->isVisible());
            QVERIFY(!m->取得選單項目("m備忘錄")->isVisible());
            QVERIFY(!m->取得圖片按鈕("img報價基本資料1")->isVisibleTo(m));
            // Each caption lies under its module button, centred, inside the form.
            for (const 模組面板& mp : 全部模組面板()) {
                auto* 按鈕 = m->findChild<QToolButton*>(mp.按鈕);
                auto* 標題 = m->findChild<QLabel*>(mp.標籤控制項);
                QVERIFY(按鈕 && 標題);
                QCOMPARE(標題->text(), mp.標題);
                QVERIFY(標題->geometry().top() > 按鈕->geometry().bottom());
                QVERIFY(qAbs(標題->geometry().center().x() - 按鈕->geometry().center().x()) <= 1);
                QVERIFY(m->centralWidget()->rect().contains(標題->geometry()));
            }
        }
        // The narrow layout's buttons are drawn at its own scale.
        QVERIFY(窄->cmd銷貨作業->width() < 寬->cmd銷貨作業->width());
        QVERIFY(窄->cmd銷貨作業->height() < 寬->cmd銷貨作業->height());
    }

    // The login's way in: the layout of the screen, into g目前表單, modeless.
    void showMainMenuPicksLayoutAndShows() {
        設定螢幕寬度來源([] { return 800; });
        QWidget* m = 顯示主選單();
        QCOMPARE(m->objectName(), QString("frm主畫面"));
        QCOMPARE(交接區().g目前表單.data(), m);
        QVERIFY(m->isVisible());
        QVERIFY(!m->isModal());
        QCOMPARE(顯示主選單(), m);  // once per run
        m->setAttribute(Qt::WA_DeleteOnClose, false);
        m->hide();
        delete m;
    }

    // First activation: user, computer, session count at once, corrections,
    // module rights, the promotion item; later activations only the panels.
    void firstActivation() {
        {
            資料庫連線 cn(db->連線字串());
            cn.執行(
                "INSERT INTO SYSUSER (ID, USER, IDATE, ITIME) VALUES ('A\\a', 'x', '1130101', "
                "'9'), "
                "('B\\b', 'y', '1130101', '9')");
            cn.執行("INSERT INTO 公司基本資料 (公司名稱) VALUES ('甲公司')");
            cn.執行("INSERT INTO 銷貨資料 (銷貨單號, 已收金額) VALUES ('S1', '100')");
            cn.執行("INSERT INTO 收款銷帳資料 (銷帳單號) VALUES ('R1')");
            cn.執行(
                "INSERT INTO 收款銷帳明細 (銷帳單號, 序, 銷貨單號, 本次沖帳, 折讓金額) "
                "VALUES ('R1', 1, 'S1', '70', '5')");
        }
        g().g銷貨作業權限 = "0";
        g().g生產管理權限 = "";
        g().g會計權限 = "0";
        g().g薪資權限 = "1";
        g().g促銷資訊 = "週年慶";
        auto m = 新主選單(1024);
        QVERIFY(!m->已首次啟用());
        m->啟用處理();
        QVERIFY(m->已首次啟用());
        QCOMPARE(m->狀態列文字(2), QString("小明"));
        QCOMPARE(m->狀態列文字(6), QString("PC1"));
        QCOMPARE(m->狀態列文字(4), QString("2"));
        QVERIFY(m->Timer1->isActive());
        QCOMPARE(m->Timer1->interval(), 10000);
        QVERIFY(m->isEnabled());
        QCOMPARE(g().g公司名稱, QString("甲公司"));
        {
            資料庫連線 cn(db->連線字串());
            QCOMPARE(cn.單值("SELECT 已收金額 FROM 銷貨資料").toString(), QString("75"));
        }
        QVERIFY(!m->cmd銷貨作業->isEnabled());
        QVERIFY(m->cmd生產管理->isEnabled());  // an empty right enables
        QVERIFY(!m->findChild<QMenu*>("m會計")->menuAction()->isEnabled());
        QVERIFY(m->findChild<QMenu*>("m薪資")->menuAction()->isEnabled());
        QVERIFY(m->findChild<QMenu*>("m附註")->menuAction()->isEnabled());
        QVERIFY(m->取得選單項目("m促銷資訊")->isVisible());

        // A later activation does not run the corrections again.
        {
            資料庫連線 cn(db->連線字串());
            cn.執行("UPDATE 銷貨資料 SET 已收金額 = '1'");
        }
        g().g使用者 = "小華";
        m->啟用處理();
        QCOMPARE(m->狀態列文字(2), QString("小華"));
        {
            資料庫連線 cn(db->連線字串());
            QCOMPARE(cn.單值("SELECT 已收金額 FROM 銷貨資料").toString(), QString("1"));
        }
        QVERIFY(記錄->紀錄().isEmpty());
    }

    // The first start after an upgrade that queued every slip with a
    // write-off line: the corrections run in parts under a progress window,
    // which is gone once the menu is ready; the corrections are made.
    void firstActivationLongQueueShowsProgress() {
        {
            資料庫連線 cn(db->連線字串());
            cn.執行(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 12000) "
                "INSERT INTO 銷貨資料 (銷貨單號, 已收金額) SELECT printf('S%05d', i), "
                "CASE WHEN i = 11999 THEN '0' ELSE '10' END FROM n");
            cn.執行(
                "INSERT INTO 收款銷帳明細 (銷帳單號, 序, 銷貨單號, 本次沖帳, 折讓金額) "
                "SELECT 'R' || 銷貨單號, 1, 銷貨單號, '10', '0' FROM 銷貨資料");
            cn.執行("INSERT INTO 收款銷帳資料 (銷帳單號) SELECT 'R' || 銷貨單號 FROM 銷貨資料");
            QVERIFY(cn.單值("SELECT count(*) FROM 收付款待校正").toInt() > 20000);
        }
        bool 見到進度 = false;
        QTimer 看;
        connect(&看, &QTimer::timeout, this, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QProgressDialog*>(w);
                    d && d->objectName() == "進度校正資料" && d->isVisible())
                    見到進度 = true;
        });
        看.start(0);
        auto m = 新主選單(1024);
        m->啟用處理();
        看.stop();
        QVERIFY(見到進度);
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY(!(qobject_cast<QProgressDialog*>(w) && w->isVisible()));
        QVERIFY(m->isEnabled());
        資料庫連線 cn(db->連線字串());
        QCOMPARE(cn.單值("SELECT 已收金額 FROM 銷貨資料 WHERE 銷貨單號 = 'S11999'").toString(),
                 QString("10"));
        QCOMPARE(cn.單值("SELECT count(*) FROM 收付款待校正").toInt(), 0);
        QVERIFY(記錄->紀錄().isEmpty());
    }

    void promotionItemStaysHiddenWithoutText() {
        auto m = 新主選單(1024);
        m->啟用處理();
        g().g促銷資訊 = "後來才有";
        m->啟用處理();
        QVERIFY(!m->取得選單項目("m促銷資訊")->isVisible());
    }

    void sessionCountKeepsTextOnError() {
        auto m = 新主選單(1024);
        m->啟用處理();
        QCOMPARE(m->狀態列文字(4), QString("0"));
        g().g連線字串 = 連線設定::組成(db->資料夾() + "/沒有/x.mdb", "k");
        m->更新登入人數();
        QCOMPARE(m->狀態列文字(4), QString("0"));
    }

    // The rights check of an entry, as a table.
    void rightsCheck_data() {
        QTest::addColumn<QString>("細部");
        QTest::addColumn<QString>("項目");
        QTest::addColumn<bool>("允許");
        QTest::newRow("allowed") << "0100"
                                 << "img銷貨明細表依客戶1" << true;
        QTest::newRow("zero") << "1011"
                              << "img銷貨明細表依客戶1" << false;
        QTest::newRow("empty") << ""
                               << "img銷貨作業系統1" << false;
        QTest::newRow("beyond end") << "1"
                                    << "img備忘錄1" << true;
    }
    void rightsCheck() {
        QFETCH(QString, 細部);
        QFETCH(QString, 項目);
        QFETCH(bool, 允許);
        g().g銷貨作業細部 = 細部;
        auto m = 新主選單(1024);
        auto r = m->執行功能(項目);
        if (允許) {
            // Past the rights check the entry opens its form, or says it is
            // not there when this program does not hold the form's library.
            if (r == 主畫面基底::執行結果::已開啟) {
                QVERIFY(記錄->紀錄().isEmpty());
                return;  // cleanup() puts the form away
            }
            QCOMPARE(r, 主畫面基底::執行結果::尚未提供);
            QCOMPARE(記錄->最後內容(), QString("此功能尚未提供!"));
        } else {
            QCOMPARE(r, 主畫面基底::執行結果::已拒絕);
            QCOMPARE(記錄->最後內容(), QString("你的權限無法使用該項功能!"));
            QCOMPARE(記錄->最後標題(), QString("訊息"));
            QCOMPARE(記錄->紀錄().last().圖示, 訊息圖示::驚嘆);
            QCOMPARE(記錄->紀錄().last().按鈕, 訊息按鈕::確定);
        }
        QCOMPARE(記錄->紀錄().size(), 1);
    }

    // A refused entry sets no hand-over value and creates nothing.
    void refusalChangesNothing() {
        測試表單紀錄 紀錄;
        註冊功能表單("frm大宗郵件明細", [&] { return 建立測試表單(&紀錄, "frm大宗郵件明細"); });
        g().g應付帳款細部 = "1111110";
        交接區().g視窗模式 = "原值";
        auto m = 新主選單(1024);
        QCOMPARE(m->執行功能("img大宗郵件明細_廠商1"), 主畫面基底::執行結果::已拒絕);
        QCOMPARE(交接區().g視窗模式, QString("原值"));
        QCOMPARE(紀錄.建立次數, 0);
        取消註冊功能表單("frm大宗郵件明細");
    }

    // The items of 附註 open for a user whose every rights string is empty.
    void noCheckEntriesOpenWithoutRights() {
        auto m = 新主選單(1024);
        for (const char* n :
             {"m送貨附註說明", "m請款備註預設", "m廠商應付明細備註預設", "m促銷資訊"}) {
            QCOMPARE(m->執行功能(QString::fromUtf8(n)), 主畫面基底::執行結果::尚未提供);
            QCOMPARE(記錄->最後內容(), QString("此功能尚未提供!"));
        }
    }

    // A function form exists once: shown again, not created again; after it
    // closed, the next click creates it anew. The menu is disabled while the
    // form is created and enabled afterwards.
    void singleInstanceFunctionForm() {
        測試表單紀錄 紀錄;
        註冊功能表單("frm大宗郵件明細", [&] { return 建立測試表單(&紀錄, "frm大宗郵件明細"); });
        g().g應收帳款細部 = "11111111";
        g().g應付帳款細部 = "11111111";
        auto m = 新主選單(1024);
        m->show();
        QCOMPARE(m->執行功能("img大宗郵件明細1"), 主畫面基底::執行結果::已開啟);
        QCOMPARE(交接區().g視窗模式, QString("客戶"));
        QWidget* f = 開啟中功能表單("frm大宗郵件明細");
        QVERIFY(f);
        QVERIFY(f->isVisible());
        QVERIFY(!f->isModal());
        QVERIFY(紀錄.建立時主選單停用);
        QVERIFY(m->isEnabled());
        // The vendor entry of the other panel brings the same form forward.
        QCOMPARE(m->執行功能("img大宗郵件明細_廠商1"), 主畫面基底::執行結果::已開啟);
        QCOMPARE(交接區().g視窗模式, QString("廠商"));
        QCOMPARE(開啟中功能表單("frm大宗郵件明細"), f);
        QCOMPARE(紀錄.建立次數, 1);
        // Closed, it is gone; the next click creates a new one.
        QPointer<QWidget> 舊 = f;
        f->close();
        QTRY_VERIFY(舊.isNull());
        QCOMPARE(m->執行功能("img大宗郵件明細1"), 主畫面基底::執行結果::已開啟);
        QCOMPARE(紀錄.建立次數, 2);
        QVERIFY(開啟中功能表單("frm大宗郵件明細"));
        取消註冊功能表單("frm大宗郵件明細");
    }

    // The slip forms: the layout of the screen width, put into g目前表單.
    void slipFormLayoutChoice() {
        測試表單紀錄 寬紀錄, 窄紀錄;
        註冊功能表單("frm銷貨作業系統1", [&] { return 建立測試表單(&寬紀錄, "frm銷貨作業系統1"); });
        註冊功能表單("frm銷貨作業系統", [&] { return 建立測試表單(&窄紀錄, "frm銷貨作業系統"); });
        g().g銷貨作業細部 = "1";
        auto m = 新主選單(1024);
        QCOMPARE(m->執行功能("img銷貨作業系統1"), 主畫面基底::執行結果::已開啟);
        QCOMPARE(交接區().g目前表單->objectName(), QString("frm銷貨作業系統1"));
        設定螢幕寬度來源([] { return 1023; });
        QCOMPARE(m->執行功能("img銷貨作業系統1"), 主畫面基底::執行結果::已開啟);
        QCOMPARE(交接區().g目前表單->objectName(), QString("frm銷貨作業系統"));
        QCOMPARE(寬紀錄.建立次數, 1);
        QCOMPARE(窄紀錄.建立次數, 1);
        取消註冊功能表單("frm銷貨作業系統1");
        取消註冊功能表單("frm銷貨作業系統");
    }

    void productAnalysisEmptiesProduct() {
        測試表單紀錄 紀錄;
        註冊功能表單("frm產品進銷分析", [&] { return 建立測試表單(&紀錄, "frm產品進銷分析"); });
        g().g產品管理細部 = "1111";
        交接區().g產品代號 = "P1";
        交接區().g產品名稱 = "螺絲";
        auto m = 新主選單(1024);
        QCOMPARE(m->執行功能("img產品進銷分析1"), 主畫面基底::執行結果::已開啟);
        QVERIFY(交接區().g產品代號.isEmpty());
        QVERIFY(交接區().g產品名稱.isEmpty());
        取消註冊功能表單("frm產品進銷分析");
    }

    // The cost roll-forward asks first; No opens nothing.
    void costRollForwardAsks() {
        測試表單紀錄 紀錄;
        註冊功能表單("frm產品成本結轉_整批",
                     [&] { return 建立測試表單(&紀錄, "frm產品成本結轉_整批"); });
        g().g系統維護細部 = "0000010";
        auto m = 新主選單(1024);
        記錄->預定回答(訊息回答::否);
        QCOMPARE(m->執行功能("m產品成本結轉"), 主畫面基底::執行結果::已取消);
        QCOMPARE(紀錄.建立次數, 0);
        const 訊息 q = 記錄->紀錄().last();
        QCOMPARE(q.標題, QString("詢問"));
        QCOMPARE(q.按鈕, 訊息按鈕::是否);
        QCOMPARE(q.圖示, 訊息圖示::詢問);
        QVERIFY(q.內容.startsWith("注意：執行前請先確認其他人都離開本系統。\r\n\r\n"));
        記錄->預定回答(訊息回答::是);
        QCOMPARE(m->執行功能("m產品成本結轉"), 主畫面基底::執行結果::已開啟);
        QCOMPARE(紀錄.建立次數, 1);
        // A refused check asks nothing.
        g().g系統維護細部 = "1111101";
        記錄->清除();
        QCOMPARE(m->執行功能("m產品成本結轉"), 主畫面基底::執行結果::已拒絕);
        QCOMPARE(記錄->紀錄().size(), 1);
        取消註冊功能表單("frm產品成本結轉_整批");
    }

    // The menu bar of both layouts: its menus, submenus and items in order,
    // their captions and names, the separator and the items hidden in the design.
    void menuBarTree() {
        const QString 期望 =
            QStringList{
                "m離開:離開",
                "m會計:會計[m傳票作業:傳票作業[m傳票輸入作業:傳票輸入作業 "
                "m現金收入傳票:現金收入傳票 "
                "m現金支出傳票:現金支出傳票 m整批審單作業:整批審單作業] "
                "m分類帳冊:分類帳冊[m普通日記帳:"
                "普通日記帳 m明細分類帳:明細分類帳 m總分類帳:總分類帳 m現金帳:現金帳] "
                "m各種報表:各種報表["
                "m資產負債表:資產負債表 m損益表:損益表 m試算表:試算表] "
                "m基本資料:基本資料[m會計科目資料:"
                "會計科目資料 m科目分類資料:科目分類資料 m摘要基本資料:摘要基本資料] "
                "m票據兌現作業:票據兌現作業*]",
                "m薪資:薪資[m薪資發放系統:薪資發放系統 m加班作業系統:加班作業系統 m請假作業系統:"
                "請假作業系統 m遲到扣款作業:遲到扣款作業 m基本資料管理:基本資料管理[m人事管理系統:"
                "人事管理系統 m壽星明細表:壽星明細表 m加項自訂項目:加項自訂項目 "
                "m減項自訂項目:減項自訂項目 "
                "m發薪日期設定:發薪日期設定] m薪資轉帳明細:薪資轉帳明細 m薪資狀況表:薪資狀況表 "
                "m特休明細表:特休明細表 m勞健保稅金明細表:勞健保稅金明細表]",
                "m發票:發票[m發票列印作業:發票列印作業 m發票月份資料:發票月份資料 "
                "m統一發票明細:統一發票明細 "
                "m依客戶排發票明細:發票日報明細 m依單號排發票明細:發票月報明細 "
                "m發票營業額總表:發票營業額總表 "
                "m其它:其它[m客戶發票登錄:客戶發票登錄 m廠商發票登錄:廠商發票登錄 "
                "m已開發票明細:已開發票明細 "
                "m未開發票明細:未開發票明細]]",
                "m兌現:兌現[m應收票據兌現:應收票據兌現 m應付票據兌現:應付票據兌現]",
                "m附註:附註[m送貨附註說明:送貨附註說明 m請款備註預設:請款備註預設 "
                "m廠商應付明細備註預設:廠商應付明細備註預設 m促銷資訊:促銷資訊*]",
                "m維護:維護[m系統參數設定:系統參數設定 m系統維護設定:系統維護設定 "
                "m系統權限設定:系統權限設定 "
                "m財產目錄作業:財產目錄作業 m備忘錄:備忘錄* m手機簡訊設定:手機簡訊設定 -m1 "
                "m產品成本結轉:產品成本結轉]",
                "m說明:說明[m關於系統:關於系統]"}
                .join(' ');
        for (int 寬度 : {1024, 800}) {
            auto m = 新主選單(寬度);
            QCOMPARE(選單樹(m->menuBar()->actions()), 期望);
        }
    }

    // Each module right enables or disables its own module button or menu,
    // and only that one; 離開, 附註 and 說明 stay enabled whatever the rights.
    void moduleRightsEachControl_data() {
        QTest::addColumn<int>("欄位");
        for (int i = 0; i < 13; ++i) QTest::newRow(模組控制項()[i].toUtf8().constData()) << i;
    }
    void moduleRightsEachControl() {
        QFETCH(int, 欄位);
        const QString 控制項 = 模組控制項()[欄位];
        QString 工作階段::*const 權限[] = {
            &工作階段::g銷貨作業權限, &工作階段::g生產管理權限, &工作階段::g應收帳款權限,
            &工作階段::g基本資料權限, &工作階段::g電子發票權限, &工作階段::g進貨作業權限,
            &工作階段::g報價作業權限, &工作階段::g應付帳款權限, &工作階段::g產品管理權限,
            &工作階段::g薪資權限,     &工作階段::g會計權限,     &工作階段::g票據兌現權限,
            &工作階段::g系統維護權限};
        for (int i = 0; i < 13; ++i) g().*(權限[i]) = i == 欄位 ? "0" : "2";
        auto m = 新主選單(1024);
        m->設定模組權限();
        for (const QString& n : 模組控制項()) QCOMPARE(已啟用(m.get(), n), n != 控制項);
        for (const char* n : {"m離開", "m附註", "m說明"}) QVERIFY(已啟用(m.get(), n));
        // An empty right enables it again.
        g().*(權限[欄位]) = "";
        m->設定模組權限();
        QVERIFY(已啟用(m.get(), 控制項));
    }

    // Where the buttons lie: the module buttons in their two columns and four
    // rows, the picture buttons of each panel one row apart from the top in
    // the order of their rights positions, the exit button at its own place.
    void buttonPlaces_data() {
        QTest::addColumn<int>("寬度");
        QTest::addColumn<QList<int>>("量");  // in twips
        // left column, right column, four row tops, 產品管理 top, panel left,
        // top, width, height, buttons' left, first top, step, exit top
        QTest::newRow("wide") << 1024 << QList<int>{1335, 12915, 540,  2980, 5420, 7860, 7860, 3600,
                                                    420,  7995,  8955, 2340, 540,  900,  7740};
        QTest::newRow("narrow") << 1023
                                << QList<int>{795, 10035, 480,  2280, 4080, 5820, 5880, 2520,
                                              240, 6735,  7095, 1800, 360,  720,  6120};
    }
    void buttonPlaces() {
        QFETCH(int, 寬度);
        QFETCH(QList<int>, 量);
        auto px = [](int 點) { return 點 / 15; };
        auto m = 新主選單(寬度);
        const QRect 面板(px(量[7]), px(量[8]), px(量[9]), px(量[10]));
        for (const 模組面板& mp : 全部模組面板()) {
            auto* b = m->findChild<QToolButton*>(mp.按鈕);
            const int 頂 = mp.按鈕 == "cmd產品管理" ? 量[6] : 量[2 + mp.列];
            QCOMPARE(b->pos(), QPoint(px(量[mp.欄]), px(頂)));
            QWidget* p = m->取得面板(mp.面板);
            QCOMPARE(p->geometry(), 面板);
            int 列 = 0;
            for (const 功能項目& e : 全部功能項目()) {
                if (e.所在 != mp.面板 || e.隱藏) continue;
                圖片按鈕* pb = m->取得圖片按鈕(e.名稱);
                QCOMPARE(pb->parentWidget(), p);
                QCOMPARE(pb->size(), QSize(220, 40));
                QCOMPARE(pb->pos(), QPoint(px(量[11]), px(量[12] + 列 * 量[13])));
                QVERIFY2(p->rect().contains(pb->geometry()), qPrintable(e.名稱));
                ++列;
            }
            圖片按鈕* 離開 = m->取得圖片按鈕(mp.離開按鈕);
            QCOMPARE(離開->parentWidget(), p);
            QCOMPARE(離開->pos(), QPoint(px(量[11]), px(量[14])));
            QVERIFY(p->rect().contains(離開->geometry()));
        }
        QCOMPARE(m->Pic主畫面->geometry(), 面板);
    }

    // A menu item runs its entry; the company data form is registered by the menu.
    void menuItemOpensCompanyForm() {
        g().g系統維護細部 = "1";
        g().g系統維護權限 = "1";
        auto m = 新主選單(1024);
        m->取得選單項目("m系統參數設定")->trigger();
        QWidget* f = 開啟中功能表單("frm公司基本資料");
        QVERIFY(f);
        QVERIFY(dynamic_cast<frm公司基本資料*>(f));
        QVERIFY(f->isVisible());
    }

    // Panels: a module button shows its panel; an exit button the home panel.
    void panelsAndHoverMark() {
        auto m = 新主選單(1024);
        m->show();
        m->cmd應收帳款->click();
        QVERIFY(m->取得面板("Pic應收帳款")->isVisible());
        QVERIFY(!m->Pic主畫面->isVisible());
        m->cmd應收帳款->click();
        QVERIFY(m->取得面板("Pic應收帳款")->isVisible());
        圖片按鈕* a = m->取得圖片按鈕("img請款明細表1");
        圖片按鈕* b = m->取得圖片按鈕("img收款銷帳作業1");
        QTest::mouseMove(a);
        QCOMPARE(a->框線樣式(), 1);
        QTest::mouseMove(b);
        QCOMPARE(a->框線樣式(), 0);
        QCOMPARE(b->框線樣式(), 1);
        // Leaving through the exit button keeps the mark on the last button.
        m->取得圖片按鈕("img應收帳款離開1")->按下();
        QVERIFY(m->Pic主畫面->isVisible());
        QVERIFY(!m->取得面板("Pic應收帳款")->isVisible());
        QCOMPARE(b->框線樣式(), 1);
        // The panel background changes nothing on the screen.
        m->還原圖示(nullptr);
        QVERIFY(m->Image2->isVisible());
        QVERIFY(m->Picture2->isVisible());
        QVERIFY(m->StatusBar1->findChild<QLabel*>("Panel2")->isVisible());
        // A click on a picture button runs its entry.
        g().g應收帳款細部 = "0";
        m->cmd應收帳款->click();
        QTest::mouseClick(a, Qt::LeftButton);
        QCOMPARE(記錄->最後內容(), QString("你的權限無法使用該項功能!"));
    }

    // The mouse over a module panel's background runs 還原圖示, which hides
    // the image controls named "...2" that are not tagged "-1"; the purchase
    // panel has no such handler. With the home picture's tag taken away the
    // handler shows: it hides the home picture.
    void panelBackgroundHandler() {
        auto m = 新主選單(1024);
        m->show();
        m->Image2->setProperty("tag", QString());
        auto 移過 = [](QWidget* w) {
            const QPointF p(w->width() - 5, 5);
            QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
            QApplication::sendEvent(w, &e);
        };
        m->cmd進貨作業->click();
        移過(m->取得面板("Pic進貨作業"));
        QVERIFY(!m->Image2->isHidden());
        m->cmd應收帳款->click();
        移過(m->取得面板("Pic應收帳款"));
        QVERIFY(m->Image2->isHidden());
    }

    // 離開: No keeps everything; Yes removes the session and ends the program.
    void exitQuestion() {
        QCOMPARE(處理登入人數(true), 0);
        QCOMPARE(SYSUSER列數(), 1);
        auto m = 新主選單(1024);
        m->show();
        m->啟用處理();
        記錄->預定回答(訊息回答::否);
        m->取得選單項目("m離開")->trigger();
        const 訊息 q = 記錄->紀錄().last();
        QCOMPARE(q.內容, QString("確定離開系統嗎？"));
        QCOMPARE(q.標題, QString("Tallyforge"));
        QCOMPARE(q.按鈕, 訊息按鈕::是否);
        QCOMPARE(q.圖示, 訊息圖示::詢問);
        QVERIFY(m->isVisible());
        QVERIFY(m->Timer1->isActive());
        QCOMPARE(SYSUSER列數(), 1);
        QCOMPARE(結束次數, 0);
        記錄->預定回答(訊息回答::是);
        m->取得選單項目("m離開")->trigger();
        QVERIFY(!m->isVisible());
        QVERIFY(!m->Timer1->isActive());
        QCOMPARE(SYSUSER列數(), 0);
        QCOMPARE(結束次數, 1);
    }

    // The close box asks the same question; a close by the program does not.
    void closeBoxQuestion() {
        QCOMPARE(處理登入人數(true), 0);
        auto m = 新主選單(1024);
        m->show();
        記錄->預定回答(訊息回答::否);
        自發關閉(m.get());
        QVERIFY(m->isVisible());
        QCOMPARE(記錄->最後內容(), QString("確定離開系統嗎？"));
        QCOMPARE(SYSUSER列數(), 1);
        記錄->預定回答(訊息回答::是);
        自發關閉(m.get());
        QVERIFY(!m->isVisible());
        QCOMPARE(SYSUSER列數(), 0);
        QTRY_COMPARE(結束次數, 1);

        // Closed by the program: at once, no question, the session stays.
        QCOMPARE(處理登入人數(true), 0);
        auto n = 新主選單(1024);
        n->show();
        記錄->清除();
        n->close();
        QVERIFY(!n->isVisible());
        QVERIFY(記錄->紀錄().isEmpty());
        QCOMPARE(SYSUSER列數(), 1);
    }

    // A double-click on panel 4 opens the one session list, directly.
    void sessionListFromStatusBar() {
        auto m = 新主選單(1024);
        m->show();
        QLabel* 欄4 = m->StatusBar1->findChild<QLabel*>("Panel4");
        QVERIFY(欄4);
        QTest::mouseClick(欄4, Qt::LeftButton);
        QVERIFY(!開啟中功能表單("frm登入人數"));
        QTest::mouseDClick(欄4, Qt::LeftButton);
        QWidget* 清單 = 開啟中功能表單("frm登入人數");
        QVERIFY(清單);
        QVERIFY(清單->isVisible());
        QVERIFY(m->isEnabled());
        QTest::mouseDClick(m->StatusBar1->findChild<QLabel*>("Panel3"), Qt::LeftButton);
        QTest::mouseDClick(欄4, Qt::LeftButton);
        QCOMPARE(開啟中功能表單("frm登入人數"), 清單);
        清單->close();
    }

    // The About box is the one modal form of the menu; the menu is enabled again after it.
    void aboutBoxIsModal() {
        auto m = 新主選單(1024);
        m->show();
        QString 名稱;
        bool 模態 = false, 選單停用 = false;
        QTimer 關閉;
        關閉.setInterval(10);
        QObject::connect(&關閉, &QTimer::timeout, [&] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w) return;
            名稱 = w->objectName();
            模態 = w->isModal();
            選單停用 = !m->isEnabled();
            關閉.stop();
            w->close();
        });
        關閉.start();
        m->取得選單項目("m關於系統")->trigger();
        關閉.stop();
        QCOMPARE(名稱, QString("frm關於系統"));
        QVERIFY(模態);
        QVERIFY(選單停用);
        QVERIFY(m->isEnabled());
    }

    // ---- Company data form ----

    void companyFormSavesAndLoadsWithLogo() {
        frm公司基本資料 f;
        f.讀取公司基本資料();
        QVERIFY(f.txt公司名稱->text().isEmpty());
        QVERIFY(!f.有商標());
        QVERIFY(!f.imgView2->isVisible());
        f.txt公司名稱->setText(" Ostrel 貿易 ");
        f.txt電話->setText("02-1234");
        f.schk判斷->setChecked(true);
        const QString 圖 = 建立圖檔(db->資料夾(), "logo.png", 60, 30);
        QVERIFY(f.指定圖檔(圖));
        QVERIFY(f.有商標());
        QVERIFY(f.imgView2->isVisibleTo(&f));
        // Smaller than the frame: natural size (60 by 30 pixels), centred.
        QCOMPARE(f.imgView2->size(), QSize(60, 30));
        QVERIFY(f.儲存公司基本資料());
        QCOMPARE(記錄->最後內容(), QString("資料儲存完畢!"));
        QCOMPARE(記錄->最後標題(), QString("資料儲存"));
        QFile src(圖);
        QVERIFY(src.open(QIODevice::ReadOnly));
        auto r = 公司資料::讀取(db->連線字串());
        QVERIFY(r && r->商標);
        QCOMPARE(*r->商標, src.readAll());
        QCOMPARE(r->公司名稱, QString("Ostrel 貿易"));
        QCOMPARE(r->判斷, QString("1"));

        frm公司基本資料 f2;
        f2.讀取公司基本資料();
        QCOMPARE(f2.txt公司名稱->text(), QString("Ostrel 貿易"));
        QVERIFY(f2.schk判斷->isChecked());
        QVERIFY(f2.有商標());
        QVERIFY(f2.imgView2->isVisibleTo(&f2));
        // Cleared and saved: the logo is Null.
        f2.cmdClear->click();
        QVERIFY(!f2.有商標());
        QVERIFY(f2.儲存公司基本資料());
        QVERIFY(!公司資料::讀取(db->連線字串())->商標.has_value());
    }

    // The firm's note and address from the settings file are longer than the
    // form's boxes (60 and 80): shown whole, and still whole after a save
    // that changed only the short name.
    void companyFormKeepsLongerStoredTexts() {
        安裝設定 設定;
        設定.公司名稱 = "Ostrel 貿易";
        設定.公司附註 = QString(80, QChar(u'註'));
        設定.公司地址 = "台北市" + QString(90, QChar(u'路'));
        {
            資料庫連線 cn(db->連線字串());
            QVERIFY(新資料庫::寫入公司預設(cn, 設定));
        }
        frm公司基本資料 f;
        f.讀取公司基本資料();
        QCOMPARE(f.txt系統設定->text(), 設定.公司附註);
        QCOMPARE(f.txt公司地址->text(), 設定.公司地址);
        // The address shows from its start, thirty characters of it at least.
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QCOMPARE(f.txt公司地址->cursorPosition(), 0);
        QVERIFY(f.txt公司地址->width() >=
                f.txt公司地址->fontMetrics().horizontalAdvance(設定.公司地址.left(30)));
        f.txt公司簡稱->setText("Ostrel");
        QVERIFY(f.儲存公司基本資料());
        const auto r = 公司資料::讀取(db->連線字串());
        QVERIFY(r);
        QCOMPARE(r->公司簡稱, QString("Ostrel"));
        QCOMPARE(r->系統設定, 設定.公司附註);
        QCOMPARE(r->公司地址, 設定.公司地址);
    }

    // A failed choice of a new logo after clearing the old one must not
    // bring the cleared logo back at the next save.
    void failedLogoChoiceKeepsClearedLogo() {
        存入舊商標();
        frm公司基本資料 f;
        f.讀取公司基本資料();
        QVERIFY(f.有商標());
        f.清除商標();
        const QString 壞檔 = db->資料夾() + "/logo.wmf";
        {
            QFile w(壞檔);
            QVERIFY(w.open(QIODevice::WriteOnly));
            w.write(QByteArray::fromHex("d7cdc69a") + QByteArray(100, '\x02'));
        }
        QVERIFY(!f.指定圖檔(壞檔));
        QCOMPARE(記錄->最後標題(), QString("無法載入圖檔"));
        QCOMPARE(記錄->紀錄().last().圖示, 訊息圖示::驚嘆);
        QVERIFY(!f.有商標());
        QVERIFY(f.儲存公司基本資料());
        QVERIFY(!公司資料::讀取(db->連線字串())->商標.has_value());
    }

    // Two workstations share the program folder: a logo chosen on one is not
    // what the other one saves.
    void companyFormWorkFilePerWorkstation() {
        const QByteArray 舊商標 = 存入舊商標();
        QVERIFY(!舊商標.isEmpty());
        系統資訊::設定電腦名稱(QStringLiteral("PC1"));
        frm公司基本資料 甲;
        甲.讀取公司基本資料();
        系統資訊::設定電腦名稱(QStringLiteral("PC2"));
        frm公司基本資料 乙;
        乙.讀取公司基本資料();
        QVERIFY(甲.工作檔() != 乙.工作檔());
        QCOMPARE(QFileInfo(甲.工作檔()).absolutePath(), QDir(db->資料夾()).absolutePath());
        QVERIFY(乙.指定圖檔(建立圖檔(db->資料夾(), "new.png", 30, 30)));
        QVERIFY(甲.儲存公司基本資料());
        QCOMPARE(公司資料::讀取(db->連線字串())->商標.value(), 舊商標);
    }

    // A stored logo whose work file cannot be written is reported and still
    // saved again as it was, not replaced by Null.
    void companyFormKeepsLogoWhenWorkFileFails() {
        const QByteArray 舊商標 = 存入舊商標();
        QVERIFY(!舊商標.isEmpty());
        frm公司基本資料 f;
        f.show();
        QTRY_VERIFY(!f.工作檔().isEmpty());
        QFile::remove(f.工作檔());
        QVERIFY(QDir().mkpath(f.工作檔()));  // a folder where the work file should be
        f.讀取公司基本資料();
        QCOMPARE(記錄->最後標題(), QString("取得公司基本資料錯誤"));
        QCOMPARE(記錄->紀錄().last().圖示, 訊息圖示::錯誤);
        QVERIFY(f.有商標());
        QVERIFY(f.儲存公司基本資料());
        QCOMPARE(公司資料::讀取(db->連線字串())->商標.value(), 舊商標);
        // Cleared by the user, it is not saved.
        f.清除商標();
        QVERIFY(f.儲存公司基本資料());
        QVERIFY(!公司資料::讀取(db->連線字串())->商標.has_value());
        QDir().rmdir(f.工作檔());
    }

    void companyFormCancelledChoiceChangesNothing() {
        frm公司基本資料::設定檔案選擇器([](QWidget*) { return QString(); });
        frm公司基本資料 f;
        f.讀取公司基本資料();
        f.cmdLoadPhoto->click();
        QVERIFY(記錄->紀錄().isEmpty());
        QVERIFY(!f.有商標());
        frm公司基本資料::設定檔案選擇器(nullptr);
    }

    // 指定圖檔 opens the open-file dialog dlgOpen in the program folder with the
    // picture filters; closing it chooses nothing, and the file chosen
    // becomes the logo. (The dialog's own file model fills in a thread, so the
    // choice itself is handed over through the form's chooser: picking a file
    // inside the real dialog depends on that thread and hangs a loaded
    // machine's run on accept()'s "file not found" box.)
    void companyFormOpenFileDialog() {
        frm公司基本資料 f;
        f.show();
        f.讀取公司基本資料();
        const QString 圖 = 建立圖檔(db->資料夾(), "choice.png", 40, 20);
        QString 資料夾;
        QStringList 篩選;
        QFileDialog::FileMode 模式 = QFileDialog::AnyFile;
        QTimer 選擇;
        選擇.setInterval(10);
        QObject::connect(&選擇, &QTimer::timeout, [&] {
            auto* d = f.findChild<QFileDialog*>("dlgOpen");
            if (!d || !d->isVisible()) return;
            選擇.stop();
            資料夾 = d->directory().absolutePath();
            篩選 = d->nameFilters();
            模式 = d->fileMode();
            d->reject();
        });
        選擇.start();
        f.cmdLoadPhoto->click();
        選擇.stop();
        QCOMPARE(資料夾, QDir(db->資料夾()).absolutePath());
        QCOMPARE(模式, QFileDialog::ExistingFile);
        // The filters every picture dialog shares: PNG and JPEG among all
        // pictures, no metafile.
        QCOMPARE(篩選, 圖片尺寸::圖檔篩選());
        QVERIFY(篩選.first().startsWith("所有圖檔 ("));
        QVERIFY(!f.有商標());
        QVERIFY(!f.findChild<QFileDialog*>("dlgOpen"));
        frm公司基本資料::設定檔案選擇器([&](QWidget*) { return 圖; });
        f.cmdLoadPhoto->click();
        frm公司基本資料::設定檔案選擇器(nullptr);
        QVERIFY(f.有商標());
        QCOMPARE(f.圖片來源(), 圖);
    }

    void companyFormKeys() {
        frm公司基本資料 f;
        f.show();
        f.讀取公司基本資料();
        f.txt請款名稱->setText("別的名稱");
        f.txt公司名稱->setText("甲公司");
        f.txt公司名稱->setFocus();
        QTest::keyClick(f.txt公司名稱, Qt::Key_Return);
        QCOMPARE(f.txt請款名稱->text(), QString("甲公司"));
        // The credit-line box takes the credit line when it gets the focus.
        f.txt系統設定->setText("別的文字");
        QTest::mouseClick(f.txt系統設定, Qt::LeftButton);
        QCOMPARE(f.txt系統設定->text(), 公司資料::信用文字());
        QVERIFY(f.txt系統設定->isReadOnly());
        // Esc asks; No keeps the form and its values.
        記錄->預定回答(訊息回答::否);
        QTest::keyClick(f.txt電話, Qt::Key_Escape);
        QCOMPARE(記錄->最後內容(), QString("確定離開公司基本資料嗎？"));
        QCOMPARE(記錄->最後標題(), QString("Tallyforge"));  // the program's, not the caption
        QVERIFY(f.isVisible());
        // F8 saves.
        QTest::keyClick(f.txt電話, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), QString("資料儲存完畢!"));
        QCOMPARE(公司資料::讀取(db->連線字串())->公司名稱, QString("甲公司"));
        // The close box asks the same; No keeps the form.
        記錄->預定回答(訊息回答::否);
        QVERIFY(!按關閉鈕(&f));
        QVERIFY(f.isVisible());
        QCOMPARE(記錄->最後內容(), QString("確定離開公司基本資料嗎？"));
        QCOMPARE(記錄->最後標題(), QString("Tallyforge"));
        // The toolbar's exit asks as Esc does over an unsaved edit: No keeps
        // the form, Yes closes it.
        f.txt電話->setText("02-9999");
        記錄->清除();
        記錄->預定回答(訊息回答::否);
        f.離開鈕->trigger();
        QVERIFY(f.isVisible());
        QCOMPARE(記錄->最後內容(), QString("確定離開公司基本資料嗎？"));
        記錄->清除();
        f.離開鈕->trigger();
        QVERIFY(!f.isVisible());
        QCOMPARE(記錄->紀錄().size(), 1);
    }

    // ---- Picture viewer ----

    // A picture that cannot be loaded ends only the viewer.
    void photoViewFailureClosesOnlyViewer_data() {
        QTest::addColumn<QString>("檔名");
        QTest::addColumn<QByteArray>("內容");
        QTest::addColumn<QString>("標題");
        QTest::newRow("missing") << "none.bmp" << QByteArray() << "錯誤代碼:53";
        QTest::newRow("wmf") << "logo.wmf"
                             << (QByteArray::fromHex("d7cdc69a") + QByteArray(64, 'x'))
                             << "錯誤代碼:481";
        QTest::newRow("garbage") << "logo.jpg" << QByteArray("not a picture") << "錯誤代碼:481";
    }
    void photoViewFailureClosesOnlyViewer() {
        QFETCH(QString, 檔名);
        QFETCH(QByteArray, 內容);
        QFETCH(QString, 標題);
        const QString 路徑 = db->資料夾() + "/" + 檔名;
        if (!內容.isEmpty()) {
            QFile f(路徑);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(內容);
        }
        QWidget 呼叫者;
        呼叫者.show();
        frmPhotoView v(&呼叫者);
        v.mstrPictureName = 路徑;
        QCOMPARE(v.exec(), int(QDialog::Rejected));
        QVERIFY(!v.isVisible());
        QCOMPARE(記錄->最後標題(), 標題);
        QCOMPARE(記錄->紀錄().last().圖示, 訊息圖示::驚嘆);
        QVERIFY(呼叫者.isVisible());
        QVERIFY(!QCoreApplication::closingDown());
    }

    void photoViewZoomAndScroll() {
        frmPhotoView v;
        v.mstrPictureName = 建立圖檔(db->資料夾(), "p.png", 200, 100);
        v.show();
        QVERIFY(v.isVisible());
        QCOMPARE(v.原始尺寸(), QSize(3000, 1500));
        QCOMPARE(v.目前尺寸(), QSize(3000, 1500));
        QVERIFY(!v.fsbHorizontal->isEnabled());
        QVERIFY(!v.fsbVertical->isEnabled());
        const int fw = v.picBack->width() * 15;
        const int fh = v.picBack->height() * 15;
        QCOMPARE(v.圖片位置(), QPoint((fw - 3000) / 2, (fh - 1500) / 2));
        v.縮放圖片(700);
        QCOMPARE(v.目前尺寸(), QSize(21000, 10500));
        QVERIFY(v.fsbHorizontal->isEnabled());
        QVERIFY(v.fsbVertical->isEnabled());
        QCOMPARE(v.圖片位置(), QPoint(0, 0));
        v.fsbVertical->setValue(100);
        QCOMPARE(v.圖片位置().x(), fw - 21000);
        v.fsbHorizontal->setValue(50);
        QCOMPARE(v.圖片位置().y(), (fh - 10500) / 2);
        // A resize puts the picture back and both bars to 0, keeping the zoom.
        v.resize(v.width() + 30, v.height() + 20);
        QCOMPARE(v.fsbVertical->value(), 0);
        QCOMPARE(v.fsbHorizontal->value(), 0);
        QCOMPARE(v.圖片位置(), QPoint(0, 0));
        QCOMPARE(v.目前尺寸(), QSize(21000, 10500));
        // The zoom menu and the custom zoom.
        QCOMPARE(v.mmuZoom.size(), 7);
        v.mmuZoom[0]->trigger();
        QCOMPARE(v.目前尺寸(), QSize(750, 375));
        v.自訂倍率("701");
        QCOMPARE(記錄->最後內容(), QString("倍率必須介於 10 與 700 之間！"));
        QCOMPARE(記錄->最後標題(), QString("顯示倍率"));
        QCOMPARE(v.目前尺寸(), QSize(750, 375));
        v.自訂倍率("9.5");
        QCOMPARE(v.目前尺寸(), QSize(300, 150));
        // Esc does not close the viewer.
        QTest::keyClick(&v, Qt::Key_Escape);
        QVERIFY(v.isVisible());
        // A narrow, tall picture enables only the vertical bar.
        frmPhotoView t;
        t.mstrPictureName = 建立圖檔(db->資料夾(), "tall.png", 20, 1000);
        t.show();
        QVERIFY(t.fsbHorizontal->isEnabled());
        QVERIFY(!t.fsbVertical->isEnabled());
    }
};

QTEST_MAIN(MenuFormsTest)
#include "主選單表單測試.moc"
