// Turning a quotation into a sales slip or an unconfirmed purchase slip
// through those slips' own services.

#include "報價測試資料.h"

namespace {

class 轉單測試 : public 報價測試 {
  protected:
    QString 報價號;

    void SetUp() override {
        報價測試::SetUp();
        const auto r = 存新單(表頭(), {列("1", "P", 2, 100), 列("1.5", "Q", 3, 10)});
        ASSERT_TRUE(r.成功) << r.訊息.toStdString();
        報價號 = r.單號;
    }

    轉單要求 要求(const QString& 單號 = "114052601", const QString& 日期 = "1140526") {
        轉單要求 q;
        q.表頭 = 讀(報價號).表頭;
        q.明細 = 讀(報價號).明細;
        q.單號 = 單號;
        q.日期 = 日期;
        q.細部 = "1";
        q.廠商代號 = "V1";
        q.顯示影像 = 報價資料::影像(cn, 報價號);
        return q;
    }
};

TEST_F(轉單測試, 轉銷貨寫單據庫存客戶價傳票記錄並成交) {
    銷貨環境.依日編號 = true;
    const auto r = 報價資料::轉銷貨(銷貨環境, 要求());
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(r.單號, "114052601");
    銷貨單 單;
    ASSERT_TRUE(銷貨資料::讀取(cn, r.單號, &單));
    EXPECT_EQ(單.表頭.單別, "銷貨");
    EXPECT_EQ(單.表頭.報價單號, 報價號);
    EXPECT_EQ(單.表頭.送貨地址, "板橋二路");  // a deactivated customer is found too
    EXPECT_EQ(單.表頭.請款年月, "11406");     // closing day 25, the 26th
    EXPECT_EQ(單.表頭.總計, 1050);
    ASSERT_EQ(單.明細.size(), 2);
    EXPECT_EQ(單.明細[1].序, "2");
    EXPECT_EQ(庫存(cn, "P"), "3");
    EXPECT_EQ(庫存(cn, "Q"), "97");
    EXPECT_EQ(值("SELECT 成本價格 FROM 客戶產品成本價 WHERE 產品代號 = 'P'"), "100");
    EXPECT_EQ(值("SELECT ID FROM 轉帳傳票作業 WHERE 單號 = ?", {"銷貨" + r.單號}), "11405260001");
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 轉帳傳票作業明細"), 2);
    EXPECT_EQ(值("SELECT 序 FROM 記錄_銷貨 WHERE 銷貨單號 = ?", {r.單號}), "1");
    EXPECT_EQ(值("SELECT 成交 || 銷貨單號 FROM 報價作業"), "Y" + r.單號);
}

// With components deducted (設定11), the conversion takes the slip
// services' one judgement: 6 of P, which holds 5, need 12 of A (holding 10)
// and 18 of B, so the components do not cover it and P itself goes below
// zero; once A and B hold enough, the components are deducted and P stays.
TEST_F(轉單測試, 轉銷貨元件扣庫存走共用判斷) {
    銷貨環境.元件扣庫存 = true;
    auto q = 要求();
    q.明細 = {列("1", "P", 6, 10)};
    q.表頭.合計 = 60;
    q.表頭.稅額 = 3;
    q.表頭.總計 = 63;
    auto r = 報價資料::轉銷貨(銷貨環境, q);
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(值("SELECT BOM扣庫存 FROM 銷貨明細 WHERE 銷貨單號 = ?", {r.單號}), "1");
    EXPECT_EQ(庫存(cn, "P"), "-1");
    EXPECT_EQ(庫存(cn, "A"), "10");
    EXPECT_EQ(庫存(cn, "B"), "1");
    cn.執行("UPDATE 產品資料 SET 庫存數量 = '100' WHERE 產品代號 IN ('A', 'B')");
    q.單號 = "114052602";
    q.表頭.銷貨單號 = r.單號;  // the screen shows the first conversion
    q.顯示影像 = 報價資料::影像(cn, 報價號);
    r = 報價資料::轉銷貨(銷貨環境, q);
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(值("SELECT BOM扣庫存 FROM 銷貨明細 WHERE 銷貨單號 = '114052602'"), "2");
    EXPECT_EQ(庫存(cn, "A"), "88");
    EXPECT_EQ(庫存(cn, "B"), "82");
    EXPECT_EQ(庫存(cn, "P"), "-1");
}

TEST_F(轉單測試, 不產生傳票或總計為零時沒有傳票) {
    銷貨環境.不產生傳票 = true;
    ASSERT_TRUE(報價資料::轉銷貨(銷貨環境, 要求()).成功);
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 轉帳傳票作業"), 0);
}

struct 拒絕案例 {
    const char* 名稱;
    std::function<void(轉單要求&)> 改;
    QString 訊息;
};

class 轉銷貨拒絕測試 : public 轉單測試, public ::testing::WithParamInterface<拒絕案例> {};

TEST_P(轉銷貨拒絕測試, 什麼都不寫) {
    auto q = 要求();
    GetParam().改(q);
    const auto r = 報價資料::轉銷貨(銷貨環境, q);
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.訊息, GetParam().訊息);
    EXPECT_EQ(r.標題, "轉銷貨錯誤");
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 銷貨資料"), 0);
    EXPECT_EQ(值("SELECT 成交 FROM 報價作業"), "N");
    EXPECT_EQ(庫存(cn, "P"), "5");
}

