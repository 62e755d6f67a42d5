// The quotation form's side functions through the real widgets: the sales
// conversion dialog (its proposal by month, by day and with the serials used
// up, its checks and its keys), the conversion run from the button, the
// second toolbar and its enabled state, the rights of the masters, the
// change log, the quick find through the registered dialog, and the print
// hand-off to a registered print run.

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "core/frm記錄.h"
#include "platform/database/資料庫.h"
#include "platform/forms/功能表單登錄.h"
#include "picklists/forms/frm歷史資料視窗.h"
#include "platform/forms/列印面板.h"
#include "platform/forms/查詢面板.h"
#include "platform/grid/清單表格.h"
#include "platform/grid/試算表格.h"
#include <QStatusBar>
#include "quotations/報價列印.h"
#include "sales/frm轉銷貨.h"
#include "sales/frm速查_銷貨.h"
#include "報價表單夾具.h"
#include "core/表單交接.h"

namespace {

// A stand-in quick-find dialog: hands back what the test asks for.
QString 速查單號, 速查客戶;
// The two strings above are read when the timer fires, not when the dialog is built, so a test
// sets them just before it clicks the quick-find button.
class 速查替身 : public QDialog {
  public:
    速查替身() {
        setObjectName(QStringLiteral("frm速查_銷貨"));
        // The zero timer fires only once an event loop runs, which for a modal dialog is its own
        // exec(). Calling accept() straight from the constructor would come before exec() and
        // leave the dialog waiting for a user.
        QTimer::singleShot(0, this, [this] {
            交接區().g傳回單號 = 速查單號;
            交接區().g主檔代號 = 速查客戶;
            accept();
        });
    }
};

}  // namespace

// Qt Test calls init() before and cleanup() after each slot, and once per row where a slot has a
// _data partner. A failing QCOMPARE or QVERIFY inside a lambda returns from that lambda only, so
// the slot itself goes on; that is why results are often carried out in locals and compared
// afterwards.
class QuotationSideTest : public QObject {
    Q_OBJECT
    報價表單夾具 x;

    // Shows the dialog the way the quotation form does and runs 動作 in it.
    void 在對話框中(std::function<void(frm轉銷貨&)> 動作) {
        frm轉銷貨 d;
        // Queued before exec(), because exec() blocks until the dialog closes. The reject()
        // afterwards ends the loop when the action left the dialog open, also when a check in it
        // failed early; without it the test would hang.
        QTimer::singleShot(0, &d, [&] {
            動作(d);
            if (d.isVisible()) d.reject();
        });
        d.exec();
    }

  private slots:
    void init() { x.開始(); }
    void cleanup() {
        主選單::取消註冊功能表單("frm速查_銷貨");
        報價列印::註冊({});
        x.結束();
    }

