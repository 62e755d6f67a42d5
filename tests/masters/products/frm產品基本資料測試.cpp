// The product screen through its real widgets on a database made for each
// test: opening, new-product defaults, the hidden cost, the holder list and
// the name prompt, the code release, save with rename and copy, the rights,
// the query filters, the print criteria and the picture.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "core/frm複製資料.h"
#include "core/工作階段.h"
#include "masters/products/frm產品基本資料.h"
#include "masters/products/frm產品成本結轉.h"
#include "masters/products/frm產品明細資料.h"
#include "masters/products/frm產品牌價資料.h"
#include "masters/products/frm產品說明.h"
#include "masters/products/frm產品調價記錄.h"
#include "masters/products/frm產品輔助視窗_牌價.h"
#include "masters/products/frm產品輔助視窗_發票.h"
#include "masters/products/rpt產品報表.h"
#include "menu/功能表單登錄.h"
#include "platform/forms/列印面板.h"
#include "platform/forms/查詢面板.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/grid/清單表格.h"
#include "platform/grid/試算表格.h"
#include "platform/reporting/報表文件.h"
#include "platform/reporting/報表輸出.h"
#include "platform/reporting/報表頁.h"
#include "platform/system/系統.h"
#include "support/主檔表單測試.h"
#include "產品測試環境.h"

// (moc reads only ASCII base names.)
using ProductFixture = 主檔表單測試<產品測試庫, frm產品基本資料>;

class ProductFormTest : public QObject, public ProductFixture {
    Q_OBJECT

  private slots:
    void init() {
        準備();
        g().g產品管理細部 = "111111100";
    }
    void cleanup() {
        報表輸出::設定預覽處理(nullptr);
        if (f) {
            f->close();
            delete f;
        }
        記錄.reset();
        系統時鐘::解除固定();
        庫.reset();
    }

    void opensOnHighestOrHandedCode() {
        庫->加入產品("A10", "甲");
        庫->加入產品("A9", "乙", "3", "0", "", "", "12.50");
        庫->執行(
            "INSERT INTO 片語資料 (類別, 代號, 內容) VALUES ('A-單位', 'A2', '箱'), "
            "('A-單位', 'A1', '個'), ('F-儲位', 'F1', '甲區')");
        QVERIFY(主選單::已註冊功能表單("frm產品基本資料"));
        開啟();
        QCOMPARE(f->windowTitle(), QString("產品基本資料"));
        QCOMPARE(f->目前模式(), QString("修改"));
        QCOMPARE(f->txt產品代號->text(), QString("A9"));
        QCOMPARE(f->txt成本價格->text(), QString("12.5"));
        QCOMPARE(f->txt建議售價->text(), QString("0"));
        QCOMPARE(f->cbo單位->itemText(0), QString("個"));
        QCOMPARE(f->cbo儲位查詢->count(), 1);
        QVERIFY(已鎖定(f->txt產品代號));
        QVERIFY(已鎖定(f->txt庫存數量));
        QVERIFY(!已鎖定(f->txt產品名稱));
        QCOMPARE(QApplication::focusWidget(), f->txt建檔日期);
        QCOMPARE(g().g產品代號, QString("A9"));
        QCOMPARE(g().g產品名稱, QString("乙"));
        QVERIFY(f->附屬按鈕("成本結轉")->isEnabled());
        f->close();
        delete f;
        g().g顯示代號 = "A10";
        開啟();
        QCOMPARE(f->txt產品代號->text(), QString("A10"));
        QVERIFY(g().g顯示代號.isEmpty());
    }

