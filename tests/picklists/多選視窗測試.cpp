// The multi-select windows through the real widgets: the product pick-list
// (ticks, OK, the restriction box, hidden cost, the 1001-row limit), the
// history picker (modes, per-session work table, status texts, returning by
// the right button) and the price history window.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/登入人數.h"
#include "picklists/forms/frm單價輔助視窗.h"
#include "picklists/forms/frm歷史資料視窗.h"
#include "picklists/forms/frm產品輔助視窗.h"
#include "picklists/forms/挑選視窗開啟.h"
#include "視窗測試工具.h"
#include "core/表單交接.h"

namespace {

// The tick is the single character U+2164, the Roman numeral five. It looks like the letter V but
// does not compare equal to it.
const QString 勾 = QString(QChar(0x2164));

class 產品視窗測試 : public 視窗測試 {
  protected:
    // The cost of product i is i and its price 2i, so a returned cost tells which product it came
    // from. P002 costs 2 in the product table but 1.5 from V1, P003 alone has a BOM, and A1 is
    // deactivated, which leaves eight rows.
    void SetUp() override {
        視窗測試::SetUp();
        for (int i = 1; i <= 8; ++i) {
            const QString 代號 = QStringLiteral("P%1").arg(i, 3, 10, QLatin1Char('0'));
            加(cn, "產品資料",
               {{"產品代號", 代號},
                {"產品名稱", u("品") + 代號},
                {"成本價格", QString::number(i)},
                {"建議售價", QString::number(i * 2)},
                {"BOM", i == 3 ? u("Y") : u("")}});
        }
        加(cn, "產品資料",
           {{"產品代號", u("A1")}, {"產品名稱", u("停用")}, {"停用日期", u("1130101")}});
        加(cn, "廠商產品資料",
           {{"廠商代號", u("V1")}, {"產品代號", u("P002")}, {"成本價", u("1.5")}});
    }
};

TEST_F(產品視窗測試, 勾選第三與第七列_確定依列序傳回九欄) {
    在模態視窗中<frm產品輔助視窗>([](frm產品輔助視窗& w) {
        EXPECT_EQ(w.windowTitle(), u("產品輔助視窗"));
        auto* m = w.MSHFlexGrid1->model();
        // The role holds horizontal and vertical flags together, so the horizontal one is masked
        // out before comparing.
        EXPECT_EQ(m->headerData(4, Qt::Horizontal, Qt::TextAlignmentRole).toInt() & Qt::AlignRight,
                  int(Qt::AlignRight));
        // The model counts rows from 0, while the grid's own functions such as 文字 count from 1.
        EXPECT_EQ(m->data(m->index(0, 4), Qt::TextAlignmentRole).toInt() & Qt::AlignRight,
                  int(Qt::AlignRight));
        EXPECT_EQ(
            m->headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).toInt() & Qt::AlignHCenter,
            int(Qt::AlignHCenter));
        EXPECT_FALSE(w.chk只秀該客戶->isVisible());
        ASSERT_EQ(w.MSHFlexGrid1->列數(), 8);
        // Row 7 is ticked before row 3 to show that the result follows the order of the list and
        // not the order of ticking.
        w.MSHFlexGrid1->設定目前列(7);
        按鍵(w.MSHFlexGrid1, Qt::Key_Return);
        按滑鼠(w.MSHFlexGrid1, Qt::LeftButton, 3);
        按滑鼠(w.MSHFlexGrid1, Qt::LeftButton, 5);
        按滑鼠(w.MSHFlexGrid1, Qt::LeftButton, 5);  // twice: unticked again
        EXPECT_EQ(w.MSHFlexGrid1->文字(3, 0), 勾);
        EXPECT_EQ(w.MSHFlexGrid1->文字(5, 0), u(""));
        w.scmd確定->click();
    });
    多選結果 r = 開啟產品輔助視窗(u(""), u(""), u(""));
    EXPECT_TRUE(r.已確認);
    ASSERT_EQ(r.列.size(), 2);
    EXPECT_EQ(r.列[0][0].toString(), 勾);
    EXPECT_EQ(r.列[0][1].toString(), u("P003"));
    // The BOM column returns the plain letter V for P003, whose stored value is Y.
    EXPECT_EQ(r.列[0][8].toString(), u("V"));
    EXPECT_EQ(r.列[1][1].toString(), u("P007"));
    EXPECT_EQ(r.列[1][3].toString(), u("7"));
    // The row after the last returned one is blank, which marks the end of the result for a reader
    // of gPickRows.
    EXPECT_TRUE(交接區().gPickRows[2][1].toString().isEmpty());
}

