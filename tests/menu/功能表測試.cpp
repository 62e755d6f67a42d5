// The function table of the main menu and its rights check.

#include <gtest/gtest.h>

#include <QSet>
#include <iterator>

#include "core/使用者權限.h"
#include "core/工作階段.h"
#include "menu/功能表.h"

using namespace 主選單;

namespace {

// The condition is a plain function pointer, so a lambda passed here cannot capture anything. The
// result is a set, so the callers compare names without regard to table order.
QSet<QString> 名稱集(bool (*條件)(const 功能項目&)) {
    QSet<QString> s;
    for (const 功能項目& e : 全部功能項目())
        if (條件(e)) s.insert(e.名稱);
    return s;
}

}  // namespace

TEST(功能表, 一百個項目且名稱不重複) {
    const auto& t = 全部功能項目();
    // The panel and menu counts of the next test add up to the same number, 49 on the panels and
    // 51 in the menus. A new entry changes both tests and the row list further down.
    EXPECT_EQ(t.size(), 100);
    QSet<QString> 名稱;
    for (const 功能項目& e : t) {
        EXPECT_FALSE(名稱.contains(e.名稱)) << e.名稱.toStdString();
        名稱.insert(e.名稱);
        EXPECT_FALSE(e.表單.isEmpty()) << e.名稱.toStdString();
        // Compares addresses, not contents: the lookup must point into the very table that 全部功能項目
        // returns. A second entry of the same name would also fail here, as one name cannot lead
        // to two addresses.
        EXPECT_EQ(尋找功能項目(e.名稱), &e);
    }
    // An unknown name gives a null pointer. Tests that dereference a lookup directly rely on the
    // name being in the table.
    EXPECT_EQ(尋找功能項目(QStringLiteral("img不存在1")), nullptr);
}

TEST(功能表, 各面板與選單的項目數) {
    QHash<QString, int> 數;
    // A missing key starts at 0, so a place that is misspelt or renamed shows up below as a count
    // of 0.
    for (const 功能項目& e : 全部功能項目()) ++數[e.所在];
    EXPECT_EQ(數["Pic銷貨作業"], 5);
    EXPECT_EQ(數["Pic生產管理"], 7);
    EXPECT_EQ(數["Pic應收帳款"], 8);
    EXPECT_EQ(數["pic基本資料"], 6);
    EXPECT_EQ(數["Pic進貨作業"], 5);
    EXPECT_EQ(數["Pic報價作業"], 5);
    EXPECT_EQ(數["Pic應付帳款"], 8);
    EXPECT_EQ(數["Pic產品管理"], 5);
    // The accounting menu: 4 slips, 4 ledgers, 3 reports, 3 basic data entries and 1 entry
    // directly under m會計. The keys are exact: "m基本資料" is neither "pic基本資料" nor "m基本資料管理".
    EXPECT_EQ(數["m傳票作業"] + 數["m分類帳冊"] + 數["m各種報表"] + 數["m基本資料"] + 數["m會計"],
              15);
    // 8 entries directly under m薪資 and 5 under m基本資料管理.
    EXPECT_EQ(數["m薪資"] + 數["m基本資料管理"], 13);
    EXPECT_EQ(數["m發票"] + 數["m其它"], 10);
    EXPECT_EQ(數["m兌現"], 2);
    EXPECT_EQ(數["m附註"], 4);
    EXPECT_EQ(數["m維護"], 7);
}

TEST(功能表, 不檢查權限的只有附註四項與報價基本資料) {
    // In the row list below these five carry 模組::無 and position 0. An entry that loses its module
    // or position by mistake would open for everybody, and this exact set catches it.
    EXPECT_EQ(名稱集([](const 功能項目& e) { return !e.需檢查(); }),
              (QSet<QString>{"m送貨附註說明", "m請款備註預設", "m廠商應付明細備註預設", "m促銷資訊",
                             "img報價基本資料1"}));
}

