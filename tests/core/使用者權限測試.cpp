/*
 * Checks how strings of 0 and 1, read by position from 1, become a module's level and decide
 * single functions and restrictions. The administrator's fixed strings are run through the same
 * functions, and the module list is compared with the user table's columns, whose order it must
 * follow. The last test covers salted password hashes.
 */
#include <gtest/gtest.h>

#include "core/使用者權限.h"
#include "登入測試環境.h"

TEST(使用者權限, 模組權限由細部計算) {
    struct 例 {
        const char* 模組;
        const char* 細部;
        const char* 權限;
    } 例表[] = {
        {"銷貨作業", "", "0"},
        {"銷貨作業", "111110000001", "2"},
        {"銷貨作業", "000000011100", "0"},  // only restriction positions
        {"銷貨作業", "111111100000", "1"},  // positions 8-12 are not counted
        {"基本資料", "1111111", "1"},
        {"進貨作業", "11111101", "2"},
        {"進貨作業", "111111100", "1"},
        {"會計", "11111", "1"},
        {"會計", "00000", "0"},
        {"會計", "10", "2"},
        {"薪資", "1111111111110", "2"},  // the whole string counts
        {"票據兌現", "x", "0"},
    };
    // "1" means every counted position is 1, "0" that none is, "2" a mixture. 銷貨作業 counts seven
    // positions, so 111110000001 is read as 1111100 and gives "2"; 進貨作業 counts the eighth as well,
    // so 11111101 also gives "2".
    for (const 例& e : 例表)
        EXPECT_EQ(計算模組權限(e.模組, e.細部), e.權限) << e.模組 << " " << e.細部;
}

TEST(使用者權限, 功能與限制位置) {
    struct 例 {
        const char* 細部;
        int 位置;
        bool 允許;
        bool 限制;
    } 例表[] = {
        {"", 1, false, false},           {"1", 1, true, true},
        {"1", 5, true, false},  // beyond the end: allowed, unrestricted
        {"10", 2, false, false},         {"10", 3, true, false},
        {"0000000000", 11, true, false}, {"000000000001", 12, true, true},
    };
    工作階段 一般;
    一般.g使用者 = "amy";
    工作階段 管理者 = 一般;
    管理者.g管理者 = "amy";
    // Past the end of a non-empty string a function is allowed, yet a restriction needs an actual
    // 1 there. The administrator, whose name equals the user's, is never restricted.
    for (const 例& e : 例表) {
        EXPECT_EQ(功能允許(e.細部, e.位置), e.允許) << e.細部 << "@" << e.位置;
        EXPECT_EQ(受限制(一般, e.細部, e.位置), e.限制) << e.細部 << "@" << e.位置;
        EXPECT_FALSE(受限制(管理者, e.細部, e.位置));
    }
}

TEST(使用者權限, 管理者固定細部不含任何限制) {
    工作階段 s;
    s.g使用者 = "x";
    套用管理者權限(s);
    for (const 模組定義& m : 全部模組()) {
        EXPECT_EQ(s.*m.權限, "1");
        EXPECT_EQ(計算模組權限(m.名稱, s.*m.細部), "1") << m.名稱.toStdString();
        // Even a form that skips the administrator test finds no restriction.
        if (!m.僅計前七位) continue;
        // From position 8 on, a 1 restricts in these modules, where elsewhere it grants.
        for (int p = 8; p <= 20; ++p) {
            EXPECT_FALSE(受限制(s, s.*m.細部, p)) << m.名稱.toStdString() << p;
        }
    }
}

TEST(使用者權限, 模組依使用者資料欄位順序) {
    QStringList 名稱;
    for (const 模組定義& m : 全部模組()) 名稱 << m.名稱;
    EXPECT_EQ(名稱, QStringList({"銷貨作業", "生產管理", "應收帳款", "基本資料", "進貨作業",
                                 "報價作業", "應付帳款", "產品管理", "會計", "薪資", "電子發票",
                                 "票據兌現", "系統維護"}));
    登入測試環境 env;
    資料庫連線 cn(env.db.連線字串());
    auto rs = cn.查詢("SELECT * FROM 使用者資料");
    // The first three columns are not permissions; the rest pair with the modules by index.
    QStringList 欄 = rs.欄位名稱().mid(3);
    for (int i = 0; i < 名稱.size(); ++i) EXPECT_EQ(欄[i], 名稱[i] + "權限");
}

TEST(密碼雜湊, 雜湊可驗證且每次加鹽不同) {
    登入測試環境 env;
    // Surrounding blanks are ignored, so both calls hash the same password and only the salt makes
    // a and b differ.
    const QString a = 密碼雜湊::雜湊(" 密碼123 "), b = 密碼雜湊::雜湊("密碼123");
    EXPECT_TRUE(a.startsWith("$argon2id$"));
    EXPECT_NE(a, b);
    EXPECT_TRUE(密碼雜湊::相符("密碼123", a));
    EXPECT_TRUE(密碼雜湊::相符(" 密碼123", b));
    EXPECT_FALSE(密碼雜湊::相符("密碼124", a));
    EXPECT_FALSE(密碼雜湊::相符(a, a));  // the hash itself is no password
    EXPECT_FALSE(密碼雜湊::是雜湊值("$argon"));
    EXPECT_FALSE(密碼雜湊::相符("", "$argon2id$v=19$broken"));
}