// OK and the right button each warn once while nothing is ticked, which makes the two messages.
// The row is then ticked before Esc, to show that cancelling drops ticks that exist.
TEST_F(產品視窗測試, 未勾選確定或右鍵警告並留著_Esc不傳回) {
    交接區().gPickKey = u("P00");
    frm產品輔助視窗 w;
    const int r = 模態執行(w, [&] {
        EXPECT_EQ(w.txt篩選->text(), u("P00"));
        w.scmd確定->click();
        按滑鼠(w.MSHFlexGrid1, Qt::RightButton, 2);
        EXPECT_TRUE(w.isVisible());
        按鍵(w.MSHFlexGrid1, Qt::Key_Return);
        按鍵(w.MSHFlexGrid1, Qt::Key_Escape);
    });
    EXPECT_EQ(r, QDialog::Rejected);
    ASSERT_EQ(訊息.紀錄().size(), 2);
    EXPECT_EQ(訊息.最後內容(), u("至少要點選一筆產品！"));
    EXPECT_EQ(訊息.最後標題(), u("警告"));
    EXPECT_FALSE(交接區().gPickConfirmed);
    EXPECT_TRUE(交接區().gPickRows[0][1].toString().isEmpty());
}

TEST_F(產品視窗測試, 搜尋模式_新清單丟棄勾選_右鍵確定) {
    // P001 stands inside this code but not at its start, so the search by code beginning skips it
    // and the search by content finds it.
    加(cn, "產品資料", {{"產品代號", u("XP0011")}, {"產品名稱", u("含P001")}});
    frm產品輔助視窗 w;
    模態執行(w, [&] {
        按鍵(w.MSHFlexGrid1, Qt::Key_Return);
        // The blanks around the text must be trimmed, otherwise the search by code would not find
        // P001.
        w.txt篩選->setText(u(" P001 "));
        w.scmd代號查詢->click();
        ASSERT_EQ(w.MSHFlexGrid1->列數(), 1);
        // Ticks belong to row numbers, and row 1 is another product once a new list is loaded, so
        // a new search starts without ticks.
        EXPECT_EQ(w.已勾選列().size(), 0);
        w.scmd查詢->click();
        EXPECT_EQ(w.MSHFlexGrid1->列數(), 2);  // contains: XP0011 too
        w.txt篩選->setFocus();
        w.txt篩選->setText(u("zz"));
        按鍵(w.txt篩選, Qt::Key_Return);
        EXPECT_EQ(w.MSHFlexGrid1->列數(), 0);  // no fallback
        w.txt篩選->setText(u("P001"));
        w.scmd查詢->click();
        按鍵(w.MSHFlexGrid1, Qt::Key_Return);
        按滑鼠(w.MSHFlexGrid1, Qt::RightButton, 0);
    });
    EXPECT_TRUE(交接區().gPickConfirmed);
    EXPECT_EQ(交接區().gPickRows[0][1].toString(), u("P001"));
}

