// A pay slip save or delete called by a caller the form does not guard:
// totals that are not those of the items, an employee the file does not
// have, a delete of a slip changed since it was read. Each is refused with
// nothing written.

#include <gtest/gtest.h>

#include "payroll/payslip/發薪資料庫.h"
#include "platform/database/資料庫.h"
#include "support/暫存資料庫.h"

using namespace 發薪資料庫;

namespace {

const QString 空白訊息 = "「薪資月份」、「員工」欄位不可為空白!";
const QString 不符訊息 = "「加項合計」、「減項合計」、「實發金額」必須等於各項金額的合計!";

class 發薪核對 : public ::testing::Test {
  protected:
    暫存資料庫 db;
    const QString cs = db.連線字串();
    void SetUp() override {
        資料庫連線 cn(cs);
        cn.執行("INSERT INTO 員工資料 (員工代號, 員工姓名) VALUES ('A1', '甲')");
    }
    int 筆數() {
        資料庫連線 cn(cs);
        return cn.單值("SELECT count(*) FROM 發薪資料").toInt();
    }
};

TEST_F(發薪核對, 合計不符或員工不存在的薪資單被拒且不寫入) {
    struct 案例 {
        const char* 名稱;
        列值 畫面;
        QString 訊息;
    };
    const 列值 正常{{"薪資月份", "1130305"}, {"員工代號", "A1"},  {"本薪", "30000"}, {"勞保費", "600"},
                    {"加項合計", "30000"},   {"減項合計", "600"}, {"實發金額", "29400"}};
    auto 改 = [&](std::initializer_list<std::pair<const char*, const char*>> 變) {
        列值 r = 正常;
        for (const auto& [k, v] : 變) r.insert(k, v);
        return r;
    };
    const QList<案例> 表{
        {"net pay not additions less deductions", 改({{"實發金額", "30000"}}), 不符訊息},
        {"additions total not their sum", 改({{"加項合計", "31000"}, {"實發金額", "30400"}}), 不符訊息},
        {"deductions total not their sum", 改({{"減項合計", "0"}, {"實發金額", "30000"}}), 不符訊息},
        {"employee not in the file", 改({{"員工代號", "Z9"}}), 空白訊息},
        {"no pay date", 改({{"薪資月份", " "}}), 空白訊息},
    };
    for (const auto& c : 表) {
        SCOPED_TRACE(c.名稱);
        const auto r = 儲存薪資單(cs, true, {}, {}, c.畫面, {}, "儲存錯誤");
        EXPECT_FALSE(r.成功);
        EXPECT_EQ(r.訊息, c.訊息);
        EXPECT_EQ(r.標題, "儲存錯誤");
        EXPECT_EQ(筆數(), 0);
    }
    // The same slip with its own totals saves; each total rounds to a whole
    // number as the slip works it out.
    const auto r = 儲存薪資單(cs, true, {}, {}, 改({{"職務加給", "0.4"}, {"其他加項", "0.4"},
                                                   {"加項合計", "30001"}, {"實發金額", "29401"}}),
                              {}, "儲存錯誤");
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(讀取(cs, r.單號)->value("實發金額"), "29401");
}

// Written without the form's save: the totals must still be the items', the
// number the pay date and the employee (else one employee could be paid
// twice in a pay date under two numbers), and the employee one in the file.
TEST_F(發薪核對, 直接寫入的合計與單號也要相符) {
    const 列值 好{{"薪資單號", "1130305A1"}, {"薪資月份", "1130305"}, {"員工代號", "A1"},
                 {"本薪", "100"},           {"加項合計", "100"},     {"實發金額", "100"}};
    auto 改 = [&](std::initializer_list<std::pair<const char*, const char*>> 變) {
        列值 r = 好;
        for (const auto& [k, v] : 變) r.insert(k, v);
        return r;
    };
    const QList<std::tuple<const char*, 列值, QString>> 表{
        {"net pay off", 改({{"實發金額", "90"}}), 不符訊息},
        {"number not the pay date and employee", 改({{"薪資單號", "X1"}}),
         "「薪資單號」必須是「薪資月份」加「員工代號」!"},
        {"employee not in the file", 改({{"薪資單號", "1130305Z9"}, {"員工代號", "Z9"}}), 空白訊息},
        {"no employee", 改({{"薪資單號", "1130305"}, {"員工代號", " "}}), 空白訊息},
        {"no pay date", 改({{"薪資單號", "A1"}, {"薪資月份", ""}}), 空白訊息},
    };
    for (const auto& [名稱, v, 訊息] : 表) {
        SCOPED_TRACE(名稱);
        try {
            儲存(cs, true, {}, {}, 儲存形式(v, {}));
            ADD_FAILURE() << "saved";
        } catch (const 單據失敗& e) {
            EXPECT_EQ(e.訊息(), 訊息);
        }
        EXPECT_EQ(筆數(), 0);
    }
    // A change onto an employee gone since is refused the same way, the
    // stored slip kept.
    儲存(cs, true, {}, {}, 儲存形式(好, {}));
    const 列值 讀出 = *讀取(cs, "1130305A1");
    {
        資料庫連線 cn(cs);
        cn.執行("INSERT INTO 員工資料 (員工代號, 員工姓名) VALUES ('B2', '乙')");
        cn.執行("DELETE FROM 員工資料 WHERE 員工代號 = 'B2'");
    }
    EXPECT_THROW(儲存(cs, false, "1130305A1", 讀出,
                      儲存形式(改({{"薪資單號", "1130305B2"}, {"員工代號", "B2"}}), {})),
                 單據失敗);
    EXPECT_EQ(讀取(cs, "1130305A1"), 讀出);
    刪除(cs, "1130305A1");
    儲存(cs, true, {}, {}, 儲存形式(好, {}));
    EXPECT_EQ(筆數(), 1);
}

TEST_F(發薪核對, 刪除依讀出時的內容而他站改過被拒) {
    const 列值 v{{"薪資月份", "1130305"}, {"員工代號", "A1"}, {"本薪", "100"},
                 {"加項合計", "100"},     {"實發金額", "100"}};
    ASSERT_TRUE(儲存薪資單(cs, true, {}, {}, v, {}, "儲存錯誤").成功);
    const 列值 讀出 = *讀取(cs, "1130305A1");
    列值 改 = v;
    for (const char* k : {"本薪", "加項合計", "實發金額"}) 改.insert(k, "200");
    ASSERT_TRUE(儲存薪資單(cs, false, "1130305A1", 讀出, 改, {}, "更新錯誤").成功);  // elsewhere
    for (const 列值& 原 : {讀出, 列值{}}) {
        const auto d = 刪除薪資單(cs, "1130305A1", 原);
        EXPECT_FALSE(d.成功);
        EXPECT_EQ(d.訊息, 已被異動訊息());
        EXPECT_EQ(d.標題, "刪除錯誤");
        EXPECT_EQ(筆數(), 1);
    }
    EXPECT_TRUE(刪除薪資單(cs, "1130305A1", *讀取(cs, "1130305A1")).成功);
    EXPECT_EQ(筆數(), 0);
}

}  // namespace
