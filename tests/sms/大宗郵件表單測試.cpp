// The bulk-mail list through its real widgets: the opening defaults and mode,
// the selection checks, the grid's print mark, keys, look-ups, buttons and
// byte limits, the code boxes' Enter look-up, and a print that saves this
// session's marked rows and hands the layout its value.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "core/工作階段.h"
#include "core/登入人數.h"
#include "core/表單交接.h"
#include "picklists/forms/挑選視窗.h"
#include "platform/database/資料庫.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/訊息.h"
#include "platform/grid/清單表格.h"
#include "platform/grid/表格欄規則.h"
#include "platform/grid/試算表格.h"
#include "platform/reporting/報表文件.h"
#include "platform/reporting/報表版面.h"
#include "platform/system/系統.h"
#include "sms/frm大宗郵件明細.h"
#include "sms/frm大宗郵件明細_篩選.h"
#include "support/模態時.h"
#include "support/模態看守.h"
#include "support/暫存資料庫.h"
#include "support/版面檢查.h"

class BulkMailListTest : public QObject {
    Q_OBJECT
    std::unique_ptr<暫存資料庫> db;
    std::unique_ptr<訊息記錄器> 記錄;

    void 執行(const QString& sql) {
        資料庫連線 cn(db->連線字串());
        cn.執行(sql);
    }
    QString 單值(const QString& sql, const QVariantList& 參數 = {}) {
        資料庫連線 cn(db->連線字串());
        return cn.單值(sql, 參數).toString();
    }
    frm大宗郵件明細* 開啟() {
        auto* f = new frm大宗郵件明細;
        f->show();
        if (!QTest::qWaitForWindowExposed(f)) return nullptr;
        QCoreApplication::processEvents();
        return f;
    }
    static void 點格(試算表格* t, int 列, int 欄) {
        const QRect r = t->visualRect(t->model()->index(列 - 1, 欄 - 1));
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, r.center());
    }
    static void 關閉(frm大宗郵件明細* f) { f->findChild<QAction*>("exit")->trigger(); }
    // Types characters as key presses (Chinese ones too).
    static void 輸入(QWidget* w, const QString& 文字) {
        for (char32_t c : 文字.toUcs4()) {
            const QString t = QString::fromUcs4(&c, 1);
            QTest::sendKeyEvent(QTest::KeyAction::Click, w, Qt::Key_unknown, t, Qt::NoModifier);
        }
    }
    // The next pick-list: its first row chosen, or closed without a choice.
    static void 挑選第一列() {
        模態時<挑選視窗>([](挑選視窗& w) {
            QTRY_VERIFY(w.MSHFlexGrid1->列數() >= 1);
            w.MSHFlexGrid1->setFocus();
            w.MSHFlexGrid1->設定目前列(1);
            QTest::keyClick(w.MSHFlexGrid1, Qt::Key_Return);
        });
    }
    static void 不挑選() {
        模態時<挑選視窗>([](挑選視窗& w) { w.reject(); });
    }
    static bool 可用(QPushButton* b) {
        const bool 灰 = b->palette().color(QPalette::Button) == 表格欄規則::停用底色();
        if (b->isEnabled() == 灰) qWarning() << b->objectName() << "enabled" << b->isEnabled();
        return b->isEnabled() && !灰;
    }

  private slots:
    void init() {
        db = std::make_unique<暫存資料庫>();
        g().重設();
        g().g連線字串 = db->連線字串();
        交接區().重設();
        記錄 = std::make_unique<訊息記錄器>();
        系統資訊::設定電腦名稱(QStringLiteral("PC1"));
        執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 客戶全銜, 郵遞區號, 通訊地址, 聯絡人) VALUES "
             "('C1', '甲', '甲公司', '100', '台北市', '王'), ('C2', '乙', '乙公司', NULL, '高雄市', NULL), "
             "('C9', '停', '停公司', NULL, 'x', NULL)");
        執行("UPDATE 客戶資料 SET 停用日期 = '1140101' WHERE 客戶代號 = 'C9'");
        執行("INSERT INTO 廠商資料 (廠商代號, 廠商簡稱, 廠商全銜, 郵遞區號, 通訊地址) VALUES "
             "('V1', '甲廠', '甲廠商', '300', '新竹市')");
        執行("INSERT INTO 公司基本資料 (公司名稱, 公司地址, 電話) VALUES ('大同', '台北', '02')");
    }
    void cleanup() {
        系統資訊::設定電腦名稱(std::nullopt);
        記錄.reset();
        db.reset();
    }

    void opensWithModeAndFirstAndLastCodes() {
        QVERIFY(主選單::已註冊功能表單("frm大宗郵件明細"));
        交接區().g視窗模式 = QStringLiteral("廠商");
        auto* f = 開啟();
        QVERIFY(f);
        QVERIFY(!f->chk客戶->isChecked());
        QVERIFY(f->chk廠商->isChecked());
        QCOMPARE(f->txt客戶代號[0]->text(), QString("C1"));
        QCOMPARE(f->txt客戶代號[1]->text(), QString("C2"));
        QCOMPARE(f->lbl客戶簡稱[1]->text(), QString("乙"));
        QCOMPARE(f->txt廠商代號[0]->text(), QString("V1"));
        const QStringList 問題 = 版面問題(f);
        QVERIFY2(問題.isEmpty(), qPrintable(問題.join('\n')));
        f->chk廠商->setChecked(false);
        f->scmd顯示資料->click();
        QCOMPARE(記錄->最後內容(), QString("請先選取「客戶」或「廠商」！"));
        f->chk客戶->setChecked(true);
        f->txt請款年月->setText("11513");
        f->scmd顯示資料->click();
        QCOMPARE(記錄->最後內容(), QString("「請款年月」日期輸入錯誤!"));
        關閉(f);
    }

    void selectionMarksAndPrintsTheSessionsRows() {
        auto* f = 開啟();
        QVERIFY(f);
        f->chk廠商->setChecked(true);
        f->scmd顯示資料->click();
        QCOMPARE(f->列數(), 3);
        QCOMPARE(f->lbl筆數->text(), QString("3"));
        QCOMPARE(f->fml明細->文字(1, 7), QString("100 台北市"));
        QCOMPARE(f->fml明細->文字(3, 1), QString("V1"));
        QCOMPARE(f->fml明細->文字(2, 6), QString("V"));
        // Row 2 unmarked: the saved rows keep their grid positions.
        點格(f->fml明細, 2, 6);
        QCOMPARE(f->fml明細->文字(2, 6), QString());
        // Another workstation's list stays as it is.
        執行("INSERT INTO 大宗郵件 (序, 客戶代號, 工作階段) VALUES (1, 'X', 'PC2\\bob')");
        QStringList 看到;
        int 頁數 = 0;
        f->顯示版面 = [&](報表版面& r, QWidget*) {
            報表文件& d = r.執行();
            頁數 = d.頁數();
            for (int p = 0; p < d.頁數(); ++p) 看到 << d.文字(p, "txt客戶全銜");
        };
        f->scmd直式信封->click();
        QCOMPARE(頁數, 2);
        QCOMPARE(看到, (QStringList{"甲公司", "甲廠商"}));
        QCOMPARE(單值("SELECT group_concat(序 || 客戶代號, ',') FROM 大宗郵件 WHERE 工作階段 = ?",
                      {登入識別()}),
                 QString("1C1,3V1"));
        QCOMPARE(單值("SELECT COUNT(*) FROM 大宗郵件 WHERE 工作階段 = 'PC2\\bob'"), QString("1"));

        // Nothing marked: the empty list is saved and nothing printed.
        點格(f->fml明細, 1, 6);
        點格(f->fml明細, 3, 6);
        頁數 = -1;
        f->scmd郵件明細->click();
        QCOMPARE(記錄->最後內容(), QString("查無任何資料!"));
        QCOMPARE(頁數, -1);
        QCOMPARE(單值("SELECT COUNT(*) FROM 大宗郵件 WHERE 工作階段 = ?", {登入識別()}), QString("0"));
        關閉(f);
    }

    // Without a company row there is no sender: the print stops under
    // "印表錯誤" and nothing is shown.
    void noCompanyRowStopsThePrint() {
        執行("DELETE FROM 公司基本資料");
        auto* f = 開啟();
        QVERIFY(f);
        f->scmd顯示資料->click();
        QVERIFY(f->列數() > 0);
        bool 顯示 = false;
        f->顯示版面 = [&](報表版面&, QWidget*) { 顯示 = true; };
        f->scmd直式信封->click();
        QVERIFY(!顯示);
        QCOMPARE(記錄->最後內容(), QString("「公司基本資料」沒有資料!"));
        QCOMPARE(記錄->最後標題(), QString("印表錯誤"));
        關閉(f);
    }

    void gridKeysEditsAndLookUps() {
        auto* f = 開啟();
        QVERIFY(f);
        f->scmd顯示資料->click();
        QCOMPARE(f->列數(), 2);
        auto* t = f->fml明細;
        t->setFocus();
        // The pick buttons follow the code column.
        QVERIFY(可用(f->cmd輔助) && 可用(f->cmd輔助1));
        QTest::keyClick(t, Qt::Key_Right);
        QVERIFY(!f->cmd輔助->isEnabled() && !可用(f->cmd輔助1));
        QCOMPARE(f->cmd輔助1->palette().color(QPalette::Button), QColor(0xC0, 0xC0, 0xC0));
        QTest::keyClick(t, Qt::Key_Left);
        QVERIFY(可用(f->cmd輔助) && 可用(f->cmd輔助1));

        // Delete leaves 代號 and 簡稱 alone; an edit of 代號, 聯絡電話, 聯絡人
        // and 地址 goes on from the cell's text, the others start afresh;
        // the byte limits cut with their message.
        struct 例 {
            int 列, 欄;
            QString 輸入;  // empty: Delete
            QString 結果, 訊息;
        };
        const QString 長 = QString(12, QChar(u'路'));
        const QList<例> 例們{
            {1, 1, {}, "C1", {}},
            {1, 2, {}, "甲", {}},
            {1, 5, {}, "", {}},
            {2, 7, "路", "高雄市路", {}},
            {2, 3, "新", "新", {}},
            {2, 5, "林", "林", {}},
            {2, 5, 長, "林" + 長.left(9), "最多只可輸入20個字元!"},
            {2, 4, "0912345678901234567890", "09123456789012345678", "最多只可輸入20個字元!"},
        };
        for (const 例& c : 例們) {
            記錄->清除();
            t->設定作用中儲存格(c.列, c.欄);
            if (c.輸入.isEmpty()) {
                QTest::keyClick(t, Qt::Key_Delete);
            } else {
                輸入(t, c.輸入);
                QTest::keyClick(t, Qt::Key_Return);
            }
            QCOMPARE(t->文字(c.列, c.欄), c.結果);
            QCOMPARE(記錄->最後內容(), c.訊息);
        }

        // F9 on the empty row below the list: the customer chosen fills it
        // (postcode and address), it joins the list and the cursor moves on.
        t->設定作用中儲存格(3, 1);
        挑選第一列();
        QTest::keyClick(t, Qt::Key_F9);
        QCOMPARE(交接區().gPickKey, QString());
        QCOMPARE(t->文字(3, 1), QString("C1"));
        QCOMPARE(t->文字(3, 7), QString("100 台北市"));
        QCOMPARE(t->文字(3, 6), QString("V"));
        QCOMPARE(t->目前欄(), 2);
        QCOMPARE(f->列數(), 3);
        QCOMPARE(f->lbl筆數->text(), QString("3"));
        QVERIFY(!f->cmd輔助->isEnabled());
        // F12 with a typed key: the vendor keeps its postcode.
        t->設定作用中儲存格(4, 1);
        輸入(t, "v");
        挑選第一列();
        QTest::keyClick(t, Qt::Key_F12);
        QCOMPARE(交接區().gPickKey, QString("V"));
        QCOMPARE(t->文字(4, 1), QString("V1"));
        QCOMPARE(t->文字(4, 7), QString("300 新竹市"));
        QCOMPARE(f->列數(), 4);
        // The button with nothing chosen: the row stays as it was.
        QTest::keyClick(t, Qt::Key_Down);
        QTest::keyClick(t, Qt::Key_Left);
        QVERIFY(可用(f->cmd輔助1));
        不挑選();
        f->cmd輔助1->click();
        QCOMPARE(t->文字(5, 1), QString());
        QCOMPARE(t->目前欄(), 1);
        QCOMPARE(f->列數(), 4);
        // Typed codes and short names, lower case raised.
        for (const auto& [列, 鍵] : {std::pair{5, "c2"}, std::pair{6, "乙"}}) {
            t->設定作用中儲存格(列, 1);
            輸入(t, QString::fromUtf8(鍵));
            QTest::keyClick(t, Qt::Key_Return);
            QCOMPARE(t->文字(列, 1), QString("C2"));
            QCOMPARE(t->文字(列, 2), QString("乙"));
        }
        QCOMPARE(f->列數(), 6);
        QVERIFY(f->cmd刪除->isEnabled());
        // An unknown code with nothing picked: the edit is refused, the row
        // stays empty and out of the list, and 明細刪除 is off below it.
        t->設定作用中儲存格(7, 1);
        不挑選();
        輸入(t, "zz");
        QTest::keyClick(t, Qt::Key_Return);
        QCOMPARE(t->文字(7, 1), QString());
        QCOMPARE(f->列數(), 6);
        QTest::keyClick(t, Qt::Key_Right);
        QVERIFY(!f->cmd刪除->isEnabled());

        // Below an empty row: typing is refused with its message, F9 opens
        // nothing, Delete does nothing, and the buttons stay as they were.
        t->設定作用中儲存格(7, 3);
        QTest::keyClick(t, Qt::Key_Down);
        QCOMPARE(t->目前列(), 8);
        QTest::keyClick(t, Qt::Key_Left);
        QTest::keyClick(t, Qt::Key_Left);
        QCOMPARE(t->目前欄(), 1);
        QVERIFY(!f->cmd輔助->isEnabled());
        記錄->清除();
        輸入(t, "a");
        QCOMPARE(記錄->最後內容(), QString("前一列資料尚未輸入!"));
        {
            模態看守 看守;
            QTest::keyClick(t, Qt::Key_F9);
            QCoreApplication::processEvents();
            QVERIFY2(看守.開啟的.isEmpty(), qPrintable(看守.開啟的));
        }
        QCOMPARE(t->文字(8, 1), QString());

        // Esc in the grid outside an edit asks before closing.
        t->設定作用中儲存格(1, 1);
        記錄->預定回答(訊息回答::否);
        QTest::keyClick(t, Qt::Key_Escape);
        QTRY_COMPARE(記錄->最後內容(), QString("確定離開大宗郵件明細嗎？"));
        QVERIFY(f->isVisible());
        關閉(f);
    }

    void codeBoxesLookUpOnEnter() {
        auto* f = 開啟();
        QVERIFY(f);
        QTest::keyClicks(f->txt業務代號, "s1a");
        QCOMPARE(f->txt業務代號->text(), QString("S1A"));
        // A code or short name is found in the list; an unknown one opens the
        // pick-list with it: chosen, its row; nothing chosen, the box empties.
        struct 例 {
            QLineEdit* 框;
            QLabel* 標;
            QString 輸入;
            int 挑選;  // 0 none opens, 1 first row, 2 closed
            QString 代號, 簡稱;
        };
        const QList<例> 例們{
            {f->txt客戶代號[0], f->lbl客戶簡稱[0], "乙", 0, "C2", "乙"},
            {f->txt客戶代號[1], f->lbl客戶簡稱[1], "c1", 0, "C1", "甲"},
            {f->txt客戶代號[1], f->lbl客戶簡稱[1], "Q", 1, "C1", "甲"},
            {f->txt廠商代號[0], f->lbl廠商簡稱[0], "甲廠", 0, "V1", "甲廠"},
            {f->txt廠商代號[1], f->lbl廠商簡稱[1], "ZZ", 2, "", ""},
        };
        for (const 例& c : 例們) {
            c.框->setFocus();
            c.框->clear();
            QVERIFY(c.標->text().isEmpty());
            輸入(c.框, c.輸入);
            std::unique_ptr<模態看守> 看守;
            if (c.挑選 == 0) 看守 = std::make_unique<模態看守>();
            if (c.挑選 == 1) 挑選第一列();
            if (c.挑選 == 2) 不挑選();
            QTest::keyClick(c.框, Qt::Key_Return);
            if (看守) {
                QCoreApplication::processEvents();
                QVERIFY2(看守->開啟的.isEmpty(), qPrintable(看守->開啟的));
            }
            QCOMPARE(c.框->text(), c.代號);
            QCOMPARE(c.標->text(), c.簡稱);
            QVERIFY(!c.框->hasFocus());  // Enter moved on
        }
        關閉(f);
    }

    void deleteRowAndCloseQuestion() {
        QPointer<frm大宗郵件明細> f = 開啟();
        QVERIFY(f);
        f->scmd顯示資料->click();
        QCOMPARE(f->列數(), 2);
        f->fml明細->設定作用中儲存格(1, 1);
        f->cmd刪除->click();
        QCOMPARE(f->列數(), 1);
        QCOMPARE(f->fml明細->文字(1, 1), QString("C2"));
        QCOMPARE(f->lbl筆數->text(), QString("1"));
        記錄->預定回答(訊息回答::否);
        QTest::keyClick(f.data(), Qt::Key_Escape);
        QCOMPARE(記錄->最後內容(), QString("確定離開大宗郵件明細嗎？"));
        QVERIFY(f);
        f->close();
        QTRY_VERIFY(f.isNull());
    }

    void filterDialogHandsBackSettledCriteria() {
        auto* f = 開啟();
        QVERIFY(f);
        f->txt業務代號->setText("S9");
        // Cancelled: the list's criteria stay.
        模態時<frm大宗郵件明細_篩選>([](frm大宗郵件明細_篩選& d) {
            QCOMPARE(d.txt客戶代號[1]->text(), QString("C2"));
            QCOMPARE(d.lbl客戶簡稱[1]->text(), QString("乙"));
            QCOMPARE(d.txt業務代號->text(), QString("S9"));
            d.txt客戶代號[0]->setText("X");
            d.scmd取消->click();
        });
        f->findChild<QAction*>("查詢")->trigger();
        QCOMPARE(f->txt客戶代號[0]->text(), QString("C1"));
        QCOMPARE(f->列數(), 0);
        // Confirmed: a short name becomes its code, a deactivated or unknown
        // code empties its box, and the selection runs.
        模態時<frm大宗郵件明細_篩選>([](frm大宗郵件明細_篩選& d) {
            d.txt客戶代號[0]->setText("乙");
            d.txt客戶代號[0]->setFocus();
            QTest::keyClick(d.txt客戶代號[0], Qt::Key_Return);
            QCOMPARE(d.txt客戶代號[0]->text(), QString("C2"));
            QCOMPARE(d.lbl客戶簡稱[0]->text(), QString("乙"));
            d.txt客戶代號[1]->setText("C9");
            d.txt業務代號->clear();
            d.scmd確定->click();
        });
        f->findChild<QAction*>("查詢")->trigger();
        QVERIFY(交接區().gPickConfirmed);
        QCOMPARE(f->txt客戶代號[0]->text(), QString("C2"));
        QCOMPARE(f->lbl客戶簡稱[0]->text(), QString("乙"));
        QCOMPARE(f->txt客戶代號[1]->text(), QString());
        QCOMPARE(f->txt業務代號->text(), QString());
        // From C2 with an open end: C2 and the deactivated C9.
        QCOMPARE(f->列數(), 2);
        QCOMPARE(f->fml明細->文字(1, 1), QString("C2"));
        關閉(f);
    }
};

QTEST_MAIN(BulkMailListTest)
#include "大宗郵件表單測試.moc"
