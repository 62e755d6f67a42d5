// The employee's lists, insurance enrolments and pickers on fixture
// databases: the lists replaced whole and numbered, refused when changed
// elsewhere meanwhile or when the employee is gone, a repeated year; the
// cell rules (years, days, amounts); the insurance write forms, the trimmed
// key, the missing row and the lost update; the two pick lists with their
// fallback, pay date, resigned people and keys holding wildcards.

#include <gtest/gtest.h>

#include <memory>

#include "payroll/personnel/人事挑選清單.h"
#include "payroll/personnel/員工勞健保.h"
#include "payroll/personnel/員工名冊.h"
#include "payroll/personnel/員工清單.h"
#include "payroll/personnel/員工資料.h"
#include "platform/database/資料庫.h"
#include "support/暫存資料庫.h"

namespace {

using 員工清單::種類;
using 列表 = QVector<QStringList>;

class 人事附屬測試 : public ::testing::Test {
  protected:
    std::unique_ptr<暫存資料庫> db = std::make_unique<暫存資料庫>();
    QString cs() const { return db->連線字串(); }

    void 執行(const QString& sql, const QVariantList& p = {}) {
        資料庫連線 cn(cs());
        cn.執行(sql, p);
    }
    void 新增(const QString& 代號, const QString& 姓名, const QString& 離職 = {}) {
        員工資料::寫入(
            cs(), true, {}, {},
            員工資料::整理({{"員工代號", 代號}, {"員工姓名", 姓名}, {"離職日期", 離職}}));
    }
    資料集 查(const QString& sql, const QVariantList& p = {}) {
        資料庫連線 cn(cs());
        return cn.查詢(sql, p);
    }
    QStringList 清單(const 挑選清單::清單查詢& q) {
        資料庫連線 cn(cs());
        const 資料集 rs = 挑選清單::執行(cn, q);
        QStringList r;
        for (const auto& 列 : rs.全部列()) r << 列.value(0).toString();
        return r;
    }
};

TEST_F(人事附屬測試, 清單整批取代並重新編序) {
    新增("A1", "甲");
    執行(
        "INSERT INTO 員工經歷 (公司名稱, 職稱, 薪資, 在職期間, 員工代號, 序) "
        "VALUES ('舊司', '員', '100', '', 'A1', 7)");
    const 列表 原 = 員工清單::讀取(cs(), 種類::經歷, " A1 ");
    ASSERT_EQ(原, (列表{{"舊司", "員", "100", ""}}));
    const int n = 員工清單::儲存(cs(), 種類::經歷, "A1 ", 原,
                                 {{" 新司 ", "經理", "30000.6", "三年"}, {"舊司", "員", "", ""}});
    EXPECT_EQ(n, 2);
    const 資料集 rs =
        查("SELECT 公司名稱, 薪資, 序 FROM 員工經歷 WHERE 員工代號 = 'A1' ORDER BY 序");
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.列(0).value(0).toString(), "新司");
    EXPECT_EQ(rs.列(0).value(1).toString(), "30000.6");  // the value as typed
    EXPECT_EQ(rs.列(0).value(2).toInt(), 1);
    EXPECT_EQ(rs.列(1).value(1).toString(), "0");  // an empty amount
    EXPECT_EQ(rs.列(1).value(2).toInt(), 2);
    // An empty list removes every row.
    員工清單::儲存(cs(), 種類::經歷, "A1", 員工清單::讀取(cs(), 種類::經歷, "A1"), {});
    EXPECT_EQ(查("SELECT COUNT(*) FROM 員工經歷").列(0).value(0).toInt(), 0);
}

TEST_F(人事附屬測試, 特休依年度存放重複年度全部還原) {
    新增("A1", "甲");
    員工清單::儲存(cs(), 種類::特休, "A1", {}, {{"095", "7.50", "2", "5.5"}, {"096", "", "", ""}});
    EXPECT_EQ(員工清單::讀取(cs(), 種類::特休, "A1"),
              (列表{{"095", "7.5", "2", "5.5"}, {"096", "0", "0", "0"}}));
    const 列表 原 = 員工清單::讀取(cs(), 種類::特休, "A1");
    try {
        員工清單::儲存(cs(), 種類::特休, "A1", 原,
                       {{"097", "1", "0", "1"}, {"097", "2", "0", "2"}});
        FAIL() << "a repeated year was stored";
    } catch (const 資料庫錯誤& e) {
        EXPECT_EQ(e.種類(), 錯誤種類::重複鍵);
    }
    EXPECT_EQ(員工清單::讀取(cs(), 種類::特休, "A1"), 原);
}

