// The attendance slips on a fixture database: numbers drawn inside the save
// (001/007 -> 008, used up, two workstations), duplicates, renames, slips
// gone or changed elsewhere, the leave's bookings on 員工特休 (new, changed
// in days, year, type and employee, deleted, no row), the copy, leave over
// 8 hours a day, the employee look-up, the browse order and the query list.

#include <gtest/gtest.h>

#include <latch>
#include <thread>

#include "payroll/attendance/出勤單據.h"
#include "platform/database/資料庫.h"
#include "support/暫存資料庫.h"
#include "support/查詢計畫.h"

namespace {

using 出勤單據::出勤儲存要求;
using 出勤單據::出勤儲存結果;

// Each test runs on its own 庫, seeded by SetUp. Helpers open a short-lived connection for every
// call, so a check after 新增 or 修改 reads what the service has committed to the database, not
// something held in the test's memory. Tests pass the connection string to the service for saves
// and deletes, and an open connection for reads and look-ups.
class 出勤單據測試 : public ::testing::Test {
  protected:
    // The expected values below rest on these rows. A03 and A04 share one name so that a look-up
    // by name can be ambiguous, and A02 has a leave row for 113 but none for 114 or 95.
    void SetUp() override {
        執行("INSERT INTO 員工資料 (員工代號, 員工姓名) VALUES ('A01', '王大明'), ('A02', '李小華'), "
             "('A03', '同名'), ('A04', '同名')");
        執行("INSERT INTO 員工特休 (員工代號, 年度, 特休天數, 已休天數, 剩餘天數) VALUES "
             "('A01', '113', '10', '2', '8'), ('A01', '114', '12', '0', '12'), ('A02', '113', '7', '0', '7')");
    }
    void 執行(const QString& sql, const QVariantList& p = {}) {
        資料庫連線 cn(庫.連線字串());
        cn.執行(sql, p);
    }
    QVariant 單值(const QString& sql, const QVariantList& p = {}) {
        資料庫連線 cn(庫.連線字串());
        return cn.單值(sql, p);
    }
    // Joins days taken and days remaining into one text, so "2/8" is A01's seeded 113 row and a
    // booking that moves just one of the two columns shows up.
    QString 特休(const QString& 員工, const QString& 年度) {
        資料庫連線 cn(庫.連線字串());
        const auto r = cn.查詢("SELECT 已休天數, 剩餘天數 FROM 員工特休 WHERE 員工代號 = ? AND 年度 = ?", {員工, 年度});
        return r.文字(0) + "/" + r.文字(1);
    }
    // The default part runs 18:00 to 19:30, which is 90 minutes or 1.5 hours. The name differs
    // from the employee file on purpose of no check: a save accepts it and the query list shows it
    // as given here. An empty 單號 asks the save to draw a number.
    static 出勤單 加班(const QString& 員工, const QString& 日期, const QString& 單號 = {}) {
        return {{"加班單號", 單號}, {"員工代號", 員工}, {"員工姓名", "某人"}, {"加班日期", 日期},
                {"發薪月份", "1130605"}, {"開始時", "18"}, {"開始分", "00"}, {"結束時", "19"}, {"結束分", "30"}};
    }
    // 天 goes to 請假工時1 as days and 時 to 請假工時2 as hours, with eight hours to a day: "1" and "4" make
    // 1.5 days.
    static 出勤單 請假(const QString& 員工, const QString& 日期, const QString& 類別, const QString& 天,
                       const QString& 時, const QString& 單號 = {}) {
        return {{"請假單號", 單號}, {"員工代號", 員工}, {"員工姓名", "某人"}, {"請假日期", 日期},
                {"發薪月份", "1130605"}, {"請假類別", 類別}, {"請假工時1", 天}, {"請假工時2", 時}};
    }
    static 出勤單 遲到(const QString& 員工, const QString& 日期, const QString& 分 = "007") {
        return {{"員工代號", 員工}, {"員工姓名", "某人"}, {"遲到日期", 日期}, {"發薪月份", "1130605"}, {"遲到時間", 分}};
    }
    // 確認 stands for the user's yes to the question about a year without a 特休 row; left false, such
    // a save comes back with 需確認.
    出勤儲存結果 新增(出勤種類 k, const 出勤單& s, bool 確認 = false) {
        出勤儲存要求 q;
        q.資料 = s;
        q.缺特休已確認 = 確認;
        return 出勤單據::儲存(庫.連線字串(), k, q);
    }
    // A missing slip fails the test but still returns an empty one, because gtest's ASSERT macros
    // cannot be used in a function that returns a value.
    出勤單 讀(出勤種類 k, const QString& 單號) {
        資料庫連線 cn(庫.連線字串());
        auto s = 出勤單據::讀取(cn, k, 單號);
        EXPECT_TRUE(s.has_value()) << 單號.toStdString();
        return s.value_or(出勤單{});
    }
    // Takes the image of the stored slip just before saving, so the check for changes made
    // elsewhere passes. Tests of a stale or absent image must build the request themselves. A
    // number in 新 that differs from 單號 makes the save a rename.
    出勤儲存結果 修改(出勤種類 k, const QString& 單號, const 出勤單& 新) {
        出勤儲存要求 q;
        q.種類 = 單據儲存種類::修改;
        q.目前單號 = 單號;
        q.顯示影像 = 出勤單據::影像(讀(k, 單號));
        q.資料 = 新;
        return 出勤單據::儲存(庫.連線字串(), k, q);
    }
    暫存資料庫 庫;
};

TEST_F(出勤單據測試, 單號為日期加三位流水號取最大加一) {
    EXPECT_EQ(新增(出勤種類::加班, 加班("A01", "1130503")).單號, "1130503001");
    // Written past the service with 001 to 006 absent: the next number is the highest plus one,
    // 008, and gaps are not filled.
    執行("INSERT INTO 加班資料 (加班單號, 員工代號, 加班日期) VALUES ('1130510007', 'X', '1130510')");
    EXPECT_EQ(新增(出勤種類::加班, 加班("A01", "1130510")).單號, "1130510008");
    // A typed number is kept.
    const auto r = 新增(出勤種類::遲到, [] {
        // The typed number need not follow the pattern of date plus three digits.
        auto s = 遲到("A01", "1130503");
        s["遲到單號"] = "X1";
        return s;
    }());
    EXPECT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(r.單號, "X1");
    // Minutes are kept as the text entered, leading zeros included.
    EXPECT_EQ(讀(出勤種類::遲到, "X1").value("遲到時間"), "007");
}

TEST_F(出勤單據測試, 第九百九十九號之後單號已用完) {
    // 999 is the last number three digits can hold, so the day has none left even though just one
    // slip exists.
    執行("INSERT INTO 請假資料 (請假單號, 員工代號, 請假日期) VALUES ('1130503999', 'X', '1130503')");
    const auto r = 新增(出勤種類::請假, 請假("A01", "1130503", "事假", "1", "0"));
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.訊息, "請假單號已用完, 無法新增!");
    EXPECT_EQ(單值("SELECT count(*) FROM 請假資料").toInt(), 1);
}