TEST(功能表, 設計中隱藏的項目) {
    // Hidden and unchecked are separate properties. m備忘錄 is hidden yet still guarded by position 4
    // of its module, while m促銷資訊 is both hidden and unchecked.
    EXPECT_EQ(名稱集([](const 功能項目& e) { return e.隱藏; }),
              (QSet<QString>{"img報價基本資料1", "img應付票據兌現1", "m票據兌現作業", "m備忘錄",
                             "m促銷資訊"}));
}

TEST(功能表, 四張單據依螢幕寬度選版面) {
    // The same four entries name a second form in the last column of the row list below.
    EXPECT_EQ(名稱集([](const 功能項目& e) { return e.版面選擇(); }),
              (QSet<QString>{"img銷貨作業系統1", "img收款銷帳作業1", "img進貨作業系統1",
                             "img報價作業系統1"}));
    const 功能項目& 銷貨 = *尋找功能項目("img銷貨作業系統1");
    // The wide layout starts at 1024 itself, so 1024 and 1023 are tested as the two sides of the
    // limit. The wide form's name is the one that ends in 1.
    EXPECT_EQ(選擇表單(銷貨, 1024), "frm銷貨作業系統1");
    EXPECT_EQ(選擇表單(銷貨, 1023), "frm銷貨作業系統");
    EXPECT_EQ(選擇表單(*尋找功能項目("img收款銷帳作業1"), 800), "frm收款銷帳作業");
    // Entries without a layout choice open their one form on any screen.
    EXPECT_EQ(選擇表單(*尋找功能項目("img付款銷帳作業1"), 800), "frm付款銷帳作業");
    EXPECT_TRUE(使用寬版面(1024));
    EXPECT_FALSE(使用寬版面(1023));
}

TEST(功能表, 位置與表單) {
    // Picked cases where the form or position does not follow from the name or menu order. For
    // instance, 備忘錄 opens one form from two modules, at position 5 in one and 4 in the other, and
    // m系統參數設定 opens frm公司基本資料.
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
        // Stops the test before the pointer is used when a name is not found.
        ASSERT_NE(e, nullptr) << c.名稱;
        EXPECT_EQ(e->權限模組, c.m) << c.名稱;
        EXPECT_EQ(e->位置, c.位置) << c.名稱;
        EXPECT_EQ(e->表單, QString::fromUtf8(c.表單)) << c.名稱;
    }
    EXPECT_TRUE(尋找功能項目("m產品成本結轉")->成本結轉詢問);
}

