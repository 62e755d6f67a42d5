// The user list and the user editor through their widgets, on a database
// made for each test: the module rights derived from the boxes as a table,
// the administrator's own account, loading and keeping hidden positions,
// passwords, duplicate and empty names, the list's cells and rights, and the
// delete of both rows in one transaction.

#include <sodium.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "core/使用者權限.h"
#include "core/工作階段.h"
#include "menu/frm使用者設定.h"
#include "menu/frm系統權限設定.h"
#include "menu/主畫面基底.h"
#include "menu/主選單.h"
#include "menu/使用者帳號.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/視窗範圍.h"
#include "platform/forms/訊息.h"
#include "platform/grid/試算表格.h"
#include "support/暫存資料庫.h"
#include "core/表單交接.h"

namespace {

struct 列值 {
    QString 管理者;
    QStringList 權限;    // 13 module rights
    QStringList 模組值;  // 13 module box values
    QStringList 細部;    // 13 detail-rights strings
    QString 密碼;
};

std::optional<列值> 讀列(const QString& cs, const QString& 使用者) {
    資料庫連線 cn(cs);
    auto a = cn.查詢("SELECT * FROM 使用者資料 WHERE 使用者 = ?", {使用者});
    auto d = cn.查詢("SELECT * FROM 使用者資料明細 WHERE 使用者 = ?", {使用者});
    if (a.空的() || d.空的()) return std::nullopt;
    列值 r;
    r.管理者 = a.文字("管理者");
    r.密碼 = a.文字("密碼");
    for (const 模組定義& m : 全部模組()) {
        r.權限 << a.文字(m.權限欄());
        r.模組值 << d.文字(m.名稱);
        r.細部 << d.文字(m.細部欄());
    }
    return r;
}

int 模組索引(const QString& 名稱) {
    for (int i = 0; i < 全部模組().size(); ++i)
        if (全部模組()[i].名稱 == 名稱) return i;
    return -1;
}

// Adds an account directly: 管理者, name, detail strings (module order).
void 加入帳號(const QString& cs, const QString& 管理者, const QString& 名稱,
              const QStringList& 細部 = {}, const QString& 密碼 = "pw") {
    使用者帳號::儲存內容 c;
    c.新增 = true;
    c.使用者 = 名稱;
    c.密碼 = 密碼;
    for (int i = 0; i < 全部模組().size(); ++i) {
        c.模組核取 << false;
        c.細部 << 細部.value(i);
    }
    使用者帳號::儲存使用者(cs, c);
    資料庫連線 cn(cs);
    cn.執行("UPDATE 使用者資料 SET 管理者 = ? WHERE 使用者 = ?", {管理者, 名稱});
}

// Typing into a field: Latin letters as keys, Chinese as the input method
// commits them.
void 打字(QWidget* w, const QString& 文字) {
    for (QChar c : 文字) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(w, c.toLatin1());
            continue;
        }
        QInputMethodEvent e;
        e.setCommitString(QString(c));
        QApplication::sendEvent(w, &e);
    }
}

// A screen of the given free area in place of the real one while it lives.
struct 假螢幕 {
    explicit 假螢幕(QRect 範圍) {
        設定可用螢幕範圍([範圍] { return 範圍; });
    }
    ~假螢幕() { 設定可用螢幕範圍({}); }
};

// Every box that shows can be scrolled into the view of the rights.
void 每格可達(QScrollArea* 捲動, QWidget* 表單) {
    for (QCheckBox* b : 表單->findChildren<QCheckBox*>()) {
        if (b->isHidden()) continue;
        捲動->ensureWidgetVisible(b, 0, 0);
        const QRect r(b->mapTo(捲動->viewport(), QPoint(0, 0)), b->size());
        QVERIFY2(捲動->viewport()->rect().contains(r), qPrintable(b->objectName()));
    }
}

// The frame of the window lies in the area, in its middle across.
void 置中於(QWidget* w, const QRect& 範圍) {
    const QRect f = w->frameGeometry();
    QVERIFY2(範圍.contains(f), qPrintable(QString("%1,%2 %3x%4")
                                               .arg(f.x())
                                               .arg(f.y())
                                               .arg(f.width())
                                               .arg(f.height())));
    QVERIFY2(qAbs(f.center().x() - 範圍.center().x()) <= 8,
             qPrintable(QString::number(f.center().x())));
}

}  // namespace

class UsersTest : public QObject {
    Q_OBJECT
  private:
    std::unique_ptr<暫存資料庫> db;
    std::unique_ptr<訊息記錄器> 記錄;
    QPointer<frm使用者設定> ed;
    QPointer<frm系統權限設定> list;
    // Editor handlers still waiting for their editor.
    QList<QPointer<QTimer>> 等候中;
    QString cs() const { return db->連線字串(); }

