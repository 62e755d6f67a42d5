// The stock layouts through the report engine's page model: the movement
// report's groups, opening balances and running balances, and the lists'
// first-line fields and totals.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QtTest>

#include "core/工作階段.h"
#include "core/登入人數.h"
#include "platform/database/資料庫.h"
#include "platform/formats/民國日期.h"
#include "platform/forms/列印面板.h"
#include "platform/forms/查詢面板.h"
#include "platform/forms/訊息.h"
#include "platform/grid/清單表格.h"
#include "platform/grid/試算表格.h"
#include "platform/reporting/報表輸出.h"
#include "platform/spreadsheet/Excel讀取.h"
#include "platform/system/系統.h"
#include "stock/frm入庫調整管理.h"
#include "stock/frm產品異動表.h"
#include "stock/frm產品進銷分析.h"
#include "stock/rpt產品入庫明細表.h"
#include "stock/rpt產品出庫明細表.h"
#include "stock/rpt產品異動表.h"
#include "stock/rpt產品進銷分析表.h"
#include "stock/庫存報表.h"
#include "stock/進銷分析活頁簿.h"
#include "support/暫存資料庫.h"
#include "support/模態看守.h"
#include "support/版面檢查.h"
#include "support/檔案大小上限.h"
#include "support/表單關閉.h"
#include "core/表單交接.h"

namespace {

QByteArray 讀檔(const QString& 路徑) {
    QFile f(路徑);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool 寫檔(const QString& 路徑, const QByteArray& 內容) {
    QFile f(路徑);
    return f.open(QIODevice::WriteOnly) && f.write(內容) == 內容.size();
}

QStringList 文字們(報表版面& v, const QString& 名) {
    QStringList r;
    auto& 文件 = v.執行();
    for (int i = 0; i < 文件.頁數(); ++i)
        for (const auto* x : 文件.頁(i).尋找(名)) r << x->內容;
    return r;
}

}  // namespace

class StockLayoutTest : public QObject {
    Q_OBJECT
    暫存資料庫* 庫_ = nullptr;

    void 執行(const QString& sql, const QVariantList& p = {}) {
        資料庫連線 cn(庫_->連線字串());
        cn.執行(sql, p);
    }

  private slots:
    void init() {
        系統時鐘::固定(QDateTime(QDate(2024, 1, 20), QTime(9, 0)));
        庫_ = new 暫存資料庫;
        // What one test hands a form (a product to analyse) never reaches
        // the next one.
        交接區().重設();
        g().g連線字串 = 庫_->連線字串();
        執行("INSERT INTO 公司基本資料 (公司名稱) VALUES (' 好公司 ')");
        執行("INSERT INTO 產品資料 (產品代號, 產品名稱, 庫存數量) VALUES ('P1', '螺絲', '13.00')");
        執行("INSERT INTO 產品資料 (產品代號, 產品名稱, 庫存數量) VALUES ('P2', '螺帽', '1234')");
        執行("INSERT INTO 入庫作業 (單號, 日期, 備註) VALUES ('I0', '1121220', '期初')");
        執行(
            "INSERT INTO 入庫明細 (產品代號, 產品名稱, 數量, 單號, 序) VALUES ('P1', '螺絲', '10', "
            "'I0', 1)");
        執行(
            "INSERT INTO 進貨資料 (進貨單號, 廠商代號, 異動日期, 帳款確認) VALUES ('B1', 'V1', "
            "'1130102', '1130102')");
        執行("INSERT INTO 進貨明細 (序, 產品代號, 數量, 進貨單號) VALUES (1, 'P1', '5', 'B1')");
        執行("INSERT INTO 銷貨資料 (銷貨單號, 單別, 異動日期) VALUES ('S1', '銷貨', '1130103')");
        執行(
            "INSERT INTO 銷貨明細 (序, 產品代號, 數量, 應收數量, BOM扣庫存, 銷貨單號) VALUES (1, "
            "'P1', '3', '3', '1', 'S1')");
        執行("INSERT INTO 銷貨資料 (銷貨單號, 單別, 異動日期) VALUES ('S2', '退貨', '1130104')");
        執行(
            "INSERT INTO 銷貨明細 (序, 產品代號, 數量, 應收數量, BOM扣庫存, 銷貨單號) VALUES (1, "
            "'P1', '1', '-1', '1', 'S2')");
        執行("INSERT INTO 出庫作業 (單號, 日期, 備註) VALUES ('O1', '1130105', '報廢')");
        執行(
            "INSERT INTO 出庫明細 (產品代號, 產品名稱, 數量, 單號, 序) VALUES ('P2', '螺帽', "
            "'1500', 'O1', 1)");
        執行(
            "INSERT INTO 出庫明細 (產品代號, 產品名稱, 數量, 單號, 序) VALUES ('P1', '螺絲', "
            "'0.5', 'O1', 2)");
        執行("INSERT INTO 出庫作業 (單號, 日期, 備註) VALUES ('O2', '1130106', '樣品')");
        執行(
            "INSERT INTO 出庫明細 (產品代號, 產品名稱, 數量, 單號, 序) VALUES ('P2', '螺帽', '2', "
            "'O2', 1)");
    }
    void cleanup() {
        報表輸出::設定預覽處理({});
        delete 庫_;
        系統時鐘::解除固定();
    }

