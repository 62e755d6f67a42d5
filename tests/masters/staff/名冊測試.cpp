// The staff, employee, bank and phrase rosters through the report engine's
// page model: the selection of the report criteria, the count at the end,
// the page numbers, the date mask and the page set-up.

#include <QtTest>
#include <memory>

#include "core/工作階段.h"
#include "masters/staff/rpt人事名冊資料表_簡表1.h"
#include "masters/staff/rpt業務名冊資料表.h"
#include "masters/staff/rpt業務名冊資料表2.h"
#include "masters/staff/rpt片語名冊資料表.h"
#include "masters/staff/rpt銀行名冊資料表.h"
#include "masters/staff/業務資料.h"
#include "masters/staff/片語資料.h"
#include "masters/staff/銀行資料.h"
#include "platform/system/系統.h"
#include "support/暫存資料庫.h"
#include "support/頁面檢查.h"

namespace {

// Every printed text of the items of a name, over all pages.
QStringList 全部(報表文件& 文件, const QString& 名稱) {
    // Texts are gathered page by page, so a heading repeated on two pages gives two entries.
    // Comparing the whole list therefore checks how often an item prints as well as what it says.
    QStringList r;
    for (int i = 0; i < 文件.頁數(); ++i)
        for (const auto* 項 : 文件.頁(i).尋找(名稱)) r << 文件.解析文字(*項);
    return r;
}

// The rosters get their selection from these globals, not from arguments, so the tests set them
// before loading a report. All three are written on each call: leaving out 參數2 or 選項 resets it to
// empty or 0 and nothing lingers from an earlier call.
void 準則(const QString& 參數1, const QString& 參數2 = {}, int 選項 = 0) {
    g().g列印參數1 = 參數1;
    g().g列印參數2 = 參數2;
    g().g列印選項 = static_cast<qint16>(選項);
}

}  // namespace

// Qt Test calls init() before and cleanup() after each test function, and again for each row of a
// data-driven one. Every run thus starts on a new database with the same company name and clock.
class RosterTest : public QObject {
    Q_OBJECT
    std::unique_ptr<暫存資料庫> db;
    QString cs() const { return db->連線字串(); }

    // The name is built from the code, so "0001" is stored as "員工0001". Dates are passed on as
    // given, with no check or padding here.
    void 加入員工(const QString& 代號, const QString& 離職 = {}, const QString& 到職 = {}) {
        記錄程序::新增(cs(), 業務資料::資料表(),
                       {{"業務員代號", 代號},
                        {"業務員名稱", "員工" + 代號},
                        {"離職日期", 離職},
                        {"到職日期", 到職},
                        {"司機", "0"}});
    }

  private slots:
    void init() {
        // The database must exist before the next line, because cs() dereferences db.
        db = std::make_unique<暫存資料庫>();
        g().g連線字串 = cs();
        g().g公司名稱 = "測試公司";
        // The fixed day makes the printed date predictable: 2025 less 1911 is year 114, hence
        // "114/3/5" in the tests below.
        系統時鐘::固定(QDateTime(QDate(2025, 3, 5), QTime(9, 0)));
    }
    void cleanup() {
        系統時鐘::解除固定();
        db.reset();
    }

    void shortRosterCountsAndPages() {
        // Codes are padded to four digits, "0001" to "0023", so that text order and number order
        // agree. The 23 rows are enough to run onto a second page.
        for (int i = 1; i <= 23; ++i) 加入員工(QString("%1").arg(i, 4, 10, QChar('0')));
        準則("-9");
        rpt業務名冊資料表2 r;
        r.載入();
        auto& 文件 = r.執行();
        QVERIFY(文件.錯誤().isEmpty());
        QCOMPARE(文件.頁數(), 2);
        QCOMPARE(全部(文件, "txt業務員代號").size(), 23);
        QCOMPARE(全部(文件, "txt頁次"), QStringList({"1", "2"}));
        QCOMPARE(全部(文件, "lbl標題"), QStringList({"員工名冊資料表", "員工名冊資料表"}));
        QCOMPARE(全部(文件, "lbl日期").first(), QString("列表日期："));
        QCOMPARE(全部(文件, "txt印表日期").first(), QString("114/3/5"));
        QCOMPARE(全部(文件, "txt公司名稱").first(), QString("測試公司"));
        // The end only once, on the last page.
        QCOMPARE(全部(文件, "lbl合計"), QStringList({"合　　計："}));
        QCOMPARE(全部(文件, "txt筆數"), QStringList({"23"}));
        QCOMPARE(全部(文件, "lbl件"), QStringList({"件"}));
        // Pages count from 0, so this is the second and last one.
        QVERIFY(文件.頁(1).含有("txt筆數"));
        const auto& 頁 = r.頁面();
        QCOMPARE(頁.方向, 紙張方向::直式);
        QCOMPARE(QList<int>({頁.上邊界, 頁.下邊界, 頁.左邊界, 頁.右邊界}),
                 QList<int>({200, 1000, 400, 400}));
    }

