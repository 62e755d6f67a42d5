// The slip-form kit's grid rules through the real widgets of a small slip
// form: what each declared column option does when the user types, presses
// F9 or moves, and the number question and the open-by-number refusal.

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "platform/database/資料庫.h"
#include "platform/forms/單據對象.h"
#include "platform/forms/單據表單.h"
#include "platform/forms/訊息.h"
#include "platform/grid/試算表格.h"
#include "support/暫存資料庫.h"
#include "support/表格鍵入.h"

namespace {

// A slip with one grid column per option under test. Grid columns count from 1: 代號 is 1, 名稱 2, 單位
// 3, 數量 4, 說明 5, and the tests address them by these numbers. The overrides and lambdas answer
// from the public members, which a test sets beforehand, and note their calls in the lists, which
// it reads afterwards.
class 測試單據 : public 單據表單 {
  public:
    QLineEdit* txt單號 = nullptr;
    QLineEdit* txt備註 = nullptr;
    // The stored numbers, oldest first: the last entry is what 最新單號 answers, and a number not in
    // the list cannot be displayed.
    QStringList 單號們{"A1", "A2"};
    QString 拒絕單號;
    QString 片語回答;
    QString 挑選類別;
    bool 允許改號 = true;
    QVector<int> F9列;
    // The (row, column) pairs handed to 明細已變更, in call order; deleting a line reports column 0,
    // for example (1, 0).
    QVector<QPair<int, int>> 變更;
    QStringList 顯示過;
    // The party: codes the look-up knows, the pick-list's answer, what was
    // asked and filled.
    QLineEdit* txt客戶 = nullptr;
    QLineEdit* txt電話 = nullptr;
    QToolButton* scmd客戶 = nullptr;
    QStringList 已知客戶{"C1"};
    QString 挑選回答;
    QStringList 挑選鍵, 已填入;
    備忘面板 備忘;
    // Counts the runs of the memo's save callback; nothing is stored.
    int 備忘儲存次數 = 0;

    // The argument becomes 檢查前一列: true refuses input below an empty row, false lets it be typed
    // anywhere.
    explicit 測試單據(bool 前一列 = true) {
        單據名稱 = QStringLiteral("測試");
        檢查前一列 = 前一列;
        建立單據({{.名稱 = "txt單號",
                   .種類 = 欄位種類::代號,
                   .標籤 = "單號:",
                   .解鎖詢問 = "確定修改測試單號?",
                   .成員 = 綁定(txt單號)},
                  {.名稱 = "txt備註", .標籤 = "備註:", .成員 = 綁定(txt備註)},
                  {.名稱 = "txt客戶", .標籤 = "客戶:", .成員 = 綁定(txt客戶)},
                  {.名稱 = "txt電話", .標籤 = "電話:", .成員 = 綁定(txt電話)}},
                 QStringLiteral("fml明細"),
                 {{.標題 = "代號",
                   .位元組 = 15,
                   .重複訊息 = "代號重複!",
                   .F9 = [this](int 列) { F9列 << 列; }},
                  {.標題 = "名稱", .位元組 = 6},
                  {.標題 = "單位", .位元組 = 4, .片語類別 = "A-單位"},
                  {.標題 = "數量", .格式 = "0.00", .捨入 = true},
                  {.標題 = "說明", .位元組 = 4, .超長訊息 = "最多只可輸入4個字元!"}});
        auto* 鈕列 = new QHBoxLayout;
        建立明細按鈕(鈕列, "刪明細", "刪除明細", "全產品", "查所有產品資料(F9)");
        pic基本資料->layout()->addItem(鈕列);
    }
    試算表格* 表格() const { return 明細表格(); }
    // The pick button is made here and not declared with the boxes, so it must exist before 設定對象查找
    // receives it. The tests wait for the first activation to end before they use the look-up or
    // the memo.
    void 首次載入() override {
        scmd客戶 = new QToolButton(this);
        scmd客戶->setObjectName("scmd客戶");
        // 查詢 answers the code when it is known and an empty string when it is not; the empty
        // answer is what sends a typed text on to 挑選. An empty answer from 挑選 means nothing was
        // chosen.
        設定對象查找(
            this,
            {.代號 = txt客戶,
             .挑選鈕 = scmd客戶,
             .查詢 = [this](const QString& 鍵) { return 已知客戶.contains(鍵) ? 鍵 : QString(); },
             .挑選 =
                 [this](const QString& 鍵) {
                     挑選鍵 << 鍵;
                     return 挑選回答;
                 },
             .填入 = [this](const QString& 代號) { 已填入 << 代號; },
             .下一欄 = txt電話,
             .未選填入 = true});
        備忘 =
            建立備忘面板(this, "picMEMO", " M  E  M  O", "txt經驗傳承", [this] { ++備忘儲存次數; });
    }
    using 單據表單::依單號顯示;
    using 單據表單::明細F9;
    using 單據表單::開啟查詢結果;

