// The payroll report layouts through the page model and their dialogs
// through the real widgets: zero amounts blank, a cleared caption with
// amounts and the other amounts printed so the columns add up, two pay dates
// in a month under a month as the upper bound, the personal report's pages
// restarting per employee, the transfer list and the withholding totals; the
// dialogs' defaults by the pay-day rule, refused dates and typos, the media
// window written through a chosen folder, and a picked employee kept exact.

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "core/工作階段.h"
#include "core/表單交接.h"
#include "payroll/personnel/frm人事輔助視窗.h"
#include "payroll/reports/frm勞健保稅金明細表.h"
#include "payroll/reports/frm薪資狀況表.h"
#include "payroll/reports/frm薪資轉帳明細.h"
#include "payroll/reports/frm薪資轉帳明細媒體匯出.h"
#include "support/暫時家目錄.h"
#include "payroll/reports/rpt勞健保稅金明細表.h"
#include "payroll/reports/rpt薪資狀況表.h"
#include "payroll/reports/rpt薪資轉帳明細.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/訊息.h"
#include "platform/grid/清單表格.h"
#include "platform/reporting/報表繪製.h"
#include "platform/reporting/報表輸出.h"
#include "platform/system/系統.h"
#include "support/模態時.h"
#include "support/頁面檢查.h"
#include "薪資報表夾具.h"

using namespace 薪資夾具;

namespace {

// The printed text of every item of that name, page by page.
QStringList 印出(報表版面& r, const QString& 名稱) {
    QStringList t;
    auto& d = r.執行();
    for (int i = 0; i < d.頁數(); ++i)
        for (const auto* 項 : d.頁(i).尋找(名稱)) t << d.解析文字(*項);
    return t;
}

// The printed texts of that name wider than their box, with both widths.
QStringList 放不下(報表版面& r, const QString& 名稱) {
    QStringList t;
    auto& d = r.執行();
    for (int i = 0; i < d.頁數(); ++i)
        for (const auto* 項 : d.頁(i).尋找(名稱)) {
            const QString 文字 = d.解析文字(*項);
            const double 寬 = QFontMetricsF(報表繪製字型(項->字型)).horizontalAdvance(文字);
            if (寬 > 項->區域.width())
                t << QStringLiteral("%1: %2 > %3").arg(文字).arg(寬).arg(項->區域.width());
        }
    return t;
}

}  // namespace

class PayrollReportsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<暫存資料庫> db;
    std::unique_ptr<訊息記錄器> 記錄;
    QString cs() const { return db->連線字串(); }

    void 狀況資料() {
        員工(cs(), "A01", "王小明", "12345678901", "A123456789");
        員工(cs(), "B01", "李大華", "", "B223456789");
        薪資單(cs(), "1121005", "A01",
               {{"本薪", "30000"},
                {"全勤獎金", "0"},
                {"加項1元", "100"},
                {"加項3元", "500"},
                {"其他加項", "200"},
                {"加項合計", "800"},
                {"勞保費", "600"},
                {"減項合計", "600"},
                {"實發金額", "30200"},
                {"備註", "十月上"}});
        薪資單(cs(), "1121020", "A01",
               {{"本薪", "0"}, {"其他減項", "50"}, {"減項合計", "50"}, {"實發金額", "-50"}});
        薪資單(cs(), "1121005", "B01", {{"本薪", "20000"}, {"實發金額", "20000"}});
        薪資單(cs(), "1121105", "B01", {{"本薪", "20000"}, {"實發金額", "20000"}});
    }
    static 員工資料::加減項名稱 名稱() {
        員工資料::加減項名稱 n;
        n.加項[0] = " 交通費用 ";  // four characters: three printed
        n.加項[1] = "伙食";        // in use, no amounts
        return n;                  // 加項3 unused yet holding 500
    }
    void 範圍(const char* 起, const char* 末, const char* 起代號 = "", const char* 末代號 = "") {
        g().g列印參數5 = 起;
        g().g列印參數6 = 末;
        g().g列印參數1 = 起代號;
        g().g列印參數2 = QString(末代號).isEmpty() ? QString(10, 'z') : QString(末代號);
    }

  private slots:
    void init() {
        db = std::make_unique<暫存資料庫>();
        g().重設();
        交接區().重設();
        g().g連線字串 = cs();
        g().g公司名稱 = "測試公司";
        {
            // The firm's own row, which every report heading reads.
            資料庫連線 cn(cs());
            cn.執行("INSERT INTO 公司基本資料 (公司名稱) VALUES ('測試公司')");
        }
        g().g薪資細部 = QStringLiteral("11111111111111");
        系統時鐘::固定(QDateTime(QDate(2025, 3, 20), QTime(9, 0)));
        記錄 = std::make_unique<訊息記錄器>();
    }
    void cleanup() {
        報表輸出::設定預覽處理(nullptr);
        frm薪資轉帳明細媒體匯出::設定資料夾選擇器(nullptr);
        記錄.reset();
        系統時鐘::解除固定();
        db.reset();
    }

    void monthlyLayout() {
        狀況資料();
        範圍("1121001", "11210");  // the month as the upper bound takes 1121020 in
        交接區().g視窗模式 = "11209";
        rpt薪資狀況表 r(名稱());
        r.載入();
        QCOMPARE(印出(r, "txt公司名稱").value(0), QString("測試公司 112年9月 薪資狀況表"));
        QCOMPARE(印出(r, "txt薪資月份"), (QStringList{"112/10/05", "112/10/05", "112/10/20"}));
        const QStringList 寬 = 放不下(r, "txt薪資月份");  // every digit of the date shows
        QVERIFY2(寬.isEmpty(), qPrintable(寬.join('\n')));
        QCOMPARE(印出(r, "txt員工代號"), (QStringList{"A01", "B01", "A01"}));
        QCOMPARE(印出(r, "txt加項1").value(0), QString("交通費"));
        QCOMPARE(印出(r, "txt加項2").value(0), QString("伙食"));
        QCOMPARE(印出(r, "txt加項3").value(0), QString("加項3"));  // cleared caption, amounts kept
        QCOMPARE(印出(r, "txt加項4").value(0), QString());
        QCOMPARE(印出(r, "txt加項3元"), (QStringList{"500", "", ""}));
        QCOMPARE(印出(r, "txt全勤獎金"), (QStringList{"", "", ""}));           // zero: blank
        QCOMPARE(印出(r, "txt本薪"), (QStringList{"30,000", "20,000", "0"}));  // zero printed
        QCOMPARE(印出(r, "txt其他加項"), (QStringList{"200", "", ""}));
        QCOMPARE(印出(r, "txt其他減項"), (QStringList{"", "", "50"}));
        QCOMPARE(印出(r, "Field19"), QStringList{"50,000"});
        QCOMPARE(印出(r, "txt加項3元合計"), QStringList{"500"});
        QCOMPARE(印出(r, "txt其他減項合計"), QStringList{"50"});
        QCOMPARE(印出(r, "txt全勤獎金合計"), QStringList{""});
        QCOMPARE(印出(r, "Field18"), QStringList{"50,150"});
        QCOMPARE(印出(r, "txt印表日期").value(0), QString("114/3/20"));
        QCOMPARE(r.頁面().方向, 紙張方向::橫式);

        交接區().g視窗模式.clear();
        rpt薪資狀況表 無月(名稱());
        無月.載入();
        QCOMPARE(印出(無月, "txt公司名稱").value(0), QString("測試公司　薪資狀況表"));

        // A slip stored under a 5-digit month prints as the month.
        薪資單(cs(), "11210", "B01", {{"本薪", "1"}});
        範圍("11210", "11210");
        rpt薪資狀況表 月份(名稱());
        月份.載入();
        QCOMPARE(印出(月份, "txt薪資月份").value(0), QString("112/10"));
    }

    void yearlyLayout() {
        狀況資料();
        範圍("1121005", "11212");
        rpt薪資狀況表_年報 r(名稱());
        r.載入();
        QCOMPARE(印出(r, "txt公司名稱").value(0), QString("測試公司　薪資狀況表(年報)"));
        QCOMPARE(印出(r, "txt報價日期_起").value(0), QString("112年10月5日"));
        QCOMPARE(印出(r, "txt報價日期_末").value(0), QString("112年12月"));
        QCOMPARE(印出(r, "txt員工代號"), (QStringList{"A01", "B01"}));
        QCOMPARE(印出(r, "txt身份證號"), (QStringList{"A123456789", "B223456789"}));
        // The identity-card line, heading and number, 1845 wide from the
        // column's left, the heading left-aligned: it reads whole.
        auto& d = r.執行();
        for (const char* 名 : {"lbl身份證號", "txt身份證號"}) {
            const auto 項 = d.頁(0).尋找(名);
            QVERIFY2(!項.isEmpty(), 名);
            QCOMPARE(項.first()->區域.width(), 1845);
            QCOMPARE(項.first()->對齊, 水平對齊::靠左);
            const QStringList 寬 = 放不下(r, 名);
            QVERIFY2(寬.isEmpty(), qPrintable(寬.join('\n')));
        }
        QCOMPARE(d.頁(0).尋找("lbl身份證號").first()->區域.left(),
                 d.頁(0).尋找("lbl員工代號").first()->區域.left());
        QCOMPARE(印出(r, "txt本薪"), (QStringList{"30,000", "40,000"}));  // two slips summed
        QCOMPARE(印出(r, "txt實發金額"), (QStringList{"30,150", "40,000"}));
        QCOMPARE(印出(r, "Field18"), QStringList{"70,150"});
    }

    void personalLayoutRestartsPages() {
        狀況資料();
        範圍("1121001", "1121231");
        rpt薪資狀況表_個人年報 r(名稱());
        r.載入();
        auto& d = r.執行();
        QCOMPARE(d.頁數(), 2);  // one employee a page
        QCOMPARE(印出(r, "txt頁次"), (QStringList{"1", "1"}));
        QCOMPARE(印出(r, "txt員工"), (QStringList{"A01　王小明", "B01　李大華"}));
        QCOMPARE(印出(r, "txt公司名稱").value(0), QString("測試公司 － 個人薪資年報"));
        QCOMPARE(印出(r, "txt備註"), QStringList{"十月上"});  // the blank remark's line hidden
        QCOMPARE(印出(r, "Field19"), (QStringList{"30,000", "40,000"}));  // per employee
        const QStringList 寬 = 放不下(r, "txt薪資月份");
        QVERIFY2(寬.isEmpty(), qPrintable(寬.join('\n')));

        // An empty result runs to an empty report instead of failing.
        範圍("1130101", "1131231");
        rpt薪資狀況表_個人年報 空(名稱());
        空.載入();
        QVERIFY(印出(空, "txt本薪").isEmpty());
    }

    // Each total ends at the right edge of its detail field, as wide as the
    // layout gives it: 本薪, an item column, 加項合計 and 實發金額 (the
    // yearly summary's also under 減項合計 and a lower-line item).
    void totalsEndUnderTheirColumns() {
        狀況資料();
        範圍("1121001", "1121231");
        const struct {
            const char* 名稱;
            int 左, 寬;
        } 月報[] = {{"Field19", 1530, 1485},
                    {"txt職務加給合計", 3870 - 180, 945},
                    {"Field16", 12600, 1125},
                    {"Field18", 13590, 1170}},
          年報[] = {{"Field19", 1350, 1620},
                    {"txt職務加給合計", 3600, 990},
                    {"txt勞保費合計", 3600, 990},
                    {"Field16", 12510, 1215},
                    {"Field17", 12510, 1215},
                    {"Field18", 13590, 1170}},
          個人[] = {{"Field19", 900, 1395},
                    {"txt職務加給合計", 3195 - 180, 990},
                    {"Field16", 12420, 1170},
                    {"Field18", 13410, 1260}};
        auto 位置 = [](報表文件& d, const char* 名稱) {
            for (int i = 0; i < d.頁數(); ++i)
                if (const auto 項 = d.頁(i).尋找(QString::fromUtf8(名稱)); !項.isEmpty())
                    return 項[0]->區域;
            return QRect();
        };
        rpt薪資狀況表 月(名稱());
        月.載入();
        auto& 月頁 = 月.執行();
        for (const auto& e : 月報) {
            const QRect a = 位置(月頁, e.名稱);
            QCOMPARE(QPair(a.left() - 月.頁面().左邊界, a.width()), QPair(e.左, e.寬));
        }
        rpt薪資狀況表_年報 年(名稱());
        年.載入();
        auto& 年頁 = 年.執行();
        for (const auto& e : 年報) {
            const QRect a = 位置(年頁, e.名稱);
            QCOMPARE(QPair(a.left() - 年.頁面().左邊界, a.width()), QPair(e.左, e.寬));
        }
        rpt薪資狀況表_個人年報 人(名稱());
        人.載入();
        auto& 人頁 = 人.執行();
        for (const auto& e : 個人) {
            const QRect a = 位置(人頁, e.名稱);
            QCOMPARE(QPair(a.left() - 人.頁面().左邊界, a.width()), QPair(e.左, e.寬));
        }
    }

    void transferListLayout() {
        狀況資料();
        交接區().g傳遞參數 = "1121005";
        交接區().g視窗模式 = "0";
        rpt薪資轉帳明細 r;
        r.載入();
        QCOMPARE(印出(r, "txt薪資月份").value(0), QString("112 年 10 月 5 日"));
        QCOMPARE(rpt薪資轉帳明細::發薪日期文字("1120100"), QString("112 年 1 月"));
        QCOMPARE(印出(r, "txt印表日期").value(0), QString("114/03/20"));
        QCOMPARE(印出(r, "txt員工代號"), (QStringList{"A01", "B01"}));
        QCOMPARE(印出(r, "txt筆數"), QStringList{"2"});
        QCOMPARE(印出(r, "Field1"), QStringList{"50,200"});
        QCOMPARE(r.頁面().方向, 紙張方向::直式);
    }

    // A pay of 240,000,000 to an employee of a twelve-character name: the
    // caption "發薪日期：" and every figure print whole and apart.
    void transferListPrintsWideValuesClearly() {
        員工(cs(), "A01", "歐陽大同世界科技股份有限", "12345678901", "A123456789");
        薪資單(cs(), "1121005", "A01", {{"本薪", "240000000"}, {"實發金額", "240000000"}});
        交接區().g傳遞參數 = "1121005";
        交接區().g視窗模式 = "0";
        rpt薪資轉帳明細 r;
        r.載入();
        const QStringList 缺失 = 文件版面缺失(r.執行());
        QVERIFY2(缺失.isEmpty(), qPrintable(缺失.join('\n')));
    }

    void withholdingLayouts() {
        員工(cs(), "A01", "王小明");
        員工(cs(), "B01", "李大華");
        薪資單(cs(), "1120105", "A01", {{"勞保費", "500"}, {"健保費", "300"}, {"所得稅", ""}});
        薪資單(cs(), "1120205", "A01", {{"勞保費", "500"}, {"所得稅", "1000"}});
        薪資單(cs(), "1120105", "B01", {{"勞保費", "0"}});
        g().g列印參數5 = "1120101";
        g().g列印參數6 = "9999999";
        g().g列印參數1.clear();
        g().g列印參數2.clear();
        rpt勞健保稅金明細表 明細;
        明細.載入();
        QCOMPARE(印出(明細, "txt日期1").value(0), QString("112/01/01"));
        QCOMPARE(印出(明細, "txt日期2").value(0), QString("999/99/99"));
        QCOMPARE(印出(明細, "txt合計"), (QStringList{"800", "1,500"}));
        QCOMPARE(印出(明細, "txt合計加總"), QStringList{"2,300"});
        QCOMPARE(印出(明細, "txt筆數"), QStringList{"2"});
        QCOMPARE(印出(明細, "lbl件"), QStringList{"件"});
        rpt勞健保稅金總表 總表;
        總表.載入();
        QCOMPARE(印出(總表, "txt員工代號"), QStringList{"A01"});
        QCOMPARE(印出(總表, "txt勞保費"), QStringList{"1,000"});
        QCOMPARE(印出(總表, "txt合計加總"), QStringList{"2,300"});
        QCOMPARE(印出(總表, "lbl件"), QStringList{"人"});
    }

    void statusDialogDefaultsByRule() {
        狀況資料();
        QVERIFY(主選單::已註冊功能表單("frm薪資狀況表"));
        const struct {
            const char* 方式;
            const char* 起;
            const char* 月;
        // This month's run (5 March): on the 5th for the month 30 days back,
        // or at the end of March for March.
        } 例[] = {{"1", "1140305", "11402"}, {"2", "1140331", "11403"}};
        for (const auto& e : 例) {
            g().g發薪方式 = e.方式;
            g().g發薪日期 = "05";
            frm薪資狀況表 w;
            w.show();
            QVERIFY(QTest::qWaitFor([&w] { return w.條件已就緒(); }, 5000));
            QCOMPARE(w.txt薪資月份_起->text(), QString(e.起));
            QCOMPARE(w.txt薪資月份_末->text(), QString(e.起));
            QCOMPARE(w.txt薪資月份->text(), QString(e.月));
            QCOMPARE(w.員工.起->text(), QString("A01"));
            QCOMPARE(w.員工.起簡稱->text(), QString("王小明"));
            QCOMPARE(w.員工.末->text(), QString("B01"));
            QVERIFY(w.sopt報表種類[1]->isChecked());
            QCOMPARE(w.sopt報表種類[1]->text(), QString("月報"));
            w.close();
        }
    }

    void statusDialogRefusesAndPrints() {
        狀況資料();
        frm薪資狀況表 w;
        w.show();
        QVERIFY(QTest::qWaitFor([&w] { return w.條件已就緒(); }, 5000));
        QStringList 日期;
        QString 標題;
        報表輸出::設定預覽處理([&](報表版面& r) {
            日期 = 印出(r, "txt薪資月份");
            標題 = 印出(r, "txt加項1").value(0);
        });
        const struct {
            const char* 起;
            const char* 末;
            const char* 員工;
            const char* 訊息;
            const char* 焦點;
        } 錯[] = {
            {"1121131", "1121231", "A01", "「發薪月份」日期輸入錯誤!", "txt薪資月份_起"},
            {"1121001", "11213", "A01", "「薪資月份」日期輸入錯誤!", "txt薪資月份_末"},
            {"", "1121231", "A01", "「薪資月份」日期輸入錯誤!", "txt薪資月份_起"},
            {"1121001", "1121231", "不存在", "「員工」輸入錯誤!", "txt員工代號(0)"},
            {"1130101", "11301", "A01", "查無任何資料!", nullptr},
        };
        for (const auto& e : 錯) {
            w.txt薪資月份_起->setText(e.起);
            w.txt薪資月份_末->setText(e.末);
            w.員工.起->setText(e.員工);
            記錄->清除();
            w.ssc預覽列印->click();
            QCOMPARE(記錄->最後內容(), QString(e.訊息));
            if (e.焦點) QCOMPARE(w.focusWidget()->objectName(), QString(e.焦點));
            QVERIFY(日期.isEmpty());
        }
        {
            資料庫連線 cn(cs());
            cn.執行("DELETE FROM 自訂加項");
            cn.執行("INSERT INTO 自訂加項 (加項1) VALUES ('交通費用')");
        }
        // A name typed for the code becomes its code; a month as the upper bound.
        w.txt薪資月份_起->setText("11210");
        w.txt薪資月份_末->setText("11210");
        w.員工.起->setText("王小明");
        w.員工.末->setText("A01");
        w.ssc預覽列印->click();
        QCOMPARE(w.員工.起->text(), QString("A01"));
        QCOMPARE(日期, (QStringList{"112/10/05", "112/10/20"}));
        QCOMPARE(標題, QString("交通費"));
        QCOMPARE(g().g列印參數6, QString("11210"));  // handed over as typed

        // The captions cannot be read: said, and the report still prints.
        {
            資料庫連線 cn(cs());
            cn.執行("DROP TABLE 自訂減項");
        }
        日期.clear();
        記錄->清除();
        標題.clear();
        w.ssc預覽列印->click();
        QCOMPARE(記錄->最後標題(), QString("取得加減項名稱錯誤"));
        QCOMPARE(日期.size(), 2);
        // With the additions' captions read before the failure.
        QCOMPARE(標題, QString("交通費"));
        w.close();
    }

    // The dialog proposes the run about to be transferred: this month's
    // pay day, or the month's last day; early in January that is January's.
    void transferDialogProposesThisMonthsRun() {
        狀況資料();
        const struct {
            QDate 今日;
            const char* 方式;
            const char* 日;
            const char* 應得;
        } 例[] = {{QDate(2025, 1, 3), "1", "05", "1140105"},
                  {QDate(2025, 3, 20), "1", "10", "1140310"},
                  {QDate(2024, 2, 3), "2", "05", "1130229"},
                  {QDate(2025, 12, 31), "2", "05", "1141231"}};
        for (const auto& e : 例) {
            系統時鐘::固定(QDateTime(e.今日, QTime(9, 0)));
            g().g發薪方式 = e.方式;
            g().g發薪日期 = e.日;
            frm薪資轉帳明細 w;
            w.show();
            QVERIFY(QTest::qWaitFor([&w] { return w.條件已就緒(); }, 5000));
            QCOMPARE(w.txt薪資月份->text(), QString(e.應得));
            w.close();
        }
    }

    void transferDialogAndMediaWindow() {
        狀況資料();
        QVERIFY(主選單::已註冊功能表單("frm薪資轉帳明細"));
        g().g發薪方式 = "1";
        g().g發薪日期 = "05";
        frm薪資轉帳明細 w;
        w.show();
        QVERIFY(QTest::qWaitFor([&w] { return w.條件已就緒(); }, 5000));
        QCOMPARE(w.txt薪資月份->text(), QString("1140305"));  // this month's run
        QVERIFY(w.sopt轉帳帳號[0]->isChecked());

        for (const char* 錯 : {"", "1121131", "11213"}) {
            w.txt薪資月份->setText(錯);
            記錄->清除();
            w.scmd媒體匯出->click();
            QCOMPARE(記錄->最後內容(), QString("「薪資月份」日期輸入錯誤!"));
        }
        // Nothing selected: no window opens.
        w.txt薪資月份->setText("1121021");
        記錄->清除();
        w.scmd媒體匯出->click();
        QCOMPARE(記錄->最後內容(), QString("查無任何資料!"));

        QTemporaryDir 夾;
        frm薪資轉帳明細媒體匯出::設定資料夾選擇器(
            [&](QWidget*, const QString& 標題, const QString&) {
                return 標題 == "請選擇要開始搜尋的資料夾" ? 夾.path() : QString();
            });
        bool 按鈕關閉 = false;
        模態時<frm薪資轉帳明細媒體匯出>([&](frm薪資轉帳明細媒體匯出& m) {
            QVERIFY(m.txt存放DAT檔路徑->text().endsWith("MEDIA8.DAT"));
            QCOMPARE(m.StatusBar1->currentMessage(), QString("DAT檔存放路徑!!"));
            m.cmd開啟舊資料庫檔案->click();
            QCOMPARE(m.txt存放DAT檔路徑->text(), QDir(夾.path()).filePath("MEDIA8.DAT"));
            m.scmd開始->click();
            QCOMPARE(m.StatusBar1->currentMessage(), QString("DAT檔存放路徑!!"));
            按鈕關閉 = !m.scmd開始->isEnabled();
            m.scmd離開->click();
        });
        w.txt薪資月份->setText("1121005");
        記錄->清除();
        w.scmd媒體匯出->click();
        QCOMPARE(記錄->最後內容(), QString("資料匯出完畢！"));
        QVERIFY(!按鈕關閉);
        QFile f(QDir(夾.path()).filePath("MEDIA8.DAT"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.size(), qint64(77));  // only A01 has an account

        // 全部: B01 has no account, so the whole file is refused.
        w.sopt轉帳帳號[2]->click();
        模態時<frm薪資轉帳明細媒體匯出>([&](frm薪資轉帳明細媒體匯出& m) {
            m.cmd開啟舊資料庫檔案->click();
            m.scmd開始->click();
            m.scmd離開->click();
        });
        記錄->清除();
        w.scmd媒體匯出->click();
        QVERIFY(記錄->最後內容().contains("B01 李大華 轉帳帳號"));
        QCOMPARE(QFile(QDir(夾.path()).filePath("MEDIA8.DAT")).size(), qint64(77));

        // A slip of the date stored with a blank after it (an older
        // station's): the list and the file name it, neither is made.
        {
            資料庫連線 cn(cs());
            cn.執行("INSERT INTO 發薪資料 (薪資單號, 薪資月份, 員工代號, 實發金額) VALUES "
                    "('1121005 A09', '1121005 ', 'A09', '900')");
        }
        bool 預覽 = false;
        報表輸出::設定預覽處理([&](報表版面&) { 預覽 = true; });
        for (QPushButton* b : {w.ssc預覽列印, w.scmd媒體匯出}) {
            記錄->清除();
            b->click();
            QCOMPARE(記錄->最後內容(),
                     QString("下列薪資單的薪資月份前後有空白, 請重新儲存此薪資單:\n1121005 A09：「1121005 」"));
        }
        QVERIFY(!預覽);
        w.close();
    }

    // An account without a documents folder: the window proposes the home
    // folder, and the export writes there.
    void mediaWindowProposesAFolderThatExists() {
        員工(cs(), "A01", "王小", "12345678901");
        薪資單(cs(), "1121005", "A01", {{"實發金額", "100"}});
        暫時家目錄 家;
        frm薪資轉帳明細媒體匯出 m("1121005", "1");
        QCOMPARE(m.txt存放DAT檔路徑->text(), 家.檔("MEDIA8.DAT"));
        m.scmd開始->click();
        QCOMPARE(記錄->最後內容(), QString("資料匯出完畢！"));
        QCOMPARE(QFile(家.檔("MEDIA8.DAT")).size(), qint64(77));
    }

    void mediaWindowEmptyPathAndCancel() {
        frm薪資轉帳明細媒體匯出 m("1121005", "1");
        const QString 原 = m.txt存放DAT檔路徑->text();
        frm薪資轉帳明細媒體匯出::設定資料夾選擇器(
            [](QWidget*, const QString&, const QString&) { return QString(); });
        m.cmd開啟舊資料庫檔案->click();
        QCOMPARE(m.txt存放DAT檔路徑->text(), 原);  // cancelled: kept
        m.txt存放DAT檔路徑->setText(" ");
        m.scmd開始->click();
        QCOMPARE(記錄->最後內容(), QString("請先選擇轉好之DAT檔存放路徑及檔名!"));
        QCOMPARE(記錄->最後標題(), QString("訊息"));
    }

    void withholdingDialogPickedEmployee() {
        員工(cs(), "A01", "王小");
        員工(cs(), "A02", "王小明");
        薪資單(cs(), "1140305", "A01", {{"勞保費", "500"}});
        薪資單(cs(), "1140305", "A02", {{"勞保費", "600"}});
        g().g發薪方式 = "1";
        g().g發薪日期 = "05";
        QVERIFY(主選單::已註冊功能表單("frm勞健保稅金明細表"));
        frm勞健保稅金明細表 w;
        w.show();
        QVERIFY(QTest::qWaitFor([&w] { return w.條件已就緒(); }, 5000));
        QCOMPARE(w.txt發薪日期_起->text(), QString("1140405"));
        QCOMPARE(w.scmd員工->text(), QString("人事視窗"));
        QStringList 代號;
        報表輸出::設定預覽處理([&](報表版面& r) { 代號 = 印出(r, "txt員工代號"); });

        w.txt發薪日期_起->setText("1140230");
        記錄->清除();
        w.ssc預覽列印->click();
        QCOMPARE(記錄->最後內容(), QString("「發薪日期」日期輸入錯誤!"));
        w.txt發薪日期_起->clear();  // empty: open

        w.txt員工->setText("王小");
        模態時<frm人事輔助視窗>([](frm人事輔助視窗& p) {
            p.MSHFlexGrid1->setFocus();
            QTest::keyClick(p.MSHFlexGrid1, Qt::Key_Return);  // the first: A01 王小
        });
        w.scmd員工->click();
        QCOMPARE(w.txt員工->text(), QString("王小"));
        w.ssc預覽列印->click();
        QCOMPARE(代號, QStringList{"A01"});  // the pick only, not 王小明
        QCOMPARE(g().g列印參數6, QString("1140405"));

        // Typing makes it a beginning again.
        w.txt員工->setFocus();
        QTest::keyClick(w.txt員工, Qt::Key_End);
        QTest::keyClick(w.txt員工, Qt::Key_Backspace);
        w.txt員工->setText("王");  // the typed text (QTest sends no Chinese)
        w.ssc預覽列印->click();
        QCOMPARE(代號, (QStringList{"A01", "A02"}));
        w.close();
    }
};

QTEST_MAIN(PayrollReportsTest)
#include "薪資報表表單測試.moc"
