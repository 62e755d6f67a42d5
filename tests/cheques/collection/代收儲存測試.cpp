// Collection slips on a real database file: numbering, the uncollected
// cheques, the checks before a save, the save that stamps and releases the
// receipts, the delete, and the refusals of a stale screen or a cheque held
// by another slip.

#include "代收測試資料.h"

#include <functional>

#include "platform/database/今天來源.h"
#include "slips/單據編號.h"
#include "support/查詢計畫.h"

namespace {

// Keeps the list's order, so one comparison checks both which cheques are listed and how they are
// sorted.
QStringList 單號們(const QVector<代收明細列>& l) {
    QStringList r;
    for (const auto& x : l) r << x.銷帳單號;
    return r;
}

// The next number is one above the highest serial of the day, and gaps are not filled: with 001
// and 050 stored the answer is 051, not 002.
TEST_F(代收測試, 單號是今天日期加三位流水號且自行輸入的單號也算) {
    struct 情況 {
        QStringList 已有;
        QString 預期;
    };
    const QVector<情況> 表 = {
        {{}, "1150310001"},
        {{"1150310009"}, "1150310010"},
        {{"1150309007"}, "1150310001"},           // another day's serial does not count
        {{"1150310001", "1150310050"}, "1150310051"},  // a typed number counts
        // A typed number of another tail never sets the serial: read by its
        // leading digits, "ZZZ" (highest in text order) would give 001 again
        // and every new slip of the day would fail on a taken number.
        {{"1150310001", "1150310ZZZ"}, "1150310002"},
        {{"115031005X"}, "1150310001"},
        {{"1150310007", "11503100"}, "1150310008"},
    };
    for (const auto& c : 表) {
        // Without this the rows would affect each other: 1150310050 left over from the fourth row
        // would turn the fifth row's expected 002 into 051.
        cn.執行("DELETE FROM 票據代收資料");
        for (const auto& n : c.已有) cn.執行("INSERT INTO 票據代收資料 (代收單號) VALUES (?)", {n});
        EXPECT_EQ(票據代收::下一代收單號(cn, 系統時鐘::今天()), c.預期) << c.已有.join(",").toStdString();
    }
}

// A number is seven date digits and three serial digits, so 999 + 1 would need an eleventh
// character. The numbering itself throws, while the save turns that into a failed result with the
// message and leaves only the seeded slip.
TEST_F(代收測試, 一天九百九十九號用完就拒絕而不產生十一碼單號) {
    cn.執行("INSERT INTO 票據代收資料 (代收單號) VALUES ('1150310999')");
    EXPECT_THROW(票據代收::下一代收單號(cn, 系統時鐘::今天()), 單據失敗);
    const auto r = 存(新單(勾({"R1"})));
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.訊息, 票據代收::用完訊息);
    EXPECT_EQ(cn.單值("SELECT count(*) FROM 票據代收資料").toInt(), 1);
}

// Each added receipt breaks one condition of the list, apart from R6, which belongs in it. R8 has
// the earliest due date, 1150301, so it would head the list if its stamp were ignored.
TEST_F(代收測試, 未代收票據依入帳銀行到期日排序並略過已代收已兌現無票據者) {
    收款("R4", 0, "1150320");             // no cheque
    收款("R5", 700, "");                   // no due date
    收款("R6", 800, "1150320", "台銀");     // sorts after the blank deposit banks
    收款("R7", 900, "1150320");
    cn.執行("UPDATE 收款銷帳資料 SET 兌現日期 = '1150309' WHERE 銷帳單號 = 'R7'");
    收款("R8", 600, "1150301");
    cn.執行("UPDATE 收款銷帳資料 SET 代收單號 = 'X' WHERE 銷帳單號 = 'R8'");
    // R5 was inserted with an empty due date; NULL must keep it out of the list as well.
    cn.執行("UPDATE 收款銷帳資料 SET 到期日 = NULL WHERE 銷帳單號 = 'R5'");
    const auto l = 票據代收::未代收票據(cn);
    EXPECT_EQ(單號們(l), (QStringList{"R3", "R2", "R1", "R6"}));
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(l[0].客戶簡稱, "永和");
    EXPECT_EQ(l[0].種類, "銷帳");
    EXPECT_EQ(l[0].支票金額, "300");
    EXPECT_TRUE(l[0].代收.isEmpty());
}

