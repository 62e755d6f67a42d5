// The chart of accounts, the account classes and the summary texts through
// their real widgets on a database made for each test: opening on the
// highest code or on an empty table, the proposed codes, the class look-up
// and pick-list, the fixed accounts, the save that carries a code and name
// into the voucher lines, duplicates, a stale screen refused, the query
// conditions, the print panels and leaving. Also the forms' registration
// with the main menu.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>
#include <QToolBar>
#include <QtTest>
#include <memory>

#include "core/工作階段.h"
#include "masters/accounts/frm摘要基本資料.h"
#include "masters/accounts/frm會計科目資料.h"
#include "masters/accounts/frm科目分類資料.h"
#include "masters/accounts/摘要資料.h"
#include "masters/accounts/會計科目資料.h"
#include "masters/accounts/科目分類資料.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/列印面板.h"
#include "platform/forms/查詢面板.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/grid/清單表格.h"
#include "support/暫存資料庫.h"
#include "support/表單關閉.h"
#include "模態工具.h"
#include "core/表單交接.h"

namespace {
QStringList 列表(清單表格* 表格, int 欄 = 0) {
    QStringList r;
    for (int i = 1; i <= 表格->列數(); ++i) r << 表格->文字(i, 欄);
    return r;
}
}  // namespace

class AccountFormsTest : public QObject {
    Q_OBJECT
  private:
    std::unique_ptr<暫存資料庫> db;
    std::unique_ptr<訊息記錄器> 記錄;
    QString cs() const { return db->連線字串(); }