INSTANTIATE_TEST_SUITE_P(
    表, 轉銷貨拒絕測試,
    ::testing::Values(
        拒絕案例{"無權限", [](轉單要求& q) { q.細部 = "0"; }, "你的權限無法使用該項功能!"},
        拒絕案例{"權限空白", [](轉單要求& q) { q.細部 = ""; }, "你的權限無法使用該項功能!"},
        拒絕案例{"僅可查詢", [](轉單要求& q) { q.細部 = "10000000001"; },
                 "你的權限無法使用該項功能!"},
        拒絕案例{"單號空白", [](轉單要求& q) { q.單號 = " "; },
                 "「單號」、「日期」欄位不可為空白!"},
        拒絕案例{"單號超過九字", [](轉單要求& q) { q.單號 = "1140526010"; }, 報價資料::轉單單號訊息},
        拒絕案例{"單號小寫", [](轉單要求& q) { q.單號 = "abc456789"; }, 報價資料::轉單單號訊息},
        拒絕案例{"日期錯誤", [](轉單要求& q) { q.日期 = "1140231"; }, "「日期」輸入錯誤!"},
        拒絕案例{"客戶不存在", [](轉單要求& q) { q.表頭.客戶代號 = "C9"; },
                 "「客戶」資料不存在, 無法轉單!"},
        拒絕案例{"沒有明細", [](轉單要求& q) { q.明細.clear(); }, "此筆報價單沒有明細, 無法轉單!"},
        拒絕案例{"總計不平", [](轉單要求& q) { q.表頭.總計 = 999; },
                 "「總計」必須等於「合計」加「稅額」!"}));

TEST_F(轉單測試, 管理者不受僅可查詢限制) {
    auto q = 要求();
    q.管理者 = true;
    q.細部 = "10000000001";
    EXPECT_TRUE(報價資料::轉銷貨(銷貨環境, q).成功);
}

TEST_F(轉單測試, 單號重複時全部復原連結也不留) {
    cn.執行("INSERT INTO 銷貨資料 (銷貨單號, 單別) VALUES ('114052601', '銷貨')");
    const auto r = 報價資料::轉銷貨(銷貨環境, 要求());
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.訊息, "新銷貨單號重複!");
    EXPECT_EQ(r.標題, "轉銷貨錯誤");
    EXPECT_EQ(值("SELECT coalesce(成交, '') || coalesce(銷貨單號, '') FROM 報價作業"), "N");
    EXPECT_EQ(庫存(cn, "P"), "5");
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 客戶產品成本價"), 0);
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 轉帳傳票作業"), 0);
}