    // With an empty setting the serial is the four digits after year and month; with "1" they
    // split into two for the day and two for the serial. The dialog's date is 1140305, so the
    // prefix is 11403 or 1140305. An empty proposal goes with a message.
    void dialogProposesTodaysNextNumber_data() {
        QTest::addColumn<QString>("設定1");
        QTest::addColumn<QStringList>("已有");
        QTest::addColumn<QString>("建議");
        QTest::addColumn<QString>("訊息");
        QTest::newRow("empty month") << "" << QStringList{"114020007"} << "114030001" << "";
        // Only the month's own numbers count and the highest wins, whatever order they were stored
        // in: 114040001 is higher but belongs to April.
        QTest::newRow("0012 to 0013")
            << "" << QStringList{"114030012", "114030003", "114040001"} << "114030013" << "";
        // 114030499 is the last serial of the 4th and does not count for the 5th, which starts at
        // 01. Adding one to it would give 114030500, a serial of 00.
        QTest::newRow("first of the day") << "1" << QStringList{"114030499"} << "114030501" << "";
        QTest::newRow("by day") << "1" << QStringList{"114030507"} << "114030508" << "";
        QTest::newRow("month used up")
            << "" << QStringList{"114039999"} << "" << "銷貨單號已用完, 無法新增!";
        // Serial 99 of the day is taken; one more would run into 1140306, the numbers of the next
        // day.
        QTest::newRow("day used up") << "1" << QStringList{"114030599"} << ""
                                     << "銷貨單號已用完, 無法新增!";
    }
    void dialogProposesTodaysNextNumber() {
        QFETCH(QString, 設定1);
        QFETCH(QStringList, 已有);
        QFETCH(QString, 建議);
        QFETCH(QString, 訊息);
        g().g設定1 = 設定1;
        for (const QString& n : 已有)
            x.執行("INSERT INTO 銷貨資料 (銷貨單號, 客戶代號) VALUES (?, 'C1')", {n});
        在對話框中([&](frm轉銷貨& d) {
            QCOMPARE(d.windowTitle(), QString("轉銷貨"));
            QCOMPARE(d.txt銷貨單號->text(), 建議);
            QCOMPARE(d.建議單號, 建議);
            QCOMPARE(d.txt銷貨日期->text(), QString("1140305"));
        });
        // An empty message log stands for no message, so the rows that get a proposal also prove
        // that nothing was shown.
        QCOMPARE(x.記錄->紀錄().isEmpty() ? QString() : x.記錄->最後內容(), 訊息);
    }

    void dialogChecksBeforeHandingBack() {
        在對話框中([&](frm轉銷貨& d) {
            // The checks below depend on focus moving between the boxes, and a window that is not
            // active does not deliver those focus changes reliably.
            QVERIFY(QTest::qWaitForWindowActive(&d));
            交接區().g轉單確定 = true;
            d.txt銷貨單號->clear();
            QVERIFY(!d.確定());
            QCOMPARE(x.記錄->最後內容(), QString("「單號」、「日期」欄位不可為空白!"));
            QVERIFY(d.isVisible());
            d.txt銷貨單號->setFocus();
            // Typed through key events rather than setText(), since the capital S is the box's
            // reaction to typing.
            QTest::keyClicks(d.txt銷貨單號, "s0301");
            QCOMPARE(d.txt銷貨單號->text(), QString("S0301"));
            d.txt銷貨日期->setFocus();
            d.txt銷貨日期->selectAll();
            // The selection is replaced by the typing and the x is dropped, which leaves 1140231.
            // That is seven digits long but the 31st of February, so the next check has to look at
            // the calendar and not just the length.
            QTest::keyClicks(d.txt銷貨日期, "11x40231");
            QCOMPARE(d.txt銷貨日期->text(), QString("1140231"));
            QVERIFY(!d.確定());
            QCOMPARE(x.記錄->最後內容(), QString("「日期」輸入錯誤!"));
            QVERIFY(d.isVisible());
            // A six-digit date gets its leading zero when the box is left.
            d.txt銷貨日期->setText("990305");
            d.txt銷貨單號->setFocus();
            QCOMPARE(d.txt銷貨日期->text(), QString("0990305"));
            QVERIFY(d.確定());
        });
        QVERIFY(交接區().g轉單確定);
        QCOMPARE(交接區().g傳回單號, QString("S0301"));
        QCOMPARE(交接區().g傳回日期, QString("0990305"));
        // The flag is still true from the confirmed run above, so finding it false shows that a
        // cancelled dialog does not leave the old confirmation behind for the caller.
        在對話框中([&](frm轉銷貨& d) { d.scmd取消->click(); });
        QVERIFY(!交接區().g轉單確定);
    }

