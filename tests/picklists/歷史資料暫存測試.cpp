// The history work table: each product's latest line, rows kept per session,
// the progress text, and the history picker's all-lines lists.
#include <gtest/gtest.h>

#include "picklists/挑選清單查詢.h"
#include "picklists/歷史資料暫存.h"
#include "support/暫存資料庫.h"
#include "測試資料.h"

namespace {

using namespace 歷史資料暫存;

class 歷史測試 : public ::testing::Test {
  protected:
    void SetUp() override {
        加(cn, "產品資料",
           {{"產品代號", u("P001")}, {"產品名稱", u("螺絲")}, {"成本價格", u("7")}});
        加(cn, "產品資料",
           {{"產品代號", u("P002")}, {"產品名稱", u("墊片")}, {"成本價格", u("2")}});
        // C001 bought P001 on three slips (two on the latest date) and P002 once.
        加銷貨(cn, "S1", "1130101", "C001");
        加銷貨(cn, "S2", "1130201", "C001");
        加銷貨(cn, "S3", "1130201", "C001");
        加銷貨(cn, "R1", "1120101", "C001");
        加銷貨(cn, "S9", "1130301", "C002");
        加銷貨明細(cn, "S1", 1, "P001", "螺絲", "1", "10", "10");
        加銷貨明細(cn, "S1", 2, "P002", "墊片", "5", "2", "10");
        // The blank after the code must not make a separate product. With it ignored, P001 has S2
        // and S3 on the same day, and S3 wins by its higher number although the S2 line is added
        // later.
        加銷貨明細(cn, "S3", 1, "P001 ", "螺絲(新)", "3", "12", "36");
        加銷貨明細(cn, "S2", 1, "P001", "螺絲", "2", "11", "22");
        加銷貨明細(cn, "S2", 2, "", "運費", "1", "100", "100");
        // P009 has no product record, so its cost stays blank. The last two arguments come back as
        // quantity -1 and subtotal -5 in the full sales list.
        加銷貨明細(cn, "R1", 1, "P009", "舊品", "1", "5", "5", "-1", "-5");
        加銷貨明細(cn, "S9", 1, "P001", "螺絲", "9", "9", "81");
    }

    // Reads one session's rows from the work table and returns a single column; columns count from
    // 0, so 2 is 產品代號 and 6 is 單價.
    QStringList 列(const QString& 階段, int 欄號) {
        return 欄(讀取(cn, 階段, u("銷貨日期")), 欄號);
    }

