/*
 * Tests the password check, the login list and the login record by what they leave in the session
 * and in the tables. A test adds its rows, runs the check and compares the answer: 0 accepted, 1
 * unknown user, 9 wrong password or a database error that was shown, 8 a general database error
 * passed on without a message. An accepted login also fills the user name, the rights and the
 * salesperson code in the session.
 */
#include <gtest/gtest.h>

#include "core/使用者權限.h"
#include "core/登入檢查.h"
#include "platform/forms/訊息.h"
#include "登入測試環境.h"

namespace {

// Gives the same detail string 13 times, in module order. 新增使用者 reads the list by position, and a
// module beyond its end would get a null string.
QStringList 全部細部(const QString& s) { return QStringList(13, s); }

}  // namespace

TEST(檢查使用者密碼, 各種答覆) {
    登入測試環境 env;
    env.新增使用者("amy", 密碼雜湊::雜湊("secret"));
    訊息記錄器 記錄;
    struct 例 {
        const char* 使用者;
        const char* 密碼;
        int 答覆;
    } 例表[] = {
        {"amy", "secret", 0}, {"amy", "  secret  ", 0},  // the hashed password is compared trimmed
        {"amy", "Secret", 9}, {"amy", "", 9},
        {"bob", "secret", 1}, {"amy ", "secret", 1},  // the name is looked up as typed
        {"", "", 1},
    };
    for (const 例& e : 例表) {
        // Emptied before each call, so a name left by an accepted row cannot pass for the result
        // of the next one.
        g().g使用者.clear();
        EXPECT_EQ(檢查使用者密碼(e.使用者, e.密碼), e.答覆) << e.使用者 << "/" << e.密碼;
        EXPECT_EQ(g().g使用者, e.答覆 == 0 ? QString("amy") : QString());
    }
    EXPECT_TRUE(記錄.紀錄().isEmpty());
}

TEST(檢查使用者密碼, 舊資料庫的明碼相符後改存雜湊) {
    登入測試環境 env;
    env.新增使用者("amy", " Plain1 ");
    env.新增使用者("bob", QVariant());               // no password at all
    EXPECT_EQ(檢查使用者密碼("amy", " Plain1"), 9);  // typed text is taken as typed
    EXPECT_EQ(檢查使用者密碼("amy", "plain1"), 9);   // case counts
    EXPECT_EQ(env.單值("SELECT 密碼 FROM 使用者資料 WHERE 使用者 = 'amy'").toString(), " Plain1 ");

    // Stored plain text is trimmed but the typed text is not, so " Plain1 " in the table matches
    // only "Plain1". This first match also replaces the plain text with its hash.
    EXPECT_EQ(檢查使用者密碼("amy", "Plain1"), 0);
    const QString 新值 = env.單值("SELECT 密碼 FROM 使用者資料 WHERE 使用者 = 'amy'").toString();
    EXPECT_TRUE(密碼雜湊::是雜湊值(新值)) << 新值.toStdString();
    EXPECT_EQ(檢查使用者密碼("amy", "Plain1"), 0);
    EXPECT_EQ(檢查使用者密碼("amy", " Plain1 "), 0);  // now hashed: compared trimmed
    EXPECT_EQ(檢查使用者密碼("amy", "Plain2"), 9);

    // A NULL password acts as an empty one: "x" is refused, while an empty entry is accepted and
    // then stored as a hash like other plain text.
    EXPECT_EQ(檢查使用者密碼("bob", "x"), 9);
    EXPECT_EQ(檢查使用者密碼("bob", ""), 0);
    EXPECT_TRUE(密碼雜湊::是雜湊值(
        env.單值("SELECT 密碼 FROM 使用者資料 WHERE 使用者 = 'bob'").toString()));
    EXPECT_EQ(檢查使用者密碼("bob", ""), 0);
}