// The whole function table, row by row, in the order of the panels (module
// buttons left column then right, each panel from the top down) and of the
// menus: the control, the label, where it lies, the module whose detail
// rights guard it, the position read (0: no check), the form and, for the four
// slip entries, the narrow layout's form. The positions are the contract with
// the user editor's detail rights.
TEST(功能表, 每一列的標籤位置與表單) {
    // Row i is compared with entry i of the table, so a new entry has to be put at the same place
    // in both. Neither label nor form is a unique key: 營業額排行榜 labels two entries, and 已成交明細表 and
    // 未成交明細表 share frm報價明細表.
    struct 列 {
        const char* 名稱;
        const char* 標籤;
        const char* 所在;
        模組 m;
        int 位置;
        const char* 表單;
        const char* 窄版表單;
    } 表[] = {
        {"img銷貨作業系統1", "銷貨作業系統", "Pic銷貨作業", 模組::銷貨作業, 1, "frm銷貨作業系統1",
         "frm銷貨作業系統"},
        {"img銷貨明細表依客戶1", "銷貨明細表(依客戶)", "Pic銷貨作業", 模組::銷貨作業, 2,
         "frm銷貨明細表依客戶", ""},
        {"img銷貨明細表依日期1", "銷貨明細表(依日期)", "Pic銷貨作業", 模組::銷貨作業, 3,
         "frm銷貨明細表依日期", ""},
        {"img銷貨明細表依業務1", "銷貨明細表(依業務)", "Pic銷貨作業", 模組::銷貨作業, 4,
         "frm銷貨明細表依業務", ""},
        {"img備忘錄1", "備忘錄", "Pic銷貨作業", 模組::銷貨作業, 5, "frm備忘錄", ""},
        {"img銷貨成本表1", "銷貨成本表", "Pic生產管理", 模組::生產管理, 1, "frm銷貨成本表", ""},
        {"img營業額排行榜1", "營業額排行榜", "Pic生產管理", 模組::生產管理, 2, "frm營業額排行榜",
         ""},
        {"img產品排行榜1", "產品排行榜", "Pic生產管理", 模組::生產管理, 3, "frm產品排行榜", ""},
        {"img業務員排行榜1", "業務員排行榜", "Pic生產管理", 模組::生產管理, 4, "frm業務員排行榜",
         ""},
        {"img客戶銷售毛利分析1", "客戶銷售毛利分析", "Pic生產管理", 模組::生產管理, 5,
         "frm客戶銷售毛利分析", ""},
        {"img業務銷售毛利分析1", "業務銷售毛利分析", "Pic生產管理", 模組::生產管理, 6,
         "frm業務銷售毛利分析", ""},
        {"img營業額總表1", "營業額總表", "Pic生產管理", 模組::生產管理, 7, "frm營業額總表", ""},
        {"img請款明細表1", "請款明細表", "Pic應收帳款", 模組::應收帳款, 1, "frm請款明細表", ""},
        {"img收款銷帳作業1", "收款銷帳作業", "Pic應收帳款", 模組::應收帳款, 2, "frm收款銷帳作業1",
         "frm收款銷帳作業"},
        {"img每月請款總表1", "每月請款總表", "Pic應收帳款", 模組::應收帳款, 3, "frm每月請款總表",
         ""},
        {"img未收款明細表1", "未收款明細表", "Pic應收帳款", 模組::應收帳款, 4, "frm未收款明細表",
         ""},
        {"img應收票據明細1", "應收票據明細", "Pic應收帳款", 模組::應收帳款, 5, "frm應收票據明細",
         ""},
        {"img未收帳齡分析1", "未收帳齡分析", "Pic應收帳款", 模組::應收帳款, 6, "frm未收帳齡分析",
         ""},
        {"img大宗郵件明細1", "大宗郵件明細", "Pic應收帳款", 模組::應收帳款, 7, "frm大宗郵件明細",
         ""},
        {"img票據代收作業1", "票據代收作業", "Pic應收帳款", 模組::應收帳款, 8, "frm票據代收作業",
         ""},
        {"img客戶管理系統1", "客戶管理系統", "pic基本資料", 模組::基本資料, 1, "frm客戶管理系統",
         ""},
        {"img廠商管理系統1", "廠商管理系統", "pic基本資料", 模組::基本資料, 2, "frm廠商管理系統",
         ""},
        {"img業務管理系統1", "員工管理系統", "pic基本資料", 模組::基本資料, 3, "frm業務管理系統",
         ""},
        {"img銀行基本資料1", "銀行基本資料", "pic基本資料", 模組::基本資料, 4, "frm銀行基本資料",
         ""},
        {"img片語基本資料1", "片語基本資料", "pic基本資料", 模組::基本資料, 5, "frm片語基本資料",
         ""},
        {"img手機發簡訊1", "手機發簡訊", "pic基本資料", 模組::基本資料, 6, "frm手機簡訊作業", ""},
        {"img進貨作業系統1", "採購作業系統", "Pic進貨作業", 模組::進貨作業, 1, "frm進貨作業系統1",
         "frm進貨作業系統"},
        {"img進貨明細表1", "採購明細表", "Pic進貨作業", 模組::進貨作業, 2, "frm進貨明細表", ""},
        {"img未到料明細表1", "未到料明細表", "Pic進貨作業", 模組::進貨作業, 3, "frm未到料明細表",
         ""},
        {"img營業額排行榜_進貨1", "營業額排行榜", "Pic進貨作業", 模組::進貨作業, 4,
         "frm營業額排行榜_進貨", ""},
        {"img產品排行榜_進貨1", "產品排行榜", "Pic進貨作業", 模組::進貨作業, 5,
         "frm產品排行榜_進貨", ""},
        {"img報價作業系統1", "報價作業系統", "Pic報價作業", 模組::報價作業, 1, "frm報價作業系統1",
         "frm報價作業系統"},
        {"img已成交明細表1", "已成交明細表", "Pic報價作業", 模組::報價作業, 2, "frm報價明細表", ""},
        {"img未成交明細表1", "未成交明細表", "Pic報價作業", 模組::報價作業, 3, "frm報價明細表", ""},
        {"img備註預設值1", "備註預設值", "Pic報價作業", 模組::報價作業, 4, "frm備註預設值", ""},
        {"img報價基本資料1", "報價基本資料", "Pic報價作業", 模組::無, 0, "frm報價基本資料", ""},
        {"img付款銷帳作業1", "付款銷帳作業", "Pic應付帳款", 模組::應付帳款, 1, "frm付款銷帳作業",
         ""},
        {"img廠商應付明細1", "廠商應付明細", "Pic應付帳款", 模組::應付帳款, 2, "frm廠商應付明細",
         ""},
        {"img每月付款總表1", "每月付款總表", "Pic應付帳款", 模組::應付帳款, 3, "frm每月付款總表",
         ""},
        {"img未付款明細表1", "未付款明細表", "Pic應付帳款", 模組::應付帳款, 4, "frm未付款明細表",
         ""},
        {"img應付票據明細1", "應付票據明細", "Pic應付帳款", 模組::應付帳款, 5, "frm應付票據明細",
         ""},
        {"img未付帳齡分析1", "未付帳齡分析", "Pic應付帳款", 模組::應付帳款, 6, "frm未付帳齡分析",
         ""},
        {"img大宗郵件明細_廠商1", "大宗郵件明細", "Pic應付帳款", 模組::應付帳款, 7,
         "frm大宗郵件明細", ""},
        {"img應付票據兌現1", "應付票據兌現", "Pic應付帳款", 模組::應付帳款, 8, "frm應付票據兌現",
         ""},
        {"img產品基本資料1", "產品基本資料", "Pic產品管理", 模組::產品管理, 1, "frm產品基本資料",
         ""},
        {"img入庫調整管理1", "入庫調整管理", "Pic產品管理", 模組::產品管理, 2, "frm入庫調整管理",
         ""},
        {"img出庫調整管理1", "出庫調整管理", "Pic產品管理", 模組::產品管理, 3, "frm出庫調整管理",
         ""},
        {"img產品進銷分析1", "產品進銷分析", "Pic產品管理", 模組::產品管理, 4, "frm產品進銷分析",
         ""},
        {"img產品異動表1", "產品異動表", "Pic產品管理", 模組::產品管理, 5, "frm產品異動表", ""},
        {"m傳票輸入作業", "傳票輸入作業", "m傳票作業", 模組::會計, 1, "frm傳票輸入作業", ""},
        {"m現金收入傳票", "現金收入傳票", "m傳票作業", 模組::會計, 1, "frm現金收入傳票", ""},
        {"m現金支出傳票", "現金支出傳票", "m傳票作業", 模組::會計, 1, "frm現金支出傳票", ""},
        {"m整批審單作業", "整批審單作業", "m傳票作業", 模組::會計, 1, "frm整批審單作業", ""},
        {"m普通日記帳", "普通日記帳", "m分類帳冊", 模組::會計, 2, "frm普通日記帳", ""},
        {"m明細分類帳", "明細分類帳", "m分類帳冊", 模組::會計, 2, "frm明細分類帳", ""},
        {"m總分類帳", "總分類帳", "m分類帳冊", 模組::會計, 2, "frm總分類帳", ""},
        {"m現金帳", "現金帳", "m分類帳冊", 模組::會計, 2, "frm現金帳", ""},
        {"m資產負債表", "資產負債表", "m各種報表", 模組::會計, 3, "frm資產負債表", ""},
        {"m損益表", "損益表", "m各種報表", 模組::會計, 3, "frm損益表", ""},
        {"m試算表", "試算表", "m各種報表", 模組::會計, 3, "frm試算表", ""},
        {"m會計科目資料", "會計科目資料", "m基本資料", 模組::會計, 4, "frm會計科目資料", ""},
        {"m科目分類資料", "科目分類資料", "m基本資料", 模組::會計, 4, "frm科目分類資料", ""},
        {"m摘要基本資料", "摘要基本資料", "m基本資料", 模組::會計, 4, "frm摘要基本資料", ""},
        {"m票據兌現作業", "票據兌現作業", "m會計", 模組::會計, 5, "frm票據兌現作業", ""},
        {"m薪資發放系統", "薪資發放系統", "m薪資", 模組::薪資, 1, "frm薪資發放系統", ""},
        {"m加班作業系統", "加班作業系統", "m薪資", 模組::薪資, 2, "frm加班作業系統", ""},
        {"m請假作業系統", "請假作業系統", "m薪資", 模組::薪資, 3, "frm請假作業系統", ""},
        {"m遲到扣款作業", "遲到扣款作業", "m薪資", 模組::薪資, 4, "frm遲到扣款作業", ""},
        {"m人事管理系統", "人事管理系統", "m基本資料管理", 模組::薪資, 5, "frm人事管理系統", ""},
        {"m壽星明細表", "壽星明細表", "m基本資料管理", 模組::薪資, 6, "frm壽星明細表", ""},
        {"m加項自訂項目", "加項自訂項目", "m基本資料管理", 模組::薪資, 7, "frm自訂加項", ""},
        {"m減項自訂項目", "減項自訂項目", "m基本資料管理", 模組::薪資, 8, "frm自訂減項", ""},
        {"m發薪日期設定", "發薪日期設定", "m基本資料管理", 模組::薪資, 13, "frm發薪日期設定", ""},
        {"m薪資轉帳明細", "薪資轉帳明細", "m薪資", 模組::薪資, 9, "frm薪資轉帳明細", ""},
        {"m薪資狀況表", "薪資狀況表", "m薪資", 模組::薪資, 10, "frm薪資狀況表", ""},
        {"m特休明細表", "特休明細表", "m薪資", 模組::薪資, 11, "frm特休明細表", ""},
        {"m勞健保稅金明細表", "勞健保稅金明細表", "m薪資", 模組::薪資, 12, "frm勞健保稅金明細表",
         ""},
        {"m發票列印作業", "發票列印作業", "m發票", 模組::電子發票, 1, "frm發票列印作業", ""},
        {"m發票月份資料", "發票月份資料", "m發票", 模組::電子發票, 2, "frm發票月份資料", ""},
        {"m統一發票明細", "統一發票明細", "m發票", 模組::電子發票, 3, "frm統一發票明細", ""},
        {"m依客戶排發票明細", "發票日報明細", "m發票", 模組::電子發票, 4, "frm依客戶排發票明細",
         ""},
        {"m依單號排發票明細", "發票月報明細", "m發票", 模組::電子發票, 5, "frm依單號排發票明細",
         ""},
        {"m發票營業額總表", "發票營業額總表", "m發票", 模組::電子發票, 10, "frm發票營業額總表", ""},
        {"m客戶發票登錄", "客戶發票登錄", "m其它", 模組::電子發票, 6, "frm客戶發票登錄", ""},
        {"m廠商發票登錄", "廠商發票登錄", "m其它", 模組::電子發票, 7, "frm廠商發票登錄", ""},
        {"m已開發票明細", "已開發票明細", "m其它", 模組::電子發票, 8, "frm已開發票明細", ""},
        {"m未開發票明細", "未開發票明細", "m其它", 模組::電子發票, 9, "frm未開發票明細", ""},
        {"m應收票據兌現", "應收票據兌現", "m兌現", 模組::票據兌現, 1, "frm應收票據兌現", ""},
        {"m應付票據兌現", "應付票據兌現", "m兌現", 模組::票據兌現, 2, "frm應付票據兌現", ""},
        {"m送貨附註說明", "送貨附註說明", "m附註", 模組::無, 0, "frm送貨附註說明", ""},
        {"m請款備註預設", "請款備註預設", "m附註", 模組::無, 0, "frm請款備註預設", ""},
        {"m廠商應付明細備註預設", "廠商應付明細備註預設", "m附註", 模組::無, 0,
         "frm廠商應付明細備註預設", ""},
        {"m促銷資訊", "促銷資訊", "m附註", 模組::無, 0, "frm促銷資訊", ""},
        {"m系統參數設定", "系統參數設定", "m維護", 模組::系統維護, 1, "frm公司基本資料", ""},
        {"m系統維護設定", "系統維護設定", "m維護", 模組::系統維護, 2, "frm系統維護作業", ""},
        {"m系統權限設定", "系統權限設定", "m維護", 模組::系統維護, 3, "frm系統權限設定", ""},
        {"m財產目錄作業", "財產目錄作業", "m維護", 模組::系統維護, 5, "frm財產目錄作業", ""},
        {"m備忘錄", "備忘錄", "m維護", 模組::系統維護, 4, "frm備忘錄", ""},
        {"m手機簡訊設定", "手機簡訊設定", "m維護", 模組::系統維護, 7, "frm手機簡訊設定", ""},
        {"m產品成本結轉", "產品成本結轉", "m維護", 模組::系統維護, 6, "frm產品成本結轉_整批", ""},
    };
    const auto& t = 全部功能項目();
    // Has to stop the test on a mismatch: the loop runs over the table's size and would read past
    // the end of this plain array if the table were longer. The cast avoids comparing signed with
    // unsigned.
    ASSERT_EQ(t.size(), static_cast<int>(std::size(表)));
    for (int i = 0; i < t.size(); ++i) {
        const 列& c = 表[i];
        const 功能項目& e = t[i];
        // The message gives the row number because the name is what may be wrong. After an
        // inserted or missing row the later names are shifted too, so the first failing row shows
        // where it happened.
        EXPECT_EQ(e.名稱, QString::fromUtf8(c.名稱)) << "row " << i;
        EXPECT_EQ(e.標籤, QString::fromUtf8(c.標籤)) << c.名稱;
        EXPECT_EQ(e.所在, QString::fromUtf8(c.所在)) << c.名稱;
        EXPECT_EQ(e.權限模組, c.m) << c.名稱;
        EXPECT_EQ(e.位置, c.位置) << c.名稱;
        EXPECT_EQ(e.表單, QString::fromUtf8(c.表單)) << c.名稱;
        // Empty for entries with a single form, so a narrow form added to one of them by mistake
        // fails here.
        EXPECT_EQ(e.窄版表單, QString::fromUtf8(c.窄版表單)) << c.名稱;
    }
}

