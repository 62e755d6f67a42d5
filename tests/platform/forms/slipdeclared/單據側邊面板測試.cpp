// The slip kit's side panel with its satellite toolbars on a row of their
// own, the print panel's option groups and check boxes, a party's pick
// button with its name, the declared query list, totals typed as a plain sum
// and the history take-over, on a slip form declared here.

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "core/單據側邊步驟.h"
#include "core/工作階段.h"
#include "core/表單交接.h"
#include "platform/database/資料庫.h"
#include "platform/forms/列印面板.h"
#include "platform/forms/主檔表單.h"
#include "platform/forms/單據查詢.h"
#include "platform/forms/單據表單.h"
#include "platform/forms/查詢面板.h"
#include "platform/forms/訊息.h"
#include "platform/forms/面板色彩.h"
#include "platform/grid/清單表格.h"
#include "platform/grid/試算表格.h"
#include "platform/records/查詢條件.h"
#include "platform/reporting/報表版面.h"
#include "platform/reporting/報表輸出.h"
#include "platform/reporting/報表資料來源.h"
#include "support/暫存資料庫.h"

namespace {

// Builds a slip form with a side panel, satellite toolbars, totals, a query and printing, then
// drives it as a user would and checks the widgets, the messages and the rows that result. The
// constructor makes the header and grid first and then declares the rest on top, with each side
// action appending its key to one list that the tests read back in order. Per test, a temporary
// database reaches the form through the global record-form environment and a recorder collects the
// messages. Printing and the history take-over are free functions that are given the form and a
// declaration of callbacks, and the tests count or inspect those callbacks.
class 面板單據 : public 單據表單 {
  public:
    QLineEdit *txt合計 = nullptr, *txt稅額 = nullptr, *txt總計 = nullptr;
    QPushButton *scmd甲 = nullptr, *scmd乙 = nullptr, *scmd丙 = nullptr;
    附屬工具列組* 工具列 = nullptr;
    QStringList 按過;
    單據查詢* 查詢 = nullptr;
    int 排序次數 = 0;

    面板單據() {
        建立單據({表頭欄("txt單號", 欄位種類::代號, "單號:", 0, 0),
                  表頭欄("txt合計", 欄位種類::數字, "合計:", 1, 0, 綁定(txt合計)),
                  表頭欄("txt稅額", 欄位種類::數字, "稅額:", 1, 1, 綁定(txt稅額)),
                  表頭欄("txt總計", 欄位種類::數字, "總計:", 1, 2, 綁定(txt總計))},
                 QStringLiteral("fml明細"), {{.標題 = "序"}, {.標題 = "代號"}, {.標題 = "名稱"}, {.標題 = "成本"}});
        // Keys tie the parts together: 甲 and 丙 have a side button and a toolbar key each, on
        // different toolbars, while 乙 has a button only and is the one listed as needing a stored
        // slip. The scmd pointers are filled through the addresses given here, so they are usable
        // only after this call.
        工具列 = 宣告側邊面板({
            .面板 = "pic側邊", .列 = 0, .行 = 8, .跨列 = 2,
            .按鈕 = {{"甲", "甲鈕", "甲的提示", 0, 0, [this] { 按過 << "甲"; }, &scmd甲},
                     {"乙", "乙鈕", "", 0, 1, [this] { 按過 << "乙"; }, &scmd乙},
                     {"丙", "丙鈕", "", 1, 0, [this] { 按過 << "丙"; }, &scmd丙}},
            .工具列 = {{QStringLiteral("Toolbar2"), {{QStringLiteral("甲"), QStringLiteral("甲"), QStringLiteral("工具甲")}}},
                       {QStringLiteral("Toolbar3"), {{QStringLiteral("丙"), QStringLiteral("丙"), QStringLiteral("工具丙")}}}},
            .需單據 = {"乙"},
        });
        // The last member supplies the tax rate in percent: with 5, an amount of 200 gives a tax
        // of 10.
        宣告合計欄({txt合計, txt稅額, txt總計, [] { return std::optional<double>(5); }});
        單據查詢定義 d;
        d.來源 = "報價作業";
        d.欄 = {{"報價單號", "報價單號", 1000}, {"報價單號", "H報價單號", 0}};
        d.選項 = {{"報價單號", "報價單號:", 9, {{"報價單號", 比對::開頭為}}}};
        查詢 = new 單據查詢(d, this);
        // The order callback counts its calls, so 排序次數 tells how often the list was run. The
        // second callback adds a fixed condition that keeps Q2 out of the results whatever the
        // user asks for.
        宣告單據查詢(查詢, [this] {
            ++排序次數;
            return QStringLiteral("報價單號 DESC");
        }, [](查詢條件& w) { w.加入("報價單號 <> 'Q2'"); });
        宣告單據列印({});
    }
    using 單據表單::加入列印選項;
    using 單據表單::加入列印勾選;
    using 單據表單::加入對象挑選鈕;
    using 單據表單::單據功能可用;
    using 單據表單::選中選項;
    using 單據表單::設定查詢條件;
    using 單據表單::開始查詢;
    試算表格* 表格() const { return 明細表格(); }
    QWidget* 表頭區() const { return pic表頭; }
};

// A layout that notes the rows it was handed.
struct 筆記版面 : 報表版面 {
    // Points at a counter owned by the test, which must outlive the layout.
    int* 列數;
    explicit 筆記版面(int* n) : 列數(n) {}
    // Notes the row count and then forwards to the base, so the layout still receives its data as
    // usual.
    void 取得欲列印陣列資料(const 列印陣列& 陣列) override {
        *列數 = 陣列.列數();
        報表版面::取得欲列印陣列資料(陣列);
    }
};

}  // namespace

