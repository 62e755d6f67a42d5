// The cashing screens' line rules: the uncashed list and one picked cheque
// as grid lines on a real database, a cashing date clicked or typed, the
// due-date range's boxes and the batch stamp on the grid's lines.

#include "cheques/兌現畫面.h"
#include "兌現測試資料.h"

namespace {

兌現畫面列 行(const char* 金額, const char* 到期日, const char* 兌現日, const char* 修改) {
    兌現畫面列 r;
    r.支票金額 = 金額;
    r.到期日 = 到期日;
    r.兌現日 = 兌現日;
    r.修改 = 修改;
    return r;
}

TEST_P(兌現測試, 未兌現清單與挑選的支票成為表格的明細) {
    支票("K5", 500, "1150420");
    const auto 清單 = 兌現查詢::未兌現畫面列(cn, s, "台", "1150301", "1150331");
    ASSERT_EQ(清單.size(), 4);  // K5 falls due later
    for (const auto& r : 清單) {
        EXPECT_EQ(r.帳號, "123-4");
        EXPECT_EQ(r.兌現日, "");
        EXPECT_EQ(r.修改, "");
        EXPECT_EQ(r.兌現單號, "");
    }
    EXPECT_TRUE(兌現查詢::未兌現畫面列(cn, s, "土銀", "", "").isEmpty());

    const auto k5 = 兌現查詢::新增畫面列(cn, s, "K5", {"K1"});
    ASSERT_TRUE(k5);
    EXPECT_EQ(k5->登記單號, "K5");
    EXPECT_EQ(k5->到期日, "1150420");
    EXPECT_EQ(k5->帳號, "123-4");
    // On the slip already, or cashed since the list was read: nothing.
    EXPECT_FALSE(兌現查詢::新增畫面列(cn, s, "K5", {"K1", "K5"}));
    ASSERT_TRUE(存(新單({列("K2", "1150310")})).成功);
    EXPECT_FALSE(兌現查詢::新增畫面列(cn, s, "K2", {}));
    兌現畫面列 k1;
    k1.登記單號 = " K1 ";
    EXPECT_EQ(兌現查詢::已選登記單號({*k5, k1}), (QStringList{"K5", "K1"}));
}

TEST(兌現畫面規則, 兌現日點選與輸入) {
    EXPECT_EQ(兌現查詢::點選兌現日("", "1150310"), "1150310");
    EXPECT_EQ(兌現查詢::點選兌現日("  ", "1150310"), "1150310");
    EXPECT_EQ(兌現查詢::點選兌現日("1150301", "1150310"), "");
    struct 例 {
        const char* 輸入;
        std::optional<QString> 結果;
    };
    for (const 例& e :
         {例{"1150312", "1150312"}, 例{" 1150312 ", "1150312"}, 例{"", ""}, 例{"990101", "0990101"},
          例{"1151332", std::nullopt}, 例{"11503", std::nullopt}, 例{"abc", std::nullopt}})
        EXPECT_EQ(兌現查詢::兌現日輸入(e.輸入), e.結果) << e.輸入;
}

TEST(兌現畫面規則, 到期日範圍的錯誤方塊) {
    EXPECT_EQ(兌現查詢::到期日錯誤("", ""), -1);
    EXPECT_EQ(兌現查詢::到期日錯誤("1150301", "1150331"), -1);
    EXPECT_EQ(兌現查詢::到期日錯誤("1150230", "1150331"), 0);
    EXPECT_EQ(兌現查詢::到期日錯誤("1150301", "11503"), 1);
    EXPECT_EQ(兌現查詢::到期日錯誤("x", "y"), 0);  // the first one is said
}

TEST(兌現畫面規則, 整批兌現只蓋到期的明細) {
    QVector<兌現畫面列> 列{行("100", "1150305", "", ""), 行("200", "1150320", "1150301", "1"),
                           行("300", "1150401", "", " "), 行("400", "1150310", "1150302", "")};
    EXPECT_EQ(兌現查詢::依到期日兌現(列, "1150301", "1150315", "1150310"), 2);
    EXPECT_EQ(列[0].兌現日, "1150310");
    EXPECT_EQ(列[0].修改, "1");
    EXPECT_EQ(列[1].兌現日, "1150301");  // out of the range: kept
    EXPECT_EQ(列[1].修改, "1");
    EXPECT_EQ(列[2].修改, "");           // a mark is "1" or nothing
    EXPECT_EQ(列[3].兌現日, "1150310");  // a dated line in the range is stamped again
    EXPECT_TRUE(兌現查詢::有兌現(列));
    EXPECT_DOUBLE_EQ(兌現查詢::合計(列), 700);
    EXPECT_EQ(兌現查詢::依到期日兌現(列, "1150501", "1150531", "1150310"), 0);
    EXPECT_FALSE(兌現查詢::有兌現({行("100", "1150305", " ", "")}));
}

TEST(兌現畫面規則, 儲存檢查依序且指名方塊) {
    const QVector<兌現畫面列> 有{行("100", "1150305", "1150310", "1")},
        無{行("100", "1150305", "", "")};
    const auto 失敗 = [](const QVector<命名檢查>& c) {
        QStringList r;
        for (const auto& x : c)
            if (x.失敗) r << x.訊息;
        return r;
    };
    EXPECT_TRUE(失敗(兌現查詢::儲存檢查(false, "", "1150310", 有))
                    .isEmpty());  // a new slip draws its number
    EXPECT_EQ(失敗(兌現查詢::儲存檢查(true, " ", "1150310", 有)),
              QStringList{"「單號」欄位不可為空白!"});
    EXPECT_EQ(失敗(兌現查詢::儲存檢查(false, "", "1151340", 有)),
              QStringList{"「日期」日期輸入錯誤!"});
    EXPECT_EQ(失敗(兌現查詢::儲存檢查(false, "", "1150310", 無)),
              QStringList{"請在「兌現日」欄位中點選要的資料!"});
    const auto c = 兌現查詢::儲存檢查(true, "", " ", 無);
    ASSERT_EQ(c.size(), 4);
    EXPECT_EQ(c[0].焦點, "txt兌現單號");
    EXPECT_TRUE(c[0].嚴重);
    EXPECT_EQ(c[1].焦點, "txt日期");
    EXPECT_TRUE(c[1].全選);
    EXPECT_FALSE(c[2].嚴重);
    EXPECT_EQ(c[3].焦點, "fml明細");
    EXPECT_EQ(c[3].標題, "警告");
}

}  // namespace
