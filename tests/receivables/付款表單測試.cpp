// The payment write-off form through its real widgets on a database made for
// each test: the empty start, a payment from the vendor's received slips with
// the batch write-off, its save and voucher, the cashing lock, the checks,
// the search list, the print panel's reports, the delete.

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "core/工作階段.h"
#include "platform/database/資料庫.h"
#include "platform/forms/列印面板.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/報表選擇框.h"
#include "platform/forms/查詢面板.h"
#include "platform/forms/訊息.h"
#include "platform/grid/清單表格.h"
#include "platform/system/系統.h"
#include "receivables/frm收款銷帳作業.h"
#include "銷帳表單夾具.h"

class PaymentFormTest : public QObject, public WriteOffFormFixture {
    Q_OBJECT

    frm付款銷帳作業* 開啟() { return WriteOffFormFixture::開啟<frm付款銷帳作業>(); }
    void 輸入廠商(frm付款銷帳作業* f, const QString& 文字) {
        f->txt廠商代號->setFocus();
        f->txt廠商代號->setText(文字);
        QTest::keyClick(f->txt廠商代號, Qt::Key_Return);
    }
    void 新付款(frm付款銷帳作業* f, const QString& 現金) {
        QVERIFY(f->執行按鈕("add"));
        輸入廠商(f, "V1");
        f->txt現金->setText(現金);
        f->scmd整批銷帳->click();
        記錄->清除();
        QTest::keyClick(f, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), QString("資料儲存完畢!"));
    }

  private slots:
    void init() {
        準備();
        執行("INSERT INTO 廠商資料 (廠商代號, 廠商簡稱, 停用日期) VALUES ('V1', '乙料行', '1130101')");
        for (const auto& [單, 月, 總, 確認] :
             {std::tuple{"P1", "11402", "300", "Y"}, std::tuple{"P2", "11403", "500", "Y"},
              std::tuple{"P3", "11403", "400", "Y"}, std::tuple{"P4", "", "900", ""}})
            執行("INSERT INTO 進貨資料 (進貨單號, 廠商代號, 請款年月, 總計, 已付金額, 帳款確認) VALUES "
                 "(?, 'V1', ?, ?, '0', ?)",
                 {單, 月, 總, 確認});
    }
    void cleanup() { QVERIFY(收拾()); }

    void registeredForTheMenu() { QVERIFY(主選單::已註冊功能表單(QStringLiteral("frm付款銷帳作業"))); }

    void anEmptyTableResetsThePaidAmounts() {
        執行("UPDATE 進貨資料 SET 已付金額 = '120'");
        auto* f = 開啟();
        QCOMPARE(f->windowTitle(), QString("付款銷帳作業"));
        QCOMPARE(記錄->最後內容(), QString("資料庫無任何資料, 請先新增資料!"));
        QVERIFY(!f->按鈕("save")->isEnabled());
        QCOMPARE(單值("SELECT count(*) FROM 進貨資料 WHERE 已付金額 <> '0'"), QString("0"));
    }

    // The payment's cash and cheque boxes take digits and the minus sign; a
    // point or a plus typed is refused.
    void theAmountBoxesTakeDigitsAndMinus() {
        auto* f = 開啟();
        QVERIFY(f->執行按鈕("add"));
        for (QLineEdit* 框 : {f->txt現金, f->txt支票金額}) {
            QCOMPARE(鍵入後(框, "1.5+2"), QString("152"));
            QCOMPARE(鍵入後(框, "-30"), QString("-30"));
        }
    }

    void theGridHasElevenColumns() {
        auto* f = 開啟();
        QCOMPARE(f->fml明細->欄數(), 11);
        QCOMPARE(f->fml明細->欄標題(10), QString("原本次沖漲"));
        QVERIFY(f->fml明細->欄隱藏(9));
        QVERIFY(!f->fml明細->欄隱藏(8));
        QCOMPARE(f->findChild<QLineEdit*>("txt付款單號"), f->txt付款單號);
        QVERIFY(f->findChild<QLineEdit*>("txt付款銀行"));
        QVERIFY(!f->findChild<QLineEdit*>("txt票面銀行"));
        QVERIFY(f->findChild<QLabel*>("lbl付款未銷"));
    }

    // A deactivated vendor with open payables is found by its short name; the
    // slips not received are not listed.
    void aNewPaymentFromTheOpenSlipsIsSavedWithItsVoucher() {
        auto* f = 開啟();
        QVERIFY(f->執行按鈕("add"));
        QCOMPARE(f->txt日期->text(), QString("1140305"));
        輸入廠商(f, "乙料行");
        QCOMPARE(f->txt廠商代號->text(), QString("V1"));
        QCOMPARE(f->lbl廠商簡稱->text(), QString("乙料行"));
        QCOMPARE(f->明細筆數(), 3);
        QCOMPARE(f->fml明細->文字(1, 2), QString("P1"));
        QCOMPARE(f->lbl未付合計->text(), QString("1200"));
        f->txt現金->setText("700");
        f->txt支票金額->setText("400");
        QCOMPARE(f->lbl合計->text(), QString("1100"));
        f->scmd整批銷帳->click();
        QCOMPARE(f->fml明細->文字(3, 6), QString("300"));
        QCOMPARE(f->lbl付款未銷->text(), QString("0"));
        QCOMPARE(f->lbl總未付款->text(), QString("100"));
        記錄->清除();
        QTest::keyClick(f, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), QString("資料儲存完畢!"));
        QCOMPARE(f->目前模式(), QString("修改"));
        QCOMPARE(f->txt付款單號->text(), QString("1140305001"));
        QCOMPARE(f->fml明細->文字(1, 9), QString("Y"));
        QCOMPARE(f->txt傳票單號->text(), QString("11403050001"));
        QCOMPARE(單值("SELECT 已付金額 FROM 進貨資料 WHERE 進貨單號 = 'P3'"), QString("300"));
        QCOMPARE(單值("SELECT 借方金額 FROM 轉帳傳票作業明細 WHERE NO = 1"), QString("1100"));
        QCOMPARE(單值("SELECT 人員 FROM 記錄_付款"), QString("王小明"));
        QCOMPARE(單值("SELECT count(*) FROM 進貨付款金額不符合"), QString("0"));
    }

    // The header's tab order of the payment form: the cheque before the cash.
    // A payment whose vendor row is missing is shown cleared and locked with
    // the payment's display error; the form stays on its number.
    void aPaymentOfAMissingVendorIsShownLocked() {
        執行("INSERT INTO 付款銷帳資料 (付款單號, 廠商代號, 日期, 請款年月, 現金, 合計, 支票金額, "
             "付款未銷) VALUES ('1140302001', 'V9', '1140302', '11403', '200', '200', '0', '0')");
        auto* f = 開啟();
        檢查鎖定顯示(f, "1140302001", "依付款單號顯示資料發生錯誤!");
        QCOMPARE(單值("SELECT count(*) FROM 付款銷帳資料"), QString("1"));
    }

    void tabFollowsThePaymentOrder() {
        auto* f = 開啟();
        QVERIFY(f->執行按鈕("add"));
        const QStringList 次序{"txt日期", "txt支票金額", "txt支票號碼", "txt到期日", "txt付款銀行",
                               "txt現金", "chk匯款", "txt請款年月", "txt備註"};
        f->txt日期->setFocus();
        for (int i = 1; i < 次序.size(); ++i) {
            QTest::keyClick(f->focusWidget(), Qt::Key_Tab);
            QCOMPARE(f->focusWidget() ? f->focusWidget()->objectName() : QString(), 次序[i]);
        }
    }

    // The captions as the payment's Part gives them: the toolbar's with their
    // blanks, the header's spaced with half-width blanks, the condition
    // frame's buttons, the print panel's vendor and bank buttons.
    void theCaptionsKeepTheirBlanks() {
        auto* f = 開啟();
        for (const auto& [鍵, 標題] :
             {std::pair{"add", "新增  "}, std::pair{"edit", "修改  "},
              std::pair{"first", "  第一筆  "}, std::pair{"search", "查詢"}})
            QCOMPARE(f->按鈕(鍵)->text(), QString(標題));
        for (const auto& [框, 標題] :
             {std::pair{"txt日期", "日        期:"}, std::pair{"txt到期日", "到  期  日:"},
              std::pair{"txt現金", "現        金:"}, std::pair{"txt備註", "備        註:"},
              std::pair{"txt廠商代號", "廠商名稱:"}}) {
            auto* l = f->findChild<QLabel*>(QString("lbl") + 框);
            QVERIFY2(l, 框);
            QCOMPARE(l->text(), QString(標題));
        }
        QCOMPARE(f->pic查詢明細表->scmd確定->text(), QString(" 確 定     "));
        QCOMPARE(f->pic查詢明細表->scmd取消->text(), QString(" 取 消     "));
        QCOMPARE(f->findChild<QPushButton*>("scmd廠商")->text(), QString("廠       商:"));
        QCOMPARE(f->findChild<QPushButton*>("scmd付款銀行_報表")->text(), QString("付款銀行:"));
    }

    // A vendor's code typed and left with Tab is looked up by the save (its
    // open slips loaded), or named as wrong, never called empty.
    void aVendorLeftWithTabIsLookedUpAtTheSave() {
        執行("UPDATE 廠商資料 SET 停用日期 = ''");
        auto* f = 開啟();
        QVERIFY(f->執行按鈕("add"));
        const struct {
            const char* 鍵;
            const char* 訊息;
            const char* 留下;
            int 列數;
        } 表[] = {{"無此", "「廠商」輸入錯誤!", "無此", 0},
                  {"V1", "至少要有一筆銷帳資料才可儲存!", "V1", 3},
                  {"乙料行", "至少要有一筆銷帳資料才可儲存!", "V1", 3}};
        for (const auto& c : 表) {
            f->txt廠商代號->setFocus();
            f->txt廠商代號->setText(QString::fromUtf8(c.鍵));
            QTest::keyClick(f->txt廠商代號, Qt::Key_Tab);
            QVERIFY(f->lbl廠商簡稱->text().isEmpty());
            QTest::keyClick(f, Qt::Key_F8);
            QCOMPARE(記錄->最後內容(), QString::fromUtf8(c.訊息));
            QCOMPARE(f->txt廠商代號->text(), QString::fromUtf8(c.留下));
            QCOMPARE(f->fml明細->文字(1, 2).isEmpty(), c.列數 == 0);
        }
        QCOMPARE(f->lbl廠商簡稱->text(), QString("乙料行"));
        QCOMPARE(單值("SELECT count(*) FROM 付款銷帳資料"), QString("0"));
    }

    void theChecksAndACashedPayment() {
        auto* f = 開啟();
        QVERIFY(f->執行按鈕("add"));
        QTest::keyClick(f, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), QString("「廠商」、「日期」欄位不可為空白!"));
        輸入廠商(f, "V1");
        QTest::keyClick(f, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), QString("至少要有一筆銷帳資料才可儲存!"));

        新付款(f, "300");
        執行("UPDATE 付款銷帳資料 SET 兌現日期 = '1140310', 兌現單號 = 'K1'");
        QVERIFY(f->執行按鈕("reload"));
        QVERIFY(f->lbl已兌現->isVisibleTo(f));
        記錄->清除();
        QTest::keyClick(f, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), QString("此筆資料已兌現，故無法「修改」或「刪除」!"));
        QTest::keyClick(f, Qt::Key_F3);
        QCOMPARE(記錄->最後內容(), QString("此筆資料已兌現，故無法「修改」或「刪除」!"));
        QCOMPARE(單值("SELECT count(*) FROM 付款銷帳資料"), QString("1"));
    }

    // A payment of a later date stored elsewhere: the save shows its own.
    void theSaveShowsTheSavedPayment() {
        auto* f = 開啟();
        新付款(f, "100");
        執行("INSERT INTO 付款銷帳資料 (付款單號, 廠商代號, 日期) VALUES ('1140306001', 'V1', '1140306')");
        新付款(f, "100");
        QCOMPARE(f->txt付款單號->text(), QString("1140305002"));
        QCOMPARE(f->目前銷帳單號(), QString("1140305002"));
    }

    void theSearchListOpensAPayment() {
        auto* f = 開啟();
        新付款(f, "300");
        新付款(f, "200");
        QTest::keyClick(f, Qt::Key_F2);
        auto* 清單 = f->pic查詢明細表->MSHFlexGrid1;
        QCOMPARE(清單->列數(), 2);
        清單->設定目前列(2);
        QTest::keyClick(清單, Qt::Key_Return);
        QCOMPARE(f->目前模式(), QString("修改"));
        QCOMPARE(f->txt付款單號->text(), QString("1140305001"));
    }

    // The four reports and their sub-panels; an empty selection says so.
    void thePrintPanelsReports() {
        auto* f = 開啟();
        新付款(f, "300");
        QTest::keyClick(f, Qt::Key_F4);
        auto* p = f->pic列印;
        QCOMPARE(f->sopt選擇報表->選項.size(), 4);
        QCOMPARE(p->txt列印範圍[2]->text(), QString("1140305001"));
        QVERIFY(f->opt選擇[1]->isChecked());
        f->sopt選擇報表->選項[2]->click();  // the sign-back slip
        QVERIFY(f->pic印表機->isVisibleTo(f));
        QVERIFY(!f->pic對象->isVisibleTo(f));
        QCOMPARE(f->pic對象->objectName(), QString("pic2"));
        f->sopt選擇報表->選項[1]->click();  // the detail list
        QVERIFY(f->pic1->isVisibleTo(f));
        QVERIFY(!f->pic印表機->isVisibleTo(f));
        QCOMPARE(p->txt列印範圍[3]->text(), QString("zzzzzzzzzz"));
        p->txt列印範圍[0]->setText("1140401");
        記錄->清除();
        f->列印銷帳報表(0);
        QCOMPARE(記錄->最後內容(), QString("資料庫中沒有符合條件的資料!"));
        QCOMPARE(g().g列印參數5, QString("1140401"));
    }

    void deleteTakesTheAmountsBack() {
        auto* f = 開啟();
        新付款(f, "800");
        記錄->清除();
        QTest::keyClick(f, Qt::Key_F3);
        QCOMPARE(記錄->紀錄().at(0).內容, QString("確定要刪除此筆資料?"));
        QCOMPARE(記錄->紀錄().at(1).內容, QString("資料刪除完畢!"));
        QCOMPARE(單值("SELECT count(*) FROM 進貨資料 WHERE 已付金額 <> '0'"), QString("0"));
        QCOMPARE(單值("SELECT count(*) FROM 轉帳傳票作業"), QString("0"));
    }
};

QTEST_MAIN(PaymentFormTest)
#include "付款表單測試.moc"
