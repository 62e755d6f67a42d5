/*
 * Runs the preview window over a generated list report and checks its caption, its paging and its
 * size. The report hands out consecutive numbers from a function source and counts them, so a test
 * can see how far reading has got. The window takes the report by reference and makes its first
 * page while it is constructed, so anything that affects the run has to be set on the report
 * beforehand. Later pages come from the event loop or from a jump to a page not made yet.
 */
#include <QLabel>
#include <QScreen>
#include <QtTest>
#include <stdexcept>

#include "platform/reporting/報表版面.h"
#include "platform/reporting/報表預覽視窗.h"

namespace {

class 長清單報表 : public 報表版面 {
  public:
    explicit 長清單報表(int 筆數) : 筆數_(筆數) {
        Detail->高度 = 600;
        // Ten rows fill a page, so 3000 rows give 300 pages.
        Detail->每頁筆數 = 10;
        Detail->新增欄位(QStringLiteral("txt號"), 0, 0, 2000, 300, QStringLiteral("號"));
        // The source advances this object's own counter through the captured pointer, so the
        // report must not be moved or copied while the source is in use.
        設定資料來源(std::make_unique<函式資料來源>(QStringList{QStringLiteral("號")},
                                                    [this](QVector<QVariant>* 列) {
                                                        // False ends the data: with 3 rows the fourth call
                                                        // stops here and the counter stays at 3.
                                                        if (已讀_ >= 筆數_) return false;
                                                        *列 = {++已讀_};
                                                        return true;
                                                    }));
    }
    int 已讀() const { return 已讀_; }

    int 失敗列 = 0;  // Detail_Format of this row fails as a database read would

  protected:
    void Detail_Format() override {
        // Rows are numbered from 1, so the default 0 matches none of them.
        if (欄位值(QStringLiteral("號")).toInt() == 失敗列)
            throw std::runtime_error("database is locked");
    }

  private:
    int 筆數_;
    int 已讀_ = 0;
};

}  // namespace

class ReportPreviewTest : public QObject {
    Q_OBJECT
  private slots:
    // The window shows the report's title, never the layout's code name.
    void titledWithTheReportsTitle() {
        struct 例 {
            const char* 名;
            QString 文件標題;
            bool 有標題標籤;
            QString 視窗標題;
        } 表[] = {
            {"its own title", "應收明細表", true, "應收明細表"},
            {"the code name", "rpt例明細表1_xp", true, "例明細表"},
            {"none", "", true, "例明細表"},
            {"none and no heading", "", false, "預覽列印"},
        };
        for (const 例& e : 表) {
            長清單報表 報表(3);
            // Equal to the second case's document title, so that case offers the layout's own name
            // as its title.
            報表.setObjectName(QStringLiteral("rpt例明細表1_xp"));
            報表.文件標題 = e.文件標題;
            報表.PageHeader->高度 = 900;
            // The default size is set before each label is added, which makes the group heading at
            // 18 the largest visible label.
            報表.預設字型.大小 = 12;
            報表.PageHeader->新增標籤(QStringLiteral("lbl公司"), QStringLiteral("測試公司"), 0, 0, 4000, 400);
            報表.預設字型.大小 = 9;
            報表.PageHeader->新增標籤(QStringLiteral("lbl欄"), QStringLiteral("代號"), 0, 600, 1000, 300);
            if (e.有標題標籤) {
                報表.預設字型.大小 = 18;
                報表區段* 首 = 報表.新增群組();
                首->新增標籤(QStringLiteral("lbl單別"), QStringLiteral(" 例明細表 "), 0, 0, 4000, 500);
                // A hidden label, however large, is no title.
                報表.預設字型.大小 = 30;
                首->新增標籤(QStringLiteral("lbl隱藏"), QStringLiteral("隱藏"), 0, 0, 4000, 500)->可見 =
                    false;
            } else {
                // With both labels hidden no heading is left to take a caption from.
                報表.PageHeader->控制項(QStringLiteral("lbl公司"))->可見 = false;
                報表.PageHeader->控制項(QStringLiteral("lbl欄"))->可見 = false;
            }
            報表預覽視窗 視窗(報表);
            QVERIFY2(視窗.windowTitle() == e.視窗標題, e.名);
        }
    }

