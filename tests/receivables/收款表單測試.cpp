// The receipt write-off form through its real widgets on a database made for
// each test: the empty start, a new receipt from the customer's open slips
// with the batch write-off, its save and the saved receipt shown, a change,
// Enter in the locked customer box, the checks, the voucher key's rights,
// the delete.

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QtTest>
#include <memory>

#include "core/工作階段.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/database/資料庫.h"
#include "platform/forms/列印面板.h"
#include "platform/forms/報表選擇框.h"
#include "platform/forms/查詢面板.h"
#include "platform/forms/訊息.h"
#include "platform/grid/清單表格.h"
#include "platform/forms/附屬工具列.h"
#include "platform/system/系統.h"
#include "receivables/frm收款銷帳作業.h"
#include "銷帳表單夾具.h"

class ReceiptFormTest : public QObject, public WriteOffFormFixture {
    Q_OBJECT

    收款銷帳表單* 開啟() { return WriteOffFormFixture::開啟<frm收款銷帳作業1>(); }
    void 輸入客戶(收款銷帳表單* f, const QString& 代號) {
        f->txt客戶代號->setFocus();
        f->txt客戶代號->setText(代號);
        QTest::keyClick(f->txt客戶代號, Qt::Key_Return);
    }
    // A new receipt of cash spread by the batch write-off, saved.
    void 新收款(收款銷帳表單* f, const QString& 現金) {
        QVERIFY(f->執行按鈕("add"));
        輸入客戶(f, "C1");
        f->txt現金->setText(現金);
        f->scmd整批銷帳->click();
        記錄->清除();
        QTest::keyClick(f, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), QString("資料儲存完畢!"));
    }

  private slots:
    void init() {
        準備();
        執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱) VALUES ('C1', '甲公司')");
        for (const auto& [單, 月, 總] : {std::tuple{"S1", "11402", "300"}, std::tuple{"S2", "11403", "500"},
                                          std::tuple{"S3", "11403", "400"}})
            執行("INSERT INTO 銷貨資料 (銷貨單號, 客戶代號, 請款年月, 應收總計, 已收金額) VALUES "
                 "(?, 'C1', ?, ?, '0')",
                 {單, 月, 總});
    }
    void cleanup() { QVERIFY(收拾()); }

    void registeredForTheMenu() {
        for (const char* n : {"frm收款銷帳作業", "frm收款銷帳作業1"})
            QVERIFY2(主選單::已註冊功能表單(QString::fromUtf8(n)), n);
    }

    void anEmptyTableResetsTheReceivedAmounts() {
        執行("UPDATE 銷貨資料 SET 已收金額 = '120'");
        auto* f = 開啟();
        QCOMPARE(記錄->最後內容(), QString("資料庫無任何資料, 請先新增資料!"));
        QCOMPARE(f->目前模式(), QString("修改"));
        QVERIFY(!f->按鈕("save")->isEnabled());
        QCOMPARE(單值("SELECT count(*) FROM 銷貨資料 WHERE 已收金額 <> '0'"), QString("0"));
    }

    void aNewReceiptFromTheOpenSlipsIsSavedAndShown() {
        auto* f = 開啟();
        QVERIFY(f->執行按鈕("add"));
        QCOMPARE(f->txt日期->text(), QString("1140305"));
        QCOMPARE(f->txt已兌現->text(), QString("N"));
        輸入客戶(f, "甲公司");
        QCOMPARE(f->txt客戶代號->text(), QString("C1"));
        QCOMPARE(f->lbl客戶簡稱->text(), QString("甲公司"));
        QCOMPARE(f->明細筆數(), 3);
        QCOMPARE(f->fml明細->文字(2, 2), QString("S2"));
        QCOMPARE(f->lbl未收合計->text(), QString("1200"));
        f->txt現金->setText("1000");
        QCOMPARE(f->lbl合計->text(), QString("1000"));
        f->scmd整批銷帳->click();
        QCOMPARE(f->fml明細->文字(3, 6), QString("200"));
        QCOMPARE(f->lbl沖帳合計->text(), QString("1000"));
        QCOMPARE(f->lbl收款未銷->text(), QString("0"));
        QCOMPARE(f->lbl總未收款->text(), QString("200"));
        記錄->清除();
        QTest::keyClick(f, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), QString("資料儲存完畢!"));
        QCOMPARE(記錄->最後標題(), QString("資料儲存"));
        QCOMPARE(f->目前模式(), QString("修改"));
        QCOMPARE(f->txt銷帳單號->text(), QString("1140305001"));
        QCOMPARE(f->目前銷帳單號(), QString("1140305001"));
        QCOMPARE(f->fml明細->文字(1, 10), QString("Y"));
        QVERIFY(!f->txt傳票單號->text().isEmpty());
        QCOMPARE(單值("SELECT 已收金額 FROM 銷貨資料 WHERE 銷貨單號 = 'S3'"), QString("200"));
        QCOMPARE(單值("SELECT 請款 FROM 銷貨資料 WHERE 銷貨單號 = 'S2'"), QString("Y"));
        QCOMPARE(單值("SELECT 人員 FROM 記錄_收款"), QString("王小明"));
    }

    // Enter in the locked customer box of a saved receipt loads nothing over
    // its lines; a change then takes back exactly what was stored.
    void aSavedReceiptKeepsItsLinesAndChanges() {
        auto* f = 開啟();
        新收款(f, "1000");
        QVERIFY(f->txt客戶代號->isReadOnly());
        QTest::keyClick(f->txt客戶代號, Qt::Key_Return);
        QCOMPARE(f->明細筆數(), 3);
        QCOMPARE(f->fml明細->文字(3, 6), QString("200"));
        輸入格(f->fml明細, 3, 6, "100");
        記錄->清除();
        QTest::keyClick(f, Qt::Key_F8);
        QCOMPARE(記錄->紀錄().at(0).內容, QString("確定更新此筆資料?"));
        QCOMPARE(記錄->最後內容(), QString("資料更新完畢!"));
        QCOMPARE(單值("SELECT 已收金額 FROM 銷貨資料 WHERE 銷貨單號 = 'S3'"), QString("100"));
        QCOMPARE(單值("SELECT 收款未銷 FROM 收款銷帳資料"), QString("100"));
        QCOMPARE(單值("SELECT count(*) FROM 銷貨收款金額不符合"), QString("0"));
    }

    // A receipt whose customer row is missing is still stored: it is shown
    // locked with the display error, never taken for one deleted (which
    // moves on and would let the cash be keyed in again); the moves go on
    // from it.
    void aReceiptOfAMissingCustomerIsShownLocked() {
        執行("INSERT INTO 收款銷帳資料 (銷帳單號, 客戶代號, 日期, 請款年月, 現金, 合計, 支票金額, "
             "收款未銷) VALUES ('1140301001', 'C1', '1140301', '11403', '100', '100', '0', '0'), "
             "('1140302001', 'C9', '1140302', '11403', '200', '200', '0', '0')");
        auto* f = 開啟();
        檢查鎖定顯示(f, "1140302001", "依銷帳單號顯示資料發生錯誤!");
        QCOMPARE(單值("SELECT count(*) FROM 收款銷帳資料"), QString("2"));
        記錄->清除();
        QTest::keyClick(f, Qt::Key_PageUp);
        QCOMPARE(f->目前銷帳單號(), QString("1140301001"));
        QCOMPARE(f->txt現金->text(), QString("100"));
        QVERIFY(記錄->紀錄().isEmpty());
    }

    void theChecksComeInOrder() {
        auto* f = 開啟();
        QVERIFY(f->執行按鈕("add"));
        QTest::keyClick(f, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), QString("「客戶」、「日期」欄位不可為空白!"));
        輸入客戶(f, "C1");
        f->txt日期->setText("1140231");
        QTest::keyClick(f, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), QString("「日期」日期輸入錯誤!"));
        f->txt日期->setText("1140301");
        QTest::keyClick(f, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), QString("至少要有一筆銷帳資料才可儲存!"));
        QCOMPARE(記錄->最後標題(), QString("警告"));
        // Writing off more than is open is refused and the form keeps its input.
        輸入格(f->fml明細, 1, 6, "900");
        QTest::keyClick(f, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), QString("銷貨單號 S1 的沖帳與折讓超過未收金額!"));
        QCOMPARE(f->目前模式(), QString("新增"));
        QCOMPARE(f->fml明細->文字(1, 6), QString("900"));
        QCOMPARE(單值("SELECT count(*) FROM 收款銷帳資料"), QString("0"));
    }

    // A customer's code typed and left with Tab is looked up by the save:
    // found, its name and open slips come as Enter brings them, and the
    // write-off is saved; a code no customer has is named as wrong, kept in
    // its box, never called empty.
    void aCustomerLeftWithTabIsLookedUpAtTheSave() {
        auto* f = 開啟();
        QVERIFY(f->執行按鈕("add"));
        const auto 離開 = [f](const QString& 代號) {
            f->txt客戶代號->setFocus();
            f->txt客戶代號->clear();
            f->txt客戶代號->setText(代號);  // a short name too (keys type no Chinese)
            QTest::keyClick(f->txt客戶代號, Qt::Key_Tab);
            QVERIFY(f->lbl客戶簡稱->text().isEmpty());
        };
        離開("無此");
        QTest::keyClick(f, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), QString("「客戶」輸入錯誤!"));
        QCOMPARE(f->txt客戶代號->text(), QString("無此"));
        QCOMPARE(f->focusWidget(), static_cast<QWidget*>(f->txt客戶代號));
        // A short name: the code, the name and the open slips.
        離開("甲公司");
        QTest::keyClick(f, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), QString("至少要有一筆銷帳資料才可儲存!"));
        QCOMPARE(f->txt客戶代號->text(), QString("C1"));
        QCOMPARE(f->lbl客戶簡稱->text(), QString("甲公司"));
        QCOMPARE(f->fml明細->文字(2, 2), QString("S2"));
        // The code with lines loaded by 確定: the lines stay and are saved.
        離開("C1");
        f->scmd確定請款年月->click();
        f->txt現金->setText("300");
        f->scmd整批銷帳->click();
        QVERIFY(f->lbl客戶簡稱->text().isEmpty());
        QTest::keyClick(f, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), QString("資料儲存完畢!"));
        QCOMPARE(單值("SELECT 客戶代號 FROM 收款銷帳資料"), QString("C1"));
        QCOMPARE(單值("SELECT 已收金額 FROM 銷貨資料 WHERE 銷貨單號 = 'S1'"), QString("300"));
    }

    // The receipt's toolbar captions and condition buttons keep their blanks.
    void theToolbarAndConditionCaptionsKeepTheirBlanks() {
        auto* f = 開啟();
        for (const auto& [鍵, 標題] :
             {std::pair{"add", "新增  "}, std::pair{"edit", "修改  "},
              std::pair{"first", "  第一筆  "}, std::pair{"last", "最末筆"}})
            QCOMPARE(f->按鈕(鍵)->text(), QString(標題));
        QCOMPARE(f->pic查詢明細表->scmd確定->text(), QString(" 確 定     "));
        QCOMPARE(f->pic查詢明細表->scmd取消->text(), QString(" 取 消     "));
    }

    // An amount is kept as a whole number without leading zeros; an entry
    // longer than the column takes (10 bytes for an amount, 50 for the
    // remark) is cut and said.
    void theGridCutsLongEntries() {
        auto* f = 開啟();
        QVERIFY(f->執行按鈕("add"));
        輸入客戶(f, "C1");
        const QString 長備註 = QString(24, QChar(0x6B3E)) + "abc";  // 48 + 3 bytes
        const struct {
            int 欄;
            QString 輸入, 格內, 訊息;
        } 例[] = {
            {6, "0012", "12", ""},
            {6, "12.6", "13", ""},
            {7, "00000000012", "12", "最多只可輸入10個字元!"},
            {6, "12345678901", "1234567890", "最多只可輸入10個字元!"},
            {9, 長備註, 長備註.left(26), "最多只可輸入50個字元!"},
            {9, 長備註.left(26), 長備註.left(26), ""},
        };
        for (const auto& c : 例) {
            記錄->清除();
            輸入格(f->fml明細, 1, c.欄, c.輸入);
            QCOMPARE(f->fml明細->文字(1, c.欄), c.格內);
            QCOMPARE(記錄->最後內容(), c.訊息);
            if (!c.訊息.isEmpty()) QCOMPARE(記錄->最後標題(), QString("訊息"));
        }
    }

    // The cash and cheque boxes take digits only: a point, a sign or a plus
    // typed is refused, and the total is the sum of the digits typed.
    void theAmountBoxesTakeDigitsOnly() {
        auto* f = 開啟();
        QVERIFY(f->執行按鈕("add"));
        for (QLineEdit* 框 : {f->txt現金, f->txt支票金額}) QCOMPARE(鍵入後(框, "1.5-2+0"), QString("1520"));
        QCOMPARE(f->lbl合計->text(), QString("3040"));
    }

    // A click in an empty 本次沖帳 of a line writes off what the line still
    // owes, a click in a filled one changes nothing; in a row below the
    // lines (none loaded, or the grid emptied by typing a code) it puts 0.
    void aClickInTheWriteOffCell() {
        執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱) VALUES ('C2', '乙商行')");
        auto* f = 開啟();
        QVERIFY(f->執行按鈕("add"));
        auto* t = f->fml明細;
        const auto 點格 = [t](int 列, int 欄) {
            const QRect r = t->visualRect(t->model()->index(列 - 1, 欄 - 1));
            QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, r.center());
        };
        輸入客戶(f, "C1");
        點格(2, 6);
        QCOMPARE(t->文字(2, 6), QString("500"));
        QCOMPARE(f->lbl沖帳合計->text(), QString("500"));
        輸入格(t, 2, 6, "100");
        點格(2, 6);
        QCOMPARE(t->文字(2, 6), QString("100"));
        輸入客戶(f, "C2");
        QCOMPARE(f->明細筆數(), 0);
        點格(1, 6);
        QCOMPARE(t->文字(1, 6), QString("0"));
        f->txt客戶代號->setFocus();
        f->txt客戶代號->setText("C");
        QCOMPARE(t->文字(1, 6), QString(""));
        點格(3, 6);
        QCOMPARE(t->文字(3, 6), QString("0"));
        QCOMPARE(f->明細筆數(), 0);
    }

    void theVoucherKeyNeedsAccountingRights() {
        auto* f = 開啟();
        新收款(f, "300");
        g().g會計細部 = "0";
        記錄->清除();
        f->pic附屬工具列->按鈕("傳票")->trigger();
        QCOMPARE(記錄->最後內容(), QString("你的權限無法使用該項功能!"));
    }

    // F2 lists the receipts newest first; a row opens in 修改.
    void theSearchListOpensAReceipt() {
        auto* f = 開啟();
        新收款(f, "300");
        新收款(f, "200");
        QTest::keyClick(f, Qt::Key_F2);
        QCOMPARE(f->目前模式(), QString("查詢"));
        auto* 清單 = f->pic查詢明細表->MSHFlexGrid1;
        QCOMPARE(清單->列數(), 2);
        QCOMPARE(f->狀態面板(2)->text(), QString("2"));
        清單->設定目前列(2);
        QTest::keyClick(清單, Qt::Key_Return);
        QCOMPARE(f->目前模式(), QString("修改"));
        QCOMPARE(f->txt銷帳單號->text(), QString("1140305001"));
        QCOMPARE(f->fml明細->文字(1, 6), QString("300"));
    }

    // F4: the check slip of the receipt shown; an empty selection says so.
    void thePrintPanelDefaultsAndAnEmptySelection() {
        auto* f = 開啟();
        新收款(f, "300");
        QTest::keyClick(f, Qt::Key_F4);
        QCOMPARE(f->目前模式(), QString("列印"));
        auto* p = f->pic列印;
        QCOMPARE(p->lbl列印單筆->text(), QString("1140305001"));
        QCOMPARE(p->txt列印範圍[2]->text(), QString("1140305001"));
        QVERIFY(f->opt選擇[1]->isChecked());
        QCOMPARE(p->txt列印範圍[0]->text(), QString("1140101"));
        QCOMPARE(p->txt列印範圍[1]->text(), QString("1140331"));
        f->sopt選擇報表->選項[3]->click();
        QVERIFY(f->opt選擇[0]->isChecked());
        QCOMPARE(p->txt列印範圍[3]->text(), QString("zzzzzzzzzz"));
        p->txt列印範圍[0]->setText("1140401");
        記錄->清除();
        f->列印收款銷帳報表(0);
        QCOMPARE(記錄->最後內容(), QString("資料庫中沒有符合條件的資料!"));
        QCOMPARE(記錄->最後標題(), QString("訊息"));
        QCOMPARE(g().g列印參數5, QString("1140401"));
    }

    void deleteTakesTheAmountsBack() {
        auto* f = 開啟();
        新收款(f, "800");
        記錄->清除();
        QTest::keyClick(f, Qt::Key_F3);
        QCOMPARE(記錄->紀錄().at(0).內容, QString("確定要刪除此筆資料?"));
        QVERIFY(記錄->紀錄().size() >= 2);
        QCOMPARE(記錄->紀錄().at(1).內容, QString("資料刪除完畢!"));
        QCOMPARE(單值("SELECT count(*) FROM 收款銷帳資料"), QString("0"));
        QCOMPARE(單值("SELECT count(*) FROM 銷貨資料 WHERE 已收金額 <> '0'"), QString("0"));
        QCOMPARE(記錄->最後內容(), QString("資料庫無任何資料, 請先新增資料!"));
    }
};

QTEST_MAIN(ReceiptFormTest)
#include "收款表單測試.moc"