    void 開啟編輯(const QString& 模式, const QString& 使用者 = {}) {
        交接區().g編輯模式 = 模式;
        交接區().g編輯使用者 = 使用者;
        ed = new frm使用者設定;
        ed->show();
        QTRY_VERIFY(!ed->首次啟動());
    }
    void 開啟清單() {
        list = new frm系統權限設定;
        list->show();
        QTRY_VERIFY(!list->首次啟動());
    }
    QCheckBox* 模組(const QString& 名稱) const {
        return ed->findChild<QCheckBox*>("chk" + 名稱 + "權限");
    }
    QCheckBox* 細部(const QString& 名稱, int i) const {
        return ed->findChild<QCheckBox*>(QString("chk%1(%2)").arg(名稱).arg(i));
    }
    // Runs f on the editor once the list has shown it modally and loaded it.
    void 處理編輯(std::function<void(frm使用者設定*)> f) {
        auto* t = new QTimer(this);
        等候中 << t;
        t->setInterval(10);
        connect(t, &QTimer::timeout, this, [t, f] {
            auto* d = dynamic_cast<frm使用者設定*>(QApplication::activeModalWidget());
            if (!d || d->首次啟動()) return;
            t->stop();
            t->deleteLater();
            f(d);
        });
        t->start();
    }
    void 以管理者登入(const QString& 名稱) {
        g().g使用者 = 名稱;
        g().g管理者 = 名稱;
    }

  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void derivedRights_data();
    void derivedRights();
    void editorControls();
    void adminOwnAccount();
    void loadKeepsHiddenPositions();
    void passwords();
    void refusedSaves();
    void listCellsAndRights();
    void listDelete();
    void deleteIsOneTransaction();
    void listOpensEditor();
    void editorKeys();
    void explanationFollowsMouse();
    void boxTagsAndColours();
    void closingListShowsUserInMenu();
    void editorReadFailures();
    void editorKeepsTypedName_data();
    void editorKeepsTypedName();
    void editorChoosesFromTheList();
    void editorCentredAtItsSize();
    void editorFitsSmallScreen();
    void editorOnLargeScreenNeedsNoScrolling_data();
    void editorOnLargeScreenNeedsNoScrolling();
    void editorOnALowScreenScrollsOnlyUpAndDown_data();
    void editorOnALowScreenScrollsOnlyUpAndDown();
    void adminOwnAccountWindowShrinks();
    void listFitsSmallScreen();
};

void UsersTest::initTestCase() {
    QVERIFY(sodium_init() >= 0);
    密碼雜湊::設定強度(crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN);
}

void UsersTest::init() {
    db = std::make_unique<暫存資料庫>();
    g().重設();
    交接區().重設();
    g().g連線字串 = db->連線字串();
    記錄 = std::make_unique<訊息記錄器>();
    以管理者登入("admin");
    加入帳號(cs(), "Y", "admin");
}

void UsersTest::cleanup() {
    for (QWidget* w : {static_cast<QWidget*>(ed.data()), static_cast<QWidget*>(list.data())})
        if (w) w->close();
    QTRY_VERIFY(ed.isNull() && list.isNull());
    // A handler whose editor never came must not run on a later test's editor.
    int 未用 = 0;
    for (const QPointer<QTimer>& t : 等候中)
        if (t) {
            ++未用;
            delete t.data();
        }
    等候中.clear();
    QCOMPARE(未用, 0);
    記錄.reset();
    db.reset();
}

void UsersTest::derivedRights_data() {
    QTest::addColumn<QStringList>("clicks");  // "銷貨作業" a module box, "銷貨作業:4" a detail box
    QTest::addColumn<QString>("module");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("box");
    QTest::newRow("nothing ticked") << QStringList{} << "銷貨作業"
                                    << "000000000000"
                                    << "0"
                                    << "0";
    QTest::newRow("nothing ticked, two positions") << QStringList{} << "票據兌現"
                                                   << "00"
                                                   << "0"
                                                   << "0";
    QTest::newRow("sales module box") << QStringList{"銷貨作業"} << "銷貨作業"
                                      << "111111100000"
                                      << "1"
                                      << "1";
    QTest::newRow("sales module, memo cleared")
        << QStringList{"銷貨作業", "銷貨作業:4"} << "銷貨作業"
        << "111101100000"
        << "2"
        << "1";
    QTest::newRow("only 僅查詢") << QStringList{"銷貨作業:10"} << "銷貨作業"
                                 << "000000000010"
                                 << "0"
                                 << "0";
    QTest::newRow("restrictions only")
        << QStringList{"銷貨作業:7", "銷貨作業:8", "銷貨作業:11"} << "銷貨作業"
        << "000000011001"
        << "0"
        << "0";
    QTest::newRow("payables with the hidden eighth") << QStringList{"應付帳款"} << "應付帳款"
                                                     << "11111111"
                                                     << "1"
                                                     << "1";
    QTest::newRow("basic data module, restrictions clear")
        << QStringList{"基本資料:8", "基本資料"} << "基本資料"
        << "111111100000"
        << "1"
        << "1";
    QTest::newRow("module on and off") << QStringList{"應收帳款", "應收帳款"} << "應收帳款"
                                       << "00000000"
                                       << "0"
                                       << "0";
    QTest::newRow("one detail box of payroll") << QStringList{"薪資:12"} << "薪資"
                                               << "0000000000001"
                                               << "2"
                                               << "0";
    QTest::newRow("all of accounting by hand")
        << QStringList{"會計:0", "會計:1", "會計:2", "會計:3", "會計:4"} << "會計"
        << "11111"
        << "1"
        << "0";
    QTest::newRow("products: function 1-5 and a restriction")
        << QStringList{"產品管理", "產品管理:8"} << "產品管理"
        << "111111101"
        << "1"
        << "1";
}

