// The product ranking dialog and its Excel window through the real widgets:
// registered for the menu, the defaults, the panels and the sort caption by
// the report choice, the criteria handed over (only the shown table's
// range), the code boxes' look-ups, lists and pick buttons, a restricted
// user's own salesperson, the layouts previewed, and the window writing the
// option's table under its titles.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "core/表單交接.h"
#include "picklists/forms/挑選視窗.h"
#include "platform/forms/Excel匯出視窗.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/視窗範圍.h"
#include "platform/grid/清單表格.h"
#include "reports/productrank/frm產品排行榜.h"
#include "reports/productrank/frm產品排行榜轉Excel.h"
#include "reports/purchase/報表表單環境.h"
#include "support/模態時.h"
#include "support/版面檢查.h"

class ProductRankFormsTest : public QObject {
    Q_OBJECT
    報表表單環境 環境;
    std::unique_ptr<訊息記錄器>& 記錄 = 環境.記錄;
    QStringList& 預覽 = 環境.預覽;

    void 加單(const QString& 單號, const QString& 客戶, const QString& 業務, const QString& 產品) {
        環境.執行("INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 單別, 客戶代號, 業務員代號, 備註) "
                  "VALUES (?, '1140303', '銷貨', ?, ?, '')",
                  {單號, 客戶, 業務});
        環境.執行("INSERT INTO 銷貨明細 (銷貨單號, 序, 產品代號, 產品名稱, 數量, 小計, 應收數量, 應收小計) "
                  "VALUES (?, 1, ?, '螺絲', '1', '100', '1', '100')",
                  {單號, 產品});
    }

    // The pick-list the next action opens: the row of 代號 chosen ("": closed
    // without a choice); its name and the own-salesperson flag while it is
    // open are noted.
    struct 挑選紀錄 {
        QString 視窗;
        bool 限本人 = false;
        int 列數 = 0;
    };
    std::shared_ptr<挑選紀錄> 挑選(const QString& 代號) {
        auto 紀錄 = std::make_shared<挑選紀錄>();
        模態時<挑選視窗>([紀錄, 代號](挑選視窗& w) {
            QTRY_VERIFY(w.property("已啟動").toBool());
            紀錄->視窗 = w.objectName();
            紀錄->限本人 = 交接區().g限本人客戶;
            紀錄->列數 = w.MSHFlexGrid1->列數();
            for (int r = 1; r <= w.MSHFlexGrid1->列數(); ++r) {
                if (代號.isEmpty() || w.MSHFlexGrid1->文字(r, 0).trimmed() != 代號) continue;
                w.MSHFlexGrid1->設定目前列(r);
                w.MSHFlexGrid1->setFocus();
                QTest::keyClick(w.MSHFlexGrid1, Qt::Key_Return);
                return;
            }
            w.close();
        });
        return 紀錄;
    }
    static void 按Enter(QLineEdit* 框, const QString& 文字) {
        框->setFocus();
        框->setText(文字);
        QTest::keyClick(框, Qt::Key_Return);
    }

