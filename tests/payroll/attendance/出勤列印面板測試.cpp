// The attendance forms' print panel through its widgets: the layout and
// condition options with their colours, the captions and box lengths, the
// category and printer rows by layout, what survives a reopen, the criteria
// each choice hands the layouts, the employee filter and pick, and the
// messages of an empty selection.

#include <QComboBox>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <functional>

#include "core/工作階段.h"
#include "payroll/attendance/frm出勤作業.h"
#include "payroll/personnel/frm人事輔助視窗.h"
#include "platform/forms/列印面板.h"
#include "platform/forms/視窗範圍.h"
#include "platform/forms/面板色彩.h"
#include "platform/grid/清單表格.h"
#include "platform/reporting/報表文件.h"
#include "platform/reporting/報表版面.h"
#include "platform/reporting/報表輸出.h"
#include "platform/reporting/字型對應.h"
#include "support/單據表單夾具.h"
#include "support/模態時.h"
#include "support/版面檢查.h"

namespace {

using 開啟表單 = std::function<出勤表單*()>;

QRadioButton* 選項(QWidget* p, const char* 群, int i) {
    return p->findChild<QRadioButton*>(QStringLiteral("%1(%2)").arg(QString::fromUtf8(群)).arg(i));
}

// The captions of an option group and which of them is drawn blue, grey or
// otherwise ("藍", "灰", "?") and ticked ("*").
QStringList 選項樣子(QWidget* p, const char* 群) {
    QStringList r;
    for (int i = 0; QRadioButton* o = 選項(p, 群, i); ++i) {
        const QColor c = 面板色彩::文字色(o);
        const QString 色 = c == 面板色彩::藍 ? "藍" : c == 面板色彩::灰 ? "灰" : "?";
        r << o->text() + "/" + 色 + (o->isChecked() ? "*" : "");
    }
    return r;
}

}  // namespace

class AttendancePrintPanelTest : public QObject, public SlipFormFixture {
    Q_OBJECT

    // The layouts the last clicks previewed or printed (objectName), and
    // whether the printer dialog was asked for.
    QStringList 輸出;
    QVector<bool> 對話框;

    開啟表單 表單(int k) {
        switch (k) {
            case 0:
                return [this] { return 開啟<frm加班作業系統>(); };
            case 1:
                return [this] { return 開啟<frm請假作業系統>(); };
        }
        return [this] { return 開啟<frm遲到扣款作業>(); };
    }
    static QLabel* 標籤(QWidget* p, const QString& 名) { return p->findChild<QLabel*>(名); }
    // Previews and says which layout was shown ("" none).
    QString 預覽(列印面板* p) {
        輸出.clear();
        p->ssc預覽列印->click();
        return 輸出.value(0);
    }

  private slots:
    void init() {
        開始(QDateTime(QDate(2024, 12, 5), QTime(9, 0)));
        g().g發薪方式 = "1";
        g().g發薪日期 = "05";
        執行(
            "INSERT INTO 員工資料 (員工代號, 員工姓名) VALUES ('A01', '王大明'), ('A02', "
            "'李小華')");
        執行("DELETE FROM 公司基本資料");
        執行("INSERT INTO 公司基本資料 (公司名稱) VALUES ('  大華公司  ')");
        // Overtime: only 加班費1 hours; A02's first part has none.
        執行(
            "INSERT INTO 加班資料 (加班單號, 員工代號, 員工姓名, 加班日期, 發薪月份, 類別, "
            "加班時間, 加班工時, 類別2, "
            "加班時間2, 加班工時2) VALUES "
            "('1131203001', 'A01', '王大明', '1131203', '1140105', '加班費1', '120', '2', "
            "'加班費2', '', ''), "
            "('1131204001', 'A02', '李小華', '1131204', '1140105', '加班費1', '', '', '加班費2', "
            "'', '')");
        執行(
            "INSERT INTO 請假資料 (請假單號, 請假日期, 發薪月份, 員工代號, 員工姓名, 請假類別, "
            "請假工時1, 請假工時2) "
            "VALUES ('1131203001', '1131203', '1140105', 'A01', '王大明', '事假', '1', '0'), "
            "('1131204001', '1131204', '1140105', 'A02', '李小華', '病假', '0', '4')");
        執行(
            "INSERT INTO 遲到資料 (遲到單號, 遲到日期, 發薪月份, 員工代號, 員工姓名, 遲到時間) "
            "VALUES "
            "('1131203001', '1131203', '1140105', 'A01', '王大明', '10'), "
            "('1131204001', '1131204', '1140105', 'A02', '李小華', '5')");
        輸出.clear();
        對話框.clear();
        報表輸出::設定預覽處理([this](報表版面& r) { 輸出 << r.objectName(); });
        報表輸出::設定列印處理([this](報表版面& r, bool 顯示) {
            輸出 << r.objectName();
            對話框 << 顯示;
            return true;
        });
    }
    void cleanup() {
        報表輸出::設定預覽處理({});
        報表輸出::設定列印處理({});
        QVERIFY(結束());
    }