TEST_F(出勤單據測試, 兩台工作站同時新增取得不同單號) {
    // Both saves start at once, day after day, so that they do meet.
    for (int 日 = 1; 日 <= 8; ++日) {
        // Pads the day to two digits: 3 gives "1130503". A fresh date per round makes both saves
        // compete for 001 again.
        const QString 日期 = QStringLiteral("11305%1").arg(日, 2, 10, QLatin1Char('0'));
        出勤儲存結果 a, b;
        // Holds either thread until both have arrived; without it the first save could finish
        // before the second thread has started.
        std::latch 起跑(2);
        std::thread t1([&] {
            起跑.arrive_and_wait();
            a = 新增(出勤種類::加班, 加班("A01", 日期));
        });
        std::thread t2([&] {
            起跑.arrive_and_wait();
            b = 新增(出勤種類::加班, 加班("A02", 日期));
        });
        // Both threads write to locals captured by reference, so a and b may be read only after
        // the joins.
        t1.join();
        t2.join();
        ASSERT_TRUE(a.成功) << a.訊息.toStdString();
        ASSERT_TRUE(b.成功) << b.訊息.toStdString();
        // Either thread may win 001, so the numbers are sorted before they are compared.
        QStringList 單號{a.單號, b.單號};
        單號.sort();
        EXPECT_EQ(單號, (QStringList{日期 + "001", 日期 + "002"}));
        // Checks that each employee's slip sits under the number its own save reported, which the
        // sorted pair above cannot tell.
        EXPECT_EQ(單值("SELECT group_concat(員工代號 || ':' || 加班單號) FROM (SELECT * FROM 加班資料 "
                       "WHERE 加班日期 = ? ORDER BY 員工代號)",
                       {日期})
                      .toString(),
                  QStringLiteral("A01:%1,A02:%2").arg(a.單號, b.單號));
    }
}

TEST_F(出勤單據測試, 加班的兩段與查詢檢視) {
    auto s = 加班("A01", "1130503");
    // The second part is entered loosely, "2" and an empty minute; 整理 turns them into "02" and
    // "00" before the save.
    s["開始時2"] = "22";
    s["開始分2"] = "00";
    s["結束時2"] = "2";
    s["結束分2"] = "";
    出勤單據::整理(出勤種類::加班, s);
    EXPECT_EQ(s["結束時2"], "02");
    EXPECT_EQ(s["結束分2"], "00");
    const auto r = 新增(出勤種類::加班, s);
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    const auto 存 = 讀(出勤種類::加班, r.單號);
    EXPECT_EQ(存["加班時間"], "90");
    EXPECT_EQ(存["加班工時"], "1.5");
    // 02:00 less 22:00 is 120 - 1320 = -1200 minutes; a day of 1440 added gives 240, hence 4
    // hours.
    EXPECT_EQ(存["加班時間2"], "240");  // past midnight, not -1200
    EXPECT_EQ(存["加班工時2"], "4");
    EXPECT_EQ(存["類別"], "加班費1");
    EXPECT_EQ(存["類別2"], "加班費2");
    資料庫連線 cn(庫.連線字串());
    // The view turns the slip's two parts into a row each under the same column names, without the
    // suffix 2. Sorted by category, row 1 is the second part.
    const auto v = cn.查詢("SELECT * FROM 加班查詢 ORDER BY 類別");
    ASSERT_EQ(v.RecordCount(), 2);
    EXPECT_EQ(v.欄位名稱(), QStringList({"加班單號", "加班日期", "發薪月份", "員工代號", "員工姓名", "類別", "開始時",
                                          "開始分", "結束時", "結束分", "加班時間", "加班工時", "備註"}));
    EXPECT_EQ(v.列(1)[5].toString(), "加班費2");
    EXPECT_EQ(v.列(1)[11].toString(), "4");
}

