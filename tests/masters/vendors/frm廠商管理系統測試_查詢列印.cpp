// The vendor screen's quick search, query page, print page and rosters.

#include "frm廠商管理系統測試.h"
#include "support/頁面檢查.h"
#include "core/表單交接.h"

// A text equal to a code or short name opens that vendor at once; any other text goes to the query
// page, which also finds parts. Here "同心" is the whole short name of A2, while "同" is only a part
// of both names.
void VendorFormTest::quickSearchOpensOrFallsBack() {
    庫->加入廠商("A1", "大同", "02-111");
    庫->加入廠商("A2", "同心", "", "", "1130101");
    開啟();
    // Starting from 新增 makes the later check for 修改 prove that a hit leaves the new-vendor mode.
    f->執行按鈕("add");
    記錄->清除();
    QTest::mouseClick(f->scmd簡稱查詢, Qt::LeftButton);
    QCOMPARE(訊息(), QStringList{"請輸入欲查詢資料!"});
    f->txt簡稱->setText("同心");
    f->txt簡稱->setFocus();
    按(f->txt簡稱, Qt::Key_Return);  // Enter searches too
    QCOMPARE(f->目前模式(), QString("修改"));
    QCOMPARE(f->txt廠商代號->text(), QString("A2"));  // deactivated too
    f->txt簡稱->setText("同");
    QTest::mouseClick(f->scmd簡稱查詢, Qt::LeftButton);
    QCOMPARE(面板(), QString("pic查詢明細表"));
    // The text is carried into the page's first box with option 1 chosen, so the list is already
    // filtered by what was typed.
    QCOMPARE(f->pic查詢明細表->選擇(), 1);
    QCOMPARE(f->pic查詢明細表->txt查詢內容[0]->text(), QString("同"));
    // Active only while 停用不列 is ticked.
    QCOMPARE(f->pic查詢明細表->MSHFlexGrid1->列數(), 1);
    // The click takes the tick away, so deactivated A2 joins A1 and the count in the status panel
    // follows to 2.
    f->chk停用不列->click();
    QCOMPARE(f->pic查詢明細表->MSHFlexGrid1->列數(), 2);
    QCOMPARE(f->狀態面板(2)->text(), QString("2"));
    QVERIFY(!啟用("del"));
}

// Walks from F2 through a search to an opened vendor: the grid row picked at the end decides which
// code the form shows.
void VendorFormTest::queryPageListsAndOpens() {
    庫->加入廠商("A1", "甲", "02-1");
    庫->加入廠商("B1", "乙", "03-1");
    開啟();
    按(f->txt廠商簡稱, Qt::Key_F2);
    auto* p = f->pic查詢明細表;
    QCOMPARE(p->MSHFlexGrid1->列數(), 2);
    QCOMPARE(p->MSHFlexGrid1->欄名(3), QString("聯絡電話"));
    // The code stands a second time in the last column, whose width is 0; the heading must keep
    // this exact name.
    QCOMPARE(p->MSHFlexGrid1->欄名(7), QString("H廠商代號"));
    QCOMPARE(f->狀態面板(1)->text(), QString("查詢筆數"));
    // The phone hint label belongs to option 2 alone of the two tried here: it shows now and must
    // be gone after option 6.
    p->sopt查詢條件[2]->click();
    QVERIFY(!f->lbl電話->isHidden());
    // "03" is found in 03-1 of B1 but not in 02-1 of A1, which leaves one row.
    p->txt查詢內容[0]->setText("03");
    QTest::mouseClick(p->scmd確定, Qt::LeftButton);
    QCOMPARE(p->MSHFlexGrid1->列數(), 1);
    p->sopt查詢條件[6]->click();
    QVERIFY(f->lbl電話->isHidden());
    // The range's upper box is filled in beforehand with a text that sorts after both codes, so
    // leaving it alone sets no real upper limit.
    QCOMPARE(p->txt查詢內容[1]->text(), QString("zzzzzzzzzz"));
    // Row 1 must still be B1, the one vendor the phone search left; choosing option 6 alone has
    // not put A1 back on top.
    p->MSHFlexGrid1->設定目前列(1);
    QTest::mouseClick(p->scmd看此資料, Qt::LeftButton);
    QCOMPARE(f->目前模式(), QString("修改"));
    QCOMPARE(f->txt廠商代號->text(), QString("B1"));
}

