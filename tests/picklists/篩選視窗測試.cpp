// The pick-lists with a filter box: gPickKey ignored, the filter box and its
// button, the fallback to the whole list, the recipient window's sources, and
// the 13, 10 and 4-column results.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "picklists/forms/挑選視窗開啟.h"
#include "picklists/forms/篩選挑選視窗.h"
#include "視窗測試工具.h"
#include "core/表單交接.h"

namespace {

// Gives each test the same rows. AB1 matches the filter AB by its code and C2 by its name xAB,
// while C3 matches neither; C2 and S2 have no mobile number, which shortens the recipient window's
// lists.
class 篩選測試 : public 視窗測試 {
  protected:
    void SetUp() override {
        視窗測試::SetUp();
        加(cn, "客戶資料",
           {{"客戶代號", u("AB1")},
            {"客戶簡稱", u("甲")},
            {"停用日期", u("1130101")},
            {"電話1", u("02-1")},
            {"客戶全銜", u("甲公司")},
            {"行動電話", u("0911")},
            {"EMAIL", u("a@x")}});
        加(cn, "客戶資料", {{"客戶代號", u("C2")}, {"客戶簡稱", u("xAB")}});
        加(cn, "客戶資料", {{"客戶代號", u("C3")}, {"客戶簡稱", u("乙")}, {"行動電話", u("0922")}});
        加(cn, "業務資料",
           {{"業務員代號", u("S1")}, {"業務員名稱", u("丙")}, {"行動電話", u("0933")}});
        加(cn, "業務資料", {{"業務員代號", u("S2")}, {"業務員名稱", u("丁")}});
    }
};

TEST_F(篩選測試, 客戶視窗_忽略鍵_篩選包含名稱_找不到列全部) {
    // Queued before the window exists, because the opening function below blocks in its modal loop
    // until the window closes.
    在模態視窗中<frm客戶輔助視窗1>([](frm客戶輔助視窗1& w) {
        EXPECT_EQ(w.Label1->text(), u("客戶:"));
        EXPECT_EQ(w.txt篩選->maxLength(), 20);
        EXPECT_EQ(w.MSHFlexGrid1->列數(), 3);  // the whole list, deactivated included
        w.txt篩選->setFocus();
        QTest::keyClicks(w.txt篩選, u("AB"));
        按鍵(w.txt篩選, Qt::Key_Return);
        EXPECT_EQ(w.MSHFlexGrid1->列數(), 2);
        EXPECT_EQ(w.focusWidget(), w.MSHFlexGrid1);
        w.txt篩選->setText(u("AB "));  // a trailing blank counts
        w.scmd篩選->click();
        // "AB" with the blank matches no code or name, so all three rows come back instead of an
        // empty grid.
        EXPECT_EQ(w.MSHFlexGrid1->列數(), 3);
        按鍵(w.MSHFlexGrid1, Qt::Key_Return);
    });
    // The key names C3, yet AB1 is returned: this window does not start on the key.
    交接區().gPickKey = u("C3");
    挑選結果 r = 開啟客戶輔助視窗1();
    EXPECT_EQ(r[0].toString(), u("AB1"));
    EXPECT_EQ(r[2].toString(), u("02-1"));
    EXPECT_EQ(r[12].toString(), u("甲公司"));
    // The 13 columns fill elements 0 to 12; the next one stays invalid.
    EXPECT_FALSE(r[13].isValid());
}

TEST_F(篩選測試, 收件人視窗_開啟為員工_切換來源重新列出) {
    在模態視窗中<frm業務輔助視窗1>([](frm業務輔助視窗1& w) {
        EXPECT_EQ(w.windowTitle(), u("員工輔助視窗"));
        EXPECT_TRUE(w.opt來源[2]->isChecked());
        EXPECT_EQ(w.opt來源[2]->text(), u("員工"));
        ASSERT_EQ(w.MSHFlexGrid1->列數(), 1);  // S2 has no mobile number
        EXPECT_EQ(w.MSHFlexGrid1->欄名(1), u("員工姓名"));
        w.opt來源[0]->click();
        EXPECT_EQ(w.MSHFlexGrid1->列數(), 2);
        w.MSHFlexGrid1->設定目前列(1);
        // The press lands on row 2, but the result expected below is AB1, the row made current
        // just before: the right button takes the current row, not the one under the pointer.
        按滑鼠(w.MSHFlexGrid1, Qt::RightButton, 2);
    });
    挑選結果 r = 開啟業務輔助視窗1();
    EXPECT_EQ(結果文字(r), QStringList({"AB1", "甲", "0911", "a@x"}));
}

TEST_F(篩選測試, 廠商視窗十欄_Esc全空) {
    加(cn, "廠商資料", {{"廠商代號", u("V1")}, {"廠商簡稱", u("甲")}, {"廠商全銜", u("甲廠")}});
    在模態視窗中<frm廠商輔助視窗1>([](frm廠商輔助視窗1& w) {
        EXPECT_EQ(w.MSHFlexGrid1->欄數(), 10);
        按鍵(w.txt篩選, Qt::Key_Escape);
    });
    EXPECT_TRUE(全空(開啟廠商輔助視窗1()));
    // A queued action serves one window, so the second opening needs its own.
    在模態視窗中<frm廠商輔助視窗1>([](frm廠商輔助視窗1& w) { 雙擊(w.MSHFlexGrid1, 1); });
    挑選結果 r = 開啟廠商輔助視窗1();
    EXPECT_EQ(r[9].toString(), u("甲廠"));
    EXPECT_FALSE(r[10].isValid());
}

}  // namespace
