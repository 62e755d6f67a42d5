// A sales line that took its stock from its bill of materials ("2") gives
// back, at its change, delete or return, what its save moved, not what the
// product's list says by then: the list may be edited at any time.

#include "銷貨測試資料.h"

namespace {

class 銷貨元件測試 : public 銷貨測試 {
  protected:
    void SetUp() override {
        銷貨測試::SetUp();
        環境.元件扣庫存 = true;
        // K01 holds nothing of its own: a sale of it takes its components.
        加產品(cn, "K01", "0");
        加產品(cn, "P01", "100");
        加產品(cn, "P02", "400");
        加產品(cn, "P03", "100");
        加元件(cn, "K01", 1, "P01", 2);
        加元件(cn, "K01", 2, "P02", 10);
    }

    // The sale of 5 K01: P01 100 → 90, P02 400 → 350.
    QString 售出套件() {
        const auto r = 存新單(表頭(), {列("1", "Q", 1, 10), 列("2", "K01", 5, 100)});
        EXPECT_TRUE(r.成功) << r.訊息.toStdString();
        EXPECT_EQ(r.明細.value(1).BOM扣庫存, "2");
        EXPECT_EQ(庫存(cn, "P01"), "90");
        EXPECT_EQ(庫存(cn, "P02"), "350");
        return r.單號;
    }

    // K01's list becomes P02 × 20 and P03 × 1.
    void 改清單() {
        cn.執行("DELETE FROM 產品明細 WHERE 產品代號 = 'K01'");
        加元件(cn, "K01", 1, "P02", 20);
        加元件(cn, "K01", 2, "P03", 1);
    }

    QString 各庫存() {
        return 值("SELECT group_concat(產品代號 || '=' || 庫存數量, ' ') FROM (SELECT 產品代號, "
                  "庫存數量 FROM 產品資料 WHERE 產品代號 IN ('K01', 'P01', 'P02', 'P03', 'Q') "
                  "ORDER BY 產品代號)");
    }