TEST_F(出勤單據測試, 儲存前的檢查依序) {
    // An empty 訊息 with an empty 焦點 means the slip passes; otherwise 焦點 names the box to be
    // corrected.
    struct 案例 {
        const char* 名稱;
        出勤種類 種類;
        出勤單 資料;
        QString 訊息, 焦點;
    };
    auto 改 = [](出勤單 s, const QString& k, const QString& v) {
        s[k] = v;
        return s;
    };
    // Cases start from a valid slip and spoil what they are about, so the expected message comes
    // from that check. In the overlap case 19:00 to 20:00 runs into the default 18:00 to 19:30.
    // Zero is judged by value: "0.000" and "00" are refused like "0".
    const QVector<案例> 案例們{
        {"無姓名的代號", 出勤種類::加班, 改(加班("A01", "1130503"), "員工姓名", ""),
         "「員工」、「加班日期」欄位不可為空白!", "txt員工代號"},
        {"時超出範圍", 出勤種類::加班, 改(加班("A01", "1130503"), "結束時", "26"), "「加班時間」輸入錯誤!",
         "txt開始時"},
        {"零工時", 出勤種類::加班, 改(改(加班("A01", "1130503"), "結束時", "18"), "結束分", "00"), "請填入「加班時間」!", "txt加班工時"},
        {"兩段重疊", 出勤種類::加班,
         改(改(改(改(加班("A01", "1130503"), "開始時2", "19"), "開始分2", "00"), "結束時2", "20"), "結束分2", "00"),
         "「加班時間」兩段時間重疊!", "txt開始時2"},
        {"日期錯誤", 出勤種類::加班, 改(加班("A01", "1130503"), "加班日期", "1130230"), "「加班日期」日期輸入錯誤!",
         "txt加班日期"},
        {"發薪月份空白", 出勤種類::加班, 改(加班("A01", "1130503"), "發薪月份", ""), "「發薪月份」日期輸入錯誤!",
         "txt發薪月份"},
        {"請假零工時", 出勤種類::請假, 請假("A01", "1130503", "事假", "0", "0.000"), "請填入「請假工時」!",
         "txt請假工時1"},
        {"遲到零分", 出勤種類::遲到, 遲到("A01", "1130503", "00"), "請填入「遲到時間」!", "txt遲到時間"},
        {"遲到日期空白", 出勤種類::遲到, 遲到("A01", ""), "「員工」、「遲到日期」欄位不可為空白!", "txt員工代號"},
        {"通過", 出勤種類::請假, 請假("A01", "1130503", "事假", "0", "-1"), "", ""},
    };
    for (const auto& c : 案例們) {
        出勤儲存要求 q;
        q.資料 = c.資料;
        出勤單據::整理(c.種類, q.資料);
        const auto r = 出勤單據::檢查(c.種類, q);
        EXPECT_EQ(r.訊息, c.訊息) << c.名稱;
        EXPECT_EQ(r.焦點, c.焦點) << c.名稱;
    }
    出勤儲存要求 q;
    // A change has to say which number the slip bears, while a new slip without one gets it drawn.
    q.種類 = 單據儲存種類::修改;
    q.資料 = 遲到("A01", "1130503");
    EXPECT_EQ(出勤單據::檢查(出勤種類::遲到, q).訊息, "「遲到單號」欄位不可為空白!");
}