// Each test starts from a fresh database, message recorder and hand-over area, and makes its own
// form on top of them.
class SlipSidePanelTest : public QObject {
    Q_OBJECT
    std::unique_ptr<暫存資料庫> db;
    std::unique_ptr<訊息記錄器> 記錄;

  private slots:
    void init() {
        db = std::make_unique<暫存資料庫>();
        記錄表單環境 e;
        // The string is asked for at call time through this, so the callback is valid only while
        // db is set.
        e.連線字串 = [this] { return db->連線字串(); };
        設定記錄表單環境(e);
        記錄 = std::make_unique<訊息記錄器>();
        // The hand-over area is shared by the whole process; without the reset, values left by one
        // test could be seen by the next.
        交接區().重設();
    }
    void cleanup() {
        // The environment goes first because its callback dereferences db, which is released last.
        設定記錄表單環境({});
        記錄.reset();
        db.reset();
    }

    void sidePanelHoldsItsButtonsInItsOwnGrid() {
        面板單據 f;
        auto* 面板 = f.findChild<QWidget*>("pic側邊");
        QVERIFY(面板);
        QCOMPARE(面板->parentWidget(), f.表頭區());
        auto* 表頭版 = qobject_cast<QGridLayout*>(f.表頭區()->layout());
        int 列 = -1, 行 = -1, 跨列 = 0, 跨行 = 0;
        表頭版->getItemPosition(表頭版->indexOf(面板), &列, &行, &跨列, &跨行);
        // Row 0, column 8 and a span of two rows come from the declaration; the column span was
        // not declared and comes out as 1.
        QCOMPARE(QList<int>({列, 行, 跨列, 跨行}), QList<int>({0, 8, 2, 1}));
        auto* 版 = qobject_cast<QGridLayout*>(面板->layout());
        版->getItemPosition(版->indexOf(f.scmd丙), &列, &行, &跨列, &跨行);
        QCOMPARE(QList<int>({列, 行}), QList<int>({1, 0}));
        QCOMPARE(f.scmd甲->objectName(), QString("scmd甲"));
        QCOMPARE(f.scmd甲->toolTip(), QString("甲的提示"));
        QCOMPARE(f.scmd乙->toolTip(), QString());
        // The buttons leave the focus where it was.
        for (QPushButton* b : {f.scmd甲, f.scmd乙, f.scmd丙}) QCOMPARE(b->focusPolicy(), Qt::NoFocus);
        // Only 丙 and 甲 are clicked, since 乙 is disabled without a stored slip and a click on a
        // disabled button does nothing. The reversed order shows that each button runs its own
        // action.
        f.scmd丙->click();
        f.scmd甲->click();
        QCOMPARE(f.按過, QStringList({"丙", "甲"}));
    }

