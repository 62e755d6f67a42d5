// The transfer voucher form through its widgets: a new voucher typed and
// saved (number drawn from the date), the account look-up and pick-list
// refusal, totals and the balance check, the approval lock, renumbering, the
// copy, the delete and the voucher opened from another form.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "accounting/frm傳票輸入作業.h"
#include "accounting/frm整批審單作業.h"
#include "core/frm複製資料.h"
#include "masters/accounts/frm會計科目輔助視窗.h"
#include "platform/forms/列印面板.h"
#include "platform/forms/查詢面板.h"
#include "platform/forms/附屬工具列.h"
#include "platform/grid/清單表格.h"
#include "support/列內容.h"
#include "support/單據表單夾具.h"
#include "support/模態時.h"

class VoucherFormTest : public QObject, public SlipFormFixture {
    Q_OBJECT

    void 按(frm傳票輸入作業* f, const QString& 鍵) {
        for (QAction* a : f->findChildren<QAction*>())
            if (a->data().toString() == 鍵 || a->objectName() == 鍵) {
                a->trigger();
                return;
            }
        QFAIL(qPrintable("no button " + 鍵));
    }
    // Voucher 11305010001 as stored: cash debited, sales credited 金額, its
    // approval mark 審單; the next form opened shows it.
    void 存傳票(const QString& 審單, const QString& 金額) {
        執行(
            "INSERT INTO 轉帳傳票作業 (ID, DATE, 單號, 審單) VALUES ('11305010001', '1130501', '', "
            "?)",
            {審單.isEmpty() ? QVariant() : QVariant(審單)});
        執行(
            "INSERT INTO 轉帳傳票作業明細 (借方代號, 借方科目, 借方金額, 貸方金額, ID, NO) "
            "VALUES ('1101', '現金', ?, '0', '11305010001', 1)",
            {金額});
        執行(
            "INSERT INTO 轉帳傳票作業明細 (貸方代號, 貸方科目, 借方金額, 貸方金額, ID, NO) "
            "VALUES ('4101', '銷貨收入', '0', ?, '11305010001', 2)",
            {金額});
        交接區().g顯示代號 = "11305010001";
    }
    void 科目(const QString& 代號, const QString& 名稱) {
        執行("INSERT OR REPLACE INTO 會計科目資料 (會計科目, 科目名稱) VALUES (?, ?)", {代號, 名稱});
    }

  private slots:
    void init() {
        開始(QDateTime(QDate(2024, 5, 3), QTime(9, 0)));
        科目("1101", "現金");
        科目("4101", "銷貨收入");
    }
    void cleanup() { QVERIFY(結束()); }

