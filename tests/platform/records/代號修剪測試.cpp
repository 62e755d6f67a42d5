// The codes and numbers a service is handed: trimmed, and a new one refused
// when another row holds its trimmed form, as it is or with blanks around
// it; the row being changed does not count, a longer code never does.

#include <gtest/gtest.h>

#include "platform/database/資料庫.h"
#include "platform/records/代號修剪.h"
#include "support/暫存資料庫.h"

namespace {

TEST(代號修剪, 修剪每個欄) {
    QString a = QStringLiteral(" C09"), b = QStringLiteral("C09 "), c = QStringLiteral("\tE01 \n");
    代號修剪::修剪({&a, &b, &c});
    EXPECT_EQ(a, "C09");
    EXPECT_EQ(b, "C09");
    EXPECT_EQ(c, "E01");
}

TEST(代號修剪, 修剪後重複者已用) {
    暫存資料庫 db{false};
    資料庫連線 cn(db.連線字串());
    cn.執行腳本(QStringLiteral("CREATE TABLE 夥伴 (代號 TEXT PRIMARY KEY);"));
    const struct {
        const char* 存;    // the row stored
        const char* 交;    // the code handed
        const char* 除外;  // the row being changed, nullptr none
        bool 已用;
    } 例[] = {
        {"C09", "C09", nullptr, true},   {"C09", " C09", nullptr, true},
        {"C09", "C09 ", nullptr, true},  {"C09 ", "C09", nullptr, true},
        {" C09", "C09", nullptr, true},  {" C09 ", " C09  ", nullptr, true},
        {"C09", "C09A", nullptr, false}, {"C09A", "C09", nullptr, false},
        {"C0", "C09", nullptr, false},   {"C09", "C09", "C09", false},
        {"C09 ", "C09", "C09 ", false},  {"C09 ", "C09", "C09", true},
        {"C09!", "C09", nullptr, false},
    };
    for (const auto& e : 例) {
        SCOPED_TRACE(std::string("[") + e.存 + "] <- [" + e.交 + "]");
        cn.執行(QStringLiteral("DELETE FROM 夥伴"));
        cn.執行(QStringLiteral("INSERT INTO 夥伴 VALUES (?)"), {QString::fromUtf8(e.存)});
        const std::optional<QString> 除外 =
            e.除外 ? std::optional(QString::fromUtf8(e.除外)) : std::nullopt;
        EXPECT_EQ(代號修剪::已用(cn, QStringLiteral("夥伴"), QStringLiteral("代號"),
                                 QString::fromUtf8(e.交), 除外),
                  e.已用);
        if (e.已用) {
            try {
                代號修剪::檢查未用(cn, QStringLiteral("夥伴"), QStringLiteral("代號"),
                                   QString::fromUtf8(e.交), 除外);
                ADD_FAILURE() << "not refused";
            } catch (const 資料庫錯誤& x) {
                EXPECT_EQ(x.種類(), 錯誤種類::重複鍵);
                EXPECT_EQ(x.訊息(), QStringLiteral("代號「C09」重複!"));
            }
        } else {
            EXPECT_NO_THROW(代號修剪::檢查未用(cn, QStringLiteral("夥伴"), QStringLiteral("代號"),
                                               QString::fromUtf8(e.交), 除外));
        }
    }
}

}  // namespace