// Follows the criteria from the panel's boxes into the shared session and handover values, and
// from there to the layout that reaches the output handlers.
void VendorFormTest::printPageHandsCriteriaAndPrints() {
    庫->加入廠商("A1", "甲");
    庫->加入廠商("B1", "乙", "", "", "1130101");
    庫->執行("INSERT INTO 公司基本資料 (公司名稱) VALUES ('好公司')");
    QStringList 輸出;
    QString 版面名;
    // The two handlers stand in for the preview window and the printer, so nothing waits for a
    // user; each notes its route and the name of the layout it was given.
    報表輸出::設定預覽處理([&](報表版面& 版面) {
        輸出 << "預覽";
        版面名 = 版面.objectName();
    });
    報表輸出::設定列印處理([&](報表版面& 版面, bool 對話框) {
        輸出 << (對話框 ? "列印對話框" : "直接列印");
        版面名 = 版面.objectName();
        return true;
    });
    開啟();
    按(f->txt廠商簡稱, Qt::Key_F4);
    QCOMPARE(面板(), QString("pic列印"));
    auto* p = f->pic列印;
    QVERIFY(f->pic廠商->isVisibleTo(p));
    // No vendor matches ZZ, so the message must come before any output: the list of routes stays
    // empty.
    p->txt列印範圍[0]->setText("ZZ");
    記錄->清除();
    QTest::mouseClick(p->ssc預覽列印, Qt::LeftButton);
    QCOMPARE(訊息(), QStringList{"查無任何資料!"});
    QVERIFY(輸出.isEmpty());
    p->txt列印範圍[0]->clear();
    f->sopt廠商[1]->click();
    QTest::mouseClick(p->ssc預覽列印, Qt::LeftButton);
    QCOMPARE(輸出, QStringList{"預覽"});
    QCOMPARE(版面名, QString("rpt廠商名冊資料表_簡表4"));
    QCOMPARE(交接區().g單據種類, QString("廠商簡稱"));
    // The option is 1 while 停用不印 is ticked, as it is when the page opens, and 0 once it is
    // unticked further down.
    QCOMPARE(g().g列印選項, qint16(1));
    QCOMPARE(g().g公司名稱, QString("好公司"));
    // Report 3 has no use for the choice of vendor name, so that group is hidden.
    f->sopt選擇報表[3]->click();
    QVERIFY(!f->pic廠商->isVisibleTo(p));
    p->txt列印範圍[1]->setText("北");
    f->chk停用不印->setChecked(false);
    記錄->清除();
    QTest::mouseClick(p->ssc列印, Qt::LeftButton);
    QCOMPARE(訊息(), QStringList{"查無任何資料!"});  // no address holds it
    // The criteria are handed over even when the roster turns out empty.
    QCOMPARE(g().g列印參數6, QString("北"));
    QCOMPARE(g().g列印選項, qint16(0));
    // With the box empty there is no address filter, so vendors whose address was never filled in
    // are listed again.
    p->txt列印範圍[1]->clear();
    QTest::mouseClick(p->ssc列印, Qt::LeftButton);
    QCOMPARE(輸出.last(), QString("列印對話框"));
    QCOMPARE(版面名, QString("rpt廠商名冊資料表"));
    記錄->清除();
    QTest::mouseClick(p->ssc轉Excel檔, Qt::LeftButton);
    QCOMPARE(訊息(), QStringList{"「廠商轉Excel」功能尚未提供!"});
    // The refused export must leave the panel's buttons in view, so the user can still go back.
    QVERIFY(p->ssc轉Excel檔->isVisible() && p->ssc回前畫面_列印->isVisible());
    QTest::mouseClick(p->ssc回前畫面_列印, Qt::LeftButton);
    QCOMPARE(f->目前模式(), QString("修改"));
}