    // Each form's panel as it opens: the layouts under "選擇報表" and the
    // conditions under "條件設定", (0) of each ticked and blue, the others
    // grey; the captions, the buttons and the box lengths.
    void optionsCaptionsAndLengths_data() {
        QTest::addColumn<int>("種類");
        QTest::addColumn<QStringList>("版面");
        QTest::addColumn<QString>("日期標籤");
        QTest::newRow("overtime") << 0
                                  << QStringList{"加班明細表/藍*", "加班確認單/灰", "加班總表/灰"}
                                  << "加班日期:";
        QTest::newRow("leave") << 1 << QStringList{"請假單/藍*", "請假明細表/灰", "請假確認單/灰"}
                               << "請假日期:";
        QTest::newRow("lateness") << 2 << QStringList{"遲到明細表/藍*", "遲到確認單/灰"}
                                  << "遲到日期:";
    }
    void optionsCaptionsAndLengths() {
        QFETCH(int, 種類);
        QFETCH(QStringList, 版面);
        QFETCH(QString, 日期標籤);
        auto* f = 表單(種類)();
        f->執行按鈕("print");
        auto* p = f->pic列印;
        QCOMPARE(選項樣子(p, "sopt選擇報表"), 版面);
        auto* 框 = 選項(p, "sopt選擇報表", 0)->parentWidget();
        QCOMPARE(qobject_cast<QGroupBox*>(框)->title(), QString("選擇報表"));
        QCOMPARE(p->Label21->text(), QString("條件設定"));
        QCOMPARE(選項樣子(p, "sopt條件設定"),
                 (QStringList{"列印單筆/藍*", "列印全部/灰", "列印範圍/灰"}));
        QVERIFY(!p->findChild<QComboBox*>("cbo報表"));
        // Nothing stands beside the conditions: they choose no record.
        QVERIFY(!p->lbl列印單筆->isVisible());
        QCOMPARE(標籤(p, "lbl列印範圍(0)")->text(), 日期標籤);
        QCOMPARE(標籤(p, "lbl列印範圍(2)")->text(), QString("員工姓名:"));
        QCOMPARE(p->findChild<QPushButton*>("scmd員工")->text(), QString("人事視窗"));
        QCOMPARE(p->txt列印範圍[0]->maxLength(), 7);
        QCOMPARE(p->txt列印範圍[1]->maxLength(), 7);
        QCOMPARE(p->txt列印範圍[2]->maxLength(), 20);
        QCOMPARE(p->ssc列印->text(), QString("列印"));
        QCOMPARE(p->ssc預覽列印->text(), QString("預覽列印"));
        QCOMPARE(p->ssc回前畫面_列印->text(), QString("回前畫面"));
        // The date caption leads the range row, the employee box's the row
        // below, with the pick button after the box.
        const auto 左上 = [f](QWidget* w) { return w->mapTo(f, QPoint(0, 0)); };
        QVERIFY(左上(標籤(p, "lbl列印範圍(0)")).x() < 左上(p->txt列印範圍[0]).x());
        QVERIFY(左上(p->txt列印範圍[2]).y() > 左上(p->txt列印範圍[0]).y());
        QVERIFY(左上(p->findChild<QPushButton*>("scmd員工")).x() > 左上(p->txt列印範圍[2]).x());
    }

