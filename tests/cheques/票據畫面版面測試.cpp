// The cheque slip forms (cashing of both sides, collection) on a small
// (800 x 600) and a large (1280 x 1024) screen: inside the screen, every box
// of the slip shown and clickable with its caption right before it, nothing
// cut or scrolled sideways, also with the longest contents; and their pick
// windows of cheques showing slip numbers and amounts whole.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "cheques/collection/frm票據代收作業.h"
#include "cheques/frm應收票據兌現.h"
#include "picklists/forms/挑選視窗.h"
#include "platform/forms/單據表單.h"
#include "platform/forms/視窗範圍.h"
#include "platform/grid/試算表格.h"
#include "support/單據表單夾具.h"
#include "support/模態時.h"
#include "support/欄位位置檢查.h"

namespace {

struct 票據畫面 {
    const char* 表單;
    std::function<單據表單*()> 建立;
    QStringList 控制項;  // what the slip shows, whatever the screen
};

const QVector<票據畫面>& 三種畫面() {
    static const QStringList 兌現{"txt兌現單號", "txt日期",      "txt銀行名稱",  "scmd銀行代號",
                                  "txt帳號",     "txt到期日_起", "txt到期日_末", "scmd顯示資料",
                                  "fml明細",     "lbl合計",      "scmd明細新增", "scmd刪除",
                                  "scmd輔助"};
    static const QVector<票據畫面> t{
        {"frm應付票據兌現", [] { return new frm應付票據兌現; }, 兌現},
        {"frm應收票據兌現", [] { return new frm應收票據兌現; }, 兌現},
        {"frm票據代收作業",
         [] { return new frm票據代收作業; },
         {"txt代收單號", "txt代收日期", "txt銀行名稱", "scmd銀行代號", "txt銀行代號", "txt帳號",
          "txt會計科目代號", "scmd會計科目", "lbl科目名稱", "fml明細", "scmd明細新增", "scmd刪除",
          "scmd輔助"}},
    };
    return t;
}

// A slip number of a day (10 digits), as the pick windows list them.
const QString 長單號 = QStringLiteral("1151218001");

}  // namespace

class ChequeScreenLayoutTest : public QObject, public SlipFormFixture {
    Q_OBJECT

    單據表單* 開表單(const 票據畫面& 例, QSize 螢幕) {
        設定可用螢幕範圍([螢幕] { return QRect(QPoint(0, 0), 螢幕); });
        auto* f = 例.建立();
        f->setAttribute(Qt::WA_DeleteOnClose);
        開啟的 << f;
        f->show();
        if (!QTest::qWaitForWindowExposed(f)) return nullptr;
        if (!QTest::qWaitFor([f] { return !f->首次啟動(); }, 5000)) return nullptr;
        QTest::qWait(50);
        return f;
    }

    // Every short box (a number, a date, a code) at its longest entry in
    // digits, the bank and account at long real contents.
    static void 填滿(QWidget* f) {
        for (auto* e : f->findChildren<QLineEdit*>())
            if (e->isVisible() && e->maxLength() > 0 && e->maxLength() <= 10 &&
                !qobject_cast<試算表格*>(e->parentWidget()))
                e->setText(QString(e->maxLength(), QLatin1Char('0')));
        f->findChild<QLineEdit*>("txt銀行名稱")->setText("台灣中小企業銀行股份有限公司");
        f->findChild<QLineEdit*>("txt帳號")->setText("0123-4567-8901-234567");
        if (auto* l = f->findChild<QLabel*>("lbl科目名稱")) l->setText("銀行存款－第一商業銀行");
        if (auto* l = f->findChild<QLabel*>("lbl合計")) l->setText("123,456,789");
        QTest::qWait(50);  // the nested layouts settle
    }

  private slots:
    void init() {
        開始(QDateTime(QDate(2026, 12, 18), QTime(9, 0)));
        執行(
            "INSERT OR REPLACE INTO 會計科目資料 (會計科目, 科目名稱) VALUES ('1102', '銀行存款')");
        執行("INSERT INTO 廠商資料 (廠商代號, 廠商簡稱) VALUES ('V1', '大新企業')");
        執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱) VALUES ('C1', '永和實業')");
        執行("INSERT INTO 銀行資料 (銀行代號, 銀行名稱, 帳號) VALUES ('01', '台銀', '123-4')");
        for (const QString& 號 : {長單號, QStringLiteral("1151218002")}) {
            執行(
                "INSERT INTO 付款銷帳資料 (付款單號, 廠商代號, 付款銀行, 支票金額, 支票號碼, "
                "到期日) "
                "VALUES (?, 'V1', '台銀', 12345678, 'AB12345678', '1151231')",
                {號});
            執行(
                "INSERT INTO 收款銷帳資料 (銷帳單號, 客戶代號, 票面銀行, 入帳銀行, 外埠, 支票金額, "
                "支票號碼, 到期日) VALUES (?, 'C1', '第一銀行', '台銀', '0', 12345678, "
                "'AB12345678', '1151231')",
                {號});
        }
    }
    void cleanup() {
        設定可用螢幕範圍({});
        QVERIFY(結束());
    }

    void formsFitTheScreen() {
        for (const QSize 螢幕 : {QSize(800, 600), QSize(1280, 1024)}) {
            for (const 票據畫面& 例 : 三種畫面()) {
                const QString 何 = QStringLiteral("%1 at %2x%3: ")
                                       .arg(例.表單)
                                       .arg(螢幕.width())
                                       .arg(螢幕.height());
                QWidget* f = 開表單(例, 螢幕);
                QVERIFY2(f, qPrintable(何 + "not opened"));
                QVERIFY2(f->frameGeometry().width() <= 螢幕.width(), qPrintable(何 + "too wide"));
                for (const QString& 名 : 例.控制項) {
                    auto* w = f->findChild<QWidget*>(名);
                    QVERIFY2(w && w->isVisible(), qPrintable(何 + 名 + " not shown"));
                }
                填滿(f);
                const QStringList 問題 = 版面問題(f) + 欄位位置問題(f);
                QVERIFY2(問題.isEmpty(), qPrintable(何 + 問題.join("\n")));
                QVERIFY(關閉表單(*記錄));
                開啟的.clear();
            }
        }
    }

    // The pick window of 明細新增 lists every cheque the slip may take, each
    // number and amount whole in its column.
    void pickWindowsShowNumbersWhole() {
        for (const 票據畫面& 例 : 三種畫面()) {
            auto* f = 開表單(例, QSize(1280, 1024));
            QVERIFY2(f, 例.表單);
            if (auto* c = f->findChild<試算表格*>("fml明細");
                QString(例.表單) == "frm票據代收作業") {
                // A new slip lists every uncollected cheque: take one off first.
                c->setFocus();
                c->設定作用中儲存格(1, 1);
                f->findChild<QPushButton*>("scmd刪除")->click();
            }
            QStringList 問題;
            int 列數 = 0;
            模態時<挑選視窗>([&](挑選視窗& w) {
                QTest::qWait(20);
                列數 = w.MSHFlexGrid1->model()->rowCount();
                問題 = 清單表格問題(w.MSHFlexGrid1);
                w.reject();
            });
            f->findChild<QPushButton*>("scmd明細新增")->click();
            QVERIFY2(列數 >= 1, 例.表單);
            QVERIFY2(問題.isEmpty(), qPrintable(QString(例.表單) + ": " + 問題.join("\n")));
            QVERIFY(關閉表單(*記錄));
            開啟的.clear();
        }
    }
};

QTEST_MAIN(ChequeScreenLayoutTest)
#include "票據畫面版面測試.moc"
