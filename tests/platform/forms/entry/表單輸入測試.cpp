// What the kits read from the clerk, on the real slip and master forms: a
// number typed through an input method (full-width digits) in the sales,
// quotation and stock-in grids and in the purchase total and receipt cash
// boxes; a word refused there, never stored as 0; the record-move keys kept
// from a box; the leave question's default over an unsaved edit; and a slip
// another station deleted.

#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "core/frm公司基本資料.h"
#include "core/工作階段.h"
#include "masters/customers/frm客戶管理系統.h"
#include "platform/forms/Enter事件.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/grid/試算表格.h"
#include "purchases/frm進貨作業系統1.h"
#include "quotations/frm報價作業系統.h"
#include "receivables/frm收款銷帳作業.h"
#include "sales/frm銷貨作業系統.h"
#include "stock/frm入庫調整管理.h"
#include "support/單據表單夾具.h"

namespace {

// Text committed by an input method (the clerk's full-width digits).
void 輸入法(QWidget* w, const QString& 文字) {
    QInputMethodEvent e;
    e.setCommitString(文字);
    QApplication::sendEvent(w, &e);
}

// The cell made current, the text committed into it, then Enter.
void 輸入法入格(試算表格* t, int 列, int 欄, const QString& 文字) {
    t->setFocus();
    t->設定作用中儲存格(列, 欄);
    輸入法(t, 文字);
    if (t->編輯中()) QTest::keyClick(t->編輯框(), Qt::Key_Return);
}

// The box emptied, focused and the text committed into it.
QString 輸入法入框(QLineEdit* 框, const QString& 文字) {
    框->setFocus();
    框->clear();
    輸入法(框, 文字);
    return 框->text();
}

}  // namespace

class FormEntryTest : public QObject, public SlipFormFixture {
    Q_OBJECT

  private slots:
    // A field's own Enter step runs, and Enter still moves on, whichever of
    // the two the form installed first.
    void enterStepRunsBeforeMovingOn() {
        for (bool 步驟在先 : {true, false}) {
            QWidget 表單;
            auto* a = new QLineEdit(&表單);
            auto* b = new QLineEdit(&表單);
            QWidget::setTabOrder(a, b);
            int 次 = 0;
            if (步驟在先) 按Enter時(a, [&] { ++次; });
            安裝畫面Enter換欄(&表單);
            if (!步驟在先) 按Enter時(a, [&] { ++次; });
            表單.show();
            QVERIFY(QTest::qWaitForWindowExposed(&表單));
            表單.activateWindow();
            a->setFocus();
            QTRY_VERIFY(a->hasFocus());
            QTest::keyClick(a, Qt::Key_Return);
            QCOMPARE(次, 1);
            QTRY_VERIFY(b->hasFocus());
        }
    }
    void init() {
        開始();
        g().g銷貨作業細部 = "1";
        g().g進貨作業細部 = "1";
        g().g基本資料細部 = "1";
        g().g產品管理細部 = "1";
        執行(
            "INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 客戶全銜, 發票稅率, 稅率別, 結帳日) "
            "VALUES ('C1', '甲公司', '甲公司有限公司', 5, '外稅', '0')");
        執行(
            "INSERT INTO 產品資料 (產品代號, 產品名稱, 庫存數量, 建議售價, 成本價格, 單位) VALUES "
            "('P1', '螺絲', '100', '100', '60', '個')");
        執行(
            "INSERT INTO 廠商資料 (廠商代號, 廠商簡稱, 發票稅率, 稅率別, 結帳日) "
            "VALUES ('V1', '甲廠', '5', '外稅', '25')");
    }
    void cleanup() { QVERIFY(結束()); }

