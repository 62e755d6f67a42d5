// The register rows: the number rule, the tax, the counterpart look-up, save
// and delete hitting their one row, the record order, the query list and the
// print rows with allowances negated.

#include "登錄測試資料.h"

namespace {

using namespace 發票登錄;

// 號碼 is compared on refusals as well, so a refused case has to hand back an empty number along
// with its status.
struct 號碼案例 {
    const char* 輸入;
    bool 折讓;
    const char* 日期;
    號碼檢查 狀態;
    const char* 號碼;
};

TEST(發票號碼規則, 依案例整理) {
    // The number is trimmed and cut at its first ".", and an allowance then gets a single "."
    // appended, so "AB1234.99" becomes "AB1234" or "AB1234.". The limit of ten counts the part
    // before the dot: "AB12345678" still passes as an allowance though the result is eleven long,
    // while "AB123456789" is refused. A lone "." leaves nothing and counts as blank, and so does a
    // good number with a blank date.
    const 號碼案例 案例[] = {
        {"AB12345678", false, "1140520", 號碼檢查::可用, "AB12345678"},
        {"AB12345678", true, "1140520", 號碼檢查::可用, "AB12345678."},
        {"  AB1234.99 ", false, "1140520", 號碼檢查::可用, "AB1234"},
        {"AB1234.99", true, "1140520", 號碼檢查::可用, "AB1234."},
        {"AB123456789", false, "1140520", 號碼檢查::過長, ""},
        {"AB12345678.", false, "1140520", 號碼檢查::可用, "AB12345678"},
        {".", true, "1140520", 號碼檢查::空白, ""},
        {"", false, "1140520", 號碼檢查::空白, ""},
        {"AB1", false, "  ", 號碼檢查::空白, ""},
    };
    for (const auto& c : 案例) {
        const auto r = 整理號碼(c.輸入, c.折讓, c.日期);
        EXPECT_EQ(r.狀態, c.狀態) << c.輸入;
        EXPECT_EQ(r.號碼, QString(c.號碼)) << c.輸入;
    }
}

TEST(發票稅額, 整數四捨五入) {
    // Columns are amount, rate in percent and expected tax; the call below passes the rate first.
    // Halves go up: 350 at 5% is 17.5 and gives 18, 10 gives 0.5 and so 1, while 345 gives 17.25
    // and stays at 17.
    const double 案例[][3] = {{350, 5, 18}, {345, 5, 17}, {10, 5, 1}, {0, 5, 0}, {1000, 0, 0}, {100, 3, 3}};
    for (const auto& c : 案例) EXPECT_DOUBLE_EQ(稅額(c[1], c[0]), c[2]) << c[0];
}

TEST_F(登錄測試, 發票與折讓同號並存且折讓旗標一致) {
    ASSERT_TRUE(存(記錄("AB12345678")).成功);
    const auto r = 存(記錄("AB12345678.", "1140520", true));
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    // group_concat joins rows in the order they reach it, so the inner query sorts them first. The
    // plain number is a prefix of the dotted one and therefore comes before it.
    EXPECT_EQ(值("SELECT group_concat(發票號碼 || ':' || 折讓, ',') FROM (SELECT * FROM 客戶發票登錄 "
                 "ORDER BY 發票號碼)"),
              "AB12345678:0,AB12345678.:1");
    // Saving without an original number means a new row, so the clash is titled 儲存錯誤. The same
    // clash during a change is titled 更新錯誤, as the next test shows.
    const auto 重複 = 存(記錄("AB12345678"));
    EXPECT_FALSE(重複.成功);
    EXPECT_EQ(重複.訊息, "發票號碼重複!");
    EXPECT_EQ(重複.標題, "儲存錯誤");
}

TEST_F(登錄測試, 修改改號取代原列而重號時兩列不動) {
    ASSERT_TRUE(存(記錄("AB1")).成功);
    ASSERT_TRUE(存(記錄("AB1.", "1140520", true)).成功);
    // Unticking the allowance onto the stored invoice's number: refused, both stay.
    auto 改 = 記錄("AB1");
    // The odd amount is a marker: had the refused change leaked onto the stored AB1, the amount
    // read back below would be 999 instead of 100.
    改.金額 = 999;
    auto r = 存(改, "AB1.");
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.訊息, "發票號碼重複!");
    EXPECT_EQ(r.標題, "更新錯誤");
    EXPECT_EQ(值("SELECT count(*) FROM 客戶發票登錄"), "2");
    EXPECT_EQ(值("SELECT 金額 FROM 客戶發票登錄 WHERE 發票號碼 = 'AB1'"), "100");
    // Ticking it on the invoice moves the row to the number with ".".
    ASSERT_TRUE(刪("AB1.").成功);
    r = 存(記錄("AB1.", "1140520", true), "AB1");
    ASSERT_TRUE(r.成功);
    EXPECT_EQ(r.號碼, "AB1.");
    // A single number left proves the change moved the row and did not add a second one beside it.
    EXPECT_EQ(值("SELECT group_concat(發票號碼) FROM 客戶發票登錄"), "AB1.");
}

