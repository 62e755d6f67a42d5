/*
 * Checks how sessions are registered, counted and removed, using a temporary database whose
 * SYSUSER rows are read back as text. The environment fixes the clock at 7 May 2024 and the
 * computer account at PC1\clerk, and these two decide the expected rows. The user name comes from
 * the session, so a test sets it before it registers.
 */
#include <gtest/gtest.h>

#include "core/登入人數.h"
#include "platform/forms/訊息.h"
#include "登入測試環境.h"

namespace {
QStringList 登入列(登入測試環境& env) {
    資料庫連線 cn(env.db.連線字串());
    auto rs = cn.查詢("SELECT ID, IDATE, \"USER\" FROM SYSUSER ORDER BY ID");
    QStringList r;
    for (; !rs.eof(); rs.MoveNext()) r << rs.文字(0) + "|" + rs.文字(1) + "|" + rs.文字(2);
    return r;
}
}  // namespace

TEST(登入人數, 當日第一次登入清除前日的登入) {
    登入測試環境 env;
    // Dates are stored with the year counted from 1911: 2024 - 1911 = 113, so the fixed day is
    // 1130507 and both of these rows are from earlier days.
    env.執行("INSERT INTO SYSUSER VALUES ('PC9\\old', '1130506', 'PM 11:00:00', 'ghost')");
    env.執行("INSERT INTO SYSUSER VALUES ('PC8\\old', '1130505', 'AM 08:00:00', 'ghost2')");
    g().g使用者 = "amy";
    EXPECT_EQ(處理登入人數(true), 0);
    EXPECT_EQ(登入列(env), QStringList({"PC1\\clerk|1130507|amy"}));
    EXPECT_EQ(取得登入人數(), 1);
}

TEST(登入人數, 同日的其他登入保留且同一電腦取代舊列) {
    登入測試環境 env;
    env.執行("INSERT INTO SYSUSER VALUES ('PC2\\x', '1130507', 'AM 08:00:00', 'bob')");
    g().g使用者 = "amy";
    EXPECT_EQ(處理登入人數(true), 0);
    // The account is still PC1\clerk, so carl takes over amy's row and the count stays at two.
    g().g使用者 = "carl";
    EXPECT_EQ(處理登入人數(true), 0);
    EXPECT_EQ(登入列(env), QStringList({"PC1\\clerk|1130507|carl", "PC2\\x|1130507|bob"}));
    EXPECT_EQ(取得登入人數(), 2);

    EXPECT_EQ(處理登入人數(false), 0);
    EXPECT_EQ(登入列(env), QStringList({"PC2\\x|1130507|bob"}));
}

TEST(登入人數, 識別用環境的使用者名稱) {
    登入測試環境 env;
    系統資訊::設定環境使用者名稱(QString("envname"));
    g().g使用者 = "amy";
    EXPECT_EQ(處理登入人數(true), 0);
    EXPECT_EQ(登入列(env), QStringList({"PC1\\envname|1130507|amy"}));
}

TEST(登入人數, 讀不到資料庫時人數為負一而登記失敗顯示錯誤) {
    登入測試環境 env;
    訊息記錄器 記錄;
    g().g連線字串 = 連線設定::組成(env.db.檔案(), "wrong");
    EXPECT_EQ(取得登入人數(), -1);
    EXPECT_TRUE(記錄.紀錄().isEmpty());
    EXPECT_EQ(處理登入人數(true), 9);
    EXPECT_EQ(記錄.最後標題(), "處理登入人數錯誤");
    EXPECT_EQ(記錄.紀錄().last().圖示, 訊息圖示::錯誤);
}

TEST(登入人數, 登入時間的上午下午寫成AM與PM) {
    const QLocale 台灣(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::Taiwan);
    const QString 下午 = 登入時間文字(QTime(13, 5, 9), 台灣);
    const QString 上午 = 登入時間文字(QTime(9, 5, 9), 台灣);
    EXPECT_TRUE(下午.startsWith("PM")) << 下午.toStdString();
    EXPECT_TRUE(上午.startsWith("AM")) << 上午.toStdString();
    // Only minutes and seconds are compared, which leaves the form of the hour open.
    EXPECT_TRUE(下午.contains("05:09")) << 下午.toStdString();
    EXPECT_FALSE(下午.contains("上午") || 下午.contains("下午"));
    const QString c = 登入時間文字(QTime(13, 5, 9), QLocale::c());
    EXPECT_TRUE(c.contains("13:05:09")) << c.toStdString();
}