  private slots:
    void init() {
        環境.開始();
        環境.執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱) VALUES ('C1', '甲'), ('C2', '乙')");
        環境.執行("INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES ('E1', '王'), ('E2', '李')");
        加單("S1", "C1", "E1", "A01");
        加單("S2", "C2", "E2", "A02");
    }
    void cleanup() { 環境.結束(); }

    void registeredForTheMenu() {
        for (const char* n : {"frm產品排行榜", "frm產品排行榜轉Excel"})
            QVERIFY2(主選單::已註冊功能表單(n), n);
    }

    void defaultsPanelsAndCriteria() {
        auto* f = 環境.開啟<frm產品排行榜>();
        QCOMPARE(f->windowTitle(), QString("產品排行榜"));
        QCOMPARE(f->離開鈕->text(), QString("   離開   "));
        QCOMPARE(f->離開鈕->toolTip(), QString("離開(ESC)"));
        QCOMPARE(f->txt異動日期_起->text(), QString("1140301"));
        QCOMPARE(f->txt異動日期_末->text(), QString("1140331"));
        QCOMPARE(f->txt產品代號_末->text(), QString(15, 'z'));
        QVERIFY(!f->pic客戶->isVisible());
        QVERIFY(!f->pic業務->isVisible());
        QVERIFY(f->業務.起->text().isEmpty());

        f->txt異動日期_末->clear();
        f->txt產品代號_末->setText("A");
        f->客戶.起->setText("C2");  // hidden: not applied to 表1
        f->ssc預覽列印->click();
        QCOMPARE(預覽, QStringList{"rpt產品排行榜"});
        QCOMPARE(g().g列印選項, qint16(1));
        QCOMPARE(g().g列印參數6, QString("9999999"));
        QCOMPARE(g().g列印參數2, "A" + QString(14, 'z'));

        struct 例 { int 選項; bool 客戶, 業務; QString 標題, 版面; };
        for (const 例& e : QVector<例>{{1, true, false, "客戶代號", "rpt產品排行榜_客戶"},
                                       {2, false, true, "業務代號", "rpt產品排行榜_業務"},
                                       {0, false, false, "產品代號", "rpt產品排行榜"}}) {
            f->sopt排序[1]->click();
            f->sopt選擇報表[e.選項]->click();
            QCOMPARE(f->pic客戶->isVisible(), e.客戶);
            QCOMPARE(f->pic業務->isVisible(), e.業務);
            QCOMPARE(f->sopt排序[1]->text(), e.標題);
            QVERIFY(f->sopt排序[1]->isChecked());  // the chosen sort kept
            f->ssc預覽列印->click();
            QCOMPARE(預覽.last(), e.版面);
            QCOMPARE(g().g排序方式, qint16(2));
        }
        // 表2 took the lone first customer with an open end.
        f->sopt選擇報表[1]->click();
        f->ssc預覽列印->click();
        QCOMPARE(g().g列印參數3, QString("C2"));
        QCOMPARE(g().g列印參數4, QString(10, 'z'));
        // No row: the message, nothing previewed.
        f->客戶.起->setText("C9");
        const int 已 = 預覽.size();
        f->ssc預覽列印->click();
        QCOMPARE(記錄->最後內容(), QString("查無任何資料!"));
        QCOMPARE(預覽.size(), 已);
    }

    void codeBoxesLookUpAndPick() {
        auto* f = 環境.開啟<frm產品排行榜>();
        f->sopt選擇報表[1]->click();
        // Enter finds a code or a short name in the list: the code, its name beside.
        struct 例 {
            QLineEdit* 框;
            QLabel* 名;
            QString 鍵, 代號, 名稱;
        };
        for (const 例& e : QVector<例>{{f->客戶.起, f->客戶.起簡稱, "C2", "C2", "乙"},
                                       {f->客戶.末, f->客戶.末簡稱, "甲", "C1", "甲"}}) {
            按Enter(e.框, e.鍵);
            QCOMPARE(e.框->text(), e.代號);
            QCOMPARE(e.名->text(), e.名稱);
        }
        QCOMPARE(記錄->紀錄().size(), 0);
        // A change clears the name; a text the list lacks opens the pick-list
        // with every customer; a choice puts code and name in.
        f->客戶.末->setText("C");
        QVERIFY(f->客戶.末簡稱->text().isEmpty());
        auto 紀錄 = 挑選("C2");
        按Enter(f->客戶.末, "丙");
        QCOMPARE(紀錄->視窗, QString("frm客戶輔助視窗"));
        QCOMPARE(f->客戶.末->text(), QString("C2"));
        QCOMPARE(f->客戶.末簡稱->text(), QString("乙"));
        // No choice: the box without a name is emptied.
        紀錄 = 挑選("");
        按Enter(f->客戶.起, "X9");
        QCOMPARE(紀錄->視窗, QString("frm客戶輔助視窗"));
        QVERIFY(f->客戶.起->text().isEmpty());
        QVERIFY(f->客戶.起簡稱->text().isEmpty());

        // The pick buttons, customers and salespeople.
        struct 鈕 {
            const char* 名稱;
            QLineEdit* 框;
            QLabel* 名;
            QString 代號, 名稱文字, 視窗;
        };
        f->sopt選擇報表[2]->click();
        for (const 鈕& b : QVector<鈕>{
                 {"scmd客戶代號(0)", f->客戶.起, f->客戶.起簡稱, "C1", "甲", "frm客戶輔助視窗"},
                 {"scmd業務代號(1)", f->業務.末, f->業務.末簡稱, "E2", "李", "frm業務輔助視窗"}}) {
            auto* p = f->findChild<QPushButton*>(b.名稱);
            QVERIFY2(p, b.名稱);
            紀錄 = 挑選(b.代號);
            p->click();
            QCOMPARE(紀錄->視窗, b.視窗);
            QCOMPARE(b.框->text(), b.代號);
            QCOMPARE(b.名->text(), b.名稱文字);
        }
        按Enter(f->業務.起, "王");
        QCOMPARE(f->業務.起->text(), QString("E1"));
        QCOMPARE(f->業務.起簡稱->text(), QString("王"));

        // Typed codes go into the criteria as they are, whether any record has them.
        f->業務.起->setText("E0");
        f->業務.末->setText("E1x");
        f->ssc預覽列印->click();
        QCOMPARE(預覽, QStringList{"rpt產品排行榜_業務"});
        QCOMPARE(g().g列印參數7, QString("E0"));
        QCOMPARE(g().g列印參數8, QString("E1x"));
        QCOMPARE(f->業務.起->text(), QString("E0"));
    }

    // The code boxes show a whole code of ten characters, and a name put
    // beside them moves nothing: the dialog keeps its width and its buttons
    // their places, on both panels, at both screen sizes.
    void codeBoxesHoldWholeCodesAndNamesMoveNothing_data() {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("800x600") << QSize(800, 600);
        QTest::newRow("1280x1024") << QSize(1280, 1024);
    }
    void codeBoxesHoldWholeCodesAndNamesMoveNothing() {
        QFETCH(QSize, screen);
        設定可用螢幕範圍([screen] { return QRect(QPoint(0, 0), screen); });
        auto* f = 環境.開啟<frm產品排行榜>();
        設定可用螢幕範圍({});
        for (int 選項 : {1, 2}) {
            f->sopt選擇報表[選項]->click();
            const 代號範圍& r = 選項 == 1 ? f->客戶 : f->業務;
            for (QLineEdit* t : {r.起, r.末}) {
                t->setText("A002B001CD");
                t->setCursorPosition(0);
            }
            QCoreApplication::processEvents();
            const QStringList 問題 = 版面問題(f);
            QVERIFY2(問題.isEmpty(), qPrintable(問題.join('\n')));
            QVector<QPoint> 位置;
            const QList<QPushButton*> 鈕 = {f->ssc列印, f->ssc預覽列印, f->ssc轉Excel檔};
            for (auto* b : 鈕) 位置 << b->mapTo(f, QPoint(0, 0));
            const int 寬 = f->width();
            for (QLabel* l : {r.起簡稱, r.末簡稱}) l->setText("甲乙丙丁戊己庚辛壬癸子丑");
            QCoreApplication::processEvents();
            QCOMPARE(f->width(), 寬);
            for (int i = 0; i < 鈕.size(); ++i) QCOMPARE(鈕[i]->mapTo(f, QPoint(0, 0)), 位置[i]);
            QVERIFY(f->width() <= screen.width());
            for (QLabel* l : {r.起簡稱, r.末簡稱}) l->clear();
        }
    }

    // The customer and salesperson panels share one place, kept while
    // hidden: choosing any of the three reports leaves the dialog's size and
    // its buttons where they were, at both screen sizes.
    void choosingAReportMovesNothing_data() { codeBoxesHoldWholeCodesAndNamesMoveNothing_data(); }
    void choosingAReportMovesNothing() {
        QFETCH(QSize, screen);
        設定可用螢幕範圍([screen] { return QRect(QPoint(0, 0), screen); });
        auto* f = 環境.開啟<frm產品排行榜>();
        設定可用螢幕範圍({});
        const QList<QPushButton*> 鈕 = {f->ssc列印, f->ssc預覽列印, f->ssc轉Excel檔,
                                        f->ssc回前畫面_列印};
        const auto 量 = [&] {
            QCoreApplication::processEvents();
            QVector<QPoint> 位置;
            for (auto* b : 鈕) 位置 << b->mapTo(f, QPoint(0, 0));
            return std::pair{f->size(), 位置};
        };
        const auto 起初 = 量();
        for (int 選項 : {1, 2, 0, 2, 1}) {
            f->sopt選擇報表[選項]->click();
            QCOMPARE(量(), 起初);
            QCOMPARE(f->pic客戶->isVisible(), 選項 == 1);
            QCOMPARE(f->pic業務->isVisible(), 選項 == 2);
            if (選項)
                QCOMPARE((選項 == 1 ? f->pic客戶 : f->pic業務)->geometry().top(),
                         (選項 == 1 ? f->pic業務 : f->pic客戶)->geometry().top());
        }
        QVERIFY(f->width() <= screen.width());
        QVERIFY(f->height() <= screen.height());
    }

    void noCustomerStopsTheFirstActivation() {
        環境.執行("DELETE FROM 客戶資料");
        環境.執行("DELETE FROM 業務資料");
        auto* f = 環境.開啟<frm產品排行榜>();
        QCOMPARE(記錄->紀錄().size(), 1);
        QCOMPARE(記錄->最後內容(), QString("請先新增「客戶資料」!"));
        QCOMPARE(記錄->最後標題(), QString("訊息"));
        QVERIFY(f->txt異動日期_起->text().isEmpty());
        QVERIFY(f->txt產品代號_末->text().isEmpty());
        // The typed criteria still print.
        f->ssc預覽列印->click();
        QCOMPARE(預覽, QStringList{"rpt產品排行榜"});

        // Customers but no salesperson: no message, the defaults.
        環境.執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱) VALUES ('C1', '甲')");
        auto* h = 環境.開啟<frm產品排行榜>();
        QTRY_VERIFY(h->條件已就緒());
        QCOMPARE(記錄->紀錄().size(), 1);
        QCOMPARE(h->txt異動日期_起->text(), QString("1140301"));
    }

    void badDateStops() {
        auto* f = 環境.開啟<frm產品排行榜>();
        f->txt異動日期_起->setText("1141399");
        f->ssc預覽列印->click();
        QCOMPARE(記錄->最後內容(), QString("「銷貨日期」日期輸入錯誤!"));
        QVERIFY(預覽.isEmpty());
    }

    void restrictedUserOwnSalesperson() {
        g().g銷貨作業細部 = "11111111";
        g().g業務員代號 = "E2";
        g().g使用者 = "小李";  // the user's name, not the salesperson record's
        g().g管理者 = "王";
        auto* f = 環境.開啟<frm產品排行榜>();
        QCOMPARE(f->業務.起->text(), QString("E2"));
        QCOMPARE(f->業務.末->text(), QString("E2"));
        QCOMPARE(f->業務.起簡稱->text(), QString("小李"));
        QCOMPARE(f->業務.末簡稱->text(), QString("小李"));
        // The salesperson list holds the own one only: another code opens
        // the pick-list restricted to him.
        f->sopt選擇報表[2]->click();
        auto 紀錄 = 挑選("");
        按Enter(f->業務.末, "E1");
        QCOMPARE(紀錄->視窗, QString("frm業務輔助視窗"));
        QVERIFY(紀錄->限本人);
        QVERIFY(!交接區().g限本人客戶);
        QCOMPARE(f->業務.末->text(), QString());
        按Enter(f->業務.末, "李");
        QCOMPARE(f->業務.末->text(), QString("E2"));
        f->業務.起->setText("E1");
        f->業務.末->setText("E1");
        f->ssc預覽列印->click();
        QCOMPARE(記錄->最後內容(), QString("查無任何資料!"));
        f->sopt選擇報表[0]->click();
        f->ssc預覽列印->click();
        QCOMPARE(預覽, QStringList{"rpt產品排行榜"});
    }

    void excelWindowByOption() {
        auto* f = 環境.開啟<frm產品排行榜>();
        f->sopt選擇報表[1]->click();
        f->txt產品名稱->setText("螺");
        QTemporaryDir 夾;
        模態時<Excel匯出視窗>([&](Excel匯出視窗& w) {
            QVERIFY(w.txt存放Excel檔路徑->text().endsWith("產品客戶排行榜-1140305.xlsx"));
            w.txt存放Excel檔路徑->setText(夾.filePath("二.xlsx"));
            w.scmd開始->click();
            w.reject();
        });
        f->ssc轉Excel檔->click();
        QCOMPARE(交接區().g產品名稱, QString("螺"));
        QCOMPARE(記錄->最後標題(), QString("表二轉Excel成功"));
        QVERIFY(QFile::exists(夾.filePath("二.xlsx")));

        // A save that cannot be made reports under the table's title and
        // leaves no file (the folder is a file).
        {
            QFile 檔(夾.filePath("檔"));
            QVERIFY(檔.open(QIODevice::WriteOnly));
            檔.close();
            frm產品排行榜轉Excel w2;
            w2.txt存放Excel檔路徑->setText(夾.filePath("檔/二.xlsx"));
            w2.scmd開始->click();
            QCOMPARE(記錄->最後標題(), QString("表二轉Excel錯誤"));
            QVERIFY(!QFile::exists(夾.filePath("檔/二.xlsx")));
        }
        g().g列印選項 = 9;
        frm產品排行榜轉Excel w;
        // The window's own caption and path stay; the start runs no writer.
        QCOMPARE(w.Label2->text(), QString("將產品排行榜轉成Excel檔格式"));
        QVERIFY(w.txt存放Excel檔路徑->text().endsWith("產品排行榜.xlsx"));
        w.txt存放Excel檔路徑->setText(夾.filePath("無.xlsx"));
        const int 已 = 記錄->紀錄().size();
        w.scmd開始->click();
        QCOMPARE(記錄->紀錄().size(), 已);
        QVERIFY(!QFile::exists(夾.filePath("無.xlsx")));
    }
};

QTEST_MAIN(ProductRankFormsTest)
#include "產品排行表單測試.moc"
