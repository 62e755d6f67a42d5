// The open-item layouts through the page model, on the rows their dialogs
// read from the fixture book.

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <functional>
#include <vector>

#include "openitems/未結列印.h"
#include "openitems/未結報表.h"
#include "openitems/未結版面.h"
#include "platform/database/資料庫.h"
#include "platform/reporting/報表版面.h"
#include "support/頁面檢查.h"
#include "未結測試資料.h"

using namespace 未結報表;

namespace {

class 未結版面測試 : public ::testing::Test {
  protected:
    void SetUp() override { 資料.建立(); }
    // The texts of a control on every page, in print order.
    QStringList 文字(const QString& 版面名, const 語法& q, const QString& 控制項,
                     未結列印::版面參數 p = {}) {
        QStringList r;
        for (const auto& [頁, 項] : 項目(版面名, q, 控制項, p)) r.append(項.內容);
        return r;
    }
    // The printed items of a control on every page with their page index, in
    // print order (texts resolved).
    std::vector<std::pair<int, 繪製項>> 項目(const QString& 版面名, const 語法& q, const QString& 控制項,
                                             未結列印::版面參數 p = {}) {
        資料庫連線 cn(資料.庫.連線字串());
        const 列印陣列 列 = 未結列印::讀取(cn, q);
        auto 版面 = 建立未結版面(版面名, p);
        EXPECT_TRUE(版面);
        std::vector<std::pair<int, 繪製項>> r;
        if (!版面) return r;
        版面->載入();
        版面->取得欲列印陣列資料(列);
        報表文件& 文件 = 版面->執行();
        for (int i = 0; i < 文件.頁數(); ++i)
            for (const auto* 項 : 文件.頁(i).尋找(控制項)) {
                繪製項 v = *項;
                v.內容 = 文件.解析文字(*項);
                r.emplace_back(i, v);
            }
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

// A kind from an older file read as every reader reads it: 退回 on a slip
// holding a return's figures a return, a padded 銷貨 and a blank kind on one
// holding a sale's sales.
TEST_F(未結版面測試, 未請款明細表舊檔單別依存檔符號) {
    資料.客戶("C9", "玖");
    const struct {
        const char *號, *別;
        int 額;
    } 單們[] = {{"U1", "退回", -50}, {"U2", "銷貨 ", 30}, {"U3", "", 40}};
    for (const auto& e : 單們) {
        const int 正 = std::abs(e.額);
        資料.執行("INSERT INTO 銷貨資料 (銷貨單號, 單別, 異動日期, 客戶代號, 合計, 總計, 應收合計, "
                  "應收總計, 請款年月, 請款) VALUES (?, ?, '1130105', 'C9', ?, ?, ?, ?, '11301', 'N')",
                  {e.號, e.別, 正, 正, e.額, e.額});
        資料.執行("INSERT INTO 銷貨明細 (銷貨單號, 序, 產品代號, 數量, 單價, 小計, 應收數量, 應收小計) "
                  "VALUES (?, 1, 'P1', '1', ?, ?, ?, ?)",
                  {e.號, 正, 正, e.額 < 0 ? -1 : 1, e.額});
    }
    const auto q = 未請款語法({.日起 = "1130101", .日末 = "", .代號起 = "C9", .代號末 = "C9"});
    EXPECT_EQ(文字("rpt未請款明細表", q, "txt小計"), (QStringList{"-50", "30", "40"}));
    EXPECT_EQ(文字("rpt未請款明細表", q, "txt合計"), QStringList{"20"});
}

TEST_F(未結版面測試, 帳齡未收合計在群組末行) {
    const auto q = 帳齡語法({.月起 = "11301", .月末 = "11302", .含已結 = true});
    EXPECT_EQ(文字("rpt未收帳齡分析_客戶", q, "txt未收合計"), (QStringList{"8", "1,060", "5"}));
}


// Every layout the dialogs can name prints the rows its own selection reads,
// with the heading on each page and the range placed through its mask.
struct 版面案例 {
    const char* 名稱;
    std::function<語法()> 選取;
    bool 月份;
    const char* 控制項;
    QStringList 預期;
    // The heading's range (the monthly totals print their page's month).
    const char* 範圍控制項 = "txt日期_起";
    const char* 範圍 = "113/01";
};

TEST_F(未結版面測試, 每個版面印其選取的列) {
    const 明細條件 收{.起 = "11301", .末 = "11302", .含已結 = true};
    const 明細條件 付{.帳 = 帳別::應付, .起 = "11301", .末 = "11302", .含已結 = true};
    const std::vector<版面案例> 案例{
        {"rpt未收款明細表_全銜", [&] { return 明細語法(收); }, true, "txt銷貨單號",
         {"S001", "S002", "S003", "S004", "S005", "S006"}},
        {"rpt未收款明細表", [&] { return 明細語法(收); }, true, "txt銷貨單號",
         {"S001", "S002", "S003", "S004", "S005", "S006"}},
        {"rpt未付款明細表_全銜", [&] { return 明細語法(付); }, true, "txt進貨單號",
         {"B001", "B002", "B004"}},
        {"rpt未付款明細表", [&] { return 明細語法(付); }, true, "txt進貨單號",
         {"B001", "B002", "B004"}},
        {"rpt每月請款總表", [] { return 每月語法({.月起 = "11301", .月末 = "11302"}); }, true,
         "txt客戶代號", {"C1", "C2", "CX", "C1"}, "fld請款年月", "113 年 1 月"},
        {"rpt每月請款總表1", [] { return 每月語法({.月起 = "11301", .月末 = "11302"}); }, true,
         "txt項次", {"1", "2", "3", "1"}, "fld請款年月", "113 年 1 月"},
        {"rpt每月付款總表",
         [] { return 每月語法({.帳 = 帳別::應付, .月起 = "11301", .月末 = "11302"}); }, true,
         "txt廠商代號", {"V1", "V2"}, "fld請款年月", "113 年 1 月"},
        {"rpt未付帳齡分析_廠商",
         [] { return 帳齡語法({.帳 = 帳別::應付, .月起 = "11301", .月末 = "11302", .含已結 = true}); },
         true, "txt廠商代號", {"V1", "V2"}},
        {"rpt未付帳齡分析_年月",
         [] {
             return 帳齡語法(
                 {.帳 = 帳別::應付, .月起 = "11301", .月末 = "11302", .依年月 = true, .含已結 = true});
         },
         true, "txt付款年月", {"113/01", "113/02"}},
    };
    for (const auto& c : 案例) {
        SCOPED_TRACE(c.名稱);
        未結列印::版面參數 p;
        p.月份 = c.月份;
        p.起 = "11301";
        p.末 = "11302";
        const QStringList 全 = 文字(c.名稱, c.選取(), c.控制項, p);
        QStringList 有;
        for (const auto& t : 全)
            if (!t.isEmpty()) 有.append(t);
        EXPECT_EQ(有, c.預期);
        EXPECT_EQ(文字(c.名稱, c.選取(), c.範圍控制項, p).value(0), QString::fromUtf8(c.範圍));
    }
}

TEST_F(未結版面測試, 帳齡欄頭文字) {
    struct 案例 {
        const char* 名稱;
        帳別 帳;
        std::vector<std::pair<const char*, const char*>> 欄頭;
    };
    const std::vector<案例> 案例們{
        {"rpt未收帳齡分析_年月",
         帳別::應收,
         {{"Label17", "年月"},
          {"Label20", "代  號"},
          {"Label3", "客戶簡稱"},
          {"Label11", "聯絡電話"},
          {"Label21", "稅前金額"},
          {"Label22", "稅  額"},
          {"Label5", "應收金額"},
          {"Label12", "已收金額"},
          {"Label2", "折  讓"},
          {"Label14", "未收金額"},
          {"Label19", "未收合計"}}},
        {"rpt未付帳齡分析_廠商",
         帳別::應付,
         {{"Label17", "年月"},
          {"Label20", "代  號"},
          {"Label3", "廠商簡稱"},
          {"Label11", "聯 絡 電 話"},
          {"Label5", "應付金額"},
          {"Label12", "已付金額"},
          {"Label2", "折讓金額"},
          {"Label14", "未付金額"},
          {"Label19", "未付合計"},
          {"Label21", nullptr},
          {"Label22", nullptr}}},
    };
    for (const auto& c : 案例們) {
        SCOPED_TRACE(c.名稱);
        const auto q = 帳齡語法({.帳 = c.帳, .月起 = "11301", .月末 = "11302", .含已結 = true});
        for (const auto& [標籤, 文] : c.欄頭) {
            SCOPED_TRACE(標籤);
            const QStringList 印 = 文字(c.名稱, q, 標籤);
            if (文)
                EXPECT_EQ(印.value(0), QString::fromUtf8(文));
            else
                EXPECT_TRUE(印.isEmpty());
        }
    }
}

TEST_F(未結版面測試, 未知版面名稱沒有版面) {
    EXPECT_FALSE(建立未結版面("rpt沒有這個", {}));
}

TEST_F(未結版面測試, 每月總表每月一段且頁碼每月重起) {
    const auto q = 每月語法({.月起 = "11301", .月末 = "11302"});
    // 11301: C1 100 + 27.5, C2 1,010 + 50, CX 5; 11302: C1 200 + 70.
    EXPECT_EQ(文字("rpt每月請款總表", q, "txt筆數"), (QStringList{"3", "1"}));
    EXPECT_EQ(文字("rpt每月請款總表", q, "txt總金額"), (QStringList{"1,193", "270"}));
    EXPECT_EQ(文字("rpt每月請款總表", q, "Label15"), (QStringList{"合　　計：", "合　　計："}));
    // A new page after each month, each month's pages counted from 1, and
    // each page's heading naming its own month, not the range.
    EXPECT_EQ(文字("rpt每月請款總表", q, "txt頁次"), (QStringList{"1", "1"}));
    EXPECT_EQ(文字("rpt每月請款總表", q, "fld請款年月"), (QStringList{"113 年 1 月", "113 年 2 月"}));
    EXPECT_TRUE(文字("rpt每月請款總表", q, "txt日期_起").isEmpty());
    // The month's sums print larger than the lines.
    for (const char* 名 : {"Field2", "Field1", "txt總金額"}) {
        SCOPED_TRACE(名);
        const auto 項 = 項目("rpt每月請款總表", q, 名);
        ASSERT_EQ(項.size(), 2u);
        EXPECT_EQ(項[0].second.字型.大小, 14);
        EXPECT_EQ(項[0].second.對齊, 水平對齊::靠右);
    }
    EXPECT_EQ(項目("rpt每月請款總表", q, "txt客戶簡稱").at(0).second.字型.大小, 12);
    // 表 2 counts no slips in its total line.
    EXPECT_TRUE(文字("rpt每月請款總表1", q, "txt筆數").isEmpty());
    EXPECT_EQ(文字("rpt每月請款總表1", q, "txt總金額"), (QStringList{"1,193", "270"}));
}

// The captions and the lines' columns of each of the three layouts.
TEST_F(未結版面測試, 每月總表欄頭與明細欄) {
    struct 案例 {
        const char* 名稱;
        帳別 帳;
        std::vector<std::pair<const char*, const char*>> 欄頭;
        std::vector<const char*> 有, 無;
    };
    const std::vector<案例> 案例們{
        {"rpt每月請款總表",
         帳別::應收,
         {{"Label2", "客　　戶"},
          {"Label4", "聯   絡   電   話"},
          {"Label5", "聯  絡  人"},
          {"Label7", "合　　計"},
          {"Label8", "稅　額"},
          {"Label9", "總　　計"},
          {"lbl日期", "請款年月："},
          {"Label1", "每月請款總表"}},
         {"txt客戶代號", "txt客戶簡稱", "txt電話1", "txt聯絡人", "txt筆數"},
         {"txt項次", "txt備註", "Label10", "Label3"}},
        {"rpt每月請款總表1",
         帳別::應收,
         {{"Label2", "客　　戶"},
          {"Label4", "聯   絡   電   話"},
          {"Label7", "合　　計"},
          {"Label8", "稅　額"},
          {"Label9", "總　　計"},
          {"Label10", "備　　註"}},
         {"txt項次", "txt客戶簡稱", "txt電話1", "txt備註"},
         {"txt客戶代號", "txt聯絡人", "Label5", "txt筆數"}},
        {"rpt每月付款總表",
         帳別::應付,
         {{"Label2", "廠　　商"}, {"Label5", "聯  絡  人"}, {"lbl日期", "付款年月："}, {"Label1", "每月付款總表"}},
         {"txt廠商代號", "txt廠商簡稱", "txt聯絡人", "txt筆數"},
         {"txt項次"}},
    };
    for (const auto& c : 案例們) {
        SCOPED_TRACE(c.名稱);
        const auto q = 每月語法({.帳 = c.帳, .月起 = "11301", .月末 = "11302"});
        for (const auto& [標籤, 文] : c.欄頭) {
            SCOPED_TRACE(標籤);
            EXPECT_EQ(文字(c.名稱, q, 標籤).value(0), QString::fromUtf8(文));
        }
        for (const char* 名 : c.有) EXPECT_FALSE(項目(c.名稱, q, 名).empty()) << 名;
        for (const char* 名 : c.無) EXPECT_TRUE(項目(c.名稱, q, 名).empty()) << 名;
    }
    // The remarks column is left blank to write in.
    const auto q = 每月語法({.月起 = "11301", .月末 = "11302"});
    for (const QString& t : 文字("rpt每月請款總表1", q, "txt備註")) EXPECT_TRUE(t.isEmpty());
}

TEST_F(未結版面測試, 帳齡依業務分段時每位業務員從第一頁起) {
    const auto q = 帳齡語法({.月起 = "11301", .月末 = "11302", .分業務 = true, .含已結 = true});
    const QString 名 = 帳齡版面({.月起 = "11301", .月末 = "11302", .分業務 = true});
    EXPECT_EQ(名, "rpt未收帳齡分析_客戶1");
    // E1 (C1), E2 (C2) and the slip without a salesperson: three sections.
    EXPECT_EQ(文字(名, q, "txt頁次"), (QStringList{"1", "1", "1"}));
}

// Whose ageing list it is: each salesperson's section names its salesperson;
// a plain list names the salesperson filter typed, and nothing without one.
TEST_F(未結版面測試, 帳齡表頭印業務員) {
    for (const char* 名 : {"rpt未收帳齡分析_客戶1", "rpt未收帳齡分析_年月1"}) {
        SCOPED_TRACE(名);
        const auto q = 帳齡語法({.月起 = "11301",
                                 .月末 = "11302",
                                 .依年月 = QString(名).contains("年月"),
                                 .分業務 = true,
                                 .含已結 = true});
        EXPECT_EQ(文字(名, q, "txt業務員名稱"), (QStringList{"", "陳大文", "林小明"}));
        EXPECT_EQ(文字(名, q, "Label48").size(), 3);
        EXPECT_TRUE(文字(名, q, "txt業務員").isEmpty());
    }
    const auto 篩 = 帳齡語法({.月起 = "11301", .月末 = "11302", .業務 = "E1", .含已結 = true});
    未結列印::版面參數 p;
    p.業務 = " E1 ";
    EXPECT_EQ(文字("rpt未收帳齡分析_客戶", 篩, "txt業務員", p), QStringList{"E1"});
    EXPECT_EQ(文字("rpt未收帳齡分析_客戶", 篩, "lbl業務員", p), QStringList{"業  務  員："});
    const auto 全 = 帳齡語法({.月起 = "11301", .月末 = "11302", .含已結 = true});
    EXPECT_TRUE(文字("rpt未收帳齡分析_年月", 全, "txt業務員").isEmpty());
    EXPECT_TRUE(文字("rpt未收帳齡分析_年月", 全, "lbl業務員").isEmpty());
    EXPECT_TRUE(文字("rpt未收帳齡分析_年月", 全, "Label48").isEmpty());
}

// A thin rule after each group's last line; a heavy one under the heading.
TEST_F(未結版面測試, 帳齡每組之後一條細線且表頭線粗) {
    struct 案例 {
        const char* 名稱;
        帳齡條件 條件;
        size_t 組數;
    };
    const std::vector<案例> 案例們{
        {"rpt未收帳齡分析_客戶", {.月起 = "11301", .月末 = "11302", .含已結 = true}, 3},
        {"rpt未收帳齡分析_年月", {.月起 = "11301", .月末 = "11302", .依年月 = true, .含已結 = true}, 2},
        {"rpt未收帳齡分析_客戶1", {.月起 = "11301", .月末 = "11302", .分業務 = true, .含已結 = true}, 3},
        {"rpt未付帳齡分析_廠商",
         {.帳 = 帳別::應付, .月起 = "11301", .月末 = "11302", .含已結 = true},
         2},
    };
    for (const auto& c : 案例們) {
        SCOPED_TRACE(c.名稱);
        const auto q = 帳齡語法(c.條件);
        const auto 線 = 項目(c.名稱, q, "Line4");
        EXPECT_EQ(線.size(), c.組數);
        for (const auto& [頁, 項] : 線) EXPECT_LT(項.線寬, 45);
        const auto 表頭線 = 項目(c.名稱, q, "Line1");
        ASSERT_FALSE(表頭線.empty());
        EXPECT_EQ(表頭線[0].second.線寬, 45);
    }
}

// Every open-item layout with a customer and a vendor of twelve-character
// names, slips of 240,011,610 and 12,000,581 in tax, and lines of a million
// pieces: each text prints whole, no two figures of a row run together,
// no rule crosses a text and a figure set smaller stays on its row's line.
TEST_F(未結版面測試, 每個版面大額長名也印得清楚) {
    資料.執行("INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES ('E9', '歐陽大同')");
    資料.客戶("C9", "大同世界科技股份有限公司", "E9");
    資料.銷貨("S901", "銷貨", "1130125", "C9", 240011610, 12000581, 0);
    資料.銷貨明細("S901", 1, "P9", "1000000", "240.0116", "240011610");
    資料.收款沖帳("R9", 1, "S901", 1000000, 12000000);
    資料.廠商("V9", "大同世界科技股份有限公司");
    資料.進貨("B901", "1130126", "V9", 240011610, 12000581, 0, "11301");
    資料.付款沖帳("P9", 1, "B901", 1000000, 12000000);
    const 明細條件 收{.起 = "11301", .末 = "11302", .含已結 = true};
    const 明細條件 付{.帳 = 帳別::應付, .起 = "11301", .末 = "11302", .含已結 = true};
    const 帳齡條件 齡{.月起 = "11301", .月末 = "11302", .含已結 = true};
    const 帳齡條件 付齡{.帳 = 帳別::應付, .月起 = "11301", .月末 = "11302", .含已結 = true};
    const auto 依 = [](帳齡條件 c, bool 年月, bool 業務) {
        c.依年月 = 年月;
        c.分業務 = 業務;
        return c;
    };
    const std::vector<std::pair<const char*, 語法>> 案例{
        {"rpt未收款明細表_全銜", 明細語法(收)},
        {"rpt未收款明細表", 明細語法(收)},
        {"rpt未付款明細表_全銜", 明細語法(付)},
        {"rpt未付款明細表", 明細語法(付)},
        {"rpt未收款明細表_印明細",
         明細語法({.起 = "11301", .末 = "11302", .含已結 = true, .印明細 = true})},
        {"rpt每月請款總表", 每月語法({.月起 = "11301", .月末 = "11302"})},
        {"rpt每月請款總表1", 每月語法({.月起 = "11301", .月末 = "11302"})},
        {"rpt每月付款總表", 每月語法({.帳 = 帳別::應付, .月起 = "11301", .月末 = "11302"})},
        {"rpt未請款明細表", 未請款語法({.日起 = "1130101"})},
        {"rpt未收帳齡分析_客戶", 帳齡語法(齡)},
        {"rpt未收帳齡分析_客戶1", 帳齡語法(依(齡, false, true))},
        {"rpt未收帳齡分析_年月", 帳齡語法(依(齡, true, false))},
        {"rpt未收帳齡分析_年月1", 帳齡語法(依(齡, true, true))},
        {"rpt未付帳齡分析_廠商", 帳齡語法(付齡)},
        {"rpt未付帳齡分析_年月", 帳齡語法(依(付齡, true, false))},
    };
    for (const auto& [名稱, q] : 案例) {
        SCOPED_TRACE(名稱);
        資料庫連線 cn(資料.庫.連線字串());
        const 列印陣列 列 = 未結列印::讀取(cn, q);
        未結列印::版面參數 p;
        p.起 = "11301";
        p.末 = "11302";
        p.公司名稱 = "大同世界科技股份有限公司";
        p.印表日期 = "113/12/25";
        auto 版面 = 建立未結版面(名稱, p);
        ASSERT_TRUE(版面);
        版面->載入();
        版面->取得欲列印陣列資料(列);
        const 報表文件& d = 版面->執行();
        ASSERT_GE(d.頁數(), 1);
        const QStringList 缺失 = 文件版面缺失(d);
        EXPECT_TRUE(缺失.isEmpty()) << 缺失.join('\n').toStdString();
    }
}

}  // namespace