void UsersTest::derivedRights() {
    QFETCH(QStringList, clicks);
    QFETCH(QString, module);
    QFETCH(QString, detail);
    QFETCH(QString, right);
    QFETCH(QString, box);
    開啟編輯("新增");
    ed->cbo使用者名稱->setEditText("  小王 ");
    for (const QString& c : clicks) {
        const auto p = c.split(':');
        QCheckBox* b = p.size() == 1 ? 模組(p[0]) : 細部(p[0], p[1].toInt());
        QVERIFY2(b, qPrintable(c));
        b->click();
    }
    ed->儲存();
    QCOMPARE(記錄->最後內容(), QString("資料儲存完畢!"));
    QTRY_VERIFY(ed.isNull());
    auto r = 讀列(cs(), "小王");  // saved trimmed
    QVERIFY(r);
    const int m = 模組索引(module);
    QCOMPARE(r->細部[m], detail);
    QCOMPARE(r->權限[m], right);
    QCOMPARE(r->模組值[m], box);
    QCOMPARE(r->管理者, QString("N"));
    // Every module is written in its full length.
    for (int i = 0; i < 全部模組().size(); ++i) QCOMPARE(r->細部[i].size(), 全部模組()[i].寫入位數);
}

void UsersTest::editorControls() {
    開啟編輯("新增");
    // 109 detail boxes under their names; the restriction boxes carry "-1".
    int n = 0;
    for (const auto& v : ed->細部核取) n += v.size();
    QCOMPARE(n, 109);
    QVERIFY(細部("銷貨作業", 11));
    QCOMPARE(細部("銷貨作業", 9)->text(), QString("不可改日期"));
    QVERIFY(細部("銷貨作業", 9)->isHidden());
    QVERIFY(細部("應付帳款", 7)->isHidden());
    QVERIFY(!細部("產品管理", 8)->isHidden());
    QCOMPARE(模組("生產管理")->text(), QString("統計分析"));
    QCOMPARE(ed->txt密碼->maxLength(), 15);
    QCOMPARE(ed->txt密碼->echoMode(), QLineEdit::Password);
    // Typed characters show as "*".
    for (QLineEdit* t : {ed->txt密碼, ed->txt確認密碼})
        QCOMPARE(t->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, t),
                 int('*'));
    QCOMPARE(ed->txt確認密碼->maxLength(), 15);
    QVERIFY(ed->txt管理者->isHidden());
    // The explanation of "不可改" starts hidden (explanationFollowsMouse).
    QVERIFY(ed->pic1->isHidden());
}

void UsersTest::adminOwnAccount() {
    開啟編輯("修改", "admin");
    QVERIFY(ed->fra權限設定->isHidden());
    QCOMPARE(ed->cbo使用者名稱->currentText(), QString("admin"));
    ed->cbo使用者名稱->setEditText("boss");
    ed->儲存();
    QTRY_VERIFY(ed.isNull());
    auto r = 讀列(cs(), "boss");
    QVERIFY(r);
    QVERIFY(!讀列(cs(), "admin"));
    QCOMPARE(r->管理者, QString("Y"));
    for (const QString& p : r->權限) QCOMPARE(p, QString("1"));
    QCOMPARE(r->細部[模組索引("銷貨作業")], QString("111111100000"));
    QCOMPARE(r->細部[模組索引("基本資料")], QString("111111100000"));
    QCOMPARE(r->細部[模組索引("進貨作業")], QString("11111110"));
    QCOMPARE(r->細部[模組索引("報價作業")], QString("11111110"));
    QCOMPARE(r->細部[模組索引("產品管理")], QString("111111100"));
    QCOMPARE(r->細部[模組索引("薪資")], QString("1111111111111"));
    // The stored password stays; the session carries the new name.
    QVERIFY(密碼雜湊::相符("pw", r->密碼));
    QCOMPARE(g().g使用者, QString("boss"));
    QCOMPARE(g().g管理者, QString("boss"));
}

void UsersTest::loadKeepsHiddenPositions() {
    QStringList s(13);
    s[模組索引("銷貨作業")] = "100000000100";  // hidden 不可改日期 set
    s[模組索引("生產管理")] = "1";             // shorter than the module
    加入帳號(cs(), "N", "小李", s);
    開啟編輯("修改", "小李");
    QVERIFY(!ed->fra權限設定->isHidden());
    QVERIFY(細部("銷貨作業", 0)->isChecked());
    QVERIFY(細部("銷貨作業", 9)->isChecked());
    QVERIFY(細部("生產管理", 0)->isChecked());
    QVERIFY(!細部("生產管理", 1)->isChecked());  // beyond the end: cleared
    ed->儲存();
    QTRY_VERIFY(ed.isNull());
    auto r = 讀列(cs(), "小李");
    QCOMPARE(r->細部[模組索引("銷貨作業")], QString("100000000100"));
    QCOMPARE(r->細部[模組索引("生產管理")], QString("1000000"));
    QCOMPARE(r->權限[模組索引("生產管理")], QString("2"));
    // A click on the module box clears the hidden restriction.
    開啟編輯("修改", "小李");
    模組("銷貨作業")->click();
    ed->儲存();
    QTRY_VERIFY(ed.isNull());
    QCOMPARE(讀列(cs(), "小李")->細部[模組索引("銷貨作業")], QString("111111100000"));
}