TEST_F(人事附屬測試, 兩個工作站同一員工後存者被拒) {
    新增("A1", "甲");
    員工清單::儲存(cs(), 種類::特休, "A1", {}, {{"113", "7", "0", "7"}});
    // Both open the list; a leave slip books two days meanwhile.
    const 列表 甲看見 = 員工清單::讀取(cs(), 種類::特休, "A1");
    執行("UPDATE 員工特休 SET 已休天數 = '2', 剩餘天數 = '5' WHERE 員工代號 = 'A1'");
    try {
        員工清單::儲存(cs(), 種類::特休, "A1", 甲看見, {{"113", "10", "0", "10"}});
        FAIL() << "the booked leave was undone";
    } catch (const 資料庫錯誤& e) {
        EXPECT_EQ(e.訊息(), "此筆員工資料已被其他使用者異動, 請取消後重新開啟!");
    }
    EXPECT_EQ(員工清單::讀取(cs(), 種類::特休, "A1"), (列表{{"113", "7", "2", "5"}}));
    // The employee deleted elsewhere: nothing written for a code that is gone.
    執行("DELETE FROM 員工資料 WHERE 員工代號 = 'A1'");
    EXPECT_THROW(員工清單::儲存(cs(), 種類::學歷, "A1", {}, {{"校", "", ""}}), 資料庫錯誤);
    EXPECT_EQ(查("SELECT COUNT(*) FROM 員工學歷").列(0).value(0).toInt(), 0);
}

TEST(人事清單格式, 年度天數金額) {
    const struct {
        const char* 輸入;
        const char* 補零;
        bool 有效;
    } 年[] = {{"95", "095", true}, {"5", "5", false},    {"2006", "2006", false},
              {"", "", false},     {"113", "113", true}, {"9a", "9a", false}};
    for (const auto& e : 年) {
        const QString t = 員工清單::補零年度(QString::fromUtf8(e.輸入));
        EXPECT_EQ(t, QString::fromUtf8(e.補零)) << e.輸入;
        EXPECT_EQ(員工清單::年度有效(t), e.有效) << e.輸入;
    }
    EXPECT_EQ(員工清單::天數文字("10.1234"), "10.123");
    EXPECT_EQ(員工清單::天數文字("7.50"), "7.5");
    EXPECT_EQ(員工清單::天數文字(""), "0");
    EXPECT_EQ(員工清單::剩餘天數("7.5", "2"), "5.5");
    EXPECT_EQ(員工清單::剩餘天數("0.3", "0.1"), "0.2");
    EXPECT_EQ(員工清單::整數文字("30000.6"), "30001");
    EXPECT_EQ(員工清單::整數文字("-500"), "-500");
    EXPECT_EQ(員工清單::整數文字("abc"), "abc");
    EXPECT_EQ(員工清單::調整後薪資("30000", "-500"), "29500");
}

TEST_F(人事附屬測試, 勞健保寫入形式與標示) {
    新增("A1", "甲");
    auto 原 = 員工勞健保::讀取(cs(), " A1 ");
    ASSERT_TRUE(原);
    QStringList 值(26);
    值[0] = "1130101";
    值[12] = "001200";  // 加保金額1
    值[13] = "000";     // 加保金額2
    值[14] = "12abc";   // 加保金額3
    值[15] = "9999999999";
    值[25] = " 1130301 ";  // 勞健保轉出日2
    員工勞健保::儲存(cs(), "A1  ", *原, 值);
    const 資料集 rs =
        查("SELECT 加保日期1, 加保日期2, 加保金額1, 加保金額2, 加保金額3, 加保金額4, "
           "勞健保轉出日2 FROM 員工資料 WHERE 員工代號 = 'A1'");
    EXPECT_EQ(rs.文字(0), "1130101");
    EXPECT_FALSE(rs.值(1).isNull());  // an empty date is the empty text
    EXPECT_EQ(rs.文字(1), "");
    EXPECT_EQ(rs.文字(2), "1200");
    EXPECT_TRUE(rs.值(3).isNull());
    EXPECT_EQ(rs.文字(4), "12");
    EXPECT_EQ(rs.文字(5), "9999999999");
    EXPECT_EQ(rs.文字(6), "1130301");
    QStringList 空(26);
    EXPECT_FALSE(員工勞健保::有資料(空));
    空[13] = "000";
    EXPECT_FALSE(員工勞健保::有資料(空));
    空[25] = "1130301";
    EXPECT_TRUE(員工勞健保::有資料(空));
}

