// The maintenance form's own work on a real database file: the timestamps it
// shows, the dated backup, the default chart reload and the service password.

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/安裝設定.h"
#include "transfer/maintenance/系統維護.h"
#include "維護測試夾具.h"

using namespace 維護;

namespace {

// Checks the maintenance services without their form: reading the stored times, copying the
// database, reloading the default chart and comparing the service password. Copies and the
// settings file go into the fixture's temporary program folder. The fixed clock makes the backup
// names predictable.
class 系統維護 : public 維護測試 {
  protected:
    系統維護() : 維護測試(QDateTime(QDate(2026, 3, 7), QTime(9, 5, 4)), QStringLiteral("PC01")) {}
};

}  // namespace

TEST_F(系統維護, 維護時間讀第一列無列為空白) {
    資料庫連線 cn(db.連線字串());
    const auto 空 = 讀取維護時間(cn);
    EXPECT_TRUE(空.備份時間.isEmpty() && 空.重整時間.isEmpty() && 空.刪除時間.isEmpty() &&
                空.產品歸零時間.isEmpty());
    // Only the first row counts. Its 刪除時間 is null and reads as empty text, not as the second row's
    // "D2"; the blanks around B1 are trimmed.
    cn.執行("INSERT INTO 系統資料 (備份時間, 重整時間, 刪除時間, 產品歸零時間) VALUES "
            "(' B1 ', 'R1', NULL, 'Z1'), ('B2', 'R2', 'D2', 'Z2')");
    const auto t = 讀取維護時間(cn);
    EXPECT_EQ(t.備份時間, "B1");
    EXPECT_EQ(t.重整時間, "R1");
    EXPECT_EQ(t.刪除時間, "");
    EXPECT_EQ(t.產品歸零時間, "Z1");
}

TEST_F(系統維護, 備份為日期命名且不覆蓋並以原密碼開啟) {
    {
        資料庫連線 cn(db.連線字串());
        cn.執行("INSERT INTO 客戶資料 (客戶代號) VALUES ('C1')");
    }
    // The year in the name is the ROC year, 2026 - 1911 = 115. The clock stands still, so the
    // second backup meets the same name and gets "-2" instead of overwriting the first.
    const QString 第一 = 備份資料庫(db.連線字串(), 程式資料夾.path());
    EXPECT_EQ(QFileInfo(第一).fileName(), "Tallyforge-1150307-090504.mdb");
    const QString 第二 = 備份資料庫(db.連線字串(), 程式資料夾.path());
    EXPECT_EQ(QFileInfo(第二).fileName(), "Tallyforge-1150307-090504-2.mdb");
    資料庫連線 copy(連線設定::組成(第一, db.密碼()));
    EXPECT_EQ(copy.單值("SELECT 客戶代號 FROM 客戶資料").toString(), "C1");
    資料庫::清空連線池(copy.連線字串());
}

TEST_F(系統維護, 備份失敗拋出原因) {
    // A folder that is a file: no copy can be made, whatever the user's rights.
    const QString 檔 = 程式資料夾.filePath("檔案");
    QFile f(檔);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_THROW(備份資料庫(db.連線字串(), 檔), 資料庫錯誤);
}

TEST_F(系統維護, 預設科目取代目前科目) {
    {
        資料庫連線 cn(db.連線字串());
        cn.執行("INSERT INTO 會計科目資料 (會計科目, 科目名稱) VALUES ('9999', '自訂')");
        cn.執行("INSERT INTO 科目分類資料 (分類代號, 分類說明) VALUES ('99', '自訂')");
        // The caller opens and commits the transaction around 載入預設科目. The checks read through new
        // connections and so see what was committed.
        交易 t(cn);
        載入預設科目(cn);
        t.認可();
    }
    EXPECT_EQ(欄("SELECT count(*) FROM 會計科目資料 WHERE 會計科目 = '9999'"), QStringList({"0"}));
    EXPECT_EQ(欄("SELECT group_concat(會計科目 || 科目名稱 || 分類代號 || 借貸) FROM (SELECT * FROM "
                 "會計科目資料 ORDER BY 會計科目)"),
              欄("SELECT group_concat(會計科目 || 科目名稱 || 分類代號 || 借貸) FROM (SELECT * FROM "
                 "會計科目預設值 ORDER BY 會計科目)"));
    EXPECT_EQ(欄("SELECT count(*) FROM 科目分類資料"), 欄("SELECT count(*) FROM 科目分類預設值"));
    EXPECT_EQ(欄("SELECT count(*) FROM 科目分類資料 WHERE 分類代號 = '99'"), QStringList({"0"}));
}

TEST_F(系統維護, 服務密碼完全相符才通過) {
    auto 設定 = 安裝設定::產生();
    設定.服務密碼 = "Ab 12";
    設定.建立檔案(安裝設定::檔案路徑(程式資料夾.path()));
    struct 例 {
        const char* 輸入;
        bool 通過;
    };
    // Nothing is trimmed and case counts. The blank inside "Ab 12" belongs to the password, while
    // one before or after it makes the input wrong.
    for (const auto& e : {例{"Ab 12", true}, 例{"ab 12", false}, 例{"Ab 12 ", false},
                          例{" Ab 12", false}, 例{"", false}})
        EXPECT_EQ(服務密碼相符(程式資料夾.path(), e.輸入), e.通過) << e.輸入;
    // No settings file: nothing passes.
    QTemporaryDir 空;
    // Even an empty input fails here, so a missing password is not taken as an empty one that
    // matches.
    EXPECT_FALSE(服務密碼相符(空.path(), ""));
}