  protected:
    // QVector::value gives an empty string when the list is empty, where indexing would go out of
    // range. The bool is left as the caller set it.
    QString 最新單號(bool*) override { return 單號們.value(單號們.size() - 1); }
    // Each move answers 1 and leaves the target number untouched, so the slip behaves as if it
    // stood at the edge; "next" then says that the last record is reached.
    int 移動單號(移動方向, QString*) override { return 1; }
    // Answers 0 for a slip shown and 9 for an unknown number. 顯示過 is written only after the number
    // is found, so it lists real displays and not attempts.
    int 顯示單據(const QString& 單號) override {
        if (!單號們.contains(單號)) return 9;
        顯示過 << 單號;
        txt單號->setText(單號);
        return 0;
    }
    bool 可修改單號() const override { return 允許改號; }
    // A non-empty text refuses the slip and is the message shown; an empty one lets it open.
    QString 開啟拒絕(const QString& 單號) override {
        return 單號 == 拒絕單號 ? QStringLiteral("不可開啟") : QString();
    }
    // Stands in for the pick dialog: notes the category asked for and answers at once, so F9 in
    // the unit column does not wait for a user.
    QString 挑選片語(const QString& 類別) override {
        挑選類別 = 類別;
        return 片語回答;
    }
    void 明細已變更(int 列, int 欄) override { 變更 << qMakePair(列, 欄); }
};

}  // namespace

// Each test gets a fresh database and message recorder from init and opens its own form through
// 開啟, because the previous-row check is chosen when the form is built.
class SlipKitTest : public QObject {
    Q_OBJECT
    std::unique_ptr<暫存資料庫> db;
    std::unique_ptr<訊息記錄器> 記錄;
    std::unique_ptr<測試單據> f;

    // Opens the form and leaves it on a new slip. The wait for 首次啟動 to turn false comes before
    // "add", so that the first activation's own steps cannot run later and disturb what the test
    // has set up.
    void 開啟(bool 前一列 = true) {
        f = std::make_unique<測試單據>(前一列);
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
        QVERIFY(QTest::qWaitFor([this] { return !f->首次啟動(); }, 5000));
        f->執行按鈕("add");
        QCOMPARE(f->目前模式(), QString("新增"));
    }
    // Types the text into the cell as the user does and ends with Enter.
    void 鍵入(int 列, int 欄, const QString& 文字) { 鍵入儲存格(f->表格(), 列, 欄, 文字); }
    // Puts the cursor on a neighbouring cell and steps into the target by key. Column 3 is reached
    // from 2 with Right; column 1 has no left neighbour, so it is reached from 2 with Left.
    void 選取(int 列, int 欄) {
        // A move by the user (a click), which the grid reports.
        auto* t = f->表格();
        t->setFocus();
        t->設定作用中儲存格(列, 欄 == 1 ? 2 : 欄 - 1);
        QTest::keyClick(t, 欄 == 1 ? Qt::Key_Left : Qt::Key_Right);
        QCOMPARE(t->目前欄(), 欄);
    }

