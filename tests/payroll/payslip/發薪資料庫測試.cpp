// The pay slips on fixture databases: the short table of older files
// widened with its rows kept; the save (new, moved, duplicate, changed or
// deleted elsewhere, rolled back, after the schema changed elsewhere); the
// delete of a slip gone; keyset moves
// from a slip deleted elsewhere; attendance summed by exact pay date; the
// previous net pay; the query list; the print bounds; and the view.

#include <gtest/gtest.h>

#include "data/資料模型.h"
#include "payroll/payslip/發薪資料庫.h"
#include "platform/database/資料庫.h"
#include "support/暫存資料庫.h"
#include "support/查詢計畫.h"

using namespace 發薪資料庫;
using 發薪計算::加減項名稱;

namespace {

void 加入員工(const QString& cs, const QString& 代號, const QString& 姓名,
              const QVariantMap& 其他 = {}) {
    QStringList 欄{"員工代號", "員工姓名"};
    QVariantList 值{代號, 姓名};
    for (auto it = 其他.begin(); it != 其他.end(); ++it) {
        欄 << it.key();
        值 << it.value();
    }
    資料庫連線 cn(cs);
    cn.執行(QStringLiteral("INSERT INTO 員工資料 (%1) VALUES (%2)")
                .arg(欄.join(","), QStringList(欄.size(), "?").join(",")),
            值);
}

void 加入員工們(const QString& cs, std::initializer_list<const char*> 代號) {
    for (const char* c : 代號) 加入員工(cs, c, c);
}

// A slip of an employee who has left the file since it was saved.
void 存離職員工單(const QString& cs, const 列值& 值) {
    const QString 代號 = 值.value("員工代號");
    加入員工(cs, 代號, 代號);
    儲存(cs, true, {}, {}, 值);
    資料庫連線 cn(cs);
    cn.執行(QStringLiteral("DELETE FROM 員工資料 WHERE 員工代號 = ?"), {代號});
}

列值 單(const QString& 日期, const QString& 代號, const QString& 實發 = "100") {
    列值 r;
    r.insert("薪資單號", 日期 + 代號);
    r.insert("薪資月份", 日期);
    r.insert("員工代號", 代號);
    r.insert("日月薪", "月薪");
    // A base pay of the net amount, so the totals are those of the items.
    r.insert("本薪", 實發);
    r.insert("加項合計", 實發);
    r.insert("實發金額", 實發);
    return 儲存形式(r, {});
}

int 筆數(const QString& cs, const QString& sql = "SELECT COUNT(*) FROM 發薪資料") {
    資料庫連線 cn(cs);
    return cn.單值(sql).toInt();
}

TEST(發薪資料表, 舊檔升級保留資料) {
    暫存資料庫 db(false);
    QList<資料模型::遷移> 舊;
    for (const auto& m : 資料模型::全部遷移())
        if (m.版本 < 390) 舊 << m;
    資料模型::準備資料庫(db.檔案(), db.密碼(), 舊);
    {
        資料庫連線 cn(db.連線字串());
        cn.執行("INSERT INTO 發薪資料 (薪資單號, 薪資月份, 員工代號) VALUES ('1130105A1', "
                "'1130105', 'A1')");
    }
    資料庫::清空連線池(db.連線字串());
    資料模型::準備資料庫(db.檔案(), db.密碼());
    const auto r = 讀取(db.連線字串(), "1130105A1");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->value("員工代號"), "A1");
    EXPECT_EQ(r->value("實發金額"), "");
    資料庫連線 cn(db.連線字串());
    auto rs = cn.查詢("SELECT * FROM 發薪資料");
    EXPECT_EQ(rs.欄位名稱(), 發薪計算::欄位());
}

TEST(發薪資料表, 儲存形式) {
    列值 畫面{{"薪資月份", " 1130305 "}, {"員工代號", "A1 "}, {"本薪", "30000.00"},
              {"事假1", ""},             {"備註", " 加班 "}, {"加項1", "舊"}};
    加減項名稱 名稱;
    名稱.加項[0] = " 交通費 ";
    const 列值 r = 儲存形式(畫面, 名稱);
    EXPECT_EQ(r.size(), 66);
    EXPECT_EQ(r.value("薪資月份"), "1130305");
    EXPECT_EQ(r.value("本薪"), "30000");
    EXPECT_EQ(r.value("事假1"), "0");
    EXPECT_EQ(r.value("事假單位"), "");
    EXPECT_EQ(r.value("備註"), "加班");
    EXPECT_EQ(r.value("加項1"), "交通費");
    EXPECT_EQ(r.value("加項2"), "");
}

