// The collection slip form through its widgets, opened as the main menu
// opens it: a new slip with every uncollected cheque unticked and account
// 1102, ticked by clicks and saved with its stamps; the batch tick; the
// save's checks and questions; the bank and account look-ups; a stored slip
// unticked, changed and deleted; nothing typed into the grid.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "cheques/collection/frm整批代收.h"
#include "cheques/collection/frm票據代收作業.h"
#include "picklists/forms/挑選視窗.h"
#include "platform/grid/清單表格.h"
#include "platform/forms/列印面板.h"
#include "platform/forms/單據查詢.h"
#include "platform/forms/查詢面板.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/reporting/報表版面.h"
#include "platform/reporting/報表輸出.h"
#include "support/模態時.h"
#include "support/單據表單夾具.h"

class CollectionSlipFormTest : public QObject, public SlipFormFixture {
    Q_OBJECT

    frm票據代收作業* 開表單() {
        auto* f = dynamic_cast<frm票據代收作業*>(主選單::取得或建立功能表單("frm票據代收作業"));
        if (!f) return nullptr;
        開啟的 << f;
        f->show();
        if (!QTest::qWaitFor([f] { return !f->首次啟動(); }, 5000)) qWarning("form not started");
        return f;
    }
    static void 選銀行(frm票據代收作業* f, const QString& 鍵) {
        f->txt銀行名稱->setFocus();
        f->txt銀行名稱->setText(鍵);
        QTest::keyClick(f->txt銀行名稱, Qt::Key_Return);
    }
    QString 收款(const QString& 號, const QString& 欄) {
        return 單值("SELECT coalesce(" + 欄 + ", '') FROM 收款銷帳資料 WHERE 銷帳單號 = ?", {號});
    }
    static QStringList 勾選(frm票據代收作業* f) {
        QStringList r;
        for (const auto& l : f->畫面明細()) r << l.銷帳單號 + (l.勾選() ? "V" : "");
        return r;
    }

    // Every Toolbar1 key enabled or not in the state named, in toolbar order.
    static QString 按鍵狀態(frm票據代收作業* f) {
        QStringList r;
        for (const char* 鍵 : {"add", "edit", "search", "print", "預覽列印", "reload", "del", "first",
                               "previous", "next", "last", "save", "exit"}) {
            QAction* a = f->按鈕(鍵);
            r << QString(鍵) + (a && a->isEnabled() ? "+" : "-");
        }
        return r.join(' ');
    }
    static bool 可輸入(QLineEdit* t) { return t->isEnabled() && !t->isReadOnly(); }

