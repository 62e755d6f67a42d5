// A box that takes a code or a name: the code typed first, whatever row
// carries it as its name, else the lowest code of the rows with that name,
// the caller's own conditions (with their values) kept.

#include <gtest/gtest.h>

#include "platform/database/資料庫.h"
#include "platform/records/代號名稱查找.h"
#include "support/暫存資料庫.h"

namespace {

TEST(代號名稱查找, 先找代號再找名稱) {
    暫存資料庫 db{false};
    資料庫連線 cn(db.連線字串());
    cn.執行腳本(QStringLiteral(
        "CREATE TABLE 夥伴 (代號 TEXT, 簡稱 TEXT, 組 TEXT);"
        "INSERT INTO 夥伴 VALUES ('A001', 'B001', '甲'), ('B001', '乙商', '甲'), "
        "('C002', '丙商', '乙'), ('C001', '丙商', '甲'), ('D001', 'D001', '甲');"));
    const 代號名稱查找 找{QStringLiteral("代號"), QStringLiteral("簡稱")};
    const struct {
        const char* 文字;
        const char* 組;  // the further condition's value, nullptr none
        const char* 找到;  // "" none
    } 例[] = {
        {"B001", nullptr, "B001"},   // another's short name, the code wins
        {" B001 ", nullptr, "B001"}, // trimmed
        {"乙商", nullptr, "B001"},
        {"丙商", nullptr, "C001"},   // the lowest code of one name
        {"丙商", "乙", "C002"},      // the caller's condition first
        {"B001", "乙", ""},
        {"D001", nullptr, "D001"},   // its own code and name
        {"ZZ", nullptr, ""},
        {"", nullptr, ""},
    };
    for (const auto& e : 例) {
        SCOPED_TRACE(std::string(e.文字) + "/" + (e.組 ? e.組 : "-"));
        const 資料集 rs = e.組 ? 找.查一筆(cn, QStringLiteral("SELECT 代號 FROM 夥伴"), e.文字,
                                           QStringLiteral(" AND 組 = ?"), {QString::fromUtf8(e.組)})
                               : 找.查一筆(cn, QStringLiteral("SELECT 代號 FROM 夥伴"), e.文字);
        EXPECT_EQ(rs.空的() ? QString() : rs.文字(0), QString::fromUtf8(e.找到));
    }
    // The condition and its values, for a select of the caller's own.
    const 資料集 rs = cn.查詢(QStringLiteral("SELECT count(*) FROM (SELECT 代號 FROM 夥伴 WHERE ") +
                                  找.條件(QStringLiteral(" AND 組 = ?")) + QStringLiteral(")"),
                              找.參數(QStringLiteral("B001"), {QStringLiteral("甲")}));
    EXPECT_EQ(rs.文字(0), "1");
}

}  // namespace
