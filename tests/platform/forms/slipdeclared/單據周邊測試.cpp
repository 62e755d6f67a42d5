// The slip kit's side buttons with Toolbar2, its declared print panel, the
// typed totals, the marker of a slip made from the one shown, the grid's
// rounding and look-up columns, the line numbers of lines typed or picked,
// a query filter's condition, a service check as the save's check, the
// first activation on a new slip, the columns Delete empties together and
// Esc in an edited cell, on slip forms declared here.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "platform/database/資料庫.h"
#include "platform/forms/列印面板.h"
#include "platform/forms/主檔表單.h"
#include "platform/forms/單據對象.h"
#include "platform/forms/單據查詢.h"
#include "platform/forms/單據表單.h"
#include "platform/forms/訊息.h"
#include "platform/forms/面板色彩.h"
#include "platform/grid/試算表格.h"
#include "platform/records/查詢條件.h"
#include "support/暫存資料庫.h"
#include "support/表格鍵入.h"

namespace {

// Runs the slip kit through small forms declared here, with real widgets, a temporary database and
// a recorder that answers and keeps the messages. The first form makes its declarations in the
// constructor, and their callbacks write into public members, so a test acts on a box, button or
// cell and then compares those logs with what the widgets show. The two other forms cover the
// first activation and the Delete and Esc keys. Every test gets a fresh database, environment,
// recorder and form from init, and cleanup takes them down in an order that keeps the callbacks
// valid.
class 周邊單據 : public 單據表單 {
  public:
    QLineEdit *txt單號 = nullptr, *txt合計 = nullptr, *txt稅額 = nullptr, *txt總計 = nullptr,
              *txt轉單 = nullptr;
    QPushButton *scmd甲 = nullptr, *scmd乙 = nullptr;
    附屬工具列組* Toolbar2 = nullptr;
    QFrame* lne轉單 = nullptr;
    QStringList 按過;
    // A percentage read at each calculation, so a test may change it after construction. With 5, a
    // 合計 of 1000 gives a tax of 50; without a value the tax is 0.
    std::optional<double> 稅率 = 5;
    int 之後次數 = 0;
    // 查過 takes every text looked up, refused ones included, while 挑選過 takes only those that went
    // on to the pick-list step.
    QStringList 已知代號{"P1"}, 查過, 挑選過;
    bool 挑選回答 = false;

