// The caption editors and the pay-day settings through their real widgets,
// and the three payslip layouts through the report engine's page model: the
// day-wage rows, the annual-leave row, the other amounts on a free row, an
// amount under a cleared caption, two slips on a half page.

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "core/工作階段.h"
#include "payroll/payslip/frm發薪日期設定.h"
#include "payroll/payslip/frm自訂加項.h"
#include "payroll/payslip/rpt員工薪資表.h"
#include "payroll/payslip/發薪資料庫.h"
#include "platform/database/資料庫.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/訊息.h"
#include "support/暫存資料庫.h"
#include "support/版面檢查.h"

class PaySettingsLayoutTest : public QObject {
    Q_OBJECT
    std::unique_ptr<暫存資料庫> db;
    std::unique_ptr<訊息記錄器> 記錄;
    QString cs() const { return db->連線字串(); }
    void 執行(const QString& sql) {
        資料庫連線 cn(cs());
        cn.執行(sql);
    }
    QString 單值(const QString& sql) {
        資料庫連線 cn(cs());
        return cn.單值(sql).toString();
    }
    template <class F>
    void 顯示(F* f) {
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QCoreApplication::processEvents();
    }
    // A slip of A1 (daily or monthly pay) with these columns besides.
    void 薪資單(const QString& 日期, const QString& 代號, const 發薪資料庫::列值& 其他 = {}) {
        發薪資料庫::列值 r{{"薪資單號", 日期 + 代號}, {"薪資月份", 日期}, {"員工代號", 代號},
                           {"日月薪", "月薪"}, {"應到天數", "30"}, {"實到天數", "30"}};
        for (auto it = 其他.begin(); it != 其他.end(); ++it) r.insert(it.key(), it.value());
        // The totals those of the items, as the slip works them out.
        const auto 合 = 發薪計算::計算三項合計(r);
        r.insert("加項合計", 合.加項合計);
        r.insert("減項合計", 合.減項合計);
        r.insert("實發金額", 合.實發金額);
        發薪資料庫::儲存(cs(), true, {}, {}, 發薪資料庫::儲存形式(r, {}));
        // The stored captions as the slip kept them.
        for (auto it = 其他.begin(); it != 其他.end(); ++it)
            if (發薪計算::文字欄位(it.key()) && it.key().size() == 3)
                執行(QStringLiteral("UPDATE 發薪資料 SET %1 = '%2' WHERE 薪資單號 = '%3'")
                         .arg(it.key(), it.value(), 日期 + 代號));
    }
    template <class R>
    std::unique_ptr<R> 印(const 發薪計算::加減項名稱& 名稱 = {}) {
        auto r = std::make_unique<R>(薪資表設定{cs(), "泰利商行", "", 名稱});
        r->設定資料(發薪資料庫::列印資料(cs(), {"", "", "", ""}));
        r->載入();
        r->執行();
        return r;
    }

  private slots:
    void init() {
        db = std::make_unique<暫存資料庫>();
        g().重設();
        g().g連線字串 = cs();
        記錄 = std::make_unique<訊息記錄器>();
        執行("INSERT INTO 員工資料 (員工代號, 員工姓名, 日薪) VALUES ('A1', '王小明', '1200')");
        執行("INSERT INTO 員工資料 (員工代號, 員工姓名, 日薪) VALUES ('A2', '陳美麗', '900')");
    }
    void cleanup() {
        記錄.reset();
        db.reset();
    }

    void captionEditorsSaveTheRowTrimmed() {
        QVERIFY(主選單::已註冊功能表單("frm自訂加項"));
        QVERIFY(主選單::已註冊功能表單("frm自訂減項"));
        執行("INSERT INTO 自訂減項 (減項1) VALUES (' 團保 ')");
        auto* a = new frm自訂加項;
        顯示(a);
        a->txt加項[0]->setText(" 交通費 ");
        a->txt加項[4]->setText("伙食");
        a->儲存鈕->trigger();
        QCOMPARE(記錄->最後內容(), QString("資料儲存完畢!"));
        QCOMPARE(單值("SELECT COUNT(*) || '|' || 加項1 || '|' || 加項5 || '|' || 加項8 FROM 自訂加項"),
                 QString("1|交通費|伙食|"));
        QCOMPARE(a->txt加項[0]->maxLength() >= 4, true);
        a->離開鈕->trigger();
        auto* d = new frm自訂減項;
        顯示(d);
        QCOMPARE(d->txt減項[0]->text(), QString(" 團保 "));
        d->儲存鈕->trigger();
        QCOMPARE(單值("SELECT 減項1 FROM 自訂減項"), QString("團保"));
        d->離開鈕->trigger();
    }