    // "-9" takes everybody and "-8" the one code in 參數2; otherwise the two parameters are the
    // first and last code of a range. 選項 is 0 for all, 1 for employed and 2 for left.
    void selectionFollowsCriteria_data() {
        QTest::addColumn<QString>("參數1");
        QTest::addColumn<QString>("參數2");
        QTest::addColumn<int>("選項");
        QTest::addColumn<QStringList>("代號");
        // Codes compare as text: "20" comes before "9" because its first character is lower.
        QTest::newRow("-9 everybody, text order") << "-9"
                                                  << "" << 0 << QStringList({"10", "20", "9"});
        QTest::newRow("-9 employed (Null and empty)") << "-9"
                                                      << "" << 1 << QStringList({"10", "9"});
        QTest::newRow("-9 left") << "-9"
                                 << "" << 2 << QStringList({"20"});
        QTest::newRow("-8 one") << "-8"
                                << "9" << 0 << QStringList({"9"});
        // Code 20 exists but has a leaving date, so the status filter still applies to a single
        // pick and leaves an empty roster.
        QTest::newRow("-8 filtered away") << "-8"
                                          << "20" << 1 << QStringList();
        // As text, "10" to "9" is a valid range holding all three codes. Code 20 drops out only
        // through its leaving date.
        QTest::newRow("range with status") << "10"
                                           << "9" << 1 << QStringList({"10", "9"});
        QTest::newRow("range upside down") << "9"
                                           << "10" << 0 << QStringList();
    }
    void selectionFollowsCriteria() {
        QFETCH(QString, 參數1);
        QFETCH(QString, 參數2);
        QFETCH(int, 選項);
        QFETCH(QStringList, 代號);
        // The staff are added in the order 9, 10, 20, which differs from the expected 10, 20, 9,
        // so the order has to come from the report.
        加入員工("9");
        加入員工("10", "");
        加入員工("20", "1130101");
        {
            資料庫連線 cn(cs());
            // Code 9 gets a real Null while code 10 keeps an empty string. Both must count as
            // still employed.
            cn.執行("UPDATE 業務資料 SET 離職日期 = NULL WHERE 業務員代號 = '9'");
        }
        準則(參數1, 參數2, 選項);
        rpt業務名冊資料表 詳細;
        詳細.載入();
        QCOMPARE(全部(詳細.執行(), "txt業務員代號"), 代號);
        // The short roster reads the same globals, so both layouts must pick the same people for
        // one set of criteria.
        rpt業務名冊資料表2 簡易;
        簡易.載入();
        QCOMPARE(全部(簡易.執行(), "txt業務員代號"), 代號);
    }

    // Both salesperson rosters with staff of twelve-character names and
    // addresses: "電話 (一)：" and every caption and value print whole (a
    // bracket's tail too), apart and clear of the rules.
    void rostersPrintWideValuesClearly() {
        const QString 長名 = "歐陽大同世界科技股份有限";
        for (const char* 代號 : {"0001", "0002"}) {
            加入員工(代號, "", "1140315");
            資料庫連線 cn(cs());
            cn.執行("UPDATE 業務資料 SET 業務員名稱 = ?, 電話1 = '02-27001234', 通訊地址 = ? "
                    "WHERE 業務員代號 = ?",
                    {長名, "台北市中山區日月路一段一百二十三號十二樓", QString(代號)});
        }
        // This replaces the short name from init(), so that the report heading is tested at twelve
        // characters too.
        g().g公司名稱 = "大同世界科技股份有限公司";
        準則("-9");
        rpt業務名冊資料表 詳細;
        詳細.載入();
        // An empty list means the layout has no faults; otherwise the joined entries become the
        // failure message.
        QStringList 缺失 = 文件版面缺失(詳細.執行());
        QVERIFY2(缺失.isEmpty(), qPrintable(缺失.join('\n')));
        rpt業務名冊資料表2 簡易;
        簡易.載入();
        缺失 = 文件版面缺失(簡易.執行());
        QVERIFY2(缺失.isEmpty(), qPrintable(缺失.join('\n')));
    }

    void detailedRosterDatesAndSetup() {
        加入員工("0001", "", "1140315");
        // A year below 100 is stored with six digits. The mask must take month and day from the
        // right, giving "99/03/15" beside "114/03/15" for seven digits.
        加入員工("0002", "", "990315");
        準則("-9");
        rpt業務名冊資料表 r;
        r.載入();
        auto& 文件 = r.執行();
        QVERIFY(文件.錯誤().isEmpty());
        QCOMPARE(全部(文件, "txt到職日期"), QStringList({"114/03/15", "99/03/15"}));
        // A person without a leaving date prints an empty text, not the bare slashes of the mask.
        QCOMPARE(全部(文件, "txt離職日期"), QStringList({"", ""}));
        QCOMPARE(全部(文件, "lbl到職日期").first(), QString("到職日期："));
        QCOMPARE(全部(文件, "lblEMAIL").first(), QString(" E - MAIL："));
        QCOMPARE(全部(文件, "txt頁次"), QStringList({"1"}));
        QCOMPARE(全部(文件, "txt印表日期"), QStringList({"114/3/5"}));
        QCOMPARE(r.Detail->高度, 2340);
        const auto& 頁 = r.頁面();
        QCOMPARE(QList<int>({頁.上邊界, 頁.下邊界, 頁.左邊界, 頁.右邊界}),
                 QList<int>({200, 0, 400, 400}));
    }

