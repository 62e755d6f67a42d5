// The vendor screens through their real widgets on a database made for each
// test: opening, new-vendor defaults, keys, the code release, the Enter
// defaults, save with the duplicate warning and the rename, delete with
// rights and in-use checks, the quick search, the query page, the markers,
// the special notes, the vendor products and purchase history windows, the
// print page, and the rosters read back through the report engine's pages.

#include "frm廠商管理系統測試.h"
#include "core/表單交接.h"

void VendorFormTest::opensOnHighestOrHandedCode() {
    庫->加入廠商("A10", "甲");
    庫->加入廠商("A9", "乙");
    庫->執行(
        "INSERT INTO 片語資料 (類別, 代號, 內容) VALUES ('B-收款方式', 'B2', '月結30天'), "
        "('B-收款方式', 'B1', '現金'), ('A-其他', 'A1', '別類')");
    QVERIFY(主選單::已註冊功能表單("frm廠商管理系統"));
    開啟();
    QCOMPARE(f->windowTitle(), QString("廠商管理系統"));
    QCOMPARE(f->目前模式(), QString("修改"));
    QCOMPARE(f->txt廠商代號->text(), QString("A9"));  // highest as text
    QCOMPARE(QApplication::focusWidget(), f->txt廠商簡稱);
    QCOMPARE(f->cbo付款方式->count(), 2);
    QCOMPARE(f->cbo付款方式->itemText(0), QString("現金"));
    QVERIFY(f->附屬按鈕("牌價")->isEnabled());
    QVERIFY(f->附屬按鈕("詢價記錄")->isEnabled());
    QVERIFY(已鎖定(f->txt廠商代號));
    QVERIFY(!已鎖定(f->txt廠商簡稱));  // browse with editable fields
    f->close();
    delete f;
    交接區().g顯示代號 = "A10";
    開啟();
    QCOMPARE(f->txt廠商代號->text(), QString("A10"));
    QVERIFY(交接區().g顯示代號.isEmpty());
}

void VendorFormTest::emptyTableSaysSoAndLocks() {
    開啟();
    QCOMPARE(訊息(), QStringList{"資料庫無任何資料, 請先新增資料!"});
    QVERIFY(!啟用("next"));
    QVERIFY(!f->附屬按鈕("牌價")->isEnabled());
    QVERIFY(已鎖定(f->txt廠商簡稱));
}

void VendorFormTest::newVendorDefaults() {
    庫->加入廠商("A9");
    庫->加入廠商("A10");
    開啟();
    按(f->txt廠商簡稱, Qt::Key_F1);
    QCOMPARE(f->目前模式(), QString("新增"));
    QCOMPARE(f->txt廠商代號->text(), QString("A11"));
    QCOMPARE(f->txt建檔日期->text(), QString("1130507"));
    QCOMPARE(f->txt發票稅率->text(), QString("5"));
    QCOMPARE(f->cbo稅率別->currentText(), QString("外稅"));
    QCOMPARE(f->txt結帳日->text(), QString("31"));
    QCOMPARE(f->cbo付款方式->currentText(), QString());
    QVERIFY(!f->附屬按鈕("牌價")->isEnabled());
    QVERIFY(!f->附屬按鈕("詢價記錄")->isEnabled());
    QVERIFY(f->附屬按鈕("特別注意")->isEnabled());
    QVERIFY(!已鎖定(f->txt廠商代號));
    QVERIFY(啟用("save"));
    QVERIFY(!啟用("del"));
    QCOMPARE(QApplication::focusWidget(), f->txt廠商代號);
}

// The next code after the highest of the box's width would not fit the box
// (the box would cut it to a code of its own): refused with a message that
// says why, the code box left empty to type one.
void VendorFormTest::newCodeNeverWiderThanItsBox() {
    庫->加入廠商("V999999999");
    開啟();
    QCOMPARE(f->txt廠商代號->maxLength(), 10);
    記錄->清除();
    按(f->txt廠商簡稱, Qt::Key_F1);
    QCOMPARE(f->目前模式(), QString("新增"));
    QCOMPARE(訊息(), QStringList{"無法產生新的「廠商代號」: 下一號 V1000000000 超過 10 個字元!"});
    QCOMPARE(記錄->最後標題(), QString("取得廠商代號流水號錯誤"));
    QCOMPARE(f->txt廠商代號->text(), QString());
}

