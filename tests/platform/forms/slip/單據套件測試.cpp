// The slip-form kit's query panel (the kinds' layout, the date boxes, the pick
// button, filters and sorts running the list again, the list with its count,
// kept row and alignments) and the history take-over, on a slip form of the
// test's own over a small fixture.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QLayout>
#include <QStackedWidget>
#include <QtTest>
#include <functional>
#include <tuple>

#include "platform/database/資料庫.h"
#include "platform/forms/單據帶入.h"
#include "platform/forms/單據表單.h"
#include "platform/forms/單據查詢.h"
#include "platform/forms/查詢面板.h"
#include "platform/forms/視窗範圍.h"
#include "platform/grid/清單表格.h"
#include "platform/grid/試算表格.h"
#include "platform/records/查詢條件.h"
#include "support/暫存資料庫.h"

namespace {

單據查詢定義 查詢定義值() {
    單據查詢定義 q;
    q.來源 = "單 LEFT JOIN 明細 ON 單.單號 = 明細.單號";
    q.欄 = {{"單.單號", "單號", 1100}, {"明細.品名", "品名", 1600}, {"明細.數量", "數量", 800},
            {"單.單號", "H單號", 0}};
    q.靠右欄 = {2};
    q.區間欄 = "單.日期";
    q.起預設 = [] { return QStringLiteral("1130101"); };
    q.迄預設 = [] { return QStringLiteral("1131231"); };
    q.選項 = {
        {"單號", "單號:", 9, {{"單.單號", 比對::包含}}},
        {"客戶", "客戶名稱:", 20, {{"單.客戶", 比對::包含}}, "產品名稱:", 50, {{"明細.品名", 比對::包含}}},
        {"請款", "客戶名稱:", 20, {{"單.客戶", 比對::包含}}, {}, 50, {}, false, "單.請款", "請款月起:",
         "請款月迄:", 5, [] { return QStringLiteral("11312"); }, [] { return QStringLiteral("11312"); }},
    };
    q.選項[1].挑選 = true;
    return q;
}

class 測試單據 : public 單據表單 {
  public:
    QString 連線;
    int 查詢次數 = 0;
    單據查詢* 查詢_;
    QCheckBox* chk未確認;
    QCheckBox* chk已確認;
    QVector<QRadioButton*> opt排序;

    explicit 測試單據(const QString& 連線字串) : 連線(連線字串) {
        建立單據({}, "fml明細",
                 {{"序"}, {"產品代號"}, {"產品名稱"}, {"數量"}, {"單位"}, {"單價"}, {"小計"}, {"成本價"},
                  {"成本"}});
        查詢_ = new 單據查詢(查詢定義值(), this);
        設定查詢面板(查詢_->面板());
        查詢_->重新查詢 = [this] { 開始查詢(); };
        chk未確認 = 查詢_->加入篩選("chk未確認", "未確認");
        chk已確認 = 查詢_->加入篩選("chk已確認", "已確認");
        單據查詢::互斥(chk未確認, chk已確認);
        opt排序 = 查詢_->加入排序("opt排序", "排序方式", {"單號", "數量"});
        查詢_->挑選 = [](const QString& 鍵) { return 鍵 == "x" ? QString() : QStringLiteral(" 大同 "); };
    }
    void 進入() { 進入查詢(); }

  protected:
    QString 最新單號(bool*) override { return {}; }
    int 移動單號(移動方向, QString*) override { return 1; }
    int 顯示單據(const QString&) override { return 0; }
    void 設定查詢條件(int i) override { 查詢_->設定條件(i); }
    void 開始查詢() override {
        ++查詢次數;
        執行查詢(
            [&] {
                const auto s = 查詢_->組合(
                    [this](查詢條件& w) {
                        if (chk未確認->isChecked()) w.加入("單.確認 = ''");
                        if (chk已確認->isChecked()) w.加入("單.確認 <> ''");
                    },
                    查詢_->排序() == 1 ? "明細.數量 DESC" : "單.單號, 明細.序");
                資料庫連線 cn(連線);
                return cn.查詢(s.sql, s.參數);
            },
            查詢_->欄寬());
        查詢_->對齊欄位();
    }
};

// The kit's own query step: the declared list run through the batched
// reader, as the slip forms run it.
class 宣告查詢單據 : public 單據表單 {
  public:
    QString 連線;
    單據查詢* 查詢_;