// The count is due date minus today, with today fixed at 1150310: 1150315 gives 5, the same day
// gives 0, and an overdue 1150306 gives -4 and is not cut off at zero.
TEST_F(代收測試, 天數從固定的今天算到到期日) {
    cn.執行("UPDATE 收款銷帳資料 SET 到期日 = '1150315' WHERE 銷帳單號 = 'R1'");
    cn.執行("UPDATE 收款銷帳資料 SET 到期日 = '1150310' WHERE 銷帳單號 = 'R2'");
    cn.執行("UPDATE 收款銷帳資料 SET 到期日 = '1150306' WHERE 銷帳單號 = 'R3'");
    QHash<QString, QString> 天數;
    // Keyed by receipt number, because changing the due dates also changes the order of the list.
    for (const auto& l : 票據代收::未代收票據(cn)) 天數[l.銷帳單號] = l.天數;
    EXPECT_EQ(天數["R1"], "5");
    EXPECT_EQ(天數["R2"], "0");
    EXPECT_EQ(天數["R3"], "-4");
}

// A cheque is identified by receipt number and kind together, so R1 as 人工 leaves R1 as 銷帳 on
// offer. The quote in O'1 would end an SQL literal early if the number were pasted into the
// statement text.
TEST_F(代收測試, 可新增票據以銷帳單號加種類排除且單號含引號也無妨) {
    收款("O'1", 400, "1150320");
    代收明細列 已有人工;
    已有人工.銷帳單號 = "R1";
    已有人工.種類 = "人工";  // a manual cheque of the same number does not hide the receipt's
    代收明細列 已有引號;
    已有引號.銷帳單號 = "O'1";
    已有引號.種類 = "銷帳";
    代收明細列 已有R2;
    已有R2.銷帳單號 = "R2";
    已有R2.種類 = "銷帳";
    EXPECT_EQ(單號們(票據代收::可新增票據(cn, {已有人工, 已有引號, 已有R2})),
              (QStringList{"R3", "R1"}));
    // With nothing excluded, all four come back: R1, R2, R3 and O'1.
    EXPECT_EQ(單號們(票據代收::可新增票據(cn, {})).size(), 4);
    const auto one = 票據代收::未代收票據(cn, "O'1", "銷帳");
    ASSERT_TRUE(one.has_value());
    EXPECT_EQ(one->支票金額, "400");
    // The single lookup uses the same pair as its key: R1 exists, but not under this kind.
    EXPECT_FALSE(票據代收::未代收票據(cn, "R1", "人工").has_value());
}

TEST_F(代收測試, 新增視窗的清單依欄名列出可新增票據) {
    代收明細列 已有R2;
    已有R2.銷帳單號 = "R2";
    已有R2.種類 = "銷帳";
    const 資料集 rs = 票據代收::可新增票據清單(cn, {已有R2});
    EXPECT_EQ(rs.欄位名稱(), (QStringList{"銷帳單號", "種類", "客戶", "票面銀行", "支票金額", "支票號碼",
                                         "到期日", "入帳銀行"}));
    QStringList 列;
    for (const auto& x : rs.全部列()) {
        QStringList 欄;
        for (const auto& v : x) 欄 << v.toString();
        列 << 欄.join("|");
    }
    // The closing bar of each row is the blank 入帳銀行, the last column; these cheques have no
    // deposit bank until a slip stamps one.
    EXPECT_EQ(列, (QStringList{"R3|銷帳|永和|華銀|300|NOR3|1150306|", "R1|銷帳|永和|華銀|1000|NOR1|1150315|"}));
}

