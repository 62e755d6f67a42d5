// The record procedures of a declared table on a fixture of three tables: a
// master (代號, 簡稱, 備註), a slip table that holds the code, and a register
// that holds the code and the short name.

#include <gtest/gtest.h>

#include <functional>

#include "platform/records/查詢條件.h"
#include "platform/records/記錄定義.h"
#include "platform/records/記錄影像.h"
#include "platform/records/首筆鍵.h"
#include "support/暫存資料庫.h"

namespace {

// Gives a test its own database and a declaration d that it may alter before calling a procedure.
// The helpers open a connection of their own for each statement, apart from the procedures'
// connections, so they see what a procedure has committed and not what it still holds in a
// transaction.
class 記錄程序測試 : public ::testing::Test {
  protected:
    void SetUp() override {
        資料庫連線 cn(db.連線字串());
        cn.執行腳本(
            QStringLiteral("CREATE TABLE 主檔 (代號 TEXT PRIMARY KEY, 簡稱 TEXT, 備註 TEXT);"
                           "CREATE TABLE 單據 (單號 TEXT, 代號 TEXT);"
                           "CREATE TABLE 登錄 (序號 INTEGER, 代號 TEXT, 簡稱 TEXT);"
                           "CREATE TABLE 明細 (代號 TEXT, 品名 TEXT);"));
        d.表 = "主檔";
        d.鍵欄 = "代號";
        d.欄位 = {"代號", "簡稱", "備註"};
        d.不修剪 = {"備註"};
        // A rename carries the new code into both tables. The 登錄 entry also copies 簡稱, and that
        // copy follows the master even when the code stays the same.
        d.改名連動 = {{"單據", "代號"}, {"登錄", "代號", {{"簡稱", "簡稱"}}, false}};
        // A 單據 row with the code stops the delete, and the label here is what the caller gets back
        // as the reason. The 明細 rows below are no such obstacle: they go together with the record.
        d.使用中 = {{"單據", "代號", "進貨作業"}};
        d.連帶刪除表 = {{"明細", "代號"}};
    }
    QString cs() const { return db.連線字串(); }
    int 筆數(const QString& sql, const QVariantList& 參數 = {}) {
        資料庫連線 cn(cs());
        return cn.單值(sql, 參數).toInt();
    }
    void 執行(const QString& sql, const QVariantList& 參數 = {}) {
        資料庫連線 cn(cs());
        cn.執行(sql, 參數);
    }

    暫存資料庫 db{false};
    資料表定義 d;
};

TEST_F(記錄程序測試, InsertTrimsTextsButTheUntrimmedColumnsAndReadsBack) {
    記錄程序::新增(cs(), d, {{"代號", " A01 "}, {"簡稱", " 甲 "}, {"備註", " 行一\n"}});
    EXPECT_EQ(記錄程序::所有鍵(cs(), d), QStringList{"A01"});
    // The key handed in carries a blank that the stored one lacks. With no record under "A01 "
    // itself, the trimmed form finds A01.
    const auto r = 記錄程序::讀取(cs(), d, "A01 ");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->value("簡稱").toString(), "甲");
    EXPECT_EQ(r->value("備註").toString(), " 行一\n");
    EXPECT_FALSE(記錄程序::讀取(cs(), d, "ZZ"));
}

TEST_F(記錄程序測試, NullsReadAsEmptyTextsAndMissingColumnsWriteEmpty) {
    記錄程序::新增(cs(), d, {{"代號", "A01"}});
    // The procedure is not asked to write a Null, so one is planted directly. The read then covers
    // both cases: 簡稱 holds Null, 備註 was left out of the insert, and both come back as empty texts.
    執行("UPDATE 主檔 SET 簡稱 = NULL");
    const auto r = 記錄程序::讀取(cs(), d, "A01");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->value("簡稱").toString(), "");
    EXPECT_EQ(r->value("備註").toString(), "");
}

TEST_F(記錄程序測試, DuplicateKeyIsReportedAsSuch) {
    記錄程序::新增(cs(), d, {{"代號", "A01"}});
    try {
        記錄程序::新增(cs(), d, {{"代號", "A01"}});
        FAIL() << "no error";
    } catch (const 資料庫錯誤& e) {
        EXPECT_EQ(e.種類(), 錯誤種類::重複鍵);
    }
}

