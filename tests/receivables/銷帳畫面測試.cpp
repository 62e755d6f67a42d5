// Both write-off forms as the main menu opens them on a small (800 x 600)
// and a large (1280 x 1024) screen: every header control inside the window,
// nothing cut or scrolled sideways, also with long contents; the back
// buttons after a function key (the receipt returns to where the last click
// was made, the payment to where the key was pressed); the print panel's
// deduction reasons kept and choosable whatever the lock of the screen; the
// save's checks naming one box each.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <memory>

#include "core/表單交接.h"
#include "core/工作階段.h"
#include "menu/主畫面基底.h"
#include "menu/主選單.h"
#include "platform/forms/查詢面板.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/視窗範圍.h"
#include "platform/forms/訊息.h"
#include "receivables/frm收款銷帳作業.h"
#include "support/版面檢查.h"
#include "support/表單關閉.h"
#include "銷帳表單夾具.h"

using namespace 主選單;

namespace {

struct 銷帳例 {
    const char* 項目;  // the main menu's image button
    const char* 窄版名稱;  // the object name of the form opened below 1024 pixels
    const char* 寬版名稱;
    const char* 對象;  // the partner box
};

const 銷帳例 兩種[] = {
    {"img收款銷帳作業1", "frm收款銷帳作業", "frm收款銷帳作業1", "txt客戶代號"},
    {"img付款銷帳作業1", "frm付款銷帳作業", "frm付款銷帳作業", "txt廠商代號"},
};

}  // namespace

class WriteOffScreenTest : public QObject, public WriteOffFormFixture {
    Q_OBJECT