// The checks run in a fixed order and stop at the first that fails: lines present, blank fields,
// date, account, ticks, then the questions. An error therefore comes before any question.
TEST_F(代收測試, 存檔前的檢查依序且空白科目成為1102) {
    代收明細列 勾選;
    勾選.代收 = "V";
    勾選.入帳銀行 = "土銀";
    代收明細列 未勾;
    未勾.入帳銀行 = "土銀";
    // A ticked line with no deposit bank does not count as a mismatch, so the rows below can use
    // it as a line that raises no bank question.
    代收明細列 空白銀行;
    空白銀行.代收 = "V";
    struct 情況 {
        const char* 名稱;
        代收表頭 表頭;
        QVector<代收明細列> 明細;
        bool 修改;
        代收檢查::種類 結果;
        QString 訊息;
    };
    // The number is blank because a new slip gets its number at the save; the same header is
    // refused once the check is told it is a change.
    const 代收表頭 好{"", "1150310", "01", "台銀", "", ""};
    // In the mismatch row the ticked 土銀 line differs from the header's 台銀 and the slip is also a
    // change, yet only the bank question comes back. A bank name without its code counts as blank,
    // so that row gets the message for an empty bank.
    const QVector<情況> 表 = {
        {"no lines", 好, {}, false, 代收檢查::錯誤, "無任何明細資料!"},
        {"blank number in change", 好, {空白銀行}, true, 代收檢查::錯誤, "「代收單號」欄位不可為空白!"},
        {"blank bank code empties the name", {"", "1150310", "", "台銀", "", ""}, {空白銀行}, false,
         代收檢查::錯誤, "「代收日期」、「銀行名稱」欄位不可為空白!"},
        {"bad date", {"", "1150230", "01", "台銀", "", ""}, {空白銀行}, false, 代收檢查::錯誤,
         "「代收日期」日期輸入錯誤!"},
        {"notes account", {"", "1150310", "01", "台銀", "", "1202"}, {空白銀行}, false,
         代收檢查::錯誤, "「會計科目」不可為票據科目!"},
        {"issued notes account", {"", "1150310", "01", "台銀", "", "2203"}, {空白銀行}, false,
         代收檢查::錯誤, "「會計科目」不可為票據科目!"},
        {"nothing ticked", 好, {未勾}, false, 代收檢查::錯誤, "請在「代收」欄位中點選要的資料!"},
        {"bank mismatch, never both questions", {"X1", "1150310", "01", "台銀", "", ""},
         {空白銀行, 勾選}, true, 代收檢查::詢問,
         "明細中「入帳銀行」與「銀行名稱」有不合，確定儲存資料?"},
        {"unticked mismatch does not count", 好, {空白銀行, 未勾}, false, 代收檢查::通過, ""},
        {"change asks", {"X1", "1150310", "01", "台銀", "", ""}, {空白銀行}, true, 代收檢查::詢問,
         "確定更新此筆資料?"},
    };
    // Copied, not referenced, because the check writes into the header it is given, as the asserts
    // after the loop show.
    for (auto c : 表) {
        const auto r = 票據代收::檢查(c.表頭, c.明細, c.修改);
        EXPECT_EQ(r.結果, c.結果) << c.名稱;
        EXPECT_EQ(r.訊息, c.訊息) << c.名稱;
    }
    // A six-digit date is padded on the left, 150310 to 0150310, and an account of one space
    // counts as blank and becomes 1102. Both values are written back to the caller's header.
    代收表頭 短日期{"", "150310", "01", "台銀", "", " "};
    EXPECT_EQ(票據代收::檢查(短日期, {空白銀行}, false).結果, 代收檢查::通過);
    EXPECT_EQ(短日期.代收日期, "0150310");
    EXPECT_EQ(短日期.會計科目代號, "1102");
}

// Lines are numbered in the order of the grid, not of the ticks: R3 is due before R1, so it gets 序
// 1. The save writes the slip's number, date, bank and account on each ticked receipt and leaves
// R2 in the uncollected list.
TEST_F(代收測試, 新單只存勾選的支票並蓋在收款上) {
    const auto r = 存(新單(勾({"R1", "R3"})));
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(r.單號, "1150310001");
    const auto d = 票據代收::讀取(cn, r.單號);
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(單號們(d->明細), (QStringList{"R3", "R1"}));  // in grid order
    EXPECT_EQ(d->明細[0].序, "1");
    EXPECT_EQ(d->明細[1].序, "2");
    EXPECT_EQ(d->明細[0].入帳銀行, "台銀");
    EXPECT_EQ(d->明細[0].代收, "V");
    EXPECT_EQ(cn.單值("SELECT 支票金額 FROM 票據代收明細 WHERE 銷帳單號 = 'R1'").toString(), "1000");
    for (const char* 單 : {"R1", "R3"}) {
        EXPECT_EQ(收款欄(單, "代收單號"), "1150310001");
        EXPECT_EQ(收款欄(單, "代收日期"), "1150310");
        EXPECT_EQ(收款欄(單, "入帳銀行"), "台銀");
        EXPECT_EQ(收款欄(單, "會計科目代號"), "1103");
    }
    EXPECT_EQ(收款欄("R2", "代收單號"), "");
    EXPECT_EQ(單號們(票據代收::未代收票據(cn)), (QStringList{"R2"}));
}