TEST(發薪資料儲存, 新增修改搬移與重複) {
    暫存資料庫 db;
    const QString cs = db.連線字串();
    加入員工們(cs, {"A1"});
    儲存(cs, true, {}, {}, 單("1130305", "A1"));
    儲存(cs, true, {}, {}, 單("1130405", "A1"));
    // A second slip of one employee and pay date is refused, nothing written.
    try {
        儲存(cs, true, {}, {}, 單("1130305", "A1", "5"));
        FAIL();
    } catch (const 資料庫錯誤& e) {
        EXPECT_EQ(e.種類(), 錯誤種類::重複鍵);
    }
    EXPECT_EQ(讀取(cs, "1130305A1")->value("實發金額"), "100");
    // A changed pay date moves the slip.
    const 列值 原 = *讀取(cs, "1130305A1");
    儲存(cs, false, "1130305A1", 原, 單("1130505", "A1", "200"));
    EXPECT_FALSE(讀取(cs, "1130305A1"));
    EXPECT_EQ(讀取(cs, "1130505A1")->value("實發金額"), "200");
    // Onto a date the employee already has: refused, the shown slip still there.
    const 列值 原2 = *讀取(cs, "1130505A1");
    EXPECT_THROW(儲存(cs, false, "1130505A1", 原2, 單("1130405", "A1")), 資料庫錯誤);
    EXPECT_TRUE(讀取(cs, "1130505A1"));
    EXPECT_EQ(筆數(cs), 2);
}

// The pay date is checked by the service as by the form: seven characters a
// date, else a month (its first day); a caller that skips the form stores
// nothing under a date that is none.
TEST(發薪資料儲存, 發薪日期須為日期或月份) {
    暫存資料庫 db;
    const QString cs = db.連線字串();
    加入員工們(cs, {"A1"});
    const struct {
        const char* 日期;
        bool 可;
    } 例[] = {{"1131399", false}, {"1130230", false}, {"11313", false},
              {"1130305", true},  {"11302", true}};
    for (const auto& e : 例) {
        SCOPED_TRACE(e.日期);
        const auto r = 儲存薪資單(cs, true, {}, {}, 單(e.日期, "A1"), {}, "儲存錯誤");
        EXPECT_EQ(r.成功, e.可);
        if (!e.可) EXPECT_EQ(r.訊息, "「薪資月份」日期輸入錯誤!");
        EXPECT_EQ(筆數(cs, QStringLiteral("SELECT COUNT(*) FROM 發薪資料 WHERE 薪資月份 = '%1'")
                              .arg(e.日期)),
                  e.可 ? 1 : 0);
    }
}

// Many slips saved in the caller's one transaction (a run over every
// employee): all of them or, rolled back, none.
TEST(發薪資料儲存, 同一交易中多張全有或全無) {
    暫存資料庫 db;
    const QString cs = db.連線字串();
    加入員工們(cs, {"A1", "A2", "A3"});
    {
        資料庫連線 cn(cs);
        交易 t(cn);
        for (const char* 代 : {"A1", "A2", "A3"}) 儲存(cn, true, {}, {}, 單("1130305", 代));
        // Not committed: rolled back when the transaction ends.
    }
    EXPECT_EQ(筆數(cs), 0);
    {
        資料庫連線 cn(cs);
        交易 t(cn);
        for (const char* 代 : {"A1", "A2", "A3"}) 儲存(cn, true, {}, {}, 單("1130305", 代));
        EXPECT_THROW(儲存(cn, true, {}, {}, 單("1130305", "A2")), 資料庫錯誤);
        t.認可();
    }
    EXPECT_EQ(筆數(cs), 3);
}