TEST_F(人事附屬測試, 勞健保找不到或已被異動時不寫) {
    新增("A1", "甲");
    const QStringList 原 = *員工勞健保::讀取(cs(), "A1");
    QStringList 值(26);
    值[0] = "1130101";
    try {
        員工勞健保::儲存(cs(), "B9", 原, 值);
        FAIL() << "a missing row counted as saved";
    } catch (const 資料庫錯誤& e) {
        EXPECT_EQ(e.訊息(), "此筆資料已不存在(可能已被其他使用者刪除), 無法更新!");
    }
    EXPECT_FALSE(員工勞健保::讀取(cs(), "B9"));
    執行("UPDATE 員工資料 SET 加保金額7 = '800' WHERE 員工代號 = 'A1'");
    try {
        員工勞健保::儲存(cs(), "A1", 原, 值);
        FAIL() << "the other workstation's amount was lost";
    } catch (const 資料庫錯誤& e) {
        EXPECT_EQ(e.訊息(), "此筆員工資料已被其他使用者異動, 請取消後重新開啟!");
    }
    EXPECT_EQ(員工勞健保::讀取(cs(), "A1")->value(0), "");
    EXPECT_EQ(員工勞健保::讀取(cs(), "A1")->value(18), "800");
}

TEST_F(人事附屬測試, 員工挑選清單) {
    新增("A10", "王大明");
    新增("B21", "李小華");
    新增("C30", "王小美", "1130101");  // resigned
    新增("D%1", "陳'一");
    執行(
        "INSERT INTO 發薪資料 (薪資單號, 薪資月份, 員工代號) VALUES ('1130105A10', '1130105', "
        "'A10')");
    執行(
        "INSERT INTO 發薪資料 (薪資單號, 薪資月份, 員工代號) VALUES ('1130205B21', '1130205', "
        "'B21')");
    const struct {
        const char* 鍵;
        const char* 發薪日期;
        QStringList 列;
    } 例[] = {
        {"", "", {"A10", "B21", "D%1"}},
        {"王", "", {"A10"}},                 // the resigned 王小美 never listed
        {" 1 ", "", {"A10", "B21", "D%1"}},  // trimmed, anywhere in the code
        {"21", "", {"B21"}},
        {"zz", "", {"A10", "B21", "D%1"}},  // nobody: all of them
        {"%", "", {"D%1"}},                 // a literal percent sign
        {"'", "", {"D%1"}},                 // an apostrophe in the name
        {"", "1130105", {"B21", "D%1"}},    // A10 has a slip of that date
        {"A", "1130105", {"B21", "D%1"}},   // the key finds only A10: all without a slip
        {"B", "1130105", {"B21"}},
    };
    for (const auto& e : 例)
        EXPECT_EQ(清單(人事挑選清單::員工清單查詢(QString::fromUtf8(e.鍵),
                                                  QString::fromUtf8(e.發薪日期))),
                  e.列)
            << e.鍵 << " / " << e.發薪日期;
    // The 35 columns by position: the pay defaults of the picked employee.
    資料庫連線 cn(cs());
    const 資料集 rs = 挑選清單::執行(cn, 人事挑選清單::員工清單查詢("A10"));
    ASSERT_EQ(rs.欄位數(), 35);
    EXPECT_EQ(rs.欄位名稱(), 人事挑選清單::員工欄位());
    EXPECT_EQ(rs.欄位名稱()[12], "其他加項1");
    EXPECT_EQ(rs.欄位名稱()[27], "其他減項1");
    EXPECT_EQ(rs.欄位名稱()[31], "其他加項5");
    EXPECT_EQ(rs.文字(3), "0");  // 月薪 as stored
    // No work table is written to list the employees without a slip.
    EXPECT_FALSE(cn.資料表存在("發薪資料_暫存"));
}

