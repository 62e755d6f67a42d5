// The record-form kit apart from any one form: the navigation cursor, the
// query conditions against a real database (typed wildcards), the query and
// print panels through their widgets, and the keys and back buttons of the
// record form on a small form of the test's own.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QtTest>
#include <functional>
#include <optional>

#include "platform/database/資料庫.h"
#include "platform/forms/列印面板.h"
#include "platform/forms/查詢條件.h"
#include "platform/forms/查詢面板.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/forms/記錄表單.h"
#include "platform/forms/記錄訊息.h"
#include "platform/forms/視窗範圍.h"
#include "platform/forms/面板色彩.h"
#include "platform/grid/清單表格.h"
#include "support/暫存資料庫.h"
#include "support/表單關閉.h"

Q_DECLARE_METATYPE(移動方向)
Q_DECLARE_METATYPE(移動結果)

namespace {

// A record form over a fixed list of keys: it records what the kit asks of it.
class 測試表單 : public 記錄表單 {
  public:
    QStringList 鍵 = {"A", "B", "C"};
    QStringList 已顯示;
    QStringList 呼叫;
    QLineEdit* txt欄位;
    QLineEdit* txt固定;  // tagged "-1": clearing and unlocking leave it alone
    // The list query; none: the query only records that it ran.
    std::function<資料集()> 查詢函式;
    // A list statement read in batches on this file, when set.
    QString 連線;
    std::optional<語法> 清單;

    測試表單() {
        離開詢問 = QStringLiteral("確定離開測試嗎？");
        txt欄位 = new QLineEdit(pic基本資料);
        txt欄位->setObjectName("txt欄位");
        txt固定 = new QLineEdit(pic基本資料);
        txt固定->setObjectName("txt固定");
        設定標記(txt固定, "-1");
        查詢面板設定 q;
        q.條件選項 = {"甲", "乙"};
        q.條件方塊數 = 2;
        設定查詢面板(new 查詢面板(q, this));
        設定列印面板(new 列印面板({}, this));
    }
    using 記錄表單::列印資料列;
    using 記錄表單::加入狀態面板;
    using 記錄表單::目前模式_;
    using 記錄表單::關閉詢問;
    using 記錄表單::離開一律詢問;
    void 清除離開詢問() { 離開詢問.clear(); }
    // What the card holds is not saved.
    bool 未存 = false;

  protected:
    void 首次載入() override { 新增記錄(); }
    void 新增記錄() override {
        呼叫 << "新增";
        開始卡片模式(模式::新增);
        設定記錄按鈕(false, true);
        txt欄位->setFocus();
    }
    int 載入游標() override {
        游標_.載入(鍵);
        return 鍵.isEmpty() ? 1 : 0;
    }
    int 顯示記錄(const QString& k) override {
        已顯示 << k;
        return 鍵.contains(k) ? 0 : 9;
    }
    void 刪除記錄() override { 呼叫 << "刪除"; }
    void 儲存記錄() override { 呼叫 << "儲存"; }
    void 開始查詢() override {
        呼叫 << "查詢";
        if (查詢函式) 執行查詢(查詢函式, {800, 0});
        if (清單) 執行查詢(連線, *清單, {800, 800, 0});
    }
    void 準備列印面板() override { 呼叫 << "列印面板"; }
    bool 有未存編輯() const override { return 未存; }
};

void 等待載入(記錄表單* f) {
    f->show();
    QTRY_VERIFY(!f->首次啟動());
}

}  // namespace

class KitTest : public QObject {
    Q_OBJECT
  private slots:
    void cursorMoves_data();
    void cursorMoves();
    void cursorLocate();
    void likeConditions_data();
    void likeConditions();
    void queryPanel();
    void queryPanelList();
    void printPanel();
    void keysFollowButtons();
    void backButtons();
    void escapeAndExit();
    void exitAsksOverUnsavedEdit_data();
    void exitAsksOverUnsavedEdit();
    void closeBoxAsks();
    void editWithoutRecords();
    void screenLocks();
    void queryRunAndOpen();
    void queryInBatches();
    void queryReplacement();
    void recordMessages();
    void writeErrors();
    void saveQuestion_data();
    void saveQuestion();
    void printRows();
    void ownStatusPanels();
    void statusPanelsInsideWindow();
    void fitsSmallScreen();
};

void KitTest::cursorMoves_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QList<int>>("moves");
    QTest::addColumn<int>("lastResult");
    QTest::addColumn<int>("position");
    const QStringList abc{"A", "B", "C"};
    auto m = [](std::initializer_list<移動方向> l) {
        QList<int> r;
        for (auto d : l) r << int(d);
        return r;
    };
    QTest::newRow("loaded on the last") << abc << QList<int>{} << -1 << 3;
    QTest::newRow("next past the last")
        << abc << m({移動方向::下一筆}) << int(移動結果::已在最後一筆) << 3;
    QTest::newRow("first then previous")
        << abc << m({移動方向::第一筆, 移動方向::上一筆}) << int(移動結果::已在第一筆) << 1;
    QTest::newRow("previous twice")
        << abc << m({移動方向::上一筆, 移動方向::上一筆}) << int(移動結果::已移動) << 1;
    QTest::newRow("empty") << QStringList{} << m({移動方向::第一筆}) << int(移動結果::無資料) << 0;
    QTest::newRow("one key, next")
        << QStringList{"A"} << m({移動方向::下一筆}) << int(移動結果::已在最後一筆) << 1;
}

void KitTest::cursorMoves() {
    QFETCH(QStringList, keys);
    QFETCH(QList<int>, moves);
    QFETCH(int, lastResult);
    QFETCH(int, position);
    記錄游標 c;
    c.載入(keys);
    int r = -1;
    for (int d : moves) r = int(c.移動(移動方向(d)));
    QCOMPARE(r, lastResult);
    QCOMPARE(c.位置(), position);
    QCOMPARE(c.目前(), position ? keys.at(position - 1) : QString());
}

void KitTest::cursorLocate() {
    記錄游標 c;
    c.載入({"A", "B", "C"});
    QVERIFY(c.定位("B"));
    QCOMPARE(c.位置(), 2);
    QVERIFY(!c.定位("X"));
    QCOMPARE(c.位置(), 2);  // unchanged
    c.釋放();
    QVERIFY(!c.已載入());
    QCOMPARE(c.筆數(), 0);
}

