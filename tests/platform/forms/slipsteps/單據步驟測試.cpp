// The slip-form kit's generic steps through the real widgets of a small slip
// form: what a form declares once (the header's members, the grid's key
// rules) and what the kit then does for every slip.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include <memory>
#include <stdexcept>

#include "platform/database/資料庫.h"
#include "platform/forms/單據步驟.h"
#include "platform/forms/單據表單.h"
#include "platform/forms/訊息.h"
#include "platform/grid/試算表格.h"
#include "support/暫存資料庫.h"

namespace {

// Opens one small slip form per test on a temporary database and checks the shared steps through
// its widgets and the messages it shows. 測試單據 declares header and grid in its constructor and
// exposes the protected steps, while 對應 pairs the members of 測試表頭 with control names for 表頭顯示 and
// 表頭讀出. A test calls 開啟 before it touches f, because init makes only the database and the message
// recorder. The form then stands in 新增, and 到 picks the grid cell that the next keys act on.
// Callbacks of the form fill 空白Enter列 and 輸入, which the tests read afterwards.
struct 測試表頭 {
    QString 單號 = {}, 日期 = {}, 單別 = {}, 客戶 = {}, 名稱 = {}, 回簽 = {};
    double 合計 = 0, 成本 = 0;
};

// The list is static, so the returned reference stays good after the call.
const QVector<表頭對應<測試表頭>>& 對應() {
    using H = 測試表頭;
    // The order counts: showing a header writes the controls in this order, and writing txt客戶
    // clears txt名稱, so txt名稱 must stay behind it. The two entries flagged true are those whose
    // values may carry trailing blanks, such as "退貨  " or "1 ".
    static const QVector<表頭對應<H>> d{
        {"cbo單別", &H::單別, true}, {"txt單號", &H::單號}, {"txt日期", &H::日期},
        {"txt客戶", &H::客戶},       {"txt名稱", &H::名稱}, {"chk回簽", &H::回簽, true},
        {"txt合計", &H::合計},       {"lbl成本", &H::成本},
    };
    return d;
}

// What the delete callback hands back to 刪除單據, which takes its wording from 訊息 on a failure.
struct 刪除結果 {
    bool 成功 = false;
    QString 訊息 = {}, 標題 = {};
};

// The arguments of one 明細已輸入 call, copied so that a test can look at them after the call has
// returned.
struct 輸入紀錄 {
    int 列, 欄;
    // True when the entry was longer than the column's byte limit and lost its end.
    bool 已截取;
    // The cell's text before the edit, not the text typed.
    QString 原文字;
};

// A form without stored slips: 最新單號 gives an empty number, so a change to 修改 ends with no slip on
// the screen. The using lines below make protected steps callable from the tests.
class 測試單據 : public 單據表單 {
  public:
    // The input controls are bound by 綁定 in the declaration passed to 建立單據; the labels, the pick
    // button and the panel are added after it.
    QComboBox* cbo單別 = nullptr;
    QLineEdit *txt單號 = nullptr, *txt日期 = nullptr, *txt客戶 = nullptr, *txt名稱 = nullptr,
              *txt合計 = nullptr, *txt備註 = nullptr;
    QCheckBox* chk回簽 = nullptr;
    QLabel *lbl成本 = nullptr, *lbl名稱 = nullptr;
    QToolButton* scmd客戶 = nullptr;
    QWidget* pic收款 = nullptr;
    // Rows in which Enter was pressed on a blank cell of the 代號 column, in the order of the key
    // presses.
    QVector<int> 空白Enter列;
    QVector<輸入紀錄> 輸入;
    bool 可清單價 = false;