    void payDaySettings() {
        QVERIFY(主選單::已註冊功能表單("frm發薪日期設定"));
        const struct {
            int 方式;
            const char* 日;
            const char* 訊息;
        } 拒絕[] = {{0, "", "「發薪日期」欄位不可為空白!"},
                    {0, "0", "「發薪日期」欄位不可為空白!"},
                    {0, "29", "2月只有28天,故不可大於28日!"}};
        for (const auto& e : 拒絕) {
            QPointer<frm發薪日期設定> f = new frm發薪日期設定;
            顯示(f.data());
            f->sopt發薪方式[e.方式]->setChecked(true);
            f->txt發薪日期->setText(e.日);
            f->scmd確定->click();
            QCOMPARE(記錄->最後內容(), QString::fromUtf8(e.訊息));
            QVERIFY(f);
            QCOMPARE(單值("SELECT COUNT(*) FROM 發薪日期設定"), QString("0"));
            f->scmd取消->click();
            QTRY_VERIFY(f.isNull());
        }
        // F8 saves and stays; the session takes the row.
        QPointer<frm發薪日期設定> f = new frm發薪日期設定;
        顯示(f.data());
        f->sopt發薪方式[0]->setChecked(true);
        f->txt發薪日期->setText("7");
        f->cbo員工薪資表預設->setCurrentIndex(2);
        QTest::keyClick(f->txt發薪日期, Qt::Key_F8);
        QVERIFY(f);
        QCOMPARE(單值("SELECT 發薪方式 || '|' || 發薪日期 || '|' || 員工薪資表預設 FROM 發薪日期設定"),
                 QString("1|07|2"));
        QCOMPARE(g().g發薪日期, QString("07"));
        QCOMPARE(g().g員工薪資表預設, QString("2"));
        // Yes to the leaving question saves as 確定 does, then closes.
        f->sopt發薪方式[1]->setChecked(true);
        記錄->預定回答(訊息回答::是);
        f->close();
        QTRY_VERIFY(f.isNull());
        QCOMPARE(單值("SELECT 發薪方式 FROM 發薪日期設定"), QString("2"));
        QCOMPARE(g().g發薪方式, QString("2"));
        // Loaded back: month end, day kept, A4.
        f = new frm發薪日期設定;
        顯示(f.data());
        QVERIFY(f->sopt發薪方式[1]->isChecked());
        QCOMPARE(f->txt發薪日期->text(), QString("07"));
        QCOMPARE(f->cbo員工薪資表預設->currentIndex(), 2);
        f->scmd取消->click();
        QTRY_VERIFY(f.isNull());
    }

    void dayWageAndLeaveRows() {
        薪資單("1130305", "A1", {{"日月薪", "2"}, {"本薪", "3600"}, {"實到天數", "3"}});
        薪資單("1130305", "A2", {{"本薪", "30000"}, {"備註", "七月"}});
        執行("INSERT INTO 員工特休 (員工代號, 年度, 已休天數, 剩餘天數) VALUES ('A2', '113', '3', "
             "'4.5')");
        auto r = 印<rpt員工薪資表>();
        報表文件& d = *r->文件();
        QCOMPARE(d.頁數(), 2);
        const 報表頁 p1 = d.頁(0), p2 = d.頁(1);
        QCOMPARE(p1.文字("fld標題"), QString("泰利商行"));
        QCOMPARE(p1.文字("fld日薪"), QString("1,200"));
        QCOMPARE(p1.文字("fld實到天數"), QString("3"));
        QCOMPARE(p1.文字("fld本薪"), QString("3,600"));
        QVERIFY(!p1.含有("lbl已休天數"));
        QVERIFY(!p1.含有("lbl備註"));
        QVERIFY(!p2.含有("lbl日薪"));
        QVERIFY(!p2.含有("lbl應到天數"));
        QCOMPARE(p2.文字("fld已休天數"), QString("3"));
        QCOMPARE(p2.文字("fld未休天數"), QString("4.5"));
        QVERIFY(p2.含有("lbl備註"));
    }

    void itemsAddUpToTheTotals() {
        發薪計算::加減項名稱 名稱;
        名稱.加項[1] = "伙食";
        薪資單("1130305", "A1",
               {{"加項1", "交通費"}, {"加項1元", "300"}, {"加項2元", "100"}, {"加項3元", "7"},
                {"其他加項", "50"}, {"其他減項", "0"}, {"加項合計", "457"}});
        auto r = 印<rpt員工薪資表>(名稱);
        const 報表頁 p = r->文件()->頁(0);
        // A caption cleared since the slip was saved: the slip's own caption, else 加項n.
        QCOMPARE(p.文字("lbl加項1元"), QString("交通費："));
        QCOMPARE(p.文字("lbl加項2元"), QString("伙食："));
        QCOMPARE(p.文字("lbl加項3元"), QString("加項3："));
        QVERIFY(!p.含有("lbl加項4元"));
        // The other addition on the first free custom row; no other deduction.
        QCOMPARE(p.文字("fld其他加項"), QString("50"));
        QCOMPARE(p.尋找("lbl其他加項").first()->區域.top(),
                 p.尋找("lbl加項3元").first()->區域.top() + 540);
        QVERIFY(!p.含有("lbl其他減項"));
    }

    void twoSlipsOnAHalfPage() {
        for (const char* d : {"1130305", "1130405", "1130505"}) 薪資單(d, "A1");
        auto r = 印<rpt員工薪資表_半張>();
        QCOMPARE(r->文件()->頁數(), 2);
        QCOMPARE(r->文件()->頁(0).尋找("fld薪資月份").size(), 2);
        QCOMPARE(r->文件()->頁(0).文字("fld標題"), QString("泰利商行－員工薪資表"));
    }

