// The customer screens through their real widgets on a database made for
// each test: opening, the code release and the rename cascade, the stored
// flags shown as stored, the invoice-flag rules, the salesperson, the copy,
// the sales-slip refusal, delete rights, the quick search, the notes dialogs,
// the line windows, and the rosters through the report engine's pages.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "core/frm複製資料.h"
#include "core/工作階段.h"
#include "masters/customers/frm客戶明細.h"
#include "masters/customers/frm客戶產品資料.h"
#include "masters/customers/frm客戶管理系統.h"
#include "masters/customers/frm客戶經驗傳承.h"
#include "masters/customers/frm客戶銀行.h"
#include "masters/customers/frm客戶銷貨備註.h"
#include "masters/customers/rpt客戶名冊資料表.h"
#include "menu/功能表單登錄.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/grid/試算表格.h"
#include "platform/reporting/報表輸出.h"
#include "platform/system/系統.h"
#include "support/主檔表單測試.h"
#include "客戶測試環境.h"

// (moc reads only ASCII base names.)
using CustomerFixture = 主檔表單測試<客戶測試庫, frm客戶管理系統>;

class CustomerFormTest : public QObject, public CustomerFixture {
    Q_OBJECT

  private slots:
    void init() { 準備(); }
    void cleanup() { 收拾(); }

    void opensOnHighestOrHandedCode() {
        庫->加入客戶("C10", "甲");
        庫->加入客戶("C9", "乙");
        庫->執行(
            "INSERT INTO 片語資料 (類別, 代號, 內容) VALUES ('B-收款方式', 'B2', '月結'), "
            "('B-收款方式', 'B1', '現金'), ('C-客戶等級', 'C1', 'A級')");
        QVERIFY(主選單::已註冊功能表單("frm客戶管理系統"));
        開啟();
        QCOMPARE(f->windowTitle(), QString("客戶管理系統"));
        QCOMPARE(f->目前模式(), QString("修改"));
        QCOMPARE(f->txt客戶代號->text(), QString("C9"));  // highest as text
        QCOMPARE(f->cbo收款方式->itemText(0), QString("現金"));
        QCOMPARE(f->cbo等級->count(), 1);
        QCOMPARE(f->txt未收金額->text(), QString("0"));
        QVERIFY(f->附屬按鈕("明細")->isEnabled());
        QVERIFY(已鎖定(f->txt客戶代號));
        QVERIFY(f->chk停用不列->isChecked() && f->chk停用不印->isChecked());
        f->close();
        delete f;
        g().g顯示代號 = "C10";
        開啟();
        QCOMPARE(f->txt客戶代號->text(), QString("C10"));
        QVERIFY(g().g顯示代號.isEmpty());
        按(f->txt客戶簡稱, Qt::Key_F1);
        QCOMPARE(f->txt客戶代號->text(), QString("C11"));  // by number, not text
        QCOMPARE(f->txt發票稅率->text(), QString("5"));
        QCOMPARE(f->cbo稅率別->currentText(), QString("外稅"));
        QVERIFY(!f->附屬按鈕("複製")->isEnabled());
    }