    template <class F>
    std::unique_ptr<F> 開啟() {
        auto f = std::make_unique<F>();
        f->show();
        if (!QTest::qWaitFor([&] { return !f->首次啟動(); }, 5000)) qWarning("not loaded");
        return f;
    }
    static QString 面板(QWidget* f) {
        return f->findChild<QStackedWidget*>("面板區")->currentWidget()->objectName();
    }
    QStringList 內容() const {
        QStringList r;
        for (const auto& m : 記錄->紀錄()) r << m.內容;
        return r;
    }
    void 清空科目() {
        資料庫連線 cn(cs());
        cn.執行("DELETE FROM 會計科目資料");
    }
    void 加入傳票明細(const QString& id, const QString& 借方, const QString& 貸方) {
        資料庫連線 cn(cs());
        cn.執行(
            "INSERT INTO 轉帳傳票作業明細 (借方代號, 借方科目, 貸方代號, 貸方科目, ID, NO) "
            "VALUES (?, '舊', ?, '舊', ?, 1)",
            {借方, 貸方, id});
    }
    QString 傳票明細(const QString& id) {
        資料庫連線 cn(cs());
        auto rs = cn.查詢(
            "SELECT 借方代號, 借方科目, 貸方代號, 貸方科目 FROM 轉帳傳票作業明細 "
            "WHERE ID = ?",
            {id});
        return rs.文字(0) + "/" + rs.文字(1) + "|" + rs.文字(2) + "/" + rs.文字(3);
    }
    // Answers the next modal pick-list: checks its first column, then
    // chooses the row (0: Esc).
    void 預定選擇(const QStringList& 預期, int 列) {
        在模態中([預期, 列](QWidget* w) {
            QVERIFY(w);
            auto* 表格 = w->findChild<清單表格*>("MSHFlexGrid1");
            QCOMPARE(列表(表格), 預期);
            if (列 == 0) {
                QTest::keyClick(表格, Qt::Key_Escape);
            } else {
                表格->設定目前列(列);
                QTest::keyClick(表格, Qt::Key_Return);
            }
        });
    }
    static void 按Enter(QWidget* w) {
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Return);
    }

  private slots:
    void init() {
        db = std::make_unique<暫存資料庫>();
        g().重設();
        交接區().重設();
        g().g連線字串 = db->連線字串();
        記錄 = std::make_unique<訊息記錄器>();
    }
    void cleanup() {
        記錄.reset();
        db.reset();
    }

    void registeredForTheMenu() {
        for (const char* n : {"frm會計科目資料", "frm科目分類資料", "frm摘要基本資料"})
            QVERIFY2(主選單::已註冊功能表單(QString::fromUtf8(n)), n);
    }

    void accountsOpenOnHighestCode() {
        會計科目資料::新增(cs(), {"9", "雜項", "81", "營業外費用", "借方"});
        auto f = 開啟<frm會計科目資料>();
        QCOMPARE(f->windowTitle(), QString("會計科目資料"));
        QCOMPARE(f->目前模式(), QString("修改"));
        QCOMPARE(f->txt會計科目->text(), QString("9"));
        QCOMPARE(f->lbl科目分類->text(), QString("營業外費用"));
        QCOMPARE(f->cbo借貸->currentText(), QString("借方"));
        QCOMPARE(QApplication::focusWidget(), f->txt科目名稱);
        QVERIFY(已鎖定(f->txt會計科目));
        QVERIFY(f->按鈕("save")->isEnabled());
    }

    void accountsEmptyChartAndNewCode() {
        清空科目();
        auto f = 開啟<frm會計科目資料>();
        QCOMPARE(內容(), QStringList({"資料庫無任何資料, 請先新增資料!"}));
        QVERIFY(!f->按鈕("save")->isEnabled());
        QVERIFY(已鎖定(f->txt科目名稱));
        f->執行按鈕("add");
        QCOMPARE(f->txt會計科目->text(), QString("0001"));
        QCOMPARE(f->cbo借貸->currentText(), QString("借方"));
        QCOMPARE(QApplication::focusWidget(), f->txt會計科目);
        // A class code typed without a look-up has no description.
        f->txt科目名稱->setText("現金");
        f->txt分類代號->setText("11");
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("所有欄位皆不可為空白!"));
        QCOMPARE(記錄->最後標題(), QString("錯誤"));
        按Enter(f->txt分類代號);
        QCOMPARE(f->lbl科目分類->text(), QString("流動資產"));
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("資料儲存完畢!"));
        QCOMPARE(會計科目資料::讀取(cs(), "0001")->科目分類, QString("流動資產"));
        // Ready for the next account.
        QCOMPARE(f->目前模式(), QString("新增"));
        QCOMPARE(f->txt會計科目->text(), QString("0002"));
    }

    void classLookupAndPickList() {
        科目分類資料::新增(cs(), {"91", "其他"});
        auto f = 開啟<frm會計科目資料>();
        f->執行按鈕("add");
        // "9" is no class: the pick-list lists the classes beginning with it.
        f->txt分類代號->setText("9");
        預定選擇({"91"}, 1);
        按Enter(f->txt分類代號);
        QCOMPARE(f->txt分類代號->text(), QString("91"));
        QCOMPARE(f->lbl科目分類->text(), QString("其他"));
        // No class begins with "5x": every class is listed; Esc keeps the text.
        f->txt分類代號->setText("55");
        預定選擇({"11", "21", "31", "41", "51", "61", "71", "81", "91"}, 0);
        按Enter(f->txt分類代號);
        QCOMPARE(f->txt分類代號->text(), QString("55"));
        QVERIFY(f->lbl科目分類->text().isEmpty());
        // The class button lists every class.
        預定選擇({"11", "21", "31", "41", "51", "61", "71", "81", "91"}, 4);
        f->scmd分類視窗->click();
        QCOMPARE(f->txt分類代號->text(), QString("41"));
        QCOMPARE(f->lbl科目分類->text(), QString("營業收入"));
    }

    void fixedAccountsKeepTheirCodes() {
        auto f = 開啟<frm會計科目資料>();
        f->執行按鈕("first");
        QCOMPARE(f->txt會計科目->text(), QString("1101"));
        // The change confirmed, the code left as it was: still refused.
        QTest::mousePress(f->txt會計科目, Qt::LeftButton);
        QCOMPARE(記錄->最後內容(), QString("確定修改會計科目?"));
        QVERIFY(!已鎖定(f->txt會計科目));
        const int 前 = 記錄->紀錄().size();
        f->執行按鈕("save");
        QCOMPARE(記錄->紀錄().size(), 前 + 1);
        QCOMPARE(記錄->最後內容(), QString("固定科目不可修改!"));
        // A name change of a fixed account is allowed.
        f->執行按鈕("reload");
        f->txt科目名稱->setText("庫存現金");
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("資料更新完畢!"));
        QCOMPARE(會計科目資料::讀取(cs(), "1101")->科目名稱, QString("庫存現金"));
        QCOMPARE(f->txt會計科目->text(), QString("1101"));
        f->執行按鈕("del");
        QCOMPARE(記錄->最後內容(), QString("固定科目不可刪除!"));
        QVERIFY(會計科目資料::讀取(cs(), "1101"));
    }

    // Another station changes or deletes the account on the screen: the save
    // and the delete are refused with the stale-record message under their
    // titles, nothing written; restored, the screen saves, and saves again.
    void staleScreenIsRefused() {
        會計科目資料::新增(cs(), {"9", "雜項", "81", "營業外費用", "借方"});
        auto f = 開啟<frm會計科目資料>();
        QCOMPARE(f->txt會計科目->text(), QString("9"));
        const QString 異動 = "此筆會計科目已被其他使用者異動, 請先還原再修改!";
        auto 別處 = [this](const QString& sql) {
            資料庫連線 cn(cs());
            cn.執行(sql);
        };
        別處("UPDATE 會計科目資料 SET 科目名稱 = '別處' WHERE 會計科目 = '9'");
        f->txt科目名稱->setText("新名");
        記錄->清除();
        f->執行按鈕("save");
        QCOMPARE(內容(), (QStringList{"確定更新此筆資料?", 異動}));
        QCOMPARE(記錄->最後標題(), QString("更新錯誤"));
        QCOMPARE(會計科目資料::讀取(cs(), "9")->科目名稱, QString("別處"));
        QCOMPARE(f->txt科目名稱->text(), QString("新名"));  // the screen kept
        記錄->清除();
        f->執行按鈕("del");
        QCOMPARE(記錄->最後內容(), 異動);
        QCOMPARE(記錄->最後標題(), QString("刪除錯誤"));
        QVERIFY(會計科目資料::讀取(cs(), "9"));

        // Restored: the stored account shown, saved twice in a row.
        f->執行按鈕("reload");
        QCOMPARE(f->txt科目名稱->text(), QString("別處"));
        for (const QString 名 : {"新名", "又一名"}) {
            f->txt科目名稱->setText(名);
            記錄->清除();
            f->執行按鈕("save");
            QCOMPARE(記錄->最後內容(), QString("資料更新完畢!"));
            QCOMPARE(會計科目資料::讀取(cs(), "9")->科目名稱, 名);
        }
        // Deleted elsewhere: the save says so, nothing comes back.
        別處("DELETE FROM 會計科目資料 WHERE 會計科目 = '9'");
        f->txt科目名稱->setText("復活");
        記錄->清除();
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("此筆資料已不存在(可能已被其他使用者刪除), 無法更新!"));
        QVERIFY(!會計科目資料::讀取(cs(), "9"));
    }

    void codeChangeRewritesVoucherLines() {
        加入傳票明細("A", "1102", "1201");
        加入傳票明細("B", "2201", "1102");
        auto f = 開啟<frm會計科目資料>();
        f->執行按鈕("first");
        f->執行按鈕("next");
        QCOMPARE(f->txt會計科目->text(), QString("1102"));
        QTest::mousePress(f->txt會計科目, Qt::LeftButton);
        f->txt會計科目->setText("1103");
        f->txt科目名稱->setText("台銀存款");
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("資料更新完畢!"));
        QCOMPARE(傳票明細("A"), QString("1103/台銀存款|1201/舊"));
        QCOMPARE(傳票明細("B"), QString("2201/舊|1103/台銀存款"));
        // A confirmed change ends on the first account.
        QCOMPARE(f->txt會計科目->text(), QString("1101"));
        // A code taken already: nothing changes.
        f->執行按鈕("next");
        QCOMPARE(f->txt會計科目->text(), QString("1103"));
        QTest::mousePress(f->txt會計科目, Qt::LeftButton);
        f->txt會計科目->setText("1201");
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("會計科目重複!"));
        QCOMPARE(記錄->最後標題(), QString("更新錯誤"));
        QCOMPARE(傳票明細("A"), QString("1103/台銀存款|1201/舊"));
        QVERIFY(會計科目資料::讀取(cs(), "1103"));
    }

    void accountQueryConditions() {
        auto f = 開啟<frm會計科目資料>();
        f->執行按鈕("search");
        auto* p = f->pic查詢明細表;
        QCOMPARE(面板(f.get()), QString("pic查詢明細表"));
        QCOMPARE(列表(p->MSHFlexGrid1).size(), 15);
        QCOMPARE(p->MSHFlexGrid1->文字(1, 2), QString("11  流動資產"));
        QCOMPARE(f->狀態面板(1)->text(), QString("查詢筆數"));
        QCOMPARE(f->狀態面板(2)->text(), QString("15"));
        p->scmd查詢條件->click();
        p->選擇條件(2);
        QCOMPARE(p->lbl查詢名稱[0]->text(), QString("科目分類:"));
        p->txt查詢內容[0]->setText("4");
        p->scmd確定->click();
        QCOMPARE(列表(p->MSHFlexGrid1), QStringList({"4101", "4102"}));
        p->scmd查詢條件->click();
        p->選擇條件(3);
        QVERIFY(f->cbo科目借貸查詢->isVisibleTo(p));
        QVERIFY(!p->txt查詢內容[0]->isVisibleTo(p));
        QCOMPARE(p->lbl查詢名稱[0]->text(), QString("科目借貸:"));
        p->scmd確定->click();
        QCOMPARE(列表(p->MSHFlexGrid1).size(), 15);
        p->scmd查詢條件->click();
        f->cbo科目借貸查詢->setCurrentText("借方");
        p->scmd確定->click();
        QCOMPARE(列表(p->MSHFlexGrid1).size(), 8);
        // A listed account opens in 修改.
        p->MSHFlexGrid1->設定目前列(2);
        p->scmd看此資料->click();
        QCOMPARE(f->目前模式(), QString("修改"));
        QCOMPARE(f->txt會計科目->text(), QString("1102"));
    }

    void accountPrintPanel() {
        auto f = 開啟<frm會計科目資料>();
        f->執行按鈕("print");
        f->pic列印->txt列印範圍[0]->setText("1");
        f->pic列印->ssc回前畫面_列印->click();
        f->執行按鈕("print");
        // The boxes keep their text until an account is shown again.
        QCOMPARE(f->pic列印->txt列印範圍[0]->text(), QString("1"));
        f->pic列印->ssc回前畫面_列印->click();
        f->執行按鈕("previous");
        f->執行按鈕("print");
        QCOMPARE(面板(f.get()), QString("pic列印"));
        // Showing an account emptied the boxes; the side list starts unchosen.
        QVERIFY(f->pic列印->txt列印範圍[0]->text().isEmpty());
        QCOMPARE(f->cbo科目借貸列印->count(), 2);
        QCOMPARE(f->cbo科目借貸列印->currentIndex(), -1);
        QCOMPARE(QApplication::focusWidget(), f->pic列印->txt列印範圍[0]);
        f->pic列印->txt列印範圍[0]->setText("ZZ");
        f->pic列印->ssc列印->click();
        QCOMPARE(記錄->最後內容(), QString("查無任何資料!"));
        // Back to where the print panel was entered from.
        f->pic列印->ssc回前畫面_列印->click();
        QCOMPARE(f->目前模式(), QString("修改"));
    }

    void shortcutRecordsModeAndFocus() {
        auto f = 開啟<frm會計科目資料>();
        f->txt分類代號->setFocus();
        QTest::keyClick(f->txt分類代號, Qt::Key_F2);
        QCOMPARE(f->目前模式(), QString("查詢"));
        f->pic查詢明細表->scmd回前畫面_查詢->click();
        QCOMPARE(f->目前模式(), QString("修改"));
        QCOMPARE(QApplication::focusWidget(), f->txt分類代號);
        QVERIFY(f->按鈕("del")->isEnabled());
        // F1 from the class box: back from the print panel returns to 新增.
        QTest::keyClick(f->txt分類代號, Qt::Key_F1);
        QCOMPARE(f->目前模式(), QString("新增"));
        QTest::keyClick(f->txt會計科目, Qt::Key_F4);
        f->pic列印->ssc回前畫面_列印->click();
        QCOMPARE(f->目前模式(), QString("新增"));
        QCOMPARE(QApplication::focusWidget(), f->txt會計科目);
        QVERIFY(f->按鈕("save")->isEnabled());
        QVERIFY(!f->按鈕("del")->isEnabled());
    }

    void leavingAsks() {
        auto f = 開啟<frm會計科目資料>();
        記錄->預定回答(訊息回答::否);
        QTest::keyClick(f->txt科目名稱, Qt::Key_Escape);
        QCOMPARE(記錄->最後內容(), QString("確定離開會計科目資料嗎？"));
        QVERIFY(f->isVisible());
        記錄->預定回答(訊息回答::否);
        QVERIFY(!按關閉鈕(f.get()));
        QCOMPARE(記錄->最後內容(), QString("確定離開會計科目資料嗎？"));
        QVERIFY(f->isVisible());
    }

    void classesSaveAndPrintPanel() {
        auto f = 開啟<frm科目分類資料>();
        QCOMPARE(f->windowTitle(), QString("科目分類資料"));
        QCOMPARE(f->txt分類代號->text(), QString("81"));
        f->執行按鈕("add");
        QVERIFY(f->txt分類代號->text().isEmpty());
        QTest::keyClicks(f->txt分類代號, "9a2");
        QCOMPARE(f->txt分類代號->text(), QString("92"));
        f->txt分類說明->setText("  ");
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("所有欄位皆不可為空白!"));
        f->txt分類說明->setText("其他");
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("資料儲存完畢!"));
        f->執行按鈕("edit");
        QCOMPARE(f->txt分類代號->text(), QString("92"));
        QTest::mousePress(f->txt分類代號, Qt::LeftButton);
        QCOMPARE(記錄->最後內容(), QString("確定修改分類代號?"));
        f->txt分類代號->setText("81");
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("分類代號重複!"));
        QCOMPARE(記錄->最後標題(), QString("更新錯誤"));
        QCOMPARE(科目分類資料::讀取(cs(), "92")->分類說明, QString("其他"));
        f->執行按鈕("print");
        QVERIFY(!f->pic列印->ssc列印->isEnabled());
        QVERIFY(!f->pic列印->ssc預覽列印->isEnabled());
        QVERIFY(f->cbo科目借貸列印);
        記錄->預定回答(訊息回答::否);
        QTest::keyClick(f->pic列印->txt列印範圍[0], Qt::Key_Escape);
        QCOMPARE(記錄->最後內容(), QString("確定離開科目分類資料嗎？"));
    }

    // 還原 of a summary text another station deleted: said so, and the form
    // shows a record that is there, not an empty card.
    void restoreOfATextDeletedElsewhere() {
        資料庫連線 cn(cs());
        cn.執行("INSERT INTO 摘要資料 (代號, 摘要說明) VALUES ('00001', '收帳款'), ('00002', '付帳款')");
        auto f = 開啟<frm摘要基本資料>();
        QCOMPARE(f->txt代號->text(), QString("00002"));
        cn.執行("DELETE FROM 摘要資料 WHERE 代號 = '00002'");
        記錄->清除();
        記錄->預定回答(訊息回答::是);
        f->執行按鈕("reload");
        QVERIFY(內容().contains(QString("此筆資料已被其他使用者刪除!")));
        QVERIFY(!內容().contains(QString("依代號顯示資料發生錯誤!")));
        QCOMPARE(f->txt代號->text(), QString("00001"));
        QCOMPARE(f->txt摘要說明->text(), QString("收帳款"));
    }

    void summaryTexts() {
        auto f = 開啟<frm摘要基本資料>();
        QCOMPARE(f->windowTitle(), QString("摘要說明管理"));
        QCOMPARE(內容(), QStringList({"資料庫無任何資料, 請先新增資料!"}));
        QCOMPARE(f->按鈕("add")->toolTip(), QString("新增"));
        QCOMPARE(f->按鈕("save")->toolTip(), QString("儲存"));
        f->執行按鈕("add");
        QCOMPARE(f->txt代號->text(), QString("00001"));
        f->txt摘要說明->setText(" 收帳款 ");
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("資料儲存完畢!"));
        QCOMPARE(f->txt代號->text(), QString("00002"));
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("「代號」、「摘要說明」欄位不可為空白!"));
        f->txt代號->setText("00001");
        f->txt摘要說明->setText("付帳款");
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("代號重複!"));
        QCOMPARE(記錄->最後標題(), QString("儲存錯誤"));
        QCOMPARE(摘要資料::讀取(cs(), "00001")->摘要說明, QString("收帳款"));

        // The print panel starts on 列印全部 with both range boxes read-only.
        f->執行按鈕("edit");
        f->執行按鈕("print");
        auto* p = f->pic列印;
        QVERIFY(p->sopt條件設定[1]->isChecked());
        QCOMPARE(p->lbl列印單筆->text(), QString("00001"));
        QCOMPARE(p->txt列印範圍[0]->text(), QString("00001"));
        QCOMPARE(p->txt列印範圍[1]->text(), QString("zzzzz"));
        p->選擇條件(2);
        QVERIFY(!已鎖定(p->txt列印範圍[0]));
        p->ssc回前畫面_列印->click();
        f->執行按鈕("print");
        QVERIFY(p->sopt條件設定[2]->isChecked());
        QVERIFY(已鎖定(p->txt列印範圍[0]));
        QVERIFY(已鎖定(p->txt列印範圍[1]));
        p->txt列印範圍[0]->setText("99999");
        p->選擇條件(2);
        p->txt列印範圍[0]->setText("99999");
        p->ssc預覽列印->click();
        QCOMPARE(記錄->最後內容(), QString("查無任何資料!"));

        // Query: the text contains the typed text.
        摘要資料::新增(cs(), {"00002", "預收帳款", ""});
        f->執行按鈕("search");
        auto* q = f->pic查詢明細表;
        q->scmd查詢條件->click();
        q->選擇條件(1);
        q->txt查詢內容[0]->setText("帳");
        q->scmd確定->click();
        QCOMPARE(列表(q->MSHFlexGrid1), QStringList({"00001", "00002"}));
    }
};

QTEST_MAIN(AccountFormsTest)
#include "科目表單測試.moc"
