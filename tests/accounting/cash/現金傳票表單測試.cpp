// The cash voucher forms through their widgets: a new voucher typed and
// saved on both forms (the account and its class filled from the chart, the
// total following the lines, the number drawn), the checks before a save,
// the audit lock and the delete, and a voucher changed elsewhere.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QtTest>

#include "accounting/cash/frm現金傳票.h"
#include "core/frm複製資料.h"
#include "core/frm速查.h"
#include "core/表單交接.h"
#include "masters/accounts/frm會計科目輔助視窗.h"
#include "platform/forms/列印面板.h"
#include "platform/forms/報表選擇框.h"
#include "platform/forms/查詢面板.h"
#include "platform/forms/附屬工具列.h"
#include "platform/grid/清單表格.h"
#include "platform/reporting/報表版面.h"
#include "platform/reporting/報表輸出.h"
#include "platform/reporting/報表頁.h"
#include "support/單據表單夾具.h"
#include "support/模態時.h"

class CashVoucherFormTest : public QObject, public SlipFormFixture {
    Q_OBJECT

    frm現金傳票* 開(bool 收入) {
        if (收入) return 開啟<frm現金收入傳票>();
        return 開啟<frm現金支出傳票>();
    }

  private slots:
    void init() {
        開始(QDateTime(QDate(2024, 5, 3), QTime(9, 0)));
        執行("INSERT OR REPLACE INTO 會計科目資料 (會計科目, 科目名稱, 分類代號, 科目分類) "
             "VALUES ('6101', '薪資', '61', '營業費用')");
    }
    void cleanup() { QVERIFY(結束()); }