// The service takes a bank as its code with its name: a code without a
// name, a name without a code or no date is refused whoever calls.
TEST_F(代收測試, 銀行代號與名稱缺一即拒存) {
    struct 案例 {
        const char *代號, *名稱, *日期;
    };
    // Each case blanks exactly one of the three fields, and all three get the same message, which
    // names both the date and the bank.
    for (const 案例& c : {案例{"01", "", "1150310"}, 案例{"", "台銀", "1150310"}, 案例{"01", "台銀", ""}}) {
        auto q = 新單(勾({"R1"}));
        q.表頭.銀行代號 = c.代號;
        q.表頭.銀行名稱 = c.名稱;
        q.表頭.代收日期 = c.日期;
        const auto r = 存(q);
        EXPECT_FALSE(r.成功) << c.代號 << "|" << c.名稱 << "|" << c.日期;
        EXPECT_EQ(r.訊息, "「代收日期」、「銀行名稱」欄位不可為空白!") << c.代號 << "|" << c.名稱;
    }
    EXPECT_EQ(cn.單值("SELECT count(*) FROM 票據代收資料").toInt(), 0);
    EXPECT_EQ(收款欄("R1", "代收單號"), "");
}

// The default account must reach both the stored header and the receipt. The refused second save
// leaves the first slip as the only one and R2 unstamped.
TEST_F(代收測試, 空白科目存成1102而票據科目被拒) {
    auto q = 新單(勾({"R1"}));
    q.表頭.會計科目代號 = "";
    auto r = 存(q);
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(收款欄("R1", "會計科目代號"), "1102");
    EXPECT_EQ(票據代收::讀取(cn, r.單號)->表頭.會計科目代號, "1102");

    auto q2 = 新單(勾({"R2"}));
    q2.表頭.會計科目代號 = "1202";
    r = 存(q2);
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(收款欄("R2", "代收單號"), "");
    EXPECT_EQ(cn.單值("SELECT count(*) FROM 票據代收資料").toInt(), 1);
}

// A cheque can leave a slip in two ways, as a line still sent but no longer ticked or as a line no
// longer sent, and the save must release both. Releasing clears only the number and the date; bank
// and account stay on the receipt.
TEST_F(代收測試, 修改時取消勾選與刪除明細都釋放收款而保留入帳銀行) {
    const auto r = 存(新單(勾({"R1", "R2", "R3"})));
    ASSERT_TRUE(r.成功);
    auto q = 修改(r.單號);
    // Lines by 序: R3, R2, R1. Untick R2, remove R1.
    q.明細[1].代收.clear();
    q.明細.removeLast();
    const auto r2 = 存(q);
    ASSERT_TRUE(r2.成功) << r2.訊息.toStdString();
    EXPECT_EQ(單號們(票據代收::讀取(cn, r.單號)->明細), (QStringList{"R3"}));
    for (const char* 單 : {"R1", "R2"}) {
        EXPECT_EQ(收款欄(單, "代收單號"), "") << 單;
        EXPECT_EQ(收款欄(單, "代收日期"), "") << 單;
        EXPECT_EQ(收款欄(單, "入帳銀行"), "台銀") << 單;
        EXPECT_EQ(收款欄(單, "會計科目代號"), "1103") << 單;
    }
    EXPECT_EQ(收款欄("R3", "代收單號"), r.單號);
    EXPECT_EQ(單號們(票據代收::未代收票據(cn)), (QStringList{"R2", "R1"}));
}

// New lines continue from the highest 序, not from the number of lines. One line with 序 3 gives 4
// and 5; counting lines would give 2 and 3, and 3 is already taken.
TEST_F(代收測試, 加到已存單據的新明細接在最大序之後) {
    const auto r = 存(新單(勾({"R1"})));
    ASSERT_TRUE(r.成功);
    cn.執行("UPDATE 票據代收明細 SET 序 = 3");  // a slip whose highest 序 is 3
    auto q = 修改(r.單號);
    for (auto l : 票據代收::可新增票據(cn, q.明細)) {
        l.代收 = "V";
        q.明細 << l;
    }
    const auto r2 = 存(q);
    ASSERT_TRUE(r2.成功) << r2.訊息.toStdString();
    const auto d = *票據代收::讀取(cn, r.單號);
    QStringList 序;
    for (const auto& l : d.明細) 序 << l.銷帳單號 + ":" + l.序;
    EXPECT_EQ(序, (QStringList{"R1:3", "R3:4", "R2:5"}));
}