  private slots:
    // Stores three phrases of A-單位 and one of B-付款, so a test can tell a list filtered by category
    // from the whole table. They are in place before a form is opened.
    void init() {
        db = std::make_unique<暫存資料庫>();
        記錄 = std::make_unique<訊息記錄器>();
        資料庫連線 cn(db->連線字串());
        for (auto [代號, 類別, 內容] :
             {std::tuple{"A-單位001", "A-單位", "個"}, std::tuple{"A-單位002", "A-單位", "箱"},
              std::tuple{"A-單位003", "A-單位", "打"}, std::tuple{"B-付款001", "B-付款", "現金"}})
            cn.執行("INSERT INTO 片語資料 (代號, 類別, 內容) VALUES (?, ?, ?)",
                    {QString::fromUtf8(代號), QString::fromUtf8(類別), QString::fromUtf8(內容)});
    }
    // The form goes first, while the recorder and the database it may still use are alive.
    void cleanup() {
        f.reset();
        記錄.reset();
        db.reset();
    }

    // The limit counts bytes, two for a Chinese character: 公斤重 is 6, so a limit of 4 keeps 公斤;
    // ab三四五 is 8, so a limit of 6 keeps ab三四 (2 + 4). An empty 訊息 expects that nothing is said.
    void entriesOverTheByteLimitAreCutAndSaidSo_data() {
        QTest::addColumn<int>("欄");
        QTest::addColumn<QString>("文字");
        QTest::addColumn<QString>("存入");
        QTest::addColumn<QString>("訊息");
        QTest::newRow("ascii over 15") << 1 << "ABCDEFGHIJKLMNOP"
                                       << "ABCDEFGHIJKLMNO"
                                       << "最多只可輸入15個字!";
        QTest::newRow("ascii at 15") << 1 << "ABCDEFGHIJKLMNO"
                                     << "ABCDEFGHIJKLMNO"
                                     << "";
        QTest::newRow("three Chinese in 4 bytes") << 3 << "公斤重"
                                                  << "公斤"
                                                  << "最多只可輸入4個字!";
        QTest::newRow("a Chinese character is never split") << 2 << "ab三四五"
                                                            << "ab三四"
                                                            << "最多只可輸入6個字!";
        QTest::newRow("a column's own message") << 5 << "abcdef"
                                                << "abcd"
                                                << "最多只可輸入4個字元!";
        QTest::newRow("no limit declared") << 4 << "123456789012"
                                           << "123456789012"
                                           << "";
    }
    void entriesOverTheByteLimitAreCutAndSaidSo() {
        QFETCH(int, 欄);
        QFETCH(QString, 文字);
        QFETCH(QString, 存入);
        QFETCH(QString, 訊息);
        開啟();
        auto* t = f->表格();
        t->setFocus();
        t->設定作用中儲存格(1, 欄);
        // The editor is opened directly so that the whole text can be put in at once; the cut is
        // then checked on the value 完成編輯 stores.
        QVERIFY(t->開始編輯());
        t->編輯框()->setText(文字);  // typed or pasted: the editor takes it whole
        t->完成編輯();
        QCOMPARE(t->值(1, 欄).toString(), 存入);
        QCOMPARE(記錄->最後內容(), 訊息);
        if (!訊息.isEmpty()) QCOMPARE(記錄->最後標題(), QString("訊息"));
    }