    void newVoucherTypedAndSaved() {
        auto* f = 開啟<frm傳票輸入作業>();
        QCOMPARE(f->txt日期->text(), QString("1130503"));
        QVERIFY(f->txt單號->text().isEmpty());
        輸入格(f->fml明細, 1, 1, "1101");
        QTRY_COMPARE(f->fml明細->文字(1, 2), QString("現金"));
        QCOMPARE(f->fml明細->目前欄(), 3);
        輸入格(f->fml明細, 1, 3, "12.5");
        QCOMPARE(f->fml明細->文字(1, 3), QString("13"));
        輸入格(f->fml明細, 2, 6, "4101");
        QTRY_COMPARE(f->fml明細->文字(2, 7), QString("銷貨收入"));
        輸入格(f->fml明細, 2, 8, "12");
        QTRY_COMPARE(f->txt借方金額->text(), QString("13"));
        QTRY_COMPARE(f->txt貸方金額->text(), QString("12"));
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("借貸不合不能儲存!"));
        輸入格(f->fml明細, 2, 8, "13");
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("資料儲存完畢!"));
        QCOMPARE(記錄->最後標題(), QString("資料儲存"));
        QCOMPARE(f->txt單號->text(), QString("11305030001"));
        QCOMPARE(單值("SELECT group_concat(借方金額 || '/' || 貸方金額) FROM 轉帳傳票作業明細 "
                      "WHERE ID = '11305030001'"),
                 QString("13/0,0/13"));
    }

    // A voucher debiting 1103A (an older file's "1103 " given a code of its
    // own under 1103's class, beside 1103) is shown on 1103A and saved again
    // unchanged: its lines as they were, the debit never moved to 1103.
    void aRenamedAccountsVoucherIsShownAndSavedAgainAsItsOwn() {
        科目("1103", "銀行存款");
        科目("1103A", "舊帳戶");
        存傳票({}, "500");
        執行(
            "UPDATE 轉帳傳票作業明細 SET 借方代號 = '1103A', 借方科目 = '舊帳戶', 說明 = '轉存' "
            "WHERE NO = 1");
        資料庫連線 cn(db->連線字串());
        const auto 列們 = [&] {
            return 列內容(cn, "轉帳傳票作業") + 列內容(cn, "轉帳傳票作業明細");
        };
        const QString 前 = 列們();
        auto* f = 開啟<frm傳票輸入作業>();
        QCOMPARE(f->txt單號->text(), QString("11305010001"));
        QCOMPARE(f->fml明細->文字(1, 1), QString("1103A"));
        QCOMPARE(f->fml明細->文字(1, 2), QString("舊帳戶"));
        記錄->清除();
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("資料更新完畢!"));
        QCOMPARE(列們(), 前);
        QCOMPARE(單值("SELECT count(*) FROM 轉帳傳票作業明細 WHERE 借方代號 = '1103'"),
                 QString("0"));
    }

    // A voucher typed on row 1, the keyboard then moving on into row 2:
    // Enter off the last cell and through row 2's cells, a zero typed in an
    // amount of row 2, a text typed and rubbed out again. Saved, it has one
    // line, and the query lists that one line; the screen shows it stored.
    void keyboardIntoRowTwoStoresNoEmptyLine_data() {
        QTest::addColumn<int>("方式");
        QTest::newRow("Enter through row 2") << 0;
        QTest::newRow("a zero debit in row 2") << 1;
        QTest::newRow("a zero credit in row 2") << 2;
        QTest::newRow("a text typed and rubbed out") << 3;
        QTest::newRow("an account typed in row 2, then Delete") << 4;
        QTest::newRow("an amount typed in row 2, then 0") << 5;
    }
    void keyboardIntoRowTwoStoresNoEmptyLine() {
        QFETCH(int, 方式);
        auto* f = 開啟<frm傳票輸入作業>();
        auto* t = f->fml明細;
        模態守衛<frm會計科目輔助視窗> 挑選([](frm會計科目輔助視窗& w) { w.reject(); });
        鍵入格(t, 1, 1, "1101");
        QTRY_COMPARE(t->文字(1, 2), QString("現金"));
        鍵入格(t, 1, 3, "3000");
        鍵入格(t, 1, 6, "4101");
        QTRY_COMPARE(t->文字(1, 7), QString("銷貨收入"));
        鍵入格(t, 1, 8, "3000");
        const auto 鍵 = [t](Qt::Key k) {
            QTest::keyClick(t->編輯中() ? static_cast<QWidget*>(t->編輯框()) : t, k);
        };
        t->setFocus();
        t->設定作用中儲存格(1, 10);
        鍵(Qt::Key_Return);
        QTRY_COMPARE(t->目前列(), 2);
        if (方式 == 0)
            for (int i = 0; i < 10; ++i) 鍵(Qt::Key_Return);
        if (方式 == 1) 鍵入格(t, 2, 3, "0");
        if (方式 == 2) 鍵入格(t, 2, 8, "0");
        if (方式 == 4) {
            鍵入格(t, 2, 1, "1101");
            QTRY_COMPARE(t->文字(2, 2), QString("現金"));
            t->setFocus();
            t->設定作用中儲存格(2, 1);
            QTest::keyClick(t, Qt::Key_Delete);
            QVERIFY(t->文字(2, 2).isEmpty());
        }
        if (方式 == 5) {
            鍵入格(t, 2, 3, "5");
            鍵入格(t, 2, 3, "0");
        }
        if (方式 == 3) {
            t->設定作用中儲存格(2, 5);
            QTest::keyClick(t, 'x');
            鍵(Qt::Key_Backspace);
            鍵(Qt::Key_Return);
        }
        QCOMPARE(f->txt借方金額->text(), QString("3000"));
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("資料儲存完畢!"));
        QCOMPARE(單值("SELECT count(*) FROM 轉帳傳票作業明細"), QString("1"));
        QCOMPARE(單值("SELECT 借方代號 || '/' || 貸方代號 FROM 轉帳傳票作業明細"), QString("1101/4101"));
        QVERIFY(t->文字(2, 1).isEmpty() && t->文字(2, 3).isEmpty() && t->文字(2, 8).isEmpty());
        QCOMPARE(f->txt借方金額->text(), QString("3000"));
        QCOMPARE(f->txt貸方金額->text(), QString("3000"));
        QVERIFY(挑選.開啟時.isEmpty());
        // The voucher query lists the voucher's one line.
        f->執行按鈕("search");
        QCOMPARE(f->pic查詢明細表->MSHFlexGrid1->列數(), 1);
    }

    // Another station deletes the voucher on the screen, the only one: the
    // save is refused and the screen kept; 修改 then finds no voucher and
    // leaves the grid empty, and the totals follow the grid, never the
    // voucher that was there.
    void totalsFollowTheGridAfterTheVoucherIsDeletedElsewhere() {
        存傳票({}, "3000");
        auto* f = 開啟<frm傳票輸入作業>();
        QCOMPARE(f->txt借方金額->text(), QString("3000"));
        QCOMPARE(f->txt貸方金額->text(), QString("3000"));
        執行("DELETE FROM 轉帳傳票作業明細");
        執行("DELETE FROM 轉帳傳票作業");
        記錄->預定回答(訊息回答::是);
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("此筆資料已不存在(可能已被其他使用者刪除), 無法更新!"));
        QCOMPARE(f->fml明細->文字(1, 3), QString("3000"));
        QCOMPARE(f->txt借方金額->text(), QString("3000"));
        f->執行按鈕("edit");
        QCOMPARE(記錄->最後內容(), QString("資料庫無任何資料, 請先新增資料!"));
        QVERIFY(f->fml明細->文字(1, 1).isEmpty());
        QVERIFY(f->fml明細->文字(1, 3).isEmpty());
        QCOMPARE(f->txt借方金額->text(), QString("0"));
        QCOMPARE(f->txt貸方金額->text(), QString("0"));
    }

    // A code no account has opens the pick-list; closing it without a
    // choice keeps the typed code out of the cell.
    void unknownCodeLeftOut() {
        auto* f = 開啟<frm傳票輸入作業>();
        bool 開過 = false;
        模態時<frm會計科目輔助視窗>([&](frm會計科目輔助視窗& w) {
            開過 = true;
            w.reject();
        });
        輸入格(f->fml明細, 1, 1, "99");
        QTRY_VERIFY(開過);
        QTRY_VERIFY(f->fml明細->文字(1, 1).isEmpty());
        QVERIFY(f->fml明細->文字(1, 2).isEmpty());
    }

    // A code typed in lower case is the account's (no pick-list); Delete on
    // a code or an account clears that side's pair, the amount stays.
    void typedCodeUpperCasedAndDeleteClearsItsPair() {
        科目("A101", "零用金");
        auto* f = 開啟<frm傳票輸入作業>();
        auto* t = f->fml明細;
        模態守衛<frm會計科目輔助視窗> 挑選([](frm會計科目輔助視窗& w) { w.reject(); });
        鍵入格(t, 1, 1, "a101");
        QTRY_COMPARE(t->文字(1, 2), QString("零用金"));
        QCOMPARE(t->文字(1, 1), QString("A101"));
        鍵入格(t, 1, 6, "4101");
        QTRY_COMPARE(t->文字(1, 7), QString("銷貨收入"));
        輸入格(t, 1, 3, "5");
        輸入格(t, 1, 8, "5");
        QCoreApplication::processEvents();
        QVERIFY(挑選.開啟時.isEmpty());
        t->setFocus();
        t->設定作用中儲存格(1, 1);
        QTest::keyClick(t, Qt::Key_Delete);
        QCOMPARE(t->文字(1, 1) + "|" + t->文字(1, 2) + "|" + t->文字(1, 3), QString("||5"));
        t->設定作用中儲存格(1, 7);
        QTest::keyClick(t, Qt::Key_Delete);
        QCOMPARE(t->文字(1, 6) + "|" + t->文字(1, 7) + "|" + t->文字(1, 8), QString("||5"));
    }

    // Entering the print panel unlocks both range boxes; the single and the
    // whole print lock them and leave the focus, the range unlocks them and
    // goes to the first.
    void printRangeOptionsLockTheBoxes() {
        執行("INSERT INTO 轉帳傳票作業 (ID, DATE) VALUES ('11305010001', '1130501')");
        交接區().g顯示代號 = "11305010001";
        auto* f = 開啟<frm傳票輸入作業>();
        f->執行按鈕("print");
        auto* p = f->findChild<列印面板*>("pic列印");
        QVERIFY(p && p->isVisible());
        QCOMPARE(p->lbl列印單筆->text(), QString("11305010001"));
        QCOMPARE(p->txt列印範圍[0]->text(), QString("11305010001"));
        QCOMPARE(p->txt列印範圍[1]->text(), QString(11, 'z'));
        for (QLineEdit* b : p->txt列印範圍) QVERIFY(!b->isReadOnly());
        const std::pair<int, bool> 表[] = {{0, true}, {2, false}, {1, true}, {2, false}, {0, true}};
        for (const auto& [選項, 唯讀] : 表) {
            p->ssc預覽列印->setFocus();
            p->sopt條件設定[選項]->click();
            for (QLineEdit* b : p->txt列印範圍) QCOMPARE(b->isReadOnly(), 唯讀);
            QWidget* 焦點 = 唯讀 ? static_cast<QWidget*>(p->ssc預覽列印) : p->txt列印範圍[0];
            QTRY_COMPARE(QApplication::focusWidget(), 焦點);
        }
        // Back in the print mode the boxes are editable again, whatever was chosen.
        f->執行按鈕("print");
        for (QLineEdit* b : p->txt列印範圍) QVERIFY(!b->isReadOnly());
    }

    // The copy dialog's boxes are checked as a new voucher's: a copy without
    // number or date is refused, and nothing is stored.
    void copyWithEmptyBoxesIsRefused() {
        執行("INSERT INTO 轉帳傳票作業 (ID, DATE) VALUES ('11305010001', '1130501')");
        執行(
            "INSERT INTO 轉帳傳票作業明細 (借方代號, 借方科目, 借方金額, 貸方代號, 貸方科目, "
            "貸方金額, ID, NO) "
            "VALUES ('1101', '現金', '5', '4101', '銷貨收入', '5', '11305010001', 1)");
        交接區().g顯示代號 = "11305010001";
        auto* f = 開啟<frm傳票輸入作業>();
        const struct {
            const char* 單號;
            const char* 日期;
            const char* 訊息;
        } 例[] = {{"", "", "「單號」欄位不可為空白!"},
                  {"11305030001", "", "「日期」欄位不可為空白!"}};
        for (const auto& e : 例) {
            模態時<frm複製資料>([&](frm複製資料& d) {
                d.txt單號->setText(e.單號);
                d.txt日期->setText(e.日期);
                d.scmd複製->click();
            });
            f->複製傳票();
            QCOMPARE(記錄->最後內容(), QString(e.訊息));
            QCOMPARE(單值("SELECT count(*) FROM 轉帳傳票作業"), QString("1"));
        }
        QCOMPARE(f->txt單號->text(), QString("11305010001"));
    }

    void approvalLockAndDelete() {
        存傳票("V", "5");
        auto* f = 開啟<frm傳票輸入作業>();
        QVERIFY(交接區().g顯示代號.isEmpty());
        QCOMPARE(f->txt單號->text(), QString("11305010001"));
        QVERIFY(f->chk審單->isChecked());
        QCOMPARE(f->txt借方金額->text(), QString("5"));
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("此筆資料已審單, 故無法「修改」或「刪除」!"));
        f->執行按鈕("del");
        QCOMPARE(記錄->最後內容(), QString("此筆資料已審單, 故無法「修改」或「刪除」!"));
        // the delete's refusal as the save's: an error, not a warning
        QCOMPARE(記錄->最後標題(), QString("錯誤"));
        QVERIFY(記錄->紀錄().last().圖示 == 訊息圖示::錯誤);
        // unticked and saved: no longer approved, then deleted
        f->chk審單->setChecked(false);
        記錄->預定回答(訊息回答::是);
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("資料更新完畢!"));
        QCOMPARE(單值("SELECT coalesce(審單, '') FROM 轉帳傳票作業"), QString(""));
        記錄->預定回答(訊息回答::是);
        f->執行按鈕("del");
        QCOMPARE(記錄->最後內容(), QString("資料庫無任何資料, 請先新增資料!"));
        QCOMPARE(單值("SELECT count(*) FROM 轉帳傳票作業明細"), QString("0"));
    }

    // Unticking the box of an approved voucher lifts the lock for a delete
    // too, without a save first: the service is told the box's state.
    void approvalUntickedDelete() {
        存傳票("V", "5");
        auto* f = 開啟<frm傳票輸入作業>();
        QVERIFY(f->chk審單->isChecked());
        f->chk審單->setChecked(false);
        記錄->預定回答(訊息回答::是);
        f->執行按鈕("del");
        QCOMPARE(記錄->最後內容(), QString("資料庫無任何資料, 請先新增資料!"));
        QCOMPARE(單值("SELECT count(*) FROM 轉帳傳票作業"), QString("0"));
    }

    // Another station changed the voucher after this screen showed it: the
    // delete is refused and the voucher stays as that station stored it.
    void deleteOfAVoucherChangedElsewhereIsRefused() {
        存傳票({}, "100");
        auto* f = 開啟<frm傳票輸入作業>();
        QCOMPARE(f->txt借方金額->text(), QString("100"));
        執行("UPDATE 轉帳傳票作業明細 SET 借方金額 = '5000' WHERE NO = 1");
        執行("UPDATE 轉帳傳票作業明細 SET 貸方金額 = '5000' WHERE NO = 2");
        記錄->預定回答(訊息回答::是);
        f->執行按鈕("del");
        QCOMPARE(記錄->最後內容(), QString("此筆傳票已被其他使用者異動, 請先還原再修改!"));
        QCOMPARE(單值("SELECT group_concat(借方金額 || '/' || 貸方金額) FROM 轉帳傳票作業明細"),
                 QString("5000/0,0/5000"));
    }

    void quickFindOfAMissingNumber() {
        auto* f = 開啟<frm傳票輸入作業>();
        f->速查傳票("X1");
        QCOMPARE(記錄->最後內容(), QString("找不到傳票單號「X1」!"));
        QCOMPARE(記錄->最後標題(), QString("訊息"));
    }

    // The list's debit and credit amounts read right-aligned, the other
    // columns left, over every refill.
    void queryListAmountsRightAligned() {
        存傳票("", "1500");
        auto* f = 開啟<frm傳票輸入作業>();
        f->執行按鈕("search");
        auto* g = f->pic查詢明細表->MSHFlexGrid1;
        QVERIFY(g->列數() >= 1);
        for (int 次 = 0; 次 < 2; ++次) {
            for (int c = 0; c < g->欄數(); ++c) {
                const auto a =
                    Qt::Alignment(g->model()->index(0, c).data(Qt::TextAlignmentRole).toInt());
                QCOMPARE(a & Qt::AlignHorizontal_Mask,
                         c == 4 || c == 8 ? Qt::AlignRight : Qt::AlignLeft);
            }
            f->pic查詢明細表->確定查詢();
        }
    }

    // The query panel's boxes select their text on focus and take any key;
    // a 6-digit date is padded when left.
    void queryPanelKeys() {
        auto* f = 開啟<frm傳票輸入作業>();
        f->執行按鈕("search");
        auto* p = f->pic查詢明細表;
        p->scmd查詢條件->click();
        QLineEdit* 框 = p->txt查詢內容[0];
        QTest::keyClicks(框, "ab");
        QCOMPARE(框->text(), QString("ab"));
        QLineEdit* 起 = p->txt查詢內容[2];
        起->setFocus();
        QCOMPARE(起->selectedText(), 起->text());
        起->setText("130501");
        p->txt查詢內容[3]->setFocus();
        QCOMPARE(起->text(), QString("0130501"));
        框->setFocus();
        QCOMPARE(框->selectedText(), QString("ab"));
    }

    // Status panels 5 to 7: a wide empty one, "系統日期" and today.
    void statusBarShowsTheSystemDate() {
        auto* f = 開啟<frm傳票輸入作業>();
        QCOMPARE(f->狀態面板(5)->text(), QString());
        QCOMPARE(f->狀態面板(6)->text(), QString("系統日期"));
        QCOMPARE(f->狀態面板(7)->text(), QString("113/5/3"));
        f->執行按鈕("search");
        QCOMPARE(f->狀態面板(7)->text(), QString("113/5/3"));
    }

    void searchBySource() {
        執行("INSERT INTO 轉帳傳票作業 (ID, DATE, 單號) VALUES ('V1', '1130501', '銷貨S1'), "
             "('V2', '1130502', '進B1')");
        auto* f = 開啟<frm傳票輸入作業>();
        QCOMPARE(f->cbo來源->count(), 4);
        QCOMPARE(f->cbo來源->currentText(), QString("銷貨"));
    }

    // This year by default; a month 13 refused with the focus on its box; a
    // confirmed run approves and the dialog stays open.
    void batchApproval() {
        執行("INSERT INTO 轉帳傳票作業 (ID, DATE) VALUES ('A', '1130301'), ('B', '1120301')");
        auto* d = new frm整批審單作業;
        開啟的 << d;
        d->show();
        QTRY_COMPARE(d->txt年月_起->text(), QString("11301"));
        QCOMPARE(d->txt年月_末->text(), QString("11312"));
        d->txt年月_末->setText("11313");
        d->scmd確定->click();
        QCOMPARE(記錄->最後內容(), QString("「年月」日期輸入錯誤！"));
        QCOMPARE(記錄->最後標題(), QString("錯誤"));
        d->txt年月_起->setText("1301");  // four digits padded: 01301
        d->txt年月_末->setText("11312");
        記錄->預定回答(訊息回答::是);
        d->scmd確定->click();
        QCOMPARE(記錄->最後內容(), QString("整批審單成功!!"));
        QCOMPARE(記錄->最後標題(), QString("執行結果"));
        QVERIFY(記錄->紀錄().last().圖示 == 訊息圖示::驚嘆);
        QCOMPARE(d->txt年月_起->text(), QString("01301"));
        // Each month box selects its text when it gets the focus.
        for (QLineEdit* e : {d->txt年月_末, d->txt年月_起}) {
            e->deselect();
            d->activateWindow();
            e->setFocus(Qt::TabFocusReason);
            QTRY_COMPARE(e->selectedText(), e->text());
        }
        QCOMPARE(單值("SELECT group_concat(ID) FROM 轉帳傳票作業 WHERE 審單 = 'V'"), QString("A,B"));
        QVERIFY(d->isVisible());
    }
};

QTEST_MAIN(VoucherFormTest)
#include "傳票表單測試.moc"