TEST_F(登錄測試, 他處刪除後修改與刪除都不寫入並說明) {
    ASSERT_TRUE(存(記錄("AB1")).成功);
    // Deleting straight through the connection stands for another station removing the row after
    // this one had read it.
    cn.執行("DELETE FROM 客戶發票登錄");
    auto r = 存(記錄("AB1"), "AB1");
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.訊息, 已被刪除訊息);
    EXPECT_EQ(r.標題, "更新錯誤");
    // A change whose row has vanished must not fall back to an insert, so the table stays empty.
    EXPECT_EQ(值("SELECT count(*) FROM 客戶發票登錄"), "0");
    r = 刪("AB1");
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.訊息, 已被刪除訊息);
    EXPECT_EQ(r.標題, "刪除錯誤");
}

// A caller that is not the form gets no more than the form: each refusal is
// said under its title and writes nothing.
TEST_F(登錄測試, 不可信的呼叫者寫入前逐項拒絕) {
    ASSERT_TRUE(存(記錄("AB1")).成功);
    // Taken once and used for all the later cases on AB1. It stays valid because the refused saves
    // in between leave the row as it was.
    const QString 原 = 影像("AB1");
    ASSERT_FALSE(原.isEmpty());
    // The image of a screen that showed the row as another station left it.
    auto 顯示 = 發票登錄::讀取(cn, 客戶登錄(), "AB1");
    ASSERT_TRUE(顯示);
    // Altered in memory only; the database row keeps its empty description. The image built from
    // this copy therefore differs from the stored row's, which is what a stale screen would send.
    顯示->記錄.說明 = "別人改的";
    const QString 別人改過 = 發票登錄::影像(客戶登錄(), *顯示);
    auto 無此客戶 = 記錄("AB1");
    無此客戶.代號 = "C404";
    auto 總額不合 = 記錄("AB1");
    // The record's amount 100 and tax 5 make 105, so a total that is off by one is enough to need
    // confirmation.
    總額不合.總額 = 106;
    auto 新總額不合 = 記錄("AB9");
    新總額不合.總額 = 1;
    auto 新無此客戶 = 記錄("AB9");
    新無此客戶.代號 = "C404";
    // An empty 原號 makes the case a new row, which needs no image; with a number it is a change and
    // the image must match the stored row.
    struct 例 {
        const char* 名;
        發票登錄::登錄記錄 記錄;
        QString 原號;
        QString 影像;
        bool 總額已確認;
        QString 訊息, 標題;
    };
    // A case breaks one condition and keeps the others good, so the message shows which check
    // refused it. The missing-customer cases, for example, come with a confirmed total, and the
    // total cases with an existing customer.
    const 例 例們[] = {
        {"stale image", 記錄("AB1"), "AB1", 別人改過, true, 已被異動訊息, "更新錯誤"},
        {"no image", 記錄("AB1"), "AB1", {}, true, 已被異動訊息, "更新錯誤"},
        {"missing customer", 無此客戶, "AB1", 原, true, "「客戶名稱」輸入錯誤!", "更新錯誤"},
        {"total not confirmed", 總額不合, "AB1", 原, false, 總額不符訊息, "更新錯誤"},
        {"new, total not confirmed", 新總額不合, "", {}, false, 總額不符訊息, "儲存錯誤"},
        {"new, missing customer", 新無此客戶, "", {}, true, "「客戶名稱」輸入錯誤!", "儲存錯誤"},
    };
    for (const 例& e : 例們) {
        const auto r = 發票登錄::儲存(db.連線字串(), 客戶登錄(), e.記錄, e.原號, e.影像, e.總額已確認);
        EXPECT_FALSE(r.成功) << e.名;
        EXPECT_EQ(r.訊息, e.訊息) << e.名;
        EXPECT_EQ(r.標題, e.標題) << e.名;
        // Checked after each refusal: the one row is unchanged and no AB9 has appeared. Without
        // coalesce a NULL description would turn the whole joined text NULL, and group_concat
        // would silently skip that row.
        EXPECT_EQ(值("SELECT group_concat(發票號碼 || '/' || 客戶代號 || '/' || CAST(發票總額 AS INTEGER) "
                      "|| '/' || coalesce(說明, '')) FROM 客戶發票登錄"),
                  "AB1/C1/105/")
            << e.名;
    }
    // A total the clerk confirmed is stored as typed.
    EXPECT_TRUE(發票登錄::儲存(db.連線字串(), 客戶登錄(), 總額不合, "AB1", 原, true).成功);
    EXPECT_EQ(值("SELECT CAST(發票總額 AS INTEGER) FROM 客戶發票登錄"), "106");
    // A delete over a stale image, or none, deletes nothing.
    for (const QString& 影 : {別人改過, QString()}) {
        const auto r = 發票登錄::刪除(db.連線字串(), 客戶登錄(), "AB1", 影);
        EXPECT_FALSE(r.成功);
        EXPECT_EQ(r.訊息, 已被異動訊息);
        EXPECT_EQ(r.標題, "刪除錯誤");
    }
    EXPECT_EQ(值("SELECT count(*) FROM 客戶發票登錄"), "1");
    EXPECT_TRUE(刪("AB1").成功);
    EXPECT_EQ(值("SELECT count(*) FROM 客戶發票登錄"), "0");
}

