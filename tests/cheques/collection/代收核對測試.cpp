// A collection save or delete called by a caller the form does not guard: an
// account the chart or a bank the file does not have, a cheque shown otherwise than its
// receipt holds it, a change or delete without what was shown. Each is
// refused with nothing written; a line keeps its receipt's amount.

#include "代收測試資料.h"

#include <functional>

namespace {

struct 惡意案例 {
    const char* 名稱;
    std::function<void(代收儲存要求&)> 改;
    QString 訊息;
};

TEST_F(代收測試, 鍵不存在或與收款不符的新單被拒且不蓋章) {
    auto 第一張 = [](代收儲存要求& q) -> 代收明細列& {
        for (auto& l : q.明細)
            if (l.銷帳單號 == "R1") return l;
        return q.明細[0];
    };
    const QString 不符 = "銷帳單號 R1 的支票已兌現或已異動!\n" + 票據代收::異動訊息;
    const QList<惡意案例> 案例{
        {"account not in the chart", [](代收儲存要求& q) { q.表頭.會計科目代號 = "9999"; },
         "「會計科目」9999 資料不存在!"},
        {"bank not in the file", [](代收儲存要求& q) { q.表頭.銀行代號 = " 99 "; },
         "「銀行代號」99 資料不存在!"},
        {"amount not the receipt's", [&](代收儲存要求& q) { 第一張(q).支票金額 = "1000.4"; }, 不符},
        {"another customer", [&](代收儲存要求& q) { 第一張(q).客戶代號 = "C9"; }, 不符},
    };
    for (const auto& c : 案例) {
        SCOPED_TRACE(c.名稱);
        auto q = 新單(勾({"R1", "R2"}));
        c.改(q);
        const auto r = 存(q);
        EXPECT_FALSE(r.成功);
        EXPECT_EQ(r.訊息, c.訊息);
        EXPECT_EQ(r.標題, "儲存錯誤");
        EXPECT_EQ(cn.單值("SELECT count(*) FROM 票據代收資料").toInt(), 0);
        EXPECT_EQ(cn.單值("SELECT count(*) FROM 票據代收明細").toInt(), 0);
        EXPECT_EQ(收款欄("R1", "代收單號"), "");
        EXPECT_EQ(收款欄("R2", "代收單號"), "");
        EXPECT_EQ(收款欄("R2", "會計科目代號"), "");
    }
}

// The line keeps the receipt's amount, not digits typed past the books'
// places.
TEST_F(代收測試, 明細用收款的金額) {
    auto q = 新單(勾({"R1"}));
    for (auto& l : q.明細)
        if (l.勾選()) l.支票金額 = "1000.00001";
    const auto r = 存(q);
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(cn.單值("SELECT 支票金額 FROM 票據代收明細").toString(), "1000");
}

TEST_F(代收測試, 未帶畫面影像的修改與刪除被拒) {
    const auto a = 存(新單(勾({"R1"})));
    ASSERT_TRUE(a.成功);
    auto q = 修改(a.單號);
    q.顯示影像.clear();
    q.明細[0].代收.clear();
    const auto r = 存(q);
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.訊息, 票據代收::異動訊息);
    EXPECT_EQ(r.標題, "更新錯誤");
    EXPECT_EQ(收款欄("R1", "代收單號"), a.單號);
    const auto d = 票據代收::刪除(db.連線字串(), a.單號, {});
    EXPECT_FALSE(d.成功);
    EXPECT_EQ(d.訊息, 票據代收::異動訊息);
    EXPECT_EQ(收款欄("R1", "代收單號"), a.單號);
}

}  // namespace
