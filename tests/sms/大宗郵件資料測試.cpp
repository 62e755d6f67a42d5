// The bulk-mail rows per session on a real database file, the registered
// numbers on decimal strings, and the print value's margins, heading and
// layout choice.

#include <gtest/gtest.h>

#include "platform/database/資料庫.h"
#include "sms/大宗郵件資料.h"
#include "support/暫存資料庫.h"

using namespace 大宗郵件資料;

namespace {

// Fills the fields by position: the name becomes "簡稱" plus the code, and the three fields before
// the address stay empty, so these rows exercise only position, code and address.
郵件列 列(int 序, const char* 代號, const char* 地址) {
    return {序, QString::fromUtf8(代號), QStringLiteral("簡稱") + QString::fromUtf8(代號), {}, {},
            {}, QString::fromUtf8(地址)};
}

// Joins code and position, as in "C1/2", so one list comparison checks which rows came back, their
// order and their stored positions.
QStringList 代號們(const QVector<郵件列>& 列們) {
    QStringList s;
    for (const auto& r : 列們) s << r.客戶代號 + QLatin1Char('/') + QString::number(r.序);
    return s;
}

}  // namespace

TEST(大宗郵件儲存, 每個工作階段只取代自己的列) {
    暫存資料庫 db;
    儲存大宗郵件(db.連線字串(), "PC1\\amy", {列(1, "C1", "台北"), 列(2, "C2", "高雄")});
    儲存大宗郵件(db.連線字串(), "PC2\\bob", {列(1, "V9", "台中")});
    // One row replaces the two saved before: C1 and C2 must both be gone, not just the row at
    // position 1.
    儲存大宗郵件(db.連線字串(), "PC1\\amy", {列(1, "C3", "花蓮")});
    資料庫連線 cn(db.連線字串());
    EXPECT_EQ(代號們(讀取大宗郵件(cn, "PC1\\amy", 1)), QStringList{"C3/1"});
    EXPECT_EQ(代號們(讀取大宗郵件(cn, "PC2\\bob", 1)), QStringList{"V9/1"});
    // An empty list clears the session's rows. The reading connection was opened before this save,
    // so it must also see changes committed after its earlier reads.
    儲存大宗郵件(db.連線字串(), "PC1\\amy", {});
    EXPECT_TRUE(讀取大宗郵件(cn, "PC1\\amy", 1).isEmpty());
    EXPECT_EQ(讀取大宗郵件(cn, "PC2\\bob", 1).size(), 1);
}

TEST(大宗郵件儲存, 失敗時保留原有的列) {
    暫存資料庫 db;
    儲存大宗郵件(db.連線字串(), "PC1\\amy", {列(1, "C1", "台北")});
    // The second row takes a position already used: the insert fails midway.
    EXPECT_THROW(儲存大宗郵件(db.連線字串(), "PC1\\amy", {列(1, "C2", "x"), 列(1, "C3", "y")}),
                 資料庫錯誤);
    資料庫連線 cn(db.連線字串());
    // C1 survives only if removing the old rows and inserting the new ones succeed or fail
    // together; C2, inserted before the clash, must vanish too.
    EXPECT_EQ(代號們(讀取大宗郵件(cn, "PC1\\amy", 1)), QStringList{"C1/1"});
}

TEST(大宗郵件儲存, 依鍵機順序或依地址代號序) {
    暫存資料庫 db;
    儲存大宗郵件(db.連線字串(), "s",
                 {列(1, "C2", "高雄"), 列(2, "C1", "台北"), 列(3, "C1", "台北"), 列(4, "C0", "台北")});
    資料庫連線 cn(db.連線字串());
    EXPECT_EQ(代號們(讀取大宗郵件(cn, "s", 1)), (QStringList{"C2/1", "C1/2", "C1/3", "C0/4"}));
    // The two C1 rows share code and address, so their position decides: 2 before 3.
    EXPECT_EQ(代號們(讀取大宗郵件(cn, "s", 2)), (QStringList{"C0/4", "C1/2", "C1/3", "C2/1"}));
}

TEST(掛號號碼, 在十進位字串上遞增並保留寬度) {
    struct 例 {
        const char* 起始;
        int 第幾列;
        const char* 號碼;
    };
    // Row numbers count from 1 and row 1 gets the starting number itself, so row n adds n - 1:
    // "007" at row 3 gives "009". The width is a minimum, so "99" grows to "100". Twenty nines
    // exceed a 64-bit integer, which rules out converting to one. An empty start stays empty, and
    // surrounding blanks are dropped before counting.
    const 例 例們[] = {
        {"007", 1, "007"},
        {"007", 3, "009"},
        {"99", 1, "99"},
        {"99", 2, "100"},
        {"99", 3, "101"},
        {"00000000000000000001", 3, "00000000000000000003"},
        {"99999999999999999999", 2, "100000000000000000000"},
        {"12345678901234567890", 40001, "12345678901234607890"},
        {"", 5, ""},
        {" 5 ", 2, "6"},
    };
    for (const 例& e : 例們)
        EXPECT_EQ(掛號號碼(QString::fromUtf8(e.起始), e.第幾列), QString::fromUtf8(e.號碼))
            << e.起始 << " row " << e.第幾列;
}