    // Rows 1 and 2 are empty when row 3 is typed into, so the entry is refused: the warning is
    // said, no editor stays open and the cell remains blank.
    void typingBelowAnEmptyRowIsRefused() {
        開啟();
        auto* t = f->表格();
        鍵入(3, 1, "X");
        QCOMPARE(記錄->最後內容(), QString("前一列資料尚未輸入!"));
        QCOMPARE(記錄->最後標題(), QString("警告"));
        QVERIFY(!t->編輯中());
        QVERIFY(t->文字(3, 1).isEmpty());
        // Row 1 always takes input; a row under a filled one too.
        記錄->清除();
        鍵入(1, 1, "P1");
        鍵入(2, 2, "B");
        QCOMPARE(t->文字(2, 2), QString("B"));
        QVERIFY(記錄->紀錄().isEmpty());
        // F9 below an empty row does nothing at all.
        t->設定作用中儲存格(4, 1);
        // Row 3 is still empty because its X was refused, so row 4 lies below an empty row. Unlike
        // typing, F9 here gives no warning either.
        QTest::keyClick(t, Qt::Key_F9);
        QVERIFY(f->F9列.isEmpty());
        QVERIFY(記錄->紀錄().isEmpty());
    }

    void aFormMaySwitchThePreviousRowCheckOff() {
        開啟(false);
        鍵入(3, 1, "X");
        QCOMPARE(f->表格()->文字(3, 1), QString("X"));
        QVERIFY(記錄->紀錄().isEmpty());
    }

    void theUnitColumnOffersTheCellAndItsCategorysPhrases() {
        開啟();
        QVERIFY(f->取得所有片語資料(db->連線字串()));
        // All four phrases are held, the payment one included; the category is applied when 片語內容
        // is asked.
        QCOMPARE(f->m片語陣列.size(), 4);
        QCOMPARE(f->片語內容("A-單位"), QStringList({"個", "箱", "打"}));
        auto* t = f->表格();
        t->設定文字(1, 1, "P1");
        t->設定文字(1, 3, "箱");
        選取(1, 3);
        QVERIFY(f->m單位選單 != 0);
        auto* 選單 = t->下拉選單物件(f->m單位選單);
        QVERIFY(選單->isVisible());
        QStringList 項;
        for (int i = 0; i < 選單->count(); ++i) 項 << 選單->itemText(i);
        // The cell's own text comes first and is not repeated: 箱 leads, then 個 and 打 in stored
        // order.
        QCOMPARE(項, QStringList({"箱", "個", "打"}));
        // A choice fills the cell and counts the line.
        選單->setCurrentIndex(2);
        // setCurrentIndex alone does not emit activated, which Qt sends for a user's choice, so
        // the signal is sent by hand.
        emit 選單->activated(2);
        QCOMPARE(t->文字(1, 3), QString("打"));
        QCOMPARE(f->m明細筆數, 1);
        // The first change noted is the choice itself: the two cells written by 設定文字 above
        // reported none.
        QCOMPARE(f->變更.value(0), qMakePair(1, 3));
        // Leaving the column hides it; another column never shows it.
        選取(1, 1);
        QVERIFY(!選單->isVisible());
        // Below an empty row the list is not offered.
        t->設定作用中儲存格(3, 2);
        // Right moves from column 2 into the unit column of row 3, whose previous row is empty.
        QTest::keyClick(t, Qt::Key_Right);
        QVERIFY(!選單->isVisible());
    }

    void anEmptyPhraseTableOffersOnlyTheCell() {
        開啟();
        資料庫連線(db->連線字串()).執行("DELETE FROM 片語資料");
        // The phrases are held in m片語陣列, so they must be read again after the table is emptied.
        QVERIFY(f->取得所有片語資料(db->連線字串()));
        QVERIFY(f->m片語陣列.isEmpty());
        選取(1, 3);
        // The single entry is the cell's own text, blank here.
        QCOMPARE(f->表格()->下拉選單物件(f->m單位選單)->count(), 1);
    }

