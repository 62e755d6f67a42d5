// The invoice registers through their widgets: opening on a new record with
// the newest number held, the number rule and duplicates at save, an update
// that moves the number (the allowance ticked) and the delete after it, rows
// changed by another workstation, the counterpart look-up and the tax, the
// moves in date order, the query list and the three print scopes.

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QtTest>

#include "core/工作階段.h"
#include "core/表單交接.h"
#include "invoiceregisters/frm客戶發票明細.h"
#include "invoiceregisters/frm發票登錄.h"
#include "platform/database/資料庫.h"
#include "platform/forms/列印面板.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/查詢面板.h"
#include "platform/forms/訊息.h"
#include "platform/grid/清單表格.h"
#include "platform/grid/試算表格.h"
#include "platform/reporting/報表版面.h"
#include "platform/reporting/報表輸出.h"
#include "platform/reporting/報表頁.h"
#include "platform/system/系統.h"
#include "support/列內容.h"
#include "support/暫存資料庫.h"
#include "support/表單關閉.h"

class InvoiceRegisterFormTest : public QObject {
    Q_OBJECT
    std::unique_ptr<暫存資料庫> db;
    std::unique_ptr<訊息記錄器> 記錄;
    QStringList 挑選鍵;
    QVector<QVariant> 挑選回答;