  private slots:
    void init() {
        開始(QDateTime(QDate(2026, 3, 10), QTime(9, 0)));
        執行("INSERT OR REPLACE INTO 會計科目資料 (會計科目, 科目名稱) VALUES "
             "('1102', '銀行存款'), ('1103', '台銀存款')");
        執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱) VALUES ('C1', '永和')");
        執行("INSERT INTO 銀行資料 (銀行代號, 銀行名稱, 帳號, 會計科目代號) VALUES "
             "('01', '台銀', '123-4', '1103'), ('02', '土銀', '555', '')");
        const char* 支票[][3] = {{"R1", "1000", "1150315"}, {"R2", "2500", "1150310"}, {"R3", "300", "1150306"}};
        for (const auto& c : 支票)
            執行("INSERT INTO 收款銷帳資料 (銷帳單號, 客戶代號, 支票金額, 支票號碼, 到期日, 外埠) "
                 "VALUES (?, 'C1', ?, ?, ?, '0')",
                 {c[0], QString(c[1]).toDouble(), QString("NO") + c[0], c[2]});
    }
    void cleanup() { QVERIFY(結束()); }

    void newSlipTickedAndSaved() {
        auto* f = 開表單();
        QVERIFY(f);
        QCOMPARE(f->目前模式(), QString("新增"));
        QCOMPARE(f->txt代收日期->text(), QString("1150310"));
        QCOMPARE(f->txt會計科目代號->text(), QString("1102"));
        QCOMPARE(f->lbl科目名稱->text(), QString("銀行存款"));
        QCOMPARE(勾選(f), (QStringList{"R3", "R2", "R1"}));
        QCOMPARE(f->fml明細->文字(1, frm票據代收作業::欄天數), QString("-4"));
        QCOMPARE(f->狀態面板(2)->text(), QString("3"));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f->txt銀行名稱));

        選銀行(f, "台銀");
        QCOMPARE(f->txt銀行代號->text(), QString("01"));
        QCOMPARE(f->txt帳號->text(), QString("123-4"));
        QCOMPARE(f->txt會計科目代號->text(), QString("1103"));  // the bank's own account
        QCOMPARE(f->lbl科目名稱->text(), QString("台銀存款"));

        點格(f->fml明細, 1, frm票據代收作業::欄代收);
        點格(f->fml明細, 3, frm票據代收作業::欄代收);
        點格(f->fml明細, 2, frm票據代收作業::欄支票金額);  // another column: nothing
        QCOMPARE(勾選(f), (QStringList{"R3V", "R2", "R1V"}));
        點格(f->fml明細, 3, frm票據代收作業::欄代收);  // a second click unticks
        點格(f->fml明細, 3, frm票據代收作業::欄代收);

        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("資料儲存完畢!"));
        QCOMPARE(f->目前模式(), QString("修改"));
        QCOMPARE(f->txt代收單號->text(), QString("1150310001"));
        QCOMPARE(勾選(f), (QStringList{"R3V", "R1V"}));
        QCOMPARE(f->fml明細->文字(1, frm票據代收作業::欄入帳銀行), QString("台銀"));
        QCOMPARE(收款("R1", "代收單號"), QString("1150310001"));
        QCOMPARE(收款("R1", "會計科目代號"), QString("1103"));
        QCOMPARE(收款("R2", "代收單號"), QString(""));
    }

    void batchTick_data() {
        QTest::addColumn<int>("先勾");
        QTest::addColumn<bool>("勾整批");
        QTest::addColumn<QString>("結果");
        QTest::addColumn<QString>("訊息");
        QTest::newRow("some ticked") << 1 << true << "R3V,R2V,R1V" << "";
        QTest::newRow("all ticked") << 3 << true << "R3V,R2V,R1V" << "無相關資料!";
        QTest::newRow("box unticked is a cancel") << 1 << false << "R3V,R2,R1" << "";
    }
    void batchTick() {
        QFETCH(int, 先勾);
        QFETCH(bool, 勾整批);
        QFETCH(QString, 結果);
        QFETCH(QString, 訊息);
        auto* f = 開表單();
        for (int r = 1; r <= 先勾; ++r) 點格(f->fml明細, r, frm票據代收作業::欄代收);
        記錄->清除();
        模態時<frm整批代收>([勾整批](frm整批代收& d) {
            d.chk整批->setChecked(勾整批);
            d.scmd確定->click();
        });
        f->整批代收();
        QCOMPARE(勾選(f).join(","), 結果);
        QCOMPARE(記錄->最後內容(), 訊息);
        if (!訊息.isEmpty()) QCOMPARE(記錄->最後標題(), QString("訊息"));
    }

    void saveChecksAndQuestions() {
        auto* f = 開表單();
        f->執行按鈕("save");  // no bank code: the name is emptied
        QCOMPARE(記錄->最後內容(), QString("「代收日期」、「銀行名稱」欄位不可為空白!"));
        選銀行(f, "02");  // a bank without an account keeps 1102
        QCOMPARE(f->txt會計科目代號->text(), QString("1102"));
        f->txt代收日期->setText("1150231");
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("「代收日期」日期輸入錯誤!"));
        f->txt代收日期->setText("150310");
        f->txt會計科目代號->setText("1202");
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("「會計科目」不可為票據科目!"));
        QCOMPARE(f->txt代收日期->text(), QString("0150310"));
        f->txt代收日期->setText("1150310");
        f->txt會計科目代號->clear();
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("請在「代收」欄位中點選要的資料!"));
        QCOMPARE(記錄->最後標題(), QString("警告"));
        QCOMPARE(f->txt會計科目代號->text(), QString("1102"));
        QCOMPARE(f->lbl科目名稱->text(), QString("銀行存款"));
        // A line recorded for another bank asks; No saves nothing.
        執行("UPDATE 收款銷帳資料 SET 入帳銀行 = '台銀'");
        f->載入未代收票據();
        點格(f->fml明細, 1, frm票據代收作業::欄代收);
        記錄->預定回答(訊息回答::否);
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("明細中「入帳銀行」與「銀行名稱」有不合，確定儲存資料?"));
        QCOMPARE(單值("SELECT count(*) FROM 票據代收資料"), QString("0"));
        記錄->預定回答(訊息回答::是);
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("資料儲存完畢!"));
        QCOMPARE(收款("R3", "入帳銀行"), QString("土銀"));
        QCOMPARE(收款("R3", "會計科目代號"), QString("1102"));
    }

    // A stored slip whose line names another bank: the bank question alone,
    // with the exclamation, never the update question on top of it.
    void aChangeWithAnotherBankAsksOnlyTheBankQuestion() {
        auto* f = 開表單();
        選銀行(f, "01");
        點格(f->fml明細, 1, frm票據代收作業::欄代收);
        f->執行按鈕("save");
        QCOMPARE(f->目前模式(), QString("修改"));
        f->fml明細->設定文字(1, frm票據代收作業::欄入帳銀行, "土銀");
        記錄->清除();
        記錄->預定回答(訊息回答::是);
        f->執行按鈕("save");
        QCOMPARE(記錄->紀錄().size(), 2);
        const auto& 問 = 記錄->紀錄().first();
        QCOMPARE(問.內容, QString("明細中「入帳銀行」與「銀行名稱」有不合，確定儲存資料?"));
        QCOMPARE(int(問.圖示), int(訊息圖示::驚嘆));
        QCOMPARE(int(問.按鈕), int(訊息按鈕::是否));
        QCOMPARE(記錄->最後內容(), QString("資料更新完畢!"));
        // The save stores the slip's bank on every ticked line.
        QCOMPARE(f->fml明細->文字(1, frm票據代收作業::欄入帳銀行), QString("台銀"));
    }

    // The keys of every mode, and the header boxes each mode opens: a new
    // slip takes a bank, a stored one keeps its bank and its number.
    void everyModeEnablesItsKeys() {
        const QString 新增 = "add+ edit+ search+ print+ 預覽列印- reload- del- first- previous- next- "
                             "last- save+ exit+";
        const QString 修改 = "add+ edit+ search+ print+ 預覽列印+ reload+ del+ first+ previous+ next+ "
                             "last+ save+ exit+";
        const QString 無記錄 = "add+ edit+ search+ print+ 預覽列印- reload- del- first- previous- "
                               "next- last- save- exit+";
        auto* f = 開表單();
        QCOMPARE(按鍵狀態(f), 新增);
        QCOMPARE(f->狀態面板(1)->text(), QString("總筆數"));
        QVERIFY(可輸入(f->txt代收單號) && 可輸入(f->txt銀行名稱) && 可輸入(f->txt代收日期));
        QVERIFY(可輸入(f->txt會計科目代號) && f->scmd銀行代號->isEnabled());
        QVERIFY(!可輸入(f->txt帳號));

        f->執行按鈕("search");
        QCOMPARE(f->目前模式(), QString("查詢"));
        QCOMPARE(按鍵狀態(f), 無記錄);
        QCOMPARE(f->狀態面板(1)->text(), QString("查詢筆數"));
        f->pic查詢明細表->scmd回前畫面_查詢->click();
        QCOMPARE(f->目前模式(), QString("新增"));
        QCOMPARE(按鍵狀態(f), 新增);

        f->執行按鈕("edit");  // nothing stored yet
        QCOMPARE(記錄->最後內容(), QString("資料庫無任何資料, 請先新增資料!"));
        QCOMPARE(按鍵狀態(f), 無記錄);

        f->執行按鈕("add");
        QCOMPARE(按鍵狀態(f), 新增);
        選銀行(f, "01");
        點格(f->fml明細, 1, frm票據代收作業::欄代收);
        f->執行按鈕("save");
        QCOMPARE(f->目前模式(), QString("修改"));
        QCOMPARE(按鍵狀態(f), 修改);
        QVERIFY(!可輸入(f->txt代收單號) && !可輸入(f->txt銀行名稱) && !可輸入(f->txt帳號));
        QVERIFY(!f->scmd銀行代號->isEnabled());
        QVERIFY(可輸入(f->txt代收日期) && 可輸入(f->txt會計科目代號));

        f->執行按鈕("print");
        QCOMPARE(f->目前模式(), QString("列印"));
        QCOMPARE(按鍵狀態(f), 無記錄);
        f->pic列印->ssc回前畫面_列印->click();
        QCOMPARE(f->目前模式(), QString("修改"));
        QCOMPARE(按鍵狀態(f), 修改);

        // A move at the edge keeps the slip and its locks.
        f->執行按鈕("previous");
        QCOMPARE(記錄->最後內容(), QString("目前的資料錄位置在第一筆!"));
        QVERIFY(!可輸入(f->txt銀行名稱) && !可輸入(f->txt代收單號));
        QCOMPARE(按鍵狀態(f), 修改);

        記錄->預定回答(訊息回答::是);
        f->執行按鈕("del");
        QCOMPARE(記錄->最後內容(), QString("資料庫無任何資料, 請先新增資料!"));
        QCOMPARE(按鍵狀態(f), 無記錄);
        QVERIFY(!可輸入(f->txt代收日期));
    }

    // The query panel through its widgets: the kinds' boxes, a search by
    // receipt number that leaves out a line without a kind, the customer
    // kind's pick button, and a row opened on the form.
    void queryPanelFindsAndOpensASlip() {
        auto* f = 開表單();
        QCOMPARE(f->cbo查詢種類->count(), 3);
        QCOMPARE(f->cbo查詢種類->itemText(1), QString("銷帳"));
        QCOMPARE(f->cbo查詢種類->itemText(2), QString("人工"));
        QCOMPARE(f->cbo查詢種類->currentText(), QString());
        選銀行(f, "01");
        for (int r = 1; r <= 3; ++r) 點格(f->fml明細, r, frm票據代收作業::欄代收);
        f->執行按鈕("save");
        QCOMPARE(f->txt代收單號->text(), QString("1150310001"));
        執行("UPDATE 票據代收明細 SET 種類 = NULL WHERE 銷帳單號 = 'R2'");
        f->執行按鈕("add");

        f->執行按鈕("search");
        auto* p = f->pic查詢明細表;
        QVERIFY(!f->cbo查詢種類->isVisible());
        auto* 清單 = p->MSHFlexGrid1;
        QCOMPARE(清單->model()->rowCount(), 3);  // kind 0 on this month: every line
        QCOMPARE(f->狀態面板(2)->text(), QString("3"));
        QCOMPARE(p->txt查詢內容[2]->text(), QString("1150101"));
        QCOMPARE(p->txt查詢內容[3]->text(), QString("1150331"));

        p->scmd查詢條件->click();
        p->sopt查詢條件[1]->click();
        QCOMPARE(p->lbl查詢名稱[0]->text(), QString("銷帳單號:"));
        QCOMPARE(p->txt查詢內容[0]->maxLength(), 10);
        QVERIFY(!p->txt查詢內容[2]->isVisible());
        QVERIFY(!f->查詢面板()->scmd客戶查詢->isVisible());
        QTest::keyClicks(p->txt查詢內容[0], "r");
        QCOMPARE(p->txt查詢內容[0]->text(), QString("R"));
        p->scmd確定->click();
        QStringList 單號;
        for (int r = 0; r < 清單->model()->rowCount(); ++r)
            單號 << 清單->model()->index(r, 3).data().toString().trimmed();
        QCOMPARE(單號, (QStringList{"R3", "R1"}));  // R2 has no kind
        QCOMPARE(f->狀態面板(2)->text(), QString("2"));

        p->scmd查詢條件->click();
        p->sopt查詢條件[2]->click();
        QCOMPARE(p->lbl查詢名稱[0]->text(), QString("客戶名稱:"));
        模態時<挑選視窗>([](挑選視窗& w) { QTest::keyClick(w.MSHFlexGrid1, Qt::Key_Return); });
        QVERIFY(f->查詢面板()->scmd客戶查詢->isVisible());
        f->查詢面板()->scmd客戶查詢->click();
        QCOMPARE(p->txt查詢內容[0]->text(), QString("永和"));
        p->scmd確定->click();
        QCOMPARE(清單->model()->rowCount(), 3);

        // A sort option clicked while the criteria are open acts as 確定:
        // the frame goes back, the buttons come back, the list runs and
        // takes the focus.
        p->scmd查詢條件->click();
        QVERIFY(p->條件框在前());
        p->scmd確定->setFocus();
        f->opt排序[1]->click();
        QVERIFY(!p->條件框在前());
        for (QPushButton* b : {p->scmd查詢條件, p->scmd看此資料, p->scmd回前畫面_查詢}) QVERIFY(b->isEnabled());
        QCOMPARE(清單->model()->rowCount(), 3);
        QTRY_COMPARE(f->focusWidget(), static_cast<QWidget*>(清單));
        f->opt排序[0]->click();

        清單->setFocus();
        清單->setCurrentIndex(清單->model()->index(1, 0));
        p->scmd看此資料->click();
        QCOMPARE(f->目前模式(), QString("修改"));
        QCOMPARE(f->txt代收單號->text(), QString("1150310001"));
    }

    void storedSlipUntickedChangedAndDeleted() {
        auto* f = 開表單();
        選銀行(f, "01");
        for (int r = 1; r <= 3; ++r) 點格(f->fml明細, r, frm票據代收作業::欄代收);
        f->執行按鈕("save");
        QCOMPARE(f->txt代收單號->text(), QString("1150310001"));
        // Nothing is typed into a cell, Delete clears nothing.
        f->fml明細->setFocus();
        f->fml明細->設定作用中儲存格(1, frm票據代收作業::欄支票號碼);
        QTest::keyClicks(f->fml明細, "12");
        QTest::keyClick(f->fml明細, Qt::Key_Delete);
        QCOMPARE(f->fml明細->文字(1, frm票據代收作業::欄支票號碼), QString("NOR3"));
        // Untick R3, remove R2 (line 2), answer the update question.
        點格(f->fml明細, 1, frm票據代收作業::欄代收);
        f->fml明細->設定作用中儲存格(2, 1);
        f->cmd刪除->click();
        QCOMPARE(f->狀態面板(2)->text(), QString("2"));
        記錄->預定回答(訊息回答::是);
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("資料更新完畢!"));
        QCOMPARE(勾選(f), (QStringList{"R1V"}));
        QCOMPARE(收款("R3", "代收單號"), QString(""));
        QCOMPARE(收款("R2", "代收單號"), QString(""));
        QCOMPARE(收款("R2", "入帳銀行"), QString("台銀"));

        記錄->預定回答(訊息回答::是);
        f->執行按鈕("del");
        QCOMPARE(記錄->紀錄().at(記錄->紀錄().size() - 2).內容, QString("資料刪除完畢!"));
        QCOMPARE(記錄->最後內容(), QString("資料庫無任何資料, 請先新增資料!"));
        QCOMPARE(收款("R1", "代收單號"), QString(""));
        QCOMPARE(單值("SELECT count(*) FROM 票據代收明細"), QString("0"));
    }

    void lineRemovedAndAddedBackFromThePickWindow() {
        auto* f = 開表單();
        f->fml明細->setFocus();
        f->fml明細->設定作用中儲存格(1, 1);
        f->cmd刪除->click();  // R3 off the new slip
        QCOMPARE(勾選(f), (QStringList{"R2", "R1"}));
        模態時<挑選視窗>([](挑選視窗& w) {
            QCOMPARE(w.windowTitle(), QString("明細新增輔助視窗"));
            QCOMPARE(w.objectName(), QString("frm票據代收作業_新增輔助視窗"));
            QCOMPARE(w.MSHFlexGrid1->model()->rowCount(), 1);  // only the one removed
            QCOMPARE(w.MSHFlexGrid1->model()->index(0, 0).data().toString(), QString("R3"));
            QTest::keyClick(w.MSHFlexGrid1, Qt::Key_Return);
        });
        f->scmd明細新增->click();
        QCOMPARE(勾選(f), (QStringList{"R2", "R1", "R3"}));  // last, unticked
        QCOMPARE(f->狀態面板(2)->text(), QString("3"));
        // F9 in 入帳銀行 puts a bank's name into the line.
        模態時<挑選視窗>([](挑選視窗& w) {
            QTest::keyClick(w.MSHFlexGrid1, Qt::Key_Return);  // the first bank
        });
        f->fml明細->setFocus();
        f->fml明細->設定作用中儲存格(2, frm票據代收作業::欄入帳銀行);
        QTest::keyClick(f->fml明細, Qt::Key_F9);
        QCOMPARE(f->fml明細->文字(2, frm票據代收作業::欄入帳銀行), QString("台銀"));
    }

    // The cheques a new slip lists and the one a line adds read under their
    // own titles, each failure a warning; nothing is listed or added.
    void chequeReadsFailAsWarnings() {
        auto* f = 開表單();
        f->fml明細->setFocus();
        f->fml明細->設定作用中儲存格(1, 1);
        f->cmd刪除->click();
        QCOMPARE(勾選(f), (QStringList{"R2", "R1"}));
        模態時<挑選視窗>([this](挑選視窗& w) {
            執行("ALTER TABLE 收款銷帳資料 RENAME TO 收款_移開");
            QTest::keyClick(w.MSHFlexGrid1, Qt::Key_Return);
        });
        記錄->清除();
        f->scmd明細新增->click();
        QCOMPARE(記錄->紀錄().size(), 1);
        QCOMPARE(記錄->最後標題(), QString("明細新增錯誤"));
        QCOMPARE(記錄->紀錄().last().圖示, 訊息圖示::驚嘆);
        QCOMPARE(勾選(f), (QStringList{"R2", "R1"}));
        記錄->清除();
        f->執行按鈕("add");
        QCOMPARE(記錄->紀錄().size(), 1);
        QCOMPARE(記錄->最後標題(), QString("顯示資料錯誤"));
        QCOMPARE(記錄->紀錄().last().圖示, 訊息圖示::驚嘆);
        QVERIFY(勾選(f).isEmpty());
        執行("ALTER TABLE 收款_移開 RENAME TO 收款銷帳資料");
    }

    // 還原 and then 新增: the new slip shows no bank, and its code goes with
    // the name, so the slip cannot be saved under the bank of the one before.
    void aNewSlipAfterReloadHoldsNoBank() {
        auto* f = 開表單();
        選銀行(f, "01");
        點格(f->fml明細, 1, frm票據代收作業::欄代收);
        f->執行按鈕("save");
        QCOMPARE(f->txt銀行代號->text(), QString("01"));
        記錄->預定回答(訊息回答::是);
        f->執行按鈕("reload");
        QCOMPARE(f->txt銀行代號->text(), QString("01"));
        f->執行按鈕("add");
        QCOMPARE(f->txt銀行名稱->text(), QString());
        QCOMPARE(f->txt銀行代號->text(), QString());
        QCOMPARE(f->txt帳號->text(), QString());
        點格(f->fml明細, 1, frm票據代收作業::欄代收);
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("「代收日期」、「銀行名稱」欄位不可為空白!"));
        QCOMPARE(單值("SELECT count(*) FROM 票據代收資料"), QString("1"));
        // A code left behind a name cleared by hand is no bank either.
        選銀行(f, "02");
        QCOMPARE(f->txt銀行代號->text(), QString("02"));
        f->txt銀行名稱->setText("");
        f->txt銀行代號->setText("02");
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("「代收日期」、「銀行名稱」欄位不可為空白!"));
        QCOMPARE(f->txt銀行代號->text(), QString());
        QCOMPARE(單值("SELECT count(*) FROM 票據代收資料"), QString("1"));
    }

    void printPanelAndToolbarPreview() {
        auto* f = 開表單();
        選銀行(f, "01");
        點格(f->fml明細, 1, frm票據代收作業::欄代收);
        f->執行按鈕("save");
        QCOMPARE(f->txt代收單號->text(), QString("1150310001"));
        QStringList 印出;
        報表輸出::設定預覽處理([&](報表版面& v) {
            for (int i = 0; i < v.執行().頁數(); ++i) 印出 << v.執行().頁(i).文字("txt筆數");
        });
        f->執行按鈕("預覽列印");  // the slip on screen, without entering print mode
        QCOMPARE(印出, QStringList{"1"});
        QCOMPARE(g().g列印參數1, QString("-8"));
        f->執行按鈕("print");
        auto* p = f->pic列印;
        QCOMPARE(p->lbl列印單筆->text(), QString("1150310001"));
        QCOMPARE(p->txt列印範圍[0]->text(), QString("1150310001"));
        QCOMPARE(p->txt列印範圍[1]->text(), QString(10, QChar('z')));
        p->sopt條件設定[2]->click();
        p->txt列印範圍[0]->setText("1150310002");
        p->ssc預覽列印->click();
        QCOMPARE(記錄->最後內容(), QString("資料庫中沒有符合條件的資料!"));
        // A statement the database refuses: its text under "錯誤印表", no preview.
        執行("DROP VIEW 票據代收明細表");
        印出.clear();
        p->sopt條件設定[1]->click();
        p->ssc預覽列印->click();
        QCOMPARE(記錄->最後標題(), QString("錯誤印表"));
        QVERIFY(記錄->最後內容().contains("票據代收明細表"));
        QVERIFY(印出.isEmpty());
        報表輸出::設定預覽處理({});
    }

    // A stored slip whose cheque was cashed at another station: its date
    // and account are read-only and say why, its number is not unlocked,
    // the cashed line cannot be unticked or removed, the slip cannot be
    // deleted; the slip's other cheque still comes off it.
    void cashedChequeLocksItsSlip() {
        auto* f = 開表單();
        選銀行(f, "01");
        點格(f->fml明細, 2, frm票據代收作業::欄代收);  // R2
        點格(f->fml明細, 3, frm票據代收作業::欄代收);  // R1
        f->執行按鈕("save");
        QCOMPARE(f->txt代收單號->text(), QString("1150310001"));
        QVERIFY(可輸入(f->txt會計科目代號) && f->scmd會計科目->isEnabled());
        執行("UPDATE 收款銷帳資料 SET 兌現日期 = '1150315' WHERE 銷帳單號 = 'R1'");
        記錄->預定回答(訊息回答::是);
        f->執行按鈕("reload");
        QCOMPARE(勾選(f), (QStringList{"R2V", "R1V"}));
        QVERIFY(!可輸入(f->txt會計科目代號) && !可輸入(f->txt代收日期));
        QVERIFY(!f->scmd會計科目->isEnabled());
        const QString 鎖 = 票據代收::已兌現訊息("R1", "1150315", "");
        記錄->清除();
        QTest::mousePress(f->txt會計科目代號, Qt::LeftButton);
        QCOMPARE(記錄->最後內容(), 鎖 + "「會計科目」不可更改!");
        QTest::mousePress(f->txt代收日期, Qt::LeftButton);
        QCOMPARE(記錄->最後內容(), 鎖 + "「代收日期」不可更改!");
        記錄->清除();
        QTest::mousePress(f->txt代收單號, Qt::LeftButton);  // said, not asked
        QCOMPARE(記錄->紀錄().size(), 1);
        QCOMPARE(記錄->最後內容(), 鎖 + "「代收單號」不可更改!");
        QVERIFY(!可輸入(f->txt代收單號));

        點格(f->fml明細, 2, frm票據代收作業::欄代收);
        QCOMPARE(記錄->最後內容(), 鎖 + "不可取消代收!");
        QCOMPARE(勾選(f), (QStringList{"R2V", "R1V"}));
        點格(f->fml明細, 2, frm票據代收作業::欄支票金額);
        QVERIFY(!f->cmd刪除->isEnabled());
        點格(f->fml明細, 1, frm票據代收作業::欄支票金額);
        QVERIFY(f->cmd刪除->isEnabled());
        點格(f->fml明細, 2, frm票據代收作業::欄支票金額);

        記錄->清除();
        記錄->預定回答(訊息回答::是);
        f->執行按鈕("del");
        QCOMPARE(記錄->紀錄().size(), 1);  // refused before the question
        QCOMPARE(記錄->最後內容(), 鎖 + "代收單不可刪除!");
        QCOMPARE(單值("SELECT count(*) FROM 票據代收資料"), QString("1"));

        點格(f->fml明細, 1, frm票據代收作業::欄代收);  // R2 off the slip
        記錄->預定回答(訊息回答::是);
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("資料更新完畢!"));
        QCOMPARE(勾選(f), (QStringList{"R1V"}));
        QCOMPARE(收款("R2", "代收單號"), QString(""));
        QCOMPARE(收款("R1", "代收單號"), QString("1150310001"));
        QCOMPARE(收款("R1", "會計科目代號"), QString("1103"));

        f->執行按鈕("add");  // a new slip opens its account again
        QVERIFY(可輸入(f->txt會計科目代號) && 可輸入(f->txt代收日期) &&
                f->scmd會計科目->isEnabled());
        記錄->清除();
        QTest::mousePress(f->txt會計科目代號, Qt::LeftButton);
        QVERIFY(記錄->紀錄().isEmpty());
    }

    // A display that failed locked the screen; a move to the slip before or
    // after it unlocks it as first and last do.
    void previousAndNextUnlockAScreenAFailedDisplayLocked() {
        auto* f = 開表單();
        選銀行(f, "01");
        點格(f->fml明細, 1, frm票據代收作業::欄代收);
        f->執行按鈕("save");
        f->執行按鈕("add");
        選銀行(f, "01");
        點格(f->fml明細, 1, frm票據代收作業::欄代收);
        f->執行按鈕("save");
        QCOMPARE(f->txt代收單號->text(), QString("1150310002"));
        for (const char* 鍵 : {"previous", "next"}) {
            執行("ALTER TABLE 票據代收明細 RENAME TO 明細_移開");
            記錄->預定回答(訊息回答::是);
            f->執行按鈕("reload");
            QCOMPARE(記錄->最後內容(), QString("依代收單號顯示資料發生錯誤!"));
            QVERIFY(!可輸入(f->txt代收日期));
            執行("ALTER TABLE 明細_移開 RENAME TO 票據代收明細");
            f->執行按鈕(鍵);
            QCOMPARE(f->txt代收單號->text(),
                     QString(鍵 == QString("previous") ? "1150310001" : "1150310002"));
            QVERIFY2(可輸入(f->txt代收日期) && 可輸入(f->txt會計科目代號), 鍵);
            QVERIFY(!可輸入(f->txt代收單號));
        }
    }

    // The captions with their blanks.
    void toolbarCaptions() {
        auto* f = 開表單();
        QStringList 標題;
        for (const char* 鍵 : {"add", "edit", "search", "print", "預覽列印", "reload", "del",
                               "first", "previous", "next", "last", "save", "exit"})
            標題 << f->按鈕(鍵)->text();
        QCOMPARE(標題, (QStringList{"新增  ", "修改  ", "查詢", "列印", "列印", "還原", "刪除",
                                    "  第一筆  ", "上一筆", "下一筆", "最末筆", "儲存", "離開"}));
    }

    // Print mode opens both range boxes whatever option is chosen; an option
    // clicked then sets them.
    void printModeOpensBothRangeBoxes() {
        auto* f = 開表單();
        auto* p = f->pic列印;
        for (int i = 0; i < 2; ++i) {
            f->執行按鈕("print");
            QVERIFY(p->sopt條件設定[0]->isChecked());
            QVERIFY(可輸入(p->txt列印範圍[0]) && 可輸入(p->txt列印範圍[1]));
            p->sopt條件設定[0]->click();
            QVERIFY(!可輸入(p->txt列印範圍[0]) && !可輸入(p->txt列印範圍[1]));
            p->ssc回前畫面_列印->click();
        }
    }

    // The pick window of 明細新增 opens beside the form: its right edge
    // 11850 twips right of the form's left, its top 1150 twips below the
    // form's top.
    void pickWindowOpensBesideTheForm() {
        auto* f = 開表單();
        f->move(5, 30);  // the window's right edge inside the 800-pixel screen
        QTRY_COMPARE(f->frameGeometry().topLeft(), QPoint(5, 30));
        f->fml明細->設定作用中儲存格(1, 1);
        f->cmd刪除->click();
        QRect 位置;
        模態時<挑選視窗>([&](挑選視窗& w) {
            位置 = w.frameGeometry();
            QTest::keyClick(w.MSHFlexGrid1, Qt::Key_Escape);
        });
        f->scmd明細新增->click();
        QCOMPARE(位置.right() + 1, 5 + 11850 / 15);
        QCOMPARE(位置.top(), 30 + 1150 / 15);
    }

    void accountLookUps() {
        auto* f = 開表單();
        f->txt會計科目代號->setFocus();
        f->txt會計科目代號->setText("台銀存款");
        QTest::keyClick(f->txt會計科目代號, Qt::Key_Return);
        QCOMPARE(f->txt會計科目代號->text(), QString("1103"));
        QCOMPARE(f->lbl科目名稱->text(), QString("台銀存款"));
        QTest::keyClicks(f->txt會計科目代號, "9");  // a change empties the name
        QVERIFY(f->lbl科目名稱->text().isEmpty());
    }
};

QTEST_MAIN(CollectionSlipFormTest)
#include "代收表單測試.moc"
