/*
 * Runs the vendor search and roster statements on a small database and compares the codes they
 * return, order included. Four vendors are chosen so that a wrong match rule shows up as one code
 * too many or too few. The statement and its parameters are built first, then executed by the
 * fixture's helper, which reads one column back. Changing a vendor in SetUp therefore shifts the
 * expected lists of several tests.
 */
#include <gtest/gtest.h>

#include "masters/vendors/廠商查詢.h"
#include "platform/records/查詢條件.h"
#include "廠商測試環境.h"

using namespace 廠商查詢;

namespace {

// The condition on deactivated vendors is passed as a function to be applied; a null one means
// that they are listed too.
語法 查詢語法(int 種類, const QString& T0, const QString& T1, bool 停用不列) {
    return 組合查詢(查詢(), 種類, {T0, T1},
                    停用不列 ? std::function<void(查詢條件&)>(加入停用條件) : nullptr);
}

// GoogleTest builds a new fixture object for each test, so each starts with its own database.
class 廠商查詢測試 : public ::testing::Test {
  protected:
    void SetUp() override {
        庫.加入廠商("AB1", "大同", "02-111", "02-999", "", "12345678");
        // "AB" stands inside this name but not at the start of the code AC2, which shows that the
        // name is searched as well.
        庫.加入廠商("AC2", "同AB行", "", "03-555", "1130101");  // deactivated
        // The next two vendors carry % and _, the SQL wildcards, as plain characters.
        庫.加入廠商("B10", "50%折扣", "04-777");
        庫.加入廠商("C_1", "乙");
        庫.執行(
            "UPDATE 廠商資料 SET 結帳日 = '15', 郵遞區號 = '100', 通訊地址 = '台北市10號' "
            "WHERE 廠商代號 = 'AB1'");
        庫.執行(
            "UPDATE 廠商資料 SET 結帳日 = '25', 行動電話 = '0912', 郵遞區號 = '200' "
            "WHERE 廠商代號 = 'AC2'");
        庫.執行("UPDATE 廠商資料 SET 結帳日 = '31', 通訊地址 = '新竹100巷' WHERE 廠商代號 = 'B10'");
    }
    // The codes a statement lists, from its column 欄.
    QStringList 代號(const 語法& s, const QString& 欄 = QStringLiteral("H廠商代號")) {
        // The connection is declared before the recordset and so outlives it.
        資料庫連線 cn(庫.連線字串());
        資料集 rs = cn.查詢(s.sql, s.參數);
        QStringList r;
        for (; !rs.eof(); rs.MoveNext()) r << rs.文字(欄);
        return r;
    }
    廠商測試庫 庫;
};

// A code must begin with the text while a name may hold it anywhere: "B" finds B10 by code and AC2
// by name, but not AB1. Likewise "00" finds B10 by 100巷 in its address, while postcodes 100 and
// 200 only contain it. Closing day "5" finds 15 and 25, not 31.
TEST_F(廠商查詢測試, 七種條件) {
    struct 例 {
        int 種類;
        const char* T0;
        const char* T1;
        bool 停用不列;
        QStringList 結果;
    } 例表[] = {
        {廠商代號, "", "", false, {"AB1", "AC2", "B10", "C_1"}},
        {廠商代號, "", "", true, {"AB1", "B10", "C_1"}},
        {廠商代號, "AB", "", false, {"AB1", "AC2"}},  // code begins, short name contains
        {廠商簡稱, "AB", "", false, {"AB1", "AC2"}},  // the same as kind 0
        {廠商代號, "B", "", false, {"AC2", "B10"}},
        {廠商代號, "C_", "", false, {"C_1"}},  // "_" matches itself
        {廠商簡稱, "%", "", false, {"B10"}},   // "%" matches itself
        {電話傳真, "999", "", false, {"AB1"}},
        {電話傳真, "0912", "", false, {"AC2"}},
        {電話傳真, "0912", "", true, {}},
        {統一編號, "3456", "", false, {"AB1"}},
        {通訊地址, "10", "", false, {"AB1", "B10"}},  // postcode begins, address contains
        {通訊地址, "00", "", false, {"B10"}},
        {結帳日, "5", "", false, {"AB1", "AC2"}},
        {代號區間, "AC", "B99", false, {"AC2", "B10"}},
        {代號區間, "", "zzzzzzzzzz", false, {"AB1", "AC2", "B10", "C_1"}},
    };
    for (const auto& e : 例表)
        EXPECT_EQ(
            代號(查詢語法(e.種類, QString::fromUtf8(e.T0), QString::fromUtf8(e.T1), e.停用不列)),
            e.結果)
            << e.種類 << " " << e.T0;
}

TEST_F(廠商查詢測試, 清單八欄與欄寬) {
    資料庫連線 cn(庫.連線字串());
    const auto s = 查詢語法(廠商代號, "AB1", "", false);
    資料集 rs = cn.查詢(s.sql, s.參數);
    // Names and widths go in pairs, eight of each; the last column repeats the code with width 0,
    // so a new column needs its width at the same place.
    EXPECT_EQ(rs.欄位名稱(), (QStringList{"廠商代號", "廠商簡稱", "聯絡人", "聯絡電話", "傳真號碼",
                                          "行動電話", "統一編號", "H廠商代號"}));
    EXPECT_EQ(rs.文字("聯絡電話"), "02-111");
    EXPECT_EQ(查詢().欄寬(), (QVector<int>{1300, 1400, 1200, 1600, 1600, 1300, 1500, 0}));
    EXPECT_EQ(查詢().選項.size(), 7);
    EXPECT_FALSE(查詢().選項[0].取焦點);
}

// When both texts are given they must fit the same vendor: 大同 with 04-777, the number of B10,
// finds nothing. Two empty texts also find nothing rather than the first vendor.
TEST_F(廠商查詢測試, 速查只取完全相符) {
    struct 例 {
        const char* 名稱;
        const char* 電話;
        const char* 結果;
    } 例表[] = {
        {"AB1", "", "AB1"},     {"大同", "", "AB1"},
        {"大", "", ""},         {"", "03-555", "AC2"},  // deactivated vendors count; fax
        {"", "0912", "AC2"},    {"大同", "02-111", "AB1"},
        {"大同", "04-777", ""}, {"", "", ""},
    };
    for (const auto& e : 例表)
        EXPECT_EQ(速查(庫.連線字串(), QString::fromUtf8(e.名稱), QString::fromUtf8(e.電話)),
                  QString::fromUtf8(e.結果))
            << e.名稱 << e.電話;
}

// Here the code may hold the text anywhere, so "B" lists AB1 too, unlike the search page. An empty
// text must add no condition, because LIKE is not true for a NULL and C_1 would drop out.
TEST_F(廠商查詢測試, 名冊選擇_空白條件不排除空值的廠商) {
    struct 例 {
        const char* 廠商;
        const char* 地址;
        bool 停用不印;
        QStringList 結果;
    } 例表[] = {
        // C_1 has neither postcode nor address: still listed without a filter.
        {"", "", false, {"AB1", "AC2", "B10", "C_1"}},
        {"", "", true, {"AB1", "B10", "C_1"}},
        {"", "10", false, {"AB1", "B10"}},
        {"AB", "", false, {"AB1", "AC2"}},  // code or short name contains
        {"B", "", false, {"AB1", "AC2", "B10"}},
        {"%", "", false, {"B10"}},
    };
    // The roster statement names its code column 廠商代號, so the helper's default column does not
    // fit.
    for (const auto& e : 例表)
        EXPECT_EQ(代號(名冊語法(QString::fromUtf8(e.廠商), QString::fromUtf8(e.地址), e.停用不印),
                       "廠商代號"),
                  e.結果)
            << e.廠商 << "/" << e.地址;
}

}  // namespace
