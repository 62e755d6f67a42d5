// The employee records on a fixture database: the write forms, the pay
// derivation, the identity-number check; the save of a change that carries a
// new code into the five lists, the pay slips (key rebuilt) and the
// attendance records, all or nothing; the lost update refused; the delete
// refused while pay or attendance records hold the code; markers, captions.

#include <gtest/gtest.h>

#include <memory>

#include "payroll/personnel/員工資料.h"
#include "platform/database/資料庫.h"
#include "support/暫存資料庫.h"

namespace {

// Each amount has one spelling: outer blanks, leading zeros and trailing decimal zeros go, a bare
// point gains its 0, and empty becomes 0. Text from a second point on is dropped, so 1.2.3 gives
// 1.2.
TEST(員工資料寫入形式, 金額為純數字文字) {
    const struct {
        const char* 輸入;
        const char* 存入;
    } 例[] = {{"", "0"},         {"1200.50", "1200.5"}, {".5", "0.5"}, {"1.2.3", "1.2"},
              {" 30000 ", "30000"}, {"007", "7"},          {"0.000", "0"}};
    for (const auto& e : 例)
        EXPECT_EQ(員工資料::數字文字(QString::fromUtf8(e.輸入)), QString::fromUtf8(e.存入))
            << e.輸入;
}

// A six-digit date gains a leading zero (990101 to 0990101), a seven-digit one stays, and the
// four-digit 6501 passes through unchanged, since tidying does not judge dates; the write refuses
// bad ones.
TEST(員工資料寫入形式, 整理修剪文字補零日期) {
    記錄 畫面{{"員工代號", " A1 "}, {"員工姓名", " 王小明 "}, {"到職日期", "990101"},
              {"離職日期", "1130101"}, {"出生日期", "6501"},   {"月薪", "30000.00"},
              {"日月薪", " 月薪 "}};
    const 記錄 r = 員工資料::整理(畫面);
    EXPECT_EQ(r.value("員工代號").toString(), "A1");
    EXPECT_EQ(r.value("員工姓名").toString(), "王小明");
    EXPECT_EQ(r.value("到職日期").toString(), "0990101");
    EXPECT_EQ(r.value("離職日期").toString(), "1130101");
    EXPECT_EQ(r.value("出生日期").toString(), "6501");
    EXPECT_EQ(r.value("月薪").toString(), "30000");
    EXPECT_EQ(r.value("日月薪").toString(), "月薪");
    // Columns absent from the input are filled in: an amount with 0, a text with the empty string.
    EXPECT_EQ(r.value("全勤獎金").toString(), "0");
    EXPECT_EQ(r.value("其他減項4").toString(), "0");
    EXPECT_EQ(r.value("通訊地址").toString(), "");
    // Seven keys went in and 47 come out, so a record from here can be written without a check for
    // missing columns. Adding or removing a form column changes this count.
    EXPECT_EQ(r.size(), 47);
}

// Daily pay is the monthly pay over 30, rounded to a whole number; hourly pay is the monthly pay
// over 240, to two decimals. For 45 that is 1.5, giving 2, and 0.1875, giving 0.19.
TEST(員工資料薪資推算, 由月薪推算日薪時薪) {
    const struct {
        const char* 月薪;
        const char* 日薪;
        const char* 時薪;
    } 例[] = {{"30000", "1000", "125"}, {"26000", "867", "108.33"}, {"27000", "900", "112.5"},
              {"45", "2", "0.19"},      {"", "0", "0"},            {"31000", "1033", "129.17"}};
    for (const auto& e : 例) {
        const auto p = 員工資料::由月薪推算(QString::fromUtf8(e.月薪));
        EXPECT_EQ(p.日薪, QString::fromUtf8(e.日薪)) << e.月薪;
        EXPECT_EQ(p.時薪, QString::fromUtf8(e.時薪)) << e.月薪;
    }
    EXPECT_EQ(員工資料::由日薪推算時薪("900"), "112.5");
    // Starting from the daily pay divides the rounded figure by 8: 867 / 8 = 108.375, giving
    // 108.38. The monthly route gives 108.33 for the same employee, so the two are not
    // interchangeable.
    EXPECT_EQ(員工資料::由日薪推算時薪("867"), "108.38");
}

// The letter becomes two digits and the weighted sum must be a multiple of 10: A123456789 sums to
// 130, while a last digit of 8 gives 129. Only a letter followed by 1, 2 or 8 and eight more
// digits is seen to be checked here; A323456789 sums to 146 and still passes, as do empty and
// other shapes.
TEST(員工資料身份證號, 檢查碼) {
    const struct {
        const char* 號碼;
        bool 有效;
    } 例[] = {{"A123456789", true},  {"A123456788", false}, {"F131104093", true},
              {"F131104094", false}, {"B823456780", false}, {"", true},
              {"A12345678", true},   {"A323456789", true},  {"1234567890", true},
              {"AB23456789", true}};
    for (const auto& e : 例)
        EXPECT_EQ(員工資料::身份證號有效(QString::fromUtf8(e.號碼)), e.有效) << e.號碼;
}

// Employees go in through the service under test, while related rows and outside changes go in by
// plain SQL, so a test can set up states the form would not write. Each helper opens its own
// connection.
class 員工資料測試 : public ::testing::Test {
  protected:
    // Held by pointer so that a test looping over cases can swap in an empty database. Call cs()
    // afresh after a swap, because the connection string belongs to the current one.
    std::unique_ptr<暫存資料庫> db = std::make_unique<暫存資料庫>();
    QString cs() const { return db->連線字串(); }

