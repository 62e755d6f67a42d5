/*
 * Runs the customer and product import windows from end to end: a source file is written to a
 * temporary folder, its path is put into the window and start is pressed, after which the
 * counters, the duplicate list, the recorded messages and the target table are compared. The
 * global session is pointed at a fresh database before each test and restored after it. Pressing
 * start returns only when the run is over, but events are handled meanwhile, so a test that acts
 * during a run queues a zero timer first.
 */
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "DBF測試檔.h"
#include "Jet測試檔.h"
#include "core/工作階段.h"
#include "masters/convert/frm客戶基本資料_轉檔.h"
#include "masters/convert/frm產品基本資料_轉檔.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/訊息.h"
#include "support/模態看守.h"
#include "support/測試庫.h"

class ConversionFormTest : public QObject {
    Q_OBJECT

    std::unique_ptr<測試庫> 庫;
    std::unique_ptr<訊息記錄器> 記錄;
    QTemporaryDir 目錄;
    // The session as it stood before init changed it. g() is shared by the whole process, so
    // cleanup must put this back or the next test would start with the folder and password of a
    // database already gone.
    工作階段 舊;

    // Writes the customer source file and returns its path. Values go in by position and a row may
    // stop early: {"A1", "a", "Alpha"} fills CUST, NAME and COMPANY and leaves the other fields
    // empty.
    QString 來源(const QVector<QVector<QByteArray>>& 列) {
        const QString p = 目錄.filePath("Cust.dbf");  // shapelib writes the extension in lower case
        QFile::remove(p);
        const QVector<DBF測試欄> 欄 = {{"CUST"}, {"NAME"}, {"COMPANY"}, {"DATE", 8, 'D'}, {"PAY"},
                                       {"NAM1"}, {"NAM2"}, {"RATE"},    {"TEL1"},         {"TEL2"},
                                       {"TEL3"}, {"FAX"},  {"TNO"},     {"ADD1"},         {"ADD2"},
                                       {"ADD3"}, {"REM"}};
        寫DBF檔(p, 欄, 列);
        return p;
    }

  private slots:
    void init() {
        庫 = std::make_unique<測試庫>();
        記錄 = std::make_unique<訊息記錄器>();
        舊 = g();
        // The window builds its default target from this folder and a fixed file name, as
        // registeredAndOpened checks. The tests that leave the target path alone therefore reach 庫
        // only while its file bears that name.
        const 連線設定 c = 連線設定::解析(庫->連線字串());
        g().g程式資料夾 = QFileInfo(c.檔案).path();
        g().g資料庫密碼 = c.密碼;
    }
    void cleanup() {
        g() = 舊;
        記錄.reset();
        庫.reset();
    }

    void registeredAndOpened() {
        QVERIFY(主選單::已註冊功能表單("frm客戶基本資料_轉檔"));
        frm客戶基本資料_轉檔 w;
        QCOMPARE(w.windowTitle(), QString("匯入「客戶基本資料」"));
        QCOMPARE(w.opt資料.size(), 3);
        QCOMPARE(w.opt資料[2]->text(), QString("TXT 資料"));
        QVERIFY(w.opt資料[0]->isChecked());
        QCOMPARE(w.txt舊資料庫路徑->text(), QDir::homePath());
        QCOMPARE(w.txt新資料庫路徑->text(), QDir(g().g程式資料夾).filePath("Tallyforge.mdb"));
        for (QLabel* l : {w.lbl資料總筆數, w.lbl重複筆數, w.lbl已轉檔筆數}) QCOMPARE(l->text(), QString("0"));
        QVERIFY(w.findChild<QListWidget*>("lst重複客戶名稱"));
        // Cancelling the file dialog changes nothing.
        w.show();
        模態看守 看守;
        w.cmd開啟舊資料庫檔案->click();
        QCOMPARE(w.txt舊資料庫路徑->text(), QDir::homePath());
    }

