// The sales slip form's periphery through its real widgets on a database made
// for each test: the rights of the side actions, the SMS notice, the order
// number and approval dialogs, the history take-over, the invoice hand-over
// with its poll (stand-in invoice windows registered here), the quick find,
// the query list and the print panel.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolBar>
#include <QtTest>
#include <functional>
#include <memory>

#include "core/frm複製資料.h"
#include "core/frm記錄.h"
#include "core/使用者權限.h"
#include "core/工作階段.h"
#include "platform/forms/功能表單登錄.h"
#include "picklists/forms/挑選視窗.h"
#include "platform/database/資料庫.h"
#include "platform/forms/列印面板.h"
#include "platform/forms/單據查詢.h"
#include "platform/forms/查詢面板.h"
#include "platform/forms/訊息.h"
#include "platform/forms/附屬工具列.h"
#include "platform/grid/清單表格.h"
#include "platform/system/系統.h"
#include "sales/frm下單號碼.h"
#include "sales/frm審單.h"
#include "sales/frm速查_銷貨.h"
#include "sales/frm銷貨作業系統.h"
#include "support/暫存資料庫.h"
#include "support/單據表單夾具.h"
#include "core/表單交接.h"

namespace {

// Runs 動作 on the modal window of type T once it is up (bounded wait).
template <class T>
QPointer<QTimer> 在模態中(std::function<void(T*)> 動作) {
    // The timer has no parent and removes itself when done. The QPointer handed back then turns
    // null, so a caller whose window must not appear can delete a timer that is still waiting.
    auto* 計時 = new QTimer;
    // Shared, because the lambda is const and could not change an int captured by value. 500 ticks
    // of 5 ms bound the wait to about 2.5 seconds.
    auto 剩 = std::make_shared<int>(500);
    計時->setInterval(5);
    // A modal window of another type fails the cast and counts as not up yet, so the wait goes on
    // past it.
    QObject::connect(計時, &QTimer::timeout, [計時, 剩, 動作] {
        auto* w = dynamic_cast<T*>(QApplication::activeModalWidget());
        if (!w && --*剩 > 0) return;
        // Stopped before the action runs: an action may process events itself, as the QTRY checks
        // do, and a live timer would then start it a second time.
        計時->stop();
        計時->deleteLater();
        // When the wait runs out the action is skipped without a failure, so a test has to check
        // the action's effect afterwards.
        if (w) 動作(w);
    });
    計時->start();
    return 計時;
}

// A window of a subsystem not built here, registered under its name: it
// runs 顯示時 when shown and, as a dialog, closes itself afterwards.
class 替身視窗 : public QDialog {
  public:
    std::function<void(替身視窗&)> 顯示時;
    // Set to false where a test needs the window to stay open.
    bool 自動關閉 = true;

  protected:
    void showEvent(QShowEvent* e) override {
        QDialog::showEvent(e);
        // Queued so that the action runs after the show has finished and, for a window opened with
        // exec(), inside its modal loop. With this as context the call is dropped if the window is
        // destroyed first.
        QTimer::singleShot(0, this, [this] {
            if (顯示時) 顯示時(*this);
            // The action may have closed the window already; accept() is for one still open.
            if (自動關閉 && isVisible()) accept();
        });
    }
};

}  // namespace

class SalesPeripheryTest : public QObject, public SlipFormFixture {
    Q_OBJECT
    QStringList 已註冊;
    QMap<QString, int> 開啟次數;
    QMap<QString, QString> 看到;  // what each stand-in read when it opened

    // Hides the base's template of the same name, which is why the call is qualified.
    frm銷貨作業系統* 開啟() { return SlipFormFixture::開啟<frm銷貨作業系統>(); }
    // A stored slip of 行數 lines.
    void 加單(const QString& 單號, const QString& 日期, const QString& 客戶, int 行數,
              const QString& 業務員 = "E1", const QString& 審單 = "", const QString& 發票 = "") {
        // The header's amounts are fixed at 100, 5 and 105 whatever the lines add up to, so a test
        // must not expect the two to agree.
        執行(
            "INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 單別, 客戶代號, 業務員代號, 稅率別, 合計, "
            "稅額, 總計, 審單, 發票號碼, 請款, 請款年月) VALUES (?, ?, '銷貨', ?, ?, '外稅', "
            "'100', '5', "
            "'105', ?, ?, 'N', '11403')",
            {單號, 日期, 客戶, 業務員, 審單, 發票});
        // With 行數 0 only the header is stored, and a test can add lines of its own.
        for (int i = 1; i <= 行數; ++i)
            執行(
                "INSERT INTO 銷貨明細 (銷貨單號, 序, 產品代號, 產品名稱, 數量, 單位, 單價, 小計, "
                "成本價格, 成本) VALUES (?, ?, 'P1', '螺絲', '1', '個', '20', '20', '12', '12')",
                {單號, i});
    }
    // A stand-in under 名稱; 動作 runs when it opens (its count is kept).
    替身視窗* 註冊替身(const QString& 名稱, std::function<void(替身視窗&)> 動作 = {}) {
        // Remembered so that cleanup can take the registration back.
        已註冊 << 名稱;
        // The factory runs at each later opening, long after this method has returned, so it holds
        // the name and the action by value.
        主選單::註冊功能表單(名稱, [this, 名稱, 動作] {
            auto* w = new 替身視窗;
            w->setObjectName(名稱);
            w->顯示時 = [this, 名稱, 動作](替身視窗& d) {
                ++開啟次數[名稱];
                if (動作) 動作(d);
            };
            return static_cast<QWidget*>(w);
        });
        // No window exists at registration, so there is none to return.
        return nullptr;
    }
    // Another station saves S1 with a quantity of 5 on its first line and a
    // remark, on its own connection.
    void 他站改單() {
        資料庫連線 他站(db->連線字串());
        // One transaction, so that the line and the header change together as a real save would.
        // Five at the stored price of 20 make the subtotal of 100.
        交易 t(他站);
        他站.執行("UPDATE 銷貨明細 SET 數量 = '5', 小計 = '100' WHERE 銷貨單號 = 'S1' AND 序 = 1");
        他站.執行("UPDATE 銷貨資料 SET 備註 = '乙站改的' WHERE 銷貨單號 = 'S1'");
        t.認可();
    }
    void 他站改動仍在() {
        // A failing QCOMPARE leaves this helper alone; the test is marked failed but the calling
        // slot runs on.
        QCOMPARE(單值("SELECT 數量 FROM 銷貨明細 WHERE 銷貨單號 = 'S1' AND 序 = 1"), QString("5"));
        QCOMPARE(單值("SELECT 備註 FROM 銷貨資料 WHERE 銷貨單號 = 'S1'"), QString("乙站改的"));
    }
    static void 按工具鈕(QToolBar* t, const QString& 鍵) {
        for (QAction* a : t->actions())
            if (a->text() == 鍵 || a->objectName() == 鍵) {
                a->trigger();
                return;
            }
        // Reached when no action bears the key as text or object name, so a renamed key fails the
        // test instead of quietly doing nothing.
        QFAIL(qPrintable("no toolbar key " + 鍵));
    }

  private slots:
    void init() {
        開始();
        套用管理者權限(g());
        // The tax rate of 5 matches the one stored with both customers below.
        交接區().g發票稅率 = 5;
        開啟次數.clear();
        看到.clear();
        // The customers belong to different salespeople, C1 to E1 and C2 to E2, which the tests on
        // salespeople build on.
        執行(
            "INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 發票稅率, 稅率別, 業務員代號) VALUES "
            "('C1', '甲公司', 5, '外稅', 'E1'), ('C2', '乙商行', 5, '外稅', 'E2')");
        執行(
            "INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES ('E1', '王大明'), ('E2', "
            "'李小華')");
        // P2's fractional cost of 12.6 makes the rounding visible when history lines are taken
        // over.
        執行(
            "INSERT INTO 產品資料 (產品代號, 產品名稱, 庫存數量, 建議售價, 成本價格, 單位) VALUES "
            "('P1', '螺絲', '10', '100', '12', '個'), ('P2', '螺帽', '10', '50', '12.6', '個')");
    }
    void cleanup() {
        // The forms go first, while the registry and the database they may still use are in place.
        QVERIFY(關閉開啟的表單(開啟的, *記錄));
        for (const QString& n : 已註冊) 主選單::取消註冊功能表單(n);
        已註冊.clear();
        // These services are static and outlive the test. One that a test has set can refer to
        // that test's local variables, so it must not remain for the next slot.
        frm銷貨作業系統::列印送貨單服務 = {};
        frm銷貨作業系統::取得送貨單選項設定服務 = {};
        結束();
    }