    // With 新單 the first activation opens a new slip, as the slip forms do.
    explicit 宣告查詢單據(const QString& 連線字串, bool 新單 = false) : 連線(連線字串) {
        首次新增 = 新單;
        首次讀取片語 = false;  // the fixture has no phrases
        建立單據({}, "fml明細", {{"序"}, {"產品代號"}});
        查詢_ = new 單據查詢(查詢定義值(), this);
        宣告單據查詢(查詢_, [] { return QStringLiteral("單.單號, 明細.序"); });
    }
    void 進入() { 進入查詢(); }

  protected:
    QString 單據連線字串() const override { return 連線; }
    QString 最新單號(bool*) override { return {}; }
    int 移動單號(移動方向, QString*) override { return 1; }
    int 顯示單據(const QString&) override { return 0; }
};

// Counts the paints of a widget, noting the alignment a column's first row
// had at the first of them, and the resizes after it (the list laid out again
// once drawn).
struct 繪製計數 : QObject {
    const 清單表格* 表格;
    int 欄;
    int 次數 = 0;
    int 首次對齊 = 0;
    int 畫後調整 = 0;
    繪製計數(const 清單表格* t, int c) : 表格(t), 欄(c) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint && 次數++ == 0)
            首次對齊 = 表格->model()->index(0, 欄).data(Qt::TextAlignmentRole).toInt();
        if (e->type() == QEvent::Resize && 次數 > 0) ++畫後調整;
        return false;
    }
};

// What the list grid's viewport went through while 動作 ran and the events
// it posted were handled: its paints, whether column 2 was right-aligned at
// the first, and its resizes after the first.
std::tuple<int, bool, int> 畫面經過(清單表格* g, const std::function<void()>& 動作) {
    繪製計數 計數(g, 2);
    g->viewport()->installEventFilter(&計數);
    動作();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    g->viewport()->removeEventFilter(&計數);
    return {計數.次數, bool(計數.首次對齊 & Qt::AlignRight), 計數.畫後調整};
}

}  // namespace

class SlipKitTest : public QObject {
    Q_OBJECT
    暫存資料庫* db = nullptr;

  private slots:
    void init() {
        db = new 暫存資料庫(false);
        資料庫連線 cn(db->連線字串());
        cn.執行腳本(QStringLiteral(
            "CREATE TABLE 單 (單號 TEXT, 客戶 TEXT, 日期 TEXT, 請款 TEXT, 確認 TEXT);"
            "CREATE TABLE 明細 (單號 TEXT, 序 REAL, 品名 TEXT, 數量 TEXT);"
            "INSERT INTO 單 VALUES ('S1', '大同', '1130105', '11301', 'Y'), ('S2', '小林', '1130201', "
            "'11312', ''), ('S3', '大同', '1120101', '11201', '');"
            "INSERT INTO 明細 VALUES ('S1', 1, '螺絲', '5'), ('S1', 2, '螺帽', '12'), ('S2', 1, '墊片', "
            "'3');"));
    }
    void cleanup() {
        delete db;
        db = nullptr;
    }

    // A list whose range boxes take every key (the sales list's) reads an
    // input method's full-width digits in them as ASCII, so a full-width
    // date range finds the slips of those dates; box 0 stays as typed.
    void fullWidthRangeRead() {
        單據查詢定義 q = 查詢定義值();
        q.區間任意鍵 = true;
        QWidget 表單;
        單據查詢 查詢(q, &表單);
        auto* p = 查詢.面板();
        查詢.設定條件(0);
        p->txt查詢內容[0]->setText(QStringLiteral("Ｓ"));
        p->txt查詢內容[2]->setText(QStringLiteral("１１３０１０１"));
        p->txt查詢內容[3]->setText(QStringLiteral("１１３０１３１"));
        const QStringList 文字 = 查詢.條件文字();
        QCOMPARE(文字.value(0), QStringLiteral("Ｓ"));
        QCOMPARE(文字.value(2), QStringLiteral("1130101"));
        QCOMPARE(文字.value(3), QStringLiteral("1130131"));
        p->txt查詢內容[0]->clear();
        const auto s = 查詢.組合({}, QStringLiteral("單.單號, 明細.序"));
        資料庫連線 cn(db->連線字串());
        QStringList 單號;
        for (auto rs = cn.查詢(s.sql, s.參數); !rs.eof(); rs.MoveNext()) 單號 << rs.文字(0);
        QCOMPARE(單號, QStringList({"S1", "S1"}));
    }