TEST_F(出勤單據測試, 同員工同日重複不可儲存) {
    const auto a = 新增(出勤種類::遲到, 遲到("A01", "1130503"));
    ASSERT_TRUE(a.成功);
    // Lateness allows one slip per employee and day, whatever the minutes.
    const auto b = 新增(出勤種類::遲到, 遲到("A01", "1130503"));
    EXPECT_FALSE(b.成功);
    EXPECT_EQ(b.訊息, "資料重複!! 不可儲存!");
    EXPECT_EQ(b.標題, "錯誤");
    // The slip changed in place does not collide with itself.
    auto s = 讀(出勤種類::遲到, a.單號);
    // The blanks around the note also show that text is trimmed on the way into the table.
    s["備註"] = "  塞車 ";
    const auto c = 修改(出勤種類::遲到, a.單號, s);
    EXPECT_TRUE(c.成功) << c.訊息.toStdString();
    EXPECT_EQ(讀(出勤種類::遲到, a.單號)["備註"], "塞車");
    // Leave: another type of the same day passes, the same type does not.
    ASSERT_TRUE(新增(出勤種類::請假, 請假("A01", "1130503", "事假", "0", "2")).成功);
    EXPECT_TRUE(新增(出勤種類::請假, 請假("A01", "1130503", "病假", "0", "2")).成功);
    // Two and two hours plus this one make five, below the daily limit, so the refusal comes from
    // the repeated type alone.
    EXPECT_EQ(新增(出勤種類::請假, 請假("A01", "1130503", "事假", "0", "1")).訊息, "資料重複!! 不可儲存!");
}

// An older file keeps codes and numbers with blanks at their end: they are
// the same employee and the same number to the checks of a save.
TEST_F(出勤單據測試, 舊檔代號與單號尾端空白視為相同) {
    // These rows go in by plain SQL because a save would trim the codes and the blanks would be
    // lost.
    執行("INSERT INTO 員工資料 (員工代號, 員工姓名) VALUES ('B1 ', '舊員工')");
    執行("INSERT INTO 遲到資料 (遲到單號, 員工代號, 員工姓名, 遲到日期, 遲到時間) VALUES "
         "('1130503001 ', 'A01 ', '王大明', '1130503', '5')");
    // Six hours are already taken. One more of 事假 would stay within eight, so that refusal is for
    // the duplicate; three of 病假 make nine and meet the limit.
    執行("INSERT INTO 請假資料 (請假單號, 員工代號, 請假日期, 請假類別, 請假工時1, 請假工時2) VALUES "
         "('1130503001', 'A02  ', '1130503', '事假', '0', '6')");
    // The same employee and date.
    EXPECT_EQ(新增(出勤種類::遲到, 遲到("A01", "1130503")).訊息, "資料重複!! 不可儲存!");
    EXPECT_EQ(新增(出勤種類::請假, 請假("A02", "1130503", "事假", "0", "1")).訊息, "資料重複!! 不可儲存!");
    // The older leave counts toward the day's 8 hours.
    EXPECT_EQ(新增(出勤種類::請假, 請假("A02", "1130503", "病假", "0", "3")).訊息,
              "同日請假工時合計超過8小時, 不可儲存!");
    // A typed number that an older slip holds with a blank after it.
    auto s = 遲到("A02", "1130503");
    // A02 has no lateness that day, so the duplicate check lets the slip through and the number
    // decides.
    s["遲到單號"] = "1130503001";
    const auto r = 新增(出勤種類::遲到, s);
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.訊息, "遲到單號重複!");
    // The next number of the date counts the older one.
    auto 同名 = 遲到("A03", "1130503");
    同名["員工姓名"] = "同名";
    // The stored "1130503001 " must be read without its blank for 002 to follow.
    EXPECT_EQ(新增(出勤種類::遲到, 同名).單號, "1130503002");
    // The older employee is in the file; his slip is stored under his code trimmed.
    const auto b = 新增(出勤種類::遲到, 遲到(" B1 ", "1130504"));
    // Blanks on either side are ignored: " B1 " as typed finds "B1 " as stored.
    ASSERT_TRUE(b.成功) << b.訊息.toStdString();
    EXPECT_EQ(讀(出勤種類::遲到, b.單號).value("員工代號"), "B1");
    // The old slip, the one numbered 002 and B1's; the refused saves left no row.
    EXPECT_EQ(單值("SELECT count(*) FROM 遲到資料").toInt(), 3);
}

TEST_F(出勤單據測試, 同日請假合計超過八小時不可儲存) {
    ASSERT_TRUE(新增(出勤種類::請假, 請假("A02", "1130503", "事假", "0", "5")).成功);
    // 5 + 3.5 = 8.5 is over the limit, while 5 + 3 below reaches exactly 8 and passes.
    const auto r = 新增(出勤種類::請假, 請假("A02", "1130503", "病假", "0", "3.5"));
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.訊息, "同日請假工時合計超過8小時, 不可儲存!");
    EXPECT_TRUE(新增(出勤種類::請假, 請假("A02", "1130503", "病假", "0", "3")).成功);
    // One slip of several days alone is not refused.
    EXPECT_TRUE(新增(出勤種類::請假, 請假("A02", "1130504", "婚假", "3", "0")).成功);
}