    void toolbarsStandOnARowOfTheirOwnAndRunTheSideActions() {
        面板單據 f;
        QVERIFY(f.工具列);
        auto* 區 = f.findChild<QToolBar*>("附屬工具列區");
        QVERIFY(區);
        QCOMPARE(f.toolBarArea(區), Qt::TopToolBarArea);
        // The break before the toolbar is what starts a new row instead of continuing the one
        // above.
        QVERIFY(f.toolBarBreak(區));
        QCOMPARE(f.工具列->parentWidget(), static_cast<QWidget*>(區));
        QVERIFY(f.工具列->工具列("Toolbar2") && f.工具列->工具列("Toolbar3"));
        QCOMPARE(f.工具列->按鈕("丙")->toolTip(), QString("工具丙"));
        // A toolbar key leaves the same entry in 按過 as the side button with its key, although the
        // declaration gives the toolbars no actions of their own.
        f.工具列->按鈕("丙")->trigger();
        f.工具列->按鈕("甲")->trigger();
        QCOMPARE(f.按過, QStringList({"丙", "甲"}));
    }

    void slipFunctionsAreOffUntilAStoredSlipIsShown() {
        面板單據 f;
        // 乙 starts off because it is listed under 需單據; 甲 is not listed and stays on throughout.
        QVERIFY(!f.scmd乙->isEnabled());
        QVERIFY(f.scmd甲->isEnabled());
        f.單據功能可用(true);
        QVERIFY(f.scmd乙->isEnabled());
        f.單據功能可用(false);
        QVERIFY(!f.scmd乙->isEnabled());
    }

    void printOptionGroupsAndCheckBoxes() {
        面板單據 f;
        // Option 1 is chosen at the start and the last argument lays the options side by side. The
        // group box takes its name from the options' name with sopt replaced by fra.
        const auto 組 = f.加入列印選項("sopt印表機", "印表機", {"點陣", "噴墨"}, 1, true);
        QCOMPARE(組.size(), 2);
        QCOMPARE(組[0]->objectName(), QString("sopt印表機(0)"));
        auto* 框 = f.pic列印->findChild<QGroupBox*>("fra印表機");
        QVERIFY(框);
        QCOMPARE(框->title(), QString("印表機"));
        QVERIFY(qobject_cast<QHBoxLayout*>(框->layout()));
        QCOMPARE(f.選中選項(組), 1);
        // The text colour follows the choice: blue for the chosen option and grey for the other,
        // swapped by a click.
        QCOMPARE(面板色彩::文字色(組[1]), 面板色彩::藍);
        QCOMPARE(面板色彩::文字色(組[0]), 面板色彩::灰);
        組[0]->click();
        QCOMPARE(f.選中選項(組), 0);
        QCOMPARE(面板色彩::文字色(組[0]), 面板色彩::藍);
        QCOMPARE(面板色彩::文字色(組[1]), 面板色彩::灰);
        // With the last two arguments left out, the options stand one under another and the first
        // is chosen.
        const auto 直 = f.加入列印選項("sopt式", "式樣", {"一", "二"});
        QVERIFY(qobject_cast<QVBoxLayout*>(直[0]->parentWidget()->layout()));
        QCOMPARE(f.選中選項(直), 0);
        // An empty group has nothing chosen, which is told as -1 rather than as the first index.
        QCOMPARE(f.選中選項({}), -1);
        QCheckBox* c = f.加入列印勾選("chk不印", "不印");
        QCOMPARE(c->parentWidget(), static_cast<QWidget*>(f.pic列印));
        QCOMPARE(f.pic列印->findChild<QCheckBox*>("chk不印"), c);
        QCOMPARE(c->text(), QString("不印"));
    }

    void partyPickButtonWithItsName() {
        面板單據 f;
        auto [鈕, 名] = f.加入對象挑選鈕("scmd人員", "員工視窗", "lbl人員", 2, 0, 2);
        QCOMPARE(鈕->objectName(), QString("scmd人員"));
        QCOMPARE(鈕->toolTip(), QString("員工視窗"));
        QCOMPARE(名->objectName(), QString("lbl人員"));
        QCOMPARE(f.findChild<QLabel*>("lbl人員"), 名);
        // Both in one cell, the name right of the button.
        QCOMPARE(名->parentWidget(), 鈕->parentWidget());
        QVERIFY(鈕->parentWidget()->layout()->indexOf(名) > 鈕->parentWidget()->layout()->indexOf(鈕));
    }