    void movementBalances() {
        const auto p = 庫存報表::異動表參數("1130101", "", "", "", "");
        rpt產品異動表 v(庫_->連線字串(), p, "好公司");
        v.載入();
        QCOMPARE(文字們(v, "txt產品代號"), (QStringList{"P1", "P2"}));
        QCOMPARE(文字們(v, "txt庫存數量"), (QStringList{"13", "1,234"}));
        QCOMPARE(文字們(v, "txt期初庫存"), (QStringList{"10", "0"}));
        QCOMPARE(文字們(v, "txt單別"),
                 (QStringList{"採購", "銷貨", "退貨", "出庫", "出庫", "出庫"}));
        QCOMPARE(文字們(v, "txt數量"), (QStringList{"5", "-3", "1", "-0.5", "-1,500", "-2"}));
        QCOMPARE(文字們(v, "txt結餘數量"),
                 (QStringList{"15", "12", "13", "12.5", "-1,500", "-1,502"}));
        QCOMPARE(文字們(v, "txt日期"), (QStringList{"113/01/02", "113/01/03", "113/01/04",
                                                    "113/01/05", "113/01/05", "113/01/06"}));
        QCOMPARE(文字們(v, "txt筆數"), QStringList{"2"});
        QCOMPARE(文字們(v, "txt頁次"), QStringList{"1"});
        QCOMPARE(文字們(v, "txt日期2"), QStringList{"999/99/99"});
        QCOMPARE(文字們(v, "txt公司名稱"), QStringList{"好公司"});
    }

    // The widest dates of the year (the movement's and the print date at the
    // heading's right end) and slip numbers of nine characters print whole,
    // nothing overlapping or run through by a rule.
    void movementLayoutPrintsWholeDates() {
        系統時鐘::固定(QDateTime(QDate(2026, 12, 30), QTime(9, 0)));
        執行("INSERT INTO 入庫作業 (單號, 日期, 備註) VALUES ('I11512300', '1151230', '')");
        執行(
            "INSERT INTO 入庫明細 (產品代號, 產品名稱, 數量, 單號, 序) VALUES ('P1', '螺絲', "
            "'1234', 'I11512300', 1)");
        執行("INSERT INTO 出庫作業 (單號, 日期, 備註) VALUES ('O11512280', '1151228', '')");
        執行(
            "INSERT INTO 出庫明細 (產品代號, 產品名稱, 數量, 單號, 序) VALUES ('P1', '螺絲', "
            "'888', 'O11512280', 1)");
        const auto p = 庫存報表::異動表參數("1151201", "1151230", "", "", "");
        rpt產品異動表 v(庫_->連線字串(), p, "好公司");
        v.載入();
        auto& d = v.執行();
        QCOMPARE(文字們(v, "txt日期"), (QStringList{"115/12/28", "115/12/30"}));
        QCOMPARE(文字們(v, "txt印表日期"), QStringList{"115/12/30"});
        QCOMPARE(文字們(v, "txt日期2"), QStringList{"115/12/30"});
        for (int i = 0; i < d.頁數(); ++i) {
            const QStringList 問題 = 版面檢查::頁面問題(d.頁(i), &d) + 頁面版面缺失(d.頁(i), &d);
            QVERIFY2(問題.isEmpty(), qPrintable(問題.join('\n')));
        }
    }

    void listFirstLineAndTotals() {
        庫存報表::列印參數 p;
        p.參數6 = "9999999";
        p.參數2 = QString(15, 'z');
        const auto s = 庫存報表::明細表語法(庫存調整::種類::出庫, 庫存報表::列印範圍::全部, {}, p);
        rpt產品出庫明細表 v(庫_->連線字串(), s, p, "好公司");
        v.載入();
        QCOMPARE(文字們(v, "txt產品代號"), (QStringList{"P2", "P1", "P2"}));
        QCOMPARE(文字們(v, "txt單號"), (QStringList{"O1", "O2"}));
        QCOMPARE(文字們(v, "txt備註"), (QStringList{"報廢", "樣品"}));
        QCOMPARE(文字們(v, "txt日期"), (QStringList{"113/01/05", "113/01/06"}));
        QCOMPARE(文字們(v, "txt數量"), (QStringList{"1,500", "0.5", "2"}));
        QCOMPARE(文字們(v, "txt數量1"), QStringList{"1,502.5"});
        QCOMPARE(文字們(v, "txt筆數"), QStringList{"3"});
        QCOMPARE(文字們(v, "Label1"), QStringList{"產品出庫明細表"});
        QCOMPARE(文字們(v, "lbl欄1"), QStringList{"出庫單號"});
        QCOMPARE(文字們(v, "txt印表日期"), QStringList{"113/01/20"});

        const auto 單 =
            庫存報表::明細表語法(庫存調整::種類::入庫, 庫存報表::列印範圍::單筆, "I0", p);
        rpt產品入庫明細表 w(庫_->連線字串(), 單, p, "好公司");
        w.載入();
        QCOMPARE(文字們(w, "txt單號"), QStringList{"I0"});
        QCOMPARE(文字們(w, "Label1"), QStringList{"產品入庫明細表"});
        QCOMPARE(文字們(w, "Label3"), QStringList{"入庫日期："});
    }