    // On the smallest and a large screen, in the face the program draws
    // with, every layout's panel shows its texts whole inside the window.
    void panelFitsTheScreens() {
        const QFont 原字型 = QApplication::font();
        QApplication::setFont(對應字型(QStringLiteral("新細明體"), 9));
        const auto 還原 = qScopeGuard([&] {
            QApplication::setFont(原字型);
            設定可用螢幕範圍({});
        });
        for (const QSize 螢幕 : {QSize(800, 600), QSize(1280, 1024)}) {
            設定可用螢幕範圍([螢幕] { return QRect(QPoint(0, 0), 螢幕); });
            for (int k : {0, 1, 2}) {
                auto* f = 表單(k)();
                f->執行按鈕("print");
                auto* p = f->pic列印;
                // The longest leave type in the list.
                if (auto* 類 = p->findChild<QComboBox*>("cbo請假類別列印"))
                    類->setCurrentText("無薪假");
                for (int i = 0; QRadioButton* o = 選項(p, "sopt選擇報表", i); ++i) {
                    o->click();
                    QCoreApplication::processEvents();
                    const QString 何 = QStringLiteral("%1x%2 %3 %4: ")
                                           .arg(螢幕.width())
                                           .arg(螢幕.height())
                                           .arg(f->objectName(), o->text());
                    QVERIFY2(f->frameGeometry().width() <= 螢幕.width() &&
                                 f->frameGeometry().height() <= 螢幕.height(),
                             qPrintable(何 + "larger than the screen"));
                    const QStringList 問題 = 版面問題(f);
                    QVERIFY2(問題.isEmpty(), qPrintable(何 + 問題.join('\n')));
                }
                QVERIFY(關閉表單(*記錄));
            }
        }
    }

    // A click on a layout recolours the group; the overtime summary hides the
    // category with its label, the leave slip alone shows the printer row.
    void layoutChoiceShowsItsRows_data() {
        QTest::addColumn<int>("種類");
        QTest::addColumn<int>("版面");
        QTest::addColumn<bool>("類別");
        QTest::addColumn<bool>("印表機");
        QTest::newRow("overtime list") << 0 << 0 << true << false;
        QTest::newRow("overtime sheet") << 0 << 1 << true << false;
        QTest::newRow("overtime summary") << 0 << 2 << false << false;
        QTest::newRow("leave slip") << 1 << 0 << true << true;
        QTest::newRow("leave list") << 1 << 1 << true << false;
        QTest::newRow("leave sheet") << 1 << 2 << true << false;
        QTest::newRow("lateness list") << 2 << 0 << false << false;
        QTest::newRow("lateness sheet") << 2 << 1 << false << false;
    }
    void layoutChoiceShowsItsRows() {
        QFETCH(int, 種類);
        QFETCH(int, 版面);
        QFETCH(bool, 類別);
        QFETCH(bool, 印表機);
        auto* f = 表單(種類)();
        f->執行按鈕("print");
        auto* p = f->pic列印;
        // Away and back, so a row shown again is shown by the choice.
        const int 別的 = 版面 == 0 ? 1 : 0;
        for (int i : {別的, 版面}) 選項(p, "sopt選擇報表", i)->click();
        const QStringList 樣子 = 選項樣子(p, "sopt選擇報表");
        for (int i = 0; i < 樣子.size(); ++i)
            QVERIFY2(樣子[i].endsWith(i == 版面 ? "/藍*" : "/灰"), qPrintable(樣子.join(',')));
        auto* cbo = p->findChild<QComboBox*>(種類 == 1 ? "cbo請假類別列印" : "cbo類別列印");
        QCOMPARE(cbo && cbo->isVisible(), 類別);
        auto* lbl = 標籤(p, "lbl類別列印");
        QCOMPARE(lbl && lbl->isVisible(), 類別);
        if (類別) QCOMPARE(lbl->text(), 種類 == 1 ? QString("請假類別:") : QString("類　　別:"));
        auto* 機 = p->findChild<QWidget*>("pic印表機");
        QCOMPARE(機 && 機->isVisible(), 印表機);
        QCOMPARE(bool(機), 種類 == 1);
        // What is chosen is what is printed.
        p->txt列印範圍[1]->setText("1131231");
        輸出.clear();
        p->ssc列印->click();
        static const QStringList 名稱[] = {{"rpt加班明細表", "rpt加班確認單", "rpt加班總表"},
                                           {"rpt請假單_xp", "rpt請假明細表", "rpt請假確認單"},
                                           {"rpt遲到明細表", "rpt遲到確認單"}};
        QCOMPARE(輸出, QStringList{名稱[種類][版面]});
        QCOMPARE(對話框, QVector<bool>{true});  // with the printer dialog
    }