    void productWindowOffersTwoSources() {
        QVERIFY(主選單::已註冊功能表單("frm產品基本資料_轉檔"));
        frm產品基本資料_轉檔 w;
        QCOMPARE(w.windowTitle(), QString("匯入「產品基本資料」"));
        QCOMPARE(w.opt資料.size(), 2);
        QVERIFY(w.findChild<QListWidget*>("lst重複產品名稱"));
        w.show();
        w.opt資料[1]->click();
        w.txt舊資料庫路徑->setText(目錄.filePath("無.mdb"));
        w.cmd開始->click();
        QCOMPARE(記錄->最後內容(), QString("資料庫路徑錯誤!"));
        QCOMPARE(記錄->最後標題(), QString("轉檔錯誤"));
        QCOMPARE(記錄->紀錄().last().圖示, 訊息圖示::驚嘆);
    }

    // An Access file through the window: read in its child process while
    // the window runs, then converted as any other source.
    void productWindowReadsAnAccessFile() {
        using namespace Jet測試檔;
        QVector<欄> 欄們;
        for (const char* c : {"產品代號", "產品名稱", "建檔日期", "成本價格", "建議售價", "安全存量", "單位", "備註"})
            欄們 << 欄{QString::fromUtf8(c), MDB_TEXT};
        // Index 3 is 成本價格, the one column stored as a number; the 1.5 of P1 must arrive in the
        // target as "1.5".
        欄們[3].型 = MDB_DOUBLE;
        表 t{QStringLiteral("產品資料"), 欄們,
             {{"P1", "螺絲", {}, 1.5, {}, {}, "個", {}}, {"P2", "螺帽", {}, {}, {}, {}, {}, {}}}};
        const QString p = 目錄.filePath("舊.mdb");
        QFile f(p);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(寫Jet4({t}));
        // Closed before the run, so that buffered bytes are on disk when another process opens the
        // file.
        f.close();
        // P2 is in the target already, so of the two records read only P1 is imported, and P2 is
        // listed by its code.
        庫->執行("INSERT INTO 產品資料 (產品代號) VALUES ('P2')");
        frm產品基本資料_轉檔 w;
        w.show();
        w.opt資料[1]->click();
        w.txt舊資料庫路徑->setText(p);
        w.cmd開始->click();
        QCOMPARE(記錄->最後內容(), QString("轉檔完畢!"));
        QCOMPARE(w.lbl資料總筆數->text(), QString("2"));
        QCOMPARE(w.lbl已轉檔筆數->text(), QString("1"));
        QCOMPARE(w.清單->count(), 1);
        QCOMPARE(w.清單->item(0)->text(), QString("P2"));
        QCOMPARE(庫->單值("SELECT 成本價格 FROM 產品資料 WHERE 產品代號 = 'P1'").toString(), QString("1.5"));
    }

    void runCountsListsAndHoldsTheWindow() {
        // The second A1 is the duplicate: 3 records read, 2 written, 1 listed. The list shows
        // Beta, the full name in the third field, not the short name b.
        const QString p = 來源({{"A1", "a", "Alpha"}, {"A1", "b", "Beta"}, {"A2", "c", "Gamma"}});
        frm客戶基本資料_轉檔 w;
        w.show();
        w.txt舊資料庫路徑->setText("  " + p + " ");
        bool 按鈕關著 = false, 關不掉 = false;
        // The timer can fire only when events are handled, and the click below keeps control until
        // the run ends, so this lambda executes in the middle of the run. Both flags start as
        // false: a run that handled no events would fail the checks as well.
        QTimer::singleShot(0, &w, [&] {
            按鈕關著 = !w.cmd開始->isEnabled() && !w.cmd離開->isEnabled();
            w.close();
            關不掉 = w.isVisible();
        });
        w.cmd開始->click();
        QVERIFY(按鈕關著);
        QVERIFY(關不掉);
        QCOMPARE(記錄->最後內容(), QString("轉檔完畢!"));
        QCOMPARE(記錄->最後標題(), QString("訊息"));
        QCOMPARE(w.lbl資料總筆數->text(), QString("3"));
        QCOMPARE(w.lbl已轉檔筆數->text(), QString("2"));
        QCOMPARE(w.lbl重複筆數->text(), QString("1"));
        QCOMPARE(w.清單->count(), 1);
        QCOMPARE(w.清單->item(0)->text(), QString("Beta"));
        QVERIFY(w.cmd開始->isEnabled() && w.cmd離開->isEnabled());
        QCOMPARE(庫->筆數("客戶資料"), 2);

        // A target that does not exist is named and never created.
        const QString 無 = 目錄.filePath("無此.mdb");
        w.txt新資料庫路徑->setText(無);
        w.cmd開始->click();
        QCOMPARE(記錄->最後內容(), QString("資料庫路徑錯誤!"));
        QCOMPARE(記錄->最後標題(), QString("轉檔錯誤"));
        // The icon differs from that of a missing source, which in the product window gives the
        // same text and title with 驚嘆.
        QCOMPARE(記錄->紀錄().last().圖示, 訊息圖示::錯誤);
        // The run before left 2 here and one line in the list; a run that fails at the target must
        // still clear both.
        QCOMPARE(w.lbl已轉檔筆數->text(), QString("0"));
        QCOMPARE(w.清單->count(), 0);
        QVERIFY(!QFile::exists(無));
        w.cmd離開->click();
        QVERIFY(!w.isVisible());
    }

