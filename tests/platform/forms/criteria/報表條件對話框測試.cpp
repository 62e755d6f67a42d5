// The report-criteria dialog kit on small dialogs of the test's own: a month
// range and a customer range with its list; the slip rows declared from a
// slip's word; against a real database.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QtTest>

#include "platform/database/資料庫.h"
#include "platform/forms/主檔表單.h"
#include "platform/forms/報表條件對話框.h"
#include "platform/forms/訊息.h"
#include "platform/reporting/報表查詢來源.h"
#include "platform/reporting/報表資料來源.h"
#include "platform/system/系統.h"
#include "support/暫存資料庫.h"

namespace {

// A month range and a customer range; the run reads the customers' codes in
// the criteria and records what reached the output.
class 測試條件對話框 : public 報表條件對話框 {
  public:
    // Pointers to the two boxes that 加入日期範圍 made, kept so a test can type into them directly.
    QLineEdit* 月起;
    QLineEdit* 月末;
    日期範圍 日;
    bool 日期模式 = false;  // the date range is used only in date mode
    代號範圍 客戶;
    QStringList 挑選鍵;         // the keys the pick-list was opened with
    QStringList 挑選回答;       // what the pick-list answers
    QVector<QStringList> 輸出;  // each run's rows, column 0
    bool 輸出失敗 = false;
    // Counts the calls of 條件已載入. It stays 0 when the customer list turns out empty, which is how
    // noCustomers tells that the defaults step was skipped.
    int 已載入 = 0;

    // The declaration is opened by 宣告對話框 and ended by 完成宣告, with the ranges and buttons added in
    // between. Parameter numbers given here count from 1 while 參數() counts from 0, so the month
    // range's 5 and 6 are read back as 參數(4) and 參數(5).
    測試條件對話框() {
        宣告對話框("frm測試", "測試");
        const auto 月 = 加入日期範圍({.標籤 = "請款年月:", .起名稱 = "txt請款年月_起",
                                     .末名稱 = "txt請款年月_末", .種類 = 日期種類::月份,
                                     .錯誤訊息 = "「請款年月」日期輸入錯誤!", .起參數 = 5,
                                     .末參數 = 6});
        月起 = 月.起;
        月末 = 月.末;
        // 使用中 is asked when the criteria are checked, not when the range is declared. A test can
        // therefore set 日期模式 on a dialog that is already open. The lambda holds this, so it is
        // valid only as long as the dialog.
        日 = 加入日期範圍({.標籤 = "銷貨日期:", .起名稱 = "txt日期_起", .末名稱 = "txt日期_末",
                           .錯誤訊息 = "「銷貨日期」日期輸入錯誤!", .起參數 = 3, .末參數 = 4,
                           .使用中 = [this] { return 日期模式; }});
        // The pick-list is replaced by a lambda that notes the key it was opened with and returns
        // the answer the test has prepared. An empty answer stands for a cancelled list. The codes
        // go out as parameters 1 and 2.
        客戶 = 加入代號範圍(對象代號範圍(
            "客戶", "客　　戶:",
            [this](const QString& 鍵) {
                挑選鍵 << 鍵;
                return 挑選回答;
            },
            1, 2));
        加入按鈕("ssc列印", "列印", [this] { 執行(); });
        加入離開按鈕();
        完成宣告();
    }
    // A refused check ends the run before anything is queried or handed over. The query takes its
    // bounds from the handed-over parameters, not from the boxes, so the rows it finds also prove
    // that the hand-over came before the query and carried the right values.
    void 執行() {
        if (!檢查條件()) return;
        執行報表({.查詢 =
                      [](資料庫連線& cn) {
                          // BETWEEN includes both ends and compares text, so "" to "zzzzzzzzzz"
                          // takes in C1, C2 and C5, while C2 to C1 finds nothing.
                          return 轉為列印陣列(cn.查詢(
                              "SELECT 客戶代號 FROM 客戶資料 WHERE 客戶代號 BETWEEN ? AND ? "
                              "ORDER BY 客戶代號",
                              {參數(0), 參數(1)}));
                      },
                  .輸出 =
                      [this](const 列印陣列& 列) {
                          // Thrown before the rows are recorded, so a failed output leaves no
                          // entry in 輸出.
                          if (輸出失敗) throw 資料庫錯誤(錯誤種類::一般錯誤, 1, "版面壞了");
                          QStringList r;
                          for (int i = 0; i < 列.列數(); ++i) r << 列.文字(0, i);
                          輸出 << r;
                      }});
    }
    // Static because the print hand-over set up in init() knows no dialog; it writes here and the
    // dialog's query reads from here.
    static QStringList& 交付();
    // value() gives an empty string for an index past the end, so a shorter parameter list reads
    // as "nothing handed over" instead of failing.
    static QString 參數(int i) { return 交付().value(i); }

