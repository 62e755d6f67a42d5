// A cashing save, delete or batch run called by a caller the form does not
// guard: a cheque it shows differently from its register, a key the file
// does not have, a screen that no longer holds the stored slip. Each is
// refused under the save's title with nothing written; the slip's total is
// the books' figure of its lines.

#include "兌現測試資料.h"

#include <functional>

namespace {

struct 惡意案例 {
    const char* 名稱;
    std::function<void(bool 應付, 兌現明細列&, 兌現儲存要求&)> 改;
    QString 訊息;  // with %1 for the register key
};

TEST_P(兌現測試, 與登記不符或鍵不存在的新單被拒且不留資料) {
    const QList<惡意案例> 案例{
        {"amount not the cheque's",
         [](bool, 兌現明細列& l, 兌現儲存要求&) { l.支票金額 = "1000.4"; },
         "%1 K1 的支票已兌現或已異動!"},
        {"another party's cheque",
         [](bool 應付, 兌現明細列& l, 兌現儲存要求&) { l.對象代號 = 應付 ? "V9" : "C9"; },
         "%1 K1 的支票已兌現或已異動!"},
        {"another cheque number",
         [](bool, 兌現明細列& l, 兌現儲存要求&) { l.支票號碼 = "NO9"; },
         "%1 K1 的支票已兌現或已異動!"},
        {"another due date",
         [](bool, 兌現明細列& l, 兌現儲存要求&) { l.到期日 = "1150101"; },
         "%1 K1 的支票已兌現或已異動!"},
        {"no such register row",
         [](bool, 兌現明細列& l, 兌現儲存要求&) { l.登記單號 = "K99"; },
         "%1 K99 的支票已兌現或已異動!"},
        {"account not in the chart",
         [](bool, 兌現明細列& l, 兌現儲存要求&) { l.會計科目 = "9999"; },
         "%1 K1 的會計科目「9999」不存在!"},
        {"bank not in the file",
         [](bool, 兌現明細列&, 兌現儲存要求& q) { q.表頭.銀行代號 = " 99 "; },
         "「銀行代號」99 資料不存在!"},
    };
    for (const auto& c : 案例) {
        SCOPED_TRACE(c.名稱);
        auto l = 列("K1", "1150312");
        auto q = 新單({});
        c.改(應付(), l, q);
        q.明細 = {列("K2", "1150312"), l};
        const auto r = 存(q);
        EXPECT_FALSE(r.成功);
        EXPECT_EQ(r.訊息, c.訊息.contains("%1") ? c.訊息.arg(s.登記鍵) : c.訊息);
        EXPECT_EQ(r.標題, "儲存錯誤");
        EXPECT_EQ(cn.單值("SELECT count(*) FROM " + s.表頭表).toInt(), 0);
        EXPECT_EQ(cn.單值("SELECT count(*) FROM " + s.明細表).toInt(), 0);
        EXPECT_TRUE(登記("K1", "兌現日期").isEmpty());
        EXPECT_TRUE(登記("K2", "兌現日期").isEmpty());
        EXPECT_EQ(傳票數(), 0);
    }
    // Without a voucher to write, the account books nothing and is not asked.
    環境.不產生傳票 = true;
    auto l = 列("K1", "1150312");
    l.會計科目 = "9999";
    EXPECT_TRUE(存(新單({l})).成功);
}

// The line and its voucher carry the register's amount, not the digits the
// caller typed past the places the books keep.
TEST_P(兌現測試, 明細與傳票用登記的金額) {
    auto l = 列("K1", "1150312");
    l.支票金額 = "1000.00001";
    const auto r = 存(新單({l}));
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(cn.單值("SELECT 支票金額 FROM " + s.明細表).toString(), "1000");
    EXPECT_EQ(cn.單值("SELECT 借方金額 FROM 轉帳傳票作業明細").toString(), "1000");
    EXPECT_EQ(cn.單值("SELECT 合計 FROM " + s.表頭表).toDouble(), 1000);
}

TEST_P(兌現測試, 合計四捨五入到帳冊的位數) {
    支票("D1", 0.1, "1150310");
    支票("D2", 0.2, "1150310");
    EXPECT_EQ(票據兌現::合計({列("D1", "1150312"), 列("D2", "1150312"), 列("K1", "")}), 0.3);
    const auto r = 存(新單({列("D1", "1150312"), 列("D2", "1150312")}));
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(cn.單值("SELECT 合計 FROM " + s.表頭表).toDouble(), 0.3);
    EXPECT_EQ(票據兌現::讀取(cn, s, r.單號)->合計, 0.3);
}

// A change or delete that does not carry what was shown is refused like a
// stale one: without it the service cannot tell another station's work.
TEST_P(兌現測試, 未帶畫面影像的修改與刪除被拒) {
    const auto r = 存(新單({列("K1", "1150312")}));
    ASSERT_TRUE(r.成功);
    auto q = 修改(r.單號, {列("K1", "1150320", "1")});
    q.顯示影像.clear();
    const auto r2 = 存(q);
    EXPECT_FALSE(r2.成功);
    EXPECT_EQ(r2.訊息, 票據兌現::異動訊息);
    EXPECT_EQ(r2.標題, "更新錯誤");
    EXPECT_EQ(登記("K1", "兌現日期"), "1150312");
    const auto d = 票據兌現::刪除(s, db.連線字串(), r.單號, {});
    EXPECT_FALSE(d.成功);
    EXPECT_EQ(d.訊息, 票據兌現::異動訊息);
    EXPECT_EQ(d.標題, "刪除錯誤");
    EXPECT_EQ(登記("K1", "已兌現"), "Y");
    EXPECT_EQ(傳票數(), 1);
}

// A stored line whose cheque another writer changed since (its register
// row reworked) is refused when the slip is saved again.
TEST_P(兌現測試, 已存列的支票在登記被改過時修改被拒) {
    const auto r = 存(新單({列("K1", "1150312")}));
    ASSERT_TRUE(r.成功);
    auto q = 修改(r.單號, {列("K1", "1150315", "1")});
    cn.執行("UPDATE " + s.登記表 + " SET 支票金額 = 1500 WHERE " + s.登記鍵 + " = 'K1'");
    const auto r2 = 存(q);
    EXPECT_FALSE(r2.成功);
    EXPECT_EQ(r2.訊息, s.登記鍵 + " K1 的支票已兌現或已異動!");
    EXPECT_EQ(登記("K1", "兌現日期"), "1150312");
    EXPECT_EQ(cn.單值("SELECT 借方金額 FROM 轉帳傳票作業明細").toString(), "1000");
}

// A cheque listed uncashed and then handed to another bank (a collection
// stamps the receipt with the bank and its account; a payment's bank
// changed): the cashing read from the list would book on the account shown,
// not the one the cheque is at. Refused with nothing written.
TEST_P(兌現測試, 清單讀出後改到別家銀行的支票不可兌現) {
    const QString 鍵 = s.登記鍵, 表 = s.登記表, 銀 = s.銀行欄;
    for (const QString 改 : QStringList{"會計科目代號 = '1102'", 銀 + " = '土銀'"}) {
        SCOPED_TRACE(改.toStdString());
        const auto l = 列("K1", "1150312");  // as listed: 台銀, 1103
        cn.執行("UPDATE " + 表 + " SET " + 改 + " WHERE " + 鍵 + " = 'K1'");
        const auto r = 存(新單({列("K2", "1150312"), l}));
        EXPECT_FALSE(r.成功);
        EXPECT_EQ(r.訊息, 鍵 + " K1 的支票已兌現或已異動!");
        EXPECT_EQ(cn.單值("SELECT count(*) FROM " + s.表頭表).toInt(), 0);
        EXPECT_TRUE(登記("K1", "兌現日期").isEmpty());
        EXPECT_TRUE(登記("K2", "兌現日期").isEmpty());
        EXPECT_EQ(傳票數(), 0);
        cn.執行("UPDATE " + 表 + " SET 會計科目代號 = '', " + 銀 + " = '台銀' WHERE " + 鍵 + " = 'K1'");
    }
    // the register naming the line's bank and account: cashed
    cn.執行("UPDATE " + 表 + " SET 會計科目代號 = '1103' WHERE " + 鍵 + " = 'K1'");
    EXPECT_TRUE(存(新單({列("K1", "1150312")})).成功);
}

TEST_P(兌現測試, 整批兌現遇到科目表沒有的科目整批不做) {
    支票("K5", 500, "1150305", "9999");
    const auto r = 票據兌現::整批兌現(db.連線字串(), "1150310");
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.標題, "票據兌現作業錯誤");
    EXPECT_EQ(r.訊息, s.登記鍵 + " K5 的會計科目「9999」不存在!");
    EXPECT_TRUE(登記("K1", "兌現日期").isEmpty());
    EXPECT_EQ(傳票數(), 0);
}