    // One flag drives both key rules, so a test can compare a form that has them with one that
    // leaves the keys to the grid.
    explicit 測試單據(bool 按鍵規則 = true) {
        單據名稱 = QStringLiteral("測試");
        空白Enter停留 = 按鍵規則;
        停用F2 = 按鍵規則;
        // Tests address the grid columns from 1: 代號 is 1, 名稱 is 2 and 單價 is 3. They cover three
        // answers to the Delete key: a 可清除 that refuses, none at all, and one that follows 可清單價.
        // Adding or moving a column shifts the numbers used below.
        建立單據({{.名稱 = "cbo單別",
                   .種類 = 欄位種類::下拉,
                   .項目 = {"銷貨", "退貨"},
                   .可輸入 = false,
                   .成員 = 綁定(cbo單別)},
                  {.名稱 = "txt單號", .種類 = 欄位種類::代號, .成員 = 綁定(txt單號)},
                  {.名稱 = "txt日期", .種類 = 欄位種類::民國日期, .成員 = 綁定(txt日期)},
                  {.名稱 = "txt客戶", .成員 = 綁定(txt客戶)},
                  {.名稱 = "txt名稱", .成員 = 綁定(txt名稱)},
                  {.名稱 = "chk回簽", .種類 = 欄位種類::核取, .成員 = 綁定(chk回簽)},
                  {.名稱 = "txt合計", .種類 = 欄位種類::數字, .成員 = 綁定(txt合計)},
                  表頭欄("txt備註", 欄位種類::文字, "備註:", 20, 1, 綁定(txt備註))},
                 QStringLiteral("fml明細"),
                 {{.標題 = "代號",
                   .位元組 = 6,
                   .續寫 = true,
                   .可清除 = [](int) { return false; },
                   .空白Enter = [this](int 列) { 空白Enter列 << 列; }},
                  {.標題 = "名稱"},
                  {.標題 = "單價", .可清除 = [this](int) { return 可清單價; }}});
        lbl成本 = 加入表頭標籤("lbl成本", 21, 0);
        // Starts as a child of pic表頭; 加入挑選鈕 then moves it into the small widget it shares with the
        // button.
        lbl名稱 = new QLabel(pic表頭);
        scmd客戶 = 加入挑選鈕("scmd客戶", "客戶視窗", lbl名稱, 21, 1);
        pic收款 = 加入表頭面板("pic收款", 22, 0, 3);
        // A new customer code drops the name looked up for the old one.
        QObject::connect(txt客戶, &QLineEdit::textChanged, txt名稱, &QLineEdit::clear);
    }
    試算表格* 表格() const { return 明細表格(); }
    using 單據表單::儲存完畢訊息;
    using 單據表單::刪除單據;
    using 單據表單::補零表頭日期;
    using 單據表單::設定具名按鈕;

  protected:
    QString 最新單號(bool*) override { return {}; }
    int 移動單號(移動方向, QString*) override { return 1; }
    int 顯示單據(const QString&) override { return 9; }
    // Reached from the event loop after an edit has ended, so a test has to wait before it reads
    // 輸入.
    void 明細已輸入(int 列, int 欄, bool 已截取, const QString& 原文字) override {
        輸入 << 輸入紀錄{列, 欄, 已截取, 原文字};
    }
};

}  // namespace

class SlipStepsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<暫存資料庫> db;
    // Collects the messages a form shows and answers its questions with what was set through 預定回答.
    std::unique_ptr<訊息記錄器> 記錄;
    std::unique_ptr<測試單據> f;

    void 開啟(bool 按鍵規則 = true) {
        f = std::make_unique<測試單據>(按鍵規則);
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
        // The form finishes its first start in the event loop after it is shown, so add is pressed
        // only when 首次啟動 has turned false, with five seconds allowed for it.
        QVERIFY(QTest::qWaitFor([this] { return !f->首次啟動(); }, 5000));
        f->執行按鈕("add");
        QCOMPARE(f->目前模式(), QString("新增"));
    }
    // Moves the focus to the grid and makes the cell current; both numbers count from 1 in these
    // tests.
    void 到(int 列, int 欄) {
        auto* t = f->表格();
        t->setFocus();
        t->設定作用中儲存格(列, 欄);
    }

  private slots:
    // QTest runs this before each test and before each data row, so no row sees records or
    // messages left by another.
    void init() {
        db = std::make_unique<暫存資料庫>();
        記錄 = std::make_unique<訊息記錄器>();
    }
    void cleanup() {
        // The form goes first, so that neither the recorder nor the database disappears under a
        // living form.
        f.reset();
        記錄.reset();
        db.reset();
    }

    void theHeaderExtrasSitInTheirCells() {
        開啟();
        auto* 版 = f->表頭().版面();
        // Returns null for an empty cell, so a control in the wrong place fails a comparison
        // instead of crashing on a missing layout item.
        auto 格 = [&](int 列, int 行) {
            auto* i = 版->itemAtPosition(列, 行);
            return i ? i->widget() : nullptr;
        };
        // A field by its short form: the label left of the control.
        QCOMPARE(格(20, 3), static_cast<QWidget*>(f->txt備註));
        // 表頭欄 counts in pairs of label and control: its position 1 puts the label in layout column
        // 2 and the control in 3. The pick button's position 1 is layout column 1 itself.
        auto* 標 = qobject_cast<QLabel*>(格(20, 2));
        QVERIFY(標);
        QCOMPARE(標->text(), QString("備註:"));
        QCOMPARE(f->表頭().宣告("txt備註")->種類, 欄位種類::文字);

        QCOMPARE(格(21, 0), static_cast<QWidget*>(f->lbl成本));
        QCOMPARE(f->lbl成本->text(), QString());
        // The pick button and the name beside it share one cell.
        QCOMPARE(f->scmd客戶->objectName(), QString("scmd客戶"));
        QCOMPARE(f->scmd客戶->text(), QString("..."));
        QCOMPARE(f->scmd客戶->toolTip(), QString("客戶視窗"));
        // Without a focus policy a click on the button leaves the focus in the field being typed
        // in.
        QCOMPARE(f->scmd客戶->focusPolicy(), Qt::NoFocus);
        QWidget* 鈕格 = 格(21, 1);
        QVERIFY(鈕格);
        QCOMPARE(f->scmd客戶->parentWidget(), 鈕格);
        QCOMPARE(f->lbl名稱->parentWidget(), 鈕格);
        QCOMPARE(f->findChild<QToolButton*>("scmd客戶"), f->scmd客戶);
        // A panel spans its cells and lays its children out in a row.
        QCOMPARE(格(22, 0), f->pic收款);
        // The panel was added at column 0 with a span of 3, so column 2 must return the same
        // widget as column 0.
        QCOMPARE(格(22, 2), f->pic收款);
        QVERIFY(qobject_cast<QHBoxLayout*>(f->pic收款->layout()));
        QCOMPARE(f->pic收款->layout()->contentsMargins(), QMargins());
    }

    void theHeaderIsShownInTheDeclaredOrderAndReadBack() {
        開啟();
        // 0.1 + 0.2 is 0.30000000000000004 as a double, so the field shows 0.3 only if the surplus
        // digits are dropped.
        測試表頭 h{.單號 = "S001",
                   .日期 = "1150101",
                   .單別 = "退貨  ",
                   .客戶 = "C1",
                   .名稱 = "甲公司",
                   .回簽 = "1 ",
                   .合計 = 0.1 + 0.2,
                   .成本 = 1234.5};
        表頭顯示(f.get(), h, 對應());
        QCOMPARE(f->cbo單別->currentText(), QString("退貨"));  // trimmed, then chosen
        QCOMPARE(f->txt單號->text(), QString("S001"));
        // The name follows the customer code in the declaration: the code's
        // own change handler does not wipe it.
        QCOMPARE(f->txt名稱->text(), QString("甲公司"));
        QVERIFY(f->chk回簽->isChecked());
        QCOMPARE(f->txt合計->text(), QString("0.3"));  // as the database writes numbers
        QCOMPARE(f->lbl成本->text(), QString("1234.5"));

        // Three controls are changed by hand, so the values read back must come from the widgets
        // and not from h. The text 12.5元 has to give 12.5, with the characters after the number
        // ignored.
        f->txt合計->setText("12.5元");
        f->chk回簽->setChecked(false);
        f->cbo單別->setCurrentText("銷貨");
        測試表頭 r;
        表頭讀出(f.get(), 對應(), &r);
        QCOMPARE(r.單號, QString("S001"));
        QCOMPARE(r.日期, QString("1150101"));
        QCOMPARE(r.單別, QString("銷貨"));
        QCOMPARE(r.客戶, QString("C1"));
        QCOMPARE(r.名稱, QString("甲公司"));
        QCOMPARE(r.回簽, QString("0"));
        QCOMPARE(r.合計, 12.5);  // read as val() reads it
        // 成本 sits in a label, so values that the clerk cannot type are read back as well.
        QCOMPARE(r.成本, 1234.5);
    }

    void aFixedListKeepsItsChoiceForAnUnknownText() {
        開啟();
        f->cbo單別->setCurrentText("退貨");
        // 其他 is not among the items 銷貨 and 退貨, and the box takes no typed text. The other members
        // keep their defaults: an empty 回簽 unticks the box, and a zero 合計 is written as 0, not
        // left blank.
        測試表頭 h{.單別 = "其他"};
        表頭顯示(f.get(), h, 對應());
        QCOMPARE(f->cbo單別->currentText(), QString("退貨"));
        QVERIFY(!f->chk回簽->isChecked());
        QCOMPARE(f->txt合計->text(), QString("0"));
    }

    void aLookUpFailureIsSaidUnderItsTitle() {
        開啟();
        int 值 = 0;
        QVERIFY(連線試行(db->連線字串(), "取得測試資料錯誤", f.get(), [&](資料庫連線& cn) {
            值 = cn.查詢("SELECT COUNT(*) FROM 片語資料").RecordCount();
        }));
        // A fresh temporary database already holds one row in 片語資料, so 1 also proves that the
        // callback ran, as 值 began at 0.
        QCOMPARE(值, 1);
        QVERIFY(記錄->紀錄().isEmpty());

        QVERIFY(!連線試行(db->連線字串(), "取得測試資料錯誤", f.get(), [&](資料庫連線& cn) {
            cn.執行("SELECT * FROM 沒有這個表");
            // Not reached: the statement on the missing table leaves the callback by an exception,
            // which 連線試行 turns into a message and a false result.
            值 = 99;
        }));
        QCOMPARE(值, 1);  // the step stopped at the failure
        QCOMPARE(記錄->紀錄().size(), 1);
        QCOMPARE(記錄->最後標題(), QString("取得測試資料錯誤"));
        QCOMPARE(記錄->紀錄().last().圖示, 訊息圖示::錯誤);
        QVERIFY(!記錄->最後內容().isEmpty());

        // Anything but a database failure is not the frame's to report.
        QVERIFY_THROWS_EXCEPTION(std::logic_error,
                                 連線試行(db->連線字串(), "x", f.get(),
                                          [](資料庫連線&) { throw std::logic_error("bug"); }));
        // Still one record, so the logic_error passed through without being shown.
        QCOMPARE(記錄->紀錄().size(), 1);
    }

    void buttonsAreSwitchedByNameButNotTheRecordToolbar() {
        開啟();
        auto* 側鈕 = new QPushButton("審單", f.get());
        側鈕->setObjectName("scmd審單");
        auto* 工具列 = new QToolBar(f.get());
        QAction* 審單 = 工具列->addAction("審單");
        審單->setObjectName("審單");
        // This action lives in a toolbar made by the test, so its name is enough to switch it; the
        // exemption belongs to the form's own record toolbar.
        QAction* 刪除 = 工具列->addAction("刪除");
        刪除->setObjectName("del");
        f->設定具名按鈕({"scmd審單", "審單", "del"}, false);
        QVERIFY(!側鈕->isEnabled());
        QVERIFY(!審單->isEnabled());
        QVERIFY(!刪除->isEnabled());
        // The record toolbar follows the mode, not the names.
        const bool 先前 = f->按鈕("save")->isEnabled();
        // Asks for the opposite of the present state, so the check would notice a change whether
        // save happens to be on or off.
        f->設定具名按鈕({"save"}, !先前);
        QCOMPARE(f->按鈕("save")->isEnabled(), 先前);
        // del is left out of this call and must stay off: names that are not listed keep their
        // state.
        f->設定具名按鈕({"scmd審單", "審單"}, true);
        QVERIFY(側鈕->isEnabled());
        QVERIFY(審單->isEnabled());
        QVERIFY(!刪除->isEnabled());
    }

    void aDeleteIsAskedRunAndSaid_data() {
        // 回答, 成功 and 標題 steer the run, and the other columns are expected results. The enums
        // travel as int, which QTest stores without a metatype declaration.
        QTest::addColumn<int>("回答");
        QTest::addColumn<bool>("成功");
        QTest::addColumn<QString>("標題");
        QTest::addColumn<bool>("已刪");
        QTest::addColumn<QString>("最後訊息");
        QTest::addColumn<int>("圖示");
        // The callback would succeed here, so only the answer No can keep the slip.
        QTest::newRow("answered No") << int(訊息回答::否) << true << "" << false
                                     << "確定要刪除此筆資料?" << int(訊息圖示::詢問);
        QTest::newRow("deleted") << int(訊息回答::是) << true << "" << true << "資料刪除完畢!"
                                 << int(訊息圖示::資訊);
        // This row and the next differ only in 標題, yet expect different icons: 警告 goes with 驚嘆,
        // 刪除錯誤 with 錯誤.
        QTest::newRow("refused by the service")
            << int(訊息回答::是) << false << "警告" << false << "不可刪" << int(訊息圖示::驚嘆);
        QTest::newRow("failed") << int(訊息回答::是) << false << "刪除錯誤" << false << "不可刪"
                                << int(訊息圖示::錯誤);
    }
    void aDeleteIsAskedRunAndSaid() {
        QFETCH(int, 回答);
        QFETCH(bool, 成功);
        QFETCH(QString, 標題);
        QFETCH(bool, 已刪);
        QFETCH(QString, 最後訊息);
        QFETCH(int, 圖示);
        開啟();
        // Drops anything logged while the form opened, so that record 0 is the question.
        記錄->清除();
        記錄->預定回答(訊息回答(回答));
        int 次數 = 0;
        const bool r = f->刪除單據([&] {
            ++次數;
            return 刪除結果{成功, 成功 ? QString() : QStringLiteral("不可刪"), 標題};
        });
        QCOMPARE(r, 已刪);
        QCOMPARE(次數, 回答 == int(訊息回答::是) ? 1 : 0);
        QCOMPARE(記錄->紀錄().first().標題, QString("刪除詢問"));
        // After No the question is the only message of interest, at 0; after Yes the outcome
        // follows it, at 1.
        const int i = 回答 == int(訊息回答::是) ? 1 : 0;
        QCOMPARE(記錄->紀錄().at(i).內容, 最後訊息);
        QCOMPARE(int(記錄->紀錄().at(i).圖示), 圖示);
        // A deleted slip leaves the screen for 修改 (here: no slip left).
        if (已刪) {
            QCOMPARE(記錄->紀錄().at(1).標題, QString("資料刪除"));
            QCOMPARE(f->目前模式(), QString("修改"));
        } else {
            QCOMPARE(f->目前模式(), QString("新增"));
        }
    }

    void theSaveIsSaidByModeAndKind() {
        開啟();
        記錄->清除();
        // The flag marks a copy. With false the wording follows the mode: 資料儲存完畢! in 新增 and
        // 資料更新完畢! in 修改.
        f->儲存完畢訊息(false);
        f->儲存完畢訊息(true);
        QCOMPARE(記錄->紀錄().size(), 2);
        QCOMPARE(記錄->紀錄().at(0).內容, QString("資料儲存完畢!"));
        QCOMPARE(記錄->紀錄().at(0).標題, QString("資料更新"));
        QCOMPARE(記錄->紀錄().at(1).內容, QString("資料複製完畢!"));
        f->執行按鈕("edit");  // no slip yet: the screen is locked in 修改
        QCOMPARE(f->目前模式(), QString("修改"));
        記錄->清除();
        f->儲存完畢訊息(false);
        QCOMPARE(記錄->紀錄().size(), 1);
        QCOMPARE(記錄->最後內容(), QString("資料更新完畢!"));
        QCOMPARE(記錄->最後標題(), QString("資料更新"));
    }

    void theHeaderDatesArePaddedForASave_data() {
        QTest::addColumn<QString>("日期");
        QTest::addColumn<QString>("補後");
        // Year 99 gets a leading zero to reach seven digits. Dates of equal length sort correctly
        // as text, whereas 990101 would come after 1150101.
        QTest::newRow("six digits") << "990101"
                                    << "0990101";
        QTest::newRow("seven digits") << "1150101"
                                      << "1150101";
        QTest::newRow("empty") << ""
                               << "";
        // Four digits are no full date, so the text is left as typed.
        QTest::newRow("short") << "9901"
                               << "9901";
    }
    void theHeaderDatesArePaddedForASave() {
        QFETCH(QString, 日期);
        QFETCH(QString, 補後);
        開啟();
        f->txt日期->setText(日期);
        // Looks just like a six-digit date, so padding by content instead of by the declared 民國日期
        // kind would alter it.
        f->txt備註->setText("990101");  // not a date field
        f->補零表頭日期();
        QCOMPARE(f->txt日期->text(), 補後);
        QCOMPARE(f->txt備註->text(), QString("990101"));
    }

    void anEditOfAContinuedColumnStartsFromTheCell() {
        開啟();
        auto* t = f->表格();
        t->設定文字(1, 1, "AB");
        t->設定文字(1, 2, "名");
        到(1, 1);
        QTest::keyClicks(t, "C");
        QVERIFY(t->編輯中());
        QCOMPARE(t->編輯框()->text(), QString("ABC"));
        // Escape drops the edit, so the next cell starts with no editor open.
        QTest::keyClick(t->編輯框(), Qt::Key_Escape);
        到(1, 2);
        QTest::keyClicks(t, "X");
        QCOMPARE(t->編輯框()->text(), QString("X"));  // an ordinary column starts afresh
        QTest::keyClick(t->編輯框(), Qt::Key_Escape);
    }

    void deleteClearsOnlyWhereTheColumnAllows() {
        開啟();
        auto* t = f->表格();
        t->設定文字(1, 1, "A1");
        t->設定文字(1, 2, "名");
        t->設定文字(1, 3, "10");
        for (int 欄 : {1, 2, 3}) {
            到(1, 欄);
            QTest::keyClick(t, Qt::Key_Delete);
        }
        QCOMPARE(t->文字(1, 1), QString("A1"));  // never
        QCOMPARE(t->文字(1, 2), QString());      // no rule
        QCOMPARE(t->文字(1, 3), QString("10"));  // not now
        // Flipped while the form is open: 可清除 is asked at each key press, not once when the
        // columns are built.
        f->可清單價 = true;
        到(1, 3);
        QTest::keyClick(t, Qt::Key_Delete);
        QCOMPARE(t->文字(1, 3), QString());
    }

    void enterOnAnEmptyCellStaysAndRunsTheColumnsStep() {
        開啟();
        auto* t = f->表格();
        到(1, 1);
        QTest::keyClick(t, Qt::Key_Return);
        QCOMPARE(t->目前列(), 1);
        QCOMPARE(t->目前欄(), 1);
        QCOMPARE(f->空白Enter列, QVector<int>({1}));
        // A blank column without a step only stays.
        到(1, 2);
        QTest::keyClick(t, Qt::Key_Return);
        QCOMPARE(t->目前欄(), 2);
        QCOMPARE(f->空白Enter列.size(), 1);
        // A filled cell moves on as ever.
        t->設定文字(1, 2, "名");
        QTest::keyClick(t, Qt::Key_Return);
        // Where the cursor goes is left open; it only has to leave row 1, column 2.
        QVERIFY(t->目前欄() != 2 || t->目前列() != 1);
        // A locked grid runs no step.
        到(1, 1);
        // Cell (1, 1) is still blank and its column has a step, so only the lock can keep the
        // count at 1.
        t->設定可輸入(false);
        QTest::keyClick(t, Qt::Key_Return);
        QCOMPARE(f->空白Enter列.size(), 1);
    }

    void f2StartsNoEditWhenTheFormSaysSo_data() {
        QTest::addColumn<bool>("規則");
        QTest::newRow("switched off") << true;
        QTest::newRow("the grid's own") << false;
    }
    void f2StartsNoEditWhenTheFormSaysSo() {
        QFETCH(bool, 規則);
        開啟(規則);
        auto* t = f->表格();
        t->設定文字(1, 2, "名");
        到(1, 2);
        QTest::keyClick(t, Qt::Key_F2);
        QCOMPARE(t->編輯中(), !規則);
        // Only the row without the rules has an editor to close.
        if (t->編輯中()) QTest::keyClick(t->編輯框(), Qt::Key_Escape);
        // Without the rules Enter on an empty cell moves on.
        到(2, 1);
        QTest::keyClick(t, Qt::Key_Return);
        // With the rules the cursor must still be at (2, 1), without them it must have left, so
        // one comparison serves both rows.
        QCOMPARE(t->目前欄() == 1 && t->目前列() == 2, 規則);
    }

    void theFormsStepFollowsAKeptEntryOnceStored() {
        開啟();
        auto* t = f->表格();
        t->設定文字(1, 2, "舊");
        到(1, 2);
        QTest::keyClicks(t, "new");
        QTest::keyClick(t->編輯框(), Qt::Key_Return);
        // Queued: it runs after the grid stored the entry.
        QVERIFY(f->輸入.isEmpty());
        QVERIFY(QTest::qWaitFor([this] { return !f->輸入.isEmpty(); }, 5000));
        QCOMPARE(f->輸入.size(), 1);
        QCOMPARE(f->輸入[0].列, 1);
        QCOMPARE(f->輸入[0].欄, 2);
        QCOMPARE(f->輸入[0].原文字, QString("舊"));
        QVERIFY(!f->輸入[0].已截取);
        QCOMPARE(t->文字(1, 2), QString("new"));

        // An entry cut to the byte limit says so; a cancelled edit runs nothing.
        到(2, 1);
        QVERIFY(t->開始編輯());
        // Eight single-byte characters go into a column limited to six bytes, so 完成編輯 has to cut
        // the entry.
        t->編輯框()->setText("ABCDEFGH");
        t->完成編輯();
        QVERIFY(QTest::qWaitFor([this] { return f->輸入.size() == 2; }, 5000));
        QVERIFY(f->輸入[1].已截取);
        QCOMPARE(f->輸入[1].列, 2);
        到(3, 2);
        QTest::keyClicks(t, "x");
        QTest::keyClick(t->編輯框(), Qt::Key_Escape);
        // Lets any queued call run first, so an unchanged count means that none was posted, not
        // that one is still waiting.
        QCoreApplication::processEvents();
        QCOMPARE(f->輸入.size(), 2);
    }
};

QTEST_MAIN(SlipStepsTest)
#include "單據步驟測試.moc"