TEST_F(記錄程序測試, RenameCarriesTheCodeIntoTheDeclaredTables) {
    記錄程序::新增(cs(), d, {{"代號", "A01"}, {"簡稱", "甲"}});
    執行("INSERT INTO 單據 VALUES ('S1', 'A01')");
    執行("INSERT INTO 登錄 VALUES (1, 'A01', '甲')");
    // The old key is passed apart from the new values: A01 finds the rows, B01 replaces it in the
    // master, 單據 and 登錄, and 登錄 takes 乙 along with it.
    記錄程序::更新(cs(), d, "A01", {{"代號", "B01"}, {"簡稱", "乙"}});
    EXPECT_EQ(筆數("SELECT COUNT(*) FROM 主檔 WHERE 代號 = 'B01' AND 簡稱 = '乙'"), 1);
    EXPECT_EQ(筆數("SELECT COUNT(*) FROM 主檔 WHERE 代號 = 'A01'"), 0);
    EXPECT_EQ(筆數("SELECT COUNT(*) FROM 單據 WHERE 代號 = 'B01'"), 1);
    EXPECT_EQ(筆數("SELECT COUNT(*) FROM 登錄 WHERE 代號 = 'B01' AND 簡稱 = '乙'"), 1);
}

TEST_F(記錄程序測試, AChangeWithoutRenameCarriesOnlyTheAlwaysColumns) {
    記錄程序::新增(cs(), d, {{"代號", "A01"}, {"簡稱", "甲"}});
    執行("INSERT INTO 登錄 VALUES (1, 'A01', '甲')");
    記錄程序::更新(cs(), d, "A01", {{"代號", "A01"}, {"簡稱", "丙"}});
    EXPECT_EQ(筆數("SELECT COUNT(*) FROM 登錄 WHERE 代號 = 'A01' AND 簡稱 = '丙'"), 1);
}

TEST_F(記錄程序測試, RenameToATakenCodeLeavesEveryTableAsItWas) {
    for (bool 刪除再新增 : {false, true}) {
        SCOPED_TRACE(刪除再新增);
        d.修改時刪除再新增 = 刪除再新增;
        // Both passes of the loop share one database. An A01 left by the first pass would make the
        // second pass fail at its insert, before the rename is tried.
        執行("DELETE FROM 主檔");
        執行("DELETE FROM 單據");
        記錄程序::新增(cs(), d, {{"代號", "A01"}, {"簡稱", "甲"}});
        記錄程序::新增(cs(), d, {{"代號", "B01"}, {"簡稱", "乙"}});
        執行("INSERT INTO 單據 VALUES ('S1', 'A01')");
        // The change has to be all or nothing. A 單據 row moved to B01 ahead of the refusal would
        // from then on belong to the other record, with nothing left to tell it apart.
        EXPECT_THROW(記錄程序::更新(cs(), d, "A01", {{"代號", "B01"}, {"簡稱", "新"}}), 資料庫錯誤);
        EXPECT_EQ(筆數("SELECT COUNT(*) FROM 單據 WHERE 代號 = 'A01'"), 1);
        EXPECT_EQ(筆數("SELECT COUNT(*) FROM 主檔 WHERE 代號 = 'A01' AND 簡稱 = '甲'"), 1);
        EXPECT_EQ(筆數("SELECT COUNT(*) FROM 主檔 WHERE 代號 = 'B01' AND 簡稱 = '乙'"), 1);
    }
}

