// The grid-dialog kit through a small dialog of the test's own: what the
// declared columns do when the user types, presses F9, F2, Delete or Enter,
// the load (and the read-only dialog after a failed one), the line count and
// the delete button, and the save with its errors. And the history-window
// kit: the first list, the sort options, the filter and an opened line.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QtTest>
#include <memory>
#include <optional>

#include "platform/database/資料庫.h"
#include "platform/forms/歷史交易視窗.h"
#include "platform/forms/表格對話框.h"
#include "platform/forms/訊息.h"
#include "platform/grid/清單表格.h"
#include "platform/grid/試算表格.h"
#include "support/暫存資料庫.h"

namespace {

// Exercises two window kits through small subclasses whose overrides stand in for real storage:
// reading returns fixed rows or throws, and writing records what it was handed. A test opens a
// window, sends key events and clicks to its widgets, then compares cells, line counts, button
// states and the message last recorded. The fixture replaces the message recorder and the list
// dialog for each test, so no rows, errors or counters carry over. The recorder has to exist
// before a window is shown, because a failed load reports during opening. Rows and columns of the
// editing grid count from 1.
資料庫錯誤 讀取失敗() { return 資料庫錯誤(錯誤種類::一般錯誤, 1, QStringLiteral("磁碟讀取失敗")); }

// Columns: 代號 (upper-cased into an empty cell, 6 bytes, F9, no Delete),
// 名稱 (nothing typed), 數量 (digits and ".", 4 bytes thrown away when
// longer), 日期 (digits), 備註 (8 bytes, cut but not taken as a line,
// Delete also empties 名稱).
class 測試清單 : public 表格對話框 {
  public:
    QVector<QStringList> 存放;
    // While set, each is thrown by every call of its method; a test that wants a later call to
    // succeed has to reset it.
    std::optional<資料庫錯誤> 讀取錯誤, 寫入錯誤;
    bool 允許儲存 = true;
    // Counts attempts, not successes: 寫入 raises it before it may throw.
    int 寫入次數 = 0;
    // The rows the F9 step was called with, in order; the help button adds to the same list.
    QVector<int> F9列;
    // Assigned only after the error check, so a failed write leaves the earlier content here.
    QVector<QStringList> 寫入內容;

    // The members are filled before the body runs 建立, so 讀取 has its rows and its error ready
    // however early the first load comes.
    explicit 測試清單(QVector<QStringList> 初值, std::optional<資料庫錯誤> 讀錯 = {})
        : 存放(std::move(初值)), 讀取錯誤(std::move(讀錯)) {
        // The designated initializers have to stay in the order in which the members are declared.
        // The steps capture this, so they reach the grid and the counters of this very dialog.
        建立({.物件名稱 = "frm測試清單",
              .標題 = "測試清單",
              .欄 = {{.標題 = "代號",
                      .按鍵 = 鍵規則::空格大寫,
                      .位元組 = 6,
                      .不可刪除 = true,
                      .F9 = [this](int 列) { F9列 << 列; }},
                     {.標題 = "名稱", .按鍵 = 鍵規則::不可輸入},
                     {.標題 = "數量",
                      .按鍵 = 鍵規則::數字,
                      .位元組 = 4,
                      .超長訊息 = "最多只可輸入%1個字元!",
                      .超長 = 超長處理::捨棄},
                     {.標題 = "日期", .按鍵 = 鍵規則::整數},
                     {.標題 = "備註",
                      .位元組 = 8,
                      .超長 = 超長處理::截入不計,
                      .刪除時 = [this](int 列) { fml明細->設定文字(列, 2, {}); }}},
              .輔助 = {"scmd輔助", "輔助(F9)"}});
    }
    QPushButton* 鈕(const char* 名稱) const { return 按鈕(QString::fromUtf8(名稱)); }

