// The slip forms as the main menu opens them on a small (800 x 600) and a
// large (1280 x 1024) screen: the narrow form below 1024 pixels and the wide
// one from 1024, each fitting the window with every box of the slip shown,
// no sideways scrolling and every text whole, also with long contents; the
// captions of the cost labels; the purchase form's right-hand block staying
// put while the current line's stock and cost price change, and the sales
// header while its stamps come and go.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QtTest>
#include <functional>
#include <memory>

#include "core/工作階段.h"
#include "menu/主畫面基底.h"
#include "menu/主選單.h"
#include "platform/forms/視窗範圍.h"
#include "platform/forms/訊息.h"
#include "platform/grid/試算表格.h"
#include "purchases/frm進貨作業系統1.h"
#include "quotations/frm報價作業系統.h"
#include "sales/frm銷貨作業系統.h"
#include "support/暫存資料庫.h"
#include "support/版面檢查.h"
#include "support/表單關閉.h"
#include "core/表單交接.h"

using namespace 主選單;

namespace {

struct 單據版面 {
    const char* 項目;  // the main menu's image button
    // True when the form opened is the narrow layout of the pair.
    std::function<bool(QWidget*)> 是窄版;
    // The boxes the slip shows on a new slip, whatever the layout.
    QStringList 控制項;
    // Long but real contents: control name, text.
    QVector<std::pair<QString, QString>> 內容;
    // Grid row 1, column by column.
    QStringList 明細;
    int 單位欄;  // the unit's column (its drop-down shows over the cell)
};

const QVector<單據版面>& 三種單據() {
    static const QVector<單據版面> t{
        {"img銷貨作業系統1",
         [](QWidget* f) { return !dynamic_cast<frm銷貨作業系統1*>(f); },
         {"txt銷貨單號", "cbo單別",     "txt異動日期", "txt客戶代號", "scmd客戶代號", "lbl客戶簡稱",
          "txt聯絡電話", "txt傳真號碼", "txt聯絡人",   "cbo送貨地址", "txt業務代號",  "scmd業務代號",
          "lbl業務名稱", "txt司機代號", "txt司機",     "scmd司機代號", "txt請款年月", "cbo請款",
          "cbo稅率別",   "txt發票號碼", "txt下單號碼", "txt報價單號", "txt傳票單號",  "txt審單",
          "chk回簽",     "txt回簽日期", "chk月結發票", "chk不開發票", "txt客戶產品",  "txt備註",
          "txt合計",     "txt稅額",     "txt總計",     "lbl成本",     "lbl毛利",      "lbl毛利率",
          "lbl庫存數",   "lbl成本價",   "fml明細",     "cmd刪除",     "cmd輔助",      "scmd查歷史",
          "scmd查尾筆",  "scmd查報價",  "scmd查單價",  "scmd多址",    "scmd客戶",     "scmd產品",
          "scmd速查",    "scmd記錄",    "scmd審單",    "scmd複製",    "scmd傳票",     "scmd發票",
          "scmd發票號碼", "scmd傳真",   "scmd經驗",    "Toolbar1",    "Toolbar2",     "Toolbar3"},
         {{"lbl客戶簡稱", "大同電器股份有限"},
          {"lbl業務名稱", "歐陽小明"},
          {"cbo送貨地址", "台北市中正區重慶南路一段122號"},
          {"txt下單號碼", "PO2025031500"},
          {"txt傳票單號", "11512170001"},
          {"txt報價單號", "114031500"},
          {"txt合計", "12345678"},
          {"txt稅額", "617284"},
          {"txt總計", "12962962"},
          {"lbl成本", "10000000"},
          {"lbl毛利", "-2345678"},
          {"lbl毛利率", "-19.99"},
          {"lbl庫存數", "-12345.67"},
          {"lbl成本價", "12345.6789"}},
         {"1.0", "P000000000001", "不鏽鋼螺絲", "1200.00", "包", "12.5000", "15000", "10.0000",
          "12000", "急件", "1"},
         5},
        {"img進貨作業系統1",
         [](QWidget* f) { return dynamic_cast<frm進貨作業系統*>(f) != nullptr; },
         {"txt進貨單號", "txt異動日期", "cmd日期",     "txt廠商代號", "scmd廠商代號", "lbl廠商簡稱",
          "txt聯絡電話", "txt傳真號碼", "txt帳款確認", "txt發票號碼", "cbo稅率別",    "txt採購人員代號",
          "lbl採購人員", "txt申購人員代號", "lbl申購人員", "txt備註", "txt報價單號",  "txt傳票單號",
          "txt廠商產品", "fml明細",     "cmd刪除",     "cmd輔助",     "txt合計",      "txt稅額",
          "txt總計",     "pic成本",     "txt成本",     "lbl成本價",   "lbl庫存數",    "scmd查尾筆",
          "scmd查詢價",  "scmd查歷史",  "scmd記錄",    "scmd複製",    "scmd廠商",     "scmd產品",
          "scmd速查",    "scmd傳票",    "Toolbar1",    "Toolbar2",    "Toolbar3"},
         {{"lbl廠商簡稱", "大同電器股份有限"},
          {"lbl採購人員", "歐陽小明"},
          {"lbl申購人員", "歐陽小華"},
          {"txt發票號碼", "AB12345678"},
          {"txt報價單號", "114031500"},
          {"txt傳票單號", "11512170001"},
          {"txt合計", "12345678"},
          {"txt稅額", "617284"},
          {"txt總計", "12962962"},
          {"txt成本", "10000000"},
          {"lbl庫存數", "-12345.67"},
          {"lbl成本價", "12345.6789"}},
         {"1.0", "P000000000001", "不鏽鋼螺絲", "1200.00", "包", "12.5000", "15000", "", "", "急件",
          "", "V"},
         5},
        {"img報價作業系統1",
         [](QWidget* f) { return !dynamic_cast<frm報價作業系統1*>(f); },
         {"txt報價單號", "txt報價日期", "txt成交",     "txt客戶代號", "scmd客戶代號", "lbl客戶簡稱",
          "cbo稅率別",   "txt聯絡人",   "txt聯絡電話", "txt傳真電話", "txt行動電話",  "txt業務代號",
          "scmd業務代號", "lbl業務名稱", "txt印件名稱", "txt成品規格", "txt數量",     "txt成交單價",
          "txt成交總價", "txt銷貨單號", "txt進貨單號", "txt合計",     "txt稅額",      "txt總計",
          "txt備註",     "pic成本",     "lbl成本",     "lbl毛利",     "lbl毛利率",    "lbl庫存數",
          "lbl成本價",   "fml明細",     "Toolbar1"},
         {{"lbl客戶簡稱", "大同電器股份有限"},
          {"lbl業務名稱", "歐陽小明"},
          {"lbl成本", "10000000"},
          {"lbl毛利", "-2345678"},
          {"lbl毛利率", "-19.99"},
          {"lbl庫存數", "-12345.67"},
          {"lbl成本價", "12345.6789"}},
         {"1", "P000000000001", "不鏽鋼螺絲", "A4", "1200", "包", "12.5", "15000", "10", "12000",
          "急件", "1"},
         6},
    };
    return t;
}

// Puts the long contents in: every short box (a number, a date, a code) its
// longest entry in digits,
// then the texts of the table (a box's change handlers may clear a label).
void 填入(QWidget* f, const 單據版面& 例) {
    for (auto* e : f->findChildren<QLineEdit*>())
        if (e->isVisible() && e->maxLength() <= 14 && !qobject_cast<QComboBox*>(e->parentWidget()))
            e->setText(QString(e->maxLength(), QLatin1Char('0')));
    for (const auto& [名, 文字] : 例.內容) {
        QObject* o = f->findChild<QObject*>(名);
        if (auto* e = qobject_cast<QLineEdit*>(o))
            e->setText(文字);
        else if (auto* l = qobject_cast<QLabel*>(o))
            l->setText(文字);
        else if (auto* c = qobject_cast<QComboBox*>(o))
            c->setEditText(文字);
        else
            QTest::qFail(qPrintable("no box " + 名), __FILE__, __LINE__);
    }
    auto* 表 = f->findChild<試算表格*>("fml明細");
    for (int i = 0; i < 例.明細.size(); ++i) 表->設定文字(1, i + 1, 例.明細[i]);
    表->setFocus();
    表->設定作用中儲存格(1, 例.單位欄);
}

}  // namespace