TEST_F(代收測試, 改單號帶走收款與明細而改成已有單號則全部不變) {
    const auto a = 存(新單(勾({"R1"})));
    const auto b = 存(新單(勾({"R2"})));
    ASSERT_TRUE(a.成功 && b.成功);
    auto q = 修改(a.單號);
    q.表頭.代收單號 = b.單號;
    // The date changes along with the number so that the asserts on R1 can show a refused save
    // wrote neither.
    q.表頭.代收日期 = "1150311";
    auto r = 存(q);
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.訊息, "代收單號重複!");
    EXPECT_EQ(r.標題, "更新錯誤");
    // The other's number with blanks around it is the same number.
    q.表頭.代收單號 = " " + b.單號 + " ";
    r = 存(q);
    EXPECT_EQ(r.訊息, "代收單號重複!");
    EXPECT_EQ(收款欄("R1", "代收單號"), a.單號);
    EXPECT_EQ(收款欄("R1", "代收日期"), "1150310");

    q.表頭.代收單號 = "A001";
    // The same screen can be saved after two refusals because nothing was written, so its image
    // still matches the stored slip. Header, lines and receipt stamps then move to A001 together,
    // and the old number no longer reads.
    r = 存(q);
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_FALSE(票據代收::讀取(cn, a.單號).has_value());
    EXPECT_EQ(單號們(票據代收::讀取(cn, "A001")->明細), (QStringList{"R1"}));
    EXPECT_EQ(收款欄("R1", "代收單號"), "A001");
    EXPECT_EQ(收款欄("R1", "代收日期"), "1150311");
}

// One cheque held by another slip refuses the whole save: R2 was free, yet it stays unstamped and
// no second header appears.
TEST_F(代收測試, 別張代收單持有的支票被拒且不抹掉對方的戳記) {
    const auto 甲畫面 = 新單(勾({"R1"}));  // both screens listed R1 as uncollected
    const auto 乙畫面 = 新單(勾({"R1", "R2"}));
    const auto a = 存(甲畫面);
    ASSERT_TRUE(a.成功);
    const auto b = 存(乙畫面);
    EXPECT_FALSE(b.成功);
    EXPECT_EQ(b.訊息, "銷帳單號 R1 的支票已由代收單 " + a.單號 + " 代收!");
    EXPECT_EQ(b.標題, "儲存錯誤");
    EXPECT_EQ(收款欄("R2", "代收單號"), "");
    EXPECT_EQ(cn.單值("SELECT count(*) FROM 票據代收資料").toInt(), 1);

    // An unticked line naming a cheque of another slip never releases it.
    auto 丙畫面 = 新單(勾({"R2"}));
    代收明細列 他人的;
    他人的.銷帳單號 = "R1";
    他人的.種類 = "銷帳";
    丙畫面.明細 << 他人的;
    // The save succeeds on the ticked R2 alone.
    ASSERT_TRUE(存(丙畫面).成功);
    EXPECT_EQ(收款欄("R1", "代收單號"), a.單號);
}