TEST_F(記錄程序測試, DeleteRefusesARecordInUseAndDeletesDependentRowsOtherwise) {
    記錄程序::新增(cs(), d, {{"代號", "A01"}});
    記錄程序::新增(cs(), d, {{"代號", "B01"}});
    執行("INSERT INTO 單據 VALUES ('S1', 'A01')");
    執行("INSERT INTO 明細 VALUES ('B01', 'x'), ('B01', 'y'), ('A01', 'z')");
    // A record in use is reported through the result and not by an exception, so a caller must
    // look at 使用中功能 before taking the delete as done.
    const auto 使用中 = 記錄程序::刪除(cs(), d, "A01");
    EXPECT_EQ(使用中.使用中功能, "進貨作業");
    EXPECT_EQ(使用中.筆數, 0);
    EXPECT_EQ(記錄程序::使用中訊息(使用中.使用中功能),
              "進貨作業中包含此筆相關資料, 故無法刪除資料!");
    EXPECT_EQ(筆數("SELECT COUNT(*) FROM 主檔"), 2);
    const auto 刪 = 記錄程序::刪除(cs(), d, " B01");
    // Counts the master row alone: the two 明細 rows of B01 went too but are not in the number. The
    // one 明細 row left is A01's.
    EXPECT_EQ(刪.筆數, 1);
    EXPECT_TRUE(刪.使用中功能.isEmpty());
    EXPECT_EQ(筆數("SELECT COUNT(*) FROM 明細"), 1);
    EXPECT_EQ(記錄程序::所有鍵(cs(), d), QStringList{"A01"});
}

struct 代號例 {
    QStringList 既有;
    QString 預期;
};

class 下一代號測試 : public ::testing::TestWithParam<代號例> {};

TEST_P(下一代號測試, ProposesFromTheHighestNumericTail) {
    EXPECT_EQ(下一代號(GetParam().既有), GetParam().預期);
}

// The new number keeps the width of the tail, so 0007 gives 0008, and grows when that is full, as
// A99 to A100. In A12B the closing letter is dropped but its place counts: 12 becomes 13, padded
// to A013. C10 ranks above C9 although text order says otherwise, yet the prefix goes before the
// number, so A05 and B01 give B02. A code without digits comes back unchanged.
INSTANTIATE_TEST_SUITE_P(代號, 下一代號測試,
                         ::testing::Values(代號例{{}, ""}, 代號例{{"V0001", "V0099"}, "V0100"},
                                           代號例{{"A99"}, "A100"}, 代號例{{"A12B"}, "A013"},
                                           代號例{{"ABC"}, "ABC"}, 代號例{{"0007"}, "0008"},
                                           代號例{{"C9", "C10"}, "C11"},
                                           代號例{{"C9", "C10", "C11"}, "C12"},
                                           代號例{{"9", "10"}, "11"}, 代號例{{"A05", "B01"}, "B02"},
                                           代號例{{" A01 ", "A02 "}, "A03"}));

TEST(下一流水號, CountsOnlyCodesOfThePrefixAndWidth) {
    EXPECT_EQ(下一流水號({}, "11305", 2), "1130501");
    // 113051X has a letter in its number and 113051 is one digit short, so neither counts. The
    // highest is 10 and the next 11.
    EXPECT_EQ(下一流水號({"1130509", "1130510", "113051X", "113051"}, "11305", 2), "1130511");
    // 99 is the last number two digits can hold. The empty text says that none is left, where
    // 11305100 would break the width.
    EXPECT_EQ(下一流水號({"1130599"}, "11305", 2), "");
}

// Two records give the same image exactly when the compared columns hold
// the same values: no shift of text across a boundary, no missing column
// passing for an empty one, other columns ignored.
TEST(記錄影像, EqualExactlyWhenTheComparedColumnsAgree) {
    const QStringList 欄{"甲", "乙"};
    const 記錄 基{{"甲", "ab"}, {"乙", "c"}, {"丙", "x"}};
    struct 案例 {
        const char* 名稱;
        記錄 另;
        bool 相同;
    };
    // The unequal rows are those a plain joining of values would let through: "ab" with "c" and
    // "a" with "bc" both join to "abc". The last row tries a value that looks like the image's own
    // marks between columns.
    const QVector<案例> 表{
        {"the same values", {{"甲", "ab"}, {"乙", "c"}}, true},
        {"a column outside the list differs", {{"甲", "ab"}, {"乙", "c"}, {"丙", "y"}}, true},
        {"text moved across the boundary", {{"甲", "a"}, {"乙", "bc"}}, false},
        {"a trailing blank", {{"甲", "ab "}, {"乙", "c"}}, false},
        {"a column missing", {{"甲", "ab"}}, false},
        {"missing against empty", {{"甲", "ab"}, {"乙", ""}}, false},
        {"a value that spells the next column", {{"甲", "ab1:乙"}, {"乙", "c"}}, false},
    };
    for (const auto& c : 表) {
        SCOPED_TRACE(c.名稱);
        EXPECT_EQ(記錄影像(基, 欄) == 記錄影像(c.另, 欄), c.相同);
    }
    EXPECT_NE(記錄影像({{"甲", ""}}, 欄), 記錄影像({}, 欄));
}