  protected:
    // Counts the call, then passes it on. Without the call to the base class its own work after
    // loading would be lost.
    void 條件已載入() override {
        ++已載入;
        報表條件對話框::條件已載入();
    }
};

// A dialog for checking the declared rows alone: its button runs no report, it only keeps the
// result of the last check in 通過.
class 單據條件對話框 : public 報表條件對話框 {
  public:
    單據範圍 範圍;
    日期範圍 期間;
    bool 通過 = false;

    // 產品面板: the product rows in a panel of that name ("": none).
    explicit 單據條件對話框(const QString& 產品面板) {
        宣告對話框("frm測試", "測試");
        // The word 採購 goes into the labels and messages, such as "採購日期:". The length 9 limits both
        // slip number boxes and also sets the default upper end, nine z's. The vendor range gets
        // an empty pick-list function.
        範圍 = 加入單據範圍({.單據 = "採購",
                             .單號長度 = 9,
                             .對象 = 對象代號範圍("廠商", "廠　　商:", {}),
                             .產品面板 = 產品面板});
        // A second date range beside the slip's own, made from another word, so that a test can
        // tell the two apart by label, box name and message.
        期間 = 加入日期範圍(單據日期範圍("銷貨"));
        加入按鈕("ssc列印", "列印", [this] { 通過 = 檢查條件(); });
        完成宣告();
    }
};

// Looks through the labels at any depth below w, so those inside a panel are found too. The text
// must match exactly, including the full-width spaces and the colon.
bool 有標籤(QWidget* w, const QString& 文字) {
    for (QLabel* l : w->findChildren<QLabel*>())
        if (l->text() == 文字) return true;
    return false;
}

QStringList& 測試條件對話框::交付() {
    // Six empty strings, one for each parameter number the dialog declares. The list outlives a
    // single test, so init() must reset it.
    static QStringList 值(6);
    return 值;
}

}  // namespace

// Each test gets a fresh temporary database, a fixed clock and a form environment from init(), and
// cleanup() takes them away again. Records the dialog should list on opening must be added before
// 開啟() is called.
class CriteriaDialogTest : public QObject {
    Q_OBJECT
    暫存資料庫* 庫_ = nullptr;