    // The dialog's controls as its table has them: captions, lengths, the
    // exit key's tip naming Esc, the status bar's system date shown once.
    void movementDialogControls() {
        frm產品異動表 f;
        f.show();
        QTRY_COMPARE(f.txt日期_起->text(), QString("1130101"));
        const struct {
            QLineEdit* 框;
            int 長度;
        } 框們[] = {{f.txt日期_起, 7}, {f.txt日期_末, 7}, {f.txt代號_起, 15}, {f.txt代號_末, 15},
                    {f.txt名稱, 50}};
        for (const auto& c : 框們) QCOMPARE(c.框->maxLength(), c.長度);
        QStringList 標籤;
        for (const QLabel* l : f.findChildren<QLabel*>()) 標籤 << l->text();
        for (const char* t : {"條件設定", "日　　期:", "產品代號:", "產品名稱:"})
            QVERIFY2(標籤.contains(QString::fromUtf8(t)), t);
        QCOMPARE(f.ssc列印->text(), QString("列印"));
        QCOMPARE(f.ssc預覽列印->text(), QString("預覽列印"));
        QCOMPARE(f.ssc回前畫面_列印->text(), QString("離　　開"));
        auto* 離開 = f.findChild<QAction*>("exit");
        QVERIFY(離開);
        QCOMPARE(離開->toolTip(), QString("離開(ESC)"));
        auto* 狀態 = f.findChild<QStatusBar*>("StatusBar1");
        QVERIFY(狀態);
        QCOMPARE(狀態->currentMessage(), QString());
        QCOMPARE(f.findChild<QLabel*>("sta今日")->text(), QString("113/1/20"));
    }

    void movementDialog() {
        訊息記錄器 記錄;
        frm產品異動表 f;
        f.show();
        QTRY_COMPARE(f.txt日期_起->text(), QString("1130101"));
        QCOMPARE(f.txt日期_末->text(), QString("1130131"));
        QCOMPARE(f.txt代號_末->text(), QString(15, 'z'));
        f.txt代號_起->setFocus();
        QTest::keyClicks(f.txt代號_起, "p1");
        QCOMPARE(f.txt代號_起->text(), QString("P1"));
        f.txt代號_起->clear();
        QStringList 印出;
        報表輸出::設定預覽處理([&](報表版面& v) {
            for (int i = 0; i < v.執行().頁數(); ++i)
                印出 << QString::number(v.執行().頁(i).尋找("txt產品代號").size());
            印出 << v.執行().頁(0).文字("txt公司名稱");
        });
        // a bad date: message and nothing queried
        f.txt日期_末->setText("1130230");
        f.ssc預覽列印->click();
        QCOMPARE(記錄.紀錄().size(), 1);
        QCOMPARE(記錄.紀錄().last().內容, QString("「日期」輸入錯誤!"));
        QCOMPARE(記錄.紀錄().last().標題, QString("錯誤"));
        QVERIFY(印出.isEmpty());
        // a six-digit date is padded; no movement: "查無任何資料!"
        f.txt日期_起->setText("990101");
        f.txt日期_末->setText("991231");
        f.ssc預覽列印->click();
        QCOMPARE(f.txt日期_起->text(), QString("0990101"));
        QCOMPARE(記錄.紀錄().last().內容, QString("查無任何資料!"));
        QVERIFY(印出.isEmpty());
        // the last code padded with "z": P1 only
        f.txt日期_起->clear();
        f.txt日期_末->clear();
        f.txt代號_末->setText("P1");
        f.ssc預覽列印->click();
        QCOMPARE(g().g列印參數2, QString("P1zzzzzzzzzzzzz"));
        QCOMPARE(g().g列印參數6, QString("9999999"));
        QCOMPARE(印出, (QStringList{"1", "好公司"}));
    }