    void newProductDefaultsAndHiddenCost() {
        struct 例 {
            QString 細部;
            QString 管理者;
            bool 隱藏;
        } 例表[] = {{"11111111", "", true},
                    {"1111111", "", false},
                    {"", "", false},
                    {"11111111", "tester", false}};
        for (const auto& e : 例表) {
            g().g產品管理細部 = e.細部;
            g().g管理者 = e.管理者;
            庫 = std::make_unique<產品測試庫>();
            g().g連線字串 = 庫->連線字串();
            庫->加入產品("P09", "舊", "0", "0", "", "", "33.3");
            開啟();
            QCOMPARE(f->txt成本價格->text(), e.隱藏 ? QString("********") : QString("33.3"));
            按(f->txt建檔日期, Qt::Key_F1);
            QCOMPARE(f->目前模式(), QString("新增"));
            QCOMPARE(f->txt產品代號->text(), QString("P10"));
            QCOMPARE(f->txt建檔日期->text(), QString("1130507"));
            QCOMPARE(f->txtBOM->text(), QString("N"));
            QCOMPARE(f->cbo單位->currentText(), QString());
            QVERIFY(已鎖定(f->txt庫存數量));
            QVERIFY(f->圖片().isEmpty());
            QCOMPARE(f->txt成本價格->text(), e.隱藏 ? QString("********") : QString());
            QVERIFY(!f->附屬按鈕("複製")->isEnabled());
            QVERIFY(!f->附屬按鈕("牌價")->isEnabled());
            QVERIFY(f->附屬按鈕("儲位")->isEnabled());
            f->txt產品名稱->setText("新品");
            按(f->txt產品名稱, Qt::Key_F8);
            QCOMPARE(記錄->最後內容(), QString("資料儲存完畢!"));
            QCOMPARE(f->目前模式(), QString("修改"));
            QCOMPARE(f->txt產品代號->text(), QString("P10"));
            QCOMPARE(庫->單值("SELECT 成本價格 FROM 產品資料 WHERE 產品代號 = 'P10'").toString(),
                     QString("0"));
            // The shown product keeps its real cost through a save.
            f->close();
            delete f;
            g().g顯示代號 = "P09";
            開啟();
            按(f->txt建檔日期, Qt::Key_F8);
            QCOMPARE(記錄->最後內容(), QString("資料更新完畢!"));
            QCOMPARE(庫->單值("SELECT 成本價格 FROM 產品資料 WHERE 產品代號 = 'P09'").toString(),
                     QString("33.3"));
            f->close();
            delete f;
        }
    }