TEST_F(記錄程序測試, ImageComparedWithTheStoredRowInsideTheCallersTransaction) {
    記錄程序::新增(cs(), d, {{"代號", "A01"}, {"簡稱", "甲"}, {"備註", "行"}});
    // Taken over d.欄位, the same columns the comparison uses. An image made over another list would
    // not match even an untouched row.
    const QString 影像 = 記錄影像(*記錄程序::讀取(cs(), d, "A01"), d.欄位);
    // The comparison takes an open connection and not a connection string, so that a caller can
    // compare and write within one transaction.
    資料庫連線 cn(cs());
    EXPECT_EQ(記錄程序::比對影像(cn, d, "A01", 影像), 影像比對::相符);
    EXPECT_EQ(記錄程序::比對影像(cn, d, " A01 ", 影像), 影像比對::相符);
    // An empty image matches no stored row, so it reads as a change and not as a request to skip
    // the comparison.
    EXPECT_EQ(記錄程序::比對影像(cn, d, "A01", QString()), 影像比對::已異動);
    EXPECT_EQ(記錄程序::比對影像(cn, d, "ZZ", 影像), 影像比對::已刪除);
    {
        // Never committed: leaving the block undoes the update, and the comparison after it relies
        // on that.
        交易 t(cn);
        cn.執行("UPDATE 主檔 SET 備註 = '行 ' WHERE 代號 = 'A01'");
        // The untrimmed column's blank counts; the change is seen in the
        // transaction that made it.
        EXPECT_EQ(記錄程序::比對影像(cn, d, "A01", 影像), 影像比對::已異動);
    }
    EXPECT_EQ(記錄程序::比對影像(cn, d, "A01", 影像), 影像比對::相符);  // rolled back
    EXPECT_EQ(記錄程序::已被異動訊息(), "此筆資料已被其他使用者異動, 請先還原再修改!");
}

TEST_F(記錄程序測試, NextCodeOverAColumn) {
    for (const char* c : {"C9", "C10"}) 記錄程序::新增(cs(), d, {{"代號", c}});
    EXPECT_EQ(下一代號(cs(), "主檔", "代號"), "C11");
}

}  // namespace

TEST_F(記錄程序測試, 首筆鍵依條件找第一筆) {
    執行("INSERT INTO 主檔 (代號, 簡稱) VALUES ('B2', '同'), ('A1', '同'), ('C3', '異')");
    查詢條件 無;
    EXPECT_EQ(首筆鍵(cs(), "主檔", "代號", 無), "");  // no condition: nothing searched
    查詢條件 同;
    同.等於("簡稱", "同");
    EXPECT_EQ(首筆鍵(cs(), "主檔", "代號", 同, true), "A1");  // the lowest key
    // Without the last argument no order is promised, so either of the two matching rows is right.
    const QString 任一 = 首筆鍵(cs(), "主檔", "代號", 同);
    EXPECT_TRUE(任一 == "A1" || 任一 == "B2");
    查詢條件 無此;
    無此.等於("簡稱", "無");
    EXPECT_EQ(首筆鍵(cs(), "主檔", "代號", 無此), "");
}