TEST_F(出勤單據測試, 改號與重複單號) {
    const auto a = 新增(出勤種類::加班, 加班("A01", "1130503"));
    const auto b = 新增(出勤種類::加班, 加班("A02", "1130503"));
    auto s = 讀(出勤種類::加班, a.單號);
    // The two slips hold 001 and 002; taking the other's number is refused under the update title,
    // whereas a new slip with a used number is refused under the save title.
    s["加班單號"] = b.單號;
    const auto r = 修改(出勤種類::加班, a.單號, s);
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.訊息, "加班單號重複!");
    EXPECT_EQ(r.標題, "更新錯誤");
    s["加班單號"] = "1130503050";
    // The slip is still found under its old number here, since the refused rename wrote nothing.
    EXPECT_TRUE(修改(出勤種類::加班, a.單號, s).成功);
    EXPECT_EQ(單值("SELECT count(*) FROM 加班資料 WHERE 加班單號 IN ('1130503050', ?)", {b.單號}).toInt(), 2);
    // A typed number that exists on a new slip.
    auto n = 加班("A03", "1130503", b.單號);
    // A03 has no overtime that day, so the slip is refused for its number and not as a duplicate
    // of employee and date.
    n["員工姓名"] = "同名";
    const auto d = 新增(出勤種類::加班, n);
    EXPECT_EQ(d.訊息, "加班單號重複!");
    EXPECT_EQ(d.標題, "儲存錯誤");
}

TEST_F(出勤單據測試, 他處刪除或異動的單據不可儲存或刪除) {
    const auto a = 新增(出勤種類::請假, 請假("A01", "1130503", "特休假", "1", "0"));
    ASSERT_TRUE(a.成功);
    EXPECT_EQ(特休("A01", "113"), "3/7");
    // Taken before the direct UPDATE below, so it no longer matches the row. The change touches
    // only the reason, yet that is enough to refuse the delete.
    const QString 影像 = 出勤單據::影像(讀(出勤種類::請假, a.單號));
    // Changed elsewhere: refused, nothing given back.
    執行("UPDATE 請假資料 SET 請假原因 = '他處' WHERE 請假單號 = ?", {a.單號});
    const auto r = 出勤單據::刪除(庫.連線字串(), 出勤種類::請假, a.單號, 影像);
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.訊息, "此筆請假單已被其他使用者異動, 請先還原再修改!");
    EXPECT_EQ(r.標題, "刪除錯誤");
    EXPECT_EQ(特休("A01", "113"), "3/7");
    // Deleted elsewhere (its booking given back there): a second delete
    // or a save of the shown slip says so and credits nothing again.
    const QString 新影像 = 出勤單據::影像(讀(出勤種類::請假, a.單號));
    // With a fresh image the delete succeeds and returns the booked day, 3/7 back to 2/8.
    ASSERT_TRUE(出勤單據::刪除(庫.連線字串(), 出勤種類::請假, a.單號, 新影像).成功);
    EXPECT_EQ(特休("A01", "113"), "2/8");
    // A missing row is reported as gone rather than as changed, although the same image was valid
    // a moment ago.
    const auto 再刪 = 出勤單據::刪除(庫.連線字串(), 出勤種類::請假, a.單號, 新影像);
    EXPECT_EQ(再刪.訊息, "此筆單據已不存在, 可能已被其他使用者刪除!");
    EXPECT_EQ(再刪.標題, "刪除錯誤");
    出勤儲存要求 q;
    q.種類 = 單據儲存種類::修改;
    q.目前單號 = a.單號;
    q.顯示影像 = 新影像;
    q.資料 = 請假("A01", "1130503", "特休假", "1", "0", a.單號);
    const auto 存 = 出勤單據::儲存(庫.連線字串(), 出勤種類::請假, q);
    EXPECT_EQ(存.訊息, "此筆單據已不存在, 可能已被其他使用者刪除!");
    EXPECT_EQ(存.標題, "更新錯誤");
    // A second credit would show 1/9 and a new booking 3/7; unchanged figures prove neither
    // happened.
    EXPECT_EQ(特休("A01", "113"), "2/8");
}

