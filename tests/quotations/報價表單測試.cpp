// The quotation form through its real widgets on a database made for each
// test: a new quotation's defaults, the customer fill, a line typed with its
// totals, the save and the renewed display, the deal button and its refusals,
// the delete refusals, a conversion into a sales slip, moves and the leave
// question.

#include <QApplication>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QToolBar>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "core/工作階段.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/database/資料庫.h"
#include "platform/forms/訊息.h"
#include "platform/system/系統.h"
#include "quotations/frm報價作業系統.h"
#include "quotations/frm轉進貨.h"
#include "picklists/forms/挑選視窗.h"
#include "platform/forms/視窗範圍.h"
#include "support/暫存資料庫.h"
#include "support/模態時.h"
#include "support/版面檢查.h"
#include "報價表單夾具.h"
#include "core/表單交接.h"

class QuotationFormTest : public QObject, public QuoteFixture {
    Q_OBJECT
    // A saved quotation of customer C1 with one line of P1 × 3 at 100.
    frm報價作業系統* f = nullptr;
    void 存一張() {
        f = 開啟();
        f->txt客戶代號->setFocus();
        QTest::keyClicks(f->txt客戶代號, "C1");
        f->txt聯絡人->setFocus();
        QCoreApplication::processEvents();
        輸入格(f->fml明細, 1, 2, "P1");
        QTRY_COMPARE(f->fml明細->文字(1, 3), QString("螺絲"));
        輸入格(f->fml明細, 1, 5, "3");
        QTRY_COMPARE(f->txt總計->text(), QString("315"));
        QTest::keyClick(f, Qt::Key_F8);
    }

  private slots:
    void init() {
        f = nullptr;
        開始();
    }
    void cleanup() { 結束(); }

    void registeredForTheMenu() {
        for (const char* n : {"frm報價作業系統", "frm報價作業系統1"})
            QVERIFY2(主選單::已註冊功能表單(QString::fromUtf8(n)), n);
    }

