// A collection slip whose cheque was cashed since: the batch cashing runs on
// a connection of its own after the screen was read, and every change the
// screen (or any caller) then hands the service that would re-stamp, re-date
// or release the cashed cheque is refused with nothing written; the slip
// still takes and releases its other cheques. Also the service's own checks
// of a date that is no date and of a slip with nothing ticked.

#include <functional>

#include "cheques/票據兌現.h"
#include "代收測試資料.h"

namespace {

class 代收兌現鎖定測試 : public 代收測試 {
  protected:
    QString 單號;
    void SetUp() override {
        代收測試::SetUp();
        收款("R4", 400, "1150401");                 // due after the batch: stays uncashed
        const auto r = 存(新單(勾({"R1", "R4"})));  // on 1103, 台銀
        ASSERT_TRUE(r.成功) << r.訊息.toStdString();
        單號 = r.單號;
    }
    QString 收款戳記(const QString& 銷帳單號) {
        return QStringList{收款欄(銷帳單號, "代收單號"), 收款欄(銷帳單號, "代收日期"),
                           收款欄(銷帳單號, "入帳銀行"), 收款欄(銷帳單號, "會計科目代號"),
                           收款欄(銷帳單號, "兌現日期")}
            .join("|");
    }
    // The account the cashing voucher of R1 books the deposit on.
    QString 兌現傳票科目() {
        return cn
            .單值(
                "SELECT d.借方代號 FROM 轉帳傳票作業 h JOIN 轉帳傳票作業明細 d ON d.ID = h.ID "
                "WHERE h.單號 = '收兌R1' AND val(d.借方金額) > 0")
            .toString();
    }
    void 整批兌現() {
        const auto r = 票據兌現::整批兌現(db.連線字串(), "1150315");
        ASSERT_TRUE(r.成功) << r.訊息.toStdString();
        ASSERT_EQ(收款欄("R1", "兌現日期"), "1150315");
        ASSERT_TRUE(收款欄("R4", "兌現日期").isEmpty());
    }
};

TEST_F(代收兌現鎖定測試, 兌現後改科目銀行日期單號或取消勾選都被拒而不動收款) {
    const QString 鎖 = 票據代收::已兌現訊息("R1", "1150315", "");
    struct 情況 {
        const char* 名稱;
        std::function<void(代收儲存要求&)> 改;
        QString 訊息;
    };
    const QVector<情況> 表 = {
        {"account", [](代收儲存要求& q) { q.表頭.會計科目代號 = "1102"; },
         鎖 + "「會計科目」不可更改!"},
        {"account left blank (1102)", [](代收儲存要求& q) { q.表頭.會計科目代號 = ""; },
         鎖 + "「會計科目」不可更改!"},
        {"bank",
         [](代收儲存要求& q) {
             q.表頭 = {q.表頭.代收單號, q.表頭.代收日期, "02", "土銀", "555", "1103"};
         },
         鎖 + "「銀行名稱」不可更改!"},
        {"date", [](代收儲存要求& q) { q.表頭.代收日期 = "1150311"; },
         鎖 + "「代收日期」不可更改!"},
        {"number", [](代收儲存要求& q) { q.表頭.代收單號 = "A001"; }, 鎖 + "「代收單號」不可更改!"},
        {"unticked", [](代收儲存要求& q) { q.明細[0].代收.clear(); }, 鎖 + 票據代收::不可取消代收},
        {"removed", [](代收儲存要求& q) { q.明細.removeFirst(); }, 鎖 + 票據代收::不可取消代收},
        {"amount of its line", [](代收儲存要求& q) { q.明細[0].支票金額 = "900"; },
         鎖 + "明細不可更改!"},
        {"cheque number of its line", [](代收儲存要求& q) { q.明細[0].支票號碼 = "X1"; },
         鎖 + "明細不可更改!"},
    };
    // Every screen was read before the cheque was cashed.
    QVector<代收儲存要求> 畫面;
    for (const auto& c : 表) {
        auto q = 修改(單號);
        ASSERT_EQ(q.明細[0].銷帳單號, "R1");
        c.改(q);
        畫面 << q;
    }
    整批兌現();
    ASSERT_EQ(兌現傳票科目(), "1103");
    const QString 戳記 = 收款戳記("R1"), 影像 = 票據代收::影像(*票據代收::讀取(cn, 單號));
    for (int i = 0; i < 表.size(); ++i) {
        const auto r = 存(畫面[i]);
        EXPECT_FALSE(r.成功) << 表[i].名稱;
        EXPECT_EQ(r.訊息, 表[i].訊息) << 表[i].名稱 << ": " << r.訊息.toStdString();
        EXPECT_EQ(r.標題, "更新錯誤") << 表[i].名稱;
        EXPECT_EQ(收款戳記("R1"), 戳記) << 表[i].名稱;
        EXPECT_EQ(收款欄("R4", "代收單號"), 單號) << 表[i].名稱;
        EXPECT_EQ(票據代收::影像(*票據代收::讀取(cn, 單號)), 影像) << 表[i].名稱;
    }
    // The receipt still names the account its cashing booked.
    EXPECT_EQ(收款欄("R1", "會計科目代號"), 兌現傳票科目());
    EXPECT_EQ(收款欄("R1", "代收單號"), 單號);
}

TEST_F(代收兌現鎖定測試, 兌現後仍可取消或加入其他支票而不重蓋已兌現者) {
    整批兌現();
    // An older file's stamp that differs from the slip's: left as it is.
    cn.執行("UPDATE 收款銷帳資料 SET 入帳銀行 = '舊台銀' WHERE 銷帳單號 = 'R1'");
    收款("R5", 500, "1150402");
    auto q = 修改(單號);
    ASSERT_EQ(q.明細[1].銷帳單號, "R4");
    q.明細[1].代收.clear();
    auto R5 = *票據代收::未代收票據(cn, "R5", "銷帳");
    R5.代收 = "V";
    q.明細 << R5;
    const auto r = 存(q);
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(收款欄("R4", "代收單號"), "");
    EXPECT_EQ(收款欄("R5", "代收單號"), 單號);
    EXPECT_EQ(收款欄("R5", "會計科目代號"), "1103");
    EXPECT_EQ(收款戳記("R1"), 單號 + "|1150310|舊台銀|1103|1150315");
    const auto d = *票據代收::讀取(cn, 單號);
    EXPECT_EQ(d.已兌現, (QMap<QString, QString>{{"R1", "1150315"}}));
}

TEST_F(代收兌現鎖定測試, 持有已兌現支票的代收單不可刪除) {
    const QString 顯示 = 票據代收::影像(*票據代收::讀取(cn, 單號));  // shown before the cashing
    整批兌現();
    const QString 戳記 = 收款戳記("R1");
    const auto r = 票據代收::刪除(db.連線字串(), 單號, 顯示);
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.訊息, 票據代收::已兌現訊息("R1", "1150315", 票據代收::不可刪除代收單));
    EXPECT_EQ(r.標題, "刪除錯誤");
    EXPECT_TRUE(票據代收::讀取(cn, 單號).has_value());
    EXPECT_EQ(收款戳記("R1"), 戳記);
    EXPECT_EQ(收款欄("R4", "代收單號"), 單號);