    void renameOnlyAfterRelease() {
        庫->加入客戶("C1", "甲");
        庫->加入客戶("C2", "乙");
        庫->執行("INSERT INTO 銷貨資料 (銷貨單號, 客戶代號) VALUES ('S1', 'C1')");
        g().g顯示代號 = "C1";
        開啟();
        // A code typed without the release is never stored; "previous" at the
        // first code puts the stored code back.
        f->txt客戶代號->setText("CX");
        記錄->清除();
        QVERIFY(f->執行按鈕("previous"));
        QCOMPARE(訊息(), QStringList{"目前的資料錄位置在第一筆!"});
        QCOMPARE(f->txt客戶代號->text(), QString("C1"));
        // Released: the new code reaches the slips.
        記錄->預定回答(訊息回答::是);
        QTest::mousePress(f->txt客戶代號, Qt::LeftButton);
        QVERIFY(!已鎖定(f->txt客戶代號));
        f->txt客戶代號->setText("C5");
        記錄->清除();
        記錄->預定回答(訊息回答::是);
        QVERIFY(f->執行按鈕("save"));
        QCOMPARE(訊息(), (QStringList{"確定更新此筆資料?", "資料更新完畢!"}));
        QCOMPARE(庫->筆數("銷貨資料", "客戶代號 = 'C5'"), 1);
        QCOMPARE(f->目前鍵(), QString("C5"));
        QVERIFY(已鎖定(f->txt客戶代號));
        // Renamed onto a taken code: refused, all kept.
        記錄->預定回答(訊息回答::是);
        QTest::mousePress(f->txt客戶代號, Qt::LeftButton);
        f->txt客戶代號->setText("C2");
        記錄->清除();
        記錄->預定回答(訊息回答::是);
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("客戶代號重複!"));
        QCOMPARE(記錄->最後標題(), QString("更新錯誤"));
        QCOMPARE(庫->筆數("銷貨資料", "客戶代號 = 'C5'"), 1);
    }

    void storedFlagsShownAsStored() {
        庫->執行(
            "INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 客戶全銜, 稅率別, 發票稅率, 月結發票, "
            "不開發票, 隨貨附發票) VALUES "
            "('C1', '甲', '甲', '外稅', 5, '1', '0', '0'),"
            "('C2', '乙', '乙', '外稅', 5, '1', '1', '1')");
        g().g顯示代號 = "C1";
        開啟();
        QVERIFY(f->chk月結發票->isChecked());
        QVERIFY(f->lne經驗傳承->isVisibleTo(f));
        QVERIFY(f->執行按鈕("next"));
        QCOMPARE(f->txt客戶代號->text(), QString("C2"));
        QVERIFY(f->chk不開發票->isChecked() && f->chk月結發票->isChecked() &&
                f->chk隨貨附發票->isChecked());
        QCOMPARE(f->cbo稅率別->currentText(), QString("外稅"));
        QCOMPARE(f->txt發票稅率->text(), QString("5"));
        // The user's ticks follow the rules.
        f->chk不開發票->click();
        f->chk不開發票->click();
        QCOMPARE(f->cbo稅率別->currentText(), QString("零稅"));
        QCOMPARE(f->txt發票稅率->text(), QString("0"));
        QVERIFY(!f->chk月結發票->isChecked() && !f->chk隨貨附發票->isChecked());
        f->chk月結發票->click();
        QVERIFY(!f->chk不開發票->isChecked());
        QCOMPARE(f->cbo稅率別->currentText(), QString("零稅"));
        f->chk月結發票->click();
        QVERIFY(!f->lne經驗傳承->isVisibleTo(f));
    }

    void newCustomerOfRestrictedUserAndSave() {
        庫->加入客戶("C1", "甲", "02-1", {}, "S1");
        庫->執行("INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES ('S1', '王一')");
        g().g基本資料細部 = "000000000001";
        g().g業務員代號 = "S1";
        開啟();
        按(f->txt客戶簡稱, Qt::Key_F1);
        QCOMPARE(f->txt業務代號->text(), QString("S1"));
        QCOMPARE(f->lbl業務名稱->text(), QString("王一"));  // the staff name, not the user
        f->txt客戶簡稱->setText("乙");
        f->txt客戶簡稱->setFocus();
        按(f->txt客戶簡稱, Qt::Key_Return);
        QCOMPARE(f->txt客戶全銜->text(), QString("乙有限公司"));
        f->txt電話1->setText("02-1");
        記錄->清除();
        記錄->預定回答(訊息回答::否);
        f->執行按鈕("save");
        QCOMPARE(訊息(), QStringList{"資料重複!! 確定新增此筆資料?"});
        QCOMPARE(庫->筆數("客戶資料"), 1);
        記錄->清除();
        記錄->預定回答(訊息回答::是);
        f->執行按鈕("save");
        QCOMPARE(訊息().last(), QString("資料儲存完畢!"));
        QCOMPARE(庫->筆數("客戶資料", "客戶代號 = 'C2' And 業務員名稱 = '王一' And 月結發票 = '0'"),
                 1);
        QCOMPARE(f->目前模式(), QString("新增"));
        QCOMPARE(f->txt客戶代號->text(), QString("C3"));
    }

    void salesperson() {
        庫->加入客戶("C1", "甲");
        庫->執行("INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES ('S1', '王一')");
        開啟();
        f->txt業務代號->setFocus();
        f->txt業務代號->setText("王一");
        按(f->txt業務代號, Qt::Key_Return);
        QCOMPARE(f->txt業務代號->text(), QString("S1"));
        QCOMPARE(f->lbl業務名稱->text(), QString("王一"));
        f->txt業務代號->setText("S");  // typing clears the name
        QCOMPARE(f->lbl業務名稱->text(), QString());
        記錄->預定回答(訊息回答::是);
        f->執行按鈕("save");
        QCOMPARE(庫->單值("SELECT 業務員代號 FROM 客戶資料").toString(), QString());
    }

    void copyChecksTheCode() {
        庫->加入客戶("C1", "甲", {}, {}, {}, QString(), "1130101");
        g().g顯示代號 = "C1";
        開啟();
        auto 複製 = [&](const QString& 代號) {
            // Answers the copy dialog as soon as it is up.
            QTimer 計時;
            計時.setInterval(10);
            QObject::connect(&計時, &QTimer::timeout, [&計時, 代號] {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* d = dynamic_cast<frm複製資料*>(w); d && d->isVisible()) {
                        計時.stop();
                        d->txt單號->setText(代號);
                        d->scmd複製->click();
                    }
            });
            計時.start();
            f->複製資料();
            QVERIFY(!計時.isActive());
        };
        記錄->清除();
        複製("  ");
        QCOMPARE(訊息(), QStringList{"「客戶代號」、「客戶簡稱」、「客戶全銜」欄位不可為空白!"});
        QCOMPARE(庫->筆數("客戶資料"), 1);
        記錄->清除();
        複製(" c7 ");
        QCOMPARE(訊息(), QStringList{"資料複製完畢!"});
        QCOMPARE(庫->筆數("客戶資料", "客戶代號 = 'C7' And 停用日期 Is Null"), 1);
        QCOMPARE(f->目前鍵(), QString("C7"));
    }

    void salesSlipAndUnavailableWindows() {
        庫->加入客戶("C1", "甲");
        開啟();
        記錄->清除();
        f->附屬按鈕("銷貨")->trigger();
        QCOMPARE(訊息(), QStringList{"「銷貨」功能尚未提供!"});
        f->txt停用日期->setText("1130101");
        QVERIFY(f->lbl停用->isVisibleTo(f));
        記錄->清除();
        f->附屬按鈕("銷貨")->trigger();
        QCOMPARE(訊息(), QStringList{"此客戶已停用, 故不可轉銷貨作業!"});
        記錄->清除();
        f->附屬按鈕("發票明細")->trigger();
        QCOMPARE(訊息(), QStringList{"「發票明細」功能尚未提供!"});
    }

    void deleteRights() {
        庫->加入客戶("C1", "甲");
        庫->執行("INSERT INTO 報價作業 (報價單號, 客戶代號) VALUES ('Q', 'C1')");
        g().g基本資料細部 = "000000001";
        開啟();
        記錄->清除();
        按(f->txt客戶簡稱, Qt::Key_F3);
        QCOMPARE(訊息(), QStringList{"您的權限不可以刪除！"});
        g().g基本資料細部 = "00000000";
        記錄->清除();
        記錄->預定回答(訊息回答::是);
        按(f->txt客戶簡稱, Qt::Key_F3);
        QCOMPARE(訊息(), (QStringList{"確定要刪除此筆資料?",
                                      "『報價作業系統』中包含此筆相關資料, 故無法刪除資料!"}));
    }

    void notesDialogs() {
        庫->加入客戶("C1", "甲");
        開啟();
        QLineEdit 備註;
        備註.setText("舊");
        frm客戶銷貨備註 d(&備註);
        d.txt銷貨備註->setFocus();
        d.txt銷貨備註->setText(QString(39, QChar(u'中')) + "a");  // 79 bytes
        QTest::keyClicks(d.txt銷貨備註, "bc");
        QCOMPARE(d.txt銷貨備註->text().right(2), QString("ab"));  // one byte left
        d.txt銷貨備註->setText("  新備註 ");
        d.scmd確定->click();
        QCOMPARE(備註.text(), QString("新備註"));

        f->chk月結發票->setChecked(true);
        f->chk隨貨附發票->setChecked(true);
        frm客戶經驗傳承 e({f->txt經驗傳承, f->chk不開發票, f->chk月結發票, f->chk隨貨附發票,
                           f->cbo稅率別, f->txt發票稅率});
        QVERIFY(e.chk月結發票->isChecked() && e.chk隨貨附發票->isChecked());
        e.chk不開發票->click();
        QVERIFY(!e.chk月結發票->isChecked() && !e.chk隨貨附發票->isChecked());
        e.txt經驗傳承->setPlainText(" 兩行\n筆記 ");
        e.scmd確定->click();
        QCOMPARE(f->txt經驗傳承->toPlainText(), QString(" 兩行\n筆記 "));
        QVERIFY(f->chk不開發票->isChecked() && !f->chk月結發票->isChecked());
        QCOMPARE(f->cbo稅率別->currentText(), QString("零稅"));
        QCOMPARE(f->txt發票稅率->text(), QString("0"));
    }

    void lineWindows() {
        庫->加入客戶("C1", "甲");
        g().g主檔代號 = "C1";
        QFrame 標記;
        標記.setVisible(false);
        {
            frm客戶明細 d(&標記);
            d.show();
            QCOMPARE(d.windowTitle(), QString("明細"));
            QVERIFY(!d.scmd刪除->isEnabled());
            auto* t = d.fml明細;
            t->setFocus();
            記錄->清除();
            輸入(t, 1, 1, "一二三四五六七八九十A");  // 21 bytes
            QCOMPARE(訊息(), QStringList{"最多只可輸入20個字元!"});
            QCOMPARE(d.列數(), 0);  // not taken as a line
            輸入(t, 1, 2, "台北");
            QCOMPARE(d.列數(), 1);
            QVERIFY(d.儲存資料());
        }
        QVERIFY(!標記.isHidden());
        QCOMPARE(庫->筆數("客戶明細", "序 = 1 And 地址 = '台北'"), 1);
        {
            frm客戶銀行 d(&標記);
            d.show();
            記錄->清除();
            輸入(d.fml明細, 1, 2, "123456789012345678901");
            QCOMPARE(訊息(), QStringList{"最多只可輸入20個字!"});
            QCOMPARE(d.列數(), 1);  // cut, and taken as a line
            QVERIFY(d.儲存資料());
        }
        QCOMPARE(庫->單值("SELECT 帳號 FROM 客戶銀行").toString(), QString("12345678901234567890"));
    }

    void pricesWindow() {
        庫->加入客戶("C1", "甲");
        庫->加入產品("P1", "螺絲", "12.5");
        庫->加入產品("P2", "螺帽", "3");
        g().g主檔代號 = "C1";
        QLineEdit 旗標;
        frm客戶產品資料 d(&旗標);
        d.show();
        auto* t = d.fml明細;
        t->setFocus();
        輸入(t, 1, 1, "螺絲");  // the exact name
        QCOMPARE(d.列數(), 1);
        QCOMPARE(t->文字(1, 1), QString("P1"));
        QCOMPARE(t->數值(1, 4), 99999999.0);
        QCOMPARE(t->數值(1, 5), 12.5);
        記錄->清除();
        輸入(t, 1, 6, "1131399");
        QCOMPARE(訊息(), QStringList{"建檔日期輸入錯誤!"});
        QCOMPARE(t->文字(1, 6), QString("1130507"));  // refused, not stored
        輸入(t, 1, 5, "1.23456");
        QCOMPARE(t->數值(1, 5), 1.2346);
        記錄->清除();
        t->設定作用中儲存格(3, 3);
        QTest::keyClicks(t, "5");
        QCOMPARE(訊息(), QStringList{"前一列資料尚未輸入!"});
        QCOMPARE(d.列數(), 1);
        QVERIFY(d.儲存資料());
        QCOMPARE(旗標.text(), QString("V"));
        QCOMPARE(庫->筆數("客戶產品資料", "序 = '1' And 售價 = '1.2346'"), 1);
        QCOMPARE(庫->單值("SELECT 客戶產品 FROM 客戶資料").toString(), QString("V"));
    }

    void quickSearchFallsBackToQueryPage() {
        庫->加入客戶("C1", "大同", "02-1");
        庫->加入客戶("C2", "小同", "03-1");
        開啟();
        f->txt簡稱->setText("大同");
        f->scmd簡稱查詢->click();
        QCOMPARE(f->目前鍵(), QString("C1"));
        f->txt簡稱->setText("同");
        f->scmd簡稱查詢->click();
        QCOMPARE(f->目前模式(), QString("查詢"));
        QCOMPARE(f->pic查詢明細表->txt查詢內容[0]->text(), QString("同"));
        QCOMPARE(f->狀態面板(2)->text(), QString("2"));
        f->pic查詢明細表->sopt查詢條件[7]->click();
        auto& 內容 = f->pic查詢明細表->txt查詢內容;
        QCOMPARE(內容[1]->text(), QString("zzzzzzzzzz"));
        內容[0]->clear();
        內容[1]->clear();
        QTest::keyClicks(內容[0], "c1");
        QTest::keyClicks(內容[1], "c2");
        QCOMPARE(內容[0]->text(), QString("C1"));  // the start in capitals
        QCOMPARE(內容[1]->text(), QString("c2"));  // the end as typed
    }

    void rosterPages() {
        for (int i = 1; i <= 5; ++i)
            庫->加入客戶(QStringLiteral("C%1").arg(i), QStringLiteral("客%1").arg(i));
        庫->執行("UPDATE 客戶資料 SET 等級 = NULL, 建檔日期 = '' WHERE 客戶代號 = 'C1'");
        庫->執行(
            "UPDATE 客戶資料 SET 建檔日期 = '1030105', 郵遞區號 = '100', 通訊地址 = '台北' "
            "WHERE 客戶代號 = 'C2'");
        g().g公司名稱 = "好公司";
        g().g列印選項 = 1;
        auto 卡 = 客戶名冊::建立("詳細報表", "");
        卡->載入();
        const QStringList 日期 = 版面文字(*卡, "txt建檔日期");
        QCOMPARE(日期.size(), 5);            // a null grade is listed too
        QCOMPARE(日期.value(0), QString());  // an empty date prints empty
        QCOMPARE(日期.value(1), QString("103 年 1 月 5 日"));
        QCOMPARE(版面文字(*卡, "txt通訊地址").value(1), QString("100 台北"));
        auto 簡6 = 客戶名冊::建立("簡易報表4", "");
        簡6->載入();
        QVector<QVector<QVariant>> 列;
        for (int i = 1; i <= 5; ++i)
            列.append({QStringLiteral("C%1").arg(i), QStringLiteral("客%1").arg(i), "", ""});
        簡6->取得欲列印陣列資料(列印陣列::由列建立(列));
        QCOMPARE(版面文字(*簡6, "txt左代號"), (QStringList{"C1", "C3", "C5"}));
        QCOMPARE(版面文字(*簡6, "txt右代號"), (QStringList{"C2", "C4", ""}));
        QCOMPARE(版面文字(*簡6, "txt合計"), QStringList{"5"});
        auto 簡3 = 客戶名冊::建立("簡易報表3", "");
        簡3->載入();
        QCOMPARE(版面文字(*簡3, "txt合計"), QStringList{"5"});
        QCOMPARE(版面文字(*簡3, "txt頁次"), QStringList{"1"});
        QCOMPARE(客戶名冊::建立("簡易報表1", "全部")->objectName(),
                 QString("rpt客戶名冊資料表_簡表5"));
    }

    void printPageHandsCriteria() {
        庫->加入客戶("C1", "甲", {}, {}, "S1", "A級");
        庫->執行("INSERT INTO 公司基本資料 (公司名稱) VALUES ('好公司')");
        QString 版面名;
        報表輸出::設定預覽處理([&](報表版面& 版面) { 版面名 = 版面.objectName(); });
        開啟();
        按(f->txt客戶簡稱, Qt::Key_F4);
        auto* p = f->pic列印;
        p->txt列印範圍[1]->setText("S1");
        f->cbo等級列印->setEditText("B");
        記錄->清除();
        QTest::mouseClick(p->ssc預覽列印, Qt::LeftButton);
        QCOMPARE(訊息(), QStringList{"查無任何資料!"});
        QCOMPARE(g().g列印參數6, QString("S1"));
        QCOMPARE(g().g列印參數1, QString("B"));
        f->cbo等級列印->setEditText("");
        f->sopt選擇報表[4]->click();
        QTest::mouseClick(p->ssc預覽列印, Qt::LeftButton);
        QCOMPARE(版面名, QString("rpt客戶名冊資料表_簡表6"));
        記錄->清除();
        QTest::mouseClick(p->ssc轉Excel檔, Qt::LeftButton);
        QCOMPARE(訊息(), QStringList{"「轉Excel檔」功能尚未提供!"});
    }
};

QTEST_MAIN(CustomerFormTest)
#include "frm客戶管理系統測試.moc"