  protected:
    QVector<QStringList> 讀取() override {
        if (讀取錯誤) throw *讀取錯誤;
        return 存放;
    }
    // False stops the save before 寫入 is reached, so the write counter does not move.
    bool 可儲存() override { return 允許儲存; }
    void 寫入(const QVector<QStringList>& 列) override {
        ++寫入次數;
        if (寫入錯誤) throw *寫入錯誤;
        寫入內容 = 列;
    }
};

// Two columns: 年度 takes digits only while the row's 已休 is empty; a save
// that fails shows its error under the dialog's own title.
class 測試關閉列 : public 表格對話框 {
  public:
    // 可輸入列 is asked with a row number and looks at column 2 of that row: a loaded "2" there closes
    // 年度, while a blank row below stays open.
    測試關閉列() {
        建立({.物件名稱 = "frm測試關閉列",
              .欄 = {{.標題 = "年度",
                      .按鍵 = 鍵規則::整數,
                      .可輸入列 = [this](int 列) { return fml明細->文字(列, 2).isEmpty(); }},
                     {.標題 = "已休"}},
              .儲存錯誤標題 = "更新錯誤"});
    }

  protected:
    // One closed line; the row after it is blank and serves as the open one.
    QVector<QStringList> 讀取() override { return {{"095", "2"}}; }
    void 寫入(const QVector<QStringList>&) override {
        throw 資料庫錯誤(錯誤種類::一般錯誤, 1, QStringLiteral("寫入失敗"));
    }
};

// A history list over a small query: the order and the filter it was asked
// for, and the line opened.
class 測試歷史 : public 歷史交易視窗 {
  public:
    QString 連線字串;
    // 排序們 and 篩選們 get one entry for each read, before the possible throw, so a failed read is
    // counted too.
    QVector<int> 排序們;
    QStringList 篩選們;
    // 0 means that nothing was opened yet; the test opens row 2.
    int 開啟的列 = 0;
    bool 失敗 = false;

    // The base is constructed before 連線字串 is set, so the first query has to wait until
    // construction is over; the tests let it come with show().
    explicit 測試歷史(QString cs, int 預設排序)
        : 歷史交易視窗({.物件名稱 = "frm測試歷史",
                        .標題 = "測試歷史",
                        .對象標籤 = "對象：",
                        .對象欄位 = "lbl對象",
                        .預設排序 = 預設排序,
                        .讀取錯誤標題 = "取得資料錯誤",
                        .完成訊息 = "查歷史資料!"},
                       nullptr),
          連線字串(std::move(cs)) {}

  protected:
    // The filter does not narrow the list but comes back in the second column of both rows, which
    // shows that it reached the query. It is bound twice because the statement has two
    // placeholders. With "螺絲" the rows are S1, 螺絲 and S2, 螺絲.
    資料集 讀取(const QString& 篩選, int 排序) override {
        排序們 << 排序;
        篩選們 << 篩選;
        if (失敗) throw 讀取失敗();
        資料庫連線 cn(連線字串);
        return cn.查詢(QStringLiteral("SELECT 'S1' AS 單號, ? AS 篩選 UNION ALL "
                                      "SELECT 'S2', ? ORDER BY 1"),
                       {篩選, 篩選});
    }
    QString 對象文字() const override { return QStringLiteral("C1  甲"); }
    // accept() hides the window, so a test can tell from isVisible() that the line was really
    // opened.
    void 開啟列(int 列) override {
        開啟的列 = 列;
        accept();
    }
};

}  // namespace

class GridDialogKitTest : public QObject {
    Q_OBJECT
    std::unique_ptr<訊息記錄器> 記錄;
    // Declared after 記錄 and so destroyed before it, even without cleanup().
    std::unique_ptr<測試清單> d;

    // The window is activated because the tests depend on keyboard focus. A failed QVERIFY in here
    // leaves only this helper; the calling test goes on.
    void 開啟(QVector<QStringList> 初值 = {}, std::optional<資料庫錯誤> 讀錯 = {}) {
        d = std::make_unique<測試清單>(std::move(初值), std::move(讀錯));
        d->show();
        d->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
    }
    // Types the text into the cell as the user does and ends with Enter.
    void 鍵入(int 列, int 欄, const QString& 文字) {
        auto* t = d->fml明細;
        t->setFocus();
        t->設定作用中儲存格(列, 欄);
        QTest::keyClicks(t, 文字);
        // A column that refuses the keys may have no editor open, so Return goes to the editor
        // only while there is one.
        if (t->編輯中()) QTest::keyClick(t->編輯框(), Qt::Key_Return);
    }

  private slots:
    void init() { 記錄 = std::make_unique<訊息記錄器>(); }
    // The dialog goes first, so that the recorder is still there while it is being destroyed.
    void cleanup() {
        d.reset();
        記錄.reset();
    }

