/*
 * Tests the vendor master at two levels: rules that need no database (next code, moving between
 * codes, cleaning of values, the right to delete) and reads and writes on a 廠商測試庫. Screen values
 * pass through 整理寫入值 before 記錄程序 inserts or updates them, with 資料表() describing what is written,
 * and 讀取 brings them back. 廠商連動測試 puts vendor V1 into eight further tables, so its tests can tell
 * whether a rename or delete carries through to them, or leaves them alone when it is refused.
 */
#include <gtest/gtest.h>

#include "masters/vendors/廠商資料.h"
#include "廠商測試環境.h"

using namespace 廠商資料;

namespace {

struct 代號例 {
    QStringList 代號;
    QString 建議;
};

TEST(廠商下一代號, 依數字尾碼遞增並保留前綴與寬度) {
    // The kit's next-code rule over vendor codes.
    QStringList 一百筆;
    // Builds V0001 to V0099. The next number, 100, must still fill four digits, hence V0100.
    for (int i = 1; i <= 99; ++i) 一百筆 << QStringLiteral("V%1").arg(i, 4, 10, QLatin1Char('0'));
    // A99 grows to A100 when its width is used up. In A12B the number 12 becomes 13 and is padded
    // over the three places after the prefix, the B included, which gives A013. A code without
    // digits comes back unchanged, and no codes give an empty suggestion.
    const 代號例 例[] = {
        {一百筆, "V0100"},
        {{"A99"}, "A100"},
        {{"A12B"}, "A013"},
        {{"ABC"}, "ABC"},
        {{"0099", "0007"}, "0100"},
        {{"A9", "A10"}, "A11"},       // compared by number, not by text
        {{"A9", "A10", "B2"}, "B3"},  // the prefix of the highest code
        {{"B2", "AB7"}, "B3"},        // another prefix does not count
        {{}, ""},
    };
    for (const auto& e : 例)
        EXPECT_EQ(::下一代號(e.代號), e.建議) << e.代號.join(',').toStdString();
}

TEST(廠商移動, 依文字次序移動並在兩端停住) {
    // Text order puts A10 before A9, because '1' sorts before '9'. The expected neighbours below
    // depend on this.
    const QStringList 代號 = {"A10", "A9", "B1"};
    // 狀態 0 means a code was reached; 1 means there is none further in that direction, and 到達 is
    // then empty.
    struct 例 {
        QString 目前;
        移動 方向;
        int 狀態;
        QString 到達;
    } 例表[] = {
        {"A9", 移動::第一筆, 0, "A10"},
        {"A9", 移動::最末筆, 0, "B1"},
        {"A9", 移動::上一筆, 0, "A10"},
        {"A9", 移動::下一筆, 0, "B1"},
        {"A10", 移動::上一筆, 1, ""},
        {"B1", 移動::下一筆, 1, ""},
        // The current vendor was deleted elsewhere: its neighbours in text order.
        {"A5", 移動::上一筆, 0, "A10"},
        {"A5", 移動::下一筆, 0, "A9"},
        {"A0", 移動::上一筆, 1, ""},
        {"C", 移動::下一筆, 1, ""},
    };
    for (const auto& e : 例表) {
        const auto r = 移動代號(代號, e.目前, e.方向);
        EXPECT_EQ(r.狀態, e.狀態) << e.目前.toStdString() << int(e.方向);
        EXPECT_EQ(r.代號, e.到達) << e.目前.toStdString() << int(e.方向);
    }
    // An empty list reports 0, not the 1 used for stopping at an end.
    EXPECT_EQ(移動代號({}, "A", 移動::下一筆).狀態, 0);
}

TEST(廠商寫入值, 修剪_特別注意照原樣_付款方式截取_稅率取數字) {
    記錄 畫面;
    畫面["廠商代號"] = "  V001 ";
    畫面["特別注意"] = "  第一行\n第二行  \n";
    畫面["付款方式"] = QStringLiteral(" 月結六十天期票據付款並需附發票正本 ");  // 17 characters
    畫面["發票稅率"] = "5abc";
    const 記錄 r = 整理寫入值(畫面);
    EXPECT_EQ(r["廠商代號"].toString(), "V001");
    EXPECT_EQ(r["特別注意"].toString(), "  第一行\n第二行  \n");
    // Blanks are trimmed before the cut. With the leading blank still counted, only nine two-byte
    // characters would fit into 20 bytes, not these ten.
    EXPECT_EQ(r["付款方式"].toString(), QStringLiteral("月結六十天期票據付款"));  // 20 Big5 bytes
    EXPECT_EQ(r["發票稅率"].toString(), "5");
    for (const auto& [輸入, 結果] :
         {std::pair{"", "0"}, {"abc", "0"}, {"12", "12"}, {"5.50", "5.5"}}) {
        畫面["發票稅率"] = QString::fromUtf8(輸入);
        EXPECT_EQ(整理寫入值(畫面)["發票稅率"].toString(), QString::fromUtf8(結果)) << 輸入;
    }
    // The screen record set only four fields, yet the result holds every column.
    EXPECT_EQ(r.size(), 欄位().size());
    EXPECT_FALSE(資料表().欄位.contains("廠商產品"));  // kept by a change
}

TEST(廠商寫入值, 付款方式不切開雙位元組字) {
    記錄 畫面;
    // That makes 21 bytes. A cut at byte 20 would halve the last character, so it is dropped whole
    // and 19 bytes remain.
    畫面["付款方式"] = QStringLiteral("A月結六十天期票據付款");  // 1 + 20 bytes
    EXPECT_EQ(整理寫入值(畫面)["付款方式"].toString(), QStringLiteral("A月結六十天期票據付"));
}

TEST(廠商欄位, 二十五欄依畫面次序) {
    ASSERT_EQ(欄位().size(), 25);
    EXPECT_EQ(欄位().first(), "廠商代號");
    EXPECT_EQ(欄位()[3], "廠商全銜");
    EXPECT_EQ(欄位().last(), "特別注意");
    廠商測試庫 庫;
    資料庫連線 cn(庫.連線字串());
    // SELECT * returns the columns in table order, so the comparison fails if 欄位() and the test
    // table differ in a name or in sequence.
    資料集 rs = cn.查詢("SELECT * FROM 廠商資料");
    EXPECT_EQ(rs.欄位名稱(), 欄位());
}

TEST(廠商重複警告, 各欄只與同欄比較且空白欄略過) {
    廠商測試庫 庫;
    庫.加入廠商("V1", "甲公司", "02-1111", "02-2222", "1130101", "12345678");
    // Stores an empty text instead of null. Without the skipping of blank fields, every row below
    // with an empty 電話2 would match V1 on it.
    庫.執行("UPDATE 廠商資料 SET 電話2 = '' WHERE 廠商代號 = 'V1'");
    struct 例 {
        const char* 簡稱;
        const char* 電話1;
        const char* 電話2;
        const char* 傳真;
        const char* 統編;
        const char* 結果;
    } 例表[] = {
        {"甲公司", "", "", "", "", "廠商簡稱"},  // a deactivated vendor counts too
        {"乙", "02-1111", "", "", "", "電話1"},
        {"乙", "", "", "02-2222", "", "傳真號碼"},  // empty 電話2 skipped, fax compared
        {"乙", "02-2222", "", "", "", ""},          // a phone equal to another's fax
        {"乙", "", "", "", "12345678", "統一編號"},
        {"乙", "", "", "", "", ""},
        {"O'Neil", "", "", "", "", ""},
    };
    // The result is the name of the matching field, or empty when nothing matches. The name with
    // an apostrophe must not break the query.
    for (const auto& e : 例表) {
        記錄 r;
        r["廠商簡稱"] = QString::fromUtf8(e.簡稱);
        r["電話1"] = QString::fromUtf8(e.電話1);
        r["電話2"] = QString::fromUtf8(e.電話2);
        r["傳真號碼"] = QString::fromUtf8(e.傳真);
        r["統一編號"] = QString::fromUtf8(e.統編);
        EXPECT_EQ(重複欄位(庫.連線字串(), r), QString::fromUtf8(e.結果)) << e.簡稱 << e.電話1;
    }
}

TEST(廠商讀取, 最後交易取最新進貨單_特別注意不修剪_詢價記錄) {
    廠商測試庫 庫;
    庫.加入廠商("V1", "甲");
    // Written by SQL, past 整理寫入值, so the trimming seen below is done by 讀取 itself: 備註 loses its
    // blanks, 特別注意 keeps them.
    庫.執行("UPDATE 廠商資料 SET 特別注意 = ' 注意\n', 備註 = ' 備 ' WHERE 廠商代號 = 'V1'");
    auto r = 讀取(庫.連線字串(), " V1 ");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->最後交易, "");
    EXPECT_FALSE(r->有詢價記錄);
    EXPECT_EQ(r->資料["特別注意"].toString(), " 注意\n");
    EXPECT_EQ(r->資料["備註"].toString(), "備");
    EXPECT_EQ(r->資料["電話2"].toString(), "");  // null reads empty
    庫.加入進貨("P1", "V1", "1130105");
    庫.加入進貨("P3", "V1", "1130210");
    庫.加入進貨("P2", "V1", "1130210");
    // A later date, but under V2, so it must not become V1's last transaction.
    庫.加入進貨("P9", "V2", "1139999");
    庫.執行("INSERT INTO 廠商詢價記錄 (產品代號, 廠商代號) VALUES ('X', 'V1')");
    // The earlier result does not follow the table; the new slips show only after reading again.
    r = 讀取(庫.連線字串(), "V1");
    EXPECT_EQ(r->最後交易, "1130210");
    EXPECT_TRUE(r->有詢價記錄);
    // V2 has a purchase slip but no row in 廠商資料, so nothing is found.
    EXPECT_FALSE(讀取(庫.連線字串(), "V2"));
}