    // The conditions recolour themselves; "列印範圍" takes the focus to the
    // start date; none of them changes the boxes or what is printed.
    void conditionsOnlyColourAndFocus() {
        auto* f = 開啟<frm遲到扣款作業>();
        f->執行按鈕("print");
        auto* p = f->pic列印;
        p->txt列印範圍[2]->setFocus();
        for (int i : {1, 0}) {
            選項(p, "sopt條件設定", i)->click();
            QCOMPARE(選項樣子(p, "sopt條件設定").at(i).endsWith("/藍*"), true);
            QCOMPARE(QApplication::focusWidget(), p->txt列印範圍[2]);
            for (QLineEdit* t : p->txt列印範圍) QVERIFY(!t->isReadOnly() && t->isEnabled());
        }
        QCOMPARE(選項樣子(p, "sopt條件設定"),
                 (QStringList{"列印單筆/藍*", "列印全部/灰", "列印範圍/灰"}));
        // The single-record option still prints every slip of the range.
        QCOMPARE(預覽(p), QString("rpt遲到明細表"));
        QCOMPARE(g().g列印參數5, QString("1131201"));
        QCOMPARE(g().g列印參數1, QString());
        選項(p, "sopt條件設定", 2)->click();
        QCOMPARE(選項樣子(p, "sopt條件設定"),
                 (QStringList{"列印單筆/灰", "列印全部/灰", "列印範圍/藍*"}));
        QTRY_COMPARE(QApplication::focusWidget(), p->txt列印範圍[0]);
        QCOMPARE(p->txt列印範圍[0]->text(), QString("1131201"));
    }

