// The receipt layouts on the page model: the check slip's pages of 24 lines
// per receipt with the count and the signature boxes, and a list's heading,
// lines, count and sums.

#include <gtest/gtest.h>

#include <memory>

#include "core/工作階段.h"
#include "receivables/rpt收款清單.h"
#include "receivables/rpt收款銷帳核對單.h"
#include "receivables/收款列印.h"
#include "support/暫存資料庫.h"
#include "support/版面檢查.h"

namespace {

// Lays out check slips and receipt lists from a temporary database and reads the printed text back
// from the finished pages by item name. The check slip goes through stored work rows: they are
// filled for a session, read back and handed to the layout as an array. The lists are instead
// created from a connection string and a condition, then loaded and run. 文字們 gathers the texts of
// all items sharing a name, which is how repeated lines are counted and compared.
QStringList 文字們(const 報表頁& 頁, const QString& 名稱) {
    QStringList r;
    for (const 繪製項* 項 : 頁.尋找(名稱)) r << 項->內容;
    return r;
}

class 收款版面 : public ::testing::Test {
  protected:
    暫存資料庫 db;
    資料庫連線 cn{db.連線字串()};

    void SetUp() override {
        // The check slip is handed no company name by the tests, so its heading depends on this
        // session value; the lists get theirs as an argument.
        g().g公司名稱 = QStringLiteral("測試有限公司");
        cn.執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱) VALUES ('C1', '甲商')");
    }
    // The receipt's month is 11403 but its lines' is 11402, so a printed month shows which of the
    // two it came from. With 行數 0 the receipt has no lines at all.
    void 加收款(const QString& 號, int 行數, const QString& 匯款 = "0") {
        cn.執行("INSERT INTO 收款銷帳資料 (銷帳單號, 客戶代號, 日期, 支票金額, 現金, 合計, 收款未銷, 匯款, "
                "請款年月) VALUES (?, 'C1', '1140305', 1500, 2500, 4000, 0, ?, '11403')",
                {號, 匯款});
        for (int i = 1; i <= 行數; ++i)
            cn.執行("INSERT INTO 收款銷帳明細 (銷帳單號, 序, 請款年月, 銷貨單號, 應收金額, 本次沖帳, 折讓金額) "
                    "VALUES (?, ?, '11402', ?, '12000', '1500', '0')",
                    {號, i, QStringLiteral("S%1").arg(i)});
    }
    // Filling replaces the session's earlier rows, so repeated calls under the same session name
    // do not add up. The layout must be loaded and given its rows before it runs.
    std::unique_ptr<rpt收款銷帳核對單> 核對單(const QString& 起, const QString& 迄) {
        收款列印::條件 c;
        c.依日期 = false;
        c.單號起 = 起;
        c.單號迄 = 迄;
        收款列印::填入核對單(cn, "站", c);
        const 資料集 rs = 收款列印::讀取核對單(cn, "站");
        auto r = std::make_unique<rpt收款銷帳核對單>();
        r->載入();
        r->取得欲列印陣列資料(列印陣列::由列建立(rs.全部列()));
        r->執行();
        return r;
    }
};

TEST_F(收款版面, 核對單每頁二十四行) {
    加收款("R1", 5, "1");
    加收款("R2", 25);
    加收款("R3", 0);
    // Lines are padded with blanks to full sheets of 24, but the count takes in real lines only
    // and runs on through the receipt: R2's 25 lines fill 48 rows, showing 24 on the first page
    // and 25 on the second. R3 still gets one blank sheet, with count 0.
    const struct {
        const char* 號;
        int 頁數;
        QStringList 筆數;
    } 例[] = {{"R1", 1, {"5"}}, {"R2", 2, {"24", "25"}}, {"R3", 1, {"0"}}};
    for (const auto& e : 例) {
        auto r = 核對單(e.號, e.號);
        報表文件& 文件 = *r->文件();
        ASSERT_EQ(文件.頁數(), e.頁數) << e.號;
        for (int p = 0; p < e.頁數; ++p) {
            const 報表頁 頁 = 文件.頁(p);
            // Blank padding rows also place this item, so even R3's page has 24 of them.
            EXPECT_EQ(文字們(頁, "fld送貨單號").size(), 24) << e.號 << p;
            EXPECT_EQ(文字們(頁, "fld筆數"), QStringList{e.筆數[p]}) << e.號 << p;
            EXPECT_EQ(頁.文字("fld銷帳單號"), e.號);
            EXPECT_EQ(頁.文字("fld公司名稱"), "測試有限公司");
            EXPECT_TRUE(頁.含有("lbl簽1上"));
        }
    }
    auto r = 核對單("R1", "R1");
    const 報表頁 頁 = r->文件()->頁(0);
    EXPECT_EQ(頁.文字("fld銷帳日期"), "114/03/05");
    EXPECT_EQ(頁.文字("fld客戶簡稱"), "C1  甲商");
    // The cheque amount prints without a thousands separator, unlike the total below.
    EXPECT_EQ(頁.文字("fld支票金額"), "1500");
    EXPECT_EQ(頁.文字("fld合計"), "4,000");
    EXPECT_EQ(頁.文字("fld匯款"), "V");
    EXPECT_EQ(文字們(頁, "fld應收金額").first(), "12,000");
    EXPECT_EQ(文字們(頁, "fld年月").first(), "114/02");
    // Two receipts: each on its own page, the second counting afresh.
    r = 核對單("R1", "R3");
    // The range takes in R2 as well: 1 + 2 + 1 pages make 4, and index 3 is R3's only page.
    ASSERT_EQ(r->文件()->頁數(), 4);
    EXPECT_EQ(文字們(r->文件()->頁(3), "fld筆數"), QStringList{"0"});
    EXPECT_EQ(r->文件()->頁(3).文字("fld銷帳單號"), "R3");
}