    // Opens a connection of its own for each statement, so test data is written apart from the
    // connection the dialog uses. Works only between init() and cleanup(), while 庫_ is set.
    void 執行(const QString& sql, const QVariantList& p = {}) {
        資料庫連線 cn(庫_->連線字串());
        cn.執行(sql, p);
    }
    // 停用 is a date of seven digits with the year counted from 1911, so "1120101" is 1 January
    // 2023.
    void 加客戶(const QString& 代號, const QString& 簡稱, const QString& 停用 = {}) {
        執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 停用日期) VALUES (?, ?, ?)",
             {代號, 簡稱, 停用});
    }
    template <typename 對話框 = 測試條件對話框, typename... 引數>
    對話框* 開啟(引數&&... 引) {
        // The caller gets a plain pointer and does not delete it: the dialog is destroyed after it
        // is closed, as closing() checks. Nothing may use the pointer after close().
        auto* f = new 對話框(std::forward<引數>(引)...);
        f->show();
        // A window that is not exposed only gives a warning and the test goes on. The list may
        // still be loading on return, so callers wait with QTRY for 條件已就緒() or for a message.
        if (!QTest::qWaitForWindowExposed(f)) qWarning("dialog not exposed");
        QCoreApplication::processEvents();
        return f;
    }

    void 加廠商() {
        執行("INSERT INTO 廠商資料 (廠商代號, 廠商簡稱) VALUES ('V1', '甲'), ('V2', '乙')");
    }

  private slots:
    void init() {
        // The default dates depend on today, so the clock is fixed. 2024 - 1911 = 113, which makes
        // the current month 11305 and its days 1130501 to 1130531.
        系統時鐘::固定(QDateTime(QDate(2024, 5, 20), QTime(9, 0)));
        庫_ = new 暫存資料庫;
        記錄表單環境 e;
        // Reads 庫_ at the time of the call, so the environment must not be used after the database
        // has been deleted.
        e.連線字串 = [this] { return 庫_->連線字串(); };
        e.交付列印 = [](const 列印交付& x) { 測試條件對話框::交付() = x.參數; };
        e.日期有效 = [](const QString& d) {
            // An empty date counts as valid. Otherwise it must have seven characters, split 3-2-2:
            // "1130532" becomes 2024, month 5, day 32, which QDate refuses.
            return d.isEmpty() ||
                   (d.size() == 7 &&
                    QDate(d.left(3).toInt() + 1911, d.mid(3, 2).toInt(), d.mid(5, 2).toInt())
                        .isValid());
        };
        設定記錄表單環境(e);
        // Clears what the test before handed over; otherwise a refused run could seem to have
        // handed over old values.
        測試條件對話框::交付() = QStringList(6);
    }
    void cleanup() {
        // The environment goes first, because its connection lambda still reads 庫_.
        設定記錄表單環境({});
        delete 庫_;
        庫_ = nullptr;
    }

    // No customer: the message, empty boxes, the defaults never put in.
    void noCustomers() {
        // The recorder has to exist before the dialog opens, since the message comes from loading
        // the list and not from a click.
        訊息記錄器 記錄;
        auto* f = 開啟();
        QTRY_COMPARE(記錄.紀錄().size(), 1);
        QCOMPARE(記錄.最後內容(), QString("請先新增「客戶資料」!"));
        QCOMPARE(記錄.最後標題(), QString("訊息"));
        QCOMPARE(記錄.紀錄().last().圖示, 訊息圖示::資訊);
        QVERIFY(f->isEnabled());
        QVERIFY(!f->條件已就緒());
        QCOMPARE(f->已載入, 0);
        QVERIFY(f->月起->text().isEmpty());
        QVERIFY(f->客戶.起->text().isEmpty());
        f->close();
    }

    // A broken customer table: its error under the list's title.
    void listError() {
        執行("DROP TABLE 客戶資料");
        // The table exists again but without the short name column, so reading the list fails with
        // a database error instead of finding no customers.
        執行("CREATE TABLE 客戶資料 (客戶代號 TEXT)");
        訊息記錄器 記錄;
        auto* f = 開啟();
        QTRY_COMPARE(記錄.紀錄().size(), 1);
        QCOMPARE(記錄.最後標題(), QString("取得所有客戶資料錯誤"));
        QVERIFY(!f->條件已就緒());
        f->close();
    }

    // The list is loaded once: the current month, the first and last
    // customer (deactivated ones included) with their short names.
    void defaults() {
        // Added out of order, with spaces around one name and a deactivation date on C1, so the
        // expected ends C1 and C9 show that the list is sorted, the name trimmed and the
        // deactivated customer kept.
        加客戶("C2", "乙");
        加客戶("C1", " 甲 ", "1120101");
        加客戶("C9", "壬");
        訊息記錄器 記錄;
        auto* f = 開啟();
        QTRY_VERIFY(f->條件已就緒());
        QCOMPARE(f->月起->text(), QString("11305"));
        QCOMPARE(f->月末->text(), QString("11305"));
        QCOMPARE(f->客戶.起->text(), QString("C1"));
        QCOMPARE(f->客戶.起簡稱->text(), QString("甲"));
        QCOMPARE(f->客戶.末->text(), QString("C9"));
        QCOMPARE(f->客戶.末簡稱->text(), QString("壬"));
        QCOMPARE(f->focusWidget(), f->月起);
        QVERIFY(記錄.紀錄().isEmpty());
        QCOMPARE(f->findChild<QLineEdit*>("txt客戶代號(1)"), f->客戶.末);
        // typing changes the code: the label no longer names it; the whole
        // text is selected on entering the box
        f->客戶.末->setFocus();
        // The typed letter replaces "C9" because entering the box selected it; otherwise the
        // result would be "C9X". It also comes out in upper case.
        QTest::keyClicks(f->客戶.末, "x");
        QCOMPARE(f->客戶.末->text(), QString("X"));
        QVERIFY(f->客戶.末簡稱->text().isEmpty());
        f->close();
    }

    // 補零後 is the text expected in the first box after the click, and 焦點 names the box that gets
    // the focus on a refusal, empty where the run passes.
    void monthBoxes_data() {
        QTest::addColumn<QString>("起");
        QTest::addColumn<QString>("末");
        QTest::addColumn<QString>("補零後");
        QTest::addColumn<bool>("通過");
        QTest::addColumn<QString>("焦點");
        // Year 99, month 12: the four digits gain a leading zero to reach the five of a year and
        // month.
        QTest::newRow("four digits padded") << "9912" << "11305" << "09912" << true << "";
        QTest::newRow("month 13") << "11313" << "11305" << "11313" << false << "txt請款年月_起";
        QTest::newRow("empty first") << "" << "11305" << "" << false << "txt請款年月_起";
        QTest::newRow("empty last") << "11301" << "" << "11301" << false << "txt請款年月_末";
        // The check looks at each end by itself, so a first month later than the last is accepted
        // and handed over as typed.
        QTest::newRow("first after last") << "11306" << "11305" << "11306" << true << "";
    }
    void monthBoxes() {
        QFETCH(QString, 起);
        QFETCH(QString, 末);
        QFETCH(QString, 補零後);
        QFETCH(bool, 通過);
        QFETCH(QString, 焦點);
        // One customer is enough; with none the dialog would never become ready.
        加客戶("C1", "甲");
        訊息記錄器 記錄;
        auto* f = 開啟();
        QTRY_VERIFY(f->條件已就緒());
        f->月起->setText(起);
        f->月末->setText(末);
        f->findChild<QPushButton*>("ssc列印")->click();
        QCOMPARE(f->月起->text(), 補零後);
        if (通過) {
            QVERIFY(記錄.最後內容() != "「請款年月」日期輸入錯誤!");
            // 參數(4) is parameter 5, the first month, and must be the padded text rather than what
            // was typed.
            QCOMPARE(測試條件對話框::參數(4), 補零後);
        } else {
            QCOMPARE(記錄.紀錄().size(), 1);
            QCOMPARE(記錄.最後內容(), QString("「請款年月」日期輸入錯誤!"));
            QCOMPARE(記錄.最後標題(), QString("錯誤"));
            QCOMPARE(記錄.紀錄().last().圖示, 訊息圖示::驚嘆);
            QCOMPARE(f->focusWidget()->objectName(), 焦點);
            QVERIFY(f->輸出.isEmpty());
            QCOMPARE(測試條件對話框::參數(4), QString());  // nothing handed over
        }
        f->close();
    }

    // A range whose mode is off is neither checked nor handed over.
    void rangeInUse_data() {
        // 參數3 is what parameter 3 should hold after the click. It is empty both when the range is
        // off and when the run is refused; the month parameter tells these two cases apart.
        QTest::addColumn<bool>("日期模式");
        QTest::addColumn<QString>("日起");
        QTest::addColumn<bool>("通過");
        QTest::addColumn<QString>("參數3");
        QTest::newRow("off: a bad date passes") << false << "1131340" << true << "";
        QTest::newRow("on: a bad date refused") << true << "1131340" << false << "";
        QTest::newRow("on: a date handed over") << true << "1130105" << true << "1130105";
        QTest::newRow("on: six digits padded") << true << "990105" << true << "0990105";
    }
    void rangeInUse() {
        QFETCH(bool, 日期模式);
        QFETCH(QString, 日起);
        QFETCH(bool, 通過);
        QFETCH(QString, 參數3);
        加客戶("C1", "甲");
        訊息記錄器 記錄;
        auto* f = 開啟();
        QTRY_VERIFY(f->條件已就緒());
        f->日期模式 = 日期模式;
        f->日.起->setText(日起);
        f->findChild<QPushButton*>("ssc列印")->click();
        QCOMPARE(f->輸出.size(), 通過 ? 1 : 0);
        QCOMPARE(測試條件對話框::參數(2), 參數3);
        // The month was valid in each row, so it is handed over whenever the run passes. This
        // shows that an empty parameter 3 in the "off" row comes from the unused range, and that a
        // refusal holds back the valid values too.
        QCOMPARE(測試條件對話框::參數(4), 通過 ? QString("11305") : QString());
        if (!通過) {
            QCOMPARE(記錄.最後內容(), QString("「銷貨日期」日期輸入錯誤!"));
            QCOMPARE(f->focusWidget(), f->日.起);
        }
        f->close();
    }

    // Four digits get their "0" when the box is left.
    void monthPaddedOnLeaving() {
        加客戶("C1", "甲");
        auto* f = 開啟();
        QTRY_VERIFY(f->條件已就緒());
        f->月起->setFocus();
        f->月起->clear();
        // The letters are dropped as they are typed, leaving "1234". The zero is not added until
        // the focus moves to the other box.
        QTest::keyClicks(f->月起, "12a3x4");  // digits only
        QCOMPARE(f->月起->text(), QString("1234"));
        f->月末->setFocus();
        QCOMPARE(f->月起->text(), QString("01234"));
        f->close();
    }

    void enterLookUp_data() {
        QTest::addColumn<QString>("打入");
        QTest::addColumn<QString>("標籤原有");   // the label before Enter
        QTest::addColumn<QStringList>("挑選");   // the pick-list's answer
        QTest::addColumn<QString>("代號");
        QTest::addColumn<QString>("簡稱");
        QTest::addColumn<bool>("開啟挑選");
        QTest::newRow("code") << "c2" << "" << QStringList{} << "C2" << "乙" << false;
        QTest::newRow("short name") << "乙" << "" << QStringList{} << "C2" << "乙" << false;
        QTest::newRow("deactivated") << "甲" << "" << QStringList{} << "C1" << "甲" << false;
        // The picked code and name are trimmed and taken as they are: C3 is not among the
        // customers added by the test.
        QTest::newRow("picked") << "丙" << "" << QStringList{"C3 ", " 丙"} << "C3" << "丙"
                                << true;
        // Without a name in the label the typed text stands for no known customer, so cancelling
        // empties the box. In the next row the label already shows a name, and blank answers leave
        // both code and label alone.
        QTest::newRow("cancelled, no name") << "zz" << "" << QStringList{} << "" << "" << true;
        QTest::newRow("cancelled, name shown") << "C7" << "舊名" << QStringList{"", ""} << "C7"
                                               << "舊名" << true;
    }
    void enterLookUp() {
        QFETCH(QString, 打入);
        QFETCH(QString, 標籤原有);
        QFETCH(QStringList, 挑選);
        QFETCH(QString, 代號);
        QFETCH(QString, 簡稱);
        QFETCH(bool, 開啟挑選);
        加客戶("C1", "甲", "1120101");
        加客戶("C2", "乙");
        訊息記錄器 記錄;
        auto* f = 開啟();
        QTRY_VERIFY(f->條件已就緒());
        f->挑選回答 = 挑選;
        f->客戶.起->setFocus();
        // Latin text is sent as key strokes so that it passes through the box's own upper-casing.
        // Chinese text can't be typed with keyClicks and is set directly.
        if (打入.at(0).isLetter() && 打入.at(0).unicode() < 128) {
            f->客戶.起->clear();
            QTest::keyClicks(f->客戶.起, 打入);
        } else {
            f->客戶.起->setText(打入);
        }
        // Set after the typing, because a change of the code clears the label.
        f->客戶.起簡稱->setText(標籤原有);
        QTest::keyClick(f->客戶.起, Qt::Key_Return);
        QCOMPARE(f->客戶.起->text(), 代號);
        QCOMPARE(f->客戶.起簡稱->text(), 簡稱);
        // The list is opened with the upper-case text, "ZZ" for a typed "zz", and not at all when
        // the code or short name was found on record.
        QCOMPARE(f->挑選鍵, 開啟挑選 ? QStringList{打入.toUpper()} : QStringList{});
        // Enter still moves on
        QCOMPARE(f->focusWidget(), f->客戶.末);
        QVERIFY(記錄.紀錄().isEmpty());
        f->close();
    }

    void runBoxes_data() {
        QTest::addColumn<QString>("起");
        QTest::addColumn<QString>("末");
        QTest::addColumn<QString>("錯誤");    // the refusal ("": run)
        QTest::addColumn<QStringList>("交付");  // 參數1, 參數2
        QTest::addColumn<QStringList>("列");
        QTest::newRow("codes") << "C1" << "C2" << "" << QStringList{"C1", "C2"}
                               << QStringList{"C1", "C2"};
        QTest::newRow("short names") << "乙" << "乙" << "" << QStringList{"C2", "C2"}
                                     << QStringList{"C2"};
        // An empty first end stays "", and an empty last end becomes ten z's, the length of the
        // code box, which sorts after these codes.
        QTest::newRow("empty ends open") << "" << "" << "" << QStringList{"", "zzzzzzzzzz"}
                                         << QStringList{"C1", "C2", "C5"};
        // C5 is added once the dialog is ready, so it is missing from the list loaded on opening,
        // yet the run must still accept it.
        QTest::newRow("added after opening") << "C5" << "" << "" << QStringList{"C5", "zzzzzzzzzz"}
                                             << QStringList{"C5"};
        QTest::newRow("typo refused") << "C1" << "CX" << "txt客戶代號(1)" << QStringList{"", ""}
                                      << QStringList{};
    }
    void runBoxes() {
        QFETCH(QString, 起);
        QFETCH(QString, 末);
        QFETCH(QString, 錯誤);
        QFETCH(QStringList, 交付);
        QFETCH(QStringList, 列);
        加客戶("C1", "甲", "1120101");
        加客戶("C2", "乙");
        訊息記錄器 記錄;
        auto* f = 開啟();
        QTRY_VERIFY(f->條件已就緒());
        // Must come after the wait, or the list loaded on opening might already hold C5.
        加客戶("C5", "戊");
        f->客戶.起->setText(起);
        f->客戶.末->setText(末);
        f->findChild<QPushButton*>("ssc列印")->click();
        if (!錯誤.isEmpty()) {
            QCOMPARE(記錄.最後內容(), QString("「客戶」輸入錯誤!"));
            QCOMPARE(記錄.最後標題(), QString("錯誤"));
            QCOMPARE(f->focusWidget()->objectName(), 錯誤);
            QCOMPARE(f->客戶.末->text(), 末);  // kept for mending
            QVERIFY(f->輸出.isEmpty());
        } else {
            QVERIFY(記錄.紀錄().isEmpty());
            // Exactly one run, with exactly these rows.
            QCOMPARE(f->輸出, QVector<QStringList>{列});
            // A short name has been replaced in the box by its code, so 乙 now reads C2.
            QCOMPARE(f->客戶.起->text(), 交付.at(0));
        }
        QCOMPARE(測試條件對話框::參數(0), 交付.at(0));
        QCOMPARE(測試條件對話框::參數(1), 交付.at(1));
        QVERIFY(f->isVisible());
        f->close();
    }

    // Nothing found: the message, no output; an output error under the run's
    // title; the dialog stays open after both.
    void runEmptyAndError() {
        加客戶("C1", "甲");
        加客戶("C2", "乙");
        訊息記錄器 記錄;
        auto* f = 開啟();
        QTRY_VERIFY(f->條件已就緒());
        // Both codes are on record, so the check passes; the reversed range is what leaves the
        // query without rows.
        f->客戶.起->setText("C2");
        f->客戶.末->setText("C1");
        f->findChild<QPushButton*>("ssc列印")->click();
        QCOMPARE(記錄.最後內容(), QString("查無任何資料!"));
        QCOMPARE(記錄.最後標題(), QString("訊息"));
        QCOMPARE(記錄.紀錄().last().圖示, 訊息圖示::驚嘆);
        QVERIFY(f->輸出.isEmpty());
        // C2 to C2 finds one row, which is needed for the run to get as far as the failing output.
        f->客戶.末->setText("C2");
        f->輸出失敗 = true;
        f->findChild<QPushButton*>("ssc列印")->click();
        QCOMPARE(記錄.最後內容(), QString("版面壞了"));
        QCOMPARE(記錄.最後標題(), QString("印表錯誤"));
        QVERIFY(f->isVisible());
        f->close();
    }

    // Esc, the toolbar's exit and 離開 close the dialog.
    void closing_data() {
        QTest::addColumn<int>("方式");
        QTest::newRow("Esc") << 0;
        QTest::newRow("toolbar exit") << 1;
        QTest::newRow("離開") << 2;
    }
    void closing() {
        QFETCH(int, 方式);
        加客戶("C1", "甲");
        // QPointer turns null once the dialog is destroyed, so the test proves that it is deleted
        // and not merely hidden. The wait at the end allows for deletion through the event loop.
        QPointer<測試條件對話框> f = 開啟();
        QTRY_VERIFY(f->條件已就緒());
        if (方式 == 0) QTest::keyClick(f->月起, Qt::Key_Escape);
        if (方式 == 1) {
            // The one toolbar button as the report dialogs caption it.
            QAction* 離開 = f->Toolbar1->findChild<QAction*>("exit");
            QCOMPARE(f->Toolbar1->actions(), QList<QAction*>{離開});
            QCOMPARE(離開->text(), QString("   離開   "));
            QCOMPARE(離開->toolTip(), QString("離開"));
            離開->trigger();
        }
        if (方式 == 2) f->findChild<QPushButton*>("ssc回前畫面_列印")->click();
        QTRY_VERIFY(f.isNull());
    }

    // The boxes under the slip's words, their widths and their first values;
    // the product rows in their panel when one is named.
    void rows_data() {
        QTest::addColumn<QString>("面板");
        QTest::newRow("plain") << "";
        QTest::newRow("product panel") << "pic產品";
    }
    void rows() {
        QFETCH(QString, 面板);
        加廠商();
        auto* f = 開啟<單據條件對話框>(面板);
        QTRY_VERIFY(f->條件已就緒());
        const auto& r = f->範圍;
        // Each entry is a box, its object name, its maximum length and its first text. Slip
        // numbers and product codes start open, from empty to z's filling the box, while the
        // vendor range starts at the first and last vendor on record.
        const QVector<std::tuple<QLineEdit*, QString, int, QString>> 框 = {
            {r.日期.起, "txt異動日期_起", 7, "1130501"},
            {r.日期.末, "txt異動日期_末", 7, "1130531"},
            {r.單號.起, "txt單號_起", 9, ""},
            {r.單號.末, "txt單號_末", 9, "zzzzzzzzz"},
            {r.對象.起, "txt廠商代號(0)", 10, "V1"},
            {r.對象.末, "txt廠商代號(1)", 10, "V2"},
            {r.產品.起, "txt產品代號_起", 15, ""},
            {r.產品.末, "txt產品代號_末", 15, QString(15, u'z')},
            {r.產品.名稱, "txt產品名稱", 50, ""},
            {f->期間.起, "txt日期_起", 7, "1130501"}};
        for (const auto& [t, 名, 長, 值] : 框) {
            // The pointer is checked first, so a box that was not made is reported by name instead
            // of crashing the next line.
            QVERIFY2(t, qPrintable(名));
            QCOMPARE(t->objectName(), 名);
            QCOMPARE(t->maxLength(), 長);
            QCOMPARE(t->text(), 值);
        }
        QCOMPARE(r.對象.末簡稱->text(), QString("乙"));
        for (const char* 標籤 :
             {"採購日期:", "採購單號:", "廠　　商:", "產品代號:", "產品名稱:", "銷貨日期:"})
            QVERIFY2(有標籤(f, QString::fromUtf8(標籤)), 標籤);
        if (面板.isEmpty()) {
            QVERIFY(!r.產品面板);
        } else {
            QVERIFY(r.產品面板);
            QCOMPARE(r.產品面板->objectName(), 面板);
            // The three product boxes must be inside the panel, while the vendor and date boxes
            // must stay outside it.
            for (QLineEdit* t : {r.產品.起, r.產品.末, r.產品.名稱})
                QVERIFY(r.產品面板->isAncestorOf(t));
            QVERIFY(!r.產品面板->isAncestorOf(r.對象.起));
            QVERIFY(!r.產品面板->isAncestorOf(f->期間.起));
        }
        f->close();
    }

    // A wrong date is refused under the message of its declaration, the box
    // focused; a vendor not on record under the vendor's name.
    void refused_data() {
        QTest::addColumn<QString>("框");
        QTest::addColumn<QString>("文字");
        QTest::addColumn<QString>("訊息");
        QTest::newRow("slip date") << "txt異動日期_末"
                                   << "1130532"
                                   << "「採購日期」日期輸入錯誤!";
        QTest::newRow("other date") << "txt日期_起"
                                    << "1131301"
                                    << "「銷貨日期」輸入錯誤!";
        QTest::newRow("vendor") << "txt廠商代號(1)"
                                << "V9"
                                << "「廠商」輸入錯誤!";
    }
    void refused() {
        QFETCH(QString, 框);
        QFETCH(QString, 文字);
        QFETCH(QString, 訊息);
        加廠商();
        auto* f = 開啟<單據條件對話框>(QString());
        QTRY_VERIFY(f->條件已就緒());
        訊息記錄器 記錄;
        // The untouched defaults must pass first, so the refusal after the second click can only
        // come from the one box changed in between.
        f->findChild<QPushButton*>("ssc列印")->click();
        QVERIFY(f->通過);
        QVERIFY(記錄.紀錄().isEmpty());
        auto* t = f->findChild<QLineEdit*>(框);
        QVERIFY(t);
        t->setText(文字);
        f->findChild<QPushButton*>("ssc列印")->click();
        QVERIFY(!f->通過);
        QCOMPARE(記錄.最後內容(), 訊息);
        QCOMPARE(記錄.最後標題(), QString("錯誤"));
        QCOMPARE(QApplication::focusWidget(), t);
        f->close();
    }
};

QTEST_MAIN(CriteriaDialogTest)
#include "報表條件對話框測試.moc"