// A line carries the amount, cheque number and due date as the screen read them, and the save
// compares them with the receipt as it is now. One stale cheque stops the whole slip, so R2 stays
// free too.
TEST_F(代收測試, 清單讀出後改了金額或已兌現的支票不蓋章而整張不存) {
    struct 情況 {
        const char* 名稱;
        const char* 異動;
    };
    const QVector<情況> 表 = {
        {"amount lowered", "UPDATE 收款銷帳資料 SET 支票金額 = 500 WHERE 銷帳單號 = 'R1'"},
        {"cashed", "UPDATE 收款銷帳資料 SET 兌現日期 = '1150310' WHERE 銷帳單號 = 'R1'"},
        {"another cheque number", "UPDATE 收款銷帳資料 SET 支票號碼 = 'X9' WHERE 銷帳單號 = 'R1'"},
        {"due date moved", "UPDATE 收款銷帳資料 SET 到期日 = '1150401' WHERE 銷帳單號 = 'R1'"},
        {"cheque taken off", "UPDATE 收款銷帳資料 SET 支票金額 = 0 WHERE 銷帳單號 = 'R1'"},
    };
    for (const auto& c : 表) {
        // The screen has to be read before the change below; read afterwards, it would already
        // show the new values.
        const auto q = 新單(勾({"R1", "R2"}));  // the screen lists R1 at 1000, uncashed
        cn.執行(c.異動);
        const auto r = 存(q);
        EXPECT_FALSE(r.成功) << c.名稱;
        // The blank after R1 closes the number, so a message about a longer one such as R10 would
        // not match.
        EXPECT_TRUE(r.訊息.contains("銷帳單號 R1 ")) << c.名稱 << ": " << r.訊息.toStdString();
        EXPECT_TRUE(r.訊息.contains(票據代收::異動訊息)) << c.名稱;
        EXPECT_EQ(r.標題, "儲存錯誤") << c.名稱;
        EXPECT_EQ(cn.單值("SELECT count(*) FROM 票據代收資料").toInt(), 0) << c.名稱;
        EXPECT_EQ(cn.單值("SELECT count(*) FROM 票據代收明細").toInt(), 0) << c.名稱;
        EXPECT_EQ(收款欄("R1", "代收單號"), "") << c.名稱;
        EXPECT_EQ(收款欄("R2", "代收單號"), "") << c.名稱;
        // Each row damages a different column, so R1 is built again from scratch, and the next
        // screen finds it uncollected at 1000.
        cn.執行("DELETE FROM 收款銷帳資料 WHERE 銷帳單號 = 'R1'");
        收款("R1", 1000, "1150315");
    }
}

TEST_F(代收測試, 加到已存單據的支票也要與畫面相符而單據已有的支票兌現後仍可改單) {
    const auto a = 存(新單(勾({"R1"})));
    ASSERT_TRUE(a.成功) << a.訊息.toStdString();
    auto q = 修改(a.單號);
    auto 新增 = *票據代收::未代收票據(cn, "R2", "銷帳");
    新增.代收 = "V";
    q.明細 << 新增;
    // The line was read before this, so the slip carries the old amount for R2 while the receipt
    // now says 2000.
    cn.執行("UPDATE 收款銷帳資料 SET 支票金額 = 2000 WHERE 銷帳單號 = 'R2'");
    const auto r = 存(q);
    EXPECT_FALSE(r.成功);
    EXPECT_TRUE(r.訊息.contains("銷帳單號 R2 ")) << r.訊息.toStdString();
    // A refused change carries this title; a refused new slip carries 儲存錯誤.
    EXPECT_EQ(r.標題, "更新錯誤");
    EXPECT_EQ(收款欄("R2", "代收單號"), "");
    EXPECT_EQ(單號們(票據代收::讀取(cn, a.單號)->明細), (QStringList{"R1"}));

    // A cheque collected by this slip and cashed since stays on it under
    // the slip's date: the slip is not re-dated, but it may still take
    // another cheque.
    cn.執行("UPDATE 收款銷帳資料 SET 兌現日期 = '1150320' WHERE 銷帳單號 = 'R1'");
    auto q2 = 修改(a.單號);
    q2.表頭.代收日期 = "1150311";
    const auto r2 = 存(q2);
    EXPECT_FALSE(r2.成功);
    EXPECT_EQ(r2.訊息, 票據代收::已兌現訊息("R1", "1150320", "「代收日期」不可更改!"));
    EXPECT_EQ(收款欄("R1", "代收日期"), "1150310");
    // Read again without the new date, so the cashed R1 is unchanged in this request and does not
    // block adding R2.
    auto q3 = 修改(a.單號);
    auto R2 = *票據代收::未代收票據(cn, "R2", "銷帳");  // as it reads now
    R2.代收 = "V";
    q3.明細 << R2;
    const auto r3 = 存(q3);
    ASSERT_TRUE(r3.成功) << r3.訊息.toStdString();
    EXPECT_EQ(收款欄("R1", "代收日期"), "1150310");
    EXPECT_EQ(收款欄("R2", "代收單號"), a.單號);
}

