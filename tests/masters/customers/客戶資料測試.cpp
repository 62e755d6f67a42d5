/*
 * Exercises the customer master's data functions without opening its window. A database test seeds
 * rows, calls 客戶資料 or the shared 記錄程序 with the customer's 資料表(), then reads the tables back by
 * counts or single values. 加入關聯 and the two table lists below belong together: the rename tests
 * loop over the lists and expect one seeded row in each named table, so a table added to one must
 * be added to the other. Each database test builds its own 客戶測試庫, so codes such as C1 recur
 * without clashing.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "masters/customers/客戶資料.h"
#include "platform/forms/記錄游標.h"
#include "客戶測試環境.h"

using namespace 客戶資料;

namespace {

// Gives every column of 欄位() an empty text first, so the record is complete, then sets the few
// that matter. The result passes through 整理寫入值, so 更新 and 新增 receive values that are already
// trimmed and cut.
記錄 畫面(const QString& 代號, const QString& 簡稱) {
    記錄 r;
    for (const QString& c : 欄位()) r.insert(c, QString());
    r["客戶代號"] = 代號;
    r["客戶簡稱"] = 簡稱;
    r["客戶全銜"] = 簡稱 + "有限公司";
    r["發票稅率"] = "5";
    r["稅率別"] = "外稅";
    return 整理寫入值(r);
}

// One row holding the code C1 in each of the twelve tables that carry it.
void 加入關聯(客戶測試庫& 庫, const QString& 代號) {
    庫.執行("INSERT INTO 銷貨資料 (銷貨單號, 客戶代號) VALUES ('S1', ?)", {代號});
    庫.執行("INSERT INTO 報價作業 (報價單號, 客戶代號) VALUES ('Q1', ?)", {代號});
    庫.執行("INSERT INTO 客戶產品成本價 (客戶代號, 產品代號) VALUES (?, 'P1')", {代號});
    庫.執行("INSERT INTO 發票列印作業 (發票號碼, 客戶代號) VALUES ('I1', ?)", {代號});
    庫.執行("INSERT INTO 收款銷帳資料 (銷帳單號, 客戶代號) VALUES ('R1', ?)", {代號});
    庫.執行("INSERT INTO 客戶明細 (客戶代號, 序) VALUES (?, 1)", {代號});
    庫.執行("INSERT INTO 客戶銀行 (客戶代號, 序) VALUES (?, 1)", {代號});
    庫.執行("INSERT INTO 客戶發票明細 (客戶代號, 請款年月) VALUES (?, '11301')", {代號});
    庫.執行("INSERT INTO 客戶產品資料 (客戶代號, 序) VALUES (?, '1')", {代號});
    // From here on the rows also keep a copy of the short name. The value 舊 lets a test tell a
    // refreshed row from an untouched one.
    庫.執行("INSERT INTO 客戶發票登錄 (發票號碼, 客戶代號, 客戶簡稱) VALUES ('I1', ?, '舊')",
            {代號});
    庫.執行("INSERT INTO 票據代收明細 (代收單號, 序, 客戶代號, 客戶簡稱) VALUES ('D1', 1, ?, '舊')",
            {代號});
    庫.執行(
        "INSERT INTO 應收票據兌現明細 (兌現單號, 序, 客戶代號, 客戶簡稱) "
        "VALUES ('K1', 1, ?, '舊')",
        {代號});
}

// These tables are checked for the customer code alone.
const char* 改名表[] = {"銷貨資料", "報價作業", "客戶產品成本價", "發票列印作業", "收款銷帳資料",
                        "客戶明細", "客戶銀行", "客戶發票明細",   "客戶產品資料"};
// These are checked for the short name too, which must follow the master even when the code stays
// the same.
const char* 同步表[] = {"客戶發票登錄", "票據代收明細", "應收票據兌現明細"};

TEST(客戶改名, 改名帶到十二個表並同步簡稱) {
    客戶測試庫 庫;
    庫.加入客戶("C1", "舊");
    加入關聯(庫, "C1");
    // "C1" is the code the row is stored under and the record holds the new one. The difference
    // between them is what makes this a rename.
    記錄程序::更新(庫.連線字串(), 資料表(), "C1", 畫面("C2", "新"));
    for (const char* t : 改名表) {
        EXPECT_EQ(庫.筆數(t, "客戶代號 = 'C2'"), 1) << t;
        // The zero matters as much as the one above: a row copied to C2 instead of moved would
        // pass the first check.
        EXPECT_EQ(庫.筆數(t, "客戶代號 = 'C1'"), 0) << t;
    }
    for (const char* t : 同步表)
        EXPECT_EQ(庫.筆數(t, "客戶代號 = 'C2' And 客戶簡稱 = '新'"), 1) << t;
    EXPECT_EQ(庫.筆數("客戶資料", "客戶代號 = 'C2'"), 1);
}

TEST(客戶改名, 未改名只同步三表的簡稱) {
    客戶測試庫 庫;
    庫.加入客戶("C1", "舊");
    加入關聯(庫, "C1");
    // Same code on both sides, so only the changed short name has to travel.
    記錄程序::更新(庫.連線字串(), 資料表(), "C1", 畫面("C1", "新"));
    for (const char* t : 改名表) EXPECT_EQ(庫.筆數(t, "客戶代號 = 'C1'"), 1) << t;
    for (const char* t : 同步表) EXPECT_EQ(庫.筆數(t, "客戶簡稱 = '新'"), 1) << t;
}

TEST(客戶改名, 代號已被使用時全部還原) {
    客戶測試庫 庫;
    庫.加入客戶("C1", "舊");
    庫.加入客戶("C2", "別人");
    加入關聯(庫, "C1");
    try {
        // C2 belongs to another customer, so the update has to fail on the duplicate key. The
        // checks after the catch cover both table lists and the master row, because any part of
        // the rename that survived would leave rows of C1 under the other customer.
        記錄程序::更新(庫.連線字串(), 資料表(), "C1", 畫面("C2", "新"));
        FAIL() << "a taken code must fail";
    } catch (const 資料庫錯誤& e) {
        EXPECT_EQ(e.種類(), 錯誤種類::重複鍵);
    }
    for (const char* t : 改名表) EXPECT_EQ(庫.筆數(t, "客戶代號 = 'C1'"), 1) << t;
    for (const char* t : 同步表) EXPECT_EQ(庫.筆數(t, "客戶簡稱 = '舊'"), 1) << t;
    EXPECT_EQ(庫.單值("SELECT 客戶簡稱 FROM 客戶資料 WHERE 客戶代號 = 'C1'").toString(), "舊");
}

TEST(客戶改名, 他處已刪除的客戶更新失敗) {
    客戶測試庫 庫;
    // No row C9 exists, so there is nothing to update. That must surface as an error, or the user
    // would take a lost save for a good one.
    EXPECT_THROW(記錄程序::更新(庫.連線字串(), 資料表(), "C9", 畫面("C9", "無")), 資料庫錯誤);
}

TEST(客戶刪除, 依序檢查五個使用中的表) {
    // The order of the entries is part of the test: it is the order in which the delete is
    // expected to look through the tables.
    struct 例 {
        const char* sql;
        const char* 功能;
    } 例表[] = {
        {"INSERT INTO 報價作業 (報價單號, 客戶代號) VALUES ('Q', 'C1')", "『報價作業系統』"},
        {"INSERT INTO 銷貨資料 (銷貨單號, 客戶代號) VALUES ('S', 'C1')", "『銷貨作業系統』"},
        {"INSERT INTO 收款銷帳資料 (銷帳單號, 客戶代號) VALUES ('R', 'C1')", "『收款銷帳作業』"},
        {"INSERT INTO 發票列印作業 (發票號碼, 客戶代號) VALUES ('I', 'C1')", "『發票列印作業』"},
        {"INSERT INTO 客戶發票登錄 (發票號碼, 客戶代號) VALUES ('J', 'C1')", "『客戶發票登錄』"},
    };
    // Each row added in turn: the first table in the order names the refusal.
    for (int n = 4; n >= 0; --n) {
        // Pass n holds entries n to 4: n = 4 has only 客戶發票登錄, n = 0 has all five, and entry n is
        // the earliest present. A new database per pass keeps the rows of the previous one out.
        客戶測試庫 庫;
        庫.加入客戶("C1");
        for (int i = n; i < 5; ++i) 庫.執行(QString::fromUtf8(例表[i].sql));
        const auto r = 記錄程序::刪除(庫.連線字串(), 資料表(), "C1");
        EXPECT_EQ(r.使用中功能, QString::fromUtf8(例表[n].功能));
        // A refusal is returned in 使用中功能, not thrown, and must leave the customer in place.
        EXPECT_EQ(庫.筆數("客戶資料"), 1);
    }
    EXPECT_EQ(記錄程序::使用中訊息("『報價作業系統』"),
              "『報價作業系統』中包含此筆相關資料, 故無法刪除資料!");
}

// A sales slip of an older file on 'C1 ' holds the customer as 'C1' does;
// a rename carries the new code into every padded row.
TEST(客戶刪除, 補空白的代號也算使用中且改名帶到) {
    客戶測試庫 庫;
    庫.加入客戶("C1");
    庫.執行("INSERT INTO 銷貨資料 (銷貨單號, 客戶代號) VALUES ('S', 'C1 ')");
    EXPECT_EQ(記錄程序::刪除(庫.連線字串(), 資料表(), "C1").使用中功能, "『銷貨作業系統』");
    EXPECT_EQ(庫.筆數("客戶資料"), 1);
    // The blank leads here and trails in the slip above, so matching has to ignore blanks on both
    // sides. The refused delete left C1 in place for the rename that follows.
    庫.執行("INSERT INTO 客戶發票登錄 (發票號碼, 客戶代號, 客戶簡稱) VALUES ('J', ' C1', '舊')");
    const 記錄 新 = 畫面("C9", "新");
    記錄程序::更新(庫.連線字串(), 資料表(), "C1", 新);
    EXPECT_EQ(庫.筆數("銷貨資料", "客戶代號 = 'C9'"), 1);
    EXPECT_EQ(庫.筆數("客戶發票登錄", "客戶代號 = 'C9' AND 客戶簡稱 = '新'"), 1);
}

TEST(客戶刪除, 連同自己的附屬資料一起刪除而票據不動) {
    客戶測試庫 庫;
    庫.加入客戶("C1");
    庫.加入客戶("C2");
    // C2 gets the same lines, so the count after the delete shows that only those of C1 went.
    for (const char* t : {"客戶明細", "客戶銀行"})
        庫.執行(QStringLiteral("INSERT INTO %1 (客戶代號, 序) VALUES ('C1', 1), ('C2', 1)")
                    .arg(QString::fromUtf8(t)));
    庫.執行("INSERT INTO 客戶發票明細 (客戶代號, 請款年月) VALUES ('C1', '11301')");
    庫.執行("INSERT INTO 客戶產品資料 (客戶代號, 序) VALUES ('C1', '1')");
    庫.執行("INSERT INTO 客戶產品成本價 (客戶代號, 產品代號) VALUES ('C1', 'P')");
    // A collection row neither blocks the delete nor goes with it; it stays although its customer
    // is gone.
    庫.執行("INSERT INTO 票據代收明細 (代收單號, 序, 客戶代號) VALUES ('D', 1, 'C1')");
    const auto r = 記錄程序::刪除(庫.連線字串(), 資料表(), "C1");
    EXPECT_TRUE(r.使用中功能.isEmpty());
    for (const char* t :
         {"客戶資料", "客戶明細", "客戶銀行", "客戶發票明細", "客戶產品資料", "客戶產品成本價"})
        EXPECT_EQ(庫.筆數(t, "客戶代號 = 'C1'"), 0) << t;
    EXPECT_EQ(庫.筆數("客戶明細", "客戶代號 = 'C2'"), 1);
    EXPECT_EQ(庫.筆數("票據代收明細"), 1);
}

TEST(客戶刪除, 權限第九碼) {
    // Only a ninth character that is present and "1" refuses, and only for someone who is not an
    // administrator. A shorter text, even an empty one, permits.
    struct 例 {
        bool 管理者;
        const char* 細部;
        bool 可;
    } 例表[] = {
        {false, "11111111", true},      // 8 characters never refuse
        {false, "111111111", false},    // 9th "1"
        {false, "111111110111", true},  // 9th "0"
        {true, "111111111", true},      // an administrator always may
        {false, "", true},
    };
    for (const auto& e : 例表) EXPECT_EQ(可刪除(e.管理者, e.細部), e.可) << e.細部;
}

TEST(客戶顯示, 讀出欄位與計算值) {
    客戶測試庫 庫;
    // The blanks test two rules at once: the short name is trimmed on reading, while 經驗傳承 keeps
    // its blanks and line break. NULL has to read as empty text and the number 5 as "5".
    庫.執行(
        "INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 經驗傳承, 不開發票, 發票稅率) "
        "VALUES ('C1', ' 甲 ', '  兩行\n筆記 ', NULL, 5)");
    // Unpaid is the total less the amount received, summed over the slips: (100 - 30) + 50.5 + 0 =
    // 120.5. The last delivery is the newest date, 1130105.
    庫.加入銷貨("S1", "C1", "1130101", {}, "0", "1", "100", "30");
    庫.加入銷貨("S3", "C1", "1130105", {}, "0", "1", "50.5", "0");
    庫.加入銷貨("S2", "C1", "1130105", {}, "0", "1", "0", "0");
    // Each non-zero amount is double the one before, so the sum shows which rows were counted: 10
    // + 20 + 40 = 70 means N, empty and NULL count as not cashed, while Y and X do not.
    庫.執行(
        "INSERT INTO 收款銷帳資料 (銷帳單號, 客戶代號, 支票金額, 已兌現) VALUES "
        "('R1', 'C1', 10, 'N'), ('R2', 'C1', 20, ''), ('R3', 'C1', 40, NULL), "
        "('R4', 'C1', 80, 'Y'), ('R5', 'C1', 0, 'N'), ('R6', 'C1', 160, 'X')");
    庫.執行("INSERT INTO 客戶銀行 (客戶代號, 序) VALUES ('C1', 1)");
    // The trailing blank is deliberate: the lookup must still find C1.
    const auto r = 讀取(庫.連線字串(), "C1 ");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->資料["客戶簡稱"].toString(), "甲");
    EXPECT_EQ(r->資料["經驗傳承"].toString(), "  兩行\n筆記 ");
    EXPECT_EQ(r->資料["不開發票"].toString(), "");
    EXPECT_EQ(r->資料["發票稅率"].toString(), "5");
    EXPECT_EQ(r->最後交貨, "1130105");
    EXPECT_EQ(r->未收金額, "120.5");
    EXPECT_EQ(r->未兌金額, "70");
    EXPECT_FALSE(r->有明細);
    EXPECT_TRUE(r->有銀行);
    EXPECT_FALSE(r->有發票明細);

    // A customer without slips or cheques gets "0" for the amounts but empty text for the date. A
    // code that does not exist gives no result at all.
    庫.加入客戶("C2");
    const auto 空 = 讀取(庫.連線字串(), "C2");
    EXPECT_EQ(空->最後交貨, "");
    EXPECT_EQ(空->未收金額, "0");
    EXPECT_EQ(空->未兌金額, "0");
    EXPECT_FALSE(讀取(庫.連線字串(), "C3"));
}

TEST(客戶寫入值, 截取修剪與稅率) {
    記錄 r;
    r["客戶代號"] = " c1 ";
    // Ten characters of two bytes make 20, so the limit of 20 bytes drops the A. Counting
    // characters instead of bytes would let the text through whole.
    r["收款方式"] = "一二三四五六七八九十A";  // 21 Big5 bytes
    // 23 letters, cut to the first 20.
    r["等級"] = "ABCDEFGHIJKLMNOPQRSTUVW";
    r["發票稅率"] = "";
    r["經驗傳承"] = " 原樣 ";
    r["業務員代號"] = "S1";
    r["業務員名稱"] = "";
    const 記錄 w = 整理寫入值(r);
    EXPECT_EQ(w["客戶代號"].toString(), "c1");
    EXPECT_EQ(w["收款方式"].toString(), "一二三四五六七八九十");
    EXPECT_EQ(w["等級"].toString(), "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(w["發票稅率"].toString(), "0");
    EXPECT_EQ(w["經驗傳承"].toString(), " 原樣 ");
    EXPECT_EQ(w["業務員代號"].toString(), "");  // no name, no code
    // The cleaned record gains no 客戶產品 entry. 客戶產品::儲存 sets that flag, and a value here could
    // overwrite it.
    EXPECT_FALSE(w.contains("客戶產品"));
}

TEST(客戶新增, 預設值與客戶產品為空值) {
    客戶測試庫 庫;
    記錄程序::新增(庫.連線字串(), 資料表(), 畫面("C1", "甲"));
    // The flag must be NULL, not empty text, the same state that saving an empty price list
    // leaves.
    EXPECT_EQ(庫.筆數("客戶資料", "客戶產品 Is Null And 發票稅率 = 5"), 1);
}

TEST(客戶重複, 依序比對且略過空白欄位) {
    客戶測試庫 庫;
    庫.執行(
        "INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 電話1, 電話2, 傳真號碼, 統一編號) "
        "VALUES ('C1', '甲', '', '22', '33', '44')");
    // The result names the first matching column, or is empty when none matches. In the first case
    // the short name wins although 22 is also a stored phone; in the third, fax and 統一編號 both
    // match and fax comes first.
    struct 例 {
        const char* 簡稱;
        const char* 電話1;
        const char* 電話2;
        const char* 傳真;
        const char* 統編;
        const char* 結果;
    } 例表[] = {
        {"甲", "22", "", "", "", "客戶簡稱"},
        {"乙", "", "22", "", "", "電話2"},  // an empty 電話1 is skipped
        {"乙", "", "", "33", "44", "傳真號碼"},
        {"乙", "", "", "", "44", "統一編號"},
        {"乙", "", "", "", "", ""},  // blank fields never match blank columns
        {"乙", "99", "", "", "", ""},
    };
    for (const auto& e : 例表) {
        記錄 r;
        r["客戶簡稱"] = e.簡稱;
        r["電話1"] = e.電話1;
        r["電話2"] = e.電話2;
        r["傳真號碼"] = e.傳真;
        r["統一編號"] = e.統編;
        EXPECT_EQ(重複欄位(庫.連線字串(), r), QString::fromUtf8(e.結果)) << e.簡稱 << e.電話1;
    }
}

TEST(客戶複製, 新代號修剪大寫且複本為啟用) {
    客戶測試庫 庫;
    記錄 r = 畫面("C1", "甲");
    // A deactivated source shows that the copy drops this date, while 建檔日期 takes the date passed
    // in.
    r["停用日期"] = "1130101";
    EXPECT_EQ(複製(庫.連線字串(), r, " c2 ", "1130507"), "C2");
    EXPECT_EQ(庫.筆數("客戶資料",
                      "客戶代號 = 'C2' And 停用日期 Is Null And 客戶產品 Is Null And "
                      "建檔日期 = '1130507' And 客戶簡稱 = '甲'"),
              1);
    // Both codes are refused before any row is written: one is empty once trimmed, the other has
    // eleven characters.
    EXPECT_THROW(複製(庫.連線字串(), r, "  ", "1130507"), std::invalid_argument);
    EXPECT_THROW(複製(庫.連線字串(), r, "ABCDEFGHIJK", ""), std::invalid_argument);
    try {
        複製(庫.連線字串(), r, "C2", "");
        FAIL();
    } catch (const 資料庫錯誤& e) {
        EXPECT_EQ(e.種類(), 錯誤種類::重複鍵);
    }
    // The one row is C2. C1 was never stored, since the copy works from the record it is handed
    // and not from a row in the table.
    EXPECT_EQ(庫.筆數("客戶資料"), 1);
}

TEST(客戶代號清單, 限本人只列自己業務的客戶) {
    客戶測試庫 庫;
    庫.加入客戶("C9", {}, {}, {}, "S1");
    庫.加入客戶("C10", {}, {}, {}, "S2");
    庫.加入客戶("C2", {}, {}, {}, "S1");
    // Codes sort as text, so C10 comes before C2.
    EXPECT_EQ(所有代號(庫.連線字串(), false, "S1"), QStringList({"C10", "C2", "C9"}));
    EXPECT_EQ(所有代號(庫.連線字串(), true, "S1"), QStringList({"C2", "C9"}));
    // Only a twelfth character of "1" restricts; a text of eleven characters does not reach it.
    EXPECT_TRUE(限本人("000000000001"));
    EXPECT_FALSE(限本人("00000000000"));
    EXPECT_FALSE(限本人("000000000000"));
    // The number is compared as a number here: 10 is the highest, giving C11. Taking the last code
    // in text order, C9, would give C10, which is in use.
    EXPECT_EQ(下一代號(庫.連線字串(), "客戶資料", "客戶代號"), "C11");
}

TEST(客戶移動, 目前代號消失時移到最近的代號) {
    記錄游標 c;
    // The list is in text order, which places the vanished A5 between A10 and A9.
    c.載入({"A10", "A9", "B1"});
    struct 例 {
        const char* 目前;
        移動方向 方向;
        移動結果 結果;
        const char* 到達;
    } 例表[] = {
        {"A9", 移動方向::上一筆, 移動結果::已移動, "A10"},
        {"A9", 移動方向::下一筆, 移動結果::已移動, "B1"},
        {"A10", 移動方向::上一筆, 移動結果::已在第一筆, "A10"},
        {"B1", 移動方向::下一筆, 移動結果::已在最後一筆, "B1"},
        {"A5", 移動方向::上一筆, 移動結果::已移動, "A10"},  // gone: the nearest before
        {"A5", 移動方向::下一筆, 移動結果::已移動, "A9"},   // gone: the nearest after
        {"C", 移動方向::下一筆, 移動結果::已在最後一筆, "A9"},
        {"A5", 移動方向::第一筆, 移動結果::已移動, "A10"},
    };
    for (const auto& e : 例表) {
        // Every case starts with the cursor on A9, whatever the previous one did. That is why "C",
        // which has nothing after it, ends on A9: a move that finds no target leaves the cursor
        // where it was.
        c.定位("A9");
        EXPECT_EQ(c.移動自(e.目前, e.方向), e.結果) << e.目前;
        EXPECT_EQ(c.目前(), QString::fromUtf8(e.到達)) << e.目前;
    }
}

TEST(客戶業務員, 代號或名稱完全相同且受本人限制) {
    客戶測試庫 庫;
    庫.執行("INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES ('S1', '王一'), ('S2', '李二')");
    const QString cs = 庫.連線字串();
    EXPECT_EQ(依業務代號取得業務資料(cs, "S1", false, {})->名稱, "王一");
    EXPECT_EQ(依業務代號取得業務資料(cs, "李二", false, {})->代號, "S2");
    // A part of a code is no match. The next line finds nothing either, because S2 exists but the
    // search is limited to S1.
    EXPECT_FALSE(依業務代號取得業務資料(cs, "S", false, {}));
    EXPECT_FALSE(依業務代號取得業務資料(cs, "S2", true, "S1"));
    EXPECT_TRUE(依業務代號取得業務資料(cs, "王一", true, "S1"));
    EXPECT_EQ(業務員名稱(cs, "S2"), "李二");
    EXPECT_EQ(業務員名稱(cs, "S9"), "");
}

}  // namespace