TEST_F(登錄測試, 更新失敗時原列保留) {
    ASSERT_TRUE(存(記錄("AB1")).成功);
    ASSERT_TRUE(存(記錄("AB2")).成功);
    auto 改 = 記錄("AB2");
    // Renaming AB1 to the number of another stored row must fail as a whole. If the old row were
    // removed before the clash was noticed, AB1 would be lost.
    EXPECT_FALSE(存(改, "AB1").成功);
    EXPECT_EQ(值("SELECT group_concat(發票號碼) FROM (SELECT 發票號碼 FROM 客戶發票登錄 ORDER BY 1)"),
              "AB1,AB2");
}

TEST_F(登錄測試, 讀取顯示對象目前簡稱與稅率) {
    ASSERT_TRUE(存(記錄("AB1.", "1140520", true)).成功);
    // The register row keeps the short name it was saved with, while 目前對象 is looked up in the
    // master on reading. After this update the first still says 甲 and the second 甲新.
    cn.執行("UPDATE 客戶資料 SET 客戶簡稱 = '甲新' WHERE 客戶代號 = 'C1'");
    auto r = 讀取(cn, 客戶登錄(), "AB1.");
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->記錄.折讓);
    EXPECT_EQ(r->記錄.簡稱, "甲");
    ASSERT_TRUE(r->目前對象);
    EXPECT_EQ(r->目前對象->簡稱, "甲新");
    EXPECT_DOUBLE_EQ(r->目前對象->稅率, 5);
    // A row whose code has no master entry must still be readable; only its current counterpart is
    // missing.
    cn.執行("UPDATE 客戶發票登錄 SET 客戶代號 = 'NONE'");
    r = 讀取(cn, 客戶登錄(), "AB1.");
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->目前對象);
    // The look-up is by exact number: "AB1" does not find the stored allowance "AB1.".
    EXPECT_FALSE(讀取(cn, 客戶登錄(), "AB1"));
}

struct 對象案例 {
    bool 客戶;
    const char* 輸入;
    const char* 代號;  // "" when not found
};

TEST_F(登錄測試, 對象依代號或簡稱查找) {
    // Customers and vendors are searched in separate masters: "C1" is found for the first and not
    // for the second. A code and a short name are both accepted, and the answer is the code either
    // way, as with 乙 giving C2.
    const 對象案例 案例[] = {
        {true, "C1", "C1"},  {true, "乙", "C2"},  {true, "C9", ""},  {true, "停", ""},
        {true, "XX", ""},    {false, "V9", "V9"}, {false, "丙", "V1"}, {false, "C1", ""},
    };
    for (const auto& c : 案例) {
        const auto r = 查對象(cn, c.客戶 ? 客戶登錄() : 廠商登錄(), c.輸入);
        EXPECT_EQ(r ? r->代號 : QString(), QString(c.代號)) << c.輸入;
    }
    // The partner found brings its own tax rate, and 0 is a real rate, not a sign that nothing was
    // found.
    EXPECT_DOUBLE_EQ(查對象(cn, 廠商登錄(), "V9")->稅率, 3);
    EXPECT_DOUBLE_EQ(查對象(cn, 客戶登錄(), "C2")->稅率, 0);
}

