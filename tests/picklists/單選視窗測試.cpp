// The single-select pick-lists through the real windows: the result
// contract, choosing by Enter, double click and right button, Esc and the
// close box, the empty list, query errors, input while loading, placement,
// colours and the opening functions.
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>

#include "picklists/forms/挑選清單成員.h"
#include "picklists/forms/挑選視窗開啟.h"
#include "視窗測試工具.h"
#include "core/表單交接.h"

namespace {

class 單選測試 : public 視窗測試 {
  protected:
    // The key A finds A100 and A200, and an empty key finds three rows. A150 is deactivated and
    // must stay out of both lists, so any test counting it would see one row too many.
    void SetUp() override {
        視窗測試::SetUp();
        for (const char* v : {"A100", "A200", "B300"})
            加(cn, "廠商資料",
               {{"廠商代號", u(v)},
                {"廠商簡稱", u("簡") + u(v)},
                {"電話1", u("電") + u(v)},
                {"郵遞區號", u("郵") + u(v)}});
        加(cn, "廠商資料",
           {{"廠商代號", u("A150")}, {"廠商簡稱", u("停")}, {"停用日期", u("1130101")}});
    }
};

TEST_F(單選測試, 選取傳回十二欄_隱藏欄也傳回_其後為空) {
    交接區().gPickKey = u("A");
    frm廠商輔助視窗 w;
    EXPECT_TRUE(w.isModal());
    EXPECT_EQ(w.windowTitle(), u("廠商輔助視窗"));
    const int r = 模態執行(w, [&] {
        EXPECT_EQ(w.狀態文字(), u("選取時請按[ENTER]或滑鼠右鍵一下!!"));
        ASSERT_EQ(w.MSHFlexGrid1->列數(), 2);
        EXPECT_EQ(w.MSHFlexGrid1->目前列(), 1);
        // Column 2, the telephone, is hidden on screen, yet it is expected in the result below:
        // hiding a column must not drop it from the returned row.
        EXPECT_TRUE(w.MSHFlexGrid1->isColumnHidden(2));
        EXPECT_FALSE(w.MSHFlexGrid1->isColumnHidden(1));
        按鍵(w.MSHFlexGrid1, Qt::Key_Down);
        按鍵(w.MSHFlexGrid1, Qt::Key_Return);
    });
    EXPECT_EQ(r, QDialog::Accepted);
    const auto& row = 交接區().gPickRow;
    // The result has a fixed length of 51 cells. Those past the twelve columns of this list stay
    // invalid variants, which tells "no such column" from a column with blank text.
    ASSERT_EQ(row.size(), 51);
    EXPECT_EQ(row[0].toString(), u("A200"));
    EXPECT_EQ(row[2].toString(), u("電A200"));
    EXPECT_EQ(row[11].toString(), u("郵A200"));
    EXPECT_TRUE(row[11].isValid());
    EXPECT_FALSE(row[12].isValid());
}

TEST_F(單選測試, Esc與關閉鈕_先前結果也清空) {
    for (int 方式 = 0; 方式 < 2; ++方式) {
        // Old values are put in first, since an empty result after cancelling would otherwise
        // prove nothing. The check right after construction shows that the window clears them
        // before it is even displayed.
        交接區().gPickRow.fill(u("舊"));
        frm廠商輔助視窗 w;
        EXPECT_TRUE(全空(交接區().gPickRow));
        模態執行(w, [&] {
            if (方式 == 0)
                按鍵(w.MSHFlexGrid1, Qt::Key_Escape);
            else
                w.close();
        });
        EXPECT_FALSE(w.isVisible()) << 方式;
        EXPECT_TRUE(全空(交接區().gPickRow)) << 方式;
    }
}

TEST_F(單選測試, 右鍵取目前列_雙擊取該列) {
    {
        frm廠商輔助視窗 w;
        模態執行(w, [&] {
            w.MSHFlexGrid1->設定目前列(3);
            // The current row is 3 and the press lands on row 1. The right button takes the
            // current row, so B300 is expected and not A100.
            按滑鼠(w.MSHFlexGrid1, Qt::RightButton, 1);  // pressed on another row
        });
        EXPECT_EQ(交接區().gPickRow[0].toString(), u("B300"));
    }
    {
        frm廠商輔助視窗 w;
        模態執行(w, [&] { 雙擊(w.MSHFlexGrid1, 2); });
        EXPECT_EQ(交接區().gPickRow[0].toString(), u("A200"));
    }
}

// Enter on a list without rows still accepts. The twelve cells are then valid but blank, and cell
// 12 onwards is invalid, just as after a real choice.
TEST_F(單選測試, 空清單只顯示標題_Enter傳回空白文字) {
    cn.執行(u("DELETE FROM 廠商資料"));
    frm廠商輔助視窗 w;
    const int r = 模態執行(w, [&] {
        EXPECT_EQ(w.MSHFlexGrid1->列數(), 0);
        EXPECT_EQ(w.MSHFlexGrid1->欄數(), 12);
        按鍵(w.MSHFlexGrid1, Qt::Key_Return);
    });
    EXPECT_EQ(r, QDialog::Accepted);
    EXPECT_TRUE(全空(交接區().gPickRow));
    EXPECT_TRUE(交接區().gPickRow[11].isValid());
    EXPECT_FALSE(交接區().gPickRow[12].isValid());
}

TEST_F(單選測試, 查詢錯誤以查詢名加錯誤為標題_視窗留著) {
    cn.執行(u("DROP TABLE 廠商資料"));
    frm廠商輔助視窗 w;
    const int r = 模態執行(w, [&] { EXPECT_TRUE(w.isEnabled()); });
    // The failed query neither closes nor disables the window, so the run ends with it still open.
    EXPECT_EQ(r, 仍開啟);
    ASSERT_EQ(訊息.紀錄().size(), 1);
    EXPECT_EQ(訊息.最後標題(), u("取得所有廠商資料錯誤"));
    EXPECT_EQ(訊息.紀錄()[0].圖示, 訊息圖示::錯誤);
}

TEST_F(單選測試, 載入中的Esc與右鍵不理會) {
    bool 已觀察 = false;
    // The observer runs while the list is being loaded, with the window disabled. Input arriving
    // at that point must be dropped, not kept and acted on once the rows are in: Esc or close
    // would end the window, Enter or the right button would choose a row.
    挑選視窗::設定載入中觀察([&](挑選視窗* w) {
        已觀察 = true;
        EXPECT_FALSE(w->isEnabled());
        // The events are posted, so they wait in the queue instead of being handled inside the
        // observer. Qt takes ownership of posted events, which is why they are created with new
        // and not deleted here.
        QApplication::postEvent(w->MSHFlexGrid1,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        QApplication::postEvent(w->MSHFlexGrid1,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
        const QPointF p(5, 5);
        QApplication::postEvent(w->MSHFlexGrid1->viewport(),
                                new QMouseEvent(QEvent::MouseButtonPress, p,
                                                w->MSHFlexGrid1->viewport()->mapToGlobal(p),
                                                Qt::RightButton, Qt::RightButton, Qt::NoModifier));
        w->close();
    });
    frm廠商輔助視窗 w;
    const int r = 模態執行(w, [&] { EXPECT_EQ(w.MSHFlexGrid1->列數(), 3); });
    EXPECT_TRUE(已觀察);
    EXPECT_EQ(r, 仍開啟);
    EXPECT_TRUE(全空(交接區().gPickRow));
}

// 右緣 and 上緣 count only when 固定 is true. The other cases expect the window centred across the
// screen and leave both at 0.
struct 位置案例 {
    int 寬度, 表單數;
    bool 固定;
    int 右緣, 上緣;  // twips
};

TEST_F(單選測試, 位置依螢幕寬度與表單數) {
    // The cases sit on both sides of the two limits: 1023 against 1024 pixels of width changes the
    // fixed place, and two against three forms decides between centred and fixed.
    const 位置案例 案例[] = {{1023, 2, false, 0, 0},
                             {1023, 3, true, 11858, 1150},
                             {1024, 3, true, 15258, 1350},
                             {1280, 2, false, 0, 0}};
    for (const auto& c : 案例) {
        // Both values are set before the window is built, so that its placement can use them.
        螢幕寬度 = c.寬度;
        表單數 = c.表單數;
        frm廠商輔助視窗 w;
        模態執行(w, [&] {
            const QRect f = w.frameGeometry();
            if (c.固定) {
                // A pixel is 15 twips here. The right edge 11858 is 790.53 pixels and cannot be
                // met exactly, so a difference of one pixel is allowed.
                EXPECT_NEAR(f.left() * 15 + f.width() * 15, c.右緣, 15)
                    << c.寬度 << "/" << c.表單數;
                EXPECT_NEAR(f.top() * 15, c.上緣, 15) << c.寬度;
            } else {
                const QRect s = QGuiApplication::primaryScreen()->geometry();
                EXPECT_NEAR(f.left(), s.x() + (s.width() - f.width()) / 2, 1) << c.寬度;
            }
        });
    }
    // The phrase list takes the narrow place whatever the width; the contact
    // list moves with two forms already.
    螢幕寬度 = 1280;
    表單數 = 3;
    {
        frm片語輔助視窗 w;
        // QRect::right() is left + width - 1, so one is added to get the real edge.
        模態執行(w, [&] { EXPECT_NEAR((w.frameGeometry().right() + 1) * 15, 11858, 15); });
    }
    表單數 = 2;
    {
        frm客戶明細輔助視窗 w;
        模態執行(w, [&] { EXPECT_NEAR((w.frameGeometry().right() + 1) * 15, 15258, 15); });
    }
}

TEST_F(單選測試, 表格顏色_標題列只在指定的視窗著色) {
    // The colour numbers hold red in the lowest byte and blue in the highest: 255 is red, 65280 is
    // green and 16711680 is blue, the reverse of the usual RRGGBB order.
    g().g表格顏色1 = u("16777215");
    g().g表格顏色3 = u("255");    // red
    g().g表格顏色4 = u("65280");  // green
    g().g表格顏色5 = u("16711680");
    frm廠商輔助視窗 v;
    frm客戶輔助視窗 c;
    EXPECT_EQ(v.MSHFlexGrid1->表格顏色(5), QColor(0, 0, 255));
    // The supplier window leaves the heading colour unset, although the same setting is present
    // and colours the customer window.
    EXPECT_FALSE(v.MSHFlexGrid1->表格顏色(3).isValid());
    EXPECT_EQ(c.MSHFlexGrid1->表格顏色(3), QColor(255, 0, 0));
    EXPECT_EQ(c.MSHFlexGrid1->表格顏色(4), QColor(0, 255, 0));
}

// ---- Members through their opening functions ---------------------------------------------

TEST_F(單選測試, 客戶視窗_限本人客戶_關閉後清除旗標) {
    加(cn, "客戶資料",
       {{"客戶代號", u("C001")},
        {"客戶簡稱", u("甲")},
        {"業務員代號", u("S1")},
        {"統一編號", u("111")}});
    加(cn, "客戶資料", {{"客戶代號", u("C002")}, {"客戶簡稱", u("乙")}, {"業務員代號", u("S2")}});
    g().g業務員代號 = u("S2");
    // The steps are handed over before the opening function is called, because that call returns
    // only after the window has closed.
    在模態視窗中<frm客戶輔助視窗>([](frm客戶輔助視窗& w) {
        EXPECT_TRUE(交接區().g限本人客戶);
        EXPECT_EQ(w.MSHFlexGrid1->列數(), 1);
        按鍵(w.MSHFlexGrid1, Qt::Key_Return);
    });
    // C001 belongs to S1 while the user is S2, so the key finds nothing. The list that replaces it
    // is still limited to the user's own customers and holds just C002.
    挑選結果 r = 開啟客戶輔助視窗(u("C001"), true);
    EXPECT_FALSE(交接區().g限本人客戶);
    EXPECT_EQ(r[0].toString(), u("C002"));

    在模態視窗中<frm客戶輔助視窗>([](frm客戶輔助視窗& w) { 按鍵(w.MSHFlexGrid1, Qt::Key_Return); });
    r = 開啟客戶輔助視窗(u("C001"), false);
    // The customer list has 22 columns, so cell 21 is the last one filled and cell 22 is invalid.
    EXPECT_EQ(r[21].toString(), u("111"));
    EXPECT_FALSE(r[22].isValid());
}

TEST_F(單選測試, 業務視窗_司機模式_關閉後清除旗標) {
    加(cn, "業務資料", {{"業務員代號", u("S1")}, {"業務員名稱", u("甲")}, {"司機", u("0")}});
    加(cn, "業務資料", {{"業務員代號", u("S2")}, {"業務員名稱", u("乙")}, {"司機", u("1")}});
    在模態視窗中<frm業務輔助視窗>([](frm業務輔助視窗& w) {
        EXPECT_EQ(w.windowTitle(), u("員工輔助視窗"));
        EXPECT_EQ(w.MSHFlexGrid1->欄名(1), u("員工姓名"));  // fallback list of drivers
        EXPECT_EQ(w.MSHFlexGrid1->列數(), 1);
        按滑鼠(w.MSHFlexGrid1, Qt::RightButton, 0);
    });
    // No employee matches ZZ, so the list without the key is shown, still limited to drivers: S2
    // alone has 司機 set to 1. Both flags must be down again afterwards, or the next window would be
    // limited too.
    挑選結果 r = 開啟業務輔助視窗(u("ZZ"), true, true);
    EXPECT_FALSE(交接區().g限司機);
    EXPECT_FALSE(交接區().g限本人客戶);
    EXPECT_EQ(結果文字(r), QStringList({"S2", "乙"}));
}

TEST_F(單選測試, 客戶明細視窗_雙擊不選_Enter才選) {
    加(cn, "客戶明細",
       {{"客戶代號", u("C001")}, {"序", 1}, {"聯絡人", u("甲")}, {"傳真", u("02-9")}});
    在模態視窗中<frm客戶明細輔助視窗>([](frm客戶明細輔助視窗& w) {
        // Unlike the supplier list, this one ignores a double click, so the window has to be open
        // still for the Enter that follows.
        雙擊(w.MSHFlexGrid1, 1);
        EXPECT_TRUE(w.isVisible());
        按鍵(w.MSHFlexGrid1, Qt::Key_Return);
    });
    挑選結果 r = 開啟客戶明細輔助視窗(u("C001"));
    EXPECT_EQ(結果文字(r), QStringList({"甲", "", "", "02-9"}));
    // The list has five columns and the last is blank here. The text list above shows only four
    // entries, so validity is what proves that the fifth cell was filled.
    EXPECT_TRUE(r[4].isValid());
    EXPECT_FALSE(r[5].isValid());
}

// 建立 returns a new window that the caller must delete. 可見欄 counts columns from 0, and a column not
// named there is expected to be hidden.
struct 成員案例 {
    std::function<挑選視窗*()> 建立;
    const char* 標題;
    int 欄數;
    QVector<int> 可見欄;
};

TEST_F(單選測試, 各成員的標題欄數與可見欄) {
    const 成員案例 案例[] = {
        {[] { return new frm廠商輔助視窗; }, "廠商輔助視窗", 12, {0, 1}},
        {[] { return new frm客戶輔助視窗; }, "客戶輔助視窗", 22, {0, 1, 2, 3, 4}},
        {[] { return new frm客戶輔助視窗_帳款; }, "客戶輔助視窗", 3, {0, 1, 2}},
        {[] { return new frm廠商輔助視窗_帳款; }, "廠商輔助視窗", 4, {0, 1}},
        {[] { return new frm業務輔助視窗; }, "員工輔助視窗", 2, {0, 1}},
        {[] { return new frm銀行輔助視窗; }, "銀行輔助視窗", 4, {1, 2}},
        {[] { return new frm分類輔助視窗; }, "分類輔助視窗", 2, {0, 1}},
        {[] { return new frm片語輔助視窗; }, "片語輔助視窗", 3, {0, 1, 2}},
        {[] { return new frm客戶明細輔助視窗; }, "客戶明細輔助視窗", 5, {0, 1, 2}},
        {[] { return new frm銀行輔助視窗_客戶; }, "銀行輔助視窗(客戶)", 2, {0, 1}},
    };
    for (const auto& c : 案例) {
        std::unique_ptr<挑選視窗> w(c.建立());
        模態執行(*w, [&] {
            EXPECT_EQ(w->windowTitle(), u(c.標題));
            ASSERT_EQ(w->MSHFlexGrid1->欄數(), c.欄數) << c.標題;
            // Every column is compared, so both a hidden column that shows up and a visible one
            // that vanishes fail the test.
            for (int i = 0; i < c.欄數; ++i)
                EXPECT_EQ(!w->MSHFlexGrid1->isColumnHidden(i), c.可見欄.contains(i)) << c.標題 << i;
            // A query that fails would show a message, so an empty record proves that the member's
            // own list could be read.
            EXPECT_TRUE(訊息.紀錄().isEmpty()) << c.標題 << 訊息.最後內容().toStdString();
        });
    }
}

}  // namespace