TEST_F(產品視窗測試, 只秀該廠商_勾選後清空篩選並只列廠商產品) {
    在模態視窗中<frm產品輔助視窗>([](frm產品輔助視窗& w) {
        EXPECT_TRUE(w.chk只秀該客戶->isVisible());
        EXPECT_FALSE(w.chk只秀該客戶->isChecked());
        EXPECT_EQ(w.chk只秀該客戶->text(), u("只秀該廠商"));
        EXPECT_EQ(w.MSHFlexGrid1->列數(), 8);
        w.txt篩選->setText(u("P00"));
        w.chk只秀該客戶->click();
        EXPECT_EQ(w.txt篩選->text(), u(""));
        ASSERT_EQ(w.MSHFlexGrid1->列數(), 1);
        // The list limited to the supplier shows the supplier's cost of 1.5, not the product's own
        // cost of 2.
        EXPECT_EQ(w.MSHFlexGrid1->文字(1, 3), u("1.5"));
        // Clearing the box brings back all eight products. The filter was emptied when the box was
        // ticked, so P00 no longer applies.
        w.chk只秀該客戶->click();
        EXPECT_EQ(w.MSHFlexGrid1->列數(), 8);
    });
    開啟產品輔助視窗(u(""), u("-8"), u("V1"));
}

TEST_F(產品視窗測試, 權限隱藏成本欄_仍傳回成本) {
    g().g銷貨作業細部 = u("000000000001");
    在模態視窗中<frm產品輔助視窗>([](frm產品輔助視窗& w) {
        EXPECT_TRUE(w.MSHFlexGrid1->isColumnHidden(3));
        EXPECT_EQ(w.MSHFlexGrid1->欄寬(2), 4000);
        EXPECT_TRUE(w.MSHFlexGrid1->isColumnHidden(8));
        按鍵(w.MSHFlexGrid1, Qt::Key_Return);
        w.scmd確定->click();
    });
    多選結果 r = 開啟產品輔助視窗(u("P002"), u(""), u(""));
    ASSERT_EQ(r.列.size(), 1);
    // The cost column was hidden from the user, yet the caller still receives it: P002 costs 2.
    EXPECT_EQ(r.列[0][3].toString(), u("2"));
}

TEST_F(產品視窗測試, 超過一千零一列不傳回並留著) {
    // One transaction around the thousand inserts spares a commit for each, and it is ended before
    // the window opens so that its query sees the rows.
    交易 t(cn);
    for (int i = 0; i < 1000; ++i)
        cn.執行(u("INSERT INTO 產品資料 (產品代號, 產品名稱) VALUES (?, 'x')"),
                {QStringLiteral("Q%1").arg(i, 4, 10, QLatin1Char('0'))});
    t.認可();
    frm產品輔助視窗 w;
    const int r = 模態執行(w, [&] {
        ASSERT_EQ(w.MSHFlexGrid1->列數(), 1008);
        // Together with the eight products of SetUp there are 1008 rows. Ticking 1002 is one more
        // than can be returned, so OK must warn and keep the window open with its ticks.
        for (int 列 = 1; 列 <= 1002; ++列) {
            w.MSHFlexGrid1->設定目前列(列);
            按鍵(w.MSHFlexGrid1, Qt::Key_Return);
        }
        w.scmd確定->click();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(訊息.最後標題(), u("警告"));
        // Pressing Enter on a ticked row removes the tick. That leaves 1001, which is accepted
        // without a second message and fills gPickRows up to index 1000.
        w.MSHFlexGrid1->設定目前列(1002);
        按鍵(w.MSHFlexGrid1, Qt::Key_Return);
        w.scmd確定->click();
    });
    EXPECT_EQ(r, QDialog::Accepted);
    EXPECT_EQ(訊息.紀錄().size(), 1);
    EXPECT_TRUE(交接區().gPickConfirmed);
    EXPECT_FALSE(交接區().gPickRows[1000][1].toString().isEmpty());
}

// ---- The history picker ----------------------------------------------------------------------