TEST(發薪資料儲存, 他人已異動或刪除則不寫入) {
    暫存資料庫 db;
    const QString cs = db.連線字串();
    加入員工們(cs, {"A1"});
    儲存(cs, true, {}, {}, 單("1130305", "A1"));
    const 列值 顯示時 = *讀取(cs, "1130305A1");
    // Another workstation saves first.
    儲存(cs, false, "1130305A1", 顯示時, 單("1130305", "A1", "300"));
    EXPECT_THROW(儲存(cs, false, "1130305A1", 顯示時, 單("1130305", "A1", "400")), 已被異動);
    EXPECT_EQ(讀取(cs, "1130305A1")->value("實發金額"), "300");
    // ... or deletes it.
    const 列值 現在 = *讀取(cs, "1130305A1");
    EXPECT_TRUE(刪除(cs, "1130305A1"));
    EXPECT_THROW(儲存(cs, false, "1130305A1", 現在, 單("1130305", "A1", "500")), 已被異動);
    EXPECT_EQ(筆數(cs), 0);
    EXPECT_FALSE(刪除(cs, "1130305A1"));
}

// The pooled handle keeps the save's statements between saves; another
// workstation upgrading the file meanwhile (a column added, an index
// dropped) leaves the next save and read whole.
TEST(發薪資料儲存, 他處變更結構後照常儲存) {
    暫存資料庫 db;
    const QString cs = db.連線字串();
    加入員工們(cs, {"A1"});
    儲存(cs, true, {}, {}, 單("1130305", "A1", "100"));
    EXPECT_EQ(讀取(cs, "1130305A1")->value("實發金額"), "100");
    {
        資料庫連線 保留(cs);  // holds the handle with the kept statements
        EXPECT_GE(保留.快取陳述數(), 2);
        資料庫連線 另一(cs);
        ASSERT_NE(另一.原生(), 保留.原生());
        另一.執行("ALTER TABLE 發薪資料 ADD COLUMN 升級欄 TEXT");
        另一.執行("DROP INDEX 發薪資料_員工代號");
    }
    const 列值 原 = *讀取(cs, "1130305A1");
    儲存(cs, false, "1130305A1", 原, 單("1130305", "A1", "250"));
    儲存(cs, true, {}, {}, 單("1130405", "A1", "300"));
    EXPECT_EQ(讀取(cs, "1130305A1")->value("實發金額"), "250");
    EXPECT_EQ(讀取(cs, "1130405A1")->value("實發金額"), "300");
    EXPECT_EQ(前月金額(cs, "A1", {}, true), "300");
    EXPECT_EQ(筆數(cs), 2);
}

TEST(發薪資料儲存, 同月兩次填存不重複) {
    暫存資料庫 db;
    const QString cs = db.連線字串();
    加入員工們(cs, {"A1", "A2", "A3"});
    for (int 次 = 0; 次 < 2; ++次)
        for (const char* 代 : {"A1", "A2", "A3"}) {
            const QString 號 = QString("1130305") + 代;
            const auto 原 = 讀取(cs, 號);
            儲存(cs, !原, 號, 原.value_or(列值{}), 單("1130305", 代, QString::number(次)));
        }
    EXPECT_EQ(筆數(cs), 3);
    EXPECT_EQ(筆數(cs, "SELECT COUNT(*) FROM 發薪資料 WHERE 實發金額 = '1'"), 3);
}

