// The product screen's query filters, quick search, print criteria and list layouts.

#include "frm產品基本資料測試.h"
#include "support/頁面檢查.h"

// The expected counts follow from the stocks 5, -1 and 1, the last belonging to a product that is
// out of use.
void ProductFormTest::queryFiltersAndQuickSearch() {
    庫->加入產品("A1", "螺絲", "5");
    庫->加入產品("A2", "螺帽", "-1");
    庫->加入產品("A3", "停用品", "1", "0", "1130101");
    開啟();
    按(f->txt產品名稱, Qt::Key_F2);
    auto* p = f->pic查詢明細表;
    QCOMPARE(f->目前模式(), QString("查詢"));
    // A3 is missing at first because 停用不列 starts out ticked.
    QCOMPARE(p->MSHFlexGrid1->列數(), 2);
    f->chk庫存小於零->click();
    QCOMPARE(p->MSHFlexGrid1->列數(), 1);
    // The two stock filters exclude each other: ticking this one clears the other.
    f->chk庫存大於零->click();
    QVERIFY(!f->chk庫存小於零->isChecked());
    // This click takes the tick away, so A3 with its stock of 1 joins A1 and the count is 2.
    f->chk停用不列->click();
    QCOMPARE(p->MSHFlexGrid1->列數(), 2);
    // Quick search: exact code opens it; a name that matches nothing exactly lists.
    f->速查("A2", "");
    QCOMPARE(f->目前模式(), QString("修改"));
    QCOMPARE(f->txt產品代號->text(), QString("A2"));
    // Starts the name search from a new card, so it is also tried while a product is being added.
    按(f->txt產品名稱, Qt::Key_F1);
    f->txt名稱->setText("螺");
    f->scmd名稱查詢->click();
    QCOMPARE(f->目前模式(), QString("查詢"));
    QCOMPARE(p->txt查詢內容[0]->text(), QString("螺"));
    // With both search boxes blank the form asks for input and does not list everything.
    f->txt代號->clear();
    f->txt名稱->clear();
    f->scmd代號查詢->click();
    QCOMPARE(記錄->最後內容(), QString("請輸入欲查詢資料!"));
}

// Follows the print page from its presets, through options that hide and reappear, to the
// parameters handed to the report.
void ProductFormTest::printPagePresetsAndCriteria() {
    庫->加入產品("P01", "甲", "5");
    // The firm's row, without which no report is printed.
    庫->執行("INSERT INTO 公司基本資料 (公司名稱) VALUES ('測試公司')");
    開啟();
    按(f->txt產品名稱, Qt::Key_F4);
    auto* p = f->pic列印;
    // The range and the name carry their captions.
    const auto 標籤 = [p](const char* 名稱) {
        auto* l = p->findChild<QLabel*>(QString::fromUtf8(名稱));
        return l ? l->text() : QStringLiteral("(none)");
    };
    QCOMPARE(標籤("lbl列印範圍(0)"), QString("產品代號:"));
    QCOMPARE(標籤("lbl列印範圍(2)"), QString("產品名稱:"));
    for (auto* l : p->findChildren<QLabel*>())  // no caption of its own beside them
        QVERIFY2(!l->text().contains("產品代號") || l->objectName() == "lbl列印範圍(0)",
                 qPrintable(l->text()));
    QCOMPARE(p->txt列印範圍[0]->text(), QString());
    // Fifteen z's, the full width of the code, stand for an open upper end.
    QCOMPARE(p->txt列印範圍[1]->text(), QString(15, 'z'));
    QVERIFY(p->ssc轉Excel檔->isVisibleTo(f));
    // The picture sheet is meant for the product on screen, so both ends of the range take its
    // code and the Excel button goes away.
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
    // The second click folds the options away again but keeps their ticks. The condition read
    // below and the layout chosen for the preview both still depend on them.
    f->schk選->click();  // hidden, still applies
    QVERIFY(f->列印條件().篩選.庫存大於零);
    p->txt列印範圍[1]->setText("P0");
    p->txt列印範圍[2]->setText("甲");
    QString 預覽;
    // Catches the finished layout in place of a preview window. It must be set before the button
    // is clicked, and it holds 預覽 by reference, so cleanup() takes it out again.
    報表輸出::設定預覽處理([&](報表版面& v) { 預覽 = v.objectName(); });
    p->ssc預覽列印->click();
    QCOMPARE(預覽, QString("rpt產品庫存表"));  // 列印儲位 ticked, options hidden
    QCOMPARE(g().g列印參數5, QString(""));
    // The upper end is padded with z to 15 characters, which turns P0 into a prefix. Compared as
    // it was typed, P01 would sort after P0 and drop out of the report.
    QCOMPARE(g().g列印參數6, QString("P0") + QString(13, 'z'));
    // A name typed in one box only fills both ends of the name range.
    QCOMPARE(g().g列印參數1, QString("甲"));
    QCOMPARE(g().g列印參數2, QString("甲"));
    QCOMPARE(int(g().g報表選擇), 1);
    // No product has this name, so a message takes the place of the report.
    p->txt列印範圍[2]->setText("乙");
    p->ssc預覽列印->click();
    QCOMPARE(記錄->最後內容(), QString("查無任何資料!"));
}