// The list is read on this connection, the receipt deleted on it, and the
// save runs on its own: a cheque whose receipt is gone never joins a slip.
TEST_F(代收測試, 清單讀出後收款被刪除的支票被拒而整張不存) {
    const auto 存著的 = 存(新單(勾({"R3"})));
    ASSERT_TRUE(存著的.成功) << 存著的.訊息.toStdString();
    // The image stands for the slip's whole stored content, so comparing it after each refusal
    // shows that the slip with R3 was not touched.
    const QString 存著影像 = 修改(存著的.單號).顯示影像;
    struct 情況 {
        const char* 名稱;
        // A function, not a finished request, so that each screen is read inside the loop, after
        // R1 has been put back and before it is deleted again.
        std::function<代收儲存要求()> 畫面;
        const char* 標題;
    };
    const QVector<情況> 表 = {
        {"new slip", [&] { return 新單(勾({"R1", "R2"})); }, "儲存錯誤"},
        {"added to a stored slip",
         [&] {
             auto q = 修改(存著的.單號);
             for (const char* 號 : {"R1", "R2"}) {
                 auto l = *票據代收::未代收票據(cn, 號, "銷帳");
                 l.代收 = "V";
                 q.明細 << l;
             }
             return q;
         },
         "更新錯誤"},
    };
    for (const auto& c : 表) {
        const auto q = c.畫面();
        cn.執行("DELETE FROM 收款銷帳資料 WHERE 銷帳單號 = 'R1'");
        const auto r = 存(q);
        EXPECT_FALSE(r.成功) << c.名稱;
        EXPECT_TRUE(r.訊息.contains("銷帳單號 R1 ")) << c.名稱 << ": " << r.訊息.toStdString();
        EXPECT_TRUE(r.訊息.contains(票據代收::異動訊息)) << c.名稱;
        EXPECT_EQ(r.標題, c.標題) << c.名稱;
        EXPECT_EQ(cn.單值("SELECT count(*) FROM 票據代收資料").toInt(), 1) << c.名稱;
        // R3 is the only line stored before the loop, so any other would come from a refused save.
        EXPECT_EQ(cn.單值("SELECT count(*) FROM 票據代收明細 WHERE 銷帳單號 <> 'R3'").toInt(), 0)
            << c.名稱;
        EXPECT_EQ(票據代收::影像(*票據代收::讀取(cn, 存著的.單號)), 存著影像) << c.名稱;
        EXPECT_EQ(收款欄("R2", "代收單號"), "") << c.名稱;
        收款("R1", 1000, "1150315");
    }

    // A line the slip already held whose receipt is gone (an older file's)
    // stays on it through a change.
    cn.執行("DELETE FROM 收款銷帳資料 WHERE 銷帳單號 = 'R3'");
    // The receipt must exist for cheques joining the slip, not for lines already on it; otherwise
    // a slip like this could no longer be changed at all.
    auto q = 修改(存著的.單號);
    q.表頭.代收日期 = "1150311";
    const auto r = 存(q);
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(單號們(票據代收::讀取(cn, 存著的.單號)->明細), (QStringList{"R3"}));
}

// Each screen keeps the image it was read with, and both save and delete compare that image with
// the stored slip. 甲 and 乙 read the same slip; once 乙 saves without its first line, the image held
// by 甲 no longer matches.
TEST_F(代收測試, 畫面過期的儲存與刪除都被拒) {
    const auto r = 存(新單(勾({"R1", "R2"})));
    ASSERT_TRUE(r.成功);
    const auto 甲 = 修改(r.單號);
    const auto 刪除影像 = 甲.顯示影像;
    auto 乙 = 修改(r.單號);
    乙.明細[0].代收.clear();
    ASSERT_TRUE(存(乙).成功);  // another station changed the slip

    const auto r2 = 存(甲);
    EXPECT_FALSE(r2.成功);
    EXPECT_EQ(r2.訊息, 票據代收::異動訊息);
    // The one remaining line is the result of 乙, so the refused save did not bring the other back.
    EXPECT_EQ(票據代收::讀取(cn, r.單號)->明細.size(), 1);
    const auto d = 票據代收::刪除(db.連線字串(), r.單號, 刪除影像);
    EXPECT_FALSE(d.成功);
    EXPECT_EQ(d.訊息, 票據代收::異動訊息);
    EXPECT_TRUE(票據代收::讀取(cn, r.單號).has_value());

    // A slip deleted elsewhere: neither saved back nor "deleted" again.
    auto 丙 = 修改(r.單號);
    const auto 影像 = 丙.顯示影像;
    ASSERT_TRUE(票據代收::刪除(db.連線字串(), r.單號, 影像).成功);
    EXPECT_FALSE(存(丙).成功);
    EXPECT_EQ(cn.單值("SELECT count(*) FROM 票據代收資料").toInt(), 0);
    // The image was valid for the first delete; with the slip gone, the same call is refused as
    // stale instead of reporting success.
    const auto again = 票據代收::刪除(db.連線字串(), r.單號, 影像);
    EXPECT_FALSE(again.成功);
    EXPECT_EQ(again.訊息, 票據代收::異動訊息);
}