    void kindLayoutDefaultsAndDateBoxes() {
        測試單據 f(db->連線字串());
        f.show();
        f.進入();
        auto* p = f.查詢_->面板();
        // Option 0 on entry: no product row, no pick button, the definition's range.
        QVERIFY(p->txt查詢內容[1]->isHidden());
        QVERIFY(f.查詢_->scmd客戶查詢->isHidden());
        QCOMPARE(p->lbl查詢名稱[0]->text(), QString("單號:"));
        QCOMPARE(p->txt查詢內容[0]->maxLength(), 9);
        QCOMPARE(p->txt查詢內容[2]->text(), QString("1130101"));
        QCOMPARE(p->txt查詢內容[3]->text(), QString("1131231"));
        QCOMPARE(p->lbl查詢名稱[2]->text(), QString("起始日期:"));

        p->txt查詢內容[1]->setText("留下");
        p->選擇條件(1);
        QVERIFY(!p->txt查詢內容[1]->isHidden());
        QCOMPARE(p->txt查詢內容[1]->text(), QString());  // emptied
        QCOMPARE(p->lbl查詢名稱[1]->text(), QString("產品名稱:"));
        QCOMPARE(p->txt查詢內容[1]->maxLength(), 50);
        QVERIFY(!f.查詢_->scmd客戶查詢->isHidden());
        QCOMPARE(QApplication::focusWidget(), p->txt查詢內容[0]);

        // With the frame in front, a kind that shows a row makes it taller.
        p->scmd查詢條件->click();
        p->選擇條件(0);
        const int 矮 = p->條件框->height();
        p->選擇條件(1);
        QVERIFY(p->條件框->height() > 矮);
        QVERIFY(p->txt查詢內容[1]->height() >= p->txt查詢內容[1]->minimumSizeHint().height());
        p->scmd取消->click();

        // A kind with its own month range: labels, length and defaults.
        p->選擇條件(2);
        QCOMPARE(p->lbl查詢名稱[2]->text(), QString("請款月起:"));
        QCOMPARE(p->txt查詢內容[2]->maxLength(), 5);
        QCOMPARE(p->txt查詢內容[3]->text(), QString("11312"));

        // A date box takes digits only and pads six digits when left.
        p->選擇條件(0);
        QLineEdit* t2 = p->txt查詢內容[2];
        t2->clear();
        t2->setFocus();
        QTest::keyClicks(t2, "1a3b0101");
        QCOMPARE(t2->text(), QString("130101"));
        p->txt查詢內容[3]->setFocus();
        QCOMPARE(t2->text(), QString("0130101"));
    }

    void pickButtonPutsTheNameIntoBoxZero() {
        測試單據 f(db->連線字串());
        f.show();
        f.進入();
        auto* p = f.查詢_->面板();
        p->選擇條件(1);
        p->txt查詢內容[0]->setText("x");
        f.查詢_->scmd客戶查詢->click();
        QCOMPARE(p->txt查詢內容[0]->text(), QString("x"));  // nothing picked: unchanged
        p->txt查詢內容[0]->setText("大");
        f.查詢_->scmd客戶查詢->click();
        QCOMPARE(p->txt查詢內容[0]->text(), QString("大同"));
        QCOMPARE(QApplication::focusWidget(), p->txt查詢內容[0]);
    }

    void listCountKeptRowFiltersAndSorts() {
        測試單據 f(db->連線字串());
        f.show();
        f.進入();
        auto* p = f.查詢_->面板();
        清單表格* g = p->MSHFlexGrid1;
        // S1 twice (two lines), S2 once; S3 is outside the dates.
        QCOMPARE(f.查詢次數, 1);
        QCOMPARE(f.狀態面板(2)->text(), QString("3"));
        QCOMPARE(g->文字(1, 0), QString("S1"));
        QVERIFY(g->model()->index(0, 2).data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight);
        g->設定目前列(3);

        // A filter click runs the list again; the row number stays, the last
        // row when the list is shorter.
        f.chk未確認->click();
        QCOMPARE(f.查詢次數, 2);
        QCOMPARE(f.狀態面板(2)->text(), QString("1"));
        QCOMPARE(p->目前鍵(), QString("S2"));
        // The two exclude each other.
        f.chk已確認->click();
        QVERIFY(!f.chk未確認->isChecked());
        QCOMPARE(f.狀態面板(2)->text(), QString("2"));
        f.chk已確認->click();

        // A sort option runs it again in its order.
        f.opt排序[1]->click();
        QCOMPARE(f.查詢次數, 5);
        QCOMPARE(g->文字(1, 2), QString("5"));  // 數量 as text, descending: 5, 3, 12
        QCOMPARE(p->目前鍵(), g->文字(g->目前列(), 3).trimmed());

        // Nothing found: count 0, 看此資料 off.
        p->scmd查詢條件->click();
        p->txt查詢內容[0]->setText("none");
        p->scmd確定->click();
        QCOMPARE(f.狀態面板(2)->text(), QString("0"));
        QVERIFY(!p->scmd看此資料->isEnabled());
    }