    void showsFirstPageThenMakesTheRest() {
        長清單報表 報表(3000);  // 300 pages
        報表預覽視窗 視窗(報表);
        // The window opens with the first page made and most rows not read yet.
        QVERIFY(視窗.已產生頁數() >= 1);
        QVERIFY(!視窗.產生完畢());
        QVERIFY(報表.已讀() < 3000);
        auto* 頁次 = 視窗.findChild<QLabel*>(QStringLiteral("lbl頁次"));
        QVERIFY(頁次);
        QVERIFY(頁次->text().contains(QStringLiteral("…")));
        視窗.show();
        // The macro keeps the event loop running while it waits, which lets the window make the
        // remaining pages.
        QTRY_VERIFY_WITH_TIMEOUT(視窗.產生完畢(), 20000);
        QCOMPARE(視窗.已產生頁數(), 300);
        QVERIFY(頁次->text().contains(QStringLiteral("共 300 頁")));
        QTest::keyClick(&視窗, Qt::Key_PageDown);
        QCOMPARE(視窗.目前頁(), 2);
        QTest::keyClick(&視窗, Qt::Key_End);
        QCOMPARE(視窗.目前頁(), 300);
        QTest::keyClick(&視窗, Qt::Key_PageDown);
        QCOMPARE(視窗.目前頁(), 300);
        QVERIFY(視窗.findChild<QWidget*>(QStringLiteral("預覽頁面")));
    }

    void aFailingHandlerEndsTheRunWithItsReason() {
        // While the window makes the rest of the pages.
        長清單報表 後面失敗(3000);
        // Row 1500 is the tenth row of page 150, so that page is never finished and 149 remain.
        後面失敗.失敗列 = 1500;
        報表預覽視窗 視窗(後面失敗);
        視窗.show();
        QTRY_VERIFY_WITH_TIMEOUT(視窗.產生完畢(), 20000);
        QCOMPARE(後面失敗.文件()->錯誤(), QStringLiteral("database is locked"));
        QCOMPARE(視窗.已產生頁數(), 149);
        QTest::keyClick(&視窗, Qt::Key_End);
        QCOMPARE(視窗.目前頁(), 149);
        // On the first page, while the window opens.
        長清單報表 立刻失敗(30);
        立刻失敗.失敗列 = 1;
        // The exception for row 1 stays inside the constructor; the run ends with no pages and the
        // reason kept in the document.
        報表預覽視窗 視窗2(立刻失敗);
        QVERIFY(視窗2.產生完畢());
        QCOMPARE(視窗2.已產生頁數(), 0);
        QCOMPARE(立刻失敗.文件()->錯誤(), QStringLiteral("database is locked"));
    }

    void opensWithinTheScreen() {
        // 900 x 700 where there is room; never larger than the screen's free
        // area (the test screen is 800 x 600).
        長清單報表 報表(30);
        報表預覽視窗 視窗(報表);
        視窗.show();
        QVERIFY(QTest::qWaitForWindowExposed(&視窗));
        const QRect 可用 = 視窗.screen()->availableGeometry();
        const QRect 框 = 視窗.frameGeometry();
        QVERIFY2(框.width() <= 可用.width() && 框.height() <= 可用.height(),
                 qPrintable(QString("%1x%2 on %3x%4")
                                .arg(框.width())
                                .arg(框.height())
                                .arg(可用.width())
                                .arg(可用.height())));
        QVERIFY(可用.contains(框));
        if (可用.width() >= 1000 && 可用.height() >= 800) QCOMPARE(視窗.size(), QSize(900, 700));
    }

    void jumpingAheadMakesThePagesNeeded() {
        長清單報表 報表(500);
        報表預覽視窗 視窗(報表);
        // No event loop has run since the window opened, so the jump itself must make pages up to
        // 40 of the 50.
        視窗.移至頁(40);
        QCOMPARE(視窗.目前頁(), 40);
        QVERIFY(視窗.已產生頁數() >= 40);
    }
};

// The moc include after this is needed because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(ReportPreviewTest)
#include "報表預覽視窗測試.moc"