void ProductFormTest::listLayoutsThroughThePageModel() {
    庫->加入產品("A1", "甲", "2.5", "0", "", "甲區", "3");
    庫->加入產品("A10", "乙", "1", "0", "", "", "0.4");
    庫->加入產品("B1", "丙", "4", "0", "", "", "1");
    庫->執行(
        "INSERT INTO 產品明細 (產品代號, 序, 子產品代號, 子產品名稱, 使用量, 備註) VALUES "
        "('A1', 1, 'B1', '丙', 0.5, '註')");
    g().g公司名稱 = "好公司";
    產品報表::條件 c;
    // Padded with z this end takes in A1 and A10 but not B1, which sorts after them.
    c.篩選.結束代號 = "A1";
    {
        auto v = 產品報表::建立(c);
        v->載入();
        QCOMPARE(v->objectName(), QString("rpt產品庫存表_價值"));
        QCOMPARE(版面文字(*v, "txt產品代號"), (QStringList{"A1", "A10"}));
        QCOMPARE(版面文字(*v, "txt庫存價值"), (QStringList{"8", "0"}));  // 7.5 -> 8, 0.4 -> 0
        // 8 comes out either way: 7.5 + 0.4 = 7.9 rounds to 8, and the rounded lines add up to 8 +
        // 0. This check therefore does not tell which of the two is summed.
        QCOMPARE(版面文字(*v, "txt價值合計"), QStringList{"8"});
        // 2.5 + 1; quantities keep their decimals while values are printed whole.
        QCOMPARE(版面文字(*v, "txt庫存合計"), QStringList{"3.5"});
        QCOMPARE(版面文字(*v, "txt合計"), QStringList{"2"});
        QCOMPARE(版面文字(*v, "txt公司名稱"), QStringList{"好公司"});
    }
    // With the cost hidden, the cost, the value and the total value print blank, while the count
    // of products stays. A new layout is built for it, as the one above was loaded under the old
    // rights.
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
        // The heading prints the padded end of the range, not the A1 that was given.
        QCOMPARE(版面文字(*v, "txt範圍").value(0), QString(" ～ A1") + QString(13, 'z'));
    }
    c.報表 = 產品報表::BOM明細表;
    {
        auto v = 產品報表::建立(c);
        v->載入();
        // Only A1 has a bill, so A10 adds no line although it lies in the range.
        QCOMPARE(版面文字(*v, "txt子產品代號"), QStringList{"B1"});
        QCOMPARE(版面文字(*v, "txt使用量"), QStringList{"1"});  // 0.5 as "#,##0"
        QCOMPARE(版面文字(*v, "txt產品名稱"), QStringList{"A1  甲"});
    }
    c.報表 = 產品報表::產品圖;
    {
        auto v = 產品報表::建立(c);
        v->載入();
        // One page for each product in the range, A1 and A10.
        QCOMPARE(v->執行().頁數(), 2);
    }
}

// Every product list on portrait paper with margins top 200, left and
// right 400, bottom 1000 (500 under the picture sheet).
void ProductFormTest::listLayoutsMargins() {
    庫->加入產品("A1", "甲", "2.5", "0", "", "甲區", "3");
    const struct {
        int 報表;
        int 下;
    } 例[] = {{產品報表::庫存表, 1000}, {產品報表::盤點表, 1000}, {產品報表::BOM明細表, 1000},
              {產品報表::產品圖, 500}};
    for (const auto& e : 例) {
        產品報表::條件 c;
        c.報表 = static_cast<產品報表::報表>(e.報表);
        auto v = 產品報表::建立(c);
        v->載入();
        // The margins are read after loading and running, so a change made by either step would
        // show as well.
        v->執行();
        const auto& 頁 = v->頁面();
        QCOMPARE(頁.方向, 紙張方向::直式);
        QCOMPARE(頁.上邊界, 200);
        QCOMPARE(頁.下邊界, e.下);
        QCOMPARE(頁.左邊界, 400);
        QCOMPARE(頁.右邊界, 400);
    }
}

// The stock lists (with the value, with the bin, the count sheet) and the
// bill of materials, with products of twelve-character names, a million
// pieces in stock and costs to 240: every text prints whole, apart and
// clear of the rules.
void ProductFormTest::listLayoutsPrintWideValuesClearly() {
    const QString 長名 = QStringLiteral("大同世界科技股份有限公司");
    // The stock value here is 1000000 x 240 = 240000000, wide enough to strain the column. The
    // next product adds a minus sign and a cost with four decimals.
    庫->加入產品("A1", 長名, "1000000", "1000000", "", "大同世界科技倉", "240");
    庫->加入產品("A2", 長名, "-1000000", "0", "", "", "239.9999");
    庫->執行("UPDATE 產品資料 SET BOM = 'Y' WHERE 產品代號 = 'A1'");
    庫->執行(
        "INSERT INTO 產品明細 (產品代號, 序, 子產品代號, 子產品名稱, 使用量, 備註) VALUES "
        "('A1', 1, 'A2', ?, 1000000, ?)",
        {長名, 長名});
    g().g公司名稱 = 長名;
    g().g產品管理細部.clear();
    struct 例 {
        int 報表;
        bool 儲位;
    };
    for (const 例& e : {例{產品報表::庫存表, false}, 例{產品報表::庫存表, true},
                        例{產品報表::盤點表, false}, 例{產品報表::BOM明細表, false}}) {
        產品報表::條件 c;
        c.報表 = e.報表;
        // For the stock list this flag selects the layout with the bin, so the same report number
        // is tried twice.
        c.列印儲位 = e.儲位;
        auto v = 產品報表::建立(c);
        v->載入();
        const QStringList 缺失 = 文件版面缺失(v->執行());
        // All the rounds fail on this same line, so the message names the layout along with its
        // faults.
        QVERIFY2(缺失.isEmpty(), qPrintable(v->objectName() + ":\n" + 缺失.join('\n')));
    }
}
