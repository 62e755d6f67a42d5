// The purchase slip form's periphery through its real widgets: the print
// panel and what a print hands to the layouts, the history window, the side
// buttons' rights and windows, quick find and copy.
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "core/frm複製資料.h"
#include "core/frm記錄.h"
#include "core/登入人數.h"
#include "platform/forms/功能表單登錄.h"
#include "picklists/視窗測試工具.h"
#include "platform/forms/列印面板.h"
#include "platform/forms/查詢面板.h"
#include "platform/forms/附屬工具列.h"
#include "platform/forms/面板色彩.h"
#include "platform/grid/清單表格.h"
#include "platform/reporting/報表版面.h"
#include "platform/reporting/報表輸出.h"
#include "platform/system/系統.h"
#include "purchases/frm歷史資料視窗_進貨.h"
#include "purchases/frm進貨作業系統1.h"
#include "purchases/rpt進貨明細表基底.h"
#include "menu/註冊表單開啟.h"
#include "core/表單交接.h"
#include "support/單據表單夾具.h"

namespace {

// The picklist windows' database and session; the slip form fixture's
// opening and closing of the forms.
class 進貨週邊表單 : public 視窗測試, public SlipFormFixture {
  protected:

    // The base class goes first, since the inserts need its database and session. The clock stands
    // at 2025-03-05, in the form's calendar 1140305, because proposed numbers and default query
    // dates derive from today.
    void SetUp() override {
        視窗測試::SetUp();
        g().g使用者 = u("王小明");
        g().g管理者 = u("王小明");
        系統時鐘::固定(QDateTime(QDate(2025, 3, 5), QTime(9, 0)));
        加(cn, "廠商資料", {{"廠商代號", u("V1")}, {"廠商簡稱", u("甲廠")}, {"發票稅率", u("5")}});
        加(cn, "產品資料",
           {{"產品代號", u("A")},
            {"產品名稱", u("A名")},
            {"成本價格", u("10")},
            {"單位", u("個")}});
        加(cn, "產品資料",
           {{"產品代號", u("B")}, {"產品名稱", u("B名")}, {"成本價格", u("3")}, {"單位", u("箱")}});
        單(u("114030001"), u("1140301"), 3);
        單(u("114030002"), u("1140302"), 0);
        // A preview is passed on to the member 預覽, which a test sets before clicking the button.
        // Calling it while unset would throw, so a test that reaches a preview needs to assign it.
        報表輸出::設定預覽處理([this](報表版面& v) { 預覽(v); });
    }
    // The forms are closed while the database, the clock and the handler still exist. The handler
    // captures this fixture and must be removed before the fixture dies; otherwise a later preview
    // would call into a destroyed object.
    void TearDown() override {
        EXPECT_TRUE(關閉表單(訊息));
        報表輸出::設定預覽處理({});
        系統時鐘::解除固定();
        視窗測試::TearDown();
    }

    // Each line is one A at 12, but the stored totals are always 100, 5 and 105, whatever the
    // number of lines. Do not expect them to agree with the lines.
    void 單(const QString& 單號, const QString& 日期, int 行數) {
        加(cn, "進貨資料",
           {{"進貨單號", 單號},
            {"廠商代號", u("V1")},
            {"異動日期", 日期},
            {"稅率別", u("外稅")},
            {"合計", u("100")},
            {"稅額", u("5")},
            {"總計", u("105")},
            {"已付金額", u("0")}});
        for (int i = 1; i <= 行數; ++i)
            加(cn, "進貨明細",
               {{"進貨單號", 單號},
                {"序", i},
                {"產品代號", u("A")},
                {"產品名稱", u("A名")},
                {"數量", u("1")},
                {"單價", u("12")},
                {"小計", u("12")}});
    }

    // Opens the form through the shared fixture and makes sure its first start is already over, so
    // a test does not act on a half-prepared form.
    frm進貨作業系統1* 開啟() {
        auto* f = SlipFormFixture::開啟<frm進貨作業系統1>();
        EXPECT_FALSE(f->首次啟動());
        return f;
    }