    void f9InTheUnitColumnPicksAPhraseAndMovesRight() {
        開啟();
        auto* t = f->表格();
        t->setFocus();
        t->設定作用中儲存格(1, 3);
        f->片語回答 = " 箱 ";
        QTest::keyClick(t, Qt::Key_F9);
        QCOMPARE(f->挑選類別, QString("A-單位"));
        // The answer " 箱 " is stored without its spaces.
        QCOMPARE(t->文字(1, 3), QString("箱"));
        QCOMPARE(f->m明細筆數, 1);
        QCOMPARE(t->目前欄(), 4);
        // Nothing chosen: the cell stays and the cursor too.
        f->片語回答.clear();
        t->設定作用中儲存格(1, 3);
        QTest::keyClick(t, Qt::Key_F9);
        QCOMPARE(t->文字(1, 3), QString("箱"));
        QCOMPARE(t->目前欄(), 3);
        // F9 elsewhere runs the column's own action; the lookup button the same.
        t->設定作用中儲存格(2, 1);
        QTest::keyClick(t, Qt::Key_F9);
        f->明細F9();
        // Row 2 appears twice, once from the key and once from 明細F9. Row 1 is filled by now, so
        // the previous-row check lets both through.
        QCOMPARE(f->F9列, QVector<int>({2, 2}));
        // A column without either: nothing.
        t->設定作用中儲存格(1, 4);
        QTest::keyClick(t, Qt::Key_F9);
        QCOMPARE(f->F9列.size(), 2);
    }

    void aStoredNumberIsChangedOnlyAfterTheQuestion() {
        開啟();
        QVERIFY(!f->txt單號->isReadOnly());  // a new slip: typed freely
        QTest::mouseClick(f->txt單號, Qt::LeftButton);
        QVERIFY(記錄->紀錄().isEmpty());
        f->執行按鈕("edit");
        // "edit" shows the newest stored slip, the last of 單號們, and locks its number box.
        QCOMPARE(f->txt單號->text(), QString("A2"));
        QVERIFY(f->txt單號->isReadOnly());
        // The answer has to be queued before the click, because the question is asked and answered
        // while the click is handled.
        記錄->預定回答(訊息回答::否);
        QTest::mouseClick(f->txt單號, Qt::LeftButton);
        QCOMPARE(記錄->最後內容(), QString("確定修改測試單號?"));
        QVERIFY(f->txt單號->isReadOnly());
        QVERIFY(!f->m單號可修改);
        記錄->預定回答(訊息回答::是);
        QTest::mouseClick(f->txt單號, Qt::LeftButton);
        QVERIFY(!f->txt單號->isReadOnly());
        QVERIFY(f->m單號可修改);
        // Asked once: another click says nothing.
        記錄->清除();
        QTest::mouseClick(f->txt單號, Qt::LeftButton);
        QVERIFY(記錄->紀錄().isEmpty());
        // The next display locks it again; a move at the edge too.
        QVERIFY(f->依單號顯示("A1"));
        QVERIFY(f->txt單號->isReadOnly());
        QVERIFY(!f->m單號可修改);
        QTest::mouseClick(f->txt單號, Qt::LeftButton);
        QVERIFY(f->m單號可修改);
        // 移動單號 answers 1, so no other slip is shown, yet the permission given by the last click is
        // withdrawn.
        f->執行按鈕("next");
        QCOMPARE(記錄->最後內容(), QString("目前的資料錄位置在最後一筆!"));
        QVERIFY(f->txt單號->isReadOnly());
        QVERIFY(!f->m單號可修改);
        // A slip that must keep its number never asks.
        f->允許改號 = false;
        記錄->清除();
        QTest::mouseClick(f->txt單號, Qt::LeftButton);
        QVERIFY(記錄->紀錄().isEmpty());
        QVERIFY(f->txt單號->isReadOnly());
    }