    void conversionButtonRunsTheDialogThenTheConversion() {
        x.存入("114030001");
        // Serial 0004 is taken, which makes the dialog propose 114030005 further down. This slip
        // is also the one that the count after the cancel finds.
        x.執行("INSERT INTO 銷貨資料 (銷貨單號, 客戶代號) VALUES ('114030004', 'C1')");
        auto* f = x.開啟();
        QVERIFY(f->開啟報價單("114030001"));
        // Cancelled: nothing is converted.
        在模態視窗中([](QWidget* w) {
            // The action is queued before the click, because the click does not return until the
            // dialog has closed. The cast fails the test if some other window came up.
            auto* d = dynamic_cast<frm轉銷貨*>(w);
            QVERIFY(d);
            d->scmd取消->click();
        });
        f->scmd轉銷貨->click();
        QCOMPARE(x.單值("SELECT count(*) FROM 銷貨資料"), QString("1"));
        // Confirmed from the second toolbar with the proposal.
        在模態視窗中([](QWidget* w) {
            auto* d = dynamic_cast<frm轉銷貨*>(w);
            QVERIFY(d);
            QCOMPARE(d->txt銷貨單號->text(), QString("114030005"));
            d->scmd確定->click();
        });
        f->工具列2按鈕("轉銷貨")->trigger();
        QCOMPARE(x.記錄->最後內容(), QString("資料轉單完畢!"));
        QCOMPARE(f->txt銷貨單號->text(), QString("114030005"));
        QCOMPARE(x.單值("SELECT 報價單號 FROM 銷貨資料 WHERE 銷貨單號 = '114030005'"),
                 QString("114030001"));
        // A second time asks first; No leaves everything.
        x.記錄->預定回答(訊息回答::否);
        // The answer has to be set before this click, since the question is asked within it. The
        // count of 2 below is the slip inserted at the start plus the one conversion.
        f->scmd轉銷貨->click();
        QCOMPARE(x.記錄->最後內容(), QString("此筆報價單已執行過轉單!確定再次執行轉單?"));
        QCOMPARE(x.單值("SELECT count(*) FROM 銷貨資料"), QString("2"));
    }

    void secondToolbarFollowsTheStoredQuotation() {
        x.存入("114030001");
        auto* f = x.開啟();
        QVERIFY(f->Toolbar2);
        // Keys and captions are separate lists in the same order: the key 轉進貨 carries the caption
        // 轉採購. The order matters as well, for the loop takes the first four as those that need a
        // stored quotation.
        const QStringList 鍵{"複製", "成交", "轉銷貨", "轉進貨", "查尾筆", "查歷史", "客戶"};
        const QStringList 標題{"  複製  ", "成交", "轉銷貨", "轉採購", "查尾筆", "查歷史", "客戶"};
        for (int i = 0; i < 鍵.size(); ++i) {
            QAction* a = f->工具列2按鈕(鍵[i]);
            QVERIFY2(a, qPrintable(鍵[i]));
            QCOMPARE(a->text(), 標題[i]);
            QCOMPARE(a->isEnabled(), i >= 4);  // a new quotation: the four are off
        }
        QCOMPARE(f->工具列2按鈕("複製")->toolTip(), QString("複製報價單"));
        QCOMPARE(f->scmd查尾筆->toolTip(), QString("查同產品銷貨尾筆資料"));
        QCOMPARE(f->scmd查歷史->text(), QString("報價史"));
        QVERIFY(f->開啟報價單("114030001"));
        for (const QString& k : 鍵) QVERIFY(f->工具列2按鈕(k)->isEnabled());
        // The deal key asks as the button does.
        x.記錄->預定回答(訊息回答::是);
        f->工具列2按鈕("成交")->trigger();
        // The question is still the last entry, so setting the flag succeeds without a closing
        // message.
        QCOMPARE(x.記錄->紀錄().at(x.記錄->紀錄().size() - 1).內容,
                 QString("確定此筆報價單已成交?"));
        QCOMPARE(x.單值("SELECT 成交 FROM 報價作業"), QString("Y"));
        QVERIFY(f->工具列2按鈕("成交")->isEnabled());
        // F1 leaves the stored quotation, and the keys that need one must go off again.
        QTest::keyClick(f, Qt::Key_F1);
        QVERIFY(!f->工具列2按鈕("轉進貨")->isEnabled());
    }