struct 檢查案例 {
    const char* 號碼;
    const char* 日期;
    const char* 代號;
    const char* 總額;
    const char* 訊息;  // "" when it may be saved
    const char* 焦點;
};

TEST_F(登錄測試, 儲存前檢查依序) {
    // Dates are in the Republic of China calendar: 1140230 is 30 February of year 114 and 991315
    // has a month 13, so both are refused, while " 991215 " passes once trimmed. A blank partner
    // may be saved, but one that is typed must be found. The blank-field message names two fields,
    // so it gives no focus.
    const 檢查案例 案例[] = {
        {"AB1", "1140230", "", "105", "「發票日期」日期輸入錯誤!", "txt發票日期"},
        {".", "1140520", "", "105", "「發票號碼」、「發票日期」欄位不可為空白!", ""},
        {"AB1", "", "", "105", "「發票號碼」、「發票日期」欄位不可為空白!", ""},
        {"AB123456789", "1140520", "", "105", "「發票號碼」最多10碼, 請重新輸入!", "txt發票號碼"},
        {"AB1", "1140520", "C9", "105", "「客戶名稱」輸入錯誤!", "txt客戶代號"},
        {"AB1", "1140520", "XX", "105", "「客戶名稱」輸入錯誤!", "txt客戶代號"},
        {"AB1", "1140520", "", "105", "", ""},
        {"AB1", "1140520", "乙", "105", "", ""},
        {"AB1", "991315", "", "105", "「發票日期」日期輸入錯誤!", "txt發票日期"},
        {"AB1", " 991215 ", "", "105", "", ""},
    };
    for (const auto& c : 案例) {
        登錄輸入 in{c.號碼, c.日期, c.代號, "", "100", "5", c.總額, false};
        const auto r = 檢查儲存(cn, 客戶登錄(), in);
        EXPECT_EQ(r.訊息, QString(c.訊息)) << c.號碼 << c.日期 << c.代號;
        EXPECT_EQ(r.焦點, QString(c.焦點)) << c.號碼;
        EXPECT_EQ(r.可存, QString(c.訊息).isEmpty());
    }
    // A 6-digit date is stored padded, as every slip's service stores it.
    EXPECT_EQ(檢查儲存(cn, 客戶登錄(), {"AB1", "991215", "", "", "100", "5", "105", false}).記錄.發票日期,
              "0991215");
    // A typed short name is looked up and stored as the customer's code.
    auto r = 檢查儲存(cn, 客戶登錄(), {"AB1.9", "1140520", "乙", "x", "100", "", "", true});
    ASSERT_TRUE(r.可存);
    EXPECT_EQ(r.記錄.發票號碼, "AB1.");
    EXPECT_EQ(r.記錄.代號, "C2");
    EXPECT_EQ(r.記錄.簡稱, "乙");
    EXPECT_DOUBLE_EQ(r.記錄.稅額, 0);
    EXPECT_TRUE(r.總額不符);
    // The same check serves both registers; the wording and the field to focus follow the register
    // passed in.
    r = 檢查儲存(cn, 廠商登錄(), {"AB1", "1140520", "XX", "", "100", "5", "105", false});
    EXPECT_EQ(r.訊息, "「廠商名稱」輸入錯誤!");
    EXPECT_EQ(r.焦點, "txt廠商代號");
    r = 檢查儲存(cn, 廠商登錄(), {"AB1", "1140520", "V9", "", "100", "5", "105", false});
    EXPECT_TRUE(r.可存);
    EXPECT_FALSE(r.總額不符);
}

TEST_F(登錄測試, 廠商登錄寫入廠商欄位) {
    auto r = 記錄("CD1");
    r.代號 = "V1";
    r.簡稱 = "丙";
    // No original number and no image, so this is a new row. The total is not confirmed, yet it
    // passes because 100 and 5 do make 105.
    ASSERT_TRUE(發票登錄::儲存(db.連線字串(), 廠商登錄(), r, {}, {}, false).成功);
    EXPECT_EQ(值("SELECT 廠商代號 || 廠商簡稱 || 折讓 FROM 廠商發票登錄"), "V1丙0");
    EXPECT_EQ(值("SELECT count(*) FROM 客戶發票登錄"), "0");
}

