// The account and summary-text pick-lists through their real widgets: the
// rows listed for a key, the choice by Enter, double-click and the right
// button with every column in gPickRow, Esc leaving gPickRow empty, the
// opening function a caller uses, and the listing error's title.

#include <QApplication>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "core/工作階段.h"
#include "masters/accounts/frm會計科目輔助視窗.h"
#include "masters/accounts/摘要資料.h"
#include "platform/forms/訊息.h"
#include "platform/grid/清單表格.h"
#include "support/暫存資料庫.h"
#include "模態工具.h"
#include "core/表單交接.h"

namespace {
// Collects one column top to bottom. Rows of 清單表格 count from 1, columns from 0.
QStringList 欄(清單表格* 表格, int 欄號) {
    QStringList r;
    for (int i = 1; i <= 表格->列數(); ++i) r << 表格->文字(i, 欄號);
    return r;
}
// Reads gPickRow as text with the trailing empty cells cut, so an empty last column does not show:
// the row 00002, 付帳款, "" comes back as two entries. A row with nothing in it reads as an empty
// list, which is how the tests recognise that nothing was chosen.
QStringList 傳回() {
    QStringList r;
    for (const QVariant& v : 交接區().gPickRow) r << v.toString();
    while (!r.isEmpty() && r.last().isEmpty()) r.removeLast();
    return r;
}
}  // namespace

class PickListTest : public QObject {
    Q_OBJECT
  private:
    std::unique_ptr<暫存資料庫> db;
    std::unique_ptr<訊息記錄器> 記錄;

    // The window takes its key from gPickKey, so the key is stored before the window is built. The
    // rows arrive some time after show(), hence the wait of up to five seconds. A timeout only
    // warns and still returns the window, leaving the caller's own checks to fail.
    template <typename 視窗>
    std::unique_ptr<視窗> 開啟(const QString& 鍵) {
        交接區().gPickKey = 鍵;
        auto w = std::make_unique<視窗>();
        w->show();
        if (!QTest::qWaitFor([&] { return w->MSHFlexGrid1->列數() > 0; }, 5000))
            qWarning("the pick-list listed nothing");
        return w;
    }

  private slots:
    // Runs before each test, so every test has its own database. The connection string must be in
    // place before a window opens, because the windows are given none. Two of the three texts
    // begin with 收 and one with 付, which the key tests rely on.
    void init() {
        db = std::make_unique<暫存資料庫>();
        記錄 = std::make_unique<訊息記錄器>();
        g().g連線字串 = db->連線字串();
        摘要資料::新增(db->連線字串(), {"00001", "收帳款", "甲"});
        摘要資料::新增(db->連線字串(), {"00002", "付帳款", ""});
        摘要資料::新增(db->連線字串(), {"00003", "收利息", ""});
    }
    void cleanup() {
        記錄.reset();
        db.reset();
    }

    void accountKeyListsContainingCodes() {
        auto w = 開啟<frm會計科目輔助視窗>("22");
        QCOMPARE(w->windowTitle(), QString("會計科目輔助視窗"));
        QCOMPARE(欄(w->MSHFlexGrid1, 0), QStringList({"2201", "2203"}));
        QCOMPARE(w->MSHFlexGrid1->欄寬(0), 1500);
        QCOMPARE(w->MSHFlexGrid1->欄寬(1), 3500);
        QVERIFY(w->MSHFlexGrid1->isColumnHidden(2));
        QVERIFY(w->MSHFlexGrid1->isColumnHidden(4));
        QCOMPARE(w->MSHFlexGrid1->欄名(0), QString("會計科目"));
        // Nothing chosen yet: gPickRow was emptied on loading.
        QVERIFY(傳回().isEmpty());
    }

    void unmatchedAndEmptyKeysListAll() {
        auto a = 開啟<frm會計科目輔助視窗>("XYZ");
        QCOMPARE(a->MSHFlexGrid1->列數(), 15);
        auto b = 開啟<frm會計科目輔助視窗>("");
        QCOMPARE(b->MSHFlexGrid1->列數(), 15);
    }

    void enterChoosesEveryColumn() {
        auto w = 開啟<frm會計科目輔助視窗>("410");
        // The key 410 lists 4101 and 4102, so row 2 is 4102.
        w->MSHFlexGrid1->設定目前列(2);
        w->MSHFlexGrid1->setFocus();
        QTest::keyClick(w->MSHFlexGrid1, Qt::Key_Return);
        QCOMPARE(w->result(), int(QDialog::Accepted));
        QCOMPARE(傳回(), QStringList({"4102", "銷貨退回折讓", "41", "營業收入", "借方"}));
    }