// Reads the texts the layouts produce, with no print page involved, so the criteria it would hand
// over are set here by hand.
void VendorFormTest::rosterPages() {
    庫->加入廠商("A1", "甲");
    庫->加入廠商("A2", "乙", "", "", "1130101");
    庫->加入廠商("A3", "丙");
    庫->執行(
        "UPDATE 廠商資料 SET 郵遞區號 = '100', 通訊地址 = '台北市', 建檔日期 = '0930105', "
        "EMAIL = 'abcdefghijklmnopqrstuvw' WHERE 廠商代號 = 'A1'");
    // A postcode of one blank must not leave a gap before the address: A3 prints "新竹市", while A1
    // prints "100 台北市".
    庫->執行("UPDATE 廠商資料 SET 郵遞區號 = ' ', 通訊地址 = '新竹市' WHERE 廠商代號 = 'A3'");
    g().g公司名稱 = "好公司";
    g().g列印參數5 = "";
    g().g列印參數6 = "";
    // Option 1 leaves out deactivated A2, hence two codes and a total of 2.
    g().g列印選項 = 1;
    for (int 次 = 0; 次 < 2; ++次) {  // a second run counts afresh
        auto v = 廠商名冊::建立("簡易報表1", "廠商全銜");
        v->載入();
        QCOMPARE(v->objectName(), QString("rpt廠商名冊資料表_簡表1"));
        QCOMPARE(版面文字(*v, "txt廠商代號"), (QStringList{"A1", "A3"}));
        QCOMPARE(版面文字(*v, "txt通訊地址"), (QStringList{"100 台北市", "新竹市"}));
        QCOMPARE(版面文字(*v, "txt合計"), QStringList{"2"});
        QCOMPARE(版面文字(*v, "txt頁次"), QStringList{"1"});
        QCOMPARE(版面文字(*v, "txt公司名稱"), QStringList{"好公司 廠商名冊資料表"});
    }
    auto 卡 = 廠商名冊::建立("詳細報表", "");
    卡->載入();
    QCOMPARE(版面文字(*卡, "txt公司名稱").value(0), QString("好公司"));
    const QStringList 日期 = 版面文字(*卡, "txt建檔日期");
    // 0930105 is printed without its leading zeros: year 093 as 93, month 01 as 1, day 05 as 5.
    QCOMPARE(日期.value(0), QString("93 年 1 月 5 日"));
    QCOMPARE(日期.value(1), QString());  // an empty date prints empty
    auto 簡3 = 廠商名冊::建立("簡易報表3", "廠商簡稱");
    簡3->載入();
    // The 23 letters are split by blanks into pieces of 11, 11 and 1.
    QCOMPARE(版面文字(*簡3, "txtEMAIL").value(0), QString("abcdefghijk lmnopqrstuv w"));
    // Option 0 brings A2 back, so the total rises to 3.
    g().g列印選項 = 0;
    auto 簡2 = 廠商名冊::建立("簡易報表2", "全部");
    簡2->載入();
    QCOMPARE(版面文字(*簡2, "txt合計"), QStringList{"3"});
    QCOMPARE(廠商名冊::卡片日期("1130507"), QString("113 年 5 月 7 日"));
}

// Every vendor roster layout of the print panel, the card and the short
// list 簡表4 among them, with vendors of twelve-character names: "電話
// (一)：" and every caption and value print whole (a bracket's tail too),
// apart and clear of the rules.
void VendorFormTest::rosterLayoutsPrintWideValuesClearly() {
    const QString 長名 = QStringLiteral("大同世界科技股份有限公司");
    // Several vendors are needed so that neighbouring records meet on the page.
    for (int i = 1; i <= 3; ++i)
        庫->加入廠商(QStringLiteral("V%1").arg(i), 長名, "02-27001234", "02-27005678");
    // There is no WHERE, so each vendor gets the wide values; the three texts are bound in the
    // order of the question marks.
    庫->執行("UPDATE 廠商資料 SET 聯絡人 = ?, 負責人 = ?, 通訊地址 = ?",
             {長名, 長名, "台北市中山區日月路一段一百二十三號十二樓"});
    g().g公司名稱 = 長名;
    g().g列印參數5 = "";
    g().g列印參數6 = "";
    g().g列印選項 = 1;
    const QVector<QPair<QString, QString>> 版面們{
        {"詳細報表", ""},  {"簡易報表1", ""}, {"簡易報表1", "廠商簡稱"}, {"簡易報表1", "全部"},
        {"簡易報表2", ""}, {"簡易報表3", ""}};
    QStringList 名稱;
    for (const auto& [報表, 選] : 版面們) {
        auto v = 廠商名冊::建立(報表, 選);
        v->載入();
        名稱 << v->objectName();
        const QStringList 缺失 = 文件版面缺失(v->執行());
        // The layout's name goes into the failure text, since the loop alone would not tell which
        // one broke.
        QVERIFY2(缺失.isEmpty(), qPrintable(v->objectName() + ":\n" + 缺失.join('\n')));
    }
    // These two make sure that the choices above really led to the short list and the card, and
    // not to other layouts twice.
    QVERIFY(名稱.contains("rpt廠商名冊資料表_簡表4"));
    QVERIFY(名稱.contains("rpt廠商名冊資料表"));
}
