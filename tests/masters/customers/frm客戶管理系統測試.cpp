// The customer screens through their real widgets on a database made for
// each test: opening, the code release and the rename cascade, the stored
// flags shown as stored, the invoice-flag rules, the salesperson, the copy,
// the sales-slip refusal, delete rights, the quick search, the notes dialogs,
// the line windows, and the rosters through the report engine's pages.

#include "frm客戶管理系統測試.h"
#include "core/表單交接.h"

void CustomerFormTest::opensOnHighestOrHandedCode() {
    庫->加入客戶("C10", "甲");
    庫->加入客戶("C9", "乙");
    庫->執行(
        "INSERT INTO 片語資料 (類別, 代號, 內容) VALUES ('B-收款方式', 'B2', '月結'), "
        "('B-收款方式', 'B1', '現金'), ('C-客戶等級', 'C1', 'A級')");
    QVERIFY(主選單::已註冊功能表單("frm客戶管理系統"));
    開啟();
    QCOMPARE(f->windowTitle(), QString("客戶管理系統"));
    QCOMPARE(f->目前模式(), QString("修改"));
    QCOMPARE(f->txt客戶代號->text(), QString("C9"));  // highest as text
    QCOMPARE(f->cbo收款方式->itemText(0), QString("現金"));
    QCOMPARE(f->cbo等級->count(), 1);
    QCOMPARE(f->txt未收金額->text(), QString("0"));
    QVERIFY(f->附屬按鈕("明細")->isEnabled());
    QVERIFY(已鎖定(f->txt客戶代號));
    QVERIFY(f->chk停用不列->isChecked() && f->chk停用不印->isChecked());
    f->close();
    delete f;
    交接區().g顯示代號 = "C10";
    開啟();
    QCOMPARE(f->txt客戶代號->text(), QString("C10"));
    QVERIFY(交接區().g顯示代號.isEmpty());
    按(f->txt客戶簡稱, Qt::Key_F1);
    QCOMPARE(f->txt客戶代號->text(), QString("C11"));  // by number, not text
    QCOMPARE(f->txt發票稅率->text(), QString("5"));
    QCOMPARE(f->cbo稅率別->currentText(), QString("外稅"));
    QVERIFY(!f->附屬按鈕("複製")->isEnabled());
}

void CustomerFormTest::renameOnlyAfterRelease() {
    庫->加入客戶("C1", "甲");
    庫->加入客戶("C2", "乙");
    庫->執行("INSERT INTO 銷貨資料 (銷貨單號, 客戶代號) VALUES ('S1', 'C1')");
    交接區().g顯示代號 = "C1";
    開啟();
    // A code typed without the release is never stored; "previous" at the
    // first code puts the stored code back.
    f->txt客戶代號->setText("CX");
    記錄->清除();
    QVERIFY(f->執行按鈕("previous"));
    QCOMPARE(訊息(), QStringList{"目前的資料錄位置在第一筆!"});
    QCOMPARE(f->txt客戶代號->text(), QString("C1"));
    // Released: the new code reaches the slips.
    記錄->預定回答(訊息回答::是);
    QTest::mousePress(f->txt客戶代號, Qt::LeftButton);
    QVERIFY(!已鎖定(f->txt客戶代號));
    f->txt客戶代號->setText("C5");
    記錄->清除();
    記錄->預定回答(訊息回答::是);
    QVERIFY(f->執行按鈕("save"));
    QCOMPARE(訊息(), (QStringList{"確定更新此筆資料?", "資料更新完畢!"}));
    QCOMPARE(庫->筆數("銷貨資料", "客戶代號 = 'C5'"), 1);
    QCOMPARE(f->目前鍵(), QString("C5"));
    QVERIFY(已鎖定(f->txt客戶代號));
    // Renamed onto a taken code: refused, all kept.
    記錄->預定回答(訊息回答::是);
    QTest::mousePress(f->txt客戶代號, Qt::LeftButton);
    f->txt客戶代號->setText("C2");
    記錄->清除();
    記錄->預定回答(訊息回答::是);
    f->執行按鈕("save");
    QCOMPARE(記錄->最後內容(), QString("客戶代號重複!"));
    QCOMPARE(記錄->最後標題(), QString("更新錯誤"));
    QCOMPARE(庫->筆數("銷貨資料", "客戶代號 = 'C5'"), 1);
}