    銷帳表單* 由選單開啟(const 銷帳例& 例, QSize 螢幕) {
        設定可用螢幕範圍([螢幕] { return QRect(QPoint(0, 0), 螢幕); });
        主選單::設定螢幕寬度來源([螢幕] { return 螢幕.width(); });
        std::unique_ptr<QWidget> 主(主選單::建立主選單(螢幕.width()));
        auto* m = static_cast<主畫面基底*>(主.get());
        if (m->執行功能(QString::fromUtf8(例.項目)) != 主畫面基底::執行結果::已開啟) return nullptr;
        // The menu names the form of a pair of layouts; a form of one
        // layout is found among the windows.
        auto* f = dynamic_cast<銷帳表單*>(交接區().g目前表單.data());
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!f && w->isVisible()) f = dynamic_cast<銷帳表單*>(w);
        開啟的 << f;
        主.reset();
        if (!f || !QTest::qWaitForWindowExposed(f)) return nullptr;
        if (!QTest::qWaitFor([f] { return !f->首次啟動(); }, 5000)) return nullptr;
        QTest::qWait(50);
        return f;
    }

    // Runs 步驟 on each write-off form the menu opens at each screen size
    // (何 names the case), then closes it; stops at the first failure.
    void 每個畫面(const std::function<void(銷帳表單*, const 銷帳例&, QSize, const QString& 何)>& 步驟) {
        for (const QSize 螢幕 : {QSize(800, 600), QSize(1280, 1024)}) {
            for (const 銷帳例& 例 : 兩種) {
                const QString 何 =
                    QStringLiteral("%1 at %2x%3: ").arg(例.項目).arg(螢幕.width()).arg(螢幕.height());
                銷帳表單* f = 由選單開啟(例, 螢幕);
                QVERIFY2(f, qPrintable(何 + "not opened " + 記錄->最後內容()));
                步驟(f, 例, 螢幕, 何);
                if (QTest::currentTestFailed()) return;
                QVERIFY(關閉開啟的表單(開啟的, *記錄));
            }
        }
    }

    // The header controls shown that do not lie wholly inside the window's
    // client area.
    static QStringList 超出(QWidget* f) {
        QStringList r;
        QWidget* 表頭 = f->findChild<QWidget*>(QStringLiteral("pic表頭"));
        if (!表頭) return {QStringLiteral("no pic表頭")};
        const QRect 可見 = f->rect();
        for (QWidget* w : 表頭->findChildren<QWidget*>()) {
            if (!w->isVisible() || w->objectName().isEmpty()) continue;
            const QRect 區(w->mapTo(f, QPoint(0, 0)), w->size());
            if (!可見.contains(區)) r << w->objectName();
        }
        return r;
    }

  private slots:
    void init() {
        準備();
        g().g應收帳款細部 = "11";
        g().g應付帳款細部 = "1";
    }
    void cleanup() {
        設定可用螢幕範圍({});
        主選單::設定螢幕寬度來源(nullptr);
        QVERIFY(收拾());
    }

    void formsFitTheScreen() {
        每個畫面([this](銷帳表單* f, const 銷帳例& 例, QSize 螢幕, const QString& 何) {
            QCOMPARE(f->objectName(),
                     QString::fromUtf8(螢幕.width() < 1024 ? 例.窄版名稱 : 例.寬版名稱));
            // The narrow arrangement puts the grid's sums on a line of their own.
            QCOMPARE(f->findChild<QWidget*>("pic合計2") != nullptr, 螢幕.width() < 1024);
            QVERIFY(f->執行按鈕("add"));
            QVERIFY2(f->frameGeometry().width() <= 螢幕.width(), qPrintable(何 + "too wide"));
            QStringList 問題 = 超出(f);
            QVERIFY2(問題.isEmpty(), qPrintable(何 + "outside: " + 問題.join(' ')));
            // Every short box at its longest, the totals at twelve digits.
            for (auto* e : f->findChildren<QLineEdit*>())
                if (e->isVisible() && e->maxLength() <= 14 && e->objectName() != 例.對象)
                    e->setText(QString(e->maxLength(), QLatin1Char('9')));
            for (QLabel* l : {f->lbl合計, f->lbl未銷, f->lbl總未, f->lbl沖帳合計, f->lbl折讓合計,
                              f->lbl未額合計})
                l->setText(QStringLiteral("-12345678901"));
            QCoreApplication::processEvents();
            問題 = 超出(f) + 版面問題(f);
            QVERIFY2(問題.isEmpty(), qPrintable(何 + "filled\n" + 問題.join('\n')));
        });
    }

    // Lines of long contents show whole in the grid at both sizes: the
    // partner's slip number, the amounts at nine digits, a remark of ten
    // characters.
    void gridLinesShowWhole() {
        每個畫面([](銷帳表單* f, const 銷帳例& 例, QSize, const QString& 何) {
            QVERIFY(f->執行按鈕("add"));
            試算表格* t = f->fml明細;
            // 年月, the slip, its due, settled and open amounts, this
            // write-off and allowance, (the receipt's invoice,) the remark.
            const bool 收 = QString::fromUtf8(例.對象) == QStringLiteral("txt客戶代號");
            QStringList 列{"11512", 收 ? "11512010001" : "P11512010001", "240000000", "240000000",
                           "240000000", "240000000", "240000000"};
            if (收) 列 << "AB12345678";
            列 << QString(10, QChar(0x8CA8));
            QCOMPARE(int(列.size()), f->設定().原資料位);
            for (int r = 1; r <= 3; ++r)
                for (int c = 1; c <= 列.size(); ++c) t->設定文字(r, c, 列[c - 1]);
            const QStringList 問題 = 版面檢查::表格問題(t);
            QVERIFY2(問題.isEmpty(), qPrintable(何 + 問題.join('\n')));
        });
    }

    // The save's checks name their boxes: each name is one box of the form,
    // the box the check is about (no panel holds another of that name).
    void saveChecksNameTheirBoxes() {
        for (const 銷帳例& 例 : 兩種) {
            銷帳表單* f = 由選單開啟(例, QSize(800, 600));
            QVERIFY(f);
            const auto 檢查 = 銷帳::儲存檢查(f->設定(), {.修改 = true});
            const QVector<QWidget*> 框{f->txt單號, f->txt對象代號, f->txt日期, f->txt到期日, nullptr};
            QCOMPARE(檢查.size(), 框.size());
            for (int i = 0; i < 框.size(); ++i) {
                if (!框[i]) {
                    QVERIFY(檢查[i].焦點.isEmpty());
                    continue;
                }
                QCOMPARE(f->findChildren<QWidget*>(檢查[i].焦點).size(), 1);
                QCOMPARE(f->findChild<QWidget*>(檢查[i].焦點), 框[i]);
            }
            QVERIFY(關閉開啟的表單(開啟的, *記錄));
        }
    }

    // "add" clicked in 修改, then F2: the receipt's back button returns to
    // 修改 (where the last click was made), the payment's to 新增 (where F2
    // was pressed). Before any click the receipt returns to its first screen.
    void backAfterAFunctionKey() {
        struct 例 {
            bool 收款;
            QString 回到;
        };
        for (const 例& c : {例{true, "修改"}, 例{false, "新增"}}) {
            銷帳表單* f = c.收款 ? static_cast<銷帳表單*>(開啟<frm收款銷帳作業1>())
                                 : static_cast<銷帳表單*>(開啟<frm付款銷帳作業>());
            QVERIFY(f->執行按鈕("add"));
            QTest::keyClick(f, Qt::Key_F2);
            QCOMPARE(f->目前模式(), QString("查詢"));
            f->pic查詢明細表->scmd回前畫面_查詢->click();
            QCOMPARE(f->目前模式(), c.回到);
            QVERIFY(關閉開啟的表單(開啟的, *記錄));
        }
        auto* f = 開啟<frm收款銷帳作業1>();
        QTest::keyClick(f, Qt::Key_F2);
        QCOMPARE(f->目前模式(), QString("查詢"));
        f->pic查詢明細表->scmd回前畫面_查詢->click();
        QCOMPARE(f->目前模式(), QString("修改"));
        QVERIFY(f->pic基本資料->isVisible());
    }

    // The deduction reasons read at the first activation stay through the
    // clears of new and browse modes, and the lock of an empty table leaves
    // the list choosable.
    void deductionReasonsSurviveClearAndLock() {
        for (const auto& [代號, 內容] : {std::pair{"E01", "運費"}, std::pair{"E02", "瑕疵"}})
            執行("INSERT INTO 片語資料 (代號, 類別, 內容) VALUES (?, 'E-扣款備註', ?)", {代號, 內容});
        for (bool 收款 : {true, false}) {
            銷帳表單* f = 收款 ? static_cast<銷帳表單*>(開啟<frm收款銷帳作業1>())
                               : static_cast<銷帳表單*>(開啟<frm付款銷帳作業>());
            QCOMPARE(記錄->最後內容(), QString("資料庫無任何資料, 請先新增資料!"));
            QCOMPARE(f->cbo選擇報表->count(), 2);
            QCOMPARE(f->cbo選擇報表->itemText(1), QString("瑕疵"));
            QVERIFY(!已鎖定(f->cbo選擇報表));
            QVERIFY(f->執行按鈕("add"));
            QVERIFY(f->執行按鈕("edit"));
            QCOMPARE(f->cbo選擇報表->count(), 2);
            QVERIFY(!已鎖定(f->cbo選擇報表));
            QVERIFY(f->txt日期->isReadOnly());
            QVERIFY(關閉開啟的表單(開啟的, *記錄));
        }
    }
};

QTEST_MAIN(WriteOffScreenTest)
#include "銷帳畫面測試.moc"