    void theDealTakesOnlyItsOwnFlagAsSeen() {
        x.存入("114030001");
        auto* f = x.開啟();
        QVERIFY(f->開啟報價單("114030001"));
        // Set and withdrawn on this screen alone: the save that follows is not
        // refused as changed by another user.
        for (const char* 成交 : {"Y", "N"}) {
            // One answer is set for each click, as setting and withdrawing the flag both ask.
            x.記錄->預定回答(訊息回答::是);
            f->scmd成交->click();
            QCOMPARE(x.單值("SELECT 成交 FROM 報價作業"), QString(成交));
        }
        // Emptied so that the message checked after F8 can only come from the save.
        x.記錄->清除();
        x.記錄->預定回答(訊息回答::是);
        QTest::keyClick(f, Qt::Key_F8);
        QCOMPARE(x.記錄->最後內容(), QString("資料更新完畢!"));
        // Station B changes the quotation on its own connection; the deal is
        // refused, and so is the save after it: B's quantity and remark stay.
        {
            // A connection of its own inside a block: the change is committed and the connection
            // gone before this screen goes on, so the form meets finished data and not an open
            // transaction.
            資料庫連線 他站(x.db->連線字串());
            交易 t(他站);
            他站.執行("UPDATE 報價明細 SET 數量 = '5', 金額 = '500'");
            他站.執行("UPDATE 報價作業 SET 備註 = '乙站改的'");
            t.認可();
        }
        x.記錄->清除();
        x.記錄->預定回答(訊息回答::是);
        f->scmd成交->click();
        QCOMPARE(x.記錄->最後內容(), 報價資料::異動訊息);
        QCOMPARE(x.單值("SELECT 成交 FROM 報價作業"), QString("N"));
        x.記錄->清除();
        x.記錄->預定回答(訊息回答::是);
        // The refused deal must leave the form with the image it had before. If the refusal took
        // over station B's state as seen, this save would find nothing changed and write the old
        // quantity over the 5.
        QTest::keyClick(f, Qt::Key_F8);
        QCOMPARE(x.記錄->最後內容(), 報價資料::異動訊息);
        QCOMPARE(x.單值("SELECT 數量 FROM 報價明細"), QString("5"));
        QCOMPARE(x.單值("SELECT 備註 FROM 報價作業"), QString("乙站改的"));
    }

    void mastersNeedTheirRight_data() {
        QTest::addColumn<QString>("鍵");
        QTest::addColumn<QString>("細部");
        // Without any rights string the customer master is closed. In the next row the leading 0
        // decides, although 1s follow it.
        QTest::newRow("customer empty") << "客戶" << "";
        QTest::newRow("customer 0") << "客戶" << "0111";
        QTest::newRow("product 0") << "產品" << "0";
    }
    void mastersNeedTheirRight() {
        QFETCH(QString, 鍵);
        QFETCH(QString, 細部);
        (鍵 == "客戶" ? g().g基本資料細部 : g().g產品管理細部) = 細部;
        // A marker left from earlier: it must survive, which shows that the right is checked
        // before any code is put into the hand-off.
        交接區().g顯示代號 = "舊";
        auto* f = x.開啟();
        f->側邊功能(鍵);
        QCOMPARE(x.記錄->最後內容(), QString("你的權限無法使用該項功能!"));
        QCOMPARE(x.記錄->最後標題(), QString("訊息"));
        QCOMPARE(x.記錄->紀錄().last().圖示, 訊息圖示::驚嘆);
        QCOMPARE(交接區().g顯示代號, QString("舊"));
    }