    void newVoucherTypedAndSaved_data() {
        QTest::addColumn<bool>("收入");
        QTest::newRow("payment") << false;
        QTest::newRow("receipt") << true;
    }
    void newVoucherTypedAndSaved() {
        QFETCH(bool, 收入);
        auto* f = 開(收入);
        QCOMPARE(f->txt日期->text(), QString("1130503"));
        // the cleared screen: no line sums nothing into the total
        QCOMPARE(f->txt合計->text(), QString());
        // no line, then a zero amount: refused, nothing stored
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("傳票明細不可為空白!"));
        輸入格(f->fml明細, 1, 1, "6101");
        QTRY_COMPARE(f->fml明細->文字(1, 2), QString("薪資"));
        QCOMPARE(f->fml明細->文字(1, 4), QString("61"));
        QCOMPARE(f->fml明細->文字(1, 5), QString("營業費用"));
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("序「1」金額不可為零!"));
        輸入格(f->fml明細, 1, 3, "100");
        輸入格(f->fml明細, 2, 1, "6101");
        輸入格(f->fml明細, 2, 3, "50");
        QTRY_COMPARE(f->txt合計->text(), QString("150"));
        f->txt日期->setText("");
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("「日期」欄位不可為空白!"));
        f->txt日期->setText("1130503");
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("資料儲存完畢!"));
        const QString 表 = 收入 ? "現金收入" : "現金支出";
        QCOMPARE(單值("SELECT 傳票單號 || '/' || 合計 FROM " + 表 + "資料"), QString("11305030001/150"));
        QCOMPARE(單值("SELECT group_concat(金額 || ':' || 分類代號) FROM " + 表 + "明細"), QString("100:61,50:61"));
    }

    // A new voucher saved starts the next one: the clerk typing on types a
    // second voucher, the first stays as saved. A change stays on the
    // voucher; a change of number goes to the lowest number.
    void afterSaveAndRenumber_data() { newVoucherTypedAndSaved_data(); }
    void afterSaveAndRenumber() {
        QFETCH(bool, 收入);
        const QString 表 = 收入 ? "現金收入" : "現金支出";
        執行("INSERT INTO " + 表 +
             "資料 (傳票單號, 異動日期, 合計) VALUES ('11304010001', '1130401', '7')");
        執行("INSERT INTO " + 表 +
             "明細 (會計科目, 科目名稱, 金額, 傳票單號, 序) "
             "VALUES ('6101', '薪資', '7', '11304010001', 1)");
        auto* f = 開(收入);
        輸入格(f->fml明細, 1, 1, "6101");
        輸入格(f->fml明細, 1, 3, "100");
        QTRY_COMPARE(f->txt合計->text(), QString("100"));
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("資料儲存完畢!"));
        QCOMPARE(f->目前模式(), QString("新增"));
        QCOMPARE(f->txt傳票單號->text(), QString());
        QVERIFY(!f->txt傳票單號->isReadOnly());
        QCOMPARE(f->txt日期->text(), QString("1130503"));
        QCOMPARE(f->fml明細->文字(1, 1), QString());
        QCOMPARE(f->txt合計->text(), QString());
        QVERIFY(!f->按鈕("del")->isEnabled());
        QCOMPARE(QApplication::focusWidget(), f->txt日期);
        // The next voucher typed is a voucher of its own.
        輸入格(f->fml明細, 1, 1, "6101");
        輸入格(f->fml明細, 1, 3, "30");
        QTRY_COMPARE(f->txt合計->text(), QString("30"));
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("資料儲存完畢!"));
        QCOMPARE(單值("SELECT group_concat(傳票單號 || ':' || 合計) FROM (SELECT * FROM " + 表 +
                      "資料 ORDER BY 傳票單號)"),
                 QString("11304010001:7,11305030001:100,11305030002:30"));

        // A change without a new number stays on the voucher, in 修改.
        f->執行按鈕("edit");
        QCOMPARE(f->txt傳票單號->text(), QString("11305030002"));
        輸入格(f->fml明細, 1, 3, "35");
        記錄->預定回答(訊息回答::是);
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("資料更新完畢!"));
        QCOMPARE(f->目前模式(), QString("修改"));
        QCOMPARE(f->txt傳票單號->text(), QString("11305030002"));
        QCOMPARE(f->txt合計->text(), QString("35"));

        // A new number: the lowest voucher is shown after the save.
        記錄->預定回答(訊息回答::是);
        QTest::mouseClick(f->txt傳票單號, Qt::LeftButton);
        QCOMPARE(記錄->最後內容(), QString("確定修改傳票單號?"));
        QVERIFY(!f->txt傳票單號->isReadOnly());
        f->txt傳票單號->setText("11305039999");
        記錄->預定回答(訊息回答::是);
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("資料更新完畢!"));
        QCOMPARE(f->目前模式(), QString("修改"));
        QCOMPARE(f->txt傳票單號->text(), QString("11304010001"));
        QCOMPARE(f->txt合計->text(), QString("7"));
        QVERIFY(f->txt傳票單號->isReadOnly());
        QCOMPARE(單值("SELECT count(*) FROM " + 表 + "資料 WHERE 傳票單號 = '11305039999'"),
                 QString("1"));
    }

    // The query panel's keys: the options as captioned, box 0 upper-cases,
    // the account takes 50 characters, the dates take digits only (full-width
    // ones as ASCII) and pad a 6-digit date when left, every box selects its
    // text on focus; the list with the audit column.
    void queryPanelKeys() {
        執行(
            "INSERT INTO 現金支出資料 (傳票單號, 異動日期, 審單, 合計) VALUES ('11305010001', "
            "'1130501', 'V', '5')");
        auto* f = 開(false);
        f->執行按鈕("search");
        auto* p = f->pic查詢明細表;
        QStringList 選項;
        for (auto* r : p->sopt查詢條件) 選項 << r->text();
        QCOMPARE(選項, (QStringList{"單　號", "代　號", "科　目", "說　明"}));
        QCOMPARE(p->scmd確定->text(), QString(" 確 定     "));
        QCOMPARE(p->scmd取消->text(), QString(" 取 消     "));
        QCOMPARE(p->條件框標題->text(), QString("選擇查詢條件"));
        QCOMPARE(p->MSHFlexGrid1->欄名(7), QString("審"));
        QCOMPARE(p->MSHFlexGrid1->文字(1, 7), QString("V"));
        p->scmd查詢條件->click();
        QLineEdit* 框 = p->txt查詢內容[0];
        QTest::keyClicks(框, "ab");
        QCOMPARE(框->text(), QString("AB"));
        p->選擇條件(2);
        QCOMPARE(框->maxLength(), 50);
        QLineEdit* 起 = p->txt查詢內容[2];
        起->setFocus();
        QCOMPARE(起->selectedText(), 起->text());
        起->clear();
        QTest::keyClicks(起, "x1");
        // What an input method commits, full-width.
        QInputMethodEvent 輸入;
        輸入.setCommitString(QString::fromUtf8("３０５０１"));
        QCoreApplication::sendEvent(起, &輸入);
        QCOMPARE(起->text(), QString("130501"));
        p->txt查詢內容[3]->setFocus();
        QCOMPARE(起->text(), QString("0130501"));
        框->setFocus();
        QCOMPARE(框->selectedText(), 框->text());
    }

    // The result list: the nine columns under their names and widths, the
    // amount right-aligned and every other column left, also after the list
    // is filled again.
    void resultListColumns_data() { newVoucherTypedAndSaved_data(); }
    void resultListColumns() {
        QFETCH(bool, 收入);
        const QString 表 = 收入 ? "現金收入" : "現金支出";
        執行("INSERT INTO " + 表 +
             "資料 (傳票單號, 異動日期, 審單, 合計) VALUES ('11305010001', "
             "'1130501', '', '1234')");
        執行("INSERT INTO " + 表 +
             "明細 (傳票單號, 序, 會計科目, 科目名稱, 金額, 科目分類, 說明) "
             "VALUES ('11305010001', 1, '6101', '薪資', '1234', '營業費用', '五月')");
        auto* f = 開(收入);
        f->執行按鈕("search");
        auto* g = f->pic查詢明細表->MSHFlexGrid1;
        QStringList 名;
        QVector<int> 寬;
        for (int c = 0; c < g->欄數(); ++c) {
            名 << g->欄名(c);
            寬 << g->欄寬(c);
        }
        QCOMPARE(名, (QStringList{"傳票單號", "日期", "代號", "科目", "金額", "分類", "說明", "審",
                                  "H傳票單號"}));
        QCOMPARE(寬, (QVector<int>{1200, 0, 1000, 3000, 800, 1200, 2400, 300, 0}));
        for (int 次 = 0; 次 < 2; ++次) {
            QCOMPARE(g->文字(1, 4), QString("1234"));
            for (int c = 0; c < g->欄數(); ++c) {
                const auto a =
                    Qt::Alignment(g->model()->index(0, c).data(Qt::TextAlignmentRole).toInt());
                QCOMPARE(a & Qt::AlignHorizontal_Mask, c == 4 ? Qt::AlignRight : Qt::AlignLeft);
            }
            f->pic查詢明細表->確定查詢();  // the list filled again
        }
    }

    // Cash is the voucher's other side: a line on it is refused, the form
    // saying which line under "警告", nothing stored.
    void lineOnCashIsRefused_data() { newVoucherTypedAndSaved_data(); }
    void lineOnCashIsRefused() {
        QFETCH(bool, 收入);
        auto* f = 開(收入);
        輸入格(f->fml明細, 1, 1, "6101");
        輸入格(f->fml明細, 1, 3, "100");
        輸入格(f->fml明細, 2, 1, "1101");
        輸入格(f->fml明細, 2, 3, "50");
        QTRY_COMPARE(f->txt合計->text(), QString("150"));
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("序「2」會計科目不可為現金科目「1101」!"));
        QCOMPARE(記錄->最後標題(), QString("警告"));
        const QString 表 = 收入 ? "現金收入" : "現金支出";
        QCOMPARE(單值("SELECT count(*) FROM " + 表 + "資料"), QString("0"));
        輸入格(f->fml明細, 2, 1, "6101");
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("資料儲存完畢!"));
    }

    // Enter on the last typed cell leaves the cursor on the empty row below:
    // that row is no line, and the voucher saves as the screen shows it.
    void enterOnTheLastLineLeavesNoEmptyLine() {
        auto* f = 開(false);
        輸入格(f->fml明細, 1, 1, "6101");
        QTRY_COMPARE(f->fml明細->文字(1, 2), QString("薪資"));
        輸入格(f->fml明細, 1, 3, "100");
        auto* t = f->fml明細;
        t->setFocus();
        t->設定作用中儲存格(1, 6);
        QVERIFY(t->開始編輯());
        t->編輯框()->setText("文具");
        QTest::keyClick(t->編輯框(), Qt::Key_Return);
        QTRY_COMPARE(t->目前列(), 2);
        QTRY_COMPARE(f->txt合計->text(), QString("100"));
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("資料儲存完畢!"));
        QCOMPARE(單值("SELECT group_concat(序 || ':' || 金額 || ':' || 說明) FROM 現金支出明細"),
                 QString("1:100:文具"));
        QCOMPARE(單值("SELECT 合計 FROM 現金支出資料"), QString("100"));
    }

    // Another station deletes the only voucher on the screen: the save is
    // refused and the screen kept; 修改 then finds none, and the total goes
    // with the grid's lines.
    void totalFollowsTheGridAfterTheVoucherIsDeletedElsewhere() {
        執行("INSERT INTO 現金支出資料 (傳票單號, 異動日期, 合計) VALUES ('11305010001', '1130501', '3000')");
        執行("INSERT INTO 現金支出明細 (會計科目, 科目名稱, 金額, 傳票單號, 序) "
             "VALUES ('6101', '薪資', '3000', '11305010001', 1)");
        交接區().g顯示代號 = "11305010001";
        auto* f = 開(false);
        QCOMPARE(f->txt合計->text(), QString("3000"));
        執行("DELETE FROM 現金支出明細");
        執行("DELETE FROM 現金支出資料");
        記錄->預定回答(訊息回答::是);
        f->執行按鈕("save");
        QCOMPARE(f->txt合計->text(), QString("3000"));
        f->執行按鈕("edit");
        QCOMPARE(記錄->最後內容(), QString("資料庫無任何資料, 請先新增資料!"));
        QVERIFY(f->fml明細->文字(1, 3).isEmpty());
        QCOMPARE(f->txt合計->text(), QString());
    }

    void auditLockAndDelete() {
        執行("INSERT INTO 現金支出資料 (傳票單號, 異動日期, 審單, 合計) VALUES ('11305010001', '1130501', 'V', '5')");
        執行("INSERT INTO 現金支出明細 (會計科目, 科目名稱, 金額, 傳票單號, 序) "
             "VALUES ('6101', '薪資', '5', '11305010001', 1)");
        交接區().g顯示代號 = "11305010001";
        auto* f = 開(false);
        QCOMPARE(f->txt傳票單號->text(), QString("11305010001"));
        QVERIFY(f->chk審單->isChecked());
        QCOMPARE(f->txt合計->text(), QString("5"));
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("此筆資料已審單, 故無法「修改」或「刪除」!"));
        f->執行按鈕("del");
        QCOMPARE(記錄->最後內容(), QString("此筆資料已審單, 故無法「修改」或「刪除」!"));
        // the delete's refusal as the save's: an error, not a warning
        QCOMPARE(記錄->最後標題(), QString("錯誤"));
        QVERIFY(記錄->紀錄().last().圖示 == 訊息圖示::錯誤);
        f->chk審單->setChecked(false);
        記錄->預定回答(訊息回答::是);
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("資料更新完畢!"));
        QCOMPARE(單值("SELECT coalesce(審單, '') FROM 現金支出資料"), QString(""));
        記錄->預定回答(訊息回答::是);
        f->執行按鈕("del");
        QCOMPARE(記錄->最後內容(), QString("資料庫無任何資料, 請先新增資料!"));
        QCOMPARE(單值("SELECT count(*) FROM 現金支出明細"), QString("0"));
    }

    void staleScreenIsNotSaved() {
        執行("INSERT INTO 現金收入資料 (傳票單號, 異動日期, 合計) VALUES ('11305010001', '1130501', '5')");
        執行("INSERT INTO 現金收入明細 (會計科目, 科目名稱, 金額, 傳票單號, 序) "
             "VALUES ('6101', '薪資', '5', '11305010001', 1)");
        交接區().g顯示代號 = "11305010001";
        auto* f = 開(true);
        執行("UPDATE 現金收入資料 SET 審單 = 'V'");
        輸入格(f->fml明細, 1, 3, "9");
        記錄->預定回答(訊息回答::是);
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("此筆傳票已被其他使用者異動, 請先還原再修改!"));
        QCOMPARE(單值("SELECT 金額 FROM 現金收入明細"), QString("5"));
    }

    // The voucher itself on the shared voucher layout, then the list by
    // date of the voucher's month.
    // The grid's keys by column: a code typed in lower case finds its
    // account; F9 and 輔助 work in the code and the text only; Delete leaves
    // the code, the account and the class alone (the amount is the grid's).
    void gridKeysByColumn() {
        執行("INSERT INTO 會計科目資料 (會計科目, 科目名稱, 分類代號, 科目分類) "
             "VALUES ('A101', '零用金', '11', '流動資產')");
        auto* f = 開(false);
        auto* t = f->fml明細;
        模態守衛<frm會計科目輔助視窗> 挑選([](frm會計科目輔助視窗& w) { w.reject(); },
                                         [t] { return t->目前欄(); });
        鍵入格(t, 1, 1, "a101");
        QTRY_COMPARE(t->文字(1, 2), QString("零用金"));
        QCOMPARE(t->文字(1, 1), QString("A101"));
        QCOMPARE(t->文字(1, 5), QString("流動資產"));
        輸入格(t, 1, 3, "100");
        輸入格(t, 1, 6, "文具");
        QCoreApplication::processEvents();
        struct 欄況 {
            int 欄;
            bool 輔助;
            QString 刪除後;
        };
        const 欄況 表[] = {{1, true, "A101"},  {2, false, "零用金"}, {5, false, "流動資產"},
                           {3, false, ""},     {6, true, ""}};
        for (const 欄況& k : 表) {
            t->setFocus();
            點格(t, 1, k.欄);
            QCOMPARE(t->目前欄(), k.欄);
            QCOMPARE(f->cmd輔助->isEnabled(), k.輔助);
            if (!k.輔助) QTest::keyClick(t, Qt::Key_F9);
            QTest::keyClick(t, Qt::Key_Delete);
            QCOMPARE(t->文字(1, k.欄), k.刪除後);
        }
        QCOMPARE(t->文字(1, 2), QString("零用金"));
        QCOMPARE(t->文字(1, 4), QString("11"));
        // F9 in the code of the next row opens the accounts: the only opening.
        點格(t, 2, 1);
        QTest::keyClick(t, Qt::Key_F9);
        QTRY_COMPARE(挑選.開啟時, QVector<int>{1});
        // The columns as wide as the voucher sheet has them, the code left.
        const double 字 = t->fontMetrics().horizontalAdvance(QLatin1Char('0'));
        const std::pair<int, double> 寬[] = {{1, 10}, {2, 28.5}, {3, 10}, {5, 11}, {6, 29}};
        for (const auto& [欄, 字數] : 寬) QCOMPARE(t->欄寬(欄), qRound(字數 * 字));
        QCOMPARE(Qt::Alignment(t->model()->index(0, 0).data(Qt::TextAlignmentRole).toInt()) &
                     Qt::AlignHorizontal_Mask,
                 Qt::AlignLeft);
    }

    // The amount is formatted before its length is measured: leading zeros
    // do not count, a number still too long once formatted is cut.
    void amountIsFormattedThenMeasured_data() {
        QTest::addColumn<QString>("輸入");
        QTest::addColumn<QString>("格內");
        QTest::addColumn<QString>("訊息");
        QTest::newRow("eleven characters with leading zeros") << "00000000012" << "12" << "";
        QTest::newRow("ten digits") << "1234567890" << "1234567890" << "";
        QTest::newRow("eleven digits") << "12345678901" << "1234567890" << "最多只可輸入10個字元!";
    }
    void amountIsFormattedThenMeasured() {
        QFETCH(QString, 輸入);
        QFETCH(QString, 格內);
        QFETCH(QString, 訊息);
        auto* f = 開(false);
        auto* t = f->fml明細;
        輸入格(t, 1, 1, "6101");
        QTRY_COMPARE(t->文字(1, 2), QString("薪資"));
        記錄->清除();
        鍵入格(t, 1, 3, 輸入);
        QCOMPARE(t->文字(1, 3), 格內);
        QCOMPARE(記錄->最後內容(), 訊息);
        QTRY_COMPARE(f->txt合計->text(), QString::number(格內.toLongLong()));
    }

    // Below a blank row the grid takes no key, the arrows included; the
    // total is left as it was while no row is a line; off the code and the
    // text the pick button turns grey and stays grey.
    void gridBelowBlankRowAndTotalWithoutLines() {
        auto* f = 開(false);
        auto* t = f->fml明細;
        // A new voucher's box is empty, not "0".
        QCOMPARE(f->txt合計->text(), QString());
        t->setFocus();
        點格(t, 3, 1);
        for (const auto 鍵 : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Right, Qt::Key_Left}) {
            QTest::keyClick(t, 鍵);
            QCOMPARE(t->目前列(), 3);
            QCOMPARE(t->目前欄(), 1);
        }
        // Row 1 moves as usual.
        點格(t, 1, 1);
        QTest::keyClick(t, Qt::Key_Down);
        QCOMPARE(t->目前列(), 2);

        const QColor 灰(0xC0, 0xC0, 0xC0);
        QVERIFY(f->cmd輔助->palette().color(QPalette::Button) != 灰);
        點格(t, 1, 3);
        QVERIFY(!f->cmd輔助->isEnabled());
        QCOMPARE(f->cmd輔助->palette().color(QPalette::Button), 灰);
        點格(t, 1, 1);
        QVERIFY(f->cmd輔助->isEnabled());
        QCOMPARE(f->cmd輔助->palette().color(QPalette::Button), 灰);

        輸入格(t, 1, 1, "6101");
        輸入格(t, 1, 3, "100");
        QTRY_COMPARE(f->txt合計->text(), QString("100"));
        點格(t, 1, 1);
        QVERIFY(f->cmd刪除->isEnabled());
        f->cmd刪除->click();
        QCOMPARE(t->文字(1, 1), QString());
        QCOMPARE(f->txt合計->text(), QString("100"));
    }

    // The total box shows the stored total of the voucher shown ("0" for an
    // empty one), never the one shown before, and is emptied by a display
    // that fails; a standard text chosen with F9 makes a line, and the total
    // is the lines' again.
    void totalIsTheVoucherShown() {
        執行("INSERT INTO 現金支出資料 (傳票單號, 異動日期, 合計) VALUES ('11305010001', '1130501', '500'), "
             "('11305010002', '1130501', '300'), ('11305010003', '1130501', '')");
        執行("INSERT INTO 現金支出明細 (會計科目, 科目名稱, 金額, 傳票單號, 序) "
             "VALUES ('6101', '薪資', '500', '11305010001', 1)");
        執行("INSERT INTO 摘要資料 (代號, 摘要說明) VALUES ('01', '車資')");
        交接區().g顯示代號 = "11305010001";
        auto* f = 開(false);
        QCOMPARE(f->txt傳票單號->text(), QString("11305010001"));
        QCOMPARE(f->txt合計->text(), QString("500"));
        f->執行按鈕("next");
        QCOMPARE(f->txt傳票單號->text(), QString("11305010002"));
        QCOMPARE(f->txt合計->text(), QString("300"));
        f->執行按鈕("next");
        QCOMPARE(f->txt合計->text(), QString("0"));
        // The lines cannot be read: the display fails and shows no total.
        執行("ALTER TABLE 現金支出明細 RENAME TO 現金支出明細_移開");
        f->執行按鈕("previous");
        QCOMPARE(f->txt傳票單號->text(), QString());
        QCOMPARE(f->txt合計->text(), QString());
        執行("ALTER TABLE 現金支出明細_移開 RENAME TO 現金支出明細");

        交接區().g顯示代號 = "11305010002";
        auto* g = 開(false);
        QCOMPARE(g->txt合計->text(), QString("300"));
        auto* t = g->fml明細;
        t->setFocus();
        點格(t, 1, 6);
        模態時<frm摘要輔助視窗>([](frm摘要輔助視窗& p) {
            QVERIFY(QTest::qWaitFor([&] { return p.MSHFlexGrid1->列數() > 0; }, 5000));
            p.MSHFlexGrid1->設定目前列(1);
            QTest::keyClick(p.MSHFlexGrid1, Qt::Key_Return);
        });
        QTest::keyClick(t, Qt::Key_F9);
        QCOMPARE(t->文字(1, 6), QString("車資"));
        QCOMPARE(g->txt合計->text(), QString("0"));
    }

    void printPanel() {
        執行("INSERT INTO 現金收入資料 (傳票單號, 異動日期, 合計) VALUES ('11305010001', '1130501', '5')");
        執行("INSERT INTO 現金收入明細 (會計科目, 科目名稱, 金額, 傳票單號, 序) "
             "VALUES ('6101', '薪資', '5', '11305010001', 1)");
        交接區().g顯示代號 = "11305010001";
        auto* f = 開(true);
        QStringList 印出;
        QString 版面;
        報表輸出::設定預覽處理([&](報表版面& r) {
            版面 = r.objectName();
            印出.clear();
            auto& 文件 = r.執行();
            for (int i = 0; i < 文件.頁數(); ++i)
                for (const char* 欄 : {"lbl抬頭", "txt傳票單號"})
                    for (const auto* 項 : 文件.頁(i).尋找(欄)) 印出 << 項->內容;
        });
        f->執行按鈕("print");
        auto* p = f->findChild<列印面板*>("pic列印");
        QVERIFY(p);
        QCOMPARE(p->lbl列印單筆->text(), QString("1130501"));
        f->sopt選擇報表->選項[2]->click();
        QCOMPARE(p->lbl列印單筆->text(), QString("11305010001"));
        p->ssc預覽列印->click();
        QCOMPARE(版面, QString("rpt傳票_xp"));
        QCOMPARE(印出, QStringList{"現金收入"});
        f->sopt選擇報表->選項[1]->click();
        p->ssc預覽列印->click();
        QCOMPARE(版面, QString("rpt現金收入明細表"));
        QCOMPARE(印出, QStringList{"11305010001"});
        報表輸出::設定預覽處理(nullptr);
    }

    // The number reads that fail say so under their own titles: the copy's
    // next number, and the newest voucher the edit key opens.
    void numberReadsFailUnderTheirTitles() {
        執行("INSERT INTO 現金支出資料 (傳票單號, 異動日期, 合計) VALUES ('11305010001', '1130501', '5')");
        交接區().g顯示代號 = "11305010001";
        auto* f = 開(false);
        QCOMPARE(f->txt傳票單號->text(), QString("11305010001"));
        執行("ALTER TABLE 現金支出資料 RENAME TO 現金支出資料_移開");
        記錄->清除();
        模態時<frm複製資料>([](frm複製資料& d) { d.reject(); });
        f->複製傳票();
        QVERIFY(!記錄->紀錄().isEmpty());
        QCOMPARE(記錄->紀錄().first().標題, QString("取得傳票單號流水號錯誤"));
        記錄->清除();
        f->執行按鈕("edit");
        QVERIFY(!記錄->紀錄().isEmpty());
        QCOMPARE(記錄->紀錄().first().標題, QString("取得所有傳票單號錯誤"));
        執行("ALTER TABLE 現金支出資料_移開 RENAME TO 現金支出資料");
    }

    // The toolbar's 離開 leaves at once over nothing unsaved (a new voucher
    // untouched, a stored one shown), and asks, No first, over an edit;
    // Esc still asks.
    void exitAsksOnlyOverAnUnsavedEdit_data() {
        QTest::addColumn<bool>("收入");
        QTest::newRow("payment") << false;
        QTest::newRow("receipt") << true;
    }
    void exitAsksOnlyOverAnUnsavedEdit() {
        QFETCH(bool, 收入);
        const QString 問句 = 收入 ? "確定離開現金收入傳票嗎？" : "確定離開現金支出傳票嗎？";
        {
            auto* f = 開(收入);
            QPointer<QWidget> 表單(f);
            f->執行按鈕("exit");
            QTRY_VERIFY(!表單 || !表單->isVisible());
            QVERIFY(記錄->紀錄().isEmpty());
        }
        {
            auto* f = 開(收入);
            QPointer<QWidget> 表單(f);
            輸入格(f->fml明細, 1, 1, "6101");
            QTRY_COMPARE(f->fml明細->文字(1, 2), QString("薪資"));
            記錄->預定回答(訊息回答::否);
            f->執行按鈕("exit");
            QCOMPARE(記錄->最後內容(), 問句);
            QCOMPARE(記錄->紀錄().last().預設按鈕, 1);
            QVERIFY(表單 && 表單->isVisible());
            記錄->清除();
            記錄->預定回答(訊息回答::否);
            QTest::keyClick(f, Qt::Key_Escape);
            QCOMPARE(記錄->最後內容(), 問句);
            f->執行按鈕("exit");  // answered Yes
            QTRY_VERIFY(!表單 || !表單->isVisible());
        }
    }

    // The quick find asks for a voucher number ("傳票單號:"), as the kind
    // "傳票" makes it, on both forms.
    void quickFindAsksForAVoucherNumber_data() { exitAsksOnlyOverAnUnsavedEdit_data(); }
    void quickFindAsksForAVoucherNumber() {
        QFETCH(bool, 收入);
        auto* f = 開(收入);
        QString 標籤;
        模態時<frm速查>([&](frm速查& d) {
            標籤 = d.findChild<QLabel*>("lbl代號")->text();
            d.reject();
        });
        f->Toolbar2->按鈕("速查")->trigger();
        QTRY_COMPARE(標籤, QString("傳票單號:"));
        QCOMPARE(交接區().g速查, QString("傳票"));
    }

    // 列印單筆 and 列印全部 lock the range boxes, 列印範圍 unlocks them and
    // takes the focus to the first, as on the transfer voucher.
    void printRangeBoxesFollowTheOption() {
        auto* f = 開(false);
        f->執行按鈕("print");
        auto* p = f->findChild<列印面板*>("pic列印");
        QVERIFY(p);
        const auto 可編輯 = [p] {
            return !p->txt列印範圍[0]->isReadOnly() && !p->txt列印範圍[1]->isReadOnly();
        };
        const auto 唯讀 = [p] {
            return p->txt列印範圍[0]->isReadOnly() && p->txt列印範圍[1]->isReadOnly();
        };
        QCOMPARE(p->選擇(), 0);
        QVERIFY(唯讀());
        p->sopt條件設定[2]->click();
        QVERIFY(可編輯());
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(p->txt列印範圍[0]));
        p->sopt條件設定[1]->click();
        QVERIFY(唯讀());
        p->sopt條件設定[0]->click();
        QVERIFY(唯讀());
    }

    void quickFindOfAMissingNumber() {
        auto* f = 開(false);
        f->速查傳票("X1");
        QCOMPARE(記錄->最後內容(), QString("找不到傳票單號「X1」!"));
    }
};

QTEST_MAIN(CashVoucherFormTest)
#include "現金傳票表單測試.moc"