void KitTest::likeConditions_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("percent is a percent") << "包含"
                                          << "50%" << QStringList{"1"};
    QTest::newRow("underscore is an underscore") << "包含"
                                                 << "A_B" << QStringList{"3"};
    QTest::newRow("backslash is a backslash") << "包含"
                                              << "C\\D" << QStringList{"4"};
    QTest::newRow("quote stays text") << "包含"
                                      << "O'K" << QStringList{"5"};
    QTest::newRow("empty contains all non-null") << "包含"
                                                 << "" << QStringList{"1", "2", "3", "4", "5"};
    QTest::newRow("begins with, wildcard typed") << "開頭為"
                                                 << "5_" << QStringList{};
    QTest::newRow("begins with") << "開頭為"
                                 << "50" << QStringList{"1", "2"};
    QTest::newRow("either column") << "任一包含"
                                   << "備註" << QStringList{"2", "6"};
}

void KitTest::likeConditions() {
    QFETCH(QString, kind);
    QFETCH(QString, typed);
    QFETCH(QStringList, expected);
    暫存資料庫 db(false);
    資料庫連線 cn(db.連線字串());
    cn.執行("CREATE TABLE t (k TEXT PRIMARY KEY, a TEXT, b TEXT)");
    const QList<QStringList> 列 = {{"1", "50%折扣", ""}, {"2", "500元", "備註"},
                                   {"3", "A_B", ""},     {"4", "C\\D", ""},
                                   {"5", "O'K", ""},     {"6", QString(), "另有備註"}};
    for (const auto& r : 列)
        cn.執行("INSERT INTO t VALUES (?, ?, ?)",
                {r[0], r[1].isNull() ? QVariant() : QVariant(r[1]), r[2]});
    查詢條件 w;
    if (kind == "包含")
        w.包含("a", typed);
    else if (kind == "開頭為")
        w.開頭為("a", typed);
    else
        w.任一包含({"a", "b"}, typed);
    auto rs = cn.查詢("SELECT k FROM t" + w.子句() + " ORDER BY k", w.參數());
    QStringList got;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) got << rs.文字(0);
    QCOMPARE(got, expected);
}

void KitTest::queryPanel() {
    查詢面板設定 s;
    s.條件框名稱 = "frame查詢條件";
    s.條件選項 = {"代號", "對象", "摘要"};
    s.條件方塊數 = 3;
    查詢面板 p(s);
    p.show();
    QList<int> 選了;
    int 確定次數 = 0;
    p.條件已選 = [&](int i) { 選了 << i; };
    p.確定 = [&] { ++確定次數; };
    QVERIFY(p.findChild<QFrame*>("frame查詢條件"));
    QVERIFY(!p.條件框在前());
    // At design time the first option is the chosen one.
    QCOMPARE(p.選擇(), 0);

    // An option click: chosen red, the others grey, then the form is told.
    QTest::mouseClick(p.findChild<QRadioButton*>("sopt查詢條件(1)"), Qt::LeftButton);
    p.顯示條件框(true);
    QTest::mouseClick(p.findChild<QRadioButton*>("sopt查詢條件(1)"), Qt::LeftButton);
    QCOMPARE(選了, QList<int>{1});
    QCOMPARE(面板色彩::文字色(p.sopt查詢條件[1]), 面板色彩::紅);
    QCOMPARE(面板色彩::文字色(p.sopt查詢條件[0]), 面板色彩::灰);
    // An arrow key chooses the next option; the focus the form gives to the
    // criteria box stays there, as after a mouse click.
    p.條件已選 = [&](int i) {
        選了 << i;
        p.txt查詢內容[0]->setFocus();
    };
    p.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&p));
    p.sopt查詢條件[1]->setFocus();
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(p.sopt查詢條件[1]));
    QTest::keyClick(p.sopt查詢條件[1], Qt::Key_Right);
    QCOMPARE(p.選擇(), 2);
    QCOMPARE(選了.last(), 2);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(p.txt查詢內容[0]));
    QTest::mouseClick(p.sopt查詢條件[0], Qt::LeftButton);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(p.txt查詢內容[0]));
    QCOMPARE(p.選擇(), 0);
    p.條件已選 = [&](int i) { 選了 << i; };
    p.顯示條件框(false);

    // 查詢條件 calls the frame up and disables the panel's buttons; 取消
    // sends it back without a query, 確定 with one.
    QTest::mouseClick(p.scmd查詢條件, Qt::LeftButton);
    QVERIFY(p.條件框在前());
    QVERIFY(!p.scmd看此資料->isEnabled() && !p.scmd回前畫面_查詢->isEnabled());
    QTest::mouseClick(p.scmd取消, Qt::LeftButton);
    QVERIFY(!p.條件框在前());
    QVERIFY(p.scmd查詢條件->isEnabled());
    QCOMPARE(確定次數, 0);
    QTest::mouseClick(p.scmd查詢條件, Qt::LeftButton);
    QTest::mouseClick(p.scmd確定, Qt::LeftButton);
    QCOMPARE(確定次數, 1);
    QVERIFY(!p.條件框在前());

    // The criteria of the query that ran come back, trimmed.
    p.txt查詢內容[0]->setText("  abc ");
    p.txt查詢內容[2]->setText("1130101");
    p.保存條件();
    p.txt查詢內容[0]->setText("changed");
    p.txt查詢內容[2]->clear();
    p.恢復條件();
    QCOMPARE(p.txt查詢內容[0]->text(), QString("abc"));
    QCOMPARE(p.txt查詢內容[2]->text(), QString("1130101"));
}

