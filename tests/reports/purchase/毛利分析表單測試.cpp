// The gross-margin analysis dialogs through the real widgets: defaults of
// the first activation, the option panels, a wrong date and a rank count of
// 0 refused, the layout previewed with the hand-over values, the Excel
// button's registered window, and the own-salesperson restriction.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QLabel>
#include <QtTest>

#include "報表表單環境.h"

#include "core/工作階段.h"
#include "core/表單交接.h"
#include "platform/forms/功能表單登錄.h"
#include "reports/costmargin/frm銷售毛利分析.h"

// Drives two real dialogs, by customer and by salesperson, over a small sales book that init
// rebuilds before every test slot and cleanup takes down after it. A slot opens a dialog through
// 環境, sets its widgets and clicks a button. The outcome is then read from four places: 預覽 for the
// layouts previewed, 記錄 for the last message, g() for session values and 交接區() for values handed
// on to the layout.
class MarginFormsTest : public QObject {
    Q_OBJECT
    報表表單環境 環境;
    // Both references alias members of 環境, so they show its current state without copying. Members
    // initialise in declaration order, which is why 環境 has to stay declared above them.
    std::unique_ptr<訊息記錄器>& 記錄 = 環境.記錄;
    QStringList& 預覽 = 環境.預覽;

    void 執行(const QString& sql, const QVariantList& p = {}) { 環境.執行(sql, p); }
    // The amount is fixed at 100 on the slip and on its line, so the cost alone decides the
    // margin: 60 leaves 40, 130 leaves a loss of 30. The date 1140310 falls inside the March range
    // the dialogs start with.
    void 加單(const QString& 單號, const QString& 客戶, const QString& 業務, const QString& 成本) {
        執行("INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 單別, 客戶代號, 業務員代號, 應收合計, 成本) "
             "VALUES (?, '1140310', '銷貨', ?, ?, '100', ?)",
             {單號, 客戶, 業務, 成本});
        執行("INSERT INTO 銷貨明細 (銷貨單號, 序, 產品代號, 產品名稱, 數量, 小計, 成本, 應收數量, "
             "應收小計) VALUES (?, 1, 'P1', '螺絲', '1', '100', ?, '1', '100')",
             {單號, 成本});
    }
    template <typename F>
    F* 開啟() {
        return 環境.開啟<F>();
    }