TEST_F(出勤單據測試, 特休假的記帳與退回) {
    // New: 1 day 4 hours books 1.5 (10/2 -> 3.5/6.5).
    const auto a = 新增(出勤種類::請假, 請假("A01", "1130503", "特休假", "1", "4"));
    ASSERT_TRUE(a.成功) << a.訊息.toStdString();
    EXPECT_EQ(特休("A01", "113"), "3.5/6.5");
    // 舊年 is A01's balance for 113 after the change; 新年 is the balance of the employee and year the
    // slip now belongs to.
    struct 案例 {
        const char* 名稱;
        QString 員工, 日期, 類別, 天, 時;
        QString 舊年, 新年;  // A01 113, the new row afterwards
    };
    // The cases run in this order on one slip, each starting from the balances the last one left,
    // so they cannot be reordered. Half an hour is 0.0625 day: 2.0625 is kept as 2.063, with 7.937
    // remaining so that both still add up to 10. Moving on to 114 must bring 113 back to exactly
    // 2/8. Both 特休假 and 特休 book days; 事假 does not.
    const QVector<案例> 案例們{
        {"天數改變", "A01", "1130503", "特休假", "0", "0.5", "2.063/7.937", "2.063/7.937"},
        {"移到下一年", "A01", "1140503", "特休假", "1", "0", "2/8", "1/11"},
        {"換員工", "A02", "1130503", "特休", "2", "0", "2/8", "2/5"},
        {"改為事假只退回", "A02", "1130503", "事假", "2", "0", "2/8", "0/7"},
        {"事假改回特休只記帳", "A01", "1130503", "特休假", "1", "4", "3.5/6.5", "3.5/6.5"},
    };
    for (const auto& c : 案例們) {
        // The slip keeps its number even when its date or employee changes.
        auto s = 請假(c.員工, c.日期, c.類別, c.天, c.時, a.單號);
        const auto r = 修改(出勤種類::請假, a.單號, s);
        ASSERT_TRUE(r.成功) << c.名稱 << r.訊息.toStdString();
        EXPECT_EQ(特休("A01", "113"), c.舊年) << c.名稱;
        // The first three digits of the date are the year of the booking: 1140503 uses the row for
        // 114.
        const QString 新員工年 = c.員工 == "A02" ? 特休("A02", "113") : 特休(c.員工, c.日期.left(3));
        EXPECT_EQ(新員工年, c.新年) << c.名稱;
    }
    // The rows the slip passed through are back at their seeded values, so every move gave back
    // what it had booked.
    EXPECT_EQ(特休("A01", "114"), "0/12");
    EXPECT_EQ(特休("A02", "113"), "0/7");
    EXPECT_EQ(讀(出勤種類::請假, a.單號)["請假類別"], "特休假");
    // Delete gives back what is stored, whatever a form showed.
    ASSERT_TRUE(
        出勤單據::刪除(庫.連線字串(), 出勤種類::請假, a.單號, 出勤單據::影像(讀(出勤種類::請假, a.單號))).成功);
    // 3.5 less the stored 1.5 days.
    EXPECT_EQ(特休("A01", "113"), "2/8");
}

TEST_F(出勤單據測試, 無特休列時新增要確認且不記帳) {
    // The year is 095 in the date and appears as 95, without its zero, in the question.
    auto s = 請假("A02", "0950503", "特休假", "1", "0");
    s["員工姓名"] = "李小華";
    const auto r = 新增(出勤種類::請假, s);
    // A question is not a success: nothing is stored until the caller sends the request again with
    // 缺特休已確認 set.
    EXPECT_FALSE(r.成功);
    EXPECT_TRUE(r.需確認);
    EXPECT_EQ(r.確認訊息, "「李小華」在「95」年度尚未建立特休天數,是否儲存?");
    EXPECT_EQ(單值("SELECT count(*) FROM 請假資料").toInt(), 0);
    const auto 是 = 新增(出勤種類::請假, s, true);
    EXPECT_TRUE(是.成功) << 是.訊息.toStdString();
    // The missing year is not booked on another year's row.
    EXPECT_EQ(特休("A02", "113"), "0/7");
    // A change to a year without a row books nothing and asks nothing.
    auto t = 讀(出勤種類::請假, 是.單號);
    t["請假工時1"] = "2";
    EXPECT_TRUE(修改(出勤種類::請假, 是.單號, t).成功);
}

TEST_F(出勤單據測試, 複製到新日期) {
    const auto a = 新增(出勤種類::請假, 請假("A01", "1130503", "特休假", "1", "0"));
    ASSERT_TRUE(a.成功);
    出勤儲存要求 q;
    q.種類 = 單據儲存種類::複製;
    q.資料 = 讀(出勤種類::請假, a.單號);
    // The copy is made from the request's data, so an unsaved edit goes into the new slip while
    // the source keeps its stored reason.
    q.資料["請假原因"] = "未存的原因";
    // The source itself counts as a duplicate when the copy is given its own date.
    q.複製日期 = "1130503";
    // With these pay settings a slip of 1131231 is paid on 1140105, the 5th of the next month,
    // carried over the year's end.
    q.設定 = {"1", "05"};
    EXPECT_EQ(出勤單據::儲存(庫.連線字串(), 出勤種類::請假, q).訊息, "資料重複!! 不可儲存!");
    q.複製日期 = "1131231";
    const auto r = 出勤單據::儲存(庫.連線字串(), 出勤種類::請假, q);
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(r.單號, "1131231001");
    const auto c = 讀(出勤種類::請假, r.單號);
    EXPECT_EQ(c["發薪月份"], "1140105");
    EXPECT_EQ(c["請假原因"], "未存的原因");
    EXPECT_EQ(讀(出勤種類::請假, a.單號)["請假原因"], "");
    // Source and copy book a day each, 2/8 to 3/7 to 4/6. The leave date decides the year, not the
    // pay date, which already lies in 114.
    EXPECT_EQ(特休("A01", "113"), "4/6");
    // Into a year without a row: the question.
    q.複製日期 = "1150105";
    EXPECT_TRUE(出勤單據::儲存(庫.連線字串(), 出勤種類::請假, q).需確認);
}