    void 執行(const QString& sql, const QVariantList& p = {}) {
        資料庫連線 cn(db->連線字串());
        cn.執行(sql, p);
    }
    QString 值(const QString& sql, const QVariantList& p = {}) {
        資料庫連線 cn(db->連線字串());
        const QVariant v = cn.單值(sql, p);
        return v.isNull() ? QString() : v.toString();
    }
    void 加入(const QString& 號碼, const QString& 日期, const QString& 折讓 = "0") {
        執行(
            "INSERT INTO 客戶發票登錄 (發票號碼, 發票日期, 客戶代號, 客戶簡稱, 金額, 發票稅額, "
            "發票總額, 說明, "
            "折讓) VALUES (?, ?, 'C1', '舊名', 100, 5, 105, '', ?)",
            {號碼, 日期, 折讓});
    }
    template <class F>
    void 開啟(F& f) {
        f.挑選視窗 = [this](const QString& 鍵) {
            挑選鍵 << 鍵;
            return 挑選回答;
        };
        f.show();
        QVERIFY(QTest::qWaitFor([&f] { return !f.首次啟動(); }, 5000));
    }
    static void 按Enter(QWidget* w) {
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Return);
    }
    static void 輸入(試算表格* t, int 列, int 欄, const QString& 文字) {
        t->設定作用中儲存格(列, 欄);
        QVERIFY(t->開始編輯());
        t->編輯框()->setText(文字);
        t->完成編輯();
    }
    QStringList 訊息們() const {
        QStringList l;
        for (const auto& m : 記錄->紀錄()) l << m.內容;
        return l;
    }

    // The register opened on AB1 in 修改, another station's statement run,
    // then 說明 typed and saved.
    void 他處異動後儲存(frm客戶發票登錄& f, const QString& 他處) {
        加入("AB1", "1140310");
        開啟(f);
        f.執行按鈕("edit");
        執行(他處);
        f.txt說明->setText("改");
        記錄->清除();
        f.執行按鈕("save");
    }

  private slots:
    void init() {
        db = std::make_unique<暫存資料庫>();
        g().重設();
        交接區().重設();
        g().g連線字串 = db->連線字串();
        系統時鐘::固定(QDateTime(QDate(2025, 3, 15), QTime(9, 0)));
        記錄 = std::make_unique<訊息記錄器>();
        挑選鍵.clear();
        挑選回答 = QVector<QVariant>(51);
        執行("INSERT INTO 公司基本資料 (公司名稱) VALUES ('測試公司')");
        執行(
            "INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 發票稅率) VALUES ('C1', '甲', '5'), ('C2', "
            "'乙', '0')");
        執行(
            "INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 發票稅率, 停用日期) VALUES ('C9', '停', "
            "'5', '1130101')");
        執行(
            "INSERT INTO 廠商資料 (廠商代號, 廠商簡稱, 發票稅率, 停用日期) VALUES ('V9', '丁', "
            "'3', '1130101')");
    }
    void cleanup() {
        報表輸出::設定預覽處理(nullptr);
        記錄.reset();
        系統時鐘::解除固定();
        db.reset();
    }

    void registeredAndOpensOnANewRecord() {
        for (const char* n : {"frm客戶發票登錄", "frm廠商發票登錄"})
            QVERIFY2(主選單::已註冊功能表單(n), n);
        加入("AB00000002", "1140301");
        加入("AB00000001", "1140310");
        加入("AB00000003", "1140310");
        frm客戶發票登錄 f;
        開啟(f);
        QCOMPARE(f.目前模式(), QString("新增"));
        QCOMPARE(f.目前發票號碼(), QString("AB00000003"));  // latest date, then highest number
        QVERIFY(f.txt發票號碼->text().isEmpty());
        QCOMPARE(f.txt發票日期->text(), QString("1140315"));
        QVERIFY(f.txt發票總額->text().isEmpty());
        QVERIFY(f.按鈕("save")->isEnabled());
        QVERIFY(!f.按鈕("del")->isEnabled());
        QCOMPARE(f.狀態面板(1)->text(), QString());
        QCOMPARE(f.findChild<QLabel*>("lbl客戶簡稱"), f.lbl簡稱);
        // Edit opens the newest; the number cannot be typed over.
        f.執行按鈕("edit");
        QCOMPARE(f.txt發票號碼->text(), QString("AB00000003"));
        QCOMPARE(f.txt代號->text(), QString("C1"));
        QCOMPARE(f.lbl簡稱->text(), QString("甲"));  // the master's name, not the copy
        QVERIFY(f.txt發票號碼->isReadOnly());
        QVERIFY(f.按鈕("del")->isEnabled());
        // Esc and the close box ask; the exit button asks only over an
        // unsaved edit, else it closes at once.
        記錄->預定回答(訊息回答::否);
        QTest::keyClick(f.txt發票日期, Qt::Key_Escape);
        QCOMPARE(記錄->最後內容(), QString("確定離開客戶發票登錄嗎？"));
        QVERIFY(f.isVisible());
        記錄->清除();
        記錄->預定回答(訊息回答::否);
        QVERIFY(!按關閉鈕(&f));
        QCOMPARE(記錄->最後內容(), QString("確定離開客戶發票登錄嗎？"));
        QVERIFY(f.isVisible());
        記錄->清除();
        f.執行按鈕("exit");
        QVERIFY(記錄->紀錄().isEmpty());
        QVERIFY(!f.isVisible());
    }

    void failedFirstLookUpLocksWithoutAMode() {
        執行("DROP TABLE 客戶發票登錄");
        frm客戶發票登錄 f;
        開啟(f);
        QCOMPARE(記錄->最後標題(), QString("取得所有發票號碼錯誤"));
        QCOMPARE(f.目前模式(), QString());
        QVERIFY(f.txt發票日期->isReadOnly());
        QVERIFY(f.isEnabled());
        // 新增 makes it usable again.
        f.執行按鈕("add");
        QCOMPARE(f.目前模式(), QString("新增"));
        QVERIFY(!f.txt發票日期->isReadOnly());
    }

    void saveChecksTheNumber_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("allowance");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("stored");   // empty: nothing stored
        QTest::addColumn<QString>("message");  // the last message
        QTest::newRow("ten") << "ab12345678" << false << "1140315"
                             << "AB12345678"
                             << "資料儲存完畢!";
        QTest::newRow("allowance") << "AB12345678" << true << "1140315"
                                   << "AB12345678."
                                   << "資料儲存完畢!";
        QTest::newRow("dot inside") << "AB123.45" << false << "1140315"
                                    << "AB123"
                                    << "資料儲存完畢!";
        QTest::newRow("eleven") << "AB123456789" << false << "1140315"
                                << ""
                                << "「發票號碼」最多10碼, 請重新輸入!";
        QTest::newRow("dot alone") << "." << true << "1140315"
                                   << ""
                                   << "「發票號碼」、「發票日期」欄位不可為空白!";
        QTest::newRow("bad date") << "AB1" << false << "1140231"
                                  << ""
                                  << "「發票日期」日期輸入錯誤!";
        QTest::newRow("duplicate") << "DUP" << false << "1140315"
                                   << ""
                                   << "發票號碼重複!";
    }
    void saveChecksTheNumber() {
        QFETCH(QString, typed);
        QFETCH(bool, allowance);
        QFETCH(QString, date);
        QFETCH(QString, stored);
        QFETCH(QString, message);
        加入("DUP", "1140101");
        frm客戶發票登錄 f;
        開啟(f);
        QTest::keyClicks(f.txt發票號碼, typed);
        f.chk折讓->setChecked(allowance);
        f.txt發票日期->setText(date);
        f.txt金額->setText("100");
        f.txt發票稅額->setText("0");
        記錄->清除();
        f.執行按鈕("save");
        QCOMPARE(記錄->最後內容(), message);
        const QString n = 值("SELECT count(*) FROM 客戶發票登錄");
        QCOMPARE(n, stored.isEmpty() ? QString("1") : QString("2"));
        if (!stored.isEmpty()) {
            QCOMPARE(值("SELECT 折讓 FROM 客戶發票登錄 WHERE 發票號碼 = ?", {stored}),
                     allowance ? "1" : "0");
            QCOMPARE(f.目前模式(), QString("新增"));
            QVERIFY(f.txt發票號碼->text().isEmpty());
        }
    }

    void updateMovingTheNumberThenDelete() {
        加入("AB1", "1140310");
        frm客戶發票登錄 f;
        開啟(f);
        f.執行按鈕("edit");
        // The customer shown was deactivated meanwhile: it stays on the row.
        執行("UPDATE 客戶資料 SET 停用日期 = '1140101' WHERE 客戶代號 = 'C1'");
        f.chk折讓->setChecked(true);
        記錄->清除();
        f.執行按鈕("save");
        QCOMPARE(訊息們(), (QStringList{"確定更新此筆資料?", "資料更新完畢!"}));
        QCOMPARE(值("SELECT 發票號碼 || 客戶代號 || 客戶簡稱 FROM 客戶發票登錄"),
                 QString("AB1.C1甲"));
        QCOMPARE(f.目前發票號碼(), QString("AB1."));
        QCOMPARE(f.txt發票號碼->text(), QString("AB1."));
        QCOMPARE(f.目前模式(), QString("修改"));
        // The delete hits the row as it is stored now.
        記錄->清除();
        f.執行按鈕("del");
        QCOMPARE(訊息們().mid(0, 2), (QStringList{"確定要刪除此筆資料?", "資料刪除完畢!"}));
        QCOMPARE(值("SELECT count(*) FROM 客戶發票登錄"), QString("0"));
    }

    void rowDeletedElsewhere() {
        frm客戶發票登錄 f;
        他處異動後儲存(f, "DELETE FROM 客戶發票登錄");
        QCOMPARE(記錄->最後內容(), QString("此筆資料已被其他使用者刪除, 請重新查詢!"));
        QCOMPARE(記錄->最後標題(), QString("更新錯誤"));
        QCOMPARE(值("SELECT count(*) FROM 客戶發票登錄"), QString("0"));  // not written back
        記錄->清除();
        f.執行按鈕("del");
        QCOMPARE(記錄->最後內容(), QString("此筆資料已被其他使用者刪除, 請重新查詢!"));
        QVERIFY(!訊息們().contains("資料刪除完畢!"));
    }

    // A row another station changed after it was shown is neither written
    // over nor deleted.
    void rowChangedElsewhere() {
        frm客戶發票登錄 f;
        他處異動後儲存(f, "UPDATE 客戶發票登錄 SET 金額 = 200, 發票總額 = 205");
        QCOMPARE(記錄->最後內容(), QString("此筆資料已被其他使用者異動, 請重新查詢!"));
        QCOMPARE(記錄->最後標題(), QString("更新錯誤"));
        QCOMPARE(值("SELECT CAST(金額 AS INTEGER) || '/' || coalesce(說明, '') FROM 客戶發票登錄"),
                 QString("200/"));
        記錄->清除();
        f.執行按鈕("del");
        QCOMPARE(記錄->最後內容(), QString("此筆資料已被其他使用者異動, 請重新查詢!"));
        QCOMPARE(值("SELECT count(*) FROM 客戶發票登錄"), QString("1"));
        // Shown again, the row saves.
        f.執行按鈕("reload");
        f.txt說明->setText("改");
        f.執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("資料更新完畢!"));
        QCOMPARE(值("SELECT CAST(金額 AS INTEGER) || '/' || 說明 FROM 客戶發票登錄"), QString("200/改"));
    }

    // The screen's image is the register row's: the counterpart's master
    // changed meanwhile leaves the screen current, and a saved change is the
    // image the next change is taken against.
    void masterChangedIsNoStaleRow() {
        frm客戶發票登錄 f;
        他處異動後儲存(f, "UPDATE 客戶資料 SET 客戶簡稱 = '甲新', 發票稅率 = 10");
        QCOMPARE(記錄->最後內容(), QString("資料更新完畢!"));
        f.執行按鈕("edit");
        f.txt說明->setText("再改");
        記錄->清除();
        f.執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("資料更新完畢!"));
        QCOMPARE(值("SELECT 說明 FROM 客戶發票登錄"), QString("再改"));
    }

    void counterpartAndTax() {
        frm客戶發票登錄 f;
        開啟(f);
        // The short name typed and Enter: the code, the name and the rate.
        f.txt代號->setText("甲");
        按Enter(f.txt代號);
        QCOMPARE(f.txt代號->text(), QString("C1"));
        QCOMPARE(f.lbl簡稱->text(), QString("甲"));
        QCOMPARE(f.稅率(), 5.0);
        QCOMPARE(交接區().g發票稅率, 5.0);
        QVERIFY(挑選鍵.isEmpty());
        const struct {
            const char* 金額;
            const char* 稅額;
            const char* 總額;
        } 例[] = {{"350", "18", "368"}, {"345", "17", "362"}, {"10", "1", "11"}, {"", "0", "0"}};
        for (const auto& c : 例) {
            // Typed and left by Tab: tax and total follow all the same.
            f.txt金額->setFocus();
            f.txt金額->selectAll();
            if (*c.金額)
                QTest::keyClicks(f.txt金額, c.金額);
            else
                QTest::keyClick(f.txt金額, Qt::Key_Backspace);
            QTest::keyClick(f.txt金額, Qt::Key_Tab);
            QCOMPARE(f.txt發票稅額->text(), QString(c.稅額));
            QCOMPARE(f.txt發票總額->text(), QString(c.總額));
        }
        // A typed tax carries the total.
        f.txt金額->setText("350");
        f.txt發票稅額->setText("20");
        QCOMPARE(f.txt發票總額->text(), QString("370"));
        // A deactivated customer is not found: the pick-list, left without a choice.
        f.txt代號->setText("C9");
        按Enter(f.txt代號);
        QCOMPARE(挑選鍵, QStringList{"C9"});
        QVERIFY(f.txt代號->text().isEmpty());
        QVERIFY(f.lbl簡稱->text().isEmpty());
        QCOMPARE(f.稅率(), 0.0);
        // The rate is the form's own, whatever another form left in the session.
        交接區().g發票稅率 = 10;
        f.txt金額->setText("100");
        按Enter(f.txt金額);
        QCOMPARE(f.txt發票稅額->text(), QString("0"));
        // A vendor is found even when deactivated.
        frm廠商發票登錄 v;
        開啟(v);
        QCOMPARE(v.txt代號->objectName(), QString("txt廠商代號"));
        QVERIFY(v.findChild<QPushButton*>("scmd廠商代號"));
        QVERIFY(v.findChild<QPushButton*>("scmd廠商"));
        QCOMPARE(v.pic查詢明細表->sopt查詢條件[2]->text(), QString("廠商名稱"));
        QCOMPARE(v.離開詢問文字(), QString("確定離開廠商發票登錄嗎？"));
        v.txt代號->setText("V9");
        按Enter(v.txt代號);
        QCOMPARE(v.lbl簡稱->text(), QString("丁"));
        QCOMPARE(v.稅率(), 3.0);
    }

    void saveLooksUpATypedCodeAndAsksAboutTheTotal() {
        frm客戶發票登錄 f;
        開啟(f);
        QTest::keyClicks(f.txt發票號碼, "AB1");
        f.txt代號->setText("ZZ");
        記錄->清除();
        f.執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("「客戶名稱」輸入錯誤!"));
        QCOMPARE(值("SELECT count(*) FROM 客戶發票登錄"), QString("0"));
        // Typed but not looked up: the save looks it up; a total off asks.
        f.txt代號->setText("c2");
        f.txt金額->setText("100");
        f.txt發票稅額->setText("5");
        f.txt發票總額->setText("999");
        記錄->清除();
        記錄->預定回答(訊息回答::否);
        f.執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("發票總額不等於金額加稅額, 是否繼續?"));
        QCOMPARE(值("SELECT count(*) FROM 客戶發票登錄"), QString("0"));
        f.執行按鈕("save");
        QCOMPARE(
            值("SELECT 客戶代號 || 客戶簡稱 || '/' || CAST(發票總額 AS INTEGER) FROM 客戶發票登錄"),
            QString("C2乙/999"));
        // An empty box stays allowed.
        QTest::keyClicks(f.txt發票號碼, "AB2");
        f.執行按鈕("save");
        QCOMPARE(值("SELECT 客戶代號 FROM 客戶發票登錄 WHERE 發票號碼 = 'AB2'"), QString(""));
    }

    void movesInDateOrder() {
        加入("B", "1140301");
        加入("A", "1140302");
        加入("C", "1140302");
        frm客戶發票登錄 f;
        開啟(f);
        f.執行按鈕("edit");
        QCOMPARE(f.目前發票號碼(), QString("C"));
        f.執行按鈕("previous");
        QCOMPARE(f.目前發票號碼(), QString("A"));
        f.執行按鈕("previous");
        QCOMPARE(f.目前發票號碼(), QString("B"));
        記錄->清除();
        f.執行按鈕("previous");
        QCOMPARE(記錄->最後內容(), QString("目前的資料錄位置在第一筆!"));
        QCOMPARE(f.目前發票號碼(), QString("B"));
        // The invoice shown deleted elsewhere: next goes on from where it stood.
        執行("DELETE FROM 客戶發票登錄 WHERE 發票號碼 = 'B'");
        記錄->清除();
        f.執行按鈕("next");
        QVERIFY(記錄->紀錄().isEmpty());
        QCOMPARE(f.目前發票號碼(), QString("A"));
        f.執行按鈕("last");
        QCOMPARE(f.txt發票號碼->text(), QString("C"));
    }

    void queryListsAndOpens() {
        加入("AB1", "1140310");
        加入("AB1.", "1140311", "1");
        加入("XY9", "1140312");
        加入("OLD", "1131201");
        frm客戶發票登錄 f;
        開啟(f);
        f.執行按鈕("search");
        auto* p = f.pic查詢明細表;
        auto* 表 = p->MSHFlexGrid1;
        QCOMPARE(p->txt查詢內容[2]->text(), QString("1140101"));  // a month 60 days back
        QCOMPARE(p->txt查詢內容[3]->text(), QString("1140331"));
        QCOMPARE(表->列數(), 3);
        QCOMPARE(f.狀態面板(2)->text(), QString("3"));
        p->txt查詢內容[0]->setText("AB1");
        p->scmd確定->click();
        QCOMPARE(表->列數(), 2);  // the invoice and its allowance note
        f.chk查詢折讓->click();
        QCOMPARE(表->列數(), 1);
        QCOMPARE(p->目前鍵(), QString("AB1."));
        p->scmd看此資料->click();
        QCOMPARE(f.目前模式(), QString("修改"));
        QCOMPARE(f.txt發票號碼->text(), QString("AB1."));
        QVERIFY(f.chk折讓->isChecked());
        // The moves go on from the row opened.
        f.執行按鈕("next");
        QCOMPARE(f.目前發票號碼(), QString("XY9"));
    }

    // 取消 gives back the buttons, 看此資料 only over a list with rows.
    void queryCancelKeepsAnEmptyListClosed() {
        加入("OLD", "1131201");
        frm客戶發票登錄 f;
        開啟(f);
        f.執行按鈕("search");
        auto* p = f.pic查詢明細表;
        QCOMPARE(p->scmd確定->text(), QString(" 確 定     "));
        QCOMPARE(p->scmd取消->text(), QString(" 取 消     "));
        QCOMPARE(p->MSHFlexGrid1->列數(), 0);
        QVERIFY(!p->scmd看此資料->isEnabled());
        for (const bool 有列 : {false, true}) {
            p->scmd查詢條件->click();
            for (QPushButton* b : {p->scmd查詢條件, p->scmd看此資料, p->scmd回前畫面_查詢})
                QVERIFY(!b->isEnabled());
            p->scmd取消->click();
            QVERIFY(p->scmd查詢條件->isEnabled());
            QVERIFY(p->scmd回前畫面_查詢->isEnabled());
            QCOMPARE(p->scmd看此資料->isEnabled(), 有列);
            // Then a run that finds the old invoice.
            p->txt查詢內容[2]->setText("1130101");
            p->scmd確定->click();
            QCOMPARE(p->MSHFlexGrid1->列數(), 1);
        }
    }

    // The condition boxes as typed into, for each kind: box 0 in capitals,
    // box 1 on the panel and taking every character as it comes, the dates
    // digits only.
    void queryBoxesTakeTheirCharacters() {
        frm客戶發票登錄 f;
        開啟(f);
        f.執行按鈕("search");
        auto* p = f.pic查詢明細表;
        p->scmd查詢條件->click();
        struct 例 {
            int 方塊;
            QString 打字, 結果;
        };
        const QVector<例> 例們{{0, "ab1", "AB1"}, {1, "ab-1 x", "ab-1 x"}, {1, "發a", "發a"},
                               {2, "11a40101", "1140101"}, {3, "1b140331", "1140331"}};
        for (int 種類 = 0; 種類 < 3; ++種類) {
            p->sopt查詢條件[種類]->click();
            QVERIFY(p->txt查詢內容[1]->isVisibleTo(p->條件框));
            QVERIFY(p->txt查詢內容[1]->isEnabled());
            for (const 例& c : 例們) {
                QLineEdit* t = p->txt查詢內容[c.方塊];
                t->clear();
                t->setFocus();
                for (const QChar ch : c.打字)
                    QTest::sendKeyEvent(QTest::KeyAction::Click, t, Qt::Key_unknown, QString(ch),
                                        Qt::NoModifier);
                QCOMPARE(t->text(), c.結果);
            }
        }
    }

    void printScopes() {
        加入("AB1", "1140310");
        加入("AB1.", "1140311", "1");
        加入("XY9", "1140312");
        加入("OLD", "1131201");
        加入("AB12345678", "1140309");
        加入("AB12345678.", "1140309", "1");
        frm客戶發票登錄 f;
        開啟(f);
        QStringList 號碼, 總額;
        QString 版面, 抬頭;
        報表輸出::設定預覽處理([&](報表版面& r) {
            版面 = r.objectName();
            號碼.clear();
            auto& d = r.執行();
            for (int i = 0; i < d.頁數(); ++i)
                for (const auto* x : d.頁(i).尋找("txt發票號碼")) 號碼 << x->內容;
            總額 = QStringList{d.文字(0, "txt發票總額1")};
            // The heading's date line as printed: what is hidden is not there.
            抬頭.clear();
            for (const char* n : {"Label日期", "txt日期1", "Label至", "txt日期2"})
                if (d.頁(0).含有(n)) 抬頭 += d.文字(0, n);
        });
        f.執行按鈕("print");
        auto* p = f.pic列印;
        QCOMPARE(p->lbl列印單筆->text(), QString("XY9"));
        QCOMPARE(p->選擇(), 2);
        QCOMPARE(p->txt列印範圍[0]->text(), QString("1140101"));
        QCOMPARE(p->txt列印範圍[1]->text(), QString("1140331"));
        QCOMPARE(p->txt列印範圍[3]->text(), QString("zzzzzzzzzz"));
        // The range, the end date left open; the allowance subtracted.
        p->txt列印範圍[1]->clear();
        p->ssc預覽列印->click();
        QCOMPARE(版面, QString("rpt客戶發票明細表"));
        QCOMPARE(號碼, (QStringList{"AB12345678", "AB12345678.", "AB1", "AB1.", "XY9"}));
        QCOMPARE(總額, QStringList{"105"});
        QCOMPARE(抬頭, QString("發票日期：114/01/01～999/99/99"));
        // A short last number is padded with "z": every number it begins.
        p->txt列印範圍[3]->setText("AB");
        p->ssc預覽列印->click();
        QCOMPARE(號碼, (QStringList{"AB12345678", "AB12345678.", "AB1", "AB1."}));
        // A last number typed in full is not padded: its allowance lies above it.
        p->txt列印範圍[3]->setText("AB12345678");
        p->ssc預覽列印->click();
        QCOMPARE(號碼, (QStringList{"AB12345678", "AB1", "AB1."}));
        // Typed spaces are kept before the padding: "AB1 zzzzzz" lies below "AB1." and "AB12…".
        p->txt列印範圍[3]->setText("AB1 ");
        p->ssc預覽列印->click();
        QCOMPARE(號碼, QStringList{"AB1"});
        // The pick button puts the short name of the customer chosen.
        挑選回答[0] = "C2";
        挑選回答[1] = "乙";
        p->txt列印範圍[4]->setText("乙x");
        f.scmd對象->click();
        QCOMPARE(挑選鍵.last(), QString("乙X"));
        QCOMPARE(p->txt列印範圍[4]->text(), QString("乙"));
        p->txt列印範圍[4]->clear();
        // The single invoice and the whole register; each heading states the
        // dates of what it prints, whatever the range boxes hold.
        p->sopt條件設定[0]->click();
        p->ssc預覽列印->click();
        QCOMPARE(號碼, QStringList{"XY9"});
        QCOMPARE(抬頭, QString("發票日期：114/03/12"));
        p->sopt條件設定[1]->click();
        p->ssc預覽列印->click();
        QCOMPARE(號碼, (QStringList{"OLD", "AB12345678", "AB12345678.", "AB1", "AB1.", "XY9"}));
        QCOMPARE(抬頭, QString());
        p->sopt條件設定[2]->click();
        p->ssc預覽列印->click();
        QCOMPARE(抬頭, QString("發票日期：114/01/01～999/99/99"));
        // Nothing selected: no layout.
        p->sopt條件設定[2]->click();
        p->txt列印範圍[4]->setText("無此客戶");
        版面.clear();
        記錄->清除();
        p->ssc預覽列印->click();
        QCOMPARE(記錄->最後內容(), QString("查無任何資料!"));
        QVERIFY(版面.isEmpty());
    }
    void customerInvoiceNotes() {
        QVERIFY(主選單::已註冊功能表單("frm客戶發票明細"));
        執行(
            "INSERT INTO 客戶發票明細 (客戶代號, 請款年月, 發票明細) VALUES ('C1', '11402', "
            "'二月'), "
            "('C1', '09912', '舊'), ('C2', '11402', '別人的')");
        交接區().g主檔代號 = "C1";
        frm客戶發票明細 d;
        d.show();
        QVERIFY(QTest::qWaitFor([&d] { return d.列數() == 2; }, 5000));
        QCOMPARE(d.windowTitle(), QString("發票明細"));
        auto* t = d.fml明細;
        QCOMPARE(t->文字(1, 1), QString("09912"));  // year 99 before year 114
        QCOMPARE(t->文字(2, 2), QString("二月"));
        t->setFocus();
        // Four digits padded; a month 13 and an empty month refused, the cell kept.
        輸入(t, 3, 1, "9911");
        QCOMPARE(t->文字(3, 1), QString("09911"));
        QCOMPARE(d.列數(), 3);
        for (const char* 壞 : {"11413", ""}) {
            記錄->清除();
            輸入(t, 3, 1, 壞);
            QCOMPARE(記錄->最後內容(), QString("請款年月輸入錯誤!"));
            QCOMPARE(記錄->最後標題(), QString("日期輸入錯誤"));
            QCOMPARE(t->文字(3, 1), QString("09911"));
        }
        // A note of 300 bytes is cut to 255.
        記錄->清除();
        輸入(t, 3, 2, QString(150, QChar(u'中')));
        QCOMPARE(記錄->最後內容(), QString("最多只可輸入255個字!"));
        QCOMPARE(t->文字(3, 2), QString(127, QChar(u'中')));
        // Typing under a blank line is refused.
        記錄->清除();
        t->設定作用中儲存格(5, 1);
        QTest::keyClicks(t, "1");
        QCOMPARE(記錄->最後內容(), QString("前一列資料尚未輸入!"));
        // A month twice: refused, the stored notes kept, the window open.
        輸入(t, 3, 1, "11402");
        記錄->清除();
        QVERIFY(!d.儲存資料());
        QCOMPARE(記錄->最後內容(), QString("請款年月重複!"));
        QCOMPARE(值("SELECT count(*) FROM 客戶發票明細 WHERE 客戶代號 = 'C1'"), QString("2"));
        輸入(t, 3, 1, "11403");
        QVERIFY(d.儲存資料());
        QCOMPARE(
            值("SELECT group_concat(請款年月, ',') FROM (SELECT 請款年月 FROM 客戶發票明細 WHERE "
               "客戶代號 = 'C1' ORDER BY 請款年月)"),
            QString("09912,11402,11403"));
        QCOMPARE(值("SELECT count(*) FROM 客戶發票明細 WHERE 客戶代號 = 'C2'"), QString("1"));
        QCOMPARE(值("SELECT length(發票明細) FROM 客戶發票明細 WHERE 請款年月 = '11403'"),
                 QString("127"));
        // A note on a line whose month was never typed: the save refuses the line.
        輸入(t, 4, 2, "無月份");
        QCOMPARE(d.列數(), 4);
        記錄->清除();
        QVERIFY(!d.儲存資料());
        QCOMPARE(記錄->最後內容(), QString("請款年月輸入錯誤!"));
        QCOMPARE(值("SELECT count(*) FROM 客戶發票明細 WHERE 客戶代號 = 'C1'"), QString("3"));
    }

    void customerInvoiceNotesStand2750TwipsFromTheTop() {
        交接區().g主檔代號 = "C1";
        frm客戶發票明細 d;
        QScreen* 螢幕 = d.screen();
        QVERIFY(螢幕);
        const QRect 可用 = 螢幕->availableGeometry();
        const int 上 = 螢幕->geometry().y() + qRound(2750 * d.logicalDpiY() / 1440.0);
        // At 2750 twips, unless the screen is too low to show the window whole there.
        const int 最低 = 可用.y() + 可用.height() - d.frameGeometry().height();
        QCOMPARE(d.y(), qMax(可用.y(), qMin(上, 最低)));
        QVERIFY(d.y() + d.frameGeometry().height() <= 可用.y() + 可用.height());
        if (上 <= 最低) QCOMPARE(d.y(), 上);
        // Centred across.
        QVERIFY(qAbs(d.x() + d.frameGeometry().width() / 2 - 螢幕->geometry().center().x()) <= 1);
    }

    void customerInvoiceNotesEmptiedAndMarkerHidden() {
        執行(
            "INSERT INTO 客戶發票明細 (客戶代號, 請款年月, 發票明細) VALUES ('C1', '11402', "
            "'二月')");
        交接區().g主檔代號 = "C1";
        // A window standing in for the open customer master, with its marker.
        QWidget 主檔;
        QFrame 標記(&主檔);
        標記.setObjectName("lne發票明細");
        主選單::註冊功能表單("frm客戶管理系統", [&主檔] { return &主檔; });
        QCOMPARE(主選單::取得或建立功能表單("frm客戶管理系統"), &主檔);
        主檔.show();
        標記.show();
        frm客戶發票明細 d;
        d.show();
        QVERIFY(QTest::qWaitFor([&d] { return d.列數() == 1; }, 5000));
        // The cursor waits below the last note; the note above is deleted.
        QCOMPARE(d.fml明細->目前列(), 2);
        QVERIFY(!d.cmd刪除->isEnabled());
        d.fml明細->setFocus();
        QTest::keyClick(d.fml明細, Qt::Key_Up);
        QVERIFY(d.cmd刪除->isEnabled());
        d.cmd刪除->click();
        QCOMPARE(d.列數(), 0);
        QVERIFY(d.儲存資料());
        QCOMPARE(值("SELECT count(*) FROM 客戶發票明細"), QString("0"));
        QVERIFY(標記.isHidden());
        主檔.hide();
        主選單::取消註冊功能表單("frm客戶管理系統");
    }

    // A row on C09A (an older file's "C09 " given a code of its own beside
    // C09, of another name and rate) is shown as C09A's and saved again
    // unchanged: the row as it was, never moved to C09 with its name.
    void aRenamedPartnersRowIsShownAndSavedAgainAsItsOwn() {
        執行(
            "INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 發票稅率) VALUES ('C09', '新C09', '10'), "
            "('C09A', '舊檔客戶', '5')");
        執行(
            "INSERT INTO 客戶發票登錄 (發票號碼, 發票日期, 客戶代號, 客戶簡稱, 金額, 發票稅額, "
            "發票總額, 說明, 折讓) VALUES ('AB09', '1140310', 'C09A', '舊檔客戶', 2000, 100, 2100, "
            "'貨款', '0')");
        const auto 列們 = [&] {
            資料庫連線 cn(db->連線字串());
            return 列內容(cn, "客戶發票登錄");
        };
        const QString 前 = 列們();
        frm客戶發票登錄 f;
        開啟(f);
        f.執行按鈕("edit");
        QCOMPARE(f.txt發票號碼->text(), QString("AB09"));
        QCOMPARE(f.txt代號->text(), QString("C09A"));
        QCOMPARE(f.lbl簡稱->text(), QString("舊檔客戶"));
        記錄->清除();
        f.執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("資料更新完畢!"));
        QCOMPARE(列們(), 前);
        QCOMPARE(值("SELECT 客戶代號 || '/' || 客戶簡稱 || '/' || CAST(發票總額 AS INTEGER) FROM "
                    "客戶發票登錄"),
                 QString("C09A/舊檔客戶/2100"));
    }
};

QTEST_MAIN(InvoiceRegisterFormTest)
#include "發票登錄表單測試.moc"