void UsersTest::passwords() {
    加入帳號(cs(), "N", "小陳", {}, "old");
    開啟編輯("修改", "小陳");
    QVERIFY(ed->txt密碼->text().isEmpty());  // never shown
    ed->txt密碼->setText("new1");
    ed->txt確認密碼->setText("new2");
    ed->儲存();
    QCOMPARE(記錄->最後內容(), QString("密碼與確認密碼不符合! 請重新輸入密碼!"));
    QCOMPARE(記錄->最後標題(), QString("儲存錯誤"));
    QVERIFY(ed->txt密碼->text().isEmpty() && ed->txt確認密碼->text().isEmpty());
    QVERIFY(ed->isVisible());
    QVERIFY(密碼雜湊::相符("old", 讀列(cs(), "小陳")->密碼));
    // Both boxes empty keeps the stored password.
    ed->儲存();
    QTRY_VERIFY(ed.isNull());
    QVERIFY(密碼雜湊::相符("old", 讀列(cs(), "小陳")->密碼));
    // Typed in both replaces it, stored hashed.
    開啟編輯("修改", "小陳");
    ed->txt密碼->setText(" new ");
    ed->txt確認密碼->setText(" new ");
    ed->儲存();
    QTRY_VERIFY(ed.isNull());
    const QString 存 = 讀列(cs(), "小陳")->密碼;
    QVERIFY(密碼雜湊::是雜湊值(存));
    QVERIFY(!存.contains(" new "));
    QVERIFY(密碼雜湊::相符("new", 存));
}

void UsersTest::refusedSaves() {
    加入帳號(cs(), "N", "小林");
    加入帳號(cs(), "N", "小張");
    // A name of blanks only.
    開啟編輯("新增");
    ed->cbo使用者名稱->setEditText("   ");
    ed->儲存();
    QCOMPARE(記錄->最後內容(), QString("「使用者名稱」欄位不可為空白!"));
    QCOMPARE(記錄->最後標題(), QString("錯誤"));
    // Declining the question keeps the form and its entries.
    ed->cbo使用者名稱->setEditText("小新");
    模組("會計")->click();
    記錄->預定回答(訊息回答::否);
    ed->儲存();
    QCOMPARE(記錄->最後內容(), QString("確定儲存此筆資料?"));
    QCOMPARE(記錄->最後標題(), QString("儲存詢問"));
    QVERIFY(ed->isVisible());
    QVERIFY(模組("會計")->isChecked());
    QVERIFY(!讀列(cs(), "小新"));
    // A new user under a taken name.
    ed->cbo使用者名稱->setEditText("小林");
    ed->儲存();
    QCOMPARE(記錄->最後內容(), QString("使用者名稱重複!"));
    QCOMPARE(記錄->最後標題(), QString("儲存錯誤"));
    QVERIFY(ed->isVisible());
    ed->close();
    QTRY_VERIFY(ed.isNull());
    // Renaming to another user's name changes nothing.
    開啟編輯("修改", "小張");
    模組("會計")->click();
    ed->cbo使用者名稱->setEditText("小林");
    ed->儲存();
    QCOMPARE(記錄->最後內容(), QString("使用者名稱重複!"));
    QCOMPARE(讀列(cs(), "小張")->細部[模組索引("會計")], QString());
    QCOMPARE(讀列(cs(), "小林")->細部[模組索引("會計")], QString());
}

void UsersTest::listCellsAndRights() {
    QStringList s(13);
    s[模組索引("銷貨作業")] = "111111100000";
    s[模組索引("應收帳款")] = "10000000";
    加入帳號(cs(), "N", "Amy", s);
    加入帳號(cs(), "Y", "Zed");
    加入帳號(cs(), "X", "Bob");
    資料庫連線(cs()).執行("INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES ('S2', ' 王 '), ('S1', '李')");
    開啟清單();
    auto* t = list->fml資料;
    QCOMPARE(list->windowTitle(), QString("系統權限設定"));
    QCOMPARE(t->列數(), 4);
    // Administrators first, then by name; "V", blank, or the stored value.
    QCOMPARE(t->文字(1, 2), QString("Zed"));
    QCOMPARE(t->文字(2, 2), QString("admin"));
    QCOMPARE(t->文字(1, 1), QString("V"));
    QCOMPARE(t->欄標題(3), QString("銷貨"));
    QCOMPARE(t->欄標題(15), QString("維護"));
    const int amy = t->文字(3, 2) == "Amy" ? 3 : 4;
    const int bob = 7 - amy;
    QCOMPARE(t->文字(bob, 1), QString("X"));
    QCOMPARE(t->文字(amy, 1), QString());
    QCOMPARE(t->文字(amy, 3), QString("Y"));  // 銷貨 "1"
    QCOMPARE(t->文字(amy, 5), QString("*"));  // 應收 "2"
    QCOMPARE(t->文字(amy, 4), QString());     // 統計 "0"
    QVERIFY(list->按鈕("add")->isEnabled());
    // The highlighted row follows the current row.
    t->設定作用中儲存格(3, 1);
    t->選取變更.發出();
    QCOMPARE(t->樣式(3, 1).填色.value_or(QColor()), QColor(255, 255, 192));
    QVERIFY(t->樣式(1, 1).填色.value_or(QColor()) != QColor(255, 255, 192));
    list->close();
    QTRY_VERIFY(list.isNull());

    // An ordinary user only looks.
    g().g使用者 = "Amy";
    g().g管理者.clear();
    開啟清單();
    for (const char* k : {"add", "edit", "del"}) QVERIFY2(!list->按鈕(k)->isEnabled(), k);
    QVERIFY(list->按鈕("exit")->isEnabled());
}