    void customerMasterGetsTheCodeOfTheShortName() {
        x.執行("UPDATE 客戶資料 SET 停用日期 = '1130101'");
        QString 收到 = "未開";
        // The factory notes the code at the moment the form is built, which is when a real form
        // would have to read it. It holds a reference to a local of this test, hence the
        // unregistering at the end.
        主選單::註冊功能表單("frm客戶管理系統", [&收到] {
            收到 = 交接區().g顯示代號;
            auto* w = new QWidget;
            w->setAttribute(Qt::WA_DeleteOnClose);
            return w;
        });
        auto* f = x.開啟();
        f->txt客戶代號->setText("甲公司");
        f->scmd客戶->click();
        QCOMPARE(收到, QString("C1"));  // deactivated ones too
        // Open already: only brought to the front, the code not left behind.
        收到 = "未開";
        // The marker stays because the factory is not called for a form that is already open. The
        // hand-off must then be emptied, or the next form to read it would get C1.
        f->工具列2按鈕("客戶")->trigger();
        QCOMPARE(收到, QString("未開"));
        QCOMPARE(交接區().g顯示代號, QString());
        // Closing deletes the widget through WA_DeleteOnClose, so no open form is carried into the
        // next test.
        if (QWidget* w = 主選單::開啟中功能表單("frm客戶管理系統")) w->close();
        主選單::取消註冊功能表單("frm客戶管理系統");
    }

    void changeLogListsTheQuotation() {
        x.存入("114030001");
        x.執行(
            "INSERT INTO 記錄_報價 (報價單號, 序, 人員, 時間) VALUES "
            "('114030001', 1, '王小明', '1140305-090000')");
        auto* f = x.開啟();
        QVERIFY(f->開啟報價單("114030001"));
        // Starts at -1 so that a dialog that did not appear is told apart from one with an empty
        // list.
        int 筆數 = -1;
        在模態視窗中([&](QWidget* w) {
            auto* d = dynamic_cast<frm記錄*>(w);
            QVERIFY(d);
            筆數 = d->記錄筆數();
            d->scmd取消->click();
        });
        f->scmd記錄->click();
        QCOMPARE(筆數, 1);
        QCOMPARE(交接區().g單據種類, QString("報價"));
    }

    void quickFindWithoutTheDialogSaysSo() {
        主選單::取消註冊功能表單("frm速查_銷貨");
        auto* f = x.開啟();
        f->scmd速查->click();
        QCOMPARE(x.記錄->最後內容(), QString("「速查」功能尚未提供!"));
        QCOMPARE(f->m畫面模式(), QString("新增"));
    }

    void quickFindOpensTheNewestOfTheCustomer() {
        主選單::註冊功能表單("frm速查_銷貨", [] { return new 速查替身; });
        // The second argument is the quotation date. Two quotations share the latest date,
        // 1140310, so the number breaks the tie and 114030002 is opened; going by number alone
        // would not show that the date counts.
        x.存入("114030001", "1140301");
        x.存入("114020009", "1140310");
        x.存入("114030002", "1140310");
        auto* f = x.開啟();
        速查單號 = "";
        速查客戶 = "甲公司";
        f->scmd速查->click();
        QCOMPARE(交接區().g速查, QString("報價"));
        QCOMPARE(f->m畫面模式(), QString("修改"));
        QCOMPARE(f->m報價單號(), QString("114030002"));
        // A number without a customer opens exactly that quotation, even though the customer has a
        // higher one.
        速查單號 = "114020009";
        速查客戶 = "";
        f->scmd速查->click();
        QCOMPARE(f->m報價單號(), QString("114020009"));
    }


    // The sales dialog serves quotations too: its label changes to the quotation number, while the
    // number is still typed into the box named for the sales number.
    void quickFindThroughTheSalesDialog() {
        主選單::註冊功能表單("frm速查_銷貨", [] { return new frm速查_銷貨; });
        x.存入("114030001");
        x.存入("114030002");
        auto* f = x.開啟();
        QString 標籤;
        在模態視窗中([&](QWidget* w) {
            auto* d = dynamic_cast<frm速查_銷貨*>(w);
            QVERIFY(d);
            標籤 = d->lbl單號->text();
            d->txt銷貨單號->setText("114030001");
            d->scmd確定->click();
        });
        f->scmd速查->click();
        QCOMPARE(標籤, QString("報價單號:"));
        QCOMPARE(f->m畫面模式(), QString("修改"));
        QCOMPARE(f->m報價單號(), QString("114030001"));
        // Cancelled: nothing is searched.
        在模態視窗中([](QWidget* w) { dynamic_cast<frm速查_銷貨*>(w)->scmd取消->click(); });
        f->scmd速查->click();
        QCOMPARE(f->m報價單號(), QString("114030001"));
    }