    // Rounding is to the two decimals of the column's format: 2.345 gives 2.35 and -2.345 gives
    // -2.35. 存入 is compared as number text, without trailing zeros, hence 5.5 for 5.50.
    void declaredColumnsRoundAndRefuseRepeats_data() {
        QTest::addColumn<QString>("文字");
        QTest::addColumn<QString>("存入");
        QTest::newRow("halves away from zero") << "2.345"
                                               << "2.35";
        QTest::newRow("negative halves too") << "-2.345"
                                             << "-2.35";
        QTest::newRow("plain number text") << "5.50"
                                           << "5.5";
        QTest::newRow("blank stays blank") << " "
                                           << "";
    }
    void declaredColumnsRoundAndRefuseRepeats() {
        QFETCH(QString, 文字);
        QFETCH(QString, 存入);
        開啟();
        auto* t = f->表格();
        鍵入(1, 1, "P1");
        t->setFocus();
        t->設定作用中儲存格(1, 4);
        QVERIFY(t->開始編輯());
        t->編輯框()->setText(文字);
        t->完成編輯();
        // A blank entry leaves an invalid value; testing for that first keeps a blank apart from a
        // stored 0.
        QCOMPARE(t->值(1, 4).isValid() ? 資料庫::數字文字(t->數值(1, 4)) : QString(), 存入);
        // A repeated code, the row's own included, is refused; the cell keeps
        // what it held.
        鍵入(2, 1, "P2");
        記錄->清除();
        // Codes are compared without regard to case: p1 repeats the P1 of row 1.
        鍵入(2, 1, "p1");
        QCOMPARE(記錄->最後內容(), QString("代號重複!"));
        QCOMPARE(t->文字(2, 1), QString("P2"));
        鍵入(2, 1, "P2");
        QCOMPARE(記錄->最後內容(), QString("代號重複!"));
    }

    void theLineButtonsFollowTheCursor() {
        開啟();
        auto* t = f->表格();
        鍵入(1, 1, "P1");
        鍵入(2, 1, "P2");
        // The delete button depends on the line count, so it is set explicitly to match the two
        // rows typed.
        f->m明細筆數 = 2;
        // On a line: delete on; in a column with F9 below a filled row: lookup on.
        t->設定作用中儲存格(2, 2);
        QTest::keyClick(t, Qt::Key_Left);
        QVERIFY(f->cmd刪除->isEnabled());
        QVERIFY(f->cmd輔助->isEnabled());
        QTest::keyClick(t, Qt::Key_Right);
        QVERIFY(!f->cmd輔助->isEnabled());
        f->cmd輔助->click();  // disabled: nothing
        QVERIFY(f->F9列.isEmpty());
        // Row 3 lies past the two lines, so there is nothing to delete, but row 2 above it is
        // filled, so a look-up may start a new line there.
        t->設定作用中儲存格(3, 2);
        QTest::keyClick(t, Qt::Key_Left);
        QVERIFY(!f->cmd刪除->isEnabled());
        QVERIFY(f->cmd輔助->isEnabled());
        f->cmd輔助->click();
        QCOMPARE(f->F9列, QVector<int>({3}));
        // Deleting the first line moves the second up.
        t->設定作用中儲存格(1, 2);
        QTest::keyClick(t, Qt::Key_Left);
        f->cmd刪除->click();
        QCOMPARE(f->m明細筆數, 1);
        QCOMPARE(t->文字(1, 1), QString("P2"));
        QCOMPARE(f->變更.last(), qMakePair(1, 0));
        // P2 has moved up under the cursor, which is therefore still on a line; the next delete
        // leaves none and switches the button off.
        QVERIFY(f->cmd刪除->isEnabled());
        f->cmd刪除->click();
        QCOMPARE(f->m明細筆數, 0);
        QVERIFY(!f->cmd刪除->isEnabled());
    }