    // A typed amount or tax gives the total rounded to a whole number; a
    // typed total still gives its tax.
    void typedTaxGivesTheTotal_data() {
        QTest::addColumn<QString>("合計");
        QTest::addColumn<QString>("稅額");
        QTest::addColumn<QString>("總計");
        QTest::newRow("a half of tax rounds up") << "100" << "5.5" << "106";
        QTest::newRow("a fraction below the half") << "100" << "5.4" << "105";
        // The sum is -105.5; rounding halves upward would give -105, so this row tells the two
        // ways of rounding apart.
        QTest::newRow("a negative half rounds away from zero") << "-100" << "-5.5" << "-106";
    }
    void typedTaxGivesTheTotal() {
        QFETCH(QString, 合計);
        QFETCH(QString, 稅額);
        QFETCH(QString, 總計);
        面板單據 f;
        f.txt合計->setText(合計);
        f.txt稅額->setFocus();
        // Cleared first so the typed keys make up the whole text instead of being added to what is
        // there.
        f.txt稅額->clear();
        QTest::keyClicks(f.txt稅額, 稅額);
        QCOMPARE(f.txt總計->text(), 總計);
        f.txt合計->clear();
        // Typing the amount again replaces the tax typed by hand: 200 at 5 percent is 10, and the
        // total is 210.
        QTest::keyClicks(f.txt合計, "200");
        QCOMPARE(f.txt稅額->text(), QString("10"));
        QCOMPARE(f.txt總計->text(), QString("210"));
        // A typed amount of a fraction: its tax and total whole numbers.
        f.txt合計->clear();
        // The tax of 5.025 becomes 5, and 100.5 plus 5 is 105.5, which rounds up to 106.
        QTest::keyClicks(f.txt合計, "100.5");
        QCOMPARE(f.txt稅額->text(), QString("5"));
        QCOMPARE(f.txt總計->text(), QString("106"));
    }

    void declaredQueryRunsWithItsOrderAndConditions() {
        資料庫連線 cn(db->連線字串());
        for (const char* 號 : {"Q1", "Q2", "Q3"})
            cn.執行(QStringLiteral("INSERT INTO 報價作業 (報價單號) VALUES ('%1')").arg(QString::fromUtf8(號)));
        面板單據 f;
        QCOMPARE(f.pic查詢明細表, f.查詢->面板());
        f.設定查詢條件(0);
        QCOMPARE(f.pic查詢明細表->lbl查詢名稱[0]->text(), QString("報價單號:"));
        f.開始查詢();
        auto* 表 = f.pic查詢明細表->MSHFlexGrid1;
        // Three slips are stored but Q2 is held back by the declared condition. Row 0 is not
        // counted, so the two results are rows 1 and 2, in descending order.
        QCOMPARE(表->列數(), 2);
        QCOMPARE(表->文字(1, 0), QString("Q3"));
        QCOMPARE(表->文字(2, 0), QString("Q1"));
        QCOMPARE(f.排序次數, 1);
        // A filter's click runs the list again.
        QCheckBox* c = f.查詢->加入篩選("chk三", "三", "報價單號 = 'Q3'");
        // The filter's condition joins the declared one, leaving Q3 alone, and the order callback
        // is asked once more.
        c->click();
        QCOMPARE(f.排序次數, 2);
        QCOMPARE(表->列數(), 1);
        QCOMPARE(表->文字(1, 0), QString("Q3"));
    }