// The delete releases receipts by the number stamped on them, not by the slip's lines, which is
// how R3 is reached.
TEST_F(代收測試, 刪除釋放此單號的所有收款而空單號不刪任何東西) {
    const auto a = 存(新單(勾({"R1", "R2"})));
    ASSERT_TRUE(a.成功);
    // A receipt stamped with the number but not a line of it is released too.
    cn.執行("UPDATE 收款銷帳資料 SET 代收單號 = ?, 代收日期 = '1150310', 入帳銀行 = '台銀' "
            "WHERE 銷帳單號 = 'R3'",
            {a.單號});
    收款("R9", 100, "1150320");  // blank 代收單號: untouched by an empty number
    cn.執行("UPDATE 收款銷帳資料 SET 入帳銀行 = '舊', 代收日期 = '1150101' WHERE 銷帳單號 = 'R9'");
    // Blanks trim down to an empty number, which would match every receipt with a blank 代收單號. R9
    // is one of those, so its old date shows whether such a release ran.
    const auto empty = 票據代收::刪除(db.連線字串(), "  ", {});
    EXPECT_FALSE(empty.成功);
    EXPECT_EQ(收款欄("R9", "代收日期"), "1150101");

    const auto d = 票據代收::刪除(db.連線字串(), a.單號, 票據代收::影像(*票據代收::讀取(cn, a.單號)));
    ASSERT_TRUE(d.成功) << d.訊息.toStdString();
    for (const char* 單 : {"R1", "R2", "R3"}) {
        EXPECT_EQ(收款欄(單, "代收單號"), "") << 單;
        EXPECT_EQ(收款欄(單, "代收日期"), "") << 單;
        EXPECT_EQ(收款欄(單, "入帳銀行"), "台銀") << 單;
    }
    EXPECT_EQ(cn.單值("SELECT count(*) FROM 票據代收明細").toInt(), 0);
}

// Neighbours are found by comparing numbers, so the starting number need not exist. Past either
// end the answer is an empty string, not the same number again.
TEST_F(代收測試, 單號移動從已刪除的單號找到鄰居) {
    for (const char* n : {"A1", "A3", "A5"})
        cn.執行("INSERT INTO 票據代收資料 (代收單號) VALUES (?)", {n});
    EXPECT_EQ(票據代收::最大單號(cn), "A5");
    EXPECT_EQ(票據代收::最小單號(cn), "A1");
    EXPECT_EQ(票據代收::下一筆(cn, "A2"), "A3");  // A2 was deleted elsewhere
    EXPECT_EQ(票據代收::上一筆(cn, "A2"), "A1");
    EXPECT_EQ(票據代收::下一筆(cn, "A5"), "");
    EXPECT_EQ(票據代收::上一筆(cn, "A1"), "");
}

// Checks the query plan, not the result: without an index on 代收單號, each release would read through
// the whole receipts table.
TEST_F(代收測試, 釋放與刪除依收款的代收單號索引查找) {
    EXPECT_TRUE(依索引搜尋(
        查詢計畫(cn, "UPDATE 收款銷帳資料 SET 代收單號 = '', 代收日期 = '' WHERE 代收單號 = ?", {"X"}),
        "收款銷帳資料"));
}

}  // namespace

namespace {

TEST_F(代收測試, 科目依代號或名稱精確查找) {
    struct 情況 {
        QString 鍵;
        QString 代號;
    };
    // 110 begins both 1102 and 1103 and must find neither, since a partial key is not a match.
    // Blanks around a name are trimmed, and an empty key finds nothing.
    for (const auto& c : QVector<情況>{{"1103", "1103"}, {" 台銀存款 ", "1103"}, {"110", ""}, {"", ""}}) {
        const auto a = 票據代收::科目(cn, c.鍵);
        // Not found becomes a null QString, which compares equal to the empty text in the table.
        EXPECT_EQ(a ? a->代號 : QString(), c.代號) << c.鍵.toStdString();
    }
    EXPECT_EQ(票據代收::科目名稱(cn, "1102"), "銀行存款");
}

}  // namespace