class 歷史視窗測試 : public 視窗測試 {
  protected:
    // P002 appears on slips but not among the products, so its cost is blank in the history. The
    // line of R1 is a return: its quantity is 1 while the receivable quantity and amount are -1
    // and -2, which lets the tests tell which pair a mode displays.
    void SetUp() override {
        視窗測試::SetUp();
        加(cn, "產品資料",
           {{"產品代號", u("P001")}, {"產品名稱", u("螺絲")}, {"成本價格", u("7")}});
        加銷貨(cn, "S1", "1130101", "C001");
        加銷貨(cn, "S2", "1130201", "C001");
        加銷貨(cn, "R1", "1130301", "C001");
        加銷貨明細(cn, "S1", 1, "P001", "螺絲", "1", "10", "10", "1", "10");
        加銷貨明細(cn, "S1", 2, "P002", "墊片", "4", "2", "8", "4", "8");
        加銷貨明細(cn, "S2", 1, "P001", "螺絲", "2", "11", "22", "2", "22");
        加銷貨明細(cn, "R1", 1, "P002", "墊片", "1", "2", "2", "-1", "-2");
    }
};

TEST_F(歷史視窗測試, 銷貨模式_每產品最後一筆_右鍵傳回勾選列) {
    QStringList 載入中狀態;
    // The status text is collected during loading, since it has been replaced by the mode's own
    // text when the steps below run.
    挑選視窗::設定載入中觀察([&](挑選視窗* w) { 載入中狀態 << w->狀態文字(); });
    在模態視窗中<frm歷史資料視窗>([](frm歷史資料視窗& w) {
        EXPECT_EQ(w.lbl客戶->text(), u("C001  甲"));
        EXPECT_EQ(w.狀態文字(), u("查同產品銷貨尾筆資料"));
        EXPECT_EQ(w.MSHFlexGrid1->欄名(1), u("銷貨日期"));
        // Four slip lines shrink to the latest one of each product: P002 from R1 of 1130301 and
        // P001 from S2 of 1130201 at price 11.
        ASSERT_EQ(w.MSHFlexGrid1->列數(), 2);
        EXPECT_EQ(w.MSHFlexGrid1->文字(1, 2), u("P002"));  // newest first: the return slip
        EXPECT_EQ(w.MSHFlexGrid1->文字(1, 4), u("1"));
        EXPECT_EQ(w.MSHFlexGrid1->文字(2, 6), u("11"));
        按滑鼠(w.MSHFlexGrid1, Qt::LeftButton, 2);
        // The press lands on row 1, which is not ticked. With a tick present the right button
        // confirms the ticked rows, so only row 2 comes back.
        按滑鼠(w.MSHFlexGrid1, Qt::RightButton, 1);
    });
    多選結果 r = 開啟歷史資料視窗(u("銷貨"), u("C001"), u("甲"));
    EXPECT_EQ(載入中狀態, QStringList({"篩選資料中，請稍候!"}));
    ASSERT_EQ(r.列.size(), 1);
    EXPECT_EQ(r.列[0][1].toString(), u("1130201"));
    EXPECT_EQ(r.列[0][2].toString(), u("P001"));
    EXPECT_EQ(r.列[0][8].toString(), u("7"));
    // The rows are this session's.
    EXPECT_EQ(
        cn.單值(u("SELECT COUNT(*) FROM 歷史資料_暫存 WHERE 工作階段 = ?"), {登入識別()}).toInt(),
        2);
}

TEST_F(歷史視窗測試, 全部模式列出退貨負數_工作表清空_無勾選右鍵警告) {
    // One leftover row belongs to this session and one to another. Opening the window must remove
    // the first and leave the second, as the work table is shared.
    加(cn, "歷史資料_暫存", {{"產品代號", u("OLD")}, {"工作階段", 登入識別()}});
    加(cn, "歷史資料_暫存", {{"產品代號", u("OTHER")}, {"工作階段", u("別站\\別人")}});
    在模態視窗中<frm歷史資料視窗>([this](frm歷史資料視窗& w) {
        EXPECT_EQ(w.狀態文字(), u("查銷貨歷史資料!"));
        // This mode lists each of the four slip lines, without reducing them to one per product,
        // and shows the receivable figures, so the return is negative.
        ASSERT_EQ(w.MSHFlexGrid1->列數(), 4);
        EXPECT_EQ(w.MSHFlexGrid1->文字(1, 4), u("-1"));
        EXPECT_EQ(w.MSHFlexGrid1->文字(1, 7), u("-2"));
        EXPECT_EQ(w.MSHFlexGrid1->文字(1, 8), u(""));  // P002 is no product any more
        按滑鼠(w.MSHFlexGrid1, Qt::RightButton, 1);
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(訊息.最後內容(), u("至少要點選一筆產品！"));
        w.scmd離開->click();
    });
    多選結果 r = 開啟歷史資料視窗(u("全部"), u("C001"), u("甲"));
    // Leaving by the button returns nothing, even after the earlier warning.
    EXPECT_FALSE(r.已確認);
    EXPECT_EQ(
        cn.單值(u("SELECT COUNT(*) FROM 歷史資料_暫存 WHERE 工作階段 = ?"), {登入識別()}).toInt(),
        0);
    EXPECT_EQ(cn.單值(u("SELECT COUNT(*) FROM 歷史資料_暫存")).toInt(),
              1);  // another session's row stays
}