TEST(功能表, 會計子選單共用一個位置) {
    // One right opens or closes a whole submenu: with the accounting string "10" the four entries
    // of m傳票作業 open and the four of m分類帳冊 do not.
    const QHash<QString, int> 子選單位置{
        {"m傳票作業", 1}, {"m分類帳冊", 2}, {"m各種報表", 3}, {"m基本資料", 4}};
    int 項數 = 0;
    for (const 功能項目& e : 全部功能項目()) {
        // Also skips m票據兌現作業, an accounting entry that lies directly under m會計 and has position 5
        // of its own.
        if (!子選單位置.contains(e.所在)) continue;
        ++項數;
        EXPECT_EQ(e.權限模組, 模組::會計);
        EXPECT_EQ(e.位置, 子選單位置[e.所在]) << e.名稱.toStdString();
    }
    // 4 + 4 + 3 + 3. Without this count a renamed submenu would be skipped by the loop and the
    // test would pass without checking it.
    EXPECT_EQ(項數, 14);
}

TEST(功能表, 交接值) {
    // Both mailing entries open frm大宗郵件明細, so the handed-over value is what tells customers from
    // vendors.
    EXPECT_EQ(尋找功能項目("img大宗郵件明細1")->交接.first().值, "客戶");
    EXPECT_EQ(尋找功能項目("img大宗郵件明細_廠商1")->交接.first().值, "廠商");
    // The same arrangement for frm報價明細表, which serves the quotations won and those not won.
    EXPECT_EQ(尋找功能項目("img已成交明細表1")->交接.first().值, "已成交明細表");
    EXPECT_EQ(尋找功能項目("img未成交明細表1")->交接.first().值, "未成交明細表");
    表單交接 s;
    // Stands for a product left over from an earlier form. Opening the analysis from the menu has
    // to start without one.
    s.g產品代號 = "P1";
    s.g產品名稱 = "螺絲";
    // Each hand-over value pairs a member pointer with a text, and s.*(v.欄位) assigns that text to
    // the field it points at. Here the texts are empty and overwrite "P1" and "螺絲".
    for (const 交接值& v : 尋找功能項目("img產品進銷分析1")->交接) s.*(v.欄位) = v.值;
    EXPECT_TRUE(s.g產品代號.isEmpty());
    EXPECT_TRUE(s.g產品名稱.isEmpty());
}