// One row of each of the eight tables that hold the vendor code.
class 廠商連動測試 : public ::testing::Test {
  protected:
    void SetUp() override {
        庫.加入廠商("V1", "甲");
        庫.加入廠商("V2", "乙");
        // Set directly, so that a test can see whether an update leaves the flag alone.
        庫.執行("UPDATE 廠商資料 SET 廠商產品 = 'V' WHERE 廠商代號 = 'V1'");
        庫.執行("INSERT INTO 進貨資料 (進貨單號, 廠商代號) VALUES ('P1', 'V1')");
        庫.執行("INSERT INTO 付款銷帳資料 (付款單號, 廠商代號) VALUES ('F1', 'V1')");
        庫.執行("INSERT INTO 廠商產品資料 (廠商代號, 產品代號) VALUES ('V1', 'A')");
        庫.執行("INSERT INTO 廠商詢價記錄 (廠商代號, 產品代號) VALUES ('V1', 'A')");
        // These four tables also hold the short name. A key of two columns, recognised by its
        // comma, needs two values: 應付票據兌現明細 gets 'K', 1 where the others get 'K'.
        for (const char* 表 : {"廠商發票登錄", "應付票據兌現明細", "產品調價記錄", "財產目錄資料"})
            庫.執行(
                QStringLiteral("INSERT INTO %1 (%2, 廠商代號, 廠商簡稱) VALUES (%3, 'V1', '甲')")
                    .arg(QString::fromUtf8(表), 鍵欄(表),
                         鍵欄(表).contains(',') ? "'K', 1" : "'K'"));
    }
    // A name not listed falls through to 財產編號, so another table added to the loop in SetUp needs
    // its own branch here.
    static QString 鍵欄(const char* 表) {
        const QString t = QString::fromUtf8(表);
        if (t == "廠商發票登錄") return "發票號碼";
        if (t == "應付票據兌現明細") return "兌現單號, 序";
        if (t == "產品調價記錄") return "產品代號";
        return "財產編號";
    }
    // Starts from V1's stored record, so fields other than the two arguments stay as they were. V1
    // must still exist at the call, because the result of 讀取 is used unchecked.
    記錄 畫面(const QString& 代號, const QString& 簡稱) {
        記錄 r = 讀取(庫.連線字串(), "V1")->資料;
        r["廠商代號"] = 代號;
        r["廠商簡稱"] = 簡稱;
        r["廠商產品"] = "";  // the screen's value is not written on update
        return 整理寫入值(r);
    }
    int 代號筆數(const QString& 表, const QString& 代號) {
        return 庫.筆數(表, "廠商代號 = ?", {代號});
    }
    int 簡稱筆數(const QString& 表, const QString& 代號, const QString& 簡稱) {
        return 庫.筆數(表, "廠商代號 = ? AND 廠商簡稱 = ?", {代號, 簡稱});
    }
    // These tables are checked for the vendor code alone; those in 簡稱表 must also take over a new
    // short name.
    const QStringList 改名表 = {"進貨資料", "付款銷帳資料", "廠商產品資料", "廠商詢價記錄"};
    const QStringList 簡稱表 = {"廠商發票登錄", "應付票據兌現明細", "產品調價記錄", "財產目錄資料"};
    廠商測試庫 庫;
};