    void adjustmentForm() {
        訊息記錄器 記錄;
        auto* f = new frm出庫調整管理;
        f->show();
        QTRY_COMPARE(f->目前模式(), QString("新增"));
        QCOMPARE(f->windowTitle(), QString("出庫調整管理"));
        QCOMPARE(f->txt單號->text(), QString("113010001"));
        QCOMPARE(f->txt日期->text(), QString("1130120"));
        QVERIFY(f->按鈕("save")->isEnabled());
        QVERIFY(!f->按鈕("del")->isEnabled());
        // a line typed into the grid: the product by its name, the quantity rounded
        f->fml明細->setFocus();
        f->fml明細->設定作用中儲存格(1, 1);
        QVERIFY(f->fml明細->開始編輯());
        f->fml明細->編輯框()->setText("螺絲");
        QTest::keyClick(f->fml明細->編輯框(), Qt::Key_Return);
        QCOMPARE(f->fml明細->文字(1, 1), QString("P1"));
        QCOMPARE(f->fml明細->文字(1, 2), QString("螺絲"));
        QCOMPARE(f->lbl庫存數->text(), QString("13"));
        f->fml明細->設定作用中儲存格(1, 3);
        QTest::keyClicks(f->fml明細, "2.346");
        QTest::keyClick(f->fml明細, Qt::Key_Return);
        QCOMPARE(f->fml明細->文字(1, 3), QString("2.35"));
        QCOMPARE(f->明細列數(), 1);
        // too long: cut, said so, not looked up
        f->fml明細->設定作用中儲存格(2, 1);
        QTest::keyClicks(f->fml明細, "ABCDEFGHIJKLMNOP");
        QTest::keyClick(f->fml明細->編輯框(), Qt::Key_Return);
        QCOMPARE(記錄.紀錄().last().內容, QString("最多只可輸入15個字!"));
        QCOMPARE(f->fml明細->文字(2, 1), QString("ABCDEFGHIJKLMNO"));
        // the save refuses the unknown code and keeps everything
        QTest::keyClick(f->fml明細, Qt::Key_F8);
        QCOMPARE(記錄.紀錄().last().內容, QString("第2列的產品代號「ABCDEFGHIJKLMNO」不存在!"));
        QCOMPARE(f->fml明細->目前列(), 2);
        // the line deleted with the line button
        f->cmd刪除->click();
        QCOMPARE(f->明細列數(), 1);
        QVERIFY(f->fml明細->文字(2, 1).isEmpty());
        // a row below an empty one is refused
        f->fml明細->設定作用中儲存格(3, 1);
        QTest::keyClicks(f->fml明細, "P2");
        QCOMPARE(記錄.紀錄().last().內容, QString("前一列資料尚未輸入!"));
        QTest::keyClick(f->fml明細, Qt::Key_F8);
        QCOMPARE(記錄.紀錄().last().內容, QString("資料儲存完畢!"));
        QCOMPARE(f->目前模式(), QString("修改"));
        QCOMPARE(f->目前單號(), QString("113010001"));
        QVERIFY(f->按鈕("del")->isEnabled());
        資料庫連線 cn(庫_->連線字串());
        QCOMPARE(cn.單值("SELECT 庫存數量 FROM 產品資料 WHERE 產品代號 = 'P1'").toString(),
                 QString("10.65"));
        // the number box asks before a renumbering
        記錄.預定回答(訊息回答::否);
        QTest::mouseClick(f->txt單號, Qt::LeftButton);
        QCOMPARE(記錄.紀錄().last().內容, QString("確定修改單號?"));
        QVERIFY(f->txt單號->isReadOnly());
        // delete: stock back; the table empty afterwards
        QVERIFY(f->執行按鈕("del"));
        QCOMPARE(cn.單值("SELECT 庫存數量 FROM 產品資料 WHERE 產品代號 = 'P1'").toString(),
                 QString("13"));
        QStringList 內容;
        for (const auto& m : 記錄.紀錄()) 內容 << m.內容;
        QVERIFY(內容.contains("資料刪除完畢!"));
        QCOMPARE(記錄.紀錄().last().內容, QString("資料刪除完畢!"));
        QCOMPARE(f->目前單號(), QString("O2"));  // the highest number left
        QCOMPARE(f->fml明細->文字(1, 1), QString("P2"));
        記錄.預定回答(訊息回答::是);
        QVERIFY(按關閉鈕(f));
        QCOMPARE(記錄.紀錄().last().內容, QString("確定離開出庫調整管理嗎？"));
    }

    void adjustmentGridF9AndLineButtons() {
        訊息記錄器 記錄;
        auto* f = new frm出庫調整管理;
        f->show();
        QTRY_COMPARE(f->目前模式(), QString("新增"));
        QVERIFY(f->cmd輔助->isEnabled());
        QVERIFY(!f->cmd刪除->isEnabled());
        模態看守 看守;  // notes and closes the pick-lists
        QString& 開啟的 = 看守.開啟的;
        auto* t = f->fml明細;
        QCOMPARE(f->cmd刪除->text(), QString("明細刪除"));
        QCOMPARE(f->cmd輔助->text(), QString("輔助(F9)"));
        QCOMPARE(f->Label5->text(), QString("庫存數:"));
        t->setFocus();
        // F9 and the line button belong to the code column only
        t->設定作用中儲存格(1, 1);
        QTest::keyClick(t, Qt::Key_Right);
        QCOMPARE(t->目前欄(), 2);
        QTest::keyClick(t, Qt::Key_F9);
        QVERIFY(開啟的.isEmpty());
        QVERIFY(!f->cmd輔助->isEnabled());
        QTest::keyClick(t, Qt::Key_Right);
        QTest::keyClick(t, Qt::Key_F9);
        QVERIFY(開啟的.isEmpty());
        QTest::keyClick(t, Qt::Key_Left);
        QTest::keyClick(t, Qt::Key_Left);
        QCOMPARE(t->目前欄(), 1);
        QVERIFY(f->cmd輔助->isEnabled());
        QTest::keyClick(t, Qt::Key_F9);
        QCOMPARE(開啟的, QString("frm產品輔助視窗"));
        QCOMPARE(f->明細列數(), 0);
        // the line button beside the grid does the same
        開啟的.clear();
        f->cmd輔助->click();
        QCOMPARE(開啟的, QString("frm產品輔助視窗"));
        // a line typed: the user's moves show its stock, and none on an empty row
        t->設定作用中儲存格(1, 1);
        QVERIFY(t->開始編輯());
        t->編輯框()->setText("P2");
        QTest::keyClick(t->編輯框(), Qt::Key_Return);
        QCOMPARE(f->lbl庫存數->text(), QString("1234"));
        t->設定作用中儲存格(1, 2);
        QTest::keyClick(t, Qt::Key_Down);
        QCOMPARE(t->目前列(), 2);
        QVERIFY(f->lbl庫存數->text().isEmpty());
        QVERIFY(!f->cmd刪除->isEnabled());
        QTest::keyClick(t, Qt::Key_Up);
        QCOMPARE(f->lbl庫存數->text(), QString("1234"));
        QVERIFY(f->cmd刪除->isEnabled());
        // F9 below an empty row opens nothing
        t->設定作用中儲存格(3, 1);
        開啟的.clear();
        QTest::keyClick(t, Qt::Key_F9);
        QVERIFY(開啟的.isEmpty());
        // a long name is cut to 100 bytes with the message
        t->設定作用中儲存格(1, 2);
        QVERIFY(t->開始編輯());
        t->編輯框()->setText(QString(60, QChar(0x87BA)));  // 120 bytes of 螺
        QTest::keyClick(t->編輯框(), Qt::Key_Return);
        QCOMPARE(記錄.紀錄().last().內容, QString("最多只可輸入100個字!"));
        QCOMPARE(t->文字(1, 2), QString(50, QChar(0x87BA)));
        QCOMPARE(t->文字(1, 1), QString("P2"));
        // Delete keeps a line's code, and its name while it has a code
        t->設定作用中儲存格(1, 1);
        QTest::keyClick(t, Qt::Key_Delete);
        QCOMPARE(t->文字(1, 1), QString("P2"));
        t->設定作用中儲存格(1, 2);
        QTest::keyClick(t, Qt::Key_Delete);
        QCOMPARE(t->文字(1, 2), QString(50, QChar(0x87BA)));
        記錄.預定回答(訊息回答::是);
        f->close();
    }