    void toolbarsAndButtons() {
        auto* f = 開啟();
        QStringList 鍵2, 鍵3;
        for (QAction* a : f->Toolbar2->actions()) 鍵2 << a->objectName();
        for (QAction* a : f->Toolbar3->actions()) 鍵3 << a->objectName();
        QCOMPARE(鍵2, QStringList({"查歷史", "查尾筆", "查報價", "查單價"}));
        QCOMPARE(鍵3, QStringList({"審單", "記錄", "複製", "客戶", "產品", "速查"}));
        QVERIFY(f->按鈕("發簡訊"));
        // A new slip: nothing to approve, copy or invoice.
        QVERIFY(!f->scmd審單->isEnabled());
        QVERIFY(!f->scmd複製->isEnabled());
        QVERIFY(!f->scmd發票->isEnabled());
        // The key on the attached toolbar has to follow the state of the form's own button.
        QVERIFY(!f->附屬工具列->按鈕("審單")->isEnabled());
        // Stored as approved, so that showing it must also bring up the approval label.
        加單("S1", "1140301", "C1", 1, "E1", "V");
        QVERIFY(f->依銷貨單號顯示資料("S1"));
        QVERIFY(f->scmd審單->isEnabled());
        QVERIFY(f->scmd複製->isEnabled());
        QVERIFY(f->scmd發票->isEnabled());
        QVERIFY(f->附屬工具列->按鈕("複製")->isEnabled());
        QVERIFY(f->lbl審單->isVisibleTo(f));
        // Going back to a new slip has to undo both the enabled buttons and the label of the slip
        // shown before.
        f->執行按鈕("add");
        QVERIFY(!f->scmd審單->isEnabled());
        QVERIFY(!f->lbl審單->isVisibleTo(f));
    }