// The rights check at a position of a detail-rights string.
struct 權限例 {
    const char* 細部;
    // Counted from 1, so position 2 of "10" is the character "0".
    int 位置;
    bool 允許;
};

// The parameterized cases run under the name 表/權限檢查, apart from the plain tests that use 權限檢查 as
// their suite name.
class 權限檢查 : public ::testing::TestWithParam<權限例> {};

TEST_P(權限檢查, 依位置的字元) {
    const 權限例 c = GetParam();
    // The quotes make an empty string and a single blank distinguishable in a failure message.
    EXPECT_EQ(細部權限允許(QString::fromUtf8(c.細部), c.位置), c.允許)
        << "\"" << c.細部 << "\" @" << c.位置;
}

// The rule has two cases that look alike but differ: an empty string refuses, while a string that
// is merely too short allows. So "" at 13 is refused, "111111111111" with its 12 characters is
// allowed at 13, and "1111111111110" is refused there by its last character. Position 13 is the
// highest one the function table reads, for m發薪日期設定.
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
    // Position 1 allows the slips and position 2 refuses the journal. The balance sheet reads
    // position 3, beyond the end, and is therefore allowed.
    s.g會計細部 = "10";
    EXPECT_TRUE(功能允許(傳票, s));
    EXPECT_FALSE(功能允許(日記帳, s));
    EXPECT_TRUE(功能允許(*尋找功能項目("m資產負債表"), s));
    // Entries without a check open with every string empty.
    工作階段 空;
    // 模組::無 yields an empty string, which by itself would refuse, so 功能允許 has to settle unchecked
    // entries before the string counts.
    EXPECT_TRUE(功能允許(*尋找功能項目("m送貨附註說明"), 空));
    EXPECT_TRUE(功能允許(*尋找功能項目("img報價基本資料1"), 空));
}