    void aPartyIsTypedOrPicked() {
        開啟();
        auto Enter = [this](const QString& 文字) {
            f->txt客戶->setFocus();
            f->txt客戶->setText(文字);
            QTest::keyClick(f->txt客戶, Qt::Key_Return);
        };
        // Found: filled, no pick-list, the focus moves to the next box.
        Enter(" C1 ");
        // The spaces are trimmed before the look-up: 已知客戶 holds C1, and " C1 " would not match it.
        QCOMPARE(f->已填入, QStringList({"C1"}));
        QVERIFY(f->挑選鍵.isEmpty());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f->txt電話));
        // Not found: the pick-list with the text; its choice is filled.
        f->挑選回答 = "C7";
        Enter("甲");
        QCOMPARE(f->挑選鍵, QStringList({"甲"}));
        QCOMPARE(f->已填入.last(), QString("C7"));
        // Nothing chosen: filled with "" (the party emptied).
        f->挑選回答.clear();
        Enter("乙");
        // This follows from 未選填入: after a typed code, an abandoned pick still calls 填入, with an
        // empty code. The button does not do so, as the empty 已填入 further down shows.
        QCOMPARE(f->已填入.last(), QString());
        // A locked box does nothing.
        f->已填入.clear();
        f->txt客戶->setReadOnly(true);
        Enter("C1");
        QVERIFY(f->已填入.isEmpty());
        f->txt客戶->setReadOnly(false);
        // The button: the pick-list with the text; nothing chosen changes nothing.
        f->txt客戶->setText("丙");
        f->scmd客戶->click();
        QCOMPARE(f->挑選鍵.last(), QString("丙"));
        QVERIFY(f->已填入.isEmpty());
        f->挑選回答 = "C9";
        f->scmd客戶->click();
        QCOMPARE(f->已填入, QStringList({"C9"}));
    }

    void theMemoPopsUpOnANewSlipOnly() {
        開啟();
        auto* 面板 = f->findChild<QWidget*>("picMEMO");
        auto* 文字 = f->findChild<QPlainTextEdit*>("txt經驗傳承");
        QVERIFY(面板 && 文字);
        文字->setPlainText("只收現金");
        QVERIFY(面板->isVisible());
        // Text of spaces alone counts as no memo and hides the panel.
        文字->setPlainText("  ");
        QVERIFY(!面板->isVisible());
        f->findChild<QPushButton*>("scmd儲存")->click();
        QCOMPARE(f->備忘儲存次數, 1);
        文字->setPlainText("x");
        f->findChild<QPushButton*>("scmd離開MEMO")->click();
        QVERIFY(!面板->isVisible());
        // "edit" leaves the 新增 mode, and from then on a new text no longer brings the panel up.
        f->執行按鈕("edit");
        文字->setPlainText("修改時不彈出");
        QVERIFY(!面板->isVisible());
        // On success a fixed text is said and the one passed in is ignored; on failure the one
        // passed in is said.
        備忘儲存結果(true, "查無此客戶!", f.get());
        QCOMPARE(記錄->最後內容(), QString("MEMO資料儲存完畢!"));
        備忘儲存結果(false, "查無此客戶!", f.get());
        QCOMPARE(記錄->最後內容(), QString("查無此客戶!"));
    }

    void aSlipRefusedToTheUserIsNotOpenedByNumber() {
        開啟();
        f->拒絕單號 = "A1";
        QVERIFY(!f->依單號顯示("A1"));
        QCOMPARE(記錄->最後內容(), QString("不可開啟"));
        QCOMPARE(記錄->最後標題(), QString("警告"));
        // The refusal is asked before 顯示單據 is reached, so the screen and the mode stay as they
        // were.
        QVERIFY(f->顯示過.isEmpty());
        QCOMPARE(f->目前模式(), QString("新增"));
        // A list row goes the same way.
        f->開啟查詢結果("A1");
        QVERIFY(f->顯示過.isEmpty());
        QVERIFY(f->依單號顯示("A2"));
        QCOMPARE(f->顯示過, QStringList({"A2"}));
        QCOMPARE(f->m目前單號, QString("A2"));
        // The form's own display after a save does not ask.
        QVERIFY(f->依單號顯示("A1", false));
        QCOMPARE(f->m目前單號, QString("A1"));
    }
};

// The test class with Q_OBJECT is declared in this .cpp, so its moc output has to be included
// after it.
QTEST_MAIN(SlipKitTest)
#include "單據表單套件測試.moc"