TEST_F(出勤單據測試, 瀏覽順序依日期與單號) {
    // Inserted out of order, and with "X" on the earliest day: as text it sorts after the digits,
    // so an order by number alone would make it the newest slip.
    執行("INSERT INTO 遲到資料 (遲到單號, 遲到日期) VALUES ('1130502002', '1130502'), ('X', '1130501'), "
         "('1130502001', '1130502'), ('1130503001', '1130503')");
    資料庫連線 cn(庫.連線字串());
    EXPECT_EQ(出勤單據::最新單號(cn, 出勤種類::遲到), "1130503001");
    struct 案例 {
        QString 方向, 日, 號, 預期;
    };
    // An empty result means there is no slip further that way. Going back from the first slip of
    // 1130502 crosses to the day before.
    const QVector<案例> 案例們{
        {"第一筆", "", "", "X"},
        {"最末筆", "", "", "1130503001"},
        {"下一筆", "1130502", "1130502001", "1130502002"},
        {"上一筆", "1130502", "1130502001", "X"},
        {"上一筆", "1130501", "X", ""},
        {"下一筆", "1130503", "1130503001", ""},
        {"下一筆", "1130502", "1130502005", "1130503001"},  // deleted elsewhere: still a neighbour
    };
    for (const auto& c : 案例們)
        EXPECT_EQ(出勤單據::鄰近單號(cn, 出勤種類::遲到, c.方向, c.日, c.號), c.預期)
            << c.方向.toStdString() << c.號.toStdString();
}

TEST_F(出勤單據測試, 員工依代號或唯一姓名) {
    資料庫連線 cn(庫.連線字串());
    EXPECT_EQ(出勤單據::查員工(cn, " A01 ")->姓名, "王大明");
    EXPECT_EQ(出勤單據::查員工(cn, "李小華")->代號, "A02");
    EXPECT_FALSE(出勤單據::查員工(cn, "同名").has_value());  // two of that name: the pick-list
    // A code must match whole; the common start of all four codes finds nobody.
    EXPECT_FALSE(出勤單據::查員工(cn, "A0").has_value());
}

TEST_F(出勤單據測試, 查詢清單) {
    ASSERT_TRUE(新增(出勤種類::加班, 加班("A01", "1130503")).成功);
    ASSERT_TRUE(新增(出勤種類::加班, 加班("A02", "1130504")).成功);
    資料庫連線 cn(庫.連線字串());
    // Both employee codes begin with "A0". The slips have an empty second part, which is listed as
    // well, so two slips give four rows.
    auto q = 出勤單據::查詢(出勤種類::加班, 1, "A0", "1130501", "1130531");
    auto r = cn.查詢(q.sql, q.參數);
    ASSERT_EQ(r.RecordCount(), 4);  // a row per part
    EXPECT_EQ(r.欄位名稱(), QStringList({"加班單號", "員工", "加班日期", "發薪日期", "類別", "開始", "結束", "加班工時",
                                          "H加班單號"}));
    // The later date comes first, so row 0 belongs to A02's slip of 1130504.
    EXPECT_EQ(r.列(0)[1].toString(), "A02  某人");
    EXPECT_EQ(r.列(0)[4].toString(), "加班費1");
    EXPECT_EQ(r.列(0)[5].toString(), "18：00");
    // The unused second part shows the bare colon.
    EXPECT_EQ(r.列(1)[5].toString(), "：");
    q = 出勤單據::查詢(出勤種類::加班, 1, "A0", "1130501", "1130531", "加班費2");
    EXPECT_EQ(cn.查詢(q.sql, q.參數).RecordCount(), 2);
    // Field 3 searches the pay date, where 1130605 contains "113060"; the empty dates leave the
    // range open.
    q = 出勤單據::查詢(出勤種類::加班, 3, "113060", "", "");
    EXPECT_EQ(cn.查詢(q.sql, q.參數).RecordCount(), 4);
    q = 出勤單據::查詢(出勤種類::遲到, 0, "%", "1130501", "1130531");  // "%" is literal
    EXPECT_EQ(cn.查詢(q.sql, q.參數).RecordCount(), 0);
}

TEST_F(出勤單據測試, 重複檢查與瀏覽走索引) {
    資料庫連線 cn(庫.連線字串());
    // These statements are written out here, not taken from the service, so a changed query there
    // has to be repeated here. The values merely fill the placeholders.
    EXPECT_TRUE(依索引搜尋(查詢計畫(cn, "SELECT count(*) FROM 請假資料 WHERE 員工代號 = ? AND 請假日期 = ? AND 請假類別 = ?",
                                   {"A", "1", "2"}),
                           "請假資料"));
    EXPECT_TRUE(依索引搜尋(查詢計畫(cn, "SELECT 遲到單號 FROM 遲到資料 WHERE 遲到日期 = ? AND 遲到單號 > ? "
                                       "ORDER BY 遲到日期, 遲到單號 LIMIT 1",
                                   {"1", "2"}),
                           "遲到資料"));
    EXPECT_TRUE(依索引搜尋(查詢計畫(cn, "SELECT 遲到單號 FROM 遲到資料 WHERE 遲到日期 < ? "
                                       "ORDER BY 遲到日期 DESC, 遲到單號 DESC LIMIT 1",
                                   {"1"}),
                           "遲到資料"));
    EXPECT_TRUE(依索引搜尋(查詢計畫(cn, "SELECT count(*) FROM 加班資料 WHERE 員工代號 = ? AND 發薪月份 = ?", {"A", "1"}),
                           "加班資料"));
}