    int 已記筆數(const QString& 單號) {
        return 筆數(cn, "SELECT count(*) FROM 銷貨明細元件 WHERE 銷貨單號 = ?", {單號});
    }
};

TEST_F(銷貨元件測試, 儲存記下各元件的異動) {
    const QString 號 = 售出套件();
    EXPECT_EQ(值("SELECT group_concat(序 || ':' || 元件序 || ':' || 產品代號 || ':' || "
                 "子產品代號 || ':' || 異動數量, ' ') FROM (SELECT * FROM 銷貨明細元件 "
                 "WHERE 銷貨單號 = ? ORDER BY 序, 元件序)",
                 {號}),
              "2:1:K01:P01:-10 2:2:K01:P02:-50");
}

TEST_F(銷貨元件測試, 清單改後刪除還原原本的異動) {
    const QString 號 = 售出套件();
    改清單();
    const auto d = 銷貨資料::刪除(環境, 號, 銷貨資料::影像(cn, 號));
    ASSERT_TRUE(d.成功) << d.訊息.toStdString();
    EXPECT_EQ(各庫存(), "K01=0 P01=100 P02=400 P03=100 Q=100");
    EXPECT_EQ(已記筆數(號), 0);
}

TEST_F(銷貨元件測試, 清單改後修改先還原原本的異動再依新清單過帳) {
    const QString 號 = 售出套件();
    改清單();
    auto h = 表頭();
    h.銷貨單號 = 號;
    const auto r = 存修改(號, h, {列("1", "Q", 1, 10), 列("2", "K01", 3, 100)});
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    // P01 back whole, P02 400 − 60, P03 100 − 3.
    EXPECT_EQ(各庫存(), "K01=0 P01=100 P02=340 P03=97 Q=99");
    EXPECT_EQ(值("SELECT group_concat(子產品代號 || ':' || 異動數量, ' ') FROM (SELECT * FROM "
                 "銷貨明細元件 WHERE 銷貨單號 = ? ORDER BY 序, 元件序)",
                 {號}),
              "P02:-60 P03:-3");
    // The first list back: the change's own movements are what a delete
    // gives back.
    cn.執行("DELETE FROM 產品明細 WHERE 產品代號 = 'K01'");
    加元件(cn, "K01", 1, "P01", 2);
    ASSERT_TRUE(銷貨資料::刪除(環境, 號, 銷貨資料::影像(cn, 號)).成功);
    EXPECT_EQ(各庫存(), "K01=0 P01=100 P02=400 P03=100 Q=100");
}

TEST_F(銷貨元件測試, 清單改後改為退貨只還原原本的異動) {
    const QString 號 = 售出套件();
    改清單();
    auto h = 表頭("退貨");
    h.銷貨單號 = 號;
    const auto r = 存修改(號, h, {列("1", "Q", 1, 10), 列("2", "K01", 5, 100)});
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    // The return brings the kit itself in; the components are as before the sale.
    EXPECT_EQ(各庫存(), "K01=5 P01=100 P02=400 P03=100 Q=101");
    EXPECT_EQ(已記筆數(號), 0);
}

TEST_F(銷貨元件測試, 改單號的修改帶走異動_複製各記各的) {
    const QString 號 = 售出套件();
    // A copy is a further sale, posted by the list as it stands.
    改清單();
    銷貨儲存要求 q;
    q.種類 = 單據儲存種類::複製;
    q.表頭 = 表頭();
    q.表頭.銷貨單號 = "114059999";
    q.明細 = {列("1", "K01", 1, 100)};
    const auto c = 銷貨資料::儲存(環境, q, "儲存錯誤");
    ASSERT_TRUE(c.成功) << c.訊息.toStdString();
    EXPECT_EQ(各庫存(), "K01=0 P01=90 P02=330 P03=99 Q=99");
    // The first slip renumbered: its movements go with its lines.
    auto h = 表頭();
    h.銷貨單號 = "114058888";
    ASSERT_TRUE(存修改(號, h, {列("1", "Q", 1, 10), 列("2", "K01", 2, 100)}).成功);
    EXPECT_EQ(已記筆數(號), 0);
    EXPECT_EQ(已記筆數("114058888"), 2);
    // P01 back to 100 and P02 back to 380 from the first sale, then 2 × (20, 1).
    EXPECT_EQ(各庫存(), "K01=0 P01=100 P02=340 P03=97 Q=99");
    cn.執行("DELETE FROM 產品明細 WHERE 產品代號 = 'K01'");
    for (const char* 單 : {"114058888", "114059999"})
        ASSERT_TRUE(銷貨資料::刪除(環境, 單, 銷貨資料::影像(cn, 單)).成功) << 單;
    EXPECT_EQ(各庫存(), "K01=0 P01=100 P02=400 P03=100 Q=100");
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 銷貨明細元件"), 0);
}

TEST_F(銷貨元件測試, 未記異動的舊明細依目前清單還原) {
    const QString 號 = 售出套件();
    // A line saved before its movements were kept.
    cn.執行("DELETE FROM 銷貨明細元件");
    改清單();
    ASSERT_TRUE(銷貨資料::刪除(環境, 號, 銷貨資料::影像(cn, 號)).成功);
    EXPECT_EQ(各庫存(), "K01=0 P01=90 P02=450 P03=105 Q=100");
}

TEST_F(銷貨元件測試, 儲存失敗不留異動) {
    售出套件();
    // The change log refuses its row, after the lines were posted: the
    // whole save rolls back, the kept movements with it.
    cn.執行("CREATE TRIGGER 記錄失敗 BEFORE INSERT ON 記錄_銷貨 BEGIN "
            "SELECT RAISE(ABORT, '記錄失敗'); END");
    const auto r = 存新單(表頭(), {列("1", "K01", 1, 100)});
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 銷貨明細元件"), 2);
    EXPECT_EQ(庫存(cn, "P02"), "350");
}

}  // namespace