    void doubleClickAndRightButtonChoose() {
        auto w = 開啟<frm摘要輔助視窗>("收");
        QCOMPARE(欄(w->MSHFlexGrid1, 1), QStringList({"收利息", "收帳款"}));
        // The model counts rows from 0, so index 1 is the second listed row. The list is ordered
        // by text, which puts 收利息 (00003) first and makes this row 00001. The click goes to the
        // viewport, where an item view receives its mouse events.
        const QRect 第二列 = w->MSHFlexGrid1->visualRect(w->MSHFlexGrid1->model()->index(1, 0));
        QTest::mouseDClick(w->MSHFlexGrid1->viewport(), Qt::LeftButton, {}, 第二列.center());
        QCOMPARE(傳回(), QStringList({"00001", "收帳款", "甲"}));

        auto v = 開啟<frm摘要輔助視窗>("付");
        // The press lands on column 1, yet the whole row must come back, code included.
        const QRect 第一列 = v->MSHFlexGrid1->visualRect(v->MSHFlexGrid1->model()->index(0, 1));
        QTest::mousePress(v->MSHFlexGrid1->viewport(), Qt::RightButton, {}, 第一列.center());
        QCOMPARE(v->result(), int(QDialog::Accepted));
        QCOMPARE(傳回(), QStringList({"00002", "付帳款"}));
    }

    void escLeavesNothingChosen() {
        auto w = 開啟<frm摘要輔助視窗>("");
        QTest::keyClick(w->MSHFlexGrid1, Qt::Key_Escape);
        QCOMPARE(w->result(), int(QDialog::Rejected));
        QVERIFY(!w->isVisible());
        QVERIFY(傳回().isEmpty());
    }

    void openingFunctionReturnsTheChoice() {
        // Queued before the opening call, which does not return until the dialog is closed. Enter
        // is sent without choosing a row first, so the single listed row must already be current.
        在模態中([](QWidget* w) {
            QVERIFY(w);
            auto* 表格 = w->findChild<清單表格*>("MSHFlexGrid1");
            QCOMPARE(表格->列數(), 1);
            QTest::keyClick(表格, Qt::Key_Return);
        });
        const QVector<QVariant> r = 開啟會計科目輔助視窗("1102");
        QCOMPARE(r.value(0).toString(), QString("1102"));
        QCOMPARE(r.value(1).toString(), QString("銀行存款"));
        QCOMPARE(交接區().gPickKey, QString("1102"));

        在模態中([](QWidget* w) {
            QVERIFY(w);
            QTest::keyClick(w, Qt::Key_Escape);
        });
        // value(0) yields an invalid QVariant when the vector is empty, so this holds for an empty
        // row as well as for an empty first cell.
        QVERIFY(開啟摘要輔助視窗("收").value(0).toString().isEmpty());
    }

    void placedLowAtTheLeftBesideOtherWindows() {
        // Has to stay visible while the pick-list opens, since the placement is checked with
        // another window on screen.
        QWidget 其他;
        其他.show();
        auto w = 開啟<frm會計科目輔助視窗>("");
        QCOMPARE(w->frameGeometry().left(), 1150 / 15);
        // QRect::bottom() is top + height - 1, so 1 is added to get the real lower edge. The
        // division is whole: 11858 / 15 gives 790, and 1150 / 15 above gives 76.
        QCOMPARE(w->frameGeometry().bottom() + 1, 11858 / 15);
    }

    void listingErrorShowsItsTitle() {
        g().g連線字串 = 連線設定::組成(db->資料夾() + "/missing/none.mdb", "x");
        交接區().gPickKey = "";
        // Built directly, because 開啟 waits for a row and this listing never gets one.
        frm會計科目輔助視窗 w;
        w.show();
        QTRY_VERIFY_WITH_TIMEOUT(!記錄->紀錄().isEmpty(), 5000);
        QCOMPARE(記錄->紀錄().last().標題, QString("取得所有會計目科資料錯誤"));
        QCOMPARE(w.MSHFlexGrid1->列數(), 0);
    }
};

QTEST_MAIN(PickListTest)
#include "輔助視窗測試.moc"