    // Leaving the panel and opening it again keeps every option and the
    // category; the boxes start over at this month and every employee.
    void choicesSurviveReopen() {
        auto* f = 開啟<frm請假作業系統>();
        f->執行按鈕("print");
        auto* p = f->pic列印;
        auto* 類 = p->findChild<QComboBox*>("cbo請假類別列印");
        QCOMPARE(類->currentIndex(), -1);
        QVERIFY(選項(p, "sopt印表機", 0)->isChecked());
        選項(p, "sopt印表機", 1)->click();
        選項(p, "sopt條件設定", 1)->click();
        類->setCurrentText("病假");
        p->txt列印範圍[0]->setText("1130101");
        p->txt列印範圍[1]->setText("1130131");
        p->txt列印範圍[2]->setText("A01");
        p->ssc回前畫面_列印->click();
        QCOMPARE(f->目前模式(), QString("新增"));
        f->執行按鈕("print");
        QCOMPARE(選項樣子(p, "sopt選擇報表"),
                 (QStringList{"請假單/藍*", "請假明細表/灰", "請假確認單/灰"}));
        QCOMPARE(選項樣子(p, "sopt條件設定"),
                 (QStringList{"列印單筆/灰", "列印全部/藍*", "列印範圍/灰"}));
        QVERIFY(選項(p, "sopt印表機", 1)->isChecked());
        QVERIFY(p->findChild<QWidget*>("pic印表機")->isVisible());
        QCOMPARE(類->currentText(), QString("病假"));
        QCOMPARE(類->count(), 9);
        QCOMPARE(p->txt列印範圍[0]->text(), QString("1131201"));
        QCOMPARE(p->txt列印範圍[1]->text(), QString("1131231"));
        QCOMPARE(p->txt列印範圍[2]->text(), QString());

        // The overtime summary's hidden category stays hidden across a reopen.
        auto* o = 開啟<frm加班作業系統>();
        o->執行按鈕("print");
        auto* q = o->pic列印;
        auto* 別 = q->findChild<QComboBox*>("cbo類別列印");
        QCOMPARE(別->currentText(), QString("全部"));
        別->setCurrentText("加班費2");
        選項(q, "sopt選擇報表", 2)->click();
        o->執行按鈕("add");
        o->執行按鈕("print");
        QCOMPARE(選項樣子(q, "sopt選擇報表"),
                 (QStringList{"加班明細表/灰", "加班確認單/灰", "加班總表/藍*"}));
        QVERIFY(!別->isVisible());
        QCOMPARE(別->currentText(), QString("加班費2"));
        QCOMPARE(別->count(), 3);
    }

    // What each form writes before it prints: the start and end (an
    // empty end open on the overtime and lateness forms, kept empty on the
    // leave form, which then finds nothing), the trimmed employee text, the
    // category as listed, the leave's printer, the company name.
    void criteriaWritten_data() {
        QTest::addColumn<int>("種類");
        QTest::addColumn<QString>("日末");
        QTest::addColumn<QString>("參數6");
        QTest::addColumn<QString>("參數2");
        QTest::addColumn<QString>("版面");
        QTest::newRow("overtime") << 0 << "1131231"
                                  << "1131231"
                                  << "全部"
                                  << "rpt加班明細表";
        QTest::newRow("overtime open end") << 0 << ""
                                           << "9999999"
                                           << "全部"
                                           << "rpt加班明細表";
        QTest::newRow("leave") << 1 << "1131231"
                               << "1131231"
                               << ""
                               << "rpt請假單_xp";
        QTest::newRow("leave open end") << 1 << ""
                                        << ""
                                        << ""
                                        << "";
        QTest::newRow("lateness") << 2 << "1131231"
                                  << "1131231"
                                  << "(untouched)"
                                  << "rpt遲到明細表";
        QTest::newRow("lateness open end") << 2 << " "
                                           << "9999999"
                                           << "(untouched)"
                                           << "rpt遲到明細表";
    }
    void criteriaWritten() {
        QFETCH(int, 種類);
        QFETCH(QString, 日末);
        QFETCH(QString, 參數6);
        QFETCH(QString, 參數2);
        QFETCH(QString, 版面);
        auto* f = 表單(種類)();
        f->執行按鈕("print");
        auto* p = f->pic列印;
        g().g列印參數2 = "(untouched)";
        g().g點陣印表機 = false;
        g().g公司名稱.clear();
        p->txt列印範圍[0]->setText("1131201");
        p->txt列印範圍[1]->setText(日末);
        p->txt列印範圍[2]->setText(" A ");
        QCOMPARE(預覽(p), 版面);
        QCOMPARE(g().g列印參數5, QString("1131201"));
        QCOMPARE(g().g列印參數6, 參數6);
        QCOMPARE(g().g列印參數1, QString("A"));
        QCOMPARE(g().g列印參數2, 參數2);
        QCOMPARE(g().g點陣印表機, 種類 == 1);
        if (版面.isEmpty()) {
            QCOMPARE(記錄->最後內容(), QString("查無任何資料!"));
            QCOMPARE(記錄->最後標題(), QString("訊息"));
            QCOMPARE(記錄->紀錄().last().圖示, 訊息圖示::驚嘆);
            QCOMPARE(f->目前模式(), QString("列印"));
        } else {
            QCOMPARE(g().g公司名稱, QString("大華公司"));
        }
    }