    暫存資料庫 db;
    資料庫連線 cn{db.連線字串()};
};

TEST_F(歷史測試, 每產品取最後一筆_同日取較大單號) {
    // The return value counts products, not lines: P001, P002 and P009 make 3.
    EXPECT_EQ(填入歷史資料暫存(cn, u("A"), 銷貨最末筆來源(u("C001"))), 3);
    資料集 rs = 讀取(cn, u("A"), u("銷貨日期"));
    EXPECT_EQ(rs.欄位名稱(), QStringList({"選", "銷貨日期", "產品代號", "產品名稱", "數量", "單位",
                                          "單價", "小計", "成本價格"}));
    EXPECT_EQ(欄(rs, 2), QStringList({"P001", "P002", "P009"}));
    EXPECT_EQ(欄(rs, 1), QStringList({"1130201", "1130101", "1120101"}));
    EXPECT_EQ(欄(rs, 3), QStringList({"螺絲(新)", "墊片", "舊品"}));  // the name on the line
    EXPECT_EQ(欄(rs, 8), QStringList({"7", "2", ""}));                // the product's cost
    EXPECT_EQ(cn.單值(u("SELECT 單號 FROM 歷史資料_暫存 WHERE 產品代號 = 'P001'")).toString(),
              u("S3"));
    // Lines without a product code are no products.
    EXPECT_EQ(cn.單值(u("SELECT COUNT(*) FROM 歷史資料_暫存 WHERE 產品代號 = ''")).toInt(), 0);
}

TEST_F(歷史測試, 兩個工作階段同時填入互不影響) {
    填入歷史資料暫存(cn, u("站1\\甲"), 銷貨最末筆來源(u("C001")));
    填入歷史資料暫存(cn, u("站2\\乙"), 銷貨最末筆來源(u("C002")));
    EXPECT_EQ(列(u("站1\\甲"), 2), QStringList({"P001", "P002", "P009"}));
    EXPECT_EQ(列(u("站2\\乙"), 2), QStringList({"P001"}));
    EXPECT_EQ(列(u("站2\\乙"), 6), QStringList({"9"}));
    // A refill and a clear touch only their own session's rows.
    填入歷史資料暫存(cn, u("站1\\甲"), 銷貨最末筆來源(u("C002")));
    // The refill replaces rows: C002 bought only P001, so P002 and P009 from the first fill are
    // gone.
    EXPECT_EQ(列(u("站1\\甲"), 2), QStringList({"P001"}));
    清除(cn, u("站1\\甲"));
    EXPECT_TRUE(讀取(cn, u("站1\\甲"), u("銷貨日期")).空的());
    EXPECT_EQ(列(u("站2\\乙"), 2), QStringList({"P001"}));
}

TEST_F(歷史測試, 篩選代號或名稱) {
    填入歷史資料暫存(cn, u("A"), 銷貨最末筆來源(u("C001"), u("墊")));
    EXPECT_EQ(列(u("A"), 2), QStringList({"P002"}));
    填入歷史資料暫存(cn, u("A"), 銷貨最末筆來源(u("C001"), u("00")));
    EXPECT_EQ(列(u("A"), 2), QStringList({"P001", "P002", "P009"}));
    填入歷史資料暫存(cn, u("A"), 銷貨最末筆來源(u("C001"), u("%")));
    // The % is taken literally and matches nothing; the refill still removes the three rows of the
    // previous one.
    EXPECT_TRUE(讀取(cn, u("A"), u("銷貨日期")).空的());
}

TEST_F(歷史測試, 讀取失敗時本工作階段的舊資料不變) {
    填入歷史資料暫存(cn, u("A"), 銷貨最末筆來源(u("C001")));
    最末筆來源 壞 = 銷貨最末筆來源(u("C001"));
    // Only the detail query is broken, so the product query can still run; both placeholders stay
    // because the parameters are unchanged. The error must leave the earlier rows in place.
    壞.明細SQL = u("SELECT 不存在的欄 FROM 歷史資料查詢_B WHERE 客戶代號 = ? AND 產品代號 = ?");
    EXPECT_THROW(填入歷史資料暫存(cn, u("A"), 壞), 資料庫錯誤);
    EXPECT_EQ(列(u("A"), 2), QStringList({"P001", "P002", "P009"}));
}

TEST_F(歷史測試, 沒有明細的產品留空白列_排在最後) {
    最末筆來源 來源 = 銷貨最末筆來源(u("C001"));
    來源.產品SQL = u("SELECT 產品代號 FROM 產品資料");
    // The replacement product query has no placeholder, so its parameters must go with the old
    // text.
    來源.產品參數.clear();
    加(cn, "產品資料", {{"產品代號", u("P000")}, {"產品名稱", u("未賣")}});
    填入歷史資料暫存(cn, u("A"), 來源);
    // The product list now comes from 產品資料: P009 is not in it, and P000 has no slip line, so its
    // row has a blank date and comes last.
    EXPECT_EQ(列(u("A"), 2), QStringList({"P001", "P002", "P000"}));
    EXPECT_EQ(列(u("A"), 1), QStringList({"1130201", "1130101", ""}));
}

TEST_F(歷史測試, 報價每產品取最後一筆) {
    加(cn, "報價作業",
       {{"報價單號", u("Q1")}, {"報價日期", u("1130101")}, {"客戶代號", u("C001")}});
    加(cn, "報價作業",
       {{"報價單號", u("Q2")}, {"報價日期", u("1130102")}, {"客戶代號", u("C001")}});
    加(cn, "報價明細",
       {{"報價單號", u("Q1")},
        {"序", 1},
        {"代號", u("P001")},
        {"內容", u("舊")},
        {"金額", u("10")}});
    加(cn, "報價明細",
       {{"報價單號", u("Q2")},
        {"序", 1},
        {"代號", u("P001")},
        {"內容", u("新")},
        {"金額", u("20")}});
    加(cn, "報價明細",
       {{"報價單號", u("Q2")}, {"序", 1.5}, {"代號", u("P002")}, {"內容", u("墊")}});
    EXPECT_EQ(填入歷史資料暫存(cn, u("A"), 報價最末筆來源(u("C001"))), 2);
    資料集 rs = 讀取(cn, u("A"), u("報價日期"));
    EXPECT_EQ(rs.欄位名稱()[1], u("報價日期"));
    EXPECT_EQ(欄(rs, 3), QStringList({"新", "墊"}));
    // The quoted 金額 is shown in the 小計 column; P002 was quoted without one and stays blank.
    EXPECT_EQ(欄(rs, 7), QStringList({"20", ""}));

    資料集 全部 = 挑選清單::報價歷史清單(cn, u("C001"));
    EXPECT_EQ(欄(全部, 3), QStringList({"新", "墊", "舊"}));
    EXPECT_EQ(全部.欄位名稱()[1], u("報價日期"));
}

TEST_F(歷史測試, 進貨每產品取最後一筆) {
    加(cn, "進貨資料", {{"進貨單號", u("B1")}, {"廠商代號", u("V1")}, {"異動日期", u("1130101")}});
    加(cn, "進貨資料", {{"進貨單號", u("B3")}, {"廠商代號", u("V1")}, {"異動日期", u("1130201")}});
    加(cn, "進貨資料", {{"進貨單號", u("B2")}, {"廠商代號", u("V1")}, {"異動日期", u("1130201")}});
    加(cn, "進貨明細", {{"進貨單號", u("B1")}, {"序", 1}, {"產品代號", u("P001")}, {"單價", u("5")}});
    加(cn, "進貨明細", {{"進貨單號", u("B2")}, {"序", 1}, {"產品代號", u("P001")}, {"單價", u("6")}});
    加(cn, "進貨明細", {{"進貨單號", u("B3")}, {"序", 1}, {"產品代號", u("P001 ")}, {"單價", u("7")}});
    // B2 and B3 share a date, so the higher number B3 decides and the price must be 7, not 6.
    EXPECT_EQ(填入歷史資料暫存(cn, u("A"), 進貨最末筆來源(u("V1"))), 1);
    EXPECT_EQ(列(u("A"), 6), QStringList({"7"}));
    EXPECT_EQ(cn.單值(u("SELECT 單號 FROM 歷史資料_暫存")).toString(), u("B3"));
}

TEST_F(歷史測試, 全部銷貨明細含退貨負數_產品已刪成本空白) {
    資料集 rs = 挑選清單::銷貨歷史清單(cn, u("C001"));
    EXPECT_EQ(rs.欄位數(), 9);
    // Every line of the customer is kept, six in all: three on the latest day, including the
    // freight line without a product code.
    EXPECT_EQ(欄(rs, 1),
              QStringList({"1130201", "1130201", "1130201", "1130101", "1130101", "1120101"}));
    EXPECT_EQ(欄(rs, 3).last(), u("舊品"));
    EXPECT_EQ(欄(rs, 4).last(), u("-1"));
    EXPECT_EQ(欄(rs, 7).last(), u("-5"));
    EXPECT_EQ(欄(rs, 8).last(), u(""));
}

TEST_F(歷史測試, 進度超過二百產品才顯示) {
    EXPECT_EQ(進度文字(u("篩選資料中，請稍候!"), 200, 200), u(""));
    EXPECT_EQ(進度文字(u("篩選資料中，請稍候!"), 1, 201), u("篩選資料中，請稍候!     0 %"));
    // The values fit (done - 1) / (total - 1): 100 / 200 gives 50 %, the first product gives 0 and
    // the last 100.
    EXPECT_EQ(進度文字(u("篩選資料中，請稍候!"), 101, 201), u("篩選資料中，請稍候!     50 %"));
    EXPECT_EQ(進度文字(u("篩選資料中，請稍候!"), 201, 201), u("篩選資料中，請稍候!     100 %"));

    交易 t(cn);
    for (int i = 0; i < 201; ++i) {
        const QString 代號 = QStringLiteral("X%1").arg(i, 3, 10, QLatin1Char('0'));
        cn.執行(u("INSERT INTO 銷貨明細 (銷貨單號, 序, 產品代號, 產品名稱) VALUES ('S9', ?, ?, ?)"),
                {i + 10, 代號, 代號});
    }
    t.認可();
    QVector<std::pair<int, int>> 回報;
    填入歷史資料暫存(cn, u("A"), 銷貨最末筆來源(u("C002")), [&](int 已完成, int 總數) {
        回報.append({已完成, 總數});
    });
    // One call per product: the 201 new codes X000 to X200 and P001, which S9 already had, make
    // 202.
    ASSERT_EQ(回報.size(), 202);
    EXPECT_EQ(回報.last(), std::make_pair(202, 202));
}

}  // namespace