void UsersTest::listDelete() {
    加入帳號(cs(), "N", "小周");
    開啟清單();
    auto* t = list->fml資料;
    QCOMPARE(t->文字(1, 2), QString("admin"));
    // The session's own account: the question, then the refusal.
    t->設定作用中儲存格(1, 2);
    list->按鈕("del")->trigger();
    QCOMPARE(記錄->紀錄().at(記錄->紀錄().size() - 2).內容, QString("確定要刪除此筆資料?"));
    QCOMPARE(記錄->紀錄().at(記錄->紀錄().size() - 2).標題, QString("刪除詢問"));
    QCOMPARE(記錄->最後內容(), QString("此使用者是系統管理者, 所以無法刪除!"));
    QCOMPARE(記錄->最後標題(), QString("刪除訊息"));
    QVERIFY(讀列(cs(), "admin"));
    // No keeps the user.
    t->設定作用中儲存格(2, 2);
    記錄->預定回答(訊息回答::否);
    list->按鈕("del")->trigger();
    QVERIFY(讀列(cs(), "小周"));
    // Yes removes both rows; the list shows one row fewer.
    t->設定作用中儲存格(2, 2);
    list->按鈕("del")->trigger();
    QCOMPARE(記錄->最後內容(), QString("資料刪除完畢!"));
    QCOMPARE(記錄->最後標題(), QString("資料刪除"));
    資料庫連線 cn(cs());
    QCOMPARE(cn.單值("SELECT COUNT(*) FROM 使用者資料明細 WHERE 使用者 = '小周'").toInt(), 0);
    QCOMPARE(cn.單值("SELECT COUNT(*) FROM 使用者資料 WHERE 使用者 = '小周'").toInt(), 0);
    QCOMPARE(t->列數(), 1);
    // Esc closes the list, also from the grid.
    t->setFocus();
    QTest::keyClick(t, Qt::Key_Escape);
    QTRY_VERIFY(list.isNull());
}

void UsersTest::deleteIsOneTransaction() {
    加入帳號(cs(), "N", "小吳");
    {
        資料庫連線 cn(cs());
        cn.執行(
            "CREATE TRIGGER 擋刪 BEFORE DELETE ON 使用者資料明細 BEGIN "
            "SELECT RAISE(ABORT, '明細無法刪除'); END");
    }
    // The second delete fails: the first is rolled back, nothing is orphaned.
    QVERIFY_THROWS_EXCEPTION(資料庫錯誤, 使用者帳號::刪除使用者(cs(), "小吳"));
    QVERIFY(讀列(cs(), "小吳"));
    // Through the list: the error under "刪除錯誤", the user still listed.
    開啟清單();
    list->fml資料->設定作用中儲存格(2, 2);
    list->按鈕("del")->trigger();
    QCOMPARE(記錄->最後標題(), QString("刪除錯誤"));
    QVERIFY(記錄->最後內容().contains("明細無法刪除"));
    QCOMPARE(list->fml資料->列數(), 2);
    QVERIFY(讀列(cs(), "小吳"));
    // With the failure gone the same name can be deleted and created again.
    資料庫連線(cs()).執行("DROP TRIGGER 擋刪");
    使用者帳號::刪除使用者(cs(), "小吳");
    加入帳號(cs(), "N", "小吳");
    QVERIFY(讀列(cs(), "小吳"));
}

void UsersTest::listOpensEditor() {
    資料庫連線(cs()).執行("INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES ('S2', ' 王大明 '), ('S1', '李四')");
    開啟清單();
    QStringList 名單;
    處理編輯([&](frm使用者設定* d) {
        for (int i = 0; i < d->cbo使用者名稱->count(); ++i) 名單 << d->cbo使用者名稱->itemText(i);
        d->cbo使用者名稱->setEditText("王大明");
        d->儲存();
    });
    list->按鈕("add")->trigger();
    // The salespeople's names in code order, trimmed; the list read again.
    QCOMPARE(名單, (QStringList{"李四", "王大明"}));
    QCOMPARE(交接區().g編輯模式, QString("新增"));
    QCOMPARE(list->fml資料->列數(), 2);
    QCOMPARE(list->fml資料->文字(2, 2), QString("王大明"));
    // 修改 opens the editor on the current row's user.
    list->fml資料->設定作用中儲存格(2, 1);
    QString 編輯中;
    處理編輯([&](frm使用者設定* d) {
        編輯中 = d->cbo使用者名稱->currentText();
        d->reject();
    });
    list->按鈕("edit")->trigger();
    QCOMPARE(交接區().g編輯使用者, QString("王大明"));
    QCOMPARE(編輯中, QString("王大明"));
}

