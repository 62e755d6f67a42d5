// The purchase form's rules without widgets: the save's checks, a paid
// slip's lock, the delete's refusal, the vendor's billing month and tax rate,
// a product proposed for a line, the price warning, the description, the
// master windows' codes and the display's read.

#include <gtest/gtest.h>

#include <QDateTime>

#include "platform/system/系統.h"
#include "purchases/進貨清單.h"
#include "purchases/進貨輸入規則.h"
#include "進貨週邊資料.h"

namespace {

using namespace 進貨輸入規則;

class 進貨輸入規則測試 : public 進貨週邊測試 {
  protected:
    void SetUp() override {
        進貨週邊測試::SetUp();
        cn.執行("UPDATE 廠商資料 SET 結帳日 = '25', 發票稅率 = '5' WHERE 廠商代號 = 'V1'");
        cn.執行("UPDATE 廠商資料 SET 停用日期 = '1130101', 結帳日 = '10' WHERE 廠商代號 = 'V2'");
        cn.執行("UPDATE 產品資料 SET 停用日期 = '1130101' WHERE 產品代號 = 'B'");
        cn.執行("UPDATE 產品資料 SET 產品說明 = '  厚紙 A4  ' WHERE 產品代號 = 'A'");
    }
};

畫面內容 完整() {
    return {.修改 = true, .進貨單號 = "113050001", .廠商簡稱 = "甲廠", .異動日期 = "1130520",
            .帳款確認 = "1130521", .申購人員代號 = "E1", .申購人員 = "王", .採購人員代號 = "", .採購人員 = ""};
}

}  // namespace

TEST(進貨儲存檢查, 第一個失敗的檢查與其焦點) {
    struct 例 {
        const char* 名;
        void (*改)(畫面內容&);
        const char* 訊息;  // "" none fails
        const char* 焦點;
        bool 嚴重;
    };
    const 例 例表[] = {
        {"完整", [](畫面內容&) {}, "", "", false},
        {"申購人員查無", [](畫面內容& v) { v.申購人員.clear(); }, "查無此申購人員代號!", "txt申購人員代號", false},
        {"採購人員查無", [](畫面內容& v) { v.採購人員代號 = " E9 "; }, "查無此採購人員代號!", "txt採購人員代號", false},
        {"修改時單號空白", [](畫面內容& v) { v.進貨單號 = "  "; }, "「採購單號」欄位不可為空白!", "txt進貨單號", true},
        {"新增時單號可空白", [](畫面內容& v) { v.進貨單號.clear(), v.修改 = false; }, "", "", false},
        {"無廠商", [](畫面內容& v) { v.廠商簡稱 = " "; }, "「廠商」、「採購日期」欄位不可為空白!", "txt廠商代號", true},
        {"無日期", [](畫面內容& v) { v.異動日期.clear(); }, "「廠商」、「採購日期」欄位不可為空白!", "txt廠商代號", true},
        {"日期錯誤", [](畫面內容& v) { v.異動日期 = "1130231"; }, "「採購日期」日期輸入錯誤!", "txt異動日期", false},
        {"入庫確認錯誤", [](畫面內容& v) { v.帳款確認 = "11313"; }, "「入帳確認」日期輸入錯誤!", "txt帳款確認", false},
        {"入庫確認空白", [](畫面內容& v) { v.帳款確認.clear(); }, "", "", false},
        {"人員先於廠商", [](畫面內容& v) { v.廠商簡稱.clear(), v.採購人員代號 = "X"; }, "查無此採購人員代號!",
         "txt採購人員代號", false},
    };
    for (const 例& e : 例表) {
        SCOPED_TRACE(e.名);
        畫面內容 v = 完整();
        e.改(v);
        const auto 檢查 = 儲存檢查(v);
        ASSERT_EQ(檢查.size(), 6);
        const auto 失敗 = std::find_if(檢查.begin(), 檢查.end(), [](const 命名檢查& c) { return c.失敗; });
        if (!*e.訊息) {
            EXPECT_EQ(失敗, 檢查.end());
            continue;
        }
        ASSERT_NE(失敗, 檢查.end());
        EXPECT_EQ(失敗->訊息, QString::fromUtf8(e.訊息));
        EXPECT_EQ(失敗->焦點, QString::fromUtf8(e.焦點));
        EXPECT_EQ(失敗->嚴重, e.嚴重);
    }
}