    // A code typed in lower case finds its product; an edit of a code goes
    // on from the cell's text; an emptied code opens the pick-list of every
    // product; F2 below an empty row is refused under "警告"; a failed stock
    // read is said and shows 0.
    void adjustmentGridCodeEntry() {
        訊息記錄器 記錄;
        auto* f = new frm出庫調整管理;
        f->show();
        QTRY_COMPARE(f->目前模式(), QString("新增"));
        auto* t = f->fml明細;
        t->setFocus();
        t->設定作用中儲存格(1, 1);
        QTest::keyClicks(t, "p2");
        QCOMPARE(t->作用中文字(), QString("P2"));
        QTest::keyClick(t->編輯框(), Qt::Key_Return);
        QCOMPARE(t->文字(1, 1), QString("P2"));
        QVERIFY(!t->文字(1, 2).isEmpty());
        t->設定作用中儲存格(1, 1);
        QVERIFY(t->開始編輯());
        QCOMPARE(t->編輯框()->text(), QString("P2"));
        {
            模態看守 看守;
            t->編輯框()->clear();
            QTest::keyClick(t->編輯框(), Qt::Key_Return);
            QCOMPARE(看守.開啟的, QString("frm產品輔助視窗"));
        }
        QCOMPARE(t->文字(1, 1), QString("P2"));
        QCOMPARE(f->明細列數(), 1);
        記錄.清除();
        t->設定作用中儲存格(3, 1);
        QVERIFY(!t->開始編輯());
        QCOMPARE(記錄.紀錄().last().內容, QString("前一列資料尚未輸入!"));
        QCOMPARE(記錄.紀錄().last().標題, QString("警告"));
        執行("ALTER TABLE 產品資料 RENAME TO 產品資料_");
        記錄.清除();
        t->設定作用中儲存格(2, 1);
        QTest::keyClick(t, Qt::Key_Up);
        QCOMPARE(t->目前列(), 1);
        QCOMPARE(f->lbl庫存數->text(), QString("0"));
        QVERIFY(!記錄.紀錄().isEmpty());
        QCOMPARE(記錄.紀錄().last().標題, QString("依產品代號取得產品資料錯誤"));
        執行("ALTER TABLE 產品資料_ RENAME TO 產品資料");
        記錄.預定回答(訊息回答::是);
        f->close();
    }

    void adjustmentFormLinkedAndNavigation() {
        訊息記錄器 記錄;
        auto* f = new frm入庫調整管理;
        f->show();
        QTRY_COMPARE(f->目前模式(), QString("新增"));
        QVERIFY(f->執行按鈕("edit"));
        QCOMPARE(f->目前單號(), QString("I0"));
        執行("INSERT INTO 入庫作業 (單號, 日期, 進貨單號) VALUES ('I5', '1130110', 'B1')");
        QVERIFY(f->執行按鈕("next"));
        QCOMPARE(f->目前單號(), QString("I5"));
        QCOMPARE(f->txt來源單號->text(), QString("B1"));
        QVERIFY(f->執行按鈕("save"));
        QCOMPARE(記錄.紀錄().last().內容,
                 QString("此單由採購系統自動產生, 故無法「修改」或「刪除」!"));
        QVERIFY(f->執行按鈕("next"));
        QCOMPARE(記錄.紀錄().last().內容, QString("目前的資料錄位置在最後一筆!"));
        // a slip deleted elsewhere: the move goes on from its place
        執行("DELETE FROM 入庫作業 WHERE 單號 = 'I5'");
        QVERIFY(f->執行按鈕("previous"));
        QCOMPARE(f->目前單號(), QString("I0"));
        // renumbered after the question, saved under the new number
        QTest::mouseClick(f->txt單號, Qt::LeftButton);
        QCOMPARE(記錄.紀錄().last().內容, QString("確定修改單號?"));
        QVERIFY(!f->txt單號->isReadOnly());
        f->txt單號->setText("I1");
        QVERIFY(f->執行按鈕("save"));
        QCOMPARE(記錄.紀錄().last().內容, QString("資料更新完畢!"));
        QCOMPARE(f->目前單號(), QString("I1"));
        QVERIFY(f->txt單號->isReadOnly());
        // reload of a slip deleted elsewhere: reported, the slip after it
        // shown, or with none a new slip (the screen not locked)
        執行("DELETE FROM 入庫作業 WHERE 單號 = 'I1'");
        const QString 下一 = 資料庫連線(庫_->連線字串())
                                .單值("SELECT min(單號) FROM 入庫作業 WHERE 單號 > 'I1'")
                                .toString();
        QVERIFY(f->執行按鈕("reload"));
        QCOMPARE(記錄.紀錄().last().內容, QString("單號「I1」的資料已被其他使用者刪除或修改!"));
        QCOMPARE(f->目前單號(), 下一);
        QCOMPARE(f->目前模式(), 下一.isEmpty() ? QString("新增") : QString("修改"));
        QVERIFY(!f->txt日期->isReadOnly());
        記錄.預定回答(訊息回答::否);
        QVERIFY(!按關閉鈕(f));
        QVERIFY(f->isVisible());
        QCOMPARE(記錄.紀錄().last().內容, QString("確定離開入庫調整管理？"));
        QVERIFY(f->執行按鈕("exit"));
    }

