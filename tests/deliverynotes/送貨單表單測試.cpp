// The delivery-note windows through their real widgets on a database made for
// each test: the print run behind the sales slip form's print panel (options
// saved and loaded, the layout chosen, the restriction, the Excel route), the
// export window, the margins and half-sheet dialog and the footnote editor.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include <memory>
#include <typeinfo>

#include "core/使用者權限.h"
#include "core/工作階段.h"
#include "core/表單交接.h"
#include "deliverynotes/frm送貨單_邊界設定.h"
#include "deliverynotes/frm送貨附註說明.h"
#include "deliverynotes/frm銷貨單轉Excel.h"
#include "deliverynotes/rpt送貨明細表1_xp.h"
#include "deliverynotes/rpt送貨明細表_xp.h"
#include "deliverynotes/rpt送貨明細表_套表.h"
#include "deliverynotes/送貨單列印表單.h"
#include "platform/database/資料庫.h"
#include "platform/forms/列印面板.h"
#include "platform/forms/訊息.h"
#include "platform/system/系統.h"
#include "sales/frm銷貨作業系統.h"
#include "support/另一站寫鎖.h"
#include "support/暫存資料庫.h"

namespace {

// Answers the page set-up as the user would.
class 頁面設定替身 : public 半張紙設定介面 {
  public:
    std::optional<int> 回答;
    int 開啟紙張 = -1;
    std::optional<int> 設定紙張(QWidget*, int 紙張) override {
        開啟紙張 = 紙張;
        return 回答;
    }
};

}  // namespace

class DeliveryFormsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<暫存資料庫> db;
    std::unique_ptr<訊息記錄器> 記錄;
    頁面設定替身 頁面;

    void 執行(const QString& sql, const QVariantList& p = {}) {
        資料庫連線 cn(db->連線字串());
        cn.執行(sql, p);
    }
    QString 單值(const QString& sql) {
        資料庫連線 cn(db->連線字串());
        return cn.單值(sql).toString();
    }
    void 加單(const QString& 單號, int 行數, const QString& 業務員 = "E1") {
        執行(
            "INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 單別, 客戶代號, 業務員代號, 合計, 稅額, 總計) "
            "VALUES (?, '1140301', '銷貨', 'C1', ?, '100', '5', '105')",
            {單號, 業務員});
        for (int i = 1; i <= 行數; ++i)
            執行(
                "INSERT INTO 銷貨明細 (銷貨單號, 序, 產品代號, 產品名稱, 數量, 單位, 單價, 小計) "
                "VALUES (?, ?, 'P1', '螺絲', '1', '個', '20', '20')",
                {單號, i});
    }
    frm銷貨作業系統* 開啟列印(const QString& 單號) {
        auto* f = new frm銷貨作業系統;
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->show();
        if (!QTest::qWaitFor([f] { return !f->首次啟動(); }, 5000)) qWarning("form not started");
        if (!單號.isEmpty()) f->依銷貨單號顯示資料(單號);
        f->執行按鈕("print");
        return f;
    }

  private slots:
    void init() {
        db = std::make_unique<暫存資料庫>();
        g().重設();
        交接區().重設();
        g().g連線字串 = db->連線字串();
        g().g程式資料夾 = db->資料夾();
        g().g使用者 = "王小明";
        g().g管理者 = "王小明";
        套用管理者權限(g());
        系統時鐘::固定(QDateTime(QDate(2025, 3, 5), QTime(9, 0)));
        記錄 = std::make_unique<訊息記錄器>();
        頁面 = {};
        // The run behind the sales slip form's hooks (this also links it in).
        QVERIFY(送貨單列印::建立版面("rpt送貨明細表_xp") != nullptr);
        QVERIFY(frm銷貨作業系統::列印送貨單服務);
        QVERIFY(frm銷貨作業系統::取得送貨單選項設定服務);
        frm送貨單_邊界設定::頁面設定 = [this]() -> 半張紙設定介面& { return 頁面; };
        執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 客戶全銜) VALUES ('C1', '甲', '甲公司')");
        執行("INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES ('E1', '王'), ('E2', '李')");
        執行("DELETE FROM 公司基本資料");
        執行("INSERT INTO 公司基本資料 (公司名稱, 公司地址, 電話, 傳真, IMAGE) VALUES "
             "(' 測試公司 ', '台北', '02', '03', ?)",
             {QByteArray("not really a picture")});
    }
    void cleanup() {
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        QApplication::processEvents();
        送貨單列印::輸出版面 = {};
        送貨單列印::開啟轉Excel = {};
        frm送貨單_邊界設定::頁面設定 = {};
        記錄.reset();
        系統時鐘::解除固定();
        db.reset();
    }

    void printRunChoosesLayoutAndSavesOptions() {
        加單("S1", 13);
        auto* f = 開啟列印("S1");
        f->sopt紙張大小[0]->setChecked(true);
        f->sopt備註[0]->setChecked(true);
        f->sopt字體大小[1]->setChecked(true);
        QString 版面;
        int 頁數 = 0;
        bool 預覽 = false;
        QString 商標檔;
        送貨單列印::輸出版面 = [&](rpt送貨明細表基底& r, bool p, QWidget*) {
            版面 = typeid(r).name();
            頁數 = r.執行().頁數();
            預覽 = p;
            商標檔 = g().g列印商標 ? g().g商標檔案 : QString();
        };
        f->pic列印->ssc預覽列印->click();
        QCOMPARE(版面, QString(typeid(rpt送貨明細表_印備註_小_xp).name()));
        QCOMPARE(頁數, 2);
        QVERIFY(預覽);
        QCOMPARE(g().g送貨單列數, qint16(8));
        QVERIFY(g().g點陣印表機);
        QVERIFY(g().g列印金額);  // 金額 "否"
        QCOMPARE(g().g公司名稱, QString("測試公司"));
        QCOMPARE(g().g上邊界, QString("200"));
        QVERIFY(!商標檔.isEmpty());
        QVERIFY(!QFile::exists(商標檔));  // deleted after the output
        QCOMPARE(單值("SELECT 報表 || 列印金額 || 列印備註 || 列印抬頭 || 字體大小 || 紙張大小 "
                      "FROM 送貨單選項設定"),
                 QString("121221"));
        // 套表 on A4: 8 rows a page, the dot-matrix flag left as it was.
        g().g點陣印表機 = false;
        f->sopt選擇報表[1]->click();
        f->sopt紙張大小[1]->setChecked(true);
        f->sopt字體大小[0]->setChecked(true);
        f->pic列印->ssc列印->click();
        QCOMPARE(版面, QString(typeid(rpt送貨明細表_套表_xp).name()));
        QVERIFY(!預覽);
        QVERIFY(!g().g點陣印表機);
        QCOMPARE(g().g送貨單列數, qint16(8));
        // 表2 on A4: 38 rows.
        f->sopt選擇報表[2]->click();
        f->sopt紙張大小[1]->setChecked(true);
        f->pic列印->ssc列印->click();
        QCOMPARE(版面, QString(typeid(rpt送貨明細表1_xp).name()));
        QCOMPARE(頁數, 1);
        QCOMPARE(g().g送貨單列數, qint16(38));
    }

    void failuresOfTheRun() {
        加單("S1", 1);
        auto* f = 開啟列印("S1");
        int 輸出 = 0;
        送貨單列印::輸出版面 = [&](rpt送貨明細表基底&, bool, QWidget*) { ++輸出; };
        // The options cannot be stored: said, and the print goes on.
        執行("DROP TABLE 送貨單選項設定");
        記錄->清除();
        f->pic列印->ssc列印->click();
        QCOMPARE(記錄->紀錄().size(), 1);
        QCOMPARE(記錄->最後標題(), QString("儲存送貨單選項設定錯誤"));
        QCOMPARE(輸出, 1);
        // No company row: a print error, nothing printed, no logo file left.
        執行("DELETE FROM 公司基本資料");
        記錄->清除();
        f->pic列印->ssc列印->click();
        QCOMPARE(記錄->最後標題(), QString("印表錯誤"));
        QCOMPARE(輸出, 1);
        QCOMPARE(QDir(db->資料夾()).entryList({"*.tmp"}, QDir::Files).size(), 0);
    }

    void storedOptionsLoadOnPrintMode() {
        加單("S1", 1);
        執行("DELETE FROM 送貨單選項設定");
        執行("INSERT INTO 送貨單選項設定 VALUES (' 2 ', '2', '1', '1', '2', '2')");
        auto* f = 開啟列印("S1");
        // The family's own click chose 是 and 中一刀; the stored choices stand.
        QVERIFY(f->sopt選擇報表[1]->isChecked());
        QVERIFY(!f->pic抬頭->isHidden());  // the family's own option event ran
        QVERIFY(f->sopt金額[1]->isChecked());
        QVERIFY(f->sopt紙張大小[1]->isChecked());
        QVERIFY(f->sopt備註[0]->isChecked());
        QVERIFY(f->sopt抬頭[0]->isChecked());
        QVERIFY(f->sopt字體大小[1]->isChecked());
    }

    void restrictedUserGetsNoOtherSlips() {
        加單("S1", 1, "E2");
        加單("S2", 1, "E1");
        g().g管理者 = "管理員";
        g().g業務員代號 = "E1";
        QString 細部 = g().g銷貨作業細部.leftJustified(8, '0');
        細部[7] = '1';  // only the own salesperson's slips
        g().g銷貨作業細部 = 細部;
        auto* f = 開啟列印("S1");
        QStringList 單號;
        送貨單列印::輸出版面 = [&](rpt送貨明細表基底& r, bool, QWidget*) {
            for (int i = 0; i < r.列印資料.列數(); ++i)
                if (!單號.contains(r.列印資料.文字(0, i))) 單號 << r.列印資料.文字(0, i);
        };
        記錄->清除();
        f->pic列印->ssc列印->click();
        QCOMPARE(記錄->最後內容(), QString("資料庫中沒有符合條件的資料!"));
        QVERIFY(單號.isEmpty());
        f->pic列印->sopt條件設定[2]->click();
        f->pic列印->txt列印範圍[0]->setText("S1");
        f->pic列印->ssc列印->click();
        QCOMPARE(單號, QStringList{"S2"});
    }

    void excelRouteHandsTheSelection() {
        加單("S1", 3);
        加單("S2", 10);
        auto* f = 開啟列印("S1");
        f->sopt紙張大小[1]->setChecked(true);
        f->pic列印->sopt條件設定[1]->click();
        std::optional<送貨單選取> 選取;
        送貨單列印::開啟轉Excel = [&](const 送貨單選取& s, QWidget*) { 選取 = s; };
        f->pic列印->ssc轉Excel檔->click();
        QVERIFY(選取);
        QCOMPARE(g().g送貨單列數, qint16(8));
        // The export window writes what the run handed over.
        QTemporaryDir 資料夾;
        frm銷貨單轉Excel w(*選取);
        QCOMPARE(w.windowTitle(), QString("送貨單轉Excel"));
        QVERIFY(w.txt存放Excel檔路徑->text().endsWith("送貨單1140305.xlsx"));
        const QString 路徑 = 資料夾.filePath("x.xlsx");
        w.txt存放Excel檔路徑->setText(" " + 路徑 + " ");
        w.scmd開始->click();
        QCOMPARE(記錄->最後標題(), QString("轉Excel成功"));
        QCOMPARE(記錄->最後內容(), "檔案存放在：" + 路徑);
        QVERIFY(QFile::exists(路徑));
        QVERIFY(w.scmd開始->isEnabled() && w.scmd離開->isEnabled());
        // Nothing selected: the message and no file.
        frm銷貨單轉Excel 空(送貨單選取{"另一站", 列印明細::選擇::全部()});
        空.txt存放Excel檔路徑->setText(資料夾.filePath("y.xlsx"));
        空.scmd開始->click();
        QCOMPARE(記錄->最後內容(), QString("資料庫中沒有符合條件的資料!"));
        QVERIFY(!QFile::exists(資料夾.filePath("y.xlsx")));
        空.txt存放Excel檔路徑->setText("   ");
        空.scmd開始->click();
        QCOMPARE(記錄->最後內容(), QString("請先選擇轉好之Excel檔存放路徑及檔名!"));
    }

    void marginsDialog() {
        g().g半張紙 = "77";
        {
            frm送貨單_邊界設定 d;
            QCOMPARE(d.txt上->text(), QString("200"));
            QCOMPARE(d.txt左->text(), QString("200"));
            QCOMPARE(g().g半張紙, QString("77"));
            QCOMPARE(d.txt上->maxLength(), 8);
            d.txt左->clear();
            QTest::keyClicks(d.txt左, "12a 3");
            QCOMPARE(d.txt左->text(), QString("123"));
            d.txt上->clear();  // emptied: stored "200"
            d.scmd確定->click();
            QCOMPARE(d.result(), int(QDialog::Accepted));
        }
        QCOMPARE(單值("SELECT 上邊界 || ',' || 左邊界 || ',' || 半張紙 FROM 送貨單設定"),
                 QString("200,123,77"));
        {
            // The small picture beside the note; a stored margin longer than
            // the box is shown and saved again whole.
            執行("UPDATE 送貨單設定 SET 上邊界 = '1234567890'");
            frm送貨單_邊界設定 d;
            const auto* 圖 = d.findChild<QLabel*>("Image1");
            QVERIFY(圖);
            QVERIFY(!圖->pixmap().isNull());
            QCOMPARE(d.txt上->text(), QString("1234567890"));
            d.scmd確定->click();
            QCOMPARE(單值("SELECT 上邊界 FROM 送貨單設定"), QString("1234567890"));
            執行("UPDATE 送貨單設定 SET 上邊界 = '200'");
        }
        frm送貨單_邊界設定 d;
        QCOMPARE(d.txt左->text(), QString("123"));
        // A cancelled page set-up changes nothing; a confirmed one records its paper.
        頁面.回答 = std::nullopt;
        d.scmd設定半張紙->click();
        QCOMPARE(頁面.開啟紙張, 77);
        QCOMPARE(g().g半張紙, QString("77"));
        頁面.回答 = 130;
        d.scmd設定半張紙->click();
        QCOMPARE(g().g半張紙, QString("130"));
        QCOMPARE(單值("SELECT 半張紙 FROM 送貨單設定"), QString("130"));
        d.scmd清除->click();
        QCOMPARE(記錄->最後內容(), QString("半張紙設定清除完畢!"));
        QCOMPARE(g().g半張紙, QString());
        QCOMPARE(單值("SELECT COUNT(*) || 半張紙 FROM 送貨單設定"), QString("1"));
        // A failed save: the message, nothing reported done, the dialog stays.
        g().g半張紙 = "130";
        執行("DROP TABLE 送貨單設定");
        記錄->清除();
        d.scmd清除->click();
        QCOMPARE(記錄->最後標題(), QString("儲存資料錯誤"));
        QCOMPARE(記錄->紀錄().size(), 1);
        QCOMPARE(g().g半張紙, QString("130"));
        d.scmd確定->click();
        QVERIFY(d.result() != int(QDialog::Accepted));
        QCOMPARE(記錄->最後標題(), QString("儲存資料錯誤"));
    }

    // Another station's write holds the file while the dialog reads: the
    // boxes show the defaults, and neither 確定 nor the paper buttons store
    // them over the row.
    void marginsAfterAFailedReadAreNotStored() {
        執行("DELETE FROM 送貨單設定");
        執行("INSERT INTO 送貨單設定 (上邊界, 左邊界, 半張紙) VALUES ('350', '90', '77')");
        另一站寫鎖 鎖(g().g連線字串);
        frm送貨單_邊界設定 d;
        QCOMPARE(記錄->最後標題(), QString("取得資料錯誤"));
        鎖.放開();
        QCOMPARE(d.txt上->text(), QString("200"));
        d.scmd確定->click();
        QVERIFY(d.result() != int(QDialog::Accepted));
        QCOMPARE(記錄->最後標題(), QString("儲存資料錯誤"));
        d.scmd清除->click();
        QCOMPARE(單值("SELECT 上邊界 || ',' || 左邊界 || ',' || 半張紙 FROM 送貨單設定"),
                 QString("350,90,77"));
    }

    // The editor takes no input while its first read runs: a failed read is
    // said while the form is disabled, and the form is usable afterwards.
    void footnoteEditorDisabledWhileItReads() {
        struct 看啟用 : 訊息記錄器 {
            QVector<bool> 啟用;
            訊息回答 顯示(const 訊息& m, QWidget* 父視窗) override {
                啟用 << (父視窗 && 父視窗->window()->isEnabled());
                return 訊息記錄器::顯示(m, 父視窗);
            }
        };
        記錄.reset();
        {
            看啟用 看;
            執行("ALTER TABLE 送貨附註說明 RENAME TO 送貨附註說明_");
            QPointer<frm送貨附註說明> f = new frm送貨附註說明;
            f->setAttribute(Qt::WA_DeleteOnClose);
            f->show();
            QTRY_VERIFY(!看.紀錄().isEmpty());
            QCOMPARE(看.最後標題(), QString("取得資料錯誤"));
            QCOMPARE(看.啟用, QVector<bool>{false});
            QVERIFY(f->isEnabled());
            QVERIFY(f->findChild<QFrame*>("Picture1"));
            執行("ALTER TABLE 送貨附註說明_ RENAME TO 送貨附註說明");
            f->close();
        }
        記錄 = std::make_unique<訊息記錄器>();
    }

    void footnoteEditor() {
        執行("DELETE FROM 送貨附註說明");
        執行("INSERT INTO 送貨附註說明 VALUES ('  甲聯 ', '乙聯', NULL)");
        QPointer<frm送貨附註說明> f = new frm送貨附註說明;
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->show();
        QTRY_COMPARE(f->txt聯數[0]->text(), QString("  甲聯 "));
        QCOMPARE(f->txt聯數[1]->text(), QString("乙聯"));
        QCOMPARE(f->txt聯數[2]->text(), QString());
        QCOMPARE(f->txt聯數[0]->maxLength(), 80);
        // The toolbar as designed: 離開 with three blanks a side, a
        // separator, 儲存; today's date on the status bar; no box labelled.
        QStringList 鈕;
        for (QAction* a : f->Toolbar1->actions())
            鈕 << (a->isSeparator()
                       ? QString("|")
                       : a->objectName() + "=" +
                             qobject_cast<QToolButton*>(f->Toolbar1->widgetForAction(a))->text() +
                             "/" + a->toolTip());
        QCOMPARE(鈕, (QStringList{"exit=   離開   /離開(ESC)", "|", "save=儲存/儲存(F8)"}));
        QCOMPARE(f->StatusBar1->findChild<QLabel*>("sta今日")->text(), QString("114/3/5"));
        QVERIFY(f->pic基本資料->findChildren<QLabel*>().isEmpty());
        f->txt聯數[2]->setText(" 丙 ");
        QTest::keyClick(f->txt聯數[2], Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), QString("資料儲存完畢!"));
        QCOMPARE(記錄->最後標題(), QString("資料儲存"));
        QCOMPARE(g().g送貨附註說明, QString("甲聯"));
        QCOMPARE(單值("SELECT COUNT(*) || 第一聯 || '|' || 第三聯 FROM 送貨附註說明"),
                 QString("1甲聯|丙"));
        QCOMPARE(f->txt聯數[0]->text(), QString("  甲聯 "));  // the boxes keep the typing
        // A failed save keeps the session's text.
        執行("DROP TABLE 送貨附註說明");
        f->txt聯數[0]->setText("新");
        QTest::keyClick(f->txt聯數[0], Qt::Key_F8);
        QCOMPARE(記錄->最後標題(), QString("儲存錯誤"));
        QCOMPARE(g().g送貨附註說明, QString("甲聯"));
        QTest::keyClick(f->txt聯數[0], Qt::Key_Escape);
        QTRY_VERIFY(!f || !f->isVisible());  // closed without a question
    }
};

QTEST_MAIN(DeliveryFormsTest)
#include "送貨單表單測試.moc"
