// The sales cost dialog through the real widgets: defaults, the layout of
// each order and the criteria handed over, a wrong date refused, the Excel
// window writing its workbook, and the own-salesperson restriction.
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "報表表單環境.h"

#include "core/工作階段.h"
#include "platform/forms/功能表單登錄.h"
#include "reports/costmargin/frm銷貨成本表.h"
#include "support/模態時.h"

// Works the dialog by clicks and reads the outcome from the preview names, the recorded messages
// and the session globals in g(). Qt Test runs init() before and cleanup() after each test slot,
// so every test begins with S01 (C1, E1) and S02 (C2, E2) entered.
class SalesCostFormsTest : public QObject {
    Q_OBJECT
    報表表單環境 環境;
    // References into 環境, so it must stay declared above them: members are initialised in
    // declaration order.
    std::unique_ptr<訊息記錄器>& 記錄 = 環境.記錄;
    QStringList& 預覽 = 環境.預覽;

    void 執行(const QString& sql, const QVariantList& p = {}) { 環境.執行(sql, p); }
    // One line of product 螺絲 per slip, dated inside the dialog's default March range. 業務 is a
    // QVariant so that a null one stores NULL.
    void 加單(const QString& 單號, const QString& 客戶, const QVariant& 業務) {
        執行("INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 單別, 客戶代號, 業務員代號) "
             "VALUES (?, '1140310', '銷貨', ?, ?)",
             {單號, 客戶, 業務});
        執行("INSERT INTO 銷貨明細 (銷貨單號, 序, 產品代號, 產品名稱, 數量, 小計, 成本, 應收數量, "
             "應收小計) VALUES (?, 1, 'P1', '螺絲', '1', '100', '60', '1', '100')",
             {單號});
    }

  private slots:
    void init() {
        環境.開始();
        執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱) VALUES ('C1', '甲'), ('C2', '乙')");
        執行("INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES ('E1', '王'), ('E2', '李')");
        加單("S01", "C1", "E1");
        加單("S02", "C2", "E2");
    }
    void cleanup() { 環境.結束(); }

    void registeredForTheMenu() { QVERIFY(主選單::已註冊功能表單("frm銷貨成本表")); }

    void defaultsOrdersAndCriteria() {
        auto* f = 環境.開啟<frm銷貨成本表>();
        QCOMPARE(f->windowTitle(), QString("銷貨成本表"));
        QCOMPARE(f->txt日期_起->text(), QString("1140301"));
        QCOMPARE(f->txt日期_末->text(), QString("1140331"));
        QVERIFY(f->txt業務員代號->text().isEmpty());
        QVERIFY(!f->chk業務->isChecked());
        QCOMPARE(f->findChild<QPushButton*>("scmd客戶代號")->text(), QString("客戶視窗"));
        QCOMPARE(f->findChild<QPushButton*>("scmd業務員代號")->text(), QString("業務視窗"));
        // An emptied end date is handed over as 9999999, above any seven-digit date, which leaves
        // the range open at the end.
        f->txt日期_末->clear();
        f->txt客戶代號->setText("乙");
        f->ssc預覽列印->click();
        QCOMPARE(預覽, QStringList{"rpt銷貨成本表"});
        QCOMPARE(g().g列印參數6, QString("9999999"));
        QCOMPARE(g().g列印參數2, QString("乙"));
        QCOMPARE(g().g排序方式, qint16(1));
        f->chk業務->setChecked(true);
        f->ssc預覽列印->click();
        QCOMPARE(預覽.last(), QString("rpt銷貨成本表_業務"));
        QCOMPARE(g().g排序方式, qint16(2));

        // 30 February does not exist: the preview is refused and the focus goes back to the field.
        f->txt日期_起->setText("1140230");
        f->ssc預覽列印->click();
        QCOMPARE(記錄->最後內容(), QString("「銷貨日期」輸入錯誤!"));
        QCOMPARE(QApplication::focusWidget(), f->txt日期_起);
        f->txt日期_起->setText("1140301");
        // Both slips hold only 螺絲, so nothing matches. The preview count stays at the 2 of the
        // earlier clicks, so neither refused click added one.
        f->txt產品名稱->setText("鐵釘");
        f->ssc預覽列印->click();
        QCOMPARE(記錄->最後內容(), QString("查無任何資料!"));
        QCOMPARE(預覽.size(), 2);
    }

    void excelWindowWritesTheWorkbook() {
        QTemporaryDir 目錄;
        const QString 路徑 = 目錄.filePath("成本.xlsx");
        auto* f = 環境.開啟<frm銷貨成本表>();
        // Set up before the click that opens the window; reject() closes it again once the export
        // has run.
        模態時<Excel匯出視窗>([&](Excel匯出視窗& w) {
            QCOMPARE(w.objectName(), QString("frm銷貨成本表轉Excel"));
            QCOMPARE(w.windowTitle(), QString("銷貨成本表轉Excel"));
            w.txt存放Excel檔路徑->setText(路徑);
            w.scmd開始->click();
            w.reject();
        });
        f->ssc轉Excel檔->click();
        QCOMPARE(記錄->最後標題(), QString("轉Excel成功"));
        QVERIFY(QFile::exists(路徑));
        QVERIFY(預覽.isEmpty());
    }

    void ownSalespersonOnly() {
        執行("INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES ('E3', '小王')");
        加單("S03", "C1", QVariant());  // no salesperson at all
        // The session is filled in before the dialog opens, because the salesperson field is
        // expected to show the user's name from the start.
        g().g使用者 = "小王";
        g().g管理者.clear();
        g().g業務員代號 = "E2";
        g().g銷貨作業細部 = "00000001";
        auto* f = 環境.開啟<frm銷貨成本表>();
        QCOMPARE(f->txt業務員代號->text(), QString("小王"));
        f->txt業務員代號->clear();
        f->ssc預覽列印->click();
        QCOMPARE(預覽, QStringList{"rpt銷貨成本表"});
        // Another salesperson's fragment finds none of the user's lines.
        f->txt業務員代號->setText("E1");
        // S01 belongs to E1 and lies in the date range, so the empty result comes from the
        // restriction and not from lack of data.
        f->ssc預覽列印->click();
        QCOMPARE(記錄->最後內容(), QString("查無任何資料!"));
    }
};

// Supplies main() with a QApplication. The .moc include after it is needed because the Q_OBJECT
// class is defined in a .cpp file.
QTEST_MAIN(SalesCostFormsTest)
#include "銷貨成本表單測試.moc"