// One proposal converted twice: a second station's screen, still showing
// the quotation unconverted, is refused (nothing written, stock taken once);
// a screen that shows the first slip (the repeated conversion asked and
// confirmed there) converts again under the proposal drawn anew.
TEST_F(轉單測試, 舊畫面再轉單被拒看過已轉單號才可再轉) {
    auto q = 要求("114050001", "1140526");
    q.建議單號 = "114050001";
    const auto a = 報價資料::轉銷貨(銷貨環境, q);
    ASSERT_TRUE(a.成功) << a.訊息.toStdString();
    EXPECT_EQ(a.單號, "114050001");
    const QString 庫存P = 庫存(cn, "P");
    const auto 舊 = 報價資料::轉銷貨(銷貨環境, q);
    EXPECT_FALSE(舊.成功);
    EXPECT_EQ(舊.訊息, 報價資料::異動訊息);
    EXPECT_EQ(舊.標題, "轉銷貨錯誤");
    EXPECT_EQ(值("SELECT count(*) FROM 銷貨資料"), "1");
    EXPECT_EQ(庫存(cn, "P"), 庫存P);
    EXPECT_EQ(值("SELECT count(*) FROM 轉帳傳票作業"), "1");
    EXPECT_EQ(值("SELECT 銷貨單號 FROM 報價作業"), "114050001");
    q.表頭.銷貨單號 = a.單號;
    q.顯示影像 = 報價資料::影像(cn, 報價號);  // shown again after the first
    const auto b = 報價資料::轉銷貨(銷貨環境, q);
    ASSERT_TRUE(b.成功) << b.訊息.toStdString();
    EXPECT_EQ(b.單號, "114050002");
    EXPECT_EQ(值("SELECT 銷貨單號 FROM 報價作業"), "114050002");
    // The purchase conversion likewise, by the purchase number shown.
    q.建議單號 = q.單號 = "114050001";
    q.顯示影像 = 報價資料::影像(cn, 報價號);
    const auto c = 報價資料::轉進貨(進貨環境, q);
    ASSERT_TRUE(c.成功) << c.訊息.toStdString();
    const auto 舊進 = 報價資料::轉進貨(進貨環境, q);
    EXPECT_FALSE(舊進.成功);
    EXPECT_EQ(舊進.訊息, 報價資料::異動訊息);
    EXPECT_EQ(舊進.標題, "轉進貨錯誤");
    EXPECT_EQ(值("SELECT count(*) FROM 進貨資料"), "1");
    q.表頭.進貨單號 = c.單號;
    q.顯示影像 = 報價資料::影像(cn, 報價號);
    const auto d = 報價資料::轉進貨(進貨環境, q);
    ASSERT_TRUE(d.成功) << d.訊息.toStdString();
    EXPECT_NE(c.單號, d.單號);
}