TEST(檢查使用者密碼, 載入權限與業務員) {
    登入測試環境 env;
    env.執行("INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES ('S01 ', 'amy')");
    QStringList 細部 = 全部細部("1010");
    // Position 0 belongs to the first module, whose string is read back below as 銷貨作業細部. The
    // blanks show that the value is trimmed on loading.
    細部[0] = " 111110011111 ";
    env.新增使用者("amy", 密碼雜湊::雜湊("pw"), "N", "2", 細部);
    env.新增使用者("carl", 密碼雜湊::雜湊("pw"));  // no detail row

    ASSERT_EQ(檢查使用者密碼("amy", "pw"), 0);
    EXPECT_EQ(g().g業務員代號, "S01");
    EXPECT_EQ(g().g管理者, "");
    EXPECT_EQ(g().g銷貨作業權限, "2");
    EXPECT_EQ(g().g系統維護權限, "2");
    EXPECT_EQ(g().g銷貨作業細部, "111110011111");
    EXPECT_EQ(g().g薪資細部, "1010");

    // This is the second login in the same session, so what amy's login loaded has to be emptied
    // and not just left unset.
    ASSERT_EQ(檢查使用者密碼("carl", "pw"), 0);
    EXPECT_EQ(g().g業務員代號, "");  // emptied when no salesperson has the name
    EXPECT_EQ(g().g銷貨作業細部, "");
    EXPECT_EQ(g().g會計細部, "");
}

TEST(檢查使用者密碼, 管理者一律取得全部權限) {
    登入測試環境 env;
    // A stored row that would lock the administrator out.
    env.新增使用者("boss", 密碼雜湊::雜湊("pw"), " Y ", "0", 全部細部("0"));
    ASSERT_EQ(檢查使用者密碼("boss", "pw"), 0);
    EXPECT_EQ(g().g管理者, "boss");
    EXPECT_TRUE(g().是管理者());
    for (const 模組定義& m : 全部模組()) {
        // The module table holds pointers to session members, so the loop reaches the fields of
        // each module without naming them.
        EXPECT_EQ(g().*m.權限, "1") << m.名稱.toStdString();
        EXPECT_EQ(g().*m.細部, m.管理者細部) << m.名稱.toStdString();
    }
    EXPECT_EQ(g().g銷貨作業細部, "111111100000");
    EXPECT_EQ(g().g進貨作業細部, "111111100");
    EXPECT_EQ(g().g報價作業細部, "11111110");
    EXPECT_EQ(g().g票據兌現細部, QString(20, '1'));
}

TEST(檢查使用者密碼, 設定文字與發薪日無資料時的預設值) {
    登入測試環境 env;
    env.新增使用者("amy", 密碼雜湊::雜湊("pw"));
    g().g設定1 = "old";
    g().g送貨附註說明 = "old";
    g().g促銷資訊 = "old";
    // Loaded whatever the answer.
    EXPECT_EQ(檢查使用者密碼("amy", "wrong"), 9);
    EXPECT_EQ(g().g設定1, "old");  // no 設定 row: left as it was
    EXPECT_EQ(g().g送貨附註說明, "");
    EXPECT_EQ(g().g促銷資訊, "");
    EXPECT_EQ(g().g促銷資訊字體大小, "1");
    EXPECT_EQ(g().g發薪方式, "1");
    EXPECT_EQ(g().g發薪日期, "05");
    EXPECT_EQ(g().g員工薪資表預設, "0");
}

TEST(檢查使用者密碼, 設定文字與發薪日由資料表載入) {
    登入測試環境 env;
    env.新增使用者("amy", 密碼雜湊::雜湊("pw"));
    // The blanks around the first value and the NULL in the last one show both conversions: " 1 "
    // is loaded as "1" and NULL as empty text.
    env.執行(
        "INSERT INTO 設定 (設定1, 設定2, 設定3, 設定4, 設定5, 設定6, 設定7, 設定8, 設定9, "
        "設定10, 設定11) VALUES (' 1 ', '0', '1', '0', '0', '0', '1', '0', '0', '0', NULL)");
    env.執行("INSERT INTO 送貨附註說明 (第一聯) VALUES ('  附註  ')");
    env.執行("INSERT INTO 促銷資訊 (促銷資訊, 促銷資訊字體大小) VALUES (' 特價 ', '  ')");
    env.執行("INSERT INTO 發薪日期設定 VALUES (' 2 ', '10', '1')");
    ASSERT_EQ(檢查使用者密碼("amy", "pw"), 0);
    EXPECT_EQ(g().g設定1, "1");
    EXPECT_EQ(g().g設定3, "1");
    EXPECT_EQ(g().g設定7, "1");
    EXPECT_EQ(g().g設定11, "");
    EXPECT_EQ(g().g送貨附註說明, "附註");
    EXPECT_EQ(g().g促銷資訊, "特價");
    EXPECT_EQ(g().g促銷資訊字體大小, "1");  // empty column keeps "1"
    EXPECT_EQ(g().g發薪方式, "2");
    EXPECT_EQ(g().g發薪日期, "10");
    EXPECT_EQ(g().g員工薪資表預設, "1");
}

