// The two list reports through the report engine's page model: rows and
// their order for the criteria, accounts with a null name printed when no
// criterion is given, the side mark in its half of the column, the heading
// with the page number on every page, and the count at the end.

#include <QtTest>
#include <memory>

#include "core/工作階段.h"
#include "masters/accounts/rpt摘要說明資料表.h"
#include "masters/accounts/rpt會計科目資料表.h"
#include "masters/accounts/摘要資料.h"
#include "platform/system/系統.h"
#include "support/暫存資料庫.h"

namespace {
// Gathers the contents of the elements with this name over all pages, in page order. The size of
// the list therefore tells how often a field was printed in the whole report, and an empty list
// that it never was.
QStringList 全部(報表文件& 文件, const QString& 名稱) {
    QStringList r;
    for (int i = 0; i < 文件.頁數(); ++i)
        for (const auto* 項 : 文件.頁(i).尋找(名稱)) r << 項->內容;
    return r;
}
}  // namespace

// Qt Test runs each private slot as a test, with init before and cleanup after it. The class is
// declared in a .cpp file, so the .moc include at the end is needed for its meta-object.
class ListReportTest : public QObject {
    Q_OBJECT
  private:
    std::unique_ptr<暫存資料庫> db;
    QString cs() const { return db->連線字串(); }

  private slots:
    void init() {
        db = std::make_unique<暫存資料庫>();
        // The reports are built without a connection string, so the global one has to follow the
        // new database before a report loads.
        g().g連線字串 = cs();
        g().g公司名稱 = "好公司";
        系統時鐘::固定(QDateTime(QDate(2024, 5, 7), QTime(9, 0)));
    }
    void cleanup() {
        // The fixed clock is process-wide and would otherwise stay in force after this test.
        系統時鐘::解除固定();
        db.reset();
    }

    void accountsWithEmptyCriteriaIncludeNullColumns() {
        {
            資料庫連線 cn(cs());
            cn.執行("INSERT INTO 會計科目資料 (會計科目) VALUES ('9999')");
        }
        rpt會計科目資料表 r({});
        r.載入();
        auto& 文件 = r.執行();
        const QStringList 代號 = 全部(文件, "txt會計科目");
        // The fixture's 15 accounts and the nameless 9999.
        QCOMPARE(代號.size(), 16);
        QCOMPARE(代號.first(), QString("1101"));
        QCOMPARE(代號.last(), QString("9999"));
        QCOMPARE(全部(文件, "txt筆數"), QStringList({"16"}));
        QCOMPARE(r.頁面().方向, 紙張方向::直式);
    }

    void accountSideMarkInItsHalf() {
        rpt會計科目資料表 r({"", "", "4", ""});
        r.載入();
        auto& 文件 = r.執行();
        QCOMPARE(全部(文件, "txt會計科目"), QStringList({"4101", "4102"}));
        const auto 標記 = 文件.頁(0).尋找("fld借貸");
        QCOMPARE(標記.size(), 2);
        // 4101 is a credit account, 4102 a debit one; the left margin is 300.
        QCOMPARE(標記[0]->內容, QString("貸"));
        // The mark's place depends on the side: 貸 starts at 10470 and 借 at 9930, so the two never
        // share a left edge.
        QCOMPARE(標記[0]->區域.left(), 300 + 10170);
        QCOMPARE(標記[1]->內容, QString("借"));
        QCOMPARE(標記[1]->區域.left(), 300 + 9630);
        QVERIFY(!文件.頁(0).含有("txt借貸"));
        QCOMPARE(全部(文件, "txt筆數"), QStringList({"2"}));
    }

    void accountHeadingOnEveryPage() {
        for (int i = 0; i < 60; ++i) {
            資料庫連線 cn(cs());
            // The counter is padded to two digits, giving codes 6100 to 6159. The fixture has no
            // account beginning with 6, so exactly these 60 meet the criteria.
            cn.執行("INSERT INTO 會計科目資料 VALUES (?, '費用', '61', '營業費用', '借方')",
                    {QString("61%1").arg(i, 2, 10, QChar('0'))});
        }
        rpt會計科目資料表 r({"6", "", "", "借"});
        r.載入();
        auto& 文件 = r.執行();
        QVERIFY(文件.頁數() >= 2);
        for (int i = 0; i < 文件.頁數(); ++i) {
            const 報表頁 p = 文件.頁(i);
            QCOMPARE(p.文字("txt公司名稱"), QString("好公司"));
            QCOMPARE(p.文字("Label1"), QString("會計科目資料表"));
            // The year is counted from 1911, so the fixed 2024 prints as 113, with no leading
            // zeros in month and day.
            QCOMPARE(p.文字("txt印表日期"), QString("113/5/7"));
            QCOMPARE(p.文字("txt頁次"), QString::number(i + 1));
            QVERIFY(p.含有("Label5"));
        }
        QCOMPARE(全部(文件, "txt會計科目").size(), 60);
        QCOMPARE(全部(文件, "txt筆數"), QStringList({"60"}));
        // The count appears once in the whole report, after the last row, and so not on the first
        // of several pages.
        QVERIFY(!文件.頁(0).含有("txt筆數"));
    }

    void summaryTextsByChoice() {
        for (const char* c : {"00001", "00002", "00003", "A0001"})
            摘要資料::新增(cs(), {c, QString("摘要") + c, ""});
        // The two globals choose the rows and must be set before the load: "-8" prints the one
        // code in the second, "-9" prints all, and anything else is the lower bound of a range
        // whose upper bound is the second.
        g().g列印參數1 = "-8";
        g().g列印參數2 = "00002";
        rpt摘要說明資料表 單筆;
        單筆.載入();
        QCOMPARE(全部(單筆.執行(), "txt代號"), QStringList({"00002"}));
        QCOMPARE(全部(單筆.執行(), "txt筆數"), QStringList({"1"}));

        g().g列印參數1 = "-9";
        g().g列印參數2 = "";
        rpt摘要說明資料表 全部列;
        全部列.載入();
        QCOMPARE(全部(全部列.執行(), "txt代號"), QStringList({"00001", "00002", "00003", "A0001"}));
        QCOMPARE(全部(全部列.執行(), "txt備註"), QStringList({"", "", "", ""}));
        QCOMPARE(全部列.執行().頁(0).文字("Label1"), QString("摘要說明資料表"));
        QCOMPARE(全部列.執行().頁(0).文字("txt頁次"), QString("1"));

        g().g列印參數1 = "00002";
        g().g列印參數2 = "zzzzz";
        rpt摘要說明資料表 範圍;
        範圍.載入();
        // The bounds compare as text, so "A0001" falls between "00002" and "zzzzz".
        QCOMPARE(全部(範圍.執行(), "txt代號"), QStringList({"00002", "00003", "A0001"}));
        QCOMPARE(全部(範圍.執行(), "txt筆數"), QStringList({"3"}));
    }
};

QTEST_MAIN(ListReportTest)
#include "列表報表測試.moc"