    // Overtime: "全部" applies no category, another one selects by it; the
    // summary never does, even with a category chosen before; parts without
    // hours count for nothing.
    void overtimeCategoryAndSummary() {
        auto* f = 開啟<frm加班作業系統>();
        f->執行按鈕("print");
        auto* p = f->pic列印;
        auto* 類 = p->findChild<QComboBox*>("cbo類別列印");
        QCOMPARE(預覽(p), QString("rpt加班明細表"));
        類->setCurrentText("加班費2");  // only empty parts of this category
        QCOMPARE(預覽(p), QString());
        QCOMPARE(記錄->最後內容(), QString("查無任何資料!"));
        QCOMPARE(g().g列印參數2, QString("加班費2"));
        選項(p, "sopt選擇報表", 1)->click();
        QCOMPARE(預覽(p), QString());
        選項(p, "sopt選擇報表", 2)->click();
        QCOMPARE(預覽(p), QString("rpt加班總表"));
        // A02 has no hours at all: neither the list nor the summary finds them.
        p->txt列印範圍[2]->setText("A02");
        QCOMPARE(預覽(p), QString());
        選項(p, "sopt選擇報表", 0)->click();
        類->setCurrentText("全部");
        QCOMPARE(預覽(p), QString());
        p->txt列印範圍[2]->setText("A01");
        QCOMPARE(預覽(p), QString("rpt加班明細表"));
    }

    // Without a company row the print stops under "印表錯誤" on every form;
    // a row whose name is empty prints with an empty heading.
    void noCompanyRowStopsThePrint_data() {
        QTest::addColumn<int>("種類");
        QTest::newRow("overtime") << 0;
        QTest::newRow("leave") << 1;
        QTest::newRow("lateness") << 2;
    }
    void noCompanyRowStopsThePrint() {
        QFETCH(int, 種類);
        執行("DELETE FROM 公司基本資料");
        auto* f = 表單(種類)();
        f->執行按鈕("print");
        auto* p = f->pic列印;
        p->txt列印範圍[0]->setText("1131201");
        p->txt列印範圍[1]->setText("1131231");
        g().g公司名稱 = "舊公司";
        QCOMPARE(預覽(p), QString());
        QCOMPARE(記錄->最後標題(), QString("印表錯誤"));
        QCOMPARE(記錄->最後內容(), QString("公司基本資料中沒有資料!"));
        QCOMPARE(記錄->紀錄().last().圖示, 訊息圖示::錯誤);
        QCOMPARE(f->目前模式(), QString("列印"));
        執行("INSERT INTO 公司基本資料 (公司名稱) VALUES (NULL)");
        QVERIFY(!預覽(p).isEmpty());
        QCOMPARE(g().g公司名稱, QString());
    }

    // The employee text: overtime codes and names that begin with it, leave
    // and lateness ones that contain it.
    void employeeBeginsOrContains_data() {
        QTest::addColumn<int>("種類");
        QTest::addColumn<QString>("員工");
        QTest::addColumn<bool>("找到");
        QTest::newRow("overtime code start") << 0 << "A0" << true;
        QTest::newRow("overtime name start") << 0 << "王" << true;
        QTest::newRow("overtime name inside") << 0 << "大明" << false;
        QTest::newRow("overtime code inside") << 0 << "01" << false;
        QTest::newRow("leave name inside") << 1 << "大明" << true;
        QTest::newRow("leave code inside") << 1 << "02" << true;
        QTest::newRow("leave other") << 1 << "陳" << false;
        QTest::newRow("lateness name inside") << 2 << "小華" << true;
        QTest::newRow("lateness other") << 2 << "B" << false;
    }
    void employeeBeginsOrContains() {
        QFETCH(int, 種類);
        QFETCH(QString, 員工);
        QFETCH(bool, 找到);
        auto* f = 表單(種類)();
        f->執行按鈕("print");
        auto* p = f->pic列印;
        p->txt列印範圍[2]->setText(員工);
        QCOMPARE(!預覽(p).isEmpty(), 找到);
        if (!找到) QCOMPARE(記錄->最後內容(), QString("查無任何資料!"));
    }