void KitTest::queryPanelList() {
    查詢面板設定 s;
    s.條件選項 = {"代號"};
    查詢面板 p(s);
    p.show();
    QStringList 開了;
    p.開啟 = [&](const QString& k) { 開了 << k; };
    const QStringList 欄{"代號", "對象", "H代號"};
    auto 列 = [](int n) {
        QVector<QVector<QVariant>> r;
        for (int i = n; i >= 1; --i)
            r.append({QString("M%1").arg(i), "x", QString(" M%1 ").arg(i)});
        return r;
    };
    QCOMPARE(p.載入結果(欄, 列(5), {1400, 3000, 0}), 5);
    QCOMPARE(p.MSHFlexGrid1->目前列(), 1);
    QVERIFY(p.scmd看此資料->isEnabled());
    QVERIFY(p.MSHFlexGrid1->isColumnHidden(2));
    p.MSHFlexGrid1->設定目前列(4);
    // The hidden key column still opens the row, trimmed.
    QTest::mouseClick(p.scmd看此資料, Qt::LeftButton);
    QCOMPARE(開了, QStringList{"M2"});
    // A reload keeps the row number, the last row when the list is shorter.
    p.載入結果(欄, 列(5), {1400, 3000, 0});
    QCOMPARE(p.MSHFlexGrid1->目前列(), 4);
    p.載入結果(欄, 列(2), {1400, 3000, 0});
    QCOMPARE(p.MSHFlexGrid1->目前列(), 2);
    // Enter on the grid opens the row too.
    p.MSHFlexGrid1->setFocus();
    QTest::keyClick(p.MSHFlexGrid1, Qt::Key_Return);
    QCOMPARE(開了.last(), QString("M1"));
    // A row whose key column is blank opens nothing, by Enter or right button.
    p.載入結果(欄, {{"M9", "x", "  "}}, {1400, 3000, 0});
    const int 已開 = 開了.size();
    QTest::keyClick(p.MSHFlexGrid1, Qt::Key_Return);
    const QRect 空鍵列 = p.MSHFlexGrid1->visualRect(p.MSHFlexGrid1->model()->index(0, 0));
    QTest::mousePress(p.MSHFlexGrid1->viewport(), Qt::RightButton, {}, 空鍵列.center());
    QCOMPARE(開了.size(), 已開);
    // An empty result: no row to open, 看此資料 disabled.
    QCOMPARE(p.載入結果(欄, {}, {1400, 3000, 0}), 0);
    QVERIFY(!p.scmd看此資料->isEnabled());
    開了.clear();
    p.scmd看此資料->setEnabled(true);  // 取消 enables the three buttons again
    QTest::mouseClick(p.scmd看此資料, Qt::LeftButton);
    QVERIFY(開了.isEmpty());
}

void KitTest::printPanel() {
    列印面板設定 s;
    s.範圍方塊數 = 3;
    s.單筆方塊 = 2;
    列印面板 p(s);
    p.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    // The single code's box stands beside its label, in the option's row.
    QVERIFY(qAbs(p.txt列印範圍[2]->geometry().center().y() -
                 p.lbl列印單筆->geometry().center().y()) <= 2);
    QVERIFY(p.txt列印範圍[2]->geometry().left() > p.lbl列印單筆->geometry().right());
    QList<int> 選了;
    QStringList 印了;
    p.條件已選 = [&](int i) { 選了 << i; };
    p.列印 = [&](const QString& m) { 印了 << m; };
    QCOMPARE(p.選擇(), 0);
    QCOMPARE(面板色彩::文字色(p.lbl列印單筆), 面板色彩::紅);
    QVERIFY(p.findChild<QLineEdit*>("txt列印範圍(2)"));
    QTest::mouseClick(p.sopt條件設定[2], Qt::LeftButton);
    QCOMPARE(選了, QList<int>{2});
    QCOMPARE(面板色彩::文字色(p.sopt條件設定[2]), 面板色彩::藍);
    QCOMPARE(面板色彩::文字色(p.sopt條件設定[0]), 面板色彩::灰);
    QCOMPARE(面板色彩::文字色(p.lbl列印單筆), 面板色彩::灰);
    QCOMPARE(p.lbl列印單筆->palette().color(QPalette::Window), 面板色彩::銀);
    QTest::mouseClick(p.ssc預覽列印, Qt::LeftButton);
    QTest::mouseClick(p.ssc列印, Qt::LeftButton);
    QCOMPARE(印了, (QStringList{"預覽列印", "列印"}));
    QVERIFY(!p.ssc轉Excel檔);

    // The arrow keys: an option whose choice moves no focus keeps it, as
    // the desktop does; one that gives the focus to a box leaves it there.
    p.條件已選 = [&](int i) {
        選了 << i;
        if (i == 2) p.txt列印範圍[0]->setFocus();
    };
    p.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&p));
    p.選擇條件(0);
    p.sopt條件設定[0]->setFocus();
    QTest::keyClick(p.sopt條件設定[0], Qt::Key_Down);
    QCOMPARE(p.選擇(), 1);
    // Whatever the key set going has run before the focus is judged.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(p.sopt條件設定[1]));
    QTest::keyClick(p.sopt條件設定[1], Qt::Key_Down);
    QCOMPARE(p.選擇(), 2);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(p.txt列印範圍[0]));
}