    // "１２" in the quantity cell is 12: the line, the totals and the stored
    // slip; "十二" is refused with the column's name and the line keeps 12.
    void salesGridReadsFullWidthQuantity() {
        auto* f = 開啟<frm銷貨作業系統>();
        f->txt客戶代號->setFocus();
        f->txt客戶代號->setText("C1");
        QTest::keyClick(f->txt客戶代號, Qt::Key_Return);
        輸入格(f->fml明細, 1, 2, "P1");
        QTRY_COMPARE(f->fml明細->文字(1, 3), QString("螺絲"));
        輸入法入格(f->fml明細, 1, 4, "１２");
        QCOMPARE(f->fml明細->數值(1, 4), 12.0);
        QTRY_COMPARE(f->fml明細->數值(1, 7), 1200.0);
        QCOMPARE(f->txt合計->text(), QString("1200"));
        記錄->清除();
        輸入法入格(f->fml明細, 1, 4, "十二");
        QCOMPARE(記錄->最後內容(), QString("「數量」欄位必須輸入數字!"));
        QCOMPARE(f->fml明細->數值(1, 4), 12.0);
        QCOMPARE(f->txt合計->text(), QString("1200"));
        記錄->清除();
        QTest::keyClick(f, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), QString("資料儲存完畢!"));
        QCOMPARE(單值("SELECT 數量 || '/' || 小計 FROM 銷貨明細"), QString("12/1200"));
        QCOMPARE(單值("SELECT 合計 FROM 銷貨資料"), QString("1200"));
    }

    void quotationGridReadsFullWidthQuantity() {
        auto* f = 開啟<frm報價作業系統>();
        輸入格(f->fml明細, 1, 2, "P1");
        QTRY_COMPARE(f->fml明細->文字(1, 3), QString("螺絲"));
        輸入法入格(f->fml明細, 1, 5, "１２．５");
        QCOMPARE(f->fml明細->文字(1, 5), QString("12.50"));  // shown as "0.00"
        QCOMPARE(f->fml明細->數值(1, 5), 12.5);
        QTRY_COMPARE(f->fml明細->數值(1, 8), 1250.0);
        記錄->清除();
        // An open edit with a word in it: ended by the save, which stops.
        f->fml明細->setFocus();
        f->fml明細->設定作用中儲存格(1, 5);
        QVERIFY(f->fml明細->開始編輯());
        f->fml明細->編輯框()->setText("十");
        QTest::keyClick(f, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), QString("「數量」欄位必須輸入數字!"));
        QCOMPARE(記錄->紀錄().size(), 1);
        QCOMPARE(單值("SELECT COUNT(*) FROM 報價作業"), QString("0"));
        QCOMPARE(f->fml明細->數值(1, 5), 12.5);
    }

    // The stock-in grid once made "１２" 0 and refused the slip for it.
    void stockInGridReadsFullWidthQuantity() {
        auto* f = 開啟<frm入庫調整管理>();
        QTRY_COMPARE(f->目前模式(), QString("新增"));
        輸入格(f->fml明細, 1, 1, "P1");
        QTRY_COMPARE(f->fml明細->文字(1, 2), QString("螺絲"));
        輸入法入格(f->fml明細, 1, 3, "１２");
        QCOMPARE(f->fml明細->文字(1, 3), QString("12"));
        記錄->清除();
        QTest::keyClick(f, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), QString("資料儲存完畢!"));
        QCOMPARE(單值("SELECT 數量 FROM 入庫明細"), QString("12"));
    }

    // The header's number boxes take what the input method gives as digits;
    // a word is still no number (the box refuses its characters).
    void headerNumberBoxesTakeFullWidthDigits() {
        auto* p = 開啟<frm進貨作業系統1>();
        QCOMPARE(輸入法入框(p->txt總計, "１，２００．５"), QString("1200.5"));
        QCOMPARE(輸入法入框(p->txt總計, "十二"), QString());
        QCOMPARE(輸入法入框(p->txt合計, "\u3000－３\u3000"), QString("-3"));
        auto* r = 開啟<frm收款銷帳作業1>();
        QVERIFY(r->執行按鈕("add"));
        QCOMPARE(輸入法入框(r->txt現金, "１５２０"), QString("1520"));
        QCOMPARE(r->lbl合計->text(), QString("1520"));
    }

    // A number box holding what is no number stops the slip's save, named.
    void aNumberBoxThatIsNoNumberStopsTheSave() {
        auto* p = 開啟<frm進貨作業系統1>();
        p->txt廠商代號->setFocus();
        p->txt廠商代號->setText("V1");
        QTest::keyClick(p->txt廠商代號, Qt::Key_Return);
        p->txt總計->setFocus();
        p->txt總計->clear();
        QTest::keyClicks(p->txt總計, "1-2");
        記錄->清除();
        QTest::keyClick(p, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), QString("「總計」欄位必須輸入數字!"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(p->txt總計));
        QCOMPARE(單值("SELECT COUNT(*) FROM 進貨資料"), QString("0"));
    }

    // Ctrl+End, Ctrl+Home and the page keys are the form's: with their
    // buttons off on a new slip they change nothing, and a move they make
    // leaves the kind box as the slip shown has it.
    void moveKeysNeverReachTheBox() {
        auto* f = 開啟<frm銷貨作業系統>();
        QCOMPARE(f->cbo單別->currentText(), QString("銷貨"));
        f->cbo單別->setFocus();
        for (auto [鍵, 修飾] : {std::pair{Qt::Key_End, Qt::ControlModifier},
                                std::pair{Qt::Key_Home, Qt::ControlModifier},
                                std::pair{Qt::Key_PageDown, Qt::NoModifier},
                                std::pair{Qt::Key_PageUp, Qt::NoModifier}}) {
            QTest::keyClick(f->cbo單別, 鍵, 修飾);
            QCOMPARE(f->cbo單別->currentText(), QString("銷貨"));
        }
        QVERIFY(!f->m已編輯);
        QCOMPARE(f->目前模式(), QString("新增"));
        執行(
            "INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 客戶代號, 單別, 總計) VALUES "
            "('114030001', '1140301', 'C1', '銷貨', '10'), ('114030002', '1140302', 'C1', "
            "'銷貨', '20')");
        f->執行按鈕("edit");
        f->執行按鈕("first");
        QCOMPARE(f->txt銷貨單號->text(), QString("114030001"));
        f->cbo單別->setFocus();
        QTest::keyClick(f->cbo單別, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(f->txt銷貨單號->text(), QString("114030002"));
        QCOMPARE(f->cbo單別->currentText(), QString("銷貨"));
        QVERIFY(!f->m已編輯);
    }

    // The slip shown was deleted at another station: the display says so
    // and shows the slip after it, or a new slip when none follows; the
    // form is never left blank and locked.
    void aSlipGoneElsewhereSaysSoAndShowsTheNext() {
        執行(
            "INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 客戶代號, 單別, 總計) VALUES "
            "('114030001', '1140301', 'C1', '銷貨', '10'), ('114030002', '1140302', 'C1', "
            "'銷貨', '20')");
        auto* f = 開啟<frm銷貨作業系統>();
        f->執行按鈕("edit");
        f->執行按鈕("first");
        QCOMPARE(f->txt銷貨單號->text(), QString("114030001"));
        執行("DELETE FROM 銷貨資料 WHERE 銷貨單號 = '114030001'");
        記錄->清除();
        QVERIFY(!f->依銷貨單號顯示資料("114030001"));  // back from the invoice form
        QCOMPARE(記錄->紀錄().size(), 1);
        QCOMPARE(記錄->最後內容(), QString("單號「114030001」的資料已被其他使用者刪除或修改!"));
        QCOMPARE(f->txt銷貨單號->text(), QString("114030002"));
        QCOMPARE(f->目前模式(), QString("修改"));
        QVERIFY(f->按鈕("last")->isEnabled());
        // The last one gone too, the only one: 最末筆 comes back to it.
        執行("DELETE FROM 銷貨資料");
        記錄->清除();
        QTest::keyClick(f, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(記錄->最後內容(), QString("單號「114030002」的資料已被其他使用者刪除或修改!"));
        QCOMPARE(f->目前模式(), QString("新增"));
        QVERIFY(f->txt客戶代號->isEnabled() && !f->txt客戶代號->isReadOnly());
        QVERIFY(f->fml明細->可輸入());
    }

    // The company form after its 系統設定 box was changed by a click, and a
    // master form after a typed change: the leave question's default is
    // No; with nothing changed it stays Yes.
    void leaveQuestionDefaultsToNoOverAnEdit() {
        執行("DELETE FROM 公司基本資料");
        執行("INSERT INTO 公司基本資料 (公司名稱, 系統設定) VALUES ('好公司', '舊')");
        {
            auto* c = new frm公司基本資料;
            c->setAttribute(Qt::WA_DeleteOnClose);
            開啟的 << c;
            c->show();
            QVERIFY(QTest::qWaitForWindowExposed(c));
            QTRY_COMPARE(c->txt公司名稱->text(), QString("好公司"));
            記錄->預定回答(訊息回答::否);
            QTest::keyClick(c->txt公司名稱, Qt::Key_Escape);
            QCOMPARE(記錄->紀錄().last().預設按鈕, 0);
            QVERIFY(c->isVisible());
            QTest::mouseClick(c->txt系統設定, Qt::LeftButton);
            QVERIFY(c->txt系統設定->text() != QString("舊"));
            記錄->預定回答(訊息回答::否);
            QTest::keyClick(c->txt公司名稱, Qt::Key_Escape);
            QCOMPARE(記錄->最後內容(), QString("確定離開公司基本資料嗎？"));
            QCOMPARE(記錄->紀錄().last().預設按鈕, 1);
            QVERIFY(c->isVisible());
        }
        {
            auto* m = 開啟<frm客戶管理系統>();
            QCOMPARE(m->txt客戶代號->text(), QString("C1"));
            記錄->預定回答(訊息回答::否);
            QTest::keyClick(m, Qt::Key_Escape);
            QCOMPARE(記錄->紀錄().last().預設按鈕, 0);
            m->txt客戶簡稱->setFocus();
            QTest::keyClicks(m->txt客戶簡稱, "B");
            記錄->預定回答(訊息回答::否);
            QTest::keyClick(m, Qt::Key_Escape);
            QCOMPARE(記錄->紀錄().last().預設按鈕, 1);
            QVERIFY(m->isVisible());
            // Saved, it is no longer an unsaved edit.
            QTest::keyClick(m, Qt::Key_F8);
            QCOMPARE(記錄->最後內容(), QString("資料更新完畢!"));
            記錄->預定回答(訊息回答::否);
            QTest::keyClick(m, Qt::Key_Escape);
            QCOMPARE(記錄->紀錄().last().預設按鈕, 0);
        }
    }
};

QTEST_MAIN(FormEntryTest)
#include "表單輸入測試.moc"