    // 建立單據 has to come first: the box pointers are null until it has bound them, and the totals
    // and the marker below are handed those pointers.
    周邊單據() {
        建立單據({定長表頭欄("txt單號", 欄位種類::代號, "單號:", 0, 0, 綁定(txt單號), 9),
                  定長表頭欄("txt稅率", 欄位種類::文字, "稅率:", 0, 1, {}, 2, true),
                  表頭欄("txt合計", 欄位種類::數字, "合計:", 1, 0, 綁定(txt合計)),
                  表頭欄("txt稅額", 欄位種類::數字, "稅額:", 1, 1, 綁定(txt稅額)),
                  表頭欄("txt總計", 欄位種類::數字, "總計:", 1, 2, 綁定(txt總計)),
                  表頭欄("txt轉單", 欄位種類::文字, "轉單:", 2, 0, 綁定(txt轉單))},
                 QStringLiteral("fml明細"),
                 {{.標題 = "序", .重複訊息 = "序號重複!", .小數位 = 1},
                  {.標題 = "代號",
                   .位元組 = 4,
                   .查找 =
                       [this](int 列, const QString& 文字) {
                           查過 << 文字;
                           // False refuses the code and leads to 找不到 once the edit has ended; true
                           // keeps the text in the cell.
                           if (!已知代號.contains(文字)) return false;
                           // The look-up fills another column of the row it was called for, which
                           // is how a test sees that a hit reached the right line.
                           表格_->設定文字(列, 3, "有");
                           return true;
                       },
                   .找不到 =
                       [this](const QString& 文字) {
                           挑選過 << 文字;
                           // False means nothing was chosen and the cell is edited again with the
                           // refused text; true lets the pick-list's result stand.
                           return 挑選回答;
                       }},
                  {.標題 = "數量", .小數位 = 2}});
        // The key ties the parts together: a toolbar entry has no action of its own and runs that
        // of the button with the same key. Only 甲 is listed in 需單據, so only its button and tool
        // are switched by 單據功能可用.
        Toolbar2 = 宣告側邊({
            .按鈕 = {{"甲", "甲鈕", "甲的提示", 0, 6, [this] { 按過 << "甲"; }, &scmd甲},
                     {"乙", "乙鈕", "", 1, 6, [this] { 按過 << "乙"; }, &scmd乙}},
            .工具列 = {{"甲", "  甲  ", "工具列甲"}, {"乙", "乙", "乙"}},
            .需單據 = {"甲"},
        });
        // The number length also shapes the open end of the print range: 5 gives "zzzzz".
        宣告單據列印({.轉Excel = true,
                      .勾選 = {{"chk不印", "不印"}},
                      .報表 = {QStringLiteral("一式"), QStringLiteral("二式")},
                      .單號長度 = 5});
        // The fields go by position and 隨寫入 is left at its default, so only typing runs the steps,
        // not setText.
        宣告合計欄({txt合計, txt稅額, txt總計, [this] { return 稅率; }, [this] { ++之後次數; }});
        lne轉單 = 加入單號標記(QStringLiteral("lne轉單"), txt轉單, 2, 6);
    }
    using 單據表單::加入毛利面板;
    using 單據表單::顯示毛利;
    using 單據表單::服務檢查;
    using 單據表單::儲存錯誤標題;
    using 單據表單::補目前序號;
    using 單據表單::附加挑選列;
    試算表格* 表格() const { return 明細表格(); }
    using 單據表單::列印勾選;
    using 單據表單::單據功能可用;
    using 單據表單::準備列印面板;
    using 單據表單::執行側邊;
    using 單據表單::側邊工具鈕;
    using 單據表單::報表選項;
    QWidget* 表頭區() const { return pic表頭; }
    QWidget* 基本資料() const { return pic基本資料; }
};

// A slip whose first activation opens a new one; its newest number fails
// while 最新失敗 is set.
class 新開單據 : public 單據表單 {
  public:
    bool 最新失敗 = false;
    int 新單據次數 = 0;
    新開單據() {
        // Makes the first activation go on to a new slip, provided 最新 below succeeds.
        首次新增 = true;
        建立單據({表頭欄("txt單號", 欄位種類::代號, "單號:", 0, 0)}, QStringLiteral("fml明細"),
                 {{.標題 = "代號"}});
        宣告移動({.最新錯誤標題 = "取得所有單號錯誤",
                  .最新 = [this](資料庫連線& cn) {
                      // Asks for a table that does not exist, so the failure is a real database
                      // error passing through the kit's own handling.
                      if (最新失敗) cn.執行(QStringLiteral("SELECT * FROM 沒有這個表"));
                      return QString();
                  }});
    }
    // Only counts the calls, so a test can tell "opened once" from "not opened".
    void 新單據() override { ++新單據次數; }
};

// A slip whose code and name columns are emptied together by Delete while
// 可清除 says so; the changes it was told of.
class 同清單據 : public 單據表單 {
  public:
    bool 可清除 = true;
    QVector<QPair<int, int>> 變更;
    同清單據() {
        離開詢問 = QStringLiteral("確定離開嗎？");
        // Reads the member at each call, so a test can forbid the clearing on a form already
        // built.
        const auto 可 = [this](int) { return 可清除; };
        // 連同清除 holds column numbers counted from 1 and includes the cell's own column. Both
        // columns carry the same list, so Delete in either empties the pair, and 數量 stays out of
        // it.
        建立單據({表頭欄("txt單號", 欄位種類::代號, "單號:", 0, 0)}, QStringLiteral("fml明細"),
                 {{.標題 = "代號", .可清除 = 可, .連同清除 = {1, 2}},
                  {.標題 = "名稱", .可清除 = 可, .連同清除 = {1, 2}},
                  {.標題 = "數量"}});
    }
    試算表格* 表格() const { return 明細表格(); }
    // Keeps the cell of each change told, so a Delete that empties two cells can be checked to
    // report once.
    void 明細已變更(int 列, int 欄) override { 變更.append({列, 欄}); }
};

// The service check's shape (a save result with the box it points at).
struct 檢查結果 {
    // The tests fill this by position. Three members are strings, so changing their order would
    // still compile and mix up message, title and box name.
    bool 成功 = false;
    QString 訊息, 標題, 焦點;
};

}  // namespace

