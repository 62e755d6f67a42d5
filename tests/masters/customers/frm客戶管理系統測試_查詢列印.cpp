// The customer screen's quick search, query page, print page and rosters.

#include "frm客戶管理系統測試.h"
#include "support/頁面檢查.h"

// A name that matches exactly goes straight to its record, while a partial one opens the query
// page with the text already carried over. "同" is contained in both 大同 and 小同, hence the count of
// 2 in the status panel.
void CustomerFormTest::quickSearchFallsBackToQueryPage() {
    庫->加入客戶("C1", "大同", "02-1");
    庫->加入客戶("C2", "小同", "03-1");
    開啟();
    f->txt簡稱->setText("大同");
    f->scmd簡稱查詢->click();
    QCOMPARE(f->目前鍵(), QString("C1"));
    f->txt簡稱->setText("同");
    f->scmd簡稱查詢->click();
    QCOMPARE(f->目前模式(), QString("查詢"));
    QCOMPARE(f->pic查詢明細表->txt查詢內容[0]->text(), QString("同"));
    QCOMPARE(f->狀態面板(2)->text(), QString("2"));
    // Choosing the code range fills its end box with "zzzzzzzzzz", which sorts after the customer
    // codes, so a range with only a start stays open upwards.
    f->pic查詢明細表->sopt查詢條件[7]->click();
    auto& 內容 = f->pic查詢明細表->txt查詢內容;
    QCOMPARE(內容[1]->text(), QString("zzzzzzzzzz"));
    內容[0]->clear();
    內容[1]->clear();
    QTest::keyClicks(內容[0], "c1");
    QTest::keyClicks(內容[1], "c2");
    QCOMPARE(內容[0]->text(), QString("C1"));  // the start in capitals
    QCOMPARE(內容[1]->text(), QString("c2"));  // the end as typed
}

// Checks the text that lands on the roster pages: null and empty fields, the date layout, the
// joined address and the totals.
void CustomerFormTest::rosterPages() {
    for (int i = 1; i <= 5; ++i)
        庫->加入客戶(QStringLiteral("C%1").arg(i), QStringLiteral("客%1").arg(i));
    // C1 gets a null grade and an empty date, to show that neither drops the customer from the
    // report nor prints a broken date.
    庫->執行("UPDATE 客戶資料 SET 等級 = NULL, 建檔日期 = '' WHERE 客戶代號 = 'C1'");
    庫->執行(
        "UPDATE 客戶資料 SET 建檔日期 = '1030105', 郵遞區號 = '100', 通訊地址 = '台北' "
        "WHERE 客戶代號 = 'C2'");
    g().g公司名稱 = "好公司";
    g().g列印選項 = 1;
    auto 卡 = 客戶名冊::建立("詳細報表", "");
    卡->載入();
    const QStringList 日期 = 版面文字(*卡, "txt建檔日期");
    QCOMPARE(日期.size(), 5);            // a null grade is listed too
    QCOMPARE(日期.value(0), QString());  // an empty date prints empty
    QCOMPARE(日期.value(1), QString("103 年 1 月 5 日"));
    QCOMPARE(版面文字(*卡, "txt通訊地址").value(1), QString("100 台北"));
    auto 簡6 = 客戶名冊::建立("簡易報表4", "");
    簡6->載入();
    QVector<QVector<QVariant>> 列;
    // This layout takes its rows from an array and prints them in two columns, left then right:
    // five customers give C1, C3, C5 on the left and C2, C4 on the right, with the last right cell
    // blank. The total counts customers, so it is 5 and not the 3 printed lines.
    for (int i = 1; i <= 5; ++i)
        列.append({QStringLiteral("C%1").arg(i), QStringLiteral("客%1").arg(i), "", ""});
    簡6->取得欲列印陣列資料(列印陣列::由列建立(列));
    QCOMPARE(版面文字(*簡6, "txt左代號"), (QStringList{"C1", "C3", "C5"}));
    QCOMPARE(版面文字(*簡6, "txt右代號"), (QStringList{"C2", "C4", ""}));
    QCOMPARE(版面文字(*簡6, "txt合計"), QStringList{"5"});
    auto 簡3 = 客戶名冊::建立("簡易報表3", "");
    簡3->載入();
    QCOMPARE(版面文字(*簡3, "txt合計"), QStringList{"5"});
    QCOMPARE(版面文字(*簡3, "txt頁次"), QStringList{"1"});
    // The second argument picks the layout within one report type: "全部" turns 簡易報表1 into the 簡表5
    // layout.
    QCOMPARE(客戶名冊::建立("簡易報表1", "全部")->objectName(), QString("rpt客戶名冊資料表_簡表5"));
}