// The next code of every master on the real tables never comes out wider
// than its column or its box: a code cut by the box, or one no clerk can
// type again, is refused with a message that names the column.
TEST(下一代號寬度, 各主檔代號不超過欄位或輸入框) {
    // The limit is the narrower of column and box. C999999999 has ten characters and its successor
    // C1000000000 eleven, too many for VARCHAR(10). With a box of 8, C9999999 is refused although
    // the column would still take the nine characters of C10000000. V99999998 passes because
    // V99999999 is no longer than it was.
    const struct {
        const char* 表;
        const char* 欄;
        int 框長;  // the key box's length (0: none)
        const char* 最高;
        const char* 結果;  // nullptr: refused
    } 例[] = {
        {"客戶資料", "客戶代號", 0, "C999999998", "C999999999"},
        {"客戶資料", "客戶代號", 0, "C999999999", nullptr},  // VARCHAR(10)
        {"業務資料", "業務員代號", 0, "S999999999", nullptr},
        {"片語資料", "代號", 0, "999999999Z", "1000000000"},
        {"片語資料", "代號", 0, "9999999999", nullptr},
        {"廠商資料", "廠商代號", 10, "V999999999", nullptr},  // TEXT: the box holds 10
        {"廠商資料", "廠商代號", 10, "V99999998", "V99999999"},
        {"員工資料", "員工代號", 10, "E999999999", nullptr},
        {"產品資料", "產品代號", 15, "P99999999999999", nullptr},
        {"產品資料", "產品代號", 15, "P9999999999998", "P9999999999999"},
        {"客戶資料", "客戶代號", 8, "C9999999", nullptr},  // the box narrower than the column
    };
    for (const auto& e : 例) {
        // A database for each case, so that the high code of one case cannot decide the next
        // number in another. Several cases use the same table.
        暫存資料庫 db;
        資料庫連線 cn(db.連線字串());
        // Table and column names cannot be bound as parameters and are put into the text, while
        // the code itself is bound.
        cn.執行(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(e.表, e.欄), {QString(e.最高)});
        const QString 名 = QString("%1 %2").arg(e.表, e.最高);
        if (e.結果) {
            EXPECT_EQ(下一代號(db.連線字串(), e.表, e.欄, e.框長), e.結果) << 名.toStdString();
            continue;
        }
        try {
            const QString n = 下一代號(db.連線字串(), e.表, e.欄, e.框長);
            ADD_FAILURE() << 名.toStdString() << " gave " << n.toStdString();
        } catch (const 資料庫錯誤& x) {
            EXPECT_TRUE(x.訊息().contains(QString("「%1」").arg(e.欄))) << x.訊息().toStdString();
        }
    }
    // The message says what and why.
    EXPECT_EQ(代號過長訊息("客戶代號", "C1000000000", 10),
              "無法產生新的「客戶代號」: 下一號 C1000000000 超過 10 個字元!");
}

// A converted file's padded code ('A01 ') beside the code itself ('A01'):
// each record is read, changed and deleted as itself, with the rows that
// name it; a row whose padded code is no record's own key ('A01  ', ' A01')
// is the trimmed record's. A lone padded record ('C01 ') is found by its
// code and has every form of it.
class 補空白代號 : public 記錄程序測試 {
  protected:
    void SetUp() override {
        記錄程序測試::SetUp();
        填入();
        // 單據 holds rows for the codes the tests delete. With the in-use rule in force those
        // deletes would be refused and never reach 明細.
        d.使用中.clear();
    }
    void 填入() {
        // Emptied first, because the tests call this again before each case to undo the one
        // before.
        for (const char* t : {"主檔", "單據", "明細", "登錄"})
            執行(QString("DELETE FROM %1").arg(t));
        執行("INSERT INTO 主檔 VALUES ('A01', '甲', ''), ('A01 ', '舊甲', ''), ('C01 ', '丙', '')");
        // Two of the five forms are not the key of a record: " A01" falls to A01, and C01 falls to
        // the lone padded "C01 ".
        for (const char* 碼 : {"A01", "A01 ", " A01", "C01", "C01 "}) {
            執行("INSERT INTO 單據 (單號, 代號) VALUES (?, ?)", {QString("S") + 碼, 碼});
            執行("INSERT INTO 明細 (品名, 代號) VALUES (?, ?)", {QString("D") + 碼, 碼});
        }
        執行("INSERT INTO 登錄 VALUES (1, 'A01', '甲'), (2, 'A01 ', '舊甲')");
    }
    // The codes of a table in order, bracketed, with a second column after "|".
    QStringList 列(const QString& 表, const QString& 第二欄 = {}) {
        資料庫連線 cn(cs());
        QStringList r;
        const QString 欄 = 第二欄.isEmpty() ? QString("代號") : "代號, " + 第二欄;
        // The blank sorts before letters and a shorter text before its longer form, so the
        // expected lists run " A01", "A01", "A01 ". The brackets make the blanks visible when a
        // comparison fails.
        for (auto rs = cn.查詢(QString("SELECT %1 FROM %2 ORDER BY 代號").arg(欄, 表)); !rs.eof();
             rs.MoveNext())
            r << "[" + rs.文字(0) + "]" + (第二欄.isEmpty() ? QString() : "|" + rs.文字(1));
        return r;
    }
};