    // The rows read, the company heading read, the layout made and handed
    // the rows, then previewed; no rows: the message and no layout; a
    // database error: said under 印表錯誤.
    void slipPrintReadsTheRowsThenLaysThemOut() {
        g().g連線字串 = db->連線字串();
        資料庫連線 cn(db->連線字串());
        cn.執行("INSERT INTO 報價作業 (報價單號) VALUES ('Q1'), ('Q2')");
        cn.執行("INSERT INTO 公司基本資料 (公司名稱) VALUES ('測試公司')");
        // Emptied so that the name seen in the preview can only have been read during the print.
        g().g公司名稱.clear();
        面板單據 f;
        int 版面數 = 0, 列數 = -1, 預覽數 = 0;
        QString 預覽時公司;
        // The handler is global and refers to locals of this test, so it is removed again at the
        // end.
        報表輸出::設定預覽處理([&](報表版面&) {
            ++預覽數;
            預覽時公司 = g().g公司名稱;
        });
        QString 語法 = "SELECT 報價單號 FROM 報價作業";
        // The read callback takes 語法 by reference, so changing the string switches the same
        // declaration from rows to no rows and then to a database error.
        const 單據印表宣告 d{.讀取 = [&](資料庫連線& c) { return c.查詢(語法); },
                             .版面 = [&]() -> std::unique_ptr<報表版面> {
                                 ++版面數;
                                 return std::make_unique<筆記版面>(&列數);
                             },
                             .預覽 = true};
        QVERIFY(列印單據版面(f, d));
        QCOMPARE(版面數, 1);
        QCOMPARE(列數, 2);
        QCOMPARE(預覽數, 1);
        QCOMPARE(預覽時公司, QString("測試公司"));
        QVERIFY(記錄->紀錄().isEmpty());
        語法 = "SELECT 報價單號 FROM 報價作業 WHERE 0";
        QVERIFY(!列印單據版面(f, d));
        QCOMPARE(記錄->最後內容(), QString("資料庫中沒有符合條件的資料!"));
        QCOMPARE(記錄->最後標題(), QString("訊息"));
        // The count is still 1: the layout callback is not reached when the read gives no rows,
        // nor when it fails below.
        QCOMPARE(版面數, 1);
        語法 = "SELECT 沒有這欄 FROM 報價作業";
        QVERIFY(!列印單據版面(f, d));
        QCOMPARE(記錄->最後標題(), QString("印表錯誤"));
        QCOMPARE(版面數, 1);
        QCOMPARE(預覽數, 1);
        報表輸出::設定預覽處理({});
    }

    void historyTakeOverHandsThePartyOverAndAppendsTheRows() {
        面板單據 f;
        int 帶入後 = 0;
        QString 開啟時模式, 開啟時代號, 開啟時名稱;
        // Stands for the window's answer: no value means it was left without a choice, otherwise
        // it holds the rows picked.
        std::optional<QVector<QVector<QVariant>>> 傳回;
        歷史帶入宣告 d{.模式 = "全部", .代號 = "V1", .名稱 = "甲廠",
                       .開啟 = [&] {
                           // The hand-over values are copied while the window would be open, which
                           // shows they were set before it was called.
                           開啟時模式 = 交接區().g視窗模式;
                           開啟時代號 = 交接區().g客戶廠商代號;
                           開啟時名稱 = 交接區().g客戶廠商名稱;
                           return 傳回;
                       },
                       .設定 = {.目標欄 = {2, 3}, .數量欄 = 1, .成本價欄 = 1, .成本欄 = 4,
                                .結束於 = 歷史帶入設定::結束::未勾選},
                       .帶入後 = [&] { ++帶入後; }};
        // Left without a choice: nothing.
        QCOMPARE(帶入歷史(f, d), 0);
        QCOMPARE(QStringList({開啟時模式, 開啟時代號, 開啟時名稱}), QStringList({"全部", "V1", "甲廠"}));
        QCOMPARE(帶入後, 0);
        // Chosen rows, ending at the first one not ticked.
        傳回 = QVector<QVector<QVariant>>{{"Ⅴ", "", "P1", "甲"}, {"Ⅴ", "1140101", "P2", "乙"}, {"", "", "P3", "丙"}};
        // P1 and P2 are ticked and P3 is not, so two lines are added and the step after runs once
        // for the whole take-over, not once a row.
        QCOMPARE(帶入歷史(f, d), 2);
        QCOMPARE(f.m明細筆數, 2);
        QCOMPARE(f.表格()->文字(2, 2), QString("P2"));
        QCOMPARE(f.表格()->文字(2, 3), QString("乙"));
        QCOMPARE(帶入後, 1);
        // Rows that add no line: no step after.
        傳回 = QVector<QVector<QVariant>>{{"", "", "P4", "丁"}};
        // The very first row is not ticked, so the take-over ends at once: 0 is returned, the slip
        // keeps its two lines and the step after is not run again.
        QCOMPARE(帶入歷史(f, d), 0);
        QCOMPARE(帶入後, 1);
        QCOMPARE(f.m明細筆數, 2);
    }
};

QTEST_MAIN(SlipSidePanelTest)
#include "單據側邊面板測試.moc"