void UsersTest::editorKeys() {
    加入帳號(cs(), "N", "小黃");
    // F8 saves from any field, also from inside the name's combo box.
    開啟編輯("修改", "小黃");
    QCOMPARE(QApplication::focusWidget(), ed->cbo使用者名稱);
    QTest::keyClick(ed->cbo使用者名稱, Qt::Key_End);
    QTest::keyClicks(ed->cbo使用者名稱, "2");
    QTest::keyClick(ed->cbo使用者名稱, Qt::Key_F8);
    QCOMPARE(記錄->最後內容(), QString("資料儲存完畢!"));
    QTRY_VERIFY(ed.isNull());
    QVERIFY(讀列(cs(), "小黃2"));
    // Enter moves on as Tab does; F8 from a password box checks the pair.
    開啟編輯("修改", "小黃2");
    QTest::keyClick(ed->cbo使用者名稱, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), ed->txt密碼);
    QTest::keyClicks(ed->txt密碼, "a");
    QTest::keyClick(ed->txt密碼, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), ed->txt確認密碼);
    QTest::keyClick(ed->txt確認密碼, Qt::Key_F8);
    QCOMPARE(記錄->最後內容(), QString("密碼與確認密碼不符合! 請重新輸入密碼!"));
    QCOMPARE(QApplication::focusWidget(), ed->txt密碼);
    // Esc closes at once, without a question and without saving.
    模組("會計")->setFocus();
    模組("會計")->click();
    記錄->清除();
    QTest::keyClick(模組("會計"), Qt::Key_Escape);
    QTRY_VERIFY(ed.isNull());
    QVERIFY(記錄->紀錄().isEmpty());
    QCOMPARE(讀列(cs(), "小黃2")->細部[模組索引("會計")], QString("00000"));
}

void UsersTest::explanationFollowsMouse() {
    開啟編輯("新增");
    QVERIFY(QTest::qWaitForWindowExposed(ed));
    auto 移過 = [](QWidget* w) {
        QMouseEvent e(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    };
    QVERIFY(ed->pic1->isHidden());
    移過(細部("銷貨作業", 8));
    QVERIFY(!ed->pic1->isHidden());
    // Shown over the header row, the layout below stays where it is.
    QVERIFY(ed->pic1->geometry().intersects(ed->txt密碼->geometry()));
    移過(細部("銷貨作業", 8));
    QVERIFY(!ed->pic1->isHidden());
    // Over the frame's free area, or another sales box: hidden.
    移過(ed->fra權限設定);
    QVERIFY(ed->pic1->isHidden());
    移過(細部("銷貨作業", 8));
    移過(細部("銷貨作業", 0));
    QVERIFY(ed->pic1->isHidden());
    // A move over another module's box leaves it as it is.
    移過(細部("銷貨作業", 8));
    移過(細部("生產管理", 0));
    QVERIFY(!ed->pic1->isHidden());
    // 兌現 stands a little lower than 維護 beside it.
    QVERIFY(模組("票據兌現")->y() > 模組("系統維護")->y());
}

void UsersTest::boxTagsAndColours() {
    開啟編輯("新增");
    // The restriction boxes carry the tag "-1", every other box none.
    const QHash<QString, QList<int>> 限制{{"銷貨作業", {7, 8, 9, 10, 11}},
                                          {"基本資料", {7, 8, 9, 10, 11}},
                                          {"進貨作業", {7}},
                                          {"報價作業", {7}},
                                          {"產品管理", {7, 8}}};
    for (int m = 0; m < 全部模組().size(); ++m) {
        const QString 名 = 全部模組()[m].名稱;
        for (int i = 0; i < 全部模組()[m].寫入位數; ++i) {
            const bool 應限制 = 限制.value(名).contains(i);
            QCOMPARE(取得標記(細部(名, i)) == "-1", 應限制);
        }
        QCOMPARE(模組(名)->palette().color(QPalette::WindowText), QColor(192, 0, 0));
    }
    // Function boxes purple; a function box with restrictions beside it and
    // those restrictions dark green; the vendor pair brown.
    const QColor 紫(128, 0, 128), 綠(0, 64, 0), 棕(128, 64, 0);
    auto 色 = [&](const char* m, int i) {
        return 細部(m, i)->palette().color(QPalette::WindowText);
    };
    QCOMPARE(色("銷貨作業", 0), 綠);
    QCOMPARE(色("銷貨作業", 1), 紫);
    QCOMPARE(色("銷貨作業", 10), 綠);
    QCOMPARE(色("基本資料", 0), 綠);
    QCOMPARE(色("基本資料", 1), 棕);
    QCOMPARE(色("基本資料", 9), 棕);
    QCOMPARE(色("基本資料", 8), 綠);
    QCOMPARE(色("會計", 0), 紫);
    QCOMPARE(色("產品管理", 0), 綠);
}

void UsersTest::closingListShowsUserInMenu() {
    // A user who renamed himself sees the new name in the main menu once the
    // list closes.
    std::unique_ptr<QWidget> 主(主選單::建立主選單(1024));
    auto* 選單 = dynamic_cast<主選單::主畫面基底*>(主.get());
    QVERIFY(選單);
    開啟清單();
    g().g使用者 = "新名字";
    g().g管理者 = "新名字";
    list->close();
    QTRY_VERIFY(list.isNull());
    QCOMPARE(選單->狀態列文字(2), QString("新名字"));
}

void UsersTest::editorReadFailures() {
    加入帳號(cs(), "N", "小劉");
    {
        資料庫連線 cn(cs());
        cn.執行("DROP TABLE 業務資料");
        cn.執行("ALTER TABLE 使用者資料明細 RENAME TO 明細備份");
    }
    // Both reads fail under their own titles; the form stays open with the
    // account row that was read before the detail row failed.
    開啟編輯("修改", "小劉");
    QStringList 標題;
    for (const auto& m : 記錄->紀錄()) 標題 << m.標題;
    QCOMPARE(標題, (QStringList{"取得所有業務資料錯誤", "取得使用者資料錯誤"}));
    QVERIFY(ed->isVisible());
    QCOMPARE(ed->cbo使用者名稱->currentText(), QString("小劉"));
    QCOMPARE(ed->txt管理者->text(), QString("N"));
}

void UsersTest::editorKeepsTypedName_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byEnter");  // else the focus leaves by a click in the password box
    for (const char* mode : {"新增", "修改"})
        for (const char* typed : {"王", "amy", "Amy小"}) {
            QTest::addRow("%s %s by Enter", mode, typed) << mode << QString(typed) << true;
            QTest::addRow("%s %s by leaving", mode, typed) << mode << QString(typed) << false;
        }
}