TEST(進貨付款, 已付金額的鎖定與標籤) {
    struct 例 {
        const char* 已付;
        bool 鎖定;
        const char* 標籤;
    };
    for (const 例& e : {例{"", false, "已付金額: "}, 例{"  ", false, "已付金額: "}, 例{"0", false, "已付金額: 0"},
                        例{"1234.5", true, "已付金額: 1,235"}, 例{"-20.4", true, "已付金額: -20"}}) {
        SCOPED_TRACE(e.已付);
        const auto r = 付款顯示(e.已付);
        EXPECT_EQ(r.鎖定, e.鎖定);
        EXPECT_EQ(r.標籤, QString::fromUtf8(e.標籤));
    }
}

TEST(進貨付款, 刪除先看權限再看付款) {
    struct 例 {
        bool 管理者;
        const char* 細部;
        bool 付款;
        QString 訊息;
    };
    for (const 例& e : {例{false, "00000001", false, 進貨資料::權限訊息}, 例{false, "00000001", true, 進貨資料::權限訊息},
                        例{true, "00000001", true, 進貨資料::付款訊息}, 例{false, "00000000", true, 進貨資料::付款訊息},
                        例{false, "", false, QString()}, 例{true, "00000001", false, QString()}}) {
        SCOPED_TRACE(std::string(e.細部) + (e.管理者 ? " 管理者" : "") + (e.付款 ? " 已付" : ""));
        EXPECT_EQ(刪除拒絕(e.管理者, e.細部, e.付款), e.訊息);
    }
}

TEST_F(進貨輸入規則測試, 請款年月與稅率依廠商結帳日) {
    // The save's own rule: the vendor by its code alone.
    EXPECT_EQ(進貨資料::請款年月(cn, "V1", " 1130525 "), "11305");
    EXPECT_EQ(進貨資料::請款年月(cn, " V1 ", "1130526"), "11306");
    EXPECT_EQ(進貨資料::請款年月(cn, "甲廠", "1130526"), "");  // a short name is no code
    EXPECT_EQ(進貨資料::請款年月(cn, "V2", "1130511"), "11306");  // a deactivated vendor too
    EXPECT_EQ(進貨資料::請款年月(cn, "V9", "1130526"), "");
    EXPECT_EQ(進貨資料::請款年月(cn, "V1", " "), "");  // not received
    EXPECT_EQ(發票稅率(cn, "V1"), std::optional(5.0));
    EXPECT_EQ(發票稅率(cn, "V2"), std::optional(0.0));
    EXPECT_EQ(發票稅率(cn, "V9"), std::nullopt);
}

TEST_F(進貨輸入規則測試, 產品提案的單價來源) {
    cn.執行("INSERT INTO 廠商產品資料 (廠商代號, 產品代號, 成本價) VALUES ('V1', 'A', '8.5'), ('V2', 'A', '-1')");
    單("P1", "V2", "1130501");
    行("P1", 1, "A", "1", "7.25");
    struct 例 {
        const char* 廠商;
        const char* 鍵;
        bool 含停用;
        const char* 代號;  // "" none
        double 單價;
    };
    const 例 例表[] = {
        {"V1", "A", false, "A", 8.5},    // the vendor's agreed price
        {" V1 ", "A名", false, "A", 8.5},  // by name, the vendor's code trimmed
        {"V2", "A", false, "A", 7.25},   // -1 agreed: the last price paid
        {"V3", "A", false, "A", 10},     // neither: the cost price
        {"V1", "B", false, "", 0},       // deactivated
        {"V1", "B", true, "B", 3},       // picked: deactivated ones too
        {"V1", "C", false, "C", 0},      // no cost price
        {"V1", "Z", true, "", 0},
    };
    for (const 例& e : 例表) {
        SCOPED_TRACE(std::string(e.廠商) + " " + e.鍵);
        const auto p = 產品提案(cn, e.廠商, QString::fromUtf8(e.鍵), e.含停用);
        if (!*e.代號) {
            EXPECT_FALSE(p);
            continue;
        }
        ASSERT_TRUE(p);
        EXPECT_EQ(p->代號, e.代號);
        EXPECT_EQ(p->名稱, QString::fromUtf8(e.代號) + "名");
        EXPECT_DOUBLE_EQ(p->單價, e.單價);
    }
    const auto a = 產品提案(cn, "V1", "A", false);
    EXPECT_EQ(a->單位, "個");
    EXPECT_DOUBLE_EQ(a->成本價格, 10);
}