    void holderListNamePromptAndCascade() {
        庫->加入產品("P1", "舊名");
        庫->加入單據明細("進貨明細", "P1", "舊名");
        庫->加入單據明細("銷貨明細", "P1", "舊名");
        開啟();
        QCOMPARE(f->持有清單(), QString("『銷貨作業系統』、『進貨作業系統』、"));
        QVERIFY(已鎖定(f->txt產品名稱));
        記錄->預定回答(訊息回答::否);
        QTest::mouseClick(f->txt產品名稱, Qt::LeftButton);
        QCOMPARE(
            記錄->最後內容(),
            QString(
                "『銷貨作業系統』、『進貨作業系統』\r\n中包含此筆產品資料, 若修改產品名稱各系統會"
                "同步修改, 確定修改產品名稱?"));
        QVERIFY(已鎖定(f->txt產品名稱));
        QTest::mouseClick(f->txt產品名稱, Qt::LeftButton);
        QVERIFY(!已鎖定(f->txt產品名稱));
        f->txt產品名稱->setText("新名");
        // A sales slip's BOM editor changed the session's product meanwhile.
        g().g產品名稱 = "新名";
        按(f->txt產品名稱, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), QString("資料更新完畢!"));
        QCOMPARE(庫->筆數("銷貨明細", "產品名稱 = '新名'"), 1);
        QCOMPARE(庫->筆數("進貨明細", "產品名稱 = '新名'"), 1);
    }

    void codeReleaseAndRename() {
        庫->加入產品("P1", "甲");
        庫->加入產品("P2", "乙");
        g().g設定10 = "1";
        g().g顯示代號 = "P1";
        開啟();
        記錄->清除();
        QTest::mouseClick(f->txt產品代號, Qt::LeftButton);
        QVERIFY(訊息().isEmpty());
        QVERIFY(已鎖定(f->txt產品代號));
        g().g設定10 = "0";
        QTest::mouseClick(f->txt產品代號, Qt::LeftButton);
        QCOMPARE(記錄->最後內容(), QString("確定修改產品代號?"));
        QVERIFY(!已鎖定(f->txt產品代號));
        f->txt產品代號->setText("P2");
        按(f->txt產品名稱, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), QString("產品代號重複!"));
        QCOMPARE(記錄->最後標題(), QString("更新錯誤"));
        f->txt產品代號->setText("P3");
        按(f->txt產品名稱, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), QString("資料更新完畢!"));
        QCOMPARE(f->txt產品代號->text(), QString("P3"));
        QVERIFY(已鎖定(f->txt產品代號));
        QCOMPARE(庫->筆數("產品資料", "產品代號 = 'P1'"), 0);
    }

    void copyThroughTheDialog() {
        庫->加入產品("P1", "甲", "9");
        開啟();
        QVERIFY(f->載入圖檔(QFINDTESTDATA("frm產品基本資料測試.cpp")) == false);
        QCOMPARE(記錄->最後標題(), QString("無法載入圖檔"));
        模態時<frm複製資料>([](frm複製資料& d) {
            QCOMPARE(d.txt單號->text(), QString("P2"));
            d.txt日期->setText("1130506");
            d.scmd複製->click();
        });
        f->附屬工具鈕("複製");
        QCOMPARE(記錄->最後內容(), QString("資料複製完畢!"));
        QCOMPARE(f->txt產品代號->text(), QString("P2"));
        QCOMPARE(f->txt庫存數量->text(), QString("0"));
        QCOMPARE(庫->單值("SELECT 建檔日期 FROM 產品資料 WHERE 產品代號 = 'P2'").toString(),
                 QString("1130506"));
    }

    void queriesOnlyRightsAndAnalysisRight() {
        庫->加入產品("P1", "甲");
        g().g產品管理細部 = "111111111";
        開啟();
        按(f->txt產品名稱, Qt::Key_F8);
        QCOMPARE(記錄->最後內容(), QString("您的權限僅可以查詢！"));
        按(f->txt產品名稱, Qt::Key_F3);
        QCOMPARE(記錄->最後內容(), QString("您的權限僅可以查詢！"));
        QCOMPARE(庫->筆數("產品資料"), 1);
        g().g產品管理細部 = "111011111";
        f->附屬工具鈕("產銷資訊");
        QCOMPARE(記錄->最後內容(), QString("你的權限無法使用該項功能!"));
        g().g產品管理細部 = "";
        f->附屬工具鈕("產銷資訊");
        QCOMPARE(記錄->最後內容(), QString("你的權限無法使用該項功能!"));
    }

    void queryFiltersAndQuickSearch() {
        庫->加入產品("A1", "螺絲", "5");
        庫->加入產品("A2", "螺帽", "-1");
        庫->加入產品("A3", "停用品", "1", "0", "1130101");
        開啟();
        按(f->txt產品名稱, Qt::Key_F2);
        auto* p = f->pic查詢明細表;
        QCOMPARE(f->目前模式(), QString("查詢"));
        QCOMPARE(p->MSHFlexGrid1->列數(), 2);
        f->chk庫存小於零->click();
        QCOMPARE(p->MSHFlexGrid1->列數(), 1);
        f->chk庫存大於零->click();
        QVERIFY(!f->chk庫存小於零->isChecked());
        f->chk停用不列->click();
        QCOMPARE(p->MSHFlexGrid1->列數(), 2);
        // Quick search: exact code opens it; a name that matches nothing exactly lists.
        f->速查("A2", "");
        QCOMPARE(f->目前模式(), QString("修改"));
        QCOMPARE(f->txt產品代號->text(), QString("A2"));
        按(f->txt產品名稱, Qt::Key_F1);
        f->txt名稱->setText("螺");
        f->scmd名稱查詢->click();
        QCOMPARE(f->目前模式(), QString("查詢"));
        QCOMPARE(p->txt查詢內容[0]->text(), QString("螺"));
        f->txt代號->clear();
        f->txt名稱->clear();
        f->scmd代號查詢->click();
        QCOMPARE(記錄->最後內容(), QString("請輸入欲查詢資料!"));
    }

    void printPagePresetsAndCriteria() {
        庫->加入產品("P01", "甲", "5");
        開啟();
        按(f->txt產品名稱, Qt::Key_F4);
        auto* p = f->pic列印;
        QCOMPARE(p->txt列印範圍[0]->text(), QString());
        QCOMPARE(p->txt列印範圍[1]->text(), QString(15, 'z'));
        QVERIFY(p->ssc轉Excel檔->isVisibleTo(f));
        f->sopt選擇報表[2]->click();
        QCOMPARE(p->txt列印範圍[0]->text(), QString("P01"));
        QCOMPARE(p->txt列印範圍[1]->text(), QString("P01"));
        QVERIFY(!p->ssc轉Excel檔->isVisibleTo(f));
        f->sopt選擇報表[0]->click();
        QVERIFY(!f->chk列印儲位->isVisibleTo(f));
        f->schk選->click();
        QVERIFY(f->chk列印儲位->isVisibleTo(f));
        f->schk庫存->click();
        f->chk列印儲位->click();
        f->schk選->click();  // hidden, still applies
        QVERIFY(f->列印條件().篩選.庫存大於零);
        p->txt列印範圍[1]->setText("P0");
        p->txt列印範圍[2]->setText("甲");
        QString 預覽;
        報表輸出::設定預覽處理([&](報表版面& v) { 預覽 = v.objectName(); });
        p->ssc預覽列印->click();
        QCOMPARE(預覽, QString("rpt產品庫存表"));  // 列印儲位 ticked, options hidden
        QCOMPARE(g().g列印參數5, QString(""));
        QCOMPARE(g().g列印參數6, QString("P0") + QString(13, 'z'));
        QCOMPARE(g().g列印參數1, QString("甲"));
        QCOMPARE(g().g列印參數2, QString("甲"));
        QCOMPARE(int(g().g報表選擇), 1);
        p->txt列印範圍[2]->setText("乙");
        p->ssc預覽列印->click();
        QCOMPARE(記錄->最後內容(), QString("查無任何資料!"));
    }

    void pictureFitAndBytes() {
        庫->加入產品("P1", "甲");
        開啟();
        QTemporaryDir d;
        struct 例 {
            int w, h;    // pixels (15 twips each)
            QRect 位置;  // in pixels within the 192 x 148 frame
        } 例表[] = {
            {100, 50, QRect(46, 49, 100, 50)},   // smaller both ways: natural, centred
            {384, 74, QRect(0, 55, 192, 37)},    // twice as wide, half as high
            {192, 100, QRect(0, 24, 192, 100)},  // exactly as wide: kept
        };
        for (const auto& e : 例表) {
            QImage 圖(e.w, e.h, QImage::Format_RGB32);
            圖.fill(Qt::red);
            const QString 路徑 = d.filePath(QStringLiteral("p%1.png").arg(e.w));
            QVERIFY(圖.save(路徑));
            QVERIFY(f->載入圖檔(路徑));
            QCOMPARE(f->imgView2->geometry(), e.位置);
        }
        QFile 檔(d.filePath("p192.png"));
        QVERIFY(檔.open(QIODevice::ReadOnly));
        const QByteArray 位元組 = 檔.readAll();
        QVERIFY(!f->載入圖檔(d.filePath("none.png")));  // keeps the previous picture
        QCOMPARE(f->圖片(), 位元組);
        按(f->txt產品名稱, Qt::Key_F8);
        QCOMPARE(庫->單值("SELECT IMAGE FROM 產品資料").toByteArray(), 位元組);
        f->cmdClear->click();
        QVERIFY(!f->imgView2->isVisibleTo(f));
        按(f->txt產品名稱, Qt::Key_F8);
        QCOMPARE(庫->筆數("產品資料", "IMAGE IS NULL"), 1);
    }

    void pricePickerTicksAndReturns() {
        庫->加入產品("A1", "螺絲", "5", "0", "", "", "7.5");
        庫->加入產品("A2", "螺帽");
        庫->加入產品("A3", "墊片");
        g().g產品管理細部 = "11111111";
        g().g已選代號 = {QString(), "A2"};
        g().gPickKey = "";
        QVERIFY(主選單::已註冊功能表單("frm產品輔助視窗_牌價"));
        frm產品輔助視窗_牌價 w;
        w.show();
        QTRY_COMPARE_WITH_TIMEOUT(w.MSHFlexGrid1->列數(), 2, 5000);
        QCOMPARE(w.windowTitle(), QString("產品輔助視窗"));
        QCOMPARE(w.MSHFlexGrid1->欄寬(3), 0);
        QCOMPARE(w.MSHFlexGrid1->欄寬(2), 4000);
        w.scmd確定->click();
        QCOMPARE(記錄->最後內容(), QString("至少要點選一筆產品！"));
        QVERIFY(w.isVisible());
        w.MSHFlexGrid1->setFocus();
        w.MSHFlexGrid1->設定目前列(2);
        按(w.MSHFlexGrid1, Qt::Key_Return);
        w.MSHFlexGrid1->設定目前列(1);
        按(w.MSHFlexGrid1, Qt::Key_Return);
        w.scmd確定->click();
        QVERIFY(g().gPickConfirmed);
        QCOMPARE(g().gPickRows[0][1].toString(), QString("A1"));
        QCOMPARE(g().gPickRows[0][0].toString(), QString(QChar(0x2164)));
        QCOMPARE(g().gPickRows[0][3].toString(), QString("7.5"));  // hidden, still returned
        QCOMPARE(g().gPickRows[1][1].toString(), QString("A3"));
        QVERIFY(g().gPickRows[2][1].toString().isEmpty());
    }

    void storagePlaceAndDescriptionDialogs() {
        庫->加入產品("P1", "甲");
        庫->執行("INSERT INTO 片語資料 (類別, 代號, 內容) VALUES ('F-儲位', 'F1', ' 甲區 ')");
        開啟();
        模態時<frm儲位>([](frm儲位& d) {
            QCOMPARE(d.cbo儲位->count(), 1);
            QCOMPARE(d.cbo儲位->itemText(0), QString("甲區"));
            d.cbo儲位->setEditText("  一二三四五六七八九十一二  ");  // 24 Big5 bytes
            d.scmd確定->click();
        });
        f->附屬工具鈕("儲位");
        QCOMPARE(f->txt儲位->text(), QString("一二三四五六七八九十"));
        QVERIFY(f->lne儲位->isVisibleTo(f));
        模態時<frm儲位>([](frm儲位& d) {
            QCOMPARE(d.cbo儲位->currentText(), QString("一二三四五六七八九十"));
            d.scmd取消->click();
        });
        f->附屬工具鈕("儲位");
        QCOMPARE(f->txt儲位->text(), QString("一二三四五六七八九十"));
        模態時<frm產品說明>([](frm產品說明& d) {
            d.txt產品說明->setPlainText("  第一行\n第二行 ");
            d.scmd確定->click();
        });
        f->附屬工具鈕("產品說明");
        QCOMPARE(f->txt產品說明->toPlainText(), QString("  第一行\n第二行 "));
        QVERIFY(f->lne產品說明->isVisibleTo(f));
        模態時<frm產品說明>([](frm產品說明& d) {
            d.txt產品說明->setPlainText(QString(300, 'a'));
            QCOMPARE(d.txt產品說明->toPlainText().size(), 255);
            d.scmd取消->click();
        });
        f->附屬工具鈕("產品說明");
        QCOMPARE(f->txt產品說明->toPlainText(), QString("  第一行\n第二行 "));
        按(f->txt建檔日期, Qt::Key_F8);
        QCOMPARE(庫->單值("SELECT 儲位 FROM 產品資料").toString(), QString("一二三四五六七八九十"));
    }

    void costRollForwardFromTheScreen() {
        庫->加入產品("P1", "甲", "10", "0", "", "", "1");
        庫->執行(
            "INSERT INTO 進貨資料 (進貨單號, 異動日期, 帳款確認) VALUES ('S1', '1130501', "
            "'1130501')");
        庫->執行(
            "INSERT INTO 進貨明細 (序, 產品代號, 數量, 單價, 進貨單號) VALUES (1, 'P1', '25', "
            "'12.34', 'S1')");
        開啟();
        模態時<frm產品成本結轉>([](frm產品成本結轉& d) { d.scmd成本結轉->click(); });
        f->附屬工具鈕("成本結轉");
        QCOMPARE(訊息().mid(訊息().size() - 2),
                 QStringList({"確定執行成本結轉?", "成本結轉完畢!"}));
        QCOMPARE(f->txt成本價格->text(), QString("12.3"));
        QCOMPARE(庫->單值("SELECT 時間 FROM 產品成本結轉").toString(), QString("1130507-09:00:00"));
        模態時<frm產品成本結轉>([](frm產品成本結轉& d) {
            QCOMPARE(d.fml明細->文字(1, 3), QString("12.3"));
            d.scmd成本結轉->click();
        });
        f->附屬工具鈕("成本結轉");
        QCOMPARE(記錄->最後內容(), QString("成本無需結轉!"));
        庫->執行("UPDATE 產品資料 SET 庫存數量 = '0'");
        模態時<frm產品成本結轉>([](frm產品成本結轉& d) {
            d.scmd成本結轉->click();
            d.scmd取消->click();
        });
        f->附屬工具鈕("成本結轉");
        QCOMPARE(記錄->最後內容(), QString("「庫存數量」小於或等於「0」, 無法執行成本結轉!"));
    }

    void batchRollForwardRunsOnShow() {
        庫->加入產品("P1", "甲", "10", "0", "", "", "1");
        庫->執行(
            "INSERT INTO 進貨資料 (進貨單號, 異動日期, 帳款確認) VALUES ('S1', '1130501', "
            "'1130501')");
        庫->執行(
            "INSERT INTO 進貨明細 (序, 產品代號, 數量, 單價, 進貨單號) VALUES (1, 'P1', '25', '2', "
            "'S1')");
        QVERIFY(主選單::已註冊功能表單("frm產品成本結轉_整批"));
        QPointer<frm產品成本結轉_整批> w = new frm產品成本結轉_整批;
        w->show();
        QTRY_VERIFY_WITH_TIMEOUT(w.isNull(), 5000);
        QCOMPARE(記錄->最後內容(), QString("結轉完畢，共 1 筆產品成本結轉!!"));
        QCOMPARE(庫->單值("SELECT 成本價格 FROM 產品資料").toString(), QString("2"));
    }

    void priceListGridRules() {
        庫->加入產品("P1", "甲");
        開啟();
        QVERIFY(!f->lne牌價->isVisibleTo(f));
        模態時<frm產品牌價資料>([this](frm產品牌價資料& d) {
            auto* t = d.fml明細;
            QVERIFY(!d.cmd刪除->isEnabled());
            輸入(t, 1, 1, "12.3456");
            QCOMPARE(t->文字(1, 1), QString("12.346"));
            輸入(t, 1, 3, "1234567890123");
            QCOMPARE(t->文字(1, 3), QString("1234567890"));
            QCOMPARE(記錄->最後內容(), QString("最多只可輸入10個字!"));
            t->設定作用中儲存格(3, 1);
            QTest::keyClick(t, Qt::Key_5);
            QCOMPARE(記錄->最後內容(), QString("前一列資料尚未輸入!"));
            QCOMPARE(d.列數(), 1);
            d.scmd確定->click();
        });
        f->附屬工具鈕("牌價");
        QCOMPARE(庫->單值("SELECT 數量1 || '/' || 數量2 || '/' || 售價 FROM 產品牌價").toString(),
                 QString("12.346/0/1234567890"));
        QVERIFY(f->lne牌價->isVisibleTo(f));
    }

    void bomEditorLookupPickSaveAndAssembly() {
        庫->加入產品("P", "組合", "0");
        庫->加入產品("A", "甲件", "10", "0", "", "", "2.5");
        庫->加入產品("B", "乙件", "7", "0", "", "", "1");
        開啟();
        QVERIFY(!f->lneBOM->isVisibleTo(f));
        模態時<frm產品明細資料>([this](frm產品明細資料& d) {
            auto* t = d.fml明細;
            QVERIFY(!d.scmd組成產品->isEnabled());
            輸入(t, 1, 1, "甲件");  // an exact name finds the code
            QCOMPARE(t->文字(1, 1), QString("A"));
            QCOMPARE(t->文字(1, 5), QString("10"));
            輸入(t, 1, 3, "2");
            QCOMPARE(t->文字(1, 7), QString("5"));  // usage × cost
            QCOMPARE(d.lbl單位成本->text(), QString("5"));
            // Neither code nor name: the pick-list, left without a choice.
            模態時<frm產品輔助視窗_發票>([](frm產品輔助視窗_發票& w) {
                QCOMPARE(w.MSHFlexGrid1->欄寬(3), 1200);  // the stock in the BOM mode
                w.reject();
            });
            輸入(t, 2, 1, "ZZ");
            QCOMPARE(d.列數(), 1);
            QVERIFY(t->文字(2, 1).isEmpty());
            QVERIFY(g().g視窗模式.isEmpty());
            // The pick-list chooses 乙件.
            模態時<frm產品輔助視窗_發票>([](frm產品輔助視窗_發票& w) {
                w.MSHFlexGrid1->設定目前列(2);
                QTest::keyClick(w.MSHFlexGrid1, Qt::Key_Return);
            });
            輸入(t, 2, 1, "件");
            QCOMPARE(t->文字(2, 1), QString("B"));
            輸入(t, 2, 3, "3");
            t->設定作用中儲存格(4, 4);
            QTest::keyClick(t, Qt::Key_A);
            QCOMPARE(記錄->最後內容(), QString("前一列資料尚未輸入!"));
            輸入(t, 3, 1, "P");  // the product itself
            QCOMPARE(d.列數(), 3);
            QVERIFY(!d.儲存產品明細(true));
            QCOMPARE(記錄->最後標題(), QString("儲存錯誤"));
            t->設定作用中儲存格(3, 1);
            d.cmd刪除->click();
            QCOMPARE(d.列數(), 2);
            QTest::keyClick(&d, Qt::Key_F8);
        });
        f->附屬工具鈕("產品明細");
        QCOMPARE(記錄->最後內容(), QString("資料儲存完畢!"));
        QCOMPARE(f->txtBOM->text(), QString("Y"));
        QVERIFY(f->lbl說明->isVisibleTo(f));
        QCOMPARE(庫->筆數("產品明細", "產品代號 = 'P'"), 2);
        // The assembly from the editor: P = min(10 / 2, 7 / 3) = 2.
        模態時<frm產品明細資料>([](frm產品明細資料& d) {
            QVERIFY(d.scmd組成產品->isEnabled());
            模態時<frm產品組合明細>([](frm產品組合明細& a) {
                QCOMPARE(a.txt可組成數量->text(), QString("2"));
                a.txt組成數量->setText("3");
                a.scmd組成產品->click();
                a.txt組成數量->setText("0");
                a.scmd組成產品->click();
                a.txt組成數量->setText("2");
                a.scmd組成產品->click();
            });
            d.scmd組成產品->click();
            QCOMPARE(d.fml明細->文字(1, 5), QString("6"));
            d.reject();
        });
        f->附屬工具鈕("產品明細");
        QVERIFY(訊息().contains("組成數量不可大於「2」!"));
        QVERIFY(訊息().contains("總共組成 2 個產品!"));
        QCOMPARE(庫->單值("SELECT 庫存數量 FROM 產品資料 WHERE 產品代號 = 'P'").toString(),
                 QString("2"));
        QCOMPARE(庫->單值("SELECT 庫存數量 FROM 產品資料 WHERE 產品代號 = 'B'").toString(),
                 QString("1"));
    }

    void vendorPricesAndEnquiries() {
        庫->加入產品("P1", "甲", "0", "0", "", "", "3.5");
        庫->加入產品("P2", "乙", "0", "0", "", "", "4");
        庫->執行("INSERT INTO 廠商資料 (廠商代號, 廠商簡稱) VALUES ('V1', '甲商'), ('V2', '乙商')");
        庫->執行("INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES ('S1', '王大')");
        g().g顯示代號 = "P1";
        開啟();
        模態時<frm產品調價記錄>([this](frm產品調價記錄& d) {
            auto* t = d.fml明細;
            輸入(t, 1, 1, "乙商");  // a short name finds the vendor
            QCOMPARE(t->文字(1, 1), QString("V2"));
            QCOMPARE(t->文字(1, 2), QString("乙商"));
            輸入(t, 1, 3, "1131301");
            QCOMPARE(記錄->最後內容(), QString("詢價日期輸入錯誤!"));
            輸入(t, 1, 3, "130101");
            QCOMPARE(t->文字(1, 3), QString("0130101"));
            輸入(t, 1, 4, "12.346");
            QCOMPARE(t->文字(1, 4), QString("12.35"));
            輸入(t, 1, 7, "王大");
            QCOMPARE(t->文字(1, 6), QString("S1"));
            輸入(t, 2, 1, "V2");
            d.scmd確定->click();
            QCOMPARE(記錄->最後內容(), QString("廠商重複!"));
            t->設定作用中儲存格(2, 1);
            d.scmd刪除->click();
            d.scmd確定->click();
        });
        f->附屬工具鈕("調價記錄");
        QCOMPARE(庫->單值("SELECT 廠商代號 || '/' || 調價日期 || '/' || 數量 || '/' || 調價人員 "
                          "FROM 產品調價記錄 WHERE 產品代號 = 'P1'")
                     .toString(),
                 QString("V2/0130101/12.35/王大"));
        QVERIFY(f->lne調價記錄->isVisibleTo(f));
        // The vendor's enquiries: F9 adds the ticked products below the rows.
        QVERIFY(主選單::已註冊功能表單("frm廠商詢價記錄"));
        g().g主檔代號 = "V1";
        frm廠商詢價記錄 w;
        w.show();
        QTRY_VERIFY(w.isVisible());
        模態時<frm產品輔助視窗_牌價>([](frm產品輔助視窗_牌價& p) {
            QTRY_COMPARE(p.MSHFlexGrid1->列數(), 2);
            p.MSHFlexGrid1->設定目前列(1);
            QTest::keyClick(p.MSHFlexGrid1, Qt::Key_Return);
            p.MSHFlexGrid1->設定目前列(2);
            QTest::keyClick(p.MSHFlexGrid1, Qt::Key_Return);
            p.scmd確定->click();
        });
        w.fml明細->設定作用中儲存格(1, 1);
        w.輔助();
        QCOMPARE(w.列數(), 2);
        QCOMPARE(w.fml明細->文字(2, 1), QString("P2"));
        QCOMPARE(w.fml明細->文字(2, 3), QString("1130507"));
        QCOMPARE(w.fml明細->文字(2, 5), QString("4"));
        w.scmd確定->click();
        QCOMPARE(庫->筆數("廠商詢價記錄", "廠商代號 = 'V1'"), 2);
    }

    void listLayoutsThroughThePageModel() {
        庫->加入產品("A1", "甲", "2.5", "0", "", "甲區", "3");
        庫->加入產品("A10", "乙", "1", "0", "", "", "0.4");
        庫->加入產品("B1", "丙", "4", "0", "", "", "1");
        庫->執行(
            "INSERT INTO 產品明細 (產品代號, 序, 子產品代號, 子產品名稱, 使用量, 備註) VALUES "
            "('A1', 1, 'B1', '丙', 0.5, '註')");
        g().g公司名稱 = "好公司";
        產品報表::條件 c;
        c.篩選.結束代號 = "A1";
        {
            auto v = 產品報表::建立(c);
            v->載入();
            QCOMPARE(v->objectName(), QString("rpt產品庫存表_價值"));
            QCOMPARE(版面文字(*v, "txt產品代號"), (QStringList{"A1", "A10"}));
            QCOMPARE(版面文字(*v, "txt庫存價值"), (QStringList{"8", "0"}));  // 7.5 -> 8, 0.4 -> 0
            QCOMPARE(版面文字(*v, "txt價值合計"), QStringList{"8"});
            QCOMPARE(版面文字(*v, "txt庫存合計"), QStringList{"3.5"});
            QCOMPARE(版面文字(*v, "txt合計"), QStringList{"2"});
            QCOMPARE(版面文字(*v, "txt公司名稱"), QStringList{"好公司"});
        }
        g().g產品管理細部 = "11111111";
        {
            auto v = 產品報表::建立(c);
            v->載入();
            QCOMPARE(版面文字(*v, "txt庫存價值"), (QStringList{"", ""}));
            QCOMPARE(版面文字(*v, "txt成本價格"), (QStringList{"", ""}));
            QCOMPARE(版面文字(*v, "txt價值合計"), QStringList{""});
            QCOMPARE(版面文字(*v, "txt合計"), QStringList{"2"});
        }
        c.報表 = 產品報表::盤點表;
        {
            auto v = 產品報表::建立(c);
            v->載入();
            QCOMPARE(版面文字(*v, "txt庫存數量"), (QStringList{"2.5", "1"}));
            QCOMPARE(版面文字(*v, "txt範圍").value(0), QString(" ～ A1") + QString(13, 'z'));
        }
        c.報表 = 產品報表::BOM明細表;
        {
            auto v = 產品報表::建立(c);
            v->載入();
            QCOMPARE(版面文字(*v, "txt子產品代號"), QStringList{"B1"});
            QCOMPARE(版面文字(*v, "txt使用量"), QStringList{"1"});  // 0.5 as "#,##0"
            QCOMPARE(版面文字(*v, "txt產品名稱"), QStringList{"A1  甲"});
        }
        c.報表 = 產品報表::產品圖;
        {
            auto v = 產品報表::建立(c);
            v->載入();
            QCOMPARE(v->執行().頁數(), 2);
        }
    }
};

QTEST_MAIN(ProductFormTest)
#include "frm產品基本資料測試.moc"