TEST_F(登錄測試, 順序依日期再號碼且最新在前) {
    // Saved out of order on purpose. A1 is saved last but A9 is the newest, since both share the
    // latest date and the number decides. The keys run the other way, oldest first.
    for (auto [n, d] : {std::pair{"B2", "1140101"}, {"A9", "1140301"}, {"Z1", "1140101"}, {"A1", "1140301"}})
        ASSERT_TRUE(存(記錄(n, d)).成功);
    EXPECT_EQ(最新號碼(cn, 客戶登錄()), "A9");
    QStringList 號碼;
    for (const QString& k : 所有順序鍵(cn, 客戶登錄())) 號碼 << 鍵的號碼(k);
    EXPECT_EQ(號碼.join(","), "B2,Z1,A1,A9");
    cn.執行("DELETE FROM 客戶發票登錄");
    EXPECT_EQ(最新號碼(cn, 客戶登錄()), "");
}

TEST_F(登錄測試, 查詢條件種類日期與折讓) {
    auto a = 記錄("AB100", "1140301");
    auto b = 記錄("AB100.", "1140302", true);
    auto c = 記錄("X%1", "1140303");
    c.代號 = "C2";
    c.簡稱 = "乙";
    for (const auto& r : {a, b, c}) ASSERT_TRUE(存(r).成功);
    // 種類 0 finds the text anywhere in the number, 1 matches the start of the code and 2 the short
    // name. That is why "1" finds no code although C1 contains it. A typed "%" is taken literally:
    // it finds X%1 alone, where a wildcard would return all three rows. Results come newest first.
    struct 案例 {
        int 種類;
        const char* 內容;
        bool 只折讓;
        const char* 期望;
    } 案例們[] = {
        {0, "AB1", false, "AB100.,AB100"}, {0, "", false, "X%1,AB100.,AB100"},
        {0, "%", false, "X%1"},            {1, "C", false, "X%1,AB100.,AB100"},
        {1, "1", false, ""},               {2, "乙", false, "X%1"},
        {0, "", true, "AB100."},
    };
    for (const auto& k : 案例們) {
        const auto s = 查詢語法(客戶登錄(), k.種類, k.內容, "1140301", "1140331", k.只折讓);
        auto rs = cn.查詢(s.sql, s.參數);
        QStringList 號碼;
        for (; !rs.eof(); rs.MoveNext()) 號碼 << rs.文字("H發票號碼");
        EXPECT_EQ(號碼.join(","), QString(k.期望)) << k.種類 << k.內容;
        EXPECT_EQ(rs.欄位數(), 10);
    }
    // Both ends of the date range are included, so a range of one day still finds that day's
    // allowance.
    const auto s = 查詢語法(客戶登錄(), 0, "", "1140302", "1140302", false);
    auto rs = cn.查詢(s.sql, s.參數);
    EXPECT_EQ(rs.文字("折讓"), "V");
    // The width list has to keep the same count as the query's columns, ten in both checks.
    EXPECT_EQ(查詢欄寬().size(), 10);
}

