// The approval of a stored sales slip on a real database file: the flag and
// its change-log row are stored together or not at all.
#include <gtest/gtest.h>

#include "platform/database/資料庫.h"
#include "sales/銷貨審單.h"
#include "support/暫存資料庫.h"

namespace {

// The tests store slips and log rows through cn, call 銷貨審單 and read the flag and the log back
// through cn. 儲存 is given the connection string and a fixed time, while 已審單 reads on the test's
// own connection. Each test has a database of its own, so the same slip numbers can be used again.
class 審單測試 : public ::testing::Test {
  protected:
    // Declared before cn, whose initializer needs its connection string; members are destroyed in
    // reverse, so the connection goes before the database.
    暫存資料庫 db;
    資料庫連線 cn{db.連線字串()};
    // A fixed moment makes the logged text predictable: 2025 less 1911 is ROC year 114, giving
    // 1140520-14:03:09.
    const QDateTime 時刻{QDate(2025, 5, 20), QTime(14, 3, 9)};

    void 加單(const QString& 單號, const QVariant& 審單) {
        cn.執行(QStringLiteral("INSERT INTO 銷貨資料 (銷貨單號, 單別, 異動日期, 客戶代號, 審單) "
                               "VALUES (?, '銷貨', '1140520', 'C1', ?)"),
                {單號, 審單});
    }
    void 加記錄(const QString& 單號, int 序) {
        cn.執行(QStringLiteral("INSERT INTO 記錄_銷貨 (銷貨單號, 序, 人員, 時間) VALUES (?, ?, "
                               "'甲', '1140101-08:00:00')"),
                {單號, 序});
    }
    // A null flag and an empty one both come back as an empty string, so the withdrawal check
    // accepts either.
    QString 旗標(const QString& 單號) {
        return cn.單值(QStringLiteral("SELECT 審單 FROM 銷貨資料 WHERE 銷貨單號 = ?"), {單號})
            .toString();
    }
    int 記錄數(const QString& 單號) {
        return cn.單值(QStringLiteral("SELECT COUNT(*) FROM 記錄_銷貨 WHERE 銷貨單號 = ?"), {單號})
            .toInt();
    }
};

TEST_F(審單測試, 讀取的旗標去空白後為V才算已審) {
    const struct {
        const char* 單號;
        QVariant 審單;
        bool 已審;
    } 表[] = {
        {"S1", QVariant(), false},          {"S2", QString(""), false},
        {"S3", QStringLiteral("V"), true},  {"S4", QStringLiteral(" V "), true},
        {"S5", QStringLiteral("v"), false},
    };
    for (const auto& c : 表) {
        加單(QString::fromUtf8(c.單號), c.審單);
        EXPECT_EQ(銷貨審單::已審單(cn, QString::fromUtf8(c.單號)), c.已審) << c.單號;
    }
    // A number without a slip reads as not approved and raises no error.
    EXPECT_FALSE(銷貨審單::已審單(cn, QStringLiteral("沒有")));
}

TEST_F(審單測試, 核准與撤回都寫旗標與一筆記錄) {
    加單("S1", QVariant());
    auto r = 銷貨審單::儲存(db.連線字串(), "S1", true, "王小明", 時刻);
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(旗標("S1"), "V");
    auto 記錄 = cn.查詢("SELECT 序, 人員, 時間 FROM 記錄_銷貨 WHERE 銷貨單號 = 'S1'");
    ASSERT_EQ(記錄.RecordCount(), 1);
    EXPECT_EQ(記錄.文字("序"), "1");
    EXPECT_EQ(記錄.文字("人員"), "王小明");
    EXPECT_EQ(記錄.文字("時間"), "1140520-14:03:09");

    r = 銷貨審單::儲存(db.連線字串(), "S1", false, "王小明", 時刻);
    ASSERT_TRUE(r.成功);
    EXPECT_EQ(旗標("S1"), "");
    EXPECT_EQ(記錄數("S1"), 2);
    // A confirmation without a change still logs.
    r = 銷貨審單::儲存(db.連線字串(), "S1", false, "李四", 時刻);
    EXPECT_EQ(記錄數("S1"), 3);
}

TEST_F(審單測試, 記錄序號接在最大序號之後而非筆數加一) {
    const struct {
        QVector<int> 已有;
        int 下一;
    } 表[] = {{{}, 1}, {{1, 2, 3}, 4}, {{1, 2, 5}, 6}, {{7}, 8}};
    int n = 0;
    for (const auto& c : 表) {
        // A slip of its own per case keeps the log rows apart. With 1, 2 and 5 present the next
        // number is 6, where the row count plus one would give 4.
        const QString 單號 = QStringLiteral("S%1").arg(++n);
        加單(單號, QVariant());
        for (int 序 : c.已有) 加記錄(單號, 序);
        ASSERT_TRUE(銷貨審單::儲存(db.連線字串(), 單號, true, "王小明", 時刻).成功)
            << 單號.toStdString();
        EXPECT_EQ(cn.單值("SELECT MAX(序) FROM 記錄_銷貨 WHERE 銷貨單號 = ?", {單號}).toInt(),
                  c.下一);
        EXPECT_EQ(記錄數(單號), c.已有.size() + 1);
    }
}

TEST_F(審單測試, 記錄寫不進去時旗標也不變) {
    加單("S1", QStringLiteral("V"));
    // The trigger aborts the log insert alone; nothing stops the flag's update by itself. The slip
    // starts at V and is being withdrawn, so a V afterwards shows that both writes were undone
    // together.
    cn.執行(
        "CREATE TRIGGER 記錄失敗 BEFORE INSERT ON 記錄_銷貨 BEGIN SELECT RAISE(ABORT, '磁碟已滿'); "
        "END");
    const auto r = 銷貨審單::儲存(db.連線字串(), "S1", false, "王小明", 時刻);
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.標題, "儲存錯誤");
    EXPECT_TRUE(r.訊息.contains("磁碟已滿")) << r.訊息.toStdString();
    EXPECT_EQ(旗標("S1"), "V");
    EXPECT_EQ(記錄數("S1"), 0);
}

TEST_F(審單測試, 只可查詢的使用者不能審單) {
    // Position 11, counted from 1 at the left, refuses when it is 1. The twelve-character row has
    // its 1 there too, followed by a 0, so the position counts and not the last character. An
    // administrator passes with the same string that stops a user.
    const struct {
        bool 管理者;
        const char* 細部;
        const char* 訊息;
    } 表[] = {
        {false, "", ""},
        {false, "11111111100", ""},  // position 9 does not bind approval
        {false, "00000000001", "您的權限僅可以查詢！"},
        {false, "000000000010", "您的權限僅可以查詢！"},
        {false, "0000000000", ""},  // too short to hold position 11
        {true, "00000000001", ""},
    };
    for (const auto& c : 表)
        EXPECT_EQ(銷貨審單::權限訊息(c.管理者, QString::fromUtf8(c.細部)),
                  QString::fromUtf8(c.訊息))
            << c.細部 << " " << c.管理者;
}

}  // namespace