TEST_F(歷史視窗測試, 報價模式與其他模式) {
    struct {
        const char *模式, *標題, *狀態;
        // C001 has sales but no quotations, so the two quotation modes give no rows. The last two
        // cases show that 末筆 and an empty mode end alike, with no rows and no error.
        int 列數;
    } 案例[] = {
        {"報價", "報價日期", "查同產品報價尾筆資料!", 0},
        {"全部報價", "報價日期", "查報價歷史資料!", 0},
        {"末筆", "報價日期", "查同產品銷貨尾筆資料", 0},
        {"", "報價日期", "查同產品銷貨尾筆資料", 0},
    };
    for (const auto& c : 案例) {
        // The opening function is bypassed here, so the test sets the mode and customer itself
        // before building the window.
        交接區().g視窗模式 = u(c.模式);
        交接區().g客戶廠商代號 = u("C001");
        frm歷史資料視窗 w;
        模態執行(w, [&] {
            EXPECT_EQ(w.狀態文字(), u(c.狀態)) << c.模式;
            EXPECT_EQ(w.MSHFlexGrid1->欄名(1), u(c.標題)) << c.模式;
            EXPECT_EQ(w.MSHFlexGrid1->列數(), c.列數) << c.模式;
        });
        EXPECT_TRUE(訊息.紀錄().isEmpty()) << 訊息.最後內容().toStdString();
    }
}

// ---- The price history window -----------------------------------------------------------------

TEST_F(歷史視窗測試, 單價視窗列出同產品同名_不傳回任何東西) {
    加(cn, "客戶資料", {{"客戶代號", u("C001")}, {"客戶簡稱", u("甲")}});
    交接區().gPickRow.fill(u("舊"));
    在模態視窗中<frm單價輔助視窗>([](frm單價輔助視窗& w) {
        EXPECT_EQ(w.windowTitle(), u("單價輔助視窗"));
        EXPECT_EQ(w.lbl產品->text(), u("P001  螺絲"));
        EXPECT_EQ(w.狀態文字(), u("查同產品歷史交易單價"));
        // Only the two P001 lines count, from S1 and S2, with the newer slip S2 first. The P002
        // lines of the same customer stay out.
        ASSERT_EQ(w.MSHFlexGrid1->列數(), 2);
        EXPECT_EQ(w.MSHFlexGrid1->文字(1, 1), u("S2"));
        // Neither Enter nor the right button chooses here. The window is for viewing, so it must
        // still be open before Esc closes it.
        按鍵(w.MSHFlexGrid1, Qt::Key_Return);
        按滑鼠(w.MSHFlexGrid1, Qt::RightButton, 1);
        EXPECT_TRUE(w.isVisible());
        按鍵(w.MSHFlexGrid1, Qt::Key_Escape);
    });
    開啟單價輔助視窗(u("C001"), u("甲"), u("P001"), u("螺絲"));
    // The old values put in above are gone, so a caller cannot mistake an earlier choice for a
    // result of this window.
    EXPECT_TRUE(全空(交接區().gPickRow));
}

}  // namespace