class SlipSideTest : public QObject {
    Q_OBJECT
    std::unique_ptr<暫存資料庫> db;
    std::unique_ptr<訊息記錄器> 記錄;
    std::unique_ptr<周邊單據> f;

    // A failed QVERIFY here returns from this helper only; the test is marked as failed but its
    // remaining lines still run.
    void 顯示(QWidget* w) {
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }
    // Types the text into the cell as the user does and ends with Enter.
    void 鍵入(int 列, int 欄, const QString& 文字) { 鍵入儲存格(f->表格(), 列, 欄, 文字); }

  private slots:
    // QtTest calls this before each test function and each data row, so logs, rate and known codes
    // start anew. The form comes last because it works with the environment and the recorder set
    // up before it.
    void init() {
        db = std::make_unique<暫存資料庫>();
        記錄表單環境 e;
        // Looks up db when called, not now, so the environment must not outlive the database.
        e.連線字串 = [this] { return db->連線字串(); };
        設定記錄表單環境(e);
        記錄 = std::make_unique<訊息記錄器>();
        f = std::make_unique<周邊單據>();
    }
    // The form goes first, while its environment and recorder still exist; the environment is
    // emptied before db, which its callback reads.
    void cleanup() {
        f.reset();
        設定記錄表單環境({});
        記錄.reset();
        db.reset();
    }

    void fixedLengthHeaderFields() {
        QCOMPARE(f->txt單號->maxLength(), 9);
        QVERIFY(!f->txt單號->isReadOnly());
        // This field was declared without a pointer to bind, so it is found by its object name.
        auto* 稅率 = f->findChild<QLineEdit*>("txt稅率");
        QVERIFY(稅率);
        QCOMPARE(稅率->maxLength(), 2);
        QVERIFY(稅率->isReadOnly());
    }

    void sideButtonsAreNamedPlacedAndRunTheirAction() {
        auto* 甲 = f->findChild<QPushButton*>("scmd甲");
        QVERIFY(甲);
        QCOMPARE(f->scmd甲, 甲);
        QCOMPARE(甲->text(), QString("甲鈕"));
        QCOMPARE(甲->toolTip(), QString("甲的提示"));
        QCOMPARE(f->scmd乙->toolTip(), QString());
        auto* 版 = qobject_cast<QGridLayout*>(f->表頭區()->layout());
        QVERIFY(版);
        // Starts from values no placed item has, so a button missing from the layout cannot pass
        // by chance.
        int 列 = -1, 行 = -1, 跨列 = 0, 跨行 = 0;
        版->getItemPosition(版->indexOf(f->scmd乙), &列, &行, &跨列, &跨行);
        QCOMPARE(列, 1);
        QCOMPARE(行, 6);
        甲->click();
        f->scmd乙->click();
        QCOMPARE(f->按過, QStringList({"甲", "乙"}));
    }

    void toolbarKeysRunTheSideButtonsActions() {
        QVERIFY(f->Toolbar2);
        QCOMPARE(f->Toolbar2->parentWidget(), f->基本資料());
        QCOMPARE(f->基本資料()->layout()->indexOf(f->Toolbar2), 0);
        QAction* a = f->側邊工具鈕("乙");
        QVERIFY(a);
        QCOMPARE(a->toolTip(), QString("乙"));
        a->trigger();
        f->執行側邊("甲");
        f->執行側邊("沒有");  // an unknown key does nothing
        QCOMPARE(f->按過, QStringList({"乙", "甲"}));
        QVERIFY(!f->側邊工具鈕("沒有"));
    }