    void opensOnANewQuotation() {
        執行("INSERT INTO 備註預設值 (備註) VALUES ('交期兩週')");
        auto* f = 開啟();
        QCOMPARE(f->windowTitle(), QString("報價作業系統"));
        QCOMPARE(f->m畫面模式(), QString("新增"));
        QCOMPARE(f->txt報價日期->text(), QString("1140305"));
        QCOMPARE(f->txt成交->text(), QString("N"));
        QCOMPARE(f->cbo稅率別->currentText(), QString("外稅"));
        QCOMPARE(f->txt備註->toPlainText(), QString("交期兩週"));
        QVERIFY(!f->scmd成交->isEnabled());
        QVERIFY(!f->按鈕("preview")->isEnabled());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f->txt客戶代號));
    }

    void saveThroughTheWidgetsThenTheDealButton() {
        存一張();
        QVERIFY(f);
        QCOMPARE(記錄->最後內容(), QString("資料儲存完畢!"));
        QCOMPARE(f->m畫面模式(), QString("修改"));
        QCOMPARE(f->txt報價單號->text(), QString("114030001"));
        QCOMPARE(f->lbl成本->text(), QString("180"));
        QCOMPARE(單值("SELECT 總計 FROM 報價作業"), QString("315"));
        QCOMPARE(單值("SELECT 金額 FROM 報價明細"), QString("300"));
        QVERIFY(f->執行按鈕("preview"));
        QCOMPARE(記錄->最後內容(), QString("「預覽」功能尚未提供!"));
        QVERIFY(f->scmd成交->isEnabled());
        記錄->預定回答(訊息回答::是);
        f->scmd成交->click();
        QCOMPARE(f->txt成交->text(), QString("Y"));
        QVERIFY(f->txt客戶代號->isReadOnly());
        QVERIFY(!f->scmd客戶代號->isEnabled());
        QCOMPARE(單值("SELECT 成交 FROM 報價作業"), QString("Y"));
        // A deal is neither saved nor deleted; its refusal comes before the
        // lines are recomputed (amounts that may not be changed).
        // (The recomputation would put the lines' sum back into 合計.)
        g().g設定4 = "1";
        f->txt合計->setText("999");
        QTest::keyClick(f, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), QString("此筆報價單已成交故不可修改!"));
        QCOMPARE(記錄->最後標題(), QString("警告"));
        QCOMPARE(f->txt合計->text(), QString("999"));
        g().g設定4.clear();
        記錄->清除();
        QTest::keyClick(f, Qt::Key_F3);
        QCOMPARE(記錄->最後內容(), QString("此筆報價單已成交故不可刪除！"));
        QCOMPARE(記錄->紀錄().size(), 1);
        QCOMPARE(單值("SELECT count(*) FROM 報價作業"), QString("1"));
    }

    // A date that is none: a warning under "錯誤", the date box focused,
    // nothing stored.
    void aBadDateIsAWarning() {
        f = 開啟();
        f->txt客戶代號->setFocus();
        QTest::keyClicks(f->txt客戶代號, "C1");
        f->txt聯絡人->setFocus();
        QCoreApplication::processEvents();
        f->txt報價日期->setText("1140231");
        QTest::keyClick(f, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), QString("「報價日期」日期輸入錯誤!"));
        QCOMPARE(記錄->最後標題(), QString("錯誤"));
        QVERIFY(記錄->紀錄().last().圖示 == 訊息圖示::驚嘆);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f->txt報價日期));
        QCOMPARE(單值("SELECT count(*) FROM 報價作業"), QString("0"));
    }

    void aConvertedQuotationKeepsItsDealFlag() {
        存一張();
        QVERIFY(f);
        交接區().g傳回單號 = "114030009";
        交接區().g傳回日期 = "1140305";
        f->轉銷貨();
        QCOMPARE(記錄->最後內容(), QString("資料轉單完畢!"));
        QCOMPARE(f->txt銷貨單號->text(), QString("114030009"));
        QVERIFY(f->lne轉銷貨->isVisibleTo(f));
        QVERIFY(!f->lne轉進貨->isVisibleTo(f));
        QCOMPARE(f->txt成交->text(), QString("Y"));
        QCOMPARE(單值("SELECT 庫存數量 FROM 產品資料"), QString("7"));
        f->scmd成交->click();
        QCOMPARE(記錄->最後內容(), QString("此筆報價單已轉銷貨單或採購單, 故不可取消成交!"));
        // A second conversion onto the same number is refused and leaves all.
        f->轉銷貨();
        QCOMPARE(記錄->最後內容(), QString("新銷貨單號重複!"));
        QCOMPARE(記錄->最後標題(), QString("轉銷貨錯誤"));
        QCOMPARE(單值("SELECT 庫存數量 FROM 產品資料"), QString("7"));
    }

    void aSaveRefusedWhenConvertedElsewhere() {
        存一張();
        QVERIFY(f);
        執行("UPDATE 報價作業 SET 進貨單號 = 'X1'");
        記錄->預定回答(訊息回答::是);
        QTest::keyClick(f, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), QString("此筆報價單已被其他使用者異動, 請先還原再修改!"));
        QCOMPARE(單值("SELECT 進貨單號 FROM 報價作業"), QString("X1"));
    }

    void purchaseDialogChecksAndHandsOver() {
        執行(
            "INSERT INTO 廠商資料 (廠商代號, 廠商簡稱, 停用日期) VALUES ('V1', '甲廠', '1130101')");
        執行("INSERT INTO 進貨資料 (進貨單號, 廠商代號) VALUES ('114030004', 'V1')");
        交接區().g轉單確定 = true;
        frm轉進貨 d;
        d.show();
        QTRY_COMPARE(d.txt單號->text(), QString("114030005"));
        QCOMPARE(d.txt日期->text(), QString("1140305"));
        QCOMPARE(d.windowTitle(), QString("轉採購"));
        QVERIFY(!d.確定());
        QCOMPARE(記錄->最後內容(), QString("「廠商」欄位不可為空白!"));
        d.txt廠商代號->setFocus();
        d.txt廠商代號->setText("甲廠");
        QTest::keyClick(d.txt廠商代號, Qt::Key_Return);
        QCOMPARE(d.txt廠商代號->text(), QString("V1"));  // deactivated ones too
        QCOMPARE(d.lbl廠商簡稱->text(), QString("甲廠"));
        QTest::keyClick(d.txt廠商代號, Qt::Key_Escape);
        QVERIFY(d.isVisible());
        d.txt日期->setText("1140231");
        QVERIFY(!d.確定());
        QCOMPARE(記錄->最後內容(), QString("「日期」輸入錯誤!"));
        QVERIFY(d.isVisible());
        d.txt日期->setText("1140305");
        QVERIFY(d.確定());
        QVERIFY(交接區().g轉單確定);
        QCOMPARE(交接區().g傳回單號, QString("114030005"));
        QCOMPARE(交接區().g主檔代號, QString("V1"));
        // The quotation turned into an unconfirmed purchase slip.
        存一張();
        QVERIFY(f);
        f->轉進貨(d.建議單號);
        QCOMPARE(記錄->最後內容(), QString("資料轉單完畢!"));
        QCOMPARE(f->txt進貨單號->text(), QString("114030005"));
        QCOMPARE(f->txt成交->text(), QString("N"));
        QCOMPARE(單值("SELECT 庫存數量 FROM 產品資料"), QString("10"));
        QCOMPARE(單值("SELECT 單價 FROM 進貨明細"), QString("60"));  // the product's cost price
    }

    // A vendor code typed is that vendor's, though another vendor's short
    // name is the same text.
    void purchaseDialogFindsTheCodeTyped() {
        執行("INSERT INTO 廠商資料 (廠商代號, 廠商簡稱) VALUES ('A001', 'B001'), ('B001', '乙廠')");
        frm轉進貨 d;
        d.show();
        d.txt廠商代號->setFocus();
        d.txt廠商代號->setText("B001");
        QTest::keyClick(d.txt廠商代號, Qt::Key_Return);
        QCOMPARE(d.txt廠商代號->text(), QString("B001"));
        QCOMPARE(d.lbl廠商簡稱->text(), QString("乙廠"));
        d.reject();
    }

    // The dialog's boxes, captions and vendor picks as laid out for it: the
    // number and the vendor upper case, Enter in an empty vendor box lists
    // every vendor, a cancelled pick after Enter empties box and label, the
    // button lists every vendor whatever the box holds.
    void purchaseDialogBoxesAndPicks() {
        執行("INSERT INTO 廠商資料 (廠商代號, 廠商簡稱) VALUES ('V1', '甲廠')");
        frm轉進貨 d;
        d.show();
        QTRY_COMPARE(d.txt單號->text(), QString("114030001"));
        QCOMPARE(d.txt單號->maxLength(), 9);
        QCOMPARE(d.txt日期->maxLength(), 7);
        QCOMPARE(d.txt廠商代號->maxLength(), 10);
        QStringList 標題;
        for (int i = 0; i < 3; ++i) 標題 << d.findChild<QLabel*>(QString("Label1(%1)").arg(i))->text();
        QCOMPARE(標題, (QStringList{"新採購單號:", "新採購日期:", "廠商名稱:"}));
        QCOMPARE(d.scmd廠商代號->objectName(), QString("scmd廠商代號"));
        QCOMPARE(d.scmd廠商代號->text(), QString("廠商視窗"));
        QCOMPARE(d.scmd確定->text(), QString("確 定"));
        QCOMPARE(d.scmd取消->text(), QString("取 消"));
        d.txt單號->setFocus();
        d.txt單號->selectAll();
        QTest::keyClicks(d.txt單號, "abc4567890xy");
        QCOMPARE(d.txt單號->text(), QString("ABC456789"));
        d.txt廠商代號->setFocus();
        QTest::keyClicks(d.txt廠商代號, "v1");
        QCOMPARE(d.txt廠商代號->text(), QString("V1"));
        // Enter in the empty box: the pick-list with no key.
        d.txt廠商代號->clear();
        QString 鍵 = "-";
        模態時<挑選視窗>([&](挑選視窗& w) {
            鍵 = 交接區().gPickKey;
            w.reject();
        });
        QTest::keyClick(d.txt廠商代號, Qt::Key_Return);
        QCOMPARE(鍵, QString());
        // A code no vendor has: the pick-list on it; cancelled, both emptied.
        d.txt廠商代號->setFocus();
        d.txt廠商代號->setText("ZZ");
        d.lbl廠商簡稱->setText("舊");
        模態時<挑選視窗>([&](挑選視窗& w) {
            鍵 = 交接區().gPickKey;
            w.reject();
        });
        QTest::keyClick(d.txt廠商代號, Qt::Key_Return);
        QCOMPARE(鍵, QString("ZZ"));
        QCOMPARE(d.txt廠商代號->text(), QString());
        QCOMPARE(d.lbl廠商簡稱->text(), QString());
        // The button: every vendor; cancelled, nothing changes.
        d.txt廠商代號->setText("ZZ");
        模態時<挑選視窗>([&](挑選視窗& w) {
            鍵 = 交接區().gPickKey;
            w.reject();
        });
        d.scmd廠商代號->click();
        QCOMPARE(鍵, QString());
        QCOMPARE(d.txt廠商代號->text(), QString("ZZ"));
        // OK with no vendor found empties the box too.
        QVERIFY(!d.確定());
        QCOMPARE(記錄->最後內容(), QString("「廠商」欄位不可為空白!"));
        QCOMPARE(d.txt廠商代號->text(), QString());
        d.reject();
    }

    // The vendor's short name appearing beside the code box, and going again,
    // moves and resizes nothing else of the dialog (nor the dialog itself),
    // on a small and a large screen; the longest short name shows whole.
    void purchaseDialogStaysStillAsTheNameComes() {
        執行("INSERT INTO 廠商資料 (廠商代號, 廠商簡稱) VALUES ('V1', '大同電器股份有限公司'), "
             "('V2', '甲')");
        for (const QSize 螢幕 : {QSize(800, 600), QSize(1280, 1024)}) {
            設定可用螢幕範圍([螢幕] { return QRect(QPoint(0, 0), 螢幕); });
            frm轉進貨 d;
            d.show();
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            QTRY_COMPARE(d.txt單號->text(), QString("114030001"));
            auto 位置 = [&] {
                QVector<QPair<QString, QRect>> r{{"frm轉進貨", d.geometry()}};
                for (auto* w : d.findChildren<QWidget*>())
                    if (w->isVisible() && w != d.lbl廠商簡稱)
                        r.append({版面檢查::名(w), QRect(w->mapTo(&d, QPoint(0, 0)), w->size())});
                return r;
            };
            const auto 原 = 位置();
            for (const char* 代號 : {"V1", "V2", "", "V1"}) {
                d.txt廠商代號->setFocus();
                d.txt廠商代號->setText(QString::fromUtf8(代號));
                if (*代號) QTest::keyClick(d.txt廠商代號, Qt::Key_Return);
                QCoreApplication::processEvents();
                const auto 今 = 位置();
                QCOMPARE(今.size(), 原.size());
                for (int i = 0; i < 原.size(); ++i)
                    QVERIFY2(今[i] == 原[i], qPrintable(QStringLiteral("%1x%2 after \"%3\": %4 moved")
                                                            .arg(螢幕.width())
                                                            .arg(螢幕.height())
                                                            .arg(代號, 原[i].first)));
                const QStringList 問題 = 版面問題(&d);
                QVERIFY2(問題.isEmpty(), qPrintable(問題.join('\n')));
            }
            QCOMPARE(d.lbl廠商簡稱->text(), QString("大同電器股份有限公司"));
            d.reject();
        }
        設定可用螢幕範圍({});
    }

    void purchaseDialogSaysANumberingFailure() {
        執行("DROP TABLE 進貨資料");
        frm轉進貨 d;
        d.show();
        QTRY_COMPARE(記錄->最後標題(), QString("取得進貨單號流水號錯誤"));
        QCOMPARE(d.txt單號->text(), QString());
        QCOMPARE(d.txt日期->text(), QString("1140305"));
        QVERIFY(d.isVisible());
        d.reject();
    }

    void conversionsNeedTheTargetsRights() {
        存一張();
        QVERIFY(f);
        g().g管理者.clear();
        g().g進貨作業細部 = "0";
        f->scmd轉進貨->click();
        QCOMPARE(記錄->最後內容(), QString("你的權限無法使用該項功能!"));
        g().g銷貨作業細部 = "10000000001";
        f->scmd轉銷貨->click();
        QCOMPARE(記錄->最後內容(), QString("你的權限無法使用該項功能!"));
    }

    void customerAndSalespersonByEnter() {
        執行("INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES ('S7', '林業務')");
        auto* f = 開啟();
        f->txt客戶代號->setFocus();
        f->txt客戶代號->setText("甲公司");
        QTest::keyClick(f->txt客戶代號, Qt::Key_Return);
        QCOMPARE(f->txt客戶代號->text(), QString("C1"));
        QCOMPARE(f->lbl客戶簡稱->text(), QString("甲公司"));
        QCOMPARE(f->txt聯絡電話->text(), QString("02-1"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f->txt聯絡人));
        f->txt業務代號->setFocus();
        f->txt業務代號->setText("林業務");
        QTest::keyClick(f->txt業務代號, Qt::Key_Return);
        QCOMPARE(f->txt業務代號->text(), QString("S7"));
        QCOMPARE(f->lbl業務名稱->text(), QString("林業務"));
        // The salesperson is saved by code and name.
        輸入格(f->fml明細, 1, 2, "P1");
        QTRY_COMPARE(f->fml明細->文字(1, 3), QString("螺絲"));
        QTest::keyClick(f, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), QString("資料儲存完畢!"));
        QCOMPARE(單值("SELECT 業務員代號 || 業務員名稱 FROM 報價作業"), QString("S7林業務"));
    }


    void toolbarKeysInTheirOrder() {
        auto* f = 開啟();
        QStringList 鍵;
        for (QAction* a : f->Toolbar1->actions())
            if (!a->objectName().isEmpty()) 鍵 << a->objectName();
        QCOMPARE(鍵, (QStringList{"add", "edit", "search", "print", "preview", "reload", "del",
                                  "first", "previous", "next", "last", "save", "exit"}));
    }

    void typedTotalsFollowTheTaxKind_data() {
        QTest::addColumn<QString>("稅率別");
        QTest::addColumn<QString>("合計");
        QTest::addColumn<QString>("稅額");
        QTest::addColumn<QString>("總計");
        QTest::newRow("外稅") << "外稅" << "100" << "5" << "105";
        QTest::newRow("內稅") << "內稅" << "100" << "5" << "105";
        QTest::newRow("零稅") << "零稅" << "100" << "0" << "100";
        // A fraction: the tax and the total whole numbers, rounded once.
        QTest::newRow("外稅 of a fraction") << "外稅" << "100.5" << "5" << "106";
        QTest::newRow("零稅 of a fraction") << "零稅" << "100.5" << "0" << "101";
    }
    void typedTotalsFollowTheTaxKind() {
        QFETCH(QString, 稅率別);
        QFETCH(QString, 合計);
        QFETCH(QString, 稅額);
        QFETCH(QString, 總計);
        auto* f = 開啟();
        f->txt客戶代號->setText("C1");
        QTest::keyClick(f->txt客戶代號, Qt::Key_Return);
        f->cbo稅率別->setCurrentText(稅率別);
        f->txt合計->setFocus();
        f->txt合計->selectAll();
        QTest::keyClicks(f->txt合計, 合計);
        QCOMPARE(f->txt稅額->text(), 稅額);
        QCOMPARE(f->txt總計->text(), 總計);
        QCOMPARE(f->lbl毛利->text(), 合計);
        f->txt數量->setText("4");
        f->txt成交單價->setFocus();
        QTest::keyClicks(f->txt成交單價, "2.5");
        QCOMPARE(f->txt成交總價->text(), QString("10"));
    }

    void enterRulesOfCustomerAndSalesperson() {
        執行("UPDATE 客戶資料 SET 行動電話 = '0912'");
        auto* f = 開啟();
        f->txt客戶代號->setText("C1");
        QTest::keyClick(f->txt客戶代號, Qt::Key_Return);
        QCOMPARE(f->txt行動電話->text(), QString("0912"));
        QCOMPARE(f->m發票稅率, 5.0);
        f->cbo稅率別->setCurrentText("零稅");
        // A code that matches nothing and a cancelled pick-list blank the
        // customer's fields and keep the tax kind.
        在模態視窗中([](QWidget* w) {
            if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
        });
        f->txt客戶代號->setFocus();
        f->txt客戶代號->setText("無此");
        QTest::keyClick(f->txt客戶代號, Qt::Key_Return);
        for (QLineEdit* e : {f->txt客戶代號, f->txt行動電話, f->txt聯絡電話, f->txt聯絡人})
            QCOMPARE(e->text(), QString());
        QCOMPARE(f->m發票稅率, 0.0);
        QCOMPARE(f->cbo稅率別->currentText(), QString("零稅"));
        // Enter in an empty salesperson box does nothing; with a code it
        // goes on to the first cell of the lines.
        執行("INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES ('S7', '林業務')");
        f->txt業務代號->setFocus();
        QTest::keyClick(f->txt業務代號, Qt::Key_Return);
        QCOMPARE(f->focusWidget(), static_cast<QWidget*>(f->txt業務代號));
        f->txt業務代號->setText("S7");
        QTest::keyClick(f->txt業務代號, Qt::Key_Return);
        QCOMPARE(f->lbl業務名稱->text(), QString("林業務"));
        QCOMPARE(f->focusWidget(), static_cast<QWidget*>(f->fml明細));
        QCOMPARE(f->fml明細->目前列(), 1);
        QCOMPARE(f->fml明細->目前欄(), 1);
    }

    void ownSalespersonOnly() {
        執行("INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES ('S7', '林業務'), ('S8', '王業務')");
        g().g銷貨作業細部 = "10000001";
        g().g業務員代號 = "S8";
        auto* f = 開啟();
        在模態視窗中([](QWidget* w) {
            if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
        });
        f->txt業務代號->setFocus();
        f->txt業務代號->setText("S7");
        QTest::keyClick(f->txt業務代號, Qt::Key_Return);
        QCOMPARE(f->txt業務代號->text(), QString());  // not found, the pick cancelled
        f->txt業務代號->setText("王業務");
        QTest::keyClick(f->txt業務代號, Qt::Key_Return);
        QCOMPARE(f->txt業務代號->text(), QString("S8"));
    }

    void unreadableNumbersLockTheForm() {
        執行("DROP TABLE 報價作業");
        auto* f = 開啟();
        QCOMPARE(記錄->最後標題(), QString("取得所有報價單號錯誤"));
        QVERIFY(f->txt客戶代號->isReadOnly());
        QVERIFY(f->isEnabled());
    }

    void aNewQuotationTakesATypedNumber() {
        auto* f = 開啟();
        QVERIFY(!f->txt報價單號->isReadOnly());
        QVERIFY(f->txt成交->isReadOnly());
    }

    void escAsksTheLeaveQuestion() {
        auto* f = 開啟();
        記錄->預定回答(訊息回答::否);
        QTest::keyClick(f, Qt::Key_Escape);
        QCOMPARE(記錄->最後內容(), QString("確定離開報價作業系統嗎？"));
        QVERIFY(f->isVisible());
    }
};

QTEST_MAIN(QuotationFormTest)
#include "報價表單測試.moc"