// A save called by a caller the form does not guard: the form's checks and
// the employee in the file hold inside the service; a change or delete
// without what was shown is refused. Nothing is written.
TEST_F(出勤單據測試, 表單的檢查與員工存在在服務內也成立) {
    struct 案例 {
        const char* 名稱;
        出勤種類 種類;
        出勤單 單;
        QString 訊息;
    };
    auto 改 = [](出勤單 s, const QString& 欄, const QString& 值) {
        s[欄] = 值;
        return s;
    };
    // An employee who is not in the file gets the same message as a blank one. The date cases
    // cover a day that does not exist, month 13, a month without a day and a letter. The slips go
    // to the save without 整理 having been called first.
    const QList<案例> 表{
        {"overtime of an employee not in the file", 出勤種類::加班,
         改(加班("A01", "1130503"), "員工代號", "Z9"), 出勤(出勤種類::加班).員工日期空白},
        {"leave of an employee not in the file", 出勤種類::請假,
         改(請假("A01", "1130503", "事假", "1", "0"), "員工代號", "Z9"), 出勤(出勤種類::請假).員工日期空白},
        {"lateness without an employee", 出勤種類::遲到, 改(遲到("A01", "1130503"), "員工代號", ""),
         出勤(出勤種類::遲到).員工日期空白},
        {"overtime ending where it starts", 出勤種類::加班,
         改(改(加班("A01", "1130503"), "結束時", "18"), "結束分", "00"), "請填入「加班時間」!"},
        {"leave of no hours", 出勤種類::請假, 請假("A01", "1130503", "事假", "0", "0"), "請填入「請假工時」!"},
        {"lateness of no minutes", 出勤種類::遲到, 遲到("A01", "1130503", "0"), "請填入「遲到時間」!"},
        {"a date that is none", 出勤種類::遲到, 遲到("A01", "1130231"), 出勤(出勤種類::遲到).日期錯誤},
        {"lateness in month 13", 出勤種類::遲到, 遲到("A01", "1131301"), 出勤(出勤種類::遲到).日期錯誤},
        {"lateness in a month", 出勤種類::遲到, 遲到("A01", "11305"), 出勤(出勤種類::遲到).日期錯誤},
        {"leave on a letter", 出勤種類::請假, 請假("A01", "Y", "事假", "1", "0"), 出勤(出勤種類::請假).日期錯誤},
        {"leave on 30 February", 出勤種類::請假, 請假("A01", "1130230", "事假", "1", "0"),
         出勤(出勤種類::請假).日期錯誤},
    };
    for (const auto& c : 表) {
        SCOPED_TRACE(c.名稱);
        const auto& d = 出勤(c.種類);
        // Counted before and after the refused save, so the check holds whatever the table
        // contains.
        const int 前 = 單值("SELECT count(*) FROM " + d.資料表).toInt();
        const auto r = 新增(c.種類, c.單);
        EXPECT_FALSE(r.成功);
        EXPECT_EQ(r.訊息, c.訊息);
        EXPECT_EQ(r.標題, "錯誤");
        EXPECT_EQ(單值("SELECT count(*) FROM " + d.資料表).toInt(), 前);
    }
    EXPECT_EQ(特休("A01", "113"), "2/8");
}

TEST_F(出勤單據測試, 未帶畫面影像的修改與刪除被拒) {
    const auto a = 新增(出勤種類::遲到, 遲到("A01", "1130503"));
    ASSERT_TRUE(a.成功) << a.訊息.toStdString();
    // 顯示影像 is left empty on purpose; the new minutes are valid, so nothing else can cause the
    // refusal.
    出勤儲存要求 q;
    q.種類 = 單據儲存種類::修改;
    q.目前單號 = a.單號;
    q.資料 = 讀(出勤種類::遲到, a.單號);
    q.資料["遲到時間"] = "030";
    const auto r = 出勤單據::儲存(庫.連線字串(), 出勤種類::遲到, q);
    EXPECT_FALSE(r.成功);
    // An absent image is treated like one that no longer matches, with the message for a slip
    // changed elsewhere.
    EXPECT_EQ(r.訊息, 出勤(出勤種類::遲到).異動訊息);
    EXPECT_EQ(r.標題, "更新錯誤");
    const auto d = 出勤單據::刪除(庫.連線字串(), 出勤種類::遲到, a.單號, {});
    EXPECT_FALSE(d.成功);
    EXPECT_EQ(d.訊息, 出勤(出勤種類::遲到).異動訊息);
    // Still the first value: the change was not written and the delete left the row in place.
    EXPECT_EQ(讀(出勤種類::遲到, a.單號)["遲到時間"], "007");
}

}  // namespace