// The number and the codes are trimmed before the checks and the insert: a
// caller's blanks never make a second slip of one employee and pay date, and
// an older file's codes and numbers that kept blanks at their end are the
// same codes.
TEST(發薪資料儲存, 單號與代號先整理再檢查與寫入) {
    暫存資料庫 db;
    const QString cs = db.連線字串();
    加入員工們(cs, {"A1"});
    {
        // An older file: the employee, and a slip of his, with blanks kept.
        資料庫連線 cn(cs);
        cn.執行("INSERT INTO 員工資料 (員工代號, 員工姓名) VALUES ('B1  ', '舊')");
        cn.執行("INSERT INTO 發薪資料 (薪資單號, 薪資月份, 員工代號, 實發金額) VALUES "
                "('1130305B1  ', '1130305', 'B1  ', '100'), ('舊單1', '1130305', 'C1 ', '100')");
    }
    加入員工們(cs, {"C1"});
    儲存(cs, true, {}, {}, 單("1130305", "A1"));
    const auto 加空白 = [](列值 v, const QString& 號, const QString& 月, const QString& 代) {
        v.insert("薪資單號", 號);
        v.insert("薪資月份", 月);
        v.insert("員工代號", 代);
        return v;
    };
    struct 例 {
        const char* 名;
        列值 值;
    };
    const 例 重複[] = {
        {"單號與代號尾端空白", 加空白(單("1130305", "A1"), "1130305A1 ", "1130305", "A1 ")},
        {"前後空白", 加空白(單("1130305", "A1"), " 1130305A1", " 1130305 ", " A1")},
        {"舊檔單號帶空白", 單("1130305", "B1")},
        {"舊檔代號帶空白的他號單", 單("1130305", "C1")},
    };
    for (const 例& c : 重複) {
        try {
            儲存(cs, true, {}, {}, c.值);
            ADD_FAILURE() << c.名;
        } catch (const 資料庫錯誤& e) {
            EXPECT_EQ(e.種類(), 錯誤種類::重複鍵) << c.名;
        }
    }
    EXPECT_EQ(筆數(cs), 3);
    // Through the form's save: said as the duplicate it is.
    const auto r = 儲存薪資單(cs, true, {}, {}, 加空白(單("1130305", "A1"), "", "1130305", "A1 "), {}, "儲存錯誤");
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.訊息, "薪資月份、員工重複!");
    EXPECT_EQ(筆數(cs), 3);

    // The older file's employee is paid on another date, the code stored
    // trimmed; a typed code with blanks is stored trimmed too.
    儲存(cs, true, {}, {}, 加空白(單("1130405", "B1"), "1130405B1 ", "1130405 ", "B1 "));
    const auto b = 讀取(cs, "1130405B1");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->value("員工代號"), "B1");
    EXPECT_EQ(b->value("薪資月份"), "1130405");
    // A slip moved onto its own number with blanks is the same slip.
    const 列值 原 = *讀取(cs, "1130305A1");
    儲存(cs, false, "1130305A1", 原, 加空白(單("1130305", "A1", "300"), "1130305A1 ", "1130305", "A1 "));
    EXPECT_EQ(讀取(cs, "1130305A1")->value("實發金額"), "300");
    EXPECT_EQ(筆數(cs), 4);
}

// Each employee's attendance is read by his code as stored: E01 and E01A
// (an older file's twin "E01 " given a code of its own) are each paid their
// own overtime, lateness and leave, never the other's as well; a row still
// under a code with blanks around it is nobody's but that code's.
TEST(出勤讀取, 依存放代號加總各付各的) {
    暫存資料庫 db;
    const QString cs = db.連線字串();
    {
        資料庫連線 cn(cs);
        cn.執行(
            "INSERT INTO 加班資料 (加班單號, 員工代號, 發薪月份, 加班時間, 加班時間2) VALUES "
            "('1','E01','1160105','60','0'), ('2','E01A','1160105','120','0'), "
            "('3','E012','1160105','600','0'), ('4','E01 ','1160105','900','0')");
        cn.執行(
            "INSERT INTO 遲到資料 (遲到單號, 員工代號, 發薪月份, 遲到時間) VALUES "
            "('1','E01A','1160105','5'), ('2',' E01','1160105','7')");
        cn.執行(
            "INSERT INTO 請假資料 (請假單號, 員工代號, 發薪月份, 請假類別, 請假工時1, 請假工時2) "
            "VALUES ('1','E01','1160105','事假','1','0'), ('2','E01A','1160105','病假','2','0')");
    }
    const struct {
        const char* 代號;
        double 加班, 遲到;
        int 事假, 病假;
    } 例[] = {{"E01", 60, 0, 1, 0}, {" E01 ", 60, 0, 1, 0}, {"E01A", 120, 1, 0, 2}};
    for (const auto& e : 例) {
        SCOPED_TRACE(e.代號);
        const auto a = 讀取出勤(cs, e.代號, "1160105");
        EXPECT_EQ(a.加班1分, e.加班);
        EXPECT_EQ(a.遲到筆數, e.遲到);
        EXPECT_EQ(a.請假日[0], e.事假);
        EXPECT_EQ(a.請假日[1], e.病假);
    }
}

