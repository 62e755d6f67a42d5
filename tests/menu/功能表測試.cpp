// The function table of the main menu and its rights check.

#include <gtest/gtest.h>

#include <QSet>

#include "core/工作階段.h"
#include "menu/功能表.h"

using namespace 主選單;

namespace {

QSet<QString> 名稱集(bool (*條件)(const 功能項目&)) {
    QSet<QString> s;
    for (const 功能項目& e : 全部功能項目())
        if (條件(e)) s.insert(e.名稱);
    return s;
}

}  // namespace

TEST(功能表, 一百個項目且名稱不重複) {
    const auto& t = 全部功能項目();
    EXPECT_EQ(t.size(), 100);
    QSet<QString> 名稱;
    for (const 功能項目& e : t) {
        EXPECT_FALSE(名稱.contains(e.名稱)) << e.名稱.toStdString();
        名稱.insert(e.名稱);
        EXPECT_FALSE(e.表單.isEmpty()) << e.名稱.toStdString();
        EXPECT_EQ(尋找功能項目(e.名稱), &e);
    }
    EXPECT_EQ(尋找功能項目(QStringLiteral("img不存在1")), nullptr);
}

TEST(功能表, 各面板與選單的項目數) {
    QHash<QString, int> 數;
    for (const 功能項目& e : 全部功能項目()) ++數[e.所在];
    EXPECT_EQ(數["Pic銷貨作業"], 5);
    EXPECT_EQ(數["Pic生產管理"], 7);
    EXPECT_EQ(數["Pic應收帳款"], 8);
    EXPECT_EQ(數["pic基本資料"], 6);
    EXPECT_EQ(數["Pic進貨作業"], 5);
    EXPECT_EQ(數["Pic報價作業"], 5);
    EXPECT_EQ(數["Pic應付帳款"], 8);
    EXPECT_EQ(數["Pic產品管理"], 5);
    EXPECT_EQ(數["m傳票作業"] + 數["m分類帳冊"] + 數["m各種報表"] + 數["m基本資料"] + 數["m會計"],
              15);
    EXPECT_EQ(數["m薪資"] + 數["m基本資料管理"], 13);
    EXPECT_EQ(數["m發票"] + 數["m其它"], 10);
    EXPECT_EQ(數["m兌現"], 2);
    EXPECT_EQ(數["m附註"], 4);
    EXPECT_EQ(數["m維護"], 7);
}

TEST(功能表, 不檢查權限的只有附註四項與報價基本資料) {
    EXPECT_EQ(名稱集([](const 功能項目& e) { return !e.需檢查(); }),
              (QSet<QString>{"m送貨附註說明", "m請款備註預設", "m廠商應付明細備註預設", "m促銷資訊",
                             "img報價基本資料1"}));
}

TEST(功能表, 設計中隱藏的項目) {
    EXPECT_EQ(名稱集([](const 功能項目& e) { return e.隱藏; }),
              (QSet<QString>{"img報價基本資料1", "img應付票據兌現1", "m票據兌現作業", "m備忘錄",
                             "m促銷資訊"}));
}

TEST(功能表, 四張單據依螢幕寬度選版面) {
    EXPECT_EQ(名稱集([](const 功能項目& e) { return e.版面選擇(); }),
              (QSet<QString>{"img銷貨作業系統1", "img收款銷帳作業1", "img進貨作業系統1",
                             "img報價作業系統1"}));
    const 功能項目& 銷貨 = *尋找功能項目("img銷貨作業系統1");
    EXPECT_EQ(選擇表單(銷貨, 1024), "frm銷貨作業系統1");
    EXPECT_EQ(選擇表單(銷貨, 1023), "frm銷貨作業系統");
    EXPECT_EQ(選擇表單(*尋找功能項目("img收款銷帳作業1"), 800), "frm收款銷帳作業");
    // Entries without a layout choice open their one form on any screen.
    EXPECT_EQ(選擇表單(*尋找功能項目("img付款銷帳作業1"), 800), "frm付款銷帳作業");
    EXPECT_TRUE(使用寬版面(1024));
    EXPECT_FALSE(使用寬版面(1023));
}

TEST(功能表, 位置與表單) {
    struct 例 {
        const char* 名稱;
        模組 m;
        int 位置;
        const char* 表單;
    } 例表[] = {
        {"img備忘錄1", 模組::銷貨作業, 5, "frm備忘錄"},
        {"m備忘錄", 模組::系統維護, 4, "frm備忘錄"},
        {"img業務管理系統1", 模組::基本資料, 3, "frm業務管理系統"},
        {"img手機發簡訊1", 模組::基本資料, 6, "frm手機簡訊作業"},
        {"m發薪日期設定", 模組::薪資, 13, "frm發薪日期設定"},
        {"m薪資轉帳明細", 模組::薪資, 9, "frm薪資轉帳明細"},
        {"m加項自訂項目", 模組::薪資, 7, "frm自訂加項"},
        {"m發票營業額總表", 模組::電子發票, 10, "frm發票營業額總表"},
        {"m依客戶排發票明細", 模組::電子發票, 4, "frm依客戶排發票明細"},
        {"m財產目錄作業", 模組::系統維護, 5, "frm財產目錄作業"},
        {"m系統參數設定", 模組::系統維護, 1, "frm公司基本資料"},
        {"m產品成本結轉", 模組::系統維護, 6, "frm產品成本結轉_整批"},
        {"img應付票據兌現1", 模組::應付帳款, 8, "frm應付票據兌現"},
        {"m票據兌現作業", 模組::會計, 5, "frm票據兌現作業"},
    };
    for (const 例& c : 例表) {
        const 功能項目* e = 尋找功能項目(QString::fromUtf8(c.名稱));
        ASSERT_NE(e, nullptr) << c.名稱;
        EXPECT_EQ(e->權限模組, c.m) << c.名稱;
        EXPECT_EQ(e->位置, c.位置) << c.名稱;
        EXPECT_EQ(e->表單, QString::fromUtf8(c.表單)) << c.名稱;
    }
    EXPECT_TRUE(尋找功能項目("m產品成本結轉")->成本結轉詢問);
}