TEST_F(廠商連動測試, 改名帶入八個表_廠商產品不變) {
    記錄程序::更新(庫.連線字串(), 資料表(), "V1", 畫面("V9", "甲新"));
    for (const QString& t : 改名表) EXPECT_EQ(代號筆數(t, "V9"), 1) << t.toStdString();
    for (const QString& t : 簡稱表) EXPECT_EQ(簡稱筆數(t, "V9", "甲新"), 1) << t.toStdString();
    // The flag is still V although 畫面 handed in an empty one.
    EXPECT_EQ(庫.筆數("廠商資料", "廠商代號 = 'V9' AND 廠商產品 = 'V'"), 1);
    EXPECT_EQ(代號筆數("廠商資料", "V1"), 0);
}

TEST_F(廠商連動測試, 只改簡稱不動進貨與付款) {
    記錄程序::更新(庫.連線字串(), 資料表(), "V1", 畫面("V1", "甲新"));
    for (const QString& t : 改名表) EXPECT_EQ(代號筆數(t, "V1"), 1) << t.toStdString();
    for (const QString& t : 簡稱表) EXPECT_EQ(簡稱筆數(t, "V1", "甲新"), 1) << t.toStdString();
    EXPECT_EQ(庫.筆數("廠商資料", "廠商代號 = 'V1' AND 廠商簡稱 = '甲新'"), 1);
}