// A slip filled from attendance carries the attendance as the form read it;
// another station books, changes or deletes an overtime, lateness or leave
// slip of that employee and pay date before the save: refused, nothing
// written. The parts the form did not read are not compared.
TEST(發薪資料儲存, 出勤在讀取後被異動則拒絕) {
    暫存資料庫 db;
    const QString cs = db.連線字串();
    加入員工們(cs, {"A1"});
    const auto 執行 = [&](const QString& sql) {
        資料庫連線 cn(cs);
        cn.執行(sql);
    };
    執行("INSERT INTO 加班資料 (加班單號, 員工代號, 發薪月份, 加班時間, 加班時間2) VALUES ('1','A1','1130305','60','0')");
    執行("INSERT INTO 請假資料 (請假單號, 員工代號, 發薪月份, 請假類別, 請假工時1, 請假工時2) VALUES "
         "('1','A1','1130305','事假','1','0')");
    const 出勤依據 讀時{"A1", "1130305", 讀取出勤(cs, "A1", "1130305"), true, true};
    const struct {
        const char* 名;
        const char* 他站;
        const char* 還原;
        bool 只讀請假;  // the form read only the leave
        bool 拒絕;
    } 例[] = {
        {"加班新增",
         "INSERT INTO 加班資料 (加班單號, 員工代號, 發薪月份, 加班時間) VALUES "
         "('2','A1','1130305','30')",
         "DELETE FROM 加班資料 WHERE 加班單號 = '2'", false, true},
        {"遲到新增",
         "INSERT INTO 遲到資料 (遲到單號, 員工代號, 發薪月份, 遲到時間) VALUES "
         "('1','A1','1130305','5')",
         "DELETE FROM 遲到資料", false, true},
        {"請假改時數", "UPDATE 請假資料 SET 請假工時1 = '2'", "UPDATE 請假資料 SET 請假工時1 = '1'",
         false, true},
        {"請假刪除", "DELETE FROM 請假資料",
         "INSERT INTO 請假資料 (請假單號, 員工代號, 發薪月份, 請假類別, 請假工時1, 請假工時2) "
         "VALUES "
         "('1','A1','1130305','事假','1','0')",
         false, true},
        {"他人的出勤",
         "INSERT INTO 加班資料 (加班單號, 員工代號, 發薪月份, 加班時間) VALUES "
         "('3','A2','1130305','30')",
         "DELETE FROM 加班資料 WHERE 加班單號 = '3'", false, false},
        {"未讀的加班",
         "INSERT INTO 加班資料 (加班單號, 員工代號, 發薪月份, 加班時間) VALUES "
         "('4','A1','1130305','30')",
         "DELETE FROM 加班資料 WHERE 加班單號 = '4'", true, false},
    };
    for (const auto& e : 例) {
        執行(e.他站);
        出勤依據 依據 = 讀時;
        依據.加班遲到 = !e.只讀請假;
        const auto r = 儲存薪資單(cs, true, {}, {}, 單("1130305", "A1"), {}, "儲存錯誤", 依據);
        EXPECT_EQ(r.成功, !e.拒絕) << e.名 << " " << r.訊息.toStdString();
        if (e.拒絕) EXPECT_EQ(r.訊息, 出勤已異動訊息()) << e.名;
        EXPECT_EQ(筆數(cs), e.拒絕 ? 0 : 1) << e.名;
        執行("DELETE FROM 發薪資料");
        執行(e.還原);
    }
    // Read again: saved.
    const 出勤依據 重讀{"A1", "1130305", 讀取出勤(cs, "A1", "1130305"), true, true};
    EXPECT_TRUE(儲存薪資單(cs, true, {}, {}, 單("1130305", "A1"), {}, "儲存錯誤", 重讀).成功);
    // Read for another pay date than the slip's: not this slip's attendance.
    執行("INSERT INTO 加班資料 (加班單號, 員工代號, 發薪月份, 加班時間) VALUES ('5','A1','1130405','30')");
    const 出勤依據 他日{"A1", "1130305", 讀取出勤(cs, "A1", "1130305"), true, true};
    EXPECT_TRUE(儲存薪資單(cs, true, {}, {}, 單("1130405", "A1"), {}, "儲存錯誤", 他日).成功);
}