    void adjustmentQueryAndPrint() {
        訊息記錄器 記錄;
        auto* f = new frm出庫調整管理;
        f->show();
        QTRY_COMPARE(f->目前模式(), QString("新增"));
        // the query after an add: the first option, the default period
        QVERIFY(f->執行按鈕("search"));
        auto* q = f->pic查詢明細表;
        QCOMPARE(q->選擇(), 0);
        QCOMPARE(q->txt查詢內容[2]->text(), QString("1121101"));  // 60 days back: November 112
        QCOMPARE(q->txt查詢內容[3]->text(), QString("1130131"));
        QCOMPARE(q->MSHFlexGrid1->列數(), 3);
        QCOMPARE(q->MSHFlexGrid1->欄名(0), QString("出庫單號"));
        QCOMPARE(q->目前鍵(), QString("O2"));
        // opening a listed slip shows it in 修改
        q->scmd看此資料->click();
        QCOMPARE(f->目前模式(), QString("修改"));
        QCOMPARE(f->目前單號(), QString("O2"));
        // the print options: one slip, every slip, the ranges
        QStringList 單號;
        報表輸出::設定預覽處理([&](報表版面& v) {
            單號.clear();
            for (int i = 0; i < v.執行().頁數(); ++i)
                for (const auto* x : v.執行().頁(i).尋找("txt產品代號")) 單號 << x->內容;
        });
        QVERIFY(f->執行按鈕("print"));
        auto* p = f->pic列印;
        QCOMPARE(p->lbl列印單筆->text(), QString("O2"));
        QStringList 標籤;
        for (auto* l : p->findChildren<QLabel*>()) 標籤 << l->text();
        QVERIFY(標籤.contains("出庫日期:") && 標籤.contains("產品代號:") &&
                標籤.contains("產品名稱:"));
        p->選擇條件(0);
        p->ssc預覽列印->click();
        QCOMPARE(單號, QStringList{"P2"});
        p->選擇條件(1);
        p->ssc預覽列印->click();
        QCOMPARE(單號, (QStringList{"P2", "P1", "P2"}));
        p->選擇條件(2);
        p->txt列印範圍[2]->setText("P1");
        p->txt列印範圍[3]->setText("P1");
        p->ssc預覽列印->click();
        QCOMPARE(單號, QStringList{"P1"});
        // 列印 goes to the printer, not to the preview.
        int 列印次數 = 0;
        單號.clear();
        報表輸出::設定列印處理([&](報表版面&, bool) {
            ++列印次數;
            return true;
        });
        p->ssc列印->click();
        QCOMPARE(列印次數, 1);
        QVERIFY(單號.isEmpty());
        報表輸出::設定列印處理(nullptr);
        p->txt列印範圍[2]->setText("X");
        p->txt列印範圍[3]->setText("X");
        p->ssc預覽列印->click();
        QCOMPARE(記錄.紀錄().last().內容, QString("資料庫中沒有符合條件的資料!"));
        f->執行按鈕("exit");
    }

    // Enter on a code whose look-up fails: the message, then the pick-list
    // on the text typed, and the analysis with what the list gave (nothing
    // here). A code put into the box, not only one typed, empties the name.
    void analysisEnterAfterAFailedLookUp() {
        訊息記錄器 記錄;
        交接區().g產品代號 = "P1";
        交接區().g產品名稱 = "螺絲";
        auto* f = new frm產品進銷分析;
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->show();
        QTRY_VERIFY(!f->txt進貨數量->text().isEmpty());
        f->txt產品代號->setText("P2");
        QCOMPARE(f->txt產品名稱->text(), QString());
        f->txt產品代號->setText("P1");
        執行("ALTER TABLE 產品資料 RENAME TO 產品資料_");
        記錄.清除();
        {
            模態看守 看守;
            f->txt產品代號->setFocus();
            QTest::keyClick(f->txt產品代號, Qt::Key_Return);
            // The single-product list, or the multi-select one where that is
            // not linked.
            QVERIFY2(看守.開啟的.startsWith(QStringLiteral("frm產品輔助視窗")), qPrintable(看守.開啟的));
        }
        執行("ALTER TABLE 產品資料_ RENAME TO 產品資料");
        QVERIFY(!記錄.紀錄().isEmpty());
        QCOMPARE(記錄.紀錄().first().標題, QString("依產品代號取得產品資料錯誤"));
        QCOMPARE(f->txt產品代號->text(), QString());
        QCOMPARE(記錄.紀錄().last().內容, QString("請先選擇欲查詢的產品!"));
        記錄.預定回答(訊息回答::是);
        f->close();
    }