TEST_F(登錄測試, 列印單筆全部與範圍及折讓負數合計) {
    auto a = 記錄("AB1", "1140301");
    auto b = 記錄("AB1.", "1140305", true);
    // An allowance is stored with positive amounts; the sign is turned when the print rows are
    // built.
    b.金額 = 40;
    b.稅額 = 2;
    b.總額 = 42;
    auto c = 記錄("CD1", "1140401");
    c.代號 = "C2";
    c.簡稱 = "乙";
    for (const auto& r : {a, b, c}) ASSERT_TRUE(存(r).成功);
    auto 號碼 = [](const QVector<列印列>& v) {
        QStringList s;
        for (const auto& l : v) s << l.發票號碼;
        return s.join(",");
    };
    列印條件 單;
    單.範圍 = 列印範圍::單筆;
    單.單筆號碼 = "AB1.";
    單.日期起 = "1140401";  // the range boxes do not narrow a single print
    EXPECT_EQ(號碼(列印資料(cn, 客戶登錄(), 單)), "AB1.");
    列印條件 全;
    全.範圍 = 列印範圍::全部;
    // Printing everything ignores the partner typed here: CD1 belongs to 乙, yet the two rows of 甲
    // are listed too.
    全.對象 = "乙";
    EXPECT_EQ(號碼(列印資料(cn, 客戶登錄(), 全)), "AB1,AB1.,CD1");
    // 範圍 is left at its default, which prints by range.
    列印條件 範;
    範.號碼起 = "AB";
    範.號碼迄 = "AB";  // padded with z: every AB number
    auto v = 列印資料(cn, 客戶登錄(), 範);
    EXPECT_EQ(號碼(v), "AB1,AB1.");
    const auto s = 合計(v);
    // The allowance is subtracted: 100 - 40, 5 - 2 and 105 - 42.
    EXPECT_DOUBLE_EQ(s.金額, 60);
    EXPECT_DOUBLE_EQ(s.稅額, 3);
    EXPECT_DOUBLE_EQ(s.總額, 63);
    // An empty upper number is padded to ten z and so sets no practical limit; now the partner
    // alone narrows the list to CD1.
    範.號碼迄 = "";
    範.對象 = "乙";
    EXPECT_EQ(號碼(列印資料(cn, 客戶登錄(), 範)), "CD1");
    範.對象 = "";
    範.日期起 = "1140302";
    EXPECT_EQ(號碼(列印資料(cn, 客戶登錄(), 範)), "AB1.,CD1");
    // A typed space is kept before the padding: "CD zzzzzzz" lies below "CD1".
    範.日期起 = "";
    範.號碼迄 = "CD ";
    EXPECT_EQ(號碼(列印資料(cn, 客戶登錄(), 範)), "AB1,AB1.");
    範.號碼迄 = "";
    // An older row flagged with another number than 1 is an allowance too.
    cn.執行("INSERT INTO 客戶發票登錄 (發票號碼, 發票日期, 客戶代號, 金額, 發票稅額, 發票總額, 折讓) VALUES "
            "('OLD.', '1140101', 'C1', 10, 1, 11, '-1')");
    範 = 列印條件{};
    範.日期迄 = "1140101";
    v = 列印資料(cn, 客戶登錄(), 範);
    // Must stop the test on a mismatch, because the lines below index the first row.
    ASSERT_EQ(號碼(v), "OLD.");
    EXPECT_TRUE(v[0].折讓);
    EXPECT_DOUBLE_EQ(v[0].總額, -11);
}

TEST(發票列印補z, 依輸入補到十碼) {
    // The padding fills up to ten characters, so "AB" gets eight z and "CD " seven. Blanks count
    // as typed characters, and a text that is already ten long is left alone.
    const std::pair<const char*, const char*> 案例[] = {
        {"", "zzzzzzzzzz"},           {"AB", "ABzzzzzzzz"},
        {"CD ", "CD zzzzzzz"},        {" AB", " ABzzzzzzz"},
        {"AB12345678", "AB12345678"}, {"AB1234567.", "AB1234567."},
    };
    for (const auto& [輸入, 應得] : 案例) EXPECT_EQ(補z(輸入), QString(應得)) << 輸入;
}

TEST_F(登錄測試, 列印對象空白只略去代號與簡稱皆無之列) {
    ASSERT_TRUE(存(記錄("AB1", "1140301")).成功);
    // Three rows written directly: NN1 has neither code nor name, NC1 a code only, NS1 a name
    // only. A blank partner box drops just NN1, while "C" matches by code and "散" by name even
    // where the other column is NULL.
    cn.執行("INSERT INTO 客戶發票登錄 (發票號碼, 發票日期, 客戶代號, 客戶簡稱, 金額, 發票稅額, 發票總額, "
            "折讓) VALUES ('NN1', '1140302', NULL, NULL, 1, 0, 1, '0'), "
            "('NC1', '1140303', 'C7', NULL, 1, 0, 1, '0'), ('NS1', '1140304', NULL, '散客', 1, 0, 1, '0')");
    auto 號碼 = [&](const QString& 對象) {
        列印條件 c;
        c.對象 = 對象;
        QStringList s;
        for (const auto& l : 列印資料(cn, 客戶登錄(), c)) s << l.發票號碼;
        return s.join(",");
    };
    EXPECT_EQ(號碼(""), "AB1,NC1,NS1");
    EXPECT_EQ(號碼("  "), "AB1,NC1,NS1");
    EXPECT_EQ(號碼("散"), "NS1");
    EXPECT_EQ(號碼("C"), "AB1,NC1");
    // The whole register has no counterpart condition at all.
    列印條件 全;
    全.範圍 = 列印範圍::全部;
    EXPECT_EQ(列印資料(cn, 客戶登錄(), 全).size(), 4);
}