void UsersTest::editorKeepsTypedName() {
    // The name typed is the name saved: no completion from the staff names,
    // not even one that only differs in case, and leaving the box picks no
    // other name.
    QFETCH(QString, mode);
    QFETCH(QString, typed);
    QFETCH(bool, byEnter);
    資料庫連線(cs()).執行("INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES ('S1', '王小明'), ('S2', 'Amy'), ('S3', 'Amy小姐')");
    加入帳號(cs(), "N", "小王");
    if (mode == "修改")
        開啟編輯(mode, "小王");
    else
        開啟編輯(mode);
    QComboBox* cbo = ed->cbo使用者名稱;
    QCOMPARE(cbo->count(), 3);
    cbo->setFocus();
    cbo->clearEditText();
    打字(cbo, typed);
    QCOMPARE(cbo->currentText(), typed);
    if (byEnter)
        QTest::keyClick(cbo, Qt::Key_Return);
    else
        ed->txt密碼->setFocus(Qt::MouseFocusReason);
    QCOMPARE(QApplication::focusWidget(), ed->txt密碼);
    QCOMPARE(cbo->currentText(), typed);
    QTest::keyClick(ed->txt密碼, Qt::Key_F8);
    QCOMPARE(記錄->最後內容(), QString("資料儲存完畢!"));
    QTRY_VERIFY(ed.isNull());
    QVERIFY(讀列(cs(), typed));
    for (const char* other : {"王小明", "Amy", "Amy小姐"}) QVERIFY2(!讀列(cs(), other), other);
    // 修改 renamed 小王; 新增 left him alone.
    QCOMPARE(bool(讀列(cs(), "小王")), mode == "新增");
}

void UsersTest::editorChoosesFromTheList() {
    資料庫連線(cs()).執行("INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES ('S1', '王小明'), ('S2', '李四')");
    開啟編輯("新增");
    QComboBox* cbo = ed->cbo使用者名稱;
    QCOMPARE(cbo->currentText(), QString());
    cbo->setFocus();
    QTest::keyClick(cbo, Qt::Key_Down);
    QCOMPARE(cbo->currentText(), QString("王小明"));
    QTest::keyClick(cbo, Qt::Key_Down);
    QCOMPARE(cbo->currentText(), QString("李四"));
    // Typed over the chosen name: as typed.
    cbo->clearEditText();
    打字(cbo, "李");
    QTest::keyClick(cbo, Qt::Key_Return);
    QCOMPARE(cbo->currentText(), QString("李"));
    // Chosen from the list again: the item's text, and that is saved.
    cbo->setCurrentIndex(0);
    QCOMPARE(cbo->currentText(), QString("王小明"));
    ed->儲存();
    QTRY_VERIFY(ed.isNull());
    QVERIFY(讀列(cs(), "王小明"));
}

void UsersTest::editorCentredAtItsSize() {
    開啟編輯("新增");
    QVERIFY(QTest::qWaitForWindowExposed(ed));
    置中於(ed, ed->screen()->availableGeometry());
}