    void loadFillsTheListAndTheDeleteButtonFollowsIt() {
        開啟({{" A1 ", "甲", "1", "", ""}, {"B2", "乙", "2", "", "x"}});
        auto* t = d->fml明細;
        QCOMPARE(d->列數(), 2);
        QCOMPARE(t->文字(1, 1), QString("A1"));  // trimmed
        QCOMPARE(t->文字(2, 5), QString("x"));
        QCOMPARE(d->objectName(), QString("frm測試清單"));
        QCOMPARE(d->windowTitle(), QString("測試清單"));
        // The cursor starts on row 1. The first Down reaches row 2, still a line; the second
        // reaches row 3, past the two lines, where delete is off. Two Ups bring it back to row 1,
        // the row the click then removes.
        t->設定作用中儲存格(1, 1);
        QTest::keyClick(t, Qt::Key_Down);  // a move by the user
        QVERIFY(d->鈕("scmd刪除")->isEnabled());
        QTest::keyClick(t, Qt::Key_Down);
        QCOMPARE(t->目前列(), 3);
        QVERIFY(!d->鈕("scmd刪除")->isEnabled());  // below the list
        QTest::keyClick(t, Qt::Key_Up);
        QTest::keyClick(t, Qt::Key_Up);
        QVERIFY(d->鈕("scmd刪除")->isEnabled());
        d->鈕("scmd刪除")->click();
        QCOMPARE(d->列數(), 1);
        QCOMPARE(t->文字(1, 1), QString("B2"));  // the rows below move up
        QVERIFY(記錄->紀錄().isEmpty());         // nothing is asked
    }

    void aFailedLoadLeavesTheDialogReadOnly() {
        // The row passed in is never delivered, since 讀取 throws before returning it. The list
        // therefore has to be empty, not half filled.
        開啟({{"A1", "甲", "1", "", ""}}, 讀取失敗());
        QCOMPARE(記錄->最後內容(), QString("磁碟讀取失敗"));
        QCOMPARE(記錄->最後標題(), QString("顯示資料錯誤"));
        QVERIFY(d->唯讀());
        auto* t = d->fml明細;
        鍵入(1, 1, "Z9");
        QVERIFY(t->文字(1, 1).isEmpty());
        QCOMPARE(d->列數(), 0);
        QVERIFY(!d->鈕("scmd刪除")->isEnabled());
        QVERIFY(!d->鈕("scmd輔助")->isEnabled());
        // F9 is sent to the grid as well, because a disabled button alone would not prove that the
        // key is closed.
        t->setFocus();
        QTest::keyClick(t, Qt::Key_F9);
        QVERIFY(d->F9列.isEmpty());
        // OK closes without writing: the stored list is not replaced by an
        // empty one.
        d->鈕("scmd確定")->click();
        QCOMPARE(d->寫入次數, 0);
        QCOMPARE(d->result(), int(QDialog::Accepted));
        QVERIFY(!d->isVisible());
    }

    // Refused characters are dropped one by one and the rest still goes in: "1a.5" gives "1.5" in
    // column 3, while column 4 refuses the point too and turns "1.1a3" into "113".
    void keyRulesOfTheColumns_data() {
        QTest::addColumn<int>("欄");
        QTest::addColumn<QString>("原有");
        QTest::addColumn<QString>("按鍵文字");
        QTest::addColumn<QString>("存入");
        QTest::newRow("upper-cased into an empty cell") << 1 << ""
                                                        << "ab1"
                                                        << "AB1";
        QTest::newRow("a filled code is not retyped") << 1 << "X1"
                                                      << "ab"
                                                      << "X1";
        QTest::newRow("nothing typed into the name") << 2 << ""
                                                     << "ab"
                                                     << "";
        QTest::newRow("digits and a point") << 3 << ""
                                            << "1a.5"
                                            << "1.5";
        QTest::newRow("digits only") << 4 << ""
                                     << "1.1a3"
                                     << "113";
        QTest::newRow("anything in the note") << 5 << ""
                                              << "a.b"
                                              << "a.b";
    }
    void keyRulesOfTheColumns() {
        QFETCH(int, 欄);
        QFETCH(QString, 原有);
        QFETCH(QString, 按鍵文字);
        QFETCH(QString, 存入);
        開啟();
        // Setting the text from the program goes round the key rules, so the cell can hold a value
        // before the typing starts.
        d->fml明細->設定文字(1, 欄, 原有);
        鍵入(1, 欄, 按鍵文字);
        QCOMPARE(d->fml明細->文字(1, 欄), 存入);
    }