TEST(功能表, 會計子選單共用一個位置) {
    const QHash<QString, int> 子選單位置{
        {"m傳票作業", 1}, {"m分類帳冊", 2}, {"m各種報表", 3}, {"m基本資料", 4}};
    int 項數 = 0;
    for (const 功能項目& e : 全部功能項目()) {
        if (!子選單位置.contains(e.所在)) continue;
        ++項數;
        EXPECT_EQ(e.權限模組, 模組::會計);
        EXPECT_EQ(e.位置, 子選單位置[e.所在]) << e.名稱.toStdString();
    }
    EXPECT_EQ(項數, 14);
}

TEST(功能表, 交接值) {
    EXPECT_EQ(尋找功能項目("img大宗郵件明細1")->交接.first().值, "客戶");
    EXPECT_EQ(尋找功能項目("img大宗郵件明細_廠商1")->交接.first().值, "廠商");
    EXPECT_EQ(尋找功能項目("img已成交明細表1")->交接.first().值, "已成交明細表");
    EXPECT_EQ(尋找功能項目("img未成交明細表1")->交接.first().值, "未成交明細表");
    工作階段 s;
    s.g產品代號 = "P1";
    s.g產品名稱 = "螺絲";
    for (const 交接值& v : 尋找功能項目("img產品進銷分析1")->交接) s.*(v.欄位) = v.值;
    EXPECT_TRUE(s.g產品代號.isEmpty());
    EXPECT_TRUE(s.g產品名稱.isEmpty());
}

// The rights check at a position of a detail-rights string.
struct 權限例 {
    const char* 細部;
    int 位置;
    bool 允許;
};

class 權限檢查 : public ::testing::TestWithParam<權限例> {};

TEST_P(權限檢查, 依位置的字元) {
    const 權限例 c = GetParam();
    EXPECT_EQ(細部權限允許(QString::fromUtf8(c.細部), c.位置), c.允許)
        << "\"" << c.細部 << "\" @" << c.位置;
}

INSTANTIATE_TEST_SUITE_P(
    表, 權限檢查,
    ::testing::Values(權限例{"1", 1, true},   // allowed at the position
                      權限例{"0", 1, false},  // "0" refuses
                      權限例{"", 1, false},   // an empty string refuses every position
                      權限例{"", 13, false}, 權限例{"1", 5, true},  // beyond the end: allowed
                      權限例{"10", 1, true}, 權限例{"10", 2, false}, 權限例{"10", 3, true},
                      權限例{" ", 1, true},  // any character but "0" allows
                      權限例{"a", 1, true}, 權限例{"1111111111110", 13, false},
                      權限例{"111111111111", 13, true},  // shorter than 13: allowed
                      權限例{"0000", 4, false}, 權限例{"0000", 5, true}));

TEST(權限檢查, 以工作階段的細部權限檢查項目) {
    工作階段 s;
    const 功能項目& 日記帳 = *尋找功能項目("m普通日記帳");
    const 功能項目& 傳票 = *尋找功能項目("m傳票輸入作業");
    EXPECT_FALSE(功能允許(日記帳, s));  // empty string
    s.g會計細部 = "10";
    EXPECT_TRUE(功能允許(傳票, s));
    EXPECT_FALSE(功能允許(日記帳, s));
    EXPECT_TRUE(功能允許(*尋找功能項目("m資產負債表"), s));
    // Entries without a check open with every string empty.
    工作階段 空;
    EXPECT_TRUE(功能允許(*尋找功能項目("m送貨附註說明"), 空));
    EXPECT_TRUE(功能允許(*尋找功能項目("img報價基本資料1"), 空));
}

TEST(權限檢查, 管理者的固定字串通過每個項目) {
    工作階段 s;
    s.g使用者 = s.g管理者 = "admin";
    s.g銷貨作業細部 = s.g基本資料細部 = "111111100000";
    s.g進貨作業細部 = s.g產品管理細部 = "111111100";
    s.g報價作業細部 = "11111110";
    const QString 二十 = QString(20, QLatin1Char('1'));
    s.g生產管理細部 = s.g應收帳款細部 = s.g電子發票細部 = s.g應付帳款細部 = s.g會計細部 =
        s.g薪資細部 = s.g票據兌現細部 = s.g系統維護細部 = 二十;
    ASSERT_TRUE(s.是管理者());
    for (const 功能項目& e : 全部功能項目()) EXPECT_TRUE(功能允許(e, s)) << e.名稱.toStdString();
}

TEST(權限檢查, 模組權限與細部權限讀自工作階段) {
    工作階段 s;
    s.g電子發票權限 = "0";
    s.g電子發票細部 = "1010";
    s.g票據兌現細部 = "01";
    EXPECT_EQ(模組權限(模組::電子發票, s), "0");
    EXPECT_EQ(細部權限(模組::電子發票, s), "1010");
    EXPECT_EQ(細部權限(模組::票據兌現, s), "01");
    EXPECT_EQ(模組名稱(模組::生產管理), "生產管理");
    EXPECT_TRUE(細部權限(模組::無, s).isEmpty());
}

TEST(功能表, 訊息文字) {
    EXPECT_EQ(權限不足訊息(), "你的權限無法使用該項功能!");
    EXPECT_EQ(成本結轉詢問文字(),
              "注意：執行前請先確認其他人都離開本系統。\r\n\r\n確定執行產品成本結轉?\r\n");
}