    // What the preview got: the layout's kind, its pages and the logo file.
    std::function<void(報表版面&)> 預覽;
};

// The buttons of a group are found by object name, with the index written in brackets as part of
// the name. An unknown name gives a null pointer, which the callers use without a check.
QRadioButton* 選項(QWidget* w, const char* 名) {
    return w->findChild<QRadioButton*>(QString::fromUtf8(名));
}

// Entering print mode fills the single slip and the range from the slip shown, and turns off the
// toolbar actions that would move away from it or change it.
TEST_F(進貨週邊表單, 列印模式的預設與選項) {
    auto* f = 開啟();
    ASSERT_TRUE(f->依進貨單號顯示資料(u("114030001")));
    f->執行按鈕(u("edit"));  // a toolbar click records the mode to go back to
    ASSERT_TRUE(f->依進貨單號顯示資料(u("114030001")));
    f->執行按鈕(u("print"));
    auto* p = f->pic列印;
    EXPECT_EQ(f->目前模式(), u("列印"));
    for (const char* k : {"reload", "del", "save", "first", "previous", "next", "last"})
        EXPECT_FALSE(f->按鈕(QString::fromUtf8(k))->isEnabled()) << k;
    EXPECT_EQ(p->lbl列印單筆->text(), u("114030001"));
    EXPECT_EQ(p->txt列印範圍[0]->text(), u("114030001"));
    // Nine z's, the full length the box allows, serve as the open upper end of the range.
    EXPECT_EQ(p->txt列印範圍[1]->text(), u("zzzzzzzzz"));
    EXPECT_TRUE(選項(p, "sopt條件設定(0)")->isChecked());
    EXPECT_TRUE(選項(p, "sopt選擇報表(0)")->isChecked());
    EXPECT_TRUE(選項(p, "sopt印表機(1)")->isChecked());
    EXPECT_EQ(p->txt列印範圍[0]->maxLength(), 9);
    EXPECT_FALSE(p->txt列印範圍[0]->isReadOnly());  // editable on entry
    選項(p, "sopt條件設定(0)")->click();
    // Clicking the single-slip option locks the range boxes, although the same option was already
    // checked on entry with the boxes open. The lock follows the click, not the checked state.
    EXPECT_TRUE(p->txt列印範圍[0]->isReadOnly());
    EXPECT_TRUE(p->txt列印範圍[1]->isReadOnly());
    EXPECT_EQ(面板色彩::文字色(p->lbl列印單筆), 面板色彩::紅);
    選項(p, "sopt條件設定(2)")->click();
    EXPECT_FALSE(p->txt列印範圍[0]->isReadOnly());
    EXPECT_FALSE(p->txt列印範圍[1]->isReadOnly());
    // The tick for leaving prices out belongs to the first report and disappears with the second.
    // Visibility is asked relative to the panel, so windows further up do not affect the answer.
    EXPECT_TRUE(f->chk不列印單價->isVisibleTo(p));
    選項(p, "sopt選擇報表(1)")->click();
    EXPECT_FALSE(f->chk不列印單價->isVisibleTo(p));
    EXPECT_EQ(面板色彩::文字色(選項(p, "sopt選擇報表(1)")), 面板色彩::藍);
    EXPECT_EQ(面板色彩::文字色(選項(p, "sopt選擇報表(0)")), 面板色彩::灰);
    // Choices are kept while the form is open.
    p->ssc回前畫面_列印->click();
    EXPECT_EQ(f->目前模式(), u("修改"));
    EXPECT_TRUE(f->按鈕(u("del"))->isEnabled());
    f->執行按鈕(u("print"));
    EXPECT_TRUE(選項(p, "sopt選擇報表(1)")->isChecked());
    EXPECT_TRUE(選項(p, "sopt條件設定(2)")->isChecked());
    EXPECT_FALSE(p->txt列印範圍[0]->isReadOnly());
}

TEST_F(進貨週邊表單, 預覽交給所選版面的列數與單據) {
    auto* f = 開啟();
    ASSERT_TRUE(f->依進貨單號顯示資料(u("114030001")));
    f->執行按鈕(u("print"));
    auto* p = f->pic列印;
    struct 例 {
        const char* 範圍;
        const char* 報表;
        const char* 印表機;
        int 頁數;
        QString 標題;
        int 每頁;
    };
    // The single slip has 3 lines and fits one page of 5. The range starts at 114030001 and has no
    // real upper end, so it covers both slips, as does printing all. Each slip starts its own
    // page, even the one without lines, which gives 2 pages.
    const QList<例> 例們{
        {"sopt條件設定(0)", "sopt選擇報表(0)", "sopt印表機(0)", 1, u("採 購 單"), 5},
        {"sopt條件設定(2)", "sopt選擇報表(1)", "sopt印表機(0)", 2, u("詢 價 單"), 8},
        {"sopt條件設定(1)", "sopt選擇報表(2)", "sopt印表機(1)", 2, u("詢 價 單"), 28},
    };
    for (const 例& e : 例們) {
        選項(p, e.範圍)->click();
        選項(p, e.報表)->click();
        選項(p, e.印表機)->click();
        // The starting value -1 cannot come from a real document, so a preview that never opened
        // fails the checks below.
        int 頁數 = -1, 每頁 = -1;
        QString 標題, 首單;
        預覽 = [&](報表版面& v) {
            報表文件& d = v.執行();
            頁數 = d.頁數();
            標題 = d.頁(0).文字(u("lbl單別"));
            首單 = d.頁(0).文字(u("fld進貨單號"));
            // Padding rows carry the sequence field too, so counting it on the first page gives
            // the page's full number of rows, not the slip's number of lines.
            每頁 = d.頁(0).尋找(u("fld序號")).size();
        };
        p->ssc預覽列印->click();
        EXPECT_EQ(頁數, e.頁數) << e.報表;
        EXPECT_EQ(標題, e.標題);
        EXPECT_EQ(每頁, e.每頁);
        EXPECT_EQ(首單, u("114030001"));
    }
    EXPECT_TRUE(訊息.紀錄().isEmpty());
    // Only this session's rows were written.
    EXPECT_EQ(cn.單值(u("SELECT count(DISTINCT 工作階段) FROM 進貨明細暫存表")).toInt(), 1);
    EXPECT_EQ(cn.單值(u("SELECT 工作階段 FROM 進貨明細暫存表")).toString(), 登入識別());
}

// An unsaved slip has no number, so printing the single slip selects nothing. The user gets a
// message, and no empty preview opens.
TEST_F(進貨週邊表單, 新單列印單筆沒有資料) {
    auto* f = 開啟();
    f->執行按鈕(u("print"));
    EXPECT_EQ(f->pic列印->lbl列印單筆->text(), u(""));
    bool 預覽了 = false;
    預覽 = [&](報表版面&) { 預覽了 = true; };
    f->pic列印->ssc預覽列印->click();
    EXPECT_FALSE(預覽了);
    EXPECT_EQ(訊息.最後內容(), u("資料庫中沒有符合條件的資料!"));
    EXPECT_EQ(訊息.最後標題(), u("訊息"));
    // Back from print mode entered before any toolbar mode: the panel stays.
    f->pic列印->ssc回前畫面_列印->click();
}

TEST_F(進貨週邊表單, 隱藏成本的使用者印不出價格且商標印後刪除) {
    // This right hides prices on its own: the panel's tick stays off, and the price field is still
    // missing from the page.
    g().g銷貨作業細部 = u("000000000001");
    QImage 圖(30, 20, QImage::Format_RGB32);
    圖.fill(Qt::blue);
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    圖.save(&b, "PNG");
    加(cn, "公司基本資料", {{"公司名稱", u("測試公司")}, {"IMAGE", png}});
    auto* f = 開啟();
    ASSERT_TRUE(f->依進貨單號顯示資料(u("114030001")));
    f->執行按鈕(u("print"));
    EXPECT_FALSE(f->chk不列印單價->isChecked());
    QString 商標檔;
    // Each flag starts at the value that would fail its check, so the expectations hold only if
    // the preview really ran.
    bool 檔在 = false, 有價 = true, 有圖 = false;
    預覽 = [&](報表版面& v) {
        // The file is looked at inside the preview because it exists only while the print runs.
        // Its name is kept to check afterwards that it has been deleted.
        商標檔 = g().g商標檔案;
        檔在 = QFile::exists(商標檔);
        報表文件& d = v.執行();
        有價 = d.頁(0).含有(u("fld單價"));
        const auto 圖項 = d.頁(0).尋找(u("Image1"));
        有圖 = !圖項.isEmpty() && !d.圖片(圖項[0]->圖片鍵).isNull();
    };
    f->pic列印->ssc預覽列印->click();
    EXPECT_TRUE(g().g列印金額);
    EXPECT_FALSE(有價);
    EXPECT_TRUE(檔在);
    EXPECT_TRUE(有圖);
    EXPECT_FALSE(QFile::exists(商標檔));
    // No logo now: none printed, though the last run had one.
    cn.執行(u("UPDATE 公司基本資料 SET IMAGE = NULL"));
    f->pic列印->ssc預覽列印->click();
    EXPECT_FALSE(有圖);
    // A failing print says so under 印表錯誤 and leaves no logo file.
    cn.執行(u("UPDATE 公司基本資料 SET IMAGE = ?"), {png});
    // Without the view the print data cannot be read, which makes the print fail. The message is
    // shown with the information icon, and the logo flag is cleared.
    cn.執行(u("DROP VIEW 進貨明細表"));
    訊息.清除();
    f->pic列印->ssc預覽列印->click();
    EXPECT_EQ(訊息.最後標題(), u("印表錯誤"));
    EXPECT_EQ(訊息.紀錄().last().圖示, 訊息圖示::資訊);
    EXPECT_FALSE(g().g列印商標);
    // One slip on the 25-line page makes 25 rows. Three prints in a row do not add up, because a
    // fill replaces the session's earlier rows.
    EXPECT_EQ(cn.單值(u("SELECT count(*) FROM 進貨明細暫存表")).toInt(), 25);
}

// The window with its tick step reachable, to tick many rows at once.
struct 可勾選歷史視窗 : frm歷史資料視窗_進貨 {
    using 挑選視窗::切換勾選;
};

TEST_F(進貨週邊表單, 歷史視窗勾選超過上限時拒絕並留著) {
    {
        交易 t(cn);
        for (int i = 4; i <= 1002; ++i)
            加(cn, "進貨明細",
               {{"進貨單號", u("114030001")}, {"序", i}, {"產品代號", u("A")}, {"數量", u("1")}});
        t.認可();
    }
    交接區().g視窗模式 = u("全部");
    交接區().g客戶廠商代號 = u("V1");
    可勾選歷史視窗 w;
    模態執行(w, [&] {
        ASSERT_EQ(w.MSHFlexGrid1->列數(), 1002);
        // All 1002 rows are ticked, one more than can be returned. The window warns and stays open
        // with its ticks, so unticking a single row is enough for the next try to succeed with
        // 1001.
        for (int r = 1; r <= 1002; ++r) w.切換勾選(r);
        w.傳回點選資料();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(訊息.最後標題(), u("警告"));
        w.切換勾選(1);
        w.傳回點選資料();
    });
    EXPECT_TRUE(交接區().gPickConfirmed);
    // Index 1000 is the 1001st returned row, so a tick mark there proves that the last one was not
    // cut off.
    EXPECT_EQ(交接區().gPickRows[1000][0].toString(), u("Ⅴ"));
}

TEST_F(進貨週邊表單, 歷史視窗載入中Esc無效) {
    交接區().g視窗模式 = u("進貨");
    交接區().g客戶廠商代號 = u("V1");
    bool 載入中開著 = false;
    // The observer is called while the window is still loading its list. Escape pressed at that
    // moment must not close it; the same key after loading does, with nothing confirmed.
    挑選視窗::設定載入中觀察([&](挑選視窗* w) {
        QTest::keyClick(w, Qt::Key_Escape);
        載入中開著 = w->isVisible();
    });
    frm歷史資料視窗_進貨 w;
    模態執行(w, [&] {
        EXPECT_TRUE(w.isVisible());
        // The three stored lines are all product A, and this mode keeps the latest purchase of
        // each product, so one row remains.
        EXPECT_EQ(w.MSHFlexGrid1->列數(), 1);
        按鍵(w.MSHFlexGrid1, Qt::Key_Escape);
    });
    EXPECT_TRUE(載入中開著);
    EXPECT_FALSE(交接區().gPickConfirmed);
}

// ---- The history window ----------------------------------------------------

TEST_F(進貨週邊表單, 歷史視窗三種模式與傳回) {
    加(cn, "廠商詢價記錄",
       {{"廠商代號", u("V1")},
        {"產品代號", u("B")},
        {"調價日期", u("")},
        {"數量", u("3")},
        {"單價", u("2.5")}});
    struct 例 {
        QString 模式, 狀態, 日期欄;
        int 列數;
    };
    // The mode in the handover area chooses the list, the status text and the heading of the date
    // column. It must be set before the window is constructed.
    for (const 例& e : QList<例>{{u("全部"), u("查採購歷史資料!"), u("採購日期"), 3},
                                 {u("詢價"), u("查廠商詢價記錄!"), u("調價日期"), 1},
                                 {u("進貨"), u("查同產品採購尾筆資料!"), u("採購日期"), 1}}) {
        交接區().g視窗模式 = e.模式;
        交接區().g客戶廠商代號 = u("V1");
        交接區().g客戶廠商名稱 = u("甲廠");
        frm歷史資料視窗_進貨 w;
        const int r = 模態執行(w, [&] {
            EXPECT_EQ(w.lbl廠商->text(), u("V1  甲廠"));
            EXPECT_EQ(w.狀態文字(), e.狀態);
            EXPECT_EQ(w.MSHFlexGrid1->欄名(1), e.日期欄);
            ASSERT_EQ(w.MSHFlexGrid1->列數(), e.列數);
            // A left click ticks the row and a right click returns the ticked rows and closes the
            // window. The result 仍開啟 would mean that it had stayed open.
            按滑鼠(w.MSHFlexGrid1, Qt::LeftButton, 1);
            按滑鼠(w.MSHFlexGrid1, Qt::RightButton, 1);
        });
        EXPECT_NE(r, 仍開啟) << e.模式.toStdString();
        EXPECT_TRUE(交接區().gPickConfirmed);
        EXPECT_EQ(交接區().gPickRows[0][0].toString(), u("Ⅴ"));
        // Returned rows are packed from index 0, and a row with a blank first column follows the
        // last of them.
        EXPECT_EQ(交接區().gPickRows[1][0].toString(), u(""));
        if (e.模式 == u("詢價")) {
            // Quantity 3 at 2.5 is 7.5, which is returned rounded to 8. The next column is the
            // cost price 3 of product B.
            EXPECT_EQ(交接區().gPickRows[0][7].toString(), u("8"));
            EXPECT_EQ(交接區().gPickRows[0][8].toString(), u("3"));
        }
    }
}

TEST_F(進貨週邊表單, 歷史視窗隱藏價格欄仍傳回且無勾選警告) {
    g().g銷貨作業細部 = u("000000000001");
    交接區().g視窗模式 = u("全部");
    交接區().g客戶廠商代號 = u("V1");
    frm歷史資料視窗_進貨 w;
    模態執行(w, [&] {
        // A column counts as hidden either when it is flagged so or when its width is 0.
        EXPECT_TRUE(w.MSHFlexGrid1->isColumnHidden(6) || w.MSHFlexGrid1->columnWidth(6) == 0);
        EXPECT_TRUE(w.MSHFlexGrid1->isColumnHidden(7) || w.MSHFlexGrid1->columnWidth(7) == 0);
        按滑鼠(w.MSHFlexGrid1, Qt::RightButton, 1);
        EXPECT_EQ(訊息.最後內容(), u("至少要點選一筆產品！"));
        EXPECT_TRUE(w.isVisible());
        // Return ticks the current row just as a left click does. The right click before it had
        // nothing ticked, so it warned and left the window open.
        按鍵(w.MSHFlexGrid1, Qt::Key_Return);
        按滑鼠(w.MSHFlexGrid1, Qt::RightButton, 1);
    });
    EXPECT_TRUE(交接區().gPickConfirmed);
    // Hiding the price affects the display alone: the returned row still carries 12, which the
    // slip needs for its new line.
    EXPECT_EQ(交接區().gPickRows[0][6].toString(), u("12"));
}

TEST_F(進貨週邊表單, 歷史視窗Esc與離開不傳回) {
    交接區().g視窗模式 = u("全部");
    交接區().g客戶廠商代號 = u("V1");
    frm歷史資料視窗_進貨 w;
    模態執行(w, [&] {
        // The row is ticked before Escape is pressed, so the test shows that cancelling drops a
        // choice already made.
        按滑鼠(w.MSHFlexGrid1, Qt::LeftButton, 1);
        按鍵(w.MSHFlexGrid1, Qt::Key_Escape);
    });
    EXPECT_FALSE(交接區().gPickConfirmed);
    EXPECT_EQ(交接區().gPickRows[0][0].toString(), u(""));
}

// ---- Side buttons ----------------------------------------------------------

TEST_F(進貨週邊表單, 側邊按鈕的權限) {
    auto* f = 開啟();
    struct 例 {
        QString 鍵;
        // A pointer to the member lets one loop set a different right string for each button.
        QString 工作階段::*細部;
        QString 不准, 准後訊息;
    };
    // The refused values cover different gaps: a 0, a second character 0 and an empty string. With
    // "11" all three buttons pass the check and reach the registry.
    const QList<例> 例們{
        {u("產品"), &工作階段::g產品管理細部, u("0"), u("「產品基本資料」功能尚未提供!")},
        {u("廠商"), &工作階段::g基本資料細部, u("10"), u("「廠商管理系統」功能尚未提供!")},
        {u("傳票"), &工作階段::g會計細部, u(""), u("「傳票輸入作業」功能尚未提供!")},
    };
    for (const 例& e : 例們) {
        g().*e.細部 = e.不准;
        訊息.清除();
        f->側邊按鈕(e.鍵);
        EXPECT_EQ(訊息.最後內容(), u("你的權限無法使用該項功能!")) << e.鍵.toStdString();
        EXPECT_EQ(訊息.紀錄().last().圖示, 訊息圖示::驚嘆);
        g().*e.細部 = u("11");
        f->側邊按鈕(e.鍵);
        // The masters are not in this test program: the registry says so.
        EXPECT_EQ(訊息.最後內容(), e.准後訊息);
        // No window opened to take the code, so none may be left for another window to pick up
        // later.
        EXPECT_EQ(交接區().g顯示代號, u(""));
    }
    // Tool tips and captions of the side buttons and their twins.
    EXPECT_EQ(f->scmd查歷史->text(), u("採購史"));
    EXPECT_EQ(f->scmd查歷史->toolTip(), u("查採購歷史資料"));
    EXPECT_EQ(f->附屬工具列->按鈕(u("廠商"))->toolTip(), u("廠商管理系統"));
    EXPECT_EQ(f->附屬工具列->按鈕(u("產品"))->toolTip(), u("產品基本資料"));
}

// A master window that takes g顯示代號 at its first activation.
struct 主檔替身 : QWidget {
    QString 收到;
    bool 已啟動 = false;
    // The window deletes itself when closed, so the test does not free it and must not use its
    // pointer after close().
    主檔替身() { setAttribute(Qt::WA_DeleteOnClose); }
    void showEvent(QShowEvent*) override {
        // Only the first showing takes the code and clears it. On a second opening this window
        // leaves the code alone, so the form itself has to clear it.
        if (已啟動) return;
        已啟動 = true;
        收到 = 交接區().g顯示代號;
        交接區().g顯示代號.clear();
    }
};

TEST_F(進貨週邊表單, 產品與廠商按鈕交給主檔代號且已開啟時清除) {
    主檔替身* 產品窗 = nullptr;
    主選單::註冊功能表單(u("frm產品基本資料"), [&] { return 產品窗 = new 主檔替身; });
    主選單::註冊功能表單(u("frm廠商管理系統"), [] { return new 主檔替身; });
    g().g產品管理細部 = u("1");
    g().g基本資料細部 = u("11");
    auto* f = 開啟();
    ASSERT_TRUE(f->依進貨單號顯示資料(u("114030001")));
    // Row 1, column 2 holds the product code, and the button hands over the product of the active
    // row, here A.
    f->fml明細->設定作用中儲存格(1, 2);
    f->側邊按鈕(u("產品"));
    ASSERT_NE(產品窗, nullptr);
    // The window may be shown a little later, so the check keeps processing events until it has
    // started.
    QTRY_VERIFY(產品窗->已啟動);
    EXPECT_EQ(產品窗->收到, u("A"));
    // Open already: it only comes to the front; the code is not left behind.
    f->側邊按鈕(u("產品"));
    EXPECT_EQ(交接區().g顯示代號, u(""));
    f->側邊按鈕(u("廠商"));
    auto* 廠商窗 = dynamic_cast<主檔替身*>(主選單::開啟中功能表單(u("frm廠商管理系統")));
    ASSERT_NE(廠商窗, nullptr);
    QTRY_VERIFY(廠商窗->已啟動);
    EXPECT_EQ(廠商窗->收到, u("V1"));
    產品窗->close();
    廠商窗->close();
    // The factory refers to a local variable of this test, so the registration must not outlive
    // it.
    主選單::取消註冊功能表單(u("frm產品基本資料"));
    主選單::取消註冊功能表單(u("frm廠商管理系統"));
}

TEST_F(進貨週邊表單, 記錄按鈕以本單開啟記錄視窗) {
    加(cn, "記錄_進貨",
       {{"進貨單號", u("114030001")},
        {"序", 1},
        {"人員", u("甲")},
        {"時間", u("1140301-09:00:00")}});
    auto* f = 開啟();
    ASSERT_TRUE(f->依進貨單號顯示資料(u("114030001")));
    int 筆數 = -1;
    // The steps for the window are set before the trigger, since the window opens modally and the
    // call returns only once it has closed.
    在模態視窗中<frm記錄>([&](frm記錄& d) { 筆數 = d.記錄筆數(); });
    f->附屬工具列->按鈕(u("記錄"))->trigger();
    EXPECT_EQ(交接區().g單據種類, u("進貨"));
    EXPECT_EQ(交接區().g單據號碼, u("114030001"));
    EXPECT_EQ(筆數, 1);
}

// The quick-find dialog of the sales side, as a stand-in answering N and C.
struct 速查替身 : QDialog {
    // Pointers are kept, not copies, so that a test can change its answers between two openings
    // without registering the window again.
    速查替身(const QString* n, const QString* c) : n_(n), c_(c) {}
    // This replaces the modal loop: it checks which side is asking, puts the answers into the
    // handover area and accepts at once, so no user input is needed.
    int exec() override {
        EXPECT_EQ(交接區().g速查, u("進貨"));
        交接區().g傳回單號 = *n_;
        交接區().g主檔代號 = *c_;
        deleteLater();  // closed: the next opening makes a new one
        return Accepted;
    }
    const QString *n_, *c_;
};

TEST_F(進貨週邊表單, 速查以登記的對話框找到最新單據) {
    auto* f = 開啟();
    // Not registered yet: the registry's plain message.
    主選單::取消註冊功能表單(u("frm速查_銷貨"));
    f->側邊按鈕(u("速查"));
    EXPECT_EQ(訊息.最後內容(), u("「速查」功能尚未提供!"));
    QString N, C;
    主選單::註冊功能表單(u("frm速查_銷貨"), [&] { return new 速查替身(&N, &C); });
    // With only the vendor given, the newest of its slips is opened, 114030002 of 1140302. The
    // second search gives number and vendor code together and finds the older slip.
    C = u("甲廠");
    f->側邊按鈕(u("速查"));
    EXPECT_EQ(f->目前模式(), u("修改"));
    EXPECT_EQ(f->m目前單號, u("114030002"));
    N = u("114030001");
    C = u("V1");
    f->側邊按鈕(u("速查"));
    EXPECT_EQ(f->m目前單號, u("114030001"));
    EXPECT_EQ(f->txt進貨單號->text(), u("114030001"));
    主選單::取消註冊功能表單(u("frm速查_銷貨"));
}

TEST_F(進貨週邊表單, 複製時提案單號被他站取走則重新取號) {
    auto* f = 開啟();
    ASSERT_TRUE(f->依進貨單號顯示資料(u("114030001")));
    EXPECT_TRUE(f->scmd複製->isEnabled());
    EXPECT_TRUE(f->附屬工具列->按鈕(u("複製"))->isEnabled());
    在模態視窗中<frm複製資料>([&](frm複製資料& d) {
        // Two slips of this month are stored, so the proposal is the next number, 114030003.
        EXPECT_EQ(d.txt單號->text(), u("114030003"));
        // Another station saves a slip under the proposal meanwhile.
        單(u("114030003"), u("1140305"), 0);
        d.scmd複製->click();
    });
    f->側邊按鈕(u("複製"));
    EXPECT_EQ(訊息.最後內容(), u("資料複製完畢!"));
    // The proposal was taken while the dialog was open, so the copy moves on to 114030004 without
    // asking and brings along all three lines. A number typed by hand, such as X1, is not replaced
    // by a proposal.
    EXPECT_EQ(f->m目前單號, u("114030004"));
    EXPECT_EQ(cn.單值(u("SELECT count(*) FROM 進貨明細 WHERE 進貨單號 = '114030004'")).toInt(), 3);

    // A number typed by the user is kept.
    在模態視窗中<frm複製資料>([&](frm複製資料& d) {
        d.txt單號->setText(u("X1"));
        d.scmd複製->click();
    });
    f->側邊按鈕(u("複製"));
    EXPECT_EQ(f->m目前單號, u("X1"));
    // A new slip has no copy.
    f->執行按鈕(u("add"));
    EXPECT_FALSE(f->scmd複製->isEnabled());
    EXPECT_FALSE(f->附屬工具列->按鈕(u("複製"))->isEnabled());
}

// A copy is dated as the copy dialog says, and its price records keep the
// date of the slip copied, as the form shows it.
TEST_F(進貨週邊表單, 複製的調價記錄用所複製單據的日期) {
    auto* f = 開啟();
    ASSERT_TRUE(f->依進貨單號顯示資料(u("114030001")));
    在模態視窗中<frm複製資料>([&](frm複製資料& d) {
        d.txt日期->setText(u("1140310"));
        d.scmd複製->click();
    });
    f->側邊按鈕(u("複製"));
    EXPECT_EQ(訊息.最後內容(), u("資料複製完畢!"));
    EXPECT_EQ(cn.單值(u("SELECT 異動日期 FROM 進貨資料 WHERE 進貨單號 = ?"), {f->m目前單號}).toString(),
              u("1140310"));
    EXPECT_EQ(cn.單值(u("SELECT 調價日期 FROM 產品調價記錄 WHERE 產品代號 = 'A' AND 廠商代號 = 'V1'"))
                  .toString(),
              u("1140301"));
}

TEST_F(進貨週邊表單, 離開MEMO隱藏備忘) {
    // The vendor's note makes the memo panel appear when one of its slips is shown; the button
    // then hides it.
    cn.執行(u("UPDATE 廠商資料 SET 特別注意 = '先付款'"));
    auto* f = 開啟();
    ASSERT_TRUE(f->依進貨單號顯示資料(u("114030001")));
    EXPECT_TRUE(f->picMEMO->isVisible());
    f->scmd離開MEMO->click();
    EXPECT_FALSE(f->picMEMO->isVisible());
}

// ---- Query mode -------------------------------------------------------------

TEST_F(進貨週邊表單, 查詢模式的預設條件清單與開啟) {
    // This slip has the highest number but a date in February, so its place at the top shows that
    // the list is ordered by number. The default range still includes it, as it starts on 1140101.
    單(u("114030003"), u("1140201"), 1);
    cn.執行(u("UPDATE 進貨資料 SET 帳款確認 = '1140303' WHERE 進貨單號 = '114030001'"));
    g().g銷貨作業細部 = u("000000000001");
    auto* f = 開啟();
    f->執行按鈕(u("search"));
    auto* p = f->pic查詢明細表;
    EXPECT_EQ(f->目前模式(), u("查詢"));
    EXPECT_TRUE(p->sopt查詢條件[0]->isChecked());
    EXPECT_EQ(p->lbl查詢名稱[0]->text(), u("採購單號:"));
    EXPECT_EQ(p->txt查詢內容[0]->maxLength(), 9);
    // Sixty days before 2025-03-05 is 4 January, and the range starts on the first of that month.
    // It ends with the last day of March.
    EXPECT_EQ(p->txt查詢內容[2]->text(), u("1140101"));
    EXPECT_EQ(p->txt查詢內容[3]->text(), u("1140331"));
    EXPECT_FALSE(f->findChild<QWidget*>(u("scmd客戶查詢"))->isVisibleTo(p));
    for (const char* k : {"reload", "del", "save", "first", "previous", "next", "last"})
        EXPECT_FALSE(f->按鈕(QString::fromUtf8(k))->isEnabled()) << k;
    EXPECT_TRUE(f->附屬工具列->isVisible());  // Toolbar2 and Toolbar3 in every mode
    // Newest number first, the lines of a slip in order; prices hidden.
    auto* 表 = p->MSHFlexGrid1;
    // One line of 114030003, one row for 114030002 without lines and three lines of 114030001 make
    // five.
    EXPECT_EQ(f->狀態面板(2)->text(), u("5"));
    ASSERT_EQ(表->列數(), 5);
    EXPECT_EQ(表->文字(1, 10), u("114030003"));
    EXPECT_EQ(表->文字(1, 6), u(""));
    EXPECT_EQ(表->文字(2, 0), u("114030002"));
    EXPECT_EQ(表->文字(2, 3), u(""));  // a slip without lines, once
    // The row kept by number when a filter runs the list again.
    表->設定目前列(4);
    f->chk未到貨->click();
    EXPECT_EQ(f->狀態面板(2)->text(), u("2"));
    EXPECT_EQ(表->目前列(), 2);
    f->chk未到貨->click();
    // Vendor kind: product row and pick button.
    p->scmd查詢條件->click();
    p->sopt查詢條件[5]->click();
    EXPECT_EQ(p->lbl查詢名稱[2]->text(), u("確認日起:"));
    EXPECT_TRUE(p->txt查詢內容[1]->isVisibleTo(p));
    EXPECT_TRUE(f->findChild<QWidget*>(u("scmd客戶查詢"))->isVisibleTo(p));
    p->txt查詢內容[0]->setText(u("甲"));
    p->scmd確定->click();
    // Only 114030001 has a receipt date, so its three lines are the whole result for this vendor.
    EXPECT_EQ(f->狀態面板(2)->text(), u("3"));
    // Nothing found: one empty row, 看此資料 off, Enter opens nothing.
    p->scmd查詢條件->click();
    p->sopt查詢條件[0]->click();
    p->txt查詢內容[0]->setText(u("' OR 1=1"));
    p->scmd確定->click();
    EXPECT_EQ(f->狀態面板(2)->text(), u("0"));
    EXPECT_FALSE(p->scmd看此資料->isEnabled());
    QTest::keyClick(表, Qt::Key_Return);
    EXPECT_EQ(f->目前模式(), u("查詢"));
    p->scmd查詢條件->click();
    // Part of a number is enough: "0001" occurs in 114030001 and in neither of the other two. The
    // button then opens the slip of the current row for editing.
    p->txt查詢內容[0]->setText(u("0001"));
    p->scmd確定->click();
    p->scmd看此資料->click();
    EXPECT_EQ(f->目前模式(), u("修改"));
    EXPECT_EQ(f->txt進貨單號->text(), u("114030001"));
    // The kept conditions come back, until an edit resets them.
    f->執行按鈕(u("search"));
    EXPECT_EQ(p->txt查詢內容[0]->text(), u("0001"));
    // Going through edit mode drops the kept conditions, so the next search starts with an empty
    // box.
    f->執行按鈕(u("edit"));
    f->執行按鈕(u("search"));
    EXPECT_EQ(p->txt查詢內容[0]->text(), u(""));
}

// Going back uses the mode that was current just before, not a full history. After returning from
// print to query, the previous mode is print, so the next step back leads there and not to edit.
TEST_F(進貨週邊表單, 回前畫面依前一模式) {
    auto* f = 開啟();
    ASSERT_TRUE(f->依進貨單號顯示資料(u("114030001")));
    f->執行按鈕(u("edit"));
    f->執行按鈕(u("search"));
    f->pic查詢明細表->scmd回前畫面_查詢->click();
    EXPECT_EQ(f->目前模式(), u("修改"));
    for (const char* k : {"reload", "del", "save", "first", "previous", "next", "last"})
        EXPECT_TRUE(f->按鈕(QString::fromUtf8(k))->isEnabled()) << k;
    f->執行按鈕(u("search"));
    f->執行按鈕(u("print"));
    f->pic列印->ssc回前畫面_列印->click();
    EXPECT_EQ(f->目前模式(), u("查詢"));
    f->pic查詢明細表->scmd回前畫面_查詢->click();
    EXPECT_EQ(f->目前模式(), u("列印"));
    f->執行按鈕(u("add"));
    f->執行按鈕(u("print"));
    f->pic列印->ssc回前畫面_列印->click();
    EXPECT_EQ(f->目前模式(), u("新增"));
    EXPECT_TRUE(f->按鈕(u("save"))->isEnabled());
    // A new slip can be saved but not deleted, so returning to add mode must restore exactly that
    // state of the toolbar.
    EXPECT_FALSE(f->按鈕(u("del"))->isEnabled());
}

TEST_F(進貨週邊表單, 速查找不到時以條件進入查詢) {
    QString N, C;
    主選單::註冊功能表單(u("frm速查_銷貨"), [&] { return new 速查替身(&N, &C); });
    auto* f = 開啟();
    struct 例 {
        QString N, C;
        int 選項;
        QString 方塊0;
    };
    // When a number is given it fills the query, even with a vendor beside it; the vendor is used
    // when the number is empty. The list opens empty but with the conditions in place, ready to be
    // changed.
    for (const 例& e :
         QList<例>{{u("999"), u("甲廠"), 0, u("999")}, {u(""), u("無此廠"), 1, u("無此廠")}}) {
        N = e.N;
        C = e.C;
        f->側邊按鈕(u("速查"));
        auto* p = f->pic查詢明細表;
        EXPECT_EQ(f->目前模式(), u("查詢"));
        EXPECT_TRUE(p->sopt查詢條件[e.選項]->isChecked());
        EXPECT_EQ(p->txt查詢內容[0]->text(), e.方塊0);
        EXPECT_EQ(p->txt查詢內容[2]->text(), u("1140101"));
        EXPECT_EQ(f->狀態面板(2)->text(), u("0"));
        EXPECT_FALSE(f->按鈕(u("del"))->isEnabled());
    }
    N.clear();
    C.clear();
    f->側邊按鈕(u("速查"));  // both empty: nothing
    EXPECT_EQ(f->目前模式(), u("查詢"));
    主選單::取消註冊功能表單(u("frm速查_銷貨"));
}

// ---- History take-over -------------------------------------------------------

TEST_F(進貨週邊表單, 帶入歷史明細接在最大序之後並重算合計) {
    單(u("114030009"), u("1140303"), 0);
    // The gap between 2 and 5 matters: new lines must continue from the highest number, so they
    // become 6, 7 and 8. Counting the lines instead would give 4 and then collide with the stored
    // 5.
    for (int 序 : {1, 2, 5})
        加(cn, "進貨明細",
           {{"進貨單號", u("114030009")},
            {"序", 序},
            {"產品代號", u("B")},
            {"產品名稱", u("B名")},
            {"數量", u("2")},
            {"單價", u("4")},
            {"小計", u("8")},
            {"成本價格", u("3")}});
    加(cn, "廠商詢價記錄",
       {{"廠商代號", u("V1")},
        {"產品代號", u("A")},
        {"調價日期", u("")},
        {"數量", u("3")},
        {"單價", u("2.5")}});
    加(cn, "廠商詢價記錄",
       {{"廠商代號", u("V1")},
        {"產品代號", u("B")},
        {"調價日期", u("1140201")},
        {"數量", u("1")},
        {"單價", u("5")}});
    auto* f = 開啟();
    ASSERT_TRUE(f->依進貨單號顯示資料(u("114030009")));
    auto* 表 = f->fml明細;
    ASSERT_EQ(f->m明細筆數, 3);
    // Three purchase lines of the vendor's history.
    在模態視窗中<frm歷史資料視窗_進貨>([](frm歷史資料視窗_進貨& w) {
        // The newest slip comes first in the history, so these three rows are the lines of this
        // very slip, each 2 × 4 = 8.
        for (int r : {1, 2, 3}) 按滑鼠(w.MSHFlexGrid1, Qt::LeftButton, r);
        按滑鼠(w.MSHFlexGrid1, Qt::RightButton, 1);
    });
    f->scmd查歷史->click();
    EXPECT_EQ(交接區().g視窗模式, u("全部"));
    EXPECT_EQ(交接區().g客戶廠商代號, u("V1"));
    EXPECT_EQ(交接區().g客戶廠商名稱, u("甲廠"));
    ASSERT_EQ(f->m明細筆數, 6);
    EXPECT_EQ(表->數值(4, 1), 6);
    EXPECT_EQ(表->數值(5, 1), 7);
    EXPECT_EQ(表->數值(6, 1), 8);
    EXPECT_EQ(表->文字(4, 2), u("B"));
    EXPECT_EQ(表->數值(4, 9), 6);  // 2 × 3
    // Three old and three new lines of 8 make 48. The tax of 5 % is 2.4, rounded to 2, which gives
    // the total of 50 and replaces the stored amounts.
    EXPECT_EQ(f->txt合計->text(), u("48"));
    EXPECT_EQ(f->txt總計->text(), u("50"));
    // Enquiries: the undated one and the one after it both come in.
    在模態視窗中<frm歷史資料視窗_進貨>([](frm歷史資料視窗_進貨& w) {
        按滑鼠(w.MSHFlexGrid1, Qt::LeftButton, 1);
        按滑鼠(w.MSHFlexGrid1, Qt::LeftButton, 2);
        按滑鼠(w.MSHFlexGrid1, Qt::RightButton, 1);
    });
    f->scmd查詢價->click();
    ASSERT_EQ(f->m明細筆數, 8);
    EXPECT_EQ(表->文字(7, 2), u("A"));
    EXPECT_EQ(表->數值(7, 1), 9);
    EXPECT_EQ(表->文字(8, 2), u("B"));
    EXPECT_EQ(表->數值(7, 9), 30);  // 3 × A's cost 10
    // Cancelled: nothing changes.
    在模態視窗中<frm歷史資料視窗_進貨>([](frm歷史資料視窗_進貨& w) { w.scmd離開->click(); });
    f->附屬工具列->按鈕(u("查尾筆"))->trigger();
    // The mode is set before the window opens, so it stays changed after a cancel, while the slip
    // keeps its eight lines.
    EXPECT_EQ(交接區().g視窗模式, u("進貨"));
    EXPECT_EQ(f->m明細筆數, 8);
}

}  // namespace

int main(int argc, char** argv) {
    // The platform has to be chosen before the application object exists, because Qt loads its
    // platform plugin at construction. With it the tests need no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