class SlipLayoutTest : public QObject {
    Q_OBJECT
    std::unique_ptr<暫存資料庫> db;
    std::unique_ptr<訊息記錄器> 記錄;
    QList<QPointer<QWidget>> 開啟的;

    // The slip form the main menu opens on a screen of that size.
    QWidget* 由選單開啟(const 單據版面& 例, QSize 螢幕) {
        設定可用螢幕範圍([螢幕] { return QRect(QPoint(0, 0), 螢幕); });
        設定螢幕寬度來源([螢幕] { return 螢幕.width(); });
        std::unique_ptr<QWidget> 主(建立主選單(螢幕.width()));
        auto* m = static_cast<主畫面基底*>(主.get());
        if (m->執行功能(QString::fromUtf8(例.項目)) != 主畫面基底::執行結果::已開啟) return nullptr;
        QWidget* f = 交接區().g目前表單;
        開啟的 << f;
        主.reset();
        if (!QTest::qWaitForWindowExposed(f)) return nullptr;
        QTest::qWait(50);
        return f;
    }

  private slots:
    void init() {
        db = std::make_unique<暫存資料庫>();
        g().重設();
        交接區().重設();
        g().g連線字串 = db->連線字串();
        g().g使用者 = "王小明";
        g().g管理者 = "王小明";
        g().g銷貨作業細部 = "1";
        g().g進貨作業細部 = "1";
        g().g報價作業細部 = "1";
        g().g設定3 = "1";
        記錄 = std::make_unique<訊息記錄器>();
    }
    void cleanup() {
        QVERIFY(關閉開啟的表單(開啟的, *記錄));
        設定可用螢幕範圍({});
        設定螢幕寬度來源(nullptr);
        記錄.reset();
        db.reset();
    }