    // A receipt stamped with the number but not a line of it, cashed,
    // holds the slip just the same.
    cn.執行("UPDATE 收款銷帳資料 SET 兌現日期 = '' WHERE 銷帳單號 = 'R1'");
    cn.執行("UPDATE 收款銷帳資料 SET 代收單號 = ?, 兌現日期 = '1150316' WHERE 銷帳單號 = 'R3'",
            {單號});
    const auto r2 = 票據代收::刪除(db.連線字串(), 單號, 顯示);
    EXPECT_FALSE(r2.成功);
    EXPECT_EQ(r2.訊息, 票據代收::已兌現訊息("R3", "1150316", 票據代收::不可刪除代收單));
    // Once no cheque of it is cashed the slip goes and releases its cheques.
    cn.執行("UPDATE 收款銷帳資料 SET 兌現日期 = '' WHERE 銷帳單號 = 'R3'");
    ASSERT_TRUE(票據代收::刪除(db.連線字串(), 單號, 顯示).成功);
    EXPECT_EQ(收款欄("R1", "代收單號"), "");
}

// The service refuses what the form's checks refuse, whoever calls.
TEST_F(代收兌現鎖定測試, 服務拒絕不是日期的日期與沒有勾選的代收單) {
    struct 情況 {
        const char* 名稱;
        std::function<代收儲存要求()> 畫面;
        QString 訊息;
    };
    auto 日期 = [this](const char* d) {
        return [this, d] {
            auto q = 新單(勾({"R2"}));
            q.表頭.代收日期 = d;
            return q;
        };
    };
    const QVector<情況> 表 = {
        {"month 13", 日期("1151399"), "「代收日期」日期輸入錯誤!"},
        {"30 February", 日期("1150230"), "「代收日期」日期輸入錯誤!"},
        {"letters", 日期("115031A"), "「代收日期」日期輸入錯誤!"},
        {"five digits", 日期("11503"), "「代收日期」日期輸入錯誤!"},
        {"nothing ticked", [this] { return 新單(勾({})); }, "請在「代收」欄位中點選要的資料!"},
        {"no lines", [this] { return 新單({}); }, "請在「代收」欄位中點選要的資料!"},
        {"stored slip unticked",
         [this] {
             auto q = 修改(單號);
             for (auto& l : q.明細) l.代收.clear();
             return q;
         },
         "請在「代收」欄位中點選要的資料!"},
    };
    const QString 影像 = 票據代收::影像(*票據代收::讀取(cn, 單號));
    for (const auto& c : 表) {
        const auto r = 存(c.畫面());
        EXPECT_FALSE(r.成功) << c.名稱;
        EXPECT_EQ(r.訊息, c.訊息) << c.名稱;
        EXPECT_EQ(cn.單值("SELECT count(*) FROM 票據代收資料").toInt(), 1) << c.名稱;
        EXPECT_EQ(收款欄("R2", "代收單號"), "") << c.名稱;
        EXPECT_EQ(收款欄("R1", "代收單號"), 單號) << c.名稱;
        EXPECT_EQ(票據代收::影像(*票據代收::讀取(cn, 單號)), 影像) << c.名稱;
    }
}

}  // namespace