    // A Chinese character counts as two bytes. "AB三四五" is 2 + 6 = 8 bytes against a limit of 6 and
    // is cut to "AB三四"; "一二三四五" is 10 against 8 and loses its last character. "一二三四" is exactly 8
    // and passes without a message.
    void entriesOverTheLimit_data() {
        QTest::addColumn<int>("欄");
        QTest::addColumn<QString>("文字");
        QTest::addColumn<QString>("存入");
        QTest::addColumn<int>("列數");
        QTest::addColumn<QString>("訊息");
        QTest::newRow("cut and taken") << 1 << "ABCDEFG"
                                       << "ABCDEF" << 1 << "最多只可輸入6個字!";
        QTest::newRow("a Chinese character is never split")
            << 1 << "AB三四五"
            << "AB三四" << 1 << "最多只可輸入6個字!";
        QTest::newRow("thrown away") << 3 << "12345"
                                     << "7" << 0 << "最多只可輸入4個字元!";
        QTest::newRow("cut but not a line") << 5 << "一二三四五"
                                            << "一二三四" << 0 << "最多只可輸入8個字!";
        QTest::newRow("within the limit") << 5 << "一二三四"
                                          << "一二三四" << 1 << "";
    }
    void entriesOverTheLimit() {
        QFETCH(int, 欄);
        QFETCH(QString, 文字);
        QFETCH(QString, 存入);
        QFETCH(int, 列數);
        QFETCH(QString, 訊息);
        開啟();
        auto* t = d->fml明細;
        // The old value of column 3 shows what throwing away means: after the refused "12345" the
        // cell holds "7" again. Text set by the program does not count as a line, hence the
        // expected count of 0 in that case.
        t->設定文字(1, 3, "7");
        t->setFocus();
        t->設定作用中儲存格(1, 欄);
        QVERIFY(t->開始編輯());
        t->編輯框()->setText(文字);  // pasted: the editor takes it whole
        // The limit is applied when the edit is finished, so pasted text meets it as typed text
        // does.
        t->完成編輯();
        QCOMPARE(t->文字(1, 欄), 存入);
        QCOMPARE(d->列數(), 列數);
        // The case within the limit expects an empty string here, which stands for no message at
        // all.
        QCOMPARE(記錄->最後內容(), 訊息);
        if (!訊息.isEmpty()) QCOMPARE(記錄->最後標題(), QString("訊息"));
    }

    void theRowBelowABlankOneTakesNoKeyAndNoF9() {
        開啟({{"A1", "甲", "1", "", ""}});
        auto* t = d->fml明細;
        t->setFocus();
        // Row 1 is the only line, so row 2 is blank and row 3 lies below a blank one. Row 2 itself
        // follows a filled row and does take F9.
        t->設定作用中儲存格(3, 1);
        QTest::keyClick(t, Qt::Key_5);
        QCOMPARE(記錄->最後內容(), QString("前一列資料尚未輸入!"));
        QCOMPARE(記錄->最後標題(), QString("警告"));
        QVERIFY(t->文字(3, 1).isEmpty());
        QTest::keyClick(t, Qt::Key_F9);
        QVERIFY(d->F9列.isEmpty());
        t->設定作用中儲存格(2, 1);
        QTest::keyClick(t, Qt::Key_F9);
        QCOMPARE(d->F9列, QVector<int>{2});
        // The help button follows the F9 column.
        QTest::keyClick(t, Qt::Key_Right);
        // Column 2 declares no F9 step, so moving there turns the button off and moving back turns
        // it on.
        QVERIFY(!d->鈕("scmd輔助")->isEnabled());
        QTest::keyClick(t, Qt::Key_Left);
        QVERIFY(d->鈕("scmd輔助")->isEnabled());
        d->鈕("scmd輔助")->click();
        // The button runs the same step for the current row, which adds a second 2.
        QCOMPARE(d->F9列, (QVector<int>{2, 2}));
    }

