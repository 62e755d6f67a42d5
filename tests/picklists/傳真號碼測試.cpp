// The contact and fax dialog: values in and out, trimming, Enter moving on
// or confirming, cancelling, and the 20-byte boxes.
#include <QLineEdit>
#include <QPushButton>

#include "picklists/forms/frm傳真號碼.h"
#include "picklists/forms/挑選視窗開啟.h"
#include "視窗測試工具.h"
#include "core/表單交接.h"

namespace {

class 傳真測試 : public 視窗測試 {};

TEST_F(傳真測試, 帶入值_Enter移到聯絡人_再Enter確定並去空白) {
    // The check is handed over before the dialog exists; it runs inside the later opening call,
    // which returns once the second Enter has closed the dialog.
    在模態視窗中<frm傳真號碼>([](frm傳真號碼& d) {
        EXPECT_EQ(d.windowTitle(), u("傳真號碼"));
        EXPECT_EQ(d.txt傳真號碼->text(), u("02-1"));
        EXPECT_EQ(d.txt聯絡人->text(), u("王"));
        d.activateWindow();
        d.txt傳真號碼->setFocus();
        d.txt傳真號碼->setText(u("  02 9999  "));
        按鍵(d.txt傳真號碼, Qt::Key_Return);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.focusWidget(), d.txt聯絡人);
        d.txt聯絡人->setText(u(" 陳 先生 "));
        按鍵(d.txt聯絡人, Qt::Key_Return);
    });
    QString 傳真 = u("02-1"), 聯絡人 = u("王");
    EXPECT_TRUE(開啟傳真號碼(傳真, 聯絡人));
    // Only the outer blanks go: "  02 9999  " comes back as "02 9999", its inner blank kept.
    EXPECT_EQ(傳真, u("02 9999"));
    EXPECT_EQ(聯絡人, u("陳 先生"));
    EXPECT_TRUE(交接區().gPickConfirmed);
}

TEST_F(傳真測試, 取消不傳回) {
    在模態視窗中<frm傳真號碼>([](frm傳真號碼& d) {
        d.txt傳真號碼->setText(u("9"));
        d.scmd取消->click();
    });
    QString 傳真 = u("02-1"), 聯絡人 = u("王");
    EXPECT_FALSE(開啟傳真號碼(傳真, 聯絡人));
    EXPECT_EQ(傳真, u("02-1"));
    // The shared field still holds the number passed in, so the typed 9 reached neither it nor the
    // caller's variables.
    EXPECT_EQ(g().g列印參數5, u("02-1"));
    EXPECT_FALSE(交接區().gPickConfirmed);
}

TEST_F(傳真測試, 每欄最多二十個Big5位元組) {
    frm傳真號碼 d;
    模態執行(d, [&] {
        d.activateWindow();
        d.txt聯絡人->setFocus();
        d.txt聯絡人->clear();
        // Ten characters of two Big5 bytes each fill the 20 bytes, so the A, a 21st byte, is
        // dropped.
        打字(d.txt聯絡人, u("一二三四五六七八九十A"));
        EXPECT_EQ(d.txt聯絡人->text(), u("一二三四五六七八九十"));
        d.scmd確定->click();
    });
    // This dialog is run directly, with no caller's variables to fill, so the confirmed contact is
    // read from the shared field.
    EXPECT_EQ(g().g列印參數6, u("一二三四五六七八九十"));
}

}  // namespace