// Station A's screen shows quotation Q (C1's). Station B deletes Q and the
// next quotation, C2's, takes its number; or B changes Q's lines; or A's
// screen showed no stored quotation at all. A's conversion is refused,
// nothing written: no slip, and the quotation under the number is neither
// marked dealt nor linked.
TEST_F(轉單測試, 報價單被刪號碼被取走後舊畫面轉單被拒) {
    enum class 他處 { 刪後重取, 改明細, 未顯示 };
    int 第 = 10;
    for (const bool 銷貨 : {true, false})
        for (const 他處 b : {他處::刪後重取, 他處::改明細, 他處::未顯示}) {
            SCOPED_TRACE(std::string(銷貨 ? "sale " : "purchase ") + std::to_string(int(b)));
            for (const char* t : {"報價作業", "報價明細", "記錄_報價"})
                cn.執行(QString("DELETE FROM %1").arg(t));
            const auto 存 = 存新單(表頭(), {列("1", "P", 2, 100), 列("1.5", "Q", 3, 10)});
            ASSERT_TRUE(存.成功) << 存.訊息.toStdString();
            報價號 = 存.單號;
            const QString 單號 = QString("1140526%1").arg(第++);
            auto q = 要求(單號);  // station A reads
            if (b == 他處::未顯示) q.顯示影像.clear();
            資料庫連線 乙(db.連線字串());
            if (b == 他處::改明細) {
                乙.執行("UPDATE 報價明細 SET 數量 = '9' WHERE 代號 = 'P'");
            } else if (b == 他處::刪後重取) {
                ASSERT_TRUE(報價資料::刪除(環境, 報價號, 報價資料::影像(乙, 報價號)).成功);
                auto h = 表頭(200, 10);
                h.客戶代號 = "C2";
                const auto 新 = 存新單(h, {列("1", "Q", 2, 100)});
                ASSERT_TRUE(新.成功) << 新.訊息.toStdString();
                ASSERT_EQ(新.單號, 報價號);  // the freed number, retaken
            }
            const auto 狀態 = [&] {
                return 值("SELECT 客戶代號 || coalesce(成交, '') || '/' || coalesce(銷貨單號, '') || "
                          "'/' || coalesce(進貨單號, '') FROM 報價作業") +
                       值("SELECT count(*) FROM 銷貨資料") + "/" + 值("SELECT count(*) FROM 進貨資料") +
                       "/" + 值("SELECT count(*) FROM 轉帳傳票作業") + "/" + 庫存(cn, "P");
            };
            const QString 前 = 狀態();
            const auto r = 銷貨 ? 報價資料::轉銷貨(銷貨環境, q) : 報價資料::轉進貨(進貨環境, q);
            EXPECT_FALSE(r.成功);
            EXPECT_EQ(r.訊息, 報價資料::異動訊息);
            EXPECT_EQ(r.標題, 銷貨 ? "轉銷貨錯誤" : "轉進貨錯誤");
            EXPECT_EQ(狀態(), 前);
            // Shown again, the quotation under the number converts.
            q = 要求(單號);
            const auto 再 = 銷貨 ? 報價資料::轉銷貨(銷貨環境, q) : 報價資料::轉進貨(進貨環境, q);
            ASSERT_TRUE(再.成功) << 再.訊息.toStdString();
        }
}

TEST_F(轉單測試, 轉進貨未確認不動庫存用建議單價) {
    // V1 sold Q at 8 lately (a later zero price does not count); P never
    // bought from V1: its product cost price, else the line's.
    cn.執行(
        "INSERT INTO 進貨資料 (進貨單號, 廠商代號, 異動日期) VALUES ('X1', 'V1', '1140101'), "
        "('X2', 'V1', '1140201')");
    cn.執行(
        "INSERT INTO 進貨明細 (進貨單號, 序, 產品代號, 單價) VALUES ('X1', 1, 'Q', '8'), "
        "('X2', 1, 'Q', '0')");
    const auto r = 報價資料::轉進貨(進貨環境, 要求());
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    進貨單 單;
    ASSERT_TRUE(進貨資料::讀取(cn, r.單號, &單));
    EXPECT_EQ(單.表頭.帳款確認, "");
    EXPECT_EQ(單.表頭.報價單號, 報價號);
    ASSERT_EQ(單.明細.size(), 2);
    EXPECT_EQ(單.明細[0].單價, "1.5");  // the line's cost price, not the selling 100
    EXPECT_EQ(單.明細[0].小計, "3");
    EXPECT_EQ(單.明細[1].單價, "8");
    EXPECT_EQ(單.明細[1].小計, "24");
    EXPECT_EQ(單.表頭.成本, 27);
    EXPECT_EQ(單.表頭.合計, 27);
    EXPECT_EQ(單.表頭.稅額, 1);
    EXPECT_EQ(單.表頭.總計, 28);
    EXPECT_EQ(庫存(cn, "P"), "5");
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 轉帳傳票作業"), 0);
    EXPECT_EQ(值("SELECT 成本價格 FROM 產品資料 WHERE 產品代號 = 'Q'"), "8");
    EXPECT_EQ(值("SELECT 單價 FROM 產品調價記錄 WHERE 產品代號 = 'P' AND 廠商代號 = 'V1'"), "1.5");
    EXPECT_EQ(值("SELECT 序 FROM 記錄_進貨 WHERE 進貨單號 = ?", {r.單號}), "1");
    EXPECT_EQ(值("SELECT coalesce(成交, '') || 進貨單號 FROM 報價作業"), "N" + r.單號);
}