    void rightsOfTheSideActions() {
        for (const char* n :
             {"frm手機簡訊作業1", "frm傳票輸入作業", "frm客戶管理系統", "frm產品基本資料"})
            註冊替身(QString::fromUtf8(n),
                     [this, n](替身視窗&) { 看到[QString::fromUtf8(n)] = 交接區().g顯示代號; });
        struct 案例 {
            const char* 說明;
            // A pointer to member names the rights string that the case sets, so one loop serves
            // three different fields.
            QString 工作階段::*欄;
            const char* 細部;
            bool 管理者;
            std::function<void(frm銷貨作業系統*)> 動作;
            const char* 視窗;
            const char* 拒絕;  // "" when allowed
        };
        auto 發簡訊 = [](frm銷貨作業系統* f) { f->執行按鈕("發簡訊"); };
        auto 傳票 = [](frm銷貨作業系統* f) { f->scmd傳票->click(); };
        auto 客戶 = [](frm銷貨作業系統* f) { f->scmd客戶->click(); };
        auto 產品 = [](frm銷貨作業系統* f) { 按工具鈕(f->Toolbar3, "產品"); };
        // The table's "x" stands for this common refusal; the SMS action has a wording of its own
        // and spells it out.
        const QString 無此權 = "你的權限無法使用該項功能!";
        // SMS is refused by an empty string or a 0 at position 6: "111110" fails, while "11111" is
        // too short to hold that position and passes. The other actions need a 1 at position 1, so
        // an empty string refuses them. An administrator gets through even with an empty string.
        const 案例 表[] = {
            {"sms: empty string", &工作階段::g基本資料細部, "", false, 發簡訊, "frm手機簡訊作業1",
             "您的權限無法使用此功能！"},
            {"sms: position 6 is 0", &工作階段::g基本資料細部, "111110", false, 發簡訊,
             "frm手機簡訊作業1", "您的權限無法使用此功能！"},
            {"sms: five characters allow", &工作階段::g基本資料細部, "11111", false, 發簡訊,
             "frm手機簡訊作業1", ""},
            {"sms: position 6 is 1", &工作階段::g基本資料細部, "000001", false, 發簡訊,
             "frm手機簡訊作業1", ""},
            {"sms: administrator", &工作階段::g基本資料細部, "", true, 發簡訊, "frm手機簡訊作業1",
             ""},
            {"voucher: empty", &工作階段::g會計細部, "", false, 傳票, "frm傳票輸入作業", "x"},
            {"voucher: 0", &工作階段::g會計細部, "01", false, 傳票, "frm傳票輸入作業", "x"},
            {"voucher: 1", &工作階段::g會計細部, "1", false, 傳票, "frm傳票輸入作業", ""},
            {"customer: 0", &工作階段::g基本資料細部, "0111", false, 客戶, "frm客戶管理系統", "x"},
            {"customer: 1", &工作階段::g基本資料細部, "1", false, 客戶, "frm客戶管理系統", ""},
            {"product: empty", &工作階段::g產品管理細部, "", false, 產品, "frm產品基本資料", "x"},
            {"product: 1", &工作階段::g產品管理細部, "1", false, 產品, "frm產品基本資料", ""},
        };
        加單("S1", "1140301", "C1", 1);
        // The voucher refers to its slip by kind and number joined, 銷貨 and S1; its ID is what the
        // voucher window must be opened on.
        執行(
            "INSERT INTO 轉帳傳票作業 (ID, DATE, 單號) VALUES ('11403010001', '1140301', "
            "'銷貨S1')");
        for (const auto& c : 表) {
            // An administrator is a session whose g管理者 equals its g使用者; an empty g管理者 makes an
            // ordinary user.
            g().g管理者 = c.管理者 ? g().g使用者 : QString();
            g().*c.欄 = QString::fromUtf8(c.細部);
            auto* f = 開啟();
            QVERIFY(f->依銷貨單號顯示資料("S1"));
            // Row 1, column 2 holds the line's product code, which the product action hands over
            // as P1.
            f->fml明細->設定作用中儲存格(1, 2);
            // Emptied after loading, so that a message found below comes from the action under
            // test.
            記錄->清除();
            開啟次數.clear();
            c.動作(f);
            const QString 視窗 = QString::fromUtf8(c.視窗);
            if (*c.拒絕) {
                QVERIFY2(開啟次數.value(視窗) == 0, c.說明);
                QVERIFY2(!記錄->紀錄().isEmpty(), c.說明);
                const QString 應 =
                    QString::fromUtf8(c.拒絕) == "x" ? 無此權 : QString::fromUtf8(c.拒絕);
                QCOMPARE(記錄->最後內容(), 應);
            } else {
                QTRY_VERIFY2(開啟次數.value(視窗) == 1, c.說明);
                QVERIFY2(記錄->紀錄().isEmpty(), c.說明);
            }
            // An answer is kept ready in case closing the form asks a question.
            記錄->預定回答(訊息回答::是);
            f->close();
            QTRY_VERIFY(!f->isVisible());
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == 視窗) w->close();
        }
        // What the masters and the voucher were opened on.
        QCOMPARE(看到.value("frm傳票輸入作業"), QString("11403010001"));
        QCOMPARE(看到.value("frm客戶管理系統"), QString("C1"));
        QCOMPARE(看到.value("frm產品基本資料"), QString("P1"));
    }

    void smsHandsOverTheLineNames() {
        QVariantList 資料;
        註冊替身("frm手機簡訊作業1", [&](替身視窗&) { 資料 = 交接區().g簡訊資料.toList(); });
        auto* f = 開啟();
        // The blanks around the code and the name must not reach the message: C1 and 螺絲 are
        // expected.
        f->txt客戶代號->setText(" C1 ");
        f->fml明細->設定文字(1, 2, "P1");
        f->fml明細->設定文字(1, 3, " 螺絲 ");
        // A line with a name but no product code, which the list of names has to leave out.
        f->fml明細->設定文字(2, 3, "備註行");
        f->fml明細->設定文字(3, 2, "P2");
        f->fml明細->設定文字(3, 3, "螺帽");
        // The cells were filled directly, so the line count is set to cover them.
        f->m明細筆數 = 3;
        f->執行按鈕("發簡訊");
        QTRY_COMPARE(開啟次數.value("frm手機簡訊作業1"), 1);
        QCOMPARE(資料, QVariantList({"送貨", "C1", "螺絲，螺帽"}));
        // No line with a product: an empty list of names.
        f->執行按鈕("add");
        f->執行按鈕("發簡訊");
        QTRY_COMPARE(開啟次數.value("frm手機簡訊作業1"), 2);
        QCOMPARE(資料.value(2).toString(), QString());
        // Not registered yet: the user is told.
        主選單::取消註冊功能表單("frm手機簡訊作業1");
        f->執行按鈕("發簡訊");
        QCOMPARE(記錄->最後內容(), QString("「發簡訊」功能尚未提供!"));
    }

    void orderNumberDialogFromToolbar1() {
        auto* f = 開啟();
        f->txt下單號碼->setText("PO1");
        // Armed before the key is pressed, because the dialog holds 執行按鈕 until it closes.
        在模態中<frm下單號碼>([](frm下單號碼* d) {
            QCOMPARE(d->txt下單號碼->text(), QString("PO1"));
            d->txt下單號碼->setText("PO-2025");
            d->cbo請款->setEditText("Y");
            // In this dialog 複製 is the confirming button: it carries both the order number and the
            // billing flag back to the slip.
            d->scmd複製->click();
        });
        f->執行按鈕("下單號");
        QCOMPARE(f->txt下單號碼->text(), QString("PO-2025"));
        QCOMPARE(f->cbo請款->currentText(), QString("Y"));
        在模態中<frm下單號碼>([](frm下單號碼* d) {
            d->txt下單號碼->setText("不要");
            d->scmd取消->click();
        });
        // The number typed before cancelling must be dropped, leaving the one confirmed earlier.
        f->執行按鈕("下單號");
        QCOMPARE(f->txt下單號碼->text(), QString("PO-2025"));
    }

    // Toolbar1's own keys: "下單號" after the moves, "發簡訊" after the save,
    // each titled and tipped with its key.
    void toolbar1OwnKeysInPlace() {
        auto* f = 開啟();
        QStringList 鍵;
        for (QAction* a : f->Toolbar1->actions())
            if (!a->isSeparator()) 鍵 << a->objectName();
        QCOMPARE(鍵, QStringList({"add", "edit", "search", "print", "reload", "del", "first",
                                  "previous", "next", "last", "下單號", "save", "發簡訊", "exit"}));
        for (const char* k : {"下單號", "發簡訊"}) {
            QAction* a = f->按鈕(QString::fromUtf8(k));
            QCOMPARE(a->text(), QString::fromUtf8(k));
            QCOMPARE(a->toolTip(), QString::fromUtf8(k));
        }
    }

    void voucherOpensOnTheOneShown() {
        QStringList 代號;
        註冊替身("frm傳票輸入作業", [&](替身視窗& w) {
            代號 << 交接區().g顯示代號;
            // Closing also destroys the window, so the registry no longer holds it and the next
            // press has to create another.
            w.setAttribute(Qt::WA_DeleteOnClose);
            w.close();
        });
        加單("S1", "1140301", "C1", 1);
        加單("S2", "1140301", "C1", 1);
        執行("INSERT INTO 轉帳傳票作業 (ID, DATE, 單號) VALUES ('11403010001', '1140301', "
             "'銷貨S1')");
        auto* f = 開啟();
        // A new slip and a slip without a voucher open the window on none.
        const auto 按傳票 = [&](int 次) {
            f->scmd傳票->click();
            QTRY_COMPARE(代號.size(), 次);
            // Waits until the registry has let go of the window; the next press would otherwise
            // meet the one still closing.
            QTRY_VERIFY(!主選單::開啟中功能表單("frm傳票輸入作業"));
        };
        按傳票(1);
        QVERIFY(f->依銷貨單號顯示資料("S2"));
        按傳票(2);
        QVERIFY(f->依銷貨單號顯示資料("S1"));
        QCOMPARE(f->txt傳票單號->text(), QString("11403010001"));
        按傳票(3);
        // The first two presses, on the new slip and on S2, hand over an empty code; no code from
        // an earlier slip may linger.
        QCOMPARE(代號, QStringList({"", "", "11403010001"}));
    }

    void memoHiddenByEveryToolbar1Click() {
        註冊替身("frm手機簡訊作業1");
        auto* f = 開啟();
        f->txt客戶代號->setText("C1");
        f->scmd經驗->click();
        QVERIFY(f->picMEMO->isVisible());
        // 發簡訊 opens a window and leaves the slip's mode alone, yet the memo has to disappear even
        // so.
        f->執行按鈕("發簡訊");
        QVERIFY(!f->picMEMO->isVisible());
    }

    void historyLinesAppended() {
        // No lines from the helper, so the one inserted below is the only row the history can
        // offer.
        加單("H1", "1140201", "C1", 0);
        執行(
            "INSERT INTO 銷貨明細 (銷貨單號, 序, 產品代號, 產品名稱, 數量, 單位, 單價, 小計, "
            "應收數量, 應收小計) VALUES ('H1', 1, 'P2', '螺帽', '3', '個', '20', '60', '3', '60')");
        auto* f = 開啟();
        f->txt客戶代號->setText("C1");
        f->lbl客戶簡稱->setText("甲公司");
        // The line numbers have a gap. The appended line must continue from the highest, 5, and
        // become 6, although it is only the fourth row.
        for (auto [列, 序] : {std::pair{1, "1"}, {2, "2"}, {3, "5"}}) {
            f->fml明細->設定文字(列, 1, 序);
            f->fml明細->設定文字(列, 2, "P1");
        }
        f->m明細筆數 = 3;
        在模態中<挑選視窗>([](挑選視窗* w) {
            // Keys sent before the window's first activation has run could reach a list that is
            // not filled yet.
            QTRY_VERIFY(w->property("已啟動").toBool());
            QCOMPARE(w->MSHFlexGrid1->model()->rowCount(), 1);
            QCOMPARE(交接區().g視窗模式, QString("全部"));
            QCOMPARE(交接區().g客戶廠商代號, QString("C1"));
            w->MSHFlexGrid1->setFocus();
            QTest::keyClick(w->MSHFlexGrid1, Qt::Key_Return);  // ticks the row
            const QPoint p =
                w->MSHFlexGrid1->visualRect(w->MSHFlexGrid1->model()->index(0, 1)).center();
            // Return only ticked the row; the right press is what hands the ticked rows over and
            // ends the window.
            QTest::mousePress(w->MSHFlexGrid1->viewport(), Qt::RightButton, {}, p);
        });
        f->scmd查歷史->click();
        QCOMPARE(f->m明細筆數, 4);
        QCOMPARE(f->fml明細->數值(4, 1), 6.0);
        QCOMPARE(f->fml明細->文字(4, 2), QString("P2"));
        QCOMPARE(f->fml明細->數值(4, 4), 3.0);
        // P2 costs 12.6, so three pieces come to 37.8, shown rounded as 38. The history line
        // itself stored no cost.
        QCOMPARE(f->fml明細->數值(4, 9), 38.0);
        // Cancelled: nothing appended.
        在模態中<挑選視窗>([](挑選視窗* w) { w->reject(); });
        按工具鈕(f->Toolbar2, "查尾筆");
        QCOMPARE(f->m明細筆數, 4);
        // Both keys open the pick window but ask for different scopes: 查歷史 sets 全部 and 查尾筆 sets
        // 銷貨.
        QCOMPARE(交接區().g視窗模式, QString("銷貨"));
    }

    void approvalThroughToolbar3() {
        加單("S1", "1140301", "C1", 1);
        auto* f = 開啟();
        QVERIFY(f->依銷貨單號顯示資料("S1"));
        // A queries-only user is refused before the dialog opens.
        g().g管理者.clear();
        g().g銷貨作業細部 = "00000000001";
        bool 開了 = false;
        // The timer is kept, because this dialog is expected not to open and the wait would
        // otherwise still be running.
        QPointer<QTimer> 等待 = 在模態中<frm審單>([&](frm審單* d) {
            開了 = true;
            d->scmd取消->click();
        });
        按工具鈕(f->Toolbar3, "審單");
        QCOMPARE(記錄->最後內容(), QString("您的權限僅可以查詢！"));
        QCOMPARE(記錄->最後標題(), QString("警告"));
        QVERIFY(!開了);
        // Left alive, it would catch the dialog opened next and cancel it. If it has already
        // removed itself, the pointer is null and the delete does nothing.
        delete 等待.data();
        // A user barred only from changing saved slips approves.
        g().g銷貨作業細部 = "000000001";
        在模態中<frm審單>([](frm審單* d) {
            // The dialog opens with the stored state, and S1 is not approved yet.
            QVERIFY(!d->chk審單->isChecked());
            d->chk審單->setChecked(true);
            d->scmd確定->click();
        });
        f->scmd審單->click();
        QCOMPARE(f->txt審單->text(), QString("V"));
        QVERIFY(f->lbl審單->isVisibleTo(f));
        QCOMPARE(單值("SELECT 審單 FROM 銷貨資料 WHERE 銷貨單號 = 'S1'"), QString("V"));
        QCOMPARE(單值("SELECT COUNT(*) FROM 記錄_銷貨 WHERE 銷貨單號 = 'S1'"), QString("1"));
        // The new flag on screen is already stored, so it must not count as an unsaved edit.
        QVERIFY(!f->m已編輯);
        // The slip can still be saved: the approval is not a change by another user.
        g().g管理者 = g().g使用者;
        記錄->清除();
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("資料更新完畢!"));
        QCOMPARE(單值("SELECT 審單 FROM 銷貨資料 WHERE 銷貨單號 = 'S1'"), QString("V"));
        // Station B changes the slip while it is on this screen; the approval
        // that follows takes only its own flag as seen: the save is refused and
        // B's quantity and remark stay.
        他站改單();
        在模態中<frm審單>([](frm審單* d) {
            d->chk審單->setChecked(false);
            d->scmd確定->click();
        });
        f->scmd審單->click();
        // coalesce lets a withdrawn flag be stored either as null or as empty text.
        QCOMPARE(單值("SELECT coalesce(審單, '') FROM 銷貨資料 WHERE 銷貨單號 = 'S1'"), QString());
        QCOMPARE(f->txt審單->text(), QString());
        記錄->清除();
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), 銷貨資料::異動訊息);
        他站改動仍在();
    }

    void copyProposesTodaysNumber() {
        // Dated in February but numbered for March: it is the number, not the date, that makes
        // 114030001 taken.
        加單("114030001", "1140220", "C1", 2);
        加單("114020005", "1140220", "C1", 1);
        auto* f = 開啟();
        QVERIFY(f->依銷貨單號顯示資料("114020005"));
        QString 提議;
        在模態中<frm複製資料>([&](frm複製資料* d) {
            提議 = d->txt單號->text();
            d->scmd取消->click();
        });
        按工具鈕(f->Toolbar3, "複製");
        // The slip being copied has the prefix 11402, but the proposal follows today's prefix
        // 11403, whose highest number is 114030001, so 114030002 comes next.
        QCOMPARE(提議, QString("114030002"));
        // Cancelling has stored nothing; the two slips are those made above.
        QCOMPARE(單值("SELECT COUNT(*) FROM 銷貨資料"), QString("2"));
        在模態中<frm複製資料>([&](frm複製資料* d) {
            // The date typed in the dialog goes into the copy in place of the source's 1140220.
            d->txt日期->setText("1140305");
            d->scmd複製->click();
        });
        f->scmd複製->click();
        QCOMPARE(記錄->最後內容(), QString("資料複製完畢!"));
        QCOMPARE(單值("SELECT 異動日期 FROM 銷貨資料 WHERE 銷貨單號 = '114030002'"),
                 QString("1140305"));
    }

    void changeLogOfTheSlip() {
        加單("S1", "1140301", "C1", 1);
        auto* f = 開啟();
        QVERIFY(f->依銷貨單號顯示資料("S1"));
        bool 開了 = false;
        在模態中<frm記錄>([&](frm記錄* d) {
            開了 = true;
            d->scmd取消->click();
        });
        f->scmd記錄->click();
        // Without this check a dialog that never opened would go unnoticed, since the waiting
        // timer gives up silently.
        QVERIFY(開了);
        QCOMPARE(交接區().g單據種類, QString("銷貨"));
        QCOMPARE(交接區().g單據號碼, QString("S1"));
    }

    void invoiceHandOverPaths_data() {
        QTest::addColumn<int>("行數");
        QTest::addColumn<QString>("已有發票");  // 作廢 of an existing invoice, "-" none
        QTest::addColumn<bool>("分張確認");
        QTest::addColumn<int>("分張次數");
        QTest::addColumn<int>("發票次數");
        // Up to four lines go straight to invoicing and a fifth calls for the split window. An
        // invoice that is still valid skips the split, while a voided one does not count.
        QTest::newRow("four lines go straight") << 4 << "-" << true << 0 << 1;
        QTest::newRow("five lines are split first") << 5 << "-" << true << 1 << 1;
        QTest::newRow("a valid invoice exists") << 5 << "N" << true << 0 << 1;
        QTest::newRow("only a voided invoice") << 5 << "Y" << true << 1 << 1;
        QTest::newRow("split cancelled") << 5 << "-" << false << 1 << 0;
    }
    void invoiceHandOverPaths() {
        QFETCH(int, 行數);
        QFETCH(QString, 已有發票);
        QFETCH(bool, 分張確認);
        QFETCH(int, 分張次數);
        QFETCH(int, 發票次數);
        加單("S1", "1140301", "C1", 行數);
        if (已有發票 != "-")
            執行(
                "INSERT INTO 發票列印作業 (發票號碼, 銷貨單號, 作廢) VALUES ('XY00000001', 'S1', "
                "?)",
                {已有發票});
        auto* f = 開啟();
        QVERIFY(f->依銷貨單號顯示資料("S1"));
        QString 分張單號;
        註冊替身("frm多張發票號碼", [&](替身視窗&) {
            分張單號 = 交接區().g傳回單號;
            // The split window answers through this flag; when it is false the hand-over ends
            // there and the invoice window is not opened.
            交接區().gPickConfirmed = 分張確認;
            if (分張確認) {
                // A confirmed split hands the number back and also stores it in the slip, so the
                // form meets the same number in both places.
                交接區().g主檔代號 = "AB00000009";
                執行("UPDATE 銷貨資料 SET 發票號碼 = 'AB00000009' WHERE 銷貨單號 = 'S1'");
            }
        });
        bool 輪詢中 = false;
        註冊替身("frm發票列印作業", [&](替身視窗&) {
            // Read while the invoice window is open: polling has to be running by then in order to
            // catch a number saved there.
            輪詢中 = f->Timer1->isActive();
            看到["單號"] = 交接區().g銷貨單號;
            看到["稅率別"] = 交接區().g稅率別;
            看到["發票"] = 交接區().g發票號碼;
        });
        f->scmd發票->click();
        // Compared without waiting, which works because both windows run modally inside the click.
        QCOMPARE(開啟次數.value("frm多張發票號碼"), 分張次數);
        QCOMPARE(開啟次數.value("frm發票列印作業"), 發票次數);
        if (分張次數) QCOMPARE(分張單號, QString("S1"));
        if (發票次數) {
            QVERIFY(輪詢中);
            QCOMPARE(看到["單號"], QString("S1"));
            QCOMPARE(看到["稅率別"], QString("外稅"));
            // Without a split the slip's own number is handed over, which is empty here even when
            // XY00000001 exists, because the invoice row alone does not fill the slip's field.
            QCOMPARE(看到["發票"], 分張次數 ? QString("AB00000009") : QString());
            QCOMPARE(f->目前模式(), QString("修改"));
        } else {
            // After a cancelled split nothing may be left running or filled in.
            QVERIFY(!f->Timer1->isActive());
            QCOMPARE(f->txt發票號碼->text(), QString());
        }
        QVERIFY(記錄->紀錄().isEmpty());
    }

    void pollShowsTheSavedNumberThenStops() {
        加單("S1", "1140301", "C1", 2);
        auto* f = 開啟();
        QVERIFY(f->依銷貨單號顯示資料("S1"));
        bool 看見 = false, 停了 = false;
        註冊替身("frm發票列印作業", [&](替身視窗&) {
            // The invoice form saves; the slip shows it while this window is still up.
            執行("UPDATE 銷貨資料 SET 發票號碼 = ' AB12345678 ' WHERE 銷貨單號 = 'S1'");
            // qWaitFor processes events, so the form's timer can tick while the invoice window is
            // still open. The blanks stored around the number must be trimmed.
            看見 = QTest::qWaitFor([&] { return f->txt發票號碼->text() == "AB12345678"; }, 3000);
            // Once a number is found there is nothing left to poll for.
            停了 = !f->Timer1->isActive();
        });
        f->scmd發票->click();
        QVERIFY(看見);
        QVERIFY(停了);
        // The button that fetches the last invoice number is off while the box holds one.
        QVERIFY(!f->scmd發票號碼->isEnabled());
        QVERIFY(!f->m已編輯);
        // Saving the slip afterwards is not refused as changed by another user.
        記錄->清除();
        // The save compares the slip with what the form last saw, so the poll has to count the
        // number it picked up as seen.
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("資料更新完畢!"));
        // Station B changes the slip, then an invoice is recorded for it: the
        // tick shows the number, and takes nothing else as seen.
        他站改單();
        執行("UPDATE 銷貨資料 SET 發票號碼 = 'AB12345679' WHERE 銷貨單號 = 'S1'");
        // Called directly, because the timer stopped at the first number.
        f->發票號碼輪詢();
        QCOMPARE(f->txt發票號碼->text(), QString("AB12345679"));
        記錄->清除();
        f->執行按鈕("save");
        // Were the tick to accept the whole stored slip as seen, this save would overwrite the
        // other station's quantity and remark.
        QCOMPARE(記錄->最後內容(), 銷貨資料::異動訊息);
        他站改動仍在();
    }

    void pollStopsOnTypingAndOnANewSlip() {
        加單("S1", "1140301", "C1", 1);
        auto* f = 開啟();
        QVERIFY(f->依銷貨單號顯示資料("S1"));
        // Started by hand with an interval long enough that no tick interferes before the typing
        // stops it.
        f->Timer1->start(1000);
        f->txt發票號碼->setText("X");
        QVERIFY(!f->Timer1->isActive());
        QVERIFY(!f->scmd發票號碼->isEnabled());
        // Blanks count as no number, so the button comes back.
        f->txt發票號碼->setText("  ");
        QVERIFY(f->scmd發票號碼->isEnabled());
        f->Timer1->start(1000);
        f->執行按鈕("add");
        QVERIFY(!f->Timer1->isActive());
        // No slip shown: a tick finds nothing and changes nothing.
        f->發票號碼輪詢();
        QCOMPARE(f->txt發票號碼->text(), QString());
    }

    void invoiceQuestionsAndRefusals() {
        加單("S1", "1140301", "C1", 1);
        // Both flags are set, so both questions are due, the one about not invoicing first.
        執行("UPDATE 客戶資料 SET 不開發票 = '1', 月結發票 = '1' WHERE 客戶代號 = 'C1'");
        註冊替身("frm發票列印作業");
        auto* f = 開啟();
        QVERIFY(f->依銷貨單號顯示資料("S1"));
        QVERIFY(f->chk不開發票->isChecked());
        // No to the first question.
        記錄->預定回答(訊息回答::否);
        f->scmd發票->click();
        QCOMPARE(記錄->最後內容(), QString("此客戶不開發票,是否繼續轉發票列印作業?"));
        QCOMPARE(開啟次數.value("frm發票列印作業"), 0);
        // Yes, then No to the second.
        記錄->預定回答(訊息回答::是);
        記錄->預定回答(訊息回答::否);
        // The queued answers are used in order: Yes lets the first question pass and No ends at
        // the second.
        f->scmd發票->click();
        QCOMPARE(記錄->最後內容(), QString("此客戶發票是月結方式,是否繼續轉發票列印作業?"));
        QCOMPARE(開啟次數.value("frm發票列印作業"), 0);
        // Unsaved changes: asked before they are dropped; No keeps them.
        f->txt備註->setText("未存的備註");
        QVERIFY(f->m已編輯);
        記錄->清除();
        // Two answers for the customer's questions and a third, No, for dropping the changes.
        記錄->預定回答(訊息回答::是);
        記錄->預定回答(訊息回答::是);
        記錄->預定回答(訊息回答::否);
        f->scmd發票->click();
        QCOMPARE(記錄->最後內容(), QString("確定要還原此筆資料?"));
        QCOMPARE(記錄->最後標題(), QString("還原詢問"));
        QCOMPARE(f->txt備註->text(), QString("未存的備註"));
        QCOMPARE(開啟次數.value("frm發票列印作業"), 0);
        // Yes: the stored slip goes to invoicing.
        f->scmd發票->click();
        QCOMPARE(開啟次數.value("frm發票列印作業"), 1);
        // S1 was stored without a remark, so the empty box shows that the form reloaded the slip.
        QCOMPARE(f->txt備註->text(), QString());
        // Rights.
        g().g管理者.clear();
        g().g電子發票細部 = "0";
        記錄->清除();
        f->scmd發票->click();
        QCOMPARE(記錄->最後內容(), QString("你的權限無法使用該項功能!"));
        // Still 1 from the opening before: the refused click opened nothing.
        QCOMPARE(開啟次數.value("frm發票列印作業"), 1);
    }

    void invoiceFormAlreadyOpen() {
        加單("S1", "1140301", "C1", 1);
        註冊替身("frm發票列印作業");
        auto* 已開 = 主選單::取得或建立功能表單("frm發票列印作業");
        // Keeps the window up; it would otherwise close itself in the event loop before the button
        // is pressed.
        static_cast<替身視窗*>(已開)->自動關閉 = false;
        已開->show();
        auto* f = 開啟();
        QVERIFY(f->依銷貨單號顯示資料("S1"));
        開啟次數.clear();
        f->scmd發票->click();
        QCOMPARE(記錄->最後內容(), QString("發票列印作業已開啟，請先關閉再執行此功能！"));
        QCOMPARE(記錄->最後標題(), QString("錯誤"));
        // A refused hand-over must not leave the poll running.
        QVERIFY(!f->Timer1->isActive());
        已開->close();
    }

    void lastInvoiceNumber() {
        auto* f = 開啟();
        f->scmd發票號碼->click();
        // With no slip stored there is no number to offer, yet the focus still moves to the box so
        // that the user can type one.
        QCOMPARE(f->txt發票號碼->text(), QString());
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f->txt發票號碼));
        加單("S1", "1140301", "C1", 1, "E1", "", "AA00000001");
        加單("S2", "1140302", "C1", 1, "E1", "", " AA00000002 ");
        // The newest slip has no number and must be passed over in favour of S2, whose number is
        // trimmed.
        加單("S3", "1140303", "C1", 1, "E1", "", "");
        f->scmd發票號碼->click();
        QCOMPARE(f->txt發票號碼->text(), QString("AA00000002"));
    }

    void quickFindPaths_data() {
        QTest::addColumn<QString>("單號");
        QTest::addColumn<QString>("客戶");
        QTest::addColumn<QString>("顯示");  // the slip shown, "" for the list
        QTest::addColumn<int>("選項");
        QTest::addColumn<QString>("條件");
        // A slip under 顯示 means it is opened directly; -1 then marks the option as not compared.
        // An empty 顯示 means the query list is shown with that option and search text.
        QTest::newRow("number") << "S1"
                                << ""
                                << "S1" << -1 << "";
        QTest::newRow("short name: the newest") << ""
                                                << "甲公司"
                                                << "S2" << -1 << "";
        QTest::newRow("code and number") << "S1"
                                         << "C1"
                                         << "S1" << -1 << "";
        // A number that matches nothing falls back to the list by slip number, with S9 still in
        // the box.
        QTest::newRow("number not found") << "S9"
                                          << ""
                                          << "" << 0 << "S9";
        // S3 belongs to C2, so number and customer do not fit together, and the list by customer
        // name is shown instead.
        QTest::newRow("number and customer apart") << "S3"
                                                   << "甲公司"
                                                   << "" << 1 << "甲公司";
    }
    void quickFindPaths() {
        QFETCH(QString, 單號);
        QFETCH(QString, 客戶);
        QFETCH(QString, 顯示);
        QFETCH(int, 選項);
        QFETCH(QString, 條件);
        加單("S1", "1140301", "C1", 1);
        加單("S2", "1140302", "C1", 1);
        加單("S3", "1140303", "C2", 1);
        auto* f = 開啟();
        在模態中<frm速查_銷貨>([&](frm速查_銷貨* d) {
            QCOMPARE(d->lbl單號->text(), QString("銷貨單號:"));
            d->txt銷貨單號->setText(單號);
            d->txt代號->setText(客戶);
            d->scmd確定->click();
        });
        按工具鈕(f->Toolbar3, "速查");
        if (!顯示.isEmpty()) {
            QCOMPARE(f->目前模式(), QString("修改"));
            QCOMPARE(f->m目前單號, 顯示);
            QCOMPARE(f->txt銷貨單號->text(), 顯示);
        } else {
            QCOMPARE(f->目前模式(), QString("查詢"));
            QCOMPARE(f->pic查詢明細表->選擇(), 選項);
            QCOMPARE(f->pic查詢明細表->txt查詢內容[0]->text(), 條件);
            QVERIFY(!f->按鈕("下單號")->isEnabled());
            QVERIFY(!f->按鈕("save")->isEnabled());
            // 甲公司 has S1 and S2 with one line each, so the list holds two rows; S9 finds none.
            QCOMPARE(f->狀態面板(2)->text(), QString(選項 == 1 ? "2" : "0"));
        }
        QVERIFY(記錄->紀錄().isEmpty());
    }

    void databaseFailuresAreShown() {
        加單("S1", "1140301", "C1", 1);
        auto* f = 開啟();
        QVERIFY(f->依銷貨單號顯示資料("S1"));
        f->txt發票號碼->setText("AA1");
        // A path inside a folder that does not exist makes new connections fail, after the form
        // has already loaded its slip.
        g().g連線字串 = 連線設定::組成(db->資料夾() + "/沒有/這個.mdb", "x");
        const struct {
            std::function<void()> 動作;
            const char* 標題;
        } 表[] = {
            {[f] { f->速查("S1", ""); }, "速查錯誤"},
            {[f] { f->取得前次發票號碼(); }, "取得前次發票號碼錯誤"},
        };
        for (const auto& c : 表) {
            記錄->清除();
            c.動作();
            QCOMPARE(記錄->最後標題(), QString::fromUtf8(c.標題));
        }
        // The slip and the box stay as they were; a failing poll tick says nothing.
        QCOMPARE(f->m目前單號, QString("S1"));
        QCOMPARE(f->txt發票號碼->text(), QString("AA1"));
        記錄->清除();
        f->發票號碼輪詢();
        QVERIFY(記錄->紀錄().isEmpty());
        // Put back so that closing the form in cleanup has a database to work with.
        g().g連線字串 = db->連線字串();
    }

    void quickFindCancelledSearchesNothing() {
        auto* f = 開啟();
        在模態中<frm速查_銷貨>([](frm速查_銷貨* d) { d->scmd取消->click(); });
        f->scmd速查->click();
        // 新增 is the mode the form opened in, so a cancelled dialog has changed nothing.
        QCOMPARE(f->目前模式(), QString("新增"));
    }

    void queryModeOptions() {
        auto* f = 開啟();
        f->執行按鈕("search");
        QCOMPARE(f->目前模式(), QString("查詢"));
        QVERIFY(!f->按鈕("下單號")->isEnabled());
        auto* p = f->pic查詢明細表;
        // One row per search option, in button order. Options 3 and 7 have no range, so their
        // empty limits are not compared; option 6 ranges over five-digit billing months instead of
        // seven-digit dates.
        const struct {
            const char* 標籤;
            int 長度;
            bool 列1;
            bool 區間;
            bool 挑選;
            const char* 起;
            const char* 迄;
        } 表[] = {
            {"銷貨單號:", 9, false, true, false, "1140101", "1140331"},
            {"客戶名稱:", 20, true, true, true, "1140101", "1140331"},
            {"業  務  員:", 20, true, true, true, "1140101", "1140331"},
            {"發票號碼:", 14, false, false, false, "", ""},
            {"產品代號:", 15, false, true, false, "1140101", "1140331"},
            {"產品名稱:", 50, false, true, false, "1140101", "1140331"},
            {"客戶名稱:", 20, true, true, true, "11403", "11403"},
            {"報價單號:", 10, false, false, false, "", ""},
            {"備　　註:", 100, false, true, false, "1140101", "1140331"},
        };
        p->scmd查詢條件->click();
        for (int i = 0; i < 9; ++i) {
            const auto& c = 表[i];
            p->sopt查詢條件[i]->click();
            QCOMPARE(p->lbl查詢名稱[0]->text(), QString::fromUtf8(c.標籤));
            QCOMPARE(p->txt查詢內容[0]->maxLength(), c.長度);
            // isVisibleTo asks whether a box is hidden within the panel, independently of whether
            // the panel itself is on screen.
            QCOMPARE(p->txt查詢內容[1]->isVisibleTo(p), c.列1);
            QCOMPARE(p->txt查詢內容[2]->isVisibleTo(p), c.區間);
            QCOMPARE(f->查詢_->scmd客戶查詢->isVisibleTo(p), c.挑選);
            if (c.區間) {
                QCOMPARE(p->txt查詢內容[2]->text(), QString::fromUtf8(c.起));
                QCOMPARE(p->txt查詢內容[3]->text(), QString::fromUtf8(c.迄));
            }
            // Where an option has a second box, it narrows the search by product name.
            if (c.列1) QCOMPARE(p->lbl查詢名稱[1]->text(), QString("產品名稱:"));
            if (i == 6) QCOMPARE(p->lbl查詢名稱[2]->text(), QString("請款月起:"));
        }
        // Back to 新增 enables "下單號" with the slip's buttons.
        p->scmd取消->click();
        p->scmd回前畫面_查詢->click();
        QCOMPARE(f->目前模式(), QString("新增"));
        QVERIFY(f->按鈕("下單號")->isEnabled());
    }

    // The range boxes take every key and stay as typed when left.
    void queryRangeBoxesTakeEveryKeyAndStayAsTyped() {
        auto* f = 開啟();
        f->執行按鈕("search");
        auto* p = f->pic查詢明細表;
        p->scmd查詢條件->click();
        // The texts include slashes, letters and numbers too short for a date, so a filter or a
        // reformatting in these boxes would show.
        const struct {
            int 選項;
            const char* 鍵;
            const char* 留下;
        } 表[] = {{0, "114/3/1", "114/3/1"},
                  {0, "140301", "140301"},
                  {4, "a1b2", "a1b2"},
                  {6, "1143", "1143"}};
        for (const auto& c : 表) {
            p->sopt查詢條件[c.選項]->click();
            for (int i : {2, 3}) {
                QLineEdit* t = p->txt查詢內容[i];
                t->setFocus();
                t->clear();
                QTest::keyClicks(t, QString::fromUtf8(c.鍵));
                // Moving to the other range box makes the first one lose focus, the moment at
                // which a field could rewrite its text.
                p->txt查詢內容[i == 2 ? 3 : 2]->setFocus();
                QCOMPARE(t->text(), QString::fromUtf8(c.留下));
            }
        }
    }

    void pickButtonPutsTheName() {
        auto* f = 開啟();
        f->執行按鈕("search");
        auto* p = f->pic查詢明細表;
        // One button serves both options; the selected option decides whether salespeople or
        // customers are listed.
        const struct {
            int 選項;
            const char* 鍵;
            const char* 視窗;
            const char* 名稱;
        } 表[] = {{2, "E2", "frm業務輔助視窗", "李小華"}, {1, "C2", "frm客戶輔助視窗", "乙商行"}};
        for (const auto& c : 表) {
            p->scmd查詢條件->click();
            p->sopt查詢條件[c.選項]->click();
            p->txt查詢內容[0]->setText(QString::fromUtf8(c.鍵));
            QString 開啟的;
            在模態中<挑選視窗>([&](挑選視窗* w) {
                QTRY_VERIFY(w->property("已啟動").toBool());
                開啟的 = w->objectName();
                w->MSHFlexGrid1->setFocus();
                QTest::keyClick(w->MSHFlexGrid1, Qt::Key_Return);
            });
            f->查詢_->scmd客戶查詢->click();
            QCOMPARE(開啟的, QString::fromUtf8(c.視窗));
            QCOMPARE(p->txt查詢內容[0]->text(), QString::fromUtf8(c.名稱));
            // Closes the condition panel, which the next pass opens again.
            p->scmd取消->click();
        }
    }

    void printModeOnANewSlip() {
        auto* f = 開啟();
        f->執行按鈕("print");
        QCOMPARE(f->pic列印->lbl列印單筆->text(), QString());
        QCOMPARE(f->pic列印->txt列印範圍[0]->text(), QString());
        // The upper limit is made of lower-case z, which sorts after digits and capital letters,
        // so the open range takes in slip numbers written with those.
        QCOMPARE(f->pic列印->txt列印範圍[1]->text(), QString("zzzzzzzzz"));
        QVERIFY(!f->pic列印->txt列印範圍[1]->isReadOnly());
    }

    void queryListFiltersAndOpen() {
        加單("S1", "1140301", "C1", 2, "E1", "V");
        加單("S2", "1140302", "C2", 1, "E2", "");
        auto* f = 開啟();
        f->執行按鈕("search");
        auto* p = f->pic查詢明細表;
        // The panel counts lines and not slips: two of S1 and one of S2.
        QCOMPARE(f->狀態面板(2)->text(), QString("3"));
        QVERIFY(p->scmd看此資料->isEnabled());
        f->chk已審單->click();
        QCOMPARE(f->狀態面板(2)->text(), QString("2"));
        f->chk未審單->click();
        // The two approval filters exclude each other: ticking one clears the other.
        QVERIFY(!f->chk已審單->isChecked());
        QCOMPARE(f->狀態面板(2)->text(), QString("1"));
        // Clicked again to switch the filter off, so that both slips are listed for the sorting
        // checks.
        f->chk未審單->click();
        f->opt排序[2]->click();
        // Column 11 holds the slip number. Order 2 puts S1 first, while order 0 starts with the
        // newer S2.
        QCOMPARE(p->MSHFlexGrid1->文字(1, 11), QString("S1"));
        f->opt排序[0]->click();
        QCOMPARE(p->MSHFlexGrid1->文字(1, 11), QString("S2"));
        // Enter on a row opens its slip in 修改.
        p->MSHFlexGrid1->setFocus();
        QTest::keyClick(p->MSHFlexGrid1, Qt::Key_Return);
        QCOMPARE(f->目前模式(), QString("修改"));
        QCOMPARE(f->m目前單號, QString("S2"));
        QVERIFY(f->按鈕("下單號")->isEnabled());
        // Nothing found: 看此資料 off.
        f->執行按鈕("search");
        // Both slips are of kind 銷貨, so asking for returns leaves the list empty.
        f->chk退貨->click();
        QCOMPARE(f->狀態面板(2)->text(), QString("0"));
        QVERIFY(!p->scmd看此資料->isEnabled());
    }

    void ownSalespersonSeesOwnSlips() {
        加單("S1", "1140301", "C1", 1, "E1");
        加單("S2", "1140302", "C2", 1, "E2");
        g().g管理者.clear();
        g().g銷貨作業細部 = "10000001";
        // The session's salesperson decides what is listed: with E2 only S2 remains, although S1
        // is stored as well.
        g().g業務員代號 = "E2";
        auto* f = 開啟();
        f->執行按鈕("search");
        QCOMPARE(f->狀態面板(2)->text(), QString("1"));
        QCOMPARE(f->pic查詢明細表->MSHFlexGrid1->文字(1, 11), QString("S2"));
    }

    void printModeAndLayouts() {
        加單("S1", "1140301", "C1", 1);
        auto* f = 開啟();
        QVERIFY(f->依銷貨單號顯示資料("S1"));
        f->執行按鈕("print");
        auto* p = f->pic列印;
        QCOMPARE(f->目前模式(), QString("列印"));
        QVERIFY(!f->按鈕("下單號")->isEnabled());
        QCOMPARE(p->lbl列印單筆->text(), QString("S1"));
        // The range starts at the slip on screen and stays open at the top.
        QCOMPARE(p->txt列印範圍[0]->text(), QString("S1"));
        QCOMPARE(p->txt列印範圍[1]->text(), QString("zzzzzzzzz"));
        // The initial choices.
        QVERIFY(f->sopt選擇報表[0]->isChecked());
        QVERIFY(p->sopt條件設定[0]->isChecked());
        QVERIFY(f->sopt紙張大小[0]->isChecked());
        QVERIFY(f->sopt金額[1]->isChecked());
        QVERIFY(f->sopt備註[1]->isChecked());
        QVERIFY(f->sopt抬頭[1]->isChecked());
        QVERIFY(f->sopt字體大小[0]->isChecked());
        // The extra choices stay hidden until 選 is ticked.
        QVERIFY(!f->pic選->isVisibleTo(p));
        f->chk選->click();
        QVERIFY(f->pic選->isVisibleTo(p));
        const struct {
            int 報表;
            bool 備註, 紙張, 抬頭, 金額是;
        } 表[] = {{1, false, false, true, true},
                  {2, false, true, false, true},
                  {0, true, true, false, true}};
        for (const auto& c : 表) {
            // Both choices are first set to the second option, so a first option found checked
            // afterwards is the work of the report click. Report 0 has to leave them as they are.
            f->sopt金額[1]->setChecked(true);
            f->sopt紙張大小[1]->setChecked(true);
            f->sopt選擇報表[c.報表]->click();
            QCOMPARE(f->pic備註->isVisibleTo(p), c.備註);
            QCOMPARE(f->pic紙張大小->isVisibleTo(p), c.紙張);
            QCOMPARE(f->pic抬頭->isVisibleTo(p), c.抬頭);
            QCOMPARE(f->sopt金額[0]->isChecked(), c.報表 != 0);
            QCOMPARE(f->sopt紙張大小[0]->isChecked(), c.報表 != 0);
            // The chosen report's caption is told apart by its blue text.
            QCOMPARE(f->sopt選擇報表[c.報表]->palette().color(QPalette::WindowText),
                     QColor(0, 0, 255));
        }
        // The range: editable and focused; single and all: read-only, kept.
        p->sopt條件設定[2]->click();
        QVERIFY(!p->txt列印範圍[0]->isReadOnly());
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(p->txt列印範圍[0]));
        p->sopt條件設定[1]->click();
        QVERIFY(p->txt列印範圍[0]->isReadOnly());
        // Leaving the range choice locks the box but must not empty it.
        QCOMPARE(p->txt列印範圍[0]->text(), QString("S1"));
        // Back to 修改.
        p->ssc回前畫面_列印->click();
        QCOMPARE(f->目前模式(), QString("修改"));
        QVERIFY(f->按鈕("下單號")->isEnabled());
    }

    void printButtonsHandOver() {
        auto* f = 開啟();
        f->執行按鈕("print");
        auto* p = f->pic列印;
        p->ssc預覽列印->click();
        // No service is set at this point, so the button can only tell the user that printing is
        // not provided.
        QCOMPARE(記錄->最後內容(), QString("「列印送貨單」功能尚未提供!"));
        QStringList 呼叫;
        frm銷貨作業系統::列印送貨單服務 = [&](frm銷貨作業系統& 表單, bool 預覽,
                                              const QString& 方式) {
            QCOMPARE(&表單, f);
            呼叫 << QStringLiteral("%1,%2").arg(預覽).arg(方式);
        };
        p->ssc列印->click();
        p->ssc預覽列印->click();
        p->ssc轉Excel檔->click();
        // The first value is the preview flag: plain printing passes 0 and the preview 1. The
        // Excel export also passes 1 and is told apart by its way, 轉Excel.
        QCOMPARE(呼叫, QStringList({"0,", "1,", "1,轉Excel"}));
        // The saved options are loaded on entering print mode.
        frm銷貨作業系統::取得送貨單選項設定服務 = [](frm銷貨作業系統& 表單) {
            表單.sopt字體大小[1]->setChecked(true);
        };
        // The options are read on entering print mode, so the form has to leave it and come back
        // for the new service to be called.
        p->ssc回前畫面_列印->click();
        f->執行按鈕("print");
        QVERIFY(f->sopt字體大小[1]->isChecked());
        // The margins dialog through the registry.
        註冊替身("frm送貨單_邊界設定");
        f->scmd邊界設定->click();
        QCOMPARE(開啟次數.value("frm送貨單_邊界設定"), 1);
    }

    void amountTaxAndMargin_data() {
        QTest::addColumn<QString>("合計");
        QTest::addColumn<QString>("成本");
        QTest::addColumn<QString>("稅額");
        QTest::addColumn<QString>("總計");
        QTest::addColumn<QString>("毛利");
        QTest::addColumn<QString>("毛利率");
        // 5% of 1000 is 50, which makes 1050. The margin is 1000 less 875, or 125, and 125 of 1000
        // is 12.5%.
        QTest::newRow("1000 at 5%") << "1000"
                                    << "875"
                                    << "50"
                                    << "1050"
                                    << "125"
                                    << "12.5";
        // 5% of 10 is 0.5, which becomes 1 and a total of 11; rounding halves to the even number
        // would give 0.
        QTest::newRow("a half rounds up") << "10"
                                          << "0"
                                          << "1"
                                          << "11"
                                          << "10"
                                          << "100";
        // A loss keeps its sign in the amount and in the rate, which is taken on the amount and
        // not on the cost.
        QTest::newRow("cost above amount") << "100"
                                           << "150"
                                           << "5"
                                           << "105"
                                           << "-50"
                                           << "-50";
        // The rate is a share of the amount, so an amount of 0 has to give 0 and not a division by
        // zero.
        QTest::newRow("no amount") << "0"
                                   << "30"
                                   << "0"
                                   << "0"
                                   << "-30"
                                   << "0";
    }
    void amountTaxAndMargin() {
        QFETCH(QString, 合計);
        QFETCH(QString, 成本);
        QFETCH(QString, 稅額);
        QFETCH(QString, 總計);
        QFETCH(QString, 毛利);
        QFETCH(QString, 毛利率);
        auto* f = 開啟();
        f->m發票稅率 = 5;
        // The cost comes first, because the change of 合計 is what makes the form work out the tax,
        // total and margin.
        f->lbl成本->setText(成本);
        f->txt合計->setText(合計);
        QCOMPARE(f->txt稅額->text(), 稅額);
        QCOMPARE(f->txt總計->text(), 總計);
        QCOMPARE(f->lbl毛利->text(), 毛利);
        QCOMPARE(f->lbl毛利率->text(), 毛利率);
    }

    void approvalLabelAndCustomerProducts() {
        auto* f = 開啟();
        // The flag is judged without its surrounding blanks.
        f->txt審單->setText(" V ");
        QVERIFY(f->lbl審單->isVisibleTo(f));
        f->txt審單->setText("");
        QVERIFY(!f->lbl審單->isVisibleTo(f));
        f->txt客戶產品->setText("V");
        // The limit lives in the shared 交接區, where other windows read it too, so it must go when
        // the flag is cleared.
        QCOMPARE(交接區().g產品視窗範圍, QString("-9"));
        f->txt客戶產品->setText("");
        QCOMPARE(交接區().g產品視窗範圍, QString());
        // Closed on such a customer, the form takes its limit with it: the
        // next product pick-list (a stock adjustment's) lists every product.
        f->txt客戶產品->setText("V");
        // Turns null once the form is destroyed, which the wait below relies on; closing alone
        // would not prove it.
        QPointer<QWidget> 表單(f);
        記錄->預定回答(訊息回答::是);
        f->close();
        QTRY_VERIFY(表單.isNull());
        QCOMPARE(交接區().g產品視窗範圍, QString());
    }

    // The keys their Parts give no caption show none (an icon in its place);
    // the header's captions, the driver's code limit and the billing flag's
    // list in its order.
    void captionlessKeysAndTheHeaderCaptions() {
        g().g設定11 = "1";
        auto* f = 開啟();
        for (QPushButton* b :
             {f->scmdBOM, f->scmd傳真, f->scmd說明, f->findChild<QPushButton*>("scmd離開MEMO")}) {
            QVERIFY(b);
            QVERIFY2(b->text().isEmpty(), qPrintable(b->objectName()));
            QVERIFY2(!b->icon().isNull(), qPrintable(b->objectName()));
        }
        QCOMPARE(f->scmd傳真->toolTip(), QString("傳真號碼"));
        QCOMPARE(f->scmd經驗->text(), QString("經驗"));
        const struct {
            const char* 框;
            const char* 標籤;
        } 表[] = {{"txt客戶代號", "客戶名稱:"},
                  {"txt業務代號", "業務名稱:"},
                  {"txt司機代號", "送貨司機:"},
                  {"txt聯絡人", "聯  絡  人:"}};
        for (const auto& c : 表) {
            // A caption's object name is lbl followed by its box's name, so the label for txt客戶代號
            // is lbltxt客戶代號.
            auto* l = f->findChild<QLabel*>(QString("lbl") + QString::fromUtf8(c.框));
            QVERIFY2(l, c.框);
            QCOMPARE(l->text(), QString::fromUtf8(c.標籤));
        }
        // One caption for the driver's two boxes: the name box has none.
        QVERIFY(!f->findChild<QLabel*>("lbltxt司機"));
        QCOMPARE(f->txt司機代號->maxLength(), 10);
        QCOMPARE(f->txt司機->maxLength(), 10);
        QStringList 項目;
        for (int i = 0; i < f->cbo請款->count(); ++i) 項目 << f->cbo請款->itemText(i);
        QCOMPARE(項目, QStringList({"N", "Y"}));
        QCOMPARE(f->cbo請款->currentText(), QString("N"));
    }

    // A billing month of four digits gets its leading zero as it is left.
    void billingMonthPaddedWhenLeft() {
        auto* f = 開啟();
        const struct {
            const char* 鍵;
            const char* 留下;
        } 表[] = {{"1403", "01403"}, {"11403", "11403"}, {"143", "143"}, {"", ""}};
        // Four digits are padded, so 1403 becomes 01403. Five digits, three digits and an empty
        // box stay as typed.
        for (const auto& c : 表) {
            f->txt請款年月->setFocus();
            f->txt請款年月->clear();
            QTest::keyClicks(f->txt請款年月, QString::fromUtf8(c.鍵));
            // The padding happens when the box loses the focus, so the test has to move it
            // elsewhere.
            f->txt備註->setFocus();
            QCOMPARE(f->txt請款年月->text(), QString::fromUtf8(c.留下));
        }
    }

    // A code no customer has, the pick-list closed without a choice: the
    // customer's boxes emptied and the address list its four empty entries.
    void nothingPickedLeavesFourEmptyAddresses() {
        // Both addresses are filled, which shows that the contact address, 台北一路, is the one put
        // forward and not the first delivery address.
        執行("UPDATE 客戶資料 SET 送貨地址1 = '板橋', 通訊地址 = '台北一路' WHERE 客戶代號 = 'C1'");
        auto* f = 開啟();
        const auto 按Enter = [f](const char* 代號) {
            f->txt客戶代號->setFocus();
            f->txt客戶代號->setText(代號);
            QTest::keyClick(f->txt客戶代號, Qt::Key_Return);
        };
        按Enter("C1");
        QCOMPARE(f->cbo送貨地址->currentText(), QString("台北一路"));
        // Armed before Return, since the unknown code opens the pick window.
        在模態中<挑選視窗>([](挑選視窗* w) { w->reject(); });
        按Enter("無此");
        QTRY_VERIFY(f->lbl客戶簡稱->text().isEmpty());
        QVERIFY(f->txt客戶代號->text().isEmpty());
        // The four entries remain as empty places, so the list is not left at a length of 0 and
        // none of C1's addresses survives.
        QCOMPARE(f->cbo送貨地址->count(), 4);
        for (int i = 0; i < 4; ++i) QCOMPARE(f->cbo送貨地址->itemText(i), QString());
        QCOMPARE(f->cbo送貨地址->currentText(), QString());
    }

    void otherAddressOfTheCustomer() {
        // This address has a phone number but neither contact nor fax, so the test can tell filled
        // fields from empty ones.
        執行(
            "INSERT INTO 客戶明細 (客戶代號, 序, 聯絡人, 地址, 電話, 傳真) VALUES "
            "('C1', 1, '', '新北市三路', '02-9', '')");
        auto* f = 開啟();
        f->txt客戶代號->setText("C1");
        f->txt聯絡人->setText("陳");
        f->txt傳真號碼->setText("02-8");
        在模態中<挑選視窗>([](挑選視窗* w) {
            QTRY_VERIFY(w->property("已啟動").toBool());
            w->MSHFlexGrid1->setFocus();
            QTest::keyClick(w->MSHFlexGrid1, Qt::Key_Return);
        });
        f->scmd多址->click();
        QCOMPARE(f->cbo送貨地址->currentText(), QString("新北市三路"));
        QCOMPARE(f->txt聯絡電話->text(), QString("02-9"));
        // An empty field of the picked address leaves the box alone: the fax 02-8 and the contact
        // 陳 stay, while the phone takes 02-9.
        QCOMPARE(f->txt傳真號碼->text(), QString("02-8"));
        QCOMPARE(f->txt聯絡人->text(), QString("陳"));
        QTRY_COMPARE(f->focusWidget(), static_cast<QWidget*>(f->txt發票號碼));
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc output is included after it
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(SalesPeripheryTest)
#include "銷貨周邊表單測試.moc"