TEST(發票列印抬頭日期, 依列印範圍) {
    列印列 一筆;
    一筆.發票號碼 = "AB1";
    一筆.發票日期 = "1140312";
    列印條件 c;
    c.日期起 = "1140101";
    c.日期迄 = "1140331";
    struct 案例 {
        列印範圍 範圍;
        QString 迄;
        QString 應起, 應迄;
    };
    // A range shows its own two dates, with 9999999 for a blank end. A single print ignores the
    // boxes and shows its invoice's date with no end, and printing everything shows no dates.
    const 案例 表[] = {
        {列印範圍::範圍, "1140331", "1140101", "1140331"},
        {列印範圍::範圍, "", "1140101", "9999999"},
        {列印範圍::單筆, "1140331", "1140312", ""},
        {列印範圍::全部, "1140331", "", ""},
    };
    for (const 案例& k : 表) {
        c.範圍 = k.範圍;
        c.日期迄 = k.迄;
        const auto [起, 迄] = 抬頭日期(c, {一筆});
        EXPECT_EQ(起, k.應起) << static_cast<int>(k.範圍);
        EXPECT_EQ(迄, k.應迄) << static_cast<int>(k.範圍);
    }
}

TEST_F(登錄測試, 卡片記錄取目前對象且金額為純數字) {
    auto a = 記錄("AB1.", "1140520", true);
    // A fraction above one thousand shows that the card gets plain digits: "1234.5" with no group
    // separator or padded decimals, and "0" for the zero tax.
    a.金額 = 1234.5;
    a.稅額 = 0;
    a.總額 = 1234.5;
    a.說明 = " 退貨 ";
    ASSERT_TRUE(存(a).成功);
    cn.執行("UPDATE 客戶資料 SET 客戶簡稱 = '甲新' WHERE 客戶代號 = 'C1'");
    auto r = 讀取(cn, 客戶登錄(), "AB1.");
    ASSERT_TRUE(r);
    QVariantMap m = 卡片記錄(客戶登錄(), *r);
    EXPECT_EQ(m.value("發票號碼").toString(), "AB1.");
    EXPECT_EQ(m.value("發票日期").toString(), "1140520");
    EXPECT_EQ(m.value("客戶代號").toString(), "C1");
    EXPECT_EQ(m.value("金額").toString(), "1234.5");
    EXPECT_EQ(m.value("發票稅額").toString(), "0");
    EXPECT_EQ(m.value("發票總額").toString(), "1234.5");
    EXPECT_EQ(m.value("說明").toString(), "退貨");
    EXPECT_EQ(m.value("折讓").toString(), "1");
    EXPECT_EQ(m.value("目前簡稱").toString(), "甲新");
    EXPECT_DOUBLE_EQ(m.value("目前稅率").toDouble(), 5);
    // A code no longer in the master shows no code and no current counterpart.
    cn.執行("UPDATE 客戶發票登錄 SET 客戶代號 = 'NONE'");
    r = 讀取(cn, 客戶登錄(), "AB1.");
    ASSERT_TRUE(r);
    m = 卡片記錄(客戶登錄(), *r);
    EXPECT_EQ(m.value("客戶代號").toString(), "");
    // The stored code is still available under 登錄代號, so an unknown code is not lost even though
    // 客戶代號 is blank.
    EXPECT_EQ(m.value("登錄代號").toString(), "NONE");
    EXPECT_FALSE(m.contains("目前簡稱"));
    // The key is absent, not 0, because 0 is a valid rate and could not be told from a missing
    // partner.
    EXPECT_FALSE(m.contains("目前稅率"));
}

TEST(發票列印表列, 折讓標記且欄位依版面次序) {
    列印列 發票{.發票號碼 = "AB1", .發票日期 = "1140301", .代號 = "C1", .簡稱 = "甲", .說明 = "一"};
    發票.金額 = 100;
    發票.稅額 = 5;
    發票.總額 = 105;
    列印列 折讓 = 發票;
    折讓.發票號碼 = "AB1.";
    折讓.折讓 = true;
    // The amount arrives already negated and must come out as -40; turning the sign again here
    // would make the allowance positive.
    折讓.金額 = -40;
    const auto 表 = 列印表列({發票, 折讓});
    ASSERT_EQ(表.size(), 2);
    // The columns are number, allowance mark, date, short name, amount, tax, total and
    // description. The partner's code is not printed, and an ordinary invoice has an empty mark.
    EXPECT_EQ(表[0], (QVector<QVariant>{"AB1", QString(), "1140301", "甲", 100.0, 5.0, 105.0, "一"}));
    EXPECT_EQ(表[1][0].toString(), "AB1.");
    EXPECT_EQ(表[1][1].toString(), "Ｖ");
    EXPECT_DOUBLE_EQ(表[1][4].toDouble(), -40);
    EXPECT_TRUE(列印表列({}).isEmpty());
}