void CustomerFormTest::storedFlagsShownAsStored() {
    庫->執行(
        "INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 客戶全銜, 稅率別, 發票稅率, 月結發票, "
        "不開發票, 隨貨附發票) VALUES "
        "('C1', '甲', '甲', '外稅', 5, '1', '0', '0'),"
        "('C2', '乙', '乙', '外稅', 5, '1', '1', '1')");
    交接區().g顯示代號 = "C1";
    開啟();
    QVERIFY(f->chk月結發票->isChecked());
    QVERIFY(f->lne經驗傳承->isVisibleTo(f));
    QVERIFY(f->執行按鈕("next"));
    QCOMPARE(f->txt客戶代號->text(), QString("C2"));
    QVERIFY(f->chk不開發票->isChecked() && f->chk月結發票->isChecked() &&
            f->chk隨貨附發票->isChecked());
    QCOMPARE(f->cbo稅率別->currentText(), QString("外稅"));
    QCOMPARE(f->txt發票稅率->text(), QString("5"));
    // The user's ticks follow the rules.
    f->chk不開發票->click();
    f->chk不開發票->click();
    QCOMPARE(f->cbo稅率別->currentText(), QString("零稅"));
    QCOMPARE(f->txt發票稅率->text(), QString("0"));
    QVERIFY(!f->chk月結發票->isChecked() && !f->chk隨貨附發票->isChecked());
    f->chk月結發票->click();
    QVERIFY(!f->chk不開發票->isChecked());
    QCOMPARE(f->cbo稅率別->currentText(), QString("零稅"));
    f->chk月結發票->click();
    QVERIFY(!f->lne經驗傳承->isVisibleTo(f));
}

void CustomerFormTest::newCustomerOfRestrictedUserAndSave() {
    庫->加入客戶("C1", "甲", "02-1", {}, "S1");
    庫->執行("INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES ('S1', '王一')");
    g().g基本資料細部 = "000000000001";
    g().g業務員代號 = "S1";
    開啟();
    按(f->txt客戶簡稱, Qt::Key_F1);
    QCOMPARE(f->txt業務代號->text(), QString("S1"));
    QCOMPARE(f->lbl業務名稱->text(), QString("王一"));  // the staff name, not the user
    f->txt客戶簡稱->setText("乙");
    f->txt客戶簡稱->setFocus();
    按(f->txt客戶簡稱, Qt::Key_Return);
    QCOMPARE(f->txt客戶全銜->text(), QString("乙有限公司"));
    f->txt電話1->setText("02-1");
    記錄->清除();
    記錄->預定回答(訊息回答::否);
    f->執行按鈕("save");
    QCOMPARE(訊息(), QStringList{"資料重複!! 確定新增此筆資料?"});
    QCOMPARE(庫->筆數("客戶資料"), 1);
    記錄->清除();
    記錄->預定回答(訊息回答::是);
    f->執行按鈕("save");
    QCOMPARE(訊息().last(), QString("資料儲存完畢!"));
    QCOMPARE(庫->筆數("客戶資料", "客戶代號 = 'C2' And 業務員名稱 = '王一' And 月結發票 = '0'"), 1);
    QCOMPARE(f->目前模式(), QString("新增"));
    QCOMPARE(f->txt客戶代號->text(), QString("C3"));
}

// The code 新增 proposes is selected in its box, whether the box had the
// focus or not, so that what the clerk types replaces it.
void CustomerFormTest::proposedCodeIsReplacedByTyping() {
    庫->加入客戶("C1", "甲");
    開啟();
    f->執行按鈕("add");
    QCOMPARE(f->txt客戶代號->text(), QString("C2"));
    QTRY_VERIFY(f->txt客戶代號->hasFocus());
    QTest::keyClicks(f->txt客戶代號, "C7");
    QCOMPARE(f->txt客戶代號->text(), QString("C7"));
    f->txt客戶簡稱->setText("乙");
    f->txt客戶全銜->setText("乙公司");
    記錄->清除();
    f->執行按鈕("save");
    QCOMPARE(庫->筆數("客戶資料", "客戶代號 = 'C7'"), 1);
    // The next new record after the save: its code selected again.
    QCOMPARE(f->目前模式(), QString("新增"));
    QTRY_VERIFY(f->txt客戶代號->hasFocus());
    QTest::keyClicks(f->txt客戶代號, "C9");
    QCOMPARE(f->txt客戶代號->text(), QString("C9"));
    // The clerk clicks into the box from another one: the click does not
    // leave the caret inside the proposed code.
    f->執行按鈕("add");
    QCOMPARE(f->txt客戶代號->text(), QString("C8"));
    f->txt客戶簡稱->setFocus();
    QTRY_VERIFY(f->txt客戶簡稱->hasFocus());
    QTest::mouseClick(f->txt客戶代號, Qt::LeftButton, {}, QPoint(3, f->txt客戶代號->height() / 2));
    QTRY_VERIFY(f->txt客戶代號->hasFocus());
    QTest::keyClicks(f->txt客戶代號, "C5");
    QCOMPARE(f->txt客戶代號->text(), QString("C5"));
}