TEST(發薪資料移動, 依單號順序與已刪除的目前單) {
    暫存資料庫 db;
    const QString cs = db.連線字串();
    加入員工們(cs, {"A1", "A2", "A3"});
    for (const char* 號 : {"A1", "A2", "A3"}) 儲存(cs, true, {}, {}, 單("1130305", 號));
    EXPECT_EQ(移動(cs, 方向::第一筆).value_or(""), "1130305A1");
    EXPECT_EQ(移動(cs, 方向::最末筆).value_or(""), "1130305A3");
    EXPECT_FALSE(移動(cs, 方向::上一筆, "1130305A1"));
    EXPECT_FALSE(移動(cs, 方向::下一筆, "1130305A3"));
    刪除(cs, "1130305A2");
    EXPECT_EQ(移動(cs, 方向::下一筆, "1130305A2").value_or(""), "1130305A3");
    EXPECT_EQ(移動(cs, 方向::上一筆, "1130305A2").value_or(""), "1130305A1");
    刪除(cs, "1130305A1");
    刪除(cs, "1130305A3");
    EXPECT_FALSE(移動(cs, 方向::最末筆));
}

TEST(出勤讀取, 依員工與發薪日期加總) {
    暫存資料庫 db;
    const QString cs = db.連線字串();
    {
        資料庫連線 cn(cs);
        const char* sql[] = {
            "INSERT INTO 加班資料 (加班單號, 員工代號, 發薪月份, 加班時間, 加班時間2) VALUES "
            "('1','A1','1130305','60','30'), ('2','A1','1130305','30',''), "
            "('3','A1','1130405','600','0'), ('4','A2','1130305','600','0'), "
            "('5','A1','11303','600','0')",
            "INSERT INTO 遲到資料 (遲到單號, 員工代號, 發薪月份, 遲到時間) VALUES "
            "('1','A1','1130305','5'), ('2','A1','1130305','10'), ('3','A1','1130305','0')",
            "INSERT INTO 請假資料 (請假單號, 員工代號, 發薪月份, 請假類別, 請假工時1, 請假工時2) "
            "VALUES ('1','A1','1130305','事假','1','4.000'), ('2','A1','1130305','病假','0','1.5'), "
            "('3','A1','1130305','特休','1','0'), ('4','A1','1130305','特休假','0','4'), "
            "('5','A1','1130305','婚假','3','0'), ('6','A1','1130305','曠職','','')"};
        for (const char* s : sql) cn.執行(s);
    }
    const auto a = 讀取出勤(cs, "A1", "1130305");
    EXPECT_EQ(a.加班1分, 90);
    EXPECT_EQ(a.加班2分, 30);
    EXPECT_EQ(a.遲到筆數, 3);
    EXPECT_EQ(a.遲到分, 15);
    EXPECT_EQ(a.請假日[0], 1);
    EXPECT_EQ(a.請假時[0], 4);
    EXPECT_EQ(a.請假時[1], 1.5);
    EXPECT_EQ(a.請假日[3], 1);
    EXPECT_EQ(a.請假時[3], 4);
    EXPECT_EQ(a.請假日[2], 0);
    const auto 空 = 讀取出勤(cs, "", "1130305");
    EXPECT_EQ(空.遲到筆數, 0);
    // The sums go through the (code, pay date) indexes.
    資料庫連線 cn(cs);
    for (const char* 表 : {"加班資料", "遲到資料", "請假資料"})
        EXPECT_TRUE(依索引搜尋(
            查詢計畫(cn, QString("SELECT COUNT(*) FROM %1 WHERE 員工代號 = ? AND 發薪月份 = ?").arg(表),
                     {"A1", "1130305"}),
            表))
            << 表;
}

TEST(前月金額, 新單取最新否則取之前) {
    暫存資料庫 db;
    const QString cs = db.連線字串();
    加入員工們(cs, {"A1"});
    儲存(cs, true, {}, {}, 單("1130205", "A1", "100"));
    {
        // A net pay with decimals, as a converted file holds it (a slip's own
        // totals are whole numbers).
        資料庫連線 cn(cs);
        cn.執行("INSERT INTO 發薪資料 (薪資單號, 薪資月份, 員工代號, 實發金額) "
                "VALUES ('1130305A1', '1130305', 'A1', '200.50')");
    }
    儲存(cs, true, {}, {}, 單("1130405", "A1", "300"));
    EXPECT_EQ(前月金額(cs, "A1", "", true).value_or("-"), "300");
    EXPECT_EQ(前月金額(cs, "A1", "1130405", false).value_or("-"), "200.5");
    EXPECT_FALSE(前月金額(cs, "A1", "1130205", false));
    EXPECT_FALSE(前月金額(cs, "B1", "", true));
}