TEST(發票面板列印條件, 依選擇與方塊) {
    // The boxes are, in order, date from, date to, number from, number to and partner.
    const QStringList 框{" 1140301 ", "", " AB ", "CD ", " 甲 "};
    auto c = 面板列印條件(0, "AB1.", 框);
    EXPECT_EQ(c.範圍, 列印範圍::單筆);
    EXPECT_EQ(c.單筆號碼, "AB1.");
    EXPECT_EQ(面板列印條件(1, "AB1.", 框).範圍, 列印範圍::全部);
    // -1, no choice made, is treated like the range choice. The checks after the loop look at the
    // condition from this last pass.
    for (int 選擇 : {2, -1}) {
        c = 面板列印條件(選擇, "AB1.", 框);
        EXPECT_EQ(c.範圍, 列印範圍::範圍);
        EXPECT_TRUE(c.單筆號碼.isEmpty());
    }
    EXPECT_EQ(c.日期起, "1140301");
    EXPECT_EQ(c.日期迄, "9999999");
    EXPECT_EQ(c.號碼起, "AB");
    EXPECT_EQ(c.號碼迄, "CD ");  // as typed: the padding with z comes later
    EXPECT_EQ(補z(c.號碼迄), "CD zzzzzzz");
    EXPECT_EQ(c.對象, "甲");
    // A list with fewer than five boxes is accepted, and a typed end date is trimmed.
    EXPECT_EQ(面板列印條件(2, {}, {"", " 1141231 "}).日期迄, "1141231");
}

}  // namespace

namespace {

// The number and the partner's code a row is handed are stored trimmed; a
// number that trims onto a stored row's (an older file's with blanks too)
// is refused, new or changed, and nothing is written.
TEST_F(登錄測試, 交來的號碼與代號去空白後存入而撞號被拒) {
    const struct {
        const char *號碼, *代號, *存入;
    } 例[] = {{" AB1", "C1 ", "AB1"}, {"AB2 ", " C1", "AB2"}, {" AB3 ", " C1 ", "AB3"}};
    for (const auto& e : 例) {
        SCOPED_TRACE(e.存入);
        auto r = 記錄(e.號碼);
        r.代號 = e.代號;
        const auto 結果 = 存(r);
        ASSERT_TRUE(結果.成功) << 結果.訊息.toStdString();
        EXPECT_EQ(結果.號碼, e.存入);
        EXPECT_EQ(
            值("SELECT 客戶代號 || '/' || 客戶簡稱 FROM 客戶發票登錄 WHERE 發票號碼 = ?", {e.存入}),
            "C1/甲");
    }
    // Written directly to get a stored number with a trailing blank, which a save would have
    // trimmed. The clash test has to compare trimmed numbers on both sides, or "AB3" would slip in
    // beside "AB3 ".
    cn.執行("UPDATE 客戶發票登錄 SET 發票號碼 = 'AB3 ' WHERE 發票號碼 = 'AB3'");
    const QString 前 = 值("SELECT group_concat(發票號碼 || ':' || 金額, ',') FROM 客戶發票登錄");
    for (const char* 號 : {"AB1", " AB2", "AB3", " AB3 "}) {
        SCOPED_TRACE(號);
        const auto r = 存(記錄(號));
        EXPECT_FALSE(r.成功);
        EXPECT_EQ(r.訊息, "發票號碼重複!");
    }
    auto 改 = 記錄(" AB3");
    改.金額 = 999;
    // Changing AB1 to " AB3" also meets the stored "AB3 ", so the duplicate rule covers changes as
    // well as new rows.
    const auto r = 存(改, "AB1");
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.訊息, "發票號碼重複!");
    EXPECT_EQ(值("SELECT group_concat(發票號碼 || ':' || 金額, ',') FROM 客戶發票登錄"), 前);
    // Its own number with blanks is its own number.
    改.發票號碼 = "AB1 ";
    const auto 自 = 存(改, "AB1");
    EXPECT_TRUE(自.成功) << 自.訊息.toStdString();
    EXPECT_EQ(值("SELECT 金額 FROM 客戶發票登錄 WHERE 發票號碼 = 'AB1'"), "999");
}

}  // namespace