    // Each slip form at both screen sizes: the layout of the width, inside
    // the screen, every box shown, nothing cut or scrolled sideways.
    void formsFitTheScreen() {
        for (const QSize 螢幕 : {QSize(800, 600), QSize(1280, 1024)}) {
            for (const 單據版面& 例 : 三種單據()) {
                const QString 何 =
                    QStringLiteral("%1 at %2x%3: ").arg(例.項目).arg(螢幕.width()).arg(螢幕.height());
                QWidget* f = 由選單開啟(例, 螢幕);
                QVERIFY2(f, qPrintable(何 + "not opened"));
                QCOMPARE(例.是窄版(f), 螢幕.width() < 1024);
                QVERIFY2(f->frameGeometry().width() <= 螢幕.width(), qPrintable(何 + "too wide"));
                for (const QString& 名 : 例.控制項) {
                    auto* w = f->findChild<QWidget*>(名);
                    QVERIFY2(w && w->isVisible(), qPrintable(何 + 名 + " not shown"));
                }
                QStringList 問題 = 版面問題(f);
                QVERIFY2(問題.isEmpty(), qPrintable(何 + "empty slip\n" + 問題.join('\n')));
                填入(f, 例);
                QCoreApplication::processEvents();
                問題 = 版面問題(f);
                QVERIFY2(問題.isEmpty(), qPrintable(何 + "filled slip\n" + 問題.join('\n')));
                QVERIFY(關閉開啟的表單(開啟的, *記錄));
            }
        }
    }

    // The sales and the purchase grid show a line of the largest amounts
    // whole at both sizes: a unit price and a cost price of 240,000,000 in
    // their four decimals, a quantity and an amount of nine digits, a
    // product name of twelve characters.
    void largestAmountsShowWhole() {
        for (const QSize 螢幕 : {QSize(800, 600), QSize(1280, 1024)}) {
            for (int i : {0, 1}) {
                const 單據版面& 例 = 三種單據()[i];
                const QString 何 =
                    QStringLiteral("%1 at %2x%3: ").arg(例.項目).arg(螢幕.width()).arg(螢幕.height());
                QWidget* f = 由選單開啟(例, 螢幕);
                QVERIFY2(f, qPrintable(何 + "not opened"));
                auto* t = f->findChild<試算表格*>("fml明細");
                QVERIFY(t);
                const QMap<QString, QString> 內容{
                    {"序", "999.9"},         {"產品代號", "P00000000000001"},
                    {"產品名稱", QString(12, QChar(0x9F8D))},
                    {"數量", "999999999"},   {"單位", "公斤"},
                    {"單價", "240000000"},   {"小計", "240000000"},
                    {"成本價", "240000000"}, {"備註", "急件"}};
                for (int r = 1; r <= 2; ++r)
                    for (auto it = 內容.cbegin(); it != 內容.cend(); ++it)
                        if (const int c = t->尋找欄(it.key())) t->設定文字(r, c, it.value());
                QCOMPARE(t->文字(1, t->尋找欄("單價")), QString("240000000.0000"));
                const QStringList 問題 = 版面檢查::表格問題(t);
                QVERIFY2(問題.isEmpty(), qPrintable(何 + 問題.join('\n')));
                QVERIFY(關閉開啟的表單(開啟的, *記錄));
            }
        }
    }

