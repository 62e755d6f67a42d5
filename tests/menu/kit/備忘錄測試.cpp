// The memo book through its real widgets, on a database made for each test:
// the modes and buttons of the record form, navigation with its messages,
// save, change of code, delete, the query panel with typed wildcards, opening
// a listed memo, the print panel and leaving. Also the next-code rule and
// the query and print statements of 備忘錄資料.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "core/工作階段.h"
#include "menu/frm備忘錄.h"
#include "menu/rpt備忘錄資料表.h"
#include "menu/備忘錄資料.h"
#include "platform/forms/列印面板.h"
#include "platform/forms/查詢面板.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/記錄訊息.h"
#include "platform/forms/訊息.h"
#include "platform/forms/面板色彩.h"
#include "platform/grid/清單表格.h"
#include "platform/reporting/報表輸出.h"
#include "platform/system/系統.h"
#include "support/暫存資料庫.h"
#include "support/表單關閉.h"
#include "core/表單交接.h"

namespace {

void 加入備忘錄(const QString& cs, const QString& 代號, const QString& 日期 = "1130501",
                const QString& 對象 = "客戶", const QString& 摘要 = "內容") {
    備忘錄資料::新增(cs, {代號, 日期, 對象, 摘要});
}

int 筆數(const QString& cs) {
    資料庫連線 cn(cs);
    return cn.單值("SELECT COUNT(*) FROM 備忘錄").toInt();
}

QStringList 訊息文字(const 訊息記錄器& r) {
    QStringList l;
    for (const auto& m : r.紀錄()) l << m.內容;
    return l;
}

}  // namespace

class MemoTest : public QObject {
    Q_OBJECT
  private:
    std::unique_ptr<暫存資料庫> db;
    std::unique_ptr<訊息記錄器> 記錄;
    QPointer<frm備忘錄> f;
    QString cs() const { return db->連線字串(); }

    void 開啟() {
        f = new frm備忘錄;
        f->show();
        QTRY_VERIFY_WITH_TIMEOUT(!f->首次啟動(), 5000);
    }
    QString 面板() const {
        return f->findChild<QStackedWidget*>("面板區")->currentWidget()->objectName();
    }
    bool 啟用(const char* k) const { return f->按鈕(k)->isEnabled(); }
    QWidget* 焦點() const { return QApplication::focusWidget(); }
    void 按(int key, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QWidget* w = 焦點() && f->isAncestorOf(焦點()) ? 焦點() : f.data();
        QTest::keyClick(w, Qt::Key(key), m);
    }

  private slots:
    void init();
    void cleanup();
    void nextCode_data();
    void nextCode();
    void emptyTableStartsInAdd();
    void saveNewMemos();
    void navigation();
    void updateAndCodeChange();
    void deleteMemo();
    void reloadAsksFirst();
    void queryWithTypedWildcards();
    void openFromListAndMoveOn();
    void backButtonsAndPrintPanel();
    void printCriteria();
    void enterAndLeaving();
    void reportPages();
    void queryRowKeptAndRightButton();
    void queryCriteriaBoxes();
    void failuresLockAndReport();
    void ctrlWithShiftIgnored();
    void toolbarAndStatusBar();
    void reportLayout();
    void queryListAndReturn();
    void backButtonsAlternate();
    void codeChangeQuestion();
    void keysFromAnyField();
};

void MemoTest::init() {
    db = std::make_unique<暫存資料庫>();
    g().重設();
    交接區().重設();
    g().g連線字串 = db->連線字串();
    系統時鐘::固定(QDateTime(QDate(2024, 5, 7), QTime(9, 0)));
    記錄 = std::make_unique<訊息記錄器>();
}

void MemoTest::cleanup() {
    報表輸出::設定列印處理(nullptr);
    報表輸出::設定預覽處理(nullptr);
    if (f) {
        f->close();
        QTRY_VERIFY(f.isNull());
    }
    記錄.reset();
    系統時鐘::解除固定();
    db.reset();
}

void MemoTest::nextCode_data() {
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("expected");
    QTest::newRow("first of the day") << QStringList{"113050601"} << "113050701";
    QTest::newRow("after the highest") << QStringList{"113050701", "113050703"} << "113050704";
    QTest::newRow("ten and more by number") << QStringList{"113050709", "113050710"} << "113050711";
    QTest::newRow("typed codes not counted")
        << QStringList{"1130507AB", "11305071", "113050702"} << "113050703";
    QTest::newRow("no room after 99") << QStringList{"113050799"} << "";
}

void MemoTest::nextCode() {
    QFETCH(QStringList, existing);
    QFETCH(QString, expected);
    for (const QString& c : existing) 加入備忘錄(cs(), c);
    QCOMPARE(備忘錄資料::下一代號(cs(), QDate(2024, 5, 7)), expected);
}

void MemoTest::emptyTableStartsInAdd() {
    開啟();
    QCOMPARE(f->windowTitle(), QString("備忘錄"));
    // The toolbar's captions as the buttons show them, blanks kept.
    for (const auto& [k, t] :
         {std::pair{"add", "新增  "}, {"edit", "修改  "}, {"first", "  第一筆  "}}) {
        QWidget* b = f->Toolbar1->widgetForAction(f->按鈕(k));
        QCOMPARE(qobject_cast<QToolButton*>(b)->text(), QString(t));
    }
    QCOMPARE(f->目前模式(), QString("新增"));
    QCOMPARE(面板(), QString("pic基本資料"));
    QVERIFY(f->按鈕("add")->isChecked());
    QCOMPARE(f->txt代號->text(), QString("113050701"));
    QCOMPARE(f->txt日期->text(), QString("1130507"));
    QCOMPARE(焦點(), f->txt代號);
    QCOMPARE(f->狀態面板(1)->text(), QString("目前筆數"));
    QCOMPARE(f->狀態面板(2)->text(), QString("新增中..."));
    QCOMPARE(f->狀態面板(4)->text(), QString("0"));
    QVERIFY(啟用("save"));
    for (const char* k : {"reload", "del", "first", "previous", "next", "last"})
        QVERIFY2(!啟用(k), k);

    // 修改 on an empty table: the message, a locked screen, nothing to act on.
    f->執行按鈕("edit");
    QCOMPARE(記錄->最後內容(), QString("資料庫無任何資料, 請先新增資料!"));
    QCOMPARE(記錄->最後標題(), QString("訊息"));
    QCOMPARE(記錄->紀錄().last().圖示, 訊息圖示::資訊);
    QVERIFY(已鎖定(f->txt日期));
    QVERIFY(已鎖定(f->txt摘要));
    for (const char* k : {"reload", "del", "save", "first", "previous", "next", "last"})
        QVERIFY2(!啟用(k), k);
    for (const char* k : {"add", "edit", "search", "print", "exit"}) QVERIFY2(啟用(k), k);
    // F8 and F3 do nothing while their buttons are disabled.
    記錄->清除();
    按(Qt::Key_F8);
    按(Qt::Key_F3);
    QVERIFY(記錄->紀錄().isEmpty());
    // F1 works in every mode.
    按(Qt::Key_F1);
    QCOMPARE(f->目前模式(), QString("新增"));
    QVERIFY(!已鎖定(f->txt日期));
}