void VendorFormTest::toolbarsKeysAndTips() {
    庫->加入廠商("A");
    庫->加入廠商("B");
    庫->加入廠商("C", "丙", "", "", "1130101");  // deactivated, still reached
    開啟();
    const QStringList 鍵 = {"add",   "edit",     "search", "print", "reload", "del",
                            "first", "previous", "next",   "last",  "save",   "exit"};
    QStringList 實際;
    for (QAction* a : f->Toolbar1->actions())
        if (!a->objectName().isEmpty()) 實際 << a->objectName();
    QCOMPARE(實際, 鍵);
    QCOMPARE(f->按鈕("del")->toolTip(), QString("刪除(F3)"));
    QCOMPARE(f->附屬按鈕("近期交易")->toolTip(), QString("查同產品採購尾筆資料"));
    QCOMPARE(f->附屬按鈕("excel")->text(), QString("匯入excel"));
    QWidget* w = f->txt廠商簡稱;
    按(w, Qt::Key_Home);  // without Ctrl: nothing
    QCOMPARE(f->txt廠商代號->text(), QString("C"));
    按(w, Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f->txt廠商代號->text(), QString("C"));
    按(f->txt廠商簡稱, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(f->txt廠商代號->text(), QString("A"));
    按(f->txt廠商簡稱, Qt::Key_PageUp);
    QCOMPARE(訊息().last(), QString("目前的資料錄位置在第一筆!"));
    按(f->txt廠商簡稱, Qt::Key_PageDown);
    QCOMPARE(f->txt廠商代號->text(), QString("B"));
    按(f->txt廠商簡稱, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(f->txt廠商代號->text(), QString("C"));
    QVERIFY(f->lbl停用->isVisibleTo(f));
    QVERIFY(f->lne停用->isVisibleTo(f));
    按(f->txt廠商簡稱, Qt::Key_PageDown);
    QCOMPARE(訊息().last(), QString("目前的資料錄位置在最後一筆!"));
    // Deleted elsewhere: next moves to the neighbour in text order.
    按(f->txt廠商簡稱, Qt::Key_PageUp);
    QCOMPARE(f->txt廠商代號->text(), QString("B"));
    庫->執行("DELETE FROM 廠商資料 WHERE 廠商代號 = 'B'");
    記錄->清除();
    按(f->txt廠商簡稱, Qt::Key_PageDown);
    QCOMPARE(f->txt廠商代號->text(), QString("C"));
    QVERIFY(訊息().isEmpty());
    // Esc asks; No stays.
    記錄->預定回答(訊息回答::否);
    按(f->txt廠商簡稱, Qt::Key_Escape);
    QCOMPARE(訊息().last(), QString("確定離開廠商管理系統嗎？"));
    QVERIFY(f->isVisible());
}

void VendorFormTest::codeReleaseAsksInEditOnly() {
    庫->加入廠商("A");
    開啟();
    記錄->預定回答(訊息回答::否);
    QTest::mouseClick(f->txt廠商代號, Qt::LeftButton);
    QCOMPARE(訊息(), QStringList{"確定修改廠商代號?"});
    QVERIFY(已鎖定(f->txt廠商代號));
    QTest::mouseClick(f->txt廠商代號, Qt::LeftButton);  // asked again, Yes
    QCOMPARE(訊息().size(), 2);
    QVERIFY(!已鎖定(f->txt廠商代號));
    f->執行按鈕("add");
    記錄->清除();
    QTest::mouseClick(f->txt廠商代號, Qt::LeftButton);
    QVERIFY(訊息().isEmpty());
}

void VendorFormTest::enterFillsDefaultsAndMovesOn() {
    庫->加入廠商("A");
    開啟();
    f->執行按鈕("add");
    f->txt廠商簡稱->setFocus();
    f->txt廠商簡稱->setText("大同");
    按(f->txt廠商簡稱, Qt::Key_Return);
    QCOMPARE(f->txt廠商全銜->text(), QString("大同有限公司"));
    QVERIFY(QApplication::focusWidget() != f->txt廠商簡稱);
    f->txt廠商全銜->setText("大同股份");
    f->txt廠商簡稱->setFocus();
    按(f->txt廠商簡稱, Qt::Key_Return);
    QCOMPARE(f->txt廠商全銜->text(), QString("大同股份"));
    f->txt通訊地址->setFocus();
    f->txt通訊地址->setText("台北市 ");
    按(f->txt通訊地址, Qt::Key_Return);
    QCOMPARE(f->txt送貨地址1->text(), QString("台北市"));
    f->txt送貨地址1->clear();
    f->txt郵遞區號->setText("100");
    f->txt通訊地址->setFocus();
    按(f->txt通訊地址, Qt::Key_Return);
    QCOMPARE(f->txt送貨地址1->text(), QString("100 台北市"));
}

void VendorFormTest::saveChecksWarnsAndStartsNext() {
    庫->加入廠商("A1", "甲", "", "", "1130101");  // deactivated
    開啟();
    f->執行按鈕("add");
    f->txt廠商代號->setText("A2");
    f->txt廠商簡稱->setText("甲");
    f->txt建檔日期->setText("130101");
    記錄->清除();
    f->執行按鈕("save");
    QCOMPARE(訊息(), QStringList{"「廠商代號」、「廠商簡稱」、「廠商全銜」欄位不可為空白!"});
    // The date is padded before the required fields are checked, so a save
    // they stop leaves it padded.
    QCOMPARE(f->txt建檔日期->text(), QString("0130101"));
    f->txt廠商全銜->setText("甲公司");
    f->txt建檔日期->setText("1131301");
    記錄->清除();
    f->執行按鈕("save");
    QCOMPARE(訊息(), QStringList{"「建檔日期」日期輸入錯誤!"});
    f->txt建檔日期->setText("130507");  // padded to 7
    f->cbo付款方式->setEditText("月結六十天期票據付款並需附發票正本");
    記錄->清除();
    記錄->預定回答(訊息回答::否);
    f->執行按鈕("save");
    QCOMPARE(訊息(), QStringList{"資料重複!! 確定新增此筆資料?"});
    QCOMPARE(筆數("廠商資料"), 1);
    QCOMPARE(f->目前模式(), QString("新增"));
    QCOMPARE(f->txt廠商代號->text(), QString("A2"));
    記錄->清除();
    f->執行按鈕("save");  // Yes
    QCOMPARE(訊息(), (QStringList{"資料重複!! 確定新增此筆資料?", "資料儲存完畢!"}));
    QCOMPARE(筆數("廠商資料",
                  "廠商代號 = 'A2' AND 建檔日期 = '0130507' AND "
                  "付款方式 = '月結六十天期票據付款' AND 發票稅率 = '5'"),
             1);
    QCOMPARE(f->目前模式(), QString("新增"));
    QCOMPARE(f->txt廠商代號->text(), QString("A3"));
}

void VendorFormTest::updateRenamesAndRefusesTakenCode() {
    庫->加入廠商("A1", "甲");
    庫->加入廠商("A2", "乙");
    庫->執行("INSERT INTO 進貨資料 (進貨單號, 廠商代號) VALUES ('P1', 'A2')");
    庫->執行("INSERT INTO 廠商發票登錄 (發票號碼, 廠商代號, 廠商簡稱) VALUES ('I1', 'A2', '乙')");
    開啟();
    f->txt廠商簡稱->setText("乙新");
    記錄->清除();
    f->執行按鈕("save");
    QCOMPARE(訊息(), (QStringList{"確定更新此筆資料?", "資料更新完畢!"}));
    QCOMPARE(筆數("廠商發票登錄", "廠商簡稱 = '乙新'"), 1);
    QCOMPARE(筆數("進貨資料", "廠商代號 = 'A2'"), 1);
    QTest::mouseClick(f->txt廠商代號, Qt::LeftButton);  // release: Yes
    f->txt廠商代號->setText("A1");
    記錄->清除();
    f->執行按鈕("save");
    QCOMPARE(訊息().last(), QString("廠商代號重複!"));
    QCOMPARE(記錄->最後標題(), QString("更新錯誤"));
    QCOMPARE(筆數("進貨資料", "廠商代號 = 'A2'"), 1);
    f->txt廠商代號->setText("B7");
    f->執行按鈕("save");
    QCOMPARE(f->txt廠商代號->text(), QString("B7"));
    QVERIFY(已鎖定(f->txt廠商代號));
    QCOMPARE(筆數("進貨資料", "廠商代號 = 'B7'"), 1);
    QCOMPARE(筆數("廠商發票登錄", "廠商代號 = 'B7'"), 1);
}

void VendorFormTest::deleteRightsAndInUse() {
    庫->加入廠商("A1");
    庫->加入廠商("A2");
    庫->執行("INSERT INTO 付款銷帳資料 (付款單號, 廠商代號) VALUES ('F1', 'A2')");
    g().g基本資料細部 = "0000000001";
    開啟();
    記錄->清除();
    按(f->txt廠商簡稱, Qt::Key_F3);
    QCOMPARE(訊息(), QStringList{"您的權限不可以刪除！"});
    g().g管理者 = "tester";
    記錄->清除();
    f->執行按鈕("del");
    QCOMPARE(訊息(), (QStringList{"確定要刪除此筆資料?",
                                  "『付款銷帳作業』中包含此筆相關資料, 故無法刪除資料!"}));
    QCOMPARE(筆數("廠商資料"), 2);
    f->執行按鈕("first");
    記錄->清除();
    f->執行按鈕("del");
    QCOMPARE(訊息(), (QStringList{"確定要刪除此筆資料?", "資料刪除完畢!"}));
    QCOMPARE(筆數("廠商資料"), 1);
    QCOMPARE(f->txt廠商代號->text(), QString("A2"));
}

QTEST_MAIN(VendorFormTest)