    void slipFunctionsFollowTheStoredSlip() {
        f->單據功能可用(false);
        QVERIFY(!f->scmd甲->isEnabled());
        QVERIFY(!f->側邊工具鈕("甲")->isEnabled());
        // Not a stored slip's function: left alone.
        QVERIFY(f->scmd乙->isEnabled());
        QVERIFY(f->側邊工具鈕("乙")->isEnabled());
        f->單據功能可用(true);
        QVERIFY(f->scmd甲->isEnabled());
        QVERIFY(f->側邊工具鈕("甲")->isEnabled());
    }

    void printPanelHasItsChecksAndLayouts() {
        QVERIFY(f->pic列印);
        QVERIFY(f->pic列印->ssc轉Excel檔);
        QCheckBox* c = f->列印勾選("chk不印");
        QVERIFY(c);
        QCOMPARE(c->text(), QString("不印"));
        QVERIFY(!f->列印勾選("chk沒有"));
        QCOMPARE(f->報表選項.size(), 2);
        QCOMPARE(f->報表選項[1]->objectName(), QString("sopt選擇報表(1)"));
        QVERIFY(f->報表選項[0]->isChecked());
        QVERIFY(f->findChild<QWidget*>("fra選擇報表"));
        // click() goes the user's way through the button's signals. Both colours are checked, as
        // the option left behind has to turn grey again.
        f->報表選項[1]->click();
        QCOMPARE(f->報表選項[1]->palette().color(QPalette::WindowText), 面板色彩::藍);
        QCOMPARE(f->報表選項[0]->palette().color(QPalette::WindowText), 面板色彩::灰);
    }

    void printPanelOpensOnTheSlipShownAndLocksTheRangeOutsideIt() {
        f->m目前單號 = "Q0012";
        f->準備列印面板();
        auto* p = f->pic列印;
        QCOMPARE(p->lbl列印單筆->text(), QString("Q0012"));
        QCOMPARE(p->txt列印範圍[0]->text(), QString("Q0012"));
        // The open end keeps its lower case.
        QCOMPARE(p->txt列印範圍[1]->text(), QString("zzzzz"));
        p->選擇條件(0);
        QVERIFY(p->txt列印範圍[0]->isReadOnly());
        QVERIFY(p->txt列印範圍[1]->isReadOnly());
        // Takes the last condition by size, the one that opens the range for typing, while
        // condition 0 locks both ends.
        p->選擇條件(p->sopt條件設定.size() - 1);
        QVERIFY(!p->txt列印範圍[0]->isReadOnly());
        QVERIFY(!p->txt列印範圍[1]->isReadOnly());
    }

    void typedTotals_data() {
        QTest::addColumn<bool>("有稅率");
        QTest::addColumn<QString>("合計");
        QTest::addColumn<QString>("稅額");
        QTest::addColumn<QString>("總計");
        QTest::newRow("rate") << true << "1000" << "50" << "1050";
        // 5% of 1010 is 50.5, which becomes 51 where rounding half to even would give 50; the
        // total is 1010 + 51 = 1061.
        QTest::newRow("half away from zero") << true << "1010" << "51" << "1061";
        QTest::newRow("no rate") << false << "1010" << "0" << "1010";
    }
    void typedTotals() {
        QFETCH(bool, 有稅率);
        QFETCH(QString, 合計);
        if (!有稅率) f->稅率.reset();
        QTest::keyClicks(f->txt合計, 合計);
        QTEST(f->txt稅額->text(), "稅額");
        QTEST(f->txt總計->text(), "總計");
        // The steps run once for each key, so typing "1000" calls 之後 four times.
        QCOMPARE(f->之後次數, 合計.size());
    }

    void typedTaxGivesTheRoundedTotal() {
        f->txt合計->setText("1000");  // set, not typed: nothing follows
        QCOMPARE(f->txt稅額->text(), QString());
        QTest::keyClicks(f->txt稅額, "60.5");
        // 1000 + 60.5 = 1060.5, rounded to 1061. The typed tax itself is not rounded, and 之後 is
        // not called for it.
        QCOMPARE(f->txt總計->text(), QString("1061"));
        QCOMPARE(f->之後次數, 0);
    }