TEST(員工讀取, 依代號或姓名含離職) {
    暫存資料庫 db;
    const QString cs = db.連線字串();
    加入員工(cs, "A1", "王小明", {{"月薪", "30000"}, {"離職日期", "1120101"}, {"其他加項5", "55"},
                                  {"日薪", "1000"}, {"事假", "400"}});
    const auto e = 讀取員工(cs, "王小明");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->size(), 35);
    EXPECT_EQ(e->at(0), "A1");
    EXPECT_EQ(e->at(3), "30000");
    EXPECT_EQ(e->at(31), "55");
    EXPECT_TRUE(讀取員工(cs, "A1"));
    EXPECT_FALSE(讀取員工(cs, "A"));
    QString 姓名;
    const auto r = 讀取費率(cs, "A1", &姓名);
    EXPECT_EQ(姓名, "王小明");
    EXPECT_EQ(r.日薪, 1000);
    EXPECT_EQ(r.事假, 400);
    const auto 無 = 讀取費率(cs, "ZZ", &姓名);
    EXPECT_EQ(姓名, "");
    EXPECT_EQ(無.月薪, 0);
}

// A text that is one employee's code and others' name, or the name of
// several, gives the employee of the lowest code among them.
TEST(員工讀取, 代號姓名皆合取最小代號) {
    暫存資料庫 db;
    const QString cs = db.連線字串();
    加入員工(cs, "B2", "同名");
    加入員工(cs, "A9", "同名");
    加入員工(cs, "C1", "B2");
    加入員工(cs, "D1", "D0");
    加入員工(cs, "D0", "丁");
    const std::pair<const char*, const char*> 表[] = {
        {"同名", "A9"}, {"B2", "B2"}, {"D0", "D0"}, {"C1", "C1"}, {"丁", "D0"}};
    for (const auto& [鍵, 代號] : 表) {
        const auto e = 讀取員工(cs, QString::fromUtf8(鍵));
        ASSERT_TRUE(e) << 鍵;
        EXPECT_EQ(e->at(0), QString::fromUtf8(代號)) << 鍵;
    }
    加入員工(cs, "A1", "B2");
    EXPECT_EQ(讀取員工(cs, "B2")->at(0), "A1");
    EXPECT_FALSE(讀取員工(cs, ""));
}

// The slip as the form shows it: the row with its employee's rates and name
// read together; an employee gone leaves rates of 0 and no name; no slip,
// nothing.
TEST(讀取顯示, 單據與員工費率) {
    暫存資料庫 db;
    const QString cs = db.連線字串();
    加入員工(cs, "A1", "王小明 ", {{"月薪", "30000"}, {"事假", "400"}});
    儲存(cs, true, {}, {}, 單("1130705", "A1", "27900"));
    存離職員工單(cs, 單("1130705", "B9"));
    const auto a = 讀取顯示(cs, "1130705A1");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->列.value("實發金額"), "27900");
    EXPECT_EQ(a->列.value("薪資單號"), "1130705A1");
    EXPECT_EQ(a->姓名, "王小明");
    EXPECT_EQ(a->率.月薪, 30000);
    EXPECT_EQ(a->率.事假, 400);
    const auto b = 讀取顯示(cs, "1130705B9");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->姓名, "");
    EXPECT_EQ(b->率.月薪, 0);
    EXPECT_FALSE(讀取顯示(cs, "1130705C1"));
}