TEST(大宗郵件列印值, 邊界抬頭與預設) {
    暫存資料庫 db;
    資料庫連線 cn(db.連線字串());
    // No company row: no sender, the print stops.
    try {
        讀取列印值(cn, 直式信封);
        ADD_FAILURE() << "printed without a sender";
    } catch (const 資料庫錯誤& e) {
        EXPECT_EQ(e.訊息(), "「公司基本資料」沒有資料!");
    }
    cn.執行("INSERT INTO 公司基本資料 (公司名稱, 公司地址, 電話) VALUES (' 大同 ', '台北市', '02-1')");
    // No settings rows: the defaults, no heading.
    auto v = 讀取列印值(cn, 直式信封);
    EXPECT_EQ(v.公司名稱, "大同");
    EXPECT_EQ(v.上邊界 + "/" + v.左邊界, "400/300");
    // Four empty strings, not an empty list: the heading has four lines even when nothing is
    // stored.
    EXPECT_EQ(v.抬頭, QStringList(4));
    v = 讀取列印值(cn, 直式標籤);
    EXPECT_EQ(v.上邊界 + "/" + v.左邊界 + "/" + v.印表機種類, "0/0/1");

    // There is no column list, so the values depend on the table's column order. The expectations
    // below show the use: the first three serve the labels and the detail list, the next two the
    // upright envelope, the last two the horizontal one.
    cn.執行("INSERT INTO 邊界設定 VALUES ('10', '', '3', '500', '600', ' ', '700')");
    // The NULL second line must come back as an empty string in its place, so the lines after it
    // don't move up.
    cn.執行("INSERT INTO 信封抬頭資料 VALUES ('大同', NULL, 'TEL：1', 'FAX：')");
    struct 例 {
        QString 種類;
        const char* 邊界;
        const char* 版面;
    };
    // The stored printer kind 3 reaches the labels and the detail list, while both envelopes keep
    // kind 1.
    const 例 例們[] = {
        {直式信封, "500/600/1", "rpt信封_直式"},
        {橫式信封, "0/700/1", "rpt信封_橫式"},  // an empty top margin is 0, not the default
        {直式標籤, "10/0/3", "rpt標籤_直印A4"},
        {橫式標籤, "10/0/3", "rpt標籤_橫印A4"},
        {郵件明細, "10/0/3", "rpt大宗郵件明細"},
    };
    for (const 例& e : 例們) {
        v = 讀取列印值(cn, e.種類);
        EXPECT_EQ(v.上邊界 + "/" + v.左邊界 + "/" + v.印表機種類, e.邊界) << e.種類.toStdString();
        EXPECT_EQ(版面名稱(e.種類, v.印表機種類), e.版面) << e.種類.toStdString();
        EXPECT_EQ(v.抬頭, (QStringList{"大同", "", "TEL：1", "FAX："}));
    }
}

TEST(大宗郵件列印值, 標籤版面依印表機種類) {
    // For labels "2" selects the xp1 layout, and an unknown "9" or an empty kind falls back to the
    // xp one. Envelopes ignore the kind.
    const std::tuple<const char*, const char*, const char*> 例們[] = {
        {"直式標籤", "1", "rpt標籤_直印xp"}, {"直式標籤", "2", "rpt標籤_直印xp1"},
        {"直式標籤", "9", "rpt標籤_直印xp"}, {"橫式標籤", "2", "rpt標籤_橫印xp1"},
        {"橫式標籤", "", "rpt標籤_橫印xp"},  {"直式信封", "2", "rpt信封_直式"},
    };
    for (const auto& [種類, 種, 版面] : 例們)
        EXPECT_EQ(版面名稱(QString::fromUtf8(種類), QString::fromUtf8(種)), QString::fromUtf8(版面));
}