TEST(權限檢查, 管理者的固定字串通過每個項目) {
    工作階段 s;
    s.g使用者 = s.g管理者 = "admin";
    // Seven ones and then zeros. The highest position read is 5 for sales and 6 for basic data, so
    // the zeros from position 8 on are not reached.
    s.g銷貨作業細部 = s.g基本資料細部 = "111111100000";
    // The zeros again begin at position 8, while purchases and products read no further than 5.
    s.g進貨作業細部 = s.g產品管理細部 = "111111100";
    // Quotations read positions 1 to 4 of this string.
    s.g報價作業細部 = "11111110";
    // Long enough for position 13 of the payroll module.
    const QString 二十 = QString(20, QLatin1Char('1'));
    s.g生產管理細部 = s.g應收帳款細部 = s.g電子發票細部 = s.g應付帳款細部 = s.g會計細部 =
        s.g薪資細部 = s.g票據兌現細部 = s.g系統維護細部 = 二十;
    // Both names were set to the same text above; without this the loop would not be testing an
    // administrator.
    ASSERT_TRUE(s.是管理者());
    // Covers the hidden entries too, as the table is walked without regard to 隱藏.
    for (const 功能項目& e : 全部功能項目()) EXPECT_TRUE(功能允許(e, s)) << e.名稱.toStdString();
}

