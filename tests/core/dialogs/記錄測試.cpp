// The change-log viewer: each kind reads its own table, oldest first, and the
// window shows the rows with the cursor on the newest.
#include <QPushButton>
#include <QScreen>

#include "core/frm記錄.h"
#include "core/異動記錄.h"
#include "platform/database/資料庫.h"
#include "platform/grid/試算表格.h"
#include "對話測試工具.h"
#include "core/表單交接.h"

namespace {

// Checks how change-log rows are read for a document kind and shown in a modal window. The tests
// insert rows straight into the log tables. They then either call the reader with a kind and a
// number, or put both into the shared hand-over area and open the dialog, which finds its document
// there. The hand-over fields must therefore be filled before the dialog exists. What the grid
// holds is checked inside the callback of 模態執行, while the window is open.
class 異動記錄測試 : public 對話測試 {
  protected:
    // The table and column names are spliced into the text because SQL placeholders can stand only
    // for values. The four values are bound, so a number such as A'1 arrives unchanged.
    void 加入(const char* 表格, const char* 單號欄, const QString& 單號, int 序,
              const QString& 人員, const QString& 時間) {
        資料庫連線 cn(g().g連線字串);
        cn.執行(QStringLiteral("INSERT INTO %1 (%2, 序, 人員, 時間) VALUES (?, ?, ?, ?)")
                    .arg(u(表格), u(單號欄)),
                {單號, 序, 人員, 時間});
    }
};

struct 種類案例 {
    const char* 種類;
    const char* 表格;
    // Not derivable from the kind: 收款 reads 記錄_收款 by 銷帳單號.
    const char* 單號欄;
};

class 各種類記錄 : public 異動記錄測試, public ::testing::WithParamInterface<種類案例> {};

TEST_P(各種類記錄, 只讀自己的記錄表) {
    const 種類案例& c = GetParam();
    // All five tables are filled whichever kind is under test. A reader that went to a wrong table
    // would still find one row, but with another kind's name as its user.
    const 種類案例 全部[] = {{"銷貨", "記錄_銷貨", "銷貨單號"},
                             {"進貨", "記錄_進貨", "進貨單號"},
                             {"報價", "記錄_報價", "報價單號"},
                             {"收款", "記錄_收款", "銷帳單號"},
                             {"付款", "記錄_付款", "付款單號"}};
    // The same number in every table, each with its own user.
    for (const 種類案例& t : 全部)
        加入(t.表格, t.單號欄, u("A001"), 1, u(t.種類), u("1130101-08:00:00"));
    const auto 表 = 異動記錄::依種類(u(c.種類));
    ASSERT_TRUE(表);
    EXPECT_EQ(表->表格, u(c.表格));
    EXPECT_EQ(表->單號欄, u(c.單號欄));
    const auto 列 = 異動記錄::讀取(g().g連線字串, u(c.種類), u("A001"));
    ASSERT_EQ(列.size(), 1);
    EXPECT_EQ(列[0].人員, u(c.種類));
}

// A kind added here also needs a row in the list inside the test, or its table stays empty and the
// size check fails.
INSTANTIATE_TEST_SUITE_P(表, 各種類記錄,
                         ::testing::Values(種類案例{"銷貨", "記錄_銷貨", "銷貨單號"},
                                           種類案例{"進貨", "記錄_進貨", "進貨單號"},
                                           種類案例{"報價", "記錄_報價", "報價單號"},
                                           種類案例{"收款", "記錄_收款", "銷帳單號"},
                                           種類案例{"付款", "記錄_付款", "付款單號"}));

// Rows go in newest first, so insertion order cannot pass for sorted order. 甲 and 乙 share a time
// and are split by 序 1 and 2.
TEST_F(異動記錄測試, 依時間再依序排列並去除空白) {
    加入("記錄_銷貨", "銷貨單號", u("113050001"), 3, u(" 丙 "), u("1130502-09:00:00"));
    加入("記錄_銷貨", "銷貨單號", u("113050001"), 2, u("乙"), u("1130501-10:00:00"));
    加入("記錄_銷貨", "銷貨單號", u("113050001"), 1, u("甲"), u("1130501-10:00:00"));
    // Another document with the earliest time: it would head the list if the number were not part
    // of the condition.
    加入("記錄_銷貨", "銷貨單號", u("113050002"), 1, u("他人"), u("1130101-10:00:00"));
    const auto 列 = 異動記錄::讀取(g().g連線字串, u("銷貨"), u("113050001"));
    ASSERT_EQ(列.size(), 3);
    EXPECT_EQ(列[0].人員, u("甲"));  // same second: by 序
    EXPECT_EQ(列[1].人員, u("乙"));
    EXPECT_EQ(列[2].人員, u("丙"));
    EXPECT_EQ(列[2].時間, u("1130502-09:00:00"));
}

TEST_F(異動記錄測試, 單號是參數不是語法) {
    加入("記錄_銷貨", "銷貨單號", u("A'1"), 1, u("甲"), u("1130501-10:00:00"));
    EXPECT_EQ(異動記錄::讀取(g().g連線字串, u("銷貨"), u("A'1")).size(), 1);
    // Spliced into the statement, this text would make the condition true for the row of A'1.
    // Bound, it is just a number that no row has.
    EXPECT_TRUE(異動記錄::讀取(g().g連線字串, u("銷貨"), u("' OR '1'='1")).isEmpty());
}

TEST_F(異動記錄測試, 不明的種類是錯誤) {
    // The lookup answers an unknown kind with an empty result, while the reader throws.
    EXPECT_FALSE(異動記錄::依種類(u("傳票")));
    EXPECT_THROW(異動記錄::讀取(g().g連線字串, u("傳票"), u("A")), 資料庫錯誤);
}

TEST_F(異動記錄測試, 沒有記錄時顯示一列空白) {
    交接區().g單據種類 = u("銷貨");
    交接區().g單據號碼 = u("113059999");
    frm記錄 d;
    EXPECT_TRUE(d.isModal());
    EXPECT_EQ(d.windowTitle(), u("記錄"));
    EXPECT_EQ(d.fml明細->欄數(), 2);
    EXPECT_EQ(d.fml明細->欄標題(1), u("人員"));
    EXPECT_EQ(d.fml明細->欄標題(2), u("時間(年月日-時:分:秒)"));
    EXPECT_EQ(d.scmd取消->text(), u("離開"));
    模態執行(d, [&] {
        EXPECT_EQ(d.記錄筆數(), 0);
        // The grid keeps one blank row, so its row count is 1 although there are no records. 記錄筆數
        // and 最後使用列 tell the two cases apart.
        EXPECT_EQ(d.fml明細->列數(), 1);
        EXPECT_EQ(d.fml明細->最後使用列(), 0);
        EXPECT_EQ(d.fml明細->目前列(), 1);
    });
    EXPECT_TRUE(訊息.紀錄().isEmpty());
}

// The sizes are in twips, 1440 to the inch. At 96 dpi, 2750 becomes 183 pixels and 400 becomes 27.
TEST_F(異動記錄測試, 視窗頂端在螢幕頂端下2750點且列高400點) {
    加入("記錄_銷貨", "銷貨單號", u("113050001"), 1, u("甲"), u("1130501-10:00:00"));
    交接區().g單據種類 = u("銷貨");
    交接區().g單據號碼 = u("113050001");
    frm記錄 d;
    模態執行(d, [&] {
        ASSERT_TRUE(d.screen());
        EXPECT_EQ(d.frameGeometry().top() - d.screen()->geometry().top(),
                  qRound(2750 * d.logicalDpiY() / 1440.0));
        EXPECT_EQ(d.fml明細->列高(), qRound(400 * d.fml明細->logicalDpiY() / 1440.0));
    });
}

TEST_F(異動記錄測試, 一筆記錄時游標在第一列) {
    加入("記錄_報價", "報價單號", u("113050007"), 1, u("甲"), u("1130501-10:00:00"));
    交接區().g單據種類 = u("報價");
    交接區().g單據號碼 = u("113050007");
    frm記錄 d;
    模態執行(d, [&] {
        EXPECT_EQ(d.記錄筆數(), 1);
        EXPECT_EQ(d.fml明細->列數(), 1);
        EXPECT_EQ(d.fml明細->文字(1, 1), u("甲"));
        EXPECT_EQ(d.fml明細->目前列(), 1);
        // Column 1 for a single row; the tests with two and five rows expect column 2.
        EXPECT_EQ(d.fml明細->目前欄(), 1);
    });
}

TEST_F(異動記錄測試, 兩筆記錄時游標在第二列的時間) {
    加入("記錄_付款", "付款單號", u("P01"), 1, u("甲"), u("1130501-10:00:00"));
    加入("記錄_付款", "付款單號", u("P01"), 2, u("乙"), u("1130502-10:00:00"));
    交接區().g單據種類 = u("付款");
    交接區().g單據號碼 = u("P01");
    frm記錄 d;
    模態執行(d, [&] {
        EXPECT_EQ(d.記錄筆數(), 2);
        EXPECT_EQ(d.fml明細->目前列(), 2);
        EXPECT_EQ(d.fml明細->目前欄(), 2);
        EXPECT_EQ(d.fml明細->文字(2, 1), u("乙"));
    });
}

TEST_F(異動記錄測試, 五筆記錄由舊到新且游標在最新一筆) {
    // The digit completes the day: i = 3 gives 1130503-08:00:00.
    for (int i = 1; i <= 5; ++i)
        加入("記錄_進貨", "進貨單號", u("1130500003"), i, QString(u("使用者%1")).arg(i),
             QString(u("113050%1-08:00:00")).arg(i));
    交接區().g單據種類 = u("進貨");
    交接區().g單據號碼 = u("1130500003");
    frm記錄 d;
    const int r = 模態執行(d, [&] {
        EXPECT_EQ(d.記錄筆數(), 5);
        EXPECT_EQ(d.fml明細->列數(), 5);
        for (int i = 1; i <= 5; ++i) {
            EXPECT_EQ(d.fml明細->文字(i, 1), QString(u("使用者%1")).arg(i));
            EXPECT_EQ(d.fml明細->文字(i, 2), QString(u("113050%1-08:00:00")).arg(i));
        }
        EXPECT_EQ(d.fml明細->目前列(), 5);
        EXPECT_EQ(d.fml明細->目前欄(), 2) << "the time of the newest save";
        EXPECT_EQ(d.focusWidget(), d.fml明細);
        按(d.fml明細, Qt::Key_Escape);  // no effect
        // Needed because closing by Escape would also give Rejected, and the result alone could
        // not show which key or button ended the dialog.
        EXPECT_TRUE(d.isVisible());
        d.scmd取消->click();
    });
    EXPECT_EQ(r, QDialog::Rejected);
}

TEST_F(異動記錄測試, 讀取失敗顯示錯誤且表格空白) {
    {
        資料庫連線 cn(g().g連線字串);
        cn.執行(u("DROP TABLE 記錄_收款"));
    }
    交接區().g單據種類 = u("收款");
    交接區().g單據號碼 = u("1130507001");
    frm記錄 d;
    const int r = 模態執行(d, [&] {
        EXPECT_EQ(d.記錄筆數(), 0);
        EXPECT_EQ(d.fml明細->最後使用列(), 0);
    });
    // A failed read reports one error and leaves the window open for the user to close.
    EXPECT_EQ(r, 仍開啟);
    ASSERT_EQ(訊息.紀錄().size(), 1);
    EXPECT_EQ(訊息.最後標題(), u("顯示資料錯誤"));
    EXPECT_EQ(訊息.紀錄().last().圖示, 訊息圖示::錯誤);
}

}  // namespace