TEST_F(補空白代號, 各自顯示修改刪除並帶走自己的資料列) {
    EXPECT_EQ(記錄程序::所有鍵(cs(), d), QStringList({"A01", "A01 ", "C01 "}));
    // The key is tried exactly as given before its trimmed form. Trimming first would show the
    // twin's 甲 here, and a later save would go to the wrong record.
    EXPECT_EQ(記錄程序::讀取(cs(), d, "A01 ")->value("簡稱").toString(), "舊甲");
    EXPECT_EQ(記錄程序::讀取(cs(), d, "A01")->value("簡稱").toString(), "甲");
    EXPECT_EQ(記錄程序::讀取(cs(), d, "C01")->value("簡稱").toString(), "丙");
    // Gives the key as the table holds it, which may differ from the code asked for.
    EXPECT_EQ(記錄程序::存放鍵(cs(), d, "C01").value_or("-"), "C01 ");

    const struct {
        const char* 名;
        std::function<void()> 做;
        QStringList 主檔, 單據, 明細, 登錄;
    } 案例[] = {
        {"the padded record changed: its key and the twin stay",
         [&] {
             const QString 影像 = 記錄程序::影像(cs(), d, "A01 ");
             QString 新影像;
             // The new values carry the trimmed code while the old key is padded. Since both trim
             // to A01 this is no rename, and the stored key keeps its blank. Writing A01 would
             // collide with the twin.
             記錄程序::更新(cs(), d, "A01 ", {{"代號", "A01"}, {"簡稱", "新甲"}}, 影像, &新影像);
             // The image handed back equals one read afresh, so a caller can go on to a second
             // save without reading the record again.
             EXPECT_EQ(新影像, 記錄程序::影像(cs(), d, "A01 "));
             EXPECT_EQ(記錄程序::讀取(cs(), d, "A01")->value("簡稱").toString(), "甲");
         },
         {"[A01]", "[A01 ]", "[C01 ]"},
         {"[ A01]", "[A01]", "[A01 ]", "[C01]", "[C01 ]"},
         {"[ A01]", "[A01]", "[A01 ]", "[C01]", "[C01 ]"},
         {"[A01]|甲", "[A01 ]|新甲"}},
        {"the padded record renamed: only its own rows follow",
         [&] {
             // One 單據 row and one 登錄 row, those with exactly "A01 ", move to B01. 明細 stays as it
             // was because it is declared for deletes and not for renames.
             記錄程序::更新(cs(), d, "A01 ", {{"代號", "B01"}, {"簡稱", "舊甲"}});
         },
         {"[A01]", "[B01]", "[C01 ]"},
         {"[ A01]", "[A01]", "[B01]", "[C01]", "[C01 ]"},
         {"[ A01]", "[A01]", "[A01 ]", "[C01]", "[C01 ]"},
         {"[A01]|甲", "[B01]|舊甲"}},
        {"the trimmed record renamed: the padded record's rows stay",
         [&] {
             // " A01" is no record's key and so counts as A01's. It moves along with "A01", which
             // is why 單據 ends with two B01 rows.
             記錄程序::更新(cs(), d, "A01", {{"代號", "B01"}, {"簡稱", "乙"}});
         },
         {"[A01 ]", "[B01]", "[C01 ]"},
         {"[A01 ]", "[B01]", "[B01]", "[C01]", "[C01 ]"},
         {"[ A01]", "[A01]", "[A01 ]", "[C01]", "[C01 ]"},
         {"[A01 ]|舊甲", "[B01]|乙"}},
        {"the trimmed record deleted: the padded record's rows stay",
         [&] { EXPECT_EQ(記錄程序::刪除(cs(), d, "A01").筆數, 1); },
         {"[A01 ]", "[C01 ]"},
         {"[ A01]", "[A01]", "[A01 ]", "[C01]", "[C01 ]"},
         {"[A01 ]", "[C01]", "[C01 ]"},
         {"[A01]|甲", "[A01 ]|舊甲"}},
        {"the padded record deleted: only its own rows go",
         [&] {
             // The image is read just before the delete and still matches, so the delete goes
             // through.
             EXPECT_EQ(記錄程序::刪除(cs(), d, "A01 ", 記錄程序::影像(cs(), d, "A01 ")).筆數, 1);
         },
         {"[A01]", "[C01 ]"},
         {"[ A01]", "[A01]", "[A01 ]", "[C01]", "[C01 ]"},
         {"[ A01]", "[A01]", "[C01]", "[C01 ]"},
         {"[A01]|甲", "[A01 ]|舊甲"}},
        {"a lone padded record deleted by its code: every form of it goes",
         [&] { EXPECT_EQ(記錄程序::刪除(cs(), d, "C01").筆數, 1); },
         {"[A01]", "[A01 ]"},
         {"[ A01]", "[A01]", "[A01 ]", "[C01]", "[C01 ]"},
         {"[ A01]", "[A01]", "[A01 ]"},
         {"[A01]|甲", "[A01 ]|舊甲"}},
    };
    for (const auto& c : 案例) {
        SCOPED_TRACE(c.名);
        填入();
        c.做();
        EXPECT_EQ(列("主檔"), c.主檔);
        EXPECT_EQ(列("單據"), c.單據);
        EXPECT_EQ(列("明細"), c.明細);
        EXPECT_EQ(列("登錄", "簡稱"), c.登錄);
    }
}

