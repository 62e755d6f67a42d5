// The open-item layouts through the page model, on the rows their dialogs
// read from the fixture book.

#include <gtest/gtest.h>

#include <QApplication>

#include "openitems/未結列印.h"
#include "openitems/未結報表.h"
#include "openitems/未結版面.h"
#include "platform/database/資料庫.h"
#include "platform/reporting/報表版面.h"
#include "未結測試資料.h"

using namespace 未結報表;

namespace {

class 未結版面測試 : public ::testing::Test {
  protected:
    void SetUp() override { 資料.建立(); }
    // The texts of a control on every page, in print order.
    QStringList 文字(const QString& 版面名, const 語法& q, const QString& 控制項,
                     未結列印::版面參數 p = {}) {
        資料庫連線 cn(資料.庫.連線字串());
        const 列印陣列 列 = 未結列印::讀取(cn, q);
        auto 版面 = 建立未結版面(版面名, p);
        EXPECT_TRUE(版面);
        版面->載入();
        版面->取得欲列印陣列資料(列);
        報表文件& 文件 = 版面->執行();
        QStringList r;
        for (int i = 0; i < 文件.頁數(); ++i)
            for (const auto* 項 : 文件.頁(i).尋找(控制項)) r.append(文件.解析文字(*項));
        return r;
    }
    未結測試資料 資料;
};

TEST_F(未結版面測試, 遮罩由右放入數字) {
    EXPECT_EQ(未結版面::遮罩("11301", false), "113/01");
    EXPECT_EQ(未結版面::遮罩("9999999", true), "999/99/99");
    EXPECT_EQ(未結版面::遮罩("", true), "");
}

TEST_F(未結版面測試, 未收款明細表小計在客戶末行且已收扣折讓) {
    const auto q = 明細語法({.起 = "11301", .末 = "11301", .代號起 = "C1", .代號末 = "C1"});
    // S001: 180 receivable, 120 received of which 20 allowance, 60 open; S002 a return.
    EXPECT_EQ(文字("rpt未收款明細表_全銜", q, "fld已收金額"), (QStringList{"100", "0"}));
    EXPECT_EQ(文字("rpt未收款明細表_全銜", q, "txt折讓"), (QStringList{"20", "0"}));
    EXPECT_EQ(文字("rpt未收款明細表_全銜", q, "txt小計"), QStringList{"7.5"});
    EXPECT_EQ(文字("rpt未收款明細表_全銜", q, "txt客戶代號"), QStringList{"C1"});
}

TEST_F(未結版面測試, 印明細數量依數字格式化且合計每單一次) {
    const auto q = 明細語法({.起 = "11301", .末 = "11301", .代號起 = "C1", .代號末 = "C1", .印明細 = true});
    EXPECT_EQ(文字("rpt未收款明細表_印明細", q, "txt數量"), (QStringList{"1.5", "3", "2"}));
    EXPECT_EQ(文字("rpt未收款明細表_印明細", q, "txt應收稅額合計"), QStringList{"28"});
    EXPECT_EQ(文字("rpt未收款明細表_印明細", q, "txt客戶總計"), QStringList{"8"});
}

TEST_F(未結版面測試, 未請款明細表退貨為負與總計) {
    const auto q = 未請款語法({.日起 = "1130101", .日末 = "", .代號起 = "C1", .代號末 = "C1"});
    EXPECT_EQ(文字("rpt未請款明細表", q, "txt小計"), (QStringList{"60", "90", "-50"}));
    EXPECT_EQ(文字("rpt未請款明細表", q, "txt銷貨單號"), (QStringList{"S001 銷", "S002 退"}));
    EXPECT_EQ(文字("rpt未請款明細表", q, "txt合計"), QStringList{"100"});
}

TEST_F(未結版面測試, 帳齡未收合計在群組末行) {
    const auto q = 帳齡語法({.月起 = "11301", .月末 = "11302", .含已結 = true});
    EXPECT_EQ(文字("rpt未收帳齡分析_客戶", q, "txt未收合計"), (QStringList{"8", "1,060", "5"}));
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