// A slip whose line names a receipt (payment) that is gone, as an older
// history deletion left it: un-stamping would change no row and the notes
// account would keep a cheque the register no longer holds. Every change
// (also one that clears that line) and the delete are refused naming it, and
// nothing of the slip, its other line or its vouchers changes.
TEST_P(兌現測試, 明細的收付款已不存在時修改與刪除被拒) {
    const auto r = 存(新單({列("K1", "1150312"), 列("K2", "1150312")}));
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    const QString 影像 = 票據兌現::影像(*票據兌現::讀取(cn, s, r.單號));
    cn.執行("DELETE FROM " + s.登記表 + " WHERE " + s.登記鍵 + " = 'K1'");
    const QString 訊息 = 票據兌現::登記不存在訊息(s, "K1");
    EXPECT_EQ(訊息, 應付() ? "付款單號 K1 的付款資料已不存在, 此兌現單不可修改或刪除!"
                            : "銷帳單號 K1 的收款資料已不存在, 此兌現單不可修改或刪除!");
    const QVector<兌現明細列> 改法[] = {{列("K1", "1150320", "1"), 列("K2", "1150312", "2")},
                                       {列("K1", "", "1"), 列("K2", "1150320", "2")},
                                       {列("K2", "1150312", "2")}};
    for (const auto& 明細 : 改法) {
        const auto r2 = 存(修改(r.單號, 明細));
        EXPECT_FALSE(r2.成功);
        EXPECT_EQ(r2.訊息, 訊息);
    }
    const auto d = 票據兌現::刪除(s, db.連線字串(), r.單號, 影像);
    EXPECT_FALSE(d.成功);
    EXPECT_EQ(d.訊息, 訊息);
    EXPECT_EQ(d.標題, "刪除錯誤");
    EXPECT_EQ(票據兌現::影像(*票據兌現::讀取(cn, s, r.單號)), 影像);
    EXPECT_EQ(登記("K2", "兌現單號"), r.單號);
    EXPECT_EQ(傳票數(), 2);
}

}  // namespace