    void markerFollowsTheNumberOfTheSlipMadeFromIt() {
        // isHidden, not isVisible: the form is not shown in this test, so isVisible would be false
        // whatever the marker's own state.
        QVERIFY(f->lne轉單->isHidden());
        f->txt轉單->setText("S001");
        QVERIFY(!f->lne轉單->isHidden());
        f->txt轉單->setText("  ");
        QVERIFY(f->lne轉單->isHidden());
    }

    void roundingColumnsWriteTheRoundedNumber() {
        顯示(f.get());
        鍵入(1, 3, "2.345");
        QCOMPARE(f->表格()->文字(1, 3), QString("2.35"));
        // 1.25 lies exactly halfway, so 1.3 shows that halves go up. The stored 1.3 is also what
        // the repeated number below runs into.
        鍵入(1, 1, "1.25");
        QCOMPARE(f->表格()->文字(1, 1), QString("1.3"));
        // A repeated 序 is refused before it is rounded; a blank stays blank.
        鍵入(2, 1, "1.3");
        QCOMPARE(記錄->最後內容(), QString("序號重複!"));
        QCOMPARE(f->表格()->文字(2, 1), QString());
    }

    void lookUpColumnFillsItsRowOrOpensThePickList() {
        顯示(f.get());
        鍵入(1, 2, "P1");
        QCOMPARE(f->查過, QStringList({"P1"}));
        QCOMPARE(f->表格()->文字(1, 2), QString("P1"));
        QCOMPARE(f->表格()->文字(1, 3), QString("有"));
        QVERIFY(f->挑選過.isEmpty());
        // Unknown: the pick-list once the edit has ended; nothing chosen,
        // the cell is edited again with the text.
        鍵入(2, 2, "X9");
        // The pick-list step comes later from the event loop, so the test has to wait for it.
        QVERIFY(QTest::qWaitFor([this] { return !f->挑選過.isEmpty(); }, 2000));
        QCOMPARE(f->挑選過, QStringList({"X9"}));
        QTRY_VERIFY(f->表格()->編輯中());
        QCOMPARE(f->表格()->編輯框()->text(), QString("X9"));
        QCOMPARE(f->表格()->目前列(), 2);
        // The refused text lives only in the editor; the cell itself was not written.
        QCOMPARE(f->表格()->文字(2, 2), QString());
        f->表格()->取消編輯();
        // Chosen: the pick-list's step stands, the cell is not edited again.
        f->挑選回答 = true;
        鍵入(2, 2, "Y9");
        QVERIFY(QTest::qWaitFor([this] { return f->挑選過.size() == 2; }, 2000));
        // Gives a wrongly queued second edit the time to start; without the wait the next check
        // could pass too early.
        QTest::qWait(20);
        QVERIFY(!f->表格()->編輯中());
        // A text cut to the byte limit is not looked up.
        f->查過.clear();
        鍵入(1, 2, "ABCDEF");
        QVERIFY(f->查過.isEmpty());
        QCOMPARE(f->表格()->文字(1, 2), QString("ABCD"));
    }

    void currentLineNumberFollowsTheLineAboveAndSkipsTakenOnes() {
        auto* t = f->表格();
        t->設定文字(1, 1, "1");
        t->設定文字(3, 1, "3");
        f->m明細筆數 = 3;
        t->設定作用中儲存格(2, 2);
        f->補目前序號(1);
        QCOMPARE(t->文字(2, 1), QString("2"));
        // Taken by another line: the next free one.
        t->設定文字(2, 1, "");
        t->設定文字(3, 1, "2");
        f->補目前序號(1);
        QCOMPARE(t->文字(2, 1), QString("3"));
        // A filled number and a line past the saved ones stay as they are.
        t->設定作用中儲存格(4, 2);
        f->補目前序號(1);
        QCOMPARE(t->文字(4, 1), QString());
        t->設定作用中儲存格(1, 2);
        f->補目前序號(1);
        QCOMPARE(t->文字(1, 1), QString("1"));
    }