TEST_F(人事附屬測試, 業務轉員工清單) {
    執行(
        "INSERT INTO 業務資料 (業務員代號, 業務員名稱, 到職日期, 身份證字號, 出生日期, 電話1, "
        "行動電話, 通訊地址, 戶籍地址) VALUES ('S1', '張三', '1100101', 'A123456789', '0700101', "
        "'02-1', '09-1', '台北', '新北')");
    執行("INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES ('S2', '李四')");
    執行(
        "INSERT INTO 業務資料 (業務員代號, 業務員名稱, 離職日期) VALUES ('S3', '王五', '1120101')");
    新增("S2", "李四改");  // already an employee under that code
    EXPECT_EQ(清單(人事挑選清單::業務清單查詢("")), QStringList{"S1"});
    EXPECT_EQ(清單(人事挑選清單::業務清單查詢("李")), QStringList{"S1"});  // fallback
    新增("E1", "張三");  // the same person under another code: still listed
    EXPECT_EQ(清單(人事挑選清單::業務清單查詢("張")), QStringList{"S1"});
    資料庫連線 cn(cs());
    const 資料集 rs = 挑選清單::執行(cn, 人事挑選清單::業務清單查詢(""));
    EXPECT_EQ(rs.欄位名稱(), 人事挑選清單::業務欄位());
    QStringList 值;
    for (int i = 0; i < 9; ++i) 值 << rs.文字(i);
    EXPECT_EQ(值, (QStringList{"S1", "張三", "1100101", "A123456789", "0700101", "02-1", "09-1",
                               "台北", "新北"}));
    新增("S1", "張三");
    EXPECT_TRUE(清單(人事挑選清單::業務清單查詢("")).isEmpty());
}

}  // namespace

namespace {

TEST(員工名冊月日, 日曆上的月日) {
    const struct {
        const char* 月日;
        bool 有效;
    } 例[] = {{"0229", true},  {"0101", true},  {"1231", true},  {"0230", false},
              {"1301", false}, {"0000", false}, {"0431", false}, {"031", false},
              {"", false},     {"03a1", false}, {"00101", false}};
    for (const auto& e : 例) EXPECT_EQ(員工名冊::月日有效(e.月日), e.有效) << e.月日;
}

TEST_F(人事附屬測試, 壽星依月日出生日期代號排序只列在職) {
    新增("B1", "乙");
    新增("A1", "甲");
    新增("C1", "丙");
    新增("D1", "丁", "1130101");  // resigned
    新增("E1", "戊");
    新增("F1", "己");
    執行(
        "UPDATE 員工資料 SET 出生日期 = CASE 員工代號 WHEN 'A1' THEN '0700315' WHEN 'B1' THEN "
        "'0650315' WHEN 'C1' THEN '0650315' WHEN 'D1' THEN '0700316' WHEN 'E1' THEN '' "
        "ELSE NULL END");
    auto 列出 = [&](const char* 起, const char* 末) {
        const 語法 q = 員工名冊::壽星語法(起, 末);
        const 資料集 rs = 查(q.sql, q.參數);
        QStringList r;
        for (const auto& 列 : rs.全部列()) r << 列.value(0).toString();
        return r;
    };
    // Same month-day: the older first, then by code; the month-day column last.
    EXPECT_EQ(列出("0301", "0331"), (QStringList{"B1", "C1", "A1"}));
    EXPECT_EQ(列出("0316", "9999"), QStringList{});
    EXPECT_EQ(列出("1201", "0131"), QStringList{});
    // An empty birth date only under an empty first bound; a null one never.
    EXPECT_EQ(列出("", "9999"), (QStringList{"E1", "B1", "C1", "A1"}));
    const 語法 q = 員工名冊::壽星語法("0301", "0331");
    const 資料集 rs = 查(q.sql, q.參數);
    EXPECT_EQ(rs.欄位名稱().last(), "出生月日");
    EXPECT_EQ(rs.文字("出生月日"), "0315");
}

}  // namespace