    // 取消, on only while a run goes on, stops it after the record at hand:
    // the customers written stay, the message says where it stopped.
    void cancelStopsAfterTheRecordAtHand() {
        QVector<QVector<QByteArray>> 列;
        // Forty records give the cancel time to arrive before the end. Their codes, K100 to K139,
        // are all different, so none is dropped as a duplicate and the counter can be compared
        // with the table.
        for (int i = 0; i < 40; ++i)
            列 << QVector<QByteArray>{QByteArray("K") + QByteArray::number(100 + i), "n", "N"};
        const QString p = 來源(列);
        frm客戶基本資料_轉檔 w;
        w.show();
        QVERIFY(!w.cmd取消->isEnabled());
        w.txt舊資料庫路徑->setText(p);
        // Queued before the start, as 取消 can be pressed only once the run has enabled it and is
        // handling events.
        QTimer::singleShot(0, &w, [&] { w.cmd取消->click(); });
        w.cmd開始->click();
        QCOMPARE(記錄->最後標題(), QString("轉檔錯誤"));
        QVERIFY2(記錄->最後內容().startsWith("已取消轉檔"), qPrintable(記錄->最後內容()));
        const int 已匯入 = w.lbl已轉檔筆數->text().toInt();
        // A range, because the record at which the click is handled is not fixed: at least one is
        // finished, and fewer than 40 shows that the run stopped early.
        QVERIFY(已匯入 >= 1 && 已匯入 < 40);
        QCOMPARE(庫->筆數("客戶資料"), 已匯入);
        QVERIFY(!w.cmd取消->isEnabled());
        QVERIFY(w.cmd開始->isEnabled() && w.cmd離開->isEnabled());
    }