    // Esc in an edit abandons it whatever the column lets through: the cell
    // keeps what it held and the edit is over (a digits-only column once
    // swallowed Esc and left the edit open with the typed text).
    void escAbandonsTheEditInEveryColumn_data() {
        QTest::addColumn<int>("欄");
        QTest::addColumn<QString>("原有");
        QTest::addColumn<QString>("按鍵文字");
        QTest::newRow("code, upper-cased") << 1 << ""
                                           << "ab";
        QTest::newRow("digits and a point") << 3 << "7"
                                            << "1.5";
        QTest::newRow("digits only") << 4 << ""
                                     << "115";
        QTest::newRow("anything") << 5 << "舊"
                                  << "x";
    }
    void escAbandonsTheEditInEveryColumn() {
        QFETCH(int, 欄);
        QFETCH(QString, 原有);
        QFETCH(QString, 按鍵文字);
        開啟();
        auto* t = d->fml明細;
        t->設定文字(1, 欄, 原有);
        t->setFocus();
        t->設定作用中儲存格(1, 欄);
        // F2 opens the editor without typing anything, so the keys after it go to the editor
        // itself and meet the column's rule there.
        QTest::keyClick(t, Qt::Key_F2);
        QTest::keyClicks(t->編輯框(), 按鍵文字);
        QVERIFY(t->編輯中());
        QTest::keyClick(t->編輯框(), Qt::Key_Escape);
        QVERIFY(!t->編輯中());
        QCOMPARE(t->文字(1, 欄), 原有);
        // A QDialog closes on Esc by default, so the key has to end with the editor and not travel
        // on to the dialog.
        QVERIFY(d->isVisible());
        QVERIFY(記錄->紀錄().isEmpty());
    }

    void theDeleteKeyByColumn() {
        開啟({{"A1", "甲", "1", "", "x"}});
        auto* t = d->fml明細;
        t->setFocus();
        t->設定作用中儲存格(1, 1);
        QTest::keyClick(t, Qt::Key_Delete);
        QCOMPARE(t->文字(1, 1), QString("A1"));  // the code stays
        t->設定作用中儲存格(1, 5);
        QTest::keyClick(t, Qt::Key_Delete);
        QVERIFY(t->文字(1, 5).isEmpty());
        QVERIFY(t->文字(1, 2).isEmpty());  // its own step ran too
        // Column 3 shows that the extra step of 備註 empties 名稱 and nothing else in the row.
        QCOMPARE(t->文字(1, 3), QString("1"));
    }