TEST_F(收款版面, 清單合計與件數) {
    加收款("R1", 1, "1");
    加收款("R2", 1);
    收款列印::條件 c;
    c.日期起 = "1140301";
    std::unique_ptr<收款清單版面> r(
        建立收款清單(收款列印::報表::明細表, db.連線字串(), c, QStringLiteral("測試有限公司")));
    r->載入();
    報表文件& 文件 = r->執行();
    ASSERT_EQ(文件.頁數(), 1);
    const 報表頁 頁 = 文件.頁(0);
    EXPECT_EQ(頁.文字("lbl標題"), "收款銷帳明細表");
    EXPECT_EQ(頁.文字("txt範圍起"), "114/03/01");
    // The end date was left unset, which prints as all nines and limits nothing.
    EXPECT_EQ(頁.文字("txt範圍迄"), "999/99/99");
    EXPECT_EQ(文字們(頁, "fld銷帳單號"), (QStringList{"R1", "R2"}));
    EXPECT_EQ(文字們(頁, "txt匯款"), (QStringList{"V", ""}));
    EXPECT_EQ(頁.文字("txt筆數"), "2");
    // Two receipts of 4000 each; the cheque sum below is likewise 2 x 1500.
    EXPECT_EQ(頁.文字("txt合計合計"), "8,000");
    EXPECT_EQ(頁.文字("txt合計支票金額"), "3,000");
    // The deduction list takes its title from the reason.
    cn.執行("UPDATE 收款銷帳明細 SET 折讓金額 = '30', 備註 = '運費扣款' WHERE 銷帳單號 = 'R1'");
    // The reason need only occur within the remark 運費扣款. R2, with an allowance of 0 and no remark,
    // drops out, leaving one line and a sum of 30.
    c.銀行或理由 = "運費";
    std::unique_ptr<收款清單版面> d(
        建立收款清單(收款列印::報表::扣款折讓表, db.連線字串(), c, QStringLiteral("測試有限公司")));
    d->載入();
    報表文件& 扣 = d->執行();
    ASSERT_EQ(扣.頁數(), 1);
    EXPECT_EQ(扣.頁(0).文字("lbl標題"), "運費明細表");
    EXPECT_EQ(扣.頁(0).文字("txt合計折讓金額"), "30");
    EXPECT_EQ(扣.頁(0).文字("txt筆數"), "1");
}

// A receipt's ten-digit number and its date print whole in their columns of
// the detail and open-amount lists, as numbered by the program (1151219001).
TEST_F(收款版面, 清單的單號與日期容得下) {
    // The open amount of 10 gives the open-amount list a receipt to print too.
    cn.執行("INSERT INTO 收款銷帳資料 (銷帳單號, 客戶代號, 日期, 支票金額, 現金, 合計, 收款未銷, 匯款, "
            "請款年月, 到期日) VALUES ('1151219001', 'C1', '1151219', 1500, 2500, 4000, 10, '0', "
            "'11512', '1151231')");
    收款列印::條件 c;
    for (const auto r : {收款列印::報表::明細表, 收款列印::報表::未銷明細表}) {
        std::unique_ptr<收款清單版面> v(建立收款清單(r, db.連線字串(), c, QStringLiteral("測試有限公司")));
        v->載入();
        報表文件& 文件 = v->執行();
        ASSERT_GE(文件.頁數(), 1);
        QStringList 問題;
        // Findings of both checks are joined, but only those naming the number or date column
        // count here; trouble in other columns does not fail this test.
        for (const QString& q : 版面檢查::頁面問題(文件.頁(0), &文件) + 頁面版面缺失(文件.頁(0), &文件))
            if (q.contains("fld銷帳單號") || q.contains("fld日期")) 問題 << q;
        EXPECT_TRUE(問題.isEmpty()) << int(r) << "\n" << 問題.join('\n').toStdString();
    }
}

}  // namespace