    void employeeRosterReadsEmployees() {
        {
            資料庫連線 cn(cs());
            cn.執行(
                "INSERT INTO 員工資料 (員工代號, 員工姓名, 身份證號, 聯絡電話) "
                "VALUES ('E01', '甲', 'A1', '02-1')");
            cn.執行(
                "INSERT INTO 員工資料 (員工代號, 員工姓名, 離職日期) "
                "VALUES ('E02', '乙', '1130101')");
        }
        // S01 goes into 業務資料, not 員工資料. A roster reading the wrong table would print it.
        加入員工("S01");
        // Option 1 removes E02, who has a leaving date, so E01 is the one row left to count.
        準則("-9", "", 1);
        rpt人事名冊資料表_簡表1 r;
        r.載入();
        auto& 文件 = r.執行();
        QVERIFY(文件.錯誤().isEmpty());
        QCOMPARE(全部(文件, "txt員工代號"), QStringList({"E01"}));
        QCOMPARE(全部(文件, "txt身份證號"), QStringList({"A1"}));
        QCOMPARE(全部(文件, "lbl日期").first(), QString("印表日期："));
        QCOMPARE(全部(文件, "txt筆數"), QStringList({"1"}));
    }

    void bankRoster() {
        for (const auto& [代號, 名稱, 帳號] :
             {std::tuple{"0001", "台灣銀行", "111"}, std::tuple{"0002", "土地銀行", "222"},
              std::tuple{"0003", "合作金庫", "333"}})
            銀行資料::寫入(
                cs(), true, {},
                {{"銀行代號", 代號}, {"銀行名稱", 名稱}, {"帳號", 帳號}, {"會計科目代號", ""}});
        // Letters sort after digits, so "zzzz" serves as an open upper end. 0001 lies below the
        // range, and the count at the end must be 2, not the 3 banks stored.
        準則("0002", "zzzz");
        rpt銀行名冊資料表 r;
        r.載入();
        auto& 文件 = r.執行();
        QVERIFY(文件.錯誤().isEmpty());
        QCOMPARE(全部(文件, "txt銀行代號"), QStringList({"0002", "0003"}));
        QCOMPARE(全部(文件, "txt帳號"), QStringList({"222", "333"}));
        QCOMPARE(全部(文件, "lbl標題").first(), QString("銀行名冊資料表"));
        QCOMPARE(全部(文件, "txt筆數"), QStringList({"2"}));
        QVERIFY(!文件.頁(0).含有("txt頁次"));
        const auto& 頁 = r.頁面();
        QCOMPARE(QList<int>({頁.上邊界, 頁.左邊界}), QList<int>({400, 300}));
        // These two margins are compared as a set: one must be 200 and the other 500, in either
        // order.
        QCOMPARE(QSet<int>({頁.下邊界, 頁.右邊界}), QSet<int>({200, 500}));
    }

    void phraseRoster() {
        for (const auto& [代號, 類別, 內容] :
             {std::tuple{"A-001", "A-單位", "個"}, std::tuple{"B-001", "B-收款方式", "月結"}})
            記錄程序::新增(cs(), 片語資料::資料表(),
                           {{"代號", 代號}, {"類別", 類別}, {"內容", 內容}, {"備註", ""}});
        // A single pick: A-001 is stored as well and must stay off the page.
        準則("-8", "B-001");
        rpt片語名冊資料表 r;
        r.載入();
        auto& 文件 = r.執行();
        QVERIFY(文件.錯誤().isEmpty());
        QCOMPARE(全部(文件, "txt代號"), QStringList({"B-001"}));
        QCOMPARE(全部(文件, "txt類別"), QStringList({"B-收款方式"}));
        QCOMPARE(全部(文件, "lbl標題").first(), QString("片語名冊資料表"));
        // Headings at 90, 1890, 3375 and 8100 twips.
        QList<int> 左;
        // Headings are found by object name and then cast to the type that carries 左. Renaming a
        // control in the report means changing its name here, since a failed look-up gives a null
        // pointer.
        for (const char* n : {"lbl類別", "lbl代號", "lbl內容", "lbl備註"})
            左 << dynamic_cast<報表控制項*>(r.findChild<QObject*>(n))->左;
        QCOMPARE(左, QList<int>({90, 1890, 3375, 8100}));
        QCOMPARE(全部(文件, "lbl內容").first(), QString("內　　　　　　　　容"));
        QCOMPARE(r.頁面().下邊界, 1000);
    }
};

// Supplies main(). The moc file is included after it because the Q_OBJECT class is defined in this
// source file, not in a header.
QTEST_MAIN(RosterTest)
#include "名冊測試.moc"