    // The pick button: the trimmed text as the key; a choice puts the name
    // in the box with the focus, which then selects by the name; a window
    // left without a choice changes nothing.
    void pickPutsTheName() {
        auto* f = 開啟<frm請假作業系統>();
        f->執行按鈕("print");
        auto* p = f->pic列印;
        auto* 鈕 = p->findChild<QPushButton*>("scmd員工");
        p->txt列印範圍[2]->setText(" A0 ");
        QStringList 列出;
        模態時<frm人事輔助視窗>([&](frm人事輔助視窗& w) {
            auto* t = w.MSHFlexGrid1;
            for (int r = 1; r <= t->列數(); ++r) 列出 << t->文字(r, 0);
            t->設定目前列(列出.indexOf("A02") + 1);
            t->setFocus();
            QTest::keyClick(t, Qt::Key_Return);
        });
        鈕->click();
        QCOMPARE(列出, (QStringList{"A01", "A02"}));
        QCOMPARE(p->txt列印範圍[2]->text(), QString("李小華"));
        QTRY_COMPARE(f->focusWidget(), p->txt列印範圍[2]);
        選項(p, "sopt選擇報表", 1)->click();
        QCOMPARE(預覽(p), QString("rpt請假明細表"));
        QCOMPARE(g().g列印參數1, QString("李小華"));
        模態時<frm人事輔助視窗>([](frm人事輔助視窗& w) { w.reject(); });
        鈕->click();
        QCOMPARE(p->txt列印範圍[2]->text(), QString("李小華"));
    }

    // The range boxes: the dates take digits only (full-width ones as
    // ASCII) and pad a six-digit date when left, the employee box
    // upper-cases; a box selects its text on focus except on the leave form.
    void rangeBoxKeys_data() {
        QTest::addColumn<int>("種類");
        QTest::addColumn<bool>("選取");
        QTest::newRow("overtime") << 0 << true;
        QTest::newRow("leave") << 1 << false;
        QTest::newRow("lateness") << 2 << true;
    }
    void rangeBoxKeys() {
        QFETCH(int, 種類);
        QFETCH(bool, 選取);
        auto* f = 表單(種類)();
        f->執行按鈕("print");
        auto* p = f->pic列印;
        QLineEdit* 起 = p->txt列印範圍[0];
        起->setFocus();
        起->clear();
        QTest::keyClicks(起, "x1a");
        QCOMPARE(起->text(), QString("1"));
        QInputMethodEvent 輸入;
        輸入.setCommitString(QString::fromUtf8("５１２０１"));
        QCoreApplication::sendEvent(起, &輸入);
        QCOMPARE(起->text(), QString("151201"));
        p->txt列印範圍[2]->setFocus();
        QCOMPARE(起->text(), QString("0151201"));
        QTest::keyClicks(p->txt列印範圍[2], "ab");
        QCOMPARE(p->txt列印範圍[2]->text(), QString("AB"));
        起->setFocus();
        QCOMPARE(起->selectedText(), 選取 ? 起->text() : QString());
        p->txt列印範圍[1]->setFocus();
        QCOMPARE(p->txt列印範圍[1]->selectedText(), 選取 ? QString("1131231") : QString());
    }
};

QTEST_MAIN(AttendancePrintPanelTest)
#include "出勤列印面板測試.moc"