    void pickedRowsGoBelowTheLastLineNumberedOn() {
        auto* t = f->表格();
        t->設定文字(1, 1, "2.5");
        f->m明細筆數 = 1;
        // The third row's code is only a space and stops the adding, so "D" is not reached
        // although it has a code.
        QVector<QVector<QVariant>> 列{{"", "A"}, {"", "B"}, {"", " "}, {"", "D"}};
        f->附加挑選列(列, 1, 1, [t](int r, const QVector<QVariant>& p) {
            t->設定文字(r, 2, p.value(1).toString());
        });
        // A blank code ends them.
        QCOMPARE(f->m明細筆數, 3);
        // Numbering goes on with the next whole number above the last line's: 2.5 is followed by 3
        // and 4, not 3.5. The callback writes only the code; the number comes from 附加挑選列.
        QCOMPARE(t->文字(2, 1), QString("3"));
        QCOMPARE(t->文字(3, 1), QString("4"));
        QCOMPARE(t->文字(3, 2), QString("B"));
        QCOMPARE(t->文字(4, 2), QString());
    }

    void queryFilterAddsItsConditionWhileTicked() {
        單據查詢定義 d;
        d.來源 = "報價作業";
        d.欄 = {{"報價單號", "報價單號", 1000}};
        d.選項 = {{"報價單號", "報價單號:", 9, {{"報價單號", 比對::開頭為}}}};
        QWidget w;
        單據查詢 q(d, &w);
        QCheckBox* c = q.加入篩選("chk成交", "成交", "成交 = 'Y'");
        QVERIFY(!q.組合({}, "報價單號").sql.contains("成交 = 'Y'"));
        c->setChecked(true);
        // The caller's own condition and the ticked filter must both end up in the statement;
        // neither replaces the other. The statement is only composed, not run.
        const 語法 s = q.組合([](查詢條件& x) { x.加入("1 = 1"); }, "報價單號");
        QVERIFY2(s.sql.contains("成交 = 'Y'"), qPrintable(s.sql));
        QVERIFY(s.sql.contains("1 = 1"));
    }

    void serviceCheckBecomesTheSavesCheck() {
        QVERIFY(f->服務檢查(檢查結果{true, {}, {}, {}}).isEmpty());
        // The result names its box by text, and the check must carry the widget of that name. It
        // has no field for severity either: 警告 comes out as not severe, 儲存錯誤 below as severe.
        auto 查 = f->服務檢查(檢查結果{false, "不可!", "警告", "txt合計"});
        QCOMPARE(查.size(), 1);
        QVERIFY(查[0].失敗);
        QVERIFY(!查[0].嚴重);
        QCOMPARE(查[0].焦點, static_cast<QWidget*>(f->txt合計));
        QCOMPARE(查[0].標題, QString("警告"));
        查 = f->服務檢查(檢查結果{false, "錯了", "儲存錯誤", ""});
        QVERIFY(查[0].嚴重);
        QVERIFY(!查[0].焦點);
    }

    void deleteEmptiesTheColumnsOfTheCellTogether() {
        同清單據 g;
        顯示(&g);
        auto* t = g.表格();
        for (int 列 : {1, 2})
            for (int 欄 : {1, 2, 3}) t->設定文字(列, 欄, QString("%1-%2").arg(列).arg(欄));
        t->setFocus();
        t->設定作用中儲存格(2, 2);
        QTest::keyClick(t, Qt::Key_Delete);
        QCOMPARE(t->文字(2, 1), QString());
        QCOMPARE(t->文字(2, 2), QString());
        QCOMPARE(t->文字(2, 3), QString("2-3"));  // another column stays
        QCOMPARE(t->文字(1, 1), QString("1-1"));  // and so does another line
        // Two cells were emptied but one change is told, for the cell Delete was pressed in.
        QCOMPARE(g.變更, (QVector<QPair<int, int>>{{2, 2}}));
        // Where the column may not be cleared, Delete leaves the line alone.
        g.可清除 = false;
        t->設定作用中儲存格(1, 1);
        QTest::keyClick(t, Qt::Key_Delete);
        QCOMPARE(t->文字(1, 1), QString("1-1"));
        QCOMPARE(t->文字(1, 2), QString("1-2"));
        // Still the one change from before: a refused Delete tells the form nothing.
        QCOMPARE(g.變更.size(), 1);
    }