TEST(檢查使用者密碼, 一般錯誤答8且不顯示訊息) {
    登入測試環境 env;
    env.新增使用者("amy", 密碼雜湊::雜湊("pw"));
    訊息記錄器 記錄;
    g().g連線字串 = 連線設定::組成(env.db.檔案(), "wrong key");
    EXPECT_EQ(檢查使用者密碼("amy", "pw"), 8);
    g().g連線字串 = env.db.連線字串();
    // The file opens again with the right key, but the lookup by user name now meets a damaged
    // index. That is why even a name without a row answers 8 and not 1.
    env.損壞索引("sqlite_autoindex_使用者資料_1");
    EXPECT_EQ(檢查使用者密碼("amy", "pw"), 8);
    EXPECT_EQ(檢查使用者密碼("nobody", "pw"), 8);
    EXPECT_TRUE(記錄.紀錄().isEmpty());
}

TEST(檢查使用者密碼, 其他資料庫錯誤顯示訊息並答9) {
    登入測試環境 env;
    env.新增使用者("amy", 密碼雜湊::雜湊("pw"));
    // A missing table is not passed on like a damaged file: the check answers 9 and shows one
    // message that names the table.
    env.執行("DROP TABLE 業務資料");
    訊息記錄器 記錄;
    EXPECT_EQ(檢查使用者密碼("amy", "pw"), 9);
    ASSERT_EQ(記錄.紀錄().size(), 1);
    EXPECT_EQ(記錄.最後標題(), "檢查使用者密碼錯誤");
    EXPECT_EQ(記錄.紀錄().first().圖示, 訊息圖示::錯誤);
    EXPECT_TRUE(記錄.最後內容().contains("業務資料"));
}

TEST(登入名單, 管理者在前並預選本機上次使用者) {
    登入測試環境 env;
    env.新增使用者("A", "x");
    // The empty administrator mark counts as an ordinary user, so C stays behind B, who is the
    // only administrator.
    env.新增使用者("C", "x", "");
    env.新增使用者("B", "x", "Y");
    登入名單 r = 讀取登入名單();
    EXPECT_EQ(r.使用者, QStringList({"B", "A", "C"}));
    EXPECT_FALSE(r.有上次使用者);

    // Another account on this computer and this account on another computer
    // do not count; a user that no longer exists is still preselected.
    env.執行("INSERT INTO SYSLOAD (ID, COMPUTER, \"USER\") VALUES ('PC1\\other', 'PC1', 'A')");
    env.執行("INSERT INTO SYSLOAD (ID, COMPUTER, \"USER\") VALUES ('PC1\\clerk', 'PC2', 'A')");
    EXPECT_FALSE(讀取登入名單().有上次使用者);
    env.執行("INSERT INTO SYSLOAD (ID, COMPUTER, \"USER\") VALUES ('PC1\\clerk', 'PC1', ' gone ')");
    r = 讀取登入名單();
    EXPECT_TRUE(r.有上次使用者);
    EXPECT_EQ(r.上次使用者, "gone");
}

TEST(登入名單, 讀不到資料庫時給空名單) {
    登入測試環境 env;
    g().g連線字串 = 連線設定::組成(env.db.資料夾() + "/none.mdb", "k");
    登入名單 r = 讀取登入名單();
    EXPECT_TRUE(r.使用者.isEmpty());
    EXPECT_FALSE(r.有上次使用者);
}

TEST(儲存登入記錄, 新增後改寫同一列) {
    登入測試環境 env;
    g().g使用者 = "amy";
    儲存登入記錄();
    // Moving the clock by a day tells the second save from the first: the stamp must read 1130508
    // while the table still holds one row.
    系統時鐘::固定(QDateTime(QDate(2024, 5, 8), QTime(9, 1, 2)));
    g().g使用者 = "bob";
    儲存登入記錄();
    EXPECT_EQ(env.單值("SELECT COUNT(*) FROM SYSLOAD").toInt(), 1);
    資料庫連線 cn(env.db.連線字串());
    auto rs = cn.查詢("SELECT ID, COMPUTER, \"USER\", \"DATE\" FROM SYSLOAD");
    EXPECT_EQ(rs.文字("ID"), "PC1\\clerk");
    EXPECT_EQ(rs.文字("COMPUTER"), "PC1");
    EXPECT_EQ(rs.文字("USER"), "bob");
    EXPECT_EQ(rs.文字("DATE"), "1130508-09:01:02");
}