TEST(查詢清單, 條件與排序) {
    暫存資料庫 db;
    const QString cs = db.連線字串();
    加入員工(cs, "A1", "王小明", {{"轉帳帳號", "123"}});
    加入員工(cs, "A10", "李%大");
    加入員工(cs, "B2", "陳A1");
    加入員工(cs, "GONE", "GONE");
    for (const char* 代 : {"A1", "A10", "B2", "GONE"}) {
        儲存(cs, true, {}, {}, 單("1130305", 代));
        儲存(cs, true, {}, {}, 單("1130405", 代));
    }
    {
        // GONE has left the file since its slips were saved.
        資料庫連線 cn(cs);
        cn.執行("DELETE FROM 員工資料 WHERE 員工代號 = 'GONE'");
    }
    儲存(cs, true, {}, {}, 單("1130505", "A1"));
    auto 代號 = [](資料集 rs) {
        QStringList r;
        for (; !rs.eof(); rs.MoveNext()) r << rs.文字("H薪資單號");
        return r.join(" ");
    };
    EXPECT_EQ(代號(查詢清單(cs, "1130301", "1130430", "", false)),
              "1130405A1 1130405A10 1130405B2 1130305A1 1130305A10 1130305B2");
    EXPECT_EQ(代號(查詢清單(cs, "1130401", "1130531", "A1", true)), "1130505A1 1130405A1");
    EXPECT_EQ(代號(查詢清單(cs, "1130401", "1130430", "A1", false)),
              "1130405A1 1130405A10 1130405B2");
    EXPECT_EQ(代號(查詢清單(cs, "1130401", "1130430", "%", false)), "1130405A10");
    // A month as the last date takes every pay date of that month.
    EXPECT_EQ(代號(查詢清單(cs, "11303", "11304", "", false)),
              "1130405A1 1130405A10 1130405B2 1130305A1 1130305A10 1130305B2");
    EXPECT_EQ(代號(查詢清單(cs, "1130401", "1130430", "_", false)), "");
    auto rs = 查詢清單(cs, "1130505", "1130505", "", false);
    EXPECT_EQ(rs.欄位名稱(),
              QStringList({"薪資單號", "發薪日期", "員工", "轉帳帳號", "實發金額", "H薪資單號"}));
    EXPECT_EQ(rs.文字("員工"), "A1  王小明");
    EXPECT_EQ(rs.文字("轉帳帳號"), "123");
}

TEST(列印, 範圍與員工薪資表) {
    const struct {
        列印範圍 輸入;
        列印範圍 結果;
    } 例[] = {
        {{"1130301", "", "A", ""}, {"1130301", "9999999", "A", "zzzzzzzzzz"}},
        {{"11303", "11303", "", "B"}, {"11303", "1130399", "", "B"}},
        {{" 1130301 ", "1130331", "A1", "A9"}, {"1130301", "1130331", "A1", "A9"}},
    };
    for (const auto& e : 例) {
        const auto r = 整理範圍(e.輸入);
        EXPECT_EQ(r.起日, e.結果.起日);
        EXPECT_EQ(r.迄日, e.結果.迄日);
        EXPECT_EQ(r.起代號, e.結果.起代號);
        EXPECT_EQ(r.迄代號, e.結果.迄代號);
    }
    暫存資料庫 db;
    const QString cs = db.連線字串();
    加入員工(cs, "A1", "王小明", {{"日薪", "1000"}, {"身份證號", "A123456789"}});
    儲存(cs, true, {}, {}, 單("11303", "A1"));
    儲存(cs, true, {}, {}, 單("1130305", "A1"));
    存離職員工單(cs, 單("1130305", "GONE"));
    儲存(cs, true, {}, {}, 單("1130405", "A1"));
    // A pay month as the last date keeps its own slips.
    auto rs = 列印資料(cs, {"11303", "11303", "", ""});
    EXPECT_EQ(rs.RecordCount(), 3);
    EXPECT_EQ(rs.文字("薪資單號"), "11303A1");
    EXPECT_EQ(rs.文字("員工姓名"), "王小明");
    EXPECT_EQ(rs.文字("日薪"), "1000");
    EXPECT_EQ(rs.文字("公司名稱"), "");
    rs.MoveLast();
    EXPECT_EQ(rs.文字("員工代號"), "GONE");
    EXPECT_EQ(rs.文字("員工姓名"), "");
    {
        資料庫連線 cn(cs);
        cn.執行("DELETE FROM 公司基本資料");
        cn.執行("INSERT INTO 公司基本資料 (公司名稱) VALUES ('泰利商行')");
    }
    rs = 列印資料(cs, {"1130401", "", "A1", "A1"});
    EXPECT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.文字("公司名稱"), "泰利商行");
}

}  // namespace