void MemoTest::saveNewMemos() {
    開啟();
    // A typed code is kept as typed, raised to upper case and trimmed.
    f->txt代號->clear();
    QTest::keyClicks(f->txt代號, "ab1");
    QCOMPARE(f->txt代號->text(), QString("AB1"));
    f->txt對象->setText("  王先生  ");
    f->txt摘要->setPlainText("第一行\n第二行  ");
    按(Qt::Key_F8);
    QCOMPARE(記錄->最後內容(), QString("資料儲存完畢!"));
    QCOMPARE(記錄->最後標題(), QString("資料儲存"));
    auto m = 備忘錄資料::讀取(cs(), "AB1");
    QVERIFY(m);
    QCOMPARE(m->對象, QString("王先生"));
    QCOMPARE(m->摘要, QString("第一行\n第二行"));
    QCOMPARE(m->日期, QString("1130507"));
    // The screen is ready for the next memo; the proposal ignores the typed code.
    QCOMPARE(f->目前模式(), QString("新增"));
    QCOMPARE(f->txt代號->text(), QString("113050701"));
    QVERIFY(f->txt對象->text().isEmpty());
    按(Qt::Key_F8);
    QCOMPARE(f->txt代號->text(), QString("113050702"));
    QCOMPARE(f->狀態面板(4)->text(), QString("2"));

    // An empty code is refused; a code already used is refused, nothing written.
    f->txt代號->setText("   ");
    按(Qt::Key_F8);
    QCOMPARE(記錄->最後內容(), QString("「代號」欄位不可為空白!"));
    QCOMPARE(記錄->最後標題(), QString("錯誤"));
    f->txt代號->setText("AB1");
    f->txt對象->setText("另一個");
    按(Qt::Key_F8);
    QCOMPARE(記錄->最後內容(), QString("代號重複!"));
    QCOMPARE(記錄->最後標題(), QString("儲存錯誤"));
    QCOMPARE(記錄->紀錄().last().圖示, 訊息圖示::錯誤);
    QCOMPARE(備忘錄資料::讀取(cs(), "AB1")->對象, QString("王先生"));
    QCOMPARE(f->txt對象->text(), QString("另一個"));  // the screen as typed
    QCOMPARE(筆數(cs()), 2);
}