TEST(權限檢查, 模組權限與細部權限讀自工作階段) {
    工作階段 s;
    // The module right and the detail string differ on purpose, so a function that read the wrong
    // one of the two fields would be noticed.
    s.g電子發票權限 = "0";
    s.g電子發票細部 = "1010";
    s.g票據兌現細部 = "01";
    EXPECT_EQ(模組權限(模組::電子發票, s), "0");
    EXPECT_EQ(細部權限(模組::電子發票, s), "1010");
    EXPECT_EQ(細部權限(模組::票據兌現, s), "01");
    EXPECT_EQ(模組名稱(模組::生產管理), "生產管理");
    // The value for "no module" has no field in the session and must give an empty text.
    EXPECT_TRUE(細部權限(模組::無, s).isEmpty());
}

TEST(功能表, 訊息文字) {
    EXPECT_EQ(權限不足訊息(), "你的權限無法使用該項功能!");
    // The blank line and the closing line break belong to the text, with \r\n as the line end.
    EXPECT_EQ(成本結轉詢問文字(),
              "注意：執行前請先確認其他人都離開本系統。\r\n\r\n確定執行產品成本結轉?\r\n");
}

// The function table and the rights catalogue of the core are one source: the
// modules in the same order, and every checked entry reads a position the
// catalogue names as a function (not a restriction; unused only when hidden).
TEST(權限檢查, 功能項目的位置皆為目錄中具名的功能) {
    const auto& 目錄 = 全部模組();
    // 模組::無 follows the real modules in the enumeration, so its number equals their count. The
    // loop below turns indexes back into modules, which holds only while both orders agree.
    ASSERT_EQ(目錄.size(), static_cast<int>(模組::無));
    for (int i = 0; i < 目錄.size(); ++i) {
        EXPECT_EQ(模組名稱(static_cast<模組>(i)), 目錄[i].名稱);
        // The number of described positions must equal the number of characters declared as
        // written for the module, or the two would drift apart when a position is added.
        EXPECT_EQ(目錄[i].位置.size(), 目錄[i].寫入位數) << 目錄[i].名稱.toStdString();
    }
    for (const 功能項目& e : 全部功能項目()) {
        // Unchecked entries have to be left out first: their module number lies past the end of
        // the catalogue, and position 0 would become index -1.
        if (!e.需檢查()) continue;
        const 模組定義& m = 目錄[static_cast<int>(e.權限模組)];
        // Guards the index on the next line, so a position beyond the module's list ends the test
        // instead of reading outside it.
        ASSERT_LE(e.位置, m.位置.size()) << e.名稱.toStdString();
        // Positions count from 1 and the list from 0: m發薪日期設定 at 13 looks at element 12.
        const 細部位置& p = m.位置[e.位置 - 1];
        // A position marked as a restriction limits something rather than granting a function, so
        // no menu entry may depend on it.
        EXPECT_FALSE(p.限制) << e.名稱.toStdString();
        // A hidden entry may read a position the user editor leaves unnamed.
        if (!e.隱藏) {
            EXPECT_FALSE(QString::fromUtf8(p.標題).isEmpty()) << e.名稱.toStdString();
        }
    }
}