    // The cost, the margin and the margin rate stand behind their captions
    // in the sales and the quotation form, in both layouts.
    void costLabelsHaveCaptions() {
        for (const QSize 螢幕 : {QSize(800, 600), QSize(1280, 1024)}) {
            for (int i : {0, 2}) {
                QWidget* f = 由選單開啟(三種單據()[i], 螢幕);
                QVERIFY(f);
                for (auto [名, 標題] : {std::pair{"lbl成本", "成本:"}, std::pair{"lbl毛利", "毛利:"},
                                        std::pair{"lbl毛利率", "毛利率:"}}) {
                    auto* 值 = f->findChild<QLabel*>(名);
                    QVERIFY(值 && 值->isVisible());
                    const QRect 值區(值->mapTo(f, QPoint(0, 0)), 值->size());
                    // The nearest caption left of the value on its line.
                    QLabel* 前 = nullptr;
                    int 距 = 1 << 30;
                    for (auto* l : f->findChildren<QLabel*>()) {
                        if (!l->isVisible() || l == 值) continue;
                        const QRect r(l->mapTo(f, QPoint(0, 0)), l->size());
                        if (qAbs(r.center().y() - 值區.center().y()) > 值區.height() / 2) continue;
                        const int d = 值區.left() - r.right();
                        if (d >= 0 && d < 距) {
                            距 = d;
                            前 = l;
                        }
                    }
                    QVERIFY2(前, 名);
                    QCOMPARE(前->text(), QString::fromUtf8(標題));
                    QVERIFY2(距 < 30, 名);
                }
                QVERIFY(關閉開啟的表單(開啟的, *記錄));
            }
        }
    }

    // The purchase form's stock and cost price of the current line change
    // their texts; the boxes around them stay where they were.
    void purchaseBlockStaysPut() {
        for (const QSize 螢幕 : {QSize(800, 600), QSize(1280, 1024)}) {
            QWidget* f = 由選單開啟(三種單據()[1], 螢幕);
            QVERIFY(f);
            auto* 庫存 = f->findChild<QLabel*>("lbl庫存數");
            auto* 成本價 = f->findChild<QLabel*>("lbl成本價");
            auto 位置 = [&] {
                QVector<QRect> r;
                for (auto* w : f->findChildren<QWidget*>())
                    if (w->isVisible() && w != 庫存 && w != 成本價)
                        r << QRect(w->mapTo(f, QPoint(0, 0)), w->size());
                return r;
            };
            const QVector<QRect> 原 = 位置();
            for (auto [a, b] : {std::pair{"0", "0"}, std::pair{"-12345.67", "12345.6789"},
                                std::pair{"", ""}, std::pair{"1", "99999999.99"}}) {
                庫存->setText(QString::fromUtf8(a));
                成本價->setText(QString::fromUtf8(b));
                QCoreApplication::processEvents();
                QVERIFY2(位置() == 原, a);
            }
            QVERIFY(關閉開啟的表單(開啟的, *記錄));
        }
    }

    // The sales header's stamps (已請款, 已回簽, 已審單) appear and go over
    // room kept for them: no other box of the form moves or changes size,
    // whichever stamps show.
    void salesStampsKeepTheHeaderStill() {
        for (const QSize 螢幕 : {QSize(800, 600), QSize(1280, 1024)}) {
            QWidget* f = 由選單開啟(三種單據()[0], 螢幕);
            QVERIFY(f);
            const QStringList 戳記{"lbl已請款", "lbl回簽", "lbl審單"};
            auto 位置 = [&] {
                QMap<QWidget*, QRect> r;
                for (auto* w : f->findChildren<QWidget*>())
                    if (w->isVisible() && !戳記.contains(w->objectName()))
                        r.insert(w, QRect(w->mapTo(f, QPoint(0, 0)), w->size()));
                return r;
            };
            const QMap<QWidget*, QRect> 原 = 位置();
            auto* 審單 = f->findChild<QLineEdit*>("txt審單");
            auto* 請款 = f->findChild<QComboBox*>("cbo請款");
            auto* 回簽 = f->findChild<QCheckBox*>("chk回簽");
            QVERIFY(審單 && 請款 && 回簽);
            const std::function<void()> 步驟[] = {
                [&] { 審單->setText("V"); },        [&] { 請款->setCurrentText("Y"); },
                [&] { 回簽->setChecked(true); },    [&] { 審單->clear(); },
                [&] { 請款->setCurrentText("N"); }, [&] { 回簽->setChecked(false); },
            };
            const int 可見[] = {1, 2, 3, 2, 1, 0};  // stamps showing after each step
            for (int i = 0; i < 6; ++i) {
                步驟[i]();
                QCoreApplication::processEvents();
                int 見 = 0;
                for (const QString& 名 : 戳記) 見 += f->findChild<QLabel*>(名)->isVisible();
                QCOMPARE(見, 可見[i]);
                const QMap<QWidget*, QRect> 今 = 位置();
                for (auto it = 原.cbegin(); it != 原.cend(); ++it)
                    QVERIFY2(今.value(it.key()) == it.value(),
                             qPrintable(QStringLiteral("%1x%2 step %3: %4 moved")
                                            .arg(螢幕.width())
                                            .arg(螢幕.height())
                                            .arg(i)
                                            .arg(版面檢查::名(it.key()))));
                QCOMPARE(今.size(), 原.size());
            }
            QVERIFY(關閉開啟的表單(開啟的, *記錄));
        }
    }
};

QTEST_MAIN(SlipLayoutTest)
#include "單據版面測試.moc"