void UsersTest::editorFitsSmallScreen() {
    // 800 x 600 with a task bar: the rights scroll, every box within reach.
    const QRect 範圍(0, 0, 800, 560);
    假螢幕 螢幕(範圍);
    開啟編輯("新增");
    QVERIFY(QTest::qWaitForWindowExposed(ed));
    QVERIFY(範圍.contains(ed->frameGeometry()));
    auto* 捲動 = ed->findChild<QScrollArea*>();
    QVERIFY(捲動);
    QCOMPARE(捲動->widget(), static_cast<QWidget*>(ed->fra權限設定));
    QVERIFY(捲動->verticalScrollBar()->maximum() > 0);
    每格可達(捲動, ed);
    // The header row stays in view.
    QVERIFY(ed->rect().contains(ed->txt確認密碼->geometry()));
    // Still usable by mouse: a box scrolled into view takes a click.
    QCheckBox* 兌現 = 模組("票據兌現");
    捲動->ensureWidgetVisible(兌現);
    QTest::mouseClick(兌現, Qt::LeftButton, {}, QPoint(8, 兌現->height() / 2));
    QVERIFY(兌現->isChecked());
    QVERIFY(細部("票據兌現", 1)->isChecked());
}

void UsersTest::editorOnLargeScreenNeedsNoScrolling_data() {
    QTest::addColumn<QRect>("screen");
    // Free areas of screens of 1024 x 768 and more, with a task bar.
    QTest::newRow("1024x768") << QRect(0, 0, 1024, 728);
    QTest::newRow("1280x1024") << QRect(0, 0, 1280, 984);
    QTest::newRow("1920x1080") << QRect(0, 0, 1920, 1040);
}

void UsersTest::editorOnLargeScreenNeedsNoScrolling() {
    QFETCH(QRect, screen);
    假螢幕 螢幕(screen);
    開啟編輯("新增");
    QVERIFY(QTest::qWaitForWindowExposed(ed));
    QVERIFY(screen.contains(ed->frameGeometry()));
    auto* 捲動 = ed->findChild<QScrollArea*>();
    QVERIFY(捲動);
    QCOMPARE(捲動->verticalScrollBar()->maximum(), 0);
    QCOMPARE(捲動->horizontalScrollBar()->maximum(), 0);
    for (QCheckBox* b : ed->findChildren<QCheckBox*>()) {
        if (b->isHidden()) continue;
        const QRect r(b->mapTo(捲動->viewport(), QPoint(0, 0)), b->size());
        QVERIFY2(捲動->viewport()->rect().contains(r), qPrintable(b->objectName()));
        // No box is cut by its neighbour: its whole text shows.
        QVERIFY2(b->width() >= b->sizeHint().width(), qPrintable(b->objectName()));
    }
}

void UsersTest::editorOnALowScreenScrollsOnlyUpAndDown_data() {
    QTest::addColumn<QRect>("screen");
    QTest::newRow("800x600") << QRect(0, 0, 800, 560);
    QTest::newRow("1024x600") << QRect(0, 0, 1024, 560);
}

void UsersTest::editorOnALowScreenScrollsOnlyUpAndDown() {
    // Too low for every box: up and down only, never sideways.
    QFETCH(QRect, screen);
    假螢幕 螢幕(screen);
    開啟編輯("新增");
    QVERIFY(QTest::qWaitForWindowExposed(ed));
    QVERIFY(screen.contains(ed->frameGeometry()));
    auto* 捲動 = ed->findChild<QScrollArea*>();
    QVERIFY(捲動);
    QVERIFY(捲動->verticalScrollBar()->maximum() > 0);
    QCOMPARE(捲動->horizontalScrollBar()->maximum(), 0);
    每格可達(捲動, ed);
}

void UsersTest::adminOwnAccountWindowShrinks() {
    // Without the rights the window is the toolbar and the header row, no
    // empty space below them, and centred at that size.
    開啟編輯("修改", "admin");
    QVERIFY(QTest::qWaitForWindowExposed(ed));
    QVERIFY(ed->fra權限設定->isHidden());
    const int 表頭底 = ed->txt密碼->mapTo(ed.data(), QPoint(0, ed->txt密碼->height())).y();
    QVERIFY2(ed->height() - 表頭底 <= ed->layout()->contentsMargins().bottom() + 8,
             qPrintable(QString("%1 below %2").arg(ed->height()).arg(表頭底)));
    置中於(ed, ed->screen()->availableGeometry());
    QVERIFY(ed->frameGeometry().center().y() <= ed->screen()->availableGeometry().center().y());
}

void UsersTest::listFitsSmallScreen() {
    const QRect 範圍(0, 0, 800, 560);
    {
        假螢幕 螢幕(範圍);
        開啟清單();
        QVERIFY(QTest::qWaitForWindowExposed(list));
        QVERIFY(範圍.contains(list->frameGeometry()));
        list->close();
        QTRY_VERIFY(list.isNull());
    }
    // With room enough it keeps its size.
    假螢幕 螢幕(QRect(0, 0, 1920, 1040));
    開啟清單();
    QCOMPARE(list->size(), QSize(820, 460));
}

QTEST_MAIN(UsersTest)
#include "使用者測試.moc"