    void analysisFormAndLayout() {
        訊息記錄器 記錄;
        交接區().g產品代號 = "P1";
        交接區().g產品名稱 = "螺絲";
        執行("UPDATE 進貨資料 SET 請款年月 = '11301'");
        auto* f = new frm產品進銷分析;
        f->show();
        QTRY_COMPARE(f->txt進貨數量->text(), QString("15"));      // stock-in 10, purchase 5
        QCOMPARE(f->txt異動日期_起->text(), QString("1120701"));  // 180 days back: July 113-1
        QCOMPARE(f->txt銷貨數量->text(), QString("2.5"));         // 3 sold, 1 returned, 0.5 out
        QCOMPARE(f->txt結餘->text(), QString("12.5"));
        QCOMPARE(f->MSHFlexGrid1->列數(), 5);
        QCOMPARE(f->MSHFlexGrid1->文字(1, 0), QString("入庫"));
        QCOMPARE(f->MSHFlexGrid1->欄名(3), QString("客戶廠商"));
        // The product's caption; the status bar's count beside its date.
        QStringList 標籤;
        for (auto* l : f->findChildren<QLabel*>()) 標籤 << l->text();
        QVERIFY(標籤.contains("產品代號:"));
        QVERIFY(!標籤.contains("產品:"));
        const auto 面板 = [f] {
            QStringList t;
            for (QLabel* l : f->狀態面板) t << l->text();
            return t;
        };
        const QString 今日 = 民國斜線日期(系統時鐘::今天());
        QCOMPARE(面板(), (QStringList{"查詢筆數", "5", "", "系統日期", 今日}));
        f->txt產品代號->setText("P9");
        f->cmd確定->click();
        QCOMPARE(記錄.紀錄().last().內容, QString("查無任何資料!"));
        QCOMPARE(面板(), (QStringList{"查詢筆數", "0", "", "系統日期", 今日}));
        // A code put into the box empties the name; the look-up puts it back.
        f->txt產品代號->setText("P1");
        QCOMPARE(f->txt產品名稱->text(), QString());
        f->txt產品名稱->setText("螺絲");
        f->cmd確定->click();
        // the print refills first and previews the session's rows
        QStringList 印出;
        報表輸出::設定預覽處理([&](報表版面& v) {
            auto& d = v.執行();
            for (const auto* x : d.頁(0).尋找("txt單別")) 印出 << x->內容;
            印出 << d.頁(0).文字("txt產品") << d.頁(0).文字("txt銷貨數量1")
                 << d.頁(0).文字("txt筆數") << d.頁(0).文字("txt日期_末");
            // The heading's and the totals' rules at weight 3, the lines' at 1.
            for (const char* 線 : {"Line1", "Line2", "Line3"}) {
                const auto 項 = d.頁(0).尋找(QString::fromUtf8(線));
                印出 << (項.isEmpty() ? QStringLiteral("-") : QString::number(項.first()->線寬));
            }
        });
        QVERIFY(QMetaObject::invokeMethod(f, [f] { f->列印產品進銷分析({}); }));
        QCOMPARE(印出, (QStringList{"入庫", "採購", "銷貨", "退貨", "出庫", "P1  螺絲", "2.5", "5",
                                    "113/01/31", "45", "15", "45"}));
        // another session's fill does not reach this one's print
        {
            資料庫連線 cn(庫_->連線字串());
            庫存報表::分析條件 c;
            c.產品代號 = "P2";
            庫存報表::填入進銷分析(cn, "別站", c);
            QCOMPARE(庫存報表::讀取進銷分析(cn, 登入識別()).RecordCount(), 5);
        }
        f->txt產品代號->clear();
        f->cmd確定->click();
        QCOMPARE(記錄.紀錄().last().內容, QString("請先選擇欲查詢的產品!"));
        f->close();
        交接區().g產品代號.clear();
        交接區().g產品名稱.clear();
    }

    // A read that fails after the fill (here the work table's 代號 cannot be
    // read back) is said under "印表錯誤" and the form goes on: nothing leaves
    // the slot, and a later print works.
    void analysisPrintReadFails() {
        訊息記錄器 記錄;
        執行("UPDATE 進貨資料 SET 請款年月 = '11301'");
        執行("ALTER TABLE 產品進銷分析_暫存 RENAME TO 進銷實表");
        執行("CREATE VIEW 產品進銷分析_暫存 AS SELECT 單別, 日期, 單號, space(2000000000) AS 代號, "
             "客戶廠商, 進貨數量, 銷貨數量, 單位, 單價, 金額, 工作階段 FROM 進銷實表");
        執行("CREATE TRIGGER 進銷寫入 INSTEAD OF INSERT ON 產品進銷分析_暫存 BEGIN INSERT INTO "
             "進銷實表 (單別, 日期, 單號, 代號, 客戶廠商, 進貨數量, 銷貨數量, 單位, 單價, 金額, "
             "工作階段) VALUES (NEW.單別, NEW.日期, NEW.單號, NEW.代號, NEW.客戶廠商, "
             "NEW.進貨數量, NEW.銷貨數量, NEW.單位, NEW.單價, NEW.金額, NEW.工作階段); END");
        執行("CREATE TRIGGER 進銷刪除 INSTEAD OF DELETE ON 產品進銷分析_暫存 BEGIN DELETE FROM "
             "進銷實表 WHERE 工作階段 = OLD.工作階段; END");
        auto* f = new frm產品進銷分析;
        f->show();
        QTest::qWait(0);
        f->txt產品代號->setText("P1");
        int 預覽 = 0;
        報表輸出::設定預覽處理([&](報表版面& v) {
            v.執行();
            ++預覽;
        });
        for (const QString& 鍵 : {QString(), QStringLiteral("轉Excel")}) {
            QVERIFY(QMetaObject::invokeMethod(f, [f, 鍵] { f->列印產品進銷分析(鍵); }));
            QCOMPARE(記錄.最後標題(), QString("印表錯誤"));
            QCOMPARE(記錄.紀錄().last().圖示, 訊息圖示::錯誤);
            QCOMPARE(預覽, 0);
            QVERIFY(f->isVisible());
            執行("DELETE FROM 進銷實表");
        }
        執行("DROP VIEW 產品進銷分析_暫存");
        執行("ALTER TABLE 進銷實表 RENAME TO 產品進銷分析_暫存");
        QVERIFY(QMetaObject::invokeMethod(f, [f] { f->列印產品進銷分析({}); }));
        QCOMPARE(預覽, 1);
        // An empty result: nothing to print, said as the form's information.
        f->txt產品代號->setText("P9");
        const int 則數 = 記錄.紀錄().size();
        QVERIFY(QMetaObject::invokeMethod(f, [f] { f->列印產品進銷分析({}); }));
        QCOMPARE(記錄.紀錄().size(), 則數 + 1);
        QCOMPARE(記錄.紀錄().last().內容, QString("查無任何資料!"));
        QCOMPARE(記錄.最後標題(), QString("訊息"));
        QCOMPARE(記錄.紀錄().last().圖示, 訊息圖示::驚嘆);
        QCOMPARE(預覽, 1);
        {  // the export says the same and opens no export window
            模態看守 看守;
            QVERIFY(QMetaObject::invokeMethod(f, [f] { f->列印產品進銷分析("轉Excel"); }));
            QCOMPARE(記錄.紀錄().size(), 則數 + 2);
            QCOMPARE(記錄.紀錄().last().內容, QString("查無任何資料!"));
            QCOMPARE(記錄.最後標題(), QString("訊息"));
            QCOMPARE(看守.開啟的, QString());
        }
        f->close();
    }