    void quickFindFallsBackToTheQuery() {
        主選單::註冊功能表單("frm速查_銷貨", [] { return new 速查替身; });
        x.存入("114030001");
        auto* f = x.開啟();
        // Each row is number, customer, expected condition and expected text. In the second the
        // number exists but belongs to another customer, so nothing is found; with both given, the
        // query opens on the customer and not on the number.
        for (const auto& [號, 客戶, 選項, 文字] :
             {std::tuple{"X9", "", 0, "X9"}, {"114030001", "乙公司", 1, "乙公司"}}) {
            速查單號 = 號;
            速查客戶 = 客戶;
            f->scmd速查->click();
            QCOMPARE(f->m畫面模式(), QString("查詢"));
            auto* p = f->pic查詢明細表;
            QCOMPARE(p->選擇(), 選項);
            QCOMPARE(p->txt查詢內容[0]->text(), QString(文字));
            QCOMPARE(p->MSHFlexGrid1->列數(), 0);
            QVERIFY(!p->scmd看此資料->isEnabled());
            QCOMPARE(f->狀態面板(1)->text(), QString("查詢筆數"));
            QCOMPARE(f->狀態面板(2)->text(), QString("0"));
            // Going back returns to 新增, so the second pass starts from the same mode as the first.
            p->scmd回前畫面_查詢->click();
            QCOMPARE(f->m畫面模式(), QString("新增"));
        }
    }

    void queryListsLinesWithDealFilters() {
        x.存入("114030001", "1140301");
        x.執行(
            "INSERT INTO 報價明細 (報價單號, 序, 代號, 內容, 數量) VALUES "
            "('114030001', 2, 'P2', '螺帽', '5')");
        // There is no WHERE, so this must run before the other quotations are stored; only
        // 114030001 gets the flag.
        x.執行("UPDATE 報價作業 SET 成交 = 'Y'");
        x.存入("114020003", "1140215");
        // 114030002 has no lines, and 113120001 is dated before the default start of 1140101. The
        // first must be listed and the second must not.
        x.執行(
            "INSERT INTO 報價作業 (報價單號, 報價日期, 客戶代號) VALUES ('114030002', '1140303', "
            "'C1'), ('113120001', '1131220', 'C1')");
        auto* f = x.開啟();
        QTest::keyClick(f, Qt::Key_F2);
        QCOMPARE(f->m畫面模式(), QString("查詢"));
        auto* p = f->pic查詢明細表;
        auto* 表 = p->MSHFlexGrid1;
        QCOMPARE(p->txt查詢內容[2]->text(), QString("1140101"));
        QCOMPARE(p->txt查詢內容[3]->text(), QString("1140331"));
        QCOMPARE(p->lbl查詢名稱[0]->text(), QString("報價單號:"));
        auto 單號們 = [&] {
            QStringList r;
            for (int i = 1; i <= 表->列數(); ++i) r << 表->文字(i, 9);
            return r;
        };
        // One row per line, newest number first; a quotation without lines once.
        QCOMPARE(單號們(), (QStringList{"114030002", "114030001", "114030001", "114020003"}));
        QCOMPARE(f->狀態面板(2)->text(), QString("4"));
        QCOMPARE(表->文字(2, 8), QString("Y"));
        QCOMPARE(表->文字(2, 4), QString("螺絲"));
        // The row kept on a requery; the deal filters exclude each other.
        表->設定目前列(3);
        f->chk已成交->click();
        QCOMPARE(單號們(), (QStringList{"114030001", "114030001"}));
        // Row 3 was the second line of 114030001. With 114030002 filtered out above it, the same
        // line is now row 2, so the selection follows the line and not the row number.
        QCOMPARE(表->目前列(), 2);
        f->chk未成交->click();
        QVERIFY(!f->chk已成交->isChecked());
        QCOMPARE(單號們(), (QStringList{"114030002", "114020003"}));
        // Clicked off again, which leaves both filters clear for the customer condition.
        f->chk未成交->click();
        // The customer condition with an empty product text wants lines.
        p->選擇條件(1);
        QVERIFY(!p->txt查詢內容[1]->isHidden());
        p->txt查詢內容[0]->setText("甲");
        p->scmd確定->click();
        // 114030002 has the same customer but no line, so it drops out although the product text
        // is empty.
        QCOMPARE(單號們(), (QStringList{"114030001", "114030001", "114020003"}));
        // 看此資料 opens the row's quotation.
        表->設定目前列(3);
        p->scmd看此資料->click();
        QCOMPARE(f->m畫面模式(), QString("修改"));
        QCOMPARE(f->m報價單號(), QString("114020003"));
        // Opening a listed quotation keeps the conditions for the next visit;
        // entering 修改 through "edit" starts them afresh.
        QTest::keyClick(f, Qt::Key_F2);
        QCOMPARE(p->選擇(), 1);
        QCOMPARE(p->txt查詢內容[0]->text(), QString("甲"));
        f->執行按鈕("edit");
        QTest::keyClick(f, Qt::Key_F2);
        QCOMPARE(p->選擇(), 0);
        QCOMPARE(p->txt查詢內容[0]->text(), QString());
    }