// A 6-digit date is taken as the sales and purchase services take it:
// padded, never refused as no date.
TEST_F(轉單測試, 六位日期補零後轉銷貨) {
    const auto r = 報價資料::轉銷貨(銷貨環境, 要求("099121501", "991215"));
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    銷貨單 單;
    ASSERT_TRUE(銷貨資料::讀取(cn, r.單號, &單));
    EXPECT_EQ(單.表頭.異動日期, "0991215");
}

TEST_F(轉單測試, 六位日期補零後轉進貨) {
    const auto r = 報價資料::轉進貨(進貨環境, 要求("099121501", " 991215"));
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    進貨單 單;
    ASSERT_TRUE(進貨資料::讀取(cn, r.單號, &單));
    EXPECT_EQ(單.表頭.異動日期, "0991215");
}

TEST_F(轉單測試, 轉進貨約定價負一取進貨紀錄) {
    // An agreed cost of -1 is no agreed cost: the last price paid (8) is
    // written, never -1.
    cn.執行("INSERT INTO 廠商產品資料 (廠商代號, 產品代號, 成本價) VALUES ('V1', 'Q', '-1')");
    cn.執行("INSERT INTO 進貨資料 (進貨單號, 廠商代號, 異動日期) VALUES ('X1', 'V1', '1140101')");
    cn.執行("INSERT INTO 進貨明細 (進貨單號, 序, 產品代號, 單價) VALUES ('X1', 1, 'Q', '8')");
    const auto r = 報價資料::轉進貨(進貨環境, 要求());
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    進貨單 單;
    ASSERT_TRUE(進貨資料::讀取(cn, r.單號, &單));
    ASSERT_EQ(單.明細.size(), 2);
    EXPECT_EQ(單.明細[1].單價, "8");
    EXPECT_EQ(單.明細[1].小計, "24");
}

TEST_F(轉單測試, 轉進貨依廠商稅別且空白算外稅) {
    auto q = 要求();
    q.明細 = {列("1", "", 1, 0, 1050)};
    q.廠商代號 = "V2";
    auto r = 報價資料::轉進貨(進貨環境, q);
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    進貨單 單;
    ASSERT_TRUE(進貨資料::讀取(cn, r.單號, &單));
    EXPECT_EQ(單.表頭.合計, 1000);
    EXPECT_EQ(單.表頭.稅額, 50);
    EXPECT_EQ(單.表頭.總計, 1050);
    q.廠商代號 = "V3";
    q.單號 = "114052602";
    q.表頭.進貨單號 = r.單號;  // the screen shows the first conversion
    q.顯示影像 = 報價資料::影像(cn, 報價號);
    q.明細 = {列("1", "", 1, 0, 1000)};
    r = 報價資料::轉進貨(進貨環境, q);
    ASSERT_TRUE(進貨資料::讀取(cn, r.單號, &單));
    EXPECT_EQ(單.表頭.稅率別, "外稅");
    EXPECT_EQ(單.表頭.總計, 1050);
}

TEST_F(轉單測試, 轉進貨拒絕與重複) {
    auto q = 要求();
    q.廠商代號 = "V9";
    EXPECT_EQ(報價資料::轉進貨(進貨環境, q).訊息, "「廠商」資料不存在, 無法轉單!");
    q = 要求();
    q.細部 = "0";
    EXPECT_EQ(報價資料::轉進貨(進貨環境, q).訊息, "你的權限無法使用該項功能!");
    // A number the dialog could not have handed over: nothing stored.
    for (const char* 號 : {"abc4567890xy", "ABC4567890", "11405260a"}) {
        const auto x = 報價資料::轉進貨(進貨環境, 要求(號));
        EXPECT_FALSE(x.成功) << 號;
        EXPECT_EQ(x.訊息, 報價資料::轉單單號訊息) << 號;
    }
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 進貨資料"), 0);
    cn.執行("INSERT INTO 進貨資料 (進貨單號, 廠商代號) VALUES ('114052601', 'V2')");
    const auto r = 報價資料::轉進貨(進貨環境, 要求());
    EXPECT_EQ(r.訊息, "新採購單號重複!");
    EXPECT_EQ(r.標題, "轉進貨錯誤");
    EXPECT_EQ(值("SELECT coalesce(進貨單號, '') FROM 報價作業"), "");
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 產品調價記錄"), 0);
}

}  // namespace