// Every roster layout of the print panel, with customers of twelve-character
// names: the heading's captions ("頁次：" among them) and every text print
// whole and apart, clear of the rules.
void CustomerFormTest::rosterLayoutsPrintWideValuesClearly() {
    const QString 長名 = QStringLiteral("大同世界科技股份有限公司");
    for (int i = 1; i <= 3; ++i)
        庫->加入客戶(QStringLiteral("C%1").arg(i), 長名, "02-27001234", "02-27005678", "S1");
    g().g公司名稱 = 長名;
    g().g列印選項 = 1;
    const QVector<QPair<QString, QString>> 版面們{
        {"詳細報表", ""},  {"簡易報表1", ""}, {"簡易報表1", "客戶簡稱"}, {"簡易報表1", "全部"},
        {"簡易報表2", ""}, {"簡易報表3", ""}, {"簡易報表4", ""}};
    // Each pair is a report type and its variant. Only 簡易報表4 needs the rows handed in after 載入.
    for (const auto& [報表, 名稱] : 版面們) {
        auto v = 客戶名冊::建立(報表, 名稱);
        v->載入();
        if (報表 == "簡易報表4") {
            QVector<QVector<QVariant>> 列;
            for (int i = 1; i <= 3; ++i) 列.append({QStringLiteral("C%1").arg(i), 長名, "", ""});
            v->取得欲列印陣列資料(列印陣列::由列建立(列));
        }
        // An empty list means the layout passed; otherwise the failure message names the layout
        // and puts each finding on its own line.
        const QStringList 缺失 = 文件版面缺失(v->執行());
        QVERIFY2(缺失.isEmpty(), qPrintable(v->objectName() + ":\n" + 缺失.join('\n')));
    }
}

void CustomerFormTest::printPageHandsCriteria() {
    庫->加入客戶("C1", "甲", {}, {}, "S1", "A級");
    庫->執行("INSERT INTO 公司基本資料 (公司名稱) VALUES ('好公司')");
    QString 版面名;
    // The handler receives the layout in place of a preview window, so the test can read which one
    // was chosen.
    報表輸出::設定預覽處理([&](報表版面& 版面) { 版面名 = 版面.objectName(); });
    開啟();
    按(f->txt客戶簡稱, Qt::Key_F4);
    auto* p = f->pic列印;
    p->txt列印範圍[1]->setText("S1");
    // The only customer has grade "A級", so "B" finds nobody. The criteria must still reach the
    // print parameters, which are checked after the message.
    f->cbo等級列印->setEditText("B");
    記錄->清除();
    QTest::mouseClick(p->ssc預覽列印, Qt::LeftButton);
    QCOMPARE(訊息(), QStringList{"查無任何資料!"});
    QCOMPARE(g().g列印參數6, QString("S1"));
    QCOMPARE(g().g列印參數1, QString("B"));
    // With the grade cleared, salesperson S1 still matches C1, so this time there is data and a
    // layout reaches the preview handler.
    f->cbo等級列印->setEditText("");
    f->sopt選擇報表[4]->click();
    QTest::mouseClick(p->ssc預覽列印, Qt::LeftButton);
    QCOMPARE(版面名, QString("rpt客戶名冊資料表_簡表6"));
    記錄->清除();
    QTest::mouseClick(p->ssc轉Excel檔, Qt::LeftButton);
    QCOMPARE(訊息(), QStringList{"「轉Excel檔」功能尚未提供!"});
}