    void historyLinesAreAppended() {
        x.存入("114020003", "1140215");
        x.執行(
            "INSERT INTO 報價明細 (報價單號, 序, 代號, 內容, 數量, 單位, 單價, 金額, 成本價格) "
            "VALUES ('114020003', 2, 'P2', '螺帽', '4', '包', '20', '80', '7')");
        // The master's cost of 7.5 differs on purpose from the 7 kept on the old line, so the cost
        // found below shows which was used.
        x.執行("INSERT INTO 產品資料 (產品代號, 產品名稱, 成本價格) VALUES ('P2', '螺帽', '7.5')");
        auto* f = x.開啟();
        f->txt客戶代號->setText("C1");
        QTest::keyClick(f->txt客戶代號, Qt::Key_Return);
        x.輸入格(f->fml明細, 1, 3, "手寫");
        // The hand-typed line gets the serial 2.5, and the lines fetched later must go below it
        // without touching it.
        x.輸入格(f->fml明細, 1, 1, "2.5");
        QCOMPARE(f->m明細筆數, 1);
        在模態視窗中([](QWidget* w) {
            auto* d = dynamic_cast<frm歷史資料視窗*>(w);
            QVERIFY(d);
            // Waits for the rows, so the test does not rely on the list being filled at the moment
            // the dialog shows.
            QTRY_COMPARE(d->MSHFlexGrid1->列數(), 2);
            d->MSHFlexGrid1->setFocus();
            // Return marks one row at a time and the dialog stays open; both marked rows go back
            // together with the call after the loop.
            for (int r : {1, 2}) {
                d->MSHFlexGrid1->設定目前列(r);
                QTest::keyClick(d->MSHFlexGrid1, Qt::Key_Return);
            }
            d->傳回點選資料();
        });
        f->工具列2按鈕("查歷史")->trigger();
        QCOMPARE(交接區().g視窗模式, QString("全部報價"));
        QCOMPARE(f->m明細筆數, 3);
        auto* t = f->fml明細;
        // The serials go on from 2.5 with the next whole numbers, 3.0 and then 4.0.
        QCOMPARE(t->文字(2, 1), QString("3.0"));
        QCOMPARE(t->文字(3, 1), QString("4.0"));
        QStringList 代號{t->文字(2, 2), t->文字(3, 2)};
        // Sorted because the test leaves open in which order the two lines arrive; the row of P2
        // is looked up for the same reason.
        代號.sort();
        QCOMPARE(代號, (QStringList{"P1", "P2"}));
        const int 螺帽 = t->文字(2, 2) == "P2" ? 2 : 3;
        QCOMPARE(t->文字(螺帽, 6), QString("包"));
        // The line's own 7 would have given 28.
        QCOMPARE(t->文字(螺帽, 10), QString("30"));  // 4 × 7.5
        QCOMPARE(t->文字(螺帽, 4), QString());
        QCOMPARE(f->txt合計->text(), QString("380"));  // 300 + 80, through the grid's change
    }