TEST_F(進貨輸入規則測試, 單價高於成本價才警告) {
    struct 例 {
        const char* 代號;
        double 單價;
        const char* 警告;
    };
    for (const 例& e : {例{"A", 10.01, "單價 > 成本價：10"}, 例{" A ", 12, "單價 > 成本價：10"}, 例{"A", 10, ""},
                        例{"A", 3, ""}, 例{"B", 3.5, "單價 > 成本價：3"}, 例{"C", 99, ""}, 例{"D", 99, ""},
                        例{"Z", 99, ""}, 例{"", 99, ""}}) {
        SCOPED_TRACE(std::string(e.代號) + " " + std::to_string(e.單價));
        EXPECT_EQ(單價警告(cn, e.代號, e.單價), QString::fromUtf8(e.警告));
    }
}

TEST(進貨明細金額, 整數金額四捨五入遠離零) {
    EXPECT_EQ(金額(3, 2.5), 8);
    EXPECT_EQ(金額(1, 2.49), 2);
    EXPECT_EQ(金額(-1, 2.5), -3);
    EXPECT_EQ(金額(0, 7), 0);
}

TEST_F(進貨輸入規則測試, 產品說明與主檔代號) {
    EXPECT_EQ(產品說明(cn, "A"), std::optional<QString>("厚紙 A4"));
    EXPECT_EQ(產品說明(cn, "C"), std::optional<QString>(""));
    EXPECT_EQ(產品說明(cn, "B"), std::optional<QString>(""));  // deactivated ones too
    EXPECT_EQ(產品說明(cn, "Z"), std::nullopt);
    EXPECT_EQ(主檔代號(cn, true, "B名"), "B");
    EXPECT_EQ(主檔代號(cn, true, "Z"), "");
    EXPECT_EQ(主檔代號(cn, true, ""), "");
    EXPECT_EQ(主檔代號(cn, false, "乙廠"), "V2");
    EXPECT_EQ(主檔代號(cn, false, "V9"), "");
}

TEST_F(進貨輸入規則測試, 顯示讀取單據與其廠商) {
    單("P1", "V2", "1130501", "1130502");
    行("P1", 1, "A");
    cn.執行("UPDATE 進貨資料 SET 已付金額 = '100' WHERE 進貨單號 = 'P1'");
    進貨顯示 d;
    ASSERT_TRUE(讀取顯示(cn, "P1", &d));
    EXPECT_EQ(d.單.表頭.進貨單號, "P1");
    EXPECT_EQ(d.廠商.廠商簡稱, "乙廠");  // a deactivated vendor
    EXPECT_EQ(d.單.明細.size(), 1);
    EXPECT_TRUE(付款顯示(d.單.已付金額).鎖定);
    EXPECT_EQ(d.戳記, 進貨資料::戳記(cn, "P1"));
    EXPECT_FALSE(讀取顯示(cn, "P9", &d));
    單("P2", "V9", "1130501");  // its vendor no longer stored
    EXPECT_FALSE(讀取顯示(cn, "P2", &d));
}

