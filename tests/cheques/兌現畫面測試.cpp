// What the cashing screens read besides the slip: the number order of the
// moves, a stored slip with the account and days of its lines, the bank of
// an exact code or name, the pick window's list, and the cheque-number
// completion and search.

#include "cheques/兌現畫面.h"
#include "兌現測試資料.h"

namespace {

TEST_P(兌現測試, 移動依單號順序且從已刪除的單號到其鄰近) {
    for (const char* 號 : {"1150301001", "1150301002", "1150305001"}) {
        const auto r = 存(新單({}, 號));
        ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    }
    EXPECT_EQ(兌現畫面::最新單號(cn, s), "1150305001");
    struct 例 {
        const char* 方向;
        const char* 從;
        const char* 到;
    };
    for (const 例& e : {例{"第一筆", "", "1150301001"}, 例{"最末筆", "", "1150305001"},
                        例{"上一筆", "1150301002", "1150301001"}, 例{"下一筆", "1150301002", "1150305001"},
                        例{"上一筆", "1150301001", ""}, 例{"下一筆", "1150305001", ""},
                        // deleted elsewhere: its neighbours
                        例{"上一筆", "1150303009", "1150301002"}, 例{"下一筆", "1150303009", "1150305001"}})
        EXPECT_EQ(兌現畫面::鄰近單號(cn, s, e.方向, e.從), QString(e.到)) << e.方向 << " " << e.從;
    cn.執行("DELETE FROM " + s.表頭表);
    EXPECT_EQ(兌現畫面::最新單號(cn, s), "");
    EXPECT_EQ(兌現畫面::鄰近單號(cn, s, "第一筆", ""), "");
}

TEST_P(兌現測試, 顯示的明細帶帳號天數與修改標記空白) {
    cn.執行("UPDATE " + s.登記表 + " SET 到期日 = '1150315' WHERE " + s.登記鍵 + " = 'K3'");
    auto l3 = 列("K3", "1150312");
    l3.到期日 = "1150315";
    ASSERT_TRUE(存(新單({列("K1", "1150310"), l3}, "1150310001")).成功);
    const auto v = 兌現畫面::讀取顯示(cn, s, "1150310001");
    ASSERT_TRUE(v);
    ASSERT_EQ(v->列.size(), 2);
    EXPECT_EQ(v->列[0].帳號, "123-4");
    EXPECT_EQ(v->列[0].天數, "0");
    EXPECT_EQ(v->列[1].天數, "5");
    EXPECT_EQ(v->列[1].序, "2");
    EXPECT_EQ(v->列[1].兌現單號, "1150310001");
    EXPECT_TRUE(v->列[1].修改.isEmpty());
    // The grid's columns of the side: amount, cashing date and mark.
    const auto& 欄 = 兌現畫面::欄(s);
    EXPECT_EQ(欄.size(), 應付() ? 14 : 15);
    EXPECT_EQ(兌現畫面::欄號(s, &兌現畫面列::兌現日), 應付() ? 9 : 10);
    EXPECT_EQ(兌現畫面::欄號(s, &兌現畫面列::修改), 應付() ? 14 : 15);
    EXPECT_EQ(兌現畫面::欄號(s, &兌現畫面列::支票號碼), 應付() ? 6 : 7);
    EXPECT_FALSE(兌現畫面::讀取顯示(cn, s, "1150310009"));
}

TEST_P(兌現測試, 銀行只認完全相同的代號或名稱) {
    cn.執行("INSERT INTO 銀行資料 (銀行代號, 銀行名稱, 帳號, 會計科目代號) "
            "VALUES ('02', '台銀分行', '9', '1103')");
    struct 例 {
        const char* 鍵;
        const char* 代號;
    };
    for (const 例& e : {例{"01", "01"}, 例{" 台銀分行 ", "02"}, 例{"台", ""}, 例{"", ""}, 例{"0", ""}}) {
        const auto b = 兌現畫面::銀行(cn, e.鍵);
        EXPECT_EQ(b ? b->代號 : QString(), QString(e.代號)) << e.鍵;
    }
    EXPECT_EQ(兌現畫面::銀行(cn, "台銀分行")->科目, "1103");
}

TEST_P(兌現測試, 新增清單排除已選與已兌現且銀行字首照字面比對) {
    ASSERT_TRUE(存(新單({列("K1", "1150310")}, "1150310001")).成功);  // cashed
    支票("K5", 0, "1150301");                                          // no amount
    支票("K6", 600, "");                                                // no due date
    cn.執行("UPDATE " + s.登記表 + " SET " + s.銀行欄 + " = '台%' WHERE " + s.登記鍵 + " = 'K4'");
    auto 號 = [&](const QString& 前綴, const QStringList& 排除) {
        QStringList out;
        const 資料集 r = 兌現畫面::新增清單(cn, s, 前綴, 排除);
        for (const auto& row : r.全部列()) out << row.last().toString();
        return out.join(',');
    };
    EXPECT_EQ(號("", {}), "K4,K2,K3");  // by bank first: "台%" before "台銀"
    EXPECT_EQ(號("台", {"K2", ""}), "K4,K3");
    EXPECT_EQ(號("台%", {}), "K4");
    EXPECT_EQ(號("台_", {}), "");
    const 資料集 r = 兌現畫面::新增清單(cn, s, "台銀", {});
    EXPECT_EQ(r.全部列().first().size(), 應付() ? 6 : 7);
}

TEST(兌現票號, 補全取第一列含有者且搜尋比對整格) {
    QVector<兌現畫面列> 列(4);
    列[0].支票號碼 = "AB100";
    列[1].支票號碼 = "";
    列[2].支票號碼 = "XB100";
    列[3].支票號碼 = "AB100";
    EXPECT_EQ(兌現畫面::票號補全(列, "B1"), (QStringList{"AB100", "XB100"}));
    EXPECT_EQ(兌現畫面::票號補全(列, "X").value(0), "XB100");
    EXPECT_TRUE(兌現畫面::票號補全(列, "Z").isEmpty());
    const QVector<QStringList> 格{{"1", "台銀", "", "", "", "AB100", ""},
                                  {"", "", "", "", "", "XB100", "", "", "AB1"},
                                  {"", "", "AB1", "", "", "", ""}};
    struct 例 {
        const char* 票號;
        int 列;
    };
    // Columns 1 to 7 only, the whole cell, the first row.
    for (const 例& e : {例{"AB100", 1}, 例{" XB100 ", 2}, 例{"AB1", 3}, 例{"B100", 0}, 例{"", 0}})
        EXPECT_EQ(兌現畫面::搜尋票號(格, e.票號), e.列) << e.票號;
}

}  // namespace