    記錄 員工(const QString& 代號, const QString& 姓名) {
        return 員工資料::整理({{"員工代號", 代號}, {"員工姓名", 姓名}, {"月薪", "30000"}});
    }
    void 新增(const QString& 代號, const QString& 姓名) {
        員工資料::寫入(cs(), true, {}, {}, 員工(代號, 姓名));
    }
    // The code must be stored already: the result is dereferenced at once.
    記錄 讀(const QString& 代號) {
        return *記錄程序::讀取(cs(), 員工資料::資料表(), 代號);
    }
    int 筆數(const QString& 表, const QString& 代號) {
        資料庫連線 cn(cs());
        // A table name cannot be a bound parameter, so it is put into the text; the code is bound.
        return cn.單值(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE 員工代號 = ?").arg(表), {代號})
            .toInt();
    }
    void 執行(const QString& sql, const QVariantList& p = {}) {
        資料庫連線 cn(cs());
        cn.執行(sql, p);
    }
    // A row in each of the ten tables that hold the code.
    void 加入全部相關(const QString& 代號, const QString& 單號字首) {
        執行("INSERT INTO 員工學歷 (學校名稱, 員工代號, 序) VALUES ('校', ?, 1)", {代號});
        執行("INSERT INTO 員工經歷 (公司名稱, 員工代號, 序) VALUES ('司', ?, 1)", {代號});
        執行("INSERT INTO 員工特休 (年度, 特休天數, 員工代號) VALUES ('113', '7', ?)", {代號});
        執行("INSERT INTO 員工家庭 (姓名, 員工代號, 序) VALUES ('母', ?, 1)", {代號});
        執行("INSERT INTO 員工調薪 (年度, 員工代號, 序) VALUES ('1130101', ?, 1)", {代號});
        // The blanks around the pay month are deliberate: the slip number holds the trimmed date
        // plus the code, so a rebuilt key shows whether the month was trimmed.
        執行("INSERT INTO 發薪資料 (薪資單號, 薪資月份, 員工代號) VALUES (?, ' 1130105 ', ?)",
             {"1130105" + 代號, 代號});
        執行("INSERT INTO 加班資料 (加班單號, 員工代號, 員工姓名) VALUES (?, ?, '舊名')",
             {單號字首 + "1", 代號});
        執行("INSERT INTO 遲到資料 (遲到單號, 員工代號, 員工姓名) VALUES (?, ?, '舊名')",
             {單號字首 + "1", 代號});
        執行("INSERT INTO 請假資料 (請假單號, 員工代號, 員工姓名) VALUES (?, ?, '舊名')",
             {單號字首 + "1", 代號});
    }
    // The nine related tables and the employee table itself, which 加入全部相關 does not fill; call 新增
    // first.
    const QStringList 全部表{"員工學歷", "員工經歷", "員工特休", "員工家庭", "員工調薪",
                             "發薪資料", "加班資料", "遲到資料", "請假資料", "員工資料"};
};

TEST_F(員工資料測試, 新增不寫保險欄位) {
    新增("A1", "甲");
    資料庫連線 cn(cs());
    const 資料集 rs = cn.查詢("SELECT 加保日期1, 加保金額12, 勞健保轉出日2, 日薪 FROM 員工資料");
    ASSERT_EQ(rs.RecordCount(), 1);
    // Null, not empty or 0, shows that the insert left the insurance columns out.
    EXPECT_TRUE(rs.值(0).isNull());
    EXPECT_TRUE(rs.值(1).isNull());
    EXPECT_TRUE(rs.值(2).isNull());
    // The fixture gives only a monthly pay of 30000, yet the daily pay is stored as 0: writing
    // does not derive it.
    EXPECT_EQ(rs.文字(3), "0");
}

TEST_F(員工資料測試, 改名帶到十個表並重組薪資單號) {
    新增("A1", "甲");
    新增("B1", "乙");
    加入全部相關("A1", "X");
    執行("UPDATE 員工資料 SET 加保金額1 = '1200' WHERE 員工代號 = 'A1'");
    // The row as read is handed back on saving, where it is compared with the stored one, so it
    // must be read before any edit.
    const 記錄 原值 = 讀("A1");
    記錄 新 = 原值;
    新["員工代號"] = "C1";
    新["員工姓名"] = "甲改";
    員工資料::寫入(cs(), false, "A1", 原值, 新);
    for (const QString& t : 全部表) {
        EXPECT_EQ(筆數(t, "A1"), 0) << t.toStdString();
        EXPECT_EQ(筆數(t, "C1"), 1) << t.toStdString();
    }
    資料庫連線 cn(cs());
    // ' 1130105 ' is trimmed and joined to the new code, giving 1130105C1.
    EXPECT_EQ(cn.單值("SELECT 薪資單號 FROM 發薪資料").toString(), "1130105C1");
    for (const char* t : {"加班資料", "遲到資料", "請假資料"})
        EXPECT_EQ(cn.單值(QStringLiteral("SELECT 員工姓名 FROM %1").arg(QString::fromUtf8(t)))
                      .toString(),
                  "甲改");
    // The insurance columns are not the form's: kept.
    EXPECT_EQ(cn.單值("SELECT 加保金額1 FROM 員工資料 WHERE 員工代號 = 'C1'").toString(), "1200");
}

TEST_F(員工資料測試, 未改名仍寫姓名到出勤不動附屬表) {
    新增("A1", "甲");
    加入全部相關("A1", "X");
    const 記錄 原值 = 讀("A1");
    記錄 新 = 原值;
    新["員工姓名"] = "新名";
    員工資料::寫入(cs(), false, "A1", 原值, 新);
    資料庫連線 cn(cs());
    EXPECT_EQ(cn.單值("SELECT 員工姓名 FROM 請假資料").toString(), "新名");
    EXPECT_EQ(cn.單值("SELECT 薪資單號 FROM 發薪資料").toString(), "1130105A1");
}

TEST_F(員工資料測試, 改成已有代號全部復原) {
    新增("A1", "甲");
    新增("B1", "乙");
    加入全部相關("A1", "X");
    const 記錄 原值 = 讀("A1");
    記錄 新 = 原值;
    新["員工代號"] = "B1";
    try {
        員工資料::寫入(cs(), false, "A1", 原值, 新);
        FAIL() << "a taken code was accepted";
    } catch (const 資料庫錯誤& e) {
        EXPECT_EQ(e.種類(), 錯誤種類::重複鍵);
    }
    // The count for A1 must be 1 in every table, which a rename stopped halfway would break.
    for (const QString& t : 全部表) EXPECT_EQ(筆數(t, "A1"), 1) << t.toStdString();
    EXPECT_EQ(筆數("員工資料", "B1"), 1);
    EXPECT_EQ(筆數("發薪資料", "B1"), 0);
}

// The form's checks hold in the service for every caller, new and changed
// alike: nothing is written and the stored row stays as it was.
TEST_F(員工資料測試, 空白代號姓名日期與身份證號在服務中拒絕) {
    新增("A1", "甲");
    const 記錄 原值 = 讀("A1");
    const struct {
        const char* 欄;
        // The bad dates fail in different ways: 1131399 has month 13, 11301 has no day, and
        // 0650230 is 30 February.
        const char* 值;
        const char* 訊息;
    } 例[] = {
        {"員工代號", " ", "「員工代號」、「員工姓名」欄位不可為空白!"},
        {"員工姓名", "", "「員工代號」、「員工姓名」欄位不可為空白!"},
        {"到職日期", "1131399", "「到職日期」輸入錯誤!"},
        {"離職日期", "11301", "「離職日期」輸入錯誤!"},
        {"出生日期", "0650230", "「出生日期」輸入錯誤!"},
        {"身份證號", "A123456788", "「身份證號」輸入錯誤!"},
    };
    for (const auto& e : 例) {
        SCOPED_TRACE(e.欄);
        for (const bool 新 : {true, false}) {
            // A new record uses the unused code B9, so a row that slipped through would be counted
            // below; a change starts from the stored A1.
            記錄 r = 新 ? 員工("B9", "乙") : 原值;
            r[QString::fromUtf8(e.欄)] = QString::fromUtf8(e.值);
            try {
                員工資料::寫入(cs(), 新, 新 ? QString() : QStringLiteral("A1"), 新 ? 記錄{} : 原值, r);
                ADD_FAILURE() << "written";
            } catch (const 資料庫錯誤& x) {
                EXPECT_EQ(x.訊息(), QString::fromUtf8(e.訊息));
            }
        }
    }
    EXPECT_EQ(筆數("員工資料", "B9"), 0);
    EXPECT_EQ(讀("A1"), 原值);
    // Empty dates pass, as the form lets them.
    記錄 r = 員工("B9", "乙");
    r["身份證號"] = "A123456789";
    員工資料::寫入(cs(), true, {}, {}, r);
    EXPECT_EQ(筆數("員工資料", "B9"), 1);
}

TEST_F(員工資料測試, 他人異動後拒絕更新不寫入) {
    新增("A1", "甲");
    const 記錄 原值 = 讀("A1");
    // Another workstation changes the pay meanwhile.
    執行("UPDATE 員工資料 SET 月薪 = '45000' WHERE 員工代號 = 'A1'");
    記錄 新 = 原值;
    // Only the name is edited here and only the pay was changed elsewhere. The save is still
    // refused, so the comparison is not limited to the edited fields.
    新["員工姓名"] = "我的";
    try {
        員工資料::寫入(cs(), false, "A1", 原值, 新);
        FAIL() << "a lost update was written";
    } catch (const 資料庫錯誤& e) {
        EXPECT_EQ(e.訊息(), 員工資料::已被異動訊息());
    }
    const 記錄 現 = 讀("A1");
    EXPECT_EQ(現.value("月薪").toString(), "45000");
    EXPECT_EQ(現.value("員工姓名").toString(), "甲");
}

TEST_F(員工資料測試, 已刪除之員工更新失敗) {
    新增("A1", "甲");
    const 記錄 原值 = 讀("A1");
    執行("DELETE FROM 員工資料");
    // Old and new values are the same, so the missing row alone causes the error, and the save
    // must not insert it again.
    EXPECT_THROW(員工資料::寫入(cs(), false, "A1", 原值, 原值), 資料庫錯誤);
    EXPECT_EQ(筆數("員工資料", "A1"), 0);
}

TEST_F(員工資料測試, 刪除遇使用中拒絕) {
    const struct {
        const char* 表;
        const char* sql;
    } 例[] = {{"發薪資料", "INSERT INTO 發薪資料 (薪資單號, 員工代號) VALUES ('1A1', 'A1')"},
              {"加班資料", "INSERT INTO 加班資料 (加班單號, 員工代號) VALUES ('1', 'A1')"},
              {"遲到資料", "INSERT INTO 遲到資料 (遲到單號, 員工代號) VALUES ('1', 'A1')"},
              {"請假資料", "INSERT INTO 請假資料 (請假單號, 員工代號) VALUES ('1', 'A1')"}};
    for (const auto& e : 例) {
        // A fresh database for each case leaves one table holding the code, so each table is shown
        // to block the delete by itself.
        db = std::make_unique<暫存資料庫>();
        新增("A1", "甲");
        執行("INSERT INTO 員工學歷 (學校名稱, 員工代號, 序) VALUES ('校', 'A1', 1)");
        執行(QString::fromUtf8(e.sql));
        const auto r = 記錄程序::刪除(cs(), 員工資料::資料表(), "A1");
        // A refusal comes back in the result, not as an exception, so callers must look at this
        // field.
        EXPECT_FALSE(r.使用中功能.isEmpty()) << e.表;
        EXPECT_EQ(筆數("員工資料", "A1"), 1) << e.表;
        // The schooling row would go with a successful delete; it must survive a refused one.
        EXPECT_EQ(筆數("員工學歷", "A1"), 1) << e.表;
    }
}

TEST_F(員工資料測試, 刪除連帶五個附屬表) {
    新增("A1", "甲");
    新增("B1", "乙");
    執行("INSERT INTO 員工學歷 (學校名稱, 員工代號, 序) VALUES ('校', 'A1', 1)");
    執行("INSERT INTO 員工特休 (年度, 員工代號) VALUES ('113', 'A1')");
    // A row of another employee shows that the cascade is limited to the deleted code.
    執行("INSERT INTO 員工調薪 (年度, 員工代號, 序) VALUES ('1', 'B1', 1)");
    const auto r = 記錄程序::刪除(cs(), 員工資料::資料表(), "A1");
    EXPECT_TRUE(r.使用中功能.isEmpty());
    for (const QString& t : 員工資料::附屬表()) EXPECT_EQ(筆數(t, "A1"), 0) << t.toStdString();
    EXPECT_EQ(筆數("員工調薪", "B1"), 1);
}

TEST_F(員工資料測試, 附屬狀態) {
    新增("A1", "甲");
    auto s = 員工資料::讀取附屬狀態(cs(), " A1 ");
    EXPECT_EQ(s.清單, QVector<bool>(5, false));
    EXPECT_FALSE(s.勞健保);
    執行("INSERT INTO 員工特休 (年度, 員工代號) VALUES ('113', 'A1')");
    // The first insurance date is only blanks and the second is filled: one non-blank column is
    // enough to set the flag.
    執行("UPDATE 員工資料 SET 勞健保轉出日2 = '1130101', 加保日期1 = '  '");
    s = 員工資料::讀取附屬狀態(cs(), "A1");
    EXPECT_EQ(s.清單, (QVector<bool>{false, false, true, false, false}));
    EXPECT_TRUE(s.勞健保);
}

TEST_F(員工資料測試, 加減項名稱) {
    auto n = 員工資料::讀取加減項名稱(cs());
    // With no caption row stored, the list still has its eight entries, all empty, so callers can
    // index it by position.
    EXPECT_EQ(n.加項, QStringList(8));
    執行("INSERT INTO 自訂加項 (加項2, 加項5, 加項7) VALUES (' 交通費 ', '伙食', '   ')");
    執行("INSERT INTO 自訂減項 (減項1) VALUES ('借支')");
    n = 員工資料::讀取加減項名稱(cs());
    // Captions are trimmed and keep their column's place: 加項2 lands at index 1, and the all-blank
    // 加項7 becomes empty.
    EXPECT_EQ(n.加項, (QStringList{"", "交通費", "", "", "伙食", "", "", ""}));
    EXPECT_EQ(n.減項, (QStringList{"借支", "", "", ""}));
}

// The digits at the end go up by one and keep their width until they overflow: A0009 gives A0010,
// E99 gives E100. The largest is chosen by number, so 9 and 10 give 11, although 9 sorts later as
// text. A code without digits comes back as it is, and an empty table gives an empty string.
TEST_F(員工資料測試, 下一代號依數字) {
    const struct {
        QStringList 代號;
        const char* 下一;
    } 例[] = {{{"A0009"}, "A0010"}, {{"0999"}, "1000"}, {{"E99"}, "E100"},
              {{"9", "10"}, "11"},   {{"ABC"}, "ABC"},  {{}, ""}};
    for (const auto& e : 例) {
        db = std::make_unique<暫存資料庫>();
        for (const QString& c : e.代號) 新增(c, "甲");
        EXPECT_EQ(下一代號(cs(), "員工資料", "員工代號"), QString::fromUtf8(e.下一));
    }
}

}  // namespace