// A stored slip shows the vendor of its code, never one whose short name is
// that code (and that vendor's rate); what a clerk types finds the vendor of
// that code before a short name's.
TEST_F(進貨輸入規則測試, 單據的廠商依代號而非他廠簡稱) {
    cn.執行("INSERT INTO 廠商資料 (廠商代號, 廠商簡稱, 發票稅率, 結帳日) VALUES ('A1', 'VB', '10', '5'), "
            "('VB', '真乙', '5', '25')");
    單("P1", "VB", "1130526", "1130526");
    進貨顯示 d;
    ASSERT_TRUE(讀取顯示(cn, "P1", &d));
    EXPECT_EQ(d.單.表頭.廠商代號, "VB");
    EXPECT_EQ(d.廠商.廠商簡稱, "真乙");
    EXPECT_EQ(d.廠商.發票稅率, 5);
    EXPECT_EQ(發票稅率(cn, "VB"), std::optional(5.0));
    EXPECT_EQ(進貨資料::請款年月(cn, "VB", "1130526"), "11306");
    EXPECT_EQ(廠商代號(cn, "VB"), "VB");
    EXPECT_EQ(主檔代號(cn, false, "VB"), "VB");
    EXPECT_EQ(廠商代號(cn, "真乙"), "VB");  // a short name typed still finds its vendor
    cn.執行("DELETE FROM 廠商資料 WHERE 廠商代號 = 'VB'");
    EXPECT_FALSE(讀取顯示(cn, "P1", &d));  // not shown as A1's
    EXPECT_EQ(發票稅率(cn, "VB"), std::nullopt);
}

TEST_F(進貨輸入規則測試, 複製提案接在今天的月或日之後) {
    const QDate 今天(2024, 5, 20);
    EXPECT_EQ(複製提案(cn, false, 今天), "113050001");
    單("113050007", "V1", "1130501");
    單("113040009", "V1", "1130430");
    EXPECT_EQ(複製提案(cn, false, 今天), "113050008");
    EXPECT_EQ(複製提案(cn, true, 今天), "113052001");
    單("113052004", "V1", "1130520");
    EXPECT_EQ(複製提案(cn, true, 今天), "113052005");
}

TEST_F(進貨輸入規則測試, 廠商框的查詢只找使用中的廠商) {
    EXPECT_EQ(廠商代號(cn, "V1"), "V1");
    EXPECT_EQ(廠商代號(cn, " 甲廠 "), "V1");  // by its short name, trimmed
    EXPECT_EQ(廠商代號(cn, "V2"), "");        // deactivated
    EXPECT_EQ(廠商代號(cn, "乙廠"), "");
    EXPECT_EQ(廠商代號(cn, "V9"), "");
    EXPECT_EQ(廠商代號(cn, "丙%"), "");  // no pattern match
}

TEST(進貨產品視窗, 廠商產品為V時只列該廠商的產品) {
    EXPECT_EQ(產品視窗範圍("V"), "-8");
    EXPECT_EQ(產品視窗範圍(" V "), "-8");
    EXPECT_EQ(產品視窗範圍("v"), "");
    EXPECT_EQ(產品視窗範圍("VV"), "");
    EXPECT_EQ(產品視窗範圍(""), "");
}

// The list opens from the first of the month sixty days back (across a year
// too) to the end of this month, on the list's own columns.
TEST(進貨查詢定義, 起於六十天前之月初迄於本月底) {
    struct 例 {
        QDate 今天;
        const char *起, *迄;
    };
    for (const 例& e : {例{QDate(2025, 3, 5), "1140101", "1140331"},
                        例{QDate(2025, 2, 10), "1131201", "1140228"},
                        例{QDate(2024, 12, 31), "1131101", "1131231"}}) {
        SCOPED_TRACE(e.今天.toString(Qt::ISODate).toStdString());
        系統時鐘::固定(QDateTime(e.今天, QTime(9, 0)));
        const 單據查詢定義 q = 清單定義(true);
        ASSERT_TRUE(q.起預設 && q.迄預設);
        EXPECT_EQ(q.起預設(), e.起);
        EXPECT_EQ(q.迄預設(), e.迄);
    }
    系統時鐘::解除固定();
    EXPECT_EQ(清單定義(true).欄.size(), 進貨清單::定義(true).欄.size());
    EXPECT_EQ(清單定義(false).選項.size(), 進貨清單::定義(false).選項.size());
}