namespace {

struct 選取夾具 : ::testing::Test {
    // Must stay declared before the connection, which is built from its connection string and, as
    // members are destroyed in reverse order, is closed first.
    暫存資料庫 db;
    資料庫連線 cn{db.連線字串()};
    void SetUp() override {
        cn.執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 客戶全銜, 電話1, 聯絡人, 郵遞區號, 通訊地址, "
                "等級, 業務員代號, 業務員名稱) VALUES "
                "('C1', '甲', '甲公司', '02-1', '王', NULL, '台北市一路', NULL, NULL, NULL), "
                "('C2', '乙', '乙公司', '02-2', '李', '100', '台北市二路', 'A級', 'S1', '陳業務'), "
                "('C3', '丙', '丙公司', NULL, NULL, ' ', '高雄市', '', 'S2', '林業務')");
        // C3 has a deactivation date, yet the cases below still expect it to be selected.
        cn.執行("UPDATE 客戶資料 SET 停用日期 = '1150101' WHERE 客戶代號 = 'C3'");
        cn.執行("INSERT INTO 廠商資料 (廠商代號, 廠商簡稱, 廠商全銜, 電話1, 聯絡人, 郵遞區號, 通訊地址) VALUES "
                "('V1', '甲廠', '甲廠商', '03-1', '趙', '300', '新竹市'), "
                "('V2', '乙廠', '乙廠商', '04-1', NULL, NULL, '台中市')");
        // In month 11503 C2 has two open sales (100 - 0 and 50 - 10), C1's is paid in full (80 -
        // 80), and C3's falls in 11504. A filter on 11503 must therefore give C2 alone, and once.
        const char* 銷貨[][5] = {{"S01", "C2", "11503", "100", "0"},
                                 {"S02", "C2", "11503", "50", "10"},
                                 {"S03", "C1", "11503", "80", "80"},
                                 {"S04", "C3", "11504", "70", "0"}};
        for (const auto& r : 銷貨)
            cn.執行("INSERT INTO 銷貨資料 (銷貨單號, 客戶代號, 請款年月, 應收總計, 已收金額) "
                    "VALUES (?, ?, ?, ?, ?)",
                    {r[0], r[1], r[2], r[3], r[4]});
        cn.執行("INSERT INTO 進貨資料 (進貨單號, 廠商代號, 請款年月, 總計, 已付金額, 帳款確認) VALUES "
                "('P01', 'V2', '11503', '90', '0', 'Y'), ('P02', 'V1', '11503', '90', '90', 'Y')");
    }
    // Keeps the order of the selection, so the comparisons check sorting as well as membership.
    QStringList 選(const 選取條件& c) {
        QStringList s;
        for (const 郵件列& r : 選取大宗郵件(cn, c)) s << r.客戶代號;
        return s;
    }
};

}  // namespace

TEST_F(選取夾具, 篩選條件) {
    struct 例 {
        const char* 名;
        選取條件 條件;
        QStringList 代號;
    };
    // Fields left out of a condition keep their defaults, which select customers but not vendors;
    // vendor-only cases therefore have to switch customers off.
    const 例 例們[] = {
        {"empty boxes and filters: every customer, a null grade too", {}, {"C1", "C2", "C3"}},
        {"grade starts with", {.等級 = "A"}, {"C2"}},
        {"salesperson code", {.業務 = "S2"}, {"C3"}},
        {"salesperson name", {.業務 = "陳"}, {"C2"}},
        {"a wildcard typed is literal", {.業務 = "%"}, {}},
        {"code range", {.客戶起 = "C2", .客戶迄 = "C3"}, {"C2", "C3"}},
        {"open end", {.客戶起 = "C2"}, {"C2", "C3"}},
        {"billing month: open amounts only, each once", {.請款年月 = "11503"}, {"C2"}},
        {"both kinds: customers, then vendors; vendors ignore salesperson",
         {.廠商 = true, .業務 = "陳"}, {"C2", "V1", "V2"}},
        {"vendors with a billing month", {.客戶 = false, .廠商 = true, .請款年月 = "11503"}, {"V2"}},
        {"vendor range", {.客戶 = false, .廠商 = true, .廠商迄 = "V1"}, {"V1"}},
    };
    for (const 例& e : 例們) EXPECT_EQ(選(e.條件), e.代號) << e.名;
}

TEST_F(選取夾具, 欄位與地址) {
    // Customers remain on by default, so this yields C1 to C3, then V1 and V2.
    const QVector<郵件列> 列 = 選取大宗郵件(cn, {.廠商 = true});
    ASSERT_EQ(列.size(), 5);
    EXPECT_EQ(列[0].序, 1);
    // Positions run on across both kinds instead of restarting at the first vendor.
    EXPECT_EQ(列[4].序, 5);
    // A NULL postcode, or C3's blank one below, adds no leading space; a real one is put before
    // the address with one space.
    EXPECT_EQ(列[0].通訊地址, "台北市一路");
    EXPECT_EQ(列[1].通訊地址, "100 台北市二路");
    EXPECT_EQ(列[2].通訊地址, "高雄市");
    EXPECT_EQ(列[3].通訊地址, "300 新竹市");
    EXPECT_EQ(列[1].客戶簡稱 + 列[1].客戶全銜 + 列[1].聯絡電話 + 列[1].聯絡人, "乙乙公司02-2李");
    EXPECT_EQ(列[3].客戶全銜, "甲廠商");
}