void CustomerFormTest::salesperson() {
    庫->加入客戶("C1", "甲");
    庫->執行("INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES ('S1', '王一')");
    開啟();
    f->txt業務代號->setFocus();
    f->txt業務代號->setText("王一");
    按(f->txt業務代號, Qt::Key_Return);
    QCOMPARE(f->txt業務代號->text(), QString("S1"));
    QCOMPARE(f->lbl業務名稱->text(), QString("王一"));
    f->txt業務代號->setText("S");  // typing clears the name
    QCOMPARE(f->lbl業務名稱->text(), QString());
    記錄->預定回答(訊息回答::是);
    f->執行按鈕("save");
    QCOMPARE(庫->單值("SELECT 業務員代號 FROM 客戶資料").toString(), QString());
    // The code without a name is emptied before the required fields are
    // checked, so a save they stop leaves it emptied too.
    f->txt業務代號->setText("S");
    f->txt客戶簡稱->clear();
    f->txt建檔日期->setText("130101");
    記錄->清除();
    f->執行按鈕("save");
    QCOMPARE(記錄->最後內容(), QString("「客戶代號」、「客戶簡稱」、「客戶全銜」欄位不可為空白!"));
    QCOMPARE(f->txt業務代號->text(), QString());
    QCOMPARE(f->txt建檔日期->text(), QString("0130101"));
}

void CustomerFormTest::copyChecksTheCode() {
    庫->加入客戶("C1", "甲", {}, {}, {}, QString(), "1130101");
    交接區().g顯示代號 = "C1";
    開啟();
    auto 複製 = [&](const QString& 代號) {
        // Answers the copy dialog as soon as it is up.
        QTimer 計時;
        計時.setInterval(10);
        QObject::connect(&計時, &QTimer::timeout, [&計時, 代號] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = dynamic_cast<frm複製資料*>(w); d && d->isVisible()) {
                    計時.stop();
                    d->txt單號->setText(代號);
                    d->scmd複製->click();
                }
        });
        計時.start();
        f->複製資料();
        QVERIFY(!計時.isActive());
    };
    記錄->清除();
    複製("  ");
    QCOMPARE(訊息(), QStringList{"「客戶代號」、「客戶簡稱」、「客戶全銜」欄位不可為空白!"});
    QCOMPARE(庫->筆數("客戶資料"), 1);
    記錄->清除();
    複製(" c7 ");
    QCOMPARE(訊息(), QStringList{"資料複製完畢!"});
    QCOMPARE(庫->筆數("客戶資料", "客戶代號 = 'C7' And 停用日期 Is Null"), 1);
    QCOMPARE(f->目前鍵(), QString("C7"));
}

void CustomerFormTest::deleteRights() {
    庫->加入客戶("C1", "甲");
    庫->執行("INSERT INTO 報價作業 (報價單號, 客戶代號) VALUES ('Q', 'C1')");
    g().g基本資料細部 = "000000001";
    開啟();
    記錄->清除();
    按(f->txt客戶簡稱, Qt::Key_F3);
    QCOMPARE(訊息(), QStringList{"您的權限不可以刪除！"});
    g().g基本資料細部 = "00000000";
    記錄->清除();
    記錄->預定回答(訊息回答::是);
    按(f->txt客戶簡稱, Qt::Key_F3);
    QCOMPARE(訊息(), (QStringList{"確定要刪除此筆資料?",
                                  "『報價作業系統』中包含此筆相關資料, 故無法刪除資料!"}));
}

QTEST_MAIN(CustomerFormTest)