    void printHandsThePanelOver() {
        x.存入("114030001");
        QList<報價列印要求> 收到;
        // The handler stores into a local of this test; cleanup() replaces it with an empty one
        // before the next slot runs.
        報價列印::註冊([&](const 報價列印要求& q, QWidget*) { 收到 << q; });
        auto* f = x.開啟();
        QVERIFY(f->開啟報價單("114030001"));
        // The preview button prints the open quotation straight away, without the panel, so the
        // request names a single number and report 0.
        f->執行按鈕("preview");
        QCOMPARE(收到.size(), 1);
        QVERIFY(收到[0].預覽);
        QCOMPARE(收到[0].單號, QString("114030001"));
        QCOMPARE(收到[0].報表, 0);
        QTest::keyClick(f, Qt::Key_F4);
        QCOMPARE(f->m畫面模式(), QString("列印"));
        auto* p = f->pic列印;
        QCOMPARE(p->lbl列印單筆->text(), QString("114030001"));
        QCOMPARE(p->txt列印範圍[0]->text(), QString("114030001"));
        // As text, z sorts after the digits, so this upper end lets through the numbers made of
        // digits.
        QCOMPARE(p->txt列印範圍[1]->text(), QString("zzzzzzzzz"));
        QVERIFY(!f->按鈕("preview")->isEnabled());
        // With the range condition chosen the request carries no single number, only the limits.
        // The report and the remark option are changed first, so the request has to read the panel
        // at the moment of the click.
        p->選擇條件(2);
        f->sopt選擇報表[1]->click();
        f->chk不印備註->setChecked(true);
        p->ssc轉Excel檔->click();
        QCOMPARE(收到.size(), 2);
        QCOMPARE(收到[1].種類, QString("轉Excel"));
        QVERIFY(收到[1].單號.isEmpty());
        QCOMPARE(收到[1].範圍選項, 2);
        QVERIFY(p->sopt條件設定[2]->isChecked());
        QCOMPARE(收到[1].結束單號, QString("zzzzzzzzz"));
        QCOMPARE(收到[1].報表, 1);
        QVERIFY(收到[1].不印備註);
        QCOMPARE(交接區().g目前表單.data(), static_cast<QWidget*>(f));
        // The third request is a real print, and the preview flag of the first one must not stick.
        p->ssc列印->click();
        QVERIFY(!收到[2].預覽);
        // Back to the quotation with its keys.
        p->ssc回前畫面_列印->click();
        QCOMPARE(f->m畫面模式(), QString("修改"));
        QVERIFY(f->按鈕("preview")->isEnabled());
    }

    void printWithoutTheRunSaysSo() {
        auto* f = x.開啟();
        QTest::keyClick(f, Qt::Key_F4);
        // No run is registered in this test. Each button names its own function in the message.
        f->pic列印->ssc預覽列印->click();
        QCOMPARE(x.記錄->最後內容(), QString("「預覽列印」功能尚未提供!"));
        f->pic列印->ssc列印->click();
        QCOMPARE(x.記錄->最後內容(), QString("「列印」功能尚未提供!"));
    }
};

// The Q_OBJECT class is declared in this .cpp, so its generated meta-object code must be included
// after it; without that the program would not link.
QTEST_MAIN(QuotationSideTest)
#include "報價側邊測試.moc"
