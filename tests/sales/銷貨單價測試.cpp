// The unit prices the sales grid proposes: for a product put on a line
// (customer bands, price-list bands, latest price sold) and for a line's
// quantity (the band that holds it, then the latest price sold unless 設定9,
// then the suggested price), prices of 0 and a stored -1 passed over.

#include "support/查詢計畫.h"
#include "銷貨測試資料.h"

namespace {

// Helpers write rows straight into the tables rather than through a save, so a case can hold
// values such as a price of 0, -1 or -5. They are public because the cases' lambdas call them from
// outside the class.
class 銷貨單價測試 : public 銷貨測試 {
  public:
    void 客戶價(const QString& 客戶, const QString& 序, const QString& 產品, const QString& 數量1,
                const QString& 數量2, const QString& 售價) {
        cn.執行(
            "INSERT INTO 客戶產品資料 (客戶代號, 序, 產品代號, 數量1, 數量2, 售價) VALUES "
            "(?, ?, ?, ?, ?, ?)",
            {客戶, 序, 產品, 數量1, 數量2, 售價});
    }
    void 牌價(const QString& 產品, int 序, const QString& 數量1, const QString& 數量2,
              const QString& 售價) {
        cn.執行("INSERT INTO 產品牌價 (產品代號, 序, 數量1, 數量2, 售價) VALUES (?, ?, ?, ?, ?)",
                {產品, 序, 數量1, 數量2, 售價});
    }
    // Writes a slip with a single line at 序 1, so lines added to the same slip by 加明細 start at 序
    // 2.
    void 已售(const QString& 單號, const QString& 日期, const QString& 客戶, const QString& 單別,
              const QString& 產品, const QString& 單價) {
        cn.執行("INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 客戶代號, 單別) VALUES (?, ?, ?, ?)",
                {單號, 日期, 客戶, 單別});
        cn.執行("INSERT INTO 銷貨明細 (銷貨單號, 序, 產品代號, 單價) VALUES (?, 1, ?, ?)",
                {單號, 產品, 單價});
    }
    void 加明細(const QString& 單號, int 序, const QString& 產品, const QString& 單價) {
        cn.執行("INSERT INTO 銷貨明細 (銷貨單號, 序, 產品代號, 單價) VALUES (?, ?, ?, ?)",
                {單號, 序, 產品, 單價});
    }
    // An update, not an insert: the product must already be there, otherwise no row changes and
    // the case runs without its price.
    void 建議售價(const QString& 產品, const QString& 價) {
        cn.執行("UPDATE 產品資料 SET 建議售價 = ? WHERE 產品代號 = ?", {價, 產品});
    }
};

// Each case: what the database holds, then the two answers.
struct 單價案例 {
    const char* 名;
    // Runs after the tables are emptied, so it states everything the case relies on.
    std::function<void(銷貨單價測試&)> 準備;
    double 數量;
    bool 設定9;
    // Looked up without a quantity, so 數量 and 設定9 have no bearing on it; -1 means no source gave a
    // price.
    double 產品價;  // 產品單價
    double 數量價;  // 數量單價
};

TEST_F(銷貨單價測試, 依來源順序取價) {
    const 單價案例 案例[] = {
        {"nothing at all", [](銷貨單價測試&) {}, 1, false, -1, -1},
        {"suggested price only: the quantity takes it, the product does not",
         [](銷貨單價測試& t) { t.建議售價("P", "80"); }, 1, false, -1, 80},
        {"suggested price 0 is no price", [](銷貨單價測試& t) { t.建議售價("P", "0"); }, 1, false,
         -1, -1},
        {"customer bands: lowest band for the product, the quantity's band for the quantity",
         [](銷貨單價測試& t) {
             // Stored out of order on purpose: the product takes 100 from the band starting at 1,
             // while quantity 10 falls in 10 to 99 and takes 90. The price list's 120 is not
             // reached.
             t.客戶價("C1", "2", "P", "10", "99", "90");
             t.客戶價("C1", "1", "P", "1", "9", "100");
             t.牌價("P", 1, "1", "99", "120");
         },
         10, false, 100, 90},
        {"both bounds belong to the band",
         [](銷貨單價測試& t) {
             t.客戶價("C1", "1", "P", "1", "9", "100");
             t.客戶價("C1", "2", "P", "10", "99", "90");
         },
         9, false, 100, 100},
        {"a quantity outside every band falls to the price list's band",
         [](銷貨單價測試& t) {
             // 60 lies outside 1 to 9 but inside 50 to 500, hence 70; the product look-up has no
             // quantity to fail on and keeps 100.
             t.客戶價("C1", "1", "P", "1", "9", "100");
             t.牌價("P", 1, "50", "500", "70");
         },
         60, false, 100, 70},
        {"another customer's price is not ours",
         [](銷貨單價測試& t) {
             t.客戶價("C2", "1", "P", "1", "9", "55");
             t.牌價("P", 1, "1", "9", "120");
         },
         5, false, 120, 120},
        {"customer price 0 is passed over to the price list",
         [](銷貨單價測試& t) {
             t.客戶價("C1", "1", "P", "1", "9", "0");
             t.牌價("P", 1, "1", "9", "120");
         },
         5, false, 120, 120},
        {"a stored -1 reads as no price: the next source answers",
         [](銷貨單價測試& t) {
             // -1 is also the answer for "no price", so a stored one cannot end the search; the -5
             // of the next case can.
             t.客戶價("C1", "1", "P", "1", "9", "-1");
             t.牌價("P", 1, "1", "9", "120");
         },
         5, false, 120, 120},
        {"a stored negative price other than -1 is returned",
         [](銷貨單價測試& t) { t.客戶價("C1", "1", "P", "1", "9", "-5"); }, 5, false, -5, -5},
        {"price list: the lowest band, then the lowest upper bound",
         [](銷貨單價測試& t) {
             // Two bands start at 1, and the one ending at 4 gives the product 118. Quantity 6 is
             // held by both 5 to 9 and 1 to 20, and the band ending sooner gives 110.
             t.牌價("P", 1, "5", "9", "110");
             t.牌價("P", 2, "1", "20", "115");
             t.牌價("P", 3, "1", "4", "118");
         },
         6, false, 118, 110},
        {"latest price sold: the latest date, then the higher number; returns count",
         [](銷貨單價測試& t) {
             // 114010009 has the highest number but an earlier date. Of the two slips dated
             // 1140105 the higher number, 114010002, gives 91; the later sale at 99 belongs to
             // another customer.
             t.已售("114010002", "1140105", "C1", "銷貨", "P", "91");
             t.已售("114010009", "1140103", "C1", "銷貨", "P", "92");
             t.已售("114010001", "1140105", "C1", "退貨", "P", "93");
             t.已售("114010003", "1140104", "C1", "銷貨", "P", "0");
             t.已售("114010004", "1140109", "C2", "銷貨", "P", "99");
             t.建議售價("P", "80");
         },
         3, false, 91, 91},
        {"設定9 skips the latest price sold for the quantity, not for the product",
         [](銷貨單價測試& t) {
             t.已售("114010002", "1140105", "C1", "銷貨", "P", "91");
             t.建議售價("P", "80");
         },
         3, true, 91, 80},
        {"latest price sold: the newest slip holding the product, its first priced line",
         [](銷貨單價測試& t) {
             // 114010007 holds no P, so the search moves on to 1140105, where 114010005 outranks
             // 114010002. Its first line is priced 0 and passed over, its second gives 96; 97 and
             // 98 sit on the lower-numbered slip.
             t.已售("114010002", "1140105", "C1", "銷貨", "P", "91");
             t.已售("114010007", "1140106", "C1", "銷貨", "Q", "50");  // newer, no P
             t.加明細("114010002", 2, "P", "97");
             t.加明細("114010002", 3, "P", "98");
             t.已售("114010005", "1140105", "C1", "銷貨", "P", "0");  // same date, priced 0
             t.加明細("114010005", 2, "P", "96");
         },
         3, false, 96, 96},
        {"the quantity's band wins over the latest price sold",
         [](銷貨單價測試& t) {
             t.已售("114010002", "1140105", "C1", "銷貨", "P", "91");
             t.牌價("P", 1, "1", "9", "120");
         },
         3, false, 120, 120},
    };
    for (const auto& c : 案例) {
        SCOPED_TRACE(c.名);
        // All cases share one test's database, so rows left by one would answer for the next. The
        // suggested price lives on the product row and is reset instead of deleted.
        cn.執行("DELETE FROM 客戶產品資料");
        cn.執行("DELETE FROM 產品牌價");
        cn.執行("DELETE FROM 銷貨明細");
        cn.執行("DELETE FROM 銷貨資料");
        建議售價("P", "");
        c.準備(*this);
        // The padded arguments check that blanks around the customer and product codes do not hide
        // a price.
        EXPECT_EQ(銷貨查詢::產品單價(cn, " C1 ", "P "), c.產品價);
        EXPECT_EQ(銷貨查詢::數量單價(cn, "C1", "P", c.數量, c.設定9), c.數量價);
    }
}

// The latest price sold walks the customer's slips from the newest through
// the index on customer, date and number and each slip's lines by its key,
// with no sort: never every line of a popular product.
TEST_F(銷貨單價測試, 最近售價依客戶單據索引搜尋) {
    const QStringList 計畫 = 查詢計畫(cn, 銷貨查詢::最近售價語句() + " LIMIT 1", {"C1", "P"});
    // Exactly two steps also rules out a sort, which SQLite would list as a step of its own. The
    // assertion stops the test before the indexing below could run past the list.
    ASSERT_EQ(計畫.size(), 2) << 計畫.join('\n').toStdString();
    // The prefix follows the wording of SQLite's plan text, which differs between SQLite releases.
    // The slips must come first, since their order decides which price is the latest.
    EXPECT_TRUE(計畫[0].startsWith("SEARCH TABLE 銷貨資料 AS h USING COVERING INDEX "
                                   "銷貨資料_客戶日期單號"))
        << 計畫[0].toStdString();
    // SQLite gives the name sqlite_autoindex to the index behind a primary key or unique
    // constraint.
    EXPECT_TRUE(計畫[1].startsWith("SEARCH TABLE 銷貨明細 AS d USING INDEX sqlite_autoindex"))
        << 計畫[1].toStdString();
}

}  // namespace