TEST_F(廠商連動測試, 改成他人代號全部復原) {
    try {
        記錄程序::更新(庫.連線字串(), 資料表(), "V1", 畫面("V2", "甲新"));
        FAIL() << "a taken code must fail";
    } catch (const 資料庫錯誤& e) {
        EXPECT_EQ(e.種類(), 錯誤種類::重複鍵);
    }
    // The rename must take effect everywhere or nowhere: after the duplicate key, the linked rows
    // still carry V1 and the old short name.
    for (const QString& t : 改名表) EXPECT_EQ(代號筆數(t, "V1"), 1) << t.toStdString();
    for (const QString& t : 簡稱表) EXPECT_EQ(簡稱筆數(t, "V1", "甲"), 1) << t.toStdString();
    EXPECT_EQ(庫.筆數("廠商資料", "廠商代號 = 'V1' AND 廠商簡稱 = '甲'"), 1);
}

TEST_F(廠商連動測試, 已被刪除的廠商更新失敗且不留痕跡) {
    // Built before the DELETE, since 畫面 reads V1. It stands for a screen still open while the
    // vendor disappears.
    const 記錄 r = 畫面("V1", "甲新");
    庫.執行("DELETE FROM 廠商資料 WHERE 廠商代號 = 'V1'");
    try {
        記錄程序::更新(庫.連線字串(), 資料表(), "V1", r);
        FAIL() << "a vendor deleted meanwhile must fail the change";
    } catch (const 資料庫錯誤& e) {
        EXPECT_EQ(e.訊息(), 記錄程序::原列不存在訊息());
    }
    // Only V2 is left, so the failed update did not create V1 again.
    EXPECT_EQ(庫.筆數("廠商資料"), 1);
    for (const QString& t : 簡稱表) EXPECT_EQ(簡稱筆數(t, "V1", "甲"), 1) << t.toStdString();
}

TEST(廠商新增, 寫入全部欄位_代號重複為重複鍵) {
    廠商測試庫 庫;
    記錄 r;
    // Gives each column its own text, such as 廠商代號值, so a value that lands in the wrong column
    // shows up. The code to read back follows from the same pattern.
    for (const QString& c : 欄位()) r[c] = c + "值";
    r["特別注意"] = " 多行\n";
    記錄程序::新增(庫.連線字串(), 資料表(), 整理寫入值(r));
    auto 讀 = 讀取(庫.連線字串(), "廠商代號值");
    ASSERT_TRUE(讀);
    // The record held a text for 廠商產品 too, but a new vendor starts without the flag.
    EXPECT_EQ(讀->資料["廠商產品"].toString(), "");
    EXPECT_EQ(讀->資料["EMAIL"].toString(), "EMAIL值");
    EXPECT_EQ(讀->資料["特別注意"].toString(), " 多行\n");
    // 發票稅率值 contains no number, so 0 is stored.
    EXPECT_EQ(讀->資料["發票稅率"].toString(), "0");
    try {
        記錄程序::新增(庫.連線字串(), 資料表(), 整理寫入值(r));
        FAIL();
    } catch (const 資料庫錯誤& e) {
        EXPECT_EQ(e.種類(), 錯誤種類::重複鍵);
    }
}