    void enterMovesOnEverywhereAndPressesNoButton() {
        開啟({{"A1", "甲", "1", "", ""}});
        auto* t = d->fml明細;
        t->setFocus();
        t->設定作用中儲存格(1, 3);
        QTest::keyClick(t, Qt::Key_Return);
        QCOMPARE(t->目前欄(), 4);
        QPushButton* 確定 = d->鈕("scmd確定");
        // Return on a focused button of a QDialog normally presses it. Here it only moves the
        // focus on to the cancel button, so nothing is written and the dialog stays open.
        確定->setFocus();
        // Focus may arrive a little later than the call, so the test waits for it before sending
        // the key.
        QTRY_VERIFY(確定->hasFocus());
        QTest::keyClick(確定, Qt::Key_Return);
        QVERIFY(d->isVisible());
        QCOMPARE(d->寫入次數, 0);
        QTRY_VERIFY(!確定->hasFocus());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(d->鈕("scmd取消")));
    }

    void okWritesTheLinesOnceAndAnErrorKeepsTheDialog() {
        開啟({{"A1", "甲", "1", "", ""}});
        // Row 2 comes right after the last line, so an accepted entry makes it the second line;
        // "b2" is stored as "B2".
        鍵入(2, 1, "b2");
        QCOMPARE(d->列數(), 2);
        d->寫入錯誤 = 資料庫錯誤(錯誤種類::重複鍵, 19, QStringLiteral("UNIQUE constraint failed"));
        d->鈕("scmd確定")->click();
        QCOMPARE(記錄->最後標題(), QString("儲存錯誤"));
        QCOMPARE(記錄->最後內容(), QString("UNIQUE constraint failed"));
        QVERIFY(d->isVisible());
        QCOMPARE(d->fml明細->文字(2, 1), QString("B2"));  // as edited
        // The second press is refused by 可儲存 although the write error is gone, so the counter
        // stays at 1 from the failed attempt. The third press is let through and makes it 2.
        d->允許儲存 = false;
        d->寫入錯誤.reset();
        d->鈕("scmd確定")->click();
        QCOMPARE(d->寫入次數, 1);
        QVERIFY(d->isVisible());
        d->允許儲存 = true;
        d->鈕("scmd確定")->click();
        QCOMPARE(d->寫入次數, 2);
        // A line typed in one column only is still written with all five, the untouched ones
        // empty.
        QCOMPARE(d->寫入內容,
                 (QVector<QStringList>{{"A1", "甲", "1", "", ""}, {"B2", "", "", "", ""}}));
        QVERIFY(!d->isVisible());
        QCOMPARE(d->result(), int(QDialog::Accepted));
    }

    void aColumnClosedByItsRowAndTheSaveErrorTitle() {
        測試關閉列 w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* t = w.fml明細;
        t->setFocus();
        t->設定作用中儲存格(1, 1);
        // Row 1 has "2" in 已休, so neither digit is taken and "095" stays.
        QTest::keyClicks(t, "96");
        if (t->編輯中()) QTest::keyClick(t->編輯框(), Qt::Key_Return);
        QCOMPARE(t->文字(1, 1), QString("095"));  // closed: 已休 is filled
        t->設定作用中儲存格(2, 1);
        QTest::keyClicks(t, "9a6");
        if (t->編輯中()) QTest::keyClick(t->編輯框(), Qt::Key_Return);
        QCOMPARE(t->文字(2, 1), QString("96"));  // open, digits only
        // Called directly instead of through the button, so that the result can be checked: false
        // after a failed write.
        QVERIFY(!w.儲存資料());
        QCOMPARE(記錄->最後標題(), QString("更新錯誤"));
        QCOMPARE(記錄->最後內容(), QString("寫入失敗"));
    }

    void historyListsSortsFiltersAndOpens() {
        暫存資料庫 db(false);
        // Both defaults have to reach the first read unchanged, -1 as well as 0.
        for (int 預設 : {-1, 0}) {
            測試歷史 h(db.連線字串(), 預設);
            h.show();
            // The first read may come after show() has returned, so the test waits for the label
            // and only then checks the rest.
            QTRY_COMPARE(h.對象->text(), QString("C1  甲"));
            QCOMPARE(h.對象->objectName(), QString("lbl對象"));
            // A single entry proves that opening the window reads the list once.
            QCOMPARE(h.排序們, QVector<int>{預設});
            QCOMPARE(h.StatusBar1->currentMessage(), QString("查歷史資料!"));
            QCOMPARE(h.MSHFlexGrid1->列數(), 2);
            // The index of an option is the order passed to 讀取, so clicking option 2 reads again
            // with 2.
            h.sopt排序[2]->click();
            QCOMPARE(h.排序們.last(), 2);
            QCOMPARE(h.排序(), 2);
            h.txt篩選->setText("螺絲");
            h.txt篩選->setFocus();
            QTest::keyClick(h.txt篩選, Qt::Key_Return);
            QCOMPARE(h.篩選們.last(), QString("螺絲"));
            QVERIFY(h.isVisible());  // Enter in the filter presses no button
            // Columns of this list count from 0: column 1 is 篩選, the second one of the query.
            QCOMPARE(h.MSHFlexGrid1->文字(2, 1), QString("螺絲"));
            h.MSHFlexGrid1->setFocus();
            h.MSHFlexGrid1->設定目前列(2);
            QTest::keyClick(h.MSHFlexGrid1, Qt::Key_Return);
            QCOMPARE(h.開啟的列, 2);
            QVERIFY(!h.isVisible());
        }
        測試歷史 h(db.連線字串(), -1);
        // Set before show(), so that the very first read throws.
        h.失敗 = true;
        h.show();
        QTRY_COMPARE(記錄->最後標題(), QString("取得資料錯誤"));
        QCOMPARE(記錄->最後內容(), QString("磁碟讀取失敗"));
    }
};

QTEST_MAIN(GridDialogKitTest)
#include "表格對話框測試.moc"