    void analysisWorkbook() {
        QTemporaryDir 夾;
        auto 列們 = [](int n) {
            QVector<QVector<QVariant>> r;
            for (int i = 1; i <= n; ++i)
                r.append(
                    {"銷貨", "1130105", QString("S%1").arg(i), "甲", "", "2", "個", "1.5", "3"});
            r.append({"入庫", "1130106", "I1", "", "1.25", "", "", "", ""});
            return 資料集({"單別", "日期", "單號", "客戶廠商", "進貨數量", "銷貨數量", "單位",
                           "單價", "金額"},
                          r);
        };
        const 進銷分析抬頭 抬頭{"好公司", "1130101", "9999999", "P1", "螺絲"};
        const QString 檔 = 夾.filePath("分析.xlsx");
        QString 錯誤;
        // 35 lines fill the first block; the totals on row 41
        QVERIFY2(寫入進銷分析活頁簿(列們(34), 抬頭, 檔, &錯誤), qPrintable(錯誤));
        auto 讀 = 讀取Excel檔(檔);
        QVERIFY(讀.成功);
        const auto* 表 = 讀.第一個工作表();
        QCOMPARE(表->文字(1, 1), QString("好公司"));
        QCOMPARE(表->文字(3, 1), QString("異動日期：113/01/01 ～ 999/99/99"));
        QCOMPARE(表->文字(4, 1), QString("產品名稱：P1  螺絲"));
        QCOMPARE(表->值(6, 2), QVariant(QString("113/01/05")));
        QCOMPARE(表->值(6, 6).toDouble(), 2.0);
        QCOMPARE(表->值(6, 5).toDouble(), 0.0);  // empty is 0
        QCOMPARE(表->文字(40, 1), QString("入庫"));
        QCOMPARE(表->文字(41, 1), QString("合　　計：35 件"));
        QCOMPARE(表->值(41, 5).toDouble(), 1.25);
        QCOMPARE(表->值(41, 6).toDouble(), 68.0);
        QCOMPARE(表->值(41, 9).toDouble(), 102.0);
        // 36 lines: block 2's heading on rows 42 to 46, the 36th line on 47, totals on 48
        QVERIFY(寫入進銷分析活頁簿(列們(35), 抬頭, 檔, &錯誤));
        讀 = 讀取Excel檔(檔);
        表 = 讀.第一個工作表();
        QCOMPARE(表->文字(42, 1), QString("好公司"));
        QCOMPARE(表->文字(44, 8), QString("頁　　次：2"));
        QCOMPARE(表->文字(47, 1), QString("入庫"));
        QCOMPARE(表->文字(48, 1), QString("合　　計：36 件"));
        // a failing export leaves the old workbook as it was
        const QByteArray 舊 = 讀檔(檔);
        QVERIFY(舊.size() > 512);
        QVERIFY(!寫入進銷分析活頁簿(列們(3), 抬頭, 夾.filePath("無此資料夾/分析.xlsx"), &錯誤));
        // a folder that is a file: no write can go through, whoever runs it
        QVERIFY(寫檔(夾.filePath("檔案"), "x"));
        QVERIFY(!寫入進銷分析活頁簿(列們(3), 抬頭, 夾.filePath("檔案/分析.xlsx"), &錯誤));
        // the disk refusing the new workbook half way (a file-size limit holds
        // for root too): the old workbook stays byte for byte
        {
            const 檔案大小上限 上限(512);
            QVERIFY(!寫入進銷分析活頁簿(列們(3), 抬頭, 檔, &錯誤));
        }
        QVERIFY(!錯誤.isEmpty());
        QCOMPARE(讀檔(檔), 舊);
        QCOMPARE(QDir(夾.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }
};

QTEST_MAIN(StockLayoutTest)
#include "庫存版面測試.moc"