TEST(廠商刪除權限, 第十碼為一者不可刪除_管理者不受限) {
    struct 例 {
        bool 管理者;
        const char* 細部;
        bool 可;
    } 例表[] = {
        {false, "0000000001", false}, {false, "1111111111", false},
        {false, "111111111", true},   {false, "", true},
        {false, "0000000000", true},  {false, "00000000010", false},
        {true, "0000000001", true},   {true, "111111100000", true},
    };
    // Only the tenth character decides: nine ones or an empty string still allow the delete, and
    // an eleventh character changes nothing. An administrator may delete even with the tenth set.
    for (const auto& e : 例表) EXPECT_EQ(可刪除(e.管理者, e.細部), e.可) << e.細部;
}

TEST_F(廠商連動測試, 刪除檢查依序並說出功能名稱) {
    struct 例 {
        const char* 清除到;
        const char* 功能;
    } 例表[] = {{"", "『採購作業系統』"},
                {"進貨資料", "『付款銷帳作業』"},
                {"付款銷帳資料", "『廠商發票登錄』"},
                {"廠商發票登錄", "『財產目錄作業』"}};
    // The rounds build on each other. Each one after the first empties the table that blocked the
    // round before, so the next check in the order is the one reported. Since the delete is
    // refused every time, V1 and its product row stay for the next round.
    for (const auto& e : 例表) {
        if (*e.清除到) 庫.執行(QStringLiteral("DELETE FROM %1").arg(QString::fromUtf8(e.清除到)));
        EXPECT_EQ(記錄程序::刪除(庫.連線字串(), 資料表(), "V1").使用中功能,
                  QString::fromUtf8(e.功能));
        EXPECT_EQ(代號筆數("廠商資料", "V1"), 1);
        EXPECT_EQ(代號筆數("廠商產品資料", "V1"), 1);
    }
}

// A purchase slip of an older file on 'V1 ' holds the vendor: the delete is
// refused and the vendor's price records stay with it.
TEST_F(廠商連動測試, 補空白的代號也算使用中) {
    // Clears the four tables that can block a delete, so only the slip added next can be the
    // reason for the refusal.
    for (const char* t : {"進貨資料", "付款銷帳資料", "廠商發票登錄", "財產目錄資料"})
        庫.執行(QStringLiteral("DELETE FROM %1").arg(QString::fromUtf8(t)));
    庫.執行("INSERT INTO 進貨資料 (進貨單號, 廠商代號) VALUES ('B1', 'V1 ')");
    EXPECT_EQ(記錄程序::刪除(庫.連線字串(), 資料表(), "V1").使用中功能, "『採購作業系統』");
    EXPECT_EQ(代號筆數("廠商資料", "V1"), 1);
    // A successful delete would have removed this row as well.
    EXPECT_EQ(代號筆數("產品調價記錄", "V1"), 1);
}

TEST_F(廠商連動測試, 刪除連帶刪除四表_兌現明細保留) {
    for (const char* t : {"進貨資料", "付款銷帳資料", "廠商發票登錄", "財產目錄資料"})
        庫.執行(QStringLiteral("DELETE FROM %1").arg(QString::fromUtf8(t)));
    // An empty name means that nothing blocked the delete and it was carried out.
    EXPECT_EQ(記錄程序::刪除(庫.連線字串(), 資料表(), "V1").使用中功能, "");
    for (const char* t : {"廠商資料", "產品調價記錄", "廠商產品資料", "廠商詢價記錄"})
        EXPECT_EQ(代號筆數(QString::fromUtf8(t), "V1"), 0) << t;
    // This table neither blocks the delete nor is cleared by it; its row keeps the code of a
    // vendor that is gone.
    EXPECT_EQ(代號筆數("應付票據兌現明細", "V1"), 1);
    EXPECT_EQ(代號筆數("廠商資料", "V2"), 1);
    EXPECT_EQ(記錄程序::所有鍵(庫.連線字串(), 資料表()), QStringList{"V2"});
}

}  // namespace