    // The list is drawn once, its columns aligned, when query mode runs it
    // and on 確定 (the grid holding the focus): a second paint of the whole
    // grid was most of the first screen.
    void listDrawnOnceAligned() {
        宣告查詢單據 f(db->連線字串());
        f.show();
        QApplication::setActiveWindow(&f);
        QVERIFY(QTest::qWaitForWindowActive(&f));
        auto* p = f.查詢_->面板();
        清單表格* g = p->MSHFlexGrid1;
        f.進入();
        QCoreApplication::processEvents();
        const auto 畫 = [&](const std::function<void()>& 動作) {
            const auto [次數, 靠右, 調整] = 畫面經過(g, 動作);
            return std::pair{次數, 靠右};
        };
        const auto 進入 = 畫([&] { f.進入(); });
        QCOMPARE(g->列數(), 3);
        QCOMPARE(進入, std::pair(1, true));
        p->scmd查詢條件->click();
        QCoreApplication::processEvents();
        QCOMPARE(畫([&] { p->scmd確定->click(); }), std::pair(1, true));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(g));
    }

    // The first query of a form's life shows the panel for the first time,
    // and query mode entered again from the card shows it again: the list is
    // laid out and drawn once all the same (the status bar, framed and
    // filled in query mode, kept its height), aligned, the grid holding the
    // focus. On a form that opens a new slip first and on one that does not.
    void firstListDrawnOnce_data() {
        QTest::addColumn<bool>("newSlip");
        QTest::newRow("opens empty") << false;
        QTest::newRow("opens a new slip") << true;
    }
    void firstListDrawnOnce() {
        QFETCH(bool, newSlip);
        宣告查詢單據 f(db->連線字串(), newSlip);
        f.show();
        QApplication::setActiveWindow(&f);
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QCoreApplication::processEvents();
        QCOMPARE(f.目前模式(), newSlip ? 模式::新增 : QString());
        清單表格* g = f.查詢_->面板()->MSHFlexGrid1;
        for (const char* 次 : {"first", "again"}) {
            QVERIFY2(!g->isVisible(), 次);
            QCOMPARE(畫面經過(g, [&] { f.進入(); }), std::tuple(1, true, 0));
            QCOMPARE(g->列數(), 3);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(g));
            QVERIFY(f.執行按鈕(QStringLiteral("add")));
            QCOMPARE(f.目前模式(), 模式::新增);
            QCoreApplication::processEvents();
        }
    }

    // A slip opens wide on a large screen and within a small one.
    void windowFitsTheScreen() {
        for (const QRect 螢幕 : {QRect(0, 0, 1280, 1024), QRect(0, 0, 800, 600)}) {
            設定可用螢幕範圍([螢幕] { return 螢幕; });
            測試單據 f(db->連線字串());
            f.show();
            QVERIFY(QTest::qWaitForWindowExposed(&f));
            if (螢幕.width() > 1100) QCOMPARE(f.size(), QSize(1000, 740));
            QVERIFY(f.width() <= 螢幕.width() && f.height() <= 螢幕.height());
            QVERIFY(螢幕.contains(f.geometry().topLeft()));
        }
        設定可用螢幕範圍({});
    }

    // On a narrow window the panel's buttons go under the filters and stay
    // in sight; on a wide one they share the row.
    void panelButtonsStayInSight() {
        測試單據 f(db->連線字串());
        f.resize(1000, 700);
        f.show();
        f.進入();
        auto* p = f.查詢_->面板();
        QTRY_VERIFY(!p->按鈕另起一列());
        f.resize(420, 700);
        QTRY_VERIFY(p->按鈕另起一列());
        QTRY_VERIFY(p->width() <= 420);
        const QRect 鈕(p->scmd回前畫面_查詢->mapTo(p, QPoint(0, 0)), p->scmd回前畫面_查詢->size());
        QVERIFY(p->rect().contains(鈕));
        f.resize(1000, 700);
        QTRY_VERIFY(!p->按鈕另起一列());
    }

    // The page shown sets the panel area's size: a tall card does not push
    // the query page's buttons out of sight.
    void panelAreaTakesTheShownPage() {
        測試單據 f(db->連線字串());
        auto* 高 = new QWidget(f.pic基本資料);
        高->setMinimumHeight(3000);
        f.pic基本資料->layout()->addWidget(高);
        f.resize(1000, 700);
        f.show();
        auto* 區 = f.findChild<QStackedWidget*>("面板區");
        QVERIFY(區);
        f.進入();
        QTRY_VERIFY(區->height() < 3000);
    }

    // Blank and flat outside the query list; the list's count in panel 2.
    void statusBarBlankOutsideTheList() {
        測試單據 f(db->連線字串());
        f.show();
        f.進入();
        QCOMPARE(f.狀態面板(1)->text(), QString("查詢筆數"));
        QCOMPARE(f.狀態面板(2)->text(), QString("3"));
        f.查詢_->面板()->scmd回前畫面_查詢->click();  // no earlier mode: stays
        QAction* 新增 = nullptr;
        for (QAction* a : f.findChildren<QAction*>())
            if (a->objectName() == "add") 新增 = a;
        QVERIFY(新增);
        新增->trigger();
        for (int i = 1; i <= 4; ++i) QCOMPARE(f.狀態面板(i)->text(), QString());
    }

    void historyTakeOverAsTable() {
        struct 例 {
            const char* 名稱;
            QStringList 既有序;  // the saved lines' 序
            QVector<QVector<QVariant>> 列;
            歷史帶入設定::結束 結束於;
            QStringList 新序;
            QString 首列成本;
        };
        const auto 列 = [](const QString& 勾, const QString& 日期, const QString& 數量,
                           const QString& 成本價) {
            return QVector<QVariant>{勾, 日期, " P1 ", "品", 數量, "個", "10", "20", 成本價};
        };
        const 例 例們[] = {
            {"after 1, 2, 5", {"1", "2", "5"},
             {列("Ⅴ", "1130101", "3", "12.6"), 列("Ⅴ", "1130102", "1", "1"), 列("", "", "", "")},
             歷史帶入設定::結束::空白日期, {"6", "7"}, "38"},
            {"after 2.5 the whole part", {"2.5"}, {列("Ⅴ", "1130101", "2", "0.25")},
             歷史帶入設定::結束::空白日期, {"3"}, "1"},
            {"no lines yet", {}, {列("Ⅴ", "1130101", "1", "0")}, 歷史帶入設定::結束::空白日期, {"1"}, "0"},
            {"blank date stops", {}, {列("Ⅴ", "", "1", "1"), 列("Ⅴ", "1130101", "1", "1")},
             歷史帶入設定::結束::空白日期, {}, ""},
            {"an undated enquiry ticked goes in", {},
             {列("Ⅴ", "", "2", "3"), 列("Ⅴ", "1130101", "1", "1"), 列("", "1130101", "1", "1")},
             歷史帶入設定::結束::未勾選, {"1", "2"}, "6"},
        };
        for (const 例& e : 例們) {
            測試單據 f(db->連線字串());
            試算表格* g = f.明細表格();
            for (int i = 0; i < e.既有序.size(); ++i) g->設定文字(i + 1, 1, e.既有序[i]);
            f.m明細筆數 = e.既有序.size();
            歷史帶入設定 s;
            s.目標欄 = {2, 3, 4, 5, 6, 7, 8};
            s.結束於 = e.結束於;
            const int n = 帶入歷史明細(f, e.列, s);
            QCOMPARE(n, e.新序.size());
            QCOMPARE(f.m明細筆數, e.既有序.size() + e.新序.size());
            for (int i = 0; i < e.新序.size(); ++i)
                QCOMPARE(g->文字(e.既有序.size() + 1 + i, 1), e.新序[i]);
            if (!e.新序.isEmpty()) {
                const int r = e.既有序.size() + 1;
                QCOMPARE(g->文字(r, 2), QString("P1"));  // trimmed
                QCOMPARE(g->文字(r, 9), e.首列成本);
            }
            QVERIFY2(g->文字(f.m明細筆數 + 1, 1).isEmpty(), e.名稱);
        }
    }
};

QTEST_MAIN(SlipKitTest)
#include "單據套件測試.moc"