    // A text file that reads both as UTF-8 and as Big5: the window asks
    // before anything is written, showing both readings; cancelled, nothing
    // is written; answered, the names are read so.
    void asksTheReadingBeforeWriting() {
        // A text record has 32 values by position: index 0 is the code and index 2 the full name,
        // the column F3 of the heading line.
        QStringList 行(32);
        行[0] = "T1", 行[2] = "José";
        QStringList 次(32);
        次[0] = "T2", 次[2] = "Müller";
        QStringList 標題;
        for (int i = 1; i <= 32; ++i) 標題 << QStringLiteral("F%1").arg(i);
        const QString p = 目錄.filePath("客戶.txt");
        QFile f(p);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write((標題.join(',') + "\r\n" + 行.join(',') + "\r\n" + 次.join(',') + "\r\n").toUtf8());
        f.close();
        frm客戶基本資料_轉檔 w;
        w.show();
        w.opt資料[2]->click();
        w.txt舊資料庫路徑->setText(p);
        // The answer is queued first, because the question is asked and answered inside click().
        記錄->預定回答(訊息回答::取消);
        w.cmd開始->click();
        // Two messages: the question at index 0, then the notice that the run was cancelled.
        QCOMPARE(記錄->紀錄().size(), 2);
        const 訊息 問 = 記錄->紀錄()[0];
        QCOMPARE(問.標題, QString("文字編碼"));
        QCOMPARE(問.按鈕, 訊息按鈕::是否取消);
        QCOMPARE(問.預設按鈕, 0);  // UTF-8: the Latin words lean to it
        QVERIFY2(問.內容.contains("第 2 行 T1：UTF-8 讀作「José」，Big5 讀作「Jos矇」"), qPrintable(問.內容));
        QVERIFY2(問.內容.contains("第 3 行 T2：UTF-8 讀作「Müller」，Big5 讀作「M羹ller」"), qPrintable(問.內容));
        // Not converting is the clerk's choice, told as such: no error.
        QCOMPARE(記錄->最後標題(), QString("訊息"));
        QCOMPARE(記錄->紀錄().last().圖示, 訊息圖示::資訊);
        QVERIFY2(記錄->最後內容().startsWith("已取消轉檔"), qPrintable(記錄->最後內容()));
        QCOMPARE(庫->筆數("客戶資料"), 0);
        QCOMPARE(w.lbl已轉檔筆數->text(), QString("0"));

        記錄->清除();
        // 是 takes the UTF-8 reading. The same file, refused a moment ago, is now imported whole,
        // so the cancelled run left nothing behind that would count as a duplicate.
        記錄->預定回答(訊息回答::是);
        w.cmd開始->click();
        QCOMPARE(記錄->最後內容(), QString("轉檔完畢!"));
        QCOMPARE(w.lbl已轉檔筆數->text(), QString("2"));
        QCOMPARE(庫->單值("SELECT 客戶全銜 FROM 客戶資料 WHERE 客戶代號 = 'T1'").toString(), QString("José"));
        QCOMPARE(庫->單值("SELECT 客戶全銜 FROM 客戶資料 WHERE 客戶代號 = 'T2'").toString(), QString("Müller"));
    }

    // In a file its other records prove UTF-8, records of Cyrillic names or
    // a lone "½" are asked with UTF-8, the file's, as the default answer.
    void defaultsToTheEncodingTheFileProves() {
        QStringList 標題;
        for (int i = 1; i <= 32; ++i) 標題 << QStringLiteral("F%1").arg(i);
        QString 內容 = 標題.join(',') + "\r\n";
        const QStringList 名稱 = {"中文客戶", "Сабина", "½"};
        for (int k = 0; k < 名稱.size(); ++k) {
            QStringList 行(32);
            行[0] = QStringLiteral("T%1").arg(k + 1), 行[2] = 名稱[k];
            內容 += 行.join(',') + "\r\n";
        }
        const QString p = 目錄.filePath("客戶.txt");
        QFile f(p);
        // 目錄 lives as long as the test object, so a 客戶.txt from an earlier test may still be
        // there; its content must not survive behind the new lines.
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(內容.toUtf8());
        f.close();
        庫->執行("DELETE FROM 客戶資料");
        frm客戶基本資料_轉檔 w;
        w.show();
        w.opt資料[2]->click();
        w.txt舊資料庫路徑->setText(p);
        記錄->清除();
        記錄->預定回答(訊息回答::是);
        w.cmd開始->click();
        QVERIFY(記錄->紀錄().size() >= 1);
        const 訊息 問 = 記錄->紀錄()[0];
        QCOMPARE(問.標題, QString("文字編碼"));
        QCOMPARE(問.預設按鈕, 0);
        QVERIFY2(問.內容.contains("第 3 行 T2：UTF-8 讀作「Сабина」"), qPrintable(問.內容));
        QCOMPARE(記錄->最後內容(), QString("轉檔完畢!"));
        // One queued answer settles both doubtful records: T3 is stored by the same reading as T2.
        QCOMPARE(庫->單值("SELECT 客戶全銜 FROM 客戶資料 WHERE 客戶代號 = 'T3'").toString(), QString("½"));
    }
};

QTEST_MAIN(ConversionFormTest)
#include "frm轉檔測試.moc"