    void escInAnEditedCellOnlyEndsTheEdit() {
        同清單據 g;
        顯示(&g);
        g.activateWindow();
        // QApplication::focusWidget() is null while no window of the program is active, and the
        // keys below are sent to it because the focus moves between grid and editor.
        QVERIFY(QTest::qWaitForWindowActive(&g));
        auto* t = g.表格();
        t->setFocus();
        t->設定作用中儲存格(1, 2);
        QTest::keyClicks(t, "AB");
        QVERIFY(t->編輯中());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!t->編輯中());
        QVERIFY(記錄->紀錄().isEmpty());
        QCOMPARE(t->文字(1, 2), QString());
        // Out of the edit, Esc asks the leave question.
        記錄->預定回答(訊息回答::否);
        // The answer is queued beforehand because the question is asked while this key is being
        // handled.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(記錄->最後內容(), QString("確定離開嗎？"));
        QVERIFY(g.isVisible());
    }

    void firstActivationOpensANewSlip() {
        新開單據 w;
        顯示(&w);
        // The first activation's work may end after the window is exposed, so the test waits for
        // the flag to drop. It drops after a failure too, which the next test relies on.
        QVERIFY(QTest::qWaitFor([&] { return !w.首次啟動(); }, 5000));
        QCOMPARE(w.目前模式(), QString("新增"));
        QCOMPARE(w.新單據次數, 1);
        QVERIFY(記錄->紀錄().isEmpty());
    }

    void firstActivationWithoutTheNumbersStaysLocked() {
        新開單據 w;
        w.最新失敗 = true;
        顯示(&w);
        QVERIFY(QTest::qWaitFor([&] { return !w.首次啟動(); }, 5000));
        QCOMPARE(記錄->最後標題(), QString("取得所有單號錯誤"));
        QCOMPARE(w.新單據次數, 0);
        QVERIFY(w.目前模式() != QString("新增"));
    }
    void marginPanel_data() {
        QTest::addColumn<double>("合計");
        QTest::addColumn<QString>("成本");
        QTest::addColumn<QString>("毛利");
        QTest::addColumn<QString>("毛利率");
        QTest::newRow("margin") << 1000.0 << "600" << "400" << "40";
        // 300 - 100 = 200, and 200 / 300 is 66.666...%, kept to two places as 66.67.
        QTest::newRow("rounded rate") << 300.0 << "100" << "200" << "66.67";
        // A total of 0 gives a rate of 0 instead of a division by zero, while the margin still
        // shows the loss: 0 - 50 = -50.
        QTest::newRow("no total") << 0.0 << "50" << "-50" << "0";
    }
    void marginPanel() {
        QFETCH(double, 合計);
        QFETCH(QString, 成本);
        const 毛利面板 p = f->加入毛利面板(3, 0, 3);
        QCOMPARE(p.面板->objectName(), QString("pic成本"));
        QCOMPARE(p.毛利率->objectName(), QString("lbl毛利率"));
        p.成本->setText(成本);
        // The cost is read from the panel's own box; only the total is passed in.
        周邊單據::顯示毛利(p, 合計);
        QTEST(p.毛利->text(), "毛利");
        QTEST(p.毛利率->text(), "毛利率");
    }

    void partyNameEmptiesAsTheUserTypes() {
        auto* 名稱 = new QLabel("甲公司", f.get());
        設定對象查找(f.get(), {.代號 = f->txt轉單, .名稱 = 名稱});
        // setText does not send QLineEdit's textEdited, while a typed key does, which separates a
        // program's write from the user's.
        f->txt轉單->setText("C9");  // the program's text keeps the name
        QCOMPARE(名稱->text(), QString("甲公司"));
        QTest::keyClicks(f->txt轉單, "1");
        QCOMPARE(名稱->text(), QString());
    }
};

QTEST_MAIN(SlipSideTest)
#include "單據周邊測試.moc"