    // On each of the three papers every text of a full slip fits its box,
    // none lies over another and no rule runs through one: the code, the
    // name and the pay date stay left of 本薪's column, a six-character
    // code and a four-character name included.
    void everyTextStandsClear_data() {
        QTest::addColumn<int>("紙");
        QTest::newRow("A4") << int(薪資表紙張::A4);
        QTest::newRow("A4 half") << int(薪資表紙張::半張);
        QTest::newRow("continuous form") << int(薪資表紙張::中一刀);
    }
    void everyTextStandsClear() {
        QFETCH(int, 紙);
        執行(
            "INSERT INTO 員工資料 (員工代號, 員工姓名, 日薪) VALUES ('B12345', '歐陽美麗', "
            "'1500')");
        薪資單("1151205", "B12345",
               {{"日月薪", "日薪"},
                {"本薪", "1234567"},
                {"全勤獎金", "2000"},
                {"加班費1元", "1234"},
                {"加班費1時", "12.5"},
                {"加班費1單", "時"},
                {"事假2", "1500"},
                {"事假1", "1"},
                {"事假單位", "天"},
                {"備註", "十二月"},
                {"備註2", "年終"}});
        執行(
            "INSERT INTO 員工特休 (員工代號, 年度, 已休天數, 剩餘天數) VALUES ('B12345', '115', "
            "'3', '4.5')");
        發薪計算::加減項名稱 名稱;
        名稱.加項[0] = "交通費";
        名稱.減項[0] = "伙食";
        auto r =
            std::make_unique<rpt員工薪資表>(薪資表設定{cs(), "泰利商行", "", 名稱}, 薪資表紙張(紙));
        r->設定資料(發薪資料庫::列印資料(cs(), {"", "", "", ""}));
        r->載入();
        r->執行();
        報表文件& d = *r->文件();
        QCOMPARE(d.頁數(), 1);
        const 報表頁 p = d.頁(0);
        QCOMPARE(p.文字("fld薪資月份"), QString("1151205"));
        QVERIFY(p.尋找("fld薪資月份").first()->區域.right() <
                p.尋找("lbl本薪").first()->區域.left());
        const QStringList 問題 = 頁面問題(p, &d) + 頁面版面缺失(p, &d);
        QVERIFY2(問題.isEmpty(), qPrintable(問題.join('\n')));
        // The rule under the code and 本薪 stands clear of their ink and of
        // the group captions under it, and "加項：" clear of "全勤獎金："
        // (30 twips at least).
        const QVector<版面檢查::頁面文字> 文字 = 版面檢查::頁面文字們(p, &d);
        QStringList 貼;
        for (const QString& x : 版面檢查::貼字的線(p, 文字, 30))
            if (x.contains("rule line1 ")) 貼 << x;
        QVERIFY2(貼.isEmpty(), qPrintable(貼.join('\n')));
        const auto 墨 = [&](const char* 名) {
            for (const 版面檢查::頁面文字& t : 文字)
                if (t.項->名稱 == QString::fromUtf8(名)) return t.墨;
            return QRectF();
        };
        for (const auto& [上, 下] : {std::pair{"lbl加項", "lbl全勤獎金"}, std::pair{"lbl減項", "lbl所得稅"}})
            QVERIFY2(墨(下).top() - 墨(上).bottom() >= 30,
                     qPrintable(QString("%1 ink ends at %2, %3 begins at %4")
                                    .arg(上)
                                    .arg(墨(上).bottom())
                                    .arg(下)
                                    .arg(墨(下).top())));
    }

    void halfSheetMovesTheLowerRows() {
        薪資單("1130305", "A1", {{"日月薪", "日薪"}, {"備註", "甲"}, {"備註2", "乙"}});
        薪資單("1130305", "A2", {{"備註", "丙"}, {"備註2", "丁"}});
        執行("INSERT INTO 員工特休 (員工代號, 年度, 已休天數, 剩餘天數) VALUES ('A1', '113', '1', "
             "'2')");
        auto r = 印<rpt員工薪資表_xp>();
        QCOMPARE(r->文件()->頁數(), 2);
        const 報表頁 p1 = r->文件()->頁(0), p2 = r->文件()->頁(1);
        QCOMPARE(p1.設定.頁面大小(), QSize(半張紙寬, 半張紙高));
        // Day and leave rows shown: only the first remark line.
        QVERIFY(p1.含有("lbl應到天數"));
        QVERIFY(p1.含有("lbl已休天數"));
        QVERIFY(!p1.含有("fld備註2"));
        // Neither: both remark lines, moved up.
        QVERIFY(!p2.含有("lbl已休天數"));
        QCOMPARE(p2.文字("fld備註2"), QString("丁"));
        QVERIFY(p2.尋找("fld備註").first()->區域.top() < p1.尋找("fld備註").first()->區域.top());
    }
};

QTEST_MAIN(PaySettingsLayoutTest)
#include "發薪設定與版面測試.moc"