void KitTest::keysFollowButtons() {
    訊息記錄器 記錄;
    auto* f = new 測試表單;
    QPointer<測試表單> 守(f);
    等待載入(f);
    QCOMPARE(f->呼叫, QStringList{"新增"});
    QVERIFY(f->按鈕("add")->isChecked());
    // In 新增 "del" is disabled: F3 does nothing; F8 saves.
    QTest::keyClick(f->txt欄位, Qt::Key_F3);
    QTest::keyClick(f->txt欄位, Qt::Key_F8);
    QCOMPARE(f->呼叫, (QStringList{"新增", "儲存"}));
    // 修改 loads the keys and shows the last.
    f->執行按鈕("edit");
    QCOMPARE(f->已顯示, QStringList{"C"});
    QCOMPARE(f->狀態面板(2)->text(), QString("3"));
    QCOMPARE(f->狀態面板(4)->text(), QString("3"));
    // Home alone and Ctrl+Shift+Home do not move; Ctrl+Home does.
    QTest::keyClick(f->txt欄位, Qt::Key_Home);
    QTest::keyClick(f->txt欄位, Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f->已顯示, QStringList{"C"});
    QTest::keyClick(f->txt欄位, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(f->已顯示.last(), QString("A"));
    QTest::keyClick(f->txt欄位, Qt::Key_PageUp);
    QCOMPARE(記錄.最後內容(), QString("目前的資料錄位置在第一筆!"));
    QCOMPARE(記錄.最後標題(), QString("訊息"));
    QTest::keyClick(f->txt欄位, Qt::Key_PageDown);
    QCOMPARE(f->已顯示.last(), QString("B"));
    QCOMPARE(f->狀態面板(2)->text(), QString("2"));
    QTest::keyClick(f->txt欄位, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(f->txt欄位, Qt::Key_PageDown);
    QCOMPARE(記錄.最後內容(), QString("目前的資料錄位置在最後一筆!"));
    QCOMPARE(f->已顯示.last(), QString("C"));
    // One key press, one command, however far the key travels up.
    const int n = f->呼叫.size();
    QTest::keyClick(f->txt欄位, Qt::Key_F3);
    QCOMPARE(f->呼叫.size(), n + 1);
    // 還原 asks first.
    記錄.預定回答(訊息回答::否);
    f->執行按鈕("reload");
    QCOMPARE(記錄.最後內容(), QString("確定要還原此筆資料?"));
    QCOMPARE(記錄.最後標題(), QString("還原詢問"));
    QCOMPARE(f->已顯示.last(), QString("C"));
    const int 顯示數 = f->已顯示.size();
    f->執行按鈕("reload");
    QCOMPARE(f->已顯示.size(), 顯示數 + 1);
    f->close();
}

void KitTest::backButtons() {
    訊息記錄器 記錄;
    auto* f = new 測試表單;
    等待載入(f);
    auto* 面板區 = f->findChild<QStackedWidget*>("面板區");
    // F2 from 新增, then back: 新增 again, the focus where it was.
    f->txt欄位->setFocus();
    QTest::keyClick(f->txt欄位, Qt::Key_F2);
    QCOMPARE(f->目前模式(), 模式::查詢);
    QCOMPARE(面板區->currentWidget()->objectName(), QString("pic查詢明細表"));
    QCOMPARE(f->狀態面板(1)->text(), QString("查詢筆數"));
    QVERIFY(f->按鈕("search")->isChecked());
    QVERIFY(!f->按鈕("save")->isEnabled());
    QCOMPARE(f->呼叫.last(), QString("查詢"));
    QTest::mouseClick(f->pic查詢明細表->scmd回前畫面_查詢, Qt::LeftButton);
    QCOMPARE(f->目前模式(), 模式::新增);
    QCOMPARE(面板區->currentWidget()->objectName(), QString("pic基本資料"));
    QVERIFY(f->按鈕("save")->isEnabled());
    QVERIFY(!f->按鈕("del")->isEnabled());
    QVERIFY(f->按鈕("add")->isChecked());
    // search, print, then the back buttons go to and fro between the two.
    f->執行按鈕("search");
    f->執行按鈕("print");
    QCOMPARE(面板區->currentWidget()->objectName(), QString("pic列印"));
    QCOMPARE(f->呼叫.last(), QString("列印面板"));
    QTest::mouseClick(f->pic列印->ssc回前畫面_列印, Qt::LeftButton);
    QCOMPARE(f->目前模式(), 模式::查詢);
    QTest::mouseClick(f->pic查詢明細表->scmd回前畫面_查詢, Qt::LeftButton);
    QCOMPARE(f->目前模式(), 模式::列印);
    QTest::mouseClick(f->pic列印->ssc回前畫面_列印, Qt::LeftButton);
    QCOMPARE(f->目前模式(), 模式::查詢);
    QVERIFY(f->按鈕("search")->isChecked());
    f->close();
}

void KitTest::escapeAndExit() {
    訊息記錄器 記錄;
    QPointer<測試表單> f = new 測試表單;
    f->setWindowTitle(QStringLiteral("測試管理系統"));
    等待載入(f);
    記錄.預定回答(訊息回答::否);
    QTest::keyClick(f->txt欄位, Qt::Key_Escape);
    QCOMPARE(記錄.最後內容(), QString("確定離開測試嗎？"));
    // Under the asking form's caption.
    QCOMPARE(記錄.最後標題(), QString("測試管理系統"));
    QVERIFY(f->isVisible());
    QTest::keyClick(f->txt欄位, Qt::Key_Escape);
    QTRY_VERIFY(f.isNull());

    // "exit" over an unsaved edit asks the same question, No the default:
    // No keeps the form and what it holds.
    f = new 測試表單;
    f->setWindowTitle(QStringLiteral("測試管理系統"));
    等待載入(f);
    f->執行按鈕("add");
    f->txt欄位->setText(QStringLiteral("未存"));
    f->未存 = true;
    記錄.清除();
    記錄.預定回答(訊息回答::否);
    f->執行按鈕("exit");
    QCOMPARE(記錄.紀錄().size(), 1);
    QCOMPARE(記錄.最後內容(), QString("確定離開測試嗎？"));
    QCOMPARE(記錄.最後標題(), QString("測試管理系統"));
    QCOMPARE(記錄.紀錄().last().按鈕, 訊息按鈕::是否);
    QCOMPARE(記錄.紀錄().last().預設按鈕, 1);
    QVERIFY(f && f->isVisible());
    QCOMPARE(f->txt欄位->text(), QString("未存"));
    QCOMPARE(f->目前模式(), 模式::新增);
    QVERIFY(f->按鈕("exit")->isEnabled());
    // Yes closes it, without a second question from the close.
    記錄.清除();
    f->執行按鈕("exit");
    QTRY_VERIFY(f.isNull());
    QCOMPARE(記錄.紀錄().size(), 1);

    // A form that names none asks nothing, even over an edit; a caption-less
    // one asks under the program's name.
    f = new 測試表單;
    f->清除離開詢問();
    f->未存 = true;
    等待載入(f);
    記錄.清除();
    f->執行按鈕("exit");
    QTRY_VERIFY(f.isNull());
    QVERIFY(記錄.紀錄().isEmpty());
    f = new 測試表單;
    等待載入(f);
    記錄.清除();
    QTest::keyClick(f->txt欄位, Qt::Key_Escape);
    QTRY_VERIFY(f.isNull());
    QCOMPARE(記錄.最後標題(), QString("Tallyforge"));
}

// The toolbar's 離開 by what the form holds: at once over nothing unsaved
// (its own close question or not), the leave question over an edit with No
// the default; a form that asks every time asks either way. Esc asks in
// every case; a close by the program never.
void KitTest::exitAsksOverUnsavedEdit_data() {
    QTest::addColumn<bool>("未存");
    QTest::addColumn<bool>("一律");
    QTest::addColumn<QString>("關閉問");
    QTest::addColumn<int>("問幾次");
    QTest::newRow("nothing typed") << false << false << QString() << 0;
    QTest::newRow("nothing typed, own close question")
        << false << false << QString("確定離開測試？") << 0;
    QTest::newRow("edited") << true << false << QString() << 1;
    QTest::newRow("edited, own close question") << true << false << QString("確定離開測試？") << 1;
    QTest::newRow("always asks, nothing typed") << false << true << QString() << 1;
    QTest::newRow("always asks, edited") << true << true << QString() << 1;
}

void KitTest::exitAsksOverUnsavedEdit() {
    QFETCH(bool, 未存);
    QFETCH(bool, 一律);
    QFETCH(QString, 關閉問);
    QFETCH(int, 問幾次);
    訊息記錄器 記錄;
    QPointer<測試表單> f = new 測試表單;
    f->關閉詢問 = 關閉問;
    f->離開一律詢問 = 一律;
    等待載入(f);
    f->未存 = 未存;
    if (問幾次) 記錄.預定回答(訊息回答::是);
    f->執行按鈕("exit");
    QTRY_VERIFY(f.isNull());
    QCOMPARE(int(記錄.紀錄().size()), 問幾次);
    if (問幾次) {
        QCOMPARE(記錄.最後內容(), QString("確定離開測試嗎？"));
        QCOMPARE(記錄.紀錄().last().預設按鈕, 未存 ? 1 : 0);
    }

    // Esc asks whatever the card holds.
    f = new 測試表單;
    f->關閉詢問 = 關閉問;
    等待載入(f);
    f->未存 = 未存;
    記錄.清除();
    記錄.預定回答(訊息回答::否);
    QTest::keyClick(f->txt欄位, Qt::Key_Escape);
    QCOMPARE(int(記錄.紀錄().size()), 1);
    QCOMPARE(記錄.最後內容(), QString("確定離開測試嗎？"));
    QCOMPARE(記錄.紀錄().last().預設按鈕, 未存 ? 1 : 0);
    QVERIFY(f && f->isVisible());
    // The program's close asks nothing, whatever the card holds.
    記錄.清除();
    f->close();
    QTRY_VERIFY(f.isNull());
    QVERIFY(記錄.紀錄().isEmpty());
}

void KitTest::closeBoxAsks() {
    訊息記錄器 記錄;
    QPointer<測試表單> f = new 測試表單;
    f->關閉詢問 = QStringLiteral("確定離開測試？");
    f->setWindowTitle(QStringLiteral("測試管理系統"));
    等待載入(f);
    // The close box asks its own question; No keeps the form.
    記錄.預定回答(訊息回答::否);
    QVERIFY(!按關閉鈕(f));
    QCOMPARE(記錄.最後內容(), QString("確定離開測試？"));
    QCOMPARE(記錄.最後標題(), QString("測試管理系統"));
    QVERIFY(f && f->isVisible());
    // Esc answered Yes closes without a second question.
    記錄.清除();
    QTest::keyClick(f->txt欄位, Qt::Key_Escape);
    QTRY_VERIFY(f.isNull());
    QCOMPARE(記錄.紀錄().size(), 1);
    QCOMPARE(記錄.最後內容(), QString("確定離開測試嗎？"));
    // "exit" over an edit asks the leave question once, not the close
    // question after it.
    f = new 測試表單;
    f->關閉詢問 = QStringLiteral("確定離開測試？");
    等待載入(f);
    f->未存 = true;
    記錄.清除();
    f->執行按鈕("exit");
    QTRY_VERIFY(f.isNull());
    QCOMPARE(記錄.紀錄().size(), 1);
    QCOMPARE(記錄.最後內容(), QString("確定離開測試嗎？"));

    // Without a close question of its own the user's close box asks the leave
    // question; a close by the program asks nothing.
    f = new 測試表單;
    等待載入(f);
    記錄.清除();
    記錄.預定回答(訊息回答::否);
    QVERIFY(!按關閉鈕(f));
    QCOMPARE(記錄.紀錄().size(), 1);
    QCOMPARE(記錄.最後內容(), QString("確定離開測試嗎？"));
    QVERIFY(f && f->isVisible());
    記錄.清除();
    f->close();
    QTRY_VERIFY(f.isNull());
    QVERIFY(記錄.紀錄().isEmpty());
}

void KitTest::editWithoutRecords() {
    訊息記錄器 記錄;
    auto* f = new 測試表單;
    f->鍵.clear();
    等待載入(f);
    f->執行按鈕("edit");
    QCOMPARE(記錄.最後內容(), QString("資料庫無任何資料, 請先新增資料!"));
    QCOMPARE(記錄.最後標題(), QString("訊息"));
    for (const char* k : {"reload", "del", "save", "first", "previous", "next", "last"})
        QVERIFY2(!f->按鈕(k)->isEnabled(), k);
    for (const char* k : {"add", "edit", "search", "print", "exit"})
        QVERIFY2(f->按鈕(k)->isEnabled(), k);
    // Back from the query panel to 修改 with no record: still nothing to act on.
    f->執行按鈕("search");
    QTest::mouseClick(f->pic查詢明細表->scmd回前畫面_查詢, Qt::LeftButton);
    QCOMPARE(f->目前模式(), 模式::修改);
    QVERIFY(!f->按鈕("del")->isEnabled());
    f->close();
}

void KitTest::screenLocks() {
    訊息記錄器 記錄;
    auto* f = new 測試表單;
    f->txt固定->setText("固定");
    等待載入(f);
    // 新增: the screen cleared and unlocked, the tagged box left as it was.
    QVERIFY(!已鎖定(f->txt欄位));
    QCOMPARE(f->txt固定->text(), QString("固定"));
    // 修改 on an empty table: everything locked, the tagged box too.
    f->鍵.clear();
    f->txt欄位->setText("typed");
    f->執行按鈕("edit");
    QVERIFY(f->txt欄位->text().isEmpty());
    QVERIFY(已鎖定(f->txt欄位));
    QVERIFY(已鎖定(f->txt固定));
    QCOMPARE(f->txt固定->text(), QString("固定"));
    // Back to 新增: unlocked again, but never the tagged box.
    f->執行按鈕("add");
    QVERIFY(!已鎖定(f->txt欄位));
    QVERIFY(已鎖定(f->txt固定));
    // 修改 with records: the record shown on an unlocked screen.
    f->鍵 = QStringList{"A", "B"};
    f->執行按鈕("edit");
    QCOMPARE(f->已顯示.last(), QString("B"));
    QVERIFY(!已鎖定(f->txt欄位));
    QCOMPARE(f->狀態面板(2)->text(), QString("2"));
    // A record that cannot be shown locks the screen and says so.
    f->鍵 = QStringList{"A"};
    記錄.清除();
    f->執行按鈕("previous");
    QCOMPARE(f->已顯示.last(), QString("A"));
    f->執行按鈕("next");  // the cursor still holds B, the table no longer
    QCOMPARE(記錄.最後內容(), QString("依代號顯示資料發生錯誤!"));
    QCOMPARE(記錄.最後標題(), QString("錯誤"));
    QCOMPARE(記錄.紀錄().last().圖示, 訊息圖示::錯誤);
    QVERIFY(已鎖定(f->txt欄位));
    f->close();
}

void KitTest::queryRunAndOpen() {
    訊息記錄器 記錄;
    auto* f = new 測試表單;
    f->鍵 = QStringList{"A", "B"};
    int 次數 = 0;
    f->查詢函式 = [&] {
        ++次數;
        return 資料集({"代號", "H代號"}, {{"C", " C "}, {"B", "B"}, {"A", "A"}});
    };
    等待載入(f);
    f->執行按鈕("search");
    QCOMPARE(次數, 1);
    auto* p = f->pic查詢明細表;
    QCOMPARE(p->MSHFlexGrid1->列數(), 3);
    QCOMPARE(f->狀態面板(2)->text(), QString("3"));
    QVERIFY(p->MSHFlexGrid1->isColumnHidden(1));
    QVERIFY(p->scmd看此資料->isEnabled());

    // A failing query: its text under "開始查詢錯誤"; the list as it was.
    f->查詢函式 = []() -> 資料集 {
        throw 資料庫錯誤(錯誤種類::一般錯誤, 1, QStringLiteral("磁碟已滿"));
    };
    QTest::mouseClick(p->scmd查詢條件, Qt::LeftButton);
    QTest::mouseClick(p->scmd確定, Qt::LeftButton);
    QCOMPARE(記錄.最後內容(), QString("磁碟已滿"));
    QCOMPARE(記錄.最後標題(), QString("開始查詢錯誤"));
    QCOMPARE(記錄.紀錄().last().圖示, 訊息圖示::錯誤);
    QCOMPARE(p->MSHFlexGrid1->列數(), 3);
    QCOMPARE(f->狀態面板(2)->text(), QString("3"));

    // A record added since the codes were loaded: opening it loads them
    // again, so that the moves go on from it.
    f->鍵 = QStringList{"A", "B", "C"};
    p->MSHFlexGrid1->設定目前列(1);
    QTest::mouseClick(p->scmd看此資料, Qt::LeftButton);
    QCOMPARE(f->目前模式(), 模式::修改);
    QCOMPARE(f->已顯示.last(), QString("C"));
    QCOMPARE(f->狀態面板(2)->text(), QString("3"));
    QCOMPARE(f->狀態面板(4)->text(), QString("3"));
    QVERIFY(f->按鈕("edit")->isChecked());
    for (const char* k : {"reload", "del", "save", "first", "previous", "next", "last"})
        QVERIFY2(f->按鈕(k)->isEnabled(), k);
    f->執行按鈕("previous");
    QCOMPARE(f->已顯示.last(), QString("B"));
    f->close();
}

// A table 清單 of n rows K00001, K00002, ... named 名1, 名2, ...
void 建立清單(暫存資料庫& db, int n) {
    資料庫連線 cn(db.連線字串());
    cn.執行("CREATE TABLE 清單 (代號 TEXT PRIMARY KEY, 名稱 TEXT)");
    cn.執行(QString("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                    "INSERT INTO 清單 SELECT printf('K%05d', i), '名' || i FROM n")
                .arg(n));
}

void KitTest::queryInBatches() {
    // A long list: the count on the status bar is the whole list's, the grid
    // holds a first batch and reads on as the list scrolls down.
    暫存資料庫 db(false);
    建立清單(db, 5000);
    訊息記錄器 記錄;
    auto* f = new 測試表單;
    f->連線 = db.連線字串();
    f->清單 = 語法{"SELECT 代號, 名稱, 代號 AS H代號 FROM 清單 WHERE 代號 >= ? ORDER BY 代號 DESC",
                  {"K00010"}};
    等待載入(f);
    f->執行按鈕("search");
    auto* g = f->pic查詢明細表->MSHFlexGrid1;
    QTRY_COMPARE(f->狀態面板(2)->text(), QString("4991"));
    QVERIFY2(g->列數() <= 2 * 清單表格::批量, qPrintable(QString::number(g->列數())));
    QCOMPARE(g->目前列(), 1);
    QCOMPARE(g->文字(1, 0), QString("K05000"));
    const int 首批 = g->列數();
    g->setFocus();
    QTest::keyClick(g, Qt::Key_End, Qt::ControlModifier);
    QTRY_VERIFY(g->列數() > 首批);
    QCOMPARE(g->文字(首批 + 1, 0), QString("K%1").arg(5000 - 首批, 5, 10, QChar('0')));
    QCOMPARE(f->狀態面板(2)->text(), QString("4991"));

    // A later batch that fails: its text once under "開始查詢錯誤"; the rows
    // read stay.
    const int 已讀 = g->列數();
    const int 訊息數 = 記錄.紀錄().size();
    {
        資料庫連線 cn(db.連線字串());
        cn.執行("DROP TABLE 清單");
    }
    QTest::keyClick(g, Qt::Key_End, Qt::ControlModifier);
    QTRY_COMPARE(記錄.紀錄().size(), 訊息數 + 1);
    QCOMPARE(記錄.最後標題(), QString("開始查詢錯誤"));
    QCOMPARE(g->列數(), 已讀);
    QTest::keyClick(g, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(記錄.紀錄().size(), 訊息數 + 1);

    // A statement that fails at once: the message, the list as it was.
    QTest::mouseClick(f->pic查詢明細表->scmd查詢條件, Qt::LeftButton);
    QTest::mouseClick(f->pic查詢明細表->scmd確定, Qt::LeftButton);
    QCOMPARE(記錄.紀錄().size(), 訊息數 + 2);
    QCOMPARE(記錄.最後標題(), QString("開始查詢錯誤"));
    QCOMPARE(g->列數(), 已讀);
    QCOMPARE(f->狀態面板(2)->text(), QString("4991"));
    f->close();
}

void KitTest::queryReplacement() {
    // A statement with a replacement: the list reads the replacement when its
    // probe holds (here a narrower range), the statement itself when not;
    // the count follows the one read.
    暫存資料庫 db(false);
    建立清單(db, 300);
    for (const bool 成立 : {true, false}) {
        auto* f = new 測試表單;
        f->連線 = db.連線字串();
        f->清單 = 語法{"SELECT 代號, 名稱, 代號 AS H代號 FROM 清單 ORDER BY 代號 DESC", {}};
        f->清單->替代 = 替代語法{"SELECT ? = 1", {成立 ? 1 : 0},
                                 "SELECT 代號, 名稱, 代號 AS H代號 FROM 清單 WHERE 代號 <= ? "
                                 "ORDER BY 代號 DESC",
                                 {"K00005"}};
        等待載入(f);
        f->執行按鈕("search");
        auto* g = f->pic查詢明細表->MSHFlexGrid1;
        QTRY_COMPARE(f->狀態面板(2)->text(), QString(成立 ? "5" : "300"));
        QCOMPARE(g->文字(1, 0), QString(成立 ? "K00005" : "K00300"));
        f->close();
    }
}

void KitTest::recordMessages() {
    // Each message of the record forms: its text, title, icon and buttons; a
    // question answered No is a refusal.
    auto 問 = [](bool (*f)(QWidget*)) { return [f] { return f(nullptr); }; };
    auto 告 = [](void (*f)(QWidget*)) {
        return [f] {
            f(nullptr);
            return false;
        };
    };
    const struct {
        std::function<bool()> 顯示;
        const char* 內容;
        const char* 標題;
        訊息圖示 圖示;
        訊息按鈕 按鈕;
    } 案例[] = {
        {問(記錄訊息::確定更新), "確定更新此筆資料?", "詢問", 訊息圖示::詢問, 訊息按鈕::是否},
        {問(記錄訊息::確定刪除), "確定要刪除此筆資料?", "刪除詢問", 訊息圖示::詢問, 訊息按鈕::是否},
        {問(記錄訊息::確定還原), "確定要還原此筆資料?", "還原詢問", 訊息圖示::詢問, 訊息按鈕::是否},
        {問(記錄訊息::確定儲存), "確定儲存此筆資料?", "儲存詢問", 訊息圖示::詢問, 訊息按鈕::是否},
        {告(記錄訊息::儲存完畢), "資料儲存完畢!", "資料儲存", 訊息圖示::資訊, 訊息按鈕::確定},
        {告(記錄訊息::更新完畢), "資料更新完畢!", "資料更新", 訊息圖示::資訊, 訊息按鈕::確定},
        {告(記錄訊息::刪除完畢), "資料刪除完畢!", "資料刪除", 訊息圖示::資訊, 訊息按鈕::確定},
        {告(記錄訊息::無任何資料), "資料庫無任何資料, 請先新增資料!", "訊息", 訊息圖示::資訊,
         訊息按鈕::確定},
        {告(記錄訊息::已在第一筆), "目前的資料錄位置在第一筆!", "訊息", 訊息圖示::資訊,
         訊息按鈕::確定},
        {告(記錄訊息::已在最後一筆), "目前的資料錄位置在最後一筆!", "訊息", 訊息圖示::資訊,
         訊息按鈕::確定},
        {告(記錄訊息::查無任何資料), "查無任何資料!", "訊息", 訊息圖示::驚嘆, 訊息按鈕::確定},
    };
    for (const auto& c : 案例) {
        訊息記錄器 記錄;
        記錄.預定回答(訊息回答::否);
        QVERIFY2(!c.顯示(), c.內容);
        QCOMPARE(記錄.紀錄().size(), 1);
        const 訊息& m = 記錄.紀錄().first();
        QCOMPARE(m.內容, QString::fromUtf8(c.內容));
        QCOMPARE(m.標題, QString::fromUtf8(c.標題));
        QVERIFY2(m.圖示 == c.圖示, c.內容);
        QVERIFY2(m.按鈕 == c.按鈕, c.內容);
    }
}

void KitTest::writeErrors() {
    訊息記錄器 記錄;
    記錄訊息::寫入錯誤(資料庫錯誤(錯誤種類::重複鍵, 2067, "UNIQUE constraint failed"), "儲存錯誤",
                       "代號重複!");
    QCOMPARE(記錄.最後內容(), QString("代號重複!"));
    QCOMPARE(記錄.最後標題(), QString("儲存錯誤"));
    QCOMPARE(記錄.紀錄().last().圖示, 訊息圖示::錯誤);
    記錄訊息::寫入錯誤(資料庫錯誤(錯誤種類::一般錯誤, 13, "database or disk is full"), "更新錯誤",
                       "代號重複!");
    QCOMPARE(記錄.最後內容(), QString("database or disk is full"));
    QCOMPARE(記錄.最後標題(), QString("更新錯誤"));
}

// The question before a save: the form's own in place of the update
// question whatever the mode, else the update question in 修改 only; No stops.
void KitTest::saveQuestion_data() {
    QTest::addColumn<QString>("own");
    QTest::addColumn<bool>("editing");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("icon");
    QTest::addColumn<bool>("goesOn");
    const int 是 = int(訊息回答::是), 否 = int(訊息回答::否);
    QTest::newRow("new record: nothing asked") << "" << false << 是 << "" << "" << 0 << true;
    QTest::newRow("changed record: Yes")
        << "" << true << 是 << "確定更新此筆資料?" << "詢問" << int(訊息圖示::詢問) << true;
    QTest::newRow("changed record: No")
        << "" << true << 否 << "確定更新此筆資料?" << "詢問" << int(訊息圖示::詢問) << false;
    QTest::newRow("own question on a new record: No")
        << "總額不符, 確定儲存?" << false << 否 << "總額不符, 確定儲存?" << "警告"
        << int(訊息圖示::驚嘆) << false;
    QTest::newRow("own question instead of the update one: Yes")
        << "總額不符, 確定儲存?" << true << 是 << "總額不符, 確定儲存?" << "警告"
        << int(訊息圖示::驚嘆) << true;
}

void KitTest::saveQuestion() {
    QFETCH(QString, own);
    QFETCH(bool, editing);
    QFETCH(int, answer);
    QFETCH(QString, asked);
    QFETCH(QString, title);
    QFETCH(int, icon);
    QFETCH(bool, goesOn);
    訊息記錄器 記錄;
    記錄.預定回答(訊息回答(answer));
    const 儲存詢問 問 = own.isEmpty() ? 儲存詢問{} : 儲存詢問{own, "警告", 訊息圖示::驚嘆};
    QCOMPARE(記錄訊息::儲存前詢問(問, editing), goesOn);
    if (asked.isEmpty()) {
        QVERIFY(記錄.紀錄().isEmpty());
        return;
    }
    QCOMPARE(記錄.紀錄().size(), 1);
    const 訊息& m = 記錄.紀錄().first();
    QCOMPARE(m.內容, asked);
    QCOMPARE(m.標題, title);
    QCOMPARE(int(m.圖示), icon);
    QVERIFY(m.按鈕 == 訊息按鈕::是否);
}

// A print of rows read at once, on a real file: the rows reach the output;
// none is said before any layout; a failed read or layout is said under
// "印表錯誤" with its own text.
void KitTest::printRows() {
    暫存資料庫 db(false);
    {
        資料庫連線 cn(db.連線字串());
        cn.執行("CREATE TABLE 薪資 (員工 TEXT, 金額 TEXT)");
        cn.執行("INSERT INTO 薪資 VALUES ('A1', '30000'), ('A2', '28000')");
    }
    測試表單 f;
    訊息記錄器 記錄;
    const auto 讀 = [&](const QString& sql) {
        return [&db, sql] {
            資料庫連線 cn(db.連線字串());
            return cn.查詢(sql);
        };
    };
    QStringList 印出;
    const auto 輸出 = [&](const 資料集& r) {
        for (int i = 0; i < r.RecordCount(); ++i) 印出 << r.列(i).value(0).toString();
    };

    f.列印資料列(讀("SELECT 員工 FROM 薪資 ORDER BY 員工"), 輸出);
    QCOMPARE(印出, (QStringList{"A1", "A2"}));
    QVERIFY(記錄.紀錄().isEmpty());

    f.列印資料列(讀("SELECT 員工 FROM 薪資 WHERE 金額 = '1'"), 輸出);
    QCOMPARE(印出.size(), 2);
    QCOMPARE(記錄.最後內容(), QString("查無任何資料!"));

    f.列印資料列(讀("SELECT 職稱 FROM 薪資"), 輸出);
    QCOMPARE(印出.size(), 2);
    QCOMPARE(記錄.最後標題(), QString("印表錯誤"));
    QVERIFY2(記錄.最後內容().contains("職稱"), qPrintable(記錄.最後內容()));

    記錄.清除();
    f.列印資料列(讀("SELECT 員工 FROM 薪資"),
                 [](const 資料集&) { throw std::runtime_error("版面讀取失敗"); });
    QCOMPARE(記錄.最後標題(), QString("印表錯誤"));
    QCOMPARE(記錄.最後內容(), QString("版面讀取失敗"));
    QCOMPARE(記錄.紀錄().size(), 1);
}

// Panels of the form's own follow the mode's four as 5, 6, ...: a wide
// blank one takes the spare width, the others their text's; the modes
// leave their texts alone.
void KitTest::ownStatusPanels() {
    auto* f = new 測試表單;
    QPointer<測試表單> 守(f);
    f->加入狀態面板("sta空白", {}, 1);
    f->加入狀態面板("sta系統日期", "系統日期");
    f->加入狀態面板("sta今日", "115/1/2");
    等待載入(f);
    f->resize(900, f->height());
    QCOMPARE(f->狀態面板(5)->objectName(), QString("sta空白"));
    QCOMPARE(f->狀態面板(6), f->findChild<QLabel*>("sta系統日期"));
    QCOMPARE(f->狀態面板(7)->text(), QString("115/1/2"));
    QVERIFY(!f->狀態面板(8));
    QVERIFY(!f->狀態面板(0));
    for (const char* 鍵 : {"search", "print", "edit", "add"}) {
        QVERIFY(f->執行按鈕(鍵));
        QCOMPARE(f->狀態面板(6)->text(), QString("系統日期"));
        QCOMPARE(f->狀態面板(7)->text(), QString("115/1/2"));
    }
    QTRY_VERIFY(f->狀態面板(5)->width() > f->狀態面板(6)->width());
    // They come after the mode's four, and the last stays at the right.
    QVERIFY(f->狀態面板(5)->x() > f->狀態面板(4)->x());
    QVERIFY(f->狀態面板(7)->x() > f->狀態面板(6)->x());
    delete 守.data();
}

QTEST_MAIN(KitTest)
// Each status panel's frame, drawn one pixel around it, lies inside the
// window, the last one's right edge too, at any width the window takes.
void KitTest::statusPanelsInsideWindow() {
    auto* f = new 測試表單;
    QPointer<測試表單> 守(f);
    等待載入(f);
    for (int 寬 : {760, 500, 1100}) {
        f->resize(寬, f->height());
        QTRY_COMPARE(f->width(), 寬);
        QTRY_COMPARE(f->StatusBar1->width(), 寬);
        for (int i = 1; i <= 4; ++i) {
            const QRect 框 = f->狀態面板(i)->geometry().adjusted(-1, -1, 1, 1);
            QVERIFY2(QRect(QPoint(0, 0), f->StatusBar1->size()).contains(框),
                     qPrintable(QString("width %1, panel %2").arg(寬).arg(i)));
        }
    }
    delete 守.data();
}

// A form that asks for more than a small screen holds opens inside it, and
// its card scrolls rather than being cut off at the window's edge.
void KitTest::fitsSmallScreen() {
    const QRect 螢幕(0, 0, 800, 560);
    設定可用螢幕範圍([螢幕] { return 螢幕; });
    auto* f = new 測試表單;
    QPointer<測試表單> 守(f);
    f->pic基本資料->setMinimumSize(880, 620);
    f->resize(900, 640);
    f->move(-48, 6);
    等待載入(f);
    QVERIFY2(螢幕.contains(f->frameGeometry()),
             qPrintable(QString("%1,%2 %3x%4")
                            .arg(f->frameGeometry().x())
                            .arg(f->frameGeometry().y())
                            .arg(f->frameGeometry().width())
                            .arg(f->frameGeometry().height())));
    auto* 捲動 = f->findChild<QScrollArea*>("捲動區");
    QVERIFY(捲動);
    QTRY_VERIFY(捲動->horizontalScrollBar()->maximum() > 0);
    QTRY_VERIFY(捲動->verticalScrollBar()->maximum() > 0);
    // The far corner of the card can be scrolled into view.
    捲動->ensureVisible(879, 619, 0, 0);
    QVERIFY(捲動->horizontalScrollBar()->value() > 0);
    delete 守.data();
    設定可用螢幕範圍({});
}

#include "記錄表單套件測試.moc"