  private slots:
    void init() {
        環境.開始();
        執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱) VALUES ('C1', '甲'), ('C2', '乙')");
        執行("INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES ('E1', '王'), ('E2', '李')");
        加單("S01", "C1", "E1", "60");
        加單("S02", "C2", "E2", "130");
    }
    void cleanup() { 環境.結束(); }

    void registeredForTheMenu() {
        for (const char* n : {"frm客戶銷售毛利分析", "frm業務銷售毛利分析"})
            QVERIFY2(主選單::已註冊功能表單(n), n);
    }

    void defaultsAndPanels() {
        auto* f = 開啟<frm客戶銷售毛利分析>();
        QCOMPARE(f->windowTitle(), QString("客戶銷售毛利分析"));
        QCOMPARE(f->txt日期_起->text(), QString("1140301"));
        QCOMPARE(f->txt日期_末->text(), QString("1140331"));
        QCOMPARE(f->txt名次->text(), QString("30"));
        QVERIFY(f->txt代號->text().isEmpty());
        QCOMPARE(f->findChild<QPushButton*>("scmd客戶代號")->text(), QString("客戶視窗"));
        QCOMPARE(開啟<frm業務銷售毛利分析>()->findChild<QPushButton*>("scmd業務員代號")->text(),
                 QString("業務視窗"));
        QVERIFY(f->opt排序[0]->isChecked());
        QVERIFY(f->opt選項[0]->isChecked());
        QVERIFY(!f->pic排序->isVisible());
        QVERIFY(!f->pic選項->isVisible());
        f->chk選項->click();
        QVERIFY(f->pic排序->isVisible() && f->pic選項->isVisible());
        // "前" [rank count] "名", the count's caption after its box.
        auto* 名 = f->findChild<QLabel*>("lbl名");
        QVERIFY(名);
        QCOMPARE(名->text(), QString("名"));
        QVERIFY(名->isVisible());
        // The label and the box may sit in different parents, so both positions are mapped to the
        // dialog before they are compared.
        QVERIFY(名->mapTo(f, QPoint()).x() >= f->txt名次->mapTo(f, QPoint()).x() + f->txt名次->width());
        f->opt排序[2]->click();
        f->chk選項->click();
        QVERIFY(!f->pic選項->isVisible());
        // Hidden options still apply.
        f->ssc預覽列印->click();
        QCOMPARE(預覽, QStringList{"rpt客戶銷售毛利分析"});
        // 排序[2] was clicked and 選項[0] left as it was; the expected texts are the button index plus
        // one, 3 and 1.
        QCOMPARE(交接區().g單據號碼, QString("3"));
        QCOMPARE(交接區().g主檔代號, QString("1"));
        QCOMPARE(g().g公司名稱, QString("測試公司"));
    }

    void refusedDateAndRankCount() {
        auto* f = 開啟<frm客戶銷售毛利分析>();
        f->txt日期_末->setText("1141399");
        f->txt名次->setText("0");
        // Both boxes are wrong here, month 13 in the date and 0 as the count, and the date's
        // message is the one expected: the date is checked first.
        f->ssc預覽列印->click();
        QCOMPARE(記錄->最後內容(), QString("「銷貨日期」輸入錯誤!"));
        QCOMPARE(記錄->最後標題(), QString("錯誤"));
        f->txt日期_末->clear();
        // An empty box and text that is no number are refused just like a typed 0.
        for (const char* 名 : {"0", "", "abc"}) {
            f->txt名次->setText(名);
            f->ssc預覽列印->click();
            QCOMPARE(記錄->最後內容(), QString("名次不可為零!"));
            QCOMPARE(記錄->最後標題(), QString("警告"));
        }
        QVERIFY(預覽.isEmpty());
        QCOMPARE(g().g列印參數6, QString("9999999"));
        // Bounds that select nothing.
        f->txt名次->setText("30");
        f->txt百分比_起->setText("-50");
        f->txt百分比_末->setText("-10");
        f->ssc預覽列印->click();
        QCOMPARE(記錄->最後內容(), QString("查無任何資料!"));
        QVERIFY(預覽.isEmpty());
    }

    void excelButtonOpensTheRegisteredWindow() {
        auto* f = 開啟<frm業務銷售毛利分析>();
        f->ssc轉Excel檔->click();
        QCOMPARE(記錄->最後內容(), QString("「業務銷售毛利分析轉Excel」功能尚未提供!"));
        QVERIFY(預覽.isEmpty());
    }

    void restrictedSalesperson() {
        // The session has to be filled before the dialog opens, since its first activation puts
        // the user's name in the salesperson box.
        g().g管理者 = "boss";
        g().g銷貨作業細部 = "111111110000";
        g().g業務員代號 = "E2";
        g().g使用者 = "李";
        auto* f = 開啟<frm業務銷售毛利分析>();
        QCOMPARE(f->txt代號->objectName(), QString("txt業務員代號"));
        QCOMPARE(f->txt代號->text(), QString("李"));
        // Another salesperson's name finds nothing of one's own.
        f->txt代號->setText("王");
        f->ssc預覽列印->click();
        QCOMPARE(記錄->最後內容(), QString("查無任何資料!"));
        f->txt代號->clear();
        f->ssc預覽列印->click();
        QCOMPARE(預覽, QStringList{"rpt業務銷售毛利分析"});
    }
};

QTEST_MAIN(MarginFormsTest)
#include "毛利分析表單測試.moc"