void MemoTest::navigation() {
    for (QString c : {"113050101", "113050102", "113050103"})
        加入備忘錄(cs(), c, "1130501", "對象" + c.right(1));
    開啟();
    f->執行按鈕("edit");
    // The highest code is shown, the date has the focus, the code is read-only.
    QCOMPARE(f->txt代號->text(), QString("113050103"));
    QCOMPARE(f->txt對象->text(), QString("對象3"));
    QVERIFY(已鎖定(f->txt代號));
    QCOMPARE(取得背景色(f->txt代號), 唯讀背景色());
    QCOMPARE(焦點(), f->txt日期);
    QCOMPARE(f->狀態面板(2)->text(), QString("3"));
    QCOMPARE(f->狀態面板(4)->text(), QString("3"));
    for (const char* k : {"reload", "del", "save", "first", "previous", "next", "last"})
        QVERIFY2(啟用(k), k);

    記錄->清除();
    按(Qt::Key_PageDown);
    QCOMPARE(記錄->最後內容(), QString("目前的資料錄位置在最後一筆!"));
    QCOMPARE(記錄->最後標題(), QString("訊息"));
    QCOMPARE(f->txt代號->text(), QString("113050103"));
    按(Qt::Key_PageUp);
    QCOMPARE(f->txt代號->text(), QString("113050102"));
    QCOMPARE(f->狀態面板(2)->text(), QString("2"));
    按(Qt::Key_Home);  // Home alone does nothing here
    QCOMPARE(f->txt代號->text(), QString("113050102"));
    按(Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(f->txt代號->text(), QString("113050101"));
    f->txt對象->setText("改過未存");
    記錄->清除();
    按(Qt::Key_PageUp);
    QCOMPARE(記錄->最後內容(), QString("目前的資料錄位置在第一筆!"));
    QCOMPARE(f->txt對象->text(), QString("改過未存"));  // the screen stays
    按(Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(f->txt代號->text(), QString("113050103"));
    f->執行按鈕("first");
    QCOMPARE(f->txt代號->text(), QString("113050101"));
    f->執行按鈕("next");
    QCOMPARE(f->txt代號->text(), QString("113050102"));

    // A memo deleted by another workstation is met as a display error.
    備忘錄資料::刪除(cs(), "113050103");
    記錄->清除();
    f->執行按鈕("last");
    QCOMPARE(記錄->最後內容(), QString("依代號顯示資料發生錯誤!"));
    QCOMPARE(記錄->最後標題(), QString("錯誤"));
    QVERIFY(已鎖定(f->txt日期));
}

void MemoTest::updateAndCodeChange() {
    for (QString c : {"113050101", "113050102", "113050103"}) 加入備忘錄(cs(), c);
    開啟();
    f->執行按鈕("edit");
    f->txt對象->setText("新對象");
    // Declining the question writes nothing.
    記錄->預定回答(訊息回答::否);
    f->執行按鈕("save");
    QCOMPARE(記錄->最後內容(), QString("確定更新此筆資料?"));
    QCOMPARE(記錄->最後標題(), QString("詢問"));
    QCOMPARE(備忘錄資料::讀取(cs(), "113050103")->對象, QString("客戶"));
    f->執行按鈕("save");
    QCOMPARE(記錄->最後內容(), QString("資料更新完畢!"));
    QCOMPARE(記錄->最後標題(), QString("資料更新"));
    QCOMPARE(備忘錄資料::讀取(cs(), "113050103")->對象, QString("新對象"));
    QCOMPARE(f->txt代號->text(), QString("113050103"));  // stays on the screen

    // The code opens only after "確定修改代號?".
    記錄->預定回答(訊息回答::否);
    QTest::mouseClick(f->txt代號, Qt::LeftButton);
    QCOMPARE(記錄->最後內容(), QString("確定修改代號?"));
    QVERIFY(已鎖定(f->txt代號));
    QTest::mouseClick(f->txt代號, Qt::LeftButton);
    QVERIFY(!已鎖定(f->txt代號));
    // Another memo's code: "代號重複!" under 更新錯誤, both memos kept.
    f->txt代號->setText("113050101");
    f->執行按鈕("save");
    QCOMPARE(記錄->最後內容(), QString("代號重複!"));
    QCOMPARE(記錄->最後標題(), QString("更新錯誤"));
    QCOMPARE(筆數(cs()), 3);
    QVERIFY(備忘錄資料::讀取(cs(), "113050103"));
    // A free code: the memo moves to it and the first memo is shown.
    f->txt代號->setText("113050109");
    f->執行按鈕("save");
    QCOMPARE(記錄->最後內容(), QString("資料更新完畢!"));
    QVERIFY(!備忘錄資料::讀取(cs(), "113050103"));
    QCOMPARE(備忘錄資料::讀取(cs(), "113050109")->對象, QString("新對象"));
    QCOMPARE(f->txt代號->text(), QString("113050101"));
    QCOMPARE(f->狀態面板(2)->text(), QString("1"));

    // A code opened and typed, then the edge of the table: the typed code is
    // dropped and a save keeps the memo under its stored code.
    記錄->清除();
    QTest::mouseClick(f->txt代號, Qt::LeftButton);
    f->txt代號->setText("ZZZ");
    f->執行按鈕("previous");
    QCOMPARE(記錄->最後內容(), QString("目前的資料錄位置在第一筆!"));
    QCOMPARE(f->txt代號->text(), QString("113050101"));
    f->執行按鈕("save");
    QVERIFY(!備忘錄資料::讀取(cs(), "ZZZ"));
    QCOMPARE(筆數(cs()), 3);
}

void MemoTest::deleteMemo() {
    for (QString c : {"113050101", "113050102"}) 加入備忘錄(cs(), c);
    開啟();
    f->執行按鈕("edit");
    記錄->預定回答(訊息回答::否);
    按(Qt::Key_F3);
    QCOMPARE(記錄->最後內容(), QString("確定要刪除此筆資料?"));
    QCOMPARE(記錄->最後標題(), QString("刪除詢問"));
    QCOMPARE(筆數(cs()), 2);
    按(Qt::Key_F3);
    QVERIFY(訊息文字(*記錄).contains("資料刪除完畢!"));
    QCOMPARE(筆數(cs()), 1);
    // The highest remaining memo is shown, in 修改.
    QCOMPARE(f->目前模式(), QString("修改"));
    QCOMPARE(f->txt代號->text(), QString("113050101"));
    QCOMPARE(f->狀態面板(4)->text(), QString("1"));
    按(Qt::Key_F3);
    QCOMPARE(記錄->最後內容(), QString("資料庫無任何資料, 請先新增資料!"));
    QCOMPARE(筆數(cs()), 0);
    QVERIFY(!啟用("del"));
}

void MemoTest::reloadAsksFirst() {
    加入備忘錄(cs(), "113050101", "1130501", "原對象");
    開啟();
    f->執行按鈕("edit");
    f->txt對象->setText("打錯了");
    記錄->預定回答(訊息回答::否);
    f->執行按鈕("reload");
    QCOMPARE(記錄->最後內容(), QString("確定要還原此筆資料?"));
    QCOMPARE(記錄->最後標題(), QString("還原詢問"));
    QCOMPARE(f->txt對象->text(), QString("打錯了"));
    f->執行按鈕("reload");
    QCOMPARE(f->txt對象->text(), QString("原對象"));
}

void MemoTest::queryWithTypedWildcards() {
    加入備忘錄(cs(), "113050101", "1130501", "打50%折扣", "甲");
    加入備忘錄(cs(), "113050102", "1130502", "500元", "乙_丙");
    加入備忘錄(cs(), "113050103", "1130503", "王", "乙X丙");
    加入備忘錄(cs(), "113010101", "1130101", "舊的", "很久以前");  // before the default range
    開啟();
    按(Qt::Key_F2);
    auto* p = f->pic查詢明細表;
    QCOMPARE(面板(), QString("pic查詢明細表"));
    QCOMPARE(f->狀態面板(1)->text(), QString("查詢筆數"));
    QVERIFY(!p->條件框在前());
    // Default: by code, from the first of the month sixty days back to the
    // end of this month, newest code first.
    QCOMPARE(p->選擇(), 0);
    QCOMPARE(p->txt查詢內容[1]->text(), QString("1130301"));
    QCOMPARE(p->txt查詢內容[2]->text(), QString("1130531"));
    QCOMPARE(f->狀態面板(2)->text(), QString("3"));
    QCOMPARE(p->MSHFlexGrid1->文字(1, 0), QString("113050103"));
    QCOMPARE(p->MSHFlexGrid1->欄名(4), QString("H代號"));
    QVERIFY(p->MSHFlexGrid1->isColumnHidden(4));

    // By 對象, "50%" is a literal percent.
    QTest::mouseClick(p->scmd查詢條件, Qt::LeftButton);
    QVERIFY(p->條件框在前());
    p->sopt查詢條件[1]->click();
    QCOMPARE(p->lbl查詢名稱[0]->text(), QString("對　　象:"));
    QCOMPARE(p->txt查詢內容[0]->maxLength(), 50);
    p->txt查詢內容[0]->setText("50%");
    QTest::mouseClick(p->scmd確定, Qt::LeftButton);
    QVERIFY(!p->條件框在前());
    QCOMPARE(f->狀態面板(2)->text(), QString("1"));
    QCOMPARE(p->MSHFlexGrid1->文字(1, 0), QString("113050101"));
    // By 摘要, "_" is a literal underscore.
    QTest::mouseClick(p->scmd查詢條件, Qt::LeftButton);
    p->sopt查詢條件[2]->click();
    p->txt查詢內容[0]->setText("乙_丙");
    QTest::mouseClick(p->scmd確定, Qt::LeftButton);
    QCOMPARE(f->狀態面板(2)->text(), QString("1"));
    QCOMPARE(p->MSHFlexGrid1->文字(1, 0), QString("113050102"));
    // An empty text lists every memo in the range, also the old one when the
    // range is widened.
    QTest::mouseClick(p->scmd查詢條件, Qt::LeftButton);
    p->txt查詢內容[0]->clear();
    p->txt查詢內容[1]->setText("1130101");
    QTest::mouseClick(p->scmd確定, Qt::LeftButton);
    QCOMPARE(f->狀態面板(2)->text(), QString("4"));
    // Nothing found: 0 and no 看此資料.
    QTest::mouseClick(p->scmd查詢條件, Qt::LeftButton);
    p->txt查詢內容[0]->setText("沒有這種摘要");
    QTest::mouseClick(p->scmd確定, Qt::LeftButton);
    QCOMPARE(f->狀態面板(2)->text(), QString("0"));
    QVERIFY(!p->scmd看此資料->isEnabled());

    // Leaving and coming back keeps the last query's criteria; after 新增
    // the criteria start again from the first option.
    f->執行按鈕("edit");
    按(Qt::Key_F2);
    QCOMPARE(p->選擇(), 0);
    QVERIFY(p->txt查詢內容[0]->text().isEmpty());
    QTest::mouseClick(p->scmd查詢條件, Qt::LeftButton);
    p->sopt查詢條件[1]->click();
    p->txt查詢內容[0]->setText("王");
    QTest::mouseClick(p->scmd確定, Qt::LeftButton);
    f->執行按鈕("print");
    f->執行按鈕("search");
    QCOMPARE(p->txt查詢內容[0]->text(), QString("王"));
    QCOMPARE(f->狀態面板(2)->text(), QString("1"));
}

void MemoTest::openFromListAndMoveOn() {
    for (QString c : {"113050101", "113050102", "113050103"})
        加入備忘錄(cs(), c, "1130501", "對象" + c.right(1));
    開啟();
    f->執行按鈕("search");
    auto* p = f->pic查詢明細表;
    QCOMPARE(p->MSHFlexGrid1->列數(), 3);
    p->MSHFlexGrid1->設定目前列(2);  // 113050102
    QTest::mouseClick(p->scmd看此資料, Qt::LeftButton);
    QCOMPARE(f->目前模式(), QString("修改"));
    QCOMPARE(面板(), QString("pic基本資料"));
    QVERIFY(f->按鈕("edit")->isChecked());
    QCOMPARE(f->txt代號->text(), QString("113050102"));
    QCOMPARE(f->狀態面板(2)->text(), QString("2"));
    for (const char* k : {"reload", "del", "save", "first", "previous", "next", "last"})
        QVERIFY2(啟用(k), k);
    // The moves go on from the memo opened.
    f->執行按鈕("next");
    QCOMPARE(f->txt代號->text(), QString("113050103"));

    // A memo added elsewhere after the codes were loaded opens too, and the
    // moves go on from it.
    加入備忘錄(cs(), "113050104", "1130501", "別處新增");
    f->執行按鈕("search");
    QCOMPARE(p->MSHFlexGrid1->文字(1, 0), QString("113050104"));
    p->MSHFlexGrid1->設定目前列(1);
    p->MSHFlexGrid1->setFocus();
    QTest::keyClick(p->MSHFlexGrid1, Qt::Key_Return);
    QCOMPARE(f->txt代號->text(), QString("113050104"));
    QCOMPARE(f->狀態面板(2)->text(), QString("4"));
    f->執行按鈕("previous");
    QCOMPARE(f->txt代號->text(), QString("113050103"));
}

void MemoTest::backButtonsAndPrintPanel() {
    for (QString c : {"113050101", "113050102"}) 加入備忘錄(cs(), c);
    開啟();
    f->執行按鈕("edit");
    f->txt對象->setFocus();
    f->執行按鈕("search");
    QTest::mouseClick(f->pic查詢明細表->scmd回前畫面_查詢, Qt::LeftButton);
    QCOMPARE(f->目前模式(), QString("修改"));
    QCOMPARE(焦點(), f->txt對象);
    for (const char* k : {"reload", "del", "save", "first", "previous", "next", "last"})
        QVERIFY2(啟用(k), k);

    // F4: the print panel with the memo on the screen and the highest code.
    按(Qt::Key_F4);
    auto* pr = f->pic列印;
    QCOMPARE(面板(), QString("pic列印"));
    QVERIFY(f->按鈕("print")->isChecked());
    for (int i = 1; i <= 4; ++i) QVERIFY(f->狀態面板(i)->text().isEmpty());
    QCOMPARE(pr->lbl列印單筆->text(), QString("113050102"));
    QCOMPARE(pr->txt列印範圍[0]->text(), QString("113050102"));
    QCOMPARE(pr->txt列印範圍[2]->text(), QString("113050102"));
    QCOMPARE(pr->txt列印範圍[1]->text(), QString("113050102"));
    QVERIFY(!啟用("save"));
    // Range: the two range boxes editable, the single one read-only.
    pr->sopt條件設定[2]->click();
    QVERIFY(!已鎖定(pr->txt列印範圍[0]) && !已鎖定(pr->txt列印範圍[1]));
    QVERIFY(已鎖定(pr->txt列印範圍[2]));
    pr->sopt條件設定[1]->click();
    QVERIFY(已鎖定(pr->txt列印範圍[0]) && 已鎖定(pr->txt列印範圍[2]));
    pr->sopt條件設定[0]->click();
    QVERIFY(!已鎖定(pr->txt列印範圍[2]));
    // Typed codes are raised.
    pr->txt列印範圍[2]->clear();
    QTest::keyClicks(pr->txt列印範圍[2], "x1");
    QCOMPARE(pr->txt列印範圍[2]->text(), QString("X1"));
    // Back from print (entered from 修改) returns to 修改.
    QTest::mouseClick(pr->ssc回前畫面_列印, Qt::LeftButton);
    QCOMPARE(f->目前模式(), QString("修改"));
    QCOMPARE(面板(), QString("pic基本資料"));
}

void MemoTest::printCriteria() {
    for (QString c : {"113050101", "113050102", "113050103"}) 加入備忘錄(cs(), c);
    資料庫連線(cs()).執行("INSERT INTO 公司基本資料 (公司名稱) VALUES (' 好公司 ')");
    // What was printed or previewed: the layout's pages, read back.
    QStringList 輸出;
    QStringList 印出代號;
    auto 讀頁 = [&](報表版面& 版面) {
        印出代號.clear();
        auto& 文件 = 版面.執行();
        for (int i = 0; i < 文件.頁數(); ++i)
            for (const auto* 項 : 文件.頁(i).尋找("txt代號")) 印出代號 << 項->內容;
    };
    報表輸出::設定預覽處理([&](報表版面& 版面) {
        輸出 << "預覽";
        讀頁(版面);
    });
    報表輸出::設定列印處理([&](報表版面& 版面, bool 對話框) {
        輸出 << (對話框 ? "列印對話框" : "直接列印");
        讀頁(版面);
        return true;
    });
    開啟();
    f->執行按鈕("edit");
    f->執行按鈕("print");
    auto* pr = f->pic列印;
    // A single code that no memo has: "查無任何資料!" and nothing printed.
    pr->txt列印範圍[2]->setText("NOPE");
    記錄->清除();
    QTest::mouseClick(pr->ssc預覽列印, Qt::LeftButton);
    QCOMPARE(g().g列印參數1, QString("-8"));
    QCOMPARE(g().g列印參數2, QString("NOPE"));
    QCOMPARE(記錄->最後內容(), QString("查無任何資料!"));
    QCOMPARE(記錄->紀錄().last().圖示, 訊息圖示::驚嘆);
    QCOMPARE(記錄->最後標題(), QString("訊息"));
    QVERIFY(輸出.isEmpty());
    pr->txt列印範圍[2]->setText("113050102");
    QTest::mouseClick(pr->ssc預覽列印, Qt::LeftButton);
    QCOMPARE(輸出, QStringList{"預覽"});
    QCOMPARE(印出代號, QStringList{"113050102"});
    QCOMPARE(g().g公司名稱, QString("好公司"));
    pr->sopt條件設定[2]->click();
    pr->txt列印範圍[0]->setText("113050102");
    pr->txt列印範圍[1]->setText("113050103");
    記錄->清除();
    QTest::mouseClick(pr->ssc列印, Qt::LeftButton);
    QCOMPARE(g().g列印參數1, QString("113050102"));
    QCOMPARE(g().g列印參數2, QString("113050103"));
    QVERIFY(!訊息文字(*記錄).contains("查無任何資料!"));
    QCOMPARE(輸出.last(), QString("列印對話框"));
    QCOMPARE(印出代號, (QStringList{"113050102", "113050103"}));
    pr->sopt條件設定[1]->click();
    QTest::mouseClick(pr->ssc列印, Qt::LeftButton);
    QCOMPARE(g().g列印參數1, QString("-9"));
    QCOMPARE(印出代號, (QStringList{"113050101", "113050102", "113050103"}));

    // The statements the report runs, every criterion a parameter.
    資料庫連線 cn(cs());
    auto 代號 = [&](const QString& a, const QString& b) {
        auto s = 備忘錄資料::列印語法(a, b);
        auto rs = cn.查詢(s.sql, s.參數);
        QStringList r;
        for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) r << rs.文字("代號");
        return r;
    };
    QCOMPARE(代號("-9", ""), (QStringList{"113050101", "113050102", "113050103"}));
    QCOMPARE(代號("-8", "113050102"), QStringList{"113050102"});
    QCOMPARE(代號("113050102", "zzz"), (QStringList{"113050102", "113050103"}));
    QCOMPARE(代號("' OR 1=1 --", "' OR 1=1 --"), QStringList{});
}

void MemoTest::enterAndLeaving() {
    開啟();
    // Enter moves on, except in the text, where it starts a new line.
    f->txt代號->setFocus();
    QTest::keyClick(f->txt代號, Qt::Key_Return);
    QCOMPARE(焦點(), f->txt日期);
    // The date takes digits only and a six-digit date is padded on leaving.
    f->txt日期->clear();
    QTest::keyClicks(f->txt日期, "13a0507");
    QCOMPARE(f->txt日期->text(), QString("130507"));
    QTest::keyClick(f->txt日期, Qt::Key_Return);
    QCOMPARE(f->txt日期->text(), QString("0130507"));
    QCOMPARE(焦點(), f->txt對象);
    QTest::keyClick(f->txt對象, Qt::Key_Return);
    QCOMPARE(焦點(), f->txt摘要);
    QTest::keyClicks(f->txt摘要, "a");
    QTest::keyClick(f->txt摘要, Qt::Key_Return);
    QTest::keyClicks(f->txt摘要, "b");
    QCOMPARE(f->txt摘要->toPlainText(), QString("a\nb"));
    QCOMPARE(焦點(), f->txt摘要);

    // Esc asks; No keeps the form.
    記錄->預定回答(訊息回答::否);
    按(Qt::Key_Escape);
    QCOMPARE(記錄->最後內容(), QString("確定離開備忘錄嗎？"));
    // under the program's title, not the form's caption
    QCOMPARE(記錄->最後標題(), 記錄訊息::應用程式標題());
    QVERIFY(記錄->最後標題() != f->windowTitle());
    QVERIFY(f->isVisible());
    按(Qt::Key_Escape);
    QTRY_VERIFY(f.isNull());
    // The user's close box closes without a question, a memo half typed too.
    開啟();
    記錄->清除();
    QTest::keyClicks(f->txt對象, "x");
    QVERIFY(按關閉鈕(f));
    QTRY_VERIFY(f.isNull());
    QVERIFY(記錄->紀錄().isEmpty());
}

void MemoTest::reportPages() {
    加入備忘錄(cs(), "113050101", "1130501", "王先生", "第一行\n第二行");
    加入備忘錄(cs(), "113050102", "0990101", "李小姐",
               QString(60, QChar(u'長')) + "\n" + QString(400, QChar(u'字')));
    加入備忘錄(cs(), "113050103", "1130503", "陳", "短");
    g().g公司名稱 = "好公司";
    g().g列印參數1 = "-9";
    g().g列印參數2.clear();
    rpt備忘錄資料表 r;
    r.載入();
    auto& 文件 = r.執行();
    QVERIFY(文件.錯誤().isEmpty());
    QCOMPARE(r.頁面().方向, 紙張方向::直式);
    QVERIFY(文件.頁數() >= 2);
    const 報表頁 p1 = 文件.頁(0);
    QCOMPARE(p1.文字("txt公司名稱"), QString("好公司"));
    QCOMPARE(p1.文字("Label1"), QString("備忘錄資料表"));
    QCOMPARE(p1.尋找("Label1").first()->字型.名稱, QString("標楷體"));
    QCOMPARE(p1.文字("txt列表日期"), QString("113/5/7"));
    QCOMPARE(文件.文字(0, "Field2"), QString("1"));
    QCOMPARE(文件.文字(文件.頁數() - 1, "Field2"), QString::number(文件.頁數()));
    // Every memo once, in code order, its date through "###/##/##".
    QStringList 代號, 日期, 摘要;
    for (int i = 0; i < 文件.頁數(); ++i) {
        const 報表頁 p = 文件.頁(i);
        for (const auto* 項 : p.尋找("txt代號")) 代號 << 項->內容;
        for (const auto* 項 : p.尋找("txt日期")) 日期 << 項->內容;
        for (const auto* 項 : p.尋找("txt摘要")) 摘要 << 項->內容;
        QCOMPARE(p.尋找("Label2").size(), p.尋找("txt代號").size());
    }
    QCOMPARE(代號, (QStringList{"113050101", "113050102", "113050103"}));
    QCOMPARE(日期, (QStringList{"113/05/01", "99/01/01", "113/05/03"}));
    QCOMPARE(摘要.first(), QString("第一行\n第二行"));
    // The long text is printed whole: its box grows past the design height.
    for (int i = 0; i < 文件.頁數(); ++i)
        for (const auto* 項 : 文件.頁(i).尋找("txt摘要"))
            if (項->內容.size() > 400) QVERIFY(項->區域.height() > 2970);
    // The closing rule of each block stays below its text, grown or not.
    for (int i = 0; i < 文件.頁數(); ++i) {
        const 報表頁 p = 文件.頁(i);
        const auto 摘要們 = p.尋找("txt摘要");
        const auto 線們 = p.尋找("Line2");
        QCOMPARE(線們.size(), 摘要們.size());
        for (int k = 0; k < 摘要們.size(); ++k)
            QVERIFY(線們[k]->線段.y1() > 摘要們[k]->區域.bottom());
    }

    // One memo, and a range, from the criteria.
    g().g列印參數1 = "-8";
    g().g列印參數2 = "113050103";
    rpt備忘錄資料表 單筆;
    單筆.載入();
    QCOMPARE(單筆.執行().頁數(), 1);
    QCOMPARE(單筆.執行().頁(0).文字("txt代號"), QString("113050103"));
    g().g列印參數1 = "113050102";
    g().g列印參數2 = "113050103";
    rpt備忘錄資料表 範圍;
    範圍.載入();
    QStringList 範圍代號;
    for (int i = 0; i < 範圍.執行().頁數(); ++i)
        for (const auto* 項 : 範圍.執行().頁(i).尋找("txt代號")) 範圍代號 << 項->內容;
    QCOMPARE(範圍代號, (QStringList{"113050102", "113050103"}));
}

void MemoTest::queryRowKeptAndRightButton() {
    for (QString c : {"113050101", "113050102", "113050103", "113050104"})
        加入備忘錄(cs(), c, "1130501", c == "113050101" || c == "113050104" ? "甲" : "乙");
    開啟();
    f->執行按鈕("search");
    auto* p = f->pic查詢明細表;
    auto* g = p->MSHFlexGrid1;
    QCOMPARE(g->列數(), 4);
    QCOMPARE(g->目前列(), 1);
    // Re-running the query keeps the row number.
    g->設定目前列(3);
    QTest::mouseClick(p->scmd查詢條件, Qt::LeftButton);
    QTest::mouseClick(p->scmd確定, Qt::LeftButton);
    QCOMPARE(g->目前列(), 3);
    QCOMPARE(焦點(), g);
    // A shorter result: the last row.
    QTest::mouseClick(p->scmd查詢條件, Qt::LeftButton);
    p->sopt查詢條件[1]->click();
    p->txt查詢內容[0]->setText("甲");
    QTest::mouseClick(p->scmd確定, Qt::LeftButton);
    QCOMPARE(g->列數(), 2);
    QCOMPARE(g->目前列(), 2);
    QCOMPARE(g->目前文字(0), QString("113050101"));
    // 取消 sends the frame back and the grid keeps its rows.
    QTest::mouseClick(p->scmd查詢條件, Qt::LeftButton);
    QVERIFY(!p->scmd看此資料->isEnabled() && !p->scmd回前畫面_查詢->isEnabled());
    p->txt查詢內容[0]->setText("乙");
    QTest::mouseClick(p->scmd取消, Qt::LeftButton);
    QVERIFY(!p->條件框在前());
    QVERIFY(p->scmd看此資料->isEnabled());
    QCOMPARE(g->列數(), 2);
    // The right mouse button opens the row under it.
    const QRect 第一列 = g->visualRect(g->model()->index(0, 0));
    QTest::mousePress(g->viewport(), Qt::RightButton, {}, 第一列.center());
    QCOMPARE(f->目前模式(), QString("修改"));
    QCOMPARE(f->txt代號->text(), QString("113050104"));
    QCOMPARE(f->狀態面板(2)->text(), QString("4"));
}

void MemoTest::queryCriteriaBoxes() {
    開啟();
    auto* p = f->pic查詢明細表;
    // At design time the first option is the chosen one, box 0 takes ten
    // characters and the dates seven.
    QVERIFY(p->sopt查詢條件[0]->isChecked());
    QCOMPARE(p->txt查詢內容[0]->maxLength(), 10);
    QCOMPARE(p->txt查詢內容[1]->maxLength(), 7);
    f->執行按鈕("search");
    QCOMPARE(p->lbl查詢名稱[0]->text(), QString("代　　號:"));
    QCOMPARE(p->lbl查詢名稱[1]->text(), QString("起始日期:"));
    QCOMPARE(p->lbl查詢名稱[2]->text(), QString("結束日期:"));
    QCOMPARE(p->txt查詢內容[0]->maxLength(), 9);
    QCOMPARE(面板色彩::文字色(p->sopt查詢條件[0]), 面板色彩::紅);
    QCOMPARE(面板色彩::文字色(p->sopt查詢條件[2]), 面板色彩::灰);
    QTest::mouseClick(p->scmd查詢條件, Qt::LeftButton);
    // The date boxes take digits only; a six-digit date is padded on leaving;
    // Enter moves on.
    p->txt查詢內容[1]->setFocus();
    p->txt查詢內容[1]->clear();
    QTest::keyClicks(p->txt查詢內容[1], "99/0101");
    QCOMPARE(p->txt查詢內容[1]->text(), QString("990101"));
    QTest::keyClick(p->txt查詢內容[1], Qt::Key_Return);
    QCOMPARE(p->txt查詢內容[1]->text(), QString("0990101"));
    QCOMPARE(焦點(), p->txt查詢內容[2]);
}

void MemoTest::failuresLockAndReport() {
    資料庫連線(cs()).執行("DROP TABLE 備忘錄");
    開啟();
    // The codes cannot be loaded: the error, a locked screen, no mode.
    QCOMPARE(記錄->紀錄().first().內容.isEmpty(), false);
    QCOMPARE(記錄->紀錄().first().標題, QString("取得所有代號錯誤"));
    QCOMPARE(記錄->紀錄().first().圖示, 訊息圖示::錯誤);
    QVERIFY(已鎖定(f->txt代號));
    QVERIFY(已鎖定(f->txt日期));
    // 新增: the next code cannot be read, the code box stays empty.
    記錄->清除();
    按(Qt::Key_F1);
    QCOMPARE(記錄->最後標題(), QString("取得代號流水號錯誤"));
    QVERIFY(f->txt代號->text().isEmpty());
    QCOMPARE(f->txt日期->text(), QString("1130507"));
    // The query fails under its own title.
    記錄->清除();
    按(Qt::Key_F2);
    QCOMPARE(記錄->最後標題(), QString("開始查詢錯誤"));
    // The print fails under "印表錯誤".
    按(Qt::Key_F4);
    f->pic列印->sopt條件設定[1]->click();
    記錄->清除();
    QTest::mouseClick(f->pic列印->ssc列印, Qt::LeftButton);
    QCOMPARE(記錄->最後標題(), QString("印表錯誤"));
}

void MemoTest::ctrlWithShiftIgnored() {
    for (QString c : {"113050101", "113050102", "113050103"}) 加入備忘錄(cs(), c);
    開啟();
    f->執行按鈕("edit");
    按(Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f->txt代號->text(), QString("113050103"));
    按(Qt::Key_PageUp);
    按(Qt::Key_End, Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(f->txt代號->text(), QString("113050102"));
    // F4 and F1 work from the query panel too.
    按(Qt::Key_F2);
    按(Qt::Key_F4);
    QCOMPARE(f->目前模式(), QString("列印"));
    按(Qt::Key_F1);
    QCOMPARE(f->目前模式(), QString("新增"));
    QCOMPARE(f->txt代號->text(), QString("113050701"));
}

void MemoTest::toolbarAndStatusBar() {
    加入備忘錄(cs(), "113050101");
    開啟();
    // The twelve buttons in their order, separators after 列印, 刪除, 最末筆
    // and 儲存.
    const QStringList 預期{"add:新增  :新增(F1)",
                           "edit:修改  :修改",
                           "search:查詢:查詢(F2)",
                           "print:列印:列印(F4)",
                           "|",
                           "reload:還原:還原",
                           "del:刪除:刪除(F3)",
                           "|",
                           "first:  第一筆  :第一筆(Ctrl-Home)",
                           "previous:上一筆:上一筆(Page Up)",
                           "next:下一筆:下一筆(Page Down)",
                           "last:最末筆:最末筆(Ctrl-End)",
                           "|",
                           "save:儲存:儲存(F8)",
                           "|",
                           "exit:離開:離開(ESC)"};
    QStringList 實際;
    for (QAction* a : f->Toolbar1->actions())
        實際 << (a->isSeparator() ? QString("|")
                                  : a->objectName() + ":" + a->text() + ":" + a->toolTip());
    QCOMPARE(實際, 預期);

    // The mode's button pressed, the others not; the status panels' captions
    // and bevels by mode.
    auto 邊框 = [&](int i) {
        const int s = f->狀態面板(i)->frameStyle();
        return s == (QFrame::Panel | QFrame::Raised)   ? QString("raised")
               : s == (QFrame::Panel | QFrame::Sunken) ? QString("inset")
                                                       : QString("none");
    };
    struct 情況 {
        const char* 鍵;
        const char* 模式;
        QStringList 標題;
        QStringList 邊框;
    };
    const 情況 表[] = {
        {"edit", "修改", {"目前筆數", "1", "總筆數", "1"}, {"raised", "inset", "raised", "inset"}},
        {"search", "查詢", {"查詢筆數", "1", "", ""}, {"raised", "inset", "none", "none"}},
        {"print", "列印", {"", "", "", ""}, {"none", "none", "none", "none"}},
        {"add",
         "新增",
         {"目前筆數", "新增中...", "總筆數", "1"},
         {"raised", "inset", "raised", "inset"}},
    };
    for (const 情況& c : 表) {
        f->執行按鈕(c.鍵);
        QCOMPARE(f->目前模式(), QString(c.模式));
        for (const char* k : {"add", "edit", "search", "print"})
            QCOMPARE(f->按鈕(k)->isChecked(), QString(k) == c.鍵);
        for (int i = 1; i <= 4; ++i) {
            QCOMPARE(f->狀態面板(i)->text(), c.標題[i - 1]);
            QCOMPARE(邊框(i), c.邊框[i - 1]);
        }
        QVERIFY(f->Toolbar1->isEnabled());
    }
    // A command that changes nothing keeps the mode's button pressed.
    f->按鈕("add")->trigger();
    QVERIFY(f->按鈕("add")->isChecked());
    記錄->預定回答(訊息回答::否);
    f->執行按鈕("edit");
    f->按鈕("reload")->trigger();
    QVERIFY(f->按鈕("edit")->isChecked());
    QVERIFY(!f->按鈕("reload")->isChecked());
}

void MemoTest::reportLayout() {
    rpt備忘錄資料表 r;
    // Every control at its place, in its font, under its name.
    struct 控制項 {
        const char* 名稱;
        int 左, 上, 寬, 高;
        const char* 字型;
        double 大小;
        const char* 文字;
    };
    const 控制項 表[] = {
        {"txt公司名稱", 720, 0, 10080, 540, "標楷體", 20, ""},
        {"Label1", 4320, 540, 2880, 540, "標楷體", 18, "備忘錄資料表"},
        {"Label21", 900, 1440, 1260, 360, "新細明體", 12, "印表日期："},
        {"txt列表日期", 2160, 1440, 1350, 360, "新細明體", 12, ""},
        {"Label28", 8550, 1440, 1260, 360, "新細明體", 12, "頁　　次："},
        {"Field2", 9810, 1440, 720, 360, "新細明體", 12, ""},
        {"Label2", 900, 270, 1260, 360, "新細明體", 12, "代　　號："},
        {"txt代號", 2160, 270, 3690, 360, "新細明體", 12, ""},
        {"Label3", 900, 990, 1260, 360, "新細明體", 12, "日　　期："},
        {"txt日期", 2160, 990, 3690, 360, "新細明體", 12, ""},
        {"Label4", 900, 1710, 1260, 360, "新細明體", 12, "對　　象："},
        {"txt對象", 2160, 1710, 8280, 360, "新細明體", 12, ""},
        {"Label20", 900, 2430, 1260, 360, "新細明體", 12, "摘　　要："},
        {"txt摘要", 2160, 2430, 8280, 2970, "新細明體", 12, ""},
    };
    for (const 控制項& c : 表) {
        auto* t = dynamic_cast<報表文字*>(r.findChild<QObject*>(c.名稱));
        QVERIFY2(t, c.名稱);
        QCOMPARE(QList<int>({t->左, t->上, t->寬, t->高}), QList<int>({c.左, c.上, c.寬, c.高}));
        QCOMPARE(t->字型.名稱, QString(c.字型));
        QCOMPARE(t->字型.大小, c.大小);
        QCOMPARE(t->文字(), QString(c.文字));
    }
    QCOMPARE(r.txt公司名稱->對齊, 水平對齊::置中);
    QCOMPARE(r.Label1->對齊, 水平對齊::置中);
    QCOMPARE(r.txt代號->資料欄位, QString("代號"));
    QCOMPARE(r.txt日期->資料欄位, QString("日期"));
    QCOMPARE(r.txt日期->輸出格式, QString("###/##/##"));
    QCOMPARE(r.txt對象->資料欄位, QString("對象"));
    QCOMPARE(r.txt摘要->資料欄位, QString("摘要"));
    QCOMPARE(r.Field2->特殊, 特殊欄位::頁碼);
    QCOMPARE(QList<int>({r.Line3->X1, r.Line3->Y1, r.Line3->X2, r.Line3->Y2}),
             QList<int>({720, 0, 10800, 0}));
    QCOMPARE(QList<int>({r.Line2->X1, r.Line2->Y1, r.Line2->X2, r.Line2->Y2}),
             QList<int>({720, 5490, 10800, 5490}));
    // Portrait, margins of 400, 300, 300 and 200 twips.
    g().g列印參數1 = "-9";
    r.載入();
    r.執行();
    const auto& 頁 = r.頁面();
    QCOMPARE(頁.方向, 紙張方向::直式);
    QList<int> 邊界{頁.上邊界, 頁.下邊界, 頁.左邊界, 頁.右邊界};
    std::sort(邊界.begin(), 邊界.end());
    QCOMPARE(邊界, QList<int>({200, 300, 300, 400}));
}

void MemoTest::queryListAndReturn() {
    for (QString c : {"113050101", "113050102", "113050103"})
        加入備忘錄(cs(), c, "1130501", "對象" + c.right(1));
    // The session's grid colours (BGR numbers) reach the list when the form loads.
    g().g表格顏色2 = "255";
    開啟();
    auto* p = f->pic查詢明細表;
    QCOMPARE(p->MSHFlexGrid1->表格顏色(2), QColor(255, 0, 0));
    f->執行按鈕("search");
    // The headings are the column names; the widths in twips, the key hidden.
    const QStringList 欄名{"代號", "日期", "對象", "摘要", "H代號"};
    const QVector<int> 欄寬{1400, 1200, 3000, 4300, 0};
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(p->MSHFlexGrid1->欄名(i), 欄名[i]);
        QCOMPARE(p->MSHFlexGrid1->欄寬(i), 欄寬[i]);
    }
    QTest::mouseClick(p->scmd查詢條件, Qt::LeftButton);
    p->sopt查詢條件[1]->click();
    p->txt查詢內容[0]->setText("對象2");
    QTest::mouseClick(p->scmd確定, Qt::LeftButton);
    QCOMPARE(p->MSHFlexGrid1->列數(), 1);
    // An opened memo has the date box focused with its text selected.
    QTest::mouseClick(p->scmd看此資料, Qt::LeftButton);
    QCOMPARE(焦點(), f->txt日期);
    QCOMPARE(f->txt日期->selectedText(), QString("1130501"));
    // Opening a listed memo is no 修改 of the toolbar: the next visit of the
    // list keeps the criteria of the last query.
    按(Qt::Key_F2);
    QCOMPARE(p->選擇(), 1);
    QCOMPARE(p->lbl查詢名稱[0]->text(), QString("對　　象:"));
    QCOMPARE(p->txt查詢內容[0]->text(), QString("對象2"));
    QCOMPARE(f->狀態面板(2)->text(), QString("1"));
    // Moving through the memos keeps them too; 修改 starts them again.
    QTest::mouseClick(p->scmd看此資料, Qt::LeftButton);
    f->執行按鈕("next");
    按(Qt::Key_F2);
    QCOMPARE(p->txt查詢內容[0]->text(), QString("對象2"));
    f->執行按鈕("edit");
    按(Qt::Key_F2);
    QCOMPARE(p->選擇(), 0);
    QCOMPARE(f->狀態面板(2)->text(), QString("3"));
}

void MemoTest::backButtonsAlternate() {
    加入備忘錄(cs(), "113050101");
    開啟();
    // 新增 → 查詢 → back: the memo being typed is still there, with the focus
    // where it was and only "save" of the record buttons.
    f->txt對象->setText("打到一半");
    f->txt對象->setFocus();
    f->執行按鈕("search");
    QTest::mouseClick(f->pic查詢明細表->scmd回前畫面_查詢, Qt::LeftButton);
    QCOMPARE(f->目前模式(), QString("新增"));
    QCOMPARE(面板(), QString("pic基本資料"));
    QCOMPARE(f->txt對象->text(), QString("打到一半"));
    QCOMPARE(焦點(), f->txt對象);
    QCOMPARE(f->狀態面板(2)->text(), QString("新增中..."));
    QVERIFY(啟用("save"));
    for (const char* k : {"reload", "del", "first", "previous", "next", "last"})
        QVERIFY2(!啟用(k), k);

    // 查詢 → 列印: each back button switches between the two panels, the
    // record buttons staying off.
    f->執行按鈕("search");
    f->執行按鈕("print");
    const struct {
        QPushButton* 按鈕;
        const char* 模式;
        const char* 面板;
    } 步驟[] = {
        {f->pic列印->ssc回前畫面_列印, "查詢", "pic查詢明細表"},
        {f->pic查詢明細表->scmd回前畫面_查詢, "列印", "pic列印"},
        {f->pic列印->ssc回前畫面_列印, "查詢", "pic查詢明細表"},
    };
    for (const auto& s : 步驟) {
        QTest::mouseClick(s.按鈕, Qt::LeftButton);
        QCOMPARE(f->目前模式(), QString(s.模式));
        QCOMPARE(面板(), QString(s.面板));
        QVERIFY(f->按鈕(s.模式 == QString("查詢") ? "search" : "print")->isChecked());
        for (const char* k : {"reload", "del", "save", "first", "previous", "next", "last"})
            QVERIFY2(!啟用(k), k);
    }
    QCOMPARE(f->狀態面板(1)->text(), QString("查詢筆數"));
    // F3 and F8 do nothing in either panel.
    記錄->清除();
    for (const char* k : {"search", "print"}) {
        f->執行按鈕(k);
        按(Qt::Key_F3);
        按(Qt::Key_F8);
        QCOMPARE(f->目前模式(), QString(k == QString("search") ? "查詢" : "列印"));
    }
    QVERIFY(記錄->紀錄().isEmpty());
    QCOMPARE(筆數(cs()), 1);
}

void MemoTest::codeChangeQuestion() {
    加入備忘錄(cs(), "113050101");
    開啟();
    // In 新增 the code is simply typed.
    QTest::mouseClick(f->txt代號, Qt::LeftButton);
    QVERIFY(記錄->紀錄().isEmpty());
    f->執行按鈕("edit");
    QVERIFY(!可跳位(f->txt代號));
    QTest::mouseClick(f->txt代號, Qt::LeftButton);
    QCOMPARE(記錄->紀錄().size(), 1);
    const 訊息 m = 記錄->紀錄().last();
    QCOMPARE(m.內容, QString("確定修改代號?"));
    QCOMPARE(m.標題, QString("詢問"));
    QCOMPARE(m.圖示, 訊息圖示::詢問);
    QCOMPARE(m.按鈕, 訊息按鈕::是否);
    // Yes: the editable look, a tab stop and the focus; asked once only.
    QVERIFY(!已鎖定(f->txt代號));
    QCOMPARE(取得背景色(f->txt代號), 可編輯背景色());
    QVERIFY(可跳位(f->txt代號));
    QCOMPARE(焦點(), f->txt代號);
    QTest::mouseClick(f->txt代號, Qt::LeftButton);
    QCOMPARE(記錄->紀錄().size(), 1);
    // Showing the memo again closes the code.
    f->執行按鈕("reload");
    QVERIFY(已鎖定(f->txt代號));
    QCOMPARE(取得背景色(f->txt代號), 唯讀背景色());
}

void MemoTest::keysFromAnyField() {
    for (QString c : {"113050101", "113050102", "113050103"})
        加入備忘錄(cs(), c, "1130501", "對象", "摘要" + c.right(1));
    開啟();
    f->執行按鈕("edit");
    // The form sees the keys before the multi-line text does.
    const struct {
        int 鍵;
        Qt::KeyboardModifiers 修飾;
        const char* 代號;
    } 表[] = {
        {Qt::Key_PageUp, Qt::NoModifier, "113050102"},
        {Qt::Key_Home, Qt::ControlModifier, "113050101"},
        {Qt::Key_PageDown, Qt::NoModifier, "113050102"},
        {Qt::Key_End, Qt::ControlModifier, "113050103"},
    };
    for (const auto& k : 表) {
        f->txt摘要->setFocus();
        QTest::keyClick(f->txt摘要, Qt::Key(k.鍵), k.修飾);
        QCOMPARE(f->txt代號->text(), QString(k.代號));
        QCOMPARE(f->txt摘要->toPlainText(), "摘要" + QString(k.代號).right(1));
    }
    // Entering a box by Enter selects its text, in every panel.
    f->txt日期->setFocus();
    QTest::keyClick(f->txt日期, Qt::Key_Return);
    QCOMPARE(焦點(), f->txt對象);
    QCOMPARE(f->txt對象->selectedText(), QString("對象"));
    按(Qt::Key_F4);
    f->pic列印->txt列印範圍[0]->setFocus();
    QTest::keyClick(f->pic列印->txt列印範圍[0], Qt::Key_Return);
    QCOMPARE(焦點(), f->pic列印->txt列印範圍[1]);
    QCOMPARE(f->pic列印->txt列印範圍[1]->selectedText(), QString("113050103"));

    // Esc asks from the list too, Yes/No with the question icon.
    按(Qt::Key_F2);
    f->pic查詢明細表->MSHFlexGrid1->setFocus();
    記錄->預定回答(訊息回答::否);
    QTest::keyClick(f->pic查詢明細表->MSHFlexGrid1, Qt::Key_Escape);
    QCOMPARE(記錄->最後內容(), QString("確定離開備忘錄嗎？"));
    QCOMPARE(記錄->紀錄().last().圖示, 訊息圖示::詢問);
    QCOMPARE(記錄->紀錄().last().按鈕, 訊息按鈕::是否);
    QVERIFY(f->isVisible());
    // The "exit" button asks as Esc does before what was typed is dropped:
    // No keeps it, Yes leaves without saving it.
    f->執行按鈕("edit");
    f->txt對象->setText("未存");
    記錄->清除();
    記錄->預定回答(訊息回答::否);
    QVERIFY(f->執行按鈕("exit"));
    QCOMPARE(記錄->最後內容(), QString("確定離開備忘錄嗎？"));
    QVERIFY(f && f->isVisible());
    QCOMPARE(f->txt對象->text(), QString("未存"));
    記錄->清除();
    QVERIFY(f->執行按鈕("exit"));
    QTRY_VERIFY(f.isNull());
    QCOMPARE(記錄->紀錄().size(), 1);
    QCOMPARE(備忘錄資料::讀取(cs(), "113050103")->對象, QString("對象"));
}

QTEST_MAIN(MemoTest)
#include "備忘錄測試.moc"