// A padded record's rows keep the record beside it deletable; its own rows
// keep it.
TEST_F(補空白代號, 使用中只看自己的資料列) {
    d.使用中 = {{"單據", "代號", "進貨作業"}};
    // Leaves the padded record's row as the one use in 單據. It trims to A01 too, but must not hold
    // back the record A01.
    執行("DELETE FROM 單據 WHERE 代號 <> 'A01 '");
    EXPECT_EQ(記錄程序::刪除(cs(), d, "A01 ").使用中功能, "進貨作業");
    EXPECT_EQ(記錄程序::刪除(cs(), d, "A01").筆數, 1);
    EXPECT_EQ(記錄程序::所有鍵(cs(), d), QStringList({"A01 ", "C01 "}));
}

// A code whose trimmed form a record holds, padded or not, is taken: as a
// new record and as a rename.
TEST_F(補空白代號, 去空白後已有的代號不可新增或改用) {
    const struct {
        const char* 名;
        std::function<void()> 做;
    } 案例[] = {
        {"new C01 beside C01 ",
         [&] {
             // To the primary key C01 and "C01 " are different texts, so the table alone would
             // accept this row. The refusal comes from comparing trimmed forms.
             記錄程序::新增(cs(), d, {{"代號", "C01"}});
         }},
        {"new A01 beside both",
         [&] {
             記錄程序::新增(cs(), d, {{"代號", " A01"}});
         }},
        {"A01 renamed to C01",
         [&] {
             記錄程序::更新(cs(), d, "A01", {{"代號", "C01"}});
         }},
    };
    for (const auto& c : 案例) {
        SCOPED_TRACE(c.名);
        try {
            c.做();
            ADD_FAILURE() << "stored";
        } catch (const 資料庫錯誤& e) {
            // The same kind as a true primary key clash, so callers need no second branch for
            // codes that differ by blanks.
            EXPECT_EQ(e.種類(), 錯誤種類::重複鍵);
        }
        // The refusal has left the master untouched, which also lets the next case start without
        // filling the tables again.
        EXPECT_EQ(列("主檔"), QStringList({"[A01]", "[A01 ]", "[C01 ]"}));
        EXPECT_EQ(列("單據").size(), 5);
    }
}
